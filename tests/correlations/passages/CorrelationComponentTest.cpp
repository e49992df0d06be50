// The outside correlation component, a fake one registered as a host
// registers it: what the local thermal-hydraulics take of it, the lists it is
// handed, and the messages of a network solve's use of it.
#include "correlations/passages/CorrelationComponent.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/correlations/passages/LocalPassageFixture.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! A component that returns fixed values and the error codes it is given,
//! one per call (the last one again once they run out), and keeps the lists
//! of its last call.
class FakeComponent : public ExternalCorrelationComponent {
public:
    bool creates = true;
    Real coefficient = 0.0;
    Real frictionGradient = 0.0;
    std::vector<Int> errorCodes;
    Int status = 0;
    Int created = 0;
    Int released = 0;
    Int calls = 0;
    CorrelationComponentArrays last;

    bool Create() override {
        ++created;
        return creates;
    }
    Int EvaluateChannelCorrelation(std::span<const Real> fin, std::span<const Real> exchanger,
                                   std::span<const Real> reynolds, std::span<const Real> colburnJ,
                                   std::span<const Real> friction, std::span<const Real> stream,
                                   std::span<const Real> localState, Real& h, Real& gradient, Int& extra,
                                   Int& errorCode) override {
        Keep(fin, last.fin);
        Keep(exchanger, last.exchanger);
        Keep(reynolds, last.reynolds);
        Keep(colburnJ, last.colburnJ);
        Keep(friction, last.friction);
        Keep(stream, last.stream);
        Keep(localState, last.localState);
        h = coefficient;
        gradient = frictionGradient;
        extra = 99;
        if (!errorCodes.empty())
            errorCode = errorCodes[std::min<std::size_t>(static_cast<std::size_t>(calls), errorCodes.size() - 1)];
        ++calls;
        return status;
    }
    void Release() override { ++released; }

private:
    template <std::size_t N>
    static void Keep(std::span<const Real> list, std::array<Real, N>& kept) {
        ASSERT_EQ(list.size(), N);
        std::copy(list.begin(), list.end(), kept.begin());
    }
};

class CorrelationComponent : public LocalPassage {
protected:
    void SetUp() override {
        LocalPassage::SetUp();
        ResetStore(messageLog);
        RegisterCorrelationComponent(&fake);
        Ask(kIstreamCoefficientCalculation);
    }
    void TearDown() override {
        ResetStore(messageLog);
        LocalPassage::TearDown();
    }
    static void Ask(Int word) { arrayModel.Istream(word, kPassageStream) = kOutsideCorrelationComponent; }
    //! The film coefficient and friction gradient of the built-in correlations.
    static std::pair<Real, Real> BuiltIn(const PassageCall& c) {
        const Int asked = arrayModel.Istream(kIstreamCoefficientCalculation, kPassageStream);
        arrayModel.Istream(kIstreamCoefficientCalculation, kPassageStream) = kBuiltInCorrelations;
        const PassageResult r = Evaluate(c);
        arrayModel.Istream(kIstreamCoefficientCalculation, kPassageStream) = asked;
        return {r.Word(kLcbFilmCoefficient), r.Word(kLcbFrictionGradient)};
    }
    //! The numbers and first integers of the logged messages.
    static std::vector<std::pair<Int, Int>> Logged() {
        std::vector<std::pair<Int, Int>> logged;
        for (Int e = 1; e <= messageLog.entryCount; ++e)
            logged.emplace_back(messageLog.numbers(e), messageLog.integerParameters(1, e));
        return logged;
    }
    FakeComponent fake;
    RunStatus status{};
};

// The component's coefficient replaces the film coefficient before the
// fouling resistance, its gradient the friction gradient before the stream's
// multiplier, in single phase and in two-phase; a given coefficient still
// replaces the component's.
TEST_F(CorrelationComponent, ItsValuesReplaceTheCorrelations) {
    calculationStreamData.PressureDropMultiplier(kPassageStream) = 2.0;
    fake.coefficient = 5000.0;
    fake.frictionGradient = -300.0;
    CreateCorrelationComponent();
    for (Real x : {0.0, 0.5}) {
        PassageCall c;
        c.temperature = x > 0.0 ? 265.0 : 240.0;
        c.quality = x;
        const PassageResult r = Evaluate(c);
        EXPECT_NEAR(r.Word(kLcbFilmCoefficient), 1.0 / (1.0 / 5000.0 + kFouling), 1.0e-9) << x;
        EXPECT_EQ(r.Word(kLcbFrictionGradient), -600.0) << x;
    }
    EXPECT_EQ(fake.calls, 2);
    arrayModel.Astream(kAstreamFirstCoefficient + kHeatTransferTwoPhase - 1, kPassageStream) = 3000.0;
    EXPECT_NEAR(Evaluate(PassageCall{}).Word(kLcbFilmCoefficient), 1.0 / (1.0 / 3000.0 + kFouling), 1.0e-9);
}

