#include "geometry/ComputeDistributorGeometry.hpp"

#include <algorithm>
#include <cmath>

#include "services/messages/PrintProgramMessage.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Int kSets = kDistributorSetCapacity;
constexpr Int kFinSlots = kFinSlotCapacity;
constexpr Int kAngles = 9;
constexpr Int kEnds = 4;
constexpr Int kAreas = 11;

// A `DistributorTypeCode` of 10 or more (in magnitude) is a twin end: header
// location 4, two distributors side by side, each over half the width.
constexpr Int kTwinOffset = kDistributorTwinOffset;
// Distributor type 7 is the hardway distributor: the flow crosses the fins of
// one of its positions sideways, through their openings.
constexpr Int kHardwayType = kDistributorCrossFinType;

// The geometric forms of an end (the distributor type, with the hardway type
// drawn as form 5 and every redistributor as form 2).
constexpr Int kFormNoSlant = 1;             // flow straight across the width
constexpr Int kFormSlantOverOpenWidth = 2;  // slant over the width beside length B
constexpr Int kFormSlantOverHalfWidth = 3;  // two slants meeting in the middle of that width
constexpr Int kFormSlantOverFullWidth = 4;  // slant over the whole width
constexpr Int kFormAlongB = 5;              // diagonal of length B and the width, no angle
constexpr Int kFormSlantWithSidePad = 6;    // form 2 with its first pad along length A

constexpr Real kSmallestOpenWidth = 1.0e-4;  // [m], keeps a degenerate slant finite
// Degrees from radians with pi to six figures, the value the distributor angles
// have always been reported with.
constexpr Real kOpenFractionReset = 1.0e-5;
constexpr Real kLeastHardwayOpening = 0.01;
constexpr Real kHardwayOpeningReset = 0.25;
constexpr Real kSmallestSerrationLength = 1.0e-4;  // [m]
constexpr Real kRedistributionMarked = 0.999;
constexpr Real kDrawOffMismatch = 0.05;

// Per end (row) and position 1 to 3: the angle index (0: the position has no
// angle).
constexpr Int kAngleIndex[kEnds][3] = {{1, 2, 0}, {4, 3, 0}, {5, 6, 7}, {8, 9, 0}};
constexpr Int kInletMainPosition = 3;
constexpr Int kOutletMainPosition = 4;
constexpr Int kFirstIntermediatePosition = 10;

// Warning 27: the variant naming what the implied drawn-off fraction contradicts.
constexpr Int kContradictsExtraLayers = 1;
constexpr Int kContradictsInputFraction = 2;

//! The fin slot of flow position n of stream set K (0: no fin there).
Int FinAt(Int K, Int n) { return n >= 1 && n <= kPadPositions ? PadFinSlot(distributorGeometry, K, n) : 0; }

//! The open fraction and hydraulic diameter of fin slot f into the store; the
//! open fraction of a plain fin is (h - t)(1/p - t) / (h/p), of a generic
//! layer its flow area per unit width over its height.
Real SetFinOpening(Int f) {
    const FinTypeData& d = finTypeData;
    DistributorGeometry& g = distributorGeometry;
    const Real h = d.FinHeight(f);
    const Real t = d.FinThickness(f);
    g.FinOpenFraction(f) = d.FinType(f) == kFinTypeGenericLayer ? d.FlowAreaPerWidth(f) / h
                                                                : (1.0 - t / h) * (1.0 - d.FinFrequency(f) * t);
    g.FinHydraulicDiameter(f) = d.HydraulicDiameter(f);
    return g.FinOpenFraction(f);
}

//! The flow factor of end J: the base factor, with the redistributed flow of a
//! marked set added at the outlet (sense +1) or the inlet (sense -1), and the
//! redistributed flow alone at the intermediate end.
Real FlowFactor(Int J, Real base, Real r) {
    Real g = base;
    if (r > kRedistributionMarked) {
        if (J == kDistributorOutlet) g = g + r;
        if (J == kDistributorIntermediate) g = r;
    } else if (r < -kRedistributionMarked) {
        if (J == kDistributorInlet) g = g - r;
        if (J == kDistributorIntermediate) g = -r;
    }
    return g;
}

