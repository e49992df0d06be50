#pragma once
// The diagnostic dump of the array model on a report unit.

#include <span>
#include <string_view>

#include "support/Types.hpp"

namespace pf {

//! Prints the arrays of a stage of the run on the unit: stage 0 all of 1 to 3;
//! 1 the options and the geometry arrays; 2 the distributors; 3 the stream
//! arrays and end conditions; 10 and 13 the result arrays. Does nothing unless
//! the debug option (`Ioption` word kIoptionDebugOption) switches the
//! diagnostic output on.
void DumpArrayModel(Int unit, Int stage);

//! Prints `array`, `leadingDimension` rows by `columnCount` columns (first
//! index fastest), under its 12-character label: ten values a line, a line per
//! column and block of ten rows, up to the last row that holds a given value.
//! formatCode (2 to 4) is the number of decimals of small values.
void DumpRealArray(Int unit, std::string_view label, Int formatCode, Int leadingDimension, Int columnCount,
                   std::span<const Real> array);
//! The same for integers; 0 counts as not given.
void DumpIntegerArray(Int unit, std::string_view label, Int leadingDimension, Int columnCount,
                      std::span<const Int> array);

}  // namespace pf
