// Whole-deck round trips: a deck is imported and checked as the run driver does
// it, written back as a deck by the deck writer, read and imported again; the
// input item store must come back the same, slot by slot, each value as it
// was (the writer writes every number so that it reads back as itself). The
// differences that the deck format itself explains are listed below with their
// reasons; any other is a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "deck/DeckNumberFields.hpp"
#include "deck/DeckWriters.hpp"
#include "deck/PropertyInputStore.hpp"
#include "properties/input/ComponentDataUnits.hpp"
#include "run/CheckInputData.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/items/ItemQuantityKind.hpp"
#include "services/units/ConvertUnits.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "tests/common/DeckImportFixture.hpp"

namespace pf {
namespace {

constexpr Int kWrittenDeckUnit = 41;
//! Direction of the property data conversion: any but 1 converts to SI.
constexpr Int kConvertToSI = 2;

//! The input item store and the layer pattern at one point of the trip.
//! The stream property data in SI: after an import each data set is held in
//! the units of its block, which the written deck may change.
std::unique_ptr<PropertyInputTables> PropertyDataInSI() {
    const auto kept = std::make_unique<PropertyInputTables>(propertyInputTables());
    RunStatus status{};
    ConvertComponentDataUnits(kConvertToSI, kUnitSystemSI, status);
    auto inSI = std::make_unique<PropertyInputTables>(propertyInputTables());
    propertyInputTables() = *kept;
    return inSI;
}

struct InputSnapshot {
    std::unique_ptr<InputItemStore> items = std::make_unique<InputItemStore>(exchangeArea.items);
    decltype(ExchangeArea::layerPattern.texts) pattern = exchangeArea.layerPattern.texts;
    std::unique_ptr<PropertyInputTables> properties = PropertyDataInSI();
};

//! How far apart a value may come back, relative: in SI user units, the
//! units of the examples, every number reads back as itself but for the
//! rounding of the unit conversions there and back; in the other units a
//! property line of six numbers of many digits (a converted 0.00939 W/(m K))
//! holds seven significant digits of each in its 72 columns.
Real Tolerance(Int unitSystem) { return unitSystem == kUnitSystemSI ? 1e-12 : 1e-7; }

//! The stream property data of two snapshots, in SI: the same blocks with the
//! same header values and points, given where given, and equal within
//! `tolerance`.
void ComparePropertyData(const PropertyInputTables& a, const PropertyInputTables& b, Real tolerance) {
    const Int blocks = a.PropertyInputTableCounts(kTableBlockCount);
    ASSERT_EQ(blocks, b.PropertyInputTableCounts(kTableBlockCount));
    const auto same = [&](Real x, Real y) {
        if (!IsValueGiven(x) || !IsValueGiven(y)) return IsValueGiven(x) == IsValueGiven(y);
        return std::fabs(x - y) <= tolerance * std::max(std::fabs(x), std::fabs(y));
    };
    for (Int block = 1; block <= blocks; ++block) {
        for (Int v = 1; v <= PropertyInputTables::HeaderValues; ++v)
            EXPECT_TRUE(same(a.DataBlockHeader(v, block), b.DataBlockHeader(v, block)))
                << "block " << block << " header value " << v << ": " << a.DataBlockHeader(v, block) << " then "
                << b.DataBlockHeader(v, block);
        for (Int c = 1; c <= PropertyInputTables::PropertyColumns; ++c)
            for (Int p = 1; p <= PropertyInputTables::PointCount; ++p)
                EXPECT_TRUE(same(a.DataBlockPoints(p, c, block), b.DataBlockPoints(p, c, block)))
                    << "block " << block << " column " << c << " point " << p << ": " << a.DataBlockPoints(p, c, block)
                    << " then " << b.DataBlockPoints(p, c, block);
    }
}

//! The deck line that holds slot `slot` of input group `group` (the long
//! lines fill all their slots).
Int LineOfSlot(Int group, Int slot) {
    switch (group) {
        case 9: return 710;
        case 11: return 151;
        case 13: return 721;
        case 14: return 722;
        default: return MapLineToInputGroup(0, group, slot);
    }
}

//! A difference the deck format explains: slot (group, line, item) in any set
//! (set 0) or in one set, with its reason.
struct ExpectedDifference {
    Int group;
    Int line;
    Int item;
    Int set;
    const char* reason;
};

const ExpectedDifference kExpectedDifferences[] = {
    {1, 24, 2, 0,
     "the fin count: a deck has no line 024; the import leaves it out and the checks count the FINS blocks"},
    {4, 132, 4, 0,
     "the distance to a stream's first fin: the validated element lists measure from the layers' own end, one "
     "side bar before the earliest distributor, not from the deck's end A; every stream moves by the same "
     "amount (held below) and the element lists come back the same"},
    {4, 132, 5, 0,
     "the crossflow pass count of a stream is not rebuilt from the validated geometry: a zero comes back not "
     "given, which imports alike"},
    {4, 132, 3, 0,
     "the double-banked fraction: the checks derive it per layer type from the layer pattern for the "
     "multi-layer program, and the writer gives each stream that of its layer type; the import of that program "
     "takes no layer-type fraction from 132.3"},
};

const char* ExpectedReason(Int group, Int line, Int item, Int set) {
    for (const ExpectedDifference& e : kExpectedDifferences)
        if (e.group == group && e.line == line && e.item == item && (e.set == 0 || e.set == set)) return e.reason;
    return nullptr;
}

struct SlotDifference {
    std::string address;
    Real before;
    Real after;
    const char* reason;  //!< null for a fault
};

//! Whether two values agree: both not given, or both given and apart by no
//! more than `tolerance`, relative.
bool Same(Real x, Real y, Real tolerance) {
    if (!IsValueGiven(x) || !IsValueGiven(y)) return IsValueGiven(x) == IsValueGiven(y);
    return std::fabs(x - y) <= tolerance * std::max(std::fabs(x), std::fabs(y));
}

//! Every slot of every input group whose imported and reimported values
//! differ (or whose given state differs), with the reason where the deck
//! format explains it. A default or derived value of the checks is no reason:
//! the writer writes the input as given.
std::vector<SlotDifference> Differences(const InputSnapshot& imported, const InputSnapshot& reimported,
                                        Real tolerance) {
    std::vector<SlotDifference> out;
    for (const Int group : InputGroupNumbers) {
        const auto visit = [&](auto& a) {
            using Arrays = std::decay_t<decltype(a)>;
            const Arrays* b = nullptr;
            VisitInputGroup(*reimported.items, group, [&](auto& g) {
                if constexpr (std::is_same_v<std::decay_t<decltype(g)>, Arrays>) b = &g;
            });
            for (Int set = 1; set <= Arrays::Sets; ++set)
                for (Int slot = 1; slot <= Arrays::Slots; ++slot)
                    for (Int position = 1; position <= Arrays::Items; ++position) {
                        const Int line = LineOfSlot(group, slot);
                        const Int item = Arrays::Items == 6 ? position : 1;
                        const Real x = a.values(position, slot, set);
                        const Real y = b->values(position, slot, set);
                        if (Same(x, y, tolerance)) continue;
                        const char* reason = ExpectedReason(group, line, item, set);
                        std::ostringstream address;
                        address << "group " << group << " line " << line << " slot " << slot << " item " << position
                                << " set " << set;
                        out.push_back({address.str(), x, y, reason});
                    }
        };
        VisitInputGroup(*imported.items, group, visit);
    }
    // The pattern comes back as its text was ("*" is a layer of type 10).
    for (Int r = 1; r <= ExchangeArea::PatternLines; ++r)
        if (imported.pattern(r) != reimported.pattern(r))
            out.push_back({"layer pattern line " + std::to_string(r), 0.0, 0.0, nullptr});
    return out;
}

std::string Describe(const std::vector<SlotDifference>& differences) {
    std::ostringstream text;
    for (const SlotDifference& d : differences)
        text << d.address << ": " << d.before << " then " << d.after << (d.reason ? " (expected: " : "")
             << (d.reason ? d.reason : "") << (d.reason ? ")" : "") << "\n";
    return text.str();
}

class DeckRoundTrip : public fixtures::DeckImportTest {
protected:
    void SetUp() override {
        DeckImportTest::SetUp();
        ResetPropertyInputStore();
        ClearArrayModel();
    }

