// The independent rate-back check of the shipped designs
// (examples/two-stream-design.keys, examples/three-stream-design.keys) and of
// a table of designs built here: the keys a design returns, held as a host
// holds them, are rated again by the multi-stream simulation, which must find
// the design's duty, outlet temperatures and pressure drops.
//
// A host keeps its own input maps across the engine's calls: the results of
// `TransferResults` replace what the maps held, and the property curves, which
// are no result keys, stay as the host gave them. `pfhx execute` writes the
// result keys only, so the host's maps are rebuilt here: the design's key file
// with the returned keys laid over it, keeping every key the engine takes as
// input (`pf::LookUpHostKey`, as docs/MODEL.md tells a host) and dropping the
// result-only keys, which a host never sends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/KeyFile.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/cli/TwoStreamRateBack.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Has;
using fixtures::LayerTypeLengths;
using fixtures::Pfhx;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

const std::string kDesignKeys = std::string(PF_SOURCE_DIR) + "/examples/two-stream-design.keys";
const std::string kThreeStreamDesignKeys = std::string(PF_SOURCE_DIR) + "/examples/three-stream-design.keys";

//! A host's key as written in a key file: "Key" or "Key[index]", and its value.
struct HostKey {
    std::string name;   //!< the key itself, without an index
    std::string where;  //!< the key with its index as written
    std::string value;  //!< the value as written (a text in its quotes)
};

//! The keys of a key file's text, in file order.
std::vector<HostKey> KeysOf(const std::string& text) {
    std::vector<HostKey> keys;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        KeyLine parsed;
        const std::string error = ParseKeyLine(std::string_view(text).substr(from, end - from), parsed);
        EXPECT_EQ(error, "") << text.substr(from, end - from);
        if (error.empty() && !parsed.key.empty()) {
            const std::string where = parsed.indexText.empty() ? parsed.key : parsed.key + "[" + parsed.indexText + "]";
            keys.push_back({parsed.key, where, parsed.quoted ? "\"" + parsed.value + "\"" : parsed.value});
        }
        from = end + 1;
    }
    return keys;
}

//! Whether the engine takes `key` as input from a host: the host's own query.
bool TakenAsInput(const std::string& key) { return pf::LookUpHostKey(key).input; }

//! Sets `where` to `value`, appending it when the keys do not hold it yet.
void Set(std::vector<HostKey>& keys, const std::string& name, const std::string& where, const std::string& value) {
    for (HostKey& k : keys)
        if (k.where == where) {
            k.value = value;
            return;
        }
    keys.push_back({name, where, value});
}

//! The host's input after the design: its own keys with every returned key
//! that the engine takes as input laid over them.
std::vector<HostKey> HostInputAfterDesign(const std::string& given, const std::string& returned) {
    std::vector<HostKey> keys;
    for (const HostKey& k : KeysOf(given))
        if (TakenAsInput(k.name)) Set(keys, k.name, k.where, k.value);
    for (const HostKey& k : KeysOf(returned))
        if (TakenAsInput(k.name)) Set(keys, k.name, k.where, k.value);
    return keys;
}

std::string KeyFileText(const std::vector<HostKey>& keys) {
    std::string text;
    for (const HostKey& k : keys) text += k.where + " = " + k.value + "\n";
    return text;
}

Result Execute(const std::string& keyFile, const std::string& written) {
    return Pfhx({"execute", keyFile, "-o", written});
}

//! A design and the rating of the keys it returned.
struct DesignAndRating {
    std::vector<HostKey> host;  //!< the host's input of the rating
    std::string returned;       //!< the keys the design returned
    std::string results;        //!< the keys the rating returned
    std::string designOut;      //!< what the design wrote on standard output
    std::string designErr;      //!< the design's texts to the host
    std::string ratingOut;      //!< what the rating wrote on standard output
};

//! Designs from `designKeys`, then rates the returned design with the program
//! code changed to the multi-stream rating and the distributors carrying no
//! heat; every other key is as the design returned it. The rating must
//! complete without results in error unless `ratingMayFail` (a core that does
//! not bear its design out need not be one a rating can solve), and without
//! warnings 213 and 219 on the redistributors handed over.
DesignAndRating DesignThenRate(const ScratchDirectory& dir, const std::string& designKeys, bool ratingMayFail = false) {
    DesignAndRating run;
    const std::string designed = dir / "designed.keys";
    const Result design = Execute(designKeys, designed);
    EXPECT_EQ(design.status, kExitCompleted) << design.err;
    run.returned = ReadWholeFile(designed);
    run.designOut = design.out;
    run.designErr = design.err;

    run.host = HostInputAfterDesign(ReadWholeFile(designKeys), run.returned);
    Set(run.host, "Calc_Mode", "Calc_Mode", "1");
    Set(run.host, "Calc_Distributors", "Calc_Distributors", "2");
    const std::string rateKeys = dir / "rate.keys";
    WriteWholeFile(rateKeys, KeyFileText(run.host));
    const std::string rated = dir / "rated.keys";
    const Result rating = Execute(rateKeys, rated);
    if (!ratingMayFail) {
        EXPECT_EQ(rating.status, kExitCompleted) << rating.err;
        EXPECT_FALSE(Has(rating.err, "in error")) << rating.err;
    }
    // The rating takes the design's redistributors as handed over: their
    // fractions are the layers' (213) and their spans the same in every layer
    // type (219).
    for (const char* warning : {"message 213 ", "message 219 "}) EXPECT_FALSE(Has(rating.out, warning)) << rating.out;
    run.ratingOut = rating.out;
    run.results = ReadWholeFile(rated);
    return run;
}

TEST(DesignRateBackSlow, TheMultiStreamRatingOfTheReturnedDesignFindsItsDutyOutletsAndDrops) {
    ScratchDirectory dir;
    const DesignAndRating run = DesignThenRate(dir, kDesignKeys);
    ASSERT_FALSE(HasFailure());
    std::vector<HostKey> host = run.host;
    const std::string& returned = run.returned;
    const std::string& results = run.results;
    const std::string rateKeys = dir / "rate.keys";
    const std::string rated = dir / "rated.keys";

    fixtures::ExpectTheTwoStreamDesignRatedBack(results, returned);

    // The rating calculates its outlets: the outlet temperatures the host's
    // keys carry (the design's, 340 K and 330 K) do not steer it, so the check
    // above is no echo of them.
    Set(host, "Strm_OutletTemperature", "Strm_OutletTemperature[1]", "360");
    WriteWholeFile(rateKeys, KeyFileText(host));
    const Result moved = Execute(rateKeys, rated);
    ASSERT_EQ(moved.status, kExitCompleted) << moved.err;
    EXPECT_NEAR(ResultKeyValue(ReadWholeFile(rated), "Strm_OutletTemperature[1]"),
                ResultKeyValue(results, "Strm_OutletTemperature[1]"), 1e-6);
}

// The returned two-stream design rated with the hot stream's inlet pressure
// cut to 2000 Pa: the 5.6 kPa its flow needs would take it below its
// pressure floor. The solver holds it there; the results report the drop
// its outlet pressure shows, and warning 453 says so, with the drop the flow
// would need.
TEST(DesignRateBackSlow, AStreamHeldAtItsPressureFloorReportsOneDropAndSaysSo) {
    ScratchDirectory dir;
    const DesignAndRating run = DesignThenRate(dir, kDesignKeys);
    ASSERT_FALSE(HasFailure());
    std::vector<HostKey> host = run.host;
    Set(host, "Strm_InletPressure", "Strm_InletPressure[1]", "2000");
    const std::string rateKeys = dir / "floor.keys";
    WriteWholeFile(rateKeys, KeyFileText(host));
    const std::string rated = dir / "floor-rated.keys";
    const Result rating = Execute(rateKeys, rated);
    ASSERT_EQ(rating.status, kExitCompleted) << rating.err;
    const std::string results = ReadWholeFile(rated);
    const double inlet = ResultKeyValue(results, "Strm_InletPressure[1]");
    const double outlet = ResultKeyValue(results, "Strm_OutletPressure[1]");
    EXPECT_DOUBLE_EQ(inlet, 2000.0);
    EXPECT_GT(outlet, 0.0);
    EXPECT_NEAR(ResultKeyValue(results, "Strm_TotalPressureDrop[1]"), inlet - outlet, 1e-6 * inlet);
    EXPECT_LT(ResultKeyValue(results, "Strm_PressureDrop[1]"), inlet);
    EXPECT_TRUE(Has(rating.out, "message 453 ")) << rating.out;
}

