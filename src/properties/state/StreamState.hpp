#pragma once
// The state of a stream at a pressure: temperature, specific enthalpy and
// vapour mass fraction from one another, and the bubble and dew points, read
// from the stream's data sets in the property work arrays (one per pressure
// level). The two levels that bracket the pressure are each read relative to
// their bubble and dew points, moved to the pressure along ln p, and blended
// linearly in pressure.
//
// Common arguments:
// - stream: the stream number; a draw-off stream is read on its parent's data
//   sets, and the number given negative reads the stream on its own.
// - method: 0 reads every curve as straight lines between its points. Any other
//   value (the callers' "refine" flag, which they pass as 0 or 1) is handed to
//   `InterpolateTable1D` as its method for reading the curves, and makes
//   `SolveStreamState` refine a temperature-given state so that it agrees with
//   the enthalpy-given reading. The curves carry no slope table, so methods 2
//   and 3 would see zero node slopes.
// - mode: what is given (see the kStateGiven... names); T [K], h [J/kg] and x
//   (vapour mass fraction) are read or written accordingly.
// - p [Pa]: above 0.001 a pressure, treated as the stream's first data set's
//   pressure-dependence code says; from -0.001 (excluded) to 0.001 the first
//   data set alone, uncorrected; -0.001 or below the pressure |p| with the
//   bubble and dew points moved along ln p whatever the code.
// - dTdh [K kg/J] and dxdh [kg/J]: the slopes of the curve at the state.
// - status: 0 a valid result; 1 the level used has no two-phase region and a
//   quality, bubble or dew point was asked: its first curve point is returned.
// A stream without data sets leaves T, h, x, the slopes and the region as
// passed, with status 0. No routine here logs a message or writes a store.

#include "stores/PhaseCodes.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! What a state evaluation is given (its mode). Modes 0 and below other than
//! -1 are temperature-given and keep a passed x at a pure fluid's saturation
//! temperature.
inline constexpr Int kStateGivenTemperature = 1;              //!< T: saturated liquid at a pure fluid's saturation
inline constexpr Int kStateGivenTemperatureVapour = -1;       //!< T: saturated vapour there
inline constexpr Int kStateGivenTemperatureKeepQuality = -2;  //!< T, keeping a passed x at saturation
inline constexpr Int kStateGivenEnthalpy = 2;
inline constexpr Int kStateGivenQuality = 3;
inline constexpr Int kStateAtBubblePoint = 4;
inline constexpr Int kStateAtDewPoint = 5;

//! Statuses of a state evaluation.
inline constexpr Int kStateValid = 0;
inline constexpr Int kStateNoTwoPhaseRegion = 1;

//! The everyday entry: `SolveStreamState` without dx/dh and the region code.
void ComputeStreamState(Int stream, Int method, Int mode, Real p, Real& T, Real& h, Real& x, Real& dTdh, Int& status);

//! One evaluation between the levels; a temperature below 1 K returned for an
//! enthalpy- or quality-given state is mapped into (0, 1) K; with a nonzero
//! method a state given by temperature (modes 1 and -1) is refined until the
//! enthalpy-given reading at its h gives back T within 0.01 K (at most 10
//! steps, within the phase region of the first evaluation).
void SolveStreamState(Int stream, Int method, Int mode, Real p, Real& T, Real& h, Real& x, Real& dTdh, Real& dxdh,
                      Int& region, Int& status);

//! The evaluation itself. split gets the mass fractions of the first and the
//! second liquid phase in the stream for a temperature-given state (0 where
//! not formed; at least 1e-10 each when two levels were blended).
void EvaluateStreamStateBetweenLevels(Int stream, Int method, Int mode, Real p, Real& T, Real& h, Real& x,
                                      RealArray1<2>& split, Real& dTdh, Real& dxdh, Int& region, Int& status);

//! The evaluation without the guard and the refinement, for comparing the
//! straight-line and the cubic reading of a curve.
void EvaluateStreamStateForErrorEstimate(Int stream, Int method, Int mode, Real p, Real& T, Real& h, Real& x,
                                         Real& dTdh, Int& status);

//! The data sets lo and hi (equal for a single level) that the evaluation at
//! p uses; 0 and 0 for a stream without data sets.
void SelectBracketingLevels(Int stream, Real p, Int& lo, Int& hi);

}  // namespace pf
