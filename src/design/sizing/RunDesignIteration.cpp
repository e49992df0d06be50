#include "design/sizing/RunDesignIteration.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "design/DesignTraceUnits.hpp"
#include "design/IssueDesignMessage.hpp"
#include "design/sizing/ApplyLayerCountRules.hpp"
#include "design/sizing/ConcludeDesignPass.hpp"
#include "design/sizing/CoreBearsOut.hpp"
#include "design/sizing/DesignHostText.hpp"
#include "design/sizing/DistributorEndLosses.hpp"
#include "design/sizing/EstimateRatingShifts.hpp"
#include "design/sizing/LayerCounts.hpp"
#include "design/sizing/SaveOrRestoreDesignCase.hpp"
#include "design/sizing/SizeAlongExchanger.hpp"
#include "design/sizing/SizeStreamNozzles.hpp"
#include "design/sizing/SplitLengthIntoSeriesExchangers.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/messages/StopRequest.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignIterationSetting.hpp"
#include "stores/design/DesignIterationState.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/SizingPassWork.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "streams/curves/CompositeCurveBuild.hpp"

namespace pf {

namespace {

//! The first width target's mass flux per unit fin height [kg/(m2 s)].
constexpr Real kStartingMassFlux = 50.0;
//! Caps of the stack height and the unit length [m].
constexpr Real kLargestStackHeight = 99.999;
constexpr Real kLargestUnitLength = 999.999;
//! Cap of a stream's drop fraction.
constexpr Real kLargestDropFraction = 99.999;
//! End losses above this share of the allowed drop need a repeat of the
//! inner sizing; a header gravity share above the second ends the search.
constexpr Real kEndLossNoticeable = 0.4;
constexpr Real kHeaderGravityLimit = 0.75;
//! A raised width target is at most this factor above the present one.
constexpr Real kLargestEndLossWidening = 1.2;
//! A header fraction below this is taken from the end-loss fractions.
constexpr Real kNoHeaderFraction = 1.0e-10;
//! Inner cycles of end losses above the allowed drop, and the sum of
//! iteration and cycles of end losses above the noticeable share.
constexpr Int kExcessLossCycles = 3;
constexpr Int kNoticeableLossCycles = 6;
//! Iterations before the limit at which a near-optimum pass stops.
constexpr Int kNearLimitIterations = 5;
//! The most iterations of a pass whose area margins still lie more than 5 %
//! apart: cut off at the rules' 25, such a pass saved a core whose rating
//! moved its outlets, where further iterations bring the margins together.
constexpr Int kApartIterationLimit = 40;
//! Passes of one search.
constexpr Int kPassLimit = 100;
// A sizing is taken again while it moves a stream's pressure at the end of
// its main fin by more than this share of it, at most this many times more:
// each retake moves it by about the stream's drop share of the move before.
constexpr Real kSettledPressureShare = 1.0e-3;
constexpr Int kMostSettlingSizings = 3;
//! A layer width above this share of the maximum leaves nothing to widen.
constexpr Real kFullWidthShare = 0.999;
//! A case heavier by this factor does not pay for fewer blocks, and one
//! lighter by it pays for more.
constexpr Real kSignificantWeight = 1.3;
constexpr Real kLargestReviewWeight = 99999.0;
//! `TraceMode` values.
constexpr Int kNoTrace = 0;
constexpr Int kTraceOnPrinter = 1;
constexpr Int kTraceOnOwnUnit = 2;
//! Exchangers in series allowed (message 66) and the case limit (65).
constexpr Int kSeriesAllowed = 1;
//! The case number that asks the save step to restore case 1.
constexpr Int kRestoreFirstCase = -1;

Int StreamCount() { return std::clamp<Int>(exchangerBlockData.NumberOfStreams, 0, kStreamCapacity); }
bool Present(Int s) { return exchangerBlockData.FlowDirectionSign(s) != 0; }
Int Nearest(Real x) { return static_cast<Int>(std::round(x)); }

//! The streams that are liquids over their whole range on the composite
//! curves (1): no vapour at their first and at their last point.
DesignStreamInts LiquidStreams() {
    const CompositeCurves& cc = compositeCurves;
    DesignStreamInts liquid{};
    for (Int s = 1; s <= StreamCount(); ++s) {
        const Int first = cc.StreamFirstPoint(s);
        const Int last = cc.StreamLastPoint(s);
        if (first < 1 || last < first || last > cc.CompositePointCount) continue;
        const Real in = cc.StreamQuality(first, s);
        const Real out = cc.StreamQuality(last, s);
        liquid(s) = IsValueGiven(in) && IsValueGiven(out) && in <= 0.0 && out <= 0.0 ? 1 : 0;
    }
    return liquid;
}

//! The streams of a core, from its redistributions, whose estimate carries
//! the wider error of a redistribution into two side liquids' layers.
DesignStreamInts TwoSetStreams(const DesignStreamInts& code, const DesignStreamInts& partner) {
    return TwoSetRedistributionStreams(code, partner, LiquidStreams());
}

// Trace output.

void TraceLine(Int unit, std::string_view text) {
    if (unit > 0) WriteLine(unit, text);
}

//! True when trace rows go anywhere; rows are formatted only then.
bool Tracing(Int unit) { return designIterationState.TraceMode != kNoTrace && unit > 0; }

//! A per-stream row: the 23-column label, then one 7-column field per stream
//! from `field(s)`; 8 fields a record on the trace's own unit (further
//! records after 22 blanks), 14 on the printer. Nothing is formatted when
//! the trace is off.
template <typename Field>
void WriteStreamRow(Int unit, std::string_view label, Field field) {
    if (!Tracing(unit)) return;
    const Int per = designIterationState.TraceMode == kTraceOnPrinter ? 14 : 8;
    std::string line(label);
    Int inLine = 0;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (inLine == per) {
            WriteLine(unit, line);
            line = std::string(22, ' ');
            inLine = 0;
        }
        line += field(s);
        ++inLine;
    }
    WriteLine(unit, line);
}

//! A fraction row: fixed 7.3, 99.99 or more shown as 99.99.
void WriteFractionRow(Int unit, std::string_view label, const DesignStreamReals& values) {
    WriteStreamRow(unit, label, [&values](Int s) { return FormatRecord("(F7.3)", {std::min(values(s), 99.99)}); });
}

void WriteHeading(Int unit, const DesignSizeLimits& limits) {
    const DesignIterationState& st = designIterationState;
    if (st.TraceMode == kNoTrace) return;
    const Real mm = kTraceMillimetresPerMetre;
    WriteLine(unit, "");
    WriteLine(unit, " *** MAIN DESIGN ITERATION");
    WriteLine(unit, "");
    WriteLine(unit, " (Dimensions in mm) :");
    WriteLine(unit, " DESIGN ASSESSMENT BASED ON FRACTION OF MAX DP (PRESSURE DROP) USED");
    WriteRecords(unit, "(A,3F8.0)",
                 {" MAXIMUM LENGTH, WIDTH, DEPTH =", limits(kSizeLimitLength) * mm, limits(kSizeLimitWidth) * mm,
                  limits(kSizeLimitStackHeight) * mm});
    const Int shortForm = st.TraceMode == kTraceOnPrinter ? 9 : 8;
    WriteStreamRow(unit, std::string(23, ' '), [shortForm](Int s) {
        return s <= shortForm ? FormatRecord("(1X,A,I2)", {" STR", s}) : FormatRecord("(A,I3)", {" STR", s});
    });
}

void WriteInnerCycleRows(Int unit) {
    const DesignIterationState& st = designIterationState;
    const auto header = [](Int end) {
        return [end](Int s) {
            return FormatRecord("(F7.0)", {designIterationState.HeaderDiameter(s, end) * kTraceMillimetresPerMetre});
        };
    };
    WriteStreamRow(unit, "  INLET HEADER DIAM.   ", header(1));
    WriteStreamRow(unit, "  OUTLET HEADER DIAM.  ", header(2));
    // Counts above 98 show as 99.
    if (st.NozzleSelectionState(2) == 1)
        WriteStreamRow(unit, "  NO.NOZZLES  IN:OUT   ", [](Int s) {
            const auto& n = designIterationState.NozzleCountCopy;
            return FormatRecord("(I4,A,I2)", {std::min<Int>(n(s, 1), 99), ":", std::min<Int>(n(s, 2), 99)});
        });
    if (unit <= 0) return;
    const bool a = st.HeaderReduced(1) == 1;
    const bool b = st.HeaderReduced(2) == 1;
    if (a || b)
        WriteLine(unit, std::string("  ** HEADER SIZES ON END") +
                            (a && b ? "S A AND B"
                             : a    ? " A"
                                    : " B") +
                            " ARE LIMITED BY EXCHANGER WIDTH");
}

void SendText(std::string_view text) {
    DesignHostLine line(text);
    SendDesignHostText(line);
}

// The built sub-steps.

DesignSizeLimits& SizeLimits() { return calculationStreamData.MaximumDimensions; }

//! The input's rules on the streams' layers, from the design control and the
//! design's stream arrays.
LayerFixing DesignLayerFixing() {
    const DesignControl& dc = designControl;
    const DesignStreamArrays& ds = designStreamArrays;
    return {.hotCold = dc.HotColdFlag,
            .layerSet = dc.LayerSetAllocation,
            .layersFixed = ds.StreamLayersFixed,
            .fixedLayerStreamCount = ds.FixedLayerStreamCount,
            .widthFixed = ds.WidthFixed};
}

void CombineLayers(DesignIterationCall&) {
    ExchangerBlockData& eb = exchangerBlockData;
    const DesignControl& dc = designControl;
    const LayerStackSpec stack{.parallelCount = eb.NumberOfExchangers,
                               .sheetThickness = eb.PartingSheetThickness,
                               .capSheetThickness = dc.CapSheetThickness,
                               .sideBarWidth = eb.SideBarWidth,
                               .crossSectionRatio = calculationStreamData.DepthWidthRatio,
                               .finHeight = dc.StreamFinHeight,
                               .sizeLimits = SizeLimits(),
                               .headerWidthRequirement = dc.HeaderWidthRequirement};
    CombineLinkedStreamValues(StreamCount(), stack, DesignLayerFixing(), designIterationState.StreamTotalWidth,
                              {.effectiveWidth = eb.EffectiveWidth,
                               .streamLayers = eb.LayersPerStream,
                               .layersPerExchanger = eb.LayersPerExchanger,
                               .stackHeight = eb.StackHeight,
                               .balanceState = designIterationState.LayerBalanceState});
}

void SumHeatLoads(DesignIterationCall& c) {
    SumGroupHeatLoads(StreamCount(), designControl.HotColdFlag, designControl.LayerSetAllocation, c.massFlow,
                      exchangerBlockData.LayersPerStream, designIterationState.StreamHeatLoad,
                      exchangerBlockData.DoubleBanking);
}

void SizeNozzles(DesignIterationCall&) {
    const ExchangerBlockData& eb = exchangerBlockData;
    DesignControl& dc = designControl;
    const DesignStreamArrays& ds = designStreamArrays;
    DesignIterationState& st = designIterationState;
    const NozzleSizingInput in{.streamDirection = eb.FlowDirectionSign,
                               .distributorLengthGiven = ds.DistributorLengthGiven,
                               .portWidthGiven = ds.PortWidthGiven,
                               .nozzleBoreGiven = ds.NozzleBoreGiven,
                               .endPositionCode = dc.EndPositionCode,
                               .endSlots = dc.EndDistributorSlots,
                               .parallelCount = eb.NumberOfExchangers,
                               .effectiveWidth = eb.EffectiveWidth,
                               .sideBarWidth = eb.SideBarWidth,
                               .streamLayers = eb.LayersPerStream,
                               .basicHeaderDiameter = dc.BasicHeaderDiameter,
                               .maxHeaderDiameter = dc.MaxHeaderDiameter,
                               .headerFraction = st.HeaderFraction,
                               .pressureDropFractions = st.PressureDropFractions};
    SizeStreamNozzles(StreamCount(), in,
                      {.headerDiameter = st.HeaderDiameter,
                       .headerSpaceEstimate = dc.HeaderWidthRequirement,
                       .endLength = dc.EndLength,
                       .headerReduced = st.HeaderReduced,
                       .nozzleSelectionState = st.NozzleSelectionState,
                       .nozzleCountCopy = st.NozzleCountCopy});
}

void DistributorLengths(DesignIterationCall& c) { ComputeDistributorEndLengths(c.pc, 0, c.status); }

void EndLosses(DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    ComputeHeaderNozzleLosses(StreamCount(), exchangerBlockData.FlowDirectionSign, designControl.HotColdFlag,
                              c.massFlow, c.inletPressure, c.allowedPressureDrop, st.StreamEndLosses,
                              st.StreamGravityLosses);
    ComputeRedistributorLosses(c.pc, c.status, StreamCount(), designControl.HotColdFlag, c.massFlow, c.inletPressure,
                               st.StreamEndLosses, c.allowedPressureDrop, sizingPassWork.RedistributorLoss);
}

DesignFactors Factors() {
    DesignFactors f;
    f(kFlowDesignFactor) = calculationStreamData.DesignFlowScaling;
    f(kAreaDesignFactor) = calculationStreamData.DesignAreaScaling;
    return f;
}

void SizeCore(DesignIterationCall& c) { SizeDesignCoreWith(&EvaluateDesignPassage, c); }

void SplitSeries(DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    SplitLengthIntoSeriesExchangers(c.traceUnit, designControl.ExchangersInSeries, designControl.EndLength,
                                    SizeLimits()(kSizeLimitLength), st.StreamSeriesCount, st.SeriesLengthsFit);
}

//! Each stream's drop margin: the share by which a rating may find its drop
//! above the sizing's, larger for a stream redistributed in the pass. A
//! rating takes the nozzle losses as the sizing does: the share applies to
//! the rest of the drop.
DesignStreamReals DropMargins() {
    const DesignIterationState& st = designIterationState;
    DesignStreamReals margin{};
    for (Int s = 1; s <= StreamCount(); ++s) {
        const Real gap = designStreamArrays.RedistributionCode(s) > 0 ? kRedistributedRatedDropGap : kRatedDropGap;
        const Real whole = st.FractionOfMaxDp(s);
        const Real nozzles =
            st.PressureDropFractions(s, kEndLossInletNozzle) + st.PressureDropFractions(s, kEndLossOutletNozzle);
        margin(s) = whole > 0.0 ? gap * std::clamp(1.0 - nozzles / whole, 0.0, 1.0) : gap;
    }
    return margin;
}

void LayerRules(DesignIterationCall& c) {
    const ExchangerBlockData& eb = exchangerBlockData;
    const LayerRuleBlock block{.areaDesignFactor = calculationStreamData.DesignAreaScaling,
                               .parallelCount = eb.NumberOfExchangers,
                               .effectiveWidth = eb.EffectiveWidth,
                               .effectiveMainFin = eb.EffectiveMainFin,
                               .streamLayers = eb.LayersPerStream,
                               .dropMargin = DropMargins()};
    ApplyLayerCountRules(StreamCount(), c.traceUnit, DesignLayerFixing(), block, designIterationState);
}

//! What a rating of the core of the pass just sized would do to each stream.
void EstimatePassShifts(const DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    const RatingShifts shifts =
        EstimateSizedCoreShifts(designControl.HotColdFlag, c.massFlow, calculationStreamData.DesignFlowScaling,
                                calculationStreamData.DesignAreaScaling);
    st.PassShiftsEstimated = shifts.estimated ? 1 : 0;
    st.PassOutletShift = shifts.outletShift;
    st.PassDutyShift = shifts.dutyShift;
}

//! The first stream of the core just sized whose redistributor the
//! hand-over cuts short (`RedistributorWithoutRoom`) by enough to take its
//! drop past its allowance (`RedistributorCutTakesDropPast`); 0 none. A
//! stream whose drop stays within its allowance all the same keeps the
//! pass's claim: a rating finds it within.
Int RedistributorCutPastItsDrop(const DesignIterationCall& c) {
    const SizingPassWork& w = sizingPassWork;
    const DesignStreamReals margin = DropMargins();
    for (Int s = 1; s <= StreamCount(); ++s)
        if (w.RedistributorWithoutRoom(s) == 1 &&
            RedistributorCutTakesDropPast(designIterationState.FractionOfMaxDp(s), w.RedistributorLoss(s),
                                          c.allowedPressureDrop(s), w.RedistributorCutShare(s), margin(s)))
            return s;
    return 0;
}

void ConcludePass(DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    // The estimate of the pass's rating is made where it can move an
    // outcome: here for a pass that may claim its targets or its drops, whose
    // claim follows it; for a case saved without a claim, at its save.
    st.PassShiftsEstimated = 0;
    if (st.DesignOutcome >= kOutcomeAcceptable) EstimatePassShifts(c);
    st.PassTwoSetStreams =
        TwoSetStreams(designStreamArrays.RedistributionCode, designStreamArrays.RedistributionPartner);
    st.PassRedistributorWithoutRoom = RedistributorCutPastItsDrop(c);
    st.PassRedistributorCutBeside = st.PassRedistributorWithoutRoom != 0
                                        ? sizingPassWork.RedistributorCutBeside(st.PassRedistributorWithoutRoom)
                                        : 0;
    const ExchangerBlockData& eb = exchangerBlockData;
    const PassBlockSize block{.parallelCountPreset = designStreamArrays.ParallelCountPreset,
                              .seriesCount = designControl.ExchangersInSeries,
                              .sizeLimits = SizeLimits(),
                              .unitLength = designControl.UnitLength,
                              .stackHeight = eb.StackHeight,
                              .parallelCount = eb.NumberOfExchangers};
    ConcludeDesignPass(c.pc, c.traceUnit, block, designIterationState);
}

void SaveOrRestore(DesignIterationCall& c, Int caseNumber) {
    DesignIterationState& st = designIterationState;
    // The core of the pass just concluded is still in the stores: a case
    // saved without a claim is estimated now.
    if (caseNumber >= 1 && st.PassShiftsEstimated == 0) EstimatePassShifts(c);
    SaveOrRestoreDesignCase(st.DesignOutcome, caseNumber, calculationStreamData.DesignFlowScaling, st.StreamEndLosses,
                            st.StreamGravityLosses, st.StreamMeanFinEfficiency, st.StreamMeanDeltaT, st.FractionOfMaxDp,
                            st.PressureDropFractions, st.StreamAreaMargin, st.OverallAreaMargin, st.StreamHeatLoad,
                            st.StreamTotalWidth);
    if (caseNumber < 1) return;
    // The saved case is the core of the pass just concluded, with the
    // estimate of its rating the conclusion made.
    const bool estimated = st.PassShiftsEstimated == 1;
    DesignCase& saved = designCaseStore.Cases(caseNumber);
    for (Int s = 1; s <= StreamCount(); ++s) {
        saved.RatedOutletShift(s) = estimated && Present(s) ? st.PassOutletShift(s) : NotGivenReal;
        saved.RatedDutyShift(s) = estimated && Present(s) ? st.PassDutyShift(s) : NotGivenReal;
    }
}

//! Whether the saved case holds the estimate of its rating for every stream
//! present.
bool CaseShiftsEstimated(const DesignCase& dc) {
    for (Int s = 1; s <= StreamCount(); ++s)
        if (Present(s) && (!IsValueGiven(dc.RatedOutletShift(s)) || !IsValueGiven(dc.RatedDutyShift(s)))) return false;
    return true;
}

constexpr DesignIterationSteps kBuiltSteps{
    .combineLayers = CombineLayers,
    .sumHeatLoads = SumHeatLoads,
    .sizeNozzles = SizeNozzles,
    .distributorLengths = DistributorLengths,
    .endLosses = EndLosses,
    .sizeCore = SizeCore,
    .splitSeries = SplitSeries,
    .layerCountRules = LayerRules,
    .concludePass = ConcludePass,
    .saveOrRestore = SaveOrRestore,
};

// The loops.

//! One cycle of the inner sizing: layers, nozzles, distributors and end
//! losses, and the judgement of the end losses. True while the end losses
//! ask for another cycle.
bool InnerSizingCycle(const DesignIterationSteps& steps, DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    ExchangerBlockData& eb = exchangerBlockData;
    const Int n = StreamCount();
    const Int series = designControl.ExchangersInSeries;
    const Real mm = kTraceMillimetresPerMetre;

    steps.combineLayers(c);
    st.LayerWidth = eb.EffectiveWidth + 2.0 * eb.SideBarWidth;
    if (Tracing(c.traceUnit))
        WriteStreamRow(c.traceUnit, FormatRecord("(A,F5.0,A)", {"  WIDTH=", st.LayerWidth * mm, " NO.LAYERS"}),
                       [](Int s) { return FormatRecord("(I7)", {Nearest(exchangerBlockData.LayersPerStream(s))}); });
    steps.sumHeatLoads(c);
    steps.sizeNozzles(c);
    WriteInnerCycleRows(c.traceUnit);
    steps.distributorLengths(c);
    steps.endLosses(c);

    st.EndLossState = kEndLossesSmall;
    st.GravityDropStream = 0;
    for (Int s = 1; s <= n; ++s) {
        if (!Present(s)) continue;
        if (st.IterationNumber == 1) st.StreamSeriesCount(s) = series;
        const Real units = static_cast<Real>(st.StreamSeriesCount(s));
        auto& F = st.PressureDropFractions;
        for (Int j = 1; j <= kEndLossColumns; ++j)
            F(s, j) = std::fabs(st.StreamEndLosses(s, j) * units / c.allowedPressureDrop(s));
        const Real gravityShare =
            F(s, kEndLossInletUsed) + F(s, kEndLossOutletUsed) - F(s, kEndLossInlet) - F(s, kEndLossOutlet);
        if (gravityShare > kHeaderGravityLimit) st.GravityDropStream = s;
        const Real nozzles = F(s, kEndLossInletNozzle) + F(s, kEndLossOutletNozzle);
        st.EndFractionOfMaxDp(s) = nozzles + F(s, kEndLossInletUsed) + F(s, kEndLossOutletUsed);
        if (st.EndFractionOfMaxDp(s) > 1.0) {
            // At least one more layer's worth, at most 20 % more.
            const Real L = eb.LayersPerStream(s);
            const Real f = std::min(std::max((L + 1.0) / L, st.EndFractionOfMaxDp(s)), kLargestEndLossWidening);
            st.StreamTotalWidth(s) = L * eb.EffectiveWidth * eb.NumberOfExchangers * f;
            st.EndLossState = nozzles > 1.0 ? kNozzleLossesExcess : kEndLossesExcess;
            st.EndLossStream = s;
        } else if (st.EndFractionOfMaxDp(s) > kEndLossNoticeable && st.EndLossState == kEndLossesSmall) {
            st.EndLossState = kEndLossesNoticeable;
        }
    }
    if (st.EndLossState > kEndLossesSmall) {
        ++st.SizingRepeatCount;
        WriteFractionRow(c.traceUnit, "  FR.MAX.DP.IN DIST+NOZ", st.EndFractionOfMaxDp);
        for (Int s = 1; s <= n; ++s)
            for (Int e = 1; e <= 2; ++e)
                if (st.HeaderFraction(s, e) < kNoHeaderFraction)
                    st.HeaderFraction(s, e) = st.PressureDropFractions(s, e);
    }
    if (st.GravityDropStream != 0) return false;
    if (series >= 2 && st.IterationNumber == 1) return false;
    if (st.EndLossState == kNozzleLossesExcess) return false;
    if (st.EndLossState == kEndLossesExcess) return st.SizingRepeatCount < kExcessLossCycles;
    if (st.EndLossState == kEndLossesNoticeable)
        return st.IterationNumber + st.SizingRepeatCount < kNoticeableLossCycles;
    return false;
}

//! The whole drop of each stream, the header fractions and the layer count
//! history after a core sizing.
void JudgeDrops(DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    const ExchangerBlockData& eb = exchangerBlockData;
    st.LayersChangedTwoBack = 0;
    st.LayersChangedFourBack = 0;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Present(s)) continue;
        const Real units = static_cast<Real>(st.StreamSeriesCount(s));
        const auto& E = st.StreamEndLosses;
        const Real total = st.CorePressureDrop(s) + (E(s, kEndLossInletNozzle) + E(s, kEndLossOutletNozzle) +
                                                     E(s, kEndLossInletUsed) + E(s, kEndLossOutletUsed)) *
                                                        units;
        st.FractionOfMaxDp(s) = std::min(std::fabs(total / c.allowedPressureDrop(s)), kLargestDropFraction);
        // A stream without any drop has no end share to give its headers.
        for (Int e = 1; e <= 2; ++e) st.HeaderFraction(s, e) = total != 0.0 ? E(s, e) * units / total : 0.0;
        const Int layers = Nearest(eb.LayersPerStream(s));
        auto& H = st.LayerCountHistory;
        if (layers != H(s, 2)) st.LayersChangedTwoBack = 1;
        if (layers != H(s, 4)) st.LayersChangedFourBack = 1;
        for (Int k = kLayerCountHistoryDepth; k >= 2; --k) H(s, k) = H(s, k - 1);
        H(s, 1) = layers;
    }
    WriteFractionRow(c.traceUnit, "  FRACTION OF MAX.DP   ", st.FractionOfMaxDp);
    WriteFractionRow(c.traceUnit, "  HEAT TRANSFER MARGIN ", st.StreamAreaMargin);
}

