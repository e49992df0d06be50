// The layer pattern decoder: the stacking order of the layer types of a
// standard core, written as up to eight lines of 60 characters (line 110),
// turned into the layer type of every layer, with its symmetry and the number
// of layers of each type.
//
// Pattern syntax: a layer is a digit ("1" to "9", "0"), "*" (type 10) or a
// letter "A" to "U" (types 1 to 21, either case); blanks are ignored. A group
// "(body*n)" or "(body/n)" repeats its body n times (n one or two digits, or a
// letter counting by its code). A "|" mirrors the pattern about its last layer,
// "|(" with the last layer doubled; nothing but blanks may follow it.
#include <algorithm>
#include <array>
#include <string_view>

#include "checks/InputChecks.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/Codes.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

namespace {

constexpr Int kLineLength = 60;
constexpr Int kPatternLines = ExchangeArea::PatternLines;
constexpr Int kPatternLength = kPatternLines * kLineLength;  // 480 characters
constexpr Int kMaxLayers = 360;
constexpr Int kLayerTypes = ArrayModel::MaxLayerTypes;  // 21, "A" to "U"

// Character codes: the place of a character in the pattern alphabet.
constexpr std::string_view kAlphabet = "0123456789*ABCDEFGHIJKLMNOPQRSTUVWXYZ/()| ?????????abcdefghijklmnopqrstuvwxyz";
constexpr Int kNotAllowed = -1;
constexpr Int kDigitNine = 9;
constexpr Int kStar = 10;
constexpr Int kStarLayerType = 10;       // "*" is a layer of type 10, the same as "J"
constexpr Int kPatternFirstLetter = 11;  // "A", layer type 1
constexpr Int kFirstUnusedLetter = 32;   // "V"
constexpr Int kLastLetter = 36;          // "Z"
constexpr Int kSlash = 37;
constexpr Int kOpenGroup = 38;
constexpr Int kCloseGroup = 39;
constexpr Int kSymmetryMark = 40;
constexpr Int kBlankLayerCode = 41;
constexpr Int kFirstLowerCase = 51;
constexpr Int kLowerCaseShift = 40;  // "a" (51) stands for "A" (11)

// Line statuses of the pattern.
constexpr Int kLineAccepted = 4;
constexpr Int kLineInError = 6;

// Symmetry code of a run without a layer pattern (item 105.6).
constexpr Int kPatternNotUsed = 4;

constexpr Int kFullFlowDistribution = 1;  // item 020.6

Int CodeOf(char ch) {
    const auto place = kAlphabet.find(ch);
    if (place == std::string_view::npos || ch == '?') return kNotAllowed;
    const Int code = static_cast<Int>(place);
    return code >= kFirstLowerCase ? code - kLowerCaseShift : code;
}

constexpr Int LineOf(Int p) { return (p - 1) / kLineLength + 1; }

bool IsLayer(Int code) { return code >= 0 && code <= kLastLetter; }

enum class Outcome { Decoded, CharacterError, TooManyLayers };

//! The decoding of one pattern text: the codes of its 480 characters in, the
//! layer codes in stacking order out.
class PatternDecoder {
public:
    explicit PatternDecoder(const std::array<Int, kPatternLength + 1>& codes) : codes_(codes) {}

    //! Decodes the whole text. On a character error `errorPosition` and
    //! `tokenLine` say where.
    Outcome Decode() {
        Int p = 1;
        while (p <= kPatternLength) {
            const Int c = codes_[p];
            if (c == kBlankLayerCode) {
                ++p;
                continue;
            }
            // A token: the lines up to the one after it are taken as read.
            tokenLine = LineOf(p);
            for (Int line = 1; line <= std::min(tokenLine + 1, kPatternLines); ++line)
                exchangeArea.layerPattern.statuses(line) = kLineAccepted;
            if (IsLayer(c)) {
                if (!Append(c)) return Outcome::TooManyLayers;
                ++p;
            } else if (c == kOpenGroup) {
                const Outcome o = Group(p);
                if (o != Outcome::Decoded) return o;
            } else if (c == kSymmetryMark) {
                return SymmetryMark(p);
            } else {
                return Failed(p);  // a character not allowed, "/" or ")" outside a group
            }
        }
        return Outcome::Decoded;
    }

    Int Layers() const { return count_; }
    Int Layer(Int i) const { return i <= count_ ? output_[i] : 0; }

    Int symmetryFlag = 0;  //!< 1 after "|", 2 after "|("
    Int errorPosition = 0;
    Int tokenLine = 1;

private:
    bool Append(Int code) {
        if (count_ >= kMaxLayers) return false;
        output_[++count_] = code;
        return true;
    }

