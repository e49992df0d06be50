#include "design/handover/CopyDesignToInputGeometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/handover/EndRegions.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignGeometryRecords.hpp"
#include "stores/design/DesignSections.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "stores/design/StreamPathResults.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {
namespace {

// A stand-in state: T = 200 K + h / 1000 and x = p / 1e7, so that each
// station shows which pressure and enthalpy it was evaluated at.
void LinearState(Int, Real p, Real h, Real& T, Real& x) {
    // h = 900 gives T = 200.9, far from the stored inlet temperature of 250 and the composite
    // temperatures of 300 to 350, so an evaluated temperature can be told from a copied one.
    T = 200.0 + h / 1000.0;
    // p is absolute, while station pressures are relative to the inlet, so the tests add the
    // reference pressure back: (1.0e6 - 1500) / 1.0e7 = 0.09985.
    x = p / 1.0e7;
}

struct ConductanceCall {
    Int stream, slot;
    Real flow, gravity, width, length;
};
// Grows over successive runs within a test; SetUp empties it, and a test that searches for the
// calls of a second run must clear it in between.
std::vector<ConductanceCall> calls;

//! A stand-in conductance: width x length, with the call kept.
Real WidthTimesLength(Int stream, Int slot, Int, Real flow, Real gravity, Real width, Real length, Real, Real, Real,
                      Real) {
    calls.push_back({stream, slot, flow, gravity, width, length});
    return width * length;
}

constexpr HandOverEvaluators kStandIns{&WidthTimesLength, &LinearState};

// Two streams over five composite points: stream 1 hot from end A, stream 2
// cold from end B; the chosen case is case 2.
class HandOver : public ::testing::Test {
protected:
    // The resets come first so that values left by an earlier test cannot carry over into fields
    // that are not assigned below.
    void SetUp() override {
        ResetStore(exchangerBlockData);
        ResetStore(distributorGeometry);
        ResetStore(finTypeData);
        ResetStore(designCaseStore);
        ResetStore(compositeCurves);
        ResetStore(designStreamArrays);
        ResetStore(designGeometryRecords);
        ResetStore(endRegionResults);
        ResetStore(streamPathResults);
        ResetStore(calculationStreamData);
        ResetStore(designSections);
        calls.clear();
        ExchangerBlockData& eb = exchangerBlockData;
        eb.NumberOfStreams = 2;
        eb.FlowDirectionSign(1) = 1;
        // Stream 2 flows against the point numbering: its inlet is at composite point 5 and its
        // outlet at point 1.
        eb.FlowDirectionSign(2) = -1;
        eb.SideBarWidth = 0.01;
        eb.PartingSheetThickness = 0.001;
        eb.OrientationFactor = 1.0;
        distributorGeometry.DistributorEffectiveWidth = 0.8;
        FinTypeData& f = finTypeData;
        for (Int g = 1; g <= 2; ++g) {
            f.FinThickness(g) = 0.0002;
            // The two perimeters add up to 12 per metre of width, the factor used in the expected
            // main fin surface.
            f.PrimaryPerimeterPerWidth(g) = 2.0;
            f.SecondaryPerimeterPerWidth(g) = 10.0;
            f.FlowAreaPerWidth(g) = 0.005;
        }
        CompositeCurves& cc = compositeCurves;
        cc.CompositePointCount = 5;
        for (Int n = 1; n <= 5; ++n) {
            // Hot runs from 310 to 350 and cold from 300 to 340, so taking the wrong curve for a
            // stream shows as a 10 K error.
            cc.HotCompositeTemperature(n) = 300.0 + 10.0 * n;
            cc.ColdCompositeTemperature(n) = 290.0 + 10.0 * n;
            for (Int s = 1; s <= 2; ++s) {
                // The value tells both point and stream: 5100 is point 5 of stream 1.
                cc.StreamEnthalpy(n, s) = 1000.0 * n + 100.0 * s;
                cc.StreamQuality(n, s) = 0.1 * n;
            }
        }
        for (Int s = 1; s <= 2; ++s) {
            cc.StreamFirstPoint(s) = 1;
            cc.StreamLastPoint(s) = 5;
            CalculationStreamData& cs = calculationStreamData;
            cs.MassFlow(s) = 2.0 * s;
            cs.InletPressure(s) = 1.0e6 * s;
            cs.AllowedPressureDrop(s) = 5.0e4;
            // Lies below the lowest composite enthalpy, 1100, so stations fed from the inlet state
            // differ from those fed from the curves.
            cs.InletEnthalpy(s) = 900.0;
            cs.InletTemperature(s) = 250.0;
            cs.InletQuality(s) = 0.0;
        }
        designSections.SectionCount = 1;
        designSections.SectionBoundary(1) = 1;
        designSections.SectionBoundary(2) = 5;

        DesignCase& dc = designCaseStore.Cases(2);
        dc.ParallelCount = 2.0;
        // Less a side bar of 0.01 on both edges, this leaves an effective width of 1.0.
        dc.LayerWidth = 1.02;
        dc.StackHeight = 0.5;
        dc.LayersPerExchanger = 40.0;
        dc.EndZoneLength(1) = 0.2;
        dc.EndZoneLength(2) = 0.25;
        dc.SeriesCount = 1;
        for (Int n = 1; n <= 5; ++n) {
            dc.LengthProfile(n) = 0.5 * (n - 1);
            dc.WallTemperatureProfile(n) = 295.0 + 10.0 * n;
        }
        for (Int s = 1; s <= 2; ++s) {
            // Dead zone and distributor, 0.01 + 0.3, place the start of the heat transfer fin at
            // 0.31. The main fin is 0.05 + 2.0 + 0.04 = 2.09 long and so ends at 2.40.
            dc.DeadZoneBefore(s) = 0.01;
            dc.DistributorBefore(s) = 0.3;
            dc.MainFinBefore(s) = 0.05;
            dc.EffectiveMainFin(s) = 2.0;
            dc.MainFinAfter(s) = 0.04;
            dc.StreamLayers(s) = 10.0 * s;
            dc.DoubleBankedLayers(s) = 2.0 * s;
            dc.RedistributedLayers(s) = 0.0;
            for (Int e = 1; e <= 4; ++e) {
                // Differs for each stream and side, for example 0.321 for stream 1 at side 2, so a
                // swapped index fails the comparison.
                dc.DistributorLength(s, e) = 0.3 + 0.01 * e + 0.001 * s;
                dc.DistributorPortWidth(s, e) = 0.2 + 0.01 * e;
            }
            for (Int e = 1; e <= 2; ++e) {
                dc.NozzleDiameter(s, e) = 0.07792;
                dc.NozzleCount(s, e) = 2;
                dc.DistributorTypeCodes(s, e) = 2;
            }
            dc.MainFinSlot(s) = s;
            dc.DistributorFinSlot(s) = s;
            dc.FirstSeriesUnit(s) = 1;
            dc.LastSeriesUnit(s) = 1;
            // The loss grows along the flow, not with the point number: stream 1 goes from 1000 at
            // point 1 to 5000 at point 5, stream 2 from 2000 at point 5 to 10000 at point 1.
            for (Int n = 1; n <= 5; ++n) dc.CaseStreamPressureProfile(n, s) = 1000.0 * s * (s == 1 ? n : 6 - n);
            dc.SeriesUnitEndPressure(1, s) = 7000.0 * s;
            dc.StreamEndValues(s, 1) = -10.0;
            dc.StreamEndValues(s, 2) = 20.0;
            // Fractions of the allowed 50 kPa: c = 3 gives 0.03 x 50000 = 1500.
            for (Int c = 1; c <= 6; ++c) dc.PressureDropFractions(s, c) = 0.01 * c;
        }
        hotCold(1) = 1;
        hotCold(2) = 0;
        // Case 2 is the only one filled above, so values taken from another case would not match.
        header.ChosenCase = 2;
    }

