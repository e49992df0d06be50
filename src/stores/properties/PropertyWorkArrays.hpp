#pragma once
// The property package's working store: per run component, per stream and per
// stream data set the tables, curves and codes the package fills once per run
// and that the stream property evaluation, stream set-up, the calculations and
// the reports read for the rest of the run. The package driver resets it at
// the start of every run of the package (`ResetPropertyWorkArrays`).
//
// Indices run from 1, the first fastest: c a run component (1-20; each stream
// owns a contiguous range of them), s a stream (1-20), k a stream data set
// (1-40, numbered across all streams, each stream owning a contiguous range),
// n a curve slot (1-26: 24 points and room for an inserted bubble and dew
// point), q a table point (1-24). Integers reset to 0, reals to NotGivenReal.
// Units are SI: K, Pa, J/kg, kg/kmol; compositions are mole fractions.

#include "stores/Capacities.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Codes of a curve's `PhaseEnthalpyGiven` and `MolecularWeightGiven`.
inline constexpr Int kPhaseValuesNone = 0;
inline constexpr Int kPhaseValuesGiven = 1;
inline constexpr Int kPhaseValuesCalculated = 2;

//! `StreamDataSource` of a data set: up to kLastInputCurveSource its curve
//! and tables are input (1 given directly, 2 from a user bank); above it they
//! are made from its components.
inline constexpr Int kDirectInputSource = 1;
inline constexpr Int kLastInputCurveSource = 2;
//! `ThxCode` 1: the curve as its data give it; higher codes make a curve from
//! temperatures alone or override a generated curve with the input points.
inline constexpr Int kPlainThxCode = 1;
//! `PressureDependenceCode` of a data set: 1 the first level read alone, 2 the
//! levels that bracket a pressure moved to it along ln p.
inline constexpr Int kPressureIgnored = 1;
inline constexpr Int kPressureLevelsMoved = 2;

//! The columns of a component's `ComponentConstants`.
inline constexpr Int kConstantCriticalTemperature = 1;  //!< [K]
inline constexpr Int kConstantCriticalPressure = 2;     //!< [Pa]
//! Critical molar volume [m3/kmol]; a value above 10 is a critical density [kg/m3].
inline constexpr Int kConstantCriticalVolume = 3;
inline constexpr Int kConstantTripleTemperature = 4;  //!< [K]
inline constexpr Int kConstantTripleLogPressure = 5;  //!< ln of the triple-point pressure [ln Pa]
inline constexpr Int kConstantAcentricFactor = 6;
//! 7 to 10: the values of input line 405, the `VapourPressureCoefficients` A to D.
inline constexpr Int kConstantFirstLine405 = 7;
inline constexpr Int kConstantMolecularWeight = 11;  //!< [kg/kmol]
inline constexpr Int kConstantPhaseIndicator = 12;   //!< 0 liquid, 1 vapour, 2 two-phase

//! The words of a stream's `StreamLevelRange`: the first and last of all its
//! data sets, of those with liquid data and of those with vapour data.
inline constexpr Int kRangeFirstSet = 1;
inline constexpr Int kRangeLastSet = 2;
inline constexpr Int kRangeFirstLiquidSet = 3;
inline constexpr Int kRangeLastLiquidSet = 4;
inline constexpr Int kRangeFirstVapourSet = 5;
inline constexpr Int kRangeLastVapourSet = 6;

//! `StreamSlotKind`: no slot; the stream keeps its own data; derived data with
//! a mixing weight (kinds up to kSlotKindLastWeighted; kSlotKindRebuilt has its
//! sets rebuilt from the bubble point); derived data reduced to one data set
//! (kSlotKindSingleSet and above).
inline constexpr Int kSlotKindNone = 0;
inline constexpr Int kSlotKindOwnData = 1;
inline constexpr Int kSlotKindRebuilt = 3;
inline constexpr Int kSlotKindLastWeighted = 3;
inline constexpr Int kSlotKindLastCopied = 10;  //!< the last kind whose slot copies every data set
inline constexpr Int kSlotKindSingleSet = 11;
//! `StreamSlotKind` of a draw-off stream: it is evaluated on its parent's data
//! sets (`StreamParent`).
inline constexpr Int kSlotKindDrawOff = 21;

