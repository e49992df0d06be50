#pragma once
// The pfhx host's commands: each plays the host's call order on the engine
// object and reports through the given streams.

#include <iosfwd>
#include <string>
#include <vector>

namespace pfhx {

//! Exit statuses.
inline constexpr int kExitCompleted = 0;  //!< the run completed without errors
inline constexpr int kExitErrors = 1;     //!< the run counted errors
inline constexpr int kExitUsage = 2;      //!< a usage or file error

//! Runs one command line (without the program name). Progress lines go to err,
//! listing lines and message records to out.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

//! The help text.
std::string HelpText();
//! The text of `pfhx --version`.
std::string VersionText();

}  // namespace pfhx
