// The loss items of a stream between its header and the main fin of the
// core: entry and exit changes, friction in the two distributor pads along
// the two extreme flow paths, the turns between them (a bend loss of the
// turning angle, the velocity ratio and a low-Reynolds-number factor), the
// area changes (K = 1.05 / (sigma_u sigma_d) in (K - 1)^2 velocity heads, in
// the manner of Borda-Carnot), gravity along each path, and the acceleration
// between the header and the main fin.
#include <algorithm>
#include <cmath>
#include <utility>

#include "correlations/PipeFlow.hpp"
#include "correlations/headers/HeaderHydraulics.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/geometry/DistributorGeometryView.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

//! The distributor types (`DistributorType` less its sign and twin offset)
//! have their pad forms below: the full end's pad 1 spans the whole width,
//! with no turn in the pads. From this type on (8 to 10) there is no pad
//! friction, turn or transition.
constexpr Int kFirstTypeWithoutPads = kDistributorNoHeader;

//! Pad positions and turn positions of the locations 1 to 4: pad 1 at the
//! header, pad 2 between pad 1 and the main fin.
constexpr Int kPad1[4] = {1, 6, 7, 10};
constexpr Int kPad2[4] = {2, 5, 8, 11};
constexpr Int kFirstTurn[4] = {1, 4, 5, 8};
constexpr Int kSecondTurn[4] = {2, 3, 6, 9};
constexpr Int kInletMainFin = 3;  // the main fin at the inlet end of the core
constexpr Int kOutletMainFin = 4;
constexpr Int kBranchPad = 9;  // the redistributor's header branch
constexpr Int kBranchTurn = 7;

constexpr Int kNozzleLocations = 3;
constexpr Real kLeastNozzleBore = 1.0e-6;  // [m]: a smaller bore is no nozzle

//! Entry from the header into pad 1: 1.5 velocity heads (one accelerating
//! the flow, half lost).
constexpr Real kHeaderEntryHeads = 1.5;
constexpr Real kAreaChangeConstant = 1.05;
//! The bend loss of a turn at theta degrees: 0.00028 theta^1.85 (0.72 /
//! sigma_d^4 VH_u/VH_d + 0.35) F_u downstream velocity heads.
constexpr Real kTurnCoefficient = 0.00028;
constexpr Real kTurnAngleExponent = 1.85;
constexpr Real kTurnRatioFactor = 0.72;
constexpr Real kTurnBase = 0.35;
//! The low-Reynolds-number factor F = 1 + 1300 Re^-0.9.
constexpr Real kReynoldsFactorCoefficient = 1300.0;
constexpr Real kReynoldsFactorExponent = -0.9;

//! The redistribution that reverses the flow through the pads (entering at
//! the redistributor) lies below this; one above the second counts as extra
//! layers rather than a fraction.
constexpr Real kEnteringBelowFraction = -0.1;
constexpr Real kExtraLayersAbove = 0.999;
//! The mixture density of a two-phase flow, rhoL rhoV / (x rhoL + (1.001 - x) rhoV).
constexpr Real kMixtureDensityMargin = 1.001;
//! Orientation values above this are 10 more than their cosine; below the
//! second the flow's sideways run has a vertical part.
constexpr Real kOrientationOffsetAbove = 8.9999;
constexpr Real kOrientationOffset = 10.0;
constexpr Real kTiltedBelowOrientation = 0.99999;

//! The fluid of the point: each phase's density and viscosity and those of
//! the homogeneous mixture.
struct Fluid {
    Real x = 0.0;
    bool liquid = false;
    bool vapour = false;
    Real rhoL = 0.0, rhoV = 0.0, muL = 0.0, muV = 0.0;
    Real rho = 0.0, mu = 0.0;
};

