// The physical check of a rating's pressure-drop breakdown: a part that is a
// rise or larger than the stream's inlet pressure is named with warning 457.
#include "simulation/results/DropPartChecks.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/simulation/RRpressureWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {
namespace {

// A drop part is a friction change (negative a loss): it is no loss a flow
// can take where it rises by more than 1 Pa and 0.1 % of the stream's whole
// friction, or falls by more than the stream's inlet pressure.
TEST(FrictionPartUnphysical, ARiseOrADropBeyondTheInletPressure) {
    struct Case {
        const char* label;
        Real part, inlet, total;
        bool unphysical;
    };
    for (const Case& c : {
             Case{"an ordinary loss", -5000.0, 1.0e5, -20000.0, false},
             Case{"the whole inlet pressure", -1.0e5, 1.0e5, -20000.0, false},
             Case{"beyond the inlet pressure", -1.769529e6, 1.059e5, -25000.0, true},
             Case{"a rise of 264 Pa at 60 bar", 264.0, 6.0e6, -20000.0, true},
             Case{"a rise within 0.1 % of the whole", 15.0, 6.0e6, -20000.0, false},
             Case{"a rise of a pascal at most", 0.9, 1.0e5, -100.0, false},
             Case{"not given", NotGivenReal, 1.0e5, -100.0, false},
             Case{"no inlet pressure", -2.0e5, NotGivenReal, -100.0, false},
         })
        EXPECT_EQ(FrictionPartUnphysical(c.part, c.inlet, c.total), c.unphysical) << c.label;
}

// Three streams, stream 2 redistributed through distributor set 3: warning
// 457 names a stream once, at its first unphysical part (its own parts, then
// its sets'), with the part's set (0 its own) and item, the part and its
// inlet pressure; a stream taking no part in the exchange is not looked at.
class DropParts : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        ResetSimulationResults();
        ClearMessageLog(status);
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = 3;
        am.IgeomPF(kIgeomPFDistributorSets) = 3;
        for (Int s = 1; s <= 3; ++s) {
            am.Istream(kIstreamFlowDirection, s) = 1;
            simulationResults().RRpThx(kEndPressure, kInletEnd, s) = 1.0e5;
            simulationResults().RRpressure(kRRpressureTotalFriction, s) = -10000.0;
            simulationResults().RRpressure(kRRpressureMainFinFriction, s) = -6000.0;
        }
        am.Idistrib(kIdistribStream, kRedistributorEnd, 3) = 2;
    }
    void TearDown() override {
        ClearArrayModel();
        ResetSimulationResults();
        ClearMessageLog(status);
    }
    std::vector<Int> Logged() const {
        std::vector<Int> numbers;
        for (Int i = 1; i <= messageLog.entryCount; ++i) numbers.push_back(messageLog.numbers(i));
        return numbers;
    }
    RunStatus status{};
};

TEST_F(DropParts, APhysicalBreakdownSaysNothing) {
    WarnUnphysicalDropParts(status);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(DropParts, TheFirstUnphysicalPartOfEachStreamIsNamed) {
    auto& RP = simulationResults().RRpressure;
    RP(kRRpressureMainFinFriction, 1) = 264.0;             // stream 1: a rise
    RP(kRRpressureIntermediateFriction, 3) = -1.769529e6;  // stream 2's set 3
    RP(kRRpressureRedistributorThruFriction, 3) = -2.0e5;  // an earlier item of the set
    RP(kRRpressureInletDistributorFriction, 3) = 30.0;     // stream 3: a rise ...
    RP(kRRpressureOutletDistributorFriction, 3) = -2.0e5;  // ... and a later part beyond its pressure
    WarnUnphysicalDropParts(status);
    ASSERT_EQ(Logged(), (std::vector<Int>{457, 457, 457}));
    const struct {
        Int stream, set, item;
        Real part;
    } expected[] = {{1, 0, kRRpressureMainFinFriction, 264.0},
                    {2, 3, kRRpressureRedistributorThruFriction, -2.0e5},
                    {3, 0, kRRpressureInletDistributorFriction, 30.0}};
    for (Int e = 1; e <= 3; ++e) {
        const auto& x = expected[e - 1];
        EXPECT_EQ(messageLog.integerParameters(1, e), x.stream) << e;
        EXPECT_EQ(messageLog.integerParameters(2, e), x.set) << e;
        EXPECT_EQ(messageLog.integerParameters(3, e), x.item) << e;
        EXPECT_DOUBLE_EQ(messageLog.realParameters(1, e), x.part) << e;
        EXPECT_DOUBLE_EQ(messageLog.realParameters(2, e), 1.0e5) << e;
    }
    EXPECT_EQ(status(kRunWarnings), 3);

    // A stream that takes no part in the exchange is not looked at.
    ClearMessageLog(status);
    arrayModel.Istream(kIstreamFlowDirection, 1) = kFlowNoExchange;
    arrayModel.Istream(kIstreamFlowDirection, 2) = kFlowNoExchange;
    WarnUnphysicalDropParts(status);
    EXPECT_EQ(Logged(), (std::vector<Int>{457}));
    EXPECT_EQ(messageLog.integerParameters(1, 1), 3);
}

}  // namespace
}  // namespace pf
