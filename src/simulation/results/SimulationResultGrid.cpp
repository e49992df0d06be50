// The result grid of a solved simulation: one pass over the cells of axial
// and width positions, reducing each cell's chain of points to one state per
// stream and per layer type, then the exchanger and stream totals and the
// other result builders.
#include "simulation/results/SimulationResultGrid.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/StreamComposition.hpp"
#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/paths/ChainSteps.hpp"
#include "simulation/paths/SectorCellSplit.hpp"
#include "simulation/results/DropPartChecks.hpp"
#include "simulation/solver/NetworkSolver.hpp"
#include "stores/Capacities.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/DrawOffTableWords.hpp"
#include "stores/run/words/IgeomHeaderWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/simulation/CellGrid.hpp"
#include "stores/simulation/LayerResultWords.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "stores/simulation/RRexchangerWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/StreamPointWords.hpp"
#include "stores/simulation/StreamPropertyWords.hpp"

namespace pf {

namespace {

using SR = SimulationResults;
constexpr Int kStreams = kStreamCapacity;
constexpr Int kLayerTypes = kLayerTypeCapacity;
constexpr Int kAxial = ArrayModel::MaxAxialPoints;
constexpr Int kWidths = decltype(ArrayModel::WidthPositions)::Extent1;
//! Result indices and result rows run 1 to this.
constexpr Int kResultRows = decltype(SR::ResultPointTable)::Extent2;

//! A stream-to-wall or hot-to-cold difference smaller than this is taken as
//! this (negative for a cold stream's difference to its wall), so that
//! nothing divides by it [K].
constexpr Real kLeastDifference_K = 0.001;
//! Smallest difference of a stream that never meets the other side [K].
constexpr Real kNoDifferenceMet_K = 10000.0;
//! Hot and cold means are formed only above this film conductance [W/(m K)].
constexpr Real kLeastConductance = 0.1;
//! The outlet dew point replaces the one met along the stream only above
//! this fraction of the outlet temperature.
constexpr Real kOutletDewFraction = 0.9;
//! A checking calculation warns of a stream below this share of its load [%].
constexpr Real kSpecifiedLoadPercent = 99.0;
//! The heat balance may be out by this much [%].
constexpr Real kHeatBalanceLimitPercent = 1.0;

//! What the walk keeps of one stream from start to end.
struct StreamWork {
    bool takesPart = false;
    bool hot = false;
    bool crossflow = false;
    bool twoPhase = false;
    bool temperatureSums = false;  //!< its side carries an alternative element code
    bool liquidReynolds = false;
    bool vapourReynolds = false;
    bool voidFraction = false;
    Int lo = 0;
    Int hi = 0;
    Int inletStation = 0;
    Int outletStation = 0;
    Int stations = 0;  //!< N: axial positions between its inlet and outlet station
    Int profileCount = 0;
    Int resultCount = 0;  //!< cells of the current width position it appeared in
    Int crossflowCounter = 0;
    Int crossflowRow = 0;
    Real minDifference = kNoDifferenceMet_K;
    Real S1 = 0.0;  //!< sum of Q
    Real S2 = 0.0;  //!< sum of Q / film coefficient
    Real S3 = 0.0;  //!< sum of Q x fin efficiency
    Real S4 = 0.0;  //!< sum of Q x stream-to-wall difference
    Real previousQuality = 1.0;
    bool captured = false;
    Real firstThirdGradient = 0.0;
    Real lastThirdGradient = 0.0;
};

//! One stream's sums over its points in one cell.
struct CellStream {
    bool present = false;
    Real flow = 0.0;
    Real flowP = 0.0;
    Real flowT = 0.0;
    Real flowH = 0.0;
    Real area = 0.0;
    Real areaWall = 0.0;
    Real areaFlux = 0.0;
    Real areaHTC = 0.0;
    Real areaFilm = 0.0;
    Real areaFin = 0.0;
    Real areaFriction = 0.0;
    Real areaGravity = 0.0;
    Real areaThird = 0.0;
    Real areaReLiquid = 0.0;
    Real areaReVapour = 0.0;
    Real areaVoid = 0.0;
    Real cumulativeLoad = 0.0;
    Real sectorArea = 0.0;
    Real zPath = 0.0;
    Real load = 0.0;  //!< Q: area-weighted heat flux [W]
    Int geometrySide = 0;
    Int crossflowPass = 0;
    Int passBlock = 0;
};

//! One layer type's stream and sums in one cell.
struct CellLayer {
    Int stream = 0;
    Real flow = 0.0;
    Real flowP = 0.0;
    Real flowT = 0.0;
    Real flowH = 0.0;
};

//! The whole work state of one call; it starts afresh at every call.
struct GridWork {
    Int nL = 0;
    Int nW = 0;
    Int nR = 0;
    Int rowCounter = 0;
    Array1<StreamWork, kStreams> streams;
    Array1<CellStream, kStreams> cell;
    Array1<CellLayer, kLayerTypes> layers;
    RealArray1<kAxial> dx{};
    RealArray1<kWidths> dy{};
    IntArray1<kWidths> row{};
    //! The streams and layer types the current cell has written to, cleared
    //! before the next cell instead of every entry.
    IntArray1<kStreams> touchedStreams{};
    Int touchedStreamCount = 0;
    IntArray1<kLayerTypes> touchedLayers{};
    Int touchedLayerCount = 0;
    //! Cumulative hot and cold loads along the length, of the width position walked last.
    RealArray1<kAxial> hotLoad{};
    RealArray1<kAxial> coldLoad{};
    Real sumLoad = 0.0;
    Real sumLoadOverDifference = 0.0;
};

//! Half the interval to each neighbour of position i among n positions.
template <class Positions>
Real CellSize(const Positions& x, Int i, Int n) {
    const auto D = [&](Int k) { return k < 1 ? 0.0 : x(std::min(k + 1, n)) - x(k); };
    return 0.5 * (D(i) + D(i - 1));
}

//! The row of width position j of nW, with rows spaced (nW - 1) / (nR - 1)
//! apart; the first position is row 1 and the last row nR. With one row
//! only the first position is reported; a spacing below 1 reports every
//! position until the counter reaches nR - 1.
Int RowOfWidthPosition(Int j, Int nW, Int nR, Int& counter) {
    if (j == 1) {
        counter = 1;
        return 1;
    }
    if (nR <= 1) return 0;
    if (j == nW) return nR;
    const Int sigma = (nW - 1) / (nR - 1);
    if ((sigma == 0 || (j - 1) % sigma == 0) && counter <= nR - 2) {
        ++counter;
        return counter;
    }
    return 0;
}

Real Mean(Real sum, Real weight) { return weight > 0.0 ? sum / weight : NotGivenReal; }

//! Copies, stream set-up, messages 454 and 455, the reported row count.
void StartStreams(GridWork& w, RunStatus& status) {
    const ArrayModel& am = arrayModel;
    SR& sr = simulationResults();
    const Int n = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, kStreams);
    const bool crossflowUnit = am.IgeomPF(kIgeomPFExchangerType) != kStandardCore;
    const Int calcMode = am.Ioption(kIoptionCalculationMode);
    const NetworkModel& m = networkModel();

