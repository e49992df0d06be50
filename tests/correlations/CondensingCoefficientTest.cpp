// The condensing coefficient: Boyko-Kruzhilin's shear-enhanced coefficient,
// the gravity film by film Reynolds number and Kapitza number, the shear
// corrections, the combinations of the regimes, and the mixture correction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "correlations/CondensingCoefficient.hpp"
#include "correlations/PipeFlow.hpp"
#include "tests/common/SaturatedWaterState.hpp"

namespace pf {
namespace {

using fixtures::SaturatedWaterAt5Bar;

constexpr Real kDh = 0.002;       // [m]
constexpr Real kMuL = 1.8025e-4;  // the fixture's liquid viscosity [Pa s]
constexpr Real kQuality = 0.3;

struct Condensing {
    Int regime = kCondensingGravityFilm;
    Int mixtureSwitch = kMixtureWeightingOn;
    Real G = 200.0;
    Real frictionGradient = 0.0;
    Real hLo = 3000.0;
    Real hV = 200.0;
    LocalStreamState state = SaturatedWaterAt5Bar(kQuality);
};

Real Evaluate(const Condensing& c) {
    Real h = 0.0;
    ComputeCondensingCoefficient(c.regime, c.mixtureSwitch, c.G, kDh, c.state, c.frictionGradient, c.hLo, c.hV, h);
    return h;
}

//! A case at film Reynolds number G Dh (1.00001 - x) / muL = re.
Condensing AtFilmReynolds(Int regime, Real re, Real muL = kMuL) {
    Condensing c;
    c.regime = regime;
    c.state(lss::LiquidViscosity) = muL;
    c.G = re * muL / (kDh * (1.00001 - kQuality));
    return c;
}

// Regime 1 is Boyko and Kruzhilin's: hLO sqrt(1 + x (rhoL/rhoV - 1)).
TEST(ShearEnhanced, IsBoykoAndKruzhilins) {
    const struct {
        Real x, factor;
    } points[] = {{0.0, 1.0}, {0.5, std::sqrt(50.5)}, {1.0, 10.0}};  // sqrt(50.5) = 7.106
    for (const auto& p : points) {
        Condensing c;
        c.regime = kCondensingShearEnhanced;
        c.state = SaturatedWaterAt5Bar(p.x);
        c.state(lss::VapourDensity) = 915.28 / 100.0;
        EXPECT_NEAR(Evaluate(c), 3000.0 * p.factor, 1.0e-10) << "x " << p.x;
    }
    // Without hLO: Dittus-Boelter's for the whole flow as liquid.
    Condensing none;
    none.regime = kCondensingShearEnhanced;
    none.hLo = 0.0;
    Condensing given = none;
    given.hLo = DittusBoelterCoefficient(200.0 * kDh / kMuL, kMuL * 4315.1 / 0.68062, 0.68062, kDh);
    EXPECT_DOUBLE_EQ(Evaluate(none), Evaluate(given));
}

// The gravity film's Nusselt number by the film Reynolds number, times the
// reference kL (rhoL (rhoL - rhoV) g / muL^2)^(1/3); values from an
// independent evaluation of the formulas (Python, once). The fixture's
// Kapitza number gives the wavy-laminar limit Re1 = 1982 and the turbulent
// Re2 = 6904; the Prandtl-only forms give 2256 and 6471 (PrL 1.143).
struct FilmCase {
    const char* label;
    Int regime;
    Real re;
    Real surfaceTension;
    Real h;
    Real muL = kMuL;
};

void PrintTo(const FilmCase& c, std::ostream* os) { *os << c.label; }

const FilmCase kFilmCases[] = {
    // Nusselt's local laminar film 1.1 Re^-0.333 below Re 30.
    {"LaminarAtFilmReynolds25", kCondensingGravityFilm, 25.0, 0.048349, 16192.78501513749},
    // Regime 2 keeps the laminar form at any Reynolds number.
    {"LaminarFormOfRegime2AtRe1000", kCondensingLaminarFilmShear, 1000.0, 0.048349, 4740.6246767901521},
    {"WavyLaminarAtRe1000", kCondensingGravityFilm, 1000.0, 0.048349, 7111.556801668454},
    {"WavyLaminarBelowItsLimit", kCondensingGravityFilm, 1500.0, 0.048349, 6504.6600806470205},
    // Re 2100: past the Kapitza limit 1982 (held at 0.756 Re1^-0.22), below
    // the Prandtl-only 2256 (still 0.756 Re^-0.22).
    {"HeldAtTheKapitzaLimit", kCondensingGravityFilm, 2100.0, 0.048349, 6117.7846851660515},
    {"PrandtlOnlyLimitAtTheLeastSurfaceTension", kCondensingGravityFilm, 2100.0, 1.0e-4, 6040.5493720842978},
    {"PrandtlOnlyLimitWithoutSurfaceTension", kCondensingGravityFilm, 2100.0, 5.0e-5, 6040.5493720842978},
    // Re 6600: below the Kapitza form's turbulent limit 6904, above the
    // Prandtl-only 6471 (Chun and Seban's 0.0038 Re^0.4 Pr^0.65).
    {"BelowTheKapitzaTurbulentLimit", kCondensingGravityFilm, 6600.0, 0.048349, 6117.7846851660515},
    {"TurbulentPastThePrandtlOnlyLimit", kCondensingGravityFilm, 6600.0, 5.0e-5, 6007.8487272092307},
    // Either side of the Kapitza form's turbulent limit 2.308e5 K^0.11 PrL^-1.625 = 6904.
    {"JustBelowTheKapitzaTurbulentLimit", kCondensingGravityFilm, 6890.0, 0.048349, 6117.7846851660515},
    {"JustAboveTheKapitzaTurbulentLimit", kCondensingGravityFilm, 6918.0, 0.048349, 6122.004405725118},
    // A liquid ten times as viscous (PrL 10), Prandtl-only limits: Re1 = 551
    // lies above Re3 = 5100 PrL^-1.05 = 454.5, so the film turns turbulent at Re3.
    {"WavyJustBelowRe3", kCondensingGravityFilm, 452.0, 5.0e-5, 1994.411618074954, 0.0015772983244884244},
    {"TurbulentJustAboveRe3", kCondensingGravityFilm, 457.0, 5.0e-5, 1991.4689165896366, 0.0015772983244884244},
    // Codes that name no regime take the gravity film alone.
    {"CodeZeroIsTheGravityFilm", 0, 1000.0, 0.048349, 7111.556801668454},
    // The shear-controlled film cpL sqrt(rhoL tau) / T+ at a friction
    // gradient of -1000 Pa/m, in each band of its film thickness.
    {"ShearControlledThinFilm", kCondensingShearControlled, 25.0, 0.048349, 22847.59964949745},
    {"ShearControlledBufferLayer", kCondensingShearControlled, 500.0, 0.048349, 7563.7686054190372},
    {"ShearControlledTurbulentFilm", kCondensingShearControlled, 3000.0, 0.048349, 5502.4578670406463},
};

class GravityAndShearFilms : public ::testing::TestWithParam<FilmCase> {};

TEST_P(GravityAndShearFilms, FollowTheFilmReynoldsNumber) {
    const FilmCase& f = GetParam();
    Condensing c = AtFilmReynolds(f.regime, f.re, f.muL);
    c.state(lss::LiquidSurfaceTension) = f.surfaceTension;
    if (f.regime == kCondensingShearControlled) c.frictionGradient = -1000.0;
    EXPECT_NEAR(Evaluate(c), f.h, 1.0e-11 * f.h);
}

INSTANTIATE_TEST_SUITE_P(Cases, GravityAndShearFilms, ::testing::ValuesIn(kFilmCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(GravityFilm, LaminarFormIsNusseltsLocalFilm) {
    // Re 25: 1.1 Re^-0.333 kL (rhoL (rhoL - rhoV) g / muL^2)^(1/3), with the
    // exponents as the correlation takes them.
    const Real reference = 0.68062 * std::pow(915.28 * (915.28 - 2.6681) * 9.81 / (kMuL * kMuL), 0.33333);
    EXPECT_NEAR(Evaluate(AtFilmReynolds(kCondensingGravityFilm, 25.0)), 1.1 * std::pow(25.0, -0.333) * reference,
                1.0e-9 * reference);
}

// The combinations, at film Reynolds numbers across the bands, pure fluid.
TEST(CondensingRegimes, CombineTheirParts) {
    for (Real re : {25.0, 500.0, 3000.0, 8000.0}) {
        SCOPED_TRACE(re);
        Condensing film = AtFilmReynolds(kCondensingGravityFilm, re);
        const Real hF = Evaluate(film);
        Condensing shear = film;
        shear.regime = kCondensingShearEnhanced;
        const Real hSh = Evaluate(shear);
        Condensing c = film;
        c.regime = kCondensingLargerOfFilmAndShear;
        EXPECT_DOUBLE_EQ(Evaluate(c), std::max(hF, hSh));
        c.regime = kCondensingFilmOrMean;
        EXPECT_DOUBLE_EQ(Evaluate(c), std::max(hF, std::max((hF + hSh) / 2.0, c.hLo)));
        // With a wall shear: root-sum-square of the film and the shear-controlled film.
        c.frictionGradient = -2000.0;
        film.frictionGradient = -2000.0;
        c.regime = kCondensingShearControlled;
        const Real hS = Evaluate(c);
        c.regime = kCondensingFilmRootSumSquare;
        EXPECT_NEAR(Evaluate(c), std::sqrt(hF * hF + hS * hS), 1.0e-12 * hF);
        EXPECT_DOUBLE_EQ(Evaluate(film), hF);  // the gravity film alone reads no shear
    }
}

TEST(CondensingRegimes, MeanOfFilmAndShearNeverBelowTheLiquidOnlyCoefficient) {
    // x 1e-4: hSh is hardly above hLO, the film far below it.
    Condensing c;
    c.regime = kCondensingFilmOrMean;
    c.state = SaturatedWaterAt5Bar(1.0e-4);
    c.hLo = 1.0e5;
    EXPECT_EQ(Evaluate(c), 1.0e5);
}

// The shear correction of the film, hF y with y^3 = K' y + 1 and
// K' = 1.5 tau hF / (kL (rhoL - rhoV) g), tau = Dh |dp/dz| / 4.
TEST(CondensingRegimes, ShearCorrectionSolvesItsCubic) {
    for (Real re : {500.0, 3000.0}) {
        SCOPED_TRACE(re);
        Condensing c = AtFilmReynolds(kCondensingFilmShear, re);
        const Real hF = Evaluate(c);  // no shear: the film unchanged
        EXPECT_DOUBLE_EQ(hF, Evaluate(AtFilmReynolds(kCondensingGravityFilm, re)));
        c.frictionGradient = -20000.0;
        const Real y = Evaluate(c) / hF;
        const Real K = 1.5 * (kDh * 20000.0 / 4.0) * hF / (0.68062 * (915.28 - 2.6681) * 9.81);
        EXPECT_GT(y, 1.0);
        // Successive substitution to 1 % between steps: the cubic to 3 %.
        EXPECT_NEAR(y * y * y, K * y + 1.0, 0.03 * y * y * y);
    }
}

// The mixture correction 1/h = 1/h' + Z W / hV (Silver; Bell and Ghaly),
// Z = x cpV dT/dh, W = 0.8 J + 0.2 with J = x cpV / ((1 - x) cpL + x cpV), or
// W = 1 with the mixture switch off; none below dT/dh 1e-10.
TEST(MixtureCorrection, AddsTheVapourSideResistance) {
    Condensing c;
    c.regime = kCondensingShearEnhanced;
    const Real pure = Evaluate(c);
    EXPECT_NEAR(pure, 30537.242099674921, 1.0e-9);
    c.state(lss::TemperatureEnthalpySlope) = 0.99e-10;
    EXPECT_EQ(Evaluate(c), pure);
    c.state(lss::TemperatureEnthalpySlope) = 1.0e-10;
    EXPECT_LT(Evaluate(c), pure);

    c.state(lss::TemperatureEnthalpySlope) = 2.0e-5;
    const Real Z = kQuality * 2412.7 * 2.0e-5;
    const Real J = kQuality * 2412.7 / ((1.0 - kQuality) * 4315.1 + kQuality * 2412.7);
    EXPECT_NEAR(Evaluate(c), 1.0 / (1.0 / pure + Z * (0.8 * J + 0.2) / 200.0), 1.0e-9);
    EXPECT_NEAR(Evaluate(c), 17118.472365638128, 1.0e-9);
    c.mixtureSwitch = kMixtureWeightingOff;
    EXPECT_NEAR(Evaluate(c), 1.0 / (1.0 / pure + Z / 200.0), 1.0e-9);
    // Without a vapour coefficient: Dittus-Boelter's at ReV = (x + 1e-5) G Dh / muV.
    c.mixtureSwitch = kMixtureWeightingOn;
    c.hV = 0.0;
    const Real hV = DittusBoelterCoefficient((kQuality + 1.0e-5) * 200.0 * kDh / 1.4024e-5,
                                             2412.7 * 1.4024e-5 / 0.030571, 0.030571, kDh);
    EXPECT_NEAR(Evaluate(c), 1.0 / (1.0 / pure + Z * (0.8 * J + 0.2) / hV), 1.0e-9);
}

}  // namespace
}  // namespace pf
