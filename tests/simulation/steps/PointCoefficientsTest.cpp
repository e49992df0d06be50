// Tests of the point coefficients on a hand-built sector, with stand-in
// correlations that give fixed coefficients and record how they were called:
// the relaxation of the stream coefficient, the fin slot, flux and factors of
// each element kind, the distributor factors and end losses, and the sector
// range after a refinement.
#include "simulation/steps/PointCoefficients.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/DistributorEndWork.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

// The stand-in correlations: the effective coefficient 400 W/(m2 K), the
// fin term 30, friction -10 Pa/m, gravity -4 Pa/m; a hard-way call also
// gives 1000 and 60 into the raw copy. Each records its last arguments.
constexpr Real kEffective = 400.0;
constexpr Real kSecondary = 30.0;
constexpr Real kFriction = -10.0;
constexpr Real kGravity = -4.0;

struct Calls {
    Int finSlot = 0, choice = 0, count = 0, headerCount = 0;
    Real flux = 0.0, sine = 0.0, hardwayFlux = 0.0;
    Int headerRecord = 0, headerStream = 0, headerLocation = 0;
    Real headerFlow = 0.0, headerBranch = 0.0;
} calls;

void StubLocal(Int, Int finSlot, Int, Int, Int choice, Real flowPerWidth, Real sine, Real, Real, Real, Real, Real, Real,
               Real&, Real&, Real&, Real&) {
    auto& w = localCoefficientBlock.words;
    ++calls.count;
    if (finSlot < 0) {
        calls.hardwayFlux = flowPerWidth;
        localCoefficientRaw.words(kLcrConductance) = 1000.0;
        localCoefficientRaw.words(kLcrEfficiencyDerivativeTerm) = 60.0;
    }
    calls.finSlot = finSlot, calls.choice = choice, calls.flux = flowPerWidth, calls.sine = sine;
    w(kLcbConductance) = kEffective;
    w(kLcbEfficiencyDerivativeTerm) = kSecondary;
    w(kLcbFrictionGradient) = kFriction;
    w(kLcbGravityGradient) = kGravity;
    w(kLcbFilmCoefficient) = 800.0;
    w(kLcbFinEfficiency) = 0.9;
    w(kLcbFinEfficiencyDerivative) = 0.1;
    w(kLcbLiquidReynolds) = 1500.0;
    w(kLcbVapourReynolds) = 0.0;
    w(kLcbVoidFraction) = 0.0;
}

// Loss items of the stand-in: friction -60 Pa, gravity -20 Pa, acceleration
// -8 Pa at the location, and -1 everywhere in the redistributor's branch.
void StubHeader(Int, Int record, Int stream, Int location, Real flow, Real branch, Real, Real, Real, Real&, Real&,
                LossItemTable& table) {
    ++calls.headerCount;
    calls.headerRecord = record, calls.headerStream = stream, calls.headerLocation = location;
    calls.headerFlow = flow, calls.headerBranch = branch;
    for (Int item = 1; item <= LossItemTableShape::Items; ++item) {
        table(location, item) = 0.5;
        table(kHeaderBranchLocation, item) = -1.0;
    }
    table(location, kLossMeanFriction) = -60.0;
    table(location, kLossMeanGravity) = -20.0;
    table(location, kLossAcceleration) = -8.0;
}

constexpr PointCorrelationCalls kStubs{&StubLocal, &StubHeader};

// Layer type 1: element 1 an inlet distributor (record 1), then one element
// of each kind under test; sector 1 of stream 2 (a cold stream) over geometry
// side 1, AreaL 2 m2/m, so that the flux G is the mass flow; W = 1 m.
constexpr Int kElementInlet = 1, kElementZone = 2, kElementHardway = 3, kElementPass = 4, kElementRepeated = 5,
              kElementRepeatCount = 6, kElementRedistributor = 7, kElementOutlet = 8;

class PointCoefficientFixture : public ::testing::Test {
protected:
    NetworkModel& m = networkModel();
    SolverControlBlock& control = m.Control;
    SectorRecord* sector = nullptr;