    StreamIntAnswers phase{};
    StreamRealAnswers unused{FillWith, NotGivenReal};
    QueryStreamComposition(kQueryPhaseIndicator, n, 0, phase, unused);

    for (Int s = 1; s <= n; ++s) {
        StreamWork& sw = w.streams(s);
        if (am.Istream(kIstreamFlowDirection, s) == kFlowNoExchange) continue;
        sw.takesPart = true;
        sw.hot = am.Istream(kIstreamType, s) == kHotStream;
        sw.crossflow = crossflowUnit && am.IgeomStr(kIgeomStrHeaderFedPasses, s) != 0;
        sw.twoPhase = phase(s) == kTwoPhase;
        sw.temperatureSums = m.Sides(s).MixLink > 0;
        const Real xIn = am.ApThx(kEndQuality, kInletEnd, s);
        const Real xOut = am.ApThx(kEndQuality, kOutletEnd, s);
        sw.liquidReynolds = xIn < kVapourQualityLimit || xOut < kVapourQualityLimit;
        sw.vapourReynolds = xIn > kLiquidQualityLimit || xOut > kLiquidQualityLimit;
        sw.voidFraction = std::abs(xIn - xOut) > kLiquidQualityLimit;
        sw.inletStation = am.IgeomStr(kIgeomStrInletReferencePoint, s);
        sw.outletStation = am.IgeomStr(kIgeomStrOutletReferencePoint, s);
        const Int ends[2] = {am.IgeomStr(kIgeomStrInletInnerPoint, s), am.IgeomStr(kIgeomStrOutletInnerPoint, s)};
        sw.lo = std::min(ends[0], ends[1]);
        sw.hi = std::max(ends[0], ends[1]);
        sw.stations = std::abs(sw.inletStation - sw.outletStation) + 1;

        const Real load = am.Astream(kAstreamHeatLoad, s);
        sr.RRexchanger(sw.hot ? kRRexchangerHeatLoadHot : kRRexchangerHeatLoadCold) += load;

        const Real percent = sr.RRstream(kRRstreamPercentSpecLoad, s);
        if (calcMode == kCalculationModeChecking && IsValueGiven(percent) && percent < kSpecifiedLoadPercent)
            RecordMessage(msg::SpecifiedLoadNotReached, status, s, 0, 0, 0, percent);
        const Real design = am.Astream(kAstreamDesignPressure, s);
        const Real highest = std::max(sr.RRpThx(kEndPressure, kInletEnd, s), sr.RRpThx(kEndPressure, kOutletEnd, s));
        if (IsValueGiven(design) && design < highest)
            RecordMessage(msg::DesignPressureExceeded, status, s, 0, 0, 0, design);

        if (sw.crossflow)
            w.nR = ReportedRowCount(am.Ioption(kIoptionDisplayGrid), am.OptionFlags(kOptionFlagsFewestSidePoints));
    }
    arrayModel.Ioption(kIoptionReportedRows) = w.nR;
}

//! The mean load, the heat balance and error 414.
void FormHeatBalance(RunStatus& status) {
    SR& sr = simulationResults();
    const Real hot = sr.RRexchanger(kRRexchangerHeatLoadHot);
    const Real cold = sr.RRexchanger(kRRexchangerHeatLoadCold);
    const Real mean = 0.5 * (std::abs(hot) + std::abs(cold));
    sr.RRexchanger(kRRexchangerHeatLoad) = mean;
    // Both sums start from their not-given reset value: a mean of that size is no load.
    if (!IsValueGiven(mean) || !(mean > 0.0)) return;
    const Real balance = (hot + cold - arrayModel.Aoption(kAoptionHeatLeak)) * kPercent / mean;
    sr.RRexchanger(kRRexchangerHeatBalance) = balance;
    if (std::abs(balance) > kHeatBalanceLimitPercent) {
        RecordMessage(msg::ResultHeatBalanceOut, status, 0, 0, 0, 0, balance);
        // Loads that do not balance are no solution: its values go to the
        // host in error, as those of a solve that did not converge.
        sr.SolutionNotConverged = 1;
    }
}

//! Adds `point` of stream s (sector `sector`) to the cell sums; A is its
//! area weight for the cell's load.
void AddPoint(GridWork& w, Int s, const PointRecord& point, const SectorRecord& sector, Real A) {
    const StreamWork& sw = w.streams(s);
    CellStream& c = w.cell(s);
    const FlowState& f = point.PointFlowState;
    const Real a = point.AreaL;
    c.load += A * point.HeatFlux;
    c.flow += f.MassFlow;
    c.flowP += f.MassFlow * f.Pressure;
    c.flowH += f.MassFlow * f.SpecificEnthalpy;
    if (sw.temperatureSums) c.flowT += f.MassFlow * f.Temperature;
    c.cumulativeLoad += point.PointVector(kVectorHeat);
    c.area += a;
    c.areaWall += a * point.WallTemperature;
    c.areaFlux += a * point.HeatFlux;
    c.areaHTC += a * point.HTC_stream;
    c.areaFilm += a * point.PointCoefficients(kPointCoefficientFilm);
    c.areaFin += a * point.PointCoefficients(kPointCoefficientFinEfficiency);
    c.areaFriction += a * point.DpGradFriction;
    c.areaGravity += a * point.DpGradGravity;
    c.areaThird += a * point.DpGradAcceleration;
    if (sw.liquidReynolds) c.areaReLiquid += a * point.PointCoefficients(kPointCoefficientLiquidReynolds);
    if (sw.vapourReynolds) c.areaReVapour += a * point.PointCoefficients(kPointCoefficientVapourReynolds);
    if (sw.voidFraction) c.areaVoid += a * point.PointCoefficients(kPointCoefficientVoidFraction);
    c.sectorArea += sector.AreaL;
    c.zPath = point.Z_path;

    const Int L = sector.Info(kSectorInfoLayerType);
    if (L < 1 || L > kLayerTypes) return;
    CellLayer& layer = w.layers(L);
    if (layer.stream == 0) w.touchedLayers(++w.touchedLayerCount) = L;
    layer.stream = s;
    layer.flow += f.MassFlow;
    layer.flowP += f.MassFlow * f.Pressure;
    layer.flowH += f.MassFlow * f.SpecificEnthalpy;
    if (sw.temperatureSums) layer.flowT += f.MassFlow * f.Temperature;
}

//! The result index of a cross-flow stream at position i and width slot j,
//! from its pass layout; 0 when the position is on none of its sub-rows.
Int CrossflowResultIndex(GridWork& w, Int s, Int i, Int j) {
    const ArrayModel& am = arrayModel;
    StreamWork& sw = w.streams(s);
    const CellStream& c = w.cell(s);
    const Int k = c.geometrySide;
    sw.crossflowRow = 0;
    if (k < 1 || k > ArrayModel::MaxSides) return 0;
    const Int a = am.SideGridRecords(kSideGridInletInnerPoint, k);
    const Int b = am.SideGridRecords(kSideGridOutletInnerPoint, k);
    const Int first = std::min(a, b);
    const Int last = std::max(a, b);
    const Int m = am.SideGridRecords(kSideGridCorePoints, k);
    if (m < 1 || i < first) return 0;
    const Int pass = (i - first) / m;
    const Int offset = i - first - pass * m;
    if (offset == 0) sw.crossflowCounter = 0;
    if (first + pass * m > last) return 0;
    const Int nR = w.nR;
    if (offset == 0) {
        sw.crossflowCounter = 1;
    } else if (offset == m - 1) {
        sw.crossflowCounter = nR;
    } else if (nR > 1) {
        const Int tau = (m - 1) / (nR - 1);
        if ((tau == 0 || offset % tau == 0) && sw.crossflowCounter <= nR - 2)
            ++sw.crossflowCounter;
        else
            return 0;
    } else {
        return 0;
    }
    sw.crossflowRow = sw.crossflowCounter;
    if (sw.crossflowRow < 1) return 0;

    Int d = am.IgeomSide(kIgeomSideInletLocation, k);
    const bool against = am.Istream(kIstreamSideDirection, s) == kSideAgainstList;
    if (am.IgeomSide(kIgeomSideHeaderFedPasses, k) % 2 == 0 && against) d = kTurnedCode - d;
    if (pass % 2 == 1) d = kTurnedCode - d;
    const Int nW = w.nW;
    Int slot = j;
    if (d == kAcrossBackward) slot = nW + 1 - slot;
    if (against) slot = nW + 1 - slot;
    if (sw.crossflowRow % 2 == 0) slot = nW + 1 - slot;
    return (c.passBlock - 1) * nR * nW + (sw.crossflowRow - 1) * nW + slot;
}

//! The sums of one cell over its streams.
struct CellTotals {
    Real hotConductance = 0.0;
    Real hotWeighted = 0.0;
    Real coldConductance = 0.0;
    Real coldWeighted = 0.0;
    Real hotLoad = 0.0;
    Real coldLoad = 0.0;
    Real lowestHot = kNoDifferenceMet_K;
    Real highestCold = 0.0;
    RealArray1<kStreams> difference{};
};

//! One present stream s in cell (i, j), result row k: its state, its point
//! results and its share of the stream and cell sums.
void ReduceStream(GridWork& w, Int s, Int i, Int j, Int k, CellTotals& t) {
    const ArrayModel& am = arrayModel;
    SR& sr = simulationResults();
    StreamWork& sw = w.streams(s);
    const CellStream& c = w.cell(s);
    const Int r = w.row(j);
    const Int g = (j - 1) * w.nL + i;

    Int p = 0;
    if (!sw.crossflow) {
        sw.crossflowRow = 0;
        if (r > 0) p = r % 2 == 1 ? (r - 1) * sw.stations + sw.resultCount : r * sw.stations - sw.resultCount + 1;
    } else {
        p = CrossflowResultIndex(w, s, i, j);
    }
    const bool indexed = p >= 1 && p <= kResultRows;
    const auto put = [&](Int item, Real value) { sr.StreamPointResults(item, p, s) = value; };

    // State.
    const Real P = c.flowP / c.flow;
    Real h = c.flowH / c.flow;
    Real T = NotGivenReal;
    Real x = NotGivenReal;
    Real slope = 0.0;
    Int stateStatus = 0;
    ComputeStreamState(s, 1, kStateGivenEnthalpy, P, T, h, x, slope, stateStatus);
    if (sw.temperatureSums) T = c.flowT / c.flow;
    if (indexed) {
        put(kStreamPointPressure, P);
        put(kStreamPointTemperature, T);
        put(kStreamPointEnthalpy, h);
        put(kStreamPointQuality, x);
    }
    if (r > 0 && k >= 1 && k <= kResultRows) sr.ResultPointTable(kResultPointFirstStreamTemperature + s - 1, k) = T;
    const Real v = c.area > 0.0 ? c.areaVoid / c.area : 0.0;
    if (i >= sw.lo && i <= sw.hi) AddStreamPropertyProfilePoint(i, sw.lo, sw.hi, s, P, h, v, sw.profileCount);
    const Int end = i == sw.inletStation ? kInletEnd : i == sw.outletStation ? kOutletEnd : 0;
    if (end != 0) {
        sr.StreamEndProperties(kPropVoidFraction, end, s) = v;
        sr.StreamEndProperties(kPropPointNumber, end, s) = static_cast<Real>(i);
    }

    // Point values. The step load is the heat the stream gives up since its
    // previous result index (a cold stream's is negative), counted in its own
    // flow direction: a stream from end B meets its result indices against
    // its flow. So the streams of one side add up along the length whichever
    // end they enter, where plain differences of the indices would cancel.
    Real stepLoad = 0.0;
    if (p >= 2 && p <= kResultRows) {
        const Real fall = sr.StreamPointResults(kStreamPointEnthalpy, p - 1, s) - h;
        const bool againstIndices = am.Istream(kIstreamFlowDirection, s) == kFlowFromEndB;
        stepLoad = am.Astream(kAstreamMassFlow, s) * (againstIndices ? -fall : fall);
    }
    const Real Tw = Mean(c.areaWall, c.area);
    Real dT = NotGivenReal;
    if (IsValueGiven(Tw)) {
        dT = T - Tw;
        if (std::abs(dT) < kLeastDifference_K) dT = sw.hot ? kLeastDifference_K : -kLeastDifference_K;
    }
    const Real film = Mean(c.areaFilm, c.area);
    const Real fin = Mean(c.areaFin, c.area);
    if (indexed) {
        put(kStreamPointHeatLoad, IsValueGiven(c.cumulativeLoad) ? c.cumulativeLoad : 0.0);
        put(kStreamPointWallTemperature, Tw);
        put(kStreamPointPressureChange, P - am.ApThx(kEndPressure, kInletEnd, s));
        const Real areaRatio = sr.RRstream(kRRstreamAreaRatio, s);
        if (IsValueGiven(areaRatio) && areaRatio != 0.0)
            put(kStreamPointHeatFlux, Mean(c.areaFlux, c.area) / areaRatio);
        const Real htc = Mean(c.areaHTC, c.area);
        put(kStreamPointEffectiveHTC, htc);
        put(kStreamPointFilmHTC, film);
        put(kStreamPointFinEfficiency, fin);
        put(kStreamPointFrictionGradient, Mean(c.areaFriction, c.area));
        put(kStreamPointGravityGradient, Mean(c.areaGravity, c.area));
        put(kStreamPointGridPoint, static_cast<Real>(g));
        Real distance = am.AxialGridPositions(i);
        if (sw.crossflow) {
            distance = c.zPath;
            if (am.Istream(kIstreamSideDirection, s) == kSideAgainstList)
                distance =
                    static_cast<Real>(am.IgeomStr(kIgeomStrHeaderFedPasses, s)) * am.AgeomPF(kAgeomPFEffectiveWidth) -
                    c.zPath;
        }
        put(kStreamPointDistance, distance);
        put(kStreamPointConductance, htc * c.sectorArea);
        if (sw.liquidReynolds) put(kStreamPointReynoldsLiquid, Mean(c.areaReLiquid, c.area));
        if (sw.vapourReynolds) put(kStreamPointReynoldsVapour, Mean(c.areaReVapour, c.area));
        if (sw.voidFraction) put(kStreamPointVoidFraction, v);
        if (sw.crossflow) put(kStreamPointCrossflowPass, static_cast<Real>(c.crossflowPass));
        put(kStreamPointTotalGradient, Mean(c.areaFriction + c.areaGravity + c.areaThird, c.area));

        // The acceleration gradient at the stream's ends, for its pressure-drop breakdown.
        const Real third = Mean(c.areaThird, c.area);
        if (!sw.crossflow) {
            if (w.nW == 1 || r == (w.nR + 1) / 2) {
                if (i == am.IgeomStr(kIgeomStrInletInnerPoint, s)) sw.firstThirdGradient = third;
                if (i == am.IgeomStr(kIgeomStrOutletInnerPoint, s)) sw.lastThirdGradient = third;
            }
        } else if (sw.crossflowRow == 2 && (j == 1 || j == w.nW)) {
            if (!sw.captured) sw.firstThirdGradient = third;
            sw.lastThirdGradient = third;
            sw.captured = true;
        }
    }

    // Stream and cell sums.
    const Real G = c.areaFilm;
    const Real Q = c.load;
    const Real S4term = IsValueGiven(dT) ? Q * dT : 0.0;
    if (sw.hot) {
        t.hotConductance += G;
        t.hotWeighted += G * T;
        t.lowestHot = std::min(t.lowestHot, T);
        t.hotLoad += Q;
        w.hotLoad(i) += stepLoad;
    } else {
        t.coldConductance += G;
        t.coldWeighted += G * T;
        t.highestCold = std::max(t.highestCold, T);
        t.coldLoad += Q;
        w.coldLoad(i) += stepLoad;
    }
    t.difference(s) = dT;
    sw.S1 += Q;
    if (film != 0.0 && IsValueGiven(film)) sw.S2 += Q / film;
    sw.S3 += Q * fin;
    sw.S4 += S4term;
    if (sw.twoPhase) {
        Real Tp = NotGivenReal;
        Real hp = NotGivenReal;
        Real xp = NotGivenReal;
        Int st = 0;
        if (sw.previousQuality > kVapourQualityLimit && x <= kVapourQualityLimit) {
            ComputeStreamState(s, 1, kStateAtDewPoint, P, Tp, hp, xp, slope, st);
            sr.RRstream(kRRstreamDewPoint, s) = Tp;
        }
        if (sw.previousQuality > kLiquidQualityLimit && x <= kLiquidQualityLimit) {
            ComputeStreamState(s, 1, kStateAtBubblePoint, P, Tp, hp, xp, slope, st);
            sr.RRstream(kRRstreamBubblePoint, s) = Tp;
        }
        sw.previousQuality = x;
    }
}

//! Cell (i, j) once its streams are reduced: the hot and cold means, the mean
//! difference sums, the smallest stream-to-wall differences and the layer
//! types.
void CloseCell(GridWork& w, Int i, Int j, Int k, const CellTotals& t) {
    const ArrayModel& am = arrayModel;
    SR& sr = simulationResults();
    const bool reported = w.row(j) > 0 && k >= 1 && k <= kResultRows;
    Real Th = NotGivenReal;
    Real Tc = NotGivenReal;
    if (t.hotConductance > kLeastConductance) {
        Th = t.hotWeighted / t.hotConductance;
        if (reported) sr.ResultPointTable(kResultPointMeanTemperatureHot, k) = Th;
    }
    if (t.coldConductance > kLeastConductance) {
        Tc = t.coldWeighted / t.coldConductance;
        if (reported) sr.ResultPointTable(kResultPointMeanTemperatureCold, k) = Tc;
    }
    if (t.hotConductance > kLeastConductance && t.coldConductance > kLeastConductance) {
        Real dTc = Th - Tc;
        if (std::abs(dTc) < kLeastDifference_K) dTc = kLeastDifference_K;
        if (reported) {
            sr.ResultPointTable(kResultPointMeanTemperatureDifference, k) = dTc;
            sr.ResultPointTable(kResultPointLeastDifference, k) = t.lowestHot - t.highestCold;
        }
        const Real dQ = 0.5 * (t.coldLoad - t.hotLoad);
        w.sumLoad += dQ;
        w.sumLoadOverDifference += dQ / dTc;
    }

    if (am.AxialGridPointRecords(kGridPointCoverage, i) == kCoverageBoth) {
        for (Int s = 1; s <= kStreams; ++s) {
            if (!w.cell(s).present) continue;
            StreamWork& sw = w.streams(s);
            const Real d = t.difference(s);
            if (!IsValueGiven(d)) continue;
            sw.minDifference = std::min(sw.minDifference, sw.hot ? d : -d);
        }
    }

    const Int layerTypes = std::clamp<Int>(am.IgeomPF(kIgeomPFHighestLayerType), 0, kLayerTypes);
    for (Int L = 1; L <= layerTypes; ++L) {
        const CellLayer& layer = w.layers(L);
        const Int s = layer.stream;
        if (s < 1 || !w.streams(s).takesPart || !(layer.flow > 0.0)) continue;
        const Real P = layer.flowP / layer.flow;
        Real h = layer.flowH / layer.flow;
        Real T = NotGivenReal;
        Real x = NotGivenReal;
        Real slope = 0.0;
        Int st = 0;
        ComputeStreamState(s, 1, kStateGivenEnthalpy, P, T, h, x, slope, st);
        const Int direction = am.Istream(kIstreamFlowDirection, s);
        // The flow-weighted temperature stands in for a cross-flow stream only
        // where its temperatures were summed.
        if (w.streams(s).crossflow && w.streams(s).temperatureSums &&
            (direction == kFlowFromEndA || direction == kFlowFromEndB))
            T = layer.flowT / layer.flow;
        sr.LayerPointResults(kLayerPointStream, i, L) = static_cast<Real>(s);
        sr.LayerPointResults(kLayerPointTemperature, i, L) = T;
        sr.LayerPointResults(kLayerPointQuality, i, L) = x;
    }
}

//! The walk over every cell (i, j).
void WalkGrid(GridWork& w) {
    const ArrayModel& am = arrayModel;
    SR& sr = simulationResults();
    NetworkModel& m = networkModel();
    const CellGrid& cells = cellGrid();
    const Int nL = w.nL;
    const Int nW = w.nW;
    for (Int j = 1; j <= nW; ++j) {
        for (Int i = 1; i <= nL; ++i) {
            w.hotLoad(i) = 0.0;
            w.coldLoad(i) = 0.0;
        }
        for (Int s = 1; s <= kStreams; ++s) w.streams(s).resultCount = 0;
        for (Int i = 1; i <= nL; ++i) {
            const Int r = w.row(j);
            const Int k = r == 0 ? 0 : r % 2 == 1 ? (r - 1) * nL + i : r * nL - i + 1;
            const Int g = (j - 1) * nL + i;
            const Int head = nW == 1 ? m.Points(i).Iother : cells.Integers(kCellFirstPoint, (i - 1) * nW + j);
            if (r > 0 && k >= 1 && k <= kResultRows) {
                sr.ResultPointTable(kResultPointNumber, k) = static_cast<Real>(g);
                sr.ResultPointTable(kResultPointDistanceFromA, k) = am.AxialGridPositions(i);
                if (head > 0) sr.ResultPointTable(kResultPointWallMean, k) = m.Points(head).WallTemperature;
                sr.ResultPointTable(kResultPointWidthPosition, k) = am.WidthPositions(j);
            }

            for (Int n = 1; n <= w.touchedStreamCount; ++n) w.cell(w.touchedStreams(n)) = CellStream{};
            for (Int n = 1; n <= w.touchedLayerCount; ++n) w.layers(w.touchedLayers(n)) = CellLayer{};
            w.touchedStreamCount = 0;
            w.touchedLayerCount = 0;
            // A chain longer than the point table is broken: an internal error.
            ChainSteps steps("BuildSimulationResultGrid", NetworkModel::MaxPoints);
            for (Int pt = head; pt > 0; pt = m.Points(pt).Iother) {
                steps.Take();
                const PointRecord& point = m.Points(pt);
                if (point.Isector == 0) continue;
                const SectorRecord& sector = m.Sectors(point.Isector);
                const Int s = sector.Istream;
                if (s < 1 || s > kStreams || !w.streams(s).takesPart) continue;
                CellStream& c = w.cell(s);
                if (!c.present) w.touchedStreams(++w.touchedStreamCount) = s;
                c.present = true;
                c.geometrySide = sector.Info(kSectorInfoGeomSide);
                c.crossflowPass = sector.Info(kSectorInfoXpassNumber);
                c.passBlock = sector.Info(kSectorInfoXpassInLayerType);
                const Real A = point.AreaL * (w.streams(s).crossflow ? w.dy(j) : w.dx(i));
                AddPoint(w, s, point, sector, A);
            }
            if (i > 1) {
                w.hotLoad(i) += w.hotLoad(i - 1);
                w.coldLoad(i) += w.coldLoad(i - 1);
            }

            CellTotals t;
            t.difference.fill(NotGivenReal);
            for (Int s = 1; s <= kStreams; ++s) {
                CellStream& c = w.cell(s);
                // A stream without flow in the cell has no state there.
                if (!c.present || !(c.flow > 0.0)) {
                    c.present = false;
                    continue;
                }
                ++w.streams(s).resultCount;
                ReduceStream(w, s, i, j, k, t);
            }
            CloseCell(w, i, j, k, t);
        }
    }
}

//! The stream totals after the grid.
void CloseStreams(const GridWork& w) {
    const ArrayModel& am = arrayModel;
    SR& sr = simulationResults();
    const Int n = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, kStreams);
    const Real parallel = static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));
    for (Int s = 1; s <= n; ++s) {
        const StreamWork& sw = w.streams(s);
        if (!sw.takesPart) continue;
        arrayModel.Istream(kIstreamProfilePointCount, s) = sw.profileCount;
        if (sw.S2 != 0.0) sr.RRstream(kRRstreamMeanHTC, s) = sw.S1 / sw.S2;
        if (sw.S1 != 0.0) {
            sr.RRstream(kRRstreamMeanFinEfficiency, s) = sw.S3 / sw.S1;
            sr.RRstream(kRRstreamDeltaTmean, s) = sw.S4 / sw.S1;
        }
        sr.RRstream(kRRstreamDeltaTmin, s) = sw.minDifference;
        const Real layers = static_cast<Real>(am.IgeomStr(kIgeomStrLayers, s)) * parallel;
        if (layers > 0.0) sr.RRstream(kRRstreamLayerHeatLoad, s) = am.Astream(kAstreamHeatLoad, s) / layers;
        if (sw.twoPhase && sw.previousQuality > kVapourQualityLimit) {
            Real T = NotGivenReal;
            Real h = NotGivenReal;
            Real x = NotGivenReal;
            Real slope = 0.0;
            Int st = 0;
            ComputeStreamState(s, 1, kStateAtDewPoint, am.ApThx(kEndPressure, kOutletEnd, s), T, h, x, slope, st);
            if (T > kOutletDewFraction * am.ApThx(kEndTemperature, kOutletEnd, s))
                sr.RRstream(kRRstreamDewPoint, s) = T;
        }
    }
}

