// The derivation of a fin record is not in this build: it raises NotAvailable
// and makes up no record.
#include "correlations/FinRecordGeometry.hpp"

namespace pf {

void DeriveFinRecordGeometry(Int, Int, Int, Real, Real, Real, Real, Real, Int, FinRecord&) {
    throw NotAvailable("DeriveFinRecordGeometry");
}

}  // namespace pf
