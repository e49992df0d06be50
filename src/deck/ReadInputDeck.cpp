#include "deck/ReadInputDeck.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <span>
#include <string>
#include <string_view>

#include "deck/ControlLines.hpp"
#include "deck/NoteDeckValuesLost.hpp"
#include "deck/ParseInputLine.hpp"
#include "deck/PropertyInputStore.hpp"
#include "deck/StoreChangeData.hpp"
#include "deck/WriteInputReaderWarning.hpp"
#include "services/files/UnitLayer.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/messages/StopRequest.hpp"
#include "services/messages/WriteRunSummary.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/RunDriverState.hpp"
#include "stores/services/NumberedUnitFiles.hpp"

namespace pf {

namespace {

constexpr Int kCodeBlank = 15;
constexpr Int kCodeComment = 16;
constexpr Int kCodeStart = 11;
constexpr Int kCodeExec = 12;
constexpr Int kCodeChange = 13;
constexpr Int kCodeFinish = 14;

//! Fields parsed per line: 12 in a run, 23 in a change run, 13 for the
//! property lines of a run (a factor and twelve values).
constexpr Int kRunFieldCount = 12;
constexpr Int kPropertyFieldCount = 13;
//! The columns a line is read over: its field mode, held to 64..80 (the fixed
//! fields of a "FIX" run end at column 64).
constexpr Int kNarrowestLine = 64;

//! Limits of the repeated lines and blocks.
constexpr Int kMaxSubBlocks = DeckStore::StreamCount;
constexpr Int kMaxProcBlocks = DeckStore::BlockCount;
constexpr Int kMaxFinsBlocks = DeckStore::BlockCount;

constexpr std::string_view kInputHeading = "     THE FOLLOWING INPUT DATA CARDS WERE SUPPLIED";
constexpr std::string_view kChangeHeading = "     THE FOLLOWING CHANGE DATA CARDS WERE SUPPLIED ";

//! The blocks a data line belongs to: the first OPTS block, the first GEOM
//! block, a stream sub-block (line 131 on), a PROC block and a FINS block.
enum class DeckBlock { Options, Exchanger, Stream, Process, Fins };

//! What a repeat of a line past its limit still does: nothing; its
//! characters checked; its characters checked and the line counted.
enum class PastLimit { Ignored, Checked, CheckedAndCounted };

struct RepeatedLineRow;

//! The deck reader's working record, rebuilt at every call.
class DeckReader {
public:
    DeckReader(PrintControl& printControl, Int& state, Int& runType, RunStatus& runStatus)
        : pc_(printControl), state_(state), runType_(runType), rs_(runStatus) {
        fields_.fill(NotGivenReal);
    }

    void Read(Int unit);

private:
    Int unit_ = 0;
    // -- the lines --------------------------------------------------------
    bool ControlLine(Int firstCode, bool endOfFile);
    //! A data line: an option line, a block header or text line, a line of
    //! values by the row tables, a line of its own form, or a property line.
    void DataLine(Int lineNumber, Int errorColumn);
    //! Each true when the line was of its kind (and so handled).
    bool OptionLine(Int lineNumber, Int errorColumn);
    bool HeaderOrTextLine(Int lineNumber);
    bool ValueLine(Int lineNumber, Int errorColumn);
    bool OwnFormLine(Int lineNumber, Int errorColumn);
    static const std::array<RepeatedLineRow, 10>& RepeatedLines();
    //! Warning I2 for a character the fields cannot hold, values read as not
    //! given dropped, and the line counted among those that lost values.
    void CheckCharacters(Int lineNumber, Int errorColumn);
    //! The block the current line of `block` fills (1 for the option and
    //! exchanger lines); whether that block takes the line (a header missing
    //! is warned).
    Int BlockOf(DeckBlock block) const;
    bool BlockTakes(DeckBlock block, Int lineNumber);
    void Start();
    void DropLinesWithoutStart();
    void EchoLine();
    void EchoWithHeading(std::string_view heading, bool withLine);
    void OpenChangeListing(bool withLine);
    void TakeLayerTypeLetter(Int& errorColumn);
    void Warn(Int code, Int lineNumber, Int detail) {
        WriteInputReaderWarning(pc_, code, lineNumber, detail, line_, fileLine_, rs_);
    }
    //! Warning I2 at the column of a character the line's fields cannot hold:
    //! that field and the ones after it read not given.
    void WarnLostValues(Int lineNumber, Int errorColumn) {
        Warn(kWarningIncorrectCharacter, lineNumber, errorColumn);
        NoteDeckValuesLost(lineNumber);
    }
    //! Warning I2 at column 73 for a number that runs on past column 72, on the
    //! lines that draw no warning for their other wrong characters.
    void WarnCutNumber(Int lineNumber, Int errorColumn) {
        if (errorColumn == kCutNumberColumn) WarnLostValues(lineNumber, errorColumn);
    }
    //! A value of a data line that the engine would read as not given (above
    //! 1e15 in magnitude, or between 1e-21 and 1e-19) is named and dropped; the
    //! line counts as one whose values were lost (unless it counted already).
    //! True when a value was dropped.
    bool RefuseValuesReadAsNotGiven(Int lineNumber, bool countLine) {
        bool dropped = false;
        for (Int n = 1; n <= parsedCount_; ++n) {
            Real& value = fields_[static_cast<std::size_t>(n - 1)];
            if (!DiffersFromNotGiven(value) || !ReadsAsNotGiven(value)) continue;
            RecordMessage(msg::DeckValueReadsAsNotGiven, rs_, lineNumber, n, fileLine_, 0, value);
            value = NotGivenReal;
            if (countLine) NoteDeckValuesLost(lineNumber);
            countLine = false;
            dropped = true;
        }
        return dropped;
    }
    void PropertyLine(Int lineNumber, Int errorColumn);
    //! The column of the first comma of the line's fields with a digit right
    //! before and after it; 0 when there is none.
    Int DecimalCommaColumn() const {
        const Int width = std::clamp<Int>(fieldMode_, kNarrowestLine, InputLineText::Length);
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        for (Int c = 6 + lead_; c < width; ++c)
            if (line_(c) == ',' && digit(line_(c - 1)) && digit(line_(c + 1))) return c;
        return 0;
    }

