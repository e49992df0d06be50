// The pipes of a thermosiphon circuit: the element losses against textbook
// fitting losses, the single-phase bounds of the quality, and the pipe parts
// of the element list and of the head-loss fractions, per circuit.
#include "correlations/ThermosiphonPipework.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "properties/state/EvaluateLocalStreamState.hpp"
#include "properties/state/StreamState.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/PipeworkElementInputWords.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

constexpr Real kFlow = 5.0;             // circuit flow [kg/s]
constexpr Real kLiquidDensity = 958.0;  // [kg/m3], water near 100 C
constexpr Real kLiquidViscosity = 2.8e-4;
constexpr Real kVapourDensity = 0.6;
constexpr Real kVapourViscosity = 1.2e-5;

PipeFluid Fluid(Real quality) { return {kLiquidDensity, kLiquidViscosity, kVapourDensity, kVapourViscosity, quality}; }

PipeElementRecord Element(Int type, Real diameter, Real length = 1.0, Real inSeries = 1.0, Real inParallel = 1.0,
                          Real velocityHeads = 0.0) {
    PipeElementRecord r{};
    r(kPipeElementType) = static_cast<Real>(type);
    r(kPipeElementDiameter) = diameter;
    r(kPipeElementLength) = length;
    r(kPipeElementVelocityHeads) = velocityHeads;
    r(kPipeElementInSeries) = inSeries;
    r(kPipeElementInParallel) = inParallel;
    return r;
}

//! The liquid velocity head 0.5 G^2 / rho of the circuit flow in a pipe [Pa].
Real LiquidHead(Real diameter, Real inParallel = 1.0, Real flow = kFlow, Real density = kLiquidDensity) {
    const Real G = flow / (0.25 * kPiFiveDecimals * diameter * diameter * inParallel);
    return 0.5 * G * G / density;
}

PipeElementLoss Loss(const PipeElementRecord& previous, const PipeElementRecord& element, Real quality = 0.0) {
    PipeElementLoss loss;
    ComputePipeElementLoss(kFlow, previous, element, Fluid(quality), 1.0, loss);
    return loss;
}

// The loss at an element's entry, in velocity heads of the element and of the
// element before it, for single-phase liquid.
struct EntryCase {
    const char* label;
    PipeElementRecord previous;
    PipeElementRecord element;
    Real headsOfElement;
    Real headsOfPrevious;
    const char* source;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.label; }

const EntryCase kEntryCases[] = {
    // Crane TP-410 (2009) A-29, sharp-edged entrance K = 0.5; python3-fluids
    // 1.0.22 fluids.fittings.entrance_sharp(method='Crane') = 0.5.
    {"sharp_edged_entrance_from_the_column", ColumnPipeElement(), Element(kHorizontalPipe, 0.1), 0.5, 0.0,
     "Crane TP-410"},
    // The exit into a vessel loses the pipe's velocity head: python3-fluids
    // 1.0.22 fluids.fittings.exit_normal() = 1.0.
    {"exit_into_the_column", Element(kHorizontalPipe, 0.1), ColumnPipeElement(), 0.0, 1.0, "exit_normal"},
    // Borda-Carnot, K = (1 - A1/A2)^2 = 0.5625 upstream heads for D 0.05 to 0.1
    // (python3-fluids 1.0.22 fluids.fittings.diffuser_sharp(0.05, 0.1) =
    // 0.5625), that is 0.5625 x 16 = 9 heads of the wider pipe.
    {"expansion_of_area_ratio_4", Element(kHorizontalPipe, 0.05), Element(kHorizontalPipe, 0.1), 9.0, 0.0,
     "Borda-Carnot"},
    // Two pipes in parallel after one: the neighbour is taken 10 D wide,
    // 0.2 (1 - 0.01^2) heads, and the velocity head before is lost.
    {"parallel_count_change", Element(kHorizontalPipe, 0.1), Element(kHorizontalPipe, 0.1, 1.0, 1.0, 2.0), 0.19998, 1.0,
     "area change 0.2 (1 - a^2)"},
    {"equal_pipes", Element(kHorizontalPipe, 0.1), Element(kVerticalUpflowPipe, 0.1), 0.0, 0.0, "no area change"},
};

class PipeElementEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PipeElementEntry, LosesTheTextbookVelocityHeads) {
    const EntryCase& c = GetParam();
    const PipeElementLoss loss = Loss(c.previous, c.element);
    const Real hElement = LiquidHead(c.element(kPipeElementDiameter), c.element(kPipeElementInParallel));
    const Real hPrevious = LiquidHead(c.previous(kPipeElementDiameter), c.previous(kPipeElementInParallel));
    const Real expected = -(c.headsOfElement * hElement + c.headsOfPrevious * hPrevious);
    EXPECT_NEAR(loss.Parts(kElementEntryChange), expected, 1.0e-5 * std::abs(hElement + hPrevious)) << c.source;
    EXPECT_EQ(loss.FlowPattern, kNoFlowPattern);
    EXPECT_EQ(loss.VoidFraction, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Textbook, PipeElementEntry, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PipeElementLoss, FixedLossesAreVelocityHeadsTimesTheNumberInSeries) {
    const PipeElementRecord pipe = Element(kHorizontalPipe, 0.1);
    const Real h = LiquidHead(0.1);
    EXPECT_NEAR(Loss(pipe, Element(kOneVelocityHeadLoss, 0.1, 0.0, 3.0)).Parts(kElementLossChange), -3.0 * h,
                1.0e-9 * h);
    EXPECT_NEAR(Loss(pipe, Element(kGivenVelocityHeadsLoss, 0.1, 0.0, 2.0, 1.0, 2.5)).Parts(kElementLossChange),
                -5.0 * h, 1.0e-9 * h);
}

TEST(PipeElementLoss, GivenVelocityHeadsHoldForBothPhasesOfATwoPhaseFlow) {
    // Each phase loses K of its own velocity head; a fitting combines them
    // with C = 2 (g + 1/g), g = sqrt(rhoL / rhoV) (Chisholm).
    const Real x = 0.1;
    const Real K = 2.5;
    const PipeElementLoss loss =
        Loss(Element(kHorizontalPipe, 0.1), Element(kGivenVelocityHeadsLoss, 0.1, 0.0, 1.0, 1.0, K), x);
    const Real G = kFlow / (0.25 * kPiFiveDecimals * 0.01);
    const Real liquid = K * 0.5 * std::pow(G * (1.0 - x), 2) / kLiquidDensity;
    const Real vapour = K * 0.5 * std::pow(G * x, 2) / kVapourDensity;
    const Real g = std::sqrt(kLiquidDensity / kVapourDensity);
    const Real expected = liquid + 2.0 * (g + 1.0 / g) * std::sqrt(liquid * vapour) + vapour;
    EXPECT_NEAR(loss.Parts(kElementLossChange), -expected, 1.0e-9 * expected);
    // A fitting's void fraction is the homogeneous one.
    const Real rhoH = 1.0 / (x / kVapourDensity + (1.0 - x) / kLiquidDensity);
    EXPECT_NEAR(loss.VoidFraction, x * rhoH / kVapourDensity, 1.0e-12);
}

// A straight pipe's two phases lose their own friction heads, combined as
// lossL + C sqrt(lossL lossV) + lossV with Chisholm's B coefficient fitted
// for pipes (Chisholm, Two-phase flow in pipelines and heat exchangers,
// 1983). Expected totals computed once by hand (python3) from that fit and
// the smooth-tube Fanning line of Drew, Koo and McAdams for each phase alone
// (0.125 Re^-0.32 + 0.0014), for a horizontal pipe 0.1 m across, 5 m long.
struct StraightPipeCase {
    std::string label;
    Real flow;           // [kg/s]
    Real vapourDensity;  // [kg/m3]
    Real quality;
    Real loss;  // expected friction loss [Pa]
    friend void PrintTo(const StraightPipeCase& c, std::ostream* os) { *os << c.label; }
};

class StraightTwoPhasePipe : public ::testing::TestWithParam<StraightPipeCase> {};

TEST_P(StraightTwoPhasePipe, CombinesThePhaseFrictionByChisholmsCoefficient) {
    const StraightPipeCase& c = GetParam();
    const PipeElementRecord pipe = Element(kHorizontalPipe, 0.1, 5.0);
    const PipeFluid fluid{kLiquidDensity, kLiquidViscosity, c.vapourDensity, kVapourViscosity, c.quality};
    PipeElementLoss loss;
    ComputePipeElementLoss(c.flow, pipe, pipe, fluid, 1.0, loss);
    EXPECT_NEAR(loss.Parts(kElementLossChange), -c.loss, 1.0e-8 * c.loss);
}

INSTANTIATE_TEST_SUITE_P(Chisholm, StraightTwoPhasePipe,
                         ::testing::ValuesIn(std::vector<StraightPipeCase>{
                             // B = 6.296 above Gamma = 4.606: C = B.
                             {"CoefficientAboveGamma", 5.0, 50.0, 0.01, 210.5790554},
                             // B = 18.07 below Gamma = 39.98, Rh = 24.40 between: C = Rh.
                             {"HomogeneousRatioBetween", 5.0, 0.6, 0.01, 2022.126542},
                             // Rh = 62.36 above Gamma: C = Gamma.
                             {"GammaBelowHomogeneousRatio", 5.0, 0.6, 0.001, 566.8104703},
                             // Liquid mass flux 189 below 300: G* = (300 - G)^2 / 40 + 300, B = 6.406.
                             {"LowLiquidMassFlux", 1.5, 50.0, 0.01, 24.81337241},
                         }),
                         [](const auto& info) { return info.param.label; });

// A two-phase flow widening from 0.08 to 0.1 m into a fitting: each phase
// loses its Borda-Carnot head less the velocity head it regains by slowing
// (1 - R^2, R = 1.5625 the ratio of mass fluxes), the two combined with the
// separated-flow coefficient g + 1/g at a velocity ratio of 1, and the
// homogeneous head's share handed back. Computed once by hand (python3).
TEST(PipeElementLoss, ATwoPhaseExpansionRegainsTheSlowedVelocityHeads) {
    const PipeElementLoss loss =
        Loss(Element(kHorizontalPipe, 0.08), Element(kGivenVelocityHeadsLoss, 0.1, 0.0, 1.0, 1.0, 0.0), 0.1);
    EXPECT_NEAR(loss.Parts(kElementEntryChange), -79181.22089, 1.0e-9 * 79181.22089);
}

TEST(PipeElementLoss, QualitiesWithinTheSinglePhaseBandsAreOnePhase) {
    const PipeElementRecord pipe = Element(kVerticalUpflowPipe, 0.1, 2.0);
    const PipeElementLoss liquid = Loss(pipe, pipe, 1.0e-5);
    EXPECT_EQ(liquid.VoidFraction, 0.0);
    EXPECT_EQ(liquid.FlowPattern, kNoFlowPattern);
    // Static head of the liquid column: -9.81 rhoL L.
    EXPECT_NEAR(liquid.Parts(kElementStaticChange), -kGravityLocalCorrelations * kLiquidDensity * 2.0, 1.0e-9);

    const PipeElementLoss vapour = Loss(pipe, pipe, 0.999995);
    EXPECT_EQ(vapour.VoidFraction, 1.0);
    EXPECT_NEAR(vapour.Parts(kElementStaticChange), -kGravityLocalCorrelations * kVapourDensity * 2.0, 1.0e-9);

    // Just inside the band the flow is two-phase: vapour takes up room at once,
    // and the upflow is placed on its map.
    const PipeElementLoss boiling = Loss(pipe, pipe, 0.01);
    EXPECT_GT(boiling.VoidFraction, 0.5);
    EXPECT_LT(boiling.VoidFraction, 1.0);
    EXPECT_NE(boiling.FlowPattern, kNoFlowPattern);
    EXPECT_GT(boiling.Parts(kElementStaticChange), liquid.Parts(kElementStaticChange));
    // Downflow gains the same column it loses upward in single phase.
    EXPECT_NEAR(Loss(pipe, Element(kVerticalDownflowPipe, 0.1, 2.0), 0.0).Parts(kElementStaticChange),
                kGravityLocalCorrelations * kLiquidDensity * 2.0, 1.0e-9);
}

// --- The pipes of a circuit, with the stream state at their ends --------------

constexpr Int kStream = fixtures::kBinaryGlide;
constexpr Real kColumnPressure = 1.5e6;  // [Pa], between the stream's two data sets
constexpr Real kLiquidHeight = 3.0;      // [m]
constexpr Real kInletHeight = 0.5;

class CircuitPipes : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::BuildLocalStateFixtures();
        ClearArrayModel();
        circuitWorkArea = CircuitWorkArea{};
        UseCircuit(1);
        column(lss::Pressure) = kColumnPressure;
        Int status = 0;
        EvaluateLocalStreamState(kStream, 0, kStateAtBubblePoint, 0, kDetailFull, column, status);
        ASSERT_EQ(status, 0);
        ASSERT_GT(column(lss::LiquidDensity), 100.0);
        Pipes(1, kLiquidHeight, kInletHeight);
    }
    void TearDown() override {
        ResetStore(propertyWorkArrays());
        ClearArrayModel();
        circuitWorkArea = CircuitWorkArea{};
    }
    static void UseCircuit(Int circuit) { arrayModel.Istream(kIstreamThermosiphonCircuit, kStream) = circuit; }
    static CircuitPipework& Pipes(Int circuit, Real liquidHeight, Real inletHeight) {
        CircuitPipework& w = circuitWorkArea.Pipework(circuit);
        w.LiquidHeight = liquidHeight;
        w.InletHeight = inletHeight;
        w.ColumnPressure = kColumnPressure;
        w.ExitElementSwitch = kExitIntoColumn;
        w.HeadLossMode = kPipesByElements;
        return w;
    }
    static void SetElements(Int circuit, Int pipe, std::initializer_list<PipeElementRecord> elements) {
        CircuitPipework& w = circuitWorkArea.Pipework(circuit);
        Int n = 0;
        for (const PipeElementRecord& e : elements) w.Elements(++n, pipe) = e;
        w.ElementCount(pipe) = n;
    }
    Int Compute(Int pipe, Int direction, const LocalStreamState& entry, LocalStreamState& exit, PipeParts& parts) {
        Int status = 99;
        ComputeThermosiphonPipework(kStream, pipe, direction, kFlow, entry, exit, parts, status);
        return status;
    }
    Real StaticHead(Real liquidHeight, Real inletHeight) const {
        return column(lss::LiquidDensity) * kGravityLocalCorrelations * (liquidHeight - inletHeight);
    }
    LocalStreamState column{FillWith, NotGivenReal};
    LocalStreamState exit{FillWith, NotGivenReal};
    PipeParts parts{};
};

