/*
 * Moves numbers and texts between engine slots and the host's scalar and array maps, and sets the
 * host's statuses. Each exchange looks its key up, does nothing when there is no link, and
 * releases the link on return. A numeric import leaves the slot alone when the host's item is
 * blank, not taken or not finite, and only the last of these raises the rejected flag. A numeric
 * export skips values not given and, unless forced, items whose source is the user. The flags
 * raised on import are meant to be handed to the status exports, where they outrank the item's own
 * status.
 */
#include "interface/HostValueExchange.hpp"
#include "stores/Codes.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace pf {

namespace {

//! Releases a link on every path out of a primitive.
template <typename Link>
class LinkHold {
public:
    // Takes over the link, which may be null: the destructor then does nothing and the bool test
    // tells the caller to leave.
    explicit LinkHold(Link* link) : link_(link) {}
    ~LinkHold() {
        if (link_) link_->Destroy();
    }
    // A copy would call Destroy on the same link a second time. Look can still return a holder by
    // value, because the object is built directly in the caller.
    LinkHold(const LinkHold&) = delete;
    LinkHold& operator=(const LinkHold&) = delete;
    Link* operator->() const { return link_; }
    explicit operator bool() const { return link_ != nullptr; }

private:
    Link* link_;
};

LinkHold<pfbridge::ScalarLink> Look(pfbridge::ScalarMap* map, const char* key) {
    return LinkHold<pfbridge::ScalarLink>(map ? (*map)[key] : nullptr);
}
LinkHold<pfbridge::ArrayLink> Look(pfbridge::ArrayMap* map, const char* key) {
    return LinkHold<pfbridge::ArrayLink>(map ? (*map)[key] : nullptr);
}

//! Offset of host element i's slot in a run: (i - lo) x stride, checked
//! against the run's `size` (a run the range oversteps is a key-table fault).
std::size_t RunOffset(const char* routine, std::int32_t i, std::int32_t lo, std::int32_t stride, Int perElement,
                      std::size_t size) {
    // The offset is worked out in Int before the check. With lo 3, stride 2 and 40 characters per
    // element, element 5 starts at 160 and needs a size of at least 200. A negative stride fails
    // the first test from the second element on.
    const Int first = (static_cast<Int>(i) - lo) * stride * perElement;
    if (first < 0 || first + perElement > static_cast<Int>(size))
        throw InternalError(routine, first + perElement, static_cast<Int>(size));
    return static_cast<std::size_t>(first);
}

// Callers may give the bounds in either order. After the swap the first slot of the run belongs to
// the lower host index.
void Order(std::int32_t& lo, std::int32_t& hi) {
    if (lo > hi) std::swap(lo, hi);
}

// An empty span means the caller does not follow rejections. Otherwise the span is indexed by the
// slot offset, stride included, so it must be as long as the slots it describes.
void Mark(std::span<bool> rejected, std::size_t k, bool value) {
    if (!rejected.empty()) rejected[k] = value;
}

//! Export rule for one number of a scalar link or an array element: returns
//! true when the value is to be written (setting the source first with force).
template <typename GetSource, typename SetSource>
bool MayWrite(bool force, GetSource&& getSource, SetSource&& setSource) {
    // A forced write takes the item over: the source becomes the engine's first, then the value
    // replaces even a user's entry. Without force the source is only read, and stays as it was.
    if (force) {
        setSource(kSourceEngine);
        return true;
    }
    return getSource() != kSourceUser;
}

//! Imports a scalar (double, or single precision through the host's
//! single-precision accessor) into `value`; returns true when a value was taken.
template <typename Number>
bool ImportScalar(pfbridge::ScalarLink* link, Number& value, bool* rejected) {
    // An empty item returns before its source is looked at, and leaves both the slot and the
    // rejected flag as they were.
    if (link->isEmpty()) return false;
    if (link->get_source() == kSourceNotTaken) {
        // A value whose source says it is not taken is wiped on the host as well, so the host does
        // not go on showing a number the engine did not use.
        link->set_szValuePureSI("");
        return false;
    }
    Number read{};
    // The type of `read` selects the host's accessor, so the same code serves double and single
    // precision.
    link->get_szValuePureSI(read);
    // Infinity and NaN stop here, before the slot is written, so the slot keeps its earlier value
    // and only the flag tells of the refusal.
    if (!std::isfinite(read)) {
        if (rejected) *rejected = true;
        return false;
    }
    value = read;
    if (rejected) *rejected = false;
    return true;
}

//! Sends a held scalar value by the export rule.
void SendScalar(pfbridge::ScalarLink* link, double value, bool force) {
    // Does not test for the not-given marker. Callers must do so first, each in the precision of
    // its own slot.
    if (MayWrite(
            force, [&] { return link->get_source(); }, [&](std::int16_t s) { link->set_source(s); }))
        link->set_szValuePureSI(value);
}

void ExportScalar(pfbridge::ScalarLink* link, double value, bool force) {
    if (value == NotGivenReal) return;
    SendScalar(link, value, force);
}

//! The import range after clamping to the host's element count; false when
//! nothing is to be imported.
bool ImportRange(pfbridge::ArrayLink* link, std::int32_t& lo, std::int32_t& hi) {
    // Expects ordered bounds. With 5 elements on the host, a range of 3 to 10 becomes 3 to 5, and
    // one that starts at 6 is refused. An accepted range is never empty, since lo is at most both
    // hi and n.
    const std::int32_t n = link->nonEmptySize();
    if (hi > n) hi = n;
    return !(lo < 0 || lo > n);
}

//! The host's text of element i when the element may be imported: nullptr when
//! its source is 0 (the element is then cleared on the host).
const char* ImportableText(pfbridge::ArrayLink* link, std::int32_t i) {
    if (link->get_source(i) == kSourceNotTaken) {
        link->set_szValuesPureSI(i, "");
        return nullptr;
    }
    const char* text = nullptr;
    link->get_szValuesPureSI(i, text);
    // An empty text and a null result mean different things to the text import: the first fills
    // the slot with blanks, the second leaves it alone. The numeric imports skip the element in
    // both cases.
    return text ? text : "";
}

}  // namespace

