/*
 * Turns the property package's errors, warnings, failed curve points and banners into text records
 * and writes them to the main and scratch units of the print context. Each public writer packs its
 * arguments into one `Call`, clears the last-check word of the run status, enters the message in
 * the log when the host mode asks for records, and then prints. The last-check word left by the
 * log decides whether a message is still to be counted and whether its text is left out. Page
 * control applies to the main unit alone, through counters kept in the context.
 */
#include "properties/PropertyPackageMessages.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "services/messages/PrintProgramMessage.hpp"
#include "services/messages/PrintedMessageTexts.hpp"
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
// The closing banners are four records long: a blank, the text, a blank and the rule.
constexpr Int kLinesForClosingBanner = 4;
// Passed to ReserveLines in place of a line count, for the entry banner.
constexpr Int kNewPage = -1;
// The entry banner's layout makes eight records, counting its two inner blanks and the blank made
// by its last slash. They are added by hand because the new-page request carries no line count.
constexpr Int kLinesAfterEntryBanner = 8;
// Larger than the reserve of a later point because the heading is written together with the first
// one: a blank, the frame, the text line and a blank.
constexpr Int kLinesForFirstFailedPoint = 8;
constexpr Int kLinesForFurtherFailedPoint = 3;
// WriteFrame writes a blank record and the frame, hence two.
constexpr Int kLinesOfClosingFrame = 2;
// Goes on top of the seven lines reserved, for the one warning whose text can be followed by an
// advice line.
constexpr Int kLinesAfterWarningP54 = 1;
// Given back from the seven reserved lines when the closing frame is left out, so such a message
// takes five.
constexpr Int kLinesNotUsedByP34P35 = 2;

//! Source codes of ERROR P32: the data bank a set asked for.
constexpr Int kSourceQudab = 7;
// Printed for any bank name other than QUDAB.
constexpr Int kSourceOtherBank = 3;

//! The number of configuration words of the entry banner.
constexpr Int kConfigurationWords = 12;

// A blank and 78 stars, 79 characters, the same record that 1X,78('*') gives in the layouts below.
const std::string kFrame = " " + std::string(78, '*');
const std::string kBannerRule = " " + std::string(78, '=');

//! One call's arguments, read only as far as the caller passed them. `number`
//! is the message's P number, the bubble-point index of a curve's failures or
//! the banner number.
struct Call {
    // Selects the layout for messages and banners; for curve failures it is compared with the
    // point number instead, so the same field must not be used as a P number there.
    Int number;
    Int ip;   //!< the integer parameter
    Real rp;  //!< the real parameter
    // A view, like the two spans below: the call owns none of its data, so the caller's text and
    // arrays must outlive it.
    std::string_view text;
    // Set for curve failures and banners; an error or a warning passes 0, which makes points() 0.
    Int count;
    std::span<const Int> integers;
    std::span<const Real> reals;