// The three-stream design: hot streams 1 (400 to 370 K) and 3 (370 to 340 K)
// follow one another in one layer set against the cold stream 2 (300 to
// 330 K), 30 + 30 kW against 60 kW. The rating of the returned design must
// find the total duty within 3 %.
// The shipped two-stream design at a flow design factor of 1.2: its core is
// sized for the larger flows, and the estimate of its rating takes them, so
// it moves no stream and the design claims its drops without warning 373.
// Taken at the streams' own flows, the estimate put the outlets 2.8 and 5.7 K on
// and named both streams.
TEST(DesignRateBackSlow, AFlowDesignFactorMovesNoStreamOfASoundDesign) {
    ScratchDirectory dir;
    std::vector<HostKey> keys = KeysOf(ReadWholeFile(kDesignKeys));
    Set(keys, "Design_FlowScaling", "Design_FlowScaling", "1.2");
    const std::string scaled = dir / "scaled.keys";
    WriteWholeFile(scaled, KeyFileText(keys));
    const Result design = Execute(scaled, dir / "designed.keys");
    EXPECT_EQ(design.status, kExitCompleted) << design.err;
    EXPECT_FALSE(Has(design.out, "message 373 ")) << design.out;
    EXPECT_FALSE(Has(design.err, "core does not bear out")) << design.err;
    EXPECT_TRUE(Has(design.err, "pressure drop targets achieved") || Has(design.err, "pressure drops OK"))
        << design.err;
}

TEST(DesignRateBackSlow, TheRatingOfTheReturnedThreeStreamDesignFindsItsDuty) {
    ScratchDirectory dir;
    const DesignAndRating run = DesignThenRate(dir, kThreeStreamDesignKeys);
    ASSERT_FALSE(HasFailure());
    EXPECT_NEAR(ResultKeyValue(run.results, "ExchCalc_HeatLoad"), 60000.0, 0.03 * 60000.0);
    for (const char* key : {"Strm_OutletPressure[1]", "Strm_OutletPressure[2]", "Strm_OutletPressure[3]"}) {
        const double outlet = ResultKeyValue(run.results, key);
        EXPECT_NEAR(ResultKeyValue(run.returned, key), outlet, 1e-4 * outlet) << key;
    }
}

// ---------------------------------------------------------------------------
// A rate-back table of designs of its own: a two-stream gas duty on a long
// core, a gas whose allowed drop sets a short core, a three-stream design
// whose redistributed stream shares a layer type with the stream that
// follows it, and a condensing duty in a vertical core. Every returned design
// passes the host's check, every layer type adds up to the core length, and
// its rating gives the design's duty within 0.5 % and every drop within its
// allowance and within 1 % of the design's own.