    Outcome Failed(Int p) {
        errorPosition = p;
        return Outcome::CharacterError;
    }

    void SkipBlanks(Int& p) const {
        while (p <= kPatternLength && codes_[p] == kBlankLayerCode) ++p;
    }

    //! A group from its "(" at p: body, repeat mark, count, ")". Only layer
    //! characters make a body; marks inside a group and a group that the text
    //! ends before it is closed are character errors (the latter at its "(").
    Outcome Group(Int& p) {
        const Int open = p;
        ++p;
        SkipBlanks(p);
        if (p > kPatternLength) return Failed(open);
        if (!IsLayer(codes_[p])) return Failed(p);
        const Int bodyStart = count_ + 1;
        for (;;) {
            if (!Append(codes_[p])) return Outcome::TooManyLayers;
            ++p;
            SkipBlanks(p);
            if (p > kPatternLength) return Failed(open);
            const Int c = codes_[p];
            if (c == kSlash || c == kStar) break;  // the repeat mark ends the body
            if (!IsLayer(c)) return Failed(p);
        }

        // Repeat count: one character counted by its code, and a second digit.
        ++p;
        SkipBlanks(p);
        if (p > kPatternLength) return Failed(open);
        if (!IsLayer(codes_[p])) return Failed(p);
        Int n = codes_[p];
        ++p;
        if (p <= kPatternLength && codes_[p] >= 0 && codes_[p] <= kDigitNine) {
            n = 10 * n + codes_[p];
            ++p;
        }
        const Int bodyEnd = count_;
        for (Int r = 2; r <= n; ++r)
            for (Int i = bodyStart; i <= bodyEnd; ++i)
                if (!Append(output_[i])) return Outcome::TooManyLayers;

        SkipBlanks(p);
        if (p > kPatternLength) return Failed(open);
        if (codes_[p] != kCloseGroup) return Failed(p);
        ++p;
        return Outcome::Decoded;
    }

    //! The symmetry mark at p ends the pattern: only blanks may follow, on
    //! every line.
    Outcome SymmetryMark(Int p) {
        symmetryFlag = 1;
        ++p;
        if (p <= kPatternLength && codes_[p] == kOpenGroup) {
            symmetryFlag = 2;
            ++p;
        }
        for (; p <= kPatternLength; ++p)
            if (codes_[p] != kBlankLayerCode) return Failed(p);
        return Outcome::Decoded;
    }

    const std::array<Int, kPatternLength + 1>& codes_;
    std::array<Int, kMaxLayers + 1> output_{};
    Int count_ = 0;
};

//! Writes the layers mirrored onto the sequence: about the last layer (A B C
//! becomes A B C B A) or with it doubled (A B C C B A). False when the
//! mirrored pattern would have too many layers.
bool Mirror(Int symmetry, Int& n) {
    IntArray1<kMaxLayers>& sequence = arrayModel.LayerTypeSequence;
    if (symmetry == kMirrored) {
        if (2 * n - 1 > kMaxLayers) return false;
        for (Int i = 1; i <= n - 1; ++i) sequence(2 * n - i) = sequence(i);
        n = 2 * n - 1;
    } else {
        if (2 * n > kMaxLayers) return false;
        for (Int i = 1; i <= n; ++i) sequence(2 * n + 1 - i) = sequence(i);
        n = 2 * n;
    }
    return true;
}

//! A multi-layer calculation without a pattern falls back to mode 1.
void RequirePatternForMultiLayer(Int mode, RunStatus& status) {
    ArrayModel& am = arrayModel;
    if (mode != kCalculationModeMultiLayer || am.IgeomPF(kIgeomPFPatternLayers) != 0) return;
    am.Ioption(kIoptionCalculationMode) = kCalculationModeMultiStream;
    RecordMessage(msg::MultiLayerWithoutPattern, status, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0);
}

}  // namespace

