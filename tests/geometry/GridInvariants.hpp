#pragma once
// What every built set of axial position lists must hold, whatever the layout:
// boundaries and grid strictly ascending, the grid's ends at the first and last
// boundaries, every side's indices inside the lists and its inner points inside
// its span, the end and heat-transfer lengths adding up to the core length,
// and no count past its capacity.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf::fixtures {

inline void ExpectGridInvariants(const std::string& label) {
    SCOPED_TRACE(label);
    const ArrayModel& am = arrayModel;
    const Int boundaries = gridCounts.words(kGridAxialBoundaries);
    const Int points = gridCounts.words(kGridAxialPoints);
    ASSERT_GE(boundaries, 2);
    ASSERT_LE(boundaries, 120);
    ASSERT_GE(points, boundaries);
    ASSERT_LE(points, ArrayModel::MaxAxialPoints);
    ASSERT_LE(gridCounts.words(kGridWidthPositions), 50);

    for (Int i = 2; i <= boundaries; ++i)
        EXPECT_GT(am.AxialBoundaries(i), am.AxialBoundaries(i - 1)) << "boundary " << i;
    for (Int p = 2; p <= points; ++p)
        ASSERT_GT(am.AxialGridPositions(p), am.AxialGridPositions(p - 1)) << "grid point " << p;
    EXPECT_NEAR(am.AxialGridPositions(1), am.AxialBoundaries(1), 1e-9);
    EXPECT_NEAR(am.AxialGridPositions(points), am.AxialBoundaries(boundaries), 1e-9);
    EXPECT_EQ(am.AxialBoundaryRecords(kBoundaryGridPoint, boundaries), points);

    const Int sides = am.Ioption(kIoptionSideCount);
    for (Int s = 1; s <= sides; ++s) {
        for (Int w = kSideGridInletReferenceBoundary; w <= kSideGridOutletInnerBoundary; ++w) {
            EXPECT_GE(am.SideGridRecords(w, s), 1) << "side " << s;
            EXPECT_LE(am.SideGridRecords(w, s), boundaries) << "side " << s;
        }
        const Int in = am.SideGridRecords(kSideGridInletReferencePoint, s);
        const Int out = am.SideGridRecords(kSideGridOutletReferencePoint, s);
        const Int lo = std::min(in, out);
        const Int hi = std::max(in, out);
        EXPECT_GE(lo, 1) << "side " << s;
        EXPECT_LE(hi, points) << "side " << s;
        for (Int w : {kSideGridInletInnerPoint, kSideGridOutletInnerPoint}) {
            EXPECT_GE(am.SideGridRecords(w, s), lo) << "side " << s;
            EXPECT_LE(am.SideGridRecords(w, s), hi) << "side " << s;
        }
    }
    EXPECT_NEAR(
        am.AgeomPF(kAgeomPFLengthEndA) + am.AgeomPF(kAgeomPFLengthEndB) + am.AgeomPF(kAgeomPFHeatTransferLength),
        am.AgeomPF(kAgeomPFCoreLength), 1e-9);
}

}  // namespace pf::fixtures
