#pragma once
// The most iterations of one pass of the design's sizing: the design rules'
// 25. A program that drives the engine for its own ends (a fuzz target, whose
// designs must each run in milliseconds) may lower it before a run; no input
// and no key reaches it, so every other run takes the rules' value. A run
// reads it and leaves it as it is.

#include "support/Types.hpp"

namespace pf {

//! The design rules' most iterations in one pass.
inline constexpr Int kDesignRuleIterationLimit = 25;

struct DesignIterationSetting {
    //! Most iterations in one pass; a value outside 1 to the rules' limit is
    //! taken as the nearer of the two.
    Int MostIterationsPerPass = kDesignRuleIterationLimit;
};

extern DesignIterationSetting designIterationSetting;

//! Back to the design rules' limit.
void ResetDesignIterationSetting();

}  // namespace pf
