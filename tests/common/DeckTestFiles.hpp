#pragma once
// A fixture for the deck tests: a private directory, the listing units of a
// run open on files in it, and helpers to write a deck and read a listing back.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf::fixtures {

inline constexpr Int kPrinterUnit = 16;
inline constexpr Int kColumnUnit = 17;
inline constexpr Int kScratchUnit = 68;
inline constexpr Int kDeckUnit = 15;

class DeckFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        printControl_.fill(0);
        printControl_(kPcLinesPerPage) = 66;
        runStatus_.fill(0);
    }
    void TearDown() override { numberedUnits.CloseAll(); }

    std::string PathTo(const std::string& name) const { return (dir_ / name).string(); }

    //! Opens the printer, 80-column and scratch units (those asked for) on files.
    void OpenListings(bool printer = true, bool columns = true, bool scratch = true) {
        if (printer) {
            ASSERT_TRUE(numberedUnits.Open(kPrinterUnit, PathTo("listing.L")));
            printControl_(kPcPrinterUnit) = kPrinterUnit;
        }
        if (columns) {
            ASSERT_TRUE(numberedUnits.Open(kColumnUnit, PathTo("listing.T")));
            printControl_(kPcColumnUnit) = kColumnUnit;
        }
        if (scratch) {
            ASSERT_TRUE(numberedUnits.Open(kScratchUnit, PathTo("scratch.E")));
            printControl_(kPcScratchUnit) = kScratchUnit;
        }
    }

    //! Writes the bytes as they are and opens the deck unit on them.
    void OpenDeck(const std::string& bytes) {
        std::ofstream(PathTo("deck.VYI"), std::ios::binary) << bytes;
        ASSERT_TRUE(numberedUnits.OpenExisting(kDeckUnit, PathTo("deck.VYI")));
    }

    //! The records of a unit's file, read after flushing it.
    std::vector<std::string> Records(Int unit, const std::string& name) const {
        numberedUnits.Flush(unit);
        std::ifstream in(PathTo(name), std::ios::binary);
        std::vector<std::string> records;
        std::string line;
        while (std::getline(in, line)) records.push_back(line);
        return records;
    }
    std::vector<std::string> PrinterRecords() const { return Records(kPrinterUnit, "listing.L"); }
    std::vector<std::string> ColumnRecords() const { return Records(kColumnUnit, "listing.T"); }
    std::vector<std::string> ScratchRecords() const { return Records(kScratchUnit, "scratch.E"); }

    //! The whole text of a listing, records joined by newlines.
    static std::string Joined(const std::vector<std::string>& records) {
        std::ostringstream all;
        for (const std::string& r : records) all << r << '\n';
        return all.str();
    }

    fixtures::ScratchDirectory scratch_;
    std::filesystem::path dir_ = scratch_.path();
    PrintControl printControl_{};
    RunStatus runStatus_{};
};

}  // namespace pf::fixtures
