// The card-form input echo of a stream data set on the legacy path.
//
// Whole echoes are compared with golden files in tests/properties/golden/.
// To regenerate them after an intended change:
//   PF_REGENERATE_LISTINGS=1 build-test/tests/pf_tests_properties --gtest_filter='StreamPropertyInputEcho*'
// and review the difference (git diff tests/properties/golden).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "properties/legacy/LegacyDataSetInput.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/Types.hpp"
#include "tests/common/GoldenListing.hpp"
#include "tests/common/PropertyReportFixture.hpp"

namespace pf {
namespace {

using Lines = std::vector<std::string>;
const std::string kGoldenFolder = std::string(PF_SOURCE_DIR) + "/tests/properties/golden/";
constexpr Int kSet = 2;
constexpr Int kStream = 1;

PropertyWorkArrays& W() { return propertyWorkArrays(); }

class StreamPropertyInputEcho : public fixtures::PropertyReportUnitsTest {
protected:
    void SetUp() override {
        PropertyReportUnitsTest::SetUp();
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
    }
    void TearDown() override {
        PropertyReportUnitsTest::TearDown();
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
    }
    //! A fresh start for the next case of a table: the units' files emptied.
    void Restart() {
        TearDown();
        for (const std::string& file : {main_, scratch_}) std::filesystem::remove(file);
        SetUp();
    }
    std::string Listing() {
        std::ostringstream text;
        for (const std::string& line : Main()) text << line << "\n";
        text << "== line counter " << context_(kContextLineCount) << " ==\n";
        return text.str();
    }
};

//! Set 2, the second level of stream 1: a two-phase set of direct input with
//! `points` points in each table; liquid viscosities from `mu1` to `muN` Pa s.
void BuildSet(Int points, Real mu1, Real muN) {
    PropertyWorkArrays& w = W();
    w.SetStream(kSet) = kStream;
    w.StreamLevelRange(1, kStream) = 1;
    w.StreamLevelRange(2, kStream) = kSet;
    w.StreamMolecularWeight(kStream) = 18.015;
    w.LevelPressure(kSet) = 2.0e5;
    w.HeatLoadReferenceFlow(kSet) = 1.0;
    w.SetStreamDataSource(kSet) = 1;
    w.SetPhaseIndicator(kSet) = 2;
    w.SetComponentCount(kSet) = 1;
    w.ThxCode(kSet) = 1;
    w.PressureDependenceCode(kSet) = 2;
    w.DataSetTemperatureLimits(1, kSet) = 280.0;
    w.DataSetTemperatureLimits(2, kSet) = 420.0;
    w.DataSetOutputCode(1, kSet) = 1;
    w.DataSetOutputCode(2, kSet) = 1;
    propertyInputStore().StreamDataSetNames(kSet) = "WATER 2 BAR";
    w.LiquidPointCount(kSet) = points;
    w.VapourPointCount(kSet) = points;
    PropertyWorkArrays::ThxCurve& cv = w.Curves(kSet);
    cv.LevelPointCount = points;
    for (Int q = 1; q <= points; ++q) {
        const Real x = points > 1 ? static_cast<Real>(q - 1) / static_cast<Real>(points - 1) : 0.0;
        w.LiquidTable(q, 1, kSet) = 290.0 + 3.0 * static_cast<Real>(q);
        w.LiquidTable(q, 2, kSet) = 998.0 - static_cast<Real>(q);
        w.LiquidTable(q, 3, kSet) = 4180.0 + static_cast<Real>(q);
        w.LiquidTable(q, 4, kSet) = mu1 + (muN - mu1) * x;
        w.LiquidTable(q, 5, kSet) = 0.6 + 0.001 * static_cast<Real>(q);
        w.LiquidTable(q, 6, kSet) = 0.072 - 0.0001 * static_cast<Real>(q);
        cv.Temperature(q) = 390.0 + 0.5 * static_cast<Real>(q);
        cv.SpecificEnthalpy(q) = 5.0e5 + 2.2e6 * x;
        cv.Quality(q) = x;
        w.VapourTable(q, 1, kSet) = 394.0 + 2.0 * static_cast<Real>(q);
        w.VapourTable(q, 2, kSet) = 1.13 - 0.001 * static_cast<Real>(q);
        w.VapourTable(q, 3, kSet) = 2150.0 + static_cast<Real>(q);
        w.VapourTable(q, 4, kSet) = 13.0e-6;
        w.VapourTable(q, 5, kSet) = 0.027;
    }
}

struct Case {
    const char* label;
    const char* file;
    Int points;
    Int unitSystem;
    void (*adjust)();
};

TEST_F(StreamPropertyInputEcho, EchoesMatchTheGoldenFiles) {
    const std::vector<Case> cases{
        // 6 points: no continuation record; viscosities 0.0005 to 0.0008 Pa s
        // in centipoise with 5 decimals.
        {"six points", "CardEchoSixPoints.txt", 6, 1, [] {}},
        // 7 points: one continuation record holding point 7; no surface
        // tension at point 1, so no 316 records.
        {"seven points without surface tension", "CardEchoSevenPoints.txt", 7, 1,
         [] { W().LiquidTable(1, 6, kSet) = NotGivenReal; }},
        // 24 points with a flow of 2 kg/s: three continuation records, heat
        // loads; viscosities of 2 and 5 Pa s print with 2 decimals.
        {"twenty-four points, heat loads", "CardEchoHeatLoads.txt", 24, 3,
         [] {
             W().HeatLoadReferenceFlow(kSet) = 2.0;
             for (Int q = 1; q <= 24; ++q) W().LiquidTable(q, 4, kSet) = q <= 12 ? 2.0 : 5.0;
         }},
        // Source stored as -1 prints 8 with its words; unit system 4 in kelvin.
        {"Kaldor source in kelvin", "CardEchoKaldorKelvin.txt", 6, 4, [] { W().SetStreamDataSource(kSet) = -1; }},
        // British units without the offset: degrees Rankine, as the reports.
        {"British units without offset", "CardEchoRankine.txt", 6, 5, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Restart();
        context_(kContextUnitSystem) = c.unitSystem;
        BuildSet(c.points, 0.0005, 0.0008);
        c.adjust();
        PrintStreamPropertyInput(context_, kSet);
        fixtures::CompareWithGoldenListing(kGoldenFolder + c.file, Listing());
    }
}

TEST_F(StreamPropertyInputEcho, NoMainUnitPrintsNothingAndReservesNothing) {
    BuildSet(6, 0.0005, 0.0008);
    context_(kContextMainUnit) = 0;
    PrintStreamPropertyInput(context_, kSet);
    EXPECT_EQ(context_(kContextLineCount), 10);
    EXPECT_EQ(context_(kContextPageNumber), 1);
}

}  // namespace
}  // namespace pf
