#include "properties/input/PropertyChangeData.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "deck/PropertyInputStore.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/WorkFileTable.hpp"

namespace pf {
namespace {

constexpr Real NG = NotGivenReal;

//! An empty property input store with two stream data sets and two component
//! sets filed, no set chosen, and an empty message log; no report unit is open,
//! so the warnings are only counted and recorded.
class PropertyChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPropertyInputStore();
        p.StreamDataSetCount = 2;
        p.ComponentDataSetCount = 2;
        p.CurrentPropertySet = 0;
        ClearMessageLog(status_);
        propertyPackageModes = PropertyPackageModes{};
        workFileTable.units.fill(0);
    }
    void TearDown() override {
        ResetPropertyInputStore();
        workFileTable.units.fill(0);
    }

    //! One change card: its line number and values (12 at most are read).
    void Card(Int line, std::vector<Real> values) {
        const FixedText<80> text;
        ApplyPropertyChangeData(context_, line, values, text, 0, status_);
    }

    //! The P number, line and set of logged warning e (all are recorded as 832).
    struct Warning {
        // The set is reported without its sign. The real number is the refused quantity: the item
        // if the item was refused, the line or set number if that was.
        Int p, line, set;
        Real real;
        bool operator==(const Warning&) const = default;
    };
    std::vector<Warning> Warnings() const {
        std::vector<Warning> found;
        for (Int e = 1; e <= messageLog.entryCount; ++e) {
            // EXPECT is used because the ASSERT macros return without a value and can't stand in a
            // function that returns one.
            EXPECT_EQ(messageLog.numbers(e), 832);
            found.push_back({messageLog.integerParameters(1, e), messageLog.integerParameters(2, e),
                             messageLog.integerParameters(3, e), messageLog.realParameters(1, e)});
        }
        return found;
    }

    // A reference to the global store, so what a card changes is seen here directly and outlasts
    // the test unless reset.
    PropertyInputStore& p = propertyInputStore();
    PropertyPrintContext context_{};
    RunStatus status_{};
};

TEST_F(PropertyChangeTest, ASelectionLineChoosesTheSetAndEndsTheCard) {
    p.PropertyLineCounters.fill(3);
    Card(301, {5, 0, 302, 1, 7.0});
    // Set 5 is taken although only two stream data sets are filed, so the choice is not bounded by
    // the filed count.
    EXPECT_EQ(p.CurrentPropertySet, -5);
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 5), NG);  // nothing after the selection is applied
    EXPECT_EQ(p.PropertyLineCounters(1), 0);
    Card(401, {20});
    EXPECT_EQ(p.CurrentPropertySet, 20);
    Card(401, {0});
    EXPECT_EQ(p.CurrentPropertySet, 0);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PropertyChangeTest, AnInvalidSelectionIsWarningP3AndKeepsTheSet) {
    p.CurrentPropertySet = -2;
    Card(301, {41});
    Card(401, {21});
    EXPECT_EQ(p.CurrentPropertySet, -2);
    // Both warnings name set 2, the one still current, and carry the refused set number as the
    // real value.
    const std::vector<Warning> expected = {{3, 301, 2, 41.0}, {3, 401, 2, 21.0}};
    EXPECT_EQ(Warnings(), expected);
    EXPECT_EQ(status_(kRunWarnings), 2);
}

TEST_F(PropertyChangeTest, ChangesGoToTheItemOfTheLineInTheCurrentSet) {
    struct Case {
        const char* label;
        Int select;  //!< CurrentPropertySet
        Int line;
        Real item;
        Int position, row;  //!< where the value lands
    };
    const Case cases[] = {
        {"302 item 6", -2, 302, 6, 6, 1},
        {"304 item 1", -2, 304, 1, 1, 3},
        {"311 item 24: the last point", -2, 311, 24, 6, 7},
        {"310 item 30 is item 6 of line 312", -2, 310, 30, 6, 8},
        {"330 item 144", -2, 330, 144, 6, 75},
        {"335 item 1", -2, 335, 1, 1, 68},
        {"item 2.6 rounds to 3", -2, 302, 2.6, 3, 1},
        {"402 item 13", 2, 402, 13, 1, 3},
        {"402 item 120", 2, 402, 120, 6, 20},
        {"405 item 2", 2, 405, 2, 2, 23},
        {"430 item 72", 2, 430, 72, 6, 59},
        {"423 item 12", 2, 423, 12, 6, 41},
    };
    for (const Case& c : cases) {
        // Without the reset, a 4.25 left by an earlier case could hide a change that went to the
        // wrong place.
        ResetPropertyInputStore();
        p.CurrentPropertySet = c.select;
        Card(c.line, {c.item, 4.25});
        const Int set = c.select < 0 ? -c.select : c.select;
        const Real landed =
            c.select < 0 ? p.StreamDataSetRows(c.position, c.row, set) : p.ComponentDataSetRows(c.position, c.row, set);
        EXPECT_EQ(landed, 4.25) << c.label;
        EXPECT_EQ(status_(kRunWarnings), 0) << c.label;
    }
}

