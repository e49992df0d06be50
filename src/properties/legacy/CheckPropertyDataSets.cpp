// The check of the property input on the legacy data-set path, once it has
// been loaded into the property work arrays: every value of every component
// set given as input against four limits, and every stream data set's liquid,
// vapour and T-h-x tables compacted (rows without data and repeated rows
// dropped) and handed to the set's item-by-item check. Sets lacking the phase
// data their phase needs are reported, faulty sets echoed, heat loads turned
// into specific enthalpies, and two-phase sets with fewer than two curve
// points flagged.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "properties/input/PropertyInputChecks.hpp"
#include "properties/legacy/LegacyDataSetInput.hpp"
#include "properties/legacy/LegacyPropertyInput.hpp"
#include "properties/reports/PropertyReports.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/units/ConvertUnits.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
using Input = PropertyInputStore;
//! The work table handed to the item-by-item check of a data set: the kept
//! rows of its liquid (lines 311-316), T-h-x (321-323) and vapour (331-335)
//! tables and the power-law A and n of the kept liquid rows (318, 319).
using DataSetCheckTable = LegacyPointColumns;

constexpr Int kPoints = Work::TablePoints;
constexpr Int kRows = Work::ComponentTableRows;

//! One row of the limit tables: the value's `QuantityKind`, its item code
//! (the magnitude names the input-line group, a negative code makes the value
//! optional), its item number and the four limits in SI.
struct LimitRow {
    Int kind;
    Int code;
    Int item;
    Real lowerPermitted;
    Real lowerExpected;
    Real upperExpected;
    Real upperPermitted;
};

// Item codes of the checks: 1 the saturated-liquid lines 41x (items above 6
// the saturation lines 42x), 3 the ideal-gas lines 43x, 10 the component
// header lines 402 to 405.
constexpr Int kSaturationLines = 1;
constexpr Int kIdealGasLines = 3;
constexpr Int kComponentLines = 10;
constexpr Int kOptionalDiffusion = -3;

//! The component constants as read from lines 403 and 405. The critical
//! temperature and pressure are checked twice: as optional values in place,
//! and, when the vapour-pressure equation is given, as required ones.
enum Constant : std::size_t {
    kMolecularWeightLimit,
    kCriticalTemperatureLimit,
    kCriticalPressureLimit,
    kCriticalDensityLimit,
    kAcentricFactorLimit,
    kDiffusionLimit,
    kRequiredCriticalTemperatureLimit,
    kRequiredCriticalPressureLimit,
    kCoefficientALimit,
};
constexpr std::array<LimitRow, 12> kConstantLimits{{
    {kKindDimensionless, kComponentLines, 1, 1.0, 2.0, 300.0, 1.0e5},      // molecular weight [kg/kmol]
    {kKindTemperature, -kComponentLines, 2, 5.0, 75.0, 750.0, 1.0e5},      // critical temperature [K]
    {kKindPressure, -kComponentLines, 3, 2.0e5, 1.0e6, 3.0e7, 1.0e9},      // critical pressure [Pa]
    {kKindDensity, -kComponentLines, 4, 100.0, 150.0, 800.0, 1.0e4},       // critical density [kg/m3]
    {kKindDimensionless, -kComponentLines, 5, -5.0, -0.4, 0.8, 5.0},       // acentric factor
    {kKindDimensionless, kOptionalDiffusion, 6, 0.1, 2.0, 300.0, 1.0e4},   // diffusion parameter
    {kKindTemperature, kComponentLines, 2, 5.0, 75.0, 750.0, 1.0e5},       // critical temperature, required
    {kKindPressure, kComponentLines, 3, 2.0e5, 1.0e6, 3.0e7, 1.0e9},       // critical pressure, required
    {kKindDimensionless, kComponentLines, 13, -12.0, -10.0, -6.0, -5.0},   // vapour-pressure coefficient A
    {kKindDimensionless, kComponentLines, 14, -6.0, -1.0, 3.0, 6.0},       // B
    {kKindDimensionless, kComponentLines, 15, -14.0, -8.0, 0.0, 9.0},      // C
    {kKindDimensionless, kComponentLines, 16, -100.0, -10.0, 10.0, 20.0},  // D
}};