    // Does not reset the stores, so a second call within one test starts from what the first one
    // left.
    void Run() { CopyDesignToInputGeometryWith(kStandIns, header, hotCold); }

    DesignStreamInts hotCold{};
    DesignRunHeader header{};
};

// Values passed on unchanged are compared exactly; those built from sums or products allow for
// rounding.
TEST_F(HandOver, TheWorkingGeometryEqualsTheChosenCase) {
    Run();
    const DesignCase& dc = designCaseStore.Cases(2);
    const DistributorGeometry& dg = distributorGeometry;
    const ExchangerBlockData& eb = exchangerBlockData;
    for (Int s = 1; s <= 2; ++s) {
        for (Int e = 1; e <= 2; ++e) {
            EXPECT_EQ(dg.DimensionA(s, e), dc.DistributorLength(s, e));
            EXPECT_EQ(dg.DimensionB(s, e), dc.DistributorPortWidth(s, e));
            EXPECT_EQ(dg.NozzleDiameter(s, e), dc.NozzleDiameter(s, e));
            EXPECT_EQ(dg.NozzleCount(s, e), dc.NozzleCount(s, e));
            EXPECT_EQ(dg.DistributorType(s, e), dc.DistributorTypeCodes(s, e));
            EXPECT_EQ(designGeometryRecords.StreamEndRegionCodes(s, e), dc.DistributorTypeCodes(s, e));
        }
        EXPECT_EQ(dg.InletMainFin(s), s);
        EXPECT_EQ(dg.InletPadFin1(s), s);
        EXPECT_EQ(eb.MainFinSlots(s, 1), s);
        EXPECT_EQ(eb.LayersPerStream(s), dc.StreamLayers(s));
        // 2 s double-banked layers out of 10 s give 0.2 for both streams.
        EXPECT_DOUBLE_EQ(eb.DoubleBanking(s), 0.2);
        EXPECT_DOUBLE_EQ(eb.DistanceToHeatTransferFin(s), 0.31);
        EXPECT_EQ(dg.RedistributionStep(s, 1), 0);
        EXPECT_EQ(dg.RedistributionStep(s, 2), 0);
        EXPECT_EQ(designGeometryRecords.ProfileStreamRange(s, 1), 1);
        EXPECT_EQ(designGeometryRecords.ProfileStreamRange(s, 2), 5);
    }
    EXPECT_EQ(eb.NumberOfExchangers, 2.0);
    EXPECT_DOUBLE_EQ(eb.EffectiveWidth, 1.0);
    EXPECT_DOUBLE_EQ(eb.EffectiveLength, 2.0);
    EXPECT_EQ(eb.StackHeight, 0.5);
    EXPECT_EQ(eb.LayersPerExchanger, 40.0);
    EXPECT_EQ(dg.EndZoneWorking(1), 0.2);
    EXPECT_EQ(dg.EndZoneWorking(2), 0.25);
    EXPECT_EQ(eb.DistributorStartOfEffectiveLength(1), 0.2);
    // Parting sheets: (40 + 1) sheets x 1 mm x 1 m x 2 exchangers.
    EXPECT_DOUBLE_EQ(eb.SheetCrossSection, 41 * 0.001 * 1.0 * 2.0);
    // Fins: 2 x layers x t x W x (P1 + P2 + 2 t) / 2 per stream.
    EXPECT_NEAR(eb.FinCrossSection, 2.0 * 30.0 * 0.0002 * 0.5 * (12.0 + 0.0004), 1e-12);
    // Layers x perimeter x width x exchangers x length = 501.6. The length is the full 2.09, with
    // the pieces before and after the effective 2.0.
    EXPECT_NEAR(eb.StreamMainFinSurface(1), 10.0 * 12.0 * 1.0 * 2.0 * 2.09, 1e-9);
    // Profiles: positions from end A, pressures relative to the inlet.
    EXPECT_DOUBLE_EQ(streamPathResults.ProfilePosition(3), 1.0 + 0.2);
    // The stream index comes first here, while the case has the point first. The loss of 10000 at
    // point 1 of stream 2 becomes a negative relative pressure.
    EXPECT_EQ(streamPathResults.ProfilePressure(2, 1), -10000.0);
    // The hot/cold flag picks the curve: at point 2 the hot one gives 320 and the cold one 310.
    EXPECT_EQ(streamPathResults.ProfileTemperature(1, 2), 320.0);
    EXPECT_EQ(streamPathResults.ProfileTemperature(2, 2), 310.0);
    EXPECT_EQ(streamPathResults.ReferencePressure(2), 2.0e6);
    EXPECT_EQ(endRegionResults.SectionCountCopy, 1);
    EXPECT_EQ(endRegionResults.SectionFlags(1), 1);
    EXPECT_EQ(designGeometryRecords.DesignGeometryFlag, 1);
}

// Counterpart of the redistribution test below, where the same 2.09 is split in two and the side 3
// type and outlet fin slot are not zero.
TEST_F(HandOver, WithoutRedistributionTheMainFinSpansItsOneLength) {
    Run();
    for (Int s = 1; s <= 2; ++s) {
        EXPECT_EQ(exchangerBlockData.MainFinCount(s), 1);
        EXPECT_NEAR(exchangerBlockData.MainFinEnd(s) - exchangerBlockData.DistanceToHeatTransferFin(s), 2.09, 1e-12);
        EXPECT_EQ(distributorGeometry.DistributorType(s, 3), 0);
        EXPECT_EQ(distributorGeometry.OutletMainFin(s), 0);
    }
}

// partnerCode is the distributor code at stream 2's outlet end, expected the type stream 1 must
// then get at side 4. A shared code of 4 or -4 comes back with its sign reversed; the unshared
// code 2 leads to 6.
struct PartnerCase {
    const char* label;
    Int partnerCode;
    Int expected;
};

class RedistributedHandOver : public HandOver, public ::testing::WithParamInterface<PartnerCase> {};

TEST_P(RedistributedHandOver, TheStreamGetsItsRedistributorSplitFinAndIntermediateSide) {
    // Stream 1 (from end A) also in stream 2's layers up to point 3; stream 2
    // runs from end B, so they meet at stream 2's outlet end.
    DesignCase& dc = designCaseStore.Cases(2);
    dc.RedistributionCode(1) = 1;
    // Set in the case only, unlike the code and partner, which also go into designStreamArrays;
    // the last check expects the point to arrive there.
    dc.RedistributionPoint(1) = 3;
    dc.RedistributionPartner(1) = 2;
    dc.RedistributedLayers(1) = 4.0;
    dc.DistributorTypeCodes(2, 2) = GetParam().partnerCode;
    distributorGeometry.DistributorType(2, 2) = GetParam().partnerCode;  // as the last pass left it
    designStreamArrays.RedistributionCode(1) = 1;
    designStreamArrays.RedistributionPartner(1) = 2;
    Run();
    const DistributorGeometry& dg = distributorGeometry;
    EXPECT_EQ(dg.DistributorType(1, 3), 2);
    EXPECT_EQ(dg.DistributorType(1, 4), GetParam().expected);
    EXPECT_EQ(dg.DimensionA(1, 3), dc.DistributorLength(1, 3));
    // An intermediate side of its own has its width; one on the partner's
    // shared distributor has none of its own.
    ASSERT_TRUE(IsValueGiven(dc.DistributorPortWidth(1, 4)));
    // The case holds 0.24 for all three partner codes, so the result for a shared distributor
    // shows that the width is withheld and not merely absent from the case.
    EXPECT_EQ(dg.DimensionB(1, 4), GetParam().expected == 6 ? dc.DistributorPortWidth(1, 4) : NotGivenReal);
    EXPECT_EQ(dg.RedistributionStep(1, 1), 3);
    EXPECT_EQ(dg.RedistributionStep(1, 2), 4);
    EXPECT_EQ(dg.ExtraLayers(1), -4.0);  // code 1 from end A: layers before the point only
    EXPECT_EQ(dg.IntermediateFin2(1), 1);
    EXPECT_EQ(dg.OutletMainFin(1), 1);
    // The main fin splits at d = |Z(3) - Z(1)| = 1 m of its 2.09 m.
    EXPECT_EQ(exchangerBlockData.MainFinCount(1), 2);
    EXPECT_DOUBLE_EQ(finTypeData.FinLength(1, 1), 1.0);
    // The second piece takes the rest, 2.09 - 1.0, so the split leaves the end of the main fin
    // where it was.
    EXPECT_NEAR(finTypeData.FinLength(1, 2), 1.09, 1e-12);
    EXPECT_NEAR(exchangerBlockData.MainFinEnd(1) - exchangerBlockData.DistanceToHeatTransferFin(1), 2.09, 1e-12);
    EXPECT_EQ(designStreamArrays.RedistributionPoint(1), 3);
}

const PartnerCase kPartnerCases[] = {
    {"PartnerSharedGivesMinusFour", 4, -4},
    {"PartnerSharedOtherSideGivesFour", -4, 4},
    {"PartnerNotSharedKeepsSix", 2, 6},
};
// The label becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(HandOver, RedistributedHandOver, ::testing::ValuesIn(kPartnerCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The stations come in pairs: 1 and 2 on either side of the inlet nozzle loss, 3 and 4 at the
// point where the stream enters the profile, 5 and 6 where it leaves, 7 and 8 on either side of
// the outlet nozzle loss.
TEST_F(HandOver, StationsFollowTheStreamFromItsInletToItsOutlet) {
    Run();
    const StreamPathResults& path = streamPathResults;
    const DesignGeometryRecords& rec = designGeometryRecords;
    // Nozzle losses per exchanger: fractions 0.03 and 0.04 of 50 kPa; end losses 0.05 and 0.06.
    for (Int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        const Real R = 1.0e6 * s;
        EXPECT_EQ(rec.StreamEndRegionValues(s, kErvInletNozzleLoss), 1500.0);
        EXPECT_EQ(rec.StreamEndRegionValues(s, kErvOutletNozzleLoss), 2000.0);
        EXPECT_EQ(rec.StreamEndRegionValues(s, kErvInletEndLoss), 2500.0);
        // 3500 is both nozzle losses, 1500 + 2000, on top of the series unit's end pressure: 10500
        // for stream 1 and 17500 for stream 2.
        EXPECT_EQ(rec.StreamEndRegionValues(s, kErvOutletDrop), 7000.0 * s + 3500.0);
        // Profile loss at the outlet less that at the inlet: 5000 s - 1000 s.
        EXPECT_EQ(rec.StreamEndRegionValues(s, kErvCoreDrop), 4000.0 * s);
        EXPECT_EQ(path.StationPressure(s, 1), 0.0);
        EXPECT_EQ(path.StationEnthalpy(s, 1), 900.0);
        // Station 1 keeps the given inlet temperature; station 2 has the same enthalpy but is
        // evaluated, which gives 200.9.
        EXPECT_EQ(path.StationTemperature(s, 1), 250.0);
        EXPECT_EQ(path.StationPressure(s, 2), -1500.0);
        EXPECT_EQ(path.StationEnthalpy(s, 2), 900.0);
        EXPECT_DOUBLE_EQ(path.StationTemperature(s, 2), 200.9);
        EXPECT_DOUBLE_EQ(path.StationQuality(s, 2), (R - 1500.0) / 1.0e7);
        const Int I = s == 1 ? 1 : 5;
        const Int O = s == 1 ? 5 : 1;
        const Real hIn = 1000.0 * I + 100.0 * s;
        const Real hOut = 1000.0 * O + 100.0 * s;
        const Real pIn = -designCaseStore.Cases(2).CaseStreamPressureProfile(I, s);
        const Real pOut = -designCaseStore.Cases(2).CaseStreamPressureProfile(O, s);
        for (Int k : {3, 4}) {
            EXPECT_EQ(path.StationPressure(s, k), pIn) << k;
            EXPECT_EQ(path.StationEnthalpy(s, k), hIn) << k;
        }
        for (Int k : {5, 6}) {
            EXPECT_EQ(path.StationPressure(s, k), pOut) << k;
            EXPECT_EQ(path.StationEnthalpy(s, k), hOut) << k;
        }
        EXPECT_DOUBLE_EQ(path.StationTemperature(s, 3), 200.0 + hIn / 1000.0);
        // Stations 3 and 4 share pressure and enthalpy but not the source of temperature: station
        // 3 is evaluated, 201.1 for stream 1, while station 4 has the composite curve's value at
        // the inlet point.
        EXPECT_EQ(path.StationTemperature(s, 4), s == 1 ? 310.0 : 340.0);
        EXPECT_DOUBLE_EQ(path.StationQuality(s, 6), (R + pOut) / 1.0e7);
        const Real drop = 7000.0 * s + 3500.0;
        // The outlet nozzle loss still lies ahead here, so stream 1 has -8500 at station 7 and
        // -10500 at station 8.
        EXPECT_EQ(path.StationPressure(s, 7), -drop + 2000.0);
        EXPECT_EQ(path.StationPressure(s, 8), -drop);
        EXPECT_EQ(path.StationEnthalpy(s, 8), hOut);
        EXPECT_DOUBLE_EQ(path.StationQuality(s, 8), (R - drop) / 1.0e7);
        // Columns 74 and 75 stay by position: first point, last point.
        EXPECT_EQ(rec.StreamEndRegionValues(s, kErvFirstPressure),
                  -designCaseStore.Cases(2).CaseStreamPressureProfile(1, s));
        // For stream 2 the last point is its inlet, so this is -2000 and the first pressure
        // -10000.
        EXPECT_EQ(rec.StreamEndRegionValues(s, kErvLastPressure),
                  -designCaseStore.Cases(2).CaseStreamPressureProfile(5, s));
    }
}

TEST_F(HandOver, TwinTypesHalveTheBaseLengthAndWidthTermAndDoubleTheRatio) {
    // Half-width distributors at the inlet of stream 1: length term D / 2 of
    // its first half; the twin form has half of D and half the width term.
    DesignCase& dc = designCaseStore.Cases(2);
    for (Int s = 1; s <= 2; ++s) {
        distributorGeometry.FlowPositionArea(s, 1) = 0.01;
        distributorGeometry.FlowPositionArea(s, 2) = 0.01;
        distributorGeometry.FlowPositionArea(s, 3) = 0.02;
        distributorGeometry.InletPadFin2(s) = s;
    }
    dc.DistributorTypeCodes(1, 1) = 5;
    Run();
    // Read before the second run, which writes to the same entry.
    const Real plain = endRegionResults.Tables.EndRegionCoefficientRatio(1, 1, 1);
    ConductanceCall plainCall{};
    // The main fin is evaluated for the same stream and slot but with length 1.0, so the length
    // singles out the distributor's call. If none matches, the record stays zero and the checks
    // below fail.
    for (const auto& c : calls)
        if (c.stream == 1 && c.slot == 1 && c.length != 1.0) {
            plainCall = c;
            break;
        }
    dc.DistributorTypeCodes(1, 1) = 15;
    // Without this the search would stop at the first run's call again.
    calls.clear();
    Run();
    const Real twin = endRegionResults.Tables.EndRegionCoefficientRatio(1, 1, 1);
    ConductanceCall twinCall{};
    for (const auto& c : calls)
        if (c.stream == 1 && c.slot == 1 && c.length != 1.0) {
            twinCall = c;
            break;
        }
    // W = area / (parallel x layers x free area) = 0.01 / (2 x 10 x 0.005).
    EXPECT_DOUBLE_EQ(plainCall.width, 0.1);
    // Half of the distributor effective width of 0.8; the twin form halves it once more to 0.2.
    EXPECT_DOUBLE_EQ(plainCall.length, 0.4);
    EXPECT_DOUBLE_EQ(twinCall.width, 0.05);
    EXPECT_DOUBLE_EQ(twinCall.length, 0.2);
    // Main fin: width 1 m, length 1 m; the ratio is He / Hm, doubled for the twin.
    EXPECT_DOUBLE_EQ(plain, 0.1 * 0.4);
    // Halving both width and length cuts the product to a quarter, 0.01; doubling makes the ratio
    // 0.02, half of the plain 0.04.
    EXPECT_DOUBLE_EQ(twin, 2.0 * 0.05 * 0.2);
}

TEST_F(HandOver, EndsWithoutARegionHaveNoRatio) {
    for (Int s = 1; s <= 2; ++s) distributorGeometry.FlowPositionArea(s, 3) = 0.02;
    for (Int code : {8, 9, 10, 18}) {
        // The code is changed in the case, because the run copies it from there into the working
        // geometry.
        designCaseStore.Cases(2).DistributorTypeCodes(1, 1) = code;
        Run();
        EXPECT_EQ(endRegionResults.Tables.EndRegionCoefficientRatio(1, 1, 1), 0.0) << code;
        EXPECT_EQ(endRegionResults.Tables.EndRegionCoefficientRatio(1, 1, 2), 0.0) << code;
        // A positive main conductance shows that the zero ratio comes from the end type and not
        // from a main fin left without a value.
        EXPECT_GT(endRegionResults.Tables.EndRegionMainConductance(1, 1), 0.0) << code;
    }
}

// Tries a number on either side of the valid range: cases count from 1, and 7 lies beyond the
// last. The rest of the set-up is the one that works with case 2, so the number alone causes the
// throw.
TEST_F(HandOver, ACaseNumberOutsideTheStoreIsAnInternalError) {
    header.ChosenCase = 0;
    EXPECT_THROW(Run(), InternalError);
    header.ChosenCase = 7;
    EXPECT_THROW(Run(), InternalError);
}

}  // namespace
}  // namespace pf
