#pragma once
// The checks and the tidying of the property input while it is loaded: the
// range check of one property input value (logged, or printed in the
// package's own P11, P1 and P2 form), the check of one point column of a data
// set by its input line with the fill-in of omitted points across temperature,
// the tidying of a data set's curve and tables, and the power-law liquid's
// apparent viscosity and parameters.

#include <span>

#include "properties/PropertyPackageMessages.hpp"
#include "stores/Capacities.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! The 30-character description of a checked property item.
inline constexpr Int kPropertyCheckLabelLength = 30;
using PropertyCheckLabel = FixedText<kPropertyCheckLabelLength>;

//! The bounds of every check below are in SI: lower permitted <= lower
//! expected <= upper expected <= upper permitted.

//! Checks one property input value. `value` is given in the unit system of
//! context word 7 (0 SI; 1 to 6 as `ConvertUnits` takes them) and of
//! `QuantityKind` kind (0 or less: not converted). requirement: positive
//! required, negative optional; magnitude 2 or 4 takes a value below 1e-19 in
//! magnitude as omitted, 3 and more (4 included) clears result to NotGivenReal
//! and iresult to 0 on an omission. An omitted value becomes NotGivenReal. An
//! accepted value or a warning leaves its SI value in result and, up to 1e5 in
//! magnitude, its nearest integer (halves away from zero) in iresult; an error
//! leaves both. Word 2 of the run status: 0 accepted, -1 warning, 1 error, -2
//! optional and omitted; errors and warnings are counted.
//! Reporting: with HostModeFlag 1 one message-log entry (1 warning, 2 outside
//! the permitted range, 3 required but omitted) with the line, item, owner and
//! catalogue entry of the item; entries stop when the log is full, the counts
//! go on. Otherwise the package's printed block on the context's units.
//! owner: stream (lines below 400) or component; level: position of the data
//! set in its stream, 0 when none.
void CheckPropertyInputValue(PropertyPrintContext& context, Int requirement, Int kind, Int owner, Int level, Int line,
                             Int item, Real& value, Real& result, Int& iresult, const PropertyCheckLabel& label,
                             Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted,
                             RunStatus& runStatus);

//! The legacy data-set path's form of the check: `value` is converted to SI
//! in place and is the result; no tolerances, strict comparisons (a value equal
//! to the lower expected bound is a warning); magnitude 10 or 11 takes a zero
//! as omitted; an optional value outside the permitted range is treated as
//! omitted (NotGivenReal, word 2 -2, reported as a warning but not counted).
//! The reported line, item and occurrence follow the requirement's magnitude
//! (1 to 6 the component and stream tables, 10 the component header, 11 the
//! stream header, 12 the interaction parameters of line 441), the table flag
//! and the point or occurrence; context word 8 is the stream logged with it.
void CheckPropertyInputValuePrinted(PropertyPrintContext& context, Int kind, Int requirement, Int tableFlag,
                                    Int pointOrOccurrence, Int item, Int set, Real& value, Real lowerPermitted,
                                    Real lowerExpected, Real upperExpected, Real upperPermitted, RunStatus& runStatus);

//! Points of a curve record and of a property table.
inline constexpr Int kCheckedPoints = kCurvePointCapacity;
inline constexpr Int kCurveSlots = kCurveSlotCapacity;
using PointValues = RealArray1<kCheckedPoints>;
using PointFlags = IntArray1<kCheckedPoints>;
using CurveValues = RealArray1<kCurveSlots>;

//! Point flags of a checked column.
inline constexpr Int kPointNotInPhase = 0;
inline constexpr Int kPointChecked = 1;
inline constexpr Int kPointRepeatedEnd = 2;  //!< an end point whose temperature repeats its neighbour's

//! Checks one point column of the data set `level` of `stream` (the stream's
//! first set + level - 1) by its input line (310 to 349: the point columns;
//! 401 to 550: the liquid, vapour and second-liquid fraction of component
//! line - 400, - 450, - 500): the points of the line's phase are filled across
//! temperature where omitted and checked one by one; results(w) gets the SI
//! value of curve position w (a point outside the phase, or outside the
//! permitted range, keeps what it held). A filled point column is written
//! back into the property input store; compositions never are. Context word 7
//! is the set's unit system. Other lines, and a set without point data, are
//! left alone.
void CheckPropertyItemByLineNumber(PropertyPrintContext& context, Int line, Int stream, Int level, Int kind,
                                   Int requirement, CurveValues& results, Real lowerPermitted, Real lowerExpected,
                                   Real upperExpected, Real upperPermitted, RunStatus& runStatus);