//! The columns of the `SaturationTable`, by column. The vapour pressure is
//! optional when the vapour-pressure equation is given, the vapour enthalpy
//! when its first row is not: the caller sets the sign of those codes.
constexpr std::array<LimitRow, Work::SaturationColumns> kSaturationLimits{{
    {kKindTemperature, kSaturationLines, 1, 1.0, 75.0, 1000.0, 2000.0},          // temperature [K]
    {kKindDensity, kSaturationLines, 2, 10.0, 100.0, 3000.0, 1.0e4},             // liquid density [kg/m3]
    {kKindSpecificHeat, kSaturationLines, 3, 0.1, 500.0, 1.0e4, 1.0e5},          // liquid cp [J/(kg K)]
    {kKindViscosity, kSaturationLines, 4, 1.0e-7, 1.0e-5, 0.1, 99999.0},         // liquid viscosity [Pa s]
    {kKindConductivity, kSaturationLines, 5, 1.0e-4, 0.02, 2.0, 200.0},          // liquid conductivity [W/(m K)]
    {kKindSurfaceTension, -kSaturationLines, 6, 0.0, 1.0e-4, 0.1, 10.0},         // surface tension [N/m]
    {kKindPressure, kSaturationLines, 7, 1.0e-9, 100.0, 3.0e7, 1.0e8},           // vapour pressure [Pa]
    {kKindSpecificEnthalpy, kSaturationLines, 8, 0.0, 1.0e4, 2.5e6, 3.0e6},      // latent heat [J/kg]
    {kKindSpecificEnthalpy, kSaturationLines, 9, -1.0e9, -1.0e7, 1.0e7, 1.0e9},  // vapour enthalpy [J/kg]
}};
constexpr Int kVapourPressureColumn = 7;
constexpr Int kVapourEnthalpyColumn = 9;
//! Columns 2 to 6 (the liquid's) and 7 to 9 (the saturation line's) take a
//! missing row from the row before.
constexpr Int kLiquidColumnsEnd = 6;

//! The columns of the `IdealGasTable`. The enthalpy and the specific heat
//! share one code: the enthalpy's is optional unless it alone is given.
constexpr std::array<LimitRow, Work::IdealGasColumns> kIdealGasLimits{{
    {kKindTemperature, kIdealGasLines, 1, 1.0, 75.0, 1000.0, 2000.0},           // temperature [K]
    {kKindSpecificEnthalpy, -kIdealGasLines, 2, -1.0e9, -1.0e7, 1.0e7, 1.0e9},  // enthalpy [J/kg]
    {kKindSpecificHeat, kIdealGasLines, 3, 0.1, 500.0, 2.0e4, 1.0e5},           // specific heat [J/(kg K)]
    {kKindViscosity, kIdealGasLines, 4, 1.0e-8, 1.0e-6, 0.001, 0.01},           // viscosity [Pa s]
    {kKindConductivity, kIdealGasLines, 5, 1.0e-4, 0.005, 2.0, 20.0},           // conductivity [W/(m K)]
}};
constexpr Int kIdealGasEnthalpyColumn = 2;
constexpr Int kIdealGasSpecificHeatColumn = 3;

constexpr Int kLine403 = 403;
const PropertyCheckLabel kDiffusionLabel("Diffusion Parameter");

// Component data sources: input (1), a user bank (2) and a petroleum
// fraction (6) are checked here; -2 is a bank entry that was not found.
constexpr Int kLastInputComponentSource = 2;
constexpr Int kPetroleumSource = 6;
constexpr Int kSourceBankEntryMissing = -2;

// A data set made from its components.
constexpr Int kComponentDataSource = 3;

//! Rows closer than this in temperature [K] repeat each other; T-h-x points
//! also repeat when their qualities are this close.
constexpr Real kRepeatedTemperature_K = 0.001;
constexpr Real kRepeatedQuality = 1.0e-4;
//! The smallest enthalpy step between kept T-h-x points [J/kg], and the
//! fraction of the input's enthalpy span that is at least the step.
constexpr Real kSmallestEnthalpyStep_J_kg = 1.0;
constexpr Real kEnthalpyStepFraction = 1.0e-5;
//! The last kept liquid and vapour temperatures [K] and T-h-x point before the first.
constexpr Real kNoTemperatureYet_K = -1000.0;
constexpr Real kNoPointYet = 1.0e20;
//! A reference flow [kg/s] further than this from 1 and above the floor turns heat loads into enthalpies.
constexpr Real kHeatLoadFlowTolerance = 1.0e-4;
constexpr Real kSmallestFlow_kg_s = 1.0e-6;
//! The fewest T-h-x points of a two-phase set.
constexpr Int kFewestTwoPhasePoints = 2;

