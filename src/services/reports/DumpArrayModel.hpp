#pragma once
// The diagnostic dump of the array model on a report unit.

#include <span>
#include <string_view>

#include "support/Types.hpp"

namespace pf {

//! The unit the run's dumps go to: the printer file's.
inline constexpr Int kArrayModelDumpUnit = 16;

//! Stages of a dump: what each prints.
inline constexpr Int kDumpAllInput = 0;  //!< the geometry, distributor and stream arrays
inline constexpr Int kDumpGeometry = 1;  //!< the options and the geometry arrays
inline constexpr Int kDumpDistributors = 2;
inline constexpr Int kDumpStreams = 3;        //!< the stream arrays and end conditions
inline constexpr Int kDumpResults = 10;       //!< the result arrays
inline constexpr Int kDumpResultsAgain = 13;  //!< the result arrays as well

//! Prints the arrays of a stage of the run on the unit. Does nothing unless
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