// Three item statuses reach the host under their own number; any other one is reported as
// accepted.
std::int16_t HostStatusOf(Int itemStatus) {
    if (itemStatus == kItemStatusNotExamined || itemStatus == kItemStatusOutsidePermitted ||
        itemStatus == kItemStatusRequiredButOmitted)
        return static_cast<std::int16_t>(itemStatus);
    return kItemStatusAccepted;
}

// The width fixes both the spacing of the texts in the engine's store and the most characters
// exported, so it must agree with the store's layout. No width may exceed the 360 characters of
// the export buffer in ExchangeArrayText.
Int ArrayTextWidth(std::string_view key) {
    if (key == "Exch_LayerLines") return 100;
    if (key == "Exch_LayerPattern") return 60;
    if (key == "Strm_Name" || key == "Fin_Name") return 40;
    if (key == "Calc_Title") return 68;
    return 360;
}

void ExchangeScalarDouble(pfbridge::ScalarMap* map, const char* key, Real& slot, bool direction, bool force,
                          bool* rejected) {
    auto link = Look(map, key);
    if (!link) return;
    if (direction == kHostToEngine)
        ImportScalar(link.operator->(), slot, rejected);
    else
        ExportScalar(link.operator->(), slot, force);
}

void ExchangeScalarInteger(pfbridge::ScalarMap* map, const char* key, Int& slot, bool direction, bool force,
                           bool* rejected) {
    auto link = Look(map, key);
    if (!link) return;
    // Integers cross the host interface as doubles. On import this starting value is replaced only
    // when a number was taken.
    double value = static_cast<double>(slot);
    if (direction == kEngineToHost) {
        // No integer equals NotGivenReal: every scalar integer is sent.
        ExportScalar(link.operator->(), value, force);
        return;
    }
    // A flag of its own is needed, because ImportScalar clears the flag for any finite number,
    // while the range test below can still refuse it.
    bool valueRejected = false;
    if (!ImportScalar(link.operator->(), value, &valueRejected)) {
        if (valueRejected && rejected) *rejected = true;
        return;
    }
    // Truncation toward zero; a double beyond the 64-bit range is not a value
    // of this item.
    constexpr double limit = 9223372036854775808.0;  // 2^63
    // The lower bound is included and the upper one is not: -2^63 fits a 64-bit integer, 2^63 does
    // not. The test must come before the cast, which is undefined for a value out of range.
    if (!(value >= -limit && value < limit)) {
        if (rejected) *rejected = true;
        return;
    }
    // 3.9 becomes 3 and -3.9 becomes -3.
    slot = static_cast<Int>(value);
    if (rejected) *rejected = false;
}