struct PropertyWorkArrays {
    static constexpr Int Components = kComponentSetCapacity;
    static constexpr Int Streams = kStreamCapacity;
    static constexpr Int DataSets = kDataSetCapacity;
    static constexpr Int CurveSlots = kCurveSlotCapacity;
    static constexpr Int TablePoints = kCurvePointCapacity;
    static constexpr Int WorkingPoints = kCurvePointCapacity;
    static constexpr Int ComponentTableRows = 12;
    static constexpr Int SaturationColumns = 9;
    static constexpr Int IdealGasColumns = 5;
    static constexpr Int LiquidColumns = 6;  //!< T, density, cp, viscosity, conductivity, surface tension
    static constexpr Int VapourColumns = 5;  //!< the liquid's columns without the surface tension
    static constexpr Int ComponentConstantColumns = 20;
    static constexpr Int CurveComponentValues = 6;
    static constexpr Int LevelRangeWords = 6;
    static constexpr Int OutputDigits = 4;
    static constexpr Int Zak40RecordWords = 4;

    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    PropertyWorkArrays() {}

    // -- per run component ---------------------------------------------------
    //! (row, column, c): the `SaturationTable` at twelve temperatures:
    //! temperature [K] rising, saturated liquid density, specific heat,
    //! viscosity, conductivity, surface tension, vapour pressure [Pa], latent
    //! heat [J/kg], saturated vapour enthalpy [J/kg].
    RealArray3<ComponentTableRows, SaturationColumns, Components> SaturationTable{FillWith, NotGivenReal};
    //! (row, column, c): the `IdealGasTable`: temperature [K] rising, enthalpy,
    //! specific heat, viscosity, conductivity.
    RealArray3<ComponentTableRows, IdealGasColumns, Components> IdealGasTable{FillWith, NotGivenReal};
    //! Rows in use of each table (1-12), and 1 when the tables came from ZAK40.
    IntArray1<Components> SaturationPointCount{};
    IntArray1<Components> IdealGasPointCount{};
    IntArray1<Components> Zak40TableFlag{};
    //! 1 when the saturation table holds surface tensions.
    IntArray1<Components> SurfaceTensionGiven{};
    //! (column, c): `ComponentConstants`: 1 critical temperature [K], 2 critical
    //! pressure [Pa], 3 critical molar volume (above 10 a critical density
    //! [kg/m3]), 4 triple-point temperature [K], 5 ln of the triple-point
    //! pressure, 6 acentric factor, 7-10 the values of input line 405,
    //! 11 molecular weight, 12 phase indicator.
    RealArray2<ComponentConstantColumns, Components> ComponentConstants{FillWith, NotGivenReal};
    //! The constants by name: views of the columns above, so that what the
    //! loaders and the component interface store is what the equation of
    //! state, the vapour-pressure equation and the mixture tables read.
    Real& ComponentCriticalTemperature(Int c) { return ComponentConstants(kConstantCriticalTemperature, c); }  //!< [K]
    Real& ComponentCriticalPressure(Int c) { return ComponentConstants(kConstantCriticalPressure, c); }        //!< [Pa]
    //! [m3/kmol]; the third critical constant of the viscosity method.
    Real& ComponentCriticalVolume(Int c) { return ComponentConstants(kConstantCriticalVolume, c); }
    Real& ComponentAcentricFactor(Int c) { return ComponentConstants(kConstantAcentricFactor, c); }
    //! (c, coefficient): A, B, C, D: the Antoine form when D is at or above
    //! 1e15, else the Wagner form (a D not given counts as about 0).
    Real& VapourPressureCoefficients(Int c, Int k) { return ComponentConstants(kConstantFirstLine405 + k - 1, c); }
    Real& ComponentMolecularWeight(Int c) { return ComponentConstants(kConstantMolecularWeight, c); }  //!< [kg/kmol]
    Real ComponentCriticalTemperature(Int c) const { return ComponentConstants(kConstantCriticalTemperature, c); }
    Real ComponentCriticalPressure(Int c) const { return ComponentConstants(kConstantCriticalPressure, c); }
    Real ComponentCriticalVolume(Int c) const { return ComponentConstants(kConstantCriticalVolume, c); }
    Real ComponentAcentricFactor(Int c) const { return ComponentConstants(kConstantAcentricFactor, c); }
    Real VapourPressureCoefficients(Int c, Int k) const { return ComponentConstants(kConstantFirstLine405 + k - 1, c); }
    Real ComponentMolecularWeight(Int c) const { return ComponentConstants(kConstantMolecularWeight, c); }
    //! One named constant of every component, as a table of its own.
    RealArray1<Components> ComponentConstantColumn(Int column) const {
        RealArray1<Components> values{FillWith, NotGivenReal};
        for (Int c = 1; c <= Components; ++c) values(c) = ComponentConstants(column, c);
        return values;
    }
    //! The diffusion parameter of the component (input line 403 item 6),
    //! checked on the legacy data-set path.
    RealArray1<Components> ComponentDiffusionParameter{FillWith, NotGivenReal};
    //! (c, c): k_ij of the SRK mixing rule; only the legacy input fills them.
    RealArray2<Components, Components> InteractionParameters{FillWith, NotGivenReal};
    //! Lowest temperature of the vapour-pressure equation [K] and ln of its pressure [ln Pa].
    RealArray1<Components> VapourPressureLowerTemperature{FillWith, NotGivenReal};
    RealArray1<Components> VapourPressureLowerLogPressure{FillWith, NotGivenReal};
    //! 0 liquid only, 1 non-condensing vapour, 2 two-phase.
    IntArray1<Components> ComponentPhaseIndicator{};
    //! `ComponentDataSource` 1-7; the store path sets 3 for every component.
    IntArray1<Components> ComponentDataSource{};
    //! Code of the component in its data bank (9999 a petroleum fraction).
    IntArray1<Components> ComponentDatabankCode{};
    //! 1: copy the component in bank form to the component bank unit.
    IntArray1<Components> ComponentBankCopyFlag{};
    //! 1: the component stays in the vapour.
    IntArray1<Components> ComponentNonCondensingFlag{};
    //! (c, value): four values per component read by the component report
    //! (the `PetroleumFractionData`, `UserBankRecord`).
    RealArray2<Components, 4> ComponentReportValues{FillWith, NotGivenReal};
    //! Saturation K-value tables of `VleMethodCode` -100: nothing fills them.
    RealArray1<Components> PureSaturationValues{FillWith, NotGivenReal};
    Int PureSaturationCount = 0;
    //! The two-component system of `VleMethodCode` -100: the stream whose
    //! pair of sources (k, s) and non-condensable flags (k, s) of components
    //! k = 1, 2 are used.
    Int PureSaturationStream = 0;
    IntArray2<2, Components> PureSaturationSource{};
    IntArray2<2, Components> PureSaturationNonCondensable{};

