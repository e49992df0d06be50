#pragma once
// The fin tables of a design report, printed on request.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

//! The fin characteristics table on the printer unit: per fin slot its
//! geometry in the report's units (per-layer values for a notional layer of
//! 1 m, or 40 in) and the streams that use it (0 for the empty layers); mode 3
//! lists no streams. Nothing when the printer is off.
void WriteFinCharacteristics(PrintControl& pc, Int mode, const DesignStreamInts& streamDirection, Int streamCount);

//! The fin performance table on the printer unit: the 16 points of each fin
//! slot's curve (Reynolds number, friction factor, Colburn j factor), four fin
//! slots side by side. Nothing when the printer is off.
void WriteFinPerformanceTable(PrintControl& pc);

}  // namespace pf
