// The solver trace tables not in this build yet: each writes nothing while
// tracing is off and raises NotAvailable when a run asks for the trace.
#include "simulation/SolverTrace.hpp"

namespace pf {

namespace {

void RefuseWhenTracing(Int traceFlag, const char* routine) {
    if (traceFlag == kTraceOn) throw NotAvailable(routine);
}

Int ModelTraceFlag() { return networkModel().Control.TraceFlag; }

}  // namespace

void WritePathTable(Int, Int, const PathTable&) { RefuseWhenTracing(ModelTraceFlag(), "WritePathTable"); }
void WriteSectorTable(Int, Int, const SectorTable&) { RefuseWhenTracing(ModelTraceFlag(), "WriteSectorTable"); }
void WritePointTable(Int, Int, const PointTable&) { RefuseWhenTracing(ModelTraceFlag(), "WritePointTable"); }
void WriteSampledPointRows(Int, Int, Int, Int, Int, Int, Int, const PointTable&) {
    RefuseWhenTracing(ModelTraceFlag(), "WriteSampledPointRows");
}
void WriteIterationTrace(Int, const SolverControlBlock& control, const SideRecord&) {
    RefuseWhenTracing(control.TraceFlag, "WriteIterationTrace");
}
void WriteSideProfileTable(Int, const SolverControlBlock& control, const SideRecord&, const SectorTable&,
                           const PointTable&) {
    RefuseWhenTracing(control.TraceFlag, "WriteSideProfileTable");
}
void WriteSectorAreaRatioLine(const SolverControlBlock& control, const SectorTable&) {
    RefuseWhenTracing(control.TraceFlag, "WriteSectorAreaRatioLine");
}

}  // namespace pf
