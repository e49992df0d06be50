#pragma once
// Filing and fetching short lists of reals under a kind and two keys.

#include <span>

#include "support/Types.hpp"

namespace pf {

//! The pressure levels of a stream: kind 1, key (stream, 0).
inline constexpr Int kKeyedStreamPressures = 1;

//! - kind 0 empties the store.
//! - kind > 0 files values(1 to count) under (kind, a, b) as a new entry;
//!   `count` returns the number kept: at most 40 and at most the caller's
//!   buffer, 0 when the store's 100 entries are in use (the store is then not
//!   changed).
//! - kind < 0 fetches the first entry filed under (-kind, a, b): the first
//!   `count` places of `values` are set to not given, then filled from the
//!   entry; `count` returns the number fetched (0 when no entry matches). Both
//!   stop at the end of the caller's buffer.
void StoreOrFetchKeyedValues(Int kind, Int a, Int b, Int& count, std::span<Real> values);

}  // namespace pf
