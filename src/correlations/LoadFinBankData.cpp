// The user fin data bank: fins kept in a text file with their geometry and
// measured performance, taken into the fin slots whose fin number is 100 or
// more as if the user had given those values in the input.
//
// Bank records (only columns 1 to 72 are read): a "*" in column 1, or a blank
// or "*" in column 2, makes a comment or blank line; "NO WARN" in columns 1-7
// switches off the warnings on tabulated f and j far from the generalised
// correlations. Otherwise the line code stands in columns 1-3 (2-4 when column
// 1 is blank) and up to six values follow from column 5: 701 begins a fin's
// block, 702 fin number, type, Prandtl correction, two unused values and the
// hardway-data flag, 703 height [mm], thickness [mm], frequency [fins/m],
// porosity [-], serration length [mm] and the layer-internals code, 710 two
// performance points (Re, f, j, Re, f, j).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "correlations/FinData.hpp"
#include "services/files/FinBankLines.hpp"
#include "services/files/ParseCardNumber.hpp"
#include "services/files/ReadUnitLine.hpp"
#include "services/files/UnitFiles.hpp"
#include "services/messages/HostMonitor.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/messages/StopRequest.hpp"
#include "services/values/FinSlotItems.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinPerformanceCurveWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/UnitControlBlock.hpp"

