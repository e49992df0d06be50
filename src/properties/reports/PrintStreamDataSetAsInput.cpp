// A stream data set written as property input lines: the bank copy on a
// bank output unit (lines 301 to 335 as a stream data bank holds them), and
// the input echo of the legacy data-set path with its column headings and
// code legends, in rows of one point or cards of one property.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "properties/reports/PropertyReportUnits.hpp"
#include "properties/reports/PropertyReports.hpp"
#include "properties/reports/StreamDataSetEcho.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/Types.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

constexpr Int kTableRows = 0;   //!< `TableInputForm`: one row per point
constexpr Int kTableCards = 1;  //!< one card per property
constexpr Int kComponentEchoMode = 1;
//! The output digit that routes the input echo: 0 none, 1 main, 2 scratch, 3 both.
constexpr Int kEchoDigit = 1;
// First index into `StreamLevelRange`; the entry read with it is taken as the set number of the
// stream's first pressure level, from which the level is counted.
constexpr Int kFirstLevelWord = 1;

// Stored `StreamDataSource`s (the legacy path stores 8 and 9 as -1 and -2).
constexpr Int kOldDirectInput = 1;
// Codes 2 to 4 and 7 are compared as stored. Only the heading line shows another number, and only
// for the two negative codes below, so tests on `source` must use these values and not the printed
// ones.
constexpr Int kUserBank = 2;
constexpr Int kComponentSource = 3;
constexpr Int kDapsSource = 4;
constexpr Int kQudabSource = 7;
constexpr Int kKaldorStored = -1;
constexpr Int kDirectStored = -2;

// With this T-h-x code the echo leaves out the quality card 323.
constexpr Int kThxTemperaturesOnly = 2;
// From this T-h-x code upwards the echo writes the enthalpy card 322, as it also does for the
// plain code.
constexpr Int kThxFirstOverride = 4;

// A reference flow within this distance of 1.0 counts as no flow given: 1.0005 keeps specific
// enthalpies, 1.01 turns the column into heat loads.
constexpr Real kNoFlowTolerance = 1.0e-3;
// The two viscosity limits choose the decimals of card 314. They are compared with the stored
// values, before conversion to the report's units.
constexpr Real kViscousLiquid_Pas = 1.0;
constexpr Real kVeryViscousLiquid_Pas = 1000.0;
// Card 316 is written only when the first liquid point lies above this value, so a table with no
// surface tension gets no card of zeros.
constexpr Real kLeastSurfaceTension_Npm = 1.0e-6;

// Six fields of ten columns make the 60 columns of one card line. `Card` cuts its text by this
// product, so the width must agree with the F10 fields handed to it.
constexpr Int kPointsPerCardLine = 6;
// This limit and the number of continuation letters belong together: 24 points need (24 - 1) / 6 +
// 1 = 4 lines, one for each letter. A larger capacity would index past the letters.
constexpr Int kMostCardPoints = kCurvePointCapacity;
constexpr Int kCardFieldWidth = 10;
constexpr Int kHeadingLines = 4;  //!< empty line, title, column headings, unit line

// Lines reserved on the main unit.
constexpr Int kEchoHeadLines = 13 + 3;
// Added to the reservation only when the set has the line in question, so these must follow the
// number of lines that `Line304` and `Line305` build.
constexpr Int kLine304Lines = 4;
constexpr Int kLine305Lines = 3;
constexpr Int kRowTableExtraLines = 4;
// In each pair the first value serves up to six points, where a card fits on one line, and the
// second serves longer tables, whose cards run on to continuation lines.
constexpr std::array<Int, 2> kLiquidCardLines{10, 16};
constexpr std::array<Int, 2> kThxCardLines{11, 14};
constexpr std::array<Int, 2> kVapourCardLines{9, 14};

// Indexed by the unit system less 1, so system 1 gives S and system 3 gives M.
constexpr std::string_view kUnitSystemLetters = "SBM4*6";
// The first line of a card has a blank after its number; the lines that continue it have A, B and
// C.
constexpr std::array<std::string_view, 4> kContinuationLetters{" ", "A", "B", "C"};
// Indexed directly by the VLE method code, 0 to 8. The names are padded to one width so that the
// legends line up.
constexpr std::array<std::string_view, 9> kDapsMethodNames{"NOT SPECIFIED", "       R.K.S.", "     WILSON A",
                                                           "       UNIFAC", "PENG ROBINSON", "  R.K.S.(API)",
                                                           "       L.K.P.", "      UNIQUAC", " UNIFAC (LLE)"};
