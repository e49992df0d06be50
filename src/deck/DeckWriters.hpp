#pragma once
// The writers that turn stored input back into text: the paged input listing,
// the generated deck and the process-stream file.

#include "stores/services/PrintControl.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"

namespace pf {

void WriteInputListing(PrintControl& pc, Int mode, Int finSlotCount, Int distributorsCode, Int streamCount,
                       Int crossflowPassCount, const FixedText<5>& programName);
void WriteInputDeck(Int programCode, Int mode, Int unit);
void WriteProcessStreamFile(Int streamCount, Int unit, const RealArray2<10, 20>& processStreamTable,
                            const Array1<FixedText<40>, 20>& streamNames);

}  // namespace pf
