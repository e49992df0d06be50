/*
 * Writes the chosen design case over the shared calculation stores: distributors, exchanger block,
 * fin lengths, profiles, end values, stations and end-region results. The steps build on one
 * another: the distributor copy sets the fin slots and signed extra layers that the block copy
 * reads, the profile copy sets the reference pressures, and the stations supply the states at
 * which the end-region conductances are evaluated. Streams with a flow direction sign of 0 are
 * skipped. Stream pressures are stored as changes from the stream's inlet pressure, so that
 * pressure has to be added back before a state is evaluated.
 */
#include "design/handover/CopyDesignToInputGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "design/sizing/SizeAlongExchanger.hpp"
#include "properties/state/StreamState.hpp"
#include "stores/Codes.hpp"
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
#include "stores/run/words/IstreamWords.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

//! Extra layers below this are a drawn-off fraction, at least kWholeLayers a count.
constexpr Real kSmallFraction = 0.001;
constexpr Real kWholeLayers = 0.999;
//! `PressureDropFractions` columns of the nozzles and the end losses used.
constexpr Int kFractionInletNozzle = 3;
constexpr Int kFractionOutletNozzle = 4;
constexpr Int kFractionInletEnd = 5;
constexpr Int kFractionOutletEnd = 6;
//! `StreamEndValues` columns: gravitational change in the inlet and outlet distributor.
constexpr Int kEndValueInletGravity = 1;
constexpr Int kEndValueOutletGravity = 2;

// A direction sign of 0 marks an unused stream slot. The loops step over it and keep the index, so
// stream numbers may have gaps.
bool Present(Int s) { return exchangerBlockData.FlowDirectionSign(s) != 0; }

// The clamp bounds the loops below to the stream arrays. A negative stored count gives 0, and the
// loops then do nothing.
Int StreamCount() { return std::clamp<Int>(exchangerBlockData.NumberOfStreams, 0, kStreamCapacity); }

//! The stream's range on the composite curves, when it has one.
bool OnCurves(Int s) {
    const CompositeCurves& cc = compositeCurves;
    const Int F = cc.StreamFirstPoint(s);
    const Int L = cc.StreamLastPoint(s);
    // Rejects a range that is unset (first point below 1), reversed or beyond the stored points,
    // so that F and L can be used as indices afterwards.
    return F >= 1 && F <= L && L <= std::min<Int>(cc.CompositePointCount, kCompositePointCapacity);
}

Real OwnSideTemperature(Int n, Int s, const DesignStreamInts& hotColdFlag) {
    // A flag other than `kHotStream` reads the cold curve. The point is not checked here, so
    // callers pass one that lies on the curves.
    return hotColdFlag(s) == kHotStream ? compositeCurves.HotCompositeTemperature(n)
                                        : compositeCurves.ColdCompositeTemperature(n);
}

