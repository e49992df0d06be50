#include "stores/deck/InputCatalogue.hpp"

namespace pf {

// Starts blank with every index slot 0, so that a message about an item reads a
// blank description until the catalogue is built.
InputCatalogue inputCatalogue;

}  // namespace pf
