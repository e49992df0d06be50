#include "services/units/ConvertUnits.hpp"

#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/FixedArray.hpp"
#include "support/IndexError.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Int kFirstExtraKind = 26;
constexpr Int kKindLimit = 30;

// Factors of kinds 26 to 29 (user unit to SI), per column SI user units,
// British, metric-technical: reciprocal length (1/m, 1/ft, 1/m), specific
// energy in mega-units (MJ/kg, MBtu/lb, Mcal/kg), small pressure difference
// (Pa, inch of water, mm of water: 1000 kg/m3 x g x 1 mm), mass flux (kg/(m2 s), lb/(ft2 h), kg/(m2 s)).
constexpr Real kExtraFactors[4][3] = {
    {1.0, 3.28084, 1.0},
    {1.0e6, 2.326e9, 4.1868e6},
    {1.0, 249.089, kStandardGravity},
    {1.0, 0.00135623, 1.0},
};

// The unit-system column of a code: 4-6 fold onto 1-3.
Int ColumnOf(Int code) { return code > 3 ? code - 3 : code; }

Real FactorOf(Int kind, Int column) {
    if (column < 1 || column > 3) ThrowIndexError(column, 3, std::source_location::current());
    if (kind >= kFirstExtraKind) return kExtraFactors[kind - kFirstExtraKind][column - 1];
    const Int entry = (kind == kKindTemperature || kind == kKindTemperatureDifference) ? kUnitEntryTemperature : kind;
    return unitTables.UnitFactorTable(entry, column);
}

}  // namespace

Real ConvertUnits(Int kind, Int from, Int to, Real value) {
    if (kind <= 0 || kind >= kKindLimit || from == to || !IsValueGiven(value)) return value;
    const Int a = ColumnOf(from);
    const Int b = ColumnOf(to);
    if (a == b) return value;

    Real x = value;
    if (a != 0) {
        x *= FactorOf(kind, a);
        if (kind == kKindTemperature && from <= kUnitSystemMetricTechnical)
            x += unitTables.UnitFactorTable(kUnitEntryTemperatureOffset, a);
    }
    if (b != 0) {
        const Real factor = FactorOf(kind, b);
        x /= factor;
        if (kind == kKindTemperature && to <= kUnitSystemMetricTechnical)
            x -= unitTables.UnitFactorTable(kUnitEntryTemperatureOffset, b) / factor;
    }
    return x;
}

}  // namespace pf
