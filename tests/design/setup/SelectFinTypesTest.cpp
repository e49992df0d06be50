// The fin types of a design: the type, frequency and thickness of each fin
// chosen for its design pressure, the reuse of equal fins, the placement of
// the distributor fins and the limit of 20 fin numbers.

#include "design/setup/SelectFinTypes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "design/setup/FinPositions.hpp"
#include "properties/MetalConductivity.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;

// Checks the choice of fins against a strength formula worked out here on its own, so the expected
// products of thickness and frequency do not rest on the code under test. A call takes a fin
// number by reference (0, a negative type code or an existing slot) and, when it succeeds, leaves
// the number of the slot it filled or reused. The slots are global stores shared by the tests, so
// they are cleared around each one. Tables of cases drive SelectStreamFin for single streams;
// later tests drive SelectFinTypes for whole exchangers, where pressures, distributor pads and
// presets interact.
constexpr Real kHeight_m = 0.0064;

// Slots outlive a test because the stores are global. A serrated fin left in slot 1 would push the
// next case's perforated fin to slot 2 and break its expected number, hence the clearing both
// before and after.
class FinSelection : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    // Static, so it cannot reach the member status and clears the message log with a local one. A
    // test may call it midway to start again from empty stores; the counts held in its own status
    // then stay as they were.
    static void ResetAll() {
        ResetStore(finTypeData);
        ResetStore(distributorGeometry);
        ResetStore(designStatusWords);
        RunStatus status{};
        ClearMessageLog(status);
    }
    // Compares whole lines, leading blanks and column spacing included, so a change of print
    // format fails the tests just as a changed number does.
    static bool Has(const Lines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // googletest builds a new fixture object for each test, so the warning and error counts start
    // from zero without being reset.
    RunStatus status{};
};

//! Independent strength check: a fin web carries the pressure over one pitch,
//! P / f <= S t; a perforation of open fraction p takes a hole of diameter
//! sqrt(4 p / pi) per unit length out of the web.
Real RequiredProduct(Real pressure_Pa, Real stress_Pa, Real porosity) {
    // A porosity of 0 gives plain P / S. With 0.05 the hole takes 0.2523 of the web, so 20 bar on
    // aluminium needs 0.0870 / 0.7477 = 0.116. The porosity must stay below pi / 4, where the hole
    // reaches the full unit length and the divisor becomes zero.
    return pressure_Pa / (stress_Pa * (1.0 - std::sqrt(4.0 * porosity / std::numbers::pi)));
}

struct FinCase {
    const char* label;
    Int metal;
    Int service;
    // Converted to Pa with a factor of 1.0e5 at the call and again in the strength check.
    Real bar;
    Real fouling;
    Int finNumber;  // 0 to choose, negative a type code
    Int type;
    Real frequency;
    // Kept in millimetres for reading; the stores hold metres, so the test divides by 1000 before
    // comparing.
    Real thickness_mm;
    Real porosity;
    // Rows that are about the type or the frequency rather than R give the trace line announcing
    // that choice instead.
    const char* requiredLine;  // the trace line with R
};

