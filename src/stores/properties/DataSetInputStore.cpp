#include "stores/properties/DataSetInputStore.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

DataSetInputStore& dataSetInputStore() {
    static DataSetInputStore store;
    return store;
}

void ResetDataSetInputStore() { ResetStore(dataSetInputStore()); }

}  // namespace pf
