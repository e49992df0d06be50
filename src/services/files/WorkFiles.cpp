#include "services/files/WorkFiles.hpp"

#include <string>
#include <string_view>

#include "platform/Platform.hpp"
#include "services/reports/ProgramIdentification.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/files/UnitFiles.hpp"
#include "services/units/UnitsOfMeasure.hpp"
#include "services/files/TrimmedPathLength.hpp"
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

std::string TrimmedName(Int slot) {
    const FixedText<255>& name = fileNameSlots.names(slot);
    if (name.trimmed().empty()) return "";
    return std::string(name.view().substr(0, static_cast<std::size_t>(TrimmedPathLength(name) - 1)));
}

// Opens one work file, or closes it for any code but 1. A name that would be
// the input file is kept apart from it; a file that cannot be had under either
// name is reported and its unit stays closed.
void OpenOrCloseWorkFile(Int code, Int unit, std::string name, std::string_view input, std::string_view ending) {
    if (code != 1) {
        numberedUnits.Close(unit);
        return;
    }
    RunStatus status{};
    if (name.empty() || input.empty()) {
        RecordMessage(msg::OutputFileNotOpened, status, unit);
        return;
    }
    KeepApartFromInput(name, input, ending, unit, status);
    Int result = 0;
    OpenWorkFile(unit, FixedText<255>(name), FixedText<7>("UNKNOWN"), result);
    if (result != 0) RecordMessage(msg::OutputFileNotOpened, status, unit);
}

// One attempt: open for reading and writing, then prove the file writable.
Int TryWorkFile(Int unit, std::string_view name) {
    if (!numberedUnits.Open(unit, name, NumberedUnits::Follow::NoLinks)) return kOpenFailed;
    numberedUnits.WriteRecord(unit, " ");
    if (!numberedUnits.IsOpen(unit)) return kWriteFailed;
    numberedUnits.Rewind(unit);
    return 0;
}

}  // namespace

void ManageWorkFiles(Int code, Int selector, Int, Int) {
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
    const Int length = static_cast<Int>(input.size());
    if (selector == 0 || selector == 1) {
        const std::string name = input.empty() ? "" : input.substr(0, input.size() - 1) + std::string(kReportEnding);
        OpenOrCloseWorkFile(code, kPropertyReportUnit, name, input, kReportEnding);
    }
    if (selector == 0 || selector == 2) {
        const std::string second = TrimmedName(kNameSecond);
        // The second name, "PROPAD" and the three characters before the input name's last.
        const std::size_t from = static_cast<std::size_t>(length >= 4 ? length - 4 : 0);
        const std::string name = second.empty() ? ""
                                                : second + std::string(kScratchEnding) +
                                                      input.substr(from, input.empty() ? 0 : input.size() - 1 - from);
        OpenOrCloseWorkFile(code, kPropertyScratchUnit, name, input, kScratchEnding);
    }
}

void OpenWorkFile(Int unit, const FixedText<255>& name, const FixedText<7>&, Int& result) {
    const std::string plain(name.trimmed());
    result = TryWorkFile(unit, plain);
    if (result == 0) return;

    // A name another process holds: the same name with this process's id before
    // its last dot (at its end when it has none).
    const std::string digits = std::to_string(CurrentProcessId());
    const std::size_t dot = plain.rfind('.');
    const std::string unique = dot == std::string::npos ? plain + digits : plain.substr(0, dot) + digits + plain.substr(dot);
    result = TryWorkFile(unit, unique);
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
