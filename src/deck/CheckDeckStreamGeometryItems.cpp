// The stream geometry items of a deck run: the substreams of line 111, the
// layer types of lines 115 and 116, each stream's geometry sub-block (lines
// 131 to 137) and its distributors, headers and nozzles (lines 141 to 145),
// checked into the per-stream words of the calculation stores.
#include <algorithm>
#include <cmath>

#include "deck/DeckChecks.hpp"
#include "deck/DeckItemCheck.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/messages/PrintProgramMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/design/LayerPatternCodes.hpp"
#include "stores/design/LegacyOptionItems.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/words/ApThxWords.hpp"

namespace pf {

namespace {

// Rows of a stream sub-block in `DeckStreamGeometryValues`.
constexpr Int kRow131 = 1;
constexpr Int kRow132 = 2;
constexpr Int kRow133 = 3;
constexpr Int kRow133A = 4;  // items 7 to 12 of line 133
// Rows in `DeckStreamPassValues`.
constexpr Int kRow135 = 1;
constexpr Int kRow136 = 2;  // and 3 for items 7 to 12
constexpr Int kRow137 = 4;  // and 5
// Rows in `DeckDistributorValues`: line 141 + row - 1.
constexpr Int kRow143 = 3;
constexpr Int kRow144 = 4;
constexpr Int kRow145 = 5;
constexpr Int kRow105 = 4;  // of `DeckExchangerValues`

// Distributor ends.
constexpr Int kRedistributionEnd = 3;
constexpr Int kReinletEnd = 4;

// Stream lists of the calculation options: the stream of each sub-block, and
// two lists that hold each stream's own number.
constexpr Int kSubBlockStream = 1;
constexpr Int kStreamListA = 2;
constexpr Int kStreamListB = 3;

// One above the highest stream number, 20, so it cannot be mistaken for a real stream.
constexpr Int kEmptyLayerStream = 21;
constexpr Int kFinSlotsPerStream = 6;
constexpr Int kPassesPerStream = StreamLayoutInput::DeckLayout::PassesPerStream;
constexpr Int kFirstLayerTypeCode = 11;                     // A
// Letters count from 11, so O, the fifteenth, has code 25 and is stored as type 15.
constexpr Int kLastStoredLayerType = 25;                    // O; P to Z pass the check unstored
// A distributor code carries both type and header side: type 5 is stored as 5, as 15 in the twin
// form and as -5 in the right-hand form.
constexpr Int kTwinSide = kDistributorTwinOffset;           // header side 10: the twin form, type + 10
constexpr Int kRightHandSide = -1;                          // header side -1: the right-hand form, -type
constexpr Int kHighestDeckType = kDistributorCrossFinType;  // types 1 to 7 name a distributor
constexpr Int kPartialDrawOff = 10;                         // a re-inlet of type 10 draws a fraction off

constexpr Real kTypeParameter = 1.0;  // ERROR 28 names the type
constexpr Real kWordSide = 2.0;       // or the header side

//! The type of a distributor code: its magnitude, less 10 in the twin form.
Int TypeOf(Int code) {
    // Both -5 and 15 give type 5. The comparison is strict, so a code of exactly 10 stays 10; that
    // keeps the partial draw-off apart from a twin form of type 0.
    const Int m = code < 0 ? -code : code;
    return m > kDistributorTwinOffset ? m - kDistributorTwinOffset : m;
}
bool IsTwin(Int code) { return (code < 0 ? -code : code) > kDistributorTwinOffset; }
bool IsKnownSide(Int side) { return side == kRightHandSide || side == 0 || side == 1 || side == kTwinSide; }

//! The check of one run's stream geometry items, step by step: what every
//! step reads of the run (the program, the stream count, the exchanger's
//! length and width, the distributor bounds) and the stores it fills.
struct StreamGeometryCheck {
    StreamGeometryCheck(PrintControl& printControl, const FixedText<5>& programName, RunStatus& runStatus);

    void ResetStreamWords();
    void CheckSubstreams();
    void CheckLayerTypes();
    //! The sub-block of stream n of the deck, for stream s: lines 131 to 133
    //! and the crossflow lines 135 to 137.
    void CheckStreamLines(Int n, Int s);
    //! The fin slots of line 133 (and 133A); the last fin's slot and the sum
    //! of the fin lengths.
    void CheckFinSlots(Int n, Int s, Int& lastFin, Real& lengthSum);
    void CheckCrossflowLines(Int n, Int s);
    void CheckInletAndOutlet(Int n, Int s);
    //! The redistribution and re-inlet (lines 143 and 144); the re-inlet's type.
    Int CheckRedistribution(Int n, Int s);
    void CheckExtraLayers(Int n, Int s, Int reinletType);
    void CheckCrossflowPassesCrossed();
    // Turns a number of nozzles counted over the exchangers into one over the units, by dividing
    // by the exchangers per unit. With 3 exchangers per unit, 12 gives 4. Results below 2, zero
    // and negative ones included, become 1, so a caller that wants a pair must double afterwards.
    Int Nozzles(Real perExchangerUnit) const {
        const Int count = NearestInteger(perExchangerUnit / perUnit);
        return count < 2 ? Int{1} : count;
    }
    // Returns the deck word itself and not a copy, since the checks take the item by reference.
    Real& Distributor(Int item, Int row, Int n) const { return d.DeckDistributorValues(item, row, n); }

    PrintControl& pc;
    RunStatus& status;
    DeckStore& d = deckStore;
    CalculationOptions& options = calculationOptions;
    CalculationStreamData& streams = calculationStreamData;
    ExchangerBlockData& block = exchangerBlockData;
    DistributorGeometry& dist = distributorGeometry;
    StreamLayoutInput::DeckLayout& layout = streamLayoutInput.deckLayout;
    FinTypeData& fins = finTypeData;
    DeckItemCheck check;

