#pragma once
// A fixture for the input checks: a cleared input item store, array model,
// message log and a built input catalogue, with helpers that address an item by
// its line, item and set as the checks do.

#include <gtest/gtest.h>

#include <vector>

#include "services/items/InputCatalogue.hpp"
#include "services/items/LineGroupMaps.hpp"
#include "services/messages/MessageTable.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf {

class InputItemFixture : public ::testing::Test {
public:
    //! An item of set 1 and its value, for tables of cases.
    struct GivenItem {
        Int line;
        Int item;
        Real value;
    };

protected:
    void SetUp() override {
        ResetExchangeArea();
        ClearArrayModel();
        ResetStore(messageLog);
        ResetStore(inputCatalogue);
        BuildInputCatalogue();
        status.fill(0);
    }

    //! Puts a value into the input item store as the host would.
    static void Give(Int line, Int item, Int set, Real value) {
        Int group = 0;
        const Int row = MapLineToInputGroup(1, group, line);
        StoreItemValue(group, item, row, set, value);
    }
    static void Give(const std::vector<GivenItem>& items) {
        for (const GivenItem& g : items) Give(g.line, g.item, 1, g.value);
    }
    static Real ValueOf(Int line, Int item, Int set) {
        Int group = 0;
        const Int row = MapLineToInputGroup(1, group, line);
        return GetItemValue(group, item, row, set);
    }
    static Int StatusOf(Int line, Int item, Int set) {
        Int group = 0;
        const Int row = MapLineToInputGroup(1, group, line);
        return GetItemStatus(group, item, row, set);
    }
    //! How many entries of this message are logged (and, when given, name this line and item).
    static Int Logged(const MessageRow& message, Int line = 0, Int item = 0) {
        Int found = 0;
        for (Int p = 1; p <= messageLog.entryCount; ++p) {
            if (messageLog.numbers(p) != message.number) continue;
            if (line != 0 && messageLog.integerParameters(1, p) != line) continue;
            if (item != 0 && messageLog.integerParameters(2, p) != item) continue;
            ++found;
        }
        return found;
    }

    RunStatus status{};
};

}  // namespace pf
