// The stream data sets of the property input, written as the property lines of
// a deck (in the deck's units, 10-character fields) or as the data sets of the
// process-stream file (internal SI with a few scaled columns, 14-character
// fields), and the process-stream file itself.
#include <algorithm>
#include <array>
#include <span>

#include "deck/DeckNumberFields.hpp"
#include "deck/DeckStreamLines.hpp"
#include "deck/DeckWriters.hpp"
#include "properties/input/ComponentDataUnits.hpp"
#include "properties/input/PropertyLineColumnMap.hpp"
#include "properties/input/PropertyTableOperations.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/units/ConvertUnits.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/services/NumberedUnitFiles.hpp"

namespace pf {

namespace {

using Tables = PropertyInputTables;

//! Direction of `ConvertComponentDataUnits`: each set from its own units to internal SI.
constexpr Int kToInternalSI = 2;
constexpr Int kHeaderStreamValue = 1;
constexpr Int kHeaderDataSource = 4;
constexpr Int kHeaderDatabankCode = 5;
//! Data source of a set whose property tables are given in the deck.
constexpr Real kSourceGivenTables = 1.0;

constexpr Int kLiquidTemperatureColumn = 1;
constexpr Int kVapourTemperatureColumn = 11;
constexpr Int kCurveTemperatureColumn = 21;
constexpr Int kCurveEnthalpyColumn = 22;
constexpr Int kHeatLoadColumn = 23;
//! The property columns of the liquid table (density, specific heat,
//! viscosity, conductivity, surface tension) and of the vapour table.
constexpr Int kLiquidColumns[] = {4, 5, 6, 7, 8};
constexpr Int kVapourColumns[] = {14, 15, 16, 17};

//! `QuantityKind` of header values 1 to 18 (lines 302 to 304).
constexpr std::array<Int, 18> kHeaderKinds{
    kKindCount,    kKindCount,    kKindCode,          kKindCode,        kKindCode,        kKindNoItem,  // 302
    kKindPressure, kKindMassFlow, kKindDimensionless, kKindTemperature, kKindTemperature, kKindNoItem,  // 303
    kKindNoItem,   kKindCode,     kKindNoItem,        kKindCode,        kKindCode,        kKindCount};  // 304

struct PropertyLine {
    Int line;
    Int kind;        //!< `QuantityKind` of the deck values
    bool scaled;     //!< multiplied by 0.001 in the process-stream file
    bool keepsRows;  //!< written to the longest list's rows in the process-stream file
};
constexpr PropertyLine kPropertyLines[] = {
    {311, kKindTemperature, false, true},      {312, kKindDensity, false, true},
    {313, kKindSpecificHeat, true, true},      {314, kKindViscosity, false, true},
    {315, kKindConductivity, true, true},      {316, kKindSurfaceTension, false, true},
    {321, kKindTemperature, false, true},      {322, kKindSpecificEnthalpy, true, true},
    {323, kKindDimensionless, false, true},    {324, kKindSpecificEnthalpy, true, false},
    {325, kKindSpecificEnthalpy, true, false}, {326, kKindSpecificEnthalpy, true, false},
    {327, kKindDimensionless, false, false},   {328, kKindDimensionless, false, false},
    {331, kKindTemperature, false, true},      {332, kKindDensity, false, true},
    {333, kKindSpecificHeat, true, true},      {334, kKindViscosity, false, true},
    {335, kKindConductivity, true, true},
};

bool IsLiquidLine(Int line) { return line >= 311 && line <= 316; }
bool IsVapourLine(Int line) { return line >= 331 && line <= 335; }

// A record of one property-file or deck line, fields placed by mode: a deck
// line as the deck writer assembles its lines, a file line in fields of 14.
struct FieldLine {
    Int mode;
    Int unitSystemCode;
    FixedText<88> buffer{};
    Int given = 0;
    DeckLineAssembly deck{};

    FieldLine(Int lineMode, Int unitCode, const FixedText<88>& label)
        : mode(lineMode), unitSystemCode(unitCode), buffer(label) {
        deck.Clear();
    }

