// The step arrays of the saved design cases: the local values the sizing pass
// kept for each stream and interval, printed in the user's units.
#include "design/report/WriteSavedDesignArrays.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/Codes.hpp"
#include "stores/design/DesignStepArrays.hpp"
#include "stores/services/UnitTables.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

// The value is the number of metres in a foot: a gradient per metre times 0.3048 is the gradient
// per foot.
constexpr Real kFootPerMetre = 0.3048;
constexpr Real kSecondsPerHour = 3600.0;
constexpr Real kWattsPerKilowatt = 1000.0;
//! Step length of every printed step [m].
constexpr Real kStepLength_m = 1.0;
//! Wall-superheat settings of the boiling notes: a nominal superheat of one
//! per cent of the absolute temperature within this of 0.
constexpr Real kNominalSuperheatBand = 0.01;
//! Boiling-method codes of the notes.
constexpr Int kBoilingStandard = 1;
constexpr Int kBoilingConvectiveOnly = -1;
constexpr Int kCaseHotStream = 1;
constexpr Int kStreamLeftOut = -1;

//! The factors of one unit system.
struct StepUnits {
    // The given system decides whether temperatures stay absolute and which units line is printed;
    // the folded one picks the table column and the wording. System 5 folds to 2.
    Int system = kUnitSystemSI;  //!< as given, 1 to 6
    Int u = kUnitSystemSI;       //!< folded to 1 to 3
    Real enthalpy = 1.0;
    Real temperature = 1.0;
    // Subtracted from an absolute temperature before the division by the temperature factor;
    // temperature differences use the division alone.
    Real offset = 0.0;
    Real transfer = 1.0;     //!< multiplies W/K
    Real gradient = 1.0;     //!< multiplies Pa/m
    Real pressure = 1.0;     //!< divides Pa
    Real massFlux = 1.0;     //!< multiplies kg/(m2 s)
    Real length = 1.0;       //!< divides m
    Real coefficient = 1.0;  //!< divides W/(m2 K)
};

// Derives the factors from the shared unit table. The system must lie in 1 to 6, since the folded
// value goes into the table lookups without a check here.
StepUnits StepUnitsOf(Int system) {
    const UnitTables& t = unitTables;
    StepUnits f;
    f.system = system;
    f.u = system > kUnitSystemMetricTechnical ? system - kUnitSystemMetricTechnical : system;
    const Int u = f.u;
    f.enthalpy = t.UnitFactorTable(kUnitEntryEnthalpy, u);
    f.temperature = t.UnitFactorTable(kUnitEntryTemperature, u);
    // Absolute temperatures in the SI and metric-technical absolute systems.
    const bool absolute = system == kUnitSystemSIAbsolute || system == kUnitSystemMetricTechnicalAbsolute;
    f.offset = absolute ? 0.0 : t.UnitFactorTable(kUnitEntryTemperatureOffset, u);
    // The temperature factor turns "per kelvin" into "per user degree", and the division brings
    // watts into the heat-load unit. In SI the 1000 takes back the kilowatt of the table entry, 1
    // / 1000 x 1000 = 1, so the column stays in W/K as its heading says.
    f.transfer =
        f.temperature / t.UnitFactorTable(kUnitEntryHeatLoad, u) * (u == kUnitSystemSI ? kWattsPerKilowatt : 1.0);
    f.pressure = t.UnitFactorTable(kUnitEntryPressure, u);
    // With 100000 Pa to the bar, 1000 Pa/m becomes 0.01 bar/m; with 6894.76 Pa to the psi, 1000 x
    // 0.3048 / 6894.76 gives 0.0442 psi/ft.
    f.gradient = (u == kUnitSystemBritish ? kFootPerMetre : 1.0) / f.pressure;
    // The mass flow entry is per hour, which suits the hourly fluxes of the other two systems. SI
    // prints its flux per second, so the 3600 is divided out again.
    f.massFlux = t.UnitFactorTable(kUnitEntryArea, u) / t.UnitFactorTable(kUnitEntryMassFlow, u) /
                 (u == kUnitSystemSI ? kSecondsPerHour : 1.0);
    f.length = t.UnitFactorTable(kUnitEntrySmallLength, u);
    f.coefficient = t.UnitFactorTable(kUnitEntryCoefficient, u);
    return f;
}

std::string Dashes(Int n) { return std::string(static_cast<std::size_t>(n), '-'); }

