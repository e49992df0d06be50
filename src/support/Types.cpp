/*
 * Composes the internal-error messages and throws the index form under the function name its
 * source location carries.
 */
#include "support/Types.hpp"

#include "support/IndexError.hpp"

namespace pf {

// The base is initialised before the members, so the message copies `routine` before it is moved
// from.
InternalError::InternalError(std::string routine, Int index, Int extent)
    : std::runtime_error("internal error in " + routine + ": index " + std::to_string(index) + " outside 1.." +
                         std::to_string(extent)),
      routine_(std::move(routine)),
      index_(index),
      extent_(extent) {}

// Index and extent stay 0 here.
InternalError::InternalError(std::string routine, std::string what)
    : std::runtime_error("internal error in " + routine + ": " + what), routine_(std::move(routine)) {}

void ThrowIndexError(Int index, Int extent, const std::source_location& where) {
    throw InternalError(where.function_name(), index, extent);
}

}  // namespace pf
