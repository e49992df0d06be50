// The core sizing pass: interval walk, wall temperatures, lengths, section
// factors, length fit, inserted lengths, pressure profiles, stream results and
// redistribution points.
#include "design/sizing/SizeAlongExchanger.hpp"

#include <algorithm>
#include <cmath>

#include "correlations/passages/LocalThermalHydraulics.hpp"
#include "design/sizing/LongitudinalConduction.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignSections.hpp"
#include "stores/design/DesignStepArrays.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/SeriesExchangerEnds.hpp"
#include "stores/design/SizingPassWork.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

// Thresholds below which a quantity counts as none.
constexpr Real kSmallAmount = 0.001;            // loads [W], conductances, lengths [m]
constexpr Real kSmallEnthalpy = 1.0e-4;         // enthalpy changes [J/kg]
constexpr Real kSmallInsertion = 1.0e-4;        // inserted lengths [m]
constexpr Real kPressureStepFloor = 0.1;        // profile steps that set a slope [Pa]
constexpr Real kInletPressureFloorShare = 0.1;  // of the inlet pressure
constexpr Real kSectionRatioFloor = 0.1;
constexpr Real kInitialExtraLength = 0.0004;  // [m]
//! `FlowDirectionSign`s: from end A, from end B.
constexpr Int kSignFromEndA = 1;
constexpr Int kSignFromEndB = -1;
constexpr Int kMaxSections = SizingPassWork::MaxSections;

bool OnCurves(Int s) {
    const CompositeCurves& cc = compositeCurves;
    const Int first = cc.StreamFirstPoint(s);
    const Int last = cc.StreamLastPoint(s);
    return exchangerBlockData.FlowDirectionSign(s) != 0 && first >= 1 && last <= cc.CompositePointCount &&
           first <= last;
}

bool Present(Int s, Int k) {
    const CompositeCurves& cc = compositeCurves;
    return exchangerBlockData.FlowDirectionSign(s) != 0 && cc.StreamFirstPoint(s) >= 1 && cc.StreamFirstPoint(s) <= k &&
           k < cc.StreamLastPoint(s);
}

//! The section boundary after section n, or 0 past the table.
Int BoundaryAfter(Int n) { return n + 1 <= DesignSections::MaxBoundaries ? designSections.SectionBoundary(n + 1) : 0; }

//! Clears the step indices of case N: its intervals then have no stored step.
void ClearCaseStepIndex(Int N) {
    DesignStepArrays& st = designStepArrays;
    for (Int s = 1; s <= kStreamCapacity; ++s)
        for (Int k = 1; k <= kCompositePointCapacity; ++k) st.StepIndex(k, s, N) = 0;
}

//! Which steps the case writes; 1 when the case is new.
Int StartCaseSteps(Int& caseNumber) {
    DesignStepArrays& st = designStepArrays;
    Int newCase = 0;
    if (caseNumber != st.CurrentStepCase) {
        newCase = 1;
        if (caseNumber > kDesignCaseCapacity) caseNumber = 1;
        if (caseNumber > 1) {
            st.CaseStepBase(caseNumber) = st.StepCount;
            // A case projected past the capacity restarts the table and gives up case 1's steps.
            if (st.CaseStepBase(caseNumber) * caseNumber / (caseNumber - 1) > DesignStepArrays::StepCapacity) {
                st.CaseStepBase(caseNumber) = 0;
                st.CaseStepBase(1) = kNoStoredSteps;
                // Every other case's steps may now be overwritten: their step
                // indices would read this case's values.
                for (Int other = 1; other <= kDesignCaseCapacity; ++other)
                    if (other != caseNumber) ClearCaseStepIndex(other);
            }
        }
        st.CurrentStepCase = caseNumber;
    }
    // This pass rewrites the case's steps from its base: indices left from an
    // earlier pass would point at steps now holding other intervals.
    ClearCaseStepIndex(caseNumber);
    st.StepCount = st.CaseStepBase(caseNumber);
    return newCase;
}

//! Stores the block of the latest evaluation of stream s in interval k as a step.
void StoreStep(Int k, Int s, Int caseNumber) {
    DesignStepArrays& st = designStepArrays;
    const LocalCoefficientBlock& b = localCoefficientBlock;
    st.StepCount += 1;
    st.StepIndex(k, s, caseNumber) = st.StepCount;
    if (st.StepCount > DesignStepArrays::StepCapacity) {
        st.StepCount -= 1;
        st.StepIndex(k, s, caseNumber) = 0;
        return;
    }
    if (st.StepCount < 1) {
        st.StepIndex(k, s, caseNumber) = 0;
        return;
    }
    const Int i = st.StepCount;
    st.StepConductance(i) = b.words(kLcbConductance);
    st.StepExchangeFactor(i) = b.words(kLcbProfileFactor);
    st.StepQuality(i) = b.words(kLcbVapourFraction);
    st.StepVoidFraction(i) = b.words(kLcbVoidFraction);
    st.StepCoefficient(i) = b.words(kLcbFilmCoefficient);
    st.StepLiquidReynolds(i) = b.words(kLcbLiquidReynolds);
    st.StepVapourReynolds(i) = b.words(kLcbVapourReynolds);
    st.StepEfficiency(i) = b.words(kLcbFinEfficiency);
    st.StepFrictionGradient(i) = b.words(kLcbFrictionGradient);
    st.StepGravityGradient(i) = b.words(kLcbGravityGradient);
    st.StepDynamicHead(i) = b.words(kLcbVelocityHead);
}

//! Clears the results and the pass's sums.
void ClearPass(Int caseNumber, const CoreSizingResults& out) {
    SizingPassWork& w = sizingPassWork;
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        out.corePressureDrop(s) = 0.0;
        out.gravityLosses(s, kGravityAlongCore) = 0.0;
        out.meanFinEfficiency(s) = 0.0;
        out.meanDeltaT(s) = 0.0;
        out.areaMargin(s) = 0.0;
        exchangerBlockData.EffectiveMainFin(s) = 0.0;
        w.EfficiencyLength(s) = 0.0;
        w.Conductance(s) = 0.0;
        w.HardwayGradient(s) = 0.0;
        w.LatestLayers(s) = 0.0;
        designStepArrays.CaseRedistributionPoint(s, caseNumber) = designStreamArrays.RedistributionPoint(s);
    }
    for (Int n = 1; n <= kMaxSections; ++n) {
        for (Int s = 1; s <= kStreamCapacity; ++s) {
            w.SectionGravityDrop(n, s) = 0.0;
            w.SectionConductanceLength(n, s) = 0.0;
            w.SectionTransferDuty(n, s) = 0.0;
        }
        w.SectionLengthFactor(n) = 1.0;
        w.SectionTransferFactor(n) = 1.0;
        w.SectionExtraLength(n) = 0.0;
    }
    w.IntervalConductance.fill(0.0);
}

}  // namespace

