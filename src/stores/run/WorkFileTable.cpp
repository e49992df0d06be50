#include "stores/run/WorkFileTable.hpp"

namespace pf {

WorkFileTable workFileTable;

}  // namespace pf
