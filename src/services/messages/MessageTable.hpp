#pragma once
// The engine's messages: one row per message number with the severity it is
// logged with, its name in the code and the quantity kind of each of its four
// real parameters. The wordings are in the message-text file; the sweep test
// holds the file and this table together (every row has a wording, every
// wording a row). Code logs a message by its named row (msg::...), never by a
// bare number.

#include <array>
#include <span>
#include <string_view>

#include "support/Types.hpp"

namespace pf {

//! `MessageSeverity`: how a logged message counts.
inline constexpr Int kSeverityError = 1;      //!< run status errors and the log's error count
inline constexpr Int kSeverityWarning = 2;    //!< run status warnings and the log's warning count
inline constexpr Int kSeverityNote = 3;       //!< the log's note count only
inline constexpr Int kSeverityUncounted = 6;  //!< stored as it is, counted nowhere
//! A wording the listing uses without the message ever being logged.
inline constexpr Int kSeverityNotLogged = 0;

//! In place of a quantity kind: the real takes the kind of the input item
//! checked, which the item check gives with the message.
inline constexpr Int kKindOfCheckedItem = 99;

//! One message. `kinds` holds the `QuantityKind` by which the listing converts
//! each real parameter: 0 shown as it is, 1 temperature, 2 temperature
//! difference, 7 surface tension, 8 pressure, 10 heat load, 11 mass flow,
//! 12 small length (the full list is the unit factor table's).
struct MessageRow {
    Int number = 0;
    Int severity = kSeverityNotLogged;
    std::string_view name;
    std::array<Int, 4> kinds{};
};

//! Every message of the engine, by ascending number.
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
    // The deck reader's property lines, and the data lines it could not take.
    {70, kSeverityWarning, "DeckValuesLost", {0, 0, 0, 0}},
    {71, kSeverityWarning, "PropertyLineBeyondCapacity", {0, 0, 0, 0}},
    {72, kSeverityWarning, "PropertyLineRepeated", {0, 0, 0, 0}},
    {73, kSeverityWarning, "PropertyValueReadsAsNotGiven", {0, 0, 0, 0}},
    {74, kSeverityWarning, "TooManyPressureLevels", {0, 0, 0, 0}},
    {75, kSeverityWarning, "PropertyPressureNotPositive", {0, 0, 0, 0}},
    // Property data of the input and the deck import.
    {82, kSeverityWarning, "PropertyRowsInterpolated", {8, 0, 0, 0}},
    {83, kSeverityWarning, "StreamPropertiesFromDataBank", {0, 0, 0, 0}},
    {84, kSeverityWarning, "StreamPropertiesFromComponents", {0, 0, 0, 0}},
    {85, kSeverityNote, "StreamPropertySourceEight", {0, 0, 0, 0}},
    {86, kSeverityNote, "StreamPropertiesTidied", {0, 0, 0, 0}},
    {87, kSeverityNote, "DeckConverted", {0, 0, 0, 0}},
    {88, kSeverityWarning, "LayerEntryNotAStream", {0, 0, 0, 0}},
    {89, kSeverityNote, "LayerTypesNotMerged", {0, 0, 0, 0}},
    // Input checks of streams, fins, layer pattern and fin data bank.
    {165, kSeverityWarning, "AllowedLossNotUsed", {8, 8, 8, 0}},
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
    // Heat balance and composite curves: warnings 300 + n, errors 310 + n.
    {310, kSeverityWarning, "EndQualityDiffers", {0, 0, 0, 0}},
    {311, kSeverityWarning, "ThxDataInconsistent", {1, 1, 0, 0}},
    {313, kSeverityWarning, "HeatLoadsDifferLargerUsed", {0, 0, 0, 0}},
    {321, kSeverityError, "NoEndConditions", {0, 0, 0, 0}},
    {322, kSeverityError, "HeatLoadDataMissing", {0, 0, 0, 0}},
    {323, kSeverityError, "HeatLoadsDifferUnacceptably", {0, 0, 0, 0}},
    {324, kSeverityError, "OutletTemperatureOutOfRange", {0, 0, 0, 0}},
    {325, kSeverityError, "TemperatureCross", {1, 1, 0, 0}},
    {326, kSeverityError, "NoFlowRate", {0, 0, 0, 0}},
    {327, kSeverityWarning, "CompositeCrossAtStart", {0, 0, 0, 0}},
    {328, kSeverityNote, "DrawOffStreamAdded", {11, 0, 0, 0}},
    {329, kSeverityWarning, "CompositeCrossInResults", {0, 0, 0, 0}},
    // Design: error 360, warnings 300 + n.
    {360, kSeverityError, "TooManyDesignFins", {2, 0, 0, 0}},
    {361, kSeverityWarning, "FlowDirectionReset", {2, 0, 0, 0}},
    {362, kSeverityWarning, "TooManyDistributors", {2, 0, 0, 0}},
    {363, kSeverityWarning, "DesignNotConverged", {2, 0, 0, 0}},
    {364, kSeverityWarning, "DesignSizeLimits", {2, 0, 0, 0}},
    {365, kSeverityWarning, "TooManyDesignCases", {2, 0, 0, 0}},
    {366, kSeverityWarning, "TooManyExchangersInSeries", {2, 0, 0, 0}},
    {367, kSeverityWarning, "HeaderGravityDropTooLarge", {2, 0, 0, 0}},
    {368, kSeverityWarning, "TemperatureRangesOverlap", {2, 0, 0, 0}},
    {369, kSeverityWarning, "MainFinElementLengthened", {12, 12, 12, 0}},
    {370, kSeverityWarning, "FinNotStrongEnough", {0, 0, 0, 0}},
    {371, kSeverityWarning, "LayerTypeFull", {0, 0, 0, 0}},
    {372, kSeverityError, "DesignReturnedOverSizeLimits", {12, 12, 12, 12}},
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
    // Thermosiphon and kettle.
    {471, kSeverityError, "ThermosiphonFlowReduced", {11, 11, 0, 0}},
    {472, kSeverityNote, "ThermosiphonDropReset", {8, 8, 8, 8}},
    {473, kSeverityWarning, "ThermosiphonDrivingPressureLow", {8, 8, 11, 8}},
    {474, kSeverityWarning, "ThermosiphonLiquidHeightLow", {11, 12, 12, 8}},
    {481, kSeverityWarning, "ThermosiphonPressuresUnbalanced", {8, 8, 0, 0}},
    {482, kSeverityUncounted, "KettleEntrainmentHigh", {0, 0, 0, 0}},
    // Property package.
    {801, kSeverityError, "NoUsablePropertyData", {0, 0, 0, 0}},
    {802, kSeverityError, "EnthalpiesDoNotIncrease", {0, 0, 0, 0}},
    {803, kSeverityError, "PressureLevelsMixed", {0, 0, 0, 0}},
    {804, kSeverityError, "PressureLevelOutOfOrder", {8, 0, 0, 0}},
    {805, kSeverityError, "PressureLevelsTooClose", {0, 0, 0, 0}},
    {806, kSeverityError, "PhasePointsTooClose", {0, 0, 0, 0}},
    {807, kSeverityWarning, "PhasePointMoved", {8, 1, 1, 0}},
    {808, kSeverityError, "TwoPhaseSetTooShort", {8, 0, 0, 0}},
    {810, kSeverityWarning, "PropertyPointsRemoved", {8, 0, 0, 0}},
    {811, kSeverityWarning, "PhaseEnthalpiesMissing", {0, 0, 0, 0}},
    {812, kSeverityWarning, "PhaseMolecularWeightsMissing", {0, 0, 0, 0}},
    {813, kSeverityWarning, "CompositionNormalised", {1, 0, 0, 0}},
    {814, kSeverityWarning, "MolecularWeightDiffers", {1, 0, 0, 0}},
    {815, kSeverityWarning, "ComponentCountMismatch", {0, 0, 0, 0}},
    {816, kSeverityWarning, "DewPointCompressibility", {8, 0, 0, 0}},
    {817, kSeverityWarning, "MolecularWeightsUnreliable", {8, 0, 0, 0}},
    {818, kSeverityWarning, "PartMolecularWeightsUnreliable", {8, 0, 0, 0}},
    {819, kSeverityWarning, "RetrogradeQuality", {8, 0, 0, 0}},
    {821, kSeverityWarning, "ThxInterpolationError", {2, 0, 0, 0}},
    {822, kSeverityWarning, "StreamPhaseReset", {0, 0, 0, 0}},
    {823, kSeverityWarning, "DefaultSurfaceTension", {7, 0, 0, 0}},
    {824, kSeverityWarning, "PressureOutsideData", {8, 8, 0, 0}},
    {825, kSeverityWarning, "MixedPhasePressureLevels", {0, 0, 0, 0}},
    {826, kSeverityWarning, "PhasePointsReversed", {1, 1, 0, 0}},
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
};

