#pragma once
// The property input tables: the raw stream and component property input of a
// run in table form, one data block per stream data set. The table copy fills
// them from the deck-form property input store and writes them back; the unit
// conversion of a deck's property data and the deck writer work on them.
//
// Tables are indexed from 1, the first index running fastest.

#include "stores/Capacities.hpp"
#include "support/ArrayMadeOnUse.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct PropertyInputTables {
    static constexpr Int DataBlockCapacity = 40;  //!< one block per stream data set
    static constexpr Int StreamCount = kStreamCapacity;
    static constexpr Int HeaderValues = 26;
    static constexpr Int PropertyColumns = 40;
    static constexpr Int PointCount = kCurvePointCapacity;
    static constexpr Int ComponentValues = 12;
    static constexpr Int ComponentCount = kCompositionComponentCapacity;
    static constexpr Int ComponentSetCapacity = kComponentSetCapacity;
    static constexpr Int CompositionColumns = 150;  //!< 3 phases x 50 components

    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    PropertyInputTables() {}

    //! (value, block): values 1-6 line 302 items 1-6 (value 1 the stream number
    //! of the block), 7-12 line 303, 13-18 line 304, 19-24 line 305, 25 and 26
    //! line 306 items 1 and 2.
    RealArray2<HeaderValues, DataBlockCapacity> DataBlockHeader{FillWith, NotGivenReal};
    //! (point, column, block): the point lines 310 to 349, each in the column
    //! the property line column map gives it.
    RealArray3<PointCount, PropertyColumns, DataBlockCapacity> DataBlockPoints{FillWith, NotGivenReal};
    //! (value, component, component set): component constants in table form.
    RealArray3<ComponentValues, ComponentCount, ComponentSetCapacity> ComponentConstantTable{FillWith, NotGivenReal};
    //! (point, column, block): phase-composition columns beside the point lines;
    //! nothing fills or reads them yet, so they stay not given. Made on use
    //! (ArrayMadeOnUse.hpp): a reset does not write them.
    ArrayMadeOnUse<Real, PointCount, CompositionColumns, DataBlockCapacity> DataBlockCompositions{FillWith,
                                                                                                  NotGivenReal};
    //! (word, stream): the first (kBlockRangeFirst) and last (kBlockRangeLast)
    //! data block of each stream; 0 none.
    IntArray2<2, StreamCount> StreamBlockRange{};
    //! The unit system code of each block's input.
    IntArray1<DataBlockCapacity> DataBlockUnitCode{};
    //! kTableBlockCount: data blocks in the tables; kTableComponentCounter: the
    //! counter of the component data unit conversion.
    IntArray1<2> PropertyInputTableCounts{};

    friend bool operator==(const PropertyInputTables&, const PropertyInputTables&) = default;
};

//! Words of `StreamBlockRange`.
inline constexpr Int kBlockRangeFirst = 1;
inline constexpr Int kBlockRangeLast = 2;
//! Words of `PropertyInputTableCounts`.
inline constexpr Int kTableBlockCount = 1;
inline constexpr Int kTableComponentCounter = 2;

//! The tables, built on first use: at 1.6 MB they would cost every process
//! that loads the engine.
PropertyInputTables& propertyInputTables();

//! Every table back to not given, every range, unit code and count to 0.
void ResetPropertyInputTables();

}  // namespace pf
