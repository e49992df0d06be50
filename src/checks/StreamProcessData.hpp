#pragma once
// The process conditions of every stream: flows, end temperatures, qualities,
// pressures and allowed pressure losses, heat loads, and the stream type.

#include "stores/Capacities.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Hot/cold class of a stream as sorted by the stream process checks.
inline constexpr Int kNotClassed = 0;
inline constexpr Int kHotClass = 1;
inline constexpr Int kColdClass = 2;

//! The context and unit codes of the input checks, the only ones the stream
//! process checks know.
inline constexpr Int kProcessCheckContext = 4;
inline constexpr Int kProcessCheckUnits = 3;

//! Checks the process items of streams 1 to numberOfStreams (lines 202 to 212,
//! 132.6 and the draw-off parents of line 225), completes missing pressures from
//! those given, sorts the streams into hot and cold (classList, 1 hot, 2 cold,
//! 0 not classed) and checks their stream types. Fills `ApThx`, `Astream` and
//! `Istream` of the array model. contextCode and unitCode must be
//! kProcessCheckContext and kProcessCheckUnits; calculationMode is the
//! calculation mode of the run.
void CheckStreamProcessData(Int contextCode, Int unitCode, Int calculationMode, Int numberOfStreams,
                            IntArray1<kStreamCapacity>& classList, RunStatus& status);

}  // namespace pf
