// Phase molecular weights, quality and mass-transfer data of a stream at a
// pressure between its levels, read from the phase view of the levels' curves
// and their mass-transfer records.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "properties/state/InterpolateTable1D.hpp"
#include "properties/state/TransferDataAtPressure.hpp"
#include "properties/state/TransferLevelChoice.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
using Curve = Work::ThxCurve;

//! A quality at or below this has no condensable share to speak of.
constexpr Real kLeastShareQuality = 1.0e-6;
//! A two-phase range narrower than this [K] is a pure fluid's (read linearly).
constexpr Real kNarrowBand_K = 0.1;
//! Narrower than this [K] the position in a pure fluid's band is 0.
constexpr Real kLeastBand_K = 1.0e-4;
//! The end marker of a curve end made by the curve derivatives.
constexpr Int kDerivedEnd = 2;
//! Least molecular weight of the held liquid-phase value [kg/kmol].
constexpr Real kLeastLiquidMolecularWeight = 2.0;
//! The mass-transfer factor beyond the two-phase range stays within these
//! multiples of its end values.
constexpr Real kFactorLowerMultiple = 0.8;
constexpr Real kFactorUpperMultiple = 1.2;
//! Exponent of the temperature in the diffusion coefficient (Fuller).
constexpr Real kDiffusionTemperatureExponent = 1.75;
//! Members of the vapour check's pair.
constexpr Int kIncondensible = 1;
constexpr Int kCondensible = 2;

constexpr std::array<Real, Work::CurveSlots> kNoSlopes{};

std::span<const Real> Column(const RealArray1<Work::CurveSlots>& values) {
    return {values.data(), static_cast<std::size_t>(Work::CurveSlots)};
}

Real Clip01(Real x) { return std::clamp(x, 0.0, 1.0); }

//! value held between lower and upper, the lower bound winning.
Real Hold(Real value, Real lower, Real upper) { return std::max(lower, std::min(upper, value)); }

//! What one level gives at T.
struct LevelReading {
    Real liquidM = 0.0, vapourM = 0.0, factor = 0.0, quality = 0.0, rawQuality = 0.0;
    Real liquidMSlope = 0.0, vapourMSlope = 0.0, factorSlope = 0.0, qualitySlope = 0.0;
};

//! The moved bubble and dew temperatures [K] at the pressure, from the first level.
struct MovedBand {
    Real Tb = 0.0, Td = 0.0;
};

Real Interpolate(Int first, Int last, const Curve& cv, const RealArray1<Work::CurveSlots>& y, Int method, Real T,
                 Real& slope) {
    Real value = 0.0;
    Int tableStatus = 0;
    InterpolateTable1D(first, last, Column(cv.PointTemperature), Column(y), kNoSlopes, method, T, value, slope,
                       tableStatus);
    return value;
}

//! One level's values at T with the band moved to `band` (stretched in the
//! level's frame when the points move along ln p).
LevelReading ReadLevel(Int level, Int method, Real T, const MovedBand& band, bool movedAlongLogP) {
    const Work& w = propertyWorkArrays();
    const Curve& cv = w.Curves(level);
    const auto& mt = w.MassTransfer(level);
    const Int ib = cv.BubbleIndex;
    const Int id = cv.DewIndex;
    const Real Tb = cv.PointTemperature(ib);
    const Real Td = cv.PointTemperature(id);
    Real TV = T - (band.Td - Td);
    Real TL = T - (band.Tb - Tb);
    if (movedAlongLogP && band.Td - band.Tb > kNarrowBand_K && Td - Tb > kNarrowBand_K &&
        cv.BubblePointInsert != kDerivedEnd && cv.DewPointInsert != kDerivedEnd && band.Tb <= T && T <= band.Td) {
        const Real ratio = (Td - Tb) / (band.Td - band.Tb);
        TL = Tb + ratio * (T - band.Tb);
        TV = Td + ratio * (T - band.Td);
    }
    LevelReading r;
    if (std::abs(Td - Tb) >= kNarrowBand_K) {
        const Int vapourFirst = cv.BubblePointInsert == kDerivedEnd ? ib + 1 : ib;
        const Int liquidLast = cv.DewPointInsert == kDerivedEnd ? id - 1 : id;
        const Real Te = cv.PointTemperature(vapourFirst);
        const Real Tf = cv.PointTemperature(liquidLast);
        r.liquidM = Interpolate(ib, liquidLast, cv, cv.LiquidMolecularWeight, method, TL, r.liquidMSlope);
        r.vapourM = Interpolate(vapourFirst, id, cv, cv.VapourMolecularWeight, method, TV, r.vapourMSlope);
        r.factor = Interpolate(ib, id, cv, mt.MassTransferFactor, method, TV, r.factorSlope);
        r.rawQuality = Interpolate(ib, id, cv, cv.Quality, method, TV, r.qualitySlope);
        // Beyond the two-phase range the values stay within their end values.
        const auto endsOf = [&](const RealArray1<Work::CurveSlots>& y) {
            return std::pair{std::min(y(ib), y(id)), std::max(y(ib), y(id))};
        };
        if (T < Tb || T > Tf) {
            const auto [lo, hi] = endsOf(cv.LiquidMolecularWeight);
            r.liquidM = Hold(r.liquidM, std::max(kLeastLiquidMolecularWeight, lo), hi);
        }
        if (T < Te || T > Td) {
            const auto [lo, hi] = endsOf(cv.VapourMolecularWeight);
            r.vapourM = Hold(r.vapourM, std::max(kLeastLiquidMolecularWeight, lo), hi);
        }
        if (T < Tb || T > Td) {
            const auto [lo, hi] = endsOf(mt.MassTransferFactor);
            r.factor = Hold(r.factor, kFactorLowerMultiple * lo, kFactorUpperMultiple * hi);
        }
    } else {
        // A pure fluid: the position of T between its bubble and dew point.
        r.rawQuality = Td - Tb > kLeastBand_K ? (T - Tb) / (Td - Tb) : 0.0;
        const Real x = Clip01(r.rawQuality);
        r.liquidM = (1.0 - x) * cv.LiquidMolecularWeight(ib) + x * cv.LiquidMolecularWeight(id);
        r.vapourM = (1.0 - x) * cv.VapourMolecularWeight(ib) + x * cv.VapourMolecularWeight(id);
        r.factor = (1.0 - x) * mt.MassTransferFactor(ib) + x * mt.MassTransferFactor(id);
    }
    r.quality = Clip01(r.rawQuality);
    return r;
}

