#include "cli/KeyFile.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "interface/InputArrayKeys.hpp"
#include "interface/InputKeyLookup.hpp"
#include "interface/InputScalarKeys.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

struct LineCase {
    const char* label;
    const char* line;
    const char* error;  // "" when the line is good
};

TEST(ParseKeyLine, AcceptsTheFormsAndNamesWhatIsWrong) {
    const LineCase cases[] = {
        {"comment", "  # nothing here", ""},
        {"blank", "   ", ""},
        {"scalar", "Calc_AreaFactor = 1.05", ""},
        {"element", "Strm_FlowRate[2] = 3.4  # trailing comment", ""},
        {"text", "Strm_Name[1] = \"Hot \"\"A\"\" gas\"", ""},
        {"quoted key", "\"TSspec_Column pressure\"[1] = 5", ""},
        {"no equals", "Calc_AreaFactor 1.05", "no '=' after the key"},
        {"no value", "Calc_AreaFactor =", "no value for Calc_AreaFactor"},
        {"open text", "Strm_Name[1] = \"Hot", "the text value of Strm_Name is not closed"},
        {"bad index", "Strm_FlowRate[x] = 1", "the index of Strm_FlowRate is not a whole number"},
        {"unclosed bracket", "Strm_FlowRate[2 = 1", "'[' without ']' in key Strm_FlowRate"},
        {"junk after text", "Strm_Name[1] = \"a\" b", "text after the closing quote of Strm_Name"},
        {"empty key", " = 3", "the key is empty"},
        {"key shown without its control characters", "A\x1b[2J[1 = 1", "'[' without ']' in key A\\x1b"},
    };
    for (const auto& c : cases) {
        KeyLine parsed;
        EXPECT_EQ(ParseKeyLine(c.line, parsed), c.error) << c.label;
    }
}

// Every key of the tables is taken in its own form, at the ends of its extent,
// with a value of its kind: the reader refuses nothing the engine takes.
TEST(CheckKeyLine, TakesEveryKeyOfTheTablesAtBothEndsOfItsExtent) {
    const auto take = [](std::string key, std::int64_t index, pf::Int width) {
        KeyLine line;
        line.key = key;
        if (index > 0) {
            line.index = index;
            line.indexText = std::to_string(index);
        }
        const pf::InputKeyShape shape = pf::LookUpInputKey(key);
        const pf::InputKeyValueKind kind = pf::InputKeyElementKind(shape, index > 0 ? index : 1);
        line.value = kind == pf::InputKeyValueKind::Text ? std::string(static_cast<std::size_t>(width), 'a') : "2";
        std::string warning;
        EXPECT_EQ(CheckKeyLine(line, warning), "") << key << "[" << index << "]";
        EXPECT_EQ(warning, "") << key;
    };
    for (const auto& row : pf::InputScalarKeys) take(row.key, 0, 0);
    for (const auto& row : pf::InputArrayKeys) {
        const pf::InputKeyShape shape = pf::LookUpInputKey(row.key);
        ASSERT_TRUE(shape.known && shape.array) << row.key;
        take(row.key, 1, shape.textWidth);
        take(row.key, shape.extent, shape.textWidth);
    }
}

// A stream name holds 40 characters: a longer text is cut there, never inside
// a UTF-8 character, and the warning names the key.
TEST(CheckKeyLine, CutsALongTextToItsKeysWidthBetweenCharacters) {
    struct Case {
        const char* label;
        std::string text;
        std::string kept;
    };
    const std::string x39(39, 'x');
    const Case cases[] = {
        {"fits", std::string(40, 'x'), std::string(40, 'x')},
        {"plain", std::string(50, 'x'), std::string(40, 'x')},
        {"two-byte character across the width", x39 + "\xC3\xA9y", x39},
        {"not UTF-8", std::string(45, '\x80'), std::string(40, '\x80')},
    };
    for (const Case& c : cases) {
        KeyLine line{"Strm_Name", "1", 1, c.text, true};
        std::string warning;
        EXPECT_EQ(CheckKeyLine(line, warning), "") << c.label;
        EXPECT_EQ(line.value, c.kept) << c.label;
        EXPECT_EQ(warning.empty(), c.text == c.kept) << c.label;
        if (!warning.empty()) {
            EXPECT_EQ(warning.rfind("the text of Strm_Name[1] is longer than its 40 characters", 0), 0u);
        }
    }
}

