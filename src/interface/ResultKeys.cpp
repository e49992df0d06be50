/*
 * Sends the last run's results from the engine's stores to the host's maps, as the key tables
 * direct. An exporter walks a table; for each row SlotsOf supplies the store as a flat span, the
 * layout turns the row's item into storage positions, and the exchange primitives write the values
 * with force. Real solution values of a solve that did not converge are then marked in error. The
 * static assertions prove at compile time that rows, layouts and the design set agree, and the
 * export code relies on that when it indexes tables without testing.
 */
#include "interface/ResultKeys.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "interface/HostValueExchange.hpp"
#include "stores/Codes.hpp"

namespace pf {

namespace {

// LayoutOf indexes the table by the enum value, so a swapped row would silently give a key another
// array's shape. A row left out at the end is zero-filled, names store 0 and fails here too.
constexpr bool LayoutsAreInStoreOrder() {
    for (std::size_t i = 0; i < ResultStoreLayouts.size(); ++i)
        if (static_cast<std::size_t>(ResultStoreLayouts[i].store) != i) return false;
    return true;
}
static_assert(LayoutsAreInStoreOrder(), "row i of the layouts must describe store i");

//! The last storage position (1-based) a key reads, within its store.
constexpr Int LastElementRead(const ResultKeyRow& r) {
    // Adds the steps to the last host element of the last block. PartingSheet_PointNumber starts
    // at item 29 with 401 elements, stride 1 and one block: 29 + 400 x 1 + 0 = 429.
    const ResultStoreLayout& l = LayoutOf(r.store);
    return r.item + (l.length - 1) * l.stride + (l.blocks - 1) * l.blockStep;
}

// Every key reads inside its store array, scalar keys one number each; no key
// text appears twice in a table.
template <std::size_t N>
constexpr bool KeysAreSound(const std::array<ResultKeyRow, N>& table, bool scalar) {
    for (std::size_t i = 0; i < N; ++i) {
        const ResultKeyRow& r = table[i];
        const ResultStoreLayout& l = LayoutOf(r.store);
        // The bound is the declared size of the array; how much of a table made on use exists is
        // known only at run time, and ExportRealBlock deals with that.
        if (r.item < 1 || LastElementRead(r) > l.size) return false;
        // ExportScalarKey moves one number and has no text branch, so a text store or a longer run
        // cannot stand in the scalar table.
        if (scalar && (l.kind == ResultKind::Text || l.length != 1 || l.blocks != 1)) return false;
        // The lookup returns the first match, so the second copy of a repeated key finds an
        // earlier row than its own and fails.
        if (ResultKeyPosition(table, r.key) != i) return false;
    }
    return true;
}
static_assert(KeysAreSound(ResultScalarKeys, true));
static_assert(KeysAreSound(ResultArrayKeys, false));

// The counts below guard against a row bound to a store of the wrong kind. They add up to the
// table sizes: 38 + 28 = 66 and 423 + 65 + 5 = 493, so adding a key means changing a count as
// well.
template <std::size_t N>
constexpr std::size_t CountOfKind(const std::array<ResultKeyRow, N>& table, ResultKind kind) {
    std::size_t n = 0;
    for (const auto& r : table)
        if (LayoutOf(r.store).kind == kind) ++n;
    return n;
}
static_assert(CountOfKind(ResultScalarKeys, ResultKind::Real) == 38);
static_assert(CountOfKind(ResultScalarKeys, ResultKind::Integer) == 28);
static_assert(CountOfKind(ResultArrayKeys, ResultKind::Real) == 423);
static_assert(CountOfKind(ResultArrayKeys, ResultKind::Integer) == 65);
static_assert(CountOfKind(ResultArrayKeys, ResultKind::Text) == 5);

// The short design set is part of the full set: the three scalar keys read the
// exchanger results, the sixteen arrays one value per stream.
constexpr bool DesignSetIsPartOfTheFullSet() {
    // The design exporters index the tables with the looked-up position and do not test it. This
    // check is what guarantees that the position is a real row.
    for (std::string_view key : DesignScalarResultKeys) {
        const std::size_t at = ResultKeyPosition(ResultScalarKeys, key);
        if (at == ResultScalarKeys.size() || ResultScalarKeys[at].store != ResultStore::RRexchanger) return false;
    }
    for (std::string_view key : DesignStreamResultKeys) {
        const std::size_t at = ResultKeyPosition(ResultArrayKeys, key);
        if (at == ResultArrayKeys.size()) return false;
        const ResultStore s = ResultArrayKeys[at].store;
        // Both stores are laid out one column per stream for 20 streams, so a design key sends 20
        // elements at most.
        if (s != ResultStore::RRstream && s != ResultStore::RRpThx) return false;
    }
    return true;
}
static_assert(DesignSetIsPartOfTheFullSet());

// Narrows without a range check. The largest host element number passed is 360 x 401 = 144360, for
// the sheet temperatures.
std::int32_t I32(Int v) { return static_cast<std::int32_t>(v); }

// The overloads flatten arrays of one, two or three indices into one span, so that positions can
// be counted in storage order whatever the shape.
template <typename T, Int... N>
std::span<T> Whole(Array1<T, N...>& a) {
    return {a.data(), static_cast<std::size_t>(a.size())};
}
template <typename T, Int... N>
std::span<T> Whole(Array2<T, N...>& a) {
    return {a.data(), static_cast<std::size_t>(a.size())};
}
template <typename T, Int... N>
std::span<T> Whole(Array3<T, N...>& a) {
    return {a.data(), static_cast<std::size_t>(a.size())};
}
//! A table made on use: the positions made so far; every position after them
//! reads as not given.
template <Int... N>
std::span<Real> Whole(ArrayMadeOnUse<Real, N...>& a) {
    // This span can be shorter than the layout's size, even empty, and can be longer after a later
    // run.
    return a.Made();
}
// Fills the span of one kind and leaves the other two empty. An integer or text key bound to a
// store of another kind therefore meets an empty span, and From throws.
template <typename A>
ResultStoreSlots RealSlots(A& a) {
    return {Whole(a), {}, {}};
}
template <typename A>
ResultStoreSlots IntegerSlots(A& a) {
    return {{}, Whole(a), {}};
}
// The span counts characters, not texts; ExportArrayKey converts a text position before it calls
// From.
template <Int Width, Int Count>
ResultStoreSlots TextSlots(Array1<FixedText<Width>, Count>& texts) {
    return {{}, {}, TextRun(texts, 1)};
}

//! The slots of the run that starts at storage position `item` (1-based).
template <typename T>
std::span<T> From(std::span<T> all, Int item, const char* key) {
    // The test also guarantees at least one element in the returned span, which is what makes
    // front() valid for scalar keys.
    if (item < 1 || item > static_cast<Int>(all.size()))
        throw InternalError("ExportArrayResults", std::string("no store element for key ") + key);
    return all.subspan(static_cast<std::size_t>(item - 1));
}

//! Whether a store holds values of the solution (the streams' ends, loads and
//! pressure drops, the points, layers, composite curves and pipework): after
//! a solve that ended without converging they go to the host in error
//! (status 6), so that a host reading only the keys can tell. The geometry,
//! the fins and the names are not the solve's and keep their status.
bool HoldsSolutionValues(ResultStore store) {
    // The choice is made per store, not per key: point numbers and distances kept in a listed
    // store are marked along with its temperatures and loads.
    switch (store) {
        case ResultStore::RRexchanger:
        case ResultStore::LargestLayerDifference:
        case ResultStore::CompositeCurves:
        case ResultStore::LayerLoads:
        case ResultStore::LayerPoints:
        case ResultStore::LayerDetails:
        case ResultStore::LayerSavedTemperatures:
        case ResultStore::PartingSheetTemperatures:
        case ResultStore::PipeworkResults:
        case ResultStore::ResultPoints:
        case ResultStore::StreamProfiles:
        case ResultStore::StreamEnds:
        case ResultStore::RRstream:
        case ResultStore::RRpThx:
        case ResultStore::RRpressure:
        case ResultStore::ThermosiphonResults:
        case ResultStore::StreamPoints:
        case ResultStore::StreamPointsContd:
        case ResultStore::StreamAxial:
        case ResultStore::StreamAxialContd:
        case ResultStore::ZigZagMain:
        case ResultStore::ZigZagDetail: return true;
        // A store added to the enum lands here and keeps its status after an unconverged solve
        // until it is listed above.
        default: return false;
    }
}

//! Whether the key's values go to the host in error: a solution value of a
//! solve that did not converge.
bool SentInError(const ResultKeyRow& r) {
    // The listed stores are all real today, so the kind test matters only if an integer store
    // joins the list.
    return simulationResults().SolutionNotConverged == 1 && HoldsSolutionValues(r.store) &&
           LayoutOf(r.store).kind == ResultKind::Real;
}

void ExportScalarKey(pfbridge::ScalarMap* map, const ResultKeyRow& r) {
    const ResultStoreSlots slots = SlotsOf(r.store);
    if (LayoutOf(r.store).kind == ResultKind::Real) {
        Real& value = From(slots.reals, r.item, r.key).front();
        ExchangeScalarDouble(map, r.key, value, kEngineToHost, true);
        // The status follows the value because the forced export marks what it sends as supplied
        // by the engine. A not-given value was not sent, so it gets no status either.
        if (SentInError(r) && value != NotGivenReal)
            ExportScalarStatus(map, r.key, kItemStatusOutsidePermitted, kEngineToHost);
    } else {
        ExchangeScalarInteger(map, r.key, From(slots.integers, r.item, r.key).front(), kEngineToHost, true);
    }
}

//! Block `lo`..`hi` of a real key from storage position `first`. A store made
//! on use gives only the positions made so far (the others read as not given,
//! which no export writes): the block is cut back to the host elements within
//! them, and a block wholly beyond them is sent as one not-given value, which
//! names the key to the host as every block does and writes nothing.
void ExportRealBlock(pfbridge::ArrayMap* map, const ResultKeyRow& r, std::int32_t lo, std::int32_t hi, Int first) {
    const ResultStoreLayout& l = LayoutOf(r.store);
    // Tests against the declared size, so that a wrong row throws while a position merely not made
    // yet falls through to the next test.
    if (first < 1 || first > l.size)
        throw InternalError("ExportArrayResults", std::string("no store element for key ") + r.key);
    const std::span<Real> made = SlotsOf(r.store).reals;
    const Int size = static_cast<Int>(made.size());
    // Also covers a table of which nothing is made; From would throw on its empty span.
    if (first > size) {
        Real notGiven = NotGivenReal;
        ExchangeArrayDouble(map, lo, lo, 1, r.key, std::span<Real>(&notGiven, 1), kEngineToHost, true);
        return;
    }
    // Counts the whole strides that still fit. With 65 positions made, first 1, stride 30 and lo
    // 1, it gives 1 + 64 / 30 = 3: elements at 1, 31 and 61 are sent, and the one at 91 is left
    // out.
    const std::int32_t within = I32(std::min<Int>(hi, lo + (size - first) / l.stride));
    ExchangeArrayDouble(map, lo, within, I32(l.stride), r.key, From(made, first, r.key), kEngineToHost, true);
    // Takes the same cut-back range and span as the export, so no position beyond the made part is
    // read.
    if (SentInError(r)) MarkExportedValuesInError(map, lo, within, I32(l.stride), r.key, From(made, first, r.key));
}

//! One array key, block by block: block b is host elements (b-1) x n + 1 to b x n.
void ExportArrayKey(pfbridge::ArrayMap* map, const ResultKeyRow& r) {
    const ResultStoreLayout& l = LayoutOf(r.store);
    const ResultStoreSlots slots = SlotsOf(r.store);
    for (Int b = 1; b <= l.blocks; ++b) {
        // Block numbering follows the layout's length. For StreamProp keys, 25 points per stream,
        // block 3 is host elements 51 to 75.
        const std::int32_t lo = I32((b - 1) * l.length + 1);
        const std::int32_t hi = I32(b * l.length);
        // Moves the key's item to the same row of the next column or plane; blockStep is 0 for
        // plain keys, which have one block.
        const Int first = r.item + (b - 1) * l.blockStep;
        switch (l.kind) {
            case ResultKind::Real: ExportRealBlock(map, r, lo, hi, first); break;
            case ResultKind::Integer:
                ExchangeArrayInteger(map, lo, hi, I32(l.stride), r.key, From(slots.integers, first, r.key),
                                     kEngineToHost, true);
                break;
            case ResultKind::Text:
                // Turns a 1-based text position into a 1-based character position: with texts of
                // 20 characters, text 3 starts at (3 - 1) x 20 + 1 = 41.
                ExchangeArrayText(map, lo, hi, I32(l.stride), r.key, From(slots.text, (first - 1) * l.width + 1, r.key),
                                  kEngineToHost, true);
                break;
        }
    }
}

}  // namespace

ResultStoreSlots SlotsOf(ResultStore store) {
    ArrayModel& am = arrayModel;
    SimulationResults& sr = simulationResults();
    switch (store) {
        // Two store names share one array here. The whole array is returned for both, and the
        // row's item selects the part: 31 for the split distances.
        case ResultStore::Aoption:
        case ResultStore::SplitDistances: return RealSlots(am.Aoption);
        case ResultStore::Ioption:
        case ResultStore::SplitPointNumbers: return IntegerSlots(am.Ioption);
        case ResultStore::AgeomPF: return RealSlots(am.AgeomPF);
        case ResultStore::IgeomPF: return IntegerSlots(am.IgeomPF);
        case ResultStore::RRexchanger: return RealSlots(sr.RRexchanger);
        case ResultStore::LargestLayerDifference: return RealSlots(sr.LargestLayerDifference);
        case ResultStore::ReportPointCounts: return IntegerSlots(sr.ReportPointCounts);
        case ResultStore::IterationHistory: return RealSlots(sr.IterationHistory);
        case ResultStore::CompositeCurves: return RealSlots(am.CompositeCurveResults);
        case ResultStore::Distrib: return RealSlots(am.Distrib);
        case ResultStore::Idistrib: return IntegerSlots(am.Idistrib);
        case ResultStore::FinDimensions: return RealSlots(am.FinDimensionTable);
        case ResultStore::FinCodes: return IntegerSlots(am.FinCodeTable);
        case ResultStore::FinPerformance: return RealSlots(am.FinPerformanceCurves);
        case ResultStore::GenericLayers: return RealSlots(am.GenericLayerTable);
        case ResultStore::GenericLayerCodes: return IntegerSlots(am.GenericLayerCodes);
        case ResultStore::LayerElementLengths: return RealSlots(am.LayerElementLists.Layer_ElementLength);
        case ResultStore::LayerElementDistances: return RealSlots(am.LayerElementLists.Layer_ElementDistance);
        case ResultStore::LayerElementNumbers: return IntegerSlots(am.LayerElementLists.Layer_ElementNo);
        case ResultStore::LayerElementTypes: return IntegerSlots(am.LayerElementLists.Layer_ElementType);
        case ResultStore::AgeomLay: return RealSlots(am.AgeomLay);
        case ResultStore::IgeomLay: return IntegerSlots(am.IgeomLay);
        case ResultStore::LayerLoads: return RealSlots(sr.LayerLoadResults);
        case ResultStore::LayerPoints: return RealSlots(sr.LayerPointResults);
        case ResultStore::LayerDetails: return RealSlots(sr.LayerDetailResults);
        case ResultStore::LayerSavedTemperatures: return RealSlots(sr.LayerSavedTemperatures);
        case ResultStore::PartingSheetTemperatures: return RealSlots(sr.PartingSheetTemperatures);
        case ResultStore::PartingSheetDistances: return RealSlots(sr.PartingSheetDistances);
        // The four lists lie in one array and start at items 1, 13, 21 and 29, so a change to its
        // arrangement means changing those rows too.
        case ResultStore::WallPlots:
        case ResultStore::ReportPointPlots:
        case ResultStore::ReportPointGridPoints:
        case ResultStore::PointPlotGridPoints: return IntegerSlots(sr.ReportPointSet);
        case ResultStore::PipeworkInput: return RealSlots(am.PipeworkElementInput);
        case ResultStore::PipeworkResults: return RealSlots(sr.PipeworkElementResults);
        case ResultStore::PipeworkTable: return RealSlots(am.PipeworkTable);
        case ResultStore::PipeworkCodes: return IntegerSlots(am.PipeworkCodes);
        case ResultStore::ResultPoints: return RealSlots(sr.ResultPointTable);
        case ResultStore::StreamProfiles: return RealSlots(sr.StreamPropertyProfiles);
        case ResultStore::StreamEnds: return RealSlots(sr.StreamEndProperties);
        case ResultStore::Istream: return IntegerSlots(am.Istream);
        case ResultStore::AgeomStr: return RealSlots(am.AgeomStr);
        case ResultStore::IgeomStr: return IntegerSlots(am.IgeomStr);
        case ResultStore::RRstream: return RealSlots(sr.RRstream);
        case ResultStore::RRpThx: return RealSlots(sr.RRpThx);
        case ResultStore::RRpressure: return RealSlots(sr.RRpressure);
        case ResultStore::Astream: return RealSlots(am.Astream);
        case ResultStore::SavedEndConditions: return RealSlots(am.SavedEndConditions);
        case ResultStore::ThermosiphonCircuits: return RealSlots(am.ThermosiphonCircuitTable);
        case ResultStore::ThermosiphonCodes: return IntegerSlots(am.ThermosiphonCircuitCodes);
        case ResultStore::ThermosiphonResults: return RealSlots(sr.ThermosiphonResults);
        case ResultStore::StreamPoints: return RealSlots(sr.StreamPointResults);
        case ResultStore::StreamPointsContd: return RealSlots(sr.StreamPointResultsContd);
        case ResultStore::StreamAxial: return RealSlots(sr.StreamAxialResults);
        case ResultStore::StreamAxialContd: return RealSlots(sr.StreamAxialResultsContd);
        case ResultStore::ZigZagMain: return RealSlots(sr.ZigZagResults.values);
        case ResultStore::ZigZagDetail: return RealSlots(sr.ZigZagResults.detail);
        case ResultStore::PatternLines: return TextSlots(sr.PatternLineResults.patternLines);
        case ResultStore::LayerLines: return TextSlots(sr.PatternLineResults.layerTypeLines);
        case ResultStore::StreamNames: return TextSlots(sr.StreamNames);
        case ResultStore::FinNames: return TextSlots(sr.FinNames);
        case ResultStore::FinDataBankName: return TextSlots(sr.FinDataBankName);
    }
    // Reached only by a value outside the enum, since the cases cover each enumerator and return.
    // With no default branch, a compiler can warn about an enumerator without a case.
    throw InternalError("SlotsOf", static_cast<Int>(store), static_cast<Int>(kResultStoreCount));
}

// A host may pass no map; the call then does nothing.
void ExportScalarResults(pfbridge::ScalarMap* scalars) {
    if (!scalars) return;
    for (const ResultKeyRow& r : ResultScalarKeys) ExportScalarKey(scalars, r);
}

void ExportArrayResults(pfbridge::ArrayMap* arrays) {
    if (!arrays) return;
    for (const ResultKeyRow& r : ResultArrayKeys) ExportArrayKey(arrays, r);
}

// Goes through the same row as the full set, so a key gives the same value and status in both
// modes.
void ExportDesignScalarResults(pfbridge::ScalarMap* scalars) {
    if (!scalars) return;
    for (std::string_view key : DesignScalarResultKeys)
        ExportScalarKey(scalars, ResultScalarKeys[ResultKeyPosition(ResultScalarKeys, key)]);
}

void ExportDesignStreamResults(pfbridge::ArrayMap* arrays) {
    if (!arrays) return;
    for (std::string_view key : DesignStreamResultKeys)
        ExportArrayKey(arrays, ResultArrayKeys[ResultKeyPosition(ResultArrayKeys, key)]);
}

}  // namespace pf
