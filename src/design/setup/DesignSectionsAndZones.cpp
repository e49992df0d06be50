#include "design/setup/DesignSectionsAndZones.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "design/setup/CheckStreamRedistribution.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/design/DesignSections.hpp"
#include "stores/design/DesignZones.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

//! Boundaries on the first trace line, and on each line after it.
constexpr Int kBoundariesFirstLine = 10;
constexpr Int kBoundariesPerLine = 25;

//! How the trace names the pieces.
struct PieceWords {
    std::string_view onlyOne;     //!< the line of a single piece
    std::string_view between;     //!< after the count
    std::string_view streamIsIn;  //!< after the stream number
    std::string_view field;       //!< the edit descriptor of a boundary
};

constexpr PieceWords kSectionWords{"*** THIS EXCHANGER HAS ONLY ONE SECTION", " SECTIONS BETWEEN POINTS",
                                   " IS IN SECTIONS", "I4"};
constexpr PieceWords kZoneWords{"*** THIS EXCHANGER HAS ONLY ONE ZONE", " ZONES BETWEEN POINTS", " IS IN ZONES", "I3"};

//! Traces the count, the boundaries (10 on the first line, 25 on each after
//! it) and each stream's first and last piece; nothing below one piece.
template <Int N>
void TracePieces(Int trace, const PieceWords& words, Int count, const IntArray1<N>& boundary,
                 const DesignStreamInts& first, const DesignStreamInts& last, Int streamCount) {
    if (count < 1) return;
    if (count == 1) {
        WriteRecords(trace, "(/1X,A)", {words.onlyOne});
        return;
    }
    const Int boundaries = count + 1;
    std::vector<FieldValue> values{"*** THIS EXCHANGER HAS", count, words.between};
    const std::string field(words.field);
    Int k = 1;
    std::string layout = "(/1X,A,I3,A";
    for (; k <= std::min(boundaries, kBoundariesFirstLine); ++k) {
        layout += "," + field;
        values.emplace_back(boundary(k));
    }
    WriteRecords(trace, layout + ")", values);
    while (k <= boundaries) {
        values.clear();
        layout = "(5X";
        for (Int m = 0; m < kBoundariesPerLine && k <= boundaries; ++m, ++k) {
            layout += "," + field;
            values.emplace_back(boundary(k));
        }
        WriteRecords(trace, layout + ")", values);
    }
    for (Int j = 1; j <= streamCount; ++j)
        WriteRecords(trace, "(1X,'STREAM',I3,A,I3,' TO',I3)", {j, words.streamIsIn, first(j), last(j)});
}

//! True when stream j makes point i (neither the first nor the last point) a
//! zone boundary; `lastBoundary` is the boundary recorded last.
bool ZoneBoundaryOf(Int j, Int i, Int lastBoundary, const DesignStreamInts& redistributionCode,
                    const DesignStreamInts& redistributionPoint) {
    const CompositeCurves& cc = compositeCurves;
    // A stream's own end opens no zone of a single interval.
    if ((cc.StreamFirstPoint(j) == i || cc.StreamLastPoint(j) == i) && lastBoundary != i - 1) return true;
    const Int code = redistributionCode(j);
    if ((code == kRedistributedBefore || code == kRedistributedAfter) && redistributionPoint(j) == i) return true;
    // Saturated liquid reached, or saturated vapour left.
    if (cc.StreamQuality(i, j) == 0.0 && cc.StreamQuality(i - 1, j) != 0.0) return true;
    if (cc.StreamQuality(i, j) == 1.0 && cc.StreamQuality(i + 1, j) != 1.0) return true;
    // A change of main fin.
    return designStreamCodes.PointFinSlots(i, j) != designStreamCodes.PointFinSlots(i + 1, j);
}

}  // namespace

