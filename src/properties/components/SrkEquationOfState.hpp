#pragma once
// The Soave-Redlich-Kwong cubic equation of state with the one-fluid mixing
// rule (a = sum z_i z_j (1 - k_ij) sqrt(a_i a_j), b_ij = (b_i + b_j)/2), the
// property package's one equation of state: molar volumes of a phase, ln of
// the fugacity coefficients and the molar enthalpy departure. The components
// are run components (component sets) first to last, with their critical
// temperature, critical pressure, acentric factor and k_ij read from the
// property work arrays; every composition and result array is indexed by
// component set. Units: K, Pa, m3/kmol, J/kmol; compositions mole fractions.
// Nothing here logs a message or writes a store, and nothing allocates.

#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! A value per component set.
using ComponentReals = RealArray1<PropertyWorkArrays::Components>;
//! The pair parameters a_ij [Pa m6/kmol2] or b_ij [m3/kmol] by component set.
using SrkPairMatrix = RealArray2<PropertyWorkArrays::Components, PropertyWorkArrays::Components>;

//! The kind of volume root a phase found (the root code).
inline constexpr Int kSrkLiquidLikeRoot = 1;  //!< one real root, liquid-like
inline constexpr Int kSrkVapourLikeRoot = 2;  //!< one real root, vapour-like
inline constexpr Int kSrkThreeRoots = 3;      //!< three real roots

//! What SolveCubicRoots found.
inline constexpr Int kCubicOneRealRoot = 1;     //!< roots(1) real; roots(2) +- i roots(3) the complex pair
inline constexpr Int kCubicThreeRealRoots = 3;  //!< roots(1..3) real, ascending
//! The value of a root the equation does not have (a quadratic or linear one).
inline constexpr Real kAbsentRoot = 1.0e25;

//! The root choices of ComputeSrkDepartures.
inline constexpr Int kSrkVapourRootOrIdealGas = 2;  //!< the vapour root; below 100 Pa the ideal gas
inline constexpr Int kSrkLiquidRoot = 3;
//! The detail of ComputeSrkDepartures that returns the volume alone.
inline constexpr Int kSrkVolumeOnly = 1;

//! The pair matrices A and B of components first to last at T_K, the mixture
//! parameters a and b of composition z (the pairs where both fractions are
//! at least 1e-10) and the smallest and largest molar volume [m3/kmol] of the
//! cubic at T_K and P_Pa, with the root code. With one real root both volumes
//! are that root, liquid-like when T lies below the mixture's pseudo-critical
//! temperature and the root below its pseudo-critical volume. A composition
//! with no fraction at or above 1e-10 has a = b = 0: both volumes are then the
//! ideal gas's R T/P and the root code is vapour-like.
void SolveSrkCompressibility(Int first, Int last, Real T_K, Real P_Pa, const ComponentReals& z, Real& smallVolume,
                             Real& largeVolume, Real& a, Real& b, SrkPairMatrix& A, SrkPairMatrix& B, Int& rootCode);

//! The real roots of c(1) + c(2) V + c(3) V^2 + c(4) V^3 = 0 (a quadratic or
//! a linear equation when the leading coefficients are below 1e-35, the
//! missing roots then kAbsentRoot): code kCubicThreeRealRoots with the roots
//! ascending, or kCubicOneRealRoot with the real root in roots(1) and the
//! complex pair roots(2) +- i roots(3).
void SolveCubicRoots(const RealArray1<4>& c, RealArray1<3>& roots, Int& code);

//! ln of the fugacity coefficient of components first to last in the phase of
//! composition z at T_K, P_Pa and molar volume V, with a, b, A and B as
//! SolveSrkCompressibility gave them for the same T_K and z. A phase with
//! b = 0 (no component at or above 1e-10) is the ideal gas: ln phi = 0.
void ComputeSrkFugacity(Int first, Int last, Real T_K, Real P_Pa, Real V, const ComponentReals& z, Real a, Real b,
                        const SrkPairMatrix& A, const SrkPairMatrix& B, ComponentReals& lnPhi);

//! The molar enthalpy departure H - H(ideal gas) [J/kmol] of the phase of
//! composition z at T_K, P_Pa and molar volume V; 0 when no fraction lies
//! above 1e-10.
void ComputeSrkEnthalpyDeparture(Int first, Int last, Real T_K, Real P_Pa, Real V, const ComponentReals& z, Real& H);

//! The molar volume [m3/kmol] of the liquid root (root choice kSrkLiquidRoot)
//! or of the vapour root (any other; kSrkVapourRootOrIdealGas gives the ideal
//! gas's R T/P below 100 Pa, with no departure), and unless detail is
//! kSrkVolumeOnly the enthalpy departure H [J/kmol] and its change over the
//! last kelvin, dH = H(T) - H(T - 1 K) [J/kmol]. H and dH are 0 otherwise.
void ComputeSrkDepartures(Int first, Int last, Int rootChoice, Int detail, Real T_K, Real P_Pa, const ComponentReals& z,
                          Real& V, Real& H, Real& dH);

}  // namespace pf
