#include "properties/PropertyPackageMessages.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "services/messages/PrintProgramMessage.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/PropertyPackageIdentification.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/FixedText.hpp"
#include "support/PhysicalConstants.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

using Lines = std::vector<std::string>;

// Messages that print their own fixed conversions: K to degC and degF
// (T[degF] = 1.8 (T[K] - 273.15) + 32) and Pa to bar and psi
// (1 psi = 6894.757 Pa; NIST SP 811, appendix B).
constexpr Real kFahrenheitPerKelvin = 1.8;
constexpr Real kZeroCelsius_F = 32.0;
constexpr Real kPascalPerBar = 1.0e5;
constexpr Real kPascalPerPsi = 6894.757;
//! The default surface tension comes in dyne/cm; the log holds N/m.
constexpr Real kNewtonPerMetrePerDyneCm = 1.0e-3;

// Lines the main unit's page control reserves for a message.
constexpr Int kLinesForMessage = 7;
constexpr Int kLinesForClosingBanner = 4;
constexpr Int kNewPage = -1;
constexpr Int kLinesAfterEntryBanner = 8;
constexpr Int kLinesForFirstFailedPoint = 8;
constexpr Int kLinesForFurtherFailedPoint = 3;
constexpr Int kLinesOfClosingFrame = 2;
constexpr Int kLinesAfterWarningP54 = 1;
constexpr Int kLinesNotUsedByP34P35 = 2;

//! Source codes of ERROR P32: the data bank a set asked for.
constexpr Int kSourceQudab = 7;
constexpr Int kSourceOtherBank = 3;

//! The number of configuration words of the entry banner.
constexpr Int kConfigurationWords = 12;

const std::string kFrame = " " + std::string(78, '*');
const std::string kBannerRule = " " + std::string(78, '=');

//! One call's arguments, read only as far as the caller passed them. `number`
//! is the message's P number, the bubble-point index of a curve's failures or
//! the banner number.
struct Call {
    Int number;
    Int ip;   //!< the integer parameter
    Real rp;  //!< the real parameter
    std::string_view text;
    Int count;
    std::span<const Int> integers;
    std::span<const Real> reals;

    //! Element k of the integer array; one not passed reads 0.
    Int I(Int k) const {
        return k >= 1 && k <= static_cast<Int>(integers.size()) ? integers[static_cast<std::size_t>(k - 1)] : 0;
    }
    //! Element k of the real array; one not passed reads 0.
    Real R(Int k) const {
        return k >= 1 && k <= static_cast<Int>(reals.size()) ? reals[static_cast<std::size_t>(k - 1)] : 0.0;
    }
    //! The text as a five-character word, for comparisons.
    FixedText<5> word() const { return FixedText<5>(text); }
    //! The points of a curve's failures: at most `count`, at most the flags passed.
    Int points() const { return std::clamp<Int>(count, 0, static_cast<Int>(integers.size())); }
};

//! The report units of the context's unit system: w is the system (less 3 above
//! 3: those print temperatures without offset), v the temperature letter.
struct ReportUnits {
    Real temperatureFactor = 1.0;
    Real temperatureOffset = 0.0;
    Real pressureFactor = 1.0;
    std::string_view pressureLabel;
    std::string_view temperatureLetter;

    Real Temperature(Real T_K) const { return (T_K - temperatureOffset) / temperatureFactor; }
    Real Pressure(Real p_Pa) const { return p_Pa / pressureFactor; }
};

ReportUnits ReportUnitsOf(Int unitSystem) {
    constexpr std::string_view kPressureLabels[] = {"  BAR ", "  PSIA", "KG/CM2"};
    constexpr std::string_view kTemperatureLetters[] = {" C ", " F ", " K "};
    const bool withoutOffset = unitSystem > 3;
    Int w = withoutOffset ? unitSystem - 3 : unitSystem;
    // A unit system outside 1 to 6 (0, SI, among them) prints in SI user units.
    if (w < 1 || w > 3) w = 1;
    Int v = withoutOffset ? 3 : 1;
    if (w == 2) v = 2;
    ReportUnits units;
    units.temperatureFactor = unitTables.UnitFactorTable(kUnitEntryTemperature, w);
    units.temperatureOffset = withoutOffset ? 0.0 : unitTables.UnitFactorTable(kUnitEntryTemperatureOffset, w);
    units.pressureFactor = unitTables.UnitFactorTable(kUnitEntryPressure, w);
    units.pressureLabel = kPressureLabels[w - 1];
    units.temperatureLetter = kTemperatureLetters[v - 1];
    return units;
}

Real Celsius(Real T_K) { return T_K - kZeroCelsius_K; }
Real Fahrenheit(Real T_K) { return kFahrenheitPerKelvin * (T_K - kZeroCelsius_K) + kZeroCelsius_F; }

//! The point kind of ERROR P54 and WARNING P57.
std::string_view PointKind(Real code) { return code < 0.5 ? "BUBBLE" : "   DEW"; }

