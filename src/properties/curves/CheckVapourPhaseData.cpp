// The vapour-phase check of a two-phase data set: the stream molecular weight
// against the vapour density at the dew point, the phase molecular weights and
// molar vapour fractions between the bubble and the dew point, the split of
// the vapour into an incondensible and a condensible pseudo-component, their
// diffusion coefficient and the mass-transfer factor along the curve.
#include <algorithm>
#include <cmath>

#include "properties/curves/PropertyCurves.hpp"
#include "properties/curves/VapourPhaseCheck.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
constexpr Real R = kGasConstant;

//! Volumes of hydrogen and helium, which stand in for any light gas.
constexpr Real kHydrogenVolume = 6.12;
constexpr Real kHeliumVolume = 2.67;
constexpr Real kWaterVolume = 13.1;
constexpr Real kAirVolume = 19.7;

// `VapourModelCode`s (the set's `TransferDataCode`).
constexpr Int kModelOneComponent = 0;
constexpr Int kModelDiffusionGiven = 1;
constexpr Int kModelTwoComponents = 2;
constexpr Int kModelIncondensibles = 3;
constexpr Int kModelNoIncondensible = -2;
constexpr Int kModelFromCurve = 4;
//! A `VapourCheckReportCode` that asks for the model code in its place.
constexpr Int kReportModelCode = -1;

//! A dew-point compressibility or a stream molecular weight outside these is WARNING P21.
constexpr Real kLowestCompressibility = 0.5;
constexpr Real kHighestCompressibility = 1.3;
constexpr Real kLowestGivenMolecularWeight = 1.9;
constexpr Real kHighestMolecularWeight = 1000.0;
//! A stream molecular weight below this [kg/kmol] is no value.
constexpr Real kNoMolecularWeight = 0.1;

//! The vapour density of the stream at T and p [kg/m3].
Real VapourDensity(Int stream, Real T, Real p) {
    Real rho = NotGivenReal, cp = 0.0, mu = 0.0, k = 0.0, sigma = 0.0;
    Int status = 0;
    EvaluateStreamProperties(stream, 0, kPhaseVapour, T, p, 1, 0, 0, 0, 0, rho, cp, mu, k, sigma, status);
    return rho;
}

bool SameStream(const Work& w, Int set, Int stream) { return set >= 1 && w.SetStream(set) == stream; }

//! The molecular weights, molar vapour fractions and liquid molecular weights
//! from the dew point down to the bubble point, where not given. Gives back
//! whether an estimate had to be clamped; Z may be scaled.
bool EstimatePhaseMolecularWeights(Work::ThxCurve& c, Int stream, Real p, Real M, Real& Z) {
    const Int ib = c.BubbleIndex;
    const Int id = c.DewIndex;
    bool flag = false;
    Real lower = 0.0;  // the bound of the latest vapour estimate of this call
    for (Int i = id - 1; i >= ib; --i) {
        const Real T = c.PointTemperature(i);
        const Real x = c.Quality(i);
        if (!IsValueGiven(c.VapourMolecularWeight(i))) {
            const Real Mv = Z * R * T * VapourDensity(stream, T, p) / p;
            lower = M / (1000.0 / M * (1.0 - x) + 1.0);
            const Real upper = M / std::max(x, 0.0001);
            if (Mv > upper || Mv < lower) flag = true;
            c.VapourMolecularWeight(i) = std::max(lower, std::min(Mv, upper));
        }
        if (!IsValueGiven(c.VapourMoleFraction(i))) {
            Real y = x * c.VapourMolecularWeight(i) / M;
            if (y > kVapourQualityLimit) {
                // The vapour molecular weight was overestimated: scale it and Z together.
                const Real f = 1.0 / y;
                c.VapourMolecularWeight(i) *= f;
                Z *= f;
                y = kVapourQualityLimit;
                flag = true;
            }
            c.VapourMoleFraction(i) = y;
        }
        if (!IsValueGiven(c.LiquidMolecularWeight(i))) {
            const Real y = std::min(0.999999, c.VapourMoleFraction(i));
            const Real wv = y * c.VapourMolecularWeight(i) / M;
            const Real Ml = M * std::min(100.0, (1.0 - wv) / (1.0 - y));
            c.LiquidMolecularWeight(i) = std::max(2.0, std::max(lower, std::min(Ml, 1000.0)));
            if (std::abs(c.LiquidMolecularWeight(i) - Ml) > 0.1) flag = true;
        }
    }
    // The dew point: all vapour of the stream's molecular weight; its liquid
    // extrapolated from the two points before it.
    c.VapourMoleFraction(id) = 1.0;
    c.VapourMolecularWeight(id) = M;
    if (!IsValueGiven(c.LiquidMolecularWeight(id))) {
        Real m = c.LiquidMolecularWeight(id - 1);
        if (id >= ib + 2) {
            const Real dy = c.VapourMoleFraction(id - 1) - c.VapourMoleFraction(id - 2);
            if (dy > 0.00001 && m > 0.00001) {
                const Real g = (m - c.LiquidMolecularWeight(id - 2)) / dy;
                m *= std::max(0.8, std::min(1.2, g * (1.0 - c.VapourMoleFraction(id - 1)) / m + 1.0));
            }
        }
        c.LiquidMolecularWeight(id) = m;
    }
    return flag;
}

