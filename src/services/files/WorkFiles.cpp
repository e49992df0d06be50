#include "services/files/WorkFiles.hpp"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/Platform.hpp"
#include "services/files/TrimmedPathLength.hpp"
#include "services/files/UnitFiles.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/ProgramIdentification.hpp"
#include "services/units/UnitsOfMeasure.hpp"
#include "stores/services/FileNameSlots.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/WorkFileTable.hpp"

namespace pf {

namespace {

constexpr Int kOpenFailed = 1;
constexpr Int kWriteFailed = 2;
constexpr Int kScratchRecordLength = 80;
constexpr std::string_view kReportEnding = "P";
constexpr std::string_view kScratchEnding = "PROPAD";

// A name slot without its trailing blanks; every character counts, so that a
// name of 254 or 255 characters keeps its last ones.
std::string TrimmedName(Int slot) { return std::string(fileNameSlots.names(slot).trimmed()); }

// Proves the file open on the unit writable with a record of one blank and
// rewinds it; else lets the unit go and says why.
Int ProveWritable(Int unit, std::string& why) {
    numberedUnits.WriteRecord(unit, " ");
    if (const int error = numberedUnits.Flush(unit); error != 0) {
        numberedUnits.Abandon(unit);
        why = std::string("could not be written (") + std::strerror(error) + "); not used";
        return kWriteFailed;
    }
    numberedUnits.Rewind(unit);
    return 0;
}

// One attempt: open as a report, then prove the file writable. `why` says why
// the file could not be had.
Int TryWorkFile(Int unit, std::string_view name, std::string& why) {
    const NumberedUnits::ReportOpen opened = OpenReportUnit(unit, name, WrittenByThisEngine);
    if (opened != NumberedUnits::ReportOpen::Opened) {
        why = ReportRefusal(opened, name);
        return kOpenFailed;
    }
    return ProveWritable(unit, why);
}

// The name of the second attempt: the process id before the last dot of the
// file's own name (at its end when it has none), so that it stays in the
// file's folder whatever dots the folders' names hold.
std::string UniqueName(const std::string& plain) {
    const std::string digits = std::to_string(CurrentProcessId());
    const std::size_t slash = plain.rfind('/');
    const std::size_t dot = plain.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plain + digits;
    return plain.substr(0, dot) + digits + plain.substr(dot);
}

// Opens one work file under its plain name or, failing that, its unique name;
// result as `OpenWorkFile`. `used` is the name tried last, `why` why the plain
// name (and the unique one, when it failed too) could not be had.
void OpenWorkFileNamed(Int unit, const std::string& plain, Int& result, std::string& used, std::string& why) {
    used = plain;
    result = TryWorkFile(unit, plain, why);
    if (result == 0) return;
    used = UniqueName(plain);
    std::string again;
    result = TryWorkFile(unit, used, again);
    if (result != 0) why = again;
}

// Opens one work file, or closes it for any code but 1. A name that would be
// the input file is kept apart from it. The property report beside the input
// is opened as the other reports are: a file this engine did not write under
// its name is kept and the report takes the input's name with its letter
// appended. For the scratch file, a plain name that cannot be had (a link, not
// a regular file, a file another run holds or this engine did not write)
// gives way to the unique one with a note. A file that cannot be had is
// reported and its unit stays closed.
void OpenOrCloseWorkFile(Int code, Int unit, std::string name, std::string_view input, std::string_view ending,
                         RunStatus& status) {
    if (code != 1) {
        CloseOutputUnit(unit, status);
        return;
    }
    if (name.empty() || input.empty()) {
        ReportOutputFile(msg::OutputFileNotOpened, unit, name, "no name; not written", status);
        return;
    }
    KeepApartFromInput(name, input, ending, unit, status);
    if (unit == kPropertyReportUnit) {
        std::string why;
        if (OpenOutputReport(unit, name, input, ending, WrittenByThisEngine, status) && ProveWritable(unit, why) != 0)
            ReportOutputFile(msg::OutputFileNotOpened, unit, name, why, status);
        return;
    }
    Int result = 0;
    std::string used;
    std::string why;
    OpenWorkFileNamed(unit, name, result, used, why);
    if (result != 0) {
        ReportOutputFile(msg::OutputFileNotOpened, unit, used, why, status);
    } else if (used != name) {
        ReportOutputFile(msg::OutputNameExtended, unit, name, why + "; the work file goes to " + used, status);
    }
}

}  // namespace

void ManageWorkFiles(Int code, Int selector, Int, Int, RunStatus& status) {
    InitUnitTables();
    Real version = 0.0;
    FixedText<1> testLetter;
    FixedText<6> packageCode;
    FixedText<60> title;
    SetPropertyPackageIdentification(version, testLetter, packageCode, title);
    workFileTable.packageOption = 1;

    if (code == -2) {
        workFileTable.units.fill(0);
        return;
    }
    workFileTable.units(1) = kPropertyReportUnit;
    workFileTable.units(2) = kPropertyScratchUnit;

    const std::string input = TrimmedName(kNameInput);
    // The scratch file lies in the private temporary directory in every run:
    // the default name there carries the process id, so runs never share it.
    const std::string second = WithProcessId(TrimmedName(kNameSecond));
    if (selector == 0 || selector == 1) {
        const std::string name = input.empty() ? "" : input.substr(0, input.size() - 1) + std::string(kReportEnding);
        OpenOrCloseWorkFile(code, kPropertyReportUnit, name, input, kReportEnding, status);
    }
    if (selector == 0 || selector == 2) {
        // The second name, "PROPAD" and the three characters before the input
        // name's last: the dot and the first two letters of its three-letter
        // extension. An input without one adds nothing: any other characters
        // (a folder's "/") could take the name out of the private temporary
        // directory.
        const std::string extension =
            HasThreeLetterExtension(input) ? input.substr(input.size() - 4, 3) : std::string();
        const std::string name = second.empty() ? "" : second + std::string(kScratchEnding) + extension;
        OpenOrCloseWorkFile(code, kPropertyScratchUnit, name, input, kScratchEnding, status);
    }
}

void OpenWorkFile(Int unit, const FixedText<255>& name, const FixedText<7>&, Int& result) {
    std::string used;
    std::string why;
    OpenWorkFileNamed(unit, std::string(name.trimmed()), result, used, why);
}

void CopyScratchFile(Int sourceUnit, Int targetUnit) {
    numberedUnits.Rewind(sourceUnit);
    if (targetUnit <= 0 || targetUnit == sourceUnit) return;
    char record[kScratchRecordLength];
    while (numberedUnits.ReadRecord(sourceUnit, record, kScratchRecordLength) != 0)
        numberedUnits.WriteRecord(targetUnit, std::string_view(record, kScratchRecordLength));
    numberedUnits.Rewind(sourceUnit);
}

}  // namespace pf
