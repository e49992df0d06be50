// The layer load, zig-zag, wall and layer detail results.
#include "simulation/results/LayerResults.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/AxialGrid.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/paths/ChainSteps.hpp"
#include "stores/Capacities.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/LayerResultWords.hpp"
#include "stores/simulation/ReportPointWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

using SR = SimulationResults;

//! Layers of the stack, at most.
constexpr Int kMaxStackLayers = decltype(SR::LayerDetailResults)::Extent2;
//! `LayerTypeStreams` code of a layer type that holds both ends of the stream.
constexpr Int kBothStreamEnds = 3;
//! A layer whose mean heat load per layer of its type is at most this [W]
//! gets no relative heat load.
constexpr Real kLeastLayerLoad = 0.1;
//! Start values of the extremes of a position: above and below every
//! temperature [K] and quality the stack can hold.
constexpr Real kExtremeStartHigh = 10000.0;
constexpr Real kExtremeStartLow = 0.0;

Int RoundToInt(Real x) { return static_cast<Int>(std::lround(x)); }

//! `a` / `b`, or not given when `b` is zero: no share of nothing.
Real Ratio(Real a, Real b) { return b != 0.0 ? a / b : NotGivenReal; }

//! Released (negative) and absorbed (positive) heat of a section or overall.
struct LoadSums {
    Real released = 0.0;
    Real absorbed = 0.0;
    void Add(Real q) {
        if (q < 0.0)
            released += q;
        else if (q > 0.0)
            absorbed += q;
    }
    //! `Exch_NumLayers` / (|released| + |absorbed|): the normaliser of the
    //! zig-zag curves; not given without any heat load.
    Real Normaliser(Real layers) const { return Ratio(layers, std::abs(released) + std::abs(absorbed)); }
};

//! The load sections along the axial grid: section k runs up to and with
//! axial position bound[k], the last one to the last position.
struct SectionBounds {
    Int sections = 1;
    Int bound[kMaxLoadSections + 1] = {};
    //! The section that axial position `j` lies in.
    Int Of(Int j) const {
        Int k = 1;
        while (k < sections && j > bound[k]) ++k;
        return k;
    }
};

//! The loads of every layer type by section and overall, and the released
//! and absorbed heat by section and overall.
struct LayerLoadSums {
    RealArray2<kMaxLoadSections, ArrayModel::MaxLayerTypes> section{};
    RealArray1<ArrayModel::MaxLayerTypes> total{};
    LoadSums overall;
    LoadSums bySection[kMaxLoadSections + 1];
    void Add(Int t, Int k, Real q) {
        section(k, t) += q;
        total(t) += q;
        bySection[k].Add(q);
        overall.Add(q);
    }
};

//! The heat a sector's stream takes up, m (h_out - h_in), in pieces along
//! its points (`Ipoint1` to `Ipoint2`, in flow order from its inlet): from its
//! inlet to its first point, between successive points, and from its last
//! point to its outlet. A piece between two points counts in the section of
//! the one further from end A, an end's piece in the section of its point,
//! whichever way the stream flows.
void AddSectorLoads(const SectorRecord& sector, const PointTable& points, const SectionBounds& bounds,
                    LayerLoadSums& sums) {
    const Int t = sector.Info(kSectorInfoLayerType);
    if (t < 1 || t > ArrayModel::MaxLayerTypes) return;
    const Real m = sector.InletState.MassFlow;
    const Real hIn = sector.InletState.SpecificEnthalpy;
    const Real hOut = sector.OutletState.SpecificEnthalpy;
    if (sector.Ipoint1 < 1 || sector.Ipoint2 < sector.Ipoint1) {
        sums.Add(t, bounds.Of(sector.Info(kSectorInfoOutletAxialIndex)), m * (hOut - hIn));
        return;
    }
    Real hPrevious = hIn;
    Int jPrevious = 0;
    for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p) {
        const PointRecord& point = points(p);
        const Real h = point.PointFlowState.SpecificEnthalpy;
        const Int j = point.Info(kPointInfoAxialIndex);
        sums.Add(t, bounds.Of(std::max(j, jPrevious)), m * (h - hPrevious));
        hPrevious = h;
        jPrevious = j;
    }
    sums.Add(t, bounds.Of(jPrevious), m * (hOut - hPrevious));
}

}  // namespace

