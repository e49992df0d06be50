// The property report of one stream data set: its codes and legends, its
// composition, its liquid, second-liquid, effective-liquid and vapour tables,
// its T-h-x curve with the interpolation errors and phase values, its bubble
// and dew derivatives. Written on the context's main unit (with page control)
// and on its scratch unit, as the set's output digit asks.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "properties/reports/PropertyReportUnits.hpp"
#include "properties/reports/PropertyReports.hpp"
#include "properties/reports/StreamDataSetEcho.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/Types.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

constexpr Int kNewPage = -1;
constexpr Int kFirstDataSet = 1;
// The lines HeaderLines writes for any set: rule, blank line, title, pressure level, data source
// and pressure dependence.
constexpr Int kLinesOfHeader = 6;
// The blank line and the three heading lines that open the liquid, T-h-x and vapour tables.
constexpr Int kLinesAroundTable = 4;
constexpr Int kLinesOfDerivatives = 2;
//! The digit of the output code that routes the report: 1 main unit, 2
//! scratch unit, 3 both, 0 neither.
constexpr Int kReportDigit = 2;

// Codes of the set the report tests.
constexpr Int kComponentSource = 3;
// These two are codes for printing: Prepare puts them in place of source 3 when the stream asks
// for ZAK40, and they select entries 5 and 6 of the source legend.
constexpr Int kZak40ComponentShown = 5;
constexpr Int kZak40MixtureShown = 6;
// Selects the third entry of the pressure legend, whose own text shows the number 2.
constexpr Int kInterpolatedShown = 3;
constexpr Int kNonNewtonianFluid = 7;
// Subscripts of StreamLevelRange: word 1 holds the first data set of a stream's pressure levels
// and word 2 the last.
constexpr Int kLastFirstLevelWord = 1;
constexpr Int kLastLevelWord = 2;

//! Viscosities [Pa s] above which the field widens.
constexpr Real kViscousLiquid_Pas = 1.0;
// Both limits are compared with the stored viscosity in Pa s, not with the converted value that is
// printed.
constexpr Real kVeryViscousLiquid_Pas = 1000.0;
//! Stored temperature errors [K] that print with two decimals, and with "?".
constexpr Real kSmallError_K = 0.3;
// Compared with the full stored error, although the report shows half of it.
constexpr Real kTinyError_K = 0.01;

const std::string kSeparator = "   |   ";

// The legends, 15 characters each, in code order.
constexpr std::array<std::string_view, 9> kSourceLegend{" 1=Direct Input", "2=USER DATABANK", "   3=COMPONENTS",
                                                        "         4=DAPS", "ZAK40 COMPONENT", "  ZAK40 MIXTURE",
                                                        "   7=QUDAB BANK", "       8=KALDOR", " 9=DIRECT INPUT"};
// This table starts at code 0, the source table at code 1. The start is passed to Legend with each
// call, and a wrong one would shift each text by one code.
constexpr std::array<std::string_view, 9> kStreamTypeLegend{"        0=UNSET", "  1=HYDROCARBON", "  2=REFRIGERANT",
                                                            "3=OTHER ORGANIC", "      4=AQUEOUS", "          5=AIR",
                                                            "      6=CRYOGEN", "7=NON-NEWTONIAN", "     8=FLUE GAS"};
constexpr std::array<std::string_view, 5> kMixingLegend{"      0=DEFAULT", " 1=ZAK40 MIXING", "  2=QOLM MIXING",
                                                        "     3=OLD QOLM", "RESET->OLD QOLM"};
constexpr std::array<std::string_view, 5> kThxLegend{"         1=NONE", " 2=TEMPERATURES", " 3=BUBBLE/DEW T",
                                                     "  4=REPLACE T-h", "5=REPLACE T-h-x"};
// The third entry is reached through kInterpolatedShown, so its position matters and not the
// number in its text.
constexpr std::array<std::string_view, 3> kPressureLegend{"      1=IGNORED", "    2=ESTIMATED", " 2=INTERPOLATED"};
constexpr std::array<std::string_view, 3> kPhaseLegend{"       0=LIQUID", "       1=VAPOUR", "    2=TWO-PHASE"};
constexpr std::array<std::string_view, 3> kVleLegend{"        0=IDEAL", "     1=SRK(RKS)", "     2=NOT USED"};
constexpr std::array<std::string_view, 3> kPressureLabels{" bar    ", " psia   ", " kgf/cm2"};
constexpr std::array<std::string_view, 3> kMolecularWeightMarks{"(estimated) ", "(input)     ", "(calculated)"};

