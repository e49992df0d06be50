#include "simulation/solver/EvaluateStreamPropertySet.hpp"

#include "properties/state/StreamPhaseProperties.hpp"

namespace pf {

namespace {

//! The phase code of the request: no particular phase, which the evaluation
//! reads as the liquid.
constexpr Int kNoParticularPhase = 0;
//! The tables read with straight lines (viscosity in its logarithm).
constexpr Int kStraightLines = 0;
constexpr Int kWanted = 1;

}  // namespace

void EvaluateStreamPropertySet(Int stream, Real temperature, Real pressure, Int& status, RealArray1<5>& results) {
    EvaluateStreamProperties(stream, kStraightLines, kNoParticularPhase, temperature, pressure, kWanted, kWanted,
                             kWanted, kWanted, kWanted, results(kValueDensity), results(kValueSpecificHeat),
                             results(kValueViscosity), results(kValueConductivity), results(kValueFifth), status);
}

}  // namespace pf
