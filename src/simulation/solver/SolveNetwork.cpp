// The simulation's iteration stage: the solver loop run with the outside
// correlation component held, and each side's results stored back into its
// stream's rows.
#include "correlations/passages/CorrelationComponent.hpp"
#include "simulation/network/ExchangeSideStreamData.hpp"
#include "simulation/solver/LayerDropSpread.hpp"
#include "simulation/solver/NetworkSolver.hpp"
#include "simulation/solver/SolverLoop.hpp"
#include "simulation/thermosiphon/ThermosiphonCircuits.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

void SolveNetwork(RunStatus& status) {
    NetworkModel& m = networkModel();
    CreateCorrelationComponent();
    try {
        RunNetworkSolver(m.Control, m.Sides, m.Paths, m.Sectors, m.Points, m.Nodes, status);
        for (Int k = 1; k <= m.Control.SideCount; ++k) {
            SideRecord& side = m.Sides(k);
            Real flow = 0.0;
            ExchangeSideStreamData(kStoreSideResults, side, flow);
            ExchangeSideStreamData(kRestoreStreamFromSide, side, flow);
            if (side.Kind == kThermosiphonStream) FinishThermosiphonStream(k, side.SideDpParts, status);
        }
        WarnOfWideLayerDrops(m.Control, m.Paths, m.Sectors, status);
    } catch (...) {
        // A step that stops the run still lets the component go.
        ReleaseCorrelationComponent(status);
        throw;
    }
    ReleaseCorrelationComponent(status);
}

}  // namespace pf