//! The case's distributors, fins, nozzles and redistribution ends.
void CopyDistributors(const DesignCase& dc) {
    DistributorGeometry& dg = distributorGeometry;
    const DesignStreamArrays& ds = designStreamArrays;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Present(s)) continue;
        const Int dir = exchangerBlockData.FlowDirectionSign(s);
        for (Int e = kDistributorInlet; e <= kDistributorOutlet; ++e) {
            dg.DimensionA(s, e) = dc.DistributorLength(s, e);
            dg.DimensionB(s, e) = dc.DistributorPortWidth(s, e);
            dg.NozzleDiameter(s, e) = dc.NozzleDiameter(s, e);
            dg.NozzleCount(s, e) = dc.NozzleCount(s, e);
            dg.DistributorType(s, e) = dc.DistributorTypeCodes(s, e);
        }
        dg.InletMainFin(s) = dc.MainFinSlot(s);
        dg.InletPadFin1(s) = dc.DistributorFinSlot(s);
        const Int point = dc.RedistributionPoint(s);
        // The step is the redistribution point and its downstream neighbour. Point 12 gives 12 and
        // 13 for a stream in direction 1, and 12 and 11 for one in direction -1. Point 0 stands
        // for no redistribution, so the neighbour stays 0 as well.
        dg.RedistributionStep(s, 1) = point;
        dg.RedistributionStep(s, 2) = point != 0 ? point + dir : 0;
        const Int code = dc.RedistributionCode(s);
        // The sign tells which part of the stream's path has the extra layers: negative is the
        // part from the inlet to the redistribution point, positive the part after it. With
        // `kRedistributedBefore`, 3 layers become -3 in direction 1 and stay 3 in direction -1.
        // `CopyBlock` and the end-region conductances depend on this sign.
        const bool negate = (code == kRedistributedBefore && dir == 1) || (code == kRedistributedAfter && dir == -1);
        dg.ExtraLayers(s) = negate ? -dc.RedistributedLayers(s) : dc.RedistributedLayers(s);
        // A stream without redistribution is finished here, and its redistributor and intermediate
        // entries are left as they were.
        if (code <= 0) continue;
        dg.DistributorType(s, kDistributorRedistributor) = kRedistributorEndType;
        for (Int e = kDistributorRedistributor; e <= kDistributorIntermediate; ++e) {
            dg.DimensionA(s, e) = dc.DistributorLength(s, e);
            dg.DimensionB(s, e) = dc.DistributorPortWidth(s, e);
        }
        // The case names a single main fin per stream, so the redistributor and intermediate pads
        // take that same slot.
        dg.RedistributorFin1(s) = dc.MainFinSlot(s);
        dg.RedistributorFin2(s) = dc.MainFinSlot(s);
        dg.RedistributorFin3(s) = dc.MainFinSlot(s);
        dg.IntermediateFin1(s) = dc.MainFinSlot(s);
        dg.IntermediateFin2(s) = dc.MainFinSlot(s);
        // The intermediate distributor takes the other side of the partner's
        // shared distributor at the end where the partner meets it.
        Int intermediate = kIntermediateEndType;
        // A partner number outside the stream range leaves the plain intermediate end type in
        // place.
        const Int r = ds.RedistributionPartner(s);
        if (r >= 1 && r <= kStreamCapacity) {
            const Int workingCode = ds.RedistributionCode(s);
            const Int partnerDir = exchangerBlockData.FlowDirectionSign(r);
            // A partner in direction -1 leaves at the low-numbered end of the curves, so
            // `kRedistributedBefore` meets it at its outlet, and a partner in direction 1 at its
            // inlet. `kRedistributedAfter` is the mirror image.
            const Int e = (workingCode == kRedistributedBefore && partnerDir == -1) ||
                                  (workingCode == kRedistributedAfter && partnerDir == 1)
                              ? kDistributorOutlet
                              : kDistributorInlet;
            if (dg.DistributorType(r, e) == kSharedDistributorType) intermediate = -kSharedDistributorType;
            if (dg.DistributorType(r, e) == -kSharedDistributorType) intermediate = kSharedDistributorType;
        }
        dg.DistributorType(s, kDistributorIntermediate) = intermediate;
        // One that takes the partner's shared distributor has no width of
        // its own to hand back.
        if (intermediate != kIntermediateEndType) dg.DimensionB(s, kDistributorIntermediate) = NotGivenReal;
    }
}

