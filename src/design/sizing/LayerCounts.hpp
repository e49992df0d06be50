#pragma once
// The layer counts of a design pass: the effective width and each stream's
// layers from the widths its layers need, with the hot and cold layer totals
// held within a factor of two of each other; and the heat load of each layer
// set with the share of double-banked layers. Neither logs a message: the
// design iteration reads the balance state and reports it.

#include "design/DesignArrays.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The design's size limits: maximum length, width and stack height [m].
using DesignSizeLimits = RealArray1<3>;
inline constexpr Int kSizeLimitLength = 1;
inline constexpr Int kSizeLimitWidth = 2;
inline constexpr Int kSizeLimitStackHeight = 3;

//! `LayerBalanceState` values.
inline constexpr Int kLayersBalanced = 0;
inline constexpr Int kHotLayersRaised = 1;
inline constexpr Int kColdLayersRaised = 2;
inline constexpr Int kColdLayersReduced = -1;
inline constexpr Int kHotLayersReduced = -2;
inline constexpr Int kLayersFixedUnbalanced = -3;
inline constexpr Int kLayerCountCapped = 10;

//! The largest layer count of a stream.
inline constexpr Real kMaximumLayerCount = 99999.0;

//! The input's rules on the streams' layers, which the layer counts and the
//! layer-count rules obey: each stream's composite side (1 hot, 0 cold, -1
//! taking no part), the head of its layer set (0 or itself for a head), 1
//! where its layer count is fixed, how many streams have theirs fixed, and 1
//! in `widthFixed` when the effective width is fixed.
struct LayerFixing {
    const DesignStreamInts& hotCold;
    const DesignStreamInts& layerSet;
    const DesignStreamInts& layersFixed;
    Int fixedLayerStreamCount = 0;
    Int widthFixed = 0;
};

//! The stack the layer counts build: the exchangers in parallel, the parting
//! and cap sheet thicknesses and the side bar width [m], the stack height over
//! the width sought when the width is free, each stream's fin height [m], the
//! size limits and the width the headers need [m].
struct LayerStackSpec {
    Real parallelCount = 1.0;
    Real sheetThickness = 0.0;
    Real capSheetThickness = 0.0;
    Real sideBarWidth = 0.0;
    Real crossSectionRatio = 1.0;
    const DesignStreamReals& finHeight;
    const DesignSizeLimits& sizeLimits;
    Real headerWidthRequirement = 0.0;
};

//! Where the layer counts go: the effective width [m] (read as well when it is
//! fixed), each stream's layers (read as well where fixed), the layers per
//! exchanger, the stack height [m] and the balance state. A view: its members
//! refer to the caller's words.
struct LayerCountResults {
    Real& effectiveWidth;
    DesignStreamReals& streamLayers;
    Real& layersPerExchanger;
    Real& stackHeight;
    Int& balanceState;
};

//! Turns each stream's total layer width `totalWidth` [m] (over all its layers
//! and exchangers in parallel) into the effective width [m] and each free
//! stream's layers in one exchanger, set heads alone counting in the layer
//! totals and the stack height; then the layers per exchanger and the stack
//! height [m]. balanceState: 0 balanced, 1 or 2 hot or cold layers raised, -1
//! or -2 cold or hot layers reduced, -3 fixed counts prevent the balance, 10 a
//! count capped at 99999.
//! The effective width is free unless widthFixed is 1; with it free, it is
//! sought at crossSectionRatio (stack height over width), at least the header
//! width requirement and at most the size limit less the side bars.
void CombineLinkedStreamValues(Int streamCount, const LayerStackSpec& stack, const LayerFixing& fixing,
                               const DesignStreamReals& totalWidth, LayerCountResults out);

//! Each stream's layer-set heat load [W] (|m dh| over its range, a
//! redistributed stream's shared part split with its partner's set in
//! proportion to their layers) and the fraction of its layers double-banked
//! where the hot and cold head layer totals differ. Reads the redistribution
//! fields, the composite curves and the banking priority option.
void SumGroupHeatLoads(Int streamCount, const DesignStreamInts& hotCold, const DesignStreamInts& layerSet,
                       const DesignStreamReals& massFlow, const DesignStreamReals& streamLayers,
                       DesignStreamReals& setHeatLoad, DesignStreamReals& doubleBankedFraction);

}  // namespace pf
