/*
 * Prints the saved design cases as a text report on up to four output units. For each selected
 * case it gathers the lengths, stream properties and geometry work, writes the operating weight
 * back into the shared case store, and then sends the same layout to one unit after another. That
 * order is needed because the writing helpers read those results and do not calculate them. They
 * receive SI values and convert them while printing, so the checks against the size limits are
 * made in metres.
 */
#include "design/report/WriteDesignResults.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/report/DesignResultsTables.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

constexpr Int kPrinterGroupWidth = 7;
constexpr Int kOtherGroupWidth = 4;
// Cap in the report's own weight unit: 999999 and its decimal point fill the seven places of F7.0.
constexpr Real kLargestWeight = 999999.0;
//! A length or stack height this far over its limit fails the size check [m].
constexpr Real kSizeTolerance_m = 0.001;
constexpr Real kLargestCrossSectionRatio = 99.999;
// The parallel count is a Real, so the single-exchanger test leaves a margin above 1: 1.05 still
// counts as one.
constexpr Real kParallelBeyond = 1.1;
constexpr Int kMetalNameWidth = 9;
// The names sit end to end in slots of exactly nine characters, hence the blank after TITANIUM; a
// new metal needs a padded slot here and a higher kMetalCount.
constexpr const char* kMetalNames = "ALUMINIUMSTAINLESSTITANIUM ";
constexpr Int kMetalCount = 3;

const std::string kStars = " " + std::string(78, '*');

// Cuts the slot of a one-based code out of the packed names: code 2 starts at offset 9 and gives
// STAINLESS. Other codes give nine blanks, which keeps the right edge of the box in place.
std::string MetalName(Int metal) {
    if (metal < 1 || metal > kMetalCount) return std::string(kMetalNameWidth, ' ');
    return std::string(kMetalNames + (metal - 1) * kMetalNameWidth, kMetalNameWidth);
}

// One object serves a whole report call: factors, limits, metal and stream count are set once, the
// case number and the two lengths anew for each case.
struct ReportCase {
    Int number = 0;
    Int best = 0;
    bool negativeSelector = false;
    Real flowFactor = 0.0, areaFactor = 0.0;
    Real totalLength = 0.0, effectiveLength = 0.0;
    // Borrowed from the caller's array and read without a null test, so it must be set before
    // WriteClosingLines runs.
    const RealArray1<3>* limits = nullptr;
    Int metal = 0;
    Int streamCount = 0;
};