// Unit lines by unit column.
constexpr std::array<std::string_view, 3> kLiquidUnits{"      kg/m3    kJ/kg K     cpoise      W/m K    dyne/cm",
                                                       "     lb/ft3   Btu/lb F        cp  BTU/H ft F    dyne/cm",
                                                       "      kg/m3  kCal/kg K        cp  kCal/h m K    dyne/cm"};
constexpr std::array<std::string_view, 3> kVapourUnits{"      kg/m3    kJ/kg K     cpoise      W/m K",
                                                       "     lb/ft3   Btu/lb F        cp  BTU/H ft F",
                                                       "      kg/m3  kCal/kg K        cp  kCal/h m K"};
constexpr std::array<std::string_view, 3> kThxUnits{"      kJ/kg                 kJ/kg  ",
                                                    "     Btu/lb                Btu/lb  ",
                                                    "    kCal/kg               kCal/kg  "};
constexpr std::array<std::string_view, 3> kPhaseUnits{" |     kJ/kg     kJ/kg   ", " |    Btu/lb    Btu/lb   ",
                                                      " |   kCal/kg   kCal/kg   "};

//! Entry `code - first` of a legend table; a code outside it prints as "?"
//! and the code, right-aligned in the legend's 15 columns.
template <std::size_t N>
std::string Legend(const std::array<std::string_view, N>& table, Int code, Int first) {
    // Stream type 6 with first code 0 gives entry 6. Type 12 lies outside the nine entries and
    // prints as 12 blanks and "?12", so an unknown code stays visible and the columns stay in
    // line. The length test keeps the unsigned subtraction from wrapping on a long number.
    const Int index = code - first;
    if (index >= 0 && index < static_cast<Int>(N)) return std::string(table[static_cast<std::size_t>(index)]);
    const std::string text = "?" + std::to_string(code);
    return text.size() >= 15 ? text.substr(0, 15) : std::string(15 - text.size(), ' ') + text;
}

// The count must not be negative, because the conversion to an unsigned size would turn it into a
// huge length.
std::string Blanks(Int n) { return std::string(static_cast<std::size_t>(n), ' '); }

//! The text cut or padded to n characters.
std::string Fit(std::string_view text, std::size_t n) {
    std::string s(text.substr(0, std::min(n, text.size())));
    s.resize(n, ' ');
    return s;
}

//! What one report of a set reads, gathered once.
struct SetReport {
    Int set = 0;
    Int stream = 0;  //!< 0: the set belongs to no stream
    // Position of the set within its stream's range, counted from 1; 0 when the set belongs to no
    // stream.
    Int level = 0;
    // The codes as they are printed. They can differ from the stored ones, so decisions on the
    // data have to read the work arrays.
    Int shownSource = 0;
    Int shownDependence = 0;
    PropertyReportUnits units;
};

//! The stream whose level range holds the set, 0 when none does.
Int OwningStream(const Work& w, Int set) {
    // A range that starts at 0 or below is unused and is passed over. Should ranges overlap, the
    // stream with the lowest number wins.
    for (Int s = 1; s <= Work::Streams; ++s)
        if (w.StreamLevelRange(kLastFirstLevelWord, s) > 0 && set >= w.StreamLevelRange(kLastFirstLevelWord, s) &&
            set <= w.StreamLevelRange(kLastLevelWord, s))
            return s;
    return 0;
}

