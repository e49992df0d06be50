#pragma once
// A counter for the walks along a chain of the network model (paths or
// sectors linked by signed numbers): a chain visits each record of its table
// at most once, so a walk that takes more steps than the table has records
// has met a broken chain (a loop) and raises the internal error rather than
// running forever.

#include <string>

#include "support/Types.hpp"

namespace pf {

class ChainSteps {
public:
    ChainSteps(const char* routine, Int capacity) : routine_(routine), capacity_(capacity) {}
    //! Counts one step; raises `InternalError` past the table's capacity.
    void Take() {
        if (++taken_ > capacity_) throw InternalError(routine_, taken_, capacity_);
    }

private:
    const char* routine_;
    Int capacity_;
    Int taken_ = 0;
};

}  // namespace pf
