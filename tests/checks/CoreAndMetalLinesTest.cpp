#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/InputChecks.hpp"
#include "properties/MetalConductivity.hpp"
#include "stores/Codes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/run/words/ThermosiphonCircuitTableWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

using Item = InputItemFixture::GivenItem;

class CoreAndMetalLinesTest : public InputItemFixture {
protected:
    //! A rating run of a standard core, streams entering at 300 K and 100 K.
    void SetUp() override {
        InputItemFixture::SetUp();
        arrayModel.IgeomPF(kIgeomPFExchangerType) = kStandardCore;
        arrayModel.Ioption(kIoptionCalculationMode) = kCalculationModeMultiStream;
        arrayModel.Ioption(kIoptionLayerStructure) = 1;
        arrayModel.Ioption(kIoptionStreamCount) = 2;
        arrayModel.Aoption(kAoptionHighestInletTemperature) = 300;
        arrayModel.Aoption(kAoptionLowestInletTemperature) = 100;
    }
    void Run(const std::vector<Item>& given) {
        Give(given);
        CheckCoreAndMetalLines(status);
    }
};

// --- Metal and conductivities ------------------------------------------------

struct MetalCase {
    const char* label;
    std::vector<Item> given;
    Int metal;
    Real highest;   //!< Aoption 8 [W/(m K)]
    Real lowest;    //!< Aoption 9
    Int statusB;    //!< of 105.3
    Int statusA;    //!< of 105.4
    Int givenFlag;  //!< Ioption 27
};

void PrintTo(const MetalCase& c, std::ostream* os) { *os << c.label; }

const MetalCase kMetalCases[] = {
    {"AluminiumDefaults", {}, kMetalAluminium, 165, 148, 2, 2, 0},
    {"TitaniumDefaults", {{105, 1, 3}}, kMetalTitanium, 22, 19, 2, 2, 0},
    {"StainlessDefaults", {{105, 1, 2}}, kMetalStainless, 15, 9.4, 2, 2, 0},
    {"UnknownMetalRefusedKeepsAluminium", {{105, 1, 4}}, kMetalAluminium, 165, 148, 2, 2, 0},
    {"GivenLowConductivityWarnsAndIsUsed", {{105, 3, 15}}, kMetalAluminium, 15, 148, 5, 2, 1},
    {"GivenLowestOnly", {{105, 4, 120}}, kMetalAluminium, 165, 120, 2, 4, 1},
    {"RefusedConductivityStillMarksGiven", {{105, 4, 20000}}, kMetalAluminium, 165, 148, 2, 6, 1},
};

class MetalTest : public CoreAndMetalLinesTest, public ::testing::WithParamInterface<MetalCase> {};

TEST_P(MetalTest, TakesTheConductivitiesFromTheMetalTable) {
    const MetalCase& c = GetParam();
    Give(104, 5, 1, 1.0);  // core width, so that nothing else is missing
    Run(c.given);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFMetal), c.metal);
    EXPECT_DOUBLE_EQ(arrayModel.Aoption(kAoptionConductivityB), c.highest);
    EXPECT_DOUBLE_EQ(arrayModel.Aoption(kAoptionConductivityA), c.lowest);
    EXPECT_EQ(StatusOf(105, 3, 1), c.statusB);
    EXPECT_EQ(StatusOf(105, 4, 1), c.statusA);
    EXPECT_EQ(arrayModel.Ioption(kIoptionConductivityGiven), c.givenFlag);
}