Lines ErrorLines(const MessageRow& message, const Call& c, const ReportUnits& u) {
    switch (message.number) {
        case msg::NoUsablePropertyData.number:
            return FormatRecords(
                "(/' *** ERROR P10 *** NO PROPERTY DATA GIVEN FOR',' STREAM',I2,':'/19X,A,"
                "'DATA EXPECTED.')",
                {c.ip, c.text});
        case msg::ComponentDataNotInInput.number:
            return FormatRecords(
                "(/' *** ERROR P11 *** DATA FOR COMPONENT ',I2,', OF STREAM ',I2,"
                "', NOT IN INPUT.'/)",
                {c.ip, c.I(1)});
        case msg::VapourPressuresDoNotIncrease.number:
            return FormatRecords(
                "(/' *** ERROR P12 *** SET',I2,' OF COMPONENT DATA:'/18X,"
                "' VAPOUR PRESSURES DO NOT INCREASE WITH TEMPERATURE.')",
                {c.ip});
        case msg::LiquidOnlyComponentIncompatible.number:
            return FormatRecords(
                "(/' *** ERROR P13 *** COMPONENT ',I2,' OF STREAM ',I2,' IS',' LIQUID ONLY:'/19X,"
                "'INCOMPATIBLE WITH OTHER COMPONENTS.')",
                {c.ip, c.I(1)});
        case msg::DataSetNameNotRecognised.number:
            return FormatRecords(
                "(/' *** ERROR P14 *** LINE ',I3,', ITEM 5, IN ',A,'DATA SET ',I2,' OMITTED,'/18X,"
                "' AND NAME ON LINE ',I3,' NOT RECOGNISED.')",
                {c.ip, c.text, c.I(1), c.ip - 1});
        case msg::CompositionsAllZero.number:
            return FormatRecords("(/' *** ERROR P15 *** COMPOSITIONS FOR STREAM',I2,' ARE ALL ZERO'/)", {c.ip});
        case msg::SystemPressureZero.number:
            return FormatRecords(
                "(/' *** ERROR P16 *** SYSTEM PRESSURE FOR STREAM',I2,' IS ZERO'/18X,"
                "' (AS DEFINED BY CALLING PROGRAM)')",
                {c.ip});
        case msg::LowerDefaultTemperatureZero.number:
            return FormatRecords(
                "(/' *** ERROR P17 *** LOWER DEFAULT TEMPERATURE IS ZERO'/18X,"
                "' (AS PASSED BY CALLING PROGRAM)')",
                {});
        case msg::EnthalpiesDoNotIncrease.number:
            return FormatRecords(
                "(/' *** ERROR P18 *** ENTHALPIES FOR STREAM',I2,' DO NOT',"
                "' INCREASE WITH TEMPERATURE, OR'/18X,"
                "' CHANGE BY A ONLY MINIMAL AMOUNT (STREAM DATA SET',I2,')')",
                {c.ip, c.I(1)});
        case msg::CodeNotInStreamBank.number:
            return FormatRecords("(/' *** ERROR P21 *** NO DATA FOR CODE',I5,' FOUND IN',' STREAM DATA BANK.'/)",
                                 {c.ip});
        case msg::CodeNotInComponentBank.number:
            return FormatRecords("(/' *** ERROR P22 *** NO DATA FOR CODE',I5,' FOUND IN',' COMPONENT DATA BANK.'/)",
                                 {c.ip});
        case msg::DataBankNotLinked.number: {
            const Int source = c.word() == FixedText<5>("QUDAB") ? kSourceQudab : kSourceOtherBank;
            if (c.I(1) == 1)
                return FormatRecords(
                    "(/' *** ERROR P32 *** PROGRAM NOT LINKED TO ',A5,':'/18X,"
                    "' LINE 302 ITEM 4 IS ',I1,' FOR SET',I3,' OF STRE DATA')",
                    {c.text, source, c.ip});
            if (c.I(1) == 2)
                return FormatRecords(
                    "(/' *** ERROR P32 *** PROGRAM NOT LINKED TO ',A5,':'/18X,"
                    "' LINE 402 ITEM 4 IS ',I1,' FOR SET',I3,' OF COMP DATA')",
                    {c.text, source, c.ip});
            return {};
        }
        case msg::CodeNotInDataBank.number:
            return FormatRecords(
                "(/' *** ERROR P33 *** NO DATA FOR CODE',I5,' IN ',A5,':'/18X,"
                "' LINE 402 ITEM 5 FOR SET',I3,' OF COMPONENT DATA')",
                {c.ip, c.text, c.I(1)});
        case msg::ComponentDataErrors.number:
            return FormatRecords(
                "(/' *** ERROR P34 *** DATA ERRORS FROM ',A5,':'/18X,"
                "' COMPONENT CODE',I5,'  (SET',I2,' OF COMPONENT DATA)')",
                {c.text, c.ip, c.I(1)});
        case msg::StreamPropertyErrors.number:
            return FormatRecords(
                "(/' *** ERROR P35 *** PROPERTY ERRORS FROM ',A5,':'/18X,"
                "' STREAM',I2,'  (SET',I2,' OF STREAM DATA)')",
                {c.text, c.ip, c.I(1)});
        case msg::DapsNotLinkedForStream.number:
            return FormatRecords(
                "(/' *** ERROR P41 *** PROGRAM NOT LINKED TO DAPS:'/18X,"
                "' LINE 302 ITEM 4 IS 4, FOR STREAM',I2)",
                {c.ip});
        case msg::DapsNotLinkedForComponent.number:
            return FormatRecords(
                "(/' *** ERROR P42 *** PROGRAM NOT LINKED TO DAPS:'/18X,"
                "' LINE 402 ITEM 4 IS 4, FOR SET',I3,' OF COMP DATA')",
                {c.ip});
        case msg::CodeNotInDaps.number:
            return FormatRecords(
                "(/' *** ERROR P43 *** NO DATA FOR CODE',I3,' IN DAPS:'/18X,"
                "' LINE 402 ITEM 5 FOR SET',I3,' OF COMPONENT DATA')",
                {c.ip, c.I(1)});
        case msg::DapsDataErrors.number:
            return FormatRecords(
                "(/' *** ERROR P44 *** DATA ERRORS FROM DAPS:'/18X,"
                "' COMPONENT CODE',I3,' (SET',I2,' OF COMPONENT DATA)')",
                {c.ip, c.I(1)});
        case msg::PressureLevelsMixed.number:
            return FormatRecords(
                "(/' *** ERROR P51 *** PRESSURE LEVELS FOR STREAMS ',I2,' AND',I2,' MIXED UP:'/18X,"
                "' LEVELS FOR EACH STREAM SHOULD BE GROUPED TOGETHER.')",
                {c.ip, c.I(1)});
        case msg::PressureLevelOutOfOrder.number:
            return FormatRecords(
                "(/' *** ERROR P52 *** PRESSURE LEVEL',F7.3,A6,', FOR STREAM',I2,"
                "' IN INCORRECT ORDER:'/18X,' PRESSURES MUST INCREASE OR DECREASE.')",
                {u.Pressure(c.rp), u.pressureLabel, c.ip});
        case msg::PressureLevelsTooClose.number:
            return FormatRecords(
                "(/' *** ERROR P53 *** TWO PRESSURE LEVELS FOR STREAM ',I2/18X,"
                "' DIFFER BY LESS THAN 0.01 PERCENT.')",
                {c.ip});
        case msg::PhasePointsTooClose.number:
            return FormatRecords(
                "(/' *** ERROR P54 *** ',A,' POINTS AT PRESSURE LEVELS',I2,' AND',I2,"
                "' FOR STREAM ',I2,','/18X,F8.2,' AND',F8.2,A,': THESE ARE IMPLAUSIBLY CLOSE')",
                {PointKind(c.rp), c.I(1), c.I(2), c.ip, u.Temperature(c.R(1)), u.Temperature(c.R(2)),
                 u.temperatureLetter});
        default: return {};
    }
}