std::string Number(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

//! A point of a property curve: temperature [K], specific enthalpy [J/kg],
//! vapour mass fraction and the properties of the phases present.
struct CurvePoint {
    double T;
    double h;
    double x;
    std::vector<std::pair<const char*, double>> properties;
};

//! An ideal gas (cp 1000 J/(kg K), R 287 J/(kg K)) at pressure p, from
//! `lowest` (250 K unless given) to 480 K.
std::vector<CurvePoint> IdealGas(double p, double lowest = 250.0) {
    std::vector<CurvePoint> curve;
    for (int i = 0; i < 24; ++i) {
        const double T = lowest + (480.0 - lowest) * i / 23.0;
        curve.push_back({T,
                         1000.0 * (T - 300.0),
                         1.0,
                         {{"VaporDensity", p / (287.0 * T)},
                          {"VaporSpecificHeat", 1000.0},
                          {"VaporViscosity", 2e-5},
                          {"VaporThermalConductivity", 0.03}}});
    }
    return curve;
}

//! A liquid of constant properties (cp 1000 J/(kg K) unless given, 800
//! kg/m3), from `lowest` (250 K unless given) to 480 K.
std::vector<CurvePoint> Liquid(double cp = 1000.0, double lowest = 250.0) {
    std::vector<CurvePoint> curve;
    for (int i = 0; i < 7; ++i) {
        const double T = lowest + (480.0 - lowest) * i / 6.0;
        curve.push_back({T,
                         cp * T,
                         0.0,
                         {{"LiquidDensity", 800.0},
                          {"LiquidSpecificHeat", cp},
                          {"LiquidViscosity", 2e-4},
                          {"LiquidThermalConductivity", 0.1},
                          {"LiquidSurfaceTension", 0.02}}});
    }
    return curve;
}

//! A pure fluid condensing at 350 K (latent heat 143.75 kJ/kg), its liquid
//! cp 2000 J/(kg K), its vapour cp 1000 J/(kg K).
std::vector<CurvePoint> CondensingAt350K() {
    const std::vector<std::pair<const char*, double>> phases = {
        {"LiquidDensity", 900.0},          {"LiquidSpecificHeat", 2000.0},
        {"LiquidViscosity", 2e-4},         {"LiquidThermalConductivity", 0.12},
        {"LiquidSurfaceTension", 0.02},    {"VaporDensity", 10.0},
        {"VaporSpecificHeat", 1000.0},     {"VaporViscosity", 1.2e-5},
        {"VaporThermalConductivity", 0.02}};
    std::vector<CurvePoint> curve;
    for (const double T : {330.0, 340.0, 345.0, 350.0}) curve.push_back({T, 2000.0 * (T - 350.0), 0.0, phases});
    for (const double x : {0.25, 0.5, 0.75, 1.0}) curve.push_back({350.0, 143750.0 * x, x, phases});
    for (const double T : {355.0, 360.0, 370.0}) curve.push_back({T, 143750.0 + 1000.0 * (T - 350.0), 1.0, phases});
    return curve;
}

//! A fin's Colburn and friction factors at Re 1000 and the powers of the
//! Reynolds number they fall with (0: flat, constant factors).
struct FinFactors {
    double colburn;
    double friction;
    double colburnSlope = 0.0;
    double frictionSlope = 0.0;
};

//! The size limits of a design [m].
struct DesignLimits {
    double length = 6.0;
    double width = 1.2;
    double depth = 1.5;
};

//! A fin of the same frequency, height and thickness that the engine's own
//! correlations rate: plain (`Fin_Type` 1), perforated at a porosity of
//! 0.05 (2), serrated at 3.175 mm (3) or wavy (4).
enum class CorrelatedFin { kPlain = 1, kPerforated = 2, kSerrated = 3, kWavy = 4 };

//! The exchanger of a design: one plain fin (591 fins/m, 6.35 mm high) with
//! the factors of `fin` at 16 Reynolds numbers from 100 to 10,000, the size
//! limits, further keys and the curve shape.
std::string DesignExchanger(int streams, int orientation, const FinFactors& fin, const DesignLimits& limits = {},
                            const std::string& further = "");

//! The same exchanger with a fin of `kind` in place of the table fin.
std::string DesignExchanger(int streams, CorrelatedFin kind, const std::string& further = "",
                            const DesignLimits& limits = {}) {
    std::string k = DesignExchanger(streams, 3, {0.0, 0.0}, limits, further);
    // The table's rows and the fin's kind.
    std::string out;
    std::istringstream lines(k);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Fin_ReynoldsNo[") || line.starts_with("Fin_ColburnJ[") ||
            line.starts_with("Fin_FrictionFactor["))
            continue;
        if (line == "Fin_Type[1] = 1") line = "Fin_Type[1] = " + std::to_string(static_cast<int>(kind));
        if (line == "Fin_Porosity[1] = 0" && kind == CorrelatedFin::kPerforated) line = "Fin_Porosity[1] = 0.05";
        out += line + "\n";
        if (line.starts_with("Fin_Type[1]") && kind == CorrelatedFin::kSerrated)
            out += "Fin_SerrationLength[1] = 0.003175\n";
    }
    return out;
}

std::string DesignExchanger(int streams, int orientation, const FinFactors& fin, const DesignLimits& limits,
                            const std::string& further) {
    std::string k =
        "Calc_Mode = 4\nCalc_VYIoutput = 2\nCalc_AreaFactor = 1\nCalc_HeatLeak = 0\n"
        "Design_NumSteps = 200\nDesign_AreaScaling = 1\nDesign_FlowScaling = 1\n"
        "Exch_CapSheetThickness = 0.005\nExch_Metal = 1\nExch_NumStreams = " +
        std::to_string(streams) + "\nExch_Orientation = " + std::to_string(orientation) +
        "\nExch_PartingSheetThickness = 0.0005\nExch_SideBarWidth = 0.015\nExch_Type = 1\n"
        "Design_MaxLength = " +
        Number(limits.length) + "\nDesign_MaxWidth = " + Number(limits.width) +
        "\nDesign_MaxDepth = " + Number(limits.depth) +
        "\nFin_Type[1] = 1\nFin_Frequency[1] = 591\nFin_Height[1] = 0.00635\n"
        "Fin_Thickness[1] = 0.0002\nFin_Porosity[1] = 0\n";
    for (int i = 1; i <= 16; ++i) {
        const double re = 100.0 * std::pow(100.0, (i - 1) / 15.0);
        char text[96];
        std::snprintf(text, sizeof text, "[%d] = %.6g\nFin_ColburnJ[%d] = %.6g\nFin_FrictionFactor[%d] = %.6g\n", i, re,
                      i, fin.colburn * std::pow(re / 1000.0, -fin.colburnSlope), i,
                      fin.friction * std::pow(re / 1000.0, -fin.frictionSlope));
        k += std::string("Fin_ReynoldsNo") + text;
    }
    return k + further + "PressureReference[per set] = 5\nTemperature[streams] = " + std::to_string(streams) +
           "\nTemperature[per set] = 24\n";
}

//! A stream of a design: its duty, inlet pressure p and allowed drop, and its
//! property curve at p.
std::string DesignStream(int s, bool hot, double flow, double inlet, double outlet, double p, double allowed,
                         const std::vector<CurvePoint>& curve) {
    const std::string i = "[" + std::to_string(s) + "] = ";
    std::string k = "StrDesign_MainFin" + i + "1\nStrSpec_DesignPressure" + i + Number(std::max(2.0 * p, 1e6)) +
                    "\nStrSpec_FlowDirection" + i + (hot ? "1" : "2") + "\nStrm_FlowRate" + i + Number(flow) +
                    "\nStrm_InletPressure" + i + Number(p) + "\nStrm_MaxPressureLoss" + i + Number(allowed) +
                    "\nStrm_InletTemperature" + i + Number(inlet) + "\nStrm_OutletTemperature" + i + Number(outlet) +
                    "\nNumberOfCurves" + i + "1\nPressureReference[" + std::to_string((s - 1) * 5 + 1) +
                    "] = " + Number(p) + "\n";
    for (std::size_t n = 0; n < curve.size(); ++n) {
        const std::string at = "[" + std::to_string((s - 1) * 120 + 1 + static_cast<int>(n)) + "] = ";
        const CurvePoint& c = curve[n];
        k += "Temperature" + at + Number(c.T) + "\nSpecificEnthalpy" + at + Number(c.h) + "\nVaporMassFraction" + at +
             Number(c.x) + "\n";
        for (const auto& [name, value] : c.properties) k += name + at + Number(value) + "\n";
    }
    return k;
}

//! A value the returned design must hold, from `least` to `most`.
struct ReturnedValue {
    std::string key;
    double least;
    double most;
};

struct RateBackCase {
    const char* label;
    std::string keys;
    //! Design and rating give the same main-fin, distributor and nozzle drops.
    bool dropParts;
    //! What the returned design must be for the case to test what it names.
    std::vector<ReturnedValue> returned = {};
    //! The rated duty's tolerance, a share of the designed duty.
    double duty = 0.005;
    //! The tolerance of each part of a rated drop, a share of the design's.
    double parts = 0.01;
    //! The core does not bear the design out: it ends with warning 373 and
    //! without claiming its targets or its drops, and its rating differs.
    bool notBorneOut = false;
};

//! Both ends of stream s given as distributor type `inlet` and `outlet` at
//! header locations `inletAt` and `outletAt`.
std::string GivenDistributors(int s, int inlet, int inletAt, int outlet, int outletAt) {
    const std::string i = "[" + std::to_string(s) + "] = ";
    return "DistIn_Type" + i + std::to_string(inlet) + "\nDistIn_HeaderLocation" + i + std::to_string(inletAt) +
           "\nDistOut_Type" + i + std::to_string(outlet) + "\nDistOut_HeaderLocation" + i + std::to_string(outletAt) +
           "\n";
}

//! One nozzle of `bore` [m] at each end of stream s.
std::string GivenNozzles(int s, double bore) {
    const std::string i = "[" + std::to_string(s) + "] = ";
    return "DistIn_NozzleIntDiameter" + i + Number(bore) + "\nDistOut_NozzleIntDiameter" + i + Number(bore) +
           "\nDistIn_NumNozzlesPerUnit" + i + "1\nDistOut_NumNozzlesPerUnit" + i + "1\n";
}

//! The distributor types and header locations of both ends of stream s in
//! the returned design.
std::vector<ReturnedValue> ReturnedDistributors(int s, double inlet, double inletAt, double outlet, double outletAt) {
    const std::string i = "[" + std::to_string(s) + "]";
    return {{"DistIn_Type" + i, inlet, inlet},
            {"DistIn_HeaderLocation" + i, inletAt, inletAt},
            {"DistOut_Type" + i, outlet, outlet},
            {"DistOut_HeaderLocation" + i, outletAt, outletAt}};
}

//! A fin whose factors fall with the Reynolds number as measured fins' do:
//! j 0.01 and f 0.04 at Re 1000, as Re^-0.5 and Re^-0.6.
constexpr FinFactors kFallingFactors{0.01, 0.04, 0.5, 0.6};

//! The lowest temperature of the cold boxes' property curves [K].
constexpr double kColdBoxCurvesFrom = 200.0;

//! Cold boxes whose layer rules balance the streams' shares of the surface.
//! Four streams, two hot and two cold with double banking on the cold side
//! spread over both cold streams (`Design_BankingPriority` 2): a hot liquid
//! (0.3 kg/s, cp 2200, 330 to 230 K) sets the core's length against three
//! gases held to their allowed drops. Before its gains of layers were judged
//! by its own conductance, the gains stopped early (each moved the double
//! banking and the others' margins with it), the liquid fell back to 5
//! layers and the gases kept 1.45 to 1.87 times the surface their duties
//! need (1.05 under the default banking): the core rated 3 % over its duty
//! with outlets 4.1 K off. Now 1.11, 0.2 % and 0.6 K.
std::vector<RateBackCase> BalancedShareCases() {
    const double from = kColdBoxCurvesFrom;
    std::vector<ReturnedValue> shares;
    for (const char* i : {"[1]", "[2]", "[3]", "[4]"}) shares.push_back({std::string("Strm_AreaRatio") + i, 0.99, 1.2});
    return {{"four streams, banking priority 2",
             DesignExchanger(4, 3, kFallingFactors, {}, "Design_BankingPriority = 2\n") +
                 DesignStream(1, true, 0.3, 330.0, 230.0, 5e5, 2e4, Liquid(2200.0, from)) +
                 DesignStream(2, false, 0.3, 220.0, 300.0, 1e6, 3000.0, IdealGas(1e6, from)) +
                 DesignStream(3, true, 0.8, 320.0, 230.0, 3e5, 1e4, IdealGas(3e5, from)) +
                 DesignStream(4, false, 1.2, 220.0, 315.0, 3e5, 1e4, IdealGas(3e5, from)),
             false, shares}};
}

//! A stream of a cold box with its curve from 90 K: a gas at its inlet
//! pressure, or a liquid of heat capacity `cp` [J/(kg K)].
struct BoxStream {
    bool hot;
    bool gas;
    double flow, inlet, outlet, p, allowed;
    double cp = 1000.0;
};

//! The keys of a cold box on `exchanger`, the heat capacity of liquid
//! `balanced` (1-based) set so that the hot and cold duties balance.
std::string ColdBox(const std::string& exchanger, std::vector<BoxStream> streams, std::size_t balanced) {
    const auto duty = [](const BoxStream& b) { return b.flow * b.cp * std::fabs(b.inlet - b.outlet); };
    double rest = 0.0;
    for (std::size_t k = 0; k < streams.size(); ++k)
        if (k + 1 != balanced) rest += (streams[k].hot ? 1.0 : -1.0) * duty(streams[k]);
    BoxStream& b = streams[balanced - 1];
    b.cp = (b.hot ? -rest : rest) / (b.flow * std::fabs(b.inlet - b.outlet));
    constexpr double kFrom = 90.0;
    std::string keys = exchanger;
    for (std::size_t k = 0; k < streams.size(); ++k) {
        const BoxStream& v = streams[k];
        keys += DesignStream(static_cast<int>(k) + 1, v.hot, v.flow, v.inlet, v.outlet, v.p, v.allowed,
                             v.gas ? IdealGas(v.p, kFrom) : Liquid(v.cp, kFrom));
    }
    return keys;
}

//! Cold boxes whose low-pressure gas is redistributed into a side liquid's
//! layers. The design sized the loss across the redistribution at the
//! pressure of its point, after its own step there, and where the branch
//! leaves the partner's layers through the intermediate distributor, before
//! that distributor's own loss: a rating meets it at the far end of its zone,
//! where a gas at about 1 bar through its side liquid's narrow distributor
//! loses up to 40 % more. Each either claims and rates within its
//! allowances, 1 K and 2 %, converged, or does not claim.
std::vector<RateBackCase> RedistributedLowPressureCases() {
    std::vector<RateBackCase> cases;
    // A gas at 25 bar (2.9248 kg/s, 287.82 to 186.57 K, 25 kPa allowed)
    // and a hot liquid (0.7716 kg/s, 274.93 to 218.13 K) against a gas at
    // 1.178 bar (4.0254 kg/s, 180.17 to 282.32 K, 16.81 kPa) and a cold
    // liquid (0.2159 kg/s, cp 2500, 227.67 to 274.05 K), 60 kPa each, on the
    // table fin without banking: the low-pressure gas is redistributed into
    // the cold liquid's layers. Before, its design claimed its drops at
    // 96.8 % and rated 105.6 % of its allowance (the intermediate
    // distributor 26 kPa at the point, 37 kPa rated); now 97.2 and 96.3 %.
    cases.push_back({"low-pressure gas into a side liquid's layers, table fin",
                     ColdBox(DesignExchanger(4, 3, kFallingFactors),
                             {{true, true, 2.9248, 287.82, 186.57, 2.5e6, 2.5e4},
                              {false, true, 4.0254, 180.17, 282.32, 1.178e5, 16810.0},
                              {true, false, 0.7716, 274.93, 218.13, 1e6, 6e4},
                              {false, false, 0.2159, 227.67, 274.05, 1e6, 6e4, 2500.0}},
                             3),
                     false,
                     {{"StrGeom_Redistributed[2]", 1.0, 1000.0}},
                     0.02});
    // A gas at 60 bar (3.7837 kg/s, 317.01 to 200.19 K, 20 kPa) and a hot
    // liquid (1.3681 kg/s, 301.52 to 256.08 K) against a gas at 1.247 bar
    // (4.6483 kg/s, 192.86 to 310.07 K, 15 % of its pressure allowed) and a
    // cold liquid (1.062 kg/s, cp 2000, 254.53 to 306.53 K), 30 kPa each, on
    // the wavy fin, in two cores: before, it claimed and rated 101.8 % of the
    // allowance; now 96.7 %.
    cases.push_back({"low-pressure gas into a side liquid's layers, wavy fin, two cores",
                     ColdBox(DesignExchanger(4, CorrelatedFin::kWavy),
                             {{true, true, 3.7837, 317.01, 200.19, 6e6, 2e4},
                              {false, true, 4.6483, 192.86, 310.07, 1.247e5, 18705.0},
                              {true, false, 1.3681, 301.52, 256.08, 1e6, 3e4},
                              {false, false, 1.062, 254.53, 306.53, 1e6, 3e4, 2000.0}},
                             3),
                     false,
                     {{"StrGeom_Redistributed[2]", 1.0, 1000.0}, {"Exch_NumParallel", 2.0, 2.0}},
                     0.02});
    // A gas at 10 bar (4.0232 kg/s, 298.28 to 204.86 K, 30 kPa) and a hot
    // liquid (0.7574 kg/s, 281.72 to 235 K) against a gas at 1.112 bar
    // (4.4076 kg/s, 197.48 to 292.52 K, 17 % of its pressure allowed) and a
    // cold liquid (1.0332 kg/s, cp 2500, 237.96 to 260.92 K), 60 kPa each, on
    // the serrated fin with banking priority 2.
    cases.push_back({"low-pressure gas into a side liquid's layers, serrated fin, banking 2",
                     ColdBox(DesignExchanger(4, CorrelatedFin::kSerrated, "Design_BankingPriority = 2\n"),
                             {{true, true, 4.0232, 298.28, 204.86, 1e6, 3e4},
                              {false, true, 4.4076, 197.48, 292.52, 1.112e5, 18904.0},
                              {true, false, 0.7574, 281.72, 235.0, 1e6, 6e4},
                              {false, false, 1.0332, 237.96, 260.92, 1e6, 6e4, 2500.0}},
                             3),
                     false,
                     {{"StrGeom_Redistributed[2]", 1.0, 1000.0}},
                     0.02});
    // Five streams: a gas at 25 bar (4.5656 kg/s, 286.11 to 185.28 K, 30 kPa)
    // and a hot liquid (1.2963 kg/s, 272.96 to 240.36 K) against a gas at
    // 1.059 bar (5.0383 kg/s, 179.91 to 279.65 K, 19.55 kPa) and two cold
    // liquids (0.7029 kg/s, 237.97 to 271.37 K; 0.5094 kg/s, 235.57 to
    // 265.39 K; cp 2500), 60 kPa each, on the wavy fin with banking priority
    // 1. Before, its rating converged without a word on an intermediate
    // distributor friction of -138 kPa at a branch held at 22 kPa (the gas
    // enters at 105.9 kPa), the gas at 131 % of its allowance against 94 %
    // designed. Now its drop is counted: two cores, the gas at 97 % designed
    // and 95 % rated, every part of each drop a physical loss; the core does
    // not bear its outlets out (a liquid 1 K off), and the design says so.
    cases.push_back({"five streams, a low-pressure gas into a side liquid's layers",
                     ColdBox(DesignExchanger(5, CorrelatedFin::kWavy, "Design_BankingPriority = 1\n"),
                             {{true, true, 4.5656, 286.11, 185.28, 2.5e6, 3e4},
                              {false, true, 5.0383, 179.91, 279.65, 1.059e5, 19550.0},
                              {false, false, 0.7029, 237.97, 271.37, 1e6, 6e4, 2500.0},
                              {false, false, 0.5094, 235.57, 265.39, 1e6, 6e4, 2500.0},
                              {true, false, 1.2963, 272.96, 240.36, 1e6, 6e4}},
                             5),
                     false,
                     {{"StrGeom_Redistributed[2]", 1.0, 1000.0}},
                     0.02,
                     0.01,
                     true});
    // Five streams in two cores on the plain fin: a gas at 40 bar (2.322618
    // kg/s, 279.23 to 123.66 K) and a hot liquid (0.552322 kg/s, 243.37 to
    // 174.68 K, 10 bar) against a gas at 1.294 bar (2.06396224 kg/s, 116.03
    // to 269.43 K, 20 % of its pressure allowed) and two cold liquids
    // (0.478491 kg/s, cp 2000, 158.49 to 233.44 K; 0.606794 kg/s, cp 2500,
    // 185.26 to 229.98 K; 5 bar), 20 kPa each but the gas's. The first cold
    // liquid's main fin ends 2.35 mm outside the hot liquid's distributor
    // middle: the rating's grid puts both at the middle's place and passes
    // heat over the 51 mm out to the liquid's own distributor middle. Before,
    // the estimate left that out (0.59 K) and the design claimed its drops;
    // the liquid rated 1.43 K and 1.9 % off. Now estimated 1.47 K: named.
    cases.push_back({"five streams in two cores, a side liquid's edge lost in the rating's grid",
                     ColdBox(DesignExchanger(5, CorrelatedFin::kPlain),
                             {{true, true, 2.322618, 279.23, 123.66, 4e6, 2e4},
                              {false, true, 2.06396224, 116.03, 269.43, 1.294e5, 25880.0},
                              {false, false, 0.478491, 158.49, 233.44, 5e5, 2e4, 2000.0},
                              {false, false, 0.606794, 185.26, 229.98, 5e5, 2e4, 2500.0},
                              {true, false, 0.552322, 243.37, 174.68, 1e6, 2e4}},
                             5),
                     false,
                     {{"Exch_NumParallel", 2.0, 2.0}},
                     0.02,
                     0.01,
                     true});
    return cases;
}

//! A duty whose one core stands just over its stack limit. A gas at 10 bar
//! (2.2269 kg/s, 303.26 to 183.96 K, 25 kPa) against a gas at 1.108 bar
//! (2.049193101 kg/s, 176.76 to 294.71 K, 20 % of its pressure allowed) and
//! a cold liquid (0.081387 kg/s, cp 4000, 217.32 to 290.94 K, 50 kPa) on the
//! wavy fin with banking priority 2, at most 0.409 m deep: 1.2 % below the
//! 0.414 m of the one core it takes without the limit. The width, free and
//! below its limit, is bound by the stack, which leaves the whole layers
//! over it by their rounding; before, every core at 2 to 40 in parallel
//! was as deep as the one alone (0.414 to 0.421 m), only narrower, and the
//! later ones, their drops unused, grew wider and deeper (0.65 m at 40): no
//! design, error 372. Now the cores in parallel widen until their layers
//! fit: two of 0.400 m claim their drops and rate within.
std::vector<RateBackCase> StackLimitCases() {
    return {{"three streams, a stack limit 1.2 % below one core's depth",
             ColdBox(DesignExchanger(3, CorrelatedFin::kWavy, "Design_BankingPriority = 2\n", {6.0, 1.2, 0.409}),
                     {{true, true, 2.2269, 303.26, 183.96, 1e6, 2.5e4},
                      {false, true, 2.049193101, 176.76, 294.71, 1.108e5, 22160.0},
                      {false, false, 0.081387, 217.32, 290.94, 1e6, 5e4, 4000.0}},
                     3),
             false,
             {{"Exch_StackHeight", 0.0, 0.409}, {"Exch_NumParallel", 2.0, 2.0}},
             0.02}};
}

std::vector<RateBackCase> RateBackCases() {
    std::vector<RateBackCase> cases = BalancedShareCases();
    for (RateBackCase& c : RedistributedLowPressureCases()) cases.push_back(std::move(c));
    for (RateBackCase& c : StackLimitCases()) cases.push_back(std::move(c));
    // A gas at 5 bar cooled from 400 to 304 K by one warmed from 300 to 396 K
    // (96 kW, a 4 K approach), 20 kPa allowed: a core of about 4.7 m.
    cases.push_back({"two-stream gas",
                     DesignExchanger(2, 3, {0.005, 0.02}) +
                         DesignStream(1, true, 1.0, 400.0, 304.0, 5e5, 2e4, IdealGas(5e5)) +
                         DesignStream(2, false, 1.0, 300.0, 396.0, 5e5, 2e4, IdealGas(5e5)),
                     true});
    // A gas at 1.2 bar, 12 kW at a 20 K approach, 2 kPa allowed on a fin of
    // high friction: the drops set a core of about 0.25 m, designed to 93 to
    // 98 % of the allowance, with about 30 mm of main fin between its
    // distributors. The rating lays its grid in whole millimetres: half a
    // millimetre more main fin is 2 % more of its friction and its heat.
    cases.push_back({"drop-limited short core",
                     DesignExchanger(2, 3, {0.02, 0.08}) +
                         DesignStream(1, true, 0.3, 400.0, 360.0, 1.2e5, 2000.0, IdealGas(1.2e5)) +
                         DesignStream(2, false, 0.3, 300.0, 340.0, 1.2e5, 2000.0, IdealGas(1.2e5)),
                     true,
                     {},
                     0.02,
                     0.03});
    // A gas at 25 bar (1.926 kg/s, 300.92 to 185.65 K, 222 kW) against one
    // at 1.1 bar warmed from 182.94 to 297.33 K, 20 kPa (18 % of its
    // pressure) allowed, which its drop uses: along the core its density
    // falls by a fifth with its pressure. Before, the sizing took the main
    // fin from the inlet pressure less the distributor's change but not the
    // nozzle's, at the pressures of the sizing before it, and its rating
    // found the drop 1.8 % above the design's, over the allowance (main fin
    // +1.6 %, outlet distributor +2.7 %).
    cases.push_back({"low-pressure gas, 18 % of its pressure allowed",
                     DesignExchanger(2, 3, kFallingFactors) +
                         DesignStream(1, true, 1.926, 300.92, 185.65, 2.5e6, 2.5e4, IdealGas(2.5e6, 150.0)) +
                         DesignStream(2, false, 1.940817, 182.94, 297.33, 1.1e5, 2e4, IdealGas(1.1e5, 150.0)),
                     true,
                     {{"Strm_PressureDrop[2]", 0.95 * 2e4, 2e4}}});
    // A four-stream cold box without banking, at most 8 x 1.2 x 1.5 m: a gas
    // at 30 bar (3.254 kg/s, 299.28 to 124.99 K, 40 kPa allowed) and a hot
    // liquid (0.859 kg/s, cp 2500, 286.32 to 227.64 K, 20 kPa) against a gas
    // at 2 bar (121.09 to 294.30 K, 15 kPa) and a cold liquid (0.706 kg/s,
    // cp 2200, 208.92 to 292.30 K, 40 kPa). Its design claims, and its
    // rate-back converges with every outlet within 1 K, its duty within 2 %
    // and every drop within its allowance and 1 % of the design's.
    cases.push_back({"four streams without banking",
                     DesignExchanger(4, 3, kFallingFactors, {.length = 8.0}) +
                         DesignStream(1, true, 3.254, 299.28, 124.99, 3e6, 4e4, IdealGas(3e6, 100.0)) +
                         DesignStream(2, false, 3.254137429, 121.09, 294.30, 2e5, 1.5e4, IdealGas(2e5, 100.0)) +
                         DesignStream(3, true, 0.859, 286.32, 227.64, 3e6, 2e4, Liquid(2500.0, 100.0)) +
                         DesignStream(4, false, 0.706, 208.92, 292.30, 1.5e6, 4e4, Liquid(2200.0, 100.0)),
                     false,
                     {},
                     0.02});
    // Hot 1 (2 kg/s, 400 to 330 K) and hot 3 (3 kg/s, 380 to 330 K) against
    // cold 2 (5 kg/s, 300 to 358 K), 290 kW: stream 1 shares stream 3's
    // layers until it is redistributed into its own, so layer type 3 holds
    // stream 1's first stretch, the redistributor's other side and stream 3.
    cases.push_back({"three streams, one redistributed",
                     DesignExchanger(3, 3, {0.005, 0.02}) +
                         DesignStream(1, true, 2.0, 400.0, 330.0, 5e5, 2e4, Liquid()) +
                         DesignStream(2, false, 5.0, 300.0, 358.0, 5e5, 2e4, Liquid()) +
                         DesignStream(3, true, 3.0, 380.0, 330.0, 5e5, 2e4, Liquid()),
                     false});
    // The same with 4,000 Pa allowed for stream 1: below the 4.02 kPa the
    // case above designs it to once the loss across its redistribution
    // counts, so this allowance sets its nozzles (about 1.5 kPa designed);
    // without that loss counted, its design rated 10 % above its designed drop.
    cases.push_back({"three streams, the redistributed one drop-limited",
                     DesignExchanger(3, 3, {0.005, 0.02}) +
                         DesignStream(1, true, 2.0, 400.0, 330.0, 5e5, 4000.0, Liquid()) +
                         DesignStream(2, false, 5.0, 300.0, 358.0, 5e5, 2e4, Liquid()) +
                         DesignStream(3, true, 3.0, 380.0, 330.0, 5e5, 2e4, Liquid()),
                     false});
    // A vapour condensing at 350 K (360 K in, 345 K out, 163.75 kW) in a
    // vertical core against a liquid warmed from 300 to 310 K.
    std::string condensing = DesignExchanger(2, 1, {0.005, 0.02}) +
                             DesignStream(1, true, 1.0, 360.0, 345.0, 5e5, 2e4, CondensingAt350K()) +
                             DesignStream(2, false, 16.375, 300.0, 310.0, 5e5, 2e4, Liquid()) +
                             "Strm_InletMassQuality[1] = 1\nStrm_OutletMassQuality[1] = 0\n"
                             "VaporDensity[streams] = 2\nVaporDensity[per set] = 24\n";
    cases.push_back({"condensing", condensing, false});
    // A gas at 1.2 bar (0.5 kg/s, 400 to 330 K, 35 kW) against a liquid
    // (2 kg/s, 290 to 307.5 K): the gas's small allowance gives it full-end
    // distributors with their headers on the end faces, and it is sized to
    // its drop, which counts the friction across the end bar the rating's
    // profile takes from the core's end. Before, such a gas rated 6 to 13 %
    // over its allowance.
    for (const double allowed : {20.0, 400.0}) {
        cases.push_back({allowed < 100.0 ? "low-pressure gas by its drop, full ends, 20 Pa"
                                         : "low-pressure gas by its drop, full ends, 400 Pa",
                         DesignExchanger(2, 3, {0.005, 0.02}) +
                             DesignStream(1, true, 0.5, 400.0, 330.0, 1.2e5, allowed, IdealGas(1.2e5)) +
                             DesignStream(2, false, 2.0, 290.0, 307.5, 5e5, 5e4, Liquid()),
                         true, ReturnedDistributors(1, 1, 3, 1, 3)});
    }
    // A hot gas (1 kg/s, cp 1000) and a hot liquid (1 kg/s, cp 2200), both
    // 400 to 330 K, in layer sets of their own against a liquid (2 kg/s, cp
    // 4000) warmed from 300 to 328 K, 224 kW, on a fin whose factors fall
    // with Re. The liquid sets the core's length while the gas's drop holds
    // its layers: before, the liquid lost layers to its unused drop, the
    // core came back twice the length the duty needs, and its rating gave
    // 7 % more duty with the gas 11 K below its design outlet.
    cases.push_back({"three streams, two hot in layer sets of their own",
                     DesignExchanger(3, 3, kFallingFactors) +
                         DesignStream(1, true, 1.0, 400.0, 330.0, 5e5, 2e4, IdealGas(5e5)) +
                         DesignStream(2, true, 1.0, 400.0, 330.0, 5e5, 2e4, Liquid(2200.0)) +
                         DesignStream(3, false, 2.0, 300.0, 328.0, 5e5, 2e4, Liquid(4000.0)),
                     false,
                     {},
                     0.02});
    // Two gases of 3 kg/s (270 kW) within 0.4 m of width and depth: the
    // input gives no number of exchangers in parallel, and the search finds
    // the cores the duty needs. Before, the check's preset of one blocked the
    // search and the design ended over its depth limit.
    cases.push_back({"two gases in cores in parallel",
                     DesignExchanger(2, 3, kFallingFactors, {6.0, 0.4, 0.4}) +
                         DesignStream(1, true, 3.0, 400.0, 310.0, 5e5, 2e4, IdealGas(5e5)) +
                         DesignStream(2, false, 3.0, 300.0, 390.0, 5e5, 2e4, IdealGas(5e5)),
                     true,
                     {{"Exch_NumParallel", 2.0, 40.0}}});
    // Distributor types given: 3 and 4 for the gas, 5 and 6 for the liquid;
    // then 7 (its headers on both sides) and the full end for the gas, the
    // full end and 2 for the liquid. A design and the rating of its core
    // report the same fluxes and velocity heads at every end.
    const auto typesGiven = [](const std::string& given) {
        return DesignExchanger(2, 3, kFallingFactors, {}, given) +
               DesignStream(1, true, 0.6, 400.0, 330.0, 2e5, 5000.0, IdealGas(2e5)) +
               DesignStream(2, false, 1.0, 300.0, 342.0, 5e5, 3e4, Liquid());
    };
    cases.push_back({"distributor types 3 to 6",
                     typesGiven(GivenDistributors(1, 3, 3, 4, 1) + GivenDistributors(2, 5, 1, 6, 1)), true,
                     ReturnedDistributors(1, 3, 3, 4, 1)});
    cases.push_back({"distributor types 7, 1 and 2",
                     typesGiven(GivenDistributors(1, 7, 4, 1, 3) + GivenDistributors(2, 1, 3, 2, 1)), true,
                     ReturnedDistributors(1, 7, 4, 1, 3)});
    // Five gases at 20 bar: hot 1 and hot 3 (`hot1` and `hot3` kg/s), both
    // 450 to 300 K, against cold 2 (1.5 kg/s, 295 to 440 K), cold 4 (1 kg/s,
    // 295 to 400 K) and cold 5 (0.5 kg/s from 295 K to `outlet5`).
    const auto fiveGases = [](double hot1, double hot3, double outlet5) {
        return DesignExchanger(5, 3, {0.005, 0.02}) +
               DesignStream(1, true, hot1, 450.0, 300.0, 2e6, 2e4, IdealGas(2e6)) +
               DesignStream(2, false, 1.5, 295.0, 440.0, 2e6, 2e4, IdealGas(2e6)) +
               DesignStream(3, true, hot3, 450.0, 300.0, 2e6, 2e4, IdealGas(2e6)) +
               DesignStream(4, false, 1.0, 295.0, 400.0, 2e6, 2e4, IdealGas(2e6)) +
               DesignStream(5, false, 0.5, 295.0, outlet5, 2e6, 2e4, IdealGas(2e6));
    };
    // A redistribution into two layer sets. The five gases with hot 1 (1.3
    // kg/s) and hot 3 (1.05 kg/s) against cold 5 to 355 K, 352.5 kW. Stream 2
    // shares stream 4's layers beyond stream 4's outlet, and stream 4 is
    // redistributed in the same sense into stream 5's (its redistribution
    // suspended for want of room), so the sizing counts stream 2 in the
    // layers of all three at its outlet end. Before, stream 5's element list
    // left that stretch empty: the rating counted stream 2 in 18 of its 24
    // layers there and found its drop 16 % above the design's. (With cold 5
    // to 370 K stream 2's redistribution has no room beside stream 4's
    // distributor: it was built with its other side cut short there, and
    // is now suspended.)
    cases.push_back({"five streams, one redistributed into two layer sets",
                     fiveGases(1.3, 1.05, 355.0),
                     false,
                     {{"StrGeom_Redistributed[2]", 1.0, 1000.0},
                      {"Layer_NumStreams[4]", 2.0, 2.0},
                      {"Layer_NumStreams[5]", 2.0, 2.0}}});

    // Allowances far below the usual range: a gas at 1.05 bar (0.25 kg/s,
    // 390 to 330 K, 15 kW) against a liquid (0.5 kg/s from 285 K), both
    // allowed 5 Pa, then 2 Pa. The drops set cores in parallel whose main
    // fin is a millimetre or two between distributors of about 0.4 m; the
    // rating resolves that fin however short. Before, its grid merged the
    // fin's edges away: the 5 Pa design rated 73 % above its duty, the 2 Pa
    // one passed no heat at all.
    for (const double allowed : {5.0, 2.0}) {
        cases.push_back(
            {allowed > 3.0 ? "gas against a liquid, 5 Pa each" : "gas against a liquid, 2 Pa each",
             DesignExchanger(2, 3, kFallingFactors) +
                 DesignStream(1, true, 0.25, 390.0, 330.0, 1.05e5, allowed, IdealGas(1.05e5)) +
                 DesignStream(2, false, 0.5, 285.0, 285.0 + 15000.0 / (0.5 * 4180.0), 2e5, allowed, Liquid(4180.0)),
             true,
             {{"Layer_ElementLength[3]", 0.0005, 0.003}, {"Exch_NumParallel", 2.0, 20.0}}});
    }

    // Cores that do not bear their design out. Two gases at 1.05 and 1.1 bar
    // (0.2 kg/s from 390 K and 0.15 kg/s from 380 K, both to 330 K) against a
    // liquid (0.5 kg/s from 285 K), each allowed 5 Pa: the second gas's
    // distributors, 0.8 m long, need room the first section does not give,
    // and the 0.4 m added for them carries no heat in the design; but the
    // first gas and the liquid have main fin beside it, 250 times the 1.6 mm
    // the design counts for them. Before, the design said its drops were OK;
    // its rating gave 51 % more duty, the first gas 40 K colder and 113 % of
    // its allowed drop.
    cases.push_back({"two gases against a liquid, 5 Pa each",
                     DesignExchanger(3, 3, kFallingFactors) +
                         DesignStream(1, true, 0.2, 390.0, 330.0, 1.05e5, 5.0, IdealGas(1.05e5)) +
                         DesignStream(2, true, 0.15, 380.0, 330.0, 1.1e5, 5.0, IdealGas(1.1e5)) +
                         DesignStream(3, false, 0.5, 285.0, 285.0 + 19500.0 / (0.5 * 4180.0), 2e5, 5.0, Liquid(4180.0)),
                     false,
                     {},
                     0.005,
                     0.01,
                     true});
    // The five gases with hot 1 (1.38 kg/s) and hot 3 (0.92 kg/s) against
    // cold 5 to 340 K, 345 kW: stream 2 shares stream 4's layers (and so stream 5's) beyond stream 4's
    // outlet, and stream 4 stream 5's beyond stream 5's outlet, both
    // redistributions active. Beside stream 4's redistributor, 0.2 m that
    // carries no heat in the design, the hot streams and the cold stream 2
    // have main fin, about a tenth of their surface. Its rating puts stream 4
    // 3 K above its design outlet and stream 5 4.3 K below; before, the design
    // said its drops were OK.
    cases.push_back({"five streams, main fin beside a redistributor",
                     fiveGases(1.38, 0.92, 340.0),
                     false,
                     {{"StrGeom_Redistributed[2]", 1.0, 1000.0}, {"StrGeom_Redistributed[4]", 1.0, 1000.0}},
                     0.005,
                     0.01,
                     true});
    return cases;
}

//! The distributor fluxes and velocity heads of stream `i` ("[s]") a design
//! and its rating report: the same fluxes to rounding, the velocity heads
//! within 1 % (each at its own density of the stream), and one reported
//! where the other is.
void ExpectTheSameDistributorFluxes(const std::string& designed, const std::string& rated, const std::string& i) {
    for (const char* key : {"StrMflux_InletDistrib1", "StrMflux_InletDistrib2", "StrMflux_OutletDistrib1",
                            "StrMflux_OutletDistrib2", "StrRhoVSq_InletDistrib1", "StrRhoVSq_InletDistrib2",
                            "StrRhoVSq_OutletDistrib1", "StrRhoVSq_OutletDistrib2"}) {
        const std::optional<double> d = fixtures::FindResultKeyValue(designed, key + i);
        const std::optional<double> r = fixtures::FindResultKeyValue(rated, key + i);
        EXPECT_EQ(d.has_value(), r.has_value()) << key << i;
        if (!d || !r) continue;
        const double share = std::string_view(key).starts_with("StrMflux") ? 1e-9 : 0.01;
        EXPECT_NEAR(*r, *d, share * std::fabs(*d)) << key << i;
    }
}

//! What a warning 373 states of a stream: the shift of its outlet a rating
//! of the core gives [K], and the stream that sets the core's length.
struct StatedShift {
    double outlet;
    int limiting;
};

//! The warnings 373 of a design's output, by the stream each names.
std::map<int, StatedShift> StatedShifts(const std::string& out) {
    std::map<int, StatedShift> named;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("message 373 ", 0) != 0) continue;
        // Four reals, each with its kind, then the four integers: the
        // design, the stream, the stream that sets the length, 0.
        std::vector<std::string> fields;
        std::istringstream parts(line.substr(line.find(':') + 1));
        for (std::string field; std::getline(parts, field, ';');) fields.push_back(field);
        EXPECT_GE(fields.size(), 12u) << line;
        if (fields.size() < 12) continue;
        named[std::stoi(fields[9])] = {std::stod(fields[4]), std::stoi(fields[10])};
    }
    return named;
}

