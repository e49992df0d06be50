#include "run/CheckInputData.hpp"

#include "checks/InputChecks.hpp"
#include "services/messages/NotBuilt.hpp"
#include "stores/run/ArrayModel.hpp"

namespace pf {

namespace {

// One check; a check not in this build is counted as an error and the
// sequence goes on, as it does after any other check's errors.
void RunCheck(void (*check)(RunStatus&), RunStatus& status) {
    RunStep(status, [&] { check(status); });
}

}  // namespace

void CheckInputData(Int& programCode, RunStatus& status) {
    RunCheck(CheckCalculationOptions, status);
    const bool design = arrayModel.Ioption(10) == 4;
    if (design) programCode = 4;

    RunCheck(CheckExchangerLines, status);
    RunCheck(DecodeLayerPattern, status);
    RunCheck(CheckOptionGeometryConsistency, status);
    RunCheck(CheckStreamProcessLines, status);
    RunCheck(CheckCoreAndMetalLines, status);
    if (!design) {
        RunCheck(CheckLayerElementLines, status);
        RunCheck(CheckLoadSplitPoints, status);
    }
    RunCheck(CheckDistributorLines, status);
    if (!design) {
        if (arrayModel.Ioption(4) > 0 && arrayModel.IgeomPF(1) != 4) RunCheck(CheckThermosiphonLines, status);
        if (arrayModel.Ioption(5) > 0) RunCheck(CheckPipeworkLines, status);
    }
    RunCheck(CheckFinNumbers, status);
    RunCheck(CheckFinDataLines, status);
    RunCheck(CheckStreamLayerConsistency, status);
    if (!design) RunCheck(CheckLayerFlowLines, status);
}

}  // namespace pf
