#include "support/NumberedUnits.hpp"
#include "tests/common/ScratchDirectory.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace pf {
namespace {

class NumberedUnitsTest : public ::testing::Test {
protected:
    void SetUp() override {}
    void TearDown() override { units_.CloseAll(); }

    std::string PathTo(const std::string& name) const { return (dir_ / name).string(); }

    void Put(const std::string& name, const std::string& content) const {
        std::ofstream(PathTo(name), std::ios::binary) << content;
    }
    std::string Get(const std::string& name) const {
        std::ifstream in(PathTo(name), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    std::string Line(Int unit) {
        std::string line;
        EXPECT_TRUE(units_.ReadLine(unit, line));
        return line;
    }

    fixtures::ScratchDirectory scratch_;
    std::filesystem::path dir_ = scratch_.path();
    NumberedUnits units_;
};

TEST_F(NumberedUnitsTest, OpenCreatesAMissingFileAndWritesRecords) {
    ASSERT_TRUE(units_.Open(7, PathTo("new.txt")));
    EXPECT_TRUE(units_.IsOpen(7));
    EXPECT_EQ(units_.PathOf(7), PathTo("new.txt"));
    units_.WriteRecord(7, " FIRST");
    units_.WriteRecord(7, "");
    units_.WriteRecord(7, "LAST  ");
    units_.Close(7);
    EXPECT_FALSE(units_.IsOpen(7));
    EXPECT_EQ(units_.PathOf(7), "");
    EXPECT_EQ(Get("new.txt"), " FIRST\n\nLAST  \n");
}

TEST_F(NumberedUnitsTest, OpenReusesAFileAtItsStartAndAWriteCutsAfterIt) {
    Put("old.txt", "1\n2\n3\n");
    ASSERT_TRUE(units_.Open(3, PathTo("old.txt")));
    units_.WriteRecord(3, "new");
    units_.WriteRecord(3, "next");
    units_.Close(3);
    EXPECT_EQ(Get("old.txt"), "new\nnext\n");

    // A write after a read makes that record the last one too.
    Put("old.txt", "one\ntwo\nthree\n");
    ASSERT_TRUE(units_.Open(3, PathTo("old.txt")));
    EXPECT_EQ(Line(3), "one");
    units_.WriteRecord(3, "X");
    units_.Close(3);
    EXPECT_EQ(Get("old.txt"), "one\nX\n");
}

TEST_F(NumberedUnitsTest, ReadRecordPadsCutsAndDropsTheCarriageReturn) {
    Put("in.txt", "short\r\nexactly10c\nlonger than ten\n\nlast");
    ASSERT_TRUE(units_.OpenExisting(2, PathTo("in.txt")));
    char buffer[10];
    const char* expected[] = {"short     ", "exactly10c", "longer tha", "          ", "last      "};
    for (const char* record : expected) {
        ASSERT_EQ(units_.ReadRecord(2, buffer, 10), 10);
        EXPECT_EQ(std::string(buffer, 10), record);
    }
    EXPECT_EQ(units_.ReadRecord(2, buffer, 10), 0);
    EXPECT_EQ(units_.ReadRecord(2, buffer, 10), 0);
    EXPECT_THROW(units_.ReadRecord(2, buffer, 0), InternalError);
}

TEST_F(NumberedUnitsTest, ReadLineKeepsInnerCarriageReturnsAndReadsALastLineWithoutEnd) {
    Put("in.txt", "a\rb\r\r\n\r\nend");
    ASSERT_TRUE(units_.OpenExisting(2, PathTo("in.txt")));
    EXPECT_EQ(Line(2), "a\rb\r");
    EXPECT_EQ(Line(2), "");
    EXPECT_EQ(Line(2), "end");
    std::string line = "stale";
    EXPECT_FALSE(units_.ReadLine(2, line));
    EXPECT_EQ(line, "");
}

TEST_F(NumberedUnitsTest, OpenExistingIsReadOnlyAndNeedsTheFile) {
    EXPECT_FALSE(units_.OpenExisting(4, PathTo("absent.txt")));
    EXPECT_FALSE(units_.IsOpen(4));
    EXPECT_FALSE(NumberedUnits::Exists(PathTo("absent.txt")));

    Put("deck.txt", "LINE 1\nLINE 2\n");
    ASSERT_TRUE(units_.OpenExisting(4, PathTo("deck.txt")));
    EXPECT_EQ(Line(4), "LINE 1");
    units_.WriteRecord(4, "OVERWRITE");  // refused by the file, dropped
    EXPECT_EQ(Line(4), "LINE 2");
    units_.Close(4);
    EXPECT_EQ(Get("deck.txt"), "LINE 1\nLINE 2\n");
}

TEST_F(NumberedUnitsTest, ExistsAndOpenRefuseDirectoriesAndUnusableNames) {
    Put("f.txt", "x\n");
    EXPECT_TRUE(NumberedUnits::Exists(PathTo("f.txt")));
    EXPECT_FALSE(NumberedUnits::Exists(dir_.string()));
    EXPECT_FALSE(NumberedUnits::Exists(""));
    const std::string withNul = PathTo("f.txt") + std::string(1, '\0') + "more";
    EXPECT_FALSE(NumberedUnits::Exists(withNul));
    EXPECT_FALSE(units_.Open(5, withNul));
    EXPECT_FALSE(units_.Open(5, ""));
    EXPECT_FALSE(units_.Open(5, dir_.string()));
    EXPECT_FALSE(units_.OpenExisting(5, dir_.string()));
    EXPECT_FALSE(units_.IsOpen(5));
}

TEST_F(NumberedUnitsTest, NoLinksRefusesASymbolicLink) {
    Put("target.txt", "secret\n");
    ASSERT_EQ(::symlink(PathTo("target.txt").c_str(), PathTo("link.txt").c_str()), 0);
    EXPECT_FALSE(units_.Open(6, PathTo("link.txt"), NumberedUnits::Follow::NoLinks));
    EXPECT_FALSE(units_.OpenExisting(6, PathTo("link.txt"), NumberedUnits::Follow::NoLinks));
    EXPECT_FALSE(units_.IsOpen(6));

    // A dangling link is not followed to create its target either.
    ASSERT_EQ(::symlink(PathTo("planted.txt").c_str(), PathTo("dangling.txt").c_str()), 0);
    EXPECT_FALSE(units_.Open(6, PathTo("dangling.txt"), NumberedUnits::Follow::NoLinks));
    EXPECT_FALSE(std::filesystem::exists(PathTo("planted.txt")));

    ASSERT_TRUE(units_.OpenExisting(6, PathTo("link.txt"), NumberedUnits::Follow::Links));
    EXPECT_EQ(Line(6), "secret");
}

TEST_F(NumberedUnitsTest, UnitNumbersOutsideTheTableAreRefused) {
    for (Int unit : {Int{0}, Int{-1}, Int{100}, Int{1000}}) {
        EXPECT_FALSE(units_.Open(unit, PathTo("u.txt"))) << unit;
        EXPECT_FALSE(units_.OpenExisting(unit, PathTo("u.txt"))) << unit;
        EXPECT_FALSE(units_.IsOpen(unit));
        EXPECT_EQ(units_.PathOf(unit), "");
        units_.WriteRecord(unit, "dropped");
        units_.Rewind(unit);
        units_.Backspace(unit);
        units_.Flush(unit);
        units_.Close(unit);
        char buffer[4];
        EXPECT_EQ(units_.ReadRecord(unit, buffer, 4), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(PathTo("u.txt")));
    EXPECT_TRUE(units_.Open(1, PathTo("first.txt")));
    EXPECT_TRUE(units_.Open(NumberedUnits::MaxUnit, PathTo("last.txt")));
}

TEST_F(NumberedUnitsTest, WritesToAClosedUnitAreDropped) {
    ASSERT_TRUE(units_.Open(8, PathTo("r.txt")));
    units_.WriteRecord(8, "kept");
    units_.Close(8);
    units_.WriteRecord(8, "dropped");
    units_.WriteRecord(9, "dropped");
    EXPECT_EQ(Get("r.txt"), "kept\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

TEST_F(NumberedUnitsTest, RewindGoesBackToTheStart) {
    ASSERT_TRUE(units_.Open(10, PathTo("w.txt")));
    units_.WriteRecord(10, "a");
    units_.WriteRecord(10, "b");
    units_.Rewind(10);
    EXPECT_EQ(Line(10), "a");
    EXPECT_EQ(Line(10), "b");
    units_.Rewind(10);
    units_.WriteRecord(10, "c");
    units_.Close(10);
    EXPECT_EQ(Get("w.txt"), "c\n");
}

TEST_F(NumberedUnitsTest, BackspaceStepsOverTheRecordJustWrittenOrRead) {
    ASSERT_TRUE(units_.Open(11, PathTo("b.txt")));
    units_.WriteRecord(11, "a");
    units_.WriteRecord(11, "b");
    units_.WriteRecord(11, "c");
    units_.Backspace(11);
    units_.WriteRecord(11, "d");  // replaces c, the file ends after it
    units_.Rewind(11);
    EXPECT_EQ(Line(11), "a");
    EXPECT_EQ(Line(11), "b");
    units_.Backspace(11);
    EXPECT_EQ(Line(11), "b");
    units_.Backspace(11);
    units_.Backspace(11);
    EXPECT_EQ(Line(11), "a");
    units_.Backspace(11);
    units_.Backspace(11);  // at the start: stays there
    EXPECT_EQ(Line(11), "a");
    units_.Close(11);
    EXPECT_EQ(Get("b.txt"), "a\nb\nd\n");
}

TEST_F(NumberedUnitsTest, BackspaceHandlesLongRecordsAndALastLineWithoutEnd) {
    const std::string longRecord(1500, 'L');
    Put("l.txt", "first\n" + longRecord + "\nlast");
    ASSERT_TRUE(units_.Open(12, PathTo("l.txt")));
    EXPECT_EQ(Line(12), "first");
    EXPECT_EQ(Line(12), longRecord);
    units_.Backspace(12);
    EXPECT_EQ(Line(12), longRecord);
    EXPECT_EQ(Line(12), "last");
    units_.Backspace(12);
    EXPECT_EQ(Line(12), "last");
}

TEST_F(NumberedUnitsTest, BackspaceAfterTheEndLetsAWriteAddARecord) {
    Put("a.txt", "a\nb\n");
    ASSERT_TRUE(units_.Open(13, PathTo("a.txt")));
    std::string line;
    while (units_.ReadLine(13, line)) {}
    units_.Backspace(13);
    units_.WriteRecord(13, "c");
    units_.Close(13);
    EXPECT_EQ(Get("a.txt"), "a\nb\nc\n");
}

// The record number is the line an editor shows the record on, through every
// way of moving on the unit: a step of each kind, in order, and the number
// after it.
TEST_F(NumberedUnitsTest, RecordNumberIsTheFileLineOfTheRecordLastRead) {
    Put("n.txt", "one\r\n\n" + std::string(200, 'x') + "\nfour\r\nfive");
    enum class Step { Read, ReadLine, Backspace, Rewind, Write, Close, Reopen };
    struct Case {
        Step step;
        Int number;
    };
    // Lines: "one" (CR LF), an empty line, 200 characters (longer than the
    // record read), "four" (CR LF) and "five" without a line end. A read at
    // the end reads no line; a step back from the end stays at the end.
    const Case steps[] = {
        {Step::Reopen, 0},    {Step::Read, 1},     {Step::ReadLine, 2}, {Step::Read, 3},      {Step::Backspace, 2},
        {Step::Read, 3},      {Step::ReadLine, 4}, {Step::Read, 5},     {Step::Read, 5},      {Step::ReadLine, 5},
        {Step::Backspace, 5}, {Step::Write, 6},    {Step::Rewind, 0},   {Step::Backspace, 0}, {Step::Read, 1},
        {Step::Close, 0},     {Step::Reopen, 0},   {Step::ReadLine, 1},
    };
    Int at = 0;
    for (const Case& c : steps) {
        std::array<char, 8> record{};
        std::string line;
        switch (c.step) {
            case Step::Read: units_.ReadRecord(14, record.data(), static_cast<Int>(record.size())); break;
            case Step::ReadLine: units_.ReadLine(14, line); break;
            case Step::Backspace: units_.Backspace(14); break;
            case Step::Rewind: units_.Rewind(14); break;
            case Step::Write: units_.WriteRecord(14, "six"); break;
            case Step::Close: units_.Close(14); break;
            case Step::Reopen: ASSERT_TRUE(units_.Open(14, PathTo("n.txt"))); break;
        }
        EXPECT_EQ(units_.RecordNumber(14), c.number) << "step " << at;
        ++at;
    }
    EXPECT_EQ(units_.RecordNumber(15), 0);  // never opened
    EXPECT_EQ(units_.RecordNumber(0), 0);   // outside the table
}

TEST_F(NumberedUnitsTest, FlushReopenAndCloseAllPutEveryRecordInItsFile) {
    ASSERT_TRUE(units_.Open(20, PathTo("p.txt")));
    units_.WriteRecord(20, "page");
    units_.Flush(20);
    EXPECT_EQ(Get("p.txt"), "page\n");

    // Opening an open unit on another file closes the first one.
    ASSERT_TRUE(units_.Open(20, PathTo("q.txt")));
    units_.WriteRecord(20, "q");
    EXPECT_EQ(units_.PathOf(20), PathTo("q.txt"));
    {
        NumberedUnits local;
        ASSERT_TRUE(local.Open(21, PathTo("s.txt")));
        local.WriteRecord(21, "closed by the destructor");
    }
    EXPECT_EQ(Get("s.txt"), "closed by the destructor\n");
    units_.CloseAll();
    EXPECT_FALSE(units_.IsOpen(20));
    EXPECT_EQ(Get("q.txt"), "q\n");
}

TEST_F(NumberedUnitsTest, AFileThatMayNotBeWrittenOpensForReading) {
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    Put("ro.txt", "deck\n");
    ASSERT_EQ(::chmod(PathTo("ro.txt").c_str(), 0444), 0);
    ASSERT_TRUE(units_.Open(14, PathTo("ro.txt")));
    units_.WriteRecord(14, "dropped");
    EXPECT_EQ(Line(14), "deck");
    units_.Close(14);
    EXPECT_EQ(Get("ro.txt"), "deck\n");
}

// ---- Report units -------------------------------------------------------------

// The files a report unit may replace in these tests: those whose first record
// starts with a blank (or is empty).
bool StartsWithBlank(std::string_view record, std::string_view) { return record.empty() || record.front() == ' '; }

// What stands under the report's name when the unit opens on it.
enum class Planted {
    Nothing,
    EarlierReport,
    BlankLinesOnly,
    ForeignFile,
    ForeignFileAfterBlankLines,
    ReadOnlyReport,
    Link,
    DanglingLink,
    Fifo,
    Directory,
    HeldByAnotherUnit
};

struct ReportCase {
    const char* label;
    Planted planted;
    NumberedUnits::ReportOpen expected;
};

const ReportCase kReportCases[] = {
    {"NoFileYet", Planted::Nothing, NumberedUnits::ReportOpen::Opened},
    {"AnEarlierReport", Planted::EarlierReport, NumberedUnits::ReportOpen::Opened},
    {"AFileOfBlankLinesOnly", Planted::BlankLinesOnly, NumberedUnits::ReportOpen::Opened},
    {"AFileNotWrittenHere", Planted::ForeignFile, NumberedUnits::ReportOpen::Foreign},
    {"AFileNotWrittenHereThatBeginsWithBlankLines", Planted::ForeignFileAfterBlankLines,
     NumberedUnits::ReportOpen::Foreign},
    {"AReportMadeReadOnly", Planted::ReadOnlyReport, NumberedUnits::ReportOpen::Failed},
    {"ALinkToAnotherFile", Planted::Link, NumberedUnits::ReportOpen::Link},
    {"ADanglingLink", Planted::DanglingLink, NumberedUnits::ReportOpen::Link},
    {"AFifo", Planted::Fifo, NumberedUnits::ReportOpen::NotRegular},
    {"ADirectory", Planted::Directory, NumberedUnits::ReportOpen::NotRegular},
    {"AReportAnotherUnitWrites", Planted::HeldByAnotherUnit, NumberedUnits::ReportOpen::InUse},
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.label; }

class ReportUnitTest : public NumberedUnitsTest, public ::testing::WithParamInterface<ReportCase> {
protected:
    static constexpr Int kUnit = 30;
    //! The names in the folder other than `keep`: what a report unit left behind.
    std::vector<std::string> Leftovers(const std::string& keep) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name != keep && name != "target.txt") names.push_back(name);
        }
        return names;
    }
};

TEST_P(ReportUnitTest, ReplacesOnlyAnEarlierReportAndOnlyWhenClosed) {
    const ReportCase& c = GetParam();
    const std::string report = PathTo("run.L");
    Put("target.txt", "someone's data\n");
    NumberedUnits other;
    switch (c.planted) {
        case Planted::Nothing: break;
        case Planted::EarlierReport: Put("run.L", " EARLIER REPORT\n"); break;
        case Planted::BlankLinesOnly: Put("run.L", "\n \n"); break;
        case Planted::ForeignFile: Put("run.L", "START DECK\n"); break;
        case Planted::ForeignFileAfterBlankLines: Put("run.L", "\n  \nSTART DECK\n"); break;
        case Planted::ReadOnlyReport:
            Put("run.L", " EARLIER REPORT\n");
            ASSERT_EQ(::chmod(report.c_str(), 0444), 0);
            break;
        case Planted::Link: ASSERT_EQ(::symlink(PathTo("target.txt").c_str(), report.c_str()), 0); break;
        case Planted::DanglingLink: ASSERT_EQ(::symlink(PathTo("planted.txt").c_str(), report.c_str()), 0); break;
        case Planted::Fifo: ASSERT_EQ(::mkfifo(report.c_str(), 0600), 0); break;
        case Planted::Directory: std::filesystem::create_directory(report); break;
        case Planted::HeldByAnotherUnit:
            Put("run.L", " EARLIER REPORT\n");
            ASSERT_EQ(other.OpenReport(3, report, StartsWithBlank), NumberedUnits::ReportOpen::Opened);
            break;
    }

    ASSERT_EQ(units_.OpenReport(kUnit, report, StartsWithBlank), c.expected);
    EXPECT_EQ(units_.IsOpen(kUnit), c.expected == NumberedUnits::ReportOpen::Opened);
    units_.WriteRecord(kUnit, " NEW REPORT");
    if (c.expected == NumberedUnits::ReportOpen::Opened) {
        EXPECT_TRUE(units_.IsReport(kUnit));
        EXPECT_EQ(units_.PathOf(kUnit), report);
        // Until the close the name holds what it held (nothing is made under
        // it); the unit reads back its own records.
        EXPECT_EQ(std::filesystem::exists(report), c.planted != Planted::Nothing);
        EXPECT_EQ(Get("run.L"), c.planted == Planted::EarlierReport    ? " EARLIER REPORT\n"
                                : c.planted == Planted::BlankLinesOnly ? "\n \n"
                                                                       : "");
        units_.Rewind(kUnit);
        EXPECT_EQ(Line(kUnit), " NEW REPORT");
        EXPECT_EQ(units_.Close(kUnit), 0);
        EXPECT_EQ(Get("run.L"), " NEW REPORT\n");
    }
    other.CloseAll();

    // Nothing under the name was written to, followed or created.
    EXPECT_EQ(Get("target.txt"), "someone's data\n");
    EXPECT_FALSE(std::filesystem::exists(PathTo("planted.txt")));
    const auto status = std::filesystem::symlink_status(report);
    switch (c.planted) {
        case Planted::ForeignFile: EXPECT_EQ(Get("run.L"), "START DECK\n"); break;
        case Planted::ForeignFileAfterBlankLines: EXPECT_EQ(Get("run.L"), "\n  \nSTART DECK\n"); break;
        case Planted::HeldByAnotherUnit: EXPECT_EQ(Get("run.L"), " EARLIER REPORT\n"); break;
        case Planted::ReadOnlyReport:
            EXPECT_EQ(Get("run.L"), " EARLIER REPORT\n");
            EXPECT_EQ(units_.LastOpenError(), EACCES);
            EXPECT_EQ(std::filesystem::status(report).permissions(), std::filesystem::perms(0444));
            break;
        case Planted::Link:
        case Planted::DanglingLink: EXPECT_TRUE(std::filesystem::is_symlink(status)); break;
        case Planted::Fifo: EXPECT_TRUE(std::filesystem::is_fifo(status)); break;
        case Planted::Directory: EXPECT_TRUE(std::filesystem::is_directory(status)); break;
        default: break;
    }
    EXPECT_EQ(Leftovers("run.L"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Planted, ReportUnitTest, ::testing::ValuesIn(kReportCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(NumberedUnitsTest, AReportNotWrittenToOrAbandonedLeavesTheEarlierOne) {
    Put("run.L", " EARLIER REPORT\n");
    ASSERT_EQ(units_.OpenReport(31, PathTo("run.L"), StartsWithBlank), NumberedUnits::ReportOpen::Opened);
    EXPECT_EQ(units_.Close(31), 0);
    EXPECT_EQ(Get("run.L"), " EARLIER REPORT\n");

    ASSERT_EQ(units_.OpenReport(31, PathTo("run.L"), StartsWithBlank), NumberedUnits::ReportOpen::Opened);
    units_.WriteRecord(31, " HALF A REPORT");
    units_.Abandon(31);
    EXPECT_FALSE(units_.IsOpen(31));
    {
        // A unit still open when its table goes (a run that never closed it) is abandoned too.
        NumberedUnits local;
        ASSERT_EQ(local.OpenReport(32, PathTo("run.L"), StartsWithBlank), NumberedUnits::ReportOpen::Opened);
        local.WriteRecord(32, " HALF A REPORT");
    }
    EXPECT_EQ(Get("run.L"), " EARLIER REPORT\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

TEST_F(NumberedUnitsTest, AReportThatWasNotThereIsMadeOnlyWhenPutInPlace) {
    const std::string report = PathTo("run.L");
    // Closed without a record, or abandoned: nothing under the name, nothing left.
    ASSERT_EQ(units_.OpenReport(31, report, StartsWithBlank), NumberedUnits::ReportOpen::Opened);
    EXPECT_EQ(units_.Close(31), 0);
    ASSERT_EQ(units_.OpenReport(31, report, StartsWithBlank), NumberedUnits::ReportOpen::Opened);
    units_.WriteRecord(31, " HALF A REPORT");
    units_.Abandon(31);
    EXPECT_TRUE(std::filesystem::is_empty(dir_));

    ASSERT_EQ(units_.OpenReport(31, report, StartsWithBlank), NumberedUnits::ReportOpen::Opened);
    units_.WriteRecord(31, " A REPORT");
    EXPECT_FALSE(std::filesystem::exists(report));
    EXPECT_EQ(units_.Close(31), 0);
    EXPECT_EQ(Get("run.L"), " A REPORT\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

// The names in the folder that begin as the files a report unit writes.
std::vector<std::string> NewReportFiles(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".tirlo-")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(NumberedUnitsTest, WhatAKilledRunLeftIsRemovedAndWhatALiveRunWritesIsNot) {
    // A run killed while it wrote run.L: its new file stays, unlocked.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        NumberedUnits killed;
        if (killed.OpenReport(31, PathTo("run.L"), StartsWithBlank) != NumberedUnits::ReportOpen::Opened) ::_exit(1);
        killed.WriteRecord(31, " HALF A REPORT");
        killed.Flush(31);
        ::_exit(0);  // no close, no clean-up: as a killed process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<std::string> leftOfRunL = NewReportFiles(dir_);
    ASSERT_EQ(leftOfRunL.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(PathTo("run.L")));
    // One more, of another report, and a run still writing a third.
    Put(".tirlo-0123456789abcdef.tmp", " LEFT BY A KILLED RUN\n");
    NumberedUnits live;
    ASSERT_EQ(live.OpenReport(32, PathTo("other.L"), StartsWithBlank), NumberedUnits::ReportOpen::Opened);
    const std::vector<std::string> ofTheLiveRun = [&] {
        std::vector<std::string> names = NewReportFiles(dir_);
        std::erase(names, leftOfRunL.front());
        std::erase(names, ".tirlo-0123456789abcdef.tmp");
        return names;
    }();
    ASSERT_EQ(ofTheLiveRun.size(), 1u);

    // The next report opened in the folder takes run.L over and clears the leftovers.
    ASSERT_EQ(units_.OpenReport(31, PathTo("run.L"), StartsWithBlank), NumberedUnits::ReportOpen::Opened);
    std::vector<std::string> expected{leftOfRunL.front(), ofTheLiveRun.front()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NewReportFiles(dir_), expected);  // this unit's own file under the same name
    units_.WriteRecord(31, " A REPORT");
    EXPECT_EQ(units_.Close(31), 0);
    EXPECT_EQ(Get("run.L"), " A REPORT\n");
    EXPECT_EQ(NewReportFiles(dir_), ofTheLiveRun);
    live.WriteRecord(32, " THE OTHER REPORT");
    EXPECT_EQ(live.Close(32), 0);
    EXPECT_EQ(Get("other.L"), " THE OTHER REPORT\n");
}

// Every run that opens a report looks over its folder for leftovers and holds
// each new report file's lock while it looks; in the private temporary folder,
// shared by every run of the user, that look may fall between the making of a
// unit's new file and its lock. A looker that lets go or removes the file
// costs the unit its report no more than a pause; one that keeps it holds the
// report, as before.
struct LookerCase {
    const char* label;
    int heldForMs;       //!< how long the looker holds the new file's lock
    bool removes;        //!< the looker takes the file for a leftover and removes it
    bool reportWritten;  //!< the unit opens its report
};

const LookerCase kLookerCases[] = {
    {"lets_go", 20, false, true},
    {"removes_it", 20, true, true},
    {"keeps_it", 500, false, false},
};

class ReportLookedAtAsItIsMade : public NumberedUnitsTest, public ::testing::WithParamInterface<LookerCase> {
protected:
    static inline const LookerCase* looker = nullptr;
    static inline std::thread letGo;

    // Stands in for the other run: takes the lock on the unit's new file at
    // once, and lets go (or removes the file) on its own time.
    static void LookAt(const std::string& file) {
        if (looker == nullptr) return;
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::flock(descriptor, LOCK_EX | LOCK_NB), 0);
        const LookerCase c = *looker;
        looker = nullptr;  // the retries after a removal are looked at by no one
        letGo = std::thread([descriptor, file, c] {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.heldForMs));
            if (c.removes) ::unlink(file.c_str());
            ::close(descriptor);
        });
    }
    void TearDown() override {
        NumberedUnits::afterNewReportFileMade = nullptr;
        if (letGo.joinable()) letGo.join();
        NumberedUnitsTest::TearDown();
    }
};

TEST_P(ReportLookedAtAsItIsMade, PausesTheUnitOnlyWhileTheLookerHoldsIt) {
    const LookerCase& c = GetParam();
    looker = &c;
    NumberedUnits::afterNewReportFileMade = &LookAt;
    const NumberedUnits::ReportOpen opened = units_.OpenReport(31, PathTo("run.L"), StartsWithBlank);
    NumberedUnits::afterNewReportFileMade = nullptr;
    if (letGo.joinable()) letGo.join();
    if (!c.reportWritten) {
        EXPECT_EQ(opened, NumberedUnits::ReportOpen::InUse);
        EXPECT_FALSE(std::filesystem::exists(PathTo("run.L")));
        return;
    }
    ASSERT_EQ(opened, NumberedUnits::ReportOpen::Opened);
    units_.WriteRecord(31, " A REPORT");
    EXPECT_EQ(units_.Close(31), 0);
    EXPECT_EQ(Get("run.L"), " A REPORT\n");
    EXPECT_TRUE(NewReportFiles(dir_).empty());
}

INSTANTIATE_TEST_SUITE_P(Lookers, ReportLookedAtAsItIsMade, ::testing::ValuesIn(kLookerCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Only names of the exact form of a report unit's new file are taken for a
// killed run's leftovers: a user's files that look like them stay.
TEST_F(NumberedUnitsTest, OnlyNamesOfTheExactFormAreTakenForLeftovers) {
    const std::vector<std::string> users = {".tirlo-mine.tmp", ".tirlo-0123456789ABCDEF.tmp",
                                            ".tirlo-0123456789abcdef0.tmp", ".tirlo-0123456789abcde.tmp",
                                            ".tirlo-0123456789abcdef.tmp.bak"};
    for (const std::string& name : users) Put(name, "mine\n");
    Put(".tirlo-0123456789abcdef.tmp", " LEFT BY A KILLED RUN\n");
    ASSERT_EQ(units_.OpenReport(31, PathTo("run.L"), StartsWithBlank), NumberedUnits::ReportOpen::Opened);
    units_.WriteRecord(31, " A REPORT");
    EXPECT_EQ(units_.Close(31), 0);
    for (const std::string& name : users) EXPECT_EQ(Get(name), "mine\n") << name;
    EXPECT_FALSE(std::filesystem::exists(PathTo(".tirlo-0123456789abcdef.tmp")));
}

// A file of the exact form is taken for a killed run's leftover only when it
// bears every mark of one the engine made: the user's own, writable by its
// owner, and empty or beginning as the report being opened begins. Without
// one of them it stays, under another report's name as under the name of the
// very report being opened, which is then not written.
TEST_F(NumberedUnitsTest, AFileOfTheLeftoversFormIsRemovedOnlyWithTheEnginesMarks) {
    // The name of run.L's own new file, as a unit writing it makes it.
    ASSERT_EQ(units_.OpenReport(31, PathTo("run.L"), StartsWithBlank), NumberedUnits::ReportOpen::Opened);
    const std::vector<std::string> made = NewReportFiles(dir_);
    units_.Abandon(31);
    ASSERT_EQ(made.size(), 1u);
    struct Case {
        const char* label;
        std::string text;
        mode_t mode;
        bool anotherUsers;
        bool removed;
    };
    const Case cases[] = {
        {"a report's beginning", " HALF A REPORT\n", 0644, false, true},
        {"empty", "", 0600, false, true},
        {"text no report of its kind begins with", "mine\n", 0644, false, false},
        {"made read-only", " HALF A REPORT\n", 0444, false, false},
        {"another user's", " HALF A REPORT\n", 0666, true, false},
    };
    for (const Case& c : cases) {
        // Only the superuser can make another user's file.
        if (c.anotherUsers && ::geteuid() != 0) continue;
        for (const std::string& name : {std::string(".tirlo-0123456789abcdef.tmp"), made.front()}) {
            const bool ownName = name == made.front();
            Put(name, c.text);
            ASSERT_EQ(::chmod(PathTo(name).c_str(), c.mode), 0);
            if (c.anotherUsers) ASSERT_EQ(::chown(PathTo(name).c_str(), 65534, 65534), 0);
            const NumberedUnits::ReportOpen opened = units_.OpenReport(31, PathTo("run.L"), StartsWithBlank);
            if (ownName && !c.removed) {
                EXPECT_EQ(opened, NumberedUnits::ReportOpen::NewFileTaken) << c.label;
                EXPECT_EQ(units_.LastOpenError(), EEXIST) << c.label;
                EXPECT_EQ(units_.LastBlockingFile(), PathTo(name)) << c.label;
            } else {
                EXPECT_EQ(opened, NumberedUnits::ReportOpen::Opened) << c.label << (ownName ? ", own name" : "");
            }
            units_.Abandon(31);
            EXPECT_EQ(std::filesystem::exists(PathTo(name)), !c.removed) << c.label << (ownName ? ", own name" : "");
            if (!c.removed) EXPECT_EQ(Get(name), c.text) << c.label;
            std::filesystem::remove(PathTo(name));
        }
    }
}

// A unit is opened for reading on a regular file only, links followed, and
// within the size asked for: a FIFO or a device would hold or never end a read.
TEST_F(NumberedUnitsTest, OnlyARegularFileWithinItsSizeIsOpenedForReading) {
    ASSERT_EQ(::mkfifo(PathTo("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(units_.OpenExisting(8, PathTo("fifo")));
    EXPECT_FALSE(units_.OpenExisting(8, "/dev/zero"));
    EXPECT_FALSE(units_.Open(8, "/dev/null"));
    Put("deck.txt", "0123456789\n");
    EXPECT_FALSE(units_.OpenExisting(8, PathTo("deck.txt"), NumberedUnits::Follow::Links, 10));
    ASSERT_EQ(::symlink(PathTo("deck.txt").c_str(), PathTo("link.txt").c_str()), 0);
    ASSERT_TRUE(units_.OpenExisting(8, PathTo("link.txt"), NumberedUnits::Follow::Links, 11));
    EXPECT_EQ(Line(8), "0123456789");
}

TEST_F(NumberedUnitsTest, AReportKeepsTheAccessRightsOfTheFileItReplaces) {
    Put("run.L", " EARLIER REPORT\n");
    ASSERT_EQ(::chmod(PathTo("run.L").c_str(), 0640), 0);
    ASSERT_EQ(units_.OpenReport(33, PathTo("run.L"), nullptr), NumberedUnits::ReportOpen::Opened);
    units_.WriteRecord(33, "any first record, with no test given");
    EXPECT_EQ(units_.Close(33), 0);
    struct stat st {};
    ASSERT_EQ(::stat(PathTo("run.L").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Makes every write beyond `bytes` of a file fail, as a full disk does, for the
// life of the object (the signal that would end the process is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

TEST_F(NumberedUnitsTest, ALostRecordIsToldAndTheEarlierReportStays) {
    Put("run.L", " EARLIER REPORT\n");
    ASSERT_EQ(units_.OpenReport(34, PathTo("run.L"), StartsWithBlank), NumberedUnits::ReportOpen::Opened);
    {
        FileSizeLimit limit(4096);
        for (int i = 0; i < 200; ++i) units_.WriteRecord(34, " A LINE OF THE REPORT THAT WILL NOT ALL FIT");
        EXPECT_EQ(units_.Flush(34), EFBIG);
    }
    units_.WriteRecord(34, " LATER");  // the loss stays told
    EXPECT_EQ(units_.Flush(34), EFBIG);
    EXPECT_EQ(units_.Close(34), EFBIG);
    EXPECT_EQ(Get("run.L"), " EARLIER REPORT\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace pf
