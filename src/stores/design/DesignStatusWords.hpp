#pragma once
// The design status words the results file reads: word 1 the design outcome,
// word 3 the chosen design case; then three further words.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DesignStatusWords {
    IntArray1<3> words{};
    IntArray1<3> furtherWords{};
};

extern DesignStatusWords designStatusWords;

}  // namespace pf
