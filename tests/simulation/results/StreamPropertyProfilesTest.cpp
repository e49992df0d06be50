#include "simulation/results/StreamPropertyProfiles.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/StreamPropertyWords.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! Specific enthalpy [J/kg] of the constant-cp liquid at T [K] (h = cp (T - T0)).
Real LiquidEnthalpy(Real T_K) { return kLiquidCp * (T_K - kLiquidT0); }
//! Specific enthalpy [J/kg] of the ideal-gas vapour at T [K].
Real VapourEnthalpy(Real T_K) { return kVapourH0 + kVapourCp * (T_K - kLiquidT0); }

class StreamPropertyProfilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        BuildLocalStateFixtures();
    }
    void TearDown() override { ResetStore(propertyWorkArrays()); }

    static SimulationResults& R() { return simulationResults(); }
    static Real Profile(Int slot, Int row, Int s) { return R().StreamPropertyProfiles(slot, row, s); }
    static Real End(Int slot, Int end, Int s) { return R().StreamEndProperties(slot, end, s); }
};

// ------------------------------------------------------------ the sampling

//! A caller's pass over indices from..to of a stream's range first..last, and
//! the indices that become profile rows, in row order.
struct SamplingCase {
    std::string label;
    Int first, last;
    Int from, to;
    std::vector<Int> rows;
};

