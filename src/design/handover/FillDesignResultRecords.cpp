#include "design/handover/FillDesignResultRecords.hpp"

#include <algorithm>
#include <cmath>

#include "design/sizing/SizeAlongExchanger.hpp"
#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/design/DesignStepArrays.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/HeaderNozzleLossTable.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/RRexchangerWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/StreamPointWords.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

//! Header allowance: the header's internal diameter is the core opening plus this [m].
constexpr Real kHeaderAllowance = 0.03;
//! A design run specifies each stream's full load.
constexpr Real kFullSpecifiedLoad = 100.0;
//! The distributor types whose core opening is the port width (length B):
//! the diagonal, the double diagonal and the half-width type.
//! Case codes with a central header.
constexpr Int kCentralCodeA = 1;
constexpr Int kCentralCodeB = 3;
//! Case ends that carry nozzles.
constexpr Int kCaseNozzleEnds = 2;

Int StreamCount() { return std::clamp<Int>(arrayModel.Ioption(kIoptionStreamCount), 0, kStreamCapacity); }

bool Exchanges(Int s) { return arrayModel.Istream(kIstreamFlowDirection, s) != kFlowNoExchange; }

//! Total pressure drop of the stream over the case's series units [Pa].
Real CasePressureDrop(const DesignCase& dc, Int s) {
    Real D = 0.0;
    const Int units = std::clamp<Int>(dc.SeriesCount, 0, kSeriesUnitCapacity);
    for (Int u = 1; u <= units; ++u) D += dc.SeriesUnitEndPressure(u, s);
    return D;
}

Real NozzleFlowArea(Real bore, Int count) { return static_cast<Real>(count) * kPiFiveDecimals * bore * bore * 0.25; }

//! The host's type and header location of a case distributor code.
struct TypeAndLocation {
    Int type;
    Int location;
};
//! Code 8 sets the type only: its header location stays as it is.
constexpr Int kLocationKept = 0;
TypeAndLocation TypeOfCode(Int c) {
    if (c == kDirectType) return {kDirectType, kLocationKept};
    if (c > kDistributorTwinOffset) return {c - kDistributorTwinOffset, kHeaderBothSides};
    if (c >= 1) return {c, c == kCentralCodeA || c == kCentralCodeB ? kHeaderCentral : kHeaderSideA};
    if (c < 0) return {-c, kHeaderSideB};
    return {kDirectType, kHeaderNone};
}

//! The summaries of a stream end's loss items: the mean total, the mean
//! gravity and the friction, the rest of the mean total; none for an end of
//! type 8 or 9, which has no distributor of its own.
void SummariseEndLosses(Int type, RealArray1<LossItemTableShape::Items>& items) {
    items(kLossMeanTotal) = 0.5 * (items(kLossTotalPath1) + items(kLossTotalPath2));
    items(kLossMeanGravity) = 0.5 * (items(kLossGravityPath1) + items(kLossGravityPath2));
    items(kLossMeanFriction) = items(kLossMeanTotal) - items(kLossMeanGravity) - items(kLossAcceleration);
    if (type == kDirectType || type == kZoneLengthType) {
        items(kLossMeanFriction) = NotGivenReal;
        items(kLossMeanGravity) = NotGivenReal;
        items(kLossMeanTotal) = NotGivenReal;
    }
}

}  // namespace

StreamHeatMeans MeansOf(const StreamHeatSums& sums) {
    StreamHeatMeans means;
    if (sums.heat == 0.0) return means;
    if (sums.heatOverCoefficient != 0.0) means.coefficient = sums.heat / sums.heatOverCoefficient;
    means.finEfficiency = sums.heatTimesEfficiency / sums.heat;
    means.deltaT = sums.heatTimesDifference / sums.heat;
    return means;
}

void ComputeNozzleVelocity(Real density, Real massFlow, Real bore, Int nozzleCount, Real& velocity) {
    if (nozzleCount <= 0 || !(bore > 0.0) || !IsValueGiven(bore)) {
        velocity = 0.0;
        return;
    }
    if (!(density > 0.0) || !IsValueGiven(density)) {
        velocity = NotGivenReal;
        return;
    }
    const Real massFlux = massFlow / NozzleFlowArea(bore, nozzleCount);
    velocity = massFlux / density;
}

