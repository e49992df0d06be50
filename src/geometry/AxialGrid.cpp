#include "geometry/AxialGrid.hpp"

#include <algorithm>
#include <cmath>

#include "services/values/ValueGiven.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "support/FixedArray.hpp"

namespace pf {

namespace {

constexpr Int kMaxCandidates = 20;  // end-bar positions collected
constexpr Int kWorkPlaces = kMaxCandidates + 1;
constexpr Int kAdjustRounds = 10;      // thinning and filling rounds while the count fits
constexpr Int kChooseCount = -1;       // requested: let the grid choose
constexpr Int kFewestChosen = 3;       // a chosen count lies from here to kMaxSplitPoints
constexpr Real kMergeFraction = 0.05;  // end bars closer than this share of the core length merge
constexpr Real kThinFraction = 0.2;    // candidates closer than this share of a grid step thin out
constexpr Real kCutStep = 0.005;       // proposals are cut down to whole 5 mm [m]
constexpr Real kCutsPerMetre = 200.0;

//! The far-end distance of element e of layer type lt [m].
Real FarEnd(Int e, Int lt) { return arrayModel.LayerElementLists.Layer_ElementDistance(e, lt); }

//! The element count of layer type lt, held to the list's capacity.
Int ElementCount(Int lt) {
    return std::clamp<Int>(arrayModel.IgeomLay(kIgeomLayElements, lt), 0, ArrayModel::MaxSides);
}

//! The inner elements of every layer type's list (the first and the last
//! element of a list are not looked at), with their type.
template <typename Visit>
void ForEachInnerElement(Visit visit) {
    const Int types = std::clamp<Int>(arrayModel.Ioption(kIoptionLayerTypeCount), 0, ArrayModel::MaxLayerTypes);
    for (Int lt = 1; lt <= types; ++lt)
        for (Int e = 2; e <= ElementCount(lt) - 1; ++e)
            visit(arrayModel.LayerElementLists.Layer_ElementType(e, lt), e, lt);
}

//! The points Z1, G(1), ..., G(m + 1) as the gap walks of the thinning and the
//! filling see them: the gap ending at G(k) starts at Z1 for k = 1.
Real GapStart(const RealArray1<kWorkPlaces>& G, Real z1, Int k) { return k == 1 ? z1 : G(k - 1); }

//! Thins the candidates G(1..m) until their smallest gap is at least
//! kThinFraction of the grid step, or for kAdjustRounds rounds; while more
//! candidates remain than the requested count, a candidate goes every round
//! whatever the gap, so that at most `requested` remain.
void ThinCandidates(RealArray1<kWorkPlaces>& G, Int& m, Int requested, Real z1, Real z2, Real step) {
    for (Int round = 1; m > 0 && (round <= kAdjustRounds || m > requested); ++round) {
        Int k = 1;
        Real smallest = G(1) - z1;
        for (Int j = 2; j <= m + 1; ++j) {
            const Real gap = G(j) - G(j - 1);
            if (gap < smallest) {
                smallest = gap;
                k = j;
            }
        }
        if (smallest >= kThinFraction * step && requested >= m) break;
        if (k == m + 1) {
            G(m) = z2;  // the last candidate gives way to the span's end
        } else {
            if (k > 1) G(k - 1) = 0.5 * (G(k - 1) + G(k));
            for (Int j = k; j <= m; ++j) G(j) = G(j + 1);
        }
        m -= 1;
    }
}

//! Fills the candidates G(1..m) up to `requested` (more than m) by spreading
//! new points evenly into the largest gaps.
void FillCandidates(RealArray1<kWorkPlaces>& G, Int& m, Int requested, Real z1, Real step) {
    if (m == 0) {
        for (Int i = 1; i <= requested; ++i) G(i) = z1 + static_cast<Real>(i) * step;
        m = requested;
        return;
    }
    for (Int round = 1; round <= kAdjustRounds && m < requested; ++round) {
        Int k = 1;
        Real widest = G(1) - z1;
        for (Int j = 2; j <= m + 1; ++j) {
            const Real gap = G(j) - G(j - 1);
            if (gap > widest) {
                widest = gap;
                k = j;
            }
        }
        // As many new points as whole grid steps fit, less one; at least one.
        Int added = 1;
        if (step > 0.0) added = std::max<Int>(1, static_cast<Int>(std::floor(std::min(widest / step, 100.0))) - 1);
        added = std::min(added, requested - m);
        for (Int j = m + 1; j >= k; --j) G(j + added) = G(j);
        const Real start = GapStart(G, z1, k);
        for (Int i = 1; i <= added; ++i)
            G(k - 1 + i) = start + static_cast<Real>(i) * widest / static_cast<Real>(added + 1);
        m += added;
    }
}

}  // namespace

void BuildAxialGridFromZones(Int& requested) {
    ArrayModel& am = arrayModel;
    const Real length = am.AgeomPF(kAgeomPFCoreLength);
    Int R = std::clamp<Int>(requested, kChooseCount, kMaxSplitPoints);
    RealArray1<kWorkPlaces> G{FillWith, length};

    // The span of the heat-transfer zones: from the start of the first zone
    // element to the far end of the last. No zone leaves the span 100 to 0.
    Real z1 = 100.0;
    Real z2 = 0.0;
    ForEachInnerElement([&](Int type, Int e, Int lt) {
        if (type != kZone && type != kCrossflowPass && type != kRepeatedZone) return;
        if (!IsValueGiven(FarEnd(e - 1, lt)) || !IsValueGiven(FarEnd(e, lt))) return;
        z1 = std::min(z1, FarEnd(e - 1, lt));
        z2 = std::max(z2, FarEnd(e, lt));
    });
    am.AgeomPF(kAgeomPFZoneSpanStart) = z1;
    am.AgeomPF(kAgeomPFZoneSpanEnd) = z2;
    am.IgeomPF(kIgeomPFLoadSections) = 1;
    if (R == 0) {
        requested = 0;
        return;
    }

    // Candidates: the end bars inside the span, sorted; end bars within the
    // merge tolerance of a candidate merge into their midpoint.
    const Real tolerance = kMergeFraction * length;
    Int m = 0;
    ForEachInnerElement([&](Int type, Int e, Int lt) {
        if (type != kEndBar || m >= kMaxCandidates) return;
        const Real x = FarEnd(e, lt);
        if (!IsValueGiven(x) || x < z1 || x > z2) return;
        for (Int k = 1; k <= m; ++k) {
            if (G(k) < x - tolerance) continue;
            if (G(k) > x + tolerance) {
                for (Int j = m; j >= k; --j) G(j + 1) = G(j);
                G(k) = x;
                m += 1;
            } else {
                G(k) = 0.5 * (G(k) + x);
            }
            return;
        }
        m += 1;
        G(m) = x;
    });
    G(m + 1) = z2;

    if (R == kChooseCount) R = std::min(kMaxSplitPoints, std::max(kFewestChosen, m));
    const Real step = (z2 - z1) / static_cast<Real>(std::max(R, m) + 1);
    ThinCandidates(G, m, R, z1, z2, step);
    if (m < R) FillCandidates(G, m, R, z1, step);

    am.Ioption(kIoptionSplitPointCount) = R;
    am.IgeomPF(kIgeomPFLoadSections) = R + 1;
    for (Int i = 1; i <= R; ++i)
        am.Aoption(kAoptionFirstSplitDistance + i - 1) = kCutStep * std::floor(kCutsPerMetre * G(i));
    requested = R;
}

void SnapSplitPointsToAxialGrid() {
    ArrayModel& am = arrayModel;
    const Int n = std::min(am.Ioption(kIoptionSplitPointCount), kMaxSplitPoints);
    if (n <= 0) return;
    const bool design = am.Ioption(kIoptionCalculationMode) == kCalculationModeDesign;
    const Int points = std::min(gridCounts.words(design ? kGridCompositePoints : kGridAxialPoints),
                                static_cast<Int>(ArrayModel::MaxAxialPoints));
    if (points <= 0) return;
    const auto& table = simulationResults().ResultPointTable;
    auto X = [&](Int j) { return table(kResultPointDistanceFromA, j); };
    auto split = [&](Int i) -> Real& { return am.Aoption(kAoptionFirstSplitDistance + i - 1); };
    auto snapped = [&](Int i) -> Int& { return am.Ioption(kIoptionFirstSplitPoint + i - 1); };

    // Split distances outside the result points are taken as measured on the
    // core length and scaled onto the span of the result points.
    const Real length = am.AgeomPF(kAgeomPFCoreLength);
    if ((split(1) < X(1) || split(n) > X(points)) && IsValueGiven(length) && length > 0.0) {
        const Real scale = (X(points) - X(1)) / length;
        for (Int i = 1; i <= n; ++i) split(i) *= scale;
    }

    // Walk the result points once; a split point the walk never passes lies
    // at or beyond the last point and takes it.
    for (Int i = 1; i <= n; ++i) snapped(i) = points;
    Int i = 1;
    for (Int j = 2; j <= points; ++j) {
        if (X(j) <= split(i)) continue;
        snapped(i) = X(j) - split(i) < split(i) - X(j - 1) ? j : j - 1;
        if (i == n) break;
        ++i;
    }
    for (Int k = 1; k <= n; ++k) am.Aoption(kAoptionFirstSnappedDistance + k - 1) = X(snapped(k));
}

}  // namespace pf