//! The exchanger block, the main-fin parts and the metal sections.
void CopyBlock(const DesignCase& dc) {
    ExchangerBlockData& eb = exchangerBlockData;
    DistributorGeometry& dg = distributorGeometry;
    FinTypeData& fins = finTypeData;
    const CompositeCurves& cc = compositeCurves;
    const Int NP = std::min<Int>(cc.CompositePointCount, kCompositePointCapacity);
    eb.DistributorStartOfEffectiveLength(1) = dc.EndZoneLength(1);
    eb.NumberOfExchangers = dc.ParallelCount;
    // The last point of the length profile is the whole effective length. Without composite points
    // the stored length stays unchanged.
    if (NP >= 1) eb.EffectiveLength = dc.LengthProfile(NP);
    // A side bar takes its width from both edges of the layer: a layer width of 1.0 with bars of
    // 0.02 leaves 0.96. The metal sections and fin surfaces below use this reduced width.
    eb.EffectiveWidth = dc.LayerWidth - 2.0 * eb.SideBarWidth;
    eb.StackHeight = dc.StackHeight;
    eb.LayersPerExchanger = dc.LayersPerExchanger;
    const Real We = eb.EffectiveWidth;
    const Real Np = eb.NumberOfExchangers;
    // Parting sheets: one more than the layers, over the effective width.
    eb.SheetCrossSection = (eb.LayersPerExchanger + 1.0) * eb.PartingSheetThickness * We * Np;
    eb.FinCrossSection = 0.0;
    // The surfaces are summed up part by part further down, so they have to start from 0;
    // otherwise a second hand-over would add to the first.
    for (Int s = 1; s <= StreamCount(); ++s) eb.StreamMainFinSurface(s) = 0.0;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Present(s)) continue;
        const Real layers = dc.StreamLayers(s);
        eb.LayersPerStream(s) = layers;
        // Stored as a share of the layers: 10 double-banked layers out of 40 give 0.25. A stream
        // without layers gets 0 instead of a division by zero.
        eb.DoubleBanking(s) = layers > 0.0 ? dc.DoubleBankedLayers(s) / layers : 0.0;
        const Real mainFin = dc.MainFinBefore(s) + dc.EffectiveMainFin(s) + dc.MainFinAfter(s);
        eb.StreamEffectiveLength(s) = mainFin;
        // Where the main fin starts, measured from the exchanger end at which the dead zone and
        // the distributor before it lie. Together with `MainFinEnd` it fixes the distributor
        // positions that `ComputeEndRegionOverlaps` compares.
        eb.DistanceToHeatTransferFin(s) = dc.DeadZoneBefore(s) + dc.DistributorBefore(s);
        eb.MainFinSlots(s, 1) = dc.MainFinSlot(s);
        eb.MainFinCount(s) = 1;
        fins.FinLength(s, 1) = mainFin;
        if (dc.RedistributionCode(s) > 0) {
            // The main fin splits at the redistribution point: the part before
            // it from the stream's inlet point, and the rest.
            eb.MainFinCount(s) = 2;
            dg.OutletMainFin(s) = dg.InletMainFin(s);
            eb.MainFinSlots(s, 2) = eb.MainFinSlots(s, 1);
            const Int R = dc.RedistributionPoint(s);
            // The stream enters at the high end of its curve range in direction -1 and at the low
            // end otherwise.
            const Int I = eb.FlowDirectionSign(s) == -1 ? cc.StreamLastPoint(s) : cc.StreamFirstPoint(s);
            Real d = 0.0;
            // With a point off the curves d stays 0, and the whole main fin then falls to the
            // second part.
            if (R >= 1 && R <= NP && I >= 1 && I <= NP) d = std::fabs(dc.LengthProfile(R) - dc.LengthProfile(I));
            // The inner maximum keeps the upper limit from falling below the lower one, which
            // `std::clamp` requires.
            d = std::clamp(d, 0.0, std::max(mainFin, 0.0));
            // The two parts add up to the main fin: a fin of 5.0 with the redistribution 2.0 from
            // the inlet point becomes 2.0 and 3.0. `MainFinEnd` below is therefore the same with
            // or without a split.
            fins.FinLength(s, 2) = mainFin - d;
            fins.FinLength(s, 1) = d;
        }
        Real sum = 0.0;
        for (Int j = 1; j <= eb.MainFinCount(s); ++j) sum += fins.FinLength(s, j);
        eb.MainFinEnd(s) = eb.DistanceToHeatTransferFin(s) + sum;

        const Int f1 = eb.MainFinSlots(s, 1);
        // Without a valid fin slot there is no fin data to read, so the stream adds no metal
        // section and no surface. Its lengths and positions are already stored by now.
        if (f1 <= 0 || f1 > kFinSlotCapacity) continue;
        // Metal per unit width is the thickness times half of the perimeters plus twice the
        // thickness. Perimeters of 2.0 and 6.0 with a thickness of 0.0004 give 0.0004 * 0.5 *
        // 8.0008, about 0.0016, which is then scaled by layers, width and exchanger count. The
        // extra layers of a redistribution are not part of this sum.
        eb.FinCrossSection +=
            Np * layers * fins.FinThickness(f1) * We * 0.5 *
            (fins.PrimaryPerimeterPerWidth(f1) + fins.SecondaryPerimeterPerWidth(f1) + 2.0 * fins.FinThickness(f1));
        const Real x = dg.ExtraLayers(s);
        for (Int j = 1; j <= eb.MainFinCount(s); ++j) {
            const Int fj = eb.MainFinSlots(s, j);
            if (fj <= 0 || fj > kFinSlotCapacity) continue;
            // Extra layers enlarge the surface of one part only. With 40 layers, x = 3 counts 40
            // in part 1 and 43 in part 2, while x = -3 counts 43 and 40. A drawn-off fraction such
            // as 0.25 changes the flow but no layer count, so both parts keep 40.
            Real n = layers;
            if (x > kWholeLayers && j > 1) n += x;
            if (x < kSmallFraction && j == 1) n += std::fabs(x);
            eb.StreamMainFinSurface(s) += n *
                                          (fins.PrimaryPerimeterPerWidth(fj) + fins.SecondaryPerimeterPerWidth(fj)) *
                                          We * Np * fins.FinLength(s, j);
        }
    }
}

