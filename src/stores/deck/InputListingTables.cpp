/*
 * Defines the one shared defaults table of the input listing.
 */
#include "stores/deck/InputListingTables.hpp"

namespace pf {

InputListingTables inputListingTables;

}  // namespace pf
