#pragma once
// The layout of the two ends of the exchanger for the design in hand: per
// stream end the header size, adapted from pass to pass by the share of the
// stream's pressure change its end took, the nozzle bore and count, and where
// the input leaves them free the distributor length and port width; the fit
// of the end-face headers into the width; the non-effective end lengths and
// each stream's non-effective main fin at its ends; and the extra layers of a
// redistributed stream. It logs no message; the warning on the nozzles of the
// design handed back follows it.

#include "design/DesignArrays.hpp"
#include "stores/Capacities.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! (stream, end position 1 inlet or 2 outlet) reals.
using StreamPositionReals = RealArray2<kStreamCapacity, 2>;
//! (stream, end position) integers.
using StreamPositionInts = IntArray2<kStreamCapacity, 2>;
//! (stream, column) shares of a stream's allowed pressure drop: 1 and 2 its
//! inlet and outlet end, 3 and 4 its inlet and outlet nozzles, 5 and 6 the
//! end losses used.
using PressureDropFractionTable = RealArray2<kStreamCapacity, 6>;
inline constexpr Int kInletNozzleShare = 3;
inline constexpr Int kOutletNozzleShare = 4;
//! (position, end) streams placed at the ends of the exchanger.
using EndSlotTable = IntArray2<kEndDistributorPositions, 2>;

//! What the nozzle sizing reads: each stream's flow direction (0: it takes no
//! part), 1 where the input gives a distributor's length, port width or nozzle
//! bore, each stream's end position codes, the streams placed at the ends, the
//! exchangers in parallel, the effective width and side bar width [m], each
//! stream's layers, basic and largest header diameters [m], and the pass's
//! header fractions and pressure-drop fractions.
struct NozzleSizingInput {
    const DesignStreamInts& streamDirection;
    const StreamPositionInts& distributorLengthGiven;
    const StreamPositionInts& portWidthGiven;
    const StreamPositionInts& nozzleBoreGiven;
    const DesignStreamEnds& endPositionCode;
    const EndSlotTable& endSlots;
    Real parallelCount = 1.0;
    Real effectiveWidth = 0.0;
    Real sideBarWidth = 0.0;
    const DesignStreamReals& streamLayers;
    const StreamPositionReals& basicHeaderDiameter;
    const DesignStreamReals& maxHeaderDiameter;
    const StreamPositionReals& headerFraction;
    const PressureDropFractionTable& pressureDropFractions;
};

//! Where the nozzle sizing writes, besides the distributor geometry: the
//! working header diameters [m] and the header space estimate [m] (both carried
//! from call to call), the two end lengths [m], the ends whose headers the
//! width limited, the nozzle selection state and each stream end's nozzle
//! count. A view: its members refer to the caller's words.
struct NozzleSizingResults {
    StreamPositionReals& headerDiameter;
    Real& headerSpaceEstimate;
    RealArray1<2>& endLength;
    IntArray1<2>& headerReduced;
    IntArray1<2>& nozzleSelectionState;
    StreamPositionInts& nozzleCountCopy;
};

//! Sizes the headers, nozzles and end lengths of every stream with a flow
//! direction. Reads the distributor geometry (types, given dimensions, bores
//! and counts), the nozzle counts given and the nozzle loss allowances of the
//! stream data, the exchangers per unit and the redistribution fields; writes
//! the distributor dimensions, bores, counts, non-effective main fins, extra
//! layers and end zones of the distributor geometry, and `out`. A call is a
//! first call when the last stream's inlet header diameter is below 1e-6 m.
void SizeStreamNozzles(Int streamCount, const NozzleSizingInput& in, NozzleSizingResults out);

//! The nozzle step: the nearest integers of the exchangers in parallel over
//! those per nozzle group (held at 1 or more), at least 1.
Int NozzleStep(Real parallelCount, Real groupDivisor);

//! Warning 385 for each stream end of design `chosen` (saved as
//! `chosenCase`) whose nozzles, their bore free, take more than twice the
//! share of the stream's allowed drop allowed them (where the count rules
//! would add nozzles): the sizing keeps a bore within 0.9 of its header's
//! port and the width fit narrows the ports of an end with the nozzle counts
//! kept, so that a bore can step down a whole standard size in the last pass
//! (41.14 to 26.64 mm: its loss 5.7 times as large) and stay there.
void WarnNozzlesOverTheirAllowance(Int streamCount, Int chosen, const DesignCase& chosenCase, RunStatus& status);

}  // namespace pf
