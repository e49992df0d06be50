#pragma once
// The exchange area: the one store through which input enters the calculation.
// It holds the input item store (every numeric input item in line form, a value
// and an item status per item), the text items, the host's file paths and the
// run control vector whose first word is the stop request.
//
// Addressing of an input item: (group, position, slot, set). Every group but
// group 7 has the shape (6 positions, S line slots, N sets), the position
// running fastest. A line with more than six items (151, 710, 721, 722) runs
// over consecutive slots: item I of the line in slot s lies at position
// I - 6((I-1) div 6) of slot s + (I-1) div 6. Group 7 (line 117) has eleven
// positions per layer and no line slots: its layer number is passed as the slot.
//
// Line numbers in slot order per group:
//   1: 010 011 012 020 021 022 023 024 025 026 027 028 029 030   (one set)
//   2: 102 103 104 105 106 107 108 109 123                       (one set)
//   3: 124 125 126                     (thermosiphon circuits 1-3)
//   4: 131 132 133 134                 (streams 1-20)
//   5: 141 ... 149                     (distributor types 1-20)
//   6: 202 ... 225                     (streams 1-20)
//   7: 117, items 1-11                 (layers 1-58)
//   8: 702 ... 709                     (fins 1-20)
//   9: 710, items 1-96                 (fins 1-20)
//  10: 150                             (layer types 1-21)
//  11: 151, items 1-300                (layer types 1-21)
//  12: 720                             (pipework entries 1-12)
//  13: 721, items 1-60                 (pipework entries 1-12)
//  14: 722, items 1-60                 (pipework entries 1-12)
//  21: 181 ... 189                     (coil-wound shells 1-3)
//  22: 191 ... 199, then 190 in slot 10 (streams 1-20)

