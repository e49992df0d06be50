#include "design/sizing/ComputeCaseFlowGroups.hpp"

#include <algorithm>
#include <cstdlib>

#include "properties/state/StreamPhaseProperties.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

//! Extra layers of at least this magnitude are a count of layers rather than
//! a drawn-off fraction.
constexpr Real kWholeExtraLayers = 0.9999;
//! pi / 4, as the design's nozzle areas take it.
constexpr Real kQuarterPi = 0.7854;
//! Table reading of the phase properties: straight lines.
constexpr Int kStraightLines = 0;

// The four places of a stream, in this order.
constexpr Int kInletNozzle = 1;
constexpr Int kOutletNozzle = 2;
constexpr Int kInletMainFin = 3;
constexpr Int kOutletMainFin = 4;

}  // namespace

void PhasePropertiesFromTables(Int stream, Int phase, Real T_K, Real p_Pa, PhaseProperties& out) {
    Real surfaceTension = 0.0;
    Int status = 0;
    EvaluateStreamProperties(stream, kStraightLines, phase, T_K, p_Pa, 1, 1, 1, 1, 0, out.density_kg_m3,
                             out.specificHeat_J_kgK, out.viscosity_Pa_s, out.conductivity_W_mK, surfaceTension, status);
}

void ComputeCaseFlowGroups(Int caseNumber, const IntArray1<kStreamCapacity>& hotColdFlag, Real flowDesignFactor) {
    ComputeCaseFlowGroupsWith(caseNumber, hotColdFlag, flowDesignFactor, PhasePropertiesFromTables);
}

void ComputeCaseFlowGroupsWith(Int caseNumber, const IntArray1<kStreamCapacity>& hotColdFlag, Real flowDesignFactor,
                               PhasePropertyEvaluator evaluate) {
    DesignCase& dc = designCaseStore.Cases(caseNumber);
    const ExchangerBlockData& eb = exchangerBlockData;
    const DistributorGeometry& dg = distributorGeometry;
    const CalculationStreamData& cs = calculationStreamData;
    const CompositeCurves& cc = compositeCurves;
    const FinTypeData& fins = finTypeData;
    const Int streams = std::min<Int>(eb.NumberOfStreams, kStreamCapacity);
    const Real P = eb.NumberOfExchangers;
    const Real W = eb.EffectiveWidth;

    for (Int s = 1; s <= kStreamCapacity; ++s) {
        for (Int e = 1; e <= 2; ++e) {
            dc.NozzleVelocity(s, e) = 0.0;
            dc.MainFinVelocity(s, e) = 0.0;
        }
        if (s > streams || eb.FlowDirectionSign(s) == 0) continue;
        const Real L = eb.LayersPerStream(s);
        const Real X = dg.ExtraLayers(s);
        const bool fromA = eb.FlowDirectionSign(s) > 0;
        const Real massFlow = cs.MassFlow(s);
        for (Int k = kInletNozzle; k <= kOutletMainFin; ++k) {
            const bool nozzle = k <= kOutletNozzle;
            Real A = 0.0;
            Int f = 0;
            if (nozzle) {
                if (dg.NozzleCount(s, k) == 0) continue;
                A = kQuarterPi * dg.NozzleDiameter(s, k) * dg.NozzleDiameter(s, k) *
                    static_cast<Real>(dg.NozzleCount(s, k));
            } else {
                Real layers = L;
                if (k == kOutletMainFin && X > kWholeExtraLayers) layers += X;
                if (k == kInletMainFin && X < -kWholeExtraLayers) layers -= X;
                const Int position = k == kInletMainFin ? 1 : std::max<Int>(eb.MainFinCount(s), 1);
                f = std::abs(eb.MainFinSlots(s, position));
                // A stream without a main fin has no free-flow area to evaluate.
                if (f == 0) continue;
                A = P * W * layers * fins.FlowAreaPerWidth(f);
            }

            Real p = 0.0, T = 0.0, x = 0.0;
            if (k == kInletNozzle) {
                p = cs.InletPressure(s);
                T = cs.InletTemperature(s);
                x = cs.InletQuality(s);
            } else if (k == kOutletNozzle) {
                p = cs.InletPressure(s) - cs.AllowedPressureDrop(s);
                T = cs.OutletTemperature(s);
                x = cs.OutletQuality(s);
            } else {
                // The inlet end lies at the stream's first point when it flows
                // from end A, at its last point when it flows from end B.
                const bool atLast = (k == kOutletMainFin) == fromA;
                const Int c = atLast ? cc.StreamLastPoint(s) : cc.StreamFirstPoint(s);
                p = cs.InletPressure(s) - cc.StreamPressureProfile(c, s);
                T = hotColdFlag(s) == 1 ? cc.HotCompositeTemperature(c) : cc.ColdCompositeTemperature(c);
                x = cc.StreamQuality(c, s);
            }

            const bool liquid = x < kVapourQualityLimit;
            const bool vapour = x > kLiquidQualityLimit;
            PhaseProperties l, v;
            if (liquid) evaluate(s, kPhaseEffectiveLiquid, T, p, l);
            if (vapour) evaluate(s, kPhaseVapour, T, p, v);
            // Homogeneous density of the two-phase mixture.
            Real density = l.density_kg_m3;
            if (!liquid)
                density = v.density_kg_m3;
            else if (vapour)
                density = 1.0 / (x / v.density_kg_m3 + (1.0 - x) / l.density_kg_m3);

            // A flow area or density that the design left at 0 gives no velocity
            // rather than an infinite one.
            const Real velocity = A * density > 0.0 ? massFlow * flowDesignFactor / (A * density) : 0.0;
            if (nozzle)
                dc.NozzleVelocity(s, k) = velocity;
            else
                dc.MainFinVelocity(s, k - kOutletNozzle) = velocity;

            if (nozzle) continue;
            const Int e = k - kOutletNozzle;
            for (Int g = 1; g <= kFlowGroupCount; ++g) dc.EndFlowGroups(s, e, g) = NotGivenReal;
            // Reynolds numbers of each phase's share of the flow, unscaled by
            // the design factor.
            const Real Dh = fins.HydraulicDiameter(f);
            const auto reynolds = [&](Real share, Real mu) {
                return A > 0.0 && mu > 0.0 ? share * massFlow / A * Dh / mu : 0.0;
            };
            const auto prandtl = [](const PhaseProperties& q) {
                return q.conductivity_W_mK > 0.0 ? q.viscosity_Pa_s * q.specificHeat_J_kgK / q.conductivity_W_mK : 0.0;
            };
            if (liquid) {
                dc.EndFlowGroups(s, e, kGroupLiquidReynolds) = reynolds(1.0 - x, l.viscosity_Pa_s);
                dc.EndFlowGroups(s, e, kGroupLiquidPrandtl) = prandtl(l);
            }
            if (vapour) {
                dc.EndFlowGroups(s, e, kGroupVapourReynolds) = reynolds(x, v.viscosity_Pa_s);
                dc.EndFlowGroups(s, e, kGroupVapourPrandtl) = prandtl(v);
            }
        }
    }
}

}  // namespace pf
