/*
 * Checks how temperature points are spread over a heating curve and what a generated curve holds
 * at each of them. The first tests call the temperature chooser directly; the fixture tests run
 * the whole generation, which takes its feed and limits as arguments but leaves its results in the
 * shared flash workspace, with one return code per point. That workspace is global, so it is reset
 * around each fixture test, and given temperatures must be stored in it before the call. The last
 * test goes through the curve driver and counts the warnings it prints and logs.
 */
#include "properties/equilibrium/CurveGeneration.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "properties/RunPropertyPackage.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"
#include "tests/properties/PhaseEquilibriumFixtures.hpp"

namespace pf {
namespace {

namespace fx = fixtures;
using Temperatures = RealArray1<PropertyWorkArrays::WorkingPoints>;

// The first two codes double as the expected vapour fraction of a single-phase curve, 0 for liquid
// and 1 for vapour, so they can't be renumbered freely.
constexpr Int kLiquid = 0, kVapour = 1, kTwoPhase = 2;
//! The Raoult bubble and dew points of benzene/toluene 50/50 at 1 atm (NIST Antoine constants).
constexpr Real kTb = 365.27, kTd = 371.92;

//! A K-value routine that fails (status 1) from the given temperature on.
Real failFrom_K = 1.0e9;
// Has the signature of the real routine so that it can be passed in its place. That signature has
// no room for a threshold, which is why the limit is a variable of the namespace; at 1.0e9 K it is
// out of reach and nothing fails.
void FailingKValues(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& x,
                    const ComponentReals& y, ComponentReals& K, RootIndicators& roots, Int& status) {
    // The real routine runs first, so K and the roots are filled as usual and only the status
    // differs on a failure.
    ComputeKValues(first, last, method, T_K, P_Pa, x, y, K, roots, status);
    if (T_K >= failFrom_K) status = 1;
}

TEST(CurveTemperatureStepsTest, EveryPointCountStaysInsideItsSlotsAndPlacesItsPoints) {
    // A bubble or dew temperature of 0 stands for a point that does not exist. Equal values
    // describe a single component, which boils at one temperature.
    struct Case {
        const char* label;
        Real TL, TH, Tb, Td;
    };
    const Case cases[] = {
        {"two-phase inside the limits", 340.0, 400.0, kTb, kTd},
        {"two-phase below the limits", 380.0, 420.0, kTb, kTd},
        {"two-phase above the limits", 300.0, 350.0, kTb, kTd},
        {"limits inside the two-phase range", 367.0, 370.0, kTb, kTd},
        {"bubble below, dew inside", 366.0, 400.0, kTb, kTd},
        {"single component inside", 340.0, 400.0, 373.14, 373.14},
        {"single component above", 300.0, 350.0, 373.14, 373.14},
        {"no bubble point", 340.0, 400.0, 0.0, kTd},
        {"no bubble point, dew below", 380.0, 420.0, 0.0, kTd},
        {"single-phase", 340.0, 400.0, 0.0, 0.0},
    };
    // No case can produce a negative temperature, so a slot still holding this value was not
    // written. That proves both that slots 1 to n are filled and that those after n are left
    // alone.
    constexpr Real kUntouched = -7.0;
    for (const Case& c : cases) {
        for (Int n = 2; n <= 24; ++n) {
            SCOPED_TRACE(std::string(c.label) + ", n " + std::to_string(n));
            Temperatures T{FillWith, kUntouched};
            Int ib = -1, id = -1;
            ChooseCurveTemperatureSteps(n, c.TL, c.TH, c.Tb, c.Td, kTwoPhaseWeight, ib, id, T);
            ASSERT_GE(ib, 0);
            ASSERT_LE(ib, n);
            ASSERT_GE(id, 0);
            ASSERT_LE(id, n);
            for (Int j = 1; j <= n; ++j) EXPECT_TRUE(std::isfinite(T(j)) && T(j) != kUntouched) << j;
            for (Int j = n + 1; j <= 24; ++j) EXPECT_EQ(T(j), kUntouched) << j;
            // Index 0 means the point has no slot on the curve. When it has one, the comparison is
            // exact: the slot must hold the given temperature itself, not a value rounded by
            // stepping.
            if (ib > 0) {
                EXPECT_EQ(T(ib), c.Tb);
            }
            if (id > 0) {
                EXPECT_EQ(T(id), c.Td);
            }
            // Holds for the single component too: its two points share one temperature but need
            // separate slots, bubble first. The order check below therefore allows equal
            // neighbours.
            if (ib > 0 && id > 0) {
                EXPECT_LT(ib, id);
            }
            for (Int j = 2; j <= n; ++j) EXPECT_LE(T(j - 1), T(j)) << j;
        }
    }
}

TEST(CurveTemperatureStepsTest, LimitsWithinOneKelvinOfThePointsMoveOneKelvinBeyondThem) {
    Temperatures T{};
    Int ib = 0, id = 0;
    // The limits are 365.77 and 371.42 K, each half a kelvin inside the two-phase range. The curve
    // must still reach past both points, so it runs from 364.27 to 372.92 K.
    ChooseCurveTemperatureSteps(12, kTb + 0.5, kTd - 0.5, kTb, kTd, kTwoPhaseWeight, ib, id, T);
    EXPECT_DOUBLE_EQ(T(1), kTb - 1.0);
    EXPECT_DOUBLE_EQ(T(12), kTd + 1.0);
    EXPECT_EQ(T(ib), kTb);
    EXPECT_EQ(T(id), kTd);
}

class CurveGenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        propertyWorkArrays() = PropertyWorkArrays{};
        fx::GiveSaturationTestComponents();
        z_(1) = z_(2) = 0.5;
        // Starts at 0 so that the 101325 Pa found afterwards must have been put there by the
        // generation.
        flash().WorkingPressure = 0.0;
        failFrom_K = 1.0e9;
    }
    void TearDown() override {
        propertyWorkArrays() = PropertyWorkArrays{};
        failFrom_K = 1.0e9;
    }
    static PropertyWorkArrays::FlashWorkspace& flash() { return propertyWorkArrays().Flash; }
    // A positive n asks for that many generated points; a negative one says that -n temperatures
    // already stand in the workspace. Codes start at -99, so a 0 read later was really written.
    IntArray1<24> Generate(Int n, Int phase, Real TL, Real TH, Int first = 1, Int last = 2,
                           KValueRoutine kValues = ComputeKValues) {
        IntArray1<24> codes{FillWith, -99};
        Int wish = 0;
        GenerateThxCurve(first, last, n, wish, kVleRaoult, phase, 101325.0, TL, TH, z_, codes, kValues);
        return codes;
    }
    // Indexed by component number, so a test using components 3 and 4 fills those places and
    // passes 3 and 4 as the range.
    RealArray1<20> z_{};
};

