#include "services/messages/PrintProgramMessage.hpp"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/NearestInteger.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

using Lines = std::vector<std::string>;

constexpr Int kLinesOfMessage = 5;  // reserved on the page for an error or a warning
constexpr Int kLinesOfNote = 6;     // and for a note

// The characters that a layer or layer-type code selects by its position.
constexpr std::string_view kCodeAlphabet = "0123456789*ABCDEFGHIJKLMNOPQRSTUVWXYZ/()| ";
static_assert(kCodeAlphabet.size() == 42);
constexpr Int kAlphabetFirstLetter = 10;  // layer type 1 is A

//! The character at position p of the code alphabet; a position outside it is
//! a fault of the caller, which passes layer codes it has checked.
std::string CodeCharacter(Int p) {
    if (p < 0 || p >= static_cast<Int>(kCodeAlphabet.size()))
        throw InternalError("PrintProgramMessage", p, static_cast<Int>(kCodeAlphabet.size()) - 1);
    return std::string(1, kCodeAlphabet[static_cast<std::size_t>(p)]);
}
std::string Code(Real v) { return CodeCharacter(NearestInteger(v)); }
std::string Letter(Int n) { return CodeCharacter(kAlphabetFirstLetter + n); }

// The distributor end named by an ERROR 28.
std::string_view Position(Int b) {
    switch (b) {
        case 2: return "OUTLET";
        case 3: return "   RE-";
        case 4: return "RE-IN.";
        default: return " INLET";
    }
}
std::string_view Aspect(Real x) { return NearestInteger(x) == 2 ? "SIDE" : "TYPE"; }

Int Magnitude(Int b) { return b < 0 ? -b : b; }

//! Appends the records of one text of a message.
void Put(Lines& out, std::string_view layout, std::initializer_list<FieldValue> values = {}) {
    for (std::string& record : FormatRecords(layout, values)) out.push_back(std::move(record));
}

