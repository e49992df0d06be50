#pragma once
// The property-curve exchange: each stream's tabulated property curves
// between the host maps and the property input store.

#include <string_view>

namespace pfbridge {
class ScalarMap;
class ArrayMap;
}  // namespace pfbridge

namespace pf {

//! Tells the exchange where the blocks of the property input store lie.
void RegisterCurveDataAddresses(void* block1, void* block2, void* block3, void* block4, void* block5);

//! direction true imports (host to engine), false exports; force as for the input keys.
void ExchangePropertyCurves(pfbridge::ArrayMap* arrays, pfbridge::ScalarMap* scalars, bool direction, bool force);

//! True when `key` is one of the array keys under which a host hands its property curves.
bool IsPropertyCurveKey(std::string_view key);

}  // namespace pf
