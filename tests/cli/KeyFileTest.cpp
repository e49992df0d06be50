#include "cli/KeyFile.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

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
        {"quoted key", "\"Key with blank \" = 5", ""},
        {"no equals", "Calc_AreaFactor 1.05", "no '=' after the key"},
        {"no value", "Calc_AreaFactor =", "no value for Calc_AreaFactor"},
        {"open text", "Strm_Name[1] = \"Hot", "the text value of Strm_Name is not closed"},
        {"bad index", "Strm_FlowRate[x] = 1", "the index of Strm_FlowRate is not a whole number"},
        {"zero index", "Strm_FlowRate[0] = 1", "the index of Strm_FlowRate is outside 1..32767"},
        {"huge index", "Strm_FlowRate[99999999999] = 1", "the index of Strm_FlowRate is outside 1..32767"},
        {"unclosed bracket", "Strm_FlowRate[2 = 1", "'[' without ']' in key Strm_FlowRate"},
        {"junk after text", "Strm_Name[1] = \"a\" b", "text after the closing quote of Strm_Name"},
        {"empty key", " = 3", "the key is empty"},
    };
    for (const auto& c : cases) {
        pfbridge::ScalarMap scalars;
        pfbridge::ArrayMap arrays;
        std::string key;
        int index = 0;
        EXPECT_EQ(ParseKeyLine(c.line, scalars, arrays, key, index), c.error) << c.label;
    }
}

TEST(KeyFile, ReadsWritesAndReadsBackTheSameValues) {
    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "pfhx_keys_in.txt";
    const std::string out = dir + "pfhx_keys_out.txt";
    {
        std::ofstream f(in);
        f << "# case\r\nCalc_AreaFactor = 1.05\nStrm_FlowRate[2] = 3.4\nStrm_Name[1] = \"Hot \"\"A\"\"\"\n"
          << "\"odd key \" = -2e-3\nNote = \"12abc\"\n";
    }
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    KeyLines lines;
    ASSERT_FALSE(ReadKeyFile(in, scalars, arrays, &lines).has_value());
    EXPECT_EQ(scalars.Find("Calc_AreaFactor")->text, "1.05");
    EXPECT_EQ(scalars.Find("Calc_AreaFactor")->source, 1);
    EXPECT_EQ(arrays.Find("Strm_FlowRate")->elements.at(1).text, "3.4");
    EXPECT_EQ(arrays.Find("Strm_Name")->elements.at(0).text, "Hot \"A\"");
    EXPECT_EQ(scalars.Find("odd key ")->text, "-2e-3");
    EXPECT_EQ(lines.scalars.at("Calc_AreaFactor"), 2);
    EXPECT_EQ((lines.elements.at({"Strm_FlowRate", 2})), 3);

    ASSERT_TRUE(WriteKeyFile(out, scalars, arrays));
    pfbridge::ScalarMap scalars2;
    pfbridge::ArrayMap arrays2;
    ASSERT_FALSE(ReadKeyFile(out, scalars2, arrays2).has_value());
    for (const auto& [key, v] : scalars.Values()) EXPECT_EQ(scalars2.Find(key)->text, v.text) << key;
    EXPECT_EQ(arrays2.Find("Strm_Name")->elements.at(0).text, "Hot \"A\"");
    EXPECT_EQ(scalars2.Find("Note")->text, "12abc");
    std::remove(in.c_str());
    std::remove(out.c_str());
}

TEST(KeyFile, AMalformedLineStopsWithFileAndLine) {
    const std::string path = ::testing::TempDir() + "pfhx_keys_bad.txt";
    {
        std::ofstream f(path);
        f << "A = 1\n\nB[2 = 3\n";
    }
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    auto error = ReadKeyFile(path, scalars, arrays);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Message(), path + ":3: '[' without ']' in key B");
    EXPECT_EQ(ReadKeyFile(path + ".missing", scalars, arrays)->Message(), path + ".missing:0: cannot open the key file");
    std::remove(path.c_str());
}

}  // namespace
}  // namespace pfhx