//! The pseudo-components of a set without component data, from the shape of
//! its curve near the bubble point. Gives back whether the estimate is unreliable.
bool PseudoComponentsFromCurve(const Work::ThxCurve& c, Work::MassTransferData& m) {
    const Int ib = c.BubbleIndex;
    const Int id = c.DewIndex;
    const auto& T = c.Temperature;  // the level record
    const auto& x = c.Quality;
    Int flag = 0;
    bool split = false;
    Real r = 0.0, s3 = 0.0;
    // The points after ib + 1 exist on the curve only when the dew point lies beyond them.
    if (c.BubblePointInsert == 2 && id > ib + 2 && c.PointTemperature(id) - c.PointTemperature(ib) > 0.1) {
        const Real s1 = (T(ib + 2) - T(ib + 1)) / std::max(x(ib + 2) - x(ib + 1), 0.000001);
        const Real s2 = (T(ib + 3) - T(ib + 2)) / std::max(x(ib + 3) - x(ib + 2), 0.000001);
        r = 2.0 / (3.0 * s1 - s2);  // dx/dT extrapolated to the bubble end
        s3 = (x(id) - x(id - 1)) / std::max(T(id) - T(id - 1), 0.0001);
        split = s3 != 0.0 && r / s3 < 0.75;
    }
    if (split) {
        const Real f = std::min(0.99, r / s3);
        Real g = 1.0 - f;
        if (f > 0.1) flag = 1;
        if (c.VapourMoleFraction(ib + 1) > 0.999) flag = 2;
        const Real y1 = std::min(0.999, c.VapourMoleFraction(ib + 1));
        const Real Mv1 = c.VapourMolecularWeight(ib + 1);
        const Real Mvd = c.VapourMolecularWeight(id);
        const Real lo = 0.5 * y1 * std::min(Mv1, Mvd);
        Real Mc = (Mvd - y1 * Mv1) / (1.0 - y1);
        if (Mc < lo) flag = 3;
        Mc = std::max(Mc, lo);
        Real Mi = (Mv1 - (1.0 - g) * Mc) / g;
        if (Mi < 2.0) {
            flag = 4;
            Mi = 2.0;
            g = std::max(0.0, std::min(1.0, (Mc - Mv1) / std::max(1.0, Mc - Mi)));
        }
        m.PseudoMolecularWeights(1) = Mi;
        m.PseudoMolecularWeights(2) = Mc;
        const Real spread = (T(ib + 1) - T(1)) / (T(id) - T(ib + 1));
        m.IncondensibleFraction = y1 * g * std::min(1.0, spread * spread);
    } else {
        m.IncondensibleFraction = 0.0;
        m.PseudoMolecularWeights(1) = m.PseudoMolecularWeights(2) = c.VapourMolecularWeight(ib + 1);
    }
    return flag != 0;
}

