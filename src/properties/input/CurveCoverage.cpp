/*
 * Reduces a curve's given temperatures to a count and a span, then holds the stream's inlet and
 * outlet against that span; the closing verdict reads only the resulting record.
 */
#include "properties/input/CurveCoverage.hpp"

#include <algorithm>

#include "services/values/ValueGiven.hpp"

namespace pf {

CurveCoverage FindCurveCoverage(std::span<const Real> temperatures_K, const StreamEndTemperatures& ends) {
    CurveCoverage c;
    for (const Real T : temperatures_K) {
        if (!IsValueGiven(T)) continue;
        c.lowest_K = c.points == 0 ? T : std::min(c.lowest_K, T);
        c.highest_K = c.points == 0 ? T : std::max(c.highest_K, T);
        ++c.points;
    }
    // Without points there is no span to compare with, so uncovered_K stays not given and
    // CurveFallsShort answers false for an empty curve.
    if (c.points == 0) return c;
    for (const Real end : {ends.inlet_K, ends.outlet_K}) {
        if (!IsValueGiven(end)) continue;
        // For points from 300 to 350 K, an end of 350.005 K passes and 350.02 K does not.
        if (end < c.lowest_K - kCurveCoverageTolerance_K || end > c.highest_K + kCurveCoverageTolerance_K) {
            c.uncovered_K = end;
            break;
        }
    }
    return c;
}

bool CurveFallsShort(const CurveCoverage& coverage) {
    return coverage.points == 1 || IsValueGiven(coverage.uncovered_K);
}

}  // namespace pf
