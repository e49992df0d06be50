// Tests of the layer pattern lines against golden lines: the stack by
// banking row with its ruler, a full stack of 360 layers, a short stack
// without ruler, mixed rows, and the element maps of one- and two-digit
// streams and distributors.
#include "simulation/results/LayerPatternLines.hpp"

#include <gtest/gtest.h>

#include <string>

#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {
namespace {

std::string Pattern(Int line) {
    return std::string(simulationResults().PatternLineResults.patternLines(line).trimmed());
}
std::string Map(Int t) { return std::string(simulationResults().PatternLineResults.layerTypeLines(t).trimmed()); }

//! A stack of `layers` alternating types 1 and 2, with banking codes `b1` and `b2`.
void Stack(Int layers, Int b1, Int b2) {
    ClearArrayModel();
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionLayerTypeCount) = 2;
    am.IgeomPF(kIgeomPFPatternLayers) = layers;
    am.IgeomLay(kIgeomLayKind, 1) = b1;
    am.IgeomLay(kIgeomLayKind, 2) = b2;
    for (Int p = 1; p <= layers; ++p) am.LayerTypeSequence(p) = p % 2 == 1 ? 1 : 2;
}

TEST(LayerPatternLines, TwelveLayersOnTwoRowsWithTheirRuler) {
    Stack(12, 1, 2);
    BuildLayerPatternLines();
    EXPECT_EQ(Pattern(1), ":A A A A A A");
    EXPECT_EQ(Pattern(2), ": B B B B B B");
    EXPECT_EQ(Pattern(3), ":");
    EXPECT_EQ(Pattern(4), ":----v----1--");
    // No row mixed: the per-type lines are blank.
    for (Int line = 5; line <= 25; ++line) EXPECT_EQ(Pattern(line), "") << line;
}

TEST(LayerPatternLines, MixedRowKeepsThePerTypeLines) {
    Stack(4, 1, 1);
    BuildLayerPatternLines();
    EXPECT_EQ(Pattern(1), ":ABAB");
    EXPECT_EQ(Pattern(4), ":----");  // fewer than 10 layers: no ruler
    EXPECT_EQ(Pattern(5), ":A A");
    EXPECT_EQ(Pattern(6), ": B B");
    EXPECT_EQ(Pattern(7), "");
}

// 360 layers start in column 1, over the ":"; the ruler's last digit (36
// tens: hundred 4, digit 6) lands in column 360.
TEST(LayerPatternLines, FullStackStartsInColumnOne) {
    Stack(360, 1, 2);
    BuildLayerPatternLines();
    const auto& line4 = simulationResults().PatternLineResults.patternLines(4);
    EXPECT_EQ(Pattern(1).substr(0, 4), "A A ");
    EXPECT_EQ(Pattern(2).substr(0, 4), ":B B");  // column 1 holds an A, on row 1
    EXPECT_EQ(line4.view().substr(0, 12), "----v----1--");
    EXPECT_EQ(line4(360), '6');
    EXPECT_EQ(line4(355), 'v');
    EXPECT_EQ(line4(105), 'x');
    EXPECT_EQ(line4(100), '0');
}

// Element maps over a 1 m core (samples at 0.015, 0.025, ... m): stream 12
// to 0.06 m gives five characters "12222"; stream 20 "20000"; an inlet
// distributor of stream 3, a zone of stream 3 and an empty element.
TEST(LayerPatternLines, ElementMapsOfTwoDigitStreamsAndDistributors) {
    ClearArrayModel();
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionLayerTypeCount) = 3;
    am.AgeomPF(kAgeomPFCoreLength) = 1.0;
    auto& lists = am.LayerElementLists;
    auto element = [&](Int t, Int e, Int stream, Int type, Real farEnd) {
        lists.Layer_StreamNo(e, t) = stream;
        lists.Layer_ElementType(e, t) = type;
        lists.Layer_ElementDistance(e, t) = farEnd;
        am.IgeomLay(kIgeomLayElements, t) = e;
    };
    element(1, 1, 12, kZone, 0.06);
    element(2, 1, 20, kZone, 0.06);
    element(3, 1, 3, kInletDistributor, 0.03);
    element(3, 2, 3, kZone, 0.05);
    element(3, 3, 0, kEndBar, 0.07);
    BuildLayerPatternLines();
    EXPECT_EQ(Map(1), "12222");
    EXPECT_EQ(Map(2), "20000");
    EXPECT_EQ(Map(3), "DD33--");
}

}  // namespace
}  // namespace pf