Fluid FluidAt(Int stream, Real p, Real T, Real x) {
    Fluid f;
    f.x = x;
    f.liquid = x <= kLiquidAloneBelowQuality;
    f.vapour = x > kVapourAloneAboveQuality;
    Real cp = 0.0, k = 0.0, sigma = 0.0;
    Int status = 0;
    constexpr Int kStraightLines = 0;
    if (!f.vapour)
        EvaluateStreamProperties(stream, kStraightLines, kPhaseEffectiveLiquid, T, p, 1, 0, 1, 0, 0, f.rhoL, cp, f.muL,
                                 k, sigma, status);
    if (!f.liquid)
        EvaluateStreamProperties(stream, kStraightLines, kPhaseVapour, T, p, 1, 0, 1, 0, 0, f.rhoV, cp, f.muV, k, sigma,
                                 status);
    if (f.liquid) {
        f.rho = f.rhoL;
        f.mu = f.muL;
    } else if (f.vapour) {
        f.rho = f.rhoV;
        f.mu = f.muV;
    } else {
        f.rho = f.rhoL * f.rhoV / (x * f.rhoL + (kMixtureDensityMargin - x) * f.rhoV);
        f.mu = 1.0 / (x / f.muV + (1.0 - x) / f.muL);
    }
    return f;
}

//! A flow section: a pad or a main-fin position with its flow.
struct Section {
    Int fin = 0;  //!< fin slot, 0 none
    Real G = 0.0, D = 0.0, Re = 0.0, VH = 0.0;
    Real F = 1.0;      //!< low-Reynolds-number factor
    Real sigma = 1.0;  //!< free-flow fraction of the fin
};

//! The fin slot of position `position` of stream `s`, 0 when it has no fin or
//! no flow area: such a position passes no flow (no velocity head, no friction).
Int FlowingFin(Int s, Int position) {
    const DistributorGeometry& g = distributorGeometryView;
    const Int fin = PadFinSlot(g, s, position);
    if (fin < 1 || fin > kFinSlotCapacity || !(g.FlowPositionArea(s, position) > 0.0)) return 0;
    return fin;
}

//! The free-flow fraction of the fin of a position; 1 without one.
Real OpenFraction(Int s, Int position) {
    const Int fin = FlowingFin(s, position);
    return fin > 0 ? distributorGeometryView.FinOpenFraction(fin) : 1.0;
}

//! Position `position` of stream `s` carrying `flow`.
Section SectionAt(Int s, Int position, Real flow, const Fluid& f) {
    const DistributorGeometry& g = distributorGeometryView;
    Section k;
    const Int fin = FlowingFin(s, position);
    if (fin == 0) return k;
    const Real area = g.FlowPositionArea(s, position);
    k.fin = fin;
    k.sigma = OpenFraction(s, position);
    k.D = g.FinHydraulicDiameter(fin);
    k.G = flow / area;
    k.Re = k.G * k.D / f.mu;
    k.VH = 0.5 * k.G * k.G / f.rho;
    // F VH tends to 0 with the flow; without flow F is 1.
    if (k.Re > 0.0) k.F = 1.0 + kReynoldsFactorCoefficient * std::pow(k.Re, kReynoldsFactorExponent);
    return k;
}

Real FrictionGradient(const Section& k, const Fluid& f) {
    if (k.fin == 0) return 0.0;
    return ComputePipeFrictionGradient(k.fin, k.G, f.x, f.rhoL, f.rhoV, f.muL, f.muV, k.D);
}

//! The void fraction of a section: 0 for a liquid, 1 for a vapour.
Real VoidFraction(const Section& k, const Fluid& f, Real sine) {
    if (f.liquid) return 0.0;
    if (f.vapour) return 1.0;
    Real slip = 0.0;
    Real alpha = 0.0;
    Int flag = 0;
    ComputeVoidFraction(k.G, f.x, f.rhoL, f.rhoV, f.muL, f.muV, k.D, sine, slip, alpha, flag);
    return alpha;
}

