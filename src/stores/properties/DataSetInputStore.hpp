#pragma once
// The data set input store: the checked and completed stream property input of
// a run, per stream data set, per stream and per component set. The data-set
// checks and the property input loaders fill it; the curve and phase-equilibrium
// layer reads and extends it until the next run of the property package.
//
// Tables are indexed from 1, the first index running fastest. Integers reset to
// 0, reals to NotGivenReal.

#include "stores/Capacities.hpp"
#include "stores/PhaseCodes.hpp"
#include "support/ArrayMadeOnUse.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Columns of a `PhasePropertyTable` (the liquid, vapour and second-liquid
//! tables, here and in the property work arrays): temperature [K], density,
//! specific heat, viscosity, thermal conductivity and, in the liquids' tables,
//! surface tension.
inline constexpr Int kTableTemperature = 1;
inline constexpr Int kTableDensity = 2;
inline constexpr Int kTableSpecificHeat = 3;
inline constexpr Int kTableViscosity = 4;
inline constexpr Int kTableConductivity = 5;
inline constexpr Int kTableSurfaceTension = 6;

struct DataSetInputStore {
    static constexpr Int DataSetCapacity = kDataSetCapacity;
    static constexpr Int StreamCount = kStreamCapacity;
    static constexpr Int ComponentCount = kCompositionComponentCapacity;
    static constexpr Int ComponentSetCapacity = kComponentSetCapacity;
    static constexpr Int CurveSlots = kCurveSlotCapacity;  //!< 24 input points and two inserted boundary points
    static constexpr Int PointCount = kCurvePointCapacity;
    static constexpr Int Phases = 3;  //!< 1 liquid, 2 vapour, 3 second liquid
    static constexpr Int PhaseProperties = 6;
    static constexpr Int ComponentValues = 12;
    static constexpr Int ComponentDetailSlots = 2;
    static constexpr Int CurveWorkColumnCount = 4;
    static constexpr Int KeyPoints = 6;        //!< 1 the bubble point, the last in use the dew point
    static constexpr Int KeyPointColumns = 3;  //!< temperature, specific enthalpy, quality

    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    DataSetInputStore() {}

