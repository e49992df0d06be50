#include "services/files/UnitFiles.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "services/messages/HostMonitor.hpp"
#include "platform/Platform.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/files/TrimmedPathLength.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/services/FileNameSlots.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/UnitControlBlock.hpp"

namespace pf {

namespace {

// Unit numbers of the table's slots; 1 marks a slot without a file.
constexpr Int kSlotUnits[UnitControlBlock::Slots] = {16, 17, 19, 62, 1, 1, 1, 51, 1, 1,
                                                     1,  1,  1,  1,  22, 21, 68, 67, 20, 15};

constexpr std::string_view kFinBankFile = "/FinData.txt";
constexpr std::string_view kMessageTextFile = "/VurizIdiVozadid.txt";
constexpr std::string_view kMaskFile = "/MASK.TXT";
constexpr std::string_view kDefaultInputName = "FNAME.VYI";

constexpr Int kHostPathFinBank = 1;
constexpr Int kHostPathCaseFile = 2;
constexpr Int kHostPathProcessStream = 3;
constexpr Int kHostPathGeneratedDeck = 4;

constexpr Int kPathCleared = 0;
constexpr Int kPathExists = 1;
constexpr Int kPathUsed = 4;
constexpr Int kPathNotUsed = 6;

enum class SlotKind { None, Output, Reference };

SlotKind KindOfSlot(Int slot) {
    switch (slot) {
        case kSlotPrinter:
        case kSlotShortListing:
        case kSlotAuxiliary:
        case kSlotResults:
        case kSlotProcessStream:
        case kSlotGeneratedDeck:
        case kSlotScratch:
            return SlotKind::Output;
        case kSlotFinBank:
        case kSlotMessageText:
        case kSlotMask:
        case kSlotInputDeck:
            return SlotKind::Reference;
        default:
            return SlotKind::None;
    }
}

// The ending each output slot puts on the input name (after its last letter,
// or after its last four characters for the process-stream file and the
// generated deck); also what is appended when that would name the input itself.
std::string_view OutputEndingOf(Int slot) {
    switch (slot) {
        case kSlotPrinter: return "L";
        case kSlotShortListing: return "T";
        case kSlotAuxiliary: return "V";
        case kSlotResults: return "F";
        case kSlotScratch: return "E";
        case kSlotProcessStream: return ".RBQ";
        case kSlotGeneratedDeck: return "_.GXD";
        default: return "";
    }
}

std::string_view Prefix(std::string_view text, Int length) {
    return text.substr(0, static_cast<std::size_t>(std::clamp<Int>(length, 0, static_cast<Int>(text.size()))));
}

std::string_view HostPath(Int position) { return exchangeArea.hostFilePaths.texts(position).trimmed(); }

Int& PathStatus(Int position) { return exchangeArea.hostFilePaths.statuses(position); }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The engine directory of slot 5 without a trailing "/FinData.txt".
std::string EngineDirectoryName() {
    std::string_view dir = fileNameSlots.names(kNameEngineDirectory).trimmed();
    if (dir.size() >= kFinBankFile.size() && dir.substr(dir.size() - kFinBankFile.size()) == kFinBankFile)
        dir.remove_suffix(kFinBankFile.size());
    return std::string(dir);
}

// The input name, with the process id put in place of a default "FNAME.VYI"
// ending (once: the changed name keeps no such ending).
std::string InputNameWithProcessId() {
    FixedText<255>& slot = fileNameSlots.names(kNameInput);
    const Int length = TrimmedPathLength(slot) - 1;
    std::string_view name = Prefix(slot.view(), length);
    if (length >= 9 && name.substr(static_cast<std::size_t>(length - 9)) == kDefaultInputName) {
        const std::string replaced =
            std::string(Prefix(name, length - 4)) + std::to_string(CurrentProcessId()) + ".VYI";
        slot = replaced;
    }
    return std::string(slot.trimmed());
}

// The default name of a slot, "" for a slot without a file.
std::string DefaultNameOf(Int slot, std::string_view input, std::string_view engineDir) {
    const Int length = static_cast<Int>(input.size());
    switch (slot) {
        case kSlotPrinter:
        case kSlotShortListing:
        case kSlotAuxiliary:
        case kSlotResults:
        case kSlotScratch:
            return std::string(Prefix(input, length - 1)) + std::string(OutputEndingOf(slot));
        case kSlotProcessStream:
        case kSlotGeneratedDeck:
            return std::string(Prefix(input, length - 4)) + std::string(OutputEndingOf(slot));
        case kSlotFinBank: return engineDir.empty() ? "" : std::string(engineDir) + std::string(kFinBankFile);
        case kSlotMessageText:
            return engineDir.empty() ? "" : std::string(engineDir) + std::string(kMessageTextFile);
        case kSlotMask: return engineDir.empty() ? "" : std::string(engineDir) + std::string(kMaskFile);
        case kSlotInputDeck: return std::string(input);
        default: return "";
    }
}

void OpenReferenceSlot(Int slot, Int unit, std::string_view name) {
    UnitSlot& entry = unitControlBlock.UnitTable(slot);
    if (!name.empty() && NumberedUnits::Exists(name) && numberedUnits.OpenExisting(unit, name)) {
        entry.UnitOpen = 1;
        if (slot == kSlotFinBank) {
            constexpr std::string_view opened = "-- Fin Data Bank Opened";
            SendMonitorLine(opened.data(), static_cast<Int>(opened.size()));
        }
        return;
    }
    // Missing, or present but not readable: the slot's readers find it unavailable.
    entry.UnitAvailable = 0;
    entry.UnitOpen = 0;
}

void OpenOutputSlot(Int slot, Int unit, std::string_view name, RunStatus& status) {
    if (unitControlBlock.OutputLevel == -2) return;
    if (name.empty() || !numberedUnits.Open(unit, name)) {
        // The unit stays closed and its writes are dropped; the run goes on.
        RecordMessage(msg::OutputFileNotOpened, status, unit);
        return;
    }
    unitControlBlock.UnitTable(slot).UnitOpen = 1;
}

}  // namespace

bool NamesSameFile(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return false;
    if (SameIgnoringCase(a, b)) return true;
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(a), std::filesystem::path(b), error) && !error;
}