void FillDesignStreamValues(const DesignCase& dc, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const CalculationStreamData& cs = calculationStreamData;
    SimulationResults& sr = simulationResults();
    am.Aoption(kAoptionDesignMaxLength) = cs.MaximumDimensions(1);
    am.Aoption(kAoptionDesignMaxWidth) = cs.MaximumDimensions(2);
    am.Aoption(kAoptionDesignMaxDepth) = cs.MaximumDimensions(3);
    for (Int s = 1; s <= StreamCount(); ++s) {
        const Real m = cs.MassFlow(s);
        const Real D = CasePressureDrop(dc, s);
        sr.RRstream(kRRstreamFlowRate, s) = m;
        sr.RRstream(kRRstreamHeatLoad, s) = cs.HeatLoad(s);
        sr.RRstream(kRRstreamMaxPressureLoss, s) = cs.AllowedPressureDrop(s);
        sr.RRstream(kRRstreamAreaRatio, s) = dc.StreamAreaMargin(s);
        sr.RRstream(kRRstreamFoulingResistance, s) = cs.FoulingResistance(s);
        sr.RRstream(kRRstreamPercentSpecLoad, s) = kFullSpecifiedLoad;
        sr.RRstream(kRRstreamTotalPressureDrop, s) = D;
        sr.RRstream(kRRstreamPressureChange, s) = -D;
        const Real pIn = cs.InletPressure(s);
        const Real pOut = pIn - D;
        sr.RRpThx(kEndPressure, kInletEnd, s) = pIn;
        sr.RRpThx(kEndPressure, kOutletEnd, s) = pOut;
        sr.RRpThx(kEndTemperature, kInletEnd, s) = cs.InletTemperature(s);
        sr.RRpThx(kEndTemperature, kOutletEnd, s) = cs.OutletTemperature(s);
        sr.RRpThx(kEndEnthalpy, kInletEnd, s) = cs.InletEnthalpy(s);
        sr.RRpThx(kEndEnthalpy, kOutletEnd, s) = m > 0.0 ? cs.InletEnthalpy(s) + cs.HeatLoad(s) / m : NotGivenReal;
        const Real xIn = cs.InletQuality(s);
        const Real xOut = cs.OutletQuality(s);
        sr.RRpThx(kEndQuality, kInletEnd, s) = xIn;
        sr.RRpThx(kEndQuality, kOutletEnd, s) = xOut;
        sr.RRstream(kRRstreamLiquidFlowIn, s) = m * (1.0 - xIn);
        sr.RRstream(kRRstreamVapourFlowIn, s) = m * xIn;
        sr.RRstream(kRRstreamLiquidFlowOut, s) = m * (1.0 - xOut);
        sr.RRstream(kRRstreamVapourFlowOut, s) = m * xOut;
        // The design's own solution method is no input of a rating: the host
        // gets none back, so that the designed exchanger can be rated as returned.
        am.Istream(kIstreamSolutionMethod, s) = kSolutionMethodNone;
        // Only a design pressure the user preset is checked.
        const Real designPressure = am.Astream(kAstreamDesignPressure, s);
        if (IsValueGiven(designPressure) && std::max(pIn, pOut) > designPressure)
            RecordMessage(MessageNamed("DesignPressureExceeded"), status, s, 0, 0, 0, designPressure, 0.0, 0.0, 0.0);
    }
}

void FillDesignExchangerValues(const DesignCase& dc) {
    ArrayModel& am = arrayModel;
    const ExchangerBlockData& eb = exchangerBlockData;
    am.IgeomPF(kIgeomPFExchangersInParallel) = static_cast<Int>(dc.ParallelCount);
    am.IgeomPF(kIgeomPFLayers) = static_cast<Int>(dc.LayersPerExchanger);
    am.IgeomPF(kIgeomPFCrossflowPasses) = 0;
    am.AgeomPF(kAgeomPFCoreLength) = dc.SeriesUnitLength(1);
    am.AgeomPF(kAgeomPFCoreWidth) = dc.LayerWidth;
    am.AgeomPF(kAgeomPFStackHeight) = dc.StackHeight;
    am.AgeomPF(kAgeomPFSideBarWidth) = eb.SideBarWidth;
    am.AgeomPF(kAgeomPFEffectiveWidth) = dc.LayerWidth - 2.0 * eb.SideBarWidth;
    am.AgeomPF(kAgeomPFPartingSheetThickness) = eb.PartingSheetThickness;
    am.AgeomPF(kAgeomPFCapSheetThickness) = designCaseStore.CapSheetThickness;
    am.AgeomPF(kAgeomPFLengthEndA) = dc.EndZoneLength(1);
    am.AgeomPF(kAgeomPFLengthEndB) = dc.EndZoneLength(2);
    am.AgeomPF(kAgeomPFHeatTransferLength) = dc.SeriesUnitLength(1) - dc.EndZoneLength(1) - dc.EndZoneLength(2);
    am.AgeomPF(kAgeomPFWeightEmpty) = dc.CaseWeights(kWeightEmpty);
    am.AgeomPF(kAgeomPFWeightFullWater) = dc.CaseWeights(kWeightFullOfWater);
    am.AgeomPF(kAgeomPFWeightOperating) = dc.CaseWeights(kWeightOperating);
}

Int FillDesignDistributorRecords(const DesignCase& dc, Int s) {
    ArrayModel& am = arrayModel;
    const Int redistributed = static_cast<Int>(std::lround(dc.RedistributedLayers(s)));
    const Int records = redistributed > 0 ? kIntermediateEnd : kOutletEndOfSet;
    // Exchangers per unit: the case's exchangers in parallel over those of a
    // unit, at least 1, so that a missing or too large unit count divides by 1.
    const Int perUnit = std::max<Int>(1, am.IgeomPF(kIgeomPFExchangersPerUnit));
    const Int units = std::max<Int>(1, static_cast<Int>(std::lround(dc.ParallelCount)) / perUnit);
    const Real effectiveWidth = am.AgeomPF(kAgeomPFEffectiveWidth);
    for (Int e = 1; e <= records; ++e) {
        am.Idistrib(kIdistribStream, e, s) = s;
        const Real A = dc.DistributorLength(s, e);
        const Real B = dc.DistributorPortWidth(s, e);
        am.Distrib(kDistribLengthA, e, s) = A;
        am.Distrib(kDistribLengthB, e, s) = B;
        if (e <= kCaseNozzleEnds) {
            am.Distrib(kDistribNozzleDiameter, e, s) = dc.NozzleDiameter(s, e);
            am.Idistrib(kIdistribNozzlesPerUnit, e, s) = dc.NozzleCount(s, e) / units;
        }
        const Int code = e <= kCaseNozzleEnds     ? dc.DistributorTypeCodes(s, e)
                         : e == kRedistributorEnd ? kRedistributorEndType
                                                  : kIntermediateRecordType;
        const TypeAndLocation tl = TypeOfCode(code);
        am.Idistrib(kIdistribType, e, s) = tl.type;
        if (tl.location != kLocationKept) am.Idistrib(kIdistribHeaderLocation, e, s) = tl.location;
        // An end without a distributor of its own (code 8, or code 0 taken as
        // type 8) has no opening and no header.
        Real w = NotGivenReal;
        if (tl.type == kWholeWidthType)
            w = effectiveWidth;
        else if (tl.type == kDistributorDiagonalType || tl.type == kDistributorDoubleDiagonalType ||
                 tl.type == kDistributorHalfWidthType)
            w = B;
        else if (tl.type != kDirectType)
            w = A;
        am.Distrib(kDistribHeaderDiameter, e, s) = IsValueGiven(w) ? w + kHeaderAllowance : NotGivenReal;
        am.Distrib(kDistribOpening, e, s) = w;
    }
    return records;
}

