// The weights of the exchanger and the fluid volumes of its streams.
#include "simulation/results/ExchangerWeights.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "properties/MetalConductivity.hpp"
#include "stores/PhaseCodes.hpp"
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
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

using Lists = LayerElementListTables;
using SR = SimulationResults;

constexpr Int kElements = decltype(Lists::Layer_ElementLength)::Extent1;  //!< entries of an element list
constexpr Int kProfileRows = decltype(SR::StreamPropertyProfiles)::Extent2;
constexpr Int kStreams = ArrayModel::MaxStreams;
constexpr Int kMetals = 3;

//! The metal tables below are indexed by `MetalCode`.
static_assert(kMetalAluminium == 1 && kMetalStainless == 2 && kMetalTitanium == kMetals);
//! Densities of aluminium, stainless steel and titanium [kg/m3].
constexpr std::array<Real, kMetals> kMetalDensities{2700.0, 7700.0, 4500.0};
//! Allowable stresses of the header metals, in the same order [Pa].
constexpr std::array<Real, kMetals> kHeaderAllowableStresses{6.76e7, 1.12e8, 1.3e8};

//! Elements shorter than this weigh nothing [m].
constexpr Real kShortestElement = 0.001;
//! Each nozzle is a tube of this length [m].
constexpr Real kNozzleLength = 0.15;
//! The row searches of the densities start beyond any row.
constexpr Int kNoRowBelow = -100;
constexpr Int kNoRowAbove = 100;

//! Distributor types whose header runs along the distributor's length B: the
//! corner and mid-end distributors and side type 5.
constexpr std::array<Int, 3> kHeaderAlongLengthB{2, 3, 5};
//! The twin mid-end distributor: its side-bar correction counts twice.
constexpr Int kTwinMidEndDistributor = 13;

//! The header locations that get a header: the inlet, outlet and
//! redistributor ends of a distributor set (an intermediate end has none).
constexpr Int kHeaderLocations = kRedistributorEnd;

//! What the distributor of a stream end left for the stream's later elements
//! at that end: its type, its element's side-bar count and its header length.
struct KeptEnd {
    bool done = false;
    Int type = 0;
    Int sideBars = 0;
    Real headerLength = 0.0;  //!< [m]
};

//! The private work tables of one weighing.
struct WeightWork {
    Array2<KeptEnd, kHeaderLocations, kStreams> ends{};
    RealArray1<kStreams> coreVolume{FillWith, 0.0};    //!< fluid volume in the core, one exchanger [m3]
    RealArray1<kStreams> headerVolume{FillWith, 0.0};  //!< fluid volume in the headers, one exchanger [m3]
};

//! The four masses of a layer type, one exchanger [kg].
struct LayerMasses {
    Real metal = 0.0;
    Real water = 0.0;
    Real operating = 0.0;    //!< fluid at the largest end density of its stream
    Real meanDensity = 0.0;  //!< fluid at its mean local density

    void Add(Real metalMass, Real fluidVolume, Real maxDensity, Real meanLocalDensity) {
        metal += metalMass;
        water += kWaterDensity * fluidVolume;
        operating += maxDensity * fluidVolume;
        meanDensity += meanLocalDensity * fluidVolume;
    }
};

//! The block's dimensions [m], codes and metal.
struct Block {
    Real width = 0.0;
    Real sideBar = 0.0;
    Real effectiveWidth = 0.0;
    Real partingSheet = 0.0;
    Real exchangersPerUnit = 1.0;
    Int layerStructure = 0;
    Real metalDensity = 0.0;  //!< [kg/m3]
};

//! One element of a layer type's list.
struct Element {
    Int stream = 0;
    Int number = 0;
    Int type = 0;
    Real length = 0.0;    //!< [m]
    Real distance = 0.0;  //!< of its far end from end A [m]
};

Element ReadElement(Int j, Int t) {
    const Lists& lists = arrayModel.LayerElementLists;
    return {lists.Layer_StreamNo(j, t), lists.Layer_ElementNo(j, t), lists.Layer_ElementType(j, t),
            lists.Layer_ElementLength(j, t), lists.Layer_ElementDistance(j, t)};
}

//! The type of element j of the list of layer type t; 0 outside 1..count.
Int TypeAt(Int j, Int t, Int count) {
    return j >= 1 && j <= count ? arrayModel.LayerElementLists.Layer_ElementType(j, t) : 0;
}

bool In(Int k, std::initializer_list<Int> codes) { return std::find(codes.begin(), codes.end(), k) != codes.end(); }

