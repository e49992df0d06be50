#include "streams/StreamEndState.hpp"

#include <cmath>

#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

//! A given temperature [K] further than this from the derived one is replaced
//! with a note; further than kTemperatureFarOff_K with a warning too.
constexpr Real kTemperatureAgreement_K = 0.1;
constexpr Real kTemperatureFarOff_K = 2.0;
//! A given quality further than this from the derived one is replaced.
constexpr Real kQualityAgreement = 0.001;
//! Below this difference a given quality agrees without looking at its temperature.
constexpr Real kQualityUnchecked = 0.0001;
//! The temperature governs when its misfit [K] is at least this many times the
//! quality's, or the stream has no saturation states.
constexpr Real kTemperatureGovernsRatio = 10.0;
//! Liquid and vapour side enthalpies [J/kg] this far apart mark a temperature
//! as a pure fluid's saturation temperature.
constexpr Real kSaturationSidesApart = 0.1;
//! A quality alone fixes an end strictly inside this range (or when accepted).
constexpr Real kLowestOpenQuality = 0.0001;
constexpr Real kHighestOpenQuality = 0.9999;
//! A flow [kg/s] above this and a load [W] above this in magnitude are known.
constexpr Real kKnownFlow = 1.0e-10;
constexpr Real kKnownLoad = 1.0;
//! A pure fluid whose end temperatures lie closer than this [K] changes phase
//! at constant temperature.
constexpr Real kIsothermalEnds_K = 1.0;
//! Ends closer than this in enthalpy [J/kg] are one state.
constexpr Real kSameState = 0.1;

//! The state of `stream` at the end's pressure in `mode`, from the T, h or x passed.
struct Evaluated {
    Real T = 0.0;
    Real h = 0.0;
    Real x = 0.0;
    bool noTwoPhase = false;  //!< a quality was given, but the curve has no two-phase region
};
Evaluated Evaluate(Int stream, Int mode, Real p, Real T, Real h, Real x) {
    Evaluated e{T, h, x};
    Real dTdh = 0.0;
    Int status = 0;
    ComputeStreamState(stream, kRefinedState, mode, p, e.T, e.h, e.x, dTdh, status);
    e.noTwoPhase = status == kStateNoTwoPhaseRegion;
    return e;
}

//! The end from its enthalpy: temperature and quality derived, given ones that disagree replaced.
void FromEnthalpy(Int stream, bool messages, EndState& end, Int& status, RunStatus& runStatus) {
    const Real p = end(kEndPressure);
    Real& T = end(kEndTemperature);
    Real& x = end(kEndQuality);
    const Evaluated c = Evaluate(stream, kStateGivenEnthalpy, p, 0.0, end(kEndEnthalpy), 0.0);
    status = kEndCompleted;
    if (IsValueGiven(T) && std::abs(T - c.T) > kTemperatureAgreement_K) {
        if (messages) {
            RecordMessage(msg::GivenTemperatureReplaced, runStatus, stream, 0, 0, 0, p, T, c.T);
            if (std::abs(T - c.T) > kTemperatureFarOff_K)
                RecordMessage(msg::TemperatureReplacedByMore, runStatus, stream, 0, 0, 0, T, c.T);
        }
        status = kEndOverruled;
    }
    if (IsValueGiven(x) && std::abs(x - c.x) > kQualityAgreement) {
        if (messages) RecordMessage(msg::GivenQualityReplaced, runStatus, stream, 0, 0, 0, p, x, c.x);
        status = kEndOverruled;
    }
    T = c.T;
    x = c.x;
}

