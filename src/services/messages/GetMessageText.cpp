#include "services/messages/GetMessageText.hpp"

#include <string>
#include <string_view>

#include "stores/services/MessageTextState.hpp"
#include "stores/services/NumberedUnitFiles.hpp"

namespace pf {

namespace {

constexpr Int kRecordLength = MessageTextState::RecordLength;
constexpr Int kBufferLength = kTextBufferLength;

//! Reads the next record of the unit into the held record (blank-padded to 80
//! columns). At the end of the file the held record becomes blank, so that a
//! later search never finds the last header again, and the result is false.
bool ReadHeldRecord(Int unit) {
    auto& held = messageTextState.heldRecord;
    held = std::string_view{};
    if (numberedUnits.ReadRecord(unit, held.data(), kRecordLength) == 0) {
        held = std::string_view{};
        return false;
    }
    return true;
}

bool MarkerKnown() { return messageTextState.marker(1) != ' '; }
char Marker() { return messageTextState.marker(1); }

//! A message header: the marker and "M" in columns 1 and 2.
bool IsHeaderRecord(const FixedText<kRecordLength>& record) {
    return MarkerKnown() && record(1) == Marker() && record(2) == 'M';
}

//! A message end record: the marker twice in columns 1 and 2.
bool IsEndRecord(const FixedText<kRecordLength>& record) {
    return MarkerKnown() && record(1) == Marker() && record(2) == Marker();
}

//! Reads columns 3-5 of a header as an integer field of three characters in
//! which blanks are ignored (an all-blank field reads as 0). False when the
//! field is not an integer.
bool ReadHeaderNumber(const FixedText<kRecordLength>& record, Int& number) {
    std::string digits;
    for (Int c = 3; c <= 5; ++c) {
        if (record(c) != ' ') digits.push_back(record(c));
    }
    Int sign = 1;
    std::size_t first = 0;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        sign = digits[0] == '-' ? -1 : 1;
        first = 1;
    }
    Int value = 0;
    for (std::size_t i = first; i < digits.size(); ++i) {
        if (digits[i] < '0' || digits[i] > '9') return false;
        value = value * 10 + (digits[i] - '0');
    }
    if (first == 1 && digits.size() == 1) return false;  // a sign alone
    number = sign * value;
    return true;
}

//! Length of a word: the position of its last non-blank character, 1 when blank.
Int WordLength(const FixedText<MessageTextState::WordLength>& word) {
    const Int n = static_cast<Int>(word.trimmed().size());
    return n > 0 ? n : 1;
}

//! The ten word records, read from where the unit stands. The words and the
//! marker of any earlier read are forgotten first: every listing reads them
//! afresh after its rewind, so leading records before the first word record
//! are passed over again instead of being taken for words.
void ReadWords(Int unit, Int& mode) {
    auto& s = messageTextState;
    s.marker = std::string_view{};
    for (Int k = 1; k <= MessageTextState::WordCount; ++k) {
        s.words(k) = std::string_view{};
        s.wordLengths(k) = 1;
    }
    Int wordIndex = 0;
    while (wordIndex < MessageTextState::WordCount) {
        if (!ReadHeldRecord(unit)) {
            mode = kLookupNotFound;
            return;
        }
        if (!MarkerKnown()) {
            if (s.heldRecord(1) == ' ') continue;  // a leading record
            s.marker.place(1, s.heldRecord.sub(1, 1));
        }
        ++wordIndex;
        s.words(wordIndex) = s.heldRecord.sub(5, kRecordLength);
    }
    for (Int k = 1; k <= MessageTextState::WordCount; ++k) s.wordLengths(k) = WordLength(s.words(k));
}

//! The text copy of one call: fills the buffer from the held record onwards.
class TextCopy {
public:
    TextCopy(Int unit, Int width, const IntArray1<4>& integers, const ParameterLengths& lengths,
             const ParameterTexts& texts, MessageTextBuffer& buffer, Int& lineCount, bool defaultSentence)
        : unit_(unit),
          width_(width),
          integers_(integers),
          lengths_(lengths),
          texts_(texts),
          buffer_(buffer),
          lineCount_(lineCount),
          defaultPending_(defaultSentence),
          lastOfLine_(width) {}