void FillDesignStreamMeans(const DesignCase& dc, const StreamHeatSumSet& sums, const DesignStreamReals& minDifference) {
    ArrayModel& am = arrayModel;
    SimulationResults& sr = simulationResults();
    const Int parallel = am.IgeomPF(kIgeomPFExchangersInParallel);
    Real Sh = 0.0, Mh = 0.0, Sc = 0.0, Mc = 0.0;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Exchanges(s)) continue;
        const StreamHeatSums& q = sums(s);
        const Int layers = am.IgeomStr(kIgeomStrLayers, s);
        if (layers > 0 && parallel > 0)
            sr.RRstream(kRRstreamLayerHeatLoad, s) =
                sr.RRstream(kRRstreamHeatLoad, s) / static_cast<Real>(parallel * layers);
        const StreamHeatMeans means = MeansOf(q);
        if (IsValueGiven(means.coefficient)) sr.RRstream(kRRstreamMeanHTC, s) = means.coefficient;
        if (IsValueGiven(means.finEfficiency)) sr.RRstream(kRRstreamMeanFinEfficiency, s) = means.finEfficiency;
        if (IsValueGiven(means.deltaT)) sr.RRstream(kRRstreamDeltaTmean, s) = means.deltaT;
        sr.RRstream(kRRstreamDeltaTmin, s) = minDifference(s);
        if (am.Istream(kIstreamType, s) == kHotStream) {
            Sh += q.heat;
            Mh += q.heat * dc.StreamAreaMargin(s);
        } else {
            Sc += q.heat;
            Mc += q.heat * dc.StreamAreaMargin(s);
        }
    }
    // A side without heat has no heat-weighted margin: the ratio is then not given.
    sr.RRexchanger(kRRexchangerAreaRatio) = Sh != 0.0 && Sc != 0.0 ? 0.5 * (Mh / Sh + Mc / Sc) : NotGivenReal;
}

void FillDesignEndNozzleResults(Int caseNumber) {
    const ArrayModel& am = arrayModel;
    const DesignCase& dc = designCaseStore.Cases(caseNumber);
    const DistributorGeometry& dg = distributorGeometry;
    const HeaderNozzleLossTable::EndItems& losses = headerNozzleLossTable.Saved(caseNumber);
    StreamLossTableSet& tables = simulationResults().StreamLossTables;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Exchanges(s)) continue;
        const Real m = calculationStreamData.MassFlow(s);
        for (const Int e : {kInletNozzleEnd, kOutletNozzleEnd}) {
            RealArray1<LossItemTableShape::Items> items{};
            for (Int i = 1; i <= LossItemTableShape::Items; ++i) items(i) = losses(s, e, i);
            tables.HeaderNozzleResults(kNozzleResultLoss, e, s) = items(kLossNozzlePressureChange);
            tables.HeaderNozzleResults(kNozzleResultVelocityHead, e, s) = items(kLossNozzleVelocityHeadChange);
            // The sizing kept the velocity through the case's nozzles; the
            // density at the nozzle follows from it by continuity.
            const Real caseVelocity = items(kLossNozzleVelocity);
            const Real caseArea = dc.NozzleCount(s, e) > 0 && IsValueGiven(dc.NozzleDiameter(s, e))
                                      ? NozzleFlowArea(dc.NozzleDiameter(s, e), dc.NozzleCount(s, e))
                                      : 0.0;
            const Real density = caseArea > 0.0 && caseVelocity > 0.0 && IsValueGiven(caseVelocity)
                                     ? m / (caseArea * caseVelocity)
                                     : NotGivenReal;
            tables.HeaderNozzleResults(kNozzleResultDensity, e, s) = density;
            Real velocity = 0.0;
            ComputeNozzleVelocity(density, m, dg.NozzleDiameter(s, e), dg.NozzleCount(s, e), velocity);
            tables.HeaderNozzleResults(kNozzleResultVelocity, e, s) = velocity;
            SummariseEndLosses(am.Idistrib(kIdistribType, e, s), items);
            for (Int i = 1; i <= LossItemTableShape::Items; ++i) tables.SectorLossMeans(i, e, s) = items(i);
        }
    }
}

void QueryCompositionClasses(Int n, StreamIntAnswers& classes) {
    StreamRealAnswers unused{};
    QueryStreamComposition(kQueryPhaseIndicator, n, 0, classes, unused);
}

