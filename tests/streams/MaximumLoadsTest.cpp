#include "streams/MaximumLoads.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stores/ResetStore.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "tests/streams/EndConditionFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

class MaximumLoadsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetStore(propertyWorkArrays()); }
};

//! The inlet of a constant-cp stream at T [K], enthalpy included.
EndState ConstantCpInlet(Real cp, Real T) { return End(kOneBar, T, EnthalpyAt(cp, T), 0.0); }

// ---------------------------------------------------------------------------
// The largest duty of a pair and the duty at which its outlets cross.

// A hot stream of 1000 W/K entering at 400 K against a cold one of 2000 W/K
// entering at 300 K. For constant heat capacities the largest duty is
// Cmin (Th,in - Tc,in) = 100 kW, and the outlets meet where
// Th,in - q / Ch = Tc,in + q / Cc: q = (Th,in - Tc,in) / (1/Ch + 1/Cc)
// = 66.667 kW, both outlets at 333.33 K. Either numbering of the pair.
TEST_F(MaximumLoadsTest, PairDutiesOfConstantHeatCapacityStreams) {
    for (const bool hotFirst : {true, false}) {
        SCOPED_TRACE(hotFirst ? "hot stream 1" : "hot stream 2");
        const Int hot = hotFirst ? 1 : 2;
        const Int cold = 3 - hot;
        BuildStreams(hotFirst ? std::vector<Fluid>{Fluid::HotCp, Fluid::ColdCp}
                              : std::vector<Fluid>{Fluid::ColdCp, Fluid::HotCp});
        RealArray1<2> flow;
        Array1<EndState, 2> inlet;
        Array1<EndState, 2> outlet;
        flow(hot) = 1.0;   // 1000 W/K
        flow(cold) = 0.5;  // 2000 W/K
        inlet(hot) = ConstantCpInlet(kHotCp, 400.0);
        inlet(cold) = ConstantCpInlet(kColdCp, 300.0);
        outlet(hot) = outlet(cold) = End(kOneBar);
        RealArray1<2> streamMax;
        Real largest = 0.0, bound = 0.0;
        FindMaxDutyWithoutCross(flow, inlet, outlet, streamMax, largest, bound);

        EXPECT_NEAR(streamMax(hot), -100.0e3, 1e-6);
        EXPECT_NEAR(streamMax(cold), 200.0e3, 1e-6);
        EXPECT_NEAR(largest, 100.0e3, 1e-6);
        EXPECT_NEAR(bound, 66666.667, 100.0e3 / 1048576.0);
        EXPECT_LE(bound, 200.0e3 / 3.0);  // the bound never crosses
        // Both outlets at the bound, as the stream data give them.
        for (const Int s : {hot, cold}) {
            Real T = 0.0, x = 0.0, slope = 0.0;
            Int status = 0;
            Real h = inlet(s)(kEndEnthalpy) + (s == hot ? -bound : bound) / flow(s);
            ComputeStreamState(s, kRefinedState, kStateGivenEnthalpy, kOneBar, T, h, x, slope, status);
            EXPECT_NEAR(T, 333.333, 1e-3) << s;
        }
    }
}

// A cold stream heated up to a pure fluid's saturation temperature takes it
// on its vapour side: water entering at 300 K against a hot stream entering
// at the saturation temperature at 1 atm can take 0.01 kg/s x (hg - h300).
TEST_F(MaximumLoadsTest, AHeatedStreamReachesTheVapourSide) {
    BuildStreams({Fluid::HotCp, Fluid::Water});
    RealArray1<2> flow;
    Array1<EndState, 2> inlet;
    Array1<EndState, 2> outlet;
    flow(1) = 1.0;
    flow(2) = 0.01;
    inlet(1) = ConstantCpInlet(kHotCp, kWater1atm.Ts_K);
    const WaterPoint& liquid300 = kWater1atm.liquid[0];
    inlet(2) = End(kWater1atm.p_Pa, liquid300.T_K, liquid300.h, 0.0);
    outlet(1) = End(kOneBar);
    outlet(2) = End(kWater1atm.p_Pa);
    RealArray1<2> streamMax;
    Real largest = 0.0, bound = 0.0;
    FindMaxDutyWithoutCross(flow, inlet, outlet, streamMax, largest, bound);
    EXPECT_NEAR(streamMax(2), 0.01 * (kWater1atm.hg - liquid300.h), 1e-6);
    EXPECT_NEAR(streamMax(1), -kHotCp * (kWater1atm.Ts_K - 300.0), 1e-6);
    EXPECT_NEAR(largest, streamMax(2), 1e-9);
}

// ---------------------------------------------------------------------------
// Each stream's maximum load up to the extreme inlet temperature, with the
// heat leak on one side.

