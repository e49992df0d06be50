// The property tables of a data set mixed from its components along the
// working curve of the flash workspace: the level record with the bubble
// point added before and the dew point after the working points where they
// lie outside them, the phase enthalpies and molecular weights, the liquid
// and vapour property tables, and the bubble and dew slopes along ln p. The
// liquid's light components are evaluated at a corresponding-states
// temperature from the liquid's pseudo-critical temperature; the vapour gets
// the SRK departures and the dense-gas transport corrections.
#include <algorithm>
#include <cmath>

#include "properties/components/ComponentProperties.hpp"
#include "properties/components/EvaluateVapourPressure.hpp"
#include "properties/components/SrkEquationOfState.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/DataSetInputStore.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
using Curve = PropertyWorkArrays::ThxCurve;

//! Word 2 of a set's ZAK40 record is its `MixingRuleCode`; 3 is the old rule,
//! which evaluates every liquid component at the mixture temperature.
constexpr Int kMixingRuleWord = 2;
constexpr Int kOldMixingRule = 3;

//! A pseudo-critical temperature not formed [K], and the bound below which one is.
constexpr Real kUnsetPseudoCritical_K = 10000.0;
constexpr Real kLeastUnsetPseudoCritical_K = 9999.0;
//! A component takes part at a point above this mole fraction; one without
//! surface tension at or above kSurfaceTensionShare clears the stream's flag.
constexpr Real kLeastFraction = 1e-6;
constexpr Real kSurfaceTensionShare = 0.01;
constexpr Real kSurfaceTensionFloor = 1e-10;
//! A curve without bubble and dew index is single-phase when its molar vapour
//! fraction changes by less than this; vapour above kVapourAbove.
constexpr Real kTwoPhaseVapourChange = 0.001;
constexpr Real kVapourAbove = 0.9;
//! A bubble temperature [K] above this is one to add before the first point.
constexpr Real kLeastBubbleTemperature_K = 1.0;
//! Bubble and dew points closer than this [K] are a narrow two-phase range.
constexpr Real kNarrowRange_K = 0.1;
//! The pressure of the components' boiling temperatures in the gas
//! conductivity rule [Pa].
constexpr Real kBoilingPressure_Pa = 100000.0;
//! The step in ln p of the slopes along ln p: each slope is a difference
//! quotient down to ninety-five per cent of the pressure.
constexpr Real kLnSlopeRatio = -0.05129329438755058;
//! The SRK detail that gives the departures with the volume.
constexpr Int kSrkWithDepartures = 3;
//! Both enthalpy slopes of a curve without bubble and dew point [J/kg].
constexpr Real kSinglePhaseEnthalpySlope = 1.0;

constexpr Int kBubbleEnd = 1;
constexpr Int kDewEnd = 2;

//! Start values of a component not in the phase at a point.
constexpr Real kStartDensity = 1000.0;
constexpr Real kStartSpecificHeat = 1000.0;
constexpr Real kStartLiquidViscosity = 0.001;
constexpr Real kStartLiquidConductivity = 0.1;
constexpr Real kStartVapourViscosity = 1e-5;
constexpr Real kStartVapourConductivity = 0.01;

class MixtureTables {
public:
    MixtureTables(Int set, const ComponentValues& Tc, const ComponentValues& M)
        : set_(set),
          Tc_(Tc),
          M_(M),
          w_(propertyWorkArrays()),
          f_(w_.Flash),
          curve_(w_.Curves(set)),
          stream_(w_.SetStream(set)),
          first_(w_.StreamFirstComponent(stream_)),
          last_(w_.StreamLastComponent(stream_)),
          p_(f_.WorkingCurvePressure),
          mixingRule_(w_.Zak40Record(kMixingRuleWord, set)) {
        if (first_ < 1 || last_ < first_ || last_ > Work::Components)
            throw InternalError("ComputeMixturePropertyTables", last_, Work::Components);
        for (Int k = first_; k <= last_; ++k) z_(k) = w_.StreamMoleFractions(k, stream_);
        // A point without a vapour evaluation of its own carries the latest
        // one of this call, the stream's before the first.
        latestVapourWeight_ = w_.StreamMolecularWeight(stream_);
    }

