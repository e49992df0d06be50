/*
 * Fills the caller's identification arguments from two kinds of source: the program's values come
 * from the shared control block, whose program code picks letters and title, while those of the
 * property package and the interface are constants. The property package setter also writes shared
 * state, a record of fixed columns from which AdvancePropertyPage cuts its page header, so it has
 * to run before that header is printed.
 */
#include "services/reports/ProgramIdentification.hpp"

#include <string_view>

#include "stores/run/ProgramControlBlock.hpp"
#include "stores/services/PropertyPackageIdentification.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

// Four letters per program code, end to end: code 3 starts at offset 4 * (3 - 1) = 8 and reads
// WOTH.
constexpr std::string_view kProgramCodes = "DARVTAVUWOTHZEBL";
// Program titles by `ProgramCode` 1 to 4, 50 characters each.
constexpr std::string_view kProgramTitles[] = {
    "QOLM  MULTI-STREAM  PLATE-FIN  EXCHANGER  PROGRAM ",
    "QOLM  MULTI-LAYER  PLATE-FIN  EXCHANGER  PROGRAM  ",
    "QOLM  CROSSFLOW  PLATE-FIN  EXCHANGER  PROGRAM    ",
    "QOLM  PLATE-FIN  HEAT  EXCHANGER  DESIGN  PROGRAM ",
};
static_assert(kProgramTitles[0].size() == 50 && kProgramTitles[1].size() == 50 && kProgramTitles[2].size() == 50 &&
              kProgramTitles[3].size() == 50);

// The property package's own identification.
constexpr Int kPropertyPackageMajor = 7;
constexpr Int kPropertyPackageMinor = 0;
constexpr Int kPropertyPackageTestLevel = 0;
constexpr std::string_view kPropertyPackageDate = "15.04.08";
constexpr std::string_view kPropertyPackageCode = "PPP";
constexpr std::string_view kPropertyPackageTitle = "QOLM Physical Property Package";

// Test letter of a test level: blank for 0, then T, N and X.
std::string_view TestLetterOf(Int level) {
    if (level <= 0) return " ";
    if (level == 1) return "T";
    if (level == 2) return "N";
    return "X";
}

}  // namespace

std::string_view ProgramCodeLetters(Int programCode) {
    // Keeps the offset inside the 16 letters; a code outside 1 to 4 gives an empty view instead of
    // an exception from substr.
    if (programCode < 1 || programCode > 4) return {};
    return kProgramCodes.substr(static_cast<std::size_t>(4 * (programCode - 1)), 4);
}

void SetProgramIdentification(Real& version, FixedText<1>& testLetter, FixedText<6>& code, FixedText<60>& title,
                              IntArray1<10>& date) {
    const auto& pcb = programControlBlock.words;
    // Clearing comes first, so words 4 to 10 stay 0 after the date has gone into words 1 to 3.
    date.fill(0);
    // The minor number counts hundredths: major 5 and minor 3 give 5.03.
    version = static_cast<Real>(pcb(kPcbVersionMajor)) + 0.01 * static_cast<Real>(pcb(kPcbVersionMinor));
    testLetter = pcb(kPcbTestBuild) == 1 ? "T" : " ";
    const Int c = pcb(kPcbProgramCode);
    code = ProgramCodeLetters(c);
    title = (c >= 1 && c <= 4) ? kProgramTitles[c - 1] : "";
    date(1) = pcb(kPcbVersionYear);
    date(2) = pcb(kPcbVersionMonth);
    date(3) = pcb(kPcbVersionDay);
}

void SetPropertyPackageIdentification(Real& version, FixedText<1>& testLetter, FixedText<6>& code,
                                      FixedText<60>& title) {
    version = static_cast<Real>(kPropertyPackageMajor) + static_cast<Real>(kPropertyPackageMinor) / 100.0;
    testLetter = TestLetterOf(kPropertyPackageTestLevel);
    code = kPropertyPackageCode;
    title = kPropertyPackageTitle;

    FixedText<80>& record = propertyPackageIdentification.record;
    record = "";
    // Columns: version 1 to 5, test letter 6, date 7 to 14, code from 15, title from 21.
    // AdvancePropertyPage reads 1 to 6, 7 to 14 and 21 to 50, so a field moved here must move
    // there too.
    record.place(1, FormatRecord("(F5.2)", {version}));
    record.place(6, testLetter.view());
    record.place(7, kPropertyPackageDate);
    record.place(15, code.view());
    record.place(21, title.view());
}

void SetZak40InterfaceIdentification(Real& version, FixedText<1>& testLetter, FixedText<6>& code,
                                     FixedText<60>& title) {
    version = 0.0;
    testLetter = " ";
    code = "ZAK40";
    title = "DUMMY QOLM / ZAK40 INTERFACE";
}

}  // namespace pf