TEST_F(PropertyChangeTest, BlockLinesSetTheLayoutFlagAndOtherLinesClearIt) {
    p.CurrentPropertySet = -1;
    Card(310, {30, 9.5});
    EXPECT_EQ(p.StreamDataSetRows(6, 8, 1), 9.5);
    EXPECT_EQ(p.StreamDataSetListForm(1), 0);
    Card(312, {1, 8.5});
    EXPECT_EQ(p.StreamDataSetListForm(1), 1);
    p.CurrentPropertySet = 2;
    Card(420, {1, 1.0});
    EXPECT_EQ(p.ComponentDataSetListForm(2), 0);
    Card(403, {1, 1.0});
    EXPECT_EQ(p.ComponentDataSetListForm(2), 1);
}

TEST_F(PropertyChangeTest, TriplesChangeFurtherLinesUntilOneIsRefused) {
    p.CurrentPropertySet = -1;
    // 311 item 3, then 312 item 30 (limit 24): P3, and the 313 triple is not applied.
    Card(311, {3, 1.5, 312, 30, 2.5, 313, 1, 3.5});
    EXPECT_EQ(p.StreamDataSetRows(3, 4, 1), 1.5);
    EXPECT_EQ(p.StreamDataSetRows(1, 12, 1), NG);
    const std::vector<Warning> expected = {{3, 311, 1, 30.0}};
    EXPECT_EQ(Warnings(), expected);
    // Three triples in values 3 to 11; value 12 starts no fourth one.
    Card(302, {1, 1.0, 302, 2, 2.0, 302, 3, 3.0, 302, 4, 4.0, 302});
    for (Int i = 1; i <= 4; ++i) EXPECT_EQ(p.StreamDataSetRows(i, 1, 1), static_cast<Real>(i));
    // A triple's line outside 299.9 to 499.1 is refused with that number.
    Card(302, {5, 5.0, 500, 1, 1.0});
    // A refused triple does not undo the change made before it on the same card.
    EXPECT_EQ(p.StreamDataSetRows(5, 1, 1), 5.0);
    // The log still holds the warning for item 30, so only the newest entry is compared.
    EXPECT_EQ(Warnings().back(), (Warning{3, 302, 1, 500.0}));
}

TEST_F(PropertyChangeTest, RefusedItemsAndLinesAreWarningP3) {
    struct Case {
        const char* label;
        Int select, line;
        std::vector<Real> values;
        Warning warning;
    };
    // Where the line is refused the warning carries the line number, as with 306.0; where the item
    // is refused it carries the item as given, so -0.05 is reported and not its rounded 0. A
    // selection line inside a triple has its own P number: 1 for 301 with a data set current, 2
    // for 401 with a component set current.
    const Case cases[] = {
        {"item 0", -1, 302, {0, 1.0}, {3, 302, 1, 0.0}},
        {"item -0.05 rounds to 0", -1, 302, {-0.05, 1.0}, {3, 302, 1, -0.05}},
        {"item -0.1", -1, 302, {-0.1, 1.0}, {3, 302, 1, -0.1}},
        {"item 10000", -1, 302, {10000, 1.0}, {3, 302, 1, 10000.0}},
        {"item not given", -1, 302, {}, {3, 302, 1, NG}},
        {"305 item 7", -1, 305, {7, 1.0}, {3, 305, 1, 7.0}},
        {"306 is not in the row table", -1, 306, {1, 1.0}, {3, 306, 1, 306.0}},
        {"a component line for a data set", -1, 402, {1, 1.0}, {3, 402, 1, 402.0}},
        {"a stream line for a component set", 2, 302, {1, 1.0}, {3, 302, 2, 302.0}},
        {"403 item 7", 2, 403, {7, 1.0}, {3, 403, 2, 7.0}},
        {"441 without entries", 2, 441, {1, 1.0}, {3, 441, 2, 1.0}},
        {"301 inside a triple, data set current", -1, 302, {1, 1.0, 301, 2, 0}, {1, 302, 1, 301.0}},
        {"401 inside a triple, component set current", 2, 402, {1, 1.0, 401, 2, 0}, {2, 402, 2, 401.0}},
    };
    for (const Case& c : cases) {
        ResetPropertyInputStore();
        // Each case expects exactly one warning, so both the log and the count have to start
        // empty.
        ClearMessageLog(status_);
        p.CurrentPropertySet = c.select;
        p.PropertyLineCounters.fill(2);
        Card(c.line, c.values);
        const std::vector<Warning> expected = {c.warning};
        EXPECT_EQ(Warnings(), expected) << c.label;
        EXPECT_EQ(status_(kRunWarnings), 1) << c.label;
        // A selection inside a triple is refused, so it must not switch the set either.
        EXPECT_EQ(p.CurrentPropertySet, c.select) << c.label;
        // Nothing but the first change of a triple card is made.
        EXPECT_EQ(p.Line305Values(1, 1), NG) << c.label;
        EXPECT_EQ(p.StreamDataSetListForm(1), 1) << c.label;
    }
}

