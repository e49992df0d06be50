#include "services/messages/SendMessagesToHost.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "services/messages/GetPropertyItemLabel.hpp"
#include "services/messages/HostMonitor.hpp"
#include "services/messages/MessageTable.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/services/MessageLog.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

//! A run of message numbers first..last that share one value.
struct NumberRange {
    Int first;
    Int last;
    Int value;
};

//! `MessageCategory` by host message number; numbers not listed have none (sent as 8).
constexpr NumberRange kCategoryRanges[] = {
    // category 1
    {2, 4, 1},
    {122, 124, 1},
    {171, 173, 1},
    {178, 179, 1},
    {181, 184, 1},
    {188, 189, 1},
    {201, 201, 1},
    {204, 204, 1},
    {210, 212, 1},
    {214, 216, 1},
    {218, 218, 1},
    {220, 220, 1},
    {222, 222, 1},
    {224, 225, 1},
    {321, 326, 1},
    {360, 360, 1},
    {372, 372, 1},
    {386, 386, 1},
    {471, 471, 1},
    {801, 806, 1},
    {808, 808, 1},
    {831, 831, 1},
    {859, 859, 1},
    {863, 863, 1},
    {865, 866, 1},
    {870, 872, 1},
    {874, 875, 1},
    // category 2
    {1, 1, 2},
    {5, 7, 2},
    {10, 10, 2},
    {81, 84, 2},
    {88, 89, 2},
    {121, 121, 2},
    {127, 127, 2},
    {163, 164, 2},
    {174, 177, 2},
    {180, 180, 2},
    {185, 187, 2},
    {202, 203, 2},
    {205, 209, 2},
    {213, 213, 2},
    {217, 217, 2},
    {219, 219, 2},
    {310, 311, 2},
    {313, 313, 2},
    {327, 327, 2},
    {361, 361, 2},
    {807, 807, 2},
    {809, 815, 2},
    {819, 819, 2},
    {822, 826, 2},
    {828, 828, 2},
    {840, 842, 2},
    {853, 853, 2},
    {857, 858, 2},
    {861, 862, 2},
    {864, 864, 2},
    {867, 867, 2},
    {869, 869, 2},
    {879, 879, 2},
    // the warnings of the engine's own report files and of the deck import
    {13, 13, 2},
    {191, 194, 2},
    // category 3
    {190, 190, 3},
    {414, 414, 3},
    {444, 444, 3},
    // category 4
    {329, 329, 4},
    {362, 369, 4},
    {401, 403, 4},
    {413, 413, 4},
    {441, 443, 4},
    {445, 445, 4},
    {451, 452, 4},
    {473, 473, 4},
    {481, 481, 4},
    {816, 818, 4},
    {821, 821, 4},
    {832, 834, 4},
    {876, 877, 4},
    // category 6
    {453, 455, 6},
    {458, 458, 6},
    {474, 474, 6},
    {482, 482, 6},
    // category 7
    {221, 221, 7},
    // category 8
    {8, 8, 8},
    {85, 87, 8},
    {223, 223, 8},
    {312, 312, 8},
    {328, 328, 8},
    {446, 446, 8},
    {472, 472, 8},
    {827, 827, 8},
    {835, 835, 8},
    {851, 852, 8},
    {854, 856, 8},
    {860, 860, 8},
    {868, 868, 8},
};

//! `HostUnitCode` by `ParameterKind` 1..28.
constexpr std::array<Int, 28> kHostUnitCodes = {11, 10, 17, 15, 18, 19, 20, 23, 13, 14, 12, 1, 3, 6,
                                                74, 64, 16, 22, 21, 35, 28, 68, 30, 66, 2,  0, 0, 0};

constexpr std::string_view kLetterAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

//! Columns 1-68 and 69-96 of the record that stands for a run of equal warnings.
constexpr std::string_view kCountTemplateReals = "         0.0;  0;";
constexpr std::string_view kCountTemplateIntegers = "     0;";

bool IsPropertyLine(Int line) { return line >= 300 && line <= 550; }

//! The position of an item within its line of six.
Int ItemPosition(Int item) { return (item - 1) % 6 + 1; }

