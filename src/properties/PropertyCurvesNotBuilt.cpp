// The curve and phase-equilibrium steps this build does not have yet: each
// raises NotAvailable, which stops the run with a counted error.
#include "properties/PropertyCurves.hpp"

namespace pf {

void GenerateThxCurve(Int, Int, Int, Int&, Int, Int, Real, Real, Real, RealArray1<20>&, IntArray1<24>&) {
    throw NotAvailable("GenerateThxCurve");
}
void EvaluateZak40Properties(PropertyPrintContext&, Int, RunStatus&) { throw NotAvailable("EvaluateZak40Properties"); }
void CheckVapourPhaseData(PropertyPrintContext&, Int, RunStatus&) { throw NotAvailable("CheckVapourPhaseData"); }
void FinishDataSet(PropertyPrintContext&, Int, Int, RunStatus&) { throw NotAvailable("FinishDataSet"); }
void EstimateInterpolationError(Int, Real, Real) { throw NotAvailable("EstimateInterpolationError"); }
void StoreCurveIndexRanges(PropertyPrintContext&, Int, RunStatus&) { throw NotAvailable("StoreCurveIndexRanges"); }
void ComputeStorePhaseFlags() { throw NotAvailable("ComputeStorePhaseFlags"); }
void BuildKeyPointTables() { throw NotAvailable("BuildKeyPointTables"); }

}  // namespace pf
