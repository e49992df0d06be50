/*
 * Prints tables of temperatures and pressure drops along the exchanger, one per design case and
 * output unit. The entry function gives each layer set a pressure column, settles units, widths
 * and cases, and builds a short-lived ProfileWriter for each table. The writer walks the composite
 * points from end A, turning profile lengths into distances that restart at each exchanger in
 * series, and works inlets, outlets, inserted lengths and exchanger ends in between the point
 * rows. Composite temperatures and the point count come from the shared compositeCurves store,
 * while lengths and pressures come from the case.
 */
#include "design/report/WriteTemperaturePressureProfiles.hpp"

#include <algorithm>
#include <string>

#include "design/report/DesignResultsTables.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/Codes.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/SeriesExchangerEnds.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

//! Width of one pressure column and of the whole pressure text.
constexpr Int kColumnWidth = 8;
// Ten pressure columns of eight characters; the narrow text below holds five.
constexpr Int kWideText = 80;
constexpr Int kNarrowText = 40;
//! Columns shown on the printer and on the 80-column unit.
constexpr Int kPrinterColumns = 10;
constexpr Int kColumnUnitColumns = 5;
//! Truncation flags: the printer lost columns, the 80-column unit lost columns.
constexpr Int kTruncatedOnPrinter = 1;
constexpr Int kTruncatedOnColumnUnit = 2;
//! "OUTPUT FLAG (TEMPS)" value that prints every saved case on the printer.
constexpr Int kEverySavedCase = 2;
//! Heading selectors of the units line.
constexpr Int kHeadingCelsius = 1;
constexpr Int kHeadingFahrenheit = 2;
constexpr Int kHeadingKelvin = 3;
//! Pressure-drop types (the gravity option).
constexpr Int kFrictionAndGravityUpflow = 1;
constexpr Int kGravityInTwoPhaseUpflow = 2;
//! Pascals per millibar over pascals per bar: the SI pressure drop prints in mbar.
constexpr Real kMillibarPerBar = 0.001;
//! Least distance step between points, and after an exchanger end [m].
constexpr Real kLeastStep_m = 0.0001;
constexpr Real kLeastStepAfterEnd_m = 0.001;
//! An inserted length above this gets its own lines [m].
constexpr Real kLeastInsertedLength_m = 0.001;
//! A share of the step before the inserted length above this gets a row.
constexpr Real kLeastShareBefore = 0.0001;
//! An exchanger end within this fraction of a point gets no row of its own.
constexpr Real kJunctionMargin = 0.01;

constexpr const char* kPressureLabels[] = {"    mbar", "     psi", " kgf/cm2"};
// Each edit is eight characters wide to match kColumnWidth. Another width would change the length
// of the text buffer in Put and shift the columns after it.
constexpr const char* kPressureEdits[] = {"(F8.1)", "(F8.3)", "(F8.4)"};
constexpr const char* kUnitsLines[] = {"        mm     deg C   deg C   deg C  ",
                                       "      inch     deg F   deg F   deg F  ",
                                       "        mm     deg K   deg K   deg K  "};
//! The kelvin heading over distances in inches (the absolute British system).
constexpr const char* kInchKelvinLine = "      inch     deg K   deg K   deg K  ";

//! How the report prints each quantity: SI value / factor (temperatures less
//! the offset first).
struct ProfileUnits {
    Int heading = kHeadingCelsius;
    // One-based index into the pressure labels and edits, so it must stay within 1 to 3.
    Int folded = kUnitSystemSI;
    Real length = 1.0;
    Real temperatureFactor = 1.0;
    Real temperatureOffset = 0.0;
    Real pressure = 1.0;
};

// The heading is chosen apart from the column, because a unit system above the metric technical
// one prints kelvin whichever length and pressure units it folds to.
ProfileUnits ProfileUnitsOf(Int unitSystem) {
    const DesignReportUnits r = DesignReportUnitsOf(unitSystem);
    ProfileUnits u;
    u.heading = unitSystem > kUnitSystemMetricTechnical ? kHeadingKelvin
                : unitSystem == kUnitSystemBritish      ? kHeadingFahrenheit
                                                        : kHeadingCelsius;
    u.folded = r.column;
    u.length = r.length;
    u.temperatureFactor = r.temperature.factor;
    u.temperatureOffset = r.temperature.offset;
    // In the SI column the factor shrinks from a bar to a millibar: 100000 Pa times 0.001 gives
    // 100, so 2500 Pa prints as 25.0.
    u.pressure = r.pressure * (r.column == kUnitSystemSI ? kMillibarPerBar : 1.0);
    return u;
}

