#pragma once
// The bubble and dew temperatures of a stream's feed at a data-set pressure.
// The curve generation asks ComputeDewBubblePointsAtPressure for both points:
// it starts afresh from estimates along the components' vapour-pressure
// curves (EstimateSaturationStart), or continues from the stream's previous
// pressure level, and walks the pressure to the set's in steps of at most
// 5 bar, each temperature carried along its slope dT/d ln p and converged at
// every step by ComputeBubbleTemperature or ComputeDewTemperature. Results go
// into the flash workspace of the property work arrays. Compositions are mole
// fractions by component set; K, Pa. Nothing here logs a message: a failed
// search is a non-zero code and leaves an approximate temperature.

#include "properties/equilibrium/IsothermalFlash.hpp"
#include "properties/equilibrium/KValues.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! What ComputeDewBubblePointsAtPressure searches for.
inline constexpr Int kBubblePointOnly = 1;
inline constexpr Int kDewPointOnly = 2;
inline constexpr Int kBubbleAndDewPoints = 3;

//! The codes of a search: (1) the bubble point's, (2) the dew point's.
using SaturationCodes = IntArray1<2>;
inline constexpr Int kBubbleCode = 1;
inline constexpr Int kDewCode = 2;

//! Codes of the two searches: 0 converged; -1 converged while the last
//! K-values reported the trivial solution; 1 a term above 1e10 (bubble) or a
//! sum below 1e-9 (dew); 2 (1 after a trivial status) not converged in 20
//! iterations; 3 the pressure outside 100 Pa to 1e8 Pa, or (2 after a trivial
//! status) feed fractions not summing to 0.99 to 1.01; status + 3 a failure of
//! the K-values with positive status. The pressure walk adds 10 to the code
//! of a point it moved to uncross the bubble and dew lines.
inline constexpr Int kSaturationConverged = 0;
inline constexpr Int kSaturationTermTooLarge = 1;
inline constexpr Int kSaturationNotConverged = 2;   //!< added to the code
inline constexpr Int kSaturationOutOfRange = 3;     //!< added to the code
inline constexpr Int kSaturationKValueFailure = 3;  //!< added to the K-value status
inline constexpr Int kSaturationLineMoved = 10;     //!< added to the code

//! The bubble (mode 1), dew (mode 2) or both points (mode 3) of the feed z of
//! components first to last at pressure_Pa by `vleMethod`, into the flash
//! workspace (its working pressure, both temperatures and slopes, the
//! incipient phases, the first point's vapour fraction and the count of
//! components without a saturation temperature). A working pressure above
//! 1 Pa is a previous level of the same stream to continue from. codes: out.
void ComputeDewBubblePointsAtPressure(Int first, Int last, Int mode, Int vleMethod, Real pressure_Pa,
                                      const ComponentReals& z, SaturationCodes& codes,
                                      KValueRoutine kValues = ComputeKValues);

//! Start estimates at pressure_Pa for the feed z of components first to last
//! from their vapour-pressure curves, as straight lines ln p = A_i - B/T with
//! one slope B for all: the incipient liquid at the dew point, the liquid and
//! vapour at the bubble end, the dew and bubble temperatures [K], the vapour
//! fraction at the bubble end (0, or 1 - 0.99 of the saturable share when some
//! component has no saturation temperature), and the count of such components
//! in the feed. An estimate whose line gives no finite temperature is 0.
void EstimateSaturationStart(Int first, Int last, Real pressure_Pa, const ComponentReals& z, ComponentReals& dewLiquid,
                             ComponentReals& bubbleLiquid, ComponentReals& bubbleVapour, Real& dewT_K, Real& bubbleT_K,
                             Real& vapourFraction, Int& unsaturableCount);

//! The temperature T_K (in: start, 400 K when outside 5 to 1000 K; out: the
//! result) at which the liquid x of components first to last at P_Pa begins to
//! boil: sum K_i x_i = 1, by secant steps on ln sum against 1/T. y: in, the
//! first vapour's estimate; out, the first vapour. K: the K-values at the end.
void ComputeBubbleTemperature(Int first, Int last, Int vleMethod, Real& T_K, Real P_Pa, const ComponentReals& x,
                              ComponentReals& y, ComponentReals& K, Int& code, KValueRoutine kValues = ComputeKValues);

//! The twin for the dew point: sum y_i/K_i = 1 for the vapour y; x: in, the
//! first liquid's estimate; out, the first liquid.
void ComputeDewTemperature(Int first, Int last, Int vleMethod, Real& T_K, Real P_Pa, ComponentReals& x,
                           const ComponentReals& y, ComponentReals& K, Int& code,
                           KValueRoutine kValues = ComputeKValues);

}  // namespace pf
