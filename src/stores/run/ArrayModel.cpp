#include "stores/run/ArrayModel.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

ArrayModel arrayModel;

void ClearArrayModel() { ResetStore(arrayModel); }

}  // namespace pf