Real EvaluateSaturationTemperature(Int stream, Int mode, Real pressure) {
    constexpr Int kRefined = 1;
    Real T = 0.0;
    Real h = 0.0;
    Real x = 0.0;
    Real dTdh = 0.0;
    Int status = 0;
    ComputeStreamState(stream, kRefined, mode, pressure, T, h, x, dTdh, status);
    return T;
}

namespace {

//! Composition class of a stream whose dew and bubble points are looked for.
constexpr Int kMixtureClass = 2;
//! A dew temperature at the outlet counts when above this share of the outlet temperature.
constexpr Real kOutletDewShare = 0.9;
//! Start of the least temperature difference along a stream [K].
constexpr Real kNoDifferenceYet = 10000.0;
//! Reynolds numbers at or below this are not stored.
constexpr Real kLeastReynolds = 0.01;
//! `StreamDirection`s: from end A, from end B.
constexpr Int kStreamDirectionAgainst = -1;
constexpr Int kStreamDirectionAlong = 1;
//! Pad items of a distributor record: pad b's fin number at `Idistrib`
//! kIdistribPad1Fin + b - 1, its slot at kIdistribPad1Slot + b - 1.
constexpr Int kPads = 3;
//! The distributor flow-area regions of the inlet (1, 2, 3) and the outlet (6, 5, 4) record.
constexpr Int kInletRegions[3] = {1, 2, 3};
constexpr Int kOutletRegions[3] = {6, 5, 4};

Real OwnCompositeTemperature(Int n, Int s) {
    const CompositeCurves& cc = compositeCurves;
    return arrayModel.Istream(kIstreamType, s) == kHotStream ? cc.HotCompositeTemperature(n)
                                                             : cc.ColdCompositeTemperature(n);
}

bool OnCurves(Int s) {
    const CompositeCurves& cc = compositeCurves;
    const Int F = cc.StreamFirstPoint(s);
    const Int L = cc.StreamLastPoint(s);
    return F >= 1 && F <= L && L <= std::min<Int>(cc.CompositePointCount, kCompositePointCapacity);
}

bool SlotInRange(Int f) { return f >= 1 && f <= ArrayModel::MaxFinSlots; }

//! Per-run work values of the records.
struct RecordWork {
    StreamIntAnswers compositionClass{};
    IntArray1<kStreamCapacity> sampledPoints{};
    StreamHeatSumSet sums{};
    DesignStreamReals minDifference{FillWith, NotGivenReal};
    DesignStreamReals entryHead{FillWith, 0.0};
    DesignStreamReals exitHead{FillWith, 0.0};
    RealArray1<kCompositePointCapacity> position{FillWith, NotGivenReal};
};

//! The positions from end A, the point table and each stream's
//! property profile points.
void FillPointTable(const DesignResultEvaluators& ev, const DesignCase& dc, RecordWork& w) {
    const CompositeCurves& cc = compositeCurves;
    const ArrayModel& am = arrayModel;
    SimulationResults& sr = simulationResults();
    const Int points = std::clamp<Int>(cc.CompositePointCount, 0, kCompositePointCapacity);
    for (Int n = 1; n <= points; ++n) w.position(n) = dc.LengthProfile(n) + dc.EndZoneLength(1);
    ev.requiredUA(kCompositeAtStart);
    for (Int s = 1; s <= kStreamCapacity; ++s) w.sampledPoints(s) = 0;
    for (Int n = 1; n <= points; ++n) {
        sr.ResultPointTable(kResultPointNumber, n) = static_cast<Real>(n);
        sr.ResultPointTable(kResultPointDistanceFromA, n) = w.position(n);
        sr.ResultPointTable(kResultPointWallMean, n) = cc.WallTemperatureProfile(n);
        sr.ResultPointTable(kResultPointHeatLoadFraction, n) = cc.LoadFraction(n);
        sr.ResultPointTable(kResultPointHeatLoad, n) = cc.LoadFraction(n) * cc.TotalLoad;
        sr.ResultPointTable(kResultPointMeanTemperatureHot, n) = cc.HotCompositeTemperature(n);
        sr.ResultPointTable(kResultPointMeanTemperatureCold, n) = cc.ColdCompositeTemperature(n);
        sr.ResultPointTable(kResultPointMeanTemperatureDifference, n) =
            cc.HotCompositeTemperature(n) - cc.ColdCompositeTemperature(n);
        for (Int s = 1; s <= StreamCount(); ++s) {
            if (!Exchanges(s)) continue;
            const Int F = cc.StreamFirstPoint(s);
            const Int L = cc.StreamLastPoint(s);
            if (n < F || n > L) continue;
            sr.ResultPointTable(kResultPointFirstStreamTemperature + s - 1, n) = OwnCompositeTemperature(n, s);
            ev.profilePoint(n, F, L, s, am.CompositeStreamPressures(n, s), am.CompositeStreamEnthalpies(n, s),
                            NotGivenReal, w.sampledPoints(s));
        }
    }
}

//! The acceleration of a stream: the fall of its dynamic head from its entry
//! to its exit, taken along its flow.
Real Acceleration(Int s, Real entryHead, Real exitHead) {
    const Real headChange = entryHead - exitHead;
    return exchangerBlockData.FlowDirectionSign(s) == kStreamDirectionAgainst ? -headChange : headChange;
}

//! One row of the walk along a stream: at its first point, per interval
//! with the interval's means, at its last point.
struct WalkRow {
    Int k = 0;               //!< the row
    Int p = 0;               //!< the point the row starts from
    Int q = 0;               //!< the point it reaches
    Real P = 0.0;            //!< pressure [Pa]
    Real c = 0.0;            //!< pressure change from the inlet [Pa]
    Real T = 0.0;            //!< temperature [K]
    Real h = 0.0;            //!< specific enthalpy [J/kg]
    Real x = 0.0;            //!< vapour mass fraction
    Real xBefore = 1.0;      //!< that of the row before
    Real Tw = 0.0;           //!< wall temperature [K]
    Real flux = 0.0;         //!< heat flux of the interval [W/m2]
    Real W = 0.0;            //!< layer width term [m]
    Int j = 0;               //!< the design step of the interval, 0 for none
    Real eta = 0.0;          //!< the step's fin efficiency
    Real coefficient = 0.0;  //!< the step's film coefficient [W/(m2 K)]
    Real E = 0.0;            //!< the step's effective surface per layer width
};

//! The walk along stream s of case `caseNumber`: calls `onRow` for each row
//! and adds each interval's heat to the stream's `sums` (Q, Q / h, Q x fin
//! efficiency, Q x (T - Tw)); `minDifference` the least temperature
//! difference to the wall (the stream's own sign).
template <typename OnRow>
void WalkAlongStream(const DesignResultEvaluators& ev, Int caseNumber, const DesignCase& dc, Int s,
                     StreamHeatSums& sums, Real& minDifference, OnRow onRow) {
    const CompositeCurves& cc = compositeCurves;
    const CalculationStreamData& cs = calculationStreamData;
    const DesignStepArrays& steps = designStepArrays;
    const ArrayModel& am = arrayModel;
    const Real m = cs.MassFlow(s);
    const Real pIn = cs.InletPressure(s);
    const bool hot = am.Istream(kIstreamType, s) == kHotStream;

    const Real B = 2.0 * dc.ParallelCount * (dc.LayerWidth - 2.0 * exchangerBlockData.SideBarWidth);
    Real W = dc.StreamLayers(s) * B;
    const Real R = dc.RedistributedLayers(s) * B;
    Real change = 0.0;
    if (dc.RedistributionCode(s) == kRedistributedBefore) {
        W += R;
        change = -R;
    } else if (dc.RedistributionCode(s) == kRedistributedAfter) {
        change = R;
    }

    const Int F = cc.StreamFirstPoint(s);
    const Int L = cc.StreamLastPoint(s);
    Real cPrev = 0.0, hPrev = 0.0, TwPrev = 0.0, pRowPrev = pIn, xPrev = 1.0;
    minDifference = kNoDifferenceYet;
    Real flux = 0.0;
    Int k = 0;
    for (Int p = F - 1; p <= L; ++p) {
        ++k;
        const Int q = p < L ? p + 1 : p;
        if (p != 0 && p == dc.RedistributionPoint(s)) W += change;
        const Real cRaw = dc.CaseStreamPressureProfile(q, s);
        const Real hRaw = cc.StreamEnthalpy(q, s);
        const Real TwRaw = dc.WallTemperatureProfile(q);
        WalkRow row{.k = k, .p = p, .q = q, .c = cRaw, .h = hRaw, .xBefore = xPrev, .Tw = TwRaw, .W = W};
        row.T = OwnCompositeTemperature(q, s);
        row.x = cc.StreamQuality(q, s);
        Real Q = 0.0;
        const bool interval = k > 1 && p < L;
        if (interval) {
            row.c = 0.5 * (cRaw + cPrev);
            row.h = 0.5 * (hRaw + hPrev);
            row.Tw = 0.5 * (TwRaw + TwPrev);
            const Real length = dc.LengthProfile(q) - dc.LengthProfile(p);
            Q = (hPrev - hRaw) * m;
            flux = W * length != 0.0 ? Q / (W * length) : 0.0;
            ev.state(s, pRowPrev, row.h, row.T, row.x);
        }
        row.flux = flux;
        row.P = pIn - row.c;
        const Real d = row.T - row.Tw;
        minDifference = std::min(minDifference, hot ? d : -d);
        // The step values belong to the interval from p; the row at the last
        // point is no interval and would count the last interval's heat twice.
        row.j = interval ? steps.StepIndex(p, s, caseNumber) : 0;
        if (row.j != 0) {
            const Int f =
                designStreamCodes.MainFinPreset(s) == 1 ? designStreamCodes.PointFinSlots(p, s) : dc.MainFinSlot(s);
            row.eta = steps.StepEfficiency(row.j);
            row.E = 0.5 * (am.FinDimensionTable(kFinPrimaryPerimeter, f) +
                           am.FinDimensionTable(kFinSecondaryPerimeter, f) * row.eta);
            row.coefficient = steps.StepCoefficient(row.j);
            sums.heat += Q;
            if (row.coefficient != 0.0) sums.heatOverCoefficient += Q / row.coefficient;
            sums.heatTimesEfficiency += Q * row.eta;
            sums.heatTimesDifference += Q * d;
        }
        onRow(row);
        cPrev = cRaw;
        hPrev = hRaw;
        TwPrev = TwRaw;
        pRowPrev = row.P;
        xPrev = row.x;
    }
}

//! The walk along the stream's composite points into its point results:
//! a row at its first point, a row per interval with the interval's means,
//! a row at its last point; the dew and bubble points of a mixture, the
//! entry and exit dynamic heads and the heat-weighted sums.
void WalkStream(const DesignResultEvaluators& ev, Int caseNumber, const DesignCase& dc, Int s, RecordWork& w) {
    const CalculationStreamData& cs = calculationStreamData;
    const DesignStepArrays& steps = designStepArrays;
    const ArrayModel& am = arrayModel;
    SimulationResults& sr = simulationResults();
    const Real m = cs.MassFlow(s);
    const Real hIn = cs.InletEnthalpy(s);
    const bool mixture = w.compositionClass(s) == kMixtureClass;
    Real xLast = 1.0;
    WalkAlongStream(ev, caseNumber, dc, s, w.sums(s), w.minDifference(s), [&](const WalkRow& r) {
        const Int k = r.k;
        sr.StreamPointResults(kStreamPointPressure, k, s) = r.P;
        sr.StreamPointResults(kStreamPointTemperature, k, s) = r.T;
        sr.StreamPointResults(kStreamPointEnthalpy, k, s) = r.h;
        sr.StreamPointResults(kStreamPointQuality, k, s) = r.x;
        sr.StreamPointResults(kStreamPointHeatLoad, k, s) = (r.h - hIn) * m;
        sr.StreamPointResults(kStreamPointWallTemperature, k, s) = r.Tw;
        sr.StreamPointResults(kStreamPointPressureChange, k, s) = -r.c;
        if (mixture) {
            if (r.xBefore > kVapourQualityLimit && !(r.x > kVapourQualityLimit))
                sr.RRstream(kRRstreamDewPoint, s) = ev.saturation(s, kStateAtDewPoint, r.P);
            if (r.xBefore > kLiquidQualityLimit && !(r.x > kLiquidQualityLimit))
                sr.RRstream(kRRstreamBubblePoint, s) = ev.saturation(s, kStateAtBubblePoint, r.P);
        }
        xLast = r.x;
        if (r.j == 0) return;
        sr.StreamPointResults(kStreamPointHeatFlux, k, s) = r.flux;
        sr.StreamPointResults(kStreamPointFilmHTC, k, s) = r.coefficient;
        sr.StreamPointResults(kStreamPointEffectiveHTC, k, s) = r.coefficient * r.E;
        sr.StreamPointResults(kStreamPointFinEfficiency, k, s) = r.eta;
        sr.StreamPointResults(kStreamPointFrictionGradient, k, s) = steps.StepFrictionGradient(r.j);
        sr.StreamPointResults(kStreamPointGravityGradient, k, s) = steps.StepGravityGradient(r.j);
        sr.StreamPointResults(kStreamPointVoidFraction, k, s) = steps.StepVoidFraction(r.j);
        if (steps.StepLiquidReynolds(r.j) > kLeastReynolds)
            sr.StreamPointResults(kStreamPointReynoldsLiquid, k, s) = steps.StepLiquidReynolds(r.j);
        if (steps.StepVapourReynolds(r.j) > kLeastReynolds)
            sr.StreamPointResults(kStreamPointReynoldsVapour, k, s) = steps.StepVapourReynolds(r.j);
        sr.StreamPointResults(kStreamPointGridPoint, k, s) = static_cast<Real>(r.p) + 0.5;
        sr.StreamPointResults(kStreamPointDistance, k, s) = 0.5 * (w.position(r.p) + w.position(r.q));
        sr.StreamPointResults(kStreamPointConductance, k, s) = r.coefficient * r.E * r.W;
        if (k == 2) w.entryHead(s) = steps.StepDynamicHead(r.j);
        w.exitHead(s) = steps.StepDynamicHead(r.j);
    });
    if (mixture && xLast > kVapourQualityLimit) {
        const Real dew = ev.saturation(s, kStateAtDewPoint, am.ApThx(kEndPressure, kOutletEnd, s));
        if (dew > kOutletDewShare * am.ApThx(kEndTemperature, kOutletEnd, s)) sr.RRstream(kRRstreamDewPoint, s) = dew;
    }
}

//! The stream geometry: layer counts, lengths, surface, volume and main fin.
void FillStreamGeometry(const DesignCase& dc, Int s) {
    ArrayModel& am = arrayModel;
    const Int layers = static_cast<Int>(std::lround(dc.StreamLayers(s) + dc.RedistributedLayers(s)));
    const Int redistributed = static_cast<Int>(std::lround(dc.RedistributedLayers(s)));
    am.IgeomStr(kIgeomStrLayers, s) = layers;
    am.IgeomStr(kIgeomStrRedistributed, s) = redistributed;
    am.IgeomStr(kIgeomStrInletLayers, s) = layers;
    am.IgeomStr(kIgeomStrOutletLayers, s) = layers;
    // The partner's layers count at one end only: at the outlet they are
    // left before the point, at the inlet from it.
    const Int dir = exchangerBlockData.FlowDirectionSign(s);
    const Int code = dc.RedistributionCode(s);
    if ((dir == kStreamDirectionAlong && code == kRedistributedBefore) ||
        (dir == kStreamDirectionAgainst && code == kRedistributedAfter))
        am.IgeomStr(kIgeomStrOutletLayers, s) = layers - redistributed;
    if ((dir == kStreamDirectionAgainst && code == kRedistributedBefore) ||
        (dir == kStreamDirectionAlong && code == kRedistributedAfter))
        am.IgeomStr(kIgeomStrInletLayers, s) = layers - redistributed;
    am.AgeomStr(kAgeomStrSurfaceArea, s) = dc.StreamSurfaceArea(s);
    am.AgeomStr(kAgeomStrLengthBefore, s) = dc.DeadZoneBefore(s);
    am.AgeomStr(kAgeomStrLengthDistA, s) = dc.DistributorBefore(s);
    am.AgeomStr(kAgeomStrLengthMainFin, s) = dc.MainFinBefore(s) + dc.EffectiveMainFin(s) + dc.MainFinAfter(s);
    am.AgeomStr(kAgeomStrLengthDistB, s) = dc.DistributorAfter(s);
    am.AgeomStr(kAgeomStrLengthAfter, s) = dc.DeadZoneAfter(s);
    am.AgeomStr(kAgeomStrVolume, s) = dc.StreamHoldUpVolume(s);
    const Int f = dc.MainFinSlot(s);
    am.IgeomStr(kIgeomStrMainFinSlot, s) = f;
    am.Idistrib(kIdistribMainFinSlot, kInletEndOfSet, s) = f;
    if (!SlotInRange(f)) return;
    am.IgeomStr(kIgeomStrFinCodeNumber, s) = am.FinCodeTable(kFinCodeNumber, f);
    am.IgeomStr(kIgeomStrFinType, s) = am.FinCodeTable(kFinCodeType, f);
    am.AgeomStr(kAgeomStrFinHeight, s) = am.FinDimensionTable(kFinHeight, f);
    am.AgeomStr(kAgeomStrFinThickness, s) = am.FinDimensionTable(kFinThickness, f);
    am.AgeomStr(kAgeomStrFinFrequency, s) = am.FinDimensionTable(kFinFrequency, f);
}

//! The pad fins of the distributor records, their stacked heights
//! and flow areas.
void FillDistributorPadsAndAreas(const DesignCase& dc, Int s, Int records) {
    ArrayModel& am = arrayModel;
    const Int g = dc.DistributorFinSlot(s);
    bool stopped = false;
    for (Int b = kPads; b >= 1 && !stopped; --b) {
        for (Int e = 1; e <= records; ++e) {
            Int slot = am.Idistrib(kIdistribPad1Slot + b - 1, e, s);
            if (slot == 0) {
                slot = g;
                const Int type = am.Idistrib(kIdistribType, e, s);
                // An end without pads of its own ends the pad settings.
                if (type == kDirectType || type == kZoneLengthType) {
                    stopped = true;
                    break;
                }
            }
            if (!SlotInRange(slot)) continue;
            if (b < kPads) {
                am.Idistrib(kIdistribPad1Fin + b - 1, e, s) = am.FinCodeTable(kFinCodeNumber, slot);
                am.Idistrib(kIdistribPad1Slot + b - 1, e, s) = slot;
            } else if (e == kRedistributorEnd) {
                am.Idistrib(kIdistribPad3Fin, e, s) = am.FinCodeTable(kFinCodeNumber, slot);
                am.Idistrib(kIdistribPad3Slot, e, s) = slot;
            }
        }
    }
    if (!stopped) {
        for (Int e = 1; e <= records; ++e) {
            const Int slot = am.Idistrib(kIdistribPad1Slot, e, s);
            if (!SlotInRange(slot)) continue;
            am.Idistrib(kIdistribPadFinType, e, s) = am.FinCodeTable(kFinCodeType, slot);
            am.Distrib(kDistribPadFinHeight, e, s) = am.FinDimensionTable(kFinHeight, slot);
            am.Distrib(kDistribPadFinThickness, e, s) = am.FinDimensionTable(kFinThickness, slot);
            am.Distrib(kDistribPadFinFrequency, e, s) = am.FinDimensionTable(kFinFrequency, slot);
        }
    }
    if (SlotInRange(g)) {
        const Real H = am.FinDimensionTable(kFinHeight, g);
        const Int in = am.IgeomStr(kIgeomStrInletLayers, s);
        const Int out = am.IgeomStr(kIgeomStrOutletLayers, s);
        const Int low = std::min(in, out);
        const Int high = std::max(in, out);
        am.Distrib(kDistribStackedHeight, kInletEndOfSet, s) = H * static_cast<Real>(in);
        am.Distrib(kDistribStackedHeight, kOutletEndOfSet, s) = H * static_cast<Real>(out);
        if (records > kOutletEndOfSet) {
            am.Distrib(kDistribStackedHeight, kRedistributorEnd, s) = in == out ? 0.0 : H * static_cast<Real>(low);
            am.Distrib(kDistribStackedHeight, kIntermediateEnd, s) = H * static_cast<Real>(high - low);
        }
    }
    for (Int e = 1; e <= records; ++e) am.Distrib(kDistribLayerShare, e, s) = 1.0;
    const Real P = dc.ParallelCount;
    for (Int i = 0; i < 3; ++i) {
        am.Distrib(kDistribPad1FlowArea + i, kInletEndOfSet, s) =
            P != 0.0 ? dc.CaseDistributorFlowAreas(s, kInletRegions[i]) / P : NotGivenReal;
        am.Distrib(kDistribPad1FlowArea + i, kOutletEndOfSet, s) =
            P != 0.0 ? dc.CaseDistributorFlowAreas(s, kOutletRegions[i]) / P : NotGivenReal;
    }
}

//! The pressure changes: X the stream's whole change over the
//! series units (less the gravity of its ends when gravity counts), G that
//! gravity, and the change of dynamic head between entry and exit.
void FillPressureChanges(const DesignCase& dc, const RecordWork& w, StreamPressureTotals& X, StreamPressureTotals& G,
                         StreamPressureTotals& dynamic) {
    const CalculationStreamData& cs = calculationStreamData;
    SimulationResults& sr = simulationResults();
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Exchanges(s)) continue;
        Real Dprime = 0.0;
        for (Int u = 1; u <= kSeriesUnitCapacity; ++u)
            if (IsValueGiven(dc.SeriesUnitEndPressure(u, s))) Dprime -= dc.SeriesUnitEndPressure(u, s);
        Real gravity = 0.0;
        for (Int i = 1; i <= decltype(dc.StreamEndValues)::Extent2; ++i)
            if (IsValueGiven(dc.StreamEndValues(s, i))) gravity += dc.StreamEndValues(s, i);
        G(s) = gravity;
        X(s) = cs.GravityHeadFlag(s) == 1 ? Dprime - gravity : Dprime;
        sr.RRstream(kRRstreamPressureDrop, s) = -X(s);
        sr.RRstream(kRRstreamPercentAllowedDP, s) =
            cs.AllowedPressureDrop(s) > 0.0 && IsValueGiven(cs.AllowedPressureDrop(s))
                ? 100.0 * sr.RRstream(kRRstreamPressureDrop, s) / cs.AllowedPressureDrop(s)
                : NotGivenReal;
        dynamic(s) = Acceleration(s, w.entryHead(s), w.exitHead(s));
        // The stream's whole change of pressure, as a rating reports it: its
        // friction, the gravity of its ends and its acceleration; its outlet
        // pressure follows from it, as the design's report and a rating of
        // the core give it.
        const Real change = X(s) + G(s) + dynamic(s);
        sr.RRstream(kRRstreamPressureChange, s) = change;
        sr.RRstream(kRRstreamTotalPressureDrop, s) = -change;
        sr.RRpThx(kEndPressure, kOutletEnd, s) = cs.InletPressure(s) + change;
    }
}

}  // namespace

