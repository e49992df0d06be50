#pragma once
// The private work state of the design's core sizing pass: what it keeps of
// each stream's latest interval, its sums per design section, and the interval
// profile of the longitudinal wall conduction. Reset with the design stores at
// each run start; within a run only the pressure slopes carry over from one
// pass to the next, the redistributor losses are written before each pass by
// the end losses, everything else is rewritten by every pass.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct SizingPassWork {
    //! Design sections (two ends per stream).
    static constexpr Int MaxSections = 2 * kStreamCapacity;
    static constexpr Int MaxZones = kCompositePointCapacity - 1;
    using PerStream = RealArray1<kStreamCapacity>;
    using PerSection = RealArray1<MaxSections>;
    using PerSectionStream = RealArray2<MaxSections, kStreamCapacity>;

    // Per stream, from its latest interval.
    PerStream Gradient{};         //!< friction, plus gravity where it counts [Pa/m]
    PerStream GravityGradient{};  //!< [Pa/m]
    PerStream Conductance{};      //!< conductance per length of all its layers [W/(K m)]
    PerStream FinEfficiency{};
    PerStream FirstGradient{};     //!< `Gradient` of its first interval [Pa/m]
    PerStream LastGradient{};      //!< `Gradient` of its last interval [Pa/m]
    PerStream HardwayGradient{};   //!< friction of its hardway fin [Pa/m]
    PerStream LatestLayers{};      //!< layer count of its latest evaluation
    PerStream EfficiencyLength{};  //!< fin efficiency times length, summed [m]
    //! Pressure slope along the length [Pa/m] of the stream's latest profile
    //! step of at least `kPressureStepFloor`; kept from pass to pass.
    PerStream PressureSlope{};
    //! Pressure change [Pa] (negative a loss) the stream takes across its
    //! redistribution: written by the end losses before each pass, 0 for a
    //! stream without a redistributor.
    PerStream RedistributorLoss{};
    //! The composite point at which the latest sizing's pressure profile of
    //! the stream took the change across its redistribution (0: none), and
    //! that change [Pa]: the profile holds it from that point on, in the
    //! stream's flow direction.
    IntArray1<kStreamCapacity> RedistributionStepPoint{};
    PerStream RedistributionStep{};

    //! The redistributions the latest pass placed for the next iteration,
    //! taken up at its start (`ApplyPlacedRedistributions`): until then
    //! every step works with the redistributions the core was sized with.
    //! Per stream its code and point, its redistributor's (and intermediate
    //! distributor's) length, its port width and the intermediate
    //! distributor's [m], each not given where it has none.
    IntArray1<kStreamCapacity> PlacedRedistributionCode{};
    IntArray1<kStreamCapacity> PlacedRedistributionPoint{};
    PerStream PlacedRedistributorLength{};
    PerStream PlacedRedistributorWidth{};
    PerStream PlacedIntermediateWidth{};
    //! 1 while placements wait to be taken up.
    Int RedistributionsPlaced = 0;
    //! Per stream 1 where the point its redistribution holds in the latest
    //! sizing leaves no room between its redistributor and the partner's
    //! distributor: the core as sized cannot be built, and the hand-over cuts
    //! the redistributor's other side short.
    IntArray1<kStreamCapacity> RedistributorWithoutRoom{};
    //! Per stream the share of its redistributor's length the hand-over
    //! cuts at that point (0 where it leaves room), and the stream beside
    //! whose distributor it is cut (its partner or its partner's partner, 0
    //! none).
    PerStream RedistributorCutShare{};
    IntArray1<kStreamCapacity> RedistributorCutBeside{};

    // Per design section.
    PerSection SectionLengthFactor{};
    PerSection SectionTransferFactor{};
    PerSection SectionExtraLength{};        //!< [m]
    PerSection SectionDistributorLength{};  //!< [m]
    IntArray1<MaxSections> SectionDistributorStream{};
    IntArray1<MaxSections> SectionDistributorFrom{};  //!< the section it reaches back to
    PerSectionStream SectionGravityDrop{};            //!< [Pa]
    PerSectionStream SectionConductanceLength{};      //!< [W/K]
    PerSectionStream SectionTransferDuty{};           //!< [W]

    //! (interval, stream) conductance per length of all the stream's layers
    //! in the latest pass, 0 where it is absent [W/(K m)]: what the estimate
    //! of the core's rating reads.
    RealArray2<kCompositePointCapacity, kStreamCapacity> IntervalConductance{};

    // The interval profile of the longitudinal wall conduction.
    //! (interval, stream): own layers plus the layers shared through redistribution.
    RealArray2<kCompositePointCapacity, kStreamCapacity> IntervalStreamLayers{};
    //! Factor (at least 1) on each interval's length.
    RealArray1<kCompositePointCapacity> IntervalConductionFactor{};
    RealArray1<MaxZones> ZoneConductionFactor{};
    //! Metal cross-section conducting along the length [m2].
    Real ConductionCrossSection = 0.0;
};

extern SizingPassWork sizingPassWork;

}  // namespace pf
