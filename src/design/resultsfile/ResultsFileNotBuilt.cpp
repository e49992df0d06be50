// The results file is not in this build yet: its writer raises NotAvailable.
#include "design/resultsfile/WriteResultsFile.hpp"

namespace pf {

void WriteResultsFile(Int, Int, Int, const DesignStreamInts&, const DesignStreamInts&, Int, RunStatus&) {
    throw NotAvailable("WriteResultsFile");
}

}  // namespace pf