// The unit tables from here on are indexed by `Echo::column`, and their entries must keep the same
// order of unit columns. The padding inside the strings sets the units under their headings.
constexpr std::array<std::string_view, 3> kFlowUnits{"        bar       kg/h", "       psia       lb/h",
                                                     "    kgf/cm2       kg/h"};
constexpr std::array<std::string_view, 3> kHeatLoadUnits{"         kW", "      Btu/h", "     kCal/h"};
constexpr std::array<std::string_view, 3> kThxUnits{"      kJ/kg                 kJ/kg  ",
                                                    "     Btu/lb                Btu/lb  ",
                                                    "    kCal/kg               kCal/kg  "};

// A negative count gives an empty string instead of wrapping to a huge size in the cast.
std::string Blanks(Int n) { return std::string(static_cast<std::size_t>(std::max<Int>(n, 0)), ' '); }

// Cuts or pads to exactly `n` characters, so that a short or an overlong name cannot shift the
// columns printed after it.
std::string Fit(std::string_view text, std::size_t n) {
    std::string s(text.substr(0, std::min(n, text.size())));
    s.resize(n, ' ');
    return s;
}

//! The 7-character prefix of a numbered line: a blank, the line number, 3 blanks.
std::string Prefix(Int line) { return std::string(" ").append(std::to_string(line)).append("   "); }

//! What one call writes, gathered once.
struct Echo {
    Int set = 0;
    Int mode = 0;
    Int form = kTableRows;
    // 0 when the set belongs to no valid stream. Code that indexes by stream must test for this
    // first.
    Int stream = 0;
    // Position of the set among the pressure levels of its stream, from 1; stays 0 without a
    // stream.
    Int level = 0;
    Int source = 0;  //!< as stored
    // The source code as the user enters it: 8 and 9 in place of the stored -1 and -2.
    Int shownSource = 0;
    // The enthalpy column is written as a heat load, with the unit entry and unit texts that go
    // with it. Stays false in the bank copy.
    bool heatLoad = false;
    bool line304 = false;
    bool line305 = false;
    bool bankComponents = false;  //!< the stream's first component set has a negative in-stream number
    PropertyReportUnits units;
    std::size_t column = 0;  //!< the unit column less 1
};

// Reads the stores once and settles every choice that the writers share, so that the main and the
// scratch copy of one call cannot differ in their options.
Echo Prepare(const PropertyPrintContext& context, Int mode, Int set, Int form) {
    const Work& w = propertyWorkArrays();
    const PropertyInputStore& input = propertyInputStore();
    Echo e;
    e.set = set;
    e.mode = mode;
    e.form = form;
    e.units = PropertyReportUnitsOf(context(kContextUnitSystem));
    e.column = static_cast<std::size_t>(e.units.column - 1);
    const Int stream = w.SetStream(set);
    // An out-of-range stream number becomes 0, which guards the later lookups by stream, such as
    // the molecular weight and the first component.
    e.stream = stream >= 1 && stream <= Work::Streams ? stream : 0;
    // With a first level in set 5, set 7 gives 7 - 5 + 1 = level 3.
    if (e.stream > 0) e.level = set - w.StreamLevelRange(kFirstLevelWord, e.stream) + 1;
    e.source = w.SetStreamDataSource(set);
    e.shownSource = e.source == kKaldorStored ? 8 : e.source == kDirectStored ? 9 : e.source;
    const Real flow = w.HeatLoadReferenceFlow(set);
    // The given test comes first because an unset flow would otherwise be compared with 1.0 as if
    // it were a real value.
    e.heatLoad = mode != kReportBankCopy && IsValueGiven(flow) && std::abs(flow - 1.0) > kNoFlowTolerance;
    // The line is dropped for a set with an input curve whose pressure dependence is ignored, and
    // from the bank copy. A set from a later source has it in every echo.
    e.line304 = mode != kReportBankCopy &&
                !(e.source <= kLastInputCurveSource && w.PressureDependenceCode(set) == kPressureIgnored);
    // One given value among the three is enough to bring out the whole line.
    for (Int item = 1; item <= 3; ++item) e.line305 = e.line305 || IsValueGiven(input.Line305Values(item, set));
    // Only the first component is looked at; its sign stands for the whole stream. The range check
    // keeps a stream without components from indexing outside the table.
    if (e.stream > 0) {
        const Int first = w.StreamFirstComponent(e.stream);
        e.bankComponents = first >= 1 && first <= Work::Components && w.PositionOfComponent(first, e.stream) < 0;
    }
    return e;
}

// The system number must lie in 1 to 6; the index is not checked here.
std::string UnitLetter(const Echo& e) {
    return std::string(1, kUnitSystemLetters[static_cast<std::size_t>(e.units.system - 1)]);
}