    //! Returns the lookup result: complete (2) or buffer full (1).
    Int Run() {
        Int& column = messageTextState.column;
        for (;;) {
            while (column <= kRecordLength) {
                if (position_ > kBufferLength) return kLookupContinue;
                const char ch = messageTextState.heldRecord(column);
                if (position_ > lastOfLine_) {
                    StartNextLine(ch);
                    if (position_ > kBufferLength) return kLookupContinue;
                }
                const bool marker = MarkerKnown() && ch == Marker();
                if (marker && column <= kRecordLength - 2) {
                    const Placeholder p = ReadPlaceholder(column);
                    if (p.kind != PlaceholderKind::None) {
                        const Int result = Substitute(p, column);
                        if (result != 0) return result;
                        continue;
                    }
                }
                if (!PutCharacter(ch)) return kLookupContinue;
                if (marker && column >= kRecordLength - 1) {
                    BlankTo(position_, lastOfLine_);
                    return kLookupComplete;
                }
                // Runs of blanks shrink to one blank.
                if (!(position_ != lineStart() && buffer_(position_ - 1) == ' ' && ch == ' ')) ++position_;
                ++column;
            }
            if (!ReadHeldRecord(unit_)) return kLookupComplete;
            column = 1;
            if (IsHeaderRecord(messageTextState.heldRecord) || IsEndRecord(messageTextState.heldRecord))
                return kLookupComplete;
        }
    }

private:
    enum class PlaceholderKind { None, Text, NewLine, End, PartStart, PartEnd };
    struct Placeholder {
        PlaceholderKind kind = PlaceholderKind::None;
        std::string text;
        Int index = 0;  //!< of a part: the integer parameter that keeps it
    };

    Int lineStart() const { return lastOfLine_ - width_ + 1; }

    //! Blanks positions first..last of the buffer, kept within the buffer.
    void BlankTo(Int first, Int last) {
        for (Int p = first; p <= last && p <= kBufferLength; ++p) buffer_(p) = ' ';
    }

    //! The first character placed replaces the default sentence.
    void ClearDefaultSentence() {
        if (!defaultPending_) return;
        buffer_ = std::string_view{};
        defaultPending_ = false;
    }

    //! The current line is complete: count the next one and, unless a new line
    //! was asked for, move the word that runs over the line end to the next line,
    //! led by the blank before it. A word that fills a whole line is broken.
    void StartNextLine(char current) {
        ++lineCount_;
        const Int completedEnd = lastOfLine_;
        lastOfLine_ += width_;
        if (newLinePending_) {
            newLinePending_ = false;
            return;
        }
        if (current == ' ' && position_ == completedEnd + 1) return;  // the word ended with the line
        Int blank = 0;
        for (Int p = completedEnd; p >= completedEnd - width_ + 2 && p >= 1; --p) {
            if (buffer_(p) == ' ') {
                blank = p;
                break;
            }
        }
        if (blank == 0) return;
        Int moved = position_ - blank;  // characters blank .. position-1
        Int source = blank;
        const Int room = kBufferLength - completedEnd;  // positions completedEnd+1 .. 560
        if (moved > room) {                             // keep only the last characters that fit
            source += moved - room;
            moved = room;
        }
        for (Int k = moved - 1; k >= 0; --k) buffer_(completedEnd + 1 + k) = buffer_(source + k);
        for (Int p = blank; p <= completedEnd; ++p) buffer_(p) = ' ';
        position_ = completedEnd + 1 + moved;
    }

    //! Reads the placeholder that the marker at `column` begins.
    Placeholder ReadPlaceholder(Int column) const {
        const auto& record = messageTextState.heldRecord;
        const char a = record(column + 1);
        const char b = record(column + 2);
        const auto& s = messageTextState;
        auto word = [&](Int k) { return std::string(s.words(k).sub(1, s.wordLengths(k))); };
        auto parameter = [&](Int k) {
            const Int n =
                lengths_(k) < 0 ? 0 : (lengths_(k) > kParameterTextLength ? kParameterTextLength : lengths_(k));
            return std::string(texts_(k).sub(1, n));
        };
        Placeholder p;
        if (a == 'S' && b == 'T') {
            p.kind = PlaceholderKind::Text;
            if (integers_(1) == -1) {
                p.text = word(1);
            } else if (integers_(1) == -2) {
                p.text = word(2);
            } else {
                p.text = word(3) + " " + parameter(1);
            }
        } else if (a == 'S' && b == 'I') {
            p.kind = PlaceholderKind::Text;
            p.text = (integers_(2) >= 1 && integers_(2) <= 3) ? word(3 + integers_(2)) : word(7);
        } else if (a == 'I' && b == 'O') {
            p.kind = PlaceholderKind::Text;
            p.text = (integers_(3) >= 1 && integers_(3) <= 2) ? word(7 + integers_(3)) : word(7);
        } else if (a == 'N' && b == 'L') {
            p.kind = PlaceholderKind::NewLine;
        } else if ((a == 'I' || a == 'R') && b >= '1' && b <= '4') {
            p.kind = PlaceholderKind::Text;
            p.text = parameter((a == 'I' ? 0 : 4) + (b - '0'));
        } else if (a == '$') {
            p.kind = PlaceholderKind::End;
        } else if ((a == '[' || a == ']') && b >= '1' && b <= '4') {
            p.kind = a == '[' ? PlaceholderKind::PartStart : PlaceholderKind::PartEnd;
            p.index = b - '0';
        }
        return p;
    }

