#pragma once
// The work files of the physical-property package and the scratch copy.

#include "stores/services/RunStatus.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! code 1 opens the work files, -2 clears the work-file table only, any other
//! code closes them; selector 0 both files, 1 the `PropertyReportFile`, 2 the
//! `PropertyScratchFile`. The third and fourth arguments are not read. A file
//! that cannot be had, or whose records were lost, is logged with `status`.
void ManageWorkFiles(Int code, Int selector, Int workFileCount, Int unused, RunStatus& status);

//! Opens the unit on the name for reading and writing and proves it writable;
//! when that fails, tries once more with the process id inserted before the
//! name's last dot. result 0 on success, else the failing step of the last
//! attempt (1 open, 2 write).
void OpenWorkFile(Int unit, const FixedText<255>& name, const FixedText<7>& status, Int& result);

//! Copies the source unit record by record (80 characters each) onto the target
//! unit, from the source's start; the source is rewound before and after. A
//! target of 0 or less only rewinds the source.
void CopyScratchFile(Int sourceUnit, Int targetUnit);

}  // namespace pf
