#pragma once
// A sizing pass without the property package: straight composite curves of
// constant-cp streams, filled by hand, and a table-driven local evaluation that
// gives each stream a constant conductance and constant pressure gradients and
// records the pressures it is asked at.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "design/sizing/SizeAlongExchanger.hpp"
#include "stores/ResetStore.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignSections.hpp"
#include "stores/design/DesignStepArrays.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/DesignZones.hpp"
#include "stores/design/SeriesExchangerEnds.hpp"
#include "stores/design/SizingPassWork.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "support/Types.hpp"

namespace pf::sizing {

//! What the double gives each stream, per layer and unit length.
struct DoubleStream {
    Real conductance_W_Km = 1000.0;
    Real friction_Pa_m = 0.0;
    Real gravity_Pa_m = 0.0;
    Real hardwayFriction_Pa_m = 0.0;
    //! The fin efficiency, 0.8 at 370 K, changes by this with the temperature of the call [1/K].
    Real finEfficiencySlope_perK = 0.0;
};

struct LocalDouble {
    std::array<DoubleStream, kStreamCapacity + 1> streams{};
    //! Per stream the pressures of its evaluations along its fin, in call order.
    std::array<std::vector<Real>, kStreamCapacity + 1> pressures{};
};
inline LocalDouble localDouble;

inline void EvaluateDouble(LocalEvaluationCall& call) {
    const DoubleStream& d = localDouble.streams[static_cast<std::size_t>(call.stream)];
    LocalCoefficientBlock& b = localCoefficientBlock;
    b.words.fill(0.0);
    b.words(kLcbConductance) = d.conductance_W_Km;
    b.words(kLcbFrictionGradient) = call.finSlot < 0 ? d.hardwayFriction_Pa_m : d.friction_Pa_m;
    b.words(kLcbGravityGradient) = d.gravity_Pa_m;
    b.words(kLcbFinEfficiency) = 0.8 + d.finEfficiencySlope_perK * (call.temperature - 370.0);
    b.words(kLcbMassFlux) = call.flowPerWidth;
    b.finSlot = std::abs(call.finSlot);
    if (call.finSlot > 0) localDouble.pressures[static_cast<std::size_t>(call.stream)].push_back(call.pressure);
}

//! A stream on the curves: range, direction, flow, cp, hot or cold, and the
//! share of its composite's temperature change it takes as its own load.
struct Stream {
    Int first = 1;
    Int last = 0;  //!< 0: the last point
    Int direction = 1;
    Int hot = 1;
    Real flow_kg_s = 1.0;
    Real cp_J_kgK = 1000.0;
    Real loadShare = 1.0;
};

//! The composites: hot 400 K at point 1 falling to 340 K, cold 330 K at
//! point 1 falling to 300 K (counterflow), the load spread evenly.
struct Curves {
    Int points = 51;
    Real load_W = 6.0e4;
    Real hotFirst_K = 400.0, hotLast_K = 340.0;
    Real coldFirst_K = 330.0, coldLast_K = 300.0;
};

inline Real Lmtd(Real a, Real b) { return std::fabs(a - b) < 1e-12 ? a : (a - b) / std::log(a / b); }

//! The pass's arguments.
struct PassArguments {
    Int caseNumber = 1;
    DesignStreamInts hotCold{};
    DesignStreamReals flow{};
    DesignStreamReals inlet{FillWith, 1.0e6};
    StreamEndLossTable endLosses{};
    DesignStreamReals allowed{FillWith, 5.0e4};
    DesignFactors factors{FillWith, 1.0};
    Real available_m = 1000.0;
    DesignStreamEnds endCode{};
    Int changed = 0;
    DesignStreamReals coreDrop{};
    StreamGravityLossTable gravity{};
    DesignStreamReals efficiency{};
    DesignStreamReals deltaT{};
    DesignStreamReals margin{};
    Real overallMargin = 0.0;