    //! Passes over the part of the text that `index` opens, up to and with
    //! the marker that closes it, reading on into the next records. False
    //! when the message ends first.
    bool SkipPart(Int index, Int& column) {
        const char close = static_cast<char>('0' + index);
        for (;;) {
            for (; column <= kRecordLength - 2; ++column) {
                const auto& record = messageTextState.heldRecord;
                if (record(column) == Marker() && record(column + 1) == ']' && record(column + 2) == close) {
                    column += 3;
                    return true;
                }
            }
            if (!ReadHeldRecord(unit_)) return false;
            column = 1;
            if (IsHeaderRecord(messageTextState.heldRecord) || IsEndRecord(messageTextState.heldRecord)) return false;
        }
    }

    //! Puts one placeholder into the buffer. Returns 0 to go on, or the lookup
    //! result that ends this call.
    Int Substitute(const Placeholder& p, Int& column) {
        ClearDefaultSentence();
        switch (p.kind) {
            case PlaceholderKind::NewLine:
                BlankTo(position_, lastOfLine_);
                position_ = lastOfLine_ + 1;
                newLinePending_ = true;
                column += 3;
                return 0;
            case PlaceholderKind::End: BlankTo(position_, lastOfLine_); return kLookupComplete;
            case PlaceholderKind::PartEnd: column += 3; return 0;
            case PlaceholderKind::PartStart:
                column += 3;
                if (integers_(p.index) != 0 || SkipPart(p.index, column)) return 0;
                BlankTo(position_, lastOfLine_);
                return kLookupComplete;
            case PlaceholderKind::Text: break;
            case PlaceholderKind::None: return 0;
        }
        const Int n = static_cast<Int>(p.text.size());
        if (position_ == lineStart() && n > 0 && p.text[0] != ' ') {  // every line begins with a blank
            buffer_(position_) = ' ';
            ++position_;
        }
        if (position_ + n - 1 > kBufferLength) {
            // The whole placeholder goes to the start of the next part.
            BlankTo(position_, kBufferLength);
            return kLookupContinue;
        }
        for (Int k = 0; k < n; ++k) buffer_(position_ + k) = p.text[static_cast<std::size_t>(k)];
        position_ += n;
        column += 3;
        return 0;
    }

    //! Places one character of the text, a line's leading blank first. False
    //! when the buffer has no room left for it.
    bool PutCharacter(char ch) {
        ClearDefaultSentence();
        if (position_ == lineStart() && ch != ' ') {
            buffer_(position_) = ' ';
            ++position_;
            if (position_ > kBufferLength) return false;
        }
        buffer_(position_) = ch;
        return true;
    }

    Int unit_;
    Int width_;
    const IntArray1<4>& integers_;
    const ParameterLengths& lengths_;
    const ParameterTexts& texts_;
    MessageTextBuffer& buffer_;
    Int& lineCount_;
    bool defaultPending_;
    bool newLinePending_ = false;
    Int position_ = 1;  //!< next buffer position
    Int lastOfLine_;    //!< last buffer position of the current line
};

}  // namespace

void GetMessageText(Int unit, Int number, Int width, const IntArray1<4>& integers,
                    const ParameterLengths& parameterLengths, const ParameterTexts& parameterTexts, Int& mode,
                    MessageTextBuffer& buffer, Int& lineCount) {
    if (unit == 0) return;
    if (width < 2 || width > kBufferLength) throw InternalError("GetMessageText", width, kBufferLength);
    buffer = std::string_view{};
    lineCount = mode == kLookupContinue ? 1 : 0;

    auto& s = messageTextState;
    switch (mode) {
        case kLookupReadWords: ReadWords(unit, mode); return;
        case kLookupAfterRewind:
        case kLookupSearch: {
            if (mode == kLookupAfterRewind && !ReadHeldRecord(unit)) {
                mode = kLookupNotFound;
                return;
            }
            for (;;) {
                Int found = 0;
                if (IsHeaderRecord(s.heldRecord) && ReadHeaderNumber(s.heldRecord, found) && found == number) break;
                if (!ReadHeldRecord(unit)) {
                    mode = kLookupNotFound;
                    buffer = std::string_view{};
                    lineCount = 0;
                    return;
                }
            }
            // The header of the message: a message without text keeps this sentence.
            lineCount = 1;
            buffer.place(1, std::string(" MESSAGE ") + std::string(s.heldRecord.sub(3, 5)) + " HAS NO MESSAGE TEXT");
            s.column = 1;
            if (!ReadHeldRecord(unit) || IsHeaderRecord(s.heldRecord) || IsEndRecord(s.heldRecord)) {
                mode = kLookupComplete;
                return;
            }
            TextCopy copy(unit, width, integers, parameterLengths, parameterTexts, buffer, lineCount, true);
            mode = copy.Run();
            return;
        }
        case kLookupContinue: {
            if (IsHeaderRecord(s.heldRecord) || IsEndRecord(s.heldRecord)) {
                mode = kLookupComplete;
                return;
            }
            TextCopy copy(unit, width, integers, parameterLengths, parameterTexts, buffer, lineCount, false);
            mode = copy.Run();
            return;
        }
        default: throw InternalError("GetMessageText", "lookup mode " + std::to_string(mode) + " is not a lookup mode");
    }
}

}  // namespace pf
