#pragma once
// The work tables of the formatted input listing.

#include "support/FixedArray.hpp"

namespace pf {

struct InputListingTables {
    IntArray1<180> words{};
};

extern InputListingTables inputListingTables;

}  // namespace pf