void ResetResults() {
    DistributorGeometry& g = distributorGeometry;
    for (Int f = 1; f <= kFinSlots; ++f) {
        g.FinOpenFraction(f) = kOpenFractionReset;
        g.FinHydraulicDiameter(f) = 0.0;
    }
    for (Int K = 1; K <= kSets; ++K) {
        for (Int a = 1; a <= kAngles; ++a) g.DistributorAngle(K, a) = 0.0;
        for (Int J = 1; J <= kEnds; ++J) g.Diagonal(K, J) = 0.0;
        for (Int n = 1; n <= kAreas; ++n) g.FlowPositionArea(K, n) = 0.0;
    }
}

//! The open fraction of a hardway fin: across a serrated fin the gap between
//! two offset strips over the strip length, across other fins their porosity.
Real HardwayOpening(Int f) {
    const FinTypeData& d = finTypeData;
    if (d.FinType(f) != kFinTypeSerrated) return d.FinPorosity(f);
    const Real s = d.SerrationLength(f);
    return s > kSmallestSerrationLength ? (0.5 / d.FinFrequency(f) - d.FinThickness(f)) / s : 0.0;
}

struct EndInput {
    PrintControl& units;
    bool messages;
    bool scaled;
    Int K;
    Int J;
    Real scaleFactor;
    Real baseFlowFactor;
    //! The set's redistribution: above 0.999 in magnitude extra layers
    //! (positive gained after the redistributor, negative present before it
    //! only), else a drawn-off fraction or none.
    Real redistribution;
    RunStatus& status;
};

