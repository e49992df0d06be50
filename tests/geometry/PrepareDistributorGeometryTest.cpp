#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/GeometryPreprocessing.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/RunDriverState.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "tests/geometry/LayoutFixture.hpp"

namespace pf {
namespace {

using fixtures::ListElement;

constexpr Real kTolerance = 1.0e-12;
constexpr Real kWe = 0.6;    // effective width [m]
constexpr Int kLayers = 10;  // layers of layer type 1
// Every distributor end: type 2 (slant over the open width beside B) with
// A = 0.3 m and B = 0.2 m, so the open width is 0.4 m and the slant 0.5 m.
constexpr Int kSlantType = 2;
constexpr Real kA = 0.3;
constexpr Real kB = 0.2;
constexpr Real kSlant = 0.5;
// The pad regions of such an end: region 1 along A (B wide), region 2 along
// the slant (We x A / slant wide), each with the mean of its two path lengths;
// a redistributor's third region along the slant, open width x A / slant wide.
constexpr Real kRegion1Length = kA / 2.0;
constexpr Real kRegion2Length = kSlant / 2.0;
constexpr Real kRegion1Width = kB;
constexpr Real kRegion2Width = kWe * kA / kSlant;
constexpr Real kThirdWidth = (kWe - kB) * kA / kSlant;

// Fin slots: 1 and 2 the pad fins, 3 the main fin, 4 a generic layer.
struct FinRow {
    Real height, thickness, frequency, primary, secondary, blockage;
};
constexpr FinRow kPad1{0.005, 0.0002, 500.0, 1.2, 0.8, 0.1};
constexpr FinRow kPad2{0.005, 0.0002, 600.0, 1.0, 0.7, 0.2};
constexpr FinRow kMain{0.004, 0.0002, 700.0, 0.9, 0.6, 0.05};
//! The open fraction the header losses take for a pad fin, (1 - t/h)(1 - n t):
//! 0.96 x 0.9 and 0.96 x 0.88 (the blockage words above are staged apart from
//! it, so that a flow area shows which of the two it took).
constexpr Real OpenFraction(const FinRow& r) {
    return (1.0 - r.thickness / r.height) * (1.0 - r.frequency * r.thickness);
}
// The generic layer: height, surface per unit width, flow area per unit
// width, subchannels per metre, subchannel diameter, blockage.
struct GenericRow {
    Real height, surface, flowArea, subchannels, diameter, blockage;
};
constexpr GenericRow kGeneric{0.008, 3.0, 0.006, 200.0, 0.002, 0.15};

ArrayModel& am() { return arrayModel; }

//! A distributor record and its stream, staged as the checks, the side layout
//! and the transfer leave them: stream 1 from end A through layer type 1,
//! inlet at entry 1, redistributor at entry 3, outlet at entry 5.
class PrepareDistributorGeometryTest : public fixtures::LayoutFixture {
public:
    void SetUp() override {
        LayoutFixture::SetUp();
        ResetStore(distributorGeometry);
        ResetStore(distributorWork);
        ResetStore(finTypeData);
        runDriverState.printControl.fill(0);
        distributorGeometry.DistributorEffectiveWidth = kWe;
        am().AgeomPF(kAgeomPFEffectiveWidth) = kWe;
        am().Ioption(kIoptionDistributorOption) = kDistributorHeatTransferOn;
        Fin(1, kPad1);
        Fin(2, kPad2);
        Fin(3, kMain);

        Stream(1, kHotStream, kFlowFromEndA, kSlantType);
        Records(1);
        List(1, kLayers,
             {{kInletDistributor, 1, 0.3},
              {kZone, 3, 1.0},
              {kRedistributorA, 1, 0.3},
              {kZone, 3, 1.0},
              {kOutletDistributor, 1, 0.3}});
        End(1, kInletEndOfSet, 1, 1, 1);
        End(1, kRedistributorEnd, 1, 1, 3);
        End(1, kOutletEndOfSet, 1, 1, 5);
    }
    void TearDown() override {
        ResetStore(distributorGeometry);
        ResetStore(distributorWork);
        ResetStore(finTypeData);
    }

