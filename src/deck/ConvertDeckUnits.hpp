#pragma once
// The unit conversion of an input deck: the deck store and the deck's stream
// property data between each block's unit system and SI.

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Converts the deck store in place: mode 2 from each block's unit system to SI,
//! 1 from SI back to each block's unit system (component data included), 3 as 1
//! without the component data; a block without a unit system takes
//! defaultCode on the way back. Logs note 87 ("... without warnings") when the
//! run's status counts no warning after the conversion, the deck reader's included.
void ConvertDeckUnits(Int mode, Int defaultCode, RunStatus& status);

//! Converts one deck value in place by the quantity kind of its line and item,
//! from unitSystemCode to SI while a deck-to-SI conversion is in progress, and
//! back while an SI-to-deck conversion is; values not given and items without
//! a quantity kind stay as they are.
void ConvertDeckValue(Int lineNumber, Int itemNumber, Int unitSystemCode, Real& value);

}  // namespace pf