    void Put(Int item, Int kind, Real value) {
        if (mode == kDeckStreamLines) {
            deck.Put(item, kind, value, unitSystemCode);
            given = deck.givenCount;
            return;
        }
        FixedText<14> field;
        FormatDeckNumber(kFileField, kind, value, field, given);
        buffer.place(14 * item - 9, field.view());
    }
    void Write(Int unit) const {
        if (mode == kDeckStreamLines) {
            numberedUnits.WriteRecord(unit, deck.Record(buffer.sub(1, kDeckLabelColumns)));
            return;
        }
        numberedUnits.WriteRecord(unit, buffer.sub(1, 88));
    }
};

FixedText<88> LineLabel(Int line, char continuation = ' ') {
    FixedText<88> text;
    text.place(1, std::to_string(line));
    text(4) = continuation;
    return text;
}

Int LastGivenPoint(Int column, Int set) {
    for (Int p = Tables::PointCount; p >= 1; --p)
        if (IsValueGiven(propertyInputTables().DataBlockPoints(p, column, set))) return p;
    return 0;
}

void PrepareTables(Int unitSystemCode) {
    ResetPropertyInputTables();
    CopyStreamPropertyInputTables(kStoreToTables);
    CopyHeatLoadColumns();
    Tables& tables = propertyInputTables();
    const Int sets = std::clamp<Int>(tables.PropertyInputTableCounts(kTableBlockCount), 0, Tables::DataBlockCapacity);
    for (Int s = 1; s <= sets; ++s) {
        tables.DataBlockHeader(kHeaderDataSource, s) = kSourceGivenTables;
        tables.DataBlockHeader(kHeaderDatabankCode, s) = NotGivenReal;
    }
    // The tables in SI as they were given: a point the package would drop or
    // move when it tidies the set (a vapour point at the temperature of a
    // liquid one) is part of the input all the same.
    ConvertDataSetUnits(kToInternalSI, unitSystemCode);
}

void WriteDataSet(Int mode, Int unitSystemCode, Int s, Int stream, Int unit, const StreamNames& streamNames) {
    const Tables& tables = propertyInputTables();
    numberedUnits.WriteRecord(unit, "");
    if (mode == kDeckStreamLines) {
        FixedText<10> header("301 STRM ");
        header(10) = UnitLetter(unitSystemCode);
        numberedUnits.WriteRecord(unit, header.view());
    } else {
        const FixedText<40> name = stream <= 20 ? NameForFile(streamNames(stream)) : FixedText<40>{};
        numberedUnits.WriteRecord(unit, "301 " + name.str());
    }

    for (Int line = 302; line <= 304; ++line) {
        FieldLine out{mode, unitSystemCode, LineLabel(line)};
        for (Int item = 1; item <= 6; ++item) {
            const Int k = 6 * (line - 302) + item;
            const Int kind = kHeaderKinds[static_cast<std::size_t>(k - 1)];
            Real v = tables.DataBlockHeader(k, s);
            if (kind > 0) v = ConvertUnits(kind, 0, unitSystemCode, v);
            // The pressure of the properties goes to the file in kPa.
            if (mode == kProcessStreamLines && line == 303 && item == 1 && IsValueGiven(v)) v *= 0.001;
            out.Put(item, kind, v);
        }
        if (out.given > 0) out.Write(unit);
    }

    // In a deck a phase table's temperature stands only at the points that
    // hold a property of the phase: a host's curve gives its temperatures to
    // the points of every table, whichever phase they carry.
    const bool deck = mode == kDeckStreamLines;
    auto tableHolds = [&](Int temperatureColumn, Int p) {
        if (!deck) return true;
        const std::span<const Int> columns = temperatureColumn == kLiquidTemperatureColumn
                                                 ? std::span<const Int>(kLiquidColumns)
                                                 : std::span<const Int>(kVapourColumns);
        return std::any_of(columns.begin(), columns.end(),
                           [&](Int c) { return IsValueGiven(tables.DataBlockPoints(p, c, s)); });
    };
    auto lastPoint = [&](Int temperatureColumn) {
        for (Int p = Tables::PointCount; p >= 1; --p)
            if (IsValueGiven(tables.DataBlockPoints(p, temperatureColumn, s)) && tableHolds(temperatureColumn, p))
                return p;
        return Int{0};
    };
    const Int lastLiquid = lastPoint(kLiquidTemperatureColumn);
    const Int lastCurve = LastGivenPoint(kCurveTemperatureColumn, s);
    const Int lastVapour = lastPoint(kVapourTemperatureColumn);
    const Int longest = std::max({lastLiquid, lastCurve, lastVapour});
    const Int rows = mode == kProcessStreamLines ? (longest - 1) / 6 + 1 : 0;

    for (const PropertyLine& pl : kPropertyLines) {
        if ((IsLiquidLine(pl.line) && lastLiquid == 0) || (IsVapourLine(pl.line) && lastVapour == 0)) continue;
        Int column = PropertyLineColumn(pl.line);
        // The file lists every table against the curve's temperatures.
        if (mode == kProcessStreamLines && (pl.line == 311 || pl.line == 331)) column = kCurveTemperatureColumn;
        const Int kind = mode == kDeckStreamLines ? pl.kind : kKindDimensionless;
        const Int limit = pl.keepsRows ? rows : 0;
        for (Int c = 1; c <= 4; ++c) {
            FieldLine out{mode, unitSystemCode, LineLabel(pl.line, " ABC"[c - 1])};
            for (Int item = 1; item <= 6; ++item) {
                const Int p = 6 * (c - 1) + item;
                Real v = tables.DataBlockPoints(p, column, s);
                if ((column == kLiquidTemperatureColumn || column == kVapourTemperatureColumn) &&
                    !tableHolds(column, p))
                    v = NotGivenReal;
                if (kind > 0) v = ConvertUnits(kind, 0, unitSystemCode, v);
                if (mode == kProcessStreamLines && pl.scaled && IsValueGiven(v)) v *= 0.001;
                out.Put(item, kind, v);
            }
            if (out.given > 0 || c <= limit) out.Write(unit);
        }
    }
}

}  // namespace

FixedText<40> NameForFile(const FixedText<40>& name) {
    FixedText<40> text = name;
    if (text.IsNotGiven()) text(1) = ' ';
    return text;
}

void CopyHeatLoadColumns() {
    Tables& tables = propertyInputTables();
    const Int sets = std::clamp<Int>(tables.PropertyInputTableCounts(kTableBlockCount), 0, Tables::DataBlockCapacity);
    for (Int s = 1; s <= sets; ++s) {
        // As on import, a flow of 0 means no heat loads: the set's enthalpies
        // stay (copying the empty heat-load column lost them).
        if (!CarriesHeatLoads(tables, s)) continue;
        for (Int p = 1; p <= Tables::PointCount; ++p)
            tables.DataBlockPoints(p, kCurveEnthalpyColumn, s) = tables.DataBlockPoints(p, kHeatLoadColumn, s);
    }
}

void WriteDeckStreamLines(Int mode, Int unitSystemCode, Int streamSelector, Int unit, const StreamNames& streamNames) {
    if (mode == kPrepareStreamTables) {
        PrepareTables(unitSystemCode);
        return;
    }
    if (mode != kDeckStreamLines && mode != kProcessStreamLines) return;
    const Tables& tables = propertyInputTables();
    const Int sets = std::clamp<Int>(tables.PropertyInputTableCounts(kTableBlockCount), 0, Tables::DataBlockCapacity);
    for (Int s = 1; s <= sets; ++s) {
        const Int stream = NearestInteger(tables.DataBlockHeader(kHeaderStreamValue, s));
        if (stream == 0 || (streamSelector > 0 && streamSelector != stream)) continue;
        WriteDataSet(mode, unitSystemCode, s, stream, unit, streamNames);
    }
}

void WriteProcessStreamFile(Int streamCount, Int unit, const RealArray2<10, kStreamCapacity>& summary,
                            const StreamNames& streamNames) {
    WriteDeckStreamLines(kPrepareStreamTables, kUnitSystemInternalSI, 0, unit, streamNames);
    constexpr Int kMassFlow = 1, kHeatLoad = 2, kInletPressure = 3, kInletTemperature = 4, kInletQuality = 6,
                  kOutletPressure = 7, kOutletTemperature = 8, kOutletQuality = 10;
    const Int streams = std::clamp<Int>(streamCount, 0, 20);
    for (Int n = 1; n <= streams; ++n) {
        auto at = [&](Int k) { return summary(k, n); };
        // Pressures in kPa; a pressure loss only from two given pressures.
        const Real inlet = at(kInletPressure);
        const Real outlet = at(kOutletPressure);
        const Real inletKPa = IsValueGiven(inlet) ? 0.001 * inlet : NotGivenReal;
        const Real lossKPa = IsValueGiven(inlet) && IsValueGiven(outlet) ? 0.001 * (inlet - outlet) : NotGivenReal;
        const std::array<std::array<Real, 6>, 3> lines{{
            {static_cast<Real>(n), at(kMassFlow), at(kInletQuality), at(kOutletQuality), NotGivenReal, NotGivenReal},
            {at(kInletTemperature), at(kOutletTemperature), inletKPa, lossKPa, NotGivenReal, NotGivenReal},
            {at(kHeatLoad), NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal},
        }};
        numberedUnits.WriteRecord(unit, "");
        numberedUnits.WriteRecord(unit, "201 " + NameForFile(streamNames(n)).str());
        constexpr Int kLineNumbers[] = {202, 204, 205};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            FieldLine out{kProcessStreamLines, kUnitSystemInternalSI, LineLabel(kLineNumbers[i])};
            for (Int item = 1; item <= 6; ++item)
                out.Put(item, kKindDimensionless, lines[i][static_cast<std::size_t>(item - 1)]);
            if (out.given > 0) out.Write(unit);
        }
        WriteDeckStreamLines(kProcessStreamLines, kUnitSystemInternalSI, n, unit, streamNames);
    }
}

}  // namespace pf
