#include "checks/StartupOutputOptions.hpp"

#include "services/items/CheckInputItem.hpp"
#include "stores/run/ArrayModel.hpp"

namespace pf {

void CheckStartupOutputOptions(Int runMode, Int& debugOption, Int& outputFileOption, IntArray1<10>& workTable) {
    // Words 1 to 3 of the caller's table count what the items show, as a run
    // status does; the caller decides what of it the run counts.
    RunStatus status{};
    for (Int k = 1; k <= 3; ++k) status(k) = workTable(k);

    // The exchanger type, fetched only to see whether an output file can be
    // written; it is checked for good with the calculation options.
    Real scratch = NotGivenReal;
    Int exchangerType = 1;
    CheckInputItem(2, 105, 5, 0, 0, kCodeList, 11, scratch, exchangerType, 1, 2, 3, 4, status);

    // Debug output level: 2, or 1 in a stand-alone batch run; 1 is accepted with a warning.
    Int& debug = arrayModel.Ioption(41);
    debug = runMode == 0 ? 1 : 2;
    CheckInputItem(1, 27, 5, 0, 0, 0, 3, scratch, debug, 1, 2, 3, 3, status);
    debugOption = debug;

    // Output file: 2 none; 1 a generated input deck and 3 a process-stream file,
    // each accepted with a warning; standard cores only.
    Int& output = arrayModel.Ioption(42);
    output = 2;
    if (exchangerType == 1) CheckInputItem(1, 27, 6, 0, 0, 0, 3, scratch, output, 1, 2, 2, 3, status);
    outputFileOption = output;

    for (Int k = 1; k <= 3; ++k) workTable(k) = status(k);
}

}  // namespace pf
