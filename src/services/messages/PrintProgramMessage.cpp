/*
 * Turns a message row and the parameters a, b and x into printed lines on up to three units.
 * PrintProgramMessage checks the family, counts the message, marks the design status, reserves
 * page space and writes the separator before it builds the text. MessageTexts then goes by
 * severity to one of three switches, which append finished lines to one list, and that list is
 * copied to each unit in use. Counting goes to the caller's run status, while marking changes the
 * global designStatusWords. Both happen even for a message that ends up with no text.
 */
#include "services/messages/PrintProgramMessage.hpp"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/messages/PrintedMessageTexts.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/NearestInteger.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

using Lines = std::vector<std::string>;

// The reservation is made before the text is built, so it is a fixed number and does not follow
// the lines that a message really produces.
constexpr Int kLinesOfMessage = 5;  // reserved on the page for an error or a warning
constexpr Int kLinesOfNote = 6;     // and for a note

// The characters that a layer or layer-type code selects by its position.
constexpr std::string_view kCodeAlphabet = "0123456789*ABCDEFGHIJKLMNOPQRSTUVWXYZ/()| ";
// Positions start at 0: the digits take 0 to 9, the asterisk 10, A to Z 11 to 36, and the last
// five signs 37 to 41. Adding or moving a character shifts the meaning of every code after it.
static_assert(kCodeAlphabet.size() == 42);
// This is the position of the asterisk, one before A, because layer types count from 1: type 1
// gives 10 + 1 = 11, which is A, and type 26 gives 36, which is Z.
constexpr Int kAlphabetFirstLetter = 10;  // layer type 1 is A

//! The character at position p of the code alphabet; a position outside it is
//! a fault of the caller, which passes layer codes it has checked.
std::string CodeCharacter(Int p) {
    // The test is made on the signed value, before the cast below, which would turn a negative
    // position into a huge index.
    if (p < 0 || p >= static_cast<Int>(kCodeAlphabet.size()))
        throw InternalError("PrintProgramMessage", p, static_cast<Int>(kCodeAlphabet.size()) - 1);
    return std::string(1, kCodeAlphabet[static_cast<std::size_t>(p)]);
}
// Takes a real because the code arrives in the parameter x; 11.0 becomes position 11 and gives A.
std::string Code(Real v) { return CodeCharacter(NearestInteger(v)); }
// Gives a letter for n from 1 to 26 only. The range check covers the whole alphabet, so 0 gives
// the asterisk instead of an error.
std::string Letter(Int n) { return CodeCharacter(kAlphabetFirstLetter + n); }

// The distributor end named by an ERROR 28.
std::string_view Position(Int b) {
    // Each word is padded to six characters, so the printed text keeps its width whichever end is
    // named. Any value other than 2, 3 or 4 counts as the inlet.
    switch (b) {
        case 2: return "OUTLET";
        case 3: return "   RE-";
        case 4: return "RE-IN.";
        default: return " INLET";
    }
}
// Any value that does not round to 2 gives TYPE.
std::string_view Aspect(Real x) { return NearestInteger(x) == 2 ? "SIDE" : "TYPE"; }

Int Magnitude(Int b) { return b < 0 ? -b : b; }

//! Appends the records of one text of a message.
void Put(Lines& out, std::string_view layout, std::initializer_list<FieldValue> values = {}) {
    // One layout can give several records, and each call adds to the end of the list, so the order
    // of the Put calls is the order on paper. Values such as Code(x) are temporaries that live
    // only until the call ends, so they have to be formatted here and not kept.
    for (std::string& record : FormatRecords(layout, values)) out.push_back(std::move(record));
}

