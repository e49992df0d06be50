#include "checks/StreamProcessLines.hpp"

#include <algorithm>
#include <cmath>

#include "checks/InputChecks.hpp"
#include "checks/ItemCheckWords.hpp"
#include "checks/StreamProcessData.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

constexpr Int kProcessGroup = 6;

constexpr Int kStandardCore = 1;
constexpr Int kCrossflowUnit = 3;
constexpr Int kKettleUnit = 4;

constexpr Int kMultiStreamMode = 1;
constexpr Int kMultiLayerMode = 2;
constexpr Int kCheckingMode = 3;
constexpr Int kDesignMode = 4;

constexpr Int kFlowDirectionNoExchange = 4;

using namespace item;

// Simulation types (Istream 4).
constexpr Int kSimulationChecking = 2;
constexpr Int kSimulationType3 = 3;
constexpr Int kSimulationType5 = 5;

// Flags of Istream 31 to 33 and the precalculated-arrays option 219.2.
constexpr Int kYes = 1;
constexpr Int kNo = 2;

// Flow specifications (Istream 19): 1 layer excesses given, 3 uniform.
constexpr Int kFlowSpecExcesses = 1;
constexpr Int kFlowSpecUniform = 3;

constexpr Int kFlowDistributionOn = 1;

// Velocity heads lost in the nozzles when no stream gave them.
constexpr Real kInletVelocityHeads = 1.05;
constexpr Real kOutletVelocityHeads = 0.6;

void CheckCode(Int line, Int item, Int set, Int type, Int rule, Int& target, Real b1, Real b2, Real b3, Real b4,
               RunStatus& status) {
    Real scratch = NotGivenReal;
    CheckInputItem(kProcessGroup, line, item, set, 0, type, rule, scratch, target, b1, b2, b3, b4, status);
}

//! A code from lowest to highest, defaulted to the target's preset.
void CheckRange(Int line, Int item, Int set, Int& target, Real lowest, Real highest, RunStatus& status) {
    CheckCode(line, item, set, kIntegerRange, kIntegerDefault, target, lowest, lowest, highest, highest, status);
}

//! One of up to four codes, defaulted to the target's preset.
void CheckList(Int line, Int item, Int set, Int& target, Real c1, Real c2, Real c3, Real c4, RunStatus& status) {
    CheckCode(line, item, set, kCodeList, kIntegerDefault, target, c1, c2, c3, c4, status);
}

void CheckReal(Int line, Int item, Int set, Int kind, Int rule, Real& target, Real lp, Real le, Real ue, Real up,
               RunStatus& status) {
    Int scratch = 0;
    CheckInputItem(kProcessGroup, line, item, set, 0, kind, rule, target, scratch, lp, le, ue, up, status);
}

//! 1 (yes) when the condition holds, 2 (no) otherwise.
Int Flag(bool condition) { return condition ? kYes : kNo; }

//! Simulation type 217.5 of stream s in a multi-stream or multi-layer run.
void CheckSimulationType(Int s, Int n, Int exchangerType, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int type = am.Istream(1, s);
    const Int other = s == 1 ? 2 : 1;
    Int& target = am.Istream(4, s);
    if ((exchangerType == kKettleUnit && type == kHotStream) ||
        (n == 2 && am.Istream(1, other) == kThermosiphonStream)) {
        target = kSimulationType5;
        CheckList(217, 5, s, target, 3, 5, 5, 5, status);
    } else if (type == kThermosiphonStream || am.Istream(8, s) > 0) {
        target = kSimulationType3;
        CheckList(217, 5, s, target, 3, 3, 3, 3, status);
    } else {
        target = kSimulationType3;
        CheckList(217, 5, s, target, 3, 4, 5, 5, status);
    }
}

//! Nozzle velocity heads carried from one stream to the next: a value given
//! for one stream is the default of the streams after it.
struct CarriedNozzleHeads {
    Real inlet = kInletVelocityHeads;
    Real outlet = kOutletVelocityHeads;
};

