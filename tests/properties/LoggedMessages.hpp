#pragma once
// The entries of the message log as the property tests read them.

#include <vector>

#include "stores/services/MessageLog.hpp"
#include "support/Types.hpp"

namespace pf {

//! The message numbers logged so far, in order.
inline std::vector<Int> LoggedNumbers() {
    std::vector<Int> numbers;
    for (Int e = 1; e <= messageLog.entryCount; ++e) numbers.push_back(messageLog.numbers(e));
    return numbers;
}

//! The first log entry of message `number`, 0 when none.
inline Int FirstEntryOf(Int number) {
    for (Int e = 1; e <= messageLog.entryCount; ++e)
        if (messageLog.numbers(e) == number) return e;
    return 0;
}

}  // namespace pf
