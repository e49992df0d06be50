// The wall temperatures of the network, element by element.
#include "simulation/steps/WallTemperatures.hpp"

#include <algorithm>
#include <cmath>

#include "correlations/passages/LocalThermalHydraulics.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/paths/MarchRules.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AxialTemperatureEnvelopeWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/run/words/WallElementTableWords.hpp"
#include "stores/simulation/CellGrid.hpp"

namespace pf {

namespace {

constexpr Real kPivotTolerance = 1e-6;         // eps of both tridiagonal systems
constexpr Real kLeastWallTemperature_K = 1.0;  // below it an element has no wall temperature yet
// The least length an element's conduction row is taken over. The march
// weighs an element's films over half of each step beside it, and the row
// must take the same length or the conduction adds heat to one side's films
// that the other's do not lose: at 1 mm, the 0.5 mm end half step of a short
// core on grid 3 (steps of 1 and 2 mm) left its loads 1.1e-3 apart.
constexpr Real kLeastHalfInterval_m = 0.0001;
constexpr Real kLeastConductionStep_m = 0.0001;  // closer positions conduct nothing between them
constexpr Real kFluxLimitFactor = 100.0;         // heat flux at most this times the side's target flux
constexpr Real kEndTemperatureMargin_K = 1.0;    // end points: within this outside the two points' range

bool LayerByLayer(const SolverControlBlock& control) { return control.LayerByLayerWord == kSolverLayerByLayerActive; }

bool WithoutConduction() { return arrayModel.Ioption(kIoptionLongitudinalConduction) == kNoLongitudinalConduction; }

Real& Wall(Int word, Int element) { return arrayModel.WallElementTable(word, element); }

//! The next point of a stack chain; a chain longer than the point table is a
//! broken network.
Int NextInStack(const PointTable& points, Int point, Int& walked) {
    if (++walked > NetworkModel::MaxPoints)
        throw InternalError("SolveWallTemperatures", "the stack chain of a wall element does not end");
    return points(point).Iother;
}

//! The sheets of a stack: one, or the pattern's layers and one more in the
//! layer-by-layer model.
Int SheetCount(const SolverControlBlock& control) {
    return LayerByLayer(control) ? arrayModel.IgeomPF(kIgeomPFPatternLayers) + 1 : 1;
}

//! Sets the heat-leak shares of the sheets of element i's stack per unit
//! length of the exchanger and per unit width [W/m2], as the films' terms of
//! the sheets' balances are: the sheet's share of the element's heat leak
//! over the element's length, plus `extraPerSheet` [W/m] each.
void SetStackShares(const SolverControlBlock& control, Int i, Real extraPerSheet, PointTable& points) {
    TridiagonalVector shares{};
    Real total = 0.0;
    DistributeElementHeatLeak(i, SheetCount(control), shares, total);
    const Real length = ElementLength(i);
    const auto perLength = [&](Int sheet) { return length > 0.0 ? shares(sheet) / length : 0.0; };
    const Real W = arrayModel.AgeomPF(kAgeomPFEffectiveWidth);
    points(i).HeatLeakShare = (perLength(1) + extraPerSheet) / W;
    Int walked = 0;
    Int sheet = 1;
    for (Int p = NextInStack(points, i, walked); p != 0; p = NextInStack(points, p, walked))
        points(p).HeatLeakShare = (perLength(++sheet) + extraPerSheet) / W;
}

//! The film conductance per unit width of a chain of fluid points and its
//! temperature sum (W/(m K) and W/m).
struct FilmSums {
    Real Sw = 0.0;
    Real Swt = 0.0;
};

//! The film sums of a cell's chain, from the cell's first point, per unit
//! length of the exchanger like those of an unsplit element. A point's
//! `AreaL` is per unit length of its own path, which runs along the length
//! or, in a cross-flow strip, across the width: its area in the cell is
//! `AreaL` times its stretch of path, taken back to the cell's length.
FilmSums CellFilmSums(const SectorTable& sectors, const PointTable& points, const CellGrid& grid, Int cell, Real W) {
    const Real cellLength = grid.Reals(kCellHalfToPrevious, cell) + grid.Reals(kCellHalfToNext, cell);
    FilmSums sums;
    Int walked = 0;
    for (Int p = grid.Integers(kCellFirstPoint, cell); p != 0; p = NextInStack(points, p, walked)) {
        const PointRecord& point = points(p);
        const Real stretch = PointPathStretch(sectors, points, p);
        const Real perLength = stretch > 0.0 && cellLength > 0.0 ? stretch / cellLength : 1.0;
        const Real hA = point.HTC_stream * point.AreaL * perLength;
        sums.Sw += hA / W;
        sums.Swt += hA / W * point.PointFlowState.Temperature;
    }
    return sums;
}

//! The span of the inlet temperatures of the sides taking part [K]; 0 with
//! fewer than two inlets known.
Real InletTemperatureSpan(const SolverControlBlock& control, const SideTable& sides) {
    Real highest = 0.0;
    Real lowest = 0.0;
    Int known = 0;
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        const Real T = side.InletState.Temperature;
        if (side.Ifirst == 0 || !DiffersFromNotGiven(T)) continue;
        highest = known == 0 ? T : std::max(highest, T);
        lowest = known == 0 ? T : std::min(lowest, T);
        ++known;
    }
    return known >= 2 ? highest - lowest : 0.0;
}

//! A sector point's heat flux and wall superheat from its wall temperature;
//! 1 where the flux was cut at its limit, else 0. The flux is held within
//! kFluxLimitFactor times the side's target flux, but never below what its
//! film passes across `inletSpan` (the span of the inlet temperatures once
//! the brakes are released, else 0): a stream whose net load is small
//! against the heat it takes in and gives back along the core (a small
//! liquid entering hotter than the wall it meets) must keep its flux in the
//! answer, or the wall's balance at the point is broken and the hot and cold
//! duties part.
Int SetPointFlux(const SideTable& sides, const SectorTable& sectors, Real inletSpan, PointRecord& point) {
    if (point.Isector <= 0) return 0;
    const SideRecord& side = sides(sectors(point.Isector).Istream);
    const Real difference = point.WallTemperature - point.PointFlowState.Temperature;
    Real flux = point.HTC_stream * difference;
    Int cut = 0;
    if (side.AreaHT > 0.0) {
        const Real limit = std::max(kFluxLimitFactor * std::abs(side.QLoadTarget / side.AreaHT),
                                    std::abs(point.HTC_stream) * inletSpan);
        cut = std::abs(flux) > limit ? 1 : 0;
        flux = std::clamp(flux, -limit, limit);
    }
    point.HeatFlux = flux;
    point.WallSuperheat = difference;
    return cut;
}

//! Limits x to [low - margin, high + margin] of the range of y1 and y2.
Real WithinRange(Real x, Real y1, Real y2, Real margin) {
    return std::clamp(x, std::min(y1, y2) - margin, std::max(y1, y2) + margin);
}

}  // namespace