void SendStreamStop(std::string_view text, Int column, Int stream) {
    DesignHostLine line(text);
    PlaceHostField(line, column, "(I2)", stream);
    SendDesignHostText(line);
}

//! The present streams' area margins lie more than 5 % apart.
bool MarginsApart(const DesignStreamReals& margin) {
    Real least = 0.0;
    Real largest = 0.0;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Present(s)) continue;
        least = least == 0.0 ? margin(s) : std::min(least, margin(s));
        largest = std::max(largest, margin(s));
    }
    return largest > kUnbalancedShare * least;
}

//! The most iterations of a pass: the longer limit while its margins lie
//! apart, unless a driving program lowered the pass's limit.
Int PassIterationLimit(bool marginsApart) {
    const Int limit = designIterationState.DesignIterationLimit;
    return marginsApart && limit >= kDesignRuleIterationLimit ? std::max(limit, kApartIterationLimit) : limit;
}

//! The stop rules in their order; true when the pass ends. The rule that
//! ends it is kept in `PassStopRule`.
bool PassEnds(DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    const DesignStreamArrays& ds = designStreamArrays;
    const Int series = designControl.ExchangersInSeries;
    const Int it = st.IterationNumber;
    const bool allFixed = ds.FixedLayerStreamCount == StreamCount();
    const bool widening = st.SeriesAvoidanceMode >= kWidenByTenPercent;
    st.PassStopRule = kPassStoppedOtherwise;
    if (allFixed && (ds.WidthFixed == 1 || st.LayerWidth > kFullWidthShare * SizeLimits()(kSizeLimitWidth)) &&
        (it > 1 || st.ProfileChanged == 0))
        return true;
    if (st.LayerBalanceState == kLayerCountCapped) {
        TraceLine(c.traceUnit, " *** 0VER 99999 LAYERS FOR SOME STREAM: ABORT DESIGN");
        return true;
    }
    if (widening && st.SeriesLengthsFit == 1 && designControl.UnitLength <= SizeLimits()(kSizeLimitLength)) return true;
    const Int limit = PassIterationLimit(MarginsApart(st.StreamAreaMargin));
    if (it > limit - kNearLimitIterations && st.DesignOutcome == kOutcomeAcceptable) {
        st.PassStopRule = kPassStoppedNearIterationLimit;
        TraceLine(c.traceUnit, " *** NO FURTHER ATTEMPTS TO OPTIMISE: NEAR MAXIMUM NUMBER OF ITERATIONS");
        SendText("  no further attempts to optimise: near maximum iterations");
        return true;
    }
    if (!allFixed && st.LayersChangedTwoBack == 0 && st.LayersChangedFourBack == 0 &&
        st.DesignOutcome == kOutcomeAcceptable) {
        st.PassStopRule = kPassStoppedOscillating;
        TraceLine(c.traceUnit, " *** NO FURTHER ATTEMPTS TO OPTIMISE: ITERATION IS OSCILLATING");
        SendText("  no further attempts to optimise: iteration is oscillating");
        return true;
    }
    if (st.EndLossState == kNozzleLossesExcess && it > 2) {
        if (c.traceUnit > 0)
            WriteRecords(c.traceUnit, "(A,I3)",
                         {" *** STOP ITERATION: NOZZLE LOSS ALONE IS ABOVE MAX. LOSS FOR STREAM", st.EndLossStream});
        SendStreamStop("  Stop iteration.Nozzle loss alone above max dp for stream ", 59, st.EndLossStream);
        return true;
    }
    if (st.EndLossState == kEndLossesExcess && it >= 10) {
        if (c.traceUnit > 0)
            WriteRecords(
                c.traceUnit, "(A,I3)",
                {" *** STOP ITERATION: NOZZLE+DISTRIB.LOSS ALONE IS ABOVE MAX. LOSS FOR STREAM", st.EndLossStream});
        SendStreamStop("  Stop iteration.Nozzle+distrib loss > max dp for stream   ", 57, st.EndLossStream);
        return true;
    }
    const bool more =
        (it < limit && (st.DesignOutcome < kOutcomeConverged || (widening && st.SeriesLengthsFit == 0))) ||
        (series >= 2 && it == 1) || (st.ProfileChanged == 1 && it == 1);
    st.PassStopRule = kPassRanItsCourse;
    return !more;
}

