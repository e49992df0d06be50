/*
 * Defines the reader's one shared state, which starts at column 1 with the marker unknown.
 */
#include "stores/services/MessageTextState.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

MessageTextState messageTextState;

void ResetMessageTextState() { ResetStore(messageTextState); }

}  // namespace pf
