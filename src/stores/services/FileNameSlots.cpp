#include "stores/services/FileNameSlots.hpp"

namespace pf {

FileNameSlots fileNameSlots;

}  // namespace pf
