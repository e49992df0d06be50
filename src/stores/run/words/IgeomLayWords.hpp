#pragma once
// Named words of `IgeomLay`(word, layer type), the per-layer-type codes of the
// array model, with the codes they hold. Only the words the engine reads or
// writes are named; each comment gives the input item that fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIgeomLayLayers = 1;             //!< layers of the type (150.1)
inline constexpr Int kIgeomLayStreams = 2;            //!< streams of the type (150.3)
inline constexpr Int kIgeomLayGroup = 3;              //!< layer group (150.4)
inline constexpr Int kIgeomLayElements = 4;           //!< elements in the list: the last one checked
inline constexpr Int kIgeomLayFirstZoneFin = 5;       //!< fin of the first heat-transfer zone
inline constexpr Int kIgeomLayFirstPadFin = 6;        //!< first pad fin at a distributor end of the list
inline constexpr Int kIgeomLayPatternLayers = 7;      //!< layers of the type in the stacking pattern
inline constexpr Int kIgeomLayBeginningSides = 8;     //!< sides that begin at an end element of the list
inline constexpr Int kIgeomLayFirstEmptyZoneFin = 9;  //!< fin of the first empty zone
inline constexpr Int kIgeomLayKind = 10;              //!< which stream types its zones carry

}  // namespace pf
