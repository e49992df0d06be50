#include "streams/StreamSetUp.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/ResetStore.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DrawOffConditionsWords.hpp"
#include "stores/run/words/DrawOffTableWords.hpp"
#include "stores/run/words/DrawOffValuesWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"
#include "tests/streams/EndConditionFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

constexpr Real kNone = NotGivenReal;

class StreamSetUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        ClearMessageLog(status);
    }
    void TearDown() override {
        ClearArrayModel();
        ResetStore(propertyWorkArrays());
        ClearMessageLog(status);
    }

    //! The run: its streams (a simulation unless `design`) and draw-off entries.
    static void Run(Int streams, bool design = false, Int drawOffs = 0) {
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = streams;
        am.Ioption(kIoptionCalculationMode) = design ? kCalculationModeDesign : kCalculationModeMultiStream;
        am.Ioption(kIoptionDrawOffCount) = drawOffs;
        am.Aoption(kAoptionHeatLeak) = 0.0;
    }
    //! Stream s at 1 bar: type, flow [kg/s], end temperatures [K] (kNone: not given).
    static void Stream(Int s, Int type, Real flow, Real Tin, Real Tout, Real load = kNone,
                       Int method = kBalanceRecomputesOutlet) {
        ArrayModel& am = arrayModel;
        am.Istream(kIstreamType, s) = type;
        am.Istream(kIstreamHeatBalance, s) = method;
        am.Istream(kIstreamSimulationType, s) = kLoadChangeNotCarried;
        am.Istream(kIstreamFlowDirection, s) = type == kHotStream ? kFlowFromEndA : kFlowFromEndB;
        am.Istream(kIstreamSolutionMethod, s) = kSolutionMethodUnchosen;
        am.Astream(kAstreamMassFlow, s) = flow;
        am.Astream(kAstreamHeatLoad, s) = load;
        am.ApThx(kEndPressure, kInletEnd, s) = am.ApThx(kEndPressure, kOutletEnd, s) = kOneBar;
        am.ApThx(kEndTemperature, kInletEnd, s) = Tin;
        am.ApThx(kEndTemperature, kOutletEnd, s) = Tout;
    }
    //! Draw-off entry d from `parent`: the fraction of its flow, leaving at T [K] and 1 bar.
    static void DrawOff(Int d, Int parent, Real fraction, Real T) {
        ArrayModel& am = arrayModel;
        am.DrawOffTable(kDrawOffParent, d) = parent;
        am.DrawOffValues(kDrawOffFraction, d) = fraction;
        am.DrawOffConditions(kDrawOffPressure, d) = kOneBar;
        am.DrawOffConditions(kDrawOffTemperature, d) = T;
    }

    RunStatus status{};
};

//! The streams inside the calculation satisfy their balances: each given
//! stream's completed flow times its enthalpy rise is its completed load less
//! its draw-offs' loads, each draw-off stream's flow times its rise is its
//! load, and the reported loads add up to the heat leak.
void ExpectBalancedStreams(Int given, Int count) {
    const ArrayModel& am = arrayModel;
    const auto rise = [&](Int s) {
        return am.ApThx(kEndEnthalpy, kOutletEnd, s) - am.ApThx(kEndEnthalpy, kInletEnd, s);
    };
    Real sum = 0.0, scale = 0.0;
    for (Int s = 1; s <= given; ++s) {
        Real inside = am.Astream(kAstreamCompletedLoad, s);
        for (Int q = given + 1; q <= count; ++q)
            if (am.Istream(kIstreamHostStreamNumber, q) == s) inside -= am.Astream(kAstreamDrawOffLoad, q);
        const Real q = am.Astream(kAstreamCompletedFlow, s) * rise(s);
        EXPECT_NEAR(inside, q, 1e-9 * std::abs(q)) << "stream " << s;
        sum += am.Astream(kAstreamHeatLoad, s);
        scale += std::abs(am.Astream(kAstreamHeatLoad, s));
    }
    for (Int q = given + 1; q <= count; ++q) {
        const Real load = am.Astream(kAstreamDrawOffFlow, q) * rise(q);
        EXPECT_NEAR(am.Astream(kAstreamDrawOffLoad, q), load, 1e-9 * std::abs(load)) << "draw-off stream " << q;
    }
    EXPECT_NEAR(sum, am.Aoption(kAoptionHeatLeak), 1e-9 * scale);
}

// ---------------------------------------------------------------------------
// Draw-offs.

