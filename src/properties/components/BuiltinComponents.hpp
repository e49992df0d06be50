#pragma once
// The built-in components of the legacy data-set path: 40 pure components
// known by a five-character key (their name, their formula or a synonym), with
// their numbers in the three outside property banks, and the built-in binary
// interaction parameters between pairs of them.

#include <array>
#include <string_view>

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr Int kBuiltinComponentCount = 40;
inline constexpr Int kBuiltinKeyCount = 100;
//! The built-in index of the petroleum pseudo-component ("PETRO").
inline constexpr Int kPetroleumBuiltinIndex = 0;
//! A bank number meaning "not in the bank" (DAPS bank of the petroleum key).
inline constexpr Int kNotInBank = 9999;

//! `ComponentDataSource` values that have a bank numbering.
inline constexpr Int kSourceBuiltinIndex = 3;  //!< the built-in index (the ZAK40 bank number)
inline constexpr Int kSourceDapsBank = 4;      //!< DAPS number, 9999 kept for a component not in the bank
inline constexpr Int kSourceDapsBankAlso = 5;  //!< DAPS number, 9999 given as 0
inline constexpr Int kSourceQudabBank = 7;     //!< QUDAB number

//! One built-in component: its place 1-40 is its built-in index.
struct BuiltinComponent {
    std::string_view name;     //!< key 1-40
    std::string_view formula;  //!< key 41-80
    Int daps;                  //!< number in the DAPS bank
    Int qudab;                 //!< number in the QUDAB bank
};

// clang-format off
inline constexpr std::array<BuiltinComponent, kBuiltinComponentCount> kBuiltinComponents{{
    {"WATER", "H2O",   63, 1921}, {"AIR",   "LUFT",   3,  915}, {"HYDRO", "H2",    38,  902},
    {"HELIU", "HE",   449,  913}, {"NITRO", "N2",    51,  905}, {"OXYGE", "O2",    55,  901},
    {"CHLOR", "CL2",  154,  918}, {"ARGON", "AR",   362,  914}, {"AMMON", "NH3",   70, 1911},
    {"HCHLO", "HCL",  155, 1904}, {"HSULP", "H2S",  163, 1922}, {"CMONO", "CO",    13,  908},
    {"CDIOX", "CO2",   77,  909}, {"SDIOX", "SO2",  228,  910}, {"METHA", "CH4",   41,    1},
    {"ETHAN", "C2H6",  30,    2}, {"PROPA", "C3H8",  57,    3}, {"BUTAN", "C4H10",  8,    5},
    {"ISOBU", "CCH34", 48,    4}, {"PENTA", "C5H12", 56,    7}, {"HEXAN", "C6H14", 37,   11},
    {"HEPTA", "C7H16", 35,   17}, {"OCTAN", "C8H18", 53,   27}, {"NONAN", "C9H20", 52,   46},
    {"DECAN", "C10H2", 20,   56}, {"ETHEN", "C2H4",  34,  201}, {"PROPE", "C3H6",  58,  202},
    // The formula key of butene is "64H8" as the bank lists it.
    {"BUTEN", "64H8",   9,  204}, {"BUTAD", "C4H6",   7,  303}, {"CYCLO", "C6H12", 15,  137},
    {"BENZE", "C6H6",   5,  501}, {"TOLUE", "C7H8",  61,  502}, {"METHO", "CH3OH",146, 1101},
    {"ETHOL", "C2H5O", 93, 1102}, {"ETHGL", "C2H4O", 96, 1201}, {"R12",   "CCL2F",431, 1601},
    {"R13",   "CCLF3",433, 1606}, {"R22",   "CCLF2",369, 1604}, {"R113",  "C2CL3",443, 2655},
    {"R114",  "C2CL4",435, 1609},
}};
// clang-format on

//! A synonym key (keys 81-91) and the built-in index it stands for.
struct BuiltinSynonym {
    std::string_view key;
    Int index;
};
inline constexpr std::array<BuiltinSynonym, 11> kBuiltinSynonyms{{
    {"STEAM", 1},
    {"ETHYL", 26},
    {"PROPY", 27},
    {"BUT-1", 28},
    {"BUTA-", 29},
    {"C-HEX", 30},
    {"H20", 1},
    {"MEOH", 33},
    {"ALCOH", 34},
    {"ETOH", 34},
    {"GLYCO", 35},
}};
inline constexpr std::string_view kPetroleumKey = "PETRO";

