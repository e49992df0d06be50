#pragma once
// A stream's end states: one end completed from what was given (enthalpy,
// else temperature, else quality), and one stream's flow, heat load and both
// ends completed from one another. Both run inside the per-stream passes of
// the end-condition completion, silently in every pass but the last.
//
// An end state is four reals (the words of ApThxWords.hpp): pressure [Pa],
// temperature [K], specific enthalpy [J/kg], vapour mass fraction. A value is
// given when `IsValueGiven` says so; a cleared value is NotGivenReal. The
// pressure is used as it stands.

#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! One end of a stream: pressure, temperature, specific enthalpy, quality.
using EndState = RealArray1<kEndQuantities>;
//! Per-stream tables of the stream set-up and the end-condition completion.
using StreamReals = RealArray1<ArrayModel::MaxStreams>;
using StreamCodes = IntArray1<ArrayModel::MaxStreams>;
//! The `StreamEndConditions` of every stream, shaped as `ApThx` (quantity, end, stream).
using StreamEndTable = RealArray3<kEndQuantities, 2, ArrayModel::MaxStreams>;

//! `PureFluidFlag` of a stream at its outlet pressure; the same numbers serve
//! as the `SaturationSideCode` both ends start with.
inline constexpr Int kNoSaturationStates = -1;  //!< the bubble point cannot be evaluated
inline constexpr Int kMixtureGlide = 0;         //!< bubble and dew points at least 0.1 K apart
inline constexpr Int kPureFluid = 1;            //!< less than 0.1 K apart
//! `SaturationSideCode` of an end: at a pure fluid's saturation temperature a
//! temperature alone does not fix the state (kPureFluid), or the end takes the
//! liquid or the vapour side.
inline constexpr Int kSaturationLiquidSide = 2;
inline constexpr Int kSaturationVapourSide = 3;

//! `EndStatus` of a completed end.
inline constexpr Int kEndBoundaryPending = -1;  //!< only a quality of 0 or 1 given, not accepted yet
inline constexpr Int kEndUndetermined = 0;
inline constexpr Int kEndCompleted = 1;  //!< every given value agreed
inline constexpr Int kEndOverruled = 2;  //!< a given value was replaced, or a side chosen

//! The refine argument of every state evaluation here: refinement on.
inline constexpr Int kRefinedState = 1;

//! Message flags of the completion passes.
inline constexpr Int kMessagesOff = 0;
inline constexpr Int kMessagesOn = 1;

//! Completes one end of stream `stream` in place. From the enthalpy it derives
//! temperature and quality, else from the temperature (taking the saturation
//! side `side` at a pure fluid's saturation temperature) enthalpy and quality,
//! else from a quality alone the temperature and enthalpy; a quality of 0 or 1
//! (outside 0.0001..0.9999) fixes the end only when `acceptBoundary` is 1.
//! Given values that disagree with the derived ones are logged (851 to 855,
//! 861; only with kMessagesOn) and replaced. `status` gets the `EndStatus`.
void ReconcileStreamEndState(Int stream, Int side, Int acceptBoundary, Int messageFlag, EndState& end, Int& status,
                             RunStatus& runStatus);

//! Completes stream `stream` of type `streamType` (1 hot, 2 cold, 3
//! thermosiphon): reconciles both ends and computes the one of flow [kg/s],
//! heat load [W] and the two ends that is missing from the other three, or,
//! when all four are known, the one `balanceMethod` names. A flow is known
//! above 1e-10 kg/s, a load above 1 W in magnitude; flowKnown and loadKnown
//! (0/1) say which are on return, a load of the wrong sign for the stream type
//! being not known. inletStatus and outletStatus get `EndStatus` values (never
//! kEndBoundaryPending); boundaryPending is 1 when an end waited for its
//! boundary quality to be accepted. Messages 856 to 859 (and those of
//! `ReconcileStreamEndState`) only with kMessagesOn.
void CompleteStreamFlowLoadAndEnds(Int stream, Int streamType, Int pureFluid, Int acceptBoundary, Int messageFlag,
                                   Int balanceMethod, EndState& inlet, EndState& outlet, Real& flow, Real& load,
                                   Int& inletStatus, Int& outletStatus, Int& flowKnown, Int& loadKnown,
                                   Int& boundaryPending, RunStatus& runStatus);

}  // namespace pf
