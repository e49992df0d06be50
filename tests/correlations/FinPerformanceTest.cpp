#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "correlations/FinData.hpp"
#include "correlations/FinPerformance.hpp"
#include "correlations/FinRecordGeometry.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

// The reference values below were computed once (python3, double precision)
// by writing out each correlation term by term for the fin of the geometry
// tests: H = 6.35 mm, t = 0.2 mm, 700 fins per m, so aspect ratio
// alpha = 5.0058139534883725, blockage 0.16708661417322837 and
// Dh = 0.0020480154888673765 m (pi = 3.14159 throughout).
constexpr Real kRelative = 1.0e-12;

FinRecord Fin(Int type, Real porosity = NotGivenReal, Real serration = NotGivenReal) {
    FinRecord r{};
    DeriveFinRecordGeometry(0, type, 0, 0.00635, 0.0002, 700, porosity, serration, 0, r);
    return r;
}

struct JFCase {
    const char* label;
    Int type;
    Real serration;  // [m]
    Real prandtl;
    Real reynolds;
    Real f, j;
    Real uncorrectedJ;  // second set only
};

// First set. At Re 0.05 both are evaluated at Re 0.1, where f is the laminar
// (23 - 19/(alpha + 1/alpha)) / Re = 193.50; a 3.2 mm strip (G = 1.067) blends
// towards the plain fin, a 3 mm one does not.
const JFCase kFirstSet[] = {
    {"PlainBelowLowestRe", kFinTypePlain, NotGivenReal, 1.0, 0.05, 193.5007166901321, 47.0959598312546, 0},
    {"PlainRe500", kFinTypePlain, NotGivenReal, 1.0, 500, 0.03889689007839958, 0.009682345139413129, 0},
    {"PlainRe500Pr07", kFinTypePlain, NotGivenReal, 0.7, 500, 0.03889689007839958, 0.01079540903832247, 0},
    {"PlainRe3000", kFinTypePlain, NotGivenReal, 1.0, 3000, 0.010083751907795094, 0.0035193290062616716, 0},
    {"PlainRe20000", kFinTypePlain, NotGivenReal, 1.0, 20000, 0.007399929454178986, 0.0026112145156551468, 0},
    {"PerforatedRe500", kFinTypePerforated, NotGivenReal, 1.0, 500, 0.03931200515462501, 0.01087536834505313, 0},
    {"PerforatedRe3000Pr07", kFinTypePerforated, NotGivenReal, 0.7, 3000, 0.012690936057350118, 0.004562942039195415,
     0},
    {"SerratedRe500", kFinTypeSerrated, 0.003, 1.0, 500, 0.1083209993250427, 0.02103432575371316, 0},
    {"SerratedRe20000", kFinTypeSerrated, 0.003, 1.0, 20000, 0.046671411075841246, 0.0055317496074181426, 0},
    {"LongStripsBlendRe3000", kFinTypeSerrated, 0.0032, 1.0, 3000, 0.054921384396302654, 0.010469884623617656, 0},
    {"WavyRe500", kFinTypeWavy, NotGivenReal, 1.0, 500, 0.0818408908863998, 0.01848220872610753, 0},
    {"WavyRe20000", kFinTypeWavy, NotGivenReal, 1.0, 20000, 0.018121790454626394, 0.003676955262170047, 0},
    // Where the entry-length terms win: at Re 50 the serrated fin's laminar
    // j (0.108) lies above its strip j (0.056), and below the lowest Re the
    // wavy fin's blended j (47.1) above its own (0.238).
    {"SerratedRe50Pr07", kFinTypeSerrated, 0.003, 0.7, 50, 0.7720732435656377, 0.10820802918894137, 0},
    {"WavyBelowLowestRe", kFinTypeWavy, NotGivenReal, 1.0, 0.05, 193.86348568977186, 47.0959598312546, 0},
};

class FirstSet : public ::testing::TestWithParam<JFCase> {};

