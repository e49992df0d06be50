#pragma once
// Named words of `IgeomStr`(word, stream), the per-stream geometry codes of the
// array model. Only the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIgeomStrAdditionalHeaders = 3;    //!< its intermediate additional headers
inline constexpr Int kIgeomStrIntermediateHeaders = 4;  //!< its intermediate headers in one list at most
inline constexpr Int kIgeomStrPasses = 5;               //!< its passes in one layer type at most
//! The same over its header-fed sides, on units other than the standard core.
inline constexpr Int kIgeomStrHeaderFedPasses = 6;
inline constexpr Int kIgeomStrFirstHeader = 19;         //!< the first of its intermediate header numbers
inline constexpr Int kIgeomStrLastHeader = 20;          //!< the last of its intermediate header numbers
inline constexpr Int kIgeomStrInletSide = 21;           //!< first side that begins at its inlet
inline constexpr Int kIgeomStrOutletSide = 22;          //!< first side that ends at its outlet

}  // namespace pf
