/*
 * Draws a text picture of where each stream lies along one saved design. Point numbers become
 * character positions through the case's length profile, and each layer set whose head has a
 * direction gets a row. Drawing goes in passes, heads first, then the other members, then
 * redistributed spans, so a later stream overwrites an earlier one where they overlap. Blank
 * columns for series breaks come last, because they shift characters already placed. The finished
 * rows then go to the units chosen by the print control and the extra unit argument.
 */
#include "design/report/WriteStreamLayoutChart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/Capacities.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "support/FixedArray.hpp"

namespace pf {

namespace {

//! Characters of a chart row, and places the effective length is scaled to.
constexpr Int kRowWidth = 53;
constexpr Real kScaledLength = 50.0;
// Indexed by stream number less one, so stream 10 shows as A. The string needs at least as many
// characters as there can be streams.
constexpr const char* kStreamCharacters = "123456789ABCDEFGHIJK";
constexpr char kEntryMark = '*';
//! Redistribution code drawn from the redistribution point to the last point.
constexpr Int kRedistributeAfter = 2;
constexpr Int kRedistributeBefore = 1;
constexpr const char* kRowIndent = "                 ";
constexpr const char* kEndA = "        END A    ";

}  // namespace

void WriteStreamLayoutChart(PrintControl& pc, Int extraUnit, Int designNumber, const DesignStreamInts& streamDirection,
                            const DesignStreamInts& firstPoint, const DesignStreamInts& lastPoint,
                            const DesignStreamInts& layerSetAllocation, Int pointCount, Int streamCount) {
    const DesignCaseStore& store = designCaseStore;
    const Int N = designNumber == 0 ? store.LastSavedCase : designNumber < 0 ? 1 : designNumber;
    const Int P = pointCount;
    // No saved case or no effective length: nothing to scale a chart by.
    if (N < 1 || N > kDesignCaseCapacity || P < 1 || P > kCompositePointCapacity) return;
    const DesignCase& dc = store.Cases(N);
    // The negated test also rejects a NaN length, which a plain comparison with zero would let
    // through to the division below.
    if (!(dc.LengthProfile(P) > 0.0)) return;
    const Int n = std::clamp<Int>(streamCount, 0, kStreamCapacity);

    const Real scale = kScaledLength / dc.LengthProfile(P);
    // Halves away from zero; a point outside the length stays within the row.
    const auto position = [&](Int k) {
        if (k < 1 || k > P) return Int{1};
        // With an effective length of 4 m the scale is 12.5, so a point at 1 m rounds from 12.5 to
        // 13 and lands on character 14. The far end lands on 51, which leaves two spare characters
        // for blanks inserted at series breaks.
        return std::clamp<Int>(static_cast<Int>(std::lround(scale * dc.LengthProfile(k))) + 1, 1, kRowWidth);
    };

    Array1<std::string, kStreamCapacity> rows{};
    for (Int r = 1; r <= kStreamCapacity; ++r) rows(r).assign(kRowWidth, ' ');
    IntArray1<kStreamCapacity> rowOf{};
    Int R = 0;
    const auto draw = [&](Int row, Int j, Int from, Int to) {
        if (row < 1) return;
        for (Int k = std::min(from, to); k <= std::max(from, to); ++k)
            rows(row)[static_cast<std::size_t>(k - 1)] = kStreamCharacters[j - 1];
    };
    const auto mark = [&](Int row, Int at) {
        if (row >= 1) rows(row)[static_cast<std::size_t>(at - 1)] = kEntryMark;
    };
    const auto drawStream = [&](Int row, Int j) {
        const Int a = position(firstPoint(j)), b = position(lastPoint(j));
        draw(row, j, a, b);
        // The star goes on after the span, or the stream's own character would cover it. A
        // positive direction enters at the first point, a negative one at the last.
        if (streamDirection(j) > 0) mark(row, a);
        if (streamDirection(j) < 0) mark(row, b);
    };
    const auto heads = [&](Int j) { return layerSetAllocation(j) == 0 || layerSetAllocation(j) == j; };
    // The row of stream k's layer set: its own, else its head's; 0 for none.
    const auto setRow = [&](Int k) {
        if (k < 1 || k > n) return Int{0};
        if (rowOf(k) > 0) return rowOf(k);
        const Int head = layerSetAllocation(k);
        return head >= 1 && head <= n ? rowOf(head) : Int{0};
    };

    // Heads get their rows in a pass of their own because setRow looks up the head's row, and a
    // head may have a higher stream number than its member.
    for (Int j = 1; j <= n; ++j) {
        if (streamDirection(j) == 0 || !heads(j)) continue;
        rowOf(j) = ++R;
        drawStream(R, j);
    }
    // A member whose set has no row (its head absent) is not drawn.
    for (Int j = 1; j <= n; ++j)
        if (streamDirection(j) != 0 && !heads(j)) drawStream(setRow(j), j);

    for (Int j = 1; j <= n; ++j) {
        const Int code = dc.RedistributionCode(j);
        if (code <= 0) continue;
        const Int k = dc.RedistributionPartner(j);
        const Int h = setRow(k);
        const Int a = position(firstPoint(j)), b = position(lastPoint(j));
        const Int r = position(dc.RedistributionPoint(j));
        // Code 2 covers the redistribution point to the last point; another positive code covers
        // the first point to the redistribution point.
        const Int from = code == kRedistributeAfter ? r : a;
        const Int to = code == kRedistributeAfter ? b : r;
        // If partner k has a code of the same size, whatever its sign, the row of its own partner
        // is drawn on too. Otherwise t is 0, which draw and mark ignore.
        const bool third = k >= 1 && k <= n && std::abs(dc.RedistributionCode(k)) == code;
        const Int t = third ? setRow(dc.RedistributionPartner(k)) : 0;
        for (const Int row : {h, t}) {
            draw(row, j, from, to);
            if (streamDirection(j) > 0 && code == kRedistributeBefore) mark(row, a);
            if (streamDirection(j) < 0 && code == kRedistributeAfter) mark(row, b);
        }
    }

    // Exchangers in series: a blank column at each break, the last break first
    // so the earlier positions stay valid.
    const Int S = std::clamp<Int>(dc.SeriesCount, 1, kSeriesUnitCapacity);
    if (S > 1) {
        RealArray1<kSeriesUnitCapacity> breakAt{};
        Real c = 0.0;
        for (Int i = 1; i < S; ++i) {
            // Takes the end zones off each unit length, so that breaks are measured along the
            // effective length. The first exchanger loses its whole end A zone and the mean of the
            // two zones; a later one loses that mean at both ends, which equals their sum.
            const Real w = i == 1 ? dc.EndZoneLength(1) + (dc.EndZoneLength(1) + dc.EndZoneLength(2)) / 2.0
                                  : dc.EndZoneLength(1) + dc.EndZoneLength(2);
            c += dc.SeriesUnitLength(i) - w;
            breakAt(i) = c;
        }
        for (Int i = S - 1; i >= 1; --i) {
            // At a scale of 12.5, a break at 2 m gives q = 26: the blank becomes character 26 and
            // the rest moves right. The resize then drops what was pushed past the row width.
            const Int q = std::clamp<Int>(static_cast<Int>(std::lround(scale * breakAt(i) + 1.0)), 1, kRowWidth - 1);
            for (Int row = 1; row <= R; ++row) {
                std::string& s = rows(row);
                s.insert(static_cast<std::size_t>(q - 1), 1, ' ');
                s.resize(kRowWidth);
            }
        }
    }

    const auto write = [&](Int unit) {
        WriteLine(unit, "");
        WriteLine(unit, " ***STREAM LAYOUT");
        if (R >= 1) WriteLine(unit, kRowIndent + rows(1));
        WriteLine(unit, R >= 2 ? kEndA + rows(2) + "  END B" : std::string(kEndA));
        for (Int row = 3; row <= R; ++row) WriteLine(unit, kRowIndent + rows(row));
    };
    if (extraUnit < 0) {
        write(-extraUnit);
        return;
    }
    if (pc(kPcPrinterUnit) >= 1) {
        AdvancePage(pc, R + 2);
        write(pc(kPcPrinterUnit));
    }
    if (pc(kPcColumnUnit) >= 1) write(pc(kPcColumnUnit));
    // N differs from the number asked for when that is 0 or below -1, so nothing goes to the
    // scratch unit in those cases.
    if (pc(kPcScratchUnit) >= 1 && N == std::abs(designNumber)) write(pc(kPcScratchUnit));
    if (extraUnit >= 1) write(extraUnit);
}

}  // namespace pf
