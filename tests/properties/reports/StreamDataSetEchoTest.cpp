// A stream data set written as property input lines: the bank copy (mode 3)
// and the input echoes (modes 1 and 0) of the data-set report.
//
// Whole listings are compared with golden files in tests/properties/golden/.
// To regenerate them after an intended change:
//   PF_REGENERATE_LISTINGS=1 build-test/tests/pf_tests_properties --gtest_filter='StreamDataSetEcho*'
// and review the difference (git diff tests/properties/golden).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "properties/reports/PropertyReports.hpp"
#include "properties/reports/StreamDataSetEcho.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "support/Types.hpp"
#include "tests/common/GoldenListing.hpp"
#include "tests/common/PropertyReportFixture.hpp"

namespace pf {
namespace {

using Lines = std::vector<std::string>;
using fixtures::ReadLines;

const std::string kGoldenFolder = std::string(PF_SOURCE_DIR) + "/tests/properties/golden/";
constexpr Int kBankUnit = 33;
constexpr Int kRows = 0;
constexpr Int kCards = 1;
constexpr Int kSet = 1;
constexpr Int kStream = 1;

PropertyWorkArrays& W() { return propertyWorkArrays(); }
PropertyInputStore& In() { return propertyInputStore(); }

class StreamDataSetEcho : public fixtures::PropertyReportUnitsTest {
protected:
    void SetUp() override {
        PropertyReportUnitsTest::SetUp();
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
        ASSERT_TRUE(numberedUnits.Open(kBankUnit, bank_));
    }
    void TearDown() override {
        PropertyReportUnitsTest::TearDown();
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
    }
    Lines Bank() {
        numberedUnits.Close(kBankUnit);
        return ReadLines(bank_);
    }
    //! A fresh start for the next case of a table: the units' files emptied.
    void Restart() {
        TearDown();
        for (const std::string& file : {main_, scratch_, bank_}) std::filesystem::remove(file);
        SetUp();
    }
    //! Both report units and the bank unit, as a golden file holds them.
    std::string Listing() {
        std::ostringstream text;
        text << "== main unit ==\n";
        for (const std::string& line : Main()) text << line << "\n";
        text << "== scratch unit ==\n";
        for (const std::string& line : Scratch()) text << line << "\n";
        text << "== bank unit ==\n";
        for (const std::string& line : Bank()) text << line << "\n";
        text << "== line counter " << context_(kContextLineCount) << " ==\n";
        return text.str();
    }
    std::string bank_ = dir_ / "bank";
};

//! A directly input two-phase set of stream 1 (set 1): `liquid` liquid points
//! from 280 K up in steps of 2 K, a curve of `curve` points from 300 K (the
//! bubble point first, the dew point last) and three vapour points; water-like
//! values, enough to see each column's field.
void BuildInputSet(Int liquid, Int curve) {
    PropertyWorkArrays& w = W();
    w.SetStream(kSet) = kStream;
    w.StreamLevelRange(1, kStream) = kSet;
    w.StreamLevelRange(2, kStream) = kSet;
    w.StreamMolecularWeight(kStream) = 18.015;
    w.LevelPressure(kSet) = 1.01325e5;
    w.HeatLoadReferenceFlow(kSet) = 1.0;
    w.SetStreamDataSource(kSet) = 1;
    w.SetPhaseIndicator(kSet) = 2;
    w.SetComponentCount(kSet) = 1;
    w.SetDatabankCode(kSet) = 42;
    w.ThxCode(kSet) = 1;
    w.PressureDependenceCode(kSet) = 2;
    for (Int d = 1; d <= 4; ++d) w.DataSetOutputCode(d, kSet) = d == 1 ? 1 : 0;
    In().StreamDataSetNames(kSet) = "WATER 1 ATM";
    In().StreamDataSetTitles(kSet) = "Cooling water";
    w.LiquidPointCount(kSet) = liquid;
    for (Int q = 1; q <= liquid; ++q) {
        const Real x = static_cast<Real>(q - 1);
        w.LiquidTable(q, 1, kSet) = 280.0 + 2.0 * x;
        w.LiquidTable(q, 2, kSet) = 1000.0 - 0.5 * x;
        w.LiquidTable(q, 3, kSet) = 4190.0 - x;
        w.LiquidTable(q, 4, kSet) = 1.0e-3 - 2.0e-5 * x;
        w.LiquidTable(q, 5, kSet) = 0.58 + 0.002 * x;
        w.LiquidTable(q, 6, kSet) = 0.074 - 0.0002 * x;
    }
    PropertyWorkArrays::ThxCurve& cv = w.Curves(kSet);
    cv.LevelPointCount = curve;
    cv.LevelBubbleIndex = 1;
    cv.LevelDewIndex = curve;
    for (Int j = 1; j <= curve; ++j) {
        const Real x = static_cast<Real>(j - 1) / static_cast<Real>(curve - 1);
        cv.Temperature(j) = 300.0 + static_cast<Real>(j);
        cv.SpecificEnthalpy(j) = 1.0e5 + 2.2e6 * x;
        cv.Quality(j) = x;
    }
    w.VapourPointCount(kSet) = 3;
    for (Int q = 1; q <= 3; ++q) {
        const Real x = static_cast<Real>(q - 1);
        w.VapourTable(q, 1, kSet) = 373.124 + 10.0 * x;
        w.VapourTable(q, 2, kSet) = 0.5977 - 0.01 * x;
        w.VapourTable(q, 3, kSet) = 2077.4 - 5.0 * x;
        w.VapourTable(q, 4, kSet) = 12.27e-6 + 1.0e-7 * x;
        w.VapourTable(q, 5, kSet) = 0.0251 + 0.0005 * x;
    }
}

struct GoldenCase {
    const char* label;
    const char* file;
    Int mode;
    Int form;
    Int liquid;
    Int curve;
    void (*adjust)();
};

TEST_F(StreamDataSetEcho, ListingsMatchTheGoldenFiles) {
    const std::vector<GoldenCase> cases{
        // 13 liquid points: cards " 311 ", " 311A" and " 311B".
        {"bank copy in cards", "EchoBankCopyCards.txt", kReportBankCopy, kCards, 13, 5, [] {}},
        {"bank copy in rows", "EchoBankCopyRows.txt", kReportBankCopy, kRows, 13, 5, [] {}},
        // The T-h-x code 2 leaves cards 322 and 323 out, with their legend.
        {"echo of errors in cards, T-h-x code 2", "EchoErrorsCardsThx2.txt", kReportEchoErrors, kCards, 7, 5,
         [] { W().ThxCode(kSet) = 2; }},
        // A flow of 2 kg/s: heat loads, in kW.
        {"echo with heat loads in rows", "EchoHeatLoadRows.txt", kReportEchoInput, kRows, 3, 4,
         [] { W().HeatLoadReferenceFlow(kSet) = 2.0; }},
        {"echo of a user-bank set with line 305", "EchoUserBankLine305.txt", kReportEchoInput, kCards, 3, 4,
         [] {
             W().SetStreamDataSource(kSet) = 2;
             In().StreamDataSetAltNames(kSet) = "MYBANK WATER";
             In().Line305Values(1, kSet) = 100.0;
             In().Line305Values(2, kSet) = 0.8;
             In().Line305Values(3, kSet) = 0.9;
         }},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.label);
        Restart();
        BuildInputSet(c.liquid, c.curve);
        c.adjust();
        PrintStreamDataSet(context_, c.mode == kReportBankCopy ? kBankUnit : 0, c.mode, kSet, c.form);
        fixtures::CompareWithGoldenListing(kGoldenFolder + c.file, Listing());
    }
}

//! The values of the lines of a card, in the order written.
std::vector<double> CardValues(const Lines& lines, const std::string& card) {
    std::vector<double> values;
    for (const std::string& line : lines) {
        if (line.rfind(card, 0) != 0 || line.size() < 5) continue;
        for (std::size_t at = 5; at + 10 <= line.size(); at += 10) values.push_back(std::stod(line.substr(at, 10)));
    }
    return values;
}

TEST_F(StreamDataSetEcho, BankCopyOfATwentySixPointCurveKeepsTheSameTwentyFourPointsInBothForms) {
    BuildInputSet(3, 26);
    PrintStreamDataSet(context_, kBankUnit, kReportBankCopy, kSet, kRows);
    const Lines rows = Bank();
    std::vector<double> rowTemperatures;
    for (const std::string& line : rows)
        if (line.rfind(" 320   ", 0) == 0) rowTemperatures.push_back(std::stod(line.substr(10, 7)));
    ASSERT_EQ(rowTemperatures.size(), 24u);
    EXPECT_NEAR(rowTemperatures.front(), 302.0 - 273.15, 0.005);  // point 2
    EXPECT_NEAR(rowTemperatures.back(), 325.0 - 273.15, 0.005);   // point 25

    ASSERT_TRUE(numberedUnits.Open(kBankUnit, bank_));
    PrintStreamDataSet(context_, kBankUnit, kReportBankCopy, kSet, kCards);
    const std::vector<double> cards = CardValues(Bank(), " 321");
    ASSERT_EQ(cards.size(), 24u);
    // The card form writes the rows' points, so the vapour end is kept.
    EXPECT_NEAR(cards.front(), 302.0 - 273.15, 0.005);
    EXPECT_NEAR(cards.back(), 325.0 - 273.15, 0.005);
}

TEST_F(StreamDataSetEcho, OutputDigitRoutesTheEchoAndErrorsGoToBothUnits) {
    struct Case {
        const char* label;
        Int mode;
        Int digit;
        bool main;
        bool scratch;
    };
    const std::vector<Case> cases{{"digit 0", kReportEchoInput, 0, false, false},
                                  {"digit 1", kReportEchoInput, 1, true, false},
                                  {"digit 2", kReportEchoInput, 2, false, true},
                                  {"digit 3", kReportEchoInput, 3, true, true},
                                  {"errors whatever the digit", kReportEchoErrors, 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Restart();
        BuildInputSet(3, 4);
        W().DataSetOutputCode(1, kSet) = c.digit;
        const Int lineCount = context_(kContextLineCount);
        PrintStreamDataSet(context_, 0, c.mode, kSet, kCards);
        EXPECT_EQ(!Main().empty(), c.main);
        EXPECT_EQ(!Scratch().empty(), c.scratch);
        if (!c.main) {
            EXPECT_EQ(context_(kContextLineCount), lineCount);
        }
    }
}

TEST_F(StreamDataSetEcho, GeneratedSetShowsItsVleLegendAndEndsWithTheStreamsComponents) {
    BuildInputSet(3, 4);
    PropertyWorkArrays& w = W();
    w.SetStreamDataSource(kSet) = 4;
    w.VleMethodCode(kSet) = 4;
    w.ThxCode(kSet) = 3;
    w.DataSetTemperatureLimits(1, kSet) = 250.0;
    w.DataSetTemperatureLimits(2, kSet) = 400.0;
    w.StreamFirstComponent(kStream) = 1;
    w.StreamLastComponent(kStream) = 1;
    w.ComponentByPosition(1, kStream) = 1;
    w.PositionOfComponent(1, kStream) = 1;
    In().ComponentDataSetNames(1) = "WATER";
    PrintStreamDataSet(context_, 0, kReportEchoInput, kSet, kCards);
    const Lines main = Main();
    const std::string legend = std::string(76, ' ') + "         DAPS VLE METHOD = 4 : PENG ROBINSON";
    EXPECT_NE(std::find(main.begin(), main.end(), legend), main.end());
    // A generated set shows its curve alone: T-h-x code 3 leaves card 322 out.
    bool liquid = false, vapour = false, card322 = false, card323 = false;
    for (const std::string& line : main) {
        liquid = liquid || line.rfind(" 311", 0) == 0;
        vapour = vapour || line.rfind(" 331", 0) == 0;
        card322 = card322 || line.rfind(" 322", 0) == 0;
        card323 = card323 || line.rfind(" 323", 0) == 0;
    }
    EXPECT_FALSE(liquid);
    EXPECT_FALSE(vapour);
    EXPECT_FALSE(card322);
    EXPECT_TRUE(card323);
    // The component table of the stream follows, then the closing rule.
    bool water = false;
    for (const std::string& line : main) water = water || line.find("WATER") != std::string::npos;
    EXPECT_TRUE(water);
    EXPECT_EQ(main.back(), std::string(2, ' ') + std::string(77, '-'));
}

}  // namespace
}  // namespace pf