//! The mass flux and pressure fields of a stream heading.
std::string FluxAndPressure(const StepUnits& f, const DesignStepLine& l) {
    const Real G = l.massFlux * f.massFlux;
    const Real P = l.pressure / f.pressure;
    // Chosen by the folded system, so an absolute system shares the wording of its plain one. The
    // hourly fluxes are printed without decimals, the per-second flux with two.
    switch (f.u) {
        case kUnitSystemBritish:
            return FormatRecord("(',  MASS FLUX =',F9.0,' LB/FT2 H,  PRESSURE =',F7.1,' PSIA')", {G, P});
        case kUnitSystemMetricTechnical:
            return FormatRecord("(',  MASS FLUX =',F9.0,' KG/M2 H,  PRESSURE =',F7.2,' KGF/CM2')", {G, P});
        default: return FormatRecord("(',  MASS FLUX =',F8.2,' KG/M2 S,  PRESSURE =',F7.2,' BAR')", {G, P});
    }
}

std::string Name(Int stream) { return (stream >= 1 && stream <= kStreamCapacity) ? GetStreamName(stream) : ""; }

//! Writes the stream heading of the form; returns the lines written.
Int StreamHeading(Int printer, Int stream, Int p, Int form, const StepUnits& f, const DesignStepLine& l) {
    const std::string name = FormatRecord("(A40)", {Name(stream)});
    std::string text;
    bool closingBlank = true;
    // The meaning of p depends on the form: a substream number in the full form, where p equal to
    // stream gives the plain stream heading, and a pass number in the pass form. Otherwise p is
    // not printed.
    if (form == kStepFormFull && stream != p) {
        text = FormatRecord("('  SUBSTREAM ',I2,'  OF STREAM ',I2,' = ',A,',  FIN',I3)", {p, stream, name, l.finSlot}) +
               FluxAndPressure(f, l);
    } else if (form == kStepFormPass) {
        text = FormatRecord("('  STREAM ',I2,' = ',A,' PASS ',I2,',  FIN',I3)", {stream, name, p, l.finSlot}) +
               FluxAndPressure(f, l);
    } else {
        text = FormatRecord("('  STREAM ',I2,' = ',A,',  FIN NUMBER',I3)", {stream, name, l.finSlot}) +
               FluxAndPressure(f, l);
        if (form == kStepFormFull)
            closingBlank = false;
        else
            text += form == kStepFormApproximate ? " (APPROX.)" : "          ";
    }
    WriteLine(printer, "");
    WriteLine(printer, text);
    if (closingBlank) WriteLine(printer, "");
    return 3;
}

// Converts the SI values of the line while printing; quality, void fraction, Reynolds numbers and
// efficiencies have no unit and go out as they are. The field order must match the captions in
// Headings.
void StepRow(Int printer, Int form, const StepUnits& f, const DesignStepLine& l) {
    const bool full = form == kStepFormFull;
    // The offset comes off before the scaling: with an offset of 273.15 and a factor of 1, 300 K
    // prints as 26.85.
    std::string row =
        FormatRecord("(1X,F9.3,1X,F8.2,1X,F9.1)",
                     {l.enthalpy / f.enthalpy, (l.temperature - f.offset) / f.temperature, l.conductance * f.transfer});
    // The bypass columns hold a number in the full form alone; the other forms print a dash, so
    // their callers need not fill those fields.
    row += full ? FormatRecord("(1X,F8.1)", {l.bypassConductance * f.transfer}) : "      -  ";
    row += FormatRecord("(1X,F5.2,2X,F5.3,2X,F5.3,1X,F8.1,1X,F8.0,1X,F8.0,1X,F7.3)",
                        {l.exchangeFactor, l.quality, l.voidFraction, l.coefficient / f.coefficient, l.liquidReynolds,
                         l.vapourReynolds, l.finEfficiency});
    row += full ? FormatRecord("(1X,F7.3)", {l.bypassFinEfficiency}) : "     -   ";
    row += FormatRecord("(F9.4,F9.4,1X,F8.4)",
                        {l.frictionGradient * f.gradient, l.gravityGradient * f.gradient, l.dynamicHead / f.pressure});
    WriteLine(printer, row);
}