// The three streams of the table with a fin of flat factors: a stream's
// conductance then hardly grows with its layers, and no layer count brings
// the liquid's share of the surface into line with the gas's, which keeps
// the layers its drop needs. The design ends with the layer rules' answer and
// warning 373 names every stream, with the shift of its outlet a rating of
// the core gives: the gas and the cold liquid, which have more than their
// share of the surface (21 and 5 K), and the hot liquid, which sets the
// length and gives more heat to the cold liquid's surplus (8.7 K); before,
// only the first two were named. The rating of the core gives more than the
// design's duty, never less.
TEST(DesignRateBackSlow, ADesignWhoseSharesStayUnbalancedSaysSo) {
    ScratchDirectory dir;
    const std::string keys = dir / "design.keys";
    WriteWholeFile(keys, DesignExchanger(3, 3, {0.005, 0.02}) +
                             DesignStream(1, true, 1.0, 400.0, 330.0, 5e5, 2e4, IdealGas(5e5)) +
                             DesignStream(2, true, 1.0, 400.0, 330.0, 5e5, 2e4, Liquid(2200.0)) +
                             DesignStream(3, false, 2.0, 300.0, 328.0, 5e5, 2e4, Liquid(4000.0)));
    const Result design = Execute(keys, dir / "designed.keys");
    ASSERT_EQ(design.status, kExitCompleted) << design.err;
    EXPECT_FALSE(Has(design.err, "pressure drop targets achieved")) << design.err;

    const DesignAndRating run = DesignThenRate(dir, keys);
    ASSERT_FALSE(HasFailure());
    EXPECT_GT(ResultKeyValue(run.results, "ExchCalc_HeatLoad"), ResultKeyValue(run.returned, "ExchCalc_HeatLoad"));
    const std::map<int, StatedShift> named = StatedShifts(design.out);
    ASSERT_EQ(named.size(), 3u) << design.out;
    for (const auto& [s, stated] : named) {
        const std::string i = "[" + std::to_string(s) + "]";
        const double rated = ResultKeyValue(run.results, "Strm_OutletTemperature" + i) -
                             ResultKeyValue(run.returned, "Strm_OutletTemperature" + i);
        EXPECT_NEAR(stated.outlet, rated, 0.3 + 0.05 * std::fabs(rated)) << s;
        EXPECT_EQ(stated.limiting, 2) << s;  // the hot liquid sets the length
    }
}