//! Each stream's pressure where it leaves the main fin on the latest sizing.
DesignStreamReals MainFinOutletPressures(const DesignIterationCall& c) {
    DesignStreamReals pressure{FillWith, NotGivenReal};
    for (Int s = 1; s <= StreamCount(); ++s)
        if (Present(s))
            pressure(s) =
                MainFinOutletPressure(s, c.inletPressure, designIterationState.StreamEndLosses, c.allowedPressureDrop);
    return pressure;
}

//! The core sizing of an iteration, settled in its pressures: the sizing
//! evaluates each stream along the core at the pressures of the sizing
//! before it (and the end losses at the outlet where that left the main
//! fin), so where the new sizing moves a stream's pressure at the end of
//! its main fin by more than a share of it (a gas whose drop is a large
//! share of its pressure, whose layers have just changed), the end losses
//! and the core are taken again at the new profile. Unsettled, a design
//! held a low-pressure gas to its allowance at a density too high and its
//! rating found the drop over it.
void SizeSettledCore(const DesignIterationSteps& steps, DesignIterationCall& c) {
    DesignStreamReals used = MainFinOutletPressures(c);
    steps.sizeCore(c);
    for (Int again = 0; again < kMostSettlingSizings; ++again) {
        const DesignStreamReals sized = MainFinOutletPressures(c);
        bool moved = false;
        for (Int s = 1; s <= StreamCount(); ++s)
            if (IsValueGiven(used(s)) && IsValueGiven(sized(s)) &&
                std::fabs(sized(s) - used(s)) > kSettledPressureShare * std::fabs(sized(s)))
                moved = true;
        if (!moved) return;
        used = sized;
        steps.endLosses(c);
        steps.sizeCore(c);
    }
}

