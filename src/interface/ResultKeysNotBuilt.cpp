// The result keys are not in this build yet: each export raises NotAvailable,
// which the engine object reports to the host; nothing is sent.
#include "interface/ResultKeys.hpp"

#include "support/Types.hpp"

namespace pf {

void ExportScalarResults(pfbridge::ScalarMap*) { throw NotAvailable("ExportScalarResults"); }
void ExportArrayResults(pfbridge::ArrayMap*) { throw NotAvailable("ExportArrayResults"); }
void ExportDesignScalarResults(pfbridge::ScalarMap*) { throw NotAvailable("ExportDesignScalarResults"); }
void ExportDesignStreamResults(pfbridge::ArrayMap*) { throw NotAvailable("ExportDesignStreamResults"); }

}  // namespace pf
