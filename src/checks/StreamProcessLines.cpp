#include "checks/StreamProcessLines.hpp"

#include <algorithm>
#include <cmath>

#include "checks/InputChecks.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DrawOffConditionsWords.hpp"
#include "stores/run/words/DrawOffTableWords.hpp"
#include "stores/run/words/DrawOffValuesWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

constexpr Int kCheckingMode = 3;  // calculation mode of a checking run

// Simulation types.
constexpr Int kSimulationChecking = 2;
constexpr Int kSimulationType3 = 3;
constexpr Int kSimulationType5 = 5;

// Flags of the coefficient words and the precalculated-arrays option 219.2.
constexpr Int kYes = 1;
constexpr Int kNo = 2;

// Velocity heads lost in the nozzles when no stream gave them.
constexpr Real kInletVelocityHeads = 1.05;
constexpr Real kOutletVelocityHeads = 0.6;

constexpr ItemRule kPreset = ItemRule::IntegerDefault;

//! Item `item` of line `line` in set `set` of the stream process group.
ItemAddress ProcessItem(Int line, Int item, Int set) { return {kInputGroupStreamProcess, line, item, set}; }

//! A plain number judged against its permitted and expected ranges.
constexpr ItemBounds Number(Permitted permitted, Expected expected) {
    return Quantity(kKindDimensionless, permitted, expected);
}

//! 1 (yes) when the condition holds, 2 (no) otherwise.
Int Flag(bool condition) { return condition ? kYes : kNo; }