TEST_F(MaximumLoadsTest, MaximumLoadsAndTheHeatLeak) {
    // Hot 1000 W/K at 400 K; cold 2000 W/K (0.5 kg/s) at 300 K; cold 1000 W/K
    // (1 kg/s) at 320 K. Without a leak: -100 kW to 300 K, 200 kW and 80 kW
    // to 400 K. A leak goes to one side in proportion to the flows (the
    // weights flow / max(1, dT/dh) on liquids), on top of 0.001.
    BuildStreams({Fluid::HotCp, Fluid::ColdCp, Fluid::HotCp});
    StreamCodes type{};
    StreamCodes link{};
    StreamReals flow{FillWith, NotGivenReal};
    StreamEnds inlet;
    StreamEnds outlet{FillWith, End(kOneBar)};
    type(1) = kHotStream;
    type(2) = type(3) = kColdStream;
    flow(1) = 1.0;
    flow(2) = 0.5;
    flow(3) = 1.0;
    inlet(1) = ConstantCpInlet(kHotCp, 400.0);
    inlet(2) = ConstantCpInlet(kColdCp, 300.0);
    inlet(3) = ConstantCpInlet(kHotCp, 320.0);

    struct Case {
        const char* label;
        Real leak;
        Real expected[3];
    };
    const std::vector<Case> cases{
        {"no leak", 0.0, {-100.0e3, 200.0e3, 80.0e3}},
        {"0.5 W is ignored", 0.5, {-100.0e3, 200.0e3, 80.0e3}},
        {"1000 W in: cold maxima only", 1000.0, {-100.0e3, 200.0e3 + 1000.0 * 0.5 / 1.501, 80.0e3 + 1000.0 / 1.501}},
        {"1000 W out: hot maxima only", -1000.0, {-100.0e3 - 1000.0 / 1.001, 200.0e3, 80.0e3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StreamReals maxLoad{FillWith, 7.0};
        SolveOutletTemperaturesFromBalance(3, type, link, flow, inlet, outlet, c.leak, maxLoad);
        for (Int s = 1; s <= 3; ++s) EXPECT_NEAR(maxLoad(s), c.expected[s - 1], 1e-6) << s;
        EXPECT_EQ(maxLoad(4), 0.0);
    }

    // Target links: stream 1 down to stream 3's inlet temperature, stream 2
    // up to stream 1's inlet enthalpy.
    link(1) = -3;
    link(2) = 1;
    StreamReals maxLoad{FillWith, 0.0};
    SolveOutletTemperaturesFromBalance(3, type, link, flow, inlet, outlet, 0.0, maxLoad);
    EXPECT_NEAR(maxLoad(1), -80.0e3, 1e-6);
    EXPECT_NEAR(maxLoad(2), 0.5 * (EnthalpyAt(kHotCp, 400.0) - EnthalpyAt(kColdCp, 300.0)), 1e-6);
}

// Up to a pure fluid's saturation temperature a cold stream's maximum takes
// it on its vapour side, a thermosiphon stream's on its liquid side: water at
// 300 K against a hot stream entering at the saturation temperature at 1 atm.
TEST_F(MaximumLoadsTest, ColdAndThermosiphonMaximaAtASaturationTemperature) {
    BuildStreams({Fluid::HotCp, Fluid::Water, Fluid::Water});
    StreamCodes type{};
    StreamCodes link{};
    StreamReals flow{FillWith, NotGivenReal};
    StreamEnds inlet;
    StreamEnds outlet{FillWith, End(kWater1atm.p_Pa)};
    type(1) = kHotStream;
    type(2) = kColdStream;
    type(3) = kThermosiphonStream;
    flow(1) = 1.0;
    flow(2) = flow(3) = 0.01;
    inlet(1) = ConstantCpInlet(kHotCp, kWater1atm.Ts_K);
    const WaterPoint& liquid300 = kWater1atm.liquid[0];
    inlet(2) = inlet(3) = End(kWater1atm.p_Pa, liquid300.T_K, liquid300.h, 0.0);
    StreamReals maxLoad{FillWith, 0.0};
    SolveOutletTemperaturesFromBalance(3, type, link, flow, inlet, outlet, 0.0, maxLoad);
    EXPECT_NEAR(maxLoad(2), 0.01 * (kWater1atm.hg - liquid300.h), 1e-6);
    EXPECT_NEAR(maxLoad(3), 0.01 * (kWater1atm.hf - liquid300.h), 1e-6);
}

// ---------------------------------------------------------------------------
// The missing duty spread over three or more streams.

struct DistributionCase {
    const char* label;
    std::vector<Int> types;
    std::vector<Real> maxima;
    std::vector<Real> known;  //!< NotGivenReal: no load
    Real leak;
    std::vector<Real> loads;    //!< expected
    std::vector<Real> factors;  //!< expected
    bool balances;              //!< the scaled loads add up to the leak
};

const Real kFree = NotGivenReal;
const std::vector<DistributionCase> kDistributionCases{
    // The cold streams take the hot load at one fraction of their maxima:
    // 60 kW / 280 kW.
    {"cold streams share the hot load",
     {kHotStream, kColdStream, kColdStream},
     {-100.0e3, 200.0e3, 80.0e3},
     {-60.0e3, kFree, kFree},
     0.0,
     {-60.0e3, 200.0e3 * 60.0 / 280.0, 80.0e3 * 60.0 / 280.0},
     {1.0, 1.0, 1.0},
     true},
    {"cold streams share the hot load and the leak",
     {kHotStream, kColdStream, kColdStream},
     {-100.0e3, 200.0e3, 80.0e3},
     {-60.0e3, kFree, kFree},
     1000.0,
     {-60.0e3, 200.0e3 * 61.0 / 280.0, 80.0e3 * 61.0 / 280.0},
     {1.0, 1.0, 1.0},
     true},
    // 300 kW is more than 0.99 of the cold maxima: those are taken and the
    // hot load is scaled to 277.2 kW.
    {"a hot load above the cold maxima is scaled down",
     {kHotStream, kColdStream, kColdStream},
     {-400.0e3, 200.0e3, 80.0e3},
     {-300.0e3, kFree, kFree},
     0.0,
     {-300.0e3, 0.99 * 200.0e3, 0.99 * 80.0e3},
     {277.2 / 300.0, 1.0, 1.0},
     true},
    {"both sides free: the smaller side at 0.99 of its maxima",
     {kHotStream, kColdStream, kColdStream},
     {-100.0e3, 200.0e3, 80.0e3},
     {kFree, kFree, kFree},
     0.0,
     {-99.0e3, 200.0e3 * 99.0 / 280.0, 80.0e3 * 99.0 / 280.0},
     {1.0, 1.0, 1.0},
     true},
    {"known loads only: the larger side scaled",
     {kHotStream, kColdStream, kColdStream},
     {-100.0e3, 200.0e3, 80.0e3},
     {-100.0e3, 120.0e3, 60.0e3},
     0.0,
     {-100.0e3, 120.0e3, 60.0e3},
     {1.0, 100.0 / 180.0, 100.0 / 180.0},
     true},
    {"no cold stream: the hot maxima",
     {kHotStream, kHotStream, kHotStream},
     {-100.0e3, -50.0e3, -20.0e3},
     {kFree, kFree, -10.0e3},
     0.0,
     {-100.0e3, -50.0e3, -10.0e3},
     {1.0, 1.0, 1.0},
     false},
    // The leak exceeds the cold load: the hot factor would be negative, and
    // there is no known hot load to scale instead.
    {"a negative factor without known loads to scale",
     {kHotStream, kColdStream, kColdStream},
     {-100.0e3, 200.0e3, 80.0e3},
     {kFree, 30.0e3, 20.0e3},
     60.0e3,
     {-100.0e3, 30.0e3, 20.0e3},
     {1.0, 1.0, 1.0},
     false},
};

TEST_F(MaximumLoadsTest, DistributeTheMissingDuty) {
    for (const DistributionCase& c : kDistributionCases) {
        SCOPED_TRACE(c.label);
        const Int n = static_cast<Int>(c.types.size());
        StreamCodes type{};
        StreamCodes known{};
        StreamCodes link{};
        StreamReals maxLoad{FillWith, 0.0};
        StreamReals load{FillWith, NotGivenReal};
        StreamReals factor{FillWith, 9.0};
        for (Int s = 1; s <= n; ++s) {
            const auto i = static_cast<std::size_t>(s - 1);
            type(s) = c.types[i];
            maxLoad(s) = c.maxima[i];
            load(s) = c.known[i];
            known(s) = c.known[i] == kFree ? 0 : 1;
        }
        DistributeHeatLoadOverStreams(n, type, known, link, c.leak, maxLoad, load, factor);
        Real sum = 0.0;
        for (Int s = 1; s <= n; ++s) {
            const auto i = static_cast<std::size_t>(s - 1);
            EXPECT_NEAR(load(s), c.loads[i], 1e-6) << s;
            EXPECT_NEAR(factor(s), c.factors[i], 1e-9) << s;
            sum += factor(s) * load(s);
        }
        EXPECT_EQ(factor(n + 1), 0.0);
        if (c.balances) {
            EXPECT_NEAR(sum, c.leak, 1e-6);
        }
    }
}

}  // namespace
}  // namespace pf