//! The quantity WARNING P12 reports as reset, by integer array 1.
std::string_view P12Quantity(Int which) {
    switch (which) {
        case 1: return "CRITICAL TEMPERATURE";
        case 2: return "CRITICAL PRESSURE";
        case 3: return "ACENTRIC FACTOR";
        default: return {};
    }
}

//! The temperature letter of WARNING P33: C for unit systems 1 and 3 (and any
//! other up to 3), F for 2, K above 3.
std::string_view P33Letter(Int unitSystem) {
    if (unitSystem > 3) return "K";
    return unitSystem == 2 ? "F" : "C";
}

//! The pressure line shared by warnings P21 to P24: bar and psia. Only P21
//! goes on with the compressibility and molecular weight of the real array:
//! values beyond a layout's fields would start it again from its first field.
Lines PressureWarning(std::string_view layout, const Call& c) {
    return FormatRecords(layout, {c.ip, c.rp / kPascalPerBar, c.rp / kPascalPerPsi});
}
Lines PressureWarningWithVapourValues(std::string_view layout, const Call& c) {
    return FormatRecords(layout, {c.ip, c.rp / kPascalPerBar, c.rp / kPascalPerPsi, c.R(1), c.R(2)});
}

//! The layouts of the component, equilibrium and pressure-level warnings (P31
//! and on); none for another message.
Lines ComponentAndLevelWarningLines(const MessageRow& message, const Call& c, const ReportUnits& u, Int unitSystem);