INSTANTIATE_TEST_SUITE_P(Cases, MetalTest, ::testing::ValuesIn(kMetalCases),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Widths, side bars and sheets ---------------------------------------------

struct Dimension {
    Real value;  //!< [m], NotGivenReal when not set
    Int status;  //!< ItemStatus of its item
};

struct WidthCase {
    const char* label;
    Int mode;
    std::vector<Item> given;
    Dimension sideBar;    //!< AgeomPF 4, 103.3
    Dimension core;       //!< AgeomPF 2, 104.5
    Dimension effective;  //!< AgeomPF 5, 103.1
    Int errors;
    Int warnings;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.label; }

const WidthCase kWidthCases[] = {
    // The effective width alone: a side bar of 16 mm on either side (a tenth of
    // the width would be more), the core width 2 x 16 mm wider.
    {"EffectiveWidthOnly", 1, {{103, 1, 0.9}}, {0.016, 2}, {0.932, 2}, {0.9, 4}, 0, 0},
    {"CoreWidthOnly", 1, {{104, 5, 1.0}}, {0.016, 2}, {1.0, 4}, {0.968, 2}, 0, 0},
    // A narrow core: the side bar default is a tenth of the width. The width
    // looked at for that default is expected from 0.2 m on: its screening
    // counts a warning of its own.
    {"NarrowCoreSideBarIsATenth", 1, {{104, 5, 0.12}}, {0.012, 2}, {0.12, 4}, {0.096, 2}, 0, 1},
    // Both widths: the side bar takes half their difference; the effective
    // width is first held against the core width less two default side bars.
    {"BothWidthsSideBarFromTheirDifference", 1, {{104, 5, 1.0}, {103, 1, 0.95}}, {0.025, 2}, {1.0, 4}, {0.95, 5}, 0, 1},
    {"BothWidthsAgreeingSideBar",
     1,
     {{104, 5, 1.0}, {103, 1, 0.95}, {103, 3, 0.0254}},
     {0.0254, 4},
     {1.0, 4},
     {0.95, 4},
     0,
     0},
    {"SideBarHalfAMillimetreOffWarns",
     1,
     {{104, 5, 1.0}, {103, 1, 0.95}, {103, 3, 0.0258}},
     {0.0258, 5},
     {1.0, 4},
     {0.95, 4},
     0,
     1},
    {"SideBarAMillimetreOffRefused",
     1,
     {{104, 5, 1.0}, {103, 1, 0.95}, {103, 3, 0.027}},
     {0.025, 6},
     {1.0, 4},
     {0.95, 4},
     1,
     0},
    {"EffectiveWiderThanCoreRefused", 1, {{104, 5, 1.0}, {103, 1, 1.1}}, {0.016, 2}, {1.0, 4}, {0.968, 6}, 1, 0},
    {"NoWidthTwoErrors", 1, {}, {0.016, 2}, {NotGivenReal, 9}, {NotGivenReal, 9}, 2, 0},
    {"CoreWidthRefused", 1, {{104, 5, 20.0}}, {0.016, 2}, {NotGivenReal, 6}, {NotGivenReal, 9}, 2, 0},
    // A design may leave the widths to the sizing; a core width brings the
    // default side bar with it.
    {"DesignWithoutWidths", 4, {}, {NotGivenReal, 1}, {NotGivenReal, 1}, {NotGivenReal, 1}, 0, 0},
    {"DesignCoreWidth", 4, {{104, 5, 1.0}}, {0.016, 2}, {1.0, 4}, {0.968, 2}, 0, 0},
};

class WidthTest : public CoreAndMetalLinesTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(WidthTest, HoldsCoreWidthEffectiveWidthAndSideBarsTogether) {
    const WidthCase& c = GetParam();
    arrayModel.Ioption(kIoptionCalculationMode) = c.mode;
    Run(c.given);
    constexpr Real tolerance = 1e-12;
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFSideBarWidth), c.sideBar.value, tolerance);
    EXPECT_EQ(StatusOf(103, 3, 1), c.sideBar.status);
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFCoreWidth), c.core.value, tolerance);
    EXPECT_EQ(StatusOf(104, 5, 1), c.core.status);
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFEffectiveWidth), c.effective.value, tolerance);
    EXPECT_EQ(StatusOf(103, 1, 1), c.effective.status);
    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(status(kRunWarnings), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Cases, WidthTest, ::testing::ValuesIn(kWidthCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CoreAndMetalLinesTest, RatingDefaultsOfSheetsAndCoreLength) {
    Run({{104, 5, 1.0}});
    EXPECT_DOUBLE_EQ(arrayModel.AgeomPF(kAgeomPFPartingSheetThickness), 0.002);
    EXPECT_EQ(StatusOf(103, 2, 1), 2);
    EXPECT_DOUBLE_EQ(arrayModel.AgeomPF(kAgeomPFCapSheetThickness), 0.005);
    EXPECT_EQ(StatusOf(104, 3, 1), 2);
    EXPECT_EQ(arrayModel.AgeomPF(kAgeomPFCoreLength), NotGivenReal);  // core length may be left open
    EXPECT_EQ(StatusOf(104, 4, 1), 1);
}

TEST_F(CoreAndMetalLinesTest, LayerStructureWithoutPartingSheets) {
    arrayModel.Ioption(kIoptionLayerStructure) = 2;  // no parting sheets
    Run({{104, 5, 1.0}, {103, 2, 0.001}});
    EXPECT_EQ(arrayModel.AgeomPF(kAgeomPFPartingSheetThickness), 0.0);
    EXPECT_EQ(StatusOf(103, 2, 1), 0);  // not looked at
}

// --- Kettle unit ------------------------------------------------------------

struct KettleCase {
    const char* label;
    std::vector<Item> given;
    Real diameter;      //!< AgeomPF 11 [m]
    Real height;        //!< AgeomPF 12 [m]
    Int nozzles;        //!< IgeomPF 8
    Real entrainment;   //!< Aoption 10
    Real liquidHeight;  //!< AgeomPF 15 [m]
};

void PrintTo(const KettleCase& c, std::ostream* os) { *os << c.label; }

const KettleCase kKettleCases[] = {
    {"DefaultsScaleOnTheCoreWidth", {{104, 5, 1.0}}, 2.5, 0.2, 1, 0.05, 1.0},
    {"LiquidHeightFollowsAGivenHeight", {{104, 5, 1.0}, {123, 2, 0.3}}, 2.5, 0.3, 1, 0.05, 1.1},
    {"GivenValuesKept",
     {{104, 5, 0.5}, {123, 1, 1.5}, {123, 3, 2}, {123, 4, 0.02}, {123, 5, 0.9}},
     1.5,
     0.1,
     2,
     0.02,
     0.9},
};

class KettleTest : public CoreAndMetalLinesTest, public ::testing::WithParamInterface<KettleCase> {};

TEST_P(KettleTest, FillsLine123AndTheKettleCircuit) {
    const KettleCase& c = GetParam();
    arrayModel.IgeomPF(kIgeomPFExchangerType) = kKettleUnit;
    arrayModel.Istream(kIstreamType, 1) = kHotStream;
    arrayModel.Istream(kIstreamType, 2) = kThermosiphonStream;  // the boiling stream
    arrayModel.Astream(kAstreamLiquidHead, 2) = 150000;
    Run(c.given);
    const Real w = arrayModel.AgeomPF(kAgeomPFCoreWidth);
    EXPECT_DOUBLE_EQ(arrayModel.AgeomPF(kAgeomPFKettleDiameter), c.diameter);
    EXPECT_DOUBLE_EQ(arrayModel.AgeomPF(kAgeomPFKettleExchangerHeight), c.height);
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFKettleNozzles), c.nozzles);
    EXPECT_DOUBLE_EQ(arrayModel.Aoption(kAoptionMaxEntrainment), c.entrainment);
    EXPECT_DOUBLE_EQ(arrayModel.AgeomPF(kAgeomPFKettleLiquidHeight), c.liquidHeight);
    EXPECT_EQ(status(kRunErrors), 0);
    // Thermosiphon circuit 1: the boiling stream, type 1, calculation
    // option 3, liquid height, inlet at the foot, return at the top of the
    // exchanger, no head losses.
    EXPECT_EQ(arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1), 2);
    EXPECT_EQ(arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitType, 1), 1);
    EXPECT_EQ(arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, 1), 3);
    EXPECT_DOUBLE_EQ(arrayModel.ThermosiphonCircuitTable(kThermosiphonLiquidHeight, 1), c.liquidHeight);
    EXPECT_DOUBLE_EQ(arrayModel.ThermosiphonCircuitTable(kThermosiphonInletHeight, 1), c.height);
    EXPECT_DOUBLE_EQ(arrayModel.ThermosiphonCircuitTable(kThermosiphonReturnHeight, 1), c.height + w);
    EXPECT_DOUBLE_EQ(arrayModel.ThermosiphonCircuitTable(kThermosiphonColumnPressure, 1), 150000);
    EXPECT_EQ(arrayModel.ThermosiphonCircuitTable(kThermosiphonHeadLossIn, 1), 0.0);
    EXPECT_EQ(arrayModel.ThermosiphonCircuitTable(kThermosiphonHeadLossOut, 1), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, KettleTest, ::testing::ValuesIn(kKettleCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The liquid stands in the kettle's shell: a height above its diameter is
// refused, one up to it taken.
TEST_F(CoreAndMetalLinesTest, KettleLiquidAboveItsShellIsRefused) {
    arrayModel.IgeomPF(kIgeomPFExchangerType) = kKettleUnit;
    arrayModel.Istream(kIstreamType, 2) = kThermosiphonStream;
    Run({{104, 5, 1.0}, {123, 1, 0.5}, {123, 5, 0.9}});
    EXPECT_EQ(StatusOf(123, 5, 1), kItemStatusOutsidePermitted);
    EXPECT_EQ(status(kRunErrors), 1);
    status.fill(0);
    Run({{104, 5, 1.0}, {123, 1, 0.5}, {123, 5, 0.5}});
    EXPECT_EQ(StatusOf(123, 5, 1), kItemStatusAccepted);
    EXPECT_EQ(status(kRunErrors), 0);
}

TEST_F(CoreAndMetalLinesTest, StandardCoreLeavesTheKettleItemsAlone) {
    Run({{104, 5, 1.0}, {123, 1, 2.0}});
    EXPECT_EQ(StatusOf(123, 1, 1), 0);
    EXPECT_EQ(arrayModel.AgeomPF(kAgeomPFKettleDiameter), NotGivenReal);
    EXPECT_EQ(arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitType, 1), 0);
}

}  // namespace
}  // namespace pf