TEST_F(PropertyChangeTest, Line305ChangesItsOwnItems) {
    p.CurrentPropertySet = -2;
    Card(305, {6, 7.5});
    EXPECT_EQ(p.Line305Values(6, 2), 7.5);
}

TEST_F(PropertyChangeTest, ChangesBeforeAnySelectionAreIgnoredButLine300AndSelectionsAreNot) {
    Card(302, {1, 9.0});
    Card(402, {1, 9.0});
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 1), NG);
    EXPECT_EQ(p.ComponentDataSetRows(1, 1, 1), NG);
    // With no set chosen, the cards are dropped silently instead of being refused.
    EXPECT_EQ(status_(kRunWarnings), 0);
    // The 9 makes the change to 0 visible. The unit bounds are all 0 in this test, so 0 lies
    // within them.
    p.PropertyLine300Units(1) = 9;
    Card(300, {1, 0.0});
    EXPECT_EQ(p.PropertyLine300Units(1), 0);
}

TEST_F(PropertyChangeTest, Line300SetsOnlyUnitsWithinTheWorkFileBounds) {
    workFileTable.units(3) = 40;  // lowest unit
    workFileTable.units(5) = 45;  // lowest output unit
    workFileTable.units(9) = 50;  // highest unit
    struct Case {
        const char* label;
        std::vector<Real> values;
        std::array<Int, 4> units;
        Int warnings;
    };
    // The value is tested before the item is used, so item 0 with 39 warns although it would set
    // nothing. An accepted value is stored as a whole number: 41.4 gives unit 41 and 50.009 gives
    // 50. Item 3 with 44 lies above the lowest unit but below the lowest output unit 45, and is
    // passed over without a warning.
    const Case cases[] = {
        {"item 1", {1, 41.4}, {41, 0, 0, 0}, 0},
        {"item 2 at the upper margin", {2, 50.009}, {0, 50, 0, 0}, 0},
        {"item 3 below the output units", {3, 44}, {0, 0, 0, 0}, 0},
        {"item 4", {4, 45}, {0, 0, 0, 45}, 0},
        {"item 0 is tested and sets nothing", {0, 41}, {0, 0, 0, 0}, 0},
        {"item -0.05 as item 0", {-0.05, 41}, {0, 0, 0, 0}, 0},
        {"item 0 with a value out of range", {0, 39}, {0, 0, 0, 0}, 1},
        {"item 6", {6, 41}, {0, 0, 0, 0}, 0},
        {"item 7", {7, 41}, {0, 0, 0, 0}, 1},
        {"a value below", {1, 39.99}, {0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        p.PropertyLine300Units.fill(0);
        // Only the warning count is compared here, so it alone is reset and the log may keep
        // earlier entries.
        status_.fill(0);
        Card(300, c.values);
        for (Int i = 1; i <= 4; ++i) EXPECT_EQ(p.PropertyLine300Units(i), c.units[i - 1]) << c.label << " unit " << i;
        EXPECT_EQ(status_(kRunWarnings), c.warnings) << c.label;
    }
}

TEST_F(PropertyChangeTest, Line441ReachesOnlyTheEntriesOfTheCurrentSet) {
    // Entries 1 and 3 belong to component set 2, entry 2 to set 1.
    p.InteractionRowCount = 3;
    // Items count through the entries of the current set only, six to an entry. For set 2, items 1
    // to 6 are row 1 and items 7 to 12 are row 3, because row 2 is skipped.
    p.InteractionRowSet(1) = 2;
    p.InteractionRowSet(2) = 1;
    p.InteractionRowSet(3) = 2;
    p.CurrentPropertySet = 2;
    Card(441, {7, 0.25});  // the first item of the set's second entry
    EXPECT_EQ(p.InteractionRows(1, 3), 0.25);
    // This must be checked before set 1 is selected below, as its cards do reach row 2.
    EXPECT_EQ(p.InteractionRows(1, 2), NG);
    Card(441, {12, 0.5});
    EXPECT_EQ(p.InteractionRows(6, 3), 0.5);
    Card(441, {13, 0.75});  // beyond the set's two entries
    EXPECT_EQ(Warnings(), (std::vector<Warning>{{3, 441, 2, 13.0}}));
    p.CurrentPropertySet = 1;
    // Row 2 is the first entry of set 1, so item 2 lands at position 2 of that row.
    Card(441, {2, 1.5});
    EXPECT_EQ(p.InteractionRows(2, 2), 1.5);
    for (Int i = 1; i <= 6; ++i) EXPECT_EQ(p.InteractionRows(i, 1), NG) << i;
}

TEST_F(PropertyChangeTest, LinesOutsideThePropertyInputChangeNothing) {
    p.CurrentPropertySet = -1;
    Card(299, {1, 1.0});
    Card(500, {1, 1.0});
    EXPECT_EQ(status_(kRunWarnings), 0);
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 1), NG);
}

}  // namespace
}  // namespace pf
