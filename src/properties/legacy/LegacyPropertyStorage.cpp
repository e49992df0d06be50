// The legacy starting state of the property work arrays and the load of the
// property input store's sets into them.
#include "properties/legacy/LegacyPropertyStorage.hpp"

#include <algorithm>
#include <cmath>

#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
using Input = PropertyInputStore;

constexpr Int kLine405Values = 4;
constexpr Int kPetroleumValues = 4;

// Rows of a component set in the store: lines 403 to 405, then the 410, 420
// and 430 groups (twelve rows each).
constexpr Int kLine403Row = Input::ComponentLine403Row;
// The header block ends at row 23. From row 24 the three groups follow without a gap, twelve rows
// of six items each: rows 24 to 35, 36 to 47 and 48 to 59.
constexpr Int kLine404Row = 22;
constexpr Int kLine405Row = 23;
constexpr Int kSaturationLiquidRow = 24;  // 410 group: saturation columns 1-6
constexpr Int kSaturationVapourRow = 36;  // 420 group: saturation columns 7-9
constexpr Int kIdealGasRow = 48;          // 430 group
constexpr Int kSaturationLiquidColumns = 6;
constexpr Int kSaturationVapourColumns = 3;
constexpr Int kSurfaceTensionColumn = 6;

// Rows of a stream data set in the store: the liquid (31x), T-h-x (32x) and
// vapour (33x) blocks.
constexpr Int kLiquidBlockRow = 4;
// Each block takes 24 rows, since 24 points of six values are 144 values at six to a row: liquid
// in rows 4 to 27, T-h-x in 28 to 51, vapour in 52 to 75.
constexpr Int kThxBlockRow = 28;
constexpr Int kVapourBlockRow = 52;
constexpr Int kLine304Row = 3;
constexpr Int kEnthalpyFormItem = 3;
//! Line 304 item 3 = 5: the enthalpies are the values of line 310.
constexpr Int kEnthalpiesFromLine310 = 5;
constexpr Int kLine310Column = 10;
constexpr Int kLine342Column = 42;
constexpr Int kDensityColumn = 2;

constexpr Int kItems = Input::ItemsPerRow;
constexpr Int kPoints = Work::TablePoints;
constexpr Int kRows = Work::ComponentTableRows;
//! A layout flag of 1: each line holds one column of a table.
constexpr Int kColumnLayout = 1;

// Legacy starting values.
constexpr Int kDefaultDataSource = 1;
constexpr Real kDefaultPhase = 2.0;
constexpr Real kDefaultLevelPressure_Pa = 1.0e5;
constexpr Real kDefaultHeatLoadFlow = 1.0;
constexpr Int kGeneratedCurveSource = 3;
constexpr Int kDefaultOutputCode[Work::OutputDigits] = {0, 1, 0, 0};
constexpr Real kLowestDensity = 1.0e-10;

//! Value number v (1-based) of a block of six-item rows from `row` on.
Real StreamBlock(Int set, Int row, Int v) {
    // Value 8 gives item (8 - 1) % 6 + 1 = 2 of row `row` + 1. Subtracting 1 first keeps value 6
    // in the first row as its item 6.
    return propertyInputStore().StreamDataSetRows((v - 1) % kItems + 1, row + (v - 1) / kItems, set);
}
Real ComponentBlock(Int set, Int row, Int v) {
    return propertyInputStore().ComponentDataSetRows((v - 1) % kItems + 1, row + (v - 1) / kItems, set);
}
//! Column c at point p of a stream block: column after column (24 a column)
//! in column layout, six columns a point in point layout.
Real StreamValue(Int set, Int row, Int c, Int p, bool columnLayout) {
    // In column layout a column fills four rows, so column 2 at point 1 is value 25, item 1 of the
    // fifth row. In point layout the same quantity is value 2, item 2 of the first row.
    return StreamBlock(set, row, columnLayout ? (c - 1) * kPoints + p : (p - 1) * kItems + c);
}
//! Column k at temperature t of a component group (twelve a column).
Real ComponentValue(Int set, Int row, Int k, Int t, bool columnLayout) {
    // The same mapping with twelve temperatures: column 2 at temperature 1 is value 13 in column
    // layout, which is item 1 of the third row, and value 2 in point layout.
    return ComponentBlock(set, row, columnLayout ? (k - 1) * kRows + t : (t - 1) * kItems + k);
}