TEST_F(CurveGenerationTest, PointCountOutsideTwoTo24MeansTwentyFour) {
    struct Case {
        const char* label;
        Int n, N;
    };
    // The range is checked at its edges: 2 is accepted, while 1 and 25 become 24. -30 exceeds the
    // 24 slots as a count of given temperatures and falls back to 24 as well.
    for (const Case& c : {Case{"12", 12, 12}, Case{"0", 0, 24}, Case{"1", 1, 24}, Case{"25", 25, 24},
                          Case{"-30", -30, 24}, Case{"2", 2, 2}}) {
        SCOPED_TRACE(c.label);
        Generate(c.n, kLiquid, 300.0, 340.0);
        EXPECT_EQ(flash().WorkingPointCount, c.N);
    }
}

TEST_F(CurveGenerationTest, SinglePhaseSetsGiveEvenTemperaturesOfTheFeed) {
    for (const Int phase : {kLiquid, kVapour}) {
        SCOPED_TRACE(phase);
        const IntArray1<24> codes = Generate(12, phase, 300.0, 410.0);
        const auto& f = flash();
        EXPECT_EQ(f.WorkingPointCount, 12);
        EXPECT_EQ(f.WorkingBubbleIndex, 0);
        EXPECT_EQ(f.WorkingDewIndex, 0);
        EXPECT_EQ(f.BubbleTemperature, 0.0);
        EXPECT_EQ(f.NoSaturationCount, phase);
        EXPECT_EQ(f.FirstPointVapourFraction, static_cast<Real>(phase));
        EXPECT_EQ(f.WorkingPressure, 101325.0);
        for (Int i = 1; i <= 12; ++i) {
            // Twelve points make eleven steps over 110 K, hence 10 K each.
            EXPECT_NEAR(f.WorkingTemperature(i), 300.0 + 10.0 * static_cast<Real>(i - 1), 1e-9) << i;
            EXPECT_EQ(f.WorkingVapourFraction(i), static_cast<Real>(phase)) << i;
            EXPECT_EQ(f.WorkingLiquidComposition(i, 1), 0.5);
            EXPECT_EQ(f.WorkingVapourComposition(i, 2), 0.5);
            EXPECT_EQ(codes(i), 0) << i;
        }
    }
}