//! The texts of a program error; false when it has none.
bool ErrorTexts(const MessageRow& message, Int a, Int b, Real x, Lines& out) {
    // Only the number is compared. The family and the severity have been settled by the callers,
    // and two rows with the same number in one switch would not compile.
    switch (message.number) {
        case msg::PassLengthsTooLong.number: Put(out, PrintedWording(msg::PassLengthsTooLong)); return true;
        case msg::NoProcessData.number: Put(out, PrintedWording(msg::NoProcessData), {a}); return true;
        case msg::NoStreamsAtPosition.number: Put(out, PrintedWording(msg::NoStreamsAtPosition), {x}); return true;
        case msg::FlowPointsTooComplex.number:
            // The printed value is b, while a only selects an extra text: 1 adds layout 1, 4 adds
            // layout 2, and any other value adds nothing.
            Put(out, PrintedWording(msg::FlowPointsTooComplex), {b});
            if (a == 1) Put(out, PrintedWording(msg::FlowPointsTooComplex, 1));
            if (a == 4) Put(out, PrintedWording(msg::FlowPointsTooComplex, 2));
            return true;
        case msg::TooManyFlowCombinations.number: Put(out, PrintedWording(msg::TooManyFlowCombinations)); return true;
        case msg::MixedLongitudinalFlows.number: Put(out, PrintedWording(msg::MixedLongitudinalFlows)); return true;
        case msg::CrossflowStreamsIllegal.number:
            Put(out, PrintedWording(msg::CrossflowStreamsIllegal), {a});
            return true;
        case msg::CrossflowThermosiphonPasses.number:
            Put(out, PrintedWording(msg::CrossflowThermosiphonPasses), {a});
            return true;
        case msg::ThermosiphonFlowDirection.number:
            Put(out, PrintedWording(msg::ThermosiphonFlowDirection), {a, b});
            return true;
        case msg::RedistributionPointUnlocated.number:
            Put(out, PrintedWording(msg::RedistributionPointUnlocated), {a});
            return true;
        case msg::DistributorNotRecognised.number:
            // All three parameters have a part here: a is printed as a number, b becomes the end
            // and x the aspect. With b = 2 and x = 2.0 the words are OUTLET and SIDE.
            Put(out, PrintedWording(msg::DistributorNotRecognised), {a, Position(b), Aspect(x)});
            return true;
        case msg::TooManyLayers.number: Put(out, PrintedWording(msg::TooManyLayers), {a}); return true;
        case msg::NoLayerPattern.number:
            Put(out, PrintedWording(msg::NoLayerPattern));
            // Exactly one of the two endings follows: the second for b = 2, the first for every
            // other value.
            if (b != 2) Put(out, PrintedWording(msg::NoLayerPattern, 1));
            if (b == 2) Put(out, PrintedWording(msg::NoLayerPattern, 2));
            return true;
        case msg::LayerPartnerNotInPattern.number:
            Put(out, PrintedWording(msg::LayerPartnerNotInPattern), {a, b, b});
            return true;
        case msg::LayerStreamWithoutData.number:
            Put(out, PrintedWording(msg::LayerStreamWithoutData), {a});
            return true;
        case msg::StreamWithoutMainLayers.number:
            Put(out, PrintedWording(msg::StreamWithoutMainLayers), {a});
            return true;
        case msg::LayerStreamsOverlap.number:
            // Here x carries a layer code and must round to 0 to 41. Outside that range
            // CodeCharacter throws, after the message has been counted and its separator written.
            Put(out, PrintedWording(msg::LayerStreamsOverlap), {a, b, Code(x)});
            return true;
        case msg::SubstreamRepeated.number: Put(out, PrintedWording(msg::SubstreamRepeated), {a, b}); return true;
        case msg::SubstreamNumberOutOfRange.number:
            // The last two values are neighbours: x = 4 prints 4 and 5.
            Put(out, PrintedWording(msg::SubstreamNumberOutOfRange), {a, b, x, x + 1.0});
            return true;
        case msg::CrossflowPassEmpty.number: Put(out, PrintedWording(msg::CrossflowPassEmpty), {a, b}); return true;
        case msg::TooManyFinTypes.number: Put(out, PrintedWording(msg::TooManyFinTypes), {a}); return true;
        case msg::NoFinDataBank.number: Put(out, PrintedWording(msg::NoFinDataBank)); return true;
        case msg::FinNotInUserBank.number: Put(out, PrintedWording(msg::FinNotInUserBank), {a}); return true;
        case msg::NoFinDataBlock.number: Put(out, PrintedWording(msg::NoFinDataBlock), {a}); return true;
        case msg::FinWithoutFlowArea.number: Put(out, PrintedWording(msg::FinWithoutFlowArea), {a}); return true;
        case msg::EnthalpyTransferTooHigh.number:
            // The value is scaled down for printing: x = 2500 prints as 2.5.
            Put(out, PrintedWording(msg::EnthalpyTransferTooHigh), {a, x / 1000.0});
            return true;
        case msg::LayerTypeNotDefined.number:
            // The layer type is printed as its letter: a = 3 gives position 13, which is C.
            Put(out, PrintedWording(msg::LayerTypeNotDefined), {Letter(a)});
            return true;
        case msg::StreamInNoLayerType.number: Put(out, PrintedWording(msg::StreamInNoLayerType), {a}); return true;
        case msg::LayerTypeRepeatsStream.number:
            Put(out, PrintedWording(msg::LayerTypeRepeatsStream), {a});
            return true;
        case msg::SubstreamRedistributionDiffers.number:
            Put(out, PrintedWording(msg::SubstreamRedistributionDiffers), {a, b});
            return true;
        case msg::RedistributionDistanceMissing.number:
            Put(out, PrintedWording(msg::RedistributionDistanceMissing), {a});
            return true;
        case msg::RedistributionPointOutsideFin.number:
            Put(out, PrintedWording(msg::RedistributionPointOutsideFin), {a});
            return true;
        case msg::RedistributionLayersUnknown.number:
            // An ending is added only for b = 1 or 2; with any other value the first text stands
            // alone.
            Put(out, PrintedWording(msg::RedistributionLayersUnknown), {a});
            if (b == 1) Put(out, PrintedWording(msg::RedistributionLayersUnknown, 1));
            if (b == 2) Put(out, PrintedWording(msg::RedistributionLayersUnknown, 2));
            return true;
        // The caller stops on false and writes no lines, but the message stays counted.
        default: return false;
    }
}

