/*
 * Puts the property input store into its reset state, then gives the property-curve exchange
 * pointers to fields of that same store, and last sets up the unit tables that conversions need.
 */
#include "interface/InitialiseEngine.hpp"

#include "deck/PropertyInputStore.hpp"
#include "interface/PropertyCurveExchange.hpp"
#include "services/units/UnitsOfMeasure.hpp"
#include "stores/deck/PropertyInputStore.hpp"

namespace pf {

void InitialiseEngine() {
    ResetPropertyInputStore();
    PropertyInputStore& store = propertyInputStore();
    RegisterCurveDataAddresses(&store.StreamDataSetRows, &store.StreamDataSetCount, &store.StreamDataSetColumns,
                               &store.Line350Rows, &store.StreamDataSetCompositions,
                               &store.StreamCompositionExchange.tables);
    InitUnitTables();
}

}  // namespace pf
