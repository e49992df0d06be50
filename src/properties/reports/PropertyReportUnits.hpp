#pragma once
// The units the property reports print in: the context's `UnitSystemCode`
// (1 SI user units, 2 British, 3 metric-technical; 4 to 6 the same with
// temperatures converted without their offset) folded to a column of the
// `UnitFactorTable`, with the temperature letter that labels it.

#include <string>
#include <string_view>

#include "stores/services/UnitTables.hpp"
#include "support/Record.hpp"
#include "support/Types.hpp"

namespace pf {

//! Routing digits of the property reports: which report units a report goes
//! to (any other digit: both the main and the scratch unit).
inline constexpr Int kRouteNowhere = 0;
inline constexpr Int kRouteMainOnly = 1;
inline constexpr Int kRouteScratchOnly = 2;
//! Whether routing digit `digit` sends a report to the main unit, to the scratch unit.
inline constexpr bool RoutesToMainUnit(Int digit) { return digit != kRouteNowhere && digit != kRouteScratchOnly; }
inline constexpr bool RoutesToScratchUnit(Int digit) { return digit != kRouteNowhere && digit != kRouteMainOnly; }

struct PropertyReportUnits {
    Int system = 1;         //!< the `UnitSystemCode`, 1 to 6
    Int column = 1;         //!< its column of the unit factor table, 1 to 3
    bool absolute = false;  //!< codes 4 to 6: temperatures without offset
    //! C (codes 1 and 3), F (2), K (4 and 6), R (5: British without the
    //! offset is the rankine scale, T[R] = 1.8 T[K]).
    char temperatureLetter = 'C';

    //! A temperature [K] in the report's unit.
    Real Temperature(Real T_K) const;
    //! A temperature difference or a temperature derivative [K, K/...].
    Real TemperatureDifference(Real dT_K) const;
    //! Any other SI value by its factor entry (a `kUnitEntry` name).
    Real Value(Real si, Int entry) const;
    std::string Letter() const { return std::string(1, temperatureLetter); }
};

//! The report units of a `UnitSystemCode`; a code outside 1 to 6 prints in
//! SI user units.
PropertyReportUnits PropertyReportUnitsOf(Int unitSystem);

//! One value by one edit descriptor ("F9.2", "I5", "A12"), through the
//! engine's record formatter: a number too wide is a field of asterisks.
std::string FormatField(std::string_view descriptor, const FieldValue& value);

//! A line of 2 blanks and 77 hyphens, the rule between the blocks of a report.
inline const std::string kReportRule = "  " + std::string(77, '-');

}  // namespace pf
