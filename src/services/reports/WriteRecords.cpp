/*
 * Formats report records and passes them in order to the shared numbered units, with one unit test
 * ahead of all output.
 */
#include "services/reports/WriteRecords.hpp"

#include "stores/services/NumberedUnitFiles.hpp"

namespace pf {
namespace {

bool Writable(Int unit) { return unit > 0 && numberedUnits.IsOpen(unit); }

void WriteAll(Int unit, const std::vector<std::string>& records) {
    for (const std::string& record : records) numberedUnits.WriteRecord(unit, record);
}

}  // namespace

void WriteRecords(Int unit, std::string_view layout, std::initializer_list<FieldValue> values) {
    // Tested before formatting, so a report that is switched off costs no layout work.
    if (!Writable(unit)) return;
    WriteAll(unit, FormatRecords(layout, values));
}

void WriteRecords(Int unit, std::string_view layout, const std::vector<FieldValue>& values) {
    if (!Writable(unit)) return;
    WriteAll(unit, FormatRecords(layout, values));
}

void WriteLine(Int unit, std::string_view text) {
    if (!Writable(unit)) return;
    numberedUnits.WriteRecord(unit, text);
}

}  // namespace pf
