#include "design/setup/SetFinPerformanceData.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "correlations/FinData.hpp"
#include "correlations/FinRecordGeometry.hpp"
#include "services/items/CheckAndPrintInputValue.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/SortWithIndex.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinPerformanceCurveWords.hpp"
#include "stores/services/UnitTables.hpp"

namespace pf {

namespace {

constexpr Int kSlots = 18;  //!< performance slots of a fin input record
constexpr Int kRecordWords = 66;
constexpr Int kWordsPerLine = 6;
// Words of a fin input record.
constexpr Int kWordFinNumber = 1;
constexpr Int kWordFinType = 2;
constexpr Int kWordUsed = 5;
constexpr Int kWordHeight = 7;
constexpr Int kWordThickness = 8;
constexpr Int kWordFrequency = 9;
constexpr Int kWordPorosity = 10;
constexpr Int kWordSerration = 11;
constexpr Int kWordFirstSlot = 13;

//! The line of the performance points, and its items.
constexpr Int kPointLine = 710;
//! Check mode: required, a value of 0 omitted.
constexpr Int kRequiredNonZero = 4;

struct Bounds {
    Real lowerPermitted, lowerExpected, upperExpected, upperPermitted;
};
constexpr Bounds kReynoldsBounds{1.0, 10.0, 200000.0, 1.0e7};
constexpr Bounds kFrictionBounds{1.0e-10, 0.001, 5.0, 10.0};
constexpr Bounds kColburnBounds{1.0e-10, 0.0009, 0.5, 1.0};
//! Above this Reynolds number (or with the Prandtl-number correction) a point
//! is expected within these factors of the fin type's correlation.
constexpr Real kJudgedAboveReynolds = 1000.0;
constexpr Real kPrandtlCorrectionFrom = 0.5;
constexpr Real kBelowCorrelation = 0.5;
constexpr Real kAboveCorrelation = 2.0;

//! Logarithms are taken of entries above this, and a logarithm at least this
//! is a Reynolds number above 1.
constexpr Real kLogThreshold = 2.0e-20;
//! Successive Reynolds numbers at least this far apart.
constexpr Real kReynoldsStep = 1.0;

constexpr Int kHighestUnitSystem = kUnitSystemMetricTechnical;

Real& Word(FinGeometryInput& g, Int record, Int word) {
    return g.FinLines((word - 1) % kWordsPerLine + 1, (word - 1) / kWordsPerLine + 1, record);
}

Int Nearest(Real x) { return static_cast<Int>(std::lround(x)); }

//! Switches the printer, 80-column and scratch units off for the checks of
//! the data-bank fins and gives the print control its words back on every
//! way out, whatever they were: a unit switched off before stays off.
class QuietReportUnits {
public:
    explicit QuietReportUnits(PrintControl& pc) : pc_(pc) {}
    QuietReportUnits(const QuietReportUnits&) = delete;
    QuietReportUnits& operator=(const QuietReportUnits&) = delete;
    ~QuietReportUnits() { Restore(); }
    void Silence() {
        if (active_) return;
        active_ = true;
        for (std::size_t k = 0; k < kUnits.size(); ++k) {
            saved_[k] = pc_(kUnits[k]);
            pc_(kUnits[k]) = -std::abs(saved_[k]);
        }
    }
    void Restore() {
        if (!active_) return;
        active_ = false;
        for (std::size_t k = 0; k < kUnits.size(); ++k) pc_(kUnits[k]) = saved_[k];
    }
    bool Active() const { return active_; }

private:
    static constexpr std::array<Int, 3> kUnits{kPcPrinterUnit, kPcColumnUnit, kPcScratchUnit};
    PrintControl& pc_;
    std::array<Int, 3> saved_{};
    bool active_ = false;
};

//! Checks the points of record r into the curve of fin n; returns their count.
Int CheckPoints(PrintControl& pc, FinGeometryInput& g, Int r, Int n, bool evaluated,
                const RealArray1<kFinCurvePoints>& fc, const RealArray1<kFinCurvePoints>& jc, RunStatus& status) {
    FinTypeData& ft = finTypeData;
    const Real prandtlCorrection = calculationStreamData.FinPrandtlCorrection(n);
    Int c = 0;
    for (Int k = 1; k <= kSlots && c < kFinCurvePoints; ++k) {
        const Int first = kWordFirstSlot + 3 * (k - 1);
        Real& reynolds = Word(g, r, first);
        if (c > 0 && !IsValueGiven(reynolds)) continue;
        ++c;
        Bounds f = kFrictionBounds;
        Bounds j = kColburnBounds;
        if (evaluated && (reynolds > kJudgedAboveReynolds || prandtlCorrection > kPrandtlCorrectionFrom)) {
            f.lowerExpected = kBelowCorrelation * fc(c);
            f.upperExpected = kAboveCorrelation * fc(c);
            j.lowerExpected = kBelowCorrelation * jc(c);
            j.upperExpected = kAboveCorrelation * jc(c);
        }
        Real& logRe = ft.LogReynoldsNumbers(c, n);
        Real& logF = ft.LogFrictionFactors(c, n);
        Real& logJ = ft.LogColburnFactors(c, n);
        Int ignored = 0;
        auto check = [&](Int item, Real& value, Real& result, const char* caption, const Bounds& b) {
            CheckAndPrintInputValue(pc, kRequiredNonZero, kKindDimensionless, kPointLine, r, item, value, result,
                                    ignored, FixedText<20>(caption), b.lowerPermitted, b.lowerExpected, b.upperExpected,
                                    b.upperPermitted, status);
        };
        check(kFinCurveReynolds, reynolds, logRe, "REYNOLDS NUMBER", kReynoldsBounds);
        check(kFinCurveFriction, Word(g, r, first + 1), logF, "FRICTION FACTOR", f);
        check(kFinCurveColburn, Word(g, r, first + 2), logJ, "COLBURN J FACTOR", j);
        for (Real* v : {&logRe, &logF, &logJ})
            if (*v > kLogThreshold) *v = std::log(*v);
    }
    return c;
}

//! Sorts the c points of fin n by Reynolds number, the factors moved with
//! them, and raises each Reynolds number above 1 to at least 1 above the one
//! before it.
void OrderPoints(Int n, Int c) {
    FinTypeData& ft = finTypeData;
    std::array<Real, kFinCurvePoints> re{};
    std::array<Int, kFinCurvePoints> to{};
    for (Int p = 1; p <= c; ++p) re[static_cast<std::size_t>(p - 1)] = ft.LogReynoldsNumbers(p, n);
    Int changed = 0;
    if (c > 0) SortWithIndex(std::span<Real>(re), 1, 1, c, std::span<Int>(to), changed);
    if (changed == 1) {
        RealArray1<kFinCurvePoints> f{FillWith, NotGivenReal};
        RealArray1<kFinCurvePoints> j{FillWith, NotGivenReal};
        for (Int p = 1; p <= c; ++p) {
            f(to[static_cast<std::size_t>(p - 1)]) = ft.LogFrictionFactors(p, n);
            j(to[static_cast<std::size_t>(p - 1)]) = ft.LogColburnFactors(p, n);
        }
        for (Int p = 1; p <= c; ++p) {
            ft.LogReynoldsNumbers(p, n) = re[static_cast<std::size_t>(p - 1)];
            ft.LogFrictionFactors(p, n) = f(p);
            ft.LogColburnFactors(p, n) = j(p);
        }
    }
    bool any = false;
    Real last = 0.0;
    for (Int p = 1; p <= c; ++p) {
        Real& logRe = ft.LogReynoldsNumbers(p, n);
        if (logRe < kLogThreshold) continue;
        Real value = std::exp(logRe);
        if (any && value < last + kReynoldsStep) {
            value = last + kReynoldsStep;
            logRe = std::log(value);
        }
        any = true;
        last = value;
    }
}

//! The cross-section values of fin n per unit layer width, and its fin record
//! when the slot has none yet.
void DeriveCrossSection(Int n) {
    FinTypeData& ft = finTypeData;
    const Real t = ft.FinThickness(n);
    const Real f = ft.FinFrequency(n);
    const Real H = ft.FinHeight(n);
    const Real p = ft.FinPorosity(n);
    if (IsValueGiven(t) && IsValueGiven(f) && IsValueGiven(H)) {
        const Real primary = 2.0 * (1.0 - f * t);  // parting sheets less the fin roots
        const Real h = H - t;                      // clear height
        const Real w = 2.0 * h * f;                // both faces of every fin
        ft.PrimaryPerimeterPerWidth(n) = primary;
        ft.SecondaryPerimeterPerWidth(n) = w * (1.0 - (IsValueGiven(p) ? p : 0.0));
        ft.FlowAreaPerWidth(n) = primary * h / 2.0;
        // Dh = 4 A / wetted perimeter, the fins counted without perforation.
        if (primary + w > 0.0) ft.HydraulicDiameter(n) = 4.0 * ft.FlowAreaPerWidth(n) / (primary + w);
    }
    FinRecord& record = finRecords.records(n);
    if (record.finCodeNumber != 0) return;
    ClearFinRecord(record);
    DeriveFinRecordGeometry(kUnitSystemInternalSI, ft.FinType(n), exchangerBlockData.FinMetalCode, H, t, f, p,
                            ft.SerrationLength(n), calculationStreamData.FinCodeNumber(n), record);
}

}  // namespace

void SetFinPerformanceData(PrintControl& pc, Int traceUnit, Int presetFinCount, FinGeometryInput& finInput,
                           RunStatus& status) {
    FinTypeData& ft = finTypeData;
    const CalculationStreamData& cs = calculationStreamData;
    FinGeometryInput& g = finInput;
    const Int finCount = std::clamp<Int>(ft.FinSlotCount, 0, kFinSlotCapacity);

    WriteLine(traceUnit, "  ");
    WriteLine(traceUnit, "  *** FIN PERFORMANCE DATA - USING METHODS OF THE DESIGN HANDBOOK");

    // The fin numbers of the records: a record without one takes the
    // smallest number no record holds, never above the fin count.
    IntArray1<kFinSlotCapacity> used{};
    for (Int r = 1; r <= kFinSlotCapacity; ++r) {
        const Real word = Word(g, r, kWordFinNumber);
        if (!IsValueGiven(word)) continue;
        const Int n = Nearest(word);
        used(n >= 1 && n <= kFinSlotCapacity ? n : r) = 1;
    }
    Int candidate = 0;
    Int firstBankFin = 0;
    for (Int r = 1; r <= finCount; ++r) {
        if (!IsValueGiven(Word(g, r, kWordFinNumber))) {
            candidate = std::min(candidate + 1, finCount);
            while (candidate < finCount && used(candidate) == 1) ++candidate;
            Word(g, r, kWordFinNumber) = static_cast<Real>(candidate);
        }
        if (firstBankFin == 0 && cs.FinCodeNumber(r) > 0) firstBankFin = r;
    }

    // The fin input's lengths and frequencies in its own unit system.
    const Int u = std::min<Int>(g.DeckFinDataFlag, kHighestUnitSystem);
    const Real lengthFactor = u > 0 ? unitTables.UnitFactorTable(kUnitEntrySmallLength, u) : 1.0;
    const Real frequencyFactor = u > 0 ? unitTables.UnitFactorTable(kUnitEntryFinFrequency, u) : 1.0;
    auto complete = [&](Int r, Int word, Real value, Real factor) {
        Real& w = Word(g, r, word);
        if (!IsValueGiven(w) && IsValueGiven(value)) w = value / factor;
    };

    const bool noWarn = cs.FinDataOption == 0;  // "NO WARN" in the fin data bank
    QuietReportUnits quiet(pc);
    Int savedLastCheck = 0;
    Int savedWarnings = 0;
    for (Int r = 1; r <= finCount; ++r) {
        Int n = Nearest(Word(g, r, kWordFinNumber));
        if (n <= 0 || Nearest(Word(g, r, kWordUsed)) == kFinSlotNotUsed) continue;
        if (n > kFinSlotCapacity) n = r;

        Word(g, r, kWordFinType) = static_cast<Real>(ft.FinType(n));
        complete(r, kWordHeight, ft.FinHeight(n), lengthFactor);
        complete(r, kWordThickness, ft.FinThickness(n), lengthFactor);
        complete(r, kWordFrequency, ft.FinFrequency(n), frequencyFactor);
        complete(r, kWordPorosity, ft.FinPorosity(n), 1.0);
        complete(r, kWordSerration, ft.SerrationLength(n), lengthFactor);

        if (noWarn && r == firstBankFin) {
            savedLastCheck = status(kRunLastCheck);
            savedWarnings = status(kRunWarnings);
            quiet.Silence();
        }

        RealArray1<kFinCurvePoints> fc{FillWith, NotGivenReal};
        RealArray1<kFinCurvePoints> jc{FillWith, NotGivenReal};
        const bool evaluated = ft.FinType(n) != kFinTypeGenericLayer;
        if (evaluated) {
            // Every record is in the fin input's units: an input fin's as
            // given, a bank fin's completed above. (A code number does not
            // mark bank data in millimetres: an input fin carries its own
            // slot number as its code.)
            EvaluateFinPerformance(r, g.DeckFinDataFlag, ft.FinType(n), 0, g, fc, jc);
            WriteRecords(traceUnit, "(1X,' SET/CHECK PERFORMANCE DATA FOR FIN NO.',I2)", {n});
        }
        const Int c = CheckPoints(pc, g, r, n, evaluated, fc, jc, status);
        ft.FirstPerformancePoint(n) = kFinCurvePoints * (n - 1) + 1;
        ft.LastPerformancePoint(n) = ft.FirstPerformancePoint(n) + c - 1;
        OrderPoints(n, c);
    }
    if (quiet.Active()) {
        // The bank fins' warnings do not stay counted; their errors do.
        quiet.Restore();
        status(kRunLastCheck) = savedLastCheck;
        status(kRunWarnings) = savedWarnings;
    }

    // The fins the selection added keep no input record.
    for (Int r = std::max<Int>(presetFinCount, 0) + 1; r <= finCount; ++r)
        for (Int w = 1; w <= kRecordWords; ++w) Word(g, r, w) = NotGivenReal;

    for (Int n = 1; n <= finCount; ++n) DeriveCrossSection(n);
}

}  // namespace pf
