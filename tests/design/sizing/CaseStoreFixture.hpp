#pragma once
// A small hand-made design in hand for the case store and its flow groups: one
// to three streams on a three-point composite curve 1 m long, in one
// aluminium exchanger of 0.5 m effective width, with table-free phase
// properties (liquid water at 20 C, and a made-up vapour).

#include <algorithm>
#include <vector>

#include "design/sizing/ComputeCaseFlowGroups.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/HeaderNozzleLossTable.hpp"
#include "stores/design/SeriesExchangerEnds.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "support/Types.hpp"

namespace pf::casestore {

//! Liquid water at 20 C and 0.1 MPa: viscosity 1.0016e-3 Pa s, specific heat
//! 4184 J/(kg K), conductivity 0.5984 W/(m K) (IAPWS-95 and the IAPWS 2008 and
//! 2011 formulations for viscosity and conductivity, rounded); density taken
//! as 1000 kg/m3. The vapour is made up: 10 kg/m3, 2000 J/(kg K), 1e-5 Pa s,
//! 0.02 W/(m K).
inline constexpr PhaseProperties kWater{1000.0, 4184.0, 1.0016e-3, 0.5984};
inline constexpr PhaseProperties kVapour{10.0, 2000.0, 1.0e-5, 0.02};

//! The phases asked for, in call order.
inline std::vector<Int> phasesAsked;

inline void FixedPhases(Int, Int phase, Real, Real, PhaseProperties& out) {
    phasesAsked.push_back(phase);
    out = phase == 2 ? kVapour : kWater;
}

//! Stream s flowing from end A (+1) or B (-1) over points first to last in L
//! layers: distributors 0.1 m long, a full-end header at the inlet and a
//! port-wide one (0.1 m) at the outlet, one 77.92 mm nozzle at each end.
inline void AddStream(Int s, Int direction, Int first, Int last, Real L) {
    ExchangerBlockData& eb = exchangerBlockData;
    DistributorGeometry& dg = distributorGeometry;
    CalculationStreamData& cs = calculationStreamData;
    eb.NumberOfStreams = std::max(eb.NumberOfStreams, s);
    eb.FlowDirectionSign(s) = direction;
    eb.LayersPerStream(s) = L;
    eb.DoubleBanking(s) = 0.0;
    eb.MainFinSlots(s, 1) = 1;
    eb.MainFinCount(s) = 1;
    dg.InletPadFin1(s) = 2;
    dg.ExtraLayers(s) = 0.0;
    compositeCurves.StreamFirstPoint(s) = first;
    compositeCurves.StreamLastPoint(s) = last;
    compositeCurves.StreamOutletPressureDrop(s) = compositeCurves.StreamPressureProfile(last, s) + 50.0;
    for (Int e = 1; e <= 2; ++e) {
        dg.DimensionA(s, e) = 0.1;
        dg.DimensionB(s, e) = 0.1;
        dg.NozzleDiameter(s, e) = 0.07792;
        dg.NozzleCount(s, e) = 1;
        dg.NonEffectiveMainFin(s, e) = 0.0;
    }
    dg.DistributorType(s, 1) = kDistributorFullEndType;
    dg.DistributorType(s, 2) = 2;
    designControl.HeaderWallThickness(s) = 0.006;
    designControl.HotColdFlag(s) = 0;
    designControl.LayerSetAllocation(s) = 0;
    cs.MassFlow(s) = 10.0;
    cs.InletPressure(s) = 2.0e5;
    cs.AllowedPressureDrop(s) = 2.0e4;
    cs.InletTemperature(s) = 293.15;
    cs.OutletTemperature(s) = 293.15;
    cs.InletQuality(s) = 0.0;
    cs.OutletQuality(s) = 0.0;
    seriesExchangerEnds.FirstSeriesUnit(s) = 1;
    seriesExchangerEnds.LastSeriesUnit(s) = 1;
}

//! The design in hand. Stream 1 flows from end A over all three points (0,
//! 0.5 and 1.0 m), in 10 of the exchanger's 10 layers, 10 kg/s of water.
inline void SetUpDesign() {
    ResetStore(compositeCurves);
    ResetStore(exchangerBlockData);
    ResetStore(distributorGeometry);
    ResetStore(finTypeData);
    ResetStore(calculationStreamData);
    ResetStore(designControl);
    ResetStore(designStreamArrays);
    ResetStore(seriesExchangerEnds);
    ResetStore(designCaseStore);
    phasesAsked.clear();

    CompositeCurves& cc = compositeCurves;
    cc.CompositePointCount = 3;
    const Real Lp[] = {0.0, 0.5, 1.0};
    for (Int c = 1; c <= 3; ++c) {
        cc.LengthProfile(c) = Lp[c - 1];
        cc.HotCompositeTemperature(c) = 350.0;
        cc.ColdCompositeTemperature(c) = 293.15;
        cc.WallTemperatureProfile(c) = 300.0 + static_cast<Real>(c);
        for (Int s = 1; s <= 3; ++s) {
            cc.StreamQuality(c, s) = 0.0;
            cc.StreamPressureProfile(c, s) = 100.0 * static_cast<Real>(c - 1);
        }
    }
    cc.TotalLoad = 1.0e6;

    ExchangerBlockData& eb = exchangerBlockData;
    eb.NumberOfStreams = 1;
    eb.NumberOfExchangers = 1.0;
    eb.EffectiveWidth = 0.5;
    eb.EffectiveLength = 1.0;
    eb.StackHeight = 0.2;
    eb.SideBarWidth = 0.01;
    eb.PartingSheetThickness = 0.001;
    eb.LayersPerExchanger = 10.0;
    eb.FinMetalCode = 1;

    designControl.ExchangersInSeries = 1;
    designControl.EndLength(1) = 0.1;
    designControl.EndLength(2) = 0.1;
    designControl.CapSheetThickness = 0.005;
    designControl.UnitLength = 1.22;

    // Fin slot 1 the main fin, slot 2 the distributor fin.
    FinTypeData& f = finTypeData;
    f.FinHeight(1) = 0.005;
    f.FinThickness(1) = 0.0002;
    f.FinFrequency(1) = 500.0;
    f.PrimaryPerimeterPerWidth(1) = 2.0;
    f.SecondaryPerimeterPerWidth(1) = 3.0;
    f.FlowAreaPerWidth(1) = 0.005;
    f.HydraulicDiameter(1) = 0.002;
    f.FinHeight(2) = 0.005;
    f.FinThickness(2) = 0.0003;
    f.FinFrequency(2) = 300.0;
    f.PrimaryPerimeterPerWidth(2) = 1.0;
    f.SecondaryPerimeterPerWidth(2) = 1.0;
    f.FlowAreaPerWidth(2) = 0.0045;
    f.HydraulicDiameter(2) = 0.003;

    seriesExchangerEnds.SeriesUnitCount = 1;
    seriesExchangerEnds.SeriesUnitEndPoint(1) = 3;
    seriesExchangerEnds.SeriesUnitEndLength(1) = 1.0;
    for (Int s = 1; s <= 3; ++s) AddStream(s, 1, 1, 3, 10.0);
    eb.NumberOfStreams = 1;
}

}  // namespace pf::casestore
