#pragma once
// The layer-count rules of one design iteration: the report of the hot/cold
// layer balance the latest sizing applied, the judgement of the iteration
// (are the allowed pressure drops used and the area margins met), and per
// stream the total layer width the next sizing is to provide, with the rules
// for layer counts and widths fixed by the input.

#include "design/DesignArrays.hpp"
#include "design/sizing/LayerCounts.hpp"
#include "stores/design/DesignIterationState.hpp"
#include "support/Types.hpp"

namespace pf {

//! `DesignOutcome` values.
inline constexpr Int kOutcomeConverged = 2;    //!< drops used and margins met
inline constexpr Int kOutcomeAcceptable = 1;   //!< margins met, no drop exceeded, some room left
inline constexpr Int kOutcomeFailed = 0;       //!< a drop exceeded, or margins short
inline constexpr Int kOutcomeFailedBoth = -1;  //!< a drop exceeded and margins short

//! `SeriesAvoidanceMode` values.
inline constexpr Int kSeriesAvoidanceOff = 1;
inline constexpr Int kWidenByTenPercent = 2;
inline constexpr Int kWidenByTwentyPercent = 3;

//! The exchanger the rules judge: the area design factor, the exchangers in
//! parallel, the effective width [m], and each stream's effective main-fin
//! length [m] and layers in one exchanger; and each stream's drop margin,
//! the share by which a rating of the core may find its drop above the
//! sizing's: the rules hold its drop within its allowance less that share
//! (0 holds it within the allowance).
struct LayerRuleBlock {
    Real areaDesignFactor = 1.0;
    Real parallelCount = 1.0;
    Real effectiveWidth = 0.0;
    const DesignStreamReals& effectiveMainFin;
    const DesignStreamReals& streamLayers;
    DesignStreamReals dropMargin{};
};

//! Whether a stream's drop holds its layers: with `dropFraction` of its
//! allowed drop used (its layer set's largest), it uses more than 95 % of it,
//! or one layer fewer of its `layers` would take it over (a layer fewer
//! raises the drop as the square of the flow per layer; a single layer
//! counts any drop above a millionth of the allowed, layers fixed by the
//! input none beyond 95 %).
bool DropHoldsLayers(Real layers, Real dropFraction, bool layersFixed);

//! Whether the layer-count rules have stopped stream s's layer gains in the
//! pass, two gains in a row having been without effect.
bool LayerGainsStopped(const LayerGainMemory& gains, Int s);

//! Judges the iteration into `st.DesignOutcome` and sets `st.StreamTotalWidth`
//! [m] for the next sizing. Reads the iteration's series avoidance mode,
//! layer balance state, drop fractions, area margins and mean temperature
//! differences of `st`; `st.FractionOfMaxDp` is each stream's whole drop over
//! its allowed drop, judged raised by its drop margin, and a layer set is
//! judged at the largest such fraction of its members. The width targets
//! take the raised fraction where it is above the used share (95 %), the
//! stream's own below. `st.MarginTrend` carries each stream's area-margin memory from
//! call to call.
//! While widening (series avoidance mode 2 or 3) the targets grow with each
//! stream's (or its set's weighted) mean temperature difference, by up to 10
//! or 20 %; a zero weight total or no spread of differences gives factor 1.
//! Streams that take no part (hotCold -1) are neither judged nor counted by
//! the rules for fixed layer counts. Trace lines go to `traceUnit` when it is
//! above 0.
//! A stream that sets the core's length (its margin met, at most 1.001) while
//! another stream's margin exceeds its own by more than 1 % is short of
//! surface for its share of the duty: the iteration is not converged, and the
//! stream gains at least a layer, by up to the ratio of the two margins (at
//! most 20 %), until two gains in a row, while it is more than 10 % short,
//! have each been without effect: each left it further short than the one
//! before, and raised its conductance per unit length by less than a quarter
//! of the gain's share of layers on a log scale; `st.LayerGains` remembers
//! that for the rest of the pass (cleared at the pass's first iteration).
void ApplyLayerCountRules(Int streamCount, Int traceUnit, const LayerFixing& fixing, const LayerRuleBlock& block,
                          DesignIterationState& st);

}  // namespace pf
