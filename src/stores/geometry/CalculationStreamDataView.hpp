#pragma once
// The per-stream calculation data's read view: the store's shape and a
// read-only reference to it, for code that only reads it. Code that writes it
// includes `CalculationStreamData.hpp`, which only the folders the layer table
// lists may include.
//
// The per-stream calculation data: the checked stream input as the local
// thermal-hydraulics and the design read it. Per-stream arrays are indexed by
// stream 1..20, per-fin arrays by fin slot 1..20.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct CalculationStreamData {
    using PerStream = RealArray1<kStreamCapacity>;
    using PerStreamCode = IntArray1<kStreamCapacity>;

    Int FlowDistributionOption = 0;
    Int PressureDependenceFlag = 0;
    PerStream FinPrandtlCorrection{FillWith, NotGivenReal};  //!< per fin slot
    PerStreamCode FinCodeNumber{};                           //!< per fin slot
    Int FinDataOption = 0;
    Real ThermalConductivityB = NotGivenReal;  //!< [W/(m K)]
    Real ThermalConductivityA = NotGivenReal;  //!< [W/(m K)]
    Real HeatLeak = NotGivenReal;              //!< [W]
    Real HeatLeakSkewness = NotGivenReal;
    PerStream MassFlow{FillWith, NotGivenReal};  //!< [kg/s]
    PerStream InletQuality{FillWith, NotGivenReal};
    PerStream OutletQuality{FillWith, NotGivenReal};
    RealArray2<kComponentSetCapacity, kStreamCapacity> ComponentFlows{FillWith,
                                                                      NotGivenReal};  //!< one column per stream
    PerStream InletTemperature{FillWith, NotGivenReal};                               //!< [K]
    PerStream OutletTemperature{FillWith, NotGivenReal};                              //!< [K]
    PerStream InletPressure{FillWith, NotGivenReal};                                  //!< [Pa]
    PerStream AllowedPressureDrop{FillWith, NotGivenReal};                            //!< [Pa]
    PerStream FoulingResistance{FillWith, NotGivenReal};                              //!< [m2 K/W]
    PerStream InletEnthalpy{FillWith, NotGivenReal};                                  //!< [J/kg]
    PerStream HeatLoad{FillWith, NotGivenReal};                                       //!< [W]
    PerStream LiquidHeatTransferCoefficient{FillWith, NotGivenReal};                  //!< [W/(m2 K)]
    PerStream TwoPhaseHeatTransferCoefficient{FillWith, NotGivenReal};                //!< [W/(m2 K)]
    PerStream VapourHeatTransferCoefficient{FillWith, NotGivenReal};                  //!< [W/(m2 K)]
    Real PropertyTemperatureHigh = NotGivenReal;                                      //!< [K]
    Real PropertyTemperatureLow = NotGivenReal;                                       //!< [K]
    PerStreamCode FlowBasisCode{};
    PerStreamCode HeatBalanceMethod{};
    PerStream StreamPressureDrop{FillWith, NotGivenReal};  //!< [Pa]
    PerStreamCode UaPressureVariation{};
    //! (stream, k): mass flow, inlet pressure, allowed pressure drop, inlet and
    //! outlet temperature, heat load, inlet and outlet quality as specified.
    RealArray2<kStreamCapacity, 8> SpecifiedProcessData{FillWith, NotGivenReal};
    RealArray2<kStreamCapacity, 3> HeatTransferMultipliers{FillWith, NotGivenReal};  //!< liquid, two-phase, vapour
    PerStream PressureDropMultiplier{FillWith, NotGivenReal};
    PerStream PresetTemperatureDifference{FillWith, NotGivenReal};  //!< [K]
    Real HeatTransferAreaFactor = NotGivenReal;
    IntArray2<kStreamCapacity, 3> HeatTransferMethods{};  //!< liquid, two-phase, vapour
    PerStream InletNozzleVelocityHeads{FillWith, NotGivenReal};
    PerStream OutletNozzleVelocityHeads{FillWith, NotGivenReal};
    // Design words.
    RealArray1<3> MaximumDimensions{FillWith, NotGivenReal};  //!< length, width, depth [m]
    Real DesignFlowScaling = NotGivenReal;
    Real DesignAreaScaling = NotGivenReal;
    PerStream DesignPressure{FillWith, NotGivenReal};  //!< [Pa]
    Real DepthWidthRatio = NotGivenReal;
    PerStreamCode LayerSetPresets{};
    Int DoubleBankingType = 0;
    Int GeometrySpecified = 0;
    //! Composite-curve table, fin tables, design trace, design options and two more.
    IntArray1<6> DesignOutputOptions{};
    Real FractionOfMaximumLoad = NotGivenReal;
    Int CalculationTypeFlag = 0;
    Int CalculationLevelFlag = 0;
    Int CondensingFlowFlag = 0;  //!< item 021.5
    Int PressureDropType = 0;
    PerStreamCode RedistributionPresets{};
    PerStream NozzlePressureDropShare2{FillWith, NotGivenReal};
    PerStream NozzlePressureDropShare{FillWith, NotGivenReal};
    IntArray2<2, kStreamCapacity> NozzlesPerUnit{};  //!< row 1 inlet, row 2 outlet
    Int ResistanceBasis = 0;
    // Words of the stand-alone deck checks.
    PerStreamCode LayerFlowFlags{};            //!< 1 when line 112 gives the stream's layer flow fractions
    Real EnthalpyTransferRate = NotGivenReal;  //!< [W]
    Int GivenCoefficientFlag = 0;
    Int MultiplierFlag = 0;
    Int FinBankWarnings = 0;  //!< 1 during the fin checks, 0 once the fin data bank says "NO WARN"
    PerStreamCode SameLayerStream{};
    //! Per stream 1 when gravitation is part of its design pressure drop, from
    //! the design's pressure-drop basis.
    PerStreamCode GravityHeadFlag{};
};

// Words of `DesignOutputOptions`.
//! "O/P-COMPOS.HT.LOADS ": 1 prints the composite-curve table on every report unit.
inline constexpr Int kDesignOutputCompositeLoads = 1;
//! "O/P FLAG (FIN DATA) ": 1 prints the fin tables of the design.
inline constexpr Int kDesignOutputFinData = 2;
//! "O/P - DESIGN TRACE  ": 2 on the host path; no design step reads it.
inline constexpr Int kDesignOutputTrace = 3;
//! "O/P - DESIGN OPTIONS": 1 or less reports the design results under the
//! chosen design's number, 2 under that number negated, more not at all.
inline constexpr Int kDesignOutputDesignOptions = 4;

//! The per-stream calculation data as code that only reads it sees it.
extern const CalculationStreamData& calculationStreamDataView;

}  // namespace pf