// Cold boxes whose rating moves streams off their design: warning 373 names
// every stream whose rated outlet moves by more than 1 K or whose duty by
// more than 2 %, and states the outlet's shift, within 0.3 K and 5 % of the
// rated one. Five streams, each in layers of its own, the cold liquid setting
// the core's length against gases held to their drops (three streams have
// 1.5 to 1.8 times the surface their duties need, the hot liquid 1.04, which
// the margins alone did not name though it rates 3.7 K colder); four streams
// whose margins agree within 1 %, the liquids with distributors shorter than
// the gases' and the main fin beside the gases' distributors, where the
// design counts no heat, passing 1.5 kW between them: none was named, and the
// hot liquid rates 2.4 K colder.
struct ShiftWarningCase {
    const char* label;
    std::string keys;
};

std::vector<ShiftWarningCase> ShiftWarningCases() {
    const double from = kColdBoxCurvesFrom;
    return {{"five streams", DesignExchanger(5, 3, kFallingFactors) +
                                 DesignStream(1, true, 0.8, 350.0, 230.0, 3e5, 3000.0, IdealGas(3e5, from)) +
                                 DesignStream(2, false, 0.275, 220.0, 300.0, 5e5, 2e4, Liquid(4000.0, from)) +
                                 DesignStream(3, true, 0.5, 330.0, 240.0, 5e5, 2e4, Liquid(2200.0, from)) +
                                 DesignStream(4, false, 0.7, 225.0, 310.0, 1.3e5, 1e4, IdealGas(1.3e5, from)) +
                                 DesignStream(5, false, 0.5, 220.0, 315.0, 1e6, 3000.0, IdealGas(1e6, from))},
            {"four streams, heat beside the distributors",
             DesignExchanger(4, 3, kFallingFactors) +
                 DesignStream(1, true, 1.0, 400.0, 310.0, 5e5, 2e4, IdealGas(5e5, from)) +
                 DesignStream(2, false, 0.6, 300.0, 390.0, 3e5, 1e4, IdealGas(3e5, from)) +
                 DesignStream(3, false, 1.0, 300.0, 390.0, 5e5, 2e4, Liquid(1000.0, from)) +
                 DesignStream(4, true, 0.6, 400.0, 310.0, 5e5, 2e4, Liquid(1000.0, from))}};
}