namespace pf {

namespace {

constexpr Int kFinBankUnit = 51;  // the unit of the bank's slot in the unit table
constexpr Int kOpenUnit = 1;      // ManageUnitFiles request codes
constexpr Int kCloseUnit = -1;
constexpr Int kLastColumn = 72;  // columns beyond are not read
constexpr Int kValuesColumn = 5;
constexpr Int kValuesPerLine = 6;
constexpr Int kItemsPerPoint = 6;  // items of a performance point on line 710 (Re, f, j and three unused)
constexpr Int kHighestMatchedNumber = 10000;
constexpr Real kGenericInternals = 2.0;  // layer-internals codes from here on hold no corrugated fin
constexpr Real kSmallestKeptGeometry = 1.0e-6;

constexpr Int kBlockLine = 701;
constexpr Int kNumberLine = 702;
constexpr Int kGeometryLine = 703;
constexpr Int kPointsLine = 710;
constexpr Int kLastFinLine = 709;

// Line 702 items.
constexpr Int kItemSlot = 1;
constexpr Int kItemType = 2;
constexpr Int kItemPrandtl = 3;
constexpr Int kItemNumber = 4;
constexpr Int kItemInUse = 5;
constexpr Int kItemHardway = 6;
// Line 703 item 6.
constexpr Int kItemInternals = 6;

// Bank units of the line 703 values to the input's: mm to m for height,
// thickness and serration length; fins per m, porosity and the code as they are.
constexpr std::array<Real, kValuesPerLine> kGeometryScale{0.001, 0.001, 1.0, 1.0, 0.001, 1.0};

using LineValues = std::array<Real, kValuesPerLine>;

bool ReadBankLine(InputLineText& line) {
    std::array<char, InputLineText::Length> record{};
    if (ReadUnitLine(kFinBankUnit, record) == 0) return false;
    for (Int c = 1; c <= InputLineText::Length; ++c)
        line(c) = c <= kLastColumn ? record[static_cast<std::size_t>(c - 1)] : ' ';
    return true;
}

// Up to six values from column 5, each read going on after the previous field;
// those beyond column 72 and empty fields are not given. `badColumn` is the
// column of the first character no number holds (0 when every field reads).
LineValues ReadValues(const InputLineText& line, Int& badColumn) {
    LineValues values{};
    values.fill(NotGivenReal);
    badColumn = 0;
    Int column = kValuesColumn;
    for (Real& value : values) {
        if (column > kLastColumn) break;
        Int next = column;
        Int errorColumn = 0;
        ParseCardNumber(kFreeFieldMode, line, column, next, value, errorColumn);
        if (errorColumn > 0 && errorColumn <= kLastColumn && badColumn == 0) badColumn = errorColumn;
        column = next + 1;
    }
    return values;
}

// The number a 702 line names: the nearest integer, halves away from zero, to
// its first value's magnitude, at most 10000; 0 when it gives none.
Int NamedNumber(Real first) {
    if (!IsValueGiven(first)) return 0;
    return static_cast<Int>(std::lround(std::min(static_cast<Real>(kHighestMatchedNumber), std::fabs(first))));
}

//! What a slot held before the load, put back when the bank lacks its fin.
struct KeptFin {
    Real type = NotGivenReal;
    LineValues geometry{};
    std::array<Real, kFinCurvePoints * kItemsPerPoint> points{};
};

KeptFin Keep(Int slot) {
    KeptFin kept;
    kept.type = FinItem(kNumberLine, kItemType, slot);
    for (Int i = 1; i <= kValuesPerLine; ++i) kept.geometry[i - 1] = FinItem(kGeometryLine, i, slot);
    for (Int p = 1; p <= kFinCurvePoints; ++p)
        for (Int v = 1; v <= kItemsPerPoint; ++v)
            kept.points[(p - 1) * kItemsPerPoint + v - 1] = PerformanceItem(p, v, slot);
    return kept;
}

void Restore(const KeptFin& kept, Int slot) {
    SetFinItem(kNumberLine, kItemType, slot, kept.type);
    for (Int i = 1; i <= kValuesPerLine; ++i) SetFinItem(kGeometryLine, i, slot, kept.geometry[i - 1]);
    for (Int p = 1; p <= kFinCurvePoints; ++p)
        for (Int v = 1; v <= kItemsPerPoint; ++v)
            SetPerformanceItem(p, v, slot, kept.points[(p - 1) * kItemsPerPoint + v - 1]);
}

// A height, thickness and frequency all given before the load.
bool HadGeometry(const KeptFin& kept) {
    return std::min({kept.geometry[0], kept.geometry[1], kept.geometry[2]}) > kSmallestKeptGeometry;
}

void ClearSlot(Int slot, Int number, Real internals) {
    for (Int line = kNumberLine; line <= kLastFinLine; ++line)
        for (Int i = 1; i <= kValuesPerLine; ++i) SetFinItem(line, i, slot, NotGivenReal);
    for (Int p = 1; p <= kFinCurvePoints; ++p)
        for (Int v = 1; v <= kItemsPerPoint; ++v) SetPerformanceItem(p, v, slot, NotGivenReal);
    SetFinItem(kNumberLine, kItemNumber, slot, static_cast<Real>(number));
    SetFinItem(kNumberLine, kItemInUse, slot, kFinSlotUsed);
    SetFinItem(kGeometryLine, kItemInternals, slot, internals);
}

void SetPoint(Int point, Int slot, Real re, Real f, Real j) {
    SetPerformanceItem(point, kFinCurveReynolds, slot, re);
    SetPerformanceItem(point, kFinCurveFriction, slot, f);
    SetPerformanceItem(point, kFinCurveColburn, slot, j);
}

// What the search of the bank for one fin found.
struct BankSearch {
    bool found = false;
    Int badLine = 0;    // the line code of the fin's first record with a value that cannot be read
    Int badColumn = 0;  // and the column of that value
};

// Searches the bank from its first line for the block of `number` and fills
// slot `slot` from it.
BankSearch LoadSlotFromBank(Int slot, Int number) {
    BankSearch search;
    bool& found = search.found;
    Int pointLines = 0;  // 710 lines of the block so far
    InputLineText line;
    while (ReadBankLine(line)) {
        // The bank is read once for every bank fin: the host's stop is looked at on every line.
        HonourStopRequest();
        if (IsFinBankComment(line)) continue;
        if (IsFinBankNoWarn(line)) arrayModel.Ioption(kIoptionBankNoWarn) = 1;
        const Int code = FinBankLineNumber(line);
        if (code == kBlockLine) {
            if (found) break;
            pointLines = 0;
            continue;
        }
        if (code != kNumberLine && code != kGeometryLine && code != kPointsLine) continue;
        Int badColumn = 0;
        const LineValues v = ReadValues(line, badColumn);
        if (code == kNumberLine) found = NamedNumber(v[0]) == number;
        if (!found) continue;
        // A field that does not read would move the values after it along by
        // one: the fin's record is refused whole.
        if (badColumn > 0 && search.badLine == 0) {
            search.badLine = code;
            search.badColumn = badColumn;
        }
        if (code == kNumberLine) {
            SetFinItem(kNumberLine, kItemSlot, slot, static_cast<Real>(slot));
            SetFinItem(kNumberLine, kItemType, slot, v[1]);
            SetFinItem(kNumberLine, kItemPrandtl, slot, v[2]);
            SetFinItem(kNumberLine, kItemHardway, slot, v[5]);
        } else if (code == kGeometryLine) {
            for (Int i = 1; i <= kValuesPerLine; ++i)
                if (IsValueGiven(v[i - 1])) SetFinItem(kGeometryLine, i, slot, v[i - 1] * kGeometryScale[i - 1]);
        } else {
            // The k-th line fills points 2k - 1 and 2k; from the ninth line on
            // its first point goes to the last one, its second nowhere.
            ++pointLines;
            const Int point = std::min(2 * pointLines - 1, kFinCurvePoints);
            SetPoint(point, slot, v[0], v[1], v[2]);
            if (point < kFinCurvePoints) SetPoint(point + 1, slot, v[3], v[4], v[5]);
        }
    }
    numberedUnits.Rewind(kFinBankUnit);
    return search;
}

// The fin type, height, thickness and frequency a fin of the bank must give
// (lines 702 and 703): a record without them was cut off or never finished.
bool CompleteBankFin(Int slot) {
    if (!IsValueGiven(FinItem(kNumberLine, kItemType, slot))) return false;
    for (Int i = 1; i <= 3; ++i)
        if (!IsValueGiven(FinItem(kGeometryLine, i, slot))) return false;
    return true;
}

// Names the bank on a line to the host beside a message about one of its
// fins, so that the user knows which file to look at.
void NameTheBank(Int number, std::string_view what) {
    const std::string_view bank = numberedUnits.PathOf(kFinBankUnit);
    const std::string text = std::string(bank.empty() ? std::string_view("the fin data bank") : bank) + ": fin " +
                             std::to_string(number) + " " + std::string(what);
    SendMonitorLine(text.data(), static_cast<Int>(text.size()));
}

// Names the bank's file on a line to the host when it could not be opened or
// read at all, with why and the fins the input takes from it.
void NameTheUnreadableBank(const std::string& fins, Int count) {
    const std::string bank = FinBankFileName();
    const std::string what = bank.empty()
                                 ? std::string("the fin data bank has no file (the engine's folder is not known)")
                                 : bank + ": the fin data bank " + UnreadableFileReason(bank);
    const std::string text = what + "; the input takes fin" + (count == 1 ? " " : "s ") + fins + " from it";
    SendMonitorLine(text.data(), static_cast<Int>(text.size()));
}

}  // namespace

void LoadFinBankData(Int finCount, const IntArray1<kFinSlotCapacity>& finNumbers, RunStatus& status) {
    ManageUnitFiles(kOpenUnit, kFinBankUnit, status);
    const Int lastSlot = std::min(finCount, finNumbers.size());
    if (unitControlBlock.UnitTable(kSlotFinBank).UnitOpen == 0) {
        // Every fin the input takes from the bank is named; the slots stay as they were.
        std::string fins;
        Int count = 0;
        for (Int b = 1; b <= lastSlot; ++b) {
            const Int number = finNumbers(b);
            if (number < kFirstBankFinNumber) continue;
            RecordMessage(msg::FinBankNotOpened, status, b, number);
            fins += (count++ == 0 ? "" : ", ") + std::to_string(number);
        }
        if (count > 0) NameTheUnreadableBank(fins, count);
        return;
    }
    for (Int b = 1; b <= lastSlot; ++b) {
        const Int number = finNumbers(b);
        if (number < kFirstBankFinNumber) continue;
        const Real internals = FinItem(kGeometryLine, kItemInternals, b);
        if (IsValueGiven(internals) && internals >= kGenericInternals) {
            RecordMessage(msg::BankFinWithGenericInternals, status, b, number);
            continue;
        }
        const KeptFin kept = Keep(b);
        ClearSlot(b, number, internals);
        const BankSearch search = LoadSlotFromBank(b, number);
        if (search.found && search.badLine > 0) {
            RecordMessage(msg::FinBankRecordUnreadable, status, b, number, search.badLine, search.badColumn);
            NameTheBank(number, "has a value that cannot be read on line " + std::to_string(search.badLine));
        } else if (search.found && !CompleteBankFin(b)) {
            RecordMessage(msg::FinBankRecordIncomplete, status, b, number);
            NameTheBank(number, "lacks its fin type or geometry (lines 702 and 703)");
        } else if (search.found) {
            continue;
        } else if (HadGeometry(kept)) {
            Restore(kept, b);
            RecordMessage(msg::FinNotInBank, status, b, number);
            NameTheBank(number, "is not in this fin data bank; the input's data are used");
            continue;
        } else {
            // The message says which bank was read: the host's or the engine's own.
            RecordMessage(FinBankFromHost() ? msg::FinNotInHostBankNoData : msg::FinNotInBankNoData, status, b, number);
            NameTheBank(number, "is not in this fin data bank");
        }
        // A fin the bank cannot give: its slot keeps only its number, nothing
        // of a record refused.
        ClearSlot(b, number, internals);
    }
    ManageUnitFiles(kCloseUnit, kFinBankUnit, status);
}

}  // namespace pf
