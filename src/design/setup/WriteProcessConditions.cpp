/*
 * Prints a design's stream conditions in two parts, flows with heat loads and then inlet and
 * outlet states, on up to three output units. The entry function turns the report unit system into
 * one set of factors and labels, chooses the output units and writes the whole table to each. In
 * the first part the hot and cold sides are written in turn, and their returned totals feed the
 * scaled load line. Stream values come from the shared calculation stream data and labels from the
 * shared unit tables; neither is changed.
 */
#include "design/setup/WriteProcessConditions.hpp"

#include <algorithm>
#include <cmath>

#include "design/setup/ReportTemperatureScale.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/Codes.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/FixedText.hpp"

namespace pf {

namespace {

constexpr Real kSecondsPerHour = 3600.0;

// Lines the two parts of the table take beyond one per stream.
constexpr Int kLinesBesideFlows = 10;
// One blank line from the leading slash and three heading lines make the 4; a heading line added
// to the second part must be counted here too.
constexpr Int kLinesBesideStates = 4;

//! How the values print in the report's unit system.
struct PrintedUnits {
    Int column = kUnitSystemSI;    //!< the unit tables' column of pressures, enthalpies, loads and flows
    Real temperatureFactor = 1.0;  //!< T printed = (T - offset) / factor
    Real temperatureOffset = 0.0;
    FixedText<10> temperatureLabel;
    Real perPressure = 1.0;  //!< reciprocal factors: SI times these
    Real perEnthalpy = 1.0;
    Real perHeatLoad = 1.0;
    Real perHourFlow = 1.0;
    Real perSecondFlow = 1.0;
    FixedText<14> flowLabel;
};

// The table factors are SI per printed unit, so their reciprocals are stored and the writers only
// multiply: a factor of 1000 becomes 0.001. Temperature keeps its factor as a divisor because the
// offset has to come off first.
PrintedUnits UnitsOf(Int unitSystem) {
    const UnitTables& t = unitTables;
    PrintedUnits r;
    const ReportTemperatureScale scale = ReportTemperatureScaleOf(unitSystem);
    r.column = scale.column;
    r.temperatureFactor = scale.factor;
    r.temperatureOffset = scale.offset;
    r.temperatureLabel = scale.label;
    r.perPressure = 1.0 / t.UnitFactorTable(kUnitEntryPressure, r.column);
    r.perEnthalpy = 1.0 / t.UnitFactorTable(kUnitEntryEnthalpy, r.column);
    r.perHeatLoad = 1.0 / t.UnitFactorTable(kUnitEntryHeatLoad, r.column);
    r.perHourFlow = 1.0 / t.UnitFactorTable(kUnitEntryMassFlow, r.column);
    r.perSecondFlow = r.perHourFlow / kSecondsPerHour;
    // Both texts fill exactly the 14 characters of the label and of its A14 field, with the hourly
    // and per-second units spaced to stand over the two flow columns.
    r.flowLabel = r.column == kUnitSystemBritish ? "LB/HR     LB/S" : "KG/HR     KG/S";
    return r;
}

//! One side's stream lines and its total line; returns the side's total [W].
Real WriteSide(Int unit, const PrintedUnits& r, Int streamCount, bool hot) {
    const CalculationStreamData& cs = calculationStreamData;
    Real total = 0.0;
    for (Int s = 1; s <= streamCount; ++s) {
        const Real load = cs.HeatLoad(s);
        // A zero load passes both tests, so such a stream is listed on both sides but adds nothing
        // to either total.
        if (hot ? load > 0.0 : load < 0.0) continue;
        WriteRecords(unit, "(I3,A7,F9.0,F9.3,3X,F12.1)",
                     {s, hot ? " HOT   " : " COLD  ", cs.MassFlow(s) * r.perHourFlow, cs.MassFlow(s) * r.perSecondFlow,
                      load * r.perHeatLoad});
        total += load;
    }
    WriteRecords(unit, "(41X,F12.1)", {total * r.perHeatLoad});
    return total;
}

void WriteTable(PrintControl& pc, Int unit, bool printer, const PrintedUnits& r, Int streamCount, Real flowRateFactor) {
    const CalculationStreamData& cs = calculationStreamData;
    // Room is asked for before the heading and separately for each part. The 10 extra lines are
    // three for the title with its blanks, three for the column heading, one for units, two side
    // totals and the scaled load.
    if (printer) AdvancePage(pc, streamCount + kLinesBesideFlows);
    WriteRecords(unit, "(/' **PROC ',17('-'),' P R O C E S S   C O N D I T I O N S ',17('-')/)", {});
    WriteRecords(unit,
                 "(/' STREAM     --- FLOWRATE ---      ---- HEAT LOAD ----'/"
                 "' NUMBER                              STREAM     TOTAL')",
                 {});
    const FixedText<10>& loadLabel = unitTables.UnitLabelTable(kUnitEntryHeatLoad, r.column);
    WriteRecords(unit, "(14X,A14,5X,A10,A10)", {r.flowLabel, loadLabel, loadLabel});
    const Real hotTotal = WriteSide(unit, r, streamCount, true);
    const Real coldTotal = WriteSide(unit, r, streamCount, false);
    // The hot total is zero or negative, so magnitudes are compared: -5.0e6 W and 4.8e6 W with a
    // factor of 1.1 give 5.5e6 W.
    const Real scaledLoad = std::max(std::fabs(hotTotal), std::fabs(coldTotal)) * flowRateFactor;
    WriteRecords(unit, "(' HEAT LOAD WITH FLOWRATE FACTOR OF',F6.3,' :',F11.1)",
                 {flowRateFactor, scaledLoad * r.perHeatLoad});

    if (printer) AdvancePage(pc, streamCount + kLinesBesideStates);
    WriteRecords(unit, "(/' STREAM -- PRESSURE --   -- TEMPERATURE --','    --- ENTHALPY ---  --- QUALITY ---')", {});
    WriteRecords(unit, "(' NUMBER  ',A10,10X,A10,9X,A10)",
                 {unitTables.UnitLabelTable(kUnitEntryPressure, r.column), r.temperatureLabel,
                  unitTables.UnitLabelTable(kUnitEntryEnthalpy, r.column)});
    WriteRecords(unit, "('        INLET   CHANGE      INLET   OUTLET','      INLET   OUTLET   INLET   OUTLET')", {});
    for (Int s = 1; s <= streamCount; ++s) {
        // The signed load over the flow gives the enthalpy change, so a hot stream ends lower:
        // 500000 J/kg with -200000 W at 2 kg/s leaves at 400000 J/kg. The mass flow must not be
        // zero.
        const Real outletEnthalpy = cs.InletEnthalpy(s) + cs.HeatLoad(s) / cs.MassFlow(s);
        WriteRecords(
            unit, "(I3,1X,F9.2,F9.4,2X,2F9.2,2X,2F9.2,1X,2F8.4)",
            {s, cs.InletPressure(s) * r.perPressure, cs.AllowedPressureDrop(s) * r.perPressure,
             (cs.InletTemperature(s) - r.temperatureOffset) / r.temperatureFactor,
             (cs.OutletTemperature(s) - r.temperatureOffset) / r.temperatureFactor, cs.InletEnthalpy(s) * r.perEnthalpy,
             outletEnthalpy * r.perEnthalpy, cs.InletQuality(s), cs.OutletQuality(s)});
    }
}

}  // namespace

void WriteProcessConditions(PrintControl& pc, Int traceUnit, Int reportFlag, Int streamCount, Real flowRateFactor) {
    const PrintedUnits units = UnitsOf(pc(kPcReportUnitSystem));
    // The third unit takes the table only when errors are counted.
    for (const Int word : {kPcPrinterUnit, kPcColumnUnit, kPcScratchUnit}) {
        if (word == kPcScratchUnit && reportFlag < 1) continue;
        const Int unit = pc(word);
        // With flag 0 a trace unit of 0 or less prints nothing, because a matching unit already
        // fails the first test.
        if (unit <= 0 || (reportFlag == 0 && unit != traceUnit)) continue;
        WriteTable(pc, unit, word == kPcPrinterUnit, units, streamCount, flowRateFactor);
    }
}

}  // namespace pf
