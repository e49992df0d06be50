#pragma once
// The design control: the working words of the design that its steps, the
// sizing iteration and the reports share. Further fields are defined with the
// design steps that write them; the start-up resets it whole (reals not given,
// integers 0).

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Distributor positions at each end of the exchanger.
inline constexpr Int kEndDistributorPositions = 7;

struct DesignControl {
    Int ExchangersInSeries = 0;
    //! Per stream, from the design's heat balance: 1 hot, 0 cold, -1 not present.
    IntArray1<kStreamCapacity> HotColdFlag{};
    //! (stream, end): 1 when the stream's range on the composite curves begins
    //! at their first point (column 1: it reaches end A) or ends at their last
    //! point (column 2: it reaches end B), else 0, from the design's heat
    //! balance; the sizing pass writes 3 where it inserts an intermediate
    //! distributor length at the stream's start (column 1) or at the end of the
    //! stream it follows in its layers (column 2).
    IntArray2<kStreamCapacity, 2> EndPositionCode{};
    //! Per stream: 0 alone in its layers; its own number when it heads a layer
    //! set of two or more streams (the lowest-numbered member); else the number
    //! of the stream heading its set. Formed once per design run.
    IntArray1<kStreamCapacity> LayerSetAllocation{};
    //! The cap-sheet thickness the design starts from [m]: the input's, then
    //! the mechanical sizing's.
    Real CapSheetThickness = NotGivenReal;
    //! (stream, end): internal header diameter at the inlet (column 1) and the
    //! outlet (column 2) [m]; preset from the distributor input, then sized.
    RealArray2<kStreamCapacity, 2> BasicHeaderDiameter{FillWith, NotGivenReal};
    //! Per stream the largest header diameter [m].
    RealArray1<kStreamCapacity> MaxHeaderDiameter{FillWith, NotGivenReal};
    //! Per stream the header wall thickness [m].
    RealArray1<kStreamCapacity> HeaderWallThickness{FillWith, NotGivenReal};
    //! (position, end): the stream whose distributor holds distributor
    //! position 1 to 7 at end A (column 1) or end B (column 2), 0 free; from
    //! the distributor types. Positions 1 to 3 share the end face (1 central,
    //! 2 its left-hand and 3 its right-hand corner), 4 and 5 are side
    //! distributors next to the end, 6 and 7 side distributors behind them.
    IntArray2<kEndDistributorPositions, 2> EndDistributorSlots{};
    //! Per stream the height of the fins in its layers [m]; 0 until the fin
    //! heights are set, once per design run.
    RealArray1<kStreamCapacity> StreamFinHeight{};
    //! End length at end A (1) and end B (2) [m].
    RealArray1<2> EndLength{FillWith, NotGivenReal};
    //! Distributor placement words of the distributor-type step, the first for
    //! a distributor of positive type, the second for one of negative type: 0
    //! when a stream-start distributor reaches into the end length, so that
    //! only its part beyond the end length needs room in the core.
    IntArray1<2> DistributorPlacement{};
    //! The width the end-face headers need [m]: 0 at each pass start, then
    //! the nozzle sizing's running estimate of the widest row of end-face
    //! headers, which the layer counts keep the effective width above.
    Real HeaderWidthRequirement = NotGivenReal;
};

//! Columns of `EndPositionCode`.
inline constexpr Int kEndA = 1;
inline constexpr Int kEndB = 2;

extern DesignControl designControl;

}  // namespace pf
