// Ratings the solver must carry to convergence within the default limit of
// 500 iterations, through `pfhx execute` on the authored counterflow core:
// high-effectiveness counterflow of liquids and gases against the
// effectiveness-NTU relation, a condenser from just large enough to twenty
// times oversized against the enthalpy balance of its zones, the shipped
// steam condenser against IAPWS-IF97, and four streams against a common-wall
// model, with their heat balance closed at the requested tolerance. A run
// stopped short of convergence sends its solution values in error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::CounterflowKeys;
using fixtures::CounterflowOptions;
using fixtures::CounterflowStream;
using fixtures::Has;
using fixtures::ModelFluid;
using fixtures::Pfhx;
using fixtures::Result;
using fixtures::ResultKeyValue;
using fixtures::counterflow::kUAPerMetreAt100;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

//! Runs keys through `pfhx execute`; the written result keys.
std::string Execute(const std::string& keys, Result& r) {
    ScratchDirectory dir;
    const std::string input = dir / "case.keys";
    const std::string output = dir / "written.keys";
    WriteWholeFile(input, keys);
    r = Pfhx({"execute", input, "-o", output});
    return ReadWholeFile(output);
}

//! The run converged within its limit: it says so, and no message tells of
//! a solve that stopped short (441 to 444) or of a heat balance left open (414).
void ExpectConverged(const Result& r) {
    EXPECT_EQ(r.status, kExitCompleted) << r.err;
    EXPECT_TRUE(Has(r.out, "message 446 ")) << r.out;
    for (const char* stalled : {"message 441 ", "message 442 ", "message 443 ", "message 444 ", "message 414 "})
        EXPECT_FALSE(Has(r.out, stalled)) << stalled;
}

// ---------------------------------------------------------------------------
// Counterflow of constant-cp streams over NTU 5 to 50 and Cr 0.1 to 1, with
// either stream as Cmin: a liquid (cp 4200 J/(kg K), 0.03 kg/s for Cmin,
// 380 K against 293.15 K) and a gas (cp 1000 J/(kg K), 0.1 kg/s, 400 K
// against 300 K). The zone lengths are whole millimetres nearest the NTU, so
// that the grid's millimetre rounding does not blur the comparison; the
// reference is the effectiveness of a counterflow exchanger at the NTU of
// that length, (1 - e^(-NTU(1-Cr))) / (1 - Cr e^(-NTU(1-Cr))), NTU / (1 + NTU)
// at Cr = 1 (Incropera and DeWitt, Fundamentals of Heat and Mass Transfer,
// table 11.3). A heat-load tolerance of 1e-5 holds the duty to its last
// 1e-4; about 50 intervals.

struct CounterflowCase {
    bool liquid;
    bool hotIsCmin;
    int ntu;
    double cr;
};

std::string CounterflowLabel(const CounterflowCase& c) {
    char label[64];
    std::snprintf(label, sizeof label, "%s%sNtu%dCr%02d", c.liquid ? "Liquid" : "Gas",
                  c.hotIsCmin ? "HotMin" : "ColdMin", c.ntu, static_cast<int>(std::lround(10.0 * c.cr)));
    return label;
}

std::vector<CounterflowCase> CounterflowCases() {
    std::vector<CounterflowCase> cases;
    for (const bool liquid : {true, false})
        for (const bool hotIsCmin : {true, false})
            for (const int ntu : {5, 10, 20, 50})
                for (const double cr : {0.1, 0.5, 0.9, 1.0}) cases.push_back({liquid, hotIsCmin, ntu, cr});
    return cases;
}

class HighEffectivenessCounterflowSlow : public ::testing::TestWithParam<CounterflowCase> {};

