#include "design/sizing/SizeStreamNozzles.hpp"

#include <algorithm>
#include <cmath>

#include "correlations/headers/HeaderHydraulics.hpp"
#include "design/sizing/SizeAlongExchanger.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/NozzleSizingWork.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"

namespace pf {

namespace {

// Distributor type codes the sizing tells apart (magnitudes; the sign is the
// header's side).
constexpr Int kEndFaceLast = 3;    // 1 to 3 share the end face
constexpr Int kSideAlongPort = 5;  // port as wide as the distributor is long
constexpr Int kTwinFullEnd = kDistributorTwinOffset + kDistributorFullEndType;
constexpr Int kTwinSideHalfWidth = kDistributorTwinOffset + kDistributorSideHalfWidthType;

// The end-face slots and the side slots of `EndDistributorSlots`.
constexpr Int kFirstFaceSlot = 1;  // central
constexpr Int kLeftFaceSlot = 2;
constexpr Int kLastFaceSlot = 3;  // right-hand corner
constexpr Int kSideSlot4 = 4;
constexpr Int kSideSlot5 = 5;
constexpr Int kBehindSlot6 = 6;
constexpr Int kBehindSlot7 = 7;

// `EndPositionCode` of a stream reaching the end.
constexpr Int kReachesEnd = 1;

constexpr Real kNoSize = 1.0e-6;         // [m] or share: below it, nothing yet
constexpr Real kLeastLength = 0.001;     // [m]
constexpr Real kDefaultEndShare = 0.35;  // of the width, an end without lengths
constexpr Real kLeastHeaderShare = 0.1;  // of the width
constexpr Real kHeaderOverBore = 1.112;  // a header shrunk never below this x the bore
// Header adaptation by the share f of the stream's pressure change its end took.
constexpr Real kGrowAbove = 0.2;
constexpr Real kKeepFrom = 0.15;
constexpr Real kGrowOffset = 0.8;
constexpr Real kLeastGrowth = 1.05;
constexpr Real kMostGrowth = 1.2;
constexpr Real kIntermediateKeepBelow = 0.4;
constexpr Real kIntermediateBase = 0.9;
constexpr Real kIntermediateSlope = 0.5;

//! The stream's end position at exchanger end k: its inlet at end A when it
//! flows from A, else its outlet.
Int PositionAt(Int k, Int direction) {
    const bool fromA = direction > 0;
    return k == kEndA ? (fromA ? kDistributorInlet : kDistributorOutlet)
                      : (fromA ? kDistributorOutlet : kDistributorInlet);
}

}  // namespace

Int NozzleStep(Real parallelCount, Real groupDivisor) {
    const Real divisor = std::max(1.0, std::round(groupDivisor));
    const Real parallel = std::max(0.0, std::round(parallelCount));
    // Whole groups only, as the nozzle count per group is whole.
    const Real step = std::floor(parallel / divisor);
    return step < 1.0 ? 1 : static_cast<Int>(std::min(step, 1.0e9));
}

void SizeStreamNozzles(Int streamCount, const DesignStreamInts& streamDirection,
                       const StreamPositionInts& distributorLengthGiven, const StreamPositionInts& portWidthGiven,
                       const StreamPositionInts& nozzleBoreGiven, const DesignStreamEnds& endPositionCode,
                       const EndSlotTable& endSlots, Real parallelCount, Real effectiveWidth, Real sideBarWidth,
                       const DesignStreamReals& streamLayers, const StreamPositionReals& basicHeaderDiameter,
                       const DesignStreamReals& maxHeaderDiameter, const StreamPositionReals& headerFraction,
                       const PressureDropFractionTable& pressureDropFractions, StreamPositionReals& headerDiameter,
                       Real& headerSpaceEstimate, RealArray1<2>& endLength, IntArray1<2>& headerReduced,
                       IntArray1<2>& nozzleSelectionState, StreamPositionInts& nozzleCountCopy) {
    DistributorGeometry& g = distributorGeometry;
    const CalculationStreamData& cs = calculationStreamData;
    const DesignStreamArrays& ds = designStreamArrays;
    RealArray2<kStreamCapacity, 2>& H = nozzleSizingWork.HeaderSize;
    const Int count = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    const Real W = effectiveWidth;
    const Real b = sideBarWidth;
    const Real P = parallelCount;

    endLength.fill(0.0);
    headerReduced.fill(0);
    nozzleSelectionState.fill(0);
    RealArray1<2> S{};
    IntArray1<2> active{};
    IntArray1<2> sideFlag{};
    for (Int k = kEndA; k <= kEndB; ++k)
        sideFlag(k) = endSlots(kBehindSlot6, k) != 0 || endSlots(kBehindSlot7, k) != 0 ? 1 : 0;
    const bool firstCall = count < 1 || headerDiameter(count, kDistributorInlet) < kNoSize;
    const Int baseStep = NozzleStep(P, distributorWork.ExchangersPerUnit);
    IntArray2<kStreamCapacity, 2> step{};
    IntArray2<kStreamCapacity, 2> given{};

    // Header sizes, nozzles and the end-face sums.
    for (Int s = 1; s <= count; ++s) {
        g.NonEffectiveMainFin(s, kDistributorInlet) = 0.0;
        g.NonEffectiveMainFin(s, kDistributorOutlet) = 0.0;
        const Int direction = streamDirection(s);
        if (direction == 0) continue;
        for (Int k = kEndA; k <= kEndB; ++k) {
            const Int m = PositionAt(k, direction);
            if (distributorLengthGiven(s, m) == 1 && endPositionCode(s, k) == kReachesEnd)
                endLength(k) = std::max(endLength(k), g.DimensionA(s, m));
        }
        for (Int k = kEndA; k <= kEndB; ++k) {
            const Int m = PositionAt(k, direction);
            const Int c = std::abs(g.DistributorType(s, m));
            if (c == kDistributorNoHeader) continue;
            if (c != kDistributorNozzlesOnly && endPositionCode(s, k) == kReachesEnd) active(k) = 1;
            given(s, k) = distributorLengthGiven(s, m) == 1 ? m : 0;

            const Real r = basicHeaderDiameter(s, m) / std::sqrt(P);
            const Real f = headerFraction(s, m);
            Real& HD = headerDiameter(s, m);
            Real& h = H(s, k);
            if (firstCall || f < kNoSize) {
                h = r;
                HD = r;
            } else if (endPositionCode(s, k) == kEndAtIntermediateDistributor && f < kIntermediateKeepBelow) {
                // Beside an intermediate distributor the header only shrinks.
                if (f < kGrowAbove) h = (kIntermediateBase + kIntermediateSlope * f) * HD;
            } else if (f > kGrowAbove) {
                h = std::clamp(f + kGrowOffset, kLeastGrowth, kMostGrowth) * HD;
            } else if (f >= kKeepFrom) {
                h = HD;
            } else {
                h = HD - (HD - r) * (kGrowAbove - f);
            }
            if (h < HD) h = std::max(h, kHeaderOverBore * g.NozzleDiameter(s, m));
            const bool stackedSide =
                sideFlag(k) == 1 && (endSlots(kSideSlot4, k) == s || endSlots(kSideSlot5, k) == s ||
                                     endSlots(kBehindSlot6, k) == s || endSlots(kBehindSlot7, k) == s);
            if (!stackedSide) h = std::max(h, kLeastHeaderShare * W);
            h = std::min({h, maxHeaderDiameter(s), W});

            const Int nozzlesGiven = cs.NozzlesPerUnit(m, s);
            Int u = baseStep;
            if (nozzlesGiven == 0 && c > kDistributorTwinOffset) u *= 2;
            if (nozzlesGiven != 0) u *= nozzlesGiven;
            step(s, k) = u;
            const Int countFixed = firstCall || nozzlesGiven > 0 ? 1 : 0;
            if (firstCall) g.NozzleCount(s, m) = u;
            const Int share = m == kDistributorInlet ? kInletNozzleShare : kOutletNozzleShare;
            SelectNozzleBore(kNozzleFirstSizing, nozzleBoreGiven(s, m), countFixed, u, pressureDropFractions(s, share),
                             cs.NozzlePressureDropShare(s), h, g.NozzleDiameter(s, m), g.NozzleCount(s, m),
                             nozzleSelectionState);

            if (c != kDistributorFullEndType && c != kDistributorNozzlesOnly)
                for (Int j = kFirstFaceSlot; j <= kLastFaceSlot; ++j)
                    if (endSlots(j, k) == s) S(k) += h + b;
        }
    }

    const Real widest = std::max(S(kEndA), S(kEndB));
    headerSpaceEstimate = headerSpaceEstimate < kNoSize ? widest : 0.5 * (headerSpaceEstimate + widest);

    // The end-face headers fitted into the width.
    for (Int k = kEndA; k <= kEndB; ++k) {
        if (S(k) < kLeastLength) continue;
        const Real q = W / S(k);
        if (q >= 1.0) continue;
        for (Int j = kFirstFaceSlot; j <= kLastFaceSlot; ++j) {
            const Int s = endSlots(j, k);
            if (s < 1 || s > count || streamDirection(s) == 0) continue;
            bool seen = false;
            for (Int i = kFirstFaceSlot; i < j; ++i) seen = seen || endSlots(i, k) == s;
            if (seen) continue;
            const Int m = PositionAt(k, streamDirection(s));
            if (std::abs(g.DistributorType(s, m)) == kDistributorFullEndType && j != kLeftFaceSlot) continue;
            H(s, k) *= q;
            headerReduced(k) = 1;
            const Int share = m == kDistributorInlet ? kInletNozzleShare : kOutletNozzleShare;
            SelectNozzleBore(kNozzleRecheck, nozzleBoreGiven(s, m), 1, step(s, k), pressureDropFractions(s, share),
                             cs.NozzlePressureDropShare(s), H(s, k), g.NozzleDiameter(s, m), g.NozzleCount(s, m),
                             nozzleSelectionState);
        }
    }

    // End lengths: the longest given end-face distributor, the side
    // distributors and those stacked behind them.
    RealArray1<2> De{};
    RealArray2<kEndDistributorPositions, 2> extent{};
    const auto givenLength = [&](Int s, Int k) { return given(s, k) != 0 ? g.DimensionA(s, given(s, k)) : -1.0; };
    for (Int k = kEndA; k <= kEndB; ++k) {
        Real E = 0.0;
        for (Int j = kFirstFaceSlot; j <= kLastFaceSlot; ++j) {
            const Int s = endSlots(j, k);
            if (s >= 1 && s <= count && given(s, k) != 0) E = std::max(E, givenLength(s, k));
        }
        const bool oneStreamFace =
            endSlots(1, k) != 0 && endSlots(1, k) == endSlots(2, k) && endSlots(1, k) == endSlots(3, k);
        if (E < kLeastLength && active(k) == 1 && !oneStreamFace) E = kDefaultEndShare * W;
        for (Int j = kSideSlot4; j <= kBehindSlot7; ++j) {
            const Int s = endSlots(j, k);
            if (s >= 1 && s <= count) {
                extent(j, k) = given(s, k) != 0 ? givenLength(s, k) : H(s, k);
                if (j == kSideSlot4 || j == kSideSlot5) E = std::max(E, extent(j, k));
                if (j == kBehindSlot6) E = std::max(E, extent(j, k) + extent(kSideSlot4, k) + b);
                if (j == kBehindSlot7) E = std::max(E, extent(j, k) + extent(kSideSlot5, k) + b);
            }
            if (j == kSideSlot5) De(k) = E < kLeastLength ? kDefaultEndShare * W : E;
        }
        endLength(k) = std::max(endLength(k), E);
        if (endLength(k) < kLeastLength && active(k) == 1) endLength(k) = kDefaultEndShare * W;
    }

    // The main fin beyond the effective length at each stream end.
    for (Int k = kEndA; k <= kEndB; ++k) {
        for (Int j = 1; j <= kEndDistributorPositions; ++j) {
            const Int s = endSlots(j, k);
            if (s < 1 || s > count || streamDirection(s) == 0) continue;
            const Int m = PositionAt(k, streamDirection(s));
            Real D = extent(j, k);
            if (j <= kLastFaceSlot) D = given(s, k) != 0 ? givenLength(s, k) : De(k);
            g.NonEffectiveMainFin(s, m) = j >= kBehindSlot6 ? 0.0 : endLength(k) - D;
        }
    }

    // Distributor dimensions where free, and the header diameter they record.
    for (Int s = 1; s <= count; ++s) {
        const Int direction = streamDirection(s);
        if (direction == 0) continue;
        for (Int k = kEndA; k <= kEndB; ++k) {
            const Int m = PositionAt(k, direction);
            const Int c = std::abs(g.DistributorType(s, m));
            if (c == kDistributorNoHeader || c == kDistributorNozzlesOnly) continue;
            const Int form = c > kDistributorTwinOffset ? c - kDistributorTwinOffset : c;
            Real& HD = headerDiameter(s, m);
            if (c == 0 || c == kDistributorTwinOffset || form <= kEndFaceLast) {
                if (distributorLengthGiven(s, m) != 1) g.DimensionA(s, m) = De(k);
                if (portWidthGiven(s, m) != 1) g.DimensionB(s, m) = H(s, k);
                HD = g.DimensionB(s, m);
                if (c == kDistributorFullEndType) HD = W;
                if (c == kTwinFullEnd) HD = W / 2.0;
            } else {
                if (distributorLengthGiven(s, m) != 1) g.DimensionA(s, m) = H(s, k);
                HD = g.DimensionA(s, m);
                if (portWidthGiven(s, m) != 1) {
                    if (c == kDistributorSideHalfWidthType) g.DimensionB(s, m) = W / 2.0;
                    if (c == kTwinSideHalfWidth) g.DimensionB(s, m) = W / 4.0;
                    if (form == kSideAlongPort || form == kDistributorCrossFinType)
                        g.DimensionB(s, m) = g.DimensionA(s, m);
                }
            }
        }
    }

    // The layers a redistributed stream gains after its point or has before it
    // only. A suspended redistribution (a negative code) shares no layers: its
    // stream keeps its own layers from end to end.
    for (Int s = 1; s <= count; ++s) {
        const Int code = ds.RedistributionCode(s);
        const Int p = ds.RedistributionPartner(s);
        g.ExtraLayers(s) = 0.0;
        if (streamDirection(s) == 0 || code <= 0 || p < 1 || p > count) continue;
        Real X = streamLayers(p);
        const Int pp = ds.RedistributionPartner(p);
        if (code == std::abs(ds.RedistributionCode(p)) && pp >= 1 && pp <= count) X += streamLayers(pp);
        const Int direction = streamDirection(s);
        if ((code == kRedistributedBefore && direction > 0) || (code == kRedistributedAfter && direction < 0)) X = -X;
        g.ExtraLayers(s) = X;
    }

    for (Int s = 1; s <= count; ++s) {
        if (streamDirection(s) == 0) continue;
        nozzleCountCopy(s, kDistributorInlet) = g.NozzleCount(s, kDistributorInlet);
        nozzleCountCopy(s, kDistributorOutlet) = g.NozzleCount(s, kDistributorOutlet);
    }
    g.EndZoneWorking(kEndA) = endLength(kEndA) + b;
    g.EndZoneWorking(kEndB) = endLength(kEndB) + b;
}

}  // namespace pf
