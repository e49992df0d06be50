// The thermosiphon circuit calculations not in this build yet. The balance,
// the two-stream result and the end-of-run check are called only for a
// thermosiphon stream and raise NotAvailable; the clear, the inlet enthalpies
// and the start are called for every simulation run, so they do nothing in a
// run without a thermosiphon circuit and raise NotAvailable in one with it.
#include "simulation/ThermosiphonCircuits.hpp"

#include <algorithm>

#include "stores/run/ArrayModel.hpp"
#include "stores/run/IoptionWords.hpp"
#include "stores/run/IstreamWords.hpp"
#include "stores/run/ThermosiphonCircuitCodesWords.hpp"

namespace pf {

namespace {

//! True when one of the run's circuits names a stream of thermosiphon type.
bool RunHasThermosiphonCircuit() {
    const ArrayModel& am = arrayModel;
    const Int circuits = std::min<Int>(am.Ioption(kIoptionThermosiphonStreamCount),
                                       decltype(am.ThermosiphonCircuitCodes)::Extent2);
    for (Int c = 1; c <= circuits; ++c) {
        const Int s = am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, c);
        if (s >= 1 && s <= ArrayModel::MaxStreams && am.Istream(kIstreamType, s) == kThermosiphonStream) return true;
    }
    return false;
}

void RefuseWhenCircuits(const char* routine) {
    if (RunHasThermosiphonCircuit()) throw NotAvailable(routine);
}

}  // namespace

void ClearCircuitWorkArea() { RefuseWhenCircuits("ClearCircuitWorkArea"); }
void SetThermosiphonInletEnthalpies() { RefuseWhenCircuits("SetThermosiphonInletEnthalpies"); }
void StartThermosiphonCircuits(RunStatus&) { RefuseWhenCircuits("StartThermosiphonCircuits"); }

void BalanceThermosiphonCircuit(Int, Int, const RealArray1<4>&, Real, RunStatus&) {
    throw NotAvailable("BalanceThermosiphonCircuit");
}
void ComputeTwoStreamCircuitResult(RealArray1<2>&) { throw NotAvailable("ComputeTwoStreamCircuitResult"); }
void StoreThermosiphonResults() { throw NotAvailable("StoreThermosiphonResults"); }
void SizeKettleShell(const PathTable&, RunStatus&) { throw NotAvailable("SizeKettleShell"); }
void FinishThermosiphonStream(Int, const RealArray1<4>&, RunStatus&) {
    throw NotAvailable("FinishThermosiphonStream");
}

}  // namespace pf