Int PartnerOfPartner(const DesignStreamInts& code, const DesignStreamInts& partner, Int s) {
    if (s < 1 || s > kStreamCapacity) return 0;
    const Int p = partner(s);
    if (p < 1 || p > kStreamCapacity) return 0;
    const Int pp = partner(p);
    if (code(s) != std::abs(code(p)) || pp < 1 || pp > kStreamCapacity) return 0;
    return pp;
}

Real PartnerLayers(Int s) {
    const DesignStreamArrays& ds = designStreamArrays;
    const ExchangerBlockData& eb = exchangerBlockData;
    const Int p = ds.RedistributionPartner(s);
    if (p < 1 || p > kStreamCapacity) return 0.0;
    Real layers = eb.LayersPerStream(p);
    const Int pp = PartnerOfPartner(ds.RedistributionCode, ds.RedistributionPartner, s);
    if (pp != 0) layers += eb.LayersPerStream(pp);
    return layers;
}

Real IntervalLayers(Int k, Int s) {
    const DesignStreamArrays& ds = designStreamArrays;
    const Int code = ds.RedistributionCode(s);
    const bool shares = (code == kRedistributedBefore && k < ds.RedistributionPoint(s)) ||
                        (code == kRedistributedAfter && k >= ds.RedistributionPoint(s));
    return exchangerBlockData.LayersPerStream(s) + (shares ? PartnerLayers(s) : 0.0);
}

bool HasRedistributor(Int s) {
    const Real length = distributorGeometry.DimensionA(s, kDistributorRedistributor);
    return designStreamArrays.RedistributionCode(s) > 0 && IsValueGiven(length) && length > 0.0;
}

//! The composite point at which the redistributor of stream s joins the core,
//! 0 for a stream without one. A redistributor transfers no heat: its length
//! is added to the core beside its stream's redistribution point (ending there
//! for a stream redistributed before the point, starting there for one
//! redistributed after it), where the hand-over places it; it lies in the
//! interval that ends at the point returned.
Int RedistributorPointOf(Int s) {
    const DesignStreamArrays& ds = designStreamArrays;
    if (!HasRedistributor(s)) return 0;
    return ds.RedistributionCode(s) == kRedistributedBefore ? ds.RedistributionPoint(s) : ds.RedistributionPoint(s) + 1;
}

//! The length the redistributors that join the core at composite point k
//! need: each lies in its own stream's layers, so those of one point lie side
//! by side, as the hand-over places them, and the longest sets the length.
Real RedistributorLengthAt(Int k) {
    Real length = 0.0;
    for (Int s = 1; s <= kStreamCapacity; ++s)
        if (RedistributorPointOf(s) == k)
            length = std::max(length, distributorGeometry.DimensionA(s, kDistributorRedistributor));
    return length;
}

Real DesignLocalPressure(Int s, Int evaluationPoint, Int newCase, const DesignStreamReals& inletPressure,
                         const StreamEndLossTable& endLosses, const DesignStreamReals& allowedDrop) {
    const CompositeCurves& cc = compositeCurves;
    const Real start = inletPressure(s) + endLosses(s, kEndLossInletNozzle) + endLosses(s, kEndLossInlet);
    if (newCase != 0) {
        // Falls linearly in the stream's enthalpy from its inlet to the allowed
        // drop left after its end and nozzle losses at its outlet.
        const Real ends = endLosses(s, kEndLossInlet) + endLosses(s, kEndLossOutlet) +
                          endLosses(s, kEndLossInletNozzle) + endLosses(s, kEndLossOutletNozzle);
        const Real drop = std::max(0.0, allowedDrop(s) - std::fabs(ends));
        const Int npts = cc.CompositePointCount;
        const Real span = cc.StreamEnthalpy(1, s) - cc.StreamEnthalpy(npts, s);
        // A stream without enthalpy change stays at its inlet pressure.
        if (std::fabs(span) <= kSmallEnthalpy) return start;
        const Real f = (cc.StreamEnthalpy(evaluationPoint, s) - cc.StreamEnthalpy(npts, s)) / span;
        return exchangerBlockData.FlowDirectionSign(s) == kSignFromEndA ? start - drop * (1.0 - f) : start - drop * f;
    }
    return std::max(start - cc.StreamPressureProfile(evaluationPoint, s), kInletPressureFloorShare * inletPressure(s));
}

Real MainFinOutletPressure(Int s, const DesignStreamReals& inletPressure, const StreamEndLossTable& endLosses,
                           const DesignStreamReals& allowedDrop) {
    const CompositeCurves& cc = compositeCurves;
    if (!OnCurves(s)) return NotGivenReal;
    const Int outletPoint =
        exchangerBlockData.FlowDirectionSign(s) == kSignFromEndA ? cc.StreamLastPoint(s) : cc.StreamFirstPoint(s);
    if (!IsValueGiven(cc.StreamPressureProfile(outletPoint, s))) return NotGivenReal;
    return DesignLocalPressure(s, outletPoint, 0, inletPressure, endLosses, allowedDrop);
}

void EvaluateDesignPassage(LocalEvaluationCall& c) {
    constexpr Int kStateFromPressureEnthalpy = 2;
    constexpr Int kDesignEvaluationMode = 2;  // never the outside correlation component
    constexpr Real kUnitLength = 1.0;
    Real dTdh = 0.0;
    ComputeLocalThermalHydraulics(c.stream, c.finSlot, c.hotCold == kHotStream ? kHotStreamSide : kColdStreamSide,
                                  kStateFromPressureEnthalpy, kDesignEvaluationMode, c.flowPerWidth, c.orientation,
                                  c.width, kUnitLength, c.doubleBankedFraction, c.sheetThickness, c.wallExcess,
                                  c.pressure, c.temperature, c.enthalpy, c.quality, dTdh);
}

LocalEvaluationCall DesignEvaluationCall(Int s, Int k, Int p2, Int hotCold, Real flowFactor,
                                         const DesignStreamReals& massFlow, Real layers, Real pressure, Real hotMean_K,
                                         Real coldMean_K, Real wallExcess) {
    const ExchangerBlockData& eb = exchangerBlockData;
    const CompositeCurves& cc = compositeCurves;
    LocalEvaluationCall c;
    c.stream = s;
    c.hotCold = hotCold;
    // The inclination of the flow: the exchanger's, against a flow from end A.
    c.orientation = eb.FlowDirectionSign(s) == kSignFromEndA ? -eb.OrientationFactor : eb.OrientationFactor;
    c.width = eb.EffectiveWidth * eb.NumberOfExchangers;
    c.flowPerWidth = c.width * layers > 0.0 ? flowFactor * massFlow(s) / (c.width * layers) : 0.0;
    c.doubleBankedFraction = eb.DoubleBanking(s);
    c.sheetThickness = eb.PartingSheetThickness;
    c.wallExcess = hotCold == kHotStream ? NotGivenReal : wallExcess;
    c.pressure = pressure;
    c.temperature = hotCold == kHotStream ? hotMean_K : coldMean_K;
    c.enthalpy = 0.5 * (cc.StreamEnthalpy(k, s) + cc.StreamEnthalpy(p2, s));
    c.quality = 0.5 * (cc.StreamQuality(k, s) + cc.StreamQuality(p2, s));
    c.finSlot = designStreamCodes.MainFinPreset(s) == 1 ? designStreamCodes.PointFinSlots(k, s) : eb.MainFinSlots(s, 1);
    return c;
}