    //! The fields parsed from the current line.
    std::span<Real> Parsed() { return std::span<Real>(fields_).first(static_cast<std::size_t>(parsedCount_)); }
    Real Field(Int n) const {
        return n >= 1 && n <= parsedCount_ ? fields_[static_cast<std::size_t>(n - 1)] : NotGivenReal;
    }
    //! Fields 1 to 6 into six consecutive items.
    template <typename Item>
    void Put(Item&& item) {
        for (Int j = 1; j <= 6; ++j) item(j) = Field(j);
    }

    PrintControl& pc_;
    Int& state_;
    Int& runType_;
    RunStatus& rs_;

    InputLineText line_{};
    //! The line of the input file `line_` was read from, which the warnings
    //! name; 0 at its end.
    Int fileLine_ = 0;
    std::array<Real, kChangeFieldCount> fields_{};
    Int parsedCount_ = 0;
    Int lead_ = 0;
    Int savedPrinter_ = 0;
    Int savedColumns_ = 0;
    Int fieldMode_ = kFreeFieldMode;
    Int fieldCount_ = kRunFieldCount;
    Int optsCount_ = 0;
    Int geomCount_ = 0;
    Int subBlockCount_ = 0;
    Int procCount_ = 0;
    Int finsCount_ = 0;
    Int changeBlock_ = 0;
    Int unitCode_ = 0;
    Int count106_ = 0, count110_ = 0, count111_ = 0, count112_ = 0, count115_ = 0, count121_ = 0, count122_ = 0;
    Int count136_ = 0, count137_ = 0, count203_ = 0, count710_ = 0;
    Int oldState_ = 0;
    //! Whether the open run has a START line behind it: true at entry unless the
    //! deck has just begun (a call never returns lines that had none).
    bool runOpened_ = false;
    //! The data lines of one place each (a line number in its block) that this
    //! run has given, the second form of a line (133A) after the first.
    static constexpr Int kLineNumbers = 1000;
    static constexpr Int kLineForms = 2;
    static constexpr Int kGivenSlots = kLineNumbers * kLineForms * (kMaxSubBlocks + 1);
    std::bitset<kGivenSlots> given_;
    //! Warning 78 when the run has given this line before: the later line
    //! replaces the earlier one. A change run replaces lines by design.
    void NoteGiven(Int lineNumber, Int block, Int form = 0) {
        if (state_ != kDeckInRun || lineNumber < 0 || lineNumber >= kLineNumbers || block < 0 || block > kMaxSubBlocks)
            return;
        const auto at = static_cast<std::size_t>((block * kLineForms + form) * kLineNumbers + lineNumber);
        if (given_.test(at)) RecordMessage(msg::DeckLineRepeated, rs_, lineNumber, block, fileLine_);
        given_.set(at);
    }
};

void DeckReader::Read(Int unit) {
    unit_ = unit;
    savedPrinter_ = pc_(kPcPrinterUnit);
    savedColumns_ = pc_(kPcColumnUnit);
    // Nothing is echoed before a START or CHANGE line of this call.
    pc_(kPcPrinterUnit) = 0;
    pc_(kPcColumnUnit) = 0;
    deckReaderState.DeckListingCode = 3;
    deckReaderState.DeckEchoCode = 0;
    deckReaderState.DeckFieldFormat = kFreeFields;
    // A value lost or a control word misspelt in one run of a deck never
    // keeps a later run from being made.
    deckReaderState.Findings = DeckReaderState::RunFindings{};
    if (state_ == kDeckAtStart) ResetDeckStore();
    oldState_ = state_;
    runOpened_ = state_ != kDeckAtStart;
    if (state_ == kDeckInChange || state_ == kDeckInContinued) {
        // The previous call ended at a CHANGE line that closed an unclosed run:
        // its change data are read now, with every field and the echo it chose.
        OpenChangeListing(false);
    }

    while (true) {
        // A deck may be long: the host's stop is looked at on every line.
        HonourStopRequest();
        Int c1 = 0, c2 = 0, c3 = 0, lineNumber = 0, errorColumn = 0;
        ParseInputLine(unit, fieldMode_, fieldCount_, line_, c1, c2, c3, lineNumber, fields_, errorColumn);
        parsedCount_ = fieldCount_;
        const bool endOfFile = errorColumn == kEndOfInput;
        fileLine_ = endOfFile ? 0 : UnitLineNumber(unit);
        deckReaderState.FileLine = fileLine_;
        if (!endOfFile) {
            EchoLine();
            if (c1 == kCodeBlank || c1 == kCodeComment) continue;
        } else {
            c1 = kCodeFinish;
        }
        lead_ = line_(1) == ' ' ? 1 : 0;
        if (!endOfFile && (c1 < kCodeStart || c1 > kCodeFinish)) deckReaderState.RunDataLines += 1;

        if ((state_ == kDeckInChange || state_ == kDeckInContinued) && !endOfFile) {
            Int passOn = 0;
            StoreChangeData(pc_, lineNumber, line_, fileLine_, Parsed(), passOn, changeBlock_, rs_);
            if (passOn == 0) {
                WarnCutNumber(lineNumber, errorColumn);
                continue;
            }
        }
        if (lineNumber == 115 && errorColumn >= 5 && errorColumn <= 19) TakeLayerTypeLetter(errorColumn);

        if (c1 >= kCodeStart && c1 <= kCodeFinish) {
            if (ControlLine(c1, endOfFile)) return;
            continue;
        }
        if (lineNumber >= 300 && lineNumber <= 499 && parsedCount_ < kPropertyFieldCount) {
            // The list form with a factor holds thirteen fields.
            Int e = 0;
            ParseInputLine(0, fieldMode_, kPropertyFieldCount, line_, c1, c2, c3, lineNumber, fields_, e);
            parsedCount_ = kPropertyFieldCount;
            // The parse of all thirteen fields decides where the line's first
            // character that no number holds stands.
            errorColumn = e;
        }
        DataLine(lineNumber, errorColumn);
    }
}

void DeckReader::EchoLine() {
    const Int echo = deckReaderState.DeckEchoCode;
    const std::string record = "     " + std::string(line_.sub(1, 72));
    if ((echo == 1 || echo == 3) && pc_(kPcPrinterUnit) > 0) {
        WriteLine(pc_(kPcPrinterUnit), record);
        pc_(kPcLineCount) += 1;
        if (pc_(kPcLineCount) >= pc_(kPcLinesPerPage)) pc_(kPcLineCount) = 0;
    }
    if ((echo == 2 || echo == 3) && pc_(kPcColumnUnit) > 0) WriteLine(pc_(kPcColumnUnit), record);
}

void DeckReader::EchoWithHeading(std::string_view heading, bool withLine) {
    const Int echo = deckReaderState.DeckEchoCode;
    const std::string record = "     " + std::string(line_.sub(1, 72));
    auto write = [&](Int unit) {
        WriteLine(unit, "");
        WriteLine(unit, heading);
        WriteLine(unit, "");
        if (withLine) WriteLine(unit, record);
    };
    if ((echo == 1 || echo == 3) && pc_(kPcPrinterUnit) > 0) {
        write(pc_(kPcPrinterUnit));
        pc_(kPcLineCount) += withLine ? 4 : 3;
    }
    if ((echo == 2 || echo == 3) && pc_(kPcColumnUnit) > 0) write(pc_(kPcColumnUnit));
}

void DeckReader::OpenChangeListing(bool withLine) {
    if (!withLine) {
        pc_(kPcPrinterUnit) = savedPrinter_;
        pc_(kPcColumnUnit) = savedColumns_;
        deckReaderState.DeckEchoCode = 3;
    }
    fieldCount_ = kChangeFieldCount;
    AdvancePage(pc_, -100);
    EchoWithHeading(kChangeHeading, withLine);
}

void DeckReader::TakeLayerTypeLetter(Int& errorColumn) {
    // Line 115 may give its first item, the layer type, as a capital letter:
    // A reads 11, B 12 ... Z 36. A letter anywhere else, or another character,
    // stays a wrong character of the line.
    const char kept = line_(errorColumn);
    if (kept < 'A' || kept > 'Z') return;
    for (Int c = 5 + lead_; c < errorColumn; ++c)
        if (line_(c) != ' ') return;
    const Int letterColumn = errorColumn;
    line_(letterColumn) = '*';
    Int c1 = 0, c2 = 0, c3 = 0, lineNumber = 0;
    ParseInputLine(-1, fieldMode_, fieldCount_, line_, c1, c2, c3, lineNumber, fields_, errorColumn);
    line_(letterColumn) = kept;
    fields_[0] = 10.0 + static_cast<Real>(kept - 'A' + 1);
}

void DeckReader::DropLinesWithoutStart() {
    state_ = kDeckAtStart;
    fieldCount_ = kRunFieldCount;
}

bool DeckReader::ControlLine(Int firstCode, bool endOfFile) {
    FixedText<10> words;
    Int echo = deckReaderState.DeckEchoCode;
    Int format = deckReaderState.DeckFieldFormat;
    // A deck holds at most the driver's number of runs, START lines without
    // EXEC included: a START or CHANGE line beyond them ends the deck unread.
    if ((firstCode == kCodeStart || firstCode == kCodeChange) && pc_(kPcRunNumber) > RunDriverState::MaxRunsPerDeck) {
        // Said on the listings of the run before, the last the deck holds; the
        // runs not read are counted, this one included, and fail the deck.
        pc_(kPcPrinterUnit) = savedPrinter_;
        pc_(kPcColumnUnit) = savedColumns_;
        ReportRunLimit(pc_, rs_);
        RecordMessage(msg::DeckRunsBeyondLimit, rs_, 1 + CountRunsLeftInDeck(unit_),
                      RunDriverState::MaxRunsPerDeck + 1);
        state_ = kDeckFinished;
        return true;
    }
    switch (firstCode) {
        case kCodeStart:
            Start();
            runOpened_ = true;
            return false;
        case kCodeExec:
            oldState_ = state_;
            ParseControlLine(pc_, line_, fileLine_, state_, words, format, echo, rs_);
            if (oldState_ == kDeckAtStart || oldState_ == kDeckAfterExec) Warn(kWarningUnexpectedControl, 0, 0);
            // Lines that no START line opened are no run: they are dropped (the
            // I4 of their first control line has named them) and the reading goes on.
            if (!runOpened_) {
                DropLinesWithoutStart();
                return false;
            }
            return true;
        case kCodeChange: {
            oldState_ = state_;
            pc_(kPcPrinterUnit) = savedPrinter_;
            pc_(kPcColumnUnit) = savedColumns_;
            ParseControlLine(pc_, line_, fileLine_, state_, words, format, echo, rs_);
            if (line_(8 + lead_) == '=') {
                constexpr std::string_view kContinued = "CONT";
                Int lastWrong = 0;
                for (Int i = 0; i < 4; ++i)
                    if (line_(9 + lead_ + i) != kContinued[static_cast<std::size_t>(i)]) lastWrong = 9 + lead_ + i;
                if (lastWrong > 0) Warn(kWarningIncorrectCharacter, 0, lastWrong);
                state_ = kDeckInContinued;
            }
            deckReaderState.DeckEchoCode = 3;
            if (oldState_ != kDeckAfterExec) {
                Warn(kWarningUnexpectedControl, 0, 0);
                // The CHANGE line closes the open run; its change data come next
                // call. Open lines that no START line opened are no run: the
                // change run goes on here, with nothing to change.
                if ((oldState_ == kDeckInRun || oldState_ == kDeckInChange) && runOpened_) return true;
            }
            OpenChangeListing(true);
            return false;
        }
        default:  // FINISH, or the end of the file
            oldState_ = state_;
            if (endOfFile)
                Warn(state_ != kDeckAtStart ? kWarningEndOfFile : kWarningNoData, 0, 0);
            else
                ParseControlLine(pc_, line_, fileLine_, state_, words, format, echo, rs_);
            if (oldState_ != kDeckAfterExec) Warn(kWarningUnexpectedControl, 0, 0);
            state_ = kDeckFinished;
            return true;
    }
}

void DeckReader::Start() {
    DeckReaderState& dr = deckReaderState;
    oldState_ = state_;
    pc_(kPcPrinterUnit) = savedPrinter_;
    pc_(kPcColumnUnit) = savedColumns_;
    FixedText<10> words;
    ParseControlLine(pc_, line_, fileLine_, state_, words, dr.DeckFieldFormat, dr.DeckEchoCode, rs_);
    if (pc_(kPcScratchUnit) > 0) numberedUnits.Rewind(pc_(kPcScratchUnit));
    // Each START line sets the field mode of its own run.
    fieldMode_ = dr.DeckFieldFormat == kFixedFields ? kFixedFieldMode : kFreeFieldMode;
    if (pc_(kPcPrinterUnit) == 0) dr.DeckListingCode = 2;
    if (pc_(kPcColumnUnit) == 0) dr.DeckListingCode = 1;
    fieldCount_ = kRunFieldCount;
    ResetDeckStore();
    dr.RunDataLines = 0;
    given_.reset();
    FormatRunDate(deckStore.DeckRunDate);

    const Int programCode = ProgramCodeOfLetters(words.sub(1, 4));
    if (programCode == 0) {
        Warn(kWarningIncorrectCharacter, 0, 7 + lead_);
        deckStore.DeckOptionValues(3, 7) = 0.0;
    }
    if (oldState_ == kDeckInRun || oldState_ == kDeckInChange) Warn(kWarningUnexpectedControl, 0, 0);
    const std::string_view run = words.sub(6, 10);
    if (run != "SIMUL" && run != "LENGT" && run != "TSFLO" && run != "DESIG")
        Warn(kWarningIncorrectCharacter, 0, 19 + lead_);
    // Without a run word the program's own run type holds.
    const ProgramCodeRow* programRow = FindProgramCode(programCode);
    runType_ = programRow != nullptr ? programRow->defaultRunType : kRunTypeSimulation;
    if (run == "DESIG") runType_ = kRunTypeDesign;
    if (run == "SIMUL") runType_ = kRunTypeSimulation;
    if (run == "CHECK") runType_ = kRunTypeCheck;
    if (run == "TSFLO") runType_ = kRunTypeThermosiphonFlow;
    if (run == "LENGT") runType_ = kRunTypeLength;
    dr.DeckProgramCode = programCode;
    dr.DeckRunType = runType_;

    AdvancePage(pc_, -100);
    EchoWithHeading(kInputHeading, true);

    // The reset of the property input clears the run status; the counts stay.
    const Int errors = rs_(kRunErrors);
    const Int warnings = rs_(kRunWarnings);
    StorePropertyInputLine(pc_, kPropertyReset, fieldMode_, {}, line_, rs_);
    rs_(kRunErrors) += errors;
    rs_(kRunWarnings) += warnings;
}

//! The option lines 010, 011, 020, 021, 022, 012 and 023, rows 1 to 7 of the
//! option values in this order; 0 for another line.
Int OptionRowOf(Int lineNumber) {
    constexpr std::array<Int, 7> kOptionLines{10, 11, 20, 21, 22, 12, 23};
    const auto at = std::find(kOptionLines.begin(), kOptionLines.end(), lineNumber);
    return at == kOptionLines.end() ? 0 : static_cast<Int>(at - kOptionLines.begin()) + 1;
}

//! A line whose six values go to one row of a deck array, the row fixed by its
//! line number: the block it belongs to, the group of the line counts it is
//! counted in, and the cell of value j.
struct ValueLineRow {
    Int first, last;  //!< line numbers
    DeckBlock block;
    Int countGroup;
    Real& (*cell)(DeckStore& d, Int j, Int lineNumber, Int block);
};
constexpr std::array<ValueLineRow, 8> kValueLines{{
    {102, 105, DeckBlock::Exchanger, 2,
     [](DeckStore& d, Int j, Int n, Int) -> Real& { return d.DeckExchangerValues(j, n - 101); }},
    {123, 123, DeckBlock::Exchanger, 3,
     [](DeckStore& d, Int j, Int, Int) -> Real& { return d.DeckCircuitValues(j, 2, 1); }},
    {132, 132, DeckBlock::Stream, 4,
     [](DeckStore& d, Int j, Int, Int s) -> Real& { return d.DeckStreamGeometryValues(j, 2, s); }},
    {135, 135, DeckBlock::Stream, 5,
     [](DeckStore& d, Int j, Int, Int s) -> Real& { return d.DeckStreamPassValues(j, 1, s); }},
    {141, 145, DeckBlock::Stream, 6,
     [](DeckStore& d, Int j, Int n, Int s) -> Real& { return d.DeckDistributorValues(j, n - 140, s); }},
    {202, 202, DeckBlock::Process, 7,
     [](DeckStore& d, Int j, Int, Int p) -> Real& { return d.DeckStreamProcessValues(j, 1, p); }},
    {204, 207, DeckBlock::Process, 7,
     [](DeckStore& d, Int j, Int n, Int p) -> Real& { return d.DeckStreamProcessValues(j, n - 198, p); }},
    {702, 703, DeckBlock::Fins, 8,
     [](DeckStore& d, Int j, Int n, Int f) -> Real& { return d.DeckFinValues(j, n - 701, f); }},
}};

//! A line that may be repeated, each repeat filling the next row up to a
//! limit: its counter, the limit, what a repeat past the limit still does, the
//! group of the line counts, and the cell of value j of repeat k.
struct RepeatedLineRow {
    Int lineNumber;
    DeckBlock block;
    Int DeckReader::*counter;
    Int limit;
    PastLimit past;
    Int countGroup;
    Real& (*cell)(DeckStore& d, Int j, Int k, Int block);
};

// The repeated lines; a table of the reader's own, since their counters are
// its members.
const std::array<RepeatedLineRow, 10>& DeckReader::RepeatedLines() {
    static constexpr std::array<RepeatedLineRow, 10> kRows{{
        {106, DeckBlock::Exchanger, &DeckReader::count106_, 2, PastLimit::CheckedAndCounted, 2,
         [](DeckStore& d, Int j, Int k, Int) -> Real& { return d.DeckExchangerValues(j, 4 + k); }},
        {111, DeckBlock::Exchanger, &DeckReader::count111_, DeckStore::LayerStreamRows, PastLimit::Ignored, 9,
         [](DeckStore& d, Int j, Int k, Int) -> Real& { return d.DeckLayerStreamValues(j, k); }},
        {112, DeckBlock::Exchanger, &DeckReader::count112_, DeckStore::LayerFractionRows, PastLimit::Ignored, 10,
         [](DeckStore& d, Int j, Int k, Int) -> Real& { return d.DeckLayerFractionValues(j, k); }},
        {115, DeckBlock::Exchanger, &DeckReader::count115_, DeckStore::LayerSequenceEntries, PastLimit::Ignored, 11,
         [](DeckStore& d, Int j, Int k, Int) -> Real& { return d.DeckLayerSequenceValues(j, 1, k); }},
        {121, DeckBlock::Exchanger, &DeckReader::count121_, 2, PastLimit::CheckedAndCounted, 3,
         [](DeckStore& d, Int j, Int, Int) -> Real& { return d.DeckCircuitValues(j, 1, 1); }},
        {122, DeckBlock::Exchanger, &DeckReader::count122_, 2, PastLimit::CheckedAndCounted, 3,
         [](DeckStore& d, Int j, Int, Int) -> Real& { return d.DeckCircuitValues(j, 1, 2); }},
        {136, DeckBlock::Stream, &DeckReader::count136_, 2, PastLimit::Checked, 5,
         [](DeckStore& d, Int j, Int k, Int s) -> Real& { return d.DeckStreamPassValues(j, 1 + k, s); }},
        {137, DeckBlock::Stream, &DeckReader::count137_, 2, PastLimit::Checked, 5,
         [](DeckStore& d, Int j, Int k, Int s) -> Real& { return d.DeckStreamPassValues(j, 3 + k, s); }},
        {203, DeckBlock::Process, &DeckReader::count203_, 4, PastLimit::Checked, 7,
         [](DeckStore& d, Int j, Int k, Int p) -> Real& { return d.DeckStreamProcessValues(j, 1 + k, p); }},
        {710, DeckBlock::Fins, &DeckReader::count710_, 9, PastLimit::Checked, 8,
         [](DeckStore& d, Int j, Int k, Int f) -> Real& { return d.DeckFinValues(j, 2 + k, f); }},
    }};
    return kRows;
}

void DeckReader::CheckCharacters(Int lineNumber, Int errorColumn) {
    bool lost = errorColumn > 0;
    if (lost) WarnLostValues(lineNumber, errorColumn);
    if (RefuseValuesReadAsNotGiven(lineNumber, !lost)) lost = true;
    if (lost) {
        DeckReaderState& dr = deckReaderState;
        if (dr.Findings.DataLinesWithLostValues == 0) {
            dr.Findings.FirstDataLineWithLostValues = lineNumber;
            dr.Findings.FirstDataFileLineWithLostValues = fileLine_;
        }
        dr.Findings.DataLinesWithLostValues += 1;
    }
}

Int DeckReader::BlockOf(DeckBlock block) const {
    // The latest line 131, PROC header or FINS header; in a change run the
    // block that the change data selected.
    const bool changeRun = state_ == kDeckInChange;
    switch (block) {
        case DeckBlock::Stream: return changeRun ? changeBlock_ : subBlockCount_;
        case DeckBlock::Process: return changeRun ? changeBlock_ : procCount_;
        case DeckBlock::Fins: return changeRun ? changeBlock_ : finsCount_;
        default: return 1;
    }
}

bool DeckReader::BlockTakes(DeckBlock block, Int lineNumber) {
    // A line of a sub-block, PROC or FINS block needs its header before it and
    // its block within the store; the option and exchanger lines are taken
    // from the first OPTS and GEOM block only.
    auto headed = [&](Int header, Int count, Int limit) {
        if (count > limit) return false;
        const Int b = BlockOf(block);
        if (b <= 0) {
            Warn(kWarningHeaderMissing, lineNumber, header);
            return false;
        }
        return b <= limit;
    };
    switch (block) {
        case DeckBlock::Options: return optsCount_ <= 1;
        case DeckBlock::Exchanger: return geomCount_ <= 1;
        case DeckBlock::Stream:
            if (geomCount_ > 1) return false;
            if (BlockOf(block) <= 0) {
                Warn(kWarningHeaderMissing, lineNumber, 131);
                return false;
            }
            return subBlockCount_ <= kMaxSubBlocks && BlockOf(block) <= kMaxSubBlocks;
        case DeckBlock::Process: return headed(201, procCount_, kMaxProcBlocks);
        case DeckBlock::Fins: return headed(701, finsCount_, kMaxFinsBlocks);
    }
    return false;
}

bool DeckReader::OptionLine(Int lineNumber, Int errorColumn) {
    DeckStore& d = deckStore;
    const Int optionRow = OptionRowOf(lineNumber);
    const bool flagLine = lineNumber >= 90 && lineNumber <= 99;
    if (optionRow == 0 && !flagLine) return false;
    if (!BlockTakes(DeckBlock::Options, lineNumber)) return true;
    CheckCharacters(lineNumber, errorColumn);
    NoteGiven(lineNumber, 1);
    if (optionRow > 0) {
        Put([&](Int j) -> Real& { return d.DeckOptionValues(j, optionRow); });
        d.DeckLineCounts(1) += 1;
    } else {
        const Int row = lineNumber - 90 + 1;
        Put([&](Int j) -> Real& { return d.DeckFlagValues(j, row); });
        d.DeckFlagLineGiven(row) = 1;
    }
    return true;
}

bool DeckReader::ValueLine(Int lineNumber, Int errorColumn) {
    DeckStore& d = deckStore;
    for (const ValueLineRow& row : kValueLines) {
        if (lineNumber < row.first || lineNumber > row.last) continue;
        if (!BlockTakes(row.block, lineNumber)) return true;
        CheckCharacters(lineNumber, errorColumn);
        const Int b = BlockOf(row.block);
        NoteGiven(lineNumber, b);
        Put([&](Int j) -> Real& { return row.cell(d, j, lineNumber, b); });
        d.DeckLineCounts(row.countGroup) += 1;
        return true;
    }
    for (const RepeatedLineRow& row : RepeatedLines()) {
        if (lineNumber != row.lineNumber) continue;
        if (!BlockTakes(row.block, lineNumber)) return true;
        Int& count = this->*row.counter;
        if (row.past == PastLimit::Ignored && ++count > row.limit) return true;
        CheckCharacters(lineNumber, errorColumn);
        if (row.past == PastLimit::CheckedAndCounted) d.DeckLineCounts(row.countGroup) += 1;
        if (row.past != PastLimit::Ignored && ++count > row.limit) return true;
        const Int b = BlockOf(row.block);
        Put([&](Int j) -> Real& { return row.cell(d, j, count, b); });
        if (row.past != PastLimit::CheckedAndCounted) d.DeckLineCounts(row.countGroup) += 1;
        return true;
    }
    return false;
}

bool DeckReader::HeaderOrTextLine(Int lineNumber) {
    DeckStore& d = deckStore;
    switch (lineNumber) {
        case 1:
            ParseBlockHeaderLine(pc_, 1, "OPTS", optsCount_, 1, line_, fileLine_, unitCode_, rs_);
            // Only the first OPTS block gives the options their unit system.
            if (optsCount_ == 1) d.DeckUnitCodes(kOptsUnitCode) = unitCode_;
            return true;
        case 2: {
            ParseTitleLine(line_, d.DeckJobName, d.DeckTitle);
            const std::string record = std::string(" ").append(d.DeckJobName.str()).append(d.DeckTitle.str());
            const Int echo = deckReaderState.DeckEchoCode;
            if (pc_(kPcColumnUnit) > 0 && (echo == 0 || echo == 1)) WriteLine(pc_(kPcColumnUnit), record);
            if (pc_(kPcScratchUnit) > 0) WriteLine(pc_(kPcScratchUnit), record);
            return true;
        }
        case 3:
        case 4:
        case 5: d.DeckTextLines(lineNumber - 2) = line_.sub(5 + lead_, 72); return true;
        case 101:
            count106_ = count110_ = count111_ = count112_ = count121_ = count122_ = count136_ = count137_ = 0;
            if (state_ == kDeckInRun) {
                ParseBlockHeaderLine(pc_, 101, "GEOM", geomCount_, 1, line_, fileLine_, unitCode_, rs_);
                if (geomCount_ == 1) d.DeckUnitCodes(kGeomUnitCode) = unitCode_;
            }
            return true;
        case 201:
            count203_ = 0;
            if (state_ == kDeckInRun) {
                ParseBlockHeaderLine(pc_, 201, "PROC", procCount_, kMaxProcBlocks, line_, fileLine_, unitCode_, rs_);
                if (procCount_ == 1) d.DeckUnitCodes(kProcUnitCode) = unitCode_;
            }
            return true;
        case 701:
            count710_ = 0;
            if (state_ == kDeckInRun) {
                ParseBlockHeaderLine(pc_, 701, "FINS", finsCount_, kMaxFinsBlocks, line_, fileLine_, unitCode_, rs_);
                if (finsCount_ == 1) d.DeckUnitCodes(kFinsUnitCode) = unitCode_;
            }
            return true;
        default: return false;
    }
}

bool DeckReader::OwnFormLine(Int lineNumber, Int errorColumn) {
    DeckStore& d = deckStore;
    switch (lineNumber) {
        case 110: {
            if (geomCount_ > 1 || ++count110_ > DeckStore::PatternLines) return true;
            if (line_(65 + lead_) != ' ')
                Warn(kWarningIncorrectCharacter, lineNumber, 65 + lead_);
            else if (line_(66 + lead_) != ' ')
                Warn(kWarningIncorrectCharacter, lineNumber, 66 + lead_);
            d.DeckLayerPattern(count110_) = line_.sub(5 + lead_, 64 + lead_);
            d.DeckLayerPatternLabels(count110_) = line_.sub(1 + lead_, 4 + lead_);
            d.DeckLineCounts(12) += 1;
            return true;
        }
        case 116:
            if (geomCount_ > 1 || count115_ > DeckStore::LayerSequenceEntries) return true;
            if (count115_ < 1) {
                // No line 115 yet: the line has no entry to complete.
                Warn(kWarningHeaderMissing, lineNumber, 115);
                return true;
            }
            CheckCharacters(lineNumber, errorColumn);
            Put([&](Int j) -> Real& { return d.DeckLayerSequenceValues(j, 2, count115_); });
            d.DeckLineCounts(11) += 1;
            return true;
        case 131: {
            if (geomCount_ > 1) return true;
            ++subBlockCount_;
            if (subBlockCount_ > kMaxSubBlocks) Warn(kWarningTooManySubBlocks, 131, 0);
            count136_ = count137_ = 0;
            CheckCharacters(lineNumber, errorColumn);
            const Int s = BlockOf(DeckBlock::Stream);
            if (subBlockCount_ > kMaxSubBlocks || s < 1 || s > kMaxSubBlocks) return true;
            Put([&](Int j) -> Real& { return d.DeckStreamGeometryValues(j, 1, s); });
            d.DeckLineCounts(4) += 1;
            return true;
        }
        case 133: {
            // Line 133A holds the second main fin of the stream.
            if (!BlockTakes(DeckBlock::Stream, lineNumber)) return true;
            CheckCharacters(lineNumber, errorColumn);
            const Int row = line_(4 + lead_) == 'A' ? 4 : 3;
            const Int s = BlockOf(DeckBlock::Stream);
            NoteGiven(lineNumber, s, row == 4 ? 1 : 0);
            Put([&](Int j) -> Real& { return d.DeckStreamGeometryValues(j, row, s); });
            d.DeckLineCounts(4) += 1;
            return true;
        }
        default: return false;
    }
}

void DeckReader::DataLine(Int lineNumber, Int errorColumn) {
    if (OptionLine(lineNumber, errorColumn) || HeaderOrTextLine(lineNumber) || ValueLine(lineNumber, errorColumn) ||
        OwnFormLine(lineNumber, errorColumn))
        return;
    if (lineNumber >= 300 && lineNumber <= 499) {
        PropertyLine(lineNumber, errorColumn);
        return;
    }
    if (state_ != kDeckAtStart) Warn(kWarningUnrecognisedLine, lineNumber, 0);
}

void DeckReader::PropertyLine(Int lineNumber, Int errorColumn) {
    // The set headers 301 and 401 hold a letter and a name, no number: only a
    // cut number is warned about there. On every other property line a
    // character that is not part of a number loses that value and the ones
    // after it, as on any data line: the warning names it, and the property
    // data are then not "without warnings".
    if (lineNumber == 301 || lineNumber == 401) {
        WarnCutNumber(lineNumber, errorColumn);
    } else if (const Int comma = DecimalCommaColumn(); comma > 0 && (errorColumn <= 0 || comma < errorColumn)) {
        // A comma between two digits is a decimal comma far more often than
        // two values: a point of a curve would split in two and shift the
        // points after it. It is read as a character no number holds.
        const char kept = line_(comma);
        line_(comma) = '?';
        Int c1 = 0, c2 = 0, c3 = 0, parsedLine = 0;
        ParseInputLine(0, fieldMode_, parsedCount_, line_, c1, c2, c3, parsedLine, fields_, errorColumn);
        line_(comma) = kept;
        WarnLostValues(lineNumber, errorColumn);
        propertyInputStore().LinesWithFindings += 1;
    } else if (errorColumn > 0) {
        WarnLostValues(lineNumber, errorColumn);
        propertyInputStore().LinesWithFindings += 1;
    }
    deckReaderState.FilingChangeRunLine = state_ == kDeckInChange || state_ == kDeckInContinued ? 1 : 0;
    StorePropertyInputLine(pc_, state_ == kDeckInChange ? kPropertyChangeLine : kPropertyFileLine, lineNumber, Parsed(),
                           line_, rs_);
    deckReaderState.FilingChangeRunLine = 0;
}

}  // namespace

namespace {

// Reads the lines of the deck on `unit` from where it stands and hands each
// line's first code, line number and text to `visit` until it returns false
// or the file ends; a stop the host asked ends the reading too (the host's
// stop is looked at on every line).
template <typename Visit>
void ScanDeckLines(Int unit, Visit&& visit) {
    InputLineText line{};
    std::array<Real, 1> field{};
    while (!StopRequestSet()) {
        Int c1 = 0, c2 = 0, c3 = 0, lineNumber = 0, errorColumn = 0;
        ParseInputLine(unit, kFreeFieldMode, 1, line, c1, c2, c3, lineNumber, field, errorColumn);
        if (errorColumn == kEndOfInput || !visit(c1, lineNumber, line)) return;
    }
}

}  // namespace

Int CountRunsLeftInDeck(Int unit) {
    Int runs = 0;
    ScanDeckLines(unit, [&](Int code, Int, const InputLineText&) {
        if (code == kCodeStart || code == kCodeChange) ++runs;
        return code != kCodeFinish;
    });
    // A count cut short by a stop is never reported.
    HonourStopRequest();
    return runs;
}

FixedText<69> FirstRunTitleRecord(Int unit) {
    FixedText<69> record;
    ScanDeckLines(unit, [&](Int code, Int lineNumber, const InputLineText& line) {
        if (code == kCodeExec || code == kCodeFinish) return false;
        if ((code >= kCodeStart && code <= kCodeFinish) || lineNumber != 2) return true;
        // The record the reader writes for the line: a blank, the job name, the title.
        FixedText<10> jobName;
        FixedText<58> title;
        ParseTitleLine(line, jobName, title);
        record = std::string(" ").append(jobName.str()).append(title.str());
        return false;
    });
    numberedUnits.Rewind(unit);
    return record;
}

void ReadInputDeck(PrintControl& printControl, Int unit, Int& deckReadState, Int& runType, RunStatus& runStatus) {
    DeckReader reader(printControl, deckReadState, runType, runStatus);
    reader.Read(unit);
    // Once the reader is done, no line of the input file is at hand: the
    // property lines filed later (those of a property bank) name none. (A
    // stop ends the run, and the next run's reader comes before its bank.)
    deckReaderState.FileLine = 0;
}

}  // namespace pf