TEST_F(CurveGenerationTest, TwoPhaseCurveHoldsBothPointsAndBalancedSplitsBetweenThem) {
    const IntArray1<24> codes = Generate(12, kTwoPhase, 340.0, 400.0);
    const auto& f = flash();
    const Int ib = f.WorkingBubbleIndex, id = f.WorkingDewIndex;
    ASSERT_GT(ib, 1);
    ASSERT_LT(id, 12);
    EXPECT_NEAR(f.WorkingTemperature(ib), kTb, 0.05);
    EXPECT_NEAR(f.WorkingTemperature(id), kTd, 0.05);
    EXPECT_EQ(f.WorkingVapourFraction(ib), 0.0);
    EXPECT_EQ(f.WorkingVapourFraction(id), 1.0);
    EXPECT_EQ(f.WorkingLiquidComposition(ib, 1), 0.5);
    EXPECT_EQ(f.WorkingVapourComposition(id, 1), 0.5);
    // Points per kelvin: about three times as many between the points as outside them.
    const Real liquidStep = (f.WorkingTemperature(ib) - f.WorkingTemperature(1)) / static_cast<Real>(ib - 1);
    // Measured on the first step after the bubble point, because the last one before the dew point
    // is only half as long.
    const Real twoPhaseStep = f.WorkingTemperature(ib + 1) - f.WorkingTemperature(ib);
    const Real vapourStep = (f.WorkingTemperature(12) - f.WorkingTemperature(id)) / static_cast<Real>(12 - id);
    EXPECT_GT(liquidStep / twoPhaseStep, 2.5);
    EXPECT_GT(vapourStep / twoPhaseStep, 2.5);
    EXPECT_NEAR(f.WorkingTemperature(id) - f.WorkingTemperature(id - 1), twoPhaseStep / 2.0, 1e-9);
    Real previousV = 0.0;
    for (Int i = 1; i <= 12; ++i) {
        EXPECT_EQ(codes(i), 0) << i;
        // The key points and the single-phase points are skipped: only flashed points have a split
        // to balance. Starting from 0, the vapour fraction must rise strictly from one to the
        // next.
        if (i <= ib || i >= id) continue;
        const Real V = f.WorkingVapourFraction(i);
        EXPECT_GT(V, previousV) << i;
        previousV = V;
        for (Int c = 1; c <= 2; ++c)
            EXPECT_NEAR((1.0 - V) * f.WorkingLiquidComposition(i, c) + V * f.WorkingVapourComposition(i, c), z_(c),
                        1e-3)
                << i;
    }
    for (Int i = 1; i < ib; ++i) EXPECT_EQ(f.WorkingVapourFraction(i), 0.0);
    for (Int i = id + 1; i <= 12; ++i) EXPECT_EQ(f.WorkingVapourFraction(i), 1.0);
}

