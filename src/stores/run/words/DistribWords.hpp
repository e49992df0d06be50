#pragma once
// Named words of `Distrib`(word, end, distributor set), the distributor
// geometry of the array model, and the four ends of a distributor set. Only
// the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kDistribLengthA = 1;          //!< [m]
inline constexpr Int kDistribLengthB = 2;          //!< [m]
inline constexpr Int kDistribNozzleDiameter = 3;   //!< nozzle internal diameter [m]
inline constexpr Int kDistribFlowFraction = 4;     //!< flow fraction of a redistributor
inline constexpr Int kDistribPadFinHeight = 5;     //!< pad 1 fin height [m]
inline constexpr Int kDistribPadFinThickness = 6;  //!< pad 1 fin thickness [m]
inline constexpr Int kDistribPadFinFrequency = 7;  //!< pad 1 fins per metre
inline constexpr Int kDistribHeaderDiameter = 8;   //!< header internal diameter: the opening + 0.03 m [m]
inline constexpr Int kDistribOpening = 9;          //!< core opening [m]
// What the distributor geometry derives for the end.
inline constexpr Int kDistribSurfaceArea = 11;       //!< pad heat-transfer surface per layer [m2]
inline constexpr Int kDistribPercentAreaHT = 12;     //!< heat-transfer share of the distributor area [%]
inline constexpr Int kDistribStackedHeight = 16;     //!< height of all layers holding the end's element [m]
inline constexpr Int kDistribLayerShare = 17;        //!< share of the stream end's layers the end serves
inline constexpr Int kDistribPad1FlowArea = 18;      //!< flow area of pad region 1 [m2]
inline constexpr Int kDistribPad2FlowArea = 19;      //!< flow area of pad region 2 [m2]
inline constexpr Int kDistribMainFinFlowArea = 20;   //!< flow area of the adjacent main fin [m2]
inline constexpr Int kDistribOwnPadLength = 21;      //!< length of the pad region on the element's side [m]
inline constexpr Int kDistribOtherPadLength = 22;    //!< length of the other pad region [m]
inline constexpr Int kDistribPadWidthSum = 23;       //!< sum of the two regions' mean widths [m]
inline constexpr Int kDistribPadAreaBothSides = 24;  //!< twice the sum of the two regions' areas [m2]
//! A redistributor's third pad region, in the record's ends 1 (length [m]),
//! 3 (mean width [m]) and 4 (twice its area [m2]).
inline constexpr Int kDistribThirdRegion = 25;
// A generic pad layer: its layer height and subchannels.
inline constexpr Int kDistribLayerHeight = 26;  //!< [m]
inline constexpr Int kDistribSubchannels = 27;
inline constexpr Int kDistribSubchannelDiameter = 28;  //!< hydraulic diameter [m]
inline constexpr Int kDistribSubchannelFlowArea = 29;  //!< flow area per subchannel [m2]

// Ends of a distributor set (the second index of `Distrib` and `Idistrib`).
inline constexpr Int kInletEndOfSet = 1;
inline constexpr Int kOutletEndOfSet = 2;
inline constexpr Int kRedistributorEnd = 3;
inline constexpr Int kIntermediateEnd = 4;

}  // namespace pf