//! The logged numbers whose records name the input item concerned.
bool HasLocationText(Int number) {
    return (number >= 1 && number <= 4) || number == 7 || number == 80 || (number >= 91 && number <= 96) ||
           number == 120;
}

//! A real parameter in 12 columns, the form chosen by its magnitude.
std::string FormatHostReal(Real r) {
    const Real a = std::fabs(r);
    if (a > 1.0e7) return FormatRecord("(E12.5)", {r});
    if (a < 1.0) return FormatRecord("(F12.9)", {r});
    if (a < 1.0e4) return FormatRecord("(F12.6)", {r});
    return FormatRecord("(F12.3)", {r});
}

//! An integer parameter in 6 columns, held to -99999 .. 999999.
std::string FormatHostInteger(Int i) {
    const Int limited = i <= -99999 ? -99999 : (i >= 999999 ? 999999 : i);
    return FormatRecord("(I6)", {limited});
}

//! The 25-character description of the item a message names: the property item
//! label for lines 300-550, else the catalogue entry with the stream or fin
//! number, the layer letter or the element number written into it.
FixedText<InputCatalogue::DescriptionLength> LocationText(Int line, Int item, Int set) {
    const Int position = ItemPosition(item);
    PropertyItemLabel text;
    if (IsPropertyLine(line)) {
        GetPropertyItemLabel(set, line, position, text);
        return text;
    }
    const Int first = (line >= 1 && line <= InputCatalogue::LineCount) ? inputCatalogue.index(line) : 0;
    Int entry = first + position - 1;
    if (entry <= 1) entry = 1;
    if (entry > InputCatalogue::EntryCount) return text;  // no such entry: blank
    text = inputCatalogue.entries(entry);

    const auto letter = [](Int n) {
        return (n >= 1 && n <= 26) ? kLetterAlphabet[static_cast<std::size_t>(n - 1)] : '?';
    };
    // A number in character `last`, or in `last - 1` and `last` when 10 or more.
    const auto placeNumber = [&text](Int n, Int last) {
        if (n >= 0 && n <= 9) {
            text(last) = static_cast<char>('0' + n);
        } else {
            text.place(last - 1, FormatRecord("(I2)", {n}));
        }
    };
    const std::string_view description = text.view();
    if (description.starts_with("Layer element ")) {
        text.place(1, "Layer   elem. ");
        text(7) = letter(set);
        placeNumber((item - 1) / 6 + 1, 14);
    } else if (description.starts_with("Layer  ")) {
        text(7) = letter(set);
    } else if (description.starts_with("Str. ") || description.starts_with("Fin  ")) {
        placeNumber(set, 5);
    }
    return text;
}

//! The record of one log entry, without the count rule.
HostMessageRecord BuildRecord(Int entry) {
    const auto& log = messageLog;
    HostMessageRecord record;
    for (Int k = 1; k <= 4; ++k) {
        const Int at = 1 + 17 * (k - 1);
        record.place(at, FormatHostReal(log.realParameters(k, entry)));
        record(at + 12) = ';';
        record.place(at + 13, FormatRecord("(I3)", {HostUnitCode(log.parameterKinds(k, entry))}));
        record(at + 16) = ';';
    }
    for (Int k = 1; k <= 4; ++k) {
        const std::string field = FormatHostInteger(log.integerParameters(k, entry)) + ";";
        record.place(69 + 7 * (k - 1), field);
        record.place(97 + 7 * (k - 1), field);
    }
    const Int number = log.numbers(entry) < 0 ? -log.numbers(entry) : log.numbers(entry);
    if (HasLocationText(number)) {
        record.place(125, LocationText(log.integerParameters(1, entry), log.integerParameters(2, entry),
                                       log.integerParameters(3, entry))
                              .view());
        record(150) = ';';
    }
    return record;
}

//! Negates the numbers of the entries it marks and restores them when it goes
//! out of scope, so that the log leaves the routine as it came whatever happens.
class RepeatMarks {
public:
    explicit RepeatMarks(Int count) : count_(count) {}
    RepeatMarks(const RepeatMarks&) = delete;
    RepeatMarks& operator=(const RepeatMarks&) = delete;
    ~RepeatMarks() {
        for (Int e = 1; e <= count_; ++e) {
            if (marked_(e) != 0) messageLog.numbers(e) = -messageLog.numbers(e);
        }
    }
    void Mark(Int entry) {
        marked_(entry) = 1;
        messageLog.numbers(entry) = -messageLog.numbers(entry);
    }
    bool IsMarked(Int entry) const { return marked_(entry) != 0; }

private:
    Int count_;
    IntArray1<MessageLog::Capacity> marked_{};
};

