/*
 * Checks the distributor geometry of one stream set against closed formulas and hand figures:
 * slant lengths, angles, flow areas, pad zones, flow factors and warnings. Each test puts fins,
 * end codes and pad dimensions into the global stores, runs the calculation for one end or for all
 * sets, and reads the results back from the same stores. Because that state is shared, the fixture
 * resets the distributor and fin stores before and after each test. Where a test computes several
 * ends, their order matters, since later results and warnings build on what earlier calls left.
 * Warnings are checked both by their count in the run status and by their printed lines.
 */
#include "geometry/ComputeDistributorGeometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;

constexpr Real kTolerance = 1.0e-9;
constexpr Real kPiAsUsed = 3.14159;  // the distributor angles are reported with pi to six figures
// The helpers work on this one set; it is also the stream number 4 in the expected warning texts.
constexpr Int kSet = 4;
constexpr Real kWidth = 1.0;  // [m]

// A plain fin 6.35 mm high, 0.2 mm thick, 600 fins per metre.
constexpr Real kH = 0.00635;
constexpr Real kT = 0.0002;
constexpr Real kP = 600.0;
// (h - t)(1/p - t) / (h/p) for that fin.
const Real kPlainOpen = (kH - kT) * (1.0 / kP - kT) / (kH / kP);

// Must use the same short pi as the stored angles: at 20.556 degrees the full value of pi would
// differ by about 1.7e-5 degrees, far beyond kTolerance.
Real Degrees(Real radians) { return 180.0 * radians / kPiAsUsed; }

class DistributorGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(distributorGeometry);
        ResetStore(distributorWork);
        ResetStore(finTypeData);
        distributorGeometry.DistributorEffectiveWidth = kWidth;
        // Slots 1 to 6 get the same plain fin, so one open fraction, kPlainOpen, serves each
        // position until a test alters a slot.
        for (Int f = 1; f <= 6; ++f) Fin(f, 1, kH, kT, kP);
    }
    void TearDown() override {
        ResetStore(distributorGeometry);
        ResetStore(distributorWork);
        ResetStore(finTypeData);
    }

    static void Fin(Int f, Int type, Real h, Real t, Real p) {
        finTypeData.FinType(f) = type;
        finTypeData.FinHeight(f) = h;
        finTypeData.FinThickness(f) = t;
        finTypeData.FinFrequency(f) = p;
        // Differs from slot to slot (0.001 for slot 1, 0.004 for slot 4), so a copied diameter
        // shows which slot it came from although the fins are otherwise alike.
        finTypeData.HydraulicDiameter(f) = 0.001 * static_cast<Real>(f);
    }
    // Gives one end of the set its form code and the lengths A and B. It has to run before
    // Compute, which reads them from the store.
    static void End(Int end, Int code, Real a, Real b) {
        distributorGeometry.DistributorType(kSet, end) = code;
        distributorGeometry.DimensionA(kSet, end) = a;
        distributorGeometry.DimensionB(kSet, end) = b;
    }
    //! Inlet pad fins in slots 1 and 2, the main fin in slot 3; the outlet's in 4, 5 and 6.
    static void PlainFins() {
        DistributorGeometry& g = distributorGeometry;
        g.InletPadFin1(kSet) = 1;
        g.InletPadFin2(kSet) = 2;
        g.InletMainFin(kSet) = 3;
        g.OutletPadFin1(kSet) = 4;
        g.OutletPadFin2(kSet) = 5;
        g.OutletMainFin(kSet) = 6;
    }

    // The defaults mean unscaled areas (scaling 2), factors of 1 and warnings switched on
    // (messages 1); the stream sign passed is -1. Warnings add up in status_ over repeated calls,
    // and endFlowFactor_ takes the factor handed back.
    void Compute(Int end, Int scaling = 2, Real scale = 1.0, Real base = 1.0, Int messages = 1) {
        ComputeDistributorGeometry(units_.pc, messages, scaling, kSet, end, -1, scale, base, endFlowFactor_, status_);
    }

    static Real Angle(Int a) { return distributorGeometry.DistributorAngle(kSet, a); }
    static Real Area(Int n) { return distributorGeometry.FlowPositionArea(kSet, n); }

    ReportUnits units_;
    RunStatus status_{};
    // A value no calculation here would return, so a test can tell that the factor was left
    // untouched.
    Real endFlowFactor_ = -7.0;
};

