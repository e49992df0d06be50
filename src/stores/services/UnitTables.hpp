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

struct UnitTables {
    static constexpr Int Entries = 25;
    static constexpr Int Columns = 3;

    UnitTables();

    RealArray2<Entries, Columns> UnitFactorTable;
    Array2<FixedText<10>, Entries, Columns> UnitLabelTable;
};

extern UnitTables unitTables;

}  // namespace pf
