/*
 * Estimates how much the distributor regions at the two exchanger ends add to the heat transfer of
 * the main fins. For each stream, conductances of the main fin and of the distributor halves give
 * a ratio, the positions of the distributors give overlap and exposure against the other streams,
 * and a table of pair factors joins the two into weights, effects and a percentage. The results
 * gather in the shared `endRegionResults.Tables`, so the calls have an order: inlet role, outlet
 * role, overlaps, then pair classes. Tables by exchanger end and tables by inlet or outlet
 * position exist side by side, and `EndPositionAt` converts between them.
 */
#include "design/handover/EndRegions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "correlations/passages/LocalThermalHydraulics.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "stores/design/StreamPathResults.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "support/FixedArray.hpp"

namespace pf {

namespace {

//! A right angle as the end-region flow angles use it [rad].
constexpr Real kQuarterTurn = 1.570795;
//! Smallest width left beside a distributor's port [m].
constexpr Real kSmallestSideWidth = 1.0e-4;
//! Distributors shorter than this have no end region to compare [m].
constexpr Real kShortestDistributor = 0.001;
//! Extra layers below this in magnitude are a drawn-off flow fraction; at
//! least kWholeLayers a count of layers.
constexpr Real kSmallFraction = 0.001;
constexpr Real kWholeLayers = 0.999;
//! Orientation factors from this on stand for a horizontal exchanger whose
//! factor less kHorizontalOffset is the inclination.
constexpr Real kHorizontalFactor = 8.9;
constexpr Real kHorizontalAngleFactor = 9.0;
constexpr Real kHorizontalOffset = 10.0;

//! Distributor type magnitudes (twin offset removed) of an end with a region;
//! those above (no header, nozzles only and the plain end) have none.
constexpr Int kLastRegionType = kDistributorSideHalfWidthType;

// Regions of the distributor flow areas and fin slots (pad positions).
constexpr Int kInletPad1 = 1;
constexpr Int kInletPad2 = 2;
constexpr Int kInletMain = 3;
constexpr Int kOutletMain = 4;
constexpr Int kOutletPad2 = 5;
constexpr Int kOutletPad1 = 6;
constexpr Int kPadRegionSum = 7;  //!< inlet pad u and outlet pad 7 - u face each other

// Distributor codes that the pair classes fold or name.
constexpr Int kCodeTwinDiagonal = kDistributorTwinOffset + kDistributorDiagonalType;
constexpr Int kCodeTwinSideLength = kDistributorTwinOffset + kDistributorSideLengthType;
constexpr Int kCodeTwinHalfWidth = kDistributorTwinOffset + kDistributorHalfWidthType;
constexpr Int kCodeTwinSideHalfWidth = kDistributorTwinOffset + kDistributorSideHalfWidthType;
constexpr Int kCodeTwinCrossFin = kDistributorTwinOffset + kDistributorCrossFinType;

constexpr Int kPairClasses = 15;

//! Pair factors (row: class of the stream's half, column: class of the other
//! stream's half): the share of an overlap between two distributor halves
//! that exchanges heat as a main fin would.
constexpr Real kPairFactorTable[kPairClasses][kPairClasses] = {
    {1, 0.167, 0.5, 0.167, 0.5, 0.167, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.333},
    {1, 1, 0, 0, 0, 0, 0, 1, 0, 0.25, 0.75, 0.6, 1, 0, 1},
    {1, 0, 1, 0, 0.75, 0.2, 0.8, 0.4, 0.6, 0.25, 0.75, 0.514, 0.143, 0.857, 0},
    {1, 0, 0, 1, 0, 0, 0, 0.25, 0.75, 1, 0, 0.6, 1, 0, 1},
    {1, 0, 0.75, 0, 1, 0.2, 0.8, 0.25, 0.75, 0.4, 0.6, 0.514, 0.143, 0.857, 0},
    {1, 0, 0.6, 0, 0.6, 1, 0, 0.742, 0.258, 0.742, 0.258, 0, 0.252, 0.75, 0},
    {1, 0, 0.8, 0, 0.8, 0, 1, 0.336, 0.664, 0.336, 0.664, 0.6, 0.25, 0.75, 0},
    {1, 0.333, 0.4, 0.083, 0.25, 0.247, 0.336, 1, 0, 0.5, 0.5, 0.333, 0.667, 0.333, 0.416},
    {1, 0.083, 0.6, 0.25, 0.75, 0.086, 0.664, 0, 1, 0.5, 0.5, 0.667, 0.333, 0.667, 0.25},
    {1, 0, 0.25, 0.333, 0.4, 0.247, 0.336, 0.5, 0.5, 1, 0, 0.333, 0.667, 0.333, 0.416},
    {1, 0.25, 0.75, 0, 0.6, 0.086, 0.664, 0.5, 0.5, 0, 1, 0.667, 0.333, 0.667, 0.25},
    {1, 0.2, 0.514, 0.2, 0.514, 0, 0.6, 0.333, 0.667, 0.333, 0.667, 1, 0.5, 0.5, 0.4},
    {1, 0.333, 0.143, 0.333, 0.143, 0.084, 0.25, 0.667, 0.333, 0.667, 0.333, 0.5, 1, 0, 0.667},
    {1, 0, 0.857, 0, 0.857, 0.25, 0.75, 0.333, 0.667, 0.333, 0.667, 0.5, 0, 1, 0},
    {1, 0.5, 0, 0.5, 0, 0, 0, 0.625, 0.375, 0.625, 0.375, 0.6, 1, 0, 1},
};

bool Present(Int s) { return exchangerBlockData.FlowDirectionSign(s) != 0; }

bool IsFinSlot(Int g) { return g >= 1 && g <= kFinSlotCapacity; }

//! The end position (1 inlet, 2 outlet) of stream s at exchanger end k.
Int EndPositionAt(Int s, Int k) {
    // A stream in direction 1 has its inlet at end 1 and its outlet at end 2; direction -1 swaps
    // them.
    const Int dir = exchangerBlockData.FlowDirectionSign(s);
    return (k == 1 && dir != -1) || (k == 2 && dir != 1) ? kDistributorInlet : kDistributorOutlet;
}

//! Flow per unit width of one layer through region f of stream s with fin
//! slot g; 0 where the region has no flow area.
Real RegionFlowPerWidth(Real flow, Int s, Int f, Int g) {
    const Real area = distributorGeometry.FlowPositionArea(s, f);
    // The negated comparison also turns away a NaN area, which a plain test for <= 0 would let
    // through.
    if (!IsValueGiven(area) || !(area > 0.0)) return 0.0;
    // The area divided by the flow area per width is the total open width. A flow of 2 through an
    // area of 0.05 with 0.005 per width spreads over a width of 10, which gives 0.2.
    return flow * finTypeData.FlowAreaPerWidth(g) / area;
}

//! The flow angle of half region f of a distributor of magnitude m, direction
//! code d and inclination angle a, for a stream flowing in direction dir [rad].
Real FlowAngle(Int f, Int m, Int d, Real a, Int dir) {
    // In the first pad the half-width types flow crosswise, to one side or the other by the sign
    // of d. The other types flow along the exchanger there: acos(-1), half a turn, for direction 1
    // and 0 for direction -1.
    if (f == kInletPad1 || f == kOutletPad1) {
        if (m == kDistributorHalfWidthType || m == kDistributorSideHalfWidthType)
            return d > 0 ? kQuarterTurn : 3.0 * kQuarterTurn;
        return std::acos(-static_cast<Real>(dir));
    }
    // The second pad of a half-width distributor has already turned into the main flow direction.
    if (m == kDistributorHalfWidthType) return std::acos(-static_cast<Real>(dir));
    // The remaining pads run at the inclination a from the crosswise direction. With a = 0.5 and
    // positive d the angle is about 2.07 in direction 1 and 1.07 in direction -1.
    if (dir > 0) return d > 0 ? a + kQuarterTurn : 3.0 * kQuarterTurn - a;
    return d > 0 ? kQuarterTurn - a : a + 3.0 * kQuarterTurn;
}

}  // namespace

Real EvaluateEndRegionConductance(Int stream, Int finSlot, Int streamSide, Real flowPerWidth, Real gravityFactor,
                                  Real width, Real length, Real doubleBankedFraction, Real sheetThickness,
                                  Real pressure, Real enthalpy) {
    constexpr Int kStateFromPressureAndEnthalpy = 2;
    constexpr Int kDesignEvaluation = 2;
    // Pressure and enthalpy fix the state, so temperature, quality and slope start at 0 and are
    // dropped afterwards.
    Real T = 0.0;
    Real h = enthalpy;
    Real x = 0.0;
    Real dTdh = 0.0;
    ComputeLocalThermalHydraulics(stream, finSlot, streamSide, kStateFromPressureAndEnthalpy, kDesignEvaluation,
                                  flowPerWidth, gravityFactor, width, length, doubleBankedFraction, sheetThickness,
                                  NotGivenReal, pressure, T, h, x, dTdh);
    // The result arrives through the shared coefficient block, so it has to be read before another
    // evaluation is made.
    return localCoefficientBlock.words(kLcbConductance);
}

Real ComputeStreamEndRegionResults(Int endRole, const DesignStreamReals& massFlow) {
    // Runs with the engine's own conductance; the variant below takes any function of the same
    // signature.
    return ComputeStreamEndRegionResultsWith(&EvaluateEndRegionConductance, endRole, massFlow);
}

Real ComputeStreamEndRegionResultsWith(EndRegionConductance conductance, Int endRole,
                                       const DesignStreamReals& massFlow) {
    EndRegionTables& t = endRegionResults.Tables;
    const ExchangerBlockData& eb = exchangerBlockData;
    const DistributorGeometry& dg = distributorGeometry;
    const StreamPathResults& path = streamPathResults;
    const Int k = endRole;
    // The inlet role starts a new set of results. The outlet role has to keep the inlet values,
    // and the classification adds to `EndRegionSum`, so clearing happens once per set.
    if (k == kEndRoleInlet) {
        t.EndRegionCoefficientRatio.fill(0.0);
        t.EndRegionOverlap.fill(0.0);
        t.EndRegionExposure.fill(0.0);
        t.EndRegionEffect.fill(0.0);
        t.EndRegionWeight.fill(0.0);
        t.EndRegionMainConductance.fill(0.0);
        t.EndRegionSum.fill(0.0);
        t.EndRegionPercent.fill(0.0);
    }
    const Int station = k == kEndRoleInlet ? kStationInletDistributorEnd : kStationOutletDistributorStart;
    const Real We = eb.EffectiveWidth;
    // Holds the conductance evaluated last and becomes the return value; it stays 0 when no stream
    // gets as far as an evaluation.
    Real last = 0.0;
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (!Present(s)) continue;
        const Int dir = eb.FlowDirectionSign(s);
        // The side follows from the enthalpy change between the inlet and outlet stations, not
        // from a hot or cold flag. A stream with equal enthalpies counts as cold.
        const Int side = path.StationEnthalpy(s, kStationOutlet) < path.StationEnthalpy(s, kStationInlet)
                             ? kHotStreamSide
                             : kColdStreamSide;
        Real n = eb.LayersPerStream(s);
        const Real x = dg.ExtraLayers(s);
        // Negative extra layers belong to the inlet part and positive ones to the outlet part.
        // With 40 layers, x = -3 gives 43 at the inlet and 40 at the outlet, and x = 3 the
        // reverse.
        if (k == kEndRoleInlet && x < -kSmallFraction) n += std::fabs(x);
        if (k == kEndRoleOutlet && x > kWholeLayers) n += x;
        // Flow drawn off at the redistributor passes the outlet end without it.
        const Real flow =
            k == kEndRoleOutlet && x > kSmallFraction && x < kWholeLayers ? massFlow(s) * (1.0 - x) : massFlow(s);
        // Station pressures are changes from the reference pressure, so the sum is the absolute
        // pressure.
        const Real P = path.ReferencePressure(s) + path.StationPressure(s, station);
        const Real h = path.StationEnthalpy(s, station);
        // The outlet end uses the outlet main fin when a slot is given for it and otherwise falls
        // back on the inlet main fin.
        const Int mainRegion = k == kEndRoleOutlet && PadFinSlot(dg, s, kOutletMain) > 0 ? kOutletMain : kInletMain;
        const Int gMain = PadFinSlot(dg, s, mainRegion);
        // A stream without a main fin or without layers has no end region to compare.
        if (!IsFinSlot(gMain) || !(n > 0.0) || !(We > 0.0)) continue;
        // A horizontal exchanger has its inclination stored with an offset of 10, so 10.2 stands
        // for 0.2. Direction 1 reverses the sign, which agrees with the angle of half a turn that
        // `FlowAngle` gives such a stream.
        Real inclination = eb.OrientationFactor;
        if (inclination > kHorizontalFactor) inclination -= kHorizontalOffset;
        if (dir == 1) inclination = -inclination;
        const Real Hm = conductance(s, gMain, side, RegionFlowPerWidth(flow, s, mainRegion, gMain), inclination, We,
                                    1.0, eb.DoubleBanking(s), eb.PartingSheetThickness, P, h);
        last = Hm;
        // Stored before the distributor type is looked at, because a stream without an end region
        // of its own still counts as a partner when the weights of the others are formed.
        t.EndRegionMainConductance(s, k) = Hm * n / We;

        const Int code = dg.DistributorType(s, k);
        if (code == 0) continue;
        // A twin code is the type plus an offset. Taking the offset off lets twin and single
        // distributors share the geometry below, with the differences made by halving the width
        // and doubling the ratio.
        const bool twin = code > kDistributorTwinOffset;
        Int tc = twin ? code - kDistributorTwinOffset : code;
        // A cross-fin distributor has the geometry of the half-width type, so from here on it is
        // treated as one, with its sign kept.
        if (tc == kDistributorCrossFinType) tc = kDistributorHalfWidthType;
        if (tc == -kDistributorCrossFinType) tc = -kDistributorHalfWidthType;
        const Int m = std::abs(tc);
        // Ends without a header or a region of their own (types 8 to 10) have no ratio.
        if (m < kDistributorFullEndType || m > kLastRegionType) continue;
        // Keeps the type as it was before the cross-fin fold, since the choice of the pad fin
        // below still has to tell the two apart.
        const Int unfolded =
            std::abs(code) > kDistributorTwinOffset ? std::abs(code) - kDistributorTwinOffset : std::abs(code);
        // Each of the twins spans half of the effective width.
        const Real D = twin ? 0.5 * dg.DistributorEffectiveWidth : dg.DistributorEffectiveWidth;
        const Real LA = dg.DimensionA(s, k);
        const Real LB = dg.DimensionB(s, k);
        const Real LD = dg.Diagonal(s, k);
        // The width beside the port. The floor keeps the divisions below finite when the port is
        // as wide as the distributor.
        const Real E = std::max(D - LB, kSmallestSideWidth);
        Real a = 0.0;
        // The inclination of the slanted pad. With LA = 0.3 and E = 0.6 it is atan(0.5), about
        // 0.46 rad; the double diagonal reaches the same length over half the width, which gives
        // atan(1.0), about 0.79 rad.
        if (m == kDistributorDiagonalType || m == kDistributorSideHalfWidthType) a = std::atan(LA / E);
        if (m == kDistributorDoubleDiagonalType) a = std::atan(2.0 * LA / E);
        if (m == kDistributorSideLengthType) a = std::atan(LA / D);
        Real l = LA;
        // Full-end and side-length distributors consist of one region, so they have no second
        // half.
        const Int halves = m == kDistributorFullEndType || m == kDistributorSideLengthType ? 1 : 2;
        for (Int u = 1; u <= halves; ++u) {
            // The outlet pads are numbered from the far end: halves 1 and 2 are pads 1 and 2 at
            // the inlet but 6 and 5 at the outlet.
            Int f = k == kEndRoleInlet ? u : kPadRegionSum - u;
            // Both halves of a cross-fin distributor use the fin of the first pad.
            if (unfolded == kDistributorCrossFinType && u == 2) f = k == kEndRoleInlet ? kInletPad1 : kOutletPad1;
            const Int g = PadFinSlot(dg, s, f);
            if (!IsFinSlot(g)) continue;
            const Real area = finTypeData.FlowAreaPerWidth(g);
            // The flow width of one layer in one exchanger. An area of 0.2 over 2 exchangers and
            // 10 layers with 0.01 per width gives 1.0. A fin without flow area gives 0 instead of
            // a division by zero.
            Real W = area > 0.0 ? dg.FlowPositionArea(s, f) / (eb.NumberOfExchangers * n * area) : 0.0;
            if (twin) W *= 0.5;
            // The length is a mean flow path, hence half of the dimension that the flow crosses in
            // that pad. A full-end distributor keeps its whole length LA.
            if (u == 1) {
                if (m == kDistributorDiagonalType || m == kDistributorDoubleDiagonalType) l = 0.5 * LA;
                if (m == kDistributorSideLengthType) l = 0.5 * LD;
                if (m == kDistributorHalfWidthType) l = 0.5 * D;
                if (m == kDistributorSideHalfWidthType) l = 0.5 * LB;
            } else {
                if (m == kDistributorDiagonalType || m == kDistributorDoubleDiagonalType ||
                    m == kDistributorSideHalfWidthType)
                    l = 0.5 * LD;
                if (m == kDistributorHalfWidthType) l = LA - 0.5 * LB;
            }
            // The flow through an outlet distributor runs the other way, so the sign of its code
            // is turned round for the angle.
            const Int d = k == kEndRoleInlet ? tc : -tc;
            Int fAngle = f;
            // A side-length distributor has the fin of the first pad, but its flow is slanted, so
            // it takes the angle of the second one.
            if (m == kDistributorSideLengthType) fAngle = k == kEndRoleInlet ? kInletPad2 : kOutletPad2;
            const Real b = FlowAngle(fAngle, m, d, a, dir);
            const Real O = eb.OrientationFactor;
            // With a horizontal exchanger the inclination scales the cosine; otherwise the tilt
            // from acos(O) is added to the flow angle. The clamp keeps acos in its domain. For O =
            // 1 and direction 1, an angle of half a turn gives -1, the same as the main fin's
            // inclination.
            const Real gravity = O >= kHorizontalAngleFactor ? std::cos(b) * (O - kHorizontalOffset)
                                                             : std::cos(b + std::acos(std::clamp(O, -1.0, 1.0)));
            const Real He = conductance(s, g, side, RegionFlowPerWidth(flow, s, f, g), gravity, W, l,
                                        eb.DoubleBanking(s), eb.PartingSheetThickness, P, h);
            last = He;
            // A main-fin conductance of 0 offers nothing to compare with, so the ratio is set to
            // 0.
            const Real ratio = Hm != 0.0 ? He / Hm : 0.0;
            // The width was that of one twin, so the ratio is doubled to stand for the pair.
            t.EndRegionCoefficientRatio(s, k, u) = twin ? 2.0 * ratio : ratio;
        }
    }
    return last;
}

