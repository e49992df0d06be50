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