    // -- per stream ----------------------------------------------------------
    //! (c, s): normalised overall mass and mole fraction of component c in s.
    RealArray2<Components, Streams> StreamMassFractions{FillWith, NotGivenReal};
    RealArray2<Components, Streams> StreamMoleFractions{FillWith, NotGivenReal};
    //! First and last run component of the stream, and their count.
    IntArray1<Streams> StreamFirstComponent{};
    IntArray1<Streams> StreamLastComponent{};
    IntArray1<Streams> StreamComponentTotal{};
    //! (m, s): the run component at position m of the stream (`ComponentByPosition`).
    IntArray2<Components, Streams> ComponentByPosition{};
    //! (c, s): the position of run component c in the stream, 0 when not in it
    //! (`PositionOfComponent`, `ComponentNumberInStream`).
    IntArray2<Components, Streams> PositionOfComponent{};
    //! (word, s): `StreamLevelRange`: first and last data set of the stream,
    //! first and last set with liquid data, first and last set with vapour data.
    IntArray2<LevelRangeWords, Streams> StreamLevelRange{};
    RealArray1<Streams> StreamMolecularWeight{FillWith, NotGivenReal};  //!< [kg/kmol]
    //! 1 when one of the stream's sets is two-phase.
    IntArray1<Streams> StreamTwoPhaseFlag{};
    //! 1: the stream asks for ZAK40 properties.
    IntArray1<Streams> Zak40Request{};
    //! 1: the stream's two-phase data give the liquid surface tension, so
    //! finishing a set applies no default.
    IntArray1<Streams> SurfaceTensionFlag{};
    //! 1 when the stream has no power-law data; and the legacy path's word.
    IntArray1<Streams> NewtonianFlag{};
    IntArray1<Streams> LegacyNonNewtonianWord{};
    //! Written only by the legacy data-set path.
    IntArray1<Streams> LegacyStreamFlag{};
    //! Two-liquid mixing: (low, high) temperature ranges of the ratio and band
    //! warnings with their flags, and the two-liquid viscosity model option.
    RealArray2<2, Streams> ViscosityRatioRange{FillWith, NotGivenReal};
    RealArray2<2, Streams> ViscosityBandRange{FillWith, NotGivenReal};
    IntArray1<Streams> ViscosityRatioFlag{};
    IntArray1<Streams> ViscosityBandFlag{};
    Int TwoLiquidViscosityModel = 0;
    //! (word, s): two values per stream written when a set is finished.
    RealArray2<2, Streams> StreamPair{FillWith, NotGivenReal};
    //! `StreamCriticalEstimates`: critical pressure [Pa] and temperature [K].
    RealArray1<Streams> StreamCriticalPressure{FillWith, NotGivenReal};
    RealArray1<Streams> StreamCriticalTemperature{FillWith, NotGivenReal};
    //! `StreamSlotTables`: the slot's kind (0 none, 21 a draw-off; 1, 2, 3 and
    //! 11 from the slot manager), the parent of a draw-off, a third word, the
    //! slot factor and the slot's two end states (pressure, temperature,
    //! specific enthalpy, quality).
    IntArray1<Streams> StreamSlotKind{};
    IntArray1<Streams> StreamParent{};
    IntArray1<Streams> StreamSlotWord{};
    RealArray1<Streams> StreamSlotFactor{FillWith, NotGivenReal};
    RealArray2<4, Streams> SlotFirstEndState{FillWith, NotGivenReal};
    RealArray2<4, Streams> SlotSecondEndState{FillWith, NotGivenReal};

