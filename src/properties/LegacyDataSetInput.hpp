#pragma once
// The legacy data-set path's own routines for one stream data set: the gap
// fills of its flagged columns and its card-form input echo. The path's
// driver (the data-set check of `LegacyPropertyInput.hpp`) calls them.

#include <vector>

#include "properties/PropertyPackageMessages.hpp"
#include "support/Types.hpp"

namespace pf {

//! Fills, at the positions whose flag is 1, the values of `column` not given:
//! the mean of the last given and the next value when both are given, else
//! the one of them that is (a fill from the next value also fills every
//! earlier position still missing). Adds 1 to `fills` per fill. Positions
//! whose flag is 0 are neither filled nor remembered as the last given value.
void FillFlaggedColumnGaps(const std::vector<Int>& flags, std::vector<Real>& column, Int& fills);

//! Fills, at the flagged (nonzero) points whose y is not given, y on the
//! straight line through the nearest given neighbours in x: between them
//! when there is one on each side, extended through the two nearest given
//! points on one side otherwise. A value filled earlier counts as given for
//! later points. Adds 1 to `fillCount` per fill.
void FillFlaggedGapsLinearly(const std::vector<Int>& flags, const std::vector<Real>& x, std::vector<Real>& y,
                             Int& fillCount);

//! The value at x on the line through (xa, ya) and (xb, yb); ya when xa and
//! xb are equal.
Real InterpolateLinearly(Real xa, Real ya, Real xb, Real yb, Real x);

//! Prints data set `set` (1 to 40) on the context's main unit as its input
//! cards would read: the header, lines 302 to 305 with their code words and
//! the liquid, T-h-x and vapour tables six points to a record.
void PrintStreamPropertyInput(PropertyPrintContext& context, Int set);

}  // namespace pf
