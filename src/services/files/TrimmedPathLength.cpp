/*
 * Scans back from character 254: "AB" followed by blanks gives 3, all blanks 2.
 */
#include "services/files/TrimmedPathLength.hpp"

namespace pf {

Int TrimmedPathLength(const FixedText<255>& name) {
    const char pad = name(254);
    for (Int i = 254; i >= 2; --i) {
        const char c = name(i);
        if (c != ' ' && c != pad) return i + 1;
    }
    return 2;
}

}  // namespace pf
