/*
 * Checks how the set-up derives property pressures and a temperature range before the property
 * package loads its input. One helper calls PreparePropertyPackageRun directly with arrays built
 * from a list of streams; the other stages the global array model and goes through
 * SetUpStreamProperties. Both paths end in an expected loader error, so the tests read what was
 * fixed before that point: pressures, range temperatures, data set limits and filed pressure
 * levels. The stores outlive a test and are therefore emptied after it.
 */
#include "geometry/StreamPropertySetUp.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "deck/PropertyBankLineFiler.hpp"
#include "geometry/GeometryPreprocessing.hpp"
#include "properties/input/KeyedValues.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/properties/input/KeyedValueStore.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {
namespace {

// The program name decides whether a stream without a flow direction counts for the temperature
// range: it is left out under kSimulation and included under kDesign.
const FixedText<5> kSimulation("DARV2");
const FixedText<5> kDesign("ZEBL1");

//! One stream as the array model holds it after the checks.
struct Stream {
    // A sign rather than a deck code: 1 for flow from end A, -1 from end B, 0 for no direction.
    Int direction;
    Real inlet_Pa;
    Real allowedDrop_Pa;
    Real inlet_K;
};

//! The set-up runs with every report unit off; the package then ends at the
//! loading of its input, which finds no property data (message 801), after the
//! set-up has fixed the pressures and the temperature range.
class StreamPropertySetUpTest : public ::testing::Test {
protected:
    void TearDown() override {
        ResetStore(arrayModel);
        Int count = 0;
        StoreOrFetchKeyedValues(0, 0, 0, count, {});
        ResetPropertyWorkArrays();
    }

    //! PreparePropertyPackageRun with the streams given; returns the pressures.
    RealArray1<20> Prepare(const std::vector<Stream>& streams, const FixedText<5>& program) {
        // The arrays hold 20 streams and are indexed from 1, the vector from 0, hence the s - 1
        // below. Slots above n keep the not-given marker.
        Int n = static_cast<Int>(streams.size());
        IntArray1<20> directions{};
        IntArray1<20> present{};
        RealArray2<20, 20> compositions{FillWith, NotGivenReal};
        RealArray1<20> inlet{FillWith, NotGivenReal};
        RealArray1<20> drop{FillWith, NotGivenReal};
        RealArray1<20> temperature{FillWith, NotGivenReal};
        for (Int s = 1; s <= n; ++s) {
            const Stream& x = streams[static_cast<std::size_t>(s - 1)];
            directions(s) = x.direction;
            present(s) = 1;
            inlet(s) = x.inlet_Pa;
            drop(s) = x.allowedDrop_Pa;
            temperature(s) = x.inlet_K;
        }
        // Filled with -1 so that a slot the set-up skips can be told from one it sets to 0, which
        // is what the tests expect above the stream count.
        RealArray1<20> pressures{FillWith, -1.0};
        // No property lines are filed: the package's loader finds no data for
        // stream 1 (message 801) and the package ends there.
        PreparePropertyPackageRun(
            pc_, scratchUnit_, program, mode_, unitSystem_,
            {.streamCount = n,
             .directionFlags = directions,
             .presentFlags = present,
             .compositionTable = compositions,
             .inletPressures = inlet,
             .allowedPressureDrops = drop,
             .inletTemperatures = temperature},
            {.propertyPressures = pressures, .temperatureHigh_K = high_K_, .temperatureLow_K = low_K_}, bankFiler_,
            status_);
        // The error is the expected end of the call, not a failure of the test: it shows that the
        // run got as far as the loader.
        EXPECT_GT(status_(kRunErrors), 0);
        return pressures;
    }