void ExchangeArrayElementDouble(pfbridge::ArrayMap* map, std::int32_t index, const char* key, Real& slot,
                                bool direction, bool force, bool* rejected) {
    auto link = Look(map, key);
    if (!link) return;
    if (direction == kHostToEngine) {
        // An index past the host's count is passed over quietly, leaving the slot and the flag
        // unchanged.
        if (index > link->nonEmptySize()) return;
        const char* text = ImportableText(link.operator->(), index);
        // A blank is tested on the text, before the numeric read, so that it counts as no entry
        // and not as a number.
        if (!text || *text == '\0') return;
        double read = 0.0;
        link->get_szValuesPureSI(index, read);
        if (!std::isfinite(read)) {
            if (rejected) *rejected = true;
            return;
        }
        slot = read;
        if (rejected) *rejected = false;
        return;
    }
    if (slot == NotGivenReal) return;
    if (MayWrite(
            force, [&] { return link->get_source(index); }, [&](std::int16_t s) { link->set_source(index, s); }))
        link->set_szValuesPureSI(index, slot);
}

// Host elements lo to hi map to slots that lie `stride` apart, starting at the first slot of the
// span. Elements 1 to 3 with a stride of 10 use slots 0, 10 and 20, and the slots between are not
// touched.
void ExchangeArrayDouble(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride,
                         const char* key, std::span<Real> slots, bool direction, bool force, std::span<bool> rejected) {
    auto link = Look(map, key);
    if (!link) return;
    Order(lo, hi);
    if (direction == kHostToEngine) {
        if (!ImportRange(link.operator->(), lo, hi)) return;
        for (std::int32_t i = lo; i <= hi; ++i) {
            // The offset is checked element by element, so when an overstepping run throws, the
            // elements before it have already been moved.
            const std::size_t k = RunOffset("ExchangeArrayDouble", i, lo, stride, 1, slots.size());
            const char* text = ImportableText(link.operator->(), i);
            if (!text || *text == '\0') continue;
            double read = 0.0;
            link->get_szValuesPureSI(i, read);
            if (!std::isfinite(read)) {
                Mark(rejected, k, true);
                continue;
            }
            slots[k] = read;
            Mark(rejected, k, false);
        }
        return;
    }
    // The export range is not cut to the host's element count, unlike the import range, so the
    // bounds passed in decide which elements are addressed.
    for (std::int32_t i = lo; i <= hi; ++i) {
        const std::size_t k = RunOffset("ExchangeArrayDouble", i, lo, stride, 1, slots.size());
        if (slots[k] == NotGivenReal) continue;
        if (MayWrite(
                force, [&] { return link->get_source(i); }, [&](std::int16_t s) { link->set_source(i, s); }))
            link->set_szValuesPureSI(i, slots[k]);
    }
}

void ExchangeArrayDoubleContiguous(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, const char* key,
                                   std::span<Real> slots, bool direction, bool force, std::span<bool> rejected) {
    ExchangeArrayDouble(map, lo, hi, 1, key, slots, direction, force, rejected);
}

