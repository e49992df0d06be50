#pragma once
// Bounds on the heat loads the streams' data leave open, and the sharing of a
// missing duty: the largest duty of a pair of streams before their outlet
// temperatures cross, each stream's maximum load up to the extreme inlet
// temperature of the run, and the spread of the missing duty over three or
// more streams in proportion to their maximum loads.
//
// Loads are signed by side (hot negative, cold positive), flows in kg/s, the
// heat leak L in W gained from the surroundings: a balanced set has
// sum of loads = L. "Cold" is stream type 2 or above.

#include "streams/StreamEndState.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The end states of every stream (inlets or outlets), indexed by stream.
using StreamEnds = Array1<EndState, ArrayModel::MaxStreams>;

//! Two streams: entry 1 evaluated on the property data of stream 1, entry 2 on
//! those of stream 2 (so the pair is streams 1 and 2 of the run); of the
//! outlets only pressure and enthalpy are read. streamMax gets each stream's
//! load [W, signed] in reaching the other's inlet temperature at its outlet
//! pressure, largestDuty the smaller magnitude of the two, and dutyBound the
//! largest duty at which the hot stream still leaves warmer than the cold one
//! (20 halvings of 0..largestDuty: within largestDuty / 2^20). Flows that are
//! not positive give zero duties.
void FindMaxDutyWithoutCross(const RealArray1<2>& flow, const Array1<EndState, 2>& inlet,
                             const Array1<EndState, 2>& outlet, RealArray1<2>& streamMax, Real& largestDuty,
                             Real& dutyBound);

//! Each present stream's maximum load [W, signed] into maxLoad (every entry
//! first 0): the load in reaching its target at its outlet pressure, the
//! lowest inlet temperature of the run for a hot stream and the highest for
//! the others, or the inlet temperature of stream k for a target link -k; a
//! link +k takes the load up to stream k's inlet enthalpy. A heat leak above
//! 1 W in magnitude is added to one side's maxima in proportion to the
//! streams' flows: to the cold side when it is positive, to the hot side when
//! negative, to the only side there is.
void SolveOutletTemperaturesFromBalance(Int streamCount, const StreamCodes& streamType, const StreamCodes& targetLink,
                                        const StreamReals& flow, const StreamEnds& inlet, const StreamEnds& outlet,
                                        Real heatLeak, StreamReals& maxLoad);

//! Three or more streams: each present stream without a known load (loadKnown
//! 0) gets its side's common fraction of its maximum load as its load, and
//! factor gets a scale factor per stream (every entry first 0, present streams
//! 1 unless their side's known loads are scaled), so that hot and cold loads
//! and the heat leak balance as nearly as the maxima allow. A stream with a
//! positive target link takes its maximum as its load.
void DistributeHeatLoadOverStreams(Int streamCount, const StreamCodes& streamType, const StreamCodes& loadKnown,
                                   const StreamCodes& targetLink, Real heatLeak, const StreamReals& maxLoad,
                                   StreamReals& load, StreamReals& factor);

}  // namespace pf
