// The card-form input echo of a stream data set on the legacy data-set path:
// the set's header, the items of lines 302 to 305 with a code word beside each
// code, and its liquid, T-h-x and vapour tables six points to a record, in the
// user's units, on the main unit of the print context.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "properties/legacy/LegacyDataSetInput.hpp"
#include "properties/reports/PropertyReportUnits.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/UnitTables.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

constexpr Int kFirstLevelWord = 1;
constexpr Int kHeaderLines = 12;
constexpr Int kPointsPerRecord = 6;
// A reference flow within 0.001 of 1.0 counts as no flow, so 1.0005 is treated as not given and
// 1.5 as given.
constexpr Real kNoFlowTolerance = 1.0e-3;
// Stored source codes below zero have no place in a word list, so the echo maps -1 to 8 and -2 to
// 9, the last two entries of kSourceWords.
constexpr Int kKaldorStored = -1;
constexpr Int kDirectStored = -2;
constexpr Int kKaldorSource = 8;
constexpr Int kDirectSource = 9;
//! The configuration's link code that selects the extended VLE names; no
//! routine of the engine sets it, so it stays 0.
constexpr Int kDapsLinkCode = 0;
constexpr Int kExtendedNamesLink = 2;
// Positions count from 1 in kOwnVleNames: the tenth entry is SEE KALDOR and the eleventh
// UNDEFINED. Inserting a name before them shifts both.
constexpr std::size_t kKaldorVlePosition = 10;
constexpr std::size_t kUndefinedVlePosition = 11;

// Both limits apply to the viscosity as stored, before conversion to the user's units, so the
// choice of decimals does not depend on the unit system.
constexpr Real kViscousLiquid_Pas = 1.0;
constexpr Real kVeryViscousLiquid_Pas = 1000.0;

// Code words; a code outside its list prints as blanks.
constexpr std::array<std::string_view, 9> kSourceWords{" =DIR(OLD)", "=USER BANK", " =QOLM-VLE",
                                                       " =DAPS-VLE", "=         ", " =QOLM-VLE",
                                                       "    =QUDAB", "   =KALDOR", "=DIR.INPUT"};
// The words of one list share one width, so the equals signs stay in line down the page. The first
// entry here belongs to code 0, as in the next list, whereas the source and T-h-x lists start at
// code 1.
constexpr std::array<std::string_view, 3> kPhaseWords{"=LIQ. ONLY", "=VAP. ONLY", "  =2-PHASE"};
constexpr std::array<std::string_view, 3> kDependenceWords{"=NOT YET SET", "   =NOT USED", "       =USED"};
constexpr std::array<std::string_view, 5> kThxWords{" =USE INPUT/CALC. DATA", "=TEMPERATURES FROM 321",
                                                    "=DEW/BUB. PT. ON 321,3", " =HEAT LOAD FROM 321,2",
                                                    "=HEAT LOAD, X ON 321-3"};
constexpr std::array<std::string_view, 11> kOwnVleNames{"    =IDEAL", "   =S.R.K.", " =WILSON A", "   =UNIFAC",
                                                        "P-ROBINSON", " =RKS(API)", "   =L.K.P.", "  =UNIQUAC",
                                                        "UNIFAC-LLE", "SEE KALDOR", " UNDEFINED"};
constexpr std::array<std::string_view, 33> kExtendedVleNames{
    "   =UNSPEC", "      =RKS", "      =API", "       =PR", "    =IDEAL", "   =WILSON", "  =AWILSON",
    "     =NRLL", "  =UNIQUAC", "   =UNIFAC", "      =LKP", "    =INRTL", "  =IUNIFAC", " =RKWILSON",
    "     =RWKA", "   =RKNRTL", "=RKUNIQUAC", " =RKUNIFAC", "=ARKWILSON", "    =ARKWA", "  =ARKNRTL",
    "ARKUNIQUAC", "=APIUNIFAC", "  =PWILSON", "      =PWA", "    =PNRTL", " =PUNIQUAC", " =PRUNIFAC",
    "=LKPWILSON", "    =LKPWA", "  =LKPNRTL", "LKPUNIQUAC", "=LKPUNIFAC"};