void DetermineSections(Int traceUnit, const DesignStreamInts& firstPoint, const DesignStreamInts& lastPoint,
                       Int pointCount, Int streamCount) {
    DesignSections& ds = designSections;
    ds.SectionBoundary.fill(0);
    ds.StreamFirstSection.fill(0);
    ds.StreamLastSection.fill(0);
    Int boundaries = 0;
    for (Int i = 1; i <= pointCount; ++i) {
        for (Int j = 1; j <= streamCount; ++j) {
            if (firstPoint(j) == i || lastPoint(j) == i) {
                ds.SectionBoundary(++boundaries) = i;
                break;
            }
        }
    }
    ds.SectionCount = boundaries - 1;
    for (Int s = 1; s <= ds.SectionCount; ++s) {
        for (Int j = 1; j <= streamCount; ++j) {
            if (firstPoint(j) == ds.SectionBoundary(s)) ds.StreamFirstSection(j) = s;
            if (lastPoint(j) == ds.SectionBoundary(s + 1)) ds.StreamLastSection(j) = s;
        }
    }
    TracePieces(traceUnit, kSectionWords, ds.SectionCount, ds.SectionBoundary, ds.StreamFirstSection,
                ds.StreamLastSection, streamCount);
}

void DetermineZones(Int traceUnit, const DesignStreamInts& redistributionCode,
                    const DesignStreamInts& redistributionPoint, Int streamCount) {
    const CompositeCurves& cc = compositeCurves;
    DesignZones& dz = designZones;
    const Int points = cc.CompositePointCount;
    dz.ZoneBoundary.fill(0);
    dz.ZoneLoad.fill(0.0);
    dz.ZoneMeanTemperatureDifference.fill(0.0);
    dz.FirstZone.fill(0);
    dz.LastZone.fill(0);

    Int boundaries = 0;
    for (Int i = 1; i <= points; ++i) {
        bool boundary = i == 1 || i == points;
        const Int lastBoundary = boundaries > 0 ? dz.ZoneBoundary(boundaries) : 0;
        for (Int j = 1; j <= streamCount && !boundary; ++j)
            boundary = ZoneBoundaryOf(j, i, lastBoundary, redistributionCode, redistributionPoint);
        if (boundary) dz.ZoneBoundary(++boundaries) = i;
    }
    dz.ZoneCount = boundaries - 1;

    // A later zone that also matches a stream's end overwrites an earlier one.
    for (Int z = 1; z <= dz.ZoneCount; ++z) {
        const Int lower = dz.ZoneBoundary(z);
        const Int upper = dz.ZoneBoundary(z + 1);
        for (Int j = 1; j <= streamCount; ++j) {
            const Int first = cc.StreamFirstPoint(j);
            const Int last = cc.StreamLastPoint(j);
            if (first == lower || first == lower + 1) dz.FirstZone(j) = z;
            if (last == upper || last == upper + 1) dz.LastZone(j) = z;
        }
    }

    // Each zone's load and its mean temperature difference, the load over the
    // sum of interval load / interval LMTD. An interval without load (the
    // separating interval of two neighbours in one set, where the LMTD may be
    // 0 at a pinch) adds nothing to the sum.
    Real load = 0.0;
    Real conductance = 0.0;
    Int z = 1;
    for (Int i = 1; i <= points - 1; ++i) {
        const Real q = cc.IntervalLoad(i);
        load += q;
        if (q != 0.0) conductance += q / cc.IntervalLmtd(i);
        if (i != dz.ZoneBoundary(z + 1) - 1 && i != points - 1) continue;
        dz.ZoneLoad(z) = load;
        if (load > 0.0) dz.ZoneMeanTemperatureDifference(z) = load / conductance;
        if (load == 0.0) dz.ZoneMeanTemperatureDifference(z) = cc.IntervalLmtd(i);
        ++z;
        load = 0.0;
        conductance = 0.0;
    }
    TracePieces(traceUnit, kZoneWords, dz.ZoneCount, dz.ZoneBoundary, dz.FirstZone, dz.LastZone, streamCount);
}

}  // namespace pf
