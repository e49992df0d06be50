// Tests of the stream property slots: suspend and resume, the fillings that
// keep the stream's own data, the full tables, the release, and the copy with
// a temperature shift against the stream's own curve.
#include "streams/StreamPropertySlots.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "properties/state/StreamState.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

constexpr Real kPressure = 1.0e6;  // [Pa]
//! Stream 1 glides from 300 K to 310 K (two data sets, the second at 1.2 MPa);
//! stream 2 has bubble and dew points 0.05 K apart; stream 3 is a liquid of
//! constant cp without a two-phase region.
constexpr Int kGlide = 1;
constexpr Int kNarrow = 2;
constexpr Int kLiquid = 3;

class StreamPropertySlots : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(w);
        StoreLevel(1, kGlide, GlideLevel(kPressure, 300.0, 310.0, 1.0e5, 4, 6, 4));
        StoreLevel(2, kGlide, GlideLevel(1.2e6, 302.0, 312.0, 1.0e5, 4, 6, 4));
        StoreStream(kGlide, 1, 2, kPressureLevelsMoved);
        StoreLevel(3, kNarrow, GlideLevel(kPressure, 300.0, 300.05, 1.0e5, 4, 2, 4));
        StoreStream(kNarrow, 3, 3, kPressureIgnored);
        StoreLevel(4, kLiquid, ConstantCpLevel(kPressure, 4000.0, 280.0, 0.0, 0.0, {280.0, 300.0, 320.0, 340.0}));
        StoreStream(kLiquid, 4, 4, kPressureIgnored);
    }
    void TearDown() override { ResetStore(w); }

    //! Temperature of the stream at an enthalpy, at the first level's pressure [K].
    static Real TemperatureAt(Int stream, Real h) {
        Real T = 0.0, x = 0.0, slope = 0.0;
        Int status = 0;
        ComputeStreamState(stream, 1, kStateGivenEnthalpy, kPressure, T, h, x, slope, status);
        return T;
    }
    //! A glide-stream end: pressure and temperature given.
    static EndState End(Real T) {
        EndState e{FillWith, NotGivenReal};
        e(kEndPressure) = kPressure;
        e(kEndTemperature) = T;
        return e;
    }
    //! Fills the stream's slot with the action; returns the status.
    Int Fill(Int stream, Int action, Real ratio = 0.0) {
        inlet = End(290.0);
        outlet = End(305.0);
        Int status = -99;
        ManageStreamPropertySlot(stream, action, kStateGivenTemperature, kStateGivenTemperature, ratio, inlet, outlet,
                                 loadRatio, shift, status);
        return status;
    }
    //! A copy of the whole store, to compare with after an operation.
    std::unique_ptr<PropertyWorkArrays> Snapshot() const { return std::make_unique<PropertyWorkArrays>(w); }

    PropertyWorkArrays& w = propertyWorkArrays();
    EndState inlet{FillWith, NotGivenReal};
    EndState outlet{FillWith, NotGivenReal};
    Real loadRatio = 0.0;
    Real shift = 0.0;
};

TEST_F(StreamPropertySlots, SuspendThenResumeRestoresTheSlotAndSuspendedReadsOwnData) {
    // Stream 3 as a draw-off of the glide stream.
    w.StreamSlotKind(kLiquid) = kSlotKindDrawOff;
    w.StreamParent(kLiquid) = kGlide;
    const Real h = 1.1e5;
    const Real parentT = TemperatureAt(kGlide, h);
    const Real ownT = TemperatureAt(-kLiquid, h);
    ASSERT_GT(std::abs(parentT - ownT), 1.0);
    EXPECT_DOUBLE_EQ(TemperatureAt(kLiquid, h), parentT);
    const auto before = Snapshot();

    EXPECT_EQ(Fill(kLiquid, kSlotSuspend), -99);  // no status for a suspension
    EXPECT_EQ(w.StreamParent(kLiquid), -kGlide);
    EXPECT_DOUBLE_EQ(TemperatureAt(kLiquid, h), ownT);
    Fill(kLiquid, kSlotResume);
    EXPECT_TRUE(*before == w);
    EXPECT_DOUBLE_EQ(TemperatureAt(kLiquid, h), parentT);
}

