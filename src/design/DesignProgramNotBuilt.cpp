// The design program is not in this build yet: it raises NotAvailable.
#include "design/DesignProgram.hpp"

#include "support/Types.hpp"

namespace pf {

void RunDesignCalculation(PrintControl&, Int&, IntArray1<20>&, Int&, RunStatus&) {
    throw NotAvailable("RunDesignCalculation");
}

}  // namespace pf