//! The note line of WARNING 33 on the double-banking fractions of a hot
//! layers and b cold layers.
void DoubleBankingNote(Int a, Int b, Real x, Lines& out) {
    // Values within 0.0001 of zero count as zero, so rounding noise does not select the negative
    // or the fractional note. Equal layer counts get no note here.
    if (std::abs(x) < 0.0001) {
        if (b < a) Put(out, PrintedWording(msg::DoubleBankingInconsistent, 1));
        if (a < b) Put(out, PrintedWording(msg::DoubleBankingInconsistent, 2));
    } else if (x < -0.0001) {
        // A clearly negative fraction has its own pair of notes, again chosen by which side has
        // fewer layers and left out when both are equal.
        if (b < a) Put(out, PrintedWording(msg::DoubleBankingInconsistent, 3));
        if (a < b) Put(out, PrintedWording(msg::DoubleBankingInconsistent, 4));
    } else if (x > 1.0001) {
        // Above 1, with the same tolerance, one note serves whatever the layer counts are.
        Put(out, PrintedWording(msg::DoubleBankingInconsistent, 5));
    } else {
        // What is left is a usable fraction, and only these notes print it: a = 10, b = 8 and x =
        // 0.5 gives note 6 with 0.5.
        if (b < a) Put(out, PrintedWording(msg::DoubleBankingInconsistent, 6), {x});
        if (a < b) Put(out, PrintedWording(msg::DoubleBankingInconsistent, 7), {x});
    }
}

