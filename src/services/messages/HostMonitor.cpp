/*
 * Hands monitor lines, numbered messages and message records to the host, turning length-counted
 * texts into terminated strings and integers into 32-bit ones.
 */
#include "services/messages/HostMonitor.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "bridge/HostBridge.hpp"

namespace pf {

namespace {

// A terminated copy of exactly `length` characters (none for a negative length).
std::string Terminated(const char* text, Int length) {
    // Must come before the cast, which would turn a negative length into a huge one.
    if (text == nullptr || length <= 0) return {};
    return std::string(text, static_cast<std::size_t>(length));
}

// Clamps first, so an oversized number arrives as the nearest limit and does not wrap.
std::int32_t To32(Int value) { return static_cast<std::int32_t>(std::clamp<Int>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

void SendMonitorMessage(const char* code, Int codeLength, const char* text, Int textLength) {
    // The temporary strings end with this statement; their pointers are valid during the call
    // alone.
    pfbridge::MonitorLink::WinMon(Terminated(code, codeLength).c_str(), Terminated(text, textLength).c_str());
}

void SendMonitorLine(const char* text, Int textLength) {
    pfbridge::MonitorLink::WinMon(" ", Terminated(text, textLength).c_str());
}

void SendNumberedMessage(Int number, const char* text, Int textLength) {
    pfbridge::MonitorLink::WinMsg(To32(number), Terminated(text, textLength).c_str());
}

void SendMessageRecord(Int number, Int category, const char* record, Int recordLength) {
    pfbridge::MonitorLink::RZNWinMsg(To32(number), To32(category), Terminated(record, recordLength).c_str());
}

}  // namespace pf
