#pragma once
// The curve and phase-equilibrium layer of the property package, as the
// package driver calls it: unpacking a stream's data sets into the property
// work arrays, generating the T-h-x curve of a set by phase equilibrium (or
// through ZAK40), saving and restoring the flash workspace, the curve
// derivatives and phase split, checking and finishing a set, its
// interpolation error, and the write-back of the curves into the data set
// input store.

#include <span>

#include "properties/PropertyPackageMessages.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

// -- unpacking and vapour pressure --------------------------------------------

//! The phase of a run component (`ComponentPhaseIndicator`).
inline constexpr Int kComponentLiquidOnly = 0;
inline constexpr Int kComponentNonCondensing = 1;
inline constexpr Int kComponentTwoPhase = 2;

//! Copies the checked data sets of `stream` from the data set input store into
//! the property work arrays: the stream's level range, molecular weight and
//! composition, each set's codes, limits, pressure, T-h-x points, phase tables
//! and phase columns, and the stream's component cross-references.
//! compositionBasis is 0 when `amounts` (one per position in the stream) are
//! moles, any other value when they are masses. A stream above the highest
//! stream with property data is ERROR P10; a pure liquid component stream
//! whose upper limit lies above its boiling point at a set's pressure gets the
//! boiling point as that set's limit, with WARNING P37. A set, point, row or
//! position in the input store outside its table is skipped, never indexed.
void UnpackStreamDataSets(PropertyPrintContext& context, Int stream, Int compositionBasis,
                          RealArray1<20>& amounts, RunStatus& status);

//! Copies the phase of component set `componentSet` from the data set input
//! store into the property work arrays, where the K-value methods read it.
void CopyComponentPhaseIndicator(Int componentSet);

//! Modes of EvaluateVapourPressure.
inline constexpr Int kVapourPressureAtTemperature = 2;      //!< T in, p out
inline constexpr Int kSaturationTemperatureAtPressure = 1;  //!< p in, T out
//! As 1, and a liquid-only component with a saturation table gets its boiling point.
inline constexpr Int kSaturationTemperatureOfLiquid = -1;
//! The answers of a component without saturation; a temperature below
//! kLowestSaturationTemperature_K is read as none.
inline constexpr Real kNoSaturationTemperature_K = 1.0;
inline constexpr Real kNoVapourPressure_Pa = 1.0;
inline constexpr Real kLowestSaturationTemperature_K = 1.01;

//! The vapour pressure [Pa] of run component `component` at temperature_K
//! (mode 2), or its saturation temperature [K] at pressure_Pa (modes 1 and
//! -1), from its Wagner or Antoine equation (D at or above 1e15: Antoine)
//! between the equation's lower limit and the critical point, the straight
//! line in 1/T through those two ends outside them, or its saturation table
//! when it has no equation with a usable range. A component that is not
//! two-phase, or has neither an equation nor table rows, has no saturation:
//! 1 K or 1 Pa. Writes only the output argument.
void EvaluateVapourPressure(Int component, Int mode, Real& temperature_K, Real& pressure_Pa);

// -- table subdivision -------------------------------------------------------

//! A T-h-x table from n temperatures [K] and specific heats [J/(kg K)]:
//! enthalpy 0 at the first point and the trapezium integral of the specific
//! heat after it [J/kg], `quality` at every point. The table is three columns
//! of columnLength slots (temperature, enthalpy, quality). When requestedCount
//! differs from n, each interval of a 2-, 3- or 4-point table is divided into
//! 5, 3 or 2 equal temperature steps (the specific heat linear inside it), and
//! requestedCount becomes the number of points written.
void SubdivideTable(Int n, std::span<const Real> temperatures_K, std::span<const Real> specificHeats,
                    Real quality, Int columnLength, Int& requestedCount, std::span<Real> table);

// -- curve generation --------------------------------------------------------

//! The working curve of a generated set in the flash workspace: run components
//! first to last, `pointCount` points, the ZAK40 wish (in; out: below 2 there
//! are failed points to report), the set's VLE method and phase, its pressure
//! [Pa], the temperature limits [K] and the stream's mole fractions; failed(d)
//! is non-zero for each failed working point d.
void GenerateThxCurve(Int firstComponent, Int lastComponent, Int pointCount, Int& zak40Wish, Int vleMethod,
                      Int phase, Real pressure_Pa, Real lower_K, Real upper_K, RealArray1<20>& moleFractions,
                      IntArray1<24>& failed);

//! The ZAK40 path of data set `set`.
void EvaluateZak40Properties(PropertyPrintContext& context, Int set, RunStatus& status);

// -- the working curve, derivatives and phases -------------------------------

inline constexpr Int kSaveFlashWorkspace = 1;
inline constexpr Int kRestoreFlashWorkspace = 2;

//! Mode 1 saves the flash workspace of `set` in the set's own save slot with
//! its stream's first set `firstSet`; mode 2 restores it and gives back the
//! stream's first set in `firstSet`.
void SaveOrRestoreFlashWorkspace(Int mode, Int set, Int& firstSet);

