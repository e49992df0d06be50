// Blends of the six-value state vectors.
#include "simulation/flow/StateVectorOperations.hpp"

namespace pf {

// Element i of `out` depends only on element i of the inputs, which is why `out` may alias either
// one.
void BlendSixVectors(Int mode, const StateVector& a, const StateVector& b, Real p, StateVector& out) {
    for (Int i = 1; i <= StateVector::Extent1; ++i) {
        switch (mode) {
            case kBlendAddScaled: out(i) = a(i) + p * b(i); break;
            // `p` is not clamped: with a = 2 and b = 10, 0.25 gives 4 and 1.5 extrapolates to 14.
            case kBlendInterpolate: out(i) = (1.0 - p) * a(i) + p * b(i); break;
            default: out(i) = p * b(i); break;
        }
    }
}

// `acc` accumulates, so it must hold a starting value before the first call.
void AddSixVectorChange(const StateVector& in, const StateVector& out, StateVector& acc) {
    for (Int i = 1; i <= StateVector::Extent1; ++i) acc(i) += out(i) - in(i);
}

}  // namespace pf