    // -- per stream data set -------------------------------------------------
    //! The set's own number when it holds data, else 0.
    IntArray1<DataSetCapacity> DataSetInUse{};
    //! Pressure level of the set [Pa].
    RealArray1<DataSetCapacity> DataSetPressure{FillWith, NotGivenReal};
    //! Phase indicator of the stream's first set, on every set of the stream.
    IntArray1<DataSetCapacity> DataSetPhaseIndicator{};
    //! kLiquidOnly, kVapourOnly or kTwoPhase.
    IntArray1<DataSetCapacity> DataSetPhaseCode{};
    //! Curve points kept; 0 no usable curve.
    IntArray1<DataSetCapacity> DataSetPointCount{};
    //! Curve points that carry enthalpies; 0 until enthalpies exist.
    IntArray1<DataSetCapacity> DataSetEnthalpyPointCount{};
    //! (slot, set): the input point number of the slot-th curve point.
    IntArray2<CurveSlots, DataSetCapacity> CurvePointOrder{};
    //! (phase, set): first and last curve point at which the phase is present; 0 absent.
    IntArray2<Phases, DataSetCapacity> PhaseFirstPoint{};
    IntArray2<Phases, DataSetCapacity> PhaseLastPoint{};
    //! (flag, set): 1 when a bubble point (flag 1) or a dew point (flag 2) is in the data.
    IntArray2<2, DataSetCapacity> BoundaryPointsGiven{};
    //! Curve point before the two-phase region, and the one after it.
    IntArray1<DataSetCapacity> BubblePointIndex{};
    IntArray1<DataSetCapacity> DewPointIndex{};
    //! 1 when the second-liquid range is not empty.
    IntArray1<DataSetCapacity> SecondLiquidPresent{};
    //! (slot, phase, set): k for every curve point k inside the phase's range.
    IntArray3<CurveSlots, Phases, DataSetCapacity> PhasePointList{};
    //! (slot, quantity, set): temperature [K], specific enthalpy [J/kg] and
    //! quality (vapour mass fraction) of each curve point.
    RealArray3<CurveSlots, 3, DataSetCapacity> InputThxCurve{FillWith, NotGivenReal};
    //! (point, set): cumulative heat load of each curve point [W].
    RealArray2<PointCount, DataSetCapacity> HeatLoadInput{FillWith, NotGivenReal};
    //! (point, property, set): temperature, density, specific heat, viscosity,
    //! thermal conductivity, surface tension of the liquid.
    RealArray3<PointCount, PhaseProperties, DataSetCapacity> LiquidPropertyInput{FillWith, NotGivenReal};
    //! The same for the vapour; property 6 stays empty.
    RealArray3<PointCount, PhaseProperties, DataSetCapacity> VapourPropertyInput{FillWith, NotGivenReal};
    //! The same for the second liquid, at the curve temperatures.
    RealArray3<PointCount, PhaseProperties, DataSetCapacity> SecondLiquidPropertyInput{FillWith, NotGivenReal};
    //! (point, word, set): power-law consistency A (word 1) and exponent n (word 2).
    RealArray3<PointCount, 2, DataSetCapacity> NonNewtonianInput{FillWith, NotGivenReal};
    //! (slot, set): second-liquid mass fraction of each curve point.
    RealArray2<CurveSlots, DataSetCapacity> SecondLiquidFraction{FillWith, NotGivenReal};
    //! (slot, phase, set): specific enthalpy of each phase [J/kg].
    RealArray3<CurveSlots, Phases, DataSetCapacity> PhaseEnthalpy{FillWith, NotGivenReal};
    //! (slot, phase, set): molecular weight of each phase [kg/kmol].
    RealArray3<CurveSlots, Phases, DataSetCapacity> PhaseMolWeight{FillWith, NotGivenReal};
    //! (slot, component, set): mole fraction of each component in the phase.
    //! Made on use (ArrayMadeOnUse.hpp), set by set: a reset does not write
    //! them, and a run fills only the sets it has.
    using CompositionTable = ArrayMadeOnUse<Real, CurveSlots, ComponentCount, DataSetCapacity>;
    CompositionTable LiquidComposition{FillWith, NotGivenReal};
    CompositionTable VapourComposition{FillWith, NotGivenReal};
    CompositionTable SecondLiquidComposition{FillWith, NotGivenReal};
    //! (slot, phase, set): mole fraction of each phase at each point.
    RealArray3<CurveSlots, Phases, DataSetCapacity> PhaseMoleFraction{FillWith, NotGivenReal};
    //! (slot, column, set): kept aligned with the curve when a point is inserted.
    RealArray3<CurveSlots, CurveWorkColumnCount, DataSetCapacity> CurveWorkColumns{FillWith, NotGivenReal};
    //! The key points of a two-phase set between its stream's pressure levels:
    //! (point, column) with point 1 the bubble point, point `KeyPointCount`
    //! the dew point and up to two intermediate points between them; columns
    //! temperature [K], specific enthalpy [J/kg] and quality; the slopes are
    //! the same columns' derivatives along ln p ([K], [J/kg], 1). The
    //! write-back of the curves stores them for a stream of one two-phase
    //! level, the key-point tables for a stream of several.
    struct KeyPointTable {
        RealArray2<KeyPoints, KeyPointColumns> KeyPointValues{FillWith, NotGivenReal};
        RealArray2<KeyPoints, KeyPointColumns> KeyPointSlopes{FillWith, NotGivenReal};
        Int KeyPointCount = 0;
        friend bool operator==(const KeyPointTable&, const KeyPointTable&) = default;
    };
    Array1<KeyPointTable, DataSetCapacity> SingleLevelBoundaryData{};

