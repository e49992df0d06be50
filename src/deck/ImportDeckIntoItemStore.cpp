// The deck import: one run of an input deck, as the deck reader filed it into
// the deck store, becomes the engine's line-form input in the input item store.
// The deck's values are converted to SI, each deck line is copied into the
// input line of the same number, the deck's option codes are recoded into the
// codes of the host keys and the input checks, the items the deck does not
// carry directly are derived, and the layer types are built. Afterwards the
// deck store goes back to the deck's own units, so that the change data of a
// following run apply to the deck's numbers.
//
// The import writes values only; no item status is touched, and slots it does
// not name keep what they held.
#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "deck/ConvertDeckUnits.hpp"
#include "deck/DeckImport.hpp"
#include "deck/DeckImportRules.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/items/ItemQuantityKind.hpp"
#include "services/items/LineGroupMaps.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/units/ConvertUnits.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/DeckImportWork.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ProgramCodes.hpp"

namespace pf {

namespace {

// Item `item` of line `line` in set `set` of the input item store; items past
// 6 run on over the line's following rows. Lines and items are the import's
// own constants, so a miss is a fault of this file.
Real& InputItem(Int line, Int item, Int set = 1) {
    Int group = 0;
    const Int row = MapLineToInputGroup(1, group, line) + (item - 1) / 6;
    const Int position = (item - 1) % 6 + 1;
    Real* slot = nullptr;
    VisitInputGroup(exchangeArea.items, group,
                    [&](auto& g) { slot = &g.values(position, row, std::decay_t<decltype(g)>::Sets == 1 ? 1 : set); });
    if (slot == nullptr) throw InternalError("ImportDeckIntoItemStore", line, 0);
    return *slot;
}

// Deck store values of one stream or block, by line and item.
Real& Deck132(Int item, Int s) { return deckStore.DeckStreamGeometryValues(item, 2, s); }
Real& Deck135(Int item, Int s) { return deckStore.DeckStreamPassValues(item, 1, s); }
Real& Deck143(Int item, Int s) { return deckStore.DeckDistributorValues(item, 3, s); }
Real& Deck144(Int item, Int s) { return deckStore.DeckDistributorValues(item, 4, s); }
Real& Deck202(Int item, Int b) { return deckStore.DeckStreamProcessValues(item, 1, b); }
Real& Deck206(Int item, Int b) { return deckStore.DeckStreamProcessValues(item, 8, b); }
Real& Deck207(Int item, Int b) { return deckStore.DeckStreamProcessValues(item, 9, b); }
// Item k of line 136 (velocity-head losses) or 137 (mixing flags): the line's
// items run on over its two rows.
Real& Deck136(Int k, Int s) { return deckStore.DeckStreamPassValues((k - 1) % 6 + 1, 2 + (k - 1) / 6, s); }
Real& Deck137(Int k, Int s) { return deckStore.DeckStreamPassValues((k - 1) % 6 + 1, 4 + (k - 1) / 6, s); }

void CopyRow(const Real* from, Int line, Int set) {
    for (Int item = 1; item <= 6; ++item) InputItem(line, item, set) = from[item - 1];
}

// The deck numbers that the conversion to SI must not reach: the preset
// two-phase coefficient (206.2) carries an option code when negative, and
// 207.6 carries the arrays flag or, when negative, a preset temperature
// difference.
struct RawDeckValues {
    RealArray1<DeckStore::BlockCount> twoPhaseCoefficient{};
    RealArray1<DeckStore::BlockCount> arraysOrDeltaT{};
};

// ---------------------------------------------------------------------------

void CopyDeckLines() {
    const DeckStore& d = deckStore;
    // Option lines, in the deck store's row order 010, 011, 020, 021, 022, 012, 023.
    constexpr Int kOptionLines[] = {10, 11, 20, 21, 22, 12, 23};
    for (Int row = 1; row <= 7; ++row) CopyRow(&d.DeckOptionValues(1, row), kOptionLines[row - 1], 1);
    for (Int row = 1; row <= 4; ++row) CopyRow(&d.DeckExchangerValues(1, row), 101 + row, 1);
    CopyRow(&d.DeckCircuitValues(1, 2, 1), 123, 1);

    const Int procCode = d.DeckUnitCodes(kProcUnitCode);
    for (Int s = 1; s <= DeckStore::StreamCount; ++s) {
        for (Int row = 1; row <= DeckStore::StreamGeometryRows; ++row)
            CopyRow(&d.DeckStreamGeometryValues(1, row, s), 130 + row, s);
        for (Int row = 1; row <= DeckStore::DistributorRows; ++row)
            CopyRow(&d.DeckDistributorValues(1, row, s), 140 + row, s);
        CopyRow(&d.DeckStreamProcessValues(1, 1, s), 202, s);
        for (Int row = 6; row <= 9; ++row) CopyRow(&d.DeckStreamProcessValues(1, row, s), 198 + row, s);

        // A zero arrays flag means "not given". A zero allowed pressure loss
        // stays what the deck says: the input checks refuse it, as they refuse
        // it from a host; a deck leaves the item out to ask for the default.
        Real& arraysFlag = InputItem(207, 6, s);
        if (std::fabs(arraysFlag) < 0.1 * NotGivenReal) arraysFlag = NotGivenReal;

        // The deck's units-for-mass-flow item 202.6: 4 (or 5 in a British
        // block) gives the flow per second where the block's unit is per hour.
        // Only a given flow is scaled; a flow not given stays not given.
        const Int flowUnits = NearestInteger(d.DeckStreamProcessValues(6, 1, s));
        const bool perSecond =
            (flowUnits == 4 && procCode != kUnitSystemBritish) || (flowUnits == 5 && procCode == kUnitSystemBritish);
        Real& flow = InputItem(202, 2, s);
        if (perSecond && IsValueGiven(flow)) flow *= 3600.0;
    }

    for (Int f = 1; f <= DeckStore::BlockCount; ++f) {
        CopyRow(&d.DeckFinValues(1, 1, f), 702, f);
        CopyRow(&d.DeckFinValues(1, 2, f), 703, f);
        // Each of the first eight lines 710 holds two triples (Reynolds
        // number, friction factor, Colburn j), one per row of the fin's
        // sixteen performance rows.
        for (Int m = 1; m <= 8; ++m)
            for (Int i = 1; i <= 3; ++i) {
                InputItem(710, 6 * (2 * m - 2) + i, f) = d.DeckFinValues(i, 2 + m, f);
                InputItem(710, 6 * (2 * m - 1) + i, f) = d.DeckFinValues(i + 3, 2 + m, f);
            }
    }
}

// The title lines go to the title texts as the text of their lines: line 002
// from its job name and title, as the deck reader parts them again (a job name
// of ten characters runs straight on into the title; a shorter one ends at one
// blank; a blank job name is a blank of its own before that blank).
void CopyTitleLines() {
    const DeckStore& d = deckStore;
    auto& texts = exchangeArea.titleLines.texts;
    std::string job(d.DeckJobName.trimmed());
    const std::string title(d.DeckTitle.view());
    std::string line002;
    if (!job.empty() || !d.DeckTitle.trimmed().empty()) {
        if (job.empty()) job = " ";
        line002 = job.size() < decltype(d.DeckJobName)::Length ? job + " " + title : job + title;
    }
    texts(1) = std::string_view(line002);
    for (Int k = 1; k <= DeckStore::TextLineCount; ++k) texts(k + 1) = d.DeckTextLines(k);
}

// The layer pattern goes to the eight pattern texts. Returns whether any
// character of it is not blank. A "|" or "M" marks a mirrored pattern (105.6
// = 2; doubled, 3): the last marker met is blanked, and so is the character
// before it when that is the same marker.
bool CopyLayerPattern() {
    const DeckStore& d = deckStore;
    auto& texts = exchangeArea.layerPattern.texts;
    bool given = false;
    Int markLine = 0;
    Int markColumn = 0;
    for (Int r = 1; r <= DeckStore::PatternLines; ++r) {
        for (Int c = 1; c <= 60; ++c) {
            const char ch = d.DeckLayerPattern(r)(c);
            if (ch != ' ') given = true;
            if (ch == '|' || ch == 'M') {
                markLine = r;
                markColumn = c;
            }
        }
        texts(r) = d.DeckLayerPattern(r);
        // An asterisk after nine blanks is taken out of the text (it still
        // counts for a given pattern).
        if (texts(r).sub(1, 10) == "         *") texts(r)(10) = ' ';
    }
    if (markLine > 0) {
        Real& mirror = InputItem(105, 6);
        mirror = 2.0;
        FixedText<60>& text = texts(markLine);
        const char marker = text(markColumn);
        const Int before = std::max<Int>(markColumn - 1, 1);
        if (text(before) == marker) {
            mirror = 3.0;
            text(before) = ' ';
        }
        text(markColumn) = ' ';
    }
    return given;
}

// The crossflow inlet and outlet pass of stream s, as 1..passCount: a pass not
// given is the first (inlet) or the last (outlet); a pass outside the
// exchanger's passes is clamped into them with a warning, since it indexes the
// pass lengths and the inter-pass values.
void ClampStreamPasses(Int s, Int passCount, RunStatus& status) {
    ImportStreamWork& sw = importStreamWork;
    Int first = NearestInteger(Deck135(2, s));
    Int last = NearestInteger(Deck135(3, s));
    if (first == 0) first = 1;
    if (last == 0) last = passCount;
    for (Int* pass : {&first, &last}) {
        const Int clamped = std::clamp<Int>(*pass, 1, passCount);
        if (clamped != *pass) RecordMessage(msg::CrossflowPassOutOfRange, status, s, *pass, clamped, passCount);
        *pass = clamped;
    }
    sw.FirstPass(s) = first;
    sw.LastPass(s) = last;
}

// Inter-pass mixing and velocity-head loss of a crossflow stream: the values
// of the last pass boundary the stream crosses, a boundary without a value of
// its own repeating the last one given.
void CarryInterPassValues(Int s, Int passCount) {
    ImportStreamWork& sw = importStreamWork;
    const Int lo = std::min(sw.FirstPass(s), sw.LastPass(s));
    const Int hi = std::max(sw.FirstPass(s), sw.LastPass(s));
    for (Int k = lo; k < hi && k <= passCount - 1; ++k) {
        if (IsValueGiven(Deck136(k, s))) sw.CarriedVelocityHeads = Deck136(k, s);
        if (IsValueGiven(Deck137(k, s))) sw.CarriedMixing = Deck137(k, s);
        Real& mixing = InputItem(215, 1, s);
        mixing = sw.CarriedMixing;
        RecodeGivenItem(0, 2, mixing);
        InputItem(215, 2, s) = sw.CarriedVelocityHeads;
    }
}

void ConvertBackAndTidyLog(Int runMode, const RunStatus& onEntry, RunStatus& status) {
    const Int logLength = CountMessageLogEntries(status);
    const Int errorsBefore = status(kRunErrors);
    const Int warningsBefore = status(kRunWarnings);
    ConvertDeckUnits(runMode == kRunModeBatch ? kSIToDeck : kSIToDeckWithoutComponents, 0, status);
    // The back-conversion's own messages are removed and uncounted.
    if (logLength >= 1) {
        CutMessageLogBack(logLength, status);
    } else {
        ClearMessageLog(status);
        status(kRunErrors) = errorsBefore;
        status(kRunWarnings) = warningsBefore;
    }
    if (runMode == kRunModeBatch) {
        status(kRunErrors) = onEntry(kRunErrors);
        status(kRunWarnings) = onEntry(kRunWarnings);
    }
}

}  // namespace

void ImportDeckIntoItemStore(PrintControl& /*pc*/, Int runMode, RunStatus& status) {
    const RunStatus onEntry = status;
    ResetDeckImportWork();
    ImportStreamWork& sw = importStreamWork;
    DeckStore& d = deckStore;
    const Int program = deckReaderState.NormalisedProgramCode;
    const Int procCode = d.DeckUnitCodes(kProcUnitCode);

    RawDeckValues raw;
    for (Int s = 1; s <= DeckStore::BlockCount; ++s) {
        raw.twoPhaseCoefficient(s) = Deck206(2, s);
        raw.arraysOrDeltaT(s) = Deck207(6, s);
    }

    ConvertDeckUnits(kDeckToSI, 0, status);
    // The lines whose values the reader could not take, named once more as
    // one count, so that the host knows the import is not the whole deck.
    if (deckReaderState.Findings.LinesWithLostValues > 0)
        RecordMessage(msg::DeckValuesLost, status, deckReaderState.Findings.LinesWithLostValues,
                      deckReaderState.Findings.FirstLineWithLostValues,
                      deckReaderState.Findings.FirstFileLineWithLostValues);
    CopyDeckLines();
    CopyTitleLines();
    const bool patternGiven = CopyLayerPattern();

    // Exchanger items.
    InputItem(10, 6) = static_cast<Real>(program == kProgramCrossflow ? kProgramMultiStream : program);
    const Int thermosiphon = (program == kProgramMultiStream || program == kProgramCrossflow)
                                 ? NearestInteger(d.DeckExchangerValues(4, 1))
                                 : 0;
    if (thermosiphon > 0) {
        InputItem(24, 4) = 1.0;
        InputItem(205, 3, 1) = 3.0;
        InputItem(205, 3, 2) = 1.0;
    }
    const Real condensing = d.DeckOptionValues(5, 4);  // 021.5
    if (IsValueGiven(condensing)) {
        if (NearestInteger(condensing) == 0) InputItem(217, 5, 2) = 3.0;
        if (NearestInteger(condensing) == 1) InputItem(217, 5, 2) = 5.0;
    }
    Int passCount = program == kProgramCrossflow ? NearestInteger(d.DeckExchangerValues(3, 1)) : 0;
    if (passCount > kMaxCrossflowPasses) {
        RecordMessage(msg::TooManyCrossflowPasses, status, passCount, kMaxCrossflowPasses);
        passCount = kMaxCrossflowPasses;
    }
    InputItem(105, 5) = passCount > 1 ? 3.0 : (passCount == 1 ? 2.0 : 1.0);

    // Second pass over the streams.
    Int streamCount = 0;
    for (Int s = 1; s <= DeckStore::StreamCount; ++s) {
        if (NearestInteger(Deck202(1, s)) > 0) streamCount = s;

        sw.FlowDirection(s) = NearestInteger(Deck132(1, s));
        sw.RedistributorLength(s) = Deck143(4, s);
        sw.IntermediateLength(s) = Deck144(4, s);
        const Real drawOff = Deck144(6, s);
        sw.DrawOffFraction(s) = (drawOff < 0.001 || drawOff > 0.999) ? 0.0 : drawOff;
        if (sw.RedistributorLength(s) > 0.01) {
            sw.RedistributorKind(s) = 1;
            InputItem(146, 1, s) = static_cast<Real>(s);
        }
        if (sw.DrawOffFraction(s) > 0.001) sw.RedistributorKind(s) = 2;
        sw.LayerCount(s) = NearestInteger(Deck132(2, s));

        if (program == kProgramCrossflow && passCount >= 1) {
            ClampStreamPasses(s, passCount, status);
            CarryInterPassValues(s, passCount);
        }
        sw.InletDirectionCode(s) = passCount > 0 ? NearestInteger(Deck135(1, s)) : 0;

        // 207.6 is the arrays flag (0 or more) or, when negative, a preset
        // temperature difference: taken as the deck wrote it, not through the
        // unit conversion of the pressure loss that the input line holds there.
        const Real arrays = raw.arraysOrDeltaT(s);
        Real& precalc = InputItem(219, 2, s);
        if (arrays >= 0.0) {
            precalc = arrays;
            RecodeGivenItem(0, 2, precalc);
        } else {
            precalc = 1.0;
            InputItem(219, 3, s) = ConvertUnits(GetItemQuantityKind(219, 3), procCode, 0, -arrays);
        }
        InputItem(207, 6, s) = NotGivenReal;

        // A negative preset two-phase coefficient is an option code.
        if (Deck206(2, s) < 0.0) {
            InputItem(206, 2, s) = NotGivenReal;
            InputItem(219, 4, s) = -raw.twoPhaseCoefficient(s);
        }
        for (Int item = 1; item <= 3; ++item)
            if (std::fabs(InputItem(206, item, s)) < 1.0e-20) InputItem(206, item, s) = NotGivenReal;
    }
    if (streamCount > 0) InputItem(24, 1) = static_cast<Real>(streamCount);

    // Option codes of the deck that the host keys give otherwise.
    RecodeGivenItem(0, 2, InputItem(11, 4));
    RecodeGivenItem(0, 2, InputItem(12, 3));
    RecodeGivenItem(0, 3, InputItem(20, 2));
    RecodeGivenItem(0, 2, InputItem(20, 3));
    RecodeGivenItem(0, 2, InputItem(20, 5));
    RecodeGivenItem(0, 2, InputItem(20, 6));
    RecodeGivenItem(0, 4, InputItem(23, 3));
    RecodeGivenItem(-1, 2, InputItem(102, 2));
    RecodeGivenItem(0, 3, InputItem(102, 2));
    RecodeGivenItem(10, 4, InputItem(102, 2));
    RecodeGivenItem(0, 3, InputItem(125, 3, 1));

    // Third pass: flow directions, distributor types and header sides.
    for (Int s = 1; s <= streamCount; ++s) {
        Real& direction = InputItem(132, 1, s);
        RecodeGivenItem(2, 3, direction);
        RecodeGivenItem(-1, 2, direction);
        RecodeGivenItem(0, 4, direction);
        if (std::abs(sw.InletDirectionCode(s)) == 2) direction = 3.0;
        const Real flow = Deck202(2, s);
        if (IsValueGiven(flow) && flow < 0.0001) direction = 4.0;

        if (program != kProgramDesign) {
            for (const Int line : {141, 142, 144}) {
                Real& type = InputItem(line, 1, s);
                if (passCount == 0 && !IsValueGiven(type)) type = 0.0;
                RecodeGivenItem(0, 8, type);
            }
            RecodeGivenItem(10, 8, InputItem(144, 1, s));
        }
        for (Int item = 1; item <= 3; ++item) {
            Real& side = InputItem(145, item, s);
            RecodeGivenItem(-1, 2, side);
            RecodeGivenItem(1, 1, side);
            RecodeGivenItem(0, 3, side);
            RecodeGivenItem(10, 4, side);
        }
        if (sw.InletDirectionCode(s) == 2) InputItem(145, 1, s) = 1.0;
        if (sw.InletDirectionCode(s) == -2) InputItem(145, 1, s) = 2.0;
        if (passCount > 0) {
            InputItem(141, 1, s) = 9.0;
            InputItem(142, 1, s) = 9.0;
        }
    }

    ImportLayerTypes(program, streamCount, passCount, patternGiven, status);

    // Thermosiphon circuit 1 and its pipework.
    if (thermosiphon > 0) {
        Real first = d.DeckExchangerValues(1, 5);  // 106.1
        if (first < 0.1) first = std::min(sw.SectionLength(1, 1), sw.SectionLength(1, 2));
        const Real outlet = std::max(sw.OutletLength(1), sw.OutletLength(2));
        InputItem(124, 1, 1) = deckReaderState.DeckRunType == kRunTypeThermosiphonFlow ? 3.0 : 1.0;
        InputItem(124, 2, 1) = outlet + d.DeckCircuitValues(3, 1, 1);  // + 121.3
        InputItem(124, 3, 1) = 0.0;
        InputItem(124, 4, 1) = outlet + first + d.DeckCircuitValues(3, 1, 2);  // + 122.3
        InputItem(124, 5, 1) = d.DeckStreamProcessValues(3, 6, 1);             // 204.3 of stream 1
        InputItem(124, 6, 1) = 1.0;
        InputItem(125, 3, 1) = d.DeckExchangerValues(4, 1);  // 102.4
    }
    if (thermosiphon == 2) {
        InputItem(721, 1, 1) = 2.0;
        InputItem(721, 2, 1) = d.DeckCircuitValues(4, 1, 1);
        InputItem(721, 3, 1) = d.DeckCircuitValues(5, 1, 1);
        InputItem(722, 1, 1) = 2.0;
        InputItem(722, 2, 1) = d.DeckCircuitValues(4, 1, 2);
        InputItem(722, 3, 1) = d.DeckCircuitValues(5, 1, 2);
    }

    ConvertBackAndTidyLog(runMode, onEntry, status);
}

}  // namespace pf
