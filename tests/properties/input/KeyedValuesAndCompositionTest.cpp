/*
 * Drives three parts of the property input through shared stores and through plain argument lists.
 * The keyed value tests go through one call whose kind selects the action: positive stores,
 * negative fetches and 0 is used to clear, with a count that goes in as a request and comes back
 * as the number of values handled. The composition tests turn amounts on a mass or mole basis into
 * both fraction lists and check them against worked cases and identities. The last test fills a
 * slot of the component table and reads the exchange vectors made from it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "properties/input/FillComponentExchangeVectors.hpp"
#include "properties/input/KeyedValues.hpp"
#include "properties/input/NormaliseComposition.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/input/ComponentExchangeVectors.hpp"
#include "stores/properties/input/KeyedValueStore.hpp"

namespace pf {
namespace {

constexpr Real NG = NotGivenReal;

// ---------------------------------------------------------------------------
// The keyed value store.

class KeyedValuesTest : public ::testing::Test {
protected:
    // The store is global and outlives a test, so it is cleared on both sides: entries left behind
    // would be found first by a later fetch under the same key.
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        Int count = 0;
        StoreOrFetchKeyedValues(0, 0, 0, count, {});
    }
    // The values are taken by copy because the call needs a modifiable buffer, which a braced list
    // or a const vector can't give. The count returned is the one the call wrote back, so it tells
    // how many values were kept.
    static Int Store(Int kind, Int a, Int b, std::vector<Real> values, Int count) {
        StoreOrFetchKeyedValues(kind, a, b, count, values);
        return count;
    }
    //! Fetches into a buffer of `buffer` places filled with -1 first.
    static std::vector<Real> Fetch(Int kind, Int a, Int b, Int& count, std::size_t buffer = 50) {
        // The fill of -1 differs from NG, so a place the fetch cleared can be told from one it did
        // not touch.
        std::vector<Real> values(buffer, -1.0);
        StoreOrFetchKeyedValues(kind, a, b, count, values);
        return values;
    }
};

TEST_F(KeyedValuesTest, StoredValuesComeBackUnderTheirKeyOnly) {
    const std::vector<Real> levels{1.0e5, 2.0e5, 3.0e5, 4.0e5, 5.0e5};
    EXPECT_EQ(Store(1, 3, 0, levels, 5), 5);
    EXPECT_EQ(Store(2, 4, 0, {7.0}, 1), 1);

    struct Case {
        const char* label;
        Int kind, a, b;
        Int count;                   //!< places to clear
        Int expectedCount;           //!< values fetched
        std::vector<Real> expected;  //!< the first places of the buffer
    };
    // Most rows list one place more than the count asks for. For kind -2, key 3, count 5, nothing
    // matches because key 3 was stored under kind 1: five places become NG, the sixth keeps its -1
    // and the count comes back as 0.
    const Case cases[] = {
        {"the_stored_entry", -1, 3, 0, 5, 5, levels},
        {"a_stream_not_stored_clears_the_places", -1, 4, 0, 5, 0, {NG, NG, NG, NG, NG, -1.0}},
        {"the_key_under_another_kind", -2, 3, 0, 5, 0, {NG, NG, NG, NG, NG, -1.0}},
        {"another_second_key", -1, 3, 1, 2, 0, {NG, NG, -1.0}},
        {"the_second_kind", -2, 4, 0, 3, 1, {7.0, NG, NG, -1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The fetch overwrites the count, so each case works on a copy of its constant row.
        Int count = c.count;
        const std::vector<Real> buffer = Fetch(c.kind, c.a, c.b, count);
        EXPECT_EQ(count, c.expectedCount);
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(buffer[i], c.expected[i]) << "place " << i + 1;
    }
}

TEST_F(KeyedValuesTest, FortyFiveValuesAreKeptAsForty) {
    std::vector<Real> values(45);
    // Place i holds the number i, so the 40.0 expected at index 39 proves that the first forty
    // values were kept, in order.
    std::iota(values.begin(), values.end(), 1.0);
    EXPECT_EQ(Store(1, 1, 0, values, 45), 40);
    Int count = 45;
    const std::vector<Real> fetched = Fetch(-1, 1, 0, count);
    EXPECT_EQ(count, 40);
    EXPECT_EQ(fetched[39], 40.0);
    // The fetch asked for 45 places and the entry has 40, so the last five are cleared, not left
    // at -1.
    for (std::size_t i = 40; i < 45; ++i) EXPECT_EQ(fetched[i], NG) << "place " << i + 1;
}

TEST_F(KeyedValuesTest, AFullStoreTakesNothingMore) {
    // The assertion stops the test if one of the hundred entries is refused, since the checks
    // below mean something only on a full store.
    for (Int e = 1; e <= 100; ++e) ASSERT_EQ(Store(1, e, 0, {static_cast<Real>(e)}, 1), 1);
    // The whole store is copied and compared, so a refused entry that altered even a counter or a
    // key would show.
    const KeyedValueStore before = keyedValueStore;
    EXPECT_EQ(Store(1, 101, 0, {5.0}, 1), 0);
    EXPECT_TRUE(keyedValueStore == before);
    Int count = 1;
    Fetch(-1, 100, 0, count);
    EXPECT_EQ(count, 1);
}

TEST_F(KeyedValuesTest, AKeyStoredTwiceIsFetchedFromItsFirstEntry) {
    Store(1, 2, 0, {1.0, 2.0}, 2);
    // The second call neither replaces nor extends the first entry. A fetch of three therefore
    // returns count 2 with 1.0 and 2.0, and NG in the third place where 10.0 would otherwise
    // stand.
    Store(1, 2, 0, {8.0, 9.0, 10.0}, 3);
    Int count = 3;
    const std::vector<Real> fetched = Fetch(-1, 2, 0, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(fetched[0], 1.0);
    EXPECT_EQ(fetched[1], 2.0);
    EXPECT_EQ(fetched[2], NG);
}

// The caller's buffer bounds every read and write: a store reads no more than
// the buffer holds, a fetch clears and fills no more than it holds.
TEST_F(KeyedValuesTest, NeitherStoreNorFetchPassesTheCallersBuffer) {
    std::vector<Real> values(10, 3.0);
    Int count = 40;
    // The vector holds ten values but the span shows four, so a count of 40 must be cut to 4.
    StoreOrFetchKeyedValues(1, 7, 0, count, std::span<Real>(values.data(), 4));
    EXPECT_EQ(count, 4);

    // Six places are allocated and only the first two are passed on. The entry has four values of
    // 3.0, so a fetch bounded by the entry alone would overwrite places 3 and 4.
    std::array<Real, 6> guarded{-1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
    count = 40;
    StoreOrFetchKeyedValues(-1, 7, 0, count, std::span<Real>(guarded.data(), 2));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(guarded[0], 3.0);
    EXPECT_EQ(guarded[1], 3.0);
    for (std::size_t i = 2; i < guarded.size(); ++i) EXPECT_EQ(guarded[i], -1.0) << "place " << i + 1;

    count = 40;  // no entry: only the buffer is cleared
    StoreOrFetchKeyedValues(-1, 8, 0, count, std::span<Real>(guarded.data(), 3));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(guarded[2], NG);
    EXPECT_EQ(guarded[3], -1.0);
}

// ---------------------------------------------------------------------------
// Composition normalisation.

struct CompositionCase {
    const char* label;
    Int basis;
    std::vector<Real> amounts, weights;
    std::vector<Real> mass, mole;  //!< expected fractions
    // Expected fault flag: 1 where a weight below 1, or one not given, occurs among several
    // entries, and 0 for a single entry.
    Int weightFault;
    Real tolerance;  //!< relative
};

// Air of 79/21 mole % N2/O2: mass fractions 0.76708/0.23292 with the molecular
// weights 28.0134 and 31.9988 kg/kmol, mean molecular weight 28.850 kg/kmol.
constexpr Real kN2 = 28.0134;
constexpr Real kO2 = 31.9988;

// In the first row the masses 1 and 3 give 0.25 and 0.75; divided by the weights 2 and 4 they give
// 0.125 and 0.1875, hence moles 0.4 and 0.6. In the second, the weight 0.5 is raised to 1, so
// equal moles weigh 1 and 10 and the mass fractions are 1/11 and 10/11.
const CompositionCase kCompositionCases[] = {
    {"mass_basis", kMassBasis, {1.0, 3.0}, {2.0, 4.0}, {0.25, 0.75}, {0.4, 0.6}, 0, 1e-15},
    {"a_weight_below_1_counts_as_1", kMoleBasis, {1.0, 1.0}, {0.5, 10.0}, {1.0 / 11, 10.0 / 11}, {0.5, 0.5}, 1, 1e-15},
    {"one_entry_with_a_low_weight_is_no_fault", kMoleBasis, {2.0}, {0.5}, {1.0}, {1.0}, 0, 0.0},
    {"no_amount_above_1e_10_is_not_normalised",
     kMassBasis,
     {1.0e-11, 0.0},
     {NG, 5.0},
     {1.0e-11, 0.0},
     {1.0e-11, 0.0},
     1,
     0.0},
    {"an_amount_not_given_ends_as_the_marker_over_the_sum",
     kMassBasis,
     {2.0, 6.0, NG},
     {10.0, 10.0, 10.0},
     {0.25, 0.75, 1.25e-21},
     {0.25, 0.75, 1.25e-20},
     0,
     1e-15},
    {"air_by_moles", kMoleBasis, {79.0, 21.0}, {kN2, kO2}, {0.76708, 0.23292}, {0.79, 0.21}, 0, 2e-5},
    {"air_by_mass", kMassBasis, {0.76708, 0.23292}, {kN2, kO2}, {0.76708, 0.23292}, {0.79, 0.21}, 0, 2e-5},
    // Nothing to divide by: the fractions stay not given.
    {"amounts_that_cancel", kMassBasis, {1.0, -1.0}, {10.0, 10.0}, {NG, NG}, {NG, NG}, 0, 0.0},
    {"amounts_above_1e15_are_not_given", kMoleBasis, {2.0e15, 3.0e15}, {10.0, 20.0}, {NG, NG}, {NG, NG}, 0, 0.0},
};

class Normalisation : public ::testing::TestWithParam<CompositionCase> {};

TEST_P(Normalisation, GivesTheFractions) {
    const CompositionCase& c = GetParam();
    const Int n = static_cast<Int>(c.amounts.size());
    // Each output has one place more than there are entries, still holding -1 at the end if the
    // routine keeps to n and not to the size of the list.
    std::vector<Real> w(c.amounts.size() + 1, -1.0);
    std::vector<Real> z(c.amounts.size() + 1, -1.0);
    Int fault = -1;
    NormaliseComposition(c.basis, n, c.amounts, c.weights, w, z, fault);
    EXPECT_EQ(fault, c.weightFault);
    for (std::size_t i = 0; i < c.amounts.size(); ++i) {
        // Amounts that cancel have a sum of zero, so this guards against an infinity or NaN from
        // the division before the values are compared.
        ASSERT_TRUE(std::isfinite(w[i]) && std::isfinite(z[i])) << "entry " << i + 1;
        // The tolerance scales with the expected value, so a tolerance or an expected fraction of
        // zero demands an exact match.
        EXPECT_NEAR(w[i], c.mass[i], c.tolerance * std::fabs(c.mass[i])) << "mass fraction " << i + 1;
        EXPECT_NEAR(z[i], c.mole[i], c.tolerance * std::fabs(c.mole[i])) << "mole fraction " << i + 1;
    }
    EXPECT_EQ(w.back(), -1.0);  // nothing written past the n entries
    EXPECT_EQ(z.back(), -1.0);
}

// The labels become test names, so they must be unique and made of letters, digits and underscores
// only.
INSTANTIATE_TEST_SUITE_P(Composition, Normalisation, ::testing::ValuesIn(kCompositionCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The identities on either basis: each list sums to 1, the ratios of the
// amounts are kept in the list of their own basis, the two lists agree through
// the weights, and the mean molecular weight is sum z M = 1 / sum (w / M).
TEST(Composition, NormalisedFractionsKeepTheIdentities) {
    const std::vector<Real> weights{16.043, 30.07, 44.097, 58.123, 28.0134};
    const std::vector<Real> amounts{0.83, 0.09, 0.04, 0.015, 0.025};
    for (const Int basis : {kMassBasis, kMoleBasis}) {
        SCOPED_TRACE(basis == kMassBasis ? "mass basis" : "mole basis");
        std::vector<Real> w(5), z(5);
        Int fault = 0;
        NormaliseComposition(basis, 5, amounts, weights, w, z, fault);
        EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 1.0, 1e-14);
        EXPECT_NEAR(std::accumulate(z.begin(), z.end(), 0.0), 1.0, 1e-14);
        // Only the list on the basis of the input keeps the ratios of the amounts; the other is
        // shifted by the molecular weights.
        const std::vector<Real>& own = basis == kMassBasis ? w : z;
        Real meanByMoles = 0.0, reciprocalByMass = 0.0;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(own[i] / own[0], amounts[i] / amounts[0], 1e-14) << "ratio " << i + 1;
            meanByMoles += z[i] * weights[i];
            reciprocalByMass += w[i] / weights[i];
        }
        for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(w[i], z[i] * weights[i] / meanByMoles, 1e-14);
        EXPECT_NEAR(meanByMoles, 1.0 / reciprocalByMass, 1e-12);
    }
}

TEST(Composition, AirHasTheMeanMolecularWeightOfAir) {
    const std::vector<Real> weights{kN2, kO2};
    std::vector<Real> w(2), z(2);
    Int fault = 0;
    NormaliseComposition(kMoleBasis, 2, std::vector<Real>{79.0, 21.0}, weights, w, z, fault);
    EXPECT_NEAR(z[0] * kN2 + z[1] * kO2, 28.850, 0.5e-3);
    EXPECT_NEAR(1.0 / (w[0] / kN2 + w[1] / kO2), 28.850, 0.5e-3);
}

// ---------------------------------------------------------------------------
// The component exchange vectors.

TEST(ComponentExchange, VectorsTakeTheSixConstantsOfTheSlot) {
    ResetDataSetInputStore();
    ResetComponentExchangeVectors();
    DataSetInputStore& d = dataSetInputStore();
    // Each value encodes its place, and the sign its slot: constant 3 of component 7 is 703 in
    // slot 1 and -703 in slot 2. A mix-up of slot, component or constant therefore gives a wrong
    // number.
    for (Int c = 1; c <= 50; ++c)
        for (Int v = 1; v <= 12; ++v) {
            d.ComponentDetailTable(v, c, 1) = 100.0 * c + v;
            d.ComponentDetailTable(v, c, 2) = -(100.0 * c + v);
        }
    d.ComponentDetailTable(11, 7, 2) = NG;  // a liquid molar volume not given
    FillComponentExchangeVectors(2);

    const ComponentExchangeVectors& x = componentExchangeVectors;
    // Constants behind columns 1 to 5 of the vectors. Column 6 comes from constant 11 multiplied
    // by 1000, so it is checked apart.
    const std::array<Int, 5> values{3, 4, 8, 9, 10};
    for (Int c : {1, 7, 50}) {
        for (Int v = 1; v <= 5; ++v) EXPECT_EQ(x.vectors(c, v), -(100.0 * c + values[v - 1])) << c << "," << v;
        if (c != 7) {
            EXPECT_EQ(x.vectors(c, 6), -1000.0 * (100.0 * c + 11));
        }
    }
    // The marker is scaled like a given value: 1e-20 times 1000 is 1e-17, so this place no longer
    // equals NG.
    EXPECT_NEAR(x.vectors(7, 6), 1.0e-17, 1e-30);
    EXPECT_EQ(x.pairs(2, 2), NG);  // the rest of the block is not touched
    ResetDataSetInputStore();
}

}  // namespace
}  // namespace pf
