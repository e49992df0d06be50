#pragma once
// The curves of the data sets once loaded or generated, as the package
// driver calls them: saving and restoring the flash workspace, the curve
// derivatives and phase split, checking and finishing a set, its
// interpolation error, and the write-back of the curves into the data set
// input store.

#include <span>

#include "properties/PropertyPackageMessages.hpp"
#include "stores/Capacities.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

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
void ComputeCurveDerivatives(Int set, IntArray1<kDataSetCapacity>& setPhases, RunStatus& status);

//! The liquid fractions of a set with a second liquid phase.
void SplitThreePhaseFractions(Int set, RunStatus& status);

//! The liquid and vapour enthalpies across the two-phase part of a set's curve.
void PreparePhaseEnthalpies(Int set);

//! Stores the restored working curve into the curve of `set` of `stream`,
//! after the bubble and dew points the curve derivatives added;
//! levelEnthalpy is the enthalpy row of the set's level record [J/kg].
void StoreFlashCurve(Int stream, Int set, RealArray1<kCurveSlotCapacity>& levelEnthalpy, Real pressure_Pa);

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