TEST_F(CircuitPipes, InletStaticPartIsTheLiquidColumnWhateverItsVerticalElements) {
    SetElements(1, kInletPipe,
                {Element(kVerticalDownflowPipe, 0.1, 5.0), Element(kPipeBend, 0.1, 0.15),
                 Element(kVerticalUpflowPipe, 0.1, 3.0)});
    const Int status = Compute(kInletPipe, kExitIsEntryPlusParts, column, exit, parts);
    EXPECT_EQ(status, kPipeworkNormal);
    EXPECT_NEAR(parts(kPipeStaticPart), StaticHead(kLiquidHeight, kInletHeight), 1.0e-9);
    // The loss part is the elements' entry and element changes; the first
    // entry is the column's sharp-edged entrance.
    const CircuitPipework& w = circuitWorkArea.Pipework(1);
    Real sum = 0.0;
    for (Int n = 1; n <= 3; ++n) sum += w.Results(n, kInletPipe).EntryDp + w.Results(n, kInletPipe).ElementDp;
    EXPECT_NEAR(parts(kPipeLossPart), sum, 1.0e-9);
    const Real h = LiquidHead(0.1, 1.0, kFlow, column(lss::LiquidDensity));
    EXPECT_NEAR(w.Results(1, kInletPipe).EntryDp, -0.5 * h, 1.0e-9 * h);
    EXPECT_EQ(parts(kPipeThirdPart), 0.0);
    // The exit is at the entry pressure plus the parts, at the column's enthalpy.
    EXPECT_NEAR(exit(lss::Pressure), kColumnPressure + parts(kPipeLossPart) + parts(kPipeStaticPart), 1.0e-6);
    EXPECT_NEAR(exit(lss::SpecificEnthalpy), column(lss::SpecificEnthalpy), 1.0e-6);
    // The parts are kept for the circuit.
    EXPECT_EQ(w.Parts(kInletPipe), parts);
}

