#pragma once
// The data-set report's modes that write a stream data set as property input
// lines (the bank copy and the two input echoes), and the report's liquid and
// vapour blocks they share with the printed report.

#include <string>
#include <vector>

#include "properties/PropertyPackageMessages.hpp"
#include "support/Types.hpp"

namespace pf {

//! Report modes that write a data set as input lines.
inline constexpr Int kReportEchoInput = 0;   //!< as the set's first output digit asks, with its components
inline constexpr Int kReportEchoErrors = 1;  //!< on both units, for a set whose checks counted errors

//! Mode 3 writes data set `set` as bank lines on `unit`; modes 0 and 1 echo
//! it on the context's units. `tableForm` 1 writes the property tables as
//! cards of one property each, 0 as rows of one point each.
void PrintStreamDataSetAsInput(PropertyPrintContext& context, Int unit, Int mode, Int set, Int tableForm);

//! The printed report's liquid block of a set (an empty line, the title, the
//! column headings, the unit line, then the rows, with the second-liquid and
//! effective-liquid blocks of a set with a second liquid), in the context's
//! unit system; each point row starts with 7 blanks.
std::vector<std::string> StreamDataSetLiquidBlock(const PropertyPrintContext& context, Int set);
//! The same for the vapour table.
std::vector<std::string> StreamDataSetVapourBlock(const PropertyPrintContext& context, Int set);

}  // namespace pf
