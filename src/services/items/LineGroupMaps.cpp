#include "services/items/LineGroupMaps.hpp"

#include <span>

namespace pf {

namespace {

// Rows of the input groups that list their lines (row index = position + 1).
constexpr Int kInputGroup1Lines[] = {10, 11, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
constexpr Int kInputGroup2Lines[] = {102, 103, 104, 105, 106, 107, 108, 109, 123};
constexpr Int kInputGroup3Lines[] = {124, 125, 126};
constexpr Int kInputGroup4Lines[] = {131, 132, 133, 134};

// Rows of the deck groups that list their lines. A line that fills several
// rows appears once per row (106 two rows, 203 four rows, 136 and 137 two each).
// Group 3 is listed in the order in which the unit conversion numbers its rows.
constexpr Int kDeckGroup1Lines[] = {10, 11, 20, 21, 22, 12, 23};
constexpr Int kDeckGroup2Lines[] = {102, 103, 104, 105, 106, 106};
constexpr Int kDeckGroup3Lines[] = {121, 122, 123, 123};
constexpr Int kDeckGroup4Lines[] = {131, 132, 133, 133};  // row 4 is the line written "133A"
constexpr Int kDeckGroup5Lines[] = {141, 142, 143, 144, 145};
constexpr Int kDeckGroup6Lines[] = {202, 203, 203, 203, 203, 204, 205, 206, 207};
constexpr Int kDeckGroup21Lines[] = {135, 136, 136, 137, 137};
constexpr Int kDeckGroup24Lines[] = {115, 116};

// The last row of the list holding the line; 0 when it is not there.
Int LastRowOf(std::span<const Int> lines, Int line) {
    Int row = 0;
    for (Int i = 1; i <= static_cast<Int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i - 1)] == line) row = i;
    return row;
}

// The line of row `row` of the list; 0 outside the list.
Int LineOfRow(std::span<const Int> lines, Int row) {
    if (row < 1 || row > static_cast<Int>(lines.size())) return 0;
    return lines[static_cast<std::size_t>(row - 1)];
}

Int InputGroupOfLine(Int line) {
    Int group = 1;
    if (line >= 102) group = 2;
    if (line == 117) group = 7;
    if (line >= 124) group = 3;
    if (line >= 131) group = 4;
    if (line >= 141) group = 5;
    if (line == 150) group = 10;
    if (line >= 151) group = 11;
    if (line >= 181) group = 21;
    if (line >= 190) group = 22;
    if (line >= 202) group = 6;
    if (line >= 702) group = 8;
    if (line >= 710) group = 9;
    if (line >= 720) group = 12;
    if (line >= 721) group = 13;
    if (line >= 722) group = 14;
    return group;
}

Int DeckGroupOfLine(Int line) {
    Int group = 1;
    if (line >= 102) group = 2;
    if (line == 111) group = 22;
    if (line == 112) group = 23;
    if (line >= 115) group = 24;
    if (line >= 121) group = 3;
    if (line >= 131) group = 4;
    if (line >= 135) group = 21;
    if (line >= 141) group = 5;
    if (line >= 202) group = 6;
    if (line >= 702) group = 8;
    return group;
}

Int InputRowOfLine(Int group, Int line) {
    switch (group) {
        case 1: return LastRowOf(kInputGroup1Lines, line);
        case 2: return LastRowOf(kInputGroup2Lines, line);
        case 3: return LastRowOf(kInputGroup3Lines, line);
        case 4: return LastRowOf(kInputGroup4Lines, line);
        case 5: return line - 140;
        case 6: return line - 201;
        case 8: return line - 701;
        case 21: return line - 180;
        case 22: return line == 190 ? 10 : line - 190;
        default: return 1;  // groups of one line per set (7, 9 to 14), or no group
    }
}

Int InputLineOfRow(Int group, Int row) {
    switch (group) {
        case 1: return LineOfRow(kInputGroup1Lines, row);
        case 2: return LineOfRow(kInputGroup2Lines, row);
        case 3: return LineOfRow(kInputGroup3Lines, row);
        case 4: return LineOfRow(kInputGroup4Lines, row);
        case 5: return 140 + row;
        case 6: return 201 + row;
        case 7: return 117;
        case 8: return 701 + row;
        case 9: return 710;
        case 10: return 150;
        case 11: return 151;
        case 12: return 720;
        // Groups 13 and 14 hold one line each (721 and 722), whatever the row.
        case 13: return 721;
        case 14: return 722;
        case 21: return 180 + row;
        case 22: return row == 10 ? 190 : 190 + row;
        default: return 0;
    }
}

Int DeckRowOfLine(Int group, Int line) {
    switch (group) {
        case 1: return LastRowOf(kDeckGroup1Lines, line);
        case 2: return LastRowOf(kDeckGroup2Lines, line);
        case 3: return LastRowOf(kDeckGroup3Lines, line);
        case 4: return LastRowOf(kDeckGroup4Lines, line);
        case 5: return LastRowOf(kDeckGroup5Lines, line);
        case 6: return LastRowOf(kDeckGroup6Lines, line);
        case 8:
            if (line == 702) return 1;
            if (line == 703) return 2;
            if (line == 710) return 11;  // the nine rows 3 to 11 of line 710: the last
            return 0;
        case 21: return LastRowOf(kDeckGroup21Lines, line);
        case 24: return LastRowOf(kDeckGroup24Lines, line);
        default: return 1;  // groups 22 and 23 (lines 111 and 112), or no group
    }
}

Int DeckLineOfRow(Int group, Int row) {
    switch (group) {
        case 1: return LineOfRow(kDeckGroup1Lines, row);
        case 2: return LineOfRow(kDeckGroup2Lines, row);
        case 3: return LineOfRow(kDeckGroup3Lines, row);
        case 4: return LineOfRow(kDeckGroup4Lines, row);
        case 5: return LineOfRow(kDeckGroup5Lines, row);
        case 6: return LineOfRow(kDeckGroup6Lines, row);
        case 8:
            if (row == 1) return 702;
            if (row == 2) return 703;
            return row >= 3 ? 710 : 0;
        case 21: return LineOfRow(kDeckGroup21Lines, row);
        case 22: return 111;
        case 23: return 112;
        case 24: return LineOfRow(kDeckGroup24Lines, row);
        default: return 0;
    }
}

// A result of 0 (no such line or row) is returned as 1; so is a row below 1,
// which a line of another group would give in a group of counted rows.
Int AtLeastOne(Int result) { return result < 1 ? 1 : result; }

}  // namespace

Int MapLineToInputGroup(Int mode, Int& group, Int lineOrIndex) {
    if (mode == 1) {
        if (group == 0) group = InputGroupOfLine(lineOrIndex);
        return AtLeastOne(InputRowOfLine(group, lineOrIndex));
    }
    return AtLeastOne(InputLineOfRow(group, lineOrIndex));
}

Int MapLineToDeckGroup(Int mode, Int& group, Int lineOrIndex) {
    if (mode == 1) {
        if (group == 0) group = DeckGroupOfLine(lineOrIndex);
        return AtLeastOne(DeckRowOfLine(group, lineOrIndex));
    }
    return AtLeastOne(DeckLineOfRow(group, lineOrIndex));
}

}  // namespace pf