    void SetUp() override {
        fixtures::ResetPathTables();
        calls = Calls{};
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionSideCount) = 1;
        am.AgeomPF(kAgeomPFEffectiveWidth) = 1.0;
        am.AgeomPF(kAgeomPFPartingSheetThickness) = 0.001;
        am.IgeomPF(kIgeomPFExchangerType) = kStandardCore;
        am.IgeomPF(kIgeomPFMetal) = 1;
        am.Istream(kIstreamType, 2) = kColdStream;
        am.FinDimensionTable(kFinHeight, 1) = 0.005;
        am.FinDimensionTable(kFinThickness, 1) = 0.0002;
        am.FinDimensionTable(kFinFrequency, 1) = 600.0;
        am.FinCodeTable(kFinCodeInternals, 1) = kCorrugatedFinInternals;
        auto& lists = am.LayerElementLists;
        const Int types[] = {kInletDistributor, kZone,      kHardwayZone,  kCrossflowPass,
                             kRepeatedZone,     kPassCount, kPlainElement, kOutletDistributor};
        for (Int b = 1; b <= 8; ++b) {
            lists.Layer_ElementType(b, 1) = types[b - 1];
            lists.Layer_ElementNo(b, 1) = 1;
            lists.Layer_ElementLength(b, 1) = 0.25;
        }
        am.IgeomSide(kIgeomSideOutletElement, 1) = kElementOutlet;
        am.AgeomSide(kAgeomSideInletStretch, 1) = 0.2;
        am.AgeomSide(kAgeomSideOutletStretch, 1) = 0.2;
        for (Int loc = 1; loc <= 4; ++loc) {
            am.Idistrib(kIdistribType, loc, 1) = kWholeWidthType;
            am.Distrib(kDistribOwnPadLength, loc, 1) = 1.0;
            am.Distrib(kDistribOtherPadLength, loc, 1) = 1.0;
            am.Distrib(kDistribPercentAreaHT, loc, 1) = 50.0;
            am.Distrib(kDistribLengthA, loc, 1) = 0.2;
            am.Distrib(kDistribFlowFraction, loc, 1) = 0.25;
        }
        control.SectorCount = 1;
        control.Iteration = 1;
        sector = &fixtures::StageSector(1, 2, 0.0, 1.0, 0.0, 1, 3);
        sector->Info(kSectorInfoLayerType) = 1;
        sector->Info(kSectorInfoGeomSide) = 1;
        sector->AreaL = 2.0;
        for (PointRecord* p : {&sector->InletHT, &sector->OutletHT, &m.Points(1), &m.Points(2), &m.Points(3)}) {
            p->PointFlowState.MassFlow = 3.0;
            p->PointFlowState.Temperature = 300.0;
            p->Info(kPointInfoFinSlot) = 1;
            p->Info(kPointInfoFlowDirection) = -1;
            p->Info(kPointInfoElementPosition) = kElementZone;
        }
    }
    void TearDown() override { fixtures::ResetPathTables(); }

    PointRecord& Evaluate(Int element, Int point = 2) {
        PointRecord& p = m.Points(point);
        p.Info(kPointInfoElementPosition) = element;
        EvaluatePointCoefficients(control, *sector, p, kStubs);
        return p;
    }
};

TEST_F(PointCoefficientFixture, FirstIterationStoresTheCoefficientLaterOnesMoveHalfWay) {
    PointRecord& p = m.Points(2);
    p.HTC_stream = 1000.0;
    Evaluate(kElementZone);
    EXPECT_DOUBLE_EQ(p.HTC_stream, 0.5 * kEffective);  // F = 1 in a fin passage
    control.Iteration = 2;
    p.HTC_stream = 1000.0;
    Evaluate(kElementZone);
    EXPECT_DOUBLE_EQ(p.HTC_stream, 0.5 * 1000.0 + 0.5 * 0.5 * kEffective);
    EXPECT_DOUBLE_EQ(p.HTC_secondary, 0.5 * kSecondary);
    EXPECT_EQ(calls.sine, -1.0);  // the flow direction goes in as the sine
    EXPECT_EQ(calls.choice, kAllowCorrelationComponent);
    // The local coefficients, the Reynolds numbers as items 4 and 5.
    EXPECT_EQ(p.PointCoefficients(kPointCoefficientFilm), 800.0);
    EXPECT_EQ(p.PointCoefficients(kPointCoefficientFinEfficiency), 0.9);
    EXPECT_EQ(p.PointCoefficients(kPointCoefficientFinDerivative), 0.1);
    EXPECT_EQ(p.PointCoefficients(kPointCoefficientLiquidReynolds), 1500.0);
}

struct ElementCase {
    const char* label;
    Int element;
    Int nextNumber;  // the element number after it (a repeated zone's channels)
    Int slot;        // passed to the correlation
    Real flux;       // passed to the correlation
    Real friction, gravity;
};

