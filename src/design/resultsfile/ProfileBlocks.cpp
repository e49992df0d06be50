// The profile blocks of the results file: per stream of the chosen design its
// inlet and outlet state, its profile along the composite points and, at each
// point, the local coefficient, fin efficiency, pressure-gradient parts,
// dynamic head and void fraction evaluated afresh; then the split of the
// stream's pressure change into a frictional and a gravitational part at the
// eight stations of its path.
#include "design/resultsfile/ProfileBlocks.hpp"

#include <algorithm>
#include <cmath>

#include "correlations/passages/LocalThermalHydraulics.hpp"
#include "design/resultsfile/ResultsFraming.hpp"
#include "design/resultsfile/ResultsRows.hpp"
#include "design/sizing/SizeAlongExchanger.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/design/DesignGeometryRecords.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "stores/design/StreamPathResults.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

constexpr Int kProfileSizeBase = 30;
constexpr Int kNumbersPerProfilePoint = 12;
//! A redistribution of at most this magnitude is a fraction of the flow
//! drawn off; above it, a number of extra layers.
constexpr Real kLargestDrawOff = 0.999;
//! Below this total gradient [Pa/m] the frictional fraction at an end is
//! taken against a gradient of 1 Pa/m of the same sign.
constexpr Real kSmallestGradient = 1.0;
//! End-region pressure differences below this [Pa] carry no dynamic head.
constexpr Real kSmallestEndDifference = 0.1;
//! The core's computed change is scaled to the stations' only when it
//! exceeds this [Pa], and by at most 10 % either way.
constexpr Real kSmallestCoreChange = 1.0;
constexpr Real kLowestCoreScale = 0.9;
constexpr Real kHighestCoreScale = 1.1;
//! The share of the end-region parts that goes to the stations.
constexpr Real kEndRegionShare = 0.25;
//! The local evaluation of the profile points: state from pressure and
//! enthalpy, never the outside correlation component, per unit length.
constexpr Int kStateFromPressureEnthalpy = 2;
constexpr Int kWithoutCorrelationComponent = 2;
constexpr Real kUnitLength = 1.0;
constexpr Int kProfileEvaluationMode = 14;
constexpr Int kPassSelectorScaled = -1;

ProfilePointValues FromLocalCoefficientBlock() {
    const LocalCoefficientBlock& b = localCoefficientBlock;
    return {b.words(kLcbFilmCoefficient), b.words(kLcbFinEfficiency), b.words(kLcbFrictionGradient),
            b.words(kLcbGravityGradient), b.words(kLcbVelocityHead),  b.words(kLcbVoidFraction)};
}

//! Total gradient at an end, held at least 1 Pa/m in magnitude, and the
//! frictional share of it.
Real FrictionalFraction(const ProfilePointValues& v) {
    Real g = v.frictionGradient + v.gravityGradient;
    if (std::abs(g) < kSmallestGradient) g = g >= 0.0 ? kSmallestGradient : -kSmallestGradient;
    return v.frictionGradient / g;
}

}  // namespace

ProfilePointValues EvaluateProfilePointDirect(Int s, Int p, Real wallDifference, Real pressure, Real& temperature,
                                              Real& enthalpy, Real& quality) {
    const ExchangerBlockData& eb = exchangerBlockData;
    const StreamPathResults& path = streamPathResults;
    const Int direction = eb.FlowDirectionSign(s);
    // A stream whose enthalpy falls along its flow is cooled.
    const Real hFirst = path.ProfileEnthalpy(s, designGeometryRecords.ProfileStreamRange(s, 1));
    const Real hLast = path.ProfileEnthalpy(s, designGeometryRecords.ProfileStreamRange(s, 2));
    const bool cooled =
        (hLast < hFirst && direction == kFlowFromEndA) || (hLast > hFirst && direction == -kFlowFromEndA);
    const Real width = eb.EffectiveWidth * eb.NumberOfExchangers;
    const Real flowPerWidth =
        calculationStreamData.DesignFlowScaling * calculationStreamData.MassFlow(s) / (width * IntervalLayers(p, s));
    const Real sine = direction == kFlowFromEndA ? -eb.OrientationFactor : eb.OrientationFactor;
    Real dTdh = 0.0;
    ComputeLocalThermalHydraulics(s, eb.MainFinSlots(s, 1), cooled ? kHotStreamSide : kColdStreamSide,
                                  kStateFromPressureEnthalpy, kWithoutCorrelationComponent, flowPerWidth, sine, width,
                                  kUnitLength, eb.DoubleBanking(s), eb.PartingSheetThickness, wallDifference, pressure,
                                  temperature, enthalpy, quality, dTdh);
    return FromLocalCoefficientBlock();
}

