// The curve and phase-equilibrium steps this build does not have yet: each
// raises NotAvailable, which stops the run with a counted error.
#include "properties/PropertyCurves.hpp"

namespace pf {

void GenerateThxCurve(Int, Int, Int, Int&, Int, Int, Real, Real, Real, RealArray1<20>&, IntArray1<24>&) {
    throw NotAvailable("GenerateThxCurve");
}
void SaveOrRestoreFlashWorkspace(Int, Int, Int&) { throw NotAvailable("SaveOrRestoreFlashWorkspace"); }
void ComputeCurveDerivatives(Int, IntArray1<40>&, RunStatus&) { throw NotAvailable("ComputeCurveDerivatives"); }
void SplitThreePhaseFractions(Int, RunStatus&) { throw NotAvailable("SplitThreePhaseFractions"); }
void PreparePhaseEnthalpies(Int) { throw NotAvailable("PreparePhaseEnthalpies"); }
void StoreFlashCurve(Int, Int, RealArray1<26>&, Real) { throw NotAvailable("StoreFlashCurve"); }
void CheckVapourPhaseData(PropertyPrintContext&, Int, RunStatus&) { throw NotAvailable("CheckVapourPhaseData"); }
void FinishDataSet(PropertyPrintContext&, Int, Int, RunStatus&) { throw NotAvailable("FinishDataSet"); }
void EstimateInterpolationError(Int, Real, Real) { throw NotAvailable("EstimateInterpolationError"); }
void StoreCurveIndexRanges(PropertyPrintContext&, Int, RunStatus&) { throw NotAvailable("StoreCurveIndexRanges"); }
void ComputeStorePhaseFlags() { throw NotAvailable("ComputeStorePhaseFlags"); }
void BuildKeyPointTables() { throw NotAvailable("BuildKeyPointTables"); }

}  // namespace pf