//! One unit's table of one case: the running state of the walk from end A.
class ProfileWriter {
public:
    // The case, units, columns and directions are kept as references, so they must outlive the
    // writer.
    ProfileWriter(Int unit, const DesignCase& dc, const ProfileUnits& u, const DesignStreamInts& column, Int shown,
                  Int width, Int streamCount, const DesignStreamInts& direction)
        : unit_(unit),
          dc_(dc),
          u_(u),
          column_(column),
          shown_(shown),
          width_(width),
          streamCount_(streamCount),
          direction_(direction) {}

    void Write(Int caseNumber);

private:
    // The offset is in kelvin and comes off before the division: with offset 273.15 and factor 1,
    // 293.15 K gives 20.0.
    Real T(Real kelvin) const { return (kelvin - u_.temperatureOffset) / u_.temperatureFactor; }
    Real X(Real metres) const { return metres / u_.length; }
    std::string Pressure(Real pascals) const {
        return FormatRecord(kPressureEdits[u_.folded - 1], {pascals / u_.pressure});
    }
    //! Whether stream j's column k lies within the shown columns and the text.
    bool Shown(Int k) const { return k >= 1 && k <= shown_ && kColumnWidth * k <= kWideText; }
    // The caller must check k first, since column 0 or one past the text would put the start
    // outside the buffer.
    void Put(Int k, Real pascals) {
        text_.replace(static_cast<std::size_t>(kColumnWidth * (k - 1)), kColumnWidth, Pressure(pascals));
    }
    // The cut also drops what Inlet and Outlet place beyond a narrow table, as those two test a
    // column against the wide text only.
    std::string Text() const { return text_.substr(0, static_cast<std::size_t>(width_)); }
    void Blank() { text_.assign(kWideText, ' '); }
    void Row(Real distance, Real hot, Real cold, Real wall) {
        WriteRecords(unit_, "(1X,F9.1,2X,3F8.1,2X,A)", {X(distance), T(hot), T(cold), T(wall), Text()});
    }
    // Used at exchanger ends that fall between points, where temperatures are interpolated but
    // pressures are not.
    void RowWithoutText(Real distance, Real hot, Real cold, Real wall) {
        WriteRecords(unit_, "(1X,F9.1,2X,3F8.1)", {X(distance), T(hot), T(cold), T(wall)});
    }
    void EndA(Int exchanger) {
        WriteLine(unit_, "");
        WriteRecords(unit_, "('       0.0  END  A  OF EXCHANGER',I3)", {exchanger});
    }
    void Inlet(Int j, Real distance);
    void Outlet(Int j, Real distance, Int exchanger);

    Int unit_;
    const DesignCase& dc_;
    const ProfileUnits& u_;
    const DesignStreamInts& column_;
    Int shown_, width_, streamCount_;
    const DesignStreamInts& direction_;
    std::string text_ = std::string(kWideText, ' ');
};

void ProfileWriter::Inlet(Int j, Real distance) {
    Blank();
    const Int k = column_(j);
    // The test is strict because the closing parenthesis goes one character past the column, at
    // index 8k. For column 10 that would be index 80, outside the buffer, so that column gets no
    // tag.
    if (k >= 1 && kColumnWidth * k < kWideText) {
        const auto end = static_cast<std::size_t>(kColumnWidth * k);  // character 8k, 1-based
        // Each replacement keeps the length, so the indices stay valid. In column 2, stream 7
        // gives "(STR 7)" at indices 10 to 16, and stream 12 gives "(STR 12)" starting one
        // character earlier.
        text_.replace(end - 2, 2, FormatRecord("(I2)", {j}));
        text_[end] = ')';
        if (j < 10)
            text_.replace(end - 6, 4, "(STR");
        else
            text_.replace(end - 7, 5, "(STR ");
    }
    WriteRecords(unit_, "(1X,F9.1,'  STREAM',I3,'  INLET ',9X,A)", {X(distance), j, Text()});
}

