#include "design/report/PropertyTableRows.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "services/reports/WriteRecords.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/Record.hpp"
#include "support/Types.hpp"

namespace pf {

namespace {

constexpr Int kPropertyFieldWidth = 7;
constexpr Int kStreamWidth = 2 * kPropertyFieldWidth;
//! Below this a value counts as not evaluated.
constexpr Real kAbsentBelow = 1.0e-10;
//! Largest value an integer field shows.
constexpr Real kLargestShown = 99999.0;

//! Row names of the liquid properties; a vapour property takes its liquid's.
constexpr const char* kPropertyRowNames[] = {" DENSITY    ", " SPEC.HEAT  ", " VISCOSITY  ", " THERM.COND.",
                                             " SURF.TENS. "};

//! The 7-character edit of a value by its magnitude.
std::string EditByMagnitude(Real v) {
    if (v > 500.0) return FormatRecord("(I7)", {static_cast<Int>(std::round(std::min(v, kLargestShown)))});
    if (v > 10.0) return FormatRecord("(F7.2)", {v});
    if (v > 1.0) return FormatRecord("(F7.3)", {v});
    if (v > 0.1) return FormatRecord("(F7.4)", {v});
    return FormatRecord("(F7.5)", {v});
}

}  // namespace

void FormatPropertyTableRow(Int unit, Int first, Int last, Int property, Int unitColumn,
                            const StreamPropertyTable& table) {
    const Int streams = last - first + 1;
    if (streams < 1 || streams > kPropertyRowStreams)
        throw InternalError("FormatPropertyTableRow", streams, kPropertyRowStreams);
    const bool liquid = property <= kLiquidSurfaceTensionProperty;
    // The unit tables hold density to surface tension as entries 3 to 7.
    const Int entry = liquid ? property + 2 : property - 3;
    const Int nameIndex = liquid ? property : property - kLiquidSurfaceTensionProperty;
    const Real factor = unitTables.UnitFactorTable(entry, unitColumn);

    std::string work(static_cast<std::size_t>(streams * kStreamWidth), ' ');
    for (Int i = 1; i <= streams; ++i) {
        const Int s = first + i - 1;
        for (Int end = kTableInlet; end <= kTableOutlet; ++end) {
            const Real v = table(property, s, end) / factor;
            if (!(v >= kAbsentBelow)) continue;
            const auto at = static_cast<std::size_t>((i - 1) * kStreamWidth + (end - 1) * kPropertyFieldWidth);
            work.replace(at, kPropertyFieldWidth, EditByMagnitude(v));
        }
        // The separators overwrite the first character of each field.
        work[static_cast<std::size_t>((i - 1) * kStreamWidth)] = ' ';
        work[static_cast<std::size_t>((i - 1) * kStreamWidth + kPropertyFieldWidth)] = '/';
    }
    std::string row = kPropertyRowNames[nameIndex - 1];
    row += unitTables.UnitLabelTable(entry, unitColumn).view();
    row += ' ';
    row += work;
    WriteLine(unit, row);
}

FixedText<20> GetStreamShortName(Int stream) {
    const Int set = propertyWorkArrays().StreamLevelRange(kRangeFirstSet, stream);
    if (set < 1 || set > PropertyInputStore::StreamSetCapacity) return {};
    const FixedText<20>& name = propertyInputStore().StreamDataSetNames(set);
    // A name never given starts with a NUL, which a report line must not carry.
    if (name(1) == '\0') return {};
    return name;
}

}  // namespace pf
