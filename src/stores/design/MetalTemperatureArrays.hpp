#pragma once
// The metal temperature arrays of the results file's metal-temperature and grid
// blocks, with the kettle values of the exchanger checks. The first block is
// reset with the layout arrays, the rest with its own reset, both at start-up.
// The large tables are made on use (ArrayMadeOnUse.hpp): a run that leaves
// them unwritten never touches their memory, and every reader sees them not
// given.

#include "stores/Capacities.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "support/ArrayMadeOnUse.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct MetalTemperatureFirstBlock {
    static constexpr Int Values = 401292;
    //! User-provided, as the further blocks'.
    MetalTemperatureFirstBlock() {}
    ArrayMadeOnUse<Real, Values> values{FillWith, NotGivenReal};
    //! Kettle internal diameter, exchanger height in the kettle, maximum entrainment fraction, ...
    RealArray1<4> kettleValues{FillWith, NotGivenReal};
    Int kettleNozzleCount = 0;
    friend bool operator==(const MetalTemperatureFirstBlock&, const MetalTemperatureFirstBlock&) = default;
};

//! The blocks after the first: the values of the results file's
//! metal-temperature and crossflow grid blocks, which only the simulation
//! programs fill.
struct MetalTemperatureFurtherBlocks {
    //! Values in one set of metal temperatures (one per profile point).
    static constexpr Int MaxProfilePoints = kCompositePointCapacity;
    //! Sets: one common wall, or the end plates and every parting sheet.
    static constexpr Int MaxSets = kLayerPositionCapacity + 1;
    //! Grid columns across a cross-flow pass, grid rows along each pass, passes.
    static constexpr Int GridColumns = 19;
    static constexpr Int GridRowsPerPass = 19;
    static constexpr Int MaxPasses = StreamLayoutInput::DeckLayout::MaxPasses;
    static constexpr Int GridRows = GridRowsPerPass * MaxPasses;
    using GridValues = ArrayMadeOnUse<Real, GridColumns, GridRows, kStreamCapacity>;

    //! User-provided, so that a reset (which value-initialises the blocks)
    //! gives the members their initialisers without first zeroing the memory
    //! of the tables made on use.
    MetalTemperatureFurtherBlocks() {}

    //! Values per set, N.
    Int ProfileCount = 0;
    //! Value i of set k at (k - 1) N + i [K].
    ArrayMadeOnUse<Real, MaxProfilePoints * MaxSets> MetalTemperatures{FillWith, NotGivenReal};
    //! (column, row, stream): the stream's state on the grid of its passes;
    //! the pressure without the stream's reference pressure [Pa].
    GridValues GridPressurePart{FillWith, NotGivenReal};
    GridValues GridTemperature{FillWith, NotGivenReal};                         //!< [K]
    GridValues GridEnthalpy{FillWith, NotGivenReal};                            //!< [J/kg]
    GridValues GridQuality{FillWith, NotGivenReal};                             //!< vapour mass fraction
    RealArray1<kStreamCapacity> GridReferencePressure{FillWith, NotGivenReal};  //!< [Pa]
    friend bool operator==(const MetalTemperatureFurtherBlocks&, const MetalTemperatureFurtherBlocks&) = default;
};

struct MetalTemperatureArrays {
    MetalTemperatureFirstBlock first;
    MetalTemperatureFurtherBlocks further;
};

//! The store, built on first use: it is large, and building it when the library
//! loads would cost every process that loads the engine.
MetalTemperatureArrays& metalTemperatureArrays();

//! Bring the first block, or the blocks after it, back to their fresh values
//! (the store built once where no one has used it yet).
void ResetMetalTemperatureFirstBlock();
void ResetMetalTemperatureFurtherBlocks();

}  // namespace pf