TEST_P(FirstSet, MatchesTheHandComputedValues) {
    const JFCase& c = GetParam();
    const FinRecord r = Fin(c.type, NotGivenReal, c.serration);
    Real f = NotGivenReal;
    Real j = NotGivenReal;
    ComputeFinJFByType(r, c.prandtl, c.reynolds, f, j);
    EXPECT_NEAR(f, c.f, kRelative * c.f);
    EXPECT_NEAR(j, c.j, kRelative * c.j);
}

// The Prandtl ratio of the first set, its Prandtl-free terms worked out once,
// is the quotient of the set's two j to the last bit.
TEST_P(FirstSet, PrandtlRatioIsTheQuotientOfTheTwoJ) {
    const JFCase& c = GetParam();
    const FinRecord r = Fin(c.type, NotGivenReal, c.serration);
    Real f = 0.0, atPrandtl = 0.0, atOne = 0.0;
    ComputeFinJFByType(r, 0.7, c.reynolds, f, atPrandtl);
    ComputeFinJFByType(r, 1.0, c.reynolds, f, atOne);
    EXPECT_EQ(FinJPrandtlRatioByType(r, 0.7, c.reynolds), atPrandtl / atOne);
    // Without a Prandtl number above 0 only the j at 1 is taken.
    EXPECT_EQ(FinJPrandtlRatioByType(r, 0.0, c.reynolds), 1.0 / atOne);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstSet, ::testing::ValuesIn(kFirstSet),
                         [](const auto& info) { return std::string(info.param.label); });

// The plain fin of the first set written out term by term, for any aspect
// ratio alpha and hydraulic diameter Dh: the laminar duct friction and the
// turbulent friction met in cubes, the Graetz-blended laminar j and the
// turbulent j (its Reynolds number held at 5,000 and above) met in fourth
// powers.
void PlainFinByTheFormulae(Real alpha, Real Dh, Real Pr, Real Re, Real& f, Real& j) {
    const Real A1 = alpha + 1.0 / alpha;
    const Real fL = (23.0 - 19.0 / A1) / Re;
    const Real fT = (0.105 - 0.04 / A1) / std::pow(Re + 10000.0, 0.25);
    f = std::cbrt(fL * fL * fL + fT * fT * fT);
    const Real Na = 8.2 - 16.3 / (alpha + 1.5 + 1.0 / alpha);
    const Real Nm = (Na + 3.65) / 2.0;
    const Real Gz = 3.14159 * Dh * Re * Pr / 1.2;
    const Real Nu = std::pow(std::pow(Nm, 4) + 13.03 * std::pow(Gz, 4.0 / 3.0), 0.25);
    const Real jL = Nu / (Re * std::cbrt(Pr));
    const Real jT = (0.01 / A1 + 0.017) / std::pow(std::max(Re, 5000.0), 0.2);
    j = std::pow(std::pow(jL, 4) + std::pow(jT, 4), 0.25);
}

