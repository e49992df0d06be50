#pragma once
// The exchange area: the one store through which input enters the calculation.
// It holds the input item store (every numeric input item in line form, a value
// and an item status per item), the text items, the host's file paths and the
// run control vector whose first word is the stop request.

#include <atomic>

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! One input group: values and item statuses of one shape (items, line slots,
//! sets), the item index running fastest. Values reset to NotGivenReal,
//! statuses to 0.
template <Int ItemsPerSlot, Int SlotCount, Int SetCount>
struct InputGroupArrays {
    static constexpr Int Items = ItemsPerSlot;
    static constexpr Int Slots = SlotCount;
    static constexpr Int Sets = SetCount;
    RealArray3<ItemsPerSlot, SlotCount, SetCount> values{FillWith, NotGivenReal};
    IntArray3<ItemsPerSlot, SlotCount, SetCount> statuses{};
};

//! The input item store: groups 1 to 14, 21 and 22.
struct InputItemStore {
    InputGroupArrays<6, 14, 1> group1;    //!< 010-012, 020-030: run and calculation options
    InputGroupArrays<6, 9, 1> group2;     //!< 102-109, 123: exchanger-level data
    InputGroupArrays<6, 3, 3> group3;     //!< 124-126 per thermosiphon circuit
    InputGroupArrays<6, 4, 20> group4;    //!< 131-134 per stream
    InputGroupArrays<6, 9, 20> group5;    //!< 141-149 per stream: distributors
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

//! A name or path the host never gave begins with NUL.
template <Int Count, Int Length>
struct TextItems {
    Array1<FixedText<Length>, Count> texts{};
    IntArray1<Count> statuses{};
};

struct ExchangeArea {
    static constexpr Int PatternLines = 8;
    static constexpr Int StreamCount = 20;
    static constexpr Int FinCount = 20;
    static constexpr Int HostPathCount = 8;
    static constexpr Int RunControlWords = 10;

    InputItemStore items;
    //! `InputLayerPattern`: one 60-character text per pattern line; reset to blanks, status 0.
    TextItems<PatternLines, 60> layerPattern;
    //! `InputStreamNames`: reset to NUL + blanks, status 1.
    TextItems<StreamCount, 40> streamNames;
    //! `InputFinNames`: reset to NUL + blanks, status 1.
    TextItems<FinCount, 40> finNames;
    //! `HostFilePaths`: 1 fin data bank, 2 host case file, 3 process-stream file,
    //! 4 generated deck, 5-8 carried only. Reset to NUL + blanks, status 0.
    TextItems<HostPathCount, 360> hostFilePaths;
    //! `RunControlVector` words 2..10; word 1, the stop request, is `stopRequest`.
    IntArray1<RunControlWords> runControl{};
    //! `StopRequest`: written by Stop from another thread while a run goes on.
    std::atomic<Int> stopRequest{0};
};

extern ExchangeArea exchangeArea;

//! Resets the whole exchange area to its not-given state, then the property input store.
void ClearInputItemStore();

}  // namespace pf
