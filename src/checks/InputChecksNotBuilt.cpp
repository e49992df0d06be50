// Input checks this build does not have yet. Each raises NotAvailable, which
// the check sequence turns into a counted error; none makes up a result.
#include "checks/InputChecks.hpp"

#include "support/Types.hpp"

namespace pf {

void CheckLoadSplitPoints(RunStatus&) { throw NotAvailable("CheckLoadSplitPoints"); }
void CheckStreamLayerConsistency(RunStatus&) { throw NotAvailable("CheckStreamLayerConsistency"); }
void CheckLayerFlowLines(RunStatus&) { throw NotAvailable("CheckLayerFlowLines"); }

}  // namespace pf