    // -- per stream ----------------------------------------------------------
    //! First and last data set of the stream; 0 none.
    IntArray1<StreamCount> StreamFirstDataSet{};
    IntArray1<StreamCount> StreamLastDataSet{};
    IntArray1<StreamCount> StreamComponentCount{};
    //! 3 for a stream whose data source is 3, else 1.
    IntArray1<StreamCount> StreamSourceClass{};
    IntArray1<StreamCount> StreamOutputCode{};
    //! 1 several pressure levels, 2 one level. Not the pressure-dependence code
    //! of the property work arrays (1 first level alone, 2 bracketing levels),
    //! which is a word of each set, not of the input.
    IntArray1<StreamCount> StreamLevelMode{};
    //! Property package of the stream, 0 to 7.
    IntArray1<StreamCount> StreamPropertyPackage{};
    //! 0 no flow with the properties, 1 heat-load input with a required flow, 2 flow given.
    IntArray1<StreamCount> StreamFlowMode{};
    //! Flow for the heat load [kg/s].
    RealArray1<StreamCount> StreamPropertyFlow{FillWith, NotGivenReal};
    //! [kg/kmol]
    RealArray1<StreamCount> StreamMolecularWeight{FillWith, NotGivenReal};
    IntArray1<StreamCount> StreamCompositionBasis{};
    IntArray1<StreamCount> StreamCompositionCount{};
    //! (component, stream) [kg/kmol], and the normalised fractions.
    RealArray2<ComponentCount, StreamCount> ComponentMolecularWeight{FillWith, NotGivenReal};
    RealArray2<ComponentCount, StreamCount> StreamMassFractions{FillWith, NotGivenReal};
    RealArray2<ComponentCount, StreamCount> StreamMoleFractions{FillWith, NotGivenReal};
    //! (component, stream): 1 present (amount above 1e-10), 2 absent.
    IntArray2<ComponentCount, StreamCount> ComponentPresent{};
    //! (component, stream): classification of the component between the phases.
    IntArray2<ComponentCount, StreamCount> ComponentPhaseClass{};
    //! (counter, stream): counts of given component values.
    IntArray2<ComponentValues, StreamCount> ComponentValueCounts{};
    //! 1 when every molecular weight was usable for normalising.
    IntArray1<StreamCount> ComponentWeightsValid{};
    IntArray1<StreamCount> PhaseCompositionGiven{};
    IntArray1<StreamCount> PhaseEnthalpiesGiven{};
    IntArray1<StreamCount> PhaseMolWeightsGiven{};
    IntArray1<StreamCount> NonNewtonianDataGiven{};
    IntArray1<StreamCount> StreamDatabankCode{};
    //! (word, stream): first and last component set of the stream.
    IntArray2<2, StreamCount> StreamComponentSetRange{};
    //! (word, stream): lower and upper temperature limit [K].
    RealArray2<2, StreamCount> StreamTemperatureLimits{FillWith, NotGivenReal};
    IntArray1<StreamCount> StreamVleMethod{};

    // -- per component set ---------------------------------------------------
    IntArray1<ComponentSetCapacity> ComponentSetStream{};
    IntArray1<ComponentSetCapacity> ComponentSetNumberInStream{};
    IntArray1<ComponentSetCapacity> ComponentSetPhase{};
    IntArray1<ComponentSetCapacity> ComponentSetDatabankCode{};
    //! (value, component, slot): the checked component values of lines 350
    //! (values 1-6) and 351 (7-12) of the first two streams with a composition list.
    RealArray3<ComponentValues, ComponentCount, ComponentDetailSlots> ComponentDetailTable{FillWith, NotGivenReal};

    //! The highest stream number that has a data set.
    Int PropertyStreamCount = 0;

    friend bool operator==(const DataSetInputStore&, const DataSetInputStore&) = default;
};

//! The store, built on first use: at 1.6 MB it would cost every process that
//! loads the engine.
DataSetInputStore& dataSetInputStore();

//! The whole store back to its reset state, `PropertyStreamCount` included.
void ResetDataSetInputStore();

}  // namespace pf