//! The texts of a program warning; false when it has none.
bool WarningTexts(const MessageRow& message, Int a, Int b, Real x, Lines& out) {
    switch (message.number) {
        case msg::InletQualityDiffers.number: Put(out, PrintedWording(msg::InletQualityDiffers), {a, x}); return true;
        case msg::ProcessDataRepeated.number: Put(out, PrintedWording(msg::ProcessDataRepeated), {a}); return true;
        case msg::InletEnthalpyInconsistent.number:
            // The second figure is derived from the first, so the two cannot disagree: x = 10
            // prints 10 and 18.
            Put(out, PrintedWording(msg::InletEnthalpyInconsistent), {a, x, 1.8 * x});
            return true;
        case msg::FlowDirectionNotConsistent.number:
            Put(out, PrintedWording(msg::FlowDirectionNotConsistent), {a, b});
            return true;
        case msg::HardwayPorosityReset.number: Put(out, PrintedWording(msg::HardwayPorosityReset), {a, b}); return true;
        case msg::FinHeightsDifferInUse.number:
            // The sign of x says what it holds. A positive x is printed as a number; a negative
            // one is a layer code with its sign turned, so -12.0 gives position 12, which is B.
            // Zero adds no line, yet the case still returns true.
            if (x > 0.0) Put(out, PrintedWording(msg::FinHeightsDifferInUse), {a, b, x});
            if (x < 0.0) Put(out, PrintedWording(msg::FinHeightsDifferInUse, 1), {a, b, Code(-x)});
            return true;
        case msg::FinBlockCountDiffers.number: Put(out, PrintedWording(msg::FinBlockCountDiffers), {a, b}); return true;
        case msg::CalculationStepsChanged.number:
            Put(out, PrintedWording(msg::CalculationStepsChanged), {a, b});
            return true;
        case msg::RedistributorGeometryInconsistent.number:
            // b both allows the text and chooses its wording. With any other value the list stays
            // empty, and only the separator is written.
            if (b == 1 || b == 2)
                Put(out, PrintedWording(msg::RedistributorGeometryInconsistent),
                    {a, x, b == 1 ? "NUMBER OF EXTRA LAYERS (144.6)" : "FRACTION GIVEN IN INPUT (144.6)"});
            return true;
        case msg::LengthInputDiffers.number:
            // One length is printed in two scales: x = 0.254 gives 254 and 10. As above, b outside
            // 1 and 2 leaves the list empty.
            if (b == 1 || b == 2)
                Put(out, PrintedWording(msg::LengthInputDiffers),
                    {b == 1 ? "DIST.TO EFF.LENGTH" : "EFFECTIVE LENGTH", 1000.0 * x, x / 0.0254});
            return true;
        case msg::StreamOutsideEffectiveLength.number:
            Put(out, PrintedWording(msg::StreamOutsideEffectiveLength), {a});
            return true;
        case msg::UnusualLayerPattern.number:
            Put(out, PrintedWording(msg::UnusualLayerPattern));
            // The sign of b picks the ending and is removed before printing: b = -2 prints 2 with
            // layout 1, b = 2 prints 2 with layout 2, and b = 0 adds no ending.
            if (b < 0) Put(out, PrintedWording(msg::UnusualLayerPattern, 1), {a, -b});
            if (b >= 1) Put(out, PrintedWording(msg::UnusualLayerPattern, 2), {a, b});
            return true;
        case msg::DoubleBankingDiffers.number:
            Put(out, PrintedWording(msg::DoubleBankingDiffers), {a, x});
            // x is already taken, so the second fraction comes in b as whole thousandths: 250
            // prints as 0.25. A negative b means there is no such figure and selects a text
            // without one.
            if (b >= 0) Put(out, PrintedWording(msg::DoubleBankingDiffers, 1), {0.001 * static_cast<Real>(b)});
            if (b < 0) Put(out, PrintedWording(msg::DoubleBankingDiffers, 2));
            return true;
        case msg::DoubleBankingInconsistent.number:
            Put(out, PrintedWording(msg::DoubleBankingInconsistent), {a, b});
            DoubleBankingNote(a, b, x, out);
            return true;
        case msg::MainLayerCountReset.number:
        case msg::RedistributionLayerCountReset.number:
            // The address of the row, not its number, picks the wording, so callers must pass the
            // msg object itself; a copy would get the second wording. The message needs three
            // whole numbers, so one travels in x, is rounded back and is printed between a and b.
            Put(out,
                &message == &msg::MainLayerCountReset ? PrintedWording(msg::MainLayerCountReset)
                                                      : PrintedWording(msg::RedistributionLayerCountReset),
                {a, NearestInteger(x), b});
            return true;
        case msg::DrawOffNotInLayerTypes.number:
            Put(out, PrintedWording(msg::DrawOffNotInLayerTypes), {a});
            if (b == 1) Put(out, PrintedWording(msg::DrawOffNotInLayerTypes, 1));
            if (b == 2) Put(out, PrintedWording(msg::DrawOffNotInLayerTypes, 2));
            return true;
        case msg::SameLayerInconsistent.number:
            Put(out, PrintedWording(msg::SameLayerInconsistent), {a, b});
            return true;
        case msg::RedistributionDistanceReset.number:
            // Both figures come from the same x: 0.254 prints as 0.254 and 10.
            Put(out, PrintedWording(msg::RedistributionDistanceReset), {a, x, x * 100.0 / 2.54});
            return true;
        case msg::LayerTypeUnused.number:
            Put(out, PrintedWording(msg::LayerTypeUnused), {Letter(a)});
            // An ending always follows here: b = 1 gives the first, and every other value the
            // second.
            Put(out, b == 1 ? PrintedWording(msg::LayerTypeUnused, 1) : PrintedWording(msg::LayerTypeUnused, 2));
            return true;
        case msg::StreamTwiceInLayerType.number:
            // Here b, not a, is the layer type, so 2 prints as B.
            Put(out, PrintedWording(msg::StreamTwiceInLayerType), {a, Letter(b)});
            return true;
        case msg::RedistributionIgnored.number: Put(out, PrintedWording(msg::RedistributionIgnored), {a}); return true;
        case msg::LayerDefinitionsIgnored.number: Put(out, PrintedWording(msg::LayerDefinitionsIgnored)); return true;
        case msg::SurfaceTensionDefaulted.number:
            Put(out, PrintedWording(msg::SurfaceTensionDefaulted), {a});
            return true;
        default: return false;
    }
}