    //! The streams into the array model, then SetUpStreamProperties.
    void SetUpRun(const std::vector<Int>& codes, const std::vector<Real>& inlet_K, const FixedText<5>& program) {
        // codes and inlet_K run in parallel, one entry per stream. Inlet pressure and allowed drop
        // are the same for each stream, 5 bar and 0.2 bar, so the expected table pressure is 4.9
        // bar throughout.
        const Int n = static_cast<Int>(codes.size());
        arrayModel.Ioption(kIoptionStreamCount) = n;
        for (Int s = 1; s <= n; ++s) {
            arrayModel.Istream(kIstreamFlowDirection, s) = codes[static_cast<std::size_t>(s - 1)];
            arrayModel.ApThx(kEndPressure, kInletEnd, s) = 5.0e5;
            arrayModel.Astream(kAstreamAllowedPressureLoss, s) = 2.0e4;
            arrayModel.ApThx(kEndTemperature, kInletEnd, s) = inlet_K[static_cast<std::size_t>(s - 1)];
            for (Int k = 1; k <= 5; ++k)
                arrayModel.Astream(kAstreamFirstPressureLevel + k - 1, s) = 1.0e5 * static_cast<Real>(s) + k;
        }
        // Without property lines the package's loader ends it (message 801).
        SetUpStreamProperties(pc_, scratchUnit_, program, mode_, unitSystem_, pressures_, bankFiler_, status_);
        EXPECT_GT(status_(kRunErrors), 0);
    }

