#pragma once
// Named words of `PipeworkCodes`(word, pipework set), the codes of the
// thermosiphon pipework sets of the array model. Only the words the engine
// reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kPipeworkStream = 1;              //!< the stream of the set (720.1)
inline constexpr Int kPipeworkKind = 2;                //!< 1: the pipework of a thermosiphon circuit
inline constexpr Int kPipeworkInletElementCount = 7;   //!< inlet pipe elements, 0 to 10 (line 721)
inline constexpr Int kPipeworkOutletElementCount = 8;  //!< outlet pipe elements, 0 to 10 (line 722)

// Pipework kinds (kPipeworkKind).
inline constexpr Int kThermosiphonPipework = 1;

}  // namespace pf
