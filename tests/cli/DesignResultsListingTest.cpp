// The design results report of the two-stream duty of
// tests/common/DesignDutyKeys.hpp (hot 400 to 340 K at 1 kg/s against cold 300
// to 330 K at 2 kg/s, liquids of density 800 kg/m3), as golden listings in unit
// systems 4, 2 and 5 on the 80-column unit, with the temperature and pressure
// profiles and the stream layout chart of the chosen design. A run through the
// host keys keeps its listings to itself; so the run is made in process and
// the reports are then printed here from the stores the run left, with the
// arguments the design driver passes.
//
// To write the listings after a deliberate change, run this program with
// PF_REGENERATE_LISTINGS=1 and review the files with git diff.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "design/report/WriteDesignResults.hpp"
#include "design/report/WriteStreamLayoutChart.hpp"
#include "design/report/WriteTemperaturePressureProfiles.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/services/RunStatus.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/DesignDutyKeys.hpp"
#include "tests/common/GoldenListing.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using pf::Int;
using pf::Real;
using pf::fixtures::ReportUnits;

const std::string kGoldenFolder = std::string(PF_SOURCE_DIR) + "/tests/cli/golden/";

//! The report of the chosen case in unit system `system`, as one text.
std::string Report(Int system) {
    ReportUnits units;
    units.pc(pf::kPcReportUnitSystem) = system;
    pf::RunStatus status{};
    const pf::CalculationStreamData& cs = pf::calculationStreamData;
    const pf::ExchangerBlockData& eb = pf::exchangerBlockData;
    pf::WriteDesignResults(units.pc, 0, pf::designStatusWords.words(pf::kDesignChosenCaseWord), eb.NumberOfStreams,
                           pf::compositeCurves.CompositePointCount, eb.OrientationFactor, cs.DesignFlowScaling,
                           cs.DesignAreaScaling, cs.MaximumDimensions, eb.FinMetalCode, eb.FlowDirectionSign,
                           pf::designControl.HotColdFlag, pf::designControl.LayerSetAllocation, status);
    std::string text;
    for (const std::string& line : units.Lines(ReportUnits::kColumns)) text += line + "\n";
    return text;
}

TEST(DesignResultsListingSlow, TwoStreamDutyInUnitSystemsFourTwoAndFive) {
    pf::fixtures::ScratchDirectory dir;
    const std::string file = dir / "duty.keys";
    pf::fixtures::WriteWholeFile(file, pf::fixtures::DesignDutyKeys(2));
    const fixtures::Result run = fixtures::Pfhx({"execute", file});
    ASSERT_EQ(run.status, kExitCompleted) << run.err;
    const Int chosen = pf::designStatusWords.words(pf::kDesignChosenCaseWord);
    ASSERT_GE(chosen, 1);

    const struct {
        Int system;
        const char* name;
    } listings[] = {{4, "design-results-si-absolute.txt"},
                    {2, "design-results-british.txt"},
                    {5, "design-results-british-absolute.txt"}};
    for (const auto& l : listings) {
        SCOPED_TRACE(l.name);
        pf::fixtures::CompareWithGoldenListing(kGoldenFolder + l.name, Report(l.system));
    }

    // Operating weight: the empty weight and each stream's hold-up full of its
    // densest phase, here liquid of 800 kg/m3 at both ends.
    const pf::DesignCase& dc = pf::designCaseStore.Cases(chosen);
    const Real holdUp = dc.StreamHoldUpVolume(1) + dc.StreamHoldUpVolume(2);
    ASSERT_GT(holdUp, 0.0);
    EXPECT_NEAR(dc.CaseWeights(pf::kWeightOperating),
                dc.CaseWeights(pf::kWeightEmpty) + pf::fixtures::DesignDuty::density * holdUp, 1e-6);
}