Real GravityDensity(Real alpha, const Fluid& f) {
    return kGravityLocalCorrelations * (alpha * f.rhoV + (1.0 - alpha) * f.rhoL);
}

//! The static-pressure change of a turn from section u into section d at
//! theta degrees: VH_u - (1 + Kb) VH_d, with Kb VH_d multiplied out so that a
//! section without flow stays finite.
Real Turn(const Section& u, const Section& d, Real theta) {
    const Real bend = kTurnCoefficient * std::pow(theta, kTurnAngleExponent) * u.F *
                      (kTurnRatioFactor / std::pow(d.sigma, 4) * u.VH + kTurnBase * d.VH);
    return u.VH - d.VH - bend;
}

//! The change of an area change from u into d: K = 1.05 / (sigma_u sigma_d),
//! or 1 between two sections of one fin.
Real AreaChange(const Section& u, const Section& d) {
    const Real K = u.fin == d.fin ? 1.0 : kAreaChangeConstant / (u.sigma * d.sigma);
    return u.VH - (1.0 + (K - 1.0) * (K - 1.0)) * d.VH;
}

//! The signed redistribution of stream s: the extra layers or the drawn-off
//! fraction given, else the sense of the redistributor the geometry found
//! (+1 the flow leaves through it, -1 it enters), else none.
Real RedistributionFraction(Int s) {
    const DistributorGeometry& g = distributorGeometryView;
    if (IsValueGiven(g.ExtraLayers(s))) return g.ExtraLayers(s);
    if (IsValueGiven(g.RedistributorSense(s))) return g.RedistributorSense(s);
    return 0.0;
}

//! The cosine and sine of the exchanger's orientation.
struct Orientation {
    Real cosine = 0.0;
    Real sine = 0.0;
};

Orientation OrientationOf(Real v) {
    Orientation o;
    o.cosine = v > kOrientationOffsetAbove ? v - kOrientationOffset : v;
    o.sine = v < kTiltedBelowOrientation ? std::sqrt(1.0 - o.cosine * o.cosine) : 0.0;
    return o;
}

//! The elevation changes of the two paths from a longitudinal run Z and the
//! transverse offsets e1, e2 (already turned for a right-hand form or an
//! outlet), with the stream's direction sign.
std::pair<Real, Real> Elevations(Real Z, Real e1, Real e2, Int sign, const Orientation& o) {
    if (sign == -1) {
        e1 = -e1;
        e2 = -e2;
    }
    const Real s = static_cast<Real>(sign);
    return {(Z * o.cosine - e1 * o.sine) * s, (Z * o.cosine + e2 * o.sine) * s};
}

//! Friction lengths of a pair of paths.
struct PathLengths {
    Real path1 = 0.0;
    Real path2 = 0.0;
    void Exchange() { std::swap(path1, path2); }
};

//! The pads' and the header branch's friction lengths of type t.
struct PadLengths {
    PathLengths pad1, pad2, branch;
};

PadLengths LengthsOf(Int t, bool twin, Real A, Real B, Real D, Real W) {
    const Real width = twin ? W / 2.0 : W;
    PadLengths l;
    switch (t) {
        case kDistributorFullEndType: l.pad1 = {A, A}; break;
        case kDistributorDiagonalType:
            l.pad1 = {A, 0.0};
            l.pad2 = {0.0, D};
            break;
        case kDistributorDoubleDiagonalType:
            l.pad1 = {0.0, A};
            l.pad2 = {D, 0.0};
            break;
        case kDistributorSideLengthType: l.pad1 = {0.0, D}; break;
        case kDistributorHalfWidthType:
            l.pad1 = {0.0, width};
            l.pad2 = {A - B, A};
            break;
        case kDistributorSideHalfWidthType:
            l.pad1 = {0.0, B};
            l.pad2 = {0.0, D};
            break;
        case kDistributorCrossFinType:
            l.pad1 = {A, A};
            l.pad2 = {0.0, width / 2.0};
            break;
        default: break;
    }
    l.branch = {l.pad2.path2, 0.0};
    return l;
}