TEST(KeyFile, ReadsWritesAndReadsBackTheSameValues) {
    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "pfhx_keys_in.txt";
    const std::string out = dir + "pfhx_keys_out.txt";
    {
        std::ofstream f(in);
        f << "# case\r\nCalc_AreaFactor = 1.05\nStrm_FlowRate[2] = 3.4\nStrm_Name[1] = \"Hot \"\"A\"\"\"\n"
          << "\"TSspec_Column pressure\"[1] = -2e-3\nStrm_FlowRate[3] = \"12abc\"\n";
    }
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    KeyLines lines;
    ASSERT_EQ(ReadKeyFile(in, scalars, arrays, &lines).all.size(), 0u);
    EXPECT_EQ(scalars.Find("Calc_AreaFactor")->text, "1.05");
    EXPECT_EQ(scalars.Find("Calc_AreaFactor")->source, 1);
    EXPECT_EQ(arrays.Find("Strm_FlowRate")->elements.at(1).text, "3.4");
    EXPECT_EQ(arrays.Find("Strm_Name")->elements.at(0).text, "Hot \"A\"");
    EXPECT_EQ(arrays.Find("TSspec_Column pressure")->elements.at(0).text, "-2e-3");
    EXPECT_EQ(lines.scalars.at("Calc_AreaFactor"), 2);
    EXPECT_EQ((lines.elements.at({"Strm_FlowRate", 2})), 3);

    ASSERT_TRUE(WriteKeyFile(out, scalars, arrays).written);
    pfbridge::ScalarMap scalars2;
    pfbridge::ArrayMap arrays2;
    ASSERT_EQ(ReadKeyFile(out, scalars2, arrays2).all.size(), 0u);
    for (const auto& [key, v] : scalars.Values()) EXPECT_EQ(scalars2.Find(key)->text, v.text) << key;
    EXPECT_EQ(arrays2.Find("Strm_Name")->elements.at(0).text, "Hot \"A\"");
    EXPECT_EQ(arrays2.Find("TSspec_Column pressure")->elements.at(0).text, "-2e-3");
    EXPECT_EQ(arrays2.Find("Strm_FlowRate")->elements.at(2).text, "12abc");
    std::remove(in.c_str());
    std::remove(out.c_str());
}

