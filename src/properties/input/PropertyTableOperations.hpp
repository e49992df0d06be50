#pragma once
// Operations on the stream property input held per data block in the property
// input tables: the two-way copy between the tables and the deck-form property
// input store, the re-grid of one property column onto new points, the
// renumbering and sorting of the blocks by stream, and two look-ups.

#include <span>

#include "support/Types.hpp"

namespace pf {

//! Directions of CopyStreamPropertyInputTables.
inline constexpr Int kStoreToTables = 1;
inline constexpr Int kTablesToStore = 2;

//! Direction 1 copies the stream data sets of the property input store into the
//! property input tables, 2 the tables back into the store; any other direction
//! copies nothing. In every direction each block whose stream number (header
//! value 1, rounded) is 1 to 20 becomes the stream's last block, and its first
//! block when that is still 0; a block of any other number belongs to no stream.
void CopyStreamPropertyInputTables(Int direction);

//! Rewrites column `column` of data block `block` with `count` new points: new
//! point k takes the old value at point firstSource(k) (0: none), interpolated
//! towards old point secondSource(k) when that is another point, at the
//! reference value RegridReferenceValues(k). Points above `count` become not given.
void RegridStreamPropertyColumn(Int column, std::span<const Int, 24> firstSource, std::span<const Int, 24> secondSource,
                                Int block, Int count);

//! The value of column `column` of block `block` at new point `newPoint`,
//! interpolated between old points oldPointA and oldPointB in the column's
//! reference column (column 14, the vapour density, in its reciprocal) and held
//! near the two old values. Equal reference values at the two old points give
//! the value at oldPointA.
void InterpolatePropertyColumnPoint(Int newPoint, Int column, Int oldPointA, Int oldPointB, Int block, Real& value);

//! Every data block of the tables whose stream number is a gets b, and every
//! one whose number is b gets a.
void SwapStreamNumbers(Int a, Int b);

//! A block with stream number s (1 to 20) gets newNumbers(s) when that is not 0;
//! blocks of other numbers are left alone.
void RenumberDataBlockStreams(std::span<const Int, 20> newNumbers);

//! Reorders the 40 blocks (header, points and unit code together) so that the
//! blocks of streams 1 to 20 come first in ascending stream order, blocks of
//! one stream in their old order; the blocks of other numbers (0, negative,
//! above 20, not given) follow in their old order.
void SortDataBlocksByStream();

//! Streams 1 and 2 exchange their numbers, then the blocks are sorted.
void SwapFirstTwoStreams();

//! The quantity kind of a property value: table 1 by column of the block
//! points, table 2 by header value, table 3 by component header item; -9 for
//! any other table or entry.
Int GetPropertyQuantityKind(Int table, Int entry);

//! Header value k (1 to 26) of the occurrence-th data block whose stream number
//! equals `stream`; k = 0 gives the block's number. Not given when k is outside
//! 0 to 26 or there is no such block.
Real GetDataSetHeaderValue(Int k, Int stream, Int occurrence);

}  // namespace pf