//! The mean temperature difference, the UA and, on a standard core,
//! the cumulative heat load along the length.
void CloseExchanger(const GridWork& w) {
    const ArrayModel& am = arrayModel;
    SR& sr = simulationResults();
    const Real mean = sr.RRexchanger(kRRexchangerHeatLoad);
    if (w.sumLoadOverDifference != 0.0) {
        const Real dT = w.sumLoad / w.sumLoadOverDifference;
        sr.RRexchanger(kRRexchangerMeanTemperatureDifference) = dT;
        if (dT != 0.0 && IsValueGiven(mean)) sr.RRexchanger(kRRexchangerUA) = mean / dT;
    }
    if (am.IgeomPF(kIgeomPFExchangerType) != kStandardCore || w.nL < 1) return;
    const Real hotTotal = w.hotLoad(w.nL);
    const Real coldTotal = w.coldLoad(w.nL);
    if (hotTotal == 0.0 || coldTotal == 0.0) return;
    for (Int i = 1; i <= std::min(w.nL, kResultRows); ++i) {
        const Real F = 0.5 * (std::abs(w.hotLoad(i) / hotTotal) + std::abs(w.coldLoad(i) / coldTotal));
        sr.ResultPointTable(kResultPointHeatLoad, i) = F * mean;
        sr.ResultPointTable(kResultPointHeatLoadFraction, i) = F;
    }
}