//! The end from its temperature: enthalpy and quality derived, the saturation
//! side chosen at a pure fluid's saturation temperature, a disagreeing quality
//! weighed against the temperature.
void FromTemperature(Int stream, Int side, bool messages, EndState& end, Int& status, RunStatus& runStatus) {
    const Real p = end(kEndPressure);
    Real& T = end(kEndTemperature);
    Real& h = end(kEndEnthalpy);
    Real& x = end(kEndQuality);
    Evaluated c = Evaluate(stream, kStateGivenTemperature, p, T, 0.0, 0.0);
    status = kEndCompleted;

    if (side > kMixtureGlide) {
        const Evaluated v = Evaluate(stream, kStateGivenTemperatureVapour, p, T, 0.0, 0.0);
        if (IsValueGiven(x)) {
            // At a saturation temperature the given quality places the state between the sides.
            c.h += (v.h - c.h) * x;
            c.x += (v.x - c.x) * x;
        } else if (std::abs(c.h - v.h) >= kSaturationSidesApart) {
            if (side == kSaturationLiquidSide) {
                status = kEndOverruled;
            } else if (side == kSaturationVapourSide) {
                c = v;
                status = kEndOverruled;
            } else {
                h = NotGivenReal;
                x = NotGivenReal;
                status = kEndUndetermined;
                if (messages) RecordMessage(msg::SaturationEndUndetermined, runStatus, stream, 0, 0, 0, T, p);
                return;
            }
        }
    }

    if (IsValueGiven(x)) {
        const Real dx = std::abs(x - c.x);
        Real misfit_K = 0.0;
        Evaluated q;
        if (dx > kQualityUnchecked && side != kNoSaturationStates) {
            q = Evaluate(stream, kStateGivenQuality, p, 0.0, 0.0, x);
            misfit_K = std::abs(T - q.T);
        }
        if (misfit_K >= kTemperatureAgreement_K || dx >= kQualityAgreement) {
            if (misfit_K >= kTemperatureGovernsRatio * dx || side == kNoSaturationStates) {
                if (messages) RecordMessage(msg::TemperatureGoverns, runStatus, stream, 0, 0, 0, p, T, x, c.x);
                status = kEndOverruled;
            } else {
                if (messages) {
                    RecordMessage(msg::QualityGoverns, runStatus, stream, 0, 0, 0, p, T, x, q.T);
                    if (misfit_K > kTemperatureFarOff_K)
                        RecordMessage(msg::TemperatureReplacedByMore, runStatus, stream, 0, 0, 0, T, q.T);
                }
                status = kEndOverruled;
                T = q.T;
                h = q.h;
                return;
            }
        }
    }
    h = c.h;
    x = c.x;
}

//! The side code of each end: a pure fluid condenses from its vapour side to
//! its liquid side when hot, and boils from its liquid side to its vapour side
//! when cold.
struct EndSides {
    Int inlet = kMixtureGlide;
    Int outlet = kMixtureGlide;
};
EndSides SidesOf(Int streamType, Int pureFluid) {
    if (pureFluid != kPureFluid) return {pureFluid, pureFluid};
    if (streamType == kHotStream) return {kSaturationVapourSide, kSaturationLiquidSide};
    return {kSaturationLiquidSide, kSaturationVapourSide};
}

}  // namespace

void ReconcileStreamEndState(Int stream, Int side, Int acceptBoundary, Int messageFlag, EndState& end, Int& status,
                             RunStatus& runStatus) {
    const bool messages = messageFlag != kMessagesOff;
    if (IsValueGiven(end(kEndEnthalpy))) return FromEnthalpy(stream, messages, end, status, runStatus);
    if (IsValueGiven(end(kEndTemperature))) return FromTemperature(stream, side, messages, end, status, runStatus);

    const Real x = end(kEndQuality);
    const bool given = IsValueGiven(x);
    const bool open = x > kLowestOpenQuality && x < kHighestOpenQuality;
    if (given && (acceptBoundary != 0 || open)) {
        const Evaluated q = Evaluate(stream, kStateGivenQuality, end(kEndPressure), 0.0, 0.0, x);
        // A quality between the phases on a curve that never leaves one phase
        // places no state: the curve's first point would stand in for it.
        if (q.noTwoPhase && open && messages)
            RecordMessage(msg::QualityWithoutTwoPhase, runStatus, stream, 0, 0, 0, end(kEndPressure), x);
        end(kEndTemperature) = q.T;
        end(kEndEnthalpy) = q.h;
        status = kEndCompleted;
        return;
    }
    status = given && acceptBoundary == 0 && side != kNoSaturationStates ? kEndBoundaryPending : kEndUndetermined;
}