//! Elements that make their element number the current distributor record.
bool StartsDistributor(Int k) {
    return In(k, {kInletDistributor, kOutletDistributor, kRedistributorA, kRedistributorB, kIntermediateInlet,
                  kIntermediateOutlet, kCrossflowInlet, kCrossflowOutlet, kSectionEndA, kSectionEndB});
}

//! Side-bar widths by which an element's flow width exceeds the effective
//! width: at an inlet or outlet distributor, at a redistributor or an
//! intermediate distributor, along a crossflow pass.
constexpr Int kEndDistributorSideBars = 3;
constexpr Int kInnerDistributorSideBars = 1;
constexpr Int kPassSideBars = 2;

Int SideBarCount(Int k) {
    if (In(k, {kInletDistributor, kOutletDistributor})) return kEndDistributorSideBars;
    if (In(k, {kRedistributorA, kRedistributorB, kIntermediateInlet, kIntermediateOutlet}))
        return kInnerDistributorSideBars;
    if (In(k, {kCrossflowPass, kRepeatedZone})) return kPassSideBars;
    return 0;
}

//! The end of the distributor record an element with side bars belongs to.
Int HeaderLocationOf(Int k) {
    if (k == kOutletDistributor) return kOutletEndOfSet;
    if (In(k, {kRedistributorA, kRedistributorB})) return kRedistributorEnd;
    if (In(k, {kIntermediateInlet, kIntermediateOutlet})) return kIntermediateEnd;
    return kInletEndOfSet;  // an inlet distributor, a crossflow pass or a repeated zone
}

//! The fin of an element: its own, else the layer type's first pad fin, first
//! zone fin or first empty-zone fin; 0 when the type has none.
Int FinOf(Int j, Int t) {
    const ArrayModel& am = arrayModel;
    Int f = am.LayerElementLists.Layer_ElementFin(j, t);
    for (Int word : {kIgeomLayFirstPadFin, kIgeomLayFirstZoneFin, kIgeomLayFirstEmptyZoneFin})
        if (f == 0) f = am.IgeomLay(word, t);
    return f;
}

//! The layer height and blockage of an element's fin or generic layer.
struct LayerFill {
    Real height = 0.0;    //!< [m]
    Real blockage = 0.0;  //!< blocked share of the flow cross-section
    Real wall = 0.0;      //!< wall thickness of a generic layer [m]
    Int internals = 0;    //!< the layer internals code; 0 without a fin
};

LayerFill FillOf(Int f) {
    const ArrayModel& am = arrayModel;
    if (f < 1 || f > ArrayModel::MaxFinSlots) return {};  // nothing to weigh without a fin
    LayerFill fill{am.FinDimensionTable(kFinHeight, f), am.FinDimensionTable(kFinBlockageFraction, f), 0.0,
                   am.FinCodeTable(kFinCodeInternals, f)};
    if (fill.internals >= kFirstGenericInternals) {
        fill.height = am.GenericLayerTable(kGenericLayerHeight, f);
        fill.blockage = am.GenericLayerTable(kGenericBlockageFraction, f);
        fill.wall = am.GenericLayerTable(kGenericWallThickness, f);
    }
    return fill;
}

//! The axial positions of an element that runs from `from` to `to` [m]: the
//! first position at or beyond `from` (0 when none) and the last at or before
//! `to` (the last position when none).
void ElementPositions(Real from, Real to, Int& first, Int& last) {
    const ArrayModel& am = arrayModel;
    const Int positions = std::clamp<Int>(gridCounts.words(kGridAxialPoints), 0, ArrayModel::MaxAxialPoints);
    first = 0;
    for (Int p = 1; p <= positions && first == 0; ++p)
        if (am.AxialGridPositions(p) >= from) first = p;
    last = positions;
    for (Int p = positions; p >= 1; --p) {
        if (am.AxialGridPositions(p) <= to) {
            last = p;
            break;
        }
    }
}

//! The header length D of a stream end whose distributor has type d, its
//! element type k and length l [m], the next element's number and the
//! distributor record's end.
Real HeaderLength(Int d, Int k, Real l, Int nextNumber, Int location, Int record, Real effectiveWidth) {
    const ArrayModel& am = arrayModel;
    const Real lengthA = am.Distrib(kDistribLengthA, location, record);
    // A distributor without header still needs a length for the side-bar
    // correction of its stream's elements: its own length A.
    if (d == kDirectType) return lengthA;
    Real D = lengthA;
    if (d == kWholeWidthType)
        D = effectiveWidth;
    else if (std::ranges::find(kHeaderAlongLengthB, d) != kHeaderAlongLengthB.end())
        D = am.Distrib(kDistribLengthB, location, record);
    // A crossflow pass is fed over its length; a repeated zone over the length of one of its passes.
    if (k == kCrossflowPass)
        D = l;
    else if (k == kRepeatedZone)
        D = l / static_cast<Real>(std::max<Int>(1, nextNumber));
    return D;
}

