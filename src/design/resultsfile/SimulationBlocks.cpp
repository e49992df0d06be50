// The results-file blocks of the simulation programs: metal temperatures along
// the exchanger, the state of each stream on a grid over its cross-flow
// passes, and the zig-zag tables. Nothing in a design run fills their stores.
#include <algorithm>
#include <string>

#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "design/resultsfile/ResultsFraming.hpp"
#include "design/resultsfile/ResultsRows.hpp"
#include "stores/design/LayerPatternCodes.hpp"
#include "stores/design/MetalTemperatureArrays.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/design/ZigBlockArrays.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

using Further = MetalTemperatureFurtherBlocks;

//! First stream codes of a layer set without a stream.
constexpr Int kNoStreamCode = 0;
constexpr Int kEmptyLayerCode = 21;

Real AsReal(Int v) { return static_cast<Real>(v); }

}  // namespace

void WriteMetalTemperatureBlock(Int unit) {
    const Further& m = metalTemperatureArrays().further;
    const LayerPatternCodes& lp = layerPatternCodes;
    const Int N = std::clamp<Int>(m.ProfileCount, 0, Further::MaxProfilePoints);
    const Int L = std::clamp<Int>(lp.LayerCodeCount, 0, kLayerPositionCapacity);
    // One set for a common wall; one per sheet (both end plates and every
    // parting sheet) when the sheets have their own temperatures.
    const Int sets = lp.SheetCount > L ? L + 1 : 1;
    const Int rows = (N + kResultsRowPlaces - 1) / kResultsRowPlaces;

    ResultsBlockWriter w(unit);
    w.Tag("RES4w Metal temperatures along exchanger");
    // The fifth number carries no information and is always 0.
    WriteRowOf(w, {AsReal(kResultsRowPlaces * rows * sets + kResultsRowPlaces), AsReal(sets), AsReal(N),
                   AsReal(kResultsRowPlaces * rows), 0.0, kResultsFill});
    for (Int k = 1; k <= sets; ++k) {
        if (sets == 1)
            w.Text("%common wall temperature");
        else
            w.Text(FormatRecord("(A,I4)", {k == 1 ? "%end-plate/parting sheet" : "%parting sheet", k}));
        for (Int i = 1; i <= N; ++i) {
            w((i - 1) % kResultsRowPlaces + 1) = m.MetalTemperatures((k - 1) * N + i);
            if (i % kResultsRowPlaces == 0) w.WriteRow();
        }
        if (N % kResultsRowPlaces != 0) w.WriteRow();
    }
    w.End("RES4w");
}

void WriteCrossflowGridBlock(Int unit, const DesignStreamInts& streamFlags, Real gridWidth) {
    const Further& m = metalTemperatureArrays().further;
    const StreamLayoutInput::DeckLayout& d = streamLayoutInput.deckLayout;
    const Int passes = std::clamp<Int>(d.CrossflowPassCount, 0, Further::MaxPasses);
    constexpr Int kIntervals = Further::GridColumns - 1;
    constexpr Int kNumbersPerPass = Further::GridColumns * Further::GridRowsPerPass * kResultsRowPlaces;

    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (streamFlags(s) == 0) continue;
        Int present = 0;
        for (Int p = 1; p <= passes; ++p)
            if (d.PassStreamPresence(p, s) != 0) ++present;
        ResultsBlockWriter w(unit);
        w.Tag("RES4 WOTH P,T,H,X results");
        WriteRowOf(w, {AsReal(kNumbersPerPass * present + kResultsRowPlaces), AsReal(s)});
        // Passes follow one another along the exchanger, a gap between two.
        Real passStart_m = 0.0;
        for (Int p = 1; p <= passes; ++p) {
            const Real length_m = d.PassLength(p);
            if (d.PassStreamPresence(p, s) != 0) {
                const Int firstRow = Further::GridRowsPerPass * (p - 1) + 1;
                for (Int j = firstRow; j < firstRow + Further::GridRowsPerPass; ++j) {
                    const Real y_m = length_m / kIntervals * AsReal(j - firstRow) + passStart_m;
                    for (Int i = 1; i <= Further::GridColumns; ++i)
                        WriteRowOf(w, {gridWidth / kIntervals * AsReal(i - 1), y_m,
                                       m.GridPressurePart(i, j, s) + m.GridReferencePressure(s),
                                       m.GridTemperature(i, j, s), m.GridEnthalpy(i, j, s), m.GridQuality(i, j, s)});
                }
            }
            passStart_m += length_m + d.PassGap;
        }
        w.End("RES4");
    }
}

