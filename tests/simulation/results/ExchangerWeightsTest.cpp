#include "simulation/results/ExchangerWeights.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "properties/MetalConductivity.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/StreamPropertyWords.hpp"

namespace pf {
namespace {

// ------------------------------------------------------------ a small exchanger

//! One element of a layer type's list: type, number, stream, length [m] and fin.
struct El {
    Int type;
    Int number;
    Int stream;
    Real length;
    Int fin = 1;
};

//! The block: a core of 1 m x 0.5 m x 0.5 m in aluminium, no side bars, one
//! exchanger, fin layers between parting sheets.
void SetBlock(Real sideBar = 0.0, Int metal = kMetalAluminium, Int layers = 10, Real partingSheet = 0.002,
              Real capSheet = 0.016) {
    ArrayModel& am = arrayModel;
    am.AgeomPF(kAgeomPFCoreLength) = 1.0;
    am.AgeomPF(kAgeomPFCoreWidth) = 0.5;
    am.AgeomPF(kAgeomPFStackHeight) = 0.5;
    am.AgeomPF(kAgeomPFSideBarWidth) = sideBar;
    am.AgeomPF(kAgeomPFEffectiveWidth) = 0.5 - 2.0 * sideBar;
    am.AgeomPF(kAgeomPFPartingSheetThickness) = partingSheet;
    am.AgeomPF(kAgeomPFCapSheetThickness) = capSheet;
    am.IgeomPF(kIgeomPFExchangersInParallel) = 1;
    am.IgeomPF(kIgeomPFExchangersPerUnit) = 1;
    am.IgeomPF(kIgeomPFMetal) = metal;
    am.IgeomPF(kIgeomPFLayers) = layers;
    am.Ioption(kIoptionLayerStructure) = kLayersBetweenPartingSheets;
    // Axial positions every 0.1 m from end A.
    gridCounts.words(kGridAxialPoints) = 11;
    for (Int p = 1; p <= 11; ++p) am.AxialGridPositions(p) = 0.1 * static_cast<Real>(p - 1);
}

//! Layer type t: its layers and its element list from end A.
void SetLayerType(Int t, Int layers, const std::vector<El>& elements) {
    ArrayModel& am = arrayModel;
    auto& lists = am.LayerElementLists;
    am.Ioption(kIoptionLayerTypeCount) = std::max(am.Ioption(kIoptionLayerTypeCount), t);
    am.IgeomLay(kIgeomLayLayers, t) = layers;
    am.IgeomLay(kIgeomLayElements, t) = static_cast<Int>(elements.size());
    Real z = 0.0;
    for (Int j = 1; j <= static_cast<Int>(elements.size()); ++j) {
        const El& e = elements[static_cast<std::size_t>(j - 1)];
        z += e.length;
        lists.Layer_ElementType(j, t) = e.type;
        lists.Layer_ElementNo(j, t) = e.number;
        lists.Layer_StreamNo(j, t) = e.stream;
        lists.Layer_ElementLength(j, t) = e.length;
        lists.Layer_ElementDistance(j, t) = z;
        lists.Layer_ElementFin(j, t) = e.fin;
    }
}

//! Fin slot f: height [m], blocked share and layer internals.
void SetFin(Int f, Real height, Real blockage, Int internals = kCorrugatedFinInternals) {
    ArrayModel& am = arrayModel;
    am.FinDimensionTable(kFinHeight, f) = height;
    am.FinDimensionTable(kFinBlockageFraction, f) = blockage;
    am.FinCodeTable(kFinCodeInternals, f) = internals;
}

//! End `end` of distributor record r.
void SetDistributor(Int end, Int r, Int type, Int headerLocation, Real lengthA, Real lengthB = 0.1,
                    Real nozzleDiameter = 0.1, Int nozzles = 2) {
    ArrayModel& am = arrayModel;
    am.Idistrib(kIdistribType, end, r) = type;
    am.Idistrib(kIdistribHeaderLocation, end, r) = headerLocation;
    am.Idistrib(kIdistribNozzlesPerUnit, end, r) = nozzles;
    am.Distrib(kDistribLengthA, end, r) = lengthA;
    am.Distrib(kDistribLengthB, end, r) = lengthB;
    am.Distrib(kDistribNozzleDiameter, end, r) = nozzleDiameter;
}

//! Stream s: design pressure [Pa], liquid entering at `liquidDensity` and
//! vapour leaving at `vapourDensity` [kg/m3], between axial positions 1 and 11.
void SetStream(Int s, Real designPressure, Real liquidDensity = 800.0, Real vapourDensity = 20.0) {
    ArrayModel& am = arrayModel;
    SimulationResults& r = simulationResults();
    am.Ioption(kIoptionStreamCount) = std::max(am.Ioption(kIoptionStreamCount), s);
    am.Istream(kIstreamFlowDirection, s) = kFlowFromEndA;
    am.Astream(kAstreamDesignPressure, s) = designPressure;
    am.IgeomStr(kIgeomStrFirstGridRecord + kSideGridInletReferencePoint - 1, s) = 1;
    am.IgeomStr(kIgeomStrFirstGridRecord + kSideGridOutletReferencePoint - 1, s) = 11;
    r.StreamEndProperties(kPropQuality, kInletEnd, s) = 0.0;
    r.StreamEndProperties(kPropLiquidDensity, kInletEnd, s) = liquidDensity;
    r.StreamEndProperties(kPropVoidFraction, kInletEnd, s) = 0.0;
    r.StreamEndProperties(kPropQuality, kOutletEnd, s) = 1.0;
    r.StreamEndProperties(kPropVapourDensity, kOutletEnd, s) = vapourDensity;
    r.StreamEndProperties(kPropVoidFraction, kOutletEnd, s) = 1.0;
}

//! Profile row k of stream s at axial position p: (1 - a) rhoL + a rhoV.
void SetRow(Int s, Int k, Int p, Real liquidDensity, Real vapourDensity, Real voidFraction) {
    SimulationResults& r = simulationResults();
    r.StreamPropertyProfiles(kPropPointNumber, k, s) = static_cast<Real>(p);
    r.StreamPropertyProfiles(kPropLiquidDensity, k, s) = liquidDensity;
    r.StreamPropertyProfiles(kPropVapourDensity, k, s) = vapourDensity;
    r.StreamPropertyProfiles(kPropVoidFraction, k, s) = voidFraction;
    Int& rows = arrayModel.Istream(kIstreamProfilePointCount, s);
    rows = std::max(rows, k);
}

struct Weights {
    Real empty, water, operating, meanDensity;
    Real volume1, volume2;
};

Weights Weigh() {
    ComputeExchangerWeights();
    const ArrayModel& am = arrayModel;
    return {am.AgeomPF(kAgeomPFWeightEmpty),     am.AgeomPF(kAgeomPFWeightFullWater),
            am.AgeomPF(kAgeomPFWeightOperating), am.AgeomPF(kAgeomPFWeightMeanDensity),
            am.AgeomStr(kAgeomStrVolume, 1),     am.AgeomStr(kAgeomStrVolume, 2)};
}

class ExchangerWeightsTest : public ::testing::Test {
protected:
    void SetUp() override { ClearArrayModel(); }
};

// ------------------------------------------------------------ solid blocks

struct MetalCase {
    std::string label;
    Int metal;
    Int parallel;
    Real weight;  //!< [kg]
};

void PrintTo(const MetalCase& c, std::ostream* os) { *os << c.label; }

class SolidBlock : public ExchangerWeightsTest, public ::testing::WithParamInterface<MetalCase> {};

// Ten layers of solid bars 45 mm high between parting sheets of 2 mm and cap
// sheets of 16 mm fill the 1 m x 0.5 m x 0.5 m block: it weighs rho L W H,
// 0.25 m3 of metal of density 2700, 7700 and 4500 kg/m3. The bars name no fin:
// they take the layer type's first pad fin before its first zone fin.
TEST_P(SolidBlock, WeighsItsMetalDensityTimesItsVolume) {
    const MetalCase& c = GetParam();
    SetBlock(0.0, c.metal);
    arrayModel.IgeomPF(kIgeomPFExchangersInParallel) = c.parallel;
    SetFin(1, 0.045, 0.3);
    SetFin(2, 0.1, 0.3);
    SetLayerType(1, 10, {{kEndBar, 0, 0, 1.0, 0}});
    arrayModel.IgeomLay(kIgeomLayFirstPadFin, 1) = 1;
    arrayModel.IgeomLay(kIgeomLayFirstZoneFin, 1) = 2;
    const Weights w = Weigh();
    EXPECT_NEAR(w.empty, c.weight, 1e-9 * c.weight);
    EXPECT_EQ(w.water, w.empty) << "a solid block holds no water";
    EXPECT_EQ(w.operating, w.empty);
    EXPECT_EQ(w.meanDensity, w.empty);
}

INSTANTIATE_TEST_SUITE_P(ExchangerWeights, SolidBlock,
                         ::testing::Values(MetalCase{"aluminium", kMetalAluminium, 1, 675.0},
                                           MetalCase{"stainless_steel", kMetalStainless, 1, 1925.0},
                                           MetalCase{"titanium", kMetalTitanium, 1, 1125.0},
                                           MetalCase{"two_titanium_blocks_in_parallel", kMetalTitanium, 2, 2250.0}),
                         [](const auto& info) { return info.param.label; });

// The sheets by layer structure: between fin layers the nine parting sheets
// (9 x 2 mm x 1 m x 0.5 m of aluminium, 24.3 kg); without parting sheets only
// the two cap sheets; with sheets of the layers' own, one for each of the ten
// fin layers (27 kg).
TEST_F(ExchangerWeightsTest, LayerStructuresAboveOneCountCapSheetsOnly) {
    struct Case {
        Int structure;
        Real partingSheets;  //!< [kg]
    };
    for (const Case& c : {Case{kLayersBetweenPartingSheets, 24.3}, Case{kLayersWithoutPartingSheets, 0.0},
                          Case{kLayersWithOwnSheets, 27.0}}) {
        ClearArrayModel();
        SetBlock();
        arrayModel.Ioption(kIoptionLayerStructure) = c.structure;
        SetFin(1, 0.045, 0.3);
        SetLayerType(1, 10, {{kEndBar, 0, 0, 1.0}});
        const Real caps = 2700.0 * 1.0 * 0.5 * 2.0 * 0.016;
        const Real bars = 2700.0 * 1.0 * 0.5 * 10.0 * 0.045;
        EXPECT_NEAR(Weigh().empty, caps + bars + c.partingSheets, 1e-9) << "layer structure " << c.structure;
    }
}

// A generic layer takes its own height and blockage, not those of the fin
// table, and adds its wall: 10 layers of 45 mm open 75 % over the 0.5 m x 1 m
// core hold 0.16875 m3; each layer's metal is 0.045 x 0.5 x 0.25 (its
// blockage) plus its 3 mm wall over 0.5 m, 7.125e-3 m3 per metre of core.
TEST_F(ExchangerWeightsTest, GenericLayersTakeTheirOwnHeightBlockageAndWall) {
    SetBlock();
    arrayModel.Ioption(kIoptionLayerStructure) = kLayersWithoutPartingSheets;
    SetFin(1, 0.1, 0.5, kFirstGenericInternals);
    arrayModel.GenericLayerTable(kGenericLayerHeight, 1) = 0.045;
    arrayModel.GenericLayerTable(kGenericBlockageFraction, 1) = 0.25;
    arrayModel.GenericLayerTable(kGenericWallThickness, 1) = 0.003;
    SetStream(1, 1.0e6);
    SetLayerType(1, 10, {{kZone, 1, 1, 1.0}});
    const Weights w = Weigh();
    EXPECT_NEAR(w.volume1, 0.16875, 1e-12);
    EXPECT_NEAR(w.empty, 2700.0 * (0.5 * 2.0 * 0.016 + 10.0 * 7.125e-3), 1e-9);
}

// ------------------------------------------------------------ headers

//! Header wall thickness [m] from the fluid volume of a header D = 0.5 m
//! across a 1 m stack: (pi / 8) D^2 (H - 2 t).
Real WallOf(Real fluidVolume) { return 0.5 * (1.0 - fluidVolume / (3.14159 / 8.0 * 0.25)); }

struct WallCase {
    std::string label;
    Int metal;
    Real pressure;  //!< [Pa]
    Real wall;      //!< [m]
};

void PrintTo(const WallCase& c, std::ostream* os) { *os << c.label; }

class HeaderWall : public ExchangerWeightsTest, public ::testing::WithParamInterface<WallCase> {};

// Barlow's hoop stress: the wall is the first step t with t S > P D / 2. For
// D = 0.5 m the steps hold, in aluminium (S = 67.6 MPa), up to 1.6224, 3.2448,
// 5.1376 and 6.76 MPa; 6 mm holds up to 2.688 MPa in stainless steel (112
// MPa), 3.12 MPa in titanium (130 MPa), whose 25 mm hold up to 13 MPa. At a
// limit the step no longer carries the pressure.
TEST_P(HeaderWall, IsTheFirstStepThatCarriesTheHoopStress) {
    const WallCase& c = GetParam();
    SetBlock(0.0, c.metal);
    arrayModel.AgeomPF(kAgeomPFStackHeight) = 1.0;
    SetStream(1, c.pressure);
    Real metal = 0.0, fluid = 0.0;
    ComputeHeaderWeight(0.5, 0.1, 0.0, 1, metal, fluid);
    EXPECT_NEAR(WallOf(fluid), c.wall, 1e-12);
    // Without nozzles the metal is the half shell and the two half-disc ends.
    EXPECT_NEAR(metal, c.wall * 3.14159 * (0.5 * 0.5 * 1.0 + 0.25 * 0.25), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(ExchangerWeights, HeaderWall,
                         ::testing::Values(WallCase{"not_given_pressure", kMetalAluminium, NotGivenReal, 0.006},
                                           WallCase{"aluminium_1_62_MPa", kMetalAluminium, 1.62e6, 0.006},
                                           WallCase{"aluminium_1_625_MPa", kMetalAluminium, 1.625e6, 0.012},
                                           WallCase{"aluminium_5_MPa", kMetalAluminium, 5.0e6, 0.019},
                                           WallCase{"aluminium_6_MPa", kMetalAluminium, 6.0e6, 0.025},
                                           WallCase{"aluminium_beyond_25_mm", kMetalAluminium, 7.0e6, 0.025},
                                           WallCase{"stainless_2_68_MPa", kMetalStainless, 2.68e6, 0.006},
                                           WallCase{"stainless_at_the_6_mm_limit", kMetalStainless, 2.688e6, 0.012},
                                           WallCase{"stainless_2_70_MPa", kMetalStainless, 2.70e6, 0.012},
                                           WallCase{"titanium_3_11_MPa", kMetalTitanium, 3.11e6, 0.006},
                                           WallCase{"titanium_3_13_MPa", kMetalTitanium, 3.13e6, 0.012},
                                           WallCase{"titanium_beyond_25_mm", kMetalTitanium, 1.31e7, 0.025}),
                         [](const auto& info) { return info.param.label; });

// Two nozzles of 0.1 m bore on a 6 mm header: each a tube 0.15 m long, pi d
// 0.15 t, less the hole it cuts, (pi / 4) d^2 t: 2 x (2.82743e-4 - 4.71239e-5) m3.
TEST_F(ExchangerWeightsTest, NozzlesAddTheirTubesLessTheirHoles) {
    SetBlock();
    arrayModel.AgeomPF(kAgeomPFStackHeight) = 1.0;
    SetStream(1, 1.0e6);
    Real bare = 0.0, withNozzles = 0.0, fluid = 0.0;
    ComputeHeaderWeight(0.5, 0.1, 0.0, 1, bare, fluid);
    ComputeHeaderWeight(0.5, 0.1, 2.0, 1, withNozzles, fluid);
    EXPECT_NEAR(withNozzles - bare, 2.0 * (2.82743e-4 - 4.71239e-5), 1e-9);
}

//! A layer type of stream s between its inlet and outlet distributors of
//! record r: a 0.2 m inlet distributor, a 0.6 m zone, a 0.2 m outlet distributor.
std::vector<El> DistributedLayer(Int s, Int r, Int inlet = kInletDistributor) {
    return {{inlet, r, s, 0.2}, {kZone, 1, s, 0.6}, {kOutletDistributor, r, s, 0.2}};
}

//! Passes after an element without length that makes record r the current one.
std::vector<El> CrossflowLayer(std::vector<El> passes, Int r = 1, Int opener = kCrossflowInlet) {
    passes.insert(passes.begin(), El{opener, r, 1, 0.0});
    return passes;
}

//! The headers an exchanger weighs: its weight and stream 1's volume less those
//! of the same exchanger whose distributor is of type 8 (no header). A type
//! below 4 also closes the side bar that type 8 opens over its element.
struct HeaderCase {
    std::string label;
    std::vector<std::vector<El>> layers;  //!< the list of each layer type
    Int end;                              //!< the distributor end of record 1 under test
    Int type;
    Int headerLocation;
    Real lengthA;        //!< [m]; length B is 0.1 m
    Real headers;        //!< headers weighed
    Real headerLength;   //!< D [m]
    Int closedSideBars;  //!< over the 0.2 m distributor element
    Int exchangersPerUnit = 1;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.label; }

class HeaderCount : public ExchangerWeightsTest, public ::testing::WithParamInterface<HeaderCase> {};

// One header per stream and location, of the length its distributor type
// gives, sized by Barlow's rule (6 mm at 1 MPa) with the nozzles of one
// exchanger; 5 layers of a 45 mm fin blocking 20 % in a core with 10 mm side bars.
TEST_P(HeaderCount, OnePerStreamAndLocationOfItsLength) {
    const HeaderCase& c = GetParam();
    auto weigh = [&](Int type) {
        ClearArrayModel();
        SetBlock(0.01);
        arrayModel.IgeomPF(kIgeomPFExchangersPerUnit) = c.exchangersPerUnit;
        arrayModel.IgeomPF(kIgeomPFExchangersInParallel) = c.exchangersPerUnit;
        SetFin(1, 0.045, 0.2);
        SetStream(1, 1.0e6);
        for (Int t = 1; t <= static_cast<Int>(c.layers.size()); ++t)
            SetLayerType(t, 5, c.layers[static_cast<std::size_t>(t - 1)]);
        SetDistributor(c.end, 1, type, c.headerLocation, c.lengthA);
        if (c.end != kOutletEndOfSet) SetDistributor(kOutletEndOfSet, 1, kDirectType, kHeaderSideA, 0.2);
        return Weigh();
    };
    const Weights with = weigh(c.type);
    const Weights without = weigh(kDirectType);
    const Real parallel = static_cast<Real>(c.exchangersPerUnit);
    Real metal = 0.0, fluid = 0.0;
    ComputeHeaderWeight(c.headerLength, 0.1, 2.0 / parallel, 1, metal, fluid);
    const Real sideBar =
        static_cast<Real>(c.closedSideBars) * static_cast<Real>(c.layers.size()) * 5.0 * 0.045 * 0.01 * 0.2 * 0.8;
    EXPECT_NEAR(with.empty - without.empty, parallel * 2700.0 * (c.headers * metal + sideBar), 1e-9);
    EXPECT_NEAR(with.volume1 - without.volume1, parallel * (c.headers * fluid - sideBar), 1e-12);
}

const std::vector<HeaderCase>& HeaderCases() {
    const std::vector<El> one = DistributedLayer(1, 1);
    const El pass1{kCrossflowPass, 1, 1, 0.4}, pass2{kCrossflowPass, 1, 2, 0.4};
    static const std::vector<HeaderCase> cases{
        {"one_layer_type", {one}, kInletEndOfSet, kZoneLengthType, kHeaderSideA, 0.3, 1.0, 0.3, 0},
        {"three_layer_types_share_it",
         {one, one, one},
         kInletEndOfSet,
         kZoneLengthType,
         kHeaderSideA,
         0.3,
         1.0,
         0.3,
         0},
        {"header_on_both_sides", {one}, kInletEndOfSet, kZoneLengthType, kHeaderBothSides, 0.3, 2.0, 0.3, 0},
        {"nozzles_of_one_exchanger_of_two_per_unit",
         {one},
         kInletEndOfSet,
         kZoneLengthType,
         kHeaderSideA,
         0.3,
         1.0,
         0.3,
         0,
         2},
        {"full_end_across_the_effective_width",
         {one},
         kInletEndOfSet,
         kWholeWidthType,
         kHeaderCentral,
         0.3,
         1.0,
         0.48,
         1},
        {"corner_end_along_length_B", {one}, kInletEndOfSet, 2, kHeaderSideA, 0.3, 1.0, 0.1, 1},
        {"mid_end_at_the_outlet_along_length_B", {one, one}, kOutletEndOfSet, 3, kHeaderSideA, 0.3, 1.0, 0.1, 1},
        {"side_type_5_along_length_B", {one}, kInletEndOfSet, 5, kHeaderSideA, 0.3, 1.0, 0.1, 0},
        {"side_type_6_along_length_A", {one}, kInletEndOfSet, 6, kHeaderSideA, 0.3, 1.0, 0.3, 0},
        {"at_a_redistributor",
         {DistributedLayer(1, 1, kRedistributorA), DistributedLayer(1, 1, kRedistributorA)},
         kRedistributorEnd,
         kZoneLengthType,
         kHeaderSideA,
         0.3,
         1.0,
         0.3,
         0},
        {"none_at_an_intermediate_distributor",
         {DistributedLayer(1, 1, kIntermediateInlet)},
         kIntermediateEnd,
         kZoneLengthType,
         kHeaderSideA,
         0.3,
         0.0,
         0.3,
         0},
        // A pass is fed from both sides, along its own length.
        {"crossflow_pass", {CrossflowLayer({pass1})}, kInletEndOfSet, kZoneLengthType, kHeaderSideA, 0.3, 2.0, 0.4, 0},
        // A pass beside a pass shares that side (length A 0.4 m gives type 8
        // the same side-bar correction), after it as before it: stream 2 has
        // its header from another layer type already.
        {"crossflow_pass_before_a_pass",
         {CrossflowLayer({pass1, pass1}, 1, kSectionEndA)},
         kInletEndOfSet,
         kZoneLengthType,
         kHeaderSideA,
         0.4,
         1.0,
         0.4,
         0},
        {"crossflow_pass_after_a_pass",
         {CrossflowLayer({pass2}, 2), CrossflowLayer({pass2, pass1}, 1, kCrossflowOutlet)},
         kInletEndOfSet,
         kZoneLengthType,
         kHeaderSideA,
         0.4,
         1.0,
         0.4,
         0},
        // A zone repeated over 4 passes: one pass long.
        {"repeated_zone",
         {CrossflowLayer({{kRepeatedZone, 1, 1, 0.8}, {kPassCount, 4, 1, 0.0}}, 1, kSectionEndB)},
         kInletEndOfSet,
         kZoneLengthType,
         kHeaderSideA,
         0.2,
         2.0,
         0.2,
         0},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ExchangerWeights, HeaderCount, ::testing::ValuesIn(HeaderCases()),
                         [](const auto& info) { return info.param.label; });

// The flow width of an element: the effective width and the side bars its
// distributor opens (no header: type 8); 10 layers of a 45 mm fin blocking 20 %
// over 1 m, side bars of 10 mm beside an effective width of 0.48 m.
TEST_F(ExchangerWeightsTest, TheFlowWidthTakesInTheSideBarsItsElementOpens) {
    struct Case {
        const char* label;
        std::vector<El> layer;
        Int end;  //!< of distributor record 1
        Int headerLocation;
        Real flowWidth;  //!< [m]
    };
    const Case cases[] = {
        {"zone", {{kZone, 1, 1, 1.0}}, kInletEndOfSet, kHeaderSideA, 0.48},
        {"inlet_distributor", {{kInletDistributor, 1, 1, 1.0}}, kInletEndOfSet, kHeaderSideA, 0.49},
        {"headers_on_both_sides", {{kInletDistributor, 1, 1, 1.0}}, kInletEndOfSet, kHeaderBothSides, 0.50},
        {"redistributor", {{kRedistributorA, 1, 1, 1.0}}, kRedistributorEnd, kHeaderSideA, 0.49},
        {"redistributor_with_headers_on_both_sides",
         {{kRedistributorB, 1, 1, 1.0}},
         kRedistributorEnd,
         kHeaderBothSides,
         0.50},
        {"intermediate_distributor", {{kIntermediateOutlet, 1, 1, 1.0}}, kIntermediateEnd, kHeaderSideA, 0.49},
        {"crossflow_pass",
         {{kCrossflowOutlet, 1, 1, 0.0}, {kCrossflowPass, 1, 1, 1.0}},
         kInletEndOfSet,
         kHeaderSideA,
         0.50},
    };
    for (const Case& c : cases) {
        ClearArrayModel();
        SetBlock(0.01);
        SetFin(1, 0.045, 0.2);
        SetStream(1, 1.0e6);
        SetLayerType(1, 10, c.layer);
        SetDistributor(c.end, 1, kDirectType, c.headerLocation, 0.3);
        EXPECT_NEAR(Weigh().volume1, 10.0 * 0.045 * c.flowWidth * 0.8, 1e-12) << c.label;
    }
}

// ------------------------------------------------------------ fluids

//! Two streams in distributed layers, the second with side-entry distributors
//! whose headers sit on both sides, and an empty zone closing a third layer type.
void TwoStreamExchanger() {
    SetBlock(0.012);
    SetFin(1, 0.0065, 0.18);
    SetFin(2, 0.0095, 0.12);
    SetStream(1, 2.0e6, 900.0, 35.0);
    SetStream(2, 0.5e6, 600.0, 8.0);
    SetLayerType(1, 6, DistributedLayer(1, 1));
    SetLayerType(2, 5,
                 {{kEndBar, 0, 0, 0.05},
                  {kInletDistributor, 2, 2, 0.2, 2},
                  {kZone, 2, 2, 0.5, 2},
                  {kOutletDistributor, 2, 2, 0.2, 2},
                  {kEndBar, 0, 0, 0.05}});
    SetLayerType(3, 1, {{kEndBar, 0, 0, 0.1}, {kEmptyZone, 2, 0, 0.8, 2}, {kEndBar, 0, 0, 0.1}});
    SetDistributor(kInletEndOfSet, 1, kWholeWidthType, kHeaderCentral, 0.2, 0.1, 0.15, 1);
    SetDistributor(kOutletEndOfSet, 1, 2, kHeaderSideA, 0.2, 0.25, 0.1, 2);
    SetDistributor(kInletEndOfSet, 2, 6, kHeaderBothSides, 0.35, 0.1, 0.08, 4);
    SetDistributor(kOutletEndOfSet, 2, kZoneLengthType, kHeaderSideB, 0.3, 0.1, 0.08, 2);
}

// Water fills every fluid volume: full minus empty is 1000 kg/m3 times the
// streams' volumes; in operation each stream's fluid is at its largest end
// density; at the mean local density, at the density of its profile rows.
TEST_F(ExchangerWeightsTest, FluidMassesAreTheStreamVolumesAtTheirDensities) {
    TwoStreamExchanger();
    for (Int k = 1; k <= 11; ++k) {
        SetRow(1, k, k, 900.0, 35.0, 0.5);  // 467.5 kg/m3 throughout
        SetRow(2, k, k, 600.0, 8.0, 0.75);  // 156 kg/m3
    }
    const Weights w = Weigh();
    EXPECT_GT(w.volume1, 0.0);
    EXPECT_GT(w.volume2, 0.0);
    EXPECT_NEAR(w.water - w.empty, 1000.0 * (w.volume1 + w.volume2), 1e-9);
    EXPECT_NEAR(w.operating - w.empty, 900.0 * w.volume1 + 600.0 * w.volume2, 1e-9);
    EXPECT_NEAR(w.meanDensity - w.empty, 467.5 * w.volume1 + 156.0 * w.volume2, 1e-9);

    // In parallel, each exchanger holds as much again.
    arrayModel.IgeomPF(kIgeomPFExchangersInParallel) = 3;
    const Weights three = Weigh();
    EXPECT_NEAR(three.empty, 3.0 * w.empty, 1e-9);
    EXPECT_NEAR(three.volume2, 3.0 * w.volume2, 1e-12);
}

// Only a stream's own fluid elements carry its fluid in operation: an empty
// zone (inside the list, where it holds water) carries none, nor does the
// fluid of a stream without exchange; here 0.4 m of the 1 m.
TEST_F(ExchangerWeightsTest, EmptyZonesAndStreamsWithoutExchangeHoldNoOperatingFluid) {
    for (const bool exchange : {true, false}) {
        ClearArrayModel();
        SetBlock();
        SetFin(1, 0.045, 0.2);
        SetStream(1, 1.0e6, 800.0, 20.0);
        if (!exchange) arrayModel.Istream(kIstreamFlowDirection, 1) = kFlowNoExchange;
        SetLayerType(1, 10, {{kEmptyZone, 1, 1, 0.4}, {kZone, 1, 1, 0.3}, {kZone, 1, 1, 0.3}});
        const Weights w = Weigh();
        EXPECT_NEAR(w.volume1, 10.0 * 0.045 * 0.5 * 0.8, 1e-12);
        EXPECT_NEAR(w.water - w.empty, 1000.0 * w.volume1, 1e-9);
        EXPECT_NEAR(w.operating - w.empty, exchange ? 800.0 * 0.6 * w.volume1 : 0.0, 1e-9) << exchange;
    }
}

// A distributor without a header (type 8) inside the list still widens its
// stream's element by the side bar along its length A: the element (0.2 m
// long, 5 layers of a 45 mm fin blocking 20 %, flow width 0.48 + 0.01 m) gains
// (A / We) Vf b / l of fluid, 0.3 / 0.48 x 3.528e-3 x 0.01 / 0.2 = 1.1025e-4
// m3 per layer, from the side bar's metal.
TEST_F(ExchangerWeightsTest, AKeptDistributorWithoutHeaderTakesItsLengthA) {
    auto weigh = [](Real lengthA) {
        ClearArrayModel();
        SetBlock(0.01);
        SetFin(1, 0.045, 0.2);
        SetStream(1, 1.0e6);
        SetLayerType(1, 5,
                     {{kEndBar, 0, 0, 0.1},
                      {kInletDistributor, 1, 1, 0.2},
                      {kZone, 1, 1, 0.6},
                      {kOutletDistributor, 1, 1, 0.1}});
        SetDistributor(kInletEndOfSet, 1, kDirectType, kHeaderSideA, lengthA);
        SetDistributor(kOutletEndOfSet, 1, kDirectType, kHeaderSideA, 0.2);
        return Weigh();
    };
    const Weights none = weigh(0.0);
    const Weights kept = weigh(0.3);
    const Real opened = 5.0 * 1.1025e-4;
    EXPECT_NEAR(kept.volume1 - none.volume1, opened, 1e-15);
    EXPECT_NEAR(none.empty - kept.empty, 2700.0 * opened, 1e-9);
    EXPECT_NEAR(kept.water - kept.empty, 1000.0 * kept.volume1, 1e-9);
}

// An element shorter than 1 mm weighs nothing and leaves the element after it
// its densities from where the element before it ended: here at position 6
// (0.5 m), the one row whose density differs.
TEST_F(ExchangerWeightsTest, ElementsShorterThanAMillimetreAddNothing) {
    constexpr Real kShort = 0.00048828125;  // 2^-11 m: the distances after it stay exact
    auto weigh = [](bool shortElement) {
        ClearArrayModel();
        SetBlock();
        SetFin(1, 0.045, 0.2);
        SetStream(1, 1.0e6);
        for (Int k = 1; k <= 11; ++k) SetRow(1, k, k, k == 6 ? 1000.0 : 500.0, 10.0, 0.0);
        std::vector<El> list{{kZone, 1, 1, 0.5}, {kZone, 1, 1, 0.5}};
        if (shortElement) list.insert(list.begin() + 1, El{kZone, 1, 1, kShort});
        SetLayerType(1, 10, list);
        return Weigh();
    };
    const Weights without = weigh(false);
    const Weights with = weigh(true);
    EXPECT_EQ(with.empty, without.empty);
    EXPECT_EQ(with.volume1, without.volume1);
    EXPECT_EQ(with.operating, without.operating);
    EXPECT_EQ(with.meanDensity, without.meanDensity);
    // Both zones take rows 1 to 6 and 6 to 11: 3500 / 6 kg/m3 over 10 layers of
    // 0.045 m x 0.5 m x 0.8 open per metre.
    EXPECT_NEAR(with.meanDensity - with.empty, 10.0 * 0.045 * 0.5 * 0.8 * 3500.0 / 6.0, 1e-9);
}

// ------------------------------------------------------------ densities of an element

struct DensityCase {
    std::string label;
    Int first, last;
    Int rows;  //!< profile rows at positions 3, 6, ..., 3 rows
    Real mean;
};

void PrintTo(const DensityCase& c, std::ostream* os) { *os << c.label; }

class ElementDensities : public ExchangerWeightsTest, public ::testing::WithParamInterface<DensityCase> {};

// Row k sits at position 3k with density 100 k (liquid 100 k, void fraction
// 0); the ends: liquid 800 kg/m3 at position 1, vapour 20 kg/m3 at 11. Without
// a row in the range the row before it counts, or the row after it when the
// last row lies nearer the range's upper end.
TEST_P(ElementDensities, MeanOfTheRowsInRangeElseAnEndElseANeighbouringRow) {
    const DensityCase& c = GetParam();
    SetStream(1, 1.0e6);
    for (Int k = 1; k <= c.rows; ++k) SetRow(1, k, 3 * k, 100.0 * static_cast<Real>(k), 1.0, 0.0);
    Real mean = -1.0, max = -1.0;
    EstimateElementDensities(c.first, c.last, 1, mean, max);
    EXPECT_NEAR(mean, c.mean, 1e-9);
    EXPECT_EQ(max, 800.0);
}

INSTANTIATE_TEST_SUITE_P(
    ExchangerWeights, ElementDensities,
    ::testing::Values(DensityCase{"rows_in_range", 2, 7, 3, 150.0}, DensityCase{"one_row", 5, 7, 3, 200.0},
                      DensityCase{"inlet_end", 1, 2, 3, 800.0}, DensityCase{"outlet_end", 10, 11, 3, 20.0},
                      DensityCase{"inlet_at_the_range_end", 0, 1, 3, 800.0},
                      DensityCase{"outlet_at_the_range_start", 11, 12, 3, 20.0},
                      DensityCase{"row_before_the_range", 4, 5, 1, 100.0},
                      DensityCase{"row_after_when_the_profile_ends_nearer_the_upper_end", 4, 5, 3, 200.0},
                      DensityCase{"no_rows", 4, 5, 0, 0.0}),
    [](const auto& info) { return info.param.label; });

// The largest density is the larger vapour density of the ends, raised to the
// liquid density of an end that holds liquid.
TEST_F(ExchangerWeightsTest, LargestDensityTakesTheLiquidOfEndsThatHoldIt) {
    SetStream(1, 1.0e6, 800.0, 20.0);
    SimulationResults& r = simulationResults();
    Real mean = 0.0, max = 0.0;
    r.StreamEndProperties(kPropQuality, kInletEnd, 1) = 1.0;
    r.StreamEndProperties(kPropVapourDensity, kInletEnd, 1) = 30.0;
    EstimateElementDensities(5, 6, 1, mean, max);
    EXPECT_EQ(max, 30.0) << "two vapour ends";
    r.StreamEndProperties(kPropQuality, kOutletEnd, 1) = 0.5;
    r.StreamEndProperties(kPropLiquidDensity, kOutletEnd, 1) = 700.0;
    EstimateElementDensities(5, 6, 1, mean, max);
    EXPECT_EQ(max, 700.0) << "a two-phase outlet";
}

}  // namespace
}  // namespace pf
