#pragma once
// The march of one sector: from its inlet end point through its points to its
// outlet end point, each step adding to the running six-value state vector
// (heat-transfer area, effective area, heat, heat-leak share, temperature
// difference and wall temperature integrals) from the heat fluxes and wall
// temperatures that the wall solve left at the points. The side's march mode
// chooses how a step's mean heat flux is found: averaged from the fluxes at
// its two ends (the form in force), or integrated along a wall whose
// temperature varies linearly over the step. No message is recorded.

#include <array>

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! A side's `MarchMode`: modes below kMarchIntegrated average the end fluxes
//! of a step; kMarchIntegrated integrates the fluid temperature along the
//! step; kMarchIntegratedState also carries the integrated state on to the
//! next step. The side's set-up gives kMarchAveraged, and no step sets another.
inline constexpr Int kMarchAveraged = 0;
inline constexpr Int kMarchIntegrated = 3;
inline constexpr Int kMarchIntegratedState = 4;

//! The share of an averaged step's mean flux its first end's flux holds: the
//! trapezoid's half, unless a stream changes phase region along the step.
inline constexpr Real kTrapezoidShare = 0.5;

class StackStepShares;

//! Marches `sector` of `side`: a step from its inlet end point to each point
//! `Ipoint1` to `Ipoint2` in turn (number 0 skipped) and on to its outlet end
//! point, each as `ComputeSectorHeatExchange` takes it and each starting from
//! the record the step before ended at, read in place; only in
//! kMarchIntegratedState is that record copied into a work record, which
//! carries the integrated end state on. A step between two grid points takes
//! the `StackStepShare` of their stations (read from `shares`), the others
//! kTrapezoidShare. The path is the one the sector belongs to; the march
//! itself does not read it. Returns the heat the side's load bound held back
//! from the sector's steps (`BoundedStepHeat`), a magnitude in the units of
//! the state vector's heat (W over the side's `Qscale`).
Real MarchSectorPoints(const SideRecord& side, const PathRecord& path, SectorRecord& sector, PointTable& points,
                       StackStepShares& shares);

//! The single step on its own: one step of the march from the record
//! `previous` (W) to `next` (P, a point or the outlet end point): with dz the
//! step in `Z_path`, Am the mean `AreaL` and qf the step's mean flux, P's
//! state vector becomes W's plus dz Am (area), the effective area, qf dAq
//! (heat), and the means of the heat-leak share, of wall less fluid
//! temperature and of wall temperature times dAq = dz `AreaScale` Am. The
//! effective area is dz Am when |qf| is at most 0.001 W/m2, else |q / qf|
//! with q = m (h(S) - h(W)) / `Qscale`, at most 100 dz Am and dz Am again
//! when q / qf is negative. `previous` then becomes a copy of P (with the
//! integrated end state in kMarchIntegratedState).
//! `firstEndShare` is the share of the averaged mean flux W's flux holds.
void ComputeSectorHeatExchange(const SideRecord& side, PointRecord& previous, PointRecord& next,
                               Real firstEndShare = kTrapezoidShare);

//! The flow state `state` at the end `next` of the step from `previous` and
//! the step's mean heat flux `flux` [W/m2]. The state is P's own unless the
//! march mode is kMarchIntegratedState. Averaged form (march mode below
//! kMarchIntegrated, or a step shorter than 0.1 mm) from the end fluxes q0,
//! q1: firstEndShare q0 + (1 - firstEndShare) q1, also where the flux changes
//! sign within the step (the fluxes of all sides at a wall element balance, and
//! so do their steps); the other end's flux when an end numbered below 0 has no
//! flux. Integrated form: the step
//! split at the phase boundary (found by bisection) or halved, each part
//! integrated by `IntegrateExponentialProfile`, and qf = m dh / (dz Am).
//! `fluxShift` [W/m2] is added to the averaged mean flux (see
//! `StackStepShares::ConductionShift`).
void ComputeSectorOutletState(const SideRecord& side, const PointRecord& previous, const PointRecord& next,
                              FlowState& state, Real& flux, Real firstEndShare = kTrapezoidShare, Real fluxShift = 0.0);

//! The weight f of a's flux in the mean flux f q(a) + (1 - f) q(b) of the step
//! from point `a` to point `b` of one stream, when the stream changes phase
//! region between them (see `ChangesPhaseRegion` in the source). The phase
//! boundary is the enthalpy hX where the two ends' temperature-enthalpy lines
//! meet, r = (hX - h(a)) / (h(b) - h(a)) of the way.
//! A boiling stream (its region rising along its flow, `Z_path`) crossing one
//! boundary, with both ends' wall temperatures and film coefficients: the
//! step is split at the position where a's part holds the share r of its
//! heat, the wall linear along the step; each part's flux runs linear from
//! its end's to its film coefficient (at a dew point the vapour's for both
//! parts) times the wall's difference to the boundary temperature there, and
//! counts only as heat into the stream; the parts' mean fluxes are floored at
//! 0.2 of the larger end flux where the position is solved for. f is the
//! weight that gives the parts' summed heat, within [0, 1].
//! Otherwise each end's conductance, its flux over its difference to the
//! wall, carries its flux to the boundary (the stream at the lines' meeting
//! temperature, the wall at (1 - r) Tw(a) + r Tw(b)); each part holds the
//! mean of its end and boundary fluxes, and its length is its heat over that
//! mean, so the step's mean flux is 1 / (r / mean(a) + (1 - r) / mean(b)).
//! Without the wall temperatures (or a wall at a stream's temperature, or a
//! boundary flux of the other sign) each end's flux holds from its end to the
//! boundary: f = r q(b) / ((1 - r) q(a) + r q(b)). There kTrapezoidShare with
//! end fluxes not of one sign, or with a pinched end (its flux at most
//! 1 mW/m2, of no sign but its noise's) on a step that crosses one boundary.
//! Always kTrapezoidShare without a change of region, without enthalpy
//! change, or with end fluxes within 1 mW/m2 of each other.
Real PhaseBoundaryShare(const PointRecord& a, const PointRecord& b);

