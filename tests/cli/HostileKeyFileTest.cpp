// Hostile key files through `pfhx check`: every line is either taken or named
// with its file, line and reason. A refused line stops the command before the
// engine runs (exit 2, no progress line, no listing, no output file); a value
// the engine itself refuses is named with its line and status after the check.
#include "cli/Commands.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/KeyFile.hpp"
#include "interface/InputArrayKeys.hpp"
#include "interface/InputKeyLookup.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

//! What stands at the key file's name.
enum class Input { Text, DevZero, Directory, Fifo, Oversized };

// One row of the table: what stands at the key file's name, and what the command must then return,
// say and write. The rows are built before any test has its scratch folder, so a message cannot
// hold the real path and carries the {file} mark, which the test fills in.
struct Case {
    std::string label;
    // Only Input::Text makes use of the text field; for the other kinds it is left empty and the
    // test creates the thing itself.
    Input input;
    std::string text;                     //!< the key file's bytes (Input::Text)
    int status;                           //!< the exit status
    std::string message;                  //!< on standard error; {file} stands for the key file's name
    // When false, the test also demands that standard output is empty and that no key file was
    // written.
    bool runs;                            //!< whether the engine ran (the check's progress lines and the written keys)
    std::string written;                  //!< a line the written key file holds, when the engine ran
    // An argument that begins with a dash is passed on as it is; any other is taken as a file name
    // inside the scratch folder. An empty string must not stand here, as its first character is
    // read.
    std::vector<std::string> extra = {};  //!< more arguments after "-o OUT"
};

std::string Line(const std::string& text) { return "Exch_NumStreams = 2\n" + text + "\n"; }

