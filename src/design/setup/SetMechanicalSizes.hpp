#pragma once
// The mechanical sizes of a design: parting sheets, cap sheets, side bars and
// the size limits.

#include "design/DesignArrays.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Allowable stress against shear of the sheet over a fin [Pa] by metal code
//! 1 aluminium, 2 stainless, 3 titanium. The stress against bending is the
//! allowable fin stress of the metal (`AllowableFinStress`).
Real AllowableShearStress(Int metalCode);

//! The strength terms of the sheets and bars [m] and the pressures they come
//! from [Pa]: the largest T1, T2, T3 over the pairs of streams in different
//! layer sets, the largest TB over the streams, the largest pair pressure PM
//! and the largest design pressure.
struct SheetStrengthTerms {
    Real T1 = 0.0;
    Real T2 = 0.0;
    Real T3 = 0.0;
    Real TB = 0.0;
    Real pairPressure = 0.0;
    Real designPressure = 0.0;
};

//! The terms of `SetMechanicalSizes` for streams 1..streamCount.
SheetStrengthTerms ComputeSheetStrengthTerms(Int streamCount, Int finCount, Int exchangerMetal,
                                             const DesignStreamInts& mainFins,
                                             const DesignStreamInts& layerSetAllocation,
                                             const FinTypeData::PerFin& finFrequency,
                                             const FinTypeData::PerFin& finHeight,
                                             const DesignStreamReals& designPressure);

//! The parting sheet for the largest term t [m]: the next 0.5 mm step strictly
//! above t, at least 1 mm.
Real PartingSheetFor(Real t);
//! The cap sheet for the largest term t [m]: the next 2 mm step strictly above
//! t, at least 5 mm.
Real CapSheetFor(Real t);
//! The side bar for the largest TB [m]: 11.5 mm up to 11.5 mm, 16 mm up to
//! 16 mm, else 25 mm.
Real SideBarFor(Real TB);

//! Sets what the input leaves open of the parting-sheet and cap-sheet
//! thicknesses, the side-bar width [m] and the maximum length, width and depth
//! of the exchanger [m]; a value given on entry stays and is traced as a
//! preset. Every pair of streams 1..streamCount that are not in one layer set
//! gives three strength terms of the sheet between them from their main fins
//! (`mainFins`, fin numbers 1..finCount of the fin tables) and
//! the fin-height-weighted mean of their design pressures [Pa]: T1 the sheet
//! as the fin's height of a ring under the pressure, T2 the sheet bending as a
//! strip clamped over one fin pitch, T3 its shear at the fin roots. The side
//! bar comes from TB, the bar as a strip of the fin height under 1.25 times
//! the stream's design pressure; the size limits from the largest design
//! pressure. The decisions go to the trace unit when it is positive.
void SetMechanicalSizes(Int traceUnit, Int streamCount, Int finCount, Int exchangerMetal,
                        const DesignStreamInts& mainFins, const DesignStreamInts& layerSetAllocation,
                        const FinTypeData::PerFin& finFrequency, const FinTypeData::PerFin& finHeight,
                        const DesignStreamReals& designPressure, RealArray1<3>& maxSizeLimits, Real& sideBarWidth,
                        Real& partingSheetThickness, Real& capSheetThickness);

}  // namespace pf
