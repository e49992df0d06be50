// The fin tables of a design report: the geometry of every fin slot in the
// user's units with the streams that use it, and the performance curves of
// the fin slots, four side by side.
#include "design/report/WriteFinTables.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/Codes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

//! Fin positions of a stream along its flow path.
constexpr Int kStreamFinPositions = 6;
//! Mode of the characteristics table that lists no streams.
constexpr Int kModeWithoutStreams = 3;
//! Notional layer width of the per-layer columns [m]: 1 m, or 40 in in inch units.
constexpr Real kNotionalWidthMetric_m = 1.0;
constexpr Real kNotionalWidthInch_m = 1.016;
//! Stream numbers a fin record has room for, and how many go on each line.
constexpr Int kStreamUsePlaces = 20;
constexpr Int kStreamUsePerLine = 10;
//! Performance points of a fin slot, and fins side by side in the performance table.
constexpr Int kCurvePoints = 16;
constexpr Int kFinsPerGroup = 4;
//! Lines the performance table reserves for its first group and for each later one.
constexpr Int kFirstGroupLines = 24;
constexpr Int kLaterGroupLines = 18;

//! The streams that use one fin slot (0 for the empty layers), in stream order.
struct StreamUseList {
    IntArray1<kStreamUsePlaces> entries{};
    Int count = 0;
    //! Appends the entry when the record has room for it; a list that would
    //! need a 21st place (the empty layers and all twenty streams on one fin)
    //! keeps the first twenty.
    void Append(Int entry) {
        if (count < kStreamUsePlaces) entries(++count) = entry;
    }
};

bool StreamUsesFin(Int stream, Int finSlot, Int mode) {
    const ExchangerBlockData& eb = exchangerBlockData;
    for (Int j = 1; j <= kStreamFinPositions; ++j)
        if (eb.MainFinSlots(stream, j) == finSlot) return true;
    if (mode == kModeWithoutStreams) return false;
    for (Int j = 1; j <= kPadPositions; ++j)
        if (PadFinSlot(distributorGeometry, stream, j) == finSlot) return true;
    return false;
}

StreamUseList StreamUseOf(Int finSlot, Int mode, const DesignStreamInts& streamDirection, Int streamCount) {
    StreamUseList list;
    if (finSlot == exchangerBlockData.EmptyLayerFin) list.Append(0);
    if (mode == kModeWithoutStreams) return list;
    const Int streams = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    for (Int j = 1; j <= streams; ++j)
        if (streamDirection(j) != 0 && StreamUsesFin(j, finSlot, mode)) list.Append(j);
    return list;
}

const char* FinTypeText(Int code) {
    switch (code) {
        case kFinTypePlain: return "PLAIN";
        case kFinTypePerforated: return "PERF.";
        case kFinTypeSerrated: return "SERR.";
        case kFinTypeWavy: return " WAVY";
        default: return "  N/A";
    }
}

}  // namespace