void ResetStreams(Work& w) {
    for (Int s = 1; s <= Work::Streams; ++s) {
        // Zero in these words means that the stream has no data set yet; the loader relies on it
        // to recognise the first set it takes and the streams that need a set of their own.
        for (Int i = 1; i <= Work::LevelRangeWords; ++i) w.StreamLevelRange(i, s) = 0;
        w.StreamFirstComponent(s) = 0;
        w.StreamLastComponent(s) = 0;
        // One loop clears both directions of the component map: `c` is a component number in
        // PositionOfComponent and a position in ComponentByPosition. A 0 in either means no
        // assignment.
        for (Int c = 1; c <= Work::Components; ++c) {
            w.PositionOfComponent(c, s) = 0;
            w.StreamMassFractions(c, s) = 0.0;
            w.StreamMoleFractions(c, s) = 0.0;
            w.ComponentByPosition(c, s) = 0;
        }
        w.StreamSlotKind(s) = 0;
        w.StreamParent(s) = 0;
        w.StreamSlotWord(s) = 0;
        w.NewtonianFlag(s) = 1;
        // Every stream asks for ZAK40 and counts as a path-2 stream until the
        // loader finds a data source that rules it out.
        w.Zak40Request(s) = 1;
        w.LegacyStreamFlag(s) = 1;
        w.StreamSlotFactor(s) = NotGivenReal;
        for (Int i = 1; i <= 4; ++i) {
            w.SlotFirstEndState(i, s) = NotGivenReal;
            w.SlotSecondEndState(i, s) = NotGivenReal;
        }
        for (Int i = 1; i <= 2; ++i) {
            w.ViscosityRatioRange(i, s) = NotGivenReal;
            w.ViscosityBandRange(i, s) = NotGivenReal;
        }
        w.ViscosityRatioFlag(s) = 0;
        w.ViscosityBandFlag(s) = 0;
    }
    w.TwoLiquidViscosityModel = 0;
}

// Only the counts, codes and some of the constants are reset. The saturation and ideal-gas tables
// keep their contents, so a count of 0 is what marks them empty until LoadComponentSet overwrites
// them.
void ResetComponents(Work& w) {
    for (Int c = 1; c <= Work::Components; ++c) {
        w.ComponentDataSource(c) = kDefaultDataSource;
        w.ComponentDatabankCode(c) = 0;
        w.SaturationPointCount(c) = 0;
        w.IdealGasPointCount(c) = 0;
        w.Zak40TableFlag(c) = 0;
        w.ComponentConstants(kConstantPhaseIndicator, c) = kDefaultPhase;
        w.ComponentBankCopyFlag(c) = 0;
        w.ComponentConstants(kConstantTripleTemperature, c) = 0.0;
        w.ComponentConstants(kConstantTripleLogPressure, c) = 0.0;
        for (Int i = 0; i < kLine405Values; ++i) w.ComponentConstants(kConstantFirstLine405 + i, c) = NotGivenReal;
        // Interaction parameters start at 0 rather than not given, so a pair that no input line or
        // built-in value sets later keeps a parameter of 0.
        for (Int j = 1; j <= Work::Components; ++j) w.InteractionParameters(c, j) = 0.0;
    }
}