void ComputeEndRegionOverlaps(Int streamCount) {
    EndRegionTables& t = endRegionResults.Tables;
    const ExchangerBlockData& eb = exchangerBlockData;
    const DistributorGeometry& dg = distributorGeometry;
    const Int n = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    for (Int i = 1; i <= n; ++i) {
        if (!Present(i)) continue;
        for (Int k = 1; k <= 2; ++k) {
            const Real Li = dg.DimensionA(i, EndPositionAt(i, k));
            // Leaves the entries of a missing or very short distributor as they are and keeps the
            // divisions by Li away from zero.
            if (!(Li >= kShortestDistributor)) continue;
            for (Int j = 1; j <= n; ++j) {
                // A stream has no overlap with itself or with an unused slot.
                if (j == i || !Present(j)) {
                    t.EndRegionOverlap(i, j, k) = 0.0;
                    t.EndRegionExposure(i, j, k) = 0.0;
                    continue;
                }
                const Real Lj = dg.DimensionA(j, EndPositionAt(j, k));
                Real aLow, aHigh, bLow, bHigh, exposed;
                if (k == 1) {
                    // At end 1 a distributor lies in front of its main fin. With i on 0.1 to 0.5
                    // and j on 0.1 to 0.3, the shared stretch is 0.2, and the remaining 0.2 of i
                    // faces the main fin of j, so overlap and exposure are both 0.5 of Li.
                    aLow = eb.DistanceToHeatTransferFin(i) - Li;
                    aHigh = eb.DistanceToHeatTransferFin(i);
                    bLow = eb.DistanceToHeatTransferFin(j) - Lj;
                    bHigh = eb.DistanceToHeatTransferFin(j);
                    exposed = aHigh - std::max(aLow, bHigh);
                } else {
                    // At end 2 the distributors lie behind the main fins, so the exposed stretch
                    // runs from the end of i's main fin to the start of j's distributor, at most
                    // over the length of i's own.
                    aLow = eb.MainFinEnd(i);
                    aHigh = eb.MainFinEnd(i) + Li;
                    bLow = eb.MainFinEnd(j);
                    bHigh = eb.MainFinEnd(j) + Lj;
                    exposed = std::min(aHigh, bLow) - aLow;
                }
                const Real overlap = std::min(bHigh, aHigh) - std::max(bLow, aLow);
                // Stretches that do not meet give a negative difference, which counts as 0.
                t.EndRegionOverlap(i, j, k) = std::max(0.0, overlap) / Li;
                t.EndRegionExposure(i, j, k) = std::max(0.0, exposed) / Li;
            }
        }
    }
}

