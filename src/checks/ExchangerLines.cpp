// The exchanger lines: exchangers in parallel and per unit, orientation,
// crossflow passes (line 102) and layer groups (107.1).
#include "checks/InputChecks.hpp"
#include "services/items/CheckInputItem.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf {

namespace {

//! Item `item` of line 102 or 107, a number held as an integer in `target`.
void CheckCount(Int line, Int item, ItemRule rule, Int& target, Permitted permitted, Expected expected,
                RunStatus& status) {
    CheckInputItem({kInputGroupExchanger, line, item}, rule, Quantity(kKindDimensionless, permitted, expected), target,
                   status);
}

}  // namespace

void CheckExchangerLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int t = am.IgeomPF(kIgeomPFExchangerType);
    const bool design = am.Ioption(kIoptionCalculationMode) == kCalculationModeDesign;
    constexpr ItemRule kPreset = ItemRule::IntegerDefault;

    // Exchangers in parallel: a design may leave it to the sizing.
    Int& parallel = am.IgeomPF(kIgeomPFExchangersInParallel);
    parallel = 1;
    CheckCount(102, 1, design ? ItemRule::Optional : kPreset, parallel, Permitted{1, 100}, Expected{1, 20}, status);
    const bool parallelGiven = status(kRunLastCheck) != kCheckNotGiven;

    // Orientation: a kettle unit stands in orientation 3 only.
    Int& orientation = am.IgeomPF(kIgeomPFOrientation);
    if (t == kKettleUnit) {
        orientation = 3;
        CheckInputItem({kInputGroupExchanger, 102, 2}, kPreset, CodeList(3), orientation, status);
    } else {
        orientation = 1;
        CheckInputItem({kInputGroupExchanger, 102, 2}, kPreset, CodeList(1, 2, 3, 4), orientation, status);
    }

    // Crossflow passes: one for the two-stream and kettle units, required for
    // a crossflow unit; a standard core has none.
    Int& passes = am.IgeomPF(kIgeomPFCrossflowPasses);
    if (t == kTwoStreamUnit || t == kKettleUnit) {
        passes = 1;
        CheckCount(102, 3, kPreset, passes, Permitted{1, 1}, Expected{1, 1}, status);
    } else if (t == kCrossflowUnit) {
        CheckCount(102, 3, ItemRule::Required, passes, Permitted{1, 20}, Expected{1, 10}, status);
    }

    // Exchangers per unit: at most the number in parallel.
    Int& perUnit = am.IgeomPF(kIgeomPFExchangersPerUnit);
    perUnit = 1;
    if (!design || parallel > 0) {
        const Real most = static_cast<Real>(parallel);
        CheckCount(102, 6, kPreset, perUnit, Permitted{1, most}, Expected{1, most}, status);
    }
    // A design without a number in parallel leaves it 0, not given: the
    // sizing then searches for it, where the 1 the per-unit check measures
    // against would hold the design to one exchanger.
    if (design && !parallelGiven) parallel = 0;

    // Layer groups: only the two-stream unit has more than one.
    Int& groups = am.IgeomPF(kIgeomPFLayerGroups);
    groups = 1;
    if (t == kTwoStreamUnit) CheckCount(107, 1, kPreset, groups, Permitted{1, 5}, Expected{1, 5}, status);
}

}  // namespace pf
