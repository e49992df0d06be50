// The coefficients of the calculation points, evaluated sector by sector.
#include "simulation/steps/PointCoefficients.hpp"

#include <algorithm>
#include <cmath>

#include "properties/MetalConductivity.hpp"
#include "simulation/steps/SolverFloors.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/correlations/LossItemTable.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/simulation/DistributorEndWork.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

// The floors that keep the arithmetic finite.
constexpr Real kLeastLength_m = 0.001;    // zone lengths, widths and fin heights
constexpr Real kLeastCoefficient = 1e-6;  // HTC_stream and the heat-transfer factor F

// A heat-transfer share below this fraction is taken as it is (D = share).
constexpr Real kLeastGradedShare = 0.1;

// The stream coefficient moves this share of the way back to its previous
// value from the second solver iteration on.
constexpr Real kCoefficientRelaxation = 0.5;
constexpr Int kFirstRelaxedIteration = 2;

// The side code of a geometry side whose channel elements are evaluated as one
// channel in an initial sector of a core other than the standard one.
constexpr Int kSingleChannelSide = 1;

// Distributor types: 0 none; 1 to 7 the distributor forms; 7 the form whose
// pad fin is crossed the hard way, whose points blend a hard-way evaluation
// in; 8 and above no distributor of their own (no header losses).
constexpr Int kNoDistributor = 0;
constexpr Int kLastHeaderType = 7;

// The correlation-choice flag at a distributor: the outside correlation
// component is not used there.
constexpr Int kBuiltInOnly = 2;

// The state mode of the local evaluation: from pressure and enthalpy.
constexpr Int kPointStateMode = 2;

bool HasHeaderLosses(Int type) { return type >= 1 && type <= kLastHeaderType; }
bool TransfersHeat(Int type) { return type != kNoDistributor && type <= kLastHeaderType; }

//! Calls the local evaluation on copies of the point's state, per unit width
//! and length, with the point's flow direction as the sine of the flow.
void EvaluateLocal(const PointCorrelationCalls& calls, Int stream, Int finSlot, Int streamSide, Int choice,
                   Real flowPerWidth, const PointRecord& point, Real doubleBanked, Real wallThickness) {
    const FlowState& state = point.PointFlowState;
    Real temperature = state.Temperature;
    Real enthalpy = state.SpecificEnthalpy;
    Real quality = state.VapourFraction;
    Real slope = 0.0;
    calls.localThermalHydraulics(stream, finSlot, streamSide, kPointStateMode, choice, flowPerWidth,
                                 static_cast<Real>(point.Info(kPointInfoFlowDirection)), 1.0, 1.0, doubleBanked,
                                 wallThickness, std::abs(point.WallSuperheat), state.Pressure, temperature, enthalpy,
                                 quality, slope);
}

}  // namespace

Int DistributorLocationOf(Int elementType) {
    switch (elementType) {
        case kInletDistributor: return kInletDistributorLocation;
        case kOutletDistributor: return kOutletDistributorLocation;
        case kRedistributorA:
        case kRedistributorB:
        case kPlainElement: return kRedistributorLocation;
        case kIntermediateInlet:
        case kIntermediateOutlet: return kIntermediateDistributorLocation;
        default: return kNoDistributorLocation;
    }
}

void BlendPointResults(Real p) {
    for (Int i = 1; i <= LocalCoefficientRaw::Words - 1; ++i) {
        Real& word = localCoefficientBlock.words(kLcrFromBlock[i - 1]);
        word = (1.0 - p) * word + p * localCoefficientRaw.words(i);
    }
}