// Input columns of a data set in the property input store: the power-law A
// and n (lines 318, 319) and the second liquid's columns 2 to 6 (342 to 346).
constexpr Int kPowerLawAColumn = 18;
constexpr Int kPowerLawNColumn = 19;
constexpr Int kSecondLiquidFirstColumn = 42;
// Work-table lines of the kept rows.
constexpr Int kLiquidFirstLine = 311;
constexpr Int kThxFirstLine = 321;
constexpr Int kVapourFirstLine = 331;
constexpr Int kPowerLawALine = 318;
constexpr Int kPowerLawNLine = 319;

//! The thousands digit of a set's output code asks for the echo of its input.
constexpr Int kEchoDigit = 1;
//! Print modes from this one on keep the scratch unit for the echo.
constexpr Int kEchoOnBothUnitsFrom = 10;

constexpr std::string_view kNoPhaseMissing = "     ";

//! The context of the checks (the caller's, with the unit system of the set
//! in hand and the set's stream) and the caller's context of the echoes: one
//! page between them, so that the line counter and page number of whichever
//! printed last go on in the other.
class SharedPageContexts {
public:
    explicit SharedPageContexts(PropertyPrintContext& caller) : caller_(caller), own_(caller) {}
    ~SharedPageContexts() { Caller(); }
    SharedPageContexts(const SharedPageContexts&) = delete;
    SharedPageContexts& operator=(const SharedPageContexts&) = delete;

    //! The checks' context, in `unitSystem` with `stream` as word 8.
    PropertyPrintContext& Checks(Int unitSystem, Int stream) {
        Checks();
        own_(kContextUnitSystem) = unitSystem;
        own_(kContextLegacySet) = stream;
        return own_;
    }
    PropertyPrintContext& Checks() {
        if (!ownCurrent_) TakePage(caller_, own_);
        ownCurrent_ = true;
        return own_;
    }
    PropertyPrintContext& Caller() {
        if (ownCurrent_) TakePage(own_, caller_);
        ownCurrent_ = false;
        return caller_;
    }

private:
    static void TakePage(const PropertyPrintContext& from, PropertyPrintContext& to) {
        to(kContextLineCount) = from(kContextLineCount);
        to(kContextPageNumber) = from(kContextPageNumber);
    }
    PropertyPrintContext& caller_;
    PropertyPrintContext own_;
    bool ownCurrent_ = false;
};

void CheckValue(PropertyPrintContext& context, const LimitRow& row, Int code, Int layout, Int rowNumber, Int set,
                Real& value, RunStatus& status) {
    CheckPropertyInputValuePrinted(context, row.kind, code, layout, rowNumber, row.item, set, value, row.lowerPermitted,
                                   row.lowerExpected, row.upperExpected, row.upperPermitted, status);
}
void CheckValue(PropertyPrintContext& context, const LimitRow& row, Int layout, Int rowNumber, Int set, Real& value,
                RunStatus& status) {
    CheckValue(context, row, row.code, layout, rowNumber, set, value, status);
}

bool IsCheckedComponentSource(Int source) {
    return (source <= kLastInputComponentSource && source != kSourceBankEntryMissing) || source == kPetroleumSource;
}

//! A row j below the last takes into row j + 1 the values of columns
//! first..last that row j + 1 lacks, before row j is converted.
template <class Table>
void FillNextRow(Table& table, Int c, Int j, Int rows, Int first, Int last) {
    if (j >= rows) return;
    for (Int k = first; k <= last; ++k)
        if (!IsValueGiven(table(j + 1, k, c))) table(j + 1, k, c) = table(j, k, c);
}

