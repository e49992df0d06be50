#include "stores/services/UnitTables.hpp"

#include <string_view>

#include "support/PhysicalConstants.hpp"

namespace pf {

UnitTables unitTables;

namespace {

struct UnitRow {
    Int entry;
    std::string_view quantity;
    Real factors[3];  //!< user unit to SI: SI user units, British, metric-technical
    std::string_view labels[3];
};

// Conversion factors to SI, from the exact definitions of the units: 1 in =
// 0.0254 m, 1 ft = 0.3048 m, 1 lb = 0.45359237 kg, 1 kgf = 9.80665 N,
// 1 Btu/lb = 2326 J/kg, 1 kcal = 4186.8 J, 1 degF = 5/9 K (NIST SP 811, app. B).
// Rounded factors are given to the digits shown; the temperature factor and
// offset, the kcal/h factor and the lb/(ft s2) factor are the exact values,
// because their usual printed forms (0.55555555, 255.37222, 1.16301, 1.48817)
// are wrong in the last digit.
constexpr Real kFahrenheitFactor = 5.0 / 9.0;
constexpr Real kFahrenheitOffset = kZeroCelsius_K - 32.0 * 5.0 / 9.0;  // 255.372222... K at 0 degF
constexpr Real kKcalPerHour = 4186.8 / 3600.0;                         // 1.163 W
constexpr Real kPoundPerFootSecond2 = 0.45359237 / 0.3048;             // 1.488164 kg/(m s2)
// The pound per cubic foot and the pound-force per square inch from the same
// definitions (16.01846 kg/m3 and 6894.757 Pa), not their rounded forms.
constexpr Real kPoundPerCubicFoot = 0.45359237 / (0.3048 * 0.3048 * 0.3048);
constexpr Real kPoundForcePerSquareInch = 0.45359237 * kStandardGravity / (0.0254 * 0.0254);

constexpr UnitRow kUnitRows[] = {
    {kUnitEntryTemperature,
     "temperature factor",
     {1.0, kFahrenheitFactor, 1.0},
     {"     deg C", "     deg F", "     deg C"}},
    {kUnitEntryTemperatureOffset,
     "temperature offset; difference labels",
     {kZeroCelsius_K, kFahrenheitOffset, kZeroCelsius_K},
     {"     deg C", "     deg F", "     deg K"}},
    {kUnitEntryDensity, "density", {1.0, kPoundPerCubicFoot, 1.0}, {"     kg/m3", "    lb/ft3", "     kg/m3"}},
    {kUnitEntrySpecificHeat, "specific heat", {1000.0, 4186.8, 4186.8}, {"   kJ/kg K", "  Btu/lb F", " kCal/kg K"}},
    {kUnitEntryViscosity, "viscosity", {0.001, 0.001, 0.001}, {"centipoise", "centipoise", "centipoise"}},
    {kUnitEntryConductivity, "thermal conductivity", {1.0, 1.73073, 1.163}, {"     W/m K", "Btu/h ft F", "kCal/h m K"}},
    {kUnitEntrySurfaceTension, "surface tension", {0.001, 0.001, 0.001}, {"   dyne/cm", "   dyne/cm", "   dyne/cm"}},
    {kUnitEntryPressure,
     "pressure",
     {100000.0, kPoundForcePerSquareInch, 98066.5},
     {"       bar", "      psia", "   kgf/cm2"}},
    {kUnitEntryEnthalpy, "specific enthalpy", {1000.0, 2326.0, 4186.8}, {"     kJ/kg", "    Btu/lb", "   kCal/kg"}},
    {kUnitEntryHeatLoad, "heat load", {1000.0, 0.29307, kKcalPerHour}, {"        kW", "     Btu/h", "    kCal/h"}},
    {kUnitEntryMassFlow,
     "mass flow",
     {0.000277778, 0.000125998, 0.000277778},
     {"      kg/h", "      lb/h", "      kg/h"}},
    {kUnitEntrySmallLength, "small length", {0.001, 0.0254, 0.001}, {"        mm", "        in", "        mm"}},
    {kUnitEntryArea, "area", {1.0, 0.092903, 1.0}, {"        m2", "       ft2", "        m2"}},
    {kUnitEntryVolume, "volume", {1.0, 0.0283168, 1.0}, {"        m3", "       ft3", "        m3"}},
    {kUnitEntryFinFrequency, "fin frequency", {1.0, 39.37, 1.0}, {"    fins/m", "   fins/in", "    fins/m"}},
    {kUnitEntryAngle, "angle", {0.017453, 0.017453, 0.017453}, {"   degrees", "   degrees", "   degrees"}},
    {kUnitEntryVelocity, "velocity", {1.0, 0.3048, 1.0}, {"       m/s", "      ft/s", "       m/s"}},
    {kUnitEntryCoefficient,
     "heat-transfer coefficient",
     {1.0, 5.67826, 1.163},
     {"    W/m2 K", "Btu/h ft2F", "kCal/h m2K"}},
    {kUnitEntryFouling, "fouling resistance", {1.0, 0.17611, 0.8598}, {"    m2 K/W", "ft2F h/Btu", "m2K h/kCal"}},
    {kUnitEntryHeatFlux, "heat flux", {1.0, 3.15459, 1.163}, {"      W/m2", " Btu/h ft2", " kCal/h m2"}},
    {kUnitEntryStress, "stress", {1000000.0, 6894.76e6, 98066.5e6}, {"     MN/m2", "     Mpsia", "  Mkgf/cm2"}},
    {kUnitEntryMass, "mass", {1.0, 0.453592, 1.0}, {"        kg", "        lb", "        kg"}},
    {kUnitEntryMassPerLengthTime2,
     "mass per length and time squared",
     {1.0, kPoundPerFootSecond2, 1.0},
     {"   kg/m s2", "  lb/ft s2", "   kg/m s2"}},
    {kUnitEntryDiffusivity, "area per time", {1.0, 2.5806e-5, 1.0}, {"      m2/s", "     ft2/h", "      m2/s"}},
    {kUnitEntryLength, "length", {1.0, 0.3048, 1.0}, {"         m", "        ft", "         m"}},
};

constexpr bool RowsInEntryOrder() {
    Int expected = 1;
    for (const UnitRow& row : kUnitRows) {
        if (row.entry != expected++) return false;
        for (std::string_view label : row.labels)
            if (label.size() != 10) return false;
    }
    return expected == UnitTables::Entries + 1;
}
static_assert(RowsInEntryOrder(), "one row per entry 1..25, in order, with 10-character labels");

}  // namespace

UnitTables::UnitTables() {
    for (const UnitRow& row : kUnitRows) {
        for (Int c = 1; c <= Columns; ++c) {
            UnitFactorTable(row.entry, c) = row.factors[c - 1];
            UnitLabelTable(row.entry, c) = row.labels[c - 1];
        }
    }
}

}  // namespace pf
