// The design reports not in this build yet: each raises NotAvailable.
#include "design/report/WriteFinTables.hpp"
#include "design/report/WriteSavedDesignArrays.hpp"
#include "support/Types.hpp"

namespace pf {

void WriteFinCharacteristics(PrintControl&, Int, const DesignStreamInts&, Int) {
    throw NotAvailable("WriteFinCharacteristics");
}

void WriteFinPerformanceTable(PrintControl&) { throw NotAvailable("WriteFinPerformanceTable"); }

void WriteSavedDesignArrays(PrintControl&, Int, Int, const DesignStreamInts&) {
    throw NotAvailable("WriteSavedDesignArrays");
}

}  // namespace pf
