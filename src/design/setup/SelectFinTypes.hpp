#pragma once
// The fin types of a design: every stream's main and distributor fins, strong
// enough for its design pressure.

#include "design/DesignArrays.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The per-stream fin lists of the exchanger block; column 1 holds a stream's
//! main fin: positive a fin number, 0 for the design to choose, negative minus
//! the fin type to choose.
using StreamFinLists = IntArray2<kStreamCapacity, 6>;

//! Service codes of a fin: a distributor pad, a main fin, a main fin of a
//! vaporising stream.
inline constexpr Int kDistributorService = 0;
inline constexpr Int kSinglePhaseService = 1;
inline constexpr Int kVaporisingService = 2;

//! Gives streams 1..streamCount a main fin (column 1 of `streamFins` and the
//! main-fin positions of `distributors`) and the two pads of their inlet and
//! outlet distributors: fins given completely are kept, fins named but
//! incomplete are completed, missing fins chosen. Fins are sized for the
//! stream's design pressure, raised to 70 % of the highest. Writes the fin
//! type data. Returns at once when an error is counted after a fin is chosen
//! (ERROR 61 at the 21st fin number); a fin that cannot be made strong enough
//! is kept with warning 370. The decisions go to the trace unit when it is
//! positive.
void SelectFinTypes(PrintControl& pc, Int traceUnit, Int streamCount, Int exchangerMetal,
                    const DesignStreamReals& designPressure, const DesignStreamReals& foulingResistance,
                    const DesignStreamReals& inletQuality, const DesignStreamReals& outletQuality,
                    const DesignStreamReals& streamFinHeight, StreamFinLists& streamFins,
                    DistributorGeometry& distributors, RunStatus& status);

//! Chooses or completes one fin of `stream` for `serviceCode` at the fin
//! design pressure [Pa] and the stream's fin height [m] and fouling
//! resistance [m2 K/W]; `allowableStress` [Pa] is that of the fin metal.
//! finNumber in: positive completes that fin number, 0 chooses, negative
//! chooses a fin of type -finNumber; out: the fin number used (a new one, or
//! an equal fin within 1 %). Type, then frequency, then the thinnest standard
//! thickness with thickness x frequency above P / (S (1 - h)), h the hole
//! fraction of a perforated fin.
void SelectStreamFin(PrintControl& pc, Int traceUnit, Int stream, Int metalCode, Int serviceCode,
                     Real finDesignPressure, Real streamFinHeight, Real foulingResistance, Real allowableStress,
                     Int& finNumber, RunStatus& status);

//! The allowable fin stress of a metal code 1 to 3 [Pa].
Real AllowableFinStress(Int metalCode);

}  // namespace pf
