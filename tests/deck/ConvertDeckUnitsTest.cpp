#include <gtest/gtest.h>

#include <cmath>

#include "deck/ConvertDeckUnits.hpp"
#include "deck/PropertyInputStore.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/units/UnitsOfMeasure.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/DeckImportFixture.hpp"

namespace pf {
namespace {

using fixtures::DeckValue;

class ConvertDeckUnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitUnitTables();
        ResetDeckStore();
        ResetPropertyInputStore();
        ClearMessageLog(status_);
        status_.fill(0);
    }
    RunStatus status_{};
};

// One deck value through the conversion to SI and back.
struct Case {
    const char* label;
    Int line;
    Int item;
    Int block;  //!< index of the block's unit code in DeckUnitCodes
    Int code;   //!< the block's unit system
    Real deck;  //!< as the deck gives it
    Real si;    //!< in SI
    Real tolerance;
};

const Case kCases[] = {
    // Side bar width, a small length: 0.625 in = 15.875 mm.
    {"British small length", 103, 3, kGeomUnitCode, 2, 0.625, 0.015875, 1e-15},
    {"SI small length in mm", 103, 3, kGeomUnitCode, 1, 16.0, 0.016, 1e-15},
    // Inlet temperature: deg C, deg F and, with code 4, kelvin as it stands.
    {"SI temperature", 204, 1, kProcUnitCode, 1, 26.85, 300.0, 1e-12},
    {"British temperature", 204, 1, kProcUnitCode, 2, 68.0, 293.15, 1e-9},  // 20 deg C
    {"absolute temperature", 204, 1, kProcUnitCode, 4, 300.0, 300.0, 0.0},
    // Flow in kg/h and lb/h.
    {"SI mass flow", 202, 2, kProcUnitCode, 1, 3600.0, 1.0000008, 1e-12},
    {"metric pressure", 204, 3, kProcUnitCode, 3, 2.0, 196133.0, 1e-9},
    // Fin frequency in fins/in; option items carry no unit.
    {"British fin frequency", 703, 3, kFinsUnitCode, 2, 18.0, 708.66, 1e-9},
    {"code of a line without a unit", 102, 2, kGeomUnitCode, 2, -1.0, -1.0, 0.0},
    {"heat leak of the options block", 22, 1, kOptsUnitCode, 1, 2.0, 2000.0, 1e-12},
    // The heat leak in Btu/h and the fouling resistance in h ft2 F/Btu of
    // British blocks, against the exact definitions (1 Btu = 1055.05585262
    // J, 1 ft = 0.3048 m, 1 F = 5/9 K): 10000 Btu/h = 2930.7107 W and 0.001
    // h ft2 F/Btu = 1.7611018e-4 m2 K/W, within the tables' five-digit
    // factors (0.29307 and 0.17611).
    {"British heat leak", 22, 1, kOptsUnitCode, 2, 10000.0, 2930.7107017, 0.02},
    {"British fouling resistance", 204, 5, kProcUnitCode, 2, 0.001, 1.7611018e-4, 1e-9},
    // Line 122's items 7-12 take the kinds of line 123, which has none.
    {"second part of line 122 stays", 122, 9, kGeomUnitCode, 1, 40.0, 40.0, 0.0},
    {"first part of line 121 converts", 121, 3, kGeomUnitCode, 1, 40.0, 0.04, 1e-15},
    {"inter-pass velocity heads stay", 136, 8, kGeomUnitCode, 2, 1.5, 1.5, 0.0},
    {"not given never scaled", 204, 1, kProcUnitCode, 2, NotGivenReal, NotGivenReal, 0.0},
};

class ConvertDeckValueCases : public ConvertDeckUnitsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ConvertDeckValueCases, ConvertsToSIAndBackToTheDecksNumber) {
    const Case& c = GetParam();
    const Int set = 5;
    deckStore.DeckUnitCodes(c.block) = c.code;
    DeckValue(c.line, c.item, set) = c.deck;

    ConvertDeckUnits(kDeckToSI, 0, status_);
    EXPECT_NEAR(DeckValue(c.line, c.item, set), c.si, c.tolerance);

    ConvertDeckUnits(kSIToDeckWithoutComponents, 0, status_);
    EXPECT_NEAR(DeckValue(c.line, c.item, set), c.deck, std::fabs(c.deck) * 1e-14);
    EXPECT_EQ(status_(kRunErrors), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertDeckValueCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.label; *p != '\0'; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
                             return name;
                         });

