/*
 * Converts SI values to report units by dividing by a table factor, using the column and offset
 * choice that the unit system code fixes once beforehand.
 */
#include "properties/reports/PropertyReportUnits.hpp"

#include <string>

#include "stores/Codes.hpp"
#include "stores/services/UnitTables.hpp"

namespace pf {

Real PropertyReportUnits::Temperature(Real T_K) const {
    const Real offset = absolute ? 0.0 : unitTables.UnitFactorTable(kUnitEntryTemperatureOffset, column);
    return (T_K - offset) / unitTables.UnitFactorTable(kUnitEntryTemperature, column);
}

Real PropertyReportUnits::TemperatureDifference(Real dT_K) const {
    // An offset cancels in a difference, so only the scale applies.
    return dT_K / unitTables.UnitFactorTable(kUnitEntryTemperature, column);
}

Real PropertyReportUnits::Value(Real si, Int entry) const { return si / unitTables.UnitFactorTable(entry, column); }

PropertyReportUnits PropertyReportUnitsOf(Int unitSystem) {
    PropertyReportUnits units;
    units.system =
        unitSystem >= kUnitSystemSI && unitSystem <= kUnitSystemMetricTechnicalAbsolute ? unitSystem : kUnitSystemSI;
    units.absolute = units.system > kUnitSystemMetricTechnical;
    // Code 5 gives column 5 - 3 = 2, so 300 K prints as 300 * 1.8 = 540 R.
    units.column = units.absolute ? units.system - kUnitSystemMetricTechnical : units.system;
    // Must precede the general absolute test, which would label code 5 with K.
    if (units.system == kUnitSystemBritishAbsolute)
        units.temperatureLetter = 'R';
    else if (units.absolute)
        units.temperatureLetter = 'K';
    else if (units.column == kUnitSystemBritish)
        units.temperatureLetter = 'F';
    return units;
}

std::string FormatField(std::string_view descriptor, const FieldValue& value) {
    // The bare descriptor becomes a one-value record layout: F9.2 turns into (F9.2).
    std::string layout = "(";
    layout.append(descriptor);
    layout += ")";
    return FormatRecord(layout, {value});
}

}  // namespace pf
