// The array model dump is not in this build yet. With the debug option off it
// does nothing, exactly as the dump does; with it on it raises NotAvailable.
#include "run/DumpArrayModel.hpp"

#include "stores/run/ArrayModel.hpp"
#include "stores/run/IoptionWords.hpp"

namespace pf {

void DumpArrayModel(Int, Int) {
    if (arrayModel.Ioption(kIoptionDebugOption) != kDebugOutputOn) return;
    throw NotAvailable("DumpArrayModel");
}

}  // namespace pf
