#pragma once
// The local state of a stream at one point: its state, liquid and vapour
// properties, bubble and dew temperatures with their pressure slopes, the
// slopes of its equilibrium curve and, at a heat-balance end, its phase
// enthalpies, phase molecular weights and mass-transfer data. The caller says
// how much is filled; nothing is logged.

#include "properties/state/LocalStreamState.hpp"
#include "support/Types.hpp"

namespace pf {

//! End modes: how the phase temperatures are chosen and whether items 31 to
//! 50 are filled. Modes below 2 fill no item beyond 30 (phases at T); modes
//! above 4 act as 2 without setting items 31, 32 and 50.
inline constexpr Int kEndModePhasesAtTemperature = 2;   //!< phases at T, items 33 to 50 filled
inline constexpr Int kEndModeOffsetPhases = 3;          //!< liquid at T + item 31, vapour 32 above it
inline constexpr Int kEndModeAbsentPhaseSaturated = 4;  //!< the absent phase at its saturation; items 31-50 untouched

//! Detail: 1 the properties (items 1 to 5, 11 to 14); 2 with their change
//! per kelvin; any other value (0) everything.
inline constexpr Int kDetailProperties = 1;
inline constexpr Int kDetailPerKelvin = 2;
inline constexpr Int kDetailFull = 0;

//! Fills `state` of |stream| at pressure item 21. stateMode 0: items 21 to 24
//! are given; otherwise the state is solved with that mode of the stream state
//! (the sign of stream goes to the solve: negative keeps a draw-off stream on
//! its own data). status: that of the state solve (detail 1 and 2), of the
//! level quantities (full detail, end modes other than 2 and 3), or of the
//! phase enthalpies (full detail, end modes 2 and 3). `reserved` is not read.
void EvaluateLocalStreamState(Int stream, Int endMode, Int stateMode, Int reserved, Int detail, LocalStreamState& state,
                              Int& status);

}  // namespace pf
