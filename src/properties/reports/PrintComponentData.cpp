// The component data report: where a component's data came from, the streams
// that hold it, its critical constants, its petroleum-fraction data, its
// saturated-liquid, saturation-line and ideal-gas tables and its interaction
// parameters; the same block as numbered card lines (the input echo) or as a
// component bank copy; and the table of the components one stream holds.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "properties/reports/PropertyReportUnits.hpp"
#include "properties/reports/PropertyReports.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

//! `ComponentPrintMode`s besides the report and the bank copy.
constexpr Int kEchoWithoutCardCount = 0;
// Only this mode reserves the longer echo block; kEchoWithoutCardCount writes the same 401 line
// but reserves the shorter count.
constexpr Int kEchoWithCards = kReportInputEcho;
constexpr Int kTableRows = 0;  //!< `TableInputForm`: tables of one row per point
constexpr Int kCardLines = 1;  //!< one numbered card line per property

// `ComponentDataSource`s.
constexpr Int kInputSource = 1;
// This source can also be stored as -2. The title, the source line and the petroleum test treat
// both signs alike, and the stream rows print the absolute value.
constexpr Int kUserBankSource = 2;
constexpr Int kZak40BankSource = 3;
constexpr Int kDapsSource = 4;
constexpr Int kDapsSpecialSource = 5;
constexpr Int kZak40InputSource = 6;
constexpr Int kQudabSource = 7;
// Databank code that marks a petroleum fraction. It brings out the 404 data for a user bank
// component and changes the source line of a component from source 4.
constexpr Int kPetroleumFraction = 9999;
constexpr Int kStreamDataFromComponents = 3;

// Five title lines, two stream headings, one stream row, the data source line and three lines of
// critical constants make 12. Further stream rows are added to the line count after they are
// written.
constexpr Int kLinesOfComponentBlock = 12;
// The same block plus its 401 line.
constexpr Int kLinesOfEchoBlock = 13;
// A blank, two heading lines and the line of values, all from one format.
constexpr Int kLinesOfPetroleumData = 4;
// Blank, title, blank, column heading and unit line; the N rows are added by WriteSectionHead.
constexpr Int kLinesAroundComponentTable = 5;
// Six heading lines plus the first line of data.
constexpr Int kLinesOfInteractionHeading = 7;
constexpr Int kLinesOfNoInteraction = 2;
constexpr Int kLinesAroundStreamTable = 3;
constexpr Int kPointsPerCard = 6;
constexpr Int kPartnersPerLine = 3;

//! Vapour pressures [Pa] that choose the layout of a saturation row or card.
constexpr Real kLowVapourPressure_Pa = 100.0;
// Between the two limits a table row shows five decimals, above this one three, so that small
// pressures keep their significant digits.
constexpr Real kHighVapourPressure_Pa = 100000.0;
//! A stored critical volume above this is a critical density [kg/m3].
constexpr Real kCriticalVolumeLimit = 10.0;

// Columns of the saturation and ideal-gas tables.
constexpr Int kSatT = 1;
// Columns 1 to 6 feed the saturated-liquid section and 7 to 9 the saturation line. Both sections
// read the same rows of one table and share one point count.
constexpr Int kSatDensity = 2;
constexpr Int kSatSpecificHeat = 3;
constexpr Int kSatViscosity = 4;
constexpr Int kSatConductivity = 5;
constexpr Int kSatSurfaceTension = 6;
constexpr Int kSatVapourPressure = 7;
constexpr Int kSatLatentHeat = 8;
constexpr Int kSatVapourEnthalpy = 9;
constexpr Int kGasT = 1;
constexpr Int kGasEnthalpy = 2;
constexpr Int kGasSpecificHeat = 3;
constexpr Int kGasViscosity = 4;
constexpr Int kGasConductivity = 5;

//! The letters of the `UnitSystemCode`s 1 to 6 on the 401 lines.
constexpr std::string_view kUnitSystemLetters = "SBM4*6";
const std::string kStreamHeading1 =
    "      "
    "     STREAM"
    "  COMPONENT      PHASE       DATA  DATA BANK";
const std::string kStreamHeading2 =
    "      "
    "     NUMBER"
    "     NUMBER                SOURCE       CODE";

//! One pass of a call: its unit and whether it is the main-unit pass that
//! keeps the page (never in the bank copy).
struct Pass {
    Int unit;
    // Selects the pass that writes the data source line and corrects the line count.
    bool main;
    // False in the bank copy and on the scratch unit, so neither moves the page of the main unit.
    bool pageControl;
};