// The starred lines are built to 79 characters, the length of kStars, so a changed label or edit
// needs its blanks adjusted. The series line is the exception, as its length follows the number of
// exchangers.
void WriteBox(Int unit, const DesignCase& dc, const ReportCase& rc, const DesignReportUnits& u) {
    const bool mm = u.lengthForm == kReportMetricLengths;
    const char* lengthEdit = mm ? "F7.0" : "F7.1";
    const auto L = [&](Real v) { return v / u.length; };
    const auto weight = [&](Int k) { return std::min(dc.CaseWeights(k) / u.weight, kLargestWeight); };
    WriteLine(unit, "");
    WriteLine(unit, kStars);
    const std::string heading = mm ? " * EXCHANGER DIMENSIONS (mm)" : " * EXCHANGER DIMENSIONS (in)";
    if (dc.SeriesCount == 1) {
        WriteLine(unit, heading +
                            "  LENGTH =" + FormatRecord(std::string("(") + lengthEdit + ")", {L(rc.totalLength)}) +
                            "     EFFECTIVE LENGTH  =" + FormatRecord("(F7.0)", {L(rc.effectiveLength)}) + "  *");
    } else {
        WriteLine(unit, heading + "                      EFFECTIVE LENGTH  =" +
                            FormatRecord("(F7.0)", {L(rc.effectiveLength)}) + "  *");
        std::string line = FormatRecord("(' *',I2,' EXCHANGERS IN SERIES: - LENGTHS =')", {dc.SeriesCount});
        for (Int k = 1; k <= std::min<Int>(dc.SeriesCount, kSeriesUnitCapacity); ++k)
            line += FormatRecord(std::string("(") + lengthEdit + ")", {L(dc.SeriesUnitLength(k))});
        WriteLine(unit, line);
    }
    WriteLine(unit, " *" + std::string(22, ' ') +
                        "STACK HEIGHT =" + FormatRecord(std::string("(") + lengthEdit + ")", {L(dc.StackHeight)}) +
                        "     LAYERS/EXCHANGER  =" + FormatRecord("(F7.0)", {dc.LayersPerExchanger}) + "  *");
    WriteLine(unit, " *" + std::string(22, ' ') +
                        " LAYER WIDTH =" + FormatRecord(std::string("(") + lengthEdit + ")", {L(dc.LayerWidth)}) +
                        "     EXCHANGERS IN //  =" + FormatRecord("(F7.0)", {dc.ParallelCount}) + "  *");
    WriteLine(unit,
              (mm ? " * TOTAL SURFACE AREA   (m2)      =" + FormatRecord("(F10.2)", {dc.TotalSurfaceArea / u.area})
                  : " * TOTAL SURFACE AREA  (ft2)      =" + FormatRecord("(F10.1)", {dc.TotalSurfaceArea / u.area})) +
                  (mm ? "     WEIGHT (kg) empty =" : "     WEIGHT (lb) empty =") +
                  FormatRecord("(F7.0)", {weight(kWeightEmpty)}) + "  *");
    WriteLine(unit, " * " + MetalName(rc.metal) + std::string(38, ' ') +
                        "    full of water =" + FormatRecord("(F7.0)", {weight(kWeightFullOfWater)}) + "  *");
    WriteLine(unit, " * " + std::string(47, ' ') +
                        "        operating =" + FormatRecord("(F7.0)", {weight(kWeightOperating)}) + "  *");
    WriteLine(unit, " * PRELIMINARY THERMAL DESIGN ONLY - CONTACT A MANUFACTURER FOR A FULL DESIGN *");
    WriteLine(unit, kStars);
}

void WriteClosingLines(Int unit, const DesignCase& dc, const ReportCase& rc, const DesignReportUnits& u) {
    const RealArray1<3>& limits = *rc.limits;
    WriteRecords(unit, "(' OVERALL AREA MARGIN : REQUESTED =',F6.3,' : ACTUAL = ',F6.3)",
                 {rc.areaFactor, dc.OverallAreaMargin});
    const Real limitArea = limits(2) * limits(3);
    // A zero limit gives a ratio of 0 in place of a division by zero. A width of 1.0 m and a stack
    // of 0.9 m against limits of 1.2 m each give 0.9 / 1.44 = 0.625.
    const Real R =
        std::min(kLargestCrossSectionRatio, limitArea != 0.0 ? dc.LayerWidth * dc.StackHeight / limitArea : 0.0);
    if (dc.ParallelCount < kParallelBeyond) {
        WriteRecords(unit, "(' EXCHANGER CROSS SECTION IS',F6.3,' OF MAXIMUM FOR',' A SINGLE EXCHANGER IN PARALLEL')",
                     {R});
    } else if (dc.ParallelCount > kParallelBeyond) {
        WriteRecords(unit, "(' EXCHANGER CROSS SECTION IS',F6.3,' OF MAXIMUM FOR',I3,'  EXCHANGERS IN PARALLEL')",
                     {R, static_cast<Int>(std::round(dc.ParallelCount))});
        WriteLine(unit, " NOTE: MANIFOLD LOSSES ARE NOT INCLUDED FOR MULTIPLE EXCHANGERS IN PARALLEL.");
    }
    if (dc.SeriesCount > 1) {
        WriteLine(unit, " NOTE: MANIFOLD LOSSES ARE NOT INCLUDED FOR MULTIPLE EXCHANGERS IN SERIES:");
        WriteLine(unit, "       FOR EXTRA HEADERS+DISTRIBUTORS, SIZE + PRESSURE LOSS ARE ESTIMATES ONLY.");
    }
    // The length limit applies to each exchanger and not to their sum: two of 5 m and 6 m pass a 6
    // m limit. With the tolerance 6.0005 m still passes, while 6.002 m fails.
    Real longest = 0.0;
    for (Int k = 1; k <= std::min<Int>(dc.SeriesCount, kSeriesUnitCapacity); ++k)
        longest = std::max(longest, dc.SeriesUnitLength(k));
    const bool tooLong = longest > limits(1) + kSizeTolerance_m;
    const bool tooHigh = dc.StackHeight > limits(3) + kSizeTolerance_m;
    if (!tooLong && !tooHigh) return;
    const bool mm = u.lengthForm == kReportMetricLengths;
    WriteLine(unit, " *** DESIGN FAILURE");
    const std::string edit = mm ? "F7.0,' mm )'" : "F7.1,' in )'";
    if (tooLong)
        WriteRecords(unit, "(' *** EXCHANGER LENGTH EXCEEDS MAXIMUM PERMITTED (', " + edit + ")",
                     {limits(1) / u.length});
    if (tooHigh)
        WriteRecords(unit, "(' *** STACK HEIGHT EXCEEDS MAXIMUM PERMITTED (', " + edit + ")", {limits(3) / u.length});
}

