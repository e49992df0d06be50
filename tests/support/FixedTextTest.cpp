/*
 * Checks text of a fixed length: padding and cutting on assignment, trimming, the not-given state,
 * and one-based access by position. Expected views are written with their blanks, so a wrong
 * length fails as well as a wrong character.
 */
#include "support/FixedText.hpp"

#include <gtest/gtest.h>

#include <string>

namespace pf {
namespace {

TEST(FixedText, PadsAndCutsToItsLength) {
    FixedText<6> t("AB");
    EXPECT_EQ(t.view(), "AB    ");
    t = "ABCDEFGH";
    EXPECT_EQ(t.view(), "ABCDEF");
    EXPECT_EQ(FixedText<4>().view(), "    ");
    FixedText<3> shorter;
    shorter.assign(FixedText<6>("XYZW"));
    EXPECT_EQ(shorter.view(), "XYZ");
    FixedText<8> longer;
    longer.assign(FixedText<3>("XY"));
    EXPECT_EQ(longer.view(), "XY      ");
    EXPECT_TRUE(FixedText<5>("AB") == "AB");
    // Trailing blanks do not count in a comparison, while the leading one in the next check does.
    EXPECT_TRUE(FixedText<5>("AB") == "AB   ");
    EXPECT_FALSE(FixedText<5>("AB") == " AB");
}

TEST(FixedText, TrimmedDropsTrailingBlanksOnlyAndNotGivenIsEmpty) {
    FixedText<8> t("  NAME");
    EXPECT_EQ(t.trimmed(), "  NAME");
    EXPECT_EQ(FixedText<4>().trimmed(), "");
    t.SetNotGiven();
    EXPECT_TRUE(t.IsNotGiven());
    // The length is passed because a string built from the literal alone would stop at the leading
    // NUL and be empty.
    EXPECT_EQ(t.view(), std::string("\0       ", 8));
    EXPECT_EQ(t.trimmed(), "");
    t = "X";
    EXPECT_FALSE(t.IsNotGiven());
}

TEST(FixedText, PlaceAndSubWorkOnOneBasedPositions) {
    FixedText<10> t;
    t.place(3, "ABC");
    EXPECT_EQ(t.view(), "  ABC     ");
    t.place(9, "XYZ");  // cut at the end of the text
    EXPECT_EQ(t.view(), "  ABC   XY");
    EXPECT_EQ(t.sub(3, 5), "ABC");
    EXPECT_EQ(t.sub(4, 3), "");
    EXPECT_EQ(t.sub(10, 10), "Y");
    EXPECT_EQ(t(3), 'A');
    t(1) = '*';
    EXPECT_EQ(t.view().front(), '*');
}

TEST(FixedText, PositionsOutsideTheTextAreInternalErrors) {
    FixedText<5> t("ABCDE");
    const FixedText<5>& ct = t;
    EXPECT_THROW(t.place(0, "X"), InternalError);
    EXPECT_THROW(t.place(6, "X"), InternalError);
    EXPECT_THROW(static_cast<void>(t.sub(0, 2)), InternalError);
    EXPECT_THROW(static_cast<void>(t.sub(2, 6)), InternalError);
    // An end one before the start gives an empty piece, as sub(4, 3) does above; here it is two
    // before, which is refused.
    EXPECT_THROW(static_cast<void>(t.sub(3, 1)), InternalError);
    EXPECT_THROW(t(6) = 'x', InternalError);
    EXPECT_THROW(static_cast<void>(ct(0)), InternalError);
    // The refused calls changed nothing.
    EXPECT_EQ(t.view(), "ABCDE");
}

}  // namespace
}  // namespace pf