TEST_F(CircuitPipes, AnElementIsCountedFromHalfAnElementInSeries) {
    SetElements(1, kInletPipe,
                {Element(kOneVelocityHeadLoss, 0.1, 0.0, 0.4), Element(kOneVelocityHeadLoss, 0.1, 0.0, 0.5)});
    Compute(kInletPipe, kExitIsEntryPlusParts, column, exit, parts);
    const CircuitPipework& w = circuitWorkArea.Pipework(1);
    EXPECT_EQ(w.Results(1, kInletPipe).EntryDp, NotGivenReal);  // 0.4 in series: no element
    // The second is the first met: the column's entrance and half a velocity head.
    const Real h = LiquidHead(0.1, 1.0, kFlow, column(lss::LiquidDensity));
    EXPECT_NEAR(w.Results(2, kInletPipe).EntryDp, -0.5 * h, 1.0e-9 * h);
    EXPECT_NEAR(w.Results(2, kInletPipe).ElementDp, -0.5 * h, 1.0e-9 * h);
    EXPECT_NEAR(parts(kPipeLossPart), -h, 1.0e-9 * h);
}

TEST_F(CircuitPipes, OutletPipeEndsWithTheExitIntoTheColumn) {
    SetElements(1, kOutletPipe, {Element(kHorizontalPipe, 0.1, 10.0)});
    const Int status = Compute(kOutletPipe, kExitIsEntryLessParts, column, exit, parts);
    EXPECT_EQ(status, kPipeworkNormal);
    const CircuitPipework& w = circuitWorkArea.Pipework(1);
    // The first element is its own element before: no entry loss.
    EXPECT_NEAR(w.Results(1, kOutletPipe).EntryDp, 0.0, 1.0e-9);
    // The exit loses one velocity head of the pipe, at the mean density of the
    // second pass.
    const Real rho = 0.5 * (column(lss::LiquidDensity) + exit(lss::LiquidDensity));
    const Real h = LiquidHead(0.1, 1.0, kFlow, rho);
    EXPECT_NEAR(w.Results(2, kOutletPipe).EntryDp, -h, 1.0e-5 * h);
    EXPECT_EQ(w.Results(2, kOutletPipe).FlowPattern, kNoFlowPattern);
    EXPECT_NEAR(parts(kPipeLossPart), w.Results(1, kOutletPipe).ElementDp + w.Results(2, kOutletPipe).EntryDp, 1.0e-9);
    EXPECT_EQ(parts(kPipeStaticPart), 0.0);  // a horizontal pipe
    // Direction 2: the exchanger end is the column pressure less the parts.
    EXPECT_NEAR(exit(lss::Pressure), kColumnPressure - parts(kPipeLossPart), 1.0e-6);
}

