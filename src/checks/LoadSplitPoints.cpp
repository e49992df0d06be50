// The load split points of a rating run (027.3 and line 028): how many, and
// how far from end A. An omitted count or distance takes the proposal of the
// axial grid, built from the heat-transfer zones and end bars of the layer
// element lists; every distance lies within the core length, at least 10 mm
// beyond the one before it, and draws a warning outside the zones' span.
#include <algorithm>

#include "checks/InputChecks.hpp"
#include "geometry/AxialGrid.hpp"
#include "services/items/CheckInputItem.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

namespace {

constexpr Real kSmallestSpacing = 0.01;  // between neighbouring split distances [m]
constexpr ItemAddress kSplitPointCount{kInputGroupOptions, 27, 3};

}  // namespace

void CheckLoadSplitPoints(RunStatus& status) {
    ArrayModel& am = arrayModel;
    Int& count = am.Ioption(kIoptionSplitPointCount);
    // The first look takes the count as a number, so that a given 0 counts as
    // given; the second check takes it as a code.
    constexpr Real most = static_cast<Real>(kMaxSplitPoints);
    const ItemBounds lookBounds = Quantity(kKindDimensionless, Permitted{0, most}, Expected{0, most});
    const ItemBounds countBounds = CodeRange(0, most);

    // A first look at the count decides what the grid is asked for. It only
    // classifies: the count is checked for good below, so a refused count is
    // reported once.
    CheckInputItem(kSplitPointCount, ItemRule::Screen, lookBounds, count, status);
    const Int look = status(kRunLastCheck);
    if (look == kCheckAccepted && count == 0) {
        // No split points: one load section, no grid, no distances.
        CheckInputItem(kSplitPointCount, ItemRule::Optional, lookBounds, count, status);
        am.IgeomPF(kIgeomPFLoadSections) = 1;
        return;
    }
    Int requested = look == kCheckNotGiven ? -1 : count;
    BuildAxialGridFromZones(requested);

    const Int n = std::clamp<Int>(count, 0, kMaxSplitPoints);
    const Real z1 = am.AgeomPF(kAgeomPFZoneSpanStart);
    const Real z2 = am.AgeomPF(kAgeomPFZoneSpanEnd);
    const Real length = am.AgeomPF(kAgeomPFCoreLength);

    // An omitted count is now stored as the one the grid chose.
    count = n;
    CheckInputItem(kSplitPointCount, ItemRule::IntegerDefault, countBounds, count, status);

    Real lowest = 0.0;
    for (Int k = 1; k <= n; ++k) {
        Real& distance = am.Aoption(kAoptionFirstSplitDistance + k - 1);
        CheckInputItem({kInputGroupOptions, 28, k}, ItemRule::RealDefault,
                       Quantity(kKindSmallLength, Permitted{lowest, length}, Expected{std::max(lowest, z1), z2}),
                       distance, status);
        lowest = distance + kSmallestSpacing;
    }
}

}  // namespace pf