//! The outlet state of every draw-off stream, from its header's junction.
void StoreDrawOffStates() {
    ArrayModel& am = arrayModel;
    SR& sr = simulationResults();
    const NetworkModel& m = networkModel();
    const Int n = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, kStreams);
    const Int headers = std::min<Int>(am.Ioption(kIoptionHeaderCount), ArrayModel::MaxHeaders);
    for (Int header = 2 * n + 1; header <= headers; ++header) {
        const Int d = am.IgeomHeader(kIgeomHeaderDrawOff, header);
        const Int node = am.IgeomHeader(kIgeomHeaderAdditionalNumber, header);
        if (d < 1 || d > kStreams || node < 1 || node > NetworkModel::MaxNodes) continue;
        const Int parent = am.DrawOffTable(kDrawOffParent, d);
        const Int q = am.DrawOffTable(kDrawOffStream, d);
        if (parent < 1 || parent > kStreams || q < 1 || q > kStreams) continue;
        for (Int v = 1; v <= kEndQuantities; ++v) sr.RRpThx(v, kInletEnd, q) = sr.RRpThx(v, kInletEnd, parent);
        const FlowState& f = m.Nodes(node).NodeFlowState;
        const StreamEndState state{f.Pressure, f.Temperature, f.SpecificEnthalpy, f.VapourFraction};
        for (Int v = 1; v <= kEndQuantities; ++v) sr.RRpThx(v, kOutletEnd, q) = state[static_cast<std::size_t>(v - 1)];
        // The node state is where the draw-off leaves the exchanger: its outlet.
        StoreStreamEndProperties(kOutletEnd, parent, q, state);
    }
}

