/*
 * Turns a report unit system number into a quantity column and a temperature factor, offset and
 * label read from the shared unit tables.
 */
#include "design/setup/ReportTemperatureScale.hpp"

#include "stores/Codes.hpp"
#include "stores/services/UnitTables.hpp"

namespace pf {

ReportTemperatureScale ReportTemperatureScaleOf(Int unitSystem) {
    const UnitTables& t = unitTables;
    ReportTemperatureScale r;
    const bool absolute = unitSystem > kUnitSystemMetricTechnical;
    // Absolute systems 4 to 6 share columns 1 to 3: system 5 gives 5 - 3 = 2.
    r.column = absolute ? unitSystem - kUnitSystemMetricTechnical : unitSystem;
    Int temperatureColumn = kUnitSystemSI;
    if (r.column == kUnitSystemBritish) temperatureColumn = kUnitSystemBritish;
    // Comes after the British test so that it overrides it for an absolute system with the British
    // column.
    if (absolute) temperatureColumn = kUnitSystemMetricTechnical;
    r.factor = t.UnitFactorTable(kUnitEntryTemperature, temperatureColumn);
    r.offset = absolute ? 0.0 : t.UnitFactorTable(kUnitEntryTemperatureOffset, temperatureColumn);
    r.label = t.UnitLabelTable(kUnitEntryTemperature, temperatureColumn);
    // Absolute temperatures are kelvins, whatever the column's own label says.
    if (absolute) r.label(10) = 'K';
    return r;
}

}  // namespace pf