#include <atomic>

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! One input group: values and item statuses of one shape (positions, line
//! slots, sets), the position running fastest. Values reset to NotGivenReal,
//! statuses to 0.
template <Int ItemsPerSlot, Int SlotCount, Int SetCount>
struct InputGroupArrays {
    static constexpr Int Items = ItemsPerSlot;
    static constexpr Int Slots = SlotCount;
    static constexpr Int Sets = SetCount;
    static constexpr Int Size = ItemsPerSlot * SlotCount * SetCount;
    RealArray3<ItemsPerSlot, SlotCount, SetCount> values{FillWith, NotGivenReal};
    //! `ItemStatus`: 0 not examined since the reset, 1-3 omitted (2 and 3 hold
    //! a default), 4 accepted, 5 outside the expected range, 6 outside the
    //! permitted range, 7 omitted with a warning, 9 omitted but required.
    IntArray3<ItemsPerSlot, SlotCount, SetCount> statuses{};
    //! True where the host gave a numeric value that is not a finite number
    //! (the value was taken as not given); such an item goes back to the host
    //! with status 6 whatever the checks made of it.
    Array3<bool, ItemsPerSlot, SlotCount, SetCount> hostRejected{};
};

//! The input item store: groups 1 to 14, 21 and 22.
struct InputItemStore {
    InputGroupArrays<6, 14, 1> group1;    //!< 010-012, 020-030: run and calculation options
    InputGroupArrays<6, 9, 1> group2;     //!< 102-109, 123: exchanger-level data
    InputGroupArrays<6, 3, 3> group3;     //!< 124-126 per thermosiphon circuit
    InputGroupArrays<6, 4, 20> group4;    //!< 131-134 per stream
    InputGroupArrays<6, 9, 20> group5;    //!< 141-149 per distributor type
    InputGroupArrays<6, 24, 20> group6;   //!< 202-225 per stream: process data
    InputGroupArrays<11, 1, 58> group7;   //!< 117 per layer: layer flows
    InputGroupArrays<6, 8, 20> group8;    //!< 702-709 per fin
    InputGroupArrays<6, 16, 20> group9;   //!< 710 items 1-96 per fin
    InputGroupArrays<6, 1, 21> group10;   //!< 150 per layer type
    InputGroupArrays<6, 50, 21> group11;  //!< 151 items 1-300 per layer type
    InputGroupArrays<6, 1, 12> group12;   //!< 720 per pipework entry
    InputGroupArrays<6, 10, 12> group13;  //!< 721 items 1-60 per pipework entry
    InputGroupArrays<6, 10, 12> group14;  //!< 722 items 1-60 per pipework entry
    InputGroupArrays<6, 9, 3> group21;    //!< 181-189: coil-wound geometry
    InputGroupArrays<6, 10, 20> group22;  //!< 191-199, 190 per stream: coil-wound data
};

//! Fixed-length texts with one status word each. `ResetNotGiven` selects the
//! reset text (NUL followed by blanks, or all blanks); `ResetStatus` the reset
//! status word.
template <Int Count, Int Length, bool ResetNotGiven, Int ResetStatus>
struct TextItems {
    static constexpr Int Texts = Count;
    static constexpr Int TextLength = Length;
    Array1<FixedText<Length>, Count> texts{FillWith, ResetNotGiven ? NotGivenText<Length>() : FixedText<Length>{}};
    IntArray1<Count> statuses{FillWith, ResetStatus};
};

struct ExchangeArea {
    static constexpr Int PatternLines = 8;
    static constexpr Int StreamCount = kStreamCapacity;
    static constexpr Int FinCount = 20;
    static constexpr Int HostPathCount = 8;
    static constexpr Int TitleLines = 4;
    static constexpr Int TitleLength = 68;
    static constexpr Int RunControlWords = 10;

    InputItemStore items;
    //! `InputLayerPattern`: one 60-character text per pattern line; reset to
    //! blanks, status 0 (4 accepted, 6 in error once the pattern is decoded).
    TextItems<PatternLines, 60, false, 0> layerPattern;
    //! `InputStreamNames`: the name of stream 1-20; reset to NUL + blanks, status 1.
    TextItems<StreamCount, 40, true, 1> streamNames;
    //! `InputFinNames`: the name of fin 1-20; reset to NUL + blanks, status 1.
    TextItems<FinCount, 40, true, 1> finNames;
    //! `HostFilePaths`: 1 fin data bank, 2 host case file, 3 process-stream file,
    //! 4 generated deck, 5-8 carried only. Reset to NUL + blanks, status 0
    //! (then 1 the file exists, 4 used, 6 looked up and not used).
    TextItems<HostPathCount, 360, true, 0> hostFilePaths;
    //! `InputTitleLines`: the text of the deck's title lines, columns 5 to 72:
    //! 1 line 002 (the job name and the title), 2-4 lines 003 to 005. The deck
    //! import fills them and the deck writer writes them back. Reset to
    //! blanks, status 0.
    TextItems<TitleLines, TitleLength, false, 0> titleLines;
    //! `RunControlVector`: ten words, all 0 after the reset. Word 1, the stop
    //! request, is held in `stopRequest` so that it can be written from another
    //! thread; `runControl(1)` is not used. Words 2-10 have no reader.
    IntArray1<RunControlWords> runControl{};
    //! `StopRequest`: 1 asks a running calculation to stop. Written by Stop,
    //! possibly from another host thread, read once per solver iteration;
    //! relaxed access suffices. Cleared only by ClearInputItemStore.
    std::atomic<Int> stopRequest{0};
};

extern ExchangeArea exchangeArea;

//! `InputAsGiven`: the input item store as the run's input gave it, taken by
//! the run driver just before the input checks fill in their defaults and
//! derived values. The deck writer writes it back, so that a written deck
//! holds the user's input and reads back to the same case.
const InputItemStore& inputAsGiven();
//! Takes the input item store as it stands now into `InputAsGiven`.
void TakeInputAsGiven();

//! Resets the exchange area to its not-given state: every part is rebuilt from
//! its initialisers but the stop request word, which is stored (cleared), never
//! rebuilt, because Stop may write it from another thread at any time.
void ResetExchangeArea();

//! Calls `visit(group)` with the arrays of input group `group` (1-14, 21, 22)
//! and returns true; returns false, calling nothing, for any other group.
template <typename Visitor>
bool VisitInputGroup(InputItemStore& store, Int group, Visitor&& visit) {
    switch (group) {
        case 1: visit(store.group1); return true;
        case 2: visit(store.group2); return true;
        case 3: visit(store.group3); return true;
        case 4: visit(store.group4); return true;
        case 5: visit(store.group5); return true;
        case 6: visit(store.group6); return true;
        case 7: visit(store.group7); return true;
        case 8: visit(store.group8); return true;
        case 9: visit(store.group9); return true;
        case 10: visit(store.group10); return true;
        case 11: visit(store.group11); return true;
        case 12: visit(store.group12); return true;
        case 13: visit(store.group13); return true;
        case 14: visit(store.group14); return true;
        case 21: visit(store.group21); return true;
        case 22: visit(store.group22); return true;
        default: return false;
    }
}

//! The input groups in reset order.
inline constexpr Int InputGroupNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 22};

// Item access by (group, position, slot, set). Groups 1 and 2 ignore the set,
// groups 10 and 12 the slot; group 7 takes position 1-11 and the layer number
// as the slot (its set is ignored). A position above 6 in any other group
// addresses the following slots (the long-line rule). An address outside the
// group's shape, or a group other than 1-14, 21, 22, writes nothing and reads
// the not-given state (NotGivenReal, status 0, not rejected): no line or item
// number, however produced, reaches outside the store.

//! Writes one item value.
void StoreItemValue(Int group, Int position, Int slot, Int set, Real value);
//! Writes one `ItemStatus` word.
void StoreItemStatus(Int group, Int position, Int slot, Int set, Int status);
//! The item's value; NotGivenReal outside the store.
Real GetItemValue(Int group, Int position, Int slot, Int set);
//! The item's `ItemStatus` word; 0 outside the store.
Int GetItemStatus(Int group, Int position, Int slot, Int set);
//! True when the host gave a numeric value for the item that is not a finite
//! number (it was taken as not given); false outside the store.
bool IsHostValueRejected(Int group, Int position, Int slot, Int set);

}  // namespace pf
