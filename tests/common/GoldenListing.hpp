#pragma once
// Golden listings: a report text compared with a committed file whose bytes
// are the contract. With PF_REGENERATE_LISTINGS=1 in the environment the file
// is written instead (and the test skipped), to be reviewed with git diff;
// without it the file is only read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace pf::fixtures {

//! Whether PF_REGENERATE_LISTINGS=1 asks for the golden files to be written.
inline bool RegeneratingGoldenFiles() {
    const char* regenerate = std::getenv("PF_REGENERATE_LISTINGS");
    return regenerate != nullptr && std::string(regenerate) == "1";
}

//! Writes `text` as the golden file `golden` (its folder made when missing).
inline void WriteGoldenFile(const std::string& golden, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
    std::ofstream(golden, std::ios::binary) << text;
}

//! The committed text of `golden`, none when the file is missing.
inline std::optional<std::string> ReadGoldenFile(const std::string& golden) {
    std::ifstream in(golden, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream expected;
    expected << in.rdbuf();
    return expected.str();
}

inline void CompareWithGoldenListing(const std::string& golden, const std::string& listing) {
    if (RegeneratingGoldenFiles()) {
        WriteGoldenFile(golden, listing);
        GTEST_SKIP() << "wrote " << golden;
    }
    const std::optional<std::string> expected = ReadGoldenFile(golden);
    ASSERT_TRUE(expected) << golden << " is missing; see the head of its test to write it";
    EXPECT_EQ(*expected, listing) << "the listing differs from " << golden;
}

}  // namespace pf::fixtures
