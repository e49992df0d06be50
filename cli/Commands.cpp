#include "cli/Commands.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>
#include <streambuf>

#include "bridge/HostBridge.hpp"
#include "cli/DeckLock.hpp"
#include "cli/FileChecks.hpp"
#include "cli/KeyFile.hpp"
#include "cli/ReplacedReports.hpp"
#include "cli/SolutionSummary.hpp"
#include "cli/StandardOutput.hpp"
#include "cli/StopRequest.hpp"
#include "interface/HostValueExchange.hpp"
#include "interface/InputKeyLookup.hpp"
#include "interface/PropertyCurveExchange.hpp"
#include "interface/ROruzaVuvAdozud.hpp"

namespace pfhx {

namespace {

// What the engine told the host during one command.
struct Outcome {
    bool errorsCounted = false;         // a "-- Run completed:  n errors" status, an error record or a notice
    bool valuesLost = false;            // the deck reader could not take the values of a data line
    bool noTemporaryDirectory = false;  // nothing ran: the private temporary directory cannot be used
    bool reportNotWritten = false;      // a report was refused outright (a link, a FIFO, a folder not writable)
    bool stopReported = false;          // the engine ended a run at the user's request and said so
    int runsEnded = 0;                  // runs of a deck whose end the host was told of (their solutions)
    int runsInError = 0;                // ... whose solution the engine handed back in error (status 6)
    int runsEndedAtStop = 0;            // ... when the engine said that it stopped a run
};

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A listing line holds up to seven report lines of 80 characters: each is
// printed on a line of its own, without its blank padding, under the number.
void PrintListingLine(std::ostream& out, std::int32_t number, std::string_view text) {
    constexpr std::size_t kWidth = 80;
    const std::string prefix = std::to_string(number) + ' ';
    bool first = true;
    const std::string_view all = TrimRight(text);
    for (std::size_t at = 0; first || at < all.size(); at += kWidth) {
        const std::string_view part = at < all.size() ? TrimRight(all.substr(at, kWidth)) : std::string_view{};
        out << (first ? prefix : std::string(prefix.size(), ' ')) << part << '\n';
        first = false;
    }
}

class HostMonitor {
public:
    //! `seen`, when given, takes what the summary of a run's solution needs.
    HostMonitor(std::ostream& out, std::ostream& err, Outcome& outcome, RunSeen* seen = nullptr) {
        pfbridge::Monitor m;
        m.progress = [this, &err, &outcome, seen](std::string_view code, std::string_view text) {
            // A call that cleared the engine's stop request as it began (a
            // batch run) is asked again before it reaches its first stage.
            EngineStopLink::Renew();
            if (seen != nullptr) seen->Progress(code, text);
            if (BannerShownBefore(code, text)) return;
            // A line may carry the deck's own characters (a title, a line a
            // reader warning names): control characters are shown escaped.
            err << Shown(code, code.size()) << ' ' << Shown(text, text.size()) << '\n';
            if (code == "VY9" && text.starts_with(pf::kNoTemporaryDirectoryStatus)) outcome.noTemporaryDirectory = true;
            // The status of a stopped run: a stop met in the solver is message
            // 413 there, one met elsewhere message 196; the status names both.
            if (code == "VY9" && text.starts_with(pf::kStoppedStatus)) {
                outcome.stopReported = true;
                outcome.runsEndedAtStop = outcome.runsEnded;
            }
            if (code == "VY9" && !text.starts_with(pf::kSucceededStatus) &&
                !text.starts_with(pf::kResultsWarningsStatus))
                outcome.errorsCounted = true;
            // "VY4" also marks the design's geometry step, which is no error.
            if (code == "VY2" || (code == "VY4" && text.starts_with("-- error"))) outcome.errorsCounted = true;
            // A step not in this build is an error in every command, also where
            // no status line follows (a check, an import).
            if (code == " " && text.ends_with(pf::kNotBuiltNotice)) outcome.errorsCounted = true;
        };
        m.listingLine = [&out, &outcome](std::int32_t number, std::string_view text) {
            PrintListingLine(out, number, text);
            // Engine-object notices: an internal fault, a step not in this build, a refused name.
            if (number == 8 || number == 9 || number == 11) outcome.errorsCounted = true;
        };
        m.messageRecord = [&out, &outcome, seen](std::int32_t number, std::int32_t category, std::string_view record) {
            if (seen != nullptr) seen->MessageRecord(number, record);
            out << "message " << number << " category " << category << ": " << TrimRight(record) << '\n';
            if (number == pf::msg::DeckValuesLost.number) outcome.valuesLost = true;
            if (number == pf::msg::OutputFileNotOpened.number) outcome.reportNotWritten = true;
            if (number == pf::msg::RunStopped.number) outcome.stopReported = true;
        };
        pfbridge::MonitorLink::Install(std::move(m));
    }
    ~HostMonitor() { pfbridge::MonitorLink::Install(pfbridge::Monitor{}); }
    HostMonitor(const HostMonitor&) = delete;
    HostMonitor& operator=(const HostMonitor&) = delete;

private:
    // Every call of the engine begins with its banner (its lines of one blank
    // code before the status report heading, "VY0"): a command that makes
    // several calls (execute: the check, then the run) shows it once.
    bool BannerShownBefore(std::string_view code, std::string_view text) {
        if (code == "VY0") statusReportSeen_ = true;
        if (code != " ") return false;
        if (!statusReportSeen_) {
            banner_.emplace_back(text);
            return false;
        }
        return std::find(banner_.begin(), banner_.end(), text) != banner_.end();
    }
    std::vector<std::string> banner_;
    bool statusReportSeen_ = false;
};

struct Parsed {
    std::string command;
    std::string file;
    std::optional<std::string> output;
    bool help = false;  //!< the command's own help was asked for
};

// Says that a stop the engine did not see (asked before its run, or after
// its last stage) ended the command, in the words of the engine's status: as
// one line, which standard error writes whole.
void SayStopped(std::ostream& err, std::string_view when) {
    err << "pfhx: " + std::string(pf::kStoppedStatus) + " (" + std::string(when) + ")\n";
}

// What a stop left of standard output: it is written out (flushed) before the
// stop is looked at, so that the stop line can say whether its reader, held
// up when the stop came, had all of it.
bool StandardOutputDropped(std::ostream& out) { return LostWriteError(out) == kDroppedAtStop; }

// The end of a stop line after the command had ended, where standard output
// lost its rest.
std::string_view RestDropped(bool dropped) { return dropped ? "; the rest of standard output was dropped" : ""; }

// The line that ends a stopped command of keys: it wrote none, so that an
// earlier -o file stays whole (the keys would be incomplete).
void SayNoKeys(const Parsed& p, std::ostream& err) {
    err << "pfhx: the run was stopped; no keys were written";
    if (p.output) err << " ('" << Shown(*p.output, p.output->size()) << "' is left as it was)";
    err << '\n';
}

// A stop asked before the engine ran: nothing runs, and no keys are written.
int StoppedBeforeTheRun(const Parsed& p, std::ostream& err) {
    SayStopped(err, "before the engine ran: nothing was run");
    if (p.command != "run") SayNoKeys(p, err);
    return kExitErrors;
}

// A stop asked while the engine ran, or after it but before the keys were in
// place: no keys are written.
int NoKeysAfterStop(const Parsed& p, const Outcome& outcome, std::ostream& err) {
    if (!outcome.stopReported) SayStopped(err, "after the engine's run, before its keys were written");
    SayNoKeys(p, err);
    return kExitErrors;
}

// What a command does with the keys once the engine is done: a run that
// could not start for want of its temporary directory is a file error and
// writes none; a stopped run writes none either. A stop asked once the keys
// are in place ends the command as stopped, saying that they were written.
int WriteKeysOfRun(const Parsed& p, const Outcome& outcome, const pfbridge::ScalarMap& scalars,
                   const pfbridge::ArrayMap& arrays, bool refused, std::ostream& out, std::ostream& err,
                   EngineValues engineValues = EngineValues::AsKeys) {
    if (outcome.noTemporaryDirectory) {
        err << "pfhx: no keys were written\n";
        return kExitUsage;
    }
    if (StopAsked()) return NoKeysAfterStop(p, outcome, err);
    if (p.output) {
        const KeyFileWrite write = WriteKeyFile(*p.output, scalars, arrays, {NoteAsideFile, StopAsked}, engineValues);
        if (write.abandoned) return NoKeysAfterStop(p, outcome, err);
        if (!write.written) {
            err << "pfhx: cannot write the key file '" << Shown(*p.output, p.output->size()) << "': " << write.why
                << "; no keys were written\n";
            return kExitUsage;
        }
    } else {
        // No output file: the keys go to standard output after the listing.
        WriteKeys(out, scalars, arrays, engineValues);
    }
    const bool dropped = StandardOutputDropped(out);
    if (StopAsked()) {
        // The keys are whole where they are in place in their file, or
        // where standard output took every byte of them.
        if (p.output)
            SayStopped(err, "after the keys were written in full to '" + Shown(*p.output, p.output->size()) + "'" +
                                std::string(RestDropped(dropped)));
        else if (dropped)
            SayStopped(err, "while the keys were written to standard output: the rest of them was dropped");
        else
            SayStopped(err, "after the keys were written in full to standard output");
        return kExitErrors;
    }
    return (outcome.errorsCounted || refused) ? kExitErrors : kExitCompleted;
}

// A stream buffer that puts "# " before every line it passes on: without -o
// the listing lines, message records and the summary of the solution share
// standard output with the keys, as comment lines, so that the whole reads
// back as a key file (`pfhx execute case.keys > results.keys`).
class CommentedLines : public std::streambuf {
public:
    explicit CommentedLines(std::streambuf* target) : target_(target) {}

protected:
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
        if (atLineStart_ && target_->sputn("# ", 2) != 2) return traits_type::eof();
        const char c = traits_type::to_char_type(ch);
        atLineStart_ = c == '\n';
        return target_->sputc(c);
    }
    int sync() override { return target_->pubsync(); }

private:
    std::streambuf* target_;
    bool atLineStart_ = true;
};

// Where a command's listing lines, message records and summary go: standard
// output, as comment lines where the keys follow them there.
class ListingOutput {
public:
    ListingOutput(const Parsed& p, std::ostream& out)
        : keysFollow_(!p.output), commented_(out.rdbuf()), commentedStream_(&commented_), out_(out) {}
    std::ostream& get() { return keysFollow_ ? commentedStream_ : out_; }

private:
    bool keysFollow_;
    CommentedLines commented_;
    std::ostream commentedStream_;
    std::ostream& out_;
};

// What a host status says, as the check names it.
const char* StatusMeaning(std::int16_t status) {
    return status == pf::kHostStatusMissing ? "status 9, missing but required" : "status 6, in error";
}

// Why the engine refused a value that is not a finite number (one beyond the
// range of a number is refused before the run).
std::string NotANumber(std::string_view text) {
    return std::isinf(pfbridge::ParseSI(text)) ? "is not a finite number" : "is not a number";
}

// Whether element `index` of `key` is a text (a layer pattern line, a name).
bool IsTextElement(const std::string& key, int index) {
    const pf::InputKeyShape shape = pf::LookUpInputKey(key);
    return shape.known && pf::InputKeyElementKind(shape, index) == pf::InputKeyValueKind::Text;
}

// Names one key whose status is in error (6) or missing (9): its line when the
// key file gave it, and why the value was refused when it was not a number. A
// text in error (a layer pattern line the check refused) is shown as given.
void NameStatus(const std::string& file, int line, const std::string& name, bool text, const pfbridge::HostValue& v,
                std::ostream& err) {
    err << "pfhx: " << file;
    if (line > 0) err << ":" << line;
    err << ": " << Shown(name);
    if (text)
        err << " = \"" << Shown(TrimRight(v.text)) << "\"";
    else if (std::isfinite(pfbridge::ParseSI(v.text)))
        err << " = " << Shown(v.text);
    else if (!v.text.empty())
        err << ": the value '" << Shown(v.text) << "' " << NotANumber(v.text);
    err << " (" << StatusMeaning(v.status) << ")\n";
}

bool InErrorOrMissing(const pfbridge::HostValue& v) {
    return v.status == pf::kHostStatusInError || v.status == pf::kHostStatusMissing;
}

// Names, on standard error, every key the check refused or found missing
// (with its line when the key file gave it). Returns whether any was named.
bool ReportKeyStatuses(const std::string& file, const KeyLines& lines, const pfbridge::ScalarMap& scalars,
                       const pfbridge::ArrayMap& arrays, std::ostream& err) {
    bool any = false;
    for (const auto& [key, v] : scalars.Values()) {
        if (!InErrorOrMissing(v)) continue;
        const auto at = lines.scalars.find(key);
        NameStatus(file, at == lines.scalars.end() ? 0 : at->second, key, IsTextElement(key, 1), v, err);
        any = true;
    }
    // A key's first refusals are named one by one; the rest of a long run of
    // them (the curves beyond the engine's total, say) as one count.
    constexpr int kNamedPerKey = 20;
    for (const auto& [key, a] : arrays.Values()) {
        int named = 0;
        int more = 0;
        for (std::size_t i = 0; i < a.elements.size(); ++i) {
            const pfbridge::HostValue& v = a.elements[i];
            if (!InErrorOrMissing(v)) continue;
            any = true;
            if (named == kNamedPerKey) {
                ++more;
                continue;
            }
            ++named;
            const int index = static_cast<int>(i + 1);
            const auto at = lines.elements.find(std::pair<std::string, int>{key, index});
            NameStatus(file, at == lines.elements.end() ? 0 : at->second, key + "[" + std::to_string(index) + "]",
                       IsTextElement(key, index), v, err);
        }
        if (more > 0)
            err << "pfhx: " << file << ": " << Shown(key) << ": " << more << " more elements in error or missing\n";
    }
    return any;
}

// Names, on standard error, every value of the user's that the run does not
// use: an option the engine reads only for some cores or programs, which
// the check left unexamined (status 0), with its line and the condition the
// engine reads it on.
void ReportUnusedValues(const std::string& file, const KeyLines& lines, const pfbridge::ScalarMap& scalars,
                        const pfbridge::ArrayMap& arrays, std::ostream& err) {
    const bool examined = CheckExamined(scalars);
    auto name = [&](int line, const std::string& key, const std::string& shown, const pfbridge::HostValue& v) {
        err << "pfhx: " << file;
        if (line > 0) err << ":" << line;
        err << ": " << Shown(shown) << " = " << Shown(v.text) << " is not used in this run: the engine reads "
            << Shown(key) << " only " << pf::InputKeyReadCondition(key) << '\n';
    };
    for (const auto& [key, v] : scalars.Values()) {
        if (!NotUsedByTheRun(key, v, examined)) continue;
        const auto at = lines.scalars.find(key);
        name(at == lines.scalars.end() ? 0 : at->second, key, key, v);
    }
    for (const auto& [key, a] : arrays.Values()) {
        for (std::size_t i = 0; i < a.elements.size(); ++i) {
            if (!NotUsedByTheRun(key, a.elements[i], examined)) continue;
            const int index = static_cast<int>(i + 1);
            const auto at = lines.elements.find(std::pair<std::string, int>{key, index});
            name(at == lines.elements.end() ? 0 : at->second, key, key + "[" + std::to_string(index) + "]",
                 a.elements[i]);
        }
    }
}

// Whether any result went back in error (status 6): the run did not converge,
// or ended with its heat balance open, and its values are not a solution.
bool SomeResultInError(const pfbridge::ScalarMap& scalars, const pfbridge::ArrayMap& arrays) {
    for (const auto& [key, v] : scalars.Values())
        if (v.status == pf::kHostStatusInError) return true;
    for (const auto& [key, a] : arrays.Values())
        for (const pfbridge::HostValue& v : a.elements)
            if (v.status == pf::kHostStatusInError) return true;
    return false;
}

std::optional<Parsed> Parse(const std::vector<std::string>& args, std::ostream& err) {
    Parsed p;
    p.command = args.at(0);
    // Options stand before "--"; what follows it is a file name, whatever it
    // begins with.
    bool options = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            p.help = true;
            return p;
        } else if (options && arg == "-o") {
            if (i + 1 >= args.size()) {
                err << "pfhx: -o needs a file name\n";
                return std::nullopt;
            }
            if (p.output) {
                err << "pfhx: -o is given twice ('" << Shown(*p.output) << "' and '" << Shown(args[i + 1]) << "')\n";
                return std::nullopt;
            }
            p.output = args[++i];
        } else if (options && arg.size() > 1 && arg.front() == '-') {
            err << "pfhx: unknown option '" << Shown(arg) << "' (try pfhx " << p.command
                << " --help; a file name that begins with '-' follows '--')\n";
            return std::nullopt;
        } else if (p.file.empty()) {
            p.file = arg;
        } else {
            err << "pfhx: unexpected argument '" << Shown(arg) << "'\n";
            return std::nullopt;
        }
    }
    if (p.file.empty()) {
        err << "pfhx: " << p.command << " needs a file (try pfhx " << p.command << " --help)\n";
        return std::nullopt;
    }
    if (p.command == "run" && p.output) {
        err << "pfhx: run writes its reports beside the deck; -o is not taken\n";
        return std::nullopt;
    }
    // "-o -" names standard output, the keys' place without -o.
    if (p.output && *p.output == "-") p.output.reset();
    return p;
}

