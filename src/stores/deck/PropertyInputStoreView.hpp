#pragma once
// The property input store's read view: the store's shape and a read-only
// access to it, for code that only reads it. Code that writes it includes
// `PropertyInputStore.hpp`, which only the folders the layer table lists may
// include.
//
// The property input store: where property input waits for the property
// package, whichever way it came. The deck reader files the property lines 300
// to 499 into it; the host's property-curve exchange reads and writes the
// stream data sets directly. Per `StreamDataSet` (at most 40) a row form and a
// column form, per `ComponentDataSet` (at most 20) rows of six values.
//
// Tables are indexed from 1, the first index running fastest; a row holds six
// reals, item index fastest.

#include "stores/Capacities.hpp"
#include "support/ArrayMadeOnUse.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Items of a data set's line 305 (`PropertyInputStore::Line305Values`).
inline constexpr Int kLine305ShearRate = 1;
inline constexpr Int kLine305FirstExponent = 2;
inline constexpr Int kLine305SecondExponent = 3;

//! Values of a component row (`PropertyInputStore::Line350Rows`, and the
//! checked copy `DataSetInputStore::ComponentDetailTable`): values 1 to 6 are
//! items 1 to 6 of line 350, values 7 to 12 items 1 to 6 of line 351.
inline constexpr Int kComponentMolecularWeight = 2;      //!< [kg/kmol]
inline constexpr Int kComponentCriticalTemperature = 3;  //!< [K]
inline constexpr Int kComponentCriticalPressure = 4;     //!< [Pa]
inline constexpr Int kComponentAmount = 7;               //!< the component's share of the stream's composition
inline constexpr Int kComponentAcentricFactor = 8;
inline constexpr Int kComponentDipoleMoment = 9;
inline constexpr Int kComponentNormalBoilingPoint = 10;  //!< [K]
inline constexpr Int kComponentLiquidMolarVolume = 11;

//! The phase-split tables of the host's composition exchange block
//! (`PropertyInputStore::CompositionExchange::tables`): one table per phase,
//! each (value, column, stream) of 51 values a column, the columns below.
inline constexpr Int kSplitWholeStream = 1;
inline constexpr Int kSplitLiquid = 2;
inline constexpr Int kSplitVapour = 3;
inline constexpr Int kSplitSecondLiquid = 4;
inline constexpr Int kSplitMoleFractionsIn = 1;  //!< at the stream's inlet
inline constexpr Int kSplitMassFractionsIn = 2;
inline constexpr Int kSplitMassFlowsIn = 3;       //!< [kg/s]
inline constexpr Int kSplitMoleFractionsOut = 4;  //!< at the stream's outlet
inline constexpr Int kSplitMassFractionsOut = 5;
inline constexpr Int kSplitMassFlowsOut = 6;  //!< [kg/s]

struct PropertyInputStore {
    static constexpr Int ItemsPerRow = 6;
    static constexpr Int ComponentSetCapacity = kComponentSetCapacity;
    static constexpr Int StreamSetCapacity = kDataSetCapacity;
    static constexpr Int ComponentRows = 59;
    //! The row of a component set that holds its line 403 (the constants).
    static constexpr Int ComponentLine403Row = 21;
    static constexpr Int StreamRows = 75;
    static constexpr Int InteractionCapacity = 10;
    static constexpr Int ColumnCount = 49;  //!< lines 301 to 349
    static constexpr Int PointCount = kCurvePointCapacity;
    static constexpr Int Line350Capacity = 20;
    static constexpr Int Line350RowSlots = 50;
    static constexpr Int Line350RowLength = 12;
    static constexpr Int CompositionComponents = kCompositionComponentCapacity;
    static constexpr Int Phases = 3;
    static constexpr Int ExchangeStreams = kStreamCapacity;

    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    PropertyInputStore() {}

    // -- headers, names and units ------------------------------------------
    //! Row 1 (the first line 402) of each component data set, copied on request.
    RealArray2<ItemsPerRow, ComponentSetCapacity> ComponentDataSetHeaders{FillWith, NotGivenReal};
    //! `ComponentDataSetCount` at the time of that copy.
    Int ComponentDataSetHeaderCount = 0;
    Array1<FixedText<20>, ComponentSetCapacity> ComponentDataSetNames{};
    Array1<FixedText<20>, ComponentSetCapacity> ComponentDataSetAltNames{};
    Array1<FixedText<20>, StreamSetCapacity> StreamDataSetNames{};
    Array1<FixedText<20>, StreamSetCapacity> StreamDataSetAltNames{};
    //! Items 1 to 4 of line 300: two data bank units and two output units.
    IntArray1<4> PropertyLine300Units{};
    //! The field mode with which a held line is parsed again (72: free fields).
    Int PropertyFieldMode = 72;

