// Gap fills of flagged columns of a legacy data set: by the neighbours'
// values, and by straight lines through them.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "properties/legacy/LegacyDataSetInput.hpp"
#include "services/values/ValueGiven.hpp"

namespace pf {

namespace {

constexpr Int kFillHere = 1;

// Rows count from 1 here. Row 0 would wrap to a huge index, so the 0 that means "none" below must
// be tested before it gets here.
std::size_t At(Int i) { return static_cast<std::size_t>(i - 1); }

}  // namespace

// Works in place in one upward pass, so a filled row feeds the next: 2, missing, missing, 8, all
// flagged, becomes 2, 2, 5, 8. The count adds to what the caller passes in.
void FillFlaggedColumnGaps(const std::vector<Int>& flags, std::vector<Real>& column, Int& fills) {
    const Int n = static_cast<Int>(std::min(flags.size(), column.size()));
    if (n < 1) return;
    Real last = column[0];
    for (Int k = 1; k <= n; ++k) {
        // Unflagged rows leave before the update of last, so their values are not carried down,
        // though they can still serve as next.
        if (flags[At(k)] != kFillHere) continue;
        if (!IsValueGiven(column[At(k)])) {
            // In the final row next is the missing value itself, which leaves only last to fill
            // from.
            const Real next = column[At(std::min(k + 1, n))];
            const bool lastGiven = IsValueGiven(last);
            const bool nextGiven = IsValueGiven(next);
            if (lastGiven && nextGiven) {
                column[At(k)] = 0.5 * (last + next);
                ++fills;
            } else if (lastGiven) {
                column[At(k)] = last;
                ++fills;
            } else if (nextGiven) {
                // Nothing given to carry yet: the value goes back over every missing row up to k,
                // flagged or not.
                for (Int j = 1; j <= k; ++j)
                    if (!IsValueGiven(column[At(j)])) {
                        column[At(j)] = next;
                        ++fills;
                    }
            }
        }
        if (IsValueGiven(column[At(k)])) last = column[At(k)];
    }
}

Real InterpolateLinearly(Real xa, Real ya, Real xb, Real yb, Real x) {
    // Equal abscissae give no line: the first point's value stands.
    if (xa == xb) return ya;
    return ya + (yb - ya) / (xb - xa) * (x - xa);
}

void FillFlaggedGapsLinearly(const std::vector<Int>& flags, const std::vector<Real>& x, std::vector<Real>& y,
                             Int& fillCount) {
    const Int n = static_cast<Int>(std::min({flags.size(), x.size(), y.size()}));
    // Both searches read y as filled so far and return 0 when no row is given.
    auto givenBelow = [&](Int i) {
        for (Int j = i - 1; j >= 1; --j)
            if (IsValueGiven(y[At(j)])) return j;
        return Int{0};
    };
    auto givenAbove = [&](Int i) {
        for (Int j = i + 1; j <= n; ++j)
            if (IsValueGiven(y[At(j)])) return j;
        return Int{0};
    };
    for (Int i = 1; i <= n; ++i) {
        // Any nonzero flag counts here, not just kFillHere.
        if (flags[At(i)] == 0 || IsValueGiven(y[At(i)])) continue;
        const Int lo = givenBelow(i);
        const Int hi = givenAbove(i);
        if (lo > 0 && hi > 0) {
            y[At(i)] = InterpolateLinearly(x[At(lo)], y[At(lo)], x[At(hi)], y[At(hi)], x[At(i)]);
        } else if (hi > 0) {
            // A line needs two points: a missing value with a single given
            // neighbour, on one side only, stays missing.
            const Int hi2 = givenAbove(hi);
            if (hi2 == 0) continue;
            // Extends the line through the two nearest given rows above: x 1, 2, 3 with y missing,
            // 4, 6 gives 2.
            y[At(i)] = InterpolateLinearly(x[At(hi2)], y[At(hi2)], x[At(hi)], y[At(hi)], x[At(i)]);
        } else if (lo > 0) {
            const Int lo2 = givenBelow(lo);
            if (lo2 == 0) continue;
            y[At(i)] = InterpolateLinearly(x[At(lo)], y[At(lo)], x[At(lo2)], y[At(lo2)], x[At(i)]);
        } else {
            continue;
        }
        ++fillCount;
    }
}

}  // namespace pf
