// Input checks this build does not have yet. Each raises NotAvailable, which
// the check sequence turns into a counted error; none makes up a result.
#include "checks/InputChecks.hpp"

#include "support/Types.hpp"

namespace pf {

void CheckDistributorLines(RunStatus&) { throw NotAvailable("CheckDistributorLines"); }
void CheckThermosiphonLines(RunStatus&) { throw NotAvailable("CheckThermosiphonLines"); }
void CheckPipeworkLines(RunStatus&) { throw NotAvailable("CheckPipeworkLines"); }

}  // namespace pf
