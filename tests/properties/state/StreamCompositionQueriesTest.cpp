#include "properties/state/StreamComposition.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "stores/ResetStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! Molecular weights [kg/kmol] (IUPAC 2021 standard atomic weights).
constexpr Real kWaterM = 18.015;
constexpr Real kNitrogenM2 = 28.0134;
constexpr Real kOxygenM = 31.998;
constexpr Real kCarbonDioxideM = 44.009;
//! The carbon dioxide code of the component numbering of the store path.
constexpr Int kCarbonDioxideCode = 13;
constexpr Int kZak40Numbering = 3;

//! A run component of the work arrays: molecular weight, mass and mole
//! fraction in its stream, non-condensing flag, data source and bank code.
struct Component {
    Real M;
    Real mass;
    Real mole;
    Int nonCondensing = 0;
    Int source = 1;
    Int code = 0;
};

//! Gives `stream` the run components first.. in the work arrays.
void StoreComponents(Int stream, Int first, const std::vector<Component>& list) {
    PropertyWorkArrays& w = propertyWorkArrays();
    w.StreamFirstComponent(stream) = first;
    w.StreamLastComponent(stream) = first + static_cast<Int>(list.size()) - 1;
    Int c = first;
    for (const Component& k : list) {
        w.ComponentMolecularWeight(c) = k.M;
        w.StreamMassFractions(c, stream) = k.mass;
        w.StreamMoleFractions(c, stream) = k.mole;
        w.ComponentNonCondensingFlag(c) = k.nonCondensing;
        w.ComponentDataSource(c) = k.source;
        w.ComponentDatabankCode(c) = k.code;
        ++c;
    }
}

//! A stored stream of the data set input store: per component its phase code
//! (1 stays in the vapour, 2 condenses), mass and mole fraction and molecular weight.
struct StoredComponent {
    Int phaseCode;
    Real mass;
    Real mole;
    Real M;
};

void StoreStoredStream(Int stream, const std::vector<StoredComponent>& list) {
    DataSetInputStore& d = dataSetInputStore();
    d.StreamComponentCount(stream) = static_cast<Int>(list.size());
    Int c = 1;
    for (const StoredComponent& k : list) {
        d.ComponentPhaseClass(c, stream) = k.phaseCode;
        d.StreamMassFractions(c, stream) = k.mass;
        d.StreamMoleFractions(c, stream) = k.mole;
        d.ComponentMolecularWeight(c, stream) = k.M;
        ++c;
    }
}

class StreamCompositionQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildStreamStateFixtures();
        ResetDataSetInputStore();
        propertyPackageModes.PropertyInputPath = kPropertyInputStorePath;
    }
    void TearDown() override {
        ResetStore(propertyWorkArrays());
        ResetDataSetInputStore();
    }
    StreamIntAnswers ints{FillWith, -99};
    StreamRealAnswers reals{FillWith, -99.0};
};

TEST_F(StreamCompositionQueriesTest, PhaseIndicatorOfTwentyStreamsMarksStreamsWithoutData) {
    PropertyWorkArrays& w = propertyWorkArrays();
    w.SetPhaseIndicator(1) = kTwoPhase;    // water, first set 1
    w.SetPhaseIndicator(5) = kTwoPhase;    // the binary, first set 5
    w.SetPhaseIndicator(7) = kVapourOnly;  // the ideal-gas vapour
    QueryStreamComposition(kQueryPhaseIndicator, 20, 0, ints, reals);
    EXPECT_EQ(ints(kWaterOneLevel), kTwoPhase);
    EXPECT_EQ(ints(kBinaryGlide), kTwoPhase);
    EXPECT_EQ(ints(kIdealGasVapour), kVapourOnly);
    EXPECT_EQ(ints(kConstantCpLiquid), kLiquidOnly);
    for (Int s = 9; s <= 20; ++s) EXPECT_EQ(ints(s), -1) << "stream " << s;
    EXPECT_EQ(reals(1), -99.0);
}