// The selector has two meanings: in the bank copy it is the output unit itself, in the printed
// report a routing code. The other modes ignore it and go to both units. A unit below 1 drops its
// pass, so the result may be empty. The main unit comes first, which matters to WriteStreamTable,
// as it uses only the first pass.
std::vector<Pass> PassesOf(const PropertyPrintContext& context, Int selector, Int mode) {
    std::vector<Pass> passes;
    if (mode == kReportBankCopy) {
        if (selector >= 1) passes.push_back({selector, true, false});
        return passes;
    }
    const bool first = mode != kReportPrinted || RoutesToMainUnit(selector);
    const bool second = mode != kReportPrinted || RoutesToScratchUnit(selector);
    if (first && context(kContextMainUnit) >= 1) passes.push_back({context(kContextMainUnit), true, true});
    if (second && context(kContextScratchUnit) >= 1) passes.push_back({context(kContextScratchUnit), false, false});
    return passes;
}

//! The 7-character label before a data line: blank in the report, else the
//! card number.
std::string CardLabel(Int mode, Int card) {
    if (mode == kReportPrinted) return std::string(7, ' ');
    // One blank, three digits and three blanks make the seven characters that the A7 at the start
    // of the row formats expects; the card number must therefore have three digits.
    return std::string(" ").append(std::to_string(card)).append("   ");
}

std::string ComponentName(Int c) { return std::string(propertyInputStore().ComponentDataSetNames(c).view()); }
std::string BankName(Int c) { return std::string(propertyInputStore().ComponentDataSetAltNames(c).view()); }

std::string UnitLetter(const PropertyReportUnits& u) {
    // The system code has to lie between 1 and 6, as it indexes the string directly: 1 gives S and
    // 3 gives M.
    return std::string(1, kUnitSystemLetters[static_cast<std::size_t>(u.system - 1)]);
}

//! The rows of the streams holding component c (or, for the stream table, the
//! components of stream s), each of label and five integers.
void WriteStreamRow(Int unit, std::string_view label, Int s, Int number, Int c, bool withName) {
    const Work& w = propertyWorkArrays();
    const std::string name = ComponentName(c);
    if (withName)
        WriteRecords(unit, "(A7,5(5X,I5,1X),3X,A)",
                     {label, s, number, w.ComponentPhaseIndicator(c), std::abs(w.ComponentDataSource(c)),
                      w.ComponentDatabankCode(c), name});
    else
        WriteRecords(unit, "(A7,5(5X,I5,1X))",
                     {label, s, number, w.ComponentPhaseIndicator(c), std::abs(w.ComponentDataSource(c)),
                      w.ComponentDatabankCode(c)});
}

void WriteStreamTable(PropertyPrintContext& context, const std::vector<Pass>& passes, Int s) {
    const Work& w = propertyWorkArrays();
    // An empty pass list must be caught before front() is called, and the stream number before it
    // indexes the arrays.
    if (passes.empty() || s < 1 || s > Work::Streams) return;
    const Pass& p = passes.front();
    // Reserves one line per component of the stream plus the blank and the two headings, so a
    // stream of 4 components asks for 7 lines.
    if (p.pageControl) AdvancePropertyPage(context, w.StreamComponentTotal(s) + kLinesAroundStreamTable);
    WriteLine(p.unit, " ");
    WriteLine(p.unit, kStreamHeading1);
    WriteLine(p.unit, kStreamHeading2);
    // Rows come in order of component number, not of position in the stream; a position of 0 means
    // that the stream does not hold the component.
    for (Int k = 1; k <= Work::Components; ++k)
        if (w.PositionOfComponent(k, s) != 0)
            WriteStreamRow(p.unit, " 401+2 ", s, w.PositionOfComponent(k, s), k, true);
}

void WriteTitle(Int unit, Int mode, Int c) {
    const Work& w = propertyWorkArrays();
    const std::string name = ComponentName(c);
    const std::string bank = BankName(c);
    // The double slash in the format yields an empty line, so this one call writes three lines:
    // rule, blank and title. They count towards the block's 12.
    WriteRecords(unit, "(2X,77('-')//'  *** COMPONENT  DATA - SET',I2,':',9X,A20)", {c, name});
    switch (w.ComponentDataSource(c)) {
        case kInputSource:
        case kZak40InputSource: WriteLine(unit, "              AS INPUT, PLUS DEFAULTS. "); break;
        case kUserBankSource:
        case -kUserBankSource: WriteRecords(unit, "('      OBTAINED FROM USER DATA BANK FOR ',A20)", {bank}); break;
        case kZak40BankSource: WriteRecords(unit, "('     OBTAINED FROM ZAK40 DATA BANK FOR ',A20)", {bank}); break;
        case kDapsSource: WriteRecords(unit, "('          OBTAINED USING DAPS DATA FOR ',A20)", {bank}); break;
        case kQudabSource: WriteRecords(unit, "('     OBTAINED FROM QUDAB DATA BANK FOR ',A20)", {bank}); break;
        default: break;  // source 5 has no line
    }
    // The report gets a blank line where the echo heads its card-number column, so both forms have
    // the same length.
    WriteLine(unit, mode == kReportPrinted ? " " : " CARD NO.");
}

