#pragma once
// The property rows of the design results report's stream duty
// table, and the short stream name printed above its columns.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Properties of the table, in its order: liquid density, specific heat,
//! viscosity, conductivity and surface tension; vapour density, specific
//! heat, viscosity and conductivity.
inline constexpr Int kLiquidDensityProperty = 1;
inline constexpr Int kLiquidSurfaceTensionProperty = 5;
inline constexpr Int kVapourDensityProperty = 6;
inline constexpr Int kVapourConductivityProperty = 9;
inline constexpr Int kTablePropertyCount = 9;
//! Ends of a stream in the table.
inline constexpr Int kTableInlet = 1;
inline constexpr Int kTableOutlet = 2;
//! Most streams one property row shows.
inline constexpr Int kPropertyRowStreams = 7;

//! (property, stream, end) in SI units; 0 where nothing was evaluated.
using StreamPropertyTable = RealArray3<kTablePropertyCount, kStreamCapacity, 2>;

//! Writes one property row on `unit`: the property's name and unit label, then
//! per stream `first` to `last` (at most seven) its inlet and outlet value in
//! the unit column `unitColumn` (1 to 3), each in 7 characters with the
//! decimals chosen by magnitude, behind a blank and a "/" respectively. A
//! value below 1e-10 is left blank.
void FormatPropertyTableRow(Int unit, Int first, Int last, Int property, Int unitColumn,
                            const StreamPropertyTable& table);

//! The 20-character name of the stream's first data set; blanks when the
//! stream has none or its name was never given.
FixedText<20> GetStreamShortName(Int stream);

}  // namespace pf