TEST_F(StreamPropertySlots, StreamsThatKeepTheirOwnData) {
    // Bubble and dew within 0.1 K: actions 2 and 3 keep the stream's own data.
    for (const Int action : {2, 3}) {
        EXPECT_EQ(Fill(kNarrow, action, 0.5), kSlotFilled);
        EXPECT_EQ(w.StreamSlotKind(kNarrow), kSlotKindOwnData);
        EXPECT_EQ(w.StreamParent(kNarrow), kNarrow);
        EXPECT_DOUBLE_EQ(w.StreamSlotFactor(kNarrow), 1.5);
        EXPECT_EQ(w.StreamSlotWord(4), 0);
        EXPECT_EQ(w.SetStream(5), 0);
        EXPECT_EQ(shift, 0.0);
    }
    // Action 1 keeps its own data whatever the glide; a stream without a
    // two-phase region, or a negative ratio, takes itself as source.
    EXPECT_EQ(Fill(kGlide, kSlotKindOwnData), kSlotFilled);
    EXPECT_EQ(w.StreamParent(kGlide), kGlide);
    EXPECT_EQ(Fill(kLiquid, 2), kSlotFilled);
    EXPECT_EQ(w.StreamSlotKind(kLiquid), 2);
    EXPECT_EQ(w.StreamParent(kLiquid), kLiquid);
    EXPECT_EQ(Fill(kGlide, 2, -1.0), kSlotFilled);
    EXPECT_EQ(w.StreamParent(kGlide), kGlide);
    EXPECT_EQ(w.SetStream(5), 0);
}

TEST_F(StreamPropertySlots, RatioMixesTheInletUpToItsBubblePoint) {
    // One part of feed at 290 K (liquid) with one part of the vapour outlet
    // at 305 K: their mean enthalpy lies above the bubble point, so the mixed
    // inlet is held there, and the load per unit of feed load is
    // 2 (h_out - h_bubble) / (h_out - h_in).
    EndState bubble = End(NotGivenReal);
    Real slope = 0.0;
    Int st = 0;
    ComputeStreamState(-kNarrow, 1, kStateAtBubblePoint, kPressure, bubble(kEndTemperature), bubble(kEndEnthalpy),
                       bubble(kEndQuality), slope, st);
    EXPECT_EQ(Fill(kNarrow, 2, 1.0), kSlotFilled);
    const Real hIn = 1.0e5 - 2500.0 * 10.0;  // 290 K on the fixture's liquid line
    const Real hOut = outlet(kEndEnthalpy);
    EXPECT_NEAR(inlet(kEndEnthalpy), bubble(kEndEnthalpy), 1.0e-6);
    EXPECT_NEAR(loadRatio, 2.0 * (hOut - bubble(kEndEnthalpy)) / (hOut - hIn), 1.0e-6);
    EXPECT_DOUBLE_EQ(w.SlotFirstEndState(kEndEnthalpy, kNarrow), inlet(kEndEnthalpy));
    EXPECT_DOUBLE_EQ(w.SlotSecondEndState(kEndEnthalpy, kNarrow), hOut);
}

TEST_F(StreamPropertySlots, FullTablesChangeNothing) {
    for (const Int action : {2, 3, 11}) {
        SCOPED_TRACE("action " + std::to_string(action));
        // All 20 indices in use.
        for (Int s = 4; s <= PropertyWorkArrays::Streams; ++s) w.StreamSlotWord(s) = 1;
        auto before = Snapshot();
        EXPECT_EQ(Fill(kGlide, action), kSlotNoFreeIndex);
        EXPECT_TRUE(*before == w);

        // All 40 data sets in use.
        for (Int s = 4; s <= PropertyWorkArrays::Streams; ++s) w.StreamSlotWord(s) = 0;
        StoreStream(kLiquid, 4, PropertyWorkArrays::DataSets, kPressureIgnored);
        before = Snapshot();
        EXPECT_EQ(Fill(kGlide, action), kSlotNoFreeDataSet);
        EXPECT_TRUE(*before == w);
        StoreStream(kLiquid, 4, 4, kPressureIgnored);
    }
}