void WriteZigBlocks(Int unit, Int programCode) {
    const ZigBlockArrays& z = zigBlockArrays;
    if (z.Gate == 0) return;
    const StreamLayoutInput& sl = streamLayoutInput;
    const Int K = std::clamp<Int>(z.EntryCount, 0, ZigBlockArrays::MaxEntries);
    const Int sets = std::clamp<Int>(sl.LayerSetCount, 0, StreamLayoutInput::MaxLayerSets);
    Int setsWithLayers = 0;
    Int streamLayers = 0;
    for (Int t = 1; t <= sets; ++t) {
        const Int count = sl.LayerSetLayerCount(t);
        if (count != 0) ++setsWithLayers;
        const Int first = sl.LayerSetMembers(1, t);
        if (first != kNoStreamCode && first != kEmptyLayerCode) streamLayers += count;
    }
    ResultsBlockWriter w(unit);
    const auto headerRow = [&] {
        for (Int h = 1; h <= ZigBlockArrays::HeaderWords; ++h) w(h) = AsReal(z.HeaderValues(h));
        w.WriteRow();
    };
    const auto entryRows = [&](Int group) {
        for (Int k = 1; k <= K; ++k) {
            w(1) = z.EntryValue(k, group);
            for (Int c = 1; c <= ZigBlockArrays::Columns; ++c) w(c + 1) = z.EntryColumns(c, k, group);
            w.WriteRow();
        }
    };
    constexpr Int kFixedNumbers = 2 * kResultsRowPlaces;

    w.Tag("ZIG1");
    WriteRowOf(w, {AsReal(kResultsRowPlaces * (setsWithLayers + K) + kFixedNumbers), AsReal(setsWithLayers),
                   AsReal(kResultsRowPlaces), AsReal(K)});
    headerRow();
    entryRows(1);
    for (Int t = 1; t <= sets; ++t) {
        if (sl.LayerSetLayerCount(t) == 0) continue;
        w(1) = AsReal(t);
        // A set's share of each total goes by its layers among the layers of
        // the sets with a stream; with none such the totals are not shared.
        for (Int c = 1; c <= ZigBlockArrays::Columns; ++c)
            w(c + 1) = z.LayerSetValues(c, t) - (streamLayers != 0 ? z.Totals(c) / AsReal(streamLayers) : 0.0);
        w.WriteRow();
    }
    w.End("ZIG1");

    if (programCode != kProgramMultiLayer) return;
    const Int L = std::clamp<Int>(layerPatternCodes.LayerCodeCount, 0, kLayerPositionCapacity);
    w.Tag("ZIG2");
    WriteRowOf(w,
               {AsReal(kResultsRowPlaces * (K + L) + kFixedNumbers), AsReal(L), AsReal(kResultsRowPlaces), AsReal(K)});
    headerRow();
    entryRows(2);
    for (Int l = 1; l <= L; ++l) {
        w(1) = AsReal(l);
        for (Int c = 1; c <= ZigBlockArrays::Columns; ++c)
            w(c + 1) = z.LayerPositionValues(c, l + 1) - z.LayerPositionValues(c, l);
        w.WriteRow();
    }
    w.End("ZIG2");
}

}  // namespace pf
