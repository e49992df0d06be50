// The simulation's start stage (see NetworkStart.hpp).
#include "simulation/solver/NetworkStart.hpp"

#include <algorithm>
#include <cstring>

#include "services/messages/HostMonitor.hpp"
#include "services/messages/RecordMessage.hpp"
#include "simulation/network/SectorWallTerms.hpp"
#include "simulation/solver/NetworkSolver.hpp"
#include "simulation/solver/SolverTrace.hpp"
#include "simulation/thermosiphon/ThermosiphonCircuits.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

//! Shares of the inlet and outlet pressure in the pressure-drop limit.
constexpr Real kHalfOutletPressure = 0.5;
constexpr Real kInletPressureShare = 0.8;

//! The sides an exchanger of two streams has for the two-stream start.
constexpr Int kTwoStreams = 2;

void LoadActiveSides(const NetworkStartCalls& calls, NetworkModel& m) {
    for (Int s = 1; s <= m.Control.SideCount; ++s) {
        SideRecord& side = m.Sides(s);
        // A side whose Ifirst is 0 is inactive: it is skipped here and in the path-state loop, so
        // its targets and limit keep whatever they held before.
        if (side.Ifirst == 0) continue;
        Real flow = 0.0;
        // Must come first: the targets and the limit below are copied or worked out from the
        // states and the heat load this call puts on the side.
        calls.loadSide(kLoadSideFromStream, side, flow);
        side.InTargetState = side.InletState;
        side.OutTargetState = side.OutletState;
        side.QLoadTarget = side.HeatLoad;
        side.DpTarget = side.OutTargetState.Pressure - side.InTargetState.Pressure;
        side.DpLimit =
            PressureDropLimit(side.DpMax, side.DpTarget, side.InletState.Pressure, side.OutletState.Pressure);
        PresetSectorWallTerms(kPresetWallTerms, m.Control, side, m.Sectors);
        GetStreamSolutionMethod(side.Istream, side.SolutionMethod);
    }
}

void CheckSectorInflow(const NetworkModel& m, RunStatus& status) {
    for (Int k = 1; k <= m.Control.SectorCount; ++k) {
        const SectorRecord& sector = m.Sectors(k);
        // A sector without a first point takes no part in the solve, so its missing inflow is no
        // error.
        if (sector.Ipoint1 == 0) continue;
        // Below the least inflow, or no number at all.
        if (!(sector.InletState.MassFlow >= kLeastSectorInflow))
            RecordMessage(msg::GeometrySetUpFailed, status, sector.Info(kSectorInfoLayerType), sector.Istream, k, 0);
    }
}

//! True when the composite-curve start may run: no note 221 and no
//! temperature cross; a cross is withdrawn and replaced by warning 327.
bool CompositeStartAllowed(RunStatus& status) {
    // Both counts are taken before anything is withdrawn. The function changes the log as well as
    // answering, so it is to be called once per start: after a cross is withdrawn, a second call
    // would no longer find it and could allow the composite-curve start.
    const bool directionsDiffer = CountLoggedMessages(msg::StreamDirectionDiffers, status) > 0;
    const bool crossed = CountLoggedMessages(msg::TemperatureCross, status) > 0;
    if (crossed) {
        WithdrawMessages(msg::TemperatureCross, status);
        RecordMessage(msg::CompositeCrossAtStart, status);
    }
    return !directionsDiffer && !crossed;
}

void WriteStartTrace(const NetworkModel& m) {
    const SolverControlBlock& c = m.Control;
    WritePathTable(1, c.PathCount, m.Paths);
    WriteSectorTable(1, c.SectorCount, m.Sectors);
    WritePointTable(1, c.PointCount, m.Points);
    for (Int s = 1; s <= c.SideCount; ++s) {
        WriteSideProfileTable(kProfileTemperature, c, m.Sides(s), m.Sectors, m.Points);
        WriteSideProfileTable(kProfileEnthalpy, c, m.Sides(s), m.Sectors, m.Points);
    }
}

}  // namespace

// With 10 bar in, 9 bar out and 0.5 bar allowed, the candidates are 0.5, -1, 5.5 and 8 bar, so the
// limit is 8 bar. The outlet term overtakes the 80 % share only when the outlet lies below 0.4 of
// the inlet pressure: 3 bar out gives 8.5 bar.
Real PressureDropLimit(Real dpMax, Real dpTarget, Real inletPressure, Real outletPressure) {
    return std::max(
        {dpMax, dpTarget, inletPressure - kHalfOutletPressure * outletPressure, kInletPressureShare * inletPressure});
}

void InitialiseNetworkSolutionWith(const NetworkStartCalls& calls, RunStatus& status) {
    ClearCircuitWorkArea();
    SetThermosiphonInletEnthalpies();
    calls.setUpStreams(status);
    if (status(kRunErrors) > 0) return;
    StartThermosiphonCircuits(status);

    NetworkModel& m = networkModel();
    SolverControlBlock& control = m.Control;
    LoadActiveSides(calls, m);

    // Only an exchanger of exactly two sides without draw-offs gets this start. The step takes the
    // hot side first; the order is settled by the kind of side 1 alone.
    if (control.SideCount == kTwoStreams && control.DrawOffCount == 0) {
        const bool firstHot = m.Sides(1).Kind == kHotStream;
        calls.startTwoStreamExchanger(control, m.Sides(firstHot ? 1 : 2), m.Sides(firstHot ? 2 : 1));
    }
    calls.buildCompositeCurves(kCompositeAtStart, status);
    calls.distributeHeatLeak();
    for (Int s = 1; s <= control.SideCount; ++s) {
        if (m.Sides(s).Ifirst != 0) calls.startSidePathStates(m.Sides(s), m.Paths, m.Sectors, m.Points, m.Nodes);
    }
    CheckSectorInflow(m, status);

    // The choice rests on messages in the log, not on a returned value, so it has to follow the
    // stream set-up and the building of the composite curves, which both report through status.
    if (CompositeStartAllowed(status)) {
        SendMonitorMessage(kMonitorProgress, kMonitorCodeLength, kCompositeStartText,
                           static_cast<Int>(std::strlen(kCompositeStartText)));
        calls.startFromCompositeCurves(control, m.Sectors, m.Points);
    } else {
        // The spreading does nothing itself when the distributors transfer heat.
        calls.spreadSectorEnthalpyChange(control, m.Sectors, m.Points);
        calls.balanceIntervalHeatLoads(control, m.Sides, m.Paths, m.Sectors, m.Points, m.Nodes);
    }
    // Written last, so that the tables show the state the chosen start estimate leaves for the
    // solver.
    if (control.TraceFlag == kTraceOn) WriteStartTrace(m);
}

// Default-constructed calls point at the built steps, so this is the same stage with nothing
// scripted.
void InitialiseNetworkSolution(RunStatus& status) { InitialiseNetworkSolutionWith(NetworkStartCalls{}, status); }

}  // namespace pf
