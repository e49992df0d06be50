#include "stores/correlations/FinRecords.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

FinRecords finRecords;

void ClearFinRecord(FinRecord& record) {
    // Every fill of a record writes these four itself.
    ResetStoreExcept(record, &FinRecord::flowPathLengthFactor, &FinRecord::layerInternalsCode,
                     &FinRecord::channelAspectRatio, &FinRecord::clearHeight);
}

void ClearLayerFinRecord(LayerFinRecord& record) {
    ResetStoreExcept(record, &LayerFinRecord::fin);
    ClearFinRecord(record.fin);
}

}  // namespace pf
