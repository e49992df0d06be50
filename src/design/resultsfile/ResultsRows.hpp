#pragma once
// A row of the results file given as a list: up to six numbers placed from
// place 1, the places after them fill.

#include <initializer_list>

#include "design/resultsfile/ResultsFraming.hpp"
#include "services/values/ValueGiven.hpp"
#include "support/Types.hpp"

namespace pf {

//! Writes one row of `values` (at most six; the rest of the row fill).
inline void WriteRowOf(ResultsBlockWriter& w, std::initializer_list<Real> values) {
    Int place = 0;
    for (const Real v : values) w(++place) = v;
    w.WriteRow();
}

//! A stored real, or the fill value when it is not given.
inline Real NegatedOrFill(Real value) { return IsValueGiven(value) ? -value : kResultsFill; }

}  // namespace pf
