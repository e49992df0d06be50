/*
 * Runs the property package once for the streams of a run and hands back the conditions its tables
 * were made for. The caller's stream words become a job array, one table pressure per stream and
 * one temperature range for all tables; then the package runs and its report is copied onto the
 * run's units. Two entry points lead to that common routine: one builds the stream words from the
 * input model in local arrays, the other refers straight to the calculation stores. The job array
 * carries data both ways, so its line counter is read only after the package has returned.
 */
#include "geometry/StreamPropertySetUp.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "geometry/GeometryPreprocessing.hpp"
#include "properties/RunPropertyPackage.hpp"
#include "properties/input/KeyedValues.hpp"
#include "stores/Capacities.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

constexpr Int kStreamSlots = kStreamCapacity;
//! Pressure levels of a stream's property curves, filed for each stream.
constexpr Int kPressureLevels = 5;

//! The design program counts every stream for the temperature range.
constexpr std::string_view kDesignProgramName = "ZEBL1";

//! A table pressure is the inlet pressure less half the allowed drop, at
//! least this fraction of the inlet pressure.
constexpr Real kLowestPressureFraction = 0.8;
//! A table pressure below 1 Pa becomes 1 bar.
constexpr Real kLowestTablePressure_Pa = 1.0;
constexpr Real kDefaultTablePressure_Pa = 1.0e5;

//! Start values of the range search: every counting stream lowers the one and raises the other.
constexpr Real kRangeSearchHigh_K = 0.0;
constexpr Real kRangeSearchLow_K = 10000.0;
//! With one stream, or inlet temperatures closer than this [K], the range is
//! 0.75 to 1.5 times the highest inlet temperature.
constexpr Real kNarrowRange_K = 0.1;
constexpr Real kWideningFactor = 1.5;

//! Fixed words of the package's job.
constexpr Int kPackageDefaultSurfaceTension = 10;  //!< [dyne/cm]
constexpr Int kPackageRecordsMessages = 1;

}  // namespace

// Pressures and temperature range must both be settled before the package is called, because its
// tables are built on them. Report copies and the line counter follow the call, since they depend
// on what the package wrote.
void PreparePropertyPackageRun(PrintControl& pc, Int& scratchUnit, const FixedText<5>& programName,
                               Int& propertyOutputMode, Int& reportUnitSystem, PropertyRunStreams streams,
                               PropertyTableConditions out, PropertyLineFiler& bankFiler, RunStatus& status) {
    const Int n = streams.streamCount;
    // Only the per-stream loops use the limited count. The job and the single-stream test below
    // take the count as given.
    const Int slots = std::clamp<Int>(n, 0, kStreamSlots);
    PropertyPackageJob job{};
    job(kJobPrinterUnit) = pc(kPcPrinterUnit);
    // A negative column unit reaches the package as 0; the copy of the report further down still
    // uses the unit as it stands in the page control.
    job(kJobColumnUnit) = std::max<Int>(pc(kPcColumnUnit), 0);
    job(kJobLinesPerPage) = pc(kPcLinesPerPage);
    job(kJobPrintMode) = propertyOutputMode;
    job(kJobUnitSystem) = reportUnitSystem;
    job(kJobStreamCount) = n;
    job(kJobReverseOrder) = 0;
    job(kJobRunNumber) = pc(kPcRunNumber);
    job(kJobDefaultSurfaceTension) = kPackageDefaultSurfaceTension;
    job(kJobHostMode) = kPackageRecordsMessages;
    job(kJobInputPath) = 0;  // the package chooses its own

    // Each stream's tables at its inlet pressure less half the allowed drop.
    out.propertyPressures.fill(0.0);
    // With 10 bar at the inlet and 6 bar allowed drop, half the drop gives 7 bar, which is below
    // 0.8 of the inlet pressure, so the table is made at 8 bar. An inlet pressure of 0 ends at the
    // 1 bar default. The floor has to come first, as the default would otherwise be compared with
    // the inlet pressure.
    for (Int i = 1; i <= slots; ++i) {
        Real& p = out.propertyPressures(i);
        p = streams.inletPressures(i) - 0.5 * streams.allowedPressureDrops(i);
        if (p < kLowestPressureFraction * streams.inletPressures(i))
            p = kLowestPressureFraction * streams.inletPressures(i);
        if (p < kLowestTablePressure_Pa) p = kDefaultTablePressure_Pa;
    }

    // The range spans the inlet temperatures of the streams that exchange
    // heat along the exchanger; in a design every stream counts.
    const bool design = programName.view() == kDesignProgramName;
    Real tMax = kRangeSearchHigh_K;
    Real tMin = kRangeSearchLow_K;
    Int hottest = 0;
    for (Int i = 1; i <= slots; ++i) {
        if (streams.directionFlags(i) == 0 && !design) continue;
        const Real t = streams.inletTemperatures(i);
        // This test must stand before tMax is raised, or it could never succeed. Being strict, it
        // keeps the first of several equally hot streams.
        if (t > tMax) hottest = i;
        tMax = std::max(tMax, t);
        tMin = std::min(tMin, t);
    }
    // The lower limit is taken from the upper one after widening, so the order of the two
    // assignments matters: a single stream at 300 K gives 450 K and then 225 K, which is 0.75 of
    // 300 K.
    if (n == 1 || std::abs(tMax - tMin) < kNarrowRange_K) {
        tMax = kWideningFactor * tMax;
        tMin = 0.5 * tMax;
    }
    out.temperatureHigh_K = tMax;
    out.temperatureLow_K = tMin;
    // When the hottest stream flows from end B the two limits change places, so the word named
    // high then holds the lower temperature. Code that reads the range must not assume high is
    // above low. The test on hottest keeps index 0 out of the flags.
    if (hottest > 0 && streams.directionFlags(hottest) == -1) std::swap(out.temperatureHigh_K, out.temperatureLow_K);

    RunPropertyPackage(job, kStreamSlots, streams.presentFlags, streams.compositionTable, out.propertyPressures,
                       out.temperatureLow_K, out.temperatureHigh_K, programName, bankFiler, status);

    // The print mode is read from the job after the run, not from the caller's word. The column
    // unit and the scratch unit get their copies in either case.
    if (job(kJobPrintMode) != kPrintOnRunPrinter) CopyPropertyReport(pc(kPcPrinterUnit));
    CopyPropertyReport(pc(kPcColumnUnit));
    CopyPropertyReport(scratchUnit);
    pc(kPcLineCount) = job(kJobLineCount);
}

