#pragma once
// The run status: three words passed as the last argument to nearly every routine.

#include "support/FixedArray.hpp"

namespace pf {

//! Word 1 the error count, word 2 the result of the last check (1 error,
//! -1 warning, 0 accepted, -2 not given), word 3 the warning count.
using RunStatus = IntArray1<3>;

inline constexpr Int kRunErrors = 1;
inline constexpr Int kRunLastCheck = 2;
inline constexpr Int kRunWarnings = 3;

}  // namespace pf
