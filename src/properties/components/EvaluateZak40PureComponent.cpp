// The local state of one pure component from ZAK40 at a pressure and a
// temperature, specific enthalpy or quality: on or off its saturation line,
// with the phase properties, the saturation temperature and its slope along
// ln p, the latent heat and the critical point.
#include <algorithm>
#include <cmath>

#include "properties/components/Zak40Properties.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"

namespace pf {

namespace {

//! The phase of the state.
enum class Phase { Liquid, Vapour, TwoPhase };

//! Temperature-given modes (mode 1 and negative modes) read as one.
constexpr Int kTemperatureGiven = 1;

//! A temperature given within this of the saturation temperature [K] is saturated.
constexpr Real kSaturationBand_K = 0.01;
//! Steps of the enthalpy-to-temperature iteration of a single phase.
constexpr int kEnthalpySteps = 5;
//! The temperature of a state above the critical pressure given none [K].
constexpr Real kSupercriticalStart_K = 400.0;
//! The neighbouring states: 1 K on either side, and 99 % of the pressure.
constexpr Real kNeighbour_K = 1.0;
constexpr Real kPureSlopePressureRatio = 0.99;
//! Items filled at detail 1 and above it.
constexpr Int kShortRecord = 30;
constexpr Int kFullRecord = 50;
//! Items 21 to 25 are the caller's and survive the clearing.
constexpr Int kFirstKeptItem = lss::Pressure;
constexpr Int kLastKeptItem = lss::TemperatureEnthalpySlope;

class PureComponentState {
public:
    PureComponentState(Int code, Zak40Access& access) : access_(access) {
        codes_(1) = code;
        pure_(1) = 1.0;
    }