//! Simulation type 217.5 of stream s in a multi-stream or multi-layer run.
void CheckSimulationType(Int s, Int n, Int exchangerType, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int type = am.Istream(kIstreamType, s);
    const Int other = s == 1 ? 2 : 1;
    Int& target = am.Istream(kIstreamSimulationType, s);
    if ((exchangerType == kKettleUnit && type == kHotStream) ||
        (n == 2 && am.Istream(kIstreamType, other) == kThermosiphonStream)) {
        target = kSimulationType5;
        CheckInputItem(ProcessItem(217, 5, s), kPreset, CodeList(3, 5), target, status);
    } else if (type == kThermosiphonStream || am.Istream(kIstreamDrawOffCount, s) > 0) {
        target = kSimulationType3;
        CheckInputItem(ProcessItem(217, 5, s), kPreset, CodeList(3), target, status);
    } else {
        target = kSimulationType3;
        CheckInputItem(ProcessItem(217, 5, s), kPreset, CodeList(3, 4, 5), target, status);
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
    const bool design = m == kCalculationModeDesign;

    if (m == kCalculationModeMultiStream || m == kCalculationModeMultiLayer)
        CheckSimulationType(s, n, exchangerType, status);
    else
        am.Istream(kIstreamSimulationType, s) = m == kCheckingMode ? kSimulationChecking : 0;

    Real& fouling = am.Astream(kAstreamFoulingResistance, s);
    fouling = 0.0;
    CheckInputItem(ProcessItem(204, 5, s), ItemRule::RealDefault,
                   Quantity(kKindFoulingResistance, Permitted{0, 10}, Expected{0, 0.01}), fouling, status);

    // Pressure drop with gravity: 0, 1, 2.
    Int gravity = 2;
    if (am.Istream(kIstreamType, s) == kThermosiphonStream) gravity = 1;
    if (design && am.Ioption(kIoptionDesignGravityDp) == 1) gravity = 1;
    am.Istream(kIstreamGravityDp, s) = gravity;
    CheckInputItem(ProcessItem(205, 6, s), kPreset, CodeList(0, 1, 2), am.Istream(kIstreamGravityDp, s), status);

    // Given liquid, two-phase and vapour coefficients [W/(m2 K)] (206.1 to
    // 206.3), then their multipliers (206.4 to 206.6).
    for (Int k = 0; k < 3; ++k)
        CheckInputItem(ProcessItem(206, 1 + k, s), ItemRule::Optional,
                       Quantity(kKindHeatTransferCoefficient, Permitted{1e-5, 1e10}, Expected{1, 5e5}),
                       am.Astream(kAstreamFirstCoefficient + k, s), status);
    for (Int k = 0; k < 3; ++k) {
        Real& multiplier = am.Astream(kAstreamFirstCoefficientMultiplier + k, s);
        multiplier = 1.0;
        CheckInputItem(ProcessItem(206, 4 + k, s), ItemRule::RealDefault,
                       Number(Permitted{1e-6, 1e5}, Expected{0.01, 1000}), multiplier, status);
    }
    Real& dpMultiplier = am.Astream(kAstreamPressureDropMultiplier, s);
    dpMultiplier = 1.0;
    CheckInputItem(ProcessItem(207, 5, s), ItemRule::RealDefault, Number(Permitted{0, 1e5}, Expected{0.1, 10}),
                   dpMultiplier, status);

    const auto differsFromOne = [](Real x) { return std::fabs(x - 1.0) > 0.001; };
    bool coefficientGiven = false;
    bool coefficientMultiplied = false;
    for (Int k = 0; k < 3; ++k) {
        coefficientGiven = coefficientGiven || IsValueGiven(am.Astream(kAstreamFirstCoefficient + k, s));
        coefficientMultiplied =
            coefficientMultiplied || differsFromOne(am.Astream(kAstreamFirstCoefficientMultiplier + k, s));
    }
    am.Istream(kIstreamCoefficientGiven, s) = Flag(coefficientGiven);
    am.Istream(kIstreamCoefficientMultiplied, s) = Flag(coefficientMultiplied);
    am.Istream(kIstreamPressureDropMultiplied, s) = Flag(differsFromOne(dpMultiplier));

    Int& pressureCalculation = am.Istream(kIstreamPressureCalculation, s);
    if (design) {
        pressureCalculation = 3;
    } else {
        pressureCalculation = 5;
        CheckInputItem(ProcessItem(219, 1, s), kPreset, CodeRange(2, 6), pressureCalculation, status);
    }

    // Velocity heads lost in the nozzles.
    const ItemBounds heads = Number(Permitted{0, 100}, Expected{0.1, 2});
    Real& inletHeads = am.Astream(kAstreamInletNozzleHeads, s);
    inletHeads = nozzle.inlet;
    CheckInputItem(ProcessItem(222, 3, s), ItemRule::RealDefault, heads, inletHeads, status);
    Real& outletHeads = am.Astream(kAstreamOutletNozzleHeads, s);
    outletHeads = nozzle.outlet;
    CheckInputItem(ProcessItem(222, 4, s), ItemRule::RealDefault, heads, outletHeads, status);
    nozzle.inlet = inletHeads;
    nozzle.outlet = outletHeads;
}

//! The preset temperature difference of a cold or thermosiphon stream whose
//! coefficients are precalculated (219.2 is 1): a difference [K], never an
//! absolute temperature. Omitted, the stream has none.
void CheckPresetTemperatureDifference(Int s, RunStatus& status) {
    const Int type = arrayModel.Istream(kIstreamType, s);
    if (type != kColdStream && type != kThermosiphonStream) return;
    Int precalculated = 0;
    CheckInputItem(ProcessItem(219, 2, s), ItemRule::Screen, CodeList(kYes, kNo), precalculated, status);
    if (precalculated != kYes) return;
    CheckInputItem(ProcessItem(219, 3, s), ItemRule::Optional,
                   Quantity(kKindTemperatureDifference, Permitted{0.1, 100}, Expected{0.1, 10}),
                   arrayModel.Astream(kAstreamPresetDeltaT, s), status);
}

//! Flow specification, coefficient options, minimum pressure and solution
//! method of stream s.
void CheckFlowAndPressureItems(Int s, Int m, Int exchangerType, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const bool design = m == kCalculationModeDesign;

    if (exchangerType == kCrossflowUnit) {
        Real& crossPassHeads = am.Astream(kAstreamCrossPassHeads, s);
        crossPassHeads = 0.0;
        CheckInputItem(ProcessItem(215, 2, s), ItemRule::RealDefault, Number(Permitted{0, 10}, Expected{0, 1}),
                       crossPassHeads, status);
    }

    Int& flowSpecification = am.Istream(kIstreamFlowSpecification, s);
    if (am.Ioption(kIoptionFlowDistribution) == kFlowDistributionOn) {
        if (m == kCalculationModeMultiLayer) {
            flowSpecification = kFlowSpecExcesses;
            CheckInputItem(ProcessItem(219, 5, s), kPreset, CodeList(1, 2, 3), flowSpecification, status);
        } else {
            am.Istream(kIstreamFlowBalance, s) = 1;
            CheckInputItem(ProcessItem(219, 6, s), kPreset, CodeList(1, 2), am.Istream(kIstreamFlowBalance, s), status);
        }
    }

    // Flow excess of the first and the last layer [%]; none makes the flow uniform.
    if (flowSpecification == kFlowSpecExcesses) {
        const ItemBounds excess = Number(Permitted{-90, 100}, Expected{-20, 20});
        Real& first = am.Astream(kAstreamFirstLayerExcess, s);
        Real& lastLayer = am.Astream(kAstreamLastLayerExcess, s);
        first = 0.0;
        CheckInputItem(ProcessItem(215, 3, s), ItemRule::RealDefault, excess, first, status);
        lastLayer = std::max(-20.0, -first);
        CheckInputItem(ProcessItem(215, 4, s), ItemRule::RealDefault, excess, lastLayer, status);
        if (std::fabs(first) < 0.01 && std::fabs(lastLayer) < 0.01) flowSpecification = kFlowSpecUniform;
    }

    CheckPresetTemperatureDifference(s, status);

    if (!design) {  // coefficient and friction calculation
        am.Istream(kIstreamCoefficientCalculation, s) = 1;
        CheckInputItem(ProcessItem(224, 1, s), kPreset, CodeRange(1, 2), am.Istream(kIstreamCoefficientCalculation, s),
                       status);
        am.Istream(kIstreamFrictionCalculation, s) = 1;
        CheckInputItem(ProcessItem(224, 2, s), kPreset, CodeRange(1, 2), am.Istream(kIstreamFrictionCalculation, s),
                       status);
    }

    am.Istream(kIstreamCoefficientOption, s) = 5;
    CheckInputItem(ProcessItem(219, 4, s), kPreset, CodeRange(1, 14), am.Istream(kIstreamCoefficientOption, s), status);

    // Minimum pressure [Pa]: checked where the pressure calculation uses it.
    // Without both end pressures (an error the end checks have counted) it
    // stays not given: a default scaled from the not-given marker would go
    // back to the host as a value.
    const Real pIn = am.ApThx(kEndPressure, kInletEnd, s);
    const Real pOut = am.ApThx(kEndPressure, kOutletEnd, s);
    const bool endsGiven = IsValueGiven(pIn) && IsValueGiven(pOut);
    const Real allowed = am.Astream(kAstreamAllowedPressureLoss, s);
    Real& minimum = am.Astream(kAstreamMinimumPressure, s);
    minimum = endsGiven ? std::min({0.75 * pIn, pOut, std::max(0.5 * pIn, pIn - 2.0 * allowed)}) : NotGivenReal;
    if (endsGiven && !design && am.Istream(kIstreamPressureCalculation, s) > 4) {
        const Real t = std::min(pOut, 0.5 * (pIn - allowed));
        const ItemBounds bounds =
            Number(Permitted{std::min(0.01 * pIn, t), 0.99 * pIn}, Expected{std::min(0.2 * pIn, t), 0.99 * pIn});
        CheckInputItem(ProcessItem(205, 4, s), ItemRule::RealDefault, bounds, minimum, status);
    }

    Int& solution = am.Istream(kIstreamSolutionMethod, s);
    if (design) {
        solution = kSolutionMethodDesign;
    } else {
        solution = 1;
        CheckInputItem(ProcessItem(205, 5, s), kPreset, CodeList(1, 2, 3, 4), solution, status);
    }

    am.Istream(kIstreamUAPressureVariation, s) = 3;
    CheckInputItem(ProcessItem(215, 5, s), kPreset, CodeList(1, 2, 3), am.Istream(kIstreamUAPressureVariation, s),
                   status);
}

//! The draw-offs of a standard core: draw-off j is stream n + j and names its
//! parent in 225.1. Returns how many name a parent.
Int CheckDrawOffs(Int n, RunStatus& status) {
    ArrayModel& am = arrayModel;
    Int count = 0;
    Int previousParent = 0;
    IntArray1<ArrayModel::MaxStreams> lastDrawOff{};  // per parent its last draw-off so far
    const Int drawOffs = std::min(n, ArrayModel::MaxStreams - n);
    Int firstBlank = 0;  // the first entry that names no parent
    for (Int j = 1; j <= drawOffs; ++j) {
        Int& parent = am.DrawOffTable(kDrawOffParent, j);
        CheckInputItem(ProcessItem(225, 1, j), ItemRule::Optional, CodeRange(1, n), parent, status);
        const Int k = parent;
        if (k < 1 || k > n) {
            if (firstBlank == 0) firstBlank = j;
            continue;
        }
        // The draw-offs are taken as the entries up to their count: one after
        // a blank entry would never be calculated.
        if (firstBlank > 0) {
            RecordMessage(msg::DrawOffAfterBlankEntry, status, j, k, firstBlank);
            continue;
        }

        ++count;
        if (k != previousParent && am.Istream(kIstreamFirstDrawOff, k) == 0) am.Istream(kIstreamFirstDrawOff, k) = j;

        // Fraction drawn off, summed over the parent's draw-offs.
        Real& fraction = am.DrawOffValues(kDrawOffFraction, j);
        fraction = 0.0;
        CheckInputItem(ProcessItem(225, 2, j), ItemRule::Required, Number(Permitted{0, 0.99}, Expected{0, 0.9}),
                       fraction, status);
        Real& drawn = am.Astream(kAstreamDrawnOff, k);
        drawn = (IsValueGiven(drawn) ? drawn : 0.0) + fraction;

        // Pressure [Pa]: the mean of the parent's end pressures unless given.
        Real& pressure = am.DrawOffConditions(kDrawOffPressure, j);
        pressure = 0.5 * (am.ApThx(kEndPressure, kInletEnd, k) + am.ApThx(kEndPressure, kOutletEnd, k));
        CheckInputItem(ProcessItem(225, 3, j), ItemRule::RealDefault,
                       Quantity(kKindPressure, Permitted{1, 1e8}, Expected{1000, 1.5e7}), pressure, status);

        // Temperature [K]: between the parent's end temperatures, and past the
        // parent's draw-off just before it, in the parent's direction of cooling
        // or heating.
        const Real tIn = am.ApThx(kEndTemperature, kInletEnd, k);
        const Real tOut = am.ApThx(kEndTemperature, kOutletEnd, k);
        Real lo = std::min(tIn, tOut);
        Real hi = std::max(tIn, tOut);
        if (k == previousParent && lastDrawOff(k) > 0) {
            const Real earlier = am.DrawOffConditions(kDrawOffTemperature, lastDrawOff(k));
            if (IsValueGiven(earlier)) {  // a rejected earlier temperature sets no bound
                if (am.Istream(kIstreamType, k) == kHotStream)
                    hi = earlier;
                else
                    lo = earlier;
            }
        }
        CheckInputItem(ProcessItem(225, 4, j), ItemRule::Required,
                       Quantity(kKindTemperature, Permitted{lo, hi}, Expected{lo, hi}),
                       am.DrawOffConditions(kDrawOffTemperature, j), status);

        CheckInputItem(ProcessItem(225, 5, j), ItemRule::Optional,
                       Quantity(kKindSpecificEnthalpy, Permitted{-1e10, 1e10}, Expected{-1e8, 1e8}),
                       am.DrawOffConditions(kDrawOffEnthalpy, j), status);
        CheckInputItem(ProcessItem(225, 6, j), ItemRule::Optional, Number(Permitted{0, 1}, Expected{0, 1}),
                       am.DrawOffConditions(kDrawOffQuality, j), status);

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
    const Int n = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);
    const Int m = am.Ioption(kIoptionCalculationMode);
    const Int exchangerType = am.IgeomPF(kIgeomPFExchangerType);
    auto takesPart = [&](Int s) { return am.Istream(kIstreamFlowDirection, s) != kFlowNoExchange; };

    // The calculation items of every stream come first: a stream's nozzle
    // losses are the defaults of the streams after it.
    CarriedNozzleHeads nozzle;
    for (Int s = 1; s <= n; ++s)
        if (takesPart(s)) CheckCalculationItems(s, n, m, exchangerType, nozzle, status);
    for (Int s = 1; s <= n; ++s)
        if (takesPart(s)) CheckFlowAndPressureItems(s, m, exchangerType, status);

    Int drawOffs = 0;
    if (exchangerType == kStandardCore && m != kCalculationModeDesign) drawOffs = CheckDrawOffs(n, status);
    am.Ioption(kIoptionDrawOffCount) = drawOffs;

    CopyStreamAndFinNames();
}

}  // namespace pf
