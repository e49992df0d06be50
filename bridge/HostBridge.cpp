/*
 * Implements the links, maps and monitor calls by which the engine and its host exchange values. A
 * map's operator[] looks up a key and hands back a heap-allocated link that refers straight to the
 * entry in the map, so a write through a link is at once visible to the host. Numbers cross as
 * text: FormatSI writes them and ParseSI reads them back, with NaN standing for unreadable text.
 * Links must be released with Destroy and must not outlive their map. Messages take a separate
 * path, through one process-wide Monitor.
 */
#include "bridge/HostBridge.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace pfbridge {

namespace {

// Built on first use and shared by all MonitorLink calls. There is no lock around replacing it,
// and a callback must not call Install, since that would replace the function still running.
Monitor& InstalledMonitor() {
    static Monitor monitor;
    return monitor;
}

}  // namespace

std::string FormatSI(double value) {
    char buffer[64];
    // The shortest round-trip form of a double takes at most 24 characters, so the buffer has
    // ample room.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "nan";
    return std::string(buffer, end);
}

// std::from_chars accepts neither leading blanks nor a plus sign, so both are stripped first: "
// +2.5 " is read as 2.5.
double ParseSI(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // One sign only: "+-2" is no number (the reader below would take "-2").
        if (!text.empty() && text.front() == '-') return std::numeric_limits<double>::quiet_NaN();
    }
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "2.5 m" gives NaN instead of 2.5. A number outside
    // the range of a double also ends here.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

// ---------------------------------------------------------------- ScalarLink

bool ScalarLink::isEmpty() const { return value_.text.empty(); }
std::int16_t ScalarLink::get_source() const { return value_.source; }
void ScalarLink::set_source(std::int16_t source) { value_.source = source; }
void ScalarLink::get_szValuePureSI(double& value) const { value = ParseSI(value_.text); }
void ScalarLink::get_szValuePureSI(float& value) const {
    const double d = ParseSI(value_.text);
    // Beyond the single-precision range the conversion is undefined: say infinity.
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // NaN compares false and so takes the cast, which keeps it NaN; 1e39 becomes infinity and
    // -1e39 minus infinity.
    if (std::fabs(d) > largest)
        value = d > 0.0 ? infinity : -infinity;
    else
        value = static_cast<float>(d);
}
// Points into the host's own string, so setting this value again can invalidate the pointer.
void ScalarLink::get_szValuePureSI(const char*& text) const { text = value_.text.c_str(); }
void ScalarLink::set_szValuePureSI(double value) { value_.text = FormatSI(value); }
void ScalarLink::set_szValuePureSI(const char* text) { value_.text = text ? text : ""; }
void ScalarLink::set_status(std::int16_t status) { value_.status = status; }
// Frees only the link, which operator[] made with new; the host's value stays in its map.
void ScalarLink::Destroy() { delete this; }

// ----------------------------------------------------------------- ArrayLink

HostValue* ArrayLink::Element(std::int32_t index, bool create) {
    if (index < 1 || index > MaxWriteIndex) return nullptr;
    auto position = static_cast<std::size_t>(index - 1);
    if (position >= array_.elements.size()) {
        if (!create) return nullptr;
        array_.elements.resize(position + 1);
    }
    return &array_.elements[position];
}

// Reading never grows the array; an index outside it gives nullptr, which each getter turns into
// its own empty result.
const HostValue* ArrayLink::Element(std::int32_t index) const {
    if (index < 1 || static_cast<std::size_t>(index) > array_.elements.size()) return nullptr;
    return &array_.elements[static_cast<std::size_t>(index - 1)];
}

std::int16_t ArrayLink::nonEmptySize() const {
    // Writes may reach beyond MaxIndex, so the search starts no higher than that and the result
    // fits the short returned.
    for (std::size_t i = std::min<std::size_t>(array_.elements.size(), MaxIndex); i > 0; --i)
        if (!array_.elements[i - 1].text.empty()) return static_cast<std::int16_t>(i);
    return 0;
}

std::int16_t ArrayLink::get_source(std::int32_t index) const {
    const HostValue* v = Element(index);
    return v ? v->source : std::int16_t{0};
}

// Setting a source or a status also creates the element when it lies past the end, with empty
// text.
void ArrayLink::set_source(std::int32_t index, std::int16_t source) {
    if (HostValue* v = Element(index, true)) v->source = source;
}

void ArrayLink::get_szValuesPureSI(std::int32_t index, const char*& text) const {
    static const char empty[] = "";
    const HostValue* v = Element(index);
    text = v ? v->text.c_str() : empty;
}

void ArrayLink::get_szValuesPureSI(std::int32_t index, double& value) const {
    const HostValue* v = Element(index);
    value = v ? ParseSI(v->text) : std::numeric_limits<double>::quiet_NaN();
}

void ArrayLink::get_szValuesPureSI(std::int32_t index, std::int32_t& value) const {
    double d = 0.0;
    get_szValuesPureSI(index, d);
    // The range is tested before rounding because an unrepresentable result would be undefined.
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; NaN, infinities and 1e12 give
    // 0.
    value = (std::isfinite(d) && std::fabs(d) < 2147483647.0) ? static_cast<std::int32_t>(std::lround(d)) : 0;
}