void EvaluateLocalResultsAtPoint(Int mode, Int stream, Int point, Int selector, Real wallDifference, Real pressure,
                                 Real& temperature, Real& enthalpy, Real& quality, ProfilePointValues& results,
                                 Int& status) {
    // No pass records are kept in this build (nothing fills them), so the
    // mode and the selector, which choose among them, choose nothing: every
    // call is the direct local evaluation at the point.
    (void)mode;
    (void)selector;
    const Int p = std::abs(point);
    if (stream < 1 || stream > kStreamCapacity || p < 1 || p > StreamPathResults::MaxProfilePoints) {
        results = {kResultsFill, kResultsFill, kResultsFill, kResultsFill, kResultsFill, kResultsFill};
        status = kPointEvaluationOutside;
        return;
    }
    results = EvaluateProfilePointDirect(stream, p, wallDifference, pressure, temperature, enthalpy, quality);
    status = kPointEvaluated;
}

void WriteProfileBlocks(Int unit, Int programCode, const IntArray2<kStreamCapacity, 2>& profileStreamRange,
                        const IntArray2<kStreamCapacity, 2>& redistributionStep,
                        const RealArray1<kStreamCapacity>& extraLayers, const RealArray1<kStreamCapacity>& massFlow,
                        const RealArray1<kStreamCapacity>& sixthValues) {
    WriteProfileBlocksWith(&EvaluateProfilePointDirect, unit, programCode, profileStreamRange, redistributionStep,
                           extraLayers, massFlow, sixthValues);
}

