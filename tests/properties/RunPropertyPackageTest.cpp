/*
 * Runs the property package from entry to exit on a job with no property input, so that a run gets
 * only as far as its loaders, and checks what it leaves behind. The results are read from the
 * message log, the error count in the run status, the process-wide property stores and the report
 * files in a scratch folder. These stores and the numbered units outlive a test, so the fixtures
 * set them before the test body and put them back afterwards. A unit is closed before its file is
 * read. A second fixture checks how the scratch report is copied to another unit.
 */
#include "properties/RunPropertyPackage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "deck/PropertyBankLineFiler.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/ProgramIdentification.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/WorkFileTable.hpp"
#include "tests/common/ScratchDirectory.hpp"
#include "tests/common/StoreResetCheck.hpp"
#include "tests/properties/LoggedMessages.hpp"

namespace pf {
namespace {

using fixtures::ReadLines;
using Lines = std::vector<std::string>;

constexpr Int kRunPrinter = 16;
constexpr Int kOwnUnit = kPropertyReportUnit;
constexpr Int kScratch = kPropertyScratchUnit;
//! The engine number under which the package records an error of its own.
constexpr Int kPackageError = 831;
//! Message 801: no usable property data for a stream.
constexpr Int kNoPropertyDataMessage = 801;

//! The package's report and scratch units open in a private folder, an empty
//! message log, the package's identification as start-up sets it, and the job
//! the stream property set-up gives a two-stream run.
class PropertyPackageDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(numberedUnits.Open(kRunPrinter, printer_));
        ASSERT_TRUE(numberedUnits.Open(kOwnUnit, own_));
        ASSERT_TRUE(numberedUnits.Open(kScratch, scratch_));
        // The package is not handed these two unit numbers as arguments; they go into entries 1
        // and 2 of the work file table. The copy tests below likewise name only the target and set
        // entry 2 for the scratch unit.
        workFileTable.units(1) = kOwnUnit;
        workFileTable.units(2) = kScratch;
        Real version = 0.0;
        FixedText<1> letter;
        FixedText<6> code;
        FixedText<60> title;
        SetPropertyPackageIdentification(version, letter, code, title);
        ClearMessageLog(status_);
        job_(kJobPrinterUnit) = kRunPrinter;
        job_(kJobLinesPerPage) = 66;
        job_(kJobPrintMode) = kPrintOnOwnUnit;
        job_(kJobUnitSystem) = 1;
        job_(kJobStreamCount) = 2;
        job_(kJobRunNumber) = 1;
        job_(kJobDefaultSurfaceTension) = 10;
        job_(kJobHostMode) = 1;
        inUse_.fill(1, 2, 1);
        // Far above the 0.1 Pa limit, so ERROR P16 appears only where a test lowers a pressure
        // itself.
        pressures_.fill(1.0e5);
    }
    void TearDown() override {
        numberedUnits.CloseAll();
        workFileTable = WorkFileTable{};
        propertyPackageModes = PropertyPackageModes{};
        propertyInputStore().PropertyLine300Units.fill(0);
        ResetPropertyWorkArrays();
    }

    //! Runs the package on no property input at all: the loaders find no
    //! data set for stream 1 (message 801), so the package ends after loading
    //! with its banner for fatal errors.
    void Run(Real tLow_K = 250.0, Real tHigh_K = 350.0) {
        PrintControl printControl{};
        PropertyBankLineFiler bankFiler(printControl);
        RunPropertyPackage(job_, 20, inUse_, compositions_, pressures_, tLow_K, tHigh_K, FixedText<5>("ZEBL1"),
                           bankFiler, status_);
        // Guards the assumption the tests rest on: the run did reach the loaders and failed there
        // for lack of data.
        EXPECT_GT(status_(kRunErrors), 0);
        EXPECT_NE(FirstEntryOf(kNoPropertyDataMessage), 0);
    }

    //! The streams the package reported ERROR P16 for, in order.
    std::vector<Int> StreamsWithP16() const {
        std::vector<Int> streams;
        // The log counts from 1. Message 831 is shared by the package's own errors, so the first
        // integer parameter has to pick out P16; the second holds the stream number.
        for (Int e = 1; e <= messageLog.entryCount; ++e)
            if (messageLog.numbers(e) == kPackageError && messageLog.integerParameters(1, e) == 16)
                streams.push_back(messageLog.integerParameters(2, e));
        return streams;
    }