//! The share of the step between the grid points `first` and `second` that
//! the first end's flux holds, for every stream of the wall stacks at their
//! two axial stations: the mean `PhaseBoundaryShare` of the streams that
//! change phase region between the stations, else kTrapezoidShare. The wall
//! solve balances the fluxes of a stack, so every stream of the stack taking
//! the same share keeps the heat of the step the same on both sides of the
//! wall. Points outside the table or off the stacks give kTrapezoidShare.
Real StackStepShare(const PointTable& points, Int first, Int second);

//! The conducted excess of the stack at station `a` [K]: the sum of its
//! sector points' AreaL x HeatFlux over the sum of their HTC_stream x AreaL,
//! the wall's temperature above the one its films alone would give it; 0
//! without films.
Real ConductedExcess(const PointTable& points, Int a);

//! The `StackStepShare` of each pair of stations a march steps between, worked
//! out the first time the pair is stepped and read for every later step
//! between the same stations: in a multi-layer network every layer of a
//! stream steps between the same stations, and each share walks the whole
//! stack. The states, fluxes and wall temperatures a share reads must not
//! change while the shares are in use: one object may serve the marches of
//! several sides, as when all the sides are marched in turn from one wall
//! solve (a march writes only the points' state vectors). A fixed number of
//! slots, one per station number modulo their count, so any number of
//! stations is served; a pair whose slot another holds is worked out again.
class StackStepShares {
public:
    //! Slots, each holding the last pair stepped from its station numbers.
    static constexpr Int Slots = 1024;

    explicit StackStepShares(const PointTable& points) : points_(points) {}
    //! `StackStepShare(points, first, second)`.
    Real Share(Int first, Int second);
    //! With axial wall conduction, what the mean flux [W/m2] of the step from
    //! the grid point `first` (w) to `second` (p) of one stream gains beside
    //! its shared average, so that the steps of the stack exchange the
    //! trapezoid of what the wall elements take in by conduction; 0 for a
    //! step of the trapezoid's shares or without conduction. The fluxes of
    //! a stack sum to the net heat its element conducts in and its heat
    //! leak (per unit of length, S); the wall's conduction solve spreads S
    //! over the films as their conductances, a point's part h e with
    //! e = S / sum h A' [K].
    //! The shared share weighs the stack's film parts, which sum to nothing
    //! at a station, and the conducted parts keep the trapezoid's halves:
    //! the shift is -(f - 1/2) (h(w) e(a) - h(p) e(b)). The elements' net
    //! conduction adds up to nothing over the wall as the trapezoid weighs
    //! it, so that the hot and cold duties stay equal.
    Real ConductionShift(Int first, Int second, const PointRecord& w, const PointRecord& p);

private:
    struct Slot {
        Int from = 0;  //!< station of the step's first end; 0 no pair held
        Int to = 0;    //!< station of its second end
        Real share = kTrapezoidShare;
        //! The stations' conducted excess e [K], with conduction and a share
        //! other than the trapezoid's.
        Real excessFrom_K = 0.0;
        Real excessTo_K = 0.0;
    };
    //! The slot of the pair of stations of the step, worked out if not held;
    //! none off the stacks.
    const Slot* SlotOf(Int first, Int second);
    const PointTable& points_;
    std::array<Slot, Slots> slots_{};
};

//! The fluid temperature `T` [K] and specific-enthalpy change `dh` [J/kg]
//! after a length `L` [m] of a stream of flow `m` [kg/s], temperature `T0`
//! and slope `c` = dT/dh [K kg/J] exchanging with coefficient `U` [W/(m2 K)]
//! over `A` [m2/m] with a wall at Tw(z) = `Tw0` + `g` z [K]. The energy
//! balance m dh = U A (Tw - T) dz gives dT/dz = k (Tw - T), k = U A c / m,
//! whose solution is T(z) = Tw0 + g z - g / k + (T0 - Tw0 + g / k) e^(-k z)
//! (a first-order linear equation with a linear forcing term). Used while
//! U A c L <= 20 m; beyond that the fluid follows the wall at the lag g / k;
//! below U A L = 0.001 W/K nothing is exchanged. Below c = 1e-6 (two-phase,
//! the temperature does not follow the enthalpy) the flux U (Tw0 + g L / 2
//! - T0) is taken as uniform over the length, so that m dh / (A L) gives it
//! back as the step's mean flux (the flow at least 1e-4 kg/s).
void IntegrateExponentialProfile(Real T0, Real c, Real m, Real U, Real A, Real Tw0, Real g, Real L, Real& T, Real& dh);

//! The specific enthalpy `hX` [J/kg] where the straight temperature-enthalpy
//! lines through the two states (their enthalpy, temperature and slope
//! dT/dh) meet, kept between the two states' enthalpies; their mean when the
//! slopes differ by less than 1e-10.
void IntersectLinearProfiles(const FlowState& state1, const FlowState& state2, Real& hX);

}  // namespace pf