    // Members are initialised in the order they are declared, so the simulation flag has to stay
    // below the two flags it is built from, and the real stream count below the integer one.
    const bool multiStream, multiLayer, crossflow, design;
    const bool simulation;  // the programs with layer types
    const Int streamCount;
    const Real ns;
    IntArray1<kStreamCapacity> substreamMark{};
    // The values from here to the distributor bounds are placeholders until the entry function
    // fills them. Steps that use them, such as the fin slots or the inlet and outlet, must not run
    // before that.
    Real length = 0.0, width = 0.0;
    Int requiredMode = 0, flowDirectionMode = 0;
    // Distributor bounds.
    Real lowA = 0.0, highA = 0.0, permittedA = 0.0, padLow = 0.0, perUnit = 1.0;
};

// The stream count is read once, here, so the exchanger block must already hold it. Clamping to 0
// to 20 keeps the loops inside the range that the reset covers: a count of 25 is treated as 20.
StreamGeometryCheck::StreamGeometryCheck(PrintControl& printControl, const FixedText<5>& programName,
                                         RunStatus& runStatus)
    : pc(printControl),
      status(runStatus),
      check(printControl, runStatus),
      multiStream(programName == kNameMultiStream),
      multiLayer(programName == kNameMultiLayer),
      crossflow(programName == kNameCrossflow),
      design(programName == kNameDesign),
      simulation(multiStream || multiLayer),
      streamCount(std::clamp<Int>(exchangerBlockData.NumberOfStreams, 0, 20)),
      ns(static_cast<Real>(streamCount)) {}

// Covers all 20 streams and not only the counted ones, because a sub-block may name any stream up
// to 20. It has to run before the checks, since an omitted item leaves its word at the preset, and
// zero and the not-given mark are what later steps test for.
void StreamGeometryCheck::ResetStreamWords() {
    for (Int s = 1; s <= 20; ++s) {
        for (const Int list : {kSubBlockStream, kStreamListA, kStreamListB}) options.StreamIndexTables(s, list) = 0;
        // The design preset of 10 lies outside the item's range of -1 to 1, so it stays distinct
        // from any direction the range admits.
        block.FlowDirectionSign(s) = design ? 10 : 0;
        block.LayersPerStream(s) = NotGivenReal;
        block.DoubleBanking(s) = NotGivenReal;
        streams.DesignPressure(s) = NotGivenReal;
        // Starts at 1 and not 0, because the count is only raised from slot 2 onwards.
        block.MainFinCount(s) = 1;
        for (Int k = 1; k <= kFinSlotsPerStream; ++k) {
            block.MainFinSlots(s, k) = 0;
            fins.FinLength(s, k) = NotGivenReal;
        }
        layout.CrossflowDirection(s) = 0;
        layout.InletPass(s) = 0;
        layout.OutletPass(s) = 0;
        layout.FirstPassOfSecondFin(s) = 0;
        for (Int p = 1; p <= kPassesPerStream; ++p) {
            layout.VelocityHeadLoss(s, p) = 2.0;
            layout.InterPassMixing(s, p) = 1;
        }
        layout.DistanceToRedistribution(s) = NotGivenReal;
        dist.ExtraLayers(s) = NotGivenReal;
        // A type of 0 means that the end has no distributor. The entry function counts non-zero
        // types to decide whether distributors are calculated at all.
        for (Int e = kInletEnd; e <= kReinletEnd; ++e) {
            dist.DimensionA(s, e) = NotGivenReal;
            dist.DimensionB(s, e) = NotGivenReal;
            dist.DistributorType(s, e) = 0;
        }
        for (Int e = 1; e <= 3; ++e) {
            dist.NozzleDiameter(s, e) = NotGivenReal;
            dist.NozzleCount(s, e) = 0;
        }
        // The pad and main fin words are separate arrays, so the loop goes over their addresses to
        // clear the same stream in each.
        for (auto* pad : {&dist.InletPadFin1, &dist.InletPadFin2, &dist.InletMainFin, &dist.OutletMainFin,
                          &dist.OutletPadFin2, &dist.OutletPadFin1, &dist.RedistributorFin1, &dist.RedistributorFin2,
                          &dist.RedistributorFin3, &dist.IntermediateFin1, &dist.IntermediateFin2})
            (*pad)(s) = 0;
        layerPatternCodes.SharedLayerStream(s) = 0;
        streams.SameLayerStream(s) = 0;
    }
}

void StreamGeometryCheck::CheckSubstreams() {
    // Line 111: triples of parent stream, substream and flow multiplier.
    for (Int m = 1; m <= DeckStore::LayerStreamRows; ++m) {
        // Each row holds two triples, in items 1 to 3 and 4 to 6.
        for (Int first = 1; first <= 4; first += 3) {
            // Leaves this row only: a missing first triple also skips the second, but the next row
            // is still read.
            if (!IsValueGiven(d.DeckLayerStreamValues(first, m))) break;
            substreamMark.fill(1);
            Int parent = 0;
            check.Code(2, 111, 0, first, d.DeckLayerStreamValues(first, m), parent, "STREAM NO.",
                       {0.99, 0.99, ns + 0.01, 20.01});
            if (!check.Passed()) continue;
            Int sub = 0;
            check.Code(2, 111, 0, first + 1, d.DeckLayerStreamValues(first + 1, m), sub, "SUB STREAM",
                       {0.99, ns - 0.01, 20.01, 20.01});
            // Passes over a link that is already in place, which covers a repeated triple and a
            // stream named as its own substream. The flow multiplier of such a triple is not read.
            if (!check.Passed() || layerPatternCodes.SubstreamParent(sub) == parent) continue;
            layerPatternCodes.SubstreamParent(sub) = parent;
            // The outer bound for the parent is 20, so a parent above the stream count can get
            // this far. The link is already stored when the message is printed, and the multiplier
            // is still checked after it.
            if (parent > streamCount || sub < streamCount)
                PrintProgramMessage(pc, msg::SubstreamNumberOutOfRange, sub, parent, ns, status);
            check.Value(2, kKindDimensionless, 111, 0, first + 2, d.DeckLayerStreamValues(first + 2, m),
                        legacyOptionItems.SubstreamFlowMultipliers(sub), "FLOW MULTIPLIER", {0.001, 0.1, 10.0, 1000.0});
        }
    }
}

void StreamGeometryCheck::CheckLayerTypes() {
    // Lines 115 and 116: the streams of each layer type A to O.
    layout.HighestLayerType = 0;
    for (Int m = 1; m <= DeckStore::LayerSequenceEntries; ++m) {
        // An empty entry is passed over without ending the list, so gaps between entries do no
        // harm.
        if (!IsValueGiven(d.DeckLayerSequenceValues(1, 1, m))) continue;
        Int code = 0;
        check.Code(2, 115, m, 1, d.DeckLayerSequenceValues(1, 1, m), code, "LAYER TYPE:11-36=A-Z",
                   {10.99, 10.99, 36.01, 36.01});
        // Besides dropping the letters past O, this keeps the type within 1 to 15 before it is
        // used as an index.
        if (!check.Passed() || code < kFirstLayerTypeCode || code > kLastStoredLayerType) continue;
        const Int type = code - kFirstLayerTypeCode + 1;
        layout.HighestLayerType = std::max(layout.HighestLayerType, type);
        const PrintedBounds streamBounds{0.99, 0.99, ns + 0.01, 20.01};
        for (Int j = 1; j <= 6; ++j) {
            if (j >= 2)
                check.Code(-2, 115, m, j, d.DeckLayerSequenceValues(j, 1, m), layout.LayerTypeStreams(type, j - 1),
                           "STREAM IN LAYER", streamBounds);
            check.Code(-2, 116, m, j, d.DeckLayerSequenceValues(j, 2, m), layout.LayerTypeStreams(type, 5 + j),
                       "STREAM IN LAYER", streamBounds);
        }
        // The first place decides: if it is still 0 after the checks, the type is marked as an
        // empty layer.
        if (layout.LayerTypeStreams(type, 1) == 0) layout.LayerTypeStreams(type, 1) = kEmptyLayerStream;
    }
}

// n picks the deck words and s the stream words, and the two differ when sub-blocks are not in
// stream order. The order of steps matters: the distance to the heat transfer fin and the fin
// slots come first, because the total length, the redistribution range, the empty layer fin and
// the end fins are derived from them.
void StreamGeometryCheck::CheckStreamLines(Int n, Int s) {
    auto geom = [&](Int item, Int row) -> Real& { return d.DeckStreamGeometryValues(item, row, n); };
    if (IsValueGiven(geom(2, kRow131))) {
        Int same = 0;
        check.Code(3, 131, n, 2, geom(2, kRow131), same, "SAME LAYER AS STREAM", {-0.1, 0.9, 21.01, 21.01});
        // A given 0 stands for sharing with an empty layer and is turned into 21, since 0 in the
        // store means that nothing is shared.
        if (same == 0) same = kEmptyLayerStream;
        if (check.Accepted()) layerPatternCodes.SharedLayerStream(s) = same;
        // The copy is taken before the next line clears a stream that names itself. If stream 3
        // gives 3, this word keeps 3 while the shared-layer word goes back to 0.
        streams.SameLayerStream(s) = layerPatternCodes.SharedLayerStream(s);
        if (layerPatternCodes.SharedLayerStream(s) == s) layerPatternCodes.SharedLayerStream(s) = 0;
    }
    check.Code(flowDirectionMode, 132, n, 1, geom(1, kRow132), block.FlowDirectionSign(s), "FLOW DIRECTION",
               {-1.01, -1.01, 1.01, 1.01});
    check.Value(-3, kKindDimensionless, 132, n, 2, geom(2, kRow132), block.LayersPerStream(s), "NO. OF LAYERS",
                {0.99, 0.99, 200.0, 100000.0});
    check.Value(-3, kKindDimensionless, 132, n, 3, geom(3, kRow132), block.DoubleBanking(s), "DOUBLE BANKING",
                {-0.01, -0.01, 1.01, 2.01});
    if (simulation) {
        // The start of stream 1 serves for every stream. With a start of 0.5 and a length of 6,
        // distances up to 6.5 are expected; the outer limit is at least 10 in both directions.
        const Real start = block.DistributorStartOfEffectiveLength(1);
        const Real far = IsValueGiven(start) ? start + length : 10.0;
        const Real limit = std::max(far, 10.0);
        // Must be a real number even when the item is omitted, as the range of the redistribution
        // distance is built on it further down.
        block.DistanceToHeatTransferFin(s) = 0.0;
        check.Value(-1, kKindSmallLength, 132, n, 4, geom(4, kRow132), block.DistanceToHeatTransferFin(s),
                    "DISTANCE TO H.T. FIN", {-limit, -0.001, far, limit});
    }
    check.Value(-4, kKindPressure, 132, n, 6, geom(6, kRow132), streams.DesignPressure(s), "DESIGN PRESSURE",
                {1.0, 10000.0, 1.0e7, 1.0e8});
    // Added after the check, so the bounds apply to the pressure as given: 1.0e6 is checked and
    // 1.1e6 is stored. The test keeps the not-given mark intact.
    if (IsValueGiven(streams.DesignPressure(s))) streams.DesignPressure(s) += 100000.0;

    Int lastFin = 0;
    Real lengthSum = 0.0;
    CheckFinSlots(n, s, lastFin, lengthSum);

    if (simulation) {
        check.Value(-2, kKindSmallLength, 131, n, 4, geom(4, kRow131), layout.TotalFinLength(s), "TOTAL FIN LENGTH",
                    {0.001, 0.1, 6.0, 100.0});
        // An omitted total falls back on the sum of the slot lengths, which is why the fin slots
        // have to be checked first.
        if (!IsValueGiven(layout.TotalFinLength(s))) layout.TotalFinLength(s) = lengthSum;
        const Real a = block.DistanceToHeatTransferFin(s);
        const Real t = layout.TotalFinLength(s);
        // The range follows the finned part of the stream. With a start of 0.2 and a total of 5,
        // the point is expected between 0.7 and 4.7 and must lie between 0.2 and 5.2.
        check.Value(-2, kKindSmallLength, 131, n, 3, geom(3, kRow131), layout.DistanceToRedistribution(s),
                    "DISTANCE TO REDIST.", {a, a + 0.1 * t, a + 0.9 * t, a + t});
    }
    Real lowPasses = 4.99;
    // The expected minimum is one more than the finned length measured in widths: 6.0 over 1.2
    // gives 5, so 6 passes. Without a width it stays at 4.99, and the crossflow program accepts a
    // single pass.
    if (IsValueGiven(block.EffectiveWidth))
        lowPasses = static_cast<Real>(NearestInteger(layout.TotalFinLength(s) / block.EffectiveWidth) + 1);
    if (crossflow) lowPasses = 0.99;
    check.Code(-4, 132, n, 5, geom(5, kRow132), block.StreamCrossflowPasses(s), "NO. OF X-FLOW PASSES",
               {-0.01, lowPasses, 20.01, 100.0});
    // Read once, along with stream 1, because the default is the first fin of that stream.
    if (simulation && s == 1) {
        block.EmptyLayerFin = block.MainFinSlots(1, 1);
        check.Code(-2, 105, 0, 2, d.DeckExchangerValues(2, kRow105), block.EmptyLayerFin, "FIN NO./EMPTY LAYER",
                   {0.99, 0.99, 9999.1, 9999.1});
    }
    if (!crossflow) {
        // The distributors adjoin the first fin slot at the inlet and the last filled one at the
        // outlet; with a single fin both are the same.
        dist.InletMainFin(s) = block.MainFinSlots(s, 1);
        dist.OutletMainFin(s) = lastFin;
    } else {
        CheckCrossflowLines(n, s);
    }
}

// Both results are only updated, not set, so the caller has to pass them in as zero. If no slot
// holds a fin, the last fin stays 0. A design run looks at the first slot alone.
void StreamGeometryCheck::CheckFinSlots(Int n, Int s, Int& lastFin, Real& lengthSum) {
    // Fin slots: number and length, slots 4 to 6 on the continuation line.
    auto geom = [&](Int item, Int row) -> Real& { return d.DeckStreamGeometryValues(item, row, n); };
    const Int slots = design ? 1 : kFinSlotsPerStream;
    for (Int k = 1; k <= slots; ++k) {
        const Int row = k <= 3 ? kRow133 : kRow133A;
        const Int at = k <= 3 ? 2 * k - 1 : 2 * k - 7;
        Real& finLength = geom(at + 1, row);
        // The first slot needs a fin number, and so does a later slot whose length is given;
        // otherwise the number may be left out. A design run requires none.
        Int numberMode = (k == 1 || finLength > 1.0e-4) ? 2 : -2;
        if (design) numberMode = -2;
        check.Code(numberMode, 133, n, 2 * k - 1, geom(at, row), block.MainFinSlots(s, k), "FIN NUMBER",
                   {padLow, padLow, 9999.1, 9999.1});
        const Int fin = block.MainFinSlots(s, k);
        if (fin > 0) {
            lastFin = fin;
            // The count grows only while the slots are filled without a gap. With slots 1, 2 and 4
            // filled it stops at 2, although the last fin is that of slot 4.
            if (k > 1 && k == block.MainFinCount(s) + 1) block.MainFinCount(s) = k;
        }
        // Placed before the continue below, so that design and crossflow runs also receive the
        // stream's effective length.
        if (k == 1 && IsValueGiven(block.EffectiveLength)) block.StreamEffectiveLength(s) = block.EffectiveLength;
        if (design || crossflow) continue;
        // Lengths are optional by default. The first becomes required when there is no effective
        // length to fall back on, and a later one when its slot holds a fin.
        Int lengthMode = -2;
        if (k == 1 && !IsValueGiven(block.EffectiveLength)) lengthMode = 2;
        if (k > 1 && fin > 0) lengthMode = 2;
        check.Value(lengthMode, kKindSmallLength, 133, n, 2 * k, finLength, fins.FinLength(s, k), "LENGTH OF FINNING",
                    {-0.01, 0.0, 1.5 * length, std::max(10.0, 2.0 * length)});
        if (IsValueGiven(fins.FinLength(s, k))) lengthSum += fins.FinLength(s, k);
    }
}

// Needs the fin slots and the crossflow pass count to be settled, as the first limits what is
// asked for and the second bounds the pass numbers.
void StreamGeometryCheck::CheckCrossflowLines(Int n, Int s) {
    auto pass = [&](Int item, Int row) -> Real& { return d.DeckStreamPassValues(item, row, n); };
    const Real passes = static_cast<Real>(layout.CrossflowPassCount) + 0.01;
    const PrintedBounds passBounds{0.99, 0.99, passes, passes};
    check.Code(2, 135, n, 1, pass(1, kRow135), layout.CrossflowDirection(s), "X-FLOW DIRECTION",
               {-2.01, -2.01, 2.01, 2.01});
    check.Code(2, 135, n, 2, pass(2, kRow135), layout.InletPass(s), "INLET PASS", passBounds);
    check.Code(2, 135, n, 3, pass(3, kRow135), layout.OutletPass(s), "OUTLET PASS", passBounds);
    // Only a stream with a second fin is asked where that fin begins.
    if (block.MainFinSlots(s, 2) != 0)
        check.Code(2, 135, n, 4, pass(4, kRow135), layout.FirstPassOfSecondFin(s), "1ST PASS FOR 2ND FIN", passBounds);
    // Only directions 2 and -2 read the pass-by-pass lines.
    if (layout.CrossflowDirection(s) != 2 && layout.CrossflowDirection(s) != -2) return;
    for (Int j = 1; j <= 6; ++j) {
        check.Value(-1, kKindDimensionless, 136, n, j, pass(j, kRow136), layout.VelocityHeadLoss(s, j),
                    "STR. VEL.HEAD LOSS", {-0.01, -0.01, 2.1, 10.1});
        // Six items fit on a row, so pass 7 is item 1 of the next row. The test stops at the
        // capacity of the pass arrays.
        if (j + 6 <= kPassesPerStream)
            check.Value(-1, kKindDimensionless, 136, n, j + 6, pass(j, kRow136 + 1), layout.VelocityHeadLoss(s, j + 6),
                        "STR. VEL.HEAD LOSS", {-0.01, -0.01, 2.1, 10.1});
    }
    for (Int j = 1; j <= 6; ++j) {
        check.Code(-1, 137, n, j, pass(j, kRow137), layout.InterPassMixing(s, j), "INTER-PASS MIXING",
                   {-0.01, -0.01, 1.01, 1.01});
        if (j + 6 <= kPassesPerStream)
            check.Code(-1, 137, n, j + 6, pass(j, kRow137 + 1), layout.InterPassMixing(s, j + 6), "INTER-PASS MIXING",
                       {-0.01, -0.01, 1.01, 1.01});
    }
}

void StreamGeometryCheck::CheckInletAndOutlet(Int n, Int s) {
    // Inlet and outlet: type and header side, pads, dimensions, nozzle.
    for (const Int end : {kInletEnd, kOutletEnd}) {
        const bool inlet = end == kInletEnd;
        const Int line = 140 + end;
        // A reference into the store, so the header side below rewrites the stored code directly.
        Int& code = dist.DistributorType(s, end);
        Int& pad1 = inlet ? dist.InletPadFin1(s) : dist.OutletPadFin1(s);
        Int& pad2 = inlet ? dist.InletPadFin2(s) : dist.OutletPadFin2(s);
        check.Code(-4, line, n, 1, Distributor(1, end, n), code, inlet ? "INLET DIST. TYPE" : "OUTLET DIST. TYPE",
                   {-7.01, -7.01, 17.01, 17.01});
        Int side = 0;
        check.Code(-4, 145, n, end, Distributor(end, kRow145, n), side,
                   inlet ? "INLET HEADER SIDE" : "OUTLET HEADER SIDE", {-1.01, -1.01, 10.01, 10.01});
        // Taken before the header side is applied, so the tests below see the bare type whichever
        // form the code ends up in.
        const Int t = TypeOf(code);
        if (code == 0 && !design) {
            // The entry function has set this option to 2; one end without a distributor brings it
            // down to 1. Pads and dimensions are then skipped, but the nozzle is still checked.
            options.DistributorCalculation = 1;
        } else {
            // For type 5, side -1 stores -5 and side 10 stores 15. Sides 0 and 1 leave the code as
            // the deck gave it.
            if (side == kRightHandSide) code = -t;
            if (side == kTwinSide) code = t + kDistributorTwinOffset;
            // An unknown type or side is reported, and the remaining items of the end are still
            // checked.
            if (t > kHighestDeckType)
                PrintProgramMessage(pc, msg::DistributorNotRecognised, s, end, kTypeParameter, status);
            if (!IsKnownSide(side)) PrintProgramMessage(pc, msg::DistributorNotRecognised, s, end, kWordSide, status);
            check.Code(requiredMode, line, n, 2, Distributor(2, end, n), pad1, "FIN NO. FOR PAD 1",
                       {padLow, padLow, 9999.1, 9999.1});
            // The second pad takes the fin of the first. Only the four types tested next may give
            // a different one.
            pad2 = pad1;
            if (t == kDistributorDiagonalType || t == kDistributorDoubleDiagonalType ||
                t == kDistributorHalfWidthType || t == kDistributorSideHalfWidthType)
                check.Code(-2, line, n, 3, Distributor(3, end, n), pad2, "FIN NO. FOR PAD 2",
                           {padLow, padLow, 9999.1, 9999.1});
            check.Value(requiredMode, kKindSmallLength, line, n, 4, Distributor(4, end, n), dist.DimensionA(s, end),
                        inlet ? "INLET DIMENSION A" : "OUTLET DIMENSION A", {-0.001, lowA, highA, permittedA});
            const char* captionB = inlet ? "INLET DIMENSION B" : "OUTLET DIMENSION B";
            // For these two types dimension B is held to the same limits as dimension A, and not
            // to a share of the width.
            if (t == kDistributorHalfWidthType || t == kDistributorCrossFinType) {
                check.Value(requiredMode, kKindSmallLength, line, n, 5, Distributor(5, end, n), dist.DimensionB(s, end),
                            captionB, {-0.001, lowA, highA, permittedA});
            } else {
                const Int modeB = (t == kDistributorFullEndType || t == kDistributorSideLengthType) ? -4 : requiredMode;
                // A twin has half the width on each side. For a width of 1.2, B is expected
                // between 0.03 and 0.6 in the twin form and between 0.06 and 1.2 otherwise.
                const PrintedBounds boundsB = code > 9 ? PrintedBounds{-0.001, 0.025 * width, 0.5 * width, 4.999}
                                                       : PrintedBounds{-0.001, 0.05 * width, width, 10.0};
                check.Value(modeB, kKindSmallLength, line, n, 5, Distributor(5, end, n), dist.DimensionB(s, end),
                            captionB, boundsB);
            }
            if (options.ThermosiphonOption != 0 && s == 1) layout.PipeLossCoefficient(end) = 0.0;
        }
        Real lowNozzle = 0.5;
        Real highNozzle = 1.0;
        if (code != 0) {
            // Takes the dimension that limits the nozzle: the exchanger width for a full end,
            // dimension A for the two side types, and B for the rest.
            Real across = dist.DimensionB(s, end);
            if (t == kDistributorFullEndType) across = block.EffectiveWidth;
            if (t == kDistributorSideLengthType || t == kDistributorSideHalfWidthType) across = dist.DimensionA(s, end);
            // Despite its name this is the upper end of the expected range, and the other word is
            // the outer limit. An opening of 0.8 expects at most 0.83 and admits 1.6; one of 0.3
            // expects 0.33 and admits 1.0.
            lowNozzle = std::max(0.05, across + 0.03);
            highNozzle = std::max(1.0, 2.0 * across);
        }
        check.Value(-4, kKindSmallLength, line, n, 6, Distributor(6, end, n), dist.NozzleDiameter(s, end),
                    inlet ? "INLET NOZZLE DIAM." : "OUTLET NOZZLE DIAM.", {-0.001, 0.02, lowNozzle, highNozzle});
        if (check.Usable()) {
            // The extra 0.1 tips an inlet count that falls on a half upwards: 3 exchangers at 2
            // per unit give 3.1 / 2 = 1.55, hence 2.
            dist.NozzleCount(s, end) = Nozzles(block.NumberOfExchangers + (inlet ? 0.1 : 0.0));
            // Doubled after the rounding, so a twin gets at least two nozzles.
            if (IsTwin(code)) dist.NozzleCount(s, end) *= 2;
        }
    }
    if (simulation) {
        for (const Int end : {kInletEnd, kOutletEnd}) {
            // A twin needs at least two nozzles per unit. The given number already counts both
            // sides, so it is not doubled again.
            const Real q = IsTwin(dist.DistributorType(s, end)) ? 1.99 : 0.99;
            Real perUnitNozzles = NotGivenReal;
            check.Value(-4, kKindDimensionless, 145, n, 3 + end, Distributor(3 + end, kRow145, n), perUnitNozzles,
                        end == kInletEnd ? "No.INLET NOZZ. /UNIT" : "No.OUTLET NOZZ./UNIT", {q, q, 4.01, 100.01});
            // Multiplied by the exchangers here and divided by the exchangers per unit in the
            // helper, so 2 nozzles per unit with 6 exchangers at 3 per unit make 4. An omitted
            // item keeps the count derived above.
            if (check.Passed()) dist.NozzleCount(s, end) = Nozzles(perUnitNozzles * block.NumberOfExchangers);
        }
    }
}

Int StreamGeometryCheck::CheckRedistribution(Int n, Int s) {
    Int& redistribution = dist.DistributorType(s, kRedistributionEnd);
    Int& reinlet = dist.DistributorType(s, kReinletEnd);
    check.Code(-4, 143, n, 1, Distributor(1, kRow143, n), dist.RedistributorFin1(s), "REDIS.FIN NO., PAD 1",
               {0.99, 0.99, 9999.1, 9999.1});
    redistribution = 0;
    Int reinletType = 0;
    if (dist.RedistributorFin1(s) != 0) {
        // An omitted type means a diagonal redistributor.
        redistribution = kDistributorDiagonalType;
        check.Code(-2, 143, n, 6, Distributor(6, kRow143, n), redistribution, "RE-DISTRIB. TYPE",
                   {-7.1, -7.1, 17.1, 17.1});
        Int side = 0;
        check.Code(-4, 145, n, 3, Distributor(3, kRow145, n), side, "REDIST.HEADER SIDE", {-1.01, -1.01, 10.01, 10.01});
        const Int t = TypeOf(redistribution);
        if (t != kDistributorDiagonalType && t != kHighestDeckType) redistribution = kDistributorDiagonalType;
        if (side == kRightHandSide) redistribution = -t;
        if (side == kTwinSide) redistribution = t + kDistributorTwinOffset;
        // Pads 2 and 3 start with the fin of pad 1, and only the diagonal type reads fins of its
        // own for them.
        dist.RedistributorFin2(s) = dist.RedistributorFin1(s);
        dist.RedistributorFin3(s) = dist.RedistributorFin1(s);
        if (t > kHighestDeckType)
            PrintProgramMessage(pc, msg::DistributorNotRecognised, s, kRedistributionEnd, kTypeParameter, status);
        if (!IsKnownSide(side))
            PrintProgramMessage(pc, msg::DistributorNotRecognised, s, kRedistributionEnd, kWordSide, status);
        if (t == kDistributorDiagonalType) {
            check.Code(-2, 143, n, 2, Distributor(2, kRow143, n), dist.RedistributorFin2(s), "REDIS.FIN NO., PAD 2",
                       {0.99, 0.99, 9999.1, 9999.1});
            check.Code(-2, 143, n, 3, Distributor(3, kRow143, n), dist.RedistributorFin3(s), "REDIS.FIN NO., PAD 3",
                       {0.99, 0.99, 9999.1, 9999.1});
        }
        check.Value(2, kKindSmallLength, 143, n, 4, Distributor(4, kRow143, n), dist.DimensionA(s, kRedistributionEnd),
                    "RE-DIST. DIMENSION A", {-0.01, lowA, highA, permittedA});
        if (t == kHighestDeckType) {
            // For this type, B equals A unless the deck gives its own value; A must therefore be
            // checked first.
            dist.DimensionB(s, kRedistributionEnd) = dist.DimensionA(s, kRedistributionEnd);
            check.Value(-2, kKindSmallLength, 143, n, 5, Distributor(5, kRow143, n),
                        dist.DimensionB(s, kRedistributionEnd), "RE-DIST. DIMENSION B",
                        {-0.001, lowA, highA, permittedA});
        } else {
            const PrintedBounds boundsB = redistribution > 9 ? PrintedBounds{-0.001, 0.025 * width, 0.5 * width, 4.999}
                                                             : PrintedBounds{-0.001, 0.05 * width, width, 10.0};
            check.Value((t == kDistributorFullEndType || t == kDistributorSideLengthType) ? -4 : requiredMode,
                        kKindSmallLength, 143, n, 5, Distributor(5, kRow143, n), dist.DimensionB(s, kRedistributionEnd),
                        "RE-DIST. DIMENSION B", boundsB);
        }

        // The re-inlet's type range follows the redistribution's form.
        const Int r = redistribution;
        // Looked at before its check, because a re-inlet of type 10, the partial draw-off, is
        // exempt from the narrowed ranges below.
        const Real given = Distributor(1, kRow144, n);
        PrintedBounds reinletBounds{-7.1, -7.1, 17.1, 17.1};
        // The re-inlet has to match the side that the redistribution leaves free. For -7 it must
        // be 4 to 7, for a twin such as 17 it must be 14 to 17, and for the other positive codes
        // -7 to -4. Codes that do not fix a side keep the full range.
        if (!(r == kDistributorDiagonalType || r == kHighestDeckType || std::fabs(given - 10.0) <= 0.1)) {
            if (r < 0)
                reinletBounds = {3.9, 3.9, 7.1, 7.1};
            else if (r <= 11)
                reinletBounds = {-7.1, -7.1, -3.9, -3.9};
            else
                reinletBounds = {13.9, 13.9, 17.1, 17.1};
        }
        check.Code(2, 144, n, 1, Distributor(1, kRow144, n), reinlet, "RE-INLET DIST. TYPE", reinletBounds);
        // A plain diagonal code leaves its side open, so the re-inlet decides it. A positive
        // re-inlet makes the redistribution right-handed, a twin one makes it a twin, and a
        // negative one or a draw-off leaves it as it is.
        if (r == kDistributorDiagonalType) {
            if (reinlet >= 1 && reinlet <= kHighestDeckType) redistribution = -kDistributorDiagonalType;
            if (reinlet > 13) {
                redistribution = kDistributorTwinOffset + kDistributorDiagonalType;
                // Dimension B was checked against the full width, before the twin form was known.
                // It is checked again here with limits just under half the width.
                check.Value(requiredMode, kKindSmallLength, 143, n, 5, Distributor(5, kRow143, n),
                            dist.DimensionB(s, kRedistributionEnd), "RE-DIST. DIMENSION B",
                            {-0.001, 0.05 * width, 0.45 * width, 0.4999 * width});
            }
        }
        reinletType = TypeOf(reinlet);
        if (reinletType > kHighestDeckType && reinletType != kPartialDrawOff)
            PrintProgramMessage(pc, msg::DistributorNotRecognised, s, kReinletEnd, kTypeParameter, status);
        const bool drawOff = reinletType == kPartialDrawOff;
        // A partial draw-off may omit the pad fin and dimension A, which other re-inlets have to
        // give.
        const Int reinletMode = drawOff ? -2 : 2;
        check.Code(reinletMode, 144, n, 2, Distributor(2, kRow144, n), dist.IntermediateFin1(s), "FIN NO. FOR PAD 1",
                   {0.99, 0.99, 9999.1, 9999.1});
        // As at the other ends, pad 2 follows pad 1 unless one of the two half-width types gives
        // its own fin.
        dist.IntermediateFin2(s) = dist.IntermediateFin1(s);
        if (reinletType == kDistributorHalfWidthType || reinletType == kDistributorSideHalfWidthType)
            check.Code(-2, 144, n, 3, Distributor(3, kRow144, n), dist.IntermediateFin2(s), "FIN NO. FOR PAD 2",
                       {0.99, 0.99, 9999.1, 9999.1});
        check.Value(reinletMode, kKindSmallLength, 144, n, 4, Distributor(4, kRow144, n),
                    dist.DimensionA(s, kReinletEnd), "RE-INLET DIMENSION A", {-0.01, lowA, highA, permittedA});
        if (reinletType == kDistributorHalfWidthType || reinletType == kHighestDeckType) {
            // Preset from A before the optional check, so an omitted B leaves the two dimensions
            // equal.
            dist.DimensionB(s, kReinletEnd) = dist.DimensionA(s, kReinletEnd);
            check.Value(-2, kKindSmallLength, 144, n, 5, Distributor(5, kRow144, n), dist.DimensionB(s, kReinletEnd),
                        "RE-INLET DIMENSION B", {-0.001, lowA, highA, permittedA});
        } else {
            const bool optional =
                reinletType == kDistributorFullEndType || reinletType == kDistributorSideLengthType || drawOff;
            // Uses the redistribution code as corrected by the re-inlet above. For a width of 1.2,
            // B is expected between 0.06 and 0.54 with a twin and between 0.12 and 1.08 otherwise.
            const PrintedBounds boundsB = redistribution > 9
                                              ? PrintedBounds{-0.001, 0.05 * width, 0.45 * width, 0.4999 * width}
                                              : PrintedBounds{-0.001, 0.1 * width, 0.9 * width, width};
            check.Value(optional ? -4 : requiredMode, kKindSmallLength, 144, n, 5, Distributor(5, kRow144, n),
                        dist.DimensionB(s, kReinletEnd), "RE-INLET DIMENSION B", boundsB);
        }
    }
    // The bare type is handed on, without its side, so the caller can test for a draw-off
    // directly.
    return reinletType;
}

void StreamGeometryCheck::CheckExtraLayers(Int n, Int s, Int reinletType) {
    // Extra layers or the fraction drawn off at the redistribution.
    Int& redistribution = dist.DistributorType(s, kRedistributionEnd);
    Int& reinlet = dist.DistributorType(s, kReinletEnd);
    const bool layered = multiLayer && (substreamMark(s) == 1 || streams.LayerFlowFlags(s) == 1);
    Real& extra = Distributor(6, kRow144, n);
    if (simulation && !layered) {
        const Real g = extra;
        // A value such as 0.3 is a fraction drawn off, and 4 is a number of extra layers. A
        // re-inlet of type 10 forces the first reading, whatever the size. The item is required
        // once there is a redistribution.
        if ((g >= 0.001 && g <= 0.999) || reinlet == kPartialDrawOff) {
            check.Value((redistribution != 0 && reinlet == kPartialDrawOff) ? 2 : -2, kKindDimensionless, 144, n, 6,
                        extra, dist.ExtraLayers(s), "FRACTION DRAWN OFF", {0.001, 0.01, 0.99, 0.999});
        } else {
            // The sign picks the window: 4 is checked against 1 to 1000, and -3 against -1000 to
            // -0.9.
            const PrintedBounds layers =
                g > -0.1 ? PrintedBounds{0.999, 0.999, 100.0, 1000.0} : PrintedBounds{-1000.0, -100.0, -0.9, -0.9};
            check.Value(redistribution != 0 ? 2 : -2, kKindDimensionless, 144, n, 6, extra, dist.ExtraLayers(s),
                        "EXTRA LAYERS", layers);
        }
        if (IsValueGiven(dist.ExtraLayers(s))) {
            // The part of the stream beyond the redistribution uses the second slot, so an empty
            // one takes over the first fin.
            if (block.MainFinSlots(s, 2) == 0) block.MainFinSlots(s, 2) = block.MainFinSlots(s, 1);
            if (!IsValueGiven(layout.DistanceToRedistribution(s)) && fins.FinLength(s, 2) < 0.001)
                PrintProgramMessage(pc, msg::RedistributionPointUnlocated, s, 0, 0.0, status);
            // A magnitude below 1 can only be a fraction, so the re-inlet becomes a partial
            // draw-off even if the deck named another type.
            if (std::fabs(dist.ExtraLayers(s)) < 0.9999) reinlet = kPartialDrawOff;
        }
    } else if (layered && (IsValueGiven(extra) || redistribution != 0 || reinlet != 0)) {
        // With both codes at 0, the nozzle block below is skipped and the stream adds no
        // redistribution to the entry function's count.
        redistribution = 0;
        reinlet = 0;
        PrintProgramMessage(pc, msg::RedistributionIgnored, s, 0, 0.0, status);
    }
    if (redistribution != 0) {
        // The draw-off nozzle has no diameter item of its own and takes that of the outlet, so the
        // inlet and outlet must have been checked before.
        dist.NozzleDiameter(s, kRedistributionEnd) = dist.NozzleDiameter(s, kOutletEnd);
        if (reinletType == kPartialDrawOff) dist.NozzleCount(s, kRedistributionEnd) = Nozzles(block.NumberOfExchangers);
        if (IsTwin(redistribution)) dist.NozzleCount(s, kRedistributionEnd) *= 2;
        if (simulation) {
            const Real q = IsTwin(redistribution) ? 1.99 : 0.99;
            Real perUnitNozzles = NotGivenReal;
            check.Value(-4, kKindDimensionless, 145, n, 6, Distributor(6, kRow145, n), perUnitNozzles,
                        "No.DRAWoff NOZ./UNIT", {q, q, 4.01, 100.01});
            // A number given per unit replaces the derived count and, as at the inlet and outlet,
            // is not doubled for a twin.
            if (check.Passed())
                dist.NozzleCount(s, kRedistributionEnd) = Nozzles(perUnitNozzles * block.NumberOfExchangers);
        }
    }
}

// Needs the inlet and outlet passes of every stream, so it runs once after the stream loop.
void StreamGeometryCheck::CheckCrossflowPassesCrossed() {
    // Every crossflow pass needs a stream that runs through it.
    for (Int p = 1; p <= layout.CrossflowPassCount; ++p) {
        bool crossed = false;
        for (Int s = 1; s <= streamCount && !crossed; ++s) {
            // Streams may run through the passes either way: from 4 to 2 covers 2, 3 and 4. A
            // stream whose passes are both still 0 covers none, since the passes count from 1.
            const Int a = std::min(layout.InletPass(s), layout.OutletPass(s));
            const Int b = std::max(layout.InletPass(s), layout.OutletPass(s));
            crossed = a <= p && p <= b;
        }
        if (!crossed) PrintProgramMessage(pc, msg::CrossflowPassEmpty, layout.CrossflowPassCount, p, 0.0, status);
    }
}

}  // namespace

// Sets up the shared bounds and modes, then takes the sub-blocks one by one through the steps
// above. Returns 1 if a stream outside a design run ends with a distributor, and 0 otherwise; a
// design run returns 0 in all cases. The option items must have been checked before, as the
// distributor option and the design geometry word are read here.
Int CheckDeckStreamGeometryItems(PrintControl& pc, const FixedText<5>& programName, RunStatus& status) {
    StreamGeometryCheck c(pc, programName, status);
    CalculationOptions& options = c.options;
    CalculationStreamData& streams = c.streams;
    ExchangerBlockData& block = c.block;
    const bool design = c.design;

    c.ResetStreamWords();
    // Raised to 2 for the stream loop, which lowers it to 1 as soon as an inlet or outlet without
    // a distributor turns up.
    if (options.DistributorCalculation != 0) options.DistributorCalculation = 2;

    // Outside a design run, a first sub-block without a stream number belongs to stream 1.
    if (!design) options.StreamIndexTables(1, kSubBlockStream) = 1;
    // The fallback length gives the bounds something to scale with; the stored effective length is
    // left as it is.
    c.length = IsValueGiven(block.EffectiveLength) ? block.EffectiveLength : 10.0;
    c.width = block.EffectiveWidth;
    if (design && !IsValueGiven(c.width)) c.width = 1.2;
    // In a design run, items that the other programs must have become optional.
    c.requiredMode = design ? -2 : 2;
    c.flowDirectionMode = design ? -1 : 1;

    if (c.multiLayer) c.CheckSubstreams();
    if (c.simulation) c.CheckLayerTypes();

    pc(kPcReportUnitSystem) = c.d.DeckUnitCodes(kGeomUnitCode);
    // Leaves after the reset, so the per-stream words are at their presets even when no geometry
    // is read.
    if (design && streams.GeometrySpecified == 0) return 0;

    // In a design run, 1 reads the stream lines only, 2 the distributors only and 3 both. Other
    // programs do not look at this word.
    const bool geometryItems = !(design && streams.GeometrySpecified == 2);
    const bool distributors = options.DistributorCalculation != 0 && (!design || streams.GeometrySpecified > 1);
    // For a length of 6 and a width of 1.2 outside design, dimension A is expected between 0.06
    // and 1.2, the smaller of the width and a quarter of the length, and is admitted up to 10.
    c.lowA = design ? 0.05 : 0.01 * c.length;
    c.highA = std::min(c.width, 0.25 * c.length);
    c.permittedA = design ? 10.0 : std::max(10.0, c.length);
    // A design run admits fin numbers down to -4, while the other programs start at 1.
    c.padLow = design ? -4.01 : 0.99;
    c.perUnit = IsValueGiven(distributorWork.ExchangersPerUnit) ? distributorWork.ExchangersPerUnit : 1.0;
    Int anyDistributor = 0;

    for (Int n = 1; n <= c.streamCount; ++n) {
        c.check.Code(c.requiredMode, 131, n, 1, c.d.DeckStreamGeometryValues(1, kRow131, n),
                     options.StreamIndexTables(n, kSubBlockStream), "STREAM NO. FOR GEOM.", {0.99, 0.99, 20.01, 20.01});
        // From here on, n indexes the deck and s the stores. A sub-block without a stream is
        // skipped as a whole.
        const Int s = options.StreamIndexTables(n, kSubBlockStream);
        if (s == 0) continue;
        options.StreamIndexTables(s, kStreamListA) = s;
        options.StreamIndexTables(s, kStreamListB) = s;

        if (geometryItems) c.CheckStreamLines(n, s);
        if (!distributors) continue;
        c.CheckInletAndOutlet(n, s);
        // Redistribution is not read for design runs, nor for stream 1 with a thermosiphon option.
        // These streams also leave the distributor count below untouched.
        if (design || (s == 1 && options.ThermosiphonOption != 0)) continue;
        const Int reinletType = c.CheckRedistribution(n, s);
        c.CheckExtraLayers(n, s, reinletType);
        // Tested after the extra layers step, which may have cleared the redistribution and
        // re-inlet codes.
        for (Int e = kInletEnd; e <= kReinletEnd; ++e)
            if (c.dist.DistributorType(s, e) != 0) anyDistributor = 1;
    }

    if (c.crossflow) c.CheckCrossflowPassesCrossed();

    if (design) return 0;
    // If no stream was counted, the option is switched off, whatever value the loop left in it.
    if (anyDistributor == 0) options.DistributorCalculation = 0;
    return anyDistributor;
}

}  // namespace pf
