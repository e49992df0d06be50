#include "support/NumberedUnits.hpp"
#include "tests/common/ScratchDirectory.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pf {
namespace {

class NumberedUnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
    }
    void TearDown() override {
        units_.CloseAll();
    }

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
    while (units_.ReadLine(13, line)) {
    }
    units_.Backspace(13);
    units_.WriteRecord(13, "c");
    units_.Close(13);
    EXPECT_EQ(Get("a.txt"), "a\nb\nc\n");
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

}  // namespace
}  // namespace pf
