#include "design/sizing/SizeStreamNozzles.hpp"

#include <algorithm>
#include <cmath>

#include "correlations/headers/HeaderHydraulics.hpp"
#include "design/sizing/SizeAlongExchanger.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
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
//! Nozzles taking more than this times their share of the stream's allowed
//! drop are warned of: the count rules of the nozzle sizing add nozzles
//! above it.
constexpr Real kNozzleShareWarned = 2.0;

//! The stream's end position at exchanger end k: its inlet at end A when it
//! flows from A, else its outlet.
Int PositionAt(Int k, Int direction) {
    const bool fromA = direction > 0;
    return k == kEndA ? (fromA ? kDistributorInlet : kDistributorOutlet)
                      : (fromA ? kDistributorOutlet : kDistributorInlet);
}

//! The layers each redistributed stream gains after its point or has before
//! it only, and its redistributor's port widths.
void SetRedistributedLayersAndPorts(Int count, const NozzleSizingInput& in) {
    DistributorGeometry& g = distributorGeometry;
    const DesignStreamArrays& ds = designStreamArrays;
    // A suspended redistribution (a negative code) shares no layers: its
    // stream keeps its own layers from end to end.
    for (Int s = 1; s <= count; ++s) {
        const Int code = ds.RedistributionCode(s);
        const Int p = ds.RedistributionPartner(s);
        g.ExtraLayers(s) = 0.0;
        if (in.streamDirection(s) == 0 || code <= 0 || p < 1 || p > count) continue;
        Real X = in.streamLayers(p);
        const Int pp = ds.RedistributionPartner(p);
        if (code == std::abs(ds.RedistributionCode(p)) && pp >= 1 && pp <= count) X += in.streamLayers(pp);
        const Int direction = in.streamDirection(s);
        if ((code == kRedistributedBefore && direction > 0) || (code == kRedistributedAfter && direction < 0)) X = -X;
        g.ExtraLayers(s) = X;
        // The redistributor's port passes the flow of the stream's own
        // layers: its share of every layer it flows in beyond its point (its
        // partner's partner's among them), at this iteration's layers and
        // width, as the hand-over gives them to a rating and as the loss
        // across the redistribution counts them; the intermediate
        // distributor of its own takes half the width.
        if (!HasRedistributor(s)) continue;
        const Real own = in.streamLayers(s);
        g.DimensionB(s, kDistributorRedistributor) = in.effectiveWidth * own / (own + std::fabs(X));
        if (IsValueGiven(g.DimensionB(s, kDistributorIntermediate)))
            g.DimensionB(s, kDistributorIntermediate) = in.effectiveWidth / 2.0;
    }
}

}  // namespace

Int NozzleStep(Real parallelCount, Real groupDivisor) {
    const Real divisor = std::max(1.0, std::round(groupDivisor));
    const Real parallel = std::max(0.0, std::round(parallelCount));
    // Whole groups only, as the nozzle count per group is whole.
    const Real step = std::floor(parallel / divisor);
    return step < 1.0 ? 1 : static_cast<Int>(std::min(step, 1.0e9));
}

