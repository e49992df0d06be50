// The fin data of every fin slot in use: type and code, layer internals,
// Prandtl correction, corrugation geometry and the performance points
// (Reynolds number, friction factor f, Colburn j), the tabulated f and j judged
// against the generalised fin correlations where those apply.
#include <algorithm>
#include <span>

#include "checks/FinSlots.hpp"
#include "checks/InputChecks.hpp"
#include "checks/ItemCheckWords.hpp"
#include "correlations/FinData.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/SortWithIndex.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/run/ArrayModel.hpp"

namespace pf {

namespace {

constexpr Int kSlots = ArrayModel::MaxFinSlots;
constexpr Int kDesignMode = 4;
constexpr Int kUsed = 1;
constexpr Int kFinInternals = 1;       // layer internals: corrugated fins
constexpr Int kPerforated = 2;         // fin types
constexpr Int kSerrated = 3;
constexpr Int kTableOnlyType = 5;      // a fin type the correlations do not cover
constexpr Int kHardwayData = 1;        // 702.6: the points describe flow across the fins
constexpr Int kOwnTablePerformance = 1;  // 705.6: a generic layer with its own table
constexpr Int kAccepted = 0;           // word 2 of the run status

constexpr Int kFinFrequencyKind = 15;  // quantity kind [1/m]

// Elements of the fin tables of the array model (per slot).
constexpr Int kIfinCode = 1, kIfinUsed = 2, kIfinType = 3, kIfinHardway = 4, kIfinPoints = 5, kIfinInternals = 7;
constexpr Int kAfinHeight = 1, kAfinThickness = 2, kAfinFrequency = 3, kAfinPorosity = 4, kAfinSerration = 5,
              kAfinPrandtl = 10;

//! A real item of a fin line into `target`.
void FinReal(Int line, Int item, Int slot, Int kind, Int rule, Real& target, Real b1, Real b2, Real b3, Real b4,
             RunStatus& status) {
    Int scratch = 0;
    CheckInputItem(line == 710 ? kFinPerformanceGroup : kFinGroup, line, item, slot, 0, kind, rule, target, scratch,
                   b1, b2, b3, b4, status);
}

//! An integer item of a fin line into `target`.
void FinCode(Int line, Int item, Int slot, Int type, Int rule, Int& target, Int b1, Int b2, Int b3, Int b4,
             RunStatus& status) {
    Real scratch = NotGivenReal;
    CheckInputItem(kFinGroup, line, item, slot, 0, type, rule, scratch, target, static_cast<Real>(b1),
                   static_cast<Real>(b2), static_cast<Real>(b3), static_cast<Real>(b4), status);
}

//! A screening of a real fin item: true when it is given and accepted
//! without a finding. Nothing is counted in the run's status.
bool ScreenAccepted(Int line, Int item, Int slot, Int kind, Real b1, Real b2, Real b3, Real b4) {
    RunStatus own{};
    Real value = NotGivenReal;
    FinReal(line, item, slot, kind, item::kScreen, value, b1, b2, b3, b4, own);
    return own(kRunLastCheck) == kAccepted;
}

//! The corrugated fin of slot f: type, hardway flag, geometry. Returns the
//! hardway flag.
Int CheckCorrugatedFin(Int f, RunStatus& status) {
    ArrayModel& am = arrayModel;
    // A porosity suggests a perforated fin, a serration length a serrated one
    // (the later guess wins).
    Int guess = 0;
    if (ScreenAccepted(703, 4, f, item::kDimensionless, 0, 0.025, 0.25, 0.5)) guess = kPerforated;
    if (ScreenAccepted(703, 5, f, item::kSmallLength, 0.001, 0.003, 0.05, 0.5)) guess = kSerrated;
    if (guess > 0) am.FinCodeTable(kIfinType, f) = guess;
    FinCode(702, 2, f, kIntegerRange, guess > 0 ? item::kIntegerDefault : item::kRequired,
            am.FinCodeTable(kIfinType, f), 1, 1, 5, 5, status);
    const Int type = am.FinCodeTable(kIfinType, f);

    am.FinCodeTable(kIfinHardway, f) = 2;
    if (type == kPerforated || type == kSerrated)
        FinCode(702, 6, f, kCodeList, item::kIntegerDefault, am.FinCodeTable(kIfinHardway, f), 1, 2, 2, 2, status);

    Real& height = am.FinDimensionTable(kAfinHeight, f);
    Real& frequency = am.FinDimensionTable(kAfinFrequency, f);
    FinReal(703, 1, f, item::kSmallLength, item::kRequired, height, 0.001, 0.003, 0.015, 0.05, status);
    FinReal(703, 3, f, kFinFrequencyKind, item::kRequired, frequency, 0, 200, 1500, 2000, status);
    // The fin may not fill its pitch.
    const Real thickest = IsValueGiven(frequency) && frequency > 0 ? 0.99 / frequency : 0.005;
    FinReal(703, 2, f, item::kSmallLength, item::kRequired, am.FinDimensionTable(kAfinThickness, f), 0, 1.0e-4,
            0.001, thickest, status);

    if (type == 0 || type == kPerforated) {
        am.FinDimensionTable(kAfinPorosity, f) = 0.05;
        FinReal(703, 4, f, item::kDimensionless, item::kRealDefault, am.FinDimensionTable(kAfinPorosity, f), 0,
                0.025, 0.25, 0.5, status);
    }
    if (type == 0 || type == kSerrated) {
        am.FinDimensionTable(kAfinSerration, f) = 0.003;
        FinReal(703, 5, f, item::kSmallLength, item::kRealDefault, am.FinDimensionTable(kAfinSerration, f), 0.0005,
                0.003, 0.05, 0.5, status);
    }
    return am.FinCodeTable(kIfinHardway, f);
}

//! The performance points of slot f: each given Reynolds number, f and j
//! checked (against the correlation where it was evaluated), then the points
//! put in ascending order of Reynolds number.
void CheckPerformancePoints(Int f, Int hardway, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const FinGeometryInput& g = finGeometryInput;
    const Int type = am.FinCodeTable(kIfinType, f);
    const Int performanceCode = NearestInteger(FinItem(705, 6, f));

    RealArray1<kPerformancePoints> fc{FillWith, NotGivenReal};
    RealArray1<kPerformancePoints> jc{FillWith, NotGivenReal};
    const bool correlated = type < kTableOnlyType && hardway != kHardwayData && performanceCode != kOwnTablePerformance;
    if (correlated) EvaluateFinPerformance(f, g.DeckFinDataFlag, type, performanceCode, g, fc, jc);

    // The packed point p: line 2 + (p + 1) / 2, items 1-3 or 4-6.
    auto packed = [&](Int p, Int v) { return g.FinLines((p % 2 == 1 ? 0 : 3) + v, 2 + (p + 1) / 2, f); };

    Int last = 0;
    for (Int p = 1; p <= kPerformancePoints; ++p) {
        am.FinPerformanceCurves(1, p, f) = packed(p, 1);
        if (IsValueGiven(packed(p, 1))) last = p;
    }
    am.FinCodeTable(kIfinPoints, f) = last;

    const bool judged = correlated && am.Ioption(40) == 0;  // no "NO WARN" line in the bank
    const Real prandtl = am.FinDimensionTable(kAfinPrandtl, f);
    const Int required = std::max<Int>(last, 2);
    for (Int p = 1; p <= std::min<Int>(last + 1, kPerformancePoints); ++p) {
        const Int base = 6 * (p - 1);
        Int rule = p <= required ? item::kRealDefault : item::kOptional;
        if (p <= 2 && hardway == kHardwayData) rule = item::kRequired;
        Real& re = am.FinPerformanceCurves(1, p, f);
        FinReal(710, base + 1, f, item::kDimensionless, rule, re, 0.1, 10, 2.0e5, 1.0e7, status);
        if (p > required && status(kRunLastCheck) != kAccepted) break;

        const Int tableRule = correlated ? item::kRealDefault : item::kRequired;
        Real& fr = am.FinPerformanceCurves(2, p, f);
        fr = packed(p, 2);
        const bool againstF = judged;
        FinReal(710, base + 2, f, item::kDimensionless, tableRule, fr, 1.0e-10, againstF ? 0.5 * fc(p) : 0.001,
                againstF ? 2 * fc(p) : 5, 100, status);
        Real& j = am.FinPerformanceCurves(3, p, f);
        j = packed(p, 3);
        const bool againstJ = judged && (re > 1000 || prandtl > 0.5);
        FinReal(710, base + 3, f, item::kDimensionless, tableRule, j, 1.0e-10, againstJ ? 0.5 * jc(p) : 0.0009,
                againstJ ? 2 * jc(p) : 0.5, 10, status);
    }

    if (last < 2) return;
    RealArray1<kPerformancePoints> reynolds{};
    IntArray1<kPerformancePoints> place{};
    for (Int p = 1; p <= last; ++p) reynolds(p) = am.FinPerformanceCurves(1, p, f);
    Int changed = 0;
    SortWithIndex(std::span<Real>(reynolds.data(), reynolds.size()), 1, 1, last,
                  std::span<Int>(place.data(), place.size()), changed);
    if (changed == 0) return;
    RealArray2<3, kPerformancePoints> sorted{FillWith, NotGivenReal};
    for (Int p = 1; p <= last; ++p)
        for (Int v = 1; v <= 3; ++v) sorted(v, place(p)) = am.FinPerformanceCurves(v, p, f);
    for (Int p = 1; p <= last; ++p)
        for (Int v = 1; v <= 3; ++v) am.FinPerformanceCurves(v, p, f) = sorted(v, p);
}

}  // namespace

void CheckFinDataLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    FinGeometryInput& g = finGeometryInput;
    streamLayoutInput.FinCorrelationWord = am.Ioption(18);

