#pragma once
// The design status words the results file reads: word 1 the design outcome,
// word 2 the not-converged word, word 3 the chosen design case; then three
// further words.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Word 1 of `words`: the design outcome the results file reports.
inline constexpr Int kDesignOutcomeWord = 1;
inline constexpr Int kDesignOutcomeNone = 0;
inline constexpr Int kDesignOutcomeCloseToConverged = 1;  //!< convergence was close (note 15)
inline constexpr Int kDesignOutcomeUnconverged = 2;       //!< the calculation did not converge (notes 10-12, 21)
//! Word 1 also takes 1 after design message 62, 64, 65 or 66 (the design found
//! cannot be made as it stands), and word 2 takes 1 after design message 63 or 67.
inline constexpr Int kDesignStatusMarked = 1;

//! Word 2 of `words`: 1 once a design message says the design has not
//! converged or was cut short (63, 67).
inline constexpr Int kDesignNotConvergedWord = 2;
//! Word 3 of `words`: the `DesignCase` the design iteration chose.
inline constexpr Int kDesignChosenCaseWord = 3;

//! `SizeLimitExceeded` per size limit of the design, in the order of its
//! maximum dimensions: the core length, the core width, the stack height.
inline constexpr Int kSizeMarkLength = 1;
inline constexpr Int kSizeMarkWidth = 2;
inline constexpr Int kSizeMarkStackHeight = 3;

struct DesignStatusWords {
    IntArray1<3> words{};
    IntArray1<3> furtherWords{};
    //! 1 where the design handed back exceeds that size limit: its size
    //! results then go to the host marked in error.
    IntArray1<3> SizeLimitExceeded{};
    //! 1 where the design handed back has not converged (its drops or its
    //! surface fall short): the drops over their allowance then go to the
    //! host marked in error.
    Int HandedBackUnconverged = 0;
};

extern DesignStatusWords designStatusWords;

}  // namespace pf