// Which run of a deck the engine stopped. Its status comes before its end
// (its solution): a run read in full ends after the status; a stop met
// before the next run was read in full ends none.
std::string WhichRunStopped(const Outcome& outcome) {
    const int before = outcome.runsEndedAtStop;
    if (outcome.runsEnded > before) return "in run " + std::to_string(before + 1) + " of the deck";
    if (before == 0) return "while the deck's first run was read";
    return "after run " + std::to_string(before) + " of the deck, before another was read";
}

// Another run of the deck writes its reports: this one writes nothing.
int RefuseDeckInUse(const Parsed& p, const DeckLock& lock, std::ostream& err) {
    err << "pfhx: the reports of the deck '" << Shown(p.file, p.file.size())
        << "' are being written by another run of it";
    if (lock.Holder() > 0) err << " (process " << lock.Holder() << ")";
    err << "; nothing was run: run it again when that run has ended\n";
    return kExitUsage;
}

int Run(const Parsed& p, std::ostream& out, std::ostream& err) {
    const int deck = OpenUsableDeck(p.file, err);
    if (deck < 0) return kExitUsage;
    // One run at a time writes the deck's reports, from before the first is
    // opened until the last is closed: the lock is taken on the deck opened.
    const DeckLock lock(deck);
    if (lock.HeldElsewhere()) return RefuseDeckInUse(p, lock, err);
    if (afterDeckLocked != nullptr) afterDeckLocked(p.file);
    if (StopAsked()) return StoppedBeforeTheRun(p, err);
    Outcome outcome;
    RunSeen seen;
    HostMonitor monitor(out, err, outcome, &seen);
    ROruzaVuvAdozud engine;
    const EngineStopLink stop(engine);
    // The deck run is the file checked and locked, whatever its name leads
    // to by now (an editor's save renames another file over it).
    engine.ReadDeckFrom(lock.Descriptor());
    // After each run of the deck, the summary of its solution.
    engine.RunBatch(p.file.c_str(), [&] {
        const std::string run = "run " + std::to_string(++outcome.runsEnded) + " of the deck";
        PrintSolutionOfRun(out, engine, run, seen);
        seen = RunSeen{};
        // A rating that did not converge (or ended with its heat balance
        // open) hands back values that are no solution: the command fails,
        // as an execution of the same case does.
        if (engine.LastRunOutcome().solutionInError) {
            ++outcome.runsInError;
            err << "pfhx: " << run << ": results went back in error (status 6)\n";
        }
    });
    if (outcome.noTemporaryDirectory) return kExitUsage;
    if (outcome.stopReported) {
        SayStopped(err, WhichRunStopped(outcome) +
                            ": the reports of this command were not written; those beside the deck are left as they"
                            " were");
        return kExitErrors;
    }
    const bool dropped = StandardOutputDropped(out);
    if (StopAsked()) {
        SayStopped(err,
                   "after the deck's runs had ended: their reports are written" + std::string(RestDropped(dropped)));
        return kExitErrors;
    }
    // The reports are what a batch run is for: one that could not be written at
    // all fails the command, as one cut short does. A deck whose reader lost
    // values (a property line read in part) was not run as written: it fails
    // the command as it fails its import.
    const bool failed =
        outcome.errorsCounted || outcome.reportNotWritten || outcome.valuesLost || outcome.runsInError > 0;
    return failed ? kExitErrors : kExitCompleted;
}