// The text is pushed far to the right by 65 or 70 blanks. The longer lines use the smaller
// padding. A source code without a case writes nothing.
void WriteDataSourceLine(Int unit, Int c) {
    const Work& w = propertyWorkArrays();
    const std::string pad70(70, ' ');
    const std::string pad65(65, ' ');
    switch (w.ComponentDataSource(c)) {
        case kInputSource: WriteLine(unit, pad70 + "  DATA SOURCE =1: PROPERTIES FROM INPUT DATA CARDS"); break;
        case kUserBankSource:
        case -kUserBankSource: WriteLine(unit, pad70 + "    DATA SOURCE =2: PROPERTIES FROM USER DATA BANK"); break;
        case kZak40BankSource: WriteLine(unit, pad70 + "DATA SOURCE =3: PROPERTIES FROM  QOLM  BANK: ZAK40"); break;
        case kDapsSource:
            // Source 4 covers two kinds of data, told apart only by the databank code.
            if (w.ComponentDatabankCode(c) == kPetroleumFraction)
                WriteLine(unit, pad65 + "  DATA SOURCE =4: PROPS. FROM  DAPS  PET. FRACTION" + " PACK");
            else
                WriteLine(unit, pad70 + "   DATA SOURCE =4: PROPERTIES FROM  DAPS  LONGBANK");
            break;
        case kDapsSpecialSource: WriteLine(unit, pad70 + " DATA SOURCE =5: PROPERTIES FROM DAPS SPECIAL PACK"); break;
        // The program tag inside the line is this engine's "TIRLO ".
        case kZak40InputSource:
            WriteLine(unit, pad65 + "DATA SOURCE =6: PROPERTIES FROM  ZAK40  IN " + "TIRLO " + " " + "INPUT");
            break;
        case kQudabSource: WriteLine(unit, pad70 + "DATA SOURCE =7: PROPERTIES FROM  QOLM  BANK: QUDAB"); break;
        default: break;
    }
}

void WriteCriticalConstants(Int unit, Int mode, Int c, const PropertyReportUnits& u) {
    const Work& w = propertyWorkArrays();
    // One text per unit column, picked with u.column - 1, so the order here must match the columns
    // 1 to 3 of the unit tables. Molecular weight has no unit, and the temperature unit is written
    // separately.
    constexpr std::array<std::string_view, 3> kUnits{
        "        BAR      KG/M3     FACTOR", "       PSIA     LB/FT3     FACTOR", "    KGF/CM2      KG/M3     FACTOR"};
    WriteLine(unit,
              "      "
              "     MOL.WT"
              "  CRIT.TEMP  CRIT.PRES  CRIT.DENS   ACENTRIC");
    WriteLine(unit,
              std::string(23, ' ') + "DEG " + u.Letter() + std::string(kUnits[static_cast<std::size_t>(u.column - 1)]));
    const Real M = w.ComponentConstants(kConstantMolecularWeight, c);
    const Real Tc = w.ComponentConstants(kConstantCriticalTemperature, c);
    const Real pc = w.ComponentConstants(kConstantCriticalPressure, c);
    const Real vc = w.ComponentConstants(kConstantCriticalVolume, c);
    const Real omega = w.ComponentConstants(kConstantAcentricFactor, c);
    // The stored field may hold either quantity. With M = 18, a value of 0.056 is taken as a
    // volume and gives 18 / 0.056 = 321 kg/m3, while a value of 322 exceeds the limit of 10 and is
    // used as the density itself.
    const Real density = vc > kCriticalVolumeLimit ? vc : M / vc;
    // Trailing constants not given are left off.
    Int count = 5;
    // The search runs from the last constant backwards and stops at the first one given. With the
    // acentric factor and the critical volume missing but the pressure present, three values
    // print. A gap before a given constant does not shorten the line, so the values stay under
    // their headings.
    if (!IsValueGiven(omega)) {
        count = 4;
        if (!IsValueGiven(vc)) {
            count = 3;
            if (!IsValueGiven(pc)) {
                count = 2;
                if (!IsValueGiven(Tc)) count = 1;
            }
        }
    }
    // All five are converted up front, but only the first `count` of them reach the record.
    const std::array<Real, 5> all{M, u.Temperature(Tc), u.Value(pc, kUnitEntryPressure),
                                  u.Value(density, kUnitEntryDensity), omega};
    const std::string label = CardLabel(mode, 403);
    std::vector<FieldValue> values{label};
    for (Int i = 0; i < count; ++i) values.emplace_back(all[static_cast<std::size_t>(i)]);
    WriteRecords(unit, "(A7,1X,6(F9.2,2X))", values);
}