// The terms of a fin that depend on its aspect ratio alone are worked out
// once per fin and kept: fins of many aspect ratios evaluated in turn, more
// than are kept at once, each at Reynolds numbers below, at and above the
// 5,000 floor of the turbulent j, each get the values of their own formulae,
// and their Prandtl ratio the quotient of their own two j.
TEST(FirstSet, EachFinOfManyInTurnGetsItsOwnTerms) {
    std::vector<FinRecord> fins;
    for (int i = 0; i < 40; ++i) {
        FinRecord r{};
        r.finTypeCode = kFinTypePlain;
        r.channelAspectRatio = 0.5 + 0.37 * i;
        r.hydraulicDiameter = 0.001 + 0.0001 * (i % 7);
        fins.push_back(r);
    }
    for (const Real Re : {0.05, 40.0, 500.0, 4999.0, 5000.0, 5001.0, 20000.0}) {
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t n = 0; n < fins.size(); ++n) {
                const FinRecord& r = fins[pass == 0 ? n : fins.size() - 1 - n];
                Real f = 0.0, j = 0.0, fOne = 0.0, jOne = 0.0, fRef = 0.0, jRef = 0.0, fRefOne = 0.0, jRefOne = 0.0;
                ComputeFinJFByType(r, 0.7, Re, f, j);
                ComputeFinJFByType(r, 1.0, Re, fOne, jOne);
                const Real taken = std::max(kLowestFinReynolds, Re);
                PlainFinByTheFormulae(r.channelAspectRatio, r.hydraulicDiameter, 0.7, taken, fRef, jRef);
                PlainFinByTheFormulae(r.channelAspectRatio, r.hydraulicDiameter, 1.0, taken, fRefOne, jRefOne);
                SCOPED_TRACE("alpha " + std::to_string(r.channelAspectRatio) + " Re " + std::to_string(Re));
                EXPECT_NEAR(f, fRef, kRelative * fRef);
                EXPECT_NEAR(j, jRef, kRelative * jRef);
                EXPECT_NEAR(fOne, fRefOne, kRelative * fRefOne);
                EXPECT_NEAR(jOne, jRefOne, kRelative * jRefOne);
                EXPECT_EQ(FinJPrandtlRatioByType(r, 0.7, Re), j / jOne);
            }
        }
    }
}

TEST(FirstSetPrandtlRatio, HandComputedValuesAndFinsWithoutValues) {
    // The plain fin at Re 500: the two hand-computed j of the table above.
    EXPECT_NEAR(FinJPrandtlRatioByType(Fin(kFinTypePlain), 0.7, 500), 0.01079540903832247 / 0.009682345139413129,
                kRelative);
    // A fin the set gives no values (no fin type; a serrated fin without its
    // strip length) has no correction.
    EXPECT_EQ(FinJPrandtlRatioByType(Fin(kFinTypeGenericLayer), 0.7, 500), 1.0);
    EXPECT_EQ(FinJPrandtlRatioByType(Fin(kFinTypeSerrated), 0.7, 500), 1.0);
}

// Second set. Below Re 5000 with Pr 0.7 the returned j is Prandtl-corrected,
// the uncorrected j is not; at Pr 1 or above Re 5000 they agree.
const JFCase kSecondSet[] = {
    {"PlainRe500", kFinTypePlain, NotGivenReal, 1.0, 500, 0.04291737116436607, 0.008846126166406355,
     0.008846126166406355},
    {"PlainRe500Pr07", kFinTypePlain, NotGivenReal, 0.7, 500, 0.04291737116436607, 0.009626647469730725,
     0.008846126166406355},
    {"PlainRe3000Pr07Blend", kFinTypePlain, NotGivenReal, 0.7, 3000, 0.011713062658288993, 0.0034811889175112563,
     0.0034057790266873466},
    {"PlainRe8000Pr07Uncorrected", kFinTypePlain, NotGivenReal, 0.7, 8000, 0.009296296718359272, 0.003231014564461602,
     0.003231014564461602},
    {"PerforatedRe3000", kFinTypePerforated, NotGivenReal, 1.0, 3000, 0.012445299830514232, 0.00496527460166463,
     0.00496527460166463},
    {"SerratedRe500", kFinTypeSerrated, 0.003, 1.0, 500, 0.1217377311847647, 0.021659218545251116,
     0.021659218545251116},
    {"SerratedRe20000AboveTheCap", kFinTypeSerrated, 0.003, 1.0, 20000, 0.043737731184764705, 0.006642498119887405,
     0.006642498119887405},
    {"DoubleLengthStripsRe8000", kFinTypeSerrated, 0.006, 1.0, 8000, 0.029753849268688657, 0.006990054255651341,
     0.006990054255651341},
    {"WavyRe3000", kFinTypeWavy, NotGivenReal, 1.0, 3000, 0.02841297749619447, 0.009758043275735475,
     0.009758043275735475},
    {"WavyRe8000", kFinTypeWavy, NotGivenReal, 1.0, 8000, 0.020479076411812815, 0.006149186938124422,
     0.006149186938124422},
};

