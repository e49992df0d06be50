// The mechanical sizes of a design: the sheet strength terms, the parting and
// cap sheets, the side bar and the size limits.

#include "design/setup/SetMechanicalSizes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "properties/MetalConductivity.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;

//! Streams with one main fin each (fin i for stream i).
struct Streams {
    Int count = 0;
    DesignStreamInts mainFins{};
    DesignStreamInts layerSets{};
    FinTypeData::PerFin frequency{FillWith, NotGivenReal};
    FinTypeData::PerFin height{FillWith, NotGivenReal};
    DesignStreamReals pressure{};

    void Add(Real height_m, Real frequency_perm, Real pressure_Pa, Int layerSet = 0) {
        ++count;
        mainFins(count) = count;
        height(count) = height_m;
        frequency(count) = frequency_perm;
        pressure(count) = pressure_Pa;
        layerSets(count) = layerSet;
    }
    SheetStrengthTerms Terms(Int metal = kMetalAluminium) const {
        return ComputeSheetStrengthTerms(count, count, metal, mainFins, layerSets, frequency, height, pressure);
    }
};

//! The six sizes of the step, not given unless a test presets them.
struct Sizes {
    RealArray1<3> limits{FillWith, NotGivenReal};
    Real sideBar = NotGivenReal;
    Real partingSheet = NotGivenReal;
    Real capSheet = NotGivenReal;
};

Lines SizeStreams(const Streams& s, Sizes& sizes) {
    ReportUnits units;
    SetMechanicalSizes(ReportUnits::kColumns, s.count, s.count, kMetalAluminium, s.mainFins, s.layerSets, s.frequency,
                       s.height, s.pressure, sizes.limits, sizes.sideBar, sizes.partingSheet, sizes.capSheet);
    return units.Lines(ReportUnits::kColumns);
}

// Plate theory for two 6.35 mm fins at 787 fins/m and 25 bar in aluminium
// (S1 = 23 MPa in bending, tau = 7 MPa in shear), pitch a = 1/787 m:
// - T1, Barlow with D = 2h: h P / S1 = 0.00635 x 25e5 / 23e6 = 0.6902 mm;
// - T2, a strip clamped at both ends under P (largest moment P a^2 / 12):
//   a sqrt(P / (2 S1)) = 0.2962 mm;
// - T3, the roots' shear P a / (2 tau) = 0.2269 mm;
// - TB, a strip of the fin height under 1.25 P: h sqrt(1.25 P / S1) = 2.3406 mm.
TEST(SheetStrength, TwoFinsAt25BarFollowPlateTheory) {
    Streams s;
    s.Add(0.00635, 787.0, 25.0e5);
    s.Add(0.00635, 787.0, 25.0e5);
    const SheetStrengthTerms m = s.Terms();
    EXPECT_NEAR(m.T1, 0.6902e-3, 0.00005e-3);
    EXPECT_NEAR(m.T2, 0.2962e-3, 0.00005e-3);
    EXPECT_NEAR(m.T3, 0.2269e-3, 0.00005e-3);
    EXPECT_NEAR(m.TB, 2.3406e-3, 0.00005e-3);
    EXPECT_DOUBLE_EQ(m.pairPressure, 25.0e5);

    Sizes sizes;
    const Lines trace = SizeStreams(s, sizes);
    EXPECT_DOUBLE_EQ(sizes.partingSheet, 0.0010);
    EXPECT_DOUBLE_EQ(sizes.capSheet, 0.005);
    EXPECT_DOUBLE_EQ(sizes.sideBar, 0.0115);
    EXPECT_DOUBLE_EQ(sizes.limits(1), 6.2);
    EXPECT_DOUBLE_EQ(sizes.limits(2), 1.2);
    EXPECT_DOUBLE_EQ(sizes.limits(3), 1.2);
    const Lines expected{
        "",
        " *** MAXIMUM SCALED DESIGN PRESSURE (PM) IS  25.0 BAR",
        "     MAX.VALUE OF T1,T2,T3,TB(MM)= 0.69 0.30 0.23 2.34 (P.F.DESIGN GUIDE: 11.5)",
        "     SET PARTING SHEET THICKNESS = 1.00 MM",
        " *** MAXIMUM DESIGN PRESSURE IS  25.0 BAR  HENCE:-",
        "     SET CAP SHEET THICKNESS = 5.00 MM",
        "     SET SIDE BAR WIDTH =11.50 MM",
        "     SET MAXIMUM EXCHANGER LENGTH = 6200. MM",
        "     SET MAXIMUM EXCHANGER WIDTH = 1200. MM",
        "     SET MAXIMUM EXCHANGER DEPTH (STACK HEIGHT) = 1200. MM",
    };
    EXPECT_EQ(trace, expected);
}

