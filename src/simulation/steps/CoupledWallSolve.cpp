// The coupled wall solve of stiff sides (see CoupledWallSolve.hpp).
#include "simulation/steps/CoupledWallSolve.hpp"

#include <algorithm>
#include <cmath>

#include "services/values/ValueGiven.hpp"
#include "simulation/paths/MarchRules.hpp"
#include "simulation/steps/HeatBalanceConvergence.hpp"
#include "simulation/steps/SectorMarch.hpp"
#include "simulation/steps/SolverFloors.hpp"
#include "simulation/steps/WallTemperatures.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"

namespace pf {

namespace {

//! The terms of a flux's change: the points of one wall element, or of the
//! two an end point's flux is taken from.
constexpr Int kMaxTerms = 64;

//! A flux further than this share from its film's difference to the wall
//! was cut at its limit [share of the flux + 1 W/m2].
constexpr Real kCutShare = 1e-9;

//! A flux's change as a sum of coefficients times records' enthalpy changes.
struct FluxTerms {
    Int count = 0;
    IntArray1<kMaxTerms> record{};
    RealArray1<kMaxTerms> coefficient{};
    bool Add(Int r, Real c) {
        for (Int t = 1; t <= count; ++t)
            if (record(t) == r) {
                coefficient(t) += c;
                return true;
            }
        if (count >= kMaxTerms) return false;
        ++count;
        record(count) = r;
        coefficient(count) = c;
        return true;
    }
};

PointRecord& PointOf(const CoupledRecord& r, SectorTable& sectors, PointTable& points) {
    if (r.end == kCoupledInletEnd) return sectors(r.sector).InletHT;
    if (r.end == kCoupledOutletEnd) return sectors(r.sector).OutletHT;
    return points(r.point);
}

//! The film conductance per unit length of the points of element i's stack
//! [W/(m K)], as the wall solve sums it.
Real StackFilmSum(const PointTable& points, Int i) {
    Real sum = 0.0;
    Int walked = 0;
    for (Int q = points(i).Iother; q != 0 && ++walked <= NetworkModel::MaxPoints; q = points(q).Iother)
        sum += points(q).HTC_stream * points(q).AreaL;
    return sum;
}

//! Takes a record of side k's chain; false when the store is full or the
//! record's state has no positive, finite slope of temperature by enthalpy.
bool Take(CoupledMarchWork& work, const PointRecord& point, CoupledRecord record) {
    const FlowState& state = point.PointFlowState;
    if (work.RecordCount >= CoupledMarchWork::MaxRecords || !(state.TemperatureEnthalpySlope > 0.0) ||
        !std::isfinite(state.TemperatureEnthalpySlope))
        return false;
    record.slope = state.TemperatureEnthalpySlope;
    work.Records(++work.RecordCount) = record;
    if (record.point > 0) work.RecordOfPoint(record.point) = work.RecordCount;
    return true;
}

//! The weights of an end point's flux on its sector's two nearest points
//! a and b, as the wall solve extrapolates it: linear in the two, or the
//! nearer point's alone where the extrapolation was cut.
void SetEndWeights(const PointTable& points, Int a, Int b, const PointRecord& end, CoupledRecord& record) {
    const PointRecord& pa = points(a);
    const PointRecord& pb = points(b);
    const Real f = EndExtrapolationShare(pa, pb, end);
    const Real q = pa.HeatFlux + f * (pb.HeatFlux - pa.HeatFlux);
    const Real margin = EndFluxMargin(pa);
    record.nearA = a;
    record.nearB = b;
    if (q < pa.HeatFlux - margin || q > pa.HeatFlux + margin) {
        record.weightA = pa.HeatFlux != 0.0 ? end.HeatFlux / pa.HeatFlux : 0.0;
        record.weightB = 0.0;
        return;
    }
    record.weightA = 1.0 - f;
    record.weightB = f;
}

//! Gathers side k's chain of records; false where the side is not one chain
//! of sectors in series without junctions, or a record cannot be taken.
bool GatherSide(CoupledMarchWork& work, const SideRecord& side, Int k, const PathTable& paths,
                const SectorTable& sectors, const PointTable& points) {
    const PathRecord& path = paths(side.Ifirst);
    if (path.KnetPath != kPathOfSectors) return false;
    Int last = 0;
    Int walked = 0;
    for (Int s = path.Ifirst; s > 0; s = sectors(s).InextSector) {
        if (++walked > NetworkModel::MaxSectors) return false;
        const SectorRecord& sector = sectors(s);
        if (sector.InodeIn > 0 || sector.InodeOut > 0 || sector.InextSector < 0) return false;
        const bool hasPoints = sector.Ipoint1 > 0 && sector.Ipoint2 >= sector.Ipoint1;
        const Int first = sector.Ipoint1;
        const Int final = sector.Ipoint2;
        const Int firstStation = hasPoints  ? points(first).Info(kPointInfoAxialIndex)
                                 : last > 0 ? work.Records(last).station
                                            : 0;
        CoupledRecord inlet{k, s, kCoupledInletEnd, 0, firstStation, last > 0 ? kCoupledLink : kCoupledSideInlet, last};
        if (hasPoints) {
            const EndValueSources from =
                EndValuesFrom(points, first, first == final ? first : first + 1, sector.InletHT);
            SetEndWeights(points, from.a, from.b, sector.InletHT, inlet);
        }
        if (!Take(work, sector.InletHT, inlet)) return false;
        last = work.RecordCount;
        for (Int p = hasPoints ? first : 1; hasPoints && p <= final; ++p) {
            const PointRecord& point = points(p);
            const Int station = point.Info(kPointInfoAxialIndex);
            if (point.Ipoint != p || station < 1) return false;
            if (!Take(work, point, {k, s, kCoupledGridPoint, p, station, kCoupledStep, last})) return false;
            last = work.RecordCount;
        }
        CoupledRecord outlet{k,
                             s,
                             kCoupledOutletEnd,
                             0,
                             hasPoints ? points(final).Info(kPointInfoAxialIndex) : firstStation,
                             kCoupledStep,
                             last};
        if (hasPoints) {
            const EndValueSources from =
                EndValuesFrom(points, final, first == final ? final : final - 1, sector.OutletHT);
            SetEndWeights(points, from.a, from.b, sector.OutletHT, outlet);
        }
        if (!Take(work, sector.OutletHT, outlet)) return false;
        last = work.RecordCount;
    }
    return true;
}

//! Adds `scale` times the change of grid point p's flux to `terms`: its
//! film across the wall of its element, the wall moving by the
//! film-weighted mean of the changes of the element's points. A flux the
//! wall solve cut at its limit does not change.
bool AddPointFluxTerms(const CoupledMarchWork& work, const PointTable& points, Int p, Real scale, FluxTerms& terms) {
    const PointRecord& point = points(p);
    const Real film = point.HTC_stream;
    const Real free = film * (point.WallTemperature - point.PointFlowState.Temperature);
    const Int own = work.RecordOfPoint(p);
    if (own == 0 || std::abs(point.HeatFlux - free) > kCutShare * (std::abs(free) + 1.0)) return true;
    const Int head = point.Info(kPointInfoAxialIndex);
    // With axial conduction the wall's change is an unknown of its own.
    const Int wall = work.RecordOfPoint(head);
    if (wall > 0) return terms.Add(wall, scale * film) && terms.Add(own, -scale * film * work.Records(own).slope);
    const Real filmSum = StackFilmSum(points, head);
    if (!(filmSum > 0.0)) return true;
    Int walked = 0;
    for (Int q = points(head).Iother; q != 0 && ++walked <= NetworkModel::MaxPoints; q = points(q).Iother) {
        const Int r = work.RecordOfPoint(q);
        if (r == 0) continue;
        const Real w = points(q).HTC_stream * points(q).AreaL / filmSum;
        if (!terms.Add(r, scale * film * w * work.Records(r).slope)) return false;
    }
    return terms.Add(own, -scale * film * work.Records(own).slope);
}

//! Adds `scale` times the change of a record's flux to `terms`.
bool AddFluxTerms(const CoupledMarchWork& work, const PointTable& points, const CoupledRecord& record, Real scale,
                  FluxTerms& terms) {
    if (record.end == kCoupledGridPoint) return AddPointFluxTerms(work, points, record.point, scale, terms);
    if (record.nearA > 0 && record.weightA != 0.0 &&
        !AddPointFluxTerms(work, points, record.nearA, scale * record.weightA, terms))
        return false;
    return record.nearB <= 0 || record.weightB == 0.0 ||
           AddPointFluxTerms(work, points, record.nearB, scale * record.weightB, terms);
}

//! Whether the march shifts the mean flux of the step ending at `record` by
//! the heat its wall elements conduct in (`StackStepShares::ConductionShift`):
//! with axial wall conduction, a step between two grid points whose share is
//! not the trapezoid's.
bool ShiftedStep(const CoupledMarchWork& work, const CoupledRecord& record) {
    return record.role == kCoupledStep && record.end == kCoupledGridPoint && record.share != kTrapezoidShare &&
           work.Records(record.previous).end == kCoupledGridPoint &&
           arrayModel.Ioption(kIoptionLongitudinalConduction) != kNoLongitudinalConduction;
}

//! The shift the march adds to the mean flux of a shifted step (`ShiftedStep`),
//! -(f - 1/2) (h(w) e(a) - h(p) e(b)) with e the conducted excess of the
//! step's stations, at the fluxes of the wall solve; 0 for any other step.
//! The system takes it beside the step's shared mean flux: without it the
//! system's fixed point was not the march's, which exchanged the shift's
//! heat beyond the profiles the system settled, and a pinched core's loads
//! passed what its inlets allow. Its change with the changes of the fluxes
//! is left to the next solve: taken in the system too, it brought no steady
//! saving of iterations.
Real ConductionShiftOf(const CoupledMarchWork& work, const PointTable& points, const CoupledRecord& record) {
    if (!ShiftedStep(work, record)) return 0.0;
    const PointRecord& w = points(work.Records(record.previous).point);
    const PointRecord& p = points(record.point);
    return -(record.share - kTrapezoidShare) * (w.HTC_stream * ConductedExcess(points, w.Info(kPointInfoAxialIndex)) -
                                                p.HTC_stream * ConductedExcess(points, p.Info(kPointInfoAxialIndex)));
}

//! The terms of the change of the mean flux of the step ending at `record`.
bool StepFluxTerms(const CoupledMarchWork& work, const PointTable& points, const CoupledRecord& record,
                   FluxTerms& terms) {
    terms.count = 0;
    if (record.role != kCoupledStep) return true;
    return AddFluxTerms(work, points, work.Records(record.previous), record.share, terms) &&
           AddFluxTerms(work, points, record, 1.0 - record.share, terms);
}

//! The first end's share of a step's mean flux, as the march averages it.
Real StepShare(const PointTable& points, const PointRecord& w, const PointRecord& p) {
    if (EndRecordGivesWay(w)) return 0.0;
    if (EndRecordGivesWay(p)) return 1.0;
    return w.Ipoint > 0 && p.Ipoint > 0 ? StackStepShare(points, w.Ipoint, p.Ipoint) : kTrapezoidShare;
}

//! Whether no active side crosses its two-phase region: each keeps one
//! phase, or enters in one (vapour fraction 0 or 1) and leaves within its
//! two-phase region, a stream boiling or condensing towards its outlet.
//! Along a side that condenses (or boils) across the core the temperature
//! hardly follows the enthalpy over a long stretch, and the linearised
//! march takes a profile far from its answer further off; a two-phase
//! stretch at the outlet, short where the stream is pinched against the
//! other, is followed by the slopes of its points.
bool NoSideCrossesItsTwoPhaseRegion(const SideTable& sides, Int n) {
    const auto single = [](Real x) { return x == 0.0 || x == 1.0; };
    for (Int k = 1; k <= n; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        const Real in = side.InletState.VapourFraction;
        const Real out = side.OutletState.VapourFraction;
        if (in == out && (single(in) || !DiffersFromNotGiven(in))) continue;
        if (single(in) && DiffersFromNotGiven(out) && out > 0.0 && out < 1.0) continue;
        return false;
    }
    return true;
}

//! Whether the network and its phase take the coupled solve at all.
bool CoupledRoad(const SolverControlBlock& control, const SideTable& sides) {
    if (control.RunWord != kRunWordPhaseTwo || control.LayerByLayerWord == kSolverLayerByLayerActive ||
        control.CellsPerLayerGroup > 0)
        return false;
    // The first iterations' flux cut holds a profile far from its answer:
    // the system, linear in the fluxes, would extrapolate the cut.
    if (control.Phase.FluxLimitCuts > 0 && !control.Phase.BrakesReleased) return false;
    Int active = 0;
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        if (side.KsimulQ != kLoadChangeByOutletEnthalpy || side.Kind == kThermosiphonStream ||
            side.MarchMode >= kMarchIntegrated || side.Qscale == 0.0)
            return false;
        ++active;
    }
    return active >= 2 && NoSideCrossesItsTwoPhaseRegion(sides, control.SideCount);
}

//! Sets each step's gain and share, and returns the largest units any
//! side's own film passes.
Real SetStepsAndUnits(CoupledMarchWork& work, const SideTable& sides, SectorTable& sectors, PointTable& points) {
    RealArray1<NetworkModel::MaxSides> units{};
    for (Int r = 1; r <= work.RecordCount; ++r) {
        CoupledRecord& record = work.Records(r);
        if (record.role != kCoupledStep) continue;
        const PointRecord& p = PointOf(record, sectors, points);
        const PointRecord& w = PointOf(work.Records(record.previous), sectors, points);
        const SideRecord& side = sides(record.side);
        // The sector's reference flow, as the enthalpy walk takes it.
        const Real inletFlow = std::max(side.InletState.MassFlow, kLeastMassFlow_kg_s);
        const Real flow =
            std::max(sectors(record.sector).InletState.MassFlow * side.SideFlow / inletFlow, kLeastMassFlow_kg_s);
        const Real dAq = (p.Z_path - w.Z_path) * side.AreaScale * 0.5 * (p.AreaL + w.AreaL);
        // The walk takes the march's heat times the side's load correction
        // (the class's duties brought to balance): so does the system, whose
        // answer is then the walk's own fixed point.
        const Real correction =
            side.LoadCorrection > 0.0 && std::isfinite(side.LoadCorrection) ? side.LoadCorrection : 1.0;
        record.gain = side.Qscale * dAq * correction / flow;
        record.share = StepShare(points, w, p);
        if (record.end != kCoupledGridPoint) continue;
        const Real filmSum = StackFilmSum(points, p.Info(kPointInfoAxialIndex));
        if (filmSum > 0.0)
            units(record.side) += record.gain * p.HTC_stream * record.slope * (1.0 - p.HTC_stream * p.AreaL / filmSum);
    }
    Real largest = 0.0;
    for (Int k = 1; k <= NetworkModel::MaxSides; ++k) largest = std::max(largest, std::abs(units(k)));
    return largest;
}

//! With axial wall conduction, a record for each of the n wall elements,
//! each at its station; false when the store is full.
bool TakeWalls(CoupledMarchWork& work, Int n) {
    for (Int i = 1; i <= n; ++i) {
        if (work.RecordCount >= CoupledMarchWork::MaxRecords) return false;
        work.Records(++work.RecordCount) = CoupledRecord{0, 0, kCoupledGridPoint, i, i, kCoupledWall, 0};
        work.RecordOfPoint(i) = work.RecordCount;
    }
    return true;
}

//! The off-diagonal terms of wall element i's row, as the conduction solve
//! of the wall takes it, in the changes: the conduction to the elements
//! beside it and each film's fluid change, -h A' dT/dh d; its diagonal, the
//! films and the conduction, in `diagonal`.
bool WallRowTerms(const CoupledMarchWork& work, const PointTable& points, Int i, Int n, Real& diagonal,
                  FluxTerms& terms) {
    terms.count = 0;
    const AxialConductionTerms c = AxialConductionOf(i, n);
    diagonal = StackFilmSum(points, i) + (c.previous + c.next) / c.length;
    if (i > 1 && !terms.Add(work.RecordOfPoint(i - 1), -c.previous / c.length)) return false;
    if (i < n && !terms.Add(work.RecordOfPoint(i + 1), -c.next / c.length)) return false;
    Int walked = 0;
    for (Int q = points(i).Iother; q != 0 && ++walked <= NetworkModel::MaxPoints; q = points(q).Iother) {
        const Int r = work.RecordOfPoint(q);
        if (r > 0 && !terms.Add(r, -points(q).HTC_stream * points(q).AreaL * work.Records(r).slope)) return false;
    }
    return true;
}

//! The terms of a record's row: a step's flux terms, a wall element's row.
bool RowTerms(const CoupledMarchWork& work, const PointTable& points, const CoupledRecord& record, Int n,
              Real& diagonal, FluxTerms& terms) {
    diagonal = 1.0;
    if (record.role == kCoupledWall) return WallRowTerms(work, points, record.station, n, diagonal, terms);
    return StepFluxTerms(work, points, record, terms);
}

//! Numbers the records by station, each station's records in the order of
//! their chains, and returns the half bandwidth of the system; -1 where a
//! flux has more terms than its store holds.
Int PlaceRecords(CoupledMarchWork& work, const PointTable& points, Int n) {
    Int lastStation = 0;
    for (Int r = 1; r <= work.RecordCount; ++r) lastStation = std::max(lastStation, work.Records(r).station);
    Int next = 0;
    for (Int station = 0; station <= lastStation; ++station)
        for (Int r = 1; r <= work.RecordCount; ++r)
            if (work.Records(r).station == station) work.Records(r).position = ++next;
    Int width = 0;
    FluxTerms terms;
    Real diagonal = 0.0;
    for (Int r = 1; r <= work.RecordCount; ++r) {
        const CoupledRecord& record = work.Records(r);
        if (!RowTerms(work, points, record, n, diagonal, terms)) return -1;
        if (record.previous > 0)
            width = std::max(width, std::abs(work.Records(record.previous).position - record.position));
        for (Int t = 1; t <= terms.count; ++t)
            width = std::max(width, std::abs(work.Records(terms.record(t)).position - record.position));
    }
    return width;
}

//! The rows: the side inlet holds its enthalpy, a sector's inlet end takes
//! the enthalpy of the outlet end before it, and a step's rise is the heat
//! of its mean flux at the changed profiles:
//! d_P - d_W - g (f dq_W + (1 - f) dq_P) = g (f q_W + (1 - f) q_P) - (h_P - h_W);
//! with axial conduction each wall element's change balances its films'
//! changes and its conduction to the elements beside it.
void FillSystem(CoupledMarchWork& work, SectorTable& sectors, PointTable& points, Int n) {
    CoupledSystem& system = work.System;
    FluxTerms terms;
    for (Int r = 1; r <= work.RecordCount; ++r) {
        const CoupledRecord& record = work.Records(r);
        const Int row = record.position;
        if (record.role == kCoupledWall) {
            Real diagonal = 0.0;
            WallRowTerms(work, points, record.station, n, diagonal, terms);
            system.At(row, row) += diagonal;
            for (Int t = 1; t <= terms.count; ++t)
                system.At(row, work.Records(terms.record(t)).position) += terms.coefficient(t);
            continue;
        }
        system.At(row, row) += 1.0;
        if (record.role == kCoupledSideInlet) continue;
        const CoupledRecord& from = work.Records(record.previous);
        system.At(row, from.position) -= 1.0;
        if (record.role == kCoupledLink) continue;
        StepFluxTerms(work, points, record, terms);
        for (Int t = 1; t <= terms.count; ++t)
            system.At(row, work.Records(terms.record(t)).position) -= record.gain * terms.coefficient(t);
        const PointRecord& p = PointOf(record, sectors, points);
        const PointRecord& w = PointOf(from, sectors, points);
        const Real qf =
            record.share * w.HeatFlux + (1.0 - record.share) * p.HeatFlux + ConductionShiftOf(work, points, record);
        system.Rhs(row) = record.gain * qf - (p.PointFlowState.SpecificEnthalpy - w.PointFlowState.SpecificEnthalpy);
    }
}

//! Forgets the points of the last solve.
void ForgetRecords(CoupledMarchWork& work) {
    for (Int r = 1; r <= work.RecordCount; ++r)
        if (work.Records(r).point > 0) work.RecordOfPoint(work.Records(r).point) = 0;
    work.RecordCount = 0;
}

}  // namespace