// Marks every value of one set as not given, whatever the table's size: the bounds come from the
// table type, whose third subscript must be the set.
template <class Table>
void FillSet(Table& table, Int set) {
    for (Int c = 1; c <= Table::Extent2; ++c)
        for (Int q = 1; q <= Table::Extent1; ++q) table(q, c, set) = NotGivenReal;
}

void ResetDataSets(Work& w) {
    for (Int k = 1; k <= Work::DataSets; ++k) {
        w.LevelPressure(k) = kDefaultLevelPressure_Pa;
        w.HeatLoadReferenceFlow(k) = kDefaultHeatLoadFlow;
        w.SetPhaseIndicator(k) = kTwoPhase;
        w.SetStreamDataSource(k) = kGeneratedCurveSource;
        w.ThxCode(k) = kPlainThxCode;
        for (Int d = 1; d <= Work::OutputDigits; ++d) w.DataSetOutputCode(d, k) = kDefaultOutputCode[d - 1];
        // These words all start at 0. For SetStream that has a meaning of its own: the loader
        // skips a data set whose stream is still 0 as not taken.
        for (Int* word :
             {&w.BankCopyFlag(k), &w.PressureDependenceCode(k), &w.LiquidPointCount(k), &w.VapourPointCount(k),
              &w.SecondLiquidFlag(k), &w.SecondLiquidPointCount(k), &w.SetStream(k), &w.BankSetNumber(k),
              &w.CompositionBasisFlag(k), &w.MolecularWeightSource(k), &w.PhaseComponentCount(k),
              &w.NonNewtonianFlag(k), &w.StreamFluidType(k), &w.VleMethodCode(k), &w.SetComponentCount(k),
              &w.SetDatabankCode(k), &w.SetCodeWord(k), &w.VapourCheckReportCode(k)})
            *word = 0;
        for (Int i = 1; i <= Work::Zak40RecordWords; ++i) w.Zak40Record(i, k) = 0;
        // The curve, its derivatives, the liquid split and the mass-transfer
        // data: reals not given, indices and codes 0.
        w.Curves(k) = Work::ThxCurve{};
        // Assigning a fresh value-initialised record replaces every member at once, so nothing of
        // an earlier run survives in it.
        w.Derivatives(k) = Work::CurveDerivatives{};
        w.LiquidSplits(k) = Work::SecondLiquidSplit{};
        w.MassTransfer(k) = Work::MassTransferData{};
        FillSet(w.LiquidTable, k);
        FillSet(w.VapourTable, k);
        FillSet(w.SecondLiquidTable, k);
        FillSet(w.NonNewtonianParameters, k);
        FillSet(w.TableMolecularWeight, k);
        FillSet(w.PhaseEnthalpyColumns, k);
        FillSet(w.PhaseEnthalpyInputColumns, k);
        for (Int n = 1; n <= Work::CurveSlots; ++n) {
            w.SecondLiquidMolecularWeight(n, k) = NotGivenReal;
            w.SecondLiquidEnthalpy(n, k) = NotGivenReal;
            w.SecondLiquidFractionTable(n, k) = NotGivenReal;
            w.PseudoCriticalTemperature(n, k) = NotGivenReal;
            w.TemperatureError(n, k) = NotGivenReal;
            w.QualityError(n, k) = NotGivenReal;
        }
        for (Int i = 1; i <= 2; ++i) {
            w.BubbleDewTemperatureGradient(i, k) = NotGivenReal;
            w.BubbleDewEnthalpyGradient(i, k) = NotGivenReal;
            w.VapourCheckPair(i, k) = NotGivenReal;
            w.DataSetTemperatureLimits(i, k) = NotGivenReal;
        }
        w.VapourCheckValue(k) = NotGivenReal;
        // These words are indexed by stream while the loop runs over the data sets, so the guard
        // keeps the subscript within the streams.
        if (k <= Work::Streams) {
            w.StreamComponentTotal(k) = 0;
            w.StreamTwoPhaseFlag(k) = 0;
            w.LegacyNonNewtonianWord(k) = 0;
        }
    }
    for (Int s = 1; s <= Work::Streams; ++s) {
        w.StreamCriticalPressure(s) = NotGivenReal;
        w.StreamCriticalTemperature(s) = NotGivenReal;
        w.StreamMolecularWeight(s) = NotGivenReal;
    }
}

