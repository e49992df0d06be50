#pragma once
// The design status words the results file reads: word 1 the design outcome,
// word 3 the chosen design case; then three further words.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Word 1 of `words`: the design outcome the results file reports.
inline constexpr Int kDesignOutcomeWord = 1;
inline constexpr Int kDesignOutcomeNone = 0;
inline constexpr Int kDesignOutcomeCloseToConverged = 1;  //!< convergence was close (note 15)
inline constexpr Int kDesignOutcomeUnconverged = 2;       //!< the calculation did not converge (notes 10-12, 21)

struct DesignStatusWords {
    IntArray1<3> words{};
    IntArray1<3> furtherWords{};
};

extern DesignStatusWords designStatusWords;

}  // namespace pf
