// Completing the composition input of the data set input store once the curves
// are written back: the molecular weights the composition gives, the phases'
// mole fractions at every point, and which composition components condense.
// The stream-composition query and the K-values from input phase compositions
// read them.
#include <algorithm>
#include <array>
#include <span>

#include "properties/curves/PropertyCurves.hpp"
#include "properties/input/NormaliseComposition.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/DataSetInputStore.hpp"

namespace pf {

namespace {

using Input = DataSetInputStore;

constexpr Int kSlots = Input::CurveSlots;
constexpr Int kPointQuality = 3;
constexpr Int kPhases = Input::Phases;
//! A phase holding more than this mass fraction is present.
constexpr Real kPresence = 1.0e-8;
//! A molecular weight below this counts as this in the phase mole fractions [kg/kmol].
constexpr Real kLeastMolecularWeight = 1.0;
//! `ComponentPresent` of a component of the stream's composition.
constexpr Int kComponentInStream = 1;
//! A component condenses when its liquid mole fraction exceeds this share of
//! its vapour mole fraction, or its liquid moles the second share of its vapour moles.
constexpr Real kFractionShare = 0.1;
constexpr Real kMolesShare = 0.2;

bool Within(Int value, Int first, Int last) { return value >= first && value <= last; }

//! A fraction not given counts as none.
Real Fraction(Real x) { return IsValueGiven(x) ? x : 0.0; }

//! The sum of fraction(j) M(j) over the components whose fraction and
//! molecular weight are given; false when there is no such component.
template <typename FractionOf>
bool WeightedSum(const Input& d, Int s, Int nc, FractionOf fraction, Real& sum) {
    sum = 0.0;
    bool any = false;
    for (Int j = 1; j <= nc; ++j) {
        const Real z = fraction(j);
        const Real M = d.ComponentMolecularWeight(j, s);
        if (!IsValueGiven(z) || !IsValueGiven(M)) continue;
        sum += z * M;
        any = true;
    }
    return any;
}

//! Point i of set k of stream s: the molecular weight of each present phase
//! where not given, and the three phases' mole fractions.
void CompletePoint(Input& d, Int s, Int nc, Int k, Int i) {
    const Real x = d.InputThxCurve(i, kPointQuality, k);
    std::array<Real, kPhases> mass{1.0 - x, x, 0.0};
    if (IsValueGiven(d.SecondLiquidFraction(i, k))) {
        mass[kSecondLiquidPhase - 1] = d.SecondLiquidFraction(i, k);
        mass[kLiquidPhase - 1] -= mass[kSecondLiquidPhase - 1];
    }
    std::array<bool, kPhases> present{};
    for (Int c = 1; c <= kPhases; ++c) present[c - 1] = mass[c - 1] > kPresence;
    if (i == d.BubblePointIndex(k)) present[kVapourPhase - 1] = true;
    if (i == d.DewPointIndex(k)) present[kLiquidPhase - 1] = true;

    for (Int c = 1; c <= kPhases; ++c) {
        if (!present[c - 1] || IsValueGiven(d.PhaseMolWeight(i, c, k))) continue;
        // Read only: a set whose compositions were never given stays unmade.
        const Input& given = d;
        const auto fraction = [&](Int j) {
            return c == kLiquidPhase   ? given.LiquidComposition(i, j, k)
                   : c == kVapourPhase ? given.VapourComposition(i, j, k)
                                       : given.SecondLiquidComposition(i, j, k);
        };
        Real sum = 0.0;
        if (WeightedSum(d, s, nc, fraction, sum)) d.PhaseMolWeight(i, c, k) = sum;
    }

    std::array<Real, kPhases> weights{};
    for (Int c = 1; c <= kPhases; ++c) weights[c - 1] = std::max(d.PhaseMolWeight(i, c, k), kLeastMolecularWeight);
    std::array<Real, kPhases> massFractions{};
    std::array<Real, kPhases> moleFractions{};
    Int weightFault = 0;
    NormaliseComposition(kMassBasis, kPhases, mass, weights, massFractions, moleFractions, weightFault);
    for (Int c = 1; c <= kPhases; ++c) d.PhaseMoleFraction(i, c, k) = moleFractions[c - 1];
}

//! The condensing code of every composition component of stream s from the
//! interior two-phase points of its first set k1: a component stays
//! non-condensing only where, at every such point, it holds little liquid
//! (or second liquid) beside its vapour. A first set whose bubble point is
//! not its first point, or without interior points, makes every component
//! condensing.
void SetCondensingCodes(Input& d, Int s, Int nc, Int k1) {
    if (d.DewPointIndex(k1) <= 1) return;
    const Int a = d.BubblePointIndex(k1) + 1;
    const Int b = d.DewPointIndex(k1) - 1;
    if (a > 2 || a > b) {
        for (Int j = 1; j <= nc; ++j) d.ComponentPhaseClass(j, s) = kCondensingComponent;
        return;
    }
    for (Int j = 1; j <= nc; ++j) d.ComponentPhaseClass(j, s) = kNonCondensingComponent;
    // The compositions are only read: a set whose compositions were never
    // given stays unmade.
    const Input& given = d;
    const Int lastInterior = std::min({b, d.DataSetPointCount(k1), kSlots});
    for (Int i = a; i <= lastInterior; ++i) {
        const Real L = Fraction(d.PhaseMoleFraction(i, kLiquidPhase, k1));
        const Real V = Fraction(d.PhaseMoleFraction(i, kVapourPhase, k1));
        const Real L2 = Fraction(d.PhaseMoleFraction(i, kSecondLiquidPhase, k1));
        const bool secondLiquid =
            IsValueGiven(d.SecondLiquidFraction(i, k1)) && d.SecondLiquidFraction(i, k1) > kPresence;
        for (Int j = 1; j <= nc; ++j) {
            if (d.ComponentPresent(j, s) != kComponentInStream) continue;
            const Real xl = Fraction(given.LiquidComposition(i, j, k1));
            const Real xv = Fraction(given.VapourComposition(i, j, k1));
            const Real x2 = Fraction(given.SecondLiquidComposition(i, j, k1));
            const auto condenses = [&](Real liquid, Real share) {
                return liquid > kFractionShare * xv || liquid * share > kMolesShare * xv * V;
            };
            if (condenses(xl, L) || (secondLiquid && condenses(x2, L2)))
                d.ComponentPhaseClass(j, s) = kCondensingComponent;
        }
    }
}

}  // namespace

void ComputeStorePhaseFlags() {
    Input& d = dataSetInputStore();
    const Int streams = std::min(d.PropertyStreamCount, Input::StreamCount);
    for (Int s = 1; s <= streams; ++s) {
        const Int nc = std::clamp<Int>(d.StreamCompositionCount(s), 0, Input::ComponentCount);
        if (!IsValueGiven(d.StreamMolecularWeight(s))) {
            Real sum = 0.0;
            if (WeightedSum(
                    d, s, nc, [&](Int j) { return d.StreamMoleFractions(j, s); }, sum))
                d.StreamMolecularWeight(s) = sum;
        }

        const Int first = d.StreamFirstDataSet(s);
        const Int last = d.StreamLastDataSet(s);
        if (!Within(first, 1, Input::DataSetCapacity) || !Within(last, first, Input::DataSetCapacity)) continue;
        for (Int k = first; k <= last; ++k) {
            const Int points = std::clamp<Int>(d.DataSetPointCount(k), 0, kSlots);
            for (Int i = 1; i <= points; ++i) CompletePoint(d, s, nc, k, i);
        }
        SetCondensingCodes(d, s, nc, first);
    }
}

}  // namespace pf