//! An error row: the values are percentages, printed as given, except the
//! temperature difference.
void ErrorRow(Int printer, Int form, const StepUnits& f, const DesignStepLine& l) {
    // A temperature error is a difference, so it is scaled without the offset: 0.5 K with a factor
    // of 5/9 prints as 0.90.
    std::string row =
        FormatRecord("(1X,F9.3,1X,F8.2,1X,F9.2)", {l.enthalpy, l.temperature / f.temperature, l.conductance});
    row += form == kStepFormFull ? FormatRecord("(1X,F8.2,'    - ')", {l.bypassConductance}) : "      -      - ";
    row += FormatRecord("(2X,F5.3,2X,F5.3,1X,F8.2,'       - ','       - ',1X,F7.2,'     -   ',F9.2,F9.2,1X,F8.2)",
                        {l.quality, l.voidFraction, l.coefficient, l.finEfficiency, l.frictionGradient,
                         l.gravityGradient, l.dynamicHead});
    WriteLine(printer, row);
}

// Writes the flux and pressure of the check in user units and the errors below them. Here the
// temperature field of the line holds a difference, and conductance, coefficient, gradients and
// dynamic head hold percentages.
void RmsErrors(Int printer, const StepUnits& f, const DesignStepLine& l) {
    const Real G = l.massFlux * f.massFlux;
    const Real P = l.pressure / f.pressure;
    std::string first;
    switch (f.u) {
        case kUnitSystemBritish:
            first = FormatRecord("('  RMS ERRORS AT',F7.0,' LB/FT2 H,',F7.2,' PSIA, FROM INTERPOLATION')", {G, P});
            break;
        case kUnitSystemMetricTechnical:
            first = FormatRecord("('  RMS ERRORS AT',F7.0,' KG/M2 H,',F7.2,' KGF/CM2, FROM INTERPOLATION')", {G, P});
            break;
        default: first = FormatRecord("('  RMS ERRORS AT',F7.2,' KG/M2 S,',F7.2,' BAR, FROM INTERPOLATION')", {G, P});
    }
    WriteLine(printer, first + " OF ARRAYS (ALL PERCENTAGES, EXCEPT TEMPERATURE)");
    WriteLine(printer, FormatRecord("(11X,F8.2,'(K)',F7.2,29X,F9.2,35X,F9.2,F9.2,1X,F8.2)",
                                    {l.temperature / f.temperature, l.conductance, l.coefficient, l.frictionGradient,
                                     l.gravityGradient, l.dynamicHead}));
}

void ErrorTableHeading(Int printer) {
    WriteLine(printer, " : GIVEN  : ACTUAL : ...PERCENTAGE         : ...ACTUAL     : ......PERCENTAGE");
    WriteLine(printer, " : VALUE  : ERROR  :            ERRORS.... :     ERRORS... :              ERRORS" +
                           std::string(50, '.'));
}

//! The notes on the arrays (p = 0) and on the boiling coefficients of the
//! boiling-method code; x is the wall-superheat setting. Returns the lines
//! counted.
Int Notes(Int printer, Int code, Int p, const StepUnits& f, Real x) {
    Int lines = 0;
    if (p == 0) {
        WriteLine(printer,
                  "  THE ARRAYS ARE FOR ILLUSTRATION ONLY: HEAT TRANSFER AND PRESSURE DROP ARE SET"
                  " DIRECTLY DURING THE MAIN CALCULATIONS.");
        ++lines;
    }
    if (code == kBoilingStandard) {
        // The value of x picks the text: above 0.01 a superheat of 0.01 times the absolute
        // temperature, near 0 the nominal superheat, and below that a fixed wall to stream
        // difference. An x of -5 with a factor of 5/9 prints as 9.00 degrees.
        if (x > kNominalSuperheatBand)
            WriteLine(printer,
                      "  BOILING COEFFICIENTS USE A NOMINAL WALL SUPERHEAT"
                      " OF 0.01 TIMES THE ABSOLUTE STREAM TEMPERATURE.");
        if (std::fabs(x) <= kNominalSuperheatBand) {
            if (p == 0)
                WriteLine(printer,
                          "  BOILING COEFFICIENTS HERE USE A NOMINAL WALL SUPERHEAT."
                          " IN THE MAIN CALCULATION, LOCAL SUPERHEATS ARE USED.");
            else
                WriteLine(printer,
                          "  BOILING COEFFICIENTS USE A NOMINAL WALL SUPERHEAT,"
                          " EQUAL TO ONE PERCENT OF THE ABSOLUTE TEMPERATURE");
        }
        if (x <= -kNominalSuperheatBand)
            WriteLine(printer, FormatRecord("('  BOILING COEFFICIENTS ARE BASED ON A WALL TO STREAM"
                                            " TEMP. DIFFERENCE OF',F7.2,' DEG. AS SPECIFIED IN THE INPUT.')",
                                            {std::fabs(x) / f.temperature}));
    } else if (code == kBoilingConvectiveOnly) {
        WriteLine(printer,
                  "  BOILING COEFFICIENTS USE THE CHEN CONVECTIVE-ONLY"
                  " METHOD, AS USED IN EARLIER VERSIONS OF THE PROGRAM");
    } else if (code != 0) {
        WriteLine(printer, "  BOILING COEFFICIENTS USE A NON-STANDARD METHOD");
    }
    // Code 0 prints no boiling note and adds nothing; another code adds one line to the count.
    if (code != 0) ++lines;
    return lines;
}

