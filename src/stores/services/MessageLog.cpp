#include "stores/services/MessageLog.hpp"

namespace pf {

MessageLog messageLog;

}  // namespace pf
