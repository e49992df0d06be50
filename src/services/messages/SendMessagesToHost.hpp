#pragma once
// The run's logged messages to the host, one machine-readable record each:
// number, category and a 165-character record with the raw parameters, their
// host unit codes and, for input-item messages, the item's description.

#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr Int kHostMessageRecordLength = 165;
using HostMessageRecord = FixedText<kHostMessageRecordLength>;

//! The number that stands for a run of equal out-of-range warnings.
inline constexpr Int kHostRepeatCountNumber = 128;

//! Sends every entry of the message log as a host message record, in log order,
//! up to the first message 95. With `summaryOption` 2 a run of equal
//! out-of-range warnings (message 1) is thinned out: the first two go out and
//! one record 128 carries the count of the rest. Repeated property-line
//! warnings (message 1, lines 300-550, equal value) go out once. The log is
//! left as it came.
void SendMessagesToHost(Int summaryOption);

//! `count` = the number of log entries equal to entry `entry`: mode 1 among the
//! entries before it, mode 2 among those after it, mode 3 among those before it
//! with the value rule for property lines. Equal: same number, i1 and i3, and
//! the same item position within the line (lines outside 300-550), or for
//! lines 300-550 in mode 3 first real parameters within 1.0e-6.
void CountRepeatedMessages(Int mode, Int entry, Int& count);

//! The host's unit code of a real parameter of `ParameterKind` k (0 for k below 1
//! or above 28).
Int HostUnitCode(Int parameterKind);
//! The number sent to the host for a logged message number (item checks 1-4, 7
//! as 121-124, 127; 91-96 as 131-136).
Int HostMessageNumber(Int messageNumber);
//! The category sent with a host message number (1 to 8).
Int MessageCategory(Int hostMessageNumber);

}  // namespace pf
