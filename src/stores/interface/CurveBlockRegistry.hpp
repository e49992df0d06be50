#pragma once
// Where the property-curve exchange finds the blocks of the property input
// store that it reads and writes: registered once by the engine's one-time
// initialisation and fixed for the life of the process (never reset).

#include "stores/deck/PropertyInputStore.hpp"

namespace pf {

struct CurveBlockRegistry {
    //! The row form of the stream data sets (`StreamDataSetRows`).
    decltype(PropertyInputStore::StreamDataSetRows)* dataSetRows = nullptr;
    //! The data-set count that follows them.
    Int* dataSetCount = nullptr;
    //! The column form of the stream data sets (`StreamDataSetColumns`).
    decltype(PropertyInputStore::StreamDataSetColumns)* dataSetColumns = nullptr;
};

extern CurveBlockRegistry curveBlockRegistry;

}  // namespace pf