// -- the heading lines of the echo -------------------------------------------

std::vector<std::string> HeadLines(const Work& w, const Echo& e, bool main) {
    const PropertyInputStore& input = propertyInputStore();
    const Int k = e.set;
    std::vector<std::string> lines{kReportRule, ""};
    lines.push_back("  *** STREAM" + FormatField("I2", e.stream) + ",  PRESSURE LEVEL" + FormatField("I2", e.level) +
                    ":  INPUT DATA SET" + FormatField("I2", k) + ":  " + Fit(input.StreamDataSetNames(k).view(), 20));
    // The second title line names the bank entry for a user bank set, and for every other source
    // says that defaults are added.
    lines.push_back(e.source == kUserBank
                        ? Blanks(35) + "- FROM USER DATA BANK FOR " + Fit(input.StreamDataSetAltNames(k).view(), 20)
                        : Blanks(35) + " ( + DEFAULTS )");
    lines.insert(lines.end(), {" LINE NO.", "",
                               " 301 STRM " + UnitLetter(e) + " " + Fit(input.StreamDataSetTitles(k).view(), 40), ""});
    lines.push_back(Blanks(6) + "     STREAM     NO. OF" + "      PHASE       DATA  DATA BANK     OUTPUT");
    lines.push_back(Blanks(6) + "     NUMBER  COMPONENT" + "S               SOURCE       CODE       CODE");
    std::string row = Prefix(302);
    for (const Int value :
         {e.stream, w.SetComponentCount(k), w.SetPhaseIndicator(k), e.shownSource, w.SetDatabankCode(k)})
        row += Blanks(6) + FormatField("I4", value) + " ";
    row += Blanks(6);
    // The output digits are strung together without blanks, so codes 1, 0 and 3 in a row read as
    // 103 under the OUTPUT heading.
    for (Int digit = 1; digit <= Work::OutputDigits; ++digit) row += FormatField("I1", w.DataSetOutputCode(digit, k));
    lines.push_back(row);
    if (!main) return lines;

    // The legend of the data source, on the main unit only.
    const bool fromBank =
        e.bankComponents && (e.source == kComponentSource || e.source == kDapsSource || e.source == kQudabSource);
    // Names the bank and the component data set it served. This takes the place of the general
    // source legend, hence the early return.
    if (fromBank) {
        const std::string bank = e.source == kComponentSource ? "ZAK40" : e.source == kDapsSource ? "DAPS" : "QUDAB";
        const Int c = w.StreamFirstComponent(e.stream);
        lines.push_back(Blanks(44) + "DATA FROM " + bank + " FOR " + Fit(input.ComponentDataSetAltNames(c).view(), 20));
        lines.emplace_back();
        return lines;
    }
    // The switch runs on the stored code, so the legends for 8 and 9 hang on -1 and -2. DAPS and
    // QUDAB share one legend text.
    std::string_view legend;
    switch (e.source) {
        case kKaldorStored: legend = " DATA SOURCE =8: Properties from KALDOR Databank"; break;
        case kDirectStored: legend = "    DATA SOURCE =9: Properties from Direct Input"; break;
        case kOldDirectInput: legend = " DATA SOURCE =1: Properties by (old)Direct Input"; break;
        case kUserBank: legend = "  DATA SOURCE =2: Properties from User Databank"; break;
        case kComponentSource: legend = "     DATA SOURCE =3: Use QOLM VLE + Mixing Rules"; break;
        case kDapsSource:
        case kQudabSource: legend = "     DATA SOURCE =4: Use DAPS VLE + Mixing Rules"; break;
        default: return lines;  // a source with no legend
    }
    lines.push_back(Blanks(72) + std::string(legend));
    return lines;
}

