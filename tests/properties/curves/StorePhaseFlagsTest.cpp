// The composition input completed after the write-back: molecular weights
// from the composition, the phases' mole fractions at each point and the
// condensing code of each composition component.
#include <gtest/gtest.h>

#include "properties/curves/PropertyCurves.hpp"
#include "stores/properties/DataSetInputStore.hpp"

namespace pf {
namespace {

constexpr Int kStream = 1;
constexpr Int kSet = 1;

struct PhaseFlags : ::testing::Test {
    void SetUp() override { ResetDataSetInputStore(); }

    //! A two-phase set of the given qualities, bubble and dew index, and nc
    //! composition components with molecular weights 20, 40, ...
    static void StoreSet(const std::vector<Real>& qualities, Int bubble, Int dew, Int nc) {
        DataSetInputStore& d = dataSetInputStore();
        d.PropertyStreamCount = kStream;
        d.StreamFirstDataSet(kStream) = d.StreamLastDataSet(kStream) = kSet;
        d.StreamCompositionCount(kStream) = nc;
        for (Int j = 1; j <= nc; ++j) {
            d.ComponentMolecularWeight(j, kStream) = 20.0 * j;
            d.StreamMoleFractions(j, kStream) = 1.0 / nc;
            d.ComponentPresent(j, kStream) = 1;
        }
        d.DataSetPhaseCode(kSet) = kTwoPhase;
        d.DataSetPointCount(kSet) = static_cast<Int>(qualities.size());
        for (std::size_t i = 0; i < qualities.size(); ++i)
            d.InputThxCurve(static_cast<Int>(i) + 1, 3, kSet) = qualities[i];
        d.BubblePointIndex(kSet) = bubble;
        d.DewPointIndex(kSet) = dew;
    }