    // -- per stream data set -------------------------------------------------
    IntArray1<DataSets> SetStream{};                             //!< stream number of the set
    RealArray1<DataSets> LevelPressure{FillWith, NotGivenReal};  //!< [Pa]
    //! (word, k): `DataSetTemperatureLimits`, lower and upper [K].
    RealArray2<2, DataSets> DataSetTemperatureLimits{FillWith, NotGivenReal};
    //! Flow given with the property input [kg/s], to turn heat loads into enthalpies.
    RealArray1<DataSets> HeatLoadReferenceFlow{FillWith, NotGivenReal};
    //! `StreamDataSource` (above 2: a curve generated by phase equilibrium).
    IntArray1<DataSets> SetStreamDataSource{};
    //! `PhaseIndicator`: 0 liquid, 1 vapour, 2 two-phase.
    IntArray1<DataSets> SetPhaseIndicator{};
    IntArray1<DataSets> VleMethodCode{};
    IntArray1<DataSets> ThxCode{};
    //! (digit, k): the four digits of the output code, thousands first; digit
    //! 3 asks for the phase compositions, digit 4 is the component report level.
    IntArray2<OutputDigits, DataSets> DataSetOutputCode{};
    //! 1: copy the set in bank form to the stream bank unit.
    IntArray1<DataSets> BankCopyFlag{};
    IntArray1<DataSets> SetComponentCount{};
    IntArray1<DataSets> SetDatabankCode{};
    //! A per-set code read by the data-set report and the results file.
    IntArray1<DataSets> SetCodeWord{};
    //! (word, k): word 1 written on the legacy path; word 2 is 4 when ZAK40 was
    //! asked for but does not apply at this set (its `MixingRuleCode`).
    IntArray2<Zak40RecordWords, DataSets> Zak40Record{};
    //! 1: the set has a second liquid phase.
    IntArray1<DataSets> SecondLiquidFlag{};
    //! Points of the liquid, vapour and second-liquid tables; 0 no table.
    IntArray1<DataSets> LiquidPointCount{};
    IntArray1<DataSets> VapourPointCount{};
    IntArray1<DataSets> SecondLiquidPointCount{};
    IntArray1<DataSets> NonNewtonianFlag{};
    //! 0 not set, 1 the first level alone, 2 the bracketing levels moved
    //! along ln p, other: the bracketing levels unmoved.
    IntArray1<DataSets> PressureDependenceCode{};
    IntArray1<DataSets> StreamFluidType{};
    IntArray1<DataSets> MolecularWeightSource{};
    IntArray1<DataSets> CompositionBasisFlag{};
    IntArray1<DataSets> PhaseComponentCount{};
    IntArray1<DataSets> BankSetNumber{};
    IntArray1<DataSets> VapourCheckReportCode{};
    //! (q, column, k): the `PhasePropertyTable`s, temperatures rising.
    RealArray3<TablePoints, LiquidColumns, DataSets> LiquidTable{FillWith, NotGivenReal};
    RealArray3<TablePoints, VapourColumns, DataSets> VapourTable{FillWith, NotGivenReal};
    RealArray3<TablePoints, LiquidColumns, DataSets> SecondLiquidTable{FillWith, NotGivenReal};
    //! (q, word, k): power-law consistency A and exponent n at the liquid temperatures.
    RealArray3<TablePoints, 2, DataSets> NonNewtonianParameters{FillWith, NotGivenReal};
    //! (q, phase, k): molecular weights of the table rows, liquid and vapour.
    RealArray3<TablePoints, 2, DataSets> TableMolecularWeight{FillWith, NotGivenReal};
    //! (q, word, k): two columns per set copied from the input tables, twice.
    RealArray3<TablePoints, 2, DataSets> PhaseEnthalpyColumns{FillWith, NotGivenReal};
    RealArray3<TablePoints, 2, DataSets> PhaseEnthalpyInputColumns{FillWith, NotGivenReal};
    //! (n, k): the second liquid's molecular weight, enthalpy and mass fraction.
    RealArray2<CurveSlots, DataSets> SecondLiquidMolecularWeight{FillWith, NotGivenReal};
    RealArray2<CurveSlots, DataSets> SecondLiquidEnthalpy{FillWith, NotGivenReal};
    RealArray2<CurveSlots, DataSets> SecondLiquidFractionTable{FillWith, NotGivenReal};

