// The thermosiphon circuit calculations not in this build yet: each raises
// NotAvailable.
#include "simulation/ThermosiphonCircuits.hpp"

namespace pf {

void BalanceThermosiphonCircuit(Int, Int, const RealArray1<4>&, Real, RunStatus&) {
    throw NotAvailable("BalanceThermosiphonCircuit");
}
void ComputeTwoStreamCircuitResult(RealArray1<2>&) { throw NotAvailable("ComputeTwoStreamCircuitResult"); }
void StoreThermosiphonResults() { throw NotAvailable("StoreThermosiphonResults"); }
void SizeKettleShell(const PathTable&, RunStatus&) { throw NotAvailable("SizeKettleShell"); }

}  // namespace pf