//! What an element takes from its stream's distributor: its side-bar count,
//! the distributor's type (0 none) and header length.
struct EndTerms {
    Int sideBars = 0;
    Int type = 0;
    Real headerLength = 0.0;  //!< [m]
};

//! The distributor terms of element j (list of layer type t, `count`
//! elements) under distributor record `record`; the first element of a stream
//! at a header location weighs the header into `masses` and the stream's
//! header volume, once for the run.
EndTerms DistributorTerms(const Block& block, const Element& el, Int j, Int t, Int count, Int record, Real meanDensity,
                          Real maxDensity, LayerMasses& masses, WeightWork& work) {
    const ArrayModel& am = arrayModel;
    EndTerms end{SideBarCount(el.type)};
    if (end.sideBars == 0 || el.number == 0 || record < 1 || record > ArrayModel::MaxDistributorSets) return end;
    const Int location = HeaderLocationOf(el.type);
    // A pass feeds a header on each side unless a pass is beside it on that side.
    Real headers = 1.0;
    if (In(el.type, {kCrossflowPass, kRepeatedZone})) {
        headers = 2.0;
        if (TypeAt(j - 1, t, count) == kCrossflowPass) headers -= 1.0;
        if (TypeAt(j + 1, t, count) == kCrossflowPass) headers -= 1.0;
    }
    const Int s = el.stream;
    if (location > kHeaderLocations || s < 1 || s > kStreams) return end;
    KeptEnd& kept = work.ends(location, s);
    if (kept.done) return {kept.sideBars, kept.type, kept.headerLength};

    // At a distributor entering from the side the flow width takes in one side
    // bar, two with a header on each side; entering from the end, none.
    if (end.sideBars == kEndDistributorSideBars) end.sideBars = 1;
    end.type = am.Idistrib(kIdistribType, location, record);
    if (am.Idistrib(kIdistribHeaderLocation, location, record) == kHeaderBothSides) {
        headers = 2.0;
        end.sideBars = 2;
    }
    if (end.type < kFirstSideDistributor) end.sideBars = 0;
    const Int nextNumber = j < count ? am.LayerElementLists.Layer_ElementNo(j + 1, t) : 0;
    end.headerLength = HeaderLength(end.type, el.type, el.length, nextNumber, location, record, block.effectiveWidth);
    kept = {true, end.type, end.sideBars, end.headerLength};
    if (end.type == kDirectType) return end;

    const Real nozzles =
        static_cast<Real>(am.Idistrib(kIdistribNozzlesPerUnit, location, record)) / block.exchangersPerUnit;
    Real metalVolume = 0.0, fluidVolume = 0.0;
    ComputeHeaderWeight(end.headerLength, am.Distrib(kDistribNozzleDiameter, location, record), nozzles, s, metalVolume,
                        fluidVolume);
    metalVolume *= headers;
    fluidVolume *= headers;
    masses.Add(block.metalDensity * metalVolume, fluidVolume, maxDensity, meanDensity);
    work.headerVolume(s) += fluidVolume;
    return end;
}