//! The class codes of the two pseudo-components by the incondensible fraction.
void PseudoDiffusionVolumes(Work::MassTransferData& m, Int fluidType) {
    const Int ci = m.IncondensibleFraction > 0.8 ? -fluidType : kDiffusionClassDefault;
    const Int cc = m.IncondensibleFraction < 0.2 ? -fluidType : kDiffusionClassDefault;
    GetDiffusionParameter(ci, m.PseudoMolecularWeights(1), m.PseudoDiffusionVolumes(1));
    GetDiffusionParameter(cc, m.PseudoMolecularWeights(2), m.PseudoDiffusionVolumes(2));
}

//! The curve-estimated split of set k smoothed with the sets below it in the
//! stream that the check has treated (whose fraction is given): the smallest
//! incondensible fraction of the two or three, the mean molecular weights of k
//! and the set below.
void SmoothOverLevels(Work& w, Int k, Int stream) {
    auto treated = [&](Int set) {
        return SameStream(w, set, stream) && set != k && IsValueGiven(w.MassTransfer(set).IncondensibleFraction);
    };
    const Int kp = std::max<Int>(k - 1, 1);
    if (k <= 1 || !treated(kp)) return;
    const Int kpp = std::max<Int>(k - 2, 1);
    Work::MassTransferData& m = w.MassTransfer(k);
    Work::MassTransferData& mp = w.MassTransfer(kp);
    Real least = std::min(m.IncondensibleFraction, mp.IncondensibleFraction);
    if (treated(kpp)) least = std::min(least, w.MassTransfer(kpp).IncondensibleFraction);
    m.IncondensibleFraction = mp.IncondensibleFraction = least;
    if (treated(kpp)) w.MassTransfer(kpp).IncondensibleFraction = least;
    for (Int j = 1; j <= 2; ++j)
        m.PseudoMolecularWeights(j) = mp.PseudoMolecularWeights(j) =
            0.5 * (m.PseudoMolecularWeights(j) + mp.PseudoMolecularWeights(j));
    PseudoDiffusionVolumes(m, w.StreamFluidType(k));
    mp.PseudoDiffusionVolumes = m.PseudoDiffusionVolumes;
}