void WriteCase(PrintControl& pc, Int unit, Int groupWidth, bool printer, bool thirdUnit, const DesignCase& dc,
               const ReportCase& rc, const DesignReportUnits& u, const StreamPropertyTable& table,
               const StreamGeometryWork& work, const DesignStreamInts& direction, const RunStatus& status) {
    if (printer) AdvancePage(pc, -1);
    WriteLine(unit, "");
    WriteLine(unit, " ***DESIGN ----- R E S U L T S   O F   D E S I G N   C A L C U L A T I O N -----");
    // The counts in status are not kept per case; they go out with the last saved case, and
    // warnings without an error print no line.
    if (rc.number == designCaseStore.LastSavedCase && status(kRunErrors) > 0)
        WriteRecords(unit, "(' ERRORS =',I3,' : WARNINGS =',I3)", {status(kRunErrors), status(kRunWarnings)});
    WriteLine(unit, "");
    WriteRecords(unit, "(' DESIGN NUMBER',I3,' :   DESIGN SAFETY FACTORS :  FLOW',F6.3,' :  AREA',F6.3)",
                 {rc.number, rc.flowFactor, rc.areaFactor});
    // A positive selector makes best equal to the one case printed, so without the sign test each
    // such report would carry this mark.
    if (rc.negativeSelector && rc.number == rc.best) WriteLine(unit, " *** THIS IS THE BEST DESIGN ***");
    if (dc.OutcomeCode > 0) WriteLine(unit, "");
    if (dc.OutcomeCode == 0)
        WriteLine(unit, " *** WARNING *** PRESSURE DROP LIMITS OR HEAT TRANSFER AREA NOT ACHIEVED");
    if (dc.OutcomeCode == -1)
        WriteLine(unit, " *** WARNING *** BOTH PRESSURE DROP LIMITS AND HEAT TRANSFER AREA NOT ACHIEVED");

    // Runs a writer over the streams in column groups: nine streams at a width of four give 1-4,
    // 5-8 and 9-9 with indexes 0, 1 and 2. Both stream tables go through it and so split the
    // streams alike.
    const auto eachGroup = [&](auto write) {
        for (ColumnGroup g{1, std::min(groupWidth, rc.streamCount), 0}; g.first <= rc.streamCount;
             g = ColumnGroup{g.last + 1, std::min(g.last + groupWidth, rc.streamCount), g.index + 1})
            write(g);
    };
    eachGroup([&](const ColumnGroup& g) { WriteStreamDutyTable(unit, g, u, table, GroupPhaseFlagsOf(g, direction)); });
    WriteBox(unit, dc, rc, u);
    if (!thirdUnit) WriteLine(unit, "");
    eachGroup([&](const ColumnGroup& g) {
        WriteStreamGeometryTable(unit, thirdUnit, g, dc, u, work, GroupPhaseFlagsOf(g, direction), direction);
    });
    WriteClosingLines(unit, dc, rc, u);
}

}  // namespace