    void Run() {
        const Int n = f_.WorkingPointCount;
        if (n < 1 || n > Work::WorkingPoints)
            throw InternalError("ComputeMixturePropertyTables", n, Work::WorkingPoints);
        Bookkeeping(n);
        for (Int j = 1; j <= n; ++j) Point(n, j);
        if (bubbleAdded_ == 1) AddedBubblePoint();
        if (dewAdded_ == 1) AppendedDewPoint();
        Slopes(n);
    }

private:
    void Bookkeeping(Int n) {
        const Int ib = f_.WorkingBubbleIndex;
        const Int id = f_.WorkingDewIndex;
        curve_.LevelBubbleIndex = ib;
        curve_.LevelDewIndex = id;
        curve_.LevelPointCount = n;
        Int& phase = w_.SetPhaseIndicator(set_);
        if (ib == 0 && id == 0 &&
            std::abs(f_.WorkingVapourFraction(n) - f_.WorkingVapourFraction(1)) < kTwoPhaseVapourChange) {
            if (f_.WorkingVapourFraction(1) > kVapourAbove) {
                phase = kVapourOnly;
                liquidRows_ = 0;
                vapourRows_ = n;
            } else {
                phase = kLiquidOnly;
                liquidRows_ = n;
                vapourRows_ = 0;
            }
        } else {
            liquidRows_ = id != 0 ? id : n;
            vapourRows_ = ib > 1 ? n - ib + 1 : n;
            curve_.PhaseEnthalpyGiven = kPhaseValuesCalculated;
            curve_.MolecularWeightGiven = kPhaseValuesCalculated;
            if (ib == 0 && f_.BubbleTemperature > kLeastBubbleTemperature_K) {
                curve_.LevelBubbleIndex = 1;
                curve_.LevelDewIndex += 1;
                curve_.LevelPointCount += 1;
                bubbleAdded_ = 1;
            }
            if (id == 0) {
                curve_.LevelPointCount += 1;
                curve_.LevelDewIndex = curve_.LevelPointCount;
                dewAdded_ = 1;
            }
            if (ib > 0 && id > 0 && std::abs(f_.WorkingTemperature(id) - f_.WorkingTemperature(ib)) < kNarrowRange_K) {
                narrow_ = true;
                liquidRows_ -= 1;
                vapourRows_ -= 1;
            }
        }
        w_.LiquidPointCount(set_) = liquidRows_;
        w_.VapourPointCount(set_) = vapourRows_;
        if (phase == kTwoPhase) w_.SurfaceTensionFlag(stream_) = 1;
        if (phase != kVapourOnly) ComputePseudoCriticalTemperature(set_, liquidRows_, first_, last_);
    }

    //! The temperature at which liquid component k (mole fraction x) of a
    //! liquid at T with pseudo-critical temperature Tpc is evaluated: a
    //! corresponding-states temperature held below its critical one, unless
    //! the set keeps the old rule or Tpc is not formed.
    Real LiquidComponentTemperature(Int k, Real T, Real x, Real Tpc) const {
        if (mixingRule_ == kOldMixingRule || Tpc >= kLeastUnsetPseudoCritical_K) return T;
        Real Tr = T / Tpc;
        if (Tr > 0.9) Tr = 0.9 + 0.1 * (Tr - 0.9) / (Tr - 0.8);
        const Real Tk = Tr * Tc_(k);
        const Real blended = x * T + (1.0 - x) * Tk;
        return std::min(blended / Tc_(k), std::max(0.9, Tr)) * Tc_(k);
    }