//! The pseudo-components of a set with component data, from the phase
//! compositions; gives back the vapour model code.
Int PseudoComponentsFromComposition(Work::ThxCurve& c, Work::MassTransferData& m) {
    const Int ib = c.BubbleIndex;
    const Int id = c.DewIndex;
    const Int n = std::clamp<Int>(c.ComponentCount, 0, Work::Components);
    RealArray1<Work::Components> ratio{};
    Real sum = 0.0;
    for (Int j = 1; j <= n; ++j) {
        const Real yv = std::max(0.000001, c.VapourComposition(id, j));
        ratio(j) = c.LiquidComposition(id, j) / yv;
        if (ratio(j) < 0.1) sum += yv;
        if (!IsValueGiven(c.CurveComponent(6, j))) {
            // The component's own molecular weight stays: the table's only names the volume.
            Real M = c.CurveComponent(2, j);
            GetDiffusionParameter(static_cast<Int>(std::lround(c.CurveComponent(1, j))), M, c.CurveComponent(6, j));
        }
    }
    Int code = kModelOneComponent;
    if (n == 1) {
        sum = 0.0;
        m.PseudoMolecularWeights.fill(c.CurveComponent(2, 1));
        m.PseudoDiffusionVolumes.fill(c.CurveComponent(6, 1));
    } else if (n == 2) {
        // The more volatile of the two (component 1 on equal ratios) is the incondensible.
        const Int j = ratio(2) < ratio(1) ? 2 : 1;
        const Int other = 3 - j;
        sum = c.VapourComposition(id, j);
        m.PseudoMolecularWeights(1) = c.CurveComponent(2, j);
        m.PseudoDiffusionVolumes(1) = c.CurveComponent(6, j);
        m.PseudoMolecularWeights(2) = c.CurveComponent(2, other);
        m.PseudoDiffusionVolumes(2) = c.CurveComponent(6, other);
    } else if (n > 2) {
        const Real threshold = sum < 0.0001 ? 0.5 : 0.1;
        sum = 0.0;
        for (Int j = 1; j <= n; ++j)
            if (ratio(j) < threshold) sum += c.VapourComposition(id, j);
        m.IncondensibleFraction = sum;
        if (sum < 1e-10) return kModelNoIncondensible;
        // Weighted means at each point from the bubble to the dew point, then
        // their plain average over the points.
        Real Vi = 0.0, Mi = 0.0, Vc = 0.0, Mc = 0.0;
        for (Int i = ib; i <= id; ++i) {
            Real wi = 0.0, wc = 0.0, viSum = 0.0, miSum = 0.0, vcSum = 0.0, mcSum = 0.0;
            for (Int j = 1; j <= n; ++j) {
                const bool incondensible = ratio(j) < threshold;
                const Real wj =
                    incondensible ? c.VapourComposition(i, j) : c.VapourComposition(std::max(i, ib + 1), j) + 0.000001;
                Real& weights = incondensible ? wi : wc;
                weights += wj;
                (incondensible ? viSum : vcSum) += wj * c.CurveComponent(6, j);
                (incondensible ? miSum : mcSum) += wj * c.CurveComponent(2, j);
            }
            Vi += viSum / std::max(wi, kDivideGuard);
            Mi += miSum / std::max(wi, kDivideGuard);
            Vc += vcSum / std::max(wc, kDivideGuard);
            Mc += mcSum / std::max(wc, kDivideGuard);
        }
        const Real points = static_cast<Real>(id - ib + 1);
        m.PseudoDiffusionVolumes(1) = Vi / points;
        m.PseudoMolecularWeights(1) = Mi / points;
        m.PseudoDiffusionVolumes(2) = Vc / points;
        m.PseudoMolecularWeights(2) = Mc / points;
    }
    m.IncondensibleFraction = std::min(sum, c.VapourMoleFraction(ib + 1));
    return code;
}

}  // namespace

void GetDiffusionParameter(Int code, Real& molecularWeight, Real& volume) {
    if (code >= 1 && code <= kDiffusionTableSize) {
        const DiffusionTableEntry& e = kDiffusionVolumeTable[static_cast<std::size_t>(code - 1)];
        volume = e.volume;
        molecularWeight = e.molecularWeight;
        return;
    }
    const Real M = molecularWeight;
    if (M < 3.0) {
        volume = kHydrogenVolume;
    } else if (M < 5.0) {
        volume = kHeliumVolume;
    } else {
        switch (code) {
            case kDiffusionClassLight: volume = 1.5 * M; break;
            case kDiffusionClassHeavy: volume = 0.76 * M; break;
            case kDiffusionClassWater: volume = kWaterVolume; break;
            case kDiffusionClassAir: volume = kAirVolume; break;
            default: volume = 1.2 * M;
        }
    }
}

Real FullerDiffusionCoefficient(Real T_K, Real p_Pa, Real molecularWeight1, Real molecularWeight2, Real volume1,
                                Real volume2) {
    const Real sumOfRoots = std::pow(volume1, 0.33333) + std::pow(volume2, 0.33333);
    return 1.01325e-07 * std::pow(T_K, 1.75) * std::sqrt(1.0 / molecularWeight1 + 1.0 / molecularWeight2) /
           (p_Pa * 0.00001 * sumOfRoots * sumOfRoots);
}