TEST_F(StreamPropertySlots, FillAndReleaseADerivedSlotLeaveTheOwnDataAlone) {
    const Real h = 1.2e5;
    const Real ownT = TemperatureAt(-kGlide, h);
    const auto own = Snapshot();

    EXPECT_EQ(Fill(kGlide, 2, 0.0), kSlotFilled);
    // The next index above the highest in use, the sets above the highest set.
    EXPECT_EQ(w.StreamParent(kGlide), 4);
    EXPECT_EQ(w.StreamSlotWord(4), kGlide);
    EXPECT_EQ(w.StreamSlotKind(kGlide), 2);
    EXPECT_EQ(w.StreamLevelRange(kRangeFirstSet, 4), 5);
    EXPECT_EQ(w.StreamLevelRange(kRangeLastSet, 4), 6);
    EXPECT_EQ(w.SetStream(6), 4);
    EXPECT_TRUE(w.Curves(6) == own->Curves(2));
    // The ends are stored with the stream; with ratio 0 the inlet keeps its
    // state. An unshifted copy leaves only the evaluation's own round trip
    // (temperature to enthalpy and back, refined within 0.01 K) as the shift.
    EXPECT_DOUBLE_EQ(loadRatio, 1.0);
    EXPECT_NEAR(shift, 0.0, 0.01);
    EXPECT_NEAR(w.SlotFirstEndState(kEndTemperature, kGlide), 290.0, 0.01);
    EXPECT_NEAR(w.SlotSecondEndState(kEndTemperature, kGlide), 305.0, 1.0e-9);
    EXPECT_DOUBLE_EQ(TemperatureAt(-kGlide, h), ownT);

    Fill(kGlide, kSlotSuspend);
    EXPECT_DOUBLE_EQ(TemperatureAt(-kGlide, h), ownT);
    EXPECT_DOUBLE_EQ(TemperatureAt(kGlide, h), ownT);

    Fill(kGlide, kSlotRelease);
    EXPECT_EQ(w.StreamParent(kGlide), 0);
    EXPECT_EQ(w.StreamSlotKind(kGlide), kSlotKindNone);
    EXPECT_EQ(w.StreamSlotWord(4), 0);
    EXPECT_EQ(w.StreamLevelRange(kRangeFirstSet, 4), 0);
    for (const Int k : {5, 6}) {
        EXPECT_EQ(w.SetStream(k), 0);
        EXPECT_TRUE(w.Curves(k) == PropertyWorkArrays::ThxCurve{});
        EXPECT_EQ(w.LevelPressure(k), NotGivenReal);
    }
    // The own data sets and level range are as they were.
    for (const Int k : {1, 2}) EXPECT_TRUE(w.Curves(k) == own->Curves(k));
    EXPECT_EQ(w.StreamLevelRange(kRangeLastSet, kGlide), 2);
    EXPECT_DOUBLE_EQ(TemperatureAt(kGlide, h), ownT);
}

TEST_F(StreamPropertySlots, ReleasingADrawOffKeepsItsParentsData) {
    w.StreamSlotKind(kLiquid) = kSlotKindDrawOff;
    w.StreamParent(kLiquid) = kGlide;
    const auto parent = Snapshot();
    Fill(kLiquid, kSlotRelease);
    EXPECT_EQ(w.StreamParent(kLiquid), 0);
    EXPECT_TRUE(w.Curves(1) == parent->Curves(1));
    EXPECT_EQ(w.StreamLevelRange(kRangeFirstSet, kGlide), 1);
}

TEST_F(StreamPropertySlots, UnknownActionsAreRefusedBeforeAnythingChanges) {
    const auto before = Snapshot();
    EXPECT_THROW(Fill(kGlide, kSlotRelease - 1), InternalError);
    EXPECT_TRUE(*before == w);
}