class DesignShiftWarningSlow : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DesignShiftWarningSlow, NamesEveryStreamTheRatingMoves) {
    const ShiftWarningCase c = ShiftWarningCases()[GetParam()];
    ScratchDirectory dir;
    const std::string keys = dir / "design.keys";
    WriteWholeFile(keys, c.keys);
    const DesignAndRating run = DesignThenRate(dir, keys);
    ASSERT_FALSE(HasFailure());
    const std::map<int, StatedShift> named = StatedShifts(run.designOut);
    const int streams = static_cast<int>(ResultKeyValue(run.returned, "Exch_NumStreams"));
    int moved = 0;
    for (int s = 1; s <= streams; ++s) {
        const std::string i = "[" + std::to_string(s) + "]";
        const double outlet = ResultKeyValue(run.results, "Strm_OutletTemperature" + i) -
                              ResultKeyValue(run.returned, "Strm_OutletTemperature" + i);
        const double duty = std::fabs(ResultKeyValue(run.results, "Strm_HeatLoad" + i)) /
                                std::fabs(ResultKeyValue(run.returned, "Strm_HeatLoad" + i)) -
                            1.0;
        const bool moves = std::fabs(outlet) > 1.0 || std::fabs(duty) > 0.02;
        moved += moves ? 1 : 0;
        EXPECT_TRUE(!moves || named.contains(s)) << s << ": " << outlet << " K" << run.designOut;
        if (named.contains(s)) EXPECT_NEAR(named.at(s).outlet, outlet, 0.3 + 0.05 * std::fabs(outlet)) << s;
    }
    // The case still shows a core that moves a stream (the five streams'
    // moved two before the sizing took its gases' pressures settled).
    EXPECT_GE(moved, 1);
}