void CheckComponentSet(SharedPageContexts& contexts, Int c, RunStatus& status) {
    Work& w = propertyWorkArrays();
    const Input& in = propertyInputStore();
    PropertyPrintContext& context = contexts.Checks(in.ComponentDataSetUnitCodes(c), 0);
    const Int layout = in.ComponentDataSetListForm(c);
    const Int errorsBefore = status(kRunErrors);
    Real criticalTemperature = w.ComponentCriticalTemperature(c);
    Real criticalPressure = w.ComponentCriticalPressure(c);

    CheckValue(context, kConstantLimits[kMolecularWeightLimit], layout, 0, c, w.ComponentMolecularWeight(c), status);
    CheckValue(context, kConstantLimits[kCriticalTemperatureLimit], layout, 0, c, w.ComponentCriticalTemperature(c),
               status);
    CheckValue(context, kConstantLimits[kCriticalPressureLimit], layout, 0, c, w.ComponentCriticalPressure(c), status);
    // The critical "volume" holds the input critical density until the
    // constants are completed.
    CheckValue(context, kConstantLimits[kCriticalDensityLimit], layout, 0, c, w.ComponentCriticalVolume(c), status);
    CheckValue(context, kConstantLimits[kAcentricFactorLimit], layout, 0, c, w.ComponentAcentricFactor(c), status);
    {
        const LimitRow& d = kConstantLimits[kDiffusionLimit];
        Real raw = in.ComponentDataSetRows(d.item, Input::ComponentLine403Row, c);
        Int integer = 0;
        CheckPropertyInputValue(context, d.code, d.kind, c, 0, kLine403, d.item, raw, w.ComponentDiffusionParameter(c),
                                integer, kDiffusionLabel, d.lowerPermitted, d.lowerExpected, d.upperExpected,
                                d.upperPermitted, status);
    }

    // With a vapour-pressure equation the critical point is required, and the
    // equation stands in for the table's vapour pressures.
    Int vapourPressureCode = kSaturationLines;
    if (IsValueGiven(w.VapourPressureCoefficients(c, 1))) {
        CheckValue(context, kConstantLimits[kRequiredCriticalTemperatureLimit], layout, 0, c, criticalTemperature,
                   status);
        CheckValue(context, kConstantLimits[kRequiredCriticalPressureLimit], layout, 0, c, criticalPressure, status);
        for (Int k = 1; k <= 4; ++k)
            CheckValue(context, kConstantLimits[kCoefficientALimit + static_cast<std::size_t>(k - 1)], layout, 0, c,
                       w.VapourPressureCoefficients(c, k), status);
        vapourPressureCode = -kSaturationLines;
    }
    const Int vapourEnthalpyCode =
        IsValueGiven(w.SaturationTable(1, kVapourEnthalpyColumn, c)) ? kSaturationLines : -kSaturationLines;

    const Int phase = w.ComponentPhaseIndicator(c);
    if (phase != kVapourOnly) {
        const Int rows = std::clamp<Int>(w.SaturationPointCount(c), 0, kRows);
        for (Int j = 1; j <= rows; ++j) {
            FillNextRow(w.SaturationTable, c, j, rows, 2, kLiquidColumnsEnd);
            for (Int k = 1; k <= kLiquidColumnsEnd; ++k)
                CheckValue(context, kSaturationLimits[static_cast<std::size_t>(k - 1)], layout, j, c,
                           w.SaturationTable(j, k, c), status);
            if (phase == kLiquidOnly) continue;
            FillNextRow(w.SaturationTable, c, j, rows, kLiquidColumnsEnd + 1, Work::SaturationColumns);
            for (Int k = kLiquidColumnsEnd + 1; k <= Work::SaturationColumns; ++k) {
                const LimitRow& row = kSaturationLimits[static_cast<std::size_t>(k - 1)];
                const Int code = k == kVapourPressureColumn   ? vapourPressureCode
                                 : k == kVapourEnthalpyColumn ? vapourEnthalpyCode
                                                              : row.code;
                CheckValue(context, row, code, layout, j, c, w.SaturationTable(j, k, c), status);
            }
        }
    }

    if (phase != kLiquidOnly) {
        // An ideal-gas table of enthalpies without specific heats needs its
        // enthalpies; otherwise it needs its specific heats.
        const bool enthalpiesAlone = IsValueGiven(w.IdealGasTable(1, kIdealGasEnthalpyColumn, c)) &&
                                     !IsValueGiven(w.IdealGasTable(1, kIdealGasSpecificHeatColumn, c));
        const Int rows = std::clamp<Int>(w.IdealGasPointCount(c), 0, kRows);
        for (Int j = 1; j <= rows; ++j) {
            FillNextRow(w.IdealGasTable, c, j, rows, 2, Work::IdealGasColumns);
            for (Int k = 1; k <= Work::IdealGasColumns; ++k) {
                const LimitRow& row = kIdealGasLimits[static_cast<std::size_t>(k - 1)];
                Int code = row.code;
                if (enthalpiesAlone && (k == kIdealGasEnthalpyColumn || k == kIdealGasSpecificHeatColumn)) code = -code;
                CheckValue(context, row, code, layout, j, c, w.IdealGasTable(j, k, c), status);
            }
        }
    }

    if (status(kRunErrors) > errorsBefore) PrintComponentData(contexts.Caller(), 0, kReportInputEcho, c, layout);
}

