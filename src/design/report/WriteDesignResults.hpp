#pragma once
// The design results report: per printed design case a heading, the stream
// duty table, the dimensions box, the stream geometry and
// performance table and the closing lines.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Prints design case `caseSelector` (0: the case saved last; -N: every saved
//! case, N marked as the best) on the printer unit (seven streams to a group),
//! the 80-column unit and, for case |selector| only, the third report unit
//! (four streams to a group); `unitOverride` -u prints on unit u alone, +u on
//! unit u as well. Stores each printed case's operating weight before printing
//! it. Prints nothing when no case was saved. `sizeLimits`: length, width and
//! stack height [m]; `orientation` above 0.1 vertical with end A at the top,
//! below -0.1 with end B at the top.
void WriteDesignResults(PrintControl& pc, Int unitOverride, Int caseSelector, Int streamCount, Int pointCount,
                        Real orientation, Real flowDesignFactor, Real areaDesignFactor, const RealArray1<3>& sizeLimits,
                        Int metalCode, const DesignStreamInts& streamDirection, const DesignStreamInts& hotColdFlag,
                        const DesignStreamInts& layerSetAllocation, RunStatus& status);

}  // namespace pf
