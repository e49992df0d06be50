// The header diameters of a design: basic diameters from the dynamic-head
// limit, nozzle bores from the standard series, preset checks and the header
// wall.

#include "design/setup/SetHeaderDiameters.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "properties/MetalConductivity.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;

constexpr Real kLiquidDensity = 1000.0;  //!< [kg/m3]
constexpr Real kVapourDensity = 10.0;    //!< [kg/m3]
constexpr Real kTemperature = 300.0;     //!< [K]

//! Stream 1 with constant liquid and vapour densities over 250 K to 400 K, at
//! one pressure level of 25 bar; the vapour's density goes with the pressure
//! away from it, as an ideal gas's.
class HeaderDiameters : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace fixtures;
        ResetStore(propertyWorkArrays());
        StoreLevel(1, 1, ConstantCpLevel(25.0e5, 2000.0, 300.0, 0.0, 0.0, {250.0, 400.0}));
        StoreStream(1, 1, 1, 2);
        StorePhaseTable(1, PhaseTable::Liquid,
                        {{250.0, kLiquidDensity, 4000.0, 1e-3, 0.6}, {400.0, kLiquidDensity, 4000.0, 1e-3, 0.6}});
        StorePhaseTable(1, PhaseTable::Vapour,
                        {{250.0, kVapourDensity, 1000.0, 1e-5, 0.02}, {400.0, kVapourDensity, 1000.0, 1e-5, 0.02}});
        StorePhaseRanges(1);
        // 10 kg/s of liquid at 25 bar allowed 1 bar, 5 % of it in the one inlet
        // nozzle of one velocity head; no outlet header.
        flow(1) = 10.0;
        inletPressure(1) = 25.0e5;
        pressureDrop(1) = 1.0e5;
        inletT(1) = outletT(1) = kTemperature;
        designPressure(1) = 25.0e5;
        inletHeads(1) = outletHeads(1) = 1.0;
        share(1) = 0.05;
        nozzleCount(1, 1) = 1;
    }
    void TearDown() override { ResetStore(propertyWorkArrays()); }

    static CalculationStreamData ZeroStreams() {
        CalculationStreamData s;
        for (DesignStreamReals* a :
             {&s.MassFlow, &s.InletPressure, &s.AllowedPressureDrop, &s.InletTemperature, &s.OutletTemperature,
              &s.InletQuality, &s.OutletQuality, &s.DesignPressure, &s.InletNozzleVelocityHeads,
              &s.OutletNozzleVelocityHeads, &s.NozzlePressureDropShare})
            a->fill(0.0);
        return s;
    }

    Lines Size() {
        ReportUnits units;
        SetHeaderDiameters(ReportUnits::kColumns, 1, kMetalAluminium, streams, nozzleGiven, nozzleCount,
                           {.basicHeaderDiameter = header,
                            .maxHeaderDiameter = maxHeader,
                            .headerWallThickness = wall,
                            .nozzleDiameter = nozzle});
        return units.Lines(ReportUnits::kColumns);
    }

    StreamEndInts nozzleGiven{};
    DistributorEndInts nozzleCount{};
    //! The stream data the sizing reads, every word of it 0 but for the case's.
    CalculationStreamData streams = ZeroStreams();
    DesignStreamReals& flow = streams.MassFlow;
    DesignStreamReals& inletPressure = streams.InletPressure;
    DesignStreamReals& pressureDrop = streams.AllowedPressureDrop;
    DesignStreamReals& inletT = streams.InletTemperature;
    DesignStreamReals& outletT = streams.OutletTemperature;
    DesignStreamReals& inletQuality = streams.InletQuality;
    DesignStreamReals& outletQuality = streams.OutletQuality;
    DesignStreamReals& designPressure = streams.DesignPressure;
    DesignStreamReals& inletHeads = streams.InletNozzleVelocityHeads;
    DesignStreamReals& outletHeads = streams.OutletNozzleVelocityHeads;
    DesignStreamReals& share = streams.NozzlePressureDropShare;
    StreamEndReals header{};
    DesignStreamReals maxHeader{}, wall{};
    DistributorEndReals nozzle{FillWith, NotGivenReal};
};