Real PointPathStretch(const SectorTable& sectors, const PointTable& points, Int p) {
    const PointRecord& point = points(p);
    if (point.Isector <= 0) return 0.0;
    const SectorRecord& sector = sectors(point.Isector);
    if (p < sector.Ipoint1 || p > sector.Ipoint2) return 0.0;
    const Real before = p == sector.Ipoint1 ? sector.InletHT.Z_path : points(p - 1).Z_path;
    const Real after = p == sector.Ipoint2 ? sector.OutletHT.Z_path : points(p + 1).Z_path;
    return 0.5 * std::abs(after - before);
}

void SolveTridiagonal(const TridiagonalVector& a, TridiagonalVector& b, const TridiagonalVector& c,
                      TridiagonalVector& d, Int first, Int last, Real eps, TridiagonalVector& x, Int& status) {
    status = kTridiagonalSolved;
    if (eps <= 0.0) {
        status = kTridiagonalSingular;
        return;
    }
    for (Int k = first + 1; k <= last; ++k) {
        if (std::abs(b(k - 1)) <= eps) {
            status = kTridiagonalSingular;
            return;
        }
        const Real m = a(k) / b(k - 1);
        b(k) -= c(k - 1) * m;
        d(k) -= d(k - 1) * m;
    }
    if (std::abs(b(last)) <= eps) {
        status = kTridiagonalSingular;
        return;
    }
    x(last) = d(last) / b(last);
    for (Int k = last - 1; k >= first; --k) {
        if (std::abs(b(k)) <= eps) {
            status = kTridiagonalSingular;
            return;
        }
        x(k) = (d(k) - c(k) * x(k + 1)) / b(k);
    }
}

