// Deck number fields: every number a deck is written with reads back, through
// the deck reader's own number rules, as the value it was written from, as far
// as its field has room; a 14-character file field chooses its layout by the
// size of the value.
#include "deck/DeckNumberFields.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "services/files/ParseCardNumber.hpp"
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
constexpr LayoutBound kFileLayouts[] = {
    {99999999999.0, "(E14.7)"}, {9999999999.0, "(F14.0)"}, {999999999.0, "(F14.1)"}, {99999999.0, "(F14.2)"},
    {9999999.0, "(F14.3)"},     {999999.0, "(F14.4)"},     {99999.0, "(F14.5)"},     {9999.9, "(F14.6)"},
    {999.9, "(F14.7)"},         {99.99, "(F14.8)"},        {9.999, "(F14.9)"},       {0.000001, "(F14.10)"},
    {-1.0, "(E14.7)"},
};

const char* FileLayoutFor(Real magnitude) {
    for (const LayoutBound& row : kFileLayouts)
        if (magnitude > row.above) return row.layout;
    return kFileLayouts[std::size(kFileLayouts) - 1].layout;
}

//! The most significant digits of a double that matter.
constexpr Int kMostDigits = 17;
//! A value whose magnitude lies below this is written as 0: the deck reader
//! refuses a number whose digits and exponent pass its limit of 37, and no
//! quantity of a deck is set apart from 0 by so little.
constexpr Real kSmallestWritten = 1.0e-25;
//! Below this a value of a file field counts as whole.
constexpr Real kWholeTolerance = 1.0e-10;

//! What the deck reader reads from `text` (free fields).
Real ReadBack(const std::string& text) {
    InputLineText line;
    line.place(1, text);
    Int next = 0;
    Int error = 0;
    Real value = NotGivenReal;
    ParseCardNumber(kFreeFieldMode, line, 1, next, value, error);
    return error == 0 ? value : NotGivenReal;
}

//! The shorter of the fixed and the exponent form of `value` rounded to
//! `digits` significant digits (the fixed form on a tie). A fixed form below
//! 1 leaves out the 0 before the point. The exponent follows an "E", or with
//! `compact` its sign follows the digits straight away (1.5-3 is 0.0015 to the
//! deck reader), a character less where room is short.
std::string TextWithDigits(Real value, Int digits, bool compact) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", static_cast<int>(digits - 1), value);
    const std::string e(buffer);
    const bool negative = e.front() == '-';
    const std::size_t mark = e.find('e');
    std::string mantissa;
    for (std::size_t i = negative ? 1 : 0; i < mark; ++i)
        if (e[i] != '.') mantissa.push_back(e[i]);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const Int exponent = std::atoi(e.c_str() + mark + 1);
    const std::string sign = negative ? "-" : "";
    const Int n = static_cast<Int>(mantissa.size());

    std::string fixed;
    if (exponent >= 0) {
        const std::string whole = n > exponent + 1
                                      ? mantissa.substr(0, static_cast<std::size_t>(exponent + 1))
                                      : mantissa + std::string(static_cast<std::size_t>(exponent + 1 - n), '0');
        const std::string fraction = n > exponent + 1 ? mantissa.substr(static_cast<std::size_t>(exponent + 1)) : "";
        fixed = sign + whole + "." + fraction;
    } else {
        fixed = sign + "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    std::string scientific = sign + mantissa.substr(0, 1);
    if (n > 1) scientific += "." + mantissa.substr(1);
    if (compact)
        scientific += (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
    else
        scientific += "E" + std::to_string(exponent);
    return scientific.size() < fixed.size() ? scientific : fixed;
}

//! A whole value's text: the integer, with a point for a quantity with a
//! unit (so that it reads as the real it is).
std::string WholeText(Real value, Int quantityKind) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    std::string text(buffer);
    if (quantityKind > 0) text += ".";
    return text;
}

//! Whether a deck field shows `value` as a number (not as "*").
bool WrittenAsNumber(Real value) { return IsValueGiven(value) && std::isfinite(value) && std::fabs(value) <= 1.0e15; }

}  // namespace

std::string DeckNumberText(Real value, Int quantityKind, Int width, Int unitSystemCode) {
    if (!WrittenAsNumber(value)) return "*";
    if (std::fabs(value) < kSmallestWritten) value = 0.0;
    // Exactly: as the same value in SI, where the deck's value goes.
    const bool converts = quantityKind > 0 && unitSystemCode != kUnitSystemInternalSI;
    auto inSI = [&](Real x) { return converts ? ConvertUnits(quantityKind, unitSystemCode, 0, x) : x; };
    const Real target = inSI(value);
    auto errorOf = [&](const std::string& text) {
        const Real back = ReadBack(text);
        return WrittenAsNumber(back) ? std::fabs(inSI(back) - target) : std::numeric_limits<Real>::infinity();
    };
    // A whole value as an integer, when it reads back as the value itself.
    const Real rounded = std::round(value);
    const std::string whole = WholeText(rounded == 0.0 ? 0.0 : rounded, quantityKind);
    if (static_cast<Int>(whole.size()) <= width && errorOf(whole) == 0.0) return whole;
    // The shortest text that reads back exactly, else the most digits that fit.
    std::string best = "*";
    Real bestError = std::numeric_limits<Real>::infinity();
    for (Int digits = 1; digits <= kMostDigits; ++digits) {
        std::string text = TextWithDigits(value, digits, false);
        if (static_cast<Int>(text.size()) > width) text = TextWithDigits(value, digits, true);
        if (static_cast<Int>(text.size()) > width) continue;
        const Real error = errorOf(text);
        if (error == 0.0) return text;
        if (error < bestError) {
            best = text;
            bestError = error;
        }
    }
    return best;
}

