// Prints the engine's two-phase coefficients at the states read from standard
// input, for tools/correlation-departures, which sets them beside the
// published forms of the correlations. One state a line, SI units:
//   p T x rhoL rhoV muL muV kL kV cpL cpV sigma hlv dTdlnp G Dh dTsat tau
// (a pure fluid: bubble and dew point at T, dT/dh 0; dTsat the wall
// superheat, tau the wall shear stress of the shear-controlled film). One
// line out per state:
//   FZ SA hLo F film shear alpha S
// the Forster-Zuber and Stephan-Abdelsalam nucleate parts [W/(m2 K)] at the
// superheat, the whole flow as liquid hLo (Dittus-Boelter) and the two-phase
// multiplier F of the convective part (Steiner-Taborek), the gravity film and
// the shear-controlled film [W/(m2 K)], the void fraction and velocity ratio
// of vertical upflow.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "correlations/BoilingCoefficient.hpp"
#include "correlations/CondensingCoefficient.hpp"
#include "correlations/PipeFlow.hpp"
#include "properties/state/LocalStreamState.hpp"

int main() {
    using namespace pf;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        Real p, T, x, rhoL, rhoV, muL, muV, kL, kV, cpL, cpV, sigma, hlv, dTdlnp, G, Dh, dTsat, tau;
        if (!(in >> p >> T >> x >> rhoL >> rhoV >> muL >> muV >> kL >> kV >> cpL >> cpV >> sigma >> hlv >> dTdlnp >>
              G >> Dh >> dTsat >> tau))
            continue;
        LocalStreamState s{FillWith, NotGivenReal};
        s(lss::LiquidDensity) = rhoL;
        s(lss::LiquidSpecificHeat) = cpL;
        s(lss::LiquidViscosity) = muL;
        s(lss::LiquidConductivity) = kL;
        s(lss::LiquidSurfaceTension) = sigma;
        s(lss::BubbleTempPressureSlope) = dTdlnp;
        s(lss::EffectiveLatentHeat) = hlv;
        s(lss::VapourDensity) = rhoV;
        s(lss::VapourSpecificHeat) = cpV;
        s(lss::VapourViscosity) = muV;
        s(lss::VapourConductivity) = kV;
        s(lss::BubbleTemperature) = T;
        s(lss::DewTemperature) = T;
        s(lss::Pressure) = p;
        s(lss::Temperature) = T;
        s(lss::VapourFraction) = x;
        s(lss::TemperatureEnthalpySlope) = 0.0;

        // The liquid coefficient of the liquid flow, by Dittus-Boelter, as
        // the engine takes it when none is given.
        const Real hL = DittusBoelterCoefficient(G * Dh * (1.0 - x) / muL, muL * cpL / kL, kL, Dh);
        const Real hV = DittusBoelterCoefficient(G * Dh * x / muV, muV * cpV / kV, kV, Dh);
        auto boil = [&](Int method) {
            Real q = 0.0;
            Real Tw = T + dTsat;
            BoilingResult r;
            Int status = 0;
            ComputeBoilingCoefficient({kBoilingWallTemperatureGiven, method}, G, Dh, 1.0, q, Tw, 0.0, hL, hV, 0.0, s, r,
                                      status);
            return r;
        };
        const BoilingResult chen = boil(kBoilingChen);
        const BoilingResult sa = boil(kBoilingStephanAbdelsalam);
        const Real hLo = hL / std::pow(1.0 - x, 0.8);

        Real film = 0.0;
        ComputeCondensingCoefficient(kCondensingGravityFilm, kMixtureWeightingOn, G, Dh, s, 0.0, hLo, hV, film);
        Real shear = 0.0;
        ComputeCondensingCoefficient(kCondensingShearControlled, kMixtureWeightingOn, G, Dh, s, 4.0 * tau / Dh, hLo, hV,
                                     shear);
        Real S = 0.0, alpha = 0.0;
        Int flag = 0;
        ComputeVoidFraction(G, x, rhoL, rhoV, muL, muV, Dh, 1.0, S, alpha, flag);
        std::printf("%.10g %.10g %.10g %.10g %.10g %.10g %.10g %.10g\n", chen.nucleate, sa.nucleate, hLo,
                    sa.convective / hLo, film, shear, alpha, S);
    }
    return 0;
}