// The pressure is the one stored for the stream at the given exchanger's end, not the point
// profile, so the caller must pass the exchanger the walk is in.
void ProfileWriter::Outlet(Int j, Real distance, Int exchanger) {
    Blank();
    const Int k = column_(j);
    if (k >= 1 && kColumnWidth * k <= kWideText) Put(k, dc_.SeriesUnitEndPressure(exchanger, j));
    WriteRecords(unit_, "(1X,F9.1,'  STREAM',I3,'  OUTLET',9X,A)", {X(distance), j, Text()});
}

void ProfileWriter::Write(Int caseNumber) {
    const CompositeCurves& cc = compositeCurves;
    const Int P = std::clamp<Int>(cc.CompositePointCount, 0, kCompositePointCapacity);
    const Int S = std::clamp<Int>(dc_.SeriesCount, 1, kSeriesUnitCapacity);
    WriteLine(unit_, "");
    WriteLine(unit_, " **TPPROF-- T E M P E R A T U R E   A N D   P R E S S U R E   P R O F I L E S --");
    WriteLine(unit_, "");
    WriteRecords(unit_, "(' DESIGN NUMBER',I3)", {caseNumber});
    WriteLine(unit_, "");
    WriteLine(unit_, "  DISTANCE            STREAM            PRESSURE DROPS");
    WriteLine(unit_, "     ALONG      TEMPERATURES    WALL        FROM STREAM INLETS");
    WriteLine(unit_, " EXCHANGER       HOT    COLD    TEMP.  (MAIN FIN, DISTRIBUTORS AND NOZZLES)");
    // Heading and column are independent, so kelvin can meet inches; the table of units lines has
    // no entry for that pair.
    const bool inchKelvin = u_.heading == kHeadingKelvin && u_.folded == kUnitSystemBritish;
    std::string units = inchKelvin ? kInchKelvinLine : kUnitsLines[u_.heading - 1];
    for (Int k = 1; k <= std::min(shown_, kPrinterColumns); ++k) units += kPressureLabels[u_.folded - 1];
    WriteLine(unit_, units);

    Int e = 1;
    EndA(e);
    // Profile lengths leave out the end zone, so adding it gives distances from end A. The offset
    // is worked out afresh whenever the walk enters another exchanger.
    Real offset = dc_.EndZoneLength(1);
    Real previous = 0.0;
    const auto present = [&](Int j, Int p) { return cc.StreamFirstPoint(j) <= p && p <= cc.StreamLastPoint(j); };
    for (Int p = 1; p <= P; ++p) {
        const Real D = dc_.LengthProfile(p) + offset;
        // The floor keeps the division below defined when two points coincide.
        const Real f = std::max(D - previous, kLeastStep_m);
        const Real inserted = seriesExchangerEnds.InsertedLength(p);
        // Share of the step that lies before the inserted length. From 1.5 m to 2.0 m with 0.2 m
        // inserted, g is 0.6 and the insertion starts at 1.8 m. The clamp gives 0 when the
        // insertion is longer than the step.
        const Real g = std::clamp((f - inserted) / f, 0.0, 1.0);
        const Real startOfInserted = previous + g * f;
        previous = D;
        const Real hot = cc.HotCompositeTemperature(p);
        const Real cold = cc.ColdCompositeTemperature(p);

        if (inserted > kLeastInsertedLength_m) {
            Blank();
            for (Int j = 1; j <= streamCount_; ++j) {
                // The stream must already be present at the previous point, since its pressure at
                // p - 1 is read for the interpolation.
                if (p <= 1 || !(cc.StreamFirstPoint(j) < p && p <= cc.StreamLastPoint(j)) || !Shown(column_(j)))
                    continue;
                const Real before = dc_.CaseStreamPressureProfile(p - 1, j);
                Put(column_(j), before + g * (dc_.CaseStreamPressureProfile(p, j) - before));
            }
            if (g > kLeastShareBefore) Row(startOfInserted, hot, cold, dc_.WallTemperatureProfile(p));
            WriteLine(unit_, std::string(10, ' ') + "  EXTRA LENGTH FOR HEADERS");
        }

        // Streams that begin at this point are listed before its row, moved towards end A by their
        // main fin length. Seen from end A, the first point is the inlet of a positive stream and
        // the outlet of a negative one.
        for (Int j = 1; j <= streamCount_; ++j) {
            if (cc.StreamFirstPoint(j) != p) continue;
            if (direction_(j) > 0) Inlet(j, D - dc_.MainFinBefore(j));
            if (direction_(j) < 0) Outlet(j, D - dc_.MainFinBefore(j), e);
        }

        // The buffer still holds the last inlet tag or outlet pressure, so it must be cleared
        // before the point's own pressures go in.
        Blank();
        for (Int j = 1; j <= streamCount_; ++j)
            if (present(j, p) && Shown(column_(j))) Put(column_(j), dc_.CaseStreamPressureProfile(p, j));
        Row(D, hot, cold, dc_.WallTemperatureProfile(p));

        // Mirror of the loop before the row: streams that finish here come after it, moved away
        // from end A, with inlet and outlet swapped.
        for (Int j = 1; j <= streamCount_; ++j) {
            if (cc.StreamLastPoint(j) == p) {
                if (direction_(j) < 0) Inlet(j, D + dc_.MainFinAfter(j));
                if (direction_(j) > 0) Outlet(j, D + dc_.MainFinAfter(j), e);
            }
            // A negative code still gets a line, saying that redistribution is not practical; only
            // code 0 stays silent.
            if (dc_.RedistributionPoint(j) != p || dc_.RedistributionCode(j) == 0) continue;
            if (dc_.RedistributionCode(j) > 0)
                WriteRecords(unit_, "(1X,F9.1,'  STREAM',I3,'  REDISTRIBUTION POINT, IN LAYERS OF STREAM',I3)",
                             {X(D), j, dc_.RedistributionPartner(j)});
            else
                WriteRecords(unit_, "(1X,F9.1,'  STREAM',I3,'  REDISTRIBUTION NOT PRACTICAL')", {X(D), j});
        }

        // One exchanger end at most is handled per point, so the end points must rise from each
        // exchanger to the next or the later ones are never matched.
        if (p != dc_.SeriesUnitEndPoint(e)) continue;
        // Interpolating to the next point and starting another exchanger both need a point p + 1.
        const bool another = e < S && p < P;
        Real h = 0.0, step = kLeastStepAfterEnd_m, end = 0.0, halfEnds = 0.0;
        Real hotEnd = hot, coldEnd = cold, wallEnd = cc.WallTemperatureProfile(p);
        if (another) {
            halfEnds = (dc_.EndZoneLength(1) + dc_.EndZoneLength(2)) / 2.0;
            step = std::max(kLeastStepAfterEnd_m, dc_.LengthProfile(p + 1) - dc_.LengthProfile(p));
            end = dc_.SeriesUnitLength(e) - halfEnds;
            // Share of the step to the next point that still belongs to this exchanger. With D at
            // 1.8 m, a unit length of 2.1 m, end zones of 0.1 m each and a step of 0.5 m, the end
            // is at 2.0 m and h is 0.4.
            h = std::clamp((end - D) / step, 0.0, 1.0);
            const auto at = [&](Real a, Real b) { return a + h * (b - a); };
            hotEnd = at(hot, cc.HotCompositeTemperature(p + 1));
            coldEnd = at(cold, cc.ColdCompositeTemperature(p + 1));
            wallEnd = at(cc.WallTemperatureProfile(p), cc.WallTemperatureProfile(p + 1));
            // At a share this small the end all but coincides with the row just printed for point
            // p.
            if (h > kJunctionMargin) RowWithoutText(end, hotEnd, coldEnd, wallEnd);
        }
        WriteRecords(unit_, "(1X,F9.1,'  END  B  OF EXCHANGER',I3)", {X(dc_.SeriesUnitLength(e)), e});
        if (!another) continue;
        // Advanced only after the END B line, which still needs the old number; outlets from here
        // on read the new exchanger's pressures.
        ++e;
        EndA(e);
        // Places the next point by the rest of the step past the new end zone. Continuing the
        // example, 0.6 of 0.5 m plus 0.1 m puts point p + 1 at 0.4 m from the new end A.
        offset = (1.0 - h) * step - dc_.LengthProfile(p + 1) + halfEnds;
        // The new exchanger opens with the temperatures the last one ended with, unless the next
        // point falls almost at the same place.
        if (h < 1.0 - kJunctionMargin) RowWithoutText(halfEnds, hotEnd, coldEnd, wallEnd);
    }
}

