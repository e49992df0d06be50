#pragma once
// The design messages: the numbered warnings and the one error of the design
// steps (rows of the design family of the message table), logged under their
// log numbers, counted, and printed with their fixed texts on the report units,
// so that they reach the design trace too.

#include "services/messages/MessageTable.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Logs, counts and prints design message `message` with integers i1, i2 and
//! reals r1, r2; r2 is logged only, r1 as a temperature difference. The
//! parameters each message prints:
//!  - ERROR 61 (`msg::TooManyDesignFins`): i1 the fin limit;
//!  - WARNING 61 (`msg::FlowDirectionReset`): i1 the stream, i2 a stream of its
//!    side, r1 +1 for the hot side or -1 for the cold (no text for 0);
//!  - WARNING 62 (`msg::TooManyDistributors`): i1 the exchanger end (1 A, 2 B;
//!    no text for another);
//!  - WARNING 63 and 64 (`msg::DesignNotConverged`, `msg::DesignSizeLimits`):
//!    i1 the design number;
//!  - WARNING 65 and 66 (`msg::TooManyDesignCases`,
//!    `msg::TooManyExchangersInSeries`): i1 the limit;
//!  - WARNING 67 (`msg::HeaderGravityDropTooLarge`): i1 the stream;
//!  - WARNING 68 (`msg::TemperatureRangesOverlap`): i1 and i2 the two streams,
//!    r1 their overlap [K].
//! It counts the message itself, whatever the log does with it: an error adds
//! one error and sets the last check to 1, a warning adds one warning and sets
//! it to -1. It sets the design status word the row marks. It reserves 5 lines
//! on the page and writes the message on the printer, 80-column and third
//! report units of `pc` (a unit of 0 or less skipped), after the separator on
//! the printer; a message whose parameters choose no text prints only the
//! separator. A row of another family is an InternalError: every caller is code.
void IssueDesignMessage(PrintControl& pc, const MessageRow& message, Int i1, Int i2, Real r1, Real r2,
                        RunStatus& status);

}  // namespace pf