// A quarter of 4 kg/s (cold, 4000 J/(kg K), 300 to 320 K) drawn off at 310 K:
// the draw-off stream 3 takes 1 kg/s (40 kW), the parent keeps 3 kg/s inside
// (240 kW) and reports 4 kg/s and 280 kW; the hot stream gives 280 kW.
TEST_F(StreamSetUpTest, AQuarterDrawnOff) {
    BuildStreams({Fluid::ColdCp, Fluid::HotCp});
    Run(2, false, 1);
    Stream(1, kColdStream, 4.0, 300.0, 320.0);
    Stream(2, kHotStream, 2.0, 450.0, 310.0);
    DrawOff(1, 1, 0.25, 310.0);
    SetUpStreams(status);
    const ArrayModel& am = arrayModel;

    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(LoggedFindings(), std::vector<Int>{328});
    const Int e = EntryOf(328);
    EXPECT_EQ(messageLog.integerParameters(1, e), 1);  // parent
    EXPECT_EQ(messageLog.integerParameters(2, e), 3);  // new stream
    EXPECT_EQ(messageLog.integerParameters(3, e), 1);  // entry
    EXPECT_EQ(messageLog.realParameters(1, e), 1.0);   // its flow
    EXPECT_EQ(TimesLogged(860), 3);

    EXPECT_EQ(am.DrawOffTable(kDrawOffStream, 1), 3);
    EXPECT_EQ(propertyWorkArrays().StreamSlotKind(3), kSlotKindDrawOff);
    EXPECT_EQ(propertyWorkArrays().StreamParent(3), 1);
    EXPECT_EQ(am.Istream(kIstreamHostStreamNumber, 1), 1);
    EXPECT_EQ(am.Istream(kIstreamHostFlowDirection, 1), kFlowFromEndB);
    EXPECT_EQ(am.Istream(kIstreamHostStreamNumber, 3), 1);
    EXPECT_EQ(am.Istream(kIstreamHostFlowDirection, 3), kFlowDirectionDrawOff);

    EXPECT_NEAR(am.Astream(kAstreamMassFlow, 1), 4.0, 1e-12);
    EXPECT_NEAR(am.Astream(kAstreamCompletedFlow, 1), 3.0, 1e-12);
    EXPECT_NEAR(am.Astream(kAstreamHeatLoad, 1), 280.0e3, 1e-6);
    EXPECT_NEAR(am.Astream(kAstreamCompletedLoad, 1), 280.0e3, 1e-6);
    EXPECT_NEAR(am.Astream(kAstreamDrawOffFlow, 3), 1.0, 1e-12);
    EXPECT_NEAR(am.Astream(kAstreamDrawOffLoad, 3), 40.0e3, 1e-6);
    EXPECT_NEAR(am.Astream(kAstreamHeatLoad, 2), -280.0e3, 1e-6);
    // The draw-off stream enters as its parent and leaves at the draw-off state.
    EXPECT_EQ(am.ApThx(kEndTemperature, kInletEnd, 3), 300.0);
    EXPECT_NEAR(am.DrawOffValues(kDrawOffResultState + kEndTemperature - 1, 1), 310.0, 1e-9);
    EXPECT_NEAR(am.DrawOffValues(kDrawOffResultState + kEndEnthalpy - 1, 1), EnthalpyAt(kColdCp, 310.0), 1e-6);
    EXPECT_NEAR(am.DrawOffValues(kDrawOffResultFlow, 1), 1.0, 1e-12);
    EXPECT_NEAR(am.DrawOffValues(kDrawOffResultLoad, 1), 40.0e3, 1e-6);
    ExpectBalancedStreams(2, 3);
}

// Two draw-offs of 0.2 and 0.3 from one parent of 10 kg/s: 2 and 3 kg/s, the
// parent keeps 5 kg/s inside.
TEST_F(StreamSetUpTest, TwoDrawOffsFromOneParent) {
    BuildStreams({Fluid::ColdCp, Fluid::HotCp});
    Run(2, false, 2);
    // Inside 5 x 4000 x 20 = 400 kW; drawn off 2 x 4000 x 5 and 3 x 4000 x 10;
    // the hot stream gives the 560 kW in all.
    Stream(1, kColdStream, 10.0, 300.0, 320.0);
    Stream(2, kHotStream, 4.0, 450.0, 310.0);
    DrawOff(1, 1, 0.2, 305.0);
    DrawOff(2, 1, 0.3, 310.0);
    SetUpStreams(status);
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(TimesLogged(328), 2);
    EXPECT_EQ(am.DrawOffTable(kDrawOffStream, 1), 3);
    EXPECT_EQ(am.DrawOffTable(kDrawOffStream, 2), 4);
    EXPECT_NEAR(am.Astream(kAstreamDrawOffFlow, 3), 2.0, 1e-12);
    EXPECT_NEAR(am.Astream(kAstreamDrawOffFlow, 4), 3.0, 1e-12);
    EXPECT_NEAR(am.Astream(kAstreamCompletedFlow, 1), 5.0, 1e-12);
    EXPECT_NEAR(am.Astream(kAstreamMassFlow, 1), 10.0, 1e-12);
    EXPECT_NEAR(am.Astream(kAstreamHeatLoad, 1), 560.0e3, 1e-6);
    ExpectBalancedStreams(2, 4);
}