void WriteProfileBlocksWith(ProfilePointEvaluator evaluate, Int unit, Int programCode,
                            const IntArray2<kStreamCapacity, 2>& profileStreamRange,
                            const IntArray2<kStreamCapacity, 2>& redistributionStep,
                            const RealArray1<kStreamCapacity>& extraLayers, const RealArray1<kStreamCapacity>& massFlow,
                            const RealArray1<kStreamCapacity>& sixthValues) {
    const ExchangerBlockData& eb = exchangerBlockData;
    StreamPathResults& path = streamPathResults;
    const Int n = std::min<Int>(eb.NumberOfStreams, kStreamCapacity);
    for (Int s = 1; s <= n; ++s) {
        if (eb.FlowDirectionSign(s) == 0) continue;
        const Int F = profileStreamRange(s, 1);
        const Int L = profileStreamRange(s, 2);
        const Real reference = path.ReferencePressure(s);
        ResultsBlockWriter w(unit);
        w.Tag("RES1 Stream", s);
        WriteRowOf(w, {Real(kProfileSizeBase + kNumbersPerProfilePoint * (L - F)), Real(s), Real(F), Real(L),
                       Real(redistributionStep(s, 1)), Real(redistributionStep(s, 2))});
        const Real inletPressure = path.StationPressure(s, kStationInlet) + reference;
        WriteRowOf(w, {inletPressure, path.StationTemperature(s, kStationInlet), path.StationEnthalpy(s, kStationInlet),
                       path.StationQuality(s, kStationInlet), massFlow(s), sixthValues(s)});
        // A stream redistributed with a draw-off leaves with the rest of its flow.
        const Real drawOff = std::abs(extraLayers(s));
        const Real outletFlow =
            redistributionStep(s, 1) != 0 && drawOff <= kLargestDrawOff ? massFlow(s) * (1.0 - drawOff) : massFlow(s);
        WriteRowOf(w, {path.StationPressure(s, kStationOutlet) + reference, path.StationTemperature(s, kStationOutlet),
                       path.StationEnthalpy(s, kStationOutlet), path.StationQuality(s, kStationOutlet), outletFlow});
        w.Comment("     z           dp            T            h            x           Tw");
        for (Int p = F; p <= L; ++p)
            WriteRowOf(w, {path.ProfilePosition(p), path.ProfilePressure(s, p) + reference - inletPressure,
                           path.ProfileTemperature(s, p), path.ProfileEnthalpy(s, p), path.ProfileQuality(s, p),
                           path.ProfileWallTemperature(p)});
        w.Comment("   htc     fin.eff.      dp/dz|f      dp/dz|g     0.5rhov2       v.frac");
        // Trapezoidal integrals of the two gradients over the position.
        Real frictionIntegral = 0.0;
        Real gravityIntegral = 0.0;
        Real previousPosition = path.ProfilePosition(F);
        Real previousFriction = 0.0;
        Real previousGravity = 0.0;
        Real firstHead = 0.0;
        Real lastHead = 0.0;
        Real firstFraction = 0.0;
        Real lastFraction = 0.0;
        for (Int p = F; p <= L; ++p) {
            const Real pressure = path.ProfilePressure(s, p) + reference;
            const Real wallDifference = std::abs(path.ProfileWallTemperature(p) - path.ProfileTemperature(s, p));
            ProfilePointValues v{};
            if (programCode == kProgramDesign) {
                v = evaluate(s, p, wallDifference, pressure, path.ProfileTemperature(s, p), path.ProfileEnthalpy(s, p),
                             path.ProfileQuality(s, p));
            } else {
                Int status = kPointEvaluated;
                EvaluateLocalResultsAtPoint(kProfileEvaluationMode, s, p, kPassSelectorScaled, wallDifference, pressure,
                                            path.ProfileTemperature(s, p), path.ProfileEnthalpy(s, p),
                                            path.ProfileQuality(s, p), v, status);
            }
            WriteRowOf(w, {v.coefficient, v.finEfficiency, v.frictionGradient, v.gravityGradient, v.dynamicHead,
                           v.voidFraction});
            const Real z = path.ProfilePosition(p);
            frictionIntegral += 0.5 * (v.frictionGradient + previousFriction) * (z - previousPosition);
            gravityIntegral += 0.5 * (v.gravityGradient + previousGravity) * (z - previousPosition);
            previousFriction = v.frictionGradient;
            previousGravity = v.gravityGradient;
            previousPosition = z;
            if (p == F) {
                firstHead = v.dynamicHead;
                firstFraction = FrictionalFraction(v);
            }
            if (p == L) {
                lastHead = v.dynamicHead;
                lastFraction = FrictionalFraction(v);
            }
        }
        SplitStationPressureChanges(s, eb.FlowDirectionSign, frictionIntegral, gravityIntegral, firstHead, lastHead,
                                    firstFraction, lastFraction);
        w.End("RES1");
    }
}