//! One iteration of a pass; true when the pass ends after it.
bool Iterate(const DesignIterationSteps& steps, DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    ExchangerBlockData& eb = exchangerBlockData;
    DesignControl& dc = designControl;
    const Real mm = kTraceMillimetresPerMetre;
    // The passes may take many iterations: the host's stop is looked at before each.
    HonourStopRequest();
    // The redistributions the previous sizing placed hold from here on.
    ApplyPlacedRedistributions();
    ++st.IterationNumber;
    st.SizingRepeatCount = 0;
    if (st.TraceMode > kNoTrace) WriteRecords(c.traceUnit, "(A,I3)", {" ITERATION NO.", st.IterationNumber});
    if (st.IterationNumber == 1) {
        for (Int s = 1; s <= StreamCount(); ++s) {
            st.HeaderFraction(s, 1) = 0.0;
            st.HeaderFraction(s, 2) = 0.0;
            st.MarginTrend(s) = 0;
            st.LayerGains.Spread(s) = 0.0;
            st.LayerGains.Rises(s) = 0;
            st.LayerGains.Conductance(s) = 0.0;
            st.LayerGains.Layers(s) = 0.0;
        }
    }
    while (InnerSizingCycle(steps, c)) {}

    const Int series = dc.ExchangersInSeries;
    const Real bars = 2.0 * eb.SideBarWidth;
    st.AvailableEffectiveLength =
        static_cast<Real>(series) * (SizeLimits()(kSizeLimitLength) - dc.EndLength(1) - dc.EndLength(2) - bars);
    SizeSettledCore(steps, c);
    steps.splitSeries(c);
    dc.UnitLength = eb.EffectiveLength / static_cast<Real>(series) + dc.EndLength(1) + dc.EndLength(2) + bars;
    eb.StackHeight = std::min(eb.StackHeight, kLargestStackHeight);
    dc.UnitLength = std::min(dc.UnitLength, kLargestUnitLength);
    if (st.TraceMode > kNoTrace) {
        if (series == 1)
            WriteRecords(
                c.traceUnit, "(A,F6.0,A,F7.0,A,F6.3)",
                {"  HEIGHT=", eb.StackHeight * mm, ": LENGTH=", dc.UnitLength * mm, ": MARGIN=", st.OverallAreaMargin});
        else
            WriteRecords(c.traceUnit, "(A,F6.0,A,I3,A,F7.0,A,F6.3)",
                         {"  HEIGHT=", eb.StackHeight * mm, ":", series, " EXCHS.  MEAN LENGTH=", dc.UnitLength * mm,
                          ": MARGIN=", st.OverallAreaMargin});
    }
    JudgeDrops(c);
    steps.layerCountRules(c);
    return PassEnds(c);
}

