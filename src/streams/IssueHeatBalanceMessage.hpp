#pragma once
// The heat-balance messages: ERROR 11 to 16 and WARNING 10 to 13 of the stream
// heat balance (rows of the heat-balance family of the message table), logged
// under their log numbers and printed with their fixed texts on the report units.

#include "services/messages/MessageTable.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Reports heat-balance message `message` (a row of the heat-balance family)
//! with the integers i1, i2 (stream numbers, or a selector: 0 the inlet, else
//! the outlet) and the reals r1, r2 (temperatures in K, percentages,
//! qualities). Logs it under its log number (WARNING 12 is not logged), counts
//! it once in the run status, reserves its lines on the page and prints it on
//! the printer, 80-column and scratch units of `pc` (a unit of 0 or less is
//! skipped), after the separator on the printer unit. ERROR 15 prints its
//! temperatures in the report's unit system (word 7: 1 or 3 deg C, 2 deg F,
//! above 3 K; any other prints no text). A row of another family is an
//! InternalError: every caller is code.
void IssueHeatBalanceMessage(PrintControl& pc, const MessageRow& message, Int i1, Int i2, Real r1, Real r2,
                             RunStatus& status);

}  // namespace pf
