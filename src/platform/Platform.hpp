#pragma once
// Stand-ins for the operating-system services the engine relies on: the user's
// temporary directory, short path names, the engine library's own file name
// and the process id.

#include <string>

#include "support/Types.hpp"

namespace pf {

//! The user's private temporary directory, with a trailing '/'.
//! It is $TMPDIR (or /tmp) plus a directory of this user's own, created with
//! mode 0700 when missing; an existing one is used only when it is a real
//! directory (not a link) owned by this user with no access for others.
//! Returns "" when no such directory can be had, and then says why in
//! `problem` when one is given.
std::string UserTemporaryDirectory(std::string* problem = nullptr);

//! The short form of a path. Paths have one form here: the path itself.
std::string ShortPathName(const std::string& path);

//! The full file name of the loaded library that holds `address` (any function
//! of that library); "" when it cannot be found.
std::string LoadedModuleFileName(const void* address);

//! The id of the running process.
Int CurrentProcessId();

//! True when a process with this id runs (of this user or another); false only
//! when there is none.
bool ProcessExists(Int id);

}  // namespace pf
