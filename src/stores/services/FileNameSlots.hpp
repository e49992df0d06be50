#pragma once
// The file name slots of a run, from which every file name is made.

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"

namespace pf {

//! Slot 1 the input name (the process id may be inserted into it), 2 the second
//! name, 3 and 4 unused, 5 the `EngineDirectory` (no trailing separator). The
//! entry routines copy the engine's names into slots 1, 2 and 5 before every run.
struct FileNameSlots {
    static constexpr Int Slots = 5;
    static constexpr Int NameLength = 255;
    Array1<FixedText<NameLength>, Slots> names{};
    //! 1 when slot 1 holds the host's own default name in the private temporary
    //! directory (a check or an execution): the only input name the process id
    //! is put into. 0 for a deck's name.
    Int inputIsDefaultName = 0;
};

inline constexpr Int kNameInput = 1;
inline constexpr Int kNameSecond = 2;
inline constexpr Int kNameEngineDirectory = 5;

extern FileNameSlots fileNameSlots;

}  // namespace pf
