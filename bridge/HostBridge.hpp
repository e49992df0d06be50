#pragma once
// The host bridge: the host's library through which the engine reads and writes
// the host's named values and reports progress and messages.
//
// The host owns a ScalarMap and an ArrayMap of named values held as SI text,
// each with a value source and a status. The engine asks a map for a key and
// gets a new link (or none when the host does not hold the key), uses it and
// releases it with Destroy within one exchange. Progress lines, listing lines
// and message records go through the static MonitorLink calls to whatever
// monitor the host installed.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pfbridge {

//! One host value: its SI text ("" when empty), where it came from and its status.
struct HostValue {
    std::string text;
    std::int16_t source = 0;  //!< 0 not the engine's concern, 1 the user's, 2 supplied by the engine
    std::int16_t status = 0;  //!< status the engine gave the value
};

class ScalarLink {
public:
    bool isEmpty() const;
    std::int16_t get_source() const;
    void set_source(std::int16_t source);
    //! The value as a double in SI; NaN when the text is not a number.
    void get_szValuePureSI(double& value) const;
    //! The value in single precision: NaN when the text is not a number, an
    //! infinity when it lies beyond the single-precision range.
    void get_szValuePureSI(float& value) const;
    //! The value's text; valid until the link is destroyed.
    void get_szValuePureSI(const char*& text) const;
    void set_szValuePureSI(double value);
    //! "" clears the host value.
    void set_szValuePureSI(const char* text);
    void set_status(std::int16_t status);
    //! Releases the link; the link must not be used afterwards.
    void Destroy();

private:
    friend class ScalarMap;
    explicit ScalarLink(HostValue& value) : value_(value) {}
    HostValue& value_;
};

//! Per-element values of one array key, with the set structure of per-stream arrays.
struct HostArray {
    std::vector<HostValue> elements;  //!< element i (from 1) at position i - 1
    std::int16_t streams = 0;
    std::int16_t sizePerSet = 0;
    std::int16_t sets = 0;
};

class ArrayLink {
public:
    //! The highest element index that holds a value (0 when none), at most
    //! MaxIndex.
    std::int16_t nonEmptySize() const;
    std::int16_t get_source(std::int32_t index) const;
    void set_source(std::int32_t index, std::int16_t source);
    //! Element i as text ("" when it has no value); valid until the link is destroyed.
    void get_szValuesPureSI(std::int32_t index, const char*& text) const;
    //! Element i as a double in SI; NaN when it is empty or not a number.
    void get_szValuesPureSI(std::int32_t index, double& value) const;
    //! Element i as an integer; 0 when it is empty or not a number.
    void get_szValuesPureSI(std::int32_t index, std::int32_t& value) const;
    void get_szValuesPureSI(std::int32_t index, std::int16_t& value) const;
    void set_szValuesPureSI(std::int32_t index, double value);
    void set_szValuesPureSI(std::int32_t index, const char* text);
    void set_status(std::int32_t index, std::int16_t status);

    std::int16_t get_streams() const;
    void set_streams(std::int16_t streams);
    std::int16_t get_sizePerSet() const;
    void set_sets(std::int16_t sets);
    //! The valid size of set `set` (from 1): the place within the set of its
    //! last element that holds a value, 0 when none does. Set k is elements
    //! (k-1) x sizePerSet + 1 to k x sizePerSet; without a set structure
    //! (sizePerSet 0) the whole array is set 1.
    std::int16_t getValidSize(std::int16_t set) const;

    void Destroy();

    //! Highest element index the host sets and an import reads (a short).
    static constexpr std::int32_t MaxIndex = 32767;
    //! Highest element index the engine writes: the largest result arrays carry
    //! 360 parting sheets or layers at each of 401 points. Writes beyond it are
    //! dropped.
    static constexpr std::int32_t MaxWriteIndex = 360 * 401;

private:
    friend class ArrayMap;
    explicit ArrayLink(HostArray& array) : array_(array) {}
    HostValue* Element(std::int32_t index, bool create);
    const HostValue* Element(std::int32_t index) const;
    HostArray& array_;
};

//! The host's scalar values by key.
class ScalarMap {
public:
    //! With holdEveryKey the host holds every key the engine asks for (a host
    //! that wants all of the engine's values back); otherwise only the keys set.
    explicit ScalarMap(bool holdEveryKey = false) : holdEveryKey_(holdEveryKey) {}

    // Host side.
    void Set(std::string_view key, std::string text, std::int16_t source = 1);
    const HostValue* Find(std::string_view key) const;
    const std::map<std::string, HostValue, std::less<>>& Values() const { return values_; }

    // Engine side: a new link for the key, or nullptr when the host does not hold it.
    ScalarLink* operator[](const char* key);

private:
    bool holdEveryKey_;
    std::map<std::string, HostValue, std::less<>> values_;
};

//! The host's array values by key.
class ArrayMap {
public:
    explicit ArrayMap(bool holdEveryKey = false) : holdEveryKey_(holdEveryKey) {}

    // Host side. Indices start at 1.
    void Set(std::string_view key, std::int32_t index, std::string text, std::int16_t source = 1);
    HostArray& Array(std::string_view key);
    const HostArray* Find(std::string_view key) const;
    const std::map<std::string, HostArray, std::less<>>& Values() const { return arrays_; }

    ArrayLink* operator[](const char* key);

private:
    bool holdEveryKey_;
    std::map<std::string, HostArray, std::less<>> arrays_;
};

//! What the host does with progress lines, listing lines and message records.
struct Monitor {
    std::function<void(std::string_view code, std::string_view text)> progress;
    std::function<void(std::int32_t number, std::string_view text)> listingLine;
    std::function<void(std::int32_t number, std::int32_t category, std::string_view record)> messageRecord;
};

class MonitorLink {
public:
    //! Installs the host's monitor (an empty Monitor drops every call).
    static void Install(Monitor monitor);
    static void WinMon(const char* code, const char* text);
    static void WinMsg(std::int32_t number, const char* text);
    static void RZNWinMsg(std::int32_t number, std::int32_t category, const char* record);
};

//! The text form of a double the bridge holds: shortest text that reads back exactly.
std::string FormatSI(double value);
//! The double of an SI text; NaN when the whole text is not a number.
double ParseSI(std::string_view text);

}  // namespace pfbridge