    //! The temperature-enthalpy-quality curve of a data set, in its two views
    //! (called `ThxLevelRecord` and `ThxCurveArrays` by some of its readers).
    struct ThxCurve {
        // The level record, in which stream states are interpolated.
        RealArray1<CurveSlots> Temperature{FillWith, NotGivenReal};       //!< [K]
        RealArray1<CurveSlots> SpecificEnthalpy{FillWith, NotGivenReal};  //!< [J/kg]
        RealArray1<CurveSlots> Quality{FillWith, NotGivenReal};           //!< vapour mass fraction
        //! The `CurvePointIndices`: bubble and dew point (0 none) and points in use.
        Int LevelBubbleIndex = 0;
        Int LevelDewIndex = 0;
        Int LevelPointCount = 0;
        // The phase record: the curve with its phase split and compositions.
        Real CurvePressure = NotGivenReal;                                     //!< [Pa]
        RealArray1<CurveSlots> PointTemperature{FillWith, NotGivenReal};       //!< [K]
        RealArray1<CurveSlots> LiquidEnthalpy{FillWith, NotGivenReal};         //!< [J/kg]
        RealArray1<CurveSlots> VapourEnthalpy{FillWith, NotGivenReal};         //!< [J/kg]
        RealArray1<CurveSlots> VapourMoleFraction{FillWith, NotGivenReal};     //!< the flash result
        RealArray1<CurveSlots> LiquidMolecularWeight{FillWith, NotGivenReal};  //!< [kg/kmol]
        RealArray1<CurveSlots> VapourMolecularWeight{FillWith, NotGivenReal};  //!< [kg/kmol]
        //! (n, position in the stream): phase mole fractions at each point.
        RealArray2<CurveSlots, Components> LiquidComposition{FillWith, NotGivenReal};
        RealArray2<CurveSlots, Components> VapourComposition{FillWith, NotGivenReal};
        //! (value, position): ZAK40 code, molecular weight, critical
        //! temperature, critical pressure, a fifth value, diffusion volume.
        RealArray2<CurveComponentValues, Components> CurveComponent{FillWith, NotGivenReal};
        Int BubbleIndex = 0;
        Int DewIndex = 0;
        Int PointCount = 0;
        //! 0 none; 1 an added bubble point in slot 1; 2 as 1 with extrapolated
        //! phase values in slot 1 (the curve's bubble-side end marker).
        Int BubblePointInsert = 0;
        //! Above 0: an added dew point follows the working points (dew-side marker).
        Int DewPointInsert = 0;
        Int CompositionBasis = 0;
        //! Where the curve's phase enthalpies and phase molecular weights come
        //! from: kPhaseValuesNone, kPhaseValuesGiven, kPhaseValuesCalculated.
        Int PhaseEnthalpyGiven = 0;
        Int MolecularWeightGiven = 0;
        Int MolecularWeightCode = 0;
        Int PhaseDataCode = 0;
        Int ComponentCount = 0;