//! dT/dh and dx/dh along the curve of `set` and its effective latent heat;
//! setPhases are the 40 sets' phase indicators. A two-phase curve that starts
//! or ends inside the two-phase region gets its extrapolated bubble or dew
//! point added where it has a free slot (warning 879 when the dew point is
//! held at its limit).
void ComputeCurveDerivatives(Int set, IntArray1<40>& setPhases, RunStatus& status);

//! The liquid fractions of a set with a second liquid phase.
void SplitThreePhaseFractions(Int set, RunStatus& status);

//! The liquid and vapour enthalpies across the two-phase part of a set's curve.
void PreparePhaseEnthalpies(Int set);

//! Stores the restored working curve into the curve of `set` of `stream`,
//! after the bubble and dew points the curve derivatives added;
//! levelEnthalpy is the enthalpy row of the set's level record [J/kg].
void StoreFlashCurve(Int stream, Int set, RealArray1<26>& levelEnthalpy, Real pressure_Pa);

// -- checking and finishing a set ----------------------------------------------

//! Checks the vapour data of a two-phase set: the stream molecular weight
//! against the vapour density at the dew point (WARNING P21, which also fills a
//! missing stream molecular weight), the phase molecular weights and molar
//! vapour fractions between the bubble and the dew point where not given
//! (WARNING P22), the incondensible and condensible pseudo-components of the
//! vapour (WARNING P23), their diffusion coefficient and the mass-transfer
//! factor at each two-phase point (the set's `MassTransferData`). P22 and P23
//! only when the set's `VapourCheckReportCode` is not 0. A set without a
//! bubble point below its dew point is left unchanged.
void CheckVapourPhaseData(PropertyPrintContext& context, Int set, RunStatus& status);

//! Finishes a set: the input curve override of a generated set whose
//! `ThxCode` asks for it; the level record made strictly rising in enthalpy
//! (ERROR P18 where it falls) and temperature (WARNING P24 for falling
//! qualities); the phase settled against the curve's bubble and dew points
//! (WARNING P55 when the stream's levels disagree); the bubble and dew slopes
//! along ln p (Clapeyron for a set given by tables, differences between
//! levels, with message 807, ERROR P54 and WARNING P57); the stream's critical
//! point estimate; and the default liquid surface tension in dyne/cm (0 none)
//! in the rows of a two-phase set that have none (WARNING P53).
void FinishDataSet(PropertyPrintContext& context, Int set, Int defaultSurfaceTension, RunStatus& status);

//! The interpolation error estimate of `set` (see `EstimateInterpolationErrorOf`):
//! the straight-line reading of the stream state against its curved reading,
//! the root-mean-square over the intervals within the limits [K] in slot 1 of
//! the set's `TemperatureError` and `QualityError`.
void EstimateInterpolationError(Int set, Real lower_K, Real upper_K);

// -- write-back into the data set input store ----------------------------------

//! Brings the data set input store in line with the finished curves: a
//! two-phase set whose input named no bubble point gets the curve's bubble
//! point inserted in front of its points (every per-point column moved), one
//! whose input named no dew point gets the curve's dew point as a new last
//! point; a point the curve does not have, or for which the set has no free
//! slot, is not added. A stream of a single two-phase level gets its bubble
//! and dew point as key points 1 and 2 with their slopes along ln p; a stream
//! whose level mode is not set gets 1 (several levels). Selector 0 handles
//! every set; a positive selector only that set, and any non-zero selector
//! first fills the point counts and phase ranges of a set that has no points
//! in the store from its curve. The context and status are not used.
void StoreCurveIndexRanges(PropertyPrintContext& context, Int selector, RunStatus& status);

//! Makes room for a new point at `position` of the input points of `set` of
//! `stream`: every per-point column (T-h-x, work columns, second-liquid
//! fraction, phase mole fractions, molecular weights and enthalpies, the
//! stream's phase compositions) moves up by one slot from `position`, the
//! new slot keeping the former point's values; the input row of the new point
//! is 0; the phase ranges, bubble and dew indices and the point count at or
//! after `position` rise by one. A set that already holds 26 points (or a
//! count outside the table) is refused: nothing moves and false is returned.
bool InsertDataSetCurvePoint(Int position, Int stream, Int set);

//! Completes the composition input of every stream in the data set input
//! store: the stream molecular weight and each present phase's molecular
//! weight at each point from the composition where not given (a sum with no
//! composition in it stores nothing), the phases' mole fractions at each
//! point (from the mass split by quality and second-liquid fraction), and the
//! condensing code of each composition component (1 non-condensing, 2
//! condensing) from the interior two-phase points of the stream's first set.
void ComputeStorePhaseFlags();

//! Rebuilds the key points of every stream of several two-phase levels from
//! the sets' input points: the bubble point, up to two intermediate points
//! where the curves bend too much for a straight line between bubble and dew
//! point, and the dew point, with their slopes along ln p between the levels.
//! Streams of one level, or with a level that is not two-phase or lacks a
//! bubble or dew point, keep what they have.
void BuildKeyPointTables();

}  // namespace pf
