// The layer pattern lines of the simulation results.
#include "simulation/results/LayerPatternLines.hpp"

#include <algorithm>
#include <string_view>

#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

using SR = SimulationResults;

//! The letter of layer type t is the t-th.
constexpr std::string_view kTypeLetters = "ABCDEFGHIJKLMNOPQRSTU";
//! Digit d (1 to 10) of the ruler is character d; 10 shows as 0.
constexpr std::string_view kRulerDigits = "01234567890";
//! The mark of hundred g (1 to 4) of the ruler.
constexpr std::string_view kHundredMarks = "vxxv";

constexpr Int kPatternLines = decltype(PatternLineTexts::patternLines)::Extent1;
constexpr Int kPatternWidth = 360;
constexpr Int kMapSteps = 100;
//! Rows of the stack by banking code (codes above it share the last row), the
//! ruler line, and the line before the first layer type's.
constexpr Int kBankingRows = 3;
constexpr Int kRulerLine = 4;
constexpr Int kLinesBeforeTypes = 4;
constexpr Int kMaxRulerTens = 40;
constexpr Int kHundreds = 4;
constexpr Int kDigitsPerHundred = 10;
constexpr Int kMaxElements = 50;
//! A map walk tries at most this many steps (each element boundary costs one).
constexpr Int kMaxMapSteps = 200;

constexpr char kColon = ':';
constexpr char kDash = '-';
constexpr char kTwoDigitMark = '+';

template <Int N>
void Blank(FixedText<N>& line) {
    line = std::string_view{};
}

//! The character of a map step in an element of `stream` and `elementType`,
//! after `previous`: "-" without a stream, its digit for streams 1 to 9; for
//! two-digit streams the last digit, or "+" where that digit starts a run;
//! distributors show as D, d, R or I.
char MapCharacter(Int stream, Int elementType, char previous) {
    char c = kDash;
    if (stream >= 1 && stream <= 9) {
        c = static_cast<char>('0' + stream);
    } else if (stream >= 10) {
        c = static_cast<char>('0' + stream % 10);
        if (c != previous && previous != kTwoDigitMark) c = kTwoDigitMark;
    }
    switch (elementType) {
        case kInletDistributor: return 'D';
        case kOutletDistributor: return 'd';
        case kRedistributorA:
        case kRedistributorB: return 'R';
        case kIntermediateInlet:
        case kIntermediateOutlet: return 'I';
        default: return c;
    }
}

}  // namespace

void BuildLayerPatternLines() {
    const ArrayModel& am = arrayModel;
    PatternLineTexts& out = simulationResults().PatternLineResults;
    const Int layers = std::min<Int>(am.IgeomPF(kIgeomPFPatternLayers), kPatternWidth);
    const Int types = std::clamp<Int>(am.Ioption(kIoptionLayerTypeCount), 0, static_cast<Int>(kTypeLetters.size()));

    // The stack.
    for (Int i = 1; i <= kPatternLines; ++i) Blank(out.patternLines(i));
    for (Int i = 1; i <= types + kLinesBeforeTypes; ++i) out.patternLines(i)(1) = kColon;
    const Int o = layers == kPatternWidth ? 0 : 1;
    Int firstOnRow[kBankingRows + 1] = {};
    bool mixed[kBankingRows + 1] = {};
    for (Int p = 1; p <= layers; ++p) {
        const Int c = o + p;
        const Int t = am.LayerTypeSequence(p);
        if (t < 1 || t > types) continue;
        const char letter = kTypeLetters[static_cast<std::size_t>(t - 1)];
        const Int banking = am.IgeomLay(kIgeomLayKind, t);
        if (banking >= 1) {
            const Int row = std::min(banking, kBankingRows);
            out.patternLines(row)(c) = letter;
            if (firstOnRow[row] == 0)
                firstOnRow[row] = t;
            else if (firstOnRow[row] != t)
                mixed[row] = true;
        }
        out.patternLines(t + kLinesBeforeTypes)(c) = letter;
        out.patternLines(kRulerLine)(c) = kDash;
    }
    const Int tens = std::min(layers / 10, kMaxRulerTens);
    Int k = 0;
    for (Int g = 1; g <= kHundreds && k < tens; ++g)
        for (Int d = 1; d <= kDigitsPerHundred && k < tens; ++d) {
            ++k;
            out.patternLines(kRulerLine)(10 * k + o) = kRulerDigits[static_cast<std::size_t>(d)];
            out.patternLines(kRulerLine)(10 * k + o - 5) = kHundredMarks[static_cast<std::size_t>(g - 1)];
        }
    if (!mixed[1] && !mixed[2])
        for (Int i = kLinesBeforeTypes + 1; i <= kPatternLines; ++i) Blank(out.patternLines(i));

    // The element maps: one character per hundredth of the core length,
    // sampled at 1.5, 2.5, ... hundredths from end A.
    const Real dz = am.AgeomPF(kAgeomPFCoreLength) / static_cast<Real>(kMapSteps);
    for (Int t = 1; t <= types; ++t) {
        FixedText<kMapSteps>& line = out.layerTypeLines(t);
        Blank(line);
        const Int elements = std::min<Int>(am.IgeomLay(kIgeomLayElements, t), kMaxElements);
        const auto& lists = am.LayerElementLists;
        Real z = 0.5 * dz;
        Int e = 1, n = 0, steps = 0;
        char previous = kDash;
        while (e <= elements && n < kMapSteps && steps < kMaxMapSteps) {
            ++steps;
            z += dz;
            if (z <= lists.Layer_ElementDistance(e, t)) {
                const Int s = lists.Layer_StreamNo(e, t);
                char c = MapCharacter(s, lists.Layer_ElementType(e, t), previous);
                previous = c;
                // A two-digit stream shows its tens digit once, then its last digit.
                if (c == kTwoDigitMark) c = static_cast<char>('0' + s / 10);
                line(n + 1) = c;
                ++n;
            } else {
                ++e;
                z -= dz;
            }
        }
    }
}

}  // namespace pf