std::vector<std::string> Line303(const Work& w, const Echo& e, bool main) {
    const Int k = e.set;
    const PropertyReportUnits& u = e.units;
    std::vector<std::string> lines{
        Blanks(6) + "   PRESSURE   FLOWRATE   MOL. WT." + " --TEMPERATURE RANGE-- VLE METHOD",
        Blanks(6) + std::string(kFlowUnits[e.column]) + Blanks(17) + "deg " + u.Letter() + "      deg " + u.Letter()};
    // Without a heat load the flow prints as zero, which marks the enthalpies as specific ones.
    // The molecular weight is likewise zero when there is no stream.
    const Real flow = e.heatLoad ? u.Value(w.HeatLoadReferenceFlow(k), kUnitEntryMassFlow) : 0.0;
    const Real weight = e.stream > 0 ? w.StreamMolecularWeight(e.stream) : 0.0;
    std::string row = Prefix(303) + " " + FormatField("F9.2", u.Value(w.LevelPressure(k), kUnitEntryPressure)) + "  " +
                      FormatField("F9.0", flow) + " " + " " + FormatField("F9.2", weight) + " ";
    if (e.source > kLastInputCurveSource) {
        row += " " + FormatField("F9.2", u.Temperature(w.DataSetTemperatureLimits(1, k))) + " " + " " +
               FormatField("F9.2", u.Temperature(w.DataSetTemperatureLimits(2, k))) + " " + Blanks(6) +
               FormatField("I4", w.VleMethodCode(k));
        lines.push_back(row);
    } else {
        // A set with an input curve has neither a generated temperature range nor a VLE method.
        // The row ends after the weight and a blank line follows it.
        lines.push_back(row);
        lines.emplace_back(" ");
    }
    if (!main) return lines;
    // The legend of the VLE method, on the main unit only.
    const Int code = w.VleMethodCode(k);
    // For these two sources code 0 means ideal and any other value is reported as SRK. DAPS codes
    // go through the name table instead, and a code outside it gets no legend.
    if (e.source == kComponentSource || e.source == kQudabSource)
        lines.push_back(Blanks(76) +
                        (code == 0 ? "       VLE METHOD =" + FormatField("I2", code) + ": IDEAL LIQUID + VAPOUR"
                                   : "     VLE METHOD =" + FormatField("I2", code) + ": SRK FOR LIQUID + VAPOUR"));
    else if (e.source == kDapsSource && code >= 0 && code < static_cast<Int>(kDapsMethodNames.size()))
        lines.push_back(Blanks(76) + "         DAPS VLE METHOD =" + FormatField("I2", code) + " : " +
                        std::string(kDapsMethodNames[static_cast<std::size_t>(code)]));
    return lines;
}

std::vector<std::string> Line304(const Work& w, const Echo& e, bool main) {
    const Int k = e.set;
    // A code below `kPressureIgnored` is raised to it, so an unset or negative code prints as
    // pressure ignored.
    const Int dependence = std::max<Int>(w.PressureDependenceCode(k), kPressureIgnored);
    std::vector<std::string> lines{
        Blanks(6) + " T-H-X CODE   PRESSURE", Blanks(6) + "            DEPENDENCE",
        Prefix(304) + Blanks(6) + FormatField("I4", w.ThxCode(k)) + Blanks(9) + FormatField("I2", dependence)};
    if (!main) return lines;
    switch (w.ThxCode(k)) {
        case 1: lines.push_back(Blanks(71) + "     T-H-X CODE = 1: T-H-X AS CALCULATED OR INPUT"); break;
        case 2: lines.push_back(Blanks(71) + "   T-H-X CODE = 2: USE TEMPERATURES FROM CARD 321"); break;
        case 3: lines.push_back(Blanks(71) + "T-H-X CODE = 3: BUBBLE/DEW PTS. FROM CARD 321,322"); break;
        case 4: lines.push_back(Blanks(65) + "  T-H-X CODE = 4: T-H DATA INPUT OVERRIDES CALC. VALUES"); break;
        case 5: lines.push_back(Blanks(65) + "T-H-X CODE = 5: T-H-X DATA INPUT OVERRIDES CALC. VALUES"); break;
        default: break;
    }
    return lines;
}

// Builds two heading lines and the value line, the three lines that `kLine305Lines` reserves. The
// values go out as stored, without unit conversion.
std::vector<std::string> Line305(const Echo& e) {
    const PropertyInputStore& input = propertyInputStore();
    return {Blanks(6) + "  REFERENCE  POWER LAW EXPONENT N FOR", Blanks(6) + " SHEAR RATE  NON-NEWTONIAN FLUIDS",
            Prefix(305) + "  " + FormatField("F8.0", input.Line305Values(1, e.set)) + Blanks(5) +
                FormatField("F6.3", input.Line305Values(2, e.set)) + Blanks(5) +
                FormatField("F6.3", input.Line305Values(3, e.set))};
}

// -- the tables --------------------------------------------------------------

//! A card of values: F10.d fields strung into at most 240 columns, written as
//! lines of the card number, its continuation letter and 60 columns each.
std::vector<std::string> Card(Int number, const std::vector<Real>& values, std::string_view field) {
    // All fields are joined first and then cut into lines, which works only while each field is
    // exactly ten columns wide. Values beyond the card limit are dropped.
    std::string text;
    const Int n = std::min<Int>(static_cast<Int>(values.size()), kMostCardPoints);
    for (Int i = 0; i < n; ++i) text += FormatField(field, values[static_cast<std::size_t>(i)]);
    std::vector<std::string> lines;
    const std::size_t perLine = static_cast<std::size_t>(kPointsPerCardLine * kCardFieldWidth);
    for (Int line = 0; line <= (n - 1) / kPointsPerCardLine; ++line)
        lines.push_back(std::string(" ")
                            .append(std::to_string(number))
                            .append(kContinuationLetters[static_cast<std::size_t>(line)])
                            .append(text.substr(static_cast<std::size_t>(line) * perLine, perLine)));
    return lines;
}