// Water (18.015) is counted by its molecular weight, within 0.2 of 18 on the
// work arrays: 18.15 is water there. Carbon dioxide of the store path's
// numbering is counted by its code 13 alone; of any other source by its
// molecular weight.
TEST_F(StreamCompositionQueriesTest, WaterAndCarbonDioxideOnTheWorkArrays) {
    StoreComponents(kBinaryGlide, 1,
                    {{kWaterM, 0.10, 0.20},
                     {18.15, 0.05, 0.10},
                     {kCarbonDioxideM, 0.30, 0.25, 0, kZak40Numbering, kCarbonDioxideCode},
                     {kCarbonDioxideM, 0.20, 0.15, 0, kZak40Numbering, 12},
                     {44.1, 0.15, 0.10, 0, 1, 0},
                     {kNitrogenM2, 0.20, 0.20, 1, 1, 0}});
    struct Case {
        std::string label;
        Int mode;
        Real expected;
    };
    for (const Case& c : std::vector<Case>{{"water by mass", kQueryWaterFraction, 0.15},
                                           {"water by mole", -kQueryWaterFraction, 0.30},
                                           {"carbon dioxide by mass", kQueryCarbonDioxideFraction, 0.45},
                                           {"carbon dioxide by mole", -kQueryCarbonDioxideFraction, 0.35},
                                           {"non-condensing by mass", kQueryNonCondensingFraction, 0.20}}) {
        reals = StreamRealAnswers{FillWith, -99.0};
        QueryStreamComposition(c.mode, kBinaryGlide, 0, ints, reals);
        EXPECT_NEAR(reals(kBinaryGlide), c.expected, 1e-12) << c.label;
        EXPECT_EQ(reals(1), 0.0) << c.label << ": a stream without components";
    }
}

TEST_F(StreamCompositionQueriesTest, MeanMolecularWeightOfTheNonCondensingPart) {
    // Air-like gas over water: 0.3 nitrogen and 0.1 oxygen by mole.
    StoreComponents(kBinaryGlide, 1, {{kNitrogenM2, 0.35, 0.3, 1}, {kOxygenM, 0.13, 0.1, 1}, {kWaterM, 0.52, 0.6, 0}});
    QueryStreamComposition(kQueryNonCondensingMolecularWeight, kBinaryGlide, 0, ints, reals);
    EXPECT_NEAR(reals(kBinaryGlide), (0.3 * kNitrogenM2 + 0.1 * kOxygenM) / 0.4, 1e-9);

    // Everything condensing: no non-condensing part, nothing to average.
    StoreComponents(kBinaryGlide, 1, {{kWaterM, 0.6, 0.6, 0}, {kCarbonDioxideM, 0.4, 0.4, 0}});
    QueryStreamComposition(kQueryNonCondensingFraction, kBinaryGlide, 0, ints, reals);
    EXPECT_EQ(reals(kBinaryGlide), 0.0);
    propertyWorkArrays().ComponentNonCondensingFlag(2) = 1;
    propertyWorkArrays().StreamMoleFractions(2, kBinaryGlide) = 1.0e-6;
    QueryStreamComposition(kQueryNonCondensingMolecularWeight, kBinaryGlide, 0, ints, reals);
    EXPECT_EQ(reals(kBinaryGlide), 0.0);
}

TEST_F(StreamCompositionQueriesTest, StoredCompositionAnswersForEveryStreamWithStoredComponents) {
    DataSetInputStore& d = dataSetInputStore();
    d.PropertyStreamCount = 3;
    StoreStoredStream(1, {{1, 0.3, 0.4, kNitrogenM2}, {2, 0.7, 0.6, 18.15}});
    StoreStoredStream(3, {{2, 0.6, 0.7, kWaterM}, {1, 0.4, 0.3, kOxygenM}});
    StoreStoredStream(4, {{1, 1.0, 1.0, kNitrogenM2}});  // beyond the streams with data sets
    // The work arrays would answer otherwise: the stored answer wins.
    StoreComponents(2, 1, {{kNitrogenM2, 1.0, 1.0, 1}});

    Int without = -1;
    QueryStoredStreamComposition(kQueryNonCondensingFraction, 4, reals, without);
    EXPECT_EQ(without, 1);
    QueryStreamComposition(kQueryNonCondensingFraction, 4, 0, ints, reals);
    EXPECT_DOUBLE_EQ(reals(1), 0.3);
    EXPECT_EQ(reals(2), 0.0) << "no stored components";
    EXPECT_DOUBLE_EQ(reals(3), 0.4) << "answered after a stream without stored components";
    EXPECT_EQ(reals(4), 0.0) << "beyond the streams with data sets";

    // Water within 0.1 of 18 on the stored path: 18.15 is not water there.
    QueryStreamComposition(-kQueryWaterFraction, 3, 0, ints, reals);
    EXPECT_EQ(reals(1), 0.0);
    EXPECT_DOUBLE_EQ(reals(3), 0.7);
    QueryStreamComposition(kQueryNonCondensingMolecularWeight, 3, 0, ints, reals);
    EXPECT_DOUBLE_EQ(reals(1), kNitrogenM2);
    EXPECT_DOUBLE_EQ(reals(3), kOxygenM);
}