//! The two lines of MESSAGE 16 and 17 that report convergence over the points
//! |b| div 1000 to |b| mod 1000, ending with `tail`.
void ConvergenceLines(std::string_view layout, Int n, Int a, Int b, Real x, std::string_view tail, Lines& out) {
    // The sign of b only tells the caller which ending to use, and it must go before the split,
    // since the remainder of a negative number is negative. For b = -3012 the points are 3 and 12.
    // x is a fraction printed in percent, so 0.005 gives 0.5.
    const Int points = Magnitude(b);
    Put(out, layout, {n, 100.0 * x, a, points / 1000, points % 1000, tail});
}

//! The texts of a program note (MESSAGE); false when it has none.
bool NoteTexts(const MessageRow& message, Int a, Int b, Real x, Lines& out) {
    const Int n = message.number;
    switch (n) {
        case msg::HeatTransferNotConverged.number:
            Put(out, PrintedWording(msg::HeatTransferNotConverged));
            if (a == 1) Put(out, PrintedWording(msg::HeatTransferNotConverged, 1));
            return true;
        case msg::NotConvergedAfterIterations.number:
            Put(out, PrintedWording(msg::NotConvergedAfterIterations), {a});
            return true;
        case msg::NotConvergedAtLevel.number:
            // At most one of the three texts is chosen. b = 0 prints x in percent; for a positive
            // b only the sign of x matters and its value is not printed. A negative b gives no
            // text.
            if (b == 0) Put(out, PrintedWording(msg::NotConvergedAtLevel), {100.0 * x, a});
            if (b > 0 && x >= 0.0) Put(out, PrintedWording(msg::NotConvergedAtLevel, 1), {a, b});
            if (b > 0 && x < 0.0) Put(out, PrintedWording(msg::NotConvergedAtLevel, 2), {a, b});
            return true;
        case msg::DivergenceRestart.number: Put(out, PrintedWording(msg::DivergenceRestart), {a, b, x}); return true;
        case msg::DivergenceLastIterations.number:
            Put(out, PrintedWording(msg::DivergenceLastIterations), {a});
            return true;
        case msg::ConvergenceClose.number: Put(out, PrintedWording(msg::ConvergenceClose), {100.0 * x}); return true;
        case msg::ConvergenceContinuing.number:
            // The ending passed here stops in mid-phrase, so the extra layout has to come straight
            // after it. For b of 0 or less nothing is added.
            if (b >= 1) {
                ConvergenceLines(PrintedWording(msg::ConvergenceContinuing), n, a, b, x, "CONTINUING AT NEXT", out);
                Put(out, PrintedWording(msg::ConvergenceContinuing, 1));
            }
            return true;
        case msg::ConvergenceOverPoints.number:
            // A negative b reports the points as completed and needs no further line; a positive
            // one announces a continuation and adds its second line. Zero gives no text.
            if (b < 0)
                ConvergenceLines(PrintedWording(msg::ConvergenceOverPoints), n, a, b, x, "COMPLETED FOR THESE POINTS.",
                                 out);
            if (b >= 1) {
                ConvergenceLines(PrintedWording(msg::ConvergenceOverPoints), n, a, b, x, "CONTINUING TO GIVEN", out);
                Put(out, PrintedWording(msg::ConvergenceOverPoints, 1));
            }
            return true;
        case msg::ConductionCodeReset.number: Put(out, PrintedWording(msg::ConductionCodeReset), {a, b}); return true;
        case msg::ConvergedOnIteration.number: Put(out, PrintedWording(msg::ConvergedOnIteration), {a}); return true;
        case msg::ConvergedAndContinued.number:
            Put(out, PrintedWording(msg::ConvergedAndContinued), {a, b});
            return true;
        case msg::ThermosiphonNotConverged.number: Put(out, PrintedWording(msg::ThermosiphonNotConverged)); return true;
        default: return false;
    }
}