void FindSectionDistributorLengths(const DesignStreamInts& streamDirection, const DesignStreamInts& firstPoint,
                                   const DesignStreamInts& layerPredecessor, Int streamCount, Real sideBarWidth,
                                   const RealArray1<kCompositePointCapacity>& lengthProfile,
                                   IntArray1<2 * kStreamCapacity>& distributorStream,
                                   IntArray1<2 * kStreamCapacity>& distributorFrom,
                                   RealArray1<2 * kStreamCapacity>& distributorLength) {
    const DesignSections& sec = designSections;
    const DistributorGeometry& dg = distributorGeometry;
    const DesignControl& ctl = designControl;
    const CompositeCurves& cc = compositeCurves;
    const Int sections = std::clamp<Int>(sec.SectionCount, 0, kMaxSections - 1);
    Int placement = ctl.DistributorPlacement(1);
    for (Int n = 1; n <= sections; ++n) {
        distributorLength(n) = 0.0;
        distributorFrom(n) = 0;
        if (sections == 1) continue;
        Real best = 0.0;
        const Int pb = BoundaryAfter(n);
        for (Int i = 1; i <= std::min<Int>(streamCount, kStreamCapacity); ++i) {
            if (streamDirection(i) == 0 || firstPoint(i) != pb || pb < 1) continue;
            const Int q = layerPredecessor(i);
            Real length = 0.0;
            Real available = 0.0;
            if (q == 0) {
                const Int end = streamDirection(i) == kSignFromEndA ? kDistributorInlet : kDistributorOutlet;
                length = dg.DimensionA(i, end);
                const Int type = dg.DistributorType(i, end);
                if (type > 0) placement = ctl.DistributorPlacement(1);
                if (type < 0) placement = ctl.DistributorPlacement(2);
                // Only the part beyond the end length needs room in the core.
                if (placement == 0) length = std::max(0.0, length - ctl.EndLength(1));
                available = lengthProfile(pb);
            } else {
                const Int ei = streamDirection(i) == kSignFromEndB ? kDistributorOutlet : kDistributorInlet;
                const Int eq = streamDirection(q) == kSignFromEndB ? kDistributorInlet : kDistributorOutlet;
                length = dg.DimensionA(i, ei) + dg.DimensionA(q, eq);
                const Int ti = dg.DistributorType(i, ei);
                const Int tq = dg.DistributorType(q, eq);
                // One distributor shared by both streams takes the longer length.
                if ((ti == kSharedDistributorType && tq == -kSharedDistributorType) ||
                    (ti == -kSharedDistributorType && tq == kSharedDistributorType))
                    length = std::max(dg.DimensionA(i, ei), dg.DimensionA(q, eq));
                if (streamDirection(i) == kSignFromEndB)
                    length = dg.DimensionA(i, kDistributorOutlet) + dg.DimensionA(q, kDistributorInlet);
                available = lengthProfile(pb) - lengthProfile(cc.StreamLastPoint(q));
            }
            const Real need = std::max(0.0, length + sideBarWidth - available);
            if (need > best) {
                distributorLength(n) = length;
                distributorFrom(n) = q == 0 ? 1 : sec.StreamLastSection(q) + 1;
                distributorStream(n) = i;
                best = need;
            }
        }
    }
}

