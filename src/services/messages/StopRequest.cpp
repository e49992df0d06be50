/*
 * Reads the host's stop flag and turns a value of 1 into a StopRequested exception.
 */
#include "services/messages/StopRequest.hpp"

#include "stores/interface/ExchangeArea.hpp"

namespace pf {

bool StopRequestSet() { return exchangeArea.stopRequest.load(std::memory_order_relaxed) == 1; }

void HonourStopRequest() {
    if (StopRequestSet()) throw StopRequested();
}

}  // namespace pf