void WritePetroleumData(PropertyPrintContext& context, const Pass& p, Int mode, Int c, const PropertyReportUnits& u) {
    const Work& w = propertyWorkArrays();
    // This section makes its own page check because the block's 12 or 13 lines do not include it.
    if (p.pageControl) AdvancePropertyPage(context, kLinesOfPetroleumData);
    const std::string label = CardLabel(mode, 404);
    // The four values print in their stored order and units.
    WriteRecords(p.unit,
                 "(/6X,'BOILING POINTS (DEG ',A,')     A.P.I.  MOLECULAR'/'      MOLAR     VOLUME',"
                 "'    GRAVITY     WEIGHT',' (PETROLEUM FRACTIONS)'/A7,1X,4(F9.1,2X))",
                 {u.Letter(), label, w.ComponentReportValues(c, 1), w.ComponentReportValues(c, 2),
                  w.ComponentReportValues(c, 3), w.ComponentReportValues(c, 4)});
}

//! One card line: its text and the values of points `from` to `to`, each as
//! a blank and the field.
std::string CardLine(std::string_view card, const std::vector<Real>& values, Int from, Int to, std::string_view field) {
    // Points are counted from 1. When `from` exceeds `to` the result is just the card text, which
    // is how a table without points still gets its numbered card.
    std::string line(card);
    for (Int i = from; i <= to; ++i)
        line.append(" ").append(FormatField(field, values[static_cast<std::size_t>(i - 1)]));
    return line;
}

//! A quantity's card lines: points 1 to 6 on the card, 7 to N on its "A" card.
void WriteCards(Int unit, std::string_view card, const std::vector<Real>& values, std::string_view field,
                std::string_view continuationField) {
    // The card text must end in a character that may be overwritten: the last blank of " 411 "
    // becomes the A of " 411A". All points from 7 on go on that one continuation line, which has
    // its own field because vapour pressures there can need another layout than the first six.
    const Int n = static_cast<Int>(values.size());
    WriteLine(unit, CardLine(card, values, 1, std::min(n, kPointsPerCard), field));
    if (n <= kPointsPerCard) return;
    std::string continuation(card);
    continuation.back() = 'A';
    WriteLine(unit, CardLine(continuation, values, kPointsPerCard + 1, n, continuationField));
}

//! Column `column` of component c's table (saturation or ideal gas), rows 1
//! to n, converted for printing.
template <class Table>
std::vector<Real> Column(const Table& table, Int n, Int column, Int c, const PropertyReportUnits& u, Int entry) {
    std::vector<Real> values;
    for (Int i = 1; i <= n; ++i) {
        const Real v = table(i, column, c);
        // Temperature takes its own conversion, as its scales can differ by an offset; the other
        // quantities are converted by their unit entry.
        values.push_back(entry == kUnitEntryTemperature ? u.Temperature(v) : u.Value(v, entry));
    }
    return values;
}

//! A table section's head: page check (`cardLines` lines for card lines, N + 5
//! for a table), title, the card numbers of its columns (card lines) or an
//! empty line, the column heading and the unit line.
void WriteSectionHead(PropertyPrintContext& context, const Pass& p, Int form, Int n, Int cardLines,
                      std::string_view title, std::initializer_list<FieldValue> cards, std::string_view cardLayout,
                      std::string_view heading, const std::string& unitLine) {
    // Each caller's card count is the six lines before its cards, including the blank it writes
    // itself, plus one card per property: 12 for six properties, 9 for three and 11 for five. The
    // table form needs its rows plus five lines.
    if (p.pageControl) AdvancePropertyPage(context, form == kCardLines ? cardLines : n + kLinesAroundComponentTable);
    WriteLine(p.unit, "");
    WriteLine(p.unit, title);
    // Either branch writes exactly one line, so the column heading stands at the same depth in
    // both forms.
    if (form == kCardLines)
        WriteRecords(p.unit, cardLayout, cards);
    else
        WriteLine(p.unit, "");
    WriteLine(p.unit, heading);
    WriteLine(p.unit, unitLine);
}

// 100 Pa is 0.001 bar, which F10.4 would show as 0.0010 with hardly any digits left, so pressures
// up to and including that limit use the exponent form. The argument is the stored value in Pa,
// not the converted one.
std::string_view VapourPressureField(Real p_Pa) { return p_Pa <= kLowVapourPressure_Pa ? "E10.3" : "F10.4"; }

