// The host's question of a key (`LookUpHostKey`): what the engine does with
// it (takes it as input, hands it back as a result, both or neither) and in
// which map it looks for it, as the key tables give them.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "interface/InputArrayKeys.hpp"
#include "interface/InputScalarKeys.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "interface/ResultKeys.hpp"

namespace pf {
namespace {

struct Case {
    const char* label;
    const char* key;
    bool input;
    bool result;
    bool array;
};

const Case kCases[] = {
    {"a scalar input that comes back", "Calc_AreaFactor", true, true, false},
    {"a per-stream input that comes back", "Strm_FlowRate", true, true, true},
    {"a scalar result only", "ExchCalc_HeatLoad", false, true, false},
    {"an array result only", "Strm_PercentAllowedDP", false, true, true},
    {"a property curve", "Temperature", true, false, true},
    {"a curve's pressures", "PressureReference", true, false, true},
    {"misspelt", "Calc_AreaFactr", false, false, false},
    {"spelt in another case", "calc_areafactor", false, false, false},
    {"with an element", "Strm_FlowRate[1]", false, false, false},
    {"with a blank after it", "Calc_AreaFactor ", false, false, false},
    {"empty", "", false, false, false},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class LookUpHostKeyTest : public ::testing::TestWithParam<Case> {};

TEST_P(LookUpHostKeyTest, SaysWhatTheEngineDoesWithTheKey) {
    const Case& c = GetParam();
    const HostKeyUse use = LookUpHostKey(c.key);
    EXPECT_EQ(use.input, c.input);
    EXPECT_EQ(use.result, c.result);
    EXPECT_EQ(use.known(), c.input || c.result);
    if (use.known()) EXPECT_EQ(use.array, c.array);
}

INSTANTIATE_TEST_SUITE_P(Keys, LookUpHostKeyTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.label; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// Every key of every table, with the map its table exchanges it through: a
// key that one table holds as a scalar and another as an array would send a
// host to the wrong map.
TEST(LookUpHostKey, PutsEveryKeyOfTheTablesInItsTablesMap) {
    // Every row of `table` is taken as input (or handed back) through the
    // map `array` names.
    const auto expectEvery = [](const auto& table, bool input, bool array) {
        for (const auto& row : table) {
            const HostKeyUse use = LookUpHostKey(row.key);
            EXPECT_TRUE((input ? use.input : use.result) && use.array == array) << row.key;
        }
    };
    expectEvery(InputScalarKeys, true, false);
    expectEvery(InputArrayKeys, true, true);
    expectEvery(ResultScalarKeys, false, false);
    expectEvery(ResultArrayKeys, false, true);
}

}  // namespace
}  // namespace pf