TEST_P(HighEffectivenessCounterflowSlow, ConvergesToTheEffectivenessNtuDuty) {
    const CounterflowCase& c = GetParam();
    const double cp = c.liquid ? 4200.0 : 1000.0;
    const double hotIn = c.liquid ? 380.0 : 400.0;
    const double coldIn = c.liquid ? 293.15 : 300.0;
    const double minFlow = c.liquid ? 0.03 : 0.1;
    const double cMin = minFlow * cp;
    const double zone = std::round(c.ntu * cMin / kUAPerMetreAt100 * 1000.0) / 1000.0;
    const double ntu = kUAPerMetreAt100 * zone / cMin;
    const double e = std::exp(-ntu * (1.0 - c.cr));
    const double effectiveness = c.cr == 1.0 ? ntu / (1.0 + ntu) : (1.0 - e) / (1.0 - c.cr * e);
    const double duty = effectiveness * cMin * (hotIn - coldIn);

    const ModelFluid fluid = c.liquid ? ModelFluid::Liquid : ModelFluid::Vapour;
    const double hotFlow = c.hotIsCmin ? minFlow : minFlow / c.cr;
    const double coldFlow = c.hotIsCmin ? minFlow / c.cr : minFlow;
    CounterflowOptions options;
    options.gridResolution = 2;
    options.toleranceQ = "1e-5";
    Result r;
    const std::string keys =
        Execute(CounterflowKeys({{true, hotIn, hotFlow, fluid}, {false, coldIn, coldFlow, fluid}}, zone, options), r);
    ExpectConverged(r);
    const double hotLoad = ResultKeyValue(keys, "Strm_HeatLoad[1]");
    const double coldLoad = ResultKeyValue(keys, "Strm_HeatLoad[2]");
    EXPECT_NEAR(-hotLoad, duty, 1.0e-4 * duty);
    EXPECT_NEAR(coldLoad, duty, 1.0e-4 * duty);
    EXPECT_NEAR(hotLoad + coldLoad, 0.0, 1.0e-5 * duty);  // the heat-load tolerance
    // No outlet passes the other stream's inlet.
    EXPECT_GE(ResultKeyValue(keys, "Strm_OutletTemperature[1]"), coldIn);
    EXPECT_LE(ResultKeyValue(keys, "Strm_OutletTemperature[2]"), hotIn);
}

INSTANTIATE_TEST_SUITE_P(Cases, HighEffectivenessCounterflowSlow, ::testing::ValuesIn(CounterflowCases()),
                         [](const auto& info) { return CounterflowLabel(info.param); });

// ---------------------------------------------------------------------------
// The condensing model fluid of the fixture (0.1 K glide at 373.12 K to
// 373.22 K, latent heat 2256.5 kJ/kg, vapour cp 2000 and liquid cp
// 4200 J/(kg K)), 0.03 kg/s entering as vapour at 380 K, against a liquid of
// cp 4200 J/(kg K), 0.6 kg/s at 293.15 K, every film coefficient
// 500 W/(m2 K): UA 3627.966 W/K per metre (K = 7255.932 W/(K m) by the
// relation above). Desuperheating and condensing the vapour (68101.8 W) needs
// UA 1037.85 W/K; the cases are 1, 2, 5, 10 and 20 times that. The reference
// duty solves UA = integral of dQ / (Th(Q) - Tc(Q)) along the core from the
// vapour inlet, the enthalpy balance of counterflow: both temperatures are
// linear in Q within each zone (vapour, glide, liquid), so each zone's
// integral is exact, dQ over its log-mean temperature difference; the duty
// is found by bisection (to 1e-10 W). From about twice the needed UA the
// condensate leaves at the coolant inlet: 78178.02 W, the whole of
// 0.03 x (2256500 + 2000 x 6.78 + 4200 x 79.97). About 100 intervals.
struct CondenserCase {
    const char* label;
    double zoneLength;  //!< [m]
    double duty;        //!< [W]
};

const CondenserCase kCondenserCases[] = {
    {"Ua1x", 0.286, 68088.4294356413},   {"Ua2x", 0.572, 78171.59052193683},  {"Ua5x", 1.430, 78178.01999999958},
    {"Ua10x", 2.861, 78178.01999999993}, {"Ua20x", 5.721, 78178.01999999993},
};

class OversizedCondenserSlow : public ::testing::TestWithParam<CondenserCase> {};