    // -- data sets ---------------------------------------------------------
    //! (item, row, set): rows 1-20 successive lines 402, 21-23 lines 403-405,
    //! 24-35 lines 41x, 36-47 lines 42x, 48-59 lines 43x.
    RealArray3<ItemsPerRow, ComponentRows, ComponentSetCapacity> ComponentDataSetRows{FillWith, NotGivenReal};
    //! (item, row, set): rows 1-3 lines 302-304, 4-27 lines 31x, 28-51 lines 32x, 52-75 lines 33x.
    RealArray3<ItemsPerRow, StreamRows, StreamSetCapacity> StreamDataSetRows{FillWith, NotGivenReal};
    //! Line 441 values.
    RealArray2<ItemsPerRow, InteractionCapacity> InteractionRows{FillWith, NotGivenReal};
    Int ComponentDataSetCount = 0;
    Int StreamDataSetCount = 0;
    Int InteractionRowCount = 0;
    //! Component sets in use after the legacy loader: the filed sets and those
    //! it appends for single-component streams (at most ComponentSetCapacity).
    Int ComponentSetTotal = 0;
    //! The component data set current when each interaction row was read.
    IntArray1<InteractionCapacity> InteractionRowSet{};
    IntArray1<ComponentSetCapacity> ComponentDataSetUnitCodes{FillWith, 1};
    IntArray1<StreamSetCapacity> StreamDataSetUnitCodes{};
    //! 1: lines 41x to 43x one line per line number; 0: table form (after 410, 420 or 430).
    IntArray1<ComponentSetCapacity> ComponentDataSetListForm{FillWith, 1};
    //! The same for lines 31x to 33x (table form after 310, 320 or 330).
    IntArray1<StreamSetCapacity> StreamDataSetListForm{FillWith, 1};
    //! 0 or negative: stream data set context; positive: component data set
    //! context; in a change run its magnitude is the set chosen by the change data.
    Int CurrentPropertySet = 0;
    //! Lines read in the current set's first, second and third decade, and lines 402.
    IntArray1<4> PropertyLineCounters{};
    //! Columns 12 to 51 of line 301.
    Array1<FixedText<40>, StreamSetCapacity> StreamDataSetTitles{};
    //! Line 305: items `kLine305ShearRate` (the reference shear rate [1/s]),
    //! `kLine305FirstExponent` and `kLine305SecondExponent` (the power-law
    //! exponents) of non-Newtonian liquid input.
    RealArray2<ItemsPerRow, StreamSetCapacity> Line305Values{FillWith, NotGivenReal};
    //! 0; 1 when line 305 was read; 3 when line 318 or 319 was read.
    IntArray1<StreamSetCapacity> Line305Code{};
    //! (point, column, set): column k holds line 300 + k, points 1-6 from the
    //! plain line, 7-12, 13-18, 19-24 from the lines with "A", "B", "C".
    RealArray3<PointCount, ColumnCount, StreamSetCapacity> StreamDataSetColumns{FillWith, NotGivenReal};
    // The two tables below are made on use (ArrayMadeOnUse.hpp), set by set: a
    // reset does not write them, and a run fills only the sets it has.
    //! (item, row, set): successive lines 350 of a set, six values each, at most 20 rows.
    ArrayMadeOnUse<Real, Line350RowLength, Line350RowSlots, StreamSetCapacity> Line350Rows{FillWith, NotGivenReal};
    //! (phase, component, point, set): lines 351 to 390.
    ArrayMadeOnUse<Real, Phases, CompositionComponents, PointCount, StreamSetCapacity> StreamDataSetCompositions{
        FillWith, NotGivenReal};
    //! Lines 350 read per set.
    IntArray1<StreamSetCapacity> Line350Count{};

    //! The host's composition exchange block, reset by the property package.
    struct CompositionExchange {
        //! User-provided, as the store's.
        CompositionExchange() {}
        Array1<RealArray3<51, 10, ExchangeStreams>, 4> tables{
            FillWith, RealArray3<51, 10, ExchangeStreams>{FillWith, NotGivenReal}};
        IntArray2<3, ExchangeStreams> codes{};
        IntArray1<ExchangeStreams> counts{};
        Int count = 0;
        friend bool operator==(const CompositionExchange&, const CompositionExchange&) = default;
    };
    CompositionExchange StreamCompositionExchange{};

    //! 1 after a refused set header (a missing S or C, or too many sets): the
    //! lines up to the next 301 or 401 line are ignored.
    Int IgnoringSetLines = 0;
    //! Property lines filed with a finding of the reader (a value it could not
    //! read or take, a line it refused or that came again): the property data
    //! are then not "converted and tidied without warnings".
    Int LinesWithFindings = 0;

    friend bool operator==(const PropertyInputStore&, const PropertyInputStore&) = default;
};

//! The store as code that only reads it sees it, built on first use as
//! `propertyInputStore()`.
const PropertyInputStore& propertyInputStoreView();

}  // namespace pf