void WriteFinCharacteristics(PrintControl& pc, Int mode, const DesignStreamInts& streamDirection, Int streamCount) {
    const Int printer = pc(kPcPrinterUnit);
    if (printer <= 0) return;
    const FinTypeData& ft = finTypeData;
    const Int finCount = std::clamp<Int>(ft.FinSlotCount, 0, kFinSlotCapacity);
    AdvancePage(pc, finCount + 7);

    Int u = pc(kPcReportUnitSystem);
    if (u > kUnitSystemMetricTechnical) u -= kUnitSystemMetricTechnical;
    const bool inches = u == kUnitSystemBritish;
    const Real L = unitTables.UnitFactorTable(kUnitEntrySmallLength, u);
    const Real frequencyFactor = unitTables.UnitFactorTable(kUnitEntryFinFrequency, u);
    const Real W = inches ? kNotionalWidthInch_m : kNotionalWidthMetric_m;

    WriteLine(printer, "");
    WriteLine(printer, "");
    WriteLine(printer, std::string("  F I N    C H A R A C T E R I S T I C S") +
                           (inches ? "    ( BASED ON NOTIONAL LAYER WIDTH OF  40.00 IN )"
                                   : "    ( BASED ON NOTIONAL LAYER WIDTH OF  1.00 M )"));
    WriteLine(printer, "");
    WriteLine(printer,
              " FIN   FIN      FIN       FIN       FIN  ASPECT  BLOCKAGE"
              "  PERIMETERS / LAYER  FLOW AREA  HYDRAULIC   USED IN");
    WriteLine(printer,
              " NO.  TYPE   HEIGHT THICKNESS FREQUENCY   RATIO  FRACTION"
              "  PRIMARY, SECONDARY  PER LAYER   DIAMETER   STREAMS");
    WriteLine(printer, inches ? "                 IN        IN   FINS/IN                  "
                                "       IN         IN      SQ.IN         IN"
                              : "                 MM        MM    FINS/M                  "
                                "       MM         MM        MM2         MM");

    const char* layout = inches
                             ? "(1X,I2,2X,A5,3X,F6.3,4X,F6.4,4X,F6.2,2X,F6.2,4X,F6.3,2X,F8.2,2X,F8.2,4X,F7.3,4X,F7.3)"
                             : "(1X,I2,2X,A5,3X,F6.2,4X,F6.3,4X,F6.1,2X,F6.2,4X,F6.3,2X,F8.1,2X,F8.1,4X,F7.0,4X,F7.2)";
    for (Int f = 1; f <= finCount; ++f) {
        const StreamUseList use = StreamUseOf(f, mode, streamDirection, streamCount);
        const Real h = ft.FinHeight(f);
        const Real t = ft.FinThickness(f);
        const Real F = ft.FinFrequency(f);
        // The channel between two fins is (h - t) high and (1/F - t) wide; the
        // fins block t of every pitch over the height plus the crests. A fin
        // of less than one fin per metre counts with a pitch of one metre.
        const Real pitch = 1.0 / std::max(1.0, F);
        const Real aspect = (h - t) / (pitch - t);
        const Real blockage = ((pitch - t) / h + 1.0) * F * t;
        std::string record =
            FormatRecord(layout, {f, FinTypeText(ft.FinType(f)), h / L, t / L, F / frequencyFactor, aspect, blockage,
                                  ft.PrimaryPerimeterPerWidth(f) * W / L, ft.SecondaryPerimeterPerWidth(f) * W / L,
                                  ft.FlowAreaPerWidth(f) * W / (L * L), ft.HydraulicDiameter(f) / L});
        if (use.count > 0) record += ' ';
        for (Int i = 1; i <= use.count; ++i) {
            if (i == kStreamUsePerLine + 1) {
                WriteLine(printer, record);
                record = std::string(100, ' ');
            }
            record += FormatRecord("(I3)", {use.entries(i)});
        }
        WriteLine(printer, record);
    }
}

void WriteFinPerformanceTable(PrintControl& pc) {
    const Int printer = pc(kPcPrinterUnit);
    if (printer < 1) return;
    const FinTypeData& ft = finTypeData;
    const Int finCount = std::clamp<Int>(ft.FinSlotCount, 0, kFinSlotCapacity);
    AdvancePage(pc, kFirstGroupLines);

    WriteLine(printer, "");
    WriteLine(printer, "");
    WriteLine(printer, "  F I N    P E R F O R M A N C E   D A T A");

    const bool grouped = finCount > kFinsPerGroup;
    Int first = 1;
    Int last = std::min(finCount, kFinsPerGroup);
    const auto perFin = [&](const std::string& text) {
        std::string line = " ";
        for (Int f = first; f <= last; ++f) line += text + "  ";
        return line;
    };
    const auto numberLine = [&](const char* before, const char* after) {
        std::string line = " ";
        for (Int f = first; f <= last; ++f) line += before + FormatRecord("(I3)", {f}) + after + "  ";
        WriteLine(printer, "");
        WriteLine(printer, line);
    };
    if (!grouped) numberLine(" ------ FIN NUMBER", " ------");
    WriteLine(printer, "");
    WriteLine(printer, perFin(" REYNOLDS FRICT1ON   COLBURN"));
    WriteLine(printer, perFin("   NUMBER   FACTOR  J-FACTOR"));

    while (true) {
        if (grouped) numberLine("   ----- FIN NUMBER", " -----");
        for (Int k = 1; k <= kCurvePoints; ++k) {
            std::string row = " ";
            for (Int f = first; f <= last; ++f) {
                const Int points = ft.LastPerformancePoint(f) - ft.FirstPerformancePoint(f) + 1;
                if (points >= k)
                    row += FormatRecord("(F9.0,F9.4,F10.5)",
                                        {std::exp(ft.LogReynoldsNumbers(k, f)), std::exp(ft.LogFrictionFactors(k, f)),
                                         std::exp(ft.LogColburnFactors(k, f))});
                else
                    row += std::string(28, ' ');
                row += "  ";
            }
            WriteLine(printer, row);
        }
        if (last >= finCount) break;
        first = last + 1;
        last = std::min(first + kFinsPerGroup - 1, finCount);
        AdvancePage(pc, kLaterGroupLines);
    }
}

}  // namespace pf