void SizeStreamNozzles(Int streamCount, const NozzleSizingInput& in, NozzleSizingResults out) {
    DistributorGeometry& g = distributorGeometry;
    const CalculationStreamData& cs = calculationStreamData;
    RealArray2<kStreamCapacity, 2>& H = nozzleSizingWork.HeaderSize;
    const Int count = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    const Real W = in.effectiveWidth;
    const Real b = in.sideBarWidth;
    const Real P = in.parallelCount;

    out.endLength.fill(0.0);
    out.headerReduced.fill(0);
    out.nozzleSelectionState.fill(0);
    RealArray1<2> S{};
    IntArray1<2> active{};
    IntArray1<2> sideFlag{};
    for (Int k = kEndA; k <= kEndB; ++k)
        sideFlag(k) = in.endSlots(kBehindSlot6, k) != 0 || in.endSlots(kBehindSlot7, k) != 0 ? 1 : 0;
    const bool firstCall = count < 1 || out.headerDiameter(count, kDistributorInlet) < kNoSize;
    const Int baseStep = NozzleStep(P, distributorWork.ExchangersPerUnit);
    IntArray2<kStreamCapacity, 2> step{};
    IntArray2<kStreamCapacity, 2> given{};

    // Header sizes, nozzles and the end-face sums.
    for (Int s = 1; s <= count; ++s) {
        g.NonEffectiveMainFin(s, kDistributorInlet) = 0.0;
        g.NonEffectiveMainFin(s, kDistributorOutlet) = 0.0;
        const Int direction = in.streamDirection(s);
        if (direction == 0) continue;
        for (Int k = kEndA; k <= kEndB; ++k) {
            const Int m = PositionAt(k, direction);
            if (in.distributorLengthGiven(s, m) == 1 && in.endPositionCode(s, k) == kReachesEnd)
                out.endLength(k) = std::max(out.endLength(k), g.DimensionA(s, m));
        }
        for (Int k = kEndA; k <= kEndB; ++k) {
            const Int m = PositionAt(k, direction);
            const Int c = std::abs(g.DistributorType(s, m));
            if (c == kDistributorNoHeader) continue;
            if (c != kDistributorNozzlesOnly && in.endPositionCode(s, k) == kReachesEnd) active(k) = 1;
            given(s, k) = in.distributorLengthGiven(s, m) == 1 ? m : 0;

            const Real r = in.basicHeaderDiameter(s, m) / std::sqrt(P);
            const Real f = in.headerFraction(s, m);
            Real& HD = out.headerDiameter(s, m);
            Real& h = H(s, k);
            if (firstCall || f < kNoSize) {
                h = r;
                HD = r;
            } else if (in.endPositionCode(s, k) == kEndAtIntermediateDistributor && f < kIntermediateKeepBelow) {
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
                sideFlag(k) == 1 && (in.endSlots(kSideSlot4, k) == s || in.endSlots(kSideSlot5, k) == s ||
                                     in.endSlots(kBehindSlot6, k) == s || in.endSlots(kBehindSlot7, k) == s);
            if (!stackedSide) h = std::max(h, kLeastHeaderShare * W);
            h = std::min({h, in.maxHeaderDiameter(s), W});

            const Int nozzlesGiven = cs.NozzlesPerUnit(m, s);
            Int u = baseStep;
            if (nozzlesGiven == 0 && c > kDistributorTwinOffset) u *= 2;
            if (nozzlesGiven != 0) u *= nozzlesGiven;
            step(s, k) = u;
            const Int countFixed = firstCall || nozzlesGiven > 0 ? 1 : 0;
            if (firstCall) g.NozzleCount(s, m) = u;
            const Int share = m == kDistributorInlet ? kInletNozzleShare : kOutletNozzleShare;
            SelectNozzleBore(kNozzleFirstSizing, in.nozzleBoreGiven(s, m), countFixed, u,
                             in.pressureDropFractions(s, share), cs.NozzlePressureDropShare(s), h,
                             g.NozzleDiameter(s, m), g.NozzleCount(s, m), out.nozzleSelectionState);

            if (c != kDistributorFullEndType && c != kDistributorNozzlesOnly)
                for (Int j = kFirstFaceSlot; j <= kLastFaceSlot; ++j)
                    if (in.endSlots(j, k) == s) S(k) += h + b;
        }
    }

    const Real widest = std::max(S(kEndA), S(kEndB));
    out.headerSpaceEstimate = out.headerSpaceEstimate < kNoSize ? widest : 0.5 * (out.headerSpaceEstimate + widest);

    // The end-face headers fitted into the width.
    for (Int k = kEndA; k <= kEndB; ++k) {
        if (S(k) < kLeastLength) continue;
        const Real q = W / S(k);
        if (q >= 1.0) continue;
        for (Int j = kFirstFaceSlot; j <= kLastFaceSlot; ++j) {
            const Int s = in.endSlots(j, k);
            if (s < 1 || s > count || in.streamDirection(s) == 0) continue;
            bool seen = false;
            for (Int i = kFirstFaceSlot; i < j; ++i) seen = seen || in.endSlots(i, k) == s;
            if (seen) continue;
            const Int m = PositionAt(k, in.streamDirection(s));
            if (std::abs(g.DistributorType(s, m)) == kDistributorFullEndType && j != kLeftFaceSlot) continue;
            H(s, k) *= q;
            out.headerReduced(k) = 1;
            const Int share = m == kDistributorInlet ? kInletNozzleShare : kOutletNozzleShare;
            SelectNozzleBore(kNozzleRecheck, in.nozzleBoreGiven(s, m), 1, step(s, k),
                             in.pressureDropFractions(s, share), cs.NozzlePressureDropShare(s), H(s, k),
                             g.NozzleDiameter(s, m), g.NozzleCount(s, m), out.nozzleSelectionState);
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
            const Int s = in.endSlots(j, k);
            if (s >= 1 && s <= count && given(s, k) != 0) E = std::max(E, givenLength(s, k));
        }
        const bool oneStreamFace =
            in.endSlots(1, k) != 0 && in.endSlots(1, k) == in.endSlots(2, k) && in.endSlots(1, k) == in.endSlots(3, k);
        if (E < kLeastLength && active(k) == 1 && !oneStreamFace) E = kDefaultEndShare * W;
        for (Int j = kSideSlot4; j <= kBehindSlot7; ++j) {
            const Int s = in.endSlots(j, k);
            if (s >= 1 && s <= count) {
                extent(j, k) = given(s, k) != 0 ? givenLength(s, k) : H(s, k);
                if (j == kSideSlot4 || j == kSideSlot5) E = std::max(E, extent(j, k));
                if (j == kBehindSlot6) E = std::max(E, extent(j, k) + extent(kSideSlot4, k) + b);
                if (j == kBehindSlot7) E = std::max(E, extent(j, k) + extent(kSideSlot5, k) + b);
            }
            if (j == kSideSlot5) De(k) = E < kLeastLength ? kDefaultEndShare * W : E;
        }
        out.endLength(k) = std::max(out.endLength(k), E);
        if (out.endLength(k) < kLeastLength && active(k) == 1) out.endLength(k) = kDefaultEndShare * W;
    }

    // The main fin beyond the effective length at each stream end.
    for (Int k = kEndA; k <= kEndB; ++k) {
        for (Int j = 1; j <= kEndDistributorPositions; ++j) {
            const Int s = in.endSlots(j, k);
            if (s < 1 || s > count || in.streamDirection(s) == 0) continue;
            const Int m = PositionAt(k, in.streamDirection(s));
            Real D = extent(j, k);
            if (j <= kLastFaceSlot) D = given(s, k) != 0 ? givenLength(s, k) : De(k);
            g.NonEffectiveMainFin(s, m) = j >= kBehindSlot6 ? 0.0 : out.endLength(k) - D;
        }
    }

    // Distributor dimensions where free, and the header diameter they record.
    for (Int s = 1; s <= count; ++s) {
        const Int direction = in.streamDirection(s);
        if (direction == 0) continue;
        for (Int k = kEndA; k <= kEndB; ++k) {
            const Int m = PositionAt(k, direction);
            const Int c = std::abs(g.DistributorType(s, m));
            if (c == kDistributorNoHeader || c == kDistributorNozzlesOnly) continue;
            const Int form = c > kDistributorTwinOffset ? c - kDistributorTwinOffset : c;
            Real& HD = out.headerDiameter(s, m);
            if (c == 0 || c == kDistributorTwinOffset || form <= kEndFaceLast) {
                if (in.distributorLengthGiven(s, m) != 1) g.DimensionA(s, m) = De(k);
                if (in.portWidthGiven(s, m) != 1) g.DimensionB(s, m) = H(s, k);
                HD = g.DimensionB(s, m);
                if (c == kDistributorFullEndType) HD = W;
                if (c == kTwinFullEnd) HD = W / 2.0;
            } else {
                if (in.distributorLengthGiven(s, m) != 1) g.DimensionA(s, m) = H(s, k);
                HD = g.DimensionA(s, m);
                if (in.portWidthGiven(s, m) != 1) {
                    if (c == kDistributorSideHalfWidthType) g.DimensionB(s, m) = W / 2.0;
                    if (c == kTwinSideHalfWidth) g.DimensionB(s, m) = W / 4.0;
                    if (form == kSideAlongPort || form == kDistributorCrossFinType)
                        g.DimensionB(s, m) = g.DimensionA(s, m);
                }
            }
        }
    }

    SetRedistributedLayersAndPorts(count, in);

    for (Int s = 1; s <= count; ++s) {
        if (in.streamDirection(s) == 0) continue;
        out.nozzleCountCopy(s, kDistributorInlet) = g.NozzleCount(s, kDistributorInlet);
        out.nozzleCountCopy(s, kDistributorOutlet) = g.NozzleCount(s, kDistributorOutlet);
    }
    g.EndZoneWorking(kEndA) = out.endLength(kEndA) + b;
    g.EndZoneWorking(kEndB) = out.endLength(kEndB) + b;
}

void WarnNozzlesOverTheirAllowance(Int streamCount, Int chosen, const DesignCase& chosenCase, RunStatus& status) {
    const CalculationStreamData& cs = calculationStreamData;
    const Int count = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    for (Int s = 1; s <= count; ++s) {
        const Real allowance = cs.NozzlePressureDropShare(s);
        if (!(allowance > 0.0)) continue;
        for (const Int m : {kDistributorInlet, kDistributorOutlet}) {
            const Real bore = chosenCase.NozzleDiameter(s, m);
            const Real share =
                chosenCase.PressureDropFractions(s, m == kDistributorInlet ? kInletNozzleShare : kOutletNozzleShare);
            if (designStreamArrays.NozzleBoreGiven(s, m) == 1 || chosenCase.NozzleCount(s, m) <= 0 ||
                !(share > kNozzleShareWarned * allowance))
                continue;
            // The next standard bore up; none above the largest.
            const auto next = std::upper_bound(kStandardNozzleBores.begin(), kStandardNozzleBores.end(), bore);
            if (next == kStandardNozzleBores.end()) continue;
            RecordMessage(msg::DesignNozzlesOverAllowance, status, chosen, s, m, 0, kPercent * share,
                          kPercent * allowance, bore, *next);
        }
    }
}

}  // namespace pf