    //! Element k of the integer array; one not passed reads 0.
    Int I(Int k) const {
        // Elements count from 1 as in the layouts' descriptions: I(1) is integers[0], and I(3) of
        // a two-element array is 0. The test k >= 1 must come before the cast, since k - 1 below
        // zero would turn into a huge unsigned index.
        return k >= 1 && k <= static_cast<Int>(integers.size()) ? integers[static_cast<std::size_t>(k - 1)] : 0;
    }
    //! Element k of the real array; one not passed reads 0.
    Real R(Int k) const {
        // Same rule as I. For a curve failure the array holds temperatures, so a failed point
        // beyond the passed temperatures is reported as 0 K converted to the report units.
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
    // Kelvin per report degree, because Temperature divides by it.
    Real temperatureFactor = 1.0;
    // In kelvin, because it is subtracted before the division.
    Real temperatureOffset = 0.0;
    // Pascal per report pressure unit; the default of 1 leaves a pressure in Pa.
    Real pressureFactor = 1.0;
    std::string_view pressureLabel;
    std::string_view temperatureLetter;

    // The offset goes first, then the scale: with offset 273.15 and factor 1, 300 K prints as
    // 26.85. A temperature difference must not go through here, as the offset would be taken from
    // it too.
    Real Temperature(Real T_K) const { return (T_K - temperatureOffset) / temperatureFactor; }
    Real Pressure(Real p_Pa) const { return p_Pa / pressureFactor; }
};

// Folds the unit system into a column w of the unit table and takes factors and labels from it.
// System 3 gives w = 3 with the offset and KG/CM2; system 6 gives w = 3 as well, but offset 0 and
// the letter K; system 0 falls back to w = 1, bar and C.
ReportUnits ReportUnitsOf(Int unitSystem) {
    // The arrays are local, but their views point at string literals, so the views copied into the
    // result stay valid after the return.
    constexpr std::string_view kPressureLabels[] = {"  BAR ", "  PSIA", "KG/CM2"};
    constexpr std::string_view kTemperatureLetters[] = {" C ", " F ", " K "};
    const bool withoutOffset = unitSystem > 3;
    // Systems 4 to 6 share the table columns of 1 to 3. The range test that follows keeps w a
    // valid index for the table and for the label array.
    Int w = withoutOffset ? unitSystem - 3 : unitSystem;
    // A unit system outside 1 to 6 (0, SI, among them) prints in SI user units.
    if (w < 1 || w > 3) w = 1;
    Int v = withoutOffset ? 3 : 1;
    if (w == 2) v = 2;
    ReportUnits units;
    units.temperatureFactor = unitTables.UnitFactorTable(kUnitEntryTemperature, w);
    // Forced to 0 above system 3, where the table's offset for the shared column must not be
    // applied.
    units.temperatureOffset = withoutOffset ? 0.0 : unitTables.UnitFactorTable(kUnitEntryTemperatureOffset, w);
    units.pressureFactor = unitTables.UnitFactorTable(kUnitEntryPressure, w);
    units.pressureLabel = kPressureLabels[w - 1];
    units.temperatureLetter = kTemperatureLetters[v - 1];
    return units;
}

// Celsius and Fahrenheit serve the warnings that print both scales whatever the report's unit
// system is; 373.15 K gives 100 and 212.
Real Celsius(Real T_K) { return T_K - kZeroCelsius_K; }
Real Fahrenheit(Real T_K) { return kFahrenheitPerKelvin * (T_K - kZeroCelsius_K) + kZeroCelsius_F; }

//! The point kind of ERROR P54 and WARNING P57.
std::string_view PointKind(Real code) { return code < 0.5 ? "BUBBLE" : "   DEW"; }

// Chooses the layout by P number and hands over the values in the order of the layout's fields, so
// a change of wording and of the list here must go together. An error and a warning can bear the
// same P number, which is why the caller picks this function or WarningLines by severity first. An
// unknown number gives no lines, and the message then prints as frames alone.
Lines ErrorLines(const MessageRow& message, const Call& c, const ReportUnits& u) {
    switch (message.number) {
        case msg::NoUsablePropertyData.number:
            return FormatRecords(PrintedWording(msg::NoUsablePropertyData), {c.ip, c.text});
        case msg::ComponentDataNotInInput.number:
            return FormatRecords(PrintedWording(msg::ComponentDataNotInInput), {c.ip, c.I(1)});
        case msg::VapourPressuresDoNotIncrease.number:
            return FormatRecords(PrintedWording(msg::VapourPressuresDoNotIncrease), {c.ip});
        case msg::LiquidOnlyComponentIncompatible.number:
            return FormatRecords(PrintedWording(msg::LiquidOnlyComponentIncompatible), {c.ip, c.I(1)});
        case msg::DataSetNameNotRecognised.number:
            // The last field is one less than the integer parameter: a parameter of 5 prints 5
            // first and 4 last.
            return FormatRecords(PrintedWording(msg::DataSetNameNotRecognised), {c.ip, c.text, c.I(1), c.ip - 1});
        case msg::CompositionsAllZero.number: return FormatRecords(PrintedWording(msg::CompositionsAllZero), {c.ip});
        case msg::SystemPressureZero.number: return FormatRecords(PrintedWording(msg::SystemPressureZero), {c.ip});
        case msg::LowerDefaultTemperatureZero.number:
            return FormatRecords(PrintedWording(msg::LowerDefaultTemperatureZero), {});
        case msg::EnthalpiesDoNotIncrease.number:
            return FormatRecords(PrintedWording(msg::EnthalpiesDoNotIncrease), {c.ip, c.I(1)});
        case msg::CodeNotInStreamBank.number: return FormatRecords(PrintedWording(msg::CodeNotInStreamBank), {c.ip});
        case msg::CodeNotInComponentBank.number:
            return FormatRecords(PrintedWording(msg::CodeNotInComponentBank), {c.ip});
        case msg::DataBankNotLinked.number: {
            // Both sides are compared as five-character words, so the name must match in all five
            // places; the number printed beside the name is 7 for QUDAB and 3 otherwise.
            const Int source = c.word() == FixedText<5>("QUDAB") ? kSourceQudab : kSourceOtherBank;
            // Integer 1 selects between the two wordings of this message, with the same three
            // values; any value other than 1 and 2 gives no text.
            if (c.I(1) == 1) return FormatRecords(PrintedWording(msg::DataBankNotLinked), {c.text, source, c.ip});
            if (c.I(1) == 2) return FormatRecords(PrintedWording(msg::DataBankNotLinked, 1), {c.text, source, c.ip});
            return {};
        }
        case msg::CodeNotInDataBank.number:
            return FormatRecords(PrintedWording(msg::CodeNotInDataBank), {c.ip, c.text, c.I(1)});
        case msg::ComponentDataErrors.number:
            return FormatRecords(PrintedWording(msg::ComponentDataErrors), {c.text, c.ip, c.I(1)});
        case msg::StreamPropertyErrors.number:
            return FormatRecords(PrintedWording(msg::StreamPropertyErrors), {c.text, c.ip, c.I(1)});
        case msg::DapsNotLinkedForStream.number:
            return FormatRecords(PrintedWording(msg::DapsNotLinkedForStream), {c.ip});
        case msg::DapsNotLinkedForComponent.number:
            return FormatRecords(PrintedWording(msg::DapsNotLinkedForComponent), {c.ip});
        case msg::CodeNotInDaps.number: return FormatRecords(PrintedWording(msg::CodeNotInDaps), {c.ip, c.I(1)});
        case msg::DapsDataErrors.number: return FormatRecords(PrintedWording(msg::DapsDataErrors), {c.ip, c.I(1)});
        case msg::PressureLevelsMixed.number:
            return FormatRecords(PrintedWording(msg::PressureLevelsMixed), {c.ip, c.I(1)});
        case msg::PressureLevelOutOfOrder.number:
            // The pressure arrives in Pa and is printed in the report's unit with the matching
            // label.
            return FormatRecords(PrintedWording(msg::PressureLevelOutOfOrder),
                                 {u.Pressure(c.rp), u.pressureLabel, c.ip});
        case msg::PressureLevelsTooClose.number:
            return FormatRecords(PrintedWording(msg::PressureLevelsTooClose), {c.ip});
        case msg::PhasePointsTooClose.number:
            // The real parameter is a code here, not a quantity: below 0.5 it names the bubble
            // point, otherwise the dew point. The two temperatures come from the real array in
            // kelvin.
            return FormatRecords(PrintedWording(msg::PhasePointsTooClose),
                                 {PointKind(c.rp), c.I(1), c.I(2), c.ip, u.Temperature(c.R(1)), u.Temperature(c.R(2)),
                                  u.temperatureLetter});
        default: return {};
    }
}

//! The quantity WARNING P12 reports as reset, by integer array 1.
std::string_view P12Quantity(Int which) {
    // An empty answer tells WarningLines that there is no quantity to name, and the layout is then
    // skipped.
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
    // Both units are printed whatever the unit system: 500000 Pa gives 5 bar and 72.52 psi.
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
    // Numbers without a case here go on to ComponentAndLevelWarningLines, so a new warning may be
    // added to either switch, but one present in both would be answered here.
    switch (message.number) {
        case msg::StreamLineNotRecognised.number:
            return FormatRecords(PrintedWording(msg::StreamLineNotRecognised), {c.ip, c.I(1)});
        case msg::ComponentLineNotRecognised.number:
            return FormatRecords(PrintedWording(msg::ComponentLineNotRecognised), {c.ip, c.I(1)});
        case msg::ChangeNotRecognised.number:
            return FormatRecords(PrintedWording(msg::ChangeNotRecognised), {c.ip, c.I(1), c.rp});
        case msg::TooManyStreamSets.number:
            return FormatRecords(PrintedWording(msg::TooManyStreamSets), {c.ip, c.I(1)});
        case msg::TooManyComponentSets.number:
            return FormatRecords(PrintedWording(msg::TooManyComponentSets), {c.ip, c.I(1)});
        case msg::TooManyInteractionRows.number:
            return FormatRecords(PrintedWording(msg::TooManyInteractionRows), {c.ip, c.I(1)});
        case msg::SingleComponentStream.number:
            return FormatRecords(PrintedWording(msg::SingleComponentStream), {c.ip, c.I(1)});
        case msg::ComponentConstantReset.number: {
            const std::string_view quantity = P12Quantity(c.I(1));
            // Integer 1 outside 1 to 3 leaves the text out; the frames, the log entry and the
            // count do not depend on it.
            if (quantity.empty()) return {};
            return FormatRecords(PrintedWording(msg::ComponentConstantReset), {c.ip, quantity});
        }
        case msg::LatentHeatsRevised.number: return FormatRecords(PrintedWording(msg::LatentHeatsRevised), {c.ip});
        case msg::DataSourceReset.number: return FormatRecords(PrintedWording(msg::DataSourceReset), {c.ip, c.I(1)});
        case msg::ThxOverrideIgnored.number:
            return FormatRecords(PrintedWording(msg::ThxOverrideIgnored), {c.ip, c.I(1)});
        case msg::PhaseEnthalpiesMissing.number:
            // The total comes first, then its two parts: 2 and 3 print as 5, 2, 3.
            return FormatRecords(PrintedWording(msg::PhaseEnthalpiesMissing), {c.ip, c.I(1) + c.I(2), c.I(1), c.I(2)});
        case msg::PhaseMolecularWeightsMissing.number:
            return FormatRecords(PrintedWording(msg::PhaseMolecularWeightsMissing),
                                 {c.ip, c.I(1) + c.I(2), c.I(1), c.I(2)});
        case msg::CompositionNormalised.number:
            // The real parameter is a temperature in kelvin here, printed in both scales, while
            // for the pressure warnings further down it is a pressure in Pa.
            return FormatRecords(PrintedWording(msg::CompositionNormalised),
                                 {c.ip, c.text, Celsius(c.rp), Fahrenheit(c.rp), c.R(1)});
        case msg::MolecularWeightDiffers.number:
            return FormatRecords(PrintedWording(msg::MolecularWeightDiffers),
                                 {c.ip, c.text, Celsius(c.rp), Fahrenheit(c.rp), c.R(1), c.R(2)});
        case msg::ComponentCountMismatch.number:
            return FormatRecords(PrintedWording(msg::ComponentCountMismatch), {c.ip, c.I(1), c.I(2), c.I(3)});
        case msg::DewPointCompressibility.number:
            return PressureWarningWithVapourValues(PrintedWording(msg::DewPointCompressibility), c);
        case msg::MolecularWeightsUnreliable.number:
            return PressureWarning(PrintedWording(msg::MolecularWeightsUnreliable), c);
        case msg::PartMolecularWeightsUnreliable.number:
            return PressureWarning(PrintedWording(msg::PartMolecularWeightsUnreliable), c);
        case msg::RetrogradeQuality.number: return PressureWarning(PrintedWording(msg::RetrogradeQuality), c);
        default: return ComponentAndLevelWarningLines(message, c, u, unitSystem);
    }
}

// The end of the chain: a number without a case here has no layout, and the warning prints as
// frames alone.
Lines ComponentAndLevelWarningLines(const MessageRow& message, const Call& c, const ReportUnits& u, Int unitSystem) {
    switch (message.number) {
        case msg::TooManyZak40Components.number:
            return FormatRecords(PrintedWording(msg::TooManyZak40Components), {c.ip, c.I(1), c.I(2)});
        case msg::NonZak40Component.number:
            return FormatRecords(PrintedWording(msg::NonZak40Component), {c.ip, c.I(1)});
        // The one warning that needs the unit system itself, because its letter comes from
        // P33Letter and not from the report units.
        case msg::ComponentAboveCritical.number:
            return FormatRecords(PrintedWording(msg::ComponentAboveCritical),
                                 {c.text, c.ip, u.Temperature(c.rp), P33Letter(unitSystem)});
        case msg::ComponentDataExtrapolated.number:
            return FormatRecords(PrintedWording(msg::ComponentDataExtrapolated), {c.ip, c.I(1)});
        case msg::StreamPropertyWarnings.number:
            return FormatRecords(PrintedWording(msg::StreamPropertyWarnings), {c.ip, c.I(1)});
        case msg::QolmMixingRulesUsed.number:
            return FormatRecords(PrintedWording(msg::QolmMixingRulesUsed), {c.ip, c.I(1)});
        case msg::UpperTemperatureLimitSet.number:
            return FormatRecords(PrintedWording(msg::UpperTemperatureLimitSet),
                                 {c.ip, Celsius(c.rp), Fahrenheit(c.rp)});
        case msg::ThxInterpolationError.number:
            // An error in temperature is a difference, so it is scaled by 1.8 without adding 32:
            // 0.5 K prints as 0.5 and 0.9.
            return FormatRecords(PrintedWording(msg::ThxInterpolationError),
                                 {c.ip, c.I(1), c.rp, kFahrenheitPerKelvin * c.rp});
        case msg::NonDapsComponent.number: return FormatRecords(PrintedWording(msg::NonDapsComponent), {c.ip, c.I(1)});
        case msg::VleMethodReset.number: return FormatRecords(PrintedWording(msg::VleMethodReset), {c.ip, c.I(1)});
        case msg::StreamPhaseFromComponents.number:
            return FormatRecords(PrintedWording(msg::StreamPhaseFromComponents), {c.ip, c.I(1)});
        case msg::StreamPhaseReset.number: return FormatRecords(PrintedWording(msg::StreamPhaseReset), {c.ip, c.I(1)});
        case msg::DefaultSurfaceTension.number:
            return FormatRecords(PrintedWording(msg::DefaultSurfaceTension), {c.ip, c.I(1)});
        // The two pressures come from the real array and are each printed in bar and psi; the real
        // parameter is not printed.
        case msg::PressureOutsideData.number: {
            Lines lines = FormatRecords(
                PrintedWording(msg::PressureOutsideData),
                {c.ip, c.R(1) / kPascalPerBar, c.R(1) / kPascalPerPsi, c.R(2) / kPascalPerBar, c.R(2) / kPascalPerPsi});
            // Integer 1 may add one advice line below the wording; with any value but 1 and 2
            // there is none.
            if (c.I(1) == 1) lines.push_back(std::string(18, ' ') + " CHECK INPUT DATA CAREFULLY.");
            if (c.I(1) == 2) lines.push_back(std::string(18, ' ') + " SIGNIFICANT EXTRAPOLATION ERRORS ARE LIKELY.");
            return lines;
        }
        case msg::MixedPhasePressureLevels.number:
            return FormatRecords(PrintedWording(msg::MixedPhasePressureLevels), {c.ip});
        case msg::SaturationLineReset.number: return FormatRecords(PrintedWording(msg::SaturationLineReset), {c.ip});
        case msg::PhasePointsReversed.number:
            return FormatRecords(PrintedWording(msg::PhasePointsReversed),
                                 {PointKind(c.rp), c.I(1), c.I(2), c.ip, u.Temperature(c.R(1)), u.Temperature(c.R(2)),
                                  u.temperatureLetter});
        default: return {};
    }
}

//! The heading before the first failed point of a curve, with its frame.
Lines FailedPointsHeading(const Call& c, const ReportUnits& u) {
    // The pressure is the real parameter of the curve's call, in Pa, converted to the report unit.
    // The layout gives four records, which the reserve for the first failed point has to cover.
    return FormatRecords(
        "(/1X,78('*')/' *** MESSAGES FROM V.L.E. AND PHYSICAL PROPERTY',' CALCULATIONS,  AT',F8.2,"
        "A/)",
        {u.Pressure(c.rp), u.pressureLabel});
}

//! The message of failed point d: the bubble point (tested first), the dew
//! point, or any other point of the curve.
const MessageRow& FailedPointMessage(const Call& c, Int d) {
    // When bubble and dew index are equal, the point is reported as the bubble point. The result
    // is a reference to the message itself, since callers compare addresses.
    if (d == c.number) return msg::BubblePointFailed;
    if (d == c.ip) return msg::DewPointFailed;
    return msg::FlashFailed;
}

Lines FailedPointLines(const Call& c, const ReportUnits& u, Int d) {
    // The real array runs parallel to the failure flags, so the same d picks the point's
    // temperature.
    const Real T = u.Temperature(c.R(d));
    const MessageRow& message = FailedPointMessage(c, d);
    // The address is compared, not the P number, which is safe because FailedPointMessage hands
    // back the named message itself.
    if (&message == &msg::BubblePointFailed)
        return FormatRecords(PrintedWording(msg::BubblePointFailed), {c.text, T, u.temperatureLetter});
    if (&message == &msg::DewPointFailed)
        return FormatRecords(PrintedWording(msg::DewPointFailed), {c.text, T, u.temperatureLetter});
    return FormatRecords(PrintedWording(msg::FlashFailed), {c.text, T, u.temperatureLetter});
}

//! The replacement a T-h-x override heading names, by `ThxCode`; empty for a
//! code that has no override.
std::string_view ThxReplacement(Int thxCode) {
    // Also decides whether the banner before an override has any text: BannerLines gives no lines
    // when this is empty.
    switch (thxCode) {
        case 3: return ": REPLACE DEW / BUBBLE PT.";
        case 4: return ": REPLACE HEAT LOAD.";
        case 5: return ": REPLACE HEAT LOAD + QUALITY.";
        default: return {};
    }
}

// Builds the text of one banner; the values' meaning depends on the banner number. An unknown
// number gives no lines.
Lines BannerLines(const Call& c) {
    const FixedText<80>& id = propertyPackageIdentification.record;
    // Columns 21 to 50 are 30 characters, the width the closing banners print with A30.
    const std::string_view title = id.sub(21, 50);
    const std::string_view version = id.sub(1, 6);
    const std::string_view date = id.sub(7, 14);
    switch (c.number) {
        case kBannerEntry: {
            // Only the configuration words the caller counted are read.
            const Int given = std::min<Int>(c.count, kConfigurationWords);
            // A word past the caller's count prints as 0 even when the array is longer: with a
            // count of 10, words 11 and 12 are 0.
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
            // Without a replacement text the heading would name no change, so it is left out;
            // WriteBanner still reserves its lines.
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
            // The stream comes from integer 1 and the data set from the integer parameter, so the
            // two are passed in the reverse of the order used by the override banners' values.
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
    // Integers not set go into the log as 0.
    std::array<Int, 4> integers{};
    // Reals not set are marked as not given, so that the log does not show them as a true value of
    // 0.
    std::array<Real, 4> reals{NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal};
};

//! The phase word of ERROR P10 as a `PhaseCode`.
Int PhaseOfWord(const Call& c) {
    // The words are matched with their trailing blank and in this letter case; any other word
    // counts as two-phase.
    const FixedText<5> word = c.word();
    if (word == FixedText<5>("Liq. ")) return kLiquidOnly;
    if (word == FixedText<5>("Vap. ")) return kVapourOnly;
    return kTwoPhase;
}

//! The phase of a composition named by the word of WARNING P18 and P19.
Int CompositionPhase(const Call& c) { return c.word() == FixedText<5>(" VAP.") ? kVapourPhase : kLiquidPhase; }

//! How each message of a log number of its own fills the log's parameters.
struct LoggedForm {
    // Matched by address in RecordInLog and in the compile-time check, so it must point at the
    // message itself and not at a copy.
    const MessageRow* message;
    // A plain function pointer: the lambdas of the table capture nothing, which lets the table be
    // a constant that the compiler can check.
    LoggedValues (*values)(const Call&);
};

//! Logged integers and up to three reals; the reals not named are not given.
LoggedValues Values(std::array<Int, 4> integers, Real r1 = NotGivenReal, Real r2 = NotGivenReal,
                    Real r3 = NotGivenReal) {
    // The fourth real cannot be set through this helper and stays not given.
    return {integers, {r1, r2, r3, NotGivenReal}};
}

// One form for each property message that has a log number of its own; the order of the rows does
// not matter. The forms pass values in kelvin and Pa as the caller gave them, without the
// conversions of the printed text. Giving a property message its own positive log number requires
// a row here, or the build stops at the check below.
constexpr LoggedForm kLoggedForms[] = {
    {&msg::PhaseEnthalpiesMissing,
     [](const Call& c) {
         // The two parts are logged without their total, which the printed text adds.
         return Values({c.ip, c.I(1), c.I(2), 0});
     }},
    {&msg::PhaseMolecularWeightsMissing,
     [](const Call& c) {
         // Takes integer 3, which the printed wording does not show; a caller that passes only two
         // integers logs 0 here.
         return Values({c.ip, c.I(3), 0, 0});
     }},
    {&msg::NoUsablePropertyData,
     [](const Call& c) {
         // The phase word of the printed text is logged as a phase code, since the log parameters
         // are numbers.
         return Values({c.ip, PhaseOfWord(c), 0, 0});
     }},
    {&msg::EnthalpiesDoNotIncrease,
     [](const Call& c) {
         // The real parameter goes into the log although the printed text does not show it.
         return Values({c.ip, c.I(1), 0, 0}, c.rp);
     }},
    {&msg::CompositionNormalised,
     [](const Call& c) {
         // The phase word becomes a code, and the temperature stays in kelvin where the print
         // shows degC and degF.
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
         // The pressure stays in Pa; the two values after it are the ones the print adds behind
         // bar and psi.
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
         // Converts dyne/cm to N/m: a default of 20 is printed as 20 and logged as 0.02.
         return Values({c.ip, 0, 0, 0}, static_cast<Real>(c.I(1)) * kNewtonPerMetrePerDyneCm);
     }},
    {&msg::PressureLevelsTooClose,
     [](const Call& c) {
         return Values({c.ip, 0, 0, 0});
     }},
    {&msg::PhasePointsTooClose,
     [](const Call& c) {
         // The integer parameter goes last here, while the form of PhasePointsReversed puts it
         // first; the two orders must not be mixed up. The code for bubble or dew point is not
         // logged in either.
         return Values({c.I(1), c.I(2), c.ip, 0}, c.R(1), c.R(2));
     }},
    {&msg::PressureOutsideData,
     [](const Call& c) {
         // Logs the two pressures in Pa; the choice of the advice line, integer 1, stays out of
         // the log.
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
    // Compares addresses, so a copied row with the same number would not be recognised.
    return &row == &msg::BubblePointFailed || &row == &msg::DewPointFailed || &row == &msg::FlashFailed;
}

//! The engine message that carries a message logged as a shared one.
const MessageRow& SharedMessage(const MessageRow& message) {
    // A negative `logged` holds the number of the carrying engine message with its sign turned:
    // -900 would look for engine message 900. The family is tested too, so that a message of
    // another family with that number is not taken.
    for (const MessageRow& row : kMessageTable)
        if (row.family == kFamilyEngine && row.number == -message.logged) return row;
    // Reached when no engine message has the number, which is a mistake in the message table and
    // not in a user's input.
    throw InternalError("WritePropertyPackageMessage", std::string(message.name) + " has no shared message");
}

//! Every message of the family of a log number of its own has its form; every
//! other one is carried by the package's error or warning message, or is a
//! failed point of a curve.
consteval bool EveryMessageIsLoggedAsItsRowSays() {
    // Goes through the property messages first, then through the forms, because each pass finds
    // mistakes the other cannot see.
    for (const MessageRow& row : kMessageTable) {
        if (row.family != kFamilyProperty) continue;
        std::size_t forms = 0;
        // Counts instead of stopping at the first match, so that a form entered twice is caught as
        // well.
        for (const LoggedForm& form : kLoggedForms)
            if (form.message == &row) ++forms;
        // Exactly one form for a positive log number, and none for a message carried by a shared
        // one, where the form would never be read.
        if (forms != (row.logged > 0 ? 1u : 0u)) return false;
        if (row.logged > 0) continue;
        // The failed points are tested before the severity, because they are carried by the
        // equilibrium message and not by the general error or warning.
        const Int shared = IsFailedPointMessage(row)        ? msg::EquilibriumFailed.number
                           : row.severity == kSeverityError ? msg::PropertyPackageError.number
                                                            : msg::PropertyPackageWarning.number;
        if (row.logged != -shared) return false;
    }
    // The first pass skips other families, so a form for a message outside the property family
    // would go unnoticed without this one.
    for (const LoggedForm& form : kLoggedForms)
        if (form.message->family != kFamilyProperty || form.message->logged <= 0) return false;
    return true;
}
// Lets RecordInLog rely on finding either a shared message or a form for a property message; it
// has no branch for a message with neither.
static_assert(EveryMessageIsLoggedAsItsRowSays(),
              "each property message is logged under its own number with its form, or as the shared message");

//! Records an error or a warning in the log as its row says.
void RecordInLog(const MessageRow& message, const Call& c, RunStatus& status) {
    if (message.logged < 0) {
        // The shared message carries the P number as its first integer, which keeps the messages
        // behind it apart in the log. Of the arrays only the first elements go along; the rest
        // appear in print alone.
        RecordMessage(SharedMessage(message), status, message.number, c.ip, c.I(1), 0, c.rp, c.R(1));
        return;
    }
    for (const LoggedForm& form : kLoggedForms) {
        // Compared by address: a copy of the message row would match no form and leave the log
        // without an entry.
        if (form.message != &message) continue;
        const LoggedValues v = form.values(c);
        RecordMessage(message, status, v.integers[0], v.integers[1], v.integers[2], v.integers[3], v.reals[0],
                      v.reals[1], v.reals[2], v.reals[3]);
        return;
    }
}

//! Page control of the context's main unit.
void ReserveLines(PropertyPrintContext& context, Int n) {
    // The page routine works on a print control block, so the context's unit, page length,
    // counters and run number are copied into a fresh one whose other words are zero.
    PrintControl pc{};
    pc(kPcPrinterUnit) = context(kContextMainUnit);
    pc(kPcLinesPerPage) = context(kContextLinesPerPage);
    pc(kPcLineCount) = context(kContextLineCount);
    pc(kPcPageNumber) = context(kContextPageNumber);
    pc(kPcRunNumber) = context(kContextRunNumber);
    // This is the overload for a print control block. The one for a property context, defined
    // further down, calls ReserveLines, so passing the context here would recurse without end.
    AdvancePropertyPage(pc, n);
    // Only the two counters are taken back; without this the next message would start from the old
    // line and page numbers.
    context(kContextLineCount) = pc(kPcLineCount);
    context(kContextPageNumber) = pc(kPcPageNumber);
}

void WriteLines(Int unit, const Lines& lines) {
    for (const std::string& line : lines) WriteLine(unit, line);
}

// Two records, a blank and the stars. The line counter is not touched, so the caller has to
// reserve or add them.
void WriteFrame(Int unit) { WriteLines(unit, {"", kFrame}); }

//! The report units written in order: the main unit, then the scratch unit.
constexpr Int kUnitWords[] = {kContextMainUnit, kContextScratchUnit};

// Prints one message on the main unit with page control and both frames, and on the scratch unit
// with the opening frame and the text alone.
void WriteErrorOrWarning(PropertyPrintContext& context, const MessageRow& message, const Call& c, bool recorded) {
    const Int unitSystem = context(kContextUnitSystem);
    const ReportUnits units = ReportUnitsOf(unitSystem);
    Lines lines;
    // The text is left out when the log has taken the message and its row says the listing stands
    // in for the print; the frames are still written.
    if (!(recorded && message.listing == kListedInPlaceOfPrint))
        lines = message.severity == kSeverityError ? ErrorLines(message, c, units)
                                                   : WarningLines(message, c, units, unitSystem);
    const bool noClosingFrame = &message == &msg::ComponentDataExtrapolated || &message == &msg::StreamPropertyWarnings;
    for (const Int word : kUnitWords) {
        const Int unit = context(word);
        // A unit number of 0 or below means that the context has no such unit.
        if (unit <= 0) continue;
        const bool main = word == kContextMainUnit;
        // Must come before the first record, so that a page change falls ahead of the message and
        // not inside it.
        if (main) ReserveLines(context, kLinesForMessage);
        WriteFrame(unit);
        WriteLines(unit, lines);
        if (!main) continue;
        // Done by hand after the writing, because the reserve is the same seven lines for all
        // messages.
        if (&message == &msg::PressureOutsideData) context(kContextLineCount) += kLinesAfterWarningP54;
        if (noClosingFrame)
            context(kContextLineCount) -= kLinesNotUsedByP34P35;
        else
            WriteFrame(unit);
    }
}

// Writes the failed points of one curve, heading first, on each unit, and then counts them. A
// curve without a failed point prints nothing and counts nothing.
void WriteFailedPoints(PropertyPrintContext& context, const Call& c, RunStatus& status) {
    const ReportUnits units = ReportUnitsOf(context(kContextUnitSystem));
    for (const Int word : kUnitWords) {
        const Int unit = context(word);
        if (unit <= 0) continue;
        const bool main = word == kContextMainUnit;
        // Set anew for each unit, so that both get their own heading.
        bool first = true;
        for (Int d = 1; d <= c.points(); ++d) {
            // Flags of 0 mark points that did not fail; they reserve no lines.
            if (c.I(d) == 0) continue;
            if (main) ReserveLines(context, first ? kLinesForFirstFailedPoint : kLinesForFurtherFailedPoint);
            if (first) WriteLines(unit, FailedPointsHeading(c, units));
            first = false;
            WriteLines(unit, FailedPointLines(c, units, d));
        }
        // The closing frame is written only if something was printed and its two lines still fit
        // on the page: with 60 lines a page it appears at line count 58 but not at 59. That way it
        // does not start a page of its own.
        if (main && !first && context(kContextLinesPerPage) >= context(kContextLineCount) + kLinesOfClosingFrame) {
            WriteFrame(unit);
            context(kContextLineCount) += kLinesOfClosingFrame;
        }
    }
    // One warning per failed point, however many units it went to.
    for (Int d = 1; d <= c.points(); ++d) {
        if (c.I(d) == 0) continue;
        // Stands outside the loop over the units, since counting there would double the warnings
        // when both units are in use.
        status(kRunWarnings) += 1;
        // Leaves a non-zero last-check word when at least one point failed; otherwise the word
        // keeps the value it had on entry.
        status(kRunLastCheck) = -1;
    }
}

void WriteBanner(PropertyPrintContext& context, const Call& c, bool recorded) {
    // The flow banner loses its text when the log has taken it; the other banners print in either
    // case.
    const Lines lines = (c.number == kBannerFlowWithProperties && recorded) ? Lines{} : BannerLines(c);
    for (const Int word : kUnitWords) {
        const Int unit = context(word);
        if (unit <= 0) continue;
        if (word == kContextMainUnit) {
            // Page control depends on the kind of banner: the entry banner asks for a new page,
            // the closing ones reserve four lines, and those numbered from the first override
            // banner on reserve seven.
            if (c.number == kBannerEntry) {
                ReserveLines(context, kNewPage);
                // Must follow the page request, which writes the context's line count itself.
                context(kContextLineCount) += kLinesAfterEntryBanner;
            } else if (c.number == kBannerSuccessfulEnd || c.number == kBannerFatalEnd) {
                ReserveLines(context, kLinesForClosingBanner);
            } else if (c.number >= kBannerBeforeThxOverride) {
                // Seven is the full length of the two override banners: blank, rule, blank, two
                // text lines, blank and rule.
                ReserveLines(context, kLinesForMessage);
            }
        }
        WriteLines(unit, lines);
    }
}

}  // namespace

// Gives other parts of the package the page control used here, so that their own output moves the
// same counters in the context.
void AdvancePropertyPage(PropertyPrintContext& context, Int n) { ReserveLines(context, n); }

// Writes one error or warning. The message must be passed as the named row itself, because the
// layouts' exceptions and the log forms recognise it by address.
void WritePropertyPackageMessage(PropertyPrintContext& context, const MessageRow& message, Int integerParameter,
                                 Real realParameter, std::string_view text, std::span<const Int> integers,
                                 std::span<const Real> reals, RunStatus& runStatus) {
    // Refuses other families and the failed curve points before the status is changed; the latter
    // need the flags and temperatures that WriteFailedCurvePoints takes.
    if (message.family != kFamilyProperty || IsFailedPointMessage(message))
        throw InternalError("WritePropertyPackageMessage",
                            std::string(message.name) + " is no property error or warning of its own");
    // Cleared first, so that a non-zero value after the logging step can only come from this
    // message.
    runStatus(kRunLastCheck) = 0;
    const Call c{message.number, integerParameter, realParameter, text, 0, integers, reals};

    if (propertyPackageModes.HostModeFlag == kHostModeRecords) RecordInLog(message, c, runStatus);
    // An error or a warning that the log counted is not counted again.
    const bool recorded = runStatus(kRunLastCheck) != 0;
    // Must follow the logging step: it counts the message when the log has not, so each one enters
    // the totals once.
    if (!recorded) CountPrintedMessage(message, runStatus);
    WriteErrorOrWarning(context, message, c, recorded);
}

// Reports the failed points of one curve. The flags and temperatures are parallel arrays counted
// from 1, and the bubble and dew index decide the wording of their two points.
void WriteFailedCurvePoints(PropertyPrintContext& context, Int bubbleIndex, Int dewIndex, Real pressure_Pa,
                            std::string_view source, Int count, std::span<const Int> failed,
                            std::span<const Real> temperatures_K, RunStatus& runStatus) {
    runStatus(kRunLastCheck) = 0;
    // The fields take on other roles here: the number is the bubble index, the integer parameter
    // the dew index and the real parameter the pressure.
    const Call c{bubbleIndex, dewIndex, pressure_Pa, source, count, failed, temperatures_K};
    if (propertyPackageModes.HostModeFlag == kHostModeRecords) {
        // One log entry for each failed point, with its temperature in kelvin as the single real.
        // points() limits the loop to the flags passed, even when the count is larger.
        for (Int d = 1; d <= c.points(); ++d)
            if (c.I(d) != 0) RecordMessage(SharedMessage(FailedPointMessage(c, d)), runStatus, 0, 0, 0, 0, c.R(d));
    }
    // The points are printed whether or not they were logged.
    WriteFailedPoints(context, c, runStatus);
}

// Writes one banner; apart from the fatal end and the flow banner, nothing goes into the log.
void WritePropertyPackageBanner(PropertyPrintContext& context, Int banner, Int integerParameter, std::string_view text,
                                Int count, std::span<const Int> integers, RunStatus& runStatus) {
    runStatus(kRunLastCheck) = 0;
    const Call c{banner, integerParameter, 0.0, text, count, integers, {}};
    bool recorded = false;
    if (propertyPackageModes.HostModeFlag == kHostModeRecords) {
        // Logged and printed both: `recorded` stays false here, and WriteBanner would ignore it
        // for this banner anyway.
        if (banner == kBannerFatalEnd) RecordMessage(msg::PropertyPackageEnded, runStatus);
        if (banner == kBannerFlowWithProperties) {
            RecordMessage(msg::HeatLoadsConverted, runStatus, c.ip, c.I(1));
            // Makes WriteBanner leave out the text that the log entry now carries.
            recorded = true;
        }
    }
    WriteBanner(context, c, recorded);
}

}  // namespace pf