//! The card title: the table's name and its card numbers, 8 blanks apart.
std::string CardTitle(std::string_view name, Int first, Int last) {
    // For cards 321 to 323 the numbers follow the name with eight blanks between them and none
    // before the first, so the name has to bring its own padding.
    std::string title(name);
    for (Int card = first; card <= last; ++card) title += (card == first ? "" : Blanks(8)) + FormatField("I3", card);
    return title;
}

//! Points 1 to n of a table column, by `value(q)`.
std::vector<Real> Column(Int n, auto&& value) {
    // Points count from 1, as in the work arrays, while the returned vector counts from 0. A count
    // of zero gives an empty vector.
    std::vector<Real> values;
    for (Int q = 1; q <= n; ++q) values.push_back(value(q));
    return values;
}

//! The liquid table. In row form the report's rows with the line prefix.
std::vector<std::string> LiquidTable(const PropertyPrintContext& context, const Work& w, const Echo& e) {
    const Int k = e.set;
    const bool headings = e.mode != kReportBankCopy;
    // The card form needs this block too: it borrows the column headings and the unit line, so
    // both forms and the report itself show the same headings.
    const std::vector<std::string> block = StreamDataSetLiquidBlock(context, k);
    std::vector<std::string> lines;
    if (e.form == kTableRows) {
        // The first four lines of the block are its heading and are left out of the bank copy. The
        // second-liquid and effective-liquid headings further down pass through unchanged in
        // either mode.
        for (std::size_t i = 0; i < block.size(); ++i) {
            if (i < static_cast<std::size_t>(kHeadingLines)) {
                if (headings) lines.push_back(block[i]);
            } else if (block[i].rfind("  **", 0) == 0) {
                lines.push_back(block[i]);  // the second-liquid and effective-liquid headings
            } else {
                // The prefix is seven characters long and replaces the first seven of the report
                // row, so the values keep their columns under the headings. Every such row must
                // have at least seven characters.
                lines.push_back(Prefix(310) + block[i].substr(7));
            }
        }
        return lines;
    }
    const PropertyReportUnits& u = e.units;
    // The stored count is limited to the table's capacity before it is used as an index.
    const Int n = std::min(w.LiquidPointCount(k), Work::TablePoints);
    // Converts one table column to the report's units. Temperatures do not go through here but
    // through `Temperature`, which card 311 calls itself.
    auto table = [&](Int column, Int entry) {
        return Column(n, [&](Int q) { return u.Value(w.LiquidTable(q, column, k), entry); });
    };
    if (headings) {
        lines.emplace_back();
        lines.push_back(CardTitle("  **LIQUID    ", 311, 316));
        lines.push_back(block[2]);
        lines.push_back(block[3]);
    }
    lines.emplace_back();
    const auto add = [&](const std::vector<std::string>& card) { lines.insert(lines.end(), card.begin(), card.end()); };
    add(Card(311, Column(n, [&](Int q) { return u.Temperature(w.LiquidTable(q, kTableTemperature, k)); }), "F10.2"));
    add(Card(312, table(kTableDensity, kUnitEntryDensity), "F10.1"));
    add(Card(313, table(kTableSpecificHeat, kUnitEntrySpecificHeat), "F10.3"));
    // The larger of the two end points decides the format for the whole card. With 0.5 and 20 Pas
    // at the ends the card takes F10.2; with 1500 at one end it takes F10.0, so that large numbers
    // still fit ten columns.
    const Real viscosity =
        n > 0 ? std::max(w.LiquidTable(1, kTableViscosity, k), w.LiquidTable(n, kTableViscosity, k)) : 0.0;
    add(Card(314, table(kTableViscosity, kUnitEntryViscosity),
             viscosity > kVeryViscousLiquid_Pas ? "F10.0"
             : viscosity > kViscousLiquid_Pas   ? "F10.2"
                                                : "F10.5"));
    add(Card(315, table(kTableConductivity, kUnitEntryConductivity), "F10.5"));
    // The point count is tested first, since point 1 of an empty table holds nothing to judge by.
    if (n > 0 && w.LiquidTable(1, kTableSurfaceTension, k) > kLeastSurfaceTension_Npm)
        add(Card(316, table(kTableSurfaceTension, kUnitEntrySurfaceTension), "F10.3"));
    return lines;
}

