// The K-value sources of the negative VLE method codes that this build does
// not have yet: each raises NotAvailable, which stops the run with a counted
// error.
#include "properties/KValueSources.hpp"

namespace pf {

void ComputeKValuesFromInputTables(Int, Int, Int, const InputTableQuery&, RealArray1<kCompositionComponents>&) {
    throw NotAvailable("ComputeKValuesFromInputTables");
}

void EvaluateStreamSaturationLine(Int, Real, Real, Real&, Real&, Int&) {
    // A stream's dew line comes from its local stream state.
    throw NotAvailable("EvaluateLocalStreamState");
}

}  // namespace pf