Int CoupleSideFluxes(const SolverControlBlock& control, const SideTable& sides, const PathTable& paths,
                     SectorTable& sectors, PointTable& points) {
    if (!CoupledRoad(control, sides)) return 0;
    CoupledMarchWork& work = coupledMarchWork();
    ForgetRecords(work);
    bool taken = true;
    for (Int k = 1; k <= control.SideCount && taken; ++k)
        if (sides(k).Ifirst != 0) taken = GatherSide(work, sides(k), k, paths, sectors, points);
    if (!taken || !(SetStepsAndUnits(work, sides, sectors, points) > kCoupledMarchUnits)) {
        ForgetRecords(work);
        return 0;
    }
    const Int n = control.AxialPositionCount;
    if (arrayModel.Ioption(kIoptionLongitudinalConduction) != kNoLongitudinalConduction && !TakeWalls(work, n)) {
        ForgetRecords(work);
        return 0;
    }
    const Int width = PlaceRecords(work, points, n);
    if (width < 0 || !StartBandedSystem(work.System, work.RecordCount, width)) {
        ForgetRecords(work);
        return 0;
    }
    FillSystem(work, sectors, points, n);
    if (!SolveBandedSystem(work.System)) {
        ForgetRecords(work);
        return 0;
    }
    // Each record's flux at the changed profiles; the end points' changes
    // follow their points' changes, so every change is found before any
    // flux is set.
    RealArray1<CoupledMarchWork::MaxRecords> change{};
    for (Int r = 1; r <= work.RecordCount; ++r) {
        if (work.Records(r).role == kCoupledWall) continue;
        FluxTerms terms;
        if (!AddFluxTerms(work, points, work.Records(r), 1.0, terms)) continue;
        for (Int t = 1; t <= terms.count; ++t)
            change(r) += terms.coefficient(t) * work.System.Rhs(work.Records(terms.record(t)).position);
    }
    work.LargestTemperatureChange = 0.0;
    for (Int r = 1; r <= work.RecordCount; ++r) {
        if (work.Records(r).role == kCoupledWall) continue;
        PointOf(work.Records(r), sectors, points).HeatFlux += change(r);
        const Real dT = work.Records(r).slope * work.System.Rhs(work.Records(r).position);
        work.LargestTemperatureChange = std::max(work.LargestTemperatureChange, std::abs(dT));
    }
    ForgetRecords(work);
    return 1;
}

}  // namespace pf