SetReport Prepare(const PropertyPrintContext& context, Int set) {
    const Work& w = propertyWorkArrays();
    SetReport r;
    r.set = set;
    r.units = PropertyReportUnitsOf(context(kContextUnitSystem));
    r.stream = OwningStream(w, set);
    // For a stream whose levels are sets 3 to 5, set 4 is level 2.
    if (r.stream > 0) r.level = set - w.StreamLevelRange(kLastFirstLevelWord, r.stream) + 1;
    const Int source = w.SetStreamDataSource(set);
    // The legacy path stores sources 8 and 9 as -1 and -2.
    r.shownSource = source == -1 ? 8 : source == -2 ? 9 : source;
    // The stored source says only that components were used. The ZAK40 request and the number of
    // components decide whether it is shown as a ZAK40 component or a ZAK40 mixture.
    if (source == kComponentSource && r.stream > 0 && w.Zak40Request(r.stream) == 1)
        r.shownSource = w.SetComponentCount(set) <= 1 ? kZak40ComponentShown : kZak40MixtureShown;
    // One neighbour in the same stream is enough to change the text. A stream with a single level
    // has nothing to interpolate between and keeps its stored code.
    r.shownDependence = w.PressureDependenceCode(set);
    if (r.shownDependence == kPressureLevelsMoved) {
        // A neighbouring set of the same stream: the levels are interpolated.
        for (const Int other : {set - 1, set + 1})
            if (other >= 1 && other <= Work::DataSets && r.stream > 0 && OwningStream(w, other) == r.stream)
                r.shownDependence = kInterpolatedShown;
    }
    return r;
}

//! The note of a ZAK40 component: "(CODE =" the databank code, the first 15
//! characters of the stream's first component name, ")" in column 26, or in
//! column 21 when the name leaves columns 21 to 25 blank.
std::string SourceNote(const Work& w, const SetReport& r) {
    // Other sources get 26 blanks, the width of the note, so that the separator behind it stays in
    // its column.
    if (r.shownSource != kZak40ComponentShown) return Blanks(26);
    std::string note = "(CODE =" + FormatField("I2", w.SetDatabankCode(r.set)) + " ";
    // HeaderLines calls this only for a set that belongs to a stream, so the stream number is a
    // valid subscript. A position without a valid component leaves the name blank.
    const Int c = w.ComponentByPosition(1, r.stream);
    const std::string name = c >= 1 && c <= Work::Components
                                 ? std::string(propertyInputStore().ComponentDataSetNames(c).view())
                                 : std::string();
    note += Fit(name, 15);
    note = Fit(note, 25) + ")";
    // The code takes columns 1 to 10, so columns 21 to 25 hold characters 11 to 15 of the name. A
    // short name such as WATER leaves them blank, and the bracket moves up to column 21 with five
    // blanks after it to keep the length at 26.
    if (note.substr(20, 5) == Blanks(5)) note = note.substr(0, 20) + ")" + Blanks(5);
    return note;
}