// By hand: G = sqrt(6000 x 1000) = 2449.5 kg/(m2 s), D = sqrt(4 W / (pi G)) =
// 72.10 mm. The nozzle's dynamic head rho v^2 / 2 = G^2 / (2 rho) is 10686 Pa
// in the 52.48 mm bore, 5251 Pa in 62.68 mm and 2199 Pa in 77.92 mm: the
// first below 5000 Pa is 77.92 mm. Barlow at 25 bar: the 6 mm wall carries
// 2 t S / P = 2 x 0.006 x 67.6e6 / 25e5 = 324.5 mm.
TEST_F(HeaderDiameters, TenKilogramsOfLiquidByHand) {
    const Lines trace = Size();
    EXPECT_NEAR(header(1, 1), 72.10e-3, 0.005e-3);
    EXPECT_EQ(header(1, 2), 0.0);
    EXPECT_DOUBLE_EQ(nozzle(1, 1), 0.07792);
    EXPECT_EQ(nozzle(1, 2), NotGivenReal);
    EXPECT_DOUBLE_EQ(wall(1), 0.006);
    EXPECT_NEAR(maxHeader(1), 324.48e-3, 1e-9);
    const Lines expected{
        "",
        " *** SET HEADER DIAMETERS",
        "",
        " BASIC DIAMETERS FROM DENS*VEL*VEL= 6000 PA",
        " MAXIMUM DIAMETER FROM MAX. STRESS (MPA)=  68. : ALUMINIUM",
        "",
        " STREAM  1 : FLOW (KG/S)=   10.00 : DESIGN PRESSURE (BAR)=   25.0",
        "           INLET:  DENS.(KG/M3)= 1000.0 :  BASIC HEADER DIAM.(MM)=   72.",
        "           FOR ACCEPTABLE LOSS SET NOZZLE DIAM.(MM)=  78.",
        "           HEADER THICKNESS (MM)=    6.0 : MAXIMUM DIAMETER (MM)=  324.",
        " BASIC DIAMETERS MAY BE INCREASED TO CONTROL DISTRIBUTOR LOSSES",
    };
    EXPECT_EQ(trace, expected);
}

struct BoreCase {
    const char* label;
    Real allowed_Pa;
    Real bore_m;
};

// The smallest bore whose loss is below the share: the losses of the hand
// check above on either side of each allowed loss.
const BoreCase kBoreCases[] = {
    {"Above52", 10700.0, 0.05248},
    {"Between52And62", 10600.0, 0.06268},
    {"Above62", 5300.0, 0.06268},
    {"Below62", 5000.0, 0.07792},
};

class NozzleBores : public HeaderDiameters, public ::testing::WithParamInterface<BoreCase> {};

TEST_P(NozzleBores, AreTheFirstWhoseLossIsBelowTheShare) {
    share(1) = GetParam().allowed_Pa / pressureDrop(1);
    Size();
    EXPECT_DOUBLE_EQ(nozzle(1, 1), GetParam().bore_m);
}

