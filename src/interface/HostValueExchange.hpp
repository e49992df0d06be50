#pragma once
// The primitives through which every host key moves between a host map and one
// fixed place in an engine store, in either direction, and the two that report
// an input item's status beside its value.
//
// Every primitive takes the map first; a map that does not hold the key (or no
// map at all) leaves everything untouched. A link obtained from the map is
// released before the primitive returns, on every path.
//
// direction: kHostToEngine imports, kEngineToHost exports.
// force (export only): true marks every value written as supplied by the engine
// (ValueSource 2) and overwrites the host's own values; false leaves sources as
// they are and never overwrites a number whose source is 1 (texts are written
// whatever their source).
//
// Not-given markers, never sent on export: a double exactly NotGivenReal; an
// array integer 0 or NotGivenInteger; a text whose first character is NUL.
//
// A run of engine slots is passed as a span from the run's first slot to the end
// of the store array that holds it; host element i (lo <= i <= hi) belongs to
// slot (i - lo) x stride of the run. A run that the range would overstep is a
// fault of the key table and raises InternalError.
//
// Host values are outside input: a numeric value that is not a finite number
// (a text that does not read as a number, NaN, an infinity, an integer out of
// range) is not taken. Where the caller passes a rejection mark it is set, so
// that the status export reports the item as outside its permitted range (6).

#include <cstdint>
#include <span>
#include <string_view>

#include "bridge/HostBridge.hpp"
#include "support/ArrayMadeOnUse.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr bool kHostToEngine = true;
inline constexpr bool kEngineToHost = false;

//! `ValueSource` codes of a host value.
inline constexpr std::int16_t kSourceNotTaken = 0;  //!< the engine does not take it (an import clears it)
inline constexpr std::int16_t kSourceUser = 1;      //!< the user's own: an unforced export keeps it
inline constexpr std::int16_t kSourceEngine = 2;    //!< supplied by the engine

//! `HostStatus` codes a host reads beside a value.
inline constexpr std::int16_t kHostStatusAccepted = 4;  //!< accepted (given, defaulted or supplied)
inline constexpr std::int16_t kHostStatusInError = 6;   //!< in error: the value was refused
inline constexpr std::int16_t kHostStatusMissing = 9;   //!< missing but required

//! `HostStatus` of an `ItemStatus`: 0, 6 and 9 as they are, every other 4.
std::int16_t HostStatusOf(Int itemStatus);

//! Width in characters of one text element of an array text key.
Int ArrayTextWidth(std::string_view key);

//! The run of slots of `array` from element (i), (i, j) or (i, j, k) to its end.
template <typename T, Int N1>
std::span<T> SlotRun(Array1<T, N1>& array, Int i) {
    T* first = &array(i);
    return {first, static_cast<std::size_t>(array.data() + N1 - first)};
}
template <typename T, Int N1, Int N2, Int N3>
std::span<T> SlotRun(Array3<T, N1, N2, N3>& array, Int i, Int j, Int k) {
    T* first = &array(i, j, k);
    return {first, static_cast<std::size_t>(array.data() + N1 * N2 * N3 - first)};
}
//! The run of slots of a table made on use from element (i, j, ...) to the end
//! of its slices made so far: the access makes the slices up to the
//! element's, so that the run is the table's own memory.
template <typename T, Int... N, typename... Index>
std::span<T> SlotRun(ArrayMadeOnUse<T, N...>& table, Index... index) {
    T* first = &table(static_cast<Int>(index)...);
    const std::span<T> made = table.Made();
    return {first, static_cast<std::size_t>(made.data() + made.size() - first)};
}
//! The characters of texts first..Count of a text array, as one run.
template <Int N, Int Count>
std::span<char> TextRun(Array1<FixedText<N>, Count>& texts, Int first) {
    static_assert(sizeof(FixedText<N>) == static_cast<std::size_t>(N), "texts must lie back to back");
    static_assert(sizeof(Array1<FixedText<N>, Count>) == static_cast<std::size_t>(N * Count));
    static_cast<void>(texts(first));  // index check
    char* all = reinterpret_cast<char*>(texts.data());
    return {all + N * (first - 1), static_cast<std::size_t>(N * (Count - first + 1))};
}

