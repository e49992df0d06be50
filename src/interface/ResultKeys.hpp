#pragma once
// The result keys: the results of the last run handed to the host, always
// with force (every value sent is marked as supplied by the engine).

namespace pfbridge {
class ScalarMap;
class ArrayMap;
}  // namespace pfbridge

namespace pf {

//! The full result set.
void ExportScalarResults(pfbridge::ScalarMap* scalars);
void ExportArrayResults(pfbridge::ArrayMap* arrays);
//! The short design result set (results mode 2).
void ExportDesignScalarResults(pfbridge::ScalarMap* scalars);
void ExportDesignStreamResults(pfbridge::ArrayMap* arrays);

}  // namespace pf
