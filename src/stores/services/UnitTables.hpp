#pragma once
// The units-of-measure tables: per quantity entry (1..25) and unit-system column
// (1 SI user units, 2 British, 3 metric-technical) the factor that turns a value
// in the user unit into SI by multiplication, and the 10-character label printed
// after such a value. Entry 1 is the temperature factor and entry 2 the
// `TemperatureOffset` (added for temperatures, not for differences); entry 2's
// labels are those of temperature differences.

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! The entries of the tables, one per quantity; each caller names the entry
//! it reads.
inline constexpr Int kUnitEntryTemperature = 1;        //!< factor of a temperature and of a difference
inline constexpr Int kUnitEntryTemperatureOffset = 2;  //!< `TemperatureOffset`; labels of differences
inline constexpr Int kUnitEntryDensity = 3;
inline constexpr Int kUnitEntrySpecificHeat = 4;
inline constexpr Int kUnitEntryViscosity = 5;
inline constexpr Int kUnitEntryConductivity = 6;
inline constexpr Int kUnitEntrySurfaceTension = 7;
inline constexpr Int kUnitEntryPressure = 8;
inline constexpr Int kUnitEntryEnthalpy = 9;  //!< specific enthalpy
inline constexpr Int kUnitEntryHeatLoad = 10;
inline constexpr Int kUnitEntryMassFlow = 11;  //!< a per-hour unit in every column
inline constexpr Int kUnitEntrySmallLength = 12;
inline constexpr Int kUnitEntryArea = 13;
inline constexpr Int kUnitEntryVolume = 14;
inline constexpr Int kUnitEntryFinFrequency = 15;
inline constexpr Int kUnitEntryAngle = 16;
inline constexpr Int kUnitEntryVelocity = 17;
inline constexpr Int kUnitEntryCoefficient = 18;  //!< heat-transfer coefficient
inline constexpr Int kUnitEntryFouling = 19;      //!< fouling resistance
inline constexpr Int kUnitEntryHeatFlux = 20;
inline constexpr Int kUnitEntryStress = 21;
inline constexpr Int kUnitEntryMass = 22;
inline constexpr Int kUnitEntryMassPerLengthTime2 = 23;
inline constexpr Int kUnitEntryDiffusivity = 24;  //!< area per time
inline constexpr Int kUnitEntryLength = 25;

struct UnitTables {
    static constexpr Int Entries = 25;
    static constexpr Int Columns = 3;

    UnitTables();

    RealArray2<Entries, Columns> UnitFactorTable;
    Array2<FixedText<10>, Entries, Columns> UnitLabelTable;
};

extern UnitTables unitTables;

}  // namespace pf
