#include "services/reports/ProgramIdentification.hpp"

#include <string_view>

#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/services/PropertyPackageIdentification.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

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

void SetProgramIdentification(Real& version, FixedText<1>& testLetter, FixedText<6>& code, FixedText<60>& title,
                              IntArray1<10>& date) {
    const auto& pcb = programControlBlock.words;
    date.fill(0);
    version = static_cast<Real>(pcb(kPcbVersionMajor)) + 0.01 * static_cast<Real>(pcb(kPcbVersionMinor));
    testLetter = pcb(kPcbTestBuild) == 1 ? "T" : " ";
    const ProgramCodeRow* program = FindProgramCode(pcb(kPcbProgramCode));
    code = program != nullptr ? program->letters : "";
    title = program != nullptr ? program->title : "";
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
