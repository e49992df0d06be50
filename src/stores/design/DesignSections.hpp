#pragma once
// The design sections: the exchanger cut where any stream begins or ends.
// Further fields are defined with the design set-up; the start-up resets it whole.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DesignSections {
    Int SectionCount = 0;
};

extern DesignSections designSections;

}  // namespace pf
