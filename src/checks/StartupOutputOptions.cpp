#include "checks/StartupOutputOptions.hpp"

#include "services/items/CheckInputItem.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

void CheckStartupOutputOptions(Int runMode, Int& debugOption, Int& outputFileOption, IntArray1<10>& workTable) {
    // Words 1 to 3 of the caller's table count what the items show, as a run
    // status does; the caller decides what of it the run counts.
    RunStatus status{};
    for (Int k = 1; k <= 3; ++k) status(k) = workTable(k);

    // The exchanger type, fetched only to see whether an output file can be
    // written; it is checked for good with the calculation options.
    Int exchangerType = kStandardCore;
    CheckInputItem({kInputGroupExchanger, 105, 5}, ItemRule::Screen,
                   CodeList(kStandardCore, kTwoStreamUnit, kCrossflowUnit, kKettleUnit), exchangerType, status);

    // Debug output level: off, or on in a stand-alone batch run; on is accepted with a warning.
    Int& debug = arrayModel.Ioption(kIoptionDebugOption);
    debug = runMode == kRunModeBatch ? kDebugOutputOn : kDebugOutputOff;
    CheckInputItem({kInputGroupOptions, 27, 5}, ItemRule::IntegerDefault,
                   Quantity(kKindDimensionless, Permitted{1, 3}, Expected{2, 3}), debug, status);
    debugOption = debug;

    // Output file: none; a generated input deck or a process-stream file, each
    // accepted with a warning; standard cores only.
    Int& output = arrayModel.Ioption(kIoptionOutputFile);
    output = kOutputFileNone;
    if (exchangerType == kStandardCore)
        CheckInputItem({kInputGroupOptions, 27, 6}, ItemRule::IntegerDefault,
                       Quantity(kKindDimensionless, Permitted{1, 3}, Expected{2, 2}), output, status);
    outputFileOption = output;

    for (Int k = 1; k <= 3; ++k) workTable(k) = status(k);
}

}  // namespace pf
