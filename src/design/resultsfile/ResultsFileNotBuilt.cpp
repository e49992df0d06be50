// The blocks of the results file after the geometry are not in this build yet:
// each writer raises NotAvailable, so a run that reaches one stops with a
// counted error instead of a file with blocks missing.
#include "design/resultsfile/ResultsFileBlocks.hpp"

namespace pf {

void WriteLayerPatternBlock(Int) { throw NotAvailable("WriteLayerPatternBlock"); }
void WriteProcessBlocks(Int) { throw NotAvailable("WriteProcessBlocks"); }
void WritePropertyBlocks(Int, Int) { throw NotAvailable("WritePropertyBlocks"); }
void WriteProfileResultsBlocks(Int) { throw NotAvailable("WriteProfileResultsBlocks"); }
void WriteStreamSummaryBlocks(Int) { throw NotAvailable("WriteStreamSummaryBlocks"); }
void WriteThermosiphonResultsBlock(Int) { throw NotAvailable("WriteThermosiphonResultsBlock"); }
void WriteMetalTemperatureBlock(Int) { throw NotAvailable("WriteMetalTemperatureBlock"); }
void WriteZigBlocks(Int, Int) { throw NotAvailable("WriteZigBlocks"); }
void WriteAlternativeDesignBlocks(Int) { throw NotAvailable("WriteAlternativeDesignBlocks"); }

}  // namespace pf
