#include "services/units/ConvertUnits.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "services/units/UnitsOfMeasure.hpp"

namespace pf {
namespace {

struct ConversionCase {
    const char* label;
    Int kind, from, to;
    Real value, expected, tolerance;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.label; }

const ConversionCase kCases[] = {
    {"Fahrenheit68ToKelvin", 1, 2, 0, 68.0, 293.15, 1e-9},
    {"Fahrenheit100ToKelvin", 1, 2, 0, 100.0, 310.93, 5e-3},
    {"RankineToKelvin", 1, 5, 0, 100.0, 55.56, 5e-3},
    {"KelvinToCelsius", 1, 0, 1, 293.15, 20.0, 1e-9},
    {"KelvinStaysKelvinInSystemFour", 1, 0, 4, 293.15, 293.15, 0.0},
    {"CelsiusToFahrenheit", 1, 1, 2, 100.0, 212.0, 1e-9},
    {"MetricCelsiusToKelvin", 1, 3, 0, 20.0, 293.15, 1e-9},
    {"DifferenceFahrenheitToCelsius", 2, 2, 1, 10.0, 5.56, 5e-3},
    {"DifferenceTakesNoOffset", 2, 1, 0, 10.0, 10.0, 0.0},
    {"BarToPascal", 8, 1, 0, 1.0, 1.0e5, 0.0},
    {"BarToPsi", 8, 1, 2, 1.0, 14.5038, 5e-5},
    {"InchToMetre", 12, 2, 0, 1.0, 0.0254, 0.0},
    {"KilogramPerHourToSI", 11, 1, 0, 3600.0, 1.0, 5e-6},
    {"ReciprocalFoot", 26, 2, 0, 1.0, 3.28084, 0.0},
    {"InchOfWater", 28, 2, 0, 1.0, 249.089, 0.0},
    {"MegaBtuPerPound", 27, 2, 0, 1.0, 2.326e9, 0.0},
    {"SameColumnTemperatureUnchanged", 1, 1, 4, 25.0, 25.0, 0.0},
    {"SameColumnPressureUnchanged", 8, 2, 5, 14.7, 14.7, 0.0},
    {"KindZeroUnchanged", 0, 2, 0, 5.0, 5.0, 0.0},
    {"KindThirtyUnchanged", 30, 2, 0, 5.0, 5.0, 0.0},
    {"NegativeKindUnchanged", -2, 2, 0, 5.0, 5.0, 0.0},
    {"NotGivenUnchanged", 1, 2, 0, NotGivenReal, NotGivenReal, 0.0},
    {"NotGivenUnchangedOnTheWayBack", 12, 0, 2, NotGivenReal, NotGivenReal, 0.0},
};

class ConvertUnitsTest : public ::testing::TestWithParam<ConversionCase> {
protected:
    void SetUp() override { InitUnitTables(); }
};

TEST_P(ConvertUnitsTest, ConvertsByTheFactorsOfBothSystems) {
    const ConversionCase& c = GetParam();
    const Real result = ConvertUnits(c.kind, c.from, c.to, c.value);
    if (c.tolerance == 0.0)
        EXPECT_EQ(result, c.expected);
    else
        EXPECT_NEAR(result, c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertUnitsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Values stay below 1e15 in SI, above which a value counts as not given.
TEST(ConvertUnitsRoundTripTest, SiToUserAndBackIsTheIdentityForEveryKindAndSystem) {
    InitUnitTables();
    for (Int kind = 1; kind <= 29; ++kind)
        for (Int system = 1; system <= 6; ++system)
            for (Real x : {-40.0, 0.0, 1.0, 293.15, 1234.5678}) {
                const Real user = ConvertUnits(kind, 0, system, x);
                EXPECT_NEAR(ConvertUnits(kind, system, 0, user), x, 1e-12 * (1.0 + std::abs(x)))
                    << "kind " << kind << ", system " << system << ", value " << x;
                const Real si = ConvertUnits(kind, system, 0, x);
                EXPECT_NEAR(ConvertUnits(kind, 0, system, si), x, 1e-12 * (1.0 + std::abs(x)))
                    << "kind " << kind << ", system " << system << ", value " << x;
            }
}

TEST(ConvertUnitsRoundTripTest, ACodeOutsideTheSystemsIsAFaultOfTheCaller) {
    EXPECT_THROW(ConvertUnits(8, 7, 0, 1.0), InternalError);
    EXPECT_THROW(ConvertUnits(8, 0, -1, 1.0), InternalError);
}

}  // namespace
}  // namespace pf