// The worked cases: R = P / (S (1 - h)) with S = 2.3e7 Pa for aluminium and
// 1.12e8 Pa for stainless; h = 0.2523 for p = 0.05.
const FinCase kCases[] = {
    {"SinglePhaseAt20BarIsSerrated", kMetalAluminium, kSinglePhaseService, 20, 0, 0, kFinTypeSerrated, 787, 0.203, 0.0,
     "    DESIGN PRESSURE(BAR) =   20.0 : FIN THICKNESS * FREQUENCY MUST EXCEED 0.087"},
    {"VaporisingAt20BarIsPerforated", kMetalAluminium, kVaporisingService, 20, 0, 0, kFinTypePerforated, 787, 0.203,
     0.05, "    DESIGN PRESSURE(BAR) =   20.0 : FIN THICKNESS * FREQUENCY MUST EXCEED 0.116"},
    {"VaporisingAt50BarIsThicker", kMetalAluminium, kVaporisingService, 50, 0, 0, kFinTypePerforated, 787, 0.406, 0.05,
     "    DESIGN PRESSURE(BAR) =   50.0 : FIN THICKNESS * FREQUENCY MUST EXCEED 0.291"},
    {"VaporisingAt78BarIsPlainAtALowerFrequency", kMetalAluminium, kVaporisingService, 78, 0, 0, kFinTypePlain, 709,
     0.508, 0.0, "    THICKNESS * FREQUENCY MUST NOW EXCEED 0.339"},
    {"DistributorAt20BarIsThickAt236", kMetalAluminium, kDistributorService, 20, 0, 0, kFinTypePerforated, 236, 0.508,
     0.05, "    SELECT FINS/M = 236"},
    {"DistributorAt50BarRisesTo590", kMetalAluminium, kDistributorService, 50, 0, 0, kFinTypePerforated, 590, 0.508,
     0.05, "    NO ACCEPTABLE THICKNESS: INCREASE FIN FREQUENCY TO 590"},
    {"AFoulingStreamGets472", kMetalAluminium, kSinglePhaseService, 20, 0.003, 0, kFinTypeSerrated, 472, 0.203, 0.0,
     "    SELECT FINS/M = 472 , FOR FOULING STREAM"},
    {"StainlessIsPlain", kMetalStainless, kVaporisingService, 20, 0, 0, kFinTypePlain, 787, 0.203, 0.0,
     " STREAM  1 : - USE PLAIN FIN, EXCEPT FOR ALUMINIUM"},
    {"ATypeCodeFixesTheTypeOnStainless", kMetalStainless, kSinglePhaseService, 20, 0, -kFinTypeWavy, kFinTypeWavy, 787,
     0.203, 0.0, " STREAM  1 : FIN TYPE IS PRESET - TYPE  4  WAVY"},
};

class StreamFins : public FinSelection, public ::testing::WithParamInterface<FinCase> {};

// Checks the stored fin twice: against the row, and through RequiredProduct with stresses written
// out as numbers, so a wrong value from AllowableFinStress cannot excuse itself. For 50 bar
// vaporising, 787 x 0.000305 = 0.240 falls short of 0.291 while 787 x 0.000406 = 0.320 passes,
// which is why 0.406 mm is expected.
TEST_P(StreamFins, AreTheThinnestStandardFinStrongEnough) {
    const FinCase& c = GetParam();
    ReportUnits units;
    // A copy, because the call overwrites the number with the slot it used and the row is
    // constant.
    Int fin = c.finNumber;
    SelectStreamFin(units.pc, ReportUnits::kColumns, 1, c.metal, c.service, c.bar * 1.0e5, kHeight_m, c.fouling,
                    AllowableFinStress(c.metal), fin, status);
    const Lines lines = units.Lines(ReportUnits::kColumns);
    // Stops the case here on failure, since the checks that follow read slot 1 and would only add
    // misleading errors.
    ASSERT_EQ(fin, 1);
    EXPECT_EQ(finTypeData.FinSlotCount, 1);
    EXPECT_EQ(finTypeData.FinType(1), c.type);
    EXPECT_DOUBLE_EQ(finTypeData.FinFrequency(1), c.frequency);
    // Needs a tolerance: the millimetre figure divided by 1000 may differ from the stored metres
    // in the last bit.
    EXPECT_NEAR(finTypeData.FinThickness(1), c.thickness_mm / 1000.0, 1e-12);
    EXPECT_DOUBLE_EQ(finTypeData.FinHeight(1), kHeight_m);
    EXPECT_DOUBLE_EQ(finTypeData.FinPorosity(1), c.porosity);
    // Only serrated fins carry a serration length, 3 mm; for other types it must stay zero.
    EXPECT_DOUBLE_EQ(finTypeData.SerrationLength(1), c.type == kFinTypeSerrated ? 0.003 : 0.0);
    EXPECT_TRUE(Has(lines, c.requiredLine)) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has(lines, "    FIN GEOMETRY DATA STORED AS FIN NO.  1  FOR STREAM  1"));
    // Strong enough, so no warning.
    EXPECT_GE(c.thickness_mm / 1000.0 * c.frequency,
              RequiredProduct(c.bar * 1.0e5, c.metal == kMetalAluminium ? 2.3e7 : 1.12e8, c.porosity));
    EXPECT_EQ(status(kRunWarnings), 0);
    EXPECT_EQ(status(kRunErrors), 0);
}

