#pragma once
// The unit conversion of an input deck: the deck store and the deck's stream
// property data between each block's unit system and SI.

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Directions of a deck conversion.
inline constexpr Int kSIToDeck = 1;  //!< component data included
inline constexpr Int kDeckToSI = 2;
inline constexpr Int kSIToDeckWithoutComponents = 3;

//! Converts the deck store in place in direction `mode`, between each block's
//! unit system and SI; a block without a unit system takes defaultCode on the
//! way back. Logs note 87 ("... without warnings") when the run's status counts
//! no warning after the conversion, the deck reader's included.
void ConvertDeckUnits(Int mode, Int defaultCode, RunStatus& status);

//! Converts one deck value in place by the quantity kind of its line and item,
//! from unitSystemCode to SI while a deck-to-SI conversion is in progress, and
//! back while an SI-to-deck conversion is; values not given and items without
//! a quantity kind stay as they are.
void ConvertDeckValue(Int lineNumber, Int itemNumber, Int unitSystemCode, Real& value);

}  // namespace pf
