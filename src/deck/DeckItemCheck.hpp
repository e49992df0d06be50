#pragma once
// The item call that every stand-alone deck check makes: one printed value
// check of a deck value, with the result the check keeps and a scratch word for
// the one it does not want.

#include <string_view>

#include "services/items/CheckAndPrintInputValue.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! The four bounds of a printed check, in SI.
struct PrintedBounds {
    Real lowerPermitted;
    Real lowerExpected;
    Real upperExpected;
    Real upperPermitted;
};

//! Checks one deck item after another against the run's print control and run
//! status. `mode` is the printed check's omission mode (negative optional,
//! magnitude 2 or 4 zero omitted, 3 or 4 results cleared on omission).
class DeckItemCheck {
public:
    DeckItemCheck(PrintControl& pc, RunStatus& status) : pc_(pc), status_(status) {}

    //! Checks `value` (line.item, set) and keeps the SI value in `result`.
    void Value(Int mode, Int kind, Int line, Int set, Int item, Real& value, Real& result, std::string_view caption,
               PrintedBounds b) {
        CheckAndPrintInputValue(pc_, mode, kind, line, set, item, value, result, scratchInteger_, caption,
                                b.lowerPermitted, b.lowerExpected, b.upperExpected, b.upperPermitted, status_);
    }

    //! Checks `value` and keeps its nearest integer in `result`.
    void Code(Int mode, Int line, Int set, Int item, Real& value, Int& result, std::string_view caption,
              PrintedBounds b) {
        CheckAndPrintInputValue(pc_, mode, 0, line, set, item, value, scratchReal_, result, caption, b.lowerPermitted,
                                b.lowerExpected, b.upperExpected, b.upperPermitted, status_);
    }

    //! The last check left its value usable: accepted or warned (or omitted).
    bool Usable() const { return status_(kRunLastCheck) != kCheckError; }
    //! The last check accepted its value without a warning.
    bool Accepted() const { return status_(kRunLastCheck) == kCheckAccepted; }
    //! The last check accepted its value, with or without a warning.
    bool Passed() const { return Accepted() || status_(kRunLastCheck) == kCheckWarning; }

    PrintControl& pc() { return pc_; }
    RunStatus& status() { return status_; }

private:
    PrintControl& pc_;
    RunStatus& status_;
    Real scratchReal_ = NotGivenReal;
    Int scratchInteger_ = 0;
};

}  // namespace pf