//! The lines of the message; false when it has no text.
bool MessageTexts(const MessageRow& message, Int a, Int b, Real x, Lines& out) {
    // Splitting by severity first lets each switch look at the number alone. A row of any other
    // severity has no text.
    switch (message.severity) {
        case kSeverityError: return ErrorTexts(message, a, b, x, out);
        case kSeverityWarning: return WarningTexts(message, a, b, x, out);
        case kSeverityNote: return NoteTexts(message, a, b, x, out);
        default: return false;
    }
}

}  // namespace

// The unit is not tested here, so the caller has to make sure that it is above 0, as
// PrintProgramMessage does.
void WritePrintedMessageSeparator(Int unit) {
    WriteLine(unit, "");
    WriteLine(unit, " " + std::string(78, '*'));
}

void CountPrintedMessage(const MessageRow& row, RunStatus& status) {
    // The last check keeps the kind of the latest counted message, not the worst one: an error
    // followed by a warning leaves kCheckWarning, while both counters keep their totals. A note
    // that is not counted changes neither.
    if (row.severity == kSeverityError) {
        status(kRunErrors) += 1;
        status(kRunLastCheck) = kCheckError;
    } else if (row.severity == kSeverityWarning || row.counted == kCountedAsWarning) {
        status(kRunWarnings) += 1;
        status(kRunLastCheck) = kCheckWarning;
    }
}

std::string_view PrintedLayout(const MessageRow& message, Int family, std::string_view routine) {
    const std::string_view layout = FindPrintedLayout(message);
    // A row of the right family but without a layout is refused too, so a returned layout is never
    // empty.
    if (message.family != family || layout.empty())
        throw InternalError(std::string(routine), std::string(message.name) + " is not one of its messages");
    return layout;
}

void MarkDesignStatus(const MessageRow& row) {
    // This is a reference into the global store, so the assignments below change the word itself.
    // The case that marks the other word leaves this one alone.
    Int& outcome = designStatusWords.words(kDesignOutcomeWord);
    switch (row.marks) {
        case kMarksOutcomeWord: outcome = kDesignStatusMarked; break;
        case kMarksNotConvergedWord: designStatusWords.words(kDesignNotConvergedWord) = kDesignStatusMarked; break;
        case kMarksOutcomeUnconverged: outcome = kDesignOutcomeUnconverged; break;
        // The close result is the weakest mark and is set only while no outcome is recorded. After
        // an unconverged mark it changes nothing, whereas an unconverged mark that comes later
        // replaces it.
        case kMarksOutcomeClose:
            if (outcome == kDesignOutcomeNone) outcome = kDesignOutcomeCloseToConverged;
            break;
        default: break;
    }
}

void PrintProgramMessage(PrintControl& pc, const MessageRow& message, Int a, Int b, Real x, RunStatus& status) {
    // This comes first, so a wrong row throws before any count, status word or page has changed.
    if (message.family != kFamilyProgram)
        throw InternalError("PrintProgramMessage", std::string(message.name) + " is no program message");
    // Counting and marking do not depend on the text, so a message whose parameters choose no
    // wording still affects the run.
    CountPrintedMessage(message, status);
    MarkDesignStatus(message);
    // Space is reserved before the separator, so that the separator and the text stay together on
    // one page.
    AdvancePage(pc, message.severity == kSeverityNote ? kLinesOfNote : kLinesOfMessage);

    const Int printer = pc(kPcPrinterUnit);
    // Only the printer gets the separator; the other two units receive the bare lines.
    if (printer > 0) WritePrintedMessageSeparator(printer);

    // All lines are built before the first is written, so an error thrown by a bad layer code
    // leaves no half-written text on any unit, and each unit gets the same lines.
    Lines lines;
    if (!MessageTexts(message, a, b, x, lines)) return;
    // The units are handled one by one and not compared, so two settings with the same unit number
    // write the lines to it twice.
    for (const Int unit : {printer, pc(kPcColumnUnit), pc(kPcScratchUnit)}) {
        if (unit <= 0) continue;
        for (const std::string& line : lines) WriteLine(unit, line);
    }
}

}  // namespace pf
