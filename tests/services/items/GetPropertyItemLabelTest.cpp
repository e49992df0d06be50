/*
 * Checks that the stream number lands in characters 4 and 5 of the caller's label: 3 gives Str.3,
 * while 12 also takes the place of the dot.
 */
#include "services/items/GetPropertyItemLabel.hpp"

#include <gtest/gtest.h>

namespace pf {
namespace {

TEST(GetPropertyItemLabel, WritesTheStreamNumberAndKeepsTheRest) {
    struct Case {
        Int stream;
        const char* expected;
    };
    const Case cases[] = {
        {3, "Str.3 caller's text"},
        {12, "Str12 caller's text"},
        {0, "Str.0 caller's text"},
        {123, "Str** caller's text"},  // does not fit two characters
        {-4, "Str-4 caller's text"},
    };
    for (const auto& c : cases) {
        // The call edits the label in place, so each case needs a fresh one.
        PropertyItemLabel label("Str.  caller's text");
        GetPropertyItemLabel(c.stream, 312, 3, label);
        EXPECT_EQ(label.trimmed(), c.expected) << c.stream;
    }
}

}  // namespace
}  // namespace pf
