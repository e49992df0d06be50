#pragma once
// The design driver's one word that outlives a run: the unit of the design
// trace. No reset touches it; the driver sets it again in every design run.

#include "support/Types.hpp"

namespace pf {

struct DesignDriverState {
    //! The unit of the design trace; 0 or negative: no trace. A later run of
    //! the same deck reads the value the previous design run left.
    Int TraceUnit = 0;
};

extern DesignDriverState designDriverState;

}  // namespace pf