void LoadComponentSet(Work& w, Int c) {
    const Input& p = propertyInputStore();
    constexpr Int kLine403Columns[] = {kConstantMolecularWeight, kConstantCriticalTemperature,
                                       kConstantCriticalPressure, kConstantCriticalVolume, kConstantAcentricFactor};
    for (Int i = 1; i <= 5; ++i)
        w.ComponentConstants(kLine403Columns[i - 1], c) = p.ComponentDataSetRows(i, kLine403Row, c);
    // The subscripts are swapped here: the component comes first in ComponentReportValues but last
    // in the store.
    for (Int i = 1; i <= kPetroleumValues; ++i)
        w.ComponentReportValues(c, i) = p.ComponentDataSetRows(i, kLine404Row, c);
    for (Int i = 1; i <= kLine405Values; ++i)
        w.ComponentConstants(kConstantFirstLine405 + i - 1, c) = p.ComponentDataSetRows(i, kLine405Row, c);

    // One layout flag governs all three groups of the set; they cannot be given in different
    // layouts.
    const bool columns = p.ComponentDataSetListForm(c) == kColumnLayout;
    for (Int t = 1; t <= kRows; ++t) {
        for (Int k = 1; k <= kSaturationLiquidColumns; ++k)
            w.SaturationTable(t, k, c) = ComponentValue(c, kSaturationLiquidRow, k, t, columns);
        // Columns 1 to 3 of the 420 group become columns 7 to 9 of the saturation table, after the
        // six of the 410 group.
        for (Int k = 1; k <= kSaturationVapourColumns; ++k)
            w.SaturationTable(t, kSaturationLiquidColumns + k, c) =
                ComponentValue(c, kSaturationVapourRow, k, t, columns);
        for (Int k = 1; k <= Work::IdealGasColumns; ++k)
            w.IdealGasTable(t, k, c) = ComponentValue(c, kIdealGasRow, k, t, columns);
    }
    // The counts follow the data just loaded, not those of an earlier load.
    w.SaturationPointCount(c) = 0;
    w.IdealGasPointCount(c) = 0;
    w.Zak40TableFlag(c) = 0;
    for (Int t = 1; t <= kRows; ++t) {
        // The count is the last row with a temperature, not the number of temperatures: with rows
        // 1, 2 and 4 given it is 4, and the gap at row 3 is counted.
        if (IsValueGiven(w.SaturationTable(t, 1, c))) w.SaturationPointCount(c) = t;
        // An ideal-gas row with data but no temperature borrows the saturation temperature of the
        // same row. This must come before the count below, or such a row would not be counted.
        if (!IsValueGiven(w.IdealGasTable(t, 1, c)) && IsValueGiven(w.IdealGasTable(t, 2, c)))
            w.IdealGasTable(t, 1, c) = w.SaturationTable(t, 1, c);
        if (IsValueGiven(w.IdealGasTable(t, 1, c))) w.IdealGasPointCount(c) = t;
        // The saturation count equals `t` only when row `t` itself has a temperature, so a surface
        // tension without one does not raise the flag. A single complete row is enough.
        if (w.SaturationPointCount(c) == t && IsValueGiven(w.SaturationTable(t, kSurfaceTensionColumn, c)))
            w.Zak40TableFlag(c) = 1;
    }
}

