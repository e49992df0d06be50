#pragma once
// A fixture for tests of what the property package prints: its two report
// units (the main report and the scratch unit) open in a private folder, a
// print context on them at line 10 of page 1 of run 1 in SI, an empty message
// log, and the package's identification and record mode as start-up sets them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "properties/PropertyPackageMessages.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/ProgramIdentification.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "support/FixedText.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf::fixtures {

class PropertyReportUnitsTest : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;
    static constexpr Int kMain = 31;
    static constexpr Int kScratch = 32;

    void SetUp() override {
        ASSERT_TRUE(numberedUnits.Open(kMain, main_));
        ASSERT_TRUE(numberedUnits.Open(kScratch, scratch_));
        context_(kContextMainUnit) = kMain;
        context_(kContextScratchUnit) = kScratch;
        context_(kContextLinesPerPage) = 66;
        context_(kContextLineCount) = 10;
        context_(kContextPageNumber) = 1;
        context_(kContextRunNumber) = 1;
        context_(kContextUnitSystem) = 1;
        ClearMessageLog(status_);
        Real version = 0.0;
        FixedText<1> letter;
        FixedText<6> code;
        FixedText<60> title;
        SetPropertyPackageIdentification(version, letter, code, title);
        propertyPackageModes.HostModeFlag = kHostModeRecords;
    }
    void TearDown() override {
        numberedUnits.CloseAll();
        propertyPackageModes = PropertyPackageModes{};
        ClearMessageLog(status_);
    }

    //! The lines written so far on the main unit (closing it).
    Lines Main() {
        numberedUnits.Close(kMain);
        return ReadLines(main_);
    }
    //! The lines written so far on the scratch unit (closing it).
    Lines Scratch() {
        numberedUnits.Close(kScratch);
        return ReadLines(scratch_);
    }

    ScratchDirectory dir_;
    std::string main_ = dir_ / "CASE.VYP";
    std::string scratch_ = dir_ / "scratch";
    PropertyPrintContext context_{};
    RunStatus status_{};
};

}  // namespace pf::fixtures
