// The exchanger lines: exchangers in parallel and per unit, orientation,
// crossflow passes (line 102) and layer groups (107.1).
#include "checks/InputChecks.hpp"
#include "services/items/CheckInputItem.hpp"
#include "stores/run/ArrayModel.hpp"

namespace pf {

namespace {

constexpr Int kExchangerGroup = 2;
constexpr Int kDimensionless = 0;  // quantity kind of a plain number

constexpr Int kTwoStreamUnit = 2;
constexpr Int kCrossflowUnit = 3;
constexpr Int kKettleUnit = 4;
constexpr Int kDesignMode = 4;

//! Item `item` of line 102 or 107, a number held as an integer in `target`.
void CheckCount(Int line, Int item, Int rule, Int& target, Real b1, Real b2, Real b3, Real b4, RunStatus& status) {
    Real scratch = NotGivenReal;
    CheckInputItem(kExchangerGroup, line, item, 0, 0, kDimensionless, rule, scratch, target, b1, b2, b3, b4, status);
}

}  // namespace

void CheckExchangerLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int t = am.IgeomPF(1);  // exchanger type
    const bool design = am.Ioption(10) == kDesignMode;  // calculation mode
    Real scratch = NotGivenReal;

    // Exchangers in parallel (IgeomPF 2): a design may leave it to the sizing.
    am.IgeomPF(2) = 1;
    CheckCount(102, 1, design ? 1 : 3, am.IgeomPF(2), 1, 1, 20, 100, status);

    // Orientation (IgeomPF 3): a kettle unit stands in orientation 3 only.
    if (t == kKettleUnit) {
        am.IgeomPF(3) = 3;
        CheckInputItem(kExchangerGroup, 102, 2, 0, 0, kCodeList, 3, scratch, am.IgeomPF(3), 3, 3, 3, 3, status);
    } else {
        am.IgeomPF(3) = 1;
        CheckInputItem(kExchangerGroup, 102, 2, 0, 0, kCodeList, 3, scratch, am.IgeomPF(3), 1, 2, 3, 4, status);
    }

    // Crossflow passes (IgeomPF 4): one for the two-stream and kettle units,
    // required for a crossflow unit; a standard core has none.
    if (t == kTwoStreamUnit || t == kKettleUnit) {
        am.IgeomPF(4) = 1;
        CheckCount(102, 3, 3, am.IgeomPF(4), 1, 1, 1, 1, status);
    } else if (t == kCrossflowUnit) {
        CheckCount(102, 3, 0, am.IgeomPF(4), 1, 1, 10, 20, status);
    }

    // Exchangers per unit (IgeomPF 5): at most the number in parallel.
    am.IgeomPF(5) = 1;
    const Int parallel = am.IgeomPF(2);
    if (!design || parallel > 0) {
        const Real most = static_cast<Real>(parallel);
        CheckCount(102, 6, 3, am.IgeomPF(5), 1, 1, most, most, status);
    }

    // Layer groups (IgeomPF 21): only the two-stream unit has more than one.
    am.IgeomPF(21) = 1;
    if (t == kTwoStreamUnit) CheckCount(107, 1, 3, am.IgeomPF(21), 1, 1, 5, 5, status);
}

}  // namespace pf
