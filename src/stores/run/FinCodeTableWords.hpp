#pragma once
// Named words of `FinCodeTable`(word, fin slot), the fin codes of the array
// model. Only the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kFinCodeNumber = 1;  //!< the fin's code number

}  // namespace pf