INSTANTIATE_TEST_SUITE_P(Headers, NozzleBores, ::testing::ValuesIn(kBoreCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A loss exactly equal to the share fails: the loss of the 62.68 mm bore,
// formed as the step forms it, is the allowed loss.
TEST_F(HeaderDiameters, ALossEqualToItsShareFails) {
    const Real area = 0.25 * 1.0 * 3.14159 * 0.06268 * 0.06268;
    const Real Gn = flow(1) / area;
    const Real loss = 1.0 * 0.5 * Gn * Gn / kLiquidDensity;
    share(1) = 1.0;
    pressureDrop(1) = loss;
    ASSERT_EQ(share(1) * pressureDrop(1), loss);
    Size();
    EXPECT_DOUBLE_EQ(nozzle(1, 1), 0.07792);
}

struct QualityCase {
    const char* label;
    Real quality;
    Real density;
};

// 1e-4 and below is liquid, 0.9999 and above vapour, between them the
// homogeneous mixture 1 / (x / rhoV + (1 - x) / rhoL).
const QualityCase kQualityCases[] = {
    {"Liquid", 0.0, kLiquidDensity},
    {"AtTheLiquidLimit", 1.0e-4, kLiquidDensity},
    {"HalfVapour", 0.5, 1.0 / (0.5 / kVapourDensity + 0.5 / kLiquidDensity)},
    {"AtTheVapourLimit", 0.9999, kVapourDensity},
    {"Vapour", 1.0, kVapourDensity},
};

class EndDensities : public HeaderDiameters, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(EndDensities, FollowTheVapourFraction) {
    inletQuality(1) = GetParam().quality;
    Size();
    // D = sqrt(4 W / (pi sqrt(6000 rho))).
    const Real expected = std::sqrt(4.0 * 10.0 / (3.14159 * std::sqrt(6000.0 * GetParam().density)));
    EXPECT_NEAR(header(1, 1), expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Headers, EndDensities, ::testing::ValuesIn(kQualityCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The outlet end at the outlet pressure, temperature and quality: vapour at
// 24 bar of 10 x 24 / 25 = 9.6 kg/m3.
TEST_F(HeaderDiameters, TheOutletUsesItsOwnState) {
    nozzleCount(1, 1) = 0;
    nozzleCount(1, 2) = 2;
    outletQuality(1) = 1.0;
    const Lines trace = Size();
    EXPECT_EQ(header(1, 1), 0.0);
    EXPECT_NEAR(header(1, 2), std::sqrt(4.0 * 10.0 / (3.14159 * std::sqrt(6000.0 * 9.6))), 1e-12);
    EXPECT_EQ(trace[7], "           OUTLET: DENS.(KG/M3)=    9.6 :  BASIC HEADER DIAM.(MM)=  230.");
}

// 0.2 of the allowed pressure drop below 6000 Pa limits the dynamic head;
// exactly 6000 Pa does not.
TEST_F(HeaderDiameters, ALowPressureDropWidensTheHeader) {
    pressureDrop(1) = 30000.0;
    Lines trace = Size();
    EXPECT_NEAR(header(1, 1), std::sqrt(4.0 * 10.0 / (3.14159 * std::sqrt(6000.0 * kLiquidDensity))), 1e-12);
    EXPECT_EQ(trace[7].substr(0, 18), "           INLET: ");

    pressureDrop(1) = 25000.0;
    header(1, 1) = 0.0;
    trace = Size();
    EXPECT_NEAR(header(1, 1), std::sqrt(4.0 * 10.0 / (3.14159 * std::sqrt(5000.0 * kLiquidDensity))), 1e-12);
    EXPECT_EQ(trace[7], " LOW PRESSURE DROP FOR STREAM  1 : DENS*VEL*VEL REDUCED TO 5000. PA (0.200 OF DP)");
}

// Above 1 mm a header is a preset: it stays, and is raised to 1.112 times its
// nozzle; at 1 mm it is replaced by the basic diameter, which is never raised.
TEST_F(HeaderDiameters, PresetHeadersStayAndFitTheirNozzle) {
    header(1, 1) = 0.001;
    Size();
    EXPECT_NEAR(header(1, 1), 72.10e-3, 0.005e-3);

    header(1, 1) = 0.0011;
    Lines trace = Size();
    EXPECT_DOUBLE_EQ(header(1, 1), 1.112 * 0.07792);
    EXPECT_EQ(trace[7], "           INLET:  HEADER DIAMETER IS   1. MM, FROM PRESET DISTRIBUTOR");
    EXPECT_EQ(trace[9], "           FROM NOZZLE SIZE, RESET HEADER DIAM.=  87.");
    EXPECT_EQ(trace.back(), "           HEADER THICKNESS (MM)=    6.0 : MAXIMUM DIAMETER (MM)=  324.");

    header(1, 1) = 0.2;
    Size();
    EXPECT_DOUBLE_EQ(header(1, 1), 0.2);
}

// A nozzle given is only checked: it stays, whether it is large enough or not.
TEST_F(HeaderDiameters, PresetNozzlesAreChecked) {
    nozzleGiven(1, 1) = 1;
    nozzle(1, 1) = 0.1;
    Lines trace = Size();
    EXPECT_DOUBLE_EQ(nozzle(1, 1), 0.1);
    EXPECT_EQ(trace[8], "           PRESET NOZZLE DIAMETER(MM)= 100.: PRESSURE LOSS CHECK IS OK.");

    nozzle(1, 1) = 0.06;
    header(1, 1) = 0.0;
    trace = Size();
    EXPECT_DOUBLE_EQ(nozzle(1, 1), 0.06);
    EXPECT_EQ(trace[8], "           PRESET NOZZLE DIAMETER(MM)=  60. IS LESS THAN SUGGESTED VALUE OF  78.");
}

// A flow no standard bore carries: a free nozzle takes the largest bore, a
// preset one stays.
TEST_F(HeaderDiameters, WhenNoBorePasses) {
    flow(1) = 2000.0;
    Lines trace = Size();
    EXPECT_DOUBLE_EQ(nozzle(1, 1), 0.43816);
    EXPECT_EQ(trace[8], "           FLOW TOO LARGE TO CHECK NOZZLE LOSS");
    EXPECT_EQ(trace[9], "           SET MAXIMUM STANDARD NOZZLE SIZE(MM)= 438.");

    nozzleGiven(1, 1) = 1;
    nozzle(1, 1) = 0.3;
    header(1, 1) = 0.0;
    trace = Size();
    EXPECT_DOUBLE_EQ(nozzle(1, 1), 0.3);
    EXPECT_EQ(trace[8], "           FLOW TOO LARGE TO CHECK NOZZLE LOSS");
    EXPECT_EQ(trace[9].substr(0, 27), "           HEADER THICKNESS");
}

// The wall: t S > P D / 2 (Barlow) with equality not enough; beyond the
// thickest step the thickest is scaled to the larger header. Ends without
// nozzles keep what they hold.
TEST_F(HeaderDiameters, TheWallHoldsTheLargerHeader) {
    nozzleCount(1, 1) = 0;
    designPressure(1) = 4.0e6;
    header(1, 2) = 0.2028;  // 0.5 x 0.2028 x 4e6 = 0.006 x 67.6e6 = 405600
    ASSERT_EQ(0.006 * 6.76e7, 0.5 * 0.2028 * 4.0e6);
    Size();
    EXPECT_DOUBLE_EQ(wall(1), 0.012);
    EXPECT_DOUBLE_EQ(maxHeader(1), 2.0 * 0.012 * 6.76e7 / 4.0e6);

    header(1, 2) = 0.0;
    Size();
    EXPECT_DOUBLE_EQ(wall(1), 0.006);
    EXPECT_DOUBLE_EQ(maxHeader(1), 0.2028);

    // 2 x 0.025 x 67.6e6 / 4e6 = 0.845 m is the most the thickest wall holds.
    header(1, 2) = 1.0;
    const Lines trace = Size();
    EXPECT_DOUBLE_EQ(maxHeader(1), 1.0);
    EXPECT_NEAR(wall(1), 1.0 * 4.0e6 / (2.0 * 6.76e7), 1e-15);
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[trace.size() - 3], "           HEADER THICKNESS (MM)=   25.0 : MAXIMUM DIAMETER (MM)=  845.");
    EXPECT_EQ(trace[trace.size() - 2], "           ***REVISE MAXIMUM DIAMETER AND THICKNESS TO MATCH HEADERS");
    EXPECT_EQ(trace[trace.size() - 1], "           HEADER THICKNESS (MM)=   29.6 : MAXIMUM DIAMETER (MM)= 1000.");
}

}  // namespace
}  // namespace pf
