#pragma once
// A fixture for the deck import tests: fresh input and deck stores, the run's
// message log emptied, and the road of an imported deck as the run driver
// takes it: the reader, the distributor code normalisation and the import.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "deck/DeckImport.hpp"
#include "deck/ReadInputDeck.hpp"
#include "run/ClearInputItemStore.hpp"
#include "services/items/LineGroupMaps.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/DeckTestFiles.hpp"

namespace pf::fixtures {

//! The text of a file of the source tree (the shipped example decks).
inline std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(PF_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

//! The deck without its property lines 300 to 499 (their conversion to SI
//! belongs to the property package).
inline std::string WithoutPropertyLines(const std::string& deck) {
    std::istringstream in(deck);
    std::string kept;
    std::string line;
    while (std::getline(in, line)) {
        const bool property = line.size() >= 3 && line[0] >= '3' && line[0] <= '4' && std::isdigit(line[1]) != 0 &&
                              std::isdigit(line[2]) != 0;
        if (!property) kept += line + "\n";
    }
    return kept;
}

//! A deck of these lines.
inline std::string DeckText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

//! Item `item` of deck line `line` in the deck store, for stream, block or
//! layer-sequence entry `set`; items past 6 run on over the line's rows.
inline Real& DeckValue(Int line, Int item, Int set = 1) {
    DeckStore& d = deckStore;
    const Int i = (item - 1) % 6 + 1;
    const Int more = (item - 1) / 6;
    switch (line) {
        case 10: return d.DeckOptionValues(i, 1);
        case 11: return d.DeckOptionValues(i, 2);
        case 20: return d.DeckOptionValues(i, 3);
        case 21: return d.DeckOptionValues(i, 4);
        case 22: return d.DeckOptionValues(i, 5);
        case 12: return d.DeckOptionValues(i, 6);
        case 23: return d.DeckOptionValues(i, 7);
        case 102:
        case 103:
        case 104:
        case 105: return d.DeckExchangerValues(i, line - 101);
        case 106: return d.DeckExchangerValues(i, 5 + more);
        case 121: return d.DeckCircuitValues(i, 1 + more, 1);
        case 122: return d.DeckCircuitValues(i, 1 + more, 2);
        case 123: return d.DeckCircuitValues(i, 2, 1);
        case 131:
        case 132:
        case 134: return d.DeckStreamGeometryValues(i, line - 130, set);
        case 133: return d.DeckStreamGeometryValues(i, 3 + more, set);  // items 7-12: line 133A
        case 135: return d.DeckStreamPassValues(i, 1, set);
        case 136: return d.DeckStreamPassValues(i, 2 + more, set);
        case 137: return d.DeckStreamPassValues(i, 4 + more, set);
        case 141:
        case 142:
        case 143:
        case 144:
        case 145: return d.DeckDistributorValues(i, line - 140, set);
        case 202: return d.DeckStreamProcessValues(i, 1, set);
        case 204:
        case 205:
        case 206:
        case 207: return d.DeckStreamProcessValues(i, line - 198, set);
        case 702: return d.DeckFinValues(i, 1, set);
        case 703: return d.DeckFinValues(i, 2, set);
        case 710: return d.DeckFinValues(i, 3 + more, set);
        case 115: return d.DeckLayerSequenceValues(i, 1, set);
        case 116: return d.DeckLayerSequenceValues(i, 2, set);
        default: throw InternalError("DeckValue", line, 0);
    }
}

//! Item `item` of input line `line` in set `set` of the input item store.
inline Real StoredItem(Int line, Int item, Int set = 1) {
    Int group = 0;
    const Int row = MapLineToInputGroup(1, group, line) + (item - 1) / 6;
    const Int sets = group == 1 || group == 2 ? 1 : set;
    return GetItemValue(group, (item - 1) % 6 + 1, row, sets);
}

//! Line 151 of layer type `type`, element `row`: (type, number, length).
struct Element {
    Real code;
    Real number;
    Real length;
};
inline Element StoredElement(Int type, Int row) {
    const auto& v = exchangeArea.items.group11.values;
    return {v(1, row, type), v(2, row, type), v(3, row, type)};
}

class DeckImportTest : public DeckFilesTest {
protected:
    void SetUp() override {
        DeckFilesTest::SetUp();
        ClearInputItemStore();
        ResetDeckStore();
        ResetStore(deckReaderState);
        deckStore.DeckFlagValues.fill(NotGivenReal);
        deckStore.DeckFlagLineGiven.fill(0);
        ClearMessageLog(runStatus_);
        runStatus_.fill(0);
    }

    //! Reads the next run of the open deck; when the reader found no error and
    //! returned a run, normalises its codes and imports it, as the run driver
    //! does. Returns whether the run was imported.
    bool ReadAndImport(Int runMode = kRunModeImport) {
        ReadInputDeck(printControl_, kDeckUnit, deckState_, runType_, runStatus_);
        if (runStatus_(kRunErrors) > 0 || deckState_ == kDeckFinished) return false;
        if (deckReaderState.DeckProgramCode > 0) programCode_ = deckReaderState.DeckProgramCode;
        NormaliseStreamCodes(programCode_);
        ImportDeckIntoItemStore(printControl_, runMode, runStatus_);
        return true;
    }

    //! Opens a deck of these bytes and imports its first run.
    bool ImportDeck(const std::string& bytes, Int runMode = kRunModeImport) {
        OpenDeck(bytes);
        return ReadAndImport(runMode);
    }

    //! Imports the deck store as it stands (filled by the test), as the driver
    //! would after the reader: normalisation, then the import.
    void ImportStore(Int programCode, Int runMode = kRunModeImport) {
        NormaliseStreamCodes(programCode);
        ImportDeckIntoItemStore(printControl_, runMode, runStatus_);
    }

    //! The number of log entries of this message.
    static Int Logged(const MessageRow& message) {
        Int n = 0;
        for (Int p = 1; p <= messageLog.entryCount; ++p)
            if (messageLog.numbers(p) == message.number) ++n;
        return n;
    }

    Int deckState_ = kDeckAtStart;
    Int runType_ = 0;
    Int programCode_ = kProgramMultiStream;
};

}  // namespace pf::fixtures
