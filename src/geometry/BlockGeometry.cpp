// The metal cross-sections of the exchanger block across its length, on which
// the longitudinal conduction along the block rests.
#include "geometry/BlockGeometry.hpp"

#include "geometry/GeometryPreprocessing.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

namespace {

// Longitudinal-conduction options (Calc_LongCond): along the sheets and side
// bars only, or along the fins as well; any other option conducts nothing.
constexpr Int kConductionSheets = 1;
constexpr Int kConductionSheetsAndFins = 2;

}  // namespace

void PrepareBlockGeometry() { ComputeBlockCrossSections(); }

void ComputeBlockCrossSections() {
    ArrayModel& am = arrayModel;
    const Real W = am.AgeomPF(kAgeomPFCoreWidth);
    const Real H = am.AgeomPF(kAgeomPFStackHeight);
    const Real b = am.AgeomPF(kAgeomPFSideBarWidth);
    const Real We = am.AgeomPF(kAgeomPFEffectiveWidth);
    const Real tp = am.AgeomPF(kAgeomPFPartingSheetThickness);
    const Real tc = am.AgeomPF(kAgeomPFCapSheetThickness);
    const Real layers = static_cast<Real>(am.IgeomPF(kIgeomPFLayers));
    const Real np = static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));

    // The parting sheets between the layers over the effective width, the two
    // cap sheets over the full width, the two side bars between the cap sheets.
    const Real sheets = (layers - 1.0) * tp * We + (tc + tc) * W + 2.0 * (H - (tc + tc)) * b;

    // Per layer the fin's web (height times fins per metre times thickness)
    // and half its thickness along the primary perimeter, over the effective width.
    Real fins = 0.0;
    const Int highest = am.IgeomPF(kIgeomPFHighestLayerType);
    for (Int k = 1; k <= highest && k <= ArrayModel::MaxLayerTypes; ++k) {
        Int f = am.IgeomLay(kIgeomLayFirstZoneFin, k);
        if (f == 0) f = am.IgeomLay(kIgeomLayFirstEmptyZoneFin, k);
        if (f < 1 || f > ArrayModel::MaxFinSlots) continue;
        const Real h = am.FinDimensionTable(kFinHeight, f);
        const Real t = am.FinDimensionTable(kFinThickness, f);
        const Real n = am.FinDimensionTable(kFinFrequency, f);
        const Real p = am.FinDimensionTable(kFinPrimaryPerimeter, f);
        fins += static_cast<Real>(am.IgeomLay(kIgeomLayLayers, k)) * (h * n * t + 0.5 * t * p) * We;
    }

    am.AgeomPF(kAgeomPFSheetMetalCrossSection) = sheets;
    am.AgeomPF(kAgeomPFFinMetalCrossSection) = fins;
    const Int option = am.Ioption(kIoptionLongitudinalConduction);
    if (option == kConductionSheets) am.AgeomPF(kAgeomPFConductionCrossSection) = sheets * np;
    if (option == kConductionSheetsAndFins) am.AgeomPF(kAgeomPFConductionCrossSection) = (sheets + fins) * np;
}

}  // namespace pf
