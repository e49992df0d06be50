// The core sizing pass on branches its other tests leave: the length of the
// demanding-stream basis under flow and area design factors, and what each
// interval's local evaluation is asked (flow per width and layer, the state at
// the interval's mean), all worked by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "design/sizing/SizeAlongExchanger.hpp"
#include "tests/design/sizing/SizingFixture.hpp"

namespace pf::sizing {
namespace {

// The fixture's pair, hot 400-340 K against cold 300-330 K with Q = 60 kW and
// Kh = Kc = 1000 W/(K m) per layer, needs Q (1/Kh + 1/Kc) / LMTD of length,
// LMTD = 30 K / ln(70/40). On the demanding-stream basis each interval is as
// long as its most demanding stream needs, its own load through both sides'
// resistances times F1 F2: a stream carrying s times the composite load needs
// s F1 F2 times that length, whichever side it is on.
struct DemandingCase {
    const char* label;
    Real hotShare, coldShare;
    Real flowFactor, areaFactor;
    Real lengthRatio;  //!< over the fixture's length
};

void PrintTo(const DemandingCase& c, std::ostream* os) { *os << c.label; }

class DemandingStreamBasis : public ::testing::TestWithParam<DemandingCase> {};

TEST_P(DemandingStreamBasis, TakesBothDesignFactors) {
    const DemandingCase& c = GetParam();
    PassArguments a = PreparePass(Curves{}, HotAndCold(c.hotShare, c.coldShare));
    calculationStreamData.ResistanceBasis = kResistanceDemandingStream;
    a.factors(kFlowDesignFactor) = c.flowFactor;
    a.factors(kAreaDesignFactor) = c.areaFactor;
    a.available_m = 1.0;  // shorter than any: the section factors fall back to 1
    a.Run();
    const Real length_m = 6.0e4 * (2.0 / 1000.0) / Lmtd(70.0, 40.0);
    EXPECT_NEAR(exchangerBlockData.EffectiveLength, c.lengthRatio * length_m, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SizeAlongExchanger, DemandingStreamBasis,
                         ::testing::Values(DemandingCase{"hotDemandingWithMargins", 1.5, 0.8, 1.1, 1.2,
                                                         1.5 * 1.1 * 1.2},
                                           DemandingCase{"coldDemandingAreaBelowOne", 0.8, 1.5, 1.0, 0.9, 1.5 * 0.9},
                                           DemandingCase{"areaMarginAlone", 1.2, 0.5, 1.0, 1.3, 1.2 * 1.3}),
                         [](const auto& info) { return std::string(info.param.label); });

//! The local evaluations of a pass, in call order.
std::vector<LocalEvaluationCall> calls;

void RecordAndEvaluate(LocalEvaluationCall& call) {
    calls.push_back(call);
    EvaluateDouble(call);
}

// Each interval's evaluation of a stream: the flow per unit width and layer
// F1 m / (W n L) over the effective width W of the n exchangers in parallel
// and the stream's layers L, and the enthalpy and quality at the mean of the
// interval's two points. Hot stream 1 at 1 kg/s with three layers in each of
// two exchangers 0.8 m wide, F1 = 1.1: 1.1 / (0.8 x 2 x 3) = 0.2291667 kg/(s m).
TEST(SizeAlongExchangerEvaluation, AsksFlowPerWidthAndLayerAndTheIntervalMeans) {
    PassArguments a = PreparePass(Curves{.points = 11}, HotAndCold());
    ExchangerBlockData& eb = exchangerBlockData;
    eb.EffectiveWidth = 0.8;
    eb.NumberOfExchangers = 2.0;
    eb.LayersPerStream(1) = 3.0;
    a.factors(kFlowDesignFactor) = 1.1;
    CompositeCurves& cc = compositeCurves;
    for (Int k = 1; k <= 11; ++k) cc.StreamQuality(k, 1) = 0.01 * static_cast<Real>(k * k);
    calls.clear();
    a.RunWith(&RecordAndEvaluate);
    Int k = 0;
    for (const LocalEvaluationCall& call : calls) {
        if (call.stream != 1) continue;
        ++k;
        EXPECT_NEAR(call.flowPerWidth, 1.1 / (0.8 * 2.0 * 3.0), 1e-12) << "interval " << k;
        EXPECT_NEAR(call.width, 1.6, 1e-12) << "interval " << k;
        // cp 1000 J/(kg K) on the hot composite, 6 K a step from 400 K: the
        // mean of 1000 (400 - 6 (k - 1)) and 1000 (400 - 6 k).
        EXPECT_NEAR(call.enthalpy, 1000.0 * (403.0 - 6.0 * static_cast<Real>(k)), 1e-9) << "interval " << k;
        EXPECT_NEAR(call.quality, 0.005 * static_cast<Real>(k * k + (k + 1) * (k + 1)), 1e-12) << "interval " << k;
        EXPECT_NEAR(call.temperature, 403.0 - 6.0 * static_cast<Real>(k), 1e-9) << "interval " << k;
    }
    EXPECT_EQ(k, 10);
}

// A zone of the conduction model is evaluated over points k to p2: the
// enthalpy and quality at the mean of its two end points.
TEST(SizeAlongExchangerEvaluation, AZoneIsEvaluatedAtTheMeanOfItsEnds) {
    PreparePass(Curves{.points = 11}, HotAndCold());
    CompositeCurves& cc = compositeCurves;
    cc.StreamEnthalpy(3, 2) = 1000.0;
    cc.StreamEnthalpy(4, 2) = 5000.0;
    cc.StreamEnthalpy(6, 2) = 3000.0;
    cc.StreamQuality(3, 2) = 0.2;
    cc.StreamQuality(6, 2) = 0.6;
    DesignStreamReals flow{FillWith, 2.4};
    const LocalEvaluationCall call = DesignEvaluationCall(2, 3, 6, 0, 1.0, flow, 4.0, 1.0e6, 380.0, 310.0, 7.5);
    EXPECT_NEAR(call.enthalpy, 2000.0, 1e-12);
    EXPECT_NEAR(call.quality, 0.4, 1e-12);
    EXPECT_NEAR(call.flowPerWidth, 2.4 / (1.0 * 4.0), 1e-12);
    EXPECT_EQ(call.temperature, 310.0);  // a cold stream at the cold mean
    EXPECT_EQ(call.wallExcess, 7.5);
    EXPECT_EQ(call.pressure, 1.0e6);
}

}  // namespace
}  // namespace pf::sizing