class SecondSet : public ::testing::TestWithParam<JFCase> {};

TEST_P(SecondSet, MatchesTheHandComputedValues) {
    const JFCase& c = GetParam();
    const FinRecord r = Fin(c.type, NotGivenReal, c.serration);
    Real f = NotGivenReal;
    Real j = NotGivenReal;
    Real ju = NotGivenReal;
    ComputeFinJFSecondMethod(r, c.prandtl, c.reynolds, f, j, ju);
    EXPECT_NEAR(f, c.f, kRelative * c.f);
    EXPECT_NEAR(j, c.j, kRelative * c.j);
    EXPECT_NEAR(ju, c.uncorrectedJ, kRelative * c.uncorrectedJ);
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondSet, ::testing::ValuesIn(kSecondSet),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SecondSet, AspectRatioAndItsInverseAgreeAndAreHeldToTen) {
    FinRecord r = Fin(kFinTypePlain);
    auto at = [&](Real alpha, Real& f, Real& j) {
        r.channelAspectRatio = alpha;
        Real ju = 0;
        ComputeFinJFSecondMethod(r, 0.7, 700, f, j, ju);
    };
    Real f1, j1, f2, j2;
    at(0.25, f1, j1);
    at(4.0, f2, j2);
    EXPECT_DOUBLE_EQ(f1, f2);
    EXPECT_DOUBLE_EQ(j1, j2);
    at(20.0, f1, j1);
    at(10.0, f2, j2);
    EXPECT_DOUBLE_EQ(f1, f2);
    EXPECT_DOUBLE_EQ(j1, j2);
}