//! The texts of a program error; false when it has none.
bool ErrorTexts(const MessageRow& message, Int a, Int b, Real x, Lines& out) {
    switch (message.number) {
        case msg::PassLengthsTooLong.number:
            Put(out,
                "(/' ERROR 10 : SUM OF PASS LENGTHS IS GREATER THAN THE'/"
                "'            EXCHANGER LENGTH INPUT ON LINE 104.')");
            return true;
        case msg::NoProcessData.number:
            Put(out, "(/' ERROR 11 : NO PROCESS DATA FOUND FOR STREAM ',I2/)", {a});
            return true;
        case msg::NoStreamsAtPosition.number:
            Put(out,
                "(/' ERROR 20 : NO STREAMS PRESENT IN EXCHANGER AT ',F6.3,' OF LENGTH'/"
                "'            FROM END A OF THE EXCHANGER',' EFFECTIVE LENGTH.')",
                {x});
            return true;
        case msg::FlowPointsTooComplex.number:
            Put(out, "(/' ERROR 21 : PATTERN OF INFLOW AND OUTFLOW POINTS TOO ','COMPLEX NEAR STEP',I4)", {b});
            if (a == 1) Put(out, "('            TOO MANY IN/OUT POINTS:TOO MANY CALC.LEVELS')");
            if (a == 4) Put(out, "('            NEED SIX STEPS PER CALCULATION LEVEL WITH',' LONG.COND.')");
            return true;
        case msg::TooManyFlowCombinations.number:
            Put(out,
                "(/' ERROR 22 : MAXIMUM NUMBER OF STREAM/FLOW AREA/FIN TYPE'/"
                "'            COMBINATIONS HAS BEEN EXCEEDED.')");
            return true;
        case msg::MixedLongitudinalFlows.number:
            Put(out,
                "(/' ERROR 23 : COMBINED CO-CURRENT AND COUNTER CURRENT'/"
                "'            LONGITUDINAL FLOWS ARE NOT PERMITTED.')");
            return true;
        case msg::CrossflowStreamsIllegal.number:
            Put(out, "(/' ERROR 24 : ILLEGAL COMBINATION OF CROSSFLOW STREAMS'/'            IN PASS ',I2)", {a});
            return true;
        case msg::CrossflowThermosiphonPasses.number:
            Put(out,
                "(/' ERROR 25 : THE EXCHANGER HAS',I2,' PASSES.  FOR A',' CROSSFLOW THERMOSYPHON'/"
                "'            ONLY SINGLE PASS EXCHANGERS ARE ALLOWED.')",
                {a});
            return true;
        case msg::ThermosiphonFlowDirection.number:
            Put(out,
                "(/' ERROR 26 : STREAM',I2,' HAS AN ILLEGAL FLOW DIRECTION',' (135.1=',I2,'). T-SYPHONS'/"
                "'            MUST HAVE THE BOILING STREAM IN UPFLOW','(=-1), OTHERS IN X-FLOW(=2,-2)')",
                {a, b});
            return true;
        case msg::RedistributionPointUnlocated.number:
            Put(out,
                "(/' ERROR 27 : STREAM',I2,': NO 2ND MAIN FIN LENGTH INPUT',' TO IDENTIFY LOCATION OF'/"
                "'            REDISTRIBUTION OR DRAW-OFF POINT.')",
                {a});
            return true;
        case msg::DistributorNotRecognised.number:
            Put(out, "(/' ERROR 28 : STREAM',I2,': ',A,' DISTRIBUTOR ',A,' NOT RECOGNISED.'/)",
                {a, Position(b), Aspect(x)});
            return true;
        case msg::TooManyLayers.number:
            Put(out, "(/' ERROR 30 : MORE THAN ',I3,' LAYERS SPECIFIED.')", {a});
            return true;
        case msg::NoLayerPattern.number:
            Put(out, "(/' ERROR 31 : NO LAYER PATTERN SPECIFIED ON LINE 110.')");
            if (b != 2) Put(out, "('            THE DATA ON LAYERS PER STREAM (ITEMS 132.2)',' IS INADEQUATE')");
            if (b == 2) Put(out, "('            THIS MUST BE INPUT FOR TAVU.')");
            return true;
        case msg::LayerPartnerNotInPattern.number:
            Put(out,
                "(/' ERROR 32 : STREAM',I3,' IS IN SAME LAYER AS STREAM ',I2,',BUT STREAM ',I2/"
                "'            IS NOT IN LAYER PATTERN.')",
                {a, b, b});
            return true;
        case msg::LayerStreamWithoutData.number:
            Put(out,
                "(/' ERROR 33 : STREAM',I3,' IS IN LAYER TYPE (OR PATTERN)'/"
                "'            BUT NO INPUT DATA ARE GIVEN FOR IT.')",
                {a});
            return true;
        case msg::StreamWithoutMainLayers.number:
            Put(out,
                "(/' ERROR 34 : STREAM(/SUBSTREAM)',I2,' HAS NO MAIN ','LAYERS IN LAYER PATTERN'/"
                "'           (NOR IS IT SPECIFIED AS HIDDEN BY ANOTHER',' STREAM).')",
                {a});
            return true;
        case msg::LayerStreamsOverlap.number:
            Put(out, "(/' ERROR 35 : STREAMS ',I2,' AND ',I2,' ARE IN THE ','SAME LAYER (',A,') AND OVERLAP.')",
                {a, b, Code(x)});
            return true;
        case msg::SubstreamRepeated.number:
            Put(out,
                "(/' ERROR 36 : SUBSTREAM ',I2,' OF STREAM ',I2,',HAS BEEN ','SPECIFIED'/"
                "'            PREVIOUSLY.')",
                {a, b});
            return true;
        case msg::SubstreamNumberOutOfRange.number:
            Put(out,
                "(/' ERROR 37 : SUBSTREAM ',I2,' OF STREAM ',I2,': SUBSTREAM NUMBER'/"
                "'            MUST BE ABOVE',F4.0,' STREAM NUMBER BELOW',F4.0)",
                {a, b, x, x + 1.0});
            return true;
        case msg::CrossflowPassEmpty.number:
            Put(out,
                "(/' ERROR 38 : ',I2,' CROSSFLOW PASSES HAVE BEEN SPECIFIED'/"
                "'            BUT THERE IS NO STREAM PRESENT IN PASS ',I2)",
                {a, b});
            return true;
        case msg::TooManyFinTypes.number:
            Put(out, "(/' ERROR 40 : MORE THAN ',I3,' FIN TYPES SPECIFIED.')", {a});
            return true;
        case msg::NoFinDataBank.number: Put(out, "(/' ERROR 41 : NO FIN DATA BANK SUPPLIED.')"); return true;
        case msg::FinNotInUserBank.number:
            Put(out, "(/' ERROR 42 : NO DATA FOR FIN NUMBER ',I4,' IN USER DATA',' BANK.')", {a});
            return true;
        case msg::NoFinDataBlock.number:
            Put(out, "(/' ERROR 43 : NO FINS DATA BLOCK FOR FIN NUMBER',I4,' HAS BEEN INPUT.')", {a});
            return true;
        case msg::FinWithoutFlowArea.number:
            Put(out, "(/' ERROR 44 : FIN',I3,': PRODUCT OF THICKNESS AND',' FREQUENCY TOO HIGH - NO FLOW AREA.')", {a});
            return true;
        case msg::EnthalpyTransferTooHigh.number:
            Put(out,
                "(/' ERROR 50 : ENTHALPY TRANSFER RATE INPUT (SECTION ',I2,' ) IS GREATER'/"
                "'            THAN THE MAXIMUM POSSIBLE VALUE ( ',F8.3,' KW).')",
                {a, x / 1000.0});
            return true;
        case msg::LayerTypeNotDefined.number:
            Put(out,
                "(/' ERROR 51 : LAYER TYPE  ',A,'  APPEARS IN LAYER PATTERN'/"
                "'            BUT NO TYPE DEFINITION (LIST OF STREAMS IT',' CONTAINS) IS GIVEN')",
                {Letter(a)});
            return true;
        case msg::StreamInNoLayerType.number:
            Put(out, "(/' ERROR 52 : STREAM',I3,'  DOES NOT APPEAR IN ANY',' SPECIFIED LAYER TYPE'/)", {a});
            return true;
        case msg::LayerTypeRepeatsStream.number:
            Put(out, "(/' ERROR 53 : LAYER TYPE DEFINITION SHOWS NON-PERMITTED',' REPEAT OF STREAM',I3/)", {a});
            return true;
        case msg::SubstreamRedistributionDiffers.number:
            Put(out,
                "(/' ERROR 54 : LAYER PATTERN SHOWS DIFFERENT',' REDISTRIBUTION FOR STREAM',I2/"
                "'            AND SUBSTREAM',I2)",
                {a, b});
            return true;
        case msg::RedistributionDistanceMissing.number:
            Put(out,
                "(/' ERROR 55 : STREAM',I2,' IS REDISTRIBUTED OR DRAWN-OFF,'/"
                "' BUT DISTANCE TO REDISTRIBUTION PT.IS NOT',' SPECIFIED')",
                {a});
            return true;
        case msg::RedistributionPointOutsideFin.number:
            Put(out,
                "(/' ERROR 56 : DISTANCE TO REDISTRIBUTION POINT FOR STREAM',I3/"
                "'            IS NOT WITHIN REGION OF HEAT TRANFER FIN.')",
                {a});
            return true;
        case msg::RedistributionLayersUnknown.number:
            Put(out, "(/' ERROR 57 : LAYERS IN WHICH STREAM',I3,' IS REDISTRIBUTED CANNOT BE IDENTIFIED')", {a});
            if (b == 1) Put(out, "('            SINCE LAYER PATTERN IS NOT GIVEN AS LAYER',' TYPES')");
            if (b == 2) Put(out, "('            LAYER TYPES DO NOT SHOW REDISTRIBUTION')");
            return true;
        default: return false;
    }
}

