// Stream set-up is not in this build yet: it raises NotAvailable.
#include "streams/StreamSetUp.hpp"

#include "support/Types.hpp"

namespace pf {

void SetUpStreams(RunStatus&) { throw NotAvailable("SetUpStreams"); }

}  // namespace pf