void CompleteStreamFlowLoadAndEnds(Int stream, Int streamType, Int pureFluid, Int acceptBoundary, Int messageFlag,
                                   Int balanceMethod, EndState& inlet, EndState& outlet, Real& flow, Real& load,
                                   Int& inletStatus, Int& outletStatus, Int& flowKnown, Int& loadKnown,
                                   Int& boundaryPending, RunStatus& runStatus) {
    const bool messages = messageFlag != kMessagesOff;
    const bool hot = streamType == kHotStream;
    const EndSides sides = SidesOf(streamType, pureFluid);
    flowKnown = IsValueGiven(flow) && flow > kKnownFlow ? 1 : 0;
    loadKnown = IsValueGiven(load) && std::abs(load) > kKnownLoad ? 1 : 0;
    const EndState inletAsGiven = inlet;
    const EndState outletAsGiven = outlet;

    // A pure fluid whose ends lie within 1 K changes phase completely at its
    // saturation temperature: an end without enthalpy and quality gets the
    // quality of its side.
    const Real Tin = inlet(kEndTemperature);
    const Real Tout = outlet(kEndTemperature);
    if (pureFluid == kPureFluid && IsValueGiven(Tin) && IsValueGiven(Tout) &&
        std::abs(Tout - Tin) < kIsothermalEnds_K) {
        bool set = false;
        for (EndState* end : {&inlet, &outlet}) {
            if (IsValueGiven((*end)(kEndEnthalpy)) || IsValueGiven((*end)(kEndQuality))) continue;
            const bool vapour = (end == &inlet) == hot;
            (*end)(kEndQuality) = vapour ? 1.0 : 0.0;
            set = true;
        }
        if (set && messages)
            RecordMessage(msg::FullPhaseChangeQualities, runStatus, stream, 0, 0, 0, inlet(kEndQuality),
                          outlet(kEndQuality));
    }

    ReconcileStreamEndState(stream, sides.inlet, acceptBoundary, messageFlag, inlet, inletStatus, runStatus);
    ReconcileStreamEndState(stream, sides.outlet, acceptBoundary, messageFlag, outlet, outletStatus, runStatus);

    // Two ends in one state say nothing of the load: one of them is given up.
    if (inletStatus > kEndUndetermined && outletStatus > kEndUndetermined &&
        std::abs(outlet(kEndEnthalpy) - inlet(kEndEnthalpy)) < kSameState) {
        if (balanceMethod == kBalanceRecomputesInlet) {
            if (messages)
                RecordMessage(msg::InletStateGivenUp, runStatus, stream, 0, 0, 0, inlet(kEndTemperature),
                              outlet(kEndTemperature));
            inlet = inletAsGiven;
            inletStatus = kEndUndetermined;
        } else {
            if (messages)
                RecordMessage(msg::OutletStateGivenUp, runStatus, stream, 0, 0, 0, inlet(kEndTemperature),
                              outlet(kEndTemperature));
            outlet = outletAsGiven;
            outletStatus = kEndUndetermined;
        }
    }

    // The one of flow, load and the two ends that the other three give.
    const bool inletKnown = inletStatus > kEndUndetermined;
    const bool outletKnown = outletStatus > kEndUndetermined;
    const Int known = flowKnown + loadKnown + (inletKnown ? 1 : 0) + (outletKnown ? 1 : 0);
    const auto fromInlet = [&] {
        outlet(kEndEnthalpy) = inlet(kEndEnthalpy) + load / flow;
        ReconcileStreamEndState(stream, sides.outlet, acceptBoundary, messageFlag, outlet, outletStatus, runStatus);
    };
    const auto fromOutlet = [&] {
        inlet(kEndEnthalpy) = outlet(kEndEnthalpy) - load / flow;
        ReconcileStreamEndState(stream, sides.inlet, acceptBoundary, messageFlag, inlet, inletStatus, runStatus);
    };
    if (known == 4) {
        const Real dh = outlet(kEndEnthalpy) - inlet(kEndEnthalpy);
        if (balanceMethod == kBalanceRecomputesLoad)
            load = flow * dh;
        else if (balanceMethod == kBalanceRecomputesInlet)
            fromOutlet();
        else if (balanceMethod == kBalanceRecomputesFlow)
            flow = std::abs(load / dh);
        else
            fromInlet();
    } else if (known == 3) {
        if (!inletKnown) {
            fromOutlet();
        } else if (!outletKnown) {
            fromInlet();
        } else if (flowKnown == 0) {
            flow = std::abs(load / (outlet(kEndEnthalpy) - inlet(kEndEnthalpy)));
            flowKnown = 1;
        } else {
            load = flow * (outlet(kEndEnthalpy) - inlet(kEndEnthalpy));
            loadKnown = 1;
        }
    } else if (messages) {
        RecordMessage(msg::StreamNotSpecified, runStatus, stream);
    }

    boundaryPending = inletStatus == kEndBoundaryPending || outletStatus == kEndBoundaryPending ? 1 : 0;
    if (inletStatus == kEndBoundaryPending) inletStatus = kEndUndetermined;
    if (outletStatus == kEndBoundaryPending) outletStatus = kEndUndetermined;

    // A hot stream gives heat, a cold one takes it: a load of the other sign is not known.
    if ((hot && load > kKnownLoad) || (!hot && load < -kKnownLoad)) loadKnown = 0;
}

}  // namespace pf