//! The masses of the layers of layer type t, one exchanger, with the headers
//! its elements are the first to reach.
LayerMasses WeighLayerType(const Block& block, Int t, WeightWork& work) {
    const ArrayModel& am = arrayModel;
    const Real layers = static_cast<Real>(am.IgeomLay(kIgeomLayLayers, t));
    const Int count = std::clamp<Int>(am.IgeomLay(kIgeomLayElements, t), 0, kElements);
    LayerMasses masses;
    Real previousDistance = 0.0;
    Int record = 0;  // the current distributor record
    for (Int j = 1; j <= count; ++j) {
        const Element el = ReadElement(j, t);
        if (StartsDistributor(el.type)) record = el.number;
        const Real l = el.length;
        if (!(l >= kShortestElement)) continue;

        const Int kind = el.stream > 0 ? am.Istream(kIstreamFlowDirection, el.stream) : kFlowNoExchange;
        LayerFill fill = FillOf(FinOf(j, t));
        Real meanDensity = 0.0, maxDensity = 0.0;
        if (el.type == kEndBar) {
            fill.blockage = 1.0;  // a solid bar
        } else if (el.type != kEndOfList && el.type != kEmptyZone && kind != kFlowNoExchange) {
            Int first = 0, last = 0;
            ElementPositions(previousDistance, el.distance, first, last);
            EstimateElementDensities(first, last, el.stream, meanDensity, maxDensity);
        }

        const EndTerms end = DistributorTerms(block, el, j, t, count, record, meanDensity, maxDensity, masses, work);

        // The body: fins and fluid over the flow width, side bars beside it.
        const Real flowWidth = block.effectiveWidth + static_cast<Real>(end.sideBars) * block.sideBar;
        const Real area = flowWidth * l;
        Real fluidVolume = fill.height * area * (1.0 - fill.blockage);
        Real metalVolume = fill.height * (area * fill.blockage + (block.width - flowWidth) * l);
        if (fill.internals >= kFirstGenericInternals) metalVolume += fill.wall * block.width * l;
        if (fill.internals == kCorrugatedFinInternals && block.layerStructure == kLayersWithOwnSheets)
            metalVolume += block.partingSheet * block.width * l;
        // Inside the list, the side bars a distributor opens hold fluid along its header.
        if (j != 1 && j != count && end.type != 0) {
            Real ratio = end.headerLength / block.effectiveWidth;
            if (end.type == kTwinMidEndDistributor) ratio *= 2.0;
            const Real opened = ratio * fluidVolume * block.sideBar / l;
            fluidVolume += opened;
            metalVolume -= opened;
        }
        metalVolume *= layers;
        fluidVolume *= layers;
        // An empty zone that closes the list holds no fluid.
        if (el.type == kEmptyZone && j >= count - 1) fluidVolume = 0.0;

        masses.Add(block.metalDensity * metalVolume, fluidVolume, maxDensity, meanDensity);
        if (el.stream >= 1 && el.stream <= kStreams) work.coreVolume(el.stream) += fluidVolume;
        previousDistance = el.distance;
    }
    return masses;
}

//! (1 - a) rhoL + a rhoV of entry (j, s) of a profile or end table [kg/m3].
template <typename Table>
Real MixedDensity(const Table& table, Int j, Int s) {
    const Real a = table(kPropVoidFraction, j, s);
    return (1.0 - a) * table(kPropLiquidDensity, j, s) + a * table(kPropVapourDensity, j, s);
}

}  // namespace

Real MetalDensity(Int metal) {
    if (metal < 1 || metal > kMetals) throw InternalError("MetalDensity", metal, kMetals);
    return kMetalDensities[static_cast<std::size_t>(metal - 1)];
}

Real HeaderAllowableStress(Int metal) {
    if (metal < 1 || metal > kMetals) throw InternalError("HeaderAllowableStress", metal, kMetals);
    return kHeaderAllowableStresses[static_cast<std::size_t>(metal - 1)];
}

void ComputeHeaderWeight(Real length, Real nozzleDiameter, Real nozzles, Int stream, Real& metalVolume,
                         Real& fluidVolume) {
    const ArrayModel& am = arrayModel;
    const Real D = length;
    const Real d = nozzleDiameter;
    const Real H = am.AgeomPF(kAgeomPFStackHeight);
    const Real P = am.Astream(kAstreamDesignPressure, stream);
    const Real S = HeaderAllowableStress(am.IgeomPF(kIgeomPFMetal));
    // Barlow's hoop stress P D / (2 t) of a thin-walled cylinder below S.
    Real t = kHeaderWallSteps.back();
    for (Real step : kHeaderWallSteps) {
        if (step * S > 0.5 * D * P) {
            t = step;
            break;
        }
    }
    constexpr Real pi = kPiFiveDecimals;
    const Real disc = pi / 4.0 * D * D;
    fluidVolume = disc / 2.0 * (H - 2.0 * t);
    const Real nozzleMetal = pi * d * kNozzleLength * t - pi / 4.0 * d * d * t;
    metalVolume = pi * 0.5 * D * H * t + disc * t + nozzles * nozzleMetal;
}