CaseStreamResults CaseStreamResultsOf(const DesignResultEvaluators& ev, Int caseNumber, Int s) {
    CaseStreamResults results;
    if (caseNumber < 1 || caseNumber > kDesignCaseCapacity || s < 1 || s > StreamCount() || !Exchanges(s))
        return results;
    const DesignCase& dc = designCaseStore.Cases(caseNumber);
    const HeaderNozzleLossTable::EndItems& losses = headerNozzleLossTable.Saved(caseNumber);
    for (const Int e : {kInletNozzleEnd, kOutletNozzleEnd}) {
        RealArray1<LossItemTableShape::Items> items{};
        for (Int i = 1; i <= LossItemTableShape::Items; ++i) items(i) = losses(s, e, i);
        SummariseEndLosses(TypeOfCode(dc.DistributorTypeCodes(s, e)).type, items);
        results.distributorFriction(e) = items(kLossMeanFriction);
    }
    if (!OnCurves(s)) return results;
    StreamHeatSums sums;
    Real minDifference = 0.0;
    Real entryHead = 0.0;
    Real exitHead = 0.0;
    WalkAlongStream(ev, caseNumber, dc, s, sums, minDifference, [&](const WalkRow& r) {
        if (r.j == 0) return;
        if (r.k == 2) entryHead = designStepArrays.StepDynamicHead(r.j);
        exitHead = designStepArrays.StepDynamicHead(r.j);
    });
    results.means = MeansOf(sums);
    results.acceleration = Acceleration(s, entryHead, exitHead);
    return results;
}

