#include "interface/ROruzaVuvAdozud.hpp"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "interface/DesignResultMarks.hpp"
#include "interface/InitialiseEngine.hpp"
#include "interface/InputArrayKeys.hpp"
#include "interface/InputScalarKeys.hpp"
#include "interface/PropertyCurveExchange.hpp"
#include "interface/ResultKeys.hpp"
#include "platform/Platform.hpp"
#include "run/ClearInputItemStore.hpp"
#include "run/EntryRoutines.hpp"
#include "services/files/UnitFiles.hpp"
#include "services/messages/HostMonitor.hpp"
#include "services/messages/MessageTable.hpp"
#include "stores/interface/EngineNameArea.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/RunDriverState.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/simulation/SimulationResultsView.hpp"

namespace pf {

void CopyBlankPadded(std::string_view source, char* target, Int length, char pad) {
    if (target == nullptr || length <= 0) return;
    const auto n = static_cast<Int>(std::min<std::size_t>(source.size(), static_cast<std::size_t>(length)));
    for (Int i = 0; i < n; ++i) target[i] = source[static_cast<std::size_t>(i)];
    for (Int i = n; i < length; ++i) target[i] = pad;
}

Int GetEngineDirectory(char* buffer, Int size) {
    if (buffer == nullptr || size <= 0) return 0;
    const std::string directory = ShortPathName(GetEngineDirectory());
    if (directory.empty() || static_cast<Int>(directory.size()) >= size) return 0;
    CopyBlankPadded(directory, buffer, size, ' ');
    return static_cast<Int>(directory.size());
}

namespace {

// Engine-object notices to the host, outside the numbered run messages:
// 8 an internal fault, 11 a refused file name, and a step not in this build
// under the number of the run message that says so.
constexpr Int kNoticeInternalFault = 8;
constexpr Int kNoticeNotAvailable = msg::StepNotAvailable.number;
constexpr Int kNoticeNameRefused = 11;

void NotifyHost(Int number, const std::string& text) {
    const std::string line = "*** ERROR " + std::to_string(number) + ": " + text;
    SendNumberedMessage(number, line.data(), static_cast<Int>(line.size()));
}

// Runs one piece of an exported operation so that nothing escapes to the host:
// a step not in this build and an internal fault are reported as messages;
// after an internal fault every unit is let go without putting its report in
// place, so no file is left half written and earlier reports stay whole.
// An internal fault ends the call: every unit is let go, the host is told
// why, and the call's final status says that nothing it left is a result.
void StopOnInternalFault(const std::string& why) {
    numberedUnits.AbandonAll();
    NotifyHost(kNoticeInternalFault, why);
    RunDriverState& d = runDriverState;
    d.runStatusText = kInternalFaultStatus;
    d.runEnding = static_cast<Int>(RunEnding::InternalFault);
    SendMonitorMessage("VY9", kMonitorCodeLength, d.runStatusText.data(), 40);
}

template <typename Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const NotAvailable& e) {
        NotifyHost(kNoticeNotAvailable, e.what());
    } catch (const std::exception& e) {
        StopOnInternalFault(std::string("the engine stopped on an internal fault: ") + e.what());
    } catch (...) {
        StopOnInternalFault("the engine stopped on an unknown internal fault");
    }
}

}  // namespace

}  // namespace pf

using namespace pf;

ROruzaVuvAdozud::ROruzaVuvAdozud() {
    Guarded([&] {
        ClearInputItemStore();
        InitialiseEngine();

        // The default input name: the user's private temporary directory and
        // "FNAME.VYI". Without a usable directory the names stay blank and
        // every run stops, saying why; nothing goes to the current folder.
        std::string problem;
        const std::string name = TemporaryInputName(problem);
        CopyBlankPadded(name, defaultName_.data(), 255, ' ');
        CopyBlankPadded(name, secondName_.data(), 255, ' ');

        char directory[255];
        const Int length = GetEngineDirectory(directory, 255);
        CopyBlankPadded(std::string_view(directory, static_cast<std::size_t>(length)), engineDirectory_.data(), 255,
                        ' ');

        engineNameArea.defaultName = std::string_view(defaultName_.data(), defaultName_.size());
        engineNameArea.engineDirectory = std::string_view(engineDirectory_.data(), engineDirectory_.size());
        RemoveLeftoverRunFiles();
        // The import name starts as the default name until a deck is named.
        engineNameArea.importName = engineNameArea.defaultName;
        engineNameArea.deckDescriptor = -1;
    });
}

// The object's runs need nothing they left in the private temporary directory
// once the host deletes the object.
ROruzaVuvAdozud::~ROruzaVuvAdozud() {
    Guarded([] { RemoveTemporaryRunFiles(); });
}

