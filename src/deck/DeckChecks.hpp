#pragma once
// The stand-alone deck checks: the items of one run's deck, as the deck reader
// left them in the deck store, checked item by item with the printed value
// check and written, converted to SI, straight into the calculation stores.
// They run in this order, with the caller's settings between them: the option
// items (which end with the exchanger items), the stream process items, the
// stream geometry items, the fin items. Each check sets word 7 of the print
// control to the unit system of the deck block whose values it checks.

#include <string_view>

#include "stores/Capacities.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! The five-character program names the checks branch on.
inline constexpr std::string_view kNameMultiStream = "DARV2";
inline constexpr std::string_view kNameMultiLayer = "TAVU2";
inline constexpr std::string_view kNameCrossflow = "WOTH2";
inline constexpr std::string_view kNameDesign = "ZEBL1";

//! The option lines 020 to 023 with the presets of every option word, then the
//! exchanger items.
void CheckDeckOptionItems(PrintControl& pc, const FixedText<5>& programName, RunStatus& status);

//! The exchanger lines 102 to 106, 112 and 121 to 123.
void CheckDeckExchangerItems(PrintControl& pc, const FixedText<5>& programName, RunStatus& status);

//! The stream process lines 202 to 207 of every PROC block. `streamCount` is -1
//! on entry for a design run (else 0) and holds the number of PROC blocks
//! examined on return. A `metalCode` above 1 raises the expected temperatures.
void CheckDeckStreamProcessItems(PrintControl& pc, Int& streamCount, Int metalCode, RunStatus& status);

//! The substream, layer-type, stream geometry and distributor lines (111, 115,
//! 116, 131 to 137, 141 to 145). Returns 1 when a checked stream end has a
//! distributor (simulation programs), else 0.
Int CheckDeckStreamGeometryItems(PrintControl& pc, const FixedText<5>& programName, RunStatus& status);

//! Per stream the fin numbers of its distributors, 11 entries in the order
//! inlet pads 1 and 2, first fin, last fin, outlet pads 2 and 1,
//! redistribution pads 1 to 3, re-inlet pads 1 and 2.
using StreamDistributorFins = IntArray2<kStreamCapacity, 11>;
//! Per stream the fin numbers of its fin slots 1 to 6.
using StreamFinSlots = IntArray2<kStreamCapacity, 6>;

//! The fin lines 702, 703 and 710 of every fin block of `finInput` (its fin
//! unit code the deck's), with the fins of the user fin data bank (unit in
//! word 8 of `pc`) loaded into the free fin slots; every data-bank fin number
//! among the stream references is replaced by its slot. Fills the fin type
//! data, the fin records and the fin words of the stream data. Word 7 of `pc`
//! is given back as it came.
void CheckDeckFinItems(PrintControl& pc, Int programCode, FinGeometryInput& finInput, StreamFinSlots& finSlots,
                       StreamDistributorFins& distributorFins, Int& emptyLayerFin, RunStatus& status);

}  // namespace pf
