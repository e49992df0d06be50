// Fin data this build does not have yet: each raises NotAvailable, which the
// check sequence turns into a counted error; none makes up a result.
#include "correlations/FinData.hpp"

namespace pf {

void ReadFinInput(Int, RunStatus&) { throw NotAvailable("ReadFinInput"); }
void EvaluateFinPerformance(Int, Int, Int, Int, const FinGeometryInput&, RealArray1<16>&, RealArray1<16>&) {
    throw NotAvailable("EvaluateFinPerformance");
}
void SetFinRecordFromFinInput(Int&) { throw NotAvailable("SetFinRecordFromFinInput"); }
void SetFinRecordFromGenericInput(Int&) { throw NotAvailable("SetFinRecordFromGenericInput"); }

}  // namespace pf