TEST_F(CurveGenerationTest, TwoPhaseRangeBelowTheLimitsComesFirst) {
    Generate(12, kTwoPhase, 380.0, 420.0);
    const auto& f = flash();
    // Both points lie below the 380 K limit, so they take slots 1 and 3 with their midpoint in
    // slot 2. The requested range then fills slots 4 to 12.
    EXPECT_EQ(f.WorkingBubbleIndex, 1);
    EXPECT_EQ(f.WorkingDewIndex, 3);
    EXPECT_NEAR(f.WorkingTemperature(2), 0.5 * (f.BubbleTemperature + f.DewTemperature), 1e-9);
    EXPECT_EQ(f.WorkingTemperature(4), 380.0);
    EXPECT_NEAR(f.WorkingTemperature(12), 420.0, 1e-9);
    EXPECT_GT(f.WorkingVapourFraction(2), 0.0);
    EXPECT_LT(f.WorkingVapourFraction(2), 1.0);
}

TEST_F(CurveGenerationTest, GivenTemperaturesGetBothPointsAddedAndSorted) {
    const Real given[] = {400.0, 340.0, 368.0, 355.0, 385.0};
    for (Int i = 1; i <= 5; ++i) flash().WorkingTemperature(i) = given[i - 1];
    Generate(-5, kTwoPhase, 340.0, 400.0);
    const auto& f = flash();
    // Five given temperatures plus two points make seven. Sorted they are 340, 355, 365.27, 368,
    // 371.92, 385 and 400 K, which puts the bubble point third and the dew point fifth.
    ASSERT_EQ(f.WorkingPointCount, 7);
    for (Int i = 2; i <= 7; ++i) EXPECT_LT(f.WorkingTemperature(i - 1), f.WorkingTemperature(i));
    EXPECT_EQ(f.WorkingBubbleIndex, 3);
    EXPECT_EQ(f.WorkingDewIndex, 5);
    EXPECT_EQ(f.WorkingTemperature(3), f.BubbleTemperature);
    EXPECT_EQ(f.WorkingTemperature(5), f.DewTemperature);

    // On a liquid set the given temperatures stand as they are.
    for (Int i = 1; i <= 5; ++i) flash().WorkingTemperature(i) = given[i - 1];
    // The run above left its seven sorted temperatures in the workspace, so the unsorted list had
    // to be stored again before this call.
    Generate(-5, kLiquid, 340.0, 400.0);
    EXPECT_EQ(f.WorkingPointCount, 5);
    for (Int i = 1; i <= 5; ++i) EXPECT_EQ(f.WorkingTemperature(i), given[i - 1]);
}

TEST_F(CurveGenerationTest, NonCondensingComponentLeavesNoBubblePointAndExtrapolatesItsTemperature) {
    z_ = RealArray1<20>{};
    z_(3) = 0.2;
    z_(4) = 0.8;
    Generate(12, kTwoPhase, 300.0, 400.0, 3, 4);
    const auto& f = flash();
    EXPECT_EQ(f.WorkingBubbleIndex, 0);
    EXPECT_GT(f.WorkingDewIndex, 0);
    EXPECT_GT(f.NoSaturationCount, 0);
    // Without a slot of its own the bubble temperature still gets a value, below the first point
    // of the curve, which agrees with that point being partly vapour already.
    EXPECT_LT(f.BubbleTemperature, f.WorkingTemperature(1));
    EXPECT_GT(f.WorkingVapourFraction(1), 0.0);
}

