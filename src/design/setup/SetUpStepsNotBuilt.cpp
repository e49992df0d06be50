// The design set-up steps not in this build yet: each raises NotAvailable.
#include "design/setup/CheckStreamRedistribution.hpp"
#include "design/setup/DesignSectionsAndZones.hpp"
#include "design/setup/SelectFinTypes.hpp"
#include "design/setup/SetBasicDesignParameters.hpp"
#include "design/setup/SetDistributorTypes.hpp"
#include "design/setup/SetFinHeights.hpp"
#include "design/setup/SetFinPerformanceData.hpp"
#include "design/setup/SetHeaderDiameters.hpp"
#include "design/setup/SetMechanicalSizes.hpp"
#include "design/setup/WriteCompositeCurveTable.hpp"
#include "support/Types.hpp"

namespace pf {

void CheckStreamRedistribution(Int, Int, const DesignStreamInts&, const DesignStreamInts&, const DesignStreamInts&,
                               const DesignStreamReals&) {
    throw NotAvailable("CheckStreamRedistribution");
}

void DetermineSections(Int, const DesignStreamInts&, const DesignStreamInts&, Int, Int) {
    throw NotAvailable("DetermineSections");
}

void DetermineZones(Int, Int) { throw NotAvailable("DetermineZones"); }

void WriteCompositeCurveTable(PrintControl&, Int, Int, Int, const DesignStreamInts&, Int) {
    throw NotAvailable("WriteCompositeCurveTable");
}

void SetBasicDesignParameters(PrintControl&, Int, Int, const DesignStreamInts&, const DesignStreamInts&,
                              const DesignStreamReals&, DesignStreamReals&, RunStatus&) {
    throw NotAvailable("SetBasicDesignParameters");
}

void SetDesignDpBasis(Int, const DesignStreamReals&, const DesignStreamReals&) {
    throw NotAvailable("SetDesignDpBasis");
}

void SetFinHeights(Int, Int, const DesignStreamInts&, Int, const DesignStreamReals&, const DesignStreamReals&,
                   const DesignStreamReals&) {
    throw NotAvailable("SetFinHeights");
}

void SelectFinTypes(PrintControl&, Int, Int, Int, const DesignStreamReals&, const DesignStreamReals&,
                    const DesignStreamReals&, const DesignStreamReals&, RunStatus&) {
    throw NotAvailable("SelectFinTypes");
}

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

void SetDistributorTypes(PrintControl&, Int, Int, const DesignStreamReals&, const DesignStreamReals&,
                         const DesignStreamReals&, const DesignStreamInts&, const DesignStreamEnds&, RunStatus&) {
    throw NotAvailable("SetDistributorTypes");
}

}  // namespace pf
