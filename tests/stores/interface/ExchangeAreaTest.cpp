/*
 * Tests the clearing of the global exchangeArea and the addressing of its input items.
 * ClearInputItemStore must bring every part to its not-given state, and StoreItemValue and
 * StoreItemStatus must change just the element that group, position, slot and set name, which the
 * matching getters then read back. The tests share the one global area, so the item tests clear it
 * before they store anything. VisitInputGroup gives them the raw elements of a group, so a wrong
 * element shows even when storing and reading agree on it.
 */
#include "run/ClearInputItemStore.hpp"
#include "stores/interface/ExchangeArea.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "tests/common/StoreResetCheck.hpp"

namespace pf {
namespace {

//! True when every item of every group is in its reset state.
bool EveryItemNotGiven() {
    // The check runs in a generic lambda that cannot return from this function, so a mismatch is
    // kept in this flag. It is set to false and never back to true, so one bad element in one
    // group decides the result.
    bool clean = true;
    for (Int group : InputGroupNumbers) {
        VisitInputGroup(exchangeArea.items, group, [&](auto& g) {
            for (Int k = 1; k <= g.Size; ++k)
                if (g.values.flat(k) != NotGivenReal || g.statuses.flat(k) != 0 || g.hostRejected.flat(k))
                    clean = false;
        });
    }
    return clean;
}

TEST(ClearInputItemStore, LeavesEveryPartInItsNotGivenState) {
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(exchangeArea, [] { ClearInputItemStore(); }));

