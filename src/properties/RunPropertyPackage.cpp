/*
 * Drives one run of the property package, from job words and input columns to finished T-h-x
 * curves and printed reports. Results build up stage by stage in the shared property work arrays,
 * while DriverWork carries the driver's own values between stages. The counted errors steer the
 * run: an error while loading or preparing skips the curves, but the component reports and end
 * banner still follow. A stream's curves are generated, and their flash workspaces saved, before
 * its first set is finished, since finishing restores the workspace set by set.
 */
#include "properties/RunPropertyPackage.hpp"

#include <algorithm>
#include <span>

#include "properties/components/CompleteComponentConstants.hpp"
#include "properties/components/EvaluateVapourPressure.hpp"
#include "properties/components/Zak40Properties.hpp"
#include "properties/curves/InterpolationErrorEstimate.hpp"
#include "properties/curves/PropertyCurves.hpp"
#include "properties/equilibrium/CurveGeneration.hpp"
#include "properties/input/PropertyInputLoading.hpp"
#include "properties/input/UnpackStreamDataSets.hpp"
#include "properties/legacy/LegacyPropertyInput.hpp"
#include "properties/reports/PropertyReports.hpp"
#include "services/files/WorkFiles.hpp"
#include "services/messages/GetPropertyItemLabel.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/Capacities.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/WorkFileTable.hpp"

