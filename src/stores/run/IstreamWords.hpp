#pragma once
// Named words of `Istream`(word, stream), the per-stream codes of the array
// model, with the codes they hold. Only the words the engine reads or writes
// are named; each comment gives the input item that fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIstreamType = 1;                 //!< stream type (205.3)
inline constexpr Int kIstreamHeatBalance = 2;          //!< heat-balance code 1, 2, 4 or 5 (205.2)
inline constexpr Int kIstreamFlowDirection = 6;        //!< flow direction code 1 to 4 (132.1)
inline constexpr Int kIstreamDrawOffCount = 8;         //!< draw-offs taken from the stream
inline constexpr Int kIstreamThermosiphonSpec = 10;    //!< its thermosiphon specification, 0 none
inline constexpr Int kIstreamPressureLevelCount = 11;  //!< property curves, 1 to 5 (218.2)
inline constexpr Int kIstreamPointsPerCurve = 12;      //!< points per property curve, 1 to 24 (218.3)
inline constexpr Int kIstreamPropertySource = 13;      //!< data-source code 1 to 4 (218.4)

// Stream types (kIstreamType).
inline constexpr Int kHotStream = 1;
inline constexpr Int kColdStream = 2;
inline constexpr Int kThermosiphonStream = 3;

// Flow direction codes (kIstreamFlowDirection).
inline constexpr Int kFlowFromEndA = 1;              //!< from end A toward end B
inline constexpr Int kFlowFromEndB = 2;              //!< from end B toward end A
inline constexpr Int kFlowAcross = 3;                //!< along neither end-to-end direction
//! A stream that takes no part in the exchange: it gets an inlet pressure only.
inline constexpr Int kFlowNoExchange = 4;

}  // namespace pf