int Import(const Parsed& p, std::ostream& out, std::ostream& err) {
    // The listings are named from the deck's name with "-import" in it: a
    // name the engine takes whole, never cut.
    const std::string listings = ImportListingsName(p.file);
    if (listings.size() > kLongestEngineName && p.file.size() <= kLongestEngineName) {
        err << "pfhx: the import's listings would be named from '" << Shown(listings, 60) << "', longer than "
            << kLongestEngineName << " characters; nothing was imported (a deck of a shorter name or path imports)\n";
        return kExitUsage;
    }
    const int deck = OpenUsableDeck(p.file, err);
    if (deck < 0) return kExitUsage;
    // The import writes its listings beside the deck under names of its own,
    // none of a batch run's: one command at a time writes them.
    const DeckLock lock(deck);
    if (lock.HeldElsewhere()) return RefuseDeckInUse(p, lock, err);
    if (afterDeckLocked != nullptr) afterDeckLocked(p.file);
    if (StopAsked()) return StoppedBeforeTheRun(p, err);
    Outcome outcome;
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    // The host's curve arrays have room for every curve the engine holds: a set
    // of `Temperature` per curve of the engine's most points, a set of
    // `PressureReference` per stream of its most pressures. Without that
    // structure the engine could place no curve of the deck in them.
    arrays.Array("Temperature").sizePerSet = static_cast<std::int16_t>(pf::kCurveExchangePoints);
    arrays.Array("PressureReference").sizePerSet = static_cast<std::int16_t>(pf::kCurveExchangePressures);
    // It says which listings of an earlier import it replaced.
    const ReportsBesideDeck reports(listings);
    ListingOutput listing(p, out);
    {
        HostMonitor monitor(listing.get(), err, outcome);
        ROruzaVuvAdozud engine;
        const EngineStopLink stop(engine);
        // The deck is read from the file opened and locked; the name the
        // engine is given names the listings.
        engine.ReadDeckFrom(lock.Descriptor());
        engine.ImportQEB(listings.c_str(), &scalars, &arrays);
    }
    reports.SayReplaced(err);
    // The keys are written either way; a deck whose reader lost values is no
    // complete import.
    return WriteKeysOfRun(p, outcome, scalars, arrays, outcome.valuesLost, out, err);
}

