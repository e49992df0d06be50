#pragma once
// Runs a pfhx command in the test's process and keeps what it printed.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.hpp"
#include "stores/services/NumberedUnitFiles.hpp"

namespace pfhx::fixtures {

struct Result {
    int status;
    std::string out, err;
};

//! The command's exit status, standard output and standard error; the units it
//! left open are closed.
inline Result Pfhx(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunCommand(args, out, err);
    pf::numberedUnits.CloseAll();
    return {status, out.str(), err.str()};
}

//! What a shell command printed on standard output and standard error, and its
//! exit status (-1 when it did not exit).
struct ShellRun {
    int status = -1;
    std::string said;
};

inline ShellRun RunShell(const std::string& command) {
    ShellRun ran;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return ran;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) ran.said.append(buffer, got);
    const int status = ::pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

//! `text` with the first `from` replaced by `to`; the test fails when `from`
//! is missing, so that an edit of keys or a deck never silently leaves the
//! case as it was.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "'" << from << "' is not in the text to edit";
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

//! Points TMPDIR at a directory of the test, so that the private temporary
//! directory of a host's run, and its reports, lie there; put back after.
class TemporaryDirectoryAt {
public:
    explicit TemporaryDirectoryAt(const std::string& dir) {
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        ::setenv("TMPDIR", dir.c_str(), 1);
    }
    ~TemporaryDirectoryAt() {
        if (old_)
            ::setenv("TMPDIR", old_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    TemporaryDirectoryAt(const TemporaryDirectoryAt&) = delete;
    TemporaryDirectoryAt& operator=(const TemporaryDirectoryAt&) = delete;

private:
    std::optional<std::string> old_;
};

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

//! How many times `part` stands in `text`, overlaps counted.
inline int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace pfhx::fixtures