class ElementKinds : public PointCoefficientFixture, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(ElementKinds, SlotFluxAndGradients) {
    const ElementCase& c = GetParam();
    arrayModel.LayerElementLists.Layer_ElementNo(kElementRepeatCount, 1) = c.nextNumber;
    PointRecord& p = Evaluate(c.element);
    EXPECT_EQ(calls.finSlot, c.slot);
    EXPECT_DOUBLE_EQ(calls.flux, c.flux);
    EXPECT_DOUBLE_EQ(p.DpGradFriction, c.friction);
    EXPECT_DOUBLE_EQ(p.DpGradGravity, c.gravity);
    EXPECT_EQ(p.DpGradAcceleration, 0.0);
}

// G = 3 kg/(s m); a channel element of length 0.25 m with n channels scales
// the flux and the friction by s = W / (0.25 / n), the gravity by (n - 1) / n.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementKinds,
    ::testing::Values(ElementCase{"FinPassage", kElementZone, 0, 1, 3.0, kFriction, kGravity},
                      ElementCase{"HardwayNegatesTheSlot", kElementHardway, 0, -1, 3.0, kFriction, kGravity},
                      ElementCase{"PassIsOneChannel", kElementPass, 0, 1, 12.0, 4.0 * kFriction, 0.0},
                      ElementCase{"RepeatedZoneOfNoCountIsOneChannel", kElementRepeated, 0, 1, 12.0, 4.0 * kFriction,
                                  0.0},
                      ElementCase{"RepeatedZoneOfOneIsOneChannel", kElementRepeated, 1, 1, 12.0, 4.0 * kFriction, 0.0},
                      ElementCase{"RepeatedZoneOfThreeChannels", kElementRepeated, 3, 1, 36.0, 12.0 * kFriction,
                                  kGravity * 2.0 / 3.0}),
    [](const ::testing::TestParamInfo<ElementCase>& info) { return std::string(info.param.label); });

TEST_F(PointCoefficientFixture, InletEndPointTakesTheHeaderLossesIntoTheZone) {
    sector->InletHT.Info(kPointInfoElementPosition) = kElementInlet;
    sector->InletHT.Z_locatn = 0.0;
    EvaluatePointCoefficients(control, *sector, sector->InletHT, kStubs);
    // Mode 2 with the distributor record as geometry and the stream as
    // property stream; the flow G W through the distributor.
    EXPECT_EQ(calls.headerRecord, 1);
    EXPECT_EQ(calls.headerStream, 2);
    EXPECT_EQ(calls.headerLocation, kInletDistributorLocation);
    EXPECT_DOUBLE_EQ(calls.headerFlow, 3.0);
    EXPECT_EQ(calls.choice, 2);  // no outside component at a distributor
    const auto& endLosses = simulationResults().StreamLossTables.EndLossTable;
    EXPECT_EQ(endLosses(kLossMeanFriction, kSectorInletEnd, 1), -60.0);
    EXPECT_EQ(distributorEndWork.LocationLossItems(kLossAcceleration, kInletDistributorLocation), -8.0);
    EXPECT_EQ(sector->InletEndTerms(kSectorEndLoss), -8.0);
    EXPECT_DOUBLE_EQ(sector->InletHT.DpGradFriction, -60.0 / 0.2);
    EXPECT_DOUBLE_EQ(sector->InletHT.DpGradGravity, -20.0 / 0.2);
    EXPECT_DOUBLE_EQ(sector->InletHT.DpGradAcceleration, 8.0);

    // A point 0.05 m into the zone: v = 0.25, depth e1 = 0.75 x 0.2 / 0.2;
    // D = 1 - 2 e1 (1 - 0.5) = 0.25, C = 1 - 0.5 e1 = 0.625.
    PointRecord& p = m.Points(2);
    p.Z_locatn = 0.05;
    Evaluate(kElementInlet);
    EXPECT_DOUBLE_EQ(p.HTC_stream, 0.5 * kEffective * 0.25 * 0.625);
    const Real conduction = p.HTC_secondary * 2.0 - kSecondary * 0.25;
    EXPECT_GT(conduction, 0.0);  // the fin conduction term takes the rest
    EXPECT_DOUBLE_EQ(p.DpGradFriction, -60.0 / 0.2);
    EXPECT_EQ(calls.headerCount, 1);  // only the end point asks the header losses
}

TEST_F(PointCoefficientFixture, SmallHeatTransferShareIsTakenAsItIs) {
    arrayModel.Distrib(kDistribPercentAreaHT, kInletDistributorLocation, 1) = 5.0;
    sector->InletHT.Info(kPointInfoElementPosition) = kElementInlet;
    EvaluatePointCoefficients(control, *sector, sector->InletHT, kStubs);  // v = 0: e1 = 1, C = 0.5
    EXPECT_DOUBLE_EQ(sector->InletHT.HTC_stream, 0.5 * kEffective * 0.05 * 0.5);
}

