#pragma once
// The host's stop request as the calculation looks at it.

#include <stdexcept>

namespace pf {

//! The host's request that the running calculation stop, met where a long
//! step looks at it (a file being read, the input checks, the property stage,
//! the sizing). The run driver catches it and ends the run there as stopped at
//! the user's request; no step makes a result of what it had done so far.
class StopRequested : public std::runtime_error {
public:
    StopRequested() : std::runtime_error("the run was stopped at the user's request") {}
};

//! True when the host has asked the running calculation to stop (`Stop`, from
//! any thread); the request stays until the host's input is taken again.
bool StopRequestSet();

//! Raises StopRequested when the host has asked the stop. Called by the steps
//! that can take long (reading a file line by line, the input checks, the
//! property stage, the sizing) often enough that a stop is honoured within a
//! second; the run driver then ends the run as stopped at the user's request.
void HonourStopRequest();

}  // namespace pf