void KeepApartFromInput(std::string& name, std::string_view input, std::string_view ending, Int unit,
                        RunStatus& status) {
    if (!NamesSameFile(name, input)) return;
    name = std::string(input) + std::string(ending);
    RecordMessage(msg::OutputNameExtended, status, unit);
}

void ManageUnitFiles(Int code, Int unit, RunStatus& status) {
    auto& table = unitControlBlock.UnitTable;
    if (code == 0) {
        for (Int s = 1; s <= UnitControlBlock::Slots; ++s) table(s) = UnitSlot{kSlotUnits[s - 1], 0, 0};
        table(kSlotMessageText).UnitAvailable = 1;
        return;
    }
    if (code == -1) {
        for (Int s = 1; s <= UnitControlBlock::Slots; ++s) {
            UnitSlot& entry = table(s);
            if ((unit != 0 && entry.UnitNumber != unit) || entry.UnitOpen != 1) continue;
            numberedUnits.Close(entry.UnitNumber);
            if (!numberedUnits.IsOpen(entry.UnitNumber)) entry.UnitOpen = 0;
        }
        return;
    }

    Int slot = 0;
    for (Int s = 1; s <= UnitControlBlock::Slots && slot == 0; ++s)
        if (table(s).UnitNumber == unit) slot = s;
    if (slot == 0) throw InternalError("ManageUnitFiles", "unit " + std::to_string(unit) + " is not in the unit table");

    for (Int p = 1; p <= ExchangeArea::HostPathCount; ++p) PathStatus(p) = kPathCleared;
    for (Int p = 1; p <= 4; ++p) {
        const std::string_view path = HostPath(p);
        if (!path.empty() && NumberedUnits::Exists(path)) PathStatus(p) = kPathExists;
    }

    const std::string input = InputNameWithProcessId();
    const SlotKind kind = KindOfSlot(slot);
    if (kind == SlotKind::None) return;
    // Whatever the unit was left open on (a call that ended early) is let go
    // first: the unit is open after this request only on the file named here.
    numberedUnits.Close(unit);

    std::string name = DefaultNameOf(slot, input, EngineDirectoryName());
    if (slot == kSlotFinBank) ApplyHostFilePath(kHostPathFinBank, name, status);
    if (slot == kSlotProcessStream) ApplyHostFilePath(kHostPathProcessStream, name, status);
    if (slot == kSlotGeneratedDeck) ApplyHostFilePath(kHostPathGeneratedDeck, name, status);

    if (kind == SlotKind::Reference) {
        OpenReferenceSlot(slot, unit, name);
        return;
    }
    if (input.empty()) {
        // Without an input name there is nothing to name the file after.
        if (unitControlBlock.OutputLevel != -2) RecordMessage(msg::OutputFileNotOpened, status, unit);
        return;
    }
    // An output file never takes the place of the input file, nor of the host's case file.
    KeepApartFromInput(name, input, OutputEndingOf(slot), unit, status);
    if (slot == kSlotProcessStream || slot == kSlotGeneratedDeck)
        KeepApartFromInput(name, HostPath(kHostPathCaseFile), OutputEndingOf(slot), unit, status);
    OpenOutputSlot(slot, unit, name, status);
}

void ApplyHostFilePath(Int position, std::string& name, RunStatus& status) {
    PathStatus(position) = kPathNotUsed;
    const std::string_view path = HostPath(position);
    if (!path.empty() && NumberedUnits::Exists(path)) {
        PathStatus(position) = kPathUsed;
        name = std::string(path);
        return;
    }
    if (position == kHostPathFinBank) {
        RecordMessage(msg::FinBankPathMissing, status);
        return;
    }
    const std::string_view caseFile = HostPath(kHostPathCaseFile);
    if (!caseFile.empty() && NumberedUnits::Exists(caseFile)) {
        const std::string_view extension = position == kHostPathProcessStream ? "RBQ" : "VYI";
        name = std::string(Prefix(caseFile, static_cast<Int>(caseFile.size()) - 3)) + std::string(extension);
    }
    PathStatus(position) = kPathUsed;
}

void TestUnitWritable(Int unit, Int& ok) {
    ok = 1;
    if (!numberedUnits.IsOpen(unit)) {
        ok = 0;
        return;
    }
    numberedUnits.WriteRecord(unit, "  ");
    numberedUnits.Rewind(unit);
}

std::string GetEngineDirectory() {
    const std::string file = LoadedModuleFileName(reinterpret_cast<const void*>(&GetEngineDirectory));
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return "";
    return file.substr(0, slash);
}

}  // namespace pf