TEST_F(StreamCompositionQueriesTest, StoredLiquidCountAndCompositionCodes) {
    DataSetInputStore& d = dataSetInputStore();
    d.PropertyStreamCount = 3;
    for (Int s = 1; s <= 3; ++s) {
        StoreStoredStream(s, {{2, 1.0, 1.0, kWaterM}});
        d.StreamFirstDataSet(s) = s;
    }
    d.DataSetPhaseIndicator(1) = kVapourOnly;
    d.DataSetPhaseIndicator(2) = kTwoPhase;
    d.DataSetPhaseIndicator(3) = kTwoPhase;
    d.SecondLiquidPresent(3) = 1;
    d.PhaseCompositionGiven(2) = 2;
    Int without = -1;
    QueryStoredStreamComposition(kQueryVapourCheckPair, 3, reals, without);
    EXPECT_EQ(reals(1), 0.0);
    EXPECT_EQ(reals(2), 1.0);
    EXPECT_EQ(reals(3), 2.0);
    QueryStoredStreamComposition(kQueryVapourCheckValue, 3, reals, without);
    EXPECT_EQ(reals(2), 2.0);
    EXPECT_EQ(without, 0);
}

// Mode 5 reads its two temperatures from the reals and writes none: the
// binary's first set (points 250 K bubble to 280 K dew, 11 points) against
// 260-275 K has a bubble point below and a dew point above, and its sign is
// reversed for a set of input tables (data source 2 or less).
TEST_F(StreamCompositionQueriesTest, TemperatureCoverageLeavesTheReals) {
    reals(1) = 275.0;
    reals(2) = 260.0;
    QueryStreamComposition(kQueryTemperatureCoverage, 20, 0, ints, reals);
    EXPECT_EQ(ints(kBinaryGlide), 11 - 2);
    EXPECT_EQ(reals(1), 275.0);
    EXPECT_EQ(reals(2), 260.0);
    EXPECT_EQ(reals(3), -99.0);
    EXPECT_EQ(ints(12), 0);
    propertyWorkArrays().SetStreamDataSource(5) = 3;
    QueryStreamComposition(kQueryTemperatureCoverage, kBinaryGlide, 0, ints, reals);
    EXPECT_EQ(ints(kBinaryGlide), -(11 - 2));
}

TEST_F(StreamCompositionQueriesTest, LevelsLimitsAndFluidType) {
    PropertyWorkArrays& w = propertyWorkArrays();
    w.DataSetTemperatureLimits(1, 5) = 200.0;
    w.DataSetTemperatureLimits(2, 5) = 300.0;
    w.DataSetTemperatureLimits(1, 6) = 190.0;
    w.DataSetTemperatureLimits(2, 6) = 290.0;
    w.StreamFluidType(5) = 8;
    QueryStreamComposition(kQueryTemperatureLimits, 0, kBinaryGlide, ints, reals);
    EXPECT_EQ(reals(1), 190.0);
    EXPECT_EQ(reals(2), 300.0);
    QueryStreamComposition(kQueryLevelPressures, 0, kBinaryGlide, ints, reals);
    EXPECT_EQ(reals(1), kGlidePressures[0]);
    EXPECT_EQ(reals(2), kGlidePressures[1]);
    EXPECT_EQ(ints(1), 2);
    QueryStreamComposition(kQueryFluidType, 20, 0, ints, reals);
    EXPECT_EQ(ints(kBinaryGlide), 8);
    EXPECT_EQ(ints(15), 0);
}