// Draw-offs that add up to the whole flow of their parent or more would leave
// it none: error 873, and no draw-off stream for that parent.
TEST_F(StreamSetUpTest, DrawOffsOfTheWholeFlowAreAnError) {
    for (const Real second : {0.5, 0.4}) {
        SCOPED_TRACE(second == 0.5 ? "0.6 + 0.5" : "0.6 + 0.4");
        SetUp();
        BuildStreams({Fluid::ColdCp, Fluid::HotCp});
        Run(2, false, 2);
        Stream(1, kColdStream, 10.0, 300.0, 320.0);
        Stream(2, kHotStream, 8.0, 450.0, 350.0);
        DrawOff(1, 1, 0.6, 305.0);
        DrawOff(2, 1, second, 310.0);
        SetUpStreams(status);
        const ArrayModel& am = arrayModel;
        EXPECT_EQ(LoggedFindings(), std::vector<Int>{873});
        const Int e = EntryOf(873);
        EXPECT_EQ(messageLog.integerParameters(1, e), 1);
        EXPECT_NEAR(messageLog.realParameters(1, e), 0.6 + second, 1e-12);
        EXPECT_EQ(status(kRunErrors), 1);
        EXPECT_EQ(TimesLogged(860), 2);  // the two given streams, completed
        EXPECT_EQ(am.DrawOffTable(kDrawOffStream, 1), 0);
        EXPECT_EQ(am.DrawOffTable(kDrawOffStream, 2), 0);
        EXPECT_EQ(propertyWorkArrays().StreamSlotKind(3), 0);
        // With an error the completed flows and loads stay out of Astream.
        EXPECT_EQ(am.Astream(kAstreamMassFlow, 1), 10.0);
        EXPECT_EQ(am.Astream(kAstreamCompletedFlow, 1), kNone);
        EXPECT_NEAR(am.ApThx(kEndEnthalpy, kOutletEnd, 1), EnthalpyAt(kColdCp, 320.0), 1e-6);
    }
}

// A design run appends no draw-off stream whatever the entries hold.
TEST_F(StreamSetUpTest, NoDrawOffInADesignRun) {
    BuildStreams({Fluid::ColdCp, Fluid::HotCp});
    Run(2, true, 1);
    Stream(1, kColdStream, 4.0, 300.0, 320.0);
    Stream(2, kHotStream, 4.0, 450.0, 370.0);
    DrawOff(1, 1, 0.25, 310.0);
    SetUpStreams(status);
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(LoggedFindings(), std::vector<Int>{});
    EXPECT_EQ(TimesLogged(860), 2);
    EXPECT_EQ(am.DrawOffTable(kDrawOffStream, 1), 0);
    EXPECT_EQ(propertyWorkArrays().StreamSlotKind(3), 0);
    EXPECT_NEAR(am.Astream(kAstreamCompletedFlow, 1), 4.0, 1e-12);
    ExpectBalancedStreams(2, 2);
}

// ---------------------------------------------------------------------------
// The specified end conditions and the solution methods.

// The specified end conditions keep a given outlet temperature that the
// completion changed (the hot outlet follows its given load: 370 K, not the
// given 375 K) and take the completed values where none were given.
TEST_F(StreamSetUpTest, SpecifiedEndConditionsKeepWhatWasGiven) {
    BuildStreams({Fluid::ColdCp, Fluid::HotCp});
    Run(2);
    Stream(1, kColdStream, 4.0, 300.0, 320.0);
    Stream(2, kHotStream, 4.0, 450.0, 375.0, -320.0e3);
    SetUpStreams(status);
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_NEAR(am.ApThx(kEndTemperature, kOutletEnd, 2), 370.0, 1e-9);
    EXPECT_EQ(am.SavedEndConditions(kEndTemperature, kOutletEnd, 2), 375.0);
    EXPECT_NEAR(am.SavedEndConditions(kEndEnthalpy, kOutletEnd, 2), EnthalpyAt(kHotCp, 370.0), 1e-6);
    EXPECT_NEAR(am.SavedEndConditions(kEndEnthalpy, kInletEnd, 1), EnthalpyAt(kColdCp, 300.0), 1e-6);
    EXPECT_EQ(am.SavedEndConditions(kEndQuality, kInletEnd, 1), 0.0);
    // The pair's largest duty, 4 kg/s x 1000 J/(kg K) x (450 - 300) K, as the hot maximum.
    EXPECT_NEAR(am.Astream(kAstreamMaximumLoad, 2), -600.0e3, 1e-6);
    ExpectBalancedStreams(2, 2);
}