void CheckVapourPhaseData(PropertyPrintContext& context, Int set, RunStatus& status) {
    Work& w = propertyWorkArrays();
    Work::ThxCurve& c = w.Curves(set);
    Work::MassTransferData& m = w.MassTransfer(set);
    const Int s = w.SetStream(set);
    const Int ib = c.BubbleIndex;
    const Int id = c.DewIndex;
    // Only a curve with a bubble point below its dew point has a vapour side to check.
    if (ib < 1 || id <= ib || id > Work::CurveSlots || s < 1 || s > Work::Streams) return;
    const Real p = c.CurvePressure;
    const Real Td = c.PointTemperature(id);
    const Int report = w.VapourCheckReportCode(set);

    // The stream molecular weight against the vapour density at the dew point.
    const Real rhoDew = VapourDensity(s, Td, p);
    Real& M = w.StreamMolecularWeight(s);
    if (M < kNoMolecularWeight)
        M = IsValueGiven(c.VapourMolecularWeight(id)) ? c.VapourMolecularWeight(id) : R * Td * rhoDew / p;
    Real Z = p * M / (R * Td * rhoDew);
    if (Z < kLowestCompressibility || Z > kHighestCompressibility || M < kLowestGivenMolecularWeight ||
        M > kHighestMolecularWeight) {
        const Real reals[] = {Z, M};
        WritePropertyPackageMessage(context, msg::DewPointCompressibility, s, p, "     ", {}, reals, status);
    }

    if (EstimatePhaseMolecularWeights(c, s, p, M, Z) && report != 0)
        WritePropertyPackageMessage(context, msg::MolecularWeightsUnreliable, s, p, "     ", {}, {}, status);

    Int code = kModelOneComponent;
    if (c.MolecularWeightCode <= 0) {
        code = kModelFromCurve;
        if (PseudoComponentsFromCurve(c, m) && report != 0)
            WritePropertyPackageMessage(context, msg::PartMolecularWeightsUnreliable, s, p, "     ", {}, {}, status);
        PseudoDiffusionVolumes(m, w.StreamFluidType(set));
        SmoothOverLevels(w, set, s);
    } else {
        code = PseudoComponentsFromComposition(c, m);
    }

    // The diffusion coefficient of the pair at the reference temperature.
    if (!IsValueGiven(m.DiffusionReferenceTemperature)) m.DiffusionReferenceTemperature = Td;
    const Int n = c.ComponentCount;
    if (IsValueGiven(m.DiffusionCoefficient))
        code = kModelDiffusionGiven;
    else if (code == kModelOneComponent && n == 2)
        code = kModelTwoComponents;
    else if (code == kModelOneComponent && n > 2)
        code = kModelIncondensibles;
    m.TransferDataCode = code;
    if (report == kReportModelCode) w.VapourCheckReportCode(set) = code;
    const Real Tr = m.DiffusionReferenceTemperature;
    const Real Mc = m.PseudoMolecularWeights(2);
    if (code > 0 && !IsValueGiven(m.DiffusionCoefficient))
        m.DiffusionCoefficient = FullerDiffusionCoefficient(Tr, p, m.PseudoMolecularWeights(1), Mc,
                                                            m.PseudoDiffusionVolumes(1), m.PseudoDiffusionVolumes(2));
    if (!IsValueGiven(m.DiffusionCoefficient)) return;

    // The mass-transfer factor at each point of the two-phase range.
    for (Int i = ib; i <= id; ++i) {
        const Real T = c.PointTemperature(i);
        Real rho = NotGivenReal, cp = NotGivenReal, mu = 0.0, k = NotGivenReal, sigma = 0.0;
        Int st = 0;
        EvaluateStreamProperties(s, 0, kPhaseVapour, T, p, 1, 1, 0, 1, 0, rho, cp, mu, k, sigma, st);
        const Real D = m.DiffusionCoefficient * std::pow(T / Tr, 1.75);
        m.MassTransferFactor(i) = Mc * p / (R * T * rho * cp) * std::pow(rho * cp * D / k, 0.66666);
    }
}

}  // namespace pf