void WriteDesignResults(PrintControl& pc, Int unitOverride, Int caseSelector, Int streamCount, Int pointCount,
                        Real orientation, Real flowDesignFactor, Real areaDesignFactor, const RealArray1<3>& sizeLimits,
                        Int metalCode, const DesignStreamInts& streamDirection, const DesignStreamInts& hotColdFlag,
                        const DesignStreamInts& layerSetAllocation, RunStatus& status) {
    DesignCaseStore& store = designCaseStore;
    const Int lastSaved = store.LastSavedCase;
    // No saved case, or no stream: nothing to report.
    if (lastSaved < 1 || streamCount < 1) return;
    const DesignReportUnits u = DesignReportUnitsOf(pc(kPcReportUnitSystem));

    ReportCase rc;
    rc.best = std::abs(static_cast<int>(caseSelector));
    rc.negativeSelector = caseSelector < 0;
    rc.flowFactor = flowDesignFactor;
    rc.areaFactor = areaDesignFactor;
    rc.limits = &sizeLimits;
    rc.metal = metalCode;
    rc.streamCount = streamCount;
    // Selector 3 prints case 3 and selector 0 the last saved case; selector -2 with five saved
    // cases runs from 1 to 5 and marks case 2.
    const Int firstCase = caseSelector > 0 ? caseSelector : caseSelector == 0 ? lastSaved : 1;
    const Int lastCase = caseSelector < 0 ? lastSaved : firstCase;

    StreamPropertyTable table{};
    StreamGeometryWork work;
    const StreamLayoutArgs args{orientation, streamDirection, hotColdFlag, layerSetAllocation};
    for (Int N = firstCase; N <= lastCase; ++N) {
        DesignCase& dc = store.Cases(N);
        rc.number = N;
        rc.totalLength = 0.0;
        for (Int k = 1; k <= std::min<Int>(dc.SeriesCount, kSeriesUnitCapacity); ++k)
            rc.totalLength += dc.SeriesUnitLength(k);
        rc.effectiveLength = dc.LengthProfile(pointCount);
        EvaluateCaseStreamProperties(streamCount, streamDirection, table);
        // What the keys of the case carry: the report prints the same.
        CaseStreamResultSet results{};
        // The results start out empty for every case, so a stream with direction 0 keeps default
        // values and nothing carries over from the case before.
        for (Int s = 1; s <= streamCount; ++s)
            if (streamDirection(s) != 0) results(s) = CaseStreamResultsOf(DesignResultEvaluators{}, N, s);
        ComputeStreamGeometryWork(dc, streamCount, args, results, work);
        // Operating weight: the empty weight and each stream's hold-up at the
        // largest of its four densities.
        Real operating = dc.CaseWeights(kWeightEmpty);
        // A hold-up of 0.2 m3 with densities of 1.5, 2, 580 and 600 kg/m3 adds 600 x 0.2 = 120 kg.
        for (Int s = 1; s <= streamCount; ++s) {
            if (streamDirection(s) == 0) continue;
            Real densest = 0.0;
            for (const Int p : {kLiquidDensityProperty, kVapourDensityProperty})
                for (const Int e : {kTableInlet, kTableOutlet}) densest = std::max(densest, table(p, s, e));
            operating += densest * dc.StreamHoldUpVolume(s);
        }
        // Must be stored before the units are written, because WriteBox takes the weight from the
        // case.
        dc.CaseWeights(kWeightOperating) = operating;

        // The order of the entries counts, as the loop below knows the override unit by its
        // position 3. A unit of 0 or less is off, which also keeps the third unit out of the cases
        // other than the best.
        const struct {
            Int unit;
            Int width;
            bool printer, third;
        } units[] = {{pc(kPcPrinterUnit), kPrinterGroupWidth, true, false},
                     {pc(kPcColumnUnit), kOtherGroupWidth, false, false},
                     {N == rc.best ? pc(kPcScratchUnit) : 0, kOtherGroupWidth, false, true},
                     {std::abs(static_cast<int>(unitOverride)), kOtherGroupWidth, false, false}};
        for (Int j = 0; j < 4; ++j) {
            // An override of -9 leaves unit 9 alone, 9 adds it to the others, and 0 is dropped by
            // the next test.
            if (unitOverride < 0 && j != 3) continue;
            if (units[j].unit <= 0) continue;
            WriteCase(pc, units[j].unit, units[j].width, units[j].printer, units[j].third, dc, rc, u, table, work,
                      streamDirection, status);
        }
    }
}

}  // namespace pf