void BuildLayerLoadAndZigZagResults(const SolverControlBlock& control, const PathTable& paths,
                                    const SectorTable& sectors, const PointTable& points) {
    SnapSplitPointsToAxialGrid();
    const ArrayModel& am = arrayModel;
    SimulationResults& sr = simulationResults();
    const Int N = gridCounts.words(kGridAxialPoints);
    const Int sections = std::clamp<Int>(am.IgeomPF(kIgeomPFLoadSections), 1, kMaxLoadSections);
    SectionBounds bounds;
    bounds.sections = sections;
    for (Int k = 1; k < sections; ++k) bounds.bound[k] = am.Ioption(kIoptionFirstSplitPoint + k - 1);
    bounds.bound[sections] = N;

    // The loads of the sectors the paths reach: after a re-division into
    // cells or layers those are the solution's, the earlier sectors and
    // their points keep the states of the phase before it.
    LayerLoadSums sums;
    Array1<bool, NetworkModel::MaxSectors> counted{};
    for (Int P = 1; P <= control.PathCount; ++P) {
        const PathRecord& path = paths(P);
        if (path.KnetPath != kPathOfSectors) continue;
        ChainSteps steps("BuildLayerLoadAndZigZagResults", NetworkModel::MaxSectors);
        for (Int s = path.Ifirst; s > 0; s = std::abs(sectors(s).InextSector)) {
            steps.Take();
            if (counted(s)) continue;
            counted(s) = true;
            AddSectorLoads(sectors(s), points, bounds, sums);
        }
    }

    for (Int t = 1; t <= am.IgeomPF(kIgeomPFHighestLayerType); ++t) {
        const Real n = static_cast<Real>(am.IgeomLay(kIgeomLayLayers, t));
        for (Int k = 1; k <= sections; ++k) sr.LayerLoadResults(k, t) = Ratio(sums.section(k, t), n);
        sr.LayerLoadResults(kLayerLoadAllLayers, t) = sums.total(t);
        sr.LayerLoadResults(kLayerLoadPerLayer, t) = Ratio(sums.total(t), n);
    }
    const LoadSums& overall = sums.overall;
    const auto& bySection = sums.bySection;

    // The zig-zag curves: the normalised per-layer loads summed over the stack.
    auto& zig = sr.ZigZagResults;
    zig.values(1) = 0.0;
    for (Int k = 1; k <= sections; ++k) zig.detail(1, k) = 0.0;
    const Real layers = static_cast<Real>(am.IgeomPF(kIgeomPFLayers));
    const Real g = overall.Normaliser(layers);
    const Int stack = std::min(am.IgeomPF(kIgeomPFPatternLayers), kMaxStackLayers);
    for (Int pos = 1; pos <= stack; ++pos) {
        const Int t = am.LayerTypeSequence(pos);
        const Real perLayer = sr.LayerLoadResults(kLayerLoadPerLayer, t);
        if (IsValueGiven(g) && IsValueGiven(zig.values(pos)) && IsValueGiven(perLayer))
            zig.values(pos + 1) = zig.values(pos) + g * perLayer;
        for (Int k = 1; k <= sections; ++k) {
            const Real gk = bySection[k].Normaliser(layers);
            const Real perLayerK = sr.LayerLoadResults(k, t);
            if (IsValueGiven(gk) && IsValueGiven(zig.detail(pos, k)) && IsValueGiven(perLayerK))
                zig.detail(pos + 1, k) = zig.detail(pos, k) + gk * perLayerK;
        }
    }
}