std::vector<std::string> HeaderLines(const Work& w, const SetReport& r) {
    const PropertyInputStore& input = propertyInputStore();
    const Int k = r.set;
    const PropertyReportUnits& u = r.units;
    const std::string letter = u.Letter();
    // This tests the stored source and not the shown one. Several lines below depend on it, since
    // they describe how a curve was made and would mean nothing for one that was given as input.
    const bool generated = w.SetStreamDataSource(k) > kLastInputCurveSource;
    const bool mixture = w.SetComponentCount(k) > 1;
    std::vector<std::string> lines;
    lines.push_back(kReportRule);
    lines.emplace_back();
    // The title is cut or padded to 40 characters so that the pressure begins in the same column
    // for each set.
    lines.push_back("  *** STREAM" + FormatField("I2", r.stream) + "  " + Fit(input.StreamDataSetTitles(k).view(), 40) +
                    ":  " + FormatField("F10.3", u.Value(w.LevelPressure(k), kUnitEntryPressure)) +
                    std::string(kPressureLabels[static_cast<std::size_t>(u.column - 1)]));
    lines.push_back(Blanks(57) + " [ Pressure Level" + FormatField("I2", r.level) + " ]");
    lines.push_back("  Data Source        " + Legend(kSourceLegend, r.shownSource, 1) + kSeparator +
                    "Stream Type        " + Legend(kStreamTypeLegend, w.StreamFluidType(k), 0));
    // The molecular weight is stored by stream, so a set without a stream gets no such line.
    if (r.stream > 0) {
        const Int source = w.MolecularWeightSource(k);
        // Each alternative gives 12 characters, including the mark for an unknown source and the
        // blanks of a ZAK40 component, so the weight does not move.
        std::string mark = source >= 0 && source <= 2
                               ? std::string(kMolecularWeightMarks[static_cast<std::size_t>(source)])
                               : Fit(" ?", 12);
        if (r.shownSource == kZak40ComponentShown) mark = Blanks(12);
        lines.push_back(Blanks(10) + SourceNote(w, r) + kSeparator + "Molecular Wt." + mark +
                        FormatField("F9.2", w.StreamMolecularWeight(r.stream)));
    }
    lines.push_back("  Pressure Dependence" + Legend(kPressureLegend, r.shownDependence, 1) + kSeparator +
                    "Stream Phase       " + Legend(kPhaseLegend, w.SetPhaseIndicator(k), 0));
    if (generated && mixture)
        lines.push_back("  VLE Method         " + Legend(kVleLegend, w.VleMethodCode(k), 0) + kSeparator +
                        "Mixing Rules       " + Legend(kMixingLegend, w.Zak40Record(2, k), 0));
    if (generated)
        lines.push_back("  T-h-x Overide      " + Legend(kThxLegend, w.ThxCode(k), 1) + kSeparator + "Temperatures (" +
                        letter + ") " + FormatField("F7.2", u.Temperature(w.DataSetTemperatureLimits(1, k))) + " to" +
                        FormatField("F7.2", u.Temperature(w.DataSetTemperatureLimits(2, k))));
    const Work::MassTransferData& m = w.MassTransfer(k);
    // The diffusion flag is the set's mass-transfer data code.
    if (w.SetPhaseIndicator(k) == kTwoPhase && m.TransferDataCode > 0)
        lines.push_back(std::string(u.column == 2 ? "  Diffusion Coeff.(ft2/h)" : "  Diffusion Coeff.(m2/s) ") +
                        FormatField("E11.4", u.Value(m.DiffusionCoefficient, kUnitEntryDiffusivity)) + kSeparator +
                        "Dif.Coeff.Temperature (" + letter + ") " +
                        FormatField("F8.2", u.Temperature(m.DiffusionReferenceTemperature)));
    // The three values are printed just as the input store holds them, without a change of units.
    if (w.StreamFluidType(k) == kNonNewtonianFluid)
        lines.push_back("  Reference Shear Rate( /s)" + FormatField("F9.0", input.Line305Values(1, k)) + kSeparator +
                        "Shear Rate Exponent(s)" + FormatField("F7.2", input.Line305Values(2, k)) + " to" +
                        FormatField("F7.2", input.Line305Values(3, k)));
    // The check of the set's input asks for the count exactly when it is above 0.
    if (w.PhaseComponentCount(k) > 0)
        lines.push_back("  No.of Phase Components" + FormatField("I12", w.PhaseComponentCount(k)));
    if (generated && mixture && r.stream > 0) {
        // Components by component-set number in blocks of five, one line per
        // block up to the block of the stream's last component set.
        constexpr Int kBlock = 5;
        // Blocks are cut at multiples of five and not counted from the first component. Components
        // 3 to 7 give 3 to 5 on the first line and 6 and 7 on the second.
        const Int first = w.StreamFirstComponent(r.stream);
        const Int last = w.StreamLastComponent(r.stream);
        lines.push_back(Blanks(120));
        // For last = 9 the limit is (9 - 1) / 5 + 1 = 2 blocks. The test of last is needed because
        // integer division would give one block for 0 as well, and with it a heading without
        // components.
        for (Int block = 1; last >= 1 && block <= (last - 1) / kBlock + 1; ++block) {
            std::string line = block == 1 ? "  Composition:Mole %" : Blanks(20);
            // An entry is 7 + 1 + 12 = 20 characters, so the 20 leading columns and five entries
            // fill the 120 to which the line is padded.
            for (Int c = std::max(first, (block - 1) * kBlock + 1); c <= std::min(last, block * kBlock); ++c)
                line += FormatField("F7.2", 100.0 * w.StreamMoleFractions(c, r.stream)) + " " +
                        Fit(input.ComponentDataSetNames(c).view(), 12);
            lines.push_back(Fit(line, 120));
        }
    }
    return lines;
}