namespace {

//! The widths of a hard-way pad: the hard-way flow's at the zone's two ends
//! (Wa, Wb) and the width the main flux is taken over (Weff).
struct HardwayWidths {
    Real Wa;
    Real Wb;
    Real Weff;
};

//! The hard-way form: the widths of the hard-way flow and the width the main
//! flux is taken over. A redistributor of the plain element type has no width
//! of its own: it takes the effective width W.
HardwayWidths HardwayPadWidths(Int c, Int t, Int k, Real W, Real W1, Real W2, Real w, bool redistributor) {
    HardwayWidths hw{W, W, W};
    if (c == kHardwayPadDistributor) {
        Real Wc = W;
        Real Wd = W;
        if (redistributor) {
            Wc = W / (1.0 - w);
            Wd = 0.5 * (W + Wc);
        } else {
            hw.Weff = k == kSectorInletEnd ? W1 : W2;
        }
        if (t == kRedistributorA) {
            hw.Weff = W2;
            if (k == kSectorOutletEnd) {
                hw.Wa = Wc;
                hw.Wb = Wd;
            } else {
                hw.Wa = Wd;
            }
        } else if (t == kRedistributorB) {
            hw.Weff = W1;
            if (k == kSectorOutletEnd) {
                hw.Wb = Wd;
            } else {
                hw.Wa = Wd;
                hw.Wb = Wc;
            }
        }
    }
    return hw;
}

//! The header losses of the distributor at location loc, taken at its end
//! point: the loss items of the end, and the friction, gravity and
//! acceleration terms the points of the zone (of length Lk) take.
void StoreHeaderEndLosses(const PointCorrelationCalls& calls, SectorRecord& sector, const PointRecord& point, Int s,
                          Int e, Int loc, Int k, Int g, Real A, Real B, Real Lk, bool redistributor) {
    DistributorEndWork& work = distributorEndWork;
    auto& endLosses = simulationResults().StreamLossTables.EndLossTable;
    work.DistributorEndTerms(kEndTermPosition, k) = point.Z_locatn;
    LossItemTable table{};
    Real total = 0.0;
    Real friction = 0.0;
    calls.headerPressureLoss(kHeaderLossSummaries, e, s, loc, A, B, point.PointFlowState.Pressure,
                             point.PointFlowState.Temperature, point.PointFlowState.VapourFraction, total, friction,
                             table);
    for (Int item = 1; item <= LossItemTableShape::Items; ++item) {
        endLosses(item, k, g) = table(loc, item);
        work.LocationLossItems(item, loc) = table(loc, item);
        if (redistributor) work.LocationLossItems(item, kHeaderBranchLocation) = table(kHeaderBranchLocation, item);
    }
    const Real zoneShare = redistributor ? 0.5 : 1.0;
    work.DistributorEndTerms(kEndTermFriction, k) = zoneShare * endLosses(kLossMeanFriction, k, g) / Lk;
    work.DistributorEndTerms(kEndTermGravity, k) = zoneShare * endLosses(kLossMeanGravity, k, g) / Lk;
    work.DistributorEndTerms(kEndTermAcceleration, k) = std::abs(endLosses(kLossAcceleration, k, g));
    if (!redistributor) {
        if (k == kSectorInletEnd)
            sector.InletEndTerms(kSectorEndLoss) = endLosses(kLossAcceleration, k, g);
        else
            sector.OutletEndTerms(kSectorEndLoss) = endLosses(kLossAcceleration, k, g);
    }
}

//! Stores the point's coefficients and pressure gradients from the latest
//! evaluation; at a distributor end (k > 0) the end's terms.
void StorePointCoefficients(const SolverControlBlock& control, PointRecord& point, Int k, Real D, Real F,
                            Real lengthFactor, Real gravityFactor) {
    const DistributorEndWork& work = distributorEndWork;
    const auto& block = localCoefficientBlock.words;
    Real secondary = block(kLcbEfficiencyDerivativeTerm);
    if (k > 0) secondary = secondary * D + work.DistributorEndTerms(kEndTermConduction, k) * (1.0 - D);
    const Real relax = control.Iteration >= kFirstRelaxedIteration ? kCoefficientRelaxation : 0.0;
    const Real fresh = 0.5 * block(kLcbConductance) * F;
    point.HTC_stream =
        std::max(kLeastCoefficient, relax == 0.0 ? fresh : relax * point.HTC_stream + (1.0 - relax) * fresh);
    point.HTC_secondary = 0.5 * secondary;
    if (k == 0) {
        point.DpGradFriction = block(kLcbFrictionGradient) * lengthFactor;
        point.DpGradGravity = block(kLcbGravityGradient) * gravityFactor;
        point.DpGradAcceleration = 0.0;  // the local evaluation gives no acceleration gradient
    } else {
        point.DpGradFriction = work.DistributorEndTerms(kEndTermFriction, k);
        point.DpGradGravity = work.DistributorEndTerms(kEndTermGravity, k);
        point.DpGradAcceleration = work.DistributorEndTerms(kEndTermAcceleration, k);
    }
    point.PointCoefficients(kPointCoefficientFilm) = block(kLcbFilmCoefficient);
    point.PointCoefficients(kPointCoefficientFinEfficiency) = block(kLcbFinEfficiency);
    point.PointCoefficients(kPointCoefficientFinDerivative) = block(kLcbFinEfficiencyDerivative);
    point.PointCoefficients(kPointCoefficientLiquidReynolds) = block(kLcbLiquidReynolds);
    point.PointCoefficients(kPointCoefficientVapourReynolds) = block(kLcbVapourReynolds);
    point.PointCoefficients(kPointCoefficientVoidFraction) = block(kLcbVoidFraction);
}

}  // namespace

