/*
 * Binds each host result key to the store elements it reads and describes how those elements lie
 * in storage. A key row names a store and a 1-based item; the layout of that store, built at
 * compile time from the array's own extents, supplies stride, length, blocks and block step. The
 * exporters combine the two: element j of block b is read at item + (j - 1) x stride + (b - 1) x
 * blockStep. The enum, the layout rows and SlotsOf have to change together, and a changed length
 * renumbers the host's elements in later blocks.
 */
#pragma once
// The result keys: the results of the last run handed to the host, always with
// force (every value sent is marked as supplied by the engine and replaces what
// the host held). Every key is bound to one fixed element, or one fixed run of
// elements, of a result store; the export routines walk their table once, in
// table order, and have no other logic.
//
// The full set is the 66 scalar keys of ResultScalarKeys and the 493 array keys
// of ResultArrayKeys; the short design set (results mode 2) is 3 of the scalar
// keys and 16 of the per-stream array keys, with the same bindings.
//
// What is not sent (the exchange primitives' rule): a double exactly
// NotGivenReal, an array integer 0 or NotGivenInteger, a text whose first
// character is NUL. Scalar integers are always sent. A key the host does not
// hold is skipped; no status goes with a result.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "stores/run/ArrayModel.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "support/Types.hpp"

namespace pfbridge {
// A declaration is enough, because this header only passes pointers to the map; users of the
// header do not depend on the map's definition.
class ScalarMap;
// Holds the keys of ResultArrayKeys, texts included; a key text is looked for in this map or in
// the scalar one according to its table.
class ArrayMap;
}  // namespace pfbridge

