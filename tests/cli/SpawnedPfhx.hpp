#pragma once
// pfhx started as a process of its own, for the tests that signal it, stall
// its output or watch it end.

#include <spawn.h>

#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace pfhx::fixtures {

//! The environment of a spawned pfhx: this process's, with TMPDIR at
//! `tmpdir` (its private temporary directory lies there) and no leak report
//! at its exit.
inline std::vector<std::string> SpawnedEnvironment(const std::string& tmpdir) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (!std::string_view(*e).starts_with("TMPDIR=") && !std::string_view(*e).starts_with("ASAN_OPTIONS="))
            env.emplace_back(*e);
    env.push_back("TMPDIR=" + tmpdir);
    env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    return env;
}

//! Spawns pfhx with `args` and the file actions `actions` in
//! `SpawnedEnvironment(tmpdir)`; `pid` is its process id. Returns what
//! posix_spawn returns (0 when it started).
inline int SpawnPfhx(pid_t& pid, const posix_spawn_file_actions_t& actions, std::vector<std::string> args,
                     const std::string& tmpdir) {
    std::vector<std::string> env = SpawnedEnvironment(tmpdir);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    args.insert(args.begin(), PF_PFHX);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return ::posix_spawn(&pid, PF_PFHX, &actions, nullptr, argv.data(), envp.data());
}

}  // namespace pfhx::fixtures
