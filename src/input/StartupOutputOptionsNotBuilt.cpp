// The start-up check of the output options is not in this build yet: it raises
// NotAvailable and leaves both options untouched.
#include "input/StartupOutputOptions.hpp"

#include "support/Types.hpp"

namespace pf {

void CheckStartupOutputOptions(Int, Int&, Int&, IntArray1<10>&) {
    throw NotAvailable("CheckStartupOutputOptions");
}

}  // namespace pf
