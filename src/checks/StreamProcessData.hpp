#pragma once
// The process conditions of every stream: flows, end temperatures, qualities,
// pressures and allowed pressure losses, heat loads, and the stream type.

#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

// Places within the stream end conditions `ApThx`(quantity, end, stream).
inline constexpr Int kEndPressure = 1;     //!< [Pa]
inline constexpr Int kEndTemperature = 2;  //!< [K]
inline constexpr Int kEndEnthalpy = 3;     //!< specific enthalpy [J/kg]
inline constexpr Int kEndQuality = 4;      //!< vapour mass fraction
inline constexpr Int kInletEnd = 1;
inline constexpr Int kOutletEnd = 2;

//! Hot/cold class of a stream as sorted by the stream process checks.
inline constexpr Int kNotClassed = 0;
inline constexpr Int kHotClass = 1;
inline constexpr Int kColdClass = 2;

//! Stream types (`Istream` element 1).
inline constexpr Int kHotStream = 1;
inline constexpr Int kColdStream = 2;
inline constexpr Int kThermosiphonStream = 3;

//! Checks the process items of streams 1 to numberOfStreams (lines 202 to 212,
//! 132.6 and the draw-off parents of line 225), completes missing pressures from
//! those given, sorts the streams into hot and cold (classList, 1 hot, 2 cold,
//! 0 not classed) and checks their stream types. Fills `ApThx`, `Astream` and
//! `Istream` of the array model. contextCode 4 and unitCode 3 are the only
//! codes it knows; calculationMode 4 is a design run.
void CheckStreamProcessData(Int contextCode, Int unitCode, Int calculationMode, Int numberOfStreams,
                            IntArray1<20>& classList, RunStatus& status);

}  // namespace pf