    //! The liquid enthalpy of composition `weights` (its components above
    //! 1e-6 evaluated as saturated liquids), mixed by mass with `mixing`.
    Real LiquidEnthalpy(Real T, const ComponentValues& weights, Real Tpc, const ComponentValues& mixing) const {
        ComponentValues h{FillWith, 0.0};
        for (Int k = first_; k <= last_; ++k) {
            if (weights(k) <= kLeastFraction) continue;
            Real p = p_, unused = 0.0;
            EvaluatePureComponentProperties(k, LiquidComponentTemperature(k, T, weights(k), Tpc), p,
                                            kPureSaturatedLiquid, 0, 0, 0, 0, 0, 1, unused, unused, unused, unused,
                                            unused, h(k));
        }
        return Mix(h, mixing, kMixMean, T);
    }

    //! The enthalpy [J/kg] of vapour y at T and the set's pressure: its
    //! components' ideal-gas enthalpies (those above 1e-6) mixed by mass, with
    //! the SRK departure over molecular weight MV.
    Real VapourEnthalpyOf(Real T, const ComponentValues& y, Real MV) const {
        ComponentValues h{FillWith, 0.0};
        for (Int k = first_; k <= last_; ++k) {
            if (y(k) <= kLeastFraction) continue;
            Real p = p_, unused = 0.0;
            EvaluatePureComponentProperties(k, T, p, kPureIdealGas, 0, 0, 0, 0, 0, 1, unused, unused, unused, unused,
                                            unused, h(k));
        }
        Real V = 0.0, dH = 0.0, dCp = 0.0;
        ComputeSrkDepartures(first_, last_, kSrkVapourRootOrIdealGas, kSrkWithDepartures, T, p_, y, V, dH, dCp);
        return Mix(h, y, kMixMean, T) + dH / MV;
    }

    //! The real-gas enthalpy of vapour y at T and its molecular weight.
    void VapourEnthalpy(Real T, const ComponentValues& y, Real& hV, Real& MV) const {
        MV = Mix(M_, y, kMixLinear, T);
        hV = VapourEnthalpyOf(T, y, MV);
    }

    Real Mix(const ComponentValues& v, const ComponentValues& x, Int rule, Real T,
             const ComponentValues* values2 = nullptr, const ComponentValues* values3 = nullptr) const {
        static const ComponentValues kNone{FillWith, 0.0};
        Real result = 0.0;
        MixComponentProperty(first_, last_, v, values2 ? *values2 : kNone, values3 ? *values3 : kNone, x, M_, rule, T,
                             result);
        return result;
    }

