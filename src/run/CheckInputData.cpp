#include "run/CheckInputData.hpp"

#include "checks/InputChecks.hpp"
#include "services/messages/NotBuilt.hpp"
#include "services/messages/StopRequest.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

namespace {

// One check; a check not in this build is counted as an error and the
// sequence goes on, as it does after any other check's errors. The host's stop
// is looked at before each.
void RunCheck(void (*check)(RunStatus&), RunStatus& status) {
    HonourStopRequest();
    RunStep(status, [&] { check(status); });
}

}  // namespace

void CheckInputData(Int& programCode, RunStatus& status) {
    // The calculation options come first: every later check reads the counts,
    // the exchanger type and the calculation mode they settle.
    RunCheck(CheckCalculationOptions, status);
    const bool design = arrayModel.Ioption(kIoptionCalculationMode) == kCalculationModeDesign;
    if (design) programCode = kProgramDesign;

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
        // The thermosiphon check counts the pipework entries the pipework check reads.
        if (arrayModel.Ioption(kIoptionThermosiphonStreamCount) > 0 &&
            arrayModel.IgeomPF(kIgeomPFExchangerType) != kKettleUnit)
            RunCheck(CheckThermosiphonLines, status);
        if (arrayModel.Ioption(kIoptionPipeworkCount) > 0) RunCheck(CheckPipeworkLines, status);
    }
    RunCheck(CheckFinNumbers, status);
    RunCheck(CheckFinDataLines, status);
    RunCheck(CheckStreamLayerConsistency, status);
    if (!design) RunCheck(CheckLayerFlowLines, status);
}

}  // namespace pf