    //! A pass, and the redistributions it places taken up as the design's
    //! next iteration takes them up.
    void Run() {
        RunWith(&EvaluateDouble);
        ApplyPlacedRedistributions();
    }
    void RunWith(LocalEvaluator evaluate) {
        SizeAlongExchangerWith(evaluate,
                               {.hotColdFlag = hotCold,
                                .massFlow = flow,
                                .inletPressure = inlet,
                                .endLosses = endLosses,
                                .allowedDrop = allowed,
                                .factors = factors},
                               available_m,
                               {.caseNumber = caseNumber,
                                .endPositionCode = endCode,
                                .profileChanged = changed,
                                .corePressureDrop = coreDrop,
                                .gravityLosses = gravity,
                                .meanFinEfficiency = efficiency,
                                .meanDeltaT = deltaT,
                                .areaMargin = margin,
                                .overallAreaMargin = overallMargin});
    }
};

//! Resets every store the pass reads or writes, fills the curves, a single
//! section and the block (one layer per stream, width 1 m, one exchanger),
//! and prepares the step bookkeeping as the design driver does.
inline PassArguments PreparePass(const Curves& c, const std::vector<Stream>& streams) {
    ResetStore(compositeCurves);
    ResetStore(designStreamArrays);
    ResetStore(calculationStreamData);
    ResetStore(exchangerBlockData);
    ResetStore(designSections);
    ResetStore(designZones);
    ResetStore(designStepArrays);
    ResetStore(designControl);
    ResetStore(designStreamCodes);
    ResetStore(distributorGeometry);
    ResetStore(calculationOptions);
    ResetStore(sizingPassWork);
    ResetStore(seriesExchangerEnds);
    localDouble = LocalDouble{};
    designStepArrays.CaseStepBase.fill(kNoStoredSteps);
    designStepArrays.CaseStepBase(1) = 0;

    CompositeCurves& cc = compositeCurves;
    cc.CompositePointCount = c.points;
    for (Int i = 1; i <= c.points; ++i) {
        const Real f = static_cast<Real>(i - 1) / static_cast<Real>(c.points - 1);
        cc.HotCompositeTemperature(i) = c.hotFirst_K + f * (c.hotLast_K - c.hotFirst_K);
        cc.ColdCompositeTemperature(i) = c.coldFirst_K + f * (c.coldLast_K - c.coldFirst_K);
        cc.WallTemperatureProfile(i) = 0.5 * (cc.HotCompositeTemperature(i) + cc.ColdCompositeTemperature(i));
    }
    for (Int i = 1; i < c.points; ++i) {
        cc.IntervalLoad(i) = c.load_W / static_cast<Real>(c.points - 1);
        cc.IntervalLmtd(i) = Lmtd(cc.HotCompositeTemperature(i) - cc.ColdCompositeTemperature(i),
                                  cc.HotCompositeTemperature(i + 1) - cc.ColdCompositeTemperature(i + 1));
    }
    ExchangerBlockData& eb = exchangerBlockData;
    PassArguments a;
    const Int n = static_cast<Int>(streams.size());
    eb.NumberOfStreams = n;
    eb.EffectiveWidth = 1.0;
    eb.NumberOfExchangers = 1.0;
    eb.SideBarWidth = 0.01;
    eb.PartingSheetThickness = 0.001;
    eb.OrientationFactor = 0.0;
    calculationStreamData.ResistanceBasis = kResistanceComposite;
    designSections.SectionCount = 1;
    designSections.SectionBoundary(1) = 1;
    designSections.SectionBoundary(2) = c.points;
    for (Int s = 1; s <= n; ++s) {
        const Stream& v = streams[static_cast<std::size_t>(s - 1)];
        const Int last = v.last == 0 ? c.points : v.last;
        cc.StreamFirstPoint(s) = v.first;
        cc.StreamLastPoint(s) = last;
        eb.FlowDirectionSign(s) = v.direction;
        eb.LayersPerStream(s) = 1.0;
        eb.MainFinSlots(s, 1) = 1;
        eb.DoubleBanking(s) = 0.0;
        designSections.StreamFirstSection(s) = 1;
        designSections.StreamLastSection(s) = 1;
        distributorGeometry.NonEffectiveMainFin(s, 1) = 0.0;
        distributorGeometry.NonEffectiveMainFin(s, 2) = 0.0;
        a.hotCold(s) = v.hot;
        a.flow(s) = v.flow_kg_s;
        for (Int i = 1; i <= c.points; ++i) {
            const Int p = std::clamp(i, v.first, last);
            const Real T = v.hot == 1 ? cc.HotCompositeTemperature(p) : cc.ColdCompositeTemperature(p);
            cc.StreamEnthalpy(i, s) = v.loadShare * v.cp_J_kgK * T;
            cc.StreamQuality(i, s) = 0.0;
        }
    }
    return a;
}

//! Hot 400-340 K at 1 kg/s against cold 300-330 K at 2 kg/s, cp 1000.
inline std::vector<Stream> HotAndCold(Real hotShare = 1.0, Real coldShare = 1.0) {
    return {Stream{.direction = 1, .hot = 1, .flow_kg_s = 1.0, .loadShare = hotShare},
            Stream{.direction = -1, .hot = 0, .flow_kg_s = 2.0, .loadShare = coldShare}};
}

}  // namespace pf::sizing
