#include "properties/input/PropertyTableOperations.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "properties/input/PropertyLineColumnMap.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/services/ComponentDataConversionWork.hpp"

namespace pf {
namespace {

constexpr Real NG = NotGivenReal;

//! The lines each data set holds in its deck record beside its line table.
bool InDeckRecord(Int line) {
    return (line >= 311 && line <= 316) || (line >= 321 && line <= 323) || (line >= 331 && line <= 336);
}
//! Row and item of point `point` of such a line in the deck record.
std::pair<Int, Int> DeckRecordPlace(Int line, Int point) {
    const Int first = line <= 316 ? 4 + 4 * (line - 311) : line <= 323 ? 28 + 4 * (line - 321) : 52 + 4 * (line - 331);
    return {first + (point - 1) / 6, (point - 1) % 6 + 1};
}
//! A value that names its data set, line and point.
Real PointValue(Int set, Int line, Int point) { return 1.0e4 * set + line + point / 100.0; }

class PropertyTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(propertyInputStore());
        ResetPropertyInputTables();
    }
    void TearDown() override { SetUp(); }

    //! Files a stream data set of stream `stream` into the store in both forms:
    //! header lines, line 305, line 306 and every point line with a column.
    static void FileSet(Int set, Real stream, Int unitCode = 2) {
        PropertyInputStore& s = propertyInputStore();
        s.StreamDataSetCount = std::max(s.StreamDataSetCount, set);
        s.StreamDataSetUnitCodes(set) = unitCode;
        for (Int row = 1; row <= 3; ++row)
            for (Int item = 1; item <= 6; ++item) s.StreamDataSetRows(item, row, set) = 1000.0 * set + 10 * row + item;
        s.StreamDataSetRows(1, 1, set) = stream;
        for (Int item = 1; item <= 6; ++item) s.Line305Values(item, set) = 1000.0 * set + 50 + item;
        for (Int item = 1; item <= 2; ++item) s.StreamDataSetColumns(item, 6, set) = 1000.0 * set + 60 + item;
        for (Int line = 310; line <= 349; ++line) {
            if (PropertyLineColumn(line) == 0) continue;
            for (Int point = 1; point <= 24; ++point) {
                s.StreamDataSetColumns(point, line - 300, set) = PointValue(set, line, point);
                if (!InDeckRecord(line)) continue;
                const auto [row, item] = DeckRecordPlace(line, point);
                s.StreamDataSetRows(item, row, set) = PointValue(set, line, point);
            }
        }
    }
    static PropertyInputTables& T() { return propertyInputTables(); }
    static Real Stream(Int block) { return T().DataBlockHeader(1, block); }
    static void SetStreams(const std::vector<Real>& streams) {
        T().PropertyInputTableCounts(kTableBlockCount) = static_cast<Int>(streams.size());
        for (std::size_t b = 0; b < streams.size(); ++b) T().DataBlockHeader(1, static_cast<Int>(b + 1)) = streams[b];
    }
    static std::vector<Real> Streams(Int blocks) {
        std::vector<Real> v;
        for (Int b = 1; b <= blocks; ++b) v.push_back(Stream(b));
        return v;
    }
};

// ---------------------------------------------------------------------------
// The copy between the store and the tables.

TEST_F(PropertyTablesTest, StoreWithoutDataSetsCopiesNothingButTheCount) {
    T().DataBlockHeader(1, 1) = 7.0;
    T().DataBlockPoints(3, 4, 1) = 2.5;
    T().PropertyInputTableCounts(kTableBlockCount) = 5;
    const auto before = std::make_unique<PropertyInputTables>(T());
    before->PropertyInputTableCounts(kTableBlockCount) = 0;

    CopyStreamPropertyInputTables(kStoreToTables);

    EXPECT_TRUE(T() == *before);
}

