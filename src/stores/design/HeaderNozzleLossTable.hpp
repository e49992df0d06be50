#pragma once
// The header, distributor and nozzle loss items of the design: per stream,
// end (1 inlet, 2 outlet) and loss item (1 to 15, as the header losses number
// them) one pressure change [Pa], for the design in hand and for each saved
// design case. No reset touches it: a value keeps what the last evaluation or
// save left, from one run to the next, until it is written again.

#include "stores/Capacities.hpp"
#include "stores/correlations/LossItemTable.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct HeaderNozzleLossTable {
    //! (stream, end, item) [Pa].
    using EndItems = RealArray3<kStreamCapacity, 2, LossItemTableShape::Items>;
    //! The latest evaluation, of the design in hand.
    EndItems Current{FillWith, NotGivenReal};
    //! The copies kept with saved design cases 1 to 6.
    Array1<EndItems, kDesignCaseCapacity> Saved{};
};

extern HeaderNozzleLossTable headerNozzleLossTable;

}  // namespace pf
