#pragma once
// The metal temperature arrays of the results file's metal-temperature and grid
// blocks, with the kettle values of the exchanger checks. The first block is
// reset with the layout arrays, the rest with its own reset, both at start-up.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct MetalTemperatureFirstBlock {
    static constexpr Int Values = 401292;
    RealArray1<Values> values{FillWith, NotGivenReal};
    //! Kettle internal diameter, exchanger height in the kettle, maximum entrainment fraction, ...
    RealArray1<4> kettleValues{FillWith, NotGivenReal};
    Int kettleNozzleCount = 0;
};

//! The blocks after the first: defined with the results file's metal-temperature
//! and grid blocks, which no run writes yet.
struct MetalTemperatureFurtherBlocks {};

struct MetalTemperatureArrays {
    MetalTemperatureFirstBlock first;
    MetalTemperatureFurtherBlocks further;
};

//! The store, built on first use: it is large, and building it when the library
//! loads would cost every process that loads the engine.
MetalTemperatureArrays& metalTemperatureArrays();

}  // namespace pf