// Refused rows expect kExitUsage and rows that run expect kExitErrors. That holds even for the
// rows that only warn or have no message, since their few keys leave required input such as
// Strm_InletPressure[1] without a value. A new row that runs needs a complete set of keys before
// it can expect success.
std::vector<Case> Cases() {
    // Ten characters more than the 40 that Strm_Name[1] takes, so both the warning and the written
    // key must show the first 40.
    const std::string fifty(50, 'x');
    return {
        // Refused before anything runs.
        {"unknown key", Input::Text, Line("Calc_Nothing = 1"), kExitUsage, "{file}:2: unknown key 'Calc_Nothing'",
         false, ""},
        {"array key as a scalar", Input::Text, Line("Strm_FlowRate = 3"), kExitUsage,
         "{file}:2: Strm_FlowRate is an array key: give an element, as in Strm_FlowRate[1]", false, ""},
        {"scalar key with an index", Input::Text, Line("Calc_AreaFactor[1] = 1.05"), kExitUsage,
         "{file}:2: Calc_AreaFactor is a scalar key: it takes no index", false, ""},
        {"index beyond the streams", Input::Text, Line("Strm_FlowRate[21] = 1"), kExitUsage,
         "{file}:2: the index 21 of Strm_FlowRate is outside 1..20", false, ""},
        {"index beyond the layer elements", Input::Text, Line("Layer_ElementType[1051] = 1"), kExitUsage,
         "{file}:2: the index 1051 of Layer_ElementType is outside 1..1050", false, ""},
        {"index beyond the bridge", Input::Text, Line("Strm_FlowRate[40000] = 1"), kExitUsage,
         "{file}:2: the index 40000 of Strm_FlowRate is outside 1..20", false, ""},
        {"index zero", Input::Text, Line("Strm_FlowRate[0] = 1"), kExitUsage,
         "{file}:2: the index 0 of Strm_FlowRate is outside 1..20", false, ""},
        {"empty text for a number", Input::Text, Line("Strm_FlowRate[1] = \"\""), kExitUsage,
         "{file}:2: no value for Strm_FlowRate[1]", false, ""},
        {"non-whole count", Input::Text, "Exch_NumStreams = 2.5\n", kExitUsage,
         "{file}:1: Exch_NumStreams takes a whole number; '2.5' is not one", false, ""},
        {"non-whole code of a stream", Input::Text, Line("StrSpec_StreamType[1] = 1.5"), kExitUsage,
         "{file}:2: StrSpec_StreamType[1] takes a whole number; '1.5' is not one", false, ""},
        {"count beyond the integers", Input::Text, "Exch_NumStreams = 3e9\n", kExitUsage,
         "{file}:1: Exch_NumStreams: '3e9' is outside the integer range -2147483648..2147483647", false, ""},
        {"not given: large", Input::Text, Line("Calc_AreaFactor = 2e15"), kExitUsage,
         "{file}:2: Calc_AreaFactor: '2e15' would be read as not given", false, ""},
        {"not given: large and negative", Input::Text, Line("Strm_HeatLoad[1] = -1e16"), kExitUsage,
         "{file}:2: Strm_HeatLoad[1]: '-1e16' would be read as not given", false, ""},
        {"not given: the marker", Input::Text, Line("Strm_FlowRate[1] = 1e-20"), kExitUsage,
         "{file}:2: Strm_FlowRate[1]: '1e-20' would be read as not given", false, ""},
        {"beyond a double", Input::Text, Line("Strm_FlowRate[1] = 1e400"), kExitUsage,
         "{file}:2: Strm_FlowRate[1]: '1e400' is beyond the range of a number", false, ""},
        {"beyond a double, small", Input::Text, Line("Calc_AreaFactor = -1e-400"), kExitUsage,
         "{file}:2: Calc_AreaFactor: '-1e-400' is beyond the range of a number", false, ""},
        {"control character in a text", Input::Text, Line("Strm_Name[1] = \"Hot\x07gas\""), kExitUsage,
         "{file}:2: the value of Strm_Name[1] holds a control character (\\x07)", false, ""},
        {"C1 control character in a text", Input::Text,
         Line("Strm_Name[1] = \"Hot\xc2\x9b"
              "2Jgas\""),
         kExitUsage, "{file}:2: the value of Strm_Name[1] holds a control character (\\xc2\\x9b)", false, ""},
        {"escape sequence in a key", Input::Text, Line("\x1b]0;owned\x07 = 1"), kExitUsage,
         "{file}:2: unknown key '\\x1b]0;owned\\x07'", false, ""},
        {"line beyond the limit", Input::Text, Line("Strm_Name[1] = \"" + std::string(kKeyLineLimit, 'x') + "\""),
         kExitUsage, "{file}:2: the line is longer than 65536 bytes", false, ""},
        {"file beyond the limit", Input::Oversized, "", kExitUsage,
         "{file}: the key file is larger than 16777216 bytes", false, ""},
        {"endless device", Input::DevZero, "", kExitUsage,
         "/dev/zero: is not a regular file (a device, a pipe or a socket)", false, ""},
        {"named pipe", Input::Fifo, "", kExitUsage, "{file}: is not a regular file", false, ""},
        {"directory", Input::Directory, "", kExitUsage, "{file}: is a directory, not a key file", false, ""},
        {"repeated -o", Input::Text, Line(""), kExitUsage, "-o is given twice", false, "", {"-o", "other.keys"}},
        // Taken or left to the engine, and named.
        {"infinity", Input::Text, Line("Calc_AreaFactor = inf"), kExitErrors,
         "{file}:2: Calc_AreaFactor: the value 'inf' is not a finite number (status 6, in error)", true,
         "Calc_AreaFactor = inf  # source 1 status 6"},
        {"two signs", Input::Text, Line("Strm_FlowRate[1] = +-2"), kExitErrors,
         "{file}:2: Strm_FlowRate[1]: the value '+-2' is not a number (status 6, in error)", true,
         "Strm_FlowRate[1] = \"+-2\"  # source 1 status 6"},
        {"missing but required", Input::Text, Line(""), kExitErrors,
         "{file}: Strm_InletPressure[1] (status 9, missing but required)", true,
         "# Strm_InletPressure[1] has no value  # status 9"},
        {"byte-order mark", Input::Text, "\xEF\xBB\xBF" + Line(""), kExitErrors, "", true,
         "Exch_NumStreams = 2  # source 1 status 4"},
        {"text beyond its width", Input::Text, Line("Strm_Name[1] = \"" + fifty + "\""), kExitErrors,
         "{file}:2: warning: the text of Strm_Name[1] is longer than its 40 characters and is cut to \"" +
             fifty.substr(0, 40) + "\"",
         true, "Strm_Name[1] = \"" + fifty.substr(0, 40) + "\""},
        {"key given twice", Input::Text, Line("Exch_NumStreams = 2"), kExitErrors,
         "{file}:2: warning: Exch_NumStreams is given again; this value replaces the one of line 1", true,
         "Exch_NumStreams = 2  # source 1 status 4"},
    };
}

// GoogleTest finds this by argument-dependent lookup and names a failing case by its label,
// instead of dumping the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class HostileKeyFile : public ::testing::TestWithParam<Case> {};

// Fills in the path at each mark: "{file}:2: no value" with the file "/tmp/a/case.keys" gives
// "/tmp/a/case.keys:2: no value". A text without the mark comes back unchanged.
std::string Replace(std::string text, const std::string& file) {
    const std::string mark = "{file}";
    // The search goes on after the inserted path, not inside it, so a path that held the mark
    // itself could not make the loop endless.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + file.size()))
        text.replace(at, mark.size(), file);
    return text;
}

