#pragma once
// The used length of a blank-padded 255-character file name.

#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! One more than the length of the name without trailing blanks (characters 1
//! and 255 are never looked at; characters equal to character 254 count as padding).
Int TrimmedPathLength(const FixedText<255>& name);

}  // namespace pf