// A coefficient of 0.001 or less and a gradient of magnitude 0.001 or less
// are none: the built-in values stand.
TEST_F(CorrelationComponent, OutputsAtOrBelowTheThresholdsAreIgnored) {
    CreateCorrelationComponent();
    const PassageCall c;
    const auto [h, friction] = BuiltIn(c);
    for (Real value : {0.001, 0.0, -5.0}) {
        fake.coefficient = value;
        fake.frictionGradient = value > 0.0 ? -value : 0.0;
        const PassageResult r = Evaluate(c);
        EXPECT_EQ(r.Word(kLcbFilmCoefficient), h) << value;
        EXPECT_EQ(r.Word(kLcbFrictionGradient), friction) << value;
    }
    fake.coefficient = 0.0011;
    fake.frictionGradient = 0.0011;
    const PassageResult r = Evaluate(c);
    EXPECT_NEAR(r.Word(kLcbFilmCoefficient), 1.0 / (1.0 / 0.0011 + kFouling), 1.0e-12);
    EXPECT_EQ(r.Word(kLcbFrictionGradient), 0.0011);
}

// Only a stream that asks for it, along the fins, in the evaluation mode
// that allows it, calls the component; either of its two options asks.
TEST_F(CorrelationComponent, WhoCallsIt) {
    CreateCorrelationComponent();
    PassageCall c;
    c.finSlot = -kPassageFin;
    Evaluate(c);
    c.finSlot = kPassageFin;
    c.evaluationMode = kAllowCorrelationComponent + 1;
    Evaluate(c);
    EXPECT_EQ(fake.calls, 0);
    c.evaluationMode = kAllowCorrelationComponent;
    arrayModel.Istream(kIstreamCoefficientCalculation, kPassageStream) = kBuiltInCorrelations;
    Evaluate(c);
    EXPECT_EQ(fake.calls, 0);
    Ask(kIstreamFrictionCalculation);
    Evaluate(c);
    EXPECT_EQ(fake.calls, 1);
}

// The component's method gets the seven lists and the four outputs, and its
// status comes back to the caller (who does not examine it).
TEST_F(CorrelationComponent, InvokeCorrelationMethodHandsOverEverything) {
    fake.coefficient = 12.5;
    fake.frictionGradient = -3.0;
    fake.errorCodes = {4};
    fake.status = -7;
    CorrelationComponentArrays arrays;
    arrays.fin[0] = 3.0;
    arrays.stream[5] = 2.0;
    arrays.localState[24] = 8.0;
    Real h = 0.0, gradient = 0.0;
    Int extra = 0, code = 0;
    EXPECT_EQ(InvokeCorrelationMethod(fake, arrays, h, gradient, extra, code), -7);
    EXPECT_EQ(h, 12.5);
    EXPECT_EQ(gradient, -3.0);
    EXPECT_EQ(extra, 99);
    EXPECT_EQ(code, 4);
    EXPECT_EQ(fake.last.fin, arrays.fin);
    EXPECT_EQ(fake.last.stream, arrays.stream);
    EXPECT_EQ(fake.last.localState, arrays.localState);
}

// The lists of a call, element 1 at index 0.
TEST_F(CorrelationComponent, TheListsItIsHanded) {
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFExchangersInParallel) = 2;
    am.IgeomPF(kIgeomPFLayers) = 61;
    am.AgeomPF(kAgeomPFEffectiveWidth) = 0.9;
    am.Astream(kAstreamMassFlow, kPassageStream) = 3.5;
    am.Istream(kIstreamType, kPassageStream) = kColdStream;
    am.IgeomStr(kIgeomStrInletSide, kPassageStream) = 3;
    am.IgeomSide(kIgeomSideGravitySign, 3) = -1;
    CreateCorrelationComponent();
    PassageCall c;
    c.wallDifference = -4.0;
    Evaluate(c);
    const CorrelationComponentArrays& a = fake.last;
    const LocalStreamState s = StateOf(c);
    const Real G = MassFlux(c);
    const Real D = Fin().hydraulicDiameter;

    EXPECT_EQ(a.fin[0], static_cast<Real>(kFinTypePlain));
    EXPECT_EQ(a.fin[1], kPassageFinHeight);
    EXPECT_EQ(a.fin[3], kPassageFinFrequency);
    EXPECT_EQ(a.fin[6], D);
    EXPECT_TRUE(std::all_of(a.fin.begin() + 7, a.fin.end(), [](Real v) { return v == 0.0; }));
    EXPECT_EQ(a.exchanger[0], 2.0);
    EXPECT_EQ(a.exchanger[1], 61.0);
    EXPECT_EQ(a.exchanger[2], 0.9);
    EXPECT_EQ(a.exchanger[3], 0.0);
    const Real muL = kPassageLiquidRow.viscosity, muV = kPassageVapourRow.viscosity;
    EXPECT_NEAR(a.reynolds[0], G * 0.5 * D / muL, 1.0e-9);
    EXPECT_NEAR(a.reynolds[1], G * D / muL, 1.0e-9);
    EXPECT_NEAR(a.reynolds[2], G * 0.5 * D / muV, 1.0e-9);
    EXPECT_NEAR(a.reynolds[3], G * D / muV, 1.0e-9);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(a.friction[k], kTableFriction, 1.0e-15);
        EXPECT_NEAR(a.colburnJ[k], kTableColburnJ, 1.0e-15);
    }
    const std::array<Real, 6> stream{3.5, c.flowPerWidth, G, static_cast<Real>(kColdStream), -1.0, 4.0};
    EXPECT_EQ(a.stream, stream);
    EXPECT_EQ(a.localState[0], s(lss::LiquidDensity));
    EXPECT_EQ(a.localState[5], s(lss::BubbleTempPressureSlope));
    EXPECT_EQ(a.localState[6], s(lss::EffectiveLatentHeat));
    EXPECT_EQ(a.localState[10], s(lss::VapourConductivity));
    EXPECT_EQ(a.localState[11], s(lss::TemperatureEnthalpySlope));
    EXPECT_EQ(a.localState[12], kPassagePressure);
    EXPECT_EQ(a.localState[15], c.quality);
    EXPECT_EQ(a.localState[16], c.temperature + 4.0);  // the wall temperature
    EXPECT_TRUE(std::all_of(a.localState.begin() + 17, a.localState.end(), [](Real v) { return v == 0.0; }));
    c.wallDifference = NotGivenReal;
    Evaluate(c);
    EXPECT_NEAR(fake.last.localState[16], 1.01 * c.temperature, 1.0e-12);
}