    // Number of fin types (024.2): at least the slots in use.
    const Int inUse = std::clamp<Int>(am.Ioption(20), 0, kSlots);
    am.Ioption(2) = inUse;
    if (inUse == 0 && am.Ioption(10) != kDesignMode) am.Ioption(2) = am.Ioption(1) / 2 + 1;
    Real scratch = NotGivenReal;
    CheckInputItem(1, 24, 2, 0, 0, kIntegerRange, item::kIntegerDefault, scratch, am.Ioption(2),
                   static_cast<Real>(inUse), static_cast<Real>(inUse), kSlots, kSlots, status);

    const Int finTypes = std::clamp<Int>(am.Ioption(2), 0, kSlots);
    for (Int f = 1; f <= finTypes; ++f) {
        const Int errorsBefore = status(kRunErrors);
        RunStatus own{};
        FinCode(702, 5, f, kCodeList, item::kScreen, am.FinCodeTable(kIfinUsed, f), 1, 2, 2, 2, own);
        if (am.FinCodeTable(kIfinUsed, f) != kUsed) continue;
        am.IgeomPF(12) = f;  // last used slot
        FinCode(702, 4, f, item::kDimensionless, item::kScreen, am.FinCodeTable(kIfinCode, f), 1, 1, 9999, 9999,
                own);

        // Layer internals by the exchanger's layer structure (025.1).
        Int& internals = am.FinCodeTable(kIfinInternals, f);
        switch (am.Ioption(44)) {
            case 1:
                SetFinItem(703, 6, f, kFinInternals);
                FinCode(703, 6, f, kIntegerRange, item::kScreenWithIntegerDefault, internals, 1, 1, 3, 3,
                        status);
                break;
            case 2:
                internals = 2;
                FinCode(703, 6, f, kIntegerRange, item::kIntegerDefault, internals, 2, 2, 3, 3, status);
                break;
            default:
                FinCode(703, 6, f, kIntegerRange, item::kRequired, internals, 1, 1, 3, 3, status);
                break;
        }

        am.FinDimensionTable(kAfinPrandtl, f) = 1.0;
        FinReal(702, 3, f, item::kDimensionless, item::kRealDefault, am.FinDimensionTable(kAfinPrandtl, f), 0, 0, 1,
                1, status);

        Int hardway = 0;
        if (internals == kFinInternals)
            hardway = CheckCorrugatedFin(f, status);
        else
            ReadFinInput(f, status);

        // A slot with errors keeps its record as copied and gets no performance check.
        if (status(kRunErrors) != errorsBefore) continue;
        if (g.DeckFinDataFlag == 0) {
            g.FinLines(1, 1, f) = static_cast<Real>(f);
            g.FinLines(2, 1, f) = static_cast<Real>(am.FinCodeTable(kIfinType, f));
            g.FinLines(3, 1, f) = am.FinDimensionTable(kAfinPrandtl, f);
            for (Int i = 1; i <= 5; ++i) g.FinLines(i, 2, f) = am.FinDimensionTable(i, f);
            g.FinLines(6, 2, f) = static_cast<Real>(internals);
        }
        CheckPerformancePoints(f, hardway, status);
    }
}

}  // namespace pf