void EvaluatePointCoefficients(const SolverControlBlock& control, SectorRecord& sector, PointRecord& point,
                               const PointCorrelationCalls& calls) {
    const ArrayModel& am = arrayModel;
    const LayerElementListTables& lists = am.LayerElementLists;
    DistributorEndWork& work = distributorEndWork;

    // Gather.
    const Int s = sector.Istream;
    const Int lt = sector.Info(kSectorInfoLayerType);
    const Int g = sector.Info(kSectorInfoGeomSide);
    const bool added = sector.Isector > am.Ioption(kIoptionSideCount);
    const Int b = point.Info(kPointInfoElementPosition);
    const Int e = lists.Layer_ElementNo(b, lt);
    const Int t = lists.Layer_ElementType(b, lt);
    const Real zoneLength[3] = {0.0, std::max(kLeastLength_m, am.AgeomSide(kAgeomSideInletStretch, g)),
                                std::max(kLeastLength_m, am.AgeomSide(kAgeomSideOutletStretch, g))};
    const Int streamSide = std::min(am.Istream(kIstreamType, s), kColdStreamSide);
    const Real doubleBanked = am.OptionFlags(kOptionFlagsSolverMode) == kSolverLayerByLayerActive
                                  ? 0.0
                                  : am.AgeomLay(kAgeomLayDoubleBanked, lt);
    Real wallThickness = am.AgeomPF(kAgeomPFPartingSheetThickness);
    Int choice = kAllowCorrelationComponent;
    const Real W = am.AgeomPF(kAgeomPFEffectiveWidth);

    // The flow per unit layer width.
    const Real m = std::max(point.PointFlowState.MassFlow, kLeastMassFlow_kg_s);
    Real G = m / (0.5 * sector.AreaL);
    const Real GW = G * W;

    // The fin, crossed the hard way in a hardway zone.
    const Int fin = point.Info(kPointInfoFinSlot);
    const Int slot = t == kHardwayZone ? -fin : fin;
    Real lengthFactor = 1.0;   // s: scales the flux and the friction gradient
    Real gravityFactor = 1.0;  // r: scales the gravity gradient

    // Parallel channels: n channels across the element's length.
    if ((t == kCrossflowPass || t == kRepeatedZone) &&
        (added || am.IgeomSide(kIgeomSideHeaderFed, g) != kSingleChannelSide ||
         am.IgeomPF(kIgeomPFExchangerType) == kStandardCore)) {
        Int n = 1;
        if (t == kRepeatedZone && b < decltype(lists.Layer_ElementNo)::Extent1)
            n = std::max<Int>(lists.Layer_ElementNo(b + 1, lt), 1);
        const Real channels = static_cast<Real>(n);
        const Real Le = std::max(kLeastLength_m, lists.Layer_ElementLength(b, lt));
        lengthFactor = W / (Le / channels);
        G *= lengthFactor;
        gravityFactor = (channels - 1.0) / channels;
    }

    // Generic layer internals: their own flow-path length and wall.
    if (am.FinCodeTable(kFinCodeInternals, fin) >= kFirstGenericInternals) {
        lengthFactor = am.GenericLayerTable(kGenericFlowPathLength, fin);
        wallThickness = am.GenericLayerTable(kGenericWallThickness, fin);
    }

    // Distributor zones.
    const Int loc = DistributorLocationOf(t);
    Int k = 0;
    Real D = 0.0;
    Real F = 1.0;
    Real blend = 0.0;
    Int c = kNoDistributor;
    if (loc != kNoDistributorLocation) {
        k = b == am.IgeomSide(kIgeomSideOutletElement, g) ? kSectorOutletEnd : kSectorInletEnd;
        choice = kBuiltInOnly;
        const Real Lk = zoneLength[k];
        c = am.Idistrib(kIdistribType, loc, e);
        const Real w = am.Distrib(kDistribFlowFraction, loc, e);
        const bool redistributor = loc == kRedistributorLocation;

        // The flows through the distributor (A) and through its other branch (B).
        Real A = GW;
        Real B = GW;
        if (redistributor) {
            if ((k == kSectorInletEnd && t == kRedistributorB) || (k == kSectorOutletEnd && t == kRedistributorA)) {
                B = GW * w;
                A = GW * (1.0 - w);
            } else {
                B = GW * w / (1.0 - w);
            }
        }

        // The reference widths at the two ends of the zone.
        Real W1 = am.Distrib(kDistribOwnPadLength, loc, e);
        Real W2 = am.Distrib(kDistribOtherPadLength, loc, e);
        if (redistributor && c != kHardwayPadDistributor) {
            if (k == kSectorInletEnd)
                W2 = 0.5 * (W1 + W2);
            else
                W1 = 0.5 * (W1 + W2);
        }

        // The widths of the hard-way form.
        const HardwayWidths hw = HardwayPadWidths(c, t, k, W, W1, W2, w, redistributor);

        // The end point: the header losses of the distributor.
        Real v = 0.0;
        Real R = k == kSectorInletEnd ? W1 : W2;
        const bool endPoint = point.Ipoint == 0;
        if (endPoint && HasHeaderLosses(c)) {
            StoreHeaderEndLosses(calls, sector, point, s, e, loc, k, g, A, B, Lk, redistributor);
        } else if (endPoint) {
            for (Int item = 1; item <= LossItemTableShape::Items; ++item) work.LocationLossItems(item, loc) = 0.0;
        } else if (c != kNoDistributor && c != kDirectType) {
            // The relative depth into the zone from its end point.
            v = std::abs(point.Z_locatn - work.DistributorEndTerms(kEndTermPosition, k)) / Lk;
            R = k == kSectorInletEnd ? v * W2 + (1.0 - v) * W1 : v * W1 + (1.0 - v) * W2;
        }

        // The heat-transfer factor of the distributor: D the share of its
        // area that transfers heat at this depth, C the reduction of its
        // effective length.
        if (TransfersHeat(c)) {
            G = c == kHardwayPadDistributor ? B / std::max(kLeastLength_m, hw.Weff) : A / std::max(kLeastLength_m, R);
            const Real share = 0.01 * am.Distrib(kDistribPercentAreaHT, loc, e);
            const Real depth = (1.0 - v) * Lk / std::max(kLeastLength_m, am.Distrib(kDistribLengthA, loc, e));
            D = share >= kLeastGradedShare ? std::max(0.0, 1.0 - 2.0 * depth * (1.0 - share)) : share;
            const Real C = redistributor ? 1.0 : 1.0 - 0.5 * depth;
            F = D * C;
        } else {
            D = 0.0;
            F = 0.0;
        }

        // The fin conduction term of the end.
        work.DistributorEndTerms(kEndTermConduction, k) =
            GetMetalConductivity(am.IgeomPF(kIgeomPFMetal), point.PointFlowState.Temperature) *
            am.FinDimensionTable(kFinThickness, fin) * am.FinDimensionTable(kFinFrequency, fin) /
            std::max(kLeastLength_m, am.FinDimensionTable(kFinHeight, fin));

        // The hard-way form: the pad crossed the hard way, blended in below.
        if (c == kHardwayPadDistributor) {
            blend = redistributor ? 1.0 - 0.5 * w * (1.0 - v) : std::pow(v, 1.5);
            const Real hardwayFlux =
                redistributor ? A / std::max(kLeastLength_m, v * hw.Wb + (1.0 - v) * hw.Wa) : m / (0.5 * sector.AreaL);
            EvaluateLocal(calls, s, -fin, streamSide, kBuiltInOnly, hardwayFlux, point, doubleBanked, wallThickness);
        }
        F = std::max(F, kLeastCoefficient);
    }

    // The main evaluation.
    EvaluateLocal(calls, s, slot, streamSide, choice, G, point, doubleBanked, wallThickness);
    if (c == kHardwayPadDistributor) BlendPointResults(blend);

    StorePointCoefficients(control, point, k, D, F, lengthFactor, gravityFactor);
}

Int FirstSectorOfRange(const SolverControlBlock& control) {
    const Int initial = arrayModel.Ioption(kIoptionSideCount);
    return control.SectorCount == initial ? 1 : initial + 1;
}

void EvaluateSectorCoefficients(const SolverControlBlock& control, SectorTable& sectors, PointTable& points,
                                const PointCorrelationCalls& calls) {
    for (Int i = FirstSectorOfRange(control); i <= control.SectorCount; ++i) {
        SectorRecord& sector = sectors(i);
        distributorEndWork.DistributorEndTerms = {};
        if (sector.Istream == 0) continue;
        // The end points first: the points of a distributor zone read the
        // terms and the reference position their end leaves.
        EvaluatePointCoefficients(control, sector, sector.InletHT, calls);
        EvaluatePointCoefficients(control, sector, sector.OutletHT, calls);
        for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p)
            if (p != 0) EvaluatePointCoefficients(control, sector, points(p), calls);
    }
}

}  // namespace pf