void ExchangeArrayInteger(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride,
                          const char* key, std::span<Int> slots, bool direction, bool force, std::span<bool> rejected) {
    auto link = Look(map, key);
    if (!link) return;
    Order(lo, hi);
    if (direction == kHostToEngine) {
        if (!ImportRange(link.operator->(), lo, hi)) return;
        for (std::int32_t i = lo; i <= hi; ++i) {
            const std::size_t k = RunOffset("ExchangeArrayInteger", i, lo, stride, 1, slots.size());
            const char* text = ImportableText(link.operator->(), i);
            if (!text || *text == '\0') continue;
            // The host's text must be a number a 32-bit integer can hold.
            double read = 0.0;
            // The double read serves only as the range test; the value stored comes from the
            // host's own integer accessor below.
            link->get_szValuesPureSI(i, read);
            if (!std::isfinite(read) || std::fabs(read) >= 2147483647.0) {
                Mark(rejected, k, true);
                continue;
            }
            std::int32_t value = 0;
            link->get_szValuesPureSI(i, value);
            slots[k] = static_cast<Int>(value);
            Mark(rejected, k, false);
        }
        return;
    }
    for (std::int32_t i = lo; i <= hi; ++i) {
        const std::size_t k = RunOffset("ExchangeArrayInteger", i, lo, stride, 1, slots.size());
        // A 0 in an integer run counts as nothing to send, so the host keeps what it has there.
        // Runs of reals and single integers do send a 0.
        if (slots[k] == 0 || slots[k] == NotGivenInteger) continue;
        if (MayWrite(
                force, [&] { return link->get_source(i); }, [&](std::int16_t s) { link->set_source(i, s); }))
            link->set_szValuesPureSI(i, static_cast<double>(slots[k]));
    }
}

void ExchangeArrayText(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride, const char* key,
                       std::span<char> text, bool direction, bool force) {
    auto link = Look(map, key);
    if (!link) return;
    const Int width = ArrayTextWidth(key);
    Order(lo, hi);
    if (direction == kHostToEngine) {
        if (!ImportRange(link.operator->(), lo, hi)) return;
        // A slot is `stride` texts wide and an import fills all of it. With a width of 40 and a
        // stride of 2, 80 characters are written per element, blanks after the host's text.
        const Int length = Int{stride} * width;
        for (std::int32_t i = lo; i <= hi; ++i) {
            // Offsets here count characters, which is why the width goes in as the size of one
            // element.
            const std::size_t at = RunOffset("ExchangeArrayText", i, lo, stride, width, text.size());
            const char* hostText = ImportableText(link.operator->(), i);
            if (!hostText) continue;
            // Cut to the field or padded with blanks; an empty text becomes blanks.
            const std::size_t given = std::strlen(hostText);
            for (Int c = 0; c < length; ++c) {
                const auto uc = static_cast<std::size_t>(c);
                text[at + uc] = uc < given ? hostText[uc] : ' ';
            }
        }
        return;
    }
    // Export: each element is the first `width` characters of its slot, cut at
    // a NUL and terminated; one buffer of the widest text.
    constexpr Int widest = 360;
    char buffer[widest + 1];
    for (std::int32_t i = lo; i <= hi; ++i) {
        const std::size_t at = RunOffset("ExchangeArrayText", i, lo, stride, width, text.size());
        // A NUL in the first place marks a slot with no text, which is not sent. A slot full of
        // blanks is sent as blanks.
        if (text[at] == '\0') continue;
        Int n = 0;
        // Stops at the field width, because a text that fills its field has no terminator and the
        // next slot follows directly. Trailing blanks are kept.
        while (n < width && n < widest && text[at + static_cast<std::size_t>(n)] != '\0') {
            buffer[n] = text[at + static_cast<std::size_t>(n)];
            ++n;
        }
        buffer[n] = '\0';
        // Force only changes the source here; the text itself is written with or without it.
        if (force) link->set_source(i, kSourceEngine);
        link->set_szValuesPureSI(i, static_cast<const char*>(buffer));
    }
}

void ExchangeScalarText(pfbridge::ScalarMap* map, const char* key, std::span<char> buffer, bool direction) {
    auto link = Look(map, key);
    if (!link) return;
    if (direction == kHostToEngine) {
        // The test for an empty buffer protects the size() - 1 below, which would wrap round to a
        // huge count.
        if (link->isEmpty() || link->get_source() == kSourceNotTaken || buffer.empty()) return;
        const char* text = nullptr;
        link->get_szValuePureSI(text);
        if (!text) text = "";
        // The host's text, cut to leave room for the terminator.
        const std::size_t n = std::min(std::strlen(text), buffer.size() - 1);
        std::copy_n(text, n, buffer.begin());
        buffer[n] = '\0';
        return;
    }
    // A buffer without a NUL is sent whole, since find then returns its end.
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    const std::string text(buffer.begin(), end);
    link->set_szValuePureSI(text.c_str());
}

