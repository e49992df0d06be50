#pragma once
// Whether the core of a design bears the design out: a rating of it, as the
// estimate of what a rating would do to each stream gives it, keeps every
// stream's outlet within 1 K and its duty within 2 % of the design's. A pass
// whose core does not claims neither its targets nor its drops; the design
// handed back names the streams that move with warning 373.

#include "design/DesignArrays.hpp"
#include "support/Types.hpp"

namespace pf {

//! A rating bears a design out where it moves no stream's outlet by more
//! than this [K] ...
inline constexpr Real kBorneOutOutletShift_K = 1.0;
//! ... nor its duty by more than this share of its design duty.
inline constexpr Real kBorneOutDutyShare = 0.02;
//! A stream's area margin more than this factor above the least leaves the
//! estimate of the rating untrusted: such a core is taken as not bearing its
//! design out, and every stream moves.
inline constexpr Real kEstimateTrustedMarginSpread = 2.0;

//! The stream a rating of a core moves most beyond the limits above, from
//! each stream's estimated outlet shift [K], duty shift (a share of its
//! design duty) and area margin; a stream takes part where its margin is
//! given and above 0. Where `estimated` is false no stream is named, and
//! where the margins lie too far apart for the estimate the one with the
//! largest margin is. 0 where the core bears the design out.
Int StreamNotBorneOut(bool estimated, const DesignStreamReals& outletShift, const DesignStreamReals& dutyShift,
                      const DesignStreamReals& areaMargin);

}  // namespace pf