    void Evaluate(Int detail, Int mode, LocalStreamState& state, Int& status) {
        const Int s = mode < 0 ? kTemperatureGiven : mode;
        p_ = std::abs(state(lss::Pressure));
        T_ = state(lss::Temperature);
        h_ = state(lss::SpecificEnthalpy);
        x_ = state(lss::VapourFraction);
        const bool temperatureGiven = IsValueGiven(T_);

        Zak40Answer constants;
        Call(kZak40ComponentConstants, 0.0, p_, constants, status);
        const Real M = constants.constants(kZak40MolecularWeightWord);
        const Real Tc = constants.constants(kZak40CriticalTemperatureWord);
        const Real Pc = constants.constants(kZak40CriticalPressureWord);
        state(lss::StreamMolecularWeight) = M;
        state(lss::LiquidMolecularWeight) = M;
        state(lss::VapourMolecularWeight) = M;

        if (p_ > Pc)
            Supercritical(s, temperatureGiven, Tc, status);
        else
            Subcritical(s, mode, temperatureGiven, status);

        // Neighbouring states, each with a status of its own that is not returned.
        Zak40Answer warmer, colder, lower;
        Int neighbourStatus = 0;
        Call(kZak40VapourState, T_ + kNeighbour_K, p_, warmer, neighbourStatus);
        Call(kZak40LiquidState, T_ - kNeighbour_K, p_, colder, neighbourStatus);
        Call(kZak40SaturationAtP, 0.0, kPureSlopePressureRatio * p_, lower, neighbourStatus);
        const Real TsLower = lower.liquid(kZak40SaturationTemperatureWord);

        const Int n = detail > 1 ? kFullRecord : kShortRecord;
        for (Int item = 1; item <= n; ++item)
            if (item < kFirstKeptItem || item > kLastKeptItem) state(item) = 0.0;

        const Zak40PhaseBlock& L = liquid_;
        const Zak40PhaseBlock& V = vapour_;
        state(lss::Temperature) = T_;
        state(lss::SpecificEnthalpy) = h_;
        state(lss::VapourFraction) = x_;
        state(lss::EffectiveLatentHeat) = latent_;
        state(lss::StreamMolecularWeight) = M;
        state(lss::LiquidDensity) = L(kZak40DensityWord);
        state(lss::LiquidSpecificHeat) = L(kZak40SpecificHeatWord);
        state(lss::LiquidViscosity) = L(kZak40ViscosityWord);
        state(lss::LiquidConductivity) = L(kZak40ConductivityWord);
        state(lss::LiquidSurfaceTension) = L(kZak40SurfaceTensionWord);
        state(lss::VapourDensity) = V(kZak40DensityWord);
        state(lss::VapourSpecificHeat) = V(kZak40SpecificHeatWord);
        state(lss::VapourViscosity) = V(kZak40ViscosityWord);
        state(lss::VapourConductivity) = V(kZak40ConductivityWord);
        state(lss::VapourHeatCapacityQualitySlope) = 0.0;
        if (phase_ != Phase::Vapour) {
            state(lss::LiquidDensityChangePerKelvin) =
                (colder.liquid(kZak40DensityWord) - L(kZak40DensityWord)) / L(kZak40DensityWord);
            state(lss::LiquidViscosityLogChangePerKelvin) =
                std::log(L(kZak40ViscosityWord) / colder.liquid(kZak40ViscosityWord));
        }
        if (phase_ != Phase::Liquid)
            state(lss::VapourDensityChangePerKelvin) =
                (V(kZak40DensityWord) - warmer.vapour(kZak40DensityWord)) / V(kZak40DensityWord);
        state(lss::BubbleTemperature) = Ts_;
        state(lss::DewTemperature) = Ts_;
        // dTs/d ln p by the difference to 99 % of the pressure: positive, as
        // the saturation temperature rises with the pressure.
        if (p_ < Pc) state(lss::BubbleTempPressureSlope) = (TsLower - Ts_) / std::log(kPureSlopePressureRatio);
        state(lss::DewTempPressureSlope) = state(lss::BubbleTempPressureSlope);
        if (phase_ == Phase::Liquid) state(lss::TemperatureEnthalpySlope) = 1.0 / L(kZak40SpecificHeatWord);
        if (phase_ == Phase::Vapour) state(lss::TemperatureEnthalpySlope) = 1.0 / V(kZak40SpecificHeatWord);
        state(lss::EnthalpyQualitySlope) = latent_;
        state(lss::CriticalPressureEstimate) = Pc;
        state(lss::CriticalTemperatureEstimate) = Tc;
        state(lss::ItemsFilled) = static_cast<Real>(n);
        if (n > kShortRecord) {
            state(lss::LiquidPhaseEnthalpy) = L(kZak40EnthalpyWord);
            state(lss::VapourPhaseEnthalpy) = V(kZak40EnthalpyWord);
            state(lss::LiquidMolecularWeight) = M;
            state(lss::VapourMolecularWeight) = M;
        }
    }

private:
    //! Above the critical pressure: a vapour, no latent heat; the critical
    //! temperature stands for the saturation temperature it does not have.
    void Supercritical(Int s, bool temperatureGiven, Real Tc, Int& status) {
        phase_ = Phase::Vapour;
        latent_ = 0.0;
        x_ = 1.0;
        Ts_ = Tc;
        if (!temperatureGiven) T_ = kSupercriticalStart_K;
        Zak40Answer a;
        Call(kZak40VapourState, T_, p_, a, status);
        if (s == kZak40PureEnthalpyGiven)
            VapourFromEnthalpy(a, status);
        else
            h_ = a.vapour(kZak40EnthalpyWord);
        vapour_ = a.vapour;
    }