TEST_F(PropertyTablesTest, StoreToTablesPlacesEveryPartOfASet) {
    FileSet(1, 4.0, 3);
    FileSet(2, 4.0, 1);
    FileSet(3, 9.0, 2);
    CopyStreamPropertyInputTables(kStoreToTables);

    const PropertyInputTables& t = T();
    EXPECT_EQ(t.PropertyInputTableCounts(kTableBlockCount), 3);
    EXPECT_EQ(t.DataBlockUnitCode(1), 3);
    EXPECT_EQ(t.DataBlockUnitCode(2), 1);
    EXPECT_EQ(t.DataBlockHeader(1, 3), 9.0);                          // 302.1, the stream
    EXPECT_EQ(t.DataBlockHeader(8, 2), 2022.0);                       // 303.2
    EXPECT_EQ(t.DataBlockHeader(18, 1), 1036.0);                      // 304.6
    EXPECT_EQ(t.DataBlockHeader(19, 3), 3051.0);                      // 305.1
    EXPECT_EQ(t.DataBlockHeader(26, 2), 2062.0);                      // 306.2
    EXPECT_EQ(t.DataBlockPoints(24, 23, 1), PointValue(1, 310, 24));  // heat load
    EXPECT_EQ(t.DataBlockPoints(7, 13, 2), PointValue(2, 323, 7));    // quality
    EXPECT_EQ(t.DataBlockPoints(1, 40, 3), PointValue(3, 347, 1));    // last second-liquid line
    EXPECT_EQ(t.DataBlockPoints(5, 18, 3), PointValue(3, 336, 5));    // vapour surface tension
    EXPECT_EQ(t.DataBlockPoints(1, 3, 1), NG);                        // a column no line has
    EXPECT_EQ(t.StreamBlockRange(kBlockRangeFirst, 4), 1);
    EXPECT_EQ(t.StreamBlockRange(kBlockRangeLast, 4), 2);
    EXPECT_EQ(t.StreamBlockRange(kBlockRangeFirst, 9), 3);
    EXPECT_EQ(t.StreamBlockRange(kBlockRangeLast, 9), 3);
}

// A line held both as points and in the deck record: the deck record wins.
TEST_F(PropertyTablesTest, DeckRecordWinsOverTheLineTable) {
    FileSet(1, 1.0);
    PropertyInputStore& s = propertyInputStore();
    for (Int point = 1; point <= 24; ++point) {
        s.StreamDataSetColumns(point, 12, 1) = 111.0;  // line 312 as points
        const auto [row, item] = DeckRecordPlace(312, point);
        s.StreamDataSetRows(item, row, 1) = 200.0 + point;  // and in the deck record
    }
    CopyStreamPropertyInputTables(kStoreToTables);
    for (Int point = 1; point <= 24; ++point) EXPECT_EQ(T().DataBlockPoints(point, 4, 1), 200.0 + point);
}

TEST_F(PropertyTablesTest, StoreToTablesToStoreKeepsTheStore) {
    FileSet(1, 1.0, 3);
    FileSet(2, 1.0, 1);
    FileSet(3, 2.0, 2);
    const auto original = std::make_unique<PropertyInputStore>(propertyInputStore());
    CopyStreamPropertyInputTables(kStoreToTables);
    ResetStore(propertyInputStore());
    CopyStreamPropertyInputTables(kTablesToStore);

    const PropertyInputStore& s = propertyInputStore();
    const PropertyInputStore& o = *original;
    EXPECT_EQ(s.StreamDataSetCount, 3);
    for (Int set = 1; set <= 3; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        EXPECT_EQ(s.StreamDataSetUnitCodes(set), o.StreamDataSetUnitCodes(set));
        for (Int row = 1; row <= PropertyInputStore::StreamRows; ++row)
            for (Int item = 1; item <= 6; ++item)
                ASSERT_EQ(s.StreamDataSetRows(item, row, set), o.StreamDataSetRows(item, row, set))
                    << "row " << row << " item " << item;
        for (Int item = 1; item <= 6; ++item) EXPECT_EQ(s.Line305Values(item, set), o.Line305Values(item, set));
        for (Int line = 306; line <= 349; ++line)
            for (Int point = 1; point <= 24; ++point)
                ASSERT_EQ(s.StreamDataSetColumns(point, line - 300, set),
                          o.StreamDataSetColumns(point, line - 300, set))
                    << "line " << line << " point " << point;
    }
}

TEST_F(PropertyTablesTest, TablesToStoreToTablesKeepsTheTables) {
    SetStreams({2.0, 2.0, 5.0});
    for (Int b = 1; b <= 3; ++b) {
        T().DataBlockUnitCode(b) = b;
        for (Int v = 2; v <= 26; ++v) T().DataBlockHeader(v, b) = 100.0 * b + v;
        for (Int c = 1; c <= 40; ++c)
            for (Int point = 1; point <= 24; ++point) T().DataBlockPoints(point, c, b) = 1000.0 * b + 30 * c + point;
    }
    CopyStreamPropertyInputTables(kTablesToStore);
    const auto after = std::make_unique<PropertyInputTables>(T());
    EXPECT_EQ(propertyInputStore().StreamDataSetCount, 3);

    CopyStreamPropertyInputTables(kStoreToTables);
    EXPECT_TRUE(T() == *after);
}

