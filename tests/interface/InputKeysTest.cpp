/*
 * Moves input values between a host's key maps and the engine's item store in both directions and
 * compares what lands where. It starts with the key tables themselves: unique texts, walk order
 * and element counts. Single values then go in to check the place a key is bound to, and a
 * distinct value goes through every element of both tables and back. The remaining tests set a
 * user's value against the store's on export, and follow statuses, padded names, refused texts and
 * aliases. The store is shared global state, so a test clears it before a transfer; otherwise
 * values and refusals of an earlier case would count in the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "interface/HostValueExchange.hpp"
#include "interface/InputArrayKeys.hpp"
#include "interface/InputScalarKeys.hpp"
#include "run/ClearInputItemStore.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "tests/common/HostMaps.hpp"

namespace pf {
namespace {

using pfbridge::ArrayMap;
using pfbridge::FormatSI;
using pfbridge::HostValue;
using pfbridge::ScalarMap;

using fixtures::Element;
using fixtures::Scalar;

//! The values of every input item that holds one, with how often each occurs.
std::map<Real, int> GivenStoreValues() {
    // Keyed by value, so the map's size is the number of distinct values in the store, and a count
    // above 1 shows a value that landed in several elements.
    std::map<Real, int> given;
    for (Int group : InputGroupNumbers) {
        // The lambda is generic because the groups may differ in type; it needs just Size and a
        // flat index running from 1 to Size.
        VisitInputGroup(exchangeArea.items, group, [&](auto& g) {
            for (Int k = 1; k <= g.Size; ++k)
                if (g.values.flat(k) != NotGivenReal) ++given[g.values.flat(k)];
        });
    }
    return given;
}

// The order holds indexes into the table, so the position returned is a place in the walk and not
// a row number.
template <typename Table>
std::size_t WalkPosition(const Table& table, const auto& order, std::string_view key) {
    for (std::size_t p = 0; p < order.size(); ++p)
        if (table[order[p]].key == key) return p;
    // A missing key is recorded as a failure here, because the position returned after it, one
    // past the end, could still satisfy a comparison in the caller.
    ADD_FAILURE() << "no key " << key;
    return order.size();
}

// --------------------------------------------------------------- the tables

TEST(InputKeyTables, HoldEachKeyOnceWithTheHostsTexts) {
    // The insertion reports false for a text already in the set, which names the duplicate key;
    // the sizes below then fix how many keys there are.
    std::set<std::string> scalars, arrays;
    for (const auto& r : InputScalarKeys) EXPECT_TRUE(scalars.insert(r.key).second) << r.key;
    for (const auto& r : InputArrayKeys) EXPECT_TRUE(arrays.insert(r.key).second) << r.key;
    EXPECT_EQ(scalars.size(), 79u);
    EXPECT_EQ(arrays.size(), 224u);
    // Texts kept as the host spells them, blanks and odd capitals included.
    for (const char* key : {"TSspec_Column pressure", "ReDist_HeaderType", "Redist_Type", "StrCalc_HTCoption",
                            "Generic_SubchannelHDiam", "StrCalc_UApressureVariation", "Fin_HardwayReFCJ", "Calc_Title"})
        EXPECT_EQ(arrays.count(key), 1u) << key;
    for (const char* key : {"Calc_VYIoutput", "PFkettle_IntDiameter", "Exch_NumThSiphStreams", "OutputRepMess"})
        EXPECT_EQ(scalars.count(key), 1u) << key;
}

// The walk order is more than presentation: where two array keys share a store element, the one
// walked later supplies the value that stays.
TEST(InputKeyTables, AreWalkedInFoldedCharacterOrder) {
    EXPECT_STREQ(InputScalarKeys[InputScalarKeyWalkOrder.front()].key, "Calc_AreaFactor");
    EXPECT_STREQ(InputScalarKeys[InputScalarKeyWalkOrder.back()].key, "TSspec_CondensingAdjust");
    EXPECT_STREQ(InputArrayKeys[InputArrayKeyWalkOrder.front()].key, "Calc_LayerFlowStream");
    EXPECT_STREQ(InputArrayKeys[InputArrayKeyWalkOrder.back()].key, "TSspec_Type");
    const auto& t = InputArrayKeys;
    const auto& o = InputArrayKeyWalkOrder;
    // Both keys begin with DistIn, so underscore is compared with the A of Alt. Folded to lower
    // case, underscore comes before a; folded to upper case it would come after A and the order
    // would turn round.
    EXPECT_LT(WalkPosition(t, o, "DistIn_FinNoPad1"), WalkPosition(t, o, "DistInAlt_FinNoPad1"));
    // This pair and the next one also settle aliases: DistInAlt_Type and Calc_RelativeLayerFlowS
    // come later and so win their shared elements.
    EXPECT_LT(WalkPosition(t, o, "DistInAlt_StreamNo"), WalkPosition(t, o, "DistInAlt_Type"));
    EXPECT_LT(WalkPosition(t, o, "Calc_RelativeLayerFlow"), WalkPosition(t, o, "Calc_RelativeLayerFlowS"));
    // Folding interleaves the two spellings of the redistributor family.
    EXPECT_LT(WalkPosition(t, o, "Redist_HeaderLocation"), WalkPosition(t, o, "ReDist_HeaderNo"));
    // Without folding, the capital D would put the ReDist spellings ahead of all the Redist ones,
    // and the comparison above would fail.
    EXPECT_LT(WalkPosition(t, o, "ReDist_HeaderType"), WalkPosition(t, o, "Redist_LengthA"));

    EXPECT_TRUE(KeyWalkLess("A_b", "ab")) << "underscore before letters";
    EXPECT_TRUE(KeyWalkLess("x y", "x_y")) << "blank before underscore";
    // Unfolded, the capital Z would sort before the small a and this would be true.
    EXPECT_FALSE(KeyWalkLess("Zeta", "alpha")) << "letters folded to lower case";
    EXPECT_TRUE(KeyWalkLess("Fin", "fin_a")) << "a prefix first";
}

// The counts are products of sets and elements per set: 1050 is 21 layer types of 50 elements, 638
// is 58 layers of 11 items, 320 is 20 fins of 16 points and 120 is 12 pipework entries of 10.
TEST(InputKeyTables, BindEachArrayKeyOverItsHostElements) {
    const std::pair<const char*, Int> cases[] = {
        {"Calc_SplitDistanceFromA", 6},
        {"Calc_LayerFlowStream", 58},
        {"Calc_RelativeLayerFlow", 638},
        {"Calc_RelativeLayerFlowS", 638},
        {"TSspec_Type", 3},
        {"StrDesign_MainFin", 20},
        {"DistIn_Type", 20},
        {"Layer_NumLayers", 21},
        {"Layer_ElementType", 1050},
        {"MCHE_TubeGap", 3},
        {"MCHEstrm_AreaTotal", 20},
        {"Strm_FlowRate", 20},
        {"Fin_Height", 20},
        {"Fin_ColburnJ", 320},
        {"Pipework_ForType", 12},
        {"PipeIn_ID", 120},
        {"PipeOut_Type", 120},
        {"Exch_LayerPattern", 8},
        {"Strm_Name", 20},
        {"Fin_Name", 20},
        {"PFFileName", 8},
    };
    for (auto [key, count] : cases) {
        // The key is compared as a string_view, since comparing the two char pointers would
        // compare addresses and not texts.
        const auto* row = std::find_if(InputArrayKeys.begin(), InputArrayKeys.end(),
                                       [&](const auto& r) { return std::string_view(r.key) == key; });
        // This must stop the test, because the row is dereferenced next.
        ASSERT_NE(row, InputArrayKeys.end()) << key;
        EXPECT_EQ(InputArrayKeyElementCount(*row), count) << key;
    }
}

// ------------------------------------------------------------ the bindings

struct ScalarLocation {
    const char* key;
    // The order follows the line number and not the accessors: GetItemValue takes the item before
    // the slot, so the call below swaps the two.
    Int group, slot, item;  //!< line.item as group, line slot and item
};

TEST(ExchangeInputScalars, BindsEachKeyToItsLineAndItem) {
    const ScalarLocation cases[] = {
        {"Calc_Mode", 1, 1, 6},                     // 010.6
        {"Calc_OutputMetalTemperatures", 1, 2, 4},  // 011.4
        {"Design_TraceOutput", 1, 3, 3},            // 012.3
        {"Calc_FlowDistribution", 1, 4, 6},         // 020.6
        {"TSspec_CondensingAdjust", 1, 5, 5},       // 021.5
        {"Calc_AreaFactor", 1, 6, 4},               // 022.4
        {"Calc_Debug", 1, 11, 5},                   // 027.5
        {"OutputRepMess", 1, 13, 3},                // 029.3
        {"CallingProgram", 1, 14, 1},               // 030.1
        {"DisplayResultGridResolution", 1, 14, 6},  // 030.6
        {"Exch_NumParallel", 2, 1, 1},              // 102.1
        {"Exch_ThConB", 2, 4, 3},                   // 105.3
        {"Exch_ThConA", 2, 4, 4},                   // 105.4
        {"Exch_NumLayerGroups", 2, 6, 1},           // 107.1
        {"MCHE_NumShells", 2, 7, 2},                // 108.2
        {"PFkettle_LiquidHeight", 2, 9, 5},         // 123.5
    };
    for (const auto& c : cases) {
        // Clearing for each case lets the count of given values below speak for this key alone.
        ClearInputItemStore();
        ScalarMap map;
        // 123.25 has an exact binary form, so the value read back can be compared for equality.
        map.Set(c.key, "123.25");
        ExchangeInputScalars(&map, kHostToEngine, false);
        EXPECT_EQ(GetItemValue(c.group, c.item, c.slot, 1), 123.25) << c.key;
        // One distinct value means that nothing else was written to the store beside the expected
        // item.
        EXPECT_EQ(GivenStoreValues().size(), 1u) << c.key;
    }
}

struct ArrayLocation {
    const char* key;
    // Host elements count from 1 and run through a whole set before the next set begins.
    int element;
    Int group, slot, item, set;  //!< line.item of a set (group 7: the layer in the slot)
};

// For the tables of points, the element gives both set and item, with items six apart from point
// to point. Fin_ReynoldsNo 16 is point 16 of fin 1, item 1 + 15 x 6 = 91; Fin_ColburnJ 17 is point
// 1 of fin 2, item 3. Layer_ElementType 1050 is element 50 of layer type 21, item 1 + 49 x 6 =
// 295. In group 7 the layer is the slot: Calc_RelativeLayerFlow 638 is 57 full layers of 11 plus
// 11, so slot 58 and item 11.
TEST(ExchangeInputArrays, BindsEachElementToItsLineItemAndSet) {
    const ArrayLocation cases[] = {
        {"Fin_ReynoldsNo", 16, 9, 1, 91, 1},            // 710.91 of fin 1
        {"Fin_ColburnJ", 17, 9, 1, 3, 2},               // 710.3 of fin 2
        {"Fin_FrictionFactor", 320, 9, 1, 92, 20},      // 710.92 of fin 20
        {"Layer_StreamNo", 51, 11, 1, 5, 2},            // 151.5 of layer type 2
        {"Layer_ElementType", 1050, 11, 1, 295, 21},    // 151.295 of layer type 21
        {"PipeOut_NumParallel", 10, 14, 1, 60, 1},      // 722.60 of pipework entry 1
        {"PipeIn_Type", 11, 13, 1, 1, 2},               // 721.1 of pipework entry 2
        {"Strm_FlowRate", 3, 6, 1, 2, 3},               // 202.2 of stream 3
        {"Strm_DrawOffQuality", 20, 6, 24, 6, 20},      // 225.6 of stream 20
        {"StrSpec_SimulationType", 7, 6, 16, 5, 7},     // 217.5 of stream 7
        {"MCHEstrm_AreaTotal", 4, 22, 10, 1, 4},        // 190.1 of stream 4
        {"MCHEstrm_TubeMassShell2", 20, 22, 6, 2, 20},  // 196.2 of stream 20
        {"MCHE_TubeLengthShell", 3, 21, 6, 2, 3},       // 186.2 of shell 3
        {"Calc_SplitDistanceFromA", 6, 1, 12, 6, 1},    // 028.6
        {"TSspec_Column pressure", 2, 3, 1, 5, 2},      // 124.5 of circuit 2
        {"TSspec_Type", 3, 3, 2, 3, 3},                 // 125.3 of circuit 3
        {"StrDesign_MainFin6", 20, 4, 4, 5, 20},        // 134.5 of stream 20
        {"Redist_FlowFraction", 5, 5, 4, 6, 5},         // 144.6 of distributor type 5
        {"ReDist_HeaderNo", 1, 5, 6, 6, 1},             // 146.6 of distributor type 1
        {"DistOutAlt_LengthB", 20, 5, 8, 5, 20},        // 148.5 of distributor type 20
        {"Layer_LayerGroupNo", 21, 10, 1, 4, 21},       // 150.4 of layer type 21
        {"Fin_Type", 1, 8, 1, 2, 1},                    // 702.2 of fin 1
        {"Generic_PerformanceData", 20, 8, 4, 6, 20},   // 705.6 of fin 20
        {"Pipework_ForType", 12, 12, 1, 2, 12},         // 720.2 of pipework entry 12
        {"Calc_LayerFlowStream", 5, 7, 5, 1, 1},        // 117.1 of layer 5
        {"Calc_RelativeLayerFlow", 638, 7, 58, 11, 1},  // 117.11 of layer 58
        {"Calc_RelativeLayerFlowS", 12, 7, 2, 1, 1},    // 117.1 of layer 2
    };
    for (const auto& c : cases) {
        ClearInputItemStore();
        ArrayMap map;
        // The value is negative and exact in binary, so it is compared for equality and cannot be
        // mistaken for a count or a code.
        map.Set(c.key, c.element, "-0.125");
        ExchangeInputArrays(&map, kHostToEngine, false);
        EXPECT_EQ(GetItemValue(c.group, c.item, c.slot, c.set), -0.125) << c.key << " element " << c.element;
        EXPECT_EQ(GivenStoreValues().size(), 1u) << c.key;
    }
}

// One distinct value through every input key, into the store and back out.
TEST(InputKeys, RoundTripEveryKeyThroughADistinctStoreElement) {
    ClearInputItemStore();
    ScalarMap scalarsIn;
    // Scalars take -1 to -79 and numeric array elements take row number x 10000 plus the element,
    // from 10001 up. The largest extent, 1050, stays below 10000, so no two elements get the same
    // value and a stray one can be traced to its key.
    for (std::size_t s = 0; s < InputScalarKeys.size(); ++s)
        scalarsIn.Set(InputScalarKeys[s].key, FormatSI(-1.0 - static_cast<double>(s)));
    ArrayMap arraysIn;
    std::size_t pushedNumeric = 0;
    for (std::size_t r = 0; r < InputArrayKeys.size(); ++r) {
        const auto& row = InputArrayKeys[r];
        const Int count = InputArrayKeyElementCount(row);
        for (Int i = 1; i <= count; ++i) {
            // Texts carry their row and element as well, but they do not go to the numeric items,
            // so they are left out of the count below.
            if (row.layout == ArrayKeyLayout::Text)
                arraysIn.Set(row.key, static_cast<int>(i), "K" + std::to_string(r) + "E" + std::to_string(i));
            else
                arraysIn.Set(row.key, static_cast<int>(i), FormatSI(static_cast<double>((r + 1) * 10000 + i)));
        }
        if (row.layout != ArrayKeyLayout::Text) pushedNumeric += static_cast<std::size_t>(count);
    }

    ExchangeInputScalars(&scalarsIn, kHostToEngine, false);
    ExchangeInputArrays(&arraysIn, kHostToEngine, false);

    // Every value lies in one store element; the aliases leave no trace of
    // their own: 117.1 from Calc_LayerFlowStream (58), 117.1-117.11 from
    // Calc_RelativeLayerFlow (its 638 elements, 58 of them unbound) and 147.1
    // from DistInAlt_StreamNo (20).
    const std::map<Real, int> given = GivenStoreValues();
    for (const auto& [value, n] : given) EXPECT_EQ(n, 1) << "value " << value << " in " << n << " elements";
    // Of the 638 elements of Calc_RelativeLayerFlow, 58 have no item and the other 580 are
    // overwritten by Calc_RelativeLayerFlowS, so all 638 drop out of the sum.
    EXPECT_EQ(given.size(), 79 + pushedNumeric - 58 - 638 - 20);

    // What the host gets back, forced: every element it sent, from the winner
    // of an alias.
    ScalarMap scalarsOut(true);
    // Both maps start empty and are built with true; the export then fills in all keys, unlike the
    // host in the unforced test below, which gets no key it does not hold.
    ArrayMap arraysOut(true);
    ExchangeInputScalars(&scalarsOut, kEngineToHost, true);
    ExchangeInputArrays(&arraysOut, kEngineToHost, true);

    EXPECT_EQ(scalarsOut.Values().size(), 79u);
    for (const auto& r : InputScalarKeys) {
        const HostValue out = Scalar(scalarsOut, r.key);
        EXPECT_EQ(out.text, Scalar(scalarsIn, r.key).text) << r.key;
        EXPECT_EQ(out.source, kSourceEngine) << r.key;
        EXPECT_EQ(out.status, 0) << r.key;
    }

    EXPECT_EQ(arraysOut.Values().size(), 224u);
    for (const auto& row : InputArrayKeys) {
        const std::string key = row.key;
        const Int count = InputArrayKeyElementCount(row);
        // A missing key must end the test here, since the pointer is dereferenced next.
        ASSERT_NE(arraysOut.Find(key), nullptr) << key;
        EXPECT_EQ(static_cast<Int>(arraysOut.Find(key)->elements.size()), count) << key;
        for (Int i = 1; i <= count; ++i) {
            const auto e = static_cast<std::size_t>(i);
            // An element normally comes back with the text that was sent; the branches below
            // replace this for aliases and padded texts.
            std::string expected = Element(arraysIn, key, e).text;
            std::int16_t status = 0;
            if (key == "Calc_LayerFlowStream") {
                // Element e is the first item of layer e, which Calc_RelativeLayerFlowS holds at
                // 11(e - 1) + 1: layer 3 is its element 23.
                expected = Element(arraysIn, "Calc_RelativeLayerFlowS", 11 * (e - 1) + 1).text;
            } else if (key == "Calc_RelativeLayerFlow") {
                // The first of each layer's 11 elements, 1, 12, 23 and so on, has no item behind
                // it and comes back empty. The others show the value of the key walked last.
                expected = (e % 11 == 1) ? "" : Element(arraysIn, "Calc_RelativeLayerFlowS", e).text;
            } else if (key == "DistInAlt_StreamNo") {
                // Both keys share the item, and DistInAlt_Type is walked after DistInAlt_StreamNo.
                expected = Element(arraysIn, "DistInAlt_Type", e).text;
            } else if (row.layout == ArrayKeyLayout::Text) {
                // Texts come back filled with blanks to the full width of their key, so the short
                // text sent has to be widened before comparing.
                expected.resize(static_cast<std::size_t>(ArrayTextWidth(key)), ' ');
                if (key == "Strm_Name" || key == "Fin_Name") status = 4;  // status word 1
            }
            const HostValue out = Element(arraysOut, key, e);
            EXPECT_EQ(out.text, expected) << key << " element " << i;
            // An element that received nothing must not be marked as the engine's.
            EXPECT_EQ(out.source, expected.empty() ? kSourceNotTaken : kSourceEngine) << key << " element " << i;
            EXPECT_EQ(out.status, status) << key << " element " << i;
        }
    }
}

// ------------------------------------------------------- export and status

TEST(InputKeys, AnUnforcedExportKeepsTheHostsOwnNumbersAndMapsStatuses) {
    // The host here mixes sources on purpose: an unforced export may replace a number marked as
    // the engine's, but must leave one marked as the user's.
    ClearInputItemStore();
    ScalarMap scalars;
    scalars.Set("Calc_AreaFactor", "1.5", kSourceUser);
    scalars.Set("Conv_Relaxation", "0.7", kSourceEngine);
    scalars.Set("Calc_Debug", "often", kSourceUser);  // not a number
    ArrayMap arrays;
    arrays.Set("Strm_FlowRate", 1, "10", kSourceUser);
    arrays.Set("Strm_FlowRate", 2, "20", kSourceEngine);
    arrays.Set("Strm_FlowRate", 3, "30", kSourceUser);
    ExchangeInputScalars(&scalars, kHostToEngine, false);
    ExchangeInputArrays(&arrays, kHostToEngine, false);

    EXPECT_EQ(GetItemValue(1, 5, 11, 1), NotGivenReal) << "027.5 not taken";
    // The refusal is kept apart from the value, which stays not given; the export needs it to
    // report status 6.
    EXPECT_TRUE(IsHostValueRejected(1, 5, 11, 1));
    // The host gave three elements, so the streams after them must stay not given.
    for (Int stream = 4; stream <= 20; ++stream) EXPECT_EQ(GetItemValue(6, 2, 1, stream), NotGivenReal);
    EXPECT_EQ(scalars.Find("Calc_AreaFactor")->status, 0) << "no status on import";

    // What the checks might leave behind: defaults and statuses.
    StoreItemStatus(1, 4, 6, 1, 5);  // 022.4 outside the expected range
    // The arguments are group, item, slot, set and value, so this is item 3 in slot 10 of group 1.
    StoreItemValue(1, 3, 10, 1, 0.9);
    StoreItemStatus(1, 3, 10, 1, 2);  // 026.3 defaulted
    StoreItemValue(2, 4, 3, 1, 2.0);
    StoreItemStatus(2, 4, 3, 1, 9);  // 104.4, key not held by the host
    // The store now holds a default for the item whose text was refused; the host must still see
    // its own text and the error status.
    StoreItemValue(1, 5, 11, 1, 2.0);
    StoreItemStatus(1, 5, 11, 1, 3);  // 027.5 defaulted
    StoreItemValue(6, 2, 1, 2, 25.0);
    StoreItemStatus(6, 2, 1, 2, 4);
    StoreItemStatus(6, 2, 1, 3, 6);
    // The host gave nothing for stream 4, so the value can be filled in without overwriting
    // anything.
    StoreItemValue(6, 2, 1, 4, 40.0);
    StoreItemStatus(6, 2, 1, 4, 2);
    // Stream 5 gets a status but no value, to show that the two travel separately.
    StoreItemStatus(6, 2, 1, 5, 9);

    ExchangeInputScalars(&scalars, kEngineToHost, false);
    ExchangeInputArrays(&arrays, kEngineToHost, false);

    // Store statuses 5 and 2 both reach the host as 4. Calc_AreaFactor keeps the user's 1.5,
    // Conv_Relaxation takes 0.9 over the engine's earlier 0.7, and the refused Calc_Debug shows 6.
    const struct {
        const char* key;
        const char* text;
        std::int16_t source, status;
    } scalarCases[] = {
        {"Calc_AreaFactor", "1.5", kSourceUser, 4},
        {"Conv_Relaxation", "0.9", kSourceEngine, 4},
        {"Calc_Debug", "often", kSourceUser, 6},
    };
    for (const auto& c : scalarCases) {
        EXPECT_EQ(Scalar(scalars, c.key).text, c.text) << c.key;
        EXPECT_EQ(Scalar(scalars, c.key).source, c.source) << c.key;
        EXPECT_EQ(Scalar(scalars, c.key).status, c.status) << c.key;
    }
    EXPECT_EQ(scalars.Find("Exch_CoreLength"), nullptr) << "a key the host does not hold gets nothing";

    // Stream 2 belongs to the engine and changes from 20 to 25, while stream 3 keeps the user's 30
    // with status 6. Stream 4 receives 40, yet its source stays not taken, because an unforced
    // export does not mark what it fills in. Stream 5 gets status 9 with an empty text.
    const struct {
        std::size_t element;
        const char* text;
        std::int16_t source, status;
    } arrayCases[] = {
        {1, "10", kSourceUser, 0},     {2, "25", kSourceEngine, 4}, {3, "30", kSourceUser, 6},
        {4, "40", kSourceNotTaken, 4}, {5, "", kSourceNotTaken, 9}, {20, "", kSourceNotTaken, 0},
    };
    for (const auto& c : arrayCases) {
        const HostValue e = Element(arrays, "Strm_FlowRate", c.element);
        EXPECT_EQ(e.text, c.text) << "stream " << c.element;
        EXPECT_EQ(e.source, c.source) << "stream " << c.element;
        EXPECT_EQ(e.status, c.status) << "stream " << c.element;
    }
}

// Force lets the store win over the user, but only where the store has a value: 2.5 replaces the
// user's 1.5, while the user's 0.009 stays because fin 1 holds nothing in the store.
TEST(InputKeys, AForcedExportMarksWhatItSendsAsTheEnginesAndSendsNoNotGivenValue) {
    ClearInputItemStore();
    StoreItemValue(1, 4, 6, 1, 2.5);     // 022.4 Calc_AreaFactor
    StoreItemStatus(1, 1, 6, 1, 9);      // 022.1 Calc_HeatLeak: required, no value
    StoreItemValue(8, 1, 2, 3, 0.0065);  // 703.1 Fin_Height of fin 3
    ScalarMap scalars(true);
    scalars.Set("Calc_AreaFactor", "1.5", kSourceUser);
    scalars.Set("Calc_HeatLeak", "", kSourceUser);
    ArrayMap arrays(true);
    arrays.Set("Fin_Height", 1, "0.009", kSourceUser);

    ExchangeInputScalars(&scalars, kEngineToHost, true);
    ExchangeInputArrays(&arrays, kEngineToHost, true);

    EXPECT_EQ(Scalar(scalars, "Calc_AreaFactor").text, "2.5");
    EXPECT_EQ(Scalar(scalars, "Calc_AreaFactor").source, kSourceEngine);
    EXPECT_EQ(Scalar(scalars, "Calc_HeatLeak").text, "");
    EXPECT_EQ(Scalar(scalars, "Calc_HeatLeak").source, kSourceUser) << "not sent, source untouched";
    EXPECT_EQ(Scalar(scalars, "Calc_HeatLeak").status, 9) << "the status goes even without the value";
    // Neither side gave this key a value, so it appears with an empty text and without the
    // engine's mark.
    EXPECT_EQ(Scalar(scalars, "Calc_Mode").text, "");
    EXPECT_EQ(Scalar(scalars, "Calc_Mode").source, kSourceNotTaken);

    EXPECT_EQ(Element(arrays, "Fin_Height", 1).text, "0.009") << "not given in the store: not sent";
    EXPECT_EQ(Element(arrays, "Fin_Height", 1).source, kSourceUser);
    EXPECT_EQ(Element(arrays, "Fin_Height", 3).text, "0.0065");
    EXPECT_EQ(Element(arrays, "Fin_Height", 3).source, kSourceEngine);
    // The rule is checked over every array key: an empty text never carries the engine's source. A
    // text of blanks is not empty and does not fall under it.
    for (const auto& [key, array] : arrays.Values()) {
        for (const HostValue& e : array.elements)
            if (e.text.empty()) {
                EXPECT_NE(e.source, kSourceEngine) << key;
            }
    }
}

TEST(InputKeys, NamesGoBackPaddedWithTheAcceptedStatus) {
    ClearInputItemStore();
    ArrayMap in;
    in.Set("Strm_Name", 1, "FEED GAS");
    // Ten characters more than the width of a name, so the store must cut the text to 40.
    in.Set("Fin_Name", 2, std::string(50, 'f'));
    ExchangeInputArrays(&in, kHostToEngine, false);
    EXPECT_EQ(exchangeArea.streamNames.texts(1).trimmed(), "FEED GAS");
    EXPECT_EQ(exchangeArea.finNames.texts(2).view(), std::string(40, 'f'));
    EXPECT_TRUE(exchangeArea.finNames.texts(1).IsNotGiven());

    ArrayMap out(true);
    // Even without force the names are sent, since this host holds no text of its own that they
    // could overwrite.
    ExchangeInputArrays(&out, kEngineToHost, false);
    // Eight characters and 32 blanks make up the width of 40.
    EXPECT_EQ(Element(out, "Strm_Name", 1).text, "FEED GAS" + std::string(32, ' '));
    EXPECT_EQ(Element(out, "Strm_Name", 1).status, 4);
    EXPECT_EQ(Element(out, "Strm_Name", 2).text, "") << "a name never given is not sent";
    // The accepted status goes out for all the names, even for a stream that was never named.
    EXPECT_EQ(Element(out, "Strm_Name", 20).status, 4);
    EXPECT_EQ(Element(out, "Exch_LayerPattern", 1).text, std::string(60, ' ')) << "the pattern resets to blanks";
    EXPECT_EQ(Element(out, "PFFileName", 8).text, "");
}

// Three ways of being refused or taken are compared: 1e999 is too large for a double, nan is no
// usable number, and 350 beside them must still be taken.
TEST(InputKeys, ANumericValueThatIsNotANumberIsNotTakenAndComesBackAsAnError) {
    ClearInputItemStore();
    ArrayMap in;
    in.Set("Fin_ReynoldsNo", 1, "1e999");
    in.Set("Fin_ReynoldsNo", 2, "350");
    in.Set("Layer_NumLayers", 1, "nan");
    ExchangeInputArrays(&in, kHostToEngine, false);
    EXPECT_EQ(GetItemValue(9, 1, 1, 1), NotGivenReal);
    // Point 2 of fin 1 is item 1 + 6 = 7, so a refused point does not shift the ones after it.
    EXPECT_EQ(GetItemValue(9, 7, 1, 1), 350.0);
    EXPECT_EQ(GetItemValue(10, 1, 1, 1), NotGivenReal);
    EXPECT_TRUE(IsHostValueRejected(9, 1, 1, 1));
    EXPECT_FALSE(IsHostValueRejected(9, 7, 1, 1));

    // The same map is used again, so the statuses land beside the texts that caused them.
    ExchangeInputArrays(&in, kEngineToHost, false);
    EXPECT_EQ(Element(in, "Fin_ReynoldsNo", 1).status, 6);
    EXPECT_EQ(Element(in, "Fin_ReynoldsNo", 1).text, "1e999") << "the user's text is left for the user to mend";
    EXPECT_EQ(Element(in, "Fin_ReynoldsNo", 2).status, 0);
    EXPECT_EQ(Element(in, "Layer_NumLayers", 1).status, 6);

    ClearInputItemStore();
    // Clearing the store must drop the refusals along with the values; otherwise the next import
    // would report errors for values it never had.
    EXPECT_FALSE(IsHostValueRejected(9, 1, 1, 1)) << "the next transfer starts clean";
}

// The keys of a pair are given different values, so the stored one shows which key won.
TEST(InputKeys, AnAliasKeepsTheValueOfTheKeyWalkedLast) {
    ClearInputItemStore();
    ArrayMap in;
    in.Set("DistInAlt_StreamNo", 4, "5");
    in.Set("DistInAlt_Type", 4, "2");
    in.Set("Calc_LayerFlowStream", 3, "7");
    // Element 23 is 2 x 11 + 1, the first item of layer 3, the same item that Calc_LayerFlowStream
    // 3 writes; element 24 is that layer's second item.
    in.Set("Calc_RelativeLayerFlowS", 23, "8");
    in.Set("Calc_RelativeLayerFlow", 24, "0.5");
    in.Set("Calc_RelativeLayerFlowS", 24, "0.25");
    ExchangeInputArrays(&in, kHostToEngine, false);
    EXPECT_EQ(GetItemValue(5, 1, 7, 4), 2.0) << "147.1 of distributor type 4";
    // In group 7 the third argument is the layer and the set stays 1.
    EXPECT_EQ(GetItemValue(7, 1, 3, 1), 8.0) << "117.1 of layer 3";
    EXPECT_EQ(GetItemValue(7, 2, 3, 1), 0.25) << "117.2 of layer 3";

    ArrayMap out(true);
    ExchangeInputArrays(&out, kEngineToHost, true);
    // On the way out, both keys of a pair read the one shared item, so the key that lost returns
    // the winner's value and not the 5 it sent in.
    EXPECT_EQ(Element(out, "DistInAlt_StreamNo", 4).text, "2");
    EXPECT_EQ(Element(out, "Calc_LayerFlowStream", 3).text, "8");
    EXPECT_EQ(Element(out, "Calc_RelativeLayerFlow", 24).text, "0.25");
}

}  // namespace
}  // namespace pf