INSTANTIATE_TEST_SUITE_P(Design, StreamFins, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Uses no fixture, as it is arithmetic only and touches no store. It pins the rounded figures
// quoted for the worked cases to four decimals, so the formula and the text cannot drift apart.
TEST(FinStrength, At78BarThePlainFinChosenCarriesThePressure) {
    // 709 x 0.000508 = 0.3602 against R = 7.8e6 / 2.3e7 = 0.3391.
    EXPECT_NEAR(709 * 0.000508, 0.3602, 5e-5);
    EXPECT_NEAR(RequiredProduct(7.8e6, 2.3e7, 0.0), 0.3391, 5e-5);
    EXPECT_NEAR(std::sqrt(4.0 * 0.05 / std::numbers::pi), 0.2523, 5e-5);
}

// A pressure so high that no fin the selection may take is strong enough. The two products are
// what the warning must report, so they are written as expressions and not as rounded figures.
struct WeakCase {
    const char* label;
    Real bar;
    // A preset type also rules out the move to a stronger type; with 0 the selection is free to
    // end at plain.
    Int presetType;  // the fin's own type, 0 none
    Real product;    // thickness x frequency of the fin kept
    Real required;
};

const WeakCase kWeakCases[] = {
    // A preset serrated fin takes the second thickness: 787 x 0.000305.
    {"APresetSerratedFinTakesTheSecondThickness", 100, kFinTypeSerrated, 787 * 0.000305, 1.0e7 / 2.3e7},
    // Plain at 200 bar: no frequency down to 590 is enough; the thickest at 590.
    {"APlainFinKeepsTheThickestAtTheLastFrequency", 200, 0, 590 * 0.00061, 2.0e7 / 2.3e7},
};

class WeakFins : public FinSelection, public ::testing::WithParamInterface<WeakCase> {};

TEST_P(WeakFins, AreKeptWithWarning370) {
    const WeakCase& c = GetParam();
    // Slot 1 is counted as in use and passed as the fin number, so the fin is completed in place
    // and the number must come back as 1 even when its type is 0.
    finTypeData.FinSlotCount = 1;
    finTypeData.FinType(1) = c.presetType;
    ReportUnits units;
    Int fin = 1;
    // The stream is 2 while the fin is 1, so that swapping the two in the message parameters would
    // show.
    SelectStreamFin(units.pc, 0, 2, kMetalAluminium, kSinglePhaseService, c.bar * 1.0e5, kHeight_m, 0.0,
                    AllowableFinStress(kMetalAluminium), fin, status);
    EXPECT_EQ(fin, 1);
    EXPECT_NEAR(finTypeData.FinThickness(1) * finTypeData.FinFrequency(1), c.product, 1e-12);
    EXPECT_EQ(status(kRunWarnings), 1);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(CountLoggedMessages(msg::FinNotStrongEnough, status), 1);
    const MessageLog& log = messageLog;
    // The parameters below are indexed by parameter first and log entry second; without exactly
    // one entry they would describe something else.
    ASSERT_EQ(log.entryCount, 1);
    EXPECT_EQ(log.numbers(1), 370);
    EXPECT_EQ(log.integerParameters(1, 1), 2);  // the stream
    EXPECT_EQ(log.integerParameters(2, 1), 1);  // the fin
    EXPECT_NEAR(log.realParameters(1, 1), c.product, 1e-12);
    EXPECT_NEAR(log.realParameters(2, 1), c.required, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Design, WeakFins, ::testing::ValuesIn(kWeakCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The three sizes of the earlier fin are each off by less than 1 percent, in both directions:
// height +0.5, thickness -0.5 and frequency +0.9. They must still count as equal to the 787 per m,
// 0.203 mm serrated fin that 20 bar asks for.
TEST_F(FinSelection, AFinWithin1PercentOfAnEarlierOneSharesItsNumber) {
    finTypeData.FinSlotCount = 1;
    finTypeData.FinType(1) = kFinTypeSerrated;
    finTypeData.FinHeight(1) = kHeight_m * 1.005;
    finTypeData.FinThickness(1) = 0.000203 * 0.995;
    finTypeData.FinFrequency(1) = 787.0 * 1.009;
    finTypeData.FinPorosity(1) = 0.0;
    finTypeData.SerrationLength(1) = 0.003;
    ReportUnits units;
    Int fin = 0;
    SelectStreamFin(units.pc, ReportUnits::kColumns, 1, kMetalAluminium, kSinglePhaseService, 2.0e6, kHeight_m, 0.0,
                    AllowableFinStress(kMetalAluminium), fin, status);
    EXPECT_EQ(fin, 1);
    EXPECT_EQ(finTypeData.FinSlotCount, 1);
    EXPECT_TRUE(Has(units.Lines(ReportUnits::kColumns), "    FIN NO.  1 ALREADY SET, IS USED FOR THIS STREAM"));

    // 2 % off in height: a new fin.
    finTypeData.FinHeight(1) = kHeight_m * 1.02;
    // The first call left 1 here, which would be read as a preset fin; 0 asks for a fresh choice.
    fin = 0;
    SelectStreamFin(units.pc, 0, 1, kMetalAluminium, kSinglePhaseService, 2.0e6, kHeight_m, 0.0,
                    AllowableFinStress(kMetalAluminium), fin, status);
    EXPECT_EQ(fin, 2);
    EXPECT_EQ(finTypeData.FinSlotCount, 2);
}

// Running out of slots must leave the caller's type code and the slot count untouched and raise an
// error, not a warning.
TEST_F(FinSelection, The21stFinIsError61AndStoresNothing) {
    finTypeData.FinSlotCount = 20;
    // All 20 slots are wavy and the request is for a perforated fin, so none can be reused and a
    // new slot is the only way out.
    for (Int n = 1; n <= 20; ++n) finTypeData.FinType(n) = kFinTypeWavy;
    ReportUnits units;
    Int fin = -kFinTypePerforated;
    SelectStreamFin(units.pc, 0, 1, kMetalAluminium, kSinglePhaseService, 2.0e6, kHeight_m, 0.0,
                    AllowableFinStress(kMetalAluminium), fin, status);
    EXPECT_EQ(fin, -kFinTypePerforated);
    EXPECT_EQ(finTypeData.FinSlotCount, 20);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(CountLoggedMessages(msg::TooManyDesignFins, status), 1);
    EXPECT_EQ(messageLog.numbers(1), 360);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 20);
}

//! SelectFinTypes over streams of 1 bar-scaled design pressures [bar], all
//! single-phase unless qualities are given.
struct Exchanger {
    // Pressures are entered in Pa, so 4.0e6 is 40 bar. Zero qualities at both ends make a stream
    // single-phase, zero fouling makes it clean, and zeros in fins leave the choice to the
    // selection; only the height needs a value from the start.
    DesignStreamReals pressure{}, fouling{}, xIn{}, xOut{}, height{FillWith, kHeight_m};
    StreamFinLists fins{};
};

// 70 percent of 40 bar is 28 bar, so stream 2's 10 bar is raised. Its serrated fin then needs
// 2.8e6 / 2.3e7 = 0.122, the figure looked for in the trace.
TEST_F(FinSelection, ALowDesignPressureIsRaisedTo70PercentOfTheHighest) {
    Exchanger e;
    e.pressure(1) = 4.0e6;
    e.pressure(2) = 1.0e6;
    ReportUnits units;
    SelectFinTypes(units.pc, ReportUnits::kColumns, 2, kMetalAluminium, e.pressure, e.fouling, e.xIn, e.xOut, e.height,
                   e.fins, distributorGeometry, status);
    const Lines lines = units.Lines(ReportUnits::kColumns);
    EXPECT_TRUE(Has(lines, " MINIMUM DESIGN PRESSURE SET TO  28.0 BAR, TO KEEP FIN THICKNESSES SIMILAR"));
    EXPECT_TRUE(Has(lines, "    DESIGN PRESSURE(BAR) =   28.0 : FIN THICKNESS * FREQUENCY MUST EXCEED 0.122"));
    EXPECT_EQ(status(kRunErrors), 0);
}

// Equal pressures keep the 70 percent rule out of play. The main fin of stream 2 and the pad fin
// are both perforated, yet they take separate slots because 787 per m at 0.203 mm and 236 per m at
// 0.508 mm are far from equal.
TEST_F(FinSelection, EveryStreamLeavesWithAMainFinAndFourPadFins) {
    Exchanger e;
    e.pressure(1) = 2.0e6;
    e.pressure(2) = 2.0e6;
    e.xOut(2) = 0.5;  // vaporising
    // Stream 2: inlet pad 1 a perforated type code, outlet pad 2 left to the
    // design: the fin chosen for it is kept there.
    PadFinNumber(distributorGeometry, 2, kInletPad1) = -kFinTypePerforated;
    ReportUnits units;
    SelectFinTypes(units.pc, ReportUnits::kColumns, 2, kMetalAluminium, e.pressure, e.fouling, e.xIn, e.xOut, e.height,
                   e.fins, distributorGeometry, status);
    const Lines lines = units.Lines(ReportUnits::kColumns);
    EXPECT_EQ(status(kRunErrors), 0);
    // Main fins: serrated for 1, perforated for 2; the pads one perforated
    // distributor fin shared by both streams.
    EXPECT_EQ(e.fins(1, 1), 1);
    EXPECT_EQ(e.fins(2, 1), 2);
    EXPECT_EQ(finTypeData.FinType(1), kFinTypeSerrated);
    EXPECT_EQ(finTypeData.FinType(2), kFinTypePerforated);
    EXPECT_EQ(finTypeData.FinSlotCount, 3);
    for (Int s = 1; s <= 2; ++s) {
        // The main fin number is held in two places, the stream's fin list and the distributor
        // geometry, and both must agree at inlet and outlet.
        EXPECT_EQ(PadFinNumber(distributorGeometry, s, kMainFinAtInlet), e.fins(s, 1));
        EXPECT_EQ(PadFinNumber(distributorGeometry, s, kMainFinAtOutlet), e.fins(s, 1));
        for (const Int p : kPadVisitOrder) EXPECT_EQ(PadFinNumber(distributorGeometry, s, p), 3) << s << " " << p;
    }
    EXPECT_TRUE(Has(lines, " STREAM  1 : SET OUTLET DISTRIBUTOR FIN AS INLET DISTRIBUTOR FIN"));
    EXPECT_TRUE(Has(lines, " STREAM  2 : SET OUTLET DISTRIBUTOR FIN"));
}

// Preset values win over the selection and only the gaps are filled. Fin 1 lacks just its
// porosity, while fin 2 lacks height and thickness and gets them from the stream height and the
// strength rule.
TEST_F(FinSelection, PresetFinsAreKeptOrCompleted) {
    Exchanger e;
    e.pressure(1) = 2.0e6;
    finTypeData.FinSlotCount = 2;
    // Fin 1 complete: kept as given, its porosity defaulted.
    finTypeData.FinType(1) = kFinTypePerforated;
    finTypeData.FinHeight(1) = 0.0095;
    finTypeData.FinThickness(1) = 0.0002;
    finTypeData.FinFrequency(1) = 600.0;
    // Fin 2 a type and frequency only: completed.
    finTypeData.FinType(2) = kFinTypePlain;
    finTypeData.FinFrequency(2) = 550.0;
    e.fins(1, 1) = 1;
    PadFinNumber(distributorGeometry, 1, kMainFinAtInlet) = 1;
    // The pads as the fin heights leave them: every empty pad takes pad 1's fin.
    for (const Int p : kPadVisitOrder) PadFinNumber(distributorGeometry, 1, p) = 2;
    ReportUnits units;
    SelectFinTypes(units.pc, ReportUnits::kColumns, 1, kMetalAluminium, e.pressure, e.fouling, e.xIn, e.xOut, e.height,
                   e.fins, distributorGeometry, status);
    const Lines lines = units.Lines(ReportUnits::kColumns);
    EXPECT_DOUBLE_EQ(finTypeData.FinHeight(1), 0.0095);
    EXPECT_DOUBLE_EQ(finTypeData.FinThickness(1), 0.0002);
    EXPECT_DOUBLE_EQ(finTypeData.FinPorosity(1), 0.05);
    EXPECT_TRUE(Has(lines, "  ** STREAM  1 HAS PRESET FIN NO.  1 - WITH ALL FIN DATA PRESET"));
    // Fin 2: plain at its own 550 per m, 20 bar: 550 x 0.000203 = 0.112 > 0.087.
    EXPECT_DOUBLE_EQ(finTypeData.FinFrequency(2), 550.0);
    EXPECT_NEAR(finTypeData.FinThickness(2), 0.000203, 1e-12);
    EXPECT_DOUBLE_EQ(finTypeData.FinHeight(2), kHeight_m);
    EXPECT_TRUE(Has(lines, "  ** STREAM  1 HAS PRESET DISTRIB. FIN NO.  2 - BUT NOT ALL DATA PRESET"));
    // Completing a preset fin happens in its own slot, so no third one may appear.
    EXPECT_EQ(finTypeData.FinSlotCount, 2);
    for (const Int p : kPadVisitOrder) EXPECT_EQ(PadFinNumber(distributorGeometry, 1, p), 2) << p;
}

// Runs the same exchanger with and without a trace unit and compares the results. At 78 and 20 bar
// the run covers the plain fin at a lower frequency and, through the 70 percent rule, a raised
// 54.6 bar for stream 2.
TEST_F(FinSelection, TheTraceChangesNothing) {
    Exchanger e;
    e.pressure(1) = 7.8e6;
    e.pressure(2) = 2.0e6;
    e.xOut(1) = 0.5;
    ReportUnits units;
    SelectFinTypes(units.pc, ReportUnits::kColumns, 2, kMetalAluminium, e.pressure, e.fouling, e.xIn, e.xOut, e.height,
                   e.fins, distributorGeometry, status);
    // The results must be copied before ResetAll, which clears the very stores they lie in.
    const FinTypeData traced = finTypeData;
    DistributorGeometry tracedPads = distributorGeometry;
    ResetAll();
    Exchanger quiet;
    quiet.pressure = e.pressure;
    quiet.xOut = e.xOut;
    SelectFinTypes(units.pc, 0, 2, kMetalAluminium, quiet.pressure, quiet.fouling, quiet.xIn, quiet.xOut, quiet.height,
                   quiet.fins, distributorGeometry, status);
    // Compared exactly, without tolerance: both runs do the same arithmetic, so any difference
    // would come from the tracing.
    for (Int n = 1; n <= 4; ++n) {
        EXPECT_EQ(traced.FinType(n), finTypeData.FinType(n));
        EXPECT_EQ(traced.FinThickness(n), finTypeData.FinThickness(n));
        EXPECT_EQ(traced.FinFrequency(n), finTypeData.FinFrequency(n));
    }
    EXPECT_EQ(traced.FinSlotCount, finTypeData.FinSlotCount);
    for (Int s = 1; s <= 2; ++s)
        for (const Int p : kPadVisitOrder)
            EXPECT_EQ(PadFinNumber(tracedPads, s, p), PadFinNumber(distributorGeometry, s, p));
}

}  // namespace
}  // namespace pf
