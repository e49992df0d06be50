#pragma once
// Named words of `AgeomPF`, the exchanger-block geometry of the array model
// [m]. Only the words the engine reads or writes are named; each comment gives
// the input item that fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAgeomPFCoreLength = 1;               //!< (104.4)
inline constexpr Int kAgeomPFCoreWidth = 2;                //!< (104.5)
inline constexpr Int kAgeomPFSideBarWidth = 4;             //!< (103.3)
inline constexpr Int kAgeomPFEffectiveWidth = 5;           //!< (103.1)
inline constexpr Int kAgeomPFPartingSheetThickness = 6;    //!< (103.2)
inline constexpr Int kAgeomPFCapSheetThickness = 7;        //!< (104.3)
inline constexpr Int kAgeomPFKettleDiameter = 11;          //!< internal diameter of a kettle (123.1)
inline constexpr Int kAgeomPFKettleExchangerHeight = 12;   //!< height of the exchanger in the kettle (123.2)
inline constexpr Int kAgeomPFKettleLiquidHeight = 15;      //!< (123.5)
inline constexpr Int kAgeomPFHeatTransferLength = 23;      //!< heat-transfer length [m] (Exch_LengthHeatTransfer)

}  // namespace pf