void SplitStationPressureChanges(Int s, const IntArray1<kStreamCapacity>& directions, Real frictionIntegral,
                                 Real gravityIntegral, Real firstHead, Real lastHead, Real firstFraction,
                                 Real lastFraction) {
    StreamPathResults& path = streamPathResults;
    const auto P = [&](Int k) { return path.StationPressure(s, k); };
    // The dynamic heads gained at the core's entry, across it and given back
    // at its exit, in the stream's own direction.
    Real entryTerm = 0.0;
    Real coreTerm = 0.0;
    Real exitTerm = 0.0;
    const Int direction = directions(s);
    if (direction == kFlowFromEndA) {
        entryTerm = -firstHead;
        coreTerm = firstHead - lastHead;
        exitTerm = lastHead;
    } else if (direction == -kFlowFromEndA) {
        entryTerm = -lastHead;
        coreTerm = lastHead - firstHead;
        exitTerm = firstHead;
    }
    if (std::abs(P(kStationInletDistributorEnd) - P(kStationBehindInletNozzle)) < kSmallestEndDifference)
        entryTerm = 0.0;
    if (std::abs(P(kStationAheadOfOutletNozzle) - P(kStationOutletDistributorStart)) < kSmallestEndDifference)
        exitTerm = 0.0;
    path.DynamicHeadTerms(s, 1) = entryTerm;
    path.DynamicHeadTerms(s, 2) = coreTerm;
    path.DynamicHeadTerms(s, 3) = exitTerm;
    // The integrals are scaled to the core change the stations show.
    const Real computed = frictionIntegral + gravityIntegral + coreTerm;
    Real scale = 1.0;
    if (std::abs(computed) > kSmallestCoreChange)
        scale = std::abs((P(kStationLastCorePoint) - P(kStationFirstCorePoint)) / computed);
    scale = std::clamp(scale, kLowestCoreScale, kHighestCoreScale);
    const auto endSum = [&](const RealArray3<kStreamCapacity, 5, 3>& parts, Int r) {
        return parts(s, r, 1) + 2.0 * parts(s, r, 2) + parts(s, r, 3);
    };
    const Real A1 = endSum(path.EndRegionPressureParts, kEndRoleInlet);
    const Real B1 = endSum(path.EndRegionGravityParts, kEndRoleInlet);
    const Real A2 = endSum(path.EndRegionPressureParts, kEndRoleOutlet);
    const Real B2 = endSum(path.EndRegionGravityParts, kEndRoleOutlet);
    const Real fIn = direction == -kFlowFromEndA ? lastFraction : firstFraction;
    const Real fOut = direction == -kFlowFromEndA ? firstFraction : lastFraction;
    RealArray1<kPathStations> Fs{FillWith, 0.0};
    RealArray1<kPathStations> Gs{FillWith, 0.0};
    Fs(1) = P(kStationInlet);
    Gs(1) = P(kStationInlet);
    Fs(2) = P(kStationBehindInletNozzle);
    Gs(2) = Gs(1);
    Fs(3) = Fs(2) + kEndRegionShare * (A1 - B1) - entryTerm;
    Gs(3) = Gs(2) + kEndRegionShare * B1;
    const Real entryChange = P(kStationFirstCorePoint) - P(kStationInletDistributorEnd);
    Fs(4) = Fs(3) + entryChange * fIn;
    Gs(4) = Gs(3) + entryChange * (1.0 - fIn);
    Fs(5) = Fs(4) + frictionIntegral * scale;
    Gs(5) = Gs(4) + gravityIntegral * scale;
    const Real exitChange = P(kStationOutletDistributorStart) - P(kStationLastCorePoint);
    Fs(6) = Fs(5) + exitChange * fOut;
    Gs(6) = Gs(5) + exitChange * (1.0 - fOut);
    Fs(7) = Fs(6) + kEndRegionShare * (A2 - B2) - exitTerm;
    Gs(7) = Gs(6) + kEndRegionShare * B2;
    Fs(8) = Fs(7) + (P(kStationOutlet) - P(kStationAheadOfOutletNozzle));
    Gs(8) = Gs(7);
    for (Int k = 1; k <= kPathStations; ++k) {
        path.StationFrictionPressure(s, k) = Fs(k);
        path.StationGravityPressure(s, k) = Gs(k);
    }
}

}  // namespace pf
