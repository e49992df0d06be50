// The interval profile of the sizing pass and the factor on each zone's
// length from longitudinal conduction in the core's metal.
#include "design/sizing/LongitudinalConduction.hpp"

#include <algorithm>
#include <cmath>

#include "properties/MetalConductivity.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignSections.hpp"
#include "stores/design/DesignZones.hpp"
#include "stores/design/SizingPassWork.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

constexpr Real kSmallSpan = 1.0e-5;  // [K]
// At a ratio of exactly 1 the unbalanced form below becomes 0/0, since its numerator and its
// denominator both vanish, so ratios this close to 1 take the balanced form.
constexpr Real kBalancedRatio = 0.999999;
constexpr Real kLargeExponent = 100.0;
// The size search: four trial sizes, its limits and its tolerance.
constexpr Real kFirstTrialSizes[4] = {0.1, 1.0, 10.0, 100.0};
constexpr Real kLargestSize = 1.0e5;
constexpr Real kSmallestSize = 1.0e-6;
constexpr Real kConductionSearchTolerance = 1.0e-6;
constexpr Int kSearchCycles = 100;

// Interval k lies between points k and k + 1, so a stream's last point starts no interval of its
// own: with first point 3 and last point 7 the stream is present in intervals 3 to 6.
bool PresentAt(Int s, Int k) {
    const CompositeCurves& cc = compositeCurves;
    return exchangerBlockData.FlowDirectionSign(s) != 0 && cc.StreamFirstPoint(s) >= 1 && cc.StreamFirstPoint(s) <= k &&
           k < cc.StreamLastPoint(s);
}

}  // namespace

void BuildIntervalStreamTable(RealArray2<kCompositePointCapacity, kStreamCapacity>& intervalLayers,
                              Real& conductionCrossSection) {
    const CompositeCurves& cc = compositeCurves;
    ExchangerBlockData& eb = exchangerBlockData;
    const FinTypeData& fins = finTypeData;
    const Int npts = std::clamp<Int>(cc.CompositePointCount, 0, CompositeCurves::MaxPoints);
    const Int streams = std::clamp<Int>(eb.NumberOfStreams, 0, kStreamCapacity);
    // Intervals where a stream is absent are set to 0 rather than left as they were, because the
    // fin sum below reads this table without a presence test of its own.
    for (Int s = 1; s <= streams; ++s)
        for (Int k = 1; k <= npts - 1; ++k) intervalLayers(k, s) = PresentAt(s, k) ? IntervalLayers(k, s) : 0.0;

    const Real n = eb.NumberOfExchangers;
    const Real W = eb.EffectiveWidth;
    // N layers have N - 1 parting sheets between them, and two cap sheets close the stack: 101
    // layers give 100 parting sheets and 2 caps. The factor n makes this the section of all
    // parallel exchangers together.
    eb.SheetCrossSection =
        (eb.PartingSheetThickness * (eb.LayersPerExchanger - 1.0) + 2.0 * designControl.CapSheetThickness) * W * n;
    // Each fin's metal section across the length, per layer: thickness times
    // its half perimeter plus the thickness.
    eb.FinCrossSection = 0.0;
    // The layer counts at the first section boundary stand for the whole length in the fin
    // section, so the table must be filled before this point.
    const Int b = std::clamp<Int>(designSections.SectionBoundary(1), 1, kCompositePointCapacity);
    for (Int s = 1; s <= streams; ++s) {
        const Int f = eb.MainFinSlots(s, 1);
        if (f < 1 || f > kFinSlotCapacity) continue;
        const Real t = fins.FinThickness(f);
        eb.FinCrossSection += n * intervalLayers(b, s) * W * t *
                              (fins.PrimaryPerimeterPerWidth(f) + fins.SecondaryPerimeterPerWidth(f) + 2.0 * t) / 2.0;
    }
    conductionCrossSection = 0.0;
    const Int option = calculationOptions.LongitudinalConduction;
    // The fin section is worked out and stored whatever the option, but it enters the conducting
    // section only with `kConductionWithFins`. With conduction off the section stays 0, which
    // later makes every factor that is computed 1.
    if (option > kConductionOff)
        conductionCrossSection = eb.SheetCrossSection + 2.0 * eb.StackHeight * eb.SideBarWidth * n;
    if (option == kConductionWithFins) conductionCrossSection += eb.FinCrossSection;
}