namespace pf {

//! The store arrays the result keys read. Some arrays appear twice, under the
//! name of each part of them a family of keys reads (the option items 31-36,
//! the four lists of the report point set).
enum class ResultStore : std::uint8_t {
    // Read by the scalar keys.
    Aoption,
    // One integer per key, chosen by the item: Calc_Mode reads item 10. Being scalar, these values
    // are sent even when they are 0. Items 31-36 of the same array go out as a run under
    // SplitPointNumbers.
    Ioption,
    // One real per key. The store is not among those HoldsSolutionValues lists, so its values keep
    // their status after a solve that did not converge.
    AgeomPF,
    // Item 13 feeds three keys, PartingSheet_NumLayers, PartingSheet_NumWalls and ZigZag_NumPoint,
    // so a change to that element shows under all three.
    IgeomPF,
    // Items 1 to 14, one key each. The three scalar design keys must stay bound to this store or
    // the build fails. After an unconverged solve the real values go out in error, the convergence
    // figures of items 6 and 7 among them.
    RRexchanger,
    // Items 1 and 2 are sent as the difference and its distance, and are marked in error after an
    // unconverged solve. The numbers that go with them come from ReportPointCounts, whose integers
    // are not marked.
    LargestLayerDifference,
    // Items 1-3 are counts and items 4-7 belong to the ExchCalc_MaxDT keys. As scalar integers
    // they reach the host even when 0, unlike the integers of the array keys.
    ReportPointCounts,
    // Read by the array keys.
    IterationHistory,
    // Host element j is column j, for 201 columns. Keys read items 1, 2 and 6 of a column; items 3
    // to 5 go out under no key.
    CompositeCurves,
    // Host element j is distributor entry j, of 20. The four positions repeat one pattern 30 items
    // apart: fin height is offset 5, hence items 5, 35, 65 and 95.
    Distrib,
    // The pattern here repeats every 25 items, not 30, so item numbers do not carry over from
    // Distrib: the fin type is at 9, 34, 59 and 84. A 0 in these codes is not sent.
    Idistrib,
    // One column for each of 20 fin slots, items 1 to 14. These describe the fin, not the
    // solution, and keep their status after an unconverged solve.
    FinDimensions,
    // Column j is the same fin slot as column j of FinDimensions. Since an array integer of 0 is
    // not sent, the host sees no value for a slot whose code is 0.
    FinCodes,
    // One block of 16 curve points for each of 20 fins, 320 host elements per key. Point 2 of fin
    // 3 is element 2 x 16 + 2 = 34.
    FinPerformance,
    // 20 columns of reals, items 1 to 14. Not-given values are left out one by one, so a slot can
    // reach the host with some of its keys only.
    GenericLayers,
    // The integer companion of GenericLayers with the same 20 columns: items 1 and 2 carry the
    // performance data and fin end codes.
    GenericLayerCodes,
    // 21 blocks of 50 elements, 1050 per key. The first element of layer type 2 is host element
    // 51, whether or not the first block was filled.
    LayerElementLengths,
    // Has the same blocks as the other three element lists, so one host index means the same
    // element of the same layer type in all four.
    LayerElementDistances,
    // An integer list: entries of 0 are not sent, which leaves gaps in the host's numbering and
    // does not shift later entries.
    LayerElementNumbers,
    // Kept with the other three lists in the LayerElementLists member, so its layout row names
    // LayerElementListTables and not ArrayModel.
    LayerElementTypes,
    // One column for each of 21 layer types; item 1, the double-banked fraction, is the one
    // element sent.
    AgeomLay,
    // Uses the 21 columns of AgeomLay for integers. Items 1 and 2 are sent, and a count of 0 is
    // withheld.
    IgeomLay,
    // 21 columns, one per layer type. Items 1 to 10 hold the sections, item 11 the load of all
    // layers and item 12 the load per layer, so section n is simply item n.
    LayerLoads,
    // 21 blocks of 401 points, 8421 host elements per key; layer type 2 begins at element 402. The
    // step between blocks comes from the array's extents, so it stays right if the array holds
    // more points than the host reads.
    LayerPoints,
    // 20 blocks of 360 layers, 7200 host elements per key, the second block starting at element
    // 361. Layer and type numbers are stored as reals here, so they are marked in error together
    // with the temperatures and flows.
    LayerDetails,
    // The block is the point and the sheet runs within it: sheet s of point p is host element (p -
    // 1) x 360 + s. Sheet 5 of point 3 is element 725.
    LayerSavedTemperatures,
    // Numbered like LayerSavedTemperatures, 360 sheets for each of 401 points, 144360 host
    // elements. These two stores give the highest element numbers of the tables.
    PartingSheetTemperatures,
    // 401 consecutive distances; distance p belongs to block p of PartingSheet_Temperatures.
    // Positions are not solution values here, so they keep their status when the temperatures are
    // marked in error.
    PartingSheetDistances,
    // The key starts at item 1 and the layout gives it 11 elements. Entry 12 lies between this
    // list and the next and is not sent.
    WallPlots,              //!< report point set entries 1-11: parting sheets plotted
    // The start is in the key row and the length in the layout: item 13 with 6 elements ends at
    // 18. Both must move together if the list moves.
    ReportPointPlots,       //!< entries 13-18: point-plot number of each report point
    // Item 21 with 6 elements ends at 26. Its entries line up by index with those of
    // ReportPointPlots.
    ReportPointGridPoints,  //!< entries 21-26: grid point of each report point
    // Item 29 with 401 elements ends at 429, so the build fails if the report point set becomes
    // shorter than that.
    PointPlotGridPoints,    //!< entries 29 on: grid point of each point plot
    // 12 sets of 10 pipe elements. Inlet keys start at item 1 and outlet keys at 11, so an outlet
    // item is the inlet item plus 10: the length is at 3 and 13.
    PipeworkInput,
    // 12 sets of 11 elements, one more than the input has. Set 2 therefore starts at host element
    // 12 here and at 11 under PipeworkInput. Outlet items are 5 above the inlet ones, and the
    // values are marked in error after an unconverged solve.
    PipeworkResults,
    // One column for each of 12 sets, with the outlet again 10 items above the inlet: the rise is
    // at items 5 and 15.
    PipeworkTable,
    // Shares the 12 columns of PipeworkTable. Items 1 and 2 say what the set is for; a 0 in either
    // is not sent.
    PipeworkCodes,
    // One column for each of 2001 points. Items 21 to 40 belong to the streams, stream 20 ending
    // at item 40, so a new item cannot go there. Marking works by store, so point numbers and
    // distances are marked in error with the temperatures.
    ResultPoints,
    // 20 blocks of 25 points, 500 host elements per key; stream 3 starts at element 51. Items 1 to
    // 15 are properties and item 20 is the point number.
    StreamProfiles,
    // 20 blocks of 2, the inlet before the outlet: stream s has host elements 2s - 1 and 2s, so
    // stream 3 has 5 and 6. The property items 1 to 15 have the same numbers as in StreamProfiles.
    StreamEnds,
    // One column per stream, 20 in all. The keys pick scattered items from 1 to 45; a code of 0 is
    // not sent, so the host cannot tell it from a value left out.
    Istream,
    // Stream lengths, fin sizes and areas, one column per stream. They are geometry and keep their
    // status whatever the solve did.
    AgeomStr,
    // Integer geometry in the same 20 stream columns; counts and codes of 0 are withheld.
    IgeomStr,
    // One column per stream. Eight of the design stream keys read this store, which is one of the
    // two the compile-time check accepts for them.
    RRstream,
    // Items 1 to 4 are the inlet and 5 to 8 the outlet, both in the order pressure, temperature,
    // enthalpy, quality: an outlet item is the inlet item plus 4. All eight keys belong to the
    // design set as well.
    RRpThx,
    // One column per stream, marked in error after an unconverged solve. A key bound here cannot
    // join the design stream set as it stands, because the compile-time check accepts RRstream and
    // RRpThx alone.
    RRpressure,
    // One key reads this store, Strm0_PressureDrop at item 4. It is not treated as a solution
    // value, whereas Strm_PressureDrop from RRstream is.
    Astream,
    // Read by Strm0_OutletTemperature alone, at item 6. It keeps its status when the outlet
    // temperature from RRpThx goes out in error.
    SavedEndConditions,
    // One column for each of 3 circuits, items 1 to 6. These are the circuit's specification, so
    // they are not marked after an unconverged solve.
    ThermosiphonCircuits,
    // Column c is the circuit of column c in ThermosiphonCircuits; items 1 to 3 give its stream,
    // type and calculation code.
    ThermosiphonCodes,
    // The results for the same 3 circuits, items 1 to 18. Unlike the specification, they are
    // solution values and can go out in error.
    ThermosiphonResults,
    // 16 blocks of 2001 points, 32016 host elements per key. Stream 2 starts at element 2002.
    StreamPoints,       //!< streams 1-16
    // Numbering starts again at 1: stream 17 is block 1 and stream 18 starts at element 2002. The
    // items are those of StreamPoints, so a key added there needs its Contd partner with the same
    // item.
    StreamPointsContd,  //!< streams 17-20
    // Divided like StreamPoints into 16 blocks of 2001, with items 1 to 10. The point number at
    // item 10 is a real and is marked with the rest of the store.
    StreamAxial,        //!< streams 1-16
    // 4 blocks of 2001 under the Contd keys; stream 20 is block 4, host elements 6004 to 8004.
    StreamAxialContd,   //!< streams 17-20
    // 361 consecutive values under one key, starting at position 1. This length is a number of its
    // own and does not follow kHostSheets.
    ZigZagMain,
    // 10 blocks of 361, 3610 host elements, so block 2 starts at element 362. It lies beside the
    // main values in ZigZagResults and both are marked after an unconverged solve.
    ZigZagDetail,
    // A second name for the Aoption array, needed because a store has one layout and Aoption's
    // gives one element per key. The key's item 31 with 6 elements ends at 36.
    SplitDistances,     //!< Aoption items 31-36
    // The integer counterpart in Ioption, again 6 elements from item 31, so entry i goes with
    // distance i. A point number of 0 is not sent although its distance may be.
    SplitPointNumbers,  //!< Ioption items 31-36
    // 25 texts of fixed width. A line whose first character is NUL is not sent, and the lines
    // after it keep their own numbers.
    PatternLines,
    // 21 texts, as many as there are layer types in the other tables.
    LayerLines,
    // 20 texts, one per stream; text s names the stream of column s in the stream tables.
    StreamNames,
    // 20 texts, one per fin slot, numbered like the columns of FinDimensions and the blocks of
    // FinPerformance.
    FinNames,
    // A single text, yet an array key with one element, because the scalar table accepts numbers
    // only.
    FinDataBankName,
};
// Counts up to the last enumerator, 63 stores. One added after FinDataBankName would not be
// counted and would index past the layouts, so new stores go before it or this line changes too.
inline constexpr std::size_t kResultStoreCount = static_cast<std::size_t>(ResultStore::FinDataBankName) + 1;

//! What one element of a result store is, and how the primitives move it.
enum class ResultKind : std::uint8_t {
    // The one kind that can be cut back to the part of a table made so far, and the one that can
    // be marked in error.
    Real,     //!< ExchangeScalarDouble / ExchangeArrayDouble
    // The two primitives differ on 0: a scalar integer is sent whatever it is, an array integer of
    // 0 is withheld.
    Integer,  //!< ExchangeScalarInteger / ExchangeArrayInteger
    // Has no scalar form, so a text store in the scalar table stops the build.
    Text,     //!< ExchangeArrayText
};

//! How the host's elements of a key lie in its store array. Host elements come
//! in `blocks` blocks of `length`: block b holds host elements (b-1) x length + 1
//! to b x length, and its element j is the store element at the key's item plus
//! (j - 1) x stride plus (b - 1) x blockStep (0-based offsets into the array's
//! storage, first index fastest). A key of one block is a plain key.
struct ResultStoreLayout {
    // Repeats the row's own index, which lets the compile-time check find rows out of order.
    ResultStore store;
    // Chooses the span of ResultStoreSlots that is read, so it must agree with the kind SlotsOf
    // fills for this store.
    ResultKind kind;
    // The declared size, also for a table made on use. Key rows are checked against it at compile
    // time, real blocks again at run time.
    Int size;   //!< elements (texts, for a text store) of the whole array
    // Needed to find where a text starts, since the text span counts characters: text k starts (k
    // - 1) x width characters in.
    Int width;  //!< characters per text; 0 for numbers
    // Steps between neighbouring host elements, in store elements (whole texts for a text store).
    // ExportRealBlock divides by it, so it can never be 0.
    Int stride;
    // Fixes the host's numbering, since block b ends at b x length. It may be less than the array
    // holds, and the rest is then not sent.
    Int length;
    // 1 for a plain key. An empty block still takes up its numbers, so later blocks do not move
    // forward.
    Int blocks;
    // Taken from the array's extents and not from `length`, so a block starts at its own column or
    // plane even when the one before was read in part. It is 0 where there is one block.
    Int blockStep;
};

namespace detail {

// Finds how many columns or planes the array has, whatever its number of indices; PerColumn
// divides the size by it.
template <typename A>
constexpr Int LastExtent() {
    // The highest index is tested first, because a three-index array has an Extent2 as well and
    // would otherwise report its middle extent.
    if constexpr (requires { A::Extent3; })
        return A::Extent3;
    else if constexpr (requires { A::Extent2; })
        return A::Extent2;
    else
        return A::Extent1;
}

//! Host element j reads column j: the stride is everything before the last
//! index (so a (30, 4, 20) array reads as (120, 20)).
template <typename A>
constexpr ResultStoreLayout PerColumn(ResultStore s, ResultKind k, Int columns) {
    // For the (30, 4, 20) array the stride is 2400 / 20 = 120, so item 31 of column 3 is at
    // position 31 + 2 x 120 = 271. For a one-index array the stride comes out as 1.
    return {s, k, A::Size, 0, A::Size / LastExtent<A>(), columns, 1, 0};
}
//! Block b reads column (or plane) b: of a three-index array the elements
//! (k, 1..length, b); of a two-index array the elements (1..length, b).
template <typename A>
constexpr ResultStoreLayout Blocked(ResultStore s, ResultKind k, Int length, Int blocks) {
    // In a three-index array the item is the first index. With extents (20, 2001, 16), for
    // example, the stride is 20 and the block step 40020, so item 4, element 3 of block 2 is at 4
    // + 2 x 20 + 40020 = 40064. A two-index array has no index left for the item, so its elements
    // lie side by side.
    if constexpr (requires { A::Extent3; })
        return {s, k, A::Size, 0, A::Extent1, length, blocks, A::Extent1 * A::Extent2};
    else
        return {s, k, A::Size, 0, 1, length, blocks, A::Extent1};
}
//! Consecutive elements of a one-index array.
template <typename A>
constexpr ResultStoreLayout Run(ResultStore s, ResultKind k, Int length) {
    // The run starts at the key's item, not at the start of the array, so one array can serve
    // several lists. With length 1 this is the layout of the stores the scalar keys read.
    return {s, k, A::Size, 0, 1, length, 1, 0};
}
//! Consecutive texts of a text array.
template <typename A>
constexpr ResultStoreLayout Texts(ResultStore s, Int length) {
    using Text = std::remove_cvref_t<decltype(*std::declval<A&>().data())>;
    // The width is read from the array's element type, so it follows a change of the text length
    // by itself. Size and stride count whole texts.
    return {s, ResultKind::Text, A::Size, Text::Length, 1, length, 1, 0};
}

using AM = ArrayModel;
using SR = SimulationResults;
using S = ResultStore;
using K = ResultKind;
// Sets the number of blocks in both main stream tables. The Contd tables have 4 more, which makes
// up the 20 streams of the other stores.
inline constexpr Int kStreamsInMainTables = 16;  //!< streams 17-20 go under the Contd keys
// A block length for the layer points, a block count for the two sheet temperature tables and a
// run length for the distances and the point-plot list. Changing it renumbers the layer point keys
// and changes how many elements the others send.
inline constexpr Int kHostPoints = 401;          //!< points per layer type or parting sheet the host reads
// The block length of the two sheet temperature tables. A different value would move point 2 away
// from host element 361, and every later point with it.
inline constexpr Int kHostSheets = 360;          //!< parting sheets (layers) per point the host reads

}  // namespace detail

//! The layout of every result store, row i for ResultStore i.
inline constexpr std::array<ResultStoreLayout, kResultStoreCount> ResultStoreLayouts{{
    detail::Run<decltype(detail::AM::Aoption)>(detail::S::Aoption, detail::K::Real, 1),
    detail::Run<decltype(detail::AM::Ioption)>(detail::S::Ioption, detail::K::Integer, 1),
    detail::Run<decltype(detail::AM::AgeomPF)>(detail::S::AgeomPF, detail::K::Real, 1),
    detail::Run<decltype(detail::AM::IgeomPF)>(detail::S::IgeomPF, detail::K::Integer, 1),
    detail::Run<decltype(detail::SR::RRexchanger)>(detail::S::RRexchanger, detail::K::Real, 1),
    detail::Run<decltype(detail::SR::LargestLayerDifference)>(detail::S::LargestLayerDifference, detail::K::Real, 1),
    detail::Run<decltype(detail::SR::ReportPointCounts)>(detail::S::ReportPointCounts, detail::K::Integer, 1),
    detail::PerColumn<decltype(detail::SR::IterationHistory)>(detail::S::IterationHistory, detail::K::Real, 5000),
    detail::PerColumn<decltype(detail::AM::CompositeCurveResults)>(detail::S::CompositeCurves, detail::K::Real, 201),
    detail::PerColumn<decltype(detail::AM::Distrib)>(detail::S::Distrib, detail::K::Real, 20),
    detail::PerColumn<decltype(detail::AM::Idistrib)>(detail::S::Idistrib, detail::K::Integer, 20),
    detail::PerColumn<decltype(detail::AM::FinDimensionTable)>(detail::S::FinDimensions, detail::K::Real, 20),
    detail::PerColumn<decltype(detail::AM::FinCodeTable)>(detail::S::FinCodes, detail::K::Integer, 20),
    detail::Blocked<decltype(detail::AM::FinPerformanceCurves)>(detail::S::FinPerformance, detail::K::Real, 16, 20),
    detail::PerColumn<decltype(detail::AM::GenericLayerTable)>(detail::S::GenericLayers, detail::K::Real, 20),
    detail::PerColumn<decltype(detail::AM::GenericLayerCodes)>(detail::S::GenericLayerCodes, detail::K::Integer, 20),
    detail::Blocked<decltype(LayerElementListTables::Layer_ElementLength)>(detail::S::LayerElementLengths,
                                                                           detail::K::Real, 50, 21),
    detail::Blocked<decltype(LayerElementListTables::Layer_ElementDistance)>(detail::S::LayerElementDistances,
                                                                             detail::K::Real, 50, 21),
    detail::Blocked<decltype(LayerElementListTables::Layer_ElementNo)>(detail::S::LayerElementNumbers,
                                                                       detail::K::Integer, 50, 21),
    detail::Blocked<decltype(LayerElementListTables::Layer_ElementType)>(detail::S::LayerElementTypes,
                                                                         detail::K::Integer, 50, 21),
    detail::PerColumn<decltype(detail::AM::AgeomLay)>(detail::S::AgeomLay, detail::K::Real, 21),
    detail::PerColumn<decltype(detail::AM::IgeomLay)>(detail::S::IgeomLay, detail::K::Integer, 21),
    detail::PerColumn<decltype(detail::SR::LayerLoadResults)>(detail::S::LayerLoads, detail::K::Real, 21),
    detail::Blocked<decltype(detail::SR::LayerPointResults)>(detail::S::LayerPoints, detail::K::Real,
                                                             detail::kHostPoints, 21),
    detail::Blocked<decltype(detail::SR::LayerDetailResults)>(detail::S::LayerDetails, detail::K::Real, 360, 20),
    detail::Blocked<decltype(detail::SR::LayerSavedTemperatures)>(detail::S::LayerSavedTemperatures, detail::K::Real,
                                                                  detail::kHostSheets, detail::kHostPoints),
    detail::Blocked<decltype(detail::SR::PartingSheetTemperatures)>(
        detail::S::PartingSheetTemperatures, detail::K::Real, detail::kHostSheets, detail::kHostPoints),
    detail::Run<decltype(detail::SR::PartingSheetDistances)>(detail::S::PartingSheetDistances, detail::K::Real,
                                                             detail::kHostPoints),
    detail::Run<decltype(detail::SR::ReportPointSet)>(detail::S::WallPlots, detail::K::Integer, 11),
    detail::Run<decltype(detail::SR::ReportPointSet)>(detail::S::ReportPointPlots, detail::K::Integer, 6),
    detail::Run<decltype(detail::SR::ReportPointSet)>(detail::S::ReportPointGridPoints, detail::K::Integer, 6),
    detail::Run<decltype(detail::SR::ReportPointSet)>(detail::S::PointPlotGridPoints, detail::K::Integer,
                                                      detail::kHostPoints),
    detail::Blocked<decltype(detail::AM::PipeworkElementInput)>(detail::S::PipeworkInput, detail::K::Real, 10, 12),
    detail::Blocked<decltype(detail::SR::PipeworkElementResults)>(detail::S::PipeworkResults, detail::K::Real, 11, 12),
    detail::PerColumn<decltype(detail::AM::PipeworkTable)>(detail::S::PipeworkTable, detail::K::Real, 12),
    detail::PerColumn<decltype(detail::AM::PipeworkCodes)>(detail::S::PipeworkCodes, detail::K::Integer, 12),
    detail::PerColumn<decltype(detail::SR::ResultPointTable)>(detail::S::ResultPoints, detail::K::Real, 2001),
    detail::Blocked<decltype(detail::SR::StreamPropertyProfiles)>(detail::S::StreamProfiles, detail::K::Real, 25, 20),
    detail::Blocked<decltype(detail::SR::StreamEndProperties)>(detail::S::StreamEnds, detail::K::Real, 2, 20),
    detail::PerColumn<decltype(detail::AM::Istream)>(detail::S::Istream, detail::K::Integer, 20),
    detail::PerColumn<decltype(detail::AM::AgeomStr)>(detail::S::AgeomStr, detail::K::Real, 20),
    detail::PerColumn<decltype(detail::AM::IgeomStr)>(detail::S::IgeomStr, detail::K::Integer, 20),
    detail::PerColumn<decltype(detail::SR::RRstream)>(detail::S::RRstream, detail::K::Real, 20),
    detail::PerColumn<decltype(detail::SR::RRpThx)>(detail::S::RRpThx, detail::K::Real, 20),
    detail::PerColumn<decltype(detail::SR::RRpressure)>(detail::S::RRpressure, detail::K::Real, 20),
    detail::PerColumn<decltype(detail::AM::Astream)>(detail::S::Astream, detail::K::Real, 20),
    detail::PerColumn<decltype(detail::AM::SavedEndConditions)>(detail::S::SavedEndConditions, detail::K::Real, 20),
    detail::PerColumn<decltype(detail::AM::ThermosiphonCircuitTable)>(detail::S::ThermosiphonCircuits, detail::K::Real,
                                                                      3),
    detail::PerColumn<decltype(detail::AM::ThermosiphonCircuitCodes)>(detail::S::ThermosiphonCodes, detail::K::Integer,
                                                                      3),
    detail::PerColumn<decltype(detail::SR::ThermosiphonResults)>(detail::S::ThermosiphonResults, detail::K::Real, 3),
    detail::Blocked<decltype(detail::SR::StreamPointResults)>(detail::S::StreamPoints, detail::K::Real, 2001,
                                                              detail::kStreamsInMainTables),
    detail::Blocked<decltype(detail::SR::StreamPointResultsContd)>(detail::S::StreamPointsContd, detail::K::Real, 2001,
                                                                   4),
    detail::Blocked<decltype(detail::SR::StreamAxialResults)>(detail::S::StreamAxial, detail::K::Real, 2001,
                                                              detail::kStreamsInMainTables),
    detail::Blocked<decltype(detail::SR::StreamAxialResultsContd)>(detail::S::StreamAxialContd, detail::K::Real, 2001,
                                                                   4),
    detail::Run<decltype(ZigZagTables::values)>(detail::S::ZigZagMain, detail::K::Real, 361),
    detail::Blocked<decltype(ZigZagTables::detail)>(detail::S::ZigZagDetail, detail::K::Real, 361, 10),
    detail::Run<decltype(detail::AM::Aoption)>(detail::S::SplitDistances, detail::K::Real, 6),
    detail::Run<decltype(detail::AM::Ioption)>(detail::S::SplitPointNumbers, detail::K::Integer, 6),
    detail::Texts<decltype(PatternLineTexts::patternLines)>(detail::S::PatternLines, 25),
    detail::Texts<decltype(PatternLineTexts::layerTypeLines)>(detail::S::LayerLines, 21),
    detail::Texts<decltype(detail::SR::StreamNames)>(detail::S::StreamNames, 20),
    detail::Texts<decltype(detail::SR::FinNames)>(detail::S::FinNames, 20),
    detail::Texts<decltype(detail::SR::FinDataBankName)>(detail::S::FinDataBankName, 1),
}};

// Indexes without a bounds test and trusts that row i describes store i, which the source file
// asserts at compile time.
constexpr const ResultStoreLayout& LayoutOf(ResultStore s) { return ResultStoreLayouts[static_cast<std::size_t>(s)]; }

// Several rows may read the same element, but a key text can stand only once in its table, since
// lookup finds the first match.
struct ResultKeyRow {
    // Points to a string literal, so it stays valid for the whole run. Lookup compares the
    // characters, not the pointer, and a difference in case makes another key.
    const char* key;  //!< the host's key text, byte for byte
    // Decides everything but the starting point: kind, spacing, number of elements, and whether
    // the values can go out in error.
    ResultStore store;
    // Counted from 1, in texts for a text store. For a table with columns or planes it is the row
    // within the first one; the layout steps to the others.
    Int item;  //!< the first store element (1-based storage position) the key reads
};

//! The 66 scalar keys of the full set: one element each.
inline constexpr std::array<ResultKeyRow, 66> ResultScalarKeys{{
    {"Calc_HeatLeak", detail::S::Aoption, 1},
    {"Calc_HeatLeakUniformity", detail::S::Aoption, 2},
    {"Calc_AreaFactor", detail::S::Aoption, 4},
    {"Calc_Mode", detail::S::Ioption, 10},
    {"Design_FlowScaling", detail::S::Aoption, 11},
    {"Design_AreaScaling", detail::S::Aoption, 12},
    {"Design_MaxLength", detail::S::Aoption, 14},
    {"Design_MaxWidth", detail::S::Aoption, 15},
    {"Design_MaxDepth", detail::S::Aoption, 16},
    {"Design_UseGeometry", detail::S::Ioption, 21},
    {"Exch_NumStreams", detail::S::Ioption, 1},
    {"Exch_NumFinTypes", detail::S::Ioption, 2},
    {"Exch_NumLayerTypes", detail::S::Ioption, 3},
    {"Exch_NumThSiphStreams", detail::S::Ioption, 4},
    {"NreportedPointsXFlow", detail::S::Ioption, 37},
    {"Exch_LayerStructure", detail::S::Ioption, 44},
    {"Exch_CoreLength", detail::S::AgeomPF, 1},
    {"Exch_CoreWidth", detail::S::AgeomPF, 2},
    {"Exch_StackHeight", detail::S::AgeomPF, 3},
    {"Exch_SideBarWidth", detail::S::AgeomPF, 4},
    {"Exch_EffectiveWidth", detail::S::AgeomPF, 5},
    {"Exch_PartingSheetThickness", detail::S::AgeomPF, 6},
    {"Exch_CapSheetThickness", detail::S::AgeomPF, 7},
    {"Exch_LengthEndA", detail::S::AgeomPF, 21},
    {"Exch_LengthEndB", detail::S::AgeomPF, 22},
    {"Exch_LengthHeatTransfer", detail::S::AgeomPF, 23},
    {"Exch_WeightEmpty", detail::S::AgeomPF, 24},
    {"Exch_WeightFullWater", detail::S::AgeomPF, 25},
    {"Exch_WeightOperating", detail::S::AgeomPF, 26},
    // A kettle's diameter, given or found by the kettle check's search.
    {"PFkettle_IntDiameter", detail::S::AgeomPF, 11},
    {"Exch_Type", detail::S::IgeomPF, 1},
    {"Exch_NumParallel", detail::S::IgeomPF, 2},
    {"Exch_Orientation", detail::S::IgeomPF, 3},
    {"Exch_NumXpasses", detail::S::IgeomPF, 4},
    {"Exch_NumPerUnit", detail::S::IgeomPF, 5},
    {"Exch_Metal", detail::S::IgeomPF, 6},
    {"Exch_MirrorPattern", detail::S::IgeomPF, 7},
    {"Exch_NumLayers", detail::S::IgeomPF, 10},
    {"PartingSheet_NumLayers", detail::S::IgeomPF, 13},
    {"PartingSheet_NumWalls", detail::S::IgeomPF, 13},
    {"ZigZag_NumPoint", detail::S::IgeomPF, 13},
    {"ZigZag_NumDetail", detail::S::IgeomPF, 14},
    {"Exch_NumLayerGroups", detail::S::IgeomPF, 21},
    {"ExchCalc_HeatLoadSpecified", detail::S::RRexchanger, 1},
    {"ExchCalc_HeatLoad", detail::S::RRexchanger, 2},
    {"ExchCalc_AreaRatio", detail::S::RRexchanger, 3},
    {"ExchCalc_UAvalueSpecified", detail::S::RRexchanger, 4},
    {"ExchCalc_UAvalue", detail::S::RRexchanger, 5},
    {"ExchCalc_Convergence", detail::S::RRexchanger, 6},
    {"ExchCalc_ConvergenceQ", detail::S::RRexchanger, 7},
    {"ExchCalc_MeanTemperatureDifference", detail::S::RRexchanger, 8},
    {"ExchCalc_HeatBalance", detail::S::RRexchanger, 9},
    {"ExchCalc_HeatLoadHot", detail::S::RRexchanger, 10},
    {"ExchCalc_HeatLoadCold", detail::S::RRexchanger, 11},
    {"ExchCalc_HeatLoadHotInput", detail::S::RRexchanger, 12},
    {"ExchCalc_HeatLoadColdInput", detail::S::RRexchanger, 13},
    {"ExchCalc_UAvalueFinal", detail::S::RRexchanger, 14},
    {"ExchCalc_MaxDTdeltaT", detail::S::LargestLayerDifference, 1},
    {"ExchCalc_MaxDTdistance", detail::S::LargestLayerDifference, 2},
    {"PartingSheet_NumWallPlots", detail::S::ReportPointCounts, 1},
    {"PartingSheet_NumPoints", detail::S::ReportPointCounts, 2},
    {"PartingSheet_NumPointPlots", detail::S::ReportPointCounts, 3},
    {"ExchCalc_MaxDTlayer2", detail::S::ReportPointCounts, 4},
    {"ExchCalc_MaxDTpoint", detail::S::ReportPointCounts, 5},
    {"ExchCalc_MaxDTstream1", detail::S::ReportPointCounts, 6},
    {"ExchCalc_MaxDTstream2", detail::S::ReportPointCounts, 7},
}};

//! The 493 array keys of the full set.
inline constexpr std::array<ResultKeyRow, 493> ResultArrayKeys{{
    // Iteration history: per history row.
    {"CalcIter_IterationNumber", detail::S::IterationHistory, 1},
    {"CalcIter_Convergence", detail::S::IterationHistory, 2},
    {"CalcIter_ConvergenceQ", detail::S::IterationHistory, 3},
    // Composite curves: per composite point.
    {"Composite_HotTemp", detail::S::CompositeCurves, 1},
    {"Composite_ColdTemp", detail::S::CompositeCurves, 2},
    {"Composite_HeatLoad", detail::S::CompositeCurves, 6},
    // Distributors (reals): per distributor entry; inlet, outlet, redistributor and
    // intermediate positions take 30 items each from 1, 31, 61 and 91.
    {"DistIn_LengthA", detail::S::Distrib, 1},
    {"DistIn_LengthB", detail::S::Distrib, 2},
    {"DistIn_NozzleIntDiameter", detail::S::Distrib, 3},
    {"DistIn_FinHeight", detail::S::Distrib, 5},
    {"DistIn_FinThickness", detail::S::Distrib, 6},
    {"DistIn_FinFrequency", detail::S::Distrib, 7},
    {"DistIn_HeaderIntDiameter", detail::S::Distrib, 8},
    {"DistIn_CoreOpening", detail::S::Distrib, 9},
    {"DistIn_SurfaceArea", detail::S::Distrib, 11},
    {"DistIn_PercentAreaHT", detail::S::Distrib, 12},
    {"DistIn_EquivMainFinLength", detail::S::Distrib, 13},
    {"DistIn_LayerHeight", detail::S::Distrib, 26},
    {"DistIn_Subchannels", detail::S::Distrib, 27},
    {"DistIn_SubchannelHDiam", detail::S::Distrib, 28},
    {"DistIn_FlowAreaSub", detail::S::Distrib, 29},
    {"DistOut_LengthA", detail::S::Distrib, 31},
    {"DistOut_LengthB", detail::S::Distrib, 32},
    {"DistOut_NozzleIntDiameter", detail::S::Distrib, 33},
    {"DistOut_FinHeight", detail::S::Distrib, 35},
    {"DistOut_FinThickness", detail::S::Distrib, 36},
    {"DistOut_FinFrequency", detail::S::Distrib, 37},
    {"DistOut_HeaderIntDiameter", detail::S::Distrib, 38},
    {"DistOut_CoreOpening", detail::S::Distrib, 39},
    {"DistOut_SurfaceArea", detail::S::Distrib, 41},
    {"DistOut_PercentAreaHT", detail::S::Distrib, 42},
    {"DistOut_EquivMainFinLength", detail::S::Distrib, 43},
    {"DistOut_LayerHeight", detail::S::Distrib, 56},
    {"DistOut_Subchannels", detail::S::Distrib, 57},
    {"DistOut_SubchannelHDiam", detail::S::Distrib, 58},
    {"DistOut_FlowAreaSub", detail::S::Distrib, 59},
    {"Redist_LengthA", detail::S::Distrib, 61},
    {"Redist_LengthB", detail::S::Distrib, 62},
    {"Redist_NozzleIntDiameter", detail::S::Distrib, 63},
    {"Redist_FlowFraction", detail::S::Distrib, 64},
    {"Redist_FinHeight", detail::S::Distrib, 65},
    {"Redist_FinThickness", detail::S::Distrib, 66},
    {"Redist_FinFrequency", detail::S::Distrib, 67},
    {"Redist_MainFlowSurfaceArea", detail::S::Distrib, 71},
    {"Redist_MainFlowPercentAreaHT", detail::S::Distrib, 72},
    {"Redist_MainFlowEquivMainFinLength", detail::S::Distrib, 73},
    {"Redist_HeaderFlowSurfaceArea", detail::S::Distrib, 74},
    {"Redist_HeaderFlowPercentAreaHT", detail::S::Distrib, 75},
    {"Redist_HeaderFlowEquivMainFinLength", detail::S::Distrib, 76},
    {"Redist_LayerHeight", detail::S::Distrib, 86},
    {"Redist_Subchannels", detail::S::Distrib, 87},
    {"Redist_SubchannelHDiam", detail::S::Distrib, 88},
    {"Redist_FlowAreaSub", detail::S::Distrib, 89},
    {"DistInt_LengthA", detail::S::Distrib, 91},
    {"DistInt_LengthB", detail::S::Distrib, 92},
    {"DistInt_FinHeight", detail::S::Distrib, 95},
    {"DistInt_FinThickness", detail::S::Distrib, 96},
    {"DistInt_FinFrequency", detail::S::Distrib, 97},
    {"DistInt_SurfaceArea", detail::S::Distrib, 101},
    {"DistInt_PercentAreaHT", detail::S::Distrib, 102},
    {"DistInt_EquivMainFinLength", detail::S::Distrib, 103},
    {"DistInt_LayerHeight", detail::S::Distrib, 116},
    {"DistInt_Subchannels", detail::S::Distrib, 117},
    {"DistInt_SubchannelHDiam", detail::S::Distrib, 118},
    {"DistInt_FlowAreaSub", detail::S::Distrib, 119},
    // Distributors (integers): blocks of 25 items from 1, 26, 51 and 76.
    {"DistIn_Type", detail::S::Idistrib, 1},
    {"DistIn_StreamNo", detail::S::Idistrib, 2},
    {"DistIn_HeaderLocation", detail::S::Idistrib, 3},
    {"DistIn_FinNoPad1", detail::S::Idistrib, 4},
    {"DistIn_FinNoPad2", detail::S::Idistrib, 5},
    {"DistIn_NumNozzlesPerUnit", detail::S::Idistrib, 7},
    {"DistIn_FinType", detail::S::Idistrib, 9},
    {"DistIn_LayerInternals", detail::S::Idistrib, 21},
    {"DistOut_Type", detail::S::Idistrib, 26},
    {"DistOut_StreamNo", detail::S::Idistrib, 27},
    {"DistOut_HeaderLocation", detail::S::Idistrib, 28},
    {"DistOut_FinNoPad1", detail::S::Idistrib, 29},
    {"DistOut_FinNoPad2", detail::S::Idistrib, 30},
    {"DistOut_NumNozzlesPerUnit", detail::S::Idistrib, 32},
    {"DistOut_FinType", detail::S::Idistrib, 34},
    {"DistOut_LayerInternals", detail::S::Idistrib, 46},
    {"Redist_Type", detail::S::Idistrib, 51},
    {"Redist_StreamNo", detail::S::Idistrib, 52},
    {"Redist_HeaderLocation", detail::S::Idistrib, 53},
    {"Redist_FinNoPad1", detail::S::Idistrib, 54},
    {"Redist_FinNoPad2", detail::S::Idistrib, 55},
    {"Redist_FinNoPad3", detail::S::Idistrib, 56},
    {"Redist_NumNozzlesPerUnit", detail::S::Idistrib, 57},
    {"Redist_FinType", detail::S::Idistrib, 59},
    {"Redist_LayerInternals", detail::S::Idistrib, 71},
    {"DistInt_Type", detail::S::Idistrib, 76},
    {"DistInt_StreamNo", detail::S::Idistrib, 77},
    {"DistInt_HeaderLocation", detail::S::Idistrib, 78},
    {"DistInt_FinNoPad1", detail::S::Idistrib, 79},
    {"DistInt_FinNoPad2", detail::S::Idistrib, 80},
    {"DistInt_FinType", detail::S::Idistrib, 84},
    {"DistInt_LayerInternals", detail::S::Idistrib, 96},
    // Fins: per fin slot.
    {"Fin_Height", detail::S::FinDimensions, 1},
    {"Fin_Thickness", detail::S::FinDimensions, 2},
    {"Fin_Frequency", detail::S::FinDimensions, 3},
    {"Fin_Porosity", detail::S::FinDimensions, 4},
    {"Fin_SerrationLength", detail::S::FinDimensions, 5},
    {"Fin_ChannelAspectRatio", detail::S::FinDimensions, 6},
    {"Fin_BlockageFraction", detail::S::FinDimensions, 7},
    {"Fin_HydraulicDiameter", detail::S::FinDimensions, 8},
    {"Fin_FlowAreaPerUnitWidth", detail::S::FinDimensions, 9},
    {"Fin_PrCorrection", detail::S::FinDimensions, 10},
    {"Fin_PrimaryPerimrPerUnitWidth", detail::S::FinDimensions, 11},
    {"Fin_SecondaryPerimPerUnitWidth", detail::S::FinDimensions, 12},
    {"Fin_HydraulicDiameterHW", detail::S::FinDimensions, 13},
    {"Fin_FlowAreaPerUnitWidthHW", detail::S::FinDimensions, 14},
    {"Fin_CodeNo", detail::S::FinCodes, 1},
    {"Fin_Used", detail::S::FinCodes, 2},
    {"Fin_Type", detail::S::FinCodes, 3},
    {"Fin_HardwayReFCJ", detail::S::FinCodes, 4},
    {"Fin_LayerInternals", detail::S::FinCodes, 7},
    // Fin performance: 16 curve points per fin slot.
    {"Fin_ReynoldsNo", detail::S::FinPerformance, 1},
    {"Fin_FrictionFactor", detail::S::FinPerformance, 2},
    {"Fin_ColburnJ", detail::S::FinPerformance, 3},
    // Generic layers: per fin slot.
    {"Generic_LayerHeight", detail::S::GenericLayers, 1},
    {"Generic_HTSurface", detail::S::GenericLayers, 2},
    {"Generic_FlowArea", detail::S::GenericLayers, 3},
    {"Generic_Subchannels", detail::S::GenericLayers, 4},
    {"Generic_SubchannelHDiam", detail::S::GenericLayers, 5},
    {"Generic_WallThickness", detail::S::GenericLayers, 6},
    {"Generic_FlowPathLength", detail::S::GenericLayers, 7},
    {"Generic_FracAreaFins", detail::S::GenericLayers, 8},
    {"Generic_SecAreaThickness", detail::S::GenericLayers, 9},
    {"Generic_SecAreaLength", detail::S::GenericLayers, 10},
    {"Generic_ChannelAspectRatio", detail::S::GenericLayers, 11},
    {"Generic_BlockageFraction", detail::S::GenericLayers, 12},
    {"Generic_PrimaryPerimPerUnitWidth", detail::S::GenericLayers, 13},
    {"Generic_SecondaryPerimPerUnitWidth", detail::S::GenericLayers, 14},
    {"Generic_PerformanceData", detail::S::GenericLayerCodes, 1},
    {"Generic_FinEnds", detail::S::GenericLayerCodes, 2},
    // Layer element lists: 50 elements per layer type.
    {"Layer_ElementLength", detail::S::LayerElementLengths, 1},
    {"Layer_ElementDistance", detail::S::LayerElementDistances, 1},
    {"Layer_ElementNo", detail::S::LayerElementNumbers, 1},
    {"Layer_ElementType", detail::S::LayerElementTypes, 1},
    // Layer types.
    {"Layer_FracDoubleBanked", detail::S::AgeomLay, 1},
    {"Layer_NumLayers", detail::S::IgeomLay, 1},
    {"Layer_NumStreams", detail::S::IgeomLay, 2},
    {"LayerQ_PerLayerSec1", detail::S::LayerLoads, 1},
    {"LayerQ_PerLayerSec2", detail::S::LayerLoads, 2},
    {"LayerQ_PerLayerSec3", detail::S::LayerLoads, 3},
    {"LayerQ_PerLayerSec4", detail::S::LayerLoads, 4},
    {"LayerQ_PerLayerSec5", detail::S::LayerLoads, 5},
    {"LayerQ_PerLayerSec6", detail::S::LayerLoads, 6},
    {"LayerQ_PerLayerSec7", detail::S::LayerLoads, 7},
    {"LayerQ_PerLayerSec8", detail::S::LayerLoads, 8},
    {"LayerQ_PerLayerSec9", detail::S::LayerLoads, 9},
    {"LayerQ_PerLayerSec10", detail::S::LayerLoads, 10},
    {"LayerQ_AllLayers", detail::S::LayerLoads, 11},
    {"LayerQ_PerLayer", detail::S::LayerLoads, 12},
    // Layer point results: points 1-401 of each layer type.
    {"LayerPoint_StreamNumber", detail::S::LayerPoints, 1},
    {"LayerPoint_Temperature", detail::S::LayerPoints, 2},
    {"LayerPoint_TemperatureRange", detail::S::LayerPoints, 3},
    {"LayerPoint_TemperatureMin", detail::S::LayerPoints, 4},
    {"LayerPoint_TemperatureMax", detail::S::LayerPoints, 5},
    {"LayerPoint_Quality", detail::S::LayerPoints, 6},
    {"LayerPoint_QualityRange", detail::S::LayerPoints, 7},
    {"LayerPoint_QualityMin", detail::S::LayerPoints, 8},
    {"LayerPoint_QualityMax", detail::S::LayerPoints, 9},
    {"LayerPoint_MaxTwTs", detail::S::LayerPoints, 10},
    {"LayerPoint_MaxTwTw", detail::S::LayerPoints, 11},
    // Layer detail: 360 layers per block.
    {"LayerDetail_LayerNumber", detail::S::LayerDetails, 1},
    {"LayerDetail_LayerType", detail::S::LayerDetails, 2},
    {"LayerDetail_OutletTemperature", detail::S::LayerDetails, 3},
    {"LayerDetail_RelativeHeatLoad", detail::S::LayerDetails, 4},
    {"LayerDetail_PressureChange", detail::S::LayerDetails, 5},
    {"LayerDetail_RelativePressureLoss", detail::S::LayerDetails, 6},
    {"LayerDetail_InletFlow", detail::S::LayerDetails, 7},
    {"LayerDetail_OutletFlow", detail::S::LayerDetails, 8},
    // Layer and parting-sheet temperatures: sheets 1-360 of points 1-401.
    {"LayerSaved_Temperatures", detail::S::LayerSavedTemperatures, 1},
    {"PartingSheet_Temperatures", detail::S::PartingSheetTemperatures, 1},
    {"PartingSheet_DistanceFromA", detail::S::PartingSheetDistances, 1},
    // The four lists of the report point set.
    {"PartingSheet_PlotWallNumber", detail::S::WallPlots, 1},
    {"PartingSheet_PlotTableNumber", detail::S::ReportPointPlots, 13},
    {"PartingSheet_PlotPointNumber", detail::S::ReportPointGridPoints, 21},
    {"PartingSheet_PointNumber", detail::S::PointPlotGridPoints, 29},
    // Pipework: 10 input and 11 result elements per pipework set; per set.
    {"PipeIn_Type", detail::S::PipeworkInput, 1},
    {"PipeIn_ID", detail::S::PipeworkInput, 2},
    {"PipeIn_Length", detail::S::PipeworkInput, 3},
    {"PipeIn_NumParallel", detail::S::PipeworkInput, 5},
    {"PipeIn_NumSeries", detail::S::PipeworkInput, 6},
    {"PipeOut_Type", detail::S::PipeworkInput, 11},
    {"PipeOut_ID", detail::S::PipeworkInput, 12},
    {"PipeOut_Length", detail::S::PipeworkInput, 13},
    {"PipeOut_NumParallel", detail::S::PipeworkInput, 15},
    {"PipeOut_NumSeries", detail::S::PipeworkInput, 16},
    {"PipeIn_ElementType", detail::S::PipeworkResults, 1},
    {"PipeIn_EntryDp", detail::S::PipeworkResults, 2},
    {"PipeIn_ElementDp", detail::S::PipeworkResults, 3},
    {"PipeOut_ElementType", detail::S::PipeworkResults, 6},
    {"PipeOut_EntryDp", detail::S::PipeworkResults, 7},
    {"PipeOut_ElementDp", detail::S::PipeworkResults, 8},
    {"PipeOut_VoidFraction", detail::S::PipeworkResults, 9},
    {"PipeOut_FlowPattern", detail::S::PipeworkResults, 10},
    {"Pipework_FlowArea1In", detail::S::PipeworkTable, 1},
    {"Pipework_FlowAreaNIn", detail::S::PipeworkTable, 2},
    {"Pipework_NumBendsIn", detail::S::PipeworkTable, 3},
    {"Pipework_LengthPipeIn", detail::S::PipeworkTable, 4},
    {"Pipework_RiseIn", detail::S::PipeworkTable, 5},
    {"Pipework_FlowArea1Out", detail::S::PipeworkTable, 11},
    {"Pipework_FlowAreaNOut", detail::S::PipeworkTable, 12},
    {"Pipework_NumBendsOut", detail::S::PipeworkTable, 13},
    {"Pipework_LengthPipeOut", detail::S::PipeworkTable, 14},
    {"Pipework_RiseOut", detail::S::PipeworkTable, 15},
    {"Pipework_ForNumber", detail::S::PipeworkCodes, 1},
    {"Pipework_ForType", detail::S::PipeworkCodes, 2},
    // Result points: per point; stream n's temperature at item 20 + n.
    {"Point_PointNumber", detail::S::ResultPoints, 1},
    {"Point_DistanceFromA", detail::S::ResultPoints, 2},
    {"WallTemp_Mean", detail::S::ResultPoints, 3},
    {"WallTemp_Range", detail::S::ResultPoints, 4},
    {"WallTemp_Minimum", detail::S::ResultPoints, 5},
    {"WallTemp_Maximum", detail::S::ResultPoints, 6},
    {"WallTemp_MaxTwTw", detail::S::ResultPoints, 7},
    {"WallTemp_MaxTwTwLayerType", detail::S::ResultPoints, 8},
    {"WallTemp_MaxTwTwLayerNumber", detail::S::ResultPoints, 9},
    {"WallTemp_MaxTwWallNumber", detail::S::ResultPoints, 10},
    {"WallTemp_MinTwWallNumber", detail::S::ResultPoints, 11},
    {"Point_HeatLoad", detail::S::ResultPoints, 12},
    {"Point_HeatLoadFraction", detail::S::ResultPoints, 13},
    {"Point_MeanTemperatureHot", detail::S::ResultPoints, 14},
    {"Point_MeanTemperatureCold", detail::S::ResultPoints, 15},
    {"Point_MeanTemperatureDifference", detail::S::ResultPoints, 16},
    {"StreamPoint_Temperature_Str1", detail::S::ResultPoints, 21},
    {"StreamPoint_Temperature_Str2", detail::S::ResultPoints, 22},
    {"StreamPoint_Temperature_Str3", detail::S::ResultPoints, 23},
    {"StreamPoint_Temperature_Str4", detail::S::ResultPoints, 24},
    {"StreamPoint_Temperature_Str5", detail::S::ResultPoints, 25},
    {"StreamPoint_Temperature_Str6", detail::S::ResultPoints, 26},
    {"StreamPoint_Temperature_Str7", detail::S::ResultPoints, 27},
    {"StreamPoint_Temperature_Str8", detail::S::ResultPoints, 28},
    {"StreamPoint_Temperature_Str9", detail::S::ResultPoints, 29},
    {"StreamPoint_Temperature_Str10", detail::S::ResultPoints, 30},
    {"StreamPoint_Temperature_Str11", detail::S::ResultPoints, 31},
    {"StreamPoint_Temperature_Str12", detail::S::ResultPoints, 32},
    {"StreamPoint_Temperature_Str13", detail::S::ResultPoints, 33},
    {"StreamPoint_Temperature_Str14", detail::S::ResultPoints, 34},
    {"StreamPoint_Temperature_Str15", detail::S::ResultPoints, 35},
    {"StreamPoint_Temperature_Str16", detail::S::ResultPoints, 36},
    {"StreamPoint_Temperature_Str17", detail::S::ResultPoints, 37},
    {"StreamPoint_Temperature_Str18", detail::S::ResultPoints, 38},
    {"StreamPoint_Temperature_Str19", detail::S::ResultPoints, 39},
    {"StreamPoint_Temperature_Str20", detail::S::ResultPoints, 40},
    // Stream property profiles (25 points) and end properties (inlet, outlet): per stream.
    {"StreamProp_Pressure", detail::S::StreamProfiles, 1},
    {"StreamProp_Temperature", detail::S::StreamProfiles, 2},
    {"StreamProp_SpecificEnthalpy", detail::S::StreamProfiles, 3},
    {"StreamProp_Quality", detail::S::StreamProfiles, 4},
    {"StreamProp_LiquidDensity", detail::S::StreamProfiles, 5},
    {"StreamProp_LiquidSpecificHeat", detail::S::StreamProfiles, 6},
    {"StreamProp_LiquidViscosity", detail::S::StreamProfiles, 7},
    {"StreamProp_LiquidThermalCond", detail::S::StreamProfiles, 8},
    {"StreamProp_SurfaceTension", detail::S::StreamProfiles, 9},
    {"StreamProp_LiquidMolecularWeight", detail::S::StreamProfiles, 10},
    {"StreamProp_VaporDensity", detail::S::StreamProfiles, 11},
    {"StreamProp_VaporSpecificHeat", detail::S::StreamProfiles, 12},
    {"StreamProp_VaporViscosity", detail::S::StreamProfiles, 13},
    {"StreamProp_VaporThermalCond", detail::S::StreamProfiles, 14},
    {"StreamProp_VaporMolecularWeight", detail::S::StreamProfiles, 15},
    {"StreamProp_PointNumber", detail::S::StreamProfiles, 20},
    {"StreamPropIO_Pressure", detail::S::StreamEnds, 1},
    {"StreamPropIO_Temperature", detail::S::StreamEnds, 2},
    {"StreamPropIO_SpecificEnthalpy", detail::S::StreamEnds, 3},
    {"StreamPropIO_Quality", detail::S::StreamEnds, 4},
    {"StreamPropIO_LiquidDensity", detail::S::StreamEnds, 5},
    {"StreamPropIO_LiquidSpecificHeat", detail::S::StreamEnds, 6},
    {"StreamPropIO_LiquidViscosity", detail::S::StreamEnds, 7},
    {"StreamPropIO_LiquidThermalCond", detail::S::StreamEnds, 8},
    {"StreamPropIO_SurfaceTension", detail::S::StreamEnds, 9},
    {"StreamPropIO_LiquidMolecularWeight", detail::S::StreamEnds, 10},
    {"StreamPropIO_VaporDensity", detail::S::StreamEnds, 11},
    {"StreamPropIO_VaporSpecificHeat", detail::S::StreamEnds, 12},
    {"StreamPropIO_VaporViscosity", detail::S::StreamEnds, 13},
    {"StreamPropIO_VaporThermalCond", detail::S::StreamEnds, 14},
    {"StreamPropIO_VaporMolecularWeight", detail::S::StreamEnds, 15},
    // Streams: per stream.
    {"StrSpec_StreamType", detail::S::Istream, 1},
    {"StrSpec_FlowDirection", detail::S::Istream, 6},
    {"StrCalc_SolutionMethod", detail::S::Istream, 20},
    {"Strm_StreamNo", detail::S::Istream, 40},
    {"Strm_FlowDirection", detail::S::Istream, 43},
    {"Strm_CalcPointInlet", detail::S::Istream, 44},
    {"Strm_CalcPointOutlet", detail::S::Istream, 45},
    {"StrGeom_LengthBefore", detail::S::AgeomStr, 1},
    {"StrGeom_LengthDistA", detail::S::AgeomStr, 2},
    {"StrGeom_LengthMainFin", detail::S::AgeomStr, 3},
    {"StrGeom_LengthDistB", detail::S::AgeomStr, 4},
    {"StrGeom_LengthAfter", detail::S::AgeomStr, 5},
    {"StrGeom_SurfaceArea", detail::S::AgeomStr, 6},
    {"StrGeom_FinHeight", detail::S::AgeomStr, 11},
    {"StrGeom_FinThickness", detail::S::AgeomStr, 12},
    {"StrGeom_FinFrequency", detail::S::AgeomStr, 13},
    {"StrGeom_Volume", detail::S::AgeomStr, 16},
    {"StrGeom_LayerHeight", detail::S::AgeomStr, 18},
    {"StrGeom_Subchannels", detail::S::AgeomStr, 19},
    {"StrGeom_SubchannelHDiam", detail::S::AgeomStr, 20},
    {"StrGeom_FlowAreaSub", detail::S::AgeomStr, 21},
    {"StrGeom_SurfaceAreaPrimary", detail::S::AgeomStr, 22},
    {"StrGeom_SurfaceAreaSecondary", detail::S::AgeomStr, 23},
    {"StrGeom_NumLayers", detail::S::IgeomStr, 1},
    {"StrGeom_Redistributed", detail::S::IgeomStr, 2},
    {"StrGeom_FinCodeNo", detail::S::IgeomStr, 31},
    {"StrGeom_LayerInternals", detail::S::IgeomStr, 32},
    {"StrGeom_FinType", detail::S::IgeomStr, 41},
    {"Strm_FlowRate", detail::S::RRstream, 1},
    {"Strm_HeatLoad", detail::S::RRstream, 2},
    {"Strm_MaxPressureLoss", detail::S::RRstream, 3},
    {"Strm_AreaRatio", detail::S::RRstream, 4},
    {"Strm_FoulingResistance", detail::S::RRstream, 5},
    {"StrRhoVSq_InletDistrib1", detail::S::RRstream, 6},
    {"StrRhoVSq_InletDistrib2", detail::S::RRstream, 7},
    {"StrRhoVSq_OutletDistrib1", detail::S::RRstream, 8},
    {"StrRhoVSq_OutletDistrib2", detail::S::RRstream, 9},
    {"Strm_PressureBelowMinimum", detail::S::RRstream, 10},
    {"Strm_LayerHeatLoad", detail::S::RRstream, 11},
    {"Strm_MeanHTC", detail::S::RRstream, 12},
    {"Strm_MeanFinEfficiency", detail::S::RRstream, 13},
    {"Strm_BubblePoint", detail::S::RRstream, 14},
    {"Strm_DewPoint", detail::S::RRstream, 15},
    {"Strm_DeltaTmean", detail::S::RRstream, 16},
    {"Strm_DeltaTmin", detail::S::RRstream, 17},
    {"Strm_MaxHeatLoad", detail::S::RRstream, 19},
    {"Strm_FractionMaxLoad", detail::S::RRstream, 20},
    {"Strm_ConvergenceQ", detail::S::RRstream, 21},
    {"Strm_MaxVarianceQ", detail::S::RRstream, 22},
    {"Strm_ConvergenceP", detail::S::RRstream, 23},
    {"Strm_LiqFlowIn", detail::S::RRstream, 24},
    {"Strm_VapFlowIn", detail::S::RRstream, 25},
    {"Strm_LiqFlowOut", detail::S::RRstream, 26},
    {"Strm_VapFlowOut", detail::S::RRstream, 27},
    {"Strm_TotalPressureDrop", detail::S::RRstream, 30},
    {"Strm_PercentSpecLoad", detail::S::RRstream, 31},
    {"Strm_PressureDrop", detail::S::RRstream, 32},
    {"Strm_PercentAllowedDP", detail::S::RRstream, 33},
    {"Strm_PressureChange", detail::S::RRstream, 34},
    {"StrMflux_InletNozzleRhoVsq", detail::S::RRstream, 36},
    {"StrMflux_OutletNozzleRhoVsq", detail::S::RRstream, 37},
    {"StrMflux_InletNozzleVelocity", detail::S::RRstream, 38},
    {"StrMflux_OutletNozzleVelocity", detail::S::RRstream, 39},
    {"StrMflux_InletNozzle", detail::S::RRstream, 41},
    {"StrMflux_InletDistrib1", detail::S::RRstream, 42},
    {"StrMflux_InletDistrib2", detail::S::RRstream, 43},
    {"StrMflux_InletMainFin", detail::S::RRstream, 44},
    {"StrMflux_OutletMainFin", detail::S::RRstream, 45},
    {"StrMflux_OutletDistrib2", detail::S::RRstream, 46},
    {"StrMflux_OutletDistrib1", detail::S::RRstream, 47},
    {"StrMflux_OutletNozzle", detail::S::RRstream, 48},
    {"Strm_InletPressure", detail::S::RRpThx, 1},
    {"Strm_InletTemperature", detail::S::RRpThx, 2},
    {"Strm_InletSpEnthalpy", detail::S::RRpThx, 3},
    {"Strm_InletMassQuality", detail::S::RRpThx, 4},
    {"Strm_OutletPressure", detail::S::RRpThx, 5},
    {"Strm_OutletTemperature", detail::S::RRpThx, 6},
    {"Strm_OutletSpEnthalpy", detail::S::RRpThx, 7},
    {"Strm_OutletMassQuality", detail::S::RRpThx, 8},
    // Pressure-drop breakdown; items 34, 35 and 36 carry two keys each.
    {"StrmDp_InletNozzle", detail::S::RRpressure, 1},
    {"StrmDp_InletDistributorFriction", detail::S::RRpressure, 2},
    {"StrmDp_InletDistributorGravity", detail::S::RRpressure, 3},
    {"StrmDp_MainFinFriction", detail::S::RRpressure, 4},
    {"StrmDp_MainFinGravity", detail::S::RRpressure, 5},
    {"StrmDp_OutletDistributorFriction", detail::S::RRpressure, 6},
    {"StrmDp_OutletDistributorGravity", detail::S::RRpressure, 7},
    {"StrmDp_OutletNozzle", detail::S::RRpressure, 8},
    {"StrmDp_RedistributorFriction", detail::S::RRpressure, 9},
    {"StrmDp_RedistributorGravity", detail::S::RRpressure, 10},
    {"StrmDpPc_InletDistributorFrictionLH", detail::S::RRpressure, 11},
    {"StrmDpPc_InletDistributorFrictionRH", detail::S::RRpressure, 12},
    {"StrmDpPc_InletDistributorFriction", detail::S::RRpressure, 13},
    {"StrmDpPc_MainFinFriction", detail::S::RRpressure, 14},
    {"StrmDpPc_OutletDistributorFrictionLH", detail::S::RRpressure, 15},
    {"StrmDpPc_OutletDistributorFrictionRH", detail::S::RRpressure, 16},
    {"StrmDpPc_OutletDistributorFriction", detail::S::RRpressure, 17},
    {"StrmDpPc_RedistributionFriction", detail::S::RRpressure, 18},
    {"StrmDp_RedistributorThruFriction", detail::S::RRpressure, 21},
    {"StrmDp_RedistributorInOutFriction", detail::S::RRpressure, 22},
    {"StrmDp_IntermediateDistributorFriction", detail::S::RRpressure, 23},
    {"StrmDp_RedistributorThruGravity", detail::S::RRpressure, 24},
    {"StrmDp_RedistributorInOutGravity", detail::S::RRpressure, 25},
    {"StrmDp_IntermediateDistributorGravity", detail::S::RRpressure, 26},
    {"StrmDp_Redistribution", detail::S::RRpressure, 27},
    {"StrmDpPc_Redistribution", detail::S::RRpressure, 28},
    {"StrmDp_TotalForRedistribution", detail::S::RRpressure, 29},
    {"StrmDp_TotalFriction", detail::S::RRpressure, 31},
    {"StrmDp_TotalGravity", detail::S::RRpressure, 32},
    {"StrmDp_TotalAcceleration", detail::S::RRpressure, 33},
    {"StrmDp_TotalFrictionLH", detail::S::RRpressure, 34},
    {"StrmDpPc_TotalFrictionLH", detail::S::RRpressure, 34},
    {"StrmDp_TotalFrictionRH", detail::S::RRpressure, 35},
    {"StrmDpPc_TotalFrictionRH", detail::S::RRpressure, 35},
    {"StrmDp_TotalFrictionExclNozzle", detail::S::RRpressure, 36},
    {"StrmDpPc_TotalFriction", detail::S::RRpressure, 36},
    {"Strm_MaldistributionRisk", detail::S::RRpressure, 37},
    {"StrmDpPc_InletNozzle", detail::S::RRpressure, 38},
    {"StrmDpPc_OutletNozzle", detail::S::RRpressure, 39},
    {"Strm0_PressureDrop", detail::S::Astream, 4},
    {"Strm0_OutletTemperature", detail::S::SavedEndConditions, 6},
    // Thermosiphon circuits: per circuit.
    {"TSspec_LiquidHeight", detail::S::ThermosiphonCircuits, 1},
    {"TSspec_InletHeight", detail::S::ThermosiphonCircuits, 2},
    {"TSspec_ReturnHeight", detail::S::ThermosiphonCircuits, 3},
    {"TSspec_ColumnPressure", detail::S::ThermosiphonCircuits, 4},
    {"TSspec_HeadLossIn", detail::S::ThermosiphonCircuits, 5},
    {"TSspec_HeadLossOut", detail::S::ThermosiphonCircuits, 6},
    {"TSspec_Stream", detail::S::ThermosiphonCodes, 1},
    {"TSspec_Type", detail::S::ThermosiphonCodes, 2},
    {"TSspec_Calc", detail::S::ThermosiphonCodes, 3},
    {"TSstream_FlowRate", detail::S::ThermosiphonResults, 1},
    {"TSstream_FlowRateSpecified", detail::S::ThermosiphonResults, 2},
    {"TSstream_OutletQuality", detail::S::ThermosiphonResults, 3},
    {"TSstream_ColumnQuality", detail::S::ThermosiphonResults, 4},
    {"TSstream_DPratio", detail::S::ThermosiphonResults, 5},
    {"TSstream_InletHead", detail::S::ThermosiphonResults, 6},
    {"TSstream_DPinletFric", detail::S::ThermosiphonResults, 7},
    {"TSstream_DPinletExtra", detail::S::ThermosiphonResults, 8},
    {"TSstream_DPexchangerFric", detail::S::ThermosiphonResults, 9},
    {"TSstream_DPexchangerGrav", detail::S::ThermosiphonResults, 10},
    {"TSstream_DPoutletTotal", detail::S::ThermosiphonResults, 11},
    {"TSstream_DPerrorIn", detail::S::ThermosiphonResults, 12},
    {"TSstream_DPerrorOut", detail::S::ThermosiphonResults, 13},
    {"TSstream_InletPressure", detail::S::ThermosiphonResults, 14},
    {"TSstream_HeadLossIn", detail::S::ThermosiphonResults, 15},
    {"TSstream_HeadLossOut", detail::S::ThermosiphonResults, 16},
    {"TSstream_ExtraHeight", detail::S::ThermosiphonResults, 17},
    {"TSstream_TotalHeight", detail::S::ThermosiphonResults, 18},
    // Stream point results: 2001 points per stream, streams 1-16 ...
    {"StreamPoint_Pressure", detail::S::StreamPoints, 1},
    {"StreamPoint_Temperature", detail::S::StreamPoints, 2},
    {"StreamPoint_Quality", detail::S::StreamPoints, 4},
    {"StreamPoint_HeatLoad", detail::S::StreamPoints, 5},
    {"StreamPoint_WallTemperature", detail::S::StreamPoints, 6},
    {"StreamPoint_PressureChange", detail::S::StreamPoints, 7},
    {"StreamPoint_HeatFlux", detail::S::StreamPoints, 8},
    {"StreamPoint_HeatTransferCoefficientEffective", detail::S::StreamPoints, 9},
    {"StreamPoint_HeatTransferCoefficient", detail::S::StreamPoints, 10},
    {"StreamPoint_FinEfficiency", detail::S::StreamPoints, 11},
    {"StreamPoint_FrictionPressureGadient", detail::S::StreamPoints, 12},
    {"StreamPoint_GravityPressureGadient", detail::S::StreamPoints, 13},
    {"StreamPoint_PointNumber", detail::S::StreamPoints, 14},
    {"StreamPoint_DistanceFromA", detail::S::StreamPoints, 15},
    {"StreamPoint_Conductance", detail::S::StreamPoints, 16},
    {"StreamPoint_ReynoldsLiquid", detail::S::StreamPoints, 17},
    {"StreamPoint_ReynoldsVapor", detail::S::StreamPoints, 18},
    {"StreamPoint_VoidFraction", detail::S::StreamPoints, 19},
    {"StreamPoint_CrossflowPass", detail::S::StreamPoints, 20},
    {"StreamPoint_TotalPressureGradient", detail::S::StreamPoints, 21},
    // ... and streams 17-20 under the continuation keys.
    {"StreamPoint_PressureContd", detail::S::StreamPointsContd, 1},
    {"StreamPoint_TemperatureContd", detail::S::StreamPointsContd, 2},
    {"StreamPoint_QualityContd", detail::S::StreamPointsContd, 4},
    {"StreamPoint_HeatLoadContd", detail::S::StreamPointsContd, 5},
    {"StreamPoint_WallTemperatureContd", detail::S::StreamPointsContd, 6},
    {"StreamPoint_PressureChangeContd", detail::S::StreamPointsContd, 7},
    {"StreamPoint_HeatFluxContd", detail::S::StreamPointsContd, 8},
    {"StreamPoint_HeatTransferCoefficientEffectiveContd", detail::S::StreamPointsContd, 9},
    {"StreamPoint_HeatTransferCoefficientContd", detail::S::StreamPointsContd, 10},
    {"StreamPoint_FinEfficiencyContd", detail::S::StreamPointsContd, 11},
    {"StreamPoint_FrictionPressureGadientContd", detail::S::StreamPointsContd, 12},
    {"StreamPoint_GravityPressureGadientContd", detail::S::StreamPointsContd, 13},
    {"StreamPoint_PointNumberContd", detail::S::StreamPointsContd, 14},
    {"StreamPoint_DistanceFromAContd", detail::S::StreamPointsContd, 15},
    {"StreamPoint_ConductanceContd", detail::S::StreamPointsContd, 16},
    {"StreamPoint_ReynoldsLiquidContd", detail::S::StreamPointsContd, 17},
    {"StreamPoint_ReynoldsVaporContd", detail::S::StreamPointsContd, 18},
    {"StreamPoint_VoidFractionContd", detail::S::StreamPointsContd, 19},
    {"StreamPoint_CrossflowPassContd", detail::S::StreamPointsContd, 20},
    {"StreamPoint_TotalPressureGradientContd", detail::S::StreamPointsContd, 21},
    // Stream axial results: the same split.
    {"StreamX_Distance", detail::S::StreamAxial, 1},
    {"StreamX_MassFlux", detail::S::StreamAxial, 2},
    {"StreamX_MassFluxBalanced", detail::S::StreamAxial, 3},
    {"StreamX_PressureChange", detail::S::StreamAxial, 4},
    {"StreamX_FractionalPressureChange", detail::S::StreamAxial, 5},
    {"StreamX_OutletPressure", detail::S::StreamAxial, 6},
    {"StreamX_OutletTemperature", detail::S::StreamAxial, 7},
    {"StreamX_OutletMassQuality", detail::S::StreamAxial, 8},
    {"StreamX_XpassNumber", detail::S::StreamAxial, 9},
    {"StreamX_PointNumber", detail::S::StreamAxial, 10},
    {"StreamX_DistanceContd", detail::S::StreamAxialContd, 1},
    {"StreamX_MassFluxContd", detail::S::StreamAxialContd, 2},
    {"StreamX_MassFluxBalancedContd", detail::S::StreamAxialContd, 3},
    {"StreamX_PressureChangeContd", detail::S::StreamAxialContd, 4},
    {"StreamX_FractionalPressureChangeContd", detail::S::StreamAxialContd, 5},
    {"StreamX_OutletPressureContd", detail::S::StreamAxialContd, 6},
    {"StreamX_OutletTemperatureContd", detail::S::StreamAxialContd, 7},
    {"StreamX_OutletMassQualityContd", detail::S::StreamAxialContd, 8},
    {"StreamX_XpassNumberContd", detail::S::StreamAxialContd, 9},
    {"StreamX_PointNumberContd", detail::S::StreamAxialContd, 10},
    // Zig-zag results.
    {"ZigZag_Main", detail::S::ZigZagMain, 1},
    {"ZigZag_Detail", detail::S::ZigZagDetail, 1},
    // The load split points: option items 31-36.
    {"LayerQ_SplitDistanceFromA", detail::S::SplitDistances, 31},
    {"LayerQ_SplitPointNumber", detail::S::SplitPointNumbers, 31},
    // Texts.
    {"Exch_PatternLines", detail::S::PatternLines, 1},
    {"Exch_LayerLines", detail::S::LayerLines, 1},
    {"Strm_Name", detail::S::StreamNames, 1},
    {"Fin_Name", detail::S::FinNames, 1},
    {"Fin_Databank", detail::S::FinDataBankName, 1},
}};

//! The short design set: keys of the tables above, sent alone in results mode 2.
inline constexpr std::array<std::string_view, 3> DesignScalarResultKeys{
    "ExchCalc_MeanTemperatureDifference", "ExchCalc_UAvalueSpecified", "ExchCalc_UAvalueFinal"};
// Sent in the order of this list, not in table order. The first eight read RRstream and the last
// eight RRpThx, 20 elements each, one per stream.
inline constexpr std::array<std::string_view, 16> DesignStreamResultKeys{
    "Strm_FlowRate",       "Strm_HeatLoad",          "Strm_DewPoint",         "Strm_DeltaTmean",
    "Strm_DeltaTmin",      "Strm_PercentSpecLoad",   "Strm_PressureDrop",     "Strm_PercentAllowedDP",
    "Strm_InletPressure",  "Strm_InletTemperature",  "Strm_InletSpEnthalpy",  "Strm_InletMassQuality",
    "Strm_OutletPressure", "Strm_OutletTemperature", "Strm_OutletSpEnthalpy", "Strm_OutletMassQuality"};

//! The position of `key` in `table` (table.size() when absent).
template <std::size_t N>
constexpr std::size_t ResultKeyPosition(const std::array<ResultKeyRow, N>& table, std::string_view key) {
    // Compares exact texts row by row and stops at the first match. KeysAreSound relies on this to
    // detect a repeated key.
    for (std::size_t i = 0; i < N; ++i)
        if (std::string_view(table[i].key) == key) return i;
    // One past the last row, so the result has to be tested before indexing unless the key is
    // known to be in the table, as the design keys are.
    return N;
}

//! The whole array behind a result store, as one run of its kind; for a table
//! made on use, the positions made so far (every later one reads as not given).
struct ResultStoreSlots {
    // May end before the layout's size for a table made on use, so a caller compares positions
    // with the span and not with the layout.
    std::span<Real> reals;
    // Views the store's own elements, as the other two spans do; nothing is copied, and a later
    // run changes what is seen through it.
    std::span<Int> integers;
    // The texts lie one after another without separators; the layout's width is needed to tell
    // them apart.
    std::span<char> text;
};
// Fills one of the three spans and leaves the others empty. It throws InternalError for a value
// outside the enum.
ResultStoreSlots SlotsOf(ResultStore store);

//! The full set.
void ExportScalarResults(pfbridge::ScalarMap* scalars);
// Does nothing for a null map. Values of an unconverged solution are still sent, then marked with
// status 6.
void ExportArrayResults(pfbridge::ArrayMap* arrays);
//! The short design set (results mode 2).
void ExportDesignScalarResults(pfbridge::ScalarMap* scalars);
// Looks each design key up in the full table and exports that row, so a changed binding there
// takes effect here too.
void ExportDesignStreamResults(pfbridge::ArrayMap* arrays);

}  // namespace pf