// A block whose stream number is no stream (0, negative, above 20, far out or
// not a number) belongs to no stream: no range is touched and nothing fails.
TEST_F(PropertyTablesTest, BlocksOfNoStreamTouchNoRange) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    for (Int direction : {kStoreToTables, kTablesToStore, Int{0}}) {
        SCOPED_TRACE("direction " + std::to_string(direction));
        ResetStore(propertyInputStore());
        ResetPropertyInputTables();
        const std::vector<Real> streams{0.0, -3.0, 21.0, 1.0e300, nan, 20.4, NG};
        for (std::size_t b = 0; b < streams.size(); ++b) FileSet(static_cast<Int>(b + 1), streams[b]);
        if (direction != kStoreToTables) {
            CopyStreamPropertyInputTables(kStoreToTables);
            T().StreamBlockRange.fill(0);
        }
        CopyStreamPropertyInputTables(direction);
        for (Int s = 1; s <= 20; ++s) {
            const Int expected = s == 20 ? 6 : 0;  // 20.4 rounds to stream 20
            EXPECT_EQ(T().StreamBlockRange(kBlockRangeFirst, s), expected) << "stream " << s;
            EXPECT_EQ(T().StreamBlockRange(kBlockRangeLast, s), expected) << "stream " << s;
        }
    }
}

// ---------------------------------------------------------------------------
// The re-grid of one column.

struct InterpolationCase {
    const char* label;
    Int column;
    Real xv, xw;  //!< reference values at the two old points
    Real yv, yw;  //!< the column's values there
    Real x;       //!< reference value of the new point
    Real expected;
    Real tolerance;  //!< relative
};

// The ideal gas density rho = p M / (R T) of nitrogen at 1 bar.
constexpr Real kNitrogenM = 28.0134;  // kg/kmol
constexpr Real kR = 8314.46;          // J/(kmol K)
constexpr Real NitrogenDensity(Real T_K) { return 1.0e5 * kNitrogenM / (kR * T_K); }

const InterpolationCase kInterpolationCases[] = {
    {"linear_column_is_exact", 4, 100.0, 200.0, 10.0, 20.0, 150.0, 15.0, 1e-15},
    {"linear_beyond_the_points_inside_the_band", 15, 100.0, 200.0, 10.0, 20.0, 220.0, 22.0, 1e-15},
    {"far_below_is_drawn_back_to_7_4", 4, 0.0, 10.0, 10.0, 20.0, -5.0, 7.4, 1e-12},
    {"farther_below_stops_at_a_quarter_of_the_band_2", 4, 0.0, 10.0, 10.0, 20.0, -40.0, 2.0, 1e-12},
    {"far_above_is_drawn_back_to_25_2", 34, 0.0, 10.0, 10.0, 20.0, 20.0, 25.2, 1e-12},
    {"vapour_density_in_its_reciprocal_2_667", 14, 0.0, 10.0, 2.0, 4.0, 5.0, 8.0 / 3.0, 1e-12},
    {"equal_reference_values_give_the_first_old_value", 5, 300.0, 300.0, 7.0, 9.0, 310.0, 7.0, 0.0},
    {"equal_reference_values_in_the_reciprocal_column", 14, 300.0, 300.0, 1.2, 0.9, 300.0, 1.2, 0.0},
    // Independent reference: at a fixed pressure the density of an ideal gas is
    // exactly linear in 1/rho against T, 1.12308 and 0.84231 kg/m3 at 300 and
    // 400 K give 0.96264 kg/m3 at 350 K.
    {"nitrogen_ideal_gas_at_350_K", 14, 300.0, 400.0, NitrogenDensity(300.0), NitrogenDensity(400.0), 350.0,
     NitrogenDensity(350.0), 1e-9},
};

class Interpolation : public PropertyTablesTest, public ::testing::WithParamInterface<InterpolationCase> {};

TEST_P(Interpolation, GivesTheValueAtTheNewPoint) {
    const InterpolationCase& c = GetParam();
    const Int block = 3;
    const Int ref = c.column <= 10 ? 1 : c.column <= 30 ? 11 : 31;
    T().DataBlockPoints(5, ref, block) = c.xv;
    T().DataBlockPoints(9, ref, block) = c.xw;
    T().DataBlockPoints(5, c.column, block) = c.yv;
    T().DataBlockPoints(9, c.column, block) = c.yw;
    componentDataConversionWork.RegridReferenceValues(2) = c.x;

    Real value = -1.0;
    InterpolatePropertyColumnPoint(2, c.column, 5, 9, block, value);
    ASSERT_TRUE(std::isfinite(value));
    EXPECT_NEAR(value, c.expected, c.tolerance * std::fabs(c.expected));
}