void FormatDeckNumber(Int fieldKind, Int quantityKind, Real value, FixedText<14>& fieldText, Int& givenCount) {
    if (fieldKind != kDeckField && fieldKind != kFileField) return;
    const bool deck = fieldKind == kDeckField;
    const Int width = deck ? kDeckFieldWidth : 14;
    if (deck ? !WrittenAsNumber(value) : !IsValueGiven(value)) {
        fieldText.place(1, std::string(static_cast<std::size_t>(width - 1), ' ') + "*");
        return;
    }
    ++givenCount;
    std::string text;
    if (deck) {
        text = DeckNumberText(value, quantityKind, width - 1, kUnitSystemInternalSI);
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
        fieldText.place(1, text);
        return;
    }
    const Int n = NearestInteger(value);
    if (std::fabs(value - static_cast<Real>(n)) < kWholeTolerance) {
        if (quantityKind > 0) {
            text = FormatRecord("(F14.0)", {value});
        } else {
            text = std::to_string(n);
            if (static_cast<Int>(text.size()) < width)
                text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
        }
    } else {
        text = FormatRecord(FileLayoutFor(std::fabs(value)), {value});
    }
    // A whole number wider than its field would be all asterisks, which a
    // reader takes for a value not given: the exponent form keeps it.
    if (static_cast<Int>(text.size()) != width || text.find('*') != std::string::npos)
        text = FormatRecord("(E14.7)", {value});
    fieldText.place(1, text);
}

char UnitLetter(Int unitSystemCode) {
    return unitSystemCode >= 1 && unitSystemCode <= 3 ? "SBM"[unitSystemCode - 1] : ' ';
}

void DeckLineAssembly::Clear() {
    values.fill(NotGivenReal);
    kinds.fill(0);
    unitCodes.fill(kUnitSystemInternalSI);
    givenCount = 0;
}

void DeckLineAssembly::Put(Int item, Int quantityKind, Real value, Int unitSystemCode) {
    if (item < 1 || item > 6) return;
    const auto i = static_cast<std::size_t>(item - 1);
    values[i] = value;
    kinds[i] = quantityKind;
    unitCodes[i] = unitSystemCode;
    if (WrittenAsNumber(value)) ++givenCount;
}

std::string DeckLineAssembly::Record(std::string_view label) const {
    std::string record(label.substr(0, kDeckLabelColumns));
    record.resize(kDeckLabelColumns, ' ');
    // The texts that read back exactly, at any length.
    std::array<std::string, 6> texts;
    bool fitFields = true;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = DeckNumberText(values[i], kinds[i], kDeckLineColumns, unitCodes[i]);
        if (static_cast<Int>(texts[i].size()) > kDeckFieldWidth - 1) fitFields = false;
    }
    if (fitFields) {
        for (const std::string& text : texts)
            record += std::string(static_cast<std::size_t>(kDeckFieldWidth) - text.size(), ' ') + text;
        return record;
    }
    // One blank before each field; until the line ends by column 72 the
    // number read back most exactly gives up a character, so that each keeps
    // about as many significant digits as the others.
    auto length = [&] {
        std::size_t n = record.size();
        for (const std::string& text : texts) n += 1 + text.size();
        return static_cast<Int>(n);
    };
    auto relativeError = [&](std::size_t i) {
        const Real back = ReadBack(texts[i]);
        const Real scale = std::max(std::fabs(values[i]), std::numeric_limits<Real>::min());
        return std::fabs(back - values[i]) / scale;
    };
    while (length() > kDeckLineColumns) {
        std::size_t cut = texts.size();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].size() <= 1) continue;
            if (cut == texts.size() || relativeError(i) < relativeError(cut) ||
                (relativeError(i) == relativeError(cut) && texts[i].size() > texts[cut].size()))
                cut = i;
        }
        texts[cut] = DeckNumberText(values[cut], kinds[cut], static_cast<Int>(texts[cut].size()) - 1, unitCodes[cut]);
    }
    for (const std::string& text : texts) record += " " + text;
    return record;
}

void DeckLineAssembly::Write(std::string_view label) const {
    if (givenCount < 1) return;
    numberedUnits.WriteRecord(unit, Record(label));
}

void PutDeckItem(DeckLineAssembly& line, Int lineNumber, Int itemNumber, Int unitCode, Real value) {
    if (itemNumber == 1) line.Clear();
    Int quantityKind = 0;
    if (IsValueGiven(value)) {
        quantityKind = GetItemQuantityKind(lineNumber, itemNumber);
        if (quantityKind > 0) value = ConvertUnits(quantityKind, 0, unitCode, value);
    }
    line.Put(itemNumber, quantityKind, value, unitCode);
    if (itemNumber != 6) return;
    char label[8];
    if (lineNumber == 134)
        std::snprintf(label, sizeof label, "133A");
    else
        std::snprintf(label, sizeof label, "%03d ", static_cast<int>(lineNumber % 1000));
    line.Write(label);
}

}  // namespace pf