//! The layout of a warning: those of the input lines and the data sets (P1
//! to P24) here, the others from ComponentAndLevelWarningLines.
Lines WarningLines(const MessageRow& message, const Call& c, const ReportUnits& u, Int unitSystem) {
    switch (message.number) {
        case msg::StreamLineNotRecognised.number:
            return FormatRecords(
                "(/' ** WARNING P1 ** LINE ',I3,' SET ',I2,' OF STREAM DATA.'/17X,"
                "' LINE NOT RECOGNISED: DATA IGNORED.')",
                {c.ip, c.I(1)});
        case msg::ComponentLineNotRecognised.number:
            return FormatRecords(
                "(/' ** WARNING P2 ** LINE ',I3,', IN  SET ',I2,'  OF COMPONENT DATA.'/17X,"
                "' LINE NOT RECOGNISED: DATA IGNORED.')",
                {c.ip, c.I(1)});
        case msg::ChangeNotRecognised.number:
            return FormatRecords(
                "(/' ** WARNING P3 ** CHANGE DATA LINE ',I3,', IN SET ',I2,"
                "' FOR COMP OR STRE DATA.'/17X,' DATA ITEM (',E10.3,"
                "') NOT RECOGNISED: REST OF LINE IGNORED.')",
                {c.ip, c.I(1), c.rp});
        case msg::TooManyStreamSets.number:
            return FormatRecords(
                "(/' ** WARNING P4 ** LINE 301/302  (NEW STREAM) NOW INPUT ',I2,' TIMES.'/17X,"
                "' MAX. PERMITTED IS',I3,'. SOME STREAM DATA INPUT IS IGNORED.')",
                {c.ip, c.I(1)});
        case msg::TooManyComponentSets.number:
            return FormatRecords(
                "(/' ** WARNING P5 ** LINE 401 COMP  NOW INPUT',I3,' TIMES.'/17X,"
                "' MAX. PERMITTED IS',I3,'. SOME COMPONENT DATA INPUT IGNORED.')",
                {c.ip, c.I(1)});
        case msg::TooManyInteractionRows.number:
            return FormatRecords(
                "(/' ** WARNING P6 ** LINE 441  NOW INPUT ',I2,' TIMES.'/17X,"
                "' MAXIMUM PERMITTED IS',I3,'. FURTHER SUCH INPUT DATA ARE IGNORED.')",
                {c.ip, c.I(1)});
        case msg::SingleComponentStream.number:
            return FormatRecords(
                "(/' ** WARNING P7 ** STREAM ',I2,' IS A SINGLE COMPONENT.'/17X,"
                "' OLD STYLE DATA IN THE INPUT FOR ',I2,' COMPONENTS MAY BE IGNORED.')",
                {c.ip, c.I(1)});
        case msg::ComponentConstantReset.number: {
            const std::string_view quantity = P12Quantity(c.I(1));
            if (quantity.empty()) return {};
            return FormatRecords(
                "(/' ** WARNING P12 ** SET',I2,' OF COMPONENT DATA:',' CALCULATED ',A/18X,"
                "' UNLIKELY, SO WAS RESET. CHECK VAPOUR PRESSURES +',' OTHER INPUT')",
                {c.ip, quantity});
        }
        case msg::LatentHeatsRevised.number:
            return FormatRecords(
                "(/' ** WARNING P13 ** SET',I2,' OF COMPONENT DATA:',"
                "' ENTHALPY/SP.HEAT AND LATENT HEAT'/18X,"
                "' ARE INCONSISTENT. LATENT HEATS HAVE BEEN REVISED')",
                {c.ip});
        case msg::DataSourceReset.number:
            return FormatRecords(
                "(/' ** WARNING P14 ** STREAM DATA SET',I2,': DATA SOURCE',' (LINE 302 ITEM 4)'/18X,"
                "' NOT COMPATIBLE WITH OTHER DATA INPUT: - RESET TO',I2)",
                {c.ip, c.I(1)});
        case msg::ThxOverrideIgnored.number:
            return FormatRecords(
                "(/' ** WARNING P15 ** T-H-X OVERIDE FOR STREAM',I2,' (STREAM DATA SET',I2,"
                "') HAVE BEEN'/18X,' IGNORED, BECAUSE T-H-X DATA IS ABSENT OR INADEQUATE')",
                {c.ip, c.I(1)});
        case msg::PhaseEnthalpiesMissing.number:
            return FormatRecords(
                "(/' ** WARNING P16 ** STREAM',I2,':',I3,' PHASE ENTHALPIES',' ARE MISSING (',I2,"
                "' LIQ.,',I2,' VAP.)'/18X,' INPUT IS IGNORED AND ALL PHASE ENTHALPIES ESTIMATED.')",
                {c.ip, c.I(1) + c.I(2), c.I(1), c.I(2)});
        case msg::PhaseMolecularWeightsMissing.number:
            return FormatRecords(
                "(/' ** WARNING P17 ** STREAM',I2,':',I3,' MOL.WEIGHTS',' ARE MISSING (',I2,"
                "' LIQ.,',I2,' VAP.)'/18X,' OMITTED VALUES WILL BE ESTIMATED.')",
                {c.ip, c.I(1) + c.I(2), c.I(1), c.I(2)});
        case msg::CompositionNormalised.number:
            return FormatRecords(
                "(/' ** WARNING P18 ** STREAM',I2,A,'PHASE COMPOSITION',' AT',F7.2,' C /',F7.2,"
                "' F SUMS TO'/10X,F13.3,' : FRACTIONS WILL BE NORMALISED TO UNITY.')",
                {c.ip, c.text, Celsius(c.rp), Fahrenheit(c.rp), c.R(1)});
        case msg::MolecularWeightDiffers.number:
            return FormatRecords(
                "(/' ** WARNING P19 ** STREAM',I2,A,'MOL.WT. INPUT AT',' AT',F7.2,' C /',F7.2,"
                "' F IS',F6.1/18X,' MOL.WT. CALCULATED FROM COMPOSITION IS',F6.1,"
                "' : INPUT IS USED.')",
                {c.ip, c.text, Celsius(c.rp), Fahrenheit(c.rp), c.R(1), c.R(2)});
        case msg::ComponentCountMismatch.number:
            return FormatRecords(
                "(/' ** WARNING P20 ** STREAM',I2,' COMPONENTS FOR PHASE',' COMPOSITIONS:',I3,"
                "' SPECIFIED.'/18X,' INPUT SHOWS',I3,' OF WHICH',I3,' IS/ARE VALID.')",
                {c.ip, c.I(1), c.I(2), c.I(3)});
        case msg::DewPointCompressibility.number:
            return PressureWarningWithVapourValues(
                "(/' ** WARNING P21 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,"
                "' PSIA, COMPRESSIBILITY=',F6.2/18X,"
                "' BASED ON VAPOUR DENSITY AT THE DEW PT, AND MOL.WT=',F7.1)",
                c);
        case msg::MolecularWeightsUnreliable.number:
            return PressureWarning(
                "(/' ** WARNING P22 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,' PSIA,'/18X,"
                "' ESTIMATED MOLECULAR WEIGHTS ARE UNRELIABLE')",
                c);
        case msg::PartMolecularWeightsUnreliable.number:
            return PressureWarning(
                "(/' ** WARNING P23 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,"
                "' PSIA. ESTIMATED MOLECULAR'/18X,"
                "' WEIGHTS OF CONDENSIBLE AND INCONDENSIBLE ARE UNRELIABLE')",
                c);
        case msg::RetrogradeQuality.number:
            return PressureWarning(
                "(/' ** WARNING P24 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,"
                "' PSIA.  RETROGRADE EFFECT'/18X,"
                "' OR INPUT ERROR: QUALITY GOES DOWN AS TEMPERATURE GOES UP')",
                c);
        default: return ComponentAndLevelWarningLines(message, c, u, unitSystem);
    }
}