    // Leaves the unit closed, so a loop that runs the package again has to open it first, as the
    // print-mode test does.
    Lines Closed(Int unit, const std::string& path) {
        numberedUnits.Close(unit);
        return ReadLines(path);
    }

    // Must stay declared ahead of the three paths: members are initialised in declaration order,
    // and the paths are built from it.
    fixtures::ScratchDirectory dir_;
    std::string printer_ = dir_ / "CASE.VYL";
    std::string own_ = dir_ / "CASE.VYP";
    std::string scratch_ = dir_ / "scratch";
    PropertyPackageJob job_{};
    IntArray1<20> inUse_{};
    RealArray2<20, 20> compositions_{FillWith, NotGivenReal};
    RealArray1<20> pressures_{};
    // Starts at 7 instead of zero so that a count nobody resets is noticed: 20 streams at zero
    // pressure must give 21 errors, where a leftover 7 would make it 28.
    RunStatus status_{FillWith, 7};
};

TEST_F(PropertyPackageDriverTest, StreamCountOfZeroOrAboveTwentyMeansTwentyStreams) {
    struct Case {
        const char* label;
        Int jobStreams;
        Int streams;
    };
    for (const Case& c : {Case{"zero", 0, 20}, Case{"25", 25, 20}, Case{"three", 3, 3}, Case{"twenty", 20, 20}}) {
        SCOPED_TRACE(c.label);
        // StreamsWithP16 reads the whole log, so entries of the previous case would otherwise be
        // counted again.
        ClearMessageLog(status_);
        job_(kJobStreamCount) = c.jobStreams;
        // With zero pressure in all 20 columns, each stream the package looks at yields one P16,
        // so the list of P16 errors shows which streams it went through.
        pressures_.fill(0.0);
        Run();
        std::vector<Int> expected;
        for (Int s = 1; s <= c.streams; ++s) expected.push_back(s);
        EXPECT_EQ(StreamsWithP16(), expected);
        // The counts start from zero; message 801 (stream 1 has no property
        // data) is the one error besides P16.
        EXPECT_EQ(status_(kRunErrors), c.streams + 1);
    }
}

TEST_F(PropertyPackageDriverTest, StreamPressureBelowOneTenthPascalIsErrorP16NamingTheStream) {
    struct Case {
        const char* label;
        Real pressure_Pa;
        std::vector<Int> streams;
    };
    // The limit itself is accepted: 0.1 Pa gives no P16, 0.05 Pa does. Stream 1 stays at 1.0e5 Pa,
    // so only stream 2 can be named.
    for (const Case& c : {Case{"0.05 Pa", 0.05, {2}}, Case{"0.1 Pa", 0.1, {}}, Case{"zero", 0.0, {2}}}) {
        SCOPED_TRACE(c.label);
        ClearMessageLog(status_);
        pressures_(2) = c.pressure_Pa;
        Run();
        EXPECT_EQ(StreamsWithP16(), c.streams);
        EXPECT_EQ(status_(kRunErrors), static_cast<Int>(c.streams.size()) + 1);  // and message 801
    }
}

TEST_F(PropertyPackageDriverTest, ReverseOrderTakesStreamIFromColumnTwentyOneLessI) {
    // Without the reversal a two-stream job would take columns 1 and 2, both at 1.0e5 Pa, and
    // report no P16. Reversed, stream 1 reads column 21 - 1 = 20 and stream 2 column 19.
    job_(kJobReverseOrder) = 1;
    pressures_(20) = 0.05;  // column 20 is stream 1's
    Run();
    EXPECT_EQ(StreamsWithP16(), std::vector<Int>{1});
}

