// The option items whose presence depends on the calculation mode, the
// exchanger type and the layer structure: calculation, solver, output and
// design options, the design size limits and the per-stream design items.
#include <algorithm>
#include <cmath>

#include "checks/InputChecks.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/run/words/StreamDesignPresetCodesWords.hpp"
#include "stores/run/words/StreamDesignPresetValuesWords.hpp"

namespace pf {

namespace {

constexpr ItemRule kPreset = ItemRule::IntegerDefault;

// Design geometry use (023.3) for which the per-stream layer and fin presets
// are not read: the geometry comes from the input.
constexpr Int kGeometryGivenA = 2;
constexpr Int kGeometryGivenB = 4;

// Stream number that stands for "its own layers" when 131.2 is given as 0.
constexpr Int kOwnLayers = 21;

// Largest axial point count of a profile: a crossflow unit splits it among its passes.
constexpr Int kMostAxialPoints = 2001;
constexpr Int kMostStepsAcross = 50;

//! An item of the option group.
ItemAddress OptionItem(Int line, Int item) { return {kInputGroupOptions, line, item}; }

//! Presets an integer option word and checks its item with the preset as the
//! item's default.
void Preset(Int& word, Int value, const ItemAddress& at, const ItemBounds& bounds, RunStatus& status) {
    word = value;
    CheckInputItem(at, kPreset, bounds, word, status);
}

//! A plain number judged against its permitted and expected ranges.
constexpr ItemBounds Number(Permitted permitted, Expected expected) {
    return Quantity(kKindDimensionless, permitted, expected);
}

//! Calculation options of every program.
void CheckCalculationItems(Int m, Int t, RunStatus& status) {
    ArrayModel& am = arrayModel;

    if (m == kCalculationModeMultiLayer)
        Preset(am.Ioption(kIoptionMetalTemperatureOutput), 2, OptionItem(11, 4), CodeRange(1, 5), status);

    am.Ioption(kIoptionLongitudinalConduction) = 3;
    if (t == kStandardCore && am.Ioption(kIoptionLayerStructure) < 2)
        CheckInputItem(OptionItem(20, 2), kPreset, CodeList(1, 2, 3), am.Ioption(kIoptionLongitudinalConduction),
                       status);

    am.Ioption(kIoptionDistributorOption) = m == kCalculationModeDesign ? 2 : 1;
    if (m != kCalculationModeDesign)
        CheckInputItem(OptionItem(20, 3), kPreset, CodeList(1, 2), am.Ioption(kIoptionDistributorOption), status);

    if (m == kCalculationModeMultiLayer || (m == kCalculationModeMultiStream && t > kStandardCore))
        Preset(am.Ioption(kIoptionFlowDistribution), 2, OptionItem(20, 6), CodeList(1, 2), status);

    if (m == kCalculationModeDesign)
        Preset(am.Ioption(kIoptionDesignSteps), 50, OptionItem(21, 1), CodeRange(25, 200), status);

    Preset(am.Ioption(kIoptionFinCorrelations), 1, OptionItem(21, 6), CodeList(1, 2), status);

    // Heat leak [W], its uniformity and the area factor.
    Real& heatLeak = am.Aoption(kAoptionHeatLeak);
    heatLeak = 0.0;
    am.Aoption(kAoptionHeatLeakUniformity) = 1.0;
    am.Aoption(kAoptionAreaFactor) = 1.0;
    if (m != kCalculationModeDesign) {
        CheckInputItem(OptionItem(22, 1), ItemRule::RealDefault,
                       Number(Permitted{-1.0e8, 1.0e8}, Expected{-0.01, 1.0e6}), heatLeak, status);
        if (std::fabs(heatLeak) > 1.0)
            CheckInputItem(OptionItem(22, 2), ItemRule::RealDefault, Number(Permitted{-5, 5}, Expected{-0.01, 1}),
                           am.Aoption(kAoptionHeatLeakUniformity), status);
        CheckInputItem(OptionItem(22, 4), ItemRule::RealDefault, Number(Permitted{0.01, 1000}, Expected{0.5, 5}),
                       am.Aoption(kAoptionAreaFactor), status);
    }
}

//! Design options and size limits.
void CheckDesignOptions(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const ItemBounds scaling = Number(Permitted{0.1, 10}, Expected{0.99, 1.5});
    am.Aoption(kAoptionDesignFlowScaling) = 1.0;
    CheckInputItem(OptionItem(23, 1), ItemRule::RealDefault, scaling, am.Aoption(kAoptionDesignFlowScaling), status);
    am.Aoption(kAoptionDesignAreaScaling) = 1.1;
    CheckInputItem(OptionItem(23, 2), ItemRule::RealDefault, scaling, am.Aoption(kAoptionDesignAreaScaling), status);
    Preset(am.Ioption(kIoptionDesignUseGeometry), 3, OptionItem(23, 3), CodeList(1, 2, 3, 4), status);
    Preset(am.Ioption(kIoptionDesignGravityDp), 3, OptionItem(23, 4), CodeList(1, 2, 3), status);
    Preset(am.Ioption(kIoptionDesignBankingPriority), 1, OptionItem(23, 5), CodeList(1, 2), status);
    Preset(am.Ioption(kIoptionResistanceBasis), 1, OptionItem(27, 1), CodeList(1, 2, 3), status);
    am.Ioption(kIoptionDesignChecked) = 1;

    // Size limits [m]; the section ratio is checked with the bounds of a length.
    auto limit = [&](Int line, Int item, ItemRule rule, Permitted permitted, Expected expected, Real& target) {
        CheckInputItem({kInputGroupExchanger, line, item}, rule, Quantity(kKindSmallLength, permitted, expected),
                       target, status);
    };
    am.Aoption(kAoptionDesignSectionRatio) = 1.1;
    limit(102, 5, ItemRule::RealDefault, Permitted{0.1, 10}, Expected{0.9, 1.5},
          am.Aoption(kAoptionDesignSectionRatio));
    limit(103, 4, ItemRule::Optional, Permitted{0.01, 100}, Expected{1, 10}, am.Aoption(kAoptionDesignMaxLength));
    limit(103, 5, ItemRule::Optional, Permitted{0.01, 100}, Expected{0.1, 2}, am.Aoption(kAoptionDesignMaxWidth));
    limit(103, 6, ItemRule::Optional, Permitted{0.01, 100}, Expected{0.1, 2}, am.Aoption(kAoptionDesignMaxDepth));
}

//! Main fin k (1 to 6) of a design stream: 133.1, 133.3, 133.5, 134.1, 134.3, 134.5.
constexpr Int kMainFinLine[] = {133, 133, 133, 134, 134, 134};
constexpr Int kMainFinItem[] = {1, 3, 5, 1, 3, 5};
//! The temperature at which main fin k (2 to 6) takes over: 222.5, 222.6, 223.1 to 223.3.
constexpr Int kChangeLine[] = {222, 222, 223, 223, 223};
constexpr Int kChangeItem[] = {5, 6, 1, 2, 3};

//! The design items of stream s.
void CheckStreamDesignItems(Int s, Int n, RunStatus& status) {
    ArrayModel& am = arrayModel;
    auto& values = am.StreamDesignPresetValues;
    auto& codes = am.StreamDesignPresetCodes;
    auto streamItem = [s](Int line, Int item) {
        return ItemAddress{line >= 202 ? kInputGroupStreamProcess : kInputGroupStreamDesign, line, item, s};
    };

    values(kDesignNozzleShare, s) = 10.0;
    CheckInputItem(streamItem(207, 2), ItemRule::RealDefault, Number(Permitted{1, 50}, Expected{10, 20}),
                   values(kDesignNozzleShare, s), status);
    values(kDesignValueTen, s) = 10.0;

    codes(kDesignRedistribution, s) = 1;
    CheckInputItem(streamItem(222, 1), kPreset, CodeList(1, 2), codes(kDesignRedistribution, s), status);

    const Int useGeometry = am.Ioption(kIoptionDesignUseGeometry);
    if (useGeometry == kGeometryGivenA || useGeometry == kGeometryGivenB) return;

    // The stream whose layers this one shares; 0 its own.
    const Real last = static_cast<Real>(n);
    Int& sameLayerAs = codes(kDesignSameLayerAs, s);
    CheckInputItem(streamItem(131, 2), ItemRule::Optional, Number(Permitted{0, last}, Expected{0, last}), sameLayerAs,
                   status);
    if (status(kRunLastCheck) == kCheckAccepted && sameLayerAs == 0) sameLayerAs = kOwnLayers;

    CheckInputItem(streamItem(132, 2), ItemRule::Optional, Number(Permitted{0, 1000}, Expected{1, 1000}),
                   codes(kDesignLayers, s), status);

    // Main fins in order; the chain ends at the first that is not positive.
    for (Int k = 1; k <= kDesignMainFins; ++k) {
        if (k > 1 && codes(k - 1, s) <= 0) break;
        CheckInputItem(streamItem(kMainFinLine[k - 1], kMainFinItem[k - 1]), ItemRule::Optional,
                       Number(Permitted{-4, 9999}, Expected{-4, 9999}), codes(k, s), status);
    }

    // Each change temperature lies between the stream's colder end and the
    // change temperature before it [K].
    values(kDesignValueOne, s) = 1.0;
    Real lo = 1.0;
    Real hi = 10000.0;
    const Real tIn = am.ApThx(kEndTemperature, kInletEnd, s);
    const Real tOut = am.ApThx(kEndTemperature, kOutletEnd, s);
    if (IsValueGiven(tIn) && IsValueGiven(tOut)) {
        lo = std::min(tIn, tOut);
        hi = std::max(tIn, tOut);
    }
    for (Int k = 2; k <= kDesignMainFins; ++k) {
        if (codes(k, s) <= 0) break;
        Real& change = values(k, s);
        CheckInputItem(streamItem(kChangeLine[k - 2], kChangeItem[k - 2]), ItemRule::Required,
                       Quantity(kKindTemperature, Permitted{lo, hi}, Expected{lo, hi}), change, status);
        // A change temperature that was rejected leaves no bound for the next.
        if (IsValueGiven(change)) hi = change;
    }

    // Hard-way fin and its length [m].
    CheckInputItem(streamItem(131, 5), ItemRule::Optional, Number(Permitted{1, 9999}, Expected{1, 9999}),
                   codes(kDesignHardwayFin, s), status);
    if (codes(kDesignHardwayFin, s) > 0)
        CheckInputItem(streamItem(131, 6), ItemRule::Required,
                       Quantity(kKindSmallLength, Permitted{0, 1}, Expected{0.01, 0.1}),
                       values(kDesignHardwayLength, s), status);
}

//! Solver options of a rating run.
void CheckSolverOptions(Int m, Int t, Int p, RunStatus& status) {
    ArrayModel& am = arrayModel;
    auto& flags = am.OptionFlags;
    auto& values = am.OptionValues;

    Int& resolution = flags(kOptionFlagsGridResolution);
    const Int resolutionPreset = (p > 0 && t > kStandardCore) || t == kKettleUnit ? 3 : 2;
    Preset(resolution, resolutionPreset, OptionItem(25, 2), CodeList(1, 2, 3, 4), status);
    Preset(flags(kOptionFlagsMaxIterations), 500, OptionItem(25, 3), CodeRange(1, 100000), status);
    Preset(flags(kOptionFlagsConvergenceCriterion), 4, OptionItem(25, 4), CodeRange(1, 5), status);
    Preset(flags(kOptionFlagsMaxPrelimIterations), 100, OptionItem(25, 5), CodeRange(1, 10000), status);

    // Steps across the core: from the grid resolution, at most the axial
    // points a crossflow pass can have.
    if (t > kStandardCore) {
        const Int g = resolution;
        Int steps = 2 * (g * g + g) + 3;
        Int most = kMostStepsAcross;
        const Int passes = am.IgeomPF(kIgeomPFCrossflowPasses);
        if (passes > 0) {
            const Int perPass = kMostAxialPoints / (3 * passes);
            steps = std::min(steps, perPass);
            most = std::min<Int>(kMostStepsAcross, perPass);
        }
        flags(kOptionFlagsStepsAcross) = steps;
        CheckInputItem(OptionItem(25, 6), kPreset, Number(Permitted{2, static_cast<Real>(most)}, Expected{7, 43}),
                       flags(kOptionFlagsStepsAcross), status);
    }

    flags(kOptionFlagsCoefficientUpdate) = 1;
    if (m == kCalculationModeMultiLayer || t > kStandardCore)
        Preset(flags(kOptionFlagsCoefficientUpdate), 2, OptionItem(27, 4), CodeRange(1, 4), status);

    const ItemBounds tolerance = Number(Permitted{1.0e-8, 0.1}, Expected{1.0e-5, 0.01});
    values(kOptionValuesHeatLoadTolerance) = 1.0e-4;
    CheckInputItem(OptionItem(26, 1), ItemRule::RealDefault, tolerance, values(kOptionValuesHeatLoadTolerance), status);
    values(kOptionValuesPressureTolerance) = values(kOptionValuesHeatLoadTolerance);
    CheckInputItem(OptionItem(26, 2), ItemRule::RealDefault, tolerance, values(kOptionValuesPressureTolerance), status);
    values(kOptionValuesRelaxation) = 0.1;
    CheckInputItem(OptionItem(26, 3), ItemRule::RealDefault, Number(Permitted{0.001, 1}, Expected{0.01, 1}),
                   values(kOptionValuesRelaxation), status);
    values(kOptionValuesStepSize) = 0.01;
    CheckInputItem(OptionItem(26, 4), ItemRule::RealDefault, Number(Permitted{1.0e-4, 1}, Expected{0.001, 0.1}),
                   values(kOptionValuesStepSize), status);
    if (p > 0) {
        values(kOptionValuesThermosiphonStep) = 0.1;
        CheckInputItem(OptionItem(26, 5), ItemRule::RealDefault, Number(Permitted{0.001, 1}, Expected{0.01, 0.1}),
                       values(kOptionValuesThermosiphonStep), status);
    }
}

//! Output and storage options of every program.
void CheckOutputOptions(Int t, RunStatus& status) {
    ArrayModel& am = arrayModel;
    auto& flags = am.OptionFlags;

    if (t > kStandardCore) Preset(am.Ioption(kIoptionDisplayGrid), 1, OptionItem(30, 6), CodeRange(0, 4), status);
    Preset(flags(kOptionFlagsCallingProgram), 0, OptionItem(30, 1), CodeRange(0, 13), status);
    // Full results unless a calling program asks for the short set.
    flags(kOptionFlagsResultsMode) = kResultsFull;
    if (flags(kOptionFlagsCallingProgram) != 0)
        CheckInputItem(OptionItem(30, 2), kPreset, CodeList(kResultsFull, kResultsDesignSet),
                       flags(kOptionFlagsResultsMode), status);
    Preset(flags(kOptionFlagsRecapStorage), 1, OptionItem(30, 3), CodeList(1, 2), status);
    Preset(flags(kOptionFlagsGreyOut), 1, OptionItem(30, 5), CodeList(1, 2), status);
    Preset(flags(kOptionFlagsPropertyRecalculation), 2, OptionItem(29, 1), CodeList(1, 2), status);
    flags(kOptionFlagsOutputChecked) = 1;
    Preset(flags(kOptionFlagsMessageSummary), 2, OptionItem(29, 3), CodeList(1, 2), status);
}

}  // namespace

void CheckOptionGeometryConsistency(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int m = am.Ioption(kIoptionCalculationMode);
    const Int t = am.IgeomPF(kIgeomPFExchangerType);
    const Int n = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);
    const Int p = am.Ioption(kIoptionThermosiphonStreamCount);

    CheckCalculationItems(m, t, status);

    if (m == kCalculationModeDesign) {
        CheckDesignOptions(status);
        for (Int s = 1; s <= n; ++s) {
            if (am.Istream(kIstreamFlowDirection, s) == kFlowNoExchange) continue;
            CheckStreamDesignItems(s, n, status);
        }
        am.OptionFlags(kOptionFlagsSolverMode) = kSolverDesign;
    } else {
        am.Ioption(kIoptionDesignUseGeometry) = 3;
        am.OptionFlags(kOptionFlagsSolverMode) = m == kCalculationModeMultiLayer ? kSolverMultiLayer : kSolverRating;
        CheckSolverOptions(m, t, p, status);
    }

    CheckOutputOptions(t, status);
}

}  // namespace pf