Real ElementLength(Int element) {
    // An element reaches half-way to each neighbouring position, so that the
    // elements' leaks add up to the trapezoid integral of the profile.
    const ArrayModel& am = arrayModel;
    const Int n = gridCounts.words(kGridAxialPoints);
    const auto z = [&](Int i) { return am.AxialGridPositions(i); };
    const Real before = element > 1 ? z(element) - z(element - 1) : 0.0;
    const Real after = element < n ? z(element + 1) - z(element) : 0.0;
    return 0.5 * (before + after);
}

Real ElementHeatLeak(Int element) {
    // The axial station table holds the heat leak per unit length [W/m].
    return arrayModel.AxialTemperatureEnvelope(kAxialStationHeatLeak, element) * ElementLength(element);
}

Real ElementHeatLeakPerLength(Int element) {
    const Real length = ElementLength(element);
    return length > 0.0 ? Wall(kWallHeatLeak, element) / length : 0.0;
}

void DistributeElementHeatLeak(Int element, Int sheets, TridiagonalVector& shares, Real& total) {
    const ArrayModel& am = arrayModel;
    const Real Q = ElementHeatLeak(element);
    total = Q;
    if (sheets <= 1) {
        shares(1) = Q;
        return;
    }
    const Real W = am.AgeomPF(kAgeomPFEffectiveWidth);
    const Real H = am.AgeomPF(kAgeomPFStackHeight);
    const Real P = 2.0 * (W + H) * static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));
    const Int layers = am.IgeomPF(kIgeomPFLayers);
    if (P <= 0.0 || layers <= 0)
        throw InternalError("DistributeElementHeatLeak", "an exchanger without outer surface or layers");
    const Real capShare = Q * W / P;
    const Real sheetShare = 2.0 * Q * H / (P * static_cast<Real>(layers));
    const Int mirror = am.IgeomPF(kIgeomPFSymmetry);
    const Real doubling = mirror > kNoSymmetry ? 2.0 : 1.0;
    shares(1) = (capShare + 0.5 * sheetShare) * doubling;
    for (Int j = 2; j < sheets; ++j) shares(j) = sheetShare * doubling;
    shares(sheets) = mirror == kMirrored          ? sheetShare
                     : mirror == kMirroredDoubled ? 2.0 * sheetShare
                                                  : capShare + 0.5 * sheetShare;
}

void ComputeWallElementConductances(const SolverControlBlock& control, PointTable& points) {
    const ArrayModel& am = arrayModel;
    for (Int i = 1; i <= control.AxialPositionCount; ++i) {
        TridiagonalVector shares{};
        Real total = 0.0;
        DistributeElementHeatLeak(i, SheetCount(control), shares, total);
        Wall(kWallHeatLeak, i) = total;
        if (!WithoutConduction()) {
            Real T = Wall(kWallTemperature, i);
            if (T < kLeastWallTemperature_K) T = am.Aoption(kAoptionHighestInletTemperature);
            Wall(kWallAxialConductance, i) = GetWallConductivity(T) * am.AgeomPF(kAgeomPFConductionCrossSection);
        }
        if (LayerByLayer(control)) SetStackShares(control, i, 0.0, points);
    }
}

