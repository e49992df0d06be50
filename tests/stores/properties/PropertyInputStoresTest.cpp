/*
 * Tests that the resets of the property input stores leave nothing of their earlier content
 * behind. The first test fills stores with dirt, resets them and compares them with the fresh
 * state, which catches a member the reset passes over. The second pins down what the fresh state
 * is, since a wrong initialiser would agree with itself in the first. The stores are shared by the
 * whole program, so each test resets what it reads.
 */
#include <gtest/gtest.h>

#include "properties/input/KeyedValues.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/properties/input/ComponentExchangeVectors.hpp"
#include "stores/properties/input/KeyedValueStore.hpp"
#include "tests/common/StoreResetCheck.hpp"

namespace pf {
namespace {

TEST(PropertyInputStoreResets, EveryStoreIsFreshAfterItsReset) {
    {
        SCOPED_TRACE("property input tables");
        // A table made on use keeps its stale memory, unmade.
        fixtures::DirtyEveryByte(propertyInputTables());
        ResetPropertyInputTables();
        EXPECT_TRUE(fixtures::IsFreshOverDirtyBytes(propertyInputTables()));
    }
    {
        SCOPED_TRACE("data set input store");
        // The dirt has to come before the reset: on a store that was already fresh, a reset that
        // skips a member would pass unnoticed.
        fixtures::DirtyEveryByte(dataSetInputStore());
        ResetDataSetInputStore();
        EXPECT_TRUE(fixtures::IsFreshOverDirtyBytes(dataSetInputStore()));
    }
    {
        SCOPED_TRACE("component exchange vectors");
        EXPECT_TRUE(fixtures::ResetGivesFreshStore(componentExchangeVectors, ResetComponentExchangeVectors));
    }
    {
        SCOPED_TRACE("stream composition exchange");
        // The check is given this one member and its own reset, so it says nothing about the rest
        // of propertyInputStore().
        EXPECT_TRUE(fixtures::ResetGivesFreshStore(propertyInputStore().StreamCompositionExchange,
                                                   ResetStreamCompositionExchange));
    }
    {
        SCOPED_TRACE("keyed value store (its clear)");
        EXPECT_TRUE(fixtures::ResetGivesFreshStore(keyedValueStore, [] {
            // The clear is a call with three zeros and an empty list. The count is a named
            // variable for the call to take, and its value is not looked at afterwards.
            Int count = 0;
            StoreOrFetchKeyedValues(0, 0, 0, count, {});
        }));
    }
}

// The reset values themselves: every real not given, every integer 0.
TEST(PropertyInputStoreResets, ResetValuesAreNotGivenRealsAndZeroIntegers) {
    ResetPropertyInputTables();
    const PropertyInputTables& t = propertyInputTables();
    // ASSERT stops the test at the first wrong element, where EXPECT would report a failure for
    // each element of a large table.
    for (Int k = 1; k <= t.DataBlockHeader.size(); ++k) ASSERT_EQ(t.DataBlockHeader.flat(k), NotGivenReal);
    for (Int k = 1; k <= t.DataBlockPoints.size(); ++k) ASSERT_EQ(t.DataBlockPoints.flat(k), NotGivenReal);
    for (Int k = 1; k <= t.ComponentConstantTable.size(); ++k)
        ASSERT_EQ(t.ComponentConstantTable.flat(k), NotGivenReal);
    // The count is taken before any element is read, so it shows the reset's work alone. The read
    // that follows takes the last index of every dimension, which must give the not-given value
    // though no slice exists.
    EXPECT_EQ(t.DataBlockCompositions.MadeSlices(), 0);
    EXPECT_EQ(t.DataBlockCompositions(PropertyInputTables::PointCount, PropertyInputTables::CompositionColumns,
                                      PropertyInputTables::DataBlockCapacity),
              NotGivenReal);
    for (Int k = 1; k <= t.StreamBlockRange.size(); ++k) ASSERT_EQ(t.StreamBlockRange.flat(k), 0);
    for (Int p = 1; p <= PropertyInputTables::DataBlockCapacity; ++p) ASSERT_EQ(t.DataBlockUnitCode(p), 0);
    EXPECT_EQ(t.PropertyInputTableCounts(kTableBlockCount), 0);
    EXPECT_EQ(t.PropertyInputTableCounts(kTableComponentCounter), 0);

    ResetDataSetInputStore();
    const DataSetInputStore& d = dataSetInputStore();
    EXPECT_EQ(d.PropertyStreamCount, 0);
    EXPECT_EQ(d.LiquidComposition.MadeSlices(), 0);
    EXPECT_EQ(d.SecondLiquidComposition(DataSetInputStore::CurveSlots, DataSetInputStore::ComponentCount,
                                        DataSetInputStore::DataSetCapacity),
              NotGivenReal);
    for (Int k = 1; k <= d.CurvePointOrder.size(); ++k) ASSERT_EQ(d.CurvePointOrder.flat(k), 0);
    // A boundary record holds both reals and an integer count, so both reset values are checked on
    // the same record.
    EXPECT_EQ(d.SingleLevelBoundaryData(40).KeyPointSlopes(6, 3), NotGivenReal);
    EXPECT_EQ(d.SingleLevelBoundaryData(40).KeyPointCount, 0);
    EXPECT_EQ(d.StreamMolecularWeight(20), NotGivenReal);
    EXPECT_EQ(d.ComponentDetailTable(12, 50, 2), NotGivenReal);
}

}  // namespace
}  // namespace pf
