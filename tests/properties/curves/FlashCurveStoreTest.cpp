/*
 * Checks how flash results are kept per data set and how they become a curve. The first two tests
 * fill the shared flash workspace with recognisable numbers, save it, and read it back through the
 * restore calls or directly from the slot. The fixture tests put a five-point flash in that
 * workspace, mark on the curve which boundary points were added, and then call StoreFlashCurve.
 * The marks must be set before that call, by hand or by ComputeCurveDerivatives, because they
 * decide the slot of each working point. Everything passes through global stores, so each test
 * resets the property work arrays first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "properties/curves/FlashCurveStore.hpp"
#include "properties/curves/PropertyCurves.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/curves/FlashWorkspaceSaves.hpp"
#include "tests/properties/CurveFixtures.hpp"

namespace pf {
namespace {

using Work = PropertyWorkArrays;
using fixtures::GlidePoint;

//! A workspace that differs in every saved field from that of another tag.
Work::FlashWorkspace TaggedWorkspace(Int tag) {
    Work::FlashWorkspace f;
    const Real t = static_cast<Real>(tag);
    f.WorkingPressure = 1.0e5 * t;
    f.BubbleTemperature = 200.0 + t;
    f.BubbleTemperatureFound = 201.0 + t;
    f.DewTemperature = 250.0 + t;
    f.FirstPointVapourFraction = 0.01 * t;
    f.BubbleSlope = 20.0 + t;
    f.DewSlope = 25.0 + t;
    for (Int c = 1; c <= Work::Components; ++c) {
        // The tag is the whole-number part and the component the decimals, so a value shows both
        // its set and its component.
        f.BubbleVapourComposition(c) = 0.001 * c + t;
        f.DewLiquidComposition(c) = 0.002 * c + t;
    }
    for (Int k = 1; k <= Work::WorkingPoints; ++k) {
        f.WorkingTemperature(k) = 210.0 + k + t;
        f.WorkingVapourFraction(k) = 0.04 * k + t;
        for (Int c = 1; c <= Work::Components; ++c) {
            // The step of 30 per point is larger than the component count of 20, so neighbouring
            // points never share a value: tag 3, point 2, component 5 gives 3065 for the liquid
            // and 6065 for the vapour.
            f.WorkingLiquidComposition(k, c) = 1000.0 * t + 30.0 * k + c;
            f.WorkingVapourComposition(k, c) = 2000.0 * t + 30.0 * k + c;
        }
    }
    f.WorkingBubbleIndex = tag;
    f.WorkingDewIndex = tag + 3;
    f.WorkingPointCount = tag + 6;
    // This count and the curve pressure below are tagged too, so that a test can tell whether a
    // restore touches them.
    f.NoSaturationCount = tag;
    f.WorkingCurvePressure = 3.0e5 * t;
    return f;
}

// All five sets are saved before the first is restored. If they shared a slot, every restore would
// return the values of the last set, 7.
TEST(FlashWorkspaceSaveTest, EachDataSetOfAStreamGetsItsOwnWorkspaceBack) {
    ResetStore(propertyWorkArrays());
    Work::FlashWorkspace& f = propertyWorkArrays().Flash;
    constexpr Int kFirstSet = 3;
    for (Int set = kFirstSet; set <= kFirstSet + 4; ++set) {
        f = TaggedWorkspace(set);
        Int first = kFirstSet;
        SaveOrRestoreFlashWorkspace(kSaveFlashWorkspace, set, first);
    }
    for (Int set = kFirstSet; set <= kFirstSet + 4; ++set) {
        SCOPED_TRACE(set);
        // Tag 99 belongs to none of the saved sets 3 to 7, so a field that the restore fails to
        // write stands out.
        f = TaggedWorkspace(99);
        // The save was given the stream's first set; the restore starts from 0 and must hand that
        // number back through the same argument.
        Int first = 0;
        SaveOrRestoreFlashWorkspace(kRestoreFlashWorkspace, set, first);
        EXPECT_EQ(first, kFirstSet);
        // The count without saturation and the curve pressure are not saved.
        Work::FlashWorkspace expected = TaggedWorkspace(set);
        // Both keep what the workspace held just before the restore, here the values of tag 99.
        expected.NoSaturationCount = 99;
        expected.WorkingCurvePressure = 3.0e5 * 99;
        EXPECT_EQ(f, expected);
    }
}

// Pins the key numbers, since single scalars are also fetched by key: 1 to 7 are the scalars, 11
// to 30 the bubble vapour and 31 to 50 the dew liquid, 20 components each.
TEST(FlashWorkspaceSaveTest, ScalarKeysLayTheSlotOut) {
    ResetStore(propertyWorkArrays());
    propertyWorkArrays().Flash = TaggedWorkspace(7);
    Int first = 7;
    SaveOrRestoreFlashWorkspace(kSaveFlashWorkspace, 7, first);
    const auto& keys = flashWorkspaceSaves().Saved(7).Scalars;
    EXPECT_EQ(keys(1), 7.0e5);
    EXPECT_EQ(keys(2), 207.0);
    EXPECT_EQ(keys(3), 208.0);
    EXPECT_EQ(keys(4), 257.0);
    EXPECT_EQ(keys(5), 0.07);
    EXPECT_EQ(keys(6), 27.0);
    EXPECT_EQ(keys(7), 32.0);
    for (Int key : {8, 9, 10}) EXPECT_EQ(keys(key), NotGivenReal);
    EXPECT_EQ(keys(11), 0.001 + 7.0);
    EXPECT_EQ(keys(30), 0.020 + 7.0);
    EXPECT_EQ(keys(31), 0.002 + 7.0);
    EXPECT_EQ(keys(50), 0.040 + 7.0);
    Real value = 0.0;
    // Key 4 alone, without restoring the workspace: the dew temperature 250 + 7.
    SaveOrRestoreWorkspaceScalar(kRestoreFlashWorkspace, 7, value, 4);
    EXPECT_EQ(value, 257.0);
}

class FlashCurveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(propertyWorkArrays());
        Work& w = propertyWorkArrays();
        // Stream 2 of two components: run components 4 and 5 at positions 2 and 1.
        w.StreamFirstComponent(kStream) = 4;
        w.StreamLastComponent(kStream) = 5;
        // The positions run against the component numbers, so code that mixes up the two kinds of
        // index picks the wrong component. ComponentByPosition below must stay the inverse of this
        // table.
        w.PositionOfComponent(4, kStream) = 2;
        w.PositionOfComponent(5, kStream) = 1;
        w.ComponentByPosition(1, kStream) = 5;
        w.ComponentByPosition(2, kStream) = 4;
        w.StreamMoleFractions(4, kStream) = 0.3;
        w.StreamMoleFractions(5, kStream) = 0.7;
        w.SetComponentCount(kSet) = 2;
        w.ComponentDataSource(4) = 3;
        w.ComponentDatabankCode(4) = 17;
        w.ComponentDataSource(5) = 1;
        w.ComponentDatabankCode(5) = 9;
        w.ComponentMolecularWeight(4) = 44.1;
        w.ComponentMolecularWeight(5) = 58.1;
        w.ComponentCriticalTemperature(5) = 425.1;
        w.ComponentCriticalPressure(5) = 3.796e6;
        Work::FlashWorkspace& f = w.Flash;
        f.BubbleTemperature = 290.0;
        f.DewTemperature = 340.0;
        f.BubbleVapourComposition(4) = 0.6;
        f.BubbleVapourComposition(5) = 0.4;
        f.DewLiquidComposition(4) = 0.1;
        f.DewLiquidComposition(5) = 0.9;
        f.WorkingPointCount = 5;
        // Index 0 means that neither boundary is among the working points; they run from 295 to
        // 335 K, between the bubble point at 290 K and the dew point at 340 K.
        f.WorkingBubbleIndex = 0;
        f.WorkingDewIndex = 0;
        for (Int k = 1; k <= 5; ++k) {
            f.WorkingTemperature(k) = 295.0 + 10.0 * (k - 1);
            f.WorkingVapourFraction(k) = 0.1 + 0.15 * (k - 1);
            // The two mole fractions of each phase sum to 1 at every point, for example 0.26 +
            // 0.74 in the liquid at k = 1.
            f.WorkingLiquidComposition(k, 4) = 0.3 - 0.04 * k;
            f.WorkingLiquidComposition(k, 5) = 0.7 + 0.04 * k;
            f.WorkingVapourComposition(k, 4) = 0.6 - 0.05 * k;
            f.WorkingVapourComposition(k, 5) = 0.4 + 0.05 * k;
        }
    }
    void Store() {
        Work& w = propertyWorkArrays();
        // The enthalpy argument belongs to the same curve that the call fills.
        StoreFlashCurve(kStream, kSet, w.Curves(kSet).SpecificEnthalpy, 1.5e6);
    }
    static constexpr Int kStream = 2;
    static constexpr Int kSet = 4;
};

struct LayoutCase {
    const char* label;
    Int bubbleInsert;
    Int dewInsert;
    // Slot of working point 1: an added bubble point takes slot 1 and pushes the working points up
    // by one, while an added dew point goes after them.
    Int firstWorkingSlot;
    Int pointCount;
};
const LayoutCase kLayouts[] = {
    {"no insert", 0, 0, 1, 5},
    {"bubble point", 1, 0, 2, 6},
    {"bubble and dew point", 1, 1, 2, 7},
};

TEST_F(FlashCurveStoreTest, WorkingPointsFollowTheAddedBoundaryPoints) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.label);
        auto& cv = propertyWorkArrays().Curves(kSet);
        // SetUp runs once per test, not once per case, so the curve of the previous case is
        // cleared here.
        cv = Work::ThxCurve{};
        cv.BubblePointInsert = c.bubbleInsert;
        cv.DewPointInsert = c.dewInsert;
        Store();
        EXPECT_EQ(cv.PointCount, c.pointCount);
        EXPECT_EQ(cv.CurvePressure, 1.5e6);
        EXPECT_EQ(cv.BubbleIndex, c.firstWorkingSlot - 1);
        EXPECT_EQ(cv.DewIndex, c.dewInsert > 0 ? c.pointCount : c.firstWorkingSlot - 1);
        const Work::FlashWorkspace& f = propertyWorkArrays().Flash;
        for (Int k = 1; k <= 5; ++k) {
            // With an added bubble point, working points 1 to 5 land in slots 2 to 6.
            const Int j = c.firstWorkingSlot + k - 1;
            EXPECT_EQ(cv.PointTemperature(j), f.WorkingTemperature(k)) << k;
            EXPECT_EQ(cv.VapourMoleFraction(j), f.WorkingVapourFraction(k)) << k;
            // Run component 4 sits at position 2 of the stream, 5 at position 1.
            EXPECT_EQ(cv.LiquidComposition(j, 2), f.WorkingLiquidComposition(k, 4)) << k;
            EXPECT_EQ(cv.VapourComposition(j, 1), f.WorkingVapourComposition(k, 5)) << k;
        }
        if (c.bubbleInsert > 0) {
            EXPECT_EQ(cv.PointTemperature(1), 290.0);
            EXPECT_EQ(cv.VapourMoleFraction(1), 0.0);
            // At the bubble point the liquid has the stream's own composition, and only the vapour
            // comes from the flash.
            EXPECT_EQ(cv.LiquidComposition(1, 2), 0.3);
            EXPECT_EQ(cv.LiquidComposition(1, 1), 0.7);
            EXPECT_EQ(cv.VapourComposition(1, 2), 0.6);
        }
        if (c.dewInsert > 0) {
            EXPECT_EQ(cv.PointTemperature(c.pointCount), 340.0);
            EXPECT_EQ(cv.VapourMoleFraction(c.pointCount), 1.0);
            // At the dew point the roles swap: the liquid comes from the flash and the vapour has
            // the stream's composition.
            EXPECT_EQ(cv.LiquidComposition(c.pointCount, 1), 0.9);
            EXPECT_EQ(cv.VapourComposition(c.pointCount, 2), 0.3);
        }
        EXPECT_EQ(cv.CompositionBasis, 2);
        EXPECT_EQ(cv.MolecularWeightCode, 2);
        EXPECT_EQ(cv.PhaseDataCode, 2);
        EXPECT_EQ(cv.ComponentCount, 2);
    }
}

TEST_F(FlashCurveStoreTest, CurveComponentsByPositionWithTheirZak40Codes) {
    Store();
    const auto& cc = propertyWorkArrays().Curves(kSet).CurveComponent;
    // Position 1 is run component 5 (source 1), position 2 run component 4 (source 3, code 17).
    EXPECT_EQ(cc(1, 1), 0.0);
    // The databank code is carried over for source 3; component 5 has code 9 but source 1, and its
    // entry is 0.
    EXPECT_EQ(cc(1, 2), 17.0);
    EXPECT_EQ(cc(2, 1), 58.1);
    EXPECT_EQ(cc(2, 2), 44.1);
    EXPECT_EQ(cc(3, 1), 425.1);
    EXPECT_EQ(cc(4, 1), 3.796e6);
    EXPECT_EQ(cc(5, 1), NotGivenReal);
    EXPECT_EQ(cc(6, 2), NotGivenReal);
}

TEST_F(FlashCurveStoreTest, AddedBubblePointGetsPhaseValuesCloseToTheFirstWorkingPoint) {
    auto& cv = propertyWorkArrays().Curves(kSet);
    // The last working point is the dew point here, which the added bubble point moves from slot 5
    // to slot 6.
    propertyWorkArrays().Flash.WorkingDewIndex = 5;
    // The phase values as the curve derivatives leave them: the working
    // points from slot 2, the added bubble point in slot 1.
    cv.BubblePointInsert = 2;
    cv.SpecificEnthalpy(1) = 1.0e5;
    for (Int n = 2; n <= 6; ++n) {
        cv.LiquidEnthalpy(n) = 1.2e5 + 2.0e4 * (n - 2);
        cv.VapourEnthalpy(n) = 4.0e5 + 3.0e4 * (n - 2);
        cv.LiquidMolecularWeight(n) = 50.0 + n;
        cv.VapourMolecularWeight(n) = 40.0 + 2.0 * n;
    }
    // A copy, because cv refers to the curve that Store changes.
    const Work::ThxCurve before = cv;
    Store();
    const Real d2 = cv.VapourEnthalpy(2) - cv.LiquidEnthalpy(2);
    // With no vapour at the bubble point, the liquid enthalpy is the point's own specific
    // enthalpy.
    EXPECT_EQ(cv.LiquidEnthalpy(1), 1.0e5);
    // The gap at slot 2 is 4.0e5 - 1.2e5 = 2.8e5, so the gap at the added point must lie between
    // 2.24e5 and 3.36e5.
    EXPECT_GE(cv.VapourEnthalpy(1) - cv.LiquidEnthalpy(1), 0.8 * d2);
    EXPECT_LE(cv.VapourEnthalpy(1) - cv.LiquidEnthalpy(1), 1.2 * d2);
    EXPECT_NEAR(cv.VapourMolecularWeight(1), cv.VapourMolecularWeight(2), 0.2 * cv.VapourMolecularWeight(2));
    // The liquid formed at the bubble point has the vapour's weight at the dew point.
    EXPECT_EQ(cv.LiquidMolecularWeight(1), cv.VapourMolecularWeight(6));
    // The other slots keep the values of their points.
    for (Int n = 2; n <= 6; ++n) {
        EXPECT_EQ(cv.LiquidEnthalpy(n), before.LiquidEnthalpy(n)) << n;
        EXPECT_EQ(cv.VapourEnthalpy(n), before.VapourEnthalpy(n)) << n;
        EXPECT_EQ(cv.LiquidMolecularWeight(n), before.LiquidMolecularWeight(n)) << n;
        EXPECT_EQ(cv.VapourMolecularWeight(n), before.VapourMolecularWeight(n)) << n;
    }
}

TEST_F(FlashCurveStoreTest, PhaseValuesStayAtTheirPointsAfterTheCurveDerivativesAddABubblePoint) {
    Work& w = propertyWorkArrays();
    // A generated curve starting inside the two-phase region, with phase values
    // that are functions of each point's temperature.
    const auto hL = [](Real T) { return 1.0e3 * T; };
    const auto hV = [](Real T) { return 3.0e5 + 2.0e3 * T; };
    const auto MV = [](Real T) { return 30.0 + 0.05 * T; };
    std::vector<fixtures::CurvePoint> points;
    // Same temperatures and vapour fractions as the working points of the fixture, so the
    // generated curve and the flash describe the same points.
    for (Int k = 1; k <= 5; ++k) points.push_back(GlidePoint(w.Flash.WorkingTemperature(k), 0.1 + 0.15 * (k - 1)));
    fixtures::StoreCurveSet(kSet, kStream, 1.5e6, points, 0, 0);
    auto& cv = w.Curves(kSet);
    for (Int n = 1; n <= 5; ++n) {
        cv.LiquidEnthalpy(n) = hL(cv.Temperature(n));
        cv.VapourEnthalpy(n) = hV(cv.Temperature(n));
        cv.LiquidMolecularWeight(n) = MV(cv.Temperature(n)) + 10.0;
        cv.VapourMolecularWeight(n) = MV(cv.Temperature(n));
    }
    RunStatus status{};
    // Must run before Store: it adds the bubble point and moves the phase values of slots 1 to 5
    // up to slots 2 to 6.
    ComputeCurveDerivatives(kSet, w.SetPhaseIndicator, status);
    // Without the added point the slots checked below would hold other points, so the test stops
    // here.
    ASSERT_EQ(cv.BubblePointInsert, 2);
    Store();
    // Five working points and the bubble point; an added dew point may make it more.
    ASSERT_GE(cv.PointCount, 6);
    for (Int n = 2; n <= 6; ++n) {
        // This temperature was written by Store from the workspace, while the phase values were
        // moved earlier by the derivatives. Agreement shows that both shifted by the same one slot
        // and that Store did not shift the phase values again.
        const Real T = cv.PointTemperature(n);
        EXPECT_EQ(cv.LiquidEnthalpy(n), hL(T)) << n;
        EXPECT_EQ(cv.VapourEnthalpy(n), hV(T)) << n;
        EXPECT_EQ(cv.VapourMolecularWeight(n), MV(T)) << n;
        EXPECT_EQ(cv.LiquidMolecularWeight(n), MV(T) + 10.0) << n;
    }
}

}  // namespace
}  // namespace pf