//! The end of a pass; true when the search ends.
bool EndPass(const DesignIterationSteps& steps, DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    ExchangerBlockData& eb = exchangerBlockData;
    DesignControl& dc = designControl;
    steps.concludePass(c);
    if (st.GravityDropStream > 0) {
        st.DesignSearchDone = 1;
        IssueDesignMessage(c.pc, msg::HeaderGravityDropTooLarge, st.GravityDropStream, 0, 0.0, 0.0, c.status);
    }
    if (st.CaseSaveStatus > kCaseNotSaved) {
        const Int N = st.NextCaseNumber;
        steps.saveOrRestore(c, N);
        st.CaseBlockCount(N) = Nearest(eb.NumberOfExchangers) * dc.ExchangersInSeries;
        st.CaseDryWeight(N) = dc.CaseWeight;
        st.CaseStatus(N) = st.CaseSaveStatus;
        st.CaseNozzlesAboveDrop(N) = st.PassNozzlesAboveDrop;
        st.CaseStopRule(N) = st.PassStopRule;
        st.CaseLayerBalance(N) = st.LayerBalanceState;
        st.CaseRedistributorWithoutRoom(N) = st.PassRedistributorWithoutRoom;
        st.CaseRedistributorCutBeside(N) = st.PassRedistributorCutBeside;
        st.CaseGainsStoppedStream(N) = 0;
        for (Int s = StreamCount(); s >= 1; --s)
            if (Present(s) && LayerGainsStopped(st.LayerGains, s)) st.CaseGainsStoppedStream(N) = s;
        st.BestCaseStatus = std::max(st.BestCaseStatus, st.CaseSaveStatus);
        ++st.NextCaseNumber;
    }
    const Real ends = dc.EndLength(1) + dc.EndLength(2) + 2.0 * eb.SideBarWidth;
    if (st.ShortestCoreEnds <= 0.0 || ends < st.ShortestCoreEnds) st.ShortestCoreEnds = ends;
    if (st.NextSeriesCount == kSeriesLimitReached) {
        // Where the ends of every core the search made (distributors and end
        // bars) alone take the whole length allowed, no number of cores in
        // series would fit: that is the limit to name, not the one core in
        // series.
        const Real longest = SizeLimits()(kSizeLimitLength);
        if (st.ShortestCoreEnds >= longest)
            IssueDesignMessage(c.pc, msg::DesignEndsPassTheLength, 0, 0, st.ShortestCoreEnds, longest, c.status);
        else
            IssueDesignMessage(c.pc, msg::TooManyExchangersInSeries, kSeriesAllowed, 0, 0.0, 0.0, c.status);
    }
    if (st.DesignSearchDone == 1) return true;
    if (st.NextSeriesCount > dc.ExchangersInSeries) steps.saveOrRestore(c, kRestoreFirstCase);
    dc.ExchangersInSeries = st.NextSeriesCount;
    if (designStreamArrays.ParallelCountPreset == 0) eb.NumberOfExchangers = static_cast<Real>(st.NextParallelCount);
    ++st.PassCount;
    if (st.NextCaseNumber > kDesignCaseCapacity || st.PassCount > kPassLimit) {
        IssueDesignMessage(c.pc, msg::TooManyDesignCases, kDesignCaseCapacity, 0, 0.0, 0.0, c.status);
        return true;
    }
    return false;
}