TEST_P(OversizedCondenserSlow, ConvergesToTheDutyOfTheEnthalpyBalance) {
    const CondenserCase& c = GetParam();
    CounterflowOptions options;
    options.toleranceQ = "1e-5";
    options.filmCoefficient = 500.0;
    Result r;
    const std::string keys =
        Execute(CounterflowKeys({{true, 380.0, 0.03, ModelFluid::Condensing}, {false, 293.15, 0.6, ModelFluid::Liquid}},
                                c.zoneLength, options),
                r);
    ExpectConverged(r);
    const double hotLoad = ResultKeyValue(keys, "Strm_HeatLoad[1]");
    const double coldLoad = ResultKeyValue(keys, "Strm_HeatLoad[2]");
    EXPECT_NEAR(-hotLoad, c.duty, 1.0e-4 * c.duty);
    EXPECT_NEAR(coldLoad, c.duty, 1.0e-4 * c.duty);
    EXPECT_NEAR(hotLoad + coldLoad, 0.0, 1.0e-5 * c.duty);
    EXPECT_GE(ResultKeyValue(keys, "Strm_OutletTemperature[1]"), 293.15);
    EXPECT_LE(ResultKeyValue(keys, "Strm_OutletTemperature[2]"), 380.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, OversizedCondenserSlow, ::testing::ValuesIn(kCondenserCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The shipped steam condenser: 0.0555556 kg/s of steam at 383.15 K and
// 101325 Pa against 0.770556172 kg/s of water at 293.15 K and 3 bar, in a
// core about ten times the area its duty needs, so the condensate leaves at
// the water's inlet temperature. By IAPWS-IF97 (python3-iapws) the steam
// gives h(383.15 K, 101325 Pa) - h(293.15 K, 101325 Pa) = 2696.164974 -
// 84.013058 kJ/kg, 145119.667 W; the water, from h(293.15 K, 3 bar) =
// 84.200018 kJ/kg, rises to 272.531086 kJ/kg: 338.2036 K at 3 bar
// (338.2135 K at the outlet's 2.75 bar; the deck's steam curve, extrapolated
// below its last point, adds about 3e-4 to the duty, 0.014 K).
TEST(SteamCondenserSlow, ConvergesToTheWaterOutletOfTheEnergyBalance) {
    Result r;
    const std::string keys = Execute(ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.keys"), r);
    ExpectConverged(r);
    const double steamLoad = ResultKeyValue(keys, "Strm_HeatLoad[1]");
    const double waterLoad = ResultKeyValue(keys, "Strm_HeatLoad[2]");
    EXPECT_NEAR(-steamLoad, 145119.667, 5.0e-4 * 145119.667);
    EXPECT_NEAR(steamLoad + waterLoad, 0.0, 1.0e-4 * waterLoad);  // the default heat-load tolerance
    EXPECT_NEAR(ResultKeyValue(keys, "Strm_OutletTemperature[2]"), 338.2036, 0.05);
    const double steamOut = ResultKeyValue(keys, "Strm_OutletTemperature[1]");
    // The condensate leaves at the water's inlet, within the tolerance of the
    // water's outlet above.
    EXPECT_GE(steamOut, 293.15);
    EXPECT_LT(steamOut, 293.15 + 0.05);
    // Condensed within its first step, the front stands where no grid moves it.
    EXPECT_FALSE(Has(r.out, "message 458 ")) << r.out;
}

// The steam condenser on its band of flow ratios (the steam about 1.7-1.8
// times the water, each against its own flow), held at its maximum loads:
// the steam condenses barely over most of the core and then within a step,
// its front standing among the profile points where the duty does not fix
// it, and its outlet pressure (the condensate's head) follows the grid. At
// 1.44/0.80 times the flows the default run converges at 108.70 kPa where
// `Conv_GridResolution` 3 converges at 102.16 kPa; at 1.77/1.00, 113.20
// against 114.26 (grid 3) and 108.42 kPa (grid 4), the duty the same to
// 1e-6 on each. Each converged run warns (458) that stream 1's outlet
// pressure hangs on the grid, and gives the pressure it reports.
TEST(SteamCondenserBandSlow, WarnsThatTheOutletPressureHangsOnTheGrid) {
    for (const auto& [steam, water] : {std::pair{"0.0800001", "0.616444938"}, std::pair{"0.0983334", "0.770556172"}}) {
        std::string keys = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.keys");
        keys = fixtures::Replaced(keys, "Strm_FlowRate[1] = 0.0555556", std::string("Strm_FlowRate[1] = ") + steam);
        keys = fixtures::Replaced(keys, "Strm_FlowRate[2] = 0.770556172", std::string("Strm_FlowRate[2] = ") + water);
        Result r;
        const std::string written = Execute(keys, r);
        ExpectConverged(r);
        const std::size_t at = r.out.find("message 458 category 6:");
        ASSERT_NE(at, std::string::npos) << steam << "\n" << r.out;
        const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
        EXPECT_TRUE(Has(r.out, "458  Stream 1 condenses in a front")) << r.out;
        EXPECT_NEAR(std::stod(line.substr(line.find(':') + 1)), ResultKeyValue(written, "Strm_OutletPressure[1]"), 0.01)
            << line;
    }
}

// ---------------------------------------------------------------------------
// Four streams in counterflow, 3 m of zone at h = 100 W/(m2 K): hot gas
// 0.5 kg/s at 470 K, hot liquid 0.12 kg/s at 400 K (first warmed by the
// wall beside the hot gas, then cooled), cold gases 0.6 kg/s at 300 K and
// 0.5 kg/s at 320 K; the last one either over the whole zone or beginning
// 1 m from end A, after an empty zone, so that it leaves inside the core.
// The run's heat balance must close at its tolerance, 1e-8 and the default
// 1e-4, as a two-stream run's does. The reference is the common-wall
// model of the core: each stream exchanges with one wall at
// K = 1492.961 W/(K m), the wall at the mean of the temperatures of the
// streams present, C_i dT_i/dz = -/+ K (T_i - Tw); a linear system of
// constant coefficients over each stretch, solved with the matrix
// exponential and the inlet temperatures at both ends (computed once with
// numpy and scipy; the sectioned common-wall model of
// tools/solver-reference-values gives them again). Where a stream leaves
// inside the core, each stream meets its own load within 1e-4: the others'
// steps over the 2 mm astride its end pass heat over the millimetre beside
// it, and so does it, from its end at the boundary. Before, its end lay at
// the station inside its span, the sides exchanged not quite the same heat,
// and the run closed the balance by correcting each class of sides alike,
// which left the leaving stream 4.5e-4 short of the model.
struct FourStreamCase {
    const char* label;
    const char* toleranceQ;  //!< as written; empty for the default
    double tolerance;
    double emptyLength;       //!< [m] before the second cold stream
    const double* reference;  //!< [W] the four loads of the common-wall model
    double dutyTolerance;     //!< relative, against the reference
};

constexpr double kWholeZone[4] = {-70645.8125751451, -35895.50766088284, 62883.25019570778, 43658.0700403533};
constexpr double kLateStart[4] = {-68682.71031947961, -33908.52750483646, 71164.66856170667, 31426.56926261614};

const FourStreamCase kFourStreamCases[] = {
    {"WholeZoneTolerance1e8", "1e-8", 1.0e-8, 0.0, kWholeZone, 1e-5},
    {"WholeZoneDefault", "", 1.0e-4, 0.0, kWholeZone, 5e-4},
    {"LateStartTolerance1e8", "1e-8", 1.0e-8, 1.0, kLateStart, 1e-4},
    {"LateStartDefault", "", 1.0e-4, 1.0, kLateStart, 1e-4},
};

class FourStreamBalanceSlow : public ::testing::TestWithParam<FourStreamCase> {};

TEST_P(FourStreamBalanceSlow, BalancesWithinTheToleranceAndMeetsTheCommonWallModel) {
    const FourStreamCase& c = GetParam();
    CounterflowOptions options;
    options.gridResolution = 2;
    options.toleranceQ = c.toleranceQ;
    Result r;
    const std::string keys = Execute(CounterflowKeys({{true, 470.0, 0.5},
                                                      {true, 400.0, 0.12, ModelFluid::Liquid},
                                                      {false, 300.0, 0.6},
                                                      {false, 320.0, 0.5, ModelFluid::Vapour, c.emptyLength}},
                                                     3.0, options),
                                     r);
    ExpectConverged(r);
    double hot = 0.0;
    double cold = 0.0;
    for (int s = 1; s <= 4; ++s) {
        const double load = ResultKeyValue(keys, "Strm_HeatLoad[" + std::to_string(s) + "]");
        const double expected = c.reference[s - 1];
        EXPECT_NEAR(load, expected, c.dutyTolerance * std::abs(expected)) << "stream " << s;
        (load < 0.0 ? hot : cold) += load;
    }
    // The balance against the mean of the hot and the cold loads.
    EXPECT_LE(std::abs(hot + cold), c.tolerance * 0.5 * (cold - hot)) << hot << " against " << cold;
    for (int s = 1; s <= 4; ++s) {
        const double out = ResultKeyValue(keys, "Strm_OutletTemperature[" + std::to_string(s) + "]");
        EXPECT_GE(out, 300.0) << "stream " << s;
        EXPECT_LE(out, 470.0) << "stream " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FourStreamBalanceSlow, ::testing::ValuesIn(kFourStreamCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The multi-layer example at a flow change that pinches its return streams
// (1.113/0.465/0.448 times its three flows): a phase holds the sides at
// their maximum loads and releases the hold, and the sides stay pinched
// where they were held, their area ratios swinging by percents on loads
// settled within 1e-6. The run ended 442 at 500 iterations; it converges,
// its three loads in balance. (Twice the feed gas with the returns at 0.3
// times theirs did the same.)
TEST(MultiLayerExampleSlow, ConvergesWithItsReturnStreamsPinched) {
    ScratchDirectory dir;
    std::string deck = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/multi-stream-rating.dat");
    deck = fixtures::Replaced(deck, "202 1 12000 1 1", "202 1 13356 1 1");
    deck = fixtures::Replaced(deck, "202 2 7000 1 1", "202 2 3255 1 1");
    deck = fixtures::Replaced(deck, "202 3 5000 1 1", "202 3 2240 1 1");
    const std::string path = dir / "case.dat";
    WriteWholeFile(path, deck);
    const Result r = Pfhx({"run", path});
    EXPECT_TRUE(Has(r.out, "(message 446)")) << r.out;
    double sum = 0.0;
    for (int s = 1; s <= 3; ++s) {
        const std::string key = "Stream " + std::to_string(s) + ": heat load ";
        const std::size_t at = r.out.rfind(key);
        ASSERT_NE(at, std::string::npos) << key;
        sum += std::stod(r.out.substr(at + key.size()));
    }
    // The loads as printed, to a tenth of a kilowatt of about 280.
    EXPECT_LE(std::abs(sum), 0.1) << sum << " kW";
}

// The multi-layer example at flow changes whose layer-by-layer phase holds
// its return streams at their maximum loads, at `Conv_ToleranceQ` 1e-8: the
// feed gas's march passes some 4e-5 of its load more than the held marches
// take (their bounds hold the rest back), and that excess, corrected evenly
// over the cold class, was cut off at the held sides' bounds: the loads
// stood that far from their balance and the runs ended 441. The excess now
// falls on the cold sides not at their bounds (the refrigerant, where only
// the return gas is held) or, where every cold side is held, the feed gas's
// load comes down to what they take. Each converges, its loads in balance,
// within 1e-4 of the feed gas's load of the same run at the default
// tolerance (the literals: that run before this change, whose balance the
// default left 3.5e-5 and 9e-7 open).
struct HeldMultiLayerCase {
    const char* name;
    const char* feed;      //!< line 202 of stream 1 (kg/h)
    const char* returned;  //!< line 202 of stream 2
    const char* vapour;    //!< line 202 of stream 3
    double feedLoad_W;     //!< stream 1's load at the default tolerance
    bool vapourHeld;       //!< stream 3 also leaves at the feed's inlet
};

const HeldMultiLayerCase kHeldMultiLayerCases[] = {
    // 1.951/0.717/0.599 times the flows: both cold streams held.
    {"BothReturnsHeld", "202 1 23412 1 1", "202 2 5019 1 1", "202 3 2995 1 1", -439890.18, true},
    // 1.921/0.792/1.703 times: the return gas held, the refrigerant free.
    {"ReturnGasHeld", "202 1 23052 1 1", "202 2 5544 1 1", "202 3 8515 1 1", -734466.88, false},
};

class HeldMultiLayerSlow : public ::testing::TestWithParam<HeldMultiLayerCase> {};

TEST_P(HeldMultiLayerSlow, ConvergesAtTheTightestToleranceWithItsBalanceClosed) {
    const HeldMultiLayerCase& c = GetParam();
    ScratchDirectory dir;
    std::string deck = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/multi-stream-rating.dat");
    deck = fixtures::Replaced(deck, "202 1 12000 1 1", c.feed);
    deck = fixtures::Replaced(deck, "202 2 7000 1 1", c.returned);
    deck = fixtures::Replaced(deck, "202 3 5000 1 1", c.vapour);
    const std::string path = dir / "case.dat";
    WriteWholeFile(path, deck);
    const std::string input = dir / "case.keys";
    ASSERT_EQ(Pfhx({"import", path, "-o", input}).status, kExitCompleted);
    WriteWholeFile(input, ReadWholeFile(input) + "Conv_ToleranceQ = 1e-8\n");
    Result r;
    const std::string keys = Execute(ReadWholeFile(input), r);
    ExpectConverged(r);
    const double feed = ResultKeyValue(keys, "Strm_HeatLoad[1]");
    const double sum = feed + ResultKeyValue(keys, "Strm_HeatLoad[2]") + ResultKeyValue(keys, "Strm_HeatLoad[3]");
    EXPECT_LE(std::abs(sum), 1.0e-7 * std::abs(feed)) << sum << " W";
    EXPECT_NEAR(feed, c.feedLoad_W, 1.0e-4 * std::abs(c.feedLoad_W));
    // Held: the return streams leave at the feed gas's inlet, 35 deg C.
    const double feedIn = ResultKeyValue(keys, "Strm_InletTemperature[1]");
    EXPECT_NEAR(ResultKeyValue(keys, "Strm_OutletTemperature[2]"), feedIn, 0.01);
    const double vapourOut = ResultKeyValue(keys, "Strm_OutletTemperature[3]");
    if (c.vapourHeld)
        EXPECT_NEAR(vapourOut, feedIn, 0.01);
    else
        EXPECT_LT(vapourOut, feedIn - 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldMultiLayerSlow, ::testing::ValuesIn(kHeldMultiLayerCases),
                         [](const ::testing::TestParamInfo<HeldMultiLayerCase>& info) { return info.param.name; });

// The steam condenser example with five to ten times its heat transfer area
// (line 022): held at the end pinch, the steam condensed and cooled to the
// water's inlet (145.16 kW), its held march collapses for one iteration where
// the wall clamp of the first iterations lets go, and the swinging area
// ratios of the pinched steps halved the held step to nothing. At 5, 7 and
// 10 times its area the run ended 442 at 500 iterations, the steam's load up
// to 3.6 % short after 5,000. Its loads then stood at the end pinch at once,
// but the subcooled condensate along the pinched stretch settled its
// temperature by a nearly neutral mode of the clamp, and the steam's outlet
// pressure (the condensate's head) with it, drifting 1e-5 an iteration: 5
// and 7 times took 387 and 471 iterations, 10 times ended 442. Clamped to the
// profiles as they stand, each converges within 300 iterations (141, 154 and
// 188), with that pressure within 0.025 kPa of 123.31 kPa (the same runs at
// `Conv_ToleranceQ` 1e-8 with 5,000 iterations: 123.310 kPa at 4 to 10
// times the area).
TEST(SteamCondenserExampleSlow, ConvergesWithExcessArea) {
    for (const std::string factor : {"5", "7", "10"}) {
        ScratchDirectory dir;
        std::string deck = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.dat");
        deck = fixtures::Replaced(deck, "022 0 0 0 1.0", "022 0 0 0 " + factor);
        const std::string path = dir / "case.dat";
        WriteWholeFile(path, deck);
        const Result r = Pfhx({"run", path});
        EXPECT_TRUE(Has(r.out, "(message 446)")) << factor << "\n" << r.out;
        for (int s = 1; s <= 2; ++s) {
            const std::string key = "Stream " + std::to_string(s) + ": heat load ";
            const std::size_t at = r.out.rfind(key);
            ASSERT_NE(at, std::string::npos) << key;
            // The end pinch to the load as printed, 0.01 kW.
            EXPECT_NEAR(std::abs(std::stod(r.out.substr(at + key.size()))), 145.16, 0.011) << factor << " " << key;
        }
        const std::size_t in = r.out.find("The solution converged in ");
        ASSERT_NE(in, std::string::npos);
        EXPECT_LE(std::stoi(r.out.substr(in + 26)), 300) << factor;
        const std::string key = "Stream 1: heat load ";
        const std::size_t line = r.out.rfind(key);
        const std::size_t at = r.out.find("outlet pressure ", line);
        ASSERT_NE(at, std::string::npos);
        EXPECT_NEAR(std::stod(r.out.substr(at + 16)), 123.31, 0.025) << factor;
    }
}

// The steam condenser example turned boiler: its water set 100 K up as the
// hot stream (5000 kg/h, 165 -> 125 deg C) against the steam set boiling at
// 1 atm from liquid at 90 deg C. With about 35 times the area it needs, both
// streams stand at saturation over metres, the loads held at the most the
// streams can exchange (the exact pinch of their profiles, by hand from the
// deck's property tables: 384.75 kW at 600 kg/h of steam, 391.747 kW at
// 1200). The heat of the steam's step across its bubble point jumped as its
// two-phase end came to its wall, and the step across the dew point dropped
// as its vapour end fell back into the two-phase region: at 600 kg/h the held
// march collapsed every 30-60 iterations and the run ended 442 at 500.
TEST(WaterBoilerSlow, ConvergesAtTheMostItsStreamsCanExchange) {
    struct Case {
        const char* steam;
        double most;  // [kW]
    };
    for (const Case& c : {Case{"600", 384.75}, Case{"1200", 391.747}}) {
        ScratchDirectory dir;
        std::string deck = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.dat");
        deck = fixtures::Replaced(deck, "202 1 200 1 0", std::string("202 1 ") + c.steam + " 0 1");
        deck = fixtures::Replaced(deck, "204 110 90 1.01325 0.05", "204 90 110 1.01325 0.05");
        deck = fixtures::Replaced(deck, "202 2 2774 0 0", "202 2 5000 0 0");
        deck = fixtures::Replaced(deck, "204 20 60 3 0.2", "204 165 125 3 0.2");
        deck = fixtures::Replaced(deck, "303 3 0 18.015268 15 70", "303 3 0 18.015268 115 170");
        for (const char* table : {"321", "311"}) {
            deck = fixtures::Replaced(deck, std::string(table) + " 15 20 30 40 50 60",
                                      std::string(table) + " 115 120 130 140 150 160");
            deck = fixtures::Replaced(deck, std::string(table) + "A 70", std::string(table) + "A 170");
        }
        const std::string path = dir / "case.dat";
        WriteWholeFile(path, deck);
        const Result r = Pfhx({"run", path});
        EXPECT_TRUE(Has(r.out, "(message 446)")) << c.steam << "\n" << r.out;
        const std::string key = "Exchanger: duty ";
        const std::size_t at = r.out.rfind(key);
        ASSERT_NE(at, std::string::npos) << c.steam;
        // The duty as printed, to 0.01 kW.
        EXPECT_NEAR(std::stod(r.out.substr(at + key.size())), c.most, 0.011) << c.steam;
    }
}

// A run stopped at its iteration limit before converging (NTU 20 at Cr 0.5,
// 20 iterations) sends the values of its solution in error (status 6), so
// that a host reading only the keys can tell; the same run carried to
// convergence sends them without, its temperatures within the inlets (the
// hot outlet pinched at the cold inlet within the tolerance's reach). The
// values of an iteration short of convergence are not a solution: on the
// accelerated road this pinched core's hot outlet passes the cold inlet
// by a few kelvin on the way.
TEST(UnconvergedRunSlow, SendsItsSolutionValuesInError) {
    CounterflowOptions options;
    options.gridResolution = 2;
    options.toleranceQ = "1e-5";
    const std::string keys = CounterflowKeys({{true, 400.0, 0.1}, {false, 300.0, 0.2}}, 2.679, options);
    Result stopped;
    const std::string unconverged = Execute(keys + "Conv_MaxIterations = 20\n", stopped);
    EXPECT_FALSE(Has(stopped.out, "message 446 ")) << stopped.out;
    for (const char* key : {"Strm_HeatLoad[1] = ", "Strm_HeatLoad[2] = ", "Strm_OutletTemperature[1] = ",
                            "Strm_OutletTemperature[2] = "}) {
        const std::size_t at = unconverged.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        const std::string line = unconverged.substr(at, unconverged.find('\n', at) - at);
        EXPECT_TRUE(Has(line, "status 6")) << line;
    }

    Result converged;
    const std::string done = Execute(keys, converged);
    ExpectConverged(converged);
    EXPECT_FALSE(Has(done, "status 6")) << done;
    EXPECT_GE(ResultKeyValue(done, "Strm_OutletTemperature[1]"), 300.0 - 0.01);
    EXPECT_LE(ResultKeyValue(done, "Strm_OutletTemperature[2]"), 400.0);
}

}  // namespace
}  // namespace pfhx
