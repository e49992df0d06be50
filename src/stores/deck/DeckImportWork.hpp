#pragma once
// The working values of the deck import: per stream what the import derives
// from the deck's geometry lines (`ImportStreamWork`), per layer type the
// stream list and element bookkeeping of the layer stage (`LayerTypeWork`),
// and the values carried from one crossflow pass boundary to the next.
//
// Every value is cleared at the start of every import (`ResetDeckImportWork`),
// so that no import depends on the deck imported before it.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct ImportStreamWork {
    static constexpr Int StreamCount = kStreamCapacity;
    static constexpr Int SectionCapacity = 11;
    static constexpr Int PassLengthCount = 11;

    // -- from the stream's geometry and distributor lines
    //! 1 inlet at the end-A side of the stream's layers, -1 at the end-B side; other values kept.
    IntArray1<StreamCount> FlowDirection{};
    //! Dimension A of the redistributor (143.4) [m]; after the split of a
    //! stream listed twice, the intermediate length when 143.4 is not given.
    RealArray1<StreamCount> RedistributorLength{};
    //! Dimension A of the intermediate (re-inlet) distributor (144.4) [m].
    RealArray1<StreamCount> IntermediateLength{};
    //! Fraction drawn off at the redistributor (144.6), 0 outside 0.001..0.999.
    RealArray1<StreamCount> DrawOffFraction{};
    //! 0 none, 1 a redistributor length above 0.01 m, 2 a draw-off fraction.
    IntArray1<StreamCount> RedistributorKind{};
    IntArray1<StreamCount> LayerCount{};
    //! Crossflow program: the stream's inlet and outlet pass (1 to the pass count).
    IntArray1<StreamCount> FirstPass{};
    IntArray1<StreamCount> LastPass{};
    //! 135.1 when the exchanger has crossflow passes, else 0.
    IntArray1<StreamCount> InletDirectionCode{};

    // -- filled by the layer stage
    //! Distance from end A to the start of the stream's fins [m].
    RealArray1<StreamCount> Start{};
    //! Distance from end A to the redistributor (131.3) [m].
    RealArray1<StreamCount> RedistributorPosition{};
    //! Dimension A of the distributor at the stream's end-A and end-B side [m].
    RealArray1<StreamCount> InletLength{};
    RealArray1<StreamCount> OutletLength{};
    //! (section, stream): fin number and length [m] of each fin section from end A.
    RealArray2<SectionCapacity, StreamCount> SectionFin{};
    RealArray2<SectionCapacity, StreamCount> SectionLength{};
    IntArray1<StreamCount> SectionCount{};
    RealArray1<StreamCount> TotalLength{};
    IntArray1<StreamCount> PassCount{};
    //! Crossflow program: the lowest and highest pass the stream runs over.
    IntArray1<StreamCount> LowPass{};
    IntArray1<StreamCount> HighPass{};
    //! For a stream listed twice in a layer type: the list position of its
    //! second entry, and the element codes of its redistributor (5 or 6) and of
    //! its intermediate distributor (8 or 9).
    IntArray1<StreamCount> SplitPosition{};
    IntArray1<StreamCount> RedistributorCode{};
    IntArray1<StreamCount> IntermediateCode{};

    // -- exchanger-level values of the import
    //! Crossflow pass lengths 106.1 to 106.11 [m] and the gap between passes [m].
    RealArray1<PassLengthCount> PassLength{};
    Real PassGap = 0.0;
    //! Values carried from one crossflow pass boundary to the next: the latest
    //! given inter-pass mixing flag (line 137) and velocity-head loss (line 136).
    Real CarriedMixing = 0.0;
    Real CarriedVelocityHeads = 0.0;
};

struct LayerTypeWork {
    static constexpr Int TypeCapacity = 20;  //!< 15 declared; one per stream when derived
    static constexpr Int ListCapacity = 11;

    //! (position, type): the streams of the layer type in order from end A.
    IntArray2<ListCapacity, TypeCapacity> StreamList{};
    IntArray1<TypeCapacity> ListCount{};
    //! The stream listed at two consecutive positions (0 when none).
    IntArray1<TypeCapacity> SplitStream{};
    //! The split stream of another type that continues in this type (0 when none).
    IntArray1<TypeCapacity> ReinletStream{};
    //! The stream with the smallest layer count (the first on a tie) and that count.
    IntArray1<TypeCapacity> RepresentativeStream{};
    IntArray1<TypeCapacity> SmallestLayerCount{};
    //! Layer element rows written for the type.
    IntArray1<TypeCapacity> ElementCount{};
    //! Length before the first distributor row [m], and that row.
    RealArray1<TypeCapacity> LeadLength{};
    IntArray1<TypeCapacity> FirstDistributorRow{};
    //! Length up to and including the last distributor row [m], and that row.
    RealArray1<TypeCapacity> EndLength{};
    IntArray1<TypeCapacity> LastDistributorRow{};

    Int LayerTypeCount = 0;
    //! 1 when the layer types were derived one per stream (no lines 115).
    Int TypesDerived = 0;
    //! 1 when some stream gives a same-layer stream (131.2).
    Int SameLayerFlag = 0;
    //! Smallest distance from end A to a stream's inlet distributor [m].
    Real MinimumLead = 0.0;
    //! Longest running length over the layer types [m].
    Real LongestLayer = 0.0;
};

extern ImportStreamWork importStreamWork;
extern LayerTypeWork layerTypeWork;

//! Clears both work stores; called at the start of every deck import.
void ResetDeckImportWork();

}  // namespace pf
