// The phase composition report of a curve made by phase equilibrium: at each
// curve temperature the share of the feed in the liquid (or the vapour) and
// each component's mass and mole percentage in that phase, framed by the
// bubble and dew points; a single component gets one statement instead. It
// reads the flash workspace as the curve generation of the set in hand left it.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "properties/reports/PropertyReportUnits.hpp"
#include "properties/reports/PropertyReports.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

//! Unit selectors: 0 nothing, 1 main unit only, 2 scratch unit only, other both.

//! A bubble or dew temperature at or below this [K] was not found.
constexpr Real kNotFound_K = 1.0;
//! A first-point vapour fraction below this makes a one-phase curve liquid.
constexpr Real kLiquidVapourFraction = 0.01;
constexpr Int kComponentsPerCaptionLine = 8;
constexpr Int kLinesForSingleComponent = 5;
constexpr Int kLinesAroundLiquidTable = 10;
constexpr Int kLinesOfLiquidOnlyTable = 3;
constexpr Int kLinesAroundVapourTable = 7;
constexpr Int kLinesAroundVapourOnlyTable = 9;

//! The layouts of one pass: the wide main-unit ones or the 80-column ones.
struct Layouts {
    std::string_view captions;
    std::string_view abLine;
    std::string_view pointRow;
    std::string_view fullLine;   //!< the 100 % line
    std::string_view emptyLine;  //!< the 0 % line
    bool numbersTwice;           //!< the 80-column captions give each number twice
};

// The lead of a line fills 21 columns, in a point row 2X,F7.2,2X,F6.2,4X, and a component takes 14
// more, so that names, A/B marks and percentages stand under one another. A width changed in one
// layout must change in the others too. Seven components end in column 21 + 7 * 14 = 119.
constexpr Layouts kWide{
    "(' TEMP-   : OVERALL :  COMPONENT NO. AND NAME'/' ERATURE :  (MOLE) : ',7(I2,'=',A10,1X)/21X,"
    "7(I2,'=',A10,1X)/21X,7(I2,'=',A10,1X))",
    "(21X,7(A14))",
    "(2X,F7.2,2X,F6.2,4X,7(2F6.2,2X)/21X,7(2F6.2,2X)/21X,7(2F6.2,2X))",
    "(' (',F7.2,') 100.0 ',4X,7(2F6.2,2X)/21X,7(2F6.2,2X)/21X,7(2F6.2,2X))",
    "(' (',F7.2,')   0.0 ',4X,7(2F6.2,2X)/21X,7(2F6.2,2X)/21X,7(2F6.2,2X))",
    false};
// A point row has 14 leading columns and 13 for each component, so five components end in column
// 79. The first caption number has I3 where the later ones have I5, because its lead is two
// columns longer, 17 against 15. The empty A/B layout makes WriteCaptions stop after the numbers.
constexpr Layouts kNarrow{
    "(' TEMP-  :OVERALL: COMPONENT NO.'/' ERATURE: (MOLE):',I3,'A',I5,'B ',4(I5,'A',I5,'B '),"
    "5(/15X,5(I5,'A',I5,'B ')))",
    "",
    "(2X,F7.2,F5.2,5(1X,2F6.2),5(/14X,5(1X,2F6.2)))",
    "(' (',F7.2,') 100',5(1X,2F6.2),5(/14X,5(1X,2F6.2)))",
    "(' (',F7.2,')   0',5(1X,2F6.2),5(/14X,5(1X,2F6.2)))",
    true};

//! What one call reads, gathered once.
struct Curve {
    Int stream = 0;
    Int first = 0;
    Int last = 0;
    Real pressure = 0.0;
    Int n = 0;
    // Numbers of the curve points that are the bubble and the dew point, from 1 to n; 0 when that
    // point is not one of the curve's points.
    Int ib = 0;
    Int id = 0;
    // Both temperatures stay in kelvin here and are converted when a line is written.
    Real Tb = 0.0;
    Real Td = 0.0;
    Int state = kTwoPhase;
    bool bubbleLine = false;  //!< a separate bubble line
    bool dewLine = false;     //!< a separate dew line
    Int linesPerPoint = 1;
    PropertyReportUnits units;
    std::string temperatureText;
    std::string_view pressureText;
};