//! The note line of WARNING 33 on the double-banking fractions of a hot
//! layers and b cold layers.
void DoubleBankingNote(Int a, Int b, Real x, Lines& out) {
    if (std::abs(x) < 0.0001) {
        if (b < a) Put(out, "('             0.000 EXPECTED FOR COLD STREAM(S).')");
        if (a < b) Put(out, "('             0.000 EXPECTED FOR HOT STREAM(S).')");
    } else if (x < -0.0001) {
        if (b < a) Put(out, "('             CHECK HOT STREAM VALUES CAREFULLY.')");
        if (a < b) Put(out, "('             CHECK COLD STREAM VALUES CAREFULLY.')");
    } else if (x > 1.0001) {
        Put(out, "('             LAYERS DIFFERENCE BY MORE THAN A FACTOR OF',' 2 IS NON-STANDARD')");
    } else {
        if (b < a) Put(out, "('             SET TO ',F5.3,' FOR ALL HOT STREAM(S).')", {x});
        if (a < b) Put(out, "('             SET TO ',F5.3,' FOR ALL COLD STREAM(S).')", {x});
    }
}

//! The texts of a program warning; false when it has none.
bool WarningTexts(const MessageRow& message, Int a, Int b, Real x, Lines& out) {
    switch (message.number) {
        case msg::InletQualityDiffers.number:
            Put(out,
                "(/' WARNING 10: VALUE OF INLET QUALITY FOR STREAM ',I2,' DIFFERS FROM'/"
                "'             CALCULATED VALUE OF ',F6.4)",
                {a, x});
            return true;
        case msg::ProcessDataRepeated.number:
            Put(out, "(/' WARNING 11: REPEATED PROCESS DATA FOUND FOR STREAM ',I2/)", {a});
            return true;
        case msg::InletEnthalpyInconsistent.number:
            Put(out,
                "(/' WARNING 12: STREAM',I2,' INLET ENTHALPY INCONSISTENCY',' EQUIVALENT TO',F5.2,' K,',F5.2,"
                "' F'/'             USE OF DIRECT CALCS, INSTEAD OF',' PRE-CALCULATED ARRAYS, MAY HELP.')",
                {a, x, 1.8 * x});
            return true;
        case msg::FlowDirectionNotConsistent.number:
            Put(out,
                "(/' WARNING 21: FLOW DIRECTION FOR STREAM ',I2,', ON LINE 132, IS NOT CONSISTENT'/"
                "'             WITH THE INLET AND OUTLET PASS NUMBERS',' ON LINE 135,'/"
                "'             AND HAS BEEN RESET TO ',I3)",
                {a, b});
            return true;
        case msg::HardwayPorosityReset.number:
            Put(out,
                "(/' WARNING 22: HARDWAY DISTRIBUTOR STREAM ',I2,' FIN NUMBER ',I3,',HAS'/"
                "'             TOO LOW POROSITY: POROSITY RESET TO 0.25.')",
                {a, b});
            return true;
        case msg::FinHeightsDifferInUse.number:
            if (x > 0.0)
                Put(out,
                    "(/' WARNING 23: FIN NUMBER',I4,' AND',I4,' HAVE DIFFERENT',' HEIGHTS,'/"
                    "'             BUT ARE BOTH USED FOR STREAM',F4.0)",
                    {a, b, x});
            if (x < 0.0)
                Put(out,
                    "(/' WARNING 23: STREAMS',I3,' AND',I3,' HAVE DIFFERENT',' FIN HEIGHTS,'/"
                    "'             BUT BOTH OCCUR IN LAYER ',A)",
                    {a, b, Code(-x)});
            return true;
        case msg::FinBlockCountDiffers.number:
            Put(out,
                "(/' WARNING 24: THERE ARE',I3,' FIN DATA BLOCKS IN THE',' INPUT,'/"
                "'             WHILE FIN NUMBERS UP TO',I3,' ARE REFERENCED.')",
                {a, b});
            return true;
        case msg::CalculationStepsChanged.number:
            Put(out,
                "(/' WARNING 26: NUMBER OF CALCULATION STEPS CHANGED FROM',I4,' TO',I4/"
                "'             TO FIT ARRAY SIZES WITHIN THE PROGRAM')",
                {a, b});
            return true;
        case msg::RedistributorGeometryInconsistent.number:
            if (b == 1 || b == 2)
                Put(out,
                    "(/' WARNING 27: REDISTRIBUTOR GEOMETRY FOR STREAM',I3,' IMPLIES',F5.3,"
                    "' OF FLOW DRAWN OFF.'/'             THIS IS INCONSISTENT WITH ',A)",
                    {a, x, b == 1 ? "NUMBER OF EXTRA LAYERS (144.6)" : "FRACTION GIVEN IN INPUT (144.6)"});
            return true;
        case msg::LengthInputDiffers.number:
            if (b == 1 || b == 2)
                Put(out,
                    "(/' WARNING 28: THE ',A,' YOU INPUT DIFFERS FROM THE',' CALCULATED'/"
                    "'             VALUE (',F7.0,' MM /',F7.1,' IN).',' YOUR INPUT WAS USED.')",
                    {b == 1 ? "DIST.TO EFF.LENGTH" : "EFFECTIVE LENGTH", 1000.0 * x, x / 0.0254});
            return true;
        case msg::StreamOutsideEffectiveLength.number:
            Put(out,
                "(/' WARNING 29: STREAM',I3,' HAS BEEN REMOVED FROM THE',' CALCULATION, SINCE ITS'/"
                "'             MAIN FINNING IS OUTSIDE THE EFFECTIVE',' LENGTH FOR HEAT TRANSFER')",
                {a});
            return true;
        case msg::UnusualLayerPattern.number:
            Put(out, "(/' WARNING 31: UNUSUAL FEATURE IN LAYER PATTERN:')");
            if (b < 0)
                Put(out, "('             TRIPLE BANKING AROUND STREAM',I3,' IN LAYER',I4,' (AND MAYBE OTHERS)')",
                    {a, -b});
            if (b >= 1) Put(out, "('             HOT STREAM',I3,' AND COLD STREAM',I3,' IN SAME LAYERS')", {a, b});
            return true;
        case msg::DoubleBankingDiffers.number:
            Put(out, "(/' WARNING 32: STREAM',I2,': CALCULATED DOUBLE BANKING ',F5.3,' DIFFERS FROM INPUT VALUE.')",
                {a, x});
            if (b >= 0)
                Put(out, "('             THE INPUT VALUE ( ',F5.3,' ) IS USED.')", {0.001 * static_cast<Real>(b)});
            if (b < 0) Put(out, "('             INPUT VALUE IS NOT NEEDED FOR LAYER CALCS.')");
            return true;
        case msg::DoubleBankingInconsistent.number:
            Put(out, "(/' WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.',I4,' HOT LAYERS,',I4,' COLD.')",
                {a, b});
            DoubleBankingNote(a, b, x, out);
            return true;
        case msg::MainLayerCountReset.number:
        case msg::RedistributionLayerCountReset.number:
            Put(out,
                &message == &msg::MainLayerCountReset
                    ? "(/' WARNING 41: NUMBER OF MAIN LAYERS FOR STREAM',I3,' RESET FROM',I4,' TO',I4/"
                      "'             TO BE CONSISTENT WITH LAYER PATTERN AND',' LAYER TYPES')"
                    : "(/' WARNING 42: NUMBER OF REDIST.LAYERS FOR STREAM',I3,' RESET FROM',I4,' TO',I4/"
                      "'             TO BE CONSISTENT WITH LAYER PATTERN AND',' LAYER TYPES')",
                {a, NearestInteger(x), b});
            return true;
        case msg::DrawOffNotInLayerTypes.number:
            Put(out, "(/' WARNING 43: DRAW-OFF FRACTION OF STREAM',I3,' INPUT')", {a});
            if (b == 1) Put(out, "('             BUT NOT SHOWN IN LAYER TYPE DEFINITION')");
            if (b == 2) Put(out, "('             BUT LAYER TYPES SHOW RE-DISTRIBUTION NOT',' DRAW-OFF')");
            return true;
        case msg::SameLayerInconsistent.number:
            Put(out,
                "(/' WARNING 44: STREAM',I3,' SPECIFIED TO BE IN SAME LAYER',' AS STREAM',I3/"
                "'             THIS IS NOT CONSISTENT WITH DEFINITIONS OF',' LAYER TYPES')",
                {a, b});
            return true;
        case msg::RedistributionDistanceReset.number:
            Put(out,
                "(/' WARNING 45: DISTANCE TO REDISTRIBUTION POINT FOR',' STREAM',I3/"
                "'             RESET TO',F5.2,'m /',F6.1,'in, TO MATCH CHANGE IN MAIN FIN TYPE')",
                {a, x, x * 100.0 / 2.54});
            return true;
        case msg::LayerTypeUnused.number:
            Put(out, "(/' WARNING 46: LAYER TYPE  ',A,'  DEFINED BUT NOT USED IN LAYER PATTERN')", {Letter(a)});
            Put(out, b == 1 ? "('             ALL LAYER TYPE INPUT DATA IGNORED')" : "('  ')");
            return true;
        case msg::StreamTwiceInLayerType.number:
            Put(out,
                "(/' WARNING 47: STREAM',I3,' APPEARS TWICE IN THE',' DEFINITION OF LAYER ',A/"
                "'             BUT NO REDISTRIBUTION OR PARTIAL DRAW-OFF',' IS INDICATED')",
                {a, Letter(b)});
            return true;
        case msg::RedistributionIgnored.number:
            Put(out,
                "(/' WARNING 48: SUBSTREAMS OR FLOW DISTRIBUTION CANNOT BE',' SPECIFIED ALONG WITH WITH'/"
                "'             REDISTRIBUTION / PARTIAL DRAW-OFF (STR',I2,'). REDIST.INPUT IS IGNORED.')",
                {a});
            return true;
        case msg::LayerDefinitionsIgnored.number:
            Put(out, "(/' WARNING 49: No Layer Pattern was input, so Layer',' Definitions input is ignored.')");
            return true;
        case msg::SurfaceTensionDefaulted.number:
            Put(out,
                "(/' WARNING 50: NO SURFACE TENSION INPUT FOR STREAM',I3,' WHICH MAY BE BOILING.'/"
                "'             A DEFAULT OF 10 DYNE/CM IS USED.')",
                {a});
            return true;
        default: return false;
    }
}