    static void Fin(Int f, const FinRow& r) {
        am().FinCodeTable(kFinCodeType, f) = 1;
        am().FinCodeTable(kFinCodeInternals, f) = 1;
        am().FinDimensionTable(kFinHeight, f) = r.height;
        am().FinDimensionTable(kFinThickness, f) = r.thickness;
        am().FinDimensionTable(kFinFrequency, f) = r.frequency;
        am().FinDimensionTable(kFinPrimaryPerimeter, f) = r.primary;
        am().FinDimensionTable(kFinSecondaryPerimeter, f) = r.secondary;
        am().FinDimensionTable(kFinBlockageFraction, f) = r.blockage;
        finTypeData.FinType(f) = 1;
        finTypeData.FinHeight(f) = r.height;
        finTypeData.FinThickness(f) = r.thickness;
        finTypeData.FinFrequency(f) = r.frequency;
    }
    static void GenericFin(Int f) {
        am().FinCodeTable(kFinCodeType, f) = 1;
        am().FinCodeTable(kFinCodeInternals, f) = kFirstGenericInternals;
        am().GenericLayerTable(kGenericLayerHeight, f) = kGeneric.height;
        am().GenericLayerTable(kGenericSurface, f) = kGeneric.surface;
        am().GenericLayerTable(kGenericFlowArea, f) = kGeneric.flowArea;
        am().GenericLayerTable(kGenericSubchannels, f) = kGeneric.subchannels;
        am().GenericLayerTable(kGenericSubchannelHDiam, f) = kGeneric.diameter;
        am().GenericLayerTable(kGenericBlockageFraction, f) = kGeneric.blockage;
        finTypeData.FinHeight(f) = kGeneric.height;
        finTypeData.FinType(f) = kFinTypeGenericLayer;
        finTypeData.FlowAreaPerWidth(f) = kGeneric.flowArea;
    }
    static void Records(Int n) {
        am().IgeomPF(kIgeomPFDistributorSets) = n;
        am().Ioption(kIoptionLayerTypeCount) = std::max(am().Ioption(kIoptionLayerTypeCount), Int{1});
    }
    //! End e of record t: stream s, its element at entry i of layer type L,
    //! pad fins in slots 1 and 2; in the array model and in the distributor
    //! geometry the transfer fills.
    static void End(Int t, Int e, Int s, Int L, Int i, Int pad1 = 1, Int pad2 = 2) {
        am().Idistrib(kIdistribType, e, t) = kSlantType;
        am().Idistrib(kIdistribStream, e, t) = s;
        am().Idistrib(kIdistribPad1Slot, e, t) = pad1;
        am().Idistrib(kIdistribPad2Slot, e, t) = pad2;
        am().Idistrib(kIdistribFirstLayerType, e, t) = L;
        am().Idistrib(kIdistribFirstElement, e, t) = i;
        am().Distrib(kDistribLengthA, e, t) = kA;
        am().Distrib(kDistribLengthB, e, t) = kB;
        am().Ioption(kIoptionLayerTypeCount) = std::max(am().Ioption(kIoptionLayerTypeCount), L);
        DistributorGeometry& g = distributorGeometry;
        g.DistributorType(t, e) = kSlantType;
        g.DimensionA(t, e) = kA;
        g.DimensionB(t, e) = kB;
        PadSlots(t, e, pad1, pad2);
    }
    static void PadSlots(Int t, Int e, Int pad1, Int pad2) {
        DistributorGeometry& g = distributorGeometry;
        am().Idistrib(kIdistribPad1Slot, e, t) = pad1;
        am().Idistrib(kIdistribPad2Slot, e, t) = pad2;
        Int& one = e == 1   ? g.InletPadFin1(t)
                   : e == 2 ? g.OutletPadFin1(t)
                   : e == 3 ? g.RedistributorFin1(t)
                            : g.IntermediateFin1(t);
        Int& two = e == 1   ? g.InletPadFin2(t)
                   : e == 2 ? g.OutletPadFin2(t)
                   : e == 3 ? g.RedistributorFin2(t)
                            : g.IntermediateFin2(t);
        one = pad1;
        two = pad2;
    }
};

Real D(Int word, Int e, Int t) { return arrayModel.Distrib(word, e, t); }
Int I(Int word, Int e, Int t) { return arrayModel.Idistrib(word, e, t); }

// ---------------------------------------------------------------------------
// One record worked by hand: the pad surface, the pad regions, the heat-transfer
// share, the stacked height and the flow areas.

TEST_F(PrepareDistributorGeometryTest, HandComputedRecord) {
    PrepareDistributorGeometry(status);
    EXPECT_EQ(status(kRunErrors), 0);

    // Pad fin data and the surface 0.5 x p x (2 x A x We) with p = 1.2 + 0.8.
    EXPECT_EQ(D(kDistribPadFinHeight, 1, 1), kPad1.height);
    EXPECT_EQ(D(kDistribPadFinFrequency, 2, 1), kPad1.frequency);
    EXPECT_EQ(I(kIdistribPadFinType, 1, 1), 1);
    EXPECT_EQ(I(kIdistribLayerInternals, 1, 1), 1);
    EXPECT_NEAR(D(kDistribSurfaceArea, 1, 1), 0.5 * 2.0 * (2.0 * 0.3 * 0.6), kTolerance);  // 0.36 m2

    // The main fin of the inlet is the zone after it, of the outlet the zone before it.
    EXPECT_EQ(distributorGeometry.InletMainFin(1), 3);
    EXPECT_EQ(distributorGeometry.OutletMainFin(1), 3);
    EXPECT_EQ(I(kIdistribMainFinSlot, 1, 1), 3);
    EXPECT_EQ(I(kIdistribMainFinElement, 2, 1), kZone);
    EXPECT_EQ(distributorGeometry.RedistributorSense(1), 1.0);

    // Pad regions: 0.15 m x 0.2 m and 0.25 m x 0.36 m; the outlet element has
    // region 2 on its own side.
    EXPECT_NEAR(D(kDistribOwnPadLength, 1, 1), kRegion1Length, kTolerance);
    EXPECT_NEAR(D(kDistribOtherPadLength, 1, 1), kRegion2Length, kTolerance);
    EXPECT_NEAR(D(kDistribOwnPadLength, 2, 1), kRegion2Length, kTolerance);
    EXPECT_NEAR(D(kDistribOtherPadLength, 2, 1), kRegion1Length, kTolerance);
    EXPECT_NEAR(D(kDistribPadWidthSum, 1, 1), kRegion1Width + kRegion2Width, kTolerance);
    const Real bothSides = 2.0 * (kRegion1Length * kRegion1Width + kRegion2Length * kRegion2Width);  // 0.24 m2
    EXPECT_NEAR(D(kDistribPadAreaBothSides, 1, 1), bothSides, kTolerance);
    EXPECT_NEAR(D(kDistribPercentAreaHT, 1, 1), 100.0 * bothSides / (2.0 * kA * kWe), 1.0e-9);  // 66.67 %
    EXPECT_EQ(D(kDistribPercentAreaHT, 3, 1), 100.0);
    // The redistributor's third region: 0.25 m long, 0.24 m wide.
    EXPECT_NEAR(D(kDistribThirdRegion, 1, 1), kSlant / 2.0, kTolerance);
    EXPECT_NEAR(D(kDistribThirdRegion, 3, 1), kThirdWidth, kTolerance);
    EXPECT_NEAR(D(kDistribThirdRegion, 4, 1), 2.0 * kThirdWidth * kSlant / 2.0, kTolerance);

    // Stacked height h = 10 x 5 mm; the pads' flow areas across their flow:
    // width x h x the fin's open fraction, the areas the header losses take
    // (not the pads' lengths along the flow); the main fin beside a plain
    // zone over the effective width.
    const Real h = kLayers * kPad1.height;
    EXPECT_EQ(I(kIdistribLayers, 1, 1), kLayers);
    EXPECT_NEAR(D(kDistribStackedHeight, 1, 1), h, kTolerance);
    EXPECT_NEAR(D(kDistribPad1FlowArea, 1, 1), 0.2 * 0.05 * 0.96 * 0.9, kTolerance);    // 0.00864 m2
    EXPECT_NEAR(D(kDistribPad2FlowArea, 1, 1), 0.36 * 0.05 * 0.96 * 0.88, kTolerance);  // 0.0152064 m2
    EXPECT_NEAR(D(kDistribPad1FlowArea, 2, 1), 0.2 * 0.05 * 0.96 * 0.9, kTolerance);    // the outlet's region 1
    EXPECT_NEAR(D(kDistribMainFinFlowArea, 1, 1), 0.6 * 0.05 * 0.95, kTolerance);       // 0.0285 m2
    EXPECT_NEAR(D(kDistribLayerShare, 1, 1), 1.0, kTolerance);
    EXPECT_NEAR(D(kDistribLayerShare, 3, 1), 1.0, kTolerance);
}

// A generic pad layer: its surface per unit width is the perimeter, its
// height the layer's, and its subchannels are reported.
TEST_F(PrepareDistributorGeometryTest, GenericPadLayer) {
    GenericFin(4);
    PadSlots(1, kInletEndOfSet, 4, 4);
    PrepareDistributorGeometry(status);
    EXPECT_NEAR(D(kDistribSurfaceArea, 1, 1), 0.5 * kGeneric.surface * (2.0 * kA * kWe), kTolerance);
    EXPECT_EQ(D(kDistribLayerHeight, 1, 1), kGeneric.height);
    EXPECT_EQ(D(kDistribSubchannels, 1, 1), kGeneric.subchannels);
    EXPECT_EQ(D(kDistribSubchannelDiameter, 1, 1), kGeneric.diameter);
    EXPECT_NEAR(D(kDistribSubchannelFlowArea, 1, 1), kGeneric.flowArea / kGeneric.subchannels, kTolerance);
    const Real h = kLayers * kGeneric.height;
    EXPECT_NEAR(D(kDistribStackedHeight, 1, 1), h, kTolerance);
    // Its open flow area per unit width, over the port.
    EXPECT_NEAR(D(kDistribPad1FlowArea, 1, 1), kLayers * kGeneric.flowArea * kRegion1Width, kTolerance);
    EXPECT_EQ(I(kIdistribLayerInternals, 1, 1), kFirstGenericInternals);
}

// ---------------------------------------------------------------------------
// Edge cases over the staged record: what a change to it does to a few words.

struct Probe {
    std::string what;
    Real (*get)();
    Real expected;
};
struct EdgeCase {
    std::string label;
    void (*stage)();
    std::vector<Probe> probes;
};

constexpr Real kH = kLayers * kPad1.height;
constexpr Real kMainH = kLayers * kMain.height;

// A list of 50 entries: inlet at entry 1, zones of fin 3, outlet at entry 50.
void FullList() {
    std::vector<ListElement> list{{kInletDistributor, 1, 0.3}};
    for (Int k = 2; k <= 49; ++k) list.push_back({kZone, 3, 0.05});
    list.push_back({kOutletDistributor, 1, 0.3});
    fixtures::LayoutFixture::List(1, kLayers, list);
    am().Idistrib(kIdistribType, kRedistributorEnd, 1) = 0;
    am().Idistrib(kIdistribFirstElement, kOutletEndOfSet, 1) = 50;
}
// A crossflow list: inlet, a zone of fin 3 over `passes` passes, the pass
// counter, outlet.
void CrossflowList(Int passes) {
    fixtures::LayoutFixture::List(
        1, kLayers,
        {{kCrossflowInlet, 1, 0.0}, {kRepeatedZone, 3, 0.8}, {kPassCount, passes, 0.0}, {kCrossflowOutlet, 1, 0.0}});
    am().LayerElementLists.Layer_ElementType(5, 1) = 0;
    am().Idistrib(kIdistribType, kRedistributorEnd, 1) = 0;
    am().Idistrib(kIdistribFirstElement, kOutletEndOfSet, 1) = 4;
}
// A second record of stream 1 in layer type 2 of `layers` layers.
void SecondRecord(Int layers) {
    fixtures::LayoutFixture::List(2, layers,
                                  {{kInletDistributor, 2, 0.3}, {kZone, 3, 1.0}, {kOutletDistributor, 2, 0.3}});
    PrepareDistributorGeometryTest::Records(2);
    PrepareDistributorGeometryTest::End(2, kInletEndOfSet, 1, 2, 1);
    PrepareDistributorGeometryTest::End(2, kOutletEndOfSet, 1, 2, 3);
}

const std::vector<EdgeCase> kEdgeCases = {
    {"RecordWithoutStream",
     [] { am().Idistrib(kIdistribStream, kInletEndOfSet, 1) = 0; },
     {{"no pad surface", [] { return D(kDistribSurfaceArea, 2, 1); }, NotGivenReal},
      {"no main fin", [] { return static_cast<Real>(distributorGeometry.OutletMainFin(1)); }, 0.0},
      {"no adjacent fin", [] { return static_cast<Real>(I(kIdistribMainFinSlot, 2, 1)); }, 0.0},
      {"no pad regions", [] { return D(kDistribOwnPadLength, 2, 1); }, NotGivenReal},
      {"no percentage", [] { return D(kDistribPercentAreaHT, 2, 1); }, NotGivenReal},
      // The layer pattern still stacks the outlet, which has its stream.
      {"outlet stacked", [] { return D(kDistribStackedHeight, 2, 1); }, kH}}},
    {"StreamWithoutExchange",
     [] { am().Istream(kIstreamFlowDirection, 1) = kFlowNoExchange; },
     {{"pad surface", [] { return D(kDistribSurfaceArea, 1, 1); }, 0.5 * (1.2 + 0.8) * (2.0 * kA * kWe)},
      {"no main fin", [] { return static_cast<Real>(distributorGeometry.InletMainFin(1)); }, 0.0},
      {"no adjacent fin", [] { return static_cast<Real>(I(kIdistribMainFinSlot, 1, 1)); }, 0.0},
      {"no sense", [] { return distributorGeometry.RedistributorSense(1); }, NotGivenReal},
      {"no pad regions", [] { return D(kDistribPadAreaBothSides, 1, 1); }, NotGivenReal},
      {"no pad flow area", [] { return D(kDistribPad1FlowArea, 1, 1); }, 0.0},
      {"share from the pattern", [] { return D(kDistribLayerShare, 1, 1); }, 1.0}}},
    // A pad without a fin of its own takes its width through its stand-in's
    // open fraction and layer height; a pad with its fin, that fin's.
    {"NoPadFin1UsesMainFin",
     [] { PrepareDistributorGeometryTest::PadSlots(1, kInletEndOfSet, 0, 2); },
     {{"no pad surface", [] { return D(kDistribSurfaceArea, 1, 1); }, NotGivenReal},
      {"main fin height", [] { return D(kDistribStackedHeight, 1, 1); }, kMainH},
      {"region 1 through the main fin", [] { return D(kDistribPad1FlowArea, 1, 1); },
       kRegion1Width* kMainH*(1.0 - kMain.blockage)},
      {"region 2 through pad fin 2", [] { return D(kDistribPad2FlowArea, 1, 1); },
       kRegion2Width* kH* OpenFraction(kPad2)}}},
    {"NoPadFin2UsesPadFin1",
     [] { PrepareDistributorGeometryTest::PadSlots(1, kInletEndOfSet, 1, 0); },
     {{"region 2 through pad fin 1", [] { return D(kDistribPad2FlowArea, 1, 1); },
       kRegion2Width* kH*(1.0 - kPad1.blockage)}}},
    {"NoPadFinsAtAll",
     [] { PrepareDistributorGeometryTest::PadSlots(1, kInletEndOfSet, 0, 0); },
     {{"region 2 through the main fin", [] { return D(kDistribPad2FlowArea, 1, 1); },
       kRegion2Width* kMainH*(1.0 - kMain.blockage)}}},
    {"DistributorOptionOff",
     [] { am().Ioption(kIoptionDistributorOption) = 2; },
     {{"inlet", [] { return D(kDistribPercentAreaHT, 1, 1); }, 0.0},
      {"outlet", [] { return D(kDistribPercentAreaHT, 2, 1); }, 0.0},
      {"redistributor", [] { return D(kDistribPercentAreaHT, 3, 1); }, 0.0}}},
    {"TwoInletsOfEqualHeight",
     [] { SecondRecord(kLayers); },
     {{"first inlet", [] { return D(kDistribLayerShare, 1, 1); }, 0.5},
      {"second inlet", [] { return D(kDistribLayerShare, 1, 2); }, 0.5},
      {"second outlet", [] { return D(kDistribLayerShare, 2, 2); }, 0.5}}},
    {"TwoInletsOfUnequalHeight",
     [] { SecondRecord(3 * kLayers); },
     {{"first inlet", [] { return D(kDistribLayerShare, 1, 1); }, 0.25},
      {"second inlet", [] { return D(kDistribLayerShare, 1, 2); }, 0.75}}},
    {"ElementsAtEntries1And50",
     [] { FullList(); },
     {{"inlet main fin", [] { return static_cast<Real>(distributorGeometry.InletMainFin(1)); }, 3.0},
      {"outlet main fin", [] { return static_cast<Real>(distributorGeometry.OutletMainFin(1)); }, 3.0},
      {"outlet main fin area", [] { return D(kDistribMainFinFlowArea, 2, 1); }, kWe* kH*(1.0 - kMain.blockage)},
      {"outlet layers", [] { return static_cast<Real>(I(kIdistribLayers, 2, 1)); }, kLayers}}},
    // One pass of a repeated zone: after the inlet and before the outlet.
    {"RepeatedZoneOverFourPasses",
     [] { CrossflowList(4); },
     {{"inlet main fin area", [] { return D(kDistribMainFinFlowArea, 1, 1); }, 0.2 * kH*(1.0 - kMain.blockage)},
      {"outlet main fin", [] { return static_cast<Real>(distributorGeometry.OutletMainFin(1)); }, 3.0},
      {"outlet main fin element", [] { return static_cast<Real>(I(kIdistribMainFinElement, 2, 1)); }, kPassCount},
      {"outlet main fin area", [] { return D(kDistribMainFinFlowArea, 2, 1); }, 0.2 * kH*(1.0 - kMain.blockage)}}},
    // A pass count below 2 divides nothing.
    {"RepeatedZoneWithoutPassCount",
     [] { CrossflowList(0); },
     {{"inlet main fin area", [] { return D(kDistribMainFinFlowArea, 1, 1); }, 0.8 * kH*(1.0 - kMain.blockage)},
      {"outlet main fin area", [] { return D(kDistribMainFinFlowArea, 2, 1); }, 0.8 * kH*(1.0 - kMain.blockage)}}},
    // Indices out of their range are skipped, never followed.
    {"BadIndicesSkipped",
     [] {
         am().IgeomPF(kIgeomPFDistributorSets) = 40;
         am().Ioption(kIoptionLayerTypeCount) = 30;
         am().IgeomLay(kIgeomLayElements, 1) = 70;
         am().Idistrib(kIdistribFirstLayerType, kOutletEndOfSet, 1) = 22;
         am().Idistrib(kIdistribFirstElement, kRedistributorEnd, 1) = 51;
         am().Idistrib(kIdistribPad1Slot, kInletEndOfSet, 1) = 21;
         am().Idistrib(kIdistribStream, kOutletEndOfSet, 1) = 21;
         am().LayerElementLists.Layer_ElementType(6, 1) = kInletDistributor;
         am().LayerElementLists.Layer_ElementNo(6, 1) = 77;
     },
     {{"no pad data from slot 21", [] { return D(kDistribSurfaceArea, 1, 1); }, NotGivenReal},
      {"no outlet regions", [] { return D(kDistribOwnPadLength, 2, 1); }, NotGivenReal},
      {"no redistributor regions", [] { return D(kDistribOwnPadLength, 3, 1); }, NotGivenReal},
      {"no stack through slot 21", [] { return D(kDistribStackedHeight, 1, 1); }, NotGivenReal},
      {"redistributor stacked", [] { return D(kDistribStackedHeight, 3, 1); }, kH}}},
};

class PrepareDistributorEdgeTest : public PrepareDistributorGeometryTest,
                                   public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(PrepareDistributorEdgeTest, Probes) {
    const EdgeCase& c = GetParam();
    c.stage();
    ASSERT_NO_THROW(PrepareDistributorGeometry(status));
    EXPECT_EQ(status(kRunErrors), 0);
    for (const Probe& p : c.probes) {
        const Real expected = p.expected;
        EXPECT_NEAR(p.get(), expected, 1.0e-12 + 1.0e-9 * std::fabs(expected)) << p.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrepareDistributorEdgeTest, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.label; });

}  // namespace
}  // namespace pf