void WriteSaturatedLiquid(PropertyPrintContext& context, const Pass& p, Int mode, Int form, Int c,
                          const PropertyReportUnits& u) {
    const Work& w = propertyWorkArrays();
    // A negative count becomes 0 and one beyond the table is cut to its last row, so the loops
    // below cannot leave the array.
    const Int n = std::clamp<Int>(w.SaturationPointCount(c), 0, Work::ComponentTableRows);
    constexpr std::array<std::string_view, 3> kUnits{"      KG/M3    KJ/KG K     CPOISE      W/M K    DYNE/CM",
                                                     "     LB/FT3   BTU/LB F         CP BTU/H FT F    DYNE/CM",
                                                     "      KG/M3  KCAL/KG K         CP KCAL/H M K    DYNE/CM"};
    WriteSectionHead(
        context, p, form, n, 12, "  *** SATURATED LIQUID PROPERTIES", {411, 412, 413, 414, 415, 416}, "(6X,6(8X,I3))",
        "      TEMPERATURE    DENSITY  SPEC.HEAT  VISCOSITY    TH.COND. SURF.TENS.",
        std::string(12, ' ') + "DEG " + u.Letter() + std::string(kUnits[static_cast<std::size_t>(u.column - 1)]));
    const auto& t = w.SaturationTable;
    if (form == kCardLines) {
        // Sixth line of the card form's heading, included in the 12 passed above.
        WriteLine(p.unit, "");
        WriteCards(p.unit, " 411 ", Column(t, n, kSatT, c, u, kUnitEntryTemperature), "F10.2", "F10.2");
        WriteCards(p.unit, " 412 ", Column(t, n, kSatDensity, c, u, kUnitEntryDensity), "F10.1", "F10.1");
        WriteCards(p.unit, " 413 ", Column(t, n, kSatSpecificHeat, c, u, kUnitEntrySpecificHeat), "F10.3", "F10.3");
        WriteCards(p.unit, " 414 ", Column(t, n, kSatViscosity, c, u, kUnitEntryViscosity), "F10.5", "F10.5");
        WriteCards(p.unit, " 415 ", Column(t, n, kSatConductivity, c, u, kUnitEntryConductivity), "F10.5", "F10.5");
        WriteCards(p.unit, " 416 ", Column(t, n, kSatSurfaceTension, c, u, kUnitEntrySurfaceTension), "F10.3", "F10.3");
        // The card form ends here; the rows below belong to the table form only.
        return;
    }
    const std::string label = CardLabel(mode, 410);
    for (Int i = 1; i <= n; ++i) {
        // The values follow the fields of the format in order. Surface tension comes last so that
        // a row can simply end before it when it is not given, and this is decided row by row.
        std::vector<FieldValue> values{label,
                                       u.Temperature(t(i, kSatT, c)),
                                       u.Value(t(i, kSatDensity, c), kUnitEntryDensity),
                                       u.Value(t(i, kSatSpecificHeat, c), kUnitEntrySpecificHeat),
                                       u.Value(t(i, kSatViscosity, c), kUnitEntryViscosity),
                                       u.Value(t(i, kSatConductivity, c), kUnitEntryConductivity)};
        if (IsValueGiven(t(i, kSatSurfaceTension, c)))
            values.emplace_back(u.Value(t(i, kSatSurfaceTension, c), kUnitEntrySurfaceTension));
        WriteRecords(p.unit, "(A7,3X,F7.2,2X,F9.2,2X,F9.3,2(2X,F9.4),2X,F9.3)", values);
    }
}

