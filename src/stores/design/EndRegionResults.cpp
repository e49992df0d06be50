/*
 * Defines the one end-region store, holding section flags, tables and thermosiphon record
 * together.
 */
#include "stores/design/EndRegionResults.hpp"

namespace pf {

EndRegionResults endRegionResults;

}  // namespace pf
