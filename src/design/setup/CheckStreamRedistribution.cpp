#include "design/setup/CheckStreamRedistribution.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "services/reports/WriteRecords.hpp"
#include "services/values/SortWithIndex.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

constexpr Int kHot = 1;
constexpr Int kCold = 0;
constexpr Int kAbsent = -1;
//! The fewest streams for which regions are weighed.
constexpr Int kFewestStreamsForRegions = 3;
//! A free region must hold more than this share of the total load.
constexpr Real kShareThreshold = 0.1;
//! Regions of a smaller potential (share x set load, W) are not offered.
constexpr Real kLeastPotential_W = 0.1;
//! A quality strictly between these is two-phase.
constexpr Real kTwoPhaseLow = 1.0e-4;
constexpr Real kTwoPhaseHigh = 0.9999;

// The trace's line forms: A after a blank line, B without, C with a fraction.
constexpr const char* kFormA1 = "(/1X,A)";
constexpr const char* kFormA2 = "(/1X,A,I3,1X,A,I3)";
constexpr const char* kFormA3 = "(/1X,A,I3,1X,A)";
constexpr const char* kFormB1 = "(1X,A)";
constexpr const char* kFormB2 = "(1X,A,I3)";
constexpr const char* kFormB3 = "(1X,A,I3,1X,A)";
constexpr const char* kFormB5 = "(1X,A,I3,1X,A,I3,1X,A)";
constexpr const char* kFormC = "(1X,A,I3,1X,A,F6.3,1X,A)";

//! The two sides of a stream's range.
enum class Side { Before, After };

//! Streams that meet a layer-set neighbour at one composite point: a copy of
//! that point is inserted, so that the later stream starts one point on and the
//! interval between the two carries no load. Nothing when the curves are full.
void SeparateNeighbours(Int trace, Int n) {
    CompositeCurves& cc = compositeCurves;
    DesignStreamArrays& ds = designStreamArrays;
    for (Int s = 1; s <= n; ++s) {
        const Int b = ds.LayerPredecessor(s);
        if (b == 0 || cc.StreamFirstPoint(s) > cc.StreamLastPoint(b)) continue;
        if (cc.CompositePointCount >= CompositeCurves::MaxPoints) continue;
        const Int o = cc.StreamFirstPoint(s) + 1;
        const Int np = ++cc.CompositePointCount;
        for (Int t = 1; t <= n; ++t) {
            if (cc.StreamFirstPoint(t) >= o - 1) ++cc.StreamFirstPoint(t);
            if (cc.StreamLastPoint(t) > o - 1) ++cc.StreamLastPoint(t);
        }
        for (Int g = np; g >= o; --g) {
            cc.LoadFraction(g) = cc.LoadFraction(g - 1);
            cc.ColdCompositeTemperature(g) = cc.ColdCompositeTemperature(g - 1);
            cc.HotCompositeTemperature(g) = cc.HotCompositeTemperature(g - 1);
            // The last point starts no interval.
            if (g < np) {
                cc.IntervalStreamCount(g) = cc.IntervalStreamCount(g - 1);
                cc.IntervalTwoPhaseCount(g) = cc.IntervalTwoPhaseCount(g - 1);
                cc.IntervalLoad(g) = cc.IntervalLoad(g - 1);
                cc.IntervalLmtd(g) = cc.IntervalLmtd(g - 1);
                cc.IntervalMeanTemperature(g) = cc.IntervalMeanTemperature(g - 1);
            }
            for (Int t = 1; t <= n; ++t) {
                cc.StreamEnthalpy(g, t) = cc.StreamEnthalpy(g - 1, t);
                cc.StreamQuality(g, t) = cc.StreamQuality(g - 1, t);
            }
        }
        // The new interval joins two copies of one state: no load, and s is not
        // in it.
        cc.IntervalLoad(o - 1) = 0.0;
        cc.IntervalLmtd(o - 1) = cc.HotCompositeTemperature(o) - cc.ColdCompositeTemperature(o);
        --cc.IntervalStreamCount(o - 1);
        const Real x = cc.StreamQuality(o - 1, s);
        if (x > kTwoPhaseLow && x < kTwoPhaseHigh) --cc.IntervalTwoPhaseCount(o - 1);
        cc.StreamLastPoint(b) = o - 1;
        WriteRecords(trace, kFormA2, {"ADD EXTRA STEP IN HEAT LOAD CURVES TO SEPARATE STREAMS", s, "AND", b});
    }
}

//! The heat load of stream s between two of its points [W].
Real LoadBetween(const DesignStreamReals& massFlow, Int s, Int from, Int to) {
    const CompositeCurves& cc = compositeCurves;
    return std::fabs(massFlow(s) * (cc.StreamEnthalpy(from, s) - cc.StreamEnthalpy(to, s)));
}

