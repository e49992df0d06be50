// Saving and restoring the flash workspace of a data set, and storing its
// working curve into the set's curve with the bubble and dew points the curve
// derivatives added.
#include "properties/curves/FlashCurveStore.hpp"

#include <algorithm>

#include "properties/curves/PropertyCurves.hpp"
#include "stores/Capacities.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/properties/curves/FlashWorkspaceSaves.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
constexpr Int kComponents = Work::Components;
constexpr Int kWorkingPoints = Work::WorkingPoints;

//! `BubblePointInsert` of a curve whose added bubble point the curve
//! derivatives made, with the phase values of the points already moved.
constexpr Int kBubbleInsertWithPhaseValues = 2;
//! The fields of `CurveComponent`.
constexpr Int kCurveZak40Code = 1;
constexpr Int kCurveMolecularWeight = 2;
constexpr Int kCurveCriticalTemperature = 3;
constexpr Int kCurveCriticalPressure = 4;
constexpr Int kCurveFifthValue = 5;
constexpr Int kCurveDiffusionVolume = 6;
//! The `ComponentDataSource` whose databank code is a ZAK40 code.
constexpr Int kZak40ComponentSource = 3;
//! The codes the curve store sets: mole fractions, phase molecular weights
//! and phase data from the working curve.
constexpr Int kStoredCurveCode = 2;
//! The extrapolated phase values of an added bubble point stay within these
//! factors of those at the first working point.
constexpr Real kExtrapolationLow = 0.8;
constexpr Real kExtrapolationHigh = 1.2;

//! value held between the two bounds, whichever is the larger.
Real HeldBetween(Real value, Real a, Real b) { return std::clamp(value, std::min(a, b), std::max(a, b)); }

//! The position of component set c in `stream`; c itself where the table has none.
Int PositionInStream(const Work& w, Int c, Int stream) {
    const Int m = w.PositionOfComponent(c, stream);
    return m < 1 ? c : m;
}

//! Slot 1 of an added bubble point gets phase enthalpies and molecular weights
//! extrapolated from the working points after it; the other slots already hold
//! theirs, moved with their points when the bubble point was added.
void ExtrapolateBubblePhaseValues(Work::ThxCurve& cv, Real firstLevelEnthalpy, Int workingDewIndex) {
    auto& hL = cv.LiquidEnthalpy;
    auto& hV = cv.VapourEnthalpy;
    auto& ML = cv.LiquidMolecularWeight;
    auto& MV = cv.VapourMolecularWeight;
    const auto& q = cv.VapourMoleFraction;
    const Int n = cv.PointCount;

    hL(1) = firstLevelEnthalpy;
    const Real d1 = hL(2) - hL(1);
    const Real d2 = hV(2) - hL(2);
    Real e = d2;
    if (n > 2 && workingDewIndex > 3) {
        // The phase-enthalpy difference extrapolated linearly to hL(1); two
        // equal liquid enthalpies give no slope, and the difference of slot 2 stands.
        const Real d3 = hL(3) - hL(1);
        const Real d4 = hV(3) - hL(3);
        if (d3 != d1) e = d4 - (d4 - d2) * d3 / (d3 - d1);
        e = HeldBetween(e, kExtrapolationLow * d2, kExtrapolationHigh * d2);
    }
    hV(1) = hL(1) + e;

    // The liquid formed at the bubble point has the feed's molecular weight,
    // which is the vapour's at the dew point.
    if (cv.DewIndex >= 1 && cv.DewIndex <= Work::CurveSlots) ML(1) = MV(cv.DewIndex);

    const Real g = MV(3) - MV(2);
    const Real dq = q(3) - q(2);
    // Two points of one vapour fraction: the step is its bound, 2 g.
    Real t = dq != 0.0 ? q(2) * g / dq : (g == 0.0 ? 0.0 : 2.0 * g);
    if (t > 0.0) t = std::min(t, 2.0 * g);
    if (t < 0.0) t = std::max(t, 2.0 * g);
    MV(1) = HeldBetween(MV(2) * (1.0 - t / MV(2)), kExtrapolationLow * MV(2), kExtrapolationHigh * MV(2));
}

}  // namespace

void SaveOrRestoreWorkspaceScalar(Int mode, Int slot, Real& value, Int key) {
    Real& saved = flashWorkspaceSaves().Saved(slot).Scalars(key);
    if (mode == kSaveFlashWorkspace)
        saved = value;
    else
        value = saved;
}

