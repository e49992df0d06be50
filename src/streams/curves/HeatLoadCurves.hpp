#pragma once
// Each stream's heat-load curve: its states between its two ends, 200 points
// evenly spaced in temperature or in enthalpy from the end of lower specific
// enthalpy to the end of higher, with the bubble and dew points inserted where
// the quality crosses 0 and 1, the two-phase stretch refined and the
// temperatures made strictly rising. The composite-curve build makes one per
// present stream and reads it back through LookUpHeatLoadCurve.

#include "stores/streams/CurveState.hpp"
#include "support/Types.hpp"

namespace pf {

//! `CurveStepMode`: how the 200 points are spaced.
inline constexpr Int kCurveTemperatureSteps = 1;
inline constexpr Int kCurveEnthalpySteps = 2;

//! Look-up modes of LookUpHeatLoadCurve (a negative mode acts as its magnitude).
inline constexpr Int kLookUpAtTemperature = 1;
inline constexpr Int kLookUpAtEnthalpy = 2;
inline constexpr Int kLookUpAtQuality = 3;
inline constexpr Int kLookUpBubblePoint = 4;
inline constexpr Int kLookUpDewPoint = 5;

//! Sets every curve back to its reset values (no points, no bubble or dew point).
void ResetHeatLoadCurves();

//! Builds the curve of `stream` (1 to 20) from its inlet state endA to its
//! outlet state endB in the given step mode. When the property data let the
//! temperatures fall along the curve they are made rising, the inlet end
//! staying where it is, and endB's temperature is replaced by the curve's
//! value at the outlet end.
void BuildHeatLoadCurve(Int stepMode, Int stream, const CurveState& endA, CurveState& endB);

//! Reads the curve of `stream`: |mode| 1 temperature given, 2 enthalpy given,
//! 3 quality given (linear in the interval that holds the value, extrapolated
//! from the end interval outside the curve), 4 the bubble state, 5 the dew
//! state. Returns the pressure [Pa], fills the two of temperature [K], enthalpy
//! [J/kg] and quality not given (all three in modes 4 and 5) and the slope dT/dh
//! [K kg/J] of the interval used. A curve of fewer than two points is an
//! InternalError: the callers look up only curves they built.
void LookUpHeatLoadCurve(Int stream, Int mode, Real& pressure, Real& temperature, Real& enthalpy, Real& quality,
                         Real& slope);

// The steps of the build, for its tests.

//! The bubble and dew states of a stream at one pressure, and whether each
//! could be evaluated for it.
struct PhaseChangeStates {
    CurveState bubble;
    CurveState dew;
    bool bubbleFound = false;
    bool dewFound = false;
};

//! The bubble and dew states of `stream` at p0 when p0 is above 0.01 Pa, else
//! at the mean end pressure of a curve with a phase change, or at the pressure
//! of the end of lower enthalpy of a vapour curve and of higher enthalpy of a
//! liquid curve. Each state found is stored with the stream; a bubble state
//! that cannot be evaluated flips the sign of the stream's `EndPhaseCode`.
void FindBubbleAndDewStates(Int stream, Real p0, const CurveState& endA, const CurveState& endB,
                            PhaseChangeStates& found);

//! Evaluates `point` from its temperature (step mode 1) or its enthalpy (2) at
//! its pressure and, for an index of 1 or more, stores it as point `index`; a
//! temperature step that makes the enthalpy jump by more than 10000 J/kg is
//! taken on the vapour side of a pure fluid's saturation temperature.
void EvaluateHeatLoadCurvePoint(Int stepMode, Int stream, Int index, CurveState& point);

//! Inserts `state` at `position`, the later points and the bubble and dew
//! indices at or after it moving up one; nothing happens on a full curve.
void InsertHeatLoadCurvePoint(Int position, Int stream, const CurveState& state);

//! Deletes the point at `position`; the later points and the indices after it
//! move down one.
void DeleteHeatLoadCurvePoint(Int position, Int stream);

//! Inserts the bubble (which 1) or dew (which 2) point into the interval that
//! its index names; a state that cannot be evaluated is not inserted.
void InsertBubbleOrDewPoint(Int which, Int stepMode, Int stream);

//! Refines the two-phase stretch between the bubble and the dew point.
void RefineTwoPhaseSegment(Int stepMode, Int stream);

//! Makes the curve's temperatures rise by at least 1e-4 K a point, moving the
//! outlet end (endB) and never the inlet end.
void EnforceRisingCurveTemperatures(Int stream, const CurveState& endA, CurveState& endB);

}  // namespace pf
