#pragma once
// The pfhx host's checks of the files a command names, made before anything
// runs: the deck a run or an import reads, and the key file `-o` writes. A
// file that fails them is a usage error (exit 2), said with the reason.

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace pfhx {

//! The engine's name slots hold 255 characters; a longer name is refused, never cut.
inline constexpr std::size_t kLongestEngineName = 255;

//! The deck of `run` or `import`, opened once for reading: a name within the
//! engine's 255 characters that leads (links followed) to a regular file the
//! user may read, within the size the engine reads, and a file of its own (not
//! a stream of this process such as /dev/stdin, after whose name no report
//! could be named). The open never waits (a FIFO put under the name meanwhile
//! holds nothing up), and what it reached is checked on the open descriptor:
//! a file swapped for a FIFO, a device or a folder after a first look is
//! refused all the same. Returns the descriptor, which the caller closes (the
//! deck's lock is taken on it), or -1, said on `err` with the reason.
int OpenUsableDeck(const std::string& path, std::ostream& err);

//! Called, when set, with the deck's name just before OpenUsableDeck opens
//! it: a test puts something else under the name at that very moment.
inline void (*beforeDeckOpen)(const std::string& path) = nullptr;

//! The file `-o` names, when one is named: not empty, not the input file, no
//! folder, symbolic link, FIFO, device or socket, a name the file system takes
//! (its own name within 255 bytes), in a folder the user may write in, and,
//! when it exists, a file the user may write that is not read-only (the
//! reports refuse such a file too) and may replace (not another user's file
//! in a sticky folder). False, and said on `err`, otherwise.
bool OutputFileUsable(const std::optional<std::string>& output, const std::string& input, std::ostream& err);

}  // namespace pfhx