//! The longitudinal run of the pads.
Real RunOf(Int t, Real A, Real B) {
    if (t <= kDistributorDoubleDiagonalType) return A;
    if (t == kDistributorHalfWidthType || t == kDistributorCrossFinType) return A - B / 2.0;
    return A / 2.0;
}

void ClearLocation(LossItemTable& table, Int location) {
    for (Int item = 1; item <= LossItemTableShape::Items; ++item) table(location, item) = 0.0;
}

//! Items 10 and 11: the totals along path 1 and path 2.
void PathTotals(LossItemTable& t, Int L) {
    const Real common = t(L, kLossEntry) + t(L, kLossFirstTurn) + t(L, kLossSecondTransition);
    t(L, kLossTotalPath1) =
        common + t(L, kLossPad1FrictionPath1) + t(L, kLossPad2FrictionPath1) + t(L, kLossGravityPath1);
    t(L, kLossTotalPath2) =
        common + t(L, kLossPad1FrictionPath2) + t(L, kLossPad2FrictionPath2) + t(L, kLossGravityPath2);
}

Real MeanTotal(const LossItemTable& t, Int L) { return (t(L, kLossTotalPath1) + t(L, kLossTotalPath2)) / 2.0; }
Real MeanGravity(const LossItemTable& t, Int L) { return (t(L, kLossGravityPath1) + t(L, kLossGravityPath2)) / 2.0; }

void Summaries(LossItemTable& t, Int L) {
    t(L, kLossMeanTotal) = MeanTotal(t, L);
    t(L, kLossMeanGravity) = MeanGravity(t, L);
    t(L, kLossMeanFriction) = t(L, kLossMeanTotal) - t(L, kLossMeanGravity) - t(L, kLossAcceleration);
}

void NozzleItems(Int s, Int location, Int row, Real flow, Real density, LossItemTable& table) {
    const DistributorGeometry& g = distributorGeometryView;
    const NozzleLoss n = ComputeNozzleLossCoefficients(s, location, g.NozzleCount(s, location),
                                                       g.NozzleDiameter(s, location), flow, density);
    table(row, kLossNozzlePressureChange) = n.pressureChange;
    table(row, kLossNozzleVelocityHeadChange) = n.velocityHeadChange;
    table(row, kLossNozzleVelocity) = n.velocity;
}

//! The distributor of a location as the losses treat it: its code, its type
//! magnitude (a redistributor other than the cross-fin type is a diagonal; the
//! cross-fin type elsewhere is taken as the half-width type), twin and
//! cross-fin; none for an end without a distributor or nozzle, or an
//! intermediate end that has none. A negative location has type 0.
struct LocationType {
    Int code = 0;
    Int type = 0;
    bool twin = false;
    bool crossFin = false;
    bool none = false;
};
LocationType LocationTypeOf(const DistributorGeometry& g, Int s, Int location) {
    LocationType r;
    if (location < 0) return r;
    const Int L = location;
    r.code = g.DistributorType(s, L);
    if (r.code == 0 && !(g.NozzleDiameter(s, std::min<Int>(L, kNozzleLocations)) >= kLeastNozzleBore)) r.none = true;
    if (L == kDistributorIntermediate && r.code == kDistributorTwinOffset) r.none = true;
    if (r.none) return r;
    r.type = std::abs(r.code);
    r.twin = r.type > kDistributorTwinOffset;
    if (r.twin) r.type -= kDistributorTwinOffset;
    r.crossFin = r.type == kDistributorCrossFinType;
    if (L == kDistributorRedistributor) {
        if (r.type != kDistributorDiagonalType && r.type != kDistributorCrossFinType) r.type = kDistributorDiagonalType;
    } else if (r.type == kDistributorCrossFinType) {
        r.type = kDistributorHalfWidthType;
    }
    return r;
}

}  // namespace

