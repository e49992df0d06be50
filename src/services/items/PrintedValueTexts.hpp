#pragma once
// The texts of a printed value check: the checked value and the violated pair
// of bounds, each in fields chosen by the number's size. The item checks of
// the exchanger input and of the property input print them alike.

#include <string>

#include "support/Types.hpp"

namespace pf {

//! The checked value in 10 columns (E10.3, F10.0, F10.2, F10.5 or F10.7 by its
//! size; F10.2 always for a temperature difference), printed from its third
//! column when its first three are blank; a value those would print as stars
//! in E14.7.
std::string PrintedValueText(Real v, Int kind);

//! "lower / upper )" in 24 columns, each bound in E10.3, F10.2 or F10.5 by its
//! size (E14.7 for one those would print as stars), the "/" moved right over blanks of the upper bound, printed without
//! up to four leading blanks.
std::string PrintedBoundsText(Real lower, Real upper);

}  // namespace pf
