#pragma once
// Words of the item check shared by the option and stream checks: the rule an
// omitted item follows and the quantity kinds by which a real item is judged
// and its messages listed.

#include "support/Types.hpp"

namespace pf::item {

// Rules of an omitted item; 11 classifies the item only (a screening).
inline constexpr Int kRequired = 0;
inline constexpr Int kOptional = 1;
inline constexpr Int kRealDefault = 2;
inline constexpr Int kIntegerDefault = 3;
inline constexpr Int kScreen = 11;
inline constexpr Int kScreenWithIntegerDefault = 13;  // a screening whose integer target holds its default

// Quantity kinds of real items.
inline constexpr Int kDimensionless = 0;
inline constexpr Int kTemperature = 1;             //!< [K], listed with the offset of its scale
inline constexpr Int kTemperatureDifference = 2;   //!< [K], listed without an offset
inline constexpr Int kPressure = 8;                //!< [Pa]
inline constexpr Int kSpecificEnthalpy = 9;        //!< [J/kg]
inline constexpr Int kSmallLength = 12;            //!< [m]
inline constexpr Int kHeatTransferCoefficient = 18;  //!< [W/(m2 K)]
inline constexpr Int kFoulingResistance = 19;      //!< [m2 K/W]

}  // namespace pf::item