    void Point(Int n, Int j) {
        const Real T = f_.WorkingTemperature(j);
        const Int v = j - n + vapourRows_;
        const Int phase = w_.SetPhaseIndicator(set_);
        if (liquidRows_ > 0) w_.LiquidTable(j, kTableTemperature, set_) = T;
        if (vapourRows_ > 0 && v > 0) w_.VapourTable(v, kTableTemperature, set_) = T;
        Real hL = 0.0, hV = 0.0, wV = 0.0, ML = 0.0;

        if (phase != kVapourOnly && j <= liquidRows_) {
            ComponentValues x{FillWith, 0.0}, rho{FillWith, kStartDensity}, cp{FillWith, kStartSpecificHeat},
                mu{FillWith, kStartLiquidViscosity}, k{FillWith, kStartLiquidConductivity}, sigma{FillWith, 0.0},
                h{FillWith, 0.0};
            const Real Tpc = w_.PseudoCriticalTemperature(j, set_);
            for (Int c = first_; c <= last_; ++c) {
                x(c) = f_.WorkingLiquidComposition(j, c);
                if (x(c) > kLeastFraction) {
                    Real p = p_;
                    EvaluatePureComponentProperties(c, LiquidComponentTemperature(c, T, x(c), Tpc), p,
                                                    kPureSaturatedLiquid, 1, 1, 1, 1, 1, 1, rho(c), cp(c), mu(c), k(c),
                                                    sigma(c), h(c));
                }
                if (x(c) >= kSurfaceTensionShare && sigma(c) < kSurfaceTensionFloor) w_.SurfaceTensionFlag(stream_) = 0;
            }
            w_.LiquidTable(j, kTableDensity, set_) = Mix(rho, x, kMixReciprocal, T);
            w_.LiquidTable(j, kTableSpecificHeat, set_) = Mix(cp, x, kMixMean, T);
            w_.LiquidTable(j, kTableViscosity, set_) = Mix(mu, x, kMixLogarithmic, T);
            w_.LiquidTable(j, kTableConductivity, set_) = Mix(k, x, kMixPairwise, T);
            w_.LiquidTable(j, kTableSurfaceTension, set_) = NotGivenReal;
            if (w_.SurfaceTensionFlag(stream_) == 1)
                w_.LiquidTable(j, kTableSurfaceTension, set_) = Mix(sigma, x, kMixQuarterPower, T, &rho);
            hL = Mix(h, x, kMixMean, T);
            ML = Mix(M_, x, kMixLinear, T);
            w_.TableMolecularWeight(j, kLiquidPhase, set_) = ML;
        }

        if (phase != kLiquidOnly && v > 0) {
            ComponentValues y{FillWith, 0.0}, cp{FillWith, kStartSpecificHeat}, mu{FillWith, kStartVapourViscosity},
                k{FillWith, kStartVapourConductivity}, h{FillWith, 0.0};
            for (Int c = first_; c <= last_; ++c) {
                y(c) = f_.WorkingVapourComposition(j, c);
                if (y(c) > kLeastFraction) {
                    Real p = p_, unused = 0.0;
                    EvaluatePureComponentProperties(c, T, p, kPureIdealGas, 0, 1, 1, 1, 0, 1, unused, cp(c), mu(c),
                                                    k(c), unused, h(c));
                }
                if (v == 1) {
                    Real Tb = 0.0, pb = kBoilingPressure_Pa;
                    EvaluateVapourPressure(c, kSaturationTemperatureAtPressure, Tb, pb);
                    boilingPoints_(c) = Tb;
                }
            }
            const Real MV = Mix(M_, y, kMixLinear, T);
            latestVapourWeight_ = MV;
            w_.TableMolecularWeight(v, kVapourPhase, set_) = MV;
            Real& rowCp = w_.VapourTable(v, kTableSpecificHeat, set_);
            Real& rowMu = w_.VapourTable(v, kTableViscosity, set_);
            Real& rowK = w_.VapourTable(v, kTableConductivity, set_);
            rowCp = Mix(cp, y, kMixMean, T);
            rowMu = Mix(mu, y, kMixGasViscosity, T);
            rowK = Mix(k, y, kMixGasConductivity, T, &mu, &boilingPoints_);
            const Real hIG = Mix(h, y, kMixMean, T);
            const Real beta = f_.WorkingVapourFraction(j);
            const Real vapourMass = MV * beta;
            const Real total = vapourMass + ML * (1.0 - beta);
            wV = total != 0.0 ? vapourMass / total : beta;
            Real V = 0.0, dH = 0.0, dCp = 0.0;
            ComputeSrkDepartures(first_, last_, kSrkVapourRootOrIdealGas, kSrkWithDepartures, T, p_, y, V, dH, dCp);
            w_.VapourTable(v, kTableDensity, set_) = MV / V;
            rowCp += dCp / MV;
            hV = hIG + dH / MV;
            Real reduced = 0.0, dMu = 0.0, dK = 0.0;
            ComputeDenseGasTransport(first_, last_, V, y, reduced, dMu, dK);
            rowMu += dMu;
            rowK += dK;
        }

        const Int s = j + bubbleAdded_;
        curve_.Temperature(s) = T;
        curve_.SpecificEnthalpy(s) = (1.0 - wV) * hL + wV * hV;
        curve_.Quality(s) = wV;
        curve_.PointTemperature(s) = T;
        curve_.LiquidEnthalpy(s) = hL;
        curve_.VapourEnthalpy(s) = hV;
        curve_.LiquidMolecularWeight(s) = ML;
        curve_.VapourMolecularWeight(s) = latestVapourWeight_;
        curve_.BubblePointInsert = bubbleAdded_;
        curve_.DewPointInsert = dewAdded_;
        // The coincident bubble and dew points of a narrow range each carry
        // the other's phase values.
        if (narrow_ && v == 1 && s > 1) {
            curve_.LiquidMolecularWeight(s) = latestVapourWeight_;
            curve_.LiquidEnthalpy(s) = curve_.LiquidEnthalpy(s - 1);
            curve_.VapourMolecularWeight(s - 1) = latestVapourWeight_;
            curve_.VapourEnthalpy(s - 1) = curve_.VapourEnthalpy(s);
        }
    }

