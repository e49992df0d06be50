#include "cli/StopRequest.hpp"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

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

//! What the stop signals did before pfhx caught them.
struct sigaction previousInt {};
struct sigaction previousTerm {};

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

void Catch(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = StopOnSignal;
    sigemptyset(&action.sa_mask);
    // A write to a pipe that the signal interrupts goes on, rather than fail.
    action.sa_flags = SA_RESTART;
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
}

void CatchBoth() {
    stopAsked.store(false);
    Catch(SIGINT, previousInt);
    Catch(SIGTERM, previousTerm);
    caught.store(true);
}

}  // namespace

void CatchStopSignalsForLife() { CatchBoth(); }

StopSignalsCaught::StopSignalsCaught() {
    if (caught.load()) return;
    CatchBoth();
    installed_ = true;
}

StopSignalsCaught::~StopSignalsCaught() {
    if (!installed_) return;
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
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
