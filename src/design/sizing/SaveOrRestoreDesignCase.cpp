#include "design/sizing/SaveOrRestoreDesignCase.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "design/sizing/DistributorEndLosses.hpp"
#include "simulation/results/ExchangerWeights.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/HeaderNozzleLossTable.hpp"
#include "stores/design/SeriesExchangerEnds.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

//! Bounds of the stored pressure-drop fractions (the report's field widths).
constexpr Real kMaxFractionOfMaxDp = 999.999;
constexpr Real kMaxPressureDropFraction = 9.999;
//! Each nozzle is weighed as a 0.15 m tube of the header's wall.
constexpr Real kNozzleTubeLength = 0.15;
//! Extra layers of at least this are a count of layers gained after the
//! redistribution point.
constexpr Real kGainedLayers = 0.99;
//! Unfilled layer length at most this adds no filler metal [m].
constexpr Real kNoUnfilledLength = 0.01;
//! Below this many layers the filler's mean per layer is not formed.
constexpr Real kFewLayers = 0.1;
//! Stored in place of a fin slot of 0.
constexpr Int kFallbackFinSlot = kFinSlotCapacity;
//! Interval lengths at most this place a joint at the interval's start [m].
constexpr Real kShortInterval = 1.0e-4;

//! The fin data the case reads of one slot; all 0 for slot 0 (a stream whose
//! fin was never set has neither surface nor metal nor free volume).
struct SlotFin {
    Real height = 0.0, thickness = 0.0, perMetre = 0.0, primary = 0.0, secondary = 0.0, freeArea = 0.0;
    //! Metal volume per plan area of one layer [m]: (h - t) n t + t.
    Real metal() const { return (height - thickness) * perMetre * thickness + thickness; }
};

SlotFin FinOf(Int slot) {
    SlotFin f;
    const Int k = std::abs(slot);
    if (k == 0) return f;
    const FinTypeData& d = finTypeData;
    f.height = d.FinHeight(k);
    f.thickness = d.FinThickness(k);
    f.perMetre = d.FinFrequency(k);
    f.primary = d.PrimaryPerimeterPerWidth(k);
    f.secondary = d.SecondaryPerimeterPerWidth(k);
    f.freeArea = d.FlowAreaPerWidth(k);
    return f;
}

bool Present(Int s) { return exchangerBlockData.FlowDirectionSign(s) != 0; }

Int StreamCount() { return std::min<Int>(exchangerBlockData.NumberOfStreams, kStreamCapacity); }

void RestoreCase(Int N, DesignStreamReals& streamTotalWidth) {
    const DesignCase& dc = designCaseStore.Cases(N);
    ExchangerBlockData& eb = exchangerBlockData;
    DistributorGeometry& dg = distributorGeometry;
    CompositeCurves& cc = compositeCurves;
    const Int NP = cc.CompositePointCount;
    const Real b = eb.SideBarWidth;
    eb.NumberOfExchangers = dc.ParallelCount;
    eb.EffectiveLength = dc.LengthProfile(NP);
    eb.EffectiveWidth = dc.LayerWidth - 2.0 * b;
    eb.StackHeight = dc.StackHeight;
    for (Int e = 1; e <= 2; ++e) designControl.EndLength(e) = dc.EndZoneLength(e) - b;
    for (Int c = 1; c <= NP; ++c) cc.LengthProfile(c) = dc.LengthProfile(c);
    eb.LayersPerExchanger = dc.LayersPerExchanger;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Present(s)) continue;
        const Real layers = dc.StreamLayers(s);
        eb.LayersPerStream(s) = layers;
        // A stream saved without layers has no double-banked share.
        eb.DoubleBanking(s) = layers > 0.0 ? dc.DoubleBankedLayers(s) / layers : 0.0;
        eb.StreamEffectiveLength(s) = dc.MainFinBefore(s) + dc.EffectiveMainFin(s) + dc.MainFinAfter(s);
        eb.DistanceToHeatTransferFin(s) = dc.DeadZoneBefore(s) + dc.DistributorBefore(s);
        for (Int e = kDistributorInlet; e <= kDistributorOutlet; ++e) {
            dg.DimensionA(s, e) = dc.DistributorLength(s, e);
            dg.DimensionB(s, e) = dc.DistributorPortWidth(s, e);
            dg.NozzleDiameter(s, e) = dc.NozzleDiameter(s, e);
            dg.DistributorType(s, e) = dc.DistributorTypeCodes(s, e);
        }
        eb.MainFinSlots(s, 1) = dc.MainFinSlot(s);
        dg.InletPadFin1(s) = dc.DistributorFinSlot(s);
        streamTotalWidth(s) = layers * eb.EffectiveWidth * eb.NumberOfExchangers;
    }
}