//! The pressure-drop inputs and the result builders, in their fixed order.
void RunResultBuilders(const GridWork& w, RunStatus& status, const ResultGridCalls& calls) {
    const ArrayModel& am = arrayModel;
    NetworkModel& m = networkModel();
    const Int n = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, kStreams);
    StreamPressureTotals friction{};
    StreamPressureTotals gravity{};
    StreamPressureTotals acceleration{};
    for (Int s = 1; s <= n; ++s) {
        const Real scale = m.Sides(s).PressureDropScale;
        if (IsValueGiven(scale) && scale != 0.0) {
            friction(s) = m.Paths(s).PathDpParts(kDpPartFriction) / scale;
            gravity(s) = m.Paths(s).PathDpParts(kDpPartGravity) / scale;
        }
        acceleration(s) = w.streams(s).firstThirdGradient - w.streams(s).lastThirdGradient;
    }

    calls.lossTables(m.Control, m.Sectors, PointCorrelationCalls{});
    calls.pressureDrops(friction, gravity, acceleration);
    WarnUnphysicalDropParts(status);
    if (m.Control.Iteration > 0) calls.layerLoads(m.Control, m.Paths, m.Sectors, m.Points);
    if (am.Ioption(kIoptionThermosiphonStreamCount) > 0) calls.thermosiphonResults();
    const Int type = am.IgeomPF(kIgeomPFExchangerType);
    if (type == kKettleUnit) calls.kettleShell(m.Paths, status);
    calls.weights();
    if (am.OptionFlags(kOptionFlagsSolverMode) == kSolverLayerByLayerActive) calls.layerDetail();
    calls.patternLines();
    if (type > kStandardCore) calls.axialResults(m.Control, m.Paths, m.Sectors);
    calls.continuation();
}

}  // namespace

