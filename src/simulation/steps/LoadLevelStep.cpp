// The level step of a two-side exchanger's accelerated load update.
#include "simulation/steps/LoadLevelStep.hpp"

#include <algorithm>
#include <cmath>

#include "services/values/ValueGiven.hpp"
#include "simulation/steps/WallTemperatures.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/simulation/CellGrid.hpp"

namespace pf {

namespace {

//! The two sides of the step.
constexpr Int kSides = 2;

//! The derivatives S(k, j) of the sides' exchanged heat by the scale of each
//! side's rise [W].
struct LevelJacobian {
    Real S[kSides + 1][kSides + 1] = {};
    //! A point of a side lies between its bubble and dew points.
    bool twoPhase = false;
    //! The heat [W] each side's points pass the way its load runs, and the
    //! other way (a hot point heated, a cold one cooled).
    Real forward[kSides + 1] = {};
    Real reverse[kSides + 1] = {};

    //! Whether a side's points pass more than kLevelReverseShare of the heat
    //! they pass with its load against it.
    bool ExchangesBothWays() const {
        for (Int k = 1; k <= kSides; ++k)
            if (reverse[k] > kLevelReverseShare * forward[k]) return true;
        return false;
    }
};

//! Whether a fluid state lies between its bubble and dew points.
bool InTwoPhaseRegion(const FlowState& state) {
    return DiffersFromNotGiven(state.VapourFraction) && state.VapourFraction > 0.0 && state.VapourFraction < 1.0;
}

//! The side (1 or 2) point p marches on, or 0.
Int SideOfPoint(const SectorTable& sectors, const PointTable& points, const SideTable& sides, Int p) {
    const Int sector = points(p).Isector;
    if (sector <= 0) return 0;
    const Int stream = sectors(sector).Istream;
    return stream >= 1 && stream <= kSides && sides(stream).Ifirst != 0 ? stream : 0;
}

//! The temperature change of point p per unit scale of its side's rise [K].
Real ShiftOf(const SideRecord& side, const PointRecord& point) {
    const FlowState& state = point.PointFlowState;
    return state.TemperatureEnthalpySlope * (state.SpecificEnthalpy - side.InletState.SpecificEnthalpy);
}

//! The share of a point's film area per unit length of the exchanger, from
//! its stretch of path: `cellLength` is the length of the cell of a core
//! split across its width, whose points' film areas are taken per unit
//! length of the exchanger as the wall solve takes them; 0 for an unsplit
//! element.
Real PerLength(Real stretch, Real cellLength) {
    if (!(cellLength > 0.0)) return 1.0;
    return stretch > 0.0 ? stretch / cellLength : 1.0;
}

Real PerLength(const SectorTable& sectors, const PointTable& points, Int p, Real cellLength) {
    return cellLength > 0.0 ? PerLength(PointPathStretch(sectors, points, p), cellLength) : 1.0;
}

//! Calls add(first, cellLength) for every stack of the network: each
//! element's, or each cell's in a core split across its width.
template <typename AddStackFn>
void ForEachStack(const SolverControlBlock& control, const PointTable& points, AddStackFn&& add) {
    const Int N = control.AxialPositionCount;
    if (control.CellsPerLayerGroup > 0) {
        const Int groups = std::max<Int>(control.LayerGroupCount, 1);
        const Int cells = std::max<Int>(control.WidthPositionCount, 1);
        const CellGrid& grid = cellGrid();
        for (Int g = 1; g <= groups; ++g)
            for (Int i = 1; i <= N; ++i)
                for (Int w = 1; w <= cells; ++w) {
                    const Int c = WallCellNumber(g, i, w, N, cells);
                    add(grid.Integers(kCellFirstPoint, c),
                        grid.Reals(kCellHalfToPrevious, c) + grid.Reals(kCellHalfToNext, c));
                }
    } else {
        for (Int i = 1; i <= N; ++i) add(points(i).Iother, 0.0);
    }
}

//! Adds the transfer units of the points of the stack chained from `first`
//! to their sides' stiffness, each counting the share of the stack's film
//! conductance the other points hold.
void AddStackStiffness(const SectorTable& sectors, const PointTable& points, SideTable& sides, Int count, Int first,
                       Real cellLength) {
    Real filmSum = 0.0;  // sum of h A over the stack [W/(K m)]
    for (Int p = first, walked = 0; p != 0 && ++walked <= NetworkModel::MaxPoints; p = points(p).Iother) {
        const PointRecord& point = points(p);
        const Real hA = point.HTC_stream * point.AreaL * PerLength(sectors, points, p, cellLength);
        if (hA > 0.0) filmSum += hA;
    }
    if (!(filmSum > 0.0)) return;
    for (Int p = first, walked = 0; p != 0 && ++walked <= NetworkModel::MaxPoints; p = points(p).Iother) {
        const PointRecord& point = points(p);
        const Int sector = point.Isector;
        if (sector <= 0) continue;
        const Int k = sectors(sector).Istream;
        if (k < 1 || k > count || sides(k).Ifirst == 0) continue;
        SideRecord& side = sides(k);
        const Real stretch = PointPathStretch(sectors, points, p);
        const Real hA = point.HTC_stream * point.AreaL * PerLength(stretch, cellLength);
        const Real slope = point.PointFlowState.TemperatureEnthalpySlope;
        const Real flow = side.InletState.MassFlow;
        if (!(hA > 0.0) || !DiffersFromNotGiven(slope) || !(slope > 0.0) || !(flow > 0.0)) continue;
        // The point's conductance over its stretch of path [W/K]; half its
        // units, as the profile's change grows from none at the inlet.
        const Real conductance = point.HTC_stream * point.AreaL * stretch * side.AreaScale;
        side.Stiffness += 0.5 * conductance * (1.0 - hA / filmSum) * slope / flow;
    }
}

//! Adds the stack of points chained from `first` (one wall temperature) to
//! the derivatives. `cellLength` is the length of the cell of a core split
//! across its width, whose points' film areas are taken per unit length of
//! the exchanger as the wall solve takes them; 0 for an unsplit element.
void AddStack(const SectorTable& sectors, const PointTable& points, const SideTable& sides, Int first, Real cellLength,
              LevelJacobian& J) {
    Real filmSum = 0.0;              // sum of h A over the stack [W/(K m)]
    Real shiftSum[kSides + 1] = {};  // sum of h A u by side [W/m]
    for (Int p = first, walked = 0; p != 0 && ++walked <= NetworkModel::MaxPoints; p = points(p).Iother) {
        const PointRecord& point = points(p);
        const Real hA = point.HTC_stream * point.AreaL * PerLength(sectors, points, p, cellLength);
        if (!(hA > 0.0)) continue;
        filmSum += hA;
        const Int k = SideOfPoint(sectors, points, sides, p);
        if (k != 0) shiftSum[k] += hA * ShiftOf(sides(k), point);
        if (k != 0 && InTwoPhaseRegion(point.PointFlowState)) J.twoPhase = true;
    }
    if (!(filmSum > 0.0)) return;
    for (Int p = first, walked = 0; p != 0 && ++walked <= NetworkModel::MaxPoints; p = points(p).Iother) {
        const Int k = SideOfPoint(sectors, points, sides, p);
        if (k == 0) continue;
        const PointRecord& point = points(p);
        const SideRecord& side = sides(k);
        const Real weight = point.HTC_stream * point.AreaL * PointPathStretch(sectors, points, p) * side.AreaScale *
                            side.Qscale;  // [W/K]
        for (Int j = 1; j <= kSides; ++j) J.S[k][j] += weight * shiftSum[j] / filmSum;
        J.S[k][k] -= weight * ShiftOf(side, point);
        // The point's heat over its stretch of path [W], signed as a load.
        if (!DiffersFromNotGiven(point.HeatFlux)) continue;
        const Real heat = point.HeatFlux * point.AreaL * PointPathStretch(sectors, points, p) * side.AreaScale;
        (heat * side.HeatLoad < 0.0 ? J.reverse[k] : J.forward[k]) += std::abs(heat);
    }
}

}  // namespace

void ComputeSideStiffness(const SolverControlBlock& control, SideTable& sides, const SectorTable& sectors,
                          const PointTable& points) {
    const Int n = control.SideCount;
    for (Int k = 1; k <= n; ++k) sides(k).Stiffness = NotGivenReal;
    // Only a core of more than two sides takes a stiff side's own step.
    if (n <= 2 || control.RunWord != kRunWordPhaseTwo || control.LayerByLayerWord == kSolverLayerByLayerActive) return;
    for (Int k = 1; k <= n; ++k)
        if (sides(k).Ifirst != 0) sides(k).Stiffness = 0.0;
    ForEachStack(control, points,
                 [&](Int first, Real cellLength) { AddStackStiffness(sectors, points, sides, n, first, cellLength); });
}

void ComputeLevelTargets(const SolverControlBlock& control, SideTable& sides, const SectorTable& sectors,
                         const PointTable& points) {
    ComputeSideStiffness(control, sides, sectors, points);
    for (Int k = 1; k <= control.SideCount; ++k) sides(k).LevelTarget = NotGivenReal;
    if (control.SideCount != kSides || control.RunWord != kRunWordPhaseTwo ||
        control.LayerByLayerWord == kSolverLayerByLayerActive)
        return;
    for (Int k = 1; k <= kSides; ++k)
        if (sides(k).Ifirst == 0 || sides(k).HeatLoad == 0.0) return;

    LevelJacobian J;
    ForEachStack(control, points,
                 [&](Int first, Real cellLength) { AddStack(sectors, points, sides, first, cellLength, J); });

    // A side that condenses or boils over the core has no single enthalpy
    // slope for its rise to scale by: its loads keep the relaxed step. Nor
    // has a side that gives back much of the heat it took (the later pass of
    // a co-current multi-pass core): its rise is no one scale of its profile.
    if (J.twoPhase || J.ExchangesBothWays()) return;

    // Newton on the two scale factors: (S - diag L) g = L - D.
    Real a[kSides + 1][kSides + 1] = {};
    Real b[kSides + 1] = {};
    for (Int k = 1; k <= kSides; ++k) {
        const SideRecord& side = sides(k);
        const Real duty = side.Qscale * (side.OutletVector(kVectorHeat) - side.InletVector(kVectorHeat));
        for (Int j = 1; j <= kSides; ++j) a[k][j] = J.S[k][j];
        a[k][k] -= side.HeatLoad;
        b[k] = side.HeatLoad - duty;
    }
    const Real det = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    if (!std::isfinite(det) || det == 0.0) return;
    const Real g1 = (b[1] * a[2][2] - a[1][2] * b[2]) / det;
    const Real g2 = (a[1][1] * b[2] - b[1] * a[2][1]) / det;
    if (!std::isfinite(g1) || !std::isfinite(g2)) return;
    sides(1).LevelTarget = sides(1).HeatLoad * (1.0 + std::clamp(g1, -kLargestLevelScale, kLargestLevelScale));
    sides(2).LevelTarget = sides(2).HeatLoad * (1.0 + std::clamp(g2, -kLargestLevelScale, kLargestLevelScale));
}

}  // namespace pf