Curve Gather(const PropertyPrintContext& context, Int stream, Int first, Int last) {
    const Work::FlashWorkspace& f = propertyWorkArrays().Flash;
    Curve c;
    c.stream = stream;
    c.first = first;
    c.last = last;
    c.units = PropertyReportUnitsOf(context(kContextUnitSystem));
    c.pressure = c.units.Value(f.WorkingCurvePressure, kUnitEntryPressure);
    // The count is held within the working arrays and the two indices within the count, so the
    // loops and subscripts further down need no checks of their own.
    c.n = std::clamp<Int>(f.WorkingPointCount, 0, Work::WorkingPoints);
    c.ib = std::clamp<Int>(f.WorkingBubbleIndex, 0, c.n);
    c.id = std::clamp<Int>(f.WorkingDewIndex, 0, c.n);
    c.Tb = f.BubbleTemperature;
    c.Td = f.DewTemperature;
    // Without a bubble or dew index the whole curve lies in one phase, and its first point decides
    // which: a vapour fraction of 0.005 gives liquid, 0.01 or 0.4 gives vapour. A curve without
    // points counts as vapour, and the test of n comes first so that point 1 is not read then.
    if (c.ib == 0 && c.id == 0)
        c.state = c.n >= 1 && f.WorkingVapourFraction(1) < kLiquidVapourFraction ? kLiquidOnly : kVapourOnly;
    // A bubble or dew point that was found but is not a curve point gets a line of its own. One
    // that is a curve point already has its row, and a separate line would show it twice.
    c.bubbleLine = c.ib == 0 && c.Tb > kNotFound_K;
    c.dewLine = c.id == 0 && c.Td > kNotFound_K;
    c.linesPerPoint = (last - first) / kComponentsPerCaptionLine + 1;
    // The temperature's unit: rankine for British units without the offset.
    c.temperatureText = " (" + c.units.Letter() + ")  ";
    constexpr std::array<std::string_view, 3> kPressureTexts{"BAR   ", "PSIA  ", "KG/CM2"};
    // The column must be 1, 2 or 3. The view refers to a string literal, so it stays valid after
    // the local array is gone.
    c.pressureText = kPressureTexts[static_cast<std::size_t>(c.units.column - 1)];
    return c;
}

//! The pairs of a composition z (mole fractions by component set): 100 times
//! the mass fraction and 100 times the mole fraction of each component. The
//! mass fractions are z M, divided by their sum when that exceeds 1.
std::vector<FieldValue> Pairs(const Curve& c, const std::vector<Real>& z) {
    const Work& w = propertyWorkArrays();
    Real sum = 0.0;
    for (Int i = c.first; i <= c.last; ++i)
        sum += z[static_cast<std::size_t>(i - c.first)] * w.ComponentMolecularWeight(i);
    // Mass comes before mole for each component, as the A and B of the headings promise. With mole
    // fractions 0.5 and 0.5 and molecular weights 2 and 18 the sum is 10, and the values are 10,
    // 50, 90, 50. A composition of zeros gives zeros, since the division is then skipped.
    std::vector<FieldValue> values;
    for (Int i = c.first; i <= c.last; ++i) {
        const Real zi = z[static_cast<std::size_t>(i - c.first)];
        Real mass = zi * w.ComponentMolecularWeight(i);
        if (sum > 1.0) mass /= sum;
        values.emplace_back(100.0 * mass);
        values.emplace_back(100.0 * zi);
    }
    return values;
}