//! A table row: temperature, density, specific heat, viscosity (its field
//! widening with the viscosity), conductivity and, when `fifthGiven`, the
//! fifth value as printed (the surface tension, or what stands in its place).
std::string LiquidRow(const PropertyReportUnits& u, Real T, Real density, Real cp, Real viscosity, Real conductivity,
                      bool fifthGiven, Real fifth) {
    std::string row = Blanks(10) + FormatField("F7.2", u.Temperature(T)) + "  " +
                      FormatField("F9.1", u.Value(density, kUnitEntryDensity)) + "  " +
                      FormatField("F9.3", u.Value(cp, kUnitEntrySpecificHeat));
    // The three forms below are each 11 characters long with their leading blanks, so the
    // conductivity keeps its column. They give up decimals for digits: 5 Pa s is 5000 cP and
    // prints as 5000.00, where a thin liquid shows four decimals.
    const Real mu = u.Value(viscosity, kUnitEntryViscosity);
    if (viscosity > kVeryViscousLiquid_Pas)
        row += " " + FormatField("F10.0", mu);
    else if (viscosity > kViscousLiquid_Pas)
        row += " " + FormatField("F10.2", mu);
    else
        row += "  " + FormatField("F9.4", mu);
    row += "  " + FormatField("F9.4", u.Value(conductivity, kUnitEntryConductivity));
    // The caller converts this value, because it may be a mass fraction, which has no unit to
    // convert. Without it the row ends after the conductivity.
    if (fifthGiven) row += "  " + FormatField("F9.3", fifth);
    return row;
}

std::vector<std::string> LiquidLines(const Work& w, const SetReport& r) {
    const Int k = r.set;
    const PropertyReportUnits& u = r.units;
    const std::size_t column = static_cast<std::size_t>(u.column - 1);
    std::vector<std::string> lines{
        "", "  **LIQUID DATA", Blanks(6) + "TEMPERATURE" + "    DENSITY  SPEC.HEAT  VISCOSITY    TH.COND. SURF.TENS.",
        Blanks(12) + "deg " + u.Letter() + std::string(kLiquidUnits[column])};
    // One row builder serves both liquid tables, which have the same shape and columns. A missing
    // surface tension goes through the conversion too, but the result is not printed.
    auto tableRow = [&](const RealArray3<Work::TablePoints, Work::LiquidColumns, Work::DataSets>& t, Int q) {
        const Real sigma = t(q, kTableSurfaceTension, k);
        return LiquidRow(u, t(q, kTableTemperature, k), t(q, kTableDensity, k), t(q, kTableSpecificHeat, k),
                         t(q, kTableViscosity, k), t(q, kTableConductivity, k), IsValueGiven(sigma),
                         u.Value(sigma, kUnitEntrySurfaceTension));
    };
    // The stored count is limited to the table size before it is used as a subscript.
    for (Int q = 1; q <= std::min(w.LiquidPointCount(k), Work::TablePoints); ++q)
        lines.push_back(tableRow(w.LiquidTable, q));
    if (w.SecondLiquidFlag(k) == 0) return lines;

    const Int points = std::min(w.SecondLiquidPointCount(k), Work::TablePoints);
    lines.push_back("  **2nd Liquid Phase" + Blanks(54) + "Mass Fract.");
    for (Int q = 1; q <= points; ++q) {
        // With a surface tension the fraction follows in a sixth column, so 0.25 prints as 0.2500.
        // Without one it moves into the fifth column and prints as 0.250.
        const Real fraction = w.SecondLiquidFractionTable(q, k);
        if (IsValueGiven(w.SecondLiquidTable(q, kTableSurfaceTension, k)))
            lines.push_back(tableRow(w.SecondLiquidTable, q) + FormatField("F12.4", fraction));
        else  // the mass fraction takes the surface tension's place
            lines.push_back(
                LiquidRow(u, w.SecondLiquidTable(q, kTableTemperature, k), w.SecondLiquidTable(q, kTableDensity, k),
                          w.SecondLiquidTable(q, kTableSpecificHeat, k), w.SecondLiquidTable(q, kTableViscosity, k),
                          w.SecondLiquidTable(q, kTableConductivity, k), true, fraction));
    }
    lines.push_back("  **Effective Liquid Phase");
    // The effective liquid has no table here. Its properties are evaluated at the temperatures of
    // the second-liquid table and at the pressure of the level, so the rows of the two tables
    // match one to one.
    for (Int q = 1; q <= points; ++q) {
        const Real T = w.SecondLiquidTable(q, kTableTemperature, k);
        // The results are reset for each temperature, so a value from the row before cannot be
        // carried over, and a surface tension still marked as not given is left out of the row.
        Real density = NotGivenReal, cp = NotGivenReal, viscosity = NotGivenReal, conductivity = NotGivenReal,
             sigma = NotGivenReal;
        Int status = 0;
        EvaluateStreamProperties(r.stream, 0, kPhaseEffectiveLiquid, T, w.LevelPressure(k), 1, 1, 1, 1, 1, density, cp,
                                 viscosity, conductivity, sigma, status);
        lines.push_back(LiquidRow(u, T, density, cp, viscosity, conductivity, IsValueGiven(sigma),
                                  u.Value(sigma, kUnitEntrySurfaceTension)));
    }
    return lines;
}

