// The design reports not in this build yet: each raises NotAvailable.
#include "design/report/WriteFinTables.hpp"
#include "design/report/WriteSavedDesignArrays.hpp"
#include "design/report/WriteStreamLayoutChart.hpp"
#include "design/report/WriteTemperaturePressureProfiles.hpp"
#include "support/Types.hpp"

namespace pf {

void WriteFinCharacteristics(PrintControl&, Int, const DesignStreamInts&, Int) {
    throw NotAvailable("WriteFinCharacteristics");
}

void WriteFinPerformanceTable(PrintControl&) { throw NotAvailable("WriteFinPerformanceTable"); }

void WriteTemperaturePressureProfiles(PrintControl&, const DesignRunHeader&, Int, Int, const DesignStreamInts&,
                                      const DesignStreamInts&) {
    throw NotAvailable("WriteTemperaturePressureProfiles");
}

void WriteSavedDesignArrays(PrintControl&, Int, Int, const DesignStreamInts&) {
    throw NotAvailable("WriteSavedDesignArrays");
}

void WriteStreamLayoutChart(PrintControl&, Int, Int, const DesignStreamInts&, const DesignStreamInts&,
                            const DesignStreamInts&, Int, Int) {
    throw NotAvailable("WriteStreamLayoutChart");
}

}  // namespace pf
