// Completion of the component constants read on the legacy data-set path, on
// water (tables from IAPWS releases, WaterComponentTables.hpp) and on small
// hand-made components.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "properties/components/BuiltinComponents.hpp"
#include "properties/components/CompleteComponentConstants.hpp"
#include "properties/components/ComponentProperties.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/PropertyReportFixture.hpp"
#include "tests/properties/PhaseEquilibriumFixtures.hpp"
#include "tests/properties/WaterComponentTables.hpp"

namespace pf {
namespace {

namespace fx = fixtures;
constexpr Int kSet = 1;
constexpr Int kInputSource = 1;

class CompleteComponentConstantsTest : public fx::PropertyReportUnitsTest {
protected:
    void SetUp() override {
        PropertyReportUnitsTest::SetUp();
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
        propertyInputStore().ComponentSetTotal = 2;
    }
    void TearDown() override {
        ResetStore(propertyInputStore());
        PropertyReportUnitsTest::TearDown();
    }
    void Run() { CompleteComponentConstants(context_, flags_, status_); }
    //! How often the report holds `text`.
    Int Count(const std::string& text) {
        if (!lines_read_) {
            lines_ = Main();
            lines_read_ = true;
        }
        Int n = 0;
        for (const std::string& line : lines_) n += line.find(text) != std::string::npos;
        return n;
    }
    //! Water as component kSet from input (source 1).
    void Water() {
        fx::GiveWater(kSet);
        w_.ComponentDataSource(kSet) = kInputSource;
    }
    Real& Sat(Int row, Int column) { return w_.SaturationTable(row, column, kSet); }

