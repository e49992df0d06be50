// The crossflow layout block " %%GEOP" of the results file: the passes of the
// crossflow layout, each stream's pass words, and the grid distances across
// the width, 19 points to a pass.
#include <algorithm>

#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "design/resultsfile/ResultsFraming.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/design/StreamLayoutInput.hpp"

namespace pf {

namespace {

//! Numbers of the block before the streams (descriptor and two rows), and
//! per stream (five rows).
constexpr Int kLayoutNumbers = 18;
constexpr Int kStreamLayoutNumbers = 30;
//! Grid points of a pass; its 18 intervals span the effective width.
constexpr Int kPointsPerPass = 19;
//! The pass values and the per-stream values written.
constexpr Int kPassValues = 11;
constexpr Int kStreamValues = 10;

//! Writes `count` values over rows of six, the last completed with fill.
template <typename Value>
void WriteValueRows(ResultsBlockWriter& w, Int count, Value value) {
    for (Int i = 1; i <= count; ++i) {
        w((i - 1) % kResultsRowPlaces + 1) = value(i);
        if (i % kResultsRowPlaces == 0) w.WriteRow();
    }
    if (count % kResultsRowPlaces != 0) w.WriteRow();
}

}  // namespace

void WriteCrossflowPositionBlocks(Int unit, const DesignStreamInts& streamDirections, Real effectiveWidth) {
    const StreamLayoutInput::DeckLayout& layout = streamLayoutInput.deckLayout;
    const Int passes = std::clamp<Int>(layout.CrossflowPassCount, 0, StreamLayoutInput::DeckLayout::MaxPasses);
    const Int points = kPointsPerPass * passes;
    const Int distanceRows = (points + kResultsRowPlaces - 1) / kResultsRowPlaces;
    Int streams = 0;
    for (Int s = 1; s <= kStreamCapacity; ++s)
        if (streamDirections(s) != 0) ++streams;

    ResultsBlockWriter w(unit);
    w.Tag("GEOP");
    w(1) = static_cast<Real>(kLayoutNumbers + kStreamLayoutNumbers * streams + kResultsRowPlaces * distanceRows);
    w(2) = kStreamLayoutNumbers;
    w(3) = static_cast<Real>(passes);
    w(4) = static_cast<Real>(kResultsRowPlaces * distanceRows);
    w.WriteRow();
    WriteValueRows(w, kPassValues, [&](Int i) { return layout.PassLength(i); });

    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (streamDirections(s) == 0) continue;
        WriteRecords(unit, "(A12,I3)", {" %* Stream ", s});
        w(1) = static_cast<Real>(s);
        w(2) = static_cast<Real>(layout.CrossflowDirection(s));
        w(3) = static_cast<Real>(layout.InletPass(s));
        w(4) = static_cast<Real>(layout.OutletPass(s));
        w(5) = static_cast<Real>(layout.FirstPassOfSecondFin(s));
        w.WriteRow();
        WriteValueRows(w, kStreamValues, [&](Int i) { return layout.VelocityHeadLoss(s, i); });
        WriteValueRows(w, kStreamValues, [&](Int i) { return static_cast<Real>(layout.InterPassMixing(s, i)); });
    }

    w.Comment(" Crossflow distance ");
    // Each pass starts where the one before ended: its first point repeats
    // the previous distance.
    const Real step = effectiveWidth / static_cast<Real>(kPointsPerPass - 1);
    Real distance = 0.0;
    WriteValueRows(w, points, [&](Int i) {
        if (i > 1 && (i - 1) % kPointsPerPass != 0) distance += step;
        return distance;
    });
    w.End("GEOP");
}

}  // namespace pf