//! The case's pressure profile of stream s and its cumulative drop at the end
//! of each exchanger in series it passes through. F(j) is the share of the
//! interval after unit j's end point at which unit j ends, B(k) the first
//! point of unit k.
void StorePressureProfile(DesignCase& dc, Int s, Int n, const StreamEndLossTable& endLosses,
                          const RealArray1<kSeriesUnitCapacity>& F, const IntArray1<kSeriesUnitCapacity>& B) {
    const CompositeCurves& cc = compositeCurves;
    const SeriesExchangerEnds& se = seriesExchangerEnds;
    const Int NP = cc.CompositePointCount;
    for (Int c = 1; c <= NP; ++c) dc.CaseStreamPressureProfile(c, s) = 0.0;
    for (Int k = 1; k <= n; ++k) dc.SeriesUnitEndPressure(k, s) = 0.0;
    const Real R3 = endLosses(s, kEndLossInletNozzle);
    const Real R4 = endLosses(s, kEndLossOutletNozzle);
    const Real R5 = endLosses(s, kEndLossInletUsed);
    const Real R6 = endLosses(s, kEndLossOutletUsed);
    // Carried offset: the inlet losses; each joint adds the mean of the
    // inlet and outlet losses twice (an outlet and an inlet end more).
    Real g = std::fabs(R5 + R3);
    const Real j = 0.5 * std::fabs(R5 + R6 + R3 + R4);
    const Real outletEnd = std::fabs(R4 + R6);
    const auto dp = [&](Int c) { return cc.StreamPressureProfile(c, s); };
    const Int first = cc.StreamFirstPoint(s);
    const Int last = cc.StreamLastPoint(s);
    // The drop beyond the last effective point to the outlet end, the outlet's
    // non-effective main fin included, comes from the stream's own outlet slot.
    const auto outletShare = [&](Int c) { return cc.StreamOutletPressureDrop(s) - dp(c); };
    if (exchangerBlockData.FlowDirectionSign(s) > 0) {
        Int k = dc.FirstSeriesUnit(s);
        Int m = std::min(last, se.SeriesUnitEndPoint(k));
        for (Int c = first; c <= last; ++c) {
            const Real profile = dp(c) + g;
            dc.CaseStreamPressureProfile(c, s) = profile;
            if (c != m) continue;
            if (k == dc.LastSeriesUnit(s)) {
                dc.SeriesUnitEndPressure(k, s) = profile + outletShare(c) + outletEnd;
            } else {
                dc.SeriesUnitEndPressure(k, s) = profile + j + F(k) * (dp(c + 1) - dp(c));
                ++k;
                m = std::min(last, se.SeriesUnitEndPoint(k));
                g += 2.0 * j;
            }
        }
    } else {
        Int k = dc.LastSeriesUnit(s);
        Int m = std::max(first, B(k));
        for (Int c = last; c >= first; --c) {
            const Real profile = dp(c) + g;
            dc.CaseStreamPressureProfile(c, s) = profile;
            if (c != m) continue;
            if (k == dc.FirstSeriesUnit(s)) {
                dc.SeriesUnitEndPressure(k, s) = profile + outletShare(c) + outletEnd;
            } else {
                dc.SeriesUnitEndPressure(k, s) = profile + j + (1.0 - F(k - 1)) * (dp(c - 1) - dp(c));
                --k;
                m = std::max(first, B(k));
                g += 2.0 * j;
            }
        }
    }
}