Lines ComponentAndLevelWarningLines(const MessageRow& message, const Call& c, const ReportUnits& u, Int unitSystem) {
    switch (message.number) {
        case msg::TooManyZak40Components.number:
            return FormatRecords(
                "(/' ** WARNING P31 ** STREAM',I2,' CONTAINS MORE THAN 20',' ZAK40 COMPONENTS'/18X,"
                "' (COMPONENT DATA SETS',I2,' TO ',I2,'). QOLM MIXING RULES USED')",
                {c.ip, c.I(1), c.I(2)});
        case msg::NonZak40Component.number:
            return FormatRecords(
                "(/' ** WARNING P32 ** STREAM',I2,' CONTAINS A NON-ZAK40',' COMPONENT (DATA SET ',"
                "I2,').'/18X,' QOLM MIXING RULES USED')",
                {c.ip, c.I(1)});
        case msg::ComponentAboveCritical.number:
            return FormatRecords(
                "(/' ** WARNING P33 ** COMPONENT (',A,' CODE',I3,"
                "' ) COULD BE SET AS AN INCONDENSIBLE.'/18X,"
                "' TEMPERATURE RANGE IS WELL ABOVE CRITICAL POINT',F6.1,A)",
                {c.text, c.ip, u.Temperature(c.rp), P33Letter(unitSystem)});
        case msg::ComponentDataExtrapolated.number:
            return FormatRecords(
                "(/' ** WARNING P34 ** EXTRAPOLATED DATA FROM ZAK40:'/18X,"
                "' COMPONENT CODE',I3,' (SET',I2,' OF COMPONENT DATA)')",
                {c.ip, c.I(1)});
        case msg::StreamPropertyWarnings.number:
            return FormatRecords(
                "(/' ** WARNING P35 ** PROPERTY WARNING FROM ZAK40:'/18X,"
                "' STREAM',I2,'  (SET',I2,' OF STREAM DATA)')",
                {c.ip, c.I(1)});
        case msg::QolmMixingRulesUsed.number:
            return FormatRecords(
                "(/' ** WARNING P36 ** QOLM MIXING RULES USED FOR STREAM',I2,' (SET',I2,"
                "' OF STREAM DATA)'/18X,' TO AVOID POSSIBLE PROBLEMS WITH ZAK40 MIXING RULES')",
                {c.ip, c.I(1)});
        case msg::UpperTemperatureLimitSet.number:
            return FormatRecords(
                "(/' ** WARNING P37 ** STREAM',I2,' IS A PURE LIQUID FROM',"
                "' ZAK40. THE UPPER TEMP.LIMIT'/18X,' HAS BEEN SET TO NEAR THE BOILING POINT',"
                "F6.1,'C /',F6.1,'F')",
                {c.ip, Celsius(c.rp), Fahrenheit(c.rp)});
        case msg::ThxInterpolationError.number:
            return FormatRecords(
                "(/' ** WARNING P38 ** FOR STREAM',I2,' (SET',I2,' OF STREAM DATA) THE ESTIMATED'/"
                "18X,' MEAN ERROR IN INTERPOLATING T-H DATA IS',F5.1,'K /',F5.1,'F.')",
                {c.ip, c.I(1), c.rp, kFahrenheitPerKelvin * c.rp});
        case msg::NonDapsComponent.number:
            return FormatRecords(
                "(/' ** WARNING P41 ** STREAM',I2,' CONTAINS A NON-DAPS',' COMPONENT (COMP NO. ',I2,"
                "').'/18X,' STREAM DATA SOURCE RESET = 3 (QOLM VLE + MIXING RULES)')",
                {c.ip, c.I(1)});
        case msg::VleMethodReset.number:
            return FormatRecords(
                "(/' ** WARNING P43 ** STREAM',I2,' (DATA SET ',I2,"
                "'):  VLE METHOD  0  IS NOT VALID.'/18X,' VLE METHOD RESET TO  1  (R.K.S)')",
                {c.ip, c.I(1)});
        case msg::StreamPhaseFromComponents.number:
            return FormatRecords(
                "(/' ** WARNING P51 ** ALL COMPONENT DATA FOR STREAM',I2,' HAVE PHASE =',I2,':'/18X,"
                "' STREAM PHASE RESET TO SAME VALUE.')",
                {c.ip, c.I(1)});
        case msg::StreamPhaseReset.number:
            return FormatRecords(
                "(/' ** WARNING P52 ** PROPERTY DATA FOR STREAM',I2,' INPUT FOR ONE PHASE ONLY:'/18X,"
                "' STREAM PHASE RESET TO',I2)",
                {c.ip, c.I(1)});
        case msg::DefaultSurfaceTension.number:
            return FormatRecords(
                "(/' ** WARNING P53 ** NO SURFACE TENSION DATA INPUT FOR',' STREAM',I2/18X,"
                "' A DEFAULT VALUE OF',I4,' dyne/cm WILL BE USED IF NEEDED')",
                {c.ip, c.I(1)});
        case msg::PressureOutsideData.number: {
            Lines lines = FormatRecords(
                "(/' ** WARNING P54 ** STREAM',I2,' DATA INPUT/CALCULATED',' AT',F7.2,"
                "' bar /',F7.1,' psi.'/18X,' THE EXCHANGER PRESSURE IS',F7.2,' bar /',F7.1,"
                "' psi.')",
                {c.ip, c.R(1) / kPascalPerBar, c.R(1) / kPascalPerPsi, c.R(2) / kPascalPerBar, c.R(2) / kPascalPerPsi});
            if (c.I(1) == 1) lines.push_back(std::string(18, ' ') + " CHECK INPUT DATA CAREFULLY.");
            if (c.I(1) == 2) lines.push_back(std::string(18, ' ') + " SIGNIFICANT EXTRAPOLATION ERRORS ARE LIKELY.");
            return lines;
        }
        case msg::MixedPhasePressureLevels.number:
            return FormatRecords(
                "(/' ** WARNING P55 ** STREAM',I2,' SOME PRESSURE LEVELS',' ARE TWO PHASE, OTHERS ARE'"
                "/18X,' SINGLE PHASE.  INPUT TWO PHASE T-H-X DATA AT ALL',' PRESSURES')",
                {c.ip});
        case msg::SaturationLineReset.number:
            return FormatRecords(
                "(/' ** WARNING P56 ** SET',I2,' OF COMPONENT DATA:',' SATURATION LINE TEMPS AND/OR'"
                "/18X,'VAPOUR PRESSURES HAVE BEEN RESET TO GIVE A PLAUSIBLE',' GRADIENT')",
                {c.ip});
        case msg::PhasePointsReversed.number:
            return FormatRecords(
                "(/' ** WARNING P57 ** ',A,' POINTS AT PRESSURE LEVELS',I2,' AND',I2,"
                "' FOR STREAM ',I2,','/18X,F8.2,',',F8.2,A,': LOWER TEMPERATURE AT HIGHER PRESSURE')",
                {PointKind(c.rp), c.I(1), c.I(2), c.ip, u.Temperature(c.R(1)), u.Temperature(c.R(2)),
                 u.temperatureLetter});
        default: return {};
    }
}

//! The heading before the first failed point of a curve, with its frame.
Lines FailedPointsHeading(const Call& c, const ReportUnits& u) {
    return FormatRecords(
        "(/1X,78('*')/' *** MESSAGES FROM V.L.E. AND PHYSICAL PROPERTY',' CALCULATIONS,  AT',F8.2,"
        "A/)",
        {u.Pressure(c.rp), u.pressureLabel});
}

//! The message of failed point d: the bubble point (tested first), the dew
//! point, or any other point of the curve.
const MessageRow& FailedPointMessage(const Call& c, Int d) {
    if (d == c.number) return msg::BubblePointFailed;
    if (d == c.ip) return msg::DewPointFailed;
    return msg::FlashFailed;
}

