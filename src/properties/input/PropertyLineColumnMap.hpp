#pragma once
// Where each point line 310 to 349 of a stream data set lives among the 40
// property columns of a data block.

#include <array>

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kFirstPointLine = 310;
inline constexpr Int kLastPointLine = 349;

//! Entry L - 309: the column of point line L (0: the line has no column).
inline constexpr std::array<Int, kLastPointLine - kFirstPointLine + 1> kPropertyLineColumnMap{
    23, 1,  4,  5,  6,  7,  8,  10, 25, 26,  // 310 heat load, 311-316 liquid, 317-319
    24, 21, 22, 13, 2,  12, 32, 9,  19, 39,  // 320, 321-323 curve, 324-329 phase values
    33, 11, 14, 15, 16, 17, 18, 20, 0,  0,   // 330, 331-336 vapour, 337
    0,  31, 34, 35, 36, 37, 38, 40, 0,  0};  // 341-347 second liquid

//! The column of point line `line`; 0 for a line outside 310 to 349 or without one.
constexpr Int PropertyLineColumn(Int line) {
    if (line < kFirstPointLine || line > kLastPointLine) return 0;
    return kPropertyLineColumnMap[static_cast<std::size_t>(line - kFirstPointLine)];
}

}  // namespace pf
