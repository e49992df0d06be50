#pragma once
// The layout of the two ends of the exchanger for the design in hand: per
// stream end the header size, adapted from pass to pass by the share of the
// stream's pressure change its end took, the nozzle bore and count, and where
// the input leaves them free the distributor length and port width; the fit
// of the end-face headers into the width; the non-effective end lengths and
// each stream's non-effective main fin at its ends; and the extra layers of a
// redistributed stream. It logs no message.

#include "design/DesignArrays.hpp"
#include "stores/Capacities.hpp"
#include "stores/design/DesignControl.hpp"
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

//! Sizes the headers, nozzles and end lengths of every stream with a flow
//! direction. Reads the distributor geometry (types, given dimensions, bores
//! and counts), the nozzle counts given and the nozzle loss allowances of the
//! stream data, the exchangers per unit and the redistribution fields; writes
//! the distributor dimensions, bores, counts, non-effective main fins, extra
//! layers and end zones of the distributor geometry, and the end lengths.
//! headerDiameter, headerSpaceEstimate and the working header sizes carry
//! over from one call to the next; a call is a first call when the last
//! stream's inlet header diameter is below 1e-6 m.
void SizeStreamNozzles(Int streamCount, const DesignStreamInts& streamDirection,
                       const StreamPositionInts& distributorLengthGiven, const StreamPositionInts& portWidthGiven,
                       const StreamPositionInts& nozzleBoreGiven, const DesignStreamEnds& endPositionCode,
                       const EndSlotTable& endSlots, Real parallelCount, Real effectiveWidth, Real sideBarWidth,
                       const DesignStreamReals& streamLayers, const StreamPositionReals& basicHeaderDiameter,
                       const DesignStreamReals& maxHeaderDiameter, const StreamPositionReals& headerFraction,
                       const PressureDropFractionTable& pressureDropFractions, StreamPositionReals& headerDiameter,
                       Real& headerSpaceEstimate, RealArray1<2>& endLength, IntArray1<2>& headerReduced,
                       IntArray1<2>& nozzleSelectionState, StreamPositionInts& nozzleCountCopy);

//! The nozzle step: the nearest integers of the exchangers in parallel over
//! those per nozzle group (held at 1 or more), at least 1.
Int NozzleStep(Real parallelCount, Real groupDivisor);

}  // namespace pf