void BuildLayerDetailResults() {
    const ArrayModel& am = arrayModel;
    const NetworkModel& net = networkModel();
    SimulationResults& sr = simulationResults();
    const Int N = gridCounts.words(kGridAxialPoints);
    const Int stack = std::min(am.IgeomPF(kIgeomPFPatternLayers), kMaxStackLayers);

    // Per stream: the heat and pressure change of its layer at each stack
    // position, and its heat per layer type.
    RealArray2<kMaxStackLayers, kStreamCapacity> heatAt{};
    RealArray2<kMaxStackLayers, kStreamCapacity> pressureAt{};
    RealArray2<ArrayModel::MaxLayerTypes, kStreamCapacity> heatOfType{};

    // The largest temperature difference between adjacent stream layers.
    Real largest = 0.0;
    bool recorded = false;
    Int largestPosition = 0, largestLayer = 0, largestStream1 = 0, largestStream2 = 0;

    for (Int j = 1; j <= N; ++j) {
        RealArray1<ArrayModel::MaxLayerTypes> Tmin{FillWith, kExtremeStartHigh}, Tmax{FillWith, kExtremeStartLow};
        RealArray1<ArrayModel::MaxLayerTypes> xMin{FillWith, kExtremeStartHigh}, xMax{FillWith, kExtremeStartLow};
        RealArray1<ArrayModel::MaxLayerTypes> R1{}, R2{};
        const PointRecord& head = net.Points(j);
        const Real Tw0 = head.WallTemperature;
        Real wallMin = Tw0, wallMax = Tw0;
        Int wallMinNumber = 1, wallMaxNumber = 1;
        Real wallSum = Tw0;
        Real previousWall = Tw0;
        Real largestWallToWall = 0.0;
        Int largestWallType = 0, largestWallLayer = 0;

        const Int r = am.AxialGridPointRecords(kGridPointPlot, j);
        if (r != 0) {
            sr.PartingSheetTemperatures(1, r) = Tw0;
            sr.PartingSheetDistances(r) = head.Z_locatn;
        }

        ChainSteps steps("BuildLayerDetailResults", kMaxStackLayers);
        Real previousT = 0.0;
        Int previousStream = 0;
        Int m = 0;
        for (Int p = head.Iother; p != 0; p = net.Points(p).Iother) {
            steps.Take();
            ++m;
            const PointRecord& point = net.Points(p);
            const Int t = point.Info(kPointInfoLayerType);
            const bool inSector = point.Isector != 0;
            const SectorRecord* sector = inSector ? &net.Sectors(point.Isector) : nullptr;
            const Int stream = inSector ? sector->Istream : 0;
            const bool active = stream >= 1 && am.Istream(kIstreamFlowDirection, stream) != kFlowNoExchange;
            const Real T = inSector ? point.PointFlowState.Temperature : point.WallTemperature;
            const Real Tw = point.WallFaceTemperature2;

            if (m > 1 && std::abs(T - previousT) > largest && stream != 0 && previousStream != 0) {
                largest = std::abs(T - previousT);
                recorded = true;
                largestPosition = j, largestLayer = m, largestStream1 = previousStream, largestStream2 = stream;
            }
            if (r != 0) {
                sr.PartingSheetTemperatures(m + 1, r) = Tw;
                sr.LayerSavedTemperatures(m, r) = T;
            }
            if (Tw > wallMax) wallMax = Tw, wallMaxNumber = m + 1;
            if (Tw < wallMin) wallMin = Tw, wallMinNumber = m + 1;
            wallSum += Tw;
            // The type's largest wall-to-wall difference so far, before this
            // layer's own.
            if (R2(t) > largestWallToWall) largestWallToWall = R2(t), largestWallLayer = m, largestWallType = t;

            if (!active) {
                R2(t) = std::max(R2(t), std::abs(previousWall - Tw));
            } else {
                const Real x = point.PointFlowState.VapourFraction;
                Tmin(t) = std::min(Tmin(t), T), Tmax(t) = std::max(Tmax(t), T);
                xMin(t) = std::min(xMin(t), x), xMax(t) = std::max(xMax(t), x);
                R1(t) = std::max({R1(t), std::abs(Tw - T), std::abs(previousWall - T)});
                R2(t) = std::max(R2(t), std::abs(previousWall - Tw));
                auto& L = sr.LayerPointResults;
                L(kLayerPointTemperatureRange, j, t) = Tmax(t) - Tmin(t);
                L(kLayerPointTemperatureMin, j, t) = Tmin(t);
                L(kLayerPointTemperatureMax, j, t) = Tmax(t);
                L(kLayerPointQualityRange, j, t) = xMax(t) - xMin(t);
                L(kLayerPointQualityMin, j, t) = xMin(t);
                L(kLayerPointQualityMax, j, t) = xMax(t);
                L(kLayerPointMaxTwTs, j, t) = R1(t);
                L(kLayerPointMaxTwTw, j, t) = R2(t);
                if (p == sector->Ipoint2) {
                    // The layer's row: its outlet state where its side ends
                    // at a stream distributor or header.
                    auto& D = sr.LayerDetailResults;
                    const Int g = sector->Info(kSectorInfoGeomSide);
                    D(kLayerDetailLayerNumber, m, stream) = static_cast<Real>(m);
                    D(kLayerDetailLayerType, m, stream) = static_cast<Real>(t);
                    if (am.IgeomSide(kIgeomSideInletKind, g) == kSideEndStream)
                        D(kLayerDetailInletFlow, m, stream) = sector->InletState.MassFlow;
                    if (am.IgeomSide(kIgeomSideOutletKind, g) == kSideEndStream) {
                        D(kLayerDetailOutletTemperature, m, stream) = sector->OutletState.Temperature;
                        D(kLayerDetailPressureChange, m, stream) =
                            sector->OutletState.Pressure - am.ApThx(kEndPressure, kInletEnd, stream);
                        D(kLayerDetailOutletFlow, m, stream) = sector->OutletState.MassFlow;
                    }
                    heatAt(m, stream) += sector->HeatLoad;
                    heatOfType(t, stream) += sector->HeatLoad;
                    pressureAt(m, stream) += sector->SectorDpParts(kDpPartFriction);
                }
            }
            previousWall = Tw;
            previousT = T;
            previousStream = stream;
        }

        auto& P = sr.ResultPointTable;
        P(kResultPointWallMean, j) = wallSum / static_cast<Real>(stack + 1);
        P(kResultPointWallRange, j) = wallMax - wallMin;
        P(kResultPointWallMinimum, j) = wallMin;
        P(kResultPointWallMaximum, j) = wallMax;
        P(kResultPointMaxTwTw, j) = largestWallToWall;
        P(kResultPointMaxTwTwLayerType, j) = static_cast<Real>(largestWallType);
        P(kResultPointMaxTwTwLayerNumber, j) = static_cast<Real>(largestWallLayer);
        P(kResultPointMaxTwWallNumber, j) = static_cast<Real>(wallMaxNumber);
        P(kResultPointMinTwWallNumber, j) = static_cast<Real>(wallMinNumber);
    }

    if (recorded) {
        sr.LargestLayerDifference(kLargestDifference) = largest;
        sr.LargestLayerDifference(kLargestDifferenceDistance) = am.AxialGridPositions(largestPosition);
        sr.ReportPointCounts(kReportCountMaxDTlayer2) = largestLayer;
        sr.ReportPointCounts(kReportCountMaxDTpoint) = largestPosition;
        sr.ReportPointCounts(kReportCountMaxDTstream1) = largestStream1;
        sr.ReportPointCounts(kReportCountMaxDTstream2) = largestStream2;
    }

    // Per stream: relative heat loads and pressure losses of its layers, and
    // its rows moved up without gaps.
    auto& D = sr.LayerDetailResults;
    for (Int s = 1; s <= am.Ioption(kIoptionStreamCount); ++s) {
        Real pressureSum = 0.0;
        Int c = 0;
        for (Int pos = 1; pos <= stack; ++pos) {
            if (am.LayerTypeStreams(s, am.LayerTypeSequence(pos)) != kBothStreamEnds) continue;
            pressureSum += pressureAt(pos, s);
            ++c;
        }
        const Real meanPressure = c >= 1 ? pressureSum / static_cast<Real>(c) : NotGivenReal;
        for (Int pos = 1; pos <= stack; ++pos) {
            const Int t = am.LayerTypeSequence(pos);
            const Int code = am.LayerTypeStreams(s, t);
            if (code == 0) continue;
            const Real q = Ratio(heatOfType(t, s), static_cast<Real>(am.IgeomLay(kIgeomLayLayers, t)));
            if (IsValueGiven(q) && std::abs(q) > kLeastLayerLoad)
                D(kLayerDetailRelativeHeatLoad, pos, s) = heatAt(pos, s) / q;
            if (code == kBothStreamEnds && IsValueGiven(meanPressure) && meanPressure != 0.0)
                D(kLayerDetailRelativePressureLoss, pos, s) = pressureAt(pos, s) / meanPressure;
        }
        Int kept = 0;
        for (Int row = 1; row <= stack; ++row) {
            if (RoundToInt(D(kLayerDetailLayerNumber, row, s)) <= 0) continue;
            ++kept;
            if (kept < row)
                for (Int slot = 1; slot <= kLayerDetailSlots; ++slot) D(slot, kept, s) = D(slot, row, s);
        }
        for (Int row = kept + 1; row <= stack; ++row)
            for (Int slot = 1; slot <= kLayerDetailSlots; ++slot) D(slot, row, s) = NotGivenReal;
    }
}

}  // namespace pf