TEST_F(StreamPropertySlots, CopyWithAShiftMovesTheCurveAndKeepsItsEnthalpySteps) {
    // Independent check: a copy shifted by s reads T(h) = T_own(h) + s at
    // every enthalpy of the own curve (an identity of the copy, whatever the
    // reading between the points).
    constexpr Real kShift = 7.25;
    w.DataSetTemperatureLimits(1, 1) = 250.0;
    Int status = -99;
    CopyStreamDataSets(kGlide, 4, 5, kShift, status);
    EXPECT_EQ(status, kSlotFilled);
    const auto& ownCurve = w.Curves(1);
    const auto& slotCurve = w.Curves(5);
    ASSERT_EQ(slotCurve.LevelPointCount, ownCurve.LevelPointCount);
    for (Int i = 1; i <= ownCurve.LevelPointCount; ++i) {
        const Real h = ownCurve.SpecificEnthalpy(i);
        EXPECT_EQ(slotCurve.SpecificEnthalpy(i), h);
        EXPECT_NEAR(TemperatureAt(4, h), TemperatureAt(-kGlide, h) + kShift, 1.0e-9) << "point " << i;
    }
    EXPECT_NEAR(w.DataSetTemperatureLimits(1, 5), w.DataSetTemperatureLimits(1, 1) + kShift, 1.0e-12);

    // A stream without data sets copies nothing.
    const auto before = Snapshot();
    CopyStreamDataSets(6, 7, 10, kShift, status);
    EXPECT_EQ(status, kSlotFilled);
    EXPECT_TRUE(*before == w);

    // A copy that would pass the last data set stops there.
    CopyStreamDataSets(kGlide, 5, PropertyWorkArrays::DataSets, 0.0, status);
    EXPECT_EQ(status, kSlotCopyCut);
    EXPECT_EQ(w.StreamLevelRange(kRangeLastSet, 5), PropertyWorkArrays::DataSets);
}

// ---------------------------------------------------------------------------
// Sets rebuilt from the bubble point.

struct RebuildCase {
    const char* label;
    Real shift;        //!< [K]
    Real bubbleSlope;  //!< dT/d ln p of both copied sets [K]; 0: not usable
    Real dewSlope;
    Real correction;       //!< the dew point's move beyond the shift [K], by hand
    Real usedBubbleSlope;  //!< the bubble slope the set holds after the rebuild
};

// The glide of set 1 runs 10 K (300 to 310 K); the levels of the stream lie
// 2 K apart at 1 and 1.2 MPa, so the difference quotient is 2 / ln 1.2.
const Real kQuotient = 2.0 / std::log(1.2);
const RebuildCase kRebuildCases[] = {
    {"dew slope steeper: correction held at 0.2 shift", 5.0, 20.0, 30.0, 1.0, 20.0},
    {"dew slope within the limit", 5.0, 20.0, 22.0, 0.5, 20.0},
    {"negative shift, correction held", -5.0, 20.0, 10.0, 1.0, 20.0},
    {"no correction without a change", 0.0, 20.0, 30.0, 0.0, 20.0},
    // 5 K / 10.97 K along ln p moves the dew point 13.7 K: held at +1 K.
    {"bubble slope below 0.01 takes the levels' quotient", 5.0, 0.005, 30.0, 1.0, kQuotient},
};