Lines FailedPointLines(const Call& c, const ReportUnits& u, Int d) {
    const Real T = u.Temperature(c.R(d));
    const MessageRow& message = FailedPointMessage(c, d);
    if (&message == &msg::BubblePointFailed)
        return FormatRecords(
            "(/' ** WARNING P61 ** ',A,'BUBBLE POINT FAILURE.'/18X,' TEMPERATURE',F7.1,A,"
            "' IS AN APPROXIMATION.')",
            {c.text, T, u.temperatureLetter});
    if (&message == &msg::DewPointFailed)
        return FormatRecords(
            "(/' ** WARNING P62 ** ',A,'DEW POINT FAILURE.'/18X,' TEMPERATURE',F7.1,A,"
            "' IS AN APPROXIMATION.')",
            {c.text, T, u.temperatureLetter});
    return FormatRecords(
        "(/' ** WARNING P63 ** ',A,'FLASH CALCULATION FAILURE.'/18X,' COMPOSITIONS AT TEMPERATURE',"
        "F7.1,A,' ARE APPROXIMATIONS.')",
        {c.text, T, u.temperatureLetter});
}

//! The replacement a T-h-x override heading names, by `ThxCode`; empty for a
//! code that has no override.
std::string_view ThxReplacement(Int thxCode) {
    switch (thxCode) {
        case 3: return ": REPLACE DEW / BUBBLE PT.";
        case 4: return ": REPLACE HEAT LOAD.";
        case 5: return ": REPLACE HEAT LOAD + QUALITY.";
        default: return {};
    }
}

Lines BannerLines(const Call& c) {
    const FixedText<80>& id = propertyPackageIdentification.record;
    const std::string_view title = id.sub(21, 50);
    const std::string_view version = id.sub(1, 6);
    const std::string_view date = id.sub(7, 14);
    switch (c.number) {
        case kBannerEntry: {
            // Only the configuration words the caller counted are read.
            const Int given = std::min<Int>(c.count, kConfigurationWords);
            auto word = [&](Int k) { return k <= given ? c.I(k) : 0; };
            // The title, version and date are fixed-width fields of the
            // identification record and the program name is five characters,
            // so each text prints at its own width.
            return FormatRecords(
                "(1X,78('=')//' *** ',A,' ENTERED: - INTERFACE TO ',A//' ( MOD ',A,':  ',A,"
                "'  CONFIGURATION:-'/'   S=',I2,', C=',I2,', SP=',I2,': NS=',I2,', NC=',I2,"
                "': ZAK40=',I1,', DAPS=',I1,', QUDAB=',I1,':'/'   SBANK=',I2,',',I2,', CBANK=',I2,"
                "',',I2,' )'/)",
                {title, c.text, version, date, word(1), word(2), word(3), word(4), word(5), word(6), word(7), word(8),
                 word(9), word(10), word(11), word(12)});
        }
        case kBannerSuccessfulEnd:
            return FormatRecords("(/' *** ',A30,' SUCCESSFULLY TERMINATED '//1X,78('='))", {title});
        case kBannerFatalEnd:
            return FormatRecords("(/' *** EXECUTION OF ',A30,' TERMINATED',' BECAUSE OF FATAL ERRORS'//1X,78('='))",
                                 {title});
        case kBannerBeforeThxOverride: {
            const std::string_view replacement = ThxReplacement(c.I(1));
            if (replacement.empty()) return {};
            return FormatRecords(
                "(/1X,39('=*')//' *** STREAM DATA SET',I2,' HAS THX CODE =',I2,A/"
                "'     THE PROPERTIES CALCULATED BEFORE THIS MODIFICATION',' ARE GIVEN BELOW.'//"
                "1X,39('=*'))",
                {c.ip, c.I(1), replacement});
        }
        case kBannerAfterThxOverride:
            return FormatRecords(
                "(/1X,39('=*')//' *** STREAM DATA SET',I2,' HAS BEEN',"
                "' MODIFIED IN ACCORDANCE WITH THX CODE =',I2/"
                "'     THE CALCULATED PROPERTIES ARE NOW AS GIVEN BELOW.'//1X,39('=*'))",
                {c.ip, c.I(1)});
        case kBannerFlowWithProperties:
            return FormatRecords(
                "(/' *** STREAM',I2,' (STREAM DATA SET',I2,') HAS A',"
                "' FLOWRATE SPECIFED WITH THE PROPERTIES'/"
                "'     INPUT.  HEAT LOAD INPUT ASSUMED, AND CONVERTED TO',' SPECIFIC ENTHALPIES')",
                {c.I(1), c.ip});
        default: return {};
    }
}

//! The values a message of a log number of its own goes into the log with,
//! taken from the call.
struct LoggedValues {
    std::array<Int, 4> integers{};
    std::array<Real, 4> reals{NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal};
};

//! The phase word of ERROR P10 as a `PhaseCode`.
Int PhaseOfWord(const Call& c) {
    const FixedText<5> word = c.word();
    if (word == FixedText<5>("Liq. ")) return kLiquidOnly;
    if (word == FixedText<5>("Vap. ")) return kVapourOnly;
    return kTwoPhase;
}

//! The phase of a composition named by the word of WARNING P18 and P19.
Int CompositionPhase(const Call& c) { return c.word() == FixedText<5>(" VAP.") ? kVapourPhase : kLiquidPhase; }

//! How each message of a log number of its own fills the log's parameters.
struct LoggedForm {
    const MessageRow* message;
    LoggedValues (*values)(const Call&);
};

//! Logged integers and up to three reals; the reals not named are not given.
LoggedValues Values(std::array<Int, 4> integers, Real r1 = NotGivenReal, Real r2 = NotGivenReal,
                    Real r3 = NotGivenReal) {
    return {integers, {r1, r2, r3, NotGivenReal}};
}

