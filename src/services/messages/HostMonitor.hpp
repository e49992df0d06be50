#pragma once
// The four calls through which the calculation tells the host what it is doing
// and what it found. Texts are fixed-length and blank-padded; each call hands
// the host exactly `length` characters, padding included.

#include <string_view>

#include "support/Types.hpp"

namespace pf {

//! The monitor code of the progress lines of a run's stages and iterations:
//! the checks, the solver, the thermosiphon flows and the design iteration.
inline constexpr char kMonitorProgress[] = "VY1";
//! The characters of a monitor code.
inline constexpr Int kMonitorCodeLength = 3;

//! One progress line under a monitor code ("VY0" to "VY9").
void SendMonitorMessage(const char* code, Int codeLength, const char* text, Int textLength);
//! One line under a code of one blank: a title line, or a notice the host
//! shows as it comes (a step not in this build, a reader warning).
void SendMonitorLine(const char* text, Int textLength);
//! One numbered line of the message listing.
void SendNumberedMessage(Int number, const char* text, Int textLength);
//! One logged message as a host message record with its category.
void SendMessageRecord(Int number, Int category, const char* record, Int recordLength);

}  // namespace pf
