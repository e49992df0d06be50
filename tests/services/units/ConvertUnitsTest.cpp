/*
 * Checks ConvertUnits, which takes a value of a given kind from one unit system to another, with
 * system 0 as SI. Tables of cases compare single conversions and the factors of kinds 26 to 29
 * with known values, and a round trip covers kinds 1 to 29 in systems 1 to 6. The factors come
 * from global tables, so InitUnitTables has to run before any conversion that uses them.
 */
#include "services/units/ConvertUnits.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>

#include "services/units/UnitsOfMeasure.hpp"

namespace pf {
namespace {

// One conversion: kind is the quantity, from and to are system codes. A tolerance of 0 asks for
// exact equality.
struct ConversionCase {
    const char* label;
    Int kind, from, to;
    Real value, expected, tolerance;
};

// GoogleTest finds this by overload and prints the label instead of the raw bytes of the struct.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.label; }

// Kind 1 is a temperature with scale and offset: 68 F is 68 x 5/9 + 255.372 = 293.15 K. Kind 2 is
// a difference and only scales, so 10 F becomes 5.56. Systems 1 and 4 share a column, as do 2 and
// 5; between such a pair the value returns unchanged, even a temperature, although system 4 counts
// from absolute zero and system 1 does not. Kinds outside the tables and the not-given marker also
// pass through untouched.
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
    // Refills the shared tables for each case, so a factor changed by another test cannot leak in.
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

// The labels become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ConvertUnitsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The factors of the kinds beyond the unit table (26 to 29), one user unit in
// SI, from the units' definitions (NIST Special Publication 811, 2008,
// appendix B: 1 ft = 0.3048 m, 1 lb = 0.45359237 kg, 1 Btu/lb = 2326 J/kg,
// 1 cal(IT) = 4.1868 J, the conventional inch and millimetre of water a
// column of 1000 kg/m3 under 9.80665 m/s2: 249.0889 Pa and 9.80665 Pa). The
// metric column of the mega-unit specific energy is the megacalorie per
// kilogram (1e6 cal(IT) = 4.1868e6 J), not the mega-kilocalorie. A rounded
// factor is held to half a unit in its last printed digit.
struct ExtraFactorCase {
    const char* label;
    // The column doubles as the system code to convert from, since systems 1 to 3 use columns 1 to
    // 3.
    Int kind, column;
    Real published, tolerance;
};

void PrintTo(const ExtraFactorCase& c, std::ostream* os) { *os << c.label; }

// For example, the inch of water works out as 0.0254 x 1000 x 9.80665 = 249.0889 Pa; the rounded
// factor 249.089 lies within the 5e-4 allowed.
const ExtraFactorCase kExtraFactorCases[] = {
    {"PerMetre", 26, 1, 1.0, 0.0},
    {"PerFoot", 26, 2, 1.0 / 0.3048, 5e-6},
    {"PerMetreMetric", 26, 3, 1.0, 0.0},
    {"MegajoulePerKilogram", 27, 1, 1.0e6, 0.0},
    {"MegaBtuPerPound", 27, 2, 2326.0e6, 0.0},
    {"MegacaloriePerKilogram", 27, 3, 4.1868e6, 1e-9},
    {"Pascal", 28, 1, 1.0, 0.0},
    {"InchOfWater", 28, 2, 0.0254 * 1000.0 * 9.80665, 5e-4},
    {"MillimetreOfWater", 28, 3, 0.001 * 1000.0 * 9.80665, 1e-12},
    {"KilogramPerSquareMetreSecond", 29, 1, 1.0, 0.0},
    {"PoundPerSquareFootHour", 29, 2, 0.45359237 / (0.3048 * 0.3048 * 3600.0), 5e-9},
    {"KilogramPerSquareMetreSecondMetric", 29, 3, 1.0, 0.0},
};

class ExtraFactorTest : public ::testing::TestWithParam<ExtraFactorCase> {
protected:
    void SetUp() override { InitUnitTables(); }
};

TEST_P(ExtraFactorTest, MatchesTheUnitsDefinition) {
    const ExtraFactorCase& c = GetParam();
    // Converting 1.0 to SI yields the factor itself, because these kinds have no offset.
    EXPECT_NEAR(ConvertUnits(c.kind, c.column, 0, 1.0), c.published, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Factors, ExtraFactorTest, ::testing::ValuesIn(kExtraFactorCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ExtraFactorTest, EveryKindAndColumnHasItsCase) {
    // Four kinds by three columns need twelve rows. Counting exactly one for each pair catches a
    // missing row as well as a duplicate.
    for (Int kind = 26; kind <= 29; ++kind)
        for (Int column = 1; column <= 3; ++column) {
            const auto n =
                std::count_if(std::begin(kExtraFactorCases), std::end(kExtraFactorCases),
                              [&](const ExtraFactorCase& c) { return c.kind == kind && c.column == column; });
            EXPECT_EQ(n, 1) << "kind " << kind << ", column " << column;
        }
}

// Values stay below 1e15 in SI, above which a value counts as not given.
TEST(ConvertUnitsRoundTripTest, SiToUserAndBackIsTheIdentityForEveryKindAndSystem) {
    // A plain TEST has no fixture to fill the tables, so it does so itself.
    InitUnitTables();
    for (Int kind = 1; kind <= 29; ++kind)
        for (Int system = 1; system <= 6; ++system)
            for (Real x : {-40.0, 0.0, 1.0, 293.15, 1234.5678}) {
                // Starts from x as an SI value; the second half takes the same x as a user value.
                // The allowance grows with x but never falls below 1e-12, which leaves room for
                // rounding at x = 0, where a purely relative one would leave none.
                const Real user = ConvertUnits(kind, 0, system, x);
                EXPECT_NEAR(ConvertUnits(kind, system, 0, user), x, 1e-12 * (1.0 + std::abs(x)))
                    << "kind " << kind << ", system " << system << ", value " << x;
                const Real si = ConvertUnits(kind, system, 0, x);
                EXPECT_NEAR(ConvertUnits(kind, 0, system, si), x, 1e-12 * (1.0 + std::abs(x)))
                    << "kind " << kind << ", system " << system << ", value " << x;
            }
}

TEST(ConvertUnitsRoundTripTest, ACodeOutsideTheSystemsIsAFaultOfTheCaller) {
    // Codes 7 and -1 lie just outside 0 to 6. Unlike an unknown kind, which returns the value
    // unchanged, an unknown system throws, whether it is the source or the target.
    EXPECT_THROW(ConvertUnits(8, 7, 0, 1.0), InternalError);
    EXPECT_THROW(ConvertUnits(8, 0, -1, 1.0), InternalError);
}

}  // namespace
}  // namespace pf