void ComputeEnd(const EndInput& in, Int streamSign, Real& endFlowFactor) {
    DistributorGeometry& g = distributorGeometry;
    DistributorWork& work = distributorWork;
    const FinTypeData& d = finTypeData;
    const Int K = in.K;
    const Int J = in.J;
    const bool redistributor = J == kDistributorRedistributor;

    g.StreamSign(K) = streamSign;
    Int C = std::abs(g.DistributorType(K, J));
    const bool twin = C > kTwinOffset;
    if (twin) C -= kTwinOffset;
    const bool hardway = C == kHardwayType;
    Int T = hardway ? kFormAlongB : C;
    if (redistributor) T = kFormSlantOverOpenWidth;

    const Real W = g.DistributorEffectiveWidth;
    const Real A = g.DimensionA(K, J);
    const Real B = g.DimensionB(K, J);
    const Real WH = twin ? W / 2.0 : W;
    const Real XR = std::max(WH - B, kSmallestOpenWidth);

    // The slant (diagonal) length.
    Real D = g.Diagonal(K, J);
    switch (T) {
        case kFormSlantOverOpenWidth:
        case kFormSlantWithSidePad: D = std::sqrt(A * A + XR * XR); break;
        case kFormSlantOverHalfWidth: D = std::sqrt(A * A + XR * XR / 4.0); break;
        case kFormSlantOverFullWidth: D = std::sqrt(A * A + WH * WH); break;
        case kFormAlongB: D = std::sqrt(B * B + WH * WH); break;
        default: break;
    }
    g.Diagonal(K, J) = D;

    // The slant's angle to the width.
    Real phi = 0.0;
    if (T == kFormSlantOverOpenWidth || T == kFormSlantWithSidePad) phi = std::atan(A / XR);
    if (T == kFormSlantOverHalfWidth) phi = std::atan(2.0 * A / XR);
    if (T == kFormSlantOverFullWidth) phi = std::atan(A / WH);
    const Real phiDegrees = 180.0 * phi / kPiFiveDecimals;

    // The widths of the three positions.
    Real S[3];
    S[0] = twin ? 2.0 * B : B;
    if (T == kFormNoSlant) S[0] = W;
    if (T == kFormSlantOverFullWidth) S[0] = W * std::sin(phi);
    if (T == kFormSlantWithSidePad) S[0] = twin ? 2.0 * A : A;
    if (redistributor && hardway) S[0] = W;
    S[1] = W * std::sin(phi);
    if (T == kFormSlantOverFullWidth) S[1] = S[0];
    if (T == kFormNoSlant || T == kFormAlongB) S[1] = W;
    if (redistributor && hardway) S[1] = twin ? 2.0 * A : A;
    S[2] = W;
    if (redistributor) {
        if (C == kFormSlantOverOpenWidth) S[2] = XR * std::sin(phi);
        if (hardway) S[2] = B;
        if (twin) S[2] *= 2.0;
    }

    const Real r = in.redistribution;
    const Real flowFactor = FlowFactor(J, in.baseFlowFactor, r);
    if (redistributor) endFlowFactor = flowFactor;
    if (J == kDistributorIntermediate) work.IntermediateFlowFactor = flowFactor;
    const Real areaScale = in.scaled ? in.scaleFactor * flowFactor : 1.0;

    const Int positions = J == kDistributorIntermediate ? 2 : 3;
    for (Int P = 1; P <= positions; ++P) {
        const Int n = DistributorFlowPosition(J, P);
        const Int a = kAngleIndex[J - 1][P - 1];
        const Real width = S[P - 1];

        if (a > 0 && T != kFormNoSlant) g.DistributorAngle(K, a) = hardway ? 0.0 : 90.0 - phiDegrees;
        if (P == 1 && T == kFormAlongB) {
            if (J == kDistributorInlet) {
                g.DistributorAngle(K, 1) = 90.0;
                g.DistributorAngle(K, 2) = 0.0;
            } else if (J == kDistributorOutlet) {
                g.DistributorAngle(K, 3) = 0.0;
                g.DistributorAngle(K, 4) = 90.0;
            } else if (J == kDistributorIntermediate) {
                g.DistributorAngle(K, 8) = 90.0;
                g.DistributorAngle(K, 9) = 0.0;
            }
        }
        if (P == 1 && T == kFormSlantWithSidePad && !redistributor) g.DistributorAngle(K, a) = phiDegrees;

        // The fin of the position and its flow area; no fin, no area.
        const Int f = FinAt(K, n);
        if (f > 0) {
            g.FlowPositionArea(K, n) = SetFinOpening(f) * d.FinHeight(f) * width * areaScale;
        } else {
            g.FlowPositionArea(K, n) = 0.0;
        }

        // The zone of the position: its width, its mean path (the mean of two
        // lengths) and its area. The lengths use the slant length computed
        // above, also where a hardway end keeps its fin frequency in its place.
        Real L1 = 0.0;
        if (n != kInletMainPosition && n != kOutletMainPosition) {
            if (P == 1)
                L1 = T == kFormSlantWithSidePad ? B : T == kFormAlongB ? W : T == kFormSlantOverFullWidth ? D : A;
            if (P == 2) L1 = T == kFormAlongB ? A : (T == kFormNoSlant || T == kFormSlantOverFullWidth) ? 0.0 : D;
            if (P == 3) L1 = D;
        }
        const Real L2 = T == kFormNoSlant ? L1 : T == kFormAlongB ? A - B : 0.0;
        const Real meanPath = (L1 + L2) / 2.0;
        const Int row = P <= 2 ? P : 1;
        const Int column = P <= 2 ? J : 5;
        if (P <= 2 || redistributor) {
            work.PadArea(row, column) = width * meanPath;
            work.PadMeanWidth(row, column) = width;
            work.PadLength(row, column) = meanPath;
        }

        // The drawn-off fraction that the redistributor's open width implies,
        // against the one the flow factors or the input give.
        if (n == kFirstIntermediatePosition && T == kFormSlantOverOpenWidth && in.messages) {
            const Real implied = (WH - g.DimensionB(K, kDistributorRedistributor)) / WH;
            Real stated = std::fabs(r);
            Int variant = kContradictsInputFraction;
            if (std::fabs(r) > kRedistributionMarked) {
                stated = flowFactor / (flowFactor + endFlowFactor);
                variant = kContradictsExtraLayers;
            }
            if (std::fabs(stated - implied) > kDrawOffMismatch)
                PrintProgramMessage(in.units, msg::RedistributorGeometryInconsistent, K, variant, implied, in.status);
        }

        // The hardway position: the flow crosses the fins through their openings.
        const bool hardwayPosition = hardway && ((P == 2 && !redistributor) || (P == 1 && redistributor));
        if (hardwayPosition && f > 0) {
            Real opening = HardwayOpening(f);
            if (opening < kLeastHardwayOpening) {
                if (in.messages) PrintProgramMessage(in.units, msg::HardwayPorosityReset, K, f, 0.0, in.status);
                opening = kHardwayOpeningReset;
            }
            g.FlowPositionArea(K, n) = opening * d.FinHeight(f) * width * areaScale;
            g.Diagonal(K, J) = d.FinType(f) == kFinTypeSerrated ? 2.0 * d.FinFrequency(f) : d.FinFrequency(f);
        }
    }
}

