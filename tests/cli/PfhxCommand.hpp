#pragma once
// Runs a pfhx command in the test's process and keeps what it printed.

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

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

//! How many times `part` stands in `text`, overlaps counted.
inline int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace pfhx::fixtures
