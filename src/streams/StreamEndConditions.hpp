#pragma once
// The end conditions of a run's streams as a closed set: every stream's inlet
// and outlet state, mass flow and heat load, such that the hot loads
// (negative), the cold loads (positive) and the heat leak add up.

#include "streams/StreamEndState.hpp"
#include "support/Types.hpp"

namespace pf {

//! Balance modes: the balance tolerance and whether a single missing load is
//! closed from the others.
inline constexpr Int kBalanceNone = 0;        //!< no closure; 10 % tolerance
inline constexpr Int kBalanceSimulation = 1;  //!< 0.1 % tolerance
inline constexpr Int kBalanceDesign = 2;      //!< 10 % tolerance, a warning from 1 %

//! Duty options: the duty chosen for a two-stream exchanger between the duty
//! bound (the outlets at one temperature) and the largest duty. Options 11 and
//! above take the bound plus max(0.1, (n - 1) / n) of the span, n = option -
//! 10; every other option takes the bound.
inline constexpr Int kDutyLargest = 1;
inline constexpr Int kDutyBound = 2;  //!< also 0; 866 when the loads pass it
inline constexpr Int kDutyTenthAboveBound = 3;
inline constexpr Int kDutyFractionBase = 10;

//! Results of the completion.
inline constexpr Int kEndConditionsIncomplete = 0;
inline constexpr Int kEndConditionsComplete = 1;
inline constexpr Int kEndConditionsCompleteWithErrors = 2;

//! A run's stream tables as the completion takes them, per stream: the codes
//! it reads (type, `KsimulQ`, balance method, and the target link: 0 every
//! maximum load runs to the extreme inlet temperature), and the flow [kg/s],
//! load [W], load fraction and maximum load [W] it completes.
struct StreamBalanceTables {
    StreamCodes type{};
    StreamCodes loadChange{};  //!< `KsimulQ`
    StreamCodes balanceMethod{};
    StreamCodes targetLink{};
    StreamReals flow{FillWith, NotGivenReal};
    StreamReals load{FillWith, NotGivenReal};
    StreamReals loadFraction{FillWith, NotGivenReal};
    StreamReals maxLoad{FillWith, 0.0};
};

//! Completes streams 1 to streamCount (at most 20) in place: each by itself
//! with flow, load and both ends from one another (`CompleteStreamFlowLoadAndEnds`),
//! a single missing load from the balance, load fractions (loadFraction: the
//! required fraction of the stream's maximum load, NotGivenReal where none is
//! required), the condensing hot stream and the thermosiphon outlet of a
//! two-stream exchanger, the two-stream duty estimate, the missing duty spread
//! over three or more streams, the balance checked (863 to 867) and, where
//! loadChange (`KsimulQ`) lets a stream carry it, closed. targetLink per
//! stream: 0 the extreme inlet temperature of the run, -k stream k's inlet
//! temperature, +k stream k's inlet enthalpy bounds the maximum load.
//! Loads take the sign of their stream type at entry; on return loadFraction
//! holds the fraction of the maximum load reached (NotGivenReal for two
//! streams without a duty estimate) and maxLoad the maximum loads [W]. Every
//! stream gets note 860. result: kEndConditionsComplete, or
//! kEndConditionsCompleteWithErrors when errors were counted during the call,
//! or kEndConditionsIncomplete (with error 870 unless other errors were counted).
void CompleteStreamEndConditions(Int balanceMode, Int dutyOption, Int streamCount, Real heatLeak,
                                 StreamEndTable& endConditions, StreamBalanceTables& tables, Int& result,
                                 RunStatus& runStatus);

//! The same with every maximum load bounded by the extreme inlet temperature
//! of the run (target links 0) and no load fraction required; the maximum
//! loads are not returned. No step of a run calls this form.
void CompleteStreamEndConditions(Int balanceMode, Int dutyOption, Int streamCount, const StreamCodes& streamType,
                                 const StreamCodes& loadChange, const StreamCodes& balanceMethod, Real heatLeak,
                                 StreamEndTable& endConditions, StreamReals& flow, StreamReals& load, Int& result,
                                 RunStatus& runStatus);

}  // namespace pf
