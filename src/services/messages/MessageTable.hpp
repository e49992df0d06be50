/*
 * Defines a constant table of messages and checks its rules while compiling, so that a broken row
 * stops the build and not a run. The static_asserts apply the consteval checks of message_table to
 * the rows. NameOrder sorts the row positions by name once, and both the check for repeated names
 * and the lookup MessageNamed read that order. MessageNamed then binds each reference in msg to
 * its row, so code that logs or prints a message takes number, severity and behaviour from one
 * place. A new message needs a row at its sorted position and a reference in msg under the same
 * name.
 */
#pragma once
// The engine's messages: one row per message, in five families. Each row holds
// the number the message is known by in its family, the severity it counts
// with, its name in the code, the quantity kind of each of its four real
// parameters, and how it reaches the user: the number the log takes it under
// (and so the host), whether it is printed where it arises or listed from the
// log, how it counts in the run status, and the design status word it marks.
// The wordings of the logged messages are in the message-text file; the sweep
// test holds the file and this table together (every logged number has a
// wording, every wording a logged number). The printed families' layouts are
// in PrintedMessageTexts.hpp, keyed by their rows of this table. Code names a
// message by its row (msg::...), never by a bare number.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "support/Types.hpp"

namespace pf {

//! `MessageSeverity`: how a logged message counts.
inline constexpr Int kSeverityError = 1;      //!< run status errors and the log's error count
// The values of the severities also sort the table: rows that share family and number must stand
// in rising severity, so the program's ERROR 10 comes before its WARNING 10, and that before
// MESSAGE 10.
inline constexpr Int kSeverityWarning = 2;    //!< run status warnings and the log's warning count
inline constexpr Int kSeverityNote = 3;       //!< the log's note count only
// Of the rows below, KettleEntrainmentHigh alone has this severity. SeveritiesKnown lists the
// accepted values one by one, so a new severity has to be added there too.
inline constexpr Int kSeverityUncounted = 6;  //!< stored as it is, counted nowhere
//! A wording the listing uses without the message ever being logged.
inline constexpr Int kSeverityNotLogged = 0;

//! In place of a quantity kind: the real takes the kind of the input item
//! checked, which the item check gives with the message.
inline constexpr Int kKindOfCheckedItem = 99;

//! `MessageFamily`: the numbering a message's number belongs to.
inline constexpr Int kFamilyEngine = 1;       //!< logged by number; its wording is in the message-text file
// Numbers repeat between families: 10 is a row of the engine, the property package, the program
// and the heat balance. A number identifies a message only together with its family and, where an
// error and a warning share it, its severity.
inline constexpr Int kFamilyProperty = 2;     //!< the property package's "*** ERROR Pn ***" and "** WARNING Pn **"
// Each row of this family is kNotLogged and kPrintedOnly, so these messages never reach the
// listing that is made from the log.
inline constexpr Int kFamilyProgram = 3;      //!< "ERROR n :", "WARNING n:" and "MESSAGE n:" of the listings
// The rows of this family carry log numbers of their own between 360 and 387, so the log can tell
// them from engine messages without knowing the family.
inline constexpr Int kFamilyDesign = 4;       //!< the design steps' "ERROR 61 :" and "WARNING 61:" to "WARNING 68:"
// The highest family value, used by BehaviourKnown as its upper bound. A family added after it
// needs that bound raised, and its rows must stand last in the table.
inline constexpr Int kFamilyHeatBalance = 5;  //!< the stream heat balance's "ERROR 11 :" and "WARNING 10:"

//! The `logged` column: a number above 0 is the message's own number in the
//! log; 0 a message never logged; CarriedBy(n) a printed message that the log
//! takes as the shared engine message n, which names it by its parameters.
inline constexpr Int kNotLogged = 0;
// The sign keeps the two meanings of the column apart: CarriedBy(832) stores -832, and
// LogNumbersHeldOnce negates it again to find engine row 832. Being consteval, it can be used in
// constant expressions only, as in the table.
consteval Int CarriedBy(Int sharedNumber) { return -sharedNumber; }

//! The `listing` column: where the user reads the message.
inline constexpr Int kListedOnly = 0;            //!< in the message listing, from the log
// Goes with a log number or a carrier. BehaviourKnown refuses it for a row whose logged column is
// 0, since there would be nothing to list.
inline constexpr Int kPrintedAndListed = 1;      //!< printed where it arises, and listed from the log too
// Used by property rows that have a log number of their own, such as EnthalpiesDoNotIncrease,
// logged as 802. Rows carried by 831, 832 or 834 are printed and listed instead.
inline constexpr Int kListedInPlaceOfPrint = 2;  //!< printed only when it is not logged
// Tied to kNotLogged in both directions: a row with one and not the other fails BehaviourKnown. It
// is also the upper bound of the listing values there.
inline constexpr Int kPrintedOnly = 3;           //!< printed where it arises, never logged

//! The `marks` column: the design status word a printed message sets.
inline constexpr Int kMarksNothing = 0;
// Word 1 is shared with the two marks "unconverged" and "close to converged" below, so a design
// has one outcome in it at a time.
inline constexpr Int kMarksOutcomeWord = 1;         //!< word 1 to 1: the design cannot be made as it stands
// Writes to word 2, so it can stand beside an outcome in word 1. DesignNotConverged and
// HeaderGravityDropTooLarge are the rows with this mark.
inline constexpr Int kMarksNotConvergedWord = 2;    //!< word 2 to 1: the design has not converged or was cut short
inline constexpr Int kMarksOutcomeUnconverged = 3;  //!< word 1 to "unconverged"
// The condition keeps a stronger outcome: once a message has marked word 1, this one does not
// replace it. It is the highest mark BehaviourKnown accepts.
inline constexpr Int kMarksOutcomeClose = 4;        //!< word 1 to "close to converged" when nothing was marked yet

//! The `counted` column: how a printed message counts in the run status.
inline constexpr Int kCountedBySeverity = 0;  //!< an error as an error, a warning as a warning, else nowhere
// Allowed on notes alone. An error or a warning already counts by its severity, and BehaviourKnown
// refuses the combination.
inline constexpr Int kCountedAsWarning = 1;   //!< a note counted as a warning

//! One message. `kinds` holds the `QuantityKind` by which the listing converts
//! each real parameter: 0 shown as it is, 1 temperature, 2 temperature
//! difference, 7 surface tension, 8 pressure, 10 heat load, 11 mass flow,
//! 12 small length (the full list is the unit factor table's). A row of the
//! engine family gives its number, severity, name and kinds; the columns after
//! them default to a message logged under its own number and listed only.
struct MessageRow {
    // The rows are written by position, so the order of the fields is part of the table's format.
    // Moving a field would shift values between columns, and as most columns are integers, the
    // compiler need not notice.
    Int number = 0;
    // Left at its default a row would count as never logged, which BehaviourKnown accepts in the
    // engine family alone.
    Int severity = kSeverityNotLogged;
    // A view of a string literal, which lives as long as the program, so rows and references to
    // them can be kept freely. It must not be empty and must be unique, because MessageNamed finds
    // the row by it.
    std::string_view name;
    // Position matters: entry k belongs to real parameter k of the logged message. An empty {}
    // fills all four with 0, so the reals are shown unconverted.
    std::array<Int, 4> kinds{};
    Int family = kFamilyEngine;
    // Takes the value of `number`, which must therefore be declared before it. Row 165 gets logged
    // 165 without writing it. Row 10 gets 10 as well, although it is never logged; there the
    // severity 0 tells the difference.
    Int logged = number;
    // The default suits the engine family, which may have no other value. A row of another family
    // that leaves it out fails to compile, as BehaviourKnown wants such a row printed.
    Int listing = kListedOnly;
    Int marks = kMarksNothing;
    // The last column, so a row that sets it must spell out all those before it. That is why
    // DivergenceRestart names kMarksNothing although it is the default.
    Int counted = kCountedBySeverity;
};

//! Every message of the engine, by family, then number and severity.
inline constexpr MessageRow kMessageTable[] = {
    // Input item checks: the headings of the item lists of the listing.
    {1, kSeverityWarning, "ItemOutsideExpectedRange", {kKindOfCheckedItem, kKindOfCheckedItem, kKindOfCheckedItem, 0}},
    {2, kSeverityError, "ItemOutsidePermittedRange", {kKindOfCheckedItem, kKindOfCheckedItem, kKindOfCheckedItem, 0}},
    {3, kSeverityError, "ItemRequiredButOmitted", {kKindOfCheckedItem, kKindOfCheckedItem, kKindOfCheckedItem, 0}},
    {4, kSeverityError, "ItemCodeNotAllowed", {kKindOfCheckedItem, kKindOfCheckedItem, kKindOfCheckedItem, 0}},
    {7, kSeverityWarning, "ItemOmittedWithWarning", {kKindOfCheckedItem, kKindOfCheckedItem, kKindOfCheckedItem, 0}},
    // The engine itself and its files.
    {9, kSeverityError, "StepNotAvailable", {0, 0, 0, 0}},
    {10, kSeverityNotLogged, "NoWordingForNumber", {0, 0, 0, 0}},
    {13, kSeverityWarning, "OutputFileNotOpened", {0, 0, 0, 0}},
    {14, kSeverityNote, "OutputNameExtended", {0, 0, 0, 0}},
    {15, kSeverityError, "InputDeckNotRead", {0, 0, 0, 0}},
    // The deck reader's property lines, and the data lines it could not take.
    {70, kSeverityWarning, "DeckValuesLost", {0, 0, 0, 0}},
    {71, kSeverityWarning, "PropertyLineBeyondCapacity", {0, 0, 0, 0}},
    {72, kSeverityWarning, "PropertyLineRepeated", {0, 0, 0, 0}},
    {73, kSeverityWarning, "PropertyValueReadsAsNotGiven", {0, 0, 0, 0}},
    {74, kSeverityWarning, "TooManyPressureLevels", {0, 0, 0, 0}},
    {75, kSeverityWarning, "PropertyPressureNotPositive", {0, 0, 0, 0}},
    {76, kSeverityWarning, "DeckValueReadsAsNotGiven", {0, 0, 0, 0}},
    {77, kSeverityError, "DeckRunWithLostValues", {0, 0, 0, 0}},
    {78, kSeverityWarning, "DeckLineRepeated", {0, 0, 0, 0}},
    {79, kSeverityError, "DeckRunsBeyondLimit", {0, 0, 0, 0}},
    {80, kSeverityWarning, "DeckRunsNotImported", {0, 0, 0, 0}},
    {81, kSeverityError, "DeckRunWithoutData", {0, 0, 0, 0}},
    // Property data of the input and the deck import.
    {82, kSeverityWarning, "PropertyRowsInterpolated", {8, 0, 0, 0}},
    {83, kSeverityWarning, "StreamPropertiesFromDataBank", {0, 0, 0, 0}},
    {84, kSeverityWarning, "StreamPropertiesFromComponents", {0, 0, 0, 0}},
    {85, kSeverityNote, "StreamPropertySourceEight", {0, 0, 0, 0}},
    {86, kSeverityNote, "StreamPropertiesTidied", {0, 0, 0, 0}},
    {87, kSeverityNote, "DeckConverted", {0, 0, 0, 0}},
    {88, kSeverityWarning, "LayerEntryNotAStream", {0, 0, 0, 0}},
    {89, kSeverityNote, "LayerTypesNotMerged", {0, 0, 0, 0}},
    {90, kSeverityWarning, "OutputUnitsStaySI", {0, 0, 0, 0}},
    // Input checks of streams, fins, layer pattern and fin data bank.
    {165, kSeverityWarning, "AllowedLossNotUsed", {8, 8, 8, 0}},
    {166, kSeverityError, "FinNotInBankNoData", {0, 0, 0, 0}},
    {167, kSeverityError, "FinBankRecordUnreadable", {0, 0, 0, 0}},
    {168, kSeverityError, "FinBankRecordIncomplete", {0, 0, 0, 0}},
    {169, kSeverityError, "FinNotInHostBankNoData", {0, 0, 0, 0}},
    {171, kSeverityError, "FinBankNotOpened", {0, 0, 0, 0}},
    {172, kSeverityError, "TooManyFins", {0, 0, 0, 0}},
    {173, kSeverityError, "CoreLengthsDiffer", {12, 12, 0, 0}},
    {174, kSeverityError, "TooManyLayerFlowRows", {0, 0, 0, 0}},
    {175, kSeverityWarning, "FinHeightsDiffer", {12, 12, 0, 0}},
    {176, kSeverityWarning, "FinNotInBank", {0, 0, 0, 0}},
    {177, kSeverityWarning, "LongEndElement", {12, 0, 0, 0}},
    {178, kSeverityError, "BankFinWithGenericInternals", {0, 0, 0, 0}},
    {179, kSeverityError, "GenericFinUsedHardway", {0, 0, 0, 0}},
    {180, kSeverityWarning, "LayerPitchesDiffer", {12, 12, 0, 0}},
    {181, kSeverityError, "PatternCharacterNotAllowed", {0, 0, 0, 0}},
    {182, kSeverityError, "PatternTooManyLayers", {0, 0, 0, 0}},
    {183, kSeverityError, "PatternLetterNotAllowed", {0, 0, 0, 0}},
    {184, kSeverityError, "PatternLayerTypeUndefined", {0, 0, 0, 0}},
    {185, kSeverityWarning, "MultiLayerWithoutPattern", {0, 0, 0, 0}},
    {186, kSeverityWarning, "SameRepresentativeStream", {0, 0, 0, 0}},
    {187, kSeverityWarning, "SymmetricPatternInFull", {0, 0, 0, 0}},
    {188, kSeverityError, "FinBankPathMissing", {0, 0, 0, 0}},
    {189, kSeverityError, "CorrelationComponentNotCreated", {0, 0, 0, 0}},
    {190, kSeverityError, "CorrelationComponentError", {0, 0, 0, 0}},
    {191, kSeverityWarning, "CrossflowPassOutOfRange", {0, 0, 0, 0}},
    {192, kSeverityWarning, "TooManyCrossflowPasses", {0, 0, 0, 0}},
    {193, kSeverityWarning, "TooManyLayerElements", {0, 0, 0, 0}},
    {194, kSeverityWarning, "MergedLayerTooLong", {0, 0, 0, 0}},
    {195, kSeverityError, "DeckHoldsNoRun", {0, 0, 0, 0}},
    {196, kSeverityError, "RunStopped", {0, 0, 0, 0}},
    {197, kSeverityError, "OutputFileFailed", {0, 0, 0, 0}},
    {198, kSeverityError, "FinNumberNotAllowed", {0, 0, 0, 0}},
    // Geometry preprocessing.
    {201, kSeverityError, "GridPointLimitExceeded", {0, 0, 0, 0}},
    {202, kSeverityWarning, "LayerByLayerOffForGrid", {0, 0, 0, 0}},
    {203, kSeverityWarning, "GridStepEnlarged", {12, 12, 0, 0}},
    {204, kSeverityError, "SideDirectionWrong", {0, 0, 0, 0}},
    {205, kSeverityWarning, "LayerListEndsInSide", {0, 0, 0, 0}},
    {206, kSeverityWarning, "SideInletHeaderMissing", {0, 0, 0, 0}},
    {207, kSeverityWarning, "HeaderUnused", {0, 0, 0, 0}},
    {209, kSeverityWarning, "LayerPathEstimateTooLarge", {0, 0, 0, 0}},
    {210, kSeverityError, "GeometrySetUpFailed", {0, 0, 0, 0}},
    {211, kSeverityError, "StreamSideMissing", {0, 0, 0, 0}},
    {212, kSeverityError, "SideAgainstFlowDirection", {0, 0, 0, 0}},
    {213, kSeverityWarning, "RedistributorFractionDiffers", {0, 0, 0, 0}},
    {214, kSeverityError, "SideWithoutZone", {0, 0, 0, 0}},
    {215, kSeverityError, "HeaderNumberNotFormed", {0, 0, 0, 0}},
    {216, kSeverityError, "HeaderOwnedByOtherStream", {0, 0, 0, 0}},
    {217, kSeverityWarning, "HeaderKindDiffers", {0, 0, 0, 0}},
    {218, kSeverityError, "HeaderApart", {12, 12, 12, 12}},
    {219, kSeverityWarning, "HeaderPositionDiffers", {12, 12, 12, 12}},
    {220, kSeverityError, "CrossflowBoundariesMismatch", {0, 0, 0, 0}},
    {221, kSeverityNote, "StreamDirectionDiffers", {0, 0, 0, 0}},
    {222, kSeverityError, "GridCapacityExceeded", {0, 0, 0, 0}},
    {223, kSeverityNote, "NoGravityPressureChange", {0, 0, 0, 0}},
    {224, kSeverityError, "IntermediateHeaderWithoutLayers", {0, 0, 0, 0}},
    {225, kSeverityError, "HeaderFedInletsApart", {0, 0, 0, 0}},
    // Heat balance: logged only (the printed heat-balance messages are rows of their own family, below).
    {312, kSeverityError, "QualityWithoutTwoPhase", {8, 0, 0, 0}},
    {320, kSeverityError, "DrawOffAfterBlankEntry", {0, 0, 0, 0}},
    // Composite curves.
    {327, kSeverityWarning, "CompositeCrossAtStart", {0, 0, 0, 0}},
    {328, kSeverityNote, "DrawOffStreamAdded", {11, 0, 0, 0}},
    {329, kSeverityWarning, "CompositeCrossInResults", {0, 0, 0, 0}},
    // Design: logged only (the printed design messages are rows of their own family, below).
    {369, kSeverityWarning, "MainFinElementLengthened", {12, 12, 12, 0}},
    {370, kSeverityWarning, "FinNotStrongEnough", {0, 0, 0, 0}},
    {371, kSeverityWarning, "LayerTypeFull", {0, 0, 0, 0}},
    {372, kSeverityError, "DesignReturnedOverSizeLimits", {12, 12, 12, 12}},
    {373, kSeverityWarning, "DesignStreamShareUnbalanced", {0, 0, 2, 0}},
    {374, kSeverityWarning, "DesignLayerRulesStoppedNearLimit", {0, 0, 0, 0}},
    {375, kSeverityWarning, "DesignLayerRulesOscillating", {0, 0, 0, 0}},
    {376, kSeverityWarning, "DesignStreamHeldByDrop", {0, 0, 0, 0}},
    {377, kSeverityWarning, "DesignStreamLayersFixed", {0, 0, 0, 0}},
    {378, kSeverityWarning, "DesignLayerGainsWithoutEffect", {0, 0, 0, 0}},
    {379, kSeverityWarning, "DesignRedistributionSuspended", {0, 0, 0, 0}},
    {380, kSeverityWarning, "DesignSharesBalanced", {0, 0, 0, 0}},
    {381, kSeverityWarning, "DesignStreamTiedByLayerSet", {0, 0, 0, 0}},
    {382, kSeverityWarning, "DesignSideLayersRaised", {0, 0, 0, 0}},
    {383, kSeverityWarning, "DesignSharesApartUnexplained", {0, 0, 0, 0}},
    {384, kSeverityWarning, "DesignRedistributorWithoutRoom", {0, 0, 0, 0}},
    {385, kSeverityWarning, "DesignNozzlesOverAllowance", {0, 0, 12, 12}},
    {386, kSeverityError, "DesignReturnedUnconverged", {0, 0, 0, 0}},
    // Network solver.
    {401, kSeverityWarning, "PreliminaryPhaseNotConverged", {0, 0, 0, 0}},
    {402, kSeverityWarning, "StreamPhaseNotConvergedThermosiphon", {0, 0, 0, 0}},
    {403, kSeverityWarning, "StreamPhaseNotConvergedLayerByLayer", {0, 0, 0, 0}},
    {413, kSeverityWarning, "StoppedByUser", {0, 0, 0, 0}},
    {414, kSeverityError, "ResultHeatBalanceOut", {0, 0, 0, 0}},
    {441, kSeverityWarning, "SolutionNotConverging", {0, 0, 0, 0}},
    {442, kSeverityWarning, "SolutionNearlyConverged", {0, 0, 0, 0}},
    {443, kSeverityWarning, "SolutionNotConverged", {0, 0, 0, 0}},
    {444, kSeverityError, "SolutionUnreliable", {0, 0, 0, 0}},
    {445, kSeverityWarning, "ConvergenceMeasures", {0, 0, 0, 0}},
    {446, kSeverityNote, "SolutionConverged", {0, 0, 0, 0}},
    {451, kSeverityWarning, "OutletPressuresNotConverged", {0, 0, 0, 0}},
    {452, kSeverityWarning, "PressureLimitScaled", {0, 8, 0, 0}},
    {453, kSeverityWarning, "PressureLimitReached", {8, 8, 8, 0}},
    {454, kSeverityWarning, "SpecifiedLoadNotReached", {0, 0, 0, 0}},
    {455, kSeverityWarning, "DesignPressureExceeded", {8, 0, 0, 0}},
    {456, kSeverityWarning, "LayerDropsApart", {8, 8, 0, 0}},
    {457, kSeverityWarning, "DropPartUnphysical", {8, 8, 0, 0}},
    {458, kSeverityWarning, "HeldFrontOutletPressure", {8, 0, 0, 0}},
    // Thermosiphon and kettle.
    {471, kSeverityError, "ThermosiphonFlowReduced", {11, 11, 0, 0}},
    {472, kSeverityNote, "ThermosiphonDropReset", {8, 8, 8, 8}},
    {473, kSeverityWarning, "ThermosiphonDrivingPressureLow", {8, 8, 11, 8}},
    {474, kSeverityWarning, "ThermosiphonLiquidHeightLow", {11, 12, 12, 8}},
    {475, kSeverityWarning, "ThermosiphonDryOut", {0, 11, 0, 0}},
    {476, kSeverityError, "ThermosiphonNoDrivingPressure", {11, 11, 0, 0}},
    {477, kSeverityError, "ThermosiphonFlowUnsettledAtDryOut", {0, 11, 0, 0}},
    {481, kSeverityWarning, "ThermosiphonPressuresUnbalanced", {8, 8, 0, 0}},
    {482, kSeverityUncounted, "KettleEntrainmentHigh", {0, 0, 12, 0}},
    {483, kSeverityWarning, "KettleEntrainmentNotEstimated", {0, 0, 0, 0}},
    // Property package: logged only (its P-numbered messages are rows of their own family, below).
    {807, kSeverityWarning, "PhasePointMoved", {8, 1, 1, 0}},
    {808, kSeverityError, "TwoPhaseSetTooShort", {8, 0, 0, 0}},
    {810, kSeverityWarning, "PropertyPointsRemoved", {8, 0, 0, 0}},
    {827, kSeverityNote, "HeatLoadsConverted", {0, 0, 0, 0}},
    {828, kSeverityWarning, "RepeatedPressureLevel", {8, 0, 0, 0}},
    {829, kSeverityNote, "CurvePointMoved", {8, 1, 0, 1}},
    {831, kSeverityError, "PropertyPackageError", {0, 0, 0, 0}},
    {832, kSeverityWarning, "PropertyPackageWarning", {0, 0, 0, 0}},
    // Logged as an error, or as a warning for an extrapolated point.
    {833, kSeverityError, "ComponentDataNotEvaluated", {1, 0, 0, 0}},
    {834, kSeverityNote, "EquilibriumFailed", {1, 0, 0, 0}},
    {835, kSeverityNote, "PropertyPackageEnded", {0, 0, 0, 0}},
    {841, kSeverityWarning, "LiquidPointDropped", {1, 8, 0, 0}},
    {842, kSeverityWarning, "VapourPointDropped", {1, 8, 0, 0}},
    {843, kSeverityWarning, "CurveOfOnePoint", {1, 8, 0, 0}},
    {844, kSeverityWarning, "CurveShortOfStreamRange", {1, 1, 1, 8}},
    // Stream set-up and end conditions.
    {851, kSeverityNote, "GivenTemperatureReplaced", {8, 1, 1, 0}},
    {852, kSeverityNote, "GivenQualityReplaced", {8, 0, 0, 0}},
    {853, kSeverityWarning, "SaturationEndUndetermined", {1, 8, 0, 0}},
    {854, kSeverityNote, "QualityGoverns", {8, 1, 0, 1}},
    {855, kSeverityNote, "TemperatureGoverns", {8, 1, 0, 0}},
    {856, kSeverityNote, "FullPhaseChangeQualities", {0, 0, 0, 0}},
    {857, kSeverityWarning, "InletStateGivenUp", {1, 1, 0, 0}},
    {858, kSeverityWarning, "OutletStateGivenUp", {1, 1, 0, 0}},
    {859, kSeverityError, "StreamNotSpecified", {0, 0, 0, 0}},
    {860, kSeverityNote, "StreamEndResult", {10, 11, 1, 0}},
    {861, kSeverityWarning, "TemperatureReplacedByMore", {1, 1, 0, 0}},
    {862, kSeverityWarning, "OutletSetToSaturatedLiquid", {1, 8, 0, 0}},
    {863, kSeverityError, "HeatBalanceNotMet", {10, 10, 0, 0}},
    {864, kSeverityWarning, "HeatLoadsDiffer", {10, 10, 10, 0}},
    {865, kSeverityError, "LoadsAboveLargestDuty", {10, 10, 10, 0}},
    {866, kSeverityError, "LoadsAboveDutyBound", {10, 10, 10, 0}},
    {867, kSeverityWarning, "LoadsAboveChosenDuty", {10, 10, 10, 0}},
    {868, kSeverityNote, "LoadsRebalanced", {0, 0, 0, 0}},
    {869, kSeverityWarning, "LoadsReduced", {0, 0, 0, 0}},
    {870, kSeverityError, "EndConditionsIncomplete", {0, 0, 0, 0}},
    {871, kSeverityError, "HotStreamTooCold", {1, 1, 0, 0}},
    {872, kSeverityError, "ColdStreamTooHot", {1, 1, 0, 0}},
    {873, kSeverityError, "DrawOffFractionsTooLarge", {0, 0, 0, 0}},
    {874, kSeverityError, "HotStreamGainsHeat", {0, 0, 0, 0}},
    {875, kSeverityError, "ColdStreamLosesHeat", {0, 0, 0, 0}},
    {876, kSeverityWarning, "TwoLiquidViscosityHigh", {1, 1, 0, 0}},
    {877, kSeverityWarning, "NearPhaseInversion", {1, 1, 0, 0}},
    {879, kSeverityWarning, "DewTemperatureLimited", {1, 1, 8, 0}},

    // Property package: printed as "*** ERROR Pn ***" or "** WARNING Pn **" on the package's
    // report units. When the package records for the engine, a message of a log number of its
    // own is listed from the log in place of its print (error P10 is printed as well); the others
    // are printed and logged as the package's error or warning (831, 832) with their P number,
    // the failed equilibrium points as 834.
    {1, kSeverityWarning, "StreamLineNotRecognised", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {2, kSeverityWarning, "ComponentLineNotRecognised", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {3, kSeverityWarning, "ChangeNotRecognised", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {4, kSeverityWarning, "TooManyStreamSets", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {5, kSeverityWarning, "TooManyComponentSets", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {6, kSeverityWarning, "TooManyInteractionRows", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {7, kSeverityWarning, "SingleComponentStream", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {10, kSeverityError, "NoUsablePropertyData", {}, kFamilyProperty, 801, kPrintedAndListed},
    {11, kSeverityError, "ComponentDataNotInInput", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {12, kSeverityError, "VapourPressuresDoNotIncrease", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {12, kSeverityWarning, "ComponentConstantReset", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {13, kSeverityError, "LiquidOnlyComponentIncompatible", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {13, kSeverityWarning, "LatentHeatsRevised", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {14, kSeverityError, "DataSetNameNotRecognised", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {14, kSeverityWarning, "DataSourceReset", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {15, kSeverityError, "CompositionsAllZero", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {15, kSeverityWarning, "ThxOverrideIgnored", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {16, kSeverityError, "SystemPressureZero", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {16, kSeverityWarning, "PhaseEnthalpiesMissing", {}, kFamilyProperty, 811, kListedInPlaceOfPrint},
    {17, kSeverityError, "LowerDefaultTemperatureZero", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {17, kSeverityWarning, "PhaseMolecularWeightsMissing", {}, kFamilyProperty, 812, kListedInPlaceOfPrint},
    {18, kSeverityError, "EnthalpiesDoNotIncrease", {}, kFamilyProperty, 802, kListedInPlaceOfPrint},
    {18, kSeverityWarning, "CompositionNormalised", {1, 0, 0, 0}, kFamilyProperty, 813, kListedInPlaceOfPrint},
    {19, kSeverityWarning, "MolecularWeightDiffers", {1, 0, 0, 0}, kFamilyProperty, 814, kListedInPlaceOfPrint},
    {20, kSeverityWarning, "ComponentCountMismatch", {}, kFamilyProperty, 815, kListedInPlaceOfPrint},
    {21, kSeverityError, "CodeNotInStreamBank", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {21, kSeverityWarning, "DewPointCompressibility", {8, 0, 0, 0}, kFamilyProperty, 816, kListedInPlaceOfPrint},
    {22, kSeverityError, "CodeNotInComponentBank", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {22, kSeverityWarning, "MolecularWeightsUnreliable", {8, 0, 0, 0}, kFamilyProperty, 817, kListedInPlaceOfPrint},
    {23, kSeverityWarning, "PartMolecularWeightsUnreliable", {8, 0, 0, 0}, kFamilyProperty, 818, kListedInPlaceOfPrint},
    {24, kSeverityWarning, "RetrogradeQuality", {8, 0, 0, 0}, kFamilyProperty, 819, kListedInPlaceOfPrint},
    {31, kSeverityWarning, "TooManyZak40Components", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {32, kSeverityError, "DataBankNotLinked", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {32, kSeverityWarning, "NonZak40Component", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {33, kSeverityError, "CodeNotInDataBank", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {33, kSeverityWarning, "ComponentAboveCritical", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {34, kSeverityError, "ComponentDataErrors", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {34, kSeverityWarning, "ComponentDataExtrapolated", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {35, kSeverityError, "StreamPropertyErrors", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {35, kSeverityWarning, "StreamPropertyWarnings", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {36, kSeverityWarning, "QolmMixingRulesUsed", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {37, kSeverityWarning, "UpperTemperatureLimitSet", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {38, kSeverityWarning, "ThxInterpolationError", {2, 0, 0, 0}, kFamilyProperty, 821, kListedInPlaceOfPrint},
    {41, kSeverityError, "DapsNotLinkedForStream", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {41, kSeverityWarning, "NonDapsComponent", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {42, kSeverityError, "DapsNotLinkedForComponent", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {43, kSeverityError, "CodeNotInDaps", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {43, kSeverityWarning, "VleMethodReset", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {44, kSeverityError, "DapsDataErrors", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {51, kSeverityError, "PressureLevelsMixed", {}, kFamilyProperty, 803, kListedInPlaceOfPrint},
    {51, kSeverityWarning, "StreamPhaseFromComponents", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {52, kSeverityError, "PressureLevelOutOfOrder", {8, 0, 0, 0}, kFamilyProperty, 804, kListedInPlaceOfPrint},
    {52, kSeverityWarning, "StreamPhaseReset", {}, kFamilyProperty, 822, kListedInPlaceOfPrint},
    {53, kSeverityError, "PressureLevelsTooClose", {}, kFamilyProperty, 805, kListedInPlaceOfPrint},
    {53, kSeverityWarning, "DefaultSurfaceTension", {7, 0, 0, 0}, kFamilyProperty, 823, kListedInPlaceOfPrint},
    {54, kSeverityError, "PhasePointsTooClose", {}, kFamilyProperty, 806, kListedInPlaceOfPrint},
    {54, kSeverityWarning, "PressureOutsideData", {8, 8, 0, 0}, kFamilyProperty, 824, kListedInPlaceOfPrint},
    {55, kSeverityWarning, "MixedPhasePressureLevels", {}, kFamilyProperty, 825, kListedInPlaceOfPrint},
    {56, kSeverityWarning, "SaturationLineReset", {}, kFamilyProperty, CarriedBy(832), kPrintedAndListed},
    {57, kSeverityWarning, "PhasePointsReversed", {1, 1, 0, 0}, kFamilyProperty, 826, kListedInPlaceOfPrint},
    {61, kSeverityWarning, "BubblePointFailed", {}, kFamilyProperty, CarriedBy(834), kPrintedAndListed},
    {62, kSeverityWarning, "DewPointFailed", {}, kFamilyProperty, CarriedBy(834), kPrintedAndListed},
    {63, kSeverityWarning, "FlashFailed", {}, kFamilyProperty, CarriedBy(834), kPrintedAndListed},

    // Program messages: printed as "ERROR n :", "WARNING n:" or "MESSAGE n:" straight into the
    // listings, never logged. The convergence notes count as warnings, and mark the design outcome.
    {10, kSeverityError, "PassLengthsTooLong", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {10, kSeverityWarning, "InletQualityDiffers", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {10,
     kSeverityNote,
     "HeatTransferNotConverged",
     {},
     kFamilyProgram,
     kNotLogged,
     kPrintedOnly,
     kMarksOutcomeUnconverged,
     kCountedAsWarning},
    {11, kSeverityError, "NoProcessData", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {11, kSeverityWarning, "ProcessDataRepeated", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {11,
     kSeverityNote,
     "NotConvergedAfterIterations",
     {},
     kFamilyProgram,
     kNotLogged,
     kPrintedOnly,
     kMarksOutcomeUnconverged,
     kCountedAsWarning},
    {12, kSeverityWarning, "InletEnthalpyInconsistent", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {12,
     kSeverityNote,
     "NotConvergedAtLevel",
     {},
     kFamilyProgram,
     kNotLogged,
     kPrintedOnly,
     kMarksOutcomeUnconverged,
     kCountedAsWarning},
    {13,
     kSeverityNote,
     "DivergenceRestart",
     {},
     kFamilyProgram,
     kNotLogged,
     kPrintedOnly,
     kMarksNothing,
     kCountedAsWarning},
    {14,
     kSeverityNote,
     "DivergenceLastIterations",
     {},
     kFamilyProgram,
     kNotLogged,
     kPrintedOnly,
     kMarksNothing,
     kCountedAsWarning},
    {15,
     kSeverityNote,
     "ConvergenceClose",
     {},
     kFamilyProgram,
     kNotLogged,
     kPrintedOnly,
     kMarksOutcomeClose,
     kCountedAsWarning},
    {16, kSeverityNote, "ConvergenceContinuing", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {17, kSeverityNote, "ConvergenceOverPoints", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {18,
     kSeverityNote,
     "ConductionCodeReset",
     {},
     kFamilyProgram,
     kNotLogged,
     kPrintedOnly,
     kMarksNothing,
     kCountedAsWarning},
    {19, kSeverityNote, "ConvergedOnIteration", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {20, kSeverityError, "NoStreamsAtPosition", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {20, kSeverityNote, "ConvergedAndContinued", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {21, kSeverityError, "FlowPointsTooComplex", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {21, kSeverityWarning, "FlowDirectionNotConsistent", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {21,
     kSeverityNote,
     "ThermosiphonNotConverged",
     {},
     kFamilyProgram,
     kNotLogged,
     kPrintedOnly,
     kMarksOutcomeUnconverged},
    {22, kSeverityError, "TooManyFlowCombinations", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {22, kSeverityWarning, "HardwayPorosityReset", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {23, kSeverityError, "MixedLongitudinalFlows", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {23, kSeverityWarning, "FinHeightsDifferInUse", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {24, kSeverityError, "CrossflowStreamsIllegal", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {24, kSeverityWarning, "FinBlockCountDiffers", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {25, kSeverityError, "CrossflowThermosiphonPasses", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {26, kSeverityError, "ThermosiphonFlowDirection", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {26, kSeverityWarning, "CalculationStepsChanged", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {27, kSeverityError, "RedistributionPointUnlocated", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {27, kSeverityWarning, "RedistributorGeometryInconsistent", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {28, kSeverityError, "DistributorNotRecognised", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {28, kSeverityWarning, "LengthInputDiffers", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {29, kSeverityWarning, "StreamOutsideEffectiveLength", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {30, kSeverityError, "TooManyLayers", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {31, kSeverityError, "NoLayerPattern", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {31, kSeverityWarning, "UnusualLayerPattern", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {32, kSeverityError, "LayerPartnerNotInPattern", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {32, kSeverityWarning, "DoubleBankingDiffers", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {33, kSeverityError, "LayerStreamWithoutData", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {33, kSeverityWarning, "DoubleBankingInconsistent", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {34, kSeverityError, "StreamWithoutMainLayers", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {35, kSeverityError, "LayerStreamsOverlap", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {36, kSeverityError, "SubstreamRepeated", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {37, kSeverityError, "SubstreamNumberOutOfRange", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {38, kSeverityError, "CrossflowPassEmpty", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {40, kSeverityError, "TooManyFinTypes", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {41, kSeverityError, "NoFinDataBank", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {41, kSeverityWarning, "MainLayerCountReset", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {42, kSeverityError, "FinNotInUserBank", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {42, kSeverityWarning, "RedistributionLayerCountReset", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {43, kSeverityError, "NoFinDataBlock", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {43, kSeverityWarning, "DrawOffNotInLayerTypes", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {44, kSeverityError, "FinWithoutFlowArea", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {44, kSeverityWarning, "SameLayerInconsistent", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {45, kSeverityWarning, "RedistributionDistanceReset", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {46, kSeverityWarning, "LayerTypeUnused", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {47, kSeverityWarning, "StreamTwiceInLayerType", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {48, kSeverityWarning, "RedistributionIgnored", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {49, kSeverityWarning, "LayerDefinitionsIgnored", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {50, kSeverityError, "EnthalpyTransferTooHigh", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {50, kSeverityWarning, "SurfaceTensionDefaulted", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {51, kSeverityError, "LayerTypeNotDefined", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {52, kSeverityError, "StreamInNoLayerType", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {53, kSeverityError, "LayerTypeRepeatsStream", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {54, kSeverityError, "SubstreamRedistributionDiffers", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {55, kSeverityError, "RedistributionDistanceMissing", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {56, kSeverityError, "RedistributionPointOutsideFin", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {57, kSeverityError, "RedistributionLayersUnknown", {}, kFamilyProgram, kNotLogged, kPrintedOnly},

    // Design steps: printed as "ERROR 61 :" and "WARNING 61:" to "WARNING 68:" on the report
    // units, so that they reach the design trace, and logged under 300 + n (ERROR 61 under 360).
    {61, kSeverityError, "TooManyDesignFins", {2, 0, 0, 0}, kFamilyDesign, 360, kPrintedAndListed},
    {61, kSeverityWarning, "FlowDirectionReset", {2, 0, 0, 0}, kFamilyDesign, 361, kPrintedAndListed},
    {62,
     kSeverityWarning,
     "TooManyDistributors",
     {2, 0, 0, 0},
     kFamilyDesign,
     362,
     kPrintedAndListed,
     kMarksOutcomeWord},
    {63,
     kSeverityWarning,
     "DesignNotConverged",
     {2, 0, 0, 0},
     kFamilyDesign,
     363,
     kPrintedAndListed,
     kMarksNotConvergedWord},
    {64, kSeverityWarning, "DesignSizeLimits", {2, 0, 0, 0}, kFamilyDesign, 364, kPrintedAndListed, kMarksOutcomeWord},
    {65,
     kSeverityWarning,
     "TooManyDesignCases",
     {2, 0, 0, 0},
     kFamilyDesign,
     365,
     kPrintedAndListed,
     kMarksOutcomeWord},
    {66,
     kSeverityWarning,
     "TooManyExchangersInSeries",
     {2, 0, 0, 0},
     kFamilyDesign,
     366,
     kPrintedAndListed,
     kMarksOutcomeWord},
    {67,
     kSeverityWarning,
     "HeaderGravityDropTooLarge",
     {2, 0, 0, 0},
     kFamilyDesign,
     367,
     kPrintedAndListed,
     kMarksNotConvergedWord},
    {68, kSeverityWarning, "TemperatureRangesOverlap", {2, 0, 0, 0}, kFamilyDesign, 368, kPrintedAndListed},
    {69,
     kSeverityWarning,
     "DesignEndsPassTheLength",
     {12, 12, 0, 0},
     kFamilyDesign,
     387,
     kPrintedAndListed,
     kMarksOutcomeWord},

    // Stream heat balance: printed as "ERROR n :" and "WARNING n:" on the report units, and logged
    // under 310 + n (errors) or 300 + n (warnings); WARNING 12 is counted but never logged.
    {10, kSeverityWarning, "EndQualityDiffers", {0, 0, 0, 0}, kFamilyHeatBalance, 310, kPrintedAndListed},
    {11, kSeverityError, "NoEndConditions", {0, 0, 0, 0}, kFamilyHeatBalance, 321, kPrintedAndListed},
    {11, kSeverityWarning, "ThxDataInconsistent", {1, 1, 0, 0}, kFamilyHeatBalance, 311, kPrintedAndListed},
    {12, kSeverityError, "HeatLoadDataMissing", {0, 0, 0, 0}, kFamilyHeatBalance, 322, kPrintedAndListed},
    {12, kSeverityWarning, "HeatLoadSignChanged", {0, 0, 0, 0}, kFamilyHeatBalance, kNotLogged, kPrintedOnly},
    {13, kSeverityError, "HeatLoadsDifferUnacceptably", {0, 0, 0, 0}, kFamilyHeatBalance, 323, kPrintedAndListed},
    {13, kSeverityWarning, "HeatLoadsDifferLargerUsed", {0, 0, 0, 0}, kFamilyHeatBalance, 313, kPrintedAndListed},
    {14, kSeverityError, "OutletTemperatureOutOfRange", {0, 0, 0, 0}, kFamilyHeatBalance, 324, kPrintedAndListed},
    {15, kSeverityError, "TemperatureCross", {1, 1, 0, 0}, kFamilyHeatBalance, 325, kPrintedAndListed},
    {16, kSeverityError, "NoFlowRate", {0, 0, 0, 0}, kFamilyHeatBalance, 326, kPrintedAndListed},
};

//! Checks of a message table, applied to the engine's table below.
namespace message_table {

//! Rows in order: by family, then number, then severity; each family, number
//! and severity held once; numbers from 1 on.
consteval bool NumbersAscend(std::span<const MessageRow> table) {
    // Comparing neighbours is enough: if each row follows the one before it, the whole table is in
    // order and no family, number and severity can occur twice.
    for (std::size_t k = 0; k < table.size(); ++k) {
        const MessageRow& row = table[k];
        // Stands before the skip of the first row, so that row's number is checked too. A number
        // of 0 or less would clash with the logged column, where 0 means never logged and a
        // negative value names a carrier.
        if (row.number <= 0) return false;
        if (k == 0) continue;
        const MessageRow& before = table[k - 1];
        if (row.family != before.family) {
            // A change of family may only go upward, and the number is then free to drop: the
            // engine ends at 879 and the property package begins at 1.
            if (row.family < before.family) return false;
        } else if (row.number != before.number) {
            // Gaps are allowed, for instance from 4 to 7 among the engine rows; a step backward is
            // not.
            if (row.number < before.number) return false;
        } else if (row.severity <= before.severity) {
            // Same family and number: an equal severity is a repeated message, a lower one is out
            // of order. Property number 12 passes because its error (1) stands before its warning
            // (2).
            return false;
        }
    }
    return true;
}

//! Every row has a name, and no two rows the same.
consteval bool NamesUnique(std::span<const MessageRow> table) {
    // Walked by pointer, lengths first: the table is long for a compile-time check.
    const MessageRow* const rows = table.data();
    // Compares each name with all the names before it, so each pair is seen once, but the work
    // grows with the square of the table. NamesUniqueInOrder needs one pass over the sorted
    // positions.
    for (std::size_t a = 0; a < table.size(); ++a) {
        const std::string_view name = rows[a].name;
        if (name.empty()) return false;
        for (std::size_t b = 0; b < a; ++b)
            if (rows[b].name.size() == name.size() && rows[b].name == name) return false;
    }
    return true;
}

//! Every severity is one the log knows.
consteval bool SeveritiesKnown(std::span<const MessageRow> table) {
    for (const MessageRow& row : table) {
        const Int s = row.severity;
        // The values are not contiguous (0, 1, 2, 3 and 6), so a range test would let 4 and 5
        // through.
        if (s != kSeverityError && s != kSeverityWarning && s != kSeverityNote && s != kSeverityUncounted &&
            s != kSeverityNotLogged)
            return false;
    }
    return true;
}

//! Every kind is one of the unit factor table (0 to 29) or the checked item's.
consteval bool KindsKnown(std::span<const MessageRow> table) {
    // kKindOfCheckedItem is 99, far outside 0 to 29, and has to be admitted by name. The listing
    // must replace it with the checked item's own kind before it can convert the value.
    for (const MessageRow& row : table)
        for (const Int k : row.kinds)
            if ((k < 0 || k > 29) && k != kKindOfCheckedItem) return false;
    return true;
}

//! The positions of the engine's table's rows in the order of their names,
//! worked out once for every lookup by name below: a name is found by
//! halving, and a repeated name stands next to its twin.
consteval std::array<std::size_t, std::size(kMessageTable)> NameOrder() {
    std::array<std::size_t, std::size(kMessageTable)> order{};
    // Starts from the identity, so that the sort only rearranges positions and each row appears
    // exactly once.
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    // Sorts positions and not rows, which leaves the table in the number order that NumbersAscend
    // demands. The order of two equal names among themselves is open, but they end up side by
    // side, which is what the uniqueness check needs.
    std::sort(order.begin(), order.end(),
              [](std::size_t a, std::size_t b) { return kMessageTable[a].name < kMessageTable[b].name; });
    return order;
}
// Kept as a constant so the sort is evaluated once and not again for each of the several hundred
// lookups in msg.
inline constexpr std::array<std::size_t, std::size(kMessageTable)> kNameOrder = NameOrder();

//! NamesUnique of the engine's table, from its name order.
consteval bool NamesUniqueInOrder() {
    // Works on the sorted positions, where equal names are neighbours, so one comparison per row
    // finds any repetition wherever the twins stand in the table.
    for (std::size_t k = 0; k < kNameOrder.size(); ++k) {
        // An empty name would sort to the front, at k = 0, where there is no neighbour to compare
        // with; hence the test of its own.
        if (kMessageTable[kNameOrder[k]].name.empty()) return false;
        if (k > 0 && kMessageTable[kNameOrder[k]].name == kMessageTable[kNameOrder[k - 1]].name) return false;
    }
    return true;
}

//! The engine row of the given number; none when no engine row has it.
consteval const MessageRow* EngineRow(std::span<const MessageRow> table, Int number) {
    // The family test is needed because the numbers recur: asked for 10, the search must give
    // NoWordingForNumber and not the property package's NoUsablePropertyData. The pointer leads
    // into the table passed in.
    for (const MessageRow& row : table)
        if (row.family == kFamilyEngine && row.number == number) return &row;
    return nullptr;
}

//! Each number of the log names one message: an engine row is logged under its
//! own number; a row of another family under a number no other row is logged
//! under, or never, or carried by a shared engine message that is logged.
consteval bool LogNumbersHeldOnce(std::span<const MessageRow> table) {
    for (std::size_t a = 0; a < table.size(); ++a) {
        const MessageRow& row = table[a];
        // Holds the engine family to its default, so for an engine row `number` and `logged` can
        // be used alike.
        if (row.family == kFamilyEngine && row.logged != row.number) return false;
        // A negative value names a carrier: -831 is looked up as engine row 831. A carrier that
        // does not exist, or one with severity 0 such as row 10, makes the table invalid.
        if (row.logged < 0) {
            const MessageRow* shared = EngineRow(table, -row.logged);
            if (shared == nullptr || shared->severity == kSeverityNotLogged) return false;
        }
        // Rows never logged and carried rows end here. Carried rows may share a number, as the
        // many with CarriedBy(832) do, and so must not reach the comparison below.
        if (row.logged <= 0) continue;
        // Looks back at earlier rows only, which still covers each pair once. Engine rows take
        // part too, so a design row logged as 369 would collide with MainFinElementLengthened.
        for (const MessageRow* other = table.data(); other != &row; ++other)
            if (other->logged == row.logged) return false;
    }
    return true;
}

//! Every family and behaviour is one the code knows, and they agree: an engine
//! message is listed only and counts by its severity; a message of another
//! family is printed, and logged unless it is printed only; only a note counts
//! as a warning; only the engine has a wording that is never logged.
consteval bool BehaviourKnown(std::span<const MessageRow> table) {
    for (const MessageRow& row : table) {
        // The listing, mark and family codes are contiguous, so a test of the two ends is enough;
        // a new code beyond the last one has to move the bound here.
        if (row.family < kFamilyEngine || row.family > kFamilyHeatBalance) return false;
        if (row.listing < kListedOnly || row.listing > kPrintedOnly) return false;
        if (row.counted != kCountedBySeverity && row.counted != kCountedAsWarning) return false;
        if (row.marks < kMarksNothing || row.marks > kMarksOutcomeClose) return false;
        // Keeps the two ways of counting apart: the column raises a note to a warning and does
        // nothing else.
        if (row.counted == kCountedAsWarning && row.severity != kSeverityNote) return false;
        if (row.family == kFamilyEngine) {
            // The print columns have no meaning for a message that comes from the log and its
            // wording file, so an engine row must leave them at their defaults.
            if (row.listing != kListedOnly || row.counted != kCountedBySeverity || row.marks != kMarksNothing)
                return false;
            // The rules below concern printed messages and would refuse each engine row, since
            // these are kListedOnly.
            continue;
        }
        if (row.severity == kSeverityNotLogged || row.listing == kListedOnly) return false;
        // Compares two truths: both hold or neither does. The heat balance's WARNING 12 passes
        // with kNotLogged and kPrintedOnly; giving it a log number without changing the listing
        // column would fail here.
        if ((row.logged == kNotLogged) != (row.listing == kPrintedOnly)) return false;
    }
    return true;
}

}  // namespace message_table

// With this order, a missing or doubled number can be seen by reading the table, and a new row has
// exactly one place where it fits.
static_assert(message_table::NumbersAscend(kMessageTable),
              "messages in order of family, number and severity, each held once, from 1 on");
// The lookup by name relies on this: with a repeated name the halving could stop at either twin,
// and a msg reference might name the wrong row.
static_assert(message_table::NamesUniqueInOrder(), "every message has a name of its own");
static_assert(message_table::SeveritiesKnown(kMessageTable), "every message has a severity the log knows");
// A kind outside the unit table is stopped here, before the listing could use it to choose a
// conversion.
static_assert(message_table::KindsKnown(kMessageTable), "every real parameter has a quantity kind of the unit table");
// The log stores the number and not the family, so two rows with the same positive log number
// could not be told apart in the listing or in the host's records.
static_assert(message_table::LogNumbersHeldOnce(kMessageTable), "each number of the log names one message");
// Checks the columns against each other as well as one by one; a row copied from another family
// often fails here first.
static_assert(message_table::BehaviourKnown(kMessageTable), "every message reaches the user in a way the code knows");

//! The row of the given name; a name the table does not hold does not compile.
consteval const MessageRow& MessageNamed(std::string_view name) {
    // Searches the half-open range low to high in name order. With some three hundred rows it
    // takes at most nine looks, which matters because msg makes one search per message while
    // compiling.
    std::size_t low = 0;
    std::size_t high = message_table::kNameOrder.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        // Two steps: kNameOrder turns the sorted position into a table position, and that gives
        // the row.
        const MessageRow& row = kMessageTable[message_table::kNameOrder[middle]];
        // Returns the row itself, not a copy. The table has static storage, so the reference stays
        // valid for the whole run.
        if (row.name == name) return row;
        // Must be the same comparison as in NameOrder; a different one would send the search into
        // the wrong half. The middle row has been ruled out, so low moves past it.
        if (row.name < name)
            low = middle + 1;
        else
            high = middle;
    }
    throw "no message of this name";  // not a constant expression: the use fails to compile
}

//! The named rows, one for each row of the table, in its order.
namespace msg {
// Its first three reals take the kind of the item checked, and the fourth is shown as it is. The
// listing writes one heading for number 1, then one reference line for each logged entry.
inline constexpr const MessageRow& ItemOutsideExpectedRange = MessageNamed("ItemOutsideExpectedRange");
// Differs from row 1 in severity, and number 2 falls in the range 2 to 4 of result category 6,
// while number 1 has no category.
inline constexpr const MessageRow& ItemOutsidePermittedRange = MessageNamed("ItemOutsidePermittedRange");
// The report files show 38 characters of its reference line. The host's line keeps those 38 and
// goes on from character 39 with "  Omission is an Error".
inline constexpr const MessageRow& ItemRequiredButOmitted = MessageNamed("ItemRequiredButOmitted");
// The report files show at most 59 characters of its reference line, while the host gets the line
// at its full length.
inline constexpr const MessageRow& ItemCodeNotAllowed = MessageNamed("ItemCodeNotAllowed");
// Listed after groups 91 to 96, as kItemCheckGroups puts 7 near its end. The host's line is cut
// like that of row 3 but ends in "  Omission is risky".
inline constexpr const MessageRow& ItemOmittedWithWarning = MessageNamed("ItemOmittedWithWarning");
// Number 9 is below 10, where the messages with their own text begin. ListedWithOwnText names this
// row separately, so that the message is still listed.
inline constexpr const MessageRow& StepNotAvailable = MessageNamed("StepNotAvailable");
// A source of text and not an event: the listing looks up this row's wording when the message-text
// file has none for a logged number. If that fails too, the host gets a line under number -1.
inline constexpr const MessageRow& NoWordingForNumber = MessageNamed("NoWordingForNumber");
// The property package, the program and the heat balance have a number 13 as well, so a comparison
// with a bare 13 would not tell which message is meant.
inline constexpr const MessageRow& OutputFileNotOpened = MessageNamed("OutputFileNotOpened");
// As a note it raises the log's note count and leaves the errors and warnings of the run status
// alone.
inline constexpr const MessageRow& OutputNameExtended = MessageNamed("OutputNameExtended");
// Number 15 opens the range 15 to 16 of result category 6, so this error also sets that category
// flag.
inline constexpr const MessageRow& InputDeckNotRead = MessageNamed("InputDeckNotRead");
// The reference is bound by name, so its place in this list has no effect. It stands before
// DeckValuesLost although its number, 82, is higher than 70.
inline constexpr const MessageRow& PropertyRowsInterpolated = MessageNamed("PropertyRowsInterpolated");
inline constexpr const MessageRow& StreamPropertiesFromDataBank = MessageNamed("StreamPropertiesFromDataBank");
inline constexpr const MessageRow& StreamPropertiesFromComponents = MessageNamed("StreamPropertiesFromComponents");
// Numbers 85 to 87 are notes, between warnings on both sides, so they are listed without touching
// the run status.
inline constexpr const MessageRow& StreamPropertySourceEight = MessageNamed("StreamPropertySourceEight");
inline constexpr const MessageRow& StreamPropertiesTidied = MessageNamed("StreamPropertiesTidied");
inline constexpr const MessageRow& DeckConverted = MessageNamed("DeckConverted");
inline constexpr const MessageRow& LayerEntryNotAStream = MessageNamed("LayerEntryNotAStream");
inline constexpr const MessageRow& LayerTypesNotMerged = MessageNamed("LayerTypesNotMerged");
// Number 90 is the last of the run 10 to 90 listed with their own text. Numbers 91 to 96 are
// item-check groups, so a new engine message there would be printed as an item reference.
inline constexpr const MessageRow& OutputUnitsStaySI = MessageNamed("OutputUnitsStaySI");
// Number 70 has result category 6. The next row, 71, has none, as the categories go by single
// numbers and short ranges.
inline constexpr const MessageRow& DeckValuesLost = MessageNamed("DeckValuesLost");
inline constexpr const MessageRow& PropertyLineBeyondCapacity = MessageNamed("PropertyLineBeyondCapacity");
// Number 72 raises category 6, while its neighbours 71 and 73 lie in no range; renumbering any of
// them would change what is flagged.
inline constexpr const MessageRow& PropertyLineRepeated = MessageNamed("PropertyLineRepeated");
inline constexpr const MessageRow& PropertyValueReadsAsNotGiven = MessageNamed("PropertyValueReadsAsNotGiven");
inline constexpr const MessageRow& DeckValueReadsAsNotGiven = MessageNamed("DeckValueReadsAsNotGiven");
// An error, where DeckValuesLost is a warning. A run that logs this one therefore counts as a run
// with errors.
inline constexpr const MessageRow& DeckRunWithLostValues = MessageNamed("DeckRunWithLostValues");
inline constexpr const MessageRow& DeckLineRepeated = MessageNamed("DeckLineRepeated");
inline constexpr const MessageRow& DeckRunsBeyondLimit = MessageNamed("DeckRunsBeyondLimit");
inline constexpr const MessageRow& DeckRunsNotImported = MessageNamed("DeckRunsNotImported");
inline constexpr const MessageRow& DeckRunWithoutData = MessageNamed("DeckRunWithoutData");
// Numbers 74 and 75 form one category range, so this row and PropertyPressureNotPositive give the
// same flag, 6, which is entered in the list once.
inline constexpr const MessageRow& TooManyPressureLevels = MessageNamed("TooManyPressureLevels");
inline constexpr const MessageRow& PropertyPressureNotPositive = MessageNamed("PropertyPressureNotPositive");
// Three pressures, each converted to the unit system of the listing. The caller must log them as
// the first three reals.
inline constexpr const MessageRow& AllowedLossNotUsed = MessageNamed("AllowedLossNotUsed");
inline constexpr const MessageRow& FinBankNotOpened = MessageNamed("FinBankNotOpened");
inline constexpr const MessageRow& TooManyFins = MessageNamed("TooManyFins");
// Two small lengths, then two reals shown unconverted. FinHeightsDiffer and LayerPitchesDiffer
// have the same kinds but count as warnings.
inline constexpr const MessageRow& CoreLengthsDiffer = MessageNamed("CoreLengthsDiffer");
inline constexpr const MessageRow& TooManyLayerFlowRows = MessageNamed("TooManyLayerFlowRows");
inline constexpr const MessageRow& FinHeightsDiffer = MessageNamed("FinHeightsDiffer");
// A warning, number 176. FinNotInBankNoData, number 166, has a similar name but counts as an
// error, so the two must not be exchanged.
inline constexpr const MessageRow& FinNotInBank = MessageNamed("FinNotInBank");
inline constexpr const MessageRow& FinNotInBankNoData = MessageNamed("FinNotInBankNoData");
// Kept apart from FinNotInBankNoData by its own number, 169, so the message-text file can word the
// two cases differently.
inline constexpr const MessageRow& FinNotInHostBankNoData = MessageNamed("FinNotInHostBankNoData");
inline constexpr const MessageRow& FinBankRecordUnreadable = MessageNamed("FinBankRecordUnreadable");
inline constexpr const MessageRow& FinBankRecordIncomplete = MessageNamed("FinBankRecordIncomplete");
// One small length is converted, the first real; the other three are shown as they are.
inline constexpr const MessageRow& LongEndElement = MessageNamed("LongEndElement");
inline constexpr const MessageRow& BankFinWithGenericInternals = MessageNamed("BankFinWithGenericInternals");
inline constexpr const MessageRow& GenericFinUsedHardway = MessageNamed("GenericFinUsedHardway");
inline constexpr const MessageRow& LayerPitchesDiffer = MessageNamed("LayerPitchesDiffer");
// Numbers 181 to 184 count as errors, and 185 to 187, which follow them, as warnings.
inline constexpr const MessageRow& PatternCharacterNotAllowed = MessageNamed("PatternCharacterNotAllowed");
inline constexpr const MessageRow& PatternTooManyLayers = MessageNamed("PatternTooManyLayers");
inline constexpr const MessageRow& PatternLetterNotAllowed = MessageNamed("PatternLetterNotAllowed");
inline constexpr const MessageRow& PatternLayerTypeUndefined = MessageNamed("PatternLayerTypeUndefined");
inline constexpr const MessageRow& MultiLayerWithoutPattern = MessageNamed("MultiLayerWithoutPattern");
inline constexpr const MessageRow& SameRepresentativeStream = MessageNamed("SameRepresentativeStream");
inline constexpr const MessageRow& SymmetricPatternInFull = MessageNamed("SymmetricPatternInFull");
inline constexpr const MessageRow& FinBankPathMissing = MessageNamed("FinBankPathMissing");
inline constexpr const MessageRow& CorrelationComponentNotCreated = MessageNamed("CorrelationComponentNotCreated");
inline constexpr const MessageRow& CorrelationComponentError = MessageNamed("CorrelationComponentError");
// Numbers 191 to 194 are warnings, so none of the four adds to the error count of a run. The
// errors start again at 195 with DeckHoldsNoRun.
inline constexpr const MessageRow& CrossflowPassOutOfRange = MessageNamed("CrossflowPassOutOfRange");
inline constexpr const MessageRow& TooManyCrossflowPasses = MessageNamed("TooManyCrossflowPasses");
inline constexpr const MessageRow& TooManyLayerElements = MessageNamed("TooManyLayerElements");
inline constexpr const MessageRow& MergedLayerTooLong = MessageNamed("MergedLayerTooLong");
inline constexpr const MessageRow& DeckHoldsNoRun = MessageNamed("DeckHoldsNoRun");
// Its severity makes a stop count as one error in the log. StoppedByUser, number 413, is another
// row and counts as a warning.
inline constexpr const MessageRow& RunStopped = MessageNamed("RunStopped");
inline constexpr const MessageRow& OutputFileFailed = MessageNamed("OutputFileFailed");
inline constexpr const MessageRow& FinNumberNotAllowed = MessageNamed("FinNumberNotAllowed");
inline constexpr const MessageRow& GridPointLimitExceeded = MessageNamed("GridPointLimitExceeded");
inline constexpr const MessageRow& LayerByLayerOffForGrid = MessageNamed("LayerByLayerOffForGrid");
// Both small lengths are converted, so they have to be logged as the first and second real.
inline constexpr const MessageRow& GridStepEnlarged = MessageNamed("GridStepEnlarged");
inline constexpr const MessageRow& SideDirectionWrong = MessageNamed("SideDirectionWrong");
// Numbers 205 to 208 share result category 6. This row and the next two fall in that range
// although they are warnings.
inline constexpr const MessageRow& LayerListEndsInSide = MessageNamed("LayerListEndsInSide");
inline constexpr const MessageRow& SideInletHeaderMissing = MessageNamed("SideInletHeaderMissing");
inline constexpr const MessageRow& HeaderUnused = MessageNamed("HeaderUnused");
// Number 209 lies just past the range 205 to 208, so this warning sets no result category.
inline constexpr const MessageRow& LayerPathEstimateTooLarge = MessageNamed("LayerPathEstimateTooLarge");
inline constexpr const MessageRow& GeometrySetUpFailed = MessageNamed("GeometrySetUpFailed");
inline constexpr const MessageRow& StreamSideMissing = MessageNamed("StreamSideMissing");
// Number 212 gives category 17. Its neighbours differ: 211 and 213 give none, and 214 gives 6.
inline constexpr const MessageRow& SideAgainstFlowDirection = MessageNamed("SideAgainstFlowDirection");
inline constexpr const MessageRow& RedistributorFractionDiffers = MessageNamed("RedistributorFractionDiffers");
inline constexpr const MessageRow& SideWithoutZone = MessageNamed("SideWithoutZone");
// First of the range 215 to 217, which gives category 17, so three header messages lead to one
// flag.
inline constexpr const MessageRow& HeaderNumberNotFormed = MessageNamed("HeaderNumberNotFormed");
inline constexpr const MessageRow& HeaderOwnedByOtherStream = MessageNamed("HeaderOwnedByOtherStream");
// A warning, yet in the same category 17 as the errors 215 and 216: the category is looked up by
// number, and severity plays no part.
inline constexpr const MessageRow& HeaderKindDiffers = MessageNamed("HeaderKindDiffers");
// Uses all four reals as small lengths. HeaderPositionDiffers has the same kinds, so the same set
// of values can be logged under either, once as an error and once as a warning.
inline constexpr const MessageRow& HeaderApart = MessageNamed("HeaderApart");
inline constexpr const MessageRow& HeaderPositionDiffers = MessageNamed("HeaderPositionDiffers");
inline constexpr const MessageRow& CrossflowBoundariesMismatch = MessageNamed("CrossflowBoundariesMismatch");
// A note between errors: 220 and 222 raise the error count, 221 does not.
inline constexpr const MessageRow& StreamDirectionDiffers = MessageNamed("StreamDirectionDiffers");
inline constexpr const MessageRow& GridCapacityExceeded = MessageNamed("GridCapacityExceeded");
inline constexpr const MessageRow& NoGravityPressureChange = MessageNamed("NoGravityPressureChange");
inline constexpr const MessageRow& IntermediateHeaderWithoutLayers = MessageNamed("IntermediateHeaderWithoutLayers");
inline constexpr const MessageRow& HeaderFedInletsApart = MessageNamed("HeaderFedInletsApart");
inline constexpr const MessageRow& CompositeCrossAtStart = MessageNamed("CompositeCrossAtStart");
// The first real is a mass flow and is converted as such. Being a note, the message leaves the run
// status unchanged.
inline constexpr const MessageRow& DrawOffStreamAdded = MessageNamed("DrawOffStreamAdded");
// Holds log number 312, which is also 300 + 12. The heat balance's WARNING 12 is never logged, so
// the two do not meet.
inline constexpr const MessageRow& QualityWithoutTwoPhase = MessageNamed("QualityWithoutTwoPhase");
// Number 320 lies just below the logged heat-balance errors, which begin at 321 with
// NoEndConditions.
inline constexpr const MessageRow& DrawOffAfterBlankEntry = MessageNamed("DrawOffAfterBlankEntry");
inline constexpr const MessageRow& CompositeCrossInResults = MessageNamed("CompositeCrossInResults");
// Three small lengths. As an engine row it holds log number 369, which is why no design row may be
// logged under that number.
inline constexpr const MessageRow& MainFinElementLengthened = MessageNamed("MainFinElementLengthened");
// Number 370 gives result category 6, although the message itself counts as a warning.
inline constexpr const MessageRow& FinNotStrongEnough = MessageNamed("FinNotStrongEnough");
inline constexpr const MessageRow& LayerTypeFull = MessageNamed("LayerTypeFull");
// An error with four small lengths. The printed DesignSizeLimits is a separate warning of the
// design family, logged as 364.
inline constexpr const MessageRow& DesignReturnedOverSizeLimits = MessageNamed("DesignReturnedOverSizeLimits");
// The third real is a temperature difference and the first two are plain numbers. A difference
// logged as the first real would be shown unconverted.
inline constexpr const MessageRow& DesignStreamShareUnbalanced = MessageNamed("DesignStreamShareUnbalanced");
inline constexpr const MessageRow& DesignLayerRulesStoppedNearLimit = MessageNamed("DesignLayerRulesStoppedNearLimit");
inline constexpr const MessageRow& DesignLayerRulesOscillating = MessageNamed("DesignLayerRulesOscillating");
inline constexpr const MessageRow& DesignStreamHeldByDrop = MessageNamed("DesignStreamHeldByDrop");
inline constexpr const MessageRow& DesignStreamLayersFixed = MessageNamed("DesignStreamLayersFixed");
inline constexpr const MessageRow& DesignLayerGainsWithoutEffect = MessageNamed("DesignLayerGainsWithoutEffect");
inline constexpr const MessageRow& DesignRedistributionSuspended = MessageNamed("DesignRedistributionSuspended");
inline constexpr const MessageRow& DesignSharesBalanced = MessageNamed("DesignSharesBalanced");
inline constexpr const MessageRow& DesignStreamTiedByLayerSet = MessageNamed("DesignStreamTiedByLayerSet");
inline constexpr const MessageRow& DesignSideLayersRaised = MessageNamed("DesignSideLayersRaised");
inline constexpr const MessageRow& DesignSharesApartUnexplained = MessageNamed("DesignSharesApartUnexplained");
inline constexpr const MessageRow& DesignRedistributorWithoutRoom = MessageNamed("DesignRedistributorWithoutRoom");
// Here the last two reals are the small lengths, unlike the rows that begin with them; the order
// in the logging call has to follow.
inline constexpr const MessageRow& DesignNozzlesOverAllowance = MessageNamed("DesignNozzlesOverAllowance");
// One of two errors among the engine's design rows 369 to 386, the other being 372. A design
// returned in this state ends as a run with errors.
inline constexpr const MessageRow& DesignReturnedUnconverged = MessageNamed("DesignReturnedUnconverged");
// Three rows, 401 to 403, tell apart the phase that did not converge, so the code picks the row
// and needs no parameter for the phase.
inline constexpr const MessageRow& PreliminaryPhaseNotConverged = MessageNamed("PreliminaryPhaseNotConverged");
inline constexpr const MessageRow& StreamPhaseNotConvergedThermosiphon =
    MessageNamed("StreamPhaseNotConvergedThermosiphon");
inline constexpr const MessageRow& StreamPhaseNotConvergedLayerByLayer =
    MessageNamed("StreamPhaseNotConvergedLayerByLayer");
// Number 413 gives result category 40. The error 414 after it lies outside that range.
inline constexpr const MessageRow& StoppedByUser = MessageNamed("StoppedByUser");
inline constexpr const MessageRow& ResultHeatBalanceOut = MessageNamed("ResultHeatBalanceOut");
// First of six numbers, 441 to 446, on the state of the solution. Their severities differ, so
// choosing one of them also decides how the run counts.
inline constexpr const MessageRow& SolutionNotConverging = MessageNamed("SolutionNotConverging");
inline constexpr const MessageRow& SolutionNearlyConverged = MessageNamed("SolutionNearlyConverged");
inline constexpr const MessageRow& SolutionNotConverged = MessageNamed("SolutionNotConverged");
// The one error of the numbers 441 to 446; the others leave the error count alone.
inline constexpr const MessageRow& SolutionUnreliable = MessageNamed("SolutionUnreliable");
inline constexpr const MessageRow& ConvergenceMeasures = MessageNamed("ConvergenceMeasures");
// The one note of the same six, so a converged solution adds neither a warning nor an error.
inline constexpr const MessageRow& SolutionConverged = MessageNamed("SolutionConverged");
inline constexpr const MessageRow& OutletPressuresNotConverged = MessageNamed("OutletPressuresNotConverged");
// The pressure is the second real. The first has kind 0 and is shown without conversion.
inline constexpr const MessageRow& PressureLimitScaled = MessageNamed("PressureLimitScaled");
inline constexpr const MessageRow& PressureLimitReached = MessageNamed("PressureLimitReached");
inline constexpr const MessageRow& SpecifiedLoadNotReached = MessageNamed("SpecifiedLoadNotReached");
inline constexpr const MessageRow& DesignPressureExceeded = MessageNamed("DesignPressureExceeded");
// Two pressures, as in DropPartUnphysical and ThermosiphonPressuresUnbalanced; the remaining reals
// are shown as they are.
inline constexpr const MessageRow& LayerDropsApart = MessageNamed("LayerDropsApart");
inline constexpr const MessageRow& DropPartUnphysical = MessageNamed("DropPartUnphysical");
inline constexpr const MessageRow& HeldFrontOutletPressure = MessageNamed("HeldFrontOutletPressure");
// Two mass flows, and an error. ThermosiphonDropReset, the next number, is a note with four
// pressures.
inline constexpr const MessageRow& ThermosiphonFlowReduced = MessageNamed("ThermosiphonFlowReduced");
inline constexpr const MessageRow& ThermosiphonDropReset = MessageNamed("ThermosiphonDropReset");
// The third real is a mass flow between pressures, so the kinds follow the order of the parameters
// and are not grouped.
inline constexpr const MessageRow& ThermosiphonDrivingPressureLow = MessageNamed("ThermosiphonDrivingPressureLow");
// Mixes three kinds: a mass flow, two small lengths and a pressure. Exchanging two reals in the
// logging call would give a wrong unit and a wrong figure.
inline constexpr const MessageRow& ThermosiphonLiquidHeightLow = MessageNamed("ThermosiphonLiquidHeightLow");
// Has the same kinds as ThermosiphonFlowUnsettledAtDryOut, a plain number and a mass flow, but is
// a warning where that one is an error.
inline constexpr const MessageRow& ThermosiphonDryOut = MessageNamed("ThermosiphonDryOut");
inline constexpr const MessageRow& ThermosiphonNoDrivingPressure = MessageNamed("ThermosiphonNoDrivingPressure");
inline constexpr const MessageRow& ThermosiphonFlowUnsettledAtDryOut =
    MessageNamed("ThermosiphonFlowUnsettledAtDryOut");
inline constexpr const MessageRow& ThermosiphonPressuresUnbalanced = MessageNamed("ThermosiphonPressuresUnbalanced");
// Stored with severity 6: the message is listed with its wording, yet changes none of the log's
// counts. Its third real is a small length.
inline constexpr const MessageRow& KettleEntrainmentHigh = MessageNamed("KettleEntrainmentHigh");
inline constexpr const MessageRow& KettleEntrainmentNotEstimated = MessageNamed("KettleEntrainmentNotEstimated");
inline constexpr const MessageRow& PhasePointMoved = MessageNamed("PhasePointMoved");
inline constexpr const MessageRow& TwoPhaseSetTooShort = MessageNamed("TwoPhaseSetTooShort");
inline constexpr const MessageRow& PropertyPointsRemoved = MessageNamed("PropertyPointsRemoved");
inline constexpr const MessageRow& HeatLoadsConverted = MessageNamed("HeatLoadsConverted");
inline constexpr const MessageRow& RepeatedPressureLevel = MessageNamed("RepeatedPressureLevel");
// The 0 in third place is needed: it lets the fourth real be a temperature while the third is
// shown as it is.
inline constexpr const MessageRow& CurvePointMoved = MessageNamed("CurvePointMoved");
// Carries the package's errors that have no log number of their own, so one log number stands for
// several P numbers and its parameters tell them apart. Number 831 gives result category 6.
inline constexpr const MessageRow& PropertyPackageError = MessageNamed("PropertyPackageError");
// The carrier for warnings, as 831 is for errors, but without a result category.
inline constexpr const MessageRow& PropertyPackageWarning = MessageNamed("PropertyPackageWarning");
inline constexpr const MessageRow& ComponentDataNotEvaluated = MessageNamed("ComponentDataNotEvaluated");
// Carries BubblePointFailed, DewPointFailed and FlashFailed. This row is a note, while the three
// rows it carries have warning severity in their own family.
inline constexpr const MessageRow& EquilibriumFailed = MessageNamed("EquilibriumFailed");
inline constexpr const MessageRow& PropertyPackageEnded = MessageNamed("PropertyPackageEnded");
// Temperature first, then pressure. VapourPointDropped and CurveOfOnePoint keep the same order,
// but PhasePointMoved has its pressure first.
inline constexpr const MessageRow& LiquidPointDropped = MessageNamed("LiquidPointDropped");
inline constexpr const MessageRow& VapourPointDropped = MessageNamed("VapourPointDropped");
inline constexpr const MessageRow& CurveOfOnePoint = MessageNamed("CurveOfOnePoint");
// All four reals are converted: three temperatures and then a pressure.
inline constexpr const MessageRow& CurveShortOfStreamRange = MessageNamed("CurveShortOfStreamRange");
inline constexpr const MessageRow& GivenTemperatureReplaced = MessageNamed("GivenTemperatureReplaced");
inline constexpr const MessageRow& GivenQualityReplaced = MessageNamed("GivenQualityReplaced");
inline constexpr const MessageRow& SaturationEndUndetermined = MessageNamed("SaturationEndUndetermined");
// Kinds 8, 1, 0, 1: the third real is unconverted. TemperatureGoverns differs only in its fourth
// kind, which is 0.
inline constexpr const MessageRow& QualityGoverns = MessageNamed("QualityGoverns");
inline constexpr const MessageRow& TemperatureGoverns = MessageNamed("TemperatureGoverns");
inline constexpr const MessageRow& FullPhaseChangeQualities = MessageNamed("FullPhaseChangeQualities");
inline constexpr const MessageRow& InletStateGivenUp = MessageNamed("InletStateGivenUp");
inline constexpr const MessageRow& OutletStateGivenUp = MessageNamed("OutletStateGivenUp");
inline constexpr const MessageRow& StreamNotSpecified = MessageNamed("StreamNotSpecified");
// A note with a heat load, a mass flow and a temperature, so it reports a result through the log
// without counting as a fault.
inline constexpr const MessageRow& StreamEndResult = MessageNamed("StreamEndResult");
inline constexpr const MessageRow& TemperatureReplacedByMore = MessageNamed("TemperatureReplacedByMore");
inline constexpr const MessageRow& OutletSetToSaturatedLiquid = MessageNamed("OutletSetToSaturatedLiquid");
inline constexpr const MessageRow& HeatBalanceNotMet = MessageNamed("HeatBalanceNotMet");
// Numbers 864 to 867 share the kinds of three heat loads. Their severities run warning, error,
// error, warning, so the row chosen decides whether the run fails.
inline constexpr const MessageRow& HeatLoadsDiffer = MessageNamed("HeatLoadsDiffer");
inline constexpr const MessageRow& LoadsAboveLargestDuty = MessageNamed("LoadsAboveLargestDuty");
inline constexpr const MessageRow& LoadsAboveDutyBound = MessageNamed("LoadsAboveDutyBound");
// A warning, unlike the two rows on loads before it, which are errors with the same three heat
// loads.
inline constexpr const MessageRow& LoadsAboveChosenDuty = MessageNamed("LoadsAboveChosenDuty");
// A note, while LoadsReduced, the next number, is a warning: one leaves the run status as it is,
// the other does not.
inline constexpr const MessageRow& LoadsRebalanced = MessageNamed("LoadsRebalanced");
inline constexpr const MessageRow& LoadsReduced = MessageNamed("LoadsReduced");
inline constexpr const MessageRow& EndConditionsIncomplete = MessageNamed("EndConditionsIncomplete");
// Two temperatures, and an error; ColdStreamTooHot is its counterpart with the same kinds.
inline constexpr const MessageRow& HotStreamTooCold = MessageNamed("HotStreamTooCold");
inline constexpr const MessageRow& ColdStreamTooHot = MessageNamed("ColdStreamTooHot");
inline constexpr const MessageRow& DrawOffFractionsTooLarge = MessageNamed("DrawOffFractionsTooLarge");
inline constexpr const MessageRow& HotStreamGainsHeat = MessageNamed("HotStreamGainsHeat");
inline constexpr const MessageRow& ColdStreamLosesHeat = MessageNamed("ColdStreamLosesHeat");
inline constexpr const MessageRow& TwoLiquidViscosityHigh = MessageNamed("TwoLiquidViscosityHigh");
inline constexpr const MessageRow& NearPhaseInversion = MessageNamed("NearPhaseInversion");
// The last engine row, number 879. The next row of the table starts the property family at 1
// again, which NumbersAscend allows because the family rises.
inline constexpr const MessageRow& DewTemperatureLimited = MessageNamed("DewTemperatureLimited");
// Number 1 of its family, not the engine's item check 1. It goes to the log as 832, so a listing
// search for 1 does not find it.
inline constexpr const MessageRow& StreamLineNotRecognised = MessageNamed("StreamLineNotRecognised");
inline constexpr const MessageRow& ComponentLineNotRecognised = MessageNamed("ComponentLineNotRecognised");
inline constexpr const MessageRow& ChangeNotRecognised = MessageNamed("ChangeNotRecognised");
inline constexpr const MessageRow& TooManyStreamSets = MessageNamed("TooManyStreamSets");
inline constexpr const MessageRow& TooManyComponentSets = MessageNamed("TooManyComponentSets");
inline constexpr const MessageRow& TooManyInteractionRows = MessageNamed("TooManyInteractionRows");
inline constexpr const MessageRow& SingleComponentStream = MessageNamed("SingleComponentStream");
// Logged as 801 and printed as well. The other property rows with a log number of their own are
// kListedInPlaceOfPrint.
inline constexpr const MessageRow& NoUsablePropertyData = MessageNamed("NoUsablePropertyData");
inline constexpr const MessageRow& ComponentDataNotInInput = MessageNamed("ComponentDataNotInInput");
// Shares number 12 with ComponentConstantReset. The error is carried by 831 and the warning by
// 832, so they stay apart in the log.
inline constexpr const MessageRow& VapourPressuresDoNotIncrease = MessageNamed("VapourPressuresDoNotIncrease");
inline constexpr const MessageRow& ComponentConstantReset = MessageNamed("ComponentConstantReset");
inline constexpr const MessageRow& LiquidOnlyComponentIncompatible = MessageNamed("LiquidOnlyComponentIncompatible");
inline constexpr const MessageRow& LatentHeatsRevised = MessageNamed("LatentHeatsRevised");
inline constexpr const MessageRow& DataSetNameNotRecognised = MessageNamed("DataSetNameNotRecognised");
inline constexpr const MessageRow& DataSourceReset = MessageNamed("DataSourceReset");
inline constexpr const MessageRow& CompositionsAllZero = MessageNamed("CompositionsAllZero");
inline constexpr const MessageRow& ThxOverrideIgnored = MessageNamed("ThxOverrideIgnored");
inline constexpr const MessageRow& SystemPressureZero = MessageNamed("SystemPressureZero");
// Warning 16 has its own log number, 811, and replaces its print. Error 16, SystemPressureZero, is
// carried by 831 and is printed, so one P number can take two routes.
inline constexpr const MessageRow& PhaseEnthalpiesMissing = MessageNamed("PhaseEnthalpiesMissing");
inline constexpr const MessageRow& LowerDefaultTemperatureZero = MessageNamed("LowerDefaultTemperatureZero");
inline constexpr const MessageRow& PhaseMolecularWeightsMissing = MessageNamed("PhaseMolecularWeightsMissing");
// Logged as 802, inside the range 801 to 806 of category 6, so the package's data errors with
// their own numbers set that flag.
inline constexpr const MessageRow& EnthalpiesDoNotIncrease = MessageNamed("EnthalpiesDoNotIncrease");
// Its first real is a temperature although the name speaks of a composition, so the logging call
// has to put the temperature first.
inline constexpr const MessageRow& CompositionNormalised = MessageNamed("CompositionNormalised");
inline constexpr const MessageRow& MolecularWeightDiffers = MessageNamed("MolecularWeightDiffers");
inline constexpr const MessageRow& ComponentCountMismatch = MessageNamed("ComponentCountMismatch");
inline constexpr const MessageRow& CodeNotInStreamBank = MessageNamed("CodeNotInStreamBank");
// One pressure, the first real. Error 21, CodeNotInStreamBank, has no kinds, so its reals would be
// shown unconverted.
inline constexpr const MessageRow& DewPointCompressibility = MessageNamed("DewPointCompressibility");
inline constexpr const MessageRow& CodeNotInComponentBank = MessageNamed("CodeNotInComponentBank");
inline constexpr const MessageRow& MolecularWeightsUnreliable = MessageNamed("MolecularWeightsUnreliable");
inline constexpr const MessageRow& PartMolecularWeightsUnreliable = MessageNamed("PartMolecularWeightsUnreliable");
inline constexpr const MessageRow& RetrogradeQuality = MessageNamed("RetrogradeQuality");
inline constexpr const MessageRow& TooManyZak40Components = MessageNamed("TooManyZak40Components");
inline constexpr const MessageRow& DataBankNotLinked = MessageNamed("DataBankNotLinked");
inline constexpr const MessageRow& NonZak40Component = MessageNamed("NonZak40Component");
inline constexpr const MessageRow& CodeNotInDataBank = MessageNamed("CodeNotInDataBank");
inline constexpr const MessageRow& ComponentAboveCritical = MessageNamed("ComponentAboveCritical");
inline constexpr const MessageRow& ComponentDataErrors = MessageNamed("ComponentDataErrors");
inline constexpr const MessageRow& ComponentDataExtrapolated = MessageNamed("ComponentDataExtrapolated");
// Error 35 and warning 35 are both carried, by 831 and 832; the P number in the parameters is the
// same, and the carrier gives the severity.
inline constexpr const MessageRow& StreamPropertyErrors = MessageNamed("StreamPropertyErrors");
inline constexpr const MessageRow& StreamPropertyWarnings = MessageNamed("StreamPropertyWarnings");
inline constexpr const MessageRow& QolmMixingRulesUsed = MessageNamed("QolmMixingRulesUsed");
inline constexpr const MessageRow& UpperTemperatureLimitSet = MessageNamed("UpperTemperatureLimitSet");
// Kind 2, a temperature difference, and not kind 1: a difference must be converted without the
// zero offset of a temperature scale.
inline constexpr const MessageRow& ThxInterpolationError = MessageNamed("ThxInterpolationError");
inline constexpr const MessageRow& DapsNotLinkedForStream = MessageNamed("DapsNotLinkedForStream");
inline constexpr const MessageRow& NonDapsComponent = MessageNamed("NonDapsComponent");
inline constexpr const MessageRow& DapsNotLinkedForComponent = MessageNamed("DapsNotLinkedForComponent");
inline constexpr const MessageRow& CodeNotInDaps = MessageNamed("CodeNotInDaps");
inline constexpr const MessageRow& VleMethodReset = MessageNamed("VleMethodReset");
inline constexpr const MessageRow& DapsDataErrors = MessageNamed("DapsDataErrors");
// Logged as 803 in place of its print, while warning 51, StreamPhaseFromComponents, is printed and
// carried by 832.
inline constexpr const MessageRow& PressureLevelsMixed = MessageNamed("PressureLevelsMixed");
inline constexpr const MessageRow& StreamPhaseFromComponents = MessageNamed("StreamPhaseFromComponents");
inline constexpr const MessageRow& PressureLevelOutOfOrder = MessageNamed("PressureLevelOutOfOrder");
inline constexpr const MessageRow& StreamPhaseReset = MessageNamed("StreamPhaseReset");
inline constexpr const MessageRow& PressureLevelsTooClose = MessageNamed("PressureLevelsTooClose");
// The one row of the table with a surface tension, kind 7. Logged as 823, it replaces its print.
inline constexpr const MessageRow& DefaultSurfaceTension = MessageNamed("DefaultSurfaceTension");
// Logged as 806, the last number of the range 801 to 806 in category 6. The engine's own 807,
// PhasePointMoved, lies outside it.
inline constexpr const MessageRow& PhasePointsTooClose = MessageNamed("PhasePointsTooClose");
inline constexpr const MessageRow& PressureOutsideData = MessageNamed("PressureOutsideData");
inline constexpr const MessageRow& MixedPhasePressureLevels = MessageNamed("MixedPhasePressureLevels");
inline constexpr const MessageRow& SaturationLineReset = MessageNamed("SaturationLineReset");
inline constexpr const MessageRow& PhasePointsReversed = MessageNamed("PhasePointsReversed");
// Carried by 834 and not by 832 like most carried warnings, so the failed equilibrium points can
// be recognised in the log by one number.
inline constexpr const MessageRow& BubblePointFailed = MessageNamed("BubblePointFailed");
inline constexpr const MessageRow& DewPointFailed = MessageNamed("DewPointFailed");
inline constexpr const MessageRow& FlashFailed = MessageNamed("FlashFailed");
// Starts the program family, whose rows have no log number: the text goes straight into the
// listings, and the host's message records do not contain it.
inline constexpr const MessageRow& PassLengthsTooLong = MessageNamed("PassLengthsTooLong");
inline constexpr const MessageRow& InletQualityDiffers = MessageNamed("InletQualityDiffers");
// A note that acts as more than one: it counts as a warning in the run status and sets the design
// outcome to "unconverged".
inline constexpr const MessageRow& HeatTransferNotConverged = MessageNamed("HeatTransferNotConverged");
inline constexpr const MessageRow& NoProcessData = MessageNamed("NoProcessData");
inline constexpr const MessageRow& ProcessDataRepeated = MessageNamed("ProcessDataRepeated");
inline constexpr const MessageRow& NotConvergedAfterIterations = MessageNamed("NotConvergedAfterIterations");
inline constexpr const MessageRow& InletEnthalpyInconsistent = MessageNamed("InletEnthalpyInconsistent");
// Same treatment as notes 10 and 11: warning count and "unconverged" outcome. Notes 13 and 14
// count as warnings too but mark nothing.
inline constexpr const MessageRow& NotConvergedAtLevel = MessageNamed("NotConvergedAtLevel");
inline constexpr const MessageRow& DivergenceRestart = MessageNamed("DivergenceRestart");
inline constexpr const MessageRow& DivergenceLastIterations = MessageNamed("DivergenceLastIterations");
// The one row with kMarksOutcomeClose. If "unconverged" has been marked before, that stays, so the
// order in which the messages arise affects the outcome.
inline constexpr const MessageRow& ConvergenceClose = MessageNamed("ConvergenceClose");
// A plain note, counted nowhere and marking nothing, like 17, 19 and 20. It differs from notes 10
// to 15, which count as warnings.
inline constexpr const MessageRow& ConvergenceContinuing = MessageNamed("ConvergenceContinuing");
inline constexpr const MessageRow& ConvergenceOverPoints = MessageNamed("ConvergenceOverPoints");
inline constexpr const MessageRow& ConductionCodeReset = MessageNamed("ConductionCodeReset");
inline constexpr const MessageRow& ConvergedOnIteration = MessageNamed("ConvergedOnIteration");
// Number 20 exists as an error and as a note without a warning between them; the order check needs
// rising severities, not consecutive ones.
inline constexpr const MessageRow& NoStreamsAtPosition = MessageNamed("NoStreamsAtPosition");
inline constexpr const MessageRow& ConvergedAndContinued = MessageNamed("ConvergedAndContinued");
inline constexpr const MessageRow& FlowPointsTooComplex = MessageNamed("FlowPointsTooComplex");
inline constexpr const MessageRow& FlowDirectionNotConsistent = MessageNamed("FlowDirectionNotConsistent");
// Marks the design outcome "unconverged" but keeps the default count, so as a note it adds no
// warning. Notes 10 to 12 do both.
inline constexpr const MessageRow& ThermosiphonNotConverged = MessageNamed("ThermosiphonNotConverged");
inline constexpr const MessageRow& TooManyFlowCombinations = MessageNamed("TooManyFlowCombinations");
inline constexpr const MessageRow& HardwayPorosityReset = MessageNamed("HardwayPorosityReset");
inline constexpr const MessageRow& MixedLongitudinalFlows = MessageNamed("MixedLongitudinalFlows");
// Printed only. The engine's FinHeightsDiffer, number 175, is logged and lists two lengths; the
// names have to differ because the table holds each name once.
inline constexpr const MessageRow& FinHeightsDifferInUse = MessageNamed("FinHeightsDifferInUse");
inline constexpr const MessageRow& CrossflowStreamsIllegal = MessageNamed("CrossflowStreamsIllegal");
inline constexpr const MessageRow& FinBlockCountDiffers = MessageNamed("FinBlockCountDiffers");
inline constexpr const MessageRow& CrossflowThermosiphonPasses = MessageNamed("CrossflowThermosiphonPasses");
inline constexpr const MessageRow& ThermosiphonFlowDirection = MessageNamed("ThermosiphonFlowDirection");
inline constexpr const MessageRow& CalculationStepsChanged = MessageNamed("CalculationStepsChanged");
inline constexpr const MessageRow& RedistributionPointUnlocated = MessageNamed("RedistributionPointUnlocated");
inline constexpr const MessageRow& RedistributorGeometryInconsistent =
    MessageNamed("RedistributorGeometryInconsistent");
inline constexpr const MessageRow& DistributorNotRecognised = MessageNamed("DistributorNotRecognised");
inline constexpr const MessageRow& LengthInputDiffers = MessageNamed("LengthInputDiffers");
inline constexpr const MessageRow& StreamOutsideEffectiveLength = MessageNamed("StreamOutsideEffectiveLength");
inline constexpr const MessageRow& TooManyLayers = MessageNamed("TooManyLayers");
inline constexpr const MessageRow& NoLayerPattern = MessageNamed("NoLayerPattern");
inline constexpr const MessageRow& UnusualLayerPattern = MessageNamed("UnusualLayerPattern");
inline constexpr const MessageRow& LayerPartnerNotInPattern = MessageNamed("LayerPartnerNotInPattern");
inline constexpr const MessageRow& DoubleBankingDiffers = MessageNamed("DoubleBankingDiffers");
inline constexpr const MessageRow& LayerStreamWithoutData = MessageNamed("LayerStreamWithoutData");
inline constexpr const MessageRow& DoubleBankingInconsistent = MessageNamed("DoubleBankingInconsistent");
inline constexpr const MessageRow& StreamWithoutMainLayers = MessageNamed("StreamWithoutMainLayers");
inline constexpr const MessageRow& LayerStreamsOverlap = MessageNamed("LayerStreamsOverlap");
inline constexpr const MessageRow& SubstreamRepeated = MessageNamed("SubstreamRepeated");
inline constexpr const MessageRow& SubstreamNumberOutOfRange = MessageNamed("SubstreamNumberOutOfRange");
inline constexpr const MessageRow& CrossflowPassEmpty = MessageNamed("CrossflowPassEmpty");
// TooManyFins of the engine and TooManyDesignFins of the design family are separate rows with
// other numbers, and those two reach the log.
inline constexpr const MessageRow& TooManyFinTypes = MessageNamed("TooManyFinTypes");
inline constexpr const MessageRow& NoFinDataBank = MessageNamed("NoFinDataBank");
inline constexpr const MessageRow& MainLayerCountReset = MessageNamed("MainLayerCountReset");
inline constexpr const MessageRow& FinNotInUserBank = MessageNamed("FinNotInUserBank");
inline constexpr const MessageRow& RedistributionLayerCountReset = MessageNamed("RedistributionLayerCountReset");
inline constexpr const MessageRow& NoFinDataBlock = MessageNamed("NoFinDataBlock");
inline constexpr const MessageRow& DrawOffNotInLayerTypes = MessageNamed("DrawOffNotInLayerTypes");
inline constexpr const MessageRow& FinWithoutFlowArea = MessageNamed("FinWithoutFlowArea");
inline constexpr const MessageRow& SameLayerInconsistent = MessageNamed("SameLayerInconsistent");
inline constexpr const MessageRow& RedistributionDistanceReset = MessageNamed("RedistributionDistanceReset");
inline constexpr const MessageRow& LayerTypeUnused = MessageNamed("LayerTypeUnused");
inline constexpr const MessageRow& StreamTwiceInLayerType = MessageNamed("StreamTwiceInLayerType");
inline constexpr const MessageRow& RedistributionIgnored = MessageNamed("RedistributionIgnored");
inline constexpr const MessageRow& LayerDefinitionsIgnored = MessageNamed("LayerDefinitionsIgnored");
inline constexpr const MessageRow& EnthalpyTransferTooHigh = MessageNamed("EnthalpyTransferTooHigh");
// Printed only, whereas the property package's DefaultSurfaceTension is logged as 823; a search of
// the log finds that one and not this.
inline constexpr const MessageRow& SurfaceTensionDefaulted = MessageNamed("SurfaceTensionDefaulted");
inline constexpr const MessageRow& LayerTypeNotDefined = MessageNamed("LayerTypeNotDefined");
inline constexpr const MessageRow& StreamInNoLayerType = MessageNamed("StreamInNoLayerType");
inline constexpr const MessageRow& LayerTypeRepeatsStream = MessageNamed("LayerTypeRepeatsStream");
inline constexpr const MessageRow& SubstreamRedistributionDiffers = MessageNamed("SubstreamRedistributionDiffers");
inline constexpr const MessageRow& RedistributionDistanceMissing = MessageNamed("RedistributionDistanceMissing");
inline constexpr const MessageRow& RedistributionPointOutsideFin = MessageNamed("RedistributionPointOutsideFin");
// The last program row, number 57. The design family follows with 61, and its rows do have log
// numbers.
inline constexpr const MessageRow& RedistributionLayersUnknown = MessageNamed("RedistributionLayersUnknown");
// Logged as 360 and not as 300 + 61, because 361 belongs to the warning of the same number and a
// log number may be held once.
inline constexpr const MessageRow& TooManyDesignFins = MessageNamed("TooManyDesignFins");
inline constexpr const MessageRow& FlowDirectionReset = MessageNamed("FlowDirectionReset");
// Marks word 1, so the printed warning also records that the design cannot be made as it stands.
// It is logged as 362.
inline constexpr const MessageRow& TooManyDistributors = MessageNamed("TooManyDistributors");
// Marks word 2 and leaves the outcome in word 1 to other messages. HeaderGravityDropTooLarge does
// the same.
inline constexpr const MessageRow& DesignNotConverged = MessageNamed("DesignNotConverged");
inline constexpr const MessageRow& DesignSizeLimits = MessageNamed("DesignSizeLimits");
// Logged as 365, which gives result category 48; the category is found by the log number, not by
// the printed 65.
inline constexpr const MessageRow& TooManyDesignCases = MessageNamed("TooManyDesignCases");
// Logged as 366. With 367, HeaderGravityDropTooLarge, it forms the range of category 40, although
// the two mark different design words.
inline constexpr const MessageRow& TooManyExchangersInSeries = MessageNamed("TooManyExchangersInSeries");
// Logged as 387, since 300 + 69 = 369 is held by MainFinElementLengthened and LogNumbersHeldOnce
// would refuse it. Its reals are two small lengths, where the other design rows have a temperature
// difference first.
inline constexpr const MessageRow& DesignEndsPassTheLength = MessageNamed("DesignEndsPassTheLength");
inline constexpr const MessageRow& HeaderGravityDropTooLarge = MessageNamed("HeaderGravityDropTooLarge");
// Logged as 368 and marks neither design word, so it counts as a warning without changing the
// outcome of the design.
inline constexpr const MessageRow& TemperatureRangesOverlap = MessageNamed("TemperatureRangesOverlap");
inline constexpr const MessageRow& EndQualityDiffers = MessageNamed("EndQualityDiffers");
// Logged as 310 + 11 = 321. Warning 11, ThxDataInconsistent, is logged as 300 + 11 = 311, so the
// two offsets keep error and warning apart.
inline constexpr const MessageRow& NoEndConditions = MessageNamed("NoEndConditions");
inline constexpr const MessageRow& ThxDataInconsistent = MessageNamed("ThxDataInconsistent");
inline constexpr const MessageRow& HeatLoadDataMissing = MessageNamed("HeatLoadDataMissing");
// Never logged, and so absent from the listing and the host's records, but it still counts as a
// warning through its severity.
inline constexpr const MessageRow& HeatLoadSignChanged = MessageNamed("HeatLoadSignChanged");
// Logged as 310 + 13 = 323, which gives category 40. Warning 13, HeatLoadsDifferLargerUsed, is
// logged as 313 and gives none.
inline constexpr const MessageRow& HeatLoadsDifferUnacceptably = MessageNamed("HeatLoadsDifferUnacceptably");
inline constexpr const MessageRow& HeatLoadsDifferLargerUsed = MessageNamed("HeatLoadsDifferLargerUsed");
inline constexpr const MessageRow& OutletTemperatureOutOfRange = MessageNamed("OutletTemperatureOutOfRange");
// Two temperatures are converted, as in ThxDataInconsistent; the other rows of this family show
// their reals as they are.
inline constexpr const MessageRow& TemperatureCross = MessageNamed("TemperatureCross");
inline constexpr const MessageRow& NoFlowRate = MessageNamed("NoFlowRate");
}  // namespace msg

}  // namespace pf