//! The two lines of MESSAGE 16 and 17 that report convergence over the points
//! |b| div 1000 to |b| mod 1000, ending with `tail`.
void ConvergenceLines(Int n, Int a, Int b, Real x, std::string_view tail, Lines& out) {
    const Int points = Magnitude(b);
    Put(out,
        "(/' MESSAGE ',I2,': CONVERGENCE TO ',F6.3,' PERCENT AFTER ',I4,' ITERATIONS.'/"
        "'             (POINTS ',I3,' - ',I3,' ) CALCULATION ',A)",
        {n, 100.0 * x, a, points / 1000, points % 1000, tail});
}

//! The texts of a program note (MESSAGE); false when it has none.
bool NoteTexts(const MessageRow& message, Int a, Int b, Real x, Lines& out) {
    const Int n = message.number;
    switch (n) {
        case msg::HeatTransferNotConverged.number:
            Put(out,
                "(/' MESSAGE 10: THE HEAT TRANSFER CALCULATION HAS NOT ','CONVERGED.'/"
                "'             RESULTS RELATE ONLY TO FINAL ATTEMPT.')");
            if (a == 1) Put(out, "(/' FAILURE IN LONGITUDINAL CONDUCTION CALCULATION.')");
            return true;
        case msg::NotConvergedAfterIterations.number:
            Put(out,
                "(/' MESSAGE 11: THE HEAT TRANSFER CALCULATION HAS NOT ','CONVERGED'/"
                "'             AFTER ',I4,' ITERATIONS. RESULTS RELATE ','ONLY TO'/"
                "'             THE FINAL ITERATION.')",
                {a});
            return true;
        case msg::NotConvergedAtLevel.number:
            if (b == 0)
                Put(out,
                    "(/' MESSAGE 12: THE HEAT TRANSFER CALCULATION HAS NOT ','CONVERGED'/"
                    "'             AT ',F6.4,' PERCENT LEVEL, AFTER ',I4,' ITERATIONS.'/"
                    "'             RESULTS RELATE ONLY TO FINAL ATTEMPT.')",
                    {100.0 * x, a});
            if (b > 0 && x >= 0.0) Put(out, "(/' ( STEPS ',I3,' TO ',I3,' )')", {a, b});
            if (b > 0 && x < 0.0) Put(out, "(/' ( STEPS ',I3,' TO ',I3,' , LONG. COND. CALC )')", {a, b});
            return true;
        case msg::DivergenceRestart.number:
            Put(out,
                "(/' MESSAGE 13: SERIOUS DIVERGENCE AFTER ',I4,' ITERATIONS,'/"
                "'             CALCULATIONS RESTARTED FROM ITERATION NO. ',I3,' ,'/"
                "'             WITH DAMPING FACTOR REDUCED TO ',F8.3,'.')",
                {a, b, x});
            return true;
        case msg::DivergenceLastIterations.number:
            Put(out,
                "(/' MESSAGE 14: SERIOUS DIVERGENCE AFTER ',I4,' ITERATIONS',', ONLY 2'/"
                "'             MORE ITERATIONS ALLOWED HERE.',' DEBUG OUTPUT OF'/"
                "'             TEMPERATURES SWITCHED ON.')",
                {a});
            return true;
        case msg::ConvergenceClose.number:
            Put(out,
                "(/' MESSAGE 15: CONVERGENCE WAS CLOSE AT THIS LEVEL. ','RESULTS MAY'/"
                "'             BE ACCEPTABLE. ONLY ',F6.2,' PERCENT OF ','EXCHANGER UNCONVERGED'/)",
                {100.0 * x});
            return true;
        case msg::ConvergenceContinuing.number:
            if (b >= 1) {
                ConvergenceLines(n, a, b, x, "CONTINUING AT NEXT", out);
                Put(out, "('             ACCURACY LEVEL.')");
            }
            return true;
        case msg::ConvergenceOverPoints.number:
            if (b < 0) ConvergenceLines(n, a, b, x, "COMPLETED FOR THESE POINTS.", out);
            if (b >= 1) {
                ConvergenceLines(n, a, b, x, "CONTINUING TO GIVEN", out);
                Put(out, "('             NO. OF ITERATIONS.')");
            }
            return true;
        case msg::ConductionCodeReset.number:
            Put(out,
                "(/' MESSAGE 18: LONGITUDINAL CONDUCTION CODE RESET FROM ',I3,' TO ',I3/"
                "'             BECAUSE OF DIVERGENCE.')",
                {a, b});
            return true;
        case msg::ConvergedOnIteration.number:
            Put(out,
                "(/' MESSAGE 19: CONVERGENCE OCCURED ON ITERATION NUMBER ',I4,'.'/"
                "'             RESULTS RELATE TO THIS ITERATION.')",
                {a});
            return true;
        case msg::ConvergedAndContinued.number:
            Put(out,
                "(/' MESSAGE 20: CONVERGENCE OCCURED ON ITERATION NUMBER ',I4,'.'/"
                "'             CALCULATION CONTINUED BEYOND THIS POINT AS',' REQUESTED.'/"
                "'             RESULTS RELATE TO THE FINAL ITERATION,',' NUMBER ',I4,'.')",
                {a, b});
            return true;
        case msg::ThermosiphonNotConverged.number:
            Put(out,
                "(/' MESSAGE 21: THERMOSYPHON ITERATION HAS NOT CONVERGED.'/"
                "'             RE-START CALCULATION WITH NEW ESTIMATE OF',' FLOW OR SUBMERGENCE.'/"
                "'             SEE OUTPUT FOR RANGE OF VALUES ALREADY',' EXPLORED.')");
            return true;
        default: return false;
    }
}

