#pragma once
// The bounds of the files the engine reads.

#include <cstdint>

namespace pf {

//! The largest file the engine reads through the unit table (an input deck, the
//! fin data bank, the message texts): 16 MiB, a bound far above any real one
//! that keeps a run from reading without end.
inline constexpr std::int64_t kLargestReadFile = 16 * 1024 * 1024;

}  // namespace pf
