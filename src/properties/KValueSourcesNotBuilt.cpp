// The K-value sources of the negative VLE method codes that this build does
// not have yet: each raises NotAvailable, which stops the run with a counted
// error.
#include "properties/KValueSources.hpp"

namespace pf {

void ComputeKValuesFromInputTables(Int, Int, Int, const InputTableQuery&, RealArray1<kCompositionComponents>&) {
    throw NotAvailable("ComputeKValuesFromInputTables");
}

void EvaluateSaturationLineSource(Int source, Real, Real, Real&, Real&, Int&) {
    // A stream's dew line comes from its local stream state, a ZAK40 code's
    // from the ZAK40 pure-component state.
    throw NotAvailable(source > 0 ? "EvaluateLocalStreamState" : "EvaluateZak40PureComponent");
}

}  // namespace pf