// Here p is the number of exchangers in parallel, mentioned when above 1. The sizes arrive in
// metres: a step of 1 m prints as 1000.0 MM or, at 0.0254 m to the inch, as 39.37 IN.
void Basis(Int printer, Int p, const StepUnits& f, const DesignStepLine& l) {
    const bool inches = f.u == kUnitSystemBritish;
    const Real w = l.layerWidth / f.length;
    const Real len = l.stepLength / f.length;
    std::string text = "  E.T.F IS BASED ON AREA CORRESPONDING TO ONE LAYER,";
    if (p > 1) text += FormatRecord("(' IN',I3,' EXCHANGERS,')", {p});
    text += inches ? FormatRecord("(F6.1,' IN WIDE, WITH A STEP LENGTH OF',F7.2,' IN')", {w, len})
                   : FormatRecord("(F6.0,' MM WIDE, WITH A STEP LENGTH OF',F7.1,' MM')", {w, len});
    WriteLine(printer, text);
    WriteLine(printer, "");
}

void Headings(Int printer, const StepUnits& f) {
    WriteLine(printer,
              "  SPECIFIC  TEMP-    ENTHALPY TRANSFER  STEP  QUALITY,VOID  HEAT TRANS.  REYNOLDS NO."
              "  FIN EFFICIENCY   ----PRESSURE---- MOMENTUM");
    WriteLine(printer,
              "  ENTHALPY  ERATURE  FUNCTIONS (E.T.F)  CODE      FRACTION   COEFF.     (LIQ)   (VAP)"
              "                       GRADIENTS        TERM");
    // DEG K must go with a temperature offset of 0, which StepUnitsOf sets for the two absolute
    // systems that print it; change both together. The switch below therefore takes the system as
    // given and not the folded one.
    const bool kelvin = f.system > kUnitSystemMetricTechnical;
    switch (f.system) {
        case kUnitSystemSI:
        case kUnitSystemSIAbsolute:
            WriteLine(printer, std::string("     KJ/KG    ") + (kelvin ? "DEG K" : "DEG C") +
                                   "           W/K/STEP                       W/M2/K                   "
                                   "                    BAR/M    BAR/M      BAR");
            break;
        case kUnitSystemBritish:
            WriteLine(printer,
                      "    BTU/LB    DEG F       BTU/H/F/STEP                      BTU/H/FT2/F               "
                      "                   PSI/FT   PSI/FT      PSI");
            break;
        case kUnitSystemMetricTechnical:
        case kUnitSystemMetricTechnicalAbsolute:
            WriteLine(printer, std::string("   KCAL/KG    ") + (kelvin ? "DEG K" : "DEG C") +
                                   "      KCAL/H/K/STEP                      KCAL/H/M2/K               "
                                   "                 ----KGF/CM2 M----  KGF/CM2");
            break;
        default: break;  // the British absolute system prints no units line
    }
    WriteLine(printer,
              "                      (NORMAL) (BYPASS)                  (WITH FOULING)              "
              "  (NORMAL)(BYPASS) (FRICTION)(GRAVITY)      ");
}

}  // namespace