// Copies the three tables of set `s`, fills missing temperatures from one table to another, then
// counts the points. With `deriveCodes` it also sets the phase and data source from what it found;
// without, both keep their values.
void LoadDataSet(Work& w, Int s, bool deriveCodes) {
    const Input& p = propertyInputStore();
    const bool columns = p.StreamDataSetListForm(s) == kColumnLayout;
    Work::ThxCurve& curve = w.Curves(s);
    for (Int q = 1; q <= kPoints; ++q) {
        for (Int c = 1; c <= Work::LiquidColumns; ++c)
            w.LiquidTable(q, c, s) = StreamValue(s, kLiquidBlockRow, c, q, columns);
        curve.Temperature(q) = StreamValue(s, kThxBlockRow, 1, q, columns);
        curve.SpecificEnthalpy(q) = StreamValue(s, kThxBlockRow, 2, q, columns);
        curve.Quality(q) = StreamValue(s, kThxBlockRow, 3, q, columns);
        for (Int c = 1; c <= Work::VapourColumns; ++c)
            w.VapourTable(q, c, s) = StreamValue(s, kVapourBlockRow, c, q, columns);
    }
    // All 24 enthalpies are replaced, given or not, and only in column layout. The step has to
    // precede the point loop, which tests the enthalpies to fill temperatures and to count.
    if (columns && std::lround(p.StreamDataSetRows(kEnthalpyFormItem, kLine304Row, s)) == kEnthalpiesFromLine310)
        for (Int q = 1; q <= kPoints; ++q) curve.SpecificEnthalpy(q) = p.StreamDataSetColumns(q, kLine310Column, s);

    // The counts follow the data just loaded, not those of an earlier load.
    curve.LevelPointCount = 0;
    w.LiquidPointCount(s) = 0;
    w.VapourPointCount(s) = 0;
    bool anyTemperature = false, notAllVapour = false, notAllLiquid = false;
    for (Int q = 1; q <= kPoints; ++q) {
        // The order of these three fills matters. A temperature of 350 given only in the liquid
        // table passes to the curve if the point has an enthalpy, and from there to the vapour
        // table if that has a density. One given only in the vapour table is not passed on.
        if (!IsValueGiven(curve.Temperature(q)) && IsValueGiven(curve.SpecificEnthalpy(q)))
            curve.Temperature(q) = w.LiquidTable(q, 1, s);
        if (!IsValueGiven(w.LiquidTable(q, 1, s)) && IsValueGiven(w.LiquidTable(q, kDensityColumn, s)))
            w.LiquidTable(q, 1, s) = curve.Temperature(q);
        if (!IsValueGiven(w.VapourTable(q, 1, s)) && IsValueGiven(w.VapourTable(q, kDensityColumn, s)))
            w.VapourTable(q, 1, s) = curve.Temperature(q);
        // A curve point needs both temperature and enthalpy, while the liquid and vapour points
        // below need a temperature only. All three counts are the last such position, so gaps
        // before it are included.
        if (IsValueGiven(curve.Temperature(q)) && IsValueGiven(curve.SpecificEnthalpy(q))) curve.LevelPointCount = q;
        if (IsValueGiven(w.LiquidTable(q, 1, s))) w.LiquidPointCount(s) = q;
        if (IsValueGiven(w.VapourTable(q, 1, s))) w.VapourPointCount(s) = q;
        if (IsValueGiven(curve.Temperature(q))) anyTemperature = true;
        // A point without a quality says nothing about the phase. If no quality is given at all,
        // both flags stay false and the tables alone decide.
        if (IsValueGiven(curve.Quality(q))) {
            if (curve.Quality(q) < kVapourQualityLimit) notAllVapour = true;
            if (curve.Quality(q) > kLiquidQualityLimit) notAllLiquid = true;
        }
    }
    if (!deriveCodes || !anyTemperature) return;
    // Both this test and the next hold when there are temperatures but no qualities and no liquid
    // or vapour points; the later assignment then wins and the set becomes liquid only.
    if (!notAllVapour && w.LiquidPointCount(s) == 0) w.SetPhaseIndicator(s) = kVapourOnly;
    if (!notAllLiquid && w.VapourPointCount(s) == 0) w.SetPhaseIndicator(s) = kLiquidOnly;
    // A curve alone leaves the data source as it was; at least one liquid or vapour point is
    // needed to mark the set as direct input.
    if (w.LiquidPointCount(s) > 0 || w.VapourPointCount(s) > 0) w.SetStreamDataSource(s) = kDirectInputSource;
}