int CheckOrExecute(const Parsed& p, bool execute, std::ostream& out, std::ostream& err) {
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    KeyLines lines;
    // A stop while the file is read (16 MiB take seconds) ends the read there.
    const KeyFileFindings findings = ReadKeyFile(p.file, scalars, arrays, &lines, StopAsked);
    if (findings.stopped) return StoppedBeforeTheRun(p, err);
    for (const KeyFileFinding& finding : findings.all) err << "pfhx: " << finding.Message() << '\n';
    if (findings.refused > 0) {
        err << "pfhx: nothing was run\n";
        return kExitUsage;
    }
    if (StopAsked()) return StoppedBeforeTheRun(p, err);
    Outcome outcome;
    bool refused = false;
    pfbridge::ScalarMap results(true);
    pfbridge::ArrayMap resultArrays(true);
    RunSeen seen;
    ListingOutput listing(p, out);
    {
        HostMonitor monitor(listing.get(), err, outcome, &seen);
        ROruzaVuvAdozud engine;
        const EngineStopLink stop(engine);
        engine.TransferData(&scalars, &arrays);
        EngineStopLink::Renew();  // the transfer clears the engine's stop request
        engine.CheckData(&scalars, &arrays);
        refused = ReportKeyStatuses(p.file, lines, scalars, arrays, err);
        ReportUnusedValues(p.file, lines, scalars, arrays, err);
        // A stop asked during the check ends the command there: the check run
        // has said that it was stopped, and nothing is calculated.
        if (execute && !StopAsked()) {
            seen = RunSeen{};
            engine.Execute();
            engine.TransferResults(&results, &resultArrays);
            seen.verdict = engine.LastRunOutcome().solve;
            PrintSolutionSummary(listing.get(), "", results, resultArrays, seen);
        }
    }
    // The reports of a host's run lie in the private temporary directory; this
    // host shows their messages and keeps no file of them.
    if (execute) {
        const bool resultsInError = SomeResultInError(results, resultArrays);
        if (resultsInError) err << "pfhx: results went back in error (status 6)\n";
        return WriteKeysOfRun(p, outcome, results, resultArrays, refused || resultsInError, out, err);
    }
    // The checked keys read back and run give the run of the keys read: the
    // engine's defaults and derived values go as comments, for it to supply
    // again, rather than as values of the user's.
    return WriteKeysOfRun(p, outcome, scalars, arrays, refused, out, err, EngineValues::AsComments);
}

