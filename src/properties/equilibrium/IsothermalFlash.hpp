#pragma once
// The isothermal flash: a feed at a given temperature and pressure split into
// a liquid and a vapour by Newton steps on the Rachford-Rice balance
//   g(V) = sum z_i (1 - K_i)/(1 + V (K_i - 1)) = 0
// in the molar vapour fraction V. The curve generation calls it for every
// two-phase point of a working curve.

#include "properties/equilibrium/KValues.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The codes of the flash: 0 converged; -1 converged on K-values that looked
//! trivial; 1 (0 after a trivial status) not converged in 20 steps; 3 the
//! temperature or pressure outside its range, or (2 after a trivial status)
//! a feed whose fractions do not sum to 0.99 to 1.01; status + 3 a K-value
//! failure of positive status.
inline constexpr Int kFlashConverged = 0;
inline constexpr Int kFlashNotConverged = 1;        //!< added to the code
inline constexpr Int kFlashStateOutOfRange = 3;
inline constexpr Int kFlashFeedNotNormalised = 3;   //!< added to the code
inline constexpr Int kFlashKValueFailure = 3;       //!< added to the K-value status

//! The K-value routine the flash calls (ComputeKValues; a test may count the calls).
using KValueRoutine = void (*)(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& x,
                               const ComponentReals& y, ComponentReals& K, RootIndicators& roots, Int& status);

//! Flashes the feed z of components first to last (component sets) at T_K
//! (5 to 1000 K) and P_Pa (100 Pa to 1e8 Pa) with K-values by `method`: once
//! for codes below 3, whose K do not depend on the compositions, at every
//! step from 3 on. x and y: in, the estimates the first K-values see; out,
//! the liquid and vapour mole fractions. vapourFraction: in, the start (0.5
//! when outside 0 to 1); out, V. K: the K-values used. code: see above.
void FlashAtTemperatureAndPressure(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& z,
                                   ComponentReals& x, ComponentReals& y, Real& vapourFraction, ComponentReals& K,
                                   Int& code, KValueRoutine kValues = ComputeKValues);

}  // namespace pf