INSTANTIATE_TEST_SUITE_P(PropertyTables, Interpolation, ::testing::ValuesIn(kInterpolationCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PropertyTablesNitrogen, ReferenceDensitiesAreThePrintedOnes) {
    EXPECT_NEAR(NitrogenDensity(300.0), 1.12308, 0.5e-5);
    EXPECT_NEAR(NitrogenDensity(400.0), 0.84231, 0.5e-5);
    EXPECT_NEAR(NitrogenDensity(350.0), 0.96264, 0.5e-5);
}

// A column linear in its reference column re-grids exactly onto new points;
// first = second copies an old point; 0 leaves a point not given; the points
// above the count are not given.
TEST_F(PropertyTablesTest, RegridOfALinearColumnIsExact) {
    const Int block = 2;
    const Int column = 16;  // vapour conductivity, reference column 11
    for (Int point = 1; point <= 24; ++point) {
        T().DataBlockPoints(point, 11, block) = 100.0 + 10.0 * point;
        T().DataBlockPoints(point, column, block) = 0.5 + 0.01 * point;
    }
    std::array<Int, 24> first{};
    std::array<Int, 24> second{};
    // New point k at temperature 102.5 + 10 k lies between old points k and k + 1.
    const Int count = 6;
    for (Int k = 1; k <= count; ++k) {
        first[k - 1] = k;
        second[k - 1] = k + 1;
        componentDataConversionWork.RegridReferenceValues(k) = 102.5 + 10.0 * k;
    }
    second[3] = 4;  // new point 4: the old point 4 as it is
    first[4] = 0;   // new point 5: nothing
    second[4] = 0;
    RegridStreamPropertyColumn(column, first, second, block, count);

    for (Int k : {1, 2, 3, 6})
        EXPECT_NEAR(T().DataBlockPoints(k, column, block), 0.5 + 0.01 * (k + 0.25), 1e-14) << "point " << k;
    EXPECT_EQ(T().DataBlockPoints(4, column, block), 0.5 + 0.01 * 4);
    EXPECT_EQ(T().DataBlockPoints(5, column, block), NG);
    for (Int k = count + 1; k <= 24; ++k) EXPECT_EQ(T().DataBlockPoints(k, column, block), NG) << "point " << k;
    EXPECT_EQ(T().DataBlockPoints(7, 11, block), 170.0);  // the reference column is not touched
}

// ---------------------------------------------------------------------------
// Stream numbers of the blocks.

TEST_F(PropertyTablesTest, SwappingTwoStreamsTwiceRestoresThem) {
    SetStreams({1.0, 1.0, 2.0, 3.0});
    SwapStreamNumbers(1, 3);
    EXPECT_EQ(Streams(4), (std::vector<Real>{3.0, 3.0, 2.0, 1.0}));
    SwapStreamNumbers(1, 3);
    EXPECT_EQ(Streams(4), (std::vector<Real>{1.0, 1.0, 2.0, 3.0}));
}

TEST_F(PropertyTablesTest, RenumberingLeavesBlocksOfNoStreamAlone) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    SetStreams({1.0, 2.0, 0.0, 21.0, -4.0, 3.0, 1.0e300});
    T().DataBlockHeader(1, 8) = nan;
    T().PropertyInputTableCounts(kTableBlockCount) = 8;
    std::array<Int, 20> numbers{};
    numbers[0] = 5;   // 1 -> 5
    numbers[2] = 1;   // 3 -> 1
    numbers[19] = 7;  // 20 -> 7, no block has it
    RenumberDataBlockStreams(numbers);
    EXPECT_EQ(Streams(7), (std::vector<Real>{5.0, 2.0, 0.0, 21.0, -4.0, 1.0, 1.0e300}));
    EXPECT_TRUE(std::isnan(Stream(8)));
}

//! A block marked in every part the sort moves: header value 2, a point of
//! two columns and the unit code carry the block's old number.
void MarkBlock(Int b) {
    PropertyInputTables& t = propertyInputTables();
    t.DataBlockHeader(2, b) = 100.0 + b;
    t.DataBlockPoints(1, 1, b) = 200.0 + b;
    t.DataBlockPoints(24, 40, b) = 300.0 + b;
    t.DataBlockUnitCode(b) = b;
}

struct SortCase {
    const char* label;
    std::vector<Real> streams;
    std::vector<Int> oldBlocks;  //!< the old block at each position after the sort
};

