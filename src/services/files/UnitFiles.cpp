#include "services/files/UnitFiles.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Platform.hpp"
#include "services/files/TrimmedPathLength.hpp"
#include "services/messages/HostMonitor.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/PageControl.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/interface/EngineNameArea.hpp"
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

// The longest name the engine's name fields hold; a longer one is refused, never cut.
constexpr std::size_t kLongestName = FileNameSlots::NameLength;

enum class SlotKind { None, Output, Reference };

// How an output slot tells a file the engine wrote from any other: the
// listings by their first lines, the generated deck and the process-stream
// file by the first lines their writers give them. A file of another kind found
// under a slot's name is kept.
NumberedUnits::FirstRecordTest FirstRecordTestOf(Int slot) {
    if (slot == kSlotGeneratedDeck) return WrittenAsGeneratedDeck;
    if (slot == kSlotProcessStream) return WrittenAsProcessStreamFile;
    return WrittenByThisEngine;
}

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
// ending (once: the changed name keeps no such ending). A name that the process
// id would make too long for the slot is left in the slot as it was and
// returned whole, so that every name made from it is refused, never cut.
std::string InputNameWithProcessId() {
    FixedText<255>& slot = fileNameSlots.names(kNameInput);
    const std::string name = WithProcessId(slot.trimmed());
    if (name.size() <= kLongestName) slot = name;
    return name;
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

// Opens an output slot's unit as a report; the unit table notes it open.
void OpenOutputSlot(Int slot, Int unit, const std::string& name, std::string_view input, RunStatus& status) {
    if (unitControlBlock.OutputLevel == -2) return;
    if (OpenOutputReport(unit, name, input, OutputEndingOf(slot), FirstRecordTestOf(slot), status))
        unitControlBlock.UnitTable(slot).UnitOpen = 1;
}

// How a lost record is told: the error and what became of the file.
std::string LostRecordsText(int error) {
    return std::string("could not be written (") + std::strerror(error) +
           "); the file under this name is left as it was";
}

}  // namespace

bool OpenOutputReport(Int unit, std::string name, std::string_view input, std::string_view ending,
                      NumberedUnits::FirstRecordTest writtenHere, RunStatus& status) {
    for (bool extended = false;; extended = true) {
        const NumberedUnits::ReportOpen result = OpenReportUnit(unit, name, writtenHere);
        if (result == NumberedUnits::ReportOpen::Opened) return true;
        const std::string other = std::string(input) + std::string(ending);
        if (result == NumberedUnits::ReportOpen::Foreign && !extended && other != name) {
            ReportOutputFile(msg::OutputNameExtended, unit, name,
                             "a file this engine did not write, kept; the output goes to " + other, status);
            name = other;
            continue;
        }
        // Another run writing the same report refuses this run's file outright.
        const MessageRow& row =
            result == NumberedUnits::ReportOpen::InUse ? msg::OutputFileFailed : msg::OutputFileNotOpened;
        ReportOutputFile(row, unit, name, ReportRefusal(result, name), status);
        return false;
    }
}

void ReportOutputFile(const MessageRow& row, Int unit, std::string_view name, std::string_view what,
                      RunStatus& status) {
    RecordMessage(row, status, unit);
    const std::string file = name.empty() ? std::string("an output file without a name") : std::string(name);
    const std::string line = file + ": " + std::string(what) + " (unit " + std::to_string(unit) + ")";
    SendMonitorLine(line.data(), static_cast<Int>(line.size()));
}

bool WrittenByThisEngine(std::string_view record) {
    // Nothing but blank lines: nothing to lose.
    if (record.empty() || IsPageHeaderRecord(record)) return true;
    // The listings without a page header begin in the engine's line-printer
    // layout: a carriage-control blank, then the stars of a message, a
    // warning, its frame or the run summary (" ** WARNING I6", " *** RUN"); a
    // heading in the input column, five blanks in ("     THE FOLLOWING INPUT
    // DATA CARDS WERE SUPPLIED"); or a record blank-padded to its width (the
    // run title's job name and title fields, an input line echoed in its 72
    // columns, a scratch record copied as 80 characters). Lines a person types
    // are not padded so, and a deck's lines do not begin so.
    constexpr std::string_view kMessageMark = " **";
    constexpr std::string_view kInputColumn = "     ";
    constexpr std::size_t kTitleRecordWidth = 1 + decltype(DeckStore::DeckJobName)::Length +
                                              decltype(DeckStore::DeckTitle)::Length;
    constexpr std::size_t kWidestRecord = 80;
    if (record.front() != ' ') return false;
    if (record.starts_with(kMessageMark)) return true;
    if (record.starts_with(kInputColumn) && record.size() > kInputColumn.size() &&
        record[kInputColumn.size()] != ' ')
        return true;
    return record.back() == ' ' || (record.size() >= kTitleRecordWidth && record.size() <= kWidestRecord);
}

bool WrittenAsGeneratedDeck(std::string_view record) {
    // The START line of the deck writer: its 64 columns, blank-padded.
    constexpr std::string_view kStart = "START ";
    constexpr std::size_t kStartLineWidth = 64;
    return record.empty() || (record.starts_with(kStart) && record.size() == kStartLineWidth);
}

