#pragma once
// Named slots of the layer result tables of a simulation: `LayerLoadResults`
// (slot, layer type), `LayerPointResults` (slot, axial position, layer type),
// `LayerDetailResults` (slot, row, stream) and the reals of the largest
// temperature difference between adjacent layers (`LargestLayerDifference`),
// each with the host key that reads it. Only the slots the engine writes are
// named.

#include "support/Types.hpp"

namespace pf {

// LayerLoadResults: slots 1 to kMaxLoadSections the heat load per layer in
// each load section (`LayerQ_PerLayerSec1` ...) [W].
inline constexpr Int kMaxLoadSections = 10;
inline constexpr Int kLayerLoadAllLayers = 11;  //!< `LayerQ_AllLayers` [W]
inline constexpr Int kLayerLoadPerLayer = 12;   //!< `LayerQ_PerLayer` [W]

// LayerPointResults.
inline constexpr Int kLayerPointStreamNumber = 1;      //!< `LayerPoint_StreamNumber`
inline constexpr Int kLayerPointTemperature = 2;       //!< `LayerPoint_Temperature` [K]
inline constexpr Int kLayerPointTemperatureRange = 3;  //!< `LayerPoint_TemperatureRange` [K]
inline constexpr Int kLayerPointTemperatureMin = 4;    //!< `LayerPoint_TemperatureMin` [K]
inline constexpr Int kLayerPointTemperatureMax = 5;    //!< `LayerPoint_TemperatureMax` [K]
inline constexpr Int kLayerPointQualityRange = 7;      //!< `LayerPoint_QualityRange`
inline constexpr Int kLayerPointQualityMin = 8;        //!< `LayerPoint_QualityMin`
inline constexpr Int kLayerPointQualityMax = 9;        //!< `LayerPoint_QualityMax`
inline constexpr Int kLayerPointMaxTwTs = 10;          //!< `LayerPoint_MaxTwTs` [K]
inline constexpr Int kLayerPointMaxTwTw = 11;          //!< `LayerPoint_MaxTwTw` [K]

// LayerDetailResults.
inline constexpr Int kLayerDetailSlots = 15;
inline constexpr Int kLayerDetailLayerNumber = 1;           //!< `LayerDetail_LayerNumber`
inline constexpr Int kLayerDetailLayerType = 2;             //!< `LayerDetail_LayerType`
inline constexpr Int kLayerDetailOutletTemperature = 3;     //!< `LayerDetail_OutletTemperature` [K]
inline constexpr Int kLayerDetailRelativeHeatLoad = 4;      //!< `LayerDetail_RelativeHeatLoad`
inline constexpr Int kLayerDetailPressureChange = 5;        //!< `LayerDetail_PressureChange` [Pa]
inline constexpr Int kLayerDetailRelativePressureLoss = 6;  //!< `LayerDetail_RelativePressureLoss`
inline constexpr Int kLayerDetailInletFlow = 7;             //!< `LayerDetail_InletFlow` [kg/s]
inline constexpr Int kLayerDetailOutletFlow = 8;            //!< `LayerDetail_OutletFlow` [kg/s]

// LargestLayerDifference.
inline constexpr Int kLargestDifference = 1;          //!< `ExchCalc_MaxDTdeltaT` [K]
inline constexpr Int kLargestDifferenceDistance = 2;  //!< `ExchCalc_MaxDTdistance` [m]

}  // namespace pf