//! The curve points the table writes: all of them in the echo; in the bank
//! copy at most 24, leaving out an end point that is the bubble or the dew
//! point when the curve is longer.
std::pair<Int, Int> ThxRange(const Work& w, const Echo& e) {
    const Work::ThxCurve& cv = w.Curves(e.set);
    // With no points `last` is 0 and `first` is 1. `WriteTables` takes such a range as empty and
    // skips the table.
    const Int n = std::min(cv.LevelPointCount, Work::CurveSlots);
    Int first = 1;
    Int last = n;
    // With 26 points, the bubble point at 1 and the dew point at 26, the range becomes 2 to 25,
    // which is 24 points. With 25 points, dropping the bubble point is already enough and the dew
    // point stays. The order of the two tests matters, as the second counts what the first has
    // left.
    if (e.mode == kReportBankCopy && n > kMostCardPoints) {
        if (cv.LevelBubbleIndex == 1) first = 2;
        if (cv.LevelDewIndex == n && last - first + 1 > kMostCardPoints) last = n - 1;
    }
    if (e.form == kTableCards) {
        // The bank copy's cards hold the same points as its rows, so the
        // vapour end of a long curve is not lost; the echo's the first 24.
        if (e.mode != kReportBankCopy) first = 1;
        // The limit counts from `first`, so a bank copy that starts at point 2 can still reach
        // point 25.
        last = std::min(last, first + kMostCardPoints - 1);
    }
    return {first, last};
}

std::vector<std::string> ThxTable(const Work& w, const Echo& e) {
    const Int k = e.set;
    const PropertyReportUnits& u = e.units;
    const Work::ThxCurve& cv = w.Curves(k);
    const bool headings = e.mode != kReportBankCopy;
    // The entry chosen here must match the unit line below, which switches on the same flag;
    // otherwise the values would stand under the wrong unit.
    const Int entry = e.heatLoad ? kUnitEntryHeatLoad : kUnitEntryEnthalpy;
    const auto [first, last] = ThxRange(w, e);
    std::vector<std::string> lines;
    const std::string columnHeading = Blanks(6) + "TEMPERATURE   ENTHALPY    QUALITY  LATENT HT. ";
    const std::string unitLine = e.heatLoad ? Blanks(18) + "(HEAT LOAD)" + Blanks(12) + "deg " + u.Letter() +
                                                  std::string(kHeatLoadUnits[e.column])
                                            : Blanks(12) + "deg " + u.Letter() + std::string(kThxUnits[e.column]);
    if (e.form == kTableRows) {
        if (headings)
            lines.insert(lines.end(), {"", "  **T-h-x DATA" + Blanks(27) + "EFFECTIVE  ", columnHeading, unitLine});
        // Each row ends in 13 blanks, which leaves the latent heat column empty. Quality is
        // written without conversion.
        for (Int j = first; j <= last; ++j)
            lines.push_back(Prefix(320) + Blanks(3) + FormatField("F7.2", u.Temperature(cv.Temperature(j))) + "  " +
                            FormatField("F9.2", u.Value(cv.SpecificEnthalpy(j), entry)) + "  " +
                            FormatField("F9.4", cv.Quality(j)) + Blanks(13));
        return lines;
    }
    if (headings) lines.insert(lines.end(), {"", CardTitle("  **T-H-X     ", 321, 323), columnHeading, unitLine});
    lines.emplace_back();
    const auto add = [&](const std::vector<std::string>& card) { lines.insert(lines.end(), card.begin(), card.end()); };
    // Like `Column`, but over the chosen curve range, so that the three cards hold the same points
    // in the same order.
    auto curve = [&](auto&& value) {
        std::vector<Real> values;
        for (Int j = first; j <= last; ++j) values.push_back(value(j));
        return values;
    };
    add(Card(321, curve([&](Int j) { return u.Temperature(cv.Temperature(j)); }), "F10.2"));
    // The bank copy writes all three cards whatever the code. In the echo code 2 drops card 323,
    // code 3 keeps it, and code 4 brings out both 322 and 323.
    const Int thx = w.ThxCode(k);
    if (!headings || thx == kPlainThxCode || thx >= kThxFirstOverride)
        add(Card(322, curve([&](Int j) { return u.Value(cv.SpecificEnthalpy(j), entry); }),
                 e.heatLoad && e.column > 0 ? "F10.0" : "F10.2"));
    // Independent of the test for card 322: a set can show qualities without enthalpies.
    if (!headings || thx != kThxTemperaturesOnly) add(Card(323, curve([&](Int j) { return cv.Quality(j); }), "F10.3"));
    return lines;
}

