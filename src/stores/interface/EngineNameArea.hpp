#pragma once
// The three names the engine object builds at construction, shared by every
// engine object of the process: the import name, the default name and the
// engine directory, 255 characters each, blank-padded; and the host's open
// descriptor of the deck the import name names, when the host gave one.

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"

namespace pf {

struct EngineNameArea {
    static constexpr Int NameLength = 255;
    FixedText<NameLength> importName;
    FixedText<NameLength> defaultName;
    FixedText<NameLength> engineDirectory;
    //! The host's descriptor open on the deck of the import name (its own,
    //! left open): the deck is read through it, the file the host opened and
    //! checked, whatever the name leads to by then. -1: opened by its name.
    Int deckDescriptor = -1;
};

extern EngineNameArea engineNameArea;

}  // namespace pf
