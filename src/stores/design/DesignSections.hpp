#pragma once
// The design sections: the run of composite points cut wherever a stream
// begins or ends. Written by DetermineSections; read by the sizing pass, the
// design report and the hand-over. The start-up resets it whole.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DesignSections {
    //! Two ends for each stream.
    static constexpr Int MaxBoundaries = 2 * kStreamCapacity;

    Int SectionCount = 0;
    //! The composite points at which sections begin and end, ascending, without
    //! repeats; section s runs from boundary s to boundary s + 1; 0 past the last.
    IntArray1<MaxBoundaries> SectionBoundary{};
    //! Per stream its first section (0 when none starts at its first point) and
    //! its last (0 when none ends at its last point).
    IntArray1<kStreamCapacity> StreamFirstSection{};
    IntArray1<kStreamCapacity> StreamLastSection{};
};

extern DesignSections designSections;

}  // namespace pf
