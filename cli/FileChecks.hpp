#pragma once
// The pfhx host's checks of the files a command names, made before anything
// runs: the deck a run or an import reads, and the key file `-o` writes. A
// file that fails them is a usage error (exit 2), said with the reason.

#include <iosfwd>
#include <optional>
#include <string>

namespace pfhx {

//! The deck of `run` or `import`: a name within the engine's 255 characters
//! that leads (links followed) to a regular file the user may read, within the
//! size the engine reads, and a file of its own (not a stream of this process
//! such as /dev/stdin, after whose name no report could be named). False, and
//! said on `err`, otherwise.
bool DeckUsable(const std::string& path, std::ostream& err);

//! The file `-o` names, when one is named: not empty, not the input file, no
//! folder, symbolic link, FIFO, device or socket, a name the file system takes
//! (its own name within 255 bytes), in a folder the user may write in, and,
//! when it exists, a file the user may write that is not read-only (the
//! reports refuse such a file too) and may replace (not another user's file
//! in a sticky folder). False, and said on `err`, otherwise.
bool OutputFileUsable(const std::optional<std::string>& output, const std::string& input, std::ostream& err);

}  // namespace pfhx