// The feed composition. It serves the 100 % lines, because a phase that holds the whole feed has
// the composition of the feed.
std::vector<Real> Overall(const Curve& c) {
    const Work& w = propertyWorkArrays();
    std::vector<Real> z;
    for (Int i = c.first; i <= c.last; ++i) z.push_back(w.StreamMoleFractions(i, c.stream));
    return z;
}

// The working compositions take the point first and the component second, while
// StreamMoleFractions takes the component first.
std::vector<Real> AtPoint(const Curve& c, Int point, bool liquid) {
    const Work::FlashWorkspace& f = propertyWorkArrays().Flash;
    std::vector<Real> z;
    for (Int i = c.first; i <= c.last; ++i)
        z.push_back(liquid ? f.WorkingLiquidComposition(point, i) : f.WorkingVapourComposition(point, i));
    return z;
}

// The composition of the phase that is just appearing or just vanishing: the first vapour at the
// bubble point or the last liquid at the dew point. It serves the 0 % lines, where the phase has a
// composition but no amount.
std::vector<Real> Incipient(const Curve& c, bool bubbleVapour) {
    const Work::FlashWorkspace& f = propertyWorkArrays().Flash;
    std::vector<Real> z;
    for (Int i = c.first; i <= c.last; ++i)
        z.push_back(bubbleVapour ? f.BubbleVapourComposition(i) : f.DewLiquidComposition(i));
    return z;
}

//! A line or row: its leading values, then the pairs of z.
void WriteRow(Int unit, std::string_view layout, std::vector<FieldValue> lead, const std::vector<FieldValue>& pairs) {
    // The lead must match the layout: a temperature and a percentage for a point row, the
    // temperature alone for the 100 % and 0 % lines, whose percentage is text in the layout. One
    // value too many or too few would shift the pairs into the wrong fields.
    lead.insert(lead.end(), pairs.begin(), pairs.end());
    WriteRecords(unit, layout, lead);
}

void WriteTitle(Int unit, const Curve& c) {
    WriteRecords(unit, "(2X,77('-')//'  *** COMPOSITION  OF  STREAM ',I2,'  AT',F8.3,' ',A)",
                 {c.stream, c.pressure, c.pressureText});
}

void WriteCaptions(Int unit, const Curve& c, const Layouts& l) {
    const Work& w = propertyWorkArrays();
    const PropertyInputStore& input = propertyInputStore();
    std::vector<FieldValue> values;
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(c.last - c.first + 1));
    // The names are complete before the value list is built from them and last until the records
    // are written, so they cannot move or vanish even if a value only refers to its text. Ten
    // characters are what the A10 field shows.
    for (Int i = c.first; i <= c.last; ++i) names.emplace_back(input.ComponentDataSetNames(i).view().substr(0, 10));
    for (Int i = c.first; i <= c.last; ++i) {
        // The number shown is the component's position in the stream, not its component set number
        // i.
        values.emplace_back(w.PositionOfComponent(i, c.stream));
        if (l.numbersTwice)
            values.emplace_back(w.PositionOfComponent(i, c.stream));
        else
            values.emplace_back(names[static_cast<std::size_t>(i - c.first)]);
    }
    WriteRecords(unit, l.captions, values);
    if (l.abLine.empty()) return;
    const std::vector<FieldValue> ab(static_cast<std::size_t>(c.last - c.first + 1), FieldValue("    A     B   "));
    WriteRecords(unit, l.abLine, ab);
}

