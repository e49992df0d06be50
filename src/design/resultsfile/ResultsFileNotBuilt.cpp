// The blocks of the results file that only the simulation programs write are
// not in this build: each writer raises NotAvailable, so a run that reaches
// one stops with a counted error instead of a file with blocks missing.
#include "design/resultsfile/ResultsFileBlocks.hpp"

namespace pf {

void WriteMetalTemperatureBlock(Int) { throw NotAvailable("WriteMetalTemperatureBlock"); }
void WriteZigBlocks(Int, Int) { throw NotAvailable("WriteZigBlocks"); }

}  // namespace pf