// The help of one command: its usage line and what it does.
struct CommandHelp {
    std::string_view command;
    std::string_view text;
};

constexpr CommandHelp kCommandHelp[] = {
    {"run",
     "usage: pfhx run [--] DECK\n"
     "\n"
     "Runs every run of the input deck DECK as a stand-alone batch job. The report\n"
     "files are written beside the deck, named after it (its name with the last\n"
     "letter replaced: deck.daL, deck.daE, ...), and are put in place when the\n"
     "run closes them; after each run a summary of its solution follows its\n"
     "messages on standard output. While one command runs or imports a deck, a\n"
     "second one of the same deck is refused (exit 2), naming the process that\n"
     "holds it. A run whose results went back in error (a rating that did not\n"
     "converge) makes it exit 1, naming the run; so does a deck whose reader\n"
     "could not take the values of a data line (message 70), as its import does.\n"},
    {"import",
     "usage: pfhx import [-o KEYFILE] [--] DECK\n"
     "\n"
     "Imports the first run of the input deck DECK and writes the host keys it\n"
     "gives. Its listings are written beside the deck under names of their own,\n"
     "the deck's name with '-import' before its extension (deck.dat:\n"
     "deck-import.daL, deck-import.daE, ...), so that the reports of a 'run' of\n"
     "the deck are kept.\n"},
    {"check",
     "usage: pfhx check [-o KEYFILE] [--] KEYFILE\n"
     "\n"
     "Checks the input of a key file and writes the keys back with the engine's\n"
     "values, sources and statuses; names each key in error or missing on\n"
     "standard error. The engine's defaults and derived values are written as\n"
     "comment lines, so that the keys written run as the keys read.\n"},
    {"execute",
     "usage: pfhx execute [-o KEYFILE] [--] KEYFILE\n"
     "\n"
     "Checks and runs the input of a key file and writes the result keys; a\n"
     "summary of the solution follows the run's messages.\n"},
};