namespace {

// Puts the deck's name in the import-name slot; a name longer than the slot is
// refused with a notice (never cut: a cut name could be another file).
bool TakeDeckName(const char* fileName, const char* refusal) {
    const std::size_t length = strnlen(fileName, EngineNameArea::NameLength + 1);
    if (length > static_cast<std::size_t>(EngineNameArea::NameLength)) {
        NotifyHost(kNoticeNameRefused, refusal);
        return false;
    }
    CopyBlankPadded(std::string_view(fileName, length), engineNameArea.importName.data(), 255, ' ');
    return true;
}

}  // namespace

void ROruzaVuvAdozud::ImportQEB(const char* fileName, pfbridge::ScalarMap* scalars, pfbridge::ArrayMap* arrays) {
    if (fileName != nullptr &&
        TakeDeckName(fileName, "the deck file name is longer than 255 characters; nothing was imported"))
        Guarded([] { RunImportMode(); });
    if (scalars != nullptr) Guarded([&] { ExchangeInputScalars(scalars, false, true); });
    if (arrays != nullptr) {
        Guarded([&] { ExchangeInputArrays(arrays, false, true); });
        Guarded([&] { ExchangePropertyCurves(arrays, scalars, false, true); });
    }
}

void ROruzaVuvAdozud::RunBatch(const char* fileName, const std::function<void()>& runEnded) {
    if (fileName != nullptr &&
        TakeDeckName(fileName, "the deck file name is longer than 255 characters; nothing was run"))
        Guarded([&] { RunBatchMode(runEnded); });
}

void ROruzaVuvAdozud::ReadDeckFrom(int descriptor) { engineNameArea.deckDescriptor = descriptor < 0 ? -1 : descriptor; }

bool ROruzaVuvAdozud::TransferData(pfbridge::ScalarMap* scalars, pfbridge::ArrayMap* arrays) {
    Guarded([] { ClearInputItemStore(); });
    if (scalars != nullptr) Guarded([&] { ExchangeInputScalars(scalars, true, false); });
    if (arrays != nullptr) {
        Guarded([&] { ExchangeInputArrays(arrays, true, false); });
        Guarded([&] { ExchangePropertyCurves(arrays, scalars, true, false); });
    }
    // The input as the host gave it, before any check adds to it: what a
    // deck written by a later run holds.
    Guarded([] { TakeInputAsGiven(); });
    return true;
}

bool ROruzaVuvAdozud::CheckData(pfbridge::ScalarMap* scalars, pfbridge::ArrayMap* arrays) {
    Guarded([] { RunCheckMode(); });
    if (scalars != nullptr) Guarded([&] { ExchangeInputScalars(scalars, false, false); });
    if (arrays != nullptr) {
        Guarded([&] { ExchangeInputArrays(arrays, false, false); });
        Guarded([&] { ExchangePropertyCurves(arrays, scalars, false, false); });
    }
    return true;
}

void ROruzaVuvAdozud::Execute() {
    Guarded([] { RunExecuteMode(); });
}

RunOutcome ROruzaVuvAdozud::LastRunOutcome() const {
    const RunDriverState& d = runDriverState;
    RunOutcome outcome;
    outcome.ending = static_cast<RunEnding>(d.runEnding);
    if (outcome.ending == RunEnding::NotEnded) return outcome;
    outcome.errors = d.status(kRunErrors);
    outcome.solutionInError = simulationResults().SolutionNotConverged == 1;
    outcome.solve = simulationResults().Verdict;
    return outcome;
}

void ROruzaVuvAdozud::Stop(int) { exchangeArea.stopRequest.store(1, std::memory_order_relaxed); }

bool ROruzaVuvAdozud::TransferResults(pfbridge::ScalarMap* scalars, pfbridge::ArrayMap* arrays) {
    const bool shortSet = arrayModel.OptionFlags(kOptionFlagsResultsMode) == kResultsDesignSet;
    if (scalars != nullptr)
        Guarded([&] {
            shortSet ? ExportDesignScalarResults(scalars) : ExportScalarResults(scalars);
            MarkDesignSizeResults(scalars);
        });
    if (arrays != nullptr)
        Guarded([&] {
            shortSet ? ExportDesignStreamResults(arrays) : ExportArrayResults(arrays);
            MarkImpossibleDesignPressures(arrays, shortSet);
            MarkUnconvergedDesignDrops(arrays, shortSet);
        });
    return true;
}

double ROruzaVuvAdozud::GetResultValue(const char*) { return 1.0; }
void* ROruzaVuvAdozud::EngineFunction(int, void*) { return nullptr; }
void ROruzaVuvAdozud::SetFileName(const char*) {}
void ROruzaVuvAdozud::ShutdownFeature(int) {}
void ROruzaVuvAdozud::Shutdown() {}

const char* ROruzaVuvAdozud::ThermoInit() {
    static const char empty[] = "";
    return empty;
}

char* ROruzaVuvAdozud::GetErrorMsg() {
    char* text = static_cast<char*>(std::malloc(1));
    if (text != nullptr) text[0] = '\0';
    return text;
}