//! The lengths of the exchangers in series, a joint counting half the two
//! end zones on each side, and their end points. Returns their total length.
Real StoreSeriesLengths(DesignCase& dc, Int n, Real J) {
    const SeriesExchangerEnds& se = seriesExchangerEnds;
    const auto& S = se.SeriesUnitEndLength;
    dc.SeriesUnitLength(1) = S(1) + J;
    for (Int k = 2; k <= kSeriesUnitCapacity; ++k) dc.SeriesUnitLength(k) = 0.0;
    dc.SeriesUnitEndPoint(1) = se.SeriesUnitEndPoint(1);
    for (Int k = 2; k <= n; ++k) {
        dc.SeriesUnitLength(k - 1) += J / 2.0 - dc.EndZoneLength(2);
        dc.SeriesUnitLength(k) = S(k) - S(k - 1) + J / 2.0 + dc.EndZoneLength(2);
        dc.SeriesUnitEndPoint(k) = se.SeriesUnitEndPoint(k);
    }
    Real T = 0.0;
    for (Int k = 1; k <= n; ++k) T += dc.SeriesUnitLength(k);
    return T;
}

//! The layers, distributors, fin slots, exchangers in series and
//! redistribution of stream s as the case keeps them.
void StoreStreamCodes(DesignCase& dc, Int s) {
    const ExchangerBlockData& eb = exchangerBlockData;
    const DistributorGeometry& dg = distributorGeometry;
    const SeriesExchangerEnds& se = seriesExchangerEnds;
    const DesignStreamArrays& ds = designStreamArrays;
    const Real L = eb.LayersPerStream(s);
    dc.StreamLayers(s) = L;
    dc.DoubleBankedLayers(s) = L * eb.DoubleBanking(s);
    dc.RedistributedLayers(s) = 0.0;
    for (Int e = kDistributorInlet; e <= kDistributorOutlet; ++e) {
        dc.DistributorLength(s, e) = dg.DimensionA(s, e);
        dc.DistributorPortWidth(s, e) = dg.DimensionB(s, e);
        dc.NozzleDiameter(s, e) = dg.NozzleDiameter(s, e);
        dc.NozzleCount(s, e) = dg.NozzleCount(s, e);
        dc.DistributorTypeCodes(s, e) = dg.DistributorType(s, e);
    }
    dc.MainFinSlot(s) = eb.MainFinSlots(s, 1);
    dc.DistributorFinSlot(s) = dg.InletPadFin1(s);
    dc.FirstSeriesUnit(s) = se.FirstSeriesUnit(s);
    dc.LastSeriesUnit(s) = se.LastSeriesUnit(s);
    dc.RedistributionCode(s) = ds.RedistributionCode(s);
    dc.RedistributionPoint(s) = ds.RedistributionPoint(s);
    dc.RedistributionPartner(s) = ds.RedistributionPartner(s);
    const bool redistributed = dc.RedistributionCode(s) > 0;
    const Int q = dc.RedistributionPartner(s);
    if (redistributed && q > 0) {
        dc.RedistributedLayers(s) = PartnerLayers(s);
        for (Int e = kDistributorRedistributor; e <= kDistributorIntermediate; ++e) {
            dc.DistributorLength(s, e) = dg.DimensionA(s, e);
            dc.DistributorPortWidth(s, e) = dg.DimensionB(s, e);
        }
    }
}