constexpr std::string_view kKeysHelp =
    "\n"
    "  -o KEYFILE   write the keys to this file; it is looked at before anything\n"
    "               runs, written aside and put in place when complete, and is\n"
    "               never the input file. Without -o (or with -o -) the keys go\n"
    "               to standard output after the listing, whose lines are then\n"
    "               comments ('# '), so that the output reads back as a key file.\n";

constexpr std::string_view kCommonHelp =
    "  --           ends the options: a file name that begins with '-' follows it\n"
    "  -h, --help   this text\n"
    "\n"
    "Ctrl-C, SIGTERM, a hang-up (SIGHUP) or Ctrl-\\ (SIGQUIT) asks the command to\n"
    "stop (exit 1, the line '-- Run stopped at the user's request'); a second\n"
    "signal ends pfhx at once. See pfhx --help for the exit statuses.\n";

bool IsCommand(std::string_view word) {
    for (const CommandHelp& help : kCommandHelp)
        if (help.command == word) return true;
    return false;
}

std::string CommandHelpText(std::string_view command) {
    for (const CommandHelp& help : kCommandHelp) {
        if (help.command != command) continue;
        std::string text(help.text);
        if (command != "run") text += kKeysHelp;
        text += "\n";
        return text + std::string(kCommonHelp);
    }
    return HelpText();
}

}  // namespace

