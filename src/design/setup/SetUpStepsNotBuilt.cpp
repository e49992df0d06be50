// The design set-up steps not in this build yet: each raises NotAvailable.
#include "design/setup/SelectFinTypes.hpp"
#include "design/setup/SetDistributorTypes.hpp"
#include "design/setup/SetFinHeights.hpp"
#include "design/setup/SetFinPerformanceData.hpp"
#include "design/setup/SetHeaderDiameters.hpp"
#include "design/setup/SetMechanicalSizes.hpp"
#include "support/Types.hpp"

namespace pf {

// The body throws unconditionally and reads none of its arguments, which is why they have no
// names. A call therefore does not return normally, and a caller that is to go on needs a handler
// for NotAvailable.
void SetFinHeights(Int, Int, const DesignStreamInts&, Int, const DesignStreamReals&, const DesignStreamReals&,
                   const DesignStreamReals&) {
    throw NotAvailable("SetFinHeights");
}

// The failure travels as an exception and the RunStatus argument stays as it was, so a status
// check placed after the call is not reached.
void SelectFinTypes(PrintControl&, Int, Int, Int, const DesignStreamReals&, const DesignStreamReals&,
                    const DesignStreamReals&, const DesignStreamReals&, RunStatus&) {
    throw NotAvailable("SelectFinTypes");
}

// The fin geometry is passed by mutable reference but left untouched, so a handler finds it as it
// was before the call.
void SetFinPerformanceData(PrintControl&, Int, Int, FinGeometryInput&, RunStatus&) {
    throw NotAvailable("SetFinPerformanceData");
}

void SetMechanicalSizes(Int, Int, Int, Int, const DesignStreamInts&, const DesignStreamReals&, RealArray1<3>&, Real&,
                        Real&, Real&) {
    throw NotAvailable("SetMechanicalSizes");
}

void SetHeaderDiameters(Int, Int, Int, const DesignStreamReals&, const DesignStreamReals&, const DesignStreamReals&,
                        const DesignStreamReals&, const DesignStreamReals&, const DesignStreamReals&,
                        const DesignStreamReals&, const DesignStreamReals&) {
    throw NotAvailable("SetHeaderDiameters");
}

// The string is the step's own name, which tells a handler which step stopped the run.
void SetDistributorTypes(PrintControl&, Int, Int, const DesignStreamReals&, const DesignStreamReals&,
                         const DesignStreamReals&, const DesignStreamInts&, const DesignStreamEnds&, RunStatus&) {
    throw NotAvailable("SetDistributorTypes");
}

}  // namespace pf
