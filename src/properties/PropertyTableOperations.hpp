#pragma once
// Operations on the stream property input held per data block in the property
// input tables.

#include "support/Types.hpp"

namespace pf {

//! Direction 1 copies the stream data sets of the property input store into
//! the property input tables; direction 2 copies the tables back.
void CopyStreamPropertyInputTables(Int direction);

}  // namespace pf