//! The entries in use: the entry count, held within the log's slots.
Int EntriesInUse() {
    const Int n = messageLog.entryCount;
    return n < 0 ? 0 : (n > MessageLog::Capacity ? MessageLog::Capacity : n);
}

}  // namespace

Int HostUnitCode(Int parameterKind) {
    if (parameterKind < 1 || parameterKind > static_cast<Int>(kHostUnitCodes.size())) return 0;
    return kHostUnitCodes[static_cast<std::size_t>(parameterKind - 1)];
}

Int HostMessageNumber(Int messageNumber) {
    if ((messageNumber >= 1 && messageNumber <= 4) || messageNumber == 7) return messageNumber + 120;
    if (messageNumber >= 91 && messageNumber <= 96) return messageNumber + 40;
    return messageNumber;
}

Int MessageCategory(Int hostMessageNumber) {
    for (const auto& range : kCategoryRanges) {
        if (hostMessageNumber >= range.first && hostMessageNumber <= range.last) return range.value;
    }
    return 8;
}

void CountRepeatedMessages(Int mode, Int entry, Int& count) {
    const auto& log = messageLog;
    count = 0;
    const Int n = EntriesInUse();
    if (entry < 1 || entry > n) return;
    const Int line = log.integerParameters(1, entry);
    const Int set = log.integerParameters(3, entry);
    const Int position = ItemPosition(log.integerParameters(2, entry));
    const Int first = mode == 2 ? entry + 1 : 1;
    const Int last = mode == 2 ? n : entry - 1;
    for (Int e = first; e <= last; ++e) {
        if (log.numbers(e) != log.numbers(entry) || log.integerParameters(1, e) != line ||
            log.integerParameters(3, e) != set)
            continue;
        if (!IsPropertyLine(line)) {
            if (ItemPosition(log.integerParameters(2, e)) != position) continue;
        } else if (mode == 3) {
            if (!(std::fabs(log.realParameters(1, e) - log.realParameters(1, entry)) <= 1.0e-6)) continue;
        }
        ++count;
    }
}

void SendMessagesToHost(Int summaryOption) {
    const Int n = EntriesInUse();

    HostMessageRecord countTemplate;
    for (Int k = 0; k < 4; ++k) countTemplate.place(1 + 17 * k, kCountTemplateReals);
    for (Int k = 0; k < 4; ++k) countTemplate.place(69 + 7 * k, kCountTemplateIntegers);

    RepeatMarks marks(n);
    // Repeats of a property-line warning with the same value go out once.
    for (Int e = 1; e <= n; ++e) {
        if (messageLog.numbers(e) != msg::ItemOutsideExpectedRange.number ||
            !IsPropertyLine(messageLog.integerParameters(1, e)))
            continue;
        Int count = 0;
        CountRepeatedMessages(3, e, count);
        if (count >= 1) marks.Mark(e);
    }

    for (Int e = 1; e <= n; ++e) {
        if (messageLog.numbers(e) == 95) break;  // nothing from here on is sent
        if (marks.IsMarked(e)) continue;
        HostMessageRecord record = BuildRecord(e);
        Int number = HostMessageNumber(messageLog.numbers(e));
        if (summaryOption == 2 && number == 121) {
            Int before = 0;
            Int after = 0;
            CountRepeatedMessages(1, e, before);
            CountRepeatedMessages(2, e, after);
            if (before > 2) continue;  // counted in the record of the third one
            if (before == 2 && after > 0) {
                // This record stands for itself and the equal warnings after it.
                HostMessageRecord countRecord = countTemplate;
                countRecord.place(69, FormatHostInteger(after + 1));
                countRecord.place(125, record.sub(125, kHostMessageRecordLength));
                record = countRecord;
                number = kHostRepeatCountNumber;
            }
        }
        SendMessageRecord(number, MessageCategory(number), record.data(), kHostMessageRecordLength);
    }
}

}  // namespace pf