// The stores are passed by reference, so the temperature range lands directly in the stream data,
// and a change the package makes to flow basis codes or component flows is a change to the stores.
void PreparePropertyPackageRunFromStores(PrintControl& pc, Int& scratchUnit, const FixedText<5>& programName,
                                         Int& propertyOutputMode, Int& reportUnitSystem,
                                         RealArray1<kStreamCapacity>& propertyPressures, PropertyLineFiler& bankFiler,
                                         RunStatus& status) {
    CalculationStreamData& d = calculationStreamData;
    PreparePropertyPackageRun(pc, scratchUnit, programName, propertyOutputMode, reportUnitSystem,
                              {.streamCount = exchangerBlockData.NumberOfStreams,
                               .directionFlags = exchangerBlockData.FlowDirectionSign,
                               .presentFlags = d.FlowBasisCode,
                               .compositionTable = d.ComponentFlows,
                               .inletPressures = d.InletPressure,
                               .allowedPressureDrops = d.AllowedPressureDrop,
                               .inletTemperatures = d.InletTemperature},
                              {.propertyPressures = propertyPressures,
                               .temperatureHigh_K = d.PropertyTemperatureHigh,
                               .temperatureLow_K = d.PropertyTemperatureLow},
                              bankFiler, status);
}

// The stream words and the temperature range live only for this call. The table pressures go back
// to the caller through the reference it passed in.
void SetUpStreamProperties(PrintControl& pc, Int& scratchUnit, const FixedText<5>& programName, Int& propertyOutputMode,
                           Int& reportUnitSystem, RealArray1<kStreamCapacity>& propertyPressures,
                           PropertyLineFiler& bankFiler, RunStatus& status) {
    Int n = arrayModel.Ioption(kIoptionStreamCount);
    const Int slots = std::clamp<Int>(n, 0, kStreamSlots);
    IntArray1<kStreamSlots> directionFlags{};
    IntArray1<kStreamSlots> presentFlags{};
    presentFlags.fill(1, slots, 1);
    // The package starts with no composition given for a stream. The view asks for
    // kComponentSetCapacity rows, so this declaration fits only while that capacity equals the
    // stream capacity.
    RealArray2<kStreamSlots, kStreamSlots> compositionTable{FillWith, NotGivenReal};
    RealArray1<kStreamSlots> inletPressures{FillWith, NotGivenReal};
    RealArray1<kStreamSlots> allowedPressureDrops{FillWith, NotGivenReal};
    RealArray1<kStreamSlots> inletTemperatures{FillWith, NotGivenReal};
    Real temperatureHigh_K = NotGivenReal;
    Real temperatureLow_K = NotGivenReal;

    Real none[1] = {NotGivenReal};
    Int count = 1;
    StoreOrFetchKeyedValues(0, 0, 0, count, none);
    for (Int s = 1; s <= slots; ++s) {
        const Int direction = arrayModel.Istream(kIstreamFlowDirection, s);
        // A direction that is neither from end A nor from end B becomes 0, which leaves the stream
        // out of the temperature range unless the design program runs.
        directionFlags(s) = direction == kFlowFromEndA ? 1 : direction == kFlowFromEndB ? -1 : 0;
        inletPressures(s) = arrayModel.ApThx(kEndPressure, kInletEnd, s);
        allowedPressureDrops(s) = arrayModel.Astream(kAstreamAllowedPressureLoss, s);
        inletTemperatures(s) = arrayModel.ApThx(kEndTemperature, kInletEnd, s);
        Real levels[kPressureLevels];
        for (Int k = 1; k <= kPressureLevels; ++k)
            levels[k - 1] = arrayModel.Astream(kAstreamFirstPressureLevel + k - 1, s);
        // The count is set anew for each stream, so each call starts with the full number of
        // levels. The levels of all streams are filed before the package run below begins.
        count = kPressureLevels;
        StoreOrFetchKeyedValues(kKeyedStreamPressures, s, 0, count, levels);
    }
    PreparePropertyPackageRun(pc, scratchUnit, programName, propertyOutputMode, reportUnitSystem,
                              {.streamCount = n,
                               .directionFlags = directionFlags,
                               .presentFlags = presentFlags,
                               .compositionTable = compositionTable,
                               .inletPressures = inletPressures,
                               .allowedPressureDrops = allowedPressureDrops,
                               .inletTemperatures = inletTemperatures},
                              {.propertyPressures = propertyPressures,
                               .temperatureHigh_K = temperatureHigh_K,
                               .temperatureLow_K = temperatureLow_K},
                              bankFiler, status);
}

}  // namespace pf