    // pc_ has to stay declared before bankFiler_, which is constructed from it; members are
    // initialised in the order of their declaration.
    PrintControl pc_{};
    PropertyBankLineFiler bankFiler_{pc_};
    Int scratchUnit_ = 0;
    Int mode_ = 3;
    Int unitSystem_ = 1;
    // Filled by SetUpRun alone; Prepare returns an array of its own. In turn high_K_ and low_K_
    // are written through Prepare alone, so tests using SetUpRun read the range from the work
    // arrays.
    RealArray1<20> pressures_{FillWith, -1.0};
    Real high_K_ = 0.0;
    Real low_K_ = 0.0;
    RunStatus status_{};
};

TEST_F(StreamPropertySetUpTest, TablePressureIsInletLessHalfTheAllowedDropAtLeastEightTenthsOfInlet) {
    struct Case {
        const char* label;
        Real inlet_Pa, drop_Pa, table_Pa;
    };
    // Case 1: 500000 - 200000 / 2 = 400000, which is also exactly 0.8 x inlet. Case 2: 500000 -
    // 150000 = 350000 lies below that floor, so 400000 applies. Case 3: an inlet below 1 Pa is
    // replaced by 100000.
    const Case cases[] = {
        {"half the drop", 500000.0, 200000.0, 400000.0},
        {"0.8 x inlet, not 350000", 500000.0, 300000.0, 400000.0},
        {"below 1 Pa: 1 bar", 0.5, 0.0, 100000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const RealArray1<20> p = Prepare({{1, c.inlet_Pa, c.drop_Pa, 300.0}, {2, 1.0e5, 0.0, 250.0}}, kSimulation);
        EXPECT_DOUBLE_EQ(p(1), c.table_Pa);
        for (Int s = 3; s <= 20; ++s) EXPECT_EQ(p(s), 0.0) << "slot " << s;  // slots above n
    }
}

TEST_F(StreamPropertySetUpTest, TemperatureRangeSpansTheCountingInletTemperatures) {
    struct Case {
        const char* label;
        std::vector<Stream> streams;
        FixedText<5> program;
        Real high_K, low_K;
    };
    // Streams closer than 0.1 K are treated like a single one, with the factors applied to the
    // hotter: 1.5 x 300.05 = 450.075 and 0.75 x 300.05 = 225.0375. When the hottest stream flows
    // from end B, the "high" value comes out as the smaller one, 300 against 400.
    const std::vector<Case> cases = {
        {"one stream: 1.5 and 0.75 x its temperature", {{1, 1e5, 0, 300.0}}, kSimulation, 450.0, 225.0},
        {"two streams within 0.1 K", {{1, 1e5, 0, 300.0}, {1, 1e5, 0, 300.05}}, kSimulation, 450.075, 225.0375},
        {"two streams apart", {{1, 1e5, 0, 300.0}, {2, 1e5, 0, 250.0}}, kSimulation, 300.0, 250.0},
        {"hottest stream flowing from end B: exchanged",
         {{-1, 1e5, 0, 400.0}, {1, 1e5, 0, 300.0}},
         kSimulation,
         300.0,
         400.0},
        {"stream without direction left out",
         {{1, 1e5, 0, 300.0}, {0, 1e5, 0, 400.0}, {1, 1e5, 0, 280.0}},
         kSimulation,
         300.0,
         280.0},
        {"design: every stream counts",
         {{1, 1e5, 0, 300.0}, {0, 1e5, 0, 400.0}, {1, 1e5, 0, 280.0}},
         kDesign,
         400.0,
         280.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Prepare(c.streams, c.program);
        EXPECT_DOUBLE_EQ(high_K_, c.high_K);
        EXPECT_DOUBLE_EQ(low_K_, c.low_K);
        // The package orders them: the smaller is every data set's lower limit.
        EXPECT_DOUBLE_EQ(propertyWorkArrays().DataSetTemperatureLimits(1, 1), std::min(c.high_K, c.low_K));
        EXPECT_DOUBLE_EQ(propertyWorkArrays().DataSetTemperatureLimits(2, 1), std::max(c.high_K, c.low_K));
    }
}

// Flow direction codes 3 and 4 give no direction: in a simulation such a
// stream does not count for the range, in the design it does.
TEST_F(StreamPropertySetUpTest, DirectionCodesThreeAndFourCountOnlyInTheDesign) {
    // Unlike high_K and low_K of the previous test, these two are already in ascending order, as
    // the data set limits are stored.
    struct Case {
        const char* label;
        Int code;
        FixedText<5> program;
        Real lower_K, upper_K;
    };
    // When the second stream does not count, the 300 K stream stands alone and gives 0.75 x 300 =
    // 225 and 1.5 x 300 = 450. When it counts, the limits are the two inlet temperatures, 300 and
    // 400.
    const Case cases[] = {
        {"code 3, simulation", kFlowAcross, kSimulation, 225.0, 450.0},
        {"code 4, simulation", kFlowNoExchange, kSimulation, 225.0, 450.0},
        {"code 3, design", kFlowAcross, kDesign, 300.0, 400.0},
        {"code 4, design", kFlowNoExchange, kDesign, 300.0, 400.0},
        {"code 2, simulation", kFlowFromEndB, kSimulation, 300.0, 400.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUpRun({kFlowFromEndA, c.code}, {300.0, 400.0}, c.program);
        EXPECT_DOUBLE_EQ(propertyWorkArrays().DataSetTemperatureLimits(1, 1), c.lower_K);
        EXPECT_DOUBLE_EQ(propertyWorkArrays().DataSetTemperatureLimits(2, 1), c.upper_K);
    }
}

TEST_F(StreamPropertySetUpTest, EachStreamsFivePressureLevelsAreFiledUnderItsNumber) {
    // A previous run's entries are cleared first.
    Real stale[1] = {7.0};
    Int count = 1;
    // A positive key stores and the negated key, as used further down, fetches. Stream number 9 is
    // not part of the run below, so its entry would raise the entry count to 4 if it survived.
    StoreOrFetchKeyedValues(kKeyedStreamPressures, 9, 0, count, stale);
    SetUpRun({kFlowFromEndA, kFlowFromEndB, kFlowFromEndA}, {300.0, 250.0, 280.0}, kSimulation);
    EXPECT_EQ(keyedValueStore.entryCount, 3);
    for (Int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(keyedValueStore.keyA(s), s);
        Real levels[5] = {};
        count = 5;
        StoreOrFetchKeyedValues(-kKeyedStreamPressures, s, 0, count, levels);
        ASSERT_EQ(count, 5);
        // Each level encodes its stream and position, for example 200003 for level 3 of stream 2,
        // so a mix-up of streams or of the order shows. The count is asserted first because a
        // short fetch would leave zeros here.
        for (Int k = 1; k <= 5; ++k) EXPECT_EQ(levels[k - 1], 1.0e5 * static_cast<Real>(s) + k);
    }
    // 5 bar less half of 0.2 bar; slots above n: 0.
    EXPECT_DOUBLE_EQ(pressures_(1), 4.9e5);
    EXPECT_DOUBLE_EQ(pressures_(3), 4.9e5);
    for (Int s = 4; s <= 20; ++s) EXPECT_EQ(pressures_(s), 0.0) << "slot " << s;
}

}  // namespace
}  // namespace pf
