// The required UA of the composite curves and the simulation's tables along
// them.
#include "simulation/network/CompositeCurveUA.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "services/messages/RecordMessage.hpp"
#include "services/values/SortWithIndex.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/AxialTemperatureEnvelopeWords.hpp"
#include "stores/run/words/CompositeCurveResultsWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "stores/simulation/RRexchangerWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "streams/curves/CompositeCurveBuild.hpp"

namespace pf {

namespace {

//! Two composite temperature differences closer than this take the mean of
//! their reciprocals in place of the logarithmic mean [K].
constexpr Real kLogMeanTolerance_K = 1.0e-4;
//! A stream whose temperature changes by no more than this takes its mid
//! pressure at every composite point [K].
constexpr Real kIsothermalStream_K = 0.1;
//! Composite points the simulation asks for.
constexpr Int kSimulationCompositePoints = 100;
//! The stream-end sort orders equal positions by UA fraction, then by stream.
constexpr Real kEndFractionOrder = 1.0e-4;
constexpr Real kEndStreamOrder = 1.0e-6;

bool TakesPart(Int s) { return arrayModel.Istream(kIstreamFlowDirection, s) != kFlowNoExchange; }
bool IsHot(Int s) { return arrayModel.Istream(kIstreamType, s) == kHotStream; }

//! d, or kLeastCompositeDifference_K with d's sign when d is smaller than that.
Real AtLeastLeastDifference(Real d) {
    if (std::abs(d) >= kLeastCompositeDifference_K) return d;
    return d < 0.0 ? -kLeastCompositeDifference_K : kLeastCompositeDifference_K;
}

}  // namespace

Real CompositeCrossDepth() {
    const CompositeCurves& cc = compositeCurves;
    const Int points = std::clamp<Int>(cc.CompositePointCount, 0, CompositeCurves::MaxPoints);
    Real depth = 0.0;
    for (Int k = 1; k <= points; ++k)
        depth = std::max(depth, cc.ColdCompositeTemperature(k) - cc.HotCompositeTemperature(k));
    return depth;
}

Real CompositeCrossTolerance(Real toleranceQ) {
    const CompositeCurves& cc = compositeCurves;
    const Int points = std::clamp<Int>(cc.CompositePointCount, 0, CompositeCurves::MaxPoints);
    Real hottest = 0.0;
    Real coldest = 0.0;
    for (Int k = 1; k <= points; ++k) {
        hottest = k == 1 ? cc.HotCompositeTemperature(k) : std::max(hottest, cc.HotCompositeTemperature(k));
        coldest = k == 1 ? cc.ColdCompositeTemperature(k) : std::min(coldest, cc.ColdCompositeTemperature(k));
    }
    return std::max(kLeastCrossDepth_K, toleranceQ * std::max(hottest - coldest, 0.0));
}

void ComputeRequiredUAFromCurves(Int mode) {
    ArrayModel& am = arrayModel;
    const CompositeCurves& cc = compositeCurves;
    RealArray1<20>& rr = simulationResults().RRexchanger;
    const Int streams = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);
    const Int points = std::clamp<Int>(cc.CompositePointCount, 0, CompositeCurves::MaxPoints);
    const Real Q = cc.TotalLoad;

    // The required UA per unit duty: the integral of 1 / (Th - Tc) over the
    // load fraction, interval by interval with the log-mean difference
    // (exact for a linear difference along the duty).
    RealArray1<CompositeCurves::MaxPoints> U{};
    if (points >= 1) {
        Real d0 = AtLeastLeastDifference(cc.HotCompositeTemperature(1) - cc.ColdCompositeTemperature(1));
        for (Int j = 2; j <= points; ++j) {
            const Real d = AtLeastLeastDifference(cc.HotCompositeTemperature(j) - cc.ColdCompositeTemperature(j));
            const Real w = std::abs(d - d0) > kLogMeanTolerance_K && d > 0.0 && d0 > 0.0 ? std::log(d / d0) / (d - d0)
                                                                                         : 0.5 / d + 0.5 / d0;
            U(j) = U(j - 1) + w * (cc.LoadFraction(j) - cc.LoadFraction(j - 1));
            d0 = d;
        }
    }
    const Real total = points >= 1 ? U(points) : 0.0;
    const Real ua = Q * total;

    const Int calcMode = am.Ioption(kIoptionCalculationMode);
    if (mode == kCompositeAtStart) {
        rr(kRRexchangerHeatLoadSpecified) = Q;
        rr(kRRexchangerSpecifiedUA) = ua;
        // A required UA of 0 gives no mean difference.
        if (calcMode == kCalculationModeDesign && ua != 0.0) rr(kRRexchangerMeanTemperatureDifference) = Q / ua;
        for (Int s = 1; s <= streams; ++s) {
            if (!TakesPart(s)) continue;
            Real& sum = rr(IsHot(s) ? kRRexchangerHeatLoadHotInput : kRRexchangerHeatLoadColdInput);
            sum += am.Astream(kAstreamHeatLoad, s);
        }
    } else {
        rr(kRRexchangerFinalUA) = ua;
    }
    if (calcMode == kCalculationModeDesign) {
        rr(kRRexchangerHeatLoad) = rr(kRRexchangerHeatLoadSpecified);
        rr(kRRexchangerUA) = rr(kRRexchangerSpecifiedUA);
        rr(kRRexchangerFinalUA) = rr(kRRexchangerSpecifiedUA);
        rr(kRRexchangerHeatLoadHot) = rr(kRRexchangerHeatLoadHotInput);
        rr(kRRexchangerHeatLoadCold) = rr(kRRexchangerHeatLoadColdInput);
    }

