#pragma once
// The stream property profiles and end properties of the simulation results:
// each stream's state and liquid and vapour properties at up to 25 points
// along the exchanger and at its inlet and outlet, and its liquid and vapour
// flows at both ends. Every value comes from the stream's local state at the
// point's pressure and specific enthalpy; a failed evaluation is not looked at
// and its values are stored as they come. Nothing is logged.

#include <array>

#include "stores/run/words/ApThxWords.hpp"
#include "support/Types.hpp"

namespace pf {

//! A stream end's state: pressure [Pa], temperature [K], specific enthalpy
//! [J/kg], quality, in the order of `ApThx`.
using StreamEndState = std::array<Real, kEndQuantities>;

//! Samples the profile of `stream` at the caller's point `index` of its range
//! first..last (the simulation: axial position numbers between the stream's
//! ends; the design: its step numbers). The range is cut into 24 steps of at
//! least 1; the point becomes the next profile row when its nearest step
//! (halves away from zero) lies beyond the rows taken, until 25 are taken.
//! Rows are consecutive however far the steps jump. `count` is the stream's
//! row counter, owned by the caller (0 before its pass, `ProfilePointCount`
//! after it). A row holds the state and properties at `pressure` [Pa] and
//! `enthalpy` [J/kg], `voidFraction` and the index.
void AddStreamPropertyProfilePoint(Int index, Int first, Int last, Int stream, Real pressure, Real enthalpy,
                                   Real voidFraction, Int& count);

//! Evaluates `propertyStream` at the pressure and specific enthalpy of
//! `endState` and stores the state (temperature and quality recomputed) and
//! its phase properties into the `StreamEndProperties` entry (`stream`, `end`),
//! `end` kInletEnd or kOutletEnd; the void fraction and point number of the
//! entry are left alone.
void StoreStreamEndProperties(Int end, Int propertyStream, Int stream, const StreamEndState& endState);

//! The end properties of both ends of every stream of the run from its
//! completed end conditions (`ApThx`), and its liquid and vapour flows there
//! (`RRstream` words 24 to 27): W (1 - x) and W x, W the stream's flow and x
//! the quality evaluated at the end. A stream without exchange (flow direction
//! 4) gets neither.
void StoreStreamEndPropertySets();

}  // namespace pf