// The profiles walk the chosen design from end A to end B, the hot stream
// entering at end A and the cold one at end B, each in a layer set of its own;
// the chart draws each stream over the whole length with its entry marked.
TEST(DesignResultsListingSlow, ProfilesAndLayoutChartOfTheChosenDesign) {
    pf::fixtures::ScratchDirectory dir;
    const std::string file = dir / "duty.keys";
    pf::fixtures::WriteWholeFile(file, pf::fixtures::DesignDutyKeys(2));
    const fixtures::Result run = fixtures::Pfhx({"execute", file});
    ASSERT_EQ(run.status, kExitCompleted) << run.err;
    pf::DesignRunHeader header;
    header.ChosenCase = pf::designStatusWords.words(pf::kDesignChosenCaseWord);
    ASSERT_GE(header.ChosenCase, 1);
    const pf::ExchangerBlockData& eb = pf::exchangerBlockData;
    const pf::CompositeCurves& cc = pf::compositeCurves;
    ReportUnits units;
    units.pc(pf::kPcReportUnitSystem) = 4;
    pf::WriteTemperaturePressureProfiles(units.pc, header, 0, eb.NumberOfStreams, eb.FlowDirectionSign,
                                         pf::designControl.LayerSetAllocation);
    pf::WriteStreamLayoutChart(units.pc, 0, header.ChosenCase, eb.FlowDirectionSign, cc.StreamFirstPoint,
                               cc.StreamLastPoint, pf::designControl.LayerSetAllocation, cc.CompositePointCount,
                               eb.NumberOfStreams);
    std::string text;
    for (const std::string& line : units.Lines(ReportUnits::kColumns)) text += line + "\n";
    EXPECT_NE(text.find("\n        END A    " + std::string(50, '2') + "*    END B\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n                 *" + std::string(50, '1') + "  \n"), std::string::npos) << text;
    pf::fixtures::CompareWithGoldenListing(kGoldenFolder + "design-profiles-and-chart.txt", text);
}

//! One printed quantity of the design results page and the key that carries
//! it: the row's label, the key of each stream's value (a pair "in/out" for
//! the second), and the factor from the key's SI to the printed unit.
struct PrintedKey {
    const char* label;
    int occurrence;  //!< of rows with this label, from 1
    const char* key;
    const char* secondKey;  //!< the value after the "/", or nullptr
    double factor;
    const char* divisor = nullptr;  //!< a key the value is divided by (the allowed drop)
};

//! The numbers of stream k's field (from 1) of a row: one, or two around a "/".
std::vector<std::string> PrintedNumbers(const std::string& row, int k) {
    const std::size_t at = 23 + 14 * static_cast<std::size_t>(k - 1);
    std::string field = row.size() >= at + 14 ? row.substr(at, 14) : std::string();
    for (char& c : field)
        if (c == '/') c = ' ';
    std::istringstream in(field);
    std::vector<std::string> numbers;
    // A label longer than 23 characters reaches into the first field.
    for (std::string n; in >> n;)
        if (std::isdigit(static_cast<unsigned char>(n.front())) || n.front() == '-' || n.front() == '.')
            numbers.push_back(n);
    return numbers;
}

//! `value` with as many decimals as the printed text `like` shows, as the
//! report's edits write it ("787." for none).
std::string AsPrinted(double value, const std::string& like) {
    const std::size_t point = like.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(like.size() - point - 1);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s(text);
    if (decimals == 0 && point != std::string::npos) s += ".";
    // The edits leave out the 0 before the point of a fraction.
    if (like.rfind(".", 0) == 0 && s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        const bool zero = std::all_of(s.begin(), s.end(), [](char c) { return c == '-' || c == '0' || c == '.'; });
        if (zero) s.erase(0, 1);
    }
    return s;
}

