#pragma once
// Stream data sets filed into the property input store the way the deck
// reader and the host's curve exchange file them, for the property input
// loaders: header items of lines 302 to 304, point lines in the line table and
// (for the lines the deck record holds) in the deck record too.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "properties/input/PropertyInputLoading.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf::fixtures {

class PropertyInputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Clear();
        propertyPackageModes.HostModeFlag = kHostModeRecords;
        units_.fill(1);  // SI user units: deg C, bar, kJ/kg, centipoise
        context_(kContextUnitSystem) = 1;
        pressures_.fill(1.0e5);
    }
    void TearDown() override { Clear(); }
    static void Clear() {
        RunStatus unused{};
        ResetStore(propertyInputStore());
        ResetDataSetInputStore();
        ResetPropertyInputTables();
        ResetStore(propertyWorkArrays());
        ClearMessageLog(unused);
    }

    //! Item `item` of header line 302, 303 or 304 of data set `set`.
    void Item(Int set, Int line, Int item, Real value) {
        PropertyInputStore& in = propertyInputStore();
        in.StreamDataSetRows(item, line - 301, set) = value;
        in.StreamDataSetCount = std::max(in.StreamDataSetCount, set);
    }
    //! A data set of `stream` at `pressure_bar`: phase, data source 1 (tables).
    void DataSet(Int set, Int stream, Real pressure_bar, Int phase = 0) {
        Item(set, 302, 1, static_cast<Real>(stream));
        Item(set, 302, 3, static_cast<Real>(phase));
        Item(set, 302, 4, 1.0);
        Item(set, 303, 1, pressure_bar);
    }
    //! The points of line `line` (310 to 349) of data set `set`.
    void Points(Int set, Int line, std::initializer_list<Real> values) {
        PropertyInputStore& in = propertyInputStore();
        Int p = 0;
        const Int row = DeckRecordRow(line);
        for (const Real v : values) {
            ++p;
            in.StreamDataSetColumns(p, line - 300, set) = v;
            if (row > 0) in.StreamDataSetRows((p - 1) % 6 + 1, row + (p - 1) / 6, set) = v;
        }
    }
    //! Loads the stream and the component input.
    void Load(Real tLow_K = 250.0, Real tHigh_K = 400.0) {
        LoadStreamPropertyInput(context_, units_, pressures_, status_);
        LoadComponentInput(context_, units_, tLow_K, tHigh_K, status_);
    }

    //! The log entries of message `number`.
    static Int Logged(Int number) {
        Int n = 0;
        for (Int e = 1; e <= messageLog.entryCount; ++e)
            if (messageLog.numbers(e) == number) ++n;
        return n;
    }
    //! Integer parameter k of the first entry of message `number` (-1 none).
    static Int Parameter(Int number, Int k) {
        for (Int e = 1; e <= messageLog.entryCount; ++e)
            if (messageLog.numbers(e) == number) return messageLog.integerParameters(k, e);
        return -1;
    }

    PropertyPrintContext context_{};
    IntArray1<40> units_{};
    RealArray1<20> pressures_{};
    RunStatus status_{};

private:
    //! The first deck-record row of a point line the deck record holds, else 0.
    static Int DeckRecordRow(Int line) {
        if (line >= 311 && line <= 316) return 4 + 4 * (line - 311);
        if (line >= 321 && line <= 323) return 28 + 4 * (line - 321);
        if (line >= 331 && line <= 336) return 52 + 4 * (line - 331);
        return 0;
    }
};

}  // namespace pf::fixtures
