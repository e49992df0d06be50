#pragma once
// The saved candidate designs (`DesignCase` 1 to 6), the last saved case number
// and three sheet values shared by all cases. Written by the case save of the
// design iteration; the start-up resets the whole store (reals NotGivenReal,
// integers 0), so no case survives it. The loss items of each case live
// beside it, in the saved slots of `HeaderNozzleLossTable`.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Distributor end positions kept per stream: 1 inlet, 2 outlet, 3
//! redistribution, 4 intermediate.
inline constexpr Int kCaseEndPositions = 4;
//! Regions of a stream's distributor flow areas.
inline constexpr Int kDistributorFlowRegions = 11;
//! Flow groups kept per main-fin end, in this order.
inline constexpr Int kGroupLiquidPrandtl = 1;
inline constexpr Int kGroupVapourPrandtl = 2;
inline constexpr Int kGroupLiquidReynolds = 3;
inline constexpr Int kGroupVapourReynolds = 4;
inline constexpr Int kFlowGroupCount = 4;
//! Columns of `CaseWeights`.
inline constexpr Int kWeightEmpty = 1;
inline constexpr Int kWeightFullOfWater = 2;
inline constexpr Int kWeightOperating = 3;
//! Columns of `PressureDropFractions` and of the end losses it mirrors.
inline constexpr Int kPressureDropColumns = 6;

struct DesignCase {
    using PerStream = RealArray1<kStreamCapacity>;
    using PerStreamEnd = RealArray2<kStreamCapacity, 2>;
    using PerStreamInt = IntArray1<kStreamCapacity>;

