/*
 * Checks how logged messages become fixed-width records for the host. Each fixture test puts
 * entries in the message log, calls SendMessagesToHost with an option, and reads the calls that
 * collect in the fixture's host list. The texts are compared by column: four reals with their unit
 * codes fill 0 to 67, two groups of four integers fill 68 to 123, and the item's location text
 * starts at 124. Two plain tests cover the number, category and unit code lookups without a log.
 */
#include "services/messages/SendMessagesToHost.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "tests/common/MessageFileFixture.hpp"

namespace pf {
namespace {

class SendMessagesToHostTest : public fixtures::MessageFileTest {
protected:
    // The catalogue is a global store that the location test fills; without this reset its
    // descriptions would reach the location texts of later tests.
    void TearDown() override {
        ResetStore(inputCatalogue);
        MessageFileTest::TearDown();
    }
    //! An out-of-range warning on item `item` of line `line`, set `set`.
    void Warn(Int line, Int item, Int set, Real value = 5.0) {
        // Logged as number 1 and sent as 121. Calls with the same arguments make equal entries,
        // which the thinning tests rely on.
        RecordItemMessage(msg::ItemOutsideExpectedRange, 0, status, line, item, set, 0, value, 1.0, 2.0, NotGivenReal);
    }
    // Keeps the order of sending, so tests can address records by index. The host list grows with
    // each send, so a test that sends again clears it first.
    std::vector<fixtures::HostCall> Records() const {
        std::vector<fixtures::HostCall> out;
        for (const auto& call : host) {
            if (call.kind == "record") out.push_back(call);
        }
        return out;
    }
    RunStatus status{};
};

TEST(HostMessageNumbers, ItemChecksAreRemappedAndCategoriesLookedUp) {
    struct Case {
        Int logged, sent, category;
    };
    // Here 1 to 4 and 7 are raised by 120, and 91 and 96 by 40, while the rest go unchanged: 7
    // becomes 127, 91 becomes 131, 8 stays 8.
    const Case cases[] = {{1, 121, 2},
                          {2, 122, 1},
                          {3, 123, 1},
                          {4, 124, 1},
                          {7, 127, 2},
                          {91, 131, 8},
                          {96, 136, 8},
                          {8, 8, 8},
                          {9, 9, 8},
                          {221, 221, 7},
                          {414, 414, 3},
                          {446, 446, 8},
                          {453, 453, 6},
                          {865, 865, 1},
                          {2000, 2000, 8},
                          // the engine's own warnings go as warnings, its notes as notes
                          {13, 13, 2},
                          {14, 14, 8},
                          {191, 191, 2},
                          {194, 194, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(HostMessageNumber(c.logged), c.sent) << c.logged;
        // The category is looked up by the number sent, not the number logged, so the mapping
        // comes first.
        EXPECT_EQ(MessageCategory(HostMessageNumber(c.logged)), c.category) << c.logged;
    }
}

TEST(HostMessageNumbers, UnitCodesByParameterKind) {
    EXPECT_EQ(HostUnitCode(0), 0);
    EXPECT_EQ(HostUnitCode(-2), 0);
    EXPECT_EQ(HostUnitCode(1), 11);
    EXPECT_EQ(HostUnitCode(8), 23);
    EXPECT_EQ(HostUnitCode(25), 2);
    EXPECT_EQ(HostUnitCode(28), 0);
    EXPECT_EQ(HostUnitCode(29), 0);
}

TEST_F(SendMessagesToHostTest, RecordCarriesRealsUnitCodesAndIntegersInFixedColumns) {
    // The integers are held to six columns: -200000 becomes -99999 and 2000000 becomes 999999. The
    // reals keep a width of twelve and change form with size: 250.0 gets six decimals, 50000.0
    // three, and 2.5e7 an exponent.
    fixtures::PutLogEntry(165, kSeverityError, {5, -200000, 2000000, 0}, {2.5e7, 0.5, 250.0, 50000.0}, {8, 1, 0, 30});
    SendMessagesToHost(2);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].number, 165);
    EXPECT_EQ(records[0].category, 8);
    const std::string integers = "     5;-99999;999999;     0;";
    const std::string expected = " 0.25000E+08; 23;" + std::string(" 0.500000000; 11;") + "  250.000000;  0;" +
                                 "   50000.000;  0;" + integers + integers;
    ASSERT_EQ(records[0].text.size(), 165u);
    EXPECT_EQ(records[0].text.substr(0, 124), expected);
    EXPECT_EQ(records[0].text.substr(124), std::string(41, ' '));  // no item named
}

TEST_F(SendMessagesToHostTest, NotGivenRealsGoOutAsZero) {
    RecordMessage(msg::SolutionConverged, status, 12);
    SendMessagesToHost(2);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text.substr(0, 17), " 0.000000000;  0;");
}

