#include "design/sizing/SplitLengthIntoSeriesExchangers.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "services/reports/WriteRecords.hpp"
#include "stores/design/SeriesExchangerEnds.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

//! The window's lower limit never drops below this [m], so that a short
//! exchanger still yields a joint.
constexpr Real kLowestJointLength = 1.0e-5;
//! An inserted length at most this is taken as none [m].
constexpr Real kNoInsertedLength = 1.0e-4;
//! A stream's range is narrowed by this at both ends before it is matched
//! with the units [m].
constexpr Real kStreamRangeMargin = 1.0e-4;
//! Slack on each unit's allowance in the fit check [m].
constexpr Real kFitSlack = 0.001;
constexpr Real kMillimetresPerMetre = 1000.0;

constexpr const char* kTraceLayout = "(1X,A,I2,A,I3,A,F6.0,A,F5.0,A)";

}  // namespace

void SplitLengthIntoSeriesExchangers(Int traceUnit, Int seriesCount, const RealArray1<2>& endLength, Real maximumLength,
                                     IntArray1<kStreamCapacity>& streamSeriesCount, Int& seriesLengthsFit) {
    if (seriesCount < 1 || seriesCount > kSeriesUnitCapacity)
        throw InternalError("SplitLengthIntoSeriesExchangers", seriesCount, kSeriesUnitCapacity);
    SeriesExchangerEnds& se = seriesExchangerEnds;
    CompositeCurves& cc = compositeCurves;
    ExchangerBlockData& eb = exchangerBlockData;
    auto& Lp = cc.LengthProfile;
    auto& inserted = se.InsertedLength;
    const Int n = seriesCount;
    const Int NP = cc.CompositePointCount;
    const Int streams = std::min<Int>(eb.NumberOfStreams, kStreamCapacity);
    const Real EA = endLength(1);
    const Real EB = endLength(2);
    const Real b = eb.SideBarWidth;
    const Real M = maximumLength;

    seriesLengthsFit = 1;
    se.SeriesUnitCount = n;
    for (Int s = 1; s <= streams; ++s) {
        se.FirstSeriesUnit(s) = 1;
        se.LastSeriesUnit(s) = 1;
        streamSeriesCount(s) = 1;
    }
    se.SeriesUnitEndPoint(n) = NP;
    se.SeriesUnitEndLength(n) = Lp(NP);
    // A joint counts as the mean end zone on each side.
    const Real h = (EA + EB) / 2.0;

    if (n == 1) {
        if (M < Lp(NP) + EA + EB + 2.0 * b) seriesLengthsFit = 0;
        return;
    }

    // The longest effective length of the first, a middle and the last unit.
    const Real G1 = M - EA - h - 2.0 * b;
    const Real Gm = M - 2.0 * h - 2.0 * b;
    const Real Gn = M - EB - h - 2.0 * b;
    Real S0 = 0.0;
    Int c0 = 1;
    for (Int u = 1; u <= n - 1; ++u) {
        const Real upper = u == 1 ? G1 : S0 + Gm;
        const Real lower =
            std::min(std::max(Lp(NP) - static_cast<Real>(n - u - 1) * Gm - Gn, kLowestJointLength), upper);
        const Real mid = (lower + upper) / 2.0;

        Int chosen = 0;
        Real chosenDistance = 0.0;
        bool chosenBelow = true;  // the chosen interval's clipped start lies at or below the target
        for (Int c = c0; c <= NP - 1; ++c) {
            if (Lp(c + 1) < lower) continue;
            const Real lo = std::max(Lp(c), lower) - mid;
            const Real hi = std::min(Lp(c + 1), upper) - mid;
            const Real distance = (lo < 0.0 && hi > 0.0) ? 0.0 : std::min(std::fabs(lo), std::fabs(hi));
            bool better = chosen == 0;
            if (!better) {
                const Int twoPhase = cc.IntervalTwoPhaseCount(c);
                const Int chosenTwoPhase = cc.IntervalTwoPhaseCount(chosen);
                const Int count = cc.IntervalStreamCount(c);
                const Int chosenCount = cc.IntervalStreamCount(chosen);
                better = twoPhase < chosenTwoPhase || (twoPhase == chosenTwoPhase && count < chosenCount) ||
                         (twoPhase == chosenTwoPhase && count == chosenCount && distance < chosenDistance);
            }
            if (better) {
                chosen = c;
                chosenDistance = distance;
                chosenBelow = lo <= 0.0;
            }
            if (Lp(c + 1) > upper) break;
        }
        // No interval reaches the window (a maximum length too short for the
        // end zones and bars): the joint goes to the last interval, and the
        // fit check below reports the unit as too long.
        if (chosen == 0) {
            chosen = NP - 1;
            chosenDistance = Lp(NP) - mid;
            chosenBelow = false;
        }
        const Int e = chosen;
        se.SeriesUnitEndPoint(u) = e;
        const Real removed = inserted(e + 1);
        if (removed <= kNoInsertedLength) {
            se.SeriesUnitEndLength(u) = chosenBelow ? mid - chosenDistance : mid + chosenDistance;
            WriteRecords(traceUnit, kTraceLayout,
                         {" END OF EXCH.", u, " IN STEP", e, ": ", se.SeriesUnitEndLength(u) * kMillimetresPerMetre,
                          "MM FROM START OF EFFECTIVE LENGTH"});
        } else {
            // The joint provides the room of the intermediate distributor: the
            // unit ends where the inserted length begins, and the length is
            // taken out of the profile.
            se.SeriesUnitEndLength(u) = std::min(Lp(e + 1) - removed, upper);
            WriteRecords(traceUnit, kTraceLayout,
                         {" END OF EXCH.", u, " IN STEP", e, ": ", se.SeriesUnitEndLength(u) * kMillimetresPerMetre,
                          "MM FROM START EFF.LEN. (", removed * kMillimetresPerMetre, "MM REMOVED)"});
            for (Int c = e + 1; c <= NP; ++c) Lp(c) -= removed;
            eb.EffectiveLength -= removed;
            inserted(e + 1) = 0.0;
        }
        S0 = se.SeriesUnitEndLength(u);
        c0 = e;
    }
    se.SeriesUnitEndLength(n) = Lp(NP);

    for (Int s = 1; s <= streams; ++s) {
        if (eb.FlowDirectionSign(s) == 0) continue;
        const Real lo = Lp(cc.StreamFirstPoint(s)) + kStreamRangeMargin;
        const Real hi = Lp(cc.StreamLastPoint(s)) - kStreamRangeMargin;
        Int first = n;
        for (Int u = n; u >= 1; --u)
            if (se.SeriesUnitEndLength(u) > lo) first = u;
        Int last = 1;
        for (Int u = 1; u <= n; ++u)
            if (se.SeriesUnitEndLength(u) < hi) last = u + 1;
        se.FirstSeriesUnit(s) = first;
        se.LastSeriesUnit(s) = last;
        streamSeriesCount(s) = last - first + 1;
    }

    const auto unitLength = [&](Int u) {
        return se.SeriesUnitEndLength(u) - (u == 1 ? 0.0 : se.SeriesUnitEndLength(u - 1));
    };
    for (Int u = 1; u <= n; ++u) {
        const Real allowance = u == 1 ? G1 : (u == n ? Gn : Gm);
        if (unitLength(u) > allowance + kFitSlack) seriesLengthsFit = 0;
    }
}

}  // namespace pf
