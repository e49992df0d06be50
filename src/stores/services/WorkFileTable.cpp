#include "stores/services/WorkFileTable.hpp"

namespace pf {

WorkFileTable workFileTable;

}  // namespace pf