//! What the compaction of a data set's tables kept and counted.
struct KeptRows {
    Int liquidWithData = 0;
    Int vapourWithData = 0;
    Int liquid = 0;
    Int thx = 0;
    Int vapour = 0;
};

template <class Table>
bool RowHasData(const Table& table, Int q, Int s) {
    for (Int k = 2; k <= Table::Extent2; ++k)
        if (IsValueGiven(table(q, k, s))) return true;
    return false;
}

//! A set without first-liquid properties takes those of its second liquid,
//! at the curve's temperatures, for every point short of all vapour.
void TakeSecondLiquidAsLiquid(Work& w, Int s) {
    const Input& in = propertyInputStore();
    bool liquidGiven = false, secondGiven = false;
    for (Int q = 1; q <= kPoints; ++q) {
        liquidGiven = liquidGiven || RowHasData(w.LiquidTable, q, s);
        for (Int k = 2; k <= Work::LiquidColumns; ++k)
            secondGiven = secondGiven || IsValueGiven(in.StreamDataSetColumns(q, kSecondLiquidFirstColumn + k - 2, s));
    }
    if (liquidGiven || !secondGiven) return;
    const Work::ThxCurve& curve = w.Curves(s);
    for (Int q = 1; q <= kPoints; ++q) {
        if (curve.Quality(q) >= kVapourQualityLimit) continue;
        w.LiquidTable(q, 1, s) = curve.Temperature(q);
        for (Int k = 2; k <= Work::LiquidColumns; ++k)
            w.LiquidTable(q, k, s) = in.StreamDataSetColumns(q, kSecondLiquidFirstColumn + k - 2, s);
    }
}

//! The smallest enthalpy difference between kept T-h-x points, in the set's
//! input units: 1 J/kg, or a hundred-thousandth of the input's span when
//! that is larger.
Real EnthalpyStep(const Work::ThxCurve& curve, Int unitSystem) {
    Real lowest = 0.0, highest = 0.0;
    bool any = false;
    for (Int q = 1; q <= kPoints; ++q) {
        const Real h = curve.SpecificEnthalpy(q);
        if (!IsValueGiven(h)) continue;
        lowest = any ? std::min(lowest, h) : h;
        highest = any ? std::max(highest, h) : h;
        any = true;
    }
    const Real step = std::max(kSmallestEnthalpyStep_J_kg, kEnthalpyStepFraction * (highest - lowest));
    return ConvertUnits(kKindSpecificEnthalpy, kUnitSystemInternalSI, unitSystem, step);
}

//! Moves a table's rows with data into the work table's columns from
//! `firstLine` on, dropping a row whose temperature repeats the last kept
//! one; a kept row's missing values come from the row kept before it. The
//! store's rows are cleared: the set's check fills them from the work table.
template <class Table>
void KeepRow(Table& table, Int q, Int s, DataSetCheckTable& kept, Int firstLine, Int& keptCount, Int& withData,
             Real& lastTemperature) {
    const bool data = RowHasData(table, q, s);
    if (data) ++withData;
    if (data && std::fabs(table(q, 1, s) - lastTemperature) >= kRepeatedTemperature_K) {
        const Int r = ++keptCount;
        for (Int k = 1; k <= Table::Extent2; ++k) {
            Real& cell = kept(r, firstLine + k - 1);
            cell = table(q, k, s);
            if (r >= 2 && !IsValueGiven(cell)) cell = kept(r - 1, firstLine + k - 1);
        }
        lastTemperature = table(q, 1, s);
    }
}

