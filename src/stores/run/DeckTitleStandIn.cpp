/*
 * Defines the one shared instance, which starts from its members' defaults.
 */
#include "stores/run/DeckTitleStandIn.hpp"

namespace pf {

DeckTitleStandIn deckTitleStandIn;

}  // namespace pf
