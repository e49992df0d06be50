#pragma once
// The marks a design leaves on the results it hands back: a host reads a
// value and its status, never the run's warnings, so a result the design
// itself found unfit carries the status of a value in error.

#include "bridge/HostBridge.hpp"

namespace pf {

//! The size results of a design handed back over its size limits
//! (`Exch_CoreLength`, `Exch_CoreWidth`, `Exch_StackHeight`, each where its
//! limit is exceeded) get the host status of a value in error. Nothing is
//! marked after any other run.
void MarkDesignSizeResults(pfbridge::ScalarMap* scalars);

//! The drops of a design handed back unconverged (error 386) that are above
//! their allowance get the host status of a value in error, each with its
//! share of the allowance (`Strm_PressureDrop` and `Strm_PercentAllowedDP`
//! where `Strm_PercentAllowedDP` is above 100). Nothing is marked after any
//! other run.
void MarkUnconvergedDesignDrops(pfbridge::ArrayMap* arrays, bool shortSet);

//! The pressures of a design that no exchanger can have (a design that failed
//! its allowed drops by far) get the host status of a value in error: per
//! stream an absolute outlet pressure of 0 or below, and a drop
//! (`Strm_PressureDrop`, `Strm_TotalPressureDrop`, or `Strm_PressureChange`
//! as a fall) above the stream's inlet pressure; and every point of the
//! stream profiles whose absolute pressure is 0 or below, with its pressure
//! change. `shortSet` says the short design set was sent: only its keys are
//! marked. Nothing is marked after a rating.
void MarkImpossibleDesignPressures(pfbridge::ArrayMap* arrays, bool shortSet);

}  // namespace pf
