#pragma once
// Golden listings: a report text compared with a committed file whose bytes
// are the contract. With PF_REGENERATE_LISTINGS=1 in the environment the file
// is written instead (and the test skipped), to be reviewed with git diff;
// without it the file is only read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pf::fixtures {

inline void CompareWithGoldenListing(const std::string& golden, const std::string& listing) {
    const char* regenerate = std::getenv("PF_REGENERATE_LISTINGS");
    if (regenerate != nullptr && std::string(regenerate) == "1") {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        std::ofstream(golden, std::ios::binary) << listing;
        GTEST_SKIP() << "wrote " << golden;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden << " is missing; see the head of its test to write it";
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), listing) << "the listing differs from " << golden;
}

}  // namespace pf::fixtures