void ArrayLink::get_szValuesPureSI(std::int32_t index, std::int16_t& value) const {
    double d = 0.0;
    get_szValuesPureSI(index, d);
    // The strict bound keeps the rounded result within a short: 32766.6 becomes 32767.
    value = (std::isfinite(d) && std::fabs(d) < 32767.0) ? static_cast<std::int16_t>(std::lround(d)) : std::int16_t{0};
}

void ArrayLink::set_szValuesPureSI(std::int32_t index, double value) {
    if (HostValue* v = Element(index, true)) v->text = FormatSI(value);
}

void ArrayLink::set_szValuesPureSI(std::int32_t index, const char* text) {
    if (HostValue* v = Element(index, true)) v->text = text ? text : "";
}

void ArrayLink::set_status(std::int32_t index, std::int16_t status) {
    if (HostValue* v = Element(index, true)) v->status = status;
}

std::int16_t ArrayLink::get_streams() const { return array_.streams; }
void ArrayLink::set_streams(std::int16_t streams) { array_.streams = streams; }
std::int16_t ArrayLink::get_sizePerSet() const { return array_.sizePerSet; }
void ArrayLink::set_sets(std::int16_t sets) { array_.sets = sets; }
// Searches the set backwards, so gaps before its last value still count. With sizePerSet 20, set 3
// starts at element 41; if 47 is the last one with text, the result is 7.
std::int16_t ArrayLink::getValidSize(std::int16_t set) const {
    const std::int32_t perSet = array_.sizePerSet;
    if (perSet <= 0) return set == 1 ? nonEmptySize() : std::int16_t{0};
    if (set < 1) return 0;
    const std::int32_t first = (set - 1) * perSet + 1;
    for (std::int32_t k = perSet; k >= 1; --k) {
        const HostValue* v = Element(first + k - 1);
        if (v && !v->text.empty()) return static_cast<std::int16_t>(k);
    }
    return 0;
}
void ArrayLink::Destroy() { delete this; }

// ---------------------------------------------------------------------- maps

void ScalarMap::Set(std::string_view key, std::string text, std::int16_t source) {
    HostValue& v = values_[std::string(key)];
    v.text = std::move(text);
    v.source = source;
}

const HostValue* ScalarMap::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

ScalarLink* ScalarMap::operator[](const char* key) {
    if (!key) return nullptr;
    auto it = values_.find(std::string_view(key));
    if (it == values_.end()) {
        // The caller must be ready for nullptr here. When every key is held, merely asking for one
        // adds an empty entry that Values() then lists.
        if (!holdEveryKey_) return nullptr;
        it = values_.emplace(key, HostValue{}).first;
    }
    // The link keeps a reference to the map entry; std::map does not move its entries, so adding
    // other keys leaves the link valid.
    return new ScalarLink(it->second);
}

void ArrayMap::Set(std::string_view key, std::int32_t index, std::string text, std::int16_t source) {
    // Tested before Array(key) is called, so a refused index does not create the key.
    if (index < 1 || index > ArrayLink::MaxIndex) return;
    HostArray& a = Array(key);
    auto position = static_cast<std::size_t>(index - 1);
    if (position >= a.elements.size()) a.elements.resize(position + 1);
    a.elements[position].text = std::move(text);
    a.elements[position].source = source;
}

// Creates a missing key whatever holdEveryKey_ says, which lets the host give an array its set
// structure before the engine asks for it.
HostArray& ArrayMap::Array(std::string_view key) {
    auto it = arrays_.find(key);
    if (it == arrays_.end()) it = arrays_.emplace(std::string(key), HostArray{}).first;
    return it->second;
}

const HostArray* ArrayMap::Find(std::string_view key) const {
    auto it = arrays_.find(key);
    return it == arrays_.end() ? nullptr : &it->second;
}

ArrayLink* ArrayMap::operator[](const char* key) {
    if (!key) return nullptr;
    auto it = arrays_.find(std::string_view(key));
    if (it == arrays_.end()) {
        if (!holdEveryKey_) return nullptr;
        it = arrays_.emplace(key, HostArray{}).first;
    }
    return new ArrayLink(it->second);
}

// ------------------------------------------------------------------- monitor

void MonitorLink::Install(Monitor monitor) { InstalledMonitor() = std::move(monitor); }

// Null strings become "" before they reach the callback, since a std::string_view must not be
// built from a null pointer; the two calls below do the same. A callback left unset drops the
// message.
void MonitorLink::WinMon(const char* code, const char* text) {
    const Monitor& m = InstalledMonitor();
    if (m.progress) m.progress(code ? code : "", text ? text : "");
}

void MonitorLink::WinMsg(std::int32_t number, const char* text) {
    const Monitor& m = InstalledMonitor();
    if (m.listingLine) m.listingLine(number, text ? text : "");
}

void MonitorLink::RZNWinMsg(std::int32_t number, std::int32_t category, const char* record) {
    const Monitor& m = InstalledMonitor();
    if (m.messageRecord) m.messageRecord(number, category, record ? record : "");
}

}  // namespace pfbridge