struct SlantCase {
    const char* label;
    Int end, code;
    Real a, b;
    Real halfWidth;  // WH: the width, or half of it for a twin end
    Real diagonal;   // expected, from the form's own formula
    Real angle;      // the slant angle [radians]
    Real firstWidth, secondWidth;
};

// With W = 1 and B = 0.2 the slant runs over 0.8 m; for a twin end it runs over 0.5 - 0.2 = 0.3 m.
const Real kXR = kWidth - 0.2;  // open width beside B = 0.2
const Real kTwinXR = kWidth / 2 - 0.2;
// Three forms worked through: the twin has A = XR = 0.3, so its slant is 45 degrees, and its first
// pad counts twice, 2 x 0.2 = 0.4. The centre inlet slants over half of XR, giving sqrt(0.09 +
// 0.16) = 0.5 and atan(0.6 / 0.8). With B = 1.5 beyond W = 1 the open width would be negative, so
// the expected values use the floor of 1.0e-4.
const SlantCase kSlantCases[] = {
    {"CornerInlet", 1, 2, 0.3, 0.2, kWidth, std::sqrt(0.09 + kXR * kXR), std::atan(0.3 / kXR), 0.2,
     kWidth* std::sin(std::atan(0.3 / kXR))},
    {"HeaderLocationTwoIsTheSameForm", 1, -2, 0.3, 0.2, kWidth, std::sqrt(0.09 + kXR * kXR), std::atan(0.3 / kXR), 0.2,
     kWidth* std::sin(std::atan(0.3 / kXR))},
    {"TwinHalvesTheWidthAndDoublesThePad", 1, 12, 0.3, 0.2, kWidth / 2, std::sqrt(0.09 + kTwinXR * kTwinXR),
     std::atan(0.3 / kTwinXR), 0.4, kWidth* std::sin(std::atan(0.3 / kTwinXR))},
    {"CentreInlet", 1, 3, 0.3, 0.2, kWidth, std::sqrt(0.09 + kXR * kXR / 4), std::atan(0.6 / kXR), 0.2,
     kWidth* std::sin(std::atan(0.6 / kXR))},
    {"FullWidthSlant", 1, 4, 0.3, 0.2, kWidth, std::sqrt(0.09 + kWidth * kWidth), std::atan(0.3 / kWidth),
     kWidth* std::sin(std::atan(0.3 / kWidth)), kWidth* std::sin(std::atan(0.3 / kWidth))},
    {"PadBeyondTheWidthLeavesTheFloor", 1, 2, 0.3, 1.5, kWidth, std::sqrt(0.09 + 1.0e-8), std::atan(0.3 / 1.0e-4), 1.5,
     kWidth* std::sin(std::atan(0.3 / 1.0e-4))},
    {"CornerOutlet", 2, 2, 0.25, 0.4, kWidth, std::sqrt(0.0625 + 0.36), std::atan(0.25 / 0.6), 0.4,
     kWidth* std::sin(std::atan(0.25 / 0.6))},
};

class DistributorSlant : public DistributorGeometryTest, public ::testing::WithParamInterface<SlantCase> {};