void ExchangeScalarSingle(pfbridge::ScalarMap* map, const char* key, float& slot, bool direction, bool force,
                          bool* rejected) {
    auto link = Look(map, key);
    if (!link) return;
    if (direction == kHostToEngine) {
        ImportScalar(link.operator->(), slot, rejected);
        return;
    }
    // The not-given marker as a single-precision slot holds it.
    constexpr float notGiven = static_cast<float>(NotGivenReal);
    // The comparison is made in single precision, as the marker may change when rounded to float
    // and would then no longer equal NotGivenReal once widened. This is also why SendScalar is
    // called directly.
    if (slot == notGiven) return;
    SendScalar(link.operator->(), static_cast<double>(slot), force);
}

// The unforced forms fix force to false, so an export through them leaves items entered by the
// user unchanged. Imports do not depend on force.
void ExchangeScalarDoubleUnforced(pfbridge::ScalarMap* map, const char* key, Real& slot, bool direction,
                                  bool* rejected) {
    ExchangeScalarDouble(map, key, slot, direction, false, rejected);
}

void ExchangeScalarIntegerUnforced(pfbridge::ScalarMap* map, const char* key, Int& slot, bool direction,
                                   bool* rejected) {
    ExchangeScalarInteger(map, key, slot, direction, false, rejected);
}

void ExchangeArrayDoubleUnforced(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride,
                                 const char* key, std::span<Real> slots, bool direction, std::span<bool> rejected) {
    ExchangeArrayDouble(map, lo, hi, stride, key, slots, direction, false, rejected);
}

void ExchangeArrayDoubleContiguousUnforced(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, const char* key,
                                           std::span<Real> slots, bool direction, std::span<bool> rejected) {
    ExchangeArrayDoubleContiguous(map, lo, hi, key, slots, direction, false, rejected);
}

void ExchangeArrayIntegerUnforced(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride,
                                  const char* key, std::span<Int> slots, bool direction, std::span<bool> rejected) {
    ExchangeArrayInteger(map, lo, hi, stride, key, slots, direction, false, rejected);
}

// Does nothing on import, so it can be called with the same direction argument as the value
// exchange it belongs to.
void ExportScalarStatus(pfbridge::ScalarMap* map, const char* key, Int itemStatus, bool direction, bool rejected) {
    if (direction != kEngineToHost) return;
    auto link = Look(map, key);
    if (!link) return;
    // A rejected entry is reported as outside the permitted range whatever the item status says,
    // because that status cannot speak for a number that never reached the slot.
    link->set_status(rejected ? HostStatusOf(kItemStatusOutsidePermitted) : HostStatusOf(itemStatus));
}

void MarkExportedValuesInError(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride,
                               const char* key, std::span<const Real> slots) {
    auto link = Look(map, key);
    if (!link) return;
    Order(lo, hi);
    for (std::int32_t i = lo; i <= hi; ++i) {
        const std::size_t k = RunOffset("MarkExportedValuesInError", i, lo, stride, 1, slots.size());
        // An element not given was not exported, so its status is left alone.
        if (slots[k] != NotGivenReal) link->set_status(i, HostStatusOf(kItemStatusOutsidePermitted));
    }
}

void ExportArrayStatus(pfbridge::ArrayMap* map, std::int32_t lo, std::int32_t hi, std::int32_t stride, const char* key,
                       std::span<const Int> itemStatuses, bool direction, std::span<const bool> rejected) {
    if (direction != kEngineToHost) return;
    auto link = Look(map, key);
    if (!link) return;
    Order(lo, hi);
    for (std::int32_t i = lo; i <= hi; ++i) {
        const std::size_t k = RunOffset("ExportArrayStatus", i, lo, stride, 1, itemStatuses.size());
        // Uses the same offset as the statuses, so the flags must come from an exchange with the
        // same lower bound and stride.
        const bool wasRejected = !rejected.empty() && rejected[k];
        link->set_status(i, wasRejected ? HostStatusOf(kItemStatusOutsidePermitted) : HostStatusOf(itemStatuses[k]));
    }
}

}  // namespace pf