    // The fresh state is the not-given state of every part.
    EXPECT_TRUE(EveryItemNotGiven());
    EXPECT_EQ(exchangeArea.stopRequest.load(), 0);
    for (Int w = 1; w <= ExchangeArea::RunControlWords; ++w) EXPECT_EQ(exchangeArea.runControl(w), 0);
    // Pattern lines reset to 60 plain blanks, without the leading NUL character that the names and
    // paths below carry.
    for (Int n = 1; n <= ExchangeArea::PatternLines; ++n) {
        EXPECT_EQ(exchangeArea.layerPattern.texts(n).view(), std::string(60, ' ')) << "pattern line " << n;
        EXPECT_EQ(exchangeArea.layerPattern.statuses(n), 0);
    }
    // The NUL is built by count because a string made from a literal starting with it would end
    // there and be empty. With 39 blanks the text is 40 characters, and the comparison covers its
    // full width.
    const std::string notGivenName = std::string(1, '\0') + std::string(39, ' ');
    for (Int n = 1; n <= ExchangeArea::StreamCount; ++n) {
        EXPECT_EQ(exchangeArea.streamNames.texts(n).view(), notGivenName) << "stream " << n;
        EXPECT_EQ(exchangeArea.streamNames.statuses(n), 1);
        EXPECT_EQ(exchangeArea.finNames.texts(n).view(), notGivenName) << "fin " << n;
        EXPECT_EQ(exchangeArea.finNames.statuses(n), 1);
    }
    const std::string notGivenPath = std::string(1, '\0') + std::string(359, ' ');
    for (Int n = 1; n <= ExchangeArea::HostPathCount; ++n) {
        EXPECT_EQ(exchangeArea.hostFilePaths.texts(n).view(), notGivenPath) << "path " << n;
        EXPECT_EQ(exchangeArea.hostFilePaths.statuses(n), 0);
    }
}

// The request is set to 1 first, so the 0 read afterwards can come from the clear alone.
TEST(ClearInputItemStore, ClearsAStopRequest) {
    exchangeArea.stopRequest.store(1);
    ClearInputItemStore();
    EXPECT_EQ(exchangeArea.stopRequest.load(), 0);
}

// One item address and where it should land. Cases that name no element carry 0 in the last field,
// which their test does not read.
struct AddressCase {
    const char* label;
    Int group, position, slot, set;
    Int element;  //!< 1-based element of the group's storage order
};

TEST(InputItemAccess, AddressesTheGroupElementOfLineItemAndSet) {
    // The position runs fastest, then the slot, then the set. Group 6 has 6 positions in 24 slots,
    // 144 to a set, so position 2 of set 3 is 2 * 144 + 2 = 290. Group 7 has 11 positions to a
    // slot, so position 3 of slot 2 is 11 + 3 = 14. In group 1 a position past 6 runs on into the
    // following slots: position 7 of slot 5 is 4 * 6 + 7 = 31, the same element as position 1 of
    // slot 6.
    const AddressCase cases[] = {
        {"151 item 300 of layer type 21 is the last element of group 11", 11, 300, 1, 21, 6300},
        {"710 item 96 of fin 20 is the last element of group 9", 9, 96, 1, 20, 1920},
        {"710 item 91 of fin 1 is position 1 of slot 16", 9, 91, 1, 1, 91},
        {"721 item 60 of pipework entry 12 is the last element of group 13", 13, 60, 1, 12, 720},
        {"722 item 60 of pipework entry 12 is the last element of group 14", 14, 60, 1, 12, 720},
        {"117 item 11 of layer 58 (layer in the slot) is the last of group 7", 7, 11, 58, 1, 638},
        {"117 takes the layer from the slot and ignores the set", 7, 3, 2, 40, 14},
        {"line 190 is slot 10 of group 22", 22, 1, 10, 1, 55},
        {"line 191 is slot 1 of group 22", 22, 1, 1, 1, 1},
        {"item 7 on line 021 is item 1 of line 022", 1, 7, 5, 1, 31},
        {"group 2 ignores the set", 2, 3, 4, 17, 21},
        {"group 1 ignores even a set of 0", 1, 6, 1, 0, 6},
        {"group 10 ignores the slot", 10, 2, 9, 5, 26},
        {"group 12 ignores the slot", 12, 6, 0, 12, 72},
        {"202.2 of stream 3", 6, 2, 1, 3, 290},
        {"181.1 of shell 3", 21, 1, 1, 3, 109},
    };
    // Each case stores a value of its own, 101 for the first, so one left by an earlier case
    // cannot pass for it.
    Real value = 100.0;
    for (const auto& c : cases) {
        ClearInputItemStore();
        value += 1.0;
        StoreItemValue(c.group, c.position, c.slot, c.set, value);
        StoreItemStatus(c.group, c.position, c.slot, c.set, 5);
        EXPECT_EQ(GetItemValue(c.group, c.position, c.slot, c.set), value) << c.label;
        EXPECT_EQ(GetItemStatus(c.group, c.position, c.slot, c.set), 5) << c.label;
        VisitInputGroup(exchangeArea.items, c.group, [&](auto& g) {
            for (Int k = 1; k <= g.Size; ++k) {
                // Comparing with this flag checks both directions: the target must hold the stored
                // value and status, and every other element of the group must not.
                const bool target = k == c.element;
                EXPECT_EQ(g.values.flat(k) == value, target) << c.label << ", element " << k;
                EXPECT_EQ(g.statuses.flat(k) == 5, target) << c.label << ", element " << k;
            }
        });
    }
}

TEST(InputItemAccess, AnAddressOutsideAGroupWritesNothingAndReadsNotGiven) {
    // The limits of Int are addresses at which an element number worked out in Int could overflow,
    // so they too must be turned away.
    constexpr Int big = std::numeric_limits<Int>::max();
    constexpr Int small = std::numeric_limits<Int>::min();
    // A position may run on into later slots in group 11, but not past its 300 items: position 7
    // of slot 50 would be 49 * 6 + 7 = 301. Group 7 has no such run-on, so position 12 is refused
    // although slot 2 exists.
    const AddressCase cases[] = {
        {"group 0", 0, 1, 1, 1, 0},
        {"group 15", 15, 1, 1, 1, 0},
        {"group 23", 23, 1, 1, 1, 0},
        {"negative group", -1, 1, 1, 1, 0},
        {"position 0", 6, 0, 1, 1, 0},
        {"negative position", 6, -5, 1, 1, 0},
        {"item 85 runs past the last option line", 1, 85, 1, 1, 0},
        {"item 301 of line 151", 11, 301, 1, 1, 0},
        {"item 97 of line 710", 9, 97, 1, 20, 0},
        {"item 7 of the last slot of line 151", 11, 7, 50, 1, 0},
        {"item 12 of line 117", 7, 12, 1, 1, 0},
        {"layer 59 of line 117", 7, 1, 59, 1, 0},
        {"layer 0 of line 117", 7, 1, 0, 1, 0},
        {"stream 21", 6, 1, 1, 21, 0},
        {"stream 0", 6, 1, 1, 0, 0},
        {"slot 25 of group 6", 6, 1, 25, 1, 0},
        {"slot 0 of group 6", 6, 1, 0, 1, 0},
        {"item 7 of line 150 (one slot per layer type)", 10, 7, 1, 1, 0},
        {"largest position", 11, big, 1, 1, 0},
        {"smallest position", 11, small, 1, 1, 0},
        {"largest slot", 22, 1, big, 1, 0},
        {"smallest set", 22, 1, 1, small, 0},
        {"largest position and slot", 5, big, big, 1, 0},
    };
    // One clear serves all cases: since none may write, a stray write stays in the area and fails
    // its own case and those after it.
    ClearInputItemStore();
    for (const auto& c : cases) {
        StoreItemValue(c.group, c.position, c.slot, c.set, 42.0);
        StoreItemStatus(c.group, c.position, c.slot, c.set, 6);
        EXPECT_EQ(GetItemValue(c.group, c.position, c.slot, c.set), NotGivenReal) << c.label;
        EXPECT_EQ(GetItemStatus(c.group, c.position, c.slot, c.set), 0) << c.label;
        EXPECT_FALSE(IsHostValueRejected(c.group, c.position, c.slot, c.set)) << c.label;
        EXPECT_TRUE(EveryItemNotGiven()) << c.label;
    }
}

}  // namespace
}  // namespace pf