TEST_P(HostileKeyFile, IsTakenOrNamedWithItsLine) {
    const Case& c = GetParam();
    pf::fixtures::ScratchDirectory dir;
    std::string file = dir / "case.keys";
    // The device case changes the file variable too, so the command line and the filled-in message
    // both use the name that is really read.
    switch (c.input) {
        case Input::Text: pf::fixtures::WriteWholeFile(file, c.text); break;
        case Input::DevZero: file = "/dev/zero"; break;
        case Input::Directory: std::filesystem::create_directory(file); break;
        // No process opens the other end of this pipe, so a command that simply opened it for
        // reading would block here instead of failing.
        case Input::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); break;
        case Input::Oversized:
            // The file has to exist before resize_file can extend it, to one byte more than the
            // limit.
            pf::fixtures::WriteWholeFile(file, "");
            std::filesystem::resize_file(file, kKeyFileLimit + 1);  // sparse: takes no room
            break;
    }
    const std::string written = dir / "checked.keys";
    std::vector<std::string> args = {"check", file, "-o", written};
    // For the repeated -o, the second output name also lands in the scratch folder, so a command
    // that wrongly accepted it would not write into the working directory.
    for (const std::string& a : c.extra) args.push_back(a.front() == '-' ? a : dir / a);

    std::ostringstream out, err;
    // The command runs inside the test process, with both output streams caught in strings, so
    // global state it leaves behind would carry over to the next case.
    const int status = RunCommand(args, out, err);
    // The units are a global object, so they are closed before the files are examined and before
    // the scratch folder goes out of scope.
    pf::numberedUnits.CloseAll();

    EXPECT_EQ(status, c.status) << err.str();
    // The byte-order mark row has no message to look for; its written line, with the key name
    // intact, is the proof that the mark was not taken as part of the key.
    if (!c.message.empty()) {
        // The expected text may stand anywhere in the output, so a row can give just the beginning
        // of a longer message.
        EXPECT_NE(err.str().find(Replace(c.message, file)), std::string::npos) << err.str();
    }
    // A progress line of the engine starts a line with its monitor code; the
    // scratch folder's random name may hold the same letters elsewhere.
    const std::string printed = "\n" + err.str();
    // The newline put in front lets a progress line at the very start of the output match as well:
    // "VY0" becomes "\nVY0".
    const bool progressed = printed.find("\nVY") != std::string::npos;
    EXPECT_EQ(progressed, c.runs) << err.str();
    if (!c.runs) {
        EXPECT_EQ(out.str(), "") << "no listing line or message record";
    }
    // Checked both ways: a refused file leaves no output, while a run that counts errors still
    // writes its keys.
    EXPECT_EQ(std::filesystem::exists(written), c.runs);
    if (c.runs) {
        const std::string keys = pf::fixtures::ReadWholeFile(written);
        EXPECT_NE(keys.find(c.written), std::string::npos) << keys;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "not given: large"
// becomes "not_given__large". Labels must still differ after this, as two equal test names are
// rejected.
INSTANTIATE_TEST_SUITE_P(Cases, HostileKeyFile, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name;
    // The cast is needed because std::isalnum is undefined for a negative char other than EOF.
    for (char ch : info.param.label) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// An 8 KB file of array keys at the bridge's highest index once took hundreds
// of megabytes: now an index is checked against the key's extent before
// anything is stored, so what a read holds is bounded by the key tables.
TEST(KeyFileMemory, IsBoundedByTheKeyTables) {
    pf::fixtures::ScratchDirectory dir;
    const std::string file = dir / "wide.keys";
    std::string text;
    // Each row of the table gives two lines, one at the key's last valid index and one at 32767,
    // so accepted and refused lines alternate in the file.
    for (const auto& row : pf::InputArrayKeys) {
        const pf::InputKeyShape shape = pf::LookUpInputKey(row.key);
        // A key with a blank in its name is written in quotes.
        const std::string key = std::string(row.key).find(' ') == std::string::npos
                                    ? std::string(row.key)
                                    : "\"" + std::string(row.key) + "\"";
        // A text key gets a quoted text; the 1 serves real and whole-number keys alike.
        const std::string value = shape.textWidth > 0 ? "\"a\"" : "1";
        text += key + "[" + std::to_string(shape.extent) + "] = " + value + "\n";
        text += key + "[32767] = " + value + "\n";
    }
    pf::fixtures::WriteWholeFile(file, text);

    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    const KeyFileFindings findings = ReadKeyFile(file, scalars, arrays);
    // The count ends one above the limit, however many more lines of the file would be refused.
    EXPECT_EQ(findings.refused, kKeyFileErrorLimit + 1) << "twenty lines named, then the rest is not read";
    for (const auto& [key, a] : arrays.Values()) {
        const pf::InputKeyShape shape = pf::LookUpInputKey(key);
        // An array must reach exactly to its last valid element: with an extent of 20 it holds 20
        // elements, and the line at 32767 must not have widened it.
        EXPECT_EQ(a.elements.size(), static_cast<std::size_t>(shape.extent)) << key;
    }
    // Without this, the loop above would pass without checking anything if no array had been
    // stored.
    EXPECT_FALSE(arrays.Values().empty());
}

}  // namespace
}  // namespace pfhx
