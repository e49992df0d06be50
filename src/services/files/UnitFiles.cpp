#include "services/files/UnitFiles.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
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
constexpr Int kSlotUnits[UnitControlBlock::Slots] = {16, 17, 19, 62, 1,  1,  1,  51, 1,  1,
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
// listings by their first lines, the results file, the generated deck and the
// process-stream file by the first lines their writers give them. A file of another kind found
// under a slot's name is kept.
NumberedUnits::FirstRecordTest FirstRecordTestOf(Int slot) {
    if (slot == kSlotGeneratedDeck) return WrittenAsGeneratedDeck;
    if (slot == kSlotProcessStream) return WrittenAsProcessStreamFile;
    if (slot == kSlotResults) return WrittenAsResultsFile;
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
        case kSlotScratch: return SlotKind::Output;
        case kSlotFinBank:
        case kSlotMessageText:
        case kSlotMask:
        case kSlotInputDeck: return SlotKind::Reference;
        default: return SlotKind::None;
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

// The input name, with the process id put in place of the "FNAME.VYI" ending
// of the host's own default name (once: the changed name keeps no such
// ending); a deck's name is never changed, whatever it ends in. A name that
// the process id would make too long for the slot is left in the slot as it
// was and returned whole, so that every name made from it is refused, never
// cut.
std::string InputNameWithProcessId() {
    FixedText<255>& slot = fileNameSlots.names(kNameInput);
    if (fileNameSlots.inputIsDefaultName != 1) return std::string(slot.trimmed());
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
        case kSlotScratch: return std::string(Prefix(input, length - 1)) + std::string(OutputEndingOf(slot));
        case kSlotProcessStream:
        case kSlotGeneratedDeck:
            // The ending takes the place of the input's three-letter extension;
            // without one there is no name in the input's folder to give.
            if (!HasThreeLetterExtension(input)) return "";
            return std::string(Prefix(input, length - 4)) + std::string(OutputEndingOf(slot));
        case kSlotFinBank: return engineDir.empty() ? "" : std::string(engineDir) + std::string(kFinBankFile);
        case kSlotMessageText: return engineDir.empty() ? "" : std::string(engineDir) + std::string(kMessageTextFile);
        case kSlotMask: return engineDir.empty() ? "" : std::string(engineDir) + std::string(kMaskFile);
        case kSlotInputDeck: return std::string(input);
        default: return "";
    }
}

void OpenReferenceSlot(Int slot, Int unit, std::string_view name) {
    UnitSlot& entry = unitControlBlock.UnitTable(slot);
    // Only a regular file within the size the engine reads: a device, FIFO or
    // endless file would hold the run.
    // The deck the host opened and checked is read through its descriptor:
    // a file renamed over it since (an editor's save) is not run instead.
    const bool hostDeck =
        slot == kSlotInputDeck && engineNameArea.deckDescriptor >= 0 && name == engineNameArea.importName.trimmed();
    if (hostDeck ? numberedUnits.OpenOnDescriptor(unit, static_cast<int>(engineNameArea.deckDescriptor), name,
                                                  kLargestReadFile)
                 : !name.empty() && NumberedUnits::Exists(name) &&
                       numberedUnits.OpenExisting(unit, name, NumberedUnits::Follow::Links, kLargestReadFile)) {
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

// The host path of `position` was looked up and not used: status 6, kept so
// through the run's later requests.
void NoteHostPathNotUsed(Int position) {
    PathStatus(position) = kPathNotUsed;
    unitControlBlock.HostPathNotUsed(position) = 1;
}

// Names a host path that was looked up and not used, with why, on a line to the host.
void NamePathNotUsed(std::string_view path, std::string_view what, std::string_view instead) {
    const std::string line =
        std::string(path) + ": " + std::string(what) + " " + UnreadableFileReason(path) + "; " + std::string(instead);
    SendMonitorLine(line.data(), static_cast<Int>(line.size()));
}

// How a lost record is told: the error and what became of the file.
// What became of a report that lost records: the file under its name stays
// as it was, and, when the loss is found before the reports are put in place,
// no other report of the call is put in place either.
std::string LostRecordsText(int error, bool othersDropped) {
    return std::string("could not be written (") + std::strerror(error) +
           "); the file under this name is left as it was" +
           (othersDropped ? ", and no other report of this run is written" : "");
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
        // Another run writing the same report refuses this run's file outright,
        // and the run's other reports with it; so does a file under the name
        // of the report's new file that is not this engine's to remove (a
        // user's, another user's, a FIFO): the earlier set stays whole.
        const bool blocked =
            result == NumberedUnits::ReportOpen::InUse || result == NumberedUnits::ReportOpen::NewFileTaken;
        if (blocked) unitControlBlock.ReportsBlocked = 1;
        const MessageRow& row = blocked ? msg::OutputFileFailed : msg::OutputFileNotOpened;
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

namespace {

// The marks of the engine's listings, each a record the engine itself writes.

// A frame of stars: a carriage-control blank and 78 or 79 stars, nothing else.
bool IsStarFrame(std::string_view record) {
    return record.size() >= 79 && record.size() <= 80 && record.front() == ' ' &&
           record.find_first_not_of('*', 1) == std::string_view::npos;
}

// A numbered message in its stars: " ** WARNING I6 **", " *** ERROR E1 ***".
bool IsMessageRecord(std::string_view record) {
    for (std::string_view stars : {std::string_view(" *** "), std::string_view(" ** ")}) {
        if (!record.starts_with(stars)) continue;
        std::string_view rest = record.substr(stars.size());
        bool worded = false;
        for (std::string_view word : {"WARNING ", "ERROR ", "MESSAGE "}) {
            if (rest.starts_with(word)) {
                rest.remove_prefix(word.size());
                worded = true;
                break;
            }
        }
        if (!worded) return false;
        const std::size_t code = rest.find(' ');
        if (code == 0 || code == std::string_view::npos) return false;
        for (char c : rest.substr(0, code))
            if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)))
                return false;
        const std::string_view closing = stars.substr(1, stars.size() - 2);
        return rest.substr(code + 1).starts_with(closing);
    }
    return false;
}

// The run summary: " *** RUN", the run number in three columns, then its words.
bool IsRunSummary(std::string_view record) {
    constexpr std::string_view kRun = " *** RUN";
    constexpr std::size_t kNumberWidth = 3;
    if (!record.starts_with(kRun) || record.size() < kRun.size() + kNumberWidth + 2) return false;
    const std::string_view number = record.substr(kRun.size(), kNumberWidth);
    return number.back() != ' ' && number.find_first_not_of(" 0123456789") == std::string_view::npos &&
           record[kRun.size() + kNumberWidth] == ' ';
}

// A heading of the trace and the short listing, blank-padded to 80 columns:
// " **TRACE -----", " **INPUT-O - - -".
bool IsListingHeading(std::string_view record) {
    constexpr std::string_view kStars = " **";
    constexpr std::size_t kWidth = 80;
    if (!record.starts_with(kStars) || record.size() != kWidth) return false;
    const std::size_t blank = record.find(' ', kStars.size());
    if (blank == kStars.size() || blank == std::string_view::npos) return false;
    for (char c : record.substr(kStars.size(), blank - kStars.size()))
        if (!std::isupper(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

// A record that is the engine's own whatever follows it.
bool IsListingMark(std::string_view record) {
    constexpr std::string_view kInputHeading = "     THE FOLLOWING INPUT DATA CARDS WERE SUPPLIED";
    return IsPageHeaderRecord(record) || IsStarFrame(record) || IsMessageRecord(record) || IsRunSummary(record) ||
           IsListingHeading(record) || record.starts_with(kInputHeading);
}

// A record blank-padded to one of the widths the engine writes: the run
// title's job name and title fields, an input line echoed in its 72 columns
// after four blanks, a scratch record copied as 80 characters. A person may
// type such a line; the engine's are followed by another of its records.
bool IsPaddedRecord(std::string_view record) {
    constexpr std::size_t kTitleRecordWidth =
        1 + decltype(DeckStore::DeckJobName)::Length + decltype(DeckStore::DeckTitle)::Length;
    constexpr std::size_t kEchoWidth = 4 + 72;
    constexpr std::size_t kCopiedWidth = 80;
    return record.starts_with(' ') &&
           (record.size() == kTitleRecordWidth || record.size() == kEchoWidth || record.size() == kCopiedWidth);
}

// The title record of the first run of the deck being run, alone in a file
// as an import's listings hold it (or as the 80 characters of its copy). A
// person's one line of the same width is not it, nor is a title the deck no
// longer gives.
bool IsFirstRunTitle(std::string_view record) {
    const std::string_view title = unitControlBlock.FirstRunTitle.view();
    constexpr std::size_t kCopiedWidth = 80;
    if (title.find_first_not_of(' ') == std::string_view::npos) return false;
    if (record == title) return true;
    return record.size() == kCopiedWidth && record.starts_with(title) &&
           record.find_first_not_of(' ', title.size()) == std::string_view::npos;
}

}  // namespace

bool WrittenByThisEngine(std::string_view first, std::string_view second) {
    // Nothing but blank lines: nothing to lose.
    if (first.empty()) return true;
    if (IsListingMark(first)) return true;
    // The run title or an echoed input line comes first only when another of
    // the engine's records follows it (a mark, or a record padded to its
    // width), or alone with its padding (the listings of an import).
    if (!IsPaddedRecord(first)) return false;
    if (second.empty()) return IsFirstRunTitle(first);
    return IsListingMark(second) || (IsPaddedRecord(second) && second.back() == ' ');
}

bool WrittenAsResultsFile(std::string_view first, std::string_view) {
    // The control block, which the results file always begins with.
    constexpr std::string_view kControlBlock = " %%CONT";
    return first.empty() || first == kControlBlock;
}

bool WrittenAsGeneratedDeck(std::string_view record, std::string_view) {
    // The START line of the deck writer: its 64 columns, blank-padded.
    constexpr std::string_view kStart = "START ";
    constexpr std::size_t kStartLineWidth = 64;
    return record.empty() || (record.starts_with(kStart) && record.size() == kStartLineWidth);
}

bool WrittenAsProcessStreamFile(std::string_view record, std::string_view) {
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
        case R::InUse: return "being written by another run; not written, nor any other report of this run";
        case R::NewFileTaken:
            return "cannot be opened: the name of its new file, " + numberedUnits.LastBlockingFile() +
                   ", is taken by a file this engine did not make; not written, nor any other report of this run";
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
        ReportOutputFile(msg::OutputFileFailed, unit, numberedUnits.PathOf(unit), LostRecordsText(error, true), status);
        unitControlBlock.ReportsLost = 1;
        numberedUnits.Abandon(unit);
        for (Int s = 1; s <= UnitControlBlock::Slots; ++s)
            if (unitControlBlock.UnitTable(s).UnitNumber == unit) unitControlBlock.UnitTable(s).UnitOpen = 0;
    }
    return whole;
}

void CloseOutputUnit(Int unit, RunStatus& status) {
    const std::string name(numberedUnits.PathOf(unit));
    if (const int error = numberedUnits.Close(unit))
        ReportOutputFile(msg::OutputFileFailed, unit, name, LostRecordsText(error, false), status);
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

namespace {

// Removes the files in the folder of the default input name (with the
// process id) whose names begin with "FNAME" and a process id that `remove`
// accepts; the id is read up to the first character that is not a digit.
template <typename Accept>
void RemoveRunFilesOf(Accept&& remove) {
    const std::string_view name = engineNameArea.defaultName.trimmed();
    if (!name.ends_with(kDefaultInputName)) return;
    const std::filesystem::path named = WithProcessId(name);
    const std::string stem = std::filesystem::path(kDefaultInputName).stem().string();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(named.parent_path(), error)) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with(stem)) continue;
        const std::size_t digits = file.find_first_not_of("0123456789", stem.size());
        const std::size_t length = (digits == std::string::npos ? file.size() : digits) - stem.size();
        constexpr std::size_t kLongestId = 9;
        if (length == 0 || length > kLongestId || entry.is_directory(error) || entry.is_symlink(error)) continue;
        if (remove(static_cast<Int>(std::stoll(file.substr(stem.size(), length)))))
            std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

void RemoveTemporaryRunFiles() {
    const Int self = CurrentProcessId();
    RemoveRunFilesOf([self](Int id) { return id == self; });
}

void RemoveLeftoverRunFiles() {
    // The private temporary directory is this user's alone: a file named after
    // a process that no longer runs was left by a run that was killed, and so
    // was a report's new file that no run holds.
    const Int self = CurrentProcessId();
    RemoveRunFilesOf([self](Int id) { return id != self && !ProcessExists(id); });
    const std::string_view name = engineNameArea.defaultName.trimmed();
    if (name.ends_with(kDefaultInputName))
        NumberedUnits::RemoveLeftoverReportFiles(std::filesystem::path(WithProcessId(name)).parent_path().string());
}

bool HasThreeLetterExtension(std::string_view name) {
    constexpr std::size_t kExtension = 4;  // the dot and three letters or digits
    const std::size_t slash = name.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (file.size() <= kExtension || file[file.size() - kExtension] != '.') return false;
    return std::all_of(file.end() - 3, file.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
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
        unitControlBlock.HostPathNotUsed.fill(0);
        unitControlBlock.ReportsBlocked = 0;
        unitControlBlock.ReportsLost = 0;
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
        if (unitControlBlock.HostPathNotUsed(p) == 1) PathStatus(p) = kPathNotUsed;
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
        // A bank the host named that could not be read (no regular file, too
        // large) was looked up and not used.
        if (slot == kSlotFinBank && unitControlBlock.UnitTable(slot).UnitOpen != 1 &&
            PathStatus(kHostPathFinBank) == kPathUsed)
            NoteHostPathNotUsed(kHostPathFinBank);
        return;
    }
    if (input.empty()) {
        // Without an input name there is nothing to name the file after.
        if (unitControlBlock.OutputLevel != -2) RecordMessage(msg::OutputFileNotOpened, status, unit);
        return;
    }
    if (name.empty()) {
        // The process-stream file or generated deck of an input without a
        // three-letter extension, and no host path or case file to name it.
        if (unitControlBlock.OutputLevel != -2)
            ReportOutputFile(msg::OutputFileNotOpened, unit, input,
                             "has no three-letter extension for the ending \"" + std::string(OutputEndingOf(slot)) +
                                 "\" to replace; not written",
                             status);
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
        // one the bank beside the engine is the one meant, and the path is no
        // finding (status 0, as if never looked up).
        if (!path.empty()) {
            RecordMessage(msg::FinBankPathMissing, status);
            NamePathNotUsed(path, "the fin data bank named by the host", "the one beside the engine is read instead");
            NoteHostPathNotUsed(position);
        } else {
            PathStatus(position) = kPathCleared;
        }
        return;
    }
    // The host's case file names the file when it has the three-letter
    // extension that the new one replaces, so that the file stays beside it.
    const std::string_view caseFile = HostPath(kHostPathCaseFile);
    if (!caseFile.empty() && NumberedUnits::Exists(caseFile) && HasThreeLetterExtension(caseFile)) {
        const std::string_view extension = position == kHostPathProcessStream ? "RBQ" : "VYI";
        name = std::string(Prefix(caseFile, static_cast<Int>(caseFile.size()) - 3)) + std::string(extension);
    }
    // A path the host gave that names no file is looked up and not used
    // (status 6): the host learns that the file is not where it asked.
    if (!path.empty()) {
        NamePathNotUsed(path,
                        position == kHostPathProcessStream ? "the process-stream file named by the host"
                                                           : "the generated deck named by the host",
                        "not used; the engine names the file itself");
        NoteHostPathNotUsed(position);
        return;
    }
    PathStatus(position) = kPathUsed;
}

void CheckFinBankPathOfEarlierLoad(RunStatus& status) {
    std::string unused;
    ApplyHostFilePath(kHostPathFinBank, unused, status);
}

std::string FinBankFileName() {
    const std::string_view path = HostPath(kHostPathFinBank);
    if (!path.empty() && NumberedUnits::Exists(path)) return std::string(path);
    return DefaultNameOf(kSlotFinBank, "", EngineDirectoryName());
}

bool FinBankFromHost() {
    return unitControlBlock.UnitTable(kSlotFinBank).UnitOpen == 1 && PathStatus(kHostPathFinBank) == kPathUsed;
}

std::string UnreadableFileReason(std::string_view name) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status found = fs::status(fs::path(name), error);
    if (found.type() == fs::file_type::not_found) return "does not exist";
    if (error) return "cannot be reached (" + error.message() + ")";
    if (found.type() == fs::file_type::directory) return "is a folder, not a file";
    // Only a regular file is opened here: opening a FIFO to read would wait.
    if (found.type() != fs::file_type::regular) return "is not a regular file";
    if (const std::uintmax_t size = fs::file_size(fs::path(name), error);
        !error && size > static_cast<std::uintmax_t>(kLargestReadFile))
        return "is larger than the " + std::to_string(kLargestReadFile / (std::int64_t{1024} * 1024)) +
               " MiB the engine reads";
    errno = 0;
    std::FILE* file = std::fopen(std::string(name).c_str(), "r");
    if (file == nullptr) return std::string("cannot be read (") + std::strerror(errno != 0 ? errno : EIO) + ")";
    std::fclose(file);
    return "could not be opened";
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