INSTANTIATE_TEST_SUITE_P(ColdBoxes, DesignShiftWarningSlow,
                         ::testing::Range<std::size_t>(0, ShiftWarningCases().size()), [](const auto& info) {
                             std::string label = ShiftWarningCases()[info.param].label;
                             for (char& ch : label)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return label;
                         });

// A gas whose nozzles are given (one of 80 mm bore at each end) against a
// gas of its own flow: through one core its nozzle loss alone is above its
// 2 kPa, so the one-core pass stops there and the search goes on to two
// cores, each with nozzles of its own, which meet the duty. The one-core
// pass says that it goes on, not that it failed, and so does the review; the
// design handed back is the two cores', without a warning.
TEST(DesignRateBackSlow, APassStoppedByItsNozzlesGoesOnToCoresInParallel) {
    ScratchDirectory dir;
    const std::string keys = dir / "design.keys";
    WriteWholeFile(keys, DesignExchanger(2, 3, kFallingFactors, {}, GivenNozzles(1, 0.08)) +
                             DesignStream(1, true, 0.5, 400.0, 330.0, 1.2e5, 2000.0, IdealGas(1.2e5)) +
                             DesignStream(2, false, 0.5, 300.0, 370.0, 5e5, 5e4, IdealGas(5e5)));
    const std::string designed = dir / "designed.keys";
    const Result design = Execute(keys, designed);
    ASSERT_EQ(design.status, kExitCompleted) << design.err;
    EXPECT_TRUE(Has(design.err, "Stop iteration.Nozzle loss alone above max dp for stream")) << design.err;
    EXPECT_TRUE(Has(design.err, "  nozzle loss over allowed dp: more cores in parallel next")) << design.err;
    EXPECT_TRUE(Has(design.err, "   Design 1,  1 parallel cores, nozzle loss over allowed dp")) << design.err;
    EXPECT_TRUE(Has(design.err, "   Design 2,  2 parallel cores, is OK")) << design.err;
    EXPECT_FALSE(Has(design.err, "failure: pressure drops high")) << design.err;
    EXPECT_FALSE(Has(design.err, "has not converged")) << design.err;
    EXPECT_FALSE(Has(design.out, "message 3")) << design.out;
    EXPECT_EQ(ResultKeyValue(ReadWholeFile(designed), "Exch_NumParallel"), 2.0);
}