constexpr LoggedForm kLoggedForms[] = {
    {&msg::PhaseEnthalpiesMissing,
     [](const Call& c) {
         return Values({c.ip, c.I(1), c.I(2), 0});
     }},
    {&msg::PhaseMolecularWeightsMissing,
     [](const Call& c) {
         return Values({c.ip, c.I(3), 0, 0});
     }},
    {&msg::NoUsablePropertyData,
     [](const Call& c) {
         return Values({c.ip, PhaseOfWord(c), 0, 0});
     }},
    {&msg::EnthalpiesDoNotIncrease,
     [](const Call& c) {
         return Values({c.ip, c.I(1), 0, 0}, c.rp);
     }},
    {&msg::CompositionNormalised,
     [](const Call& c) {
         return Values({c.ip, CompositionPhase(c), 0, 0}, c.rp, c.R(1));
     }},
    {&msg::MolecularWeightDiffers,
     [](const Call& c) {
         return Values({c.ip, CompositionPhase(c), 0, 0}, c.rp, c.R(1), c.R(2));
     }},
    {&msg::ComponentCountMismatch,
     [](const Call& c) {
         return Values({c.ip, c.I(1), c.I(2), c.I(3)});
     }},
    {&msg::DewPointCompressibility,
     [](const Call& c) {
         return Values({c.ip, 0, 0, 0}, c.rp, c.R(1), c.R(2));
     }},
    {&msg::MolecularWeightsUnreliable,
     [](const Call& c) {
         return Values({c.ip, 0, 0, 0}, c.rp);
     }},
    {&msg::PartMolecularWeightsUnreliable,
     [](const Call& c) {
         return Values({c.ip, 0, 0, 0}, c.rp);
     }},
    {&msg::RetrogradeQuality,
     [](const Call& c) {
         return Values({c.ip, 0, 0, 0}, c.rp);
     }},
    {&msg::ThxInterpolationError,
     [](const Call& c) {
         return Values({c.ip, c.I(1), 0, 0}, c.rp);
     }},
    {&msg::PressureLevelsMixed,
     [](const Call& c) {
         return Values({c.ip, c.I(1), 0, 0});
     }},
    {&msg::StreamPhaseReset,
     [](const Call& c) {
         return Values({c.ip, 0, 0, 0});
     }},
    {&msg::PressureLevelOutOfOrder,
     [](const Call& c) {
         return Values({c.ip, 0, 0, 0}, c.rp);
     }},
    {&msg::DefaultSurfaceTension,
     [](const Call& c) {
         return Values({c.ip, 0, 0, 0}, static_cast<Real>(c.I(1)) * kNewtonPerMetrePerDyneCm);
     }},
    {&msg::PressureLevelsTooClose,
     [](const Call& c) {
         return Values({c.ip, 0, 0, 0});
     }},
    {&msg::PhasePointsTooClose,
     [](const Call& c) {
         return Values({c.I(1), c.I(2), c.ip, 0}, c.R(1), c.R(2));
     }},
    {&msg::PressureOutsideData,
     [](const Call& c) {
         return Values({c.ip, 0, 0, 0}, c.R(1), c.R(2));
     }},
    {&msg::MixedPhasePressureLevels,
     [](const Call& c) {
         return Values({c.ip, 0, 0, 0});
     }},
    {&msg::PhasePointsReversed,
     [](const Call& c) {
         return Values({c.ip, c.I(1), c.I(2), 0}, c.R(1), c.R(2));
     }},
};

//! The failures of a curve's points, which WriteFailedCurvePoints writes.
constexpr bool IsFailedPointMessage(const MessageRow& row) {
    return &row == &msg::BubblePointFailed || &row == &msg::DewPointFailed || &row == &msg::FlashFailed;
}

//! The engine message that carries a message logged as a shared one.
const MessageRow& SharedMessage(const MessageRow& message) {
    for (const MessageRow& row : kMessageTable)
        if (row.family == kFamilyEngine && row.number == -message.logged) return row;
    throw InternalError("WritePropertyPackageMessage", std::string(message.name) + " has no shared message");
}

//! Every message of the family of a log number of its own has its form; every
//! other one is carried by the package's error or warning message, or is a
//! failed point of a curve.
consteval bool EveryMessageIsLoggedAsItsRowSays() {
    for (const MessageRow& row : kMessageTable) {
        if (row.family != kFamilyProperty) continue;
        std::size_t forms = 0;
        for (const LoggedForm& form : kLoggedForms)
            if (form.message == &row) ++forms;
        if (forms != (row.logged > 0 ? 1u : 0u)) return false;
        if (row.logged > 0) continue;
        const Int shared = IsFailedPointMessage(row)        ? msg::EquilibriumFailed.number
                           : row.severity == kSeverityError ? msg::PropertyPackageError.number
                                                            : msg::PropertyPackageWarning.number;
        if (row.logged != -shared) return false;
    }
    for (const LoggedForm& form : kLoggedForms)
        if (form.message->family != kFamilyProperty || form.message->logged <= 0) return false;
    return true;
}
static_assert(EveryMessageIsLoggedAsItsRowSays(),
              "each property message is logged under its own number with its form, or as the shared message");

//! Records an error or a warning in the log as its row says.
void RecordInLog(const MessageRow& message, const Call& c, RunStatus& status) {
    if (message.logged < 0) {
        RecordMessage(SharedMessage(message), status, message.number, c.ip, c.I(1), 0, c.rp, c.R(1));
        return;
    }
    for (const LoggedForm& form : kLoggedForms) {
        if (form.message != &message) continue;
        const LoggedValues v = form.values(c);
        RecordMessage(message, status, v.integers[0], v.integers[1], v.integers[2], v.integers[3], v.reals[0],
                      v.reals[1], v.reals[2], v.reals[3]);
        return;
    }
}

//! Page control of the context's main unit.
void ReserveLines(PropertyPrintContext& context, Int n) {
    PrintControl pc{};
    pc(kPcPrinterUnit) = context(kContextMainUnit);
    pc(kPcLinesPerPage) = context(kContextLinesPerPage);
    pc(kPcLineCount) = context(kContextLineCount);
    pc(kPcPageNumber) = context(kContextPageNumber);
    pc(kPcRunNumber) = context(kContextRunNumber);
    AdvancePropertyPage(pc, n);
    context(kContextLineCount) = pc(kPcLineCount);
    context(kContextPageNumber) = pc(kPcPageNumber);
}

void WriteLines(Int unit, const Lines& lines) {
    for (const std::string& line : lines) WriteLine(unit, line);
}