// The set structure of a property-curve key: the index words `streams` and
// `per set`, each a whole count within its bounds, on a property-curve key
// alone. A good line sets the host array's structure; a refused one sets nothing.
TEST(KeyFile, ReadsTheSetStructureOfACurveKeyAndRefusesItElsewhere) {
    struct Case {
        const char* label;
        const char* line;
        const char* error;     // "" when the line is taken
        std::int16_t streams;  // the structure it leaves on the key's array
        std::int16_t perSet;
    };
    const Case cases[] = {
        {"streams", "Temperature[streams] = 2", "", 2, 0},
        {"per set", "Temperature[ per set ] = 24", "", 0, 24},
        {"another curve key", "PressureReference[per set] = 10", "", 0, 10},
        {"written as a real", "Temperature[streams] = 2.0  # two streams", "", 2, 0},
        {"highest streams", "Temperature[streams] = 20", "", 20, 0},
        {"highest per set", "Temperature[per set] = 32767", "", 0, 32767},
        {"streams beyond the engine's", "Temperature[streams] = 21",
         "Temperature[streams] takes a whole number in 1..20; '21' is not one", 0, 0},
        {"per set beyond the bridge", "Temperature[per set] = 32768",
         "Temperature[per set] takes a whole number in 1..32767; '32768' is not one", 0, 0},
        {"zero", "Temperature[per set] = 0", "Temperature[per set] takes a whole number in 1..32767; '0' is not one", 0,
         0},
        {"negative", "Temperature[streams] = -1", "Temperature[streams] takes a whole number in 1..20; '-1' is not one",
         0, 0},
        {"not whole", "Temperature[streams] = 1.5",
         "Temperature[streams] takes a whole number in 1..20; '1.5' is not one", 0, 0},
        {"not a number", "Temperature[per set] = \"twelve\"",
         "Temperature[per set] takes a whole number in 1..32767; 'twelve' is not one", 0, 0},
        {"not finite", "Temperature[per set] = inf",
         "Temperature[per set] takes a whole number in 1..32767; 'inf' is not one", 0, 0},
        {"an input array key", "Strm_FlowRate[streams] = 2",
         "Strm_FlowRate is an array key without a set structure: it takes no [streams]", 0, 0},
        {"a scalar key", "Calc_AreaFactor[per set] = 2", "Calc_AreaFactor is a scalar key: it takes no [per set]", 0,
         0},
        {"an unknown key", "Nothing[streams] = 2",
         "unknown key 'Nothing': neither an input key nor a result key of the engine", 0, 0},
        {"a word of another case", "Temperature[Streams] = 2", "the index of Temperature is not a whole number", 0, 0},
        {"a word run together", "Temperature[perset] = 2", "the index of Temperature is not a whole number", 0, 0},
    };
    pf::fixtures::ScratchDirectory dir;
    for (const Case& c : cases) {
        const std::string path = dir / "structure.keys";
        pf::fixtures::WriteWholeFile(path, std::string("# structure\n") + c.line + "\n");
        pfbridge::ScalarMap scalars;
        pfbridge::ArrayMap arrays;
        const KeyFileFindings findings = ReadKeyFile(path, scalars, arrays);
        if (*c.error == '\0') {
            EXPECT_EQ(findings.all.size(), 0u) << c.label << ": " << findings.all.at(0).Message();
        } else {
            ASSERT_EQ(findings.refused, 1u) << c.label;
            EXPECT_EQ(findings.all.at(0).Message(), path + ":2: " + c.error) << c.label;
        }
        const std::string key = std::string(c.line).substr(0, std::string(c.line).find('['));
        const pfbridge::HostArray* array = arrays.Find(key);
        EXPECT_EQ(array ? array->streams : 0, c.streams) << c.label;
        EXPECT_EQ(array ? array->sizePerSet : 0, c.perSet) << c.label;
    }
}

// A host's curve arrays written and read back keep their set structure beside
// their elements, so the engine places the curves read back as it did the
// host's; a structure given twice draws a warning and the later line counts.
TEST(KeyFile, WritesTheSetStructureAndReadsItBack) {
    pf::fixtures::ScratchDirectory dir;
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    pfbridge::HostArray& temperatures = arrays.Array("Temperature");
    temperatures.streams = 2;
    temperatures.sizePerSet = 24;
    arrays.Set("Temperature", 25, "373.124");
    arrays.Array("PressureReference").sizePerSet = 10;
    arrays.Set("PressureReference", 11, "300000");
    arrays.Array("SpecificEnthalpy").streams = 2;  // a structure without elements
    ASSERT_TRUE(WriteKeyFile(dir / "written.keys", scalars, arrays).written);
    const std::string written = pf::fixtures::ReadWholeFile(dir / "written.keys");
    EXPECT_NE(written.find("Temperature[streams] = 2\nTemperature[per set] = 24\nTemperature[25] = 373.124"),
              std::string::npos)
        << written;

    pfbridge::ScalarMap scalars2;
    pfbridge::ArrayMap arrays2;
    KeyLines lines;
    ASSERT_EQ(ReadKeyFile(dir / "written.keys", scalars2, arrays2, &lines).all.size(), 0u);
    for (const auto& [key, a] : arrays.Values()) {
        const pfbridge::HostArray* back = arrays2.Find(key);
        ASSERT_NE(back, nullptr) << key;
        EXPECT_EQ(back->streams, a.streams) << key;
        EXPECT_EQ(back->sizePerSet, a.sizePerSet) << key;
    }
    EXPECT_EQ(arrays2.Find("Temperature")->elements.at(24).text, "373.124");
    EXPECT_EQ((lines.structures.at({"Temperature", "per set"})), 5);

    pf::fixtures::WriteWholeFile(dir / "twice.keys", "Temperature[streams] = 2\nTemperature[streams] = 3\n");
    const KeyFileFindings findings = ReadKeyFile(dir / "twice.keys", scalars2, arrays2);
    ASSERT_EQ(findings.all.size(), 1u);
    EXPECT_TRUE(findings.all.at(0).warning);
    EXPECT_EQ(findings.all.at(0).what, "Temperature[streams] is given again; this value replaces the one of line 1");
    EXPECT_EQ(arrays2.Find("Temperature")->streams, 3);
}

