// The core sizing pass against independent results: the LMTD/UA length of a
// two-stream counterflow exchanger, linear pressure profiles under constant
// gradients, and the bookkeeping of steps, sections, distributors and
// redistribution points.
#include "design/sizing/SizeAlongExchanger.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/design/sizing/SizingFixture.hpp"

namespace pf::sizing {
namespace {

// Hot 400-340 K at 1 kg/s against cold 300-330 K at 2 kg/s, cp 1000 J/(kg K):
// Q = 60 kW, LMTD = (70 - 40)/ln(70/40) = 53.6082087867 K, and with
// Kh = Kc = 1000 W/(K m) the length Q (1/Kh + 1/Kc)/LMTD = 2.2384631517 m
// (computed by hand from the LMTD/UA relation).
constexpr Real kLength_m = 2.2384631517416906;
constexpr Real kMeanDifference_K = 26.80410439337165;  // Q/(Kh L)

struct LmtdCase {
    const char* label;
    Int points;
    Real areaFactor;
    Real length_m;
};

class LmtdLength : public ::testing::TestWithParam<LmtdCase> {};

TEST_P(LmtdLength, MatchesTheLogMeanRelation) {
    const LmtdCase& c = GetParam();
    PassArguments a = PreparePass(Curves{.points = c.points}, HotAndCold());
    a.factors(kAreaDesignFactor) = c.areaFactor;
    a.Run();
    EXPECT_NEAR(exchangerBlockData.EffectiveLength, c.length_m, 1e-9);
    EXPECT_NEAR(compositeCurves.LengthProfile(c.points), c.length_m, 1e-9);
    for (Int k = 1; k <= c.points; ++k) {
        const Real mean =
            0.5 * (compositeCurves.HotCompositeTemperature(k) + compositeCurves.ColdCompositeTemperature(k));
        ASSERT_NEAR(compositeCurves.WallTemperatureProfile(k), mean, 1e-9) << "point " << k;
    }
    EXPECT_NEAR(a.deltaT(1), -kMeanDifference_K / c.areaFactor, 1e-6);
    EXPECT_NEAR(a.deltaT(2), kMeanDifference_K / c.areaFactor, 1e-6);
    EXPECT_NEAR(a.margin(1), c.areaFactor, 1e-9);
    EXPECT_NEAR(a.overallMargin, c.areaFactor, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SizeAlongExchanger, LmtdLength,
                         ::testing::Values(LmtdCase{"points50", 51, 1.0, kLength_m},
                                           LmtdCase{"points200", 201, 1.0, kLength_m},
                                           LmtdCase{"areaMargin50", 51, 1.2, 1.2 * kLength_m},
                                           LmtdCase{"areaMargin200", 201, 1.2, 1.2 * kLength_m}),
                         [](const auto& info) { return std::string(info.param.label); });

// Unequal sides, hot Kh = 500 and cold Kc = 2000 W/(K m) per layer: the same
// relation gives L = Q (1/Kh + 1/Kc)/LMTD = 2.7980789397 m, the hot stream's
// mean difference to the wall Q/(Kh L) = 42.887 K and the cold one's
// Q/(Kc L) = 10.722 K, and the wall lies where the two conductances balance,
// Tw = (Kh Th + Kc Tc)/(Kh + Kc), four fifths of the way to the cold side.
// Every stream passes its own load: margin 1. (By hand from the LMTD/UA
// relation; a pass that mixed up the hot and the cold side would give each
// stream the other's difference and put the wall nearer the hot side.)
TEST(SizeAlongExchanger, UnequalSidesShareTheDifferenceByTheirConductances) {
    for (const Int basis : {kResistanceComposite, kResistanceDemandingStream}) {
        PassArguments a = PreparePass(Curves{}, HotAndCold());
        calculationStreamData.ResistanceBasis = basis;
        localDouble.streams[1].conductance_W_Km = 500.0;
        localDouble.streams[2].conductance_W_Km = 2000.0;
        a.Run();
        EXPECT_NEAR(exchangerBlockData.EffectiveLength, 2.7980789396771133, 1e-9) << basis;
        EXPECT_NEAR(a.deltaT(1), -42.88656702939464, 1e-6) << basis;
        EXPECT_NEAR(a.deltaT(2), 10.72164175734866, 1e-6) << basis;
        EXPECT_NEAR(a.margin(1), 1.0, 1e-9) << basis;
        EXPECT_NEAR(a.margin(2), 1.0, 1e-9) << basis;
        const CompositeCurves& cc = compositeCurves;
        for (Int k = 1; k <= 51; ++k)
            ASSERT_NEAR(cc.WallTemperatureProfile(k),
                        0.2 * cc.HotCompositeTemperature(k) + 0.8 * cc.ColdCompositeTemperature(k), 1e-9)
                << basis << " point " << k;
    }
}

TEST(SizeAlongExchanger, ConstantGradientGivesLinearProfileAndDropOverAllLengths) {
    // A gradient of -2 Pa/m gives every profile step of the 2.2 m core less
    // than 0.1 Pa: the steps still add up to the core's friction.
    for (const Real g : {-200.0, -2.0}) {  // Pa/m along the flow
        PassArguments a = PreparePass(Curves{}, HotAndCold());
        for (Int s = 1; s <= 2; ++s) {
            localDouble.streams[static_cast<std::size_t>(s)].friction_Pa_m = g;
            distributorGeometry.NonEffectiveMainFin(s, 1) = 0.1;
            distributorGeometry.NonEffectiveMainFin(s, 2) = 0.05;
        }
        a.Run();
        const Real L = exchangerBlockData.EffectiveLength;
        const auto& Z = compositeCurves.LengthProfile;
        for (Int s = 1; s <= 2; ++s) EXPECT_NEAR(a.coreDrop(s), g * (L + 0.1 + 0.05), 1e-6) << g << " stream " << s;
        // Drops from each stream's inlet: the inlet non-effective length, then the core.
        for (Int k = 1; k <= 51; ++k) {
            EXPECT_NEAR(compositeCurves.StreamPressureProfile(k, 1), -g * (0.1 + Z(k)), 1e-6) << g;
            EXPECT_NEAR(compositeCurves.StreamPressureProfile(k, 2), -g * (0.1 + L - Z(k)), 1e-6) << g;
        }
        EXPECT_NEAR(compositeCurves.StreamOutletPressureDrop(1), -g * (L + 0.15), 1e-6) << g;
    }
}

// A hardway fin at each stream's inlet: over its first 0.5 m from the start
// of the main fin (the 0.1 m not effective at the inlet, then the core) the
// stream loses the hardway gradient of -1000 Pa/m in place of the main fin's
// -200 Pa/m; beyond it the main fin's. The drop from the inlet at a distance
// x from the main fin's start is -(g x + (gh - g) min(0.5, x)), for the hot
// stream from end A and for the cold one from end B alike, and the steps the
// hardway fin covers carry its gradient.
TEST(SizeAlongExchanger, AHardwayFinTakesTheGradientOverItsLengthFromTheInlet) {
    constexpr Real g = -200.0, gh = -1000.0, hardway = 0.5, before = 0.1, after = 0.05;
    PassArguments a = PreparePass(Curves{}, HotAndCold());
    for (Int s = 1; s <= 2; ++s) {
        DoubleStream& d = localDouble.streams[static_cast<std::size_t>(s)];
        d.friction_Pa_m = g;
        d.hardwayFriction_Pa_m = gh;
        designStreamCodes.HardwayFinSlot(s) = 1;
        designStreamCodes.HardwayFinLength(s) = hardway;
        distributorGeometry.NonEffectiveMainFin(s, 1) = before;
        distributorGeometry.NonEffectiveMainFin(s, 2) = after;
    }
    a.Run();
    const Real L = exchangerBlockData.EffectiveLength;
    const auto& Z = compositeCurves.LengthProfile;
    const auto drop = [&](Real x) { return -(g * x + (gh - g) * std::min(hardway, x)); };
    for (Int k = 1; k <= 51; ++k) {
        EXPECT_NEAR(compositeCurves.StreamPressureProfile(k, 1), drop(before + Z(k)), 1e-6) << "point " << k;
        EXPECT_NEAR(compositeCurves.StreamPressureProfile(k, 2), drop(before + L - Z(k)), 1e-6) << "point " << k;
    }
    for (Int s = 1; s <= 2; ++s) EXPECT_NEAR(a.coreDrop(s), -drop(before + L + after), 1e-6) << "stream " << s;
    // The hot stream's first interval lies wholly on the hardway fin, its
    // last wholly beyond it.
    const DesignStepArrays& st = designStepArrays;
    EXPECT_NEAR(st.StepFrictionGradient(st.StepIndex(1, 1, 1)), gh, 1e-9);
    EXPECT_NEAR(st.StepFrictionGradient(st.StepIndex(50, 1, 1)), g, 1e-9);
}

TEST(SizeAlongExchanger, AStreamEnteringAtTheLastPointKeepsItsInletAndOutletDrops) {
    // Point 201 of 201 is the inlet of a stream flowing from end B: the drop
    // beyond its outlet is kept apart, not written over its inlet's point.
    constexpr Real g = -100.0;
    PassArguments a = PreparePass(Curves{.points = 201}, HotAndCold());
    localDouble.streams[2].friction_Pa_m = g;
    distributorGeometry.NonEffectiveMainFin(2, 2) = 0.3;
    a.Run();
    const Real L = exchangerBlockData.EffectiveLength;
    EXPECT_DOUBLE_EQ(compositeCurves.StreamPressureProfile(201, 2), 0.0);
    EXPECT_NEAR(compositeCurves.StreamPressureProfile(1, 2), -g * L, 1e-6);
    EXPECT_NEAR(compositeCurves.StreamOutletPressureDrop(2), -g * (L + 0.3), 1e-6);
    EXPECT_NEAR(a.coreDrop(2), g * (L + 0.3), 1e-6);
}

TEST(SizeAlongExchanger, StepsOfThreeCasesShareTheTable) {
    // Five streams over 180 intervals: 900 steps a pass.
    const std::vector<Stream> five = {Stream{.hot = 1}, Stream{.hot = 1}, Stream{.hot = 1},
                                      Stream{.direction = -1, .hot = 0}, Stream{.direction = -1, .hot = 0}};
    PassArguments a = PreparePass(Curves{.points = 181}, five);
    const DesignStepArrays& st = designStepArrays;
    a.Run();
    EXPECT_EQ(st.StepCount, 900);
    EXPECT_EQ(st.StepIndex(180, 5, 1), 900);
    a.caseNumber = 2;
    a.Run();
    EXPECT_EQ(st.CaseStepBase(2), 900);
    EXPECT_EQ(st.StepIndex(1, 1, 2), 901);
    a.caseNumber = 3;
    a.Run();  // 1800 x 3 / 2 = 2700 would pass 2000: the table restarts
    EXPECT_EQ(st.CaseStepBase(3), 0);
    EXPECT_EQ(st.CaseStepBase(1), kNoStoredSteps);
    EXPECT_EQ(st.StepCount, 900);
    a.caseNumber = 7;
    a.Run();
    EXPECT_EQ(a.caseNumber, 1);
    EXPECT_EQ(st.CurrentStepCase, 1);
}

TEST(SizeAlongExchanger, CasesWhoseStepsAreGivenUpOrOverwrittenLoseTheirStepIndex) {
    // Case 3 restarts the table over the steps of cases 1 and 2: neither may
    // then read case 3's values through its old indices.
    const std::vector<Stream> five = {Stream{.hot = 1}, Stream{.hot = 1}, Stream{.hot = 1},
                                      Stream{.direction = -1, .hot = 0}, Stream{.direction = -1, .hot = 0}};
    PassArguments a = PreparePass(Curves{.points = 181}, five);
    const DesignStepArrays& st = designStepArrays;
    a.Run();
    a.caseNumber = 2;
    a.Run();
    ASSERT_EQ(st.StepIndex(1, 1, 2), 901);
    a.caseNumber = 3;
    a.Run();
    EXPECT_EQ(st.StepIndex(1, 1, 1), 0);
    EXPECT_EQ(st.StepIndex(180, 5, 1), 0);
    EXPECT_EQ(st.StepIndex(1, 1, 2), 0);
    EXPECT_EQ(st.StepIndex(1, 1, 3), 1);
}

TEST(SizeAlongExchanger, ARepeatedPassKeepsNoIndexOfAnIntervalItNoLongerStores) {
    PassArguments a = PreparePass(Curves{.points = 181}, HotAndCold());
    a.Run();
    // A stale entry of the case from an earlier pass, for an interval the
    // pass does not evaluate.
    designStepArrays.StepIndex(190, 1, 1) = 5;
    a.Run();
    EXPECT_EQ(designStepArrays.StepIndex(190, 1, 1), 0);
    EXPECT_EQ(designStepArrays.StepIndex(1, 1, 1), 1);
}

TEST(SizeAlongExchanger, StepsBeyondTheCapacityAreNotKept) {
    const std::vector<Stream> five = {Stream{.hot = 1}, Stream{.hot = 1}, Stream{.hot = 1},
                                      Stream{.direction = -1, .hot = 0}, Stream{.direction = -1, .hot = 0}};
    PassArguments a = PreparePass(Curves{.points = 181}, five);
    a.Run();
    // Case 2 starts at 900; six streams over 200 intervals would need 1200 more.
    std::vector<Stream> six = five;
    six.push_back(Stream{.direction = -1, .hot = 0});
    PassArguments b = PreparePass(Curves{.points = 201}, six);
    designStepArrays.StepCount = 900;
    designStepArrays.CurrentStepCase = 1;
    b.caseNumber = 2;
    b.Run();
    EXPECT_EQ(designStepArrays.StepCount, DesignStepArrays::StepCapacity);
    EXPECT_EQ(designStepArrays.StepIndex(200, 6, 2), 0);
    EXPECT_EQ(designStepArrays.StepIndex(1, 1, 2), 901);
}

// Sections, fit and resistance basis: the length over the hot-cold LMTD
// length, with stream loads a share of the composites' and an available length.
struct FitCase {
    const char* label;
    Int basis;
    Real hotShare, coldShare;
    Real available_m;
    Real lengthRatio;
};

class LengthFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LengthFit, GivesTheExpectedLength) {
    const FitCase& c = GetParam();
    PassArguments a = PreparePass(Curves{}, HotAndCold(c.hotShare, c.coldShare));
    calculationStreamData.ResistanceBasis = c.basis;
    a.available_m = c.available_m;
    a.Run();
    EXPECT_NEAR(exchangerBlockData.EffectiveLength / kLength_m, c.lengthRatio, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SizeAlongExchanger, LengthFit,
                         ::testing::Values(
                             // Available 1 m is below every length: the factors fall back to 1.
                             FitCase{"compositeBasis", kResistanceComposite, 1.5, 1.0, 1.0, 1.0},
                             FitCase{"demandingStreamLonger", kResistanceDemandingStream, 1.5, 0.8, 1.0, 1.5},
                             FitCase{"demandingStreamShorter", kResistanceDemandingStream, 0.8, 0.8, 1.0, 0.8},
                             FitCase{"hotStreamsNeverShorter", kResistanceHotStreams, 0.8, 0.8, 1.0, 1.0},
                             FitCase{"hotStreamsLonger", kResistanceHotStreams, 1.5, 0.8, 1.0, 1.5},
                             // A stream passing half its load stretches its section twice; a
                             // twentieth only ten times (the ratio floor).
                             FitCase{"sectionStretched", kResistanceComposite, 2.0, 1.0, 1000.0, 2.0},
                             FitCase{"ratioFloor", kResistanceComposite, 20.0, 1.0, 1000.0, 10.0},
                             // Available between the composite and the stretched length: the factor
                             // is cut to what fits.
                             FitCase{"fittedToAvailable", kResistanceComposite, 2.0, 1.0, 1.5 * kLength_m + 0.0004,
                                     1.5}),
                         [](const auto& info) { return std::string(info.param.label); });

// Lopsided conductances: the hot stream 2000 W/(K m), the cold one 1000, so
// that no hot term can stand in for a cold one. The composite length is
// Q (1/Kh + 1/Kc) / LMTD = 6e4 x 1.5e-3 / 53.6082087867 = 1.6788473638 m
// (by hand from the LMTD/UA relation). A stream whose own load is a share of
// the composite's needs that share of the length it would need alone through
// the other side's resistance: load (1/K + 1/K_other) / LMTD with its own K,
// so a demanding stream carrying 1.5 times the composite load needs 1.5
// times the composite length, whichever side it is on.
constexpr Real kLopsidedLength_m = 1.67884736380627;

struct LopsidedCase {
    const char* label;
    Int basis;
    Real hotShare, coldShare;
    Real length_m;
};

class LopsidedConductances : public ::testing::TestWithParam<LopsidedCase> {};

TEST_P(LopsidedConductances, GiveTheLengthOfEachSidesResistance) {
    const LopsidedCase& c = GetParam();
    PassArguments a = PreparePass(Curves{}, HotAndCold(c.hotShare, c.coldShare));
    localDouble.streams[1].conductance_W_Km = 2000.0;
    localDouble.streams[2].conductance_W_Km = 1000.0;
    calculationStreamData.ResistanceBasis = c.basis;
    a.available_m = 1.0;  // shorter than any: the section factors fall back to 1
    a.Run();
    EXPECT_NEAR(exchangerBlockData.EffectiveLength, c.length_m, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    SizeAlongExchanger, LopsidedConductances,
    ::testing::Values(LopsidedCase{"composite", kResistanceComposite, 1.0, 1.0, kLopsidedLength_m},
                      LopsidedCase{"demandingHot", kResistanceDemandingStream, 1.5, 0.8, 1.5 * kLopsidedLength_m},
                      LopsidedCase{"demandingCold", kResistanceDemandingStream, 0.8, 1.5, 1.5 * kLopsidedLength_m},
                      LopsidedCase{"hotStreams", kResistanceHotStreams, 1.5, 0.8, 1.5 * kLopsidedLength_m}),
    [](const auto& info) { return std::string(info.param.label); });

// The lopsided pair on the composite basis: each stream passes its load
// through its own conductance (margin 1), its mean difference to the wall is
// Q / (K L), -17.869 K for the hot stream and 35.739 K for the cold one, and
// the fin efficiency of the hot stream, 0.8 + 0.002 (T - 370 K) at the mean
// hot temperature of each interval, is the mean over the length weighted by
// the intervals' lengths: 0.794435132609 (the sum over the 50 intervals,
// computed once with python3).
TEST(SizeAlongExchanger, LopsidedPairResultsPerStream) {
    PassArguments a = PreparePass(Curves{}, HotAndCold());
    localDouble.streams[1].conductance_W_Km = 2000.0;
    localDouble.streams[1].finEfficiencySlope_perK = 0.002;
    localDouble.streams[2].conductance_W_Km = 1000.0;
    a.Run();
    EXPECT_NEAR(exchangerBlockData.EffectiveLength, kLopsidedLength_m, 1e-9);
    EXPECT_NEAR(a.margin(1), 1.0, 1e-9);
    EXPECT_NEAR(a.margin(2), 1.0, 1e-9);
    EXPECT_NEAR(a.deltaT(1), -17.8694029289144, 1e-6);
    EXPECT_NEAR(a.deltaT(2), 35.7388058578289, 1e-6);
    EXPECT_NEAR(a.efficiency(1), 0.794435132608934, 1e-9);
    EXPECT_NEAR(a.efficiency(2), 0.8, 1e-12);
    EXPECT_NEAR(a.overallMargin, 1.0, 1e-9);
}

// Two sections: stream 3 follows stream 2 in its layers from the middle point.
PassArguments TwoSections() {
    std::vector<Stream> streams = HotAndCold();
    streams[1].last = 26;
    streams.push_back(Stream{.first = 26, .direction = -1, .hot = 0, .flow_kg_s = 2.0});
    PassArguments a = PreparePass(Curves{}, streams);
    DesignSections& sec = designSections;
    sec.SectionCount = 2;
    sec.SectionBoundary(2) = 26;
    sec.SectionBoundary(3) = 51;
    sec.StreamLastSection(1) = 2;
    sec.StreamFirstSection(3) = 2;
    sec.StreamLastSection(3) = 2;
    designStreamArrays.LayerPredecessor(3) = 2;
    for (Int s = 1; s <= 3; ++s)
        for (Int e = 1; e <= 2; ++e) distributorGeometry.DimensionA(s, e) = 0.0;
    return a;
}

TEST(SizeAlongExchanger, AnIntermediateDistributorInsertsLengthAndMarksBothStreams) {
    PassArguments a = TwoSections();
    distributorGeometry.DimensionA(3, kDistributorOutlet) = 0.2;
    distributorGeometry.DimensionA(2, kDistributorInlet) = 0.1;
    a.Run();
    EXPECT_NEAR(seriesExchangerEnds.InsertedLength(26), 0.3, 1e-12);
    EXPECT_NEAR(exchangerBlockData.EffectiveLength, kLength_m + 0.3, 1e-9);
    EXPECT_EQ(a.endCode(3, kEndA), kEndAtIntermediateDistributor);
    EXPECT_EQ(a.endCode(2, kEndB), kEndAtIntermediateDistributor);
}

TEST(SizeAlongExchanger, OneSectionInsertsNothing) {
    PassArguments a = PreparePass(Curves{}, HotAndCold());
    distributorGeometry.DimensionA(1, kDistributorInlet) = 0.5;
    a.Run();
    for (Int k = 1; k <= 51; ++k) ASSERT_EQ(seriesExchangerEnds.InsertedLength(k), 0.0);
    EXPECT_NEAR(exchangerBlockData.EffectiveLength, kLength_m, 1e-9);
    EXPECT_EQ(a.endCode(1, kEndA), 0);
}

TEST(SizeAlongExchanger, ARedistributionPointAtTheStreamsEndSuspendsItsCodeUntilTheNextPass) {
    // Stream 3 (from end B) shares the layers of stream 4 (from the middle on)
    // before its point; its own distributor decides how far before.
    std::vector<Stream> streams = HotAndCold();
    streams.push_back(Stream{.direction = -1, .hot = 0, .flow_kg_s = 2.0});
    streams.push_back(Stream{.first = 26, .direction = 1, .hot = 1});
    PassArguments a = PreparePass(Curves{}, streams);
    DesignStreamArrays& ds = designStreamArrays;
    ds.RedistributionCode(3) = kRedistributedBefore;
    ds.RedistributionPartner(3) = 4;
    ds.RedistributionPoint(3) = 26;
    distributorGeometry.DimensionA(4, kDistributorInlet) = 0.0;
    distributorGeometry.DimensionA(3, kDistributorInlet) = 10.0;
    distributorGeometry.DimensionA(3, kDistributorOutlet) = 10.0;
    a.available_m = 1.0;
    a.Run();
    EXPECT_EQ(ds.RedistributionCode(3), -kRedistributedBefore);
    EXPECT_EQ(a.changed, 1);
    EXPECT_EQ(distributorGeometry.DimensionA(3, kDistributorRedistributor), NotGivenReal);

    distributorGeometry.DimensionA(3, kDistributorInlet) = 0.05;
    distributorGeometry.DimensionA(3, kDistributorOutlet) = 0.05;
    a.Run();
    EXPECT_EQ(ds.RedistributionCode(3), kRedistributedBefore);
    EXPECT_GT(ds.RedistributionPoint(3), 1);
    EXPECT_LT(ds.RedistributionPoint(3), 26);
    EXPECT_DOUBLE_EQ(distributorGeometry.DimensionA(3, kDistributorRedistributor), 0.05);
    EXPECT_DOUBLE_EQ(distributorGeometry.DimensionB(3, kDistributorRedistributor), 0.5);
    EXPECT_DOUBLE_EQ(distributorGeometry.DimensionB(3, kDistributorIntermediate), 0.5);
}

// Streams 3 and 4, both hot, stream 4 entering at point 26: stream 3 is
// redistributed into stream 4's layers before `point`, stream 4's inlet
// distributor `partnerLength` long, stream 3's distributors `ownLength`.
// Stream 4's layers add next to nothing to stream 3's conductance, so the
// lengths do not move with the point.
PassArguments RedistributedIntoAPartner(Int point, Real partnerLength, Real ownLength) {
    std::vector<Stream> streams = HotAndCold();
    streams.push_back(Stream{.direction = 1, .hot = 1});
    streams.push_back(Stream{.first = 26, .direction = 1, .hot = 1});
    PassArguments a = PreparePass(Curves{}, streams);
    DesignStreamArrays& ds = designStreamArrays;
    ds.RedistributionCode(3) = kRedistributedBefore;
    ds.RedistributionPartner(3) = 4;
    ds.RedistributionPoint(3) = point;
    distributorGeometry.DimensionA(4, kDistributorInlet) = partnerLength;
    distributorGeometry.DimensionA(3, kDistributorInlet) = ownLength;
    distributorGeometry.DimensionA(3, kDistributorOutlet) = ownLength;
    exchangerBlockData.LayersPerStream(4) = 1.0e-6;
    return a;
}

// The redistribution point leaves room for the partner's distributor and a
// side bar between the redistributor, whose length joins the core there,
// and the partner's main fin: the last composite point that does. Before,
// the point nearest a target was taken, and one just past the room put the
// redistributor's other side, in the partner's layers, against the
// partner's distributor; the hand-over cut it short there (warning 219 in a
// rating of the design). Here point 20 lies a fifth of a step past the room.
// The point then holds pass after pass: the lengths it is judged on leave
// out the redistributor the pass inserted, at its own point too (judged with
// it, a redistributor longer than the point's 0.8 of a step to spare moves
// the point on the next pass). The first pass's core, sized with the point at
// the partner's start, leaves no room: the pass says so, and the later ones
// do not.
TEST(SizeAlongExchanger, ARedistributionPointLeavesRoomForThePartnersDistributor) {
    RedistributedIntoAPartner(26, 0.0, 0.001).Run();
    const auto Z = compositeCurves.LengthProfile;
    const Real bar = exchangerBlockData.SideBarWidth;
    const Real step = Z(20) - Z(19);
    const Real partner = Z(26) - Z(20) + 0.2 * step - bar;
    ASSERT_GT(partner, 0.0);
    for (const Real own : {0.001, 0.9 * step, 2.0 * step}) {
        PassArguments a = RedistributedIntoAPartner(26, partner, own);
        for (Int pass = 1; pass <= 4; ++pass) {
            a.Run();
            EXPECT_EQ(designStreamArrays.RedistributionPoint(3), 19) << own << " m, pass " << pass;
            EXPECT_EQ(designStreamArrays.RedistributionCode(3), kRedistributedBefore) << own << " m, pass " << pass;
            EXPECT_EQ(sizingPassWork.RedistributorWithoutRoom(3), pass == 1 ? 1 : 0) << own << " m, pass " << pass;
        }
        // The core holds the redistributor before point 19 and the room after it.
        const auto& L = compositeCurves.LengthProfile;
        EXPECT_NEAR(seriesExchangerEnds.InsertedLength(19), own, 1e-12) << own;
        EXPECT_GE(L(26) - L(19), partner + bar) << own;
    }
}

// A core sized with its point a fifth of a step short of the room (point 20
// of the case above) has its redistributor cut short by the hand-over: the
// pass is told so, unless the cut, past the end bar down to a quarter inch,
// is within 5 % of the redistributor's length (its loss grows about as much).
TEST(SizeAlongExchanger, ARedistributorCutByMoreThanAHarmlessShareHasNoRoom) {
    const auto run = [](Real partnerLength, Real ownLength) {
        RedistributedIntoAPartner(20, partnerLength, ownLength).Run();
        return sizingPassWork.RedistributorWithoutRoom(3);
    };
    run(0.0, 0.001);
    const auto Z = compositeCurves.LengthProfile;
    const Real bar = exchangerBlockData.SideBarWidth;
    const Real step = Z(20) - Z(19);
    const Real partner = Z(26) - Z(20) + 0.2 * step - bar;
    // Short by a fifth of a step, more than the bar gives up.
    ASSERT_GT(0.2 * step, bar - 0.00635 + 0.05 * step);
    EXPECT_EQ(run(partner, step), 1);
    EXPECT_EQ(run(partner, 5.0 * step), 0);
    // With the room, none.
    EXPECT_EQ(run(partner - 0.3 * step, step), 0);
}

// The redistributor's other side lies in every layer type the stream
// shares. Stream 3 shares stream 4's layers before stream 4 starts (point
// 20), and stream 4 stream 5's before stream 5 starts (point 40), so stream
// 3 flows in stream 5's layers too: its point leaves room for stream 4's
// distributor (10 mm) and for stream 5's, here longer by one and a half
// composite steps than the stretch from point 20 to point 40 (and a side
// bar) in each. Judged on
// stream 4's alone, the point lay past stream 5's distributor: the
// hand-over cut the redistributor's other side short in stream 5's layers
// (a rating warned 219), and no pass was told. A core sized with that point
// is told now, with the stream beside which it is cut and the share of the
// redistributor's length cut off.
TEST(SizeAlongExchanger, ARedistributionPointLeavesRoomInEveryLayerTypeItEnters) {
    constexpr Real kOwnLength = 0.05;  // [m]
    const auto prepare = [](Int point, Real partnersPartnerLength) {
        std::vector<Stream> streams = HotAndCold();
        streams.push_back(Stream{.direction = 1, .hot = 1});
        streams.push_back(Stream{.first = 20, .direction = 1, .hot = 1});
        streams.push_back(Stream{.first = 40, .direction = 1, .hot = 1});
        PassArguments a = PreparePass(Curves{}, streams);
        DesignStreamArrays& ds = designStreamArrays;
        for (const Int r : {Int{3}, Int{4}}) {
            ds.RedistributionCode(r) = kRedistributedBefore;
            ds.RedistributionPartner(r) = r + 1;
            ds.RedistributionPoint(r) = r == 3 ? point : 35;
            distributorGeometry.DimensionA(r, kDistributorInlet) = r == 3 ? kOwnLength : 0.01;
            distributorGeometry.DimensionA(r, kDistributorOutlet) = r == 3 ? kOwnLength : 0.01;
        }
        distributorGeometry.DimensionA(5, kDistributorInlet) = partnersPartnerLength;
        for (const Int s : {Int{4}, Int{5}}) exchangerBlockData.LayersPerStream(s) = 1.0e-6;
        return a;
    };
    prepare(19, 0.01).Run();
    const Int partnerOnly = designStreamArrays.RedistributionPoint(3);
    const auto& Z = compositeCurves.LengthProfile;
    const Real bar = exchangerBlockData.SideBarWidth;
    const Real longer = Z(40) - Z(20) + 1.5 * (Z(20) - Z(19));
    ASSERT_GT(Z(40) - longer - bar, 0.0);
    // Judged on stream 5's distributor as well, the point moves before it.
    PassArguments a = prepare(partnerOnly, longer);
    a.Run();
    EXPECT_EQ(sizingPassWork.RedistributorWithoutRoom(3), 1);
    EXPECT_EQ(sizingPassWork.RedistributorCutBeside(3), 5);
    EXPECT_GT(sizingPassWork.RedistributorCutShare(3), 0.05);
    const Int point = designStreamArrays.RedistributionPoint(3);
    EXPECT_LT(point, partnerOnly);
    for (Int pass = 1; pass <= 2; ++pass) {
        a.Run();
        const auto& L = compositeCurves.LengthProfile;
        EXPECT_EQ(designStreamArrays.RedistributionPoint(3), point) << pass;
        EXPECT_EQ(sizingPassWork.RedistributorWithoutRoom(3), 0) << pass;
        EXPECT_EQ(sizingPassWork.RedistributorCutShare(3), 0.0) << pass;
        EXPECT_GE(L(40) - L(point), longer + bar) << pass;
    }
}

// The redistributor's port passes the flow of the stream's own layers: its
// share of every layer it flows in beyond its point, its partner's partner's
// among them. Stream 3 (2 layers) shares stream 4's layers (3) before stream 4
// starts, and stream 4 stream 5's (5) before stream 5 starts, and with them
// stream 3 too: of a width of 1 m the port takes
// 2 / (2 + 3 + 5). Before, the partner's partner was left out (2 / 5), and
// a rating of the design found a fraction other than its layers give it
// (warning 213).
TEST(SizeAlongExchanger, ARedistributorsPortTakesItsShareOfEveryLayerItFlowsIn) {
    std::vector<Stream> streams = HotAndCold();
    streams.push_back(Stream{.direction = 1, .hot = 1});
    streams.push_back(Stream{.first = 20, .direction = 1, .hot = 1});
    streams.push_back(Stream{.first = 40, .direction = 1, .hot = 1});
    PassArguments a = PreparePass(Curves{}, streams);
    exchangerBlockData.LayersPerStream(3) = 2.0;
    exchangerBlockData.LayersPerStream(4) = 3.0;
    exchangerBlockData.LayersPerStream(5) = 5.0;
    DesignStreamArrays& ds = designStreamArrays;
    for (const Int r : {Int{3}, Int{4}}) {
        ds.RedistributionCode(r) = kRedistributedBefore;
        ds.RedistributionPartner(r) = r + 1;
        ds.RedistributionPoint(r) = r == 3 ? 15 : 35;
        distributorGeometry.DimensionA(r, kDistributorInlet) = 0.01;
        distributorGeometry.DimensionA(r, kDistributorOutlet) = 0.01;
    }
    distributorGeometry.DimensionA(5, kDistributorInlet) = 0.01;
    a.Run();
    ASSERT_EQ(ds.RedistributionCode(3), kRedistributedBefore);
    EXPECT_DOUBLE_EQ(distributorGeometry.DimensionB(3, kDistributorRedistributor), 0.2);
}

// A stream from end A sharing, before its point, the layers of a stream that
// starts halfway along (at point 26 of 51, a distance Z26 from point 1): the
// point lies a side bar before the partner's first point (the partner's
// distributor has no length here). A stretch before the point no longer than
// the stream's own distributor Ls is taken to leave too little main fin in
// the partner's layers: such a redistribution is suspended, whichever end the
// stream enters at.
TEST(SizeAlongExchanger, ARedistributionWithoutRoomForItsMainFinIsSuspended) {
    const auto run = [](Real ownLength) { RedistributedIntoAPartner(26, 0.0, ownLength).Run(); };
    run(0.01);
    const Real Z26 = compositeCurves.LengthProfile(26);
    ASSERT_GT(Z26, 0.5);
    const struct {
        Real ownLength;  // [m]
        bool suspended;
    } cases[] = {{10.0, true}, {1.2 * Z26, true}, {0.6 * Z26, false}, {0.05, false}};
    for (const auto& c : cases) {
        run(c.ownLength);
        const DesignStreamArrays& ds = designStreamArrays;
        const Real shared = compositeCurves.LengthProfile(ds.RedistributionPoint(3));
        EXPECT_EQ(ds.RedistributionCode(3), c.suspended ? -kRedistributedBefore : kRedistributedBefore)
            << c.ownLength << ": a shared stretch of " << shared << " m";
        EXPECT_EQ(shared > c.ownLength, !c.suspended) << c.ownLength;
        EXPECT_EQ(distributorGeometry.DimensionA(3, kDistributorRedistributor),
                  c.suspended ? NotGivenReal : c.ownLength)
            << c.ownLength;
    }
}

// A redistributor transfers no heat: its length joins the core beside the
// redistribution point (ending there for a stream redistributed before it,
// starting there for one redistributed after it), where the hand-over puts
// it. A pass that knows no redistributor length yet and the next one, on the
// same curves, conductances and point, must give the same profile but for the
// length added at the point, the same area margins (no heat-transfer length
// gained or lost, also in a section that an intermediate distributor
// lengthens too), and a stream running through it its friction over it;
// the redistributed stream none, as it has no main fin beside its own
// redistributor (the loss across it is a step of its own). Stretched over
// it, a low-pressure gas was designed to a drop up to 5 % above its rating's.
TEST(SizeAlongExchanger, ARedistributorsLengthJoinsTheCoreWithoutHeat) {
    constexpr Real kOwnLength = 0.05;          // [m]
    constexpr Real kThroughFriction = 1000.0;  // of the cold stream 2 [Pa/m]
    constexpr Real kOwnFriction = 3000.0;      // of the redistributed stream [Pa/m]
    constexpr Int kPartnerEnd = 13;
    const struct Case {
        Int code;
        bool twoSections;  // stream 3 follows stream 2 from point 26, past a distributor of 0.3 m
    } cases[] = {{kRedistributedBefore, false}, {kRedistributedAfter, false}, {kRedistributedBefore, true}};
    for (const Case& c : cases) {
        // Stream r shares stream r + 1's layers before point 13 (or after it).
        const Int r = c.twoSections ? 4 : 3;
        const auto prepare = [&c, r](Int point) {
            std::vector<Stream> streams = HotAndCold();
            if (c.twoSections) {
                streams[1].last = 26;
                streams.push_back(Stream{.first = 26, .direction = -1, .hot = 0, .flow_kg_s = 2.0});
            }
            streams.push_back(Stream{.direction = 1, .hot = 1});
            if (c.code == kRedistributedBefore)
                streams.push_back(Stream{.first = kPartnerEnd, .direction = 1, .hot = 1});
            else
                streams.push_back(Stream{.last = kPartnerEnd, .direction = 1, .hot = 1});
            PassArguments a = PreparePass(Curves{}, streams);
            if (c.twoSections) {
                DesignSections& sec = designSections;
                sec.SectionCount = 2;
                sec.SectionBoundary(2) = 26;
                sec.SectionBoundary(3) = 51;
                for (const Int s : {Int{1}, r, r + 1}) sec.StreamLastSection(s) = 2;
                sec.StreamFirstSection(3) = 2;
                sec.StreamLastSection(3) = 2;
                designStreamArrays.LayerPredecessor(3) = 2;
                distributorGeometry.DimensionA(3, kDistributorOutlet) = 0.2;
                distributorGeometry.DimensionA(2, kDistributorInlet) = 0.1;
            }
            DesignStreamArrays& ds = designStreamArrays;
            ds.RedistributionCode(r) = c.code;
            ds.RedistributionPartner(r) = r + 1;
            ds.RedistributionPoint(r) = point;
            for (const Int e : {kDistributorInlet, kDistributorOutlet}) {
                distributorGeometry.DimensionA(r + 1, e) = 0.0;
                distributorGeometry.DimensionA(r, e) = kOwnLength;
            }
            localDouble.streams[2].friction_Pa_m = kThroughFriction;
            localDouble.streams[static_cast<std::size_t>(r)].friction_Pa_m = kOwnFriction;
            return a;
        };
        const std::string label = std::to_string(c.code) + (c.twoSections ? " two sections" : " one section");
        // The point the pass settles on, from a first pass.
        prepare(kPartnerEnd).Run();
        const Int point = designStreamArrays.RedistributionPoint(r);
        PassArguments a = prepare(point);
        a.Run();
        ASSERT_EQ(designStreamArrays.RedistributionPoint(r), point) << label;
        ASSERT_EQ(distributorGeometry.DimensionA(r, kDistributorRedistributor), kOwnLength) << label;
        const auto Z1 = compositeCurves.LengthProfile;
        const auto inserted1 = seriesExchangerEnds.InsertedLength;
        const Real L1 = exchangerBlockData.EffectiveLength;
        const DesignStreamReals margin1 = a.margin;
        const Real drop1 = a.coreDrop(2);
        const Real ownDrop1 = a.coreDrop(r);

        a.Run();
        const Int first = c.code == kRedistributedBefore ? point : point + 1;
        for (Int k = 1; k <= 51; ++k) {
            ASSERT_NEAR(compositeCurves.LengthProfile(k), Z1(k) + (k >= first ? kOwnLength : 0.0), 1e-12)
                << label << " point " << k;
            ASSERT_NEAR(seriesExchangerEnds.InsertedLength(k), inserted1(k) + (k == first ? kOwnLength : 0.0), 1e-12)
                << label << " point " << k;
        }
        EXPECT_NEAR(exchangerBlockData.EffectiveLength, L1 + kOwnLength, 1e-12) << label;
        for (Int s = 1; s <= r + 1; ++s) EXPECT_NEAR(a.margin(s), margin1(s), 1e-12) << label << " stream " << s;
        EXPECT_NEAR(std::fabs(a.coreDrop(2)) - std::fabs(drop1), kThroughFriction * kOwnLength, 1e-9) << label;
        ASSERT_GT(std::fabs(ownDrop1), 0.0) << label;
        EXPECT_NEAR(a.coreDrop(r), ownDrop1, 1e-9) << label;
    }
}

// Two redistributors at one point lie side by side, each in its own stream's
// layers, as the hand-over places them: the longer sets the length the core
// gains there, not the two end to end. Streams 3 and 5 share the layers of
// streams 4 and 6 before point 13, with redistributors of 0.05 and 0.08 m.
TEST(SizeAlongExchanger, RedistributorsAtOnePointLieSideBySide) {
    constexpr Int kPoint = 13;
    constexpr Real kShorter = 0.05;  // [m]
    constexpr Real kLonger = 0.08;   // [m]
    std::vector<Stream> streams = HotAndCold();
    for (Int pair = 0; pair < 2; ++pair) {
        streams.push_back(Stream{.direction = 1, .hot = 1});
        streams.push_back(Stream{.first = kPoint, .direction = 1, .hot = 1});
    }
    PassArguments a = PreparePass(Curves{}, streams);
    DesignStreamArrays& ds = designStreamArrays;
    for (const Int r : {Int{3}, Int{5}}) {
        ds.RedistributionCode(r) = kRedistributedBefore;
        ds.RedistributionPartner(r) = r + 1;
        for (const Int e : {kDistributorInlet, kDistributorOutlet}) {
            distributorGeometry.DimensionA(r + 1, e) = 0.0;
            distributorGeometry.DimensionA(r, e) = r == 3 ? kShorter : kLonger;
        }
    }
    // The first pass sets the redistributors' lengths, the second inserts
    // them; both at one point.
    for (const Int r : {Int{3}, Int{5}}) ds.RedistributionPoint(r) = kPoint;
    a.Run();
    ASSERT_EQ(distributorGeometry.DimensionA(3, kDistributorRedistributor), kShorter);
    ASSERT_EQ(distributorGeometry.DimensionA(5, kDistributorRedistributor), kLonger);
    for (const Int r : {Int{3}, Int{5}}) ds.RedistributionPoint(r) = kPoint;
    const Real before = exchangerBlockData.EffectiveLength;
    a.Run();
    EXPECT_NEAR(seriesExchangerEnds.InsertedLength(kPoint), kLonger, 1e-12);
    EXPECT_NEAR(exchangerBlockData.EffectiveLength, before + kLonger, 1e-12);
}

// The loss across a redistribution: the profile of the redistributed stream
// steps down by it across the interval that holds its redistributor (ending at
// the point its length joins), and its core drop takes it; the pass changes
// nothing else. Stream 3 shares stream 4's layers before point 13 (or after
// it), flowing from end A or from end B with its partner.
TEST(SizeAlongExchanger, ARedistributorsLossStepsTheProfileBeyondIt) {
    constexpr Real kOwnLength = 0.05;  // [m]
    constexpr Real kLoss = -500.0;     // [Pa]
    constexpr Int kPartnerEnd = 13;
    constexpr Int r = 3;
    for (const Int code : {kRedistributedBefore, kRedistributedAfter})
        for (const Int direction : {1, -1}) {
            const std::string label = std::to_string(code) + (direction == 1 ? " from A" : " from B");
            const auto prepare = [&](Int point, Real loss) {
                std::vector<Stream> streams = HotAndCold();
                streams.push_back(Stream{.direction = direction, .hot = 1});
                if (code == kRedistributedBefore)
                    streams.push_back(Stream{.first = kPartnerEnd, .direction = direction, .hot = 1});
                else
                    streams.push_back(Stream{.last = kPartnerEnd, .direction = direction, .hot = 1});
                PassArguments a = PreparePass(Curves{}, streams);
                DesignStreamArrays& ds = designStreamArrays;
                ds.RedistributionCode(r) = code;
                ds.RedistributionPartner(r) = r + 1;
                ds.RedistributionPoint(r) = point;
                for (const Int e : {kDistributorInlet, kDistributorOutlet}) {
                    distributorGeometry.DimensionA(r + 1, e) = 0.0;
                    distributorGeometry.DimensionA(r, e) = kOwnLength;
                }
                sizingPassWork.RedistributorLoss(r) = loss;
                return a;
            };
            // The point the pass settles on, from a first pass; then a pass
            // with the redistributor in place, with and without its loss.
            prepare(kPartnerEnd, 0.0).Run();
            const Int point = designStreamArrays.RedistributionPoint(r);
            PassArguments without = prepare(point, 0.0);
            without.Run();
            without.Run();
            ASSERT_EQ(designStreamArrays.RedistributionPoint(r), point) << label;
            ASSERT_EQ(distributorGeometry.DimensionA(r, kDistributorRedistributor), kOwnLength) << label;
            const auto profile = compositeCurves.StreamPressureProfile;
            const Real outletDrop = compositeCurves.StreamOutletPressureDrop(r);
            PassArguments with = prepare(point, kLoss);
            with.Run();
            with.Run();

            // The redistributor lies between `joins` - 1 and `joins`; the
            // points the stream reaches after crossing it take the loss.
            const Int joins = code == kRedistributedBefore ? point : point + 1;
            for (Int k = compositeCurves.StreamFirstPoint(r); k <= compositeCurves.StreamLastPoint(r); ++k) {
                const bool beyond = direction == 1 ? k >= joins : k < joins;
                EXPECT_NEAR(compositeCurves.StreamPressureProfile(k, r), profile(k, r) - (beyond ? kLoss : 0.0), 1e-9)
                    << label << " point " << k;
                for (const Int other : {Int{1}, Int{2}, r + 1})
                    EXPECT_EQ(compositeCurves.StreamPressureProfile(k, other), profile(k, other)) << label;
            }
            EXPECT_NEAR(compositeCurves.StreamOutletPressureDrop(r), outletDrop - kLoss, 1e-9) << label;
            // The end losses meet the redistribution at the pressure before
            // the step: the pass keeps where it took it.
            EXPECT_EQ(sizingPassWork.RedistributionStepPoint(r), direction == 1 ? joins : joins - 1) << label;
            EXPECT_EQ(sizingPassWork.RedistributionStep(r), kLoss) << label;
            EXPECT_NEAR(with.coreDrop(r), without.coreDrop(r) + kLoss, 1e-9) << label;
            for (const Int other : {Int{1}, Int{2}, r + 1}) EXPECT_EQ(with.coreDrop(other), without.coreDrop(other));
        }
}

// Local pressures: on a new case from the allowed drop, later from the profile.
struct PressureCase {
    const char* label;
    Real endInlet, endOutlet, allowed;
    Real friction;  // of the first pass, Pa/m
    bool secondPass;
    Int stream;
    Real first, last;  // expected at the stream's first and last interval (first: new cases only)
};

class LocalPressures : public ::testing::TestWithParam<PressureCase> {};

TEST_P(LocalPressures, FollowTheirSource) {
    const PressureCase& c = GetParam();
    PassArguments a = PreparePass(Curves{}, HotAndCold());
    for (Int s = 1; s <= 2; ++s) {
        a.endLosses(s, kEndLossInlet) = c.endInlet;
        a.endLosses(s, kEndLossOutlet) = c.endOutlet;
        a.allowed(s) = c.allowed;
        localDouble.streams[static_cast<std::size_t>(s)].friction_Pa_m = c.friction;
    }
    a.Run();
    if (c.secondPass) {
        localDouble.pressures = {};
        a.Run();
    }
    const auto& p = localDouble.pressures[static_cast<std::size_t>(c.stream)];
    ASSERT_EQ(p.size(), 50u);
    // Later passes: the first interval is evaluated toward point 2, at the
    // length 1.2 kW x 2/1000 W/(K m) over its LMTD (70 K and 69.4 K) from point 1.
    const Real point2_m = 2.4 / Lmtd(70.0, 69.4);
    EXPECT_NEAR(p.front(), c.secondPass ? 998000.0 + c.friction * point2_m : c.first, 1e-6);
    EXPECT_NEAR(p.back(), c.last, 1e-6);
}

// Inlet 1e6 Pa, E1 = -2000 Pa: the estimate starts at 998000 Pa. With E2 =
// -3000 Pa and 50 kPa allowed, D = 45000 Pa, spread evenly over 50 intervals
// (enthalpy linear in the point); the first interval of stream 1 is evaluated
// toward point 2, 1/50 of its way. Stream 2 enters at point 51.
INSTANTIATE_TEST_SUITE_P(
    SizeAlongExchanger, LocalPressures,
    ::testing::Values(
        PressureCase{"newCaseFromEndA", -2000.0, -3000.0, 5.0e4, 0.0, false, 1, 998000.0 - 900.0, 953000.0},
        PressureCase{"newCaseFromEndB", -2000.0, -3000.0, 5.0e4, 0.0, false, 2, 998000.0 - 44100.0, 998000.0},
        PressureCase{"endLossesOverAllowed", -30000.0, -30000.0, 5.0e4, 0.0, false, 1, 970000.0, 970000.0},
        // Second pass: 998000 Pa less the profile of the first, -1000 Pa/m.
        PressureCase{"laterFromProfile", -2000.0, -3000.0, 5.0e4, -1000.0, true, 1, 0.0, 998000.0 - 1000.0 * kLength_m},
        // A profile deeper than the inlet pressure: a tenth of it.
        PressureCase{"laterFloor", -2000.0, -3000.0, 5.0e4, -1.0e6, true, 1, 0.0, 1.0e5}),
    [](const auto& info) { return std::string(info.param.label); });

// Empty denominators give neutral values, never NaN.
TEST(SizeAlongExchanger, AStreamWithoutLoadGivesNeutralResults) {
    std::vector<Stream> streams = HotAndCold();
    streams.push_back(Stream{.hot = 1, .flow_kg_s = 0.0, .loadShare = 0.0});
    PassArguments a = PreparePass(Curves{}, streams);
    a.Run();
    EXPECT_DOUBLE_EQ(a.margin(3), 1.0);
    EXPECT_DOUBLE_EQ(a.deltaT(3), 0.0);
    EXPECT_FALSE(std::isnan(a.coreDrop(3)));
    for (Int k = 1; k <= 51; ++k) ASSERT_FALSE(std::isnan(compositeCurves.StreamPressureProfile(k, 3)));
}

TEST(SizeAlongExchanger, CurvesWithoutLoadGiveANeutralMargin) {
    PassArguments a = PreparePass(Curves{}, HotAndCold(0.0, 0.0));
    for (Int k = 1; k < 51; ++k) compositeCurves.IntervalLoad(k) = 0.0;
    a.Run();
    EXPECT_DOUBLE_EQ(exchangerBlockData.EffectiveLength, 0.0);
    EXPECT_DOUBLE_EQ(a.overallMargin, 1.0);
    EXPECT_DOUBLE_EQ(a.efficiency(1), 1.0);
    EXPECT_DOUBLE_EQ(a.margin(1), 1.0);
    EXPECT_DOUBLE_EQ(a.deltaT(2), 0.0);
}

TEST(SizeAlongExchanger, TwoRunsOnOneEngineAreEqual) {
    // Steps of the profile below 0.1 Pa follow the latest larger slope; a run
    // with steep gradients in between must not leak its slope into the next run.
    // Each PreparePass resets the stores as a run start does (held by the run's
    // store-reset test).
    auto run = [](Real friction) {
        PassArguments a = PreparePass(Curves{}, HotAndCold());
        localDouble.streams[1].friction_Pa_m = friction;
        a.Run();
        a.Run();
        return compositeCurves.StreamPressureProfile(51, 1);
    };
    const Real first = run(-0.01);
    run(-5000.0);
    EXPECT_DOUBLE_EQ(run(-0.01), first);
}

}  // namespace
}  // namespace pf::sizing