    //! Component j's liquid and vapour mole fraction at point i.
    static void StoreComposition(Int i, Int j, Real liquid, Real vapour) {
        dataSetInputStore().LiquidComposition(i, j, kSet) = liquid;
        dataSetInputStore().VapourComposition(i, j, kSet) = vapour;
    }
};

TEST_F(PhaseFlags, SecondLiquidSplitsTheLiquidMass) {
    StoreSet({0.0, 0.5, 1.0}, 1, 3, 0);
    DataSetInputStore& d = dataSetInputStore();
    d.SecondLiquidFraction(2, kSet) = 0.3;
    for (Int c = 1; c <= 3; ++c) d.PhaseMolWeight(2, c, kSet) = 18.0;
    ComputeStorePhaseFlags();
    // Equal molecular weights: the mole split is the mass split (0.2, 0.5, 0.3).
    EXPECT_NEAR(d.PhaseMoleFraction(2, 1, kSet), 0.2, 1e-12);
    EXPECT_NEAR(d.PhaseMoleFraction(2, 2, kSet), 0.5, 1e-12);
    EXPECT_NEAR(d.PhaseMoleFraction(2, 3, kSet), 0.3, 1e-12);
}

TEST_F(PhaseFlags, PhaseMolecularWeightsFromTheComposition) {
    // Points: bubble (x 0), two-phase, dew (x 1), vapour (x 1).
    StoreSet({0.0, 0.5, 1.0, 1.0}, 1, 3, 2);
    DataSetInputStore& d = dataSetInputStore();
    for (Int i = 1; i <= 4; ++i) {
        StoreComposition(i, 1, 0.25, 0.75);
        StoreComposition(i, 2, 0.75, 0.25);
    }
    d.PhaseMolWeight(2, 2, kSet) = 33.0;  // given: kept
    ComputeStorePhaseFlags();
    const Real liquid = 0.25 * 20.0 + 0.75 * 40.0;
    const Real vapour = 0.75 * 20.0 + 0.25 * 40.0;
    EXPECT_DOUBLE_EQ(d.StreamMolecularWeight(kStream), 30.0);
    EXPECT_DOUBLE_EQ(d.PhaseMolWeight(1, 1, kSet), liquid);
    EXPECT_DOUBLE_EQ(d.PhaseMolWeight(1, 2, kSet), vapour) << "the vapour counts as present at the bubble point";
    EXPECT_DOUBLE_EQ(d.PhaseMolWeight(2, 2, kSet), 33.0);
    EXPECT_DOUBLE_EQ(d.PhaseMolWeight(3, 1, kSet), liquid) << "the liquid counts as present at the dew point";
    EXPECT_EQ(d.PhaseMolWeight(4, 1, kSet), NotGivenReal) << "no liquid beyond the dew point";
    EXPECT_EQ(d.PhaseMolWeight(2, 3, kSet), NotGivenReal) << "no second liquid";
    // The mole split of point 2: half the mass in each phase.
    const Real moles = 0.5 / liquid + 0.5 / 33.0;
    EXPECT_NEAR(d.PhaseMoleFraction(2, 1, kSet), 0.5 / liquid / moles, 1e-12);
}

TEST_F(PhaseFlags, NoCompositionStoresNoMolecularWeight) {
    StoreSet({0.0, 0.5, 1.0}, 1, 3, 0);
    ComputeStorePhaseFlags();
    const DataSetInputStore& d = dataSetInputStore();
    EXPECT_EQ(d.StreamMolecularWeight(kStream), NotGivenReal);
    for (Int i = 1; i <= 3; ++i)
        for (Int c = 1; c <= 3; ++c) EXPECT_EQ(d.PhaseMolWeight(i, c, kSet), NotGivenReal);
    // The mole split is the mass split, every molecular weight counting as 1.
    EXPECT_NEAR(d.PhaseMoleFraction(2, 1, kSet), 0.5, 1e-12);
    EXPECT_NEAR(d.PhaseMoleFraction(2, 2, kSet), 0.5, 1e-12);
}

TEST_F(PhaseFlags, CompositionsNeverGivenAreReadWithoutBeingMade) {
    StoreSet({0.0, 0.5, 1.0}, 1, 3, 2);
    ComputeStorePhaseFlags();
    const DataSetInputStore& d = dataSetInputStore();
    EXPECT_EQ(d.PhaseMolWeight(2, 1, kSet), NotGivenReal);
    EXPECT_EQ(d.LiquidComposition.MadeSlices(), 0);
    EXPECT_EQ(d.VapourComposition.MadeSlices(), 0);
    EXPECT_EQ(d.SecondLiquidComposition.MadeSlices(), 0);
}

struct CondensingCase {
    const char* label;
    std::vector<Real> qualities;
    Int bubble;
    Int dew;
    Real liquid;  //!< component 1's mole fractions at every point; component 2 condenses
    Real vapour;
    Int code1;
    Int code2;
};

const CondensingCase kCondensingCases[] = {
    {"BubbleNotFirstPoint", {0.0, 0.0, 0.0, 0.5, 1.0}, 3, 5, 0.0, 1.0, 2, 2},
    {"NoInteriorPoint", {0.0, 1.0}, 1, 2, 0.0, 1.0, 2, 2},
    // Only point 2 is examined: component 1 holds no liquid there.
    {"OneInteriorPoint", {0.0, 0.5, 1.0}, 1, 3, 0.0, 1.0, 1, 2},
    // 0.05 is not above 0.1 x 0.6, nor 0.05 x 0.5 above 0.2 x 0.6 x 0.5.
    {"LittleLiquidStaysNonCondensing", {0.0, 0.5, 0.5, 1.0}, 1, 4, 0.05, 0.6, 1, 2},
    {"LiquidAboveTenthCondenses", {0.0, 0.5, 1.0}, 1, 3, 0.07, 0.6, 2, 2},
};

struct CondensingCodes : PhaseFlags, ::testing::WithParamInterface<CondensingCase> {};

TEST_P(CondensingCodes, FromTheInteriorPointsOfTheFirstSet) {
    const CondensingCase& c = GetParam();
    StoreSet(c.qualities, c.bubble, c.dew, 2);
    DataSetInputStore& d = dataSetInputStore();
    for (Int i = 1; i <= static_cast<Int>(c.qualities.size()); ++i) {
        StoreComposition(i, 1, c.liquid, c.vapour);
        StoreComposition(i, 2, 0.9, 0.3);
        for (Int p = 1; p <= 2; ++p) d.PhaseMolWeight(i, p, kSet) = 30.0;  // mole split = mass split
    }
    ComputeStorePhaseFlags();
    EXPECT_EQ(d.ComponentPhaseClass(1, kStream), c.code1);
    EXPECT_EQ(d.ComponentPhaseClass(2, kStream), c.code2);
}

INSTANTIATE_TEST_SUITE_P(Sets, CondensingCodes, ::testing::ValuesIn(kCondensingCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhaseFlags, SecondLiquidMakesAComponentCondense) {
    StoreSet({0.0, 0.5, 1.0}, 1, 3, 1);
    DataSetInputStore& d = dataSetInputStore();
    StoreComposition(2, 1, 0.0, 1.0);
    d.SecondLiquidComposition(2, 1, kSet) = 0.5;
    ComputeStorePhaseFlags();
    EXPECT_EQ(d.ComponentPhaseClass(1, kStream), 1) << "no second liquid at the point";
    d.SecondLiquidFraction(2, kSet) = 0.2;
    ComputeStorePhaseFlags();
    EXPECT_EQ(d.ComponentPhaseClass(1, kStream), 2);
}

}  // namespace
}  // namespace pf
