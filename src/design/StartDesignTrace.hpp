#pragma once
// The design trace: the listing of the design decisions on one output unit.
// Every trace line is a record whose first character is a blank.

#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

// Actions of StartDesignTrace.
inline constexpr Int kTraceOff = 0;          //!< no trace
inline constexpr Int kTraceOnPrinter = 1;    //!< the trace on the printer unit
inline constexpr Int kTraceWithBanner = 2;   //!< on the 80-column unit after a banner, else on the printer
inline constexpr Int kTraceOfDesignRun = 4;  //!< the 80-column unit, rewound: what a design run uses

//! Sets the trace unit for `action` and writes the start of the trace there.
//! A design run (action 4) traces on the 80-column unit (`PrintControl` word 2),
//! rewound first so that the trace replaces what that listing held; a unit of
//! 0 or less means no trace. Every other action first turns the trace off in
//! run 1 of a deck and restores the 80-column unit's sign in later runs; then
//! action 0 leaves the trace off, action 1 traces on the printer unit, action 2
//! writes the program banner with the deck's job name and titles on the
//! 80-column unit (the printer unit takes the trace when that one is off), and
//! any other action does nothing more.
void StartDesignTrace(PrintControl& pc, Int action, Int& traceUnit);

}  // namespace pf