// Writes one piece of the table per call, chosen by action, so the caller must make its calls in
// print order: banner, basis, captions, stream heading, rows. The meaning of p changes with the
// action: a mode for the banner and notes, a substream or pass for a stream heading, a count of
// exchangers for the basis. The factors are derived anew in each call, and the line count in pc
// carries over from one call to the next.
void WriteDesignStepArrays(PrintControl& pc, Int stream, Int p, Int action, Int unitSystem, Int form,
                           const DesignStepLine& line) {
    const Int printer = pc(kPcPrinterUnit);
    if (printer < 1) return;
    const StepUnits f = StepUnitsOf(unitSystem);
    Int lines = 0;
    switch (action) {
        case kStepArraysBanner:
            AdvancePage(pc, -1);
            WriteLine(printer, "");
            if (p == 0)
                WriteLine(printer,
                          " **ARRAYS" + Dashes(17) +
                              " A R R A Y S   S E T   U P   P R I O R   T O   M A I N   C A L C U L A T I O N " +
                              Dashes(25));
            else if (p == 1)
                WriteLine(printer,
                          " **ARRAY-TEST" + Dashes(11) +
                              " E R R O R S   I N   I N T E R P O L A T I O N   O F   P R E - S E T   A R R A Y S " +
                              Dashes(23));
            WriteLine(printer, "");
            lines = 3;
            break;
        case kStepArraysHeadings:
            Headings(printer, f);
            lines = 4;
            break;
        case kStepArraysStreamHeading: lines = StreamHeading(printer, stream, p, form, f, line); break;
        case kStepArraysRow:
            StepRow(printer, form, f, line);
            lines = 1;
            break;
        case kStepArraysErrorRow:
            ErrorRow(printer, form, f, line);
            lines = 1;
            break;
        case kStepArraysRmsErrors:
            RmsErrors(printer, f, line);
            lines = 2;
            break;
        // For the notes, stream carries the boiling-method code and line.temperature the
        // wall-superheat setting.
        case kStepArraysNotes: lines = Notes(printer, stream, p, f, line.temperature); break;
        case kStepArraysBasis:
            Basis(printer, p, f, line);
            lines = 2;
            break;
        default:
            if (action < kStepArraysInterpolationErrors) break;  // 7, 8 and below 1 write nothing
            if (action == kStepArraysInterpolationErrors)
                WriteLine(printer, " *** ERRORS DUE TO INTERPOLATION OF BASIC ARRAYS");
            else if (action == kStepArraysPressureErrors)
                WriteLine(printer, " *** ERRORS DUE TO INTERPOLATION AT A DIFFERENT PRESSURE");
            else if (action == kStepArraysFlowrateErrors)
                WriteLine(printer, " *** ERRORS DUE TO INTERPOLATION AT A DIFFERENT FLOWRATE");
            ErrorTableHeading(printer);
            lines = 3;
    }
    // The count is shared through pc and grows over the calls; a new action has to set lines to
    // the number it writes.
    pc(kPcLineCount) += lines;
}

