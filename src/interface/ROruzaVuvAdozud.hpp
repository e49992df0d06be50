#pragma once
// The engine object: the host's only way into the engine.
//
// The host creates one object, optionally imports an input deck (ImportQEB),
// moves its input in (TransferData), has it checked (CheckData), runs it
// (Execute), reads how the run ended (LastRunOutcome) and reads the results
// back (TransferResults). Stop may be called from another thread while
// Execute runs. All objects of a process share the engine's stores, so one
// calculation runs at a time per process.

#include <array>
#include <functional>
#include <string_view>

// RunOutcome and RunEnding: how a run ended, as a value; kNotBuiltNotice and
// the final status lines: the words of the host channel that a host acts on.
#include "services/messages/HostNotices.hpp"
// msg::...: the engine's messages by name, each with the number its message
// record carries to the host (msg::DeckValuesLost: the record of an import
// whose deck reader could not take every data line's values; a host counts it
// against the import).
#include "services/messages/MessageTable.hpp"
// kLargestReadFile: the largest input deck the engine reads; a host may refuse
// a larger one before the run.
#include "services/files/FileLimits.hpp"
// ExternalCorrelationComponent and RegisterCorrelationComponent: the outside
// correlation component a host may hand the engine in-process.
#include "correlations/passages/ExternalCorrelationComponent.hpp"
#include "support/Types.hpp"

namespace pfbridge {
class ScalarMap;
class ArrayMap;
}  // namespace pfbridge

class ROruzaVuvAdozud {
public:
    ROruzaVuvAdozud();
    //! Removes the files this process's runs left in the private temporary directory.
    virtual ~ROruzaVuvAdozud();
    ROruzaVuvAdozud(const ROruzaVuvAdozud&) = delete;
    ROruzaVuvAdozud& operator=(const ROruzaVuvAdozud&) = delete;

    //! Imports the input deck named by fileName (nullptr: no import) and hands
    //! everything the stores hold to the host, marked as supplied by the engine.
    void ImportQEB(const char* fileName, pfbridge::ScalarMap* scalars, pfbridge::ArrayMap* arrays);
    //! Clears the input store and takes every input key from the host.
    //! Returns true always: a value refused shows in its status after CheckData.
    bool TransferData(pfbridge::ScalarMap* scalars, pfbridge::ArrayMap* arrays);
    //! Checks the input and returns checked values, defaults and statuses.
    //! Returns true always: each value's status (6 in error, 9 missing) says what the check found.
    bool CheckData(pfbridge::ScalarMap* scalars, pfbridge::ArrayMap* arrays);
    //! Runs the full calculation. Returns nothing: LastRunOutcome gives how the run ended.
    void Execute();
    //! Asks a running calculation to stop (the argument is not read).
    void Stop(int);
    //! Hands the last run's results to the host.
    //! Returns true always: a value of a solution in error carries status 6.
    bool TransferResults(pfbridge::ScalarMap* scalars, pfbridge::ArrayMap* arrays);
    //! How the last run ended (Execute, or the run of a deck ImportQEB read
    //! with errors, or each run of RunBatch when asked from `runEnded`): its
    //! ending as its final status line gives it, its error count, and whether
    //! the values of its solution go back in error. A check (CheckData) and an
    //! import that read its run whole end no run: `RunEnding::NotEnded`.
    pf::RunOutcome LastRunOutcome() const;

    //! The stand-alone batch run of every run of the deck fileName, with the
    //! report files beside the deck and the full input listing. Not part of the
    //! host exchange: the pfhx host's way to run a deck as a batch job.
    //! `runEnded`, when given, is called at the end of each run of the deck
    //! that was read, after its status line and messages: TransferResults
    //! called from it hands over that run's results.
    void RunBatch(const char* fileName, const std::function<void()>& runEnded = {});
    //! The deck that ImportQEB and RunBatch name is read from `descriptor`,
    //! open on it for reading (the host's, which it keeps open and closes):
    //! the file the host opened, checked and locked, whatever its name leads
    //! to by the time the engine reads it; the name they are given then only
    //! names the reports (a host may give another than the deck's own, so that
    //! an import's listings keep a run's reports). -1 (as at construction):
    //! the deck is opened by its name.
    void ReadDeckFrom(int descriptor);

    // Operations without effect on the calculation.
    double GetResultValue(const char* name);
    void* EngineFunction(int code, void* argument);
    void SetFileName(const char* name);
    void ShutdownFeature(int feature);
    void Shutdown();
    //! An empty text the engine owns.
    const char* ThermoInit();
    //! A newly allocated empty text (malloc; the caller frees it).
    char* GetErrorMsg();

    //! The names this object built, without their blank padding: the default
    //! input name (its second copy is the same) and the engine directory.
    std::string_view DefaultInputName() const { return WithoutPadding(defaultName_); }
    std::string_view EngineDirectoryName() const { return WithoutPadding(engineDirectory_); }

private:
    //! A name of 255 characters, blank-padded, unterminated.
    using Name = std::array<char, 255>;
    static std::string_view WithoutPadding(const Name& name) {
        std::string_view text(name.data(), name.size());
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    Name defaultName_{};
    Name secondName_{};
    Name engineDirectory_{};
};

namespace pf {

//! What the engine does with a host key (`LookUpHostKey`). The engine asks
//! the host's maps for its own keys only: a key it neither takes nor hands
//! back (a misspelt `Calc_AreaFactr`, say) is never read, and a key held in
//! the other map than its own is not found there.
struct HostKeyUse {
    bool input = false;   //!< TransferData takes it (ImportQEB and CheckData hand it back)
    bool result = false;  //!< TransferResults hands it back
    bool array = false;   //!< it belongs in the ArrayMap (false: in the ScalarMap)
    bool known() const { return input || result; }
};

//! What the engine does with the key spelt exactly `key`: an input key
//! (a property-curve key among them), a result key, both, or neither.
HostKeyUse LookUpHostKey(std::string_view key);

//! Copies source into target (length characters) and pads with pad; no terminator.
void CopyBlankPadded(std::string_view source, char* target, Int length, char pad);

//! The engine library's directory into buffer (size characters); returns its
//! length, 0 when the library or its directory cannot be found.
Int GetEngineDirectory(char* buffer, Int size);

}  // namespace pf
