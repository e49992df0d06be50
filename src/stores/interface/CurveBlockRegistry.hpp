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
    //! The component rows of the stream data sets (`Line350Rows`).
    decltype(PropertyInputStore::Line350Rows)* componentRows = nullptr;
    //! The phase compositions of the stream data sets (`StreamDataSetCompositions`).
    decltype(PropertyInputStore::StreamDataSetCompositions)* phaseCompositions = nullptr;
    //! The phase-split tables of the host's composition exchange block.
    decltype(PropertyInputStore::CompositionExchange::tables)* phaseSplitTables = nullptr;
};

extern CurveBlockRegistry curveBlockRegistry;

}  // namespace pf
