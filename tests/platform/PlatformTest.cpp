/*
 * Checks which directory UserTemporaryDirectory returns, or refuses with an empty string, for a
 * given TMPDIR. The fixture redirects TMPDIR before each test and works out the expected path in
 * own_. Each test then puts a different kind of entry at that path, or none, and compares the
 * result and, in places, the problem text.
 */
#include "platform/Platform.hpp"
#include "tests/common/ScratchDirectory.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace pf {
namespace {

// Points TMPDIR at a private directory for the test and puts it back after.
class UserTemporaryDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because the setenv below may invalidate the pointer from getenv.
        if (const char* old = std::getenv("TMPDIR")) saved_ = old;
        ::setenv("TMPDIR", base_.c_str(), 1);
        // Effective user id 1000 gives base_ + "/tirlo-1000".
        own_ = base_ + "/tirlo-" + std::to_string(static_cast<long long>(::geteuid()));
    }
    void TearDown() override {
        if (saved_) {
            ::setenv("TMPDIR", saved_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

    // Empty when TMPDIR was unset, which TearDown must tell apart from a TMPDIR set to "".
    std::optional<std::string> saved_;
    fixtures::ScratchDirectory scratch_;
    // Initialised from scratch_, so it must stay declared after it.
    std::string base_ = scratch_.path().string();
    std::string own_;
};

TEST_F(UserTemporaryDirectoryTest, CreatesAPrivateDirectoryUnderTmpdir) {
    EXPECT_EQ(UserTemporaryDirectory(), own_ + "/");
    struct stat st {};
    // lstat does not follow links, so a link at own_ would fail the directory check.
    ASSERT_EQ(::lstat(own_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Found again, and trailing slashes of TMPDIR make no difference.
    ::setenv("TMPDIR", (base_ + "//").c_str(), 1);
    EXPECT_EQ(UserTemporaryDirectory(), own_ + "/");
}

TEST_F(UserTemporaryDirectoryTest, RefusesADirectoryOthersCanReach) {
    ASSERT_EQ(::mkdir(own_.c_str(), 0700), 0);
    // chmod ignores the umask, which could have masked these bits in mkdir.
    ASSERT_EQ(::chmod(own_.c_str(), 0750), 0);
    std::string problem;
    EXPECT_EQ(UserTemporaryDirectory(&problem), "");
    EXPECT_EQ(problem, "the private temporary directory " + own_ + " is open to other users");
    // A lone execute bit for others is enough to be refused.
    ASSERT_EQ(::chmod(own_.c_str(), 0701), 0);
    EXPECT_EQ(UserTemporaryDirectory(), "");
    ASSERT_EQ(::chmod(own_.c_str(), 0700), 0);
    EXPECT_EQ(UserTemporaryDirectory(), own_ + "/");
}

TEST_F(UserTemporaryDirectoryTest, RefusesALinkOrAFileInItsPlace) {
    const std::string elsewhere = base_ + "/elsewhere";
    // The target is itself a 0700 directory, leaving the link as the only ground for refusal.
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
    ASSERT_EQ(::symlink(elsewhere.c_str(), own_.c_str()), 0);
    std::string problem;
    EXPECT_EQ(UserTemporaryDirectory(&problem), "");
    EXPECT_EQ(problem, "the private temporary directory " + own_ + " is not a directory");
    ASSERT_EQ(::unlink(own_.c_str()), 0);
    {
        std::FILE* f = std::fopen(own_.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    EXPECT_EQ(UserTemporaryDirectory(), "");
}

}  // namespace
}  // namespace pf