namespace {

//! What one sizing pass reads throughout.
struct SizingPass {
    LocalEvaluator evaluate;
    Int newCase;  // 1 when the case is new
    Int N;        // the case
    const DesignStreamInts& hotColdFlag;
    const DesignStreamReals& massFlow;
    const DesignStreamReals& inletPressure;
    const StreamEndLossTable& endLosses;
    const DesignStreamReals& allowedDrop;
    Real F1;  // flow design factor
    Real F2;  // area design factor
    Int npts;
    Int streams;
    Int sections;
    bool hot(Int s) const { return hotColdFlag(s) == kHotStream; }
};

//! The conductances of one interval's hot and cold streams, and their sums
//! weighted by the composite temperatures at the interval's two points.
struct IntervalSums {
    Real Sh = 0.0;
    Real Sc = 0.0;
    Real weightedK = 0.0;
    Real weightedK1 = 0.0;
    bool anyPresent = false;
};

//! Evaluates each stream present in interval k at the interval's mean state,
//! stores the evaluation as a step of the case and sums the conductances.
IntervalSums EvaluateIntervalStreams(const SizingPass& p, Int k) {
    const CompositeCurves& cc = compositeCurves;
    const ExchangerBlockData& eb = exchangerBlockData;
    DesignStepArrays& st = designStepArrays;
    SizingPassWork& w = sizingPassWork;
    const DesignStreamCodes& codes = designStreamCodes;
    const auto& Tw = cc.WallTemperatureProfile;
    const Int N = p.N;
    const Real hotMean = 0.5 * (cc.HotCompositeTemperature(k) + cc.HotCompositeTemperature(k + 1));
    const Real coldMean = 0.5 * (cc.ColdCompositeTemperature(k) + cc.ColdCompositeTemperature(k + 1));
    IntervalSums sums;
    for (Int s = 1; s <= p.streams; ++s) {
        if (!Present(s, k)) continue;
        sums.anyPresent = true;
        const Real layers = IntervalLayers(k, s);
        const Real pressure = DesignLocalPressure(s, k + 1, p.newCase, p.inletPressure, p.endLosses, p.allowedDrop);
        const Real wallExcess =
            std::fabs(Tw(k) + Tw(k + 1) - cc.ColdCompositeTemperature(k) - cc.ColdCompositeTemperature(k + 1)) / 2.0;
        const LocalEvaluationCall call = DesignEvaluationCall(s, k, k + 1, p.hotColdFlag(s), p.F1, p.massFlow, layers,
                                                              pressure, hotMean, coldMean, wallExcess);
        // A hardway fin at the stream's inlet: its friction, evaluated first.
        const bool inletInterval =
            eb.FlowDirectionSign(s) == kSignFromEndA ? k == cc.StreamFirstPoint(s) : k + 1 == cc.StreamLastPoint(s);
        if (codes.HardwayFinSlot(s) > 0 && inletInterval) {
            LocalEvaluationCall across = call;
            across.finSlot = -codes.HardwayFinSlot(s);
            p.evaluate(across);
            w.HardwayGradient(s) = localCoefficientBlock.words(kLcbFrictionGradient);
        }
        LocalEvaluationCall along = call;
        p.evaluate(along);
        const LocalCoefficientBlock& b = localCoefficientBlock;
        StoreStep(k, s, N);
        st.CaseInletPressure(s, N) = p.inletPressure(s) + p.endLosses(s, kEndLossInlet);
        st.CaseFinSlot(s, N) = b.finSlot;
        if (std::fabs(layers - w.LatestLayers(s)) > 1.0) {
            st.CaseMassFlux(w.LatestLayers(s) < 0.1 ? 1 : 2, s, N) = b.words(kLcbMassFlux);
            w.LatestLayers(s) = layers;
        }
        const Real hA = b.words(kLcbConductance) * layers;
        if (p.hot(s)) {
            sums.Sh += hA;
            sums.weightedK += hA * cc.HotCompositeTemperature(k);
            sums.weightedK1 += hA * cc.HotCompositeTemperature(k + 1);
        } else {
            sums.Sc += hA;
            sums.weightedK += hA * cc.ColdCompositeTemperature(k);
            sums.weightedK1 += hA * cc.ColdCompositeTemperature(k + 1);
        }
        w.Gradient(s) = b.words(kLcbFrictionGradient);
        if (calculationStreamData.GravityHeadFlag(s) == 1) w.Gradient(s) += b.words(kLcbGravityGradient);
        w.GravityGradient(s) = b.words(kLcbGravityGradient);
        w.Conductance(s) = hA;
        w.FinEfficiency(s) = b.words(kLcbFinEfficiency);
    }
    return sums;
}

//! The wall between the hot and cold composites at interval k, weighted by
//! conductance.
void SetWallTemperatures(Int k, const IntervalSums& sums) {
    auto& Tw = compositeCurves.WallTemperatureProfile;
    if (sums.anyPresent && sums.Sh + sums.Sc > 0.0) {
        const Real wallK = sums.weightedK / (sums.Sh + sums.Sc);
        Tw(k + 1) = sums.weightedK1 / (sums.Sh + sums.Sc);
        Tw(k) = k == 1 ? wallK : 0.5 * (wallK + Tw(k));
    } else if (k > 1) {
        Tw(k) = Tw(k - 1);
    }
}

//! The length of interval k: the composite's (returned in compositeLength),
//! stretched by wall conduction, or the length the streams need to pass their
//! own loads where the resistance basis asks for it.
Real IntervalLength(const SizingPass& p, Int k, Real lmtd, const IntervalSums& sums, Real& compositeLength) {
    const CompositeCurves& cc = compositeCurves;
    const SizingPassWork& w = sizingPassWork;
    const auto& C = w.IntervalConductionFactor;
    const Real F1 = p.F1;
    const Real F2 = p.F2;
    const Real Sh = sums.Sh;
    const Real Sc = sums.Sc;
    Real neededMax = 0.0, neededHot = 0.0;
    for (Int s = 1; s <= p.streams; ++s) {
        if (!Present(s, k)) continue;
        const Real load = std::fabs(p.massFlow(s) * (cc.StreamEnthalpy(k + 1, s) - cc.StreamEnthalpy(k, s)));
        Real needed = 0.0;
        if (load > kSmallAmount && w.Conductance(s) > kSmallAmount && std::fabs(lmtd) > kSmallAmount) {
            const Real b = F1 * F2 * load / (lmtd * w.Conductance(s));
            if (p.hot(s) && Sc != 0.0) needed = b * (Sc + Sh) / Sc;
            if (!p.hot(s) && Sh != 0.0) needed = b * (Sc + Sh) / Sh;
        }
        needed *= C(k);
        neededMax = std::max(neededMax, needed);
        if (p.hot(s)) neededHot = std::max(neededHot, needed);
    }
    compositeLength = 0.0;
    if (std::fabs(cc.IntervalLoad(k)) > kSmallAmount && Sc != 0.0 && Sh != 0.0 && lmtd != 0.0)
        compositeLength = F1 * F2 * cc.IntervalLoad(k) * (Sc + Sh) / (lmtd * Sc * Sh);
    Real dL = C(k) * compositeLength;
    if (calculationStreamData.ResistanceBasis == kResistanceDemandingStream) dL = neededMax;
    if (calculationStreamData.ResistanceBasis == kResistanceHotStreams) dL = std::max(dL, neededHot);
    return dL;
}

//! Adds interval k, of length dL in section n, to the pressure profiles and
//! to the stream and section sums.
void AddIntervalToProfiles(const SizingPass& p, Int k, Int n, Real dL, Real compositeLength, Real lmtd,
                           const IntervalSums& sums) {
    CompositeCurves& cc = compositeCurves;
    const ExchangerBlockData& eb = exchangerBlockData;
    SizingPassWork& w = sizingPassWork;
    auto& PP = cc.StreamPressureProfile;
    const Real Sh = sums.Sh;
    const Real Sc = sums.Sc;
    for (Int s = 1; s <= p.streams; ++s) {
        w.IntervalConductance(k, s) = Present(s, k) ? w.Conductance(s) : 0.0;
        if (eb.FlowDirectionSign(s) == 0) continue;
        if (k == cc.StreamFirstPoint(s)) w.FirstGradient(s) = w.Gradient(s);
        if (k == cc.StreamLastPoint(s) - 1) w.LastGradient(s) = w.Gradient(s);
        if (!Present(s, k)) continue;
        if (k == cc.StreamFirstPoint(s)) PP(k, s) = 0.0;
        PP(k + 1, s) = PP(k, s) - dL * w.Gradient(s);
        w.SectionGravityDrop(n, s) += dL * w.GravityGradient(s);
        w.EfficiencyLength(s) += w.FinEfficiency(s) * dL;
        w.SectionConductanceLength(n, s) += w.Conductance(s) * dL;
        if (Sc + Sh > 0.0)
            w.SectionTransferDuty(n, s) += w.Conductance(s) * compositeLength * lmtd * (p.hot(s) ? Sc : Sh) / (Sc + Sh);
    }
}

//! The interval walk: evaluates the streams of each interval, sets the wall
//! temperatures and the length profile, and sums the profiles and sections.
//! Returns the raw length of the core.
Real WalkIntervals(const SizingPass& p) {
    CompositeCurves& cc = compositeCurves;
    auto& Z = cc.LengthProfile;
    Real rawLength = 0.0;
    if (p.npts >= 1) Z(1) = 0.0;
    Int n = 1;
    for (Int k = 1; k <= p.npts - 1; ++k) {
        const IntervalSums sums = EvaluateIntervalStreams(p, k);
        SetWallTemperatures(k, sums);
        // The length each stream needs to pass its own load, and the interval's.
        const Real lmtd = cc.IntervalLmtd(k);
        Real compositeLength = 0.0;
        const Real dL = IntervalLength(p, k, lmtd, sums, compositeLength);
        rawLength += dL;
        Z(k + 1) = rawLength;
        AddIntervalToProfiles(p, k, n, dL, compositeLength, lmtd, sums);
        if (n < kMaxSections - 1 && k + 1 == BoundaryAfter(n)) n += 1;
    }
    return rawLength;
}

//! The length factors of the sections before fitting, and the room the
//! distributors need.
struct SectionStretch {
    Real extraTotal = kInitialExtraLength;
    Real factoredLength = 0.0;
};

//! Section factors: a section in which some stream cannot pass its own load
//! is stretched; the room intermediate distributors need beyond their gap.
SectionStretch StretchSections(const SizingPass& p) {
    const CompositeCurves& cc = compositeCurves;
    const ExchangerBlockData& eb = exchangerBlockData;
    const DesignSections& sec = designSections;
    SizingPassWork& w = sizingPassWork;
    const auto& Z = cc.LengthProfile;
    SectionStretch stretch;
    Int lastWithExtra = 0;
    Real lastExtra = 0.0;
    for (Int m = 1; m <= p.sections; ++m) {
        const Int a = sec.SectionBoundary(m);
        const Int b = BoundaryAfter(m);
        Real ratio = 1.0;
        for (Int s = 1; s <= p.streams; ++s) {
            if (eb.FlowDirectionSign(s) == 0 || sec.StreamFirstSection(s) > m || m > sec.StreamLastSection(s)) continue;
            const Real dH = cc.StreamEnthalpy(b, s) - cc.StreamEnthalpy(a, s);
            const Real load = std::fabs(dH * p.massFlow(s) * p.F1);
            const Real r = std::fabs(dH) > kSmallEnthalpy && load > 0.0 ? w.SectionTransferDuty(m, s) / load : 1.0;
            ratio = std::min(ratio, r);
        }
        w.SectionLengthFactor(m) = std::min(p.F2, 1.0) / std::max(ratio, kSectionRatioFloor);
        stretch.factoredLength += w.SectionLengthFactor(m) * (Z(b) - Z(a));
        if (w.SectionDistributorLength(m) > kSmallAmount) {
            const Real gap = Z(b) - Z(sec.SectionBoundary(w.SectionDistributorFrom(m)));
            Real x = std::max(0.0, w.SectionDistributorLength(m) - gap);
            if (w.SectionDistributorFrom(m) <= lastWithExtra) x = std::max(0.0, x - lastExtra);
            lastExtra = x;
            lastWithExtra = m;
            stretch.extraTotal += x;
        }
    }
    return stretch;
}

//! Fitting into the available length: where the stretched sections do not
//! fit, the factors above the overall factor U are drawn towards it.
void FitSectionFactors(Real available, Real factoredLength, Real U, Int sections) {
    const DesignSections& sec = designSections;
    SizingPassWork& w = sizingPassWork;
    const auto& Z = compositeCurves.LengthProfile;
    if (!(available <= factoredLength)) return;
    if (U <= 1.0) {
        for (Int m = 1; m <= sections; ++m) w.SectionLengthFactor(m) = 1.0;
        return;
    }
    Real below = 0.0, atU = 0.0, above = 0.0;
    for (Int m = 1; m <= sections; ++m) {
        const Real len = Z(BoundaryAfter(m)) - Z(sec.SectionBoundary(m));
        if (w.SectionLengthFactor(m) < U) {
            below += w.SectionLengthFactor(m) * len;
        } else {
            atU += U * len;
            above += w.SectionLengthFactor(m) * len;
        }
    }
    if (above != atU) {
        const Real share = std::clamp((available - below - atU) / (above - atU), 0.0, 1.0);
        for (Int m = 1; m <= sections; ++m)
            if (w.SectionLengthFactor(m) > U) w.SectionLengthFactor(m) = U + share * (w.SectionLengthFactor(m) - U);
    }
}

//! Rescales the length profile by the section factors and inserts the lengths
//! the intermediate distributors and the redistributors need. Returns the
//! length inserted beyond the sections' own.
Real RescaleLengths(Int npts, Int sections, const RealArray1<kCompositePointCapacity>& redistributorLength,
                    DesignStreamEnds& endPositionCode) {
    const DesignSections& sec = designSections;
    const DesignStreamArrays& ds = designStreamArrays;
    SizingPassWork& w = sizingPassWork;
    auto& Z = compositeCurves.LengthProfile;
    auto& inserted = seriesExchangerEnds.InsertedLength;
    Real extraSum = 0.0;
    Real previous = 0.0;
    Int n = 1;
    for (Int k = 1; k <= npts; ++k) {
        const Real old = Z(k);
        if (k > 1) Z(k) = Z(k - 1) + previous * w.SectionLengthFactor(n);
        if (k < npts) previous = Z(k + 1) - old;
        inserted(k) = 0.0;
        if (n <= sections && k == BoundaryAfter(n)) {
            const Real before = Z(k) - Z(sec.SectionBoundary(n));
            if (w.SectionDistributorLength(n) > kSmallAmount) {
                const Real reach = Z(k) - Z(sec.SectionBoundary(w.SectionDistributorFrom(n)));
                inserted(k) = std::max(0.0, w.SectionDistributorLength(n) - reach);
                Z(k) += inserted(k);
                w.SectionExtraLength(n) = std::max(0.0, inserted(k) - before);
                extraSum += w.SectionExtraLength(n);
                const Int i = w.SectionDistributorStream(n);
                const Int q = ds.LayerPredecessor(i);
                const Int code = inserted(k) <= kSmallInsertion ? 0 : kEndAtIntermediateDistributor;
                endPositionCode(i, kEndA) = code;
                if (q > 0) endPositionCode(q, kEndB) = code;
            }
            n += 1;
        }
        if (redistributorLength(k) > kSmallInsertion) {
            Z(k) += redistributorLength(k);
            inserted(k) += redistributorLength(k);
            extraSum += redistributorLength(k);
        }
    }
    return extraSum;
}

//! Pressure profiles on the new lengths: each profile step stretched as its
//! interval was; steps too small to carry a slope follow the latest slope
//! of this pass. Until a step has set one, a small step keeps its own
//! stretched value: a core whose every step is small (a short one, or one
//! of many points) still loses its friction along the main fin.
void StretchPressureProfiles(Int npts, Int sections, Int streams,
                             const RealArray1<kCompositePointCapacity>& redistributorLength) {
    CompositeCurves& cc = compositeCurves;
    const DesignSections& sec = designSections;
    SizingPassWork& w = sizingPassWork;
    const auto& Z = cc.LengthProfile;
    auto& PP = cc.StreamPressureProfile;
    const auto& inserted = seriesExchangerEnds.InsertedLength;
    DesignStreamReals step{};
    DesignStreamInts sloped{};
    Int n = 1;
    w.SectionTransferFactor(1) = w.SectionLengthFactor(1);
    // The redistributors' lengths met so far in the section.
    Real sectionRedistributors = 0.0;
    for (Int k = 1; k <= npts; ++k) {
        Real r = w.SectionLengthFactor(n);
        // The interval without what was inserted into it: a stream's main
        // fin runs beside the lengths inserted, but not beside its own
        // redistributor, whose loss its profile takes as a step (beside a
        // longer redistributor of its point it has main fin again).
        Real d0 = 0.0;
        if (k > 1 && inserted(k) > kSmallInsertion) {
            d0 = (Z(k) - Z(k - 1) - inserted(k)) / w.SectionLengthFactor(n);
            if (d0 > kSmallAmount) r = (Z(k) - Z(k - 1)) / d0;
            sectionRedistributors += redistributorLength(k);
        }
        const auto ratio = [&](Int s) {
            if (d0 <= kSmallAmount || RedistributorPointOf(s) != k) return r;
            return (Z(k) - Z(k - 1) - distributorGeometry.DimensionA(s, kDistributorRedistributor)) / d0;
        };
        if (k > 1 && inserted(k) - redistributorLength(k) > kSmallInsertion) {
            const Real start = Z(sec.SectionBoundary(n));
            const Real s0 = (Z(k) - start - inserted(k) - sectionRedistributors + redistributorLength(k)) /
                            w.SectionLengthFactor(n);
            if (s0 > kSmallAmount) {
                w.SectionLengthFactor(n) = (Z(k) - start) / s0;
                w.SectionTransferFactor(n) = (Z(k) - start - w.SectionExtraLength(n) - sectionRedistributors) / s0;
            }
        }
        for (Int s = 1; s <= streams; ++s) {
            if (!OnCurves(s)) continue;
            const Int fs = cc.StreamFirstPoint(s);
            const Int ls = cc.StreamLastPoint(s);
            if (k == fs && k < npts) step(s) = PP(k + 1, s) - PP(k, s);
            if (k <= fs || k > ls) continue;
            const Real old = PP(k, s);
            PP(k, s) = PP(k - 1, s) + ratio(s) * step(s);
            const Real dz = Z(k) - Z(k - 1);
            if (std::fabs(step(s)) >= kPressureStepFloor) {
                if (dz > kSmallAmount) {
                    w.PressureSlope(s) = (PP(k, s) - PP(k - 1, s)) / dz;
                    sloped(s) = 1;
                }
            } else if (sloped(s) == 1) {
                PP(k, s) = PP(k - 1, s) + w.PressureSlope(s) * dz;
            }
            if (k < npts) step(s) = PP(k + 1, s) - old;
        }
        if (n <= sections && k == BoundaryAfter(n) && n < kMaxSections - 1) {
            n += 1;
            w.SectionTransferFactor(n) = w.SectionLengthFactor(n);
            sectionRedistributors = 0.0;
        }
    }
}

//! The non-effective main-fin lengths at both ends of stream s, and the
//! hardway fin in place of the main fin over its length from the inlet: the
//! profile turned to run from the inlet, and the core pressure drop.
void AddEndAndHardwayFriction(Int s, Int N, DesignStreamReals& corePressureDrop) {
    CompositeCurves& cc = compositeCurves;
    const ExchangerBlockData& eb = exchangerBlockData;
    DesignStepArrays& st = designStepArrays;
    SizingPassWork& w = sizingPassWork;
    const DesignStreamCodes& codes = designStreamCodes;
    const DistributorGeometry& dg = distributorGeometry;
    const auto& Z = cc.LengthProfile;
    auto& PP = cc.StreamPressureProfile;
    const Int fs = cc.StreamFirstPoint(s);
    const Int ls = cc.StreamLastPoint(s);
    const bool fromA = eb.FlowDirectionSign(s) == kSignFromEndA;
    const Real inletTerm = (fromA ? w.FirstGradient(s) : w.LastGradient(s)) * dg.NonEffectiveMainFin(s, 1);
    const Real outletTerm = (fromA ? w.LastGradient(s) : w.FirstGradient(s)) * dg.NonEffectiveMainFin(s, 2);
    if (!fromA) {
        const Real inletValue = PP(ls, s);
        for (Int k = fs; k <= ls; ++k) PP(k, s) = inletValue - PP(k, s);
    }
    Real acc = inletTerm;
    bool hardway = codes.HardwayFinSlot(s) > 0;
    Real remaining = hardway ? codes.HardwayFinLength(s) : 0.0;
    Real d = dg.NonEffectiveMainFin(s, 1);
    Real segmentTerm = d * w.HardwayGradient(s);
    Real mainTerm = inletTerm;
    const Int startPoint = fromA ? fs : ls;
    const Int endPoint = fromA ? ls : fs;
    const Int dir = fromA ? 1 : -1;
    // The stream takes the loss across its redistribution on crossing the
    // interval that holds its redistributor.
    const Int inserted = RedistributorPointOf(s);
    const Int beyondRedistributor = inserted == 0 ? 0 : fromA ? inserted : inserted - 1;
    Real previousRaw = 0.0;
    w.RedistributionStepPoint(s) = 0;
    w.RedistributionStep(s) = 0.0;
    for (Int k = startPoint;; k += dir) {
        const Real raw = PP(k, s);
        if (k == beyondRedistributor && k != startPoint) {
            acc += w.RedistributorLoss(s);
            w.RedistributionStepPoint(s) = k;
            w.RedistributionStep(s) = w.RedistributorLoss(s);
        }
        if (hardway && k != startPoint) {
            d = std::fabs(Z(k) - Z(k - dir));
            segmentTerm = d * w.HardwayGradient(s);
            mainTerm = -(raw - previousRaw);
        }
        Real weight = 1.0;
        if (hardway && std::fabs(d) > kSmallAmount) {
            weight = std::min(1.0, remaining / d);
            acc += weight * (segmentTerm - mainTerm);
            remaining -= d;
            if (remaining < 0.0) hardway = false;
        }
        const Int index = st.StepIndex(k, s, N);
        if (hardway && index >= 1 && index <= DesignStepArrays::StepCapacity)
            st.StepFrictionGradient(index) =
                weight * w.HardwayGradient(s) + (1.0 - weight) * st.StepFrictionGradient(index);
        PP(k, s) = raw - acc;
        previousRaw = raw;
        if (k == endPoint) break;
    }
    corePressureDrop(s) += acc + outletTerm;
    // Kept apart from the profile, whose points it would overwrite at the
    // last point of the curves.
    cc.StreamOutletPressureDrop(s) = PP(endPoint, s) - outletTerm;
}

//! The results of stream s: its duty over its load, its mean temperature
//! difference, its gravity loss along the core and its core pressure drop.
void SetStreamResults(const SizingPass& p, Int s, const CoreSizingResults& out) {
    const CompositeCurves& cc = compositeCurves;
    const DesignSections& sec = designSections;
    const SizingPassWork& w = sizingPassWork;
    const auto& PP = cc.StreamPressureProfile;
    const Int fs = cc.StreamFirstPoint(s);
    const Int ls = cc.StreamLastPoint(s);
    Real duty = 0.0, conductanceLength = 0.0;
    for (Int m = std::max<Int>(sec.StreamFirstSection(s), 1); m <= std::min(sec.StreamLastSection(s), p.sections);
         ++m) {
        duty += w.SectionTransferDuty(m, s) * w.SectionTransferFactor(m);
        conductanceLength += w.SectionConductanceLength(m, s) * w.SectionTransferFactor(m);
        out.gravityLosses(s, kGravityAlongCore) += w.SectionGravityDrop(m, s) * w.SectionLengthFactor(m);
    }
    const Real load = std::fabs(p.massFlow(s) * p.F1 * (cc.StreamEnthalpy(ls, s) - cc.StreamEnthalpy(fs, s)));
    // Without load or conductance the margin is 1 and the difference 0.
    out.areaMargin(s) = load > kSmallAmount ? duty / load : 1.0;
    out.meanDeltaT(s) = conductanceLength > kSmallAmount ? load / conductanceLength : 0.0;
    if (p.hot(s)) out.meanDeltaT(s) = -out.meanDeltaT(s);
    out.corePressureDrop(s) = PP(fs, s) - PP(ls, s);
    AddEndAndHardwayFriction(s, p.N, out.corePressureDrop);
}

//! The redistribution point of stream s for the next iteration: where the
//! partner's distributor and the stream's own leave room. Placed aside in the
//! pass's work until that iteration takes it up. Returns whether the core
//! changes with it.
//! The least length the hand-over leaves an end bar that the next section
//! overlaps before it cuts the distributor before the bar short [m]: a
//! quarter inch.
constexpr Real kLeastEndBar = 0.00635;
//! The share of a redistributor's length the hand-over may cut without
//! moving its stream's drop beyond the drop margin: its loss grows about as
//! the share, and a redistributor takes at most about a fifth of the drop.
constexpr Real kHarmlessRedistributorCut = 0.05;

//! The distributor end of stream n that closes its section toward a stream
//! redistributed into its layers with code `code`.
Int FacingEnd(Int n, Int code) {
    const Int sign = exchangerBlockData.FlowDirectionSign(n);
    return (code == kRedistributedBefore && sign == kSignFromEndB) ||
                   (code == kRedistributedAfter && sign == kSignFromEndA)
               ? kDistributorOutlet
               : kDistributorInlet;
}

bool PlaceRedistributionPoint(Int s) {
    const CompositeCurves& cc = compositeCurves;
    const ExchangerBlockData& eb = exchangerBlockData;
    const DistributorGeometry& dg = distributorGeometry;
    const DesignStreamArrays& ds = designStreamArrays;
    SizingPassWork& w = sizingPassWork;
    const auto& Z = cc.LengthProfile;
    const Int old = ds.RedistributionPoint(s);
    const Int p = ds.RedistributionPartner(s);
    const Int code = std::abs(ds.RedistributionCode(s));
    const bool before = code == kRedistributedBefore;
    const Int e = FacingEnd(p, code);
    const Real partnerLength = dg.DimensionA(p, e);
    Real ownLength = std::min(dg.DimensionA(s, kDistributorInlet), dg.DimensionA(s, kDistributorOutlet));
    const bool shared = std::abs(dg.DistributorType(p, e)) == kSharedDistributorType;
    // A redistributor sharing the partner's distributor type takes its
    // length.
    if (shared) ownLength = partnerLength;
    // The lengths without this pass's redistributor of the stream: its own
    // length joins the core at the point the next pass takes, beside it.
    const Int inserted = RedistributorPointOf(s);
    const Real insertedLength = inserted != 0 ? dg.DimensionA(s, kDistributorRedistributor) : 0.0;
    const auto bare = [&](Int k) { return Z(k) - (inserted != 0 && k >= inserted ? insertedLength : 0.0); };
    // The redistributor's other side lies in every layer type the stream
    // shares: its partner's and, where the partner is redistributed in the
    // same sense, its partner's partner's. In each, between it and that
    // stream's main fin lie the stream's distributor and an end bar: the
    // point must leave that room from the end of each (the nearest the
    // partner that does: one nearer would put the redistributor's other side
    // against a distributor, and the hand-over would cut it short there).
    const Int pp = PartnerOfPartner(ds.RedistributionCode, ds.RedistributionPartner, s);
    const Int neighbours[2] = {p, pp};
    const auto limitOf = [&](Int n) {
        const Real room = dg.DimensionA(n, FacingEnd(n, code)) + eb.SideBarWidth;
        return before ? bare(cc.StreamFirstPoint(n)) - room : bare(cc.StreamLastPoint(n)) + room;
    };
    Real limit = limitOf(p);
    if (pp != 0) limit = before ? std::min(limit, limitOf(pp)) : std::max(limit, limitOf(pp));
    // Without such a point in the stream's range the redistribution is
    // suspended below.
    const Int first = cc.StreamFirstPoint(s);
    const Int last = std::max(first, cc.StreamLastPoint(s));
    Int point = before ? first : last;
    if (before) {
        for (Int k = first; k <= last; ++k)
            if (bare(k) <= limit) point = k;
    } else {
        for (Int k = last; k >= first; --k)
            if (bare(k) >= limit) point = k;
    }
    w.PlacedRedistributionPoint(s) = point;
    // The point the core was sized with leaves that room in each layer type
    // or not: where not, the hand-over cuts the redistributor short there
    // once the end bar between them is down to its least length. A cut of up
    // to a small share of the redistributor's length raises its loss by
    // about that share, within the stream's drop margin.
    const Real endBarGiven = eb.SideBarWidth - std::min(kLeastEndBar, eb.SideBarWidth);
    w.RedistributorCutShare(s) = 0.0;
    w.RedistributorCutBeside(s) = 0;
    const bool sizedWithIt = ds.RedistributionCode(s) > 0 && old >= first && old <= last;
    for (const Int n : neighbours) {
        if (n == 0 || !sizedWithIt || !(ownLength > 0.0)) continue;
        const Real cut = (before ? bare(old) - limitOf(n) : limitOf(n) - bare(old)) - endBarGiven;
        if (cut / ownLength > w.RedistributorCutShare(s)) {
            w.RedistributorCutShare(s) = cut / ownLength;
            w.RedistributorCutBeside(s) = n;
        }
    }
    w.RedistributorWithoutRoom(s) = w.RedistributorCutShare(s) > kHarmlessRedistributorCut ? 1 : 0;
    // The stretch the stream would share: before the point (code 1) or
    // from it on (code 2). One no longer than the redistributor that ends
    // it leaves no main fin in the partner's layers: such a redistribution
    // cannot be built, and is suspended like one whose point has reached
    // the stream's end.
    const Real sharedStretch = code == kRedistributedBefore ? bare(point) - bare(first) : bare(last) - bare(point);
    const bool suspended = (point == cc.StreamFirstPoint(s) && eb.FlowDirectionSign(s) == kSignFromEndB) ||
                           (point == cc.StreamLastPoint(s) && eb.FlowDirectionSign(s) == kSignFromEndA) ||
                           sharedStretch <= ownLength;
    w.PlacedRedistributionCode(s) = suspended ? -code : code;
    w.PlacedRedistributorLength(s) = NotGivenReal;
    w.PlacedRedistributorWidth(s) = NotGivenReal;
    w.PlacedIntermediateWidth(s) = NotGivenReal;
    if (!suspended) {
        w.PlacedRedistributorLength(s) = ownLength;
        // The widths as at this pass; each iteration's nozzle sizing sets
        // them again at its own layers and width.
        w.PlacedRedistributorWidth(s) =
            eb.EffectiveWidth * eb.LayersPerStream(s) / (PartnerLayers(s) + eb.LayersPerStream(s));
        if (!shared) w.PlacedIntermediateWidth(s) = eb.EffectiveWidth / 2.0;
    }
    // The core changes where a redistribution comes or goes, or one that
    // holds moves; a suspended one may move without changing it.
    const bool active = ds.RedistributionCode(s) > 0;
    return active != !suspended || (!suspended && point != old);
}

}  // namespace

