// The fin data of every fin slot in use: type and code, layer internals,
// Prandtl correction, corrugation geometry and the performance points
// (Reynolds number, friction factor f, Colburn j), the tabulated f and j judged
// against the generalised fin correlations where those apply.
#include <algorithm>
#include <span>

#include "checks/FinSlots.hpp"
#include "checks/InputChecks.hpp"
#include "correlations/FinData.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/SortWithIndex.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/FinPerformanceCurveWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

namespace {

constexpr Int kSlots = ArrayModel::MaxFinSlots;
constexpr Int kTableOnlyType = 5;        // a fin type the correlations do not cover
constexpr Int kHardwayData = 1;          // 702.6: the points describe flow across the fins
constexpr Int kOwnTablePerformance = 1;  // 705.6: a generic layer with its own table

//! Item `item` of fin line `line` of fin slot `slot`.
ItemAddress FinItemAt(Int line, Int item, Int slot) {
    // The performance points run on over line 710 six items apiece: each
    // point's items take the descriptions of the first point's.
    if (line == 710) return {kInputGroupFinPerformance, line, item, slot, (item - 1) % 6 + 1};
    return {kInputGroupFins, line, item, slot};
}

//! A real item of a fin line into `target`.
void FinReal(Int line, Int item, Int slot, ItemRule rule, const ItemBounds& bounds, Real& target, RunStatus& status) {
    CheckInputItem(FinItemAt(line, item, slot), rule, bounds, target, status);
}

//! An integer item of a fin line into `target`.
void FinCode(Int line, Int item, Int slot, ItemRule rule, const ItemBounds& bounds, Int& target, RunStatus& status) {
    CheckInputItem(FinItemAt(line, item, slot), rule, bounds, target, status);
}

//! A screening of a real fin item: true when it is given and accepted
//! without a finding. Nothing is counted in the run's status.
bool ScreenAccepted(Int line, Int item, Int slot, const ItemBounds& bounds) {
    RunStatus own{};
    Real value = NotGivenReal;
    FinReal(line, item, slot, ItemRule::Screen, bounds, value, own);
    return own(kRunLastCheck) == kCheckAccepted;
}

//! The corrugated fin of slot f: type, hardway flag, geometry. Returns the
//! hardway flag.
Int CheckCorrugatedFin(Int f, RunStatus& status) {
    ArrayModel& am = arrayModel;
    // A porosity suggests a perforated fin, a serration length a serrated one
    // (the later guess wins).
    Int guess = 0;
    if (ScreenAccepted(703, 4, f, Quantity(kKindDimensionless, Permitted{0, 0.5}, Expected{0.025, 0.25})))
        guess = kFinTypePerforated;
    if (ScreenAccepted(703, 5, f, Quantity(kKindSmallLength, Permitted{0.001, 0.5}, Expected{0.003, 0.05})))
        guess = kFinTypeSerrated;
    if (guess > 0) am.FinCodeTable(kFinCodeType, f) = guess;
    FinCode(702, 2, f, guess > 0 ? ItemRule::IntegerDefault : ItemRule::Required, CodeRange(1, 5),
            am.FinCodeTable(kFinCodeType, f), status);
    const Int type = am.FinCodeTable(kFinCodeType, f);

    am.FinCodeTable(kFinCodeHardway, f) = 2;
    if (type == kFinTypePerforated || type == kFinTypeSerrated)
        FinCode(702, 6, f, ItemRule::IntegerDefault, CodeList(1, 2), am.FinCodeTable(kFinCodeHardway, f), status);

    Real& height = am.FinDimensionTable(kFinHeight, f);
    Real& frequency = am.FinDimensionTable(kFinFrequency, f);
    FinReal(703, 1, f, ItemRule::Required, Quantity(kKindSmallLength, Permitted{0.001, 0.05}, Expected{0.003, 0.015}),
            height, status);
    FinReal(703, 3, f, ItemRule::Required, Quantity(kKindPerLength, Permitted{0, 2000}, Expected{200, 1500}), frequency,
            status);
    // The fin may not fill its pitch.
    const Real thickest = IsValueGiven(frequency) && frequency > 0 ? 0.99 / frequency : 0.005;
    FinReal(703, 2, f, ItemRule::Required, Quantity(kKindSmallLength, Permitted{0, thickest}, Expected{1.0e-4, 0.001}),
            am.FinDimensionTable(kFinThickness, f), status);

    if (type == kFinTypeGenericLayer || type == kFinTypePerforated) {
        am.FinDimensionTable(kFinPorosity, f) = 0.05;
        FinReal(703, 4, f, ItemRule::RealDefault,
                Quantity(kKindDimensionless, Permitted{0, 0.5}, Expected{0.025, 0.25}),
                am.FinDimensionTable(kFinPorosity, f), status);
    }
    if (type == kFinTypeGenericLayer || type == kFinTypeSerrated) {
        am.FinDimensionTable(kFinSerrationLength, f) = 0.003;
        FinReal(703, 5, f, ItemRule::RealDefault,
                Quantity(kKindSmallLength, Permitted{0.0005, 0.5}, Expected{0.003, 0.05}),
                am.FinDimensionTable(kFinSerrationLength, f), status);
    }
    return am.FinCodeTable(kFinCodeHardway, f);
}

//! The performance points of slot f: each given Reynolds number, f and j
//! checked (against the correlation where it was evaluated), then the points
//! put in ascending order of Reynolds number.
void CheckPerformancePoints(Int f, Int hardway, RunStatus& status) {
    ArrayModel& am = arrayModel;
    FinGeometryInput& g = finGeometryInput;  // the correlation completes the fin's points
    const Int type = am.FinCodeTable(kFinCodeType, f);
    const Int performanceCode = NearestInteger(FinItem(705, 6, f));

    RealArray1<kFinCurvePoints> fc{FillWith, NotGivenReal};
    RealArray1<kFinCurvePoints> jc{FillWith, NotGivenReal};
    const bool correlated = type < kTableOnlyType && hardway != kHardwayData && performanceCode != kOwnTablePerformance;
    if (correlated) EvaluateFinPerformance(f, g.DeckFinDataFlag, type, performanceCode, g, fc, jc);

    // The packed point p: line 2 + (p + 1) / 2, items 1-3 or 4-6.
    auto packed = [&](Int p, Int v) { return g.FinLines((p % 2 == 1 ? 0 : 3) + v, 2 + (p + 1) / 2, f); };

    Int last = 0;
    for (Int p = 1; p <= kFinCurvePoints; ++p) {
        am.FinPerformanceCurves(kFinCurveReynolds, p, f) = packed(p, kFinCurveReynolds);
        if (IsValueGiven(packed(p, kFinCurveReynolds))) last = p;
    }
    am.FinCodeTable(kFinCodePoints, f) = last;

    const bool judged = correlated && am.Ioption(kIoptionBankNoWarn) == 0;  // no "NO WARN" line in the bank
    const Real prandtl = am.FinDimensionTable(kFinPrandtlCorrection, f);
    const Int required = std::max<Int>(last, 2);
    for (Int p = 1; p <= std::min<Int>(last + 1, kFinCurvePoints); ++p) {
        const Int base = 6 * (p - 1);
        ItemRule rule = p <= required ? ItemRule::RealDefault : ItemRule::Optional;
        if (p <= 2 && hardway == kHardwayData) rule = ItemRule::Required;
        Real& re = am.FinPerformanceCurves(kFinCurveReynolds, p, f);
        FinReal(710, base + 1, f, rule, Quantity(kKindDimensionless, Permitted{0.1, 1.0e7}, Expected{10, 2.0e5}), re,
                status);
        if (p > required && status(kRunLastCheck) != kCheckAccepted) break;

        const ItemRule tableRule = correlated ? ItemRule::RealDefault : ItemRule::Required;
        Real& fr = am.FinPerformanceCurves(kFinCurveFriction, p, f);
        fr = packed(p, kFinCurveFriction);
        const bool againstF = judged;
        FinReal(710, base + 2, f, tableRule,
                Quantity(kKindDimensionless, Permitted{1.0e-10, 100},
                         Expected{againstF ? 0.5 * fc(p) : 0.001, againstF ? 2 * fc(p) : 5}),
                fr, status);
        Real& j = am.FinPerformanceCurves(kFinCurveColburn, p, f);
        j = packed(p, kFinCurveColburn);
        const bool againstJ = judged && (re > 1000 || prandtl > 0.5);
        FinReal(710, base + 3, f, tableRule,
                Quantity(kKindDimensionless, Permitted{1.0e-10, 10},
                         Expected{againstJ ? 0.5 * jc(p) : 0.0009, againstJ ? 2 * jc(p) : 0.5}),
                j, status);
    }

    if (last < 2) return;
    RealArray1<kFinCurvePoints> reynolds{};
    IntArray1<kFinCurvePoints> place{};
    for (Int p = 1; p <= last; ++p) reynolds(p) = am.FinPerformanceCurves(kFinCurveReynolds, p, f);
    Int changed = 0;
    SortWithIndex(std::span<Real>(reynolds.data(), reynolds.size()), 1, 1, last,
                  std::span<Int>(place.data(), place.size()), changed);
    if (changed == 0) return;
    RealArray2<kFinCurveColburn, kFinCurvePoints> sorted{FillWith, NotGivenReal};
    for (Int p = 1; p <= last; ++p)
        for (Int v = kFinCurveReynolds; v <= kFinCurveColburn; ++v)
            sorted(v, place(p)) = am.FinPerformanceCurves(v, p, f);
    for (Int p = 1; p <= last; ++p)
        for (Int v = kFinCurveReynolds; v <= kFinCurveColburn; ++v) am.FinPerformanceCurves(v, p, f) = sorted(v, p);
}

}  // namespace

void CheckFinDataLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    FinGeometryInput& g = finGeometryInput;
    streamLayoutInput.FinCorrelationWord = am.Ioption(kIoptionFinCorrelations);

    // Number of fin types (024.2): at least the slots in use.
    const Int inUse = std::clamp<Int>(am.Ioption(kIoptionFinSlotsInUse), 0, kSlots);
    am.Ioption(kIoptionFinTypeCount) = inUse;
    if (inUse == 0 && am.Ioption(kIoptionCalculationMode) != kCalculationModeDesign)
        am.Ioption(kIoptionFinTypeCount) = am.Ioption(kIoptionStreamCount) / 2 + 1;
    CheckInputItem({kInputGroupOptions, 24, 2}, ItemRule::IntegerDefault, CodeRange(inUse, kSlots),
                   am.Ioption(kIoptionFinTypeCount), status);

    const Int finTypes = std::clamp<Int>(am.Ioption(kIoptionFinTypeCount), 0, kSlots);
    for (Int f = 1; f <= finTypes; ++f) {
        const Int errorsBefore = status(kRunErrors);
        RunStatus own{};
        FinCode(702, 5, f, ItemRule::Screen, CodeList(1, 2), am.FinCodeTable(kFinCodeUsed, f), own);
        if (am.FinCodeTable(kFinCodeUsed, f) != kFinSlotUsed) continue;
        am.IgeomPF(kIgeomPFLastFinSlot) = f;  // last used slot
        FinCode(702, 4, f, ItemRule::Screen, Quantity(kKindDimensionless, Permitted{1, 9999}, Expected{1, 9999}),
                am.FinCodeTable(kFinCodeNumber, f), own);

        // Layer internals by the exchanger's layer structure (025.1).
        Int& internals = am.FinCodeTable(kFinCodeInternals, f);
        switch (am.Ioption(kIoptionLayerStructure)) {
            case kLayersBetweenPartingSheets:
                SetFinItem(703, 6, f, kCorrugatedFinInternals);
                FinCode(703, 6, f, ItemRule::ScreenIntegerDefault, CodeRange(1, 3), internals, status);
                break;
            case kLayersWithoutPartingSheets:
                internals = kFirstGenericInternals;
                FinCode(703, 6, f, ItemRule::IntegerDefault, CodeRange(2, 3), internals, status);
                break;
            default: FinCode(703, 6, f, ItemRule::Required, CodeRange(1, 3), internals, status); break;
        }

        am.FinDimensionTable(kFinPrandtlCorrection, f) = 1.0;
        FinReal(702, 3, f, ItemRule::RealDefault, Quantity(kKindDimensionless, Permitted{0, 1}, Expected{0, 1}),
                am.FinDimensionTable(kFinPrandtlCorrection, f), status);

        Int hardway = 0;
        if (internals == kCorrugatedFinInternals)
            hardway = CheckCorrugatedFin(f, status);
        else
            ReadFinInput(f, status);

        // A slot with errors keeps its record as copied and gets no performance check.
        if (status(kRunErrors) != errorsBefore) continue;
        if (g.DeckFinDataFlag == 0) {
            g.FinLines(1, 1, f) = static_cast<Real>(f);
            g.FinLines(2, 1, f) = static_cast<Real>(am.FinCodeTable(kFinCodeType, f));
            g.FinLines(3, 1, f) = am.FinDimensionTable(kFinPrandtlCorrection, f);
            for (Int i = 1; i <= 5; ++i) g.FinLines(i, 2, f) = am.FinDimensionTable(i, f);
            g.FinLines(6, 2, f) = static_cast<Real>(internals);
        }
        CheckPerformancePoints(f, hardway, status);
    }
}

}  // namespace pf