Real ComputeIntervalStreamCoefficients(LocalEvaluator evaluate, Int p1, Int p2, Int newCase,
                                       const CoreSizingStreams& in,
                                       const RealArray2<kCompositePointCapacity, kStreamCapacity>& intervalLayers) {
    const CompositeCurves& cc = compositeCurves;
    const ExchangerBlockData& eb = exchangerBlockData;
    const Real hotMean = 0.5 * (cc.HotCompositeTemperature(p1) + cc.HotCompositeTemperature(p2));
    const Real coldMean = 0.5 * (cc.ColdCompositeTemperature(p1) + cc.ColdCompositeTemperature(p2));
    Real Sh = 0.0, Sc = 0.0;
    const Int streams = std::clamp<Int>(eb.NumberOfStreams, 0, kStreamCapacity);
    for (Int s = 1; s <= streams; ++s) {
        // A stream that starts one point into the zone is taken at its first interval.
        const Int k = p1 + 1 == cc.StreamFirstPoint(s) ? p1 + 1 : p1;
        // A stream that starts later than p1 + 1 is left out of the zone: with p1 = 4, a first
        // point of 5 gives k = 5 and is counted, while a first point of 6 leaves k = 4 and is
        // skipped here.
        if (!PresentAt(s, k)) continue;
        const Real layers = intervalLayers(k, s);
        const Real pressure = DesignLocalPressure(s, p2, newCase, in.inletPressure, in.endLosses, in.allowedDrop);
        const auto& Tw = cc.WallTemperatureProfile;
        // Mean wall temperature less mean cold composite temperature, without sign: walls of 300
        // and 290 K against cold points of 296 and 286 K give 4 K.
        const Real wallExcess =
            std::fabs(Tw(k) + Tw(p2) - cc.ColdCompositeTemperature(p1) - cc.ColdCompositeTemperature(p2)) / 2.0;
        LocalEvaluationCall call = DesignEvaluationCall(s, k, p2, in.hotColdFlag(s), in.factors(kFlowDesignFactor),
                                                        in.massFlow, layers, pressure, hotMean, coldMean, wallExcess);
        evaluate(call);
        // The evaluator hands its result back through the shared coefficient block, so the word
        // has to be read before the next stream is evaluated.
        const Real hA = localCoefficientBlock.words(kLcbConductance) * layers;
        if (in.hotColdFlag(s) == kHotStream)
            Sh += hA;
        else
            Sc += hA;
    }
    // The two sides' resistances in series.
    Real R = Sh > 0.0 ? 1.0 / Sh : 0.0;
    if (Sc > 0.0) R += 1.0 / Sc;
    // A side without conductance adds no resistance, so a zone with one active side gets that
    // side's sum; with neither the result is 0 and the zone's factor becomes 1. Sums of 600 and
    // 300 combine to 200.
    return R > 0.0 ? 1.0 / R : 0.0;
}

void ComputeIntervalCoefficients(LocalEvaluator evaluate, Int newCase, const CoreSizingStreams& in,
                                 const RealArray2<kCompositePointCapacity, kStreamCapacity>& intervalLayers,
                                 Real conductionCrossSection, RealArray1<kCompositePointCapacity>& intervalFactor) {
    const CompositeCurves& cc = compositeCurves;
    const DesignZones& dz = designZones;
    SizingPassWork& w = sizingPassWork;
    intervalFactor.fill(0.0);
    w.ZoneConductionFactor.fill(0.0);
    const Int zones = std::clamp<Int>(dz.ZoneCount, 0, DesignZones::MaxZones);
    for (Int z = 1; z <= zones; ++z) {
        const Int p1 = dz.ZoneBoundary(z);
        const Int p2 = dz.ZoneBoundary(z + 1);
        const Real U = ComputeIntervalStreamCoefficients(evaluate, p1, p2, newCase, in, intervalLayers);
        const Real Th1 = cc.HotCompositeTemperature(p1), Th2 = cc.HotCompositeTemperature(p2);
        const Real Tc1 = cc.ColdCompositeTemperature(p1), Tc2 = cc.ColdCompositeTemperature(p2);
        const Real hotSpan = Th1 - Th2;
        const Real coldSpan = Tc1 - Tc2;
        const Real load = dz.ZoneLoad(z);
        // The conductivity of the exchanger's own metal at the zone's mean wall temperature.
        const Real wall_K = ((Th1 - hotSpan / 2.0) + (Tc1 - coldSpan / 2.0)) / 2.0;
        const Real k = GetMetalConductivity(exchangerBlockData.FinMetalCode, wall_K);
        w.ZoneConductionFactor(z) = ComputeLayerConductionFactor(
            Th1, Th2, Tc1, Tc2, dz.ZoneMeanTemperatureDifference(z), load, U, conductionCrossSection, k);
    }
    Int z = 1;
    for (Int k = 1; k <= cc.CompositePointCount - 1; ++k) {
        intervalFactor(k) = w.ZoneConductionFactor(z);
        // Neighbouring zones share a boundary point, so a zone's last interval is the one before
        // its end boundary: boundaries 1, 4, 9 give intervals 1 to 3 the first factor and 4 to 8
        // the second. The test on `zones` keeps z on the last zone.
        if (z < zones && k == dz.ZoneBoundary(z + 1) - 1) z += 1;
    }
}

