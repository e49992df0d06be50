#pragma once
// The calculation cells of the simulation: one per step across the core,
// axial station and layer group. The cell of width step w (1 to W), axial
// station i (1 to n) and layer group g (1 to G) is cell
// ((g - 1) n + (i - 1)) W + w, and the cell count is W n G, which the axial
// grid of the geometry preprocessing keeps within kCellCapacity. Cleared
// (`ClearCellGrid`) with the network model at the start of every simulation run.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Integer words of a cell.
inline constexpr Int kCellFirstPoint = 1;  //!< first point of the cell's chain

//! Real words of a cell [m]. Words 7 to 10 belong to the solver steps (word 7
//! the wall temperature of the cell's element [K]).
inline constexpr Int kCellAxialPosition = 1;        //!< of the station, from end A
inline constexpr Int kCellWidthPosition = 2;        //!< across the width
inline constexpr Int kCellHalfToPrevious = 3;       //!< half the distance to the previous station, 0 at the first
inline constexpr Int kCellHalfToNext = 4;           //!< half the distance to the next station, 0 at the last
inline constexpr Int kCellHalfToPreviousWidth = 5;  //!< half the distance to the previous width position
inline constexpr Int kCellHalfToNextWidth = 6;      //!< half the distance to the next width position
inline constexpr Int kCellWallTemperature = 7;

struct CellGrid {
    static constexpr Int MaxCells = kCellCapacity;
    static constexpr Int Words = 10;

    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    CellGrid() {}

    Int CellCount = 0;
    IntArray2<Words, MaxCells> Integers{};                      //!< (word, cell)
    RealArray2<Words, MaxCells> Reals{FillWith, NotGivenReal};  //!< (word, cell)
};

//! The store, built on first use.
CellGrid& cellGrid();

//! Cell count 0, every integer word 0, every real word not given.
void ClearCellGrid();

}  // namespace pf
