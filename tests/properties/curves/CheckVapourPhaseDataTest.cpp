#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "properties/components/BuiltinComponents.hpp"
#include "properties/curves/PropertyCurves.hpp"
#include "properties/curves/VapourPhaseCheck.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/common/StreamStateFixtures.hpp"
#include "tests/properties/LoggedMessages.hpp"

namespace pf {
namespace {

using namespace fixtures;
using Work = PropertyWorkArrays;

constexpr Int kP21 = 816;
constexpr Int kP22 = 817;
constexpr Real R = kGasConstant;

//! A two-phase set as the vapour check reads it: the curve at one pressure,
//! the bubble and dew points, and a vapour table of constant specific heat
//! and conductivity around it whose density is `vapourDensity` at the dew
//! point and goes as 1/T (the tables are read in 1/(rho T)).
struct VapourSet {
    Real p_Pa = 1.0e5;
    std::vector<CurvePoint> points;
    Int bubble = 1;
    Int dew = 0;
    Real vapourDensity = 0.58;
    Real cp = 2080.0;
    Real conductivity = 0.025;
};

void StoreVapourSet(Int set, Int stream, const VapourSet& v) {
    LevelSpec level;
    level.pressure_Pa = v.p_Pa;
    level.points = v.points;
    level.bubble = v.bubble;
    level.dew = v.dew;
    StoreLevel(set, stream, level);
    Work& w = propertyWorkArrays();
    w.Curves(set).CurvePressure = v.p_Pa;
    w.SetPhaseIndicator(set) = 2;
    const Real T0 = v.points.front().T - 50.0;
    const Real T1 = v.points.back().T + 50.0;
    const Real rhoT = v.vapourDensity * v.points[static_cast<std::size_t>(v.dew - 1)].T;
    StorePhaseTable(set, PhaseTable::Vapour,
                    {{T0, rhoT / T0, v.cp, 1.2e-5, v.conductivity}, {T1, rhoT / T1, v.cp, 1.2e-5, v.conductivity}});
}

//! Stream 1 of one set.
void StoreOneSetStream(const VapourSet& v, Real streamMolecularWeight) {
    StoreVapourSet(1, 1, v);
    StoreStream(1, 1, 1, 2);
    StorePhaseRanges(1);
    propertyWorkArrays().StreamMolecularWeight(1) = streamMolecularWeight;
}

//! Saturated water-like points at one temperature: bubble, the qualities
//! given, dew.
VapourSet AtOneTemperature(Real T, std::vector<Real> innerQualities, Real density) {
    VapourSet v;
    v.points.push_back({T, 0.0, 0.0});
    Real h = 0.0;
    for (Real x : innerQualities) v.points.push_back({T, h += 1.0e5, x});
    v.points.push_back({T, h + 1.0e5, 1.0});
    v.dew = static_cast<Int>(v.points.size());
    v.vapourDensity = density;
    return v;
}

class VapourCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(propertyWorkArrays());
        ClearMessageLog(status_);
    }
    void TearDown() override { ResetStore(propertyWorkArrays()); }

    void Check(Int set = 1) { CheckVapourPhaseData(context_, set, status_); }

    PropertyPrintContext context_{};  // no report units: the messages are only logged
    RunStatus status_{};
};

// The stream molecular weight against the vapour density at the dew point
// (373.15 K, 1 bar): a compressibility outside 0.5-1.3 or a molecular weight
// outside 1.9-1000 is WARNING P21 with Z and M.
TEST_F(VapourCheckTest, DewPointCompressibilityWarnsOutsideItsRange) {
    struct Case {
        const char* label;
        Real M;
        Real density;
        bool warned;
        Real Z;  //!< p M / (R T rho), as the warning carries it
    };
    const Case cases[] = {
        {"ideal steam density 0.58 kg/m3: Z 1.0", 18.0, 0.58, false, 1.0003},
        // IAPWS-95 via steam tables: saturated vapour at 1 bar, 373.15 K, 0.5897 kg/m3.
        {"steam at 1 bar: Z 0.984", 18.0, 0.5897, false, 0.9839},
        {"dense vapour 1.5 kg/m3: Z 0.39", 18.0, 1.5, true, 0.3868},
        {"molecular weight 1.5 below 1.9", 1.5, 0.0483, true, 1.0007},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        StoreOneSetStream(AtOneTemperature(373.15, {0.5}, c.density), c.M);
        Check();
        const Int e = FirstEntryOf(kP21);
        EXPECT_EQ(e != 0, c.warned);
        if (e == 0) continue;
        EXPECT_EQ(messageLog.integerParameters(1, e), 1);
        EXPECT_DOUBLE_EQ(messageLog.realParameters(1, e), 1.0e5);
        EXPECT_NEAR(messageLog.realParameters(2, e), c.Z, 5e-4);
        EXPECT_DOUBLE_EQ(messageLog.realParameters(3, e), c.M);
        EXPECT_EQ(status_(kRunWarnings), 1);
    }
}

