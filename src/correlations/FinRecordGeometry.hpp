#pragma once
// The derived geometry of a corrugated fin's record from its description.

#include "stores/correlations/FinRecords.hpp"
#include "support/Types.hpp"

namespace pf {

//! Fills `record` from a corrugated fin's description: the codes, and the five
//! geometry values converted to SI (`unitCode` 0 or less: SI already; 2 inches
//! and fins per inch; any other positive code mm and fins per m), then the
//! perimeters, aspect ratio, blockage, free-flow area and hydraulic diameter.
void DeriveFinRecordGeometry(Int unitCode, Int typeCode, Int metalCode, Real height, Real thickness, Real frequency,
                             Real porosity, Real serrationLength, Int finCodeNumber, FinRecord& record);

}  // namespace pf