//! Checks of a message table, applied to the engine's table below.
namespace message_table {

//! Numbers ascend from 1 on, each held once.
consteval bool NumbersAscend(std::span<const MessageRow> table) {
    for (std::size_t k = 1; k < table.size(); ++k)
        if (table[k].number <= table[k - 1].number) return false;
    return table.empty() || table[0].number > 0;
}

//! Every row has a name, and no two rows the same.
consteval bool NamesUnique(std::span<const MessageRow> table) {
    for (std::size_t a = 0; a < table.size(); ++a) {
        if (table[a].name.empty()) return false;
        for (std::size_t b = 0; b < a; ++b)
            if (table[a].name == table[b].name) return false;
    }
    return true;
}

//! Every severity is one the log knows.
consteval bool SeveritiesKnown(std::span<const MessageRow> table) {
    for (const MessageRow& row : table) {
        const Int s = row.severity;
        if (s != kSeverityError && s != kSeverityWarning && s != kSeverityNote && s != kSeverityUncounted &&
            s != kSeverityNotLogged)
            return false;
    }
    return true;
}

//! Every kind is one of the unit factor table (0 to 29) or the checked item's.
consteval bool KindsKnown(std::span<const MessageRow> table) {
    for (const MessageRow& row : table)
        for (const Int k : row.kinds)
            if ((k < 0 || k > 29) && k != kKindOfCheckedItem) return false;
    return true;
}

}  // namespace message_table

