#include "design/setup/WriteCompositeCurveTable.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "design/setup/CheckStreamRedistribution.hpp"
#include "design/setup/ReportTemperatureScale.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/Codes.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/services/UnitTables.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

//! The chart starts here: the first set head's column is this plus its width.
constexpr Int kChartStart = 67;
//! Streams from this number on are charted with two digits.
constexpr Int kTwoDigitStream = 10;
//! A cut row is this wide (one less when a number would be cut in two).
constexpr Int kCutWidth = 80;
//! The line buffer.
constexpr Int kBufferWidth = 130;
//! The UA sum starts here, so that a table without load divides by no zero.
constexpr Real kUaSumStart = 1.0e-10;
//! A step above this in report units is printed without decimals.
constexpr Real kWholeNumbersAbove = 999.0;
//! A step of this magnitude in report units is shown only by its sign.
constexpr Real kStepShownBySign = 1.0e6;
//! Lines of the table beside one per point; two more for the cross note.
constexpr Int kLinesBesidePoints = 7;
constexpr Int kCrossNoteLines = 2;

//! How the values print in the report's unit system.
struct TableUnits {
    ReportTemperatureScale temperature;  //!< F, the offset and the label
    Real perHeatLoad = 1.0;              //!< q: a load prints as Q x q
};

TableUnits UnitsOf(Int unitSystem) {
    TableUnits r;
    r.temperature = ReportTemperatureScaleOf(unitSystem);
    r.perHeatLoad = 1.0 / unitTables.UnitFactorTable(kUnitEntryHeatLoad, r.temperature.column);
    return r;
}

//! The chart: per stream the column of its last digit.
struct Chart {
    DesignStreamInts column{};
    Int width = kChartStart;  //!< W: the column of the last set head
};

Chart ChartOf(const DesignStreamInts& allocation, Int n) {
    const DesignStreamArrays& ds = designStreamArrays;
    const auto headOf = [&](Int j) { return allocation(j) != 0 ? allocation(j) : j; };
    DesignStreamInts width{};
    constexpr Int kNarrow = 2;
    constexpr Int kWide = 3;
    for (Int j = 1; j <= n; ++j) {
        if (headOf(j) == j) {
            if (width(j) == 0) width(j) = j >= kTwoDigitStream ? kWide : kNarrow;
            const Int after = ds.LayerSuccessor(j);
            const Int before = ds.LayerPredecessor(j);
            if (after >= kTwoDigitStream || before >= kTwoDigitStream) {
                width(j) = kWide;
                if (after != 0) width(after) = kWide;
                if (before != 0) width(before) = kWide;
            }
        } else if (headOf(j) >= kTwoDigitStream) {
            width(headOf(j)) = kWide;
        }
        if (ds.RedistributionPartner(j) != 0 && j >= kTwoDigitStream) width(ds.RedistributionPartner(j)) = kWide;
    }
    Chart c;
    for (Int j = 1; j <= n; ++j) {
        if (headOf(j) != j) continue;
        c.width += width(j);
        c.column(j) = c.width;
    }
    for (Int j = 1; j <= n; ++j)
        if (headOf(j) != j) c.column(j) = c.column(headOf(j));
    return c;
}

//! Writes text into the buffer from column `from` (1-based); nothing past its end.
void Place(std::string& buffer, Int from, std::string_view text) {
    const auto at = static_cast<std::size_t>(from - 1);
    for (std::size_t k = 0; k < text.size() && at + k < buffer.size(); ++k) buffer[at + k] = text[k];
}

//! A step of the table (interval load or UA) in report units: its sign alone
//! from 1e6 on, else F7.2, or F8.0 one column wider when the flag is set.
void PlaceStep(std::string& buffer, Int from, Real value, bool wholeNumbers) {
    if (value >= kStepShownBySign) {
        Place(buffer, from, "  >1.E6");
    } else if (value <= -kStepShownBySign) {
        Place(buffer, from, " <-1.E6");
    } else {
        Place(buffer, from, FormatRecord(wholeNumbers ? "(F8.0)" : "(F7.2)", {value}));
    }
}