    //! The run driver's check stage on the imported input: every check step
    //! is built, so a deck that imports cleanly passes it without an error.
    void CheckAsTheDriverDoes() {
        ClearArrayModel();
        ClearMessageLog(runStatus_);
        runStatus_.fill(0);
        Int programCode = programCode_;
        CheckInputData(programCode, runStatus_);
        programCode_ = programCode;
        for (Int p = 1; p <= messageLog.entryCount; ++p)
            EXPECT_NE(messageLog.severities(p), kSeverityError)
                << "error " << messageLog.numbers(p) << " of the checks, integers "
                << messageLog.integerParameters(1, p) << " " << messageLog.integerParameters(2, p) << " "
                << messageLog.integerParameters(3, p) << ", reals " << messageLog.realParameters(1, p) << " "
                << messageLog.realParameters(2, p);
        // The layer fin check got as far as the stack height.
        EXPECT_GT(arrayModel.AgeomPF(kAgeomPFStackHeight), 0.0);
    }

    std::vector<std::string> WriteDeck(Int unitSystem) {
        EXPECT_TRUE(numberedUnits.Open(kWrittenDeckUnit, PathTo("written.VYI")));
        WriteInputDeck(programCode_, unitSystem, kWrittenDeckUnit);
        auto records = Records(kWrittenDeckUnit, "written.VYI");
        numberedUnits.Close(kWrittenDeckUnit);
        return records;
    }