Real ComputeLayerConductionFactor(Real hot1_K, Real hot2_K, Real cold1_K, Real cold2_K, Real meanDifference_K,
                                  Real load_W, Real conductance_W_Km, Real area_m2, Real conductivity_W_mK) {
    // The absolute value makes d independent of the direction in which the temperatures run; spans
    // of 20 and 5 K give 10 K. If either side is isothermal, d is 0 and the factor is 1.
    const Real d = std::sqrt(std::fabs((hot1_K - hot2_K) * (cold2_K - cold1_K)));
    const Real Q = load_W, U = conductance_W_Km, A = area_m2, k = conductivity_W_mK;
    // This guard protects the divisions below. Written as a negated conjunction, it also returns 1
    // when an input is NaN.
    if (!(Q > 0.0 && meanDifference_K > 0.0 && k > 0.0 && A > 0.0 && d > kSmallSpan && U > 0.0)) return 1.0;
    const Real L0 = Q / (meanDifference_K * U);
    // With Q = 1000 W, a mean difference of 5 K, U = 100 W/(K m), k A = 0.3 W m/K and d = 50 K: L0
    // = 2 m, f = 1.075, g = 1.5 and h is about 3.79, so L1 is about 2.146 m and the factor 1.073.
    const Real f = 1.0 + k * A * d * d * U / (Q * Q);
    const Real g = k * A * d * U / Q;
    const Real h = std::sqrt(1.0 + Q * Q / (U * k * A * d * d));
    const Real L1 = L0 * f - g / (h * U);
    return std::max(L1 / L0, 1.0);
}

Real ComputeEffectivenessWithConduction(Real ntu, Real lambda, Real capacityRatio) {
    const Real Cr = capacityRatio;
    if (Cr > kBalancedRatio) {
        const Real phi = std::sqrt(lambda * ntu / (1.0 + lambda * ntu));
        return 1.0 / (1.0 + ntu * (1.0 + lambda * phi) / (1.0 + lambda * ntu));
    }
    // This must come before the reciprocal of Cr is taken.
    if (Cr <= 0.0) return 0.0;
    const Real a = 1.0 / Cr;
    const Real y = lambda * ntu / a;
    const Real alpha = ((a - 1.0) / (a + 1.0)) / (y + 1.0);
    // Without conduction y is 0 and 1/y cannot be formed; beta = 0 then gives gamma = 1, and the
    // result is the plain counterflow formula: Cr = 0.5 and ntu = 2 give 0.5 / (e - 0.5), about
    // 0.225.
    const Real beta =
        y > 0.0 ? alpha * std::sqrt(y / (y + 1.0)) * (alpha + 1.0) / (1.0 / y - alpha - alpha * alpha) : 0.0;
    const Real gamma = (1.0 + beta) / (1.0 - beta);
    Real r = (1.0 - Cr) * ntu / (lambda * ntu * Cr + 1.0);
    // A very large exponent is compressed so that the exponential stays finite:
    // above 100 it rises on to at most 101, joining the uncompressed value at 100.
    if (r > kLargeExponent) r = kLargeExponent + 1.0 - kLargeExponent / r;
    return (1.0 - Cr) / (gamma * std::exp(r) - Cr);
}