void SizeAlongExchangerWith(LocalEvaluator evaluate, const CoreSizingStreams& in, Real availableEffectiveLength,
                            CoreSizingResults out) {
    CompositeCurves& cc = compositeCurves;
    ExchangerBlockData& eb = exchangerBlockData;
    DesignStepArrays& st = designStepArrays;
    SizingPassWork& w = sizingPassWork;
    const DesignSections& sec = designSections;
    DesignStreamArrays& ds = designStreamArrays;
    auto& Z = cc.LengthProfile;
    const Real F1 = in.factors(kFlowDesignFactor);
    const Real F2 = in.factors(kAreaDesignFactor);
    const Int npts = std::clamp<Int>(cc.CompositePointCount, 0, CompositeCurves::MaxPoints);
    const Int streams = std::clamp<Int>(eb.NumberOfStreams, 0, kStreamCapacity);
    const Int sections = std::clamp<Int>(sec.SectionCount, 0, kMaxSections - 1);

    const Int newCase = StartCaseSteps(out.caseNumber);
    const Int N = out.caseNumber;
    ClearPass(N, out);
    const SizingPass pass{evaluate,       newCase, N,  in.hotColdFlag, in.massFlow, in.inletPressure, in.endLosses,
                          in.allowedDrop, F1,      F2, npts,           streams,     sections};

    // Longitudinal wall conduction stretches the intervals of each zone.
    auto& C = w.IntervalConductionFactor;
    if (calculationOptions.LongitudinalConduction >= kConductionSheets) {
        BuildIntervalStreamTable(w.IntervalStreamLayers, w.ConductionCrossSection);
        ComputeIntervalCoefficients(evaluate, newCase, in, w.IntervalStreamLayers, w.ConductionCrossSection, C);
    } else {
        C.fill(1.0);
    }

    st.CaseEffectiveWidth(N) = eb.EffectiveWidth;
    st.CaseParallelCount(N) = eb.NumberOfExchangers;
    const Real rawLength = WalkIntervals(pass);

    // Mean fin efficiency over the stream's length; 1 for a stream of no length.
    for (Int s = 1; s <= streams; ++s) {
        if (!OnCurves(s)) continue;
        const Real span = Z(cc.StreamLastPoint(s)) - Z(cc.StreamFirstPoint(s));
        out.meanFinEfficiency(s) = span > 0.0 ? w.EfficiencyLength(s) / span : 1.0;
    }

    FindSectionDistributorLengths(eb.FlowDirectionSign, cc.StreamFirstPoint, ds.LayerPredecessor, streams,
                                  eb.SideBarWidth, Z, w.SectionDistributorStream, w.SectionDistributorFrom,
                                  w.SectionDistributorLength);
    SectionStretch stretch = StretchSections(pass);

    // The redistributors' lengths need room too.
    RealArray1<kCompositePointCapacity> redistributorLength{};
    for (Int k = 2; k <= npts; ++k) {
        redistributorLength(k) = RedistributorLengthAt(k);
        stretch.extraTotal += redistributorLength(k);
    }

    // Fitting into the available length.
    const Real available = availableEffectiveLength - stretch.extraTotal;
    const Real compositeTotal = npts >= 1 ? Z(npts) : 0.0;
    // Without a composite length every factor falls back to 1.
    const Real U = compositeTotal > 0.0 ? available / compositeTotal : 1.0;
    FitSectionFactors(available, stretch.factoredLength, U, sections);

    const Real extraSum = RescaleLengths(npts, sections, redistributorLength, out.endPositionCode);
    eb.EffectiveLength = npts >= 1 ? Z(npts) : 0.0;
    for (Int s = 1; s <= streams; ++s)
        if (OnCurves(s)) eb.EffectiveMainFin(s) = Z(cc.StreamLastPoint(s)) - Z(cc.StreamFirstPoint(s));
    // Without a raw length the margin is neutral.
    out.overallAreaMargin = rawLength > 0.0 ? F2 * (eb.EffectiveLength - extraSum) / rawLength : 1.0;

    StretchPressureProfiles(npts, sections, streams, redistributorLength);
    for (Int s = 1; s <= streams; ++s)
        if (OnCurves(s)) SetStreamResults(pass, s, out);

    out.profileChanged = 0;
    w.RedistributorWithoutRoom.fill(0);
    for (Int s = 1; s <= streams; ++s)
        if (ds.RedistributionCode(s) != 0 && PlaceRedistributionPoint(s)) out.profileChanged = 1;
    w.RedistributionsPlaced = 1;
}