TEST_F(PointCoefficientFixture, NoDistributorTypeLeavesAMinimalFactorAndTheEndsTerms) {
    arrayModel.Idistrib(kIdistribType, kInletDistributorLocation, 1) = 0;
    distributorEndWork.LocationLossItems(kLossAcceleration, kInletDistributorLocation) = 7.0;
    sector->InletHT.Info(kPointInfoElementPosition) = kElementInlet;
    EvaluatePointCoefficients(control, *sector, sector->InletHT, kStubs);
    EXPECT_EQ(calls.headerCount, 0);
    EXPECT_EQ(distributorEndWork.LocationLossItems(kLossAcceleration, kInletDistributorLocation), 0.0);
    PointRecord& p = Evaluate(kElementInlet);
    EXPECT_DOUBLE_EQ(p.HTC_stream, 0.5 * kEffective * 1e-6);
    EXPECT_EQ(p.DpGradFriction, 0.0);
    EXPECT_EQ(p.DpGradGravity, 0.0);
}

TEST_F(PointCoefficientFixture, HardwayRedistributorOfThePlainElementHasAFiniteFlux) {
    // Distributor type 7 at a redistributor element of type 7: the main flux
    // is taken over the effective width, and the hard-way evaluation is
    // blended in with p = 1 - 0.5 w (1 - v).
    arrayModel.Idistrib(kIdistribType, kRedistributorLocation, 1) = kHardwayPadDistributor;
    PointRecord& p = Evaluate(kElementRedistributor);
    ASSERT_TRUE(std::isfinite(calls.flux));
    EXPECT_DOUBLE_EQ(calls.flux, 3.0 * 0.25 / (1.0 - 0.25));  // B / W
    EXPECT_TRUE(std::isfinite(p.HTC_stream));
    EXPECT_GT(calls.hardwayFlux, 0.0);
    EXPECT_TRUE(std::isfinite(calls.hardwayFlux));
}

// A hard-way pad (distributor type 7) at each kind of distributor element
// and each end: the flux of the main evaluation, B over the width the pad's
// flux is taken over, and the flux of the hard-way evaluation.
struct HardwayPadCase {
    const char* label;
    Int element;      // the element the point stands in
    Int elementType;  // the type it is given (0: the fixture's own)
    bool outletEnd;   // the element is the side's outlet element
    Real flux;
    Real hardwayFlux;
};

class HardwayPads : public PointCoefficientFixture, public ::testing::WithParamInterface<HardwayPadCase> {};

TEST_P(HardwayPads, FluxesOverThePadWidths) {
    const HardwayPadCase& c = GetParam();
    ArrayModel& am = arrayModel;
    if (c.elementType != 0) am.LayerElementLists.Layer_ElementType(c.element, 1) = c.elementType;
    if (c.outletEnd) am.IgeomSide(kIgeomSideOutletElement, 1) = c.element;
    for (Int loc = 1; loc <= 4; ++loc) {
        am.Idistrib(kIdistribType, loc, 1) = kHardwayPadDistributor;
        am.Distrib(kDistribOwnPadLength, loc, 1) = 0.4;    // W1
        am.Distrib(kDistribOtherPadLength, loc, 1) = 0.8;  // W2
    }
    const Int k = c.outletEnd ? kSectorOutletEnd : kSectorInletEnd;
    distributorEndWork.DistributorEndTerms(kEndTermPosition, k) = 0.0;
    m.Points(2).Z_locatn = 0.05;  // v = 0.05 / 0.2 = 0.25 into the zone
    Evaluate(c.element);
    EXPECT_DOUBLE_EQ(calls.flux, c.flux);
    EXPECT_DOUBLE_EQ(calls.hardwayFlux, c.hardwayFlux);
}

