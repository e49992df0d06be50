#pragma once
// Number types, not-given markers and the one internal error type of the engine.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace pf {

using Int = std::int64_t;  //!< every integer, flag and code of the calculation
using Real = double;       //!< every real of the calculation

//! A real that nobody has given or computed.
inline constexpr Real NotGivenReal = 1.0e-20;
//! An integer sent to the host as "not given".
inline constexpr Int NotGivenInteger = -32767;

//! Parts of a hundred in one.
inline constexpr Real kPercent = 100.0;
//! The least divisor a ratio of sums that may all be zero divides by: the
//! same number as the not-given marker, but a guard against a zero
//! denominator, never a value nobody gave.
inline constexpr Real kDivideGuard = 1.0e-20;

//! A broken internal invariant: an index that input could not have produced.
//! The engine object turns it into an error message and a failed status for the
//! host; the calculation never sees it as a result.
class InternalError : public std::runtime_error {
public:
    InternalError(std::string routine, Int index, Int extent);
    InternalError(std::string routine, std::string what);

    const std::string& routine() const { return routine_; }
    Int index() const { return index_; }
    Int extent() const { return extent_; }

private:
    std::string routine_;
    Int index_ = 0;
    Int extent_ = 0;
};

//! A step of the calculation that a build does not have. Every step of this
//! build is built and nothing raises it: it is the one way a step left out of
//! a build would fail. The run driver turns it into a counted error ("not
//! available in this build") and stops the run, so that no result is ever
//! made up.
class NotAvailable : public std::runtime_error {
public:
    explicit NotAvailable(std::string routine)
        : std::runtime_error(routine + " is not available in this build"), routine_(std::move(routine)) {}
    const std::string& routine() const { return routine_; }

private:
    std::string routine_;
};

}  // namespace pf