TEST_F(CircuitPipes, HeadLossFractionsTakeTheInletStaticHeadOfTheirOwnCircuit) {
    CircuitPipework& first = Pipes(1, kLiquidHeight, kInletHeight);
    first.HeadLossMode = kPipesByHeadLoss;
    first.HeadLossIn = 0.2;
    first.HeadLossOut = 0.1;
    CircuitPipework& second = Pipes(2, 8.0, 0.0);
    second.HeadLossMode = kPipesByHeadLoss;
    second.HeadLossIn = 0.3;
    second.HeadLossOut = 0.1;

    EXPECT_EQ(Compute(kInletPipe, kExitIsEntryPlusParts, column, exit, parts), kPipeworkNormal);
    const Real head = StaticHead(kLiquidHeight, kInletHeight);
    EXPECT_NEAR(parts(kPipeStaticPart), head, 1.0e-9);
    EXPECT_NEAR(parts(kPipeLossPart), -0.2 * head, 1.0e-9);

    // The second circuit's inlet pipe computed in between does not change the
    // first circuit's outlet losses.
    UseCircuit(2);
    Compute(kInletPipe, kExitIsEntryPlusParts, column, exit, parts);
    EXPECT_NEAR(parts(kPipeStaticPart), StaticHead(8.0, 0.0), 1.0e-9);
    UseCircuit(1);
    Compute(kOutletPipe, kExitIsEntryLessParts, column, exit, parts);
    EXPECT_NEAR(parts(kPipeLossPart), -0.1 * head, 1.0e-9);
    EXPECT_EQ(parts(kPipeStaticPart), 0.0);
    UseCircuit(2);
    Compute(kOutletPipe, kExitIsEntryLessParts, column, exit, parts);
    EXPECT_NEAR(parts(kPipeLossPart), -0.1 * StaticHead(8.0, 0.0), 1.0e-9);
}

TEST_F(CircuitPipes, ExitPressureIsHeldAtATenthOfTheEntryPressure) {
    CircuitPipework& w = circuitWorkArea.Pipework(1);
    w.HeadLossMode = kPipesByHeadLoss;
    // Losses that would leave 5 % of the entry pressure.
    const Real head = StaticHead(kLiquidHeight, kInletHeight);
    w.HeadLossIn = 1.0 + 0.95 * kColumnPressure / head;
    EXPECT_EQ(Compute(kInletPipe, kExitIsEntryPlusParts, column, exit, parts), kPipeworkExitRaised);
    EXPECT_NEAR(exit(lss::Pressure), 0.1 * kColumnPressure, 1.0e-6);

    // A gain past twice the entry pressure is reported, not held.
    w.HeadLossIn = -1.1 * kColumnPressure / head;
    EXPECT_EQ(Compute(kInletPipe, kExitIsEntryPlusParts, column, exit, parts), kPipeworkExitHigh);
    EXPECT_NEAR(exit(lss::Pressure), 2.1 * kColumnPressure + head, 1.0e-3);
}

TEST_F(CircuitPipes, AStreamWithoutACircuitIsAnInternalError) {
    UseCircuit(0);
    EXPECT_THROW(Compute(kInletPipe, kExitIsEntryPlusParts, column, exit, parts), InternalError);
}

}  // namespace
}  // namespace pf