// G W = 3 kg/s per metre of layer, W = 1 m, w = 0.25, W1 = 0.4 m, W2 = 0.8 m,
// v = 0.25.
// A redistributor: Wc = W / (1 - w) = 4/3, Wd = (W + Wc) / 2 = 7/6. Where the
// flow leaves through the pad (type A at the outlet end, B at the inlet end)
// A = G W (1 - w) = 2.25 and B = G W w = 0.75; elsewhere A = G W = 3 and
// B = G W w / (1 - w) = 1. The main flux is B / W2 for type A, B / W1 for
// type B; the hard-way flux A / (v Wb + (1 - v) Wa) with
//   A at the inlet:  Wa = Wd, Wb = W:   A / (1/4 + 7/8)      = 3 / (9/8)      = 8/3
//   A at the outlet: Wa = Wc, Wb = Wd:  A / (7/24 + 1)       = 2.25 / (31/24) = 54/31
//   B at the inlet:  Wa = Wd, Wb = Wc:  A / (1/3 + 7/8)      = 2.25 / (29/24) = 54/29
//   B at the outlet: Wa = W,  Wb = Wd:  A / (7/24 + 3/4)     = 3 / (25/24)    = 72/25
// A pad at an inlet or outlet distributor: A = B = G W; the main flux is
// taken over W1 at the inlet end and W2 at the outlet end, the hard-way flux
// is the plain m / (AreaL / 2) = 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, HardwayPads,
    ::testing::Values(HardwayPadCase{"RedistributorAAtTheInletEnd", kElementRedistributor, kRedistributorA, false,
                                     1.0 / 0.8, 8.0 / 3.0},
                      HardwayPadCase{"RedistributorAAtTheOutletEnd", kElementRedistributor, kRedistributorA, true,
                                     0.75 / 0.8, 54.0 / 31.0},
                      HardwayPadCase{"RedistributorBAtTheInletEnd", kElementRedistributor, kRedistributorB, false,
                                     0.75 / 0.4, 54.0 / 29.0},
                      HardwayPadCase{"RedistributorBAtTheOutletEnd", kElementRedistributor, kRedistributorB, true,
                                     1.0 / 0.4, 72.0 / 25.0},
                      HardwayPadCase{"InletDistributorPad", kElementInlet, 0, false, 3.0 / 0.4, 3.0},
                      HardwayPadCase{"OutletDistributorPad", kElementOutlet, 0, true, 3.0 / 0.8, 3.0}),
    [](const ::testing::TestParamInfo<HardwayPadCase>& info) { return std::string(info.param.label); });

TEST(BlendPointResults, MovesTheEightCoefficientsTowardsTheRawCopy) {
    for (Int i = 1; i <= LocalCoefficientRaw::Words; ++i) {
        localCoefficientBlock.words(kLcrFromBlock[i - 1]) = 100.0;
        localCoefficientRaw.words(i) = 200.0;
    }
    BlendPointResults(0.25);
    for (Int i = 1; i < LocalCoefficientRaw::Words; ++i)
        EXPECT_DOUBLE_EQ(localCoefficientBlock.words(kLcrFromBlock[i - 1]), 125.0) << i;
    EXPECT_EQ(localCoefficientBlock.words(kLcbFrictionGradient), 100.0);  // not among the eight
}

TEST_F(PointCoefficientFixture, AfterARefinementOnlyTheAppendedSectorsAreEvaluated) {
    SectorRecord& added = fixtures::StageSector(2, 2, 0.0, 1.0, 0.0, 4, 5);
    added.Info(kSectorInfoLayerType) = 1;
    added.Info(kSectorInfoGeomSide) = 1;
    added.AreaL = 2.0;
    for (Int point : {4, 5}) {
        m.Points(point).Info(kPointInfoFinSlot) = 1;
        m.Points(point).Info(kPointInfoElementPosition) = kElementZone;
    }
    added.InletHT.Info(kPointInfoFinSlot) = 1;
    added.OutletHT.Info(kPointInfoFinSlot) = 1;
    added.InletHT.Info(kPointInfoElementPosition) = kElementZone;
    added.OutletHT.Info(kPointInfoElementPosition) = kElementZone;

    EvaluateSectorCoefficients(control, m.Sectors, m.Points, kStubs);  // the initial sector only
    EXPECT_EQ(calls.count, 5);
    EXPECT_DOUBLE_EQ(m.Points(2).HTC_stream, 0.5 * kEffective);
    EXPECT_EQ(m.Points(4).HTC_stream, NotGivenReal);

    m.Points(2).HTC_stream = 7.0;
    control.SectorCount = 2;
    EvaluateSectorCoefficients(control, m.Sectors, m.Points, kStubs);
    EXPECT_EQ(calls.count, 9);
    EXPECT_EQ(m.Points(2).HTC_stream, 7.0);  // the superseded sector keeps its values
    EXPECT_DOUBLE_EQ(m.Points(4).HTC_stream, 0.5 * kEffective);
    EXPECT_DOUBLE_EQ(added.OutletHT.HTC_stream, 0.5 * kEffective);
}

}  // namespace
}  // namespace pf