//! The sets a selector names: every set up to `count`, set n, or none.
std::pair<Int, Int> SelectedRange(Int selector, Int count, Int capacity) {
    // The pair is first and last, both included. A count of 50 with a capacity of 40 gives 1 to
    // 40, and a count of 0 gives 1 to 0, for which the caller's loop does not run.
    if (selector == kSelectAllSets) return {1, std::min(count, capacity)};
    // A single set is checked against the capacity only, so set n is loaded even when it lies
    // above the store's count.
    if (selector >= 1 && selector <= capacity) return {selector, selector};
    return {1, 0};
}

}  // namespace

void ResetPropertyStorage(Int setSelector, Int componentSelector) {
    Work& w = propertyWorkArrays();
    Input& p = propertyInputStore();
    const bool all = setSelector == kSelectAllSets || componentSelector == kSelectAllSets;
    // A positive selector skips this whole block, so reloading one set leaves the other sets and
    // the streams alone. It also means that a positive selector paired with -1 loads every set of
    // the other kind without a reset.
    if (setSelector <= 0 && componentSelector <= 0) {
        if (setSelector == kSelectAllSets) ResetStreams(w);
        if (all) ResetComponents(w);
        if (setSelector == kSelectAllSets) ResetDataSets(w);
        // The caps are written back to the store, so later readers of these counts see them too,
        // not only the loads below.
        p.ComponentDataSetCount = std::min(p.ComponentDataSetCount, Input::ComponentSetCapacity);
        p.StreamDataSetCount = std::min(p.StreamDataSetCount, Input::StreamSetCapacity);
        p.InteractionRowCount = std::min(p.InteractionRowCount, Input::InteractionCapacity);
        if (all) w.Flash = Work::FlashWorkspace{};
    }
    const auto [firstComponent, lastComponent] =
        SelectedRange(componentSelector, p.ComponentDataSetCount, Work::Components);
    for (Int c = firstComponent; c <= lastComponent; ++c) LoadComponentSet(w, c);
    const auto [firstSet, lastSet] = SelectedRange(setSelector, p.StreamDataSetCount, Work::DataSets);
    // The loader reloads a single set after it has checked that set's header. Deriving the codes
    // then would overwrite the phase and data source the header gave, hence only with -1.
    for (Int s = firstSet; s <= lastSet; ++s) LoadDataSet(w, s, setSelector == kSelectAllSets);
}

void ScanFirstSetDensityInput(Int, Int, Int& liquidDensityGiven, Int& vapourDensityGiven,
                              Int& secondLiquidDensityGiven) {
    liquidDensityGiven = 0;
    vapourDensityGiven = 0;
    secondLiquidDensityGiven = 0;
    constexpr Int kFirstSet = 1;
    for (Int q = 1; q <= kPoints; ++q) {
        // Column 2 in column layout is values 25 to 48 of the block, so the scan reads rows 8 to
        // 11 for the liquid and, on the next line, rows 56 to 59 for the vapour. One value above
        // the limit settles the answer.
        if (StreamValue(kFirstSet, kLiquidBlockRow, kDensityColumn, q, true) > kLowestDensity) liquidDensityGiven = 1;
        if (StreamValue(kFirstSet, kVapourBlockRow, kDensityColumn, q, true) > kLowestDensity) vapourDensityGiven = 1;
        if (propertyInputStore().StreamDataSetColumns(q, kLine342Column, kFirstSet) > kLowestDensity)
            secondLiquidDensityGiven = 1;
    }
}

}  // namespace pf
