// The process conditions table against committed golden listings (to rewrite
// them after a deliberate change: PF_REGENERATE_LISTINGS=1, then review the
// difference), and its British units against NIST.

#include "design/setup/WriteProcessConditions.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "services/reports/PageControl.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "tests/common/GoldenListing.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;

const std::string kGoldenFolder = std::string(PF_SOURCE_DIR) + "/tests/design/golden/";

struct Stream {
    Real flow_kg_s, load_W, inletPressure_Pa, pressureChange_Pa, inletT_K, outletT_K, inletH_J_kg, inletQuality,
        outletQuality;
};

void SetStream(Int s, const Stream& v) {
    CalculationStreamData& cs = calculationStreamData;
    cs.MassFlow(s) = v.flow_kg_s;
    cs.HeatLoad(s) = v.load_W;
    cs.InletPressure(s) = v.inletPressure_Pa;
    cs.AllowedPressureDrop(s) = v.pressureChange_Pa;
    cs.InletTemperature(s) = v.inletT_K;
    cs.OutletTemperature(s) = v.outletT_K;
    cs.InletEnthalpy(s) = v.inletH_J_kg;
    cs.InletQuality(s) = v.inletQuality;
    cs.OutletQuality(s) = v.outletQuality;
}

class ProcessConditions : public ::testing::Test {
protected:
    // A hot stream of -1000 W, a cold stream of 990 W, and a stream without
    // load that is listed on both sides.
    void SetUp() override {
        ResetStore(calculationStreamData);
        SetStream(1, {1.5, -1000.0, 5.0e5, 2.0e4, 350.0, 300.0, 4.0e5, 1.0, 0.0});
        SetStream(2, {0.8, 990.0, 3.0e5, 1.5e4, 290.0, 320.0, 8.0e4, 0.0, 0.0});
        SetStream(3, {0.25, 0.0, 2.0e5, 1.0e3, 310.0, 310.0, 1.5e5, 0.5, 0.5});
    }
    void TearDown() override { ResetStore(calculationStreamData); }

    static constexpr Int kStreams = 3;
    static constexpr Real kFlowRateFactor = 1.1;
};

//! What each unit received, and the printer's line count, as one text.
std::string Listing(ReportUnits& units) {
    std::ostringstream text;
    const auto unit = [&](const char* name, Int number) {
        text << "== " << name << " ==\n";
        for (const std::string& line : units.Lines(number)) text << line << "\n";
    };
    const Int lineCount = units.pc(kPcLineCount);
    unit("printer unit", ReportUnits::kPrinter);
    unit("80-column unit", ReportUnits::kColumns);
    unit("third unit", ReportUnits::kScratch);
    text << "== printer line count " << lineCount << " ==\n";
    return text.str();
}

struct SystemCase {
    const char* label;
    Int unitSystem;
};

class ProcessConditionsListing : public ProcessConditions, public ::testing::WithParamInterface<SystemCase> {};