//! One built-in binary interaction parameter: key 100 x the smaller built-in
//! index + the larger, and k_ij.
struct BuiltinInteraction {
    Int key;
    Real k;
};

// clang-format off
inline constexpr std::array<BuiltinInteraction, 87> kBuiltinInteractions{{
    {305, 0.079},   {312, 0.091},   {315, -0.03},   {316, -0.173},  {313, -0.343},  {512, 0.011},
    {508, -0.002},  {506, -0.014},  {515, 0.028},   {526, 0.067},   {516, 0.032},   {513, -0.025},
    {527, 0.063},   {517, 0.085},   {509, 0.226},   {521, 0.151},   {511, 0.177},   {1215, 0.024},
    {1112, 0.062},  {608, 0.016},   {815, 0.039},   {809, 0.334},   {1526, 0.021},  {1516, -0.004},
    {1315, 0.101},  {1517, 0.012},  {1519, 0.028},  {1518, 0.023},  {1520, 0.025},  {1521, 0.036},
    {1530, 0.035},  {1522, 0.034},  {1523, 0.047},  {1524, 0.048},  {1525, 0.04},   {1626, 0.007},
    {1826, 0.102},  {2631, 0.027},  {2226, 0.017},  {1627, 0.002},  {1617, -0.003}, {1619, -0.009},
    {1618, 0.007},  {1620, 0.007},  {1621, -0.044}, {1631, 0.028},  {1630, 0.014},  {1622, 0.004},
    {1623, 0.017},  {1625, 0.015},  {1113, 0.098},  {1317, 0.128},  {1319, 0.144},  {1318, 0.145},
    {1320, 0.128},  {1321, 0.117},  {1331, 0.077},  {1330, 0.13},   {1325, 0.129},  {1336, 0.049},
    {1333, 0.017},  {113, -0.03},   {1119, 0.053},  {1727, 0.003},  {1927, -0.013}, {2728, -0.005},
    {1719, -0.009}, {1718, 0.0},    {1720, 0.025},  {1721, -0.004}, {1731, 0.02},   {1722, 0.006},
    {1725, 0.0},    {109, -0.274},  {133, -0.09},   {1819, -0.001}, {1820, 0.02},   {1821, -0.012},
    {1822, 0.001},  {2031, 0.021},  {2030, 0.001},  {2022, 0.005},  {2131, 0.011},  {2130, -0.006},
    {2122, -0.001}, {2231, 0.002},  {2331, 0.004},
}};
// clang-format on

//! The five-character key of table position `position` (1-100): names 1-40,
//! formulas 41-80, synonyms 81-91, blank 92-99, "PETRO" 100; blank-padded.
FixedText<5> BuiltinComponentKey(Int position);

//! The bank number of a component by its `ComponentDataSource` and its name:
//! the five characters from the name's first non-blank character among
//! positions 1-19 (blanks beyond the name's end) are looked up among the 100
//! keys. Source 3 gives the built-in index, 4 and 5 the DAPS number, 7 the
//! QUDAB number; an unknown name, a blank name or another source gives 0. The
//! petroleum key gives 9999 ("not in the bank") with source 4 only, else 0.
void LookupBuiltinComponent(Int dataSource, const FixedText<20>& name, Int& bankNumber);

//! For every pair i < j of component sets first..last whose data source is 3,
//! the built-in k_ij of their built-in indices `builtin(i)`, `builtin(j)` goes
//! into k(i, j) and k(j, i); pairs without a built-in value keep theirs.
void SetBuiltinInteractionParameters(Int first, Int last, const IntArray1<kComponentSetCapacity>& builtin,
                                     const IntArray1<kComponentSetCapacity>& dataSource,
                                     RealArray2<kComponentSetCapacity, kComponentSetCapacity>& k);

}  // namespace pf