    //! The bubble point before the working points: the feed as liquid, the
    //! first vapour formed beside it.
    void AddedBubblePoint() {
        const Real TB = f_.BubbleTemperature;
        curve_.Temperature(1) = TB;
        curve_.PointTemperature(1) = TB;
        curve_.Quality(1) = 0.0;
        const Real hL = LiquidEnthalpy(TB, z_, w_.PseudoCriticalTemperature(1, set_), z_);
        curve_.SpecificEnthalpy(1) = hL;
        curve_.LiquidEnthalpy(1) = hL;
        ComponentValues y{FillWith, 0.0};
        for (Int k = first_; k <= last_; ++k) y(k) = f_.BubbleVapourComposition(k);
        Real hV = 0.0, MV = 0.0;
        VapourEnthalpy(TB, y, hV, MV);
        curve_.VapourEnthalpy(1) = hV;
        curve_.LiquidMolecularWeight(1) = w_.StreamMolecularWeight(stream_);
        curve_.VapourMolecularWeight(1) = MV;
    }

    //! The dew point after the working points: the feed as vapour, the first
    //! liquid formed beside it.
    void AppendedDewPoint() {
        const Int l = curve_.LevelPointCount;
        const Real TD = f_.DewTemperature;
        curve_.Temperature(l) = TD;
        curve_.PointTemperature(l) = TD;
        curve_.Quality(l) = 1.0;
        Real hV = 0.0, MV = 0.0;
        VapourEnthalpy(TD, z_, hV, MV);
        curve_.SpecificEnthalpy(l) = hV;
        curve_.VapourEnthalpy(l) = hV;
        ComponentValues x{FillWith, 0.0};
        for (Int k = first_; k <= last_; ++k) x(k) = f_.DewLiquidComposition(k);
        curve_.LiquidEnthalpy(l) = LiquidEnthalpy(TD, z_, w_.PseudoCriticalTemperature(liquidRows_, set_), x);
        curve_.LiquidMolecularWeight(l) = Mix(M_, x, kMixLinear, TD);
        curve_.VapourMolecularWeight(l) = w_.StreamMolecularWeight(stream_);
    }