//! The trace's word for a saved case; one stopped by a nozzle loss alone above
//! a stream's allowed drop, the search going on to more exchangers in
//! parallel, says so rather than that it did not converge.
std::string_view ReviewStatusText(Int status, bool nozzlesAboveDrop) {
    if (nozzlesAboveDrop && (status == kCaseUnconverged || status == kCaseOversizeUnconverged))
        return "  NOZZLE LOSS OVER ALLOWED DP";
    switch (status) {
        case kCaseGood: return " ";
        case kCaseOversize: return "  OVERSIZE";
        case kCaseUnconverged: return "  NOT CONVERGED";
        default: return "  OVERSIZE + UNCONVERGED";
    }
}

//! The review's line of a saved case; one whose pass ended on a nozzle loss
//! alone above a stream's allowed drop, the search going on to more
//! exchangers in parallel, says so rather than that it did not converge.
std::string_view ReviewHostText(Int status, bool nozzlesAboveDrop) {
    if (nozzlesAboveDrop && (status == kCaseUnconverged || status == kCaseOversizeUnconverged))
        return "   Design *, ** parallel cores, nozzle loss over allowed dp";
    switch (status) {
        case kCaseGood: return "   Design *, ** parallel cores, is OK";
        case kCaseOversize: return "   Design *, ** parallel cores, is oversize";
        case kCaseUnconverged: return "   Design *, ** parallel cores, has not converged";
        default: return "   Design *, ** parallel cores, oversize + unconverged";
    }
}

//! A design handed back over its size limits is no design a host may take
//! for an answer: the run counts an error (372), and the limits it exceeds
//! are marked for the size results the host reads.
void MarkOversizeDesign(Int chosen, RunStatus& status) {
    const DesignCase& dc = designCaseStore.Cases(chosen);
    const DesignSizeLimits& limits = SizeLimits();
    Real longest = 0.0;
    for (Int k = 1; k <= std::clamp<Int>(dc.SeriesCount, 1, kSeriesUnitCapacity); ++k)
        if (IsValueGiven(dc.SeriesUnitLength(k))) longest = std::max(longest, dc.SeriesUnitLength(k));
    IntArray1<3>& exceeded = designStatusWords.SizeLimitExceeded;
    exceeded(kSizeMarkLength) = longest > limits(kSizeLimitLength) ? 1 : 0;
    exceeded(kSizeMarkWidth) = dc.LayerWidth > limits(kSizeLimitWidth) ? 1 : 0;
    exceeded(kSizeMarkStackHeight) = dc.StackHeight > limits(kSizeLimitStackHeight) ? 1 : 0;
    // The message names the limits exceeded, each where its flag is set.
    RecordMessage(msg::DesignReturnedOverSizeLimits, status, chosen, exceeded(kSizeMarkLength),
                  exceeded(kSizeMarkStackHeight), exceeded(kSizeMarkWidth), longest, limits(kSizeLimitLength),
                  dc.StackHeight, limits(kSizeLimitStackHeight));
}

//! A design handed back unconverged (its drops above their allowance, or its
//! surface short of its duty) is no design a host may take for an answer
//! either: besides warning 363 the run counts an error (386), and the drops
//! over their allowance are marked for the host.
void MarkUnconvergedDesign(Int chosen, RunStatus& status) {
    designStatusWords.HandedBackUnconverged = 1;
    RecordMessage(msg::DesignReturnedUnconverged, status, chosen);
}

//! Warning 373 for each stream of the chosen design that a rating of its
//! core would move beyond 1 K or 2 % as the estimate made at its save gives
//! it, with the estimate's measured error allowed for: the rule by which a
//! pass is borne out (`StreamMovesInRating`), so that a design claims its
//! targets exactly where it names no stream. Where any stream has more than
//! twice the least margin every stream is named. Without an estimate, each
//! stream whose margin lies more than 5 % above the least is named, as the
//! layer rules could not bring its share into line. The message gives the
//! stream's margin, the least (that of the stream that sets the core's
//! length) and the estimated shifts.
//! Returns how many streams it named, and the stream that sets the length in
//! `limiting` (0 where no stream takes part).
Int WarnUnbalancedShares(Int chosen, Int& limiting, RunStatus& status) {
    const DesignCase& dc = designCaseStore.Cases(chosen);
    limiting = 0;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Present(s) || !IsValueGiven(dc.StreamAreaMargin(s)) || !(dc.StreamAreaMargin(s) > 0.0)) continue;
        if (limiting == 0 || dc.StreamAreaMargin(s) < dc.StreamAreaMargin(limiting)) limiting = s;
    }
    const bool estimated = CaseShiftsEstimated(dc);
    if (limiting == 0) return 0;
    const Real least = dc.StreamAreaMargin(limiting);
    const DesignStreamInts twoSets = TwoSetStreams(dc.RedistributionCode, dc.RedistributionPartner);
    Int named = 0;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Present(s) ||
            !StreamMovesInRating(estimated, dc.RatedOutletShift, dc.RatedDutyShift, dc.StreamAreaMargin, s, twoSets))
            continue;
        const Real outlet = estimated ? dc.RatedOutletShift(s) : 0.0;
        const Real duty = estimated ? dc.RatedDutyShift(s) : 0.0;
        RecordMessage(msg::DesignStreamShareUnbalanced, status, chosen, s, limiting, 0, dc.StreamAreaMargin(s), least,
                      outlet, kPercent * duty);
        ++named;
    }
    return named;
}

//! The stream of s's layer set (s itself where it is in none) whose drop
//! holds the set's layers, the one using most of its allowed drop, as the
//! layer-count rules judge a set; 0 where no drop holds them.
Int DropHoldingLayers(const DesignCase& dc, Int s) {
    const Int set = designControl.LayerSetAllocation(s);
    Int holder = s;
    for (Int k = 1; k <= StreamCount(); ++k)
        if (set != 0 && designControl.LayerSetAllocation(k) == set && Present(k) &&
            dc.CaseFractionOfMaxDp(k) > dc.CaseFractionOfMaxDp(holder))
            holder = k;
    const bool fixed = designStreamArrays.StreamLayersFixed(s) == 1;
    return DropHoldsLayers(dc.StreamLayers(s), dc.CaseFractionOfMaxDp(holder), fixed) ? holder : 0;
}

