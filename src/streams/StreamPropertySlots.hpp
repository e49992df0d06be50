#pragma once
// A stream's property slot: whose property data the evaluation reads for the
// stream (the `StreamSlotKind`, `StreamParent` = source, `StreamSlotWord` =
// owner and `StreamSlotFactor` = weight of the property work arrays). A slot
// can be suspended (the source made negative, so the stream reads its own
// data), resumed, released, or filled: the stream then keeps its own data or
// gets a slot index of its own whose data sets are derived from its data (a
// copy with the temperatures shifted), and its two end states are completed
// and stored with it. Draw-off streams use the same words (stream set-up).
// No step of a calculation calls these operations.
//
// A slot index is in use when it has data sets or an owner; derived slots take
// the next index above the highest in use and the data sets above the highest
// set in use. Nothing here logs a message.

#include "streams/StreamEndState.hpp"
#include "support/Types.hpp"

namespace pf {

//! Actions of `ManageStreamPropertySlot`; 1 and above fill the slot with
//! that kind (a kSlotKind... code of PropertyWorkArrays.hpp); an action below
//! kSlotRelease is a caller's fault (InternalError).
inline constexpr Int kSlotSuspend = 0;   //!< source := -|source|
inline constexpr Int kSlotResume = -1;   //!< source := |source|
inline constexpr Int kSlotRelease = -2;  //!< the derived data released, kind and source 0

//! Statuses of a filling.
inline constexpr Int kSlotFilled = 0;
inline constexpr Int kSlotNoFreeIndex = 1;      //!< all 20 stream indices in use; nothing changed
inline constexpr Int kSlotNoFreeDataSet = 2;    //!< all 40 data sets in use; nothing changed
inline constexpr Int kSlotCopyCut = -2;         //!< the copy stopped at the last data set
inline constexpr Int kSlotCurveNotRising = -3;  //!< a rebuilt curve whose enthalpy, quality or temperature falls
inline constexpr Int kSlotOutletNotMet = -4;    //!< a single set that did not meet the outlet

//! Manages the slot of `stream` (1 to 20) by `action`. A filling evaluates the
//! inlet (`inletMode`) and the outlet (`outletMode`, `ComputeStreamState`
//! modes) from the stream's own data; a stream whose first data set has no
//! bubble and dew point, or a negative `ratio`, keeps its own data as source.
//! Otherwise a stream with bubble and dew points less than 0.1 K apart, or
//! action 1, keeps its own data (kind 1); any other stream gets derived data.
//! For actions up to 10 the inlet enthalpy is then mixed with `ratio` parts of
//! the outlet's (the outlet quality taken at most 0.999), bounded by the inlet
//! bubble point, `loadRatio` gets the load of the mixed stream per unit of the
//! given load, and for derived data `shift` [K] gets the offset between the
//! given and the evaluated outlet temperature, by which both end temperatures
//! move; both end states are stored with the stream. Action 3 rebuilds the
//! copied sets from their bubble points (`RebuildStreamDataSets`, by the
//! shift). Actions above 10 give the slot one data set only, at the mean of
//! the end pressures: the stream's own set nearest that pressure, its bubble
//! point moved to the stream's there, and its temperatures on the outlet's
//! side of the bubble point stretched about it, at most 10 times by at most
//! 10 %, until it gives the outlet's enthalpy (for outletMode 3 its quality)
//! at the outlet temperature within 0.5 % (of the enthalpy change, or of the
//! outlet's quality; kSlotOutletNotMet when it does not); their ends are
//! stored as evaluated, not mixed.
void ManageStreamPropertySlot(Int stream, Int action, Int inletMode, Int outletMode, Real ratio, EndState& inlet,
                              EndState& outlet, Real& loadRatio, Real& shift, Int& status);

//! Rebuilds every data set of slot index `slot` from its bubble point moved by
//! `shift` [K]: the dew point moves as a change of ln p along the two
//! saturation slopes (dT/d ln p) would move it, by the shift plus a
//! correction of at most 0.2 times the shift, the points between them by
//! their place in the glide, the liquid with the bubble point and the vapour
//! with the dew point; the set's dT/dh follow. A saturation slope below
//! 0.01 K (or not given) is first replaced by the difference quotient of the
//! neighbouring level of the slot; without one the dew point moves by the
//! shift. A set without bubble and dew points moves by the shift. A rebuilt
//! curve whose enthalpy or quality does not rise or whose temperature falls
//! gives kSlotCurveNotRising.
void RebuildStreamDataSets(Int slot, Real shift, Int& status);

//! Clears the derived data of the stream's slot: when its source (taken
//! positive) is another index, every data set of that index is reset to its
//! fresh values and the index's level range, per-index values and owner are
//! cleared. Kind and source are left to the caller.
void ReleaseStreamPropertySlot(Int stream);

//! Copies the per-set values of data set `fromSet` (codes, pressure, the
//! temperature limits, bubble and dew gradients, interpolation errors and the
//! other per-set values; not the curve and the property tables) to `toSet`,
//! adding `shift` [K] to the temperature limits.
void CopyDataSetHeader(Int fromSet, Int toSet, Real shift);

//! Copies the data sets of the stream's own data to slot index `slot`, from
//! data set `firstSet` on, with every temperature shifted by `shift` [K]:
//! the slot evaluates T(h) = T_own(h) + shift along every curve. Sets that
//! would pass the last data set are not copied (status kSlotCopyCut, else
//! kSlotFilled). The slot's level range and per-index values follow the copy.
//! A stream without data sets copies nothing.
void CopyStreamDataSets(Int stream, Int slot, Int firstSet, Real shift, Int& status);

}  // namespace pf