    PropertyWorkArrays& w_ = propertyWorkArrays();
    IntArray1<20> flags_{};
    Lines lines_;
    bool lines_read_ = false;
};

TEST_F(CompleteComponentConstantsTest, NonCondensingDefaultsAndCriticalDensity) {
    // Nothing given: helium's critical point, omega 0, Vc = 0.293 R Tc / Pc;
    // the saturation table of a gas is not sorted.
    w_.ComponentDataSource(1) = kInputSource;
    w_.ComponentPhaseIndicator(1) = kVapourOnly;
    w_.SaturationTable(1, kSaturationTemperature, 1) = 400.0;
    w_.SaturationTable(2, kSaturationTemperature, 1) = 300.0;
    w_.SaturationPointCount(1) = 2;
    // A critical density of 300 kg/m3 at M 30: 0.1 m3/kmol.
    w_.ComponentDataSource(2) = kInputSource;
    w_.ComponentPhaseIndicator(2) = kVapourOnly;
    w_.ComponentMolecularWeight(2) = 30.0;
    w_.ComponentCriticalVolume(2) = 300.0;
    Run();
    EXPECT_DOUBLE_EQ(w_.ComponentCriticalTemperature(1), 5.19);
    EXPECT_DOUBLE_EQ(w_.ComponentCriticalPressure(1), 227000.0);
    EXPECT_DOUBLE_EQ(w_.ComponentAcentricFactor(1), 0.0);
    EXPECT_NEAR(w_.ComponentCriticalVolume(1), 0.0557, 5e-5);
    EXPECT_EQ(w_.SaturationTable(1, kSaturationTemperature, 1), 400.0);
    EXPECT_DOUBLE_EQ(w_.ComponentCriticalVolume(2), 0.1);
    EXPECT_EQ(status_(kRunErrors) + status_(kRunWarnings), 0);
    EXPECT_EQ(flags_(1) + flags_(2), 0);
}

TEST_F(CompleteComponentConstantsTest, OnlyTheLoadedComponentSetsAndNeverBeyondTheStores) {
    struct Case {
        std::string label;
        Int total;
        bool secondCompleted;
    };
    for (const Case& c : {Case{"one set loaded", 1, false}, Case{"a count above the 20 sets", 99, true}}) {
        ResetStore(propertyWorkArrays());
        propertyInputStore().ComponentSetTotal = c.total;
        for (Int set : {1, 2}) {
            w_.ComponentDataSource(set) = kInputSource;
            w_.ComponentPhaseIndicator(set) = kVapourOnly;
        }
        Run();
        EXPECT_DOUBLE_EQ(w_.ComponentCriticalTemperature(1), 5.19) << c.label;
        EXPECT_EQ(w_.ComponentCriticalTemperature(2) == 5.19, c.secondCompleted) << c.label;
    }
}

TEST_F(CompleteComponentConstantsTest, ConsistentWaterIsSortedAndReferredWithoutMessages) {
    Water();
    // Rows 3 and 7 swapped: the sort puts them back, columns carried along.
    for (Int col = 1; col <= 9; ++col) std::swap(Sat(3, col), Sat(7, col));
    Run();
    for (Int row = 1; row <= 12; ++row) {
        EXPECT_EQ(Sat(row, kSaturationTemperature), fx::kWaterSaturationTable[0][row - 1]);
        EXPECT_EQ(Sat(row, kSaturationVapourPressure), fx::kWaterSaturationTable[6][row - 1]);
        EXPECT_EQ(Sat(row, kSaturationLatentHeat), fx::kWaterSaturationTable[7][row - 1]);
    }
    EXPECT_EQ(status_(kRunErrors) + status_(kRunWarnings), 0);
    EXPECT_EQ(flags_(kSet), 0);
    // The ideal-gas enthalpy is 0 at 298.15 K afterwards.
    Real p = 0.0, rho = 0.0, cp = 0.0, mu = 0.0, k = 0.0, other = 0.0, h = 1.0;
    EvaluatePureComponentProperties(kSet, 298.15, p, kPureIdealGas, 0, 0, 0, 0, 0, 1, rho, cp, mu, k, other, h);
    EXPECT_NEAR(h, 0.0, 1e-6);
    // Vapour enthalpies keep their steps, moved onto that reference.
    const Real shift = Sat(1, kSaturatedVapourEnthalpy) - fx::kWaterSaturationTable[8][0];
    EXPECT_NEAR(Sat(9, kSaturatedVapourEnthalpy) - fx::kWaterSaturationTable[8][8], shift, 1e-6);
    EXPECT_LT(std::abs(shift), 2.6e6);  // the tables' 0 lies near the triple point
}

TEST_F(CompleteComponentConstantsTest, CloseTemperaturesAreSpreadAndWarned) {
    // A bank component (source 3) is spared the slope check: the shift alone warns.
    Water();
    w_.ComponentDataSource(kSet) = kSourceBuiltinIndex;
    Sat(1, kSaturationTemperature) = 300.00;
    Sat(2, kSaturationTemperature) = 300.05;
    Run();
    EXPECT_DOUBLE_EQ(Sat(1, kSaturationTemperature), 300.00);
    EXPECT_NEAR(Sat(2, kSaturationTemperature), 300.10, 1e-9);
    for (Int row = 3; row <= 12; ++row)
        EXPECT_NEAR(Sat(row, kSaturationTemperature), fx::kWaterSaturationTable[0][row - 1] + 0.05, 1e-9);
    EXPECT_EQ(Count("WARNING P56"), 1);
    EXPECT_EQ(flags_(kSet), 1);
    EXPECT_EQ(status_(kRunErrors), 0);
}

TEST_F(CompleteComponentConstantsTest, ImplausibleSlopeKeepsTheCorrectedPressure) {
    // Row 2 barely above row 1: ln p rises along a slope of 35 K, brought up
    // to 100 K; the table keeps that pressure, and row 3 is judged from it:
    // its slope of 11200 K comes down to 10000 K in turn.
    Water();
    Sat(2, kSaturationVapourPressure) = 1000.0;
    Run();
    const Real p2 = 991.816 * std::exp(100.0 * (1.0 / 280.0 - 1.0 / 300.0));
    const Real p3 = p2 * std::exp(10000.0 * (1.0 / 300.0 - 1.0 / 320.0));
    EXPECT_NEAR(Sat(2, kSaturationVapourPressure), p2, 1e-9 * p2);
    EXPECT_NEAR(Sat(3, kSaturationVapourPressure), p3, 1e-9 * p3);
    EXPECT_EQ(Sat(4, kSaturationVapourPressure), fx::kWaterSaturationTable[6][3]);
    EXPECT_EQ(Count("WARNING P56"), 1);
    EXPECT_EQ(status_(kRunErrors), 0);
}

TEST_F(CompleteComponentConstantsTest, FallingPressuresAreAnErrorAndLeaveTheComponent) {
    Water();
    w_.ComponentCriticalTemperature(kSet) = NotGivenReal;
    Sat(6, kSaturationVapourPressure) = Sat(5, kSaturationVapourPressure) * 1.0005;
    const PropertyWorkArrays before = w_;
    Run();
    EXPECT_EQ(Count("ERROR P12"), 1);
    EXPECT_EQ(status_(kRunErrors), 1);
    EXPECT_EQ(flags_(kSet), 1);
    EXPECT_EQ(w_.ComponentCriticalTemperature(kSet), NotGivenReal);
    EXPECT_TRUE(w_.IdealGasTable == before.IdealGasTable);
    for (Int row = 1; row <= 12; ++row)
        EXPECT_EQ(Sat(row, kSaturationLatentHeat), fx::kWaterSaturationTable[7][row - 1]);
}

TEST_F(CompleteComponentConstantsTest, OneRowEstimatesTheCriticalPointFromTheLatentHeat) {
    // One row at the normal boiling point of water: the slope of ln p
    // against 1/T is -lambda M / R = -4890.35 K; the boiling point at 1e5 Pa
    // is 372.776 K, Tc = 1.6 Tb = 596.44 K, and Pc = 1.369e7 Pa is reset
    // to 1e7 Pa with WARNING P12.
    w_.ComponentDataSource(kSet) = kInputSource;
    w_.ComponentPhaseIndicator(kSet) = kTwoPhase;
    w_.ComponentMolecularWeight(kSet) = 18.015;
    w_.ComponentAcentricFactor(kSet) = 0.344;
    w_.ComponentCriticalVolume(kSet) = 0.056;
    Sat(1, kSaturationTemperature) = 373.15;
    Sat(1, kSaturationVapourPressure) = 101325.0;
    Sat(1, kSaturationLatentHeat) = 2.257e6;
    w_.SaturationPointCount(kSet) = 1;
    Run();
    EXPECT_NEAR(w_.ComponentCriticalTemperature(kSet), 596.441, 1e-3);
    EXPECT_DOUBLE_EQ(w_.ComponentCriticalPressure(kSet), 1e7);
    EXPECT_EQ(Count("CRITICAL PRESSURE"), 1);
    EXPECT_EQ(Count("CRITICAL TEMPERATURE"), 0);
    EXPECT_TRUE(std::isfinite(w_.VapourPressureLowerLogPressure(kSet)));
}

TEST_F(CompleteComponentConstantsTest, EstimatedCriticalTemperatureIsClampedTo100To750K) {
    // Pc given: Tc from the last two rows' slope, warned outside 300-750 K
    // and held within 100-750 K. A line so flat that 1/Tc comes out negative
    // never reaches Pc: its Tc is taken as above 750 K, not as below 100 K.
    struct Case {
        std::string label;
        Real p1;
        Real p2;
        Real Pc;
        Real Tc;
    };
    for (const Case& c : {Case{"881 K: 750 K", 1000.0, 1517.0, 5e6, 750.0}, Case{"97 K: 100 K", 9e6, 1e7, 1e4, 100.0},
                          Case{"254 K: warned and kept", 9e6, 1e7, 5e6, 254.2455},
                          Case{"1/Tc below 0: 750 K", 1000.0, 1100.0, 5e6, 750.0}}) {
        ResetStore(propertyWorkArrays());
        ClearMessageLog(status_);
        w_.ComponentDataSource(kSet) = kSourceBuiltinIndex;  // no slope correction
        w_.ComponentPhaseIndicator(kSet) = kTwoPhase;
        w_.ComponentMolecularWeight(kSet) = 50.0;
        w_.ComponentCriticalPressure(kSet) = c.Pc;
        w_.ComponentAcentricFactor(kSet) = 0.2;
        w_.ComponentCriticalVolume(kSet) = 0.2;
        Sat(1, kSaturationTemperature) = 300.0;
        Sat(2, kSaturationTemperature) = 310.0;
        Sat(1, kSaturationVapourPressure) = c.p1;
        Sat(2, kSaturationVapourPressure) = c.p2;
        w_.SaturationPointCount(kSet) = 2;
        flags_ = {};
        Run();
        EXPECT_NEAR(w_.ComponentCriticalTemperature(kSet), c.Tc, 1e-4) << c.label;
        EXPECT_EQ(flags_(kSet), 1) << c.label;
        EXPECT_EQ(status_(kRunErrors), 0) << c.label;
    }
}

TEST_F(CompleteComponentConstantsTest, LiquidOnlyComponentsByDataSource) {
    struct Case {
        std::string label;
        Int source;
        bool tableKept;
    };
    for (const Case& c : {Case{"input", kInputSource, false}, Case{"built-in bank", kSourceBuiltinIndex, true},
                          Case{"DAPS bank", kSourceDapsBank, true}, Case{"DAPS special", kSourceDapsBankAlso, true}}) {
        ResetStore(propertyWorkArrays());
        w_.ComponentDataSource(kSet) = c.source;
        w_.ComponentPhaseIndicator(kSet) = kLiquidOnly;
        const Real T[3] = {300.0, 320.0, 350.0};
        const Real cp[3] = {2000.0, 2100.0, 2300.0};
        for (Int r = 1; r <= 3; ++r) {
            Sat(r, kSaturationTemperature) = T[r - 1];
            Sat(r, kSaturatedLiquidSpecificHeat) = cp[r - 1];
            Sat(r, kSaturationVapourPressure) = 500.0 * r;
            Sat(r, kSaturationLatentHeat) = 3e5;
            Sat(r, kSaturatedVapourEnthalpy) = 7e5;
        }
        w_.SaturationPointCount(kSet) = 3;
        Run();
        if (c.tableKept) {
            EXPECT_EQ(Sat(2, kSaturationVapourPressure), 1000.0) << c.label;
            EXPECT_EQ(Sat(3, kSaturatedVapourEnthalpy), 7e5) << c.label;
        } else {
            EXPECT_EQ(Sat(2, kSaturationVapourPressure), 0.1) << c.label;
            EXPECT_EQ(Sat(2, kSaturationLatentHeat), 0.0) << c.label;
            EXPECT_DOUBLE_EQ(Sat(1, kSaturatedVapourEnthalpy), 0.0) << c.label;
            EXPECT_DOUBLE_EQ(Sat(3, kSaturatedVapourEnthalpy), 2050.0 * 20.0 + 2200.0 * 30.0) << c.label;
        }
    }
}

TEST_F(CompleteComponentConstantsTest, InconsistentLatentHeatsAreRevisedAlongTheLiquidSpecificHeat) {
    Water();
    for (Int row = 6; row <= 12; ++row) Sat(row, kSaturationLatentHeat) *= 1.2;
    Real oldMean = 0.0;
    for (Int row = 1; row <= 12; ++row) oldMean += Sat(row, kSaturationLatentHeat) / 12.0;
    Run();
    EXPECT_EQ(Count("WARNING P13"), 1);
    EXPECT_EQ(flags_(kSet), 1);
    // The liquid enthalpy hV - lambda now steps as the trapezium of cpL...
    for (Int r = 2; r <= 12; ++r) {
        const Real step = (Sat(r, kSaturatedVapourEnthalpy) - Sat(r, kSaturationLatentHeat)) -
                          (Sat(r - 1, kSaturatedVapourEnthalpy) - Sat(r - 1, kSaturationLatentHeat));
        const Real trapezium = 0.5 * (Sat(r, kSaturatedLiquidSpecificHeat) + Sat(r - 1, kSaturatedLiquidSpecificHeat)) *
                               (Sat(r, kSaturationTemperature) - Sat(r - 1, kSaturationTemperature));
        EXPECT_NEAR(step, trapezium, 1e-6 * std::abs(trapezium)) << "row " << r;
    }
    // ...and the mean latent heat is kept.
    Real newMean = 0.0;
    for (Int row = 1; row <= 12; ++row) newMean += Sat(row, kSaturationLatentHeat) / 12.0;
    EXPECT_NEAR(newMean, oldMean, 1e-6 * oldMean);
}

TEST_F(CompleteComponentConstantsTest, AcentricFactorOfWaterByItsDefinition) {
    // omega = log10(Pc / p(0.7 Tc)) - 1 on the Wagner equation of water gives
    // 0.3436; published 0.3443 (Poling, Prausnitz and O'Connell, appendix A).
    Water();
    fx::GiveWagner(kSet, fx::kWaterWagner);
    w_.ComponentAcentricFactor(kSet) = NotGivenReal;
    Run();
    EXPECT_NEAR(w_.ComponentAcentricFactor(kSet), 0.3436, 5e-4);
    EXPECT_NEAR(w_.ComponentAcentricFactor(kSet), fx::kWaterOmega, 0.002);
    EXPECT_EQ(Count("ACENTRIC FACTOR"), 0);
}

}  // namespace
}  // namespace pf
