#pragma once
// The raise of the internal error for an index out of range, which every
// bounds-checked access of the engine calls. It stays inside the engine: the
// headers a host includes do without it (and without <source_location>).

#include <source_location>

#include "support/Types.hpp"

namespace pf {

//! Raises the internal error for index `index` outside 1..extent, naming the
//! routine that made the access.
[[noreturn]] void ThrowIndexError(Int index, Int extent, const std::source_location& where);

}  // namespace pf
