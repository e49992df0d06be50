#pragma once
// The words of the host channel that a host acts on: it compares the engine's
// progress lines against them. The engine object's public header includes
// this header, and so does every host: it needs the standard library only.

#include <string_view>

namespace pf {

//! The end of the monitor line (code of one blank) that names a step not in
//! this build ("<routine> is not available in this build"); a host counts such
//! a line as an error of the run.
inline constexpr std::string_view kNotBuiltNotice = " is not available in this build";

//! The final status ("VY9") of a run that stopped before anything was opened
//! because the private temporary directory cannot be used: a file error, not
//! an error of the input.
inline constexpr std::string_view kNoTemporaryDirectoryStatus = "-- Run stopped: no temporary directory";

//! The final status ("VY9") of a run that a stop request ended; a host that
//! honours a stop outside the engine's run says it in the same words.
inline constexpr std::string_view kStoppedStatus = "-- Run stopped at the user's request";

}  // namespace pf