TEST_P(DistributorSlant, DiagonalAnglesAndFlowAreasFollowTheForm) {
    const SlantCase& c = GetParam();
    PlainFins();
    End(c.end, c.code, c.a, c.b);
    Compute(c.end);

    // Flow positions run through the layer from inlet to outlet, so the outlet is mirrored: its
    // first pad is position 6, its second 5 and its main fin 4, and its angles are 4 and 3. Fin
    // slots are not mirrored; PlainFins puts the outlet's first pad fin in slot 4.
    const bool inlet = c.end == kDistributorInlet;
    const Int n1 = inlet ? 1 : 6, n2 = inlet ? 2 : 5, n3 = inlet ? 3 : 4;
    const Int a1 = inlet ? 1 : 4, a2 = inlet ? 2 : 3;
    EXPECT_NEAR(distributorGeometry.Diagonal(kSet, c.end), c.diagonal, kTolerance);
    EXPECT_NEAR(Angle(a1), 90.0 - Degrees(c.angle), kTolerance);
    EXPECT_NEAR(Angle(a2), 90.0 - Degrees(c.angle), kTolerance);
    EXPECT_NEAR(Area(n1), kPlainOpen * kH * c.firstWidth, kTolerance);
    EXPECT_NEAR(Area(n2), kPlainOpen * kH * c.secondWidth, kTolerance);
    EXPECT_NEAR(Area(n3), kPlainOpen * kH * kWidth, kTolerance);
    const Int firstSlot = inlet ? 1 : 4;
    EXPECT_NEAR(distributorGeometry.FinOpenFraction(firstSlot), kPlainOpen, kTolerance);
    EXPECT_EQ(distributorGeometry.FinHydraulicDiameter(firstSlot), 0.001 * static_cast<Real>(firstSlot));
    EXPECT_EQ(distributorGeometry.StreamSign(kSet), -1);

    // The zones of the two pads: width, mean path and area in the end's column.
    const DistributorWork& w = distributorWork;
    // In form 4 the slant crosses the whole width in the first pad, so that pad takes half the
    // diagonal and the second has no length. In the other forms the first pad's mean path is A /
    // 2. The second pad's area then comes to W A / 2, because its width is W sin(angle) = W A /
    // diagonal and the diagonal cancels.
    const Real firstPath = c.code == 4 ? c.diagonal / 2 : c.a / 2;
    const Real secondPath = c.code == 4 ? 0.0 : c.diagonal / 2;
    EXPECT_NEAR(w.PadMeanWidth(1, c.end), c.firstWidth, kTolerance);
    EXPECT_NEAR(w.PadLength(1, c.end), firstPath, kTolerance);
    EXPECT_NEAR(w.PadArea(1, c.end), c.firstWidth * firstPath, kTolerance);
    EXPECT_NEAR(w.PadLength(2, c.end), secondPath, kTolerance);
    EXPECT_NEAR(w.PadArea(2, c.end), c.secondWidth * secondPath, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Forms, DistributorSlant, ::testing::ValuesIn(kSlantCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DistributorGeometryTest, CornerInletAgainstHandFigures) {
    // A = 0.3 m, B = 0.2 m, W = 1 m: XR = 0.8 m, diagonal sqrt(0.73) = 0.854400 m,
    // angle atan(0.375) = 20.556 degrees (with pi as 3.14159), 69.444 stored;
    // open fraction (1 - 0.2/6.35)(1 - 0.12) = 0.852283.
    PlainFins();
    End(1, 2, 0.3, 0.2);
    Compute(1);
    EXPECT_NEAR(distributorGeometry.Diagonal(kSet, 1), 0.854400, 5.0e-7);
    EXPECT_NEAR(Angle(1), 69.444, 5.0e-4);
    EXPECT_NEAR(distributorGeometry.FinOpenFraction(1), 0.852283, 5.0e-7);
    // The slanted pad's zone is W A / 2 whatever the slant.
    EXPECT_NEAR(distributorWork.PadArea(2, 1), 0.15, kTolerance);
}

TEST_F(DistributorGeometryTest, ScalingMultipliesByTheScaleAndTheRedistributedFlow) {
    PlainFins();
    End(2, 2, 0.25, 0.4);
    distributorGeometry.RedistributorSense(kSet) = 1.0;  // the redistributed flow leaves at the outlet
    // The scale multiplies the sum of the base factor and the redistributed flow: 3 x (2 + 1) = 9
    // times the plain area.
    Compute(2, kScaleFlowAreas, 3.0, 2.0);
    EXPECT_NEAR(Area(4), kPlainOpen * kH * kWidth * 3.0 * (2.0 + 1.0), kTolerance);

    Compute(2, 2, 3.0, 2.0);  // unscaled
    EXPECT_NEAR(Area(4), kPlainOpen * kH * kWidth, kTolerance);
}

TEST_F(DistributorGeometryTest, GenericLayerOpensByItsFlowAreaPerWidth) {
    PlainFins();
    finTypeData.FinType(2) = kFinTypeGenericLayer;
    finTypeData.FlowAreaPerWidth(2) = 0.004;
    End(1, 2, 0.3, 0.2);
    Compute(1);
    // The given flow area per width replaces the formula from thickness and frequency: 0.004 /
    // 0.00635 = 0.629921, so multiplying by the height gives 0.004 back.
    EXPECT_NEAR(distributorGeometry.FinOpenFraction(2), 0.004 / kH, kTolerance);
}

// A hardway pad is crossed through its openings, and the slot for the diagonal then holds a fin
// frequency instead of a length.
struct HardwayCase {
    const char* label;
    Int finType;
    Real serrationLength, porosity;
    Real opening;   // expected open fraction across the fin
    Real diagonal;  // the fin frequency stored in its place
    bool warned;
};

// The serrated opening is (1/1200 - 0.0002) / 0.003 = 0.2111, and twice the frequency, 1200, is
// stored. A missing strip length or a porosity of 0.005 falls back to 0.25 with a warning, while a
// porosity of 0.1 is used as given.
const HardwayCase kHardwayCases[] = {
    {"SerratedGapOverStripLength", kFinTypeSerrated, 0.003, 0.0, (0.5 / kP - kT) / 0.003, 2 * kP, false},
    {"SerratedWithoutStripLength", kFinTypeSerrated, 0.0, 0.0, 0.25, 2 * kP, true},
    {"PerforatedByPorosity", 2, 0.0, 0.1, 0.1, kP, false},
    {"PerforatedTooClosed", 2, 0.0, 0.005, 0.25, kP, true},
};

class HardwayDistributor : public DistributorGeometryTest, public ::testing::WithParamInterface<HardwayCase> {};

TEST_P(HardwayDistributor, CrossesTheSecondPadThroughItsOpenings) {
    const HardwayCase& c = GetParam();
    PlainFins();
    finTypeData.FinType(2) = c.finType;
    finTypeData.SerrationLength(2) = c.serrationLength;
    finTypeData.FinPorosity(2) = c.porosity;
    End(1, 7, 0.3, 0.2);
    Compute(1);

    // The second pad is crossed over the full width W, without the sine of a slant angle.
    EXPECT_NEAR(Area(2), c.opening * kH * kWidth, kTolerance);
    EXPECT_EQ(distributorGeometry.Diagonal(kSet, 1), c.diagonal);
    EXPECT_EQ(Angle(1), 90.0);
    EXPECT_EQ(Angle(2), 0.0);
    EXPECT_EQ(status_(kRunWarnings), c.warned ? 1 : 0);
    // One warning prints three lines, the first of them blank; the numbers in it are stream 4 and
    // fin slot 2.
    const std::vector<std::string> expected =
        c.warned ? std::vector<std::string>{"", " WARNING 22: HARDWAY DISTRIBUTOR STREAM  4 FIN NUMBER   2,HAS",
                                            "             TOO LOW POROSITY: POROSITY RESET TO 0.25."}
                 : std::vector<std::string>{};
    EXPECT_EQ(units_.Lines(ReportUnits::kColumns), expected);
}

INSTANTIATE_TEST_SUITE_P(Fins, HardwayDistributor, ::testing::ValuesIn(kHardwayCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DistributorGeometryTest, HardwayWarningIsSilentWithoutTheMessageSwitch) {
    PlainFins();
    finTypeData.FinType(2) = kFinTypeSerrated;
    finTypeData.SerrationLength(2) = 0.0;
    End(1, 7, 0.3, 0.2);
    // Messages 2 switches off both the printed lines and the warning count, but the opening is
    // still reset to 0.25.
    Compute(1, 2, 1.0, 1.0, 2);
    EXPECT_NEAR(Area(2), 0.25 * kH * kWidth, kTolerance);
    EXPECT_EQ(status_(kRunWarnings), 0);
    EXPECT_TRUE(units_.Lines(ReportUnits::kColumns).empty());
}

TEST_F(DistributorGeometryTest, APositionWithoutAFinHasNoFlowAreaAndTouchesNoFinSlot) {
    PlainFins();
    distributorGeometry.InletPadFin2(kSet) = 0;
    finTypeData.FinType(2) = kFinTypeSerrated;  // a hardway pad without a fin draws no warning either
    End(1, 7, 0.3, 0.2);
    Compute(1);
    // The area is exactly zero, while the open fraction of slot 2 keeps its reset value because no
    // position uses that slot. The first pad is still computed as usual.
    EXPECT_EQ(Area(2), 0.0);
    EXPECT_EQ(distributorGeometry.FinOpenFraction(2), NotGivenReal);
    EXPECT_EQ(status_(kRunWarnings), 0);
    EXPECT_NEAR(Area(1), kPlainOpen * kH * 0.2, kTolerance);
}

TEST_F(DistributorGeometryTest, EndZeroResetsEverySet) {
    DistributorGeometry& g = distributorGeometry;
    // The marks lie in different sets and at the far ends of the tables, so a reset limited to the
    // set passed in, 4, would leave them standing.
    g.DistributorAngle(1, 9) = 5.0;
    g.DistributorAngle(17, 1) = 5.0;
    g.Diagonal(20, 4) = 5.0;
    g.FlowPositionArea(9, 11) = 5.0;
    g.FinHydraulicDiameter(20) = 5.0;
    Compute(0);
    for (Int K = 1; K <= 20; ++K) {
        for (Int a = 1; a <= 9; ++a) EXPECT_EQ(g.DistributorAngle(K, a), 0.0);
        for (Int J = 1; J <= 4; ++J) EXPECT_EQ(g.Diagonal(K, J), 0.0);
        for (Int n = 1; n <= 11; ++n) EXPECT_EQ(g.FlowPositionArea(K, n), 0.0);
    }
    for (Int f = 1; f <= 20; ++f) {
        // The open fraction restarts at this small positive value, not at zero like the other
        // tables and not at the not-given value that ResetStore leaves.
        EXPECT_EQ(g.FinOpenFraction(f), 1.0e-5);
        EXPECT_EQ(g.FinHydraulicDiameter(f), 0.0);
    }
}

// The end must return before it writes anything: the diagonals and area stay not given, the stream
// sign stays 0 and the handed-back factor keeps its -7.
TEST_F(DistributorGeometryTest, AnEndWithoutADistributorComputesNothing) {
    PlainFins();
    End(1, 0, 0.3, 0.2);
    End(4, 10, 0.3, 0.2);  // an intermediate end of code 10 has no distributor either
    Compute(1);
    Compute(4);
    EXPECT_EQ(distributorGeometry.Diagonal(kSet, 1), NotGivenReal);
    EXPECT_EQ(distributorGeometry.Diagonal(kSet, 4), NotGivenReal);
    EXPECT_EQ(Area(1), NotGivenReal);
    EXPECT_EQ(distributorGeometry.StreamSign(kSet), 0);
    EXPECT_EQ(endFlowFactor_, -7.0);
}

class RedistributorTest : public DistributorGeometryTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it resets the distributor store and would wipe the
        // fin numbers assigned below.
        DistributorGeometryTest::SetUp();
        DistributorGeometry& g = distributorGeometry;
        g.RedistributorFin1(kSet) = 1;
        g.RedistributorFin2(kSet) = 2;
        g.RedistributorFin3(kSet) = 3;
        g.IntermediateFin1(kSet) = 4;
        g.IntermediateFin2(kSet) = 5;
        g.InletMainFin(kSet) = 6;
        g.OutletMainFin(kSet) = 6;
    }
};

TEST_F(RedistributorTest, SlantsOverTheOpenWidthAndHandsBackItsFlowFactor) {
    End(3, 2, 0.3, 0.2);
    distributorGeometry.RedistributorSense(kSet) = -1.0;
    Compute(3, 2, 1.0, 2.5);

    const Real phi = std::atan(0.3 / kXR);
    EXPECT_NEAR(distributorGeometry.Diagonal(kSet, 3), std::sqrt(0.09 + kXR * kXR), kTolerance);
    // The redistributor's three positions share one slant angle, stored as 90 degrees minus
    // atan(0.3 / 0.8), or about 69.444.
    for (Int a = 5; a <= 7; ++a) EXPECT_NEAR(Angle(a), 90.0 - Degrees(phi), kTolerance);
    EXPECT_NEAR(Area(7), kPlainOpen * kH * 0.2, kTolerance);
    EXPECT_NEAR(Area(8), kPlainOpen * kH * kWidth * std::sin(phi), kTolerance);
    // The third pad spans only the open width beside B, so its width is 0.8 sin(phi) = 0.2809 m,
    // against W sin(phi) = 0.3511 m for the second.
    EXPECT_NEAR(Area(9), kPlainOpen * kH * kXR * std::sin(phi), kTolerance);
    // The third position's zone goes to column 5.
    EXPECT_NEAR(distributorWork.PadMeanWidth(1, 5), kXR * std::sin(phi), kTolerance);
    EXPECT_NEAR(distributorWork.PadLength(1, 5), distributorGeometry.Diagonal(kSet, 3) / 2, kTolerance);
    EXPECT_EQ(endFlowFactor_, 2.5);  // the sense changes the inlet's factor, not the redistributor's
}

TEST_F(RedistributorTest, HardwayRedistributorTakesItsWidthsFromItsLengths) {
    End(3, 7, 0.3, 0.2);
    finTypeData.FinPorosity(1) = 0.08;
    Compute(3);
    EXPECT_NEAR(distributorGeometry.Diagonal(kSet, 3), kP, kTolerance);  // the frequency in its place
    for (Int a = 5; a <= 7; ++a) EXPECT_EQ(Angle(a), 0.0);
    // Only the first fin is crossed, through its porosity of 0.08, which is high enough to be
    // kept. The other two are plain fins with the lengths A = 0.3 and B = 0.2 as their widths.
    EXPECT_NEAR(Area(7), 0.08 * kH * kWidth, kTolerance);
    EXPECT_NEAR(Area(8), kPlainOpen * kH * 0.3, kTolerance);
    EXPECT_NEAR(Area(9), kPlainOpen * kH * 0.2, kTolerance);
    // The zones measure the slant length, not the frequency stored in its place.
    EXPECT_NEAR(distributorWork.PadLength(2, 3), std::sqrt(0.09 + kXR * kXR) / 2, kTolerance);
}

TEST_F(RedistributorTest, InletAndOutletWithoutDistributorsFeedTheMainFinAcrossTheWidth) {
    End(3, 2, 0.3, 0.2);
    End(4, 2, 0.3, 0.2);
    distributorGeometry.RedistributorSense(kSet) = 1.0;
    Real interFactor = 0.0;
    // The intermediate end is computed before end 3, whose call also fills the main fin areas 3
    // and 4 and needs the intermediate's share of the flow. Its factor goes to a separate
    // variable, and messages 2 keeps draw-off warnings out of this test.
    ComputeDistributorGeometry(units_.pc, 2, kScaleFlowAreas, kSet, 4, 1, 2.0, 3.0, interFactor, status_);
    Compute(3, kScaleFlowAreas, 2.0, 3.0);

    // End 3 keeps the base factor 3; the intermediate end computed last took the redistributed 1.
    EXPECT_EQ(endFlowFactor_, 3.0);
    // The inlet's main fin gets 2 x 3 = 6 times the plain area; the outlet's gets 2 x (3 + 1) = 8
    // times, as the redistributed flow joins there.
    const Real plainArea = kPlainOpen * kH * kWidth;
    EXPECT_NEAR(Area(3), plainArea * 2.0 * 3.0, kTolerance);
    EXPECT_NEAR(Area(4), plainArea * 2.0 * (3.0 + 1.0), kTolerance);

    End(4, 10, 0.0, 0.0);  // no intermediate distributor: the outlet carries end 3's flow only
    Compute(3, kScaleFlowAreas, 2.0, 3.0);
    EXPECT_NEAR(Area(4), plainArea * 2.0 * 3.0, kTolerance);
}

TEST_F(DistributorGeometryTest, AllSetsAreComputedFromTheBlockDataWithScaledAreas) {
    PlainFins();
    End(1, 2, 0.3, 0.2);
    // Blanked so that the width checked below can only have come from the block data.
    distributorGeometry.DistributorEffectiveWidth = NotGivenReal;
    distributorGeometry.FlowPositionArea(20, 1) = 5.0;  // beyond the block's streams: cleared only
    ExchangerBlockData& block = exchangerBlockData;
    block.EffectiveWidth = kWidth;
    block.OrientationFactor = 1.0;
    block.NumberOfStreams = kSet;
    block.NumberOfExchangers = 2.0;
    block.LayersPerStream(kSet) = 30.0;
    block.FlowDirectionSign(kSet) = 1;

    ComputeAllDistributorGeometry(units_.pc, 1, status_);

    EXPECT_EQ(distributorGeometry.DistributorEffectiveWidth, kWidth);
    EXPECT_EQ(distributorGeometry.DistributorOrientationFactor, 1.0);
    EXPECT_EQ(distributorGeometry.StreamSign(kSet), 1);
    // The scale is exchangers times layers, 2 x 30 = 60, so the area is the total for the stream,
    // not that of one layer.
    EXPECT_NEAR(Area(1), kPlainOpen * kH * 0.2 * 2.0 * 30.0, kTolerance);
    EXPECT_EQ(distributorGeometry.FlowPositionArea(20, 1), 0.0);
    // The fixture's TearDown does not cover the block data, so this test has to reset it itself or
    // later tests would see its streams.
    ResetStore(exchangerBlockData);
}

struct DrawOffCase {
    const char* label;
    Real sense;
    Real redistributorB;  // sets the implied fraction (W - B) / W
    bool warned;
    std::string secondLine;
};

// With W = 1 the implied fraction is 1 - B. B = 0.2 implies 0.8 against 1 / (1 + 1) = 0.5 from the
// flow factors and warns; B = 0.48 implies 0.52, close enough to pass. The unmarked set is
// compared with the input fraction instead, so its 0.500 warns although it would match the flow
// factors.
const DrawOffCase kDrawOffCases[] = {
    // Flow factors 1 (redistributor) and 1 (intermediate): half the flow drawn off.
    {"ExtraLayersDisagree", 1.0, 0.2, true,
     " WARNING 27: REDISTRIBUTOR GEOMETRY FOR STREAM  4 IMPLIES0.800 OF FLOW DRAWN OFF."},
    {"ExtraLayersAgreeWithinFivePercent", 1.0, 0.48, false, ""},
    {"UnmarkedSetAgainstItsInputFraction", NotGivenReal, 0.5, true,
     " WARNING 27: REDISTRIBUTOR GEOMETRY FOR STREAM  4 IMPLIES0.500 OF FLOW DRAWN OFF."},
};

class RedistributorDrawOff : public RedistributorTest, public ::testing::WithParamInterface<DrawOffCase> {};

TEST_P(RedistributorDrawOff, WarnsWhenTheGeometryContradictsTheFlow) {
    const DrawOffCase& c = GetParam();
    End(3, 2, 0.3, c.redistributorB);
    End(4, 2, 0.3, 0.2);
    distributorGeometry.RedistributorSense(kSet) = c.sense;
    // Both ends are needed, as the check weighs the redistributor's flow factor against the
    // intermediate's. The two calls together may give one warning at most.
    Compute(3);
    Compute(4);

    EXPECT_EQ(status_(kRunWarnings), c.warned ? 1 : 0);
    const std::vector<std::string> lines = units_.Lines(ReportUnits::kColumns);
    if (!c.warned) {
        EXPECT_TRUE(lines.empty());
        return;
    }
    // Stops the test here if the line count is wrong, since the checks below index into the lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], c.secondLine);
    // A set marked with sense 1 is told about its extra layers, an unmarked one about the fraction
    // in its input.
    EXPECT_EQ(lines[2], c.sense > 0.999 ? "             THIS IS INCONSISTENT WITH NUMBER OF EXTRA LAYERS (144.6)"
                                        : "             THIS IS INCONSISTENT WITH FRACTION GIVEN IN INPUT (144.6)");
}

INSTANTIATE_TEST_SUITE_P(Fractions, RedistributorDrawOff, ::testing::ValuesIn(kDrawOffCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