// Works like the liquid table, but the block has no inner headings to let through: every line
// after the first four is a data row and gets the 330 prefix.
std::vector<std::string> VapourTable(const PropertyPrintContext& context, const Work& w, const Echo& e) {
    const Int k = e.set;
    const bool headings = e.mode != kReportBankCopy;
    const std::vector<std::string> block = StreamDataSetVapourBlock(context, k);
    std::vector<std::string> lines;
    if (e.form == kTableRows) {
        for (std::size_t i = 0; i < block.size(); ++i) {
            if (i < static_cast<std::size_t>(kHeadingLines)) {
                if (headings) lines.push_back(block[i]);
            } else {
                lines.push_back(Prefix(330) + block[i].substr(7));
            }
        }
        return lines;
    }
    const PropertyReportUnits& u = e.units;
    // Limits the count to the table's capacity, as for the liquid.
    const Int n = std::min(w.VapourPointCount(k), Work::TablePoints);
    auto table = [&](Int column, Int entry) {
        return Column(n, [&](Int q) { return u.Value(w.VapourTable(q, column, k), entry); });
    };
    if (headings) {
        lines.emplace_back();
        lines.push_back(CardTitle("  **VAPOUR    ", 331, 335));
        lines.push_back(block[2]);
        lines.push_back(block[3]);
    }
    lines.emplace_back();
    const auto add = [&](const std::vector<std::string>& card) { lines.insert(lines.end(), card.begin(), card.end()); };
    add(Card(331, Column(n, [&](Int q) { return u.Temperature(w.VapourTable(q, kTableTemperature, k)); }), "F10.2"));
    // Three decimals here against one for the liquid, because vapour densities are much smaller
    // numbers.
    add(Card(332, table(kTableDensity, kUnitEntryDensity), "F10.3"));
    add(Card(333, table(kTableSpecificHeat, kUnitEntrySpecificHeat), "F10.3"));
    // The format is fixed; the choice by size made for liquid viscosities is not needed for a
    // vapour.
    add(Card(334, table(kTableViscosity, kUnitEntryViscosity), "F10.5"));
    add(Card(335, table(kTableConductivity, kUnitEntryConductivity), "F10.5"));
    return lines;
}

// Does no page control. On the main unit the caller has to reserve the lines with
// `AdvancePropertyPage` before calling this.
void WriteAll(Int unit, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) WriteLine(unit, line);
}

//! Lines reserved for a table: rows plus 4, or the card form's by points.
Int TableLines(const Echo& e, Int points, const std::array<Int, 2>& cardLines) {
    // Twelve points in row form reserve 12 + 4 = 16 lines, the 4 being the heading lines. In card
    // form six points take the first entry of the pair and seven the second.
    if (e.form == kTableRows) return points + kRowTableExtraLines;
    return cardLines[points > kPointsPerCardLine ? 1 : 0];
}

//! The liquid, T-h-x and vapour tables of the set on one unit.
void WriteTables(PropertyPrintContext& context, const Echo& e, Int unit, bool main) {
    // Each table is handled in the same order: test for points, reserve lines on the main unit,
    // write. Reserving first keeps a heading from being parted from its table by a page break.
    const Work& w = propertyWorkArrays();
    const Int k = e.set;
    // The echo of a set made by phase equilibrium shows its curve alone.
    const bool curveOnly = e.mode != kReportBankCopy && e.source > kLastInputCurveSource;
    if (!curveOnly && w.LiquidPointCount(k) > 0) {
        if (main) AdvancePropertyPage(context, TableLines(e, w.LiquidPointCount(k), kLiquidCardLines));
        WriteAll(unit, LiquidTable(context, w, e));
    }
    const auto [first, last] = ThxRange(w, e);
    // Asks for the same range as `ThxTable` does, so the lines reserved match the points written
    // even when end points are left out.
    if (last >= first) {
        if (main) AdvancePropertyPage(context, TableLines(e, last - first + 1, kThxCardLines));
        WriteAll(unit, ThxTable(w, e));
    }
    if (curveOnly) return;
    if (w.VapourPointCount(k) > 0) {
        if (main) AdvancePropertyPage(context, TableLines(e, w.VapourPointCount(k), kVapourCardLines));
        WriteAll(unit, VapourTable(context, w, e));
    }
}