void SolveLayerTemperatures(Int layers, Int mirrored, const TridiagonalVector& H, const TridiagonalVector& S,
                            const TridiagonalVector& Tf, const TridiagonalVector& A, TridiagonalVector& T) {
    const Int M = layers + 1;
    TridiagonalVector a{};
    TridiagonalVector b{};
    TridiagonalVector c{};
    TridiagonalVector d{};
    for (Int k = 1; k <= M; ++k) b(k) = 1.0;
    // Each sheet: its heat leak and the films of the layers on either side,
    // against the fins that join it to the sheets beyond those layers.
    c(1) = -S(1) / (H(1) + S(1));
    d(1) = (H(1) * Tf(1) + A(1)) / (H(1) + S(1));
    for (Int k = 2; k <= layers; ++k) {
        const Real sum = H(k) + H(k - 1) + S(k) + S(k - 1);
        a(k) = -S(k - 1) / sum;
        c(k) = -S(k) / sum;
        d(k) = (H(k) * Tf(k) + H(k - 1) * Tf(k - 1) + A(k)) / sum;
    }
    if (mirrored == kMirrored - 1) {
        a(M) = -1.0;  // the mirror sheet: T(M) = T(M - 1)
        d(M) = 0.0;
    } else {
        const Real sum = H(layers) + S(layers);
        a(M) = -S(layers) / sum;
        d(M) = (H(layers) * Tf(layers) + A(M)) / sum;
    }
    TridiagonalVector x = T;
    Int status = kTridiagonalSolved;
    SolveTridiagonal(a, b, c, d, 1, M, kPivotTolerance, x, status);
    // A singular stack keeps its starting temperatures.
    if (status == kTridiagonalSolved)
        for (Int k = 1; k <= M; ++k) T(k) = x(k);
}

AxialConductionTerms AxialConductionOf(Int i, Int n) {
    const ArrayModel& am = arrayModel;
    const auto z = [&](Int k) { return am.AxialGridPositions(k); };
    // The distance from element k to the next, and the conductance across it.
    const auto dz = [&](Int k) { return k >= 1 && k < n ? z(k + 1) - z(k) : 0.0; };
    const auto g = [&](Int k) {
        return k >= 1 && k < n && dz(k) > kLeastConductionStep_m ? Wall(kWallAxialConductance, k) / dz(k) : 0.0;
    };
    return {g(i - 1), g(i), std::max(kLeastHalfInterval_m, 0.5 * (dz(i) + dz(i - 1)))};
}

void SolveAxialWallConduction(const SolverControlBlock& control, PointTable& points) {
    const Int N = control.AxialPositionCount;
    if (N < 1) return;
    TridiagonalVector a{};
    TridiagonalVector b{};
    TridiagonalVector c{};
    TridiagonalVector d{};
    TridiagonalVector x{};
    TridiagonalVector g{};  // conductance to the next element [W/K]; 0 for the last
    for (Int i = 1; i <= N; ++i) {
        const AxialConductionTerms t = AxialConductionOf(i, N);
        g(i) = t.next;
        a(i) = -t.previous / t.length;
        b(i) = Wall(kWallFilmConductanceSum, i) + (t.previous + t.next) / t.length;
        c(i) = -t.next / t.length;
        d(i) = Wall(kWallFilmTemperatureSum, i) + ElementHeatLeakPerLength(i);
        x(i) = Wall(kWallTemperature, i);
    }
    Int status = kTridiagonalSolved;
    SolveTridiagonal(a, b, c, d, 1, N, kPivotTolerance, x, status);
    // A singular system conducts nothing: the elements keep the local
    // balance of the first pass.
    if (status != kTridiagonalSolved)
        for (Int i = 1; i <= N; ++i) x(i) = Wall(kWallTemperature, i);

    const Int sheets = SheetCount(control);
    Real previousFlow = 0.0;
    for (Int i = 1; i <= N; ++i) {
        const Real flow = i < N ? g(i) * (x(i) - x(i + 1)) : 0.0;
        const Real net = previousFlow - flow;
        Wall(kWallTemperature, i) = x(i);
        Wall(kWallNetHeat, i) = Wall(kWallHeatLeak, i) + net;
        // The stack's shares start again from the element's heat leak at
        // every solve, with this solve's net conduction spread evenly: per
        // unit of the element's length, as the films' sums of its row and
        // of the sheets' balances are, so that the conduction the sheets
        // take in adds up to nothing over the wall as the march weighs it.
        if (LayerByLayer(control))
            SetStackShares(control, i, net / (AxialConductionOf(i, N).length * static_cast<Real>(sheets)), points);
        previousFlow = flow;
    }
}