// Every value of every section, there and back in British units: the deck
// store holds the deck's own numbers again.
TEST_F(ConvertDeckUnitsTest, ARoundTripRestoresEveryValueSection) {
    deckStore.DeckUnitCodes.fill(2);
    Real x = 0.75;
    auto fill = [&x](auto& table) {
        for (Int k = 1; k <= table.size(); ++k) {
            x = std::fmod(x * 7.31 + 0.137, 97.0);
            table.flat(k) = x - 40.0;
        }
    };
    fill(deckStore.DeckOptionValues);
    fill(deckStore.DeckExchangerValues);
    fill(deckStore.DeckCircuitValues);
    fill(deckStore.DeckStreamGeometryValues);
    fill(deckStore.DeckStreamPassValues);
    fill(deckStore.DeckDistributorValues);
    fill(deckStore.DeckStreamProcessValues);
    fill(deckStore.DeckFinValues);
    fill(deckStore.DeckLayerStreamValues);
    fill(deckStore.DeckLayerFractionValues);
    fill(deckStore.DeckLayerSequenceValues);
    const DeckStore before = deckStore;

    ConvertDeckUnits(kDeckToSI, 0, status_);
    EXPECT_NE(deckStore.DeckStreamProcessValues, before.DeckStreamProcessValues);
    ConvertDeckUnits(kSIToDeckWithoutComponents, 0, status_);

    auto near = [](const auto& a, const auto& b) {
        for (Int k = 1; k <= a.size(); ++k)
            if (std::fabs(a.flat(k) - b.flat(k)) > 1e-12 * std::fabs(b.flat(k))) return false;
        return true;
    };
    EXPECT_TRUE(near(deckStore.DeckOptionValues, before.DeckOptionValues));
    EXPECT_TRUE(near(deckStore.DeckExchangerValues, before.DeckExchangerValues));
    EXPECT_TRUE(near(deckStore.DeckCircuitValues, before.DeckCircuitValues));
    EXPECT_TRUE(near(deckStore.DeckStreamGeometryValues, before.DeckStreamGeometryValues));
    EXPECT_TRUE(near(deckStore.DeckStreamPassValues, before.DeckStreamPassValues));
    EXPECT_TRUE(near(deckStore.DeckDistributorValues, before.DeckDistributorValues));
    EXPECT_TRUE(near(deckStore.DeckStreamProcessValues, before.DeckStreamProcessValues));
    EXPECT_TRUE(near(deckStore.DeckFinValues, before.DeckFinValues));
    EXPECT_EQ(deckStore.DeckLayerStreamValues, before.DeckLayerStreamValues);
    EXPECT_EQ(deckStore.DeckLayerFractionValues, before.DeckLayerFractionValues);
    EXPECT_EQ(deckStore.DeckLayerSequenceValues, before.DeckLayerSequenceValues);
    // Rows 8 and 9 of the options are never filled, so never converted.
    EXPECT_EQ(deckStore.DeckOptionValues(1, 8), before.DeckOptionValues(1, 8));
}

TEST_F(ConvertDeckUnitsTest, NotesAConversionWithoutWarnings) {
    ConvertDeckUnits(kDeckToSI, 0, status_);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), msg::DeckConverted.number);
    EXPECT_EQ(messageLog.severities(1), kSeverityNote);
    EXPECT_EQ(status_(kRunWarnings), 0);
}

TEST_F(ConvertDeckUnitsTest, OnTheWayBackABlockWithoutUnitSystemTakesTheDefault) {
    deckStore.DeckUnitCodes(kGeomUnitCode) = 0;
    DeckValue(103, 3) = 0.015875;
    ConvertDeckUnits(kSIToDeckWithoutComponents, 2, status_);
    EXPECT_EQ(deckStore.DeckUnitCodes(kGeomUnitCode), 2);
    EXPECT_NEAR(DeckValue(103, 3), 0.625, 1e-12);
    // A block code of 0 on the way in is SI already.
    deckStore.DeckUnitCodes(kGeomUnitCode) = 0;
    ConvertDeckUnits(kDeckToSI, 0, status_);
    EXPECT_NEAR(DeckValue(103, 3), 0.625, 1e-12);
}

// The stream property data go to SI with the deck; an import converts back
// without them (they stay in SI), a batch run with them.
TEST_F(ConvertDeckUnitsTest, StreamPropertyDataGoToSIWithTheDeck) {
    PropertyInputStore& p = propertyInputStore();
    p.StreamDataSetCount = 1;
    p.StreamDataSetUnitCodes(1) = 1;       // SI user units: deg C, bar
    p.StreamDataSetRows(1, 1, 1) = 1.0;    // line 302: stream 1
    p.StreamDataSetRows(1, 2, 1) = 2.0;    // line 303: 2 bar
    p.StreamDataSetRows(1, 28, 1) = 20.0;  // line 321: one curve point at 20 deg C
    DeckValue(103, 3) = 16.0;
    ConvertDeckUnits(kDeckToSI, 0, status_);
    EXPECT_EQ(DeckValue(103, 3), 0.016);
    EXPECT_NEAR(p.StreamDataSetRows(1, 28, 1), 293.15, 1e-12);
    EXPECT_NEAR(p.StreamDataSetRows(1, 2, 1), 200000.0, 1e-9);

    ConvertDeckUnits(kSIToDeckWithoutComponents, 0, status_);
    EXPECT_DOUBLE_EQ(DeckValue(103, 3), 16.0);
    EXPECT_NEAR(p.StreamDataSetRows(1, 28, 1), 293.15, 1e-12);

    ConvertDeckUnits(kSIToDeck, 0, status_);
    EXPECT_NEAR(p.StreamDataSetRows(1, 28, 1), 20.0, 1e-12);
    EXPECT_NEAR(p.StreamDataSetRows(1, 2, 1), 2.0, 1e-15);
}

}  // namespace
}  // namespace pf
