// Whether the estimate of a core's rating bears its design out: no stream's
// outlet more than 1 K and no duty more than 2 % off once the estimate's
// error (0.2 K and 0.4 % of the duty, plus 5 % of the shift) is added, so
// that shifts of up to 0.7619 K and 1.5238 % are borne out; the estimate
// trusted only while no margin lies more than twice the least; without an
// estimate, no margin more than 5 % above the least. For the streams of a
// redistribution into two side liquids' layers the error is 0.9 K and 1.7 %:
// shifts of up to 0.0952 K and 0.2857 % are borne out there.
#include "design/sizing/CoreBearsOut.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Types.hpp"

namespace pf {
namespace {

struct StreamShift {
    Int stream;
    Real outlet_K;
    Real duty;
    Real margin = 1.0;
    bool twoSets = false;  //!< one of a redistribution into two side streams' layers
};

struct BorneOutCase {
    const char* label;
    std::vector<StreamShift> streams;
    Int named;  //!< the stream not borne out, 0 none
    bool estimated = true;
};

const BorneOutCase kCases[] = {
    {"within both limits", {{1, 0.7618, 0.01523}, {2, -0.7618, -0.01523}, {3, 0.3, 0.01}}, 0},
    {"an outlet just beyond", {{1, 0.2, 0.0}, {2, -0.7620, 0.0}}, 2},
    {"a duty just beyond", {{1, 0.2, 0.0}, {2, 0.1, -0.01524}}, 2},
    {"the outlet that moves most", {{1, 0.5, 0.05}, {2, -4.3, -0.06}, {3, 3.0, 0.03}}, 2},
    {"a stream taking no part", {{1, 0.2, 0.0}, {2, 8.0, 0.5, 0.0}}, 0},
    {"a shift not given", {{1, 0.2, 0.0}, {2, NotGivenReal, NotGivenReal}}, 0},
    {"no estimate", {{1, 9.0, 0.5}}, 0, false},
    {"no estimate and margins apart", {{1, 9.0, 0.5, 1.0}, {2, 0.0, 0.0, 1.051}, {3, 0.0, 0.0, 1.03}}, 2, false},
    {"no estimate and margins together", {{1, 9.0, 0.5, 1.0}, {2, 0.0, 0.0, 1.049}}, 0, false},
    {"margins too far apart to trust it", {{1, 0.0, 0.0, 1.0}, {3, 0.0, 0.0, 2.01}}, 3},
    {"margins just near enough", {{1, 0.0, 0.0, 1.0}, {3, 0.0, 0.0, 2.0}}, 0},
    {"two sets within the wider error", {{1, 0.7, 0.015}, {2, -0.0952, 0.002857, 1.0, true}}, 0},
    {"two sets an outlet beyond the wider error", {{1, 0.7, 0.015}, {2, -0.0953, 0.0, 1.0, true}}, 2},
    {"two sets a duty beyond the wider error", {{1, 0.0, 0.0}, {3, 0.0, -0.002858, 1.0, true}}, 3},
};

class CoreBearsOut : public ::testing::TestWithParam<BorneOutCase> {};

TEST_P(CoreBearsOut, NamesTheStreamARatingMovesBeyondItsLimits) {
    const BorneOutCase& c = GetParam();
    DesignStreamReals outlet{FillWith, NotGivenReal};
    DesignStreamReals duty{FillWith, NotGivenReal};
    DesignStreamReals margin{FillWith, NotGivenReal};
    DesignStreamInts twoSets{};
    for (const StreamShift& s : c.streams) {
        outlet(s.stream) = s.outlet_K;
        duty(s.stream) = s.duty;
        margin(s.stream) = s.margin;
        twoSets(s.stream) = s.twoSets ? 1 : 0;
    }
    EXPECT_EQ(StreamNotBorneOut(c.estimated, outlet, duty, margin, twoSets), c.named);
}

INSTANTIATE_TEST_SUITE_P(Estimates, CoreBearsOut, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string label = info.param.label;
    for (char& ch : label)
        if (ch == ' ') ch = '_';
    return label;
});

//! Redistribution codes, partners and liquids of six streams, and the
//! streams whose estimate carries the wider error.
struct TwoSetCase {
    const char* label;
    std::vector<Int> code;
    std::vector<Int> partner;
    std::vector<Int> liquid;
    std::vector<Int> marked;
};

const TwoSetCase kTwoSetCases[] = {
    {"into two side liquids, its partner's redistribution suspended",
     {2, 0, 0, -2, 0, 0},
     {4, 0, 0, 3, 0, 0},
     {0, 0, 1, 1, 0, 0},
     {1, 3, 4}},
    {"both redistributed before the point", {0, 1, 0, 0, 1, 0}, {0, 5, 0, 0, 6, 0}, {0, 0, 0, 0, 1, 1}, {2, 5, 6}},
    {"its partner's partner a gas", {2, 0, 0, -2, 0, 0}, {4, 0, 0, 3, 0, 0}, {0, 0, 0, 1, 0, 0}, {}},
    {"its partner a gas", {2, 0, 0, -2, 0, 0}, {4, 0, 0, 3, 0, 0}, {0, 0, 1, 0, 0, 0}, {}},
    {"its partner redistributed the other way", {2, 0, 1, 0, 0, 0}, {3, 0, 5, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, {}},
    {"its own redistribution suspended", {-2, 0, 2, 0, 0, 0}, {3, 0, 5, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, {}},
    {"into one side stream's layers", {2, 2, 0, 0, 0, 0}, {3, 4, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, {}},
};

TEST(TwoSetRedistributionStreams, MarksTheStreamItsPartnerAndItsPartnersPartner) {
    for (const TwoSetCase& c : kTwoSetCases) {
        SCOPED_TRACE(c.label);
        DesignStreamInts code{};
        DesignStreamInts partner{};
        DesignStreamInts liquid{};
        for (std::size_t k = 0; k < c.code.size(); ++k) {
            code(static_cast<Int>(k) + 1) = c.code[k];
            partner(static_cast<Int>(k) + 1) = c.partner[k];
            liquid(static_cast<Int>(k) + 1) = c.liquid[k];
        }
        const DesignStreamInts marked = TwoSetRedistributionStreams(code, partner, liquid);
        std::vector<Int> got;
        for (Int s = 1; s <= kStreamCapacity; ++s)
            if (marked(s) == 1) got.push_back(s);
        EXPECT_EQ(got, c.marked);
    }
}

// A redistributor cut short by the hand-over withholds its pass's claim of
// the drops only where the cut can take its stream's drop past the
// allowance: the drop raised by the loss across the redistribution times
// cut / (1 - cut) and by the stream's drop margin. A gas at 37 % of its
// allowance with a third of its redistributor cut off keeps the claim (a
// rating of such a core found its drop as designed); the same cut at 98 %,
// or a cut of 92.5 % (90 mm cut to 6.7 mm, rated 332 % of the allowance)
// at 50 %, does not. A cut beyond 95 % is judged as 95 %; none, or no
// allowance, never withholds.
TEST(RedistributorCutTakesDropPast, OnlyWhereTheRaisedDropLeavesTheAllowance) {
    struct Case {
        const char* label;
        Real dropFraction, loss, allowed, cut, margin;
        bool past;
    };
    for (const Case& c : {
             Case{"a third cut off at 37 %", 0.37, -2000.0, 2.5e4, 1.0 / 3.0, 0.0125, false},
             Case{"a third cut off at 98 %", 0.98, -2000.0, 2.5e4, 1.0 / 3.0, 0.0125, true},
             Case{"nearly whole at 50 %", 0.5, -2000.0, 2.5e4, 0.925, 0.0125, true},
             // 0.95 + 0.04 / 0.96 = 0.9917: within the allowance, past it
             // with a margin of 1 %.
             Case{"within, without margin", 0.95, -1000.0, 1.0e3, 0.04, 0.0, false},
             Case{"past, with its margin", 0.95, -1000.0, 1.0e3, 0.04, 0.01, true},
             // 0.5 + 0.95 / 0.05 * 0.02 = 0.88, not 0.5 + 0.999 / 0.001 * 0.02.
             Case{"a cut beyond 95 %", 0.5, -20.0, 1000.0, 0.999, 0.0, false},
             Case{"no cut", 0.999, -2000.0, 2.5e4, 0.0, 0.0, false},
             Case{"no allowance", 0.5, -2000.0, 0.0, 0.5, 0.0, false},
         })
        EXPECT_EQ(RedistributorCutTakesDropPast(c.dropFraction, c.loss, c.allowed, c.cut, c.margin), c.past) << c.label;
}

}  // namespace
}  // namespace pf