// Both truncation flags bring the first note, but only the 80-column unit refers the reader to the
// printer listing. The pressure-drop note is written whatever the flag, with friction alone as the
// default.
void WriteClosingNotes(Int unit, Int truncation) {
    if (truncation > 0) {
        WriteLine(unit, "");
        WriteLine(unit, std::string(36, ' ') + "NOT ALL STREAM PRESSURE DROPS COULD BE SHOWN");
    }
    if (truncation == kTruncatedOnColumnUnit)
        WriteLine(unit, std::string(36, ' ') + "SEE LINEPRINTER OUTPUT FOR FULLER LISTING");
    WriteLine(unit, "");
    switch (calculationStreamData.PressureDropType) {
        case kFrictionAndGravityUpflow:
            WriteLine(unit, " *** PRESSURE DROPS ARE FROM FRICTION IN DOWNFLOW STREAMS");
            WriteLine(unit, "    BUT FRICTION AND GRAVITY IN UPFLOW STREAMS");
            break;
        case kGravityInTwoPhaseUpflow:
            WriteLine(unit, " ** PRESSURE DROPS ARE FROM FRICTION IN DOWNFLOW");
            WriteLine(unit, " AND SINGLE PHASE UPFLOW STREAMS");
            WriteLine(unit, "    BUT FRICTION AND GRAVITY IN 2-PHASE UPFLOW STREAMS");
            break;
        default: WriteLine(unit, "  *** PRESSURE DROPS ARE FRICTION LOSSES ONLY"); break;
    }
}

}  // namespace

