#pragma once
// Operations on the six-value state vectors that sides, paths, sectors, points
// and junctions carry (element by element over the six running sums).

#include "stores/simulation/FlowState.hpp"
#include "support/Types.hpp"

namespace pf {

//! Modes of `BlendSixVectors`; any other mode is kBlendScaledSecond.
inline constexpr Int kBlendAddScaled = 1;     //!< out = a + p b
inline constexpr Int kBlendInterpolate = 2;   //!< out = (1 - p) a + p b
inline constexpr Int kBlendScaledSecond = 3;  //!< out = p b

//! `out` from `a` and `b` by the mode; `out` may be `a` or `b` itself.
void BlendSixVectors(Int mode, const StateVector& a, const StateVector& b, Real p, StateVector& out);

//! acc = acc + (out - in): the change from `in` to `out` added to `acc`,
//! which may be either of them.
void AddSixVectorChange(const StateVector& in, const StateVector& out, StateVector& acc);

}  // namespace pf