//! The lines of the message; false when it has no text.
bool MessageTexts(const MessageRow& message, Int a, Int b, Real x, Lines& out) {
    switch (message.severity) {
        case kSeverityError: return ErrorTexts(message, a, b, x, out);
        case kSeverityWarning: return WarningTexts(message, a, b, x, out);
        case kSeverityNote: return NoteTexts(message, a, b, x, out);
        default: return false;
    }
}

}  // namespace

void WritePrintedMessageSeparator(Int unit) {
    WriteLine(unit, "");
    WriteLine(unit, " " + std::string(78, '*'));
}

void CountPrintedMessage(const MessageRow& row, RunStatus& status) {
    if (row.severity == kSeverityError) {
        status(kRunErrors) += 1;
        status(kRunLastCheck) = kCheckError;
    } else if (row.severity == kSeverityWarning || row.counted == kCountedAsWarning) {
        status(kRunWarnings) += 1;
        status(kRunLastCheck) = kCheckWarning;
    }
}

std::string_view PrintedLayout(std::span<const PrintedText> texts, const MessageRow& message,
                               std::string_view routine) {
    for (const PrintedText& text : texts)
        if (text.message == &message) return text.layout;
    throw InternalError(std::string(routine), std::string(message.name) + " is not one of its messages");
}

