#pragma once
// The save and restore of the flash workspace, one real field at a time. The
// workspace save and the curve store themselves are declared with the rest of
// the curve layer (properties/PropertyCurves.hpp).

#include "support/Types.hpp"

namespace pf {

//! Moves one real field of the flash workspace between the workspace and save
//! slot `slot` at `key` (kSaved... of stores/properties/FlashWorkspaceSaves):
//! kSaveFlashWorkspace copies the value into the slot, any other mode the
//! slot's entry into the value.
void SaveOrRestoreWorkspaceScalar(Int mode, Int slot, Real& value, Int key);

}  // namespace pf