//! The redistribution triple, profile ranges, sections, profiles.
void CopyRangesAndProfiles(const DesignCase& dc, const DesignStreamInts& hotColdFlag) {
    DesignStreamArrays& ds = designStreamArrays;
    DesignGeometryRecords& rec = designGeometryRecords;
    EndRegionResults& er = endRegionResults;
    StreamPathResults& path = streamPathResults;
    const CompositeCurves& cc = compositeCurves;
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Present(s)) continue;
        ds.RedistributionCode(s) = dc.RedistributionCode(s);
        ds.RedistributionPoint(s) = dc.RedistributionPoint(s);
        ds.RedistributionPartner(s) = dc.RedistributionPartner(s);
    }
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (!Present(s)) continue;
        rec.ProfileStreamRange(s, 1) = cc.StreamFirstPoint(s);
        rec.ProfileStreamRange(s, 2) = cc.StreamLastPoint(s);
    }
    // The clamped count keeps the copy loop inside the boundary arrays.
    const Int sections = std::clamp<Int>(designSections.SectionCount, 0, DesignSections::MaxBoundaries);
    er.SectionCountCopy = designSections.SectionCount;
    rec.DesignGeometryFlag = 1;
    for (Int p = 1; p <= sections; ++p) {
        er.SectionFlags(p) = 1;
        rec.SectionBoundaryCopy(p) = designSections.SectionBoundary(p);
    }
    const Int NP = std::min<Int>(cc.CompositePointCount, kCompositePointCapacity);
    for (Int n = 1; n <= NP; ++n) {
        // Shifts the position from the start of the effective length to the start of the end zone:
        // 1.2 along the profile with an end zone of 0.3 becomes 1.5. `EndZoneWorking` has to be
        // filled before this runs.
        path.ProfilePosition(n) = dc.LengthProfile(n) + distributorGeometry.EndZoneWorking(1);
        path.ProfileWallTemperature(n) = dc.WallTemperatureProfile(n);
        for (Int s = 1; s <= StreamCount(); ++s) {
            if (!Present(s)) continue;
            // The case counts a pressure loss as positive, while the path results hold the change
            // from the inlet, so a loss of 5000 is stored as -5000. The indices also change
            // places, from point and stream to stream and point.
            path.ProfilePressure(s, n) = -dc.CaseStreamPressureProfile(n, s);
            path.ProfileTemperature(s, n) = OwnSideTemperature(n, s, hotColdFlag);
            path.ProfileEnthalpy(s, n) = cc.StreamEnthalpy(n, s);
            path.ProfileQuality(s, n) = cc.StreamQuality(n, s);
        }
    }
    // The pressure to which the relative profile and station pressures are added again, as the
    // end-region conductances do.
    for (Int s = 1; s <= StreamCount(); ++s)
        if (Present(s)) path.ReferencePressure(s) = calculationStreamData.InletPressure(s);
}

