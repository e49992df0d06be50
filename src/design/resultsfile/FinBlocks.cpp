// The fin blocks " %%FINS Fin k" of the results file and the usage vector of a
// fin slot.
#include <algorithm>
#include <cmath>

#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "design/resultsfile/ResultsFraming.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/words/FinPerformanceCurveWords.hpp"

namespace pf {

namespace {

//! Numbers of a fin block before its point rows: five rows of six.
constexpr Int kFinBlockFixedNumbers = 30;
//! Performance points to a row.
constexpr Int kPointsPerRow = 2;
//! Fin positions of a stream.
constexpr Int kStreamFinPositions = 6;

Real ExpOrFill(Real logValue) { return IsValueGiven(logValue) ? std::exp(logValue) : kResultsFill; }

void WriteFinBlock(Int unit, Int k) {
    const FinTypeData& ft = finTypeData;
    const Int first = std::max<Int>(ft.FirstPerformancePoint(k), 1);
    const Int n = std::clamp<Int>(ft.LastPerformancePoint(k) - first + 1, 1, kFinCurvePoints);
    const Int rows = (n + kPointsPerRow - 1) / kPointsPerRow;
    ResultsBlockWriter w(unit);
    w.Tag("FINS Fin", k);

    w(1) = static_cast<Real>(kFinBlockFixedNumbers + kResultsRowPlaces * rows);
    w(2) = static_cast<Real>(k);
    w(3) = static_cast<Real>(calculationStreamData.FinCodeNumber(k));
    w(4) = static_cast<Real>(n);
    w(5) = static_cast<Real>(ft.FinType(k));
    w(6) = calculationStreamData.FinPrandtlCorrection(k);
    w.WriteRow();

    const Real h = ft.FinHeight(k);
    const Real t = ft.FinThickness(k);
    const Real F = ft.FinFrequency(k);
    w(1) = h;
    w(2) = t;
    w(3) = F;
    w(4) = ft.FinPorosity(k);
    w(5) = ft.SerrationLength(k);
    w.WriteRow();

    // Channel aspect ratio and blocked share of the cross-section from the fin
    // pitch 1/F: the channel is (h - t) high and (1/F - t) wide; the fins block
    // t of every pitch over the height plus the crests.
    // A fin whose dimensions are not all given, or leave no channel, gets fill.
    const Real pitch = 1.0 / std::max(1.0, F);
    if (IsValueGiven(h) && IsValueGiven(t) && IsValueGiven(F) && h > 0.0 && pitch - t > 0.0) {
        w(1) = (h - t) / (pitch - t);
        w(2) = ((pitch - t) / h + 1.0) * F * t;
    }
    w(3) = ft.HydraulicDiameter(k);
    w(4) = ft.FlowAreaPerWidth(k);
    w(5) = ft.PrimaryPerimeterPerWidth(k);
    w(6) = ft.SecondaryPerimeterPerWidth(k);
    w.WriteRow();

    RealArray1<kFinUsageEntries> usage{FillWith, kResultsFill};
    Int users = 0;
    CollectFinResultsVector(k, usage, users);
    for (Int i = 1; i <= kFinUsageWritten; ++i) {
        w((i - 1) % kResultsRowPlaces + 1) = usage(i);
        if (i % kResultsRowPlaces == 0) w.WriteRow();
    }

    w.Comment("    Re            f           Cj           Re            f           Cj");
    for (Int r = 1; r <= rows; ++r) {
        for (Int j = 0; j < kPointsPerRow; ++j) {
            const Int point = kPointsPerRow * (r - 1) + j + 1;
            if (point > n) continue;
            // The first and last points count along all the slots' curves one
            // after another; each slot's own curve starts at its point 1.
            w(3 * j + 1) = ExpOrFill(ft.LogReynoldsNumbers(point, k));
            w(3 * j + 2) = ExpOrFill(ft.LogFrictionFactors(point, k));
            w(3 * j + 3) = ExpOrFill(ft.LogColburnFactors(point, k));
        }
        w.WriteRow();
    }
    w.End("FINS");
}

}  // namespace

void CollectFinResultsVector(Int finSlot, RealArray1<kFinUsageEntries>& vector, Int& count) {
    vector.fill(kResultsFill);
    count = 0;
    const ExchangerBlockData& eb = exchangerBlockData;
    // The empty layers are listed as stream 0; a run through the host has no
    // empty-layer fin.
    if (eb.EmptyLayerFin != 0 && finSlot == eb.EmptyLayerFin) {
        vector(1) = 0.0;
        count = 1;
    }
    const Int streams = std::clamp<Int>(eb.NumberOfStreams, 0, kStreamCapacity);
    for (Int s = 1; s <= streams && count < kFinUsageEntries; ++s) {
        bool uses = false;
        for (Int j = 1; j <= kStreamFinPositions && !uses; ++j) uses = eb.MainFinSlots(s, j) == finSlot;
        for (Int j = 1; j <= kPadPositions && !uses; ++j) uses = PadFinSlot(distributorGeometry, s, j) == finSlot;
        if (uses) vector(++count) = static_cast<Real>(s);
    }
}

void WriteFinBlocks(Int unit) {
    const Int count = std::clamp<Int>(finTypeData.FinSlotCount, 0, kFinSlotCapacity);
    for (Int k = 1; k <= count; ++k) WriteFinBlock(unit, k);
}

}  // namespace pf
