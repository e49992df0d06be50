// The curve and phase-equilibrium steps this build does not have yet: each
// raises NotAvailable, which stops the run with a counted error.
#include "properties/PropertyCurves.hpp"

namespace pf {

void SaveOrRestoreFlashWorkspace(Int, Int, Int&) { throw NotAvailable("SaveOrRestoreFlashWorkspace"); }
void ComputeCurveDerivatives(Int, IntArray1<40>&, RunStatus&) { throw NotAvailable("ComputeCurveDerivatives"); }
void SplitThreePhaseFractions(Int, RunStatus&) { throw NotAvailable("SplitThreePhaseFractions"); }
void PreparePhaseEnthalpies(Int) { throw NotAvailable("PreparePhaseEnthalpies"); }
void StoreFlashCurve(Int, Int, RealArray1<26>&, Real) { throw NotAvailable("StoreFlashCurve"); }
void StoreCurveIndexRanges(PropertyPrintContext&, Int, RunStatus&) { throw NotAvailable("StoreCurveIndexRanges"); }
void ComputeStorePhaseFlags() { throw NotAvailable("ComputeStorePhaseFlags"); }
void BuildKeyPointTables() { throw NotAvailable("BuildKeyPointTables"); }

}  // namespace pf
