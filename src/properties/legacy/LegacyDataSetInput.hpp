#pragma once
// The legacy data-set path's own routines for one stream data set: its
// item-by-item input check, the gap fills of its flagged columns and its
// card-form input echo. The path's driver (the data-set check of
// `LegacyPropertyInput.hpp`) calls them.

#include <array>
#include <vector>

#include "properties/PropertyPackageMessages.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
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

//! The point columns of a legacy data set as its checker receives them: 24
//! values (value q belongs to point q) of each of the input lines 311 to 316,
//! 318, 319, 321 to 323 and 331 to 335, in the units of the set.
class LegacyPointColumns {
public:
    static constexpr Int kPoints = 24;
    static constexpr std::array<Int, 16> kLines{311, 312, 313, 314, 315, 316, 318, 319,
                                                321, 322, 323, 331, 332, 333, 334, 335};
    //! Value `point` of the column of input line `line` (one of kLines).
    Real& operator()(Int point, Int line) { return values_(point, ColumnOf(line)); }
    Real operator()(Int point, Int line) const { return values_(point, ColumnOf(line)); }

private:
    static Int ColumnOf(Int line);
    RealArray2<kPoints, static_cast<Int>(kLines.size())> values_{FillWith, NotGivenReal};
};

//! Checks and completes the property input of data set `set` on the legacy
//! data-set path, item by item, into the property work arrays: `level` is the
//! set's position in its stream (0 for a stream of one set), nL, nC and nV
//! its numbers of liquid, T-h-x and vapour points. A liquid or vapour point
//! whose property checks raise errors is dropped (its messages withdrawn,
//! warning 841 or 842 in their place, 10000 K added to its temperature), at
//! most all but one point of each table.
void CheckLegacyDataSetInput(PropertyPrintContext& context, Int set, Int level, Int nL, Int nC, Int nV,
                             LegacyPointColumns& columns, RunStatus& runStatus);

}  // namespace pf
