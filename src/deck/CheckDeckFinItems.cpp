// The fin items of a deck run: the fins the streams refer to gathered into fin
// slots (the deck's fins by their numbers, the data-bank fins after them, read
// from the user fin data bank), every fin block checked, its performance points
// turned into a sorted table of logarithms, the fin heights of each stream
// compared, and the derived geometry of every slot.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "correlations/FinData.hpp"
#include "correlations/FinRecordGeometry.hpp"
#include "deck/DeckChecks.hpp"
#include "deck/DeckItemCheck.hpp"
#include "deck/WriteInputReaderWarning.hpp"
#include "services/files/FinBankLines.hpp"
#include "services/files/ParseCardNumber.hpp"
#include "services/files/ReadUnitLine.hpp"
#include "services/files/UnitFilePrimitives.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/messages/PrintProgramMessage.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/SortWithIndex.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/ProgramCodes.hpp"

namespace pf {

namespace {

constexpr Int kSlots = kFinSlotCapacity;
constexpr Int kPoints = 16;  // performance points of a fin's table
constexpr Int kDistributorFins = 11;
constexpr Int kStreamFinSlots = 6;
constexpr Real kHighestDeckFin = 20.01;  // fin numbers above are data-bank numbers

// Rows of a fin block.
constexpr Int kRow702 = 1;
constexpr Int kRow703 = 2;
constexpr Int kFirstRow710 = 3;
constexpr Int kLastRow710 = 11;

constexpr Int kNumberLine = 702;
constexpr Int kGeometryLine = 703;
constexpr Int kPointsLine = 710;

constexpr Int kBankColumns = kFinBankLastColumn;
constexpr Int kValuesColumn = kFinBankValuesColumn;
constexpr Real kHighestMatchedNumber = 10000.0;

constexpr Int kPlainOrUnknownType = 0;
constexpr Int kPerforatedType = 2;
constexpr Int kSerratedType = 3;

//! Gives the print control its unit system back, and its report units when
//! the checks of the data-bank fins silenced them, on every way out.
class PrintControlRestore {
public:
    explicit PrintControlRestore(PrintControl& pc) : pc_(pc), unitSystem_(pc(kPcReportUnitSystem)) {}
    PrintControlRestore(const PrintControlRestore&) = delete;
    PrintControlRestore& operator=(const PrintControlRestore&) = delete;
    ~PrintControlRestore() {
        Unsilence();
        pc_(kPcReportUnitSystem) = unitSystem_;
    }
    void Silence() {
        if (silenced_) return;
        silenced_ = true;
        for (const Int w : kUnits) pc_(w) = -pc_(w);
    }
    void Unsilence() {
        if (!silenced_) return;
        silenced_ = false;
        for (const Int w : kUnits) pc_(w) = -pc_(w);
    }

private:
    static constexpr std::array<Int, 3> kUnits{kPcPrinterUnit, kPcColumnUnit, kPcScratchUnit};
    PrintControl& pc_;
    Int unitSystem_;
    bool silenced_ = false;
};

//! Every fin reference of the streams, in the order the checks take them: per
//! stream its distributor fins (not for the crossflow program), then its fin
//! slots; last the fin number of empty layers when it is not 0.
template <typename Visit>
void ForEachReference(Int programCode, StreamFinSlots& finSlots, StreamDistributorFins& distributorFins,
                      Int& emptyLayerFin, Visit visit) {
    for (Int s = 1; s <= 20; ++s) {
        if (programCode != kProgramCrossflow)
            for (Int k = 1; k <= kDistributorFins; ++k) visit(s, distributorFins(s, k));
        for (Int k = 1; k <= kStreamFinSlots; ++k) visit(s, finSlots(s, k));
    }
    if (emptyLayerFin != 0) visit(0, emptyLayerFin);
}

bool ReadBankRecord(Int unit, InputLineText& line) {
    std::array<char, kBankColumns> record{};
    if (ReadUnitLine(unit, record) == 0) return false;
    line = InputLineText{};
    for (Int c = 1; c <= kBankColumns; ++c) line(c) = record[static_cast<std::size_t>(c - 1)];
    return true;
}

//! Up to six values from column 5, each field starting one column after the
//! end of the one before; a wrong character is reader warning I2.
std::array<Real, 6> ParseBankValues(PrintControl& pc, Int lineNumber, const InputLineText& line, RunStatus& status) {
    std::array<Real, 6> values{};
    values.fill(NotGivenReal);
    Int column = kValuesColumn;
    for (Real& value : values) {
        if (column > kBankColumns) break;
        Int next = column;
        Int errorColumn = 0;
        ParseCardNumber(kBankColumns, line, column, next, value, errorColumn);
        // The bank is a file of its own: no line of the input file to name.
        if (errorColumn > 0)
            WriteInputReaderWarning(pc, kWarningIncorrectCharacter, lineNumber, errorColumn, line, 0, status);
        column = next + 1;
    }
    return values;
}

Int MatchedNumber(Real first) {
    return NearestInteger(std::clamp(first, -kHighestMatchedNumber, kHighestMatchedNumber));
}

//! Searches the bank from its first record for the block of fin `number` and
//! files its lines 702, 703 and 710 into `block`. False when the bank has none.
bool LoadBankFin(PrintControl& pc, Int unit, Int number, FinGeometryInput& finInput, Int block, RunStatus& status) {
    RewindUnitFile(unit);
    bool open = false;
    bool found = false;
    Int pointLines = 0;
    InputLineText line;
    while (ReadBankRecord(unit, line)) {
        if (IsFinBankComment(line)) continue;
        if (IsFinBankNoWarn(line)) calculationStreamData.FinBankWarnings = 0;
        const Int lineNumber = FinBankLineNumber(line);
        if (!open) {
            if (lineNumber != kNumberLine) continue;
            Int next = 0;
            Int errorColumn = 0;
            Real first = NotGivenReal;
            ParseCardNumber(kBankColumns, line, kValuesColumn, next, first, errorColumn);
            if (!IsValueGiven(first) || MatchedNumber(first) != number) continue;
            open = true;
            found = true;
            pointLines = 0;
        } else if (lineNumber != kGeometryLine && lineNumber != kPointsLine) {
            // Any other line ends the block; a 702 line too, since it begins
            // the next fin's block.
            break;
        }
        const std::array<Real, 6> values = ParseBankValues(pc, lineNumber, line, status);
        Int row = 0;
        if (lineNumber == kNumberLine) row = kRow702;
        if (lineNumber == kGeometryLine) row = kRow703;
        if (lineNumber == kPointsLine && ++pointLines <= kLastRow710 - kFirstRow710 + 1)
            row = kFirstRow710 + pointLines - 1;
        if (row == 0) continue;
        for (Int i = 1; i <= 6; ++i) finInput.FinLines(i, row, block) = values[static_cast<std::size_t>(i - 1)];
    }
    RewindUnitFile(unit);
    return found;
}

}  // namespace

void CheckDeckFinItems(PrintControl& pc, Int programCode, FinGeometryInput& finInput, StreamFinSlots& finSlots,
                       StreamDistributorFins& distributorFins, Int& emptyLayerFin, RunStatus& status) {
    FinTypeData& fins = finTypeData;
    CalculationStreamData& streams = calculationStreamData;
    auto& blocks = finInput.FinLines;
    PrintControlRestore restore(pc);
    DeckItemCheck check(pc, status);

    status(kRunLastCheck) = kCheckAccepted;
    streams.FinBankWarnings = 1;
    for (Int slot = 1; slot <= kSlots; ++slot) {
        fins.FirstPerformancePoint(slot) = 0;
        fins.LastPerformancePoint(slot) = 0;
        streams.FinCodeNumber(slot) = 0;
        streams.FinPrandtlCorrection(slot) = 1.0;
        fins.FinHeight(slot) = NotGivenReal;
        fins.FinThickness(slot) = NotGivenReal;
        fins.FinFrequency(slot) = NotGivenReal;
        fins.FinPorosity(slot) = NotGivenReal;
        fins.SerrationLength(slot) = NotGivenReal;
    }
    // D: the last block holding a fin of the deck.
    Int deckBlocks = 0;
    for (Int b = 1; b <= kSlots; ++b)
        if (IsValueGiven(blocks(1, kRow702, b)) && blocks(1, kRow702, b) < kHighestDeckFin) deckBlocks = b;

    // The data-bank fins referenced, in the order first met, and M, the
    // highest deck fin referenced.
    std::array<Int, kSlots> bankList{};
    Int bankCount = 0;
    Int highestReference = 0;
    ForEachReference(programCode, finSlots, distributorFins, emptyLayerFin, [&](Int, Int reference) {
        if (reference > kSlots) {
            const auto end = bankList.begin() + std::min<Int>(bankCount, kSlots);
            if (std::find(bankList.begin(), end, reference) != end) return;
            if (bankCount < kSlots) bankList[static_cast<std::size_t>(bankCount)] = reference;
            ++bankCount;  // counted beyond the list, so that too many fins are reported
        } else {
            highestReference = std::max(highestReference, reference);
        }
    });
    if (std::max(deckBlocks, highestReference) + bankCount > kSlots) {
        PrintProgramMessage(pc, msg::TooManyFinTypes, kSlots, 0, 0.0, status);
        fins.FinSlotCount = kSlots;
        return;
    }
    if (deckBlocks != highestReference)
        PrintProgramMessage(pc, msg::FinBlockCountDiffers, deckBlocks, highestReference, 0.0, status);
    const Int deckFins = std::max(deckBlocks, highestReference);
    fins.FinSlotCount = deckFins + bankCount;
    finInput.FirstBankSlot = deckFins + 1;
    for (Int b = deckFins + 1; b <= kSlots; ++b)
        for (Int row = 1; row <= kLastRow710; ++row)
            for (Int i = 1; i <= 6; ++i) blocks(i, row, b) = NotGivenReal;

    if (bankCount > 0) {
        for (Int j = 1; j <= bankCount; ++j) {
            const Int number = bankList[static_cast<std::size_t>(j - 1)];
            ForEachReference(kProgramMultiStream, finSlots, distributorFins, emptyLayerFin, [&](Int, Int& reference) {
                if (reference == number) reference = deckFins + j;
            });
            streams.FinCodeNumber(deckFins + j) = number;
        }
        const Int bankUnit = pc(kPcFinBankUnit);
        if (bankUnit == 0) {
            PrintProgramMessage(pc, msg::NoFinDataBank, 0, 0, 0.0, status);
            return;
        }
        for (Int j = 1; j <= bankCount; ++j) {
            const Int number = bankList[static_cast<std::size_t>(j - 1)];
            AdvancePage(pc, 2);
            for (const Int unit : {pc(kPcPrinterUnit), pc(kPcColumnUnit)})
                if (unit > 0)
                    WriteRecords(unit, "(/' ** MESSAGE ** FIN NUMBER ',I2,'  IS NUMBER ',I4,' FROM A USER DATA BANK')",
                                 {deckFins + j, number});
        }
        for (Int j = 1; j <= bankCount; ++j) {
            const Int number = bankList[static_cast<std::size_t>(j - 1)];
            if (!LoadBankFin(pc, bankUnit, number, finInput, deckFins + j, status))
                PrintProgramMessage(pc, msg::FinNotInUserBank, number, 0, 0.0, status);
        }
    }

    for (Int i = 1; i <= deckFins; ++i) {
        bool present = false;
        for (Int b = 1; b <= kSlots && !present; ++b)
            present = IsValueGiven(blocks(1, kRow702, b)) && NearestInteger(blocks(1, kRow702, b)) == i;
        if (!present) PrintProgramMessage(pc, msg::NoFinDataBlock, i, 0, 0.0, status);
    }

    const bool design = programCode == kProgramDesign;
    const Int heightMode = design ? -2 : 2;
    const Int sizeMode = design ? -3 : 3;
    bool silenced = false;
    Int savedLastCheck = 0;
    Int savedWarnings = 0;
    for (Int b = 1; b <= kSlots; ++b) {
        auto item = [&](Int i, Int row) -> Real& { return blocks(i, row, b); };
        if (!IsValueGiven(item(1, kRow702))) continue;
        const Int errorsBefore = status(kRunErrors);
        const bool bankFin = item(1, kRow702) > kHighestDeckFin;
        Int slot = 0;
        if (bankFin) {
            slot = b;
            if (streams.FinBankWarnings == 0 && b == finInput.FirstBankSlot) {
                // "NO WARN": the data-bank fins are checked without a word.
                silenced = true;
                savedLastCheck = status(kRunLastCheck);
                savedWarnings = status(kRunWarnings);
                restore.Silence();
            }
        } else {
            check.Code(2, 702, b, 1, item(1, kRow702), slot, "FIN NO.", {0.99, 0.99, 20.01, 20.01});
            if (!check.Usable()) continue;
        }

        fins.FinType(slot) = kPlainOrUnknownType;
        check.Code(-2, 702, b, 2, item(2, kRow702), fins.FinType(slot), "FIN TYPE", {0.99, 0.99, 4.01, 4.01});
        check.Value(-1, kKindDimensionless, 702, b, 3, item(3, kRow702), streams.FinPrandtlCorrection(slot),
                    "PRANDTL NO. FLAG", {-0.01, -0.01, 1.01, 1.01});
        pc(kPcReportUnitSystem) = bankFin ? kUnitSystemSI : finInput.DeckFinDataFlag;
        check.Value(heightMode, kKindSmallLength, 703, b, 1, item(1, kRow703), fins.FinHeight(slot), "FIN HEIGHT",
                    {0.0, 0.003, 0.015, 0.05});
        check.Value(sizeMode, kKindSmallLength, 703, b, 2, item(2, kRow703), fins.FinThickness(slot), "FIN THICKNESS",
                    {-0.001, 0.0001, 0.001, 0.005});
        check.Value(sizeMode, kKindPerLength, 703, b, 3, item(3, kRow703), fins.FinFrequency(slot), "FIN FREQUENCY",
                    {-0.001, 200.0, 1500.0, 2000.0});
        if (IsValueGiven(item(2, kRow703)) && IsValueGiven(item(3, kRow703)) &&
            fins.FinThickness(slot) * fins.FinFrequency(slot) > 0.99)
            PrintProgramMessage(pc, msg::FinWithoutFlowArea, slot, 0, 0.0, status);
        check.Value(-4, kKindDimensionless, 703, b, 4, item(4, kRow703), fins.FinPorosity(slot), "FIN  POROSITY",
                    {-0.01, -0.001, 0.26, 0.5});
        fins.SerrationLength(slot) = fins.FinType(slot) == kSerratedType ? 0.003 : 0.0;
        check.Value(-2, kKindSmallLength, 703, b, 5, item(5, kRow703), fins.SerrationLength(slot), "SERRATION LENGTH",
                    {0.0, 0.0029, 0.051, 0.5});
        if (fins.FinType(slot) == kPlainOrUnknownType) {
            if (fins.FinPorosity(slot) > 0.001)
                fins.FinType(slot) = kPerforatedType;
            else if (fins.SerrationLength(slot) > 1.0e-4)
                fins.FinType(slot) = kSerratedType;
        }
        if (design) continue;

        // Tabulated factors are expected within a factor 2 of the generalised
        // correlations of the fin type.
        RealArray1<kPoints> expectedF{FillWith, NotGivenReal};
        RealArray1<kPoints> expectedJ{FillWith, NotGivenReal};
        const bool expected = fins.FinType(slot) != kPlainOrUnknownType && status(kRunErrors) == errorsBefore;
        if (expected)
            EvaluateFinPerformance(b, pc(kPcReportUnitSystem), fins.FinType(slot), 0, finInput, expectedF, expectedJ);

        // The points of line 710, two to a row; the table holds 16 of them.
        Int points = 0;
        for (Int row = kFirstRow710; row <= kLastRow710 && points < kPoints; ++row) {
            for (Int first = 1; first <= 4 && points < kPoints; first += 3) {
                Real& reynolds = item(first, row);
                if (points > 0 && !IsValueGiven(reynolds)) continue;
                const Int p = ++points;
                Real fLow = 0.001, fHigh = 5.0, jLow = 0.0009, jHigh = 0.5;
                if (expected && (reynolds > 1000.0 || streams.FinPrandtlCorrection(slot) > 0.5)) {
                    fLow = 0.5 * expectedF(p);
                    fHigh = 2.0 * expectedF(p);
                    jLow = 0.5 * expectedJ(p);
                    jHigh = 2.0 * expectedJ(p);
                }
                Real& logRe = fins.LogReynoldsNumbers(p, slot);
                Real& logF = fins.LogFrictionFactors(p, slot);
                Real& logJ = fins.LogColburnFactors(p, slot);
                check.Value(4, kKindDimensionless, 710, b, first, reynolds, logRe, "REYNOLDS NUMBER",
                            {0.1, 10.0, 200000.0, 1.0e7});
                check.Value(4, kKindDimensionless, 710, b, first + 1, item(first + 1, row), logF, "FRICTION FACTOR",
                            {1.0e-10, fLow, fHigh, 100.0});
                check.Value(4, kKindDimensionless, 710, b, first + 2, item(first + 2, row), logJ, "COLBURN J FACTOR",
                            {1.0e-10, jLow, jHigh, 10.0});
                for (Real* v : {&logRe, &logF, &logJ})
                    if (*v > 2.0e-20) *v = std::log(*v);
            }
        }
        fins.FirstPerformancePoint(slot) = kPoints * (slot - 1) + 1;
        fins.LastPerformancePoint(slot) = fins.FirstPerformancePoint(slot) + points - 1;

        // Sorted by Reynolds number, the factors carried with their points.
        std::array<Real, kPoints> re{};
        std::array<Int, kPoints> ranks{};
        for (Int p = 1; p <= points; ++p) re[static_cast<std::size_t>(p - 1)] = fins.LogReynoldsNumbers(p, slot);
        Int changed = 0;
        SortWithIndex(std::span<Real>(re), 1, 1, points, std::span<Int>(ranks), changed);
        if (changed == 1) {
            RealArray1<kPoints> f{FillWith, NotGivenReal};
            RealArray1<kPoints> j{FillWith, NotGivenReal};
            for (Int p = 1; p <= points; ++p) {
                const Int to = ranks[static_cast<std::size_t>(p - 1)];
                f(to) = fins.LogFrictionFactors(p, slot);
                j(to) = fins.LogColburnFactors(p, slot);
            }
            for (Int p = 1; p <= points; ++p) {
                fins.LogReynoldsNumbers(p, slot) = re[static_cast<std::size_t>(p - 1)];
                fins.LogFrictionFactors(p, slot) = f(p);
                fins.LogColburnFactors(p, slot) = j(p);
            }
        }

        // Neighbouring points at least one Reynolds number apart, each point
        // compared with the one before it.
        Real previous = points >= 1 && fins.LogReynoldsNumbers(1, slot) >= 2.0e-20
                            ? std::exp(fins.LogReynoldsNumbers(1, slot))
                            : 0.0;
        for (Int p = 2; p <= points; ++p) {
            Real& logRe = fins.LogReynoldsNumbers(p, slot);
            if (logRe < 2.0e-20) continue;
            Real r = std::exp(logRe);
            if (r < previous + 1.0) {
                r = previous + 1.0;
                logRe = std::log(r);
            }
            previous = r;
        }
    }
    if (silenced) {
        // The data-bank fins' warnings are not counted; their errors are.
        restore.Unsilence();
        status(kRunLastCheck) = savedLastCheck;
        status(kRunWarnings) = savedWarnings;
    }

    // The fins of one stream should have one height.
    for (Int s = 1; s <= 20; ++s) {
        if (finSlots(s, 1) <= 0) continue;
        std::array<Int, kDistributorFins + kStreamFinSlots> used{};
        Int count = 0;
        auto add = [&](Int reference) {
            if (reference <= 0 || reference > kSlots) return;
            if (std::find(used.begin(), used.begin() + count, reference) != used.begin() + count) return;
            used[static_cast<std::size_t>(count++)] = reference;
        };
        if (programCode != kProgramCrossflow)
            for (Int k = 1; k <= kDistributorFins; ++k) add(distributorFins(s, k));
        for (Int k = 1; k <= kStreamFinSlots; ++k) add(finSlots(s, k));
        for (Int k = 1; k < count; ++k) {
            const Int a = used[static_cast<std::size_t>(k - 1)];
            const Int c = used[static_cast<std::size_t>(k)];
            if (std::fabs(fins.FinHeight(a) - fins.FinHeight(c)) <= 1.0e-4) continue;
            // A fin is shown by its data-bank number, a fin of the deck by its own.
            auto shown = [&](Int slot) { return streams.FinCodeNumber(slot) > 0 ? streams.FinCodeNumber(slot) : slot; };
            PrintProgramMessage(pc, msg::FinHeightsDifferInUse, shown(a), shown(c), static_cast<Real>(s), status);
        }
    }

    // The derived geometry of every slot in use.
    for (Int slot = 1; slot <= fins.FinSlotCount; ++slot) {
        const Real h = fins.FinHeight(slot);
        const Real t = fins.FinThickness(slot);
        const Real n = IsValueGiven(fins.FinFrequency(slot)) ? fins.FinFrequency(slot) : 0.0;
        const Real e = fins.FinPorosity(slot);
        const Real primary = 2.0 * (1.0 - n * t);
        const Real secondary = 2.0 * (h - t) * n * (1.0 - e);
        const Real area = primary * (h - t) / 2.0;
        fins.PrimaryPerimeterPerWidth(slot) = primary;
        fins.SecondaryPerimeterPerWidth(slot) = secondary;
        fins.FlowAreaPerWidth(slot) = area;
        const Real wetted = primary + 2.0 * (h - t) * n;
        fins.HydraulicDiameter(slot) = wetted != 0.0 ? 4.0 * area / wetted : NotGivenReal;
        FinRecord& record = finRecords.records(slot);
        ClearFinRecord(record);
        DeriveFinRecordGeometry(kUnitSystemInternalSI, fins.FinType(slot), 0, h, t, n, e, fins.SerrationLength(slot),
                                streams.FinCodeNumber(slot), record);
    }
}

}  // namespace pf