//! The results-file values, end points and stations.
void FillEndValuesAndStations(const HandOverEvaluators& ev, const DesignCase& dc, const DesignStreamInts& hotColdFlag) {
    DesignGeometryRecords& rec = designGeometryRecords;
    StreamPathResults& path = streamPathResults;
    const CompositeCurves& cc = compositeCurves;
    const CalculationStreamData& cs = calculationStreamData;
    // At least one unit, since the loss columns below are divided by it.
    const Int SC = std::max<Int>(dc.SeriesCount, 1);
    for (Int s = 1; s <= StreamCount(); ++s) {
        if (!Present(s) || !OnCurves(s)) continue;
        const Int dir = exchangerBlockData.FlowDirectionSign(s);
        const Int F = cc.StreamFirstPoint(s);
        const Int L = cc.StreamLastPoint(s);
        const Int I = dir == -1 ? L : F;
        const Int O = dir == -1 ? F : L;
        const auto p = [&](Int n) { return dc.CaseStreamPressureProfile(n, s); };
        const Real A = cs.AllowedPressureDrop(s);
        // Returns a reference, so assignments and the state evaluations below write straight into
        // the record.
        auto col = [&](Int c) -> Real& { return rec.StreamEndRegionValues(s, c); };
        col(kErvInletGravity) = col(kErvInletGravityCopy) = dc.StreamEndValues(s, kEndValueInletGravity);
        col(kErvOutletGravity) = col(kErvOutletGravityCopy) = dc.StreamEndValues(s, kEndValueOutletGravity);
        // The fractions refer to the allowed drop over the units in series, and the division gives
        // the loss of one unit. A fraction of 0.06 of 20000 Pa over 2 units is 600 Pa.
        col(kErvInletEndLoss) = col(kErvInletEndLossCopy) = dc.PressureDropFractions(s, kFractionInletEnd) * A / SC;
        col(kErvOutletEndLoss) = col(kErvOutletEndLossCopy) = dc.PressureDropFractions(s, kFractionOutletEnd) * A / SC;
        col(kErvInletNozzleLoss) = dc.PressureDropFractions(s, kFractionInletNozzle) * A / SC;
        col(kErvOutletNozzleLoss) = dc.PressureDropFractions(s, kFractionOutletNozzle) * A / SC;
        // A profile that runs through several units also contains the end losses where it passes
        // from one unit to the next, and these are taken out. A difference of 10000 over units 1
        // to 3 with end losses of 400 and 600 leaves 10000 - 2 * 1000 = 8000.
        col(kErvCoreDrop) = std::fabs(p(L) - p(F)) - static_cast<Real>(dc.LastSeriesUnit(s) - dc.FirstSeriesUnit(s)) *
                                                         (col(kErvInletEndLoss) + col(kErvOutletEndLoss));
        // The stream leaves at the last unit in direction 1 and at unit 1 otherwise. The clamp
        // keeps the index valid for any series count.
        const Int u = std::clamp<Int>(dir == 1 ? dc.SeriesCount : 1, 1, kSeriesUnitCapacity);
        // The nozzle losses are stored per unit, so they are multiplied by the series count again
        // here.
        col(kErvOutletDrop) =
            dc.SeriesUnitEndPressure(u, s) + SC * (col(kErvInletNozzleLoss) + col(kErvOutletNozzleLoss));
        col(kErvFirstPressure) = -p(F);
        col(kErvLastPressure) = -p(L);
        col(kErvFirstEnthalpy) = cc.StreamEnthalpy(F, s);
        col(kErvLastEnthalpy) = cc.StreamEnthalpy(L, s);
        const Real R = cs.InletPressure(s);
        // The state needs the absolute pressure, hence the inlet pressure plus the stored change.
        // Temperature and quality go directly into their columns.
        ev.state(s, R + col(kErvFirstPressure), col(kErvFirstEnthalpy), col(kErvFirstTemperature),
                 col(kErvFirstQuality));
        ev.state(s, R + col(kErvLastPressure), col(kErvLastEnthalpy), col(kErvLastTemperature), col(kErvLastQuality));

        // The end points take temperature and quality from the composite curves, not from the
        // state evaluations above, so the core stations and their neighbouring distributor
        // stations may differ slightly.
        path.EndPointPressure(s, kInletPoint) = -p(I);
        path.EndPointPressure(s, kOutletPoint) = -p(O);
        path.EndPointTemperature(s, kInletPoint) = OwnSideTemperature(I, s, hotColdFlag);
        path.EndPointTemperature(s, kOutletPoint) = OwnSideTemperature(O, s, hotColdFlag);
        path.EndPointEnthalpy(s, kInletPoint) = cc.StreamEnthalpy(I, s);
        path.EndPointEnthalpy(s, kOutletPoint) = cc.StreamEnthalpy(O, s);
        path.EndPointQuality(s, kInletPoint) = cc.StreamQuality(I, s);
        path.EndPointQuality(s, kOutletPoint) = cc.StreamQuality(O, s);
        rec.StreamEndRegionCodes(s, 1) = distributorGeometry.DistributorType(s, kDistributorInlet);
        rec.StreamEndRegionCodes(s, 2) = distributorGeometry.DistributorType(s, kDistributorOutlet);

        // Stations 3 and 6 lie at the stream's inlet and outlet side.
        const bool fromA = dir != -1;
        // The record columns are ordered by curve point and the stations by flow, so a stream in
        // direction -1 swaps its first and last columns.
        const Int pIn = fromA ? kErvFirstPressure : kErvLastPressure;
        const Int pOut = fromA ? kErvLastPressure : kErvFirstPressure;
        const Int hIn = fromA ? kErvFirstEnthalpy : kErvLastEnthalpy;
        const Int hOut = fromA ? kErvLastEnthalpy : kErvFirstEnthalpy;
        const Int tIn = fromA ? kErvFirstTemperature : kErvLastTemperature;
        const Int tOut = fromA ? kErvLastTemperature : kErvFirstTemperature;
        const Int xIn = fromA ? kErvFirstQuality : kErvLastQuality;
        const Int xOut = fromA ? kErvLastQuality : kErvFirstQuality;
        const auto station = [&](Int k, Real pressure, Real enthalpy, Real temperature, Real quality) {
            path.StationPressure(s, k) = pressure;
            path.StationEnthalpy(s, k) = enthalpy;
            path.StationTemperature(s, k) = temperature;
            path.StationQuality(s, k) = quality;
        };
        const auto stateStation = [&](Int k, Real pressure, Real enthalpy) {
            Real T = 0.0;
            Real x = 0.0;
            ev.state(s, R + pressure, enthalpy, T, x);
            station(k, pressure, enthalpy, T, x);
        };
        const Real Pin = cs.InletPressure(s);
        // Pin and R are the same pressure, so the inlet station holds 0 and the later stations
        // hold the change from it.
        station(kStationInlet, Pin - R, cs.InletEnthalpy(s), cs.InletTemperature(s), cs.InletQuality(s));
        // The nozzle lowers the pressure but leaves the enthalpy at its inlet value, so
        // temperature and quality have to be evaluated anew.
        stateStation(kStationBehindInletNozzle, Pin - col(kErvInletNozzleLoss) - R, cs.InletEnthalpy(s));
        station(kStationInletDistributorEnd, col(pIn), col(hIn), col(tIn), col(xIn));
        station(kStationFirstCorePoint, path.EndPointPressure(s, kInletPoint), path.EndPointEnthalpy(s, kInletPoint),
                path.EndPointTemperature(s, kInletPoint), path.EndPointQuality(s, kInletPoint));
        station(kStationLastCorePoint, path.EndPointPressure(s, kOutletPoint), path.EndPointEnthalpy(s, kOutletPoint),
                path.EndPointTemperature(s, kOutletPoint), path.EndPointQuality(s, kOutletPoint));
        station(kStationOutletDistributorStart, col(pOut), col(hOut), col(tOut), col(xOut));
        // The outlet drop includes the outlet nozzle, so its loss is added back for the station
        // ahead of it. A drop of 20000 with a nozzle loss of 500 gives -19500 here and -20000 at
        // the outlet. The enthalpy stays that of the last curve point.
        stateStation(kStationAheadOfOutletNozzle, Pin - col(kErvOutletDrop) + col(kErvOutletNozzleLoss) - R, col(hOut));
        stateStation(kStationOutlet, Pin - col(kErvOutletDrop) - R, col(hOut));
    }
}

}  // namespace

