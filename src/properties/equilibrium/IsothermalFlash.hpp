#pragma once
// The isothermal flash: a feed at a given temperature and pressure split into
// a liquid and a vapour by Newton steps on the Rachford-Rice balance
//   g(V) = sum z_i (1 - K_i)/(1 + V (K_i - 1)) = 0
// in the molar vapour fraction V; where the K-values depend on the phase
// compositions (the SRK equation of state) they are taken again from the
// phases found until they settle, so that the phases are in equilibrium. The
// curve generation calls it for every two-phase point of a working curve.

#include "properties/equilibrium/KValues.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The codes of the flash: 0 converged; -1 converged on K-values that looked
//! trivial; 1 not converged (a balance not closed in 20 Newton steps, or SRK
//! K-values not settled in 100 substitutions), whatever the K-values' status;
//! 3 the temperature or pressure outside its range, or (2 after a trivial
//! status) a feed whose fractions do not sum to 0.99 to 1.01; status + 3 a
//! K-value failure of positive status.
inline constexpr Int kFlashConverged = 0;
inline constexpr Int kFlashNotConverged = 1;
inline constexpr Int kFlashStateOutOfRange = 3;
inline constexpr Int kFlashFeedNotNormalised = 3;  //!< added to the code
inline constexpr Int kFlashKValueFailure = 3;      //!< added to the K-value status

//! The K-value routine the flash calls (ComputeKValues; a test may count the calls).
using KValueRoutine = void (*)(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& x,
                               const ComponentReals& y, ComponentReals& K, RootIndicators& roots, Int& status);

//! Flashes the feed z of components first to last (component sets) at T_K
//! (5 to 1000 K) and P_Pa (100 Pa to 1e8 Pa) with K-values by `method`: once
//! for the codes below 3 other than SRK, at every Newton step from 3 on
//! (neither depends on the compositions; the balance is closed to a Newton
//! step of 0.001, or 0.1 V below V = 0.01). With SRK (code 1) the first
//! K-values come from the estimates, the balance is closed to 1e-12 of its
//! sums, and the K-values of the phases found replace them until no ln K moves
//! by 1e-9 (successive substitution). x and y: in, the estimates the first
//! K-values see; out, the liquid and vapour mole fractions. vapourFraction:
//! in, the start (0.5 when outside 0 to 1); out, V. K: the K-values that gave
//! x and y. code: see above.
void FlashAtTemperatureAndPressure(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& z,
                                   ComponentReals& x, ComponentReals& y, Real& vapourFraction, ComponentReals& K,
                                   Int& code, KValueRoutine kValues = ComputeKValues);

}  // namespace pf