// Two gases at 1.1 and 1.05 bar with 800 Pa allowed, held to one core within
// 0.1 m of width and depth: the design fails by far (error 372) and its
// pressures are no exchanger's, a negative absolute outlet pressure and a
// drop above the inlet pressure. A host reading keys only must tell: those
// values go back in error (status 6), and the pressures that can be do not.
TEST(DesignRateBackSlow, AFailedDesignHandsBackItsImpossiblePressuresInError) {
    ScratchDirectory dir;
    const std::string keys = dir / "design.keys";
    WriteWholeFile(keys, DesignExchanger(2, 3, {0.005, 0.02}, {6.0, 0.1, 0.1}, "Exch_NumParallel = 1\n") +
                             DesignStream(1, true, 2.0, 400.0, 320.0, 1.1e5, 800.0, IdealGas(1.1e5)) +
                             DesignStream(2, false, 2.0, 300.0, 380.0, 1.05e5, 800.0, IdealGas(1.05e5)));
    const std::string written = dir / "designed.keys";
    const Result design = Execute(keys, written);
    EXPECT_EQ(design.status, kExitErrors) << design.err;
    const std::string returned = ReadWholeFile(written);
    for (const std::string i : {"[1]", "[2]"}) {
        const double inlet = ResultKeyValue(returned, "Strm_InletPressure" + i);
        EXPECT_EQ(fixtures::StatusOfKey(returned, "Strm_InletPressure" + i), 0) << i;
        ASSERT_LT(ResultKeyValue(returned, "Strm_OutletPressure" + i), 0.0) << i;
        ASSERT_GT(ResultKeyValue(returned, "Strm_PressureDrop" + i), inlet) << i;
        for (const char* key :
             {"Strm_OutletPressure", "Strm_PressureDrop", "Strm_TotalPressureDrop", "Strm_PressureChange"})
            EXPECT_EQ(fixtures::StatusOfKey(returned, key + i), 6) << key << i;
    }
    // The points of the profiles: in error exactly where the pressure is 0 or
    // below, with the pressure change of the point.
    std::map<std::string, std::pair<double, int>> points;  // index: value, status
    std::istringstream lines(returned);
    for (std::string line; std::getline(lines, line);) {
        for (const std::string key : {"StreamPoint_Pressure[", "StreamPoint_PressureChange["}) {
            if (line.rfind(key, 0) != 0) continue;
            const std::string index = line.substr(key.size(), line.find(']') - key.size());
            points[key + index] = {std::stod(line.substr(line.find(" = ") + 3)),
                                   fixtures::StatusOfKey("\n" + line + "\n", line.substr(0, line.find(" = ")))};
        }
    }
    int negative = 0;
    for (const auto& [key, point] : points) {
        if (key.rfind("StreamPoint_Pressure[", 0) != 0) continue;
        const bool impossible = point.first <= 0.0;
        negative += impossible ? 1 : 0;
        const std::string change =
            "StreamPoint_PressureChange" + key.substr(std::string("StreamPoint_Pressure").size());
        EXPECT_EQ(point.second, impossible ? 6 : 0) << key;
        EXPECT_EQ(points[change].second, impossible ? 6 : 0) << change;
    }
    EXPECT_GT(negative, 0);
}

class DesignRateBackTableSlow : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DesignRateBackTableSlow, RatesBackToItsDutyAndDrops) {
    const RateBackCase c = RateBackCases()[GetParam()];
    ScratchDirectory dir;
    const std::string keys = dir / "design.keys";
    WriteWholeFile(keys, c.keys);
    const DesignAndRating run = DesignThenRate(dir, keys, c.notBorneOut);
    ASSERT_FALSE(HasFailure());

    // The returned design: every layer type adds up to the core length, and
    // the host's check of its keys takes them.
    const double core = ResultKeyValue(run.returned, "Exch_CoreLength");
    ASSERT_GT(core, 0.0);
    for (const double sum : LayerTypeLengths(run.returned)) EXPECT_NEAR(sum, core, 1e-6);
    const Result checked = Pfhx({"check", dir / "rate.keys", "-o", dir / "checked.keys"});
    EXPECT_EQ(checked.status, kExitCompleted) << checked.err;
    EXPECT_FALSE(Has(checked.err, "in error")) << checked.err;

    for (const ReturnedValue& v : c.returned) {
        EXPECT_GE(ResultKeyValue(run.returned, v.key), v.least) << v.key;
        EXPECT_LE(ResultKeyValue(run.returned, v.key), v.most) << v.key;
    }
    // Every part of every drop the rating gives is a loss the flow takes.
    EXPECT_FALSE(Has(run.ratingOut, "message 457 ")) << run.ratingOut;

    // A design whose core does not bear it out says so, names the streams
    // that move (warning 373) and claims nothing, and its rating shows why:
    // a duty 2 % off, an outlet 1 K off or a drop past its allowance. Every
    // other design is borne out.
    EXPECT_EQ(Has(run.designErr, "core does not bear out outlets/duties"), c.notBorneOut) << run.designErr;
    if (c.notBorneOut) {
        for (const char* claim : {"pressure drop targets achieved", "pressure drops OK", "parallel cores, is OK"})
            EXPECT_FALSE(Has(run.designErr, claim)) << claim << run.designErr;
        // The review of several saved designs calls the one handed back so.
        EXPECT_TRUE(!Has(run.designErr, "*** Design Review ***") ||
                    Has(run.designErr, "parallel cores, is not borne out"))
            << run.designErr;
        EXPECT_TRUE(Has(run.designOut, "message 373 ")) << run.designOut;
        const double duty = ResultKeyValue(run.returned, "ExchCalc_HeatLoad");
        bool off = std::fabs(ResultKeyValue(run.results, "ExchCalc_HeatLoad") - duty) > 0.02 * duty;
        const int n = static_cast<int>(ResultKeyValue(run.returned, "Exch_NumStreams"));
        for (int s = 1; s <= n; ++s) {
            const std::string i = "[" + std::to_string(s) + "]";
            off = off || std::fabs(ResultKeyValue(run.results, "Strm_OutletTemperature" + i) -
                                   ResultKeyValue(run.returned, "Strm_OutletTemperature" + i)) > 1.0;
            off = off || ResultKeyValue(run.results, "Strm_PressureDrop" + i) >
                             ResultKeyValue(c.keys, "Strm_MaxPressureLoss" + i);
        }
        EXPECT_TRUE(off);
        return;
    }

    for (const char* unconverged : {"message 441 ", "message 443 ", "message 444 "})
        EXPECT_FALSE(Has(run.ratingOut, unconverged)) << run.ratingOut;
    // The rating finds the design's duty, its outlets within 1 K and every
    // drop within its allowance and within 1 % of the design's own, and
    // counts every stream in the layers the design counts it in at each end.
    const double duty = ResultKeyValue(run.returned, "ExchCalc_HeatLoad");
    EXPECT_NEAR(ResultKeyValue(run.results, "ExchCalc_HeatLoad"), duty, c.duty * duty);
    const int streams = static_cast<int>(ResultKeyValue(run.returned, "Exch_NumStreams"));
    ASSERT_GE(streams, 2);
    for (int s = 1; s <= streams; ++s) {
        const std::string i = "[" + std::to_string(s) + "]";
        EXPECT_NEAR(ResultKeyValue(run.results, "Strm_OutletTemperature" + i),
                    ResultKeyValue(run.returned, "Strm_OutletTemperature" + i), 1.0)
            << s;
        for (const char* key : {"StrGeom_NumLayers", "StrGeom_Redistributed"})
            EXPECT_EQ(fixtures::FindResultKeyValue(run.results, key + i).value_or(0.0),
                      fixtures::FindResultKeyValue(run.returned, key + i).value_or(0.0))
                << key << i;
        // A redistributed stream's main-fin surface leaves out its
        // redistributor, as its rating does.
        if (fixtures::FindResultKeyValue(run.returned, "StrGeom_Redistributed" + i).value_or(0.0) > 0.0) {
            const double area = ResultKeyValue(run.returned, "StrGeom_SurfaceArea" + i);
            EXPECT_NEAR(ResultKeyValue(run.results, "StrGeom_SurfaceArea" + i), area, 1e-6 * area) << s;
        }
        ExpectTheSameDistributorFluxes(run.returned, run.results, i);
        // The design's outlet pressure and change are made as a rating's:
        // its friction, the gravity of its ends and its acceleration.
        const double change = ResultKeyValue(run.returned, "StrmDp_TotalFriction" + i) +
                              ResultKeyValue(run.returned, "StrmDp_TotalGravity" + i) +
                              ResultKeyValue(run.returned, "StrmDp_TotalAcceleration" + i);
        EXPECT_NEAR(ResultKeyValue(run.returned, "Strm_PressureChange" + i), change, 1e-9 * std::fabs(change)) << s;
        EXPECT_NEAR(ResultKeyValue(run.returned, "Strm_TotalPressureDrop" + i), -change, 1e-9 * std::fabs(change)) << s;
        EXPECT_NEAR(ResultKeyValue(run.returned, "Strm_OutletPressure" + i),
                    ResultKeyValue(run.returned, "Strm_InletPressure" + i) + change, 1e-6)
            << s;
        const double designed = ResultKeyValue(run.returned, "Strm_PressureDrop" + i);
        const double rated = ResultKeyValue(run.results, "Strm_PressureDrop" + i);
        ASSERT_GT(designed, 0.0) << s;
        EXPECT_LE(rated, ResultKeyValue(c.keys, "Strm_MaxPressureLoss" + i)) << s;
        EXPECT_NEAR(rated, designed, 0.01 * designed) << s;
        if (!c.dropParts) continue;
        for (const char* part : {"StrmDp_MainFinFriction", "StrmDp_InletDistributorFriction",
                                 "StrmDp_OutletDistributorFriction", "StrmDp_InletNozzle", "StrmDp_OutletNozzle"}) {
            const double d = ResultKeyValue(run.returned, part + i);
            EXPECT_NEAR(ResultKeyValue(run.results, part + i), d, c.parts * std::fabs(d)) << part << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignRateBackTableSlow, ::testing::Range<std::size_t>(0, RateBackCases().size()),
                         [](const auto& info) {
                             std::string label = RateBackCases()[info.param].label;
                             for (char& ch : label)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return label;
                         });

}  // namespace
}  // namespace pfhx