//! Entry `code - first` of a word list, or blanks of the list's width.
template <std::size_t N>
std::string Word(const std::array<std::string_view, N>& words, Int code, Int first) {
    // With first = 1, code 9 gives index 8, the last source word, while code 0 gives -1 and prints
    // blanks. The blanks take the width of the list's first word.
    const Int index = code - first;
    if (index >= 0 && index < static_cast<Int>(N)) return std::string(words[static_cast<std::size_t>(index)]);
    return std::string(words[0].size(), ' ');
}

// The count must not be negative, because the cast to an unsigned size would turn it into a huge
// length.
std::string Blanks(Int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Cuts the text to n characters or pads it on the right, so the field is exactly n wide whatever
// the length of the name.
std::string Fit(std::string_view text, std::size_t n) {
    std::string s(text.substr(0, std::min(n, text.size())));
    s.resize(n, ' ');
    return s;
}

// Ties the labels to the same unit set that converts the values; taking label and value from
// different sets would print a number under the wrong unit.
struct EchoUnits {
    PropertyReportUnits units;
    //! The label of an entry in the echo's unit column.
    std::string Label(Int entry) const { return std::string(unitTables.UnitLabelTable(entry, units.column).view()); }
    //! Temperatures are labelled by their scale, as the reports do: degrees
    //! C, F, K, or R (British units without the offset).
    std::string TemperatureLabel() const { return "     deg " + units.Letter(); }
};

// Expects the printed source (8 or 9), not the stored negative one. Code 0 leads to position 1
// (IDEAL) and code 3 to position 4 (UNIFAC); a negative code falls to position 0 and prints
// blanks, as does a code above 10. Sources 1, 2, 8 and 9 override the code, whatever it is.
std::string VleWord(Int source, Int code) {
    if (kDapsLinkCode == kExtendedNamesLink) return Word(kExtendedVleNames, code, 0);
    std::size_t position = static_cast<std::size_t>(std::max<Int>(code + 1, 0));
    if (source == kKaldorSource) position = kKaldorVlePosition;
    if (source == 1 || source == 2 || source == kDirectSource) position = kUndefinedVlePosition;
    return position >= 1 && position <= kOwnVleNames.size() ? std::string(kOwnVleNames[position - 1]) : Blanks(10);
}

//! One quantity of a table: its first record and its continuation records,
//! six points each.
void WriteQuantity(Int unit, std::string_view label, const std::string& unitLabel, const std::vector<Real>& values,
                   auto&& decimals) {
    // Fourteen values give three records, with points 1 to 6, 7 to 12 and 13 to 14. An empty list
    // writes nothing, not even the label.
    const Int n = static_cast<Int>(values.size());
    for (Int from = 1; from <= n; from += kPointsPerRecord) {
        const Int to = std::min(n, from + kPointsPerRecord - 1);
        // The 33 blanks equal the 23 characters of a quantity label plus the 10 of a unit label,
        // so continuation values stand under those of the first record.
        std::string line = from == 1 ? std::string(label) + unitLabel : Blanks(33);
        // The first record decides its decimals from its own points, the
        // continuation records together from point 7 and the last point.
        const Int decided = from == 1 ? decimals(from, to) : decimals(kPointsPerRecord + 1, n);
        const std::string field = "F10." + std::to_string(decided);
        for (Int i = from; i <= to; ++i) line += "  " + FormatField(field, values[static_cast<std::size_t>(i - 1)]);
        WriteLine(unit, line);
    }
}

}  // namespace