// A creation that fails is reported once at release when a call was made
// (and the built-in values stand); without a call nothing is reported.
TEST_F(CorrelationComponent, FailedCreation) {
    fake.creates = false;
    fake.coefficient = 5000.0;
    CreateCorrelationComponent();
    ReleaseCorrelationComponent(status);
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(fake.released, 0);

    CreateCorrelationComponent();
    const auto [h, friction] = BuiltIn(PassageCall{});
    EXPECT_EQ(Evaluate(PassageCall{}).Word(kLcbFilmCoefficient), h);
    Evaluate(PassageCall{});
    EXPECT_EQ(fake.calls, 0);
    ReleaseCorrelationComponent(status);
    EXPECT_EQ(Logged(), (std::vector<std::pair<Int, Int>>{{189, 0}}));
    EXPECT_EQ(status(kRunErrors), 1);
}

// The first positive error code of a solve is reported at release; the
// component's values are still taken.
TEST_F(CorrelationComponent, FirstPositiveErrorCode) {
    fake.coefficient = 5000.0;
    fake.errorCodes = {0, -3, 7, 9};
    CreateCorrelationComponent();
    for (int k = 0; k < 4; ++k) {
        const PassageResult r = Evaluate(PassageCall{});
        EXPECT_NEAR(r.Word(kLcbFilmCoefficient), 1.0 / (1.0 / 5000.0 + kFouling), 1.0e-9);
    }
    ReleaseCorrelationComponent(status);
    EXPECT_EQ(Logged(), (std::vector<std::pair<Int, Int>>{{190, 7}}));
    EXPECT_EQ(fake.released, 1);

    // The next solve starts its counts afresh.
    ResetStore(messageLog);
    fake.errorCodes = {0};
    CreateCorrelationComponent();
    Evaluate(PassageCall{});
    ReleaseCorrelationComponent(status);
    EXPECT_TRUE(Logged().empty());
}

// The component is held from its creation to its release; a creation while
// it is held creates no second one.
TEST_F(CorrelationComponent, HeldForOneSolve) {
    CreateCorrelationComponent();
    CreateCorrelationComponent();
    EXPECT_EQ(fake.created, 1);
    EXPECT_EQ(correlationComponentState.UseCount, 1);
    ReleaseCorrelationComponent(status);
    EXPECT_EQ(fake.released, 1);
    EXPECT_EQ(correlationComponentState.UseCount, 0);
    EXPECT_EQ(correlationComponentState.Interface, nullptr);
    ReleaseCorrelationComponent(status);
    EXPECT_EQ(fake.released, 1);
}

// Without a registered component none is created: the built-in values stand
// and a solve that asked for the component reports it.
TEST_F(CorrelationComponent, WithoutARegisteredComponentNoneIsCreated) {
    RegisterCorrelationComponent(nullptr);
    CreateCorrelationComponent();
    EXPECT_EQ(correlationComponentState.UseCount, 0);
    const auto [h, friction] = BuiltIn(PassageCall{});
    const PassageResult r = Evaluate(PassageCall{});
    EXPECT_EQ(r.Word(kLcbFilmCoefficient), h);
    EXPECT_EQ(r.Word(kLcbFrictionGradient), friction);
    ReleaseCorrelationComponent(status);
    EXPECT_EQ(Logged(), (std::vector<std::pair<Int, Int>>{{189, 0}}));
}

}  // namespace
}  // namespace pf
