#pragma once
// The three report units a printed message goes to (printer, 80-column and
// scratch), open on files of a scratch directory, with the page-control
// record that names them and the lines each received.

#include <string>
#include <vector>

#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/PrintControl.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf::fixtures {

class ReportUnits {
public:
    static constexpr Int kPrinter = 16;
    static constexpr Int kColumns = 17;
    static constexpr Int kScratch = 18;

    //! Opens the three units; the page has room (10 of 66 lines used), so no
    //! page header comes between the lines a test looks at.
    ReportUnits() {
        for (const Int unit : {kPrinter, kColumns, kScratch})
            if (!numberedUnits.Open(unit, NameOf(unit))) ADD_FAILURE() << "unit " << unit << " not open";
        pc(kPcPrinterUnit) = kPrinter;
        pc(kPcColumnUnit) = kColumns;
        pc(kPcScratchUnit) = kScratch;
        pc(kPcLinesPerPage) = 66;
        pc(kPcLineCount) = 10;
    }
    ~ReportUnits() {
        for (const Int unit : {kPrinter, kColumns, kScratch}) numberedUnits.Close(unit);
    }
    ReportUnits(const ReportUnits&) = delete;
    ReportUnits& operator=(const ReportUnits&) = delete;

    //! Everything written to the unit; closes it, so ask once the writing is done.
    std::vector<std::string> Lines(Int unit) {
        numberedUnits.Close(unit);
        return ReadLines(NameOf(unit));
    }

    PrintControl pc{};

private:
    std::string NameOf(Int unit) const { return dir_ / ("UNIT" + std::to_string(unit)); }

    ScratchDirectory dir_;
};

}  // namespace pf::fixtures
