#include "design/setup/AllocateStreamsToLayerSets.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "design/IssueDesignMessage.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/SortWithIndex.hpp"
#include "stores/design/StreamLayoutInput.hpp"

namespace pf {

namespace {

//! The fewest streams for which layer sets are formed.
constexpr Int kFewestStreamsForSets = 3;
//! `StreamSide` of a stream that takes no part.
constexpr Int kSideAbsent = -1;

//! True when a preset names a stream of the run: a link (or, naming the
//! stream itself, alone). Anything else, the 21 that an input of 0 becomes
//! among them, links to nothing.
bool NamesStream(Int preset, Int streamCount) { return preset >= 1 && preset <= streamCount; }

//! The ranges of a and b overlap.
bool Overlap(const LayerSetRanges& r, Int a, Int b) { return r.lower(a) < r.upper(b) && r.lower(b) < r.upper(a); }

//! The ranges of a and b overlap by more than the tolerance.
bool OverlapBeyondTolerance(const LayerSetRanges& r, Int a, Int b) {
    return r.lower(a) < r.upper(b) - kLayerSetOverlapTolerance_K &&
           r.lower(b) < r.upper(a) - kLayerSetOverlapTolerance_K;
}

//! The ranges of a and b overlap or touch (equal end temperatures count).
bool Touch(const LayerSetRanges& r, Int a, Int b) { return r.lower(a) <= r.upper(b) && r.lower(b) <= r.upper(a); }

//! The overlap of the ranges of a and b [K].
Real OverlapOf(const LayerSetRanges& r, Int a, Int b) {
    return std::min(std::fabs(r.upper(b) - r.lower(a)), std::fabs(r.upper(a) - r.lower(b)));
}

void WarnOverlap(PrintControl& pc, const LayerSetRanges& r, Int a, Int b, RunStatus& status) {
    IssueDesignMessage(pc, msg::TemperatureRangesOverlap, a, b, OverlapOf(r, a, b), 0.0, status);
}

//! Places the streams the presets link (the presets in place: a pair that
//! overlaps by more than the tolerance loses its link).
void PlacePresetLinks(PrintControl& pc, Int trace, const LayerSetRanges& r, const DesignStreamInts& side,
                      DesignStreamInts& presets, DesignStreamInts& setOf, Int& count, RunStatus& status) {
    const Int n = r.count;
    for (Int i = 1; i <= n; ++i) {
        if (side(i) == kSideAbsent) continue;
        for (Int j = 1; j < i; ++j) {
            if (presets(j) != i && presets(i) != j) continue;
            WriteRecords(trace, "(' STREAMS',I3,' AND',I3,' HAVE BEEN PRE-SET AS IN SAME LAYERS')", {i, j});
            if (Overlap(r, i, j)) WarnOverlap(pc, r, i, j, status);
            if (OverlapBeyondTolerance(r, i, j)) {
                if (presets(j) == i) presets(j) = 0;
                if (presets(i) == j) presets(i) = 0;
            }
        }
    }
    for (Int s = 1; s <= n; ++s) {
        const Int t = presets(s);
        if (!NamesStream(t, n) || t == s) continue;
        if (setOf(t) != 0) {
            setOf(s) = setOf(t);
            WriteRecords(trace, "(' (RE)ALLOCATE STREAM',I3,' TO LAYER',I3)", {s, setOf(s)});
        } else {
            ++count;
            setOf(s) = count;
            setOf(t) = count;
            WriteRecords(trace, "(' ALLOCATE STREAM',I3,' AND',I3,' TO NEW LAYER',I3)", {s, t, count});
        }
    }
    WriteRecords(trace, "(' ALLOCATE OTHER STREAMS, THOSE WITH LARGEST TEMP.RANGES FIRST')", {});
}

//! Set k takes stream s unless one of its members is pre-set alone, belongs to
//! the other side or overlaps s by more than the tolerance.
bool SetFits(const LayerSetRanges& r, const DesignStreamInts& side, const DesignStreamInts& presets,
             const DesignStreamInts& setOf, Int k, Int s) {
    for (Int t = 1; t <= r.count; ++t) {
        if (setOf(t) != k) continue;
        if (presets(t) == t || side(t) != side(s) || OverlapBeyondTolerance(r, s, t)) return false;
    }
    return true;
}

//! Places every stream not placed yet, widest range first.
void PlaceByRange(Int trace, const LayerSetRanges& r, const DesignStreamInts& side, const DesignStreamInts& presets,
                  DesignStreamInts& setOf, Int& count) {
    for (Int p = 1; p <= r.count; ++p) {
        const Int s = r.order(p);
        if (setOf(s) != 0) continue;
        const Int sets = count;
        for (Int k = 1; k <= sets; ++k) {
            if (!SetFits(r, side, presets, setOf, k, s)) continue;
            if (setOf(s) == 0) {
                setOf(s) = k;
                WriteRecords(trace, "(' ALLOCATE STREAM',I3,' TO LAYER',I3)", {s, k});
            } else {
                WriteRecords(trace, "(' ( NOTE: STREAM',I3,' COULD ALSO HAVE GONE IN LAYER',I3,' )')", {s, k});
            }
        }
        if (setOf(s) == 0) {
            ++count;
            setOf(s) = count;
            WriteRecords(trace, "(' ALLOCATE STREAM',I3,' TO NEW LAYER',I3)", {s, count});
        }
    }
}

//! Writes the sets into the allocation and the members table, gives each
//! member without a preset its head, and warns of overlaps within a set.
void RecordSets(PrintControl& pc, const LayerSetRanges& r, const DesignStreamInts& setOf, Int count,
                DesignStreamInts& presets, DesignStreamInts& allocation, RunStatus& status) {
    StreamLayoutInput& layout = streamLayoutInput;
    const Int n = r.count;
    for (Int k = 1; k <= count; ++k) {
        Int members = 0;
        Int head = 0;
        for (Int s = 1; s <= n; ++s) {
            if (setOf(s) != k) continue;
            ++members;
            if (members == 1) head = s;
            if (members <= StreamLayoutInput::MaxLayerSetMembers) layout.LayerSetMembers(members, k) = s;
            allocation(s) = head;
            if (presets(s) == 0 && s != head) presets(s) = head;
            for (Int t = s + 1; t <= n; ++t)
                if (setOf(t) == k && Overlap(r, s, t)) WarnOverlap(pc, r, s, t, status);
        }
        if (members == 1) allocation(head) = 0;
    }
}

}  // namespace

LayerSetRanges RangesOfStreams(Int streamCount, const DesignStreamReals& inletTemperature,
                               const DesignStreamReals& outletTemperature) {
    LayerSetRanges r;
    r.count = streamCount;
    DesignStreamReals keys{};
    for (Int s = 1; s <= streamCount; ++s) {
        r.upper(s) = std::max(inletTemperature(s), outletTemperature(s));
        r.lower(s) = std::min(inletTemperature(s), outletTemperature(s));
        keys(s) = r.lower(s) - r.upper(s);
    }
    // Ascending keys are decreasing ranges; the sort keeps equal keys in
    // stream order and gives each stream its place.
    DesignStreamInts place{};
    Int changed = 0;
    SortWithIndex(std::span<Real>(keys.data(), kStreamCapacity), 1, 1, streamCount,
                  std::span<Int>(place.data(), kStreamCapacity), changed);
    for (Int s = 1; s <= streamCount; ++s) r.order(place(s)) = s;
    return r;
}

void AllocateStreamsToLayerSets(PrintControl& pc, Int traceUnit, Int streamCount,
                                const DesignStreamReals& inletTemperature, const DesignStreamReals& outletTemperature,
                                const DesignStreamInts& streamSide, DesignStreamInts& presets,
                                DesignStreamInts& allocation, RunStatus& status) {
    WriteRecords(traceUnit, "(/' *** SET COMPOSITE HOT AND COLD STREAMS')", {});
    WriteRecords(traceUnit, "(/' *** CHECK FOR MULTIPLE STREAMS IN THE SAME SET OF LAYERS')", {});
    allocation(1) = 0;
    allocation(2) = 0;
    if (streamCount < kFewestStreamsForSets) return;

    // The members table is cleared with the count, so that no member of an
    // earlier run of the deck stays past a set's last member.
    StreamLayoutInput& layout = streamLayoutInput;
    layout.LayerSetCount = 0;
    layout.LayerSetMembers.fill(0);
    const LayerSetRanges r = RangesOfStreams(streamCount, inletTemperature, outletTemperature);
    Int& count = layout.LayerSetCount;
    DesignStreamInts setOf{};
    bool links = false;
    for (Int s = 1; s <= streamCount; ++s) {
        allocation(s) = 0;
        if (NamesStream(presets(s), streamCount) && presets(s) != s) links = true;
        if (presets(s) == s) {
            ++count;
            setOf(s) = count;
            allocation(s) = s;
            WriteRecords(traceUnit, "(' STREAM',I3,' HAS BEEN PRE-SET AS ALONE IN ITS LAYERS')", {s});
            WriteRecords(traceUnit, "(' ALLOCATE STREAM',I3,' AS ONLY STREAM IN LAYER',I3)", {s, count});
        }
    }
    if (links) PlacePresetLinks(pc, traceUnit, r, streamSide, presets, setOf, count, status);
    PlaceByRange(traceUnit, r, streamSide, presets, setOf, count);
    RecordSets(pc, r, setOf, count, presets, allocation, status);

    // Three or more streams always form a set; the pairing pass is the
    // allocation's answer to none.
    if (count == 0) PairStreamsSharingLayers(pc, traceUnit, r, streamSide, presets, allocation, status);
}

void PairStreamsSharingLayers(PrintControl& pc, Int traceUnit, const LayerSetRanges& ranges,
                              const DesignStreamInts& streamSide, DesignStreamInts& presets,
                              DesignStreamInts& allocation, RunStatus& status) {
    const LayerSetRanges& r = ranges;
    const Int n = r.count;
    // A stream (s and the candidate t among them) that forbids the pair.
    const auto forbids = [&](Int other, Int s, Int t) {
        const Int p = presets(other);
        if (p == other) return true;
        if ((p == s || presets(s) == other) && Touch(r, other, t)) return true;
        if ((p == t || presets(t) == other) && Touch(r, other, s)) return true;
        return presets(s) != 0 && p == presets(s) && Touch(r, other, t);
    };
    for (Int p = 1; p <= n; ++p) {
        const Int s = r.order(p);
        if (presets(s) == s) {
            WriteRecords(traceUnit, "(' STREAM',I3,' HAS BEEN PRE-SET AS ALONE IN ITS LAYERS')", {s});
            continue;
        }
        for (Int q = 1; q <= n; ++q) {
            const Int t = r.order(q);
            if (t == s || presets(t) != 0 || streamSide(t) == kSideAbsent || streamSide(t) != streamSide(s) ||
                OverlapBeyondTolerance(r, s, t))
                continue;
            bool forbidden = false;
            for (Int other = 1; other <= n && !forbidden; ++other) forbidden = forbids(other, s, t);
            if (forbidden) continue;
            presets(t) = presets(s) != 0 ? presets(s) : s;
            WriteRecords(traceUnit, "(' SET STREAMS',I3,' AND',I3,' AS BEING IN SAME LAYERS')", {s, t});
            if (Overlap(r, s, t)) WarnOverlap(pc, r, s, t, status);
            break;
        }
    }
    GroupStreamsSharingLayers(n, presets, allocation);
}

void GroupStreamsSharingLayers(Int streamCount, const DesignStreamInts& presets, DesignStreamInts& allocation) {
    for (Int s = 1; s <= streamCount; ++s) allocation(s) = 0;
    for (Int i = 1; i <= streamCount; ++i) {
        const Int v = presets(i);
        if (!NamesStream(v, streamCount) || v == i) continue;
        const Int lo = std::min(i, v);
        const Int hi = std::max(i, v);
        if (allocation(i) == 0 && allocation(v) == 0) {
            allocation(i) = lo;
            allocation(v) = lo;
            for (Int k = 1; k <= streamCount; ++k)
                if (presets(k) == i || presets(k) == v) allocation(k) = lo;
        } else if (allocation(hi) == 0) {
            allocation(hi) = allocation(lo);
        } else if (allocation(lo) == 0) {
            const Int g = allocation(hi);
            if (g < lo) {
                allocation(lo) = g;
            } else {
                allocation(lo) = lo;
                for (Int k = 1; k <= streamCount; ++k)
                    if (allocation(k) == g) allocation(k) = lo;
            }
        }
    }
}

}  // namespace pf