Real SolveNtuForEffectiveness(Real conductionArea, Real targetIneffectiveness, Real capacityRatio, Real minCapacity,
                              Real conductance, Real conductivity) {
    if (!(minCapacity > 0.0)) return 0.0;
    Real t[4] = {kFirstTrialSizes[0], kFirstTrialSizes[1], kFirstTrialSizes[2], kFirstTrialSizes[3]};
    const Real target = targetIneffectiveness;
    for (Int count = 1;; ++count) {
        Real r[4], e[4];
        for (Int i = 0; i < 4; ++i) {
            const Real ntu = conductance * t[i] / minCapacity;
            // Lambda falls with size as ntu rises, so their product is the same for all four
            // trials.
            const Real lambda = (conductivity * conductionArea / minCapacity) / t[i];
            r[i] = ComputeEffectivenessWithConduction(ntu, lambda, capacityRatio);
            e[i] = std::fabs(target - r[i]);
        }
        // The ineffectiveness falls as the size grows: move the bracket toward the target.
        if (target > r[0]) {
            // Shifting runs from the top down so that no trial is overwritten before it is copied:
            // 0.1, 1, 10, 100 become 0.01, 0.1, 1, 10. The four sizes must stay in ascending order
            // for the comparisons to hold.
            t[3] = t[2];
            t[2] = t[1];
            t[1] = t[0];
            t[0] = t[0] / 10.0;
        } else if (target < r[0] && target > r[3]) {
            // The tolerance applies to the ineffectiveness, not to the size.
            for (Int i = 0; i < 4; ++i)
                if (e[i] < kConductionSearchTolerance) return t[i];
            if (target > r[1]) {
                // The target lies between the first two trials: 0.1, 1, 10, 100 become 0.1, 0.55,
                // 1, 10.
                t[3] = t[2];
                t[2] = t[1];
                t[1] = (t[0] + t[1]) / 2.0;
            } else if (target > r[2]) {
                // Both ends are set first because the inner trials are spaced from them: 0.1, 1,
                // 10, 100 become 1, 3.97, 7.03, 10.
                t[0] = t[1];
                t[3] = t[2];
                t[1] = t[0] + 0.33 * (t[3] - t[0]);
                t[2] = t[0] + 0.67 * (t[3] - t[0]);
            } else {
                // The target lies between the last two trials: 0.1, 1, 10, 100 become 1, 10, 55,
                // 100.
                t[0] = t[1];
                t[1] = t[2];
                t[2] = (t[2] + t[3]) / 2.0;
            }
        } else if (target < r[2]) {
            t[0] = t[1];
            t[1] = t[2];
            t[2] = t[3];
            t[3] = 10.0 * t[3];
        }
        // Sizes are positive, so -1 marks that no result has been reached. The limit tests come
        // after the cycle test and override its midpoint.
        Real result = -1.0;
        if (count > kSearchCycles) result = (t[1] + t[2]) / 2.0;
        if (t[0] > kLargestSize) result = kLargestSize;
        if (t[3] < kSmallestSize) result = kSmallestSize;
        if (result >= 0.0) return result;
    }
}

Real ComputeConductionCorrection(Real targetIneffectiveness, Real capacityRatio, Real minCapacity, Real conductance,
                                 Real area_m2, Real conductivity_W_mK) {
    if (!(area_m2 > 0.0)) return 1.0;
    // Both searches share every input but the area, so their ratio isolates the effect of
    // conduction: sizes of 2.0 without and 2.3 with it give 1.15.
    const Real without = SolveNtuForEffectiveness(0.0, targetIneffectiveness, capacityRatio, minCapacity, conductance,
                                                  conductivity_W_mK);
    const Real with = SolveNtuForEffectiveness(area_m2, targetIneffectiveness, capacityRatio, minCapacity, conductance,
                                               conductivity_W_mK);
    // `without` is 0 when the smaller capacity rate is not positive; the correction is then 1
    // instead of a division by zero.
    return without > 0.0 ? std::max(with / without, 1.0) : 1.0;
}

}  // namespace pf