void EvaluateStateAtEnthalpy(Int stream, Real pressure, Real enthalpy, Real& temperature, Real& quality) {
    constexpr Int kRefined = 1;
    // The state calculation gets its own copy of the enthalpy; the slope and the status stay
    // local, and the caller receives temperature and quality.
    Real h = enthalpy;
    Real dTdh = 0.0;
    Int status = 0;
    temperature = 0.0;
    quality = 0.0;
    ComputeStreamState(stream, kRefined, kStateGivenEnthalpy, pressure, temperature, h, quality, dTdh, status);
}

void CopyDesignToInputGeometry(const DesignRunHeader& header, const DesignStreamInts& hotColdFlag) {
    CopyDesignToInputGeometryWith(HandOverEvaluators{}, header, hotColdFlag);
}

void CopyDesignToInputGeometryWith(const HandOverEvaluators& evaluators, const DesignRunHeader& header,
                                   const DesignStreamInts& hotColdFlag) {
    const Int N = header.ChosenCase;
    // Checked before any store is written, so a bad case number leaves the calculation geometry as
    // it was.
    if (N < 1 || N > kDesignCaseCapacity) throw InternalError("CopyDesignToInputGeometry", N, kDesignCaseCapacity);
    const DesignCase& dc = designCaseStore.Cases(N);
    // Has to come before the profile copy, which adds the first end zone to the positions.
    for (Int e = 1; e <= 2; ++e) distributorGeometry.EndZoneWorking(e) = dc.EndZoneLength(e);
    CopyDistributors(dc);
    CopyBlock(dc);
    CopyRangesAndProfiles(dc, hotColdFlag);
    FillEndValuesAndStations(evaluators, dc, hotColdFlag);
    // The inlet role goes first because it clears the end-region tables; run second, it would
    // erase the outlet results.
    ComputeStreamEndRegionResultsWith(evaluators.conductance, kEndRoleInlet, calculationStreamData.MassFlow);
    ComputeStreamEndRegionResultsWith(evaluators.conductance, kEndRoleOutlet, calculationStreamData.MassFlow);
    // Uses the main-fin positions from `CopyBlock`. The classification after it needs these
    // overlaps and the conductances of both roles, so it comes last.
    ComputeEndRegionOverlaps(StreamCount());
    ClassifyEndDistributorPairs(StreamCount(), hotColdFlag);
}

}  // namespace pf
