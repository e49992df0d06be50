// The array model dump is not in this build yet. With the debug option off it
// does nothing, exactly as the dump does; with it on it raises NotAvailable.
#include "run/DumpArrayModel.hpp"

#include "stores/run/ArrayModel.hpp"

namespace pf {

void DumpArrayModel(Int, Int) {
    if (arrayModel.Ioption(41) != 1) return;
    throw NotAvailable("DumpArrayModel");
}

}  // namespace pf
