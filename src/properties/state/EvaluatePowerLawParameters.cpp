// The power-law parameters of a non-Newtonian liquid at a pressure and
// temperature, from the data sets' line-305 input (reference shear rate and
// one or two exponents).
#include <cmath>

#include "properties/state/TransferDataAtPressure.hpp"
#include "properties/state/TransferLevelChoice.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

//! Non-Newtonian codes of a data set's input.
constexpr Int kNewtonian = 0;
constexpr Int kPowerLaw = 1;
constexpr Int kTwoExponents = 2;
//! A liquid table narrower than this [K] has one exponent.
constexpr Real kNarrowTable_K = 0.1;
//! A shear rate [1/s] above this asks for the apparent viscosity.
constexpr Real kApparentViscosityShear = 1.0e19;

Int NonNewtonianCode(Int set) { return propertyInputStore().Line305Code(set); }

struct PowerLaw {
    Real consistency = 0.0;
    Real exponent = 1.0;
};

//! The parameters of one level at T; a Newtonian level has exponent 1 and the
//! viscosity as its consistency.
PowerLaw ReadLevel(Int set, Real T, Real viscosity) {
    const Work& w = propertyWorkArrays();
    const PropertyInputStore& in = propertyInputStore();
    const Int code = NonNewtonianCode(set);
    if (code == kNewtonian) return {viscosity, 1.0};
    const Int n = w.LiquidPointCount(set);
    const Real T1 = w.LiquidTable(1, 1, set);
    const Real Tn = n >= 1 && n <= Work::TablePoints ? w.LiquidTable(n, 1, set) : T1;
    const bool second = T > T1 && std::abs(Tn - T1) >= kNarrowTable_K && code == kTwoExponents && T > Tn;
    PowerLaw r;
    r.exponent = in.Line305Values(second ? kLine305SecondExponent : kLine305FirstExponent, set);
    r.consistency = viscosity / std::pow(in.Line305Values(kLine305ShearRate, set), r.exponent - 1.0);
    return r;
}

}  // namespace

void EvaluatePowerLawParameters(Int stream, Real p, Real T, Real shear, Real& viscosity, Real& consistency,
                                Real& exponent) {
    const Work& w = propertyWorkArrays();
    exponent = 1.0;
    consistency = viscosity;
    if (stream < 1 || stream > Work::Streams) return;
    Int l1 = w.StreamLevelRange(kRangeFirstLiquidSet, stream);
    Int l2 = w.StreamLevelRange(kRangeLastLiquidSet, stream);
    // A stream without liquid data is taken as Newtonian.
    if (l1 < 1 || l2 < 1) return;
    if (NonNewtonianCode(l1) == kNewtonian && NonNewtonianCode(l2) == kPowerLaw) l1 = l2;
    if (NonNewtonianCode(l1) == kPowerLaw && NonNewtonianCode(l2) == kNewtonian) l2 = l1;
    if (NonNewtonianCode(l1) == kNewtonian && NonNewtonianCode(l2) == kNewtonian) return;

    const TransferLevels c = ChoosePowerLawLevels(l1, l2, p);
    PowerLaw r = ReadLevel(c.i1, T, viscosity);
    if (c.i2 != c.i1) {
        const PowerLaw r2 = ReadLevel(c.i2, T, viscosity);
        r.consistency += c.wp * (r2.consistency - r.consistency);
        r.exponent += c.wp * (r2.exponent - r.exponent);
    }
    consistency = r.consistency;
    exponent = r.exponent;
    if (std::abs(shear) > kApparentViscosityShear) viscosity = consistency * std::pow(std::abs(shear), exponent);
}

}  // namespace pf
