#pragma once
// The three names the engine object builds at construction, shared by every
// engine object of the process: the import name, the default name and the
// engine directory, 255 characters each, blank-padded.

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"

namespace pf {

struct EngineNameArea {
    static constexpr Int NameLength = 255;
    FixedText<NameLength> importName;
    FixedText<NameLength> defaultName;
    FixedText<NameLength> engineDirectory;
};

extern EngineNameArea engineNameArea;

}  // namespace pf
