/*
 * Builds the stream duty part of the design results report: process conditions per stream, then
 * liquid and vapour properties at both ends. DesignReportUnitsOf gathers labels and divisors for
 * the chosen unit system, and EvaluateCaseStreamProperties fills a property table in SI.
 * GroupPhaseFlagsOf decides which property blocks a group of columns needs. WriteStreamDutyTable
 * prints from these three results, so they have to be ready before it runs. Stream data comes from
 * the shared calculationStreamData, which is only read here.
 */
#include <string>

#include "design/report/DesignResultsTables.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/Codes.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

// Rows line up only if a label takes 23 characters and a field 14. A group of seven streams then
// gives a line of 23 + 7 * 14 = 121 characters.
constexpr Int kLabelWidth = 23;
constexpr Int kStreamWidth = 14;

//! The last seven characters of a 10-character label.
FixedText<7> LastSeven(const FixedText<10>& label) { return FixedText<7>(label.sub(4, 10)); }

//! A row: its label, then one field per stream of the group.
template <typename Field>
void WriteRow(Int unit, const ColumnGroup& group, std::string label, Field field) {
    // The label is this function's own copy, so it doubles as the line buffer.
    for (Int s = group.first; s <= group.last; ++s) label += field(s);
    WriteLine(unit, label);
}

}  // namespace

// The factors are divisors: a stored SI value divided by one gives the printed value. Temperature
// alone also needs an offset, kept in u.temperature.
DesignReportUnits DesignReportUnitsOf(Int unitSystem) {
    const UnitTables& t = unitTables;
    DesignReportUnits u;
    u.temperature = ReportTemperatureScaleOf(unitSystem);
    u.column = u.temperature.column;
    // Tested on the caller's unit system rather than on the column, because the column alone does
    // not tell whether temperatures are absolute.
    u.kelvin = unitSystem > kUnitSystemMetricTechnical;
    const Int U = u.column;
    u.lengthForm = U == kUnitSystemBritish ? kReportInchLengths : kReportMetricLengths;
    // Seven label characters fit the rows: " MASS FLOWRATE " takes 15, the unit 7 and a closing
    // blank 1, together 23.
    u.flowLabel = LastSeven(t.UnitLabelTable(kUnitEntryMassFlow, U));
    u.temperatureLabel = LastSeven(u.temperature.label);
    u.pressureLabel = LastSeven(t.UnitLabelTable(kUnitEntryPressure, U));
    u.heatLoadLabel = LastSeven(t.UnitLabelTable(kUnitEntryHeatLoad, U));
    // Kept whole, unlike the labels above, since " FOULING    " is only 12 characters and leaves
    // room for ten.
    u.foulingLabel = t.UnitLabelTable(kUnitEntryFouling, U);
    // Five characters in each case, because the caption " MAX.PRESS.DROP  " already takes 17 of
    // the 23.
    u.pressureDropLabel = U == kUnitSystemSI ? "  bar" : U == kUnitSystemBritish ? "  psi" : "     ";
    u.massFlow = t.UnitFactorTable(kUnitEntryMassFlow, U);
    u.heatLoad = t.UnitFactorTable(kUnitEntryHeatLoad, U);
    u.fouling = t.UnitFactorTable(kUnitEntryFouling, U);
    u.pressure = t.UnitFactorTable(kUnitEntryPressure, U);
    u.length = t.UnitFactorTable(kUnitEntrySmallLength, U);
    u.area = t.UnitFactorTable(kUnitEntryArea, U);
    u.volume = t.UnitFactorTable(kUnitEntryVolume, U);
    u.finFrequency = t.UnitFactorTable(kUnitEntryFinFrequency, U);
    u.velocity = t.UnitFactorTable(kUnitEntryVelocity, U);
    u.coefficient = t.UnitFactorTable(kUnitEntryCoefficient, U);
    u.weight = t.UnitFactorTable(kUnitEntryMass, U);
    return u;
}

// Both ends of each present stream are tested, and one matching end is enough to set a flag for
// the whole group. A stream that enters as pure liquid and leaves as pure vapour sets liquid and
// vapour but not twoPhase, because neither end lies between the two limits.
GroupPhaseFlags GroupPhaseFlagsOf(const ColumnGroup& group, const DesignStreamInts& direction) {
    const CalculationStreamData& cs = calculationStreamData;
    GroupPhaseFlags f;
    for (Int s = group.first; s <= group.last; ++s) {
        if (direction(s) == 0) continue;
        for (const Real x : {cs.InletQuality(s), cs.OutletQuality(s)}) {
            if (x < kVapourQualityLimit) f.liquid = true;
            if (x > kLiquidQualityLimit) f.vapour = true;
            if (x > kLiquidQualityLimit && x < kVapourQualityLimit) f.twoPhase = true;
        }
    }
    return f;
}