        friend bool operator==(const ThxCurve&, const ThxCurve&) = default;
    };
    Array1<ThxCurve, DataSets> Curves{};

    //! `CurveDerivativeArrays` along each set's curve.
    struct CurveDerivatives {
        RealArray1<CurveSlots> EffectiveLatentHeat{FillWith, NotGivenReal};  //!< [J/kg], at most 3e6
        RealArray1<CurveSlots> TemperatureSlope{FillWith, NotGivenReal};     //!< dT/dh [K kg/J]
        RealArray1<CurveSlots> QualitySlope{FillWith, NotGivenReal};         //!< dx/dh [kg/J]
        Real FirstPointSpecificHeat = NotGivenReal;                          //!< [J/(kg K)]
        Real LastPointSpecificHeat = NotGivenReal;                           //!< [J/(kg K)]

        friend bool operator==(const CurveDerivatives&, const CurveDerivatives&) = default;
    };
    Array1<CurveDerivatives, DataSets> Derivatives{};

    //! (end, k): dT/d ln p [K] and dh/d ln p [J/kg] at the bubble (1) and the
    //! dew point (2) (the `SaturationPressureSlopes`).
    RealArray2<2, DataSets> BubbleDewTemperatureGradient{FillWith, NotGivenReal};
    RealArray2<2, DataSets> BubbleDewEnthalpyGradient{FillWith, NotGivenReal};

    //! `SecondLiquidSplit` of a set with a second liquid (the
    //! `LiquidPhaseFraction`, `SecondLiquidInputFraction` and `PhaseChangePoint`).
    struct SecondLiquidSplit {
        RealArray1<CurveSlots> FirstLiquidFraction{FillWith, NotGivenReal};   //!< mass fraction
        RealArray1<CurveSlots> SecondLiquidFraction{FillWith, NotGivenReal};  //!< mass fraction
        //! The last curve point before the boundary where one liquid goes; 0 none.
        Int LastPointBeforeBoundary = 0;
        Real BoundaryTemperature = NotGivenReal;  //!< [K]
        Real BoundaryEnthalpy = NotGivenReal;     //!< [J/kg]
        Real BoundaryVapourFraction = NotGivenReal;
        RealArray1<2> BoundaryLiquidFractions{FillWith, NotGivenReal};
        //! 1 or 2: the liquid absent beyond the boundary.
        Int AbsentLiquid = 0;

        friend bool operator==(const SecondLiquidSplit&, const SecondLiquidSplit&) = default;
    };
    Array1<SecondLiquidSplit, DataSets> LiquidSplits{};

    //! `MassTransferData` of a two-phase set, written by the vapour-phase check
    //! (`CheckVapourPhaseData`) in this one layout, which every reader keeps:
    //! the vapour is split into an incondensible pseudo-component (index 1)
    //! and a condensible one (index 2).
    struct MassTransferData {
        //! Of the incondensible in the condensible pseudo-component at the
        //! reference temperature [m2/s]; given, or by Fuller's correlation.
        Real DiffusionCoefficient = NotGivenReal;
        //! [K]; the dew-point temperature unless given.
        Real DiffusionReferenceTemperature = NotGivenReal;
        //! Mole fraction of the incondensible pseudo-component in the stream.
        Real IncondensibleFraction = NotGivenReal;
        //! Molecular weights [kg/kmol] and Fuller diffusion volumes of the
        //! incondensible (1) and the condensible (2) pseudo-component.
        RealArray1<2> PseudoMolecularWeights{FillWith, NotGivenReal};
        RealArray1<2> PseudoDiffusionVolumes{FillWith, NotGivenReal};
        //! The vapour model the check chose (`VapourModelCode`): 0 one
        //! component, 1 a diffusion coefficient given, 2 two components, 3 more
        //! than two with incondensibles, -2 more than two and none
        //! incondensible, 4 pseudo-components estimated from the curve alone.
        Int TransferDataCode = 0;
        //! Per curve point from the bubble to the dew point: Mc p / (R T rho cp)
        //! x (rho cp D / k)^0.66666, with the vapour's density, specific heat and
        //! conductivity at the point and D the diffusion coefficient there.
        RealArray1<CurveSlots> MassTransferFactor{FillWith, NotGivenReal};

