/*
 * Tests LoadLegacyPropertyInput by filling the property input store directly, running the loader
 * and reading back the work arrays, the input store and the message log. The stores, the log, the
 * package modes and the numbered units are shared by the whole process, so the fixture resets them
 * around each test. A test gives its data sets with DataSet, then changes single values or adds
 * component entries, and calls Load once at the end of its set-up. Parameterised suites vary one
 * input over a table of cases. The last tests open small bank files, from which the loader
 * re-reads stream and component sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "deck/PropertyBankLineFiler.hpp"
#include "deck/PropertyInputStore.hpp"
#include "properties/input/KeyedValues.hpp"
#include "properties/legacy/LegacyPropertyInput.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/properties/LoggedMessages.hpp"

namespace pf {
namespace {

// The bank tests open their file on this unit and write the same number into PropertyLine300Units,
// where the loader finds the unit to read from.
constexpr Int kBankUnit = 41;
// Engine numbers of the package's P errors and warnings and of message 828.
constexpr Int kPackageError = 831;
constexpr Int kPackageWarning = 832;
constexpr Int kStreamPhaseReset = 822;
constexpr Int kRepeatedLevel = 828;
// Handed to the loader for all twenty streams, so a level without a pressure of its own is
// expected at this value. It equals 5 bar.
constexpr Real kRunPressure_Pa = 5.0e5;

//! A ZAK40 that knows every component asked for: methane's critical
//! constants (NIST WebBook: Tc 190.564 K, pc 4.5992 MPa), no table values and
//! no failure.
class QuietZak40 : public Zak40Access {
public:
    // Answers with the same three constants whatever component is asked for, so a test can tell
    // requests apart only by the recorded codes.
    void Request(Int, Real, Int code, Zak40Answer& answer, Int& status) override {
        codes.push_back(code);
        answer.constants(1) = 16.043;
        answer.constants(2) = 190.564;
        answer.constants(3) = 4.5992e6;
        status = 0;
    }
    void PrintDiagnostics(PropertyPrintContext&, Int, Real, const Zak40DiagnosticBlock&, const Zak40DiagnosticBlock&,
                          Int) override {}
    // Kept in the order of the requests, so the front is the component asked for first.
    std::vector<Int> codes;
};

//! An empty property input store, legacy work arrays and message log; data
//! sets and component sets are filed straight into the store.
class LegacyLoaderTest : public ::testing::Test {
public:
    void SetUp() override {
        ResetPropertyInputStore();
        propertyWorkArrays() = PropertyWorkArrays{};
        ClearMessageLog(status_);
        // Saved before a test body can switch a package on, so that TearDown can put the modes
        // back for the tests that follow.
        savedModes_ = propertyPackageModes;
        Int count = 0;
        StoreOrFetchKeyedValues(0, 0, 0, count, {});
        context_.fill(0);
        context_(kContextUnitSystem) = 1;
        // Starts at a non-zero value so that a test can see the loader set it to 0.
        context_(kContextLegacySet) = 7;
        inUse_.fill(1);
        pressures_.fill(kRunPressure_Pa);
    }
    void TearDown() override {
        // Frees the bank unit, so the next bank test can open its own file under the same number.
        numberedUnits.CloseAll();
        propertyPackageModes = savedModes_;
        ResetPropertyInputStore();
        propertyWorkArrays() = PropertyWorkArrays{};
    }

    //! Value v of data set d's lines 302 to 304 (value 1 is 302.1, 7 is 303.1).
    Real& V(Int d, Int v) { return p_.StreamDataSetRows((v - 1) % 6 + 1, (v - 1) / 6 + 1, d); }

    //! Data set d of `stream` (not given: no stream number) at a pressure in
    //! bar, input data (source 1) unless said otherwise.
    void DataSet(Int d, Real stream, Real pressure_bar = NotGivenReal, Real source = 1.0) {
        // By the index rule of V, value 1 lies at item 1 of row 1, value 4 at item 4 of row 1 and
        // value 7 at item 1 of row 2.
        V(d, 1) = stream;
        V(d, 4) = source;
        V(d, 7) = pressure_bar;
        // Unit code 1 means bar. Each call writes the code, name and title again, so a test that
        // wants others must set them after DataSet.
        p_.StreamDataSetUnitCodes(d) = 1;
        p_.StreamDataSetNames(d) = FixedText<20>("SET");
        p_.StreamDataSetTitles(d) = FixedText<40>("SET");
        // Takes the highest number given, so sets may be filed in any order.
        p_.StreamDataSetCount = std::max(p_.StreamDataSetCount, d);
    }
    //! Line-402 entry j of component set c.
    void Entry(Int c, Int j, std::array<Real, 6> items) {
        // The six items are stream, position in the stream, phase, data source, bank code and
        // fraction. A positive fraction is by mass, a negative one by mole.
        for (Int i = 1; i <= 6; ++i) p_.ComponentDataSetRows(i, j, c) = items[static_cast<std::size_t>(i - 1)];
        p_.ComponentDataSetCount = std::max(p_.ComponentDataSetCount, c);
    }
    void Load(Int streamCount, Int option = 0) {
        LoadLegacyPropertyInput(context_, inUse_, option, streamCount, pressures_, status_, filer_, zak40_);
    }
    //! Entries of message `number` whose first integer is `first`.
    Int Logged(Int number, Int first) const {
        // The first integer tells apart the P messages that share an engine number: P14 and P21
        // are both logged as 831, with 14 or 21 in front.
        Int n = 0;
        for (Int e = 1; e <= messageLog.entryCount; ++e)
            if (messageLog.numbers(e) == number && messageLog.integerParameters(1, e) == first) ++n;
        return n;
    }
    void OpenBank(const std::string& name) {
        // A fatal assertion in a helper leaves only the helper; the calling test still goes on to
        // its own checks.
        ASSERT_TRUE(numberedUnits.Open(kBankUnit, std::string(PF_SOURCE_DIR) + "/tests/properties/data/" + name));
    }

    // Must be declared before filer_, which is built from it, because members are initialised in
    // the order of their declaration.
    PrintControl printControl_{};
    PropertyBankLineFiler filer_{printControl_};
    QuietZak40 zak40_;
    PropertyPrintContext context_{};
    IntArray1<20> inUse_{};
    RealArray1<20> pressures_{};
    RunStatus status_{};
    PropertyPackageModes savedModes_{};
    PropertyWorkArrays& w_ = propertyWorkArrays();
    PropertyInputStore& p_ = propertyInputStore();
};

// -- taking data sets -------------------------------------------------------

struct TakeCase {
    const char* label;
    Int streamCount;
    Int set3Stream;    //!< the stream set 3 gets (0: passed over or rejected)
    Int errors;        //!< the missing stream number of set 3 is an error when it is taken
    Int appendedSets;  //!< sets appended for streams named by no set
};

class LegacyLoaderTaking : public LegacyLoaderTest, public ::testing::WithParamInterface<TakeCase> {};

// Three of the four sets name a stream. With two or three streams, set 3 is passed over silently;
// with four it is taken, found to have no stream number and rejected with one error. Streams named
// by no set then get appended sets: three streams give set 5 to stream 3, four give sets 5 and 6
// to streams 3 and 4.
TEST_P(LegacyLoaderTaking, ASetWithoutStreamIsTakenOnlyWhenStreamsOutnumberSets) {
    const TakeCase& c = GetParam();
    DataSet(1, 1.0, 5.0);
    DataSet(2, 2.0, 5.0);
    DataSet(3, NotGivenReal, 6.0);
    DataSet(4, 2.0, 7.0);
    Load(c.streamCount);
    EXPECT_EQ(status_(kRunErrors), c.errors);
    EXPECT_EQ(w_.SetStream(3), c.set3Stream);
    EXPECT_EQ(w_.SetStream(4), 2);
    // The range of stream 2 runs from its first set to its last, 2 to 4, although set 3 in between
    // is not its own. Code that walks a range has to check SetStream for each set.
    EXPECT_EQ(w_.StreamLevelRange(1, 2), 2);
    EXPECT_EQ(w_.StreamLevelRange(2, 2), 4);
    for (Int k = 5; k <= 4 + c.appendedSets; ++k) {
        EXPECT_EQ(w_.SetStream(k), k - 2);
        EXPECT_EQ(w_.LevelPressure(k), kRunPressure_Pa);
    }
    // The set after the last appended one is still free, which shows that nothing more was
    // appended.
    EXPECT_EQ(w_.SetStream(5 + c.appendedSets), 0);
    // The caller's eighth word is cleared; the loader reports streams through its own copy.
    EXPECT_EQ(context_(kContextLegacySet), 0);
}

INSTANTIATE_TEST_SUITE_P(FourSets, LegacyLoaderTaking,
                         ::testing::ValuesIn(std::vector<TakeCase>{
                             {"TwoStreams", 2, 0, 0, 0},
                             {"ThreeStreams", 3, 0, 0, 1},
                             {"FourStreams", 4, 0, 1, 2},
                         }),
                         [](const auto& info) { return std::string(info.param.label); });

struct PressureCase {
    const char* label;
    Int unitCode;
    Real expectedInput;  //!< 303.1 in the set's unit
};

class LegacyLoaderMissingPressure : public LegacyLoaderTest, public ::testing::WithParamInterface<PressureCase> {};

// 5e5 Pa is 5 bar, 72.519 psi and 5.0986 kgf/cm2 (NIST SP 811, appendix B).
TEST_P(LegacyLoaderMissingPressure, ComesFromTheRunPressureInTheSetsUnit) {
    const PressureCase& c = GetParam();
    DataSet(1, 1.0);
    p_.StreamDataSetUnitCodes(1) = c.unitCode;
    Load(1);
    // The loader writes the pressure it filled in back to the input, in the set's own unit. The
    // relative tolerance suits references of five digits: for 72.519 psi it is 0.0036 psi.
    EXPECT_NEAR(V(1, 7), c.expectedInput, 5e-5 * c.expectedInput);
    // The value has gone from Pa to the set's unit and back, so 5 Pa of conversion error is
    // allowed.
    EXPECT_NEAR(w_.LevelPressure(1), kRunPressure_Pa, 1e-5 * kRunPressure_Pa);
    EXPECT_EQ(status_(kRunErrors), 0);
}

INSTANTIATE_TEST_SUITE_P(UnitCodes, LegacyLoaderMissingPressure,
                         ::testing::ValuesIn(std::vector<PressureCase>{
                             {"Bar", 1, 5.0},
                             {"Psi", 2, 72.519},
                             {"KgfPerCm2", 3, 5.0986},
                             {"BarAbsoluteTemperatures", 4, 5.0},
                         }),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LegacyLoaderTest, MissingPressuresOfAnSISetComeFromTheStreamsKeyedLevelsInTurn) {
    std::array<Real, 2> levels{3.0e5, 0.05};
    Int count = 2;
    StoreOrFetchKeyedValues(kKeyedStreamPressures, 1, 0, count, levels);
    DataSet(1, 1.0);
    DataSet(2, 1.0);
    // Unit code 0 keeps pressures in Pa without conversion, which is why the comparisons below can
    // be exact.
    p_.StreamDataSetUnitCodes(1) = 0;
    p_.StreamDataSetUnitCodes(2) = 0;
    Load(1);
    // The first set takes the first level; the second level is no pressure
    // (not above 0.1 Pa), so the second set keeps its own: none, the run's.
    EXPECT_EQ(V(1, 7), 3.0e5);
    EXPECT_EQ(w_.LevelPressure(1), 3.0e5);
    // The run's pressure serves the level but is not written back to the input here, unlike for
    // the sets in bar, psi or kgf/cm2 above.
    EXPECT_FALSE(IsValueGiven(V(2, 7)));
    EXPECT_EQ(w_.LevelPressure(2), kRunPressure_Pa);
}

// In Pa the levels are 500000, 500040 and 501000. A distance of 40 Pa counts as the same level and
// one of 1000 Pa as a new one, so set 2 is dropped and set 3 stays.
TEST_F(LegacyLoaderTest, ARepeatedLevelIsMessage828AndPassedOver) {
    DataSet(1, 1.0, 5.0);
    DataSet(2, 1.0, 5.0004);
    DataSet(3, 1.0, 5.01);
    Load(1);
    ASSERT_EQ(Logged(kRepeatedLevel, 1), 1);
    const Int e = FirstEntryOf(kRepeatedLevel);
    EXPECT_EQ(messageLog.severities(e), 2);
    // The pressure named is the 500000 Pa of the level kept; the narrow tolerance rules out the
    // 500040 Pa of the dropped set.
    EXPECT_NEAR(messageLog.realParameters(1, e), 5.0e5, 1e-6);
    EXPECT_EQ(status_(kRunWarnings), 1);
    EXPECT_EQ(w_.SetStream(2), 0);
    EXPECT_EQ(w_.SetStream(3), 1);
    EXPECT_EQ(w_.StreamLevelRange(1, 1), 1);
    // Sets are not closed up after a drop: the range still ends at set 3, with the freed set 2
    // inside it.
    EXPECT_EQ(w_.StreamLevelRange(2, 1), 3);
    EXPECT_NEAR(w_.LevelPressure(3), 5.01e5, 1e-3);
}

// -- header items -----------------------------------------------------------

struct SourceCase {
    const char* label;
    Real input;
    Int stored;
    Int bankCopy;
};

class LegacyLoaderDataSource : public LegacyLoaderTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(LegacyLoaderDataSource, IsStoredInItsLegacyCoding) {
    const SourceCase& c = GetParam();
    // Source -4 is stored as 4, and a stream set of source 4 without this package is error P41,
    // while the test expects no errors.
    propertyPackageModes.DapsAvailable = 1;
    DataSet(1, 1.0, 5.0, c.input);
    V(1, 2) = 2.0;  // two components: no component set of its own
    V(1, 6) = 1203.0;
    Load(1);
    EXPECT_EQ(w_.SetStreamDataSource(1), c.stored);
    EXPECT_EQ(w_.BankCopyFlag(1), c.bankCopy);
    // The request follows the stored code, not the input: an input of 9 is stored as -2 and gives
    // 0, an input of -4 is stored as 4 and gives 1.
    EXPECT_EQ(w_.Zak40Request(1), c.stored < 3 ? 0 : 1);
    const std::array<Int, 4> digits{w_.DataSetOutputCode(1, 1), w_.DataSetOutputCode(2, 1), w_.DataSetOutputCode(3, 1),
                                    w_.DataSetOutputCode(4, 1)};
    // The output code 1203 is split into its decimal digits, the highest first.
    EXPECT_EQ(digits, (std::array<Int, 4>{1, 2, 0, 3}));
    EXPECT_EQ(w_.SetComponentCount(1), 2);
    EXPECT_EQ(status_(kRunErrors), 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, LegacyLoaderDataSource,
                         ::testing::ValuesIn(std::vector<SourceCase>{
                             {"NineIsMinusTwo", 9.0, -2, 0},
                             {"EightIsMinusOne", 8.0, -1, 0},
                             {"MinusFourIsDapsWithBankCopy", -4.0, 4, 1},
                             {"OneIsInput", 1.0, 1, 0},
                             {"OutOfRangeKeepsTheDefault", 12.0, 3, 0},
                         }),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LegacyLoaderTest, AppendedSetsStopAtTheFortiethSet) {
    // Each set has its own pressure, 1 to 39 bar, so none is passed over as a repeated level. That
    // leaves one free set for streams 2 and 3: stream 2 gets it, stream 3 gets none and its range
    // stays 0, without an error.
    for (Int d = 1; d <= 39; ++d) DataSet(d, 1.0, static_cast<Real>(d));
    Load(3);
    EXPECT_EQ(w_.SetStream(40), 2);
    EXPECT_EQ(w_.LevelPressure(40), kRunPressure_Pa);
    EXPECT_EQ(w_.StreamLevelRange(1, 2), 40);
    EXPECT_EQ(w_.StreamLevelRange(1, 3), 0);
    EXPECT_EQ(status_(kRunErrors), 0);
}

// -- component sets ---------------------------------------------------------

TEST_F(LegacyLoaderTest, AComponentSetJoinsEveryStreamItsEntriesName) {
    for (Int s = 1; s <= 3; ++s) DataSet(s, static_cast<Real>(s), 5.0);
    // Set 1 stands at position 1 in streams 1 and 2 but at position 2 in stream 3, where set 2
    // takes position 1. Set numbers and positions therefore differ and cannot be mixed up
    // unnoticed.
    Entry(1, 1, {1.0, 1.0, 1.0, 1.0, 250.0, 0.4});
    Entry(1, 2, {2.0, 1.0, 0.0, 7.0, 900.0, -0.3});
    Entry(1, 3, {3.0, 2.0, 0.0, 7.0, 900.0, 0.2});
    Entry(2, 1, {3.0, 1.0, 2.0, 1.0, NotGivenReal, 0.8});
    Load(3);
    EXPECT_EQ(status_(kRunErrors), 0);
    // The first component is the lowest set number in the stream, not the set at position 1: in
    // stream 3 that position holds set 2.
    for (Int s = 1; s <= 3; ++s) EXPECT_EQ(w_.StreamFirstComponent(s), 1) << s;
    EXPECT_EQ(w_.PositionOfComponent(1, 1), 1);
    EXPECT_EQ(w_.PositionOfComponent(1, 3), 2);
    // The inverse of PositionOfComponent: in stream 3 set 1 is at position 2, so position 2 leads
    // back to set 1.
    EXPECT_EQ(w_.ComponentByPosition(2, 3), 1);
    EXPECT_EQ(w_.ComponentByPosition(1, 3), 2);
    EXPECT_EQ(w_.StreamLastComponent(3), 2);
    // Source and bank code come from the first entry only.
    EXPECT_EQ(w_.ComponentDataSource(1), 1);
    EXPECT_EQ(w_.ComponentDatabankCode(1), 250);
    // The sign of the sixth item chose the basis: 0.4 went to the mass fractions, -0.3 to the mole
    // fractions as 0.3.
    EXPECT_EQ(w_.StreamMassFractions(1, 1), 0.4);
    EXPECT_EQ(w_.StreamMoleFractions(1, 2), 0.3);
    EXPECT_EQ(w_.ComponentPhaseIndicator(1), 0);  // the last entry's phase, 0
    EXPECT_EQ(w_.ComponentPhaseIndicator(2), 2);
    // The sets' component counts are the highest numbers of their streams.
    EXPECT_EQ(w_.SetComponentCount(1), 1);
    EXPECT_EQ(w_.SetComponentCount(3), 2);
    // Components given by input: their table codes.
    EXPECT_EQ(w_.SaturationPointCount(1), 1);
    EXPECT_EQ(w_.IdealGasPointCount(1), 0);
}

struct BuiltinCase {
    const char* label;
    const char* name;
    Int bankCode;  //!< 0: not a built-in component
};

class LegacyLoaderSingleComponent : public LegacyLoaderTest, public ::testing::WithParamInterface<BuiltinCase> {};

// A stream set of source 3 without a component count is looked up by its name as one built-in
// component, and the loader appends a component set for it. That set takes over the unit code of
// the stream set, hence the unusual code 3.
TEST_P(LegacyLoaderSingleComponent, ASetOfOneBuiltinComponentGetsAComponentSet) {
    const BuiltinCase& c = GetParam();
    DataSet(1, 1.0, 5.0, 3.0);
    p_.StreamDataSetNames(1) = FixedText<20>(c.name);
    p_.StreamDataSetUnitCodes(1) = 3;
    Load(1);
    // An unknown name ends in P14 and no component set is appended, so nothing is left to compare.
    if (c.bankCode == 0) {
        EXPECT_EQ(Logged(kPackageError, 14), 1);
        EXPECT_EQ(p_.ComponentSetTotal, 0);
        EXPECT_EQ(w_.StreamFirstComponent(1), 0);
        return;
    }
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_EQ(p_.ComponentSetTotal, 1);
    EXPECT_EQ(w_.StreamFirstComponent(1), 1);
    // An appended set gets -1 instead of a position from a line-402 entry, so the value cannot be
    // used as an index.
    EXPECT_EQ(w_.PositionOfComponent(1, 1), -1);
    EXPECT_EQ(w_.ComponentDataSource(1), 3);
    EXPECT_EQ(w_.ComponentDatabankCode(1), c.bankCode);
    EXPECT_EQ(zak40_.codes.front(), c.bankCode);
    EXPECT_EQ(p_.ComponentDataSetUnitCodes(1), 3);
}

// The lookup takes a formula as well as a name and ignores leading blanks, as the second case
// shows.
INSTANTIATE_TEST_SUITE_P(Names, LegacyLoaderSingleComponent,
                         ::testing::ValuesIn(std::vector<BuiltinCase>{
                             {"Methane", "METHANE", 15},
                             {"Formula", "  C3H8", 17},
                             {"Unknown", "UNOBTAINIUM", 0},
                         }),
                         [](const auto& info) { return std::string(info.param.label); });

struct InteractionCase {
    const char* label;
    std::array<Real, 6> line441;
    Int partner;
    Real k;
};

class LegacyLoaderInteractions : public LegacyLoaderTest, public ::testing::WithParamInterface<InteractionCase> {};

TEST_P(LegacyLoaderInteractions, AreStoredBothWaysWithAZeroDiagonal) {
    const InteractionCase& c = GetParam();
    DataSet(1, 1.0, 5.0);
    // Bank codes run from 101 to 105, so code 104 leads to set 4. The five mass fractions of 0.2
    // add up to 1.
    for (Int set = 1; set <= 5; ++set) Entry(set, 1, {1.0, static_cast<Real>(set), 2.0, 1.0, 100.0 + set, 0.2});
    p_.InteractionRowCount = 1;
    p_.InteractionRowSet(1) = 2;
    // The line holds three pairs of partner and value. A negative partner is a set number, a
    // positive one a bank code: -5 is set 5, 104 is set 4. Pairs that are not given change
    // nothing.
    for (Int i = 1; i <= 6; ++i) p_.InteractionRows(i, 1) = c.line441[static_cast<std::size_t>(i - 1)];
    Load(1);
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_EQ(w_.InteractionParameters(2, c.partner), c.k);
    EXPECT_EQ(w_.InteractionParameters(c.partner, 2), c.k);
    EXPECT_EQ(w_.InteractionParameters(2, 2), 0.0);
    for (Int i = 1; i <= 20; ++i)
        for (Int j = 1; j <= 20; ++j)
            EXPECT_EQ(w_.InteractionParameters(i, j), w_.InteractionParameters(j, i)) << i << "," << j;
}

INSTANTIATE_TEST_SUITE_P(
    Partners, LegacyLoaderInteractions,
    ::testing::ValuesIn(std::vector<InteractionCase>{
        {"SetNamedDirectly", {-5.0, 0.1, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal}, 5, 0.1},
        {"SetByBankCode", {104.0, -0.05, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal}, 4, -0.05},
        {"SecondPair", {-5.0, 0.1, -3.0, 0.02, NotGivenReal, NotGivenReal}, 3, 0.02},
    }),
    [](const auto& info) { return std::string(info.param.label); });

// A blank stream name is built from the component names, each cut to six characters and joined by
// slashes: 6 + 1 + 6 + 1 + 6 fills the twenty characters exactly. The fourth set has no name but
// still counts as a component.
TEST_F(LegacyLoaderTest, NamesAndComponentCountComeFromTheComponentSets) {
    DataSet(1, 1.0, 5.0);
    p_.StreamDataSetNames(1) = FixedText<20>("");
    // Only the first twenty characters are blank, so only they may be replaced by the built name;
    // the text behind them has to survive.
    p_.StreamDataSetTitles(1) = FixedText<40>("                    KEEP THIS TAIL");
    const char* names[] = {"METHANE", "ETHANE", "PROPANE", ""};
    for (Int c = 1; c <= 4; ++c) {
        Entry(c, 1, {1.0, static_cast<Real>(c), 2.0, 1.0, NotGivenReal, 0.25});
        p_.ComponentDataSetNames(c) = FixedText<20>(names[c - 1]);
    }
    Load(1);
    EXPECT_EQ(p_.StreamDataSetNames(1).view(), "METHAN/ETHANE/PROPAN");
    EXPECT_EQ(p_.StreamDataSetTitles(1).view(),
              "METHAN/ETHANE/PROPAN"
              "KEEP THIS TAIL      ");
    EXPECT_EQ(w_.SetComponentCount(1), 4);
}

// -- messages ---------------------------------------------------------------

struct MessageCase {
    const char* label;
    // The functions below are not members of the fixture, so the fixture members they use have to
    // be public.
    void (*arrange)(LegacyLoaderTest&);
    Int engineNumber;
    Int pNumber;  //!< first integer of the logged message
    Int count;
};

class LegacyLoaderMessages : public LegacyLoaderTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(LegacyLoaderMessages, AreLogged) {
    const MessageCase& c = GetParam();
    c.arrange(*this);
    Load(3);
    EXPECT_EQ(Logged(c.engineNumber, c.pNumber), c.count);
}

void StreamWithTwoComponentSetsAndASingleComponentSet(LegacyLoaderTest& t) {
    auto& f = t;
    f.DataSet(1, 1.0, 5.0, 3.0);
    // Value 5 is the bank code, here that of methane. Alone in its stream the set would get a
    // component set of its own, but stream 1 already has two, which draws P7.
    f.V(1, 5) = 15.0;
    f.Entry(1, 1, {1.0, 1.0, 2.0, 1.0, NotGivenReal, 0.5});
    f.Entry(2, 1, {1.0, 2.0, 2.0, 1.0, NotGivenReal, 0.5});
}
void TwentyTwoComponentSets(LegacyLoaderTest& t) {
    auto& f = t;
    f.DataSet(1, 1.0, 5.0);
    // Fills all twenty component sets, so the single components of streams 2 and 3 would need the
    // 21st and 22nd.
    for (Int c = 1; c <= 20; ++c) f.Entry(c, 1, {1.0, static_cast<Real>(c), 2.0, 1.0, NotGivenReal, 0.05});
    f.DataSet(2, 2.0, 5.0, 3.0);
    f.DataSet(3, 3.0, 5.0, 3.0);
    f.V(2, 5) = 15.0;
    f.V(3, 5) = 16.0;
}
void TwoPhaseSetWithLiquidDataOnly(LegacyLoaderTest& t) {
    auto& f = t;
    f.DataSet(1, 1.0, 5.0);
    // Claims two phases while the rows below give liquid only, so the loader resets the phase.
    f.V(1, 3) = 2.0;
    // Column layout: the liquid temperatures and densities (rows 4 and 8),
    // the curve's temperatures, enthalpies and qualities (rows 28, 32, 36).
    for (Int q = 1; q <= 3; ++q) {
        f.p_.StreamDataSetRows(q, 4, 1) = 280.0 + 10.0 * q;
        f.p_.StreamDataSetRows(q, 8, 1) = 990.0;
        f.p_.StreamDataSetRows(q, 28, 1) = 280.0 + 10.0 * q;
        f.p_.StreamDataSetRows(q, 32, 1) = 4.2e4 * q;
        f.p_.StreamDataSetRows(q, 36, 1) = 0.0;
    }
}
void QudabStreamSet(LegacyLoaderTest& t) {
    auto& f = t;
    f.DataSet(1, 1.0, 5.0, 7.0);
    f.V(1, 2) = 2.0;
}
void DapsStreamSetWithoutDaps(LegacyLoaderTest& t) {
    auto& f = t;
    f.DataSet(1, 1.0, 5.0, 4.0);
    f.V(1, 2) = 2.0;
}
void DapsStreamSetWithNonDapsComponent(LegacyLoaderTest& t) {
    // With the package present the set gets past error P41 and reaches the comparison with its
    // components, where a component of source 1 draws the warning.
    propertyPackageModes.DapsAvailable = 1;
    DapsStreamSetWithoutDaps(t);
    t.Entry(1, 1, {1.0, 1.0, 2.0, 1.0, NotGivenReal, 0.5});
}
void DapsComponentWithoutDaps(LegacyLoaderTest& t) {
    auto& f = t;
    f.DataSet(1, 1.0, 5.0);
    f.Entry(1, 1, {1.0, 1.0, 2.0, 4.0, 12.0, 0.5});
}
void BuiltinComponentWithoutZak40(LegacyLoaderTest& t) {
    auto& f = t;
    f.DataSet(1, 1.0, 5.0);
    f.Entry(1, 1, {1.0, 1.0, 2.0, 3.0, 15.0, 0.5});
}
void UnknownBuiltinComponent(LegacyLoaderTest& t) {
    // Gets the load past error P32 of the case above to the name lookup, which is needed because
    // no bank code is given.
    propertyPackageModes.Zak40Available = 1;
    auto& f = t;
    f.DataSet(1, 1.0, 5.0);
    f.Entry(1, 1, {1.0, 1.0, 2.0, 3.0, NotGivenReal, 0.5});
    f.p_.ComponentDataSetNames(1) = FixedText<20>("UNOBTAINIUM");
}

INSTANTIATE_TEST_SUITE_P(Cases, LegacyLoaderMessages,
                         ::testing::ValuesIn(std::vector<MessageCase>{
                             {"P7SingleComponentInAStreamWithComponents",
                              StreamWithTwoComponentSetsAndASingleComponentSet, kPackageWarning, 7, 1},
                             {"P5TwentyFirstComponentSet", TwentyTwoComponentSets, kPackageWarning, 5, 2},
                             {"P52OnePhaseOnly", TwoPhaseSetWithLiquidDataOnly, kStreamPhaseReset, 1, 1},
                             {"P32StreamSetWithoutQudab", QudabStreamSet, kPackageError, 32, 1},
                             {"P41StreamSetWithoutDaps", DapsStreamSetWithoutDaps, kPackageError, 41, 1},
                             {"P41WarningNonDapsComponent", DapsStreamSetWithNonDapsComponent, kPackageWarning, 41, 1},
                             {"P42ComponentSetWithoutDaps", DapsComponentWithoutDaps, kPackageError, 42, 1},
                             {"P32ComponentSetWithoutZak40", BuiltinComponentWithoutZak40, kPackageError, 32, 1},
                             {"P14ComponentNameNotBuiltin", UnknownBuiltinComponent, kPackageError, 14, 1},
                         }),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LegacyLoaderTest, MessageConsequences) {
    // P5: the 21st and 22nd component sets are not appended.
    TwentyTwoComponentSets(*this);
    Load(3);
    std::vector<Int> numbers;
    for (Int e = 1; e <= messageLog.entryCount; ++e) {
        if (messageLog.numbers(e) != kPackageWarning) continue;
        // Integer 2 is the number of the refused component set and integer 3 the limit it went
        // over.
        numbers.push_back(messageLog.integerParameters(2, e));
        EXPECT_EQ(messageLog.integerParameters(3, e), 20);
    }
    EXPECT_EQ(numbers, (std::vector<Int>{21, 22}));
    EXPECT_EQ(p_.ComponentSetTotal, 20);
    EXPECT_EQ(w_.StreamFirstComponent(2), 0);
    EXPECT_EQ(w_.StreamFirstComponent(3), 0);
}

TEST_F(LegacyLoaderTest, PhaseResetAndMissingTableWords) {
    TwoPhaseSetWithLiquidDataOnly(*this);
    Load(1);
    EXPECT_EQ(w_.SetPhaseIndicator(1), 0);
    EXPECT_EQ(w_.LiquidPointCount(1), 3);
    EXPECT_EQ(w_.VapourPointCount(1), 0);
    EXPECT_EQ(w_.StreamLevelRange(3, 1), 1);
    EXPECT_EQ(w_.StreamLevelRange(5, 1), 0);
}

TEST_F(LegacyLoaderTest, DapsSetBecomesBuiltinBesideANonDapsComponent) {
    DapsStreamSetWithNonDapsComponent(*this);
    Load(1);
    EXPECT_EQ(w_.SetStreamDataSource(1), 3);
    EXPECT_EQ(w_.LegacyStreamFlag(1), 0);
}

// -- bank re-reads ------------------------------------------------------------

TEST_F(LegacyLoaderTest, AStreamSetFoundInTheBankTakesItsLinesAndName) {
    OpenBank("stream-bank.dat");
    // Word 1 is the unit for stream sets, word 2 the one for component sets. Pressure and name are
    // left out below so that those of bank entry 3 can be seen to come in.
    p_.PropertyLine300Units(1) = kBankUnit;
    DataSet(1, 1.0, NotGivenReal, 2.0);
    V(1, 5) = 3.0;
    V(1, 9) = 28.0;
    p_.StreamDataSetNames(1) = FixedText<20>("");
    Load(1);
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_EQ(p_.StreamDataSetNames(1), FixedText<20>("NITROGEN 10 BAR"));
    EXPECT_EQ(p_.StreamDataSetTitles(1).sub(1, 20), "NITROGEN 10 BAR     ");
    EXPECT_NEAR(w_.LevelPressure(1), 1.0e6, 1e-6);  // 303.1 of the bank entry, 10 bar
    EXPECT_EQ(w_.StreamMolecularWeight(1), 28.0);   // the run's own value kept
    EXPECT_EQ(w_.Curves(1).LevelPointCount, 6);
}

TEST_F(LegacyLoaderTest, AStreamSetMissingFromTheBankIsP21) {
    OpenBank("stream-bank.dat");
    p_.PropertyLine300Units(1) = kBankUnit;
    DataSet(1, 1.0, 5.0, -2.0);
    V(1, 5) = 9.0;
    Load(1);
    EXPECT_EQ(Logged(kPackageError, 21), 1);
    // The second integer is the bank entry that was asked for, as given in value 5.
    EXPECT_EQ(messageLog.integerParameters(2, FirstEntryOf(kPackageError)), 9);
    EXPECT_EQ(w_.BankCopyFlag(1), 0);
}

TEST_F(LegacyLoaderTest, AComponentSetFoundInTheBankTakesItsName) {
    OpenBank("component-bank.dat");
    p_.PropertyLine300Units(2) = kBankUnit;
    DataSet(1, 1.0, 5.0);
    Entry(1, 1, {1.0, 1.0, 2.0, 2.0, 22.0, 0.5});
    p_.ComponentDataSetNames(1) = FixedText<20>("");
    Load(1);
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_EQ(p_.ComponentDataSetNames(1), FixedText<20>("NITROGEN"));
    // Constant 11 is the molecular weight; the value for nitrogen shows that the constants came
    // from the bank along with the name.
    EXPECT_NEAR(w_.ComponentConstants(11, 1), 28.01348, 1e-9);
}

TEST_F(LegacyLoaderTest, AComponentSetMissingFromTheBankIsP22) {
    OpenBank("component-bank.dat");
    p_.PropertyLine300Units(2) = kBankUnit;
    DataSet(1, 1.0, 5.0);
    Entry(1, 1, {1.0, 1.0, 2.0, -2.0, 23.0, 0.5});
    Load(1);
    EXPECT_EQ(Logged(kPackageError, 22), 1);
    // The source keeps its negative code although entry 23 was not found, while the copy flag is
    // 0.
    EXPECT_EQ(w_.ComponentDataSource(1), -2);
    EXPECT_EQ(w_.ComponentBankCopyFlag(1), 0);
}

}  // namespace
}  // namespace pf