    for (Int j = 1; j <= ArrayModel::MaxCompositePoints; ++j)
        for (Int w = 1; w <= decltype(am.CompositeCurveResults)::Extent1; ++w)
            am.CompositeCurveResults(w, j) = NotGivenReal;
    for (Int j = 1; j <= points; ++j) {
        am.CompositeCurveResults(kCompositeHotTemperature, j) = cc.HotCompositeTemperature(j);
        am.CompositeCurveResults(kCompositeColdTemperature, j) = cc.ColdCompositeTemperature(j);
        am.CompositeCurveResults(kCompositeLoadFraction, j) = cc.LoadFraction(j);
        am.CompositeCurveResults(kCompositeUAFraction, j) = total != 0.0 ? U(j) / total : 0.0;
        if (j < points) am.CompositeCurveResults(kCompositeMeanTemperature, j) = cc.IntervalMeanTemperature(j);
        am.CompositeCurveResults(kCompositeHeatLoad, j) = cc.LoadFraction(j) * Q;
        for (Int s = 1; s <= streams; ++s) am.CompositeStreamEnthalpies(j, s) = cc.StreamEnthalpy(j, s);
    }
    gridCounts.words(kGridCompositePoints) = points;

    // Each stream's pressure along the curves, linear in its own temperature
    // between its inlet and outlet pressures.
    for (Int s = 1; s <= streams; ++s) {
        if (!TakesPart(s)) continue;
        am.Istream(kIstreamFirstCompositePoint, s) = cc.StreamFirstPoint(s);
        am.Istream(kIstreamLastCompositePoint, s) = cc.StreamLastPoint(s);
        const Real pIn = am.ApThx(kEndPressure, kInletEnd, s);
        const Real tIn = am.ApThx(kEndTemperature, kInletEnd, s);
        const Real tOut = am.ApThx(kEndTemperature, kOutletEnd, s);
        const Real dP = pIn - am.ApThx(kEndPressure, kOutletEnd, s);
        const bool hot = IsHot(s);
        for (Int j = 1; j <= points; ++j) {
            const Real T = hot ? cc.HotCompositeTemperature(j) : cc.ColdCompositeTemperature(j);
            Real f = 0.5;
            if (std::abs(tOut - tIn) > kIsothermalStream_K) f = (T - tIn) / (tOut - tIn);
            f = std::clamp(f, 0.0, 1.0);
            am.CompositeStreamPressures(j, s) = pIn - f * dP;
        }
    }
}

void BuildSimulationCompositeCurves(Int mode, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int streams = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);

    StreamInts direction{};
    StreamReals flow{};
    StreamReals inletEnthalpy{};
    StreamReals load{};
    StreamReals inletPressure{};
    StreamReals pressureDrop{};
    StreamInts stepCode{};
    StreamInts streamSide{};
    StreamEndFlags atCurveEnd{};
    for (Int s = 1; s <= streams; ++s) {
        flow(s) = am.Astream(kAstreamMassFlow, s);
        load(s) = am.Astream(kAstreamHeatLoad, s);
        inletPressure(s) = am.ApThx(kEndPressure, kInletEnd, s);
        inletEnthalpy(s) = am.ApThx(kEndEnthalpy, kInletEnd, s);
        pressureDrop(s) = inletPressure(s) - am.ApThx(kEndPressure, kOutletEnd, s);
        const Int in = am.IgeomStr(kIgeomStrInletReferencePoint, s);
        const Int out = am.IgeomStr(kIgeomStrOutletReferencePoint, s);
        // A stream that exchanges no heat stays off the curves. In the
        // results one that crosses the core has no direction along it: its
        // side runs counter-current to the other, as no arrangement can
        // better, so that a crossflow result crosses the curves only where
        // none could give it. (The start estimate keeps its own order.)
        if (!TakesPart(s))
            direction(s) = 0;
        else if (mode == kCompositeAtResults && am.Istream(kIstreamFlowDirection, s) == kFlowAcross)
            direction(s) = kCompositeUndirected;
        else
            direction(s) = in < out ? 1 : in > out ? -1 : 0;
        stepCode(s) = am.Istream(kIstreamUAPressureVariation, s);
    }
    // A print control of its own: a cross is logged and counted, not printed.
    PrintControl quiet{};
    BuildHeatBalanceAndCompositeCurves(quiet, kSimulationCompositePoints, streams, direction, flow, inletEnthalpy, load,
                                       inletPressure, pressureDrop, am.Ioption(kIoptionCalculationMode), stepCode,
                                       streamSide, atCurveEnd, status);
    if (mode == kCompositeAtResults && CountLoggedMessages(msg::TemperatureCross, status) > 0) {
        WithdrawMessages(msg::TemperatureCross, status);
        if (CompositeCrossDepth() > CompositeCrossTolerance(networkModel().Control.ToleranceQ))
            RecordMessage(msg::CompositeCrossInResults, status);
    }

    ComputeRequiredUAFromCurves(mode);
    LayOutStreamsAlongExchanger();
}