TEST_F(CurveGenerationTest, FailedSearchesAndFlashesGiveTheirCodesAtTheirPoints) {
    // K-values fail from 369 K on: the dew search and the flashes above it
    // fail, the bubble search (below) does not.
    failFrom_K = 369.0;
    const IntArray1<24> codes = Generate(12, kTwoPhase, 340.0, 400.0, 1, 2, FailingKValues);
    const auto& f = flash();
    const Int ib = f.WorkingBubbleIndex, id = f.WorkingDewIndex;
    ASSERT_GT(ib, 0);
    // Guarantees at least one flashed point between the two, or the loop below would check
    // nothing.
    ASSERT_GT(id, ib + 1);
    EXPECT_EQ(codes(ib), 0);
    // A failure code is raised by 1 at its point, which keeps 0 for success.
    EXPECT_EQ(codes(id), 1 + kSaturationKValueFailure);
    for (Int i = ib + 1; i < id; ++i) {
        if (f.WorkingTemperature(i) >= failFrom_K)
            EXPECT_EQ(codes(i), 1 + kFlashKValueFailure) << i;
        else
            EXPECT_EQ(codes(i), 0) << i;
    }
}

//! The curve driver of the property package reports the failed points of a
//! generated curve: at 50 Pa every search and flash is out of range.
TEST_F(CurveGenerationTest, DriverReportsFailedPointsAsP61ToP63WithMessage834) {
    constexpr Int kMain = 33;
    fx::ScratchDirectory dir;
    const std::string report = dir / "CASE.VYP";
    ASSERT_TRUE(numberedUnits.Open(kMain, report));
    PropertyPrintContext context{};
    context(kContextMainUnit) = kMain;
    context(kContextLinesPerPage) = 66;
    context(kContextPageNumber) = 1;
    context(kContextUnitSystem) = 1;
    propertyPackageModes.HostModeFlag = kHostModeRecords;
    RunStatus status{};
    // The entry count is compared with the number of report lines at the end, so the log has to
    // start empty.
    ClearMessageLog(status);

    PropertyWorkArrays& w = propertyWorkArrays();
    // First and last level are both 1: the stream has a single pressure level and gives one curve.
    w.StreamLevelRange(1, 1) = w.StreamLevelRange(2, 1) = 1;
    w.StreamFirstComponent(1) = 1;
    w.StreamLastComponent(1) = 2;
    w.StreamMoleFractions(1, 1) = w.StreamMoleFractions(2, 1) = 0.5;
    w.SetStreamDataSource(1) = 3;
    w.SetPhaseIndicator(1) = kTwoPhase;
    w.VleMethodCode(1) = kVleRaoult;
    w.LevelPressure(1) = 50.0;
    RealArray1<40> lower{FillWith, 200.0}, upper{FillWith, 260.0};
    // The reports come before the save of the flash workspace, which a build
    // without it stops at.
    try {
        GenerateStreamCurvesByVle(context, 1, lower, upper, status);
    } catch (const NotAvailable& missing) {
        EXPECT_EQ(missing.routine(), "SaveOrRestoreFlashWorkspace");
    }
    // Closed before the report is read back, so that the lines written are in the file.
    numberedUnits.Close(kMain);
    propertyPackageModes = PropertyPackageModes{};

    Int p61 = 0, p62 = 0, p63 = 0;
    for (const std::string& line : fx::ReadLines(report)) {
        // Each comparison adds 1 for a line holding the text and 0 otherwise.
        p61 += line.find("WARNING P61 ** QOLM BUBBLE POINT FAILURE.") != std::string::npos;
        p62 += line.find("WARNING P62 ** QOLM DEW POINT FAILURE.") != std::string::npos;
        p63 += line.find("WARNING P63 ** QOLM FLASH CALCULATION FAILURE.") != std::string::npos;
    }
    EXPECT_EQ(p61, 1);
    EXPECT_EQ(p62, 1);
    EXPECT_GT(p63, 0);
    // One entry for the bubble search, one for the dew search and one for each failed flash. The
    // number of flashes is taken from the report rather than fixed here.
    EXPECT_EQ(messageLog.entryCount, 2 + p63);
    for (Int e = 1; e <= messageLog.entryCount; ++e) EXPECT_EQ(messageLog.numbers(e), 834);
    EXPECT_EQ(status(kRunWarnings), 2 + p63);
}

}  // namespace
}  // namespace pf