//! The 20-character error text of row j of n.
std::string ErrorText(const Work& w, const SetReport& r, Int j, Int n, Int bubble, Int dew) {
    // Row j shows the error stored under point j + 1. The last row has no next point and gets
    // dashes, which also keeps the subscript within the curve.
    if (j >= n) return "|       ----    ----";
    const Int k = r.set;
    const Real error_K = w.TemperatureError(j + 1, k);
    // Half the stored error is shown, converted as a difference so that no temperature offset is
    // added. A stored 0.2 K prints as 0.10 and a stored 0.8 K as 0.4; the blank after the shorter
    // form keeps the decimal points in line.
    const Real shown = r.units.TemperatureDifference(0.5 * error_K);
    std::string text = error_K < kSmallError_K ? FormatField("F12.2", shown) : FormatField("F11.1", shown) + " ";
    // Below 0.01 K the two decimals would show as zero. The first eight characters are kept and
    // the number gives way to a question mark, with the length still 12.
    if (error_K < kSmallError_K && error_K < kTinyError_K) text = text.substr(0, 8) + "  ? ";
    text[0] = '|';
    // The dew point itself is left out, because the interval after it is no longer two-phase. The
    // 12 characters so far and these 8 make up the 20 of the column.
    if (j >= bubble && j < dew) text += FormatField("F8.3", 0.5 * w.QualityError(j + 1, k));
    return Fit(text, 20);
}

std::vector<std::string> ThxLines(const Work& w, const SetReport& r, bool phaseColumns) {
    const Int k = r.set;
    const PropertyReportUnits& u = r.units;
    const std::size_t column = static_cast<std::size_t>(u.column - 1);
    const Work::ThxCurve& cv = w.Curves(k);
    const Int n = std::min(cv.LevelPointCount, Work::CurveSlots);
    const Int bubble = cv.LevelBubbleIndex;
    const Int dew = cv.LevelDewIndex;
    std::vector<std::string> lines{""};
    lines.push_back("  **T-h-x DATA" + Blanks(27) + "EFFECTIVE  " + "| ESTIMATED ERROR IN" +
                    (phaseColumns ? " |    PHASE ENTHALPIES     MOL.WEIGHTS  " : ""));
    lines.push_back(Blanks(6) + "TEMPERATURE   ENTHALPY    QUALITY  LATENT HT. " + "|  THX INTERPOLATION" +
                    (phaseColumns ? " |    LIQUID    VAPOUR     LIQ.   VAP.  " : ""));
    lines.push_back(Blanks(12) + "deg " + u.Letter() + std::string(kThxUnits[column]) +
                    (u.column == 2 ? "|     T(H)[F]   X(H)" : "|     T(H)[K]   X(H)") +
                    (phaseColumns ? std::string(kPhaseUnits[column]) : ""));
    for (Int j = 1; j <= n; ++j) {
        // Both end points count as two-phase. The test of the bubble index is needed because 0
        // means no bubble point, and j >= 0 would hold for each row.
        const bool twoPhase = bubble > 0 && j >= bubble && j <= dew;
        std::string row = Blanks(10) + FormatField("F7.2", u.Temperature(cv.Temperature(j))) + "  " +
                          FormatField("F9.2", u.Value(cv.SpecificEnthalpy(j), kUnitEntryEnthalpy)) + "  " +
                          FormatField("F9.4", cv.Quality(j));
        // The latent heat with its blanks takes 13 characters, the same as the blanks used outside
        // the two-phase range, so the error column starts in the same place on each row.
        if (twoPhase)
            row +=
                "  " + FormatField("F9.2", u.Value(w.Derivatives(k).EffectiveLatentHeat(j), kUnitEntryEnthalpy)) + "  ";
        else
            row += Blanks(13);
        row += ErrorText(w, r, j, n, bubble, dew);
        std::string phase;
        // The phase part is 40 characters when filled: 2 + 10 + 10 + 2 + 7 + 7 + 2. Rows outside
        // the two-phase range keep the bar alone and are padded to the same length.
        if (phaseColumns) {
            phase = " |";
            if (twoPhase)
                phase += FormatField("F10.2", u.Value(cv.LiquidEnthalpy(j), kUnitEntryEnthalpy)) +
                         FormatField("F10.2", u.Value(cv.VapourEnthalpy(j), kUnitEntryEnthalpy)) + "  " +
                         FormatField("F7.1", cv.LiquidMolecularWeight(j)) +
                         FormatField("F7.1", cv.VapourMolecularWeight(j)) + "  ";
        }
        lines.push_back(row + Fit(phase, 40));
    }
    return lines;
}