//! The seven parts of the length of stream s, from end A: e1 is the stream's
//! end position at end A. J is the length a joint adds, T the length of the
//! exchangers in series.
void StoreLengthParts(DesignCase& dc, Int s, Real J, Real T) {
    const ExchangerBlockData& eb = exchangerBlockData;
    const DistributorGeometry& dg = distributorGeometry;
    const CompositeCurves& cc = compositeCurves;
    const auto& Lp = cc.LengthProfile;
    const Real b = eb.SideBarWidth;
    const Real E1 = designControl.EndLength(1);
    const Int first = cc.StreamFirstPoint(s);
    const Int last = cc.StreamLastPoint(s);
    const bool fromA = eb.FlowDirectionSign(s) > 0;
    const Int e1 = fromA ? kDistributorInlet : kDistributorOutlet;
    const Int e2 = fromA ? kDistributorOutlet : kDistributorInlet;
    const Real firstUnits = static_cast<Real>(dc.FirstSeriesUnit(s) - 1);
    const Real crossedJoints = static_cast<Real>(dc.LastSeriesUnit(s) - dc.FirstSeriesUnit(s));
    dc.DeadZoneBefore(s) = Lp(first) + E1 - dg.DimensionA(s, e1) - dg.NonEffectiveMainFin(s, e1) + J * firstUnits + b;
    dc.DistributorBefore(s) = dg.DimensionA(s, e1);
    dc.MainFinBefore(s) = dg.NonEffectiveMainFin(s, e1);
    dc.EffectiveMainFin(s) = Lp(last) - Lp(first);
    dc.MainFinAfter(s) = dg.NonEffectiveMainFin(s, e2);
    dc.DistributorAfter(s) = dg.DimensionA(s, e2);
    dc.DeadZoneAfter(s) =
        std::max(b, T - dc.DeadZoneBefore(s) - dc.DistributorBefore(s) - dc.MainFinBefore(s) - dc.EffectiveMainFin(s) -
                        dc.MainFinAfter(s) - dc.DistributorAfter(s) - J * crossedJoints);
}

//! The headers of stream s: half cylinders along the stack with their
//! nozzles. Their metal is added to V, their hold-up to the stream's, to Hd
//! and to H; their diameters are returned in D.
void AddHeaders(DesignCase& dc, Int s, Real& V, Real& Hd, Real& H, RealArray1<2>& D) {
    const ExchangerBlockData& eb = exchangerBlockData;
    const DistributorGeometry& dg = distributorGeometry;
    const DesignControl& ctl = designControl;
    const Real W = eb.EffectiveWidth;
    const Real P = eb.NumberOfExchangers;
    constexpr Real pi = kPiFiveDecimals;
    const Real tw = ctl.HeaderWallThickness(s);
    for (Int e = kDistributorInlet; e <= kDistributorOutlet; ++e) {
        Int c = std::abs(dg.DistributorType(s, e));
        if (c > kDistributorTwinOffset) c -= kDistributorTwinOffset;
        D(e) = dg.DimensionB(s, e);
        if (c == kDistributorFullEndType) D(e) = W;
        if (c == kDistributorSideLengthType || c == kDistributorSideHalfWidthType) D(e) = dg.DimensionA(s, e);
        V += pi / 2.0 * D(e) * (eb.StackHeight + D(e) / 2.0) * tw * P +
             kNozzleTubeLength * pi * dg.NozzleDiameter(s, e) * tw * P;
        const Real Vh = pi / 8.0 * D(e) * D(e) * (eb.StackHeight - 2.0 * ctl.CapSheetThickness) * P;
        dc.StreamHoldUpVolume(s) += Vh;
        Hd += Vh;
        H += Vh;
    }
}

//! The distributor-fin metal per unfilled layer length: half the metal of the
//! distributor fins of the streams that leave part of the length free, per
//! layer of those streams.
Real UnfilledLayerMetal(const DesignCase& dc, Int streams) {
    const ExchangerBlockData& eb = exchangerBlockData;
    const CompositeCurves& cc = compositeCurves;
    const DesignControl& ctl = designControl;
    const Int NP = cc.CompositePointCount;
    const Real W = eb.EffectiveWidth;
    Real Ls = 0.0;
    Real M = 0.0;
    for (Int s = 1; s <= streams; ++s) {
        if (!Present(s)) continue;
        const bool spansAll = cc.StreamFirstPoint(s) == 1 && cc.StreamLastPoint(s) == NP;
        const Int head = ctl.LayerSetAllocation(s);
        if (spansAll || (head != s && head != 0)) continue;
        const Real L = eb.LayersPerStream(s);
        const SlotFin fd = FinOf(dc.DistributorFinSlot(s));
        Ls += L;
        M += W * L * (fd.primary + fd.secondary) * 0.5 * fd.thickness;
    }
    if (Ls > kFewLayers) M /= Ls;
    return M;
}