void SaveOrRestoreFlashWorkspace(Int mode, Int set, Int& firstSet) {
    Work::FlashWorkspace& f = propertyWorkArrays().Flash;
    FlashWorkspaceSaves::Slot& slot = flashWorkspaceSaves().Saved(set);
    const auto scalar = [&](Real& value, Int key) { SaveOrRestoreWorkspaceScalar(mode, set, value, key); };
    scalar(f.WorkingPressure, kSavedWorkingPressure);
    scalar(f.BubbleTemperature, kSavedBubbleTemperature);
    scalar(f.BubbleTemperatureFound, kSavedBubbleTemperatureFound);
    scalar(f.DewTemperature, kSavedDewTemperature);
    scalar(f.FirstPointVapourFraction, kSavedFirstPointVapourFraction);
    scalar(f.BubbleSlope, kSavedBubbleSlope);
    scalar(f.DewSlope, kSavedDewSlope);
    for (Int c = 1; c <= kComponents; ++c) {
        scalar(f.BubbleVapourComposition(c), kSavedBubbleVapourBefore + c);
        scalar(f.DewLiquidComposition(c), kSavedDewLiquidBefore + c);
    }
    if (mode == kSaveFlashWorkspace) {
        slot.FirstSet = firstSet;
        slot.WorkingTemperature = f.WorkingTemperature;
        slot.WorkingVapourFraction = f.WorkingVapourFraction;
        slot.WorkingLiquidComposition = f.WorkingLiquidComposition;
        slot.WorkingVapourComposition = f.WorkingVapourComposition;
        slot.WorkingBubbleIndex = f.WorkingBubbleIndex;
        slot.WorkingDewIndex = f.WorkingDewIndex;
        slot.WorkingPointCount = f.WorkingPointCount;
    } else {
        firstSet = slot.FirstSet;
        f.WorkingTemperature = slot.WorkingTemperature;
        f.WorkingVapourFraction = slot.WorkingVapourFraction;
        f.WorkingLiquidComposition = slot.WorkingLiquidComposition;
        f.WorkingVapourComposition = slot.WorkingVapourComposition;
        f.WorkingBubbleIndex = slot.WorkingBubbleIndex;
        f.WorkingDewIndex = slot.WorkingDewIndex;
        f.WorkingPointCount = slot.WorkingPointCount;
    }
}

void StoreFlashCurve(Int stream, Int set, RealArray1<kCurveSlotCapacity>& levelEnthalpy, Real pressure_Pa) {
    Work& w = propertyWorkArrays();
    const Work::FlashWorkspace& f = w.Flash;
    Work::ThxCurve& cv = w.Curves(set);
    const Int s = cv.BubblePointInsert > 0 ? 1 : 0;
    const Int firstComponent = w.StreamFirstComponent(stream);
    const Int lastComponent = w.StreamLastComponent(stream);

    cv.BubbleIndex = s + f.WorkingBubbleIndex;
    cv.DewIndex = s + f.WorkingDewIndex;
    cv.PointCount = s + f.WorkingPointCount;
    if (cv.DewPointInsert > 0) {
        cv.PointCount += 1;
        cv.DewIndex = cv.PointCount;
    }
    cv.CurvePressure = pressure_Pa;

    // Every working slot, whatever the number of working points.
    for (Int k = 1; k <= kWorkingPoints; ++k) {
        const Int j = s + k;
        cv.PointTemperature(j) = f.WorkingTemperature(k);
        cv.VapourMoleFraction(j) = f.WorkingVapourFraction(k);
        for (Int c = firstComponent; c >= 1 && c <= lastComponent; ++c) {
            const Int m = PositionInStream(w, c, stream);
            cv.LiquidComposition(j, m) = f.WorkingLiquidComposition(k, c);
            cv.VapourComposition(j, m) = f.WorkingVapourComposition(k, c);
        }
    }
    if (cv.BubblePointInsert > 0) {
        cv.PointTemperature(1) = f.BubbleTemperature;
        cv.VapourMoleFraction(1) = 0.0;
        for (Int c = firstComponent; c >= 1 && c <= lastComponent; ++c) {
            const Int m = PositionInStream(w, c, stream);
            cv.LiquidComposition(1, m) = w.StreamMoleFractions(c, stream);
            cv.VapourComposition(1, m) = f.BubbleVapourComposition(c);
        }
    }
    const Int n = cv.PointCount;
    if (cv.DewPointInsert > 0) {
        cv.PointTemperature(n) = f.DewTemperature;
        cv.VapourMoleFraction(n) = 1.0;
        for (Int c = firstComponent; c >= 1 && c <= lastComponent; ++c) {
            const Int m = PositionInStream(w, c, stream);
            cv.LiquidComposition(n, m) = f.DewLiquidComposition(c);
            cv.VapourComposition(n, m) = w.StreamMoleFractions(c, stream);
        }
    }
    if (cv.BubblePointInsert == kBubbleInsertWithPhaseValues && n >= 3)
        ExtrapolateBubblePhaseValues(cv, levelEnthalpy(1), f.WorkingDewIndex);

    cv.CompositionBasis = kStoredCurveCode;
    cv.MolecularWeightCode = kStoredCurveCode;
    cv.PhaseDataCode = kStoredCurveCode;
    cv.ComponentCount = w.SetComponentCount(set);
    const Int positions = std::clamp<Int>(cv.ComponentCount, 0, kComponents);
    for (Int r = 1; r <= positions; ++r) {
        const Int c = w.ComponentByPosition(r, stream);
        if (c < 1 || c > kComponents) continue;
        const bool zak40 = w.ComponentDataSource(c) == kZak40ComponentSource;
        cv.CurveComponent(kCurveZak40Code, r) = zak40 ? static_cast<Real>(w.ComponentDatabankCode(c)) : 0.0;
        cv.CurveComponent(kCurveMolecularWeight, r) = w.ComponentMolecularWeight(c);
        cv.CurveComponent(kCurveCriticalTemperature, r) = w.ComponentCriticalTemperature(c);
        cv.CurveComponent(kCurveCriticalPressure, r) = w.ComponentCriticalPressure(c);
        cv.CurveComponent(kCurveFifthValue, r) = NotGivenReal;
        cv.CurveComponent(kCurveDiffusionVolume, r) = NotGivenReal;
    }
}

}  // namespace pf
