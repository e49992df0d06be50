#pragma once
// The design run header: the record the design driver hands the sizing
// iteration, the reports and the hand-over.

#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

struct DesignRunHeader {
    //! The `DesignCase` the sizing iteration chose.
    Int ChosenCase = 0;
    //! "ZEBL1": the design program's letters and the character "1", set by the
    //! driver at every call.
    FixedText<5> ProgramName{};
};

}  // namespace pf