//! Where each exchanger in series ends within the interval after its end
//! point (F), and the first point of each (B).
void FindSeriesUnitEnds(const DesignCase& dc, Int n, RealArray1<kSeriesUnitCapacity>& F,
                        IntArray1<kSeriesUnitCapacity>& B) {
    const auto& Lp = compositeCurves.LengthProfile;
    const auto& S = seriesExchangerEnds.SeriesUnitEndLength;
    B(1) = 1;
    F(n) = 0.0;
    for (Int k = 2; k <= n; ++k) {
        const Int e = dc.SeriesUnitEndPoint(k - 1);
        const Real interval = Lp(e + 1) - Lp(e);
        F(k - 1) = std::fabs(interval) > kShortInterval ? (S(k - 1) - Lp(e)) / interval : 0.0;
        B(k) = e + 1;
    }
}

void SaveCase(PhasePropertyEvaluator evaluate, Int outcomeCode, Int N, Real flowDesignFactor,
              const StreamEndLossTable& endLosses, const StreamGravityLossTable& gravityLosses,
              const DesignStreamReals& meanFinEfficiency, const DesignStreamReals& meanDeltaT,
              const DesignStreamReals& fractionOfMaxDp, const PressureDropFractionTable& pressureDropFractions,
              const DesignStreamReals& areaMargin, Real overallAreaMargin, const DesignStreamReals& heatLoad) {
    DesignCaseStore& store = designCaseStore;
    DesignCase& dc = store.Cases(N);
    const ExchangerBlockData& eb = exchangerBlockData;
    const DistributorGeometry& dg = distributorGeometry;
    const CompositeCurves& cc = compositeCurves;
    DesignControl& ctl = designControl;
    const Int streams = StreamCount();
    const Int n = ctl.ExchangersInSeries;
    if (n < 1 || n > kSeriesUnitCapacity) throw InternalError("SaveOrRestoreDesignCase", n, kSeriesUnitCapacity);
    const Int NP = cc.CompositePointCount;
    const auto& Lp = cc.LengthProfile;
    const Real W = eb.EffectiveWidth;
    const Real P = eb.NumberOfExchangers;
    const Real b = eb.SideBarWidth;
    const Real E1 = ctl.EndLength(1);
    const Real E2 = ctl.EndLength(2);

    // Store words and case scalars.
    store.SideBarWidth = b;
    store.PartingSheetThickness = eb.PartingSheetThickness;
    store.CapSheetThickness = ctl.CapSheetThickness;
    store.LastSavedCase = N;
    dc.OutcomeCode = outcomeCode;
    dc.SeriesCount = n;
    dc.ParallelCount = P;
    dc.LayerWidth = W + 2.0 * b;
    dc.StackHeight = eb.StackHeight;
    dc.EndZoneLength(1) = E1 + b;
    dc.EndZoneLength(2) = E2 + b;
    const Real J = dc.EndZoneLength(1) + dc.EndZoneLength(2);

    const Real T = StoreSeriesLengths(dc, n, J);

    for (Int c = 1; c <= NP; ++c) dc.LengthProfile(c) = Lp(c);

    // Metal volume V of the cap and parting sheets; A the layer length the
    // streams fill, H their hold-up.
    const Real Lt = Lp(NP) + E1 + E2;
    Real V = (Lt + 2.0 * b) * dc.LayerWidth * P *
             (eb.PartingSheetThickness * (eb.LayersPerExchanger - 1.0) + 2.0 * ctl.CapSheetThickness);
    Real A = 0.0;
    Real H = 0.0;
    dc.LayersPerExchanger = eb.LayersPerExchanger;
    dc.TotalSurfaceArea = 0.0;
    DesignStreamReals distributorHoldUp{};

    for (Int s = 1; s <= streams; ++s) {
        if (!Present(s)) continue;
        const Real L = eb.LayersPerStream(s);
        const Real X = dg.ExtraLayers(s);
        const Int first = cc.StreamFirstPoint(s);
        const Int last = cc.StreamLastPoint(s);
        StoreStreamCodes(dc, s);
        const bool redistributed = dc.RedistributionCode(s) > 0;
        StoreLengthParts(dc, s, J, T);
        const bool fromA = eb.FlowDirectionSign(s) > 0;

        // Main-fin layer length: a redistributed stream has X more layers
        // after the redistribution point (X > 0) or -X more before it (X < 0).
        // Its redistributor, within the effective main fin, is no main fin in
        // any of its layers: its own hold the redistributor, those it shares
        // the intermediate distributor.
        const Real Le = dc.EffectiveMainFin(s);
        Real Am = Le * L;
        Real Ar = 0.0;
        if (redistributed) {
            const Int p0 = fromA ? first : last;
            const Real d = std::fabs(Lp(dc.RedistributionPoint(s)) - Lp(p0));
            const Real r = Le - d;
            Real shared = 0.0;
            if (X > kGainedLayers) {
                Am = d * L + r * (L + X);
                shared = X;
            } else if (X < 0.0) {
                Am = r * L + d * (L - X);
                shared = -X;
            }
            if (HasRedistributor(s)) Ar = std::min(dg.DimensionA(s, kDistributorRedistributor) * (L + shared), Am);
            Am -= Ar;
        }
        A += Am;
        const SlotFin fm = FinOf(dc.MainFinSlot(s));
        const Real Pm = Am * W * P;
        dc.StreamSurfaceArea(s) = Pm * (fm.primary + fm.secondary);
        dc.TotalSurfaceArea += dc.StreamSurfaceArea(s);
        const Real Hm = Pm * fm.freeArea;
        V += Pm * fm.metal();

        // Distributor layer length, with the redistributor's extra layers and
        // the redistributor's own length.
        Real Ad = (dg.DimensionA(s, kDistributorInlet) + dg.DimensionA(s, kDistributorOutlet)) * L + Ar;
        if (redistributed) {
            if (X > kGainedLayers) Ad += X * dg.DimensionA(s, kDistributorOutlet);
            if (X < 0.0) Ad -= X * dg.DimensionA(s, kDistributorInlet);
        }
        A += Ad;
        const SlotFin fd = FinOf(dc.DistributorFinSlot(s));
        const Real Pd = Ad * W * P;
        Real Hd = Pd * fd.freeArea;
        dc.StreamHoldUpVolume(s) = Hm + Hd;
        H += Hm + Hd;
        V += Pd * fd.metal();

        // Headers: half cylinders along the stack with their nozzles.
        RealArray1<2> D{};
        AddHeaders(dc, s, V, Hd, H, D);
        distributorHoldUp(s) = Hd;

        // Side bars along both edges of the stream's layers, and end bars
        // across them beside the headers.
        V += (2.0 * (Am + Ad) + (2.0 * dc.LayerWidth - D(1) - D(2)) * (L + std::max(X, 0.0))) * b * fd.height * P;
    }
    for (Int s = 1; s <= streams; ++s) {
        if (dc.MainFinSlot(s) == 0) dc.MainFinSlot(s) = kFallbackFinSlot;
        if (dc.DistributorFinSlot(s) == 0) dc.DistributorFinSlot(s) = kFallbackFinSlot;
    }

    // Layer length no stream fills, taken as half the distributor-fin metal of
    // the streams that leave part of the length free.
    const Real U = std::max(0.0, Lt * eb.LayersPerExchanger - A);
    if (U > kNoUnfilledLength) V += U * UnfilledLayerMetal(dc, streams) * P;

    // Several exchangers in series: the metal scales with the unit length, and
    // each joint a stream crosses adds its distributors and headers once more.
    if (n > 1) {
        V = V * static_cast<Real>(n) * ctl.UnitLength / Lt;
        for (Int s = 1; s <= streams; ++s) {
            if (!Present(s)) continue;
            const Int k = dc.LastSeriesUnit(s) - dc.FirstSeriesUnit(s);
            if (k <= 0) continue;
            dc.StreamHoldUpVolume(s) += distributorHoldUp(s) * static_cast<Real>(k);
            H += distributorHoldUp(s) * static_cast<Real>(k);
        }
    }

    ctl.CaseWeight = V * MetalDensity(eb.FinMetalCode);
    dc.CaseWeights(kWeightEmpty) = ctl.CaseWeight;
    dc.CaseWeights(kWeightFullOfWater) = ctl.CaseWeight + kWaterDensity * H;
    dc.OverallAreaMargin = overallAreaMargin;
    for (Int c = 1; c <= NP; ++c) dc.WallTemperatureProfile(c) = cc.WallTemperatureProfile(c);

    const Real Q = 2.0 * cc.TotalLoad / eb.LayersPerExchanger;

    // Where each unit ends within the interval after its end point.
    RealArray1<kSeriesUnitCapacity> F{};
    IntArray1<kSeriesUnitCapacity> B{};
    FindSeriesUnitEnds(dc, n, F, B);

    for (Int s = 1; s <= streams; ++s) {
        if (!Present(s)) continue;
        dc.CaseFractionOfMaxDp(s) = std::min(fractionOfMaxDp(s), kMaxFractionOfMaxDp);
        for (Int c = 1; c <= kPressureDropColumns; ++c)
            dc.PressureDropFractions(s, c) = std::min(pressureDropFractions(s, c), kMaxPressureDropFraction);
        dc.StreamMeanDeltaT(s) = meanDeltaT(s);
        dc.StreamMeanFinEfficiency(s) = meanFinEfficiency(s);
        for (Int c = 1; c <= 3; ++c) dc.StreamEndValues(s, c) = gravityLosses(s, c);
        dc.StreamAreaMargin(s) = areaMargin(s);
        const Real layerLoad = Q * dc.StreamLayers(s);
        dc.RelativeLayerLoad(s) = layerLoad != 0.0 ? std::fabs(heatLoad(s) / layerLoad) : 0.0;
        dc.MeanLayerLoad(s) = Q;
        StorePressureProfile(dc, s, n, endLosses, F, B);
    }

    ComputeCaseFlowGroupsWith(N, ctl.HotColdFlag, flowDesignFactor, evaluate);

    headerNozzleLossTable.Saved(N) = headerNozzleLossTable.Current;
    for (Int s = 1; s <= kStreamCapacity; ++s)
        for (Int r = 1; r <= kDistributorFlowRegions; ++r)
            dc.CaseDistributorFlowAreas(s, r) = dg.FlowPositionArea(s, r);
}

}  // namespace