std::string VersionText() { return "pfhx " PF_VERSION " (Tirlo plate-fin exchanger engine)\n"; }

std::string HelpText() {
    return "usage: pfhx COMMAND FILE [-o KEYFILE]\n"
           "\n"
           "Drives the plate-fin heat exchanger engine.\n"
           "\n"
           "commands:\n"
           "  run DECK              stand-alone batch run of every run of an input deck;\n"
           "                        the report files are written beside the deck\n"
           "  import DECK           import an input deck and write the host keys it gives\n"
           "  check KEYFILE         check the input of a key file and write the keys back\n"
           "                        with the engine's values, sources and statuses\n"
           "  execute KEYFILE       check and run the input of a key file and write the\n"
           "                        result keys\n"
           "  --help                this text (pfhx COMMAND --help, or pfhx help COMMAND:\n"
           "                        the command's own)\n"
           "  --version             the version of pfhx and the engine\n"
           "\n"
           "  -o KEYFILE            write the keys to this file (default, or '-o -':\n"
           "                        standard output, after the listing, whose lines are\n"
           "                        then comments); it is put in place when the command\n"
           "                        completes, and is never the input file\n"
           "  --                    ends the options: a file name beginning with '-' follows\n"
           "\n"
           "Key files hold one value per line: 'Key = value' for a scalar, 'Key[i] = value'\n"
           "for element i (from 1) of an array, texts in double quotes, '#' comments.\n"
           "A property-curve key's set structure is 'Key[streams] = n' (its streams) and\n"
           "'Key[per set] = n' (its elements per set: a curve's points, a stream's\n"
           "pressures).\n"
           "Values are in SI units. Written files add each value's source and status.\n"
           "A line with an unknown key, an index outside the key's extent or a value the\n"
           "engine would not take as given is named with its line, and nothing runs; the\n"
           "lines of keys the engine only hands back as results are skipped, with one\n"
           "note (so that a key file of results laid over its input runs again).\n"
           "\n"
           "After each run of 'run' and after 'execute', a summary of the solution read\n"
           "from the result keys follows the run's messages on standard output.\n"
           "\n"
           "Progress lines and the deck reader's warnings go to standard error (a\n"
           "warning about a line of the deck names its line in the file, as \"(LINE 119\n"
           "OF THE INPUT FILE)\"); listing lines and message records to standard\n"
           "output. Ctrl-C, SIGTERM, a hang-up (SIGHUP) or Ctrl-\\ (SIGQUIT) asks the\n"
           "command to stop, at any moment: it ends within a second with its reports\n"
           "closed and the line '-- Run stopped at the user's request', and writes no\n"
           "keys it had not put in place (an earlier -o file stays as it was), also\n"
           "while a reader of its output has stopped reading (the rest of that output\n"
           "is then dropped; a reader that still reads, however slowly, gets what\n"
           "follows the stop for a third of a second at most, standard error in whole\n"
           "lines). A second signal ends pfhx at once.\n"
           "\n"
           "exit status: 0 the run completed without errors, 1 it counted errors (a step\n"
           "not in this build, a deck without a complete run, a stopped run, a report of\n"
           "'run' that could not be written, a run or an import whose deck reader could\n"
           "not take a data line's values, a design handed back over its size limits or\n"
           "unconverged, errors 372 and 386, a run of 'run' or an execute whose results\n"
           "went back in error, status 6: a rating that did not converge, messages 441 to\n"
           "444, or whose heat balance is open), 2 a usage or file error (a deck whose\n"
           "reports another run is writing, keys or standard output that could not be\n"
           "written among them).\n";
}

