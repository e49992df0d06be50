// The option items whose presence depends on the calculation mode, the
// exchanger type and the layer structure: calculation, solver, output and
// design options, the design size limits and the per-stream design items.
#include <algorithm>
#include <cmath>

#include "checks/InputChecks.hpp"
#include "checks/ItemCheckWords.hpp"
#include "checks/StreamProcessData.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/ArrayModel.hpp"

namespace pf {

namespace {

constexpr Int kOptionGroup = 1;
constexpr Int kExchangerGroup = 2;
constexpr Int kStreamDesignGroup = 4;
constexpr Int kProcessGroup = 6;

constexpr Int kStandardCore = 1;
constexpr Int kKettleUnit = 4;

constexpr Int kMultiStreamMode = 1;
constexpr Int kMultiLayerMode = 2;
constexpr Int kDesignMode = 4;

constexpr Int kFlowDirectionNoExchange = 4;

using namespace item;

// Design geometry use (023.3) for which the per-stream layer and fin presets
// are not read: the geometry comes from the input.
constexpr Int kGeometryGivenA = 2;
constexpr Int kGeometryGivenB = 4;

// Solver modes (OptionFlags 1).
constexpr Int kSolverRating = 1;
constexpr Int kSolverMultiLayer = 2;
constexpr Int kSolverDesign = 4;

// Stream number that stands for "its own layers" when 131.2 is given as 0.
constexpr Int kOwnLayers = 21;

// Largest axial point count of a profile: a crossflow unit splits it among its passes.
constexpr Int kMostAxialPoints = 2001;
constexpr Int kMostStepsAcross = 50;

//! A whole-number code item: a range (kIntegerRange) or a list (kCodeList).
void CheckCode(Int group, Int line, Int item, Int set, Int type, Int rule, Int& target, Real b1, Real b2, Real b3,
               Real b4, RunStatus& status) {
    Real scratch = NotGivenReal;
    CheckInputItem(group, line, item, set, 0, type, rule, scratch, target, b1, b2, b3, b4, status);
}

//! A code from lowest to highest, defaulted to the target's preset.
void CheckRange(Int group, Int line, Int item, Int set, Int& target, Real lowest, Real highest, RunStatus& status) {
    CheckCode(group, line, item, set, kIntegerRange, kIntegerDefault, target, lowest, lowest, highest, highest,
              status);
}

//! A real item whose real result is kept.
void CheckReal(Int group, Int line, Int item, Int set, Int kind, Int rule, Real& target, Real lp, Real le, Real ue,
               Real up, RunStatus& status) {
    Int scratch = 0;
    CheckInputItem(group, line, item, set, 0, kind, rule, target, scratch, lp, le, ue, up, status);
}

//! A real item whose rounded integer result is kept (a stream or fin number, a count).
void CheckRealAsWhole(Int group, Int line, Int item, Int set, Int rule, Int& target, Real lp, Real le, Real ue,
                      Real up, RunStatus& status) {
    Real scratch = NotGivenReal;
    CheckInputItem(group, line, item, set, 0, kDimensionless, rule, scratch, target, lp, le, ue, up, status);
}

//! Calculation options of every program.
void CheckCalculationItems(Int m, Int t, RunStatus& status) {
    ArrayModel& am = arrayModel;

    if (m == kMultiLayerMode) {  // metal temperature output
        am.Ioption(19) = 2;
        CheckRange(kOptionGroup, 11, 4, 0, am.Ioption(19), 1, 5, status);
    }

    am.Ioption(12) = 3;  // longitudinal conduction
    if (t == kStandardCore && am.Ioption(44) < 2)
        CheckCode(kOptionGroup, 20, 2, 0, kCodeList, kIntegerDefault, am.Ioption(12), 1, 2, 3, 3, status);

    am.Ioption(13) = m == kDesignMode ? 2 : 1;  // distributors
    if (m != kDesignMode)
        CheckCode(kOptionGroup, 20, 3, 0, kCodeList, kIntegerDefault, am.Ioption(13), 1, 2, 2, 2, status);

    if (m == kMultiLayerMode || (m == kMultiStreamMode && t > kStandardCore)) {  // flow distribution
        am.Ioption(16) = 2;
        CheckCode(kOptionGroup, 20, 6, 0, kCodeList, kIntegerDefault, am.Ioption(16), 1, 2, 2, 2, status);
    }

    if (m == kDesignMode) {  // design steps along the core
        am.Ioption(28) = 50;
        CheckRange(kOptionGroup, 21, 1, 0, am.Ioption(28), 25, 200, status);
    }

    am.Ioption(18) = 1;  // fin correlations
    CheckCode(kOptionGroup, 21, 6, 0, kCodeList, kIntegerDefault, am.Ioption(18), 1, 2, 2, 2, status);

    // Heat leak [W], its uniformity and the area factor.
    am.Aoption(1) = 0.0;
    am.Aoption(2) = 1.0;
    am.Aoption(4) = 1.0;
    if (m != kDesignMode) {
        CheckReal(kOptionGroup, 22, 1, 0, kDimensionless, kRealDefault, am.Aoption(1), -1.0e8, -0.01, 1.0e6, 1.0e8,
                  status);
        if (std::fabs(am.Aoption(1)) > 1.0)
            CheckReal(kOptionGroup, 22, 2, 0, kDimensionless, kRealDefault, am.Aoption(2), -5, -0.01, 1, 5, status);
        CheckReal(kOptionGroup, 22, 4, 0, kDimensionless, kRealDefault, am.Aoption(4), 0.01, 0.5, 5, 1000, status);
    }
}

//! Design options and size limits.
void CheckDesignOptions(RunStatus& status) {
    ArrayModel& am = arrayModel;
    am.Aoption(11) = 1.0;  // flow scaling
    CheckReal(kOptionGroup, 23, 1, 0, kDimensionless, kRealDefault, am.Aoption(11), 0.1, 0.99, 1.5, 10, status);
    am.Aoption(12) = 1.1;  // area scaling
    CheckReal(kOptionGroup, 23, 2, 0, kDimensionless, kRealDefault, am.Aoption(12), 0.1, 0.99, 1.5, 10, status);
    am.Ioption(21) = 3;  // use of the given geometry
    CheckCode(kOptionGroup, 23, 3, 0, kCodeList, kIntegerDefault, am.Ioption(21), 1, 2, 3, 4, status);
    am.Ioption(22) = 3;  // gravity pressure change
    CheckCode(kOptionGroup, 23, 4, 0, kCodeList, kIntegerDefault, am.Ioption(22), 1, 2, 3, 3, status);
    am.Ioption(23) = 1;  // banking priority
    CheckCode(kOptionGroup, 23, 5, 0, kCodeList, kIntegerDefault, am.Ioption(23), 1, 2, 2, 2, status);
    am.Ioption(25) = 1;  // resistance basis
    CheckCode(kOptionGroup, 27, 1, 0, kCodeList, kIntegerDefault, am.Ioption(25), 1, 2, 3, 3, status);
    am.Ioption(26) = 1;

    // Size limits [m]; the section ratio is checked with the bounds of a length.
    am.Aoption(13) = 1.1;
    CheckReal(kExchangerGroup, 102, 5, 0, kSmallLength, kRealDefault, am.Aoption(13), 0.1, 0.9, 1.5, 10, status);
    CheckReal(kExchangerGroup, 103, 4, 0, kSmallLength, kOptional, am.Aoption(14), 0.01, 1, 10, 100, status);
    CheckReal(kExchangerGroup, 103, 5, 0, kSmallLength, kOptional, am.Aoption(15), 0.01, 0.1, 2, 100, status);
    CheckReal(kExchangerGroup, 103, 6, 0, kSmallLength, kOptional, am.Aoption(16), 0.01, 0.1, 2, 100, status);
}

//! Main fin k (1 to 6) of a design stream: 133.1, 133.3, 133.5, 134.1, 134.3, 134.5.
constexpr Int kMainFinLine[] = {133, 133, 133, 134, 134, 134};
constexpr Int kMainFinItem[] = {1, 3, 5, 1, 3, 5};
//! The temperature at which main fin k (2 to 6) takes over: 222.5, 222.6, 223.1 to 223.3.
constexpr Int kChangeLine[] = {222, 222, 223, 223, 223};
constexpr Int kChangeItem[] = {5, 6, 1, 2, 3};

//! The design items of stream s.
void CheckStreamDesignItems(Int s, Int n, RunStatus& status) {
    ArrayModel& am = arrayModel;
    // Adesign is StreamDesignPresetValues, Idesign StreamDesignPresetCodes.
    auto& values = am.StreamDesignPresetValues;
    auto& codes = am.StreamDesignPresetCodes;

    // Share of the allowed pressure loss taken in the nozzles [%].
    values(7, s) = 10.0;
    CheckReal(kProcessGroup, 207, 2, s, kDimensionless, kRealDefault, values(7, s), 1, 10, 20, 50, status);
    values(8, s) = 10.0;

    codes(7, s) = 1;  // redistribution
    CheckCode(kProcessGroup, 222, 1, s, kCodeList, kIntegerDefault, codes(7, s), 1, 2, 2, 2, status);

    const Int useGeometry = am.Ioption(21);
    if (useGeometry == kGeometryGivenA || useGeometry == kGeometryGivenB) return;

    // The stream whose layers this one shares; 0 its own.
    const Real last = static_cast<Real>(n);
    CheckRealAsWhole(kStreamDesignGroup, 131, 2, s, kOptional, codes(8, s), 0, 0, last, last, status);
    if (status(kRunLastCheck) == 0 && codes(8, s) == 0) codes(8, s) = kOwnLayers;

    CheckRealAsWhole(kStreamDesignGroup, 132, 2, s, kOptional, codes(9, s), 0, 1, 1000, 1000, status);  // layers

    // Main fins in order; the chain ends at the first that is not positive.
    for (Int k = 1; k <= 6; ++k) {
        if (k > 1 && codes(k - 1, s) <= 0) break;
        CheckRealAsWhole(kStreamDesignGroup, kMainFinLine[k - 1], kMainFinItem[k - 1], s, kOptional, codes(k, s),
                         -4, -4, 9999, 9999, status);
    }

    // Each change temperature lies between the stream's colder end and the
    // change temperature before it [K].
    values(1, s) = 1.0;
    Real lo = 1.0;
    Real hi = 10000.0;
    const Real tIn = am.ApThx(kEndTemperature, kInletEnd, s);
    const Real tOut = am.ApThx(kEndTemperature, kOutletEnd, s);
    if (IsValueGiven(tIn) && IsValueGiven(tOut)) {
        lo = std::min(tIn, tOut);
        hi = std::max(tIn, tOut);
    }
    for (Int k = 2; k <= 6; ++k) {
        if (codes(k, s) <= 0) break;
        Real& change = values(k, s);
        CheckReal(kProcessGroup, kChangeLine[k - 2], kChangeItem[k - 2], s, kTemperature, kRequired, change, lo, lo,
                  hi, hi, status);
        // A change temperature that was rejected leaves no bound for the next.
        if (IsValueGiven(change)) hi = change;
    }

    // Hard-way fin and its length [m].
    CheckRealAsWhole(kStreamDesignGroup, 131, 5, s, kOptional, codes(10, s), 1, 1, 9999, 9999, status);
    if (codes(10, s) > 0)
        CheckReal(kStreamDesignGroup, 131, 6, s, kSmallLength, kRequired, values(9, s), 0, 0.01, 0.1, 1, status);
}

//! Solver options of a rating run.
void CheckSolverOptions(Int m, Int t, Int p, RunStatus& status) {
    ArrayModel& am = arrayModel;
    auto& flags = am.OptionFlags;
    auto& values = am.OptionValues;

    flags(2) = (p > 0 && t > kStandardCore) || t == kKettleUnit ? 3 : 2;  // grid resolution
    CheckCode(kOptionGroup, 25, 2, 0, kCodeList, kIntegerDefault, flags(2), 1, 2, 3, 4, status);
    flags(3) = 500;  // iterations
    CheckRange(kOptionGroup, 25, 3, 0, flags(3), 1, 100000, status);
    flags(4) = 4;  // convergence criterion
    CheckRange(kOptionGroup, 25, 4, 0, flags(4), 1, 5, status);
    flags(5) = 100;  // preliminary iterations
    CheckRange(kOptionGroup, 25, 5, 0, flags(5), 1, 10000, status);

    // Steps across the core: from the grid resolution, at most the axial
    // points a crossflow pass can have.
    if (t > kStandardCore) {
        const Int g = flags(2);
        Int steps = 2 * (g * g + g) + 3;
        Int most = kMostStepsAcross;
        const Int passes = am.IgeomPF(4);
        if (passes > 0) {
            const Int perPass = kMostAxialPoints / (3 * passes);
            steps = std::min(steps, perPass);
            most = std::min<Int>(kMostStepsAcross, perPass);
        }
        flags(6) = steps;
        Real scratch = NotGivenReal;
        CheckInputItem(kOptionGroup, 25, 6, 0, 0, kDimensionless, kIntegerDefault, scratch, flags(6), 2, 7, 43,
                       static_cast<Real>(most), status);
    }

    flags(7) = 1;  // coefficient update
    if (m == kMultiLayerMode || t > kStandardCore) {
        flags(7) = 2;
        CheckRange(kOptionGroup, 27, 4, 0, flags(7), 1, 4, status);
    }

    values(1) = 1.0e-4;  // heat-load tolerance
    CheckReal(kOptionGroup, 26, 1, 0, kDimensionless, kRealDefault, values(1), 1.0e-8, 1.0e-5, 0.01, 0.1, status);
    values(2) = values(1);  // pressure tolerance
    CheckReal(kOptionGroup, 26, 2, 0, kDimensionless, kRealDefault, values(2), 1.0e-8, 1.0e-5, 0.01, 0.1, status);
    values(3) = 0.1;  // relaxation factor
    CheckReal(kOptionGroup, 26, 3, 0, kDimensionless, kRealDefault, values(3), 0.001, 0.01, 1, 1, status);
    values(4) = 0.01;  // step size
    CheckReal(kOptionGroup, 26, 4, 0, kDimensionless, kRealDefault, values(4), 1.0e-4, 0.001, 0.1, 1, status);
    if (p > 0) {  // thermosiphon step
        values(5) = 0.1;
        CheckReal(kOptionGroup, 26, 5, 0, kDimensionless, kRealDefault, values(5), 0.001, 0.01, 0.1, 1, status);
    }
}

//! Output and storage options of every program.
void CheckOutputOptions(Int t, RunStatus& status) {
    ArrayModel& am = arrayModel;
    auto& flags = am.OptionFlags;

    if (t > kStandardCore) {  // grid of the displayed results
        am.Ioption(45) = 1;
        CheckRange(kOptionGroup, 30, 6, 0, am.Ioption(45), 0, 4, status);
    }
    flags(11) = 0;  // calling program
    CheckRange(kOptionGroup, 30, 1, 0, flags(11), 0, 13, status);
    flags(12) = 1;  // results mode: full results unless a calling program asks for the short set
    if (flags(11) != 0)
        CheckCode(kOptionGroup, 30, 2, 0, kCodeList, kIntegerDefault, flags(12), 1, 2, 2, 2, status);
    flags(13) = 1;  // recap storage
    CheckCode(kOptionGroup, 30, 3, 0, kCodeList, kIntegerDefault, flags(13), 1, 2, 2, 2, status);
    flags(15) = 1;  // grey-out of unused input
    CheckCode(kOptionGroup, 30, 5, 0, kCodeList, kIntegerDefault, flags(15), 1, 2, 2, 2, status);
    flags(16) = 2;  // property recalculation
    CheckCode(kOptionGroup, 29, 1, 0, kCodeList, kIntegerDefault, flags(16), 1, 2, 2, 2, status);
    flags(17) = 1;
    flags(18) = 2;  // repeated messages
    CheckCode(kOptionGroup, 29, 3, 0, kCodeList, kIntegerDefault, flags(18), 1, 2, 2, 2, status);
}

}  // namespace

void CheckOptionGeometryConsistency(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int m = am.Ioption(10);  // calculation mode
    const Int t = am.IgeomPF(1);   // exchanger type
    const Int n = std::clamp<Int>(am.Ioption(1), 0, ArrayModel::MaxStreams);
    const Int p = am.Ioption(4);   // thermosiphon streams

    CheckCalculationItems(m, t, status);

    if (m == kDesignMode) {
        CheckDesignOptions(status);
        for (Int s = 1; s <= n; ++s) {
            if (am.Istream(6, s) == kFlowDirectionNoExchange) continue;
            CheckStreamDesignItems(s, n, status);
        }
        am.OptionFlags(1) = kSolverDesign;
    } else {
        am.Ioption(21) = 3;
        am.OptionFlags(1) = m == kMultiLayerMode ? kSolverMultiLayer : kSolverRating;
        CheckSolverOptions(m, t, p, status);
    }

    CheckOutputOptions(t, status);
}

}  // namespace pf