// A stream with less than 1 % of the larger side's load and of the largest
// flow gets the method of a negligible stream; a chosen method stays.
TEST_F(StreamSetUpTest, SolutionMethods) {
    struct Case {
        const char* label;
        Real share;  //!< stream 3's share of the cold load
        Int method;
    };
    const std::vector<Case> cases{
        {"0.5 % of the load and of the largest flow", 0.005, kSolutionMethodNegligible},
        {"2 % of the load", 0.02, kSolutionMethodStandard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        BuildStreams({Fluid::HotCp, Fluid::ColdCp, Fluid::ColdCp});
        Run(3);
        // Hot 2 kg/s x 1000 from 400 to 300 K: 200 kW. Stream 3 has 0.01 kg/s
        // (0.5 % of the largest flow) of 4000 J/(kg K).
        const Real small = c.share * 200.0e3;
        Stream(1, kHotStream, 2.0, 400.0, 300.0);
        Stream(2, kColdStream, 1.0, 300.0, 300.0 + (200.0e3 - small) / 4000.0);
        Stream(3, kColdStream, 0.01, 300.0, 300.0 + small / 40.0);
        arrayModel.Istream(kIstreamSolutionMethod, 1) = 3;
        arrayModel.Istream(kIstreamSolutionMethod, 2) = 0;
        SetUpStreams(status);
        EXPECT_EQ(status(kRunErrors), 0);
        Int method = 0;
        GetStreamSolutionMethod(1, method);
        EXPECT_EQ(method, 3);
        GetStreamSolutionMethod(2, method);
        EXPECT_EQ(method, kSolutionMethodStandard);
        GetStreamSolutionMethod(3, method);
        EXPECT_EQ(method, c.method);
        ExpectBalancedStreams(3, 3);
    }
}

// With the debug option on, the set-up dumps the stream arrays on the printer
// file as completed and before it chooses the solution methods: the cold
// outlet closed from the hot load (60 kW over 0.5 kg/s of 4000 J/(kg K):
// 330 K) is there, and stream 2's method still reads unchosen.
TEST_F(StreamSetUpTest, TheStreamArraysAreDumpedAsCompletedBeforeTheMethodsAreChosen) {
    fixtures::ScratchDirectory scratch;
    const std::string listing = scratch / "setup.L";
    ASSERT_TRUE(numberedUnits.Open(16, listing));
    BuildStreams({Fluid::HotCp, Fluid::ColdCp});
    Run(2);
    arrayModel.Ioption(kIoptionDebugOption) = kDebugOutputOn;
    Stream(1, kHotStream, 1.0, 400.0, 340.0);
    Stream(2, kColdStream, 0.5, 300.0, kNone);
    SetUpStreams(status);
    numberedUnits.Close(16);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(arrayModel.Istream(kIstreamSolutionMethod, 2), kSolutionMethodStandard);

    std::vector<std::string> lines = fixtures::ReadLines(listing);
    for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
    const std::vector<std::string> labels{"Astream", "Istream", "ApThx 1,2"};
    std::vector<std::string> seen;
    for (const std::string& line : lines)
        if (!line.empty() && line[0] != ' ') seen.push_back(line);
    EXPECT_EQ(seen, labels);

    // Rows 11 to 20 of stream 2's integers: the method is row 20, the tenth field.
    const auto istream = std::find(lines.begin(), lines.end(), "Istream");
    ASSERT_GE(lines.end() - istream, 5);
    const std::string& rows11to20 = istream[4];
    ASSERT_EQ(rows11to20.substr(0, 5), "  2 :");
    ASSERT_EQ(kIstreamSolutionMethod, 20);
    EXPECT_EQ(std::stoll(rows11to20.substr(5 + 9 * 8, 8)), kSolutionMethodUnchosen);
    // Stream 2's end conditions: the outlet temperature is row 6.
    const auto ends = std::find(lines.begin(), lines.end(), "ApThx 1,2");
    ASSERT_GE(lines.end() - ends, 3);
    EXPECT_EQ(ends[2].substr(5 + 5 * 8, 8), "  330.00");
}

}  // namespace
}  // namespace pf