struct Flags {
    bool wholeLoads = false;   //!< some interval load above 999 in report units
    bool wholeUa = false;      //!< the UA sum passes 999 in report units
    Real uaSum = kUaSumStart;  //!< [W/K]
};

//! The UA of interval i [W/K]; an interval without load has none (the
//! separating interval of two neighbours in one set may have no temperature
//! difference at a pinch).
Real IntervalUa(Int i) {
    const CompositeCurves& cc = compositeCurves;
    return cc.IntervalLoad(i) == 0.0 ? 0.0 : cc.IntervalLoad(i) / cc.IntervalLmtd(i);
}

Flags FlagsOf(const TableUnits& u) {
    const CompositeCurves& cc = compositeCurves;
    Flags f;
    for (Int i = 1; i <= cc.CompositePointCount - 1; ++i) {
        f.uaSum += IntervalUa(i);
        if (cc.IntervalLoad(i) * u.perHeatLoad > kWholeNumbersAbove) f.wholeLoads = true;
        if (f.uaSum * u.perHeatLoad * u.temperature.factor > kWholeNumbersAbove) f.wholeUa = true;
    }
    return f;
}

//! Writes the stream numbers present at point i into the chart columns, with
//! the copies of redistributed streams; tells whether a copy was made.
bool PlaceChart(std::string& buffer, const Chart& chart, Int i, Int n) {
    const CompositeCurves& cc = compositeCurves;
    const DesignStreamArrays& ds = designStreamArrays;
    bool redistributed = false;
    for (Int j = 1; j <= n; ++j) {
        if (cc.StreamFirstPoint(j) > i || i > cc.StreamLastPoint(j)) continue;
        const Int c = chart.column(j);
        const std::string digits = std::to_string(j);
        Place(buffer, c - static_cast<Int>(digits.size()) + 1, digits);
        const Int code = ds.RedistributionCode(j);
        const Int point = ds.RedistributionPoint(j);
        if (!((code == kRedistributedBefore && i <= point) || (code == kRedistributedAfter && i >= point))) continue;
        const auto at = static_cast<std::size_t>(c - 2);
        const std::array<char, 2> chars{buffer[at], buffer[at + 1]};
        const std::string_view pair(chars.data(), chars.size());
        const Int partner = ds.RedistributionPartner(j);
        Place(buffer, chart.column(partner) - 1, pair);
        redistributed = true;
        const Int further = ds.RedistributionPartner(partner);
        if (further != 0 && ds.RedistributionCode(partner) == code) Place(buffer, chart.column(further) - 1, pair);
    }
    return redistributed;
}