Int ReportedRowCount(Int displayGrid, Int fewestStations) {
    const Int R = fewestStations;
    if (displayGrid == 1) return 3;
    if (R <= 0) return 0;
    if (displayGrid == 3) return R > 13 ? R / 2 : R;
    if ((R - 1) % 8 == 0) return 9;
    if ((R - 1) % 4 == 0) return 5;
    return R;
}

void BuildSimulationResultGrid(RunStatus& status, const ResultGridCalls& calls) {
    const ArrayModel& am = arrayModel;
    SR& sr = simulationResults();
    const SolverControlBlock& control = networkModel().Control;
    GridWork w;  // about 60 kB, on the stack: nothing is allocated

    // The solver's measures, where it left them.
    if (IsValueGiven(control.AreaRatioMean)) sr.RRexchanger(kRRexchangerAreaRatio) = control.AreaRatioMean;
    if (IsValueGiven(control.SlopeMeasure)) sr.RRexchanger(kRRexchangerConvergence) = kPercent * control.SlopeMeasure;
    if (IsValueGiven(control.ConvergenceHistory(1)))
        sr.RRexchanger(kRRexchangerConvergenceQ) = kPercent * control.ConvergenceHistory(1);

    calls.compositeCurves(kCompositeAtResults, status);
    calls.endPropertySets();
    StartStreams(w, status);
    FormHeatBalance(status);

    w.nL = std::clamp<Int>(gridCounts.words(kGridAxialPoints), 0, kAxial);
    w.nW = std::clamp<Int>(gridCounts.words(kGridWidthPositions), 1, kWidths);
    for (Int i = 1; i <= w.nL; ++i) w.dx(i) = CellSize(am.AxialGridPositions, i, w.nL);
    for (Int j = 1; j <= w.nW; ++j) w.dy(j) = CellSize(am.WidthPositions, j, w.nW);
    if (w.nW == 1) {
        w.row(1) = 1;
    } else {
        for (Int j = 1; j <= w.nW; ++j) w.row(j) = RowOfWidthPosition(j, w.nW, w.nR, w.rowCounter);
    }

    WalkGrid(w);
    CloseStreams(w);
    CloseExchanger(w);
    StoreDrawOffStates();
    RunResultBuilders(w, status, calls);
}

void BuildSimulationResultGrid(RunStatus& status) { BuildSimulationResultGrid(status, ResultGridCalls{}); }

}  // namespace pf
