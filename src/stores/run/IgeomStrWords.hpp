#pragma once
// Named words of `IgeomStr`(word, stream), the per-stream geometry codes of the
// array model. Only the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIgeomStrIntermediateHeaders = 4;  //!< its intermediate headers in one list at most
inline constexpr Int kIgeomStrPasses = 5;               //!< its passes in one layer type at most
inline constexpr Int kIgeomStrFirstHeader = 19;         //!< the first of its intermediate header numbers
inline constexpr Int kIgeomStrLastHeader = 20;          //!< the last of its intermediate header numbers

}  // namespace pf