std::vector<std::string> DerivativeLines(const Work& w, const SetReport& r) {
    const Int k = r.set;
    const PropertyReportUnits& u = r.units;
    // The temperature gradients are converted as differences, without an offset. The logarithm of
    // a pressure ratio has no unit, so the pressure unit plays no part in either line.
    return {"  DERIVATIVES AT BUBBLE,DEW POINTS:  dT/dln(p) =" +
                FormatField("F9.2", u.TemperatureDifference(w.BubbleDewTemperatureGradient(1, k))) +
                FormatField("F9.2", u.TemperatureDifference(w.BubbleDewTemperatureGradient(2, k))),
            "    ( UNITS AS FOR T,h ABOVE )    :  dh/dln(p) =" +
                FormatField("F9.2", u.Value(w.BubbleDewEnthalpyGradient(1, k), kUnitEntryEnthalpy)) +
                FormatField("F9.2", u.Value(w.BubbleDewEnthalpyGradient(2, k), kUnitEntryEnthalpy))};
}

std::vector<std::string> VapourLines(const Work& w, const SetReport& r) {
    const Int k = r.set;
    const PropertyReportUnits& u = r.units;
    std::vector<std::string> lines{
        "", "  **VAPOUR DATA", Blanks(6) + "TEMPERATURE" + "    DENSITY  SPEC.HEAT  VISCOSITY    TH.COND.",
        Blanks(12) + "deg " + u.Letter() + std::string(kVapourUnits[static_cast<std::size_t>(u.column - 1)])};
    // Density has three decimals and viscosity five, against one and four in a liquid row, because
    // the values of a vapour are much smaller. The viscosity field does not widen here.
    for (Int q = 1; q <= std::min(w.VapourPointCount(k), Work::TablePoints); ++q)
        lines.push_back(Blanks(10) + FormatField("F7.2", u.Temperature(w.VapourTable(q, kTableTemperature, k))) + "  " +
                        FormatField("F9.3", u.Value(w.VapourTable(q, kTableDensity, k), kUnitEntryDensity)) + "  " +
                        FormatField("F9.3", u.Value(w.VapourTable(q, kTableSpecificHeat, k), kUnitEntrySpecificHeat)) +
                        "  " + FormatField("F9.5", u.Value(w.VapourTable(q, kTableViscosity, k), kUnitEntryViscosity)) +
                        "  " +
                        FormatField("F9.5", u.Value(w.VapourTable(q, kTableConductivity, k), kUnitEntryConductivity)));
    return lines;
}

void WriteAll(Int unit, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) WriteLine(unit, line);
}