// The written key file goes only where a regular file is or none was: never
// through a link (whose target stays as it was), never into a FIFO (which
// would block) or a directory; nothing of the write is left beside it.
TEST(KeyFile, IsWrittenOnlyAsARegularFile) {
    pf::fixtures::ScratchDirectory dir;
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    scalars.Set("Calc_AreaFactor", "1.05");
    pf::fixtures::WriteWholeFile(dir / "target", "kept\n");
    ASSERT_EQ(::symlink((dir / "target").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "dangling").c_str()), 0);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.path() / "folder");
    for (const char* name : {"link", "dangling", "fifo", "folder"}) {
        const KeyFileWrite write = WriteKeyFile(dir / name, scalars, arrays);
        EXPECT_FALSE(write.written) << name;
        EXPECT_FALSE(write.why.empty()) << name;
    }
    EXPECT_EQ(pf::fixtures::ReadWholeFile(dir / "target"), "kept\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));

    // A file made read-only is kept; one the user may write keeps its mode.
    pf::fixtures::WriteWholeFile(dir / "read-only.keys", "kept\n");
    std::filesystem::permissions(dir / "read-only.keys", std::filesystem::perms(0444));
    EXPECT_EQ(WriteKeyFile(dir / "read-only.keys", scalars, arrays).why, "it is now read-only");
    EXPECT_EQ(pf::fixtures::ReadWholeFile(dir / "read-only.keys"), "kept\n");
    pf::fixtures::WriteWholeFile(dir / "old.keys", "old\n");
    std::filesystem::permissions(dir / "old.keys", std::filesystem::perms(0600));
    ASSERT_TRUE(WriteKeyFile(dir / "old.keys", scalars, arrays).written);
    EXPECT_NE(pf::fixtures::ReadWholeFile(dir / "old.keys").find("Calc_AreaFactor = 1.05"), std::string::npos);
    EXPECT_EQ(std::filesystem::status(dir / "old.keys").permissions(), std::filesystem::perms(0600));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 7u);  // target, link, dangling, fifo, folder, the two keys: nothing written aside remains
}

// A write that fails late (here the file-size limit, as a full disk would)
// says the system's reason and leaves the file as it was; keys complete aside
// that the caller drops (a stop) are not put in place either. Nothing is left
// aside, and the caller is told the aside name while it exists.
TEST(KeyFile, ALateFailureSaysWhyAndADroppedWriteLeavesTheFile) {
    pf::fixtures::ScratchDirectory dir;
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    for (int i = 1; i <= 200; ++i) arrays.Set("Strm_FlowRate", i, std::to_string(i) + ".5");
    pf::fixtures::WriteWholeFile(dir / "out.keys", "kept\n");

    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit small = before;
    small.rlim_cur = 1024;
    void (*xfsz)(int) = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const KeyFileWrite tooLarge = WriteKeyFile(dir / "out.keys", scalars, arrays);
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, xfsz);
    EXPECT_FALSE(tooLarge.written);
    EXPECT_EQ(tooLarge.why, std::strerror(EFBIG));
    EXPECT_EQ(pf::fixtures::ReadWholeFile(dir / "out.keys"), "kept\n");

    static std::vector<std::string> told;
    told.clear();
    KeyFileWriteHooks hooks;
    hooks.asideMade = [](std::string_view name) { told.emplace_back(name); };
    hooks.abandon = [] { return true; };
    const KeyFileWrite dropped = WriteKeyFile(dir / "out.keys", scalars, arrays, hooks);
    EXPECT_TRUE(dropped.abandoned);
    EXPECT_FALSE(dropped.written);
    EXPECT_EQ(pf::fixtures::ReadWholeFile(dir / "out.keys"), "kept\n");
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[0].starts_with(dir.path().string() + "/.pfhx-")) << told[0];
    EXPECT_EQ(told[1], "");

    hooks.abandon = [] { return false; };
    EXPECT_TRUE(WriteKeyFile(dir / "out.keys", scalars, arrays, hooks).written);
    EXPECT_NE(pf::fixtures::ReadWholeFile(dir / "out.keys").find("Strm_FlowRate[200] = 200.5"), std::string::npos);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1u);
}