    Real ParallelCount = NotGivenReal;
    //! Layer width with both side bars [m].
    Real LayerWidth = NotGivenReal;
    Real StackHeight = NotGivenReal;  //!< [m]
    //! Overall length of each exchanger in series [m]; 0 beyond the count.
    RealArray1<kSeriesUnitCapacity> SeriesUnitLength{FillWith, NotGivenReal};
    //! Non-effective length at end A and end B, one end bar included [m].
    RealArray1<2> EndZoneLength{FillWith, NotGivenReal};
    //! Effective length from end A at each composite point [m].
    RealArray1<kCompositePointCapacity> LengthProfile{FillWith, NotGivenReal};
    // Per stream the seven parts of the block length it lies along [m], from
    // the end at the start of the length: dead zone, distributor, non-effective
    // main fin, effective main fin, non-effective main fin, distributor, dead
    // zone (at least one side-bar width).
    PerStream DeadZoneBefore{FillWith, NotGivenReal};
    PerStream DistributorBefore{FillWith, NotGivenReal};
    PerStream MainFinBefore{FillWith, NotGivenReal};
    PerStream EffectiveMainFin{FillWith, NotGivenReal};
    PerStream MainFinAfter{FillWith, NotGivenReal};
    PerStream DistributorAfter{FillWith, NotGivenReal};
    PerStream DeadZoneAfter{FillWith, NotGivenReal};
    PerStream StreamLayers{FillWith, NotGivenReal};
    PerStream DoubleBankedLayers{FillWith, NotGivenReal};
    //! Layers of the redistribution partner; 0 for a stream not redistributed.
    PerStream RedistributedLayers{FillWith, NotGivenReal};
    //! (stream, end position) [m].
    RealArray2<kStreamCapacity, kCaseEndPositions> DistributorLength{FillWith, NotGivenReal};
    Real LayersPerExchanger = NotGivenReal;
    //! (stream, end position) [m].
    RealArray2<kStreamCapacity, kCaseEndPositions> DistributorPortWidth{FillWith, NotGivenReal};
    PerStreamEnd NozzleDiameter{FillWith, NotGivenReal};  //!< inlet, outlet [m]
    //! Main-fin surface of all layers and exchangers in parallel [m2].
    PerStream StreamSurfaceArea{FillWith, NotGivenReal};
    Real TotalSurfaceArea = NotGivenReal;  //!< [m2]
    //! Free volume of main fins, distributor fins and headers [m3].
    PerStream StreamHoldUpVolume{FillWith, NotGivenReal};
    //! Whole pressure drop over the allowed one, at most 999.999.
    PerStream CaseFractionOfMaxDp{FillWith, NotGivenReal};
    //! The end-loss columns over the allowed drop, each at most 9.999.
    RealArray2<kStreamCapacity, kPressureDropColumns> PressureDropFractions{FillWith, NotGivenReal};
    //! Empty, full of water, operating [kg].
    RealArray1<3> CaseWeights{FillWith, NotGivenReal};
    PerStream StreamMeanDeltaT{FillWith, NotGivenReal};  //!< [K]
    //! (unit, stream): cumulative drop at the end of the unit, outlet losses included [Pa].
    RealArray2<kSeriesUnitCapacity, kStreamCapacity> SeriesUnitEndPressure{FillWith, NotGivenReal};
    //! (point, stream): cumulative drop with the end losses passed [Pa]; 0
    //! outside the stream's points.
    RealArray2<kCompositePointCapacity, kStreamCapacity> CaseStreamPressureProfile{FillWith, NotGivenReal};
    //! (stream, column): gravitational change in the inlet and outlet distributor, and a third word [Pa].
    RealArray2<kStreamCapacity, 3> StreamEndValues{FillWith, NotGivenReal};
    PerStream StreamMeanFinEfficiency{FillWith, NotGivenReal};
    Real OverallAreaMargin = NotGivenReal;
    RealArray1<kCompositePointCapacity> WallTemperatureProfile{FillWith, NotGivenReal};  //!< [K]
    PerStream RelativeLayerLoad{FillWith, NotGivenReal};
    PerStream MeanLayerLoad{FillWith, NotGivenReal};  //!< [W]
    PerStream StreamAreaMargin{FillWith, NotGivenReal};
    //! What a rating of the case would do to each stream, estimated at its
    //! save: the change of its outlet temperature [K] and of its duty (a
    //! fraction of its design duty); not given where no estimate was made.
    PerStream RatedOutletShift{FillWith, NotGivenReal};
    PerStream RatedDutyShift{FillWith, NotGivenReal};
    PerStreamEnd MainFinVelocity{FillWith, NotGivenReal};  //!< stream's inlet end, outlet end [m/s]
    PerStreamEnd NozzleVelocity{FillWith, NotGivenReal};   //!< inlet, outlet [m/s]
    //! (stream, main-fin end, group): Prandtl and Reynolds numbers of each
    //! phase present, NotGivenReal for a phase absent there.
    RealArray3<kStreamCapacity, 2, kFlowGroupCount> EndFlowGroups{FillWith, NotGivenReal};
    //! (stream, region) [m2].
    RealArray2<kStreamCapacity, kDistributorFlowRegions> CaseDistributorFlowAreas{FillWith, NotGivenReal};
    //! Per unit the composite point in whose interval it ends.
    IntArray1<kSeriesUnitCapacity> SeriesUnitEndPoint{};
    PerStreamInt MainFinSlot{};
    PerStreamInt DistributorFinSlot{};
    IntArray2<kStreamCapacity, 2> DistributorTypeCodes{};  //!< inlet, outlet
    Int OutcomeCode = 0;
    Int SeriesCount = 0;
    PerStreamInt FirstSeriesUnit{};
    PerStreamInt LastSeriesUnit{};
    IntArray2<kStreamCapacity, 2> NozzleCount{};  //!< inlet, outlet
    PerStreamInt RedistributionCode{};
    PerStreamInt RedistributionPoint{};
    PerStreamInt RedistributionPartner{};
};

struct DesignCaseStore {
    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    constexpr DesignCaseStore() {}

    //! The case saved last; 0 before the first save of the run.
    Int LastSavedCase = 0;
    // The sheet values of the last save, shared by all cases [m].
    Real SideBarWidth = NotGivenReal;
    Real PartingSheetThickness = NotGivenReal;
    Real CapSheetThickness = NotGivenReal;
    Array1<DesignCase, kDesignCaseCapacity> Cases{};
};

extern DesignCaseStore designCaseStore;

}  // namespace pf
