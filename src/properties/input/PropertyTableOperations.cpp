#include "properties/input/PropertyTableOperations.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <source_location>

#include "properties/input/PropertyLineColumnMap.hpp"
#include "services/values/SortWithIndex.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/services/ComponentDataConversionWork.hpp"
#include "support/IndexError.hpp"

namespace pf {

namespace {

using Tables = PropertyInputTables;

constexpr Int kPoints = Tables::PointCount;
constexpr Int kBlocks = Tables::DataBlockCapacity;
constexpr Int kStreams = Tables::StreamCount;

//! What a stream number that cannot be rounded to an integer reads as: it
//! equals no stream number a caller can name.
constexpr Int kNoStreamNumber = std::numeric_limits<Int>::min();

//! The stream number a block header holds as a real, rounded half away from
//! zero (0 for the not-given marker of an unused block).
Int StreamNumberOf(Real x) {
    if (!(std::fabs(x) < 1.0e15)) return kNoStreamNumber;  // not a number, or far outside any stream
    return static_cast<Int>(std::llround(x));
}

Int BlockStreamNumber(const Tables& t, Int block) { return StreamNumberOf(t.DataBlockHeader(1, block)); }

bool IsStreamNumber(Int s) { return s >= 1 && s <= kStreams; }

//! The lines of a data set that its deck record holds besides its line table,
//! four rows of six points per line from `firstRow` on.
struct DeckRecordLines {
    Int firstLine, lastLine, firstRow;
};
constexpr std::array<DeckRecordLines, 3> kDeckRecordLines{{
    {311, 316, 4},   // liquid temperature to surface tension
    {321, 323, 28},  // curve temperature, enthalpy and quality
    {331, 336, 52},  // vapour temperature to surface tension
}};
constexpr Int kRowsPerPointLine = 4;
constexpr Int kItemsPerRow = PropertyInputStore::ItemsPerRow;

//! Header values: three rows of six from lines 302 to 304, then line 305, then
//! the two items of line 306.
constexpr Int kHeaderRowLines = 3;
constexpr Int kLine305First = 19;
constexpr Int kLine306First = 25;
//! The column of line 306 in the line table (line 301 is column 1).
constexpr Int kLine306Column = 306 - 300;

//! Makes block p its stream's last block, and its first when the stream has none
//! yet; a block of a number outside 1 to 20 belongs to no stream.
void NoteStreamBlock(Tables& t, Int p) {
    const Int s = BlockStreamNumber(t, p);
    if (!IsStreamNumber(s)) return;
    if (t.StreamBlockRange(kBlockRangeFirst, s) == 0) t.StreamBlockRange(kBlockRangeFirst, s) = p;
    t.StreamBlockRange(kBlockRangeLast, s) = p;
}

//! The reference column of a property column: the temperature of its phase.
Int ReferenceColumn(Int column) {
    if (column <= 10) return 1;
    if (column <= 30) return 11;
    return 31;
}

//! Vapour density: interpolated in its reciprocal, the specific volume, which
//! for a gas is nearly linear in temperature.
constexpr Int kReciprocalColumn = 14;

}  // namespace

void CopyStreamPropertyInputTables(Int direction) {
    Tables& t = propertyInputTables();
    PropertyInputStore& s = propertyInputStore();
    const bool copies = direction == kStoreToTables || direction == kTablesToStore;
    const bool toTables = direction == kStoreToTables;
    auto move = [toTables](auto& inTables, auto& inStore) {
        if (toTables)
            inTables = inStore;
        else
            inStore = inTables;
    };

    if (copies) move(t.PropertyInputTableCounts(kTableBlockCount), s.StreamDataSetCount);
    const Int n = t.PropertyInputTableCounts(kTableBlockCount);
    if (copies)
        for (Int p = 1; p <= n; ++p) move(t.DataBlockUnitCode(p), s.StreamDataSetUnitCodes(p));

    for (Int p = 1; p <= n; ++p) {
        if (copies)
            for (Int row = 1; row <= kHeaderRowLines; ++row)
                for (Int item = 1; item <= kItemsPerRow; ++item)
                    move(t.DataBlockHeader(kItemsPerRow * (row - 1) + item, p), s.StreamDataSetRows(item, row, p));
        NoteStreamBlock(t, p);
        if (!copies) continue;

        for (Int item = 1; item <= kItemsPerRow; ++item)
            move(t.DataBlockHeader(kLine305First + item - 1, p), s.Line305Values(item, p));
        for (Int item = 1; item <= 2; ++item)
            move(t.DataBlockHeader(kLine306First + item - 1, p), s.StreamDataSetColumns(item, kLine306Column, p));

        for (Int line = kFirstPointLine; line <= kLastPointLine; ++line) {
            const Int m = PropertyLineColumn(line);
            if (m == 0) continue;
            for (Int point = 1; point <= kPoints; ++point)
                move(t.DataBlockPoints(point, m, p), s.StreamDataSetColumns(point, line - 300, p));
        }
        // The deck record comes last: on the way in its values win over the
        // line table's for the lines both hold.
        for (const DeckRecordLines& lines : kDeckRecordLines)
            for (Int line = lines.firstLine; line <= lines.lastLine; ++line) {
                const Int m = PropertyLineColumn(line);
                const Int row = lines.firstRow + kRowsPerPointLine * (line - lines.firstLine);
                for (Int point = 1; point <= kPoints; ++point)
                    move(t.DataBlockPoints(point, m, p),
                         s.StreamDataSetRows((point - 1) % kItemsPerRow + 1, row + (point - 1) / kItemsPerRow, p));
            }
    }
}

void RegridStreamPropertyColumn(Int column, std::span<const Int, 24> firstSource, std::span<const Int, 24> secondSource,
                                Int block, Int count) {
    if (count > kPoints) ThrowIndexError(count, kPoints, std::source_location::current());
    Tables& t = propertyInputTables();
    RealArray1<kPoints> work{FillWith, NotGivenReal};
    for (Int k = 1; k <= count; ++k) {
        const Int v = firstSource[static_cast<std::size_t>(k - 1)];
        const Int w = secondSource[static_cast<std::size_t>(k - 1)];
        if (v != 0) work(k) = t.DataBlockPoints(v, column, block);
        if (w != 0 && w != v) InterpolatePropertyColumnPoint(k, column, v, w, block, work(k));
    }
    for (Int point = 1; point <= kPoints; ++point) t.DataBlockPoints(point, column, block) = work(point);
}

void InterpolatePropertyColumnPoint(Int newPoint, Int column, Int oldPointA, Int oldPointB, Int block, Real& value) {
    const Tables& t = propertyInputTables();
    const Int r = ReferenceColumn(column);
    const Real x = componentDataConversionWork.RegridReferenceValues(newPoint);
    const Real xv = t.DataBlockPoints(oldPointA, r, block);
    const Real xw = t.DataBlockPoints(oldPointB, r, block);
    const Real yv = t.DataBlockPoints(oldPointA, column, block);
    const Real yw = t.DataBlockPoints(oldPointB, column, block);
    if (xw == xv) {
        // Two old points at one reference value give no slope: the first stands.
        value = yv;
        return;
    }
    const Real f = (x - xv) / (xw - xv);
    Real y = column == kReciprocalColumn ? 1.0 / (1.0 / yv + f * (1.0 / yw - 1.0 / yv)) : yv + f * (yw - yv);

    // Far outside the two old values the straight line is not believed: a value
    // beyond 0.8 of the lower or 1.2 of the higher is drawn back towards them.
    const Real lo = 0.8 * std::min(yv, yw);
    const Real hi = 1.2 * std::max(yv, yw);
    if (y < lo) {
        y = lo - 0.2 * (lo - y);
        y = std::max(y, 0.25 * lo);
    } else if (y > hi) {
        y = hi + 0.2 * (y - hi);
    }
    value = y;
}

void SwapStreamNumbers(Int a, Int b) {
    Tables& t = propertyInputTables();
    const Int n = t.PropertyInputTableCounts(kTableBlockCount);
    for (Int p = 1; p <= n; ++p) {
        const Int s = BlockStreamNumber(t, p);
        if (s == a)
            t.DataBlockHeader(1, p) = static_cast<Real>(b);
        else if (s == b)
            t.DataBlockHeader(1, p) = static_cast<Real>(a);
    }
}

void RenumberDataBlockStreams(std::span<const Int, 20> newNumbers) {
    Tables& t = propertyInputTables();
    const Int n = t.PropertyInputTableCounts(kTableBlockCount);
    for (Int p = 1; p <= n; ++p) {
        const Int s = BlockStreamNumber(t, p);
        if (!IsStreamNumber(s)) continue;
        const Int renumbered = newNumbers[static_cast<std::size_t>(s - 1)];
        if (renumbered != 0) t.DataBlockHeader(1, p) = static_cast<Real>(renumbered);
    }
}

void SortDataBlocksByStream() {
    Tables& t = propertyInputTables();
    // Each block's sort key is its stream number; the blocks of every other
    // number share one key above them all, so that they follow in their old
    // order (the sort keeps equal keys in order).
    constexpr Real kUnsortedKey = kStreams + 1;
    std::array<Real, kBlocks> keys{};
    std::array<Int, kBlocks> position{};
    for (Int p = 1; p <= kBlocks; ++p) {
        const Int s = BlockStreamNumber(t, p);
        keys[static_cast<std::size_t>(p - 1)] = IsStreamNumber(s) ? static_cast<Real>(s) : kUnsortedKey;
    }
    Int changed = 0;
    SortWithIndex(keys, 1, 1, kBlocks, position, changed);
    if (changed == 0) return;  // the blocks are in stream order already

    // Each block goes to its place with its header, its points and its unit code.
    const auto headers = std::make_unique<decltype(t.DataBlockHeader)>(t.DataBlockHeader);
    const auto points = std::make_unique<decltype(t.DataBlockPoints)>(t.DataBlockPoints);
    const auto units = t.DataBlockUnitCode;
    for (Int p = 1; p <= kBlocks; ++p) {
        const Int to = position[static_cast<std::size_t>(p - 1)];
        for (Int v = 1; v <= Tables::HeaderValues; ++v) t.DataBlockHeader(v, to) = (*headers)(v, p);
        for (Int c = 1; c <= Tables::PropertyColumns; ++c)
            for (Int point = 1; point <= kPoints; ++point) t.DataBlockPoints(point, c, to) = (*points)(point, c, p);
        t.DataBlockUnitCode(to) = units(p);
    }
}

void SwapFirstTwoStreams() {
    std::array<Int, kStreams> numbers{};
    numbers[0] = 2;
    numbers[1] = 1;
    RenumberDataBlockStreams(numbers);
    SortDataBlocksByStream();
}

Int GetPropertyQuantityKind(Int table, Int entry) {
    // Quantity kinds by column of the block points, by header value and by
    // component header item; negative entries are the markers of values that
    // are codes or counts rather than quantities.
    static constexpr std::array<Int, Tables::PropertyColumns> kByColumn{1, 8, 0, 3, 4, 5,  6, 7, 0,  8, 1, 8, 0, 3,
                                                                        4, 5, 6, 0, 0, 24, 1, 8, 10, 8, 0, 0, 0, 0,
                                                                        0, 0, 1, 8, 0, 3,  4, 5, 6,  7, 0, 8};
    static constexpr std::array<Int, Tables::HeaderValues> kByHeaderValue{
        -1, -1, -2, -2, -2, -9, 8, 9, 0, 1, 1, -9, -9, -2, -9, -2, -2, -1, 0, 0, 0, -9, -9, -9, 24, 1};
    static constexpr std::array<Int, 6> kByComponentItem{-1, 0, 1, 8, -9, 0};
    static constexpr Int kNoKind = -9;

    auto look = [entry](const auto& kinds) {
        if (entry < 1 || entry > static_cast<Int>(kinds.size())) return kNoKind;
        return kinds[static_cast<std::size_t>(entry - 1)];
    };
    switch (table) {
        case 1: return look(kByColumn);
        case 2: return look(kByHeaderValue);
        case 3: return look(kByComponentItem);
        default: return kNoKind;
    }
}

Real GetDataSetHeaderValue(Int k, Int stream, Int occurrence) {
    if (k < 0 || k > Tables::HeaderValues) return NotGivenReal;
    const Tables& t = propertyInputTables();
    Int found = 0;
    for (Int p = 1; p <= kBlocks; ++p) {
        if (t.DataBlockHeader(1, p) != static_cast<Real>(stream)) continue;  // the number as stored, exactly
        if (++found == occurrence) return k == 0 ? static_cast<Real>(p) : t.DataBlockHeader(k, p);
    }
    return NotGivenReal;
}

}  // namespace pf