// What reaches a terminal: whole UTF-8 characters as they are; control
// characters (C0, DEL, the C1 controls U+0080 to U+009F), the bidirectional
// controls (U+202E shows what follows it backwards) and bytes that are no
// whole character (stray, cut off, overlong, a surrogate) escaped.
TEST(Shown, EscapesControlsAndBytesThatAreNoWholeCharacter) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"deck.dat", "deck.dat"},
        {"\x1b[2J", "\\x1b[2J"},
        {"a\x7f", "a\\x7f"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa5", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa5"},
        {"\xc2\x85\xc2\x9b", "\\xc2\\x85\\xc2\\x9b"},
        {"\xc2\xa0", "\xc2\xa0"},
        {"\xff\xfe\x80", "\\xff\\xfe\\x80"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xe2\x82", "\\xe2\\x82"},
        {"stream\xe2\x80\xae"
         "exe.txt",
         "stream\\xe2\\x80\\xaeexe.txt"},
        {"\xe2\x80\x8f\xe2\x81\xa6\xe2\x81\xa9\xd8\x9c", "\\xe2\\x80\\x8f\\xe2\\x81\\xa6\\xe2\\x81\\xa9\\xd8\\x9c"},
        {"\xe2\x80\x94\xe2\x80\xaf", "\xe2\x80\x94\xe2\x80\xaf"},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown(c.text), c.shown) << c.shown;
    EXPECT_EQ(Shown("abcdef", 3), "abc...");
}

// A text holding a control character (a deck's, which an import hands on) is
// written with it escaped: a written key file holds no raw control character.
TEST(KeyFile, WritesAControlCharacterOfATextEscaped) {
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    arrays.Set("Strm_Name", 1,
               "Hot\x07gas\xc2\x85"
               "end \xc3\xa9\"");
    std::ostringstream out;
    WriteKeys(out, scalars, arrays);
    EXPECT_EQ(out.str(), "Strm_Name[1] = \"Hot\\x07gas\\xc2\\x85end \xc3\xa9\"\"\"  # source 1 status 0\n");
}

TEST(KeyFile, NamesEveryRefusedLineWithFileAndLineAndStoresNoneOfThem) {
    const std::string path = ::testing::TempDir() + "pfhx_keys_bad.txt";
    {
        std::ofstream f(path);
        f << "Calc_AreaFactor = 1\n\nB[2 = 3\nStrm_FlowRate[21] = 1\n";
    }
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    const KeyFileFindings findings = ReadKeyFile(path, scalars, arrays);
    ASSERT_EQ(findings.refused, 2u);
    EXPECT_EQ(findings.all.at(0).Message(), path + ":3: '[' without ']' in key B");
    EXPECT_EQ(findings.all.at(1).Message(), path + ":4: the index 21 of Strm_FlowRate is outside 1..20");
    EXPECT_EQ(arrays.Find("Strm_FlowRate"), nullptr);
    EXPECT_EQ(ReadKeyFile(path + ".missing", scalars, arrays).all.at(0).Message(),
              path + ".missing: cannot open the key file: no such file");
    std::remove(path.c_str());
}

TEST(KeyFile, StopsNamingAfterItsLimitOfRefusedLines) {
    const std::string path = ::testing::TempDir() + "pfhx_keys_many.txt";
    {
        std::ofstream f(path);
        for (std::size_t i = 0; i < kKeyFileErrorLimit + 5; ++i) f << "Nothing" << i << " = 1\n";
    }
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    const KeyFileFindings findings = ReadKeyFile(path, scalars, arrays);
    EXPECT_EQ(findings.all.size(), kKeyFileErrorLimit + 1);
    EXPECT_EQ(findings.all.back().what, "the rest of the file is not read after 20 refused lines");
    EXPECT_TRUE(scalars.Values().empty());
    std::remove(path.c_str());
}

}  // namespace
}  // namespace pfhx
