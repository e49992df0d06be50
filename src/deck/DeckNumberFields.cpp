// Deck number fields: the layout of a value is chosen by its magnitude so that
// a 10-character deck field (or a 14-character file field) carries as many
// digits as fit and always reads back as the same number.
#include "deck/DeckNumberFields.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "services/items/CheckInputItem.hpp"
#include "services/items/ItemQuantityKind.hpp"
#include "services/units/ConvertUnits.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

struct LayoutBound {
    Real above;
    const char* layout;
};

// First row whose bound the magnitude exceeds (strictly); the last row takes
// every magnitude.
constexpr LayoutBound kDeckLayouts[] = {
    {9999999.0, "(E10.3)"}, {999999.0, "(F10.0)"}, {99999.0, "(F10.1)"}, {9999.9, "(F10.2)"}, {999.0, "(F10.3)"},
    {99.9, "(F10.4)"},      {9.99, "(F10.5)"},     {0.0001, "(F10.6)"},  {-1.0, "(E10.3)"},
};
constexpr LayoutBound kFileLayouts[] = {
    {99999999999.0, "(E14.7)"}, {9999999999.0, "(F14.0)"}, {999999999.0, "(F14.1)"}, {99999999.0, "(F14.2)"},
    {9999999.0, "(F14.3)"},     {999999.0, "(F14.4)"},     {99999.0, "(F14.5)"},     {9999.9, "(F14.6)"},
    {999.9, "(F14.7)"},         {99.99, "(F14.8)"},        {9.999, "(F14.9)"},       {0.000001, "(F14.10)"},
    {-1.0, "(E14.7)"},
};

template <std::size_t N>
const char* LayoutFor(const LayoutBound (&rows)[N], Real magnitude) {
    for (const LayoutBound& row : rows)
        if (magnitude > row.above) return row.layout;
    return rows[N - 1].layout;
}

}  // namespace

void FormatDeckNumber(Int fieldKind, Int quantityKind, Real value, FixedText<14>& fieldText, Int& givenCount) {
    if (fieldKind != kDeckField && fieldKind != kFileField) return;
    const bool deck = fieldKind == kDeckField;
    const Int width = deck ? 10 : 14;
    if (!IsValueGiven(value)) {
        fieldText.place(1, std::string(static_cast<std::size_t>(width - 1), ' ') + "*");
        return;
    }
    ++givenCount;
    const char* exponentLayout = deck ? "(E10.3)" : "(E14.7)";
    std::string text;
    const Int n = NearestInteger(value);
    if (std::fabs(value - static_cast<Real>(n)) < 1.0e-10) {
        if (quantityKind > 0) {
            text = FormatRecord(deck ? "(F10.0)" : "(F14.0)", {value});
        } else {
            text = std::to_string(n);
            if (static_cast<Int>(text.size()) < width)
                text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
        }
    } else {
        text = FormatRecord(
            deck ? LayoutFor(kDeckLayouts, std::fabs(value)) : LayoutFor(kFileLayouts, std::fabs(value)), {value});
    }
    // A whole number wider than its field would be all asterisks, which the
    // deck reader takes for a value not given: the exponent form keeps it.
    if (static_cast<Int>(text.size()) != width || text.find('*') != std::string::npos)
        text = FormatRecord(exponentLayout, {value});
    fieldText.place(1, text);
}

char UnitLetter(Int unitSystemCode) {
    return unitSystemCode >= 1 && unitSystemCode <= 3 ? "SBM"[unitSystemCode - 1] : ' ';
}

void PutDeckItem(DeckLineAssembly& line, Int lineNumber, Int itemNumber, Int unitCode, Real value) {
    const Int column = 10 * itemNumber - 5;
    if (itemNumber == 1) {
        line.givenCount = 0;
        line.buffer = FixedText<64>{};
    }
    Int quantityKind = 0;
    if (IsValueGiven(value)) {
        quantityKind = GetItemQuantityKind(lineNumber, itemNumber);
        if (quantityKind > 0) value = ConvertUnits(quantityKind, 0, unitCode, value);
    }
    FixedText<14> field;
    FormatDeckNumber(kDeckField, quantityKind, value, field, line.givenCount);
    line.buffer.place(column, field.sub(1, 10));
    if (itemNumber != 6 || line.givenCount < 1) return;
    if (lineNumber == 134) {
        line.buffer.place(1, "133A");
    } else {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(lineNumber % 1000));
        line.buffer.place(1, digits);
    }
    numberedUnits.WriteRecord(line.unit, line.buffer.view());
}

}  // namespace pf