void DecodeLayerPattern(RunStatus& status) {
    ArrayModel& am = arrayModel;
    auto& lineStatus = exchangeArea.layerPattern.statuses;
    am.IgeomPF(kIgeomPFSymmetry) = kPatternNotUsed;
    const Int mode = am.Ioption(kIoptionCalculationMode);
    if (mode == kCalculationModeDesign || am.IgeomPF(kIgeomPFExchangerType) != kStandardCore) return;
    lineStatus(1) = kLineAccepted;

    // The codes of the whole text; the letters V to Z mark their lines.
    std::array<Int, kPatternLength + 1> codes{};
    bool unusedLetter = false;
    Int blanks = 0;  // blanks and "*"
    for (Int p = 1; p <= kPatternLength; ++p) {
        const Int c = CodeOf(exchangeArea.layerPattern.texts(LineOf(p))(p - kLineLength * (LineOf(p) - 1)));
        if (c >= kFirstUnusedLetter && c <= kLastLetter) {
            lineStatus(LineOf(p)) = kLineInError;
            unusedLetter = true;
        }
        if (c == kBlankLayerCode || c == kStar) ++blanks;
        codes[p] = c > kBlankLayerCode ? kNotAllowed : c;
    }
    if (unusedLetter) {
        RecordMessage(msg::PatternLetterNotAllowed, status, kLayerTypes, 0, 0, 0, 0.0, 0.0, 0.0, 0.0);
        return;
    }
    if (blanks == kPatternLength) {
        am.IgeomPF(kIgeomPFPatternLayers) = 0;  // no pattern
        RequirePatternForMultiLayer(mode, status);
        return;
    }

    PatternDecoder decoder(codes);
    switch (decoder.Decode()) {
        case Outcome::CharacterError:
            RecordMessage(msg::PatternCharacterNotAllowed, status, decoder.errorPosition, 0, 0, 0, 0.0, 0.0, 0.0, 0.0);
            lineStatus(decoder.tokenLine) = kLineInError;
            return;
        case Outcome::TooManyLayers:
            RecordMessage(msg::PatternTooManyLayers, status, kMaxLayers, 0, 0, 0, 0.0, 0.0, 0.0, 0.0);
            return;
        case Outcome::Decoded: break;
    }

    // Letters become their layer types; digits and "*" are theirs already.
    for (Int i = 1; i <= kMaxLayers; ++i) {
        const Int code = decoder.Layer(i);
        am.LayerTypeSequence(i) = code > kStar ? code - (kPatternFirstLetter - 1) : code;
    }
    Int n = decoder.Layers();

    // Symmetry: the code the pattern implies is the default of 105.6.
    Int symmetry = kNoSymmetry;
    if (n > 0) {
        am.IgeomPF(kIgeomPFSymmetry) = decoder.symmetryFlag + 1;
        const Int highest = mode == kCalculationModeMultiLayer ? kMirroredDoubled : kPatternNotUsed;
        CheckInputItem({kInputGroupExchanger, 105, 6}, ItemRule::IntegerDefault,
                       CodeList(kNoSymmetry, kMirrored, kMirroredDoubled, highest), am.IgeomPF(kIgeomPFSymmetry),
                       status);
        symmetry = am.IgeomPF(kIgeomPFSymmetry);
    }
    if (symmetry == kPatternNotUsed) return;

    // Only a multi-layer calculation with the full flow distribution takes the
    // pattern in full; every other reader applies the symmetry code itself.
    Int flowDistribution = 0;
    CheckInputItem({kInputGroupOptions, 20, 6}, ItemRule::Screen, CodeList(1, 2), flowDistribution, status);
    if (mode == kCalculationModeMultiLayer && flowDistribution == kFullFlowDistribution &&
        (symmetry == kMirrored || symmetry == kMirroredDoubled)) {
        RecordMessage(msg::SymmetricPatternInFull, status, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0);
        am.IgeomPF(kIgeomPFSymmetry) = kNoSymmetry;
        if (!Mirror(symmetry, n)) {
            RecordMessage(msg::PatternTooManyLayers, status, kMaxLayers, 0, 0, 0, 0.0, 0.0, 0.0, 0.0);
            return;
        }
    }

    // Layers per type, up to the first "0"; the number of layers and the
    // walls between and around them.
    IntArray1<kLayerTypes> perType{};
    Int highestType = 0;
    Int lowestType = kLayerTypes + 1;
    for (Int i = 1; i <= kMaxLayers && am.LayerTypeSequence(i) > 0; ++i) {
        const Int type = am.LayerTypeSequence(i);
        perType(type) += 1;
        highestType = std::max(highestType, type);
        lowestType = std::min(lowestType, type);
    }
    if (lowestType == kStarLayerType && highestType == kStarLayerType) {
        am.IgeomPF(kIgeomPFPatternLayers) = 0;  // only "*" layers: no pattern
        highestType = 0;
    } else {
        for (Int t = 1; t <= kLayerTypes; ++t) am.IgeomLay(kIgeomLayPatternLayers, t) = perType(t);
        am.IgeomPF(kIgeomPFPatternLayers) = n;
        am.IgeomPF(kIgeomPFWalls) = n + 1;
    }
    const Int layerTypes = am.Ioption(kIoptionLayerTypeCount);
    if (highestType > layerTypes)
        RecordMessage(msg::PatternLayerTypeUndefined, status, highestType, layerTypes, 0, 0, 0.0, 0.0, 0.0, 0.0);

    RequirePatternForMultiLayer(mode, status);
}

}  // namespace pf