void WriteTable(PrintControl& pc, Int unit, Int position, const TableUnits& u, const Chart& chart, const Flags& f,
                Int n) {
    const CompositeCurves& cc = compositeCurves;
    const Int points = cc.CompositePointCount;
    const Real F = u.temperature.factor;
    const Real q = u.perHeatLoad;
    if (position == kPcPrinterUnit)
        AdvancePage(pc, points + kLinesBesidePoints + (cc.TemperatureCrossFlag == 1 ? kCrossNoteLines : 0));
    WriteRecords(
        unit, "(/' **COMPOS ','--------',' C O M P O S I T E   H E A T  ',' L O A D   C U R V E S ','--------'/)", {});
    WriteRecords(unit,
                 "(' POINT ----TEMPERATURES---          --HEAT LOAD-- ','  _UA-REQUIRED_   STREAMS'/"
                 "' NO.   HOT    COLD   DIFF.   LMTD   Fract-  /STEP ','  Fract.  /STEP      PRESENT')",
                 {});
    const std::string_view tLabel = u.temperature.label.view();
    const std::string_view qLabel = unitTables.UnitLabelTable(kUnitEntryHeatLoad, u.temperature.column).view();
    WriteRecords(unit, "(3X,A8,A8,A7,A7,6X,'ion',A7,4X,A10,A2)",
                 {tLabel.substr(2), tLabel.substr(2), tLabel.substr(3), tLabel.substr(3), qLabel.substr(3), qLabel,
                  u.temperature.column == kUnitSystemBritish ? "/F" : "/K"});

    bool redistributionNote = false;
    bool incompleteNote = false;
    Real uaSoFar = 0.0;
    Int printed = chart.width;
    std::string buffer;
    for (Int i = 1; i <= points; ++i) {
        buffer.assign(static_cast<std::size_t>(kBufferWidth), ' ');
        if (PlaceChart(buffer, chart, i, n)) redistributionNote = true;
        printed = chart.width;
        if (unit > 1 && chart.width > kCutWidth) printed = buffer[kCutWidth] != ' ' ? kCutWidth - 1 : kCutWidth;
        if (printed < chart.width) incompleteNote = true;
        const Real hot = cc.HotCompositeTemperature(i);
        const Real cold = cc.ColdCompositeTemperature(i);
        Place(buffer, 1,
              FormatRecord("(I3,2F8.2,F7.2,7X,F9.3,7X,F9.3)",
                           {i, (hot - u.temperature.offset) / F, (cold - u.temperature.offset) / F, (hot - cold) / F,
                            cc.LoadFraction(i), uaSoFar / f.uaSum}));
        // A point number of three digits moves one column right.
        if (buffer[0] != ' ') {
            buffer[3] = buffer[2];
            buffer[2] = buffer[1];
            buffer[1] = buffer[0];
            buffer[0] = ' ';
        }
        if (i < points) {
            const Real ua = IntervalUa(i);
            uaSoFar += ua;
            Place(buffer, 27, FormatRecord("(F7.2)", {cc.IntervalLmtd(i) / F}));
            PlaceStep(buffer, 43, cc.IntervalLoad(i) * q, f.wholeLoads);
            PlaceStep(buffer, 59, ua * q * F, f.wholeUa);
        }
        WriteLine(unit, std::string_view(buffer).substr(0, static_cast<std::size_t>(printed)));
    }

    WriteRecords(unit, "(27X,'[MEAN=',9X,'--------',8X,'--------')", {});
    buffer.assign(static_cast<std::size_t>(kBufferWidth), ' ');
    Place(buffer, 27, FormatRecord("(F7.2,A1)", {cc.TotalLoad / (f.uaSum * F), "]"}));
    Place(buffer, 39, FormatRecord(f.wholeLoads ? "(F12.0)" : "(F11.2)", {cc.TotalLoad * q}));
    Place(buffer, 55, FormatRecord(f.wholeUa ? "(F12.0)" : "(F11.2)", {f.uaSum * q * F}));
    WriteLine(unit, std::string_view(buffer).substr(0, static_cast<std::size_t>(printed)));

    if (cc.TemperatureCrossFlag == 1)
        WriteRecords(unit, "(/' *** NEGATIVE OR ZERO TEMPERATURE DIFFERENCES INDICATE',' A TEMPERATURE CROSS')", {});
    if (redistributionNote)
        WriteRecords(unit, "(/' *** NOTE PARTLY EMPTY LAYERS FILLED BY REDISTRIBUTION',' OF OTHER STREAMS')", {});
    if (position != kPcPrinterUnit && incompleteNote)
        WriteRecords(unit, "(/' *** NOTE  STREAMS PRESENT  OUTPUT HERE IS INCOMPLETE')", {});
}

}  // namespace

void WriteCompositeCurveTable(PrintControl& pc, Int traceUnit, Int compositeOption, Int errorFlag,
                              const DesignStreamInts& layerSetAllocation, Int streamCount) {
    const TableUnits units = UnitsOf(pc(kPcReportUnitSystem));
    const Chart chart = ChartOf(layerSetAllocation, streamCount);
    const Flags flags = FlagsOf(units);
    for (const Int position : {kPcPrinterUnit, kPcColumnUnit, kPcScratchUnit}) {
        const Int unit = pc(position);
        if (unit <= 0) continue;
        const bool asked =
            position == kPcScratchUnit ? errorFlag != 0 : unit == traceUnit || compositeOption != 0 || errorFlag != 0;
        if (asked) WriteTable(pc, unit, position, units, chart, flags, streamCount);
    }
}

}  // namespace pf