void LayOutStreamsAlongExchanger() {
    ArrayModel& am = arrayModel;
    const Int streams = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);

    // Coverage: which streams each axial position carries.
    const bool distributorsTransfer = am.Ioption(kIoptionDistributorOption) == kDistributorHeatTransferOn;
    Int takingPart = 0;
    for (Int s = 1; s <= streams; ++s) {
        if (!TakesPart(s)) continue;
        ++takingPart;
        const Int a = am.IgeomStr(distributorsTransfer ? kIgeomStrInletReferencePoint : kIgeomStrInletInnerPoint, s);
        const Int b = am.IgeomStr(distributorsTransfer ? kIgeomStrOutletReferencePoint : kIgeomStrOutletInnerPoint, s);
        const Int lo = std::min(a, b);
        const Int hi = std::max(a, b);
        const Int code = IsHot(s) ? kCoverageHotOnly : kCoverageColdOnly;
        for (Int w = std::max<Int>(lo, 1); w <= hi; ++w) {
            Int& coverage = am.AxialGridPointRecords(kGridPointCoverage, w);
            if (coverage == kCoverageNone)
                coverage = code;
            else if (coverage != kCoverageBoth && coverage != code)
                coverage += code;
        }
        am.Istream(kIstreamLowStation, s) = lo;
        am.Istream(kIstreamHighStation, s) = hi;
    }

    // The overlap coordinate: the length from the first station over which
    // hot and cold streams are both present (all of it for a single stream).
    const Int positions = gridCounts.words(kGridAxialPoints);
    if (positions >= 1) am.AxialTemperatureEnvelope(kAxialStationOverlap, 1) = 0.0;
    for (Int w = 2; w <= positions; ++w) {
        const Int shared = std::min(am.AxialGridPointRecords(kGridPointCoverage, w - 1),
                                    am.AxialGridPointRecords(kGridPointCoverage, w));
        Real overlap = am.AxialTemperatureEnvelope(kAxialStationOverlap, w - 1);
        if (shared == kCoverageBoth || takingPart == 1)
            overlap += am.AxialGridPositions(w) - am.AxialGridPositions(w - 1);
        am.AxialTemperatureEnvelope(kAxialStationOverlap, w) = overlap;
    }

    // The stream ends on the overlap and required-UA axes, sorted by position.
    constexpr Int kMaxEnds = 2 * ArrayModel::MaxStreams;
    RealArray1<kMaxEnds> position{};
    RealArray1<kMaxEnds> fraction{};
    RealArray1<kMaxEnds> key{};
    IntArray1<kMaxEnds> place{};
    for (Int s = 1; s <= streams; ++s) {
        if (!TakesPart(s)) continue;
        const Int ends[2][2] = {{am.Istream(kIstreamLowStation, s), am.Istream(kIstreamFirstCompositePoint, s)},
                                {am.Istream(kIstreamHighStation, s), am.Istream(kIstreamLastCompositePoint, s)}};
        for (Int e = 0; e < 2; ++e) {
            const Int k = 2 * s - 1 + e;
            const Int station = ends[e][0];
            const Int point = ends[e][1];
            if (station == 0) continue;
            position(k) = am.AxialTemperatureEnvelope(kAxialStationOverlap, station);
            fraction(k) = point >= 1 ? am.CompositeCurveResults(kCompositeUAFraction, point) : 0.0;
            key(k) = position(k) + kEndFractionOrder * fraction(k) + kEndStreamOrder * static_cast<Real>(s);
        }
    }
    const Int count = 2 * streams;
    Int changed = 0;
    if (count >= 1)
        SortWithIndex(std::span<Real>(&key(1), static_cast<std::size_t>(count)), 1, 1, count,
                      std::span<Int>(&place(1), static_cast<std::size_t>(count)), changed);
    for (Int k = 1; k <= kMaxEnds; ++k) {
        am.CompositeStartPoints(k) = NotGivenReal;
        am.CompositeStartValues(k) = NotGivenReal;
    }
    for (Int k = 1; k <= count; ++k) {
        am.CompositeStartPoints(place(k)) = position(k);
        am.CompositeStartValues(place(k)) = fraction(k);
    }
    // Every end of a taking-part stream, with a station or without one (that
    // end sorts to the front at position 0), has its sorted entry.
    for (Int s = 1; s <= ArrayModel::MaxStreams; ++s) {
        const bool listed = s <= streams && TakesPart(s);
        am.CompositeStartIndex(kStreamFirstEnd, s) = listed ? place(2 * s - 1) : 0;
        am.CompositeStartIndex(kStreamSecondEnd, s) = listed ? place(2 * s) : 0;
    }
}

}  // namespace pf