void MarkDesignStatus(const MessageRow& row) {
    Int& outcome = designStatusWords.words(kDesignOutcomeWord);
    switch (row.marks) {
        case kMarksOutcomeWord: outcome = kDesignStatusMarked; break;
        case kMarksNotConvergedWord: designStatusWords.words(kDesignNotConvergedWord) = kDesignStatusMarked; break;
        case kMarksOutcomeUnconverged: outcome = kDesignOutcomeUnconverged; break;
        case kMarksOutcomeClose:
            if (outcome == kDesignOutcomeNone) outcome = kDesignOutcomeCloseToConverged;
            break;
        default: break;
    }
}

void PrintProgramMessage(PrintControl& pc, const MessageRow& message, Int a, Int b, Real x, RunStatus& status) {
    if (message.family != kFamilyProgram)
        throw InternalError("PrintProgramMessage", std::string(message.name) + " is no program message");
    CountPrintedMessage(message, status);
    MarkDesignStatus(message);
    AdvancePage(pc, message.severity == kSeverityNote ? kLinesOfNote : kLinesOfMessage);

    const Int printer = pc(kPcPrinterUnit);
    if (printer > 0) WritePrintedMessageSeparator(printer);

    Lines lines;
    if (!MessageTexts(message, a, b, x, lines)) return;
    for (const Int unit : {printer, pc(kPcColumnUnit), pc(kPcScratchUnit)}) {
        if (unit <= 0) continue;
        for (const std::string& line : lines) WriteLine(unit, line);
    }
}

}  // namespace pf