Real PairFactor(Int classA, Int classB) {
    // Class 0 means that a half has no class, and it is refused here, so callers have to sort it
    // out first.
    if (classA < 1 || classA > kPairClasses || classB < 1 || classB > kPairClasses)
        throw InternalError("PairFactor", classA < 1 || classA > kPairClasses ? classA : classB, kPairClasses);
    // The classes count from 1 and the table from 0. The table is not symmetric, so the stream's
    // own half has to come first: classes 1 and 2 give 0.167, classes 2 and 1 give 1.
    return kPairFactorTable[classA - 1][classB - 1];
}

Int DistributorHalfClass(Int half, Int code) {
    // Types that share a class are folded first: side-half-width into diagonal and cross-fin into
    // half-width. Single codes keep their sign, because mirrored distributors have classes of
    // their own.
    Int c = code;
    if (c == kDistributorSideHalfWidthType) c = kDistributorDiagonalType;
    if (c == -kDistributorSideHalfWidthType) c = -kDistributorDiagonalType;
    if (c == kDistributorCrossFinType) c = kDistributorHalfWidthType;
    if (c == -kDistributorCrossFinType) c = -kDistributorHalfWidthType;
    if (c == kCodeTwinSideHalfWidth) c = kCodeTwinDiagonal;
    if (c == kCodeTwinCrossFin) c = kCodeTwinHalfWidth;
    const Int m = std::abs(c);
    const bool first = half == 1;
    // These types have one region, so there is no second half to classify.
    if (!first && (m == kDistributorFullEndType || m == kDistributorSideLengthType || m == kCodeTwinSideLength))
        return 0;
    if (m == kDistributorFullEndType) return 1;
    if (c == kDistributorDiagonalType) return first ? 2 : 3;
    if (c == -kDistributorDiagonalType) return first ? 4 : 5;
    if (m == kDistributorDoubleDiagonalType) return first ? 6 : 7;
    if (c == kDistributorHalfWidthType) return first ? 8 : 9;
    if (c == -kDistributorHalfWidthType) return first ? 10 : 11;
    // The single region of a side-length distributor shares its class with the second half of the
    // half-width type of opposite sign: 11 for the positive code and 9 for the negative one.
    if (c == kDistributorSideLengthType) return 11;
    if (c == -kDistributorSideLengthType) return 9;
    if (c == kCodeTwinSideLength) return 12;
    if (c == kCodeTwinHalfWidth) return first ? 13 : 14;
    // The second half of a twin diagonal shares class 7 with the double diagonal.
    if (c == kCodeTwinDiagonal) return first ? 15 : 7;
    return 0;
}

