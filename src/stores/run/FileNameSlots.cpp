#include "stores/run/FileNameSlots.hpp"

namespace pf {

FileNameSlots fileNameSlots;

}  // namespace pf