TEST_F(PropertyPackageDriverTest, EveryDataSetTakesTheRunRangeOrderedAndCappedAt1473K) {
    struct Case {
        const char* label;
        Real tLow_K, tHigh_K;
        Real lower_K, upper_K;
    };
    // Ordering and capping must both hold whichever way round the range is given: 2000 and 200
    // become 200 to 1473.15, not a range with its ends exchanged.
    const Case cases[] = {
        {"200 to 2000 K", 200.0, 2000.0, 200.0, 1473.15},
        {"given high first", 400.0, 300.0, 300.0, 400.0},
        {"high first above the cap", 2000.0, 200.0, 200.0, 1473.15},
        {"exactly at the cap", 300.0, 1473.15, 300.0, 1473.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Run(c.tLow_K, c.tHigh_K);
        const PropertyWorkArrays& w = propertyWorkArrays();
        // A sample from both ends and the middle of the 40 sets. The limits are expected even
        // though the run found no data for stream 1.
        for (Int k : {1, 17, 40}) {
            EXPECT_EQ(w.DataSetTemperatureLimits(1, k), c.lower_K) << "set " << k;
            EXPECT_EQ(w.DataSetTemperatureLimits(2, k), c.upper_K) << "set " << k;
        }
    }
}

TEST_F(PropertyPackageDriverTest, EntryBannerIsOnTheMainUnitOnlyWithThePackageConfiguration) {
    propertyInputStore().PropertyLine300Units = IntArray1<4>{};
    // Gives units 41 to 44, all different, so the banner shows which items went to which bank.
    for (Int k = 1; k <= 4; ++k) propertyInputStore().PropertyLine300Units(k) = 40 + k;
    Run();
    const Lines main = Closed(kOwnUnit, own_);
    // After the package's page header.
    const auto rule = std::find(main.begin(), main.end(), " " + std::string(78, '='));
    // Protects the reads up to rule[6], which need seven lines from the rule onwards. If the rule
    // is missing, the distance equals the line count and adding 7 exceeds it, so the test stops
    // here too.
    ASSERT_LE(rule - main.begin() + 7, static_cast<std::ptrdiff_t>(main.size()));
    EXPECT_NE(rule[2].find(" ENTERED: - INTERFACE TO ZEBL1"), std::string::npos) << rule[2];
    EXPECT_EQ(rule[5], "   S=20, C=20, SP=40: NS=24, NC=12: ZAK40=0, DAPS=0, QUDAB=0:");
    // Stream bank: line 300 items 1 and 3; component bank: items 2 and 4.
    EXPECT_EQ(rule[6], "   SBANK=41,43, CBANK=42,44 )");
    EXPECT_TRUE(Closed(kScratch, scratch_).empty());
    EXPECT_TRUE(Closed(kRunPrinter, printer_).empty());
}

TEST_F(PropertyPackageDriverTest, PrintModeChoosesTheMainUnit) {
    struct Case {
        const char* label;
        Int mode;
        bool onPrinter, onOwnUnit;
    };
    for (const Case& c : {Case{"mode 1: the run's printer", kPrintOnRunPrinter, true, false},
                          Case{"mode 2: the package's own unit", kPrintOnOwnUnit, false, true},
                          Case{"mode 3: summary only", kPrintSummaryOnly, false, false}}) {
        SCOPED_TRACE(c.label);
        const std::string suffix = std::to_string(c.mode);
        // The suffixes pile up over the passes (CASE.VYL1, CASE.VYL12, CASE.VYL123), so each mode
        // writes to files of its own and finds no output of an earlier mode.
        printer_ += suffix;
        own_ += suffix;
        scratch_ += suffix;
        ASSERT_TRUE(numberedUnits.Open(kRunPrinter, printer_));
        ASSERT_TRUE(numberedUnits.Open(kOwnUnit, own_));
        ASSERT_TRUE(numberedUnits.Open(kScratch, scratch_));
        job_(kJobPrintMode) = c.mode;
        Run();
        EXPECT_EQ(!Closed(kRunPrinter, printer_).empty(), c.onPrinter);
        EXPECT_EQ(!Closed(kOwnUnit, own_).empty(), c.onOwnUnit);
        EXPECT_TRUE(Closed(kScratch, scratch_).empty());
    }
}

TEST_F(PropertyPackageDriverTest, HostModeFlagAndInputPathComeFromTheJobAndPathIsAlwaysTheStorePath) {
    job_(kJobHostMode) = 0;
    // The job names the legacy path, yet the run must record the store path; the two differ, so
    // passing the job's value through would fail.
    job_(kJobInputPath) = kPropertyInputLegacyPath;
    Run();
    EXPECT_EQ(propertyPackageModes.HostModeFlag, 0);
    EXPECT_EQ(propertyPackageModes.PropertyInputPath, kPropertyInputStorePath);
}

// A second run in the same process starts from a fresh store: nothing of the
// first run's curves, codes, ZAK40 records or flash workspace is left.
TEST_F(PropertyPackageDriverTest, ASecondRunSeesNothingOfTheFirst) {
    PropertyWorkArrays& w = propertyWorkArrays();
    // Stands in for a first run by leaving junk throughout the store, which is harsher than the
    // leftovers of one real run.
    fixtures::DirtyEveryByte(w);
    job_(kJobTwoLiquidViscosity) = 2;
    Run(250.0, 350.0);
    const auto expected = std::make_unique<PropertyWorkArrays>();
    // Two fields legitimately differ from a fresh store after a run. The limits are copied from
    // the result, so they are not judged here but in the range test; the viscosity model must be
    // the job's 2.
    expected->DataSetTemperatureLimits = w.DataSetTemperatureLimits;
    expected->TwoLiquidViscosityModel = 2;
    EXPECT_TRUE(w == *expected);
    // Fixed values are checked as well, because comparing with a fresh store would accept whatever
    // defaults that store has.
    EXPECT_EQ(w.Curves(40).PointCount, 0);
    EXPECT_EQ(w.Zak40Record(2, 1), 0);
    EXPECT_EQ(w.Flash.WorkingPressure, NotGivenReal);
}

TEST(PropertyWorkArraysReset, ResetEqualsAFreshStore) {
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(propertyWorkArrays(), ResetPropertyWorkArrays));
    const PropertyWorkArrays& w = propertyWorkArrays();
    // Real values reset to the not-given marker, while counts and level ranges reset to zero.
    EXPECT_EQ(w.Curves(1).Temperature(26), NotGivenReal);
    EXPECT_EQ(w.Curves(40).VapourComposition(26, 20), NotGivenReal);
    EXPECT_EQ(w.Flash.WorkingVapourComposition(24, 20), NotGivenReal);
    EXPECT_EQ(w.Flash.WorkingPointCount, 0);
    EXPECT_EQ(w.StreamLevelRange(6, 20), 0);
}

