#pragma once
// The layer types of the design and their element lists: the streams grouped
// into layer types, the list operations (a stream's four elements appended,
// elements shifted along a list), the lists built from end A and finished. A
// list holds at most 50 elements and a layer type 12 streams; what does not fit
// is left out with warning 371 naming the layer type and the stream.

#include "stores/Capacities.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The work tables of the layer types being built.
struct LayerTypeWork {
    //! Elements of a layer type's list, and streams of a layer type.
    static constexpr Int MaxElements = 50;
    static constexpr Int MaxMembers = 12;
    Int typeCount = 0;
    IntArray1<kLayerTypeCapacity> elementCount{};
    IntArray1<kLayerTypeCapacity> memberCount{};
    IntArray2<MaxMembers, kLayerTypeCapacity> members{};  //!< (place, layer type): the stream there
    IntArray1<kLayerTypeCapacity> fillerFinSlot{};
    IntArray1<kStreamCapacity> layerType{};         //!< per stream its own layer type
    IntArray1<kStreamCapacity> partnerLayerType{};  //!< the type a redistributed stream also belongs to
    //! the type of its partner's partner, whose layers a redistributed stream
    //! shares too where both are redistributed in the same sense
    IntArray1<kStreamCapacity> furtherPartnerLayerType{};
    IntArray1<kStreamCapacity> mainFinElement{};  //!< index of its main-fin element
    IntArray1<kStreamCapacity> redistributionZone{};
};

//! Writes element i of layer type t: its type, number, fin, stream and
//! length. A place outside 1 to 50 is left alone (the caller reports a full
//! list).
void SetLayerElement(Int i, Int t, Int type, Int number, Int fin, Int stream, Real length);

//! Elements n to n + 3 of layer type t for stream s: its distributor at the
//! side it enters (type = its flow direction d, length dA), its main fin (mf),
//! its other distributor (3 - d, dB) and a bar of the side-bar width. The
//! element count rises by 4. Elements past 50 are left out with warning 371.
void AppendEndElements(Int n, Int s, Int t, Real dA, Real mf, Real dB, LayerTypeWork& work, RunStatus& status);

//! Moves elements n and after of layer type t by k places (k > 0 towards the
//! end, making room at n to n + k - 1, which keep their old contents until
//! the caller writes them; k < 0 towards the start, the places before 1
//! dropped). The element count changes by k. Elements of the list pushed past
//! 50 are left out with warning 371 naming stream s.
void ShiftLayerElements(Int k, Int n, Int t, Int s, LayerTypeWork& work, RunStatus& status);

//! Groups the present streams (first point not 0) into layer types, in slot
//! order: a stream opens a new type unless its layer set is headed by an
//! earlier stream, whose type it joins, placed by its distance from end A
//! before its layers (`StrGeom_LengthBefore`). Then each redistributed stream
//! also joins its partner's type, first for code 1 and last for code 2, and
//! then, where its partner is redistributed in the same sense, the type of the
//! partner's partner in the same way: the layers the sizing counts for it
//! (`PartnerOfPartner`). A
//! type holds at most 12 streams: a 13th is refused with warning 371 (a
//! refused stream keeps layer type 0 or no partner type). Sets the layer
//! counts and double-banked fractions of the types, their filler fin slots
//! and the number of layer types.
void GroupStreamsIntoLayerTypes(const IntArray1<kStreamCapacity>& firstPoint,
                                const IntArray1<kStreamCapacity>& layerSetAllocation,
                                const IntArray1<kStreamCapacity>& redistributionCode,
                                const IntArray1<kStreamCapacity>& redistributionPartner,
                                const RealArray1<kStreamCapacity>& doubleBankedFraction, LayerTypeWork& work,
                                RunStatus& status);

//! The element lists of the grouped layer types, from end A: a side bar, then
//! per member a filler up to the member (a gap above 5 mm; a smaller gap or an
//! overlap joins the element before, no element stays shorter than the cap
//! length min(6.35 mm, side bar)), the member's four elements, and after the last a
//! filler to the core length, with an end bar when more than two side bars
//! remain. A redistributed stream's appearance in a partner's type ends or
//! starts at its redistribution point, with the element at that side marked
//! as an intermediate distributor. The distances from end A are the running
//! sums of the lengths.
void BuildElementLists(const IntArray2<kStreamCapacity, 6>& streamFinSlots,
                       const IntArray1<kStreamCapacity>& redistributionCode,
                       const IntArray1<kStreamCapacity>& redistributionPoint, LayerTypeWork& work, RunStatus& status);

//! Finishes the element lists: a main-fin element no longer than the cap
//! length beside a redistributor or intermediate distributor is set to the
//! cap length, the distributor taking the excess (warning 369 with the
//! distributor's stream, the layer type and the three lengths); the distances
//! from end A summed again; successive fins of a layer type whose heights
//! differ by more than 1 mm reported (warning 175 with the two fin slots, the
//! layer type and the two heights); the element and stream counts of the
//! types set.
void FinishElementLists(LayerTypeWork& work, RunStatus& status);

}  // namespace pf