// A stream without data sets answers 0 in the modes that read its first set,
// rather than read set 0; mode 12 divides by the stream's own molecular weight.
TEST_F(StreamCompositionQueriesTest, VapourCheckAnswersAndStreamsWithoutSets) {
    PropertyWorkArrays& w = propertyWorkArrays();
    w.VapourCheckPair(1, 5) = 2.0;
    w.VapourCheckPair(2, 5) = 5.0;
    w.VapourCheckValue(5) = 3.0;
    w.StreamMolecularWeight(kBinaryGlide) = 20.0;
    w.StreamMolecularWeight(5) = 999.0;  // the stream numbered like the binary's first set
    struct Case {
        std::string label;
        Int mode;
        Real expected;
    };
    for (const Case& c : std::vector<Case>{{"first pair value", kQueryVapourCheckPair, 2.0},
                                           {"second pair value", -kQueryVapourCheckPair, 5.0},
                                           {"single value", -kQueryVapourCheckValue, 3.0},
                                           {"per molecular weight", kQueryVapourCheckValue, 3.0 * 2.0 / 20.0}}) {
        reals = StreamRealAnswers{FillWith, -99.0};
        EXPECT_NO_THROW(QueryStreamComposition(c.mode, 20, 0, ints, reals)) << c.label;
        EXPECT_DOUBLE_EQ(reals(kBinaryGlide), c.expected) << c.label;
        EXPECT_EQ(reals(16), 0.0) << c.label;
    }
    ints = StreamIntAnswers{FillWith, -99};
    EXPECT_NO_THROW(QueryStreamComposition(kQueryLevelPressures, 0, 16, ints, reals));
    EXPECT_EQ(reals(1), 0.0);
    EXPECT_EQ(reals(2), 0.0);
    EXPECT_EQ(ints(1), 0);
    EXPECT_EQ(ints(2), 0);
}

TEST_F(StreamCompositionQueriesTest, FetchesStoredColumns) {
    DataSetInputStore& d = dataSetInputStore();
    StoreStoredStream(2, {{1, 0.3, 0.4, kNitrogenM2}, {2, 0.7, 0.6, kWaterM}});
    d.StreamCompositionCount(2) = 2;  // the first stream with a composition list: slot 1
    d.ComponentDetailTable(3, 1, 1) = 126.2;
    d.ComponentDetailTable(3, 2, 1) = 647.1;
    d.ComponentValueCounts(1, 2) = 2;
    d.ComponentValueCounts(2, 2) = 2;
    d.ComponentValueCounts(3, 2) = 1;
    std::array<Real, 3> values{-1.0, -1.0, -1.0};
    struct Case {
        std::string label;
        Int kind;
        Real first, second;
        Int status;
    };
    for (const Case& c : std::vector<Case>{{"phase codes", kColumnPhaseCodes, 1.0, 2.0, 0},
                                           {"mass fractions", kColumnMassFractions, 0.3, 0.7, 0},
                                           {"mole fractions", kColumnMoleFractions, 0.4, 0.6, 1},
                                           {"molecular weights", kColumnMolecularWeights, kNitrogenM2, kWaterM, 0},
                                           {"critical temperatures", 3, 126.2, 647.1, 1}}) {
        Int status = -1;
        FetchStreamComponentColumn(2, c.kind, 2, values, status);
        EXPECT_EQ(values[0], c.first) << c.label;
        EXPECT_EQ(values[1], c.second) << c.label;
        EXPECT_EQ(values[2], -1.0) << c.label << ": only count entries";
        EXPECT_EQ(status, c.status) << c.label;
    }
    Int status = -1;
    FetchStreamComponentColumn(2, 13, 3, values, status);
    EXPECT_EQ(status, 1);
    FetchStreamComponentColumn(2, kColumnMassFractions, 60, values, status);
    EXPECT_EQ(values[2], NotGivenReal) << "no more entries than the values hold";
}

}  // namespace
}  // namespace pf