std::vector<Int> Offsets(Int first, std::vector<Int> offsets) {
    for (Int& o : offsets) o += first;
    return offsets;
}
std::vector<Int> Range(Int from, Int to) {
    std::vector<Int> v;
    for (Int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

void PrintTo(const SamplingCase& c, std::ostream* os) { *os << c.label; }

const std::vector<SamplingCase>& SamplingCases() {
    static const std::vector<SamplingCase> cases{
        // 239 / 24 per step: a row where the rounded position first reaches the
        // next step, the last index not among them.
        {"240_positions", 11, 250, 11, 250,
         Offsets(11, {0,   5,   15,  25,  35,  45,  55,  65,  75,  85,  95,  105, 115,
                      125, 135, 145, 155, 165, 175, 185, 195, 205, 215, 225, 235})},
        {"range_of_24_takes_every_index", 7, 30, 7, 30, Range(7, 30)},
        {"range_of_25_takes_every_index", 1, 25, 1, 25, Range(1, 25)},
        {"first_equals_last", 9, 9, 9, 9, {9}},
        // Indices past the range keep their steps of 1: the 26th is ignored.
        {"26th_candidate_ignored", 1, 10, 1, 30, Range(1, 25)},
        {"indices_before_the_range_add_nothing", 20, 30, 1, 22, Range(20, 22)},
    };
    return cases;
}

class ProfileSampling : public StreamPropertyProfilesTest, public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(ProfileSampling, RowsFallAtTheRoundedSteps) {
    const SamplingCase& c = GetParam();
    Int count = 0;
    for (Int index = c.from; index <= c.to; ++index)
        AddStreamPropertyProfilePoint(index, c.first, c.last, kConstantCpLiquid, 1.0e5, LiquidEnthalpy(305.0), 0.0,
                                      count);
    ASSERT_EQ(count, static_cast<Int>(c.rows.size()));
    for (Int row = 1; row <= count; ++row)
        EXPECT_EQ(Profile(kPropPointNumber, row, kConstantCpLiquid), static_cast<Real>(c.rows[row - 1]))
            << "row " << row;
    if (count < 25) {
        EXPECT_EQ(Profile(kPropPointNumber, count + 1, kConstantCpLiquid), NotGivenReal);
    }
}

INSTANTIATE_TEST_SUITE_P(StreamPropertyProfiles, ProfileSampling, ::testing::ValuesIn(SamplingCases()),
                         [](const auto& info) { return info.param.label; });

TEST_F(StreamPropertyProfilesTest, RowsAreConsecutiveWhenTheStepsJumpAndOnlyTheFirstOfAStepCounts) {
    Int count = 0;
    // Three calls in the first step, one each far along the range.
    for (Int index : {1, 2, 3, 120, 240}) {
        const Real x = 0.1 * static_cast<Real>(index);
        AddStreamPropertyProfilePoint(index, 1, 240, kConstantCpLiquid, 1.0e5, LiquidEnthalpy(300.0 + x), x, count);
    }
    ASSERT_EQ(count, 3);
    EXPECT_EQ(Profile(kPropPointNumber, 1, kConstantCpLiquid), 1.0);
    EXPECT_EQ(Profile(kPropPointNumber, 2, kConstantCpLiquid), 120.0);
    EXPECT_EQ(Profile(kPropPointNumber, 3, kConstantCpLiquid), 240.0);
    EXPECT_DOUBLE_EQ(Profile(kPropVoidFraction, 2, kConstantCpLiquid), 12.0);  // the caller's value, as given
    EXPECT_NEAR(Profile(kPropTemperature, 3, kConstantCpLiquid), 324.0, 1e-9);
    for (Int s : {kWaterOneLevel, kBinaryGlide})
        EXPECT_EQ(Profile(kPropPressure, 1, s), NotGivenReal) << "another stream's rows are left alone";

    // In a short range every index is a step of its own: seen again, it adds nothing.
    Int shortCount = 0;
    for (Int index : {1, 2, 2, 3, 3})
        AddStreamPropertyProfilePoint(index, 1, 10, kIdealGasVapour, 1.0e5, VapourEnthalpy(350.0), 1.0, shortCount);
    EXPECT_EQ(shortCount, 3);
}

// ------------------------------------------------------------ what a row holds

//! A state of a fixture stream, the phase slots it fills and reference values
//! of its properties.
struct RowCase {
    std::string label;
    Int stream;
    Real p, h;
    bool liquid, vapour;
    Real T, x;           //!< [K], quality
    Real liquidDensity;  //!< [kg/m3]; NotGivenReal: not checked
    Real vapourDensity;
    Real tolerance;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.label; }

const std::vector<RowCase>& RowCases() {
    // Incropera, Fundamentals of Heat and Mass Transfer, Table A.6: saturated
    // water at 300 and 310 K, vf 1.003e-3 and 1.007e-3 m3/kg; the mean of the
    // two densities at 305 K, where the fixture's table is read on a straight
    // line. The ideal-gas nitrogen vapour: p M / (R T) at 1 bar and 350 K
    // (M 28.0134 kg/kmol, R 8314.462618 J/(kmol K), CODATA 2018).
    static const std::vector<RowCase> cases{
        {"subcooled_liquid", kConstantCpLiquid, 1.0e5, LiquidEnthalpy(305.0), true, false, 305.0, 0.0,
         0.5 * (1.0 / 1.003e-3 + 1.0 / 1.007e-3), NotGivenReal, 1e-6},
        {"superheated_vapour", kIdealGasVapour, 1.0e5, VapourEnthalpy(350.0), false, true, 350.0, 1.0, NotGivenReal,
         1.0e5 * 28.0134 / (8314.462618 * 350.0), 1e-9},
        // The binary between its bubble (250 K) and dew point (280 K) at 1 MPa:
        // liquid 1100 - (T - 200) kg/m3, vapour 2400 / T kg/m3 at the point's T.
        {"two_phase", kBinaryGlide, kGlidePressures[0], 2.0e5, true, true, NotGivenReal, NotGivenReal, NotGivenReal,
         NotGivenReal, 0.0},
    };
    return cases;
}

class ProfileRows : public StreamPropertyProfilesTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ProfileRows, HoldTheStateAndThePhasesPresent) {
    const RowCase& c = GetParam();
    Int count = 0;
    AddStreamPropertyProfilePoint(5, 5, 50, c.stream, c.p, c.h, 0.25, count);
    const StreamEndState end{c.p, 999.0, c.h, 0.5};
    StoreStreamEndProperties(kOutletEnd, c.stream, c.stream, end);
    for (const bool row : {true, false}) {
        SCOPED_TRACE(row ? "profile row" : "outlet end");
        auto slot = [&](Int k) { return row ? Profile(k, 1, c.stream) : End(k, kOutletEnd, c.stream); };
        EXPECT_EQ(slot(kPropPressure), c.p);
        EXPECT_NEAR(slot(kPropSpecificEnthalpy), c.h, 1e-6);
        if (c.T != NotGivenReal) {
            EXPECT_NEAR(slot(kPropTemperature), c.T, 1e-6);
        }
        if (c.x != NotGivenReal) {
            EXPECT_EQ(slot(kPropQuality), c.x);
        }
        if (c.liquid && c.vapour) {
            // Temperature and quality recomputed from p and h: the given 999 K and 0.5 are gone.
            const Real T = slot(kPropTemperature), x = slot(kPropQuality);
            EXPECT_GT(T, kGlideBubble[0]);
            EXPECT_LT(T, kGlideDew[0]);
            EXPECT_GT(x, 0.0);
            EXPECT_LT(x, 1.0);
            EXPECT_NEAR(slot(kPropLiquidDensity), 1100.0 - (T - 200.0), 1e-6);
            EXPECT_NEAR(slot(kPropVapourDensity), 2400.0 / T, 1e-6);
            EXPECT_EQ(slot(kPropLiquidMolecularWeight), kGlideLiquidM);
            EXPECT_EQ(slot(kPropVapourMolecularWeight), kGlideVapourM);
        }
        if (c.liquidDensity != NotGivenReal) {
            EXPECT_NEAR(slot(kPropLiquidDensity), c.liquidDensity, c.tolerance);
        }
        if (c.vapourDensity != NotGivenReal) {
            EXPECT_NEAR(slot(kPropVapourDensity), c.vapourDensity, c.tolerance);
        }
        // The phases present: their properties (whether the fixture's data give
        // a molecular weight is the data's affair); a phase absent: nothing of
        // it, its molecular weight included.
        const Int liquidLast = c.liquid ? kPropSurfaceTension : kPropLiquidMolecularWeight;
        const Int vapourLast = c.vapour ? kPropVapourConductivity : kPropVapourMolecularWeight;
        for (Int k = kPropLiquidDensity; k <= liquidLast; ++k)
            EXPECT_EQ(slot(k) != NotGivenReal, c.liquid) << "slot " << k;
        for (Int k = kPropVapourDensity; k <= vapourLast; ++k)
            EXPECT_EQ(slot(k) != NotGivenReal, c.vapour) << "slot " << k;
        for (Int k = kPropVapourMolecularWeight + 1; k < kPropVoidFraction; ++k) EXPECT_EQ(slot(k), NotGivenReal);
    }
    EXPECT_EQ(Profile(kPropVoidFraction, 1, c.stream), 0.25);
    EXPECT_EQ(Profile(kPropPointNumber, 1, c.stream), 5.0);
    // The end's void fraction and position belong to the result grid.
    EXPECT_EQ(End(kPropVoidFraction, kOutletEnd, c.stream), NotGivenReal);
    EXPECT_EQ(End(kPropPointNumber, kOutletEnd, c.stream), NotGivenReal);
    EXPECT_EQ(End(kPropPressure, kInletEnd, c.stream), NotGivenReal);
}

INSTANTIATE_TEST_SUITE_P(StreamPropertyProfiles, ProfileRows, ::testing::ValuesIn(RowCases()),
                         [](const auto& info) { return info.param.label; });

TEST_F(StreamPropertyProfilesTest, AnEndEntryTakesAnotherStreamsPropertyData) {
    StoreStreamEndProperties(kInletEnd, kConstantCpLiquid, 12, {1.0e5, NotGivenReal, LiquidEnthalpy(310.0), 0.0});
    EXPECT_NEAR(End(kPropTemperature, kInletEnd, 12), 310.0, 1e-9);
    EXPECT_NEAR(End(kPropLiquidDensity, kInletEnd, 12), 1.0 / 1.007e-3, 1e-6);  // Incropera Table A.6, 310 K
    EXPECT_EQ(End(kPropPressure, kInletEnd, kConstantCpLiquid), NotGivenReal);
}

// ------------------------------------------------------------ both ends of every stream

class EndPropertySets : public StreamPropertyProfilesTest {
protected:
    void SetUp() override {
        StreamPropertyProfilesTest::SetUp();
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = 5;
        // Water at 1 atm entering at h = (hf + hg) / 2 (IAPWS-IF97 through the
        // fixture) and leaving subcooled at 330 K.
        End(kWaterOneLevel, 2.0, kWater1atm.p_Pa, 0.5 * (kWater1atm.hf + kWater1atm.hg), kWater1atm.liquid[1].h);
        // Water at two levels, not simulated.
        End(kWaterTwoLevels, 3.0, kWater1atm.p_Pa, kWater1atm.hg, kWater1atm.hf);
        am.Istream(kIstreamFlowDirection, kWaterTwoLevels) = kFlowNoExchange;
        End(kConstantCpLiquid, 1.5, 1.0e5, LiquidEnthalpy(340.0), LiquidEnthalpy(300.0));
        // The binary condensing from its dew point into its two-phase range.
        End(kBinaryGlide, 0.8, kGlidePressures[0], 4.0e5, 2.0e5);
        End(kIdealGasVapour, 0.3, 1.0e5, VapourEnthalpy(400.0), VapourEnthalpy(320.0));
        // A stream past the run's stream count.
        End(kIdealGasVapour + 1, 1.0, 1.0e5, VapourEnthalpy(400.0), VapourEnthalpy(320.0));
    }
    //! Flow [kg/s], pressure [Pa] and the inlet and outlet enthalpies [J/kg] of
    //! stream s; the end qualities given are wrong on purpose.
    static void End(Int s, Real flow, Real p, Real hIn, Real hOut) {
        ArrayModel& am = arrayModel;
        am.Istream(kIstreamFlowDirection, s) = kFlowFromEndA;
        am.Astream(kAstreamMassFlow, s) = flow;
        for (Int end : {kInletEnd, kOutletEnd}) {
            am.ApThx(kEndPressure, end, s) = p;
            am.ApThx(kEndEnthalpy, end, s) = end == kInletEnd ? hIn : hOut;
            am.ApThx(kEndQuality, end, s) = 0.75;
        }
    }
    using StreamPropertyProfilesTest::End;
};

//! The liquid and vapour flow words of an end.
struct FlowWords {
    Int liquid, vapour;
};
constexpr FlowWords kFlowWords[] = {{kRRstreamLiquidFlowIn, kRRstreamVapourFlowIn},
                                    {kRRstreamLiquidFlowOut, kRRstreamVapourFlowOut}};

TEST_F(EndPropertySets, SplitEachFlowByTheEvaluatedQuality) {
    StoreStreamEndPropertySets();
    const SimulationResults& r = R();
    for (Int s : {kWaterOneLevel, kConstantCpLiquid, kBinaryGlide, kIdealGasVapour}) {
        for (Int end : {kInletEnd, kOutletEnd}) {
            SCOPED_TRACE("stream " + std::to_string(s) + " end " + std::to_string(end));
            const FlowWords w = kFlowWords[end - 1];
            const Real flow = arrayModel.Astream(kAstreamMassFlow, s);
            const Real x = End(kPropQuality, end, s);
            EXPECT_NE(x, 0.75) << "the quality of the end conditions is not used";
            EXPECT_NEAR(r.RRstream(w.liquid, s) + r.RRstream(w.vapour, s), flow, 1e-12 * flow);
            EXPECT_DOUBLE_EQ(r.RRstream(w.vapour, s), flow * x);
        }
    }
    // Water halfway between its saturated liquid and vapour enthalpies at 1 atm
    // has quality 0.5: equal liquid and vapour flows.
    EXPECT_NEAR(End(kPropQuality, kInletEnd, kWaterOneLevel), 0.5, 1e-9);
    EXPECT_NEAR(End(kPropTemperature, kInletEnd, kWaterOneLevel), kWater1atm.Ts_K, 1e-6);
    EXPECT_NEAR(r.RRstream(kRRstreamLiquidFlowIn, kWaterOneLevel), 1.0, 1e-9);
    EXPECT_NEAR(r.RRstream(kRRstreamVapourFlowIn, kWaterOneLevel), 1.0, 1e-9);
    EXPECT_EQ(r.RRstream(kRRstreamVapourFlowOut, kConstantCpLiquid), 0.0);
    EXPECT_EQ(r.RRstream(kRRstreamLiquidFlowIn, kIdealGasVapour), 0.0);
}

TEST_F(EndPropertySets, LeaveStreamsWithoutExchangeAndBeyondTheCountNotGiven) {
    StoreStreamEndPropertySets();
    const SimulationResults& r = R();
    for (Int s : {kWaterTwoLevels, kIdealGasVapour + 1}) {
        for (Int end : {kInletEnd, kOutletEnd})
            for (Int slot = 1; slot <= decltype(r.StreamEndProperties)::Extent1; ++slot)
                EXPECT_EQ(End(slot, end, s), NotGivenReal) << "stream " << s << " slot " << slot;
        for (const FlowWords& w : kFlowWords) {
            EXPECT_EQ(r.RRstream(w.liquid, s), NotGivenReal) << s;
            EXPECT_EQ(r.RRstream(w.vapour, s), NotGivenReal) << s;
        }
    }
}

}  // namespace
}  // namespace pf