//! Weighs the free region on one side of stream s, which holds the given share
//! of the total load: traces it and tells whether it is offered.
bool WeighRegion(Int trace, Side side, Int s, Real share, Int neighbour, bool atEnd, bool alone) {
    const bool before = side == Side::Before;
    if (share > kShareThreshold) {
        if (alone) {
            WriteRecords(trace, kFormB3, {"STREAM", s, "PRE-SET AS ALONE IN ITS LAYERS: NO REDISTRIBUTION OPTION"});
            return false;
        }
        WriteRecords(trace, kFormC,
                     {before ? "POSSIBLE REDISTRIBUTION IN LAYERS BEFORE STREAM"
                             : "POSSIBLE REDISTRIBUTION IN LAYERS AFTER STREAM",
                      s, ":", share, "OF HEAT LOAD THERE"});
        return true;
    }
    const char* none = before ? "NO REDISTRIBUTION BEFORE STREAM" : "NO REDISTRIBUTION AFTER STREAM";
    if (atEnd) {
        WriteRecords(
            trace, kFormB2,
            {before ? "NO SPACE FOR REDISTRIBUTION BEFORE STREAM" : "NO SPACE FOR REDISTRIBUTION AFTER STREAM", s});
    } else if (neighbour != 0) {
        WriteRecords(trace, kFormB5, {none, s, ": STREAM", neighbour, "OCCUPIES THE SAME LAYERS"});
    } else {
        WriteRecords(trace, kFormC, {none, s, ": ONLY", share, "OF TOTAL HEAT LOAD THERE"});
    }
    return false;
}

//! Offers the free region on one side of stream s to the streams of its side
//! and records the one chosen: the largest extent of at least one point, then
//! the larger load over that extent, then the earlier stream.
void OfferRegion(Int trace, Side side, Int s, Int n, const DesignStreamInts& hotColdFlag,
                 const DesignStreamInts& presets, const DesignStreamReals& massFlow) {
    const CompositeCurves& cc = compositeCurves;
    DesignStreamArrays& ds = designStreamArrays;
    const bool before = side == Side::Before;
    Int chosen = 0;
    Int chosenBound = 0;
    Int bestExtent = 0;
    Real bestLoad = 0.0;
    for (Int t = 1; t <= n; ++t) {
        if (hotColdFlag(t) != hotColdFlag(s)) continue;
        const Int bound = before ? std::min(cc.StreamFirstPoint(s), cc.StreamLastPoint(t))
                                 : std::max(cc.StreamLastPoint(s), cc.StreamFirstPoint(t));
        const Int point = before ? cc.StreamFirstPoint(t) : cc.StreamLastPoint(t);
        const bool inRegion = before ? point < bound : point >= bound;
        if (!inRegion) continue;
        if (calculationStreamData.RedistributionPresets(t) == kRedistributionProhibited) {
            WriteRecords(trace, kFormB3, {"STREAM", t, "NOT REDISTRIBUTED: PROHIBITED IN INPUT"});
            continue;
        }
        if (ds.RedistributionCode(t) != 0) {
            WriteRecords(trace, kFormB3, {"STREAM", t, "ALREADY REDISTRIBUTED: ONLY ONE REDISTRIBUTION ALLOWED"});
            continue;
        }
        if (presets(t) == t) {
            WriteRecords(trace, kFormB3, {"STREAM", t, "PRE-SET AS ALONE IN ITS LAYERS: CANNOT BE REDISTRIBUTED"});
            continue;
        }
        const Int extent = std::abs(bound - point);
        if (extent < 1 || extent < bestExtent) continue;
        const Real load = LoadBetween(massFlow, t, bound, point);
        if (extent == bestExtent && load <= bestLoad) continue;
        chosen = t;
        chosenBound = bound;
        bestExtent = extent;
        bestLoad = load;
    }
    if (chosen == 0) {
        WriteRecords(trace, kFormB2,
                     {before ? "NO STREAM FOUND TO OCCUPY LAYERS BEFORE STREAM"
                             : "NO STREAM FOUND TO OCCUPY LAYERS AFTER STREAM",
                      s});
        return;
    }
    // The limiting point lies one point inside the chosen stream's own bound,
    // and never outside its range.
    ds.RedistributionCode(chosen) = before ? kRedistributedBefore : kRedistributedAfter;
    ds.RedistributionPartner(chosen) = s;
    ds.RedistributionPoint(chosen) =
        before ? std::min(cc.StreamLastPoint(chosen), std::max<Int>(chosenBound - 1, 1))
               : std::max(cc.StreamFirstPoint(chosen), std::min(chosenBound + 1, cc.CompositePointCount));
    WriteRecords(trace, kFormB5,
                 {"STREAM", chosen,
                  before ? "REDISTRIBUTED IN LAYERS BEFORE STREAM" : "REDISTRIBUTED IN LAYERS AFTER STREAM", s});
}

}  // namespace

