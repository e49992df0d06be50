// The printed value of an item check: a value too wide for the field its size
// picks is printed in a wider form, so that the listing shows what was given.

#include "services/items/PrintedValueTexts.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "stores/Codes.hpp"

namespace pf {
namespace {

struct WideCase {
    Real value;
    Int kind;
};

// Temperature differences always take F10.2; the rest their size's field.
const WideCase kWideCases[] = {
    {1.0e12, kKindTemperatureDifference},
    {-1.0e12, kKindTemperatureDifference},
    {1.0e7, kKindTemperatureDifference},
    {-9.9e14, kKindPressure},
    {1.0e300, kKindPressure},
};

TEST(PrintedValueText, AValueTooWideForItsFieldIsPrintedWhole) {
    for (const WideCase& c : kWideCases) {
        const std::string text = PrintedValueText(c.value, c.kind);
        EXPECT_EQ(text.find('*'), std::string::npos) << text;
        // Read back, the printed value is the given one to its seven digits.
        std::string number = text;
        const std::size_t exponent = number.find_last_of("+-");
        if (exponent != std::string::npos && exponent > 0 && number[exponent - 1] != 'E' && number[exponent - 1] != ' ')
            number.insert(exponent, "E");
        EXPECT_NEAR(std::strtod(number.c_str(), nullptr) / c.value, 1.0, 1e-6) << text;
    }
}

TEST(PrintedValueText, AValueThatFitsKeepsItsField) {
    EXPECT_EQ(PrintedValueText(25.5, kKindTemperatureDifference), "   25.50");
    EXPECT_EQ(PrintedBoundsText(1.0, 2.0).find('*'), std::string::npos);
    EXPECT_EQ(PrintedBoundsText(-1.0e300, 1.0e300).find('*'), std::string::npos);
}

}  // namespace
}  // namespace pf
