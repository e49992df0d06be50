// The design reports not in this build yet: each raises NotAvailable.
#include "design/report/WriteStreamLayoutChart.hpp"
#include "design/report/WriteTemperaturePressureProfiles.hpp"
#include "support/Types.hpp"

namespace pf {

void WriteTemperaturePressureProfiles(PrintControl&, const DesignRunHeader&, Int, Int, const DesignStreamInts&,
                                      const DesignStreamInts&) {
    throw NotAvailable("WriteTemperaturePressureProfiles");
}

void WriteStreamLayoutChart(PrintControl&, Int, Int, const DesignStreamInts&, const DesignStreamInts&,
                            const DesignStreamInts&, Int, Int) {
    throw NotAvailable("WriteStreamLayoutChart");
}

}  // namespace pf
