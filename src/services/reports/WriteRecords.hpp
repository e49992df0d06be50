#pragma once
// Writing report records: a layout of edit descriptors and its values, or a
// ready-made line, to a numbered unit. Every report writer goes through these.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "support/Record.hpp"
#include "support/Types.hpp"

namespace pf {

//! Formats the values by the layout (see FormatRecords) and writes each record
//! to the unit. A unit of 0 or below (reports switched off) or a unit that is
//! not open writes nothing, and the layout is then not even formatted.
void WriteRecords(Int unit, std::string_view layout, std::initializer_list<FieldValue> values);
//! The same for values gathered at run time (a table row of varying length).
void WriteRecords(Int unit, std::string_view layout, const std::vector<FieldValue>& values);

//! Writes one ready-made record to the unit, under the same rule.
void WriteLine(Int unit, std::string_view text);

}  // namespace pf
