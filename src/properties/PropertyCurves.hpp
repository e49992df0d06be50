#pragma once
// The curve and phase-equilibrium layer of the property package, as the
// package driver calls it: unpacking a stream's data sets into the property
// work arrays, generating the T-h-x curve of a set by phase equilibrium (or
// through ZAK40), saving and restoring the flash workspace, the curve
// derivatives and phase split, checking and finishing a set, its
// interpolation error, and the write-back of the curves into the data set
// input store.

#include "properties/PropertyPackageMessages.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

// -- unpacking and vapour pressure --------------------------------------------

//! Copies the checked data sets of `stream` from the data set input store into
//! the property work arrays; inUse is the stream's in-use flag, amounts its 20
//! composition amounts.
void UnpackStreamDataSets(PropertyPrintContext& context, Int stream, Int inUse, RealArray1<20>& amounts,
                          RunStatus& status);

//! Mode -1: the saturation temperature [K] of run component `component` at
//! `pressure_Pa`.
void EvaluateVapourPressure(Int component, Int mode, Real& temperature_K, Real& pressure_Pa);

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

//! Mode 1 saves the flash workspace of `set` in its stream's save slot, mode 2
//! restores it and gives back the stream's first set in `firstSet`.
void SaveOrRestoreFlashWorkspace(Int mode, Int set, Int& firstSet);

//! dT/dh and dx/dh along the curve of `set` and its effective latent heat;
//! setPhases are the 40 sets' phase indicators.
void ComputeCurveDerivatives(Int set, IntArray1<40>& setPhases, RunStatus& status);

//! The liquid fractions of a set with a second liquid phase.
void SplitThreePhaseFractions(Int set, RunStatus& status);

//! The liquid and vapour enthalpies across the two-phase part of a set's curve.
void PreparePhaseEnthalpies(Int set);

//! Stores the restored working curve into the curve of `set` of `stream`;
//! levelEnthalpy is the enthalpy row of the set's level record [J/kg].
void StoreFlashCurve(Int stream, Int set, RealArray1<26>& levelEnthalpy, Real pressure_Pa);

// -- checking and finishing a set ----------------------------------------------

//! Checks the vapour data of a two-phase set and completes its transport data.
void CheckVapourPhaseData(PropertyPrintContext& context, Int set, RunStatus& status);

//! Applies the set's T-h-x overrides and finishes its tables; the default
//! liquid surface tension is in dyne/cm (0 none).
void FinishDataSet(PropertyPrintContext& context, Int set, Int defaultSurfaceTension, RunStatus& status);

//! The root-mean-square T-h interpolation error of `set` over the intervals
//! within the limits [K], into entry 1 of its temperature error list.
void EstimateInterpolationError(Int set, Real lower_K, Real upper_K);

// -- write-back into the data set input store ----------------------------------

//! Each set's bubble and dew index ranges and point counts (selector 0: all).
void StoreCurveIndexRanges(PropertyPrintContext& context, Int selector, RunStatus& status);

//! The stream molecular weights and the per-point phase-presence flags.
void ComputeStorePhaseFlags();

//! The key points of each stream's curves between its pressure levels.
void BuildKeyPointTables();

}  // namespace pf