void ComputeHeaderPressureLoss(Int mode, Int stream, Int propertyStream, Int location, Real flow, Real branchFlow,
                               Real pressure, Real temperature, Real quality, Real& totalChange, Real& frictionChange,
                               LossItemTable& table) {
    const Int L = std::abs(location);
    if (L < kDistributorInlet || L > kDistributorIntermediate)
        throw InternalError("ComputeHeaderPressureLoss", L, kDistributorIntermediate);
    if (stream < 1 || stream > kStreamCapacity)
        throw InternalError("ComputeHeaderPressureLoss", stream, kStreamCapacity);
    const Int s = stream;
    const DistributorGeometry& g = distributorGeometryView;
    const bool redistributor = L == kDistributorRedistributor;
    ClearLocation(table, L);
    if (redistributor) ClearLocation(table, kHeaderBranchLocation);
    totalChange = 0.0;
    frictionChange = 0.0;

    const LocationType type = LocationTypeOf(g, s, location);
    if (type.none) return;
    const Int c = type.code;
    Int t = type.type;
    const bool twin = type.twin;
    const bool crossFin = type.crossFin;

    const Fluid f = FluidAt(propertyStream, pressure, temperature, quality);
    const Real fraction = RedistributionFraction(s);
    const Int i = L - 1;
    Real VH3 = 0.0;
    Real VH4 = 0.0;

    if (c != 0 && location >= 0) {
        const Real A = g.DimensionA(s, L);
        const Real B = g.DimensionB(s, L);
        const Real D = g.Diagonal(s, L);
        const Real W = g.DistributorEffectiveWidth;
        PadLengths lengths = LengthsOf(t, twin, A, B, D, W);
        if (c < 0) {
            lengths.pad1.Exchange();
            lengths.pad2.Exchange();
            lengths.branch.Exchange();
        }

        // Elevations of the two paths.
        const Orientation o = OrientationOf(g.DistributorOrientationFactor);
        const Int sign = g.StreamSign(s);
        Real e1 = 0.0;
        if (t == kDistributorDiagonalType) e1 = B / 2.0;
        if (t == kDistributorFullEndType || t == kDistributorDoubleDiagonalType || twin) e1 = W / 2.0;
        Real e2 = W - e1;
        if (c < 0 && t != kDistributorFullEndType && t != kDistributorDoubleDiagonalType && !twin) std::swap(e1, e2);
        if (L == kDistributorOutlet) {
            e1 = -e1;
            e2 = -e2;
        }
        const auto [z1, z2] = Elevations(RunOf(t, A, B), e1, e2, sign, o);

        // Pad 1 (with the branch's flow at a cross-fin redistributor).
        const bool crossFinBranch = crossFin && redistributor;
        const Section pad1 = SectionAt(s, kPad1[i], crossFinBranch ? flow + branchFlow : flow, f);
        Real crossFinGradient = 0.0;
        Real g1 = FrictionGradient(pad1, f);
        if (crossFinBranch) {
            g1 = -pad1.VH * D;
            crossFinGradient = g1;
        }
        table(L, kLossPad1FrictionPath1) = g1 * lengths.pad1.path1;
        table(L, kLossPad1FrictionPath2) = g1 * lengths.pad1.path2;
        Real alpha = VoidFraction(pad1, f, o.cosine);

        // Pad 2.
        const Section pad2 = SectionAt(s, kPad2[i], flow, f);
        const bool pad2Friction = t != kDistributorFullEndType && t != kDistributorSideLengthType;
        if (pad2Friction) {
            const Real g2 = crossFin && !redistributor ? -pad2.VH * D : FrictionGradient(pad2, f);
            table(L, kLossPad2FrictionPath1) = g2 * lengths.pad2.path1;
            table(L, kLossPad2FrictionPath2) = g2 * lengths.pad2.path2;
            alpha = (alpha + VoidFraction(pad2, f, o.cosine)) / 2.0;
        }

        // Gravity.
        const Real rhoG = GravityDensity(alpha, f);
        table(L, kLossGravityPath1) = rhoG * z1;
        table(L, kLossGravityPath2) = rhoG * z2;

        // The main fin at either end of the core.
        Section main3;
        Section main4;
        if (L != kDistributorOutlet) {
            main3 = SectionAt(s, kInletMainFin, flow + (redistributor && fraction > 0.0 ? branchFlow : 0.0), f);
            VH3 = main3.VH;
        }
        if (L != kDistributorInlet) {
            main4 = SectionAt(s, kOutletMainFin, flow + (redistributor && fraction < 0.0 ? branchFlow : 0.0), f);
            VH4 = main4.VH;
        }

        // Entry or exit at pad 1.
        Real& entry = table(L, kLossEntry);
        if (L == kDistributorInlet || (L == kDistributorIntermediate && fraction > kExtraLayersAbove)) {
            entry = -kHeaderEntryHeads * pad1.VH;
        } else if (redistributor && !crossFin && fraction > kEnteringBelowFraction) {
            const Real K = kAreaChangeConstant / (pad1.sigma * main3.sigma);
            entry = main3.VH - (1.0 + (K - 1.0) * (K - 1.0)) * pad1.VH;
        } else if (redistributor && !crossFin && fraction < kEnteringBelowFraction) {
            const Real K = kAreaChangeConstant / (main4.sigma * pad1.sigma);
            entry = pad1.VH - (1.0 + (K - 1.0) * (K - 1.0)) * main4.VH;
        }

        // Turns and transitions, in the direction of the flow.
        const bool forward = L == kDistributorInlet || (L != kDistributorOutlet && fraction > kEnteringBelowFraction);
        if (t != kDistributorFullEndType && t != kDistributorSideLengthType && !crossFin) {
            const Real theta = g.DistributorAngle(s, kFirstTurn[i]);
            table(L, kLossFirstTurn) = forward ? Turn(pad1, pad2, theta) : Turn(pad2, pad1, theta);
        }
        if (!crossFin && t < kFirstTypeWithoutPads) {
            const bool turn = t != kDistributorFullEndType && t != kDistributorHalfWidthType;
            const Real theta = g.DistributorAngle(s, kSecondTurn[i]);
            const Section* from = &pad2;
            const Section* to = &main3;
            if (L == kDistributorOutlet) {
                from = &main4;
                to = &pad2;
            } else if (L != kDistributorInlet) {
                from = forward ? &pad2 : &main3;
                to = forward ? &main4 : &pad2;
            }
            table(L, kLossSecondTransition) = turn ? Turn(*from, *to, theta) : AreaChange(*from, *to);
        }

        // The redistributor's header branch.
        if (redistributor) {
            constexpr Int b = kHeaderBranchLocation;
            const Section branch = SectionAt(s, kBranchPad, branchFlow, f);
            const Real gb = FrictionGradient(branch, f);
            table(b, kLossPad1FrictionPath1) = gb * lengths.branch.path1;
            table(b, kLossPad1FrictionPath2) = gb * lengths.branch.path2;
            if (crossFin && lengths.branch.path1 > lengths.branch.path2)
                table(b, kLossPad1FrictionPath1) += crossFinGradient * A;
            if (crossFin && lengths.branch.path2 > lengths.branch.path1)
                table(b, kLossPad1FrictionPath2) += crossFinGradient * A;
            // Its elevations: half length A along, the open width W - B across.
            const Real offset = -(W - B);
            const bool intermediatePositive = g.DistributorType(s, kDistributorIntermediate) > 0;
            const auto [zb1, zb2] =
                Elevations(A / 2.0, intermediatePositive ? 0.0 : offset, intermediatePositive ? offset : 0.0, sign, o);
            const Real rhoGb = GravityDensity(VoidFraction(branch, f, o.cosine), f);
            table(b, kLossGravityPath1) = rhoGb * zb1;
            table(b, kLossGravityPath2) = rhoGb * zb2;
            if (fraction > kEnteringBelowFraction) {
                table(b, kLossSecondTransition) = Turn(main3, branch, g.DistributorAngle(s, kBranchTurn));
            } else {
                table(b, kLossEntry) = -kHeaderEntryHeads * branch.VH;
                table(b, kLossSecondTransition) = Turn(branch, main4, g.DistributorAngle(s, kBranchTurn));
            }
        }
    }

    // The nozzles of the inlet and the outlet, and of the redistributor's branch.
    if (mode == kHeaderLossWithNozzle) {
        if (L == kDistributorInlet || L == kDistributorOutlet) NozzleItems(s, L, L, flow, f.rho, table);
        if (redistributor && g.NozzleCount(s, L) > 0)
            NozzleItems(s, L, kHeaderBranchLocation, branchFlow, f.rho, table);
    }

    // Totals and the acceleration between the header and the main fin.
    PathTotals(table, L);
    Real& acceleration = table(L, kLossAcceleration);
    switch (L) {
        case kDistributorInlet: acceleration = -VH3; break;
        case kDistributorOutlet: acceleration = VH4; break;
        case kDistributorRedistributor: acceleration = VH3 - VH4; break;
        default: acceleration = -VH4; break;
    }
    totalChange = MeanTotal(table, L);
    Real gravity = MeanGravity(table, L);
    if (L == kDistributorIntermediate) {
        // The redistributor's header branch, as its last evaluation left it.
        totalChange += MeanTotal(table, kHeaderBranchLocation);
        gravity += MeanGravity(table, kHeaderBranchLocation);
    }
    frictionChange = totalChange - gravity - acceleration;
    if (L == kDistributorIntermediate) frictionChange -= VH3;
    if (redistributor) {
        PathTotals(table, kHeaderBranchLocation);
        table(kHeaderBranchLocation, kLossAcceleration) = VH3;
    }

    if (mode == kHeaderLossSummaries) {
        Summaries(table, L);
        if (redistributor) Summaries(table, kHeaderBranchLocation);
    }
}

