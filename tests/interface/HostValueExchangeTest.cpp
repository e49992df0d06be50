/*
 * Checks how values cross between a host's maps and the engine's slots, for scalars, arrays, texts
 * and statuses. A typical test fills a ScalarMap or ArrayMap, calls an exchange function with
 * kHostToEngine or kEngineToHost, then inspects both sides: the slots, and the text, source or
 * status left in the map. The source steers much of the outcome, with 1 for the user's value, 2
 * for the engine's and 0 for one that is not taken. Not-given markers in the slots hold back an
 * export, and a rejection flag reports host text that could not be used. The closing tests drive
 * the forced and unforced primitives through one common signature, then cover the single-precision
 * and buffer-text exchanges.
 */
#include "interface/HostValueExchange.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "stores/interface/ExchangeArea.hpp"

namespace pf {
namespace {

using pfbridge::ArrayMap;
using pfbridge::ScalarMap;

// The reference returned points at what the map holds, so it is good only while the map lives and
// keeps that entry. EXPECT_NE records a missing key but does not stop the test, hence the fallback
// below.
const pfbridge::HostValue& Scalar(const ScalarMap& map, const char* key) {
    const pfbridge::HostValue* v = map.Find(key);
    EXPECT_NE(v, nullptr) << key;
    // Static because a reference to it is returned; an ordinary local would be gone before the
    // caller read it.
    static const pfbridge::HostValue none{};
    return v ? *v : none;
}

//! Element i (from 1) of a host array, or an empty value when it has none.
pfbridge::HostValue Element(const ArrayMap& map, const char* key, std::size_t i) {
    // The result is a copy, so it can also stand for an element that does not exist. A caller
    // cannot tell an absent element from one held with default fields, and several tests below use
    // that to check that nothing was written.
    const pfbridge::HostArray* a = map.Find(key);
    // The index is unsigned, so 0 has to be caught here: i - 1 would otherwise wrap to a huge
    // subscript.
    if (!a || i < 1 || i > a->elements.size()) return {};
    return a->elements[i - 1];
}

// ------------------------------------------------------------ scalar import

struct ScalarImportCase {
    const char* label;
    const char* text;
    // 0 makes the import refuse the value and blank the host's text; 1 and 2 are both accepted on
    // import.
    std::int16_t source;
    Real expected;          //!< the slot after the import (it starts at NotGivenReal)
    const char* hostAfter;  //!< the host's text after the import
    // True only for text that is present but unusable. An empty text and a source of 0 leave the
    // slot alone without counting as a rejection.
    bool rejected;
};

// The whole text must be one finite number: "12kPa" is refused rather than read as 12, and "1e999"
// is refused because it overflows a double. Refused text stays on the host as it was typed, while
// a source-0 text is cleared.
TEST(ExchangeScalarDouble, ImportTakesOnlyFiniteNumbersWithASource) {
    const ScalarImportCase cases[] = {
        {"the user's value", "2.5", 1, 2.5, "2.5", false},
        {"an engine value", "-3e5", 2, -3.0e5, "-3e5", false},
        {"source 0 is not taken and is cleared", "7", 0, NotGivenReal, "", false},
        {"an empty value", "", 1, NotGivenReal, "", false},
        {"a text that is not a number", "abc", 1, NotGivenReal, "abc", true},
        {"a number followed by text", "12kPa", 1, NotGivenReal, "12kPa", true},
        {"NaN", "nan", 1, NotGivenReal, "nan", true},
        {"infinity", "inf", 1, NotGivenReal, "inf", true},
        {"negative infinity", "-inf", 2, NotGivenReal, "-inf", true},
        {"a number beyond the double range", "1e999", 1, NotGivenReal, "1e999", true},
    };
    for (const auto& c : cases) {
        ScalarMap map;
        map.Set("Calc_AreaFactor", c.text, c.source);
        // Starting at the marker makes an import that took nothing visible as a slot that is still
        // not given.
        Real slot = NotGivenReal;
        bool rejected = false;
        ExchangeScalarDouble(&map, "Calc_AreaFactor", slot, kHostToEngine, false, &rejected);
        EXPECT_EQ(slot, c.expected) << c.label;
        EXPECT_EQ(Scalar(map, "Calc_AreaFactor").text, c.hostAfter) << c.label;
        EXPECT_EQ(rejected, c.rejected) << c.label;
    }
}

// A map built without an argument does not gain a scalar key through an export, not even a forced
// one. Compare the maps built with `true` further down, which take a key they did not hold before.
TEST(ExchangeScalarDouble, AKeyTheHostDoesNotHoldTouchesNothing) {
    ScalarMap map;
    // A real value, not the marker, so the export has something to send and only the missing key
    // can stop it.
    Real slot = 4.0;
    ExchangeScalarDouble(&map, "Calc_AreaFactor", slot, kHostToEngine, false);
    ExchangeScalarDouble(&map, "Calc_AreaFactor", slot, kEngineToHost, true);
    ExportScalarStatus(&map, "Calc_AreaFactor", 6, kEngineToHost);
    // A null map is accepted as a host that holds nothing; the slot keeps its 4.0.
    ExchangeScalarDouble(nullptr, "Calc_AreaFactor", slot, kHostToEngine, false);
    EXPECT_EQ(slot, 4.0);
    EXPECT_TRUE(map.Values().empty());
}

// ------------------------------------------------------------ scalar export

struct ScalarExportCase {
    const char* label;
    Real slot;
    std::int16_t hostSource;
    // Force does two things: it lets the export overwrite a value of source 1, and it sets the
    // source to 2 when a value is actually sent.
    bool force;
    const char* hostText;  //!< host text after the export (it starts as "9")
    std::int16_t sourceAfter;
};

// Two checks guard the host's text. The slot must not be the not-given marker, whatever the force;
// then, unless forced, the host's source must not be 1. The near-marker case shows that a wide
// tolerance around the marker would be wrong: 1.0000001e-20 has to arrive.
TEST(ExchangeScalarDouble, ExportKeepsTheUsersValueUnlessForced) {
    const ScalarExportCase cases[] = {
        {"unforced keeps the user's value", 2.0, 1, false, "9", 1},
        {"unforced replaces an engine value, source kept", 2.0, 2, false, "2", 2},
        {"unforced replaces a source-0 value, source kept", 2.0, 0, false, "2", 0},
        {"forced replaces the user's value and marks it the engine's", 2.0, 1, true, "2", 2},
        {"not given is never sent, unforced", NotGivenReal, 2, false, "9", 2},
        {"not given is never sent, forced (source untouched)", NotGivenReal, 1, true, "9", 1},
        {"a value next to the marker is sent", 1.0000001e-20, 2, false, "1.0000001e-20", 2},
    };
    for (const auto& c : cases) {
        ScalarMap map;
        // No case sends 9, so finding "9" afterwards means the export wrote nothing.
        map.Set("Exch_CoreLength", "9", c.hostSource);
        Real slot = c.slot;
        ExchangeScalarDouble(&map, "Exch_CoreLength", slot, kEngineToHost, c.force);
        EXPECT_EQ(Scalar(map, "Exch_CoreLength").text, c.hostText) << c.label;
        EXPECT_EQ(Scalar(map, "Exch_CoreLength").source, c.sourceAfter) << c.label;
    }
}

TEST(ExchangeScalarInteger, CarriesSignedIntegersThroughDoubles) {
    // Built with `true`, the map accepts a key it does not hold yet, so the export creates
    // "Count".
    ScalarMap map(true);
    Int slot = -5;
    ExchangeScalarInteger(&map, "Count", slot, kEngineToHost, true);
    EXPECT_EQ(Scalar(map, "Count").text, "-5");
    EXPECT_EQ(slot, -5);

    // 0 and NotGivenInteger are sent: a scalar integer is never "not given".
    for (Int value : {Int{0}, NotGivenInteger}) {
        // A fresh map for each value, so that text left by the previous one cannot satisfy the
        // check.
        ScalarMap m(true);
        Int s = value;
        ExchangeScalarInteger(&m, "Count", s, kEngineToHost, true);
        EXPECT_EQ(Scalar(m, "Count").text, std::to_string(value));
    }

    struct Case {
        const char* text;
        Int expected;
        bool rejected;
    };
    // The text is read as a double and then cut toward zero: 7.9 gives 7 and -7.9 gives -7, not
    // -8. 1e300 and -9.3e18 lie outside a signed 64-bit integer and are rejected before any
    // conversion could overflow. 9007199254740993 is 2^53 + 1, which no double can hold, so it
    // arrives as 9007199254740992.
    const Case imports[] = {{"7.9", 7, false},
                            {"-7.9", -7, false},
                            {"42", 42, false},
                            {"1e300", 11, true},
                            {"-9.3e18", 11, true},
                            {"x", 11, true},
                            {"9007199254740993", 9007199254740992, false}};
    for (const auto& c : imports) {
        ScalarMap m;
        m.Set("Count", c.text);
        // No accepted case yields 11, so an 11 afterwards shows that the slot was not written.
        Int s = 11;
        bool rejected = false;
        ExchangeScalarInteger(&m, "Count", s, kHostToEngine, false, &rejected);
        EXPECT_EQ(s, c.expected) << c.text;
        EXPECT_EQ(rejected, c.rejected) << c.text;
    }
}

// ------------------------------------------------------------------ statuses

TEST(HostStatusOf, KeepsZeroSixAndNineAndReportsEveryOtherAsAccepted) {
    // The values next to the kept ones (5, 7, 8, 10) and a negative one are listed to show that 6
    // and 9 are matched singly, not as the start of a range.
    const std::pair<Int, std::int16_t> cases[] = {{0, 0}, {1, 4}, {2, 4}, {3, 4},  {4, 4},  {5, 4},
                                                  {6, 6}, {7, 4}, {9, 9}, {10, 4}, {-1, 4}, {8, 4}};
    for (auto [status, host] : cases) EXPECT_EQ(HostStatusOf(status), host) << "item status " << status;
}

// The first call passes 9, a status that would reach the host unchanged, so the 0 that remains
// proves that the import direction writes nothing. In the last call the rejection flag wins over
// the item's own status: 2 alone would give 4, with the flag it gives 6.
TEST(ExportScalarStatus, WritesOnExportOnlyAndSixForARejectedValue) {
    ScalarMap map;
    map.Set("Conv_Relaxation", "0.5", 1);
    ExportScalarStatus(&map, "Conv_Relaxation", 9, kHostToEngine);
    EXPECT_EQ(Scalar(map, "Conv_Relaxation").status, 0);
    ExportScalarStatus(&map, "Conv_Relaxation", 5, kEngineToHost);
    EXPECT_EQ(Scalar(map, "Conv_Relaxation").status, 4);
    ExportScalarStatus(&map, "Conv_Relaxation", 2, kEngineToHost, true);
    EXPECT_EQ(Scalar(map, "Conv_Relaxation").status, 6);
}

TEST(ExportArrayStatus, WritesEveryElementOfTheRangeWhateverTheHostHolds) {
    ArrayMap map;
    // The host holds one element only; the status export adds elements 2 to 4 to the key.
    map.Set("Strm_FlowRate", 1, "1.0");
    std::array<Int, 8> statuses{0, 99, 5, 99, 6, 99, 9, 99};  // stride 2 skips the 99s
    std::array<bool, 8> rejected{};
    // The flags share the index of the slots, not of the elements: element 4 at stride 2 is slot
    // (4 - 1) * 2 = 6. Its status 9 would pass unchanged, but the flag turns it into 6.
    rejected[6] = true;
    // The bounds are given high to low and still cover elements 1 to 4, with element 1 on slot 0.
    ExportArrayStatus(&map, 4, 1, 2, "Strm_FlowRate", statuses, kEngineToHost, rejected);
    EXPECT_EQ(Element(map, "Strm_FlowRate", 1).status, 0);
    EXPECT_EQ(Element(map, "Strm_FlowRate", 2).status, 4);
    EXPECT_EQ(Element(map, "Strm_FlowRate", 3).status, 6);
    EXPECT_EQ(Element(map, "Strm_FlowRate", 4).status, 6);  // rejected host value
    ExportArrayStatus(&map, 1, 4, 2, "Strm_FlowRate", statuses, kHostToEngine);
    EXPECT_EQ(Element(map, "Strm_FlowRate", 2).status, 4);
}

// ------------------------------------------------------------- double arrays

TEST(ExchangeArrayDouble, ImportTakesTheElementsTheHostHoldsOnly) {
    ArrayMap map;
    // Seven elements are held while the range asked for is 20, so elements 8 to 20 must leave
    // their slots alone.
    for (int i = 1; i <= 7; ++i) map.Set("Strm_FlowRate", i, std::to_string(i * 10));
    map.Set("Strm_FlowRate", 2, "", 1);      // empty: no value
    map.Set("Strm_FlowRate", 3, "30", 0);    // source 0: not taken, cleared on the host
    map.Set("Strm_FlowRate", 4, "fast", 1);  // not a number
    // Twenty elements at stride 2 take 40 slots, the odd indices being gaps that the exchange must
    // not touch.
    std::array<Real, 40> slots;
    slots.fill(NotGivenReal);
    std::array<bool, 40> rejected{};
    ExchangeArrayDouble(&map, 1, 20, 2, "Strm_FlowRate", slots, kHostToEngine, false, rejected);

    for (std::size_t i = 1; i <= 20; ++i) {
        // Element i sits at (i - 1) * stride from the start of the run: element 5 at slot 8,
        // element 7 at slot 12.
        const std::size_t k = (i - 1) * 2;
        // Elements 2, 3 and 4 were spoilt above, and from 8 on the host holds none, which leaves 1
        // and 5 to 7 with 10, 50, 60 and 70.
        const Real expected = (i == 1 || (i >= 5 && i <= 7)) ? Real(i * 10) : NotGivenReal;
        EXPECT_EQ(slots[k], expected) << "element " << i;
        EXPECT_EQ(slots[k + 1], NotGivenReal) << "between the strides after element " << i;
        EXPECT_EQ(rejected[k], i == 4) << "element " << i;
        EXPECT_EQ(Element(map, "Strm_FlowRate", i).status, 0) << "an import writes no status";
    }
    EXPECT_EQ(Element(map, "Strm_FlowRate", 3).text, "");
}

// The caller's flags outlive a single call. An accepted value therefore has to write false to its
// flag, or the rejection from the first map would still stand beside the good value from the
// second.
TEST(ExchangeArrayDouble, AValidValueTakenLaterClearsTheRejection) {
    ArrayMap bad, good;
    bad.Set("K", 1, "garbage");
    good.Set("K", 1, "2");
    std::array<Real, 1> slot{NotGivenReal};
    std::array<bool, 1> rejected{};
    ExchangeArrayDouble(&bad, 1, 1, 1, "K", slot, kHostToEngine, false, rejected);
    EXPECT_TRUE(rejected[0]);
    ExchangeArrayDouble(&good, 1, 1, 1, "K", slot, kHostToEngine, false, rejected);
    EXPECT_FALSE(rejected[0]);
    EXPECT_EQ(slot[0], 2.0);
}

// An export is not limited to the elements the host already holds: element 20 is added although
// the key had two. Unforced, the added element gets the value but keeps source 0.
TEST(ExchangeArrayDouble, ExportConsidersEveryElementOfTheRange) {
    ArrayMap map;
    map.Set("Fin_Height", 1, "0.5", 1);  // the user's
    map.Set("Fin_Height", 2, "0.6", 2);  // the engine's
    std::array<Real, 20> slots;
    slots.fill(NotGivenReal);
    // Only slots 0, 1 and 19 are given; the rest hold the marker, so elements 3 to 19 stay empty.
    slots[0] = 1.0;
    slots[1] = 2.0;
    slots[19] = 20.0;

    ExchangeArrayDoubleContiguous(&map, 1, 20, "Fin_Height", slots, kEngineToHost, false);
    EXPECT_EQ(Element(map, "Fin_Height", 1).text, "0.5");
    EXPECT_EQ(Element(map, "Fin_Height", 2).text, "2");
    EXPECT_EQ(Element(map, "Fin_Height", 2).source, 2);
    EXPECT_EQ(Element(map, "Fin_Height", 20).text, "20");
    EXPECT_EQ(Element(map, "Fin_Height", 20).source, 0);
    for (std::size_t i = 3; i <= 19; ++i) EXPECT_EQ(Element(map, "Fin_Height", i).text, "") << i;

    // Force replaces the user's "0.5" and marks what was sent as source 2. Reversing the bounds
    // does not reverse the slots: element 1 still takes slot 0.
    ExchangeArrayDoubleContiguous(&map, 20, 1, "Fin_Height", slots, kEngineToHost, true);  // bounds reversed
    EXPECT_EQ(Element(map, "Fin_Height", 1).text, "1");
    EXPECT_EQ(Element(map, "Fin_Height", 1).source, 2);
    EXPECT_EQ(Element(map, "Fin_Height", 20).source, 2);
    EXPECT_EQ(Element(map, "Fin_Height", 5).source, 0) << "a not-given element keeps its source";
}

// A range that does not fit its span throws instead of reading or writing past the end. Four
// elements at stride 4 use slots 0, 4, 8 and 12, and the span has ten; the two contiguous ranges
// need eleven.
TEST(ExchangeArrayDouble, ARangeBeyondItsSlotRunIsAnInternalError) {
    ArrayMap map(true);
    std::array<Real, 10> slots;
    slots.fill(1.0);
    EXPECT_THROW(ExchangeArrayDouble(&map, 1, 4, 4, "K", slots, kEngineToHost, true), InternalError);
    ArrayMap host;
    // The host holds all eleven elements, so the import has a value for the one that has no slot.
    for (int i = 1; i <= 11; ++i) host.Set("K", i, "1");
    EXPECT_THROW(ExchangeArrayDoubleContiguous(&host, 1, 11, "K", slots, kHostToEngine, false), InternalError);
    std::array<Int, 10> statuses{};
    EXPECT_THROW(ExportArrayStatus(&map, 1, 11, 1, "K", statuses, kEngineToHost), InternalError);
}

// The slot belongs to the one element named, so it is not offset by the element number. Rejected
// text, an empty element and an element beyond the host's count each leave the 4.5 taken first.
TEST(ExchangeArrayElementDouble, MovesOneElement) {
    ArrayMap map;
    map.Set("K", 2, "4.5");
    map.Set("K", 3, "x");
    Real slot = NotGivenReal;
    bool rejected = false;
    ExchangeArrayElementDouble(&map, 2, "K", slot, kHostToEngine, false, &rejected);
    EXPECT_EQ(slot, 4.5);
    ExchangeArrayElementDouble(&map, 3, "K", slot, kHostToEngine, false, &rejected);
    EXPECT_EQ(slot, 4.5);
    EXPECT_TRUE(rejected);
    ExchangeArrayElementDouble(&map, 1, "K", slot, kHostToEngine, false, &rejected);  // empty element
    ExchangeArrayElementDouble(&map, 9, "K", slot, kHostToEngine, false, &rejected);  // beyond the host's count
    EXPECT_EQ(slot, 4.5);

    slot = 8.0;
    // The key ends at element 3 here, and the export extends it to 5.
    ExchangeArrayElementDouble(&map, 5, "K", slot, kEngineToHost, true);
    EXPECT_EQ(Element(map, "K", 5).text, "8");
    EXPECT_EQ(Element(map, "K", 5).source, 2);
}

// ------------------------------------------------------------ integer arrays

TEST(ExchangeArrayInteger, NeverSendsZeroOrTheNotGivenInteger) {
    // Array integers differ from scalar ones: 0 and NotGivenInteger count as no value and are held
    // back even when forced, which also leaves their source at 0.
    ArrayMap map(true);
    std::array<Int, 4> slots{0, NotGivenInteger, -3, 12};
    ExchangeArrayInteger(&map, 1, 4, 1, "Codes", slots, kEngineToHost, true);
    EXPECT_EQ(Element(map, "Codes", 1).text, "");
    EXPECT_EQ(Element(map, "Codes", 2).text, "");
    EXPECT_EQ(Element(map, "Codes", 2).source, 0);
    EXPECT_EQ(Element(map, "Codes", 3).text, "-3");
    EXPECT_EQ(Element(map, "Codes", 4).text, "12");
    EXPECT_EQ(Element(map, "Codes", 4).source, 2);

    ArrayMap host;
    host.Set("Codes", 1, "3");
    // Rejected although a 64-bit slot could hold it: the array import accepts a narrower range
    // than the scalar one, which takes 9007199254740993 above.
    host.Set("Codes", 2, "1e12");
    host.Set("Codes", 3, "three");
    std::array<Int, 3> in{7, 7, 7};
    std::array<bool, 3> rejected{};
    ExchangeArrayInteger(&host, 1, 3, 1, "Codes", in, kHostToEngine, false, rejected);
    EXPECT_EQ(in, (std::array<Int, 3>{3, 7, 7}));
    EXPECT_EQ(rejected, (std::array<bool, 3>{false, true, true}));
}

// --------------------------------------------------------------- text arrays

TEST(ExchangeArrayText, ImportCutsOrPadsToTheKeysWidth) {
    ArrayMap map;
    map.Set("Strm_Name", 1, "FEED");
    // 49 characters against a width of 40, so the last five x and the "TAIL" are dropped.
    map.Set("Strm_Name", 2, std::string(45, 'x') + "TAIL");
    map.Set("Strm_Name", 3, "");              // given, empty: becomes blanks
    map.Set("Strm_Name", 4, "NOT TAKEN", 0);  // source 0: cleared on the host
    map.Set("Strm_Name", 5, "LAST");
    Array1<FixedText<40>, 6> names{FillWith, FixedText<40>{}};
    // Marked not given instead of left blank, because a given empty text turns into blanks: only
    // so can element 3 (taken) be told from 4 and 6 (not taken).
    for (Int n = 1; n <= 6; ++n) names(n).SetNotGiven();

    ExchangeArrayText(&map, 1, 6, 1, "Strm_Name", TextRun(names, 1), kHostToEngine, false);
    EXPECT_EQ(names(1).view(), "FEED" + std::string(36, ' '));
    EXPECT_EQ(names(2).view(), std::string(40, 'x'));
    EXPECT_EQ(names(3).view(), std::string(40, ' '));
    EXPECT_TRUE(names(4).IsNotGiven());
    EXPECT_EQ(Element(map, "Strm_Name", 4).text, "");
    EXPECT_EQ(names(5).view(), "LAST" + std::string(36, ' '));
    EXPECT_TRUE(names(6).IsNotGiven()) << "beyond the host's element count";
}

TEST(ExchangeArrayText, ExportSendsGivenTextsPaddedWhateverTheSource) {
    ArrayMap map;
    map.Set("Exch_LayerPattern", 1, "AB", 1);  // the user's own text
    map.Set("Exch_LayerPattern", 2, "CD", 1);
    Array1<FixedText<60>, 3> lines{FillWith, FixedText<60>{}};
    lines(1) = "ABAB";
    lines(2).SetNotGiven();
    // The explicit length of 4 keeps the NUL and the Z in the view; without it the literal would
    // end at "XY". The host receives "XY" without padding, since the cut comes before the blanks.
    lines(3) = std::string_view("XY\0Z", 4);  // a NUL cuts the text

    ExchangeArrayText(&map, 1, 3, 1, "Exch_LayerPattern", TextRun(lines, 1), kEngineToHost, false);
    EXPECT_EQ(Element(map, "Exch_LayerPattern", 1).text, "ABAB" + std::string(56, ' '));
    EXPECT_EQ(Element(map, "Exch_LayerPattern", 1).source, 1);
    EXPECT_EQ(Element(map, "Exch_LayerPattern", 2).text, "CD") << "a text starting with NUL is not sent";
    EXPECT_EQ(Element(map, "Exch_LayerPattern", 3).text, "XY");

    ExchangeArrayText(&map, 1, 3, 1, "Exch_LayerPattern", TextRun(lines, 1), kEngineToHost, true);
    EXPECT_EQ(Element(map, "Exch_LayerPattern", 1).source, 2);
    EXPECT_EQ(Element(map, "Exch_LayerPattern", 2).source, 1) << "not sent, source untouched";
}

TEST(ExchangeArrayText, AStrideSpansSeveralTexts) {
    ArrayMap map;
    // 362 characters fill one text of 360 and run over by two, so with stride 2 the "bc" lands in
    // the second text of the same element.
    map.Set("PFFileName", 1, std::string(360, 'a') + "bc");
    Array1<FixedText<360>, 4> paths{FillWith, NotGivenText<360>()};
    ExchangeArrayText(&map, 1, 2, 2, "PFFileName", TextRun(paths, 1), kHostToEngine, false);
    EXPECT_EQ(paths(1).view(), std::string(360, 'a'));
    EXPECT_EQ(paths(2).view(), "bc" + std::string(358, ' '));
    EXPECT_TRUE(paths(3).IsNotGiven());
    // The run starts at text 2 and so has three texts left, too few for three elements at stride
    // 2.
    EXPECT_THROW(ExchangeArrayText(&map, 1, 3, 2, "PFFileName", TextRun(paths, 2), kEngineToHost, true), InternalError);
}

// The width has to agree with the FixedText the run is made of. A key in the wrong case does not
// fail; it silently gets 360 instead of 40.
TEST(ArrayTextWidth, ComesFromTheKey) {
    EXPECT_EQ(ArrayTextWidth("Exch_LayerLines"), 100);
    EXPECT_EQ(ArrayTextWidth("Exch_LayerPattern"), 60);
    EXPECT_EQ(ArrayTextWidth("Strm_Name"), 40);
    EXPECT_EQ(ArrayTextWidth("Fin_Name"), 40);
    EXPECT_EQ(ArrayTextWidth("Exch_PatternLines"), 360);
    EXPECT_EQ(ArrayTextWidth("PFFileName"), 360);
    EXPECT_EQ(ArrayTextWidth("strm_name"), 360) << "the comparison is case-sensitive";
}

// ---------------------------------------- primitives no routine of the engine calls

// Each primitive of the unforced family beside its forced namesake, moving one
// value (a scalar key, or element 2 of an array key) between a slot and a
// host: the table gives the call, the cases the host and the direction.
struct PairCase {
    // Not just for messages: IsArray reads the prefix "Array" to choose the map that is checked,
    // so a new array row must start with it.
    const char* label;
    //! Moves `value` through the primitive (an integer slot takes it whole).
    void (*move)(ScalarMap& scalars, ArrayMap& arrays, Real& value, bool direction);
    bool unforced;
};
constexpr const char* kPairKey = "Key";

// Fills both maps alike, so a test need not know which one the primitive under test uses.
void Put(ScalarMap& scalars, ArrayMap& arrays, const char* text, std::int16_t source) {
    scalars.Set(kPairKey, text, source);
    arrays.Set(kPairKey, 2, text, source);
}
// `array` must match the primitive that moved the value; the other map still holds what Put left
// there.
pfbridge::HostValue Held(const ScalarMap& scalars, const ArrayMap& arrays, bool array) {
    if (array) return Element(arrays, kPairKey, 2);
    const pfbridge::HostValue* v = scalars.Find(kPairKey);
    return v ? *v : pfbridge::HostValue{};
}

// The flag picks the call at compile time, and the unused map parameter stays so that each
// instance fits PairCase::move.
template <bool Unforced>
void MoveScalarDouble(ScalarMap& m, ArrayMap&, Real& v, bool d) {
    if constexpr (Unforced)
        ExchangeScalarDoubleUnforced(&m, kPairKey, v, d);
    else
        ExchangeScalarDouble(&m, kPairKey, v, d, true);
}
template <bool Unforced>
void MoveScalarInteger(ScalarMap& m, ArrayMap&, Real& v, bool d) {
    // The cast drops any fraction, so the tests pass whole numbers only; otherwise the value
    // written back below would differ even when nothing moved.
    Int slot = static_cast<Int>(v);
    if constexpr (Unforced)
        ExchangeScalarIntegerUnforced(&m, kPairKey, slot, d);
    else
        ExchangeScalarInteger(&m, kPairKey, slot, d, true);
    v = static_cast<Real>(slot);
}
// Element 2 from a run of three slots with stride 2 (lo 1, hi 2: slot 3).
template <bool Unforced>
void MoveArrayDouble(ScalarMap&, ArrayMap& m, Real& v, bool d) {
    // The slots of element 1 hold the marker, so an export sends element 2 alone.
    std::array<Real, 3> slots{NotGivenReal, NotGivenReal, v};
    if constexpr (Unforced)
        ExchangeArrayDoubleUnforced(&m, 1, 2, 2, kPairKey, slots, d);
    else
        ExchangeArrayDouble(&m, 1, 2, 2, kPairKey, slots, d, true);
    v = slots[2];
}
// The run starts at the range's lower bound, not at element 1: with bounds 2 and 2, element 2 is
// slot 0 and a single slot is enough.
template <bool Unforced>
void MoveArrayContiguous(ScalarMap&, ArrayMap& m, Real& v, bool d) {
    std::array<Real, 1> slots{v};
    if constexpr (Unforced)
        ExchangeArrayDoubleContiguousUnforced(&m, 2, 2, kPairKey, slots, d);
    else
        ExchangeArrayDoubleContiguous(&m, 2, 2, kPairKey, slots, d, true);
    v = slots[0];
}
template <bool Unforced>
void MoveArrayInteger(ScalarMap&, ArrayMap& m, Real& v, bool d) {
    // Element 1 gets 0, which an integer array does not send, so element 2 is again the only one
    // to move.
    std::array<Int, 3> slots{0, 0, static_cast<Int>(v)};
    if constexpr (Unforced)
        ExchangeArrayIntegerUnforced(&m, 2, 1, 2, kPairKey, slots, d);  // bounds reversed
    else
        ExchangeArrayInteger(&m, 2, 1, 2, kPairKey, slots, d, true);
    v = static_cast<Real>(slots[2]);
}

const PairCase kPairs[] = {
    {"ScalarDouble", MoveScalarDouble<false>, false},
    {"ScalarDoubleUnforced", MoveScalarDouble<true>, true},
    {"ScalarInteger", MoveScalarInteger<false>, false},
    {"ScalarIntegerUnforced", MoveScalarInteger<true>, true},
    {"ArrayDouble", MoveArrayDouble<false>, false},
    {"ArrayDoubleUnforced", MoveArrayDouble<true>, true},
    {"ArrayDoubleContiguous", MoveArrayContiguous<false>, false},
    {"ArrayDoubleContiguousUnforced", MoveArrayContiguous<true>, true},
    {"ArrayInteger", MoveArrayInteger<false>, false},
    {"ArrayIntegerUnforced", MoveArrayInteger<true>, true},
};

bool IsArray(const PairCase& c) { return std::string_view(c.label).starts_with("Array"); }

// Export: the user's value stays under the unforced primitive and is replaced
// (marked the engine's) under the forced one; an engine value is replaced by
// both, the unforced keeping its source. Import takes the host's value back,
// so that a value sent comes back whole.
TEST(UnforcedExchange, KeepsTheUsersValueWhereItsNamesakeWithForceReplacesIt) {
    for (const PairCase& c : kPairs) {
        const bool array = IsArray(c);
        ScalarMap scalars;
        ArrayMap arrays;
        Put(scalars, arrays, "9", kSourceUser);
        // Differs from the host's 9, so the text alone shows which side won.
        Real value = 7.0;
        c.move(scalars, arrays, value, kEngineToHost);
        EXPECT_EQ(Held(scalars, arrays, array).text, c.unforced ? "9" : "7") << c.label;
        EXPECT_EQ(Held(scalars, arrays, array).source, c.unforced ? kSourceUser : kSourceEngine) << c.label;

        // Resets both text and source, since the forced and unforced calls have left different
        // values behind.
        Put(scalars, arrays, "9", kSourceEngine);
        value = -4.0;
        c.move(scalars, arrays, value, kEngineToHost);
        EXPECT_EQ(Held(scalars, arrays, array).text, "-4") << c.label;
        EXPECT_EQ(Held(scalars, arrays, array).source, kSourceEngine) << c.label;

        // Neither the value sent nor the one held, so the check fails if the import takes nothing.
        Real back = 11.0;
        c.move(scalars, arrays, back, kHostToEngine);
        EXPECT_EQ(back, -4.0) << c.label << ": the round trip";
        // 5 has not been used before: -4 afterwards shows that it was not taken, and the empty
        // text that it was still cleared.
        Put(scalars, arrays, "5", kSourceNotTaken);
        c.move(scalars, arrays, back, kHostToEngine);
        EXPECT_EQ(back, -4.0) << c.label << ": a source-0 value is not taken";
        EXPECT_EQ(Held(scalars, arrays, array).text, "") << c.label << ": and is cleared";
    }
}

// Runs the export first with a real value, which would create the key if a primitive wrote without
// looking for it.
TEST(UnforcedExchange, AKeyTheHostDoesNotHoldTouchesNothing) {
    for (const PairCase& c : kPairs) {
        ScalarMap scalars;
        ArrayMap arrays;
        Real value = 3.0;
        c.move(scalars, arrays, value, kEngineToHost);
        c.move(scalars, arrays, value, kHostToEngine);
        EXPECT_EQ(value, 3.0) << c.label;
        EXPECT_TRUE(scalars.Values().empty()) << c.label;
        EXPECT_TRUE(arrays.Values().empty()) << c.label;
    }
}

// A single-precision slot: read through the host's single-precision accessor,
// 1e-20 in single precision never sent, any other value sent widened.
TEST(ExchangeScalarSingle, MovesASinglePrecisionSlotAsTheDoubleRule) {
    struct ImportCase {
        const char* text;
        std::int16_t source;
        float expected;  //!< the slot after the import (it starts at 6)
        bool rejected;
    };
    // 1e39 is a valid double but exceeds the largest float, about 3.4e38, so the range check has
    // to be made in single precision and not after a double has been accepted.
    const ImportCase imports[] = {
        {"2.5", kSourceUser, 2.5f, false},   {"0.1", kSourceEngine, 0.1f, false},
        {"3", kSourceNotTaken, 6.0f, false}, {"", kSourceUser, 6.0f, false},
        {"nan", kSourceUser, 6.0f, true},    {"1e39", kSourceUser, 6.0f, true}};  // beyond single precision
    for (const ImportCase& c : imports) {
        ScalarMap map;
        map.Set("Key", c.text, c.source);
        float slot = 6.0f;
        bool rejected = false;
        ExchangeScalarSingle(&map, "Key", slot, kHostToEngine, false, &rejected);
        EXPECT_EQ(slot, c.expected) << c.text;
        EXPECT_EQ(rejected, c.rejected) << c.text;
    }

    struct ExportCase {
        const char* label;
        float slot;
        std::int16_t hostSource;
        bool force;
        const char* hostText;  //!< after the export (it starts as "9")
        std::int16_t sourceAfter;
    };
    // The float nearest 0.1, widened, prints as 0.10000000149011612: the host sees the exact value
    // the slot holds, not the shorter decimal. The marker row is forced, and still neither text
    // nor source changes.
    const ExportCase exports[] = {
        {"the marker in single precision is not sent", 1.0e-20f, kSourceEngine, true, "9", kSourceEngine},
        {"a value is sent widened", 0.1f, kSourceEngine, false, "0.10000000149011612", kSourceEngine},
        {"unforced keeps the user's value", 0.5f, kSourceUser, false, "9", kSourceUser},
        {"forced replaces it and marks it the engine's", 0.5f, kSourceUser, true, "0.5", kSourceEngine},
    };
    for (const ExportCase& c : exports) {
        ScalarMap map;
        map.Set("Key", "9", c.hostSource);
        float slot = c.slot;
        ExchangeScalarSingle(&map, "Key", slot, kEngineToHost, c.force);
        EXPECT_EQ(Scalar(map, "Key").text, c.hostText) << c.label;
        EXPECT_EQ(Scalar(map, "Key").source, c.sourceAfter) << c.label;
    }

    // The round trip gives the single-precision value back whole; an absent
    // key touches nothing.
    ScalarMap map(true);
    // Not exactly representable, so the trip shows that the widened text narrows back to the same
    // float.
    float out = 0.1f;
    ExchangeScalarSingle(&map, "Key", out, kEngineToHost, true);
    float back = 0.0f;
    ExchangeScalarSingle(&map, "Key", back, kHostToEngine, false);
    EXPECT_EQ(back, 0.1f);
    ScalarMap empty;
    ExchangeScalarSingle(&empty, "Key", back, kEngineToHost, true);
    ExchangeScalarSingle(&empty, "Key", back, kHostToEngine, false);
    EXPECT_EQ(back, 0.1f);
    EXPECT_TRUE(empty.Values().empty());
}

// A text into a buffer of its own capacity and back: cut to leave room for the
// terminator; a value of source 0 neither taken nor cleared; an export sends
// the text up to its terminator whatever the host's source, and leaves it.
TEST(ExchangeScalarText, CopiesTheHostsTextIntoItsBufferAndBack) {
    struct ImportCase {
        const char* label;
        const char* text;
        std::int16_t source;
        // The size of the span handed over, which may be less than the eight bytes of the buffer
        // behind it.
        std::size_t capacity;
        std::string expected;  //!< the buffer after the import (it starts as "zzzzzzzz")
    };
    // The expected strings carry an explicit length because they contain a NUL. With capacity 4
    // the result is "Hot", its terminator and four untouched z, which proves that no byte past the
    // span is written.
    const ImportCase imports[] = {
        {"a text that fits", "Hot gas", kSourceUser, 8, std::string("Hot gas\0", 8)},
        {"cut to the capacity", "Hot gas", kSourceEngine, 4, std::string("Hot\0zzzz", 8)},
        {"an empty buffer takes nothing", "Hot gas", kSourceUser, 0, "zzzzzzzz"},
        {"source 0 takes nothing", "Hot gas", kSourceNotTaken, 8, "zzzzzzzz"},
        {"an empty value takes nothing", "", kSourceUser, 8, "zzzzzzzz"},
    };
    for (const ImportCase& c : imports) {
        ScalarMap map;
        map.Set("Strm_Text", c.text, c.source);
        std::array<char, 8> buffer;
        buffer.fill('z');
        ExchangeScalarText(&map, "Strm_Text", std::span<char>(buffer.data(), c.capacity), kHostToEngine);
        EXPECT_EQ(std::string(buffer.data(), buffer.size()), c.expected) << c.label;
        // This differs from the numeric scalars, where an import blanks a source-0 text on the
        // host.
        EXPECT_EQ(Scalar(map, "Strm_Text").text, c.text) << c.label << ": the host's value stays";
    }

    ScalarMap map;
    map.Set("Strm_Text", "old", kSourceUser);
    // The bytes after the terminator are leftovers that must not reach the host.
    std::array<char, 8> buffer{'C', 'o', 'l', 'd', '\0', 'x', 'y', 'z'};
    ExchangeScalarText(&map, "Strm_Text", buffer, kEngineToHost);
    EXPECT_EQ(Scalar(map, "Strm_Text").text, "Cold");
    EXPECT_EQ(Scalar(map, "Strm_Text").source, kSourceUser);
    std::array<char, 3> full{'a', 'b', 'c'};  // no terminator: the whole buffer
    ExchangeScalarText(&map, "Strm_Text", full, kEngineToHost);
    EXPECT_EQ(Scalar(map, "Strm_Text").text, "abc");
    std::array<char, 8> back{};
    ExchangeScalarText(&map, "Strm_Text", back, kHostToEngine);
    EXPECT_STREQ(back.data(), "abc");

    // Both buffers hold text at this point, so an export has something to send and an import
    // something to spoil.
    ScalarMap empty;
    ExchangeScalarText(&empty, "Strm_Text", buffer, kEngineToHost);
    ExchangeScalarText(&empty, "Strm_Text", back, kHostToEngine);
    EXPECT_STREQ(back.data(), "abc");
    EXPECT_TRUE(empty.Values().empty());
}

}  // namespace
}  // namespace pf
