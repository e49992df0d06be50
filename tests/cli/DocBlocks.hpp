#pragma once
// The indented blocks (four blanks to a line) of the README and the docs: the
// recipes a reader runs, the output they show, the installed tree.

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/ScratchDirectory.hpp"

namespace pfhx::fixtures {

//! One indented block: the file it stands in (relative to the source folder),
//! the line it starts on, and its lines without their indent, each ending in
//! a newline.
struct DocBlock {
    std::string file;
    int line = 0;
    std::string text;

    std::string FirstLine() const { return text.substr(0, text.find('\n')); }
};

//! A block as a test's parameter shows it: where it stands.
inline void PrintTo(const DocBlock& block, std::ostream* os) { *os << block.file << ":" << block.line; }

//! The indented blocks of `file` (relative to the source folder), in order; a
//! line that is not indented ends a block.
inline std::vector<DocBlock> IndentedBlocks(const std::string& file) {
    std::vector<DocBlock> blocks;
    std::istringstream in(pf::fixtures::ReadWholeFile(std::string(PF_SOURCE_DIR) + "/" + file));
    bool open = false;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        if (!text.starts_with("    ")) {
            open = false;
            continue;
        }
        if (!open) blocks.push_back({file, number, ""});
        open = true;
        blocks.back().text += text.substr(4) + '\n';
    }
    return blocks;
}

//! The indented blocks of the README and of every Markdown file of docs/.
inline std::vector<DocBlock> DocumentationBlocks() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PF_SOURCE_DIR) + "/docs"))
        if (entry.path().extension() == ".md") files.push_back("docs/" + entry.path().filename().string());
    std::sort(files.begin(), files.end());
    files.insert(files.begin(), "README.md");
    std::vector<DocBlock> blocks;
    for (const std::string& file : files)
        for (DocBlock& block : IndentedBlocks(file)) blocks.push_back(std::move(block));
    return blocks;
}

//! The block of `file` whose first line is `first`; an empty block when none is.
inline DocBlock BlockStartingWith(const std::string& file, const std::string& first) {
    for (DocBlock& block : IndentedBlocks(file))
        if (block.FirstLine() == first) return block;
    return {file, 0, ""};
}

}  // namespace pfhx::fixtures