KeptRows CompactTables(Work& w, Int s, DataSetCheckTable& kept) {
    const Input& in = propertyInputStore();
    Work::ThxCurve& curve = w.Curves(s);
    const Real step = EnthalpyStep(curve, in.StreamDataSetUnitCodes(s));
    KeptRows n;
    Real lastLiquid = kNoTemperatureYet_K, lastVapour = kNoTemperatureYet_K;
    Real lastT = kNoPointYet, lastH = kNoPointYet, lastX = kNoPointYet;
    for (Int q = 1; q <= kPoints; ++q) {
        const Int liquidBefore = n.liquid;
        KeepRow(w.LiquidTable, q, s, kept, kLiquidFirstLine, n.liquid, n.liquidWithData, lastLiquid);
        if (n.liquid > liquidBefore) {
            kept(n.liquid, kPowerLawALine) = in.StreamDataSetColumns(q, kPowerLawAColumn, s);
            kept(n.liquid, kPowerLawNLine) = in.StreamDataSetColumns(q, kPowerLawNColumn, s);
        }
        for (Int k = 1; k <= Work::LiquidColumns; ++k) w.LiquidTable(q, k, s) = NotGivenReal;

        const Real T = curve.Temperature(q), h = curve.SpecificEnthalpy(q), x = curve.Quality(q);
        if (IsValueGiven(T) && IsValueGiven(h) && std::fabs(h - lastH) >= step &&
            (std::fabs(T - lastT) >= kRepeatedTemperature_K || std::fabs(x - lastX) >= kRepeatedQuality)) {
            ++n.thx;
            kept(n.thx, kThxFirstLine) = T;
            kept(n.thx, kThxFirstLine + 1) = h;
            kept(n.thx, kThxFirstLine + 2) = x;
            lastT = T;
            lastH = h;
            lastX = x;
        }

        KeepRow(w.VapourTable, q, s, kept, kVapourFirstLine, n.vapour, n.vapourWithData, lastVapour);
        for (Int k = 1; k <= Work::VapourColumns; ++k) w.VapourTable(q, k, s) = NotGivenReal;
    }
    return n;
}

//! From the last kept row back to the first, a missing value takes the one
//! of the row after it.
void FillBackwards(DataSetCheckTable& kept, Int rows, Int firstLine, Int lastLine) {
    for (Int r = rows - 1; r >= 1; --r)
        for (Int line = firstLine; line <= lastLine; ++line)
            if (!IsValueGiven(kept(r, line))) kept(r, line) = kept(r + 1, line);
}

//! The phase data a stream's first set lacks, five characters; blank when none.
std::string_view MissingPhaseData(const Work& w, Int s, Int liquidRows, Int vapourRows) {
    const Int phase = w.SetPhaseIndicator(s);
    const Int points = w.Curves(s).LevelPointCount;
    std::string_view missing = kNoPhaseMissing;
    if (w.SetStreamDataSource(s) <= kLastInputCurveSource) {
        if (phase != kVapourOnly && liquidRows == 0) missing = "Liq. ";
        if (phase != kLiquidOnly && vapourRows == 0) missing = "Vap. ";
        if (phase == kTwoPhase && points == 0) missing = "T-h-x";
        if (phase == kTwoPhase && liquidRows == 0 && vapourRows == 0) missing = "L+Vap";
    } else if (w.ThxCode(s) > kPlainThxCode && phase == kTwoPhase && points == 0) {
        missing = "T-h  ";
    }
    return missing;
}