void WriteSingleComponent(PropertyPrintContext& context, const Curve& c, Int unit, bool main) {
    const Work::FlashWorkspace& f = propertyWorkArrays().Flash;
    if (main) AdvancePropertyPage(context, kLinesForSingleComponent);
    WriteTitle(unit, c);
    if (c.state == kLiquidOnly) {
        WriteRecords(unit, "(/'  *** SINGLE COMPONENT  -  LIQUID '/)", {});
    } else if (c.state == kVapourOnly) {
        WriteRecords(unit, "(/'  *** SINGLE COMPONENT  -  VAPOUR '/)", {});
    } else {
        // A pure component boils at one temperature: the bubble point, else
        // the curve's bubble point, else its dew point.
        Real boiling_K = c.Td;
        // The state is two-phase here, so at least one of ib and id is a real point number. The
        // separate bubble line is tried first because it is set only when ib is 0.
        if (c.bubbleLine)
            boiling_K = c.Tb;
        else if (c.ib > 0)
            boiling_K = f.WorkingTemperature(c.ib);
        else if (c.id > 0)
            boiling_K = f.WorkingTemperature(c.id);
        WriteRecords(unit, "(/'  *** SINGLE COMPONENT  -  BOILING POINT',F8.2,A/)",
                     {c.units.Temperature(boiling_K), c.temperatureText});
    }
}

void WriteSinglePhaseLine(Int unit, const Curve& c) {
    const Work::FlashWorkspace& f = propertyWorkArrays().Flash;
    WriteRecords(unit, "(/' STREAM',I2,' IS SINGLE PHASE: COMPOSITION IS',' UNCHANGED UP TO',F7.2,' DEGREES.')",
                 {c.stream, c.units.Temperature(f.WorkingTemperature(std::max<Int>(c.n, 1)))});
}

Int SeparateLines(const Curve& c) { return (c.bubbleLine ? 1 : 0) + (c.dewLine ? 1 : 0); }

void WriteLiquidPart(PropertyPrintContext& context, const Curve& c, const Layouts& l, Int unit, bool main) {
    const Work::FlashWorkspace& f = propertyWorkArrays().Flash;
    const PropertyReportUnits& u = c.units;
    if (main) {
        // Room is asked for before the first line is written, and for the main unit alone, since
        // the scratch unit has no page control.
        Int body = c.id > 0 ? c.id : c.linesPerPoint * c.n;
        if (c.state == kLiquidOnly) body = kLinesOfLiquidOnlyTable;
        AdvancePropertyPage(context, SeparateLines(c) * c.linesPerPoint + body + kLinesAroundLiquidTable);
    }
    WriteTitle(unit, c);
    WriteRecords(unit, "(/'  *** MASS(A) / MOLE(B) PERCENTAGES IN LIQUID PHASE',' AT GIVEN TEMPERATURES',A/)",
                 {c.temperatureText});
    WriteCaptions(unit, c, l);
    // A bubble point that is not on the curve opens a two-phase table. For a liquid curve it is
    // held back until after the single-phase statement.
    if (c.state == kTwoPhase && c.bubbleLine) WriteRow(unit, l.fullLine, {u.Temperature(c.Tb)}, Pairs(c, Overall(c)));
    // Liquid ends at the dew point, so later points are left out: with 10 points and the dew point
    // at 7 the rows are 1 to 7. Without a dew index the rows run to the end of the curve.
    const Int lastRow = c.id > 0 ? c.id : c.n;
    for (Int i = 1; i <= lastRow; ++i) {
        // The liquid share is the complement of the vapour fraction: 0.25 prints as 75.00.
        WriteRow(unit, l.pointRow, {u.Temperature(f.WorkingTemperature(i)), 100.0 * (1.0 - f.WorkingVapourFraction(i))},
                 Pairs(c, AtPoint(c, i, true)));
        // One row is enough for a liquid curve, as its composition does not change. The loop is
        // left with a break and not a return, so that a separate dew line can still follow.
        if (c.state == kLiquidOnly) {
            WriteSinglePhaseLine(unit, c);
            if (c.bubbleLine) WriteRow(unit, l.fullLine, {u.Temperature(c.Tb)}, Pairs(c, Overall(c)));
            break;
        }
    }
    if (c.dewLine) WriteRow(unit, l.emptyLine, {u.Temperature(c.Td)}, Pairs(c, Incipient(c, false)));
}

