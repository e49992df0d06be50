/*
 * Overwrites single values of the stored deck in place, one change line per call. The line is
 * sorted first: kinds the reader handles itself go back through `passOn`, and a block selector
 * also moves `currentBlock`. What remains is walked field by field: ItemLimit bounds the item
 * number, Locate turns line, item and block into an address in the global deck store, and the
 * value is written there. The caller holds `currentBlock` between calls, so a selector has to
 * precede the process and fin changes meant for its block.
 */
#include "deck/StoreChangeData.hpp"

#include <algorithm>
#include <cmath>

#include "deck/WriteInputReaderWarning.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/deck/DeckStore.hpp"

namespace pf {

namespace {

Int Nearest(Real x) { return static_cast<Int>(std::lround(x)); }

//! The largest item number a change may name on line L.
Real ItemLimit(Int line) {
    // The extra 0.01 admits a number slightly above the last item that still rounds to it: 12.01
    // becomes 12, while 12.02 is refused.
    switch (line) {
        case 106:
        case 121:
        case 122: return 12.01;
        case 111:
        case 710: return 30.01;
        case 112: return 300.01;
        case 131:
        case 132:
        case 134:
        case 135:
        case 141:
        case 142:
        case 143:
        case 144: return 120.01;
        case 133:
        case 136:
        case 137: return 240.01;
        case 203: return 20.01;
        default: return 6.01;
    }
}

//! Where item k of line L goes, and the section counter it counts in (0: none).
//! Returns nullptr for a line that cannot be changed. The item limits keep k
//! inside every section; the arrays check the indices all the same.
struct Destination {
    Real* value = nullptr;
    Int counter = 0;
};

Destination Locate(Int line, Int k, Int block) {
    DeckStore& d = deckStore;
    const Int r = (k - 1) % 6 + 1;  // item within a row
    const Int q = (k - 1) / 6;      // row offset
    // A block of 0 or less counts as block 1.
    const Int s = std::clamp<Int>(block, 1, DeckStore::BlockCount);
    const Int stream12 = (k - 1) / 12 + 1;
    const Int m = (k - 1) % 12 + 1;
    switch (line) {
        case 10: return {&d.DeckOptionValues(k, 1), 1};
        case 11: return {&d.DeckOptionValues(k, 2), 1};
        case 20: return {&d.DeckOptionValues(k, 3), 1};
        case 21: return {&d.DeckOptionValues(k, 4), 1};
        case 22: return {&d.DeckOptionValues(k, 5), 1};
        case 12: return {&d.DeckOptionValues(k, 6), 1};
        case 23: return {&d.DeckOptionValues(k, 7), 1};
        case 102:
        case 103:
        case 104:
        case 105: return {&d.DeckExchangerValues(k, line - 101), 2};
        case 106: return {&d.DeckExchangerValues(r, 5 + q), 2};
        case 111: return {&d.DeckLayerStreamValues(r, 1 + q), 9};
        case 112: return {&d.DeckLayerFractionValues(r, 1 + q), 10};
        case 121: return {&d.DeckCircuitValues(r, 1 + q, 1), 3};
        case 122: return {&d.DeckCircuitValues(r, 1 + q, 2), 3};
        case 131: return {&d.DeckStreamGeometryValues(r, 1, 1 + q), 4};
        case 132: return {&d.DeckStreamGeometryValues(r, 2, 1 + q), 4};
        case 133:
            return {
                m <= 6 ? &d.DeckStreamGeometryValues(m, 3, stream12) : &d.DeckStreamGeometryValues(m - 6, 4, stream12),
                4};
        case 135: return {&d.DeckStreamPassValues(r, 1, 1 + q), 5};
        case 136:
            return {m <= 6 ? &d.DeckStreamPassValues(m, 2, stream12) : &d.DeckStreamPassValues(m - 6, 3, stream12), 5};
        case 137:
            return {m <= 6 ? &d.DeckStreamPassValues(m, 4, stream12) : &d.DeckStreamPassValues(m - 6, 5, stream12), 5};
        case 141:
        case 142:
        case 143:
        case 144: return {&d.DeckDistributorValues(r, line - 140, 1 + q), 6};
        case 202: return {&d.DeckStreamProcessValues(k, 1, s), 7};
        case 203: return {&d.DeckStreamProcessValues(r, 2 + q, s), 7};
        case 204:
        case 205:
        case 206:
        case 207: return {&d.DeckStreamProcessValues(k, line - 198, s), 7};
        case 702: return {&d.DeckFinValues(k, 1, s), 8};
        case 703: return {&d.DeckFinValues(k, 2, s), 8};
        case 710: return {&d.DeckFinValues(r, 3 + q, s), 8};
        default: break;
    }
    if (line >= 90 && line <= 99) return {&d.DeckFlagValues(k, line - 90 + 1), 0};
    return {};
}

}  // namespace

void StoreChangeData(PrintControl& printControl, Int lineNumber, const InputLineText& lineText, Int fileLine,
                     std::span<const Real> fields, Int& passOn, Int& currentBlock, RunStatus& runStatus) {
    // Only the fields the reader parsed are read; a field beyond them counts as
    // not given, so an incomplete triple is refused instead of read past the buffer.
    const Int fieldCount = std::min<Int>(kChangeFieldCount, static_cast<Int>(fields.size()));
    auto field = [&](Int n) {
        return n >= 1 && n <= fieldCount ? fields[static_cast<std::size_t>(n - 1)] : NotGivenReal;
    };
    auto refuse = [&](Int position) {
        WriteInputReaderWarning(printControl, kWarningIncorrectChangeItem, lineNumber, position, lineText, fileLine,
                                runStatus);
    };

    passOn = 0;
    // A leading blank shifts the text by one column; c + 3 is then the character right after a
    // three-digit line number.
    const Int c = lineText(1) == ' ' ? 2 : 1;
    const char first = lineText(c);
    if (first == 'S' || first == 'E' || first == 'C' || first == 'F') {
        passOn = 1;
        return;
    }
    if (lineNumber >= 300 && lineNumber <= 499) {
        passOn = 1;
        return;
    }
    // Has to come after the 300-499 test, or 301 and 401 would be taken for block selectors. A
    // refused block leaves `currentBlock` as it was.
    if (lineNumber % 100 == 1) {
        const Real block = field(1);
        if (block < 0.99 || block > 20.01) {
            refuse(1);
            return;
        }
        currentBlock = Nearest(block);
        passOn = 1;
        return;
    }
    if (lineNumber >= 2 && lineNumber <= 5) {
        passOn = 1;
        return;
    }
    if (lineText(c + 3) == 'C') {
        passOn = 1;
        if (currentBlock <= 0) currentBlock = 1;
        return;
    }

    Int line = lineNumber;
    Int n = 0;
    while (true) {
        ++n;  // the item field
        const Real item = field(n);
        if (item < 0.99 || item > ItemLimit(line)) {
            refuse(n);
            return;
        }
        const Int k = Nearest(item);
        ++n;  // the value field
        const Destination to = Locate(line, k, currentBlock);
        if (to.value == nullptr) {
            // Points at the field that named the line, 5 - 2 = 3 in the first triple; it is 0 for
            // the line's own pair, whose number is not among the fields.
            refuse(n - 2);
            return;
        }
        *to.value = field(n);
        // Counts stored values, not lines: changing one item twice adds two.
        if (to.counter > 0) deckStore.DeckLineCounts(to.counter) += 1;

        ++n;  // the next triple's line field
        if (n > fieldCount) return;
        const Real next = field(n);
        if (!IsValueGiven(next)) return;
        // Numbers such as 201 pass this test but have no place in Locate, so a triple cannot
        // switch the block.
        if (next < 0.99 || (next > 299.0 && next < 701.0) || next > 710.0) {
            refuse(n);
            return;
        }
        line = Nearest(next);
    }
}

}  // namespace pf