//! The scratch unit holding `records`, and a target unit, both open.
class CopyPropertyReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(numberedUnits.Open(kScratch, scratch_));
        ASSERT_TRUE(numberedUnits.Open(kTarget, target_));
        workFileTable.units(2) = kScratch;
    }
    void TearDown() override {
        numberedUnits.CloseAll();
        workFileTable = WorkFileTable{};
    }
    static constexpr Int kTarget = 17;
    fixtures::ScratchDirectory dir_;
    std::string scratch_ = dir_ / "scratch";
    std::string target_ = dir_ / "CASE.VYT";
};

TEST_F(CopyPropertyReportTest, CopiesEveryRecordAsEightyCharactersAndRewindsTheScratchUnit) {
    numberedUnits.WriteRecord(kScratch, " *** FIRST");
    numberedUnits.WriteRecord(kScratch, " *** SECOND");
    CopyPropertyReport(kTarget);
    numberedUnits.WriteRecord(kScratch, " *** NEXT RUN");  // written from the start again
    numberedUnits.Close(kTarget);
    numberedUnits.Close(kScratch);
    // The padding fills each record to 80 characters: 10 + 70 for the first and 11 + 69 for the
    // second.
    EXPECT_EQ(ReadLines(target_),
              (Lines{std::string(" *** FIRST").append(70, ' '), std::string(" *** SECOND").append(69, ' ')}));
    // Only the first line is compared; what follows the new record in the scratch file is left
    // open.
    EXPECT_EQ(ReadLines(scratch_).front(), " *** NEXT RUN");
}

TEST_F(CopyPropertyReportTest, UnitOfZeroOrBelowTouchesNothing) {
    for (Int unit : {0, -1}) {
        SCOPED_TRACE(unit);
        numberedUnits.WriteRecord(kScratch, "A");
        CopyPropertyReport(unit);
        numberedUnits.WriteRecord(kScratch, "B");  // follows "A": the scratch unit was not rewound
    }
    numberedUnits.Close(kScratch);
    numberedUnits.Close(kTarget);
    // Both passes write to the same open unit, so a rewind by either call would have broken this
    // sequence.
    EXPECT_EQ(ReadLines(scratch_), (Lines{"A", "B", "A", "B"}));
    EXPECT_TRUE(ReadLines(target_).empty());
}

TEST_F(CopyPropertyReportTest, EmptyScratchUnitWritesNothing) {
    CopyPropertyReport(kTarget);
    numberedUnits.Close(kTarget);
    // Not even a blank record may appear in the target.
    EXPECT_TRUE(ReadLines(target_).empty());
}

}  // namespace
}  // namespace pf