//! Simulation type, fouling, coefficients, multipliers, pressure calculation
//! and nozzle losses of stream s.
void CheckCalculationItems(Int s, Int n, Int m, Int exchangerType, CarriedNozzleHeads& nozzle, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const bool design = m == kDesignMode;

    if (m == kMultiStreamMode || m == kMultiLayerMode)
        CheckSimulationType(s, n, exchangerType, status);
    else
        am.Istream(4, s) = m == kCheckingMode ? kSimulationChecking : 0;

    am.Astream(5, s) = 0.0;  // fouling resistance [m2 K/W]
    CheckReal(204, 5, s, kFoulingResistance, kRealDefault, am.Astream(5, s), 0, 0, 0.01, 10, status);

    // Pressure drop with gravity: 0, 1, 2.
    Int gravity = 2;
    if (am.Istream(1, s) == kThermosiphonStream) gravity = 1;
    if (design && am.Ioption(22) == 1) gravity = 1;
    am.Istream(23, s) = gravity;
    CheckList(205, 6, s, am.Istream(23, s), 0, 1, 2, 2, status);

    // Given liquid, two-phase and vapour coefficients [W/(m2 K)], then their multipliers.
    for (Int k = 1; k <= 3; ++k)
        CheckReal(206, k, s, kHeatTransferCoefficient, kOptional, am.Astream(20 + k, s), 1e-5, 1, 5e5, 1e10, status);
    for (Int k = 4; k <= 6; ++k) {
        am.Astream(20 + k, s) = 1.0;
        CheckReal(206, k, s, kDimensionless, kRealDefault, am.Astream(20 + k, s), 1e-6, 0.01, 1000, 1e5, status);
    }
    am.Astream(27, s) = 1.0;  // pressure-drop multiplier
    CheckReal(207, 5, s, kDimensionless, kRealDefault, am.Astream(27, s), 0, 0.1, 10, 1e5, status);

    const auto differsFromOne = [](Real x) { return std::fabs(x - 1.0) > 0.001; };
    am.Istream(31, s) =
        Flag(IsValueGiven(am.Astream(21, s)) || IsValueGiven(am.Astream(22, s)) || IsValueGiven(am.Astream(23, s)));
    am.Istream(32, s) =
        Flag(differsFromOne(am.Astream(24, s)) || differsFromOne(am.Astream(25, s)) || differsFromOne(am.Astream(26, s)));
    am.Istream(33, s) = Flag(differsFromOne(am.Astream(27, s)));

    if (design) {
        am.Istream(5, s) = 3;  // pressure calculation
    } else {
        am.Istream(5, s) = 5;
        CheckRange(219, 1, s, am.Istream(5, s), 2, 6, status);
    }

    am.Astream(28, s) = nozzle.inlet;  // velocity heads lost in the nozzles
    CheckReal(222, 3, s, kDimensionless, kRealDefault, am.Astream(28, s), 0, 0.1, 2, 100, status);
    am.Astream(29, s) = nozzle.outlet;
    CheckReal(222, 4, s, kDimensionless, kRealDefault, am.Astream(29, s), 0, 0.1, 2, 100, status);
    nozzle.inlet = am.Astream(28, s);
    nozzle.outlet = am.Astream(29, s);
}

//! The preset temperature difference of a cold or thermosiphon stream whose
//! coefficients are precalculated (219.2 is 1): a difference [K], never an
//! absolute temperature. Omitted, the stream has none.
void CheckPresetTemperatureDifference(Int s, RunStatus& status) {
    const Int type = arrayModel.Istream(1, s);
    if (type != kColdStream && type != kThermosiphonStream) return;
    Int precalculated = 0;
    CheckCode(219, 2, s, kCodeList, kScreen, precalculated, kYes, kNo, kNo, kNo, status);
    if (precalculated != kYes) return;
    CheckReal(219, 3, s, kTemperatureDifference, kOptional, arrayModel.Astream(32, s), 0.1, 0.1, 10, 100, status);
}