//! With a redistributor, an inlet or outlet without a distributor feeds the
//! main fin across the whole width: its flow area at flow position 3 or 4.
void MainFinsBesideRedistributor(const EndInput& in, Real endFlowFactor) {
    DistributorGeometry& g = distributorGeometry;
    const Int K = in.K;
    const bool noIntermediate = std::abs(g.DistributorType(K, kDistributorIntermediate)) == kTwinOffset;
    for (const Int J : {kDistributorInlet, kDistributorOutlet}) {
        if (g.DistributorType(K, J) != 0) continue;
        const Int n = J == kDistributorInlet ? kInletMainPosition : kOutletMainPosition;
        const Int f = FinAt(K, n);
        if (f <= 0) {
            g.FlowPositionArea(K, n) = 0.0;
            continue;
        }
        Real area = SetFinOpening(f) * finTypeData.FinHeight(f) * g.DistributorEffectiveWidth;
        if (in.scaled) {
            const Real intermediate = noIntermediate ? 0.0 : distributorWork.IntermediateFlowFactor;
            area *= in.scaleFactor * (J == kDistributorInlet ? endFlowFactor : endFlowFactor + intermediate);
        }
        g.FlowPositionArea(K, n) = area;
    }
}

//! One end of a set, or the reset when `end` is 0, with the set's redistribution given.
void ComputeEndOrReset(PrintControl& units, Int messageSwitch, Int scalingSwitch, Int set, Int end, Int streamSign,
                       Real scaleFactor, Real baseFlowFactor, Real redistribution, Real& endFlowFactor,
                       RunStatus& status) {
    if (end == 0) {
        ResetResults();
        return;
    }
    const EndInput in{units,
                      messageSwitch == 1,
                      scalingSwitch == kScaleFlowAreas,
                      set,
                      end,
                      scaleFactor,
                      baseFlowFactor,
                      redistribution,
                      status};
    const Int C = std::abs(distributorGeometry.DistributorType(set, end));
    if (C != 0 && !(end == kDistributorIntermediate && C == kTwinOffset)) ComputeEnd(in, streamSign, endFlowFactor);
    if (end == kDistributorRedistributor && distributorGeometry.DistributorType(set, end) != 0)
        MainFinsBesideRedistributor(in, endFlowFactor);
}

}  // namespace

void ComputeDistributorGeometry(PrintControl& units, Int messageSwitch, Int scalingSwitch, Int set, Int end,
                                Int streamSign, Real scaleFactor, Real baseFlowFactor, Real& endFlowFactor,
                                RunStatus& status) {
    const Real redistribution = end == 0 ? 0.0 : distributorGeometry.RedistributorSense(set);
    ComputeEndOrReset(units, messageSwitch, scalingSwitch, set, end, streamSign, scaleFactor, baseFlowFactor,
                      redistribution, endFlowFactor, status);
}

void ComputeAllDistributorGeometryWith(PrintControl& units, Int messageSwitch,
                                       const RealArray1<kDistributorSetCapacity>& redistribution, RunStatus& status) {
    const ExchangerBlockData& block = exchangerBlockData;
    distributorGeometry.DistributorEffectiveWidth = block.EffectiveWidth;
    distributorGeometry.DistributorOrientationFactor = block.OrientationFactor;
    Real endFlowFactor = 0.0;
    ResetResults();
    const Int sets = std::min<Int>(block.NumberOfStreams, kSets);
    for (Int K = 1; K <= sets; ++K) {
        for (Int J = 1; J <= kEnds; ++J)
            ComputeEndOrReset(units, messageSwitch, kScaleFlowAreas, K, J, block.FlowDirectionSign(K),
                              block.NumberOfExchangers, block.LayersPerStream(K), redistribution(K), endFlowFactor,
                              status);
    }
}

void ComputeAllDistributorGeometry(PrintControl& units, Int messageSwitch, RunStatus& status) {
    ComputeAllDistributorGeometryWith(units, messageSwitch, distributorGeometry.RedistributorSense, status);
}

}  // namespace pf