TEST(FinCorrelations, RecordsWithoutTheirGeometryGetNoValues) {
    struct Case {
        const char* label;
        FinRecord record;
        bool secondSetToo;
    };
    FinRecord none = Fin(kFinTypeGenericLayer);
    FinRecord missing = Fin(kFinTypePlain);
    missing.channelAspectRatio = NotGivenReal;
    FinRecord flat = Fin(kFinTypePlain);
    flat.channelAspectRatio = 0.0;
    FinRecord noDiameter = Fin(kFinTypePlain);
    noDiameter.hydraulicDiameter = 0.0;
    FinRecord zeroStrip = Fin(kFinTypeSerrated, NotGivenReal, 0.0);
    const Case cases[] = {{"TypeNone", none, false},
                          {"NoAspectRatio", missing, true},
                          {"ZeroAspectRatio", flat, true},
                          {"ZeroDiameter", noDiameter, false},
                          {"ZeroStripLength", zeroStrip, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Real f = NotGivenReal, j = NotGivenReal, ju = NotGivenReal;
        ComputeFinJFByType(c.record, 1.0, 1000, f, j);
        EXPECT_EQ(f, NotGivenReal);
        EXPECT_EQ(j, NotGivenReal);
        ComputeFinJFSecondMethod(c.record, 1.0, 1000, f, j, ju);
        if (c.secondSetToo) {
            EXPECT_EQ(f, NotGivenReal);
        } else {
            EXPECT_TRUE(std::isfinite(f) && std::isfinite(j) && std::isfinite(ju));
        }
    }
}

// ---- Completing a fin's performance points -------------------------------------------

constexpr Int kSlot = 3;

class FinPerformancePoints : public InputItemFixture {
protected:
    void SetUp() override {
        InputItemFixture::SetUp();
        ResetStore(finGeometryInput);
        ResetStore(streamLayoutInput);
        streamLayoutInput.FinCorrelationWord = kFirstFinCorrelations;
        // The 6.35 mm fin in SI, plain, layer internals 1.
        const Real geometry[] = {0.00635, 0.0002, 700, NotGivenReal, NotGivenReal, 1};
        for (Int i = 1; i <= 6; ++i) finGeometryInput.FinLines(i, 2, kSlot) = geometry[i - 1];
    }
    static Real& Point(Int p, Int v) {
        return finGeometryInput.FinLines((p % 2 == 1 ? 0 : 3) + v, 2 + (p + 1) / 2, kSlot);
    }
    void Evaluate(Int type = kFinTypePlain) { EvaluateFinPerformance(kSlot, 0, type, 2, finGeometryInput, f_, j_); }
    static Real FirstSetF(Real re) {
        Real f = 0, j = 0;
        ComputeFinJFByType(Fin(kFinTypePlain), 1.0, re, f, j);
        return f;
    }
    static Real FirstSetJ(Real re) {
        Real f = 0, j = 0;
        ComputeFinJFByType(Fin(kFinTypePlain), 1.0, re, f, j);
        return j;
    }
    RealArray1<16> f_{};
    RealArray1<16> j_{};
};

TEST_F(FinPerformancePoints, FinWithoutPointsGetsTheStandardList) {
    Evaluate();
    // The plain fin's list: 100, 300, 1000, ..., 50000.
    const Real plain[] = {100,  300,  1000, 1500, 2000,  3000,  4000,  5000,
                          6000, 7000, 8000, 9000, 10000, 20000, 30000, 50000};
    for (Int p = 1; p <= 16; ++p) {
        EXPECT_EQ(Point(p, 1), plain[p - 1]) << p;
        EXPECT_DOUBLE_EQ(Point(p, 2), f_(p)) << p;
        EXPECT_DOUBLE_EQ(Point(p, 3), j_(p)) << p;
    }
    // Re 3000 is point 6: the first set's plain values there.
    EXPECT_NEAR(f_(6), 0.010083751907795094, 1e-14);
    EXPECT_NEAR(j_(6), 0.0035193290062616716, 1e-14);
    for (Int v = 1; v <= 3; ++v) EXPECT_EQ(Point(17, v), NotGivenReal);
}

TEST_F(FinPerformancePoints, OtherTypesTakeTheOtherListAndTheSecondSet) {
    finGeometryInput.FinLines(5, 2, kSlot) = 0.003;
    streamLayoutInput.FinCorrelationWord = 2;
    Evaluate(kFinTypeSerrated);
    EXPECT_EQ(Point(2, 1), 200);
    EXPECT_EQ(Point(16, 1), 100000);
    // Re 500 (point 3) by the second set: the hand-computed serrated values.
    EXPECT_NEAR(Point(3, 2), 0.1217377311847647, 1e-14);
    EXPECT_NEAR(Point(3, 3), 0.021659218545251116, 1e-14);
}

TEST_F(FinPerformancePoints, ShortTableGainsEndPointsScaledByTheEndRatios) {
    // Three points between Re 2000 and 8000, given as 1.2 x (f) and 0.9 x (j)
    // at 2000, 1.5 x and 1.1 x at 8000, and Re 5000 without f and j.
    Point(1, 1) = 8000;
    Point(1, 2) = 1.5 * FirstSetF(8000);
    Point(1, 3) = 1.1 * FirstSetJ(8000);
    Point(2, 1) = 2000;
    Point(2, 2) = 1.2 * FirstSetF(2000);
    Point(2, 3) = 0.9 * FirstSetJ(2000);
    Point(3, 1) = 5000;
    Evaluate();
    EXPECT_EQ(Point(4, 1), 500);
    EXPECT_EQ(Point(5, 1), 20000);
    EXPECT_NEAR(Point(4, 2), 1.2 * FirstSetF(500), 1e-14);
    EXPECT_NEAR(Point(4, 3), 0.9 * FirstSetJ(500), 1e-14);
    EXPECT_NEAR(Point(5, 2), 1.5 * FirstSetF(20000), 1e-14);
    EXPECT_NEAR(Point(5, 3), 1.1 * FirstSetJ(20000), 1e-14);
    // Inside the table: the mean ratio, (1.2 + 1.5) / 2 and (0.9 + 1.1) / 2.
    EXPECT_NEAR(Point(3, 2), 1.35 * FirstSetF(5000), 1e-14);
    EXPECT_NEAR(Point(3, 3), 1.0 * FirstSetJ(5000), 1e-14);
    // Given values stay; the results are the unscaled correlation values.
    EXPECT_DOUBLE_EQ(Point(1, 2), 1.5 * FirstSetF(8000));
    EXPECT_DOUBLE_EQ(f_(1), FirstSetF(8000));
    EXPECT_DOUBLE_EQ(f_(4), FirstSetF(500));
    EXPECT_EQ(f_(6), NotGivenReal);
    EXPECT_EQ(Point(6, 1), NotGivenReal);
}

TEST_F(FinPerformancePoints, CompleteTableIsLeftUntouched) {
    // From Re 500 to 20000, every f and j given: nothing is appended.
    const Real re[] = {500, 2000, 20000};
    for (Int p = 1; p <= 3; ++p) {
        Point(p, 1) = re[p - 1];
        Point(p, 2) = 0.05 / p;
        Point(p, 3) = 0.01 / p;
    }
    const FinGeometryInput before = finGeometryInput;
    Evaluate();
    for (Int line = 1; line <= 11; ++line)
        for (Int item = 1; item <= 6; ++item)
            EXPECT_EQ(finGeometryInput.FinLines(item, line, kSlot), before.FinLines(item, line, kSlot));
    EXPECT_DOUBLE_EQ(f_(2), FirstSetF(2000));
    EXPECT_EQ(f_(4), NotGivenReal);
}

TEST_F(FinPerformancePoints, GenericLayerIsTakenFromItsGenericInput) {
    // A generic layer of plain channels evaluated as a plain fin (code 2):
    // height 7 mm in channels 2 mm wide, Dh 4 mm.
    ArrayModel& am = arrayModel;
    finGeometryInput.FinLines(6, 2, kSlot) = 3;
    am.FinCodeTable(kFinCodeInternals, kSlot) = 3;
    am.GenericLayerCodes(kGenericPerformanceData, kSlot) = 2;
    am.GenericLayerTable(kGenericLayerHeight, kSlot) = 0.008;
    am.GenericLayerTable(kGenericWallThickness, kSlot) = 0.001;
    am.GenericLayerTable(kGenericFlowArea, kSlot) = 0.005;
    am.GenericLayerTable(kGenericSurface, kSlot) = 2.0;
    am.GenericLayerTable(kGenericSubchannels, kSlot) = 500;
    am.GenericLayerTable(kGenericSubchannelHDiam, kSlot) = 0.004;
    Evaluate(0);
    FinRecord generic{};
    DeriveGenericFinRecord(kSlot, 0, 0, generic);
    Real f = 0, j = 0;
    ComputeFinJFByType(generic, 1.0, 100, f, j);
    EXPECT_EQ(Point(1, 1), 100);  // the plain list
    EXPECT_DOUBLE_EQ(f_(1), f);
    EXPECT_DOUBLE_EQ(j_(1), j);
    EXPECT_NE(f, FirstSetF(100));  // not the corrugated geometry of line 2
}

TEST_F(FinPerformancePoints, FinWithoutGeometryGetsNotGivenValuesNeverInfinite) {
    for (Int i = 1; i <= 5; ++i) finGeometryInput.FinLines(i, 2, kSlot) = NotGivenReal;
    Evaluate();
    for (Int p = 1; p <= 16; ++p) {
        EXPECT_EQ(f_(p), NotGivenReal);
        EXPECT_EQ(Point(p, 2), NotGivenReal);
        EXPECT_EQ(Point(p, 3), NotGivenReal);
    }
}

}  // namespace
}  // namespace pf