void WriteSaturationLine(PropertyPrintContext& context, const Pass& p, Int mode, Int form, Int c,
                         const PropertyReportUnits& u) {
    const Work& w = propertyWorkArrays();
    // The same count as for the saturated liquid. The rows here carry no temperature, so row i has
    // to be read with row i of the liquid section, which WriteBlock prints first.
    const Int n = std::clamp<Int>(w.SaturationPointCount(c), 0, Work::ComponentTableRows);
    constexpr std::array<std::string_view, 3> kUnits{
        "        BAR      KJ/KG      KJ/KG", "       PSIA     BTU/LB     BTU/LB", "    KGF/CM2    KCAL/KG    KCAL/KG"};
    WriteSectionHead(context, p, form, n, 9, "  *** SATURATION LINE PROPERTIES", {421, 422, 423}, "(6X,3(8X,I3))",
                     "        VAP.PRESS. LATENT HT.  VAP.ENTH.",
                     "      " + std::string(kUnits[static_cast<std::size_t>(u.column - 1)]));
    const auto& t = w.SaturationTable;
    if (form == kCardLines) {
        WriteLine(p.unit, "");
        // The field of the first card follows point 1 and that of the continuation card follows
        // point 7, each for its whole line. Both are read only when the table has such a point;
        // otherwise 0.0 stands in.
        const Real p1 = n >= 1 ? t(1, kSatVapourPressure, c) : 0.0;
        const Real p7 = n > kPointsPerCard ? t(kPointsPerCard + 1, kSatVapourPressure, c) : 0.0;
        WriteCards(p.unit, " 421 ", Column(t, n, kSatVapourPressure, c, u, kUnitEntryPressure), VapourPressureField(p1),
                   VapourPressureField(p7));
        WriteCards(p.unit, " 422 ", Column(t, n, kSatLatentHeat, c, u, kUnitEntryEnthalpy), "F10.1", "F10.1");
        // When the first vapour enthalpy is missing the card is written with its number alone, so
        // the sequence 421 to 423 stays complete.
        if (n >= 1 && !IsValueGiven(t(1, kSatVapourEnthalpy, c)))
            WriteLine(p.unit, " 423 ");
        else
            WriteCards(p.unit, " 423 ", Column(t, n, kSatVapourEnthalpy, c, u, kUnitEntryEnthalpy), "F10.3", "F10.3");
        return;
    }
    const std::string label = CardLabel(mode, 420);
    for (Int i = 1; i <= n; ++i) {
        const Real p_Pa = t(i, kSatVapourPressure, c);
        // All three layouts give the pressure ten columns, so the later columns stay in line. In
        // bar, 101325 Pa prints as 1.013, 50000 Pa as 0.50000, and 100 Pa or less in exponent
        // form. The choice is made per row, unlike on the cards.
        std::string_view layout = "(A7,2X,F8.3,2(2X,F9.2))";
        if (p_Pa <= kLowVapourPressure_Pa)
            layout = "(A7,1X,E9.3,2(2X,F9.2))";
        else if (p_Pa <= kHighVapourPressure_Pa)
            layout = "(A7,2X,F8.5,2(2X,F9.2))";
        std::vector<FieldValue> values{label, u.Value(p_Pa, kUnitEntryPressure),
                                       u.Value(t(i, kSatLatentHeat, c), kUnitEntryEnthalpy)};
        // Latent heat is printed in any case; a missing enthalpy only shortens the row.
        if (IsValueGiven(t(i, kSatVapourEnthalpy, c)))
            values.emplace_back(u.Value(t(i, kSatVapourEnthalpy, c), kUnitEntryEnthalpy));
        WriteRecords(p.unit, layout, values);
    }
}

void WriteIdealGas(PropertyPrintContext& context, const Pass& p, Int mode, Int form, Int c,
                   const PropertyReportUnits& u) {
    const Work& w = propertyWorkArrays();
    // The ideal-gas table has its own point count, independent of the saturation table.
    const Int n = std::clamp<Int>(w.IdealGasPointCount(c), 0, Work::ComponentTableRows);
    constexpr std::array<std::string_view, 3> kUnits{"      KJ/KG    KJ/KG K     CPOISE      W/M K",
                                                     "     BTU/LB   BTU/LB F       CP   BTU/H FT F",
                                                     "    KCAL/KG  KCAL/KG K       CP   KCAL/H M K"};
    WriteSectionHead(
        context, p, form, n, 11, "  *** IDEAL GAS PROPERTIES", {431, 432, 433, 434, 435}, "(6X,5(8X,I3))",
        "      TEMPERATURE   ENTHALPY  SPEC.HEAT  VISCOSITY    TH.COND.",
        std::string(12, ' ') + "DEG " + u.Letter() + std::string(kUnits[static_cast<std::size_t>(u.column - 1)]));
    const auto& t = w.IdealGasTable;
    if (form == kCardLines) {
        WriteLine(p.unit, "");
        WriteCards(p.unit, " 431 ", Column(t, n, kGasT, c, u, kUnitEntryTemperature), "F10.2", "F10.2");
        // Decided by the first point, as for card 423: without an enthalpy there the card carries
        // only its number.
        if (n >= 1 && !IsValueGiven(t(1, kGasEnthalpy, c)))
            WriteLine(p.unit, " 432 ");
        else
            WriteCards(p.unit, " 432 ", Column(t, n, kGasEnthalpy, c, u, kUnitEntryEnthalpy), "F10.1", "F10.1");
        WriteCards(p.unit, " 433 ", Column(t, n, kGasSpecificHeat, c, u, kUnitEntrySpecificHeat), "F10.3", "F10.3");
        WriteCards(p.unit, " 434 ", Column(t, n, kGasViscosity, c, u, kUnitEntryViscosity), "F10.5", "F10.5");
        WriteCards(p.unit, " 435 ", Column(t, n, kGasConductivity, c, u, kUnitEntryConductivity), "F10.5", "F10.5");
        return;
    }
    const std::string label = CardLabel(mode, 430);
    // Each row holds a label and five values. The enthalpy is not tested here, as it is not the
    // last column and leaving it out would shift the ones after it.
    for (Int i = 1; i <= n; ++i)
        WriteRecords(p.unit, "(A7,3X,F7.2,2X,F9.2,2X,F9.3,2(2X,F9.5))",
                     {label, u.Temperature(t(i, kGasT, c)), u.Value(t(i, kGasEnthalpy, c), kUnitEntryEnthalpy),
                      u.Value(t(i, kGasSpecificHeat, c), kUnitEntrySpecificHeat),
                      u.Value(t(i, kGasViscosity, c), kUnitEntryViscosity),
                      u.Value(t(i, kGasConductivity, c), kUnitEntryConductivity)});
}