    //! At or below the critical pressure: on the saturation line or off it.
    void Subcritical(Int s, Int mode, bool temperatureGiven, Int& status) {
        Zak40Answer sat;
        Call(kZak40SaturationAtP, 0.0, p_, sat, status);
        const Zak40PhaseBlock& SL = sat.liquid;
        const Zak40PhaseBlock& SV = sat.vapour;
        Ts_ = SL(kZak40SaturationTemperatureWord);
        const Real hLs = SL(kZak40EnthalpyWord);
        const Real hVs = SV(kZak40EnthalpyWord);
        latent_ = hVs - hLs;
        phase_ = Phase::TwoPhase;
        if (s == kTemperatureGiven) {
            if (T_ > Ts_ + kSaturationBand_K) phase_ = Phase::Vapour;
            if (T_ < Ts_ - kSaturationBand_K) phase_ = Phase::Liquid;
        } else if (s == kZak40PureEnthalpyGiven) {
            const Zak40PhaseBlock* base = nullptr;
            if (h_ > hVs) {
                phase_ = Phase::Vapour;
                base = &SV;
                if (temperatureGiven) T_ = std::max(T_, SV(kZak40StateTemperatureWord));
            } else if (h_ < hLs) {
                phase_ = Phase::Liquid;
                base = &SL;
                if (temperatureGiven) T_ = std::min(T_, SL(kZak40StateTemperatureWord));
            }
            if (base != nullptr && !temperatureGiven)
                T_ = (*base)(kZak40StateTemperatureWord) +
                     (h_ - (*base)(kZak40EnthalpyWord)) / (*base)(kZak40SpecificHeatWord);
        } else {
            T_ = Ts_;
            h_ = (1.0 - x_) * hLs + x_ * hVs;
            if (x_ < kLiquidQualityLimit) phase_ = Phase::Liquid;
            if (x_ > kVapourQualityLimit) phase_ = Phase::Vapour;
        }

        switch (phase_) {
            case Phase::TwoPhase:
                liquid_ = SL;
                vapour_ = SV;
                if (s == kTemperatureGiven) {
                    if (mode != kZak40PureKeepQuality) x_ = 0.0;
                    if (mode == kZak40PureSaturatedVapour) x_ = 1.0;
                    h_ = (1.0 - x_) * hLs + x_ * hVs;
                }
                if (s == kZak40PureEnthalpyGiven) {
                    T_ = Ts_;
                    x_ = (h_ - hLs) / (hVs - hLs);
                }
                break;
            case Phase::Vapour: {
                x_ = 1.0;
                Zak40Answer a;
                Call(kZak40VapourState, T_, p_, a, status);
                if (s == kZak40PureEnthalpyGiven) VapourFromEnthalpy(a, status);
                if (s == kTemperatureGiven) h_ = a.vapour(kZak40EnthalpyWord);
                vapour_ = a.vapour;
                liquid_ = SL;
                liquid_(kZak40EnthalpyWord) = hLs + (T_ - Ts_) * SL(kZak40SpecificHeatWord);
                break;
            }
            case Phase::Liquid: {
                x_ = 0.0;
                Zak40Answer a;
                Call(kZak40LiquidState, T_, p_, a, status);
                if (s == kZak40PureEnthalpyGiven) {
                    for (int step = 0; step < kEnthalpySteps; ++step) {
                        T_ = std::min(Ts_, a.liquid(kZak40StateTemperatureWord) +
                                               (h_ - a.liquid(kZak40EnthalpyWord)) / a.liquid(kZak40SpecificHeatWord));
                        Call(kZak40LiquidState, T_, p_, a, status);
                    }
                }
                if (s == kTemperatureGiven) h_ = a.liquid(kZak40EnthalpyWord);
                liquid_ = a.liquid;
                vapour_ = SV;
                vapour_(kZak40EnthalpyWord) = hVs + (T_ - Ts_) * SV(kZak40SpecificHeatWord);
                break;
            }
        }
    }

    //! Five steps of T := max(Ts, T + (h - h(T))/cp(T)) on the vapour, each
    //! with a new vapour request; `a` ends as the last answer.
    void VapourFromEnthalpy(Zak40Answer& a, Int& status) {
        for (int step = 0; step < kEnthalpySteps; ++step) {
            T_ = std::max(Ts_, a.vapour(kZak40StateTemperatureWord) +
                                   (h_ - a.vapour(kZak40EnthalpyWord)) / a.vapour(kZak40SpecificHeatWord));
            Call(kZak40VapourState, T_, p_, a, status);
        }
    }

    void Call(Int request, Real T_K, Real p_Pa, Zak40Answer& answer, Int& status) {
        constexpr Int kOneComponent = 1;
        answer = Zak40Answer{};
        access_.RequestState(request, T_K, p_Pa, kOneComponent, codes_, pure_, answer, status);
    }

    Zak40Access& access_;
    Zak40Codes codes_{};
    Zak40Fractions pure_{FillWith, 0.0};
    // Working values, fresh in every call.
    Real p_ = 0.0, T_ = 0.0, h_ = 0.0, x_ = 0.0;
    Phase phase_ = Phase::TwoPhase;
    Real Ts_ = 0.0;
    Real latent_ = 0.0;
    Zak40PhaseBlock liquid_{FillWith, NotGivenReal};
    Zak40PhaseBlock vapour_{FillWith, NotGivenReal};
};

}  // namespace

void EvaluateZak40PureComponent(Int code, Int detail, Int mode, Int, Int, LocalStreamState& state, Int& status,
                                Zak40Access& access) {
    status = kZak40Success;
    PureComponentState evaluation(code, access);
    evaluation.Evaluate(detail, mode, state, status);
}

void EvaluateZak40PureComponent(Int code, Int detail, Int mode, Int unused4, Int unused5, LocalStreamState& state,
                                Int& status) {
    Zak40Access access;
    EvaluateZak40PureComponent(code, detail, mode, unused4, unused5, state, status, access);
}

}  // namespace pf
