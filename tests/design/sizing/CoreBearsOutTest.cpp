// Whether the estimate of a core's rating bears its design out: no stream's
// outlet more than 1 K and no duty more than 2 % off once the estimate's
// error (0.2 K and 0.4 % of the duty, plus 5 % of the shift) is added, so
// that shifts of up to 0.7619 K and 1.5238 % are borne out; the estimate
// trusted only while no margin lies more than twice the least; without an
// estimate, no margin more than 5 % above the least.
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
};

class CoreBearsOut : public ::testing::TestWithParam<BorneOutCase> {};

TEST_P(CoreBearsOut, NamesTheStreamARatingMovesBeyondItsLimits) {
    const BorneOutCase& c = GetParam();
    DesignStreamReals outlet{FillWith, NotGivenReal};
    DesignStreamReals duty{FillWith, NotGivenReal};
    DesignStreamReals margin{FillWith, NotGivenReal};
    for (const StreamShift& s : c.streams) {
        outlet(s.stream) = s.outlet_K;
        duty(s.stream) = s.duty;
        margin(s.stream) = s.margin;
    }
    EXPECT_EQ(StreamNotBorneOut(c.estimated, outlet, duty, margin), c.named);
}

INSTANTIATE_TEST_SUITE_P(Estimates, CoreBearsOut, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string label = info.param.label;
    for (char& ch : label)
        if (ch == ' ') ch = '_';
    return label;
});

}  // namespace
}  // namespace pf