//! The incondensible's mass fraction in the stream from the record's mole
//! fraction; the mole fraction itself when a molecular weight is missing.
Real IncondensibleMassFraction(Int level, Int stream) {
    const Work& w = propertyWorkArrays();
    const auto& mt = w.MassTransfer(level);
    const Real y = mt.IncondensibleFraction;
    if (y == NotGivenReal) return 0.0;
    const Real Mi = mt.PseudoMolecularWeights(kIncondensible);
    const Real M = w.StreamMolecularWeight(stream);
    if (Mi > 0.0 && Mi != NotGivenReal && M > 0.0 && M != NotGivenReal) return y * Mi / M;
    return y;
}

//! The pair's diffusion coefficient of a level at T [m2/s]; NotGivenReal
//! when the level has none.
Real DiffusionAt(Int level, Real T) {
    const auto& mt = propertyWorkArrays().MassTransfer(level);
    if (mt.DiffusionCoefficient == NotGivenReal || !(mt.DiffusionReferenceTemperature > 0.0)) return NotGivenReal;
    return mt.DiffusionCoefficient * std::pow(T / mt.DiffusionReferenceTemperature, kDiffusionTemperatureExponent);
}

Real Share(Real massFraction, Real x) { return x > kLeastShareQuality ? 1.0 - std::min(1.0, massFraction / x) : 0.0; }

Real FractionSlope(Real massFraction, Real qualitySlope, Real x) {
    return x > kLeastShareQuality ? std::max(0.0, massFraction * qualitySlope / (x * x)) : 0.0;
}

bool HasPhaseBand(const Curve& cv) {
    return cv.BubbleIndex >= 1 && cv.DewIndex >= cv.BubbleIndex && cv.DewIndex <= Work::CurveSlots;
}

}  // namespace

