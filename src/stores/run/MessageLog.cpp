#include "stores/run/MessageLog.hpp"

namespace pf {

MessageLog messageLog;

}  // namespace pf
