#pragma once
// The input checks: each checks its input lines item by item from the input
// item store, writes the accepted values into the array model and the item
// statuses back, and logs every finding; none of them stops the others.

#include "stores/services/RunStatus.hpp"

namespace pf {

void CheckCalculationOptions(RunStatus& status);
void CheckExchangerLines(RunStatus& status);
void DecodeLayerPattern(RunStatus& status);
void CheckOptionGeometryConsistency(RunStatus& status);
void CheckStreamProcessLines(RunStatus& status);
void CheckCoreAndMetalLines(RunStatus& status);
void CheckLayerElementLines(RunStatus& status);
void CheckLoadSplitPoints(RunStatus& status);
void CheckDistributorLines(RunStatus& status);
void CheckThermosiphonLines(RunStatus& status);
void CheckPipeworkLines(RunStatus& status);
void CheckFinNumbers(RunStatus& status);
void CheckFinDataLines(RunStatus& status);
void CheckStreamLayerConsistency(RunStatus& status);
void CheckLayerFlowLines(RunStatus& status);

}  // namespace pf
