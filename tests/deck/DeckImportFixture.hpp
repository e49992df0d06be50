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
#include "run/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/DeckReaderState.hpp"
#include "stores/run/MessageLog.hpp"
#include "tests/deck/DeckTestFiles.hpp"

namespace pf::testing {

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

class DeckImportTest : public DeckFilesTest {
protected:
    void SetUp() override {
        DeckFilesTest::SetUp();
        ClearInputItemStore();
        ResetDeckStore();
        ResetStore(deckReaderState);
        deckStore.DeckFlagValues.fill(NotGivenReal);
        deckStore.DeckFlagLineGiven.fill(0);
        LogMessage(0, 0, runStatus_);
        runStatus_.fill(0);
    }

    //! Reads the next run of the open deck; when the reader found no error and
    //! returned a run, normalises its codes and imports it, as the run driver
    //! does. Returns whether the run was imported.
    bool ReadAndImport(Int runMode = 1) {
        ReadInputDeck(printControl_, kDeckUnit, deckState_, runType_, runStatus_);
        if (runStatus_(kRunErrors) > 0 || deckState_ == kDeckFinished) return false;
        if (deckReaderState.DeckProgramCode > 0) programCode_ = deckReaderState.DeckProgramCode;
        NormaliseStreamCodes(programCode_);
        ImportDeckIntoItemStore(printControl_, runMode, runStatus_);
        return true;
    }

    //! Opens a deck of these bytes and imports its first run.
    bool ImportDeck(const std::string& bytes, Int runMode = 1) {
        OpenDeck(bytes);
        return ReadAndImport(runMode);
    }

    //! Imports the deck store as it stands (filled by the test), as the driver
    //! would after the reader: normalisation, then the import.
    void ImportStore(Int programCode, Int runMode = 1) {
        NormaliseStreamCodes(programCode);
        ImportDeckIntoItemStore(printControl_, runMode, runStatus_);
    }

    //! The number of log entries with this message number.
    static Int Logged(Int number) {
        Int n = 0;
        for (Int p = 1; p <= messageLog.entryCount; ++p)
            if (messageLog.numbers(p) == number) ++n;
        return n;
    }

    Int deckState_ = kDeckAtStart;
    Int runType_ = 0;
    Int programCode_ = 1;
};

}  // namespace pf::testing
