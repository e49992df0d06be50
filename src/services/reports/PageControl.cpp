#include "services/reports/PageControl.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "services/reports/WriteRecords.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/services/PropertyPackageIdentification.hpp"

namespace pf {

namespace {

constexpr Int kHeaderWithoutTitle = -100;

// The fixed words of the two page headers and where they stand (from 0).
constexpr std::string_view kNewPageControl = "1 ";
constexpr std::string_view kProgramHeaderWord = " version";
constexpr std::size_t kProgramHeaderWordAt = 6;  // after "1 " and the four letters
constexpr std::string_view kPackageHeaderWord = ": MOD ";
constexpr std::size_t kPackageHeaderWordAt = 32;  // after "1 " and the 30-character title

// Adds n lines to the page when n > 0; true when the lines fit on the page.
bool LinesFit(PrintControl& pc, Int n) {
    if (n > 0) pc(kPcLineCount) += n;
    return n >= 0 && pc(kPcLineCount) < pc(kPcLinesPerPage);
}

}  // namespace

void AdvancePage(PrintControl& pc, Int n) {
    const Int unit = pc(kPcPrinterUnit);
    if (unit == 0) return;
    if (LinesFit(pc, n)) return;

    pc(kPcPageNumber) = std::max<Int>(pc(kPcPageNumber), 0) + 1;
    pc(kPcLineCount) = 3 + (n >= 0 ? n : 0);

    const auto& pcb = programControlBlock.words;
    // A code without a row in the program code table (the codes that stop
    // before the main calculation among them) prints blanks in place of its
    // letters and title.
    const ProgramCodeRow* program = FindProgramCode(pcb(kPcbProgramCode));
    const std::string_view programCode = program != nullptr ? program->letters : "";
    const std::string_view title = program != nullptr ? program->pageTitle : "";
    Int year = pcb(kPcbVersionYear) - 1900;
    if (year >= 100) year -= 100;
    const std::string_view flag = pcb(kPcbTestBuild) == 1 ? "T " : ": ";

    WriteRecords(unit, "('1 ',A4,' version',I2,'.',I2.2,A2,I2.2,'.',I2.2,'.',I2.2,':  ',A45,5X,'RUN ',I2,'  PAGE',I3)",
                 {programCode, pcb(kPcbVersionMajor), pcb(kPcbVersionMinor), flag, pcb(kPcbVersionDay),
                  pcb(kPcbVersionMonth), year, title, pc(kPcRunNumber), pc(kPcPageNumber)});
    if (n != kHeaderWithoutTitle) WriteLine(unit, std::string(8, ' ') + deckStore.DeckTitle.str());
}

bool IsPageHeaderRecord(std::string_view record) {
    auto wordAt = [record](std::size_t at, std::string_view word) {
        return record.size() >= at + word.size() && record.substr(at, word.size()) == word;
    };
    return record.starts_with(kNewPageControl) &&
           (wordAt(kProgramHeaderWordAt, kProgramHeaderWord) || wordAt(kPackageHeaderWordAt, kPackageHeaderWord));
}

void AdvancePropertyPage(PrintControl& pc, Int n) {
    const Int unit = pc(kPcPrinterUnit);
    if (unit <= 0) return;
    if (LinesFit(pc, n)) return;

    pc(kPcPageNumber) += 1;
    pc(kPcLineCount) = 1 + (n >= 0 ? n : 0);

    const FixedText<80>& id = propertyPackageIdentification.record;
    const Int page = pc(kPcPageNumber);
    const std::string_view pageField = page < 100 ? "I2.2" : "I3";
    const std::string head = "('1 ',A30,': MOD ',A6,2X,A8,";
    if (pc(kPcRunNumber) == 0) {
        WriteRecords(unit, head + "15X,'PAGE  P'," + std::string(pageField) + ")",
                     {id.sub(21, 50), id.sub(1, 6), id.sub(7, 14), page});
    } else {
        WriteRecords(unit, head + "5X,'RUN ',I2,'    PAGE  P'," + std::string(pageField) + ")",
                     {id.sub(21, 50), id.sub(1, 6), id.sub(7, 14), pc(kPcRunNumber), page});
    }
}

}  // namespace pf
