// The performance points of a fin completed from the generalised fin
// correlations: where the user's table lacks f or j, or has no Reynolds
// numbers at all, the correlation values, scaled to the values the user gave,
// are written into the fin's block of the fin geometry input.
#include <array>

#include "correlations/FinData.hpp"
#include "correlations/FinPerformance.hpp"
#include "correlations/FinRecordGeometry.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"

namespace pf {

namespace {

constexpr Int kPoints = 16;            // the performance tables hold 16 points
constexpr Int kBlockPoints = 18;       // lines 3 to 11 of a block have room for 18
constexpr Int kBlockGeometryLine = 2;  // height, thickness, frequency, porosity, serration length, internals
constexpr Int kItemInternals = 6;
constexpr Int kLastPointsForAppending = 14;  // a table of more points gains none
constexpr Real kLowTableStart = 1000.0;      // a table starting above this gains a point at ...
constexpr Real kAppendedLowReynolds = 500.0;
constexpr Real kHighTableEnd = 10000.0;  // a table ending below this gains a point at ...
constexpr Real kAppendedHighReynolds = 20000.0;
constexpr Real kSmallestRatio = 0.01;  // a scale ratio (or ratio sum) below this is none

constexpr std::array<Real, kPoints> kPlainFinReynolds{100,  300,  1000, 1500, 2000,  3000,  4000,  5000,
                                                      6000, 7000, 8000, 9000, 10000, 20000, 30000, 50000};
constexpr std::array<Real, kPoints> kOtherFinReynolds{100,  200,  500,  1000,  2000,  3000,  4000,  5000,
                                                      6000, 7000, 8000, 10000, 20000, 30000, 50000, 100000};

//! Value v (1 Re, 2 f, 3 j) of point p of the block of `slot`: line
//! 2 + (p + 1) / 2, items 1 to 3 for an odd point, 4 to 6 for an even one.
Real& Packed(FinGeometryInput& input, Int slot, Int p, Int v) {
    return input.FinLines((p % 2 == 1 ? 0 : 3) + v, 2 + (p + 1) / 2, slot);
}

//! Scale factors of the given values over the computed ones: their mean and
//! the factors at the points of lowest and highest Re (the mean where there
//! is none).
struct Ratios {
    Real mean = 1.0;
    Real low = 0.0;
    Real high = 0.0;
};

Ratios ScaleRatios(const RealArray1<kPoints>& given, const RealArray1<kPoints>& computed, Int n, Int lowest,
                   Int highest) {
    Ratios r;
    Real sum = 0.0;
    Int count = 0;
    for (Int p = 1; p <= n; ++p) {
        if (!IsValueGiven(given(p)) || !IsValueGiven(computed(p)) || !(computed(p) > 0.0)) continue;
        const Real ratio = given(p) / computed(p);
        sum += ratio;
        ++count;
        if (p == lowest) r.low = ratio;
        if (p == highest) r.high = ratio;
    }
    if (count > 0 && sum > kSmallestRatio) r.mean = sum / static_cast<Real>(count);
    if (r.low < kSmallestRatio) r.low = r.mean;
    if (r.high < kSmallestRatio) r.high = r.mean;
    return r;
}

}  // namespace

void EvaluateFinPerformance(Int slot, Int deckFinDataFlag, Int finType, Int, FinGeometryInput& input,
                            RealArray1<16>& friction, RealArray1<16>& colburnJ) {
    // The fin's record, from the block's geometry or the slot's generic layer.
    FinRecord record{};
    auto geometry = [&](Int item) { return input.FinLines(item, kBlockGeometryLine, slot); };
    if (NearestInteger(geometry(kItemInternals)) >= kFirstGenericInternals) {
        DeriveGenericFinRecord(slot, 0, 0, record);
    } else {
        DeriveFinRecordGeometry(deckFinDataFlag, finType, 0, geometry(1), geometry(2), geometry(3), geometry(4),
                                geometry(5), 0, record);
    }

    // The given points, up to the first without a Reynolds number.
    RealArray1<kPoints> reynolds{FillWith, NotGivenReal};
    RealArray1<kPoints> givenF{FillWith, NotGivenReal};
    RealArray1<kPoints> givenJ{FillWith, NotGivenReal};
    friction.fill(NotGivenReal);
    colburnJ.fill(NotGivenReal);
    Int n = 0;
    Int fCount = 0;
    Int jCount = 0;
    Int lowest = 0;
    Int highest = 0;
    for (Int p = 1; p <= kPoints; ++p) {
        const Real re = Packed(input, slot, p, 1);
        if (!IsValueGiven(re)) break;
        n = p;
        reynolds(p) = re;
        givenF(p) = Packed(input, slot, p, 2);
        givenJ(p) = Packed(input, slot, p, 3);
        if (IsValueGiven(givenF(p))) ++fCount;
        if (IsValueGiven(givenJ(p))) ++jCount;
        if (lowest == 0 || re < reynolds(lowest)) lowest = p;
        if (highest == 0 || re > reynolds(highest)) highest = p;
    }
    const Int given = n;
    if (n == 0) {
        const auto& standard = record.finTypeCode == kFinTypePlain ? kPlainFinReynolds : kOtherFinReynolds;
        for (Int p = 1; p <= kPoints; ++p) reynolds(p) = standard[static_cast<std::size_t>(p - 1)];
        n = kPoints;
    } else if (n <= kLastPointsForAppending) {
        if (reynolds(lowest) > kLowTableStart) reynolds(++n) = kAppendedLowReynolds;
        if (reynolds(highest) < kHighTableEnd) reynolds(++n) = kAppendedHighReynolds;
    }

    // f and j of every point at Pr = 1 by the set the run option selects.
    const bool firstSet = streamLayoutInput.FinCorrelationWord == kFirstFinCorrelations;
    for (Int p = 1; p <= n; ++p) {
        if (firstSet) {
            ComputeFinJFByType(record, 1.0, reynolds(p), friction(p), colburnJ(p));
        } else {
            Real uncorrected = NotGivenReal;
            ComputeFinJFSecondMethod(record, 1.0, reynolds(p), friction(p), colburnJ(p), uncorrected);
        }
    }

    if (fCount == n && jCount == n) return;  // every point has its own f and j
    const Ratios fRatio = ScaleRatios(givenF, friction, given, lowest, highest);
    const Ratios jRatio = ScaleRatios(givenJ, colburnJ, given, lowest, highest);
    auto scaled = [&](Int p, Real computed, const Ratios& r) {
        if (!IsValueGiven(computed)) return NotGivenReal;
        if (lowest != 0 && reynolds(p) < reynolds(lowest)) return computed * r.low;
        if (highest != 0 && reynolds(p) > reynolds(highest)) return computed * r.high;
        return computed * r.mean;
    };
    for (Int p = 1; p <= n; ++p) {
        Packed(input, slot, p, 1) = reynolds(p);
        if (p > given || !IsValueGiven(givenF(p))) Packed(input, slot, p, 2) = scaled(p, friction(p), fRatio);
        if (p > given || !IsValueGiven(givenJ(p))) Packed(input, slot, p, 3) = scaled(p, colburnJ(p), jRatio);
    }
    // Points beyond the 16 the tables hold are dropped with the rest.
    for (Int p = n + 1; p <= kBlockPoints; ++p)
        for (Int v = 1; v <= 3; ++v) Packed(input, slot, p, v) = NotGivenReal;
}

}  // namespace pf