void WriteInteractionHeading(Int unit) {
    // The format writes six lines: blank, title, blank and three heading lines. Together with the
    // first data line they make up kLinesOfInteractionHeading.
    WriteRecords(unit,
                 "(/'  *** INTERACTION DATA FOR THIS COMPONENT (I)'//"
                 "'      DATA BANK CODE / DATA SET NO. FOR 2ND COMPONENT J,'/40X,'AND INTERACTION PARAMETERS K(I,J)'"
                 "/6X,3('   CODE/SET(J)  K(I,J)'))",
                 {});
}

//! The interaction data of component c on one pass: in the report its
//! parameters with components c + 1 to `last`, three to a line; otherwise the
//! line-441 entries given for it.
void PrintInteractionData(PropertyPrintContext& context, const Pass& p, Int mode, Int c, Int last) {
    const Work& w = propertyWorkArrays();
    if (mode == kReportPrinted) {
        // The report pairs a component only with higher-numbered ones, so each pair appears once,
        // under the lower number. The last component of the range has no partner left and prints
        // nothing.
        if (last <= c) return;
        // For c = 2 and last = 6 there are four partners on two lines: (6 - 2 - 1) / 3 = 1, plus
        // 7, gives 8, which is six heading lines and two of data.
        if (p.pageControl) AdvancePropertyPage(context, (last - c - 1) / kPartnersPerLine + kLinesOfInteractionHeading);
        WriteInteractionHeading(p.unit);
        for (Int j = c + 1; j <= last; j += kPartnersPerLine) {
            std::vector<FieldValue> values;
            // The last line may hold one or two partners. Each adds three values, matching one
            // repeat of the format's group.
            for (Int i = j; i <= std::min(last, j + kPartnersPerLine - 1); ++i) {
                values.emplace_back(w.ComponentDatabankCode(i));
                values.emplace_back(i);
                values.emplace_back(w.InteractionParameters(c, i));
            }
            WriteRecords(p.unit, "(5X,3(5X,I3,2X,I2,4X,F6.3))", values);
        }
        return;
    }
    const PropertyInputStore& input = propertyInputStore();
    bool found = false;
    // The stored row count is capped at the capacity of the input arrays before it is used as a
    // loop limit.
    for (Int e = 1; e <= std::min(input.InteractionRowCount, PropertyInputStore::InteractionCapacity); ++e) {
        if (input.InteractionRowSet(e) != c) continue;
        // The heading waits for the first matching row, so a component without entries gets the
        // short message at the end instead.
        if (!found) {
            if (p.pageControl) AdvancePropertyPage(context, kLinesOfInteractionHeading);
            WriteInteractionHeading(p.unit);
            found = true;
        }
        // Three pairs of (code or set, parameter); the later pairs when given.
        Int count = 2;
        // A given third pair brings the second along, whether or not that was given, because the
        // pairs fill the line from the left. Otherwise a given second pair makes four values, and
        // the first pair always prints.
        if (IsValueGiven(input.InteractionRows(5, e)))
            count = 6;
        else if (IsValueGiven(input.InteractionRows(3, e)))
            count = 4;
        std::vector<FieldValue> values;
        for (Int i = 1; i <= count; ++i) values.emplace_back(input.InteractionRows(i, e));
        // The entries are printed as they were given, without conversion, under the fixed card
        // number 441.
        WriteRecords(p.unit, "(' 441',3X,3(5X,F6.0,2X,F9.3))", values);
    }
    if (found) return;
    if (p.pageControl) AdvancePropertyPage(context, kLinesOfNoInteraction);
    WriteRecords(p.unit, "(/'  *** NO INTERACTION DATA INPUT FOR THIS COMPONENT')", {});
}

//! The highest last component over the data sets whose recorded stream holds
//! c and whose curves come from component data; 0 when none does.
Int LastInteractionPartner(Int c) {
    const Work& w = propertyWorkArrays();
    Int last = 0;
    // A component from any other source returns 0, and WriteBlock then skips the interaction
    // section altogether, including the message that no data were input.
    if (w.ComponentDataSource(c) != kZak40BankSource) return 0;
    for (Int k = 1; k <= Work::DataSets; ++k) {
        const Int s = w.SetStream(k);
        if (s < 1 || s > Work::Streams) continue;
        // A stream holds a contiguous range of component numbers here, so membership is a test
        // against its first and last.
        if (c < w.StreamFirstComponent(s) || c > w.StreamLastComponent(s)) continue;
        // The highest last component wins: if c = 3 lies in two such streams that end at 5 and 8,
        // the result is 8.
        if (w.SetCodeWord(k) > 0 && w.SetStreamDataSource(k) == kStreamDataFromComponents)
            last = std::max(last, w.StreamLastComponent(s));
    }
    return last;
}

