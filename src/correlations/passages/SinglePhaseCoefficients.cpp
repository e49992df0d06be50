// The single-phase coefficients of a fin passage: the film coefficient by the
// Colburn analogy h = j G cp Pr^-2/3 (Pr^-0.67 here), with j and the Fanning
// factor f from the fin's table or the generalised fin correlations, along
// the fins, as a plain channel or across the fins.
#include <cmath>

#include "correlations/FinPerformance.hpp"
#include "correlations/passages/LocalThermalHydraulics.hpp"
#include "stores/Codes.hpp"
#include "stores/design/StreamLayoutInput.hpp"

namespace pf {

namespace {

//! The exponent of the Prandtl number in the Colburn analogy.
constexpr Real kColburnPrandtlExponent = -0.67;
//! A Prandtl correction weight up to this is none.
constexpr Real kLeastPrandtlWeight = 0.001;
constexpr Int kHardwayTable = 1;  //!< the fin's hardway-data flag: its table describes flow across it

//! Flow across the fins without a table: f = 0.25 n d for a perforated fin
//! (n fins per m, d its hole diameter) and 0.5 n D for a serrated one (D the
//! hydraulic diameter of its offsets) make the gradient -4 f (G^2/2 rho) / d
//! one velocity head per perforated fin crossed and two per serrated fin.
constexpr Real kPerforatedHeadsPerFin = 0.25;
constexpr Real kSerratedHeadsPerFin = 0.5;

//! The start of every single-phase evaluation: the flux through `area`, its
//! Reynolds number on `diameter` and its velocity head.
PassageFlowResult Flow(Real flowPerWidth, Real area, Real diameter, const SinglePhaseProperties& p) {
    PassageFlowResult r;
    r.massFlux = flowPerWidth / area;
    r.reynolds = r.massFlux * diameter / p.viscosity;
    r.velocityHead = r.massFlux * r.massFlux / (2.0 * p.density);
    return r;
}

Real Prandtl(const SinglePhaseProperties& p) { return p.viscosity * p.specificHeat / p.conductivity; }

//! The end of every single-phase evaluation: h from j, the gradient from f.
void Finish(Real colburnJ, Real friction, Real diameter, const SinglePhaseProperties& p, PassageFlowResult& r) {
    r.coefficient = colburnJ * r.massFlux * p.specificHeat * std::pow(Prandtl(p), kColburnPrandtlExponent);
    r.frictionGradient = -4.0 * friction * r.velocityHead / diameter;
}

bool FirstCorrelationSet() { return streamLayoutInput.FinCorrelationWord == kFirstFinCorrelations; }

//! The ratio of the correlations' j at the effective Prandtl number to their
//! j at Pr = 1, by the set the fin correlation option selects; 1 where the
//! set gives the fin no values.
Real PrandtlCorrectionRatio(const FinRecord& fin, Real effectivePrandtl, Real reynolds) {
    if (FirstCorrelationSet()) return FinJPrandtlRatioByType(fin, effectivePrandtl, reynolds);
    Real friction = 0.0;
    Real atPrandtl = 1.0;
    Real atOne = 1.0;
    ComputeFinJFSecondMethod(fin, effectivePrandtl, reynolds, friction, atPrandtl, atOne);
    return atPrandtl / atOne;
}

PassageFlowResult AlongFins(const FinRecord& fin, Int finSlot, Int flowMode, Int prandtlSwitch, Real flowPerWidth,
                            const SinglePhaseProperties& p) {
    PassageFlowResult r = Flow(flowPerWidth, fin.freeFlowArea, fin.hydraulicDiameter, p);
    const bool corrected = fin.finTypeCode > kFinTypeGenericLayer &&
                           fin.prandtlCorrectionWeight > kLeastPrandtlWeight && prandtlSwitch == kPrandtlCorrectionOn;
    const Real effectivePrandtl = corrected ? fin.prandtlCorrectionWeight * (Prandtl(p) - 1.0) + 1.0 : 1.0;
    Real friction = 0.0;
    Real colburnJ = 0.0;
    if (flowMode == kFlowPlainChannel) {
        FinRecord plain = fin;
        plain.finTypeCode = kFinTypePlain;
        Real uncorrected = 0.0;
        ComputeFinJFSecondMethod(plain, effectivePrandtl, r.reynolds, friction, colburnJ, uncorrected);
    } else if (fin.hardwayDataFlag == kHardwayTable) {
        // The table describes flow across the fins: along them, the first set.
        ComputeFinJFByType(fin, effectivePrandtl, r.reynolds, friction, colburnJ);
    } else {
        InterpolateFinPerformance(finSlot, r.reynolds, friction, colburnJ);
        if (corrected) colburnJ *= PrandtlCorrectionRatio(fin, effectivePrandtl, r.reynolds);
    }
    Finish(colburnJ, friction, fin.hydraulicDiameter, p, r);
    return r;
}

}  // namespace

Real ComputeHardwayJFactor(Real x) {
    const Real r = x / 1000.0;
    return 0.01 / std::sqrt(r) + 0.006 / std::pow(r, 0.2);
}

PassageFlowResult ComputeHardwayCoefficients(Int finSlot, Real flowPerWidth, const SinglePhaseProperties& p) {
    const FinRecord& fin = finRecords.records(finSlot);
    const bool table = fin.hardwayDataFlag == kHardwayTable;
    Real friction = 0.0;
    Real colburnJ = 0.0;
    if (fin.finTypeCode == kFinTypePerforated) {
        // Through the holes (diameter d) of the clear height: open area
        // (H - t) porosity per unit length of layer.
        const Real holeDiameter = fin.holeDiameter;
        PassageFlowResult r = Flow(flowPerWidth, (fin.height - fin.thickness) * fin.porosity, holeDiameter, p);
        if (table) {
            InterpolateFinPerformance(finSlot, r.reynolds, friction, colburnJ);
        } else {
            friction = kPerforatedHeadsPerFin * fin.frequency * holeDiameter;
            const Real G2 = flowPerWidth / fin.hardwayFreeFlowArea;
            const Real Re2 = G2 * fin.hardwayHydraulicDiameter / p.viscosity;
            const Real ratio = fin.hardwayPerimeterRatio;
            colburnJ = ComputeHardwayJFactor(ratio * (fin.hydraulicDiameter / fin.hardwayHydraulicDiameter) * Re2) *
                       ratio * G2 / r.massFlux;
        }
        Finish(colburnJ, friction, holeDiameter, p, r);
        return r;
    }
    if (fin.finTypeCode == kFinTypeSerrated) {
        const Real diameter = fin.hardwayHydraulicDiameter;
        PassageFlowResult r = Flow(flowPerWidth, fin.hardwayFreeFlowArea, diameter, p);
        if (table) {
            InterpolateFinPerformance(finSlot, r.reynolds, friction, colburnJ);
        } else {
            friction = kSerratedHeadsPerFin * fin.frequency * diameter;
            const Real ratio = fin.hardwayPerimeterRatio;
            colburnJ = ComputeHardwayJFactor(ratio * (fin.hydraulicDiameter / diameter) * r.reynolds) * ratio;
        }
        Finish(colburnJ, friction, diameter, p, r);
        return r;
    }
    // No openings to cross: along the fins.
    return AlongFins(fin, finSlot, kFlowAlongFins, kPrandtlCorrectionOff, flowPerWidth, p);
}

bool FlowCrossesFin(const FinRecord& fin) {
    return fin.finTypeCode == kFinTypePerforated || fin.finTypeCode == kFinTypeSerrated;
}

PassageFlowResult ComputeSinglePhaseCoefficients(Int finSlot, Int flowMode, Int prandtlSwitch, Real flowPerWidth,
                                                 const SinglePhaseProperties& properties) {
    const FinRecord& fin = finRecords.records(finSlot);
    if (flowMode == kFlowAcrossFins && FlowCrossesFin(fin))
        return ComputeHardwayCoefficients(finSlot, flowPerWidth, properties);
    const Int mode = flowMode == kFlowAcrossFins ? kFlowAlongFins : flowMode;
    return AlongFins(fin, finSlot, mode, prandtlSwitch, flowPerWidth, properties);
}

}  // namespace pf
