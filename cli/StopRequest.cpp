#include "cli/StopRequest.hpp"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iterator>

#include "interface/ROruzaVuvAdozud.hpp"

namespace pfhx {

namespace {

std::atomic<ROruzaVuvAdozud*> runningEngine{nullptr};
//! A stop was asked; kept by the host so that it can be handed to an engine
//! made after it, or asked again after a call that clears the engine's request.
std::atomic<bool> stopAsked{false};
//! pfhx's handler is in place.
std::atomic<bool> caught{false};
//! The key file written aside, and whether the name is set.
char asideName[PATH_MAX + 1] = {};
std::atomic<bool> asideNoted{false};
static_assert(std::atomic<ROruzaVuvAdozud*>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handler may only touch lock-free atomics");

//! What pfhx does with a signal it takes over.
enum class Taken {
    Stop,    //!< asks the command to stop; a second one ends pfhx by its own action
    Ignore,  //!< ignored: what it reports comes back as a failed call, said with its reason
};
struct TakenSignal {
    int signal;
    Taken taken;
};
//! An interrupt from the keyboard (Ctrl-C), a termination, the hang-up of the
//! terminal or remote session that started pfhx and a quit from the keyboard
//! (Ctrl-\) each ask it to stop, so that none of them ends it with a file left
//! aside. A write over the file-size limit (`ulimit -f`) fails as a write
//! ("File too large"), and one to a pipe whose reader has gone ("Broken
//! pipe"), rather than end pfhx where it stands.
constexpr TakenSignal kTakenSignals[] = {
    {SIGINT, Taken::Stop},  {SIGTERM, Taken::Stop},   {SIGHUP, Taken::Stop},
    {SIGQUIT, Taken::Stop}, {SIGXFSZ, Taken::Ignore}, {SIGPIPE, Taken::Ignore},
};
constexpr std::size_t kTaken = std::size(kTakenSignals);

//! What those signals did before pfhx took them over, row by row.
struct sigaction previousActions[kTaken] = {};

extern "C" void StopOnSignal(int signal) {
    // Only lock-free atomics, unlink, sigaction and raise: each safe in a
    // signal handler (Stop is one atomic store).
    if (!stopAsked.exchange(true)) {
        if (ROruzaVuvAdozud* engine = runningEngine.load()) engine->Stop(0);
        return;
    }
    // A second signal: pfhx ends at once, as by the signal's own action.
    if (asideNoted.load()) ::unlink(asideName);
    struct sigaction ownAction {};
    ownAction.sa_handler = SIG_DFL;
    sigemptyset(&ownAction.sa_mask);
    sigaction(signal, &ownAction, nullptr);
    ::raise(signal);
}

void TakeOver(const TakenSignal& row, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = row.taken == Taken::Stop ? StopOnSignal : SIG_IGN;
    sigemptyset(&action.sa_mask);
    // Every stop signal waits while the handler runs for another, so that a
    // second one of another kind is seen as the second.
    for (const TakenSignal& other : kTakenSignals)
        if (other.taken == Taken::Stop) sigaddset(&action.sa_mask, other.signal);
    // A write to a pipe that the signal interrupts goes on, rather than fail.
    action.sa_flags = SA_RESTART;
    sigaction(row.signal, nullptr, &previous);
    // A signal the caller had ignored (nohup's hang-up) stays ignored.
    if (previous.sa_handler != SIG_IGN) sigaction(row.signal, &action, nullptr);
}

//! Takes the signals over as one step: the stop signals wait while the
//! handlers go in, so that one sent meanwhile (a SIGQUIT just after SIGTERM
//! was taken over, before its own turn) reaches pfhx's handler rather than
//! its default action, which would end pfhx where it stands.
void TakeOverAll() {
    sigset_t stops;
    sigset_t before;
    sigemptyset(&stops);
    for (const TakenSignal& row : kTakenSignals)
        if (row.taken == Taken::Stop) sigaddset(&stops, row.signal);
    pthread_sigmask(SIG_BLOCK, &stops, &before);
    stopAsked.store(false);
    for (std::size_t i = 0; i < kTaken; ++i) TakeOver(kTakenSignals[i], previousActions[i]);
    caught.store(true);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace

void CatchStopSignalsForLife() { TakeOverAll(); }

StopSignalsCaught::StopSignalsCaught() {
    if (caught.load()) return;
    TakeOverAll();
    installed_ = true;
}

StopSignalsCaught::~StopSignalsCaught() {
    if (!installed_) return;
    for (std::size_t i = 0; i < kTaken; ++i) sigaction(kTakenSignals[i].signal, &previousActions[i], nullptr);
    caught.store(false);
}

bool StopAsked() { return stopAsked.load(); }

EngineStopLink::EngineStopLink(ROruzaVuvAdozud& engine) {
    runningEngine.store(&engine);
    Renew();
}

EngineStopLink::~EngineStopLink() { runningEngine.store(nullptr); }

void EngineStopLink::Renew() {
    if (!stopAsked.load()) return;
    if (ROruzaVuvAdozud* engine = runningEngine.load()) engine->Stop(0);
}

void NoteAsideFile(std::string_view name) {
    asideNoted.store(false);
    if (name.empty() || name.size() > PATH_MAX) return;
    std::copy(name.begin(), name.end(), asideName);
    asideName[name.size()] = '\0';
    asideNoted.store(true);
}

}  // namespace pfhx