bool WrittenAsProcessStreamFile(std::string_view record) {
    // The first stream's name line: its line number and the name padded to 40 characters.
    constexpr std::string_view kNameLine = "201 ";
    constexpr std::size_t kNameWidth = 40;
    return record.empty() || (record.starts_with(kNameLine) && record.size() == kNameLine.size() + kNameWidth);
}

NumberedUnits::ReportOpen OpenReportUnit(Int unit, std::string_view name, NumberedUnits::FirstRecordTest writtenHere) {
    if (name.empty() || name.size() > kLongestName) {
        numberedUnits.Close(unit);
        return NumberedUnits::ReportOpen::Failed;
    }
    return numberedUnits.OpenReport(unit, name, writtenHere);
}

std::string ReportRefusal(NumberedUnits::ReportOpen result, std::string_view name) {
    using R = NumberedUnits::ReportOpen;
    if (name.empty()) return "no name; not written";
    if (name.size() > kLongestName)
        return "longer than the engine's file names (" + std::to_string(kLongestName) + " characters); not written";
    switch (result) {
        case R::Opened: return "";
        case R::Link: return "a symbolic link, not followed; not written";
        case R::NotRegular: return "not a regular file; not written";
        case R::Foreign: return "a file this engine did not write, kept; not written";
        case R::InUse: return "being written by another run; not written";
        case R::Failed: break;
    }
    return std::string("cannot be opened (") + std::strerror(numberedUnits.LastOpenError()) + "); not written";
}

bool CheckOutputFiles(RunStatus& status) {
    bool whole = true;
    for (Int unit = 1; unit <= NumberedUnits::MaxUnit; ++unit) {
        if (!numberedUnits.IsReport(unit)) continue;
        const int error = numberedUnits.Flush(unit);
        if (error == 0) continue;
        whole = false;
        ReportOutputFile(msg::OutputFileFailed, unit, numberedUnits.PathOf(unit),
                         LostRecordsText(error), status);
        numberedUnits.Abandon(unit);
        for (Int s = 1; s <= UnitControlBlock::Slots; ++s)
            if (unitControlBlock.UnitTable(s).UnitNumber == unit) unitControlBlock.UnitTable(s).UnitOpen = 0;
    }
    return whole;
}

void CloseOutputUnit(Int unit, RunStatus& status) {
    const std::string name(numberedUnits.PathOf(unit));
    if (const int error = numberedUnits.Close(unit))
        ReportOutputFile(msg::OutputFileFailed, unit, name, LostRecordsText(error), status);
}

std::string WithProcessId(std::string_view name) {
    if (!name.ends_with(kDefaultInputName)) return std::string(name);
    constexpr std::size_t kExtension = 4;  // ".VYI"
    return std::string(name.substr(0, name.size() - kExtension)) + std::to_string(CurrentProcessId()) +
           std::string(name.substr(name.size() - kExtension));
}

std::string TemporaryInputName(std::string& problem) {
    problem.clear();
    const std::string dir = ShortPathName(UserTemporaryDirectory(&problem));
    if (dir.empty()) return "";
    const std::string name = dir + std::string(kDefaultInputName);
    if (WithProcessId(name).size() > kLongestName) {
        problem = "the private temporary directory " + dir + " is too long for the engine's file names (" +
                  std::to_string(kLongestName) + " characters)";
        return "";
    }
    return name;
}

void RemoveTemporaryRunFiles() {
    const std::string_view name = engineNameArea.defaultName.trimmed();
    if (!name.ends_with(kDefaultInputName)) return;
    const std::filesystem::path named = WithProcessId(name);
    // "FNAME" and the process id, then anything but another digit (which would
    // make it another process's id).
    const std::string stem = named.stem().string();
    auto ofThisProcess = [&stem](const std::string& file) {
        return file.starts_with(stem) &&
               (file.size() == stem.size() || !std::isdigit(static_cast<unsigned char>(file[stem.size()])));
    };
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(named.parent_path(), error)) {
        if (!ofThisProcess(entry.path().filename().string()) || entry.is_directory(error)) continue;
        std::filesystem::remove(entry.path(), error);
    }
}

bool NamesSameFile(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return false;
    if (SameIgnoringCase(a, b)) return true;
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(a), std::filesystem::path(b), error) && !error;
}

void KeepApartFromInput(std::string& name, std::string_view input, std::string_view ending, Int unit,
                        RunStatus& status) {
    if (!NamesSameFile(name, input)) return;
    const std::string other = std::string(input) + std::string(ending);
    ReportOutputFile(msg::OutputNameExtended, unit, name,
                     "the name of an input file, kept; the output goes to " + other, status);
    name = other;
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
            if (KindOfSlot(s) == SlotKind::Output)
                CloseOutputUnit(entry.UnitNumber, status);
            else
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
    OpenOutputSlot(slot, unit, name, input, status);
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
        // Only a path the host gave and that names no file is an error; without
        // one the bank beside the engine is the one meant.
        if (!path.empty()) RecordMessage(msg::FinBankPathMissing, status);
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
    if (numberedUnits.Flush(unit) != 0) ok = 0;
    numberedUnits.Rewind(unit);
}

std::string GetEngineDirectory() {
    const std::string file = LoadedModuleFileName(reinterpret_cast<const void*>(&GetEngineDirectory));
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return "";
    return file.substr(0, slash);
}

}  // namespace pf