//! The input echo of the set on one unit (page control and legends on the main unit).
void WriteEcho(PropertyPrintContext& context, const Echo& e, Int unit, bool main) {
    const Work& w = propertyWorkArrays();
    // With both optional lines and bank components the reservation is 16 + 4 + 3 + 1 = 24 lines.
    // It covers the head only; the tables reserve their own.
    if (main)
        AdvancePropertyPage(context, kEchoHeadLines + (e.line304 ? kLine304Lines : 0) +
                                         (e.line305 ? kLine305Lines : 0) + (e.bankComponents ? 1 : 0));
    WriteAll(unit, HeadLines(w, e, main));
    WriteAll(unit, Line303(w, e, main));
    if (e.line304) WriteAll(unit, Line304(w, e, main));
    if (e.line305) WriteAll(unit, Line305(e));
    // A generated set with the plain T-h-x code has no curve data entered by the user, so its echo
    // ends with the heading lines.
    if (e.source > kLastInputCurveSource && w.ThxCode(e.set) == kPlainThxCode) return;
    WriteTables(context, e, unit, main);
}

void WriteBankCopy(PropertyPrintContext& context, const Echo& e, Int unit) {
    const Work& w = propertyWorkArrays();
    const Int k = e.set;
    // The code is split into hundreds, tens and units, so leading zeros are kept: 45 prints as
    // S045.
    const Int code = w.SetDatabankCode(k);
    std::vector<std::string> lines{"", "  " + std::string(70, '-'), ""};
    // Integer division truncates towards zero; a digit that does not fit its
    // field (a code above 999 or below 0) prints as an asterisk.
    lines.push_back(" 301 S" + FormatField("I1", code / 100) + FormatField("I1", code / 10 % 10) +
                    FormatField("I1", code % 10) + " " + UnitLetter(e) + " " +
                    Fit(propertyInputStore().StreamDataSetTitles(k).view(), 40));
    lines.emplace_back();
    lines.push_back(" 303 " + FormatField("F10.3", e.units.Value(w.LevelPressure(k), kUnitEntryPressure)));
    WriteAll(unit, lines);
    if (e.line305) WriteAll(unit, Line305(e));
    // The last argument is false because the bank unit has no pages, whatever its number.
    WriteTables(context, e, unit, false);
}

}  // namespace

void PrintStreamDataSetAsInput(PropertyPrintContext& context, Int unit, Int mode, Int set, Int tableForm) {
    // A set number outside the store or an unknown mode returns silently with nothing written.
    if (set < 1 || set > Work::DataSets) return;
    if (mode != kReportBankCopy && mode != kReportEchoInput && mode != kReportEchoErrors) return;
    // Any form other than cards is taken as rows, so the writers have only two cases to handle.
    const Echo e = Prepare(context, mode, set, tableForm == kTableCards ? kTableCards : kTableRows);
    if (mode == kReportBankCopy) {
        // Here `unit` is the output unit of the copy. The echo takes its units from the context
        // instead and passes `unit` on only to the component table.
        if (unit >= 1) WriteBankCopy(context, e, unit);
        return;
    }
    const Work& w = propertyWorkArrays();
    // These defaults stand for the error echo, which goes to both units whatever the set's output
    // digit says. Only the input echo consults the digit.
    bool toMain = true;
    bool toScratch = true;
    if (mode == kReportEchoInput) {
        const Int digit = w.DataSetOutputCode(kEchoDigit, set);
        toMain = RoutesToMainUnit(digit);
        toScratch = RoutesToScratchUnit(digit);
        // Leaving here also skips the component table and the closing rule.
        if (!toMain && !toScratch) return;
    }
    // A unit number below 1 means that the unit is not in use, and its copy is skipped.
    const Int mainUnit = context(kContextMainUnit);
    const Int scratchUnit = context(kContextScratchUnit);
    // Each copy is built afresh from the same `Echo`, since the main copy carries legends and page
    // control that the scratch copy does not.
    if (toMain && mainUnit >= 1) WriteEcho(context, e, mainUnit, true);
    if (toScratch && scratchUnit >= 1) WriteEcho(context, e, scratchUnit, false);
    // The stream's component table follows the echo of a generated set whose
    // components are the stream's own.
    if (mode == kReportEchoInput && e.source > kLastInputCurveSource && e.stream > 0 && !e.bankComponents)
        PrintComponentData(context, unit, kComponentEchoMode, -e.stream, tableForm);
    // The closing rule is written only while the page has a line left. `WriteLine` is not given
    // the context, so the line count is raised by hand to keep later page breaks right.
    if (toMain && mainUnit > 0 && context(kContextLineCount) < context(kContextLinesPerPage)) {
        WriteLine(mainUnit, kReportRule);
        context(kContextLineCount) += 1;
    }
}

}  // namespace pf