// Prints a table for each selected case through repeated calls of WriteDesignStepArrays, with one
// line record that is refilled on the way. A positive selection names one case, 0 takes the case
// stored last, and a negative one takes all stored cases.
void WriteSavedDesignArrays(PrintControl& pc, Int selection, Int streamCount, const DesignStreamInts& hotColdFlag) {
    const DesignStepArrays& d = designStepArrays;
    const CompositeCurves& cc = compositeCurves;
    const Int P = cc.CompositePointCount;
    const Int streams = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    const Int system = pc(kPcReportUnitSystem);
    // The approximate form is used throughout, so the headings say APPROX. and the bypass columns
    // show dashes; the bypass fields of the line are therefore not filled below.
    constexpr Int kForm = kStepFormApproximate;
    for (Int N = 1; N <= kDesignCaseCapacity; ++N) {
        if (d.CaseStepBase(N) == kNoStoredSteps) continue;
        if (selection > 0 && N != selection) continue;
        // A case is passed over when the next one is stored too: with cases 1 to 4 stored, 1 to 3
        // drop out and 4 is printed. The capacity test comes first and keeps N + 1 within the
        // range of cases.
        if (selection == 0 && N < kDesignCaseCapacity && d.CaseStepBase(N + 1) != kNoStoredSteps) continue;
        if (pc(kPcPrinterUnit) <= 0) {
            const std::string note = FormatRecord(
                "(' *** NO LINEPRINTER OUTPUT: REQUESTED ARRAYS FOR DESIGN CASE',I2,' CANNOT BE PRODUCED')", {N});
            // The tables go to the printer unit alone; when it is off, the other two units, if on,
            // get a note for each selected case.
            for (const Int unit : {pc(kPcColumnUnit), pc(kPcScratchUnit)}) {
                if (unit <= 0) continue;
                WriteLine(unit, "");
                WriteLine(unit, note);
            }
            continue;
        }
        const Int printer = pc(kPcPrinterUnit);
        DesignStepLine line;
        line.layerWidth = d.CaseEffectiveWidth(N);
        line.stepLength = kStepLength_m;
        WriteDesignStepArrays(pc, 0, 0, kStepArraysBanner, system, kForm, line);
        // The parallel count is stored as a Real and rounded for p: 1.6 becomes 2, and the text
        // then names 2 exchangers.
        WriteDesignStepArrays(pc, 0, static_cast<Int>(std::llround(d.CaseParallelCount(N))), kStepArraysBasis, system,
                              kForm, line);
        WriteDesignStepArrays(pc, 0, 0, kStepArraysHeadings, system, kForm, line);
        WriteLine(printer, "");
        WriteLine(printer, FormatRecord("(' *** ARRAYS FOR DESIGN CASE',I3)", {N}));

        for (Int j = 1; j <= streams; ++j) {
            if (hotColdFlag(j) == kStreamLeftOut) continue;
            // Entry 1 is the flux before the redistribution point; entry 2 replaces it from there
            // on.
            line.massFlux = d.CaseMassFlux(1, j, N);
            line.pressure = d.CaseInletPressure(j, N);
            line.finSlot = d.CaseFinSlot(j, N);
            WriteDesignStepArrays(pc, j, 0, kStepArraysStreamHeading, system, kForm, line);
            const Int first = cc.StreamFirstPoint(j);
            const Int last = std::min(cc.StreamLastPoint(j), CompositeCurves::MaxPoints);
            // About ten rows a stream; one more row in every interval for a
            // stream over less than half the curve.
            Int k = (last - first + 5) / 10;
            // With 120 curve points, a stream from point 1 to 101 has k = 105 / 10 = 10. One from
            // 1 to 21 has k = 25 / 10 = 2, raised to 3 because its span of 20 is below 60.
            if (last - first < P / 2) ++k;
            Int c = 0;
            for (Int pt = std::max<Int>(first, 1); pt <= last - 1; ++pt) {
                // This test stands before the thinning of the rows, so the second heading appears
                // even when the interval at the redistribution point prints no row.
                if (pt == d.CaseRedistributionPoint(j, N) && pt != first) {
                    line.massFlux = d.CaseMassFlux(2, j, N);
                    WriteDesignStepArrays(pc, j, 0, kStepArraysStreamHeading, system, kForm, line);
                }
                // The counter runs from 1 to k and starts over, and a row is printed when it is 1:
                // with k = 3 these are the first, fourth and seventh intervals. The final interval
                // is printed as well, and a k of 0 prints every interval.
                if (++c > k) c = 1;
                if (c != 1 && pt != last - 1) continue;
                const Int s = d.StepIndex(pt, j, N);
                // Index 0 marks an interval without a stored step, so it must not reach the step
                // arrays read below.
                if (s == 0) {
                    WriteLine(printer, " *** NO DATA AVAILABLE");
                    continue;
                }
                const auto& T =
                    hotColdFlag(j) == kCaseHotStream ? cc.HotCompositeTemperature : cc.ColdCompositeTemperature;
                // A row stands for the whole interval from pt to pt + 1, so enthalpy and
                // temperature are the means of its ends: 300 K and 310 K give 305 K.
                line.enthalpy = 0.5 * (cc.StreamEnthalpy(pt, j) + cc.StreamEnthalpy(pt + 1, j));
                line.temperature = 0.5 * (T(pt) + T(pt + 1));
                // The one index s serves all the step arrays. The values are copied as stored, and
                // StepRow does the conversion to user units.
                line.conductance = d.StepConductance(s);
                line.exchangeFactor = d.StepExchangeFactor(s);
                line.quality = d.StepQuality(s);
                line.voidFraction = d.StepVoidFraction(s);
                line.coefficient = d.StepCoefficient(s);
                line.liquidReynolds = d.StepLiquidReynolds(s);
                line.vapourReynolds = d.StepVapourReynolds(s);
                line.finEfficiency = d.StepEfficiency(s);
                line.frictionGradient = d.StepFrictionGradient(s);
                line.gravityGradient = d.StepGravityGradient(s);
                line.dynamicHead = d.StepDynamicHead(s);
                WriteDesignStepArrays(pc, j, 0, kStepArraysRow, system, kForm, line);
            }
        }
    }
}

}  // namespace pf
