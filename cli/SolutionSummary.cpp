#include "cli/SolutionSummary.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "cli/KeyFile.hpp"
#include "interface/HostValueExchange.hpp"
#include "interface/ROruzaVuvAdozud.hpp"

namespace pfhx {

namespace {

//! The calculation modes (`Calc_Mode`): 1 to 3 a rating (the multi-stream and
//! the multi-layer program, a checking calculation), 4 a design.
constexpr double kFirstRatingMode = 1.0;
constexpr double kDesignMode = 4.0;
//! The most streams an exchanger has (`Exch_NumStreams`, 1 to 20).
constexpr std::int64_t kMostStreams = 20;
//! Kelvin at 0 deg C.
constexpr double kKelvinAtZeroCelsius = 273.15;
//! The first column (1-based) and the width of the first integer parameter of
//! a host message record: four reals of 17 characters, then the integers.
constexpr std::size_t kRecordFirstIntegerColumn = 69;
constexpr std::size_t kRecordIntegerWidth = 6;
//! The vapour fractions between which a stream end is two-phase, as the
//! engine's flow states take them: below the first all liquid, above the
//! second all vapour.
constexpr double kAllLiquidBelow = 1e-5;
constexpr double kAllVapourAbove = 0.99999;
//! The first words of the design's line that ends each sizing pass.
constexpr std::string_view kDesignPassEnd = "Design completed:";
//! The design's review of the designs it kept starts so; a design it calls
//! OK ends so.
constexpr std::string_view kDesignReview = "*** Design Review ***";
constexpr std::string_view kDesignReviewedOk = "is OK";

//! The solver's outcome messages and what the summary says of each.
struct OutcomeRow {
    std::int32_t number;
    const char* says;  //!< followed by " <n> iterations"
    bool converged;
};
const OutcomeRow kOutcomes[] = {
    {pf::msg::SolutionConverged.number, "the solution converged in", true},
    {pf::msg::SolutionNotConverging.number, "the solution is not converging after", false},
    {pf::msg::SolutionNearlyConverged.number, "the solution has not fully converged after", false},
    {pf::msg::SolutionNotConverged.number, "the solution has not converged after", false},
    {pf::msg::SolutionUnreliable.number, "the solution has not converged, and is not reliable, after", false},
    {pf::msg::ThermosiphonFlowUnsettledAtDryOut.number,
     "the solution has not converged, a thermosiphon flow unsettled at the edge of dry-out, after", false},
};

const OutcomeRow* FindOutcome(std::int32_t number) {
    for (const OutcomeRow& row : kOutcomes)
        if (row.number == number) return &row;
    return nullptr;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

//! A line of the host channel as words: trimmed, each run of blanks as one.
std::string Words(std::string_view line) {
    std::string words;
    for (char c : Trimmed(line))
        if (c != ' ' || words.back() != ' ') words += c;
    return words;
}

//! A status line as a sentence: without its leading "-- " and with each run
//! of blanks as one ("Run completed: 2 errors").
std::string StatusWords(std::string_view status) {
    status = Trimmed(status);
    if (status.starts_with("-- ")) status.remove_prefix(3);
    return Words(status);
}

//! The integer parameter of a host message record that the iterations of
//! the solver's outcome and the stream of message 453 take: the first.
std::int32_t FirstInteger(std::string_view record) {
    std::int32_t value = 0;
    if (record.size() < kRecordFirstIntegerColumn - 1 + kRecordIntegerWidth) return value;
    const std::string_view digits = Trimmed(record.substr(kRecordFirstIntegerColumn - 1, kRecordIntegerWidth));
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

//! Real parameter k (1 to 4) of a host message record: twelve characters
//! from column 1 + 17 (k - 1); 0 when the record is shorter.
double RealParameter(std::string_view record, std::size_t k) {
    constexpr std::size_t kRealStride = 17;
    constexpr std::size_t kRealWidth = 12;
    const std::size_t at = kRealStride * (k - 1);
    if (record.size() < at + kRealWidth) return 0.0;
    const std::string field(Trimmed(record.substr(at, kRealWidth)));
    return std::strtod(field.c_str(), nullptr);
}

//! A number with `decimals` decimals, more for a small one, so that it shows
//! at least three significant digits.
std::string Number(double x, int decimals) {
    for (double bound = std::pow(10.0, 2 - decimals); decimals < 6 && x != 0.0 && std::fabs(x) < bound; bound /= 10.0)
        ++decimals;
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

//! A value the maps hold: its number and its status.
struct Held {
    bool given = false;
    double value = 0.0;
    bool inError = false;
};

Held Of(const pfbridge::HostValue* v) {
    Held h;
    if (v == nullptr || v->text.empty()) return h;
    h.value = pfbridge::ParseSI(v->text);
    h.given = std::isfinite(h.value);
    h.inError = v->status == pf::kHostStatusInError;
    return h;
}

Held Scalar(const pfbridge::ScalarMap& scalars, std::string_view key) { return Of(scalars.Find(key)); }

Held Element(const pfbridge::ArrayMap& arrays, std::string_view key, std::int64_t index) {
    const pfbridge::HostArray* a = arrays.Find(key);
    if (a == nullptr || index < 1 || index > static_cast<std::int64_t>(a->elements.size())) return {};
    return Of(&a->elements[static_cast<std::size_t>(index - 1)]);
}

//! "label value unit", the value converted by `scale` and `offset`; "(in
//! error)" after a value handed back in error; "label not handed back" for
//! one the maps do not hold.
std::string Labelled(std::string_view label, const Held& h, double scale, double offset, std::string_view unit,
                     int decimals) {
    std::string text(label);
    if (!h.given) return text + " not handed back";
    text += ' ' + Number(h.value * scale + offset, decimals) + ' ' + std::string(unit);
    if (h.inError) text += " (in error)";
    return text;
}

std::string HeatLoad(std::string_view label, const Held& h) { return Labelled(label, h, 1e-3, 0.0, "kW", 2); }
std::string Pressure(std::string_view label, const Held& h) { return Labelled(label, h, 1e-3, 0.0, "kPa", 2); }
std::string Length(std::string_view label, const Held& h) { return Labelled(label, h, 1.0, 0.0, "m", 3); }

//! The share of its allowed drop (`Strm_MaxPressureLoss`) that a stream's
//! frictional drop takes, as the engine gives it (`Strm_PercentAllowedDP`,
//! handed back only where an allowance is given): ", 57.1 % of the 20.00 kPa
//! allowed", marked " (over its allowance)" above 100 %. Without a share, the
//! allowance alone (", 20.00 kPa allowed"); without either, nothing.
std::string ShareOfAllowance(const Held& percent, const Held& allowed, bool dropInError) {
    const std::string allowance = allowed.given ? Number(allowed.value * 1e-3, 2) + " kPa allowed" : "";
    if (!percent.given) return allowance.empty() ? "" : ", " + allowance;
    std::string text =
        ", " + Number(percent.value, 1) + " % of " + (allowed.given ? "the " + allowance : "its allowed drop");
    // A share of a drop in error is in error too, however it was handed back.
    if (percent.inError || dropInError) text += " (in error)";
    if (percent.value > pf::kPercent) text += " (over its allowance)";
    return text;
}

//! Stream s's frictional pressure drop with its share of its allowance.
std::string DropAgainstAllowance(const pfbridge::ArrayMap& arrays, std::int64_t s) {
    const Held drop = Element(arrays, "Strm_PressureDrop", s);
    return Pressure("frictional pressure drop", drop) + ShareOfAllowance(Element(arrays, "Strm_PercentAllowedDP", s),
                                                                         Element(arrays, "Strm_MaxPressureLoss", s),
                                                                         drop.inError);
}

//! The streams of the run: `Exch_NumStreams`, or else the streams that have a
//! heat load.
std::int64_t StreamCount(const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays) {
    const Held n = Scalar(scalars, "Exch_NumStreams");
    if (n.given && n.value >= 1.0 && n.value <= kMostStreams) return static_cast<std::int64_t>(n.value);
    const pfbridge::HostArray* loads = arrays.Find("Strm_HeatLoad");
    return loads == nullptr ? 0 : std::min(static_cast<std::int64_t>(loads->elements.size()), kMostStreams);
}

//! "Stream s" with the stream's name when it has one.
std::string StreamName(const pfbridge::ArrayMap& arrays, std::int64_t s) {
    std::string name = "Stream " + std::to_string(s);
    const pfbridge::HostArray* names = arrays.Find("Strm_Name");
    if (names != nullptr && s <= static_cast<std::int64_t>(names->elements.size())) {
        const std::string_view given = Trimmed(names->elements[static_cast<std::size_t>(s - 1)].text);
        if (!given.empty()) name += " (" + Shown(given, 24) + ")";
    }
    return name;
}

//! Whether a stream end with vapour fraction x is all liquid or all vapour.
bool SinglePhase(double x) { return x < kAllLiquidBelow || x > kAllVapourAbove; }

//! ", outlet vapour fraction x" for a stream that is two-phase at either end,
//! or whose ends lie in different phases; nothing for a stream of one phase
//! throughout, or whose fractions were not handed back.
std::string OutletPhase(const pfbridge::ArrayMap& arrays, std::int64_t s) {
    const Held in = Element(arrays, "Strm_InletMassQuality", s);
    const Held out = Element(arrays, "Strm_OutletMassQuality", s);
    if (!in.given || !out.given) return "";
    const bool sameSinglePhase = SinglePhase(in.value) && SinglePhase(out.value) &&
                                 (in.value > kAllVapourAbove) == (out.value > kAllVapourAbove);
    if (sameSinglePhase) return "";
    return ", outlet vapour fraction " + Number(out.value, 3) + (out.inError ? " (in error)" : "");
}

//! The rated duty as a share of the duty the input's ends specify
//! (`ExchCalc_HeatLoadSpecified`): ", 108.8 % of the 274.31 kW specified";
//! nothing where no specified duty came back.
std::string ShareOfSpecifiedDuty(const Held& duty, const Held& specified) {
    if (!duty.given || !specified.given || !(specified.value > 0.0)) return "";
    // A share of a duty in error is in error too.
    return ", " + Number(pf::kPercent * duty.value / specified.value, 1) + " % of the " +
           Number(specified.value * 1e-3, 2) + " kW specified" + (duty.inError ? " (in error)" : "");
}

//! The closest approach of the exchanger's hot and cold sides: the least of
//! the differences of their mean temperatures at the result points
//! (`Point_MeanTemperatureDifference`), in error where any of them is.
Held ClosestApproach(const pfbridge::ArrayMap& arrays) {
    Held least;
    const pfbridge::HostArray* points = arrays.Find("Point_MeanTemperatureDifference");
    if (points == nullptr) return least;
    for (const pfbridge::HostValue& v : points->elements) {
        const Held h = Of(&v);
        if (!h.given) continue;
        if (!least.given || h.value < least.value) least.value = h.value;
        least.given = true;
        least.inError = least.inError || h.inError;
    }
    return least;
}

//! The exchanger's UA (`ExchCalc_UAvalue`, its duty over the mean temperature
//! difference along the core), that mean temperature difference
//! (`ExchCalc_MeanTemperatureDifference`) and its closest approach: ", UA
//! 45.01 kW/K, mean temperature difference 6.63 K, closest approach 5.56 K";
//! each left out where it did not come back.
std::string ExchangerMeasures(const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays) {
    std::string text;
    const Held ua = Scalar(scalars, "ExchCalc_UAvalue");
    if (ua.given) text += ", " + Labelled("UA", ua, 1e-3, 0.0, "kW/K", 2);
    const Held difference = Scalar(scalars, "ExchCalc_MeanTemperatureDifference");
    if (difference.given) text += ", " + Labelled("mean temperature difference", difference, 1.0, 0.0, "K", 2);
    const Held approach = ClosestApproach(arrays);
    if (approach.given) text += ", " + Labelled("closest approach", approach, 1.0, 0.0, "K", 2);
    return text;
}

//! Which test gave an unconverged solve's message, with its measures
//! (message 445): "not converging" (441) is the solver's reading of the trend
//! of its iterations, whatever the size of its measure, 477 that of a
//! thermosiphon flow unsettled at dry-out likewise; the others grade the
//! larger of its convergence and slope measures (below 2 %, 2 to 10 %, above
//! 10 %).
std::string Grading(const OutcomeRow& outcome, const RunSeen& seen) {
    if (!seen.measuresGiven) return "";
    const std::string measures = "convergence measure " + Number(seen.measurePercent, 3) +
                                 " % against a tolerance of " + Number(seen.tolerancePercent, 3) +
                                 " %, slope measure " + Number(seen.slopePercent, 3) + " %";
    if (outcome.number == pf::msg::SolutionNotConverging.number)
        return " (judged by the trend of its iterations, whatever the size of its measures: " + measures + ")";
    if (outcome.number == pf::msg::ThermosiphonFlowUnsettledAtDryOut.number)
        return " (judged by its thermosiphon flow, whatever the size of its measures: " + measures + ")";
    return " (graded by the larger of its convergence and slope measures: " + measures + ")";
}

//! A figure of the verdict as the summary shows it: a share in percent, a
//! count whole.
std::string Figure(double figure, pf::SolveFigure unit) {
    if (unit == pf::SolveFigure::Share) return Number(pf::kPercent * figure, 3) + " %";
    return std::to_string(std::lround(figure));
}

//! The engine's verdict in words: the hold it was given under and its way
//! ("held at the maximum loads, loads, duties and outlet pressures settled");
//! for an unconverged solve (`unconverged`) the way as the test that held it,
//! with its figures ("held at the maximum loads, decided by an outlet
//! pressure still drifting: stream 1's outlet pressure change to come 0.0123 %
//! against a tolerance of 0.0100 % (message 451)"); nothing for no verdict.
std::string VerdictWords(const pf::SolveVerdict& verdict, bool unconverged) {
    if (verdict.reason == pf::SolveReason::None) return "";
    const pf::SolveReasonRow& row = pf::SolveReasonRowOf(verdict.reason);
    std::string text(pf::SolveHoldWords(verdict.hold));
    if (unconverged) text += "decided by ";
    text += row.says;
    if (unconverged && row.unit != pf::SolveFigure::None) {
        text += ": ";
        if (verdict.side > 0) text += "stream " + std::to_string(verdict.side) + "'s ";
        text += std::string(row.figure) + " " + Figure(verdict.figure, row.unit) + " against " +
                std::string(row.against) + " " + Figure(verdict.threshold, row.unit);
    }
    if (verdict.reason == pf::SolveReason::PressureStillDrifts)
        text += " (message " + std::to_string(pf::msg::OutletPressuresNotConverged.number) + ")";
    return text;
}

void PrintRating(std::ostream& out, const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays,
                 const RunSeen& seen) {
    const std::int64_t streams = StreamCount(scalars, arrays);
    for (std::int64_t s = 1; s <= streams; ++s) {
        const Held outlet = Element(arrays, "Strm_OutletTemperature", s);
        out << "   " << StreamName(arrays, s) << ": " << HeatLoad("heat load", Element(arrays, "Strm_HeatLoad", s))
            << ", " << Labelled("outlet temperature", outlet, 1.0, -kKelvinAtZeroCelsius, "deg C", 2) << ", "
            << Pressure("outlet pressure", Element(arrays, "Strm_OutletPressure", s));
        if (seen.heldAtFloor.contains(static_cast<std::int32_t>(s)))
            out << " (held at its pressure floor, message " << pf::msg::PressureLimitReached.number << ")";
        out << OutletPhase(arrays, s) << ", " << DropAgainstAllowance(arrays, s) << '\n';
    }
    const Held duty = Scalar(scalars, "ExchCalc_HeatLoad");
    out << "   Exchanger: " << HeatLoad("duty", duty)
        << ShareOfSpecifiedDuty(duty, Scalar(scalars, "ExchCalc_HeatLoadSpecified"))
        << ExchangerMeasures(scalars, arrays) << "; ";
    const OutcomeRow* outcome = FindOutcome(seen.outcome);
    if (seen.stoppedInSolve) {
        out << "the solve was stopped at the user's request";
        if (outcome != nullptr) out << " after " << seen.outcomeIteration << " iterations";
        out << " (message " << pf::msg::StoppedByUser.number << "): the values are those of its last iteration";
    } else if (outcome != nullptr) {
        out << outcome->says << ' ' << seen.outcomeIteration << " iterations (message " << outcome->number << ")";
        // A solve that did not converge names the test that held it with its
        // figures; a converged one how it settled.
        const std::string verdict = VerdictWords(seen.verdict, !outcome->converged);
        // A solve that met its tolerance with its loads still open (error
        // 414) sends its values in error as well.
        if (!outcome->converged) {
            out << ": its values are in error" << Grading(*outcome, seen);
            if (!verdict.empty()) out << "; " << verdict;
        } else {
            if (!verdict.empty()) out << ": " << verdict;
            if (seen.balanceOpen)
                out << ", but its heat balance is open (message " << pf::msg::ResultHeatBalanceOut.number
                    << "): its values are in error";
        }
    } else {
        out << "the solver gave no outcome";
    }
    out << ".\n";
}

void PrintDesign(std::ostream& out, const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays,
                 const RunSeen& seen) {
    const Held layers = Scalar(scalars, "Exch_NumLayers");
    out << "   Core: " << Length("length", Scalar(scalars, "Exch_CoreLength")) << ", "
        << Length("width", Scalar(scalars, "Exch_CoreWidth")) << ", "
        << Length("stack height", Scalar(scalars, "Exch_StackHeight")) << ", ";
    if (layers.given)
        out << static_cast<std::int64_t>(layers.value) << " layers" << (layers.inError ? " (in error)" : "");
    else
        out << "layers not handed back";
    out << "; " << HeatLoad("duty", Scalar(scalars, "ExchCalc_HeatLoad")) << ExchangerMeasures(scalars, arrays) << '\n';
    const std::int64_t streams = StreamCount(scalars, arrays);
    for (std::int64_t s = 1; s <= streams; ++s)
        out << "   " << StreamName(arrays, s) << ": " << DropAgainstAllowance(arrays, s) << '\n';
    // What the design said on the host channel of the pass whose core it
    // handed back: its claim, and the review.
    const Held parallel = Scalar(scalars, "Exch_NumParallel");
    const std::vector<std::string> words =
        seen.DesignWords(parallel.given ? static_cast<std::int64_t>(std::lround(parallel.value)) : 0);
    if (words.empty()) return;
    out << "   The design says: ";
    for (std::size_t i = 0; i < words.size(); ++i) out << (i == 0 ? "" : "; ") << Shown(words[i], words[i].size());
    out << ".\n";
}

//! The result keys the summary reads.
constexpr std::string_view kSummaryScalarKeys[] = {"Calc_Mode",         "Exch_NumStreams",
                                                   "ExchCalc_HeatLoad", "ExchCalc_HeatLoadSpecified",
                                                   "ExchCalc_UAvalue",  "ExchCalc_MeanTemperatureDifference",
                                                   "Exch_CoreLength",   "Exch_CoreWidth",
                                                   "Exch_StackHeight",  "Exch_NumLayers",
                                                   "Exch_NumParallel"};
constexpr std::string_view kSummaryArrayKeys[] = {"Strm_Name",
                                                  "Point_MeanTemperatureDifference",
                                                  "Strm_HeatLoad",
                                                  "Strm_OutletTemperature",
                                                  "Strm_OutletPressure",
                                                  "Strm_PressureDrop",
                                                  "Strm_MaxPressureLoss",
                                                  "Strm_PercentAllowedDP",
                                                  "Strm_InletMassQuality",
                                                  "Strm_OutletMassQuality"};

//! Why a run left no solution.
std::string NoSolutionReason(const RunSeen& seen) {
    if (seen.status.starts_with(pf::kStoppedStatus)) return "the run was stopped at the user's request";
    if (seen.stageErrors) return "its input has errors (see its messages)";
    if (!seen.status.empty()) return StatusWords(seen.status) + " (see its messages)";
    return "the run ended before its calculation";
}

}  // namespace

void RunSeen::Progress(std::string_view code, std::string_view text) {
    if (code == "VY9") status = std::string(Trimmed(text));
    if (code == "VY2" || (code == "VY4" && text.starts_with("-- error"))) stageErrors = true;
    // The design's sizing passes each end with their "Design completed" line
    // and claim; its output step ends them all.
    if (code == "VY6") designOutputStarted = true;
    if (code != "VY1" || designOutputStarted) return;
    std::string words = Words(text);
    if (words.starts_with(kDesignReview) || !designReviewWords.empty()) {
        designReviewWords.push_back(std::move(words));
        return;
    }
    if (words.starts_with(kDesignPassEnd)) {
        designPassWords.emplace_back();
        designPassSaved.push_back(0);
    }
    if (designPassWords.empty()) return;
    int number = 0;
    if (std::sscanf(words.c_str(), "design saved as Design number %d", &number) == 1) designPassSaved.back() = number;
    designPassWords.back().push_back(std::move(words));
}

std::vector<std::string> RunSeen::DesignWords(std::int64_t parallelCores) const {
    if (designPassWords.empty()) return designReviewWords;
    // The design handed back: the one the review reverts to, else the one it
    // lists with the cores in parallel handed back (the one it calls OK where
    // several are); where that leaves it open, the last pass.
    int chosen = 0;
    int listed = 0;
    int listedCount = 0;
    int ok = 0;
    int okCount = 0;
    for (const std::string& w : designReviewWords) {
        int k = 0;
        int cores = 0;
        if (std::sscanf(w.c_str(), "*** revert to Design %d", &k) == 1) {
            chosen = k;
        } else if (std::sscanf(w.c_str(), "Design %d, %d parallel cores", &k, &cores) == 2 && cores == parallelCores) {
            listed = k;
            ++listedCount;
            if (w.ends_with(kDesignReviewedOk)) {
                ok = k;
                ++okCount;
            }
        }
    }
    if (chosen == 0) chosen = listedCount == 1 ? listed : okCount == 1 ? ok : 0;
    std::size_t pass = designPassWords.size() - 1;
    for (std::size_t i = 0; i < designPassSaved.size(); ++i)
        if (chosen != 0 && designPassSaved[i] == chosen) pass = i;
    std::vector<std::string> words = designPassWords[pass];
    words.insert(words.end(), designReviewWords.begin(), designReviewWords.end());
    return words;
}

void RunSeen::MessageRecord(std::int32_t number, std::string_view record) {
    if (number == pf::msg::StreamEndResult.number) endConditionsListed = true;
    if (number == pf::msg::StoppedByUser.number) stoppedInSolve = true;
    if (number == pf::msg::ResultHeatBalanceOut.number) balanceOpen = true;
    if (number == pf::msg::PressureLimitReached.number) heldAtFloor.insert(FirstInteger(record));
    if (number == pf::msg::ConvergenceMeasures.number) {
        measuresGiven = true;
        measurePercent = RealParameter(record, 1);
        tolerancePercent = RealParameter(record, 2);
        slopePercent = RealParameter(record, 3);
    }
    if (FindOutcome(number) == nullptr) return;
    outcome = number;
    outcomeIteration = FirstInteger(record);
}

void PrintSolutionSummary(std::ostream& out, std::string_view run, const pfbridge::ScalarMap& scalars,
                          const pfbridge::ArrayMap& arrays, const RunSeen& seen) {
    const Held mode = Scalar(scalars, "Calc_Mode");
    const bool design = mode.given && mode.value == kDesignMode;
    const bool rating = mode.given && mode.value >= kFirstRatingMode && mode.value < kDesignMode;
    std::string what = design ? "the design" : rating ? "the rating" : "the run";
    if (!run.empty()) what += " (" + std::string(run) + ")";
    const bool solved = Scalar(scalars, "ExchCalc_HeatLoad").given || Element(arrays, "Strm_HeatLoad", 1).given;
    if (!solved) {
        out << "-- No solution from " << what << ": " << NoSolutionReason(seen) << ".\n";
        return;
    }
    out << "-- Solution of " << what << ", from its result keys:\n";
    if (seen.endConditionsListed)
        out << "   (message " << pf::msg::StreamEndResult.number
            << " gives each stream's ends as completed from the input, before the calculation)\n";
    if (design)
        PrintDesign(out, scalars, arrays, seen);
    else
        PrintRating(out, scalars, arrays, seen);
    // A design's status says whether its claim stands as a success; a
    // rating's is said where it is not a plain success (its results
    // warnings too, which otherwise only standard error would show).
    if (!seen.status.empty() && (design || seen.status != pf::kSucceededStatus))
        out << "   The run's status: " << StatusWords(seen.status) << ".\n";
}

void PrintSolutionOfRun(std::ostream& out, ROruzaVuvAdozud& engine, std::string_view run, const RunSeen& seen) {
    // A host that holds these keys only: the engine hands over no others.
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    for (std::string_view key : kSummaryScalarKeys) scalars.Set(key, "", 0);
    for (std::string_view key : kSummaryArrayKeys) arrays.Array(key);
    engine.TransferResults(&scalars, &arrays);
    RunSeen withVerdict = seen;
    withVerdict.verdict = engine.LastRunOutcome().solve;
    PrintSolutionSummary(out, run, scalars, arrays, withVerdict);
}

}  // namespace pfhx