void ApplyPlacedRedistributions() {
    SizingPassWork& w = sizingPassWork;
    DesignStreamArrays& ds = designStreamArrays;
    DistributorGeometry& dg = distributorGeometry;
    if (w.RedistributionsPlaced != 1) return;
    w.RedistributionsPlaced = 0;
    const Int streams = std::clamp<Int>(exchangerBlockData.NumberOfStreams, 0, kStreamCapacity);
    for (Int s = 1; s <= streams; ++s) {
        if (ds.RedistributionCode(s) == 0) continue;
        ds.RedistributionCode(s) = w.PlacedRedistributionCode(s);
        ds.RedistributionPoint(s) = w.PlacedRedistributionPoint(s);
        dg.DimensionA(s, kDistributorRedistributor) = w.PlacedRedistributorLength(s);
        dg.DimensionA(s, kDistributorIntermediate) = w.PlacedRedistributorLength(s);
        dg.DimensionB(s, kDistributorRedistributor) = w.PlacedRedistributorWidth(s);
        dg.DimensionB(s, kDistributorIntermediate) = w.PlacedIntermediateWidth(s);
    }
}

void SizeAlongExchanger(const CoreSizingStreams& in, Real availableEffectiveLength, CoreSizingResults out) {
    SizeAlongExchangerWith(&EvaluateDesignPassage, in, availableEffectiveLength, out);
}

}  // namespace pf