// The table is indexed by stream number, not by column position, so one evaluation serves all
// groups. Streams with direction 0 are skipped.
void EvaluateCaseStreamProperties(Int streamCount, const DesignStreamInts& direction, StreamPropertyTable& table) {
    const CalculationStreamData& cs = calculationStreamData;
    // Clearing first matters: phases missing at an end and absent streams are never written below,
    // and their zeros are what the row writer leaves blank.
    table.fill(0.0);
    constexpr Int kTableMethod = 0;
    for (Int s = 1; s <= streamCount; ++s) {
        if (direction(s) == 0) continue;
        const Real pIn = cs.InletPressure(s);
        // The outlet at the inlet pressure less the whole allowed drop.
        const Real pOut = pIn - cs.AllowedPressureDrop(s);
        const struct {
            Int end;
            Real x, T, p;
        } ends[] = {{kTableInlet, cs.InletQuality(s), cs.InletTemperature(s), pIn},
                    {kTableOutlet, cs.OutletQuality(s), cs.OutletTemperature(s), pOut}};
        for (const auto& e : ends) {
            Int status = 0;
            // The two phase tests are independent. An end between the limits passes both and gets
            // liquid properties in rows 1 to 5 and vapour properties in rows 6 to 9.
            if (e.x < kVapourQualityLimit) {
                auto place = [&](Int p) -> Real& { return table(p, s, e.end); };
                EvaluateStreamProperties(s, kTableMethod, kPhaseEffectiveLiquid, e.T, e.p, 1, 1, 1, 1, 1, place(1),
                                         place(2), place(3), place(4), place(5), status);
            }
            if (e.x > kLiquidQualityLimit) {
                auto place = [&](Int p) -> Real& { return table(p, s, e.end); };
                // Vapour has no surface tension row, so the fifth result lands in this local
                // instead of in the table.
                Real unused = 0.0;
                EvaluateStreamProperties(s, kTableMethod, kPhaseVapour, e.T, e.p, 1, 1, 1, 1, 0, place(6), place(7),
                                         place(8), place(9), unused, status);
            }
        }
    }
}

void WriteStreamDutyTable(Int unit, const ColumnGroup& group, const DesignReportUnits& u,
                          const StreamPropertyTable& table, const GroupPhaseFlags& phases) {
    const CalculationStreamData& cs = calculationStreamData;
    const std::string blankLabel(kLabelWidth, ' ');
    // The offset is in SI degrees and comes off before scaling: with offset 273.15 and factor 1, a
    // stored 300 prints as 26.9.
    const auto temperature = [&](Real T) { return (T - u.temperature.offset) / u.temperature.factor; };

    // Groups after the first are set off from the one above by a dashed line.
    if (group.index > 0)
        WriteRow(unit, group, " ----------------------", [](Int) { return std::string(kStreamWidth, '-'); });
    // Only 11 of the name's 20 characters fit: two blanks, the name and a colon make 14.
    WriteRow(unit, group, blankLabel, [](Int s) { return "  " + std::string(GetStreamShortName(s).sub(1, 11)) + ":"; });
    WriteRow(unit, group, " DESIGN SPECIFICATION  ", [](Int s) { return FormatRecord("(' ','    STREAM',I3)", {s}); });
    WriteRow(unit, group, blankLabel, [](Int) { return std::string("  INLET/OUTLET"); });
    WriteLine(unit, "");
    WriteRow(unit, group, " MASS FLOWRATE " + std::string(u.flowLabel.view()) + " ",
             [&](Int s) { return FormatRecord("(F14.1)", {cs.MassFlow(s) / u.massFlow}); });
    WriteRow(unit, group, " TEMPERATURE   " + std::string(u.temperatureLabel.view()) + " ", [&](Int s) {
        // Pairs share the 14 characters as 7 for the inlet, 1 for the slash and 6 for the outlet.
        return FormatRecord("(F7.1,'/',F6.1)",
                            {temperature(cs.InletTemperature(s)), temperature(cs.OutletTemperature(s))});
    });
    WriteRow(unit, group, " VAPOUR MASS FRACTION- ", [&](Int s) {
        return FormatRecord("(F7.3,'/',F6.3)", {cs.InletQuality(s), cs.OutletQuality(s)});
    });
    // Only the inlet pressure is printed; the place after the slash stays blank.
    WriteRow(unit, group, " PRESSURE      " + std::string(u.pressureLabel.view()) + " ",
             [&](Int s) { return FormatRecord("(F7.2,'/      ')", {cs.InletPressure(s) / u.pressure}); });
    // A drop is a pressure difference, so it uses the same divisor as the pressure row.
    WriteRow(unit, group, " MAX.PRESS.DROP  " + std::string(u.pressureDropLabel.view()) + " ",
             [&](Int s) { return FormatRecord("(F14.3)", {cs.AllowedPressureDrop(s) / u.pressure}); });
    WriteRow(unit, group, " HEAT LOAD     " + std::string(u.heatLoadLabel.view()) + " ",
             [&](Int s) { return FormatRecord("(F14.1)", {cs.HeatLoad(s) / u.heatLoad}); });
    WriteRow(unit, group, " FOULING    " + std::string(u.foulingLabel.view()) + " ",
             [&](Int s) { return FormatRecord("(F14.5)", {cs.FoulingResistance(s) / u.fouling}); });

    if (phases.liquid) {
        WriteLine(unit, " **LIQUID PROPERTIES");
        // Surface tension is the last liquid row and appears only if some stream end in the group
        // is two-phase; otherwise the loop stops at row 4.
        const Int lastLiquid = phases.twoPhase ? kLiquidSurfaceTensionProperty : kLiquidSurfaceTensionProperty - 1;
        for (Int p = kLiquidDensityProperty; p <= lastLiquid; ++p)
            FormatPropertyTableRow(unit, group.first, group.last, p, u.column, table);
    }
    // A group with both phases gets both blocks, liquid first.
    if (phases.vapour) {
        WriteLine(unit, " **VAPOUR PROPERTIES");
        for (Int p = kVapourDensityProperty; p <= kVapourConductivityProperty; ++p)
            FormatPropertyTableRow(unit, group.first, group.last, p, u.column, table);
    }
}

}  // namespace pf