// Per unit system one listing of the three report flags: 0 writes on the
// trace unit (the 80-column unit) only, -1 on the printer and 80-column units,
// 1 on all three; the printer alone reserves n + 10 and n + 4 lines of its
// page (10 of 66 used before).
TEST_P(ProcessConditionsListing, EachFlagWritesOnItsUnits) {
    std::string listing;
    for (const Int flag : {0, -1, 1}) {
        ReportUnits units;
        units.pc(kPcReportUnitSystem) = GetParam().unitSystem;
        WriteProcessConditions(units.pc, ReportUnits::kColumns, flag, kStreams, kFlowRateFactor);
        listing += "==== report flag " + std::to_string(flag) + " ====\n" + Listing(units);
    }
    fixtures::CompareWithGoldenListing(kGoldenFolder + "process-conditions-" + GetParam().label + ".txt", listing);
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, ProcessConditionsListing,
                         ::testing::Values(SystemCase{"si", kUnitSystemSI}, SystemCase{"british", kUnitSystemBritish},
                                           SystemCase{"british-absolute", kUnitSystemBritishAbsolute}),
                         [](const auto& info) {
                             std::string name = info.param.label;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(ProcessConditions, TheSecondPartStartsANewPageWhenItsLinesDoNotFit) {
    ReportUnits units;
    units.pc(kPcReportUnitSystem) = kUnitSystemSI;
    units.pc(kPcLineCount) = 50;  // the first part's 13 lines fit, the second's 7 do not
    WriteProcessConditions(units.pc, ReportUnits::kColumns, -1, kStreams, kFlowRateFactor);
    EXPECT_EQ(units.pc(kPcLineCount), 3 + kStreams + 4);
    const Lines printed = units.Lines(ReportUnits::kPrinter);
    std::size_t header = 0;
    while (header < printed.size() && !IsPageHeaderRecord(printed[header])) ++header;
    ASSERT_LT(header, printed.size());
    ASSERT_GT(header, 0u);
    EXPECT_TRUE(printed[header - 1].starts_with(" HEAT LOAD WITH FLOWRATE FACTOR OF"));
    EXPECT_TRUE(printed.at(header + 3).starts_with(" STREAM -- PRESSURE --"));
    // The 80-column unit is not paged.
    for (const std::string& line : units.Lines(ReportUnits::kColumns)) EXPECT_FALSE(IsPageHeaderRecord(line));
}

//! The numbers of a printed line, in order.
std::vector<double> NumbersOf(const std::string& line) {
    std::vector<double> numbers;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        if (end != word.c_str() && *end == '\0') numbers.push_back(value);
    }
    return numbers;
}

TEST_F(ProcessConditions, BritishUnitsAgreeWithNist) {
    // One cold stream of 2 kg/s, 100 kW, 5 bar, 400 K. From NIST SP 811,
    // appendix B: 1 lb = 0.45359237 kg, so 2 kg/s = 15873.29 lb/h = 4.40925
    // lb/s; 1 psi = 6894.757 Pa, so 5 bar = 72.5189 psi; t/degF = 1.8 T/K -
    // 459.67, so 400 K = 260.33 degF; 1 Btu_IT/h = 0.2930711 W, so 100 kW =
    // 341214.2 Btu/h.
    ResetStore(calculationStreamData);
    SetStream(1, {2.0, 1.0e5, 5.0e5, 1.0e4, 400.0, 400.0, 1.0e5, 0.0, 0.0});
    ReportUnits units;
    units.pc(kPcReportUnitSystem) = kUnitSystemBritish;
    WriteProcessConditions(units.pc, ReportUnits::kColumns, 0, 1, 1.0);
    const Lines lines = units.Lines(ReportUnits::kColumns);

    std::size_t at = 0;
    while (at < lines.size() && !lines[at].starts_with("  1 COLD")) ++at;
    ASSERT_LT(at, lines.size());
    const std::vector<double> flowLine = NumbersOf(lines[at]);  // stream, lb/h, lb/s, Btu/h
    ASSERT_EQ(flowLine.size(), 4u) << lines[at];
    EXPECT_NEAR(flowLine[1], 15873.29, 0.5);    // printed to the pound per hour
    EXPECT_NEAR(flowLine[2], 4.40925, 0.0005);  // printed to 0.001 lb/s
    EXPECT_NEAR(flowLine[3], 341214.2, 341214.2 * 1e-4);

    const std::vector<double> stateLine = NumbersOf(lines.back());  // stream, psi, psi, degF, degF, ...
    ASSERT_EQ(stateLine.size(), 9u) << lines.back();
    EXPECT_NEAR(stateLine[1], 72.5189, 0.005);
    EXPECT_NEAR(stateLine[3], 260.33, 0.005);
    EXPECT_NEAR(stateLine[4], 260.33, 0.005);
}

}  // namespace
}  // namespace pf