namespace {

// What standard output could not take. Without -o it carries the keys, and
// what it lost is a file error, said with the system's reason; so is a
// listing lost to a full disk. A reader that went away (a pipe closed, as
// `| head` does) while the keys went to their file leaves the command its
// own status.
int WithStandardOutput(int status, bool keysThere, std::ostream& out, std::ostream& err) {
    const int error = LostWriteError(out);
    if (error == 0 || (error == EPIPE && !keysThere)) return status;
    // Output that its reader held up when a stop came was dropped: the
    // command ends as stopped, and has said so.
    if (error == kDroppedAtStop) return status == kExitCompleted ? kExitErrors : status;
    err << "pfhx: standard output could not be written (" << std::strerror(error) << ")\n";
    return kExitUsage;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool& keysThere) {
    if (args.empty()) {
        err << HelpText();
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        // "pfhx help COMMAND" is the command's own help, as "pfhx COMMAND --help".
        if (args.size() == 2 && IsCommand(args[1])) {
            out << CommandHelpText(args[1]);
            return kExitCompleted;
        }
        if (args.size() > 2) {
            err << "pfhx: unexpected argument '" << Shown(args[2]) << "' (" << Shown(args[0])
                << " takes one command name)\n";
            return kExitUsage;
        }
        if (args.size() == 2) {
            err << "pfhx: no help for '" << Shown(args[1]) << "' (try pfhx --help)\n";
            return kExitUsage;
        }
        out << HelpText();
        return kExitCompleted;
    }
    if (args[0] == "--version") {
        if (args.size() > 1) {
            err << "pfhx: unexpected argument '" << Shown(args[1]) << "' (--version takes none)\n";
            return kExitUsage;
        }
        out << VersionText();
        return kExitCompleted;
    }
    if (!IsCommand(args[0])) {
        err << "pfhx: unknown command '" << Shown(args[0]) << "' (try pfhx --help)\n";
        return kExitUsage;
    }
    const std::optional<Parsed> p = Parse(args, err);
    if (p && p->help) {
        out << CommandHelpText(p->command);
        return kExitCompleted;
    }
    // The file -o names is looked at before anything runs.
    if (!p || !OutputFileUsable(p->output, p->file, err)) return kExitUsage;
    keysThere = !p->output && p->command != "run";
    if (p->command == "run") return Run(*p, out, err);
    if (p->command == "import") return Import(*p, out, err);
    return CheckOrExecute(*p, p->command == "execute", out, err);
}

}  // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // A stop is honoured however early or late it comes.
    const StopSignalsCaught stopSignals;
    bool keysThere = false;
    const int status = RunCommandLine(args, out, err, keysThere);
    return WithStandardOutput(status, keysThere, out, err);
}

}  // namespace pfhx
