/*
 * Defines the one layout store, holding both blocks and the nested `deckLayout`.
 */
#include "stores/design/StreamLayoutInput.hpp"

namespace pf {

StreamLayoutInput streamLayoutInput;

}  // namespace pf