//! The report of the set on one unit; page control on the main unit only.
void WriteReport(PropertyPrintContext& context, const SetReport& r, Int unit, bool main) {
    const Work& w = propertyWorkArrays();
    const Int k = r.set;
    if (main) {
        // The first data set opens the report on a new page; later sets go on below the one before
        // if there is room.
        if (k == kFirstDataSet) AdvancePropertyPage(context, kNewPage);
        AdvancePropertyPage(context, kLinesOfHeader);
    }
    WriteAll(unit, HeaderLines(w, r));

    if (w.LiquidPointCount(k) > 0) {
        // Each request for room has to come before the lines it is meant for, as the writing
        // itself does not look at the page.
        if (main) AdvancePropertyPage(context, w.LiquidPointCount(k) + kLinesAroundTable);
        WriteAll(unit, LiquidLines(w, r));
    }
    const Int points = w.Curves(k).LevelPointCount;
    // The headings also appear for a curve without points when its T-h-x code is not the plain
    // one.
    if (points > 0 || w.ThxCode(k) != kPlainThxCode) {
        if (main) AdvancePropertyPage(context, points + kLinesAroundTable);
        // The phase columns make a row 112 characters wide, so they are kept for the main unit.
        // Without them the printed text ends by column 72.
        WriteAll(unit, ThxLines(w, r, main && w.SetPhaseIndicator(k) == kTwoPhase));
        // The stored code is tested, because Prepare may have replaced the shown one by the
        // interpolated code. The derivatives stay inside the T-h-x block since their text refers
        // to the units of the table above.
        if (w.PressureDependenceCode(k) == kPressureLevelsMoved && w.SetPhaseIndicator(k) == kTwoPhase) {
            if (main) AdvancePropertyPage(context, kLinesOfDerivatives);
            WriteAll(unit, DerivativeLines(w, r));
        }
    }
    if (w.VapourPointCount(k) > 0) {
        if (main) AdvancePropertyPage(context, w.VapourPointCount(k) + kLinesAroundTable);
        WriteAll(unit, VapourLines(w, r));
    }
}

}  // namespace

// Returns the lines without writing them and without page control. The set number is not checked
// here, so the caller must pass one from 1 to Work::DataSets.
std::vector<std::string> StreamDataSetLiquidBlock(const PropertyPrintContext& context, Int set) {
    return LiquidLines(propertyWorkArrays(), Prepare(context, set));
}

// The vapour counterpart, with the same demand on the set number. The lines equal those of the
// full report, as both come from VapourLines.
std::vector<std::string> StreamDataSetVapourBlock(const PropertyPrintContext& context, Int set) {
    return VapourLines(propertyWorkArrays(), Prepare(context, set));
}

void PrintStreamDataSet(PropertyPrintContext& context, Int unit, Int mode, Int set, Int word) {
    // The bank copy and the input echoes write the set as input lines.
    if (mode != kReportPrinted) {
        // The other modes leave before the checks below, so neither the range test nor the output
        // digit of the set applies to them here.
        PrintStreamDataSetAsInput(context, unit, mode, set, word);
        return;
    }
    // This test must stand before the output code is read, because the set number is the
    // subscript.
    if (set < 1 || set > Work::DataSets) return;
    const Int digit = propertyWorkArrays().DataSetOutputCode(kReportDigit, set);
    const bool toMain = RoutesToMainUnit(digit);
    const bool toScratch = RoutesToScratchUnit(digit);
    if (!toMain && !toScratch) return;
    // Prepared once, so both units show the same codes, stream and level.
    const SetReport report = Prepare(context, set);
    const Int mainUnit = context(kContextMainUnit);
    const Int scratchUnit = context(kContextScratchUnit);
    // A unit number below 1 means that the unit is not there, and its report is skipped even when
    // the digit asks for it.
    if (toMain && mainUnit >= 1) WriteReport(context, report, mainUnit, true);
    if (toScratch && scratchUnit >= 1) WriteReport(context, report, scratchUnit, false);
    // The closing rule goes to the main unit alone and counts as a line of the page. On a full
    // page it is left out.
    if (toMain && mainUnit > 0 && context(kContextLineCount) < context(kContextLinesPerPage)) {
        WriteLine(mainUnit, kReportRule);
        context(kContextLineCount) += 1;
    }
}

}  // namespace pf