void ComputeHeaderFlowAndLoss(Int stream, Int endCode, Real streamFlow, Real pressure, Real temperature, Real quality,
                              Real& totalChange, Real& frictionChange, LossItemTable& table) {
    if (stream < 1 || stream > kStreamCapacity)
        throw InternalError("ComputeHeaderFlowAndLoss", stream, kStreamCapacity);
    const DistributorGeometry& g = distributorGeometryView;
    const Real q = streamFlow;
    Real flow = q;
    Real branchFlow = 0.0;
    switch (endCode) {
        case kDistributorInlet: break;
        case kDistributorOutlet: {
            const Real fraction = RedistributionFraction(stream);
            if (std::abs(fraction) < kExtraLayersAbove) flow = q * (1.0 - fraction);
            break;
        }
        case kDistributorRedistributor:
        case kDistributorIntermediate: {
            // The share of the flow in the main fin's layers on either side of
            // the redistribution: the ratio of their open areas.
            const Real r = (g.FlowPositionArea(stream, kInletMainFin) * OpenFraction(stream, kOutletMainFin)) /
                           (g.FlowPositionArea(stream, kOutletMainFin) * OpenFraction(stream, kInletMainFin));
            const Real scaled = r < 1.0 ? q * r : q / r;
            if (endCode == kDistributorRedistributor) {
                flow = scaled;
                branchFlow = q - scaled;
            } else {
                flow = q - scaled;
            }
            break;
        }
        default: throw InternalError("ComputeHeaderFlowAndLoss", endCode, kDistributorIntermediate);
    }
    ComputeHeaderPressureLoss(kHeaderLossWithNozzle, stream, stream, endCode, flow, branchFlow, pressure, temperature,
                              quality, totalChange, frictionChange, table);
}

}  // namespace pf