void CheckDataSet(SharedPageContexts& contexts, const PropertyPackageJob& job, Int s, RunStatus& status) {
    Work& w = propertyWorkArrays();
    const Input& in = propertyInputStore();
    const Int n = w.SetStream(s);
    PropertyPrintContext& context = contexts.Checks(in.StreamDataSetUnitCodes(s), n);
    const Int errorsBefore = status(kRunErrors);

    // A set declared as input without any property table, in a stream with
    // component data, is generated from those data.
    if (w.SetStreamDataSource(s) == kDirectInputSource && w.LiquidPointCount(s) < 1 && w.VapourPointCount(s) < 1 &&
        w.StreamFirstComponent(n) > 0) {
        w.SetStreamDataSource(s) = kComponentDataSource;
        const std::array<Int, 1> newSource{kComponentDataSource};
        WritePropertyPackageMessage(context, msg::DataSourceReset, s, 0.0, kNoPhaseMissing, newSource, {}, status);
    }
    if (w.SetStreamDataSource(s) > kLastInputCurveSource && w.ThxCode(s) == kPlainThxCode) return;

    DataSetCheckTable kept;
    TakeSecondLiquidAsLiquid(w, s);
    const KeptRows rows = CompactTables(w, s, kept);
    Work::ThxCurve& curve = w.Curves(s);
    if ((rows.liquidWithData > 0 && rows.liquidWithData != rows.liquid) || curve.LevelPointCount != rows.thx ||
        (rows.vapourWithData > 0 && rows.vapourWithData != rows.vapour))
        RecordMessage(msg::PropertyPointsRemoved, status, n, 0, 0, 0, w.LevelPressure(s));
    w.LiquidPointCount(s) = rows.liquid;
    curve.LevelPointCount = rows.thx;
    w.VapourPointCount(s) = rows.vapour;
    FillBackwards(kept, rows.liquid, kLiquidFirstLine + 1, kLiquidFirstLine + Work::LiquidColumns - 1);
    FillBackwards(kept, rows.vapour, kVapourFirstLine + 1, kVapourFirstLine + Work::VapourColumns - 1);

    const bool generated = w.SetStreamDataSource(s) > kLastInputCurveSource;
    const Int liquidRows = generated ? 0 : rows.liquid;
    const Int vapourRows = generated ? 0 : rows.vapour;
    const Int firstSet = w.StreamLevelRange(kRangeFirstSet, n);
    const Int level = firstSet == w.StreamLevelRange(kRangeLastSet, n) ? 0 : s + 1 - firstSet;
    CheckLegacyDataSetInput(context, s, level, liquidRows, curve.LevelPointCount, vapourRows, kept, status);

    const std::string_view missing = MissingPhaseData(w, s, liquidRows, vapourRows);
    if (missing != kNoPhaseMissing && level < 2)
        WritePropertyPackageMessage(contexts.Checks(), msg::NoUsablePropertyData, n, 0.0, missing, {}, {}, status);

    if (status(kRunErrors) > errorsBefore) {
        PrintStreamPropertyInput(contexts.Caller(), s);
    } else if (w.DataSetOutputCode(kEchoDigit, s) > 0) {
        PropertyPrintContext& caller = contexts.Caller();
        const Int scratch = caller(kContextScratchUnit);
        if (job(kJobPrintMode) < kEchoOnBothUnitsFrom) caller(kContextScratchUnit) = 0;
        PrintStreamPropertyInput(caller, s);
        caller(kContextScratchUnit) = scratch;
    }

    // Heat loads given with a reference flow become specific enthalpies.
    const Real flow = w.HeatLoadReferenceFlow(s);
    const Int points = std::clamp<Int>(curve.LevelPointCount, 0, Work::CurveSlots);
    if (points > 0 && std::fabs(flow - 1.0) >= kHeatLoadFlowTolerance && flow > kSmallestFlow_kg_s)
        for (Int q = 1; q <= points; ++q) curve.SpecificEnthalpy(q) /= flow;

    if ((w.SetPhaseIndicator(s) == kTwoPhase || (w.LiquidPointCount(s) > 0 && w.VapourPointCount(s) > 0)) &&
        curve.LevelPointCount < kFewestTwoPhasePoints)
        RecordMessage(msg::TwoPhaseSetTooShort, status, n, 0, 0, 0, w.LevelPressure(s));
}

}  // namespace

void CheckPropertyDataSets(PropertyPrintContext& context, PropertyPackageJob& job, RunStatus& status) {
    Work& w = propertyWorkArrays();
    const Input& in = propertyInputStore();
    SharedPageContexts contexts(context);

    // The counts come from the loader; the stores hold no more than their capacities.
    const Int components = std::clamp<Int>(in.ComponentSetTotal, 0, Work::Components);
    for (Int c = 1; c <= components; ++c)
        if (IsCheckedComponentSource(w.ComponentDataSource(c))) CheckComponentSet(contexts, c, status);

    // Every set that belongs to a stream: the loader adds sets of its own
    // after those of the input for streams the input gave none.
    for (Int s = 1; s <= Work::DataSets; ++s) {
        const Int n = w.SetStream(s);
        if (n >= 1 && n <= Work::Streams) CheckDataSet(contexts, job, s, status);
    }
}

}  // namespace pf
