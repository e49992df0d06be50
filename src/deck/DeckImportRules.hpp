#pragma once
// The parts of the deck import that its stages share: the recode of a given
// item, the section search and the layer stage.

#include <span>

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Crossflow passes a deck can describe: eleven pass lengths (line 106) and
//! ten inter-pass boundaries (lines 136 and 137).
inline constexpr Int kMaxCrossflowPasses = 11;
//! Layer element rows of one layer type (line 151, items 1-300).
inline constexpr Int kLayerElementRows = 50;

//! Sets the slot to `replacement` when it holds a given value whose nearest
//! integer is `code`; otherwise leaves it alone.
void RecodeGivenItem(Int code, Int replacement, Real& slot);

//! The section (1 to 10) in which `target` lies for fin sections of the given
//! lengths laid end to end from `start` (all distances from end A, in m): the
//! first section q with target < start + lengths 1..q + 0.005; 1 when none.
Int LocateSectionAtDistance(std::span<const Real, 10> lengths, Real start, Real target);

//! The layer stage of the import: forms the layer types (declared by lines 115
//! and 116, else one per stream), lays each type's streams end to end as the
//! layer element lists of line 151 with the items of line 150, sets the layer
//! type count (024.3) and the core length (104.4), merges layer types that fit
//! into one layer when no layer pattern is given, and logs note 89 and warning
//! 186. Works on the SI values of the deck store and the stream work values
//! the import derived before it.
void ImportLayerTypes(Int programCode, Int streamCount, Int crossflowPassCount, bool patternGiven, RunStatus& status);

}  // namespace pf