void WriteVapourPart(PropertyPrintContext& context, const Curve& c, const Layouts& l, Int unit, bool main) {
    const Work::FlashWorkspace& f = propertyWorkArrays().Flash;
    const PropertyReportUnits& u = c.units;
    if (main)
        AdvancePropertyPage(context,
                            (c.n - c.ib + SeparateLines(c)) * c.linesPerPoint +
                                (c.state == kVapourOnly ? kLinesAroundVapourOnlyTable : kLinesAroundVapourTable));
    // In the two-phase case WriteLiquidPart has already written the title, so it is repeated here
    // for a pure vapour curve alone.
    if (c.state == kVapourOnly) WriteTitle(unit, c);
    WriteRecords(unit, "(/'  *** MASS(A) / MOLE(B) PERCENTAGES IN VAPOUR PHASE',' AT GIVEN TEMPERATURES',A/)",
                 {c.temperatureText});
    WriteCaptions(unit, c, l);
    if (c.bubbleLine) WriteRow(unit, l.emptyLine, {u.Temperature(c.Tb)}, Pairs(c, Incipient(c, true)));
    if (c.state == kVapourOnly && c.dewLine) WriteRow(unit, l.fullLine, {u.Temperature(c.Td)}, Pairs(c, Overall(c)));
    // Vapour begins at the bubble point, or at point 1 when ib is 0. With the bubble point at 3
    // and the dew point at 7 of 10 points, points 3 to 7 appear in both tables.
    for (Int i = std::max<Int>(c.ib, 1); i <= c.n; ++i) {
        WriteRow(unit, l.pointRow, {u.Temperature(f.WorkingTemperature(i)), 100.0 * f.WorkingVapourFraction(i)},
                 Pairs(c, AtPoint(c, i, false)));
        if (c.state == kVapourOnly) {
            WriteSinglePhaseLine(unit, c);
            // The dew line of a vapour curve stands before its row, so going on to the line after
            // the loop would write it a second time.
            return;
        }
    }
    if (c.dewLine) WriteRow(unit, l.fullLine, {u.Temperature(c.Td)}, Pairs(c, Overall(c)));
}

void WritePass(PropertyPrintContext& context, const Curve& c, Int unit, bool main) {
    const Layouts& l = main ? kWide : kNarrow;
    if (c.first == c.last) {
        WriteSingleComponent(context, c, unit, main);
    } else {
        // The liquid part must come first, because it carries the title for both tables of a
        // two-phase curve.
        if (c.state != kVapourOnly) WriteLiquidPart(context, c, l, unit, main);
        if (c.state != kLiquidOnly) WriteVapourPart(context, c, l, unit, main);
    }
    // The closing rule is counted like any other line and is dropped when the page is already
    // full.
    if (main && context(kContextLineCount) < context(kContextLinesPerPage)) {
        WriteLine(unit, kReportRule);
        context(kContextLineCount) += 1;
    }
}

}  // namespace

void PrintPhaseCompositions(PropertyPrintContext& context, Int outputDigit, Int stream, Int firstComponent,
                            Int lastComponent) {
    if (outputDigit == kRouteNowhere) return;
    // The ranges are checked before the first subscript is used, both here and in Gather. An
    // invalid request prints nothing and reports no error.
    if (stream < 1 || stream > Work::Streams || firstComponent < 1 || lastComponent < firstComponent ||
        lastComponent > Work::Components)
        return;
    // A component the stream holds with a negative number is not reported.
    if (firstComponent == lastComponent && propertyWorkArrays().PositionOfComponent(firstComponent, stream) < 0) return;
    // Both passes print from the same gathered values and differ in layout, page control and
    // closing rule.
    const Curve curve = Gather(context, stream, firstComponent, lastComponent);
    const Int mainUnit = context(kContextMainUnit);
    const Int scratchUnit = context(kContextScratchUnit);
    if (RoutesToMainUnit(outputDigit) && mainUnit >= 1) WritePass(context, curve, mainUnit, true);
    if (RoutesToScratchUnit(outputDigit) && scratchUnit >= 1) WritePass(context, curve, scratchUnit, false);
}

}  // namespace pf