static_assert(message_table::NumbersAscend(kMessageTable), "message numbers ascend, each held once, from 1 on");
static_assert(message_table::NamesUnique(kMessageTable), "every message has a name of its own");
static_assert(message_table::SeveritiesKnown(kMessageTable), "every message has a severity the log knows");
static_assert(message_table::KindsKnown(kMessageTable), "every real parameter has a quantity kind of the unit table");

//! The row of the given name; a name the table does not hold does not compile.
consteval const MessageRow& MessageNamed(std::string_view name) {
    for (const MessageRow& row : kMessageTable)
        if (row.name == name) return row;
    throw "no message of this name";  // not a constant expression: the use fails to compile
}

//! The named rows, one for each row of the table, in its order.
namespace msg {
inline constexpr const MessageRow& ItemOutsideExpectedRange = MessageNamed("ItemOutsideExpectedRange");
inline constexpr const MessageRow& ItemOutsidePermittedRange = MessageNamed("ItemOutsidePermittedRange");
inline constexpr const MessageRow& ItemRequiredButOmitted = MessageNamed("ItemRequiredButOmitted");
inline constexpr const MessageRow& ItemCodeNotAllowed = MessageNamed("ItemCodeNotAllowed");
inline constexpr const MessageRow& ItemOmittedWithWarning = MessageNamed("ItemOmittedWithWarning");
inline constexpr const MessageRow& StepNotAvailable = MessageNamed("StepNotAvailable");
inline constexpr const MessageRow& NoWordingForNumber = MessageNamed("NoWordingForNumber");
inline constexpr const MessageRow& OutputFileNotOpened = MessageNamed("OutputFileNotOpened");
inline constexpr const MessageRow& OutputNameExtended = MessageNamed("OutputNameExtended");
inline constexpr const MessageRow& PropertyRowsInterpolated = MessageNamed("PropertyRowsInterpolated");
inline constexpr const MessageRow& StreamPropertiesFromDataBank = MessageNamed("StreamPropertiesFromDataBank");
inline constexpr const MessageRow& StreamPropertiesFromComponents = MessageNamed("StreamPropertiesFromComponents");
inline constexpr const MessageRow& StreamPropertySourceEight = MessageNamed("StreamPropertySourceEight");
inline constexpr const MessageRow& StreamPropertiesTidied = MessageNamed("StreamPropertiesTidied");
inline constexpr const MessageRow& DeckConverted = MessageNamed("DeckConverted");
inline constexpr const MessageRow& LayerEntryNotAStream = MessageNamed("LayerEntryNotAStream");
inline constexpr const MessageRow& LayerTypesNotMerged = MessageNamed("LayerTypesNotMerged");
inline constexpr const MessageRow& DeckValuesLost = MessageNamed("DeckValuesLost");
inline constexpr const MessageRow& PropertyLineBeyondCapacity = MessageNamed("PropertyLineBeyondCapacity");
inline constexpr const MessageRow& PropertyLineRepeated = MessageNamed("PropertyLineRepeated");
inline constexpr const MessageRow& PropertyValueReadsAsNotGiven = MessageNamed("PropertyValueReadsAsNotGiven");
inline constexpr const MessageRow& TooManyPressureLevels = MessageNamed("TooManyPressureLevels");
inline constexpr const MessageRow& PropertyPressureNotPositive = MessageNamed("PropertyPressureNotPositive");
inline constexpr const MessageRow& AllowedLossNotUsed = MessageNamed("AllowedLossNotUsed");
inline constexpr const MessageRow& FinBankNotOpened = MessageNamed("FinBankNotOpened");
inline constexpr const MessageRow& TooManyFins = MessageNamed("TooManyFins");
inline constexpr const MessageRow& CoreLengthsDiffer = MessageNamed("CoreLengthsDiffer");
inline constexpr const MessageRow& TooManyLayerFlowRows = MessageNamed("TooManyLayerFlowRows");
inline constexpr const MessageRow& FinHeightsDiffer = MessageNamed("FinHeightsDiffer");
inline constexpr const MessageRow& FinNotInBank = MessageNamed("FinNotInBank");
inline constexpr const MessageRow& LongEndElement = MessageNamed("LongEndElement");
inline constexpr const MessageRow& BankFinWithGenericInternals = MessageNamed("BankFinWithGenericInternals");
inline constexpr const MessageRow& GenericFinUsedHardway = MessageNamed("GenericFinUsedHardway");
inline constexpr const MessageRow& LayerPitchesDiffer = MessageNamed("LayerPitchesDiffer");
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
inline constexpr const MessageRow& CrossflowPassOutOfRange = MessageNamed("CrossflowPassOutOfRange");
inline constexpr const MessageRow& TooManyCrossflowPasses = MessageNamed("TooManyCrossflowPasses");
inline constexpr const MessageRow& TooManyLayerElements = MessageNamed("TooManyLayerElements");
inline constexpr const MessageRow& MergedLayerTooLong = MessageNamed("MergedLayerTooLong");
inline constexpr const MessageRow& DeckHoldsNoRun = MessageNamed("DeckHoldsNoRun");
inline constexpr const MessageRow& RunStopped = MessageNamed("RunStopped");
inline constexpr const MessageRow& OutputFileFailed = MessageNamed("OutputFileFailed");
inline constexpr const MessageRow& GridPointLimitExceeded = MessageNamed("GridPointLimitExceeded");
inline constexpr const MessageRow& LayerByLayerOffForGrid = MessageNamed("LayerByLayerOffForGrid");
inline constexpr const MessageRow& GridStepEnlarged = MessageNamed("GridStepEnlarged");
inline constexpr const MessageRow& SideDirectionWrong = MessageNamed("SideDirectionWrong");
inline constexpr const MessageRow& LayerListEndsInSide = MessageNamed("LayerListEndsInSide");
inline constexpr const MessageRow& SideInletHeaderMissing = MessageNamed("SideInletHeaderMissing");
inline constexpr const MessageRow& HeaderUnused = MessageNamed("HeaderUnused");
inline constexpr const MessageRow& LayerPathEstimateTooLarge = MessageNamed("LayerPathEstimateTooLarge");
inline constexpr const MessageRow& GeometrySetUpFailed = MessageNamed("GeometrySetUpFailed");
inline constexpr const MessageRow& StreamSideMissing = MessageNamed("StreamSideMissing");
inline constexpr const MessageRow& SideAgainstFlowDirection = MessageNamed("SideAgainstFlowDirection");
inline constexpr const MessageRow& RedistributorFractionDiffers = MessageNamed("RedistributorFractionDiffers");
inline constexpr const MessageRow& SideWithoutZone = MessageNamed("SideWithoutZone");
inline constexpr const MessageRow& HeaderNumberNotFormed = MessageNamed("HeaderNumberNotFormed");
inline constexpr const MessageRow& HeaderOwnedByOtherStream = MessageNamed("HeaderOwnedByOtherStream");
inline constexpr const MessageRow& HeaderKindDiffers = MessageNamed("HeaderKindDiffers");
inline constexpr const MessageRow& HeaderApart = MessageNamed("HeaderApart");
inline constexpr const MessageRow& HeaderPositionDiffers = MessageNamed("HeaderPositionDiffers");
inline constexpr const MessageRow& CrossflowBoundariesMismatch = MessageNamed("CrossflowBoundariesMismatch");
inline constexpr const MessageRow& StreamDirectionDiffers = MessageNamed("StreamDirectionDiffers");
inline constexpr const MessageRow& GridCapacityExceeded = MessageNamed("GridCapacityExceeded");
inline constexpr const MessageRow& NoGravityPressureChange = MessageNamed("NoGravityPressureChange");
inline constexpr const MessageRow& IntermediateHeaderWithoutLayers = MessageNamed("IntermediateHeaderWithoutLayers");
inline constexpr const MessageRow& HeaderFedInletsApart = MessageNamed("HeaderFedInletsApart");
inline constexpr const MessageRow& EndQualityDiffers = MessageNamed("EndQualityDiffers");
inline constexpr const MessageRow& ThxDataInconsistent = MessageNamed("ThxDataInconsistent");
inline constexpr const MessageRow& HeatLoadsDifferLargerUsed = MessageNamed("HeatLoadsDifferLargerUsed");
inline constexpr const MessageRow& NoEndConditions = MessageNamed("NoEndConditions");
inline constexpr const MessageRow& HeatLoadDataMissing = MessageNamed("HeatLoadDataMissing");
inline constexpr const MessageRow& HeatLoadsDifferUnacceptably = MessageNamed("HeatLoadsDifferUnacceptably");
inline constexpr const MessageRow& OutletTemperatureOutOfRange = MessageNamed("OutletTemperatureOutOfRange");
inline constexpr const MessageRow& TemperatureCross = MessageNamed("TemperatureCross");
inline constexpr const MessageRow& NoFlowRate = MessageNamed("NoFlowRate");
inline constexpr const MessageRow& CompositeCrossAtStart = MessageNamed("CompositeCrossAtStart");
inline constexpr const MessageRow& DrawOffStreamAdded = MessageNamed("DrawOffStreamAdded");
inline constexpr const MessageRow& CompositeCrossInResults = MessageNamed("CompositeCrossInResults");
inline constexpr const MessageRow& TooManyDesignFins = MessageNamed("TooManyDesignFins");
inline constexpr const MessageRow& FlowDirectionReset = MessageNamed("FlowDirectionReset");
inline constexpr const MessageRow& TooManyDistributors = MessageNamed("TooManyDistributors");
inline constexpr const MessageRow& DesignNotConverged = MessageNamed("DesignNotConverged");
inline constexpr const MessageRow& DesignSizeLimits = MessageNamed("DesignSizeLimits");
inline constexpr const MessageRow& TooManyDesignCases = MessageNamed("TooManyDesignCases");
inline constexpr const MessageRow& TooManyExchangersInSeries = MessageNamed("TooManyExchangersInSeries");
inline constexpr const MessageRow& HeaderGravityDropTooLarge = MessageNamed("HeaderGravityDropTooLarge");
inline constexpr const MessageRow& TemperatureRangesOverlap = MessageNamed("TemperatureRangesOverlap");
inline constexpr const MessageRow& MainFinElementLengthened = MessageNamed("MainFinElementLengthened");
inline constexpr const MessageRow& FinNotStrongEnough = MessageNamed("FinNotStrongEnough");
inline constexpr const MessageRow& LayerTypeFull = MessageNamed("LayerTypeFull");
inline constexpr const MessageRow& DesignReturnedOverSizeLimits = MessageNamed("DesignReturnedOverSizeLimits");
inline constexpr const MessageRow& PreliminaryPhaseNotConverged = MessageNamed("PreliminaryPhaseNotConverged");
inline constexpr const MessageRow& StreamPhaseNotConvergedThermosiphon =
    MessageNamed("StreamPhaseNotConvergedThermosiphon");
inline constexpr const MessageRow& StreamPhaseNotConvergedLayerByLayer =
    MessageNamed("StreamPhaseNotConvergedLayerByLayer");
inline constexpr const MessageRow& StoppedByUser = MessageNamed("StoppedByUser");
inline constexpr const MessageRow& ResultHeatBalanceOut = MessageNamed("ResultHeatBalanceOut");
inline constexpr const MessageRow& SolutionNotConverging = MessageNamed("SolutionNotConverging");
inline constexpr const MessageRow& SolutionNearlyConverged = MessageNamed("SolutionNearlyConverged");
inline constexpr const MessageRow& SolutionNotConverged = MessageNamed("SolutionNotConverged");
inline constexpr const MessageRow& SolutionUnreliable = MessageNamed("SolutionUnreliable");
inline constexpr const MessageRow& ConvergenceMeasures = MessageNamed("ConvergenceMeasures");
inline constexpr const MessageRow& SolutionConverged = MessageNamed("SolutionConverged");
inline constexpr const MessageRow& OutletPressuresNotConverged = MessageNamed("OutletPressuresNotConverged");
inline constexpr const MessageRow& PressureLimitScaled = MessageNamed("PressureLimitScaled");
inline constexpr const MessageRow& PressureLimitReached = MessageNamed("PressureLimitReached");
inline constexpr const MessageRow& SpecifiedLoadNotReached = MessageNamed("SpecifiedLoadNotReached");
inline constexpr const MessageRow& DesignPressureExceeded = MessageNamed("DesignPressureExceeded");
inline constexpr const MessageRow& ThermosiphonFlowReduced = MessageNamed("ThermosiphonFlowReduced");
inline constexpr const MessageRow& ThermosiphonDropReset = MessageNamed("ThermosiphonDropReset");
inline constexpr const MessageRow& ThermosiphonDrivingPressureLow = MessageNamed("ThermosiphonDrivingPressureLow");
inline constexpr const MessageRow& ThermosiphonLiquidHeightLow = MessageNamed("ThermosiphonLiquidHeightLow");
inline constexpr const MessageRow& ThermosiphonPressuresUnbalanced = MessageNamed("ThermosiphonPressuresUnbalanced");
inline constexpr const MessageRow& KettleEntrainmentHigh = MessageNamed("KettleEntrainmentHigh");
inline constexpr const MessageRow& NoUsablePropertyData = MessageNamed("NoUsablePropertyData");
inline constexpr const MessageRow& EnthalpiesDoNotIncrease = MessageNamed("EnthalpiesDoNotIncrease");
inline constexpr const MessageRow& PressureLevelsMixed = MessageNamed("PressureLevelsMixed");
inline constexpr const MessageRow& PressureLevelOutOfOrder = MessageNamed("PressureLevelOutOfOrder");
inline constexpr const MessageRow& PressureLevelsTooClose = MessageNamed("PressureLevelsTooClose");
inline constexpr const MessageRow& PhasePointsTooClose = MessageNamed("PhasePointsTooClose");
inline constexpr const MessageRow& PhasePointMoved = MessageNamed("PhasePointMoved");
inline constexpr const MessageRow& TwoPhaseSetTooShort = MessageNamed("TwoPhaseSetTooShort");
inline constexpr const MessageRow& PropertyPointsRemoved = MessageNamed("PropertyPointsRemoved");
inline constexpr const MessageRow& PhaseEnthalpiesMissing = MessageNamed("PhaseEnthalpiesMissing");
inline constexpr const MessageRow& PhaseMolecularWeightsMissing = MessageNamed("PhaseMolecularWeightsMissing");
inline constexpr const MessageRow& CompositionNormalised = MessageNamed("CompositionNormalised");
inline constexpr const MessageRow& MolecularWeightDiffers = MessageNamed("MolecularWeightDiffers");
inline constexpr const MessageRow& ComponentCountMismatch = MessageNamed("ComponentCountMismatch");
inline constexpr const MessageRow& DewPointCompressibility = MessageNamed("DewPointCompressibility");
inline constexpr const MessageRow& MolecularWeightsUnreliable = MessageNamed("MolecularWeightsUnreliable");
inline constexpr const MessageRow& PartMolecularWeightsUnreliable = MessageNamed("PartMolecularWeightsUnreliable");
inline constexpr const MessageRow& RetrogradeQuality = MessageNamed("RetrogradeQuality");
inline constexpr const MessageRow& ThxInterpolationError = MessageNamed("ThxInterpolationError");
inline constexpr const MessageRow& StreamPhaseReset = MessageNamed("StreamPhaseReset");
inline constexpr const MessageRow& DefaultSurfaceTension = MessageNamed("DefaultSurfaceTension");
inline constexpr const MessageRow& PressureOutsideData = MessageNamed("PressureOutsideData");
inline constexpr const MessageRow& MixedPhasePressureLevels = MessageNamed("MixedPhasePressureLevels");
inline constexpr const MessageRow& PhasePointsReversed = MessageNamed("PhasePointsReversed");
inline constexpr const MessageRow& HeatLoadsConverted = MessageNamed("HeatLoadsConverted");
inline constexpr const MessageRow& RepeatedPressureLevel = MessageNamed("RepeatedPressureLevel");
inline constexpr const MessageRow& CurvePointMoved = MessageNamed("CurvePointMoved");
inline constexpr const MessageRow& PropertyPackageError = MessageNamed("PropertyPackageError");
inline constexpr const MessageRow& PropertyPackageWarning = MessageNamed("PropertyPackageWarning");
inline constexpr const MessageRow& ComponentDataNotEvaluated = MessageNamed("ComponentDataNotEvaluated");
inline constexpr const MessageRow& EquilibriumFailed = MessageNamed("EquilibriumFailed");
inline constexpr const MessageRow& PropertyPackageEnded = MessageNamed("PropertyPackageEnded");
inline constexpr const MessageRow& LiquidPointDropped = MessageNamed("LiquidPointDropped");
inline constexpr const MessageRow& VapourPointDropped = MessageNamed("VapourPointDropped");
inline constexpr const MessageRow& CurveOfOnePoint = MessageNamed("CurveOfOnePoint");
inline constexpr const MessageRow& CurveShortOfStreamRange = MessageNamed("CurveShortOfStreamRange");
inline constexpr const MessageRow& GivenTemperatureReplaced = MessageNamed("GivenTemperatureReplaced");
inline constexpr const MessageRow& GivenQualityReplaced = MessageNamed("GivenQualityReplaced");
inline constexpr const MessageRow& SaturationEndUndetermined = MessageNamed("SaturationEndUndetermined");
inline constexpr const MessageRow& QualityGoverns = MessageNamed("QualityGoverns");
inline constexpr const MessageRow& TemperatureGoverns = MessageNamed("TemperatureGoverns");
inline constexpr const MessageRow& FullPhaseChangeQualities = MessageNamed("FullPhaseChangeQualities");
inline constexpr const MessageRow& InletStateGivenUp = MessageNamed("InletStateGivenUp");
inline constexpr const MessageRow& OutletStateGivenUp = MessageNamed("OutletStateGivenUp");
inline constexpr const MessageRow& StreamNotSpecified = MessageNamed("StreamNotSpecified");
inline constexpr const MessageRow& StreamEndResult = MessageNamed("StreamEndResult");
inline constexpr const MessageRow& TemperatureReplacedByMore = MessageNamed("TemperatureReplacedByMore");
inline constexpr const MessageRow& OutletSetToSaturatedLiquid = MessageNamed("OutletSetToSaturatedLiquid");
inline constexpr const MessageRow& HeatBalanceNotMet = MessageNamed("HeatBalanceNotMet");
inline constexpr const MessageRow& HeatLoadsDiffer = MessageNamed("HeatLoadsDiffer");
inline constexpr const MessageRow& LoadsAboveLargestDuty = MessageNamed("LoadsAboveLargestDuty");
inline constexpr const MessageRow& LoadsAboveDutyBound = MessageNamed("LoadsAboveDutyBound");
inline constexpr const MessageRow& LoadsAboveChosenDuty = MessageNamed("LoadsAboveChosenDuty");
inline constexpr const MessageRow& LoadsRebalanced = MessageNamed("LoadsRebalanced");
inline constexpr const MessageRow& LoadsReduced = MessageNamed("LoadsReduced");
inline constexpr const MessageRow& EndConditionsIncomplete = MessageNamed("EndConditionsIncomplete");
inline constexpr const MessageRow& HotStreamTooCold = MessageNamed("HotStreamTooCold");
inline constexpr const MessageRow& ColdStreamTooHot = MessageNamed("ColdStreamTooHot");
inline constexpr const MessageRow& DrawOffFractionsTooLarge = MessageNamed("DrawOffFractionsTooLarge");
inline constexpr const MessageRow& HotStreamGainsHeat = MessageNamed("HotStreamGainsHeat");
inline constexpr const MessageRow& ColdStreamLosesHeat = MessageNamed("ColdStreamLosesHeat");
inline constexpr const MessageRow& TwoLiquidViscosityHigh = MessageNamed("TwoLiquidViscosityHigh");
inline constexpr const MessageRow& NearPhaseInversion = MessageNamed("NearPhaseInversion");
inline constexpr const MessageRow& DewTemperatureLimited = MessageNamed("DewTemperatureLimited");
}  // namespace msg

}  // namespace pf