    //! Reads and imports the written deck into fresh stores, as a new deck.
    void Reimport(const std::vector<std::string>& records) {
        numberedUnits.Close(fixtures::kDeckUnit);
        ClearInputItemStore();
        ResetDeckStore();
        ResetPropertyInputStore();
        ResetStore(deckReaderState);
        ClearMessageLog(runStatus_);
        runStatus_.fill(0);
        deckState_ = kDeckAtStart;
        ASSERT_TRUE(ImportDeck(Joined(records), kRunModeBatch)) << Joined(records);
        EXPECT_EQ(runStatus_(kRunErrors), 0) << Joined(records);
    }

    //! The whole trip, the deck written in `unitSystem`; the differences
    //! between the imported input and the input imported from the written deck.
    void RoundTrip(const std::string& deck, Int unitSystem = kUnitSystemSI) {
        ASSERT_TRUE(ImportDeck(deck, kRunModeBatch));
        ASSERT_EQ(runStatus_(kRunErrors), 0);
        TakeInputAsGiven();  // as the run driver does after the import
        const InputSnapshot imported;
        ASSERT_NO_FATAL_FAILURE(CheckAsTheDriverDoes());
        const auto records = WriteDeck(unitSystem);
        // Every block is written in the asked units.
        const std::string geometryHeader = std::string("101 GEOM ") + UnitLetter(unitSystem);
        EXPECT_NE(std::find(records.begin(), records.end(), geometryHeader), records.end()) << Joined(records);
        ASSERT_NO_FATAL_FAILURE(Reimport(records));
        const InputSnapshot reimported;
        const auto differences = Differences(imported, reimported, Tolerance(unitSystem));
        ComparePropertyData(*imported.properties, *reimported.properties, Tolerance(unitSystem));
        std::vector<SlotDifference> faults;
        for (const SlotDifference& d : differences)
            if (d.reason == nullptr) faults.push_back(d);
        EXPECT_TRUE(faults.empty()) << Describe(differences) << "\n" << Joined(records);

        // The distances to the first fins all move by one amount.
        const auto& before = imported.items->group4.values;
        const auto& after = reimported.items->group4.values;
        constexpr Int kLine132 = 2;
        constexpr Int kFirstFinDistance = 4;
        const Real shift = after(kFirstFinDistance, kLine132, 1) - before(kFirstFinDistance, kLine132, 1);
        for (Int s = 1; s <= NearestInteger(fixtures::StoredItem(24, 1)); ++s)
            EXPECT_NEAR(after(kFirstFinDistance, kLine132, s) - before(kFirstFinDistance, kLine132, s), shift, 2e-6)
                << "stream " << s;
    }
};

class ExampleDeckRoundTripSlow : public DeckRoundTrip, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExampleDeckRoundTripSlow, WrittenDeckImportsToTheSameInput) { RoundTrip(fixtures::SourceFile(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Examples, ExampleDeckRoundTripSlow,
                         ::testing::Values("examples/two-stream-rating.deck", "examples/multi-stream-rating.dat",
                                           "examples/steam-condenser.dat"),
                         [](const auto& info) {
                             std::string name = info.param;
                             name = name.substr(9, name.rfind('.') - 9);
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// The examples written in the deck's other unit systems: the writer converts
// every value out of SI into the block's units, the import converts it back.
// (A crossflow deck cannot make the trip: a written deck carries no pass
// lines 106 and 135 to 137.)
struct GeneratedDeck {
    const char* label;
    std::string (*text)();
    Int unitSystem;
};

std::string TwoStreamDeck() { return fixtures::SourceFile("examples/two-stream-rating.deck"); }
std::string MultiStreamDeck() { return fixtures::SourceFile("examples/multi-stream-rating.dat"); }

const GeneratedDeck kGeneratedDecks[] = {
    {"two_stream_British", TwoStreamDeck, kUnitSystemBritish},
    {"two_stream_metric_technical", TwoStreamDeck, kUnitSystemMetricTechnical},
    {"multi_stream_British", MultiStreamDeck, kUnitSystemBritish},
    {"multi_stream_metric_technical", MultiStreamDeck, kUnitSystemMetricTechnical},
};

class GeneratedDeckRoundTripSlow : public DeckRoundTrip, public ::testing::WithParamInterface<GeneratedDeck> {};

TEST_P(GeneratedDeckRoundTripSlow, WrittenDeckImportsToTheSameInput) {
    RoundTrip(GetParam().text(), GetParam().unitSystem);
}

INSTANTIATE_TEST_SUITE_P(Generated, GeneratedDeckRoundTripSlow, ::testing::ValuesIn(kGeneratedDecks),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
