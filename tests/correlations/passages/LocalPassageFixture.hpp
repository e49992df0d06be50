#pragma once
// A stream in a fin passage for the tests of the local thermal-hydraulics and
// the outside correlation component: the binary of the stream state fixtures
// (bubble point 250 K, dew point 280 K at 1 MPa) with liquid and vapour
// tables of constant specific heat, viscosity and conductivity (the liquid's
// density too; the vapour's, read as an ideal gas's, is 20 kg/m3 at the rows,
// 100 and 300 K), a plain fin of constant f and j, and the stream's
// calculation options. The state of a call is taken as given (its
// temperature-enthalpy slope, in full detail, from the stream's curve).

#include <gtest/gtest.h>

#include <vector>

#include "correlations/FinPerformance.hpp"
#include "correlations/passages/LocalThermalHydraulics.hpp"
#include "properties/state/EvaluateLocalStreamState.hpp"
#include "stores/Codes.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/correlations/CorrelationComponentState.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "tests/common/StreamStateFixtures.hpp"
#include "tests/correlations/passages/PassageFinFixture.hpp"

namespace pf::fixtures {

inline constexpr Int kPassageStream = kBinaryGlide;
inline constexpr Int kPassageFin = 6;
inline constexpr Real kPassagePressure = 1.0e6;   // [Pa]
inline constexpr Real kFouling = 1.0e-4;          // [m2 K/W]
inline constexpr Real kWallConductivity = 170.0;  // [W/(m K)]
//! The binary's phases at the table rows [kg/m3, J/(kg K), Pa s, W/(m K), N/m].
inline constexpr TableRow kPassageLiquidRow{0.0, 1000.0, 2500.0, 2.0e-4, 0.12, 0.015};
inline constexpr TableRow kPassageVapourRow{0.0, 20.0, 1800.0, 1.0e-5, 0.015};

//! One call and what it left in the block.
struct PassageCall {
    Int stream = kPassageStream;
    Int finSlot = kPassageFin;
    Int side = kColdStreamSide;
    Int stateMode = 0;  //!< the state as given
    Int evaluationMode = kAllowCorrelationComponent;
    Real flowPerWidth = 0.05;  // [kg/(s m)]
    Real sine = 0.0;
    Real width = 1.0;
    Real length = 1.0;
    Real banked = 0.0;
    Real sheet = 1.0e-3;
    Real wallDifference = NotGivenReal;
    Real pressure = kPassagePressure;
    Real temperature = 265.0;  //!< two-phase at 1 MPa
    Real enthalpy = 2.0e5;
    Real quality = 0.5;
    Real dTdh = 1.0e-4;  //!< [K kg/J]; a hot stream's state keeps it
};

struct PassageResult {
    RealArray1<LocalCoefficientBlock::RealWords> words{};
    Int finSlot = 0;
    Real temperature = 0.0, enthalpy = 0.0, quality = 0.0, dTdh = 0.0;
    Real Word(Int w) const { return words(w); }
};

inline PassageResult Evaluate(PassageCall c) {
    ComputeLocalThermalHydraulics(c.stream, c.finSlot, c.side, c.stateMode, c.evaluationMode, c.flowPerWidth, c.sine,
                                  c.width, c.length, c.banked, c.sheet, c.wallDifference, c.pressure, c.temperature,
                                  c.enthalpy, c.quality, c.dTdh);
    PassageResult r;
    r.words = localCoefficientBlock.words;
    r.finSlot = localCoefficientBlock.finSlot;
    r.temperature = c.temperature;
    r.enthalpy = c.enthalpy;
    r.quality = c.quality;
    r.dTdh = c.dTdh;
    return r;
}

//! The state the call evaluates, with the surface tension it defaults.
inline LocalStreamState StateOf(const PassageCall& c) {
    LocalStreamState s{FillWith, NotGivenReal};
    s(lss::Pressure) = c.pressure;
    s(lss::Temperature) = c.temperature;
    s(lss::SpecificEnthalpy) = c.enthalpy;
    s(lss::VapourFraction) = c.quality;
    s(lss::TemperatureEnthalpySlope) = c.dTdh;
    Int status = 0;
    EvaluateLocalStreamState(c.stream, 1, c.stateMode, 0, c.side == kHotStreamSide ? kDetailProperties : kDetailFull, s,
                             status);
    return s;
}

inline SinglePhaseProperties LiquidAt(const LocalStreamState& s) {
    return {s(lss::LiquidDensity), s(lss::LiquidSpecificHeat), s(lss::LiquidViscosity), s(lss::LiquidConductivity)};
}
inline SinglePhaseProperties VapourAt(const LocalStreamState& s) {
    return {s(lss::VapourDensity), s(lss::VapourSpecificHeat), s(lss::VapourViscosity), s(lss::VapourConductivity)};
}

class LocalPassage : public ::testing::Test {
protected:
    void SetUp() override {
        BuildPhasePropertyFixtures();
        PropertyWorkArrays& w = propertyWorkArrays();
        for (Int set : {5, 6}) {
            TableRow liquid = kPassageLiquidRow, vapour = kPassageVapourRow;
            std::vector<TableRow> liquids, vapours;
            for (Real T : {100.0, 300.0}) {
                liquid.T = vapour.T = T;
                liquids.push_back(liquid);
                vapours.push_back(vapour);
            }
            StorePhaseTable(set, PhaseTable::Liquid, liquids);
            StorePhaseTable(set, PhaseTable::Vapour, vapours);
            auto& cv = w.Curves(set);
            cv.CurvePressure = w.LevelPressure(set);
            for (Int i = 1; i <= cv.PointCount; ++i) {
                cv.LiquidMolecularWeight(i) = 44.0;
                cv.VapourMolecularWeight(i) = 38.0;
            }
        }
        StorePhaseRanges(kBinaryGlide);
        w.SetPhaseIndicator(5) = kTwoPhase;
        w.StreamMolecularWeight(kBinaryGlide) = 40.88;
        w.StreamCriticalPressure(kBinaryGlide) = 4.2e6;
        w.StreamCriticalTemperature(kBinaryGlide) = 370.0;

        SetPassageFin(kPassageFin, kFinTypePlain);
        streamLayoutInput.FinCorrelationWord = kFirstFinCorrelations;

        ArrayModel& am = arrayModel;
        const Int s = kPassageStream;
        am.Istream(kIstreamCoefficientCalculation, s) = kBuiltInCorrelations;
        am.Istream(kIstreamFrictionCalculation, s) = kBuiltInCorrelations;
        am.Astream(kAstreamFoulingResistance, s) = kFouling;
        am.Ioption(kIoptionConductivityGiven) = 1;
        am.Aoption(kAoptionConductivityB) = kWallConductivity;

        CalculationStreamData& cs = calculationStreamData;
        for (Int phase : {kHeatTransferLiquid, kHeatTransferTwoPhase, kHeatTransferVapour})
            cs.HeatTransferMultipliers(s, phase) = 1.0;
        cs.PressureDropMultiplier(s) = 1.0;
        cs.HeatTransferMethods(s, kHeatTransferTwoPhase) = 0;
        cs.HeatTransferAreaFactor = 1.0;
    }
    void TearDown() override {
        ResetStore(propertyWorkArrays());
        ResetStore(finRecords);
        ResetStore(finTypeData);
        ResetStore(streamLayoutInput);
        ResetStore(arrayModel);
        ResetStore(calculationStreamData);
        ResetStore(localCoefficientBlock);
        ResetStore(localCoefficientRaw);
        ResetStore(correlationComponentState);
    }
    static const FinRecord& Fin() { return finRecords.records(kPassageFin); }
    //! Mass flux of the whole flow along the fins [kg/(m2 s)].
    static Real MassFlux(const PassageCall& c) { return c.flowPerWidth / Fin().freeFlowArea; }
};

}  // namespace pf::fixtures