// The pair pressure is the fin-height-weighted mean, each pair of stream i
// takes the largest of i's pairs so far, streams of one layer set make no
// pair, and a fin of frequency 0 gives T1 only.
TEST(SheetStrength, PairsWeighTheirPressuresAndSkipOneLayerSet) {
    Streams s;
    s.Add(0.005, 0.0, 40.0e5, 1);
    s.Add(0.010, 600.0, 10.0e5, 1);
    s.Add(0.005, 600.0, 10.0e5);
    const SheetStrengthTerms m = s.Terms();
    // Pairs (1,3) at 25 bar and (2,3) at 10 bar; (1,2) share a layer set.
    EXPECT_DOUBLE_EQ(m.pairPressure, 25.0e5);
    EXPECT_DOUBLE_EQ(m.designPressure, 40.0e5);
    EXPECT_NEAR(m.T1, 0.005 * 25.0e5 / 2.3e7, 1e-15);
    // Only pair (2,3) has both frequencies: sqrt(10e5 / (2 x 600^2 x 23e6)).
    EXPECT_NEAR(m.T2, 2.45737e-4, 0.000005e-4);
    EXPECT_NEAR(m.T3, 10.0e5 / (2.0 * 600.0 * 7.0e6), 1e-15);

    Streams frequencyZero;
    frequencyZero.Add(0.005, 0.0, 40.0e5);
    frequencyZero.Add(0.005, 0.0, 40.0e5);
    const SheetStrengthTerms z = frequencyZero.Terms();
    EXPECT_GT(z.T1, 0.0);
    EXPECT_EQ(z.T2, 0.0);
    EXPECT_EQ(z.T3, 0.0);
}

TEST(SheetStrength, AMainFinOutsideTheFinTablesIsAnInternalError) {
    Streams s;
    s.Add(0.005, 600.0, 10.0e5);
    s.mainFins(1) = 0;
    EXPECT_THROW(s.Terms(), InternalError);
}

struct StepCase {
    const char* label;
    Real (*size)(Real);
    Real term_m;
    Real expected_m;
};

const StepCase kStepCases[] = {
    {"PartingBelowOneMillimetre", PartingSheetFor, 0.0009, 0.0010},
    {"PartingFarBelow", PartingSheetFor, 0.0004, 0.0010},
    {"PartingOnAStepMovesUp", PartingSheetFor, 0.0010, 0.0015},
    {"PartingBetweenSteps", PartingSheetFor, 0.0012, 0.0015},
    {"CapBelowFourMillimetres", CapSheetFor, 0.0039, 0.005},
    {"CapOfFourMillimetres", CapSheetFor, 0.004, 0.006},
    {"CapOfNone", CapSheetFor, 0.0, 0.005},
    {"SideBarAtSixteen", SideBarFor, 0.016, 0.016},
    {"SideBarAboveSixteen", SideBarFor, 0.0161, 0.025},
    {"SideBarAtElevenAndAHalf", SideBarFor, 0.0115, 0.0115},
    {"SideBarAboveElevenAndAHalf", SideBarFor, 0.0116, 0.016},
};

class SheetSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(SheetSteps, RoundToTheirSeries) {
    EXPECT_NEAR(GetParam().size(GetParam().term_m), GetParam().expected_m, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SheetSteps, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct LimitCase {
    const char* label;
    Real pressure_Pa;
    Real width_m;
    Real depth_m;
};

const LimitCase kLimitCases[] = {
    {"Below50Bar", 49.9e5, 1.2, 1.2},
    {"At50Bar", 50.0e5, 0.9, 1.0},
    {"At70Bar", 70.0e5, 0.6, 0.9},
};

class SizeLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SizeLimits, FollowTheLargestDesignPressure) {
    Streams s;
    s.Add(0.005, 600.0, 5.0e5);
    s.Add(0.005, 600.0, GetParam().pressure_Pa);
    Sizes sizes;
    SizeStreams(s, sizes);
    EXPECT_DOUBLE_EQ(sizes.limits(1), 6.2);
    EXPECT_DOUBLE_EQ(sizes.limits(2), GetParam().width_m);
    EXPECT_DOUBLE_EQ(sizes.limits(3), GetParam().depth_m);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeLimits, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Values given stay, even below what the pressures need, with PRESET lines.
TEST(MechanicalSizes, PresetsStay) {
    Streams s;
    s.Add(0.00635, 787.0, 80.0e5);
    s.Add(0.00635, 787.0, 80.0e5);
    Sizes sizes;
    sizes.partingSheet = 0.0008;
    sizes.capSheet = 0.004;
    sizes.sideBar = 0.010;
    sizes.limits(1) = 3.0;
    sizes.limits(2) = 2.0;
    sizes.limits(3) = 1.5;
    const Lines trace = SizeStreams(s, sizes);
    EXPECT_DOUBLE_EQ(sizes.partingSheet, 0.0008);
    EXPECT_DOUBLE_EQ(sizes.capSheet, 0.004);
    EXPECT_DOUBLE_EQ(sizes.sideBar, 0.010);
    EXPECT_DOUBLE_EQ(sizes.limits(1), 3.0);
    EXPECT_DOUBLE_EQ(sizes.limits(2), 2.0);
    EXPECT_DOUBLE_EQ(sizes.limits(3), 1.5);
    ASSERT_EQ(trace.size(), 10u);
    EXPECT_EQ(trace[3], "     PRESET PARTING SHEET THICKNESS = 0.80 MM");
    EXPECT_EQ(trace[5], "     PRESET CAP SHEET THICKNESS = 4.00 MM");
    EXPECT_EQ(trace[6], "     PRESET SIDE BAR WIDTH =10.00 MM");
    EXPECT_EQ(trace[7], "     PRESET MAXIMUM EXCHANGER LENGTH = 3000. MM");
    EXPECT_EQ(trace[8], "     PRESET MAXIMUM EXCHANGER WIDTH = 2000. MM");
    EXPECT_EQ(trace[9], "     PRESET MAXIMUM EXCHANGER DEPTH (STACK HEIGHT) = 1500. MM");
}

// The cap sheet at the largest design pressure: the terms of the pair at 25
// bar rescaled to the 80 bar stream (T1 and T3 with the pressure, T2 with its
// square root). Without any pair there is nothing to rescale: 5 mm.
TEST(MechanicalSizes, CapSheetTakesTheLargestDesignPressure) {
    Streams s;
    s.Add(0.0118, 300.0, 80.0e5, 1);
    s.Add(0.0118, 300.0, 10.0e5, 1);
    s.Add(0.0118, 300.0, 40.0e5);
    Sizes sizes;
    SizeStreams(s, sizes);
    const SheetStrengthTerms m = s.Terms();
    // PM = 60 bar from the pair (1,3); T1 = 0.0118 x 60e5 / 23e6 = 3.078 mm
    // gives 0.0118 x 80e5 / 23e6 = 4.104 mm at 80 bar: 6 mm.
    EXPECT_DOUBLE_EQ(m.pairPressure, 60.0e5);
    EXPECT_DOUBLE_EQ(sizes.capSheet, 0.006);

    Streams alone;
    alone.Add(0.0118, 300.0, 80.0e5);
    Sizes single;
    const Lines trace = SizeStreams(alone, single);
    EXPECT_DOUBLE_EQ(single.capSheet, 0.005);
    EXPECT_DOUBLE_EQ(single.partingSheet, 0.0010);
    EXPECT_EQ(trace[1], " *** MAXIMUM SCALED DESIGN PRESSURE (PM) IS   0.0 BAR");
}

}  // namespace
}  // namespace pf