//! Flow specification, coefficient options, minimum pressure and solution
//! method of stream s.
void CheckFlowAndPressureItems(Int s, Int m, Int exchangerType, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const bool design = m == kDesignMode;

    if (exchangerType == kCrossflowUnit) {  // velocity heads between passes
        am.Astream(31, s) = 0.0;
        CheckReal(215, 2, s, kDimensionless, kRealDefault, am.Astream(31, s), 0, 0, 1, 10, status);
    }

    if (am.Ioption(16) == kFlowDistributionOn) {
        if (m == kMultiLayerMode) {
            am.Istream(19, s) = kFlowSpecExcesses;
            CheckList(219, 5, s, am.Istream(19, s), 1, 2, 3, 3, status);
        } else {
            am.Istream(34, s) = 1;  // flow balance
            CheckList(219, 6, s, am.Istream(34, s), 1, 2, 2, 2, status);
        }
    }

    // Flow excess of the first and the last layer [%]; none makes the flow uniform.
    if (am.Istream(19, s) == kFlowSpecExcesses) {
        Real& first = am.Astream(33, s);
        Real& lastLayer = am.Astream(34, s);
        first = 0.0;
        CheckReal(215, 3, s, kDimensionless, kRealDefault, first, -90, -20, 20, 100, status);
        lastLayer = std::max(-20.0, -first);
        CheckReal(215, 4, s, kDimensionless, kRealDefault, lastLayer, -90, -20, 20, 100, status);
        if (std::fabs(first) < 0.01 && std::fabs(lastLayer) < 0.01) am.Istream(19, s) = kFlowSpecUniform;
    }

    CheckPresetTemperatureDifference(s, status);

    if (!design) {  // coefficient and friction calculation
        am.Istream(35, s) = 1;
        CheckRange(224, 1, s, am.Istream(35, s), 1, 2, status);
        am.Istream(36, s) = 1;
        CheckRange(224, 2, s, am.Istream(36, s), 1, 2, status);
    }

    am.Istream(24, s) = 5;  // coefficient option
    CheckRange(219, 4, s, am.Istream(24, s), 1, 14, status);

    // Minimum pressure [Pa]: checked where the pressure calculation uses it.
    const Real pIn = am.ApThx(kEndPressure, kInletEnd, s);
    const Real pOut = am.ApThx(kEndPressure, kOutletEnd, s);
    const Real allowed = am.Astream(3, s);
    am.Astream(10, s) = std::min({0.75 * pIn, pOut, std::max(0.5 * pIn, pIn - 2.0 * allowed)});
    if (!design && am.Istream(5, s) > 4) {
        const Real t = std::min(pOut, 0.5 * (pIn - allowed));
        CheckReal(205, 4, s, kDimensionless, kRealDefault, am.Astream(10, s), std::min(0.01 * pIn, t),
                  std::min(0.2 * pIn, t), 0.99 * pIn, 0.99 * pIn, status);
    }

    if (design) {  // solution method
        am.Istream(20, s) = 5;
    } else {
        am.Istream(20, s) = 1;
        CheckList(205, 5, s, am.Istream(20, s), 1, 2, 3, 4, status);
    }

    am.Istream(25, s) = 3;  // pressure variation of the UA value
    CheckList(215, 5, s, am.Istream(25, s), 1, 2, 3, 3, status);
}