void EstimateElementDensities(Int firstPosition, Int lastPosition, Int stream, Real& meanDensity, Real& maxDensity) {
    const ArrayModel& am = arrayModel;
    const SR& sr = simulationResults();
    const auto& rows = sr.StreamPropertyProfiles;
    const auto& ends = sr.StreamEndProperties;
    const Int rowCount = std::clamp<Int>(am.Istream(kIstreamProfilePointCount, stream), 0, kProfileRows);
    auto pointOf = [&](Int k) { return static_cast<Int>(std::round(rows(kPropPointNumber, k, stream))); };

    Int below = kNoRowBelow, above = kNoRowAbove, counted = 0;
    Real sum = 0.0;
    for (Int k = 1; k <= rowCount; ++k) {
        const Int p = pointOf(k);
        if (p < firstPosition) {
            below = std::max(below, k);
        } else if (p > lastPosition) {
            above = std::min(above, k);
        } else {
            sum += MixedDensity(rows, k, stream);
            counted += 1;
        }
    }

    const Int inlet = am.IgeomStr(kIgeomStrFirstGridRecord + kSideGridInletReferencePoint - 1, stream);
    const Int outlet = am.IgeomStr(kIgeomStrFirstGridRecord + kSideGridOutletReferencePoint - 1, stream);
    if (counted > 0) {
        meanDensity = sum / static_cast<Real>(counted);
    } else if (firstPosition == inlet || lastPosition == inlet) {
        meanDensity = MixedDensity(ends, kInletEnd, stream);
    } else if (firstPosition == outlet || lastPosition == outlet) {
        meanDensity = MixedDensity(ends, kOutletEnd, stream);
    } else {
        // The row before the range, or the one after it when the profile ends
        // nearer the range's upper end.
        Int row = below;
        if (rowCount >= 1) {
            const Real p = static_cast<Real>(pointOf(rowCount));
            const Real upper = static_cast<Real>(std::max(firstPosition, lastPosition));
            const Real lower = static_cast<Real>(std::min(firstPosition, lastPosition));
            if (std::abs(p - upper) < std::abs(p - lower)) row = above;
        }
        meanDensity = row >= 1 && row <= kProfileRows ? MixedDensity(rows, row, stream) : 0.0;
    }

    maxDensity = std::max(ends(kPropVapourDensity, kInletEnd, stream), ends(kPropVapourDensity, kOutletEnd, stream));
    for (Int end : {kInletEnd, kOutletEnd})
        if (ends(kPropQuality, end, stream) < kVapourQualityLimit)
            maxDensity = std::max(maxDensity, ends(kPropLiquidDensity, end, stream));
}

void ComputeExchangerWeights() {
    ArrayModel& am = arrayModel;
    Block block;
    block.width = am.AgeomPF(kAgeomPFCoreWidth);
    block.sideBar = am.AgeomPF(kAgeomPFSideBarWidth);
    block.effectiveWidth = am.AgeomPF(kAgeomPFEffectiveWidth);
    block.partingSheet = am.AgeomPF(kAgeomPFPartingSheetThickness);
    block.exchangersPerUnit = static_cast<Real>(am.IgeomPF(kIgeomPFExchangersPerUnit));
    block.layerStructure = am.Ioption(kIoptionLayerStructure);
    block.metalDensity = MetalDensity(am.IgeomPF(kIgeomPFMetal));
    const Real parallel = static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));

    // The cap sheets, and the parting sheets between the layers unless the
    // layers bring walls of their own.
    const Real L = am.AgeomPF(kAgeomPFCoreLength);
    const Real capSheets = 2.0 * am.AgeomPF(kAgeomPFCapSheetThickness);
    const Real partingSheets = static_cast<Real>(am.IgeomPF(kIgeomPFLayers) - 1) * block.partingSheet;
    Real sheets = L * block.width * capSheets;
    if (block.layerStructure <= kLayersBetweenPartingSheets) sheets += L * block.width * partingSheets;
    const Real sheetMass = sheets * parallel * block.metalDensity;
    for (Int word : {kAgeomPFWeightEmpty, kAgeomPFWeightFullWater, kAgeomPFWeightOperating, kAgeomPFWeightMeanDensity})
        am.AgeomPF(word) = sheetMass;

    WeightWork work;
    const Int layerTypes = std::clamp<Int>(am.Ioption(kIoptionLayerTypeCount), 0, ArrayModel::MaxLayerTypes);
    for (Int t = 1; t <= layerTypes; ++t) {
        if (am.IgeomLay(kIgeomLayLayers, t) == 0) continue;
        const LayerMasses m = WeighLayerType(block, t, work);
        am.AgeomPF(kAgeomPFWeightEmpty) += m.metal * parallel;
        am.AgeomPF(kAgeomPFWeightFullWater) += (m.metal + m.water) * parallel;
        am.AgeomPF(kAgeomPFWeightOperating) += (m.metal + m.operating) * parallel;
        am.AgeomPF(kAgeomPFWeightMeanDensity) += (m.metal + m.meanDensity) * parallel;
    }

    const Int streams = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, kStreams);
    for (Int s = 1; s <= streams; ++s)
        am.AgeomStr(kAgeomStrVolume, s) = (work.coreVolume(s) + work.headerVolume(s)) * parallel;
}

}  // namespace pf
