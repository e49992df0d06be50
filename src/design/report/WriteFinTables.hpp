#pragma once
// The fin tables of a design report, printed on request.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

//! The fin characteristics table on the printer unit; not available in this build.
void WriteFinCharacteristics(PrintControl& pc, Int mode, const DesignStreamInts& streamDirection, Int streamCount);

//! The fin performance table; not available in this build.
void WriteFinPerformanceTable(PrintControl& pc);

}  // namespace pf