void InterpolateTransportPropertiesAtPressure(Int stream, Int method, Real T, Real p, Real& factor,
                                              TransportValues& out, Int& code) {
    using namespace transport;
    const Work& w = propertyWorkArrays();
    factor = NotGivenReal;
    code = 0;
    out = TransportValues{FillWith, NotGivenReal};
    if (stream < 1 || stream > Work::Streams) return;
    const Int first = w.StreamLevelRange(1, stream);
    const Int last = w.StreamLevelRange(2, stream);
    if (first < 1 || last < 1) return;
    const Real M = w.StreamMolecularWeight(stream);
    const Curve& firstCurve = w.Curves(first);
    if ((firstCurve.LevelBubbleIndex == 0 && firstCurve.LevelDewIndex == 0) || !HasPhaseBand(firstCurve)) {
        // One phase: the stream's molecular weight for the phase(s) of its first point.
        const Real x1 = firstCurve.Quality(1);
        if (x1 <= kVapourQualityLimit) out(LiquidMolecularWeight) = M;
        if (x1 >= kLiquidQualityLimit) out(VapourMolecularWeight) = M;
        return;
    }

    const TransferLevels c = ChooseTransferLevels(first, last, p);
    if (!HasPhaseBand(w.Curves(c.i1)) || !HasPhaseBand(w.Curves(c.i2))) return;
    // Slopes along ln p from the first level, or across the two levels.
    Real gTb = w.BubbleDewTemperatureGradient(1, c.i1);
    Real gTd = w.BubbleDewTemperatureGradient(2, c.i1);
    if (c.i2 > c.i1) {
        const Curve& a = w.Curves(c.i1);
        const Curve& b = w.Curves(c.i2);
        const Real lnRatio = std::log(w.LevelPressure(c.i2) / w.LevelPressure(c.i1));
        gTb = (b.PointTemperature(b.BubbleIndex) - a.PointTemperature(a.BubbleIndex)) / lnRatio;
        gTd = (b.PointTemperature(b.DewIndex) - a.PointTemperature(a.DewIndex)) / lnRatio;
    }
    // The bubble and dew temperatures moved to the pressure from the first level.
    const Curve& cv1 = w.Curves(c.i1);
    const Real L = c.movedAlongLogP ? std::log(c.pa / w.LevelPressure(c.i1)) : 0.0;
    const Real Tb = cv1.PointTemperature(cv1.BubbleIndex);
    const Real Td = cv1.PointTemperature(cv1.DewIndex);
    MovedBand band{Tb + gTb * L, Td + gTd * L};
    if (c.i1 == c.i2 && L < 0.0) {
        // Below the only level 1/T is taken linear in ln p.
        band.Tb = Tb / (1.0 - L * gTb / Tb);
        band.Td = Td / (1.0 - L * gTd / Td);
    }
    if (band.Tb > band.Td) band.Tb = band.Td = 0.5 * (band.Tb + band.Td);

    const auto& mt1 = w.MassTransfer(c.i1);
    const LevelReading r1 = ReadLevel(c.i1, method, T, band, c.movedAlongLogP);
    const Real m1 = IncondensibleMassFraction(c.i1, stream);
    out(LiquidMolecularWeight) = r1.liquidM;
    out(VapourMolecularWeight) = r1.vapourM;
    out(CondensingMolecularWeight) = mt1.PseudoMolecularWeights(kCondensible);
    out(InertMolecularWeight) = mt1.PseudoMolecularWeights(kIncondensible);
    out(Quality) = r1.quality;
    out(CondensableShare) = Share(m1, r1.quality);
    out(DiffusionCoefficient) = DiffusionAt(c.i1, T);
    out(LiquidMolecularWeightSlope) = r1.liquidMSlope;
    out(VapourMolecularWeightSlope) = r1.vapourMSlope;
    out(CondensingDiffusionVolume) = mt1.PseudoDiffusionVolumes(kCondensible);
    out(InertDiffusionVolume) = mt1.PseudoDiffusionVolumes(kIncondensible);
    out(QualitySlope) = r1.qualitySlope;
    out(NonCondensableFractionSlope) = FractionSlope(m1, r1.qualitySlope, r1.quality);
    out(MassTransferFactorSlope) = r1.factorSlope;
    code = mt1.TransferDataCode;
    factor = r1.factor;

    if (c.i2 != c.i1) {
        const Real wp = c.wp;
        const auto blend = [wp](Real& value, Real other) { value += wp * (other - value); };
        const auto& mt2 = w.MassTransfer(c.i2);
        const LevelReading r2 = ReadLevel(c.i2, method, T, band, c.movedAlongLogP);
        const Real m2 = IncondensibleMassFraction(c.i2, stream);
        blend(out(LiquidMolecularWeight), r2.liquidM);
        blend(out(VapourMolecularWeight), r2.vapourM);
        blend(out(CondensingMolecularWeight), mt2.PseudoMolecularWeights(kCondensible));
        blend(out(InertMolecularWeight), mt2.PseudoMolecularWeights(kIncondensible));
        const Real x = Clip01(r1.rawQuality + wp * (r2.quality - r1.rawQuality));
        out(Quality) = x;
        // At a quality of 1e-6 or less there is no condensable share, as on one level.
        out(CondensableShare) = Share(m1 + wp * (m2 - m1), x);
        const Real D2 = DiffusionAt(c.i2, T);
        if (out(DiffusionCoefficient) != NotGivenReal && D2 != NotGivenReal) blend(out(DiffusionCoefficient), D2);
        blend(out(LiquidMolecularWeightSlope), r2.liquidMSlope);
        blend(out(VapourMolecularWeightSlope), r2.vapourMSlope);
        blend(out(QualitySlope), r2.qualitySlope);
        blend(out(MassTransferFactorSlope), r2.factorSlope);
        blend(out(NonCondensableFractionSlope), FractionSlope(m2, r2.qualitySlope, x));
        blend(factor, r2.factor);
    }
    if (out(Quality) < kLiquidQualityLimit) out(LiquidMolecularWeight) = M;
    if (out(Quality) > kVapourQualityLimit) out(VapourMolecularWeight) = M;
}

}  // namespace pf