void FillDesignResultRecords(const DesignRunHeader& header, RunStatus& status) {
    FillDesignResultRecordsWith(DesignResultEvaluators{}, header, status);
}

void FillDesignResultRecordsWith(const DesignResultEvaluators& ev, const DesignRunHeader& header, RunStatus& status) {
    const Int N = header.ChosenCase;
    if (N < 1 || N > kDesignCaseCapacity) throw InternalError("FillDesignResultRecords", N, kDesignCaseCapacity);
    const DesignCase& dc = designCaseStore.Cases(N);
    RecordWork w;
    ev.compositionClasses(StreamCount(), w.compositionClass);
    FillDesignStreamValues(dc, status);
    FillDesignExchangerValues(dc);
    FillPointTable(ev, dc, w);
    DesignStreamArrays& ds = designStreamArrays;
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        ds.RedistributionCode(s) = dc.RedistributionCode(s);
        ds.RedistributionPoint(s) = dc.RedistributionPoint(s);
        ds.RedistributionPartner(s) = dc.RedistributionPartner(s);
    }
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Exchanges(s)) continue;
        arrayModel.Istream(kIstreamProfilePointCount, s) = w.sampledPoints(s);
        if (OnCurves(s)) WalkStream(ev, N, dc, s, w);
        FillStreamGeometry(dc, s);
        const Int records = FillDesignDistributorRecords(dc, s);
        FillDistributorPadsAndAreas(dc, s, records);
    }
    FillDesignStreamMeans(dc, w.sums, w.minDifference);
    StreamPressureTotals X{FillWith, 0.0};
    StreamPressureTotals G{FillWith, 0.0};
    StreamPressureTotals dynamic{FillWith, 0.0};
    FillPressureChanges(dc, w, X, G, dynamic);
    FillDesignEndNozzleResults(N);
    ev.flowAndPressureDrop(X, G, dynamic);
    ev.endProperties();
    ev.continuation();
}

}  // namespace pf