void WriteFrame(Int unit) { WriteLines(unit, {"", kFrame}); }

//! The report units written in order: the main unit, then the scratch unit.
constexpr Int kUnitWords[] = {kContextMainUnit, kContextScratchUnit};

void WriteErrorOrWarning(PropertyPrintContext& context, const MessageRow& message, const Call& c, bool recorded) {
    const Int unitSystem = context(kContextUnitSystem);
    const ReportUnits units = ReportUnitsOf(unitSystem);
    Lines lines;
    if (!(recorded && message.listing == kListedInPlaceOfPrint))
        lines = message.severity == kSeverityError ? ErrorLines(message, c, units)
                                                   : WarningLines(message, c, units, unitSystem);
    const bool noClosingFrame = &message == &msg::ComponentDataExtrapolated || &message == &msg::StreamPropertyWarnings;
    for (const Int word : kUnitWords) {
        const Int unit = context(word);
        if (unit <= 0) continue;
        const bool main = word == kContextMainUnit;
        if (main) ReserveLines(context, kLinesForMessage);
        WriteFrame(unit);
        WriteLines(unit, lines);
        if (!main) continue;
        if (&message == &msg::PressureOutsideData) context(kContextLineCount) += kLinesAfterWarningP54;
        if (noClosingFrame)
            context(kContextLineCount) -= kLinesNotUsedByP34P35;
        else
            WriteFrame(unit);
    }
}

void WriteFailedPoints(PropertyPrintContext& context, const Call& c, RunStatus& status) {
    const ReportUnits units = ReportUnitsOf(context(kContextUnitSystem));
    for (const Int word : kUnitWords) {
        const Int unit = context(word);
        if (unit <= 0) continue;
        const bool main = word == kContextMainUnit;
        bool first = true;
        for (Int d = 1; d <= c.points(); ++d) {
            if (c.I(d) == 0) continue;
            if (main) ReserveLines(context, first ? kLinesForFirstFailedPoint : kLinesForFurtherFailedPoint);
            if (first) WriteLines(unit, FailedPointsHeading(c, units));
            first = false;
            WriteLines(unit, FailedPointLines(c, units, d));
        }
        if (main && !first && context(kContextLinesPerPage) >= context(kContextLineCount) + kLinesOfClosingFrame) {
            WriteFrame(unit);
            context(kContextLineCount) += kLinesOfClosingFrame;
        }
    }
    // One warning per failed point, however many units it went to.
    for (Int d = 1; d <= c.points(); ++d) {
        if (c.I(d) == 0) continue;
        status(kRunWarnings) += 1;
        status(kRunLastCheck) = -1;
    }
}

void WriteBanner(PropertyPrintContext& context, const Call& c, bool recorded) {
    const Lines lines = (c.number == kBannerFlowWithProperties && recorded) ? Lines{} : BannerLines(c);
    for (const Int word : kUnitWords) {
        const Int unit = context(word);
        if (unit <= 0) continue;
        if (word == kContextMainUnit) {
            if (c.number == kBannerEntry) {
                ReserveLines(context, kNewPage);
                context(kContextLineCount) += kLinesAfterEntryBanner;
            } else if (c.number == kBannerSuccessfulEnd || c.number == kBannerFatalEnd) {
                ReserveLines(context, kLinesForClosingBanner);
            } else if (c.number >= kBannerBeforeThxOverride) {
                ReserveLines(context, kLinesForMessage);
            }
        }
        WriteLines(unit, lines);
    }
}

}  // namespace

void AdvancePropertyPage(PropertyPrintContext& context, Int n) { ReserveLines(context, n); }

void WritePropertyPackageMessage(PropertyPrintContext& context, const MessageRow& message, Int integerParameter,
                                 Real realParameter, std::string_view text, std::span<const Int> integers,
                                 std::span<const Real> reals, RunStatus& runStatus) {
    if (message.family != kFamilyProperty || IsFailedPointMessage(message))
        throw InternalError("WritePropertyPackageMessage",
                            std::string(message.name) + " is no property error or warning of its own");
    runStatus(kRunLastCheck) = 0;
    const Call c{message.number, integerParameter, realParameter, text, 0, integers, reals};

    if (propertyPackageModes.HostModeFlag == kHostModeRecords) RecordInLog(message, c, runStatus);
    // An error or a warning that the log counted is not counted again.
    const bool recorded = runStatus(kRunLastCheck) != 0;
    if (!recorded) CountPrintedMessage(message, runStatus);
    WriteErrorOrWarning(context, message, c, recorded);
}

void WriteFailedCurvePoints(PropertyPrintContext& context, Int bubbleIndex, Int dewIndex, Real pressure_Pa,
                            std::string_view source, Int count, std::span<const Int> failed,
                            std::span<const Real> temperatures_K, RunStatus& runStatus) {
    runStatus(kRunLastCheck) = 0;
    const Call c{bubbleIndex, dewIndex, pressure_Pa, source, count, failed, temperatures_K};
    if (propertyPackageModes.HostModeFlag == kHostModeRecords) {
        for (Int d = 1; d <= c.points(); ++d)
            if (c.I(d) != 0) RecordMessage(SharedMessage(FailedPointMessage(c, d)), runStatus, 0, 0, 0, 0, c.R(d));
    }
    WriteFailedPoints(context, c, runStatus);
}

void WritePropertyPackageBanner(PropertyPrintContext& context, Int banner, Int integerParameter, std::string_view text,
                                Int count, std::span<const Int> integers, RunStatus& runStatus) {
    runStatus(kRunLastCheck) = 0;
    const Call c{banner, integerParameter, 0.0, text, count, integers, {}};
    bool recorded = false;
    if (propertyPackageModes.HostModeFlag == kHostModeRecords) {
        if (banner == kBannerFatalEnd) RecordMessage(msg::PropertyPackageEnded, runStatus);
        if (banner == kBannerFlowWithProperties) {
            RecordMessage(msg::HeatLoadsConverted, runStatus, c.ip, c.I(1));
            recorded = true;
        }
    }
    WriteBanner(context, c, recorded);
}

}  // namespace pf