        friend bool operator==(const MassTransferData&, const MassTransferData&) = default;
    };
    Array1<MassTransferData, DataSets> MassTransfer{};
    //! (word, k) and (k): the `VapourCheckValues`.
    RealArray2<2, DataSets> VapourCheckPair{FillWith, NotGivenReal};
    RealArray1<DataSets> VapourCheckValue{FillWith, NotGivenReal};
    //! (n, k): the liquid's pseudo-critical temperature at each working point
    //! of a set whose tables are mixed from its components [K]; 10000 unset.
    RealArray2<CurveSlots, DataSets> PseudoCriticalTemperature{FillWith, NotGivenReal};

    //! (n, k): `ThxInterpolationErrors` (the `InterpolationErrors`): entry 1 the
    //! mean, entry j + 1 the interval from point j to j + 1; temperature [K] and quality.
    RealArray2<CurveSlots, DataSets> TemperatureError{FillWith, NotGivenReal};
    RealArray2<CurveSlots, DataSets> QualityError{FillWith, NotGivenReal};

    //! The working state of the curve generation of the data set in hand.
    struct FlashWorkspace {
        //! [Pa]; at most 1 Pa: no previous level (each stream starts afresh).
        Real WorkingPressure = NotGivenReal;
        Real BubbleTemperature = NotGivenReal;       //!< [K]; 0 single-phase
        Real BubbleTemperatureFound = NotGivenReal;  //!< [K]
        Real DewTemperature = NotGivenReal;          //!< [K]; 0 single-phase
        Real FirstPointVapourFraction = NotGivenReal;
        //! By component set: the first vapour at the bubble point, the first
        //! liquid at the dew point.
        RealArray1<Components> BubbleVapourComposition{FillWith, NotGivenReal};
        RealArray1<Components> DewLiquidComposition{FillWith, NotGivenReal};
        Real BubbleSlope = NotGivenReal;  //!< d(bubble temperature)/d(ln p) [K]
        Real DewSlope = NotGivenReal;     //!< d(dew temperature)/d(ln p) [K]
        Int NoSaturationCount = 0;
        Real WorkingCurvePressure = NotGivenReal;                              //!< [Pa]
        RealArray1<WorkingPoints> WorkingTemperature{FillWith, NotGivenReal};  //!< [K], rising
        RealArray1<WorkingPoints> WorkingVapourFraction{FillWith, NotGivenReal};
        //! (point, component set).
        RealArray2<WorkingPoints, Components> WorkingLiquidComposition{FillWith, NotGivenReal};
        RealArray2<WorkingPoints, Components> WorkingVapourComposition{FillWith, NotGivenReal};
        Int WorkingBubbleIndex = 0;
        Int WorkingDewIndex = 0;
        Int WorkingPointCount = 0;

        friend bool operator==(const FlashWorkspace&, const FlashWorkspace&) = default;
    };
    FlashWorkspace Flash{};

    //! The input T-h-x points of the data set whose input curve overrides its
    //! generated one (`ThxCode` 3 to 5), as the override reads them; filled
    //! before the override is asked for.
    struct InputThxTable {
        RealArray1<WorkingPoints> Temperature{FillWith, NotGivenReal};       //!< [K]
        RealArray1<WorkingPoints> SpecificEnthalpy{FillWith, NotGivenReal};  //!< [J/kg]
        //! Vapour mass fraction; the override calculates it for `ThxCode` 4.
        RealArray1<WorkingPoints> Quality{FillWith, NotGivenReal};
        Int BubbleIndex = 0;  //!< input point that is the bubble point, 0 none
        Int DewIndex = 0;     //!< input point that is the dew point, 0 none
        Int PointCount = 0;

        friend bool operator==(const InputThxTable&, const InputThxTable&) = default;
    };
    InputThxTable InputThx{};

    friend bool operator==(const PropertyWorkArrays&, const PropertyWorkArrays&) = default;
};

//! The store, built on first use.
PropertyWorkArrays& propertyWorkArrays();

//! Brings the store back to its fresh values (built once where no one has
//! used it yet).
void ResetPropertyWorkArrays();

}  // namespace pf