void CheckStreamRedistribution(Int traceUnit, Int streamCount, const DesignStreamInts& hotColdFlag,
                               const DesignStreamInts& layerSetPresets, const DesignStreamInts& layerSetAllocation,
                               const DesignStreamReals& massFlow) {
    CompositeCurves& cc = compositeCurves;
    DesignStreamArrays& ds = designStreamArrays;
    const Int n = streamCount;
    WriteRecords(traceUnit, kFormA1, {"*** CHECK IF REDISTRIBUTION IS POSSIBLE"});
    ds.LayerPredecessor.fill(0);
    ds.LayerSuccessor.fill(0);

    // Neighbours: within a layer set, the stream whose first point lies
    // nearest before (the lowest-numbered on a tie).
    Int hotStreams = 0;
    Int coldStreams = 0;
    for (Int s = 1; s <= n; ++s) {
        if (hotColdFlag(s) == kHot) ++hotStreams;
        if (hotColdFlag(s) == kCold) ++coldStreams;
    }
    for (Int s = 1; s <= n; ++s) {
        if (layerSetAllocation(s) == 0) continue;
        Int b = 0;
        for (Int t = 1; t <= n; ++t) {
            if (layerSetAllocation(t) != layerSetAllocation(s)) continue;
            if (cc.StreamFirstPoint(t) >= cc.StreamFirstPoint(s)) continue;
            if (b == 0 || cc.StreamFirstPoint(t) > cc.StreamFirstPoint(b)) b = t;
        }
        if (b == 0) continue;
        ds.LayerPredecessor(s) = b;
        ds.LayerSuccessor(b) = s;
    }
    SeparateNeighbours(traceUnit, n);

    // Set loads, on the head of each set (a stream alone is its own head).
    DesignStreamReals setLoad{};
    for (Int s = 1; s <= n; ++s) {
        ds.RedistributionCode(s) = 0;
        ds.RedistributionPoint(s) = 0;
        ds.RedistributionPartner(s) = 0;
        if (hotColdFlag(s) == kAbsent) continue;
        const Int head = layerSetAllocation(s) != 0 ? layerSetAllocation(s) : s;
        setLoad(head) += LoadBetween(massFlow, s, cc.StreamFirstPoint(s), cc.StreamLastPoint(s));
    }
    if (hotStreams == 1) WriteRecords(traceUnit, kFormA1, {"SINGLE HOT STREAM - NO REDISTRIBUTION"});
    if (coldStreams == 1) WriteRecords(traceUnit, kFormA1, {"SINGLE COLD STREAM - NO REDISTRIBUTION"});
    if (n < kFewestStreamsForRegions) return;

    // Regions: the share of the total load before each stream starts and
    // after it ends, where no neighbour fills its layers.
    std::array<Real, 2 * kStreamCapacity> potential{};
    Int regions = 0;
    for (Int s = 1; s <= n; ++s) {
        const Int side = hotColdFlag(s);
        if (side == kAbsent || (side == kHot && hotStreams == 1) || (side == kCold && coldStreams == 1)) continue;
        const Int first = cc.StreamFirstPoint(s);
        const Int last = cc.StreamLastPoint(s);
        const Real before = ds.LayerPredecessor(s) != 0 ? 0.0 : cc.LoadFraction(first);
        const Real after = ds.LayerSuccessor(s) != 0 ? 0.0 : 1.0 - cc.LoadFraction(last);
        const Real load = setLoad(layerSetAllocation(s) != 0 ? layerSetAllocation(s) : s);
        const bool alone = layerSetPresets(s) == s;
        // Potentials in the order before of stream 1, after of stream 1, ...
        if (WeighRegion(traceUnit, Side::Before, s, before, ds.LayerPredecessor(s), first == 1, alone)) {
            potential[static_cast<std::size_t>(2 * s - 2)] = before * load;
            ++regions;
        }
        if (WeighRegion(traceUnit, Side::After, s, after, ds.LayerSuccessor(s), last == cc.CompositePointCount,
                        alone)) {
            potential[static_cast<std::size_t>(2 * s - 1)] = after * load;
            ++regions;
        }
    }
    if (regions == 0) return;

    WriteRecords(traceUnit, kFormA3, {" ", regions, "REGION(S) WHERE REDISTRIBUTION IS POSSIBLE"});
    if (regions > 1) WriteRecords(traceUnit, kFormB1, {"     REVIEW REGION WITH LARGEST POTENTIAL FIRST"});
    // The largest potential first; the stable ascending sort taken backwards
    // puts the later of equal entries first.
    const Int entries = 2 * n;
    std::array<Real, 2 * kStreamCapacity> sorted = potential;
    std::array<Int, 2 * kStreamCapacity> place{};
    std::array<Int, 2 * kStreamCapacity> entryAt{};
    Int changed = 0;
    SortWithIndex(std::span<Real>(sorted), 1, 1, entries, std::span<Int>(place), changed);
    for (Int k = 1; k <= entries; ++k) {
        const Int position = place[static_cast<std::size_t>(k - 1)];
        entryAt[static_cast<std::size_t>(position - 1)] = k;
    }
    for (Int p = entries; p >= 1; --p) {
        const Int entry = entryAt[static_cast<std::size_t>(p - 1)];
        if (potential[static_cast<std::size_t>(entry - 1)] < kLeastPotential_W) continue;
        const Int s = (entry + 1) / 2;
        const Side side = entry % 2 == 1 ? Side::Before : Side::After;
        OfferRegion(traceUnit, side, s, n, hotColdFlag, layerSetPresets, massFlow);
    }
}

}  // namespace pf
