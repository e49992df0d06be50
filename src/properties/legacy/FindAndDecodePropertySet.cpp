// The set search of a property bank unit.
#include "properties/legacy/FindAndDecodePropertySet.hpp"

#include <array>
#include <cmath>

#include "services/files/ReadUnitLine.hpp"
#include "services/files/UnitLayer.hpp"
#include "services/messages/StopRequest.hpp"
#include "stores/deck/PropertyInputStore.hpp"

namespace pf {

namespace {

//! The columns of a bank line the search reads.
constexpr Int kBankLineLength = 72;
//! From the column of the line number o: the set type letter, the set number,
//! the unit letter and the first and last character of the name.
constexpr Int kTypeLetterOffset = 4;
constexpr Int kSetNumberOffset = 5;
constexpr Int kUnitLetterOffset = 9;
constexpr Int kNameOffset = 11;
constexpr Int kSetNameLength = 20;
//! A set number of larger magnitude is no set number.
constexpr Real kLargestSetNumber = 1.0e6;
//! The filer's mode for lines of the run's set n: -(n + 10).
constexpr Int kForcedSetBase = 10;
constexpr Int kSearchUnitSystem = 1;
constexpr Int kFound = 0;
constexpr Int kNotFound = 1;
//! Ends of the unit a search may meet: the first rewinds and starts again.
constexpr Int kLastPass = 2;

Int UnitCodeOf(char letter) {
    switch (letter) {
        case 'B': return 2;
        case 'M': return 3;
        case '1': return 1;
        case '2': return 2;
        case '3': return 3;
        case '4': return 4;
        case '6': return 6;
        default: return 1;
    }
}

//! The input store's set context while the bank's lines are filed: the set
//! kind's own context, counters from zero; what the deck left is put back.
class FilingContext {
public:
    explicit FilingContext(Int kind, Int runSet) : p_(propertyInputStore()) {
        current_ = p_.CurrentPropertySet;
        ignoring_ = p_.IgnoringSetLines;
        counters_ = p_.PropertyLineCounters;
        p_.CurrentPropertySet = kind == kBankComponentSet ? runSet : 0;
        p_.IgnoringSetLines = 0;
        p_.PropertyLineCounters.fill(0);
    }
    ~FilingContext() {
        p_.CurrentPropertySet = current_;
        p_.IgnoringSetLines = ignoring_;
        p_.PropertyLineCounters = counters_;
    }
    FilingContext(const FilingContext&) = delete;
    FilingContext& operator=(const FilingContext&) = delete;

private:
    PropertyInputStore& p_;
    Int current_ = 0;
    Int ignoring_ = 0;
    IntArray1<4> counters_{};
};

class UnitSystemDuringSearch {
public:
    explicit UnitSystemDuringSearch(PropertyPrintContext& context)
        : context_(context), saved_(context(kContextUnitSystem)) {
        context_(kContextUnitSystem) = kSearchUnitSystem;
    }
    ~UnitSystemDuringSearch() { context_(kContextUnitSystem) = saved_; }
    UnitSystemDuringSearch(const UnitSystemDuringSearch&) = delete;
    UnitSystemDuringSearch& operator=(const UnitSystemDuringSearch&) = delete;

private:
    PropertyPrintContext& context_;
    Int saved_;
};

}  // namespace

void FindAndDecodePropertySet(PropertyPrintContext& context, Int unit, Int kind, Int runSet, Int wantedSet,
                              Int& unitCode, FixedText<20>& name, RunStatus& runStatus, PropertyLineFiler& filer) {
    if (unit < 1) return;
    runStatus(kRunLastCheck) = kNotFound;
    const UnitSystemDuringSearch unitSystem(context);
    const FilingContext filing(kind, runSet);
    const char skippedHeader = kind == kBankStreamDataSet ? 'C' : 'S';
    const Int fileMode = -(runSet + kForcedSetBase);

    bool found = false;
    Int ends = 0;
    std::array<char, kBankLineLength> buffer{};
    while (true) {
        // A bank may be long, and is read up to twice a set: the host's stop
        // is looked at on every line.
        HonourStopRequest();
        if (ReadUnitLine(unit, buffer) == 0) {
            RewindUnit(unit);
            ++ends;
            if (!found && ends < kLastPass) continue;
            return;
        }
        InputLineText line(std::string_view(buffer.data(), buffer.size()));
        if (line(1) == '*' || line(2) == ' ' || line(2) == '*') continue;
        const Int o = line(1) == ' ' ? 2 : 1;
        const std::string_view number = line.sub(o, o + 2);

        if (number == "301" || number == "401") {
            if (line(o + kTypeLetterOffset) == skippedHeader) continue;
            Int next = 0, errorColumn = 0;
            Real value = NotGivenReal;
            ParseCardNumber(kFreeFieldMode, line, o + kSetNumberOffset, next, value, errorColumn);
            if (std::abs(value) > kLargestSetNumber) continue;
            const Int set = static_cast<Int>(std::lround(std::abs(value)));
            if (set == wantedSet) {
                runStatus(kRunLastCheck) = kFound;
                found = true;
                unitCode = UnitCodeOf(line(o + kUnitLetterOffset));
                name = line.sub(o + kNameOffset, o + kNameOffset + kSetNameLength - 1);
            } else if (found) {
                // The next set's header stays for the next search.
                BackspaceUnit(unit);
                return;
            }
            continue;
        }
        if (!found || number == "302" || number == "402") continue;
        filer.FileLine(fileMode, line, runStatus);
        runStatus(kRunLastCheck) = kFound;
    }
}

}  // namespace pf