const SortCase kSortCases[] = {
    {"two_one_one_three", {2.0, 1.0, 1.0, 3.0}, {2, 3, 1, 4}},
    {"already_in_order", {1.0, 1.0, 2.0, 3.0}, {1, 2, 3, 4}},
    {"a_gap_in_the_numbers_loses_no_block", {5.0, 1.0, 3.0}, {2, 3, 1}},
    {"numbers_not_sorted_follow_in_old_order", {21.0, 2.0, 0.0, 1.0, -1.0, 2.0}, {4, 2, 6, 1, 3, 5}},
    {"a_stream_in_two_runs", {1.0, 2.0, 1.0}, {1, 3, 2}},
};

class SortBlocks : public PropertyTablesTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortBlocks, MovesEachBlockWhole) {
    const SortCase& c = GetParam();
    SetStreams(c.streams);
    for (Int b = 1; b <= 40; ++b) MarkBlock(b);
    SortDataBlocksByStream();
    const Int n = static_cast<Int>(c.streams.size());
    for (Int to = 1; to <= 40; ++to) {
        // Past the blocks in use the unused blocks keep their places.
        const Int from = to <= n ? c.oldBlocks[static_cast<std::size_t>(to - 1)] : to;
        SCOPED_TRACE("position " + std::to_string(to));
        EXPECT_EQ(T().DataBlockHeader(2, to), 100.0 + from);
        EXPECT_EQ(T().DataBlockPoints(1, 1, to), 200.0 + from);
        EXPECT_EQ(T().DataBlockPoints(24, 40, to), 300.0 + from);
        EXPECT_EQ(T().DataBlockUnitCode(to), from);
        if (to <= n) {
            EXPECT_EQ(Stream(to), c.streams[static_cast<std::size_t>(from - 1)]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PropertyTables, SortBlocks, ::testing::ValuesIn(kSortCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PropertyTablesTest, SwappingTheFirstTwoStreamsPutsTheSecondFirst) {
    SetStreams({1.0, 1.0, 2.0, 3.0});
    for (Int b = 1; b <= 4; ++b) MarkBlock(b);
    SwapFirstTwoStreams();
    EXPECT_EQ(Streams(4), (std::vector<Real>{1.0, 2.0, 2.0, 3.0}));
    EXPECT_EQ(T().DataBlockHeader(2, 1), 103.0);  // the old stream 2
    EXPECT_EQ(T().DataBlockHeader(2, 2), 101.0);
    EXPECT_EQ(T().DataBlockHeader(2, 3), 102.0);
}

// ---------------------------------------------------------------------------
// Look-ups.

struct HeaderCase {
    const char* label;
    Int k, stream, occurrence;
    Real expected;
};

const HeaderCase kHeaderCases[] = {
    {"k_0_is_the_first_block_of_the_stream", 0, 2, 1, 2.0},
    {"k_4_of_the_first_block", 4, 2, 1, 204.0},
    {"k_4_of_the_second_block", 4, 2, 2, 404.0},
    {"k_26_is_the_last_value", 26, 1, 1, 126.0},
    {"k_27_is_not_a_value", 27, 1, 1, NG},
    {"k_minus_1_is_not_a_value", -1, 1, 1, NG},
    {"a_stream_without_blocks", 4, 3, 1, NG},
    {"a_third_occurrence_that_does_not_exist", 4, 2, 3, NG},
};

class HeaderLookup : public PropertyTablesTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderLookup, FindsTheValueOfTheStreamsBlock) {
    const HeaderCase& c = GetParam();
    // Blocks 1 to 4 of streams 1, 2, 5, 2; value v of block b is 100 b + v.
    SetStreams({1.0, 2.0, 5.0, 2.0});
    for (Int b = 1; b <= 4; ++b)
        for (Int v = 2; v <= 26; ++v) T().DataBlockHeader(v, b) = 100.0 * b + v;
    EXPECT_EQ(GetDataSetHeaderValue(c.k, c.stream, c.occurrence), c.expected);
}

INSTANTIATE_TEST_SUITE_P(PropertyTables, HeaderLookup, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PropertyQuantityKind, EntriesOutsideTheirTablesHaveNoKind) {
    EXPECT_EQ(GetPropertyQuantityKind(1, 14), 3);  // vapour density
    EXPECT_EQ(GetPropertyQuantityKind(1, 40), 8);
    EXPECT_EQ(GetPropertyQuantityKind(2, 26), 1);  // line 306.2
    EXPECT_EQ(GetPropertyQuantityKind(3, 6), 0);
    for (const auto& [table, entry] :
         std::array<std::pair<Int, Int>, 6>{{{1, 0}, {1, 41}, {2, 27}, {3, 7}, {4, 1}, {0, 1}}})
        EXPECT_EQ(GetPropertyQuantityKind(table, entry), -9) << "table " << table << " entry " << entry;
}

}  // namespace
}  // namespace pf
