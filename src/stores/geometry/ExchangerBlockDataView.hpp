#pragma once
// The exchanger block data's read view: the store's shape and a read-only
// reference to it, for code that only reads it. Code that writes it includes
// `ExchangerBlockData.hpp`, which only the folders the layer table lists may
// include.
//
// The exchanger block data: the checked exchanger-level geometry as the
// calculation programs read it.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct ExchangerBlockData {
    Real OrientationFactor = NotGivenReal;
    RealArray1<2> DistributorStartOfEffectiveLength{FillWith, NotGivenReal};  //!< [m]
    Real NumberOfExchangers = NotGivenReal;
    Real EffectiveLength = NotGivenReal;        //!< [m]
    Real SheetCrossSection = NotGivenReal;      //!< [m2]
    Real EffectiveWidth = NotGivenReal;         //!< [m]
    Real StackHeight = NotGivenReal;            //!< [m]
    Real FinCrossSection = NotGivenReal;        //!< [m2]
    Real SideBarWidth = NotGivenReal;           //!< [m]
    Real PartingSheetThickness = NotGivenReal;  //!< [m]
    RealArray1<kStreamCapacity> LayersPerStream{FillWith, NotGivenReal};
    Real BlockDesignValue1 = NotGivenReal;
    Real BlockDesignValue2 = NotGivenReal;
    IntArray1<kStreamCapacity> FlowDirectionSign{};  //!< +1, -1 or 0 per stream
    Int FinMetalCode = 0;                            //!< a `MetalCode`
    IntArray2<kStreamCapacity, 6> MainFinSlots{};    //!< per stream the slots of its preset main fins
    Int NumberOfStreams = 0;
    IntArray1<kStreamCapacity> MainFinCount{};
    // Words of the stand-alone deck checks.
    Real CalculationStepsCopy = NotGivenReal;
    Int EmptyLayerFin = 0;                                              //!< item 105.2: the fin number of empty layers
    RealArray1<kStreamCapacity> DoubleBanking{FillWith, NotGivenReal};  //!< per stream
    RealArray1<kStreamCapacity> DistanceToHeatTransferFin{FillWith, NotGivenReal};  //!< per stream [m]
    RealArray1<kStreamCapacity> StreamEffectiveLength{FillWith, NotGivenReal};      //!< per stream [m]
    IntArray1<kStreamCapacity> StreamCrossflowPasses{};
    // Words of the design.
    Real LayersPerExchanger = NotGivenReal;  //!< layers of one exchanger
    //! Per stream its effective main-fin length [m]; 0 for a stream without flow.
    RealArray1<kStreamCapacity> EffectiveMainFin{FillWith, NotGivenReal};
    //! Per stream where its main fin ends, from end A [m]; it starts at
    //! `DistanceToHeatTransferFin`.
    RealArray1<kStreamCapacity> MainFinEnd{FillWith, NotGivenReal};
    //! Per stream the main-fin surface of all its layers and exchangers [m2].
    RealArray1<kStreamCapacity> StreamMainFinSurface{FillWith, NotGivenReal};
};

//! The exchanger block data as code that only reads it sees it.
extern const ExchangerBlockData& exchangerBlockDataView;

}  // namespace pf
