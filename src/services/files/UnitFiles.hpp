#pragma once
// The unit table and the report files: naming every file of a run from the
// input name and the engine directory, opening and closing the units.

#include <string>
#include <string_view>

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! code 0: fill the unit table; code -1: close `unit`, or every open unit when
//! `unit` is 0; any other code: build the file name of the slot that holds
//! `unit` and open it.
void ManageUnitFiles(Int code, Int unit, RunStatus& status);

//! Puts the host path of `position` (1 fin data bank, 3 process-stream file,
//! 4 generated deck) in place of the name being built when that file exists;
//! the process-stream file and the generated deck fall back to the host's case
//! file with its extension replaced. Sets the path statuses; a fin data bank
//! path that names no existing file is error 188. Names are used in full.
void ApplyHostFilePath(Int position, std::string& name, RunStatus& status);

//! True when the two names are one file: the same text ignoring letter case, or
//! one existing file reached by both.
bool NamesSameFile(std::string_view a, std::string_view b);

//! When `name` would be the file `input`, makes it `input` with `ending`
//! appended instead and logs note 14 for the unit, so that an output file never
//! overwrites an input.
void KeepApartFromInput(std::string& name, std::string_view input, std::string_view ending, Int unit,
                        RunStatus& status);

//! ok = 1 when a record can be written to the unit (the unit is then rewound,
//! so that the next write starts the file), else 0.
void TestUnitWritable(Int unit, Int& ok);

//! The directory of the engine library, without a trailing separator; "" when
//! it cannot be found.
std::string GetEngineDirectory();

}  // namespace pf