//! The stream of s's layer set, other than s, whose duty needs the set's
//! layers most (the least margin), where its margin is within 5 % of the
//! least of all; 0 where there is none.
Int LayerSetNeedingLayers(const DesignCase& dc, Int s, Real least) {
    const Int set = designControl.LayerSetAllocation(s);
    Int needs = 0;
    for (Int k = 1; k <= StreamCount(); ++k) {
        if (set == 0 || k == s || designControl.LayerSetAllocation(k) != set || !Present(k)) continue;
        const Real margin = dc.StreamAreaMargin(k);
        if (IsValueGiven(margin) && margin <= kUnbalancedShare * least &&
            (needs == 0 || margin < dc.StreamAreaMargin(needs)))
            needs = k;
    }
    return needs;
}

//! Whether the hot and cold layer balance `balance` raised the layers of
//! stream s's side to half those of the other side.
bool SideLayersRaised(Int balance, Int s) {
    const Int side = designControl.HotColdFlag(s);
    return (side == kCompositeHotSide && balance == kHotLayersRaised) ||
           (side == kCompositeColdSide && balance == kColdLayersRaised);
}

//! After the streams warning 373 names, what left the design of the chosen
//! case no way to bring their shares into line, from what its pass knew: a
//! stream with surface to spare whose layers a drop holds (376), the input
//! fixes (377), another stream of its layer set needs (381) or the hot and
//! cold layer balance raised (382); the stream that sets the length, its
//! layer gains stopped as without effect (378); the pass ended near its
//! iteration limit (374) or oscillating (375) while the margins lay more than
//! 5 % apart; a redistribution suspended for lack of room (379). Where none
//! of these holds and the margins agree within 5 %, the layer rules had
//! balanced the shares: the shifts are heat the sizing does not count (380);
//! where they lie further apart, the design knows of no limit that held them
//! (383).
void SayWhatHeldTheShares(Int chosen, Int limiting, RunStatus& status) {
    const DesignIterationState& st = designIterationState;
    const DesignCase& dc = designCaseStore.Cases(chosen);
    const Real least = dc.StreamAreaMargin(limiting);
    Real largest = least;
    for (Int s = 1; s <= StreamCount(); ++s)
        if (Present(s) && IsValueGiven(dc.StreamAreaMargin(s))) largest = std::max(largest, dc.StreamAreaMargin(s));
    const bool apart = largest > kUnbalancedShare * least;
    const bool estimated = CaseShiftsEstimated(dc);
    const DesignStreamInts twoSets = TwoSetStreams(dc.RedistributionCode, dc.RedistributionPartner);
    bool said = false;
    for (Int s = 1; s <= StreamCount(); ++s) {
        const Real margin = dc.StreamAreaMargin(s);
        if (!Present(s) || !(margin > kUnbalancedShare * least) ||
            !StreamMovesInRating(estimated, dc.RatedOutletShift, dc.RatedDutyShift, dc.StreamAreaMargin, s, twoSets))
            continue;
        if (designStreamArrays.StreamLayersFixed(s) == 1) {
            RecordMessage(msg::DesignStreamLayersFixed, status, chosen, s, 0, 0, margin);
            said = true;
        } else if (const Int holder = DropHoldingLayers(dc, s); holder != 0) {
            RecordMessage(msg::DesignStreamHeldByDrop, status, chosen, s, holder, 0, margin,
                          kPercent * dc.CaseFractionOfMaxDp(holder));
            said = true;
        } else if (const Int needs = LayerSetNeedingLayers(dc, s, least); needs != 0) {
            RecordMessage(msg::DesignStreamTiedByLayerSet, status, chosen, s, needs, 0, margin,
                          dc.StreamAreaMargin(needs));
            said = true;
        } else if (SideLayersRaised(st.CaseLayerBalance(chosen), s)) {
            RecordMessage(msg::DesignSideLayersRaised, status, chosen, s, 0, 0, margin);
            said = true;
        }
    }
    const Int stopped = st.CaseGainsStoppedStream(chosen);
    if (apart && stopped != 0) {
        RecordMessage(msg::DesignLayerGainsWithoutEffect, status, chosen, stopped, 0, 0, dc.StreamAreaMargin(stopped),
                      largest);
        said = true;
    }
    if (apart && st.CaseStopRule(chosen) == kPassStoppedNearIterationLimit) {
        RecordMessage(msg::DesignLayerRulesStoppedNearLimit, status, chosen, PassIterationLimit(apart), 0, 0, least,
                      largest);
        said = true;
    } else if (apart && st.CaseStopRule(chosen) == kPassStoppedOscillating) {
        RecordMessage(msg::DesignLayerRulesOscillating, status, chosen, 0, 0, 0, least, largest);
        said = true;
    }
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Present(s) || dc.RedistributionCode(s) >= 0) continue;
        RecordMessage(msg::DesignRedistributionSuspended, status, chosen, s, dc.RedistributionPartner(s));
        said = true;
    }
    if (!said)
        RecordMessage(apart ? msg::DesignSharesApartUnexplained : msg::DesignSharesBalanced, status, chosen, 0, 0, 0,
                      least, largest);
}