//! Interpolation modes of the fill-in.
inline constexpr Int kFillLinear = 0;
inline constexpr Int kFillLinearInAbsoluteScale = 1;  //!< linear in y (T + 100)
inline constexpr Int kFillLogarithmic = 2;
//! Limit modes of the fill-in.
inline constexpr Int kLimitPlain = 0;            //!< filled values within [0.5 ymin, 1.4 ymax]
inline constexpr Int kLimitWide = 1;             //!< within [0.05 ymin, 1.4 ymax]
inline constexpr Int kLimitMolecularWeight = 2;  //!< as plain, and not below 1.9 when no given value is

//! Fills the omitted values among the first `count` entries that are flagged
//! (flag not 0), from the given ones across temperature (interpolating, or
//! extrapolating the end intervals). A given value counts as a data point when
//! its temperature differs by 0.001 or more from the last data point taken (so
//! the first given value always counts). The limits [f ymin, 1.4 ymax] hold
//! only when no given value is negative; then upper and lower (NotGivenReal
//! when absent) bound every filled value. `filled` returns the number filled.
void FillOmittedPropertyByTemperature(Int count, const PointFlags& flags, Int mode, const PointValues& T,
                                      PointValues& y, Int& filled, Int limitMode, Real upper, Real lower);

//! Phase data groups of `IsPhaseDataSupplied`.
inline constexpr Int kPhaseEnthalpyGroup = 1;    //!< lines 324 to 326
inline constexpr Int kPhaseMolWeightGroup = 2;   //!< lines 327 to 329
inline constexpr Int kLiquidMolWeightGroup = 3;  //!< line 327

//! 1 in found when any point of the group's columns is given in any data set
//! of the stream, else 0.
void IsPhaseDataSupplied(Int stream, Int group, Int& found);

//! Moves the first point inside the two-phase region of the data set onto the
//! bubble point, and the last one onto the dew point, when it lies on a far
//! flatter stretch of the quality curve than the interval beyond it; each move
//! is note 829.
void AdjustThxPointsNearPhaseBoundary(Int stream, Int set, RunStatus& runStatus);

//! Makes the data set's curve temperatures rise by at least 0.01 K (a step
//! under 0.01 K becomes 0.1 K) and keeps the property tables that followed the
//! curve in step; the other tables are made to rise by 0.01 K.
void EnforceRisingDataSetTemperatures(Int stream, Int set);

//! Moves each point of the set's raw liquid or vapour table (m given points)
//! to the curve point (of n) of the same temperature, then gives the table the
//! curve temperatures. flag 1 when every moved point found its curve point.
//! No table point is lost by a move onto a point that has not moved yet.
void AlignPropertyPointsWithCurve(Int set, Int table, Int m, Int n, Int& flag);

//! True when curve point i is the first all-vapour point after liquid or the
//! last all-liquid point before vapour (qualities within eps of 1 and 0).
bool IsPhaseBoundaryPoint(Int i, const PointValues& quality, Real eps);

//! Shifts the m points of the set's raw table down by the first offset d for
//! which they match curve points d + 1 .. d + m within 0.01; flag 1 when one
//! matched.
void ShiftPropertyPointsToCurve(Int set, Int table, Int m, Int n, Int& flag);

//! The four values of a fluid-property record.
inline constexpr Int kFluidDensity = 1;       //!< [kg/m3]
inline constexpr Int kFluidSpecificHeat = 2;  //!< [J/(kg K)]
inline constexpr Int kFluidViscosity = 3;     //!< [Pa s]
inline constexpr Int kFluidConductivity = 4;  //!< [W/(m K)]
using FluidPropertyRecord = RealArray1<4>;

//! The apparent viscosity of a power-law liquid of consistency K [Pa s^n] and
//! exponent n at mass flux G [kg/(m2 s)] in a duct of hydraulic diameter D [m]
//! (Metzner-Reed), replacing the record's viscosity unless n is within 0.001
//! of 1; Re and Pr at that viscosity.
void ComputePowerLawApparentViscosity(Real G, Real D, Real K, Real n, FluidPropertyRecord& fluid, Real& Re, Real& Pr);

//! The power-law parameters A and n of a stream at T [K] and p [Pa]: from the
//! liquid tables of the bracketing data sets, linear in p between them; 0.01
//! and 1 for a Newtonian stream.
void InterpolatePowerLawParameters(Int stream, Real p, Real T, Real& A, Real& n);

}  // namespace pf