//! One double.
void ExchangeScalarDouble(pfbridge::ScalarMap* map, const char* key, Real& slot, bool direction, bool force,
                          bool* rejected = nullptr);
//! One 64-bit integer, carried as a double; an imported value is truncated
//! toward zero, one outside the integer's range is not taken.
void ExchangeScalarInteger(pfbridge::ScalarMap* map, const char* key, Int& slot, bool direction, bool force,
                           bool* rejected = nullptr);
//! Element `index` of an array key.
void ExchangeArrayElementDouble(pfbridge::ArrayMap* map, std::int32_t index, const char* key, Real& slot,
                                bool direction, bool force, bool* rejected = nullptr);
//! Elements lo..hi of an array key as doubles; `rejected`, when given, runs
//! beside `slots`.
void ExchangeArrayDouble(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride,
                         const char* key, std::span<Real> slots, bool direction, bool force,
                         std::span<bool> rejected = {});
//! ExchangeArrayDouble with stride 1.
void ExchangeArrayDoubleContiguous(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, const char* key,
                                   std::span<Real> slots, bool direction, bool force, std::span<bool> rejected = {});
//! Elements lo..hi of an array key as 64-bit integers (read as 32-bit integers).
void ExchangeArrayInteger(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride,
                          const char* key, std::span<Int> slots, bool direction, bool force,
                          std::span<bool> rejected = {});
//! Elements lo..hi of an array key as fixed-width texts (width by key); element
//! i takes stride x width characters from (i - lo) x stride x width on.
void ExchangeArrayText(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride, const char* key,
                       std::span<char> text, bool direction, bool force);

// Primitives of the host exchange that no routine of the engine calls, kept
// for hosts and tools that move other kinds of values.

//! One text. Import: when the host holds a value whose source is not 0, its
//! text with a terminator into `buffer`, cut to the buffer's capacity (an
//! empty buffer takes nothing; a value of source 0 is neither taken nor
//! cleared). Export: the buffer's text up to its terminator (the whole buffer
//! when it holds none), as it stands: no not-given test, no change of source.
void ExchangeScalarText(pfbridge::ScalarMap* map, const char* key, std::span<char> buffer, bool direction);
//! One single-precision number, as ExchangeScalarDouble: read through the
//! host's single-precision accessor; on export a slot equal to 1e-20 in single
//! precision is not sent, any other is sent widened to a double.
void ExchangeScalarSingle(pfbridge::ScalarMap* map, const char* key, float& slot, bool direction, bool force,
                          bool* rejected = nullptr);
//! The unforced family: each its namesake with force false, so that an export
//! never overwrites a number the host marks as the user's.
void ExchangeScalarDoubleUnforced(pfbridge::ScalarMap* map, const char* key, Real& slot, bool direction,
                                  bool* rejected = nullptr);
void ExchangeScalarIntegerUnforced(pfbridge::ScalarMap* map, const char* key, Int& slot, bool direction,
                                   bool* rejected = nullptr);
void ExchangeArrayDoubleUnforced(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride,
                                 const char* key, std::span<Real> slots, bool direction, std::span<bool> rejected = {});
void ExchangeArrayDoubleContiguousUnforced(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, const char* key,
                                           std::span<Real> slots, bool direction, std::span<bool> rejected = {});
void ExchangeArrayIntegerUnforced(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride,
                                  const char* key, std::span<Int> slots, bool direction, std::span<bool> rejected = {});

//! On export, the `HostStatus` of a scalar key (6 when its value was rejected).
void ExportScalarStatus(pfbridge::ScalarMap* map, const char* key, Int itemStatus, bool direction,
                        bool rejected = false);
//! On export, `HostStatus` 6 (in error) for those of elements lo..hi whose
//! value was sent (not `NotGivenReal`).
void MarkExportedValuesInError(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride,
                               const char* key, std::span<const Real> slots);
//! On export, the `HostStatus` of elements lo..hi, for every element whatever
//! the host holds.
void ExportArrayStatus(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride, const char* key,
                       std::span<const Int> itemStatuses, bool direction, std::span<const bool> rejected = {});

}  // namespace pf
