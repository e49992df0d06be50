#pragma once
// Whether the core of a design bears the design out: a rating of it keeps
// every stream's outlet within 1 K and its duty within 2 % of the design's.
// The estimate of what a rating would do to each stream is itself off the
// rating by up to its measured error, so a stream is borne out only where
// its estimated shift plus that error stays within the limits. A pass whose
// core does not bear it out claims neither its targets nor its drops; the
// design handed back names the streams that move with warning 373, by the
// same rule.

#include "design/DesignArrays.hpp"
#include "support/Types.hpp"

namespace pf {

//! A rating bears a design out where it moves no stream's outlet by more
//! than this [K] ...
inline constexpr Real kBorneOutOutletShift_K = 1.0;
//! ... nor its duty by more than this share of its design duty.
inline constexpr Real kBorneOutDutyShare = 0.02;
//! The estimate's error against the ratings of generated cold boxes of four
//! to six streams: within this much of each outlet [K] and of each duty (a
//! share of the design duty), plus this share of the shift itself. Measured
//! over 162 boxes: where no estimated shift exceeds 1.2 K and 2.5 %, each
//! outlet within 0.14 K and each duty within 0.3 % of its rating (175
//! streams, the median 0.01 K).
inline constexpr Real kEstimateOutletError_K = 0.2;
inline constexpr Real kEstimateDutyError = 0.004;
inline constexpr Real kEstimateErrorShare = 0.05;
//! The estimate's error, in the same terms, for the three streams of a core
//! where a stream is redistributed into the layers of two side streams that
//! are both liquids over their whole range (its partner's and its partner's
//! partner's): that stream, its partner and the partner's partner. Measured
//! over 576 generated cold boxes of four to six streams: of the 56 with a
//! redistribution into two side streams' layers, where both side streams
//! are liquids (96 streams) up to 0.88 K and 1.7 % (a side liquid estimated
//! at -0.60 K rated -1.43 K off); where they are not (75 streams) within
//! 0.14 K and 0.41 %, as elsewhere. Only shifts of up to 0.095 K and 0.29 %
//! are borne out there.
inline constexpr Real kTwoSetsOutletError_K = 0.9;
inline constexpr Real kTwoSetsDutyError = 0.017;
//! A rating of a design's core finds a stream's drop above the sizing's by
//! up to this share of it: the drop margin the layer-count rules hold each
//! drop within, so that a claim of the drops holds when rated. Measured
//! over the claimed designs of 792 generated cold boxes of four to six
//! streams and 183 two- and three-stream boxes whose gas enters at 1.05 to
//! 1.5 bar with 2 to 20 % of it allowed, of the streams within 10 % of
//! their allowance: at most +0.41 % for a stream that is not redistributed
//! (+0.29 % in a design without redistributions), and up to +1.09 % for a
//! redistributed one (its redistributor and intermediate distributor). With
//! the loss across a redistribution counted as a rating meets it, over 180
//! claimed designs whose low-pressure gas is redistributed into a side
//! liquid's layers, up to +1.28 % of the whole drop (-2.14 % at the least).
inline constexpr Real kRatedDropGap = 0.005;
inline constexpr Real kRedistributedRatedDropGap = 0.0125;
//! A redistributor cut short by more than this share of its length is
//! judged as cut by it: the loss across its other side then stands at
//! twenty times its own, past any allowance it was sized to.
inline constexpr Real kMostJudgedCutShare = 0.95;

//! Whether a redistributor that the hand-over cuts short by the share `cut`
//! of its length takes its stream's drop past its allowance: the drop, a
//! share `dropFraction` of the allowance `allowedDrop` [Pa], raised by the
//! loss across the redistribution `redistributionLoss` [Pa, a change or a
//! loss] times cut / (1 - cut) (the flow across a redistributor's other
//! side cut to 1 - cut of its length loses up to 1 / (1 - cut) times as
//! much), and by the stream's drop margin `dropMargin` (a share), above the
//! allowance. A stream whose drop stays within it all the same keeps the
//! claim of its drops.
bool RedistributorCutTakesDropPast(Real dropFraction, Real redistributionLoss, Real allowedDrop, Real cut,
                                   Real dropMargin);

//! A stream's area margin more than this factor above the least leaves the
//! estimate of the rating untrusted: such a core is taken as not bearing its
//! design out, and every stream moves.
inline constexpr Real kEstimateTrustedMarginSpread = 2.0;
//! Without an estimate, a stream whose area margin lies more than this
//! factor above the least gets more than its share of the duty in a rating
//! (margins 1.03 to 1.09 above the least rated within 0.8 K of their design
//! outlets, 1.7 and more 3 to 21 K off).
inline constexpr Real kUnbalancedShare = 1.05;

//! Whether a stream whose outlet an estimate of a rating moves by
//! `outletShift` [K] and its duty by `dutyShift` (a share of its design duty)
//! is borne out: each shift with the estimate's error within its limit. A
//! shift not given is not borne out. `twoSets`: the stream is one of those
//! of a redistribution into two side streams' layers, with the wider error.
bool StreamShiftBorneOut(Real outletShift, Real dutyShift, bool twoSets = false);

//! The streams whose estimate carries the wider error of a redistribution
//! into the layers of two side liquids (1, else 0), from each stream's
//! redistribution code and partner and whether it is a liquid over its whole
//! range (`liquid` 1): a stream redistributed (not suspended) whose partner's
//! partner shares its layers (`PartnerOfPartner`), both of them liquids,
//! that partner and the partner's partner.
DesignStreamInts TwoSetRedistributionStreams(const DesignStreamInts& code, const DesignStreamInts& partner,
                                             const DesignStreamInts& liquid);

//! No stream of a redistribution into two side streams' layers.
inline const DesignStreamInts kNoTwoSetStreams{};

//! Whether a rating of a core moves stream s beyond the limits above, from
//! each stream's estimated outlet shift [K], duty shift (a share of its
//! design duty) and area margin; a stream takes part where its margin is
//! given and above 0. Where the margins lie too far apart for the estimate
//! every stream moves; where `estimated` is false, each whose margin lies
//! more than `kUnbalancedShare` above the least. `twoSets` marks the streams
//! whose estimate carries the wider error (`TwoSetRedistributionStreams`).
bool StreamMovesInRating(bool estimated, const DesignStreamReals& outletShift, const DesignStreamReals& dutyShift,
                         const DesignStreamReals& areaMargin, Int s,
                         const DesignStreamInts& twoSets = kNoTwoSetStreams);

//! The stream a rating of a core moves most beyond the limits above (see
//! `StreamMovesInRating`): of those it moves, the one whose estimated outlet
//! moves most, or where the estimate is not trusted or not made the one
//! with the largest margin. 0 where the core bears the design out.
Int StreamNotBorneOut(bool estimated, const DesignStreamReals& outletShift, const DesignStreamReals& dutyShift,
                      const DesignStreamReals& areaMargin, const DesignStreamInts& twoSets = kNoTwoSetStreams);

}  // namespace pf