// The design results page of the shipped design (examples/two-stream-design.keys)
// prints the numbers its keys carry, each to the digits it prints: the drop and
// its shares in the distributors and nozzles, of the allowed drop and of the
// actual one, the gravity and the whole change of pressure, the nozzle
// velocities, the temperature difference to the wall, the mean coefficient and
// fin efficiency, the area margin, the core's size and the streams' layers,
// surfaces and volumes.
TEST(DesignResultsListingSlow, ThePrintedQuantitiesAreTheirKeysToThePrintedDigits) {
    pf::fixtures::ScratchDirectory dir;
    const fixtures::Result run =
        fixtures::Pfhx({"execute", std::string(PF_SOURCE_DIR) + "/examples/two-stream-design.keys", "-o", dir / "k"});
    ASSERT_EQ(run.status, kExitCompleted) << run.err;
    const std::string keys = pf::fixtures::ReadWholeFile(dir / "k");
    const std::string report = Report(1);
    std::vector<std::string> lines;
    {
        std::istringstream in(report);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    const auto row = [&](const std::string& label, int occurrence) {
        for (const std::string& line : lines)
            if (line.rfind(label, 0) == 0 && --occurrence == 0) return line;
        return std::string();
    };
    const PrintedKey table[] = {
        {" PRESSURE DROP(DP) bar ", 1, "Strm_PressureDrop", nullptr, 1e-5},
        {" FRACTION OF MAX.DP USED ", 1, "Strm_PercentAllowedDP", nullptr, 0.01},
        {"    IN DISTRIBS.IN/OUT ", 1, "StrmDp_InletDistributorFriction", "StrmDp_OutletDistributorFriction", -1.0,
         "Strm_MaxPressureLoss"},
        {"    IN NOZZLES  IN/OUT ", 1, "StrmDp_InletNozzle", "StrmDp_OutletNozzle", -1.0, "Strm_MaxPressureLoss"},
        {"    IN DISTRIBS.IN/OUT ", 2, "StrmDpPc_InletDistributorFriction", "StrmDpPc_OutletDistributorFriction", 0.01},
        {"    IN NOZZLES  IN/OUT ", 2, "StrmDpPc_InletNozzle", "StrmDpPc_OutletNozzle", 0.01},
        {" GRAV.PRESS.CHANGE bar ", 1, "StrmDp_TotalGravity", nullptr, 1e-5},
        {" TOTAL PRESS.CHANGE  \" ", 1, "Strm_PressureChange", nullptr, 1e-5},
        {" NOZZLE VEL:IN/OUT m/s ", 1, "StrMflux_InletNozzleVelocity", "StrMflux_OutletNozzleVelocity", 1.0},
        {" HEAT TRANS.DELTA-T  K ", 1, "Strm_DeltaTmean", nullptr, 1.0},
        {" MEAN H.T.COEF. W/m2/K ", 1, "Strm_MeanHTC", nullptr, 1.0},
        {" MEAN FIN EFFICIENCY - ", 1, "Strm_MeanFinEfficiency", nullptr, 1.0},
        {" SURFACE AREA MARGIN - ", 1, "Strm_AreaRatio", nullptr, 1.0},
        {" NO.LAYERS PER EXCHANGER ", 1, "StrGeom_NumLayers", nullptr, 1.0},
        {" SURFACE AREA       m2 ", 1, "StrGeom_SurfaceArea", nullptr, 1.0},
        {" HOLD UP VOLUME     m3 ", 1, "StrGeom_Volume", nullptr, 1.0},
        {" NOZZLE DIAM.IN/OUT mm ", 1, "DistIn_NozzleIntDiameter", "DistOut_NozzleIntDiameter", 1000.0},
    };
    for (const PrintedKey& q : table) {
        const std::string printed = row(q.label, q.occurrence);
        ASSERT_FALSE(printed.empty()) << q.label << "\n" << report;
        for (int s = 1; s <= 2; ++s) {
            const std::string i = "[" + std::to_string(s) + "]";
            const std::vector<std::string> numbers = PrintedNumbers(printed, s);
            ASSERT_EQ(numbers.size(), q.secondKey ? 2u : 1u) << printed;
            const double divisor = q.divisor ? fixtures::ResultKeyValue(keys, q.divisor + i) : 1.0;
            for (std::size_t n = 0; n < numbers.size(); ++n) {
                const std::string key = std::string(n == 0 ? q.key : q.secondKey) + i;
                const double value = fixtures::ResultKeyValue(keys, key) * q.factor / divisor;
                EXPECT_EQ(numbers[n], AsPrinted(value, numbers[n])) << key << " = " << value << " in\n" << printed;
            }
        }
    }
    // The core: its length, stack height and width (mm) and its layers.
    const auto boxNumber = [&](const std::string& label) {
        for (const std::string& line : lines) {
            const std::size_t at = line.find(label);
            if (at == std::string::npos) continue;
            std::istringstream in(line.substr(at + label.size()));
            std::string n;
            in >> n;
            return n;
        }
        return std::string();
    };
    const struct {
        const char* label;
        const char* key;
        double factor;
    } box[] = {{"LENGTH =", "Exch_CoreLength", 1000.0},          {"STACK HEIGHT =", "Exch_StackHeight", 1000.0},
               {"LAYER WIDTH =", "Exch_CoreWidth", 1000.0},      {"LAYERS/EXCHANGER  =", "Exch_NumLayers", 1.0},
               {"WEIGHT (kg) empty =", "Exch_WeightEmpty", 1.0}, {"full of water =", "Exch_WeightFullWater", 1.0},
               {"operating =", "Exch_WeightOperating", 1.0}};
    for (const auto& b : box) {
        const std::string printed = boxNumber(b.label);
        ASSERT_FALSE(printed.empty()) << b.label << "\n" << report;
        EXPECT_EQ(printed, AsPrinted(fixtures::ResultKeyValue(keys, b.key) * b.factor, printed)) << b.key;
    }
}

// The outlet properties are taken at the inlet pressure less the whole allowed
// drop (500 - 20 kPa), not at the drop the design reached: stream 1 gets a
// second property curve at 480 kPa whose liquid is lighter, 700 kg/m3.
TEST(DesignResultsListingSlow, OutletPropertiesAtInletPressureLessAllowedDrop) {
    using D = pf::fixtures::DesignDuty;
    std::string keys =
        fixtures::Replaced(pf::fixtures::DesignDutyKeys(2), "NumberOfCurves[1] = 1\n", "NumberOfCurves[1] = 2\n");
    ASSERT_FALSE(HasFailure());
    std::ostringstream k;
    k << "PressureReference[2] = 480000\n";
    for (int p = 0; p < 7; ++p) {
        const int n = 24 + 1 + p;  // curve 2 of stream 1
        const Real T = 270.0 + 25.0 * p;
        k << "Temperature[" << n << "] = " << T << "\nSpecificEnthalpy[" << n << "] = " << D::cp * T
          << "\nVaporMassFraction[" << n << "] = 0\nLiquidDensity[" << n << "] = 700\nLiquidSpecificHeat[" << n
          << "] = " << D::cp << "\nLiquidViscosity[" << n << "] = " << D::viscosity << "\nLiquidThermalConductivity["
          << n << "] = " << D::conductivity << "\nLiquidSurfaceTension[" << n << "] = 0.02\n";
    }
    keys += k.str();
    pf::fixtures::ScratchDirectory dir;
    const std::string file = dir / "duty.keys";
    pf::fixtures::WriteWholeFile(file, keys);
    const fixtures::Result run = fixtures::Pfhx({"execute", file});
    ASSERT_EQ(run.status, kExitCompleted) << run.err;

    std::istringstream report(Report(4));
    std::string line, density;
    while (std::getline(report, line))
        if (line.rfind(" DENSITY ", 0) == 0) density = line;
    EXPECT_EQ(density.substr(23, 14), "    800/   700") << density;
}

}  // namespace
}  // namespace pfhx
