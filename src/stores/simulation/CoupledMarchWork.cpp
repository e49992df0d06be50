/*
 * Keeps the march records, point map and band in one file-local object both functions share.
 */
#include "stores/simulation/CoupledMarchWork.hpp"

#include "stores/StoreOnFirstUse.hpp"

namespace pf {

namespace {
StoreOnFirstUse<CoupledMarchWork> store;
}  // namespace

CoupledMarchWork& coupledMarchWork() { return store.Get(); }

void ClearCoupledMarchWork() { store.Reset(); }

}  // namespace pf