class RebuiltSets : public StreamPropertySlots, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(RebuiltSets, MoveTheBubblePointByTheShiftAndTheDewPointByItsSlope) {
    const RebuildCase& c = GetParam();
    Int status = -99;
    w.DataSetTemperatureLimits(1, 1) = 250.0;
    CopyStreamDataSets(kGlide, 4, 5, 0.0, status);
    ASSERT_EQ(status, kSlotFilled);
    for (const Int k : {5, 6}) {
        w.BubbleDewTemperatureGradient(1, k) = c.bubbleSlope;
        w.BubbleDewTemperatureGradient(2, k) = c.dewSlope;
    }
    const auto own = Snapshot();
    RebuildStreamDataSets(4, c.shift, status);
    EXPECT_EQ(status, kSlotFilled);
    EXPECT_NEAR(w.BubbleDewTemperatureGradient(1, 5), c.usedBubbleSlope, 1e-12);
    // The last level's quotient is taken with the first level as it was.
    EXPECT_NEAR(w.BubbleDewTemperatureGradient(1, 6), c.usedBubbleSlope, 1e-12);
    const auto& before = own->Curves(5);
    const auto& after = w.Curves(5);
    const Real Tb = before.Temperature(before.LevelBubbleIndex);
    const Real Td = before.Temperature(before.LevelDewIndex);
    for (Int i = 1; i <= before.LevelPointCount; ++i) {
        const Real place = std::clamp((before.Temperature(i) - Tb) / (Td - Tb), 0.0, 1.0);
        EXPECT_NEAR(after.Temperature(i), before.Temperature(i) + c.shift + c.correction * place, 1e-12) << i;
        EXPECT_EQ(after.SpecificEnthalpy(i), before.SpecificEnthalpy(i)) << i;
    }
    // dT/dh across the glide stretches with it; on the liquid side it stays.
    const Int ib = before.LevelBubbleIndex;
    EXPECT_NEAR(w.Derivatives(5).TemperatureSlope(ib),
                own->Derivatives(5).TemperatureSlope(ib) * (1.0 + c.correction / 10.0), 1e-15);
    EXPECT_DOUBLE_EQ(w.Derivatives(5).TemperatureSlope(1), own->Derivatives(5).TemperatureSlope(1));
    EXPECT_NEAR(w.DataSetTemperatureLimits(1, 5), own->DataSetTemperatureLimits(1, 5) + c.shift, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, RebuiltSets, ::testing::ValuesIn(kRebuildCases), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Action 3 fills a slot of its own whose copied sets are rebuilt (by no
// shift: the filling's): their unusable saturation slopes become the levels'
// quotient; a copied curve that does not rise is reported.
TEST_F(StreamPropertySlots, ActionThreeRebuildsTheCopiedSets) {
    EXPECT_EQ(Fill(kGlide, kSlotKindRebuilt, 0.5), kSlotFilled);
    EXPECT_EQ(w.StreamSlotKind(kGlide), kSlotKindRebuilt);
    EXPECT_EQ(w.StreamParent(kGlide), 4);
    EXPECT_EQ(w.StreamSlotWord(4), kGlide);
    EXPECT_DOUBLE_EQ(w.StreamSlotFactor(kGlide), 1.5);
    EXPECT_EQ(w.StreamLevelRange(kRangeLastSet, 4), 6);
    for (const Int end : {1, 2}) {
        EXPECT_NEAR(w.BubbleDewTemperatureGradient(end, 5), kQuotient, 1e-12) << end;
        EXPECT_NEAR(w.BubbleDewTemperatureGradient(end, 6), kQuotient, 1e-12) << end;
    }
    EXPECT_TRUE(w.Curves(5).Temperature == w.Curves(1).Temperature);
    // The ends are completed and stored as for the other copies.
    EXPECT_NEAR(w.SlotSecondEndState(kEndTemperature, kGlide), 305.0, 1e-9);

    // A copied curve whose quality falls.
    Fill(kGlide, kSlotRelease);
    w.Curves(2).Quality(6) = w.Curves(2).Quality(5) - 0.01;
    EXPECT_EQ(Fill(kGlide, kSlotKindRebuilt), kSlotCurveNotRising);
    EXPECT_EQ(w.StreamParent(kGlide), 4);
}

// ---------------------------------------------------------------------------
// Slots of one data set.

class SingleSetSlots : public StreamPropertySlots {
protected:
    //! Fills the glide stream's slot with action 11 from 290 K at 1 MPa to an
    //! outlet at 1.2 MPa given by temperature or quality; returns the status.
    Int FillOne(Int outletMode, Real outletT, Real outletX = NotGivenReal) {
        inlet = End(290.0);
        outlet = End(outletT);
        outlet(kEndPressure) = 1.2e6;
        outlet(kEndQuality) = outletX;
        Int status = -99;
        ManageStreamPropertySlot(kGlide, kSlotKindSingleSet, kStateGivenTemperature, outletMode, 0.0, inlet, outlet,
                                 loadRatio, shift, status);
        return status;
    }
    //! The slot (index 4) read at the mean pressure and temperature T.
    EndState SlotAt(Real T) const {
        EndState e = End(T);
        e(kEndPressure) = kMeanPressure;
        Real slope = 0.0;
        Int status = 0;
        ComputeStreamState(4, 1, kStateGivenTemperature, e(kEndPressure), e(kEndTemperature), e(kEndEnthalpy),
                           e(kEndQuality), slope, status);
        return e;
    }
    static constexpr Real kMeanPressure = 1.1e6;
};

// The one set lies at 1.1 MPa, copied from the nearer level in ln p (1.2 MPa),
// its bubble point at the stream's there (300 + 2 ln 1.1 / ln 1.2 K, the
// levels' line in ln p), and it gives the outlet's enthalpy at the outlet
// temperature within 0.5 % of the enthalpy change; its ends are stored as
// evaluated, not mixed.
TEST_F(SingleSetSlots, MeetTheOutletsEnthalpyAtTheMeanPressure) {
    EXPECT_EQ(FillOne(kStateGivenTemperature, 305.0), kSlotFilled);
    EXPECT_EQ(w.StreamSlotKind(kGlide), kSlotKindSingleSet);
    EXPECT_EQ(w.StreamParent(kGlide), 4);
    EXPECT_EQ(w.StreamLevelRange(kRangeFirstSet, 4), 5);
    EXPECT_EQ(w.StreamLevelRange(kRangeLastSet, 4), 5);
    EXPECT_EQ(w.SetStream(5), 4);
    EXPECT_EQ(w.SetStream(6), 0);
    EXPECT_EQ(w.LevelPressure(5), kMeanPressure);
    const auto& curve = w.Curves(5);
    EXPECT_NEAR(curve.Temperature(curve.LevelBubbleIndex), 300.0 + 2.0 * std::log(1.1) / std::log(1.2), 1e-9);
    EXPECT_EQ(curve.SpecificEnthalpy(1), w.Curves(2).SpecificEnthalpy(1));
    const Real change = std::abs(outlet(kEndEnthalpy) - inlet(kEndEnthalpy));
    EXPECT_LE(std::abs(SlotAt(305.0)(kEndEnthalpy) - outlet(kEndEnthalpy)), 0.005 * change);
    EXPECT_EQ(loadRatio, 1.0);
    EXPECT_EQ(shift, 0.0);
    for (Int i = 1; i <= kEndQuantities; ++i) {
        EXPECT_EQ(w.SlotFirstEndState(i, kGlide), inlet(i)) << i;
        EXPECT_EQ(w.SlotSecondEndState(i, kGlide), outlet(i)) << i;
    }
    EXPECT_EQ(w.SlotSecondEndState(kEndTemperature, kGlide), 305.0);
    EXPECT_NE(w.SlotSecondEndState(kEndEnthalpy, kGlide), NotGivenReal);
}

// An outlet given by quality is met in quality within 0.5 % of it, not
// within 0.005 of quality: a low quality is corrected until it is met (0.13,
// where a test of 0.005 would stop at 0.1338, some 3 % off) or reported when
// it cannot be (0.11, where the set ends at 0.1144, 4 % off).
TEST_F(SingleSetSlots, MeetTheOutletsQualityWithinHalfAPercentOfIt) {
    struct Case {
        Real quality;
        Int status;
    };
    for (const Case& c : {Case{0.6, kSlotFilled}, Case{0.13, kSlotFilled}, Case{0.11, kSlotOutletNotMet}}) {
        EXPECT_EQ(FillOne(kStateGivenQuality, NotGivenReal, c.quality), c.status) << c.quality;
        const Real off = std::abs(SlotAt(outlet(kEndTemperature))(kEndQuality) - c.quality);
        if (c.status == kSlotFilled)
            EXPECT_LE(off, 0.005 * c.quality) << c.quality;
        else
            EXPECT_GT(off, 0.005 * c.quality) << c.quality;
        Fill(kGlide, kSlotRelease);
    }
}

// An outlet just past the bubble point at the higher pressure (x = 0.01,
// 0.05 K into the glide there) lies about 1 K into the glide of the set at the
// mean pressure: ten corrections of at most 10 % cannot stretch it that far.
// The slot stays filled and says so.
TEST_F(SingleSetSlots, AnOutletBeyondTenCorrectionsIsReported) {
    EXPECT_EQ(FillOne(kStateGivenQuality, NotGivenReal, 0.01), kSlotOutletNotMet);
    EXPECT_EQ(w.StreamSlotKind(kGlide), kSlotKindSingleSet);
    EXPECT_EQ(w.StreamParent(kGlide), 4);
    EXPECT_GT(std::abs(SlotAt(outlet(kEndTemperature))(kEndQuality) - 0.01), 0.005 * 0.01);
}

}  // namespace
}  // namespace pf