void SaveOrRestoreDesignCase(Int outcomeCode, Int caseNumber, Real flowDesignFactor,
                             const StreamEndLossTable& endLosses, const StreamGravityLossTable& gravityLosses,
                             const DesignStreamReals& meanFinEfficiency, const DesignStreamReals& meanDeltaT,
                             const DesignStreamReals& fractionOfMaxDp,
                             const PressureDropFractionTable& pressureDropFractions,
                             const DesignStreamReals& areaMargin, Real overallAreaMargin,
                             const DesignStreamReals& heatLoad, DesignStreamReals& streamTotalWidth) {
    SaveOrRestoreDesignCaseWith(PhasePropertiesFromTables, outcomeCode, caseNumber, flowDesignFactor, endLosses,
                                gravityLosses, meanFinEfficiency, meanDeltaT, fractionOfMaxDp, pressureDropFractions,
                                areaMargin, overallAreaMargin, heatLoad, streamTotalWidth);
}

void SaveOrRestoreDesignCaseWith(PhasePropertyEvaluator evaluate, Int outcomeCode, Int caseNumber,
                                 Real flowDesignFactor, const StreamEndLossTable& endLosses,
                                 const StreamGravityLossTable& gravityLosses,
                                 const DesignStreamReals& meanFinEfficiency, const DesignStreamReals& meanDeltaT,
                                 const DesignStreamReals& fractionOfMaxDp,
                                 const PressureDropFractionTable& pressureDropFractions,
                                 const DesignStreamReals& areaMargin, Real overallAreaMargin,
                                 const DesignStreamReals& heatLoad, DesignStreamReals& streamTotalWidth) {
    if (caseNumber == 0 || std::abs(caseNumber) > kDesignCaseCapacity)
        throw InternalError("SaveOrRestoreDesignCase", caseNumber, kDesignCaseCapacity);
    if (caseNumber < 0) {
        RestoreCase(-caseNumber, streamTotalWidth);
        return;
    }
    SaveCase(evaluate, outcomeCode, caseNumber, flowDesignFactor, endLosses, gravityLosses, meanFinEfficiency,
             meanDeltaT, fractionOfMaxDp, pressureDropFractions, areaMargin, overallAreaMargin, heatLoad);
}

}  // namespace pf