void ExtrapolateEndWallValues(const PointRecord& a, const PointRecord& b, PointRecord& end, bool layerByLayer) {
    const Real f = EndExtrapolationShare(a, b, end);
    const Real Tw = WithinRange(a.WallTemperature + f * (b.WallTemperature - a.WallTemperature), a.WallTemperature,
                                b.WallTemperature, kEndTemperatureMargin_K);
    end.WallTemperature = Tw;
    const Real q = a.HeatFlux + f * (b.HeatFlux - a.HeatFlux);
    const Real qMargin = EndFluxMargin(a);
    end.HeatFlux = std::clamp(q, a.HeatFlux - qMargin, a.HeatFlux + qMargin);
    if (layerByLayer) {
        const Real dA = a.WallFaceTemperature1 - a.WallTemperature;
        const Real dB = b.WallFaceTemperature1 - b.WallTemperature;
        const Real offset = WithinRange(dA + f * (dB - dA), dA, dB, kEndTemperatureMargin_K);
        end.WallFaceTemperature1 = Tw + offset;
        end.WallFaceTemperature2 = Tw - offset;
    }
}

EndValueSources EndValuesFrom(const PointTable& points, Int nearest, Int next, const PointRecord& end) {
    const Real toEnd = end.Z_path - points(nearest).Z_path;
    const Real toNext = points(next).Z_path - points(nearest).Z_path;
    return {nearest, toEnd * toNext < 0.0 ? nearest : next};
}

