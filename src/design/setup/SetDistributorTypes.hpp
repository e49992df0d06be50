#pragma once
// The distributor types of a design: every stream end's distributor type and
// position.

#include "design/DesignArrays.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! `DistributorTypeCode`s this step gives: the sign is the hand (negative the
//! right-hand form), the magnitude the type.
inline constexpr Int kFullEndDistributor = 1;    //!< across the whole end (positions 1 to 3)
inline constexpr Int kEndCornerDistributor = 2;  //!< a corner of the end (2 left, -2 right)
inline constexpr Int kMidEndDistributor = 3;     //!< the centre of the end (position 1)
//! A side distributor beside a redistribution.
inline constexpr Int kRedistributionSideDistributor = 4;
inline constexpr Int kSideDistributor = 6;  //!< a side of the core (6 left, -6 right)
//! Twin form of the end-corner type: both corners of the end.
inline constexpr Int kTwinEndCorners = 12;
//! Twin forms of the side types start here.
inline constexpr Int kFirstTwinSide = 14;
//! A choice put off to the end of the step; never left in a type.
inline constexpr Int kPostponedDistributor = 60;

//! The 10-character name of a `DistributorTypeCode` (-7 to 17; blanks for
//! any other).
const char* DistributorTypeName(Int code);

//! The distributor types of the inlet (column 1) and outlet (column 2) of
//! every stream 1..streamCount that flows in the exchanger
//! (`streamDirection` 1 from end A, -1 from end B), with the positions each
//! books at end A and end B in `slots`. Types given on entry (non-zero) are
//! kept and book their positions first; then a stream with one type given
//! gets the other from it; then the streams in order of precedence (smallest
//! allowed pressure drop [Pa] first, halved for a two-phase end) take a full
//! end, a mid end or the first free position at each end they reach
//! (`reachesEnd` 1); a stream left without a type gets side entry and exit.
//! A stream redistributed into another (`redistributionCode` not 0) makes
//! that stream's distributor facing it a side distributor (type 4), unless it
//! was given. More than 7 streams at an end is WARNING 62 for that end; when
//! every position of an end is taken, position 7 is taken again and traced
//! as not realistic. The decisions go to the trace unit when it is positive.
void SetDistributorTypes(PrintControl& pc, Int traceUnit, Int streamCount, const DesignStreamReals& allowedPressureDrop,
                         const DesignStreamReals& inletQuality, const DesignStreamReals& outletQuality,
                         const DesignStreamInts& streamDirection, const DesignStreamEnds& reachesEnd,
                         const DesignStreamInts& redistributionCode, const DesignStreamInts& redistributionStream,
                         IntArray2<kStreamCapacity, 4>& distributorType, IntArray2<kEndDistributorPositions, 2>& slots,
                         RunStatus& status);

}  // namespace pf