namespace pf {

namespace {

constexpr Int kStreams = PropertyWorkArrays::Streams;
constexpr Int kDataSets = PropertyWorkArrays::DataSets;
constexpr Int kComponents = PropertyWorkArrays::Components;

//! The limits of the package, printed in its entry banner: streams,
//! components, stream data sets, points per curve and table, temperatures per
//! component table. Then the availability of ZAK40, DAPS and QUDAB and the
//! stream and component bank options.
constexpr Int kConfigurationWords = 12;
// These five limits fill configuration words 1 to 5 of the entry banner, and WriteEntryBanner sets
// words 6 to 12 by fixed index. A limit added or removed here shifts nothing there, so both places
// and kConfigurationWords have to change together.
constexpr Int kPackageLimits[] = {kStreams, kComponents, kDataSets, PropertyWorkArrays::TablePoints,
                                  PropertyWorkArrays::ComponentTableRows};

// Words of line 300 in the property input store: the stream and component data
// bank units and their output units.
constexpr Int kLine300StreamBank = 1;
constexpr Int kLine300ComponentBank = 2;
constexpr Int kLine300StreamBankOutput = 3;
constexpr Int kLine300ComponentBankOutput = 4;

// Data sources of a set.
constexpr Int kBuiltinComponentSource = 3;
constexpr Int kDapsSourceFirst = 4;
constexpr Int kDapsSourceLast = 5;
//! A `ThxCode` above this overrides the generated curve.
constexpr Int kLastPlainThxCode = 2;

//! Points of a generated curve.
constexpr Int kGeneratedCurvePoints = 12;
//! ZAK40 does not apply at or above this pressure, nor above this temperature.
constexpr Real kZak40PressureLimit_Pa = 1.0e8;
constexpr Real kZak40TemperatureLimit_K = 1000.0;
//! Word 2 of a set's ZAK40 record: 4 ZAK40 asked for but not applicable.
constexpr Int kZak40RecordMixing = 2;
constexpr Int kZak40NotApplicable = 4;
//! A ZAK40 wish below this has failed points to report; of exactly 1 (and a
//! record word below 2) the set takes the ZAK40 path.
constexpr Int kZak40WishReported = 2;
constexpr Int kZak40WishEvaluate = 1;

//! A working lower limit below this [K] is no temperature (ERROR P17).
constexpr Real kLeastLowerLimit_K = 0.1;
//! A saturation temperature of a single liquid component caps the working range
//! when it lies above this [K] and below the upper limit plus 1 K.
constexpr Real kLowestSaturation_K = 2.0;
constexpr Real kSaturationMargin_K = 1.0;

// Entries of the work-file table: the package's own report unit and its scratch unit.
constexpr Int kPropertyReportEntry = 1;
constexpr Int kPropertyScratchEntry = 2;

//! The report level that asks for a component's full data.
constexpr Int kFullComponentReport = 3;
//! The digits of a set's output code: 3 the phase compositions, 4 the component report level.
constexpr Int kCompositionDigit = 3;
constexpr Int kComponentReportDigit = 4;

constexpr Int kNewPage = -1;
constexpr std::string_view kNoMessagesLine = " *** NO PROPERTIES PACKAGE ERRORS OR WARNINGS";

//! The driver's working values of one call.
struct DriverWork {
    Int streamCount = 0;
    //! Per stream: its property pressure [Pa], in-use flag and composition column.
    RealArray1<kStreams> pressures{FillWith, NotGivenReal};
    IntArray1<kStreams> inUse{};
    RealArray2<kComponents, kStreams> compositions{};
    //! Per data set: the working temperature limits [K].
    RealArray1<kDataSets> lower{FillWith, NotGivenReal};
    RealArray1<kDataSets> upper{FillWith, NotGivenReal};
    //! Per run component: 1 forces its full report (the legacy path sets it).
    IntArray1<kComponents> componentReportFlags{};
    // Kept apart from the print context because MainUnitOnly zeroes the context's copy and needs
    // this value to put it back.
    Int scratchUnit = 0;
};

//! Keeps the scratch unit off for the prints that must reach the main unit only.
class MainUnitOnly {
public:
    // The context is held by reference and has to outlive the guard. The unit is off from here to
    // the end of the enclosing scope, so where a guard is declared decides which prints and
    // messages miss the scratch unit.
    MainUnitOnly(PropertyPrintContext& context, Int scratchUnit) : context_(context), scratchUnit_(scratchUnit) {
        context_(kContextScratchUnit) = 0;
    }
    // Restoring in the destructor also covers early returns and exceptions, such as a NotAvailable
    // thrown by a report. It writes back the unit handed to the constructor, not the value found
    // in the context.
    ~MainUnitOnly() { context_(kContextScratchUnit) = scratchUnit_; }
    MainUnitOnly(const MainUnitOnly&) = delete;
    MainUnitOnly& operator=(const MainUnitOnly&) = delete;

private:
    PropertyPrintContext& context_;
    Int scratchUnit_;
};

// The count runs from the zeroing at the start of RunPropertyPackage, so a true result may come
// from an error counted several stages earlier, not just from the latest call.
bool ErrorsCounted(const RunStatus& status) { return status(kRunErrors) > 0; }

// Print mode picks the main unit: the run printer, the package's own report unit, or 0, which
// turns main-unit printing off. Only on the run printer does the page state continue from the job,
// because those pages are shared with the caller; otherwise line counter and page number start at
// 0. The scratch unit is set in each mode.
PropertyPrintContext BuildContext(const PropertyPackageJob& job) {
    PropertyPrintContext context{};
    const Int mode = job(kJobPrintMode);
    context(kContextMainUnit) = mode == kPrintOnRunPrinter ? job(kJobPrinterUnit)
                                : mode == kPrintOnOwnUnit  ? workFileTable.units(kPropertyReportEntry)
                                                           : 0;
    context(kContextScratchUnit) = workFileTable.units(kPropertyScratchEntry);
    context(kContextLinesPerPage) = job(kJobLinesPerPage);
    if (mode == kPrintOnRunPrinter) {
        context(kContextLineCount) = job(kJobLineCount);
        context(kContextPageNumber) = job(kJobPageNumber);
    }
    context(kContextRunNumber) = job(kJobRunNumber);
    context(kContextUnitSystem) = job(kJobUnitSystem);
    return context;
}

void WriteEntryBanner(PropertyPrintContext& context, const DriverWork& work, const FixedText<5>& programName,
                      RunStatus& status) {
    const PropertyPackageModes& modes = propertyPackageModes;
    const IntArray1<4>& line300 = propertyInputStore().PropertyLine300Units;
    Int configuration[kConfigurationWords] = {};
    std::copy(std::begin(kPackageLimits), std::end(kPackageLimits), configuration);
    configuration[5] = modes.Zak40Available;
    configuration[6] = modes.DapsAvailable;
    configuration[7] = modes.QudabAvailable;
    configuration[8] = line300(kLine300StreamBank);
    configuration[9] = line300(kLine300StreamBankOutput);
    configuration[10] = line300(kLine300ComponentBank);
    configuration[11] = line300(kLine300ComponentBankOutput);
    const MainUnitOnly mainOnly(context, work.scratchUnit);
    WritePropertyPackageBanner(context, kBannerEntry, 1, programName.view(), kConfigurationWords, configuration,
                               status);
}

//! Every stream's property pressure, in-use flag and composition column, from
//! the caller's column of the stream; a pressure below 0.1 Pa is ERROR P16.
void TakeStreamColumns(PropertyPrintContext& context, const PropertyPackageJob& job, Int streamSlots,
                       const IntArray1<kStreamCapacity>& inUse,
                       const RealArray2<kComponentSetCapacity, kStreamCapacity>& compositions,
                       const RealArray1<kStreamCapacity>& pressures, DriverWork& work, RunStatus& status) {
    for (Int i = 1; i <= work.streamCount; ++i) {
        // With 20 slots and the order reversed, stream 1 reads column 20 and stream 3 reads column
        // 18. From here on the working values are indexed by stream number i, and so is the
        // message below.
        const Int j = job(kJobReverseOrder) == 1 ? streamSlots - i + 1 : i;
        work.pressures(i) = pressures(j);
        // The default lets the remaining input still be loaded and checked with a usable value.
        // The error stays counted, however, so the run makes no curves. The test applies whatever
        // the stream's in-use flag says.
        if (work.pressures(i) < kLowestPropertyPressure_Pa) {
            work.pressures(i) = kDefaultPropertyPressure_Pa;
            WritePropertyPackageMessage(context, msg::SystemPressureZero, i, 0.0, "     ", {}, {}, status);
        }
        work.inUse(i) = inUse(j);
        for (Int c = 1; c <= kComponents; ++c) work.compositions(c, i) = compositions(c, j);
    }
}

//! The legacy path's loading (bank entries re-read through `bankFiler`),
//! checking and completion; false when it counted errors.
bool LoadLegacyInput(PropertyPrintContext& context, PropertyPackageJob& job, DriverWork& work,
                     PropertyLineFiler& bankFiler, RunStatus& status) {
    // Loading, checking and completion each build on the stage before, so a counted error ends the
    // sequence at once. That includes an error counted before this call, such as P16 from
    // TakeStreamColumns, which makes the result false right after loading.
    Zak40Access zak40;
    LoadLegacyPropertyInput(context, work.inUse, job(kJobLegacyOption), work.streamCount, work.pressures, status,
                            bankFiler, zak40);
    if (ErrorsCounted(status)) return false;
    CheckPropertyDataSets(context, job, status);
    if (ErrorsCounted(status)) return false;
    CompleteComponentConstants(context, work.componentReportFlags, status);
    propertyWorkArrays().TwoLiquidViscosityModel = job(kJobTwoLiquidViscosity);
    return !ErrorsCounted(status);
}

//! The legacy path's preparation of the sets of stream i and their working
//! temperature limits.
void PrepareLegacyStream(PropertyPrintContext& context, Int i, Real tLow_K, Real tHigh_K, DriverWork& work,
                         RunStatus& status) {
    PropertyWorkArrays& w = propertyWorkArrays();
    for (Int k = w.StreamLevelRange(kRangeFirstSet, i); k <= w.StreamLevelRange(kRangeLastSet, i); ++k) {
        // Set number 0 stands for no data set: a stream whose range runs from 0 to 0 still gives
        // the loop one pass, which has to be skipped before k is used as an index. The other loops
        // over a stream's sets do the same.
        if (k == 0) continue;
        PrepareStreamDataSet(context, i, k, work.inUse, work.compositions, work.pressures, status);
        if (ErrorsCounted(status)) return;
        // Sets with a source below 3 get no curve generated for them, so they need no working
        // range and their work limits stay at NotGivenReal.
        if (w.SetStreamDataSource(k) < kBuiltinComponentSource) continue;
        work.lower(k) = std::min(w.DataSetTemperatureLimits(1, k), w.DataSetTemperatureLimits(2, k));
        work.upper(k) = std::max(w.DataSetTemperatureLimits(1, k), w.DataSetTemperatureLimits(2, k));
        // A lower limit under 0.1 K counts as not given, and the run's two temperatures step in.
        // With set limits 0 and 350 K and run temperatures 280 and 330 K, the range becomes 280 to
        // 350 K: the upper limit can only grow. If the run's smaller temperature is also under 0.1
        // K, P17 is written and the stream's remaining sets are left unprepared.
        if (work.lower(k) < kLeastLowerLimit_K) {
            work.upper(k) = std::max({tLow_K, tHigh_K, work.upper(k)});
            work.lower(k) = std::min(tLow_K, tHigh_K);
            if (work.lower(k) < kLeastLowerLimit_K) {
                WritePropertyPackageMessage(context, msg::LowerDefaultTemperatureZero, k, 0.0, "     ", {}, {}, status);
                return;
            }
        }
        const Int component = w.StreamFirstComponent(i);
        // All conditions must hold: a liquid-only set from source 3, and a stream with exactly one
        // component, itself from source 3. Testing component > 0 comes before the component is
        // used as an index.
        const bool singleLiquidComponent = w.SetStreamDataSource(k) == kBuiltinComponentSource &&
                                           w.SetPhaseIndicator(k) == kLiquidOnly && component > 0 &&
                                           component == w.StreamLastComponent(i) &&
                                           w.ComponentDataSource(component) == kBuiltinComponentSource;
        if (!singleLiquidComponent) continue;
        Real saturation_K = NotGivenReal;
        Real pressure_Pa = w.LevelPressure(k);
        EvaluateVapourPressure(component, -1, saturation_K, pressure_Pa);
        // At a saturation temperature of 372 K, a range of 300 to 400 K becomes 300 to 372 K. A
        // range of 371.5 to 380 K becomes 371 to 372 K, as the lower limit is moved down to keep
        // at least 1 K between the two. An upper limit of 371.5 K also passes the test and is
        // raised to 372 K.
        if (saturation_K < work.upper(k) + kSaturationMargin_K && saturation_K > kLowestSaturation_K) {
            work.upper(k) = saturation_K;
            work.lower(k) = std::min(work.lower(k), saturation_K - kSaturationMargin_K);
            WritePropertyPackageMessage(context, msg::UpperTemperatureLimitSet, i, saturation_K, "     ", {}, {},
                                        status);
        }
    }
}

//! Column s of a (component, stream) table.
RealArray1<kComponents> ColumnOf(const RealArray2<kComponents, kStreams>& table, Int s) {
    // Returns a copy, so the callee that receives the column works on its own array and the table
    // stays as it was.
    RealArray1<kComponents> column{};
    for (Int c = 1; c <= kComponents; ++c) column(c) = table(c, s);
    return column;
}

// Both conditions count: a set whose curve was given as input is not treated as overridden here,
// even with a ThxCode of 3 or more.
bool Overridden(const PropertyWorkArrays& w, Int k) {
    return w.SetStreamDataSource(k) > kLastInputCurveSource && w.ThxCode(k) > kLastPlainThxCode;
}

}  // namespace

void CompleteDataSetCurve(PropertyPrintContext& context, Int stream, Int set, RunStatus& status) {
    PropertyWorkArrays& w = propertyWorkArrays();
    PropertyWorkArrays::ThxCurve& curve = w.Curves(set);
    const bool fromInput = w.SetStreamDataSource(set) <= kLastInputCurveSource;
    // Has to come first. The workspace still holds whichever set was saved or restored last, and
    // after GenerateStreamCurvesByVle that is the stream's last set, not necessarily this one.
    SaveOrRestoreFlashWorkspace(kRestoreFlashWorkspace, set, w.StreamLevelRange(kRangeFirstSet, stream));
    if (fromInput) {
        // Takes the first and last points as the limits, so an input curve needs at least one
        // point. A generated curve keeps the limits it already has.
        w.DataSetTemperatureLimits(1, set) = curve.Temperature(1);
        w.DataSetTemperatureLimits(2, set) = curve.Temperature(curve.LevelPointCount);
    }
    ComputeCurveDerivatives(set, w.SetPhaseIndicator, status);
    if (w.SecondLiquidFlag(set) == 1) SplitThreePhaseFractions(set, status);
    // The vapour check comes last, after the phase enthalpies or the flash curve have been set up,
    // and single-phase sets skip all three calls.
    if (w.SetPhaseIndicator(set) == kTwoPhase) {
        if (fromInput)
            PreparePhaseEnthalpies(set);
        else
            StoreFlashCurve(stream, set, curve.SpecificEnthalpy, w.LevelPressure(set));
        CheckVapourPhaseData(context, set, status);
    }
}

namespace {

//! Restores, completes, finishes and reports data set k of stream i.
void FinishStreamDataSet(PropertyPrintContext& context, const PropertyPackageJob& job, Int i, Int k, Real tLow_K,
                         Real tHigh_K, DriverWork& work, RunStatus& status) {
    // Order matters here: the curve is completed, printed as calculated if an override is due,
    // finished, and only then checked for interpolation error and printed in its final form. The
    // ThxCode is read before FinishDataSet, so both override banners show the same code.
    PropertyWorkArrays& w = propertyWorkArrays();
    const bool fromInput = w.SetStreamDataSource(k) <= kLastInputCurveSource;
    CompleteDataSetCurve(context, i, k, status);
    const Int thxCode[] = {w.ThxCode(k)};
    if (Overridden(w, k)) {
        // The set as calculated, before its T-h-x override.
        WritePropertyPackageBanner(context, kBannerBeforeThxOverride, k, "     ", 1, thxCode, status);
        // The guard lives only inside this block. The banner above it and the messages of
        // FinishDataSet below can therefore still reach the scratch unit, while this print goes to
        // the main unit alone.
        const MainUnitOnly mainOnly(context, work.scratchUnit);
        PrintStreamDataSet(context, 0, kReportPrinted, k, 0);
    }
    FinishDataSet(context, k, job(kJobDefaultSurfaceTension), status);
    // Repeated after the override so that the phase enthalpies belong to the curve now in force,
    // not to the calculated one printed above.
    if (Overridden(w, k)) PreparePhaseEnthalpies(k);
    // An input curve is judged over the run's own temperature range, put in order because the
    // caller may give the two in either order. A generated curve is judged over the working limits
    // it was generated between.
    if (fromInput)
        EstimateInterpolationError(k, std::min(tLow_K, tHigh_K), std::max(tLow_K, tHigh_K));
    else
        EstimateInterpolationError(k, work.lower(k), work.upper(k));
    WarnInterpolationError(context, i, k, status);
    if (Overridden(w, k)) WritePropertyPackageBanner(context, kBannerAfterThxOverride, k, "     ", 1, thxCode, status);
    // This guard holds to the end of the function, so the set's print, its bank copy and the phase
    // compositions all leave the scratch unit out.
    const MainUnitOnly mainOnly(context, work.scratchUnit);
    PrintStreamDataSet(context, 0, kReportPrinted, k, 0);
    const PropertyInputStore& input = propertyInputStore();
    if (w.BankCopyFlag(k) == 1)
        PrintStreamDataSet(context, input.PropertyLine300Units(kLine300StreamBankOutput), kReportBankCopy, k,
                           input.StreamDataSetListForm(k));
    if (!fromInput)
        PrintPhaseCompositions(context, w.DataSetOutputCode(kCompositionDigit, k), i, w.StreamFirstComponent(i),
                               w.StreamLastComponent(i));
}

//! The component reports: each run component at the highest report level its
//! stream's sets ask for, in bank form when asked.
void ReportComponents(PropertyPrintContext& context, const IntArray1<kComponents>& reportFlags) {
    const PropertyWorkArrays& w = propertyWorkArrays();
    const PropertyInputStore& input = propertyInputStore();
    bool first = true;
    for (Int c = 1; c <= kComponents; ++c) {
        Int level = 0;
        Int bankWord = 1;
        for (Int s = 1; s <= kStreams; ++s) {
            const Int firstSet = w.StreamLevelRange(kRangeFirstSet, s);
            // The first stream that contains the component and has a data set decides; the break
            // keeps later streams from being looked at. Within that stream the highest level wins:
            // sets asking for 1, 3 and 2 give level 3. A component that no stream owns keeps level
            // 0 and bank word 1.
            const bool owns = c >= w.StreamFirstComponent(s) && c <= w.StreamLastComponent(s) &&
                              w.PositionOfComponent(c, s) > 0 && firstSet > 0;
            if (!owns) continue;
            for (Int k = firstSet; k <= w.StreamLevelRange(kRangeLastSet, s); ++k)
                level = std::max(level, w.DataSetOutputCode(kComponentReportDigit, k));
            bankWord = input.StreamDataSetListForm(firstSet);
            break;
        }
        const Int source = w.ComponentDataSource(c);
        if (propertyPackageModes.DapsAvailable == 0 && source >= kDapsSourceFirst && source <= kDapsSourceLast)
            level = 0;
        // Placed after the DAPS test on purpose: a forced full report overrides the level 0 given
        // to components of sources 4 and 5 when DAPS is unavailable.
        if (reportFlags(c) == 1) level = kFullComponentReport;
        if (level > 0) {
            // The new page is started by the first component that is really printed, so a run
            // without component reports leaves no empty page.
            if (first) AdvancePropertyPage(context, kNewPage);
            first = false;
            PrintComponentData(context, level, kReportPrinted, c, 0);
        }
        // Independent of the report level, so a component with level 0 is still copied in bank
        // form when its flag asks for it.
        if (w.ComponentBankCopyFlag(c) == 1)
            PrintComponentData(context, input.PropertyLine300Units(kLine300ComponentBankOutput), kReportBankCopy, c,
                               bankWord);
    }
}

}  // namespace

void CopyPropertyReport(Int unit) {
    if (unit <= 0) return;
    CopyScratchFile(workFileTable.units(kPropertyScratchEntry), unit);
}

void GenerateStreamCurvesByVle(PropertyPrintContext& context, Int stream, RealArray1<kDataSetCapacity>& lower_K,
                               RealArray1<kDataSetCapacity>& upper_K, RunStatus& status) {
    PropertyWorkArrays& w = propertyWorkArrays();
    // Cleared once per stream, before its first set, so that a pressure left by an earlier
    // stream's curves is not carried over.
    w.Flash.WorkingPressure = 0.0;
    for (Int k = w.StreamLevelRange(kRangeFirstSet, stream); k <= w.StreamLevelRange(kRangeLastSet, stream); ++k) {
        if (k == 0) continue;
        const bool asked = w.Zak40Request(stream) > 0;
        Int wish = asked ? 1 : 0;
        // The pressure limit itself is excluded but the temperature limit is allowed. A request at
        // 2.0e7 Pa and 1000 K keeps wish 1; at 1.0e8 Pa, or at 1001 K, it drops to 0. Word 2 of
        // the record is then set to 4, but only if the stream asked for ZAK40 in the first place.
        if (w.LevelPressure(k) >= kZak40PressureLimit_Pa || upper_K(k) > kZak40TemperatureLimit_K) wish = 0;
        if (wish == 0 && asked) w.Zak40Record(kZak40RecordMixing, k) = kZak40NotApplicable;
        if (w.SetStreamDataSource(k) >= kBuiltinComponentSource) {
            IntArray1<PropertyWorkArrays::WorkingPoints> failed{};
            RealArray1<kComponents> moleFractions = ColumnOf(w.StreamMoleFractions, stream);
            GenerateThxCurve(w.StreamFirstComponent(stream), w.StreamLastComponent(stream), kGeneratedCurvePoints, wish,
                             w.VleMethodCode(k), w.SetPhaseIndicator(k), w.LevelPressure(k), lower_K(k), upper_K(k),
                             moleFractions, failed);
            // The wish is 0 or 1 going into GenerateThxCurve, so this test can only fail if that
            // call raised it. Both tests here depend on the value after the call and cannot move
            // above it.
            if (wish < kZak40WishReported)
                WriteFailedCurvePoints(
                    context, w.Flash.WorkingBubbleIndex, w.Flash.WorkingDewIndex, w.LevelPressure(k), "QOLM ",
                    kGeneratedCurvePoints, std::span<const Int>(failed.data(), kGeneratedCurvePoints),
                    std::span<const Real>(w.Flash.WorkingTemperature.data(), kGeneratedCurvePoints), status);
            if (wish == kZak40WishEvaluate && w.Zak40Record(kZak40RecordMixing, k) < kZak40WishReported)
                EvaluateZak40Properties(context, k, status);
        }
        // Outside the source test because CompleteDataSetCurve restores a workspace for each set,
        // input curves included. Saving only generated sets would leave the others to restore
        // something never stored in this run.
        SaveOrRestoreFlashWorkspace(kSaveFlashWorkspace, k, w.StreamLevelRange(kRangeFirstSet, stream));
    }
}

void RunPropertyPackage(PropertyPackageJob& job, Int streamSlots, IntArray1<kStreamCapacity>& inUse,
                        RealArray2<kComponentSetCapacity, kStreamCapacity>& compositions,
                        RealArray1<kStreamCapacity>& pressures, Real temperature1_K, Real temperature2_K,
                        const FixedText<5>& programName, PropertyLineFiler& bankFiler, RunStatus& status) {
    // Must precede the first message, since the later decisions to go on or stop read these
    // counts.
    status.fill(0);
    BuildPropertyItemLabelTable();
    PropertyPackageModes& modes = propertyPackageModes;
    modes.HostModeFlag = job(kJobHostMode);
    // The store path in every run, whatever path the job asks for.
    modes.PropertyInputPath = kPropertyInputStorePath;
    const bool storePath = modes.PropertyInputPath == kPropertyInputStorePath;
    // The reset comes before anything is put into the work arrays; placed later, it would wipe the
    // default temperature limits and the viscosity model set below.
    if (storePath) ResetPropertyWorkArrays();
    PropertyWorkArrays& w = propertyWorkArrays();

    PropertyPrintContext context = BuildContext(job);
    DriverWork work;
    work.scratchUnit = context(kContextScratchUnit);
    work.streamCount = job(kJobStreamCount);
    // A count of 0, a negative one or one beyond the capacity selects all streams, which also
    // keeps the stream loops inside their arrays.
    if (work.streamCount <= 0 || work.streamCount > kStreams) work.streamCount = kStreams;

    WriteEntryBanner(context, work, programName, status);
    const Real tLow_K = temperature1_K;
    const Real tHigh_K = temperature2_K;
    for (Int k = 1; k <= kDataSets; ++k) {
        // Run temperatures of 1600 and 350 K give limits of 350 and 1473.15 K. These are defaults
        // for each set, in place before the loaders run.
        w.DataSetTemperatureLimits(1, k) = std::min(tLow_K, tHigh_K);
        w.DataSetTemperatureLimits(2, k) = std::min(kPropertyTemperatureCeiling_K, std::max(tLow_K, tHigh_K));
    }
    TakeStreamColumns(context, job, streamSlots, inUse, compositions, pressures, work, status);
    w.TwoLiquidViscosityModel = job(kJobTwoLiquidViscosity);

    bool curvesToMake = true;
    if (storePath) {
        // The loaders take the caller's pressures, not those raised above.
        IntArray1<kDataSetCapacity>& unitSystems = propertyInputStore().StreamDataSetUnitCodes;
        // Both loaders run before the errors are looked at, so one run reports the faults of
        // stream and component input together. The test also sees a P16 counted earlier, which
        // alone is enough to prevent the curves.
        LoadStreamPropertyInput(context, unitSystems, pressures, status);
        LoadComponentInput(context, unitSystems, tLow_K, tHigh_K, status);
        curvesToMake = !ErrorsCounted(status);
    } else {
        curvesToMake = LoadLegacyInput(context, job, work, bankFiler, status);
    }

    if (curvesToMake) {
        for (Int i = 1; i <= work.streamCount; ++i) {
            w.SurfaceTensionFlag(i) = 1;
            if (!storePath) {
                // An error ends the preparation of this stream only. The loop goes on to the next
                // stream, and the test after the loop decides whether curves are made.
                PrepareLegacyStream(context, i, tLow_K, tHigh_K, work, status);
                continue;
            }
            RealArray1<kComponents> amounts = ColumnOf(compositions, i);
            UnpackStreamDataSets(context, i, inUse(i), amounts, status);
            for (Int k = w.StreamLevelRange(kRangeFirstSet, i); k <= w.StreamLevelRange(kRangeLastSet, i); ++k) {
                if (k == 0) continue;
                // Copied only after UnpackStreamDataSets, so the working limits match what the set
                // holds once it is unpacked. Curve generation reads these copies.
                work.lower(k) = w.DataSetTemperatureLimits(1, k);
                work.upper(k) = w.DataSetTemperatureLimits(2, k);
            }
        }
        curvesToMake = !ErrorsCounted(status);
    }
    if (curvesToMake) {
        // A separate loop from the preparation above: an error in the last stream prevents curves
        // for the first one too. Errors counted from here on no longer stop the work, but they do
        // lead to the fatal end banner.
        for (Int i = 1; i <= work.streamCount; ++i) {
            GenerateStreamCurvesByVle(context, i, work.lower, work.upper, status);
            for (Int k = w.StreamLevelRange(kRangeFirstSet, i); k <= w.StreamLevelRange(kRangeLastSet, i); ++k)
                if (k != 0) FinishStreamDataSet(context, job, i, k, tLow_K, tHigh_K, work, status);
        }
        // Runs after the last stream, when the curves of all sets have been finished, overrides
        // included.
        if (storePath) {
            // The curves go back into the data set input store.
            StoreCurveIndexRanges(context, 0, status);
            ComputeStorePhaseFlags();
            BuildKeyPointTables();
        }
    }

    {
        // Reached on failed runs as well, so the listing closes with a component report pass and
        // an end banner in either case. The braces end the guard before the scratch unit is
        // written to below.
        const MainUnitOnly mainOnly(context, work.scratchUnit);
        ReportComponents(context, work.componentReportFlags);
        WritePropertyPackageBanner(context, ErrorsCounted(status) ? kBannerFatalEnd : kBannerSuccessfulEnd, 0, "     ",
                                   0, {}, status);
    }
    // Written straight to the scratch unit, which then states that there was nothing to report
    // instead of just lacking messages. One warning is enough to leave the line out.
    if (work.scratchUnit > 0 && status(kRunErrors) == 0 && status(kRunWarnings) == 0 &&
        job(kJobPrintMode) != kPrintSummaryOnly)
        WriteLine(work.scratchUnit, kNoMessagesLine);
    // Mirrors BuildContext: the page state goes back only in the mode that took it from the job,
    // so the caller's next print continues on the right line and page.
    if (job(kJobPrintMode) == kPrintOnRunPrinter) {
        job(kJobLineCount) = context(kContextLineCount);
        job(kJobPageNumber) = context(kContextPageNumber);
    }
}

}  // namespace pf