//! The review of the saved cases and the choice among those of the best
//! status: fewer blocks unless much heavier, the lighter of equal blocks,
//! more blocks only when much lighter.
Int ChooseCase(DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    Int chosen = 1;
    const bool review = st.NextCaseNumber > 2;
    if (review) {
        const Int m = std::min<Int>(st.NextCaseNumber, kDesignCaseCapacity);
        const Int t = c.traceUnit;
        if (t > 0) {
            WriteLine(t, " ");
            for (Int k = 1; k <= m; ++k) {
                const Int s = st.CaseStatus(k);
                if (s < kCaseOversizeUnconverged || s > kCaseGood) continue;
                WriteRecords(t, "(A,I2,A,I2,A,F6.0,A,A)",
                             {"  DESIGN", k, ": ", st.CaseBlockCount(k),
                              " BLOCK(S): TOTAL DRY WEIGHT=", std::min(st.CaseDryWeight(k), kLargestReviewWeight),
                              "kg:", ReviewStatusText(s, st.CaseNozzlesAboveDrop(k) == 1)});
            }
        }
        SendText("*** Design Review ***");
        st.GoodCaseFound = 0;
        st.LastListedCase = 0;
        for (Int k = 1; k <= m; ++k) {
            if (st.CaseBlockCount(k) == 0) continue;
            st.LastListedCase = k;
            if (st.CaseStatus(k) == kCaseGood) st.GoodCaseFound = 1;
            const DesignCase& dc = designCaseStore.Cases(k);
            const bool notBorneOut =
                st.CaseStatus(k) == kCaseGood &&
                (st.CaseRedistributorWithoutRoom(k) != 0 ||
                 StreamNotBorneOut(CaseShiftsEstimated(dc), dc.RatedOutletShift, dc.RatedDutyShift, dc.StreamAreaMargin,
                                   TwoSetStreams(dc.RedistributionCode, dc.RedistributionPartner)) != 0);
            DesignHostLine line(notBorneOut ? "   Design *, ** parallel cores, is not borne out"
                                            : ReviewHostText(st.CaseStatus(k), st.CaseNozzlesAboveDrop(k) == 1));
            PlaceHostField(line, 11, "(I1)", k);
            PlaceHostField(line, 13, "(I3)", st.CaseBlockCount(k));
            SendDesignHostText(line);
        }
        st.BestCaseSet = 0;
        for (Int k = 1; k <= m; ++k) {
            if (st.CaseStatus(k) != st.BestCaseStatus) continue;
            const Int b = chosen;
            const Real wk = st.CaseDryWeight(k);
            const Real wb = st.CaseDryWeight(b);
            if (st.BestCaseSet == 0) {
                st.BestCaseSet = k;
                chosen = k;
                if (t > 0) WriteRecords(t, "(A,I3)", {" *** SET BEST DESIGN AS NUMBER", k});
            } else if (st.CaseBlockCount(k) < st.CaseBlockCount(b)) {
                if (wk >= kSignificantWeight * wb) {
                    if (t > 0)
                        WriteRecords(
                            t, "(A,I3,A)",
                            {" *** (DESIGN", k, " HAS FEWER BLOCKS THAN THE BEST, BUT IS SIGNIFICANTLY HEAVIER)"});
                } else {
                    chosen = k;
                    if (t > 0) WriteRecords(t, "(A,I3,A)", {" *** NEW BEST DESIGN IS NUMBER", k, " : FEWER BLOCKS"});
                }
            } else if (st.CaseBlockCount(k) == st.CaseBlockCount(b)) {
                if (wk < wb) {
                    chosen = k;
                    if (t > 0) WriteRecords(t, "(A,I3,A)", {" *** NEW BEST DESIGN IS NUMBER", k, " : LOWER WEIGHT"});
                }
            } else if (kSignificantWeight * wk < wb) {
                chosen = k;
                if (t > 0)
                    WriteRecords(t, "(A,I3,A)",
                                 {" *** NEW BEST DESIGN IS", k, " : MORE BLOCKS, BUT SIGNIFICANTLY LIGHTER"});
            }
        }
    }
    if (st.CaseStatus(chosen) < kCaseOversize) {
        IssueDesignMessage(c.pc, msg::DesignNotConverged, chosen, 0, 0.0, 0.0, c.status);
        MarkUnconvergedDesign(chosen, c.status);
    }
    if (st.CaseStatus(chosen) == kCaseOversizeUnconverged || st.CaseStatus(chosen) == kCaseOversize) {
        IssueDesignMessage(c.pc, msg::DesignSizeLimits, chosen, 0, 0.0, 0.0, c.status);
        MarkOversizeDesign(chosen, c.status);
    }
    if (st.CaseStatus(chosen) > kCaseNotSaved) {
        Int limiting = 0;
        if (WarnUnbalancedShares(chosen, limiting, c.status) > 0) SayWhatHeldTheShares(chosen, limiting, c.status);
        if (const Int s = st.CaseRedistributorWithoutRoom(chosen); s != 0)
            RecordMessage(msg::DesignRedistributorWithoutRoom, c.status, chosen, s,
                          st.CaseRedistributorCutBeside(chosen));
        WarnNozzlesOverTheirAllowance(StreamCount(), chosen, designCaseStore.Cases(chosen), c.status);
    }
    if (review && st.GoodCaseFound == 0 && st.LastListedCase > 1) {
        DesignHostLine line("*** revert to Design *, since no good design found");
        PlaceHostField(line, 22, "(I1)", chosen);
        SendDesignHostText(line);
    }
    return chosen;
}

}  // namespace

void SizeDesignCoreWith(LocalEvaluator evaluate, DesignIterationCall& c) {
    DesignIterationState& st = designIterationState;
    const DesignFactors factors = Factors();
    const CoreSizingStreams in{.hotColdFlag = designControl.HotColdFlag,
                               .massFlow = c.massFlow,
                               .inletPressure = c.inletPressure,
                               .endLosses = st.StreamEndLosses,
                               .allowedDrop = c.allowedPressureDrop,
                               .factors = factors};
    SizeAlongExchangerWith(evaluate, in, st.AvailableEffectiveLength,
                           {.caseNumber = st.NextCaseNumber,
                            .endPositionCode = designControl.EndPositionCode,
                            .profileChanged = st.ProfileChanged,
                            .corePressureDrop = st.CorePressureDrop,
                            .gravityLosses = st.StreamGravityLosses,
                            .meanFinEfficiency = st.StreamMeanFinEfficiency,
                            .meanDeltaT = st.StreamMeanDeltaT,
                            .areaMargin = st.StreamAreaMargin,
                            .overallAreaMargin = st.OverallAreaMargin});
}

const DesignIterationSteps& BuiltDesignIterationSteps() { return kBuiltSteps; }

void RunDesignIteration(PrintControl& pc, Int traceUnit, const DesignStreamReals& allowedPressureDrop,
                        const DesignStreamReals& inletPressure, const DesignStreamReals& massFlow,
                        DesignRunHeader& header, RunStatus& status) {
    RunDesignIterationWith(kBuiltSteps, pc, traceUnit, allowedPressureDrop, inletPressure, massFlow, header, status);
}

void RunDesignIterationWith(const DesignIterationSteps& steps, PrintControl& pc, Int traceUnit,
                            const DesignStreamReals& allowedPressureDrop, const DesignStreamReals& inletPressure,
                            const DesignStreamReals& massFlow, DesignRunHeader& header, RunStatus& status) {
    // Every word of the iteration starts afresh, and so do the pressure
    // slopes the core sizing carries from pass to pass: a run repeated on one
    // engine gives the same design.
    ResetStore(designIterationState);
    sizingPassWork.PressureSlope.fill(0.0);
    DesignIterationState& st = designIterationState;
    st.DesignIterationLimit =
        std::clamp<Int>(designIterationSetting.MostIterationsPerPass, 1, kDesignRuleIterationLimit);
    ExchangerBlockData& eb = exchangerBlockData;
    DesignControl& dc = designControl;
    st.TraceMode = traceUnit <= 0 ? kNoTrace : traceUnit == pc(kPcPrinterUnit) ? kTraceOnPrinter : kTraceOnOwnUnit;
    dc.ExchangersInSeries = 1;
    if (designStreamArrays.ParallelCountPreset == 0) eb.NumberOfExchangers = 1.0;
    const Int n = StreamCount();
    for (Int s = 1; s <= n; ++s) {
        if (!Present(s)) continue;
        st.StreamTotalWidth(s) = massFlow(s) / (kStartingMassFlux * dc.StreamFinHeight(s));
        st.StreamSeriesCount(s) = 1;
    }
    WriteHeading(traceUnit, SizeLimits());

    DesignIterationCall call{pc, traceUnit, allowedPressureDrop, inletPressure, massFlow, status};
    for (;;) {
        st.IterationNumber = 0;
        if (n >= 1) {
            st.HeaderDiameter(n, 1) = 0.0;
            st.HeaderDiameter(n, 2) = 0.0;
        }
        dc.HeaderWidthRequirement = 0.0;
        while (!Iterate(steps, call)) {}
        if (EndPass(steps, call)) break;
    }
    header.ChosenCase = ChooseCase(call);
}

}  // namespace pf
