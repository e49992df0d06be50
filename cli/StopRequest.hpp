#pragma once
// Ctrl-C (SIGINT), SIGTERM, the hang-up of pfhx's terminal or remote session
// (SIGHUP) and Ctrl-\ (SIGQUIT) ask pfhx to stop. pfhx catches them from the
// first line of its main to its return: a stop asked while an engine object
// runs is handed to it (the run ends at its next stage), one asked before or
// after the engine's run is honoured by the command itself (it runs nothing
// more and writes no keys it had not put in place). A second signal ends
// pfhx at once, as the signal's own action would (SIGQUIT's with its core
// dump), after removing the key file it was writing aside. A write over the
// file-size limit (SIGXFSZ) and one to a pipe without a reader (SIGPIPE) are
// ignored as signals: the write fails and is said with the system's reason.
// A signal the caller had ignored stays ignored.

#include <string_view>

class ROruzaVuvAdozud;

namespace pfhx {

//! Catches the stop signals, and ignores the file-size and broken-pipe
//! signals, for the rest of the process (pfhx's main).
void CatchStopSignalsForLife();

//! Takes the signals over as CatchStopSignalsForLife does while it lives,
//! unless they are taken already, and then hands them back as it found them.
class StopSignalsCaught {
public:
    StopSignalsCaught();
    ~StopSignalsCaught();
    StopSignalsCaught(const StopSignalsCaught&) = delete;
    StopSignalsCaught& operator=(const StopSignalsCaught&) = delete;

private:
    bool installed_ = false;
};

//! Whether a stop was asked since the signals were caught.
bool StopAsked();

//! While it lives, a stop asked (before too) is handed to the engine object.
class EngineStopLink {
public:
    explicit EngineStopLink(ROruzaVuvAdozud& engine);
    ~EngineStopLink();
    EngineStopLink(const EngineStopLink&) = delete;
    EngineStopLink& operator=(const EngineStopLink&) = delete;

    //! Hands a stop asked to the engine again: some of its calls clear its
    //! stop request as they begin (TransferData, a batch run).
    static void Renew();
};

//! The file the keys are written to aside until they are put in place: a
//! second signal removes it before it ends pfhx. "" when there is none.
void NoteAsideFile(std::string_view name);

}  // namespace pfhx