// Under option 2 equal warnings leave as two ordinary records and one count record, so five
// warnings give a count of 5 - 2 = 3. Option 1 sends all five from the same log.
TEST_F(SendMessagesToHostTest, RepeatedOutOfRangeWarningsAreThinnedOut) {
    for (int k = 0; k < 5; ++k) Warn(102, 4, 0);
    SendMessagesToHost(2);
    auto records = Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].number, 121);
    EXPECT_EQ(records[1].number, 121);
    EXPECT_EQ(records[2].number, 128);
    EXPECT_EQ(records[2].category, 8);
    // The count record: the template with the number of warnings it stands for.
    std::string expected;
    for (int k = 0; k < 4; ++k) expected += "         0.0;  0;";
    // The count takes the first integer column, at 68, behind four real groups of 17 characters.
    expected += "     3;     0;     0;     0;";
    EXPECT_EQ(records[2].text.substr(0, 96), expected);
    EXPECT_EQ(records[2].text.substr(96, 28), std::string(28, ' '));
    EXPECT_EQ(records[2].text.substr(124, 26), records[0].text.substr(124, 26));  // location text kept

    host.clear();
    SendMessagesToHost(1);
    EXPECT_EQ(Records().size(), 5u);
}

TEST_F(SendMessagesToHostTest, CountOfManyEqualWarningsKeepsAllItsDigits) {
    for (int k = 0; k < 105; ++k) Warn(102, 4, 0);
    SendMessagesToHost(2);
    const auto records = Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].text.substr(68, 7), "   103;");
}

TEST_F(SendMessagesToHostTest, ThreeEqualWarningsAllGoOut) {
    // With item 10 these make four equal warnings: two are sent and the count is 2. The count
    // record stands in the third one's place, ahead of the unequal warning logged last.
    for (int k = 0; k < 3; ++k) Warn(102, 4, 0);
    Warn(102, 10, 0);  // same line, same item position (10 is position 4): equal
    Warn(102, 5, 0);   // another item: not equal
    SendMessagesToHost(2);
    const auto records = Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2].number, 128);  // the third of four equal warnings
    EXPECT_EQ(records[2].text.substr(68, 7), "     2;");
    EXPECT_EQ(records[3].number, 121);
}

TEST_F(SendMessagesToHostTest, RepeatedPropertyWarningsGoOutOnce) {
    // The first two values differ by 5e-7 and go out as one record, 295.0 as the other. Option 1
    // does not bring the repeat back.
    Warn(320, 3, 2, 290.0);
    Warn(320, 3, 2, 290.0000005);  // equal within 1e-6
    Warn(320, 3, 2, 295.0);        // another value
    for (const Int option : {1, 2}) {
        host.clear();
        SendMessagesToHost(option);
        EXPECT_EQ(Records().size(), 2u) << "option " << option;
    }
    // The log leaves the routine as it came.
    for (Int e = 1; e <= 3; ++e) EXPECT_EQ(messageLog.numbers(e), 1);
}

TEST_F(SendMessagesToHostTest, MessageNinetyFiveEndsTheRecords) {
    fixtures::PutLogEntry(5, kSeverityWarning);
    RecordMessage(msg::StepNotAvailable, status);
    // Neither 95 nor the entry after it is sent, so two of the four entries go out.
    fixtures::PutLogEntry(95, kSeverityError);
    fixtures::PutLogEntry(6, kSeverityError);
    SendMessagesToHost(2);
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].number, 5);
    EXPECT_EQ(records[1].number, 9);
    EXPECT_EQ(records[1].category, 8);
    EXPECT_EQ(messageLog.numbers(3), 95);
}

TEST_F(SendMessagesToHostTest, LocationTextNamesTheItem) {
    auto& cat = inputCatalogue;
    cat.index(2) = 1;
    cat.entries(1) = "Unidentified Item";
    cat.index(23) = 43;
    cat.entries(45) = "Use geometry in Design";
    cat.index(150) = 229;
    cat.entries(229) = "Layer   Number of layers";
    cat.index(151) = 235;
    cat.entries(236) = "Layer element  identifier";
    cat.index(204) = 331;
    cat.entries(331) = "Str.  Inlet temperature";

    struct Case {
        Int number, line, item, set;
        const char* location;
    };
    const Case cases[] = {
        {3, 23, 3, 0, "Use geometry in Design   "},    {1, 151, 20, 2, "Layer B elem.4 identifier"},
        {1, 151, 62, 3, "Layer C elem11 identifier"},  {2, 150, 1, 3, "Layer C Number of layers "},
        {4, 204, 1, 3, "Str.3 Inlet temperature  "},   {7, 204, 1, 12, "Str12 Inlet temperature  "},
        {1, 106, 1, 0, "Unidentified Item        "},  // a line without descriptions
        {1, 320, 3, 4, "    4                    "},  // a property line without a label: the number
        {1, 312, 3, 4, "Str.4 Liq.density        "},  // property line: the item label
        {2, 407, 1, 2, "Str.2 Comp.7 Liq.mol.frac"},   {80, 204, 1, 3, "Str.3 Inlet temperature  "},
        {91, 23, 3, 0, "Use geometry in Design   "},   {96, 151, 20, 2, "Layer B elem.4 identifier"},
        {120, 150, 1, 3, "Layer C Number of layers "},
    };
    for (const auto& c : cases) {
        // Entries left from the case before would be sent again and break the count of one record.
        ResetStore(messageLog);
        host.clear();
        fixtures::PutLogEntry(c.number, kSeverityWarning, {c.line, c.item, c.set, 0}, {1.0, 1.0, 1.0, 1.0});
        SendMessagesToHost(1);
        const auto records = Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].text.substr(124, 26), std::string(c.location) + ";") << c.number << " " << c.line;
    }
}

}  // namespace
}  // namespace pf
