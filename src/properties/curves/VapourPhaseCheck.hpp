#pragma once
// The vapour side of a two-phase data set: the diffusion volumes of the
// built-in components and of pseudo-components, and the Fuller-Schettler-
// Giddings diffusion coefficient of a gas pair. The check of a set itself,
// `CheckVapourPhaseData`, is declared with the rest of the curve layer.

#include <array>

#include "support/Types.hpp"

namespace pf {

//! Diffusion volume (Fuller's atomic and molecular volume sums) and molecular
//! weight [kg/kmol] of a built-in component, by its built-in number 1-40 (the
//! order of `kBuiltinComponents`). Fuller, Schettler and Giddings, Ind. Eng.
//! Chem. 58(5), 1966, 18-27, with the atomic volumes of Fuller, Ensley and
//! Giddings, J. Phys. Chem. 73, 1969, 3679: C 15.9, H 2.31, O 6.11, S 22.9,
//! an aromatic ring -18.3; simple molecules (water, air, hydrogen, helium,
//! nitrogen, oxygen, argon, ammonia, CO, CO2, SO2) by their tabulated volumes.
struct DiffusionTableEntry {
    const char* key;
    Real volume;
    Real molecularWeight;
};
inline constexpr Int kDiffusionTableSize = 40;
// clang-format off
inline constexpr std::array<DiffusionTableEntry, kDiffusionTableSize> kDiffusionVolumeTable{{
    {"WATER",  13.1,  18.0}, {"AIR",    19.7,  28.8}, {"HYDRO",  6.12,   2.0}, {"HELIU",  2.67,   4.0},
    {"NITRO",  18.5,  28.0}, {"OXYGE",  16.3,  32.0}, {"CHLOR",  38.4,  70.9}, {"ARGON",  16.2,  39.0},
    {"AMMON",  20.7,  17.0}, {"HCHLO",  23.3,  36.5}, {"HSULP",  27.5,  34.1}, {"CMONO",  18.0,  28.0},
    {"CDIOX",  26.7,  44.0}, {"SDIOX",  41.8,  64.0}, {"METHA",  25.1,  16.0}, {"ETHAN",  45.7,  30.0},
    {"PROPA",  66.2,  44.0}, {"BUTAN",  86.7,  58.0}, {"ISOBU",  86.7,  58.0}, {"PENTA", 107.2,  72.0},
    {"HEXAN", 127.7,  86.0}, {"HEPTA", 148.3, 100.0}, {"OCTAN", 168.8, 114.0}, {"NONAN", 189.3, 128.0},
    {"DECAN", 209.8, 142.0}, {"ETHEN",  41.1,  28.0}, {"PROPE",  61.8,  42.0}, {"BUTEN",  82.1,  56.0},
    {"BUTAD",  77.5,  54.0}, {"CYCLO", 123.1,  84.0}, {"BENZE",  91.0,  78.0}, {"TOLUE", 111.5,  92.0},
    {"METHO",  31.2,  32.0}, {"ETHOL",  51.8,  46.0}, {"ETHGL",  57.9,  62.0}, {"R12",    87.3, 121.0},
    {"R13",    81.0, 104.5}, {"R22",    68.6,  86.5}, {"R113",  138.9, 187.5}, {"R114",  132.6, 171.0},
}};
// clang-format on

//! Class codes of a pseudo-component without a built-in number (code 0 or below).
inline constexpr Int kDiffusionClassDefault = 0;  //!< V = 1.2 M
inline constexpr Int kDiffusionClassLight = -1;   //!< V = 1.5 M
inline constexpr Int kDiffusionClassHeavy = -2;   //!< V = 0.76 M
inline constexpr Int kDiffusionClassWater = -4;   //!< the volume of water
inline constexpr Int kDiffusionClassAir = -5;     //!< the volume of air

//! The diffusion volume of a component or pseudo-component. A code from 1 to
//! 40 is a built-in number: the table's volume, and its molecular weight
//! replaces `molecularWeight`. Any other code (a databank code above 40 has no
//! entry and counts as 0) estimates the volume from the molecular weight
//! [kg/kmol]: below 3 that of hydrogen, below 5 that of helium, else by the
//! class code (see kDiffusionClass...).
void GetDiffusionParameter(Int code, Real& molecularWeight, Real& volume);

//! Diffusion coefficient [m2/s] of a gas pair of molecular weights [kg/kmol]
//! and diffusion volumes at T [K] and p [Pa], by the Fuller-Schettler-Giddings
//! correlation: D = 1e-7 T^1.75 sqrt(1/M1 + 1/M2) / (P (V1^1/3 + V2^1/3)^2)
//! with P in atm (written with the pressure in bar and 1.01325e-7).
Real FullerDiffusionCoefficient(Real T_K, Real p_Pa, Real molecularWeight1, Real molecularWeight2, Real volume1,
                                Real volume2);

}  // namespace pf