// A stream without a molecular weight takes the dew point's vapour molecular
// weight when given, else the one that makes Z exactly 1; never a warning.
TEST_F(VapourCheckTest, MissingStreamMolecularWeightIsReplaced) {
    struct Case {
        const char* label;
        Real streamM;
        Real dewVapourM;
        Real expected;
    };
    const Real ideal = R * 373.15 * 0.58 / 1.0e5;
    const Case cases[] = {
        {"from the dew point's vapour", 0.0, 18.0, 18.0},
        {"from the vapour density", 0.0, NotGivenReal, ideal},
        {"not given at all", NotGivenReal, NotGivenReal, ideal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        StoreOneSetStream(AtOneTemperature(373.15, {0.5}, 0.58), c.streamM);
        propertyWorkArrays().Curves(1).VapourMolecularWeight(3) = c.dewVapourM;
        Check();
        EXPECT_NEAR(propertyWorkArrays().StreamMolecularWeight(1), c.expected, 1e-9);
        EXPECT_EQ(FirstEntryOf(kP21), 0);
        EXPECT_DOUBLE_EQ(propertyWorkArrays().Curves(1).VapourMolecularWeight(3), c.expected);
        EXPECT_EQ(propertyWorkArrays().Curves(1).VapourMoleFraction(3), 1.0);
    }
}

// A given vapour molecular weight of 24 at quality 0.9 in a stream of 18 makes
// a molar vapour fraction of 1.2: it becomes 0.99999, the molecular weight
// 24/1.2 = 20 and Z falls by 1/1.2, so the point below gets 18/1.2 = 15.
// WARNING P22 follows only when the set's report code asks for it.
TEST_F(VapourCheckTest, VapourFractionAboveOneIsScaledBack) {
    for (const Int report : {0, 1}) {
        SCOPED_TRACE(report);
        SetUp();
        StoreOneSetStream(AtOneTemperature(373.15, {0.5, 0.9}, 0.58), 18.0);
        Work& w = propertyWorkArrays();
        w.Curves(1).VapourMolecularWeight(3) = 24.0;
        w.VapourCheckReportCode(1) = report;
        Check();
        const Work::ThxCurve& c = w.Curves(1);
        EXPECT_DOUBLE_EQ(c.VapourMoleFraction(3), 0.99999);
        EXPECT_DOUBLE_EQ(c.VapourMolecularWeight(3), 20.0);
        EXPECT_NEAR(c.VapourMolecularWeight(2), 15.0, 1e-9);
        EXPECT_NEAR(c.VapourMoleFraction(2), 0.5 * 15.0 / 18.0, 1e-12);
        EXPECT_EQ(FirstEntryOf(kP22) != 0, report != 0);
        EXPECT_EQ(FirstEntryOf(kP21), 0);
    }
}

// The diffusion volume of a built-in number, or from the molecular weight by
// class; a databank code above 40 has no entry and counts as 0.
TEST(GetDiffusionParameterTest, TableEntryOrClassEstimate) {
    struct Case {
        const char* label;
        Int code;
        Real M;
        Real volume;
        Real molecularWeightAfter;
    };
    const Case cases[] = {
        {"water by number", 1, 0.0, 13.1, 18.0},
        {"air by number", 2, 50.0, 19.7, 28.8},
        {"hydrogen sulphide, Fuller 2 H + S", 11, 0.0, 27.5, 34.1},
        {"chlorine, molecular weight of Cl2", 7, 0.0, 38.4, 70.9},
        {"below 3 kg/kmol: hydrogen", 0, 2.5, 6.12, 2.5},
        {"below 5 kg/kmol: helium", 0, 4.0, 2.67, 4.0},
        {"class 0: 1.2 M", 0, 100.0, 120.0, 100.0},
        {"class -1: 1.5 M", -1, 100.0, 150.0, 100.0},
        {"class -2: 0.76 M", -2, 100.0, 76.0, 100.0},
        {"class -4: water", -4, 100.0, 13.1, 100.0},
        {"class -5: air", -5, 100.0, 19.7, 100.0},
        {"other class: 1.2 M", -3, 100.0, 120.0, 100.0},
        {"databank code 41 counts as 0", 41, 100.0, 120.0, 100.0},
        {"databank code 9999 counts as 0", 9999, 2.5, 6.12, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Real M = c.M, V = -1.0;
        GetDiffusionParameter(c.code, M, V);
        EXPECT_NEAR(V, c.volume, 1e-12);
        EXPECT_DOUBLE_EQ(M, c.molecularWeightAfter);
    }
}

// Every hydrocarbon, alcohol and H2S entry is its Fuller sum (Fuller, Ensley
// and Giddings 1969: C 15.9, H 2.31, O 6.11, S 22.9, aromatic ring -18.3)
// within 0.3, and the table follows the built-in numbering.
TEST(GetDiffusionParameterTest, TableEntriesAreFullerSums) {
    for (Int i = 0; i < kDiffusionTableSize; ++i)
        EXPECT_EQ(std::string(kDiffusionVolumeTable[static_cast<std::size_t>(i)].key),
                  std::string(kBuiltinComponents[static_cast<std::size_t>(i)].name));
    struct Atoms {
        const char* key;
        int C, H, O, S, aromaticRings;
    };
    const Atoms molecules[] = {
        {"HSULP", 0, 2, 0, 1, 0},
        {"METHA", 1, 4, 0, 0, 0},
        {"ETHAN", 2, 6, 0, 0, 0},
        {"PROPA", 3, 8, 0, 0, 0},
        {"BUTAN", 4, 10, 0, 0, 0},
        {"ISOBU", 4, 10, 0, 0, 0},
        {"PENTA", 5, 12, 0, 0, 0},
        {"HEXAN", 6, 14, 0, 0, 0},
        {"HEPTA", 7, 16, 0, 0, 0},
        {"OCTAN", 8, 18, 0, 0, 0},
        {"NONAN", 9, 20, 0, 0, 0},
        {"DECAN", 10, 22, 0, 0, 0},
        {"ETHEN", 2, 4, 0, 0, 0},
        {"PROPE", 3, 6, 0, 0, 0},
        {"BUTEN", 4, 8, 0, 0, 0},
        {"BUTAD", 4, 6, 0, 0, 0},
        // Cyclohexane is a saturated ring: Fuller's ring increment is for aromatic rings.
        {"CYCLO", 6, 12, 0, 0, 0},
        {"BENZE", 6, 6, 0, 0, 1},
        {"TOLUE", 7, 8, 0, 0, 1},
        {"METHO", 1, 4, 1, 0, 0},
        {"ETHOL", 2, 6, 1, 0, 0},
        {"ETHGL", 2, 6, 2, 0, 0},
    };
    for (const Atoms& a : molecules) {
        SCOPED_TRACE(a.key);
        const Real sum = 15.9 * a.C + 2.31 * a.H + 6.11 * a.O + 22.9 * a.S - 18.3 * a.aromaticRings;
        Int number = 0;
        for (Int i = 0; i < kDiffusionTableSize; ++i)
            if (std::string(kDiffusionVolumeTable[static_cast<std::size_t>(i)].key) == a.key) number = i + 1;
        ASSERT_GT(number, 0);
        Real M = 0.0, V = 0.0;
        GetDiffusionParameter(number, M, V);
        EXPECT_NEAR(V, sum, 0.3);
    }
}

// Water in air at 298.15 K and 1 atm with the table's (13.1, 18.0) and
// (19.7, 28.8): 2.51e-5 m2/s; measured about 2.6e-5 m2/s (Marrero and Mason,
// J. Phys. Chem. Ref. Data 1, 1972, 3), within 5 %. D scales as T^1.75.
TEST(FullerDiffusionTest, WaterInAir) {
    const Real D = FullerDiffusionCoefficient(298.15, 101325.0, 18.0, 28.8, 13.1, 19.7);
    EXPECT_NEAR(D, 2.515e-5, 0.005e-5);
    EXPECT_NEAR(D, 2.6e-5, 0.05 * 2.6e-5);
    EXPECT_NEAR(FullerDiffusionCoefficient(596.3, 101325.0, 18.0, 28.8, 13.1, 19.7) / D, 3.3636, 1e-4);
}

//! A set with component data: n components with their codes and molecular
//! weights, the same liquid and vapour compositions at every point, air-like
//! vapour properties at 298.15 K and 1 atm (Incropera, Table A.4, air at
//! 300 K: 1.1614 kg/m3, 1007 J/(kg K), 0.0263 W/(m K)).
struct ComponentCase {
    std::vector<Real> codes;
    std::vector<Real> molecularWeights;
    std::vector<Real> liquid;
    std::vector<Real> vapour;
};
void StoreComponentSet(const ComponentCase& c) {
    VapourSet v = AtOneTemperature(298.15, {0.5}, 1.1614);
    v.p_Pa = 101325.0;
    v.cp = 1007.0;
    v.conductivity = 0.0263;
    StoreOneSetStream(v, 28.0);
    Work::ThxCurve& curve = propertyWorkArrays().Curves(1);
    curve.MolecularWeightCode = 2;
    const Int n = static_cast<Int>(c.codes.size());
    curve.ComponentCount = n;
    for (Int j = 1; j <= n; ++j) {
        const auto q = static_cast<std::size_t>(j - 1);
        curve.CurveComponent(1, j) = c.codes[q];
        curve.CurveComponent(2, j) = c.molecularWeights[q];
        for (Int i = 1; i <= 3; ++i) {
            curve.LiquidComposition(i, j) = c.liquid[q];
            curve.VapourComposition(i, j) = c.vapour[q];
        }
    }
    // The molar vapour fraction at the two-phase point, given.
    curve.VapourMoleFraction(2) = 0.95;
}

// Two components: the one with the lower liquid-to-vapour ratio at the dew
// point is the incondensible (component 1 on equal ratios); Fuller's
// coefficient at the dew point follows, and a mass-transfer factor at each
// two-phase point.
TEST_F(VapourCheckTest, TwoComponentsSplitByVolatility) {
    struct Case {
        const char* label;
        ComponentCase set;
        Int incondensible;  //!< position of the incondensible
    };
    const Case cases[] = {
        {"air second", {{1, 2}, {18.0, 28.8}, {0.99998, 0.00002}, {0.0313, 0.9687}}, 2},
        {"air first", {{2, 1}, {28.8, 18.0}, {0.00002, 0.99998}, {0.9687, 0.0313}}, 1},
        {"equal ratios", {{2, 1}, {28.8, 18.0}, {0.5, 0.5}, {0.5, 0.5}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        StoreComponentSet(c.set);
        Check();
        const Work::MassTransferData& m = propertyWorkArrays().MassTransfer(1);
        const auto inc = static_cast<std::size_t>(c.incondensible - 1);
        const auto con = static_cast<std::size_t>(2 - c.incondensible);
        EXPECT_EQ(m.TransferDataCode, 2);
        EXPECT_DOUBLE_EQ(m.PseudoMolecularWeights(1), c.set.molecularWeights[inc]);
        EXPECT_DOUBLE_EQ(m.PseudoMolecularWeights(2), c.set.molecularWeights[con]);
        EXPECT_DOUBLE_EQ(m.IncondensibleFraction, std::min(c.set.vapour[inc], 0.95));
        EXPECT_DOUBLE_EQ(m.DiffusionReferenceTemperature, 298.15);
        EXPECT_NEAR(m.DiffusionCoefficient, 2.515e-5, 0.005e-5);
        // Chilton-Colburn: Mc p / (R T rho cp) Le^(-2/3), Le = k / (rho cp D).
        const Real Mc = c.set.molecularWeights[con];
        const Real Le = 0.0263 / (1.1614 * 1007.0 * m.DiffusionCoefficient);
        for (Int i = 1; i <= 3; ++i)
            EXPECT_NEAR(m.MassTransferFactor(i), Mc * 101325.0 / (R * 298.15 * 1.1614 * 1007.0) / std::cbrt(Le * Le),
                        1e-9);
        EXPECT_EQ(m.MassTransferFactor(4), NotGivenReal);
    }
}

// One component: no pair, no coefficient, no factor. Three components none
// of which stays in the vapour (ratios all at least 0.5): code -2, the tiny
// sum as the fraction, the pseudo-components not set. Three with nitrogen
// incondensible: code 3, the w-weighted means of the two groups.
TEST_F(VapourCheckTest, OneAndThreeComponentModels) {
    StoreComponentSet({{1}, {18.0}, {1.0}, {1.0}});
    Check();
    const Work::MassTransferData& m = propertyWorkArrays().MassTransfer(1);
    EXPECT_EQ(m.TransferDataCode, 0);
    EXPECT_DOUBLE_EQ(m.PseudoMolecularWeights(1), 18.0);
    EXPECT_DOUBLE_EQ(m.PseudoDiffusionVolumes(2), 13.1);
    EXPECT_EQ(m.IncondensibleFraction, 0.0);
    EXPECT_EQ(m.DiffusionCoefficient, NotGivenReal);
    EXPECT_EQ(m.MassTransferFactor(1), NotGivenReal);

    SetUp();
    StoreComponentSet({{15, 16, 17}, {16.0, 30.0, 44.0}, {0.2, 0.3, 0.5}, {0.3, 0.3, 0.4}});
    Check();
    EXPECT_EQ(m.TransferDataCode, -2);
    EXPECT_EQ(m.IncondensibleFraction, 0.0);
    EXPECT_EQ(m.PseudoMolecularWeights(1), NotGivenReal);
    EXPECT_EQ(m.DiffusionCoefficient, NotGivenReal);

    SetUp();
    StoreComponentSet({{5, 1, 33}, {28.0, 18.0, 32.0}, {0.00001, 0.6, 0.39999}, {0.9, 0.06, 0.04}});
    Check();
    EXPECT_EQ(m.TransferDataCode, 3);
    EXPECT_DOUBLE_EQ(m.IncondensibleFraction, 0.9);
    EXPECT_NEAR(m.PseudoMolecularWeights(1), 28.0, 1e-12);
    EXPECT_NEAR(m.PseudoDiffusionVolumes(1), 18.5, 1e-12);
    EXPECT_NEAR(m.PseudoMolecularWeights(2), (0.06 * 18.0 + 0.04 * 32.0) / 0.1, 1e-3);
    EXPECT_NEAR(m.PseudoDiffusionVolumes(2), (0.06 * 13.1 + 0.04 * 31.2) / 0.1, 1e-3);
    EXPECT_GT(m.DiffusionCoefficient, 0.0);
}

// Without component data and without an extrapolated bubble point the vapour
// is one pseudo-component of the vapour molecular weight after the bubble
// point, its volume 1.2 M; a diffusion coefficient follows (code 4).
TEST_F(VapourCheckTest, CurveEstimateWithoutBubbleInsert) {
    StoreOneSetStream(AtOneTemperature(373.15, {0.3, 0.6}, 0.58), 18.0);
    Work& w = propertyWorkArrays();
    w.Curves(1).VapourMolecularWeight(2) = 20.0;
    Check();
    const Work::MassTransferData& m = w.MassTransfer(1);
    EXPECT_EQ(m.TransferDataCode, 4);
    EXPECT_EQ(m.IncondensibleFraction, 0.0);
    EXPECT_DOUBLE_EQ(m.PseudoMolecularWeights(1), 20.0);
    EXPECT_DOUBLE_EQ(m.PseudoMolecularWeights(2), 20.0);
    EXPECT_DOUBLE_EQ(m.PseudoDiffusionVolumes(2), 24.0);
    EXPECT_NEAR(m.DiffusionCoefficient, FullerDiffusionCoefficient(373.15, 1.0e5, 20.0, 20.0, 24.0, 24.0), 1e-18);
}

// A 26-point curve whose dew point is two points after its bubble point
// (slots 24 and 26): the curve estimate reads no point after the dew point.
TEST_F(VapourCheckTest, CurveEstimateReadsNoPointPastTheDewPoint) {
    VapourSet v;
    for (Int i = 1; i <= 26; ++i) {
        const Real x = i < 24 ? 0.0 : (i == 25 ? 0.5 : (i == 26 ? 1.0 : 0.0));
        v.points.push_back({300.0 + i, 1.0e4 * i, x});
    }
    v.bubble = 24;
    v.dew = 26;
    StoreOneSetStream(v, 18.0);
    Work& w = propertyWorkArrays();
    w.Curves(1).BubblePointInsert = 2;
    w.Curves(1).VapourMolecularWeight(25) = 19.0;
    ASSERT_NO_THROW(Check());
    EXPECT_EQ(w.MassTransfer(1).IncondensibleFraction, 0.0);
    EXPECT_DOUBLE_EQ(w.MassTransfer(1).PseudoMolecularWeights(1), 19.0);
}

// A set whose bubble or dew index is 0, or whose dew point does not follow its
// bubble point, is left as it is.
TEST_F(VapourCheckTest, SetWithoutBothPhasePointsIsUnchanged) {
    struct Case {
        const char* label;
        Int bubble;
        Int dew;
    };
    for (const Case& c : {Case{"no bubble point", 0, 3}, Case{"no dew point", 1, 0}, Case{"dew before bubble", 3, 2}}) {
        SCOPED_TRACE(c.label);
        SetUp();
        StoreOneSetStream(AtOneTemperature(373.15, {0.5}, 1.5), 0.0);
        Work& w = propertyWorkArrays();
        w.Curves(1).BubbleIndex = c.bubble;
        w.Curves(1).DewIndex = c.dew;
        const auto before = std::make_unique<Work>(w);
        Check();
        EXPECT_TRUE(*before == w);
        EXPECT_EQ(messageLog.entryCount, 0);
    }
}

// The curve estimates of a stream's levels are smoothed with the level below
// when that level was checked: the smaller incondensible fraction, the mean
// molecular weights in both; an unchecked (single-phase) level below is left out.
TEST_F(VapourCheckTest, CurveEstimatesSmoothedOverCheckedLevels) {
    for (const bool belowChecked : {true, false}) {
        SCOPED_TRACE(belowChecked ? "level below checked" : "level below single-phase");
        SetUp();
        StoreVapourSet(1, 1, AtOneTemperature(373.15, {0.5}, 0.58));
        StoreVapourSet(2, 1, AtOneTemperature(373.15, {0.5}, 0.58));
        StoreStream(1, 1, 2, 2);
        StorePhaseRanges(1);
        Work& w = propertyWorkArrays();
        w.StreamMolecularWeight(1) = 18.0;
        w.Curves(1).VapourMolecularWeight(2) = 20.0;
        w.Curves(2).VapourMolecularWeight(2) = 30.0;
        if (belowChecked) Check(1);
        Check(2);
        const Real expected = belowChecked ? 25.0 : 30.0;
        EXPECT_DOUBLE_EQ(w.MassTransfer(2).PseudoMolecularWeights(1), expected);
        EXPECT_DOUBLE_EQ(w.MassTransfer(2).PseudoDiffusionVolumes(1), 1.2 * expected);
        if (belowChecked) {
            EXPECT_DOUBLE_EQ(w.MassTransfer(1).PseudoMolecularWeights(2), 25.0);
            EXPECT_DOUBLE_EQ(w.MassTransfer(1).PseudoDiffusionVolumes(2), 30.0);
        } else {
            EXPECT_EQ(w.MassTransfer(1).PseudoMolecularWeights(2), NotGivenReal);
        }
    }
}

}  // namespace
}  // namespace pf