//! The draw-offs of a standard core: draw-off j is stream n + j and names its
//! parent in 225.1. Returns how many name a parent.
Int CheckDrawOffs(Int n, RunStatus& status) {
    ArrayModel& am = arrayModel;
    // Idrawoff is DrawOffTable, AdrawoffFlow DrawOffValues, Adrawoff DrawOffConditions.
    Int count = 0;
    Int previousParent = 0;
    IntArray1<ArrayModel::MaxStreams> lastDrawOff{};  // per parent its last draw-off so far
    const Int drawOffs = std::min(n, ArrayModel::MaxStreams - n);
    for (Int j = 1; j <= drawOffs; ++j) {
        Int& parent = am.DrawOffTable(1, j);
        CheckCode(225, 1, j, kIntegerRange, kOptional, parent, 1, 1, static_cast<Real>(n), static_cast<Real>(n),
                  status);
        const Int k = parent;
        if (k < 1 || k > n) continue;

        ++count;
        if (k != previousParent && am.Istream(9, k) == 0) am.Istream(9, k) = j;

        // Fraction drawn off, summed over the parent's draw-offs.
        Real& fraction = am.DrawOffValues(5, j);
        fraction = 0.0;
        CheckReal(225, 2, j, kDimensionless, kRequired, fraction, 0, 0, 0.9, 0.99, status);
        Real& drawn = am.Astream(30, k);
        drawn = (IsValueGiven(drawn) ? drawn : 0.0) + fraction;

        // Pressure [Pa]: the mean of the parent's end pressures unless given.
        am.DrawOffConditions(1, j) =
            0.5 * (am.ApThx(kEndPressure, kInletEnd, k) + am.ApThx(kEndPressure, kOutletEnd, k));
        CheckReal(225, 3, j, kPressure, kRealDefault, am.DrawOffConditions(1, j), 1, 1000, 1.5e7, 1e8, status);

        // Temperature [K]: between the parent's end temperatures, and past the
        // parent's draw-off just before it, in the parent's direction of cooling
        // or heating.
        const Real tIn = am.ApThx(kEndTemperature, kInletEnd, k);
        const Real tOut = am.ApThx(kEndTemperature, kOutletEnd, k);
        Real lo = std::min(tIn, tOut);
        Real hi = std::max(tIn, tOut);
        if (k == previousParent && lastDrawOff(k) > 0) {
            const Real earlier = am.DrawOffConditions(2, lastDrawOff(k));
            if (IsValueGiven(earlier)) {  // a rejected earlier temperature sets no bound
                if (am.Istream(1, k) == kHotStream)
                    hi = earlier;
                else
                    lo = earlier;
            }
        }
        CheckReal(225, 4, j, kTemperature, kRequired, am.DrawOffConditions(2, j), lo, lo, hi, hi, status);

        CheckReal(225, 5, j, kSpecificEnthalpy, kOptional, am.DrawOffConditions(3, j), -1e10, -1e8, 1e8, 1e10,
                  status);
        CheckReal(225, 6, j, kDimensionless, kOptional, am.DrawOffConditions(4, j), 0, 0, 1, 1, status);

        previousParent = k;
        lastDrawOff(k) = j;
    }
    return count;
}

}  // namespace

void CopyStreamAndFinNames() {
    SimulationResults& results = simulationResults();
    for (Int s = 1; s <= ExchangeArea::StreamCount; ++s) results.StreamNames(s) = exchangeArea.streamNames.texts(s);
    for (Int f = 1; f <= ExchangeArea::FinCount; ++f) results.FinNames(f) = exchangeArea.finNames.texts(f);
}

void CheckStreamProcessLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int n = std::clamp<Int>(am.Ioption(1), 0, ArrayModel::MaxStreams);
    const Int m = am.Ioption(10);
    const Int exchangerType = am.IgeomPF(1);

    CarriedNozzleHeads nozzle;
    for (Int s = 1; s <= n; ++s) {
        if (am.Istream(6, s) == kFlowDirectionNoExchange) continue;
        CheckCalculationItems(s, n, m, exchangerType, nozzle, status);
    }
    for (Int s = 1; s <= n; ++s) {
        if (am.Istream(6, s) == kFlowDirectionNoExchange) continue;
        CheckFlowAndPressureItems(s, m, exchangerType, status);
    }

    Int drawOffs = 0;
    if (exchangerType == kStandardCore && m != kDesignMode) drawOffs = CheckDrawOffs(n, status);
    am.Ioption(8) = drawOffs;

    CopyStreamAndFinNames();
}

}  // namespace pf
