#pragma once
// The simulation's composite curves: the exchanger's required UA from the hot
// and cold composite curves, the records the host reads of them, each
// stream's enthalpy and pressure along them, which axial stations carry hot
// and cold streams, the overlap coordinate of every station and the table of
// stream ends that places each stream's ends on the required-UA axis.

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! `ComputeRequiredUAFromCurves` mode of the start of a simulation (and the
//! design's hand-over); any other mode writes the final UA.
inline constexpr Int kCompositeAtStart = 1;
inline constexpr Int kCompositeAtResults = 2;

//! The smallest composite temperature difference the UA integral divides by
//! [K]: a smaller one counts as this, with its sign.
inline constexpr Real kLeastCompositeDifference_K = 0.001;

//! Integrates the reciprocal log-mean temperature difference over the duty of
//! the `CompositeCurves` into the required UA and writes the exchanger
//! results of `mode`, the composite curve records, each stream's enthalpy and
//! pressure at every composite point, and each taking-part stream's composite
//! range in `Istream`.
void ComputeRequiredUAFromCurves(Int mode);

//! Builds the composite curves from the stream rows, withdraws a temperature
//! cross and at the results (mode 2) turns one deeper than
//! `CompositeCrossTolerance` into warning 329, computes the required UA and
//! lays out the coverage codes, overlap coordinates and stream-end table.
void BuildSimulationCompositeCurves(Int mode, RunStatus& status);

//! The depth of the deepest temperature cross of the `CompositeCurves`: the
//! largest cold less hot composite temperature, 0 without a cross [K].
Real CompositeCrossDepth();

//! The depth of cross a result may show without crossing [K]: `toleranceQ`
//! times the span of the composite temperatures (hottest hot less coldest
//! cold), at least kLeastCrossDepth_K. A pinched result, an outlet brought to
//! the other stream's inlet with its load within `toleranceQ` of its
//! maximum, touches the other curve by about as much.
Real CompositeCrossTolerance(Real toleranceQ);

//! The least depth of cross the results take for one [K] (the composite
//! build flags a hot composite less than this above the cold one).
inline constexpr Real kLeastCrossDepth_K = 0.001;

//! The part of `BuildSimulationCompositeCurves` after the required UA: adds
//! each taking-part stream's code to the coverage of the axial positions of
//! its stretch (with its distributors when they transfer heat) and records
//! the stretch in `Istream`; computes the overlap coordinate of every
//! station; and sorts the stream ends by overlap coordinate into the
//! stream-end table, every end of a taking-part stream with its entry (an end
//! without a station at position 0 and fraction 0).
void LayOutStreamsAlongExchanger();

}  // namespace pf
