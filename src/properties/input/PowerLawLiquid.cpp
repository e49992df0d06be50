#include <algorithm>
#include <cmath>
#include <span>

#include "properties/input/PropertyInputChecks.hpp"
#include "properties/state/InterpolateTable1D.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

constexpr Real kNewtonianBand = 0.001;
constexpr Real kNewtonianConsistency = 0.01;
constexpr Real kNewtonianExponent = 1.0;
constexpr Int kConsistencyWord = 1;
constexpr Int kExponentWord = 2;

//! A at word 1 and n at word 2 of a set's power-law table, at T.
void ReadPowerLawTable(Int set, Real T, Real& A, Real& n) {
    PropertyWorkArrays& w = propertyWorkArrays();
    const Int points = std::clamp<Int>(w.LiquidPointCount(set), 0, PropertyWorkArrays::TablePoints);
    if (points < 1) return;
    const auto column = [&](auto& table, Int word) {
        return std::span<const Real>(&table(1, word, set), PropertyWorkArrays::TablePoints);
    };
    const std::span<const Real> temperatures = column(w.LiquidTable, kTableTemperature);
    Real slope = 0.0;
    Int status = 0;
    // The limited cubic inside the table (a straight line between two
    // points), the end value held beyond it.
    const Int method = kInterpolateLimitedCubic + kInterpolateHoldEnds;
    InterpolateTable1D(1, points, temperatures, column(w.NonNewtonianParameters, kConsistencyWord), {}, method, T, A,
                       slope, status);
    InterpolateTable1D(1, points, temperatures, column(w.NonNewtonianParameters, kExponentWord), {}, method, T, n,
                       slope, status);
}

}  // namespace

// The power-law liquid in a duct (Metzner and Reed, AIChE J. 1 (1955) 434):
// apparent viscosity K' (8V/D)^(n-1) with K' = K ((3n + 1)/(4n))^n and
// V = G/rho, which is 0.125 K ((6n + 2)/n)^n (G/(rho D))^(n-1).
void ComputePowerLawApparentViscosity(Real G, Real D, Real K, Real n, FluidPropertyRecord& fluid, Real& Re, Real& Pr) {
    Real viscosity = fluid(kFluidViscosity);
    if (std::fabs(n - 1.0) >= kNewtonianBand) {
        const Real consistency = 0.125 * K * std::pow((6.0 * n + 2.0) / n, n);
        const Real shear = G / (fluid(kFluidDensity) * D);
        viscosity = consistency * std::pow(shear, n - 1.0);
        fluid(kFluidViscosity) = viscosity;
    }
    Re = G * D / viscosity;
    Pr = viscosity * fluid(kFluidSpecificHeat) / fluid(kFluidConductivity);
}

void InterpolatePowerLawParameters(Int stream, Real p, Real T, Real& A, Real& n) {
    if (stream < 1 || stream > PropertyWorkArrays::Streams) return;
    PropertyWorkArrays& w = propertyWorkArrays();
    if (w.NewtonianFlag(stream) == 1) {
        A = kNewtonianConsistency;
        n = kNewtonianExponent;
        return;
    }
    Int phase = kLevelsLiquidUnchecked;
    Int lo = 0;
    Int hi = 0;
    Int status = 0;
    LocatePressureLevels(stream, p, phase, lo, hi, status);
    // A stream without liquid levels leaves A and n as they were.
    if (lo < 1 || lo > PropertyWorkArrays::DataSets) return;
    ReadPowerLawTable(lo, T, A, n);
    if (hi == lo || hi < 1 || hi > PropertyWorkArrays::DataSets) return;
    Real Ahi = A;
    Real nhi = n;
    ReadPowerLawTable(hi, T, Ahi, nhi);
    const Real span = w.LevelPressure(hi) - w.LevelPressure(lo);
    const Real weight = span != 0.0 ? std::clamp((std::fabs(p) - w.LevelPressure(lo)) / span, 0.0, 1.0) : 0.0;
    A = (1.0 - weight) * A + weight * Ahi;
    n = (1.0 - weight) * n + weight * nhi;
}

}  // namespace pf