void WriteTemperaturePressureProfiles(PrintControl& pc, const DesignRunHeader& header, Int temperaturesFlag,
                                      Int streamCount, const DesignStreamInts& streamDirection,
                                      const DesignStreamInts& layerSetAllocation) {
    const DesignCaseStore& store = designCaseStore;
    const Int n = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    const ProfileUnits u = ProfileUnitsOf(pc(kPcReportUnitSystem));

    // Heads of layer sets take the columns in stream order; every other stream
    // shares the column of the stream heading its set, whatever its number.
    DesignStreamInts column{};
    Int C = 0;
    const auto heads = [&](Int j) { return layerSetAllocation(j) == 0 || layerSetAllocation(j) == j; };
    // Columns follow the order of the heads. With allocations 0, 0 and 1, streams 1 and 2 take
    // columns 1 and 2, and stream 3 shares column 1.
    for (Int j = 1; j <= n; ++j)
        if (heads(j)) column(j) = ++C;
    for (Int j = 1; j <= n; ++j) {
        const Int head = layerSetAllocation(j);
        // Needs the heads' columns from the loop above, as a head may come later than its member.
        // A stream whose head is out of range keeps column 0, which is never shown.
        if (!heads(j) && head >= 1 && head <= n) column(j) = column(head);
    }

    const Int lastSaved = std::clamp<Int>(store.LastSavedCase, 0, kDesignCaseCapacity);
    const Int chosen = header.ChosenCase;
    struct Destination {
        Int unit;
        bool printer;
    };
    // A zero temperatures flag turns the printer table off by giving it unit 0; the 80-column unit
    // does not depend on the flag.
    const Destination destinations[] = {{temperaturesFlag != 0 ? pc(kPcPrinterUnit) : 0, true},
                                        {pc(kPcColumnUnit), false}};
    for (const Destination& d : destinations) {
        if (d.unit <= 0) continue;
        const Int cap = d.printer ? kPrinterColumns : kColumnUnitColumns;
        const Int truncation = C > cap ? (d.printer ? kTruncatedOnPrinter : kTruncatedOnColumnUnit) : 0;
        const Int shown = std::min(C, cap);
        // Five columns or fewer fit the narrow text, so the 80-column unit, capped at five, always
        // gets the 40-character form.
        const Int width = shown > kColumnUnitColumns ? kWideText : kNarrowText;
        const bool every = d.printer && temperaturesFlag == kEverySavedCase;
        const Int first = every ? 1 : chosen;
        const Int last = every ? lastSaved : chosen;
        // The bounds also guard the chosen case: a number below 1 or above the capacity leaves the
        // range empty and prints nothing.
        for (Int N = std::max<Int>(first, 1); N <= std::min(last, kDesignCaseCapacity); ++N) {
            if (d.printer) AdvancePage(pc, -1);
            ProfileWriter(d.unit, store.Cases(N), u, column, shown, width, n, streamDirection).Write(N);
            WriteClosingNotes(d.unit, truncation);
        }
    }
}

}  // namespace pf