void ClassifyEndDistributorPairs(Int streamCount, const DesignStreamInts& hotColdFlag) {
    EndRegionTables& t = endRegionResults.Tables;
    const ExchangerBlockData& eb = exchangerBlockData;
    const DistributorGeometry& dg = distributorGeometry;
    const Int n = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    // The code of stream s at exchanger end k, turned to the end-B view for
    // a one-sided distributor there.
    const auto codeAt = [&](Int s, Int k) {
        Int c = dg.DistributorType(s, EndPositionAt(s, k));
        // Twin codes are the same from both ends and keep their value.
        if (c < kDistributorTwinOffset && k == 2) c = -c;
        return c;
    };
    // The pair factors of half u of i's distributor with both halves of j's,
    // summed; a pair whose halves lack a class contributes 0.
    const auto pairSum = [&](Int ci, Int cj, Int u) {
        const Int A = DistributorHalfClass(u, ci);
        // Returns early because `PairFactor` throws on class 0; the inner test does the same for
        // the halves of j.
        if (A == 0) return 0.0;
        Real sum = 0.0;
        for (Int v = 1; v <= 2; ++v) {
            const Int B = DistributorHalfClass(v, cj);
            if (B != 0) sum += PairFactor(A, B);
        }
        return sum;
    };
    for (Int i = 1; i <= n; ++i) {
        if (!Present(i)) continue;
        Real total = 0.0;
        for (Int k = 1; k <= 2; ++k) {
            const Int ci = codeAt(i, k);
            // Without a distributor at this end the stream adds nothing to its total.
            if (ci == 0) continue;
            const Int r = EndPositionAt(i, k);
            for (Int u = 1; u <= kRegionHalves; ++u) {
                Real num = 0.0;
                Real den = 0.0;
                for (Int j = 1; j <= n; ++j) {
                    // Heat passes between hot and cold streams, so only partners with the other
                    // flag are weighed.
                    if (!Present(j) || hotColdFlag(j) == hotColdFlag(i)) continue;
                    // The stretch facing a main fin counts in full and the overlapping stretch by
                    // its pair factors. An exposure of 0.5 and an overlap of 0.5 with a factor sum
                    // of 0.6 give 0.8.
                    const Real W =
                        t.EndRegionExposure(i, j, k) + t.EndRegionOverlap(i, j, k) * pairSum(ci, codeAt(j, k), u);
                    // The conductances are stored by inlet or outlet position, so the exchanger
                    // end is translated for stream j, which may flow the other way.
                    const Real Hj = t.EndRegionMainConductance(j, EndPositionAt(j, k));
                    // Partners are averaged by their main-fin conductance: weights of 0.8 and 0.4
                    // with conductances of 300 and 100 give 280 / 400 = 0.7.
                    num += W * Hj;
                    den += Hj;
                }
                // Without a conductance on the other side there is nothing to weight.
                t.EndRegionWeight(i, r, u) = den != 0.0 ? num / den : 0.0;
                t.EndRegionEffect(i, r, u) = t.EndRegionWeight(i, r, u) * t.EndRegionCoefficientRatio(i, r, u);
                // Adds to the stored sum, so it relies on the tables having been cleared by the
                // inlet role. Calling this method twice in a row would count the effects double.
                t.EndRegionSum(i, r) += t.EndRegionEffect(i, r, u);
            }
            total += t.EndRegionSum(i, r);
        }
        const Real length = eb.MainFinEnd(i) - eb.DistanceToHeatTransferFin(i);
        // A main fin without positive length gives 0 instead of a division by zero.
        t.EndRegionPercent(i) = length > 0.0 ? 100.0 * total / length : 0.0;
    }
}

}  // namespace pf