    //! dT/d ln p and dh/d ln p at the bubble and the dew point: the
    //! temperatures from the bubble and dew step, the enthalpies by a
    //! difference to the feed's state at 95 % of the pressure.
    void Slopes(Int n) {
        Real& bubbleT = w_.BubbleDewTemperatureGradient(kBubbleEnd, set_);
        Real& dewT = w_.BubbleDewTemperatureGradient(kDewEnd, set_);
        Real& bubbleH = w_.BubbleDewEnthalpyGradient(kBubbleEnd, set_);
        Real& dewH = w_.BubbleDewEnthalpyGradient(kDewEnd, set_);
        bubbleT = f_.BubbleSlope;
        dewT = f_.DewSlope;
        if (f_.WorkingBubbleIndex == 0 && f_.WorkingDewIndex == 0) {
            bubbleH = kSinglePhaseEnthalpySlope;
            dewH = kSinglePhaseEnthalpySlope;
            return;
        }
        // The dew point at 95 % of the pressure: its temperature along the
        // dew slope, its departure taken at the set's own pressure, and the
        // molecular weight of the last working point's vapour.
        const Real Td = f_.DewTemperature + f_.DewSlope * kLnSlopeRatio;
        const Real hd = VapourEnthalpyOf(Td, z_, curve_.VapourMolecularWeight(n + bubbleAdded_));
        dewH = (hd - curve_.SpecificEnthalpy(curve_.LevelDewIndex)) / kLnSlopeRatio;
        if (f_.WorkingBubbleIndex == 0 && bubbleAdded_ == 0) {
            bubbleT = dewT;
            bubbleH = dewH;
            return;
        }
        const Real Tb = f_.BubbleTemperature + f_.BubbleSlope * kLnSlopeRatio;
        const Real hb = LiquidEnthalpy(Tb, z_, w_.PseudoCriticalTemperature(1, set_), z_);
        bubbleH = (hb - curve_.SpecificEnthalpy(curve_.LevelBubbleIndex)) / kLnSlopeRatio;
    }

    const Int set_;
    const ComponentValues& Tc_;
    const ComponentValues& M_;
    Work& w_;
    const Work::FlashWorkspace& f_;
    Curve& curve_;
    const Int stream_;
    const Int first_;
    const Int last_;
    const Real p_;
    const Int mixingRule_;
    ComponentValues z_{FillWith, 0.0};
    //! Boiling temperatures at 1 bar [K], from the first vapour row on.
    ComponentValues boilingPoints_{FillWith, 0.0};
    Int bubbleAdded_ = 0;
    Int dewAdded_ = 0;
    bool narrow_ = false;
    Int liquidRows_ = 0;
    Int vapourRows_ = 0;
    Real latestVapourWeight_ = 0.0;
};

}  // namespace

void ComputePseudoCriticalTemperature(Int set, Int pointCount, Int first, Int last) {
    Work& w = propertyWorkArrays();
    for (Int j = 1; j <= Work::CurveSlots; ++j) w.PseudoCriticalTemperature(j, set) = kUnsetPseudoCritical_K;
    const Int points = std::min<Int>(pointCount, Work::WorkingPoints);
    for (Int j = 1; j <= points; ++j) {
        auto x = [&](Int k) { return w.Flash.WorkingLiquidComposition(j, k); };
        Real S1 = 0.0, S2 = 0.0;
        for (Int i = first; i <= last; ++i) {
            if (x(i) < kLeastFraction) continue;
            // Without the critical constants of a component in the liquid no
            // pseudo-critical temperature is formed here nor further on.
            if (!IsValueGiven(w.ComponentCriticalTemperature(i)) || !IsValueGiven(w.ComponentCriticalVolume(i))) return;
            for (Int k = first; k <= last; ++k) {
                if (x(k) < kLeastFraction) continue;
                if (!IsValueGiven(w.ComponentCriticalTemperature(k)) || !IsValueGiven(w.ComponentCriticalVolume(k)))
                    return;
                const Real c = std::pow(
                    std::pow(w.ComponentCriticalVolume(i), 0.33333) + std::pow(w.ComponentCriticalVolume(k), 0.33333),
                    3);
                const Real weight = x(i) * x(k) * c;
                S2 += weight;
                S1 += weight * std::sqrt(w.ComponentCriticalTemperature(i) * w.ComponentCriticalTemperature(k));
            }
        }
        if (S2 > kDivideGuard) w.PseudoCriticalTemperature(j, set) = S1 / S2;
    }
}

void ComputeMixturePropertyTables(Int set, const ComponentValues& criticalTemperature,
                                  const ComponentValues& molecularWeight) {
    MixtureTables tables(set, criticalTemperature, molecularWeight);
    tables.Run();
}

}  // namespace pf