// Works in two parts: first it collects the codes that need translating and prints the fixed block
// of items, then it decides which of the three tables apply and prints each one that has points.
// Every block calls AdvancePropertyPage before its first line, so that the page is settled before
// anything of the block is written.
void PrintStreamPropertyInput(PropertyPrintContext& context, Int set) {
    const Int unit = context(kContextMainUnit);
    // The set number indexes every array below, so it is checked before the first access. Without
    // a main unit there is nothing to write to.
    if (unit <= 0 || set < 1 || set > Work::DataSets) return;
    const Work& w = propertyWorkArrays();
    const PropertyInputStore& input = propertyInputStore();
    EchoUnits eu{PropertyReportUnitsOf(context(kContextUnitSystem))};
    const PropertyReportUnits& u = eu.units;
    const Int k = set;

    const Int stream = w.SetStream(k);
    // A set may carry no valid stream number. The per-stream arrays are then left unread, and
    // stream, level and molecular weight print as zero.
    const bool hasStream = stream >= 1 && stream <= Work::Streams;
    // Sets of one stream are numbered in sequence from its first level: if that is set 5, set 7 is
    // level 7 - 5 + 1 = 3.
    const Int level = hasStream ? k - w.StreamLevelRange(kFirstLevelWord, stream) + 1 : 0;
    bool line305 = false;
    for (Int item = 1; item <= 3; ++item) line305 = line305 || IsValueGiven(input.Line305Values(item, k));
    const Real flow = w.HeatLoadReferenceFlow(k);
    const bool flowGiven = IsValueGiven(flow) && std::abs(flow - 1.0) > kNoFlowTolerance;
    // Both forms are needed later: the stored code selects the tables, the mapped one is printed
    // and picks the code words.
    const Int stored = w.SetStreamDataSource(k);
    const Int source = stored == kKaldorStored ? kKaldorSource : stored == kDirectStored ? kDirectSource : stored;

    AdvancePropertyPage(context, kHeaderLines + (line305 ? 1 : 0));
    WriteLine(unit, kReportRule);
    WriteLine(unit, "");
    WriteLine(unit, "  *** STREAM" + FormatField("I2", hasStream ? stream : 0) + ",  PRESSURE LEVEL" +
                        FormatField("I2", level) + ":  INPUT DATA SET" + FormatField("I2", k) + ":  " +
                        Fit(input.StreamDataSetNames(k).view(), 20));
    WriteLine(unit, "");

    const std::string equals = "  =  ";
    WriteLine(unit, " 302.1  STREAM NUMBER            " + Blanks(10) + equals +
                        FormatField("I6", hasStream ? stream : 0) + Blanks(6) + " 303.1  REFERENCE PRESSURE       " +
                        eu.Label(kUnitEntryPressure) + equals +
                        FormatField("F10.4", u.Value(w.LevelPressure(k), kUnitEntryPressure)));
    WriteLine(unit, "    .2  NUMBER OF COMPONENTS     " + Blanks(10) + equals +
                        FormatField("I6", w.SetComponentCount(k)) + Blanks(6) + "    .2  FLOWRATE (FOR HEAT LOAD) " +
                        eu.Label(kUnitEntryMassFlow) + equals +
                        FormatField("F10.2", flowGiven ? u.Value(flow, kUnitEntryMassFlow) : 0.0));
    WriteLine(unit, "    .3  PHASE:                   " + Word(kPhaseWords, w.SetPhaseIndicator(k), 0) + equals +
                        FormatField("I6", w.SetPhaseIndicator(k)) + Blanks(6) + "    .3  MOLECULAR WEIGHT         " +
                        Blanks(10) + equals + FormatField("F10.1", hasStream ? w.StreamMolecularWeight(stream) : 0.0));
    WriteLine(unit, "    .4  DATA SOURCE:             " + Word(kSourceWords, source, 1) + equals +
                        FormatField("I6", source) + Blanks(6) + "    .4  LOWER TEMPERATURE LIMIT  " +
                        eu.TemperatureLabel() + equals +
                        FormatField("F10.2", u.Temperature(w.DataSetTemperatureLimits(1, k))));
    WriteLine(unit, "    .5  DATABANK CODE            " + Blanks(10) + equals +
                        FormatField("I6", w.SetDatabankCode(k)) + Blanks(6) + "    .5  UPPER TEMPERATURE LIMIT  " +
                        eu.TemperatureLabel() + equals +
                        FormatField("F10.2", u.Temperature(w.DataSetTemperatureLimits(2, k))));
    std::string digits;
    // The output codes are joined into one string, one column per code, so codes 1, 0, 2, 1 read
    // as 1021.
    for (Int d = 1; d <= Work::OutputDigits; ++d) digits += FormatField("I1", w.DataSetOutputCode(d, k));
    WriteLine(unit, "    .6  OUTPUT  (INPUT,STREAM,COMPOSN,COMP)  =  " + Blanks(2) + digits + Blanks(6) +
                        "    .6  V.L.E. METHOD:           " + VleWord(source, w.VleMethodCode(k)) + equals +
                        FormatField("I10", w.VleMethodCode(k)));

    const std::string first =
        " 304.1  T-H-X CODE:  " + Word(kThxWords, w.ThxCode(k), 1) + equals + FormatField("I6", w.ThxCode(k));
    const std::string second = "    .2  PRESSURE DEPENDENCE    " +
                               Word(kDependenceWords, w.PressureDependenceCode(k), 0) + equals +
                               FormatField("I6", w.PressureDependenceCode(k));
    if (!line305) {
        WriteLine(unit, first);
        WriteLine(unit, second);
    } else {
        // The non-Newtonian values print as they were given.
        WriteLine(unit, first + Blanks(6) + " 305.1  REFERENCE SHEAR RATE             /S  =  " +
                            FormatField("F10.0", input.Line305Values(1, k)));
        WriteLine(unit, second + Blanks(6) + "    .2  POWER LAW EXPONENT (1)  (NON-       =  " +
                            FormatField("F10.3", input.Line305Values(2, k)));
        // Sixty blanks replace the left half: 54 characters of a 304 record plus the gap of 6,
        // which puts this item under the two above it.
        WriteLine(unit, Blanks(60) + "    .3  POWER LAW EXPONENT (2)   NEWTONIAN)  =  " +
                            FormatField("F10.3", input.Line305Values(3, k)));
    }

    // The tables a set of its source and phase has.
    const Int phase = w.SetPhaseIndicator(k);
    const Work::ThxCurve& cv = w.Curves(k);
    bool liquid = false, curve = false, vapour = false;
    // The test takes the stored code, not the printed 8 or 9. Up to the limit the phase decides
    // which tables print; beyond it only the curve can appear.
    if (stored <= kLastInputCurveSource) {
        liquid = phase != kVapourOnly;
        // A single-phase set still shows a curve when its first temperature was given.
        curve = phase == kTwoPhase || IsValueGiven(cv.Temperature(1));
        vapour = phase > kLiquidOnly;
    } else {
        curve = w.ThxCode(k) > kPlainThxCode;
    }
    // The stored counts are capped at the table sizes so that the loops stay inside the arrays. A
    // count of zero leaves out the whole block with its heading.
    const Int nL = std::min(w.LiquidPointCount(k), Work::TablePoints);
    const Int nC = std::min(cv.LevelPointCount, Work::CurveSlots);
    const Int nV = std::min(w.VapourPointCount(k), Work::TablePoints);
    // Gives WriteQuantity a rule that ignores the point range, for quantities with the same number
    // of decimals on every record.
    auto fixed = [](Int d) { return [d](Int, Int) { return d; }; };
    // Collects points 1 to n through a callback, so the unit conversion is done here and
    // WriteQuantity sees only finished values.
    auto column = [](Int n, auto&& value) {
        std::vector<Real> values;
        for (Int q = 1; q <= n; ++q) values.push_back(value(q));
        return values;
    };
    const std::string none = Blanks(10);

    if (liquid && nL > 0) {
        const bool sigma = IsValueGiven(w.LiquidTable(1, kTableSurfaceTension, k));
        const Int lines = sigma ? 7 : 6;
        // The count is the heading plus one record per quantity, 1 + 6 = 7 with surface tension.
        // Beyond six points each quantity counts twice, which gives 1 + 12 = 13 = 2 * 7 - 1.
        AdvancePropertyPage(context, nL > kPointsPerRecord ? 2 * lines - 1 : lines);
        WriteLine(unit, "");
        WriteLine(unit, "  ** LIQUID PROPERTIES ");
        // Serves the quantities converted through a unit entry. Temperature goes through
        // u.Temperature instead, as its scales can differ by an offset as well as a factor.
        auto liquidColumn = [&](Int c, Int entry) {
            return column(nL, [&](Int q) { return u.Value(w.LiquidTable(q, c, k), entry); });
        };
        WriteQuantity(unit, " 311  TEMPERATURE      ", eu.TemperatureLabel(),
                      column(nL, [&](Int q) { return u.Temperature(w.LiquidTable(q, kTableTemperature, k)); }),
                      fixed(2));
        WriteQuantity(unit, " 312  LIQ. DENSITY     ", eu.Label(kUnitEntryDensity),
                      liquidColumn(kTableDensity, kUnitEntryDensity), fixed(1));
        WriteQuantity(unit, " 313  LIQ. SPEC. HEAT  ", eu.Label(kUnitEntrySpecificHeat),
                      liquidColumn(kTableSpecificHeat, kUnitEntrySpecificHeat), fixed(3));
        // Viscosity decimals by the larger stored viscosity of the record's
        // first and last point.
        auto viscosityDecimals = [&](Int from, Int to) {
            const Real most = std::max(w.LiquidTable(from, kTableViscosity, k), w.LiquidTable(to, kTableViscosity, k));
            // With 0.4 at the first point and 20 at the last, the larger value 20 gives two
            // decimals for the record; 0.4 and 0.9 would give five, and 1000 or more gives none.
            return most < kViscousLiquid_Pas ? 5 : most < kVeryViscousLiquid_Pas ? 2 : 0;
        };
        WriteQuantity(unit, " 314  LIQ. VISCOSITY   ", eu.Label(kUnitEntryViscosity),
                      liquidColumn(kTableViscosity, kUnitEntryViscosity), viscosityDecimals);
        WriteQuantity(unit, " 315  LIQ. THERM.COND. ", eu.Label(kUnitEntryConductivity),
                      liquidColumn(kTableConductivity, kUnitEntryConductivity), fixed(5));
        if (sigma)
            WriteQuantity(unit, " 316  SURFACE TENSION  ", eu.Label(kUnitEntrySurfaceTension),
                          liquidColumn(kTableSurfaceTension, kUnitEntrySurfaceTension), fixed(3));
    }
    if (curve && nC > 0) {
        // The heading and three quantities make 4, or 1 + 2 * 3 = 7 when each quantity counts
        // twice.
        AdvancePropertyPage(context, nC > kPointsPerRecord ? 7 : 4);
        WriteLine(unit, "");
        WriteLine(unit, "  ** T-H-X DATA        ");
        WriteQuantity(unit, " 321  TEMPERATURE      ", eu.TemperatureLabel(),
                      column(nC, [&](Int j) { return u.Temperature(cv.Temperature(j)); }), fixed(2));
        // Both branches print the same stored column; only the label, the unit entry and the
        // decimals differ.
        if (flowGiven)
            WriteQuantity(unit, " 322  HEAT LOAD        ", eu.Label(kUnitEntryHeatLoad),
                          column(nC, [&](Int j) { return u.Value(cv.SpecificEnthalpy(j), kUnitEntryHeatLoad); }),
                          fixed(0));
        else
            WriteQuantity(unit, " 322  SPEC. ENTHALPY   ", eu.Label(kUnitEntryEnthalpy),
                          column(nC, [&](Int j) { return u.Value(cv.SpecificEnthalpy(j), kUnitEntryEnthalpy); }),
                          fixed(2));
        // Quality is a pure number, so it is neither converted nor labelled; the ten blanks keep
        // its values in line with the others.
        WriteQuantity(unit, " 323  QUALITY          ", none, column(nC, [&](Int j) { return cv.Quality(j); }),
                      fixed(3));
    }
    if (vapour && nV > 0) {
        // Counted as for the liquid: the heading and five quantities make 6, or 11 when each
        // quantity counts twice.
        AdvancePropertyPage(context, nV > kPointsPerRecord ? 11 : 6);
        WriteLine(unit, "");
        WriteLine(unit, "  ** VAPOUR PROPERTIES ");
        auto vapourColumn = [&](Int c, Int entry) {
            return column(nV, [&](Int q) { return u.Value(w.VapourTable(q, c, k), entry); });
        };
        WriteQuantity(unit, " 331  TEMPERATURE      ", eu.TemperatureLabel(),
                      column(nV, [&](Int q) { return u.Temperature(w.VapourTable(q, kTableTemperature, k)); }),
                      fixed(2));
        WriteQuantity(unit, " 332  VAP. DENSITY     ", eu.Label(kUnitEntryDensity),
                      vapourColumn(kTableDensity, kUnitEntryDensity), fixed(3));
        WriteQuantity(unit, " 333  VAP. SPEC. HEAT  ", eu.Label(kUnitEntrySpecificHeat),
                      vapourColumn(kTableSpecificHeat, kUnitEntrySpecificHeat), fixed(3));
        WriteQuantity(unit, " 334  VAP. VISCOSITY   ", eu.Label(kUnitEntryViscosity),
                      vapourColumn(kTableViscosity, kUnitEntryViscosity), fixed(5));
        WriteQuantity(unit, " 335  VAP. THERM.COND. ", eu.Label(kUnitEntryConductivity),
                      vapourColumn(kTableConductivity, kUnitEntryConductivity), fixed(5));
    }
}

}  // namespace pf