Int SolveWallTemperatures(const SolverControlBlock& control, const SideTable& sides, SectorTable& sectors,
                          PointTable& points) {
    const ArrayModel& am = arrayModel;
    const Real W = am.AgeomPF(kAgeomPFEffectiveWidth);
    const bool layered = LayerByLayer(control);
    const bool conduction = !WithoutConduction();
    const Int mirror = am.IgeomPF(kIgeomPFSymmetry);
    const Int N = control.AxialPositionCount;
    const Int groups = std::max<Int>(control.LayerGroupCount, 1);
    const Int cells = std::max<Int>(control.WidthPositionCount, 1);
    CellGrid& grid = cellGrid();
    // Split into cells (the layer-by-layer model is never split): every
    // cell of an element has a wall temperature of its own.
    const bool split = control.CellsPerLayerGroup > 0 && !layered;
    // The target's cut alone brakes the first wild profiles; once the loads
    // settled under it, every point within the inlets takes its own flux.
    const Real inletSpan = control.Phase.BrakesReleased ? InletTemperatureSpan(control, sides) : 0.0;
    Int cuts = 0;

    TridiagonalVector H{};
    TridiagonalVector S{};
    TridiagonalVector Tf{};
    TridiagonalVector A{};
    TridiagonalVector T{};
    for (Int pass = conduction ? 1 : 2; pass <= 2; ++pass) {
        for (Int i = 1; i <= N; ++i) {
            // The stack: the film conductance and its temperature sum per unit width.
            Real Sw = 0.0;
            Real Swt = 0.0;
            Int layers = 0;
            Int walked = 0;
            A(1) = W * points(i).HeatLeakShare;
            // A split model's element is the sum of its cells; the layer
            // types' own points of the element carry no flow any more.
            if (split) {
                for (Int group = 1; group <= groups; ++group) {
                    for (Int w = 1; w <= cells; ++w) {
                        const FilmSums cell =
                            CellFilmSums(sectors, points, grid, WallCellNumber(group, i, w, N, cells), W);
                        Sw += cell.Sw;
                        Swt += cell.Swt;
                    }
                }
            }
            for (Int p = split ? 0 : NextInStack(points, i, walked); p != 0; p = NextInStack(points, p, walked)) {
                const PointRecord& point = points(p);
                const Real hA = point.HTC_stream * point.AreaL;
                Sw += hA / W;
                Swt += hA / W * point.PointFlowState.Temperature;
                ++layers;
                if (pass == 2 && layered) {
                    H(layers) = 0.5 * hA;
                    S(layers) = 0.5 * point.HTC_secondary * point.AreaL;
                    Tf(layers) = point.PointFlowState.Temperature;
                    A(layers + 1) = W * point.HeatLeakShare;
                }
            }
            if (pass == 2 && layered && mirror == kMirrored && layers > 0) H(layers) *= 2.0;

            // The local balance: the films and the heat leak, both per unit
            // length of the exchanger and per unit width; with axial
            // conduction the second pass takes the conduction solve's value.
            const Real K = ElementHeatLeakPerLength(i) / W;
            Real Tw = Wall(kWallTemperature, i);
            if (pass == 1 || !conduction) {
                if (Sw > 0.0)
                    Tw = (Swt + K) / Sw;
                else if (Tw < kLeastWallTemperature_K)
                    Tw = am.Aoption(kAoptionHighestInletTemperature);
            }
            if (split) {
                // Each cell's wall stands as far above its own film-weighted
                // fluid temperature as the element's wall above the
                // element's: the heat leak and the axial conduction of the
                // element spread over its cells by their film conductance,
                // and each cell's films exchange with its own wall.
                const Real elementFluid = Sw > 0.0 ? Swt / Sw : Tw;
                for (Int group = 1; group <= groups; ++group) {
                    for (Int w = 1; w <= cells; ++w) {
                        const Int number = WallCellNumber(group, i, w, N, cells);
                        const FilmSums cell = CellFilmSums(sectors, points, grid, number, W);
                        const Real cellWall = cell.Sw > 0.0 ? Tw + (cell.Swt / cell.Sw - elementFluid) : Tw;
                        grid.Reals(kCellWallTemperature, number) = cellWall;
                        if (pass == 2) {
                            Int cellWalked = 0;
                            for (Int p = grid.Integers(kCellFirstPoint, number); p != 0;
                                 p = NextInStack(points, p, cellWalked)) {
                                PointRecord& point = points(p);
                                point.WallTemperature = cellWall;
                                point.WallFaceTemperatureDifference = 0.0;
                                cuts += SetPointFlux(sides, sectors, inletSpan, point);
                            }
                        }
                    }
                }
            } else {
                for (Int group = 1; group <= groups; ++group)
                    for (Int w = 1; w <= cells; ++w)
                        grid.Reals(kCellWallTemperature, WallCellNumber(group, i, w, N, cells)) = Tw;
            }
            if (pass == 1) {
                Wall(kWallFilmTemperatureSum, i) = Swt * W;
                Wall(kWallFilmConductanceSum, i) = Sw * W;
                Wall(kWallTemperature, i) = Tw;
                continue;
            }

            // The points' values.
            if (split) continue;
            if (layered) {
                for (Int k = 1; k <= layers + 1; ++k) T(k) = Tw;
                if (layers > 0) SolveLayerTemperatures(layers, mirror - 1, H, S, Tf, A, T);
                points(i).WallTemperature = T(1);
                points(i).WallFaceTemperature1 = T(1);
                points(i).WallFaceTemperature2 = T(1);
            }
            Int n = 0;
            walked = 0;
            for (Int p = NextInStack(points, i, walked); p != 0; p = NextInStack(points, p, walked)) {
                PointRecord& point = points(p);
                ++n;
                if (layered) {
                    point.WallFaceTemperature1 = T(n);
                    point.WallFaceTemperature2 = T(n + 1);
                    point.WallTemperature = 0.5 * (T(n) + T(n + 1));
                    point.WallFaceTemperatureDifference = T(n) - T(n + 1);
                } else {
                    point.WallTemperature = Tw;
                    point.WallFaceTemperatureDifference = 0.0;
                }
                cuts += SetPointFlux(sides, sectors, inletSpan, point);
            }
        }
        if (pass == 1) SolveAxialWallConduction(control, points);
    }

    // The sectors' end points from their two nearest points.
    for (Int s = 1; s <= control.SectorCount; ++s) {
        SectorRecord& sector = sectors(s);
        if (sector.Ipoint1 == 0) continue;
        const bool onePoint = sector.Ipoint1 == sector.Ipoint2;
        const EndValueSources in =
            EndValuesFrom(points, sector.Ipoint1, onePoint ? sector.Ipoint1 : sector.Ipoint1 + 1, sector.InletHT);
        const EndValueSources out =
            EndValuesFrom(points, sector.Ipoint2, onePoint ? sector.Ipoint2 : sector.Ipoint2 - 1, sector.OutletHT);
        ExtrapolateEndWallValues(points(in.a), points(in.b), sector.InletHT, layered);
        ExtrapolateEndWallValues(points(out.a), points(out.b), sector.OutletHT, layered);
    }
    return cuts;
}

}  // namespace pf