// Writes one component on one unit, from the title and the stream rows through the constants and
// the tables of its phase to the interaction data. The page is advanced once for the opening
// block, and each later section then asks for its own lines.
void WriteBlock(PropertyPrintContext& context, const Pass& p, Int mode, Int form, Int c) {
    const Work& w = propertyWorkArrays();
    const PropertyReportUnits u = PropertyReportUnitsOf(context(kContextUnitSystem));
    if (p.pageControl)
        AdvancePropertyPage(context, mode == kEchoWithCards ? kLinesOfEchoBlock : kLinesOfComponentBlock);
    if (mode != kReportBankCopy) WriteTitle(p.unit, mode, c);
    const std::string name = ComponentName(c);
    if (mode == kEchoWithCards || mode == kEchoWithoutCardCount)
        WriteRecords(p.unit, "(' 401 COMP ',A,1X,A20)", {UnitLetter(u), name});
    if (mode == kReportBankCopy) {
        const Int code = w.ComponentDatabankCode(c);
        // The databank code is split into three digits so that leading zeros are kept: code 47
        // prints as 047.
        WriteRecords(p.unit, "(/2X,70('-')//' 401 C',3I1,1X,A,1X,A20)",
                     {code / 100, (code / 10) % 10, code % 10, UnitLetter(u), name});
        WriteLine(p.unit, " ");
    } else {
        WriteLine(p.unit, kStreamHeading1);
        WriteLine(p.unit, kStreamHeading2);
        Int rows = 0;
        const std::string label = CardLabel(mode, 402);
        for (Int s = 1; s <= Work::Streams; ++s) {
            // Only streams in which the component has a position get a row, and these rows are
            // counted for the correction below.
            if (w.PositionOfComponent(c, s) == 0) continue;
            WriteStreamRow(p.unit, label, s, w.PositionOfComponent(c, s), c, false);
            ++rows;
        }
        if (p.main) {
            // The lines reserved at the start include one stream row, so three streams add 2 and
            // no stream takes 1 away. Only the main pass does this, since the scratch unit has no
            // part in the page count.
            context(kContextLineCount) += rows - 1;
            WriteDataSourceLine(p.unit, c);
        }
    }
    WriteCriticalConstants(p.unit, mode, c, u);
    // Needs both the user bank, with either sign, and the petroleum code; a fraction from source 4
    // does not get this section.
    if (std::abs(w.ComponentDataSource(c)) == kUserBankSource && w.ComponentDatabankCode(c) == kPetroleumFraction)
        WritePetroleumData(context, p, mode, c, u);
    const Int phase = w.ComponentPhaseIndicator(c);
    // A liquid-only component gets the first section, a vapour-only one the last, and a two-phase
    // one all three.
    if (phase != kVapourOnly) WriteSaturatedLiquid(context, p, mode, form, c, u);
    if (phase != kVapourOnly && phase != kLiquidOnly) WriteSaturationLine(context, p, mode, form, c, u);
    if (phase != kLiquidOnly) WriteIdealGas(context, p, mode, form, c, u);
    const Int last = LastInteractionPartner(c);
    if (last > 0) PrintInteractionData(context, p, mode, c, last);
    // The closing rule is left out when the page is already full, and it is added to the line
    // count by hand because no page advance covers it. The bank copy has no such rule.
    if (p.main && mode != kReportBankCopy && context(kContextLineCount) < context(kContextLinesPerPage)) {
        WriteLine(p.unit, kReportRule);
        context(kContextLineCount) += 1;
    }
}

}  // namespace

// The sign of `component` chooses the output: a negative number prints the component table of that
// stream, so -3 means stream 3, while a positive one prints that component's block on each pass.
// Zero and numbers beyond the component arrays print nothing.
void PrintComponentData(PropertyPrintContext& context, Int levelOrUnit, Int mode, Int component, Int word) {
    if (mode == kReportPrinted && levelOrUnit == kRouteNowhere) return;
    const std::vector<Pass> passes = PassesOf(context, levelOrUnit, mode);
    if (component < 0) {
        WriteStreamTable(context, passes, -component);
        return;
    }
    if (component < 1 || component > Work::Components) return;
    // The printed report uses rows per point whatever the caller passes; in the other modes `word`
    // decides between rows and numbered cards.
    const Int form = mode == kReportPrinted ? kTableRows : word;
    // Every pass writes the full block again from the stored data, main unit first, so that the
    // two units do not depend on each other.
    for (const Pass& p : passes) WriteBlock(context, p, mode, form, component);
}

}  // namespace pf
