/*
 * Checks two lengths: seven characters count as 8, and an empty name gives 2.
 */
#include "services/files/TrimmedPathLength.hpp"

#include <gtest/gtest.h>

namespace pf {
namespace {

TEST(TrimmedPathLength, CountsToTheLastSignificantCharacter) {
    FixedText<255> name("ABCDEFG");
    EXPECT_EQ(TrimmedPathLength(name), 8);
    EXPECT_EQ(TrimmedPathLength(FixedText<255>("")), 2);
}

}  // namespace
}  // namespace pf
