// The sizing iteration is not in this build yet: it raises NotAvailable.
#include "design/sizing/RunDesignIteration.hpp"
#include "support/Types.hpp"

namespace pf {

void RunDesignIteration(PrintControl&, Int, const DesignStreamReals&, const DesignStreamReals&,
                        const DesignStreamReals&, DesignRunHeader&, RunStatus&) {
    throw NotAvailable("RunDesignIteration");
}

}  // namespace pf
