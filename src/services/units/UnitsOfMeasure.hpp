#pragma once
// The units-of-measure tables.

namespace pf {

//! Fills the unit factor and unit label tables (the same values every time).
void InitUnitTables();

}  // namespace pf
