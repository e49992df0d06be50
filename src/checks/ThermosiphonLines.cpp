// The thermosiphon lines 124 and 125 of every thermosiphon circuit: type,
// calculation option, column pressure, the heights of the liquid surface, the
// exchanger inlet and the return, and the head losses of the circuit's pipes;
// then the number of circuits with pipework (024.5).
#include <algorithm>

#include "checks/InputChecks.hpp"
#include "checks/LayerElements.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/run/words/ThermosiphonCircuitTableWords.hpp"

namespace pf {

namespace {

constexpr Int kCircuits = decltype(ArrayModel::ThermosiphonCircuitCodes)::Extent2;
constexpr Int kMaxPipeworkSets = decltype(ArrayModel::PipeworkCodes)::Extent2;

constexpr Int kDefaultCalculation = 1;

// The liquid surface's height in the column [m]: permitted range.
constexpr Real kLeastLiquidHeight = 0.2;
constexpr Real kMostLiquidHeight = 50.0;

// Head losses of the pipes of a type-3 circuit when not given [per cent].
constexpr Real kDefaultHeadLossIn = 0.25;
constexpr Real kDefaultHeadLossOut = 0.1;

//! A column pressure within this relative band of the stream's liquid head
//! pressure is the same pressure.
constexpr Real kPressureBand = 1.0e-5;

ItemAddress CircuitItem(Int line, Int item, Int circuit) { return {kInputGroupThermosiphon, line, item, circuit}; }

//! A height [m] judged against its permitted and expected ranges.
constexpr ItemBounds Height(Permitted permitted, Expected expected) {
    return Quantity(kKindSmallLength, permitted, expected);
}

//! Lines 124 and 125 of circuit I of stream s; returns its type.
Int CheckCircuit(Int I, Int s, RunStatus& status) {
    ArrayModel& am = arrayModel;

    // A hot stream is no thermosiphon stream: a stream number given for it is refused.
    if (am.Istream(kIstreamType, s) == kHotStream)
        CheckInputItem(CircuitItem(124, 6, I), ItemRule::IntegerDefault, CodeList(0),
                       am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, I), status);

    Int& type = am.ThermosiphonCircuitCodes(kThermosiphonCircuitType, I);
    type = kCircuitWithPipework;
    CheckInputItem(
        CircuitItem(125, 3, I), ItemRule::IntegerDefault,
        CodeList(kCircuitWithoutPipeLosses, kCircuitWithPipework, kCircuitWithHeadLosses, kCircuitReturningAtLiquid),
        type, status);
    const Int T = type;

    Int& calculation = am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, I);
    calculation = kDefaultCalculation;
    CheckInputItem(CircuitItem(124, 1, I), ItemRule::IntegerDefault, CodeList(1, 2, 3, 4), calculation, status);

    // The column pressure is the stream's liquid head pressure when that is given.
    Real& pressure = am.ThermosiphonCircuitTable(kThermosiphonColumnPressure, I);
    const Real p = am.Astream(kAstreamLiquidHead, s);
    if (IsValueGiven(p)) {
        pressure = p;
        const Real low = (1.0 - kPressureBand) * p;
        const Real high = (1.0 + kPressureBand) * p;
        CheckInputItem(CircuitItem(124, 5, I), ItemRule::RealDefault,
                       Quantity(kKindPressure, Permitted{low, high}, Expected{low, high}), pressure, status);
    } else {
        CheckInputItem(CircuitItem(124, 5, I), ItemRule::Required,
                       Quantity(kKindPressure, Permitted{1, 1.0e8}, Expected{1.0e4, 1.0e7}), pressure, status);
    }

    // Heights above the foot of the exchanger: the liquid surface in the
    // column, the exchanger inlet below it, the return to the column.
    Real& liquid = am.ThermosiphonCircuitTable(kThermosiphonLiquidHeight, I);
    CheckInputItem(CircuitItem(124, 2, I), ItemRule::Required,
                   Height(Permitted{kLeastLiquidHeight, kMostLiquidHeight}, Expected{1, 5}), liquid, status);
    // A liquid height refused or missing bounds nothing: the inlet and return
    // heights are then judged against the highest liquid height permitted,
    // not reported out of range against a height that is none.
    const bool liquidKnown = status(kRunLastCheck) != kCheckError;
    const Real h = liquid;
    const Real top = liquidKnown ? h : kMostLiquidHeight;
    Real& inlet = am.ThermosiphonCircuitTable(kThermosiphonInletHeight, I);
    CheckInputItem(CircuitItem(124, 3, I), ItemRule::Required, Height(Permitted{-1, top - 0.1}, Expected{0, top - 0.1}),
                   inlet, status);
    const Real i = inlet;
    Real& ret = am.ThermosiphonCircuitTable(kThermosiphonReturnHeight, I);
    if (T == kCircuitWithPipework || T == kCircuitWithHeadLosses)
        CheckInputItem(CircuitItem(124, 4, I), ItemRule::Required,
                       Height(Permitted{i + 0.1, top + 20}, Expected{liquidKnown ? h : i + 0.1, top + 10}), ret,
                       status);
    else
        ret = h;

    Real& lossIn = am.ThermosiphonCircuitTable(kThermosiphonHeadLossIn, I);
    Real& lossOut = am.ThermosiphonCircuitTable(kThermosiphonHeadLossOut, I);
    if (T == kCircuitWithHeadLosses) {
        lossIn = kDefaultHeadLossIn;
        CheckInputItem(CircuitItem(125, 1, I), ItemRule::RealDefault,
                       Quantity(kKindDimensionless, Permitted{0, 50}, Expected{0, 30}), lossIn, status);
        lossOut = kDefaultHeadLossOut;
        CheckInputItem(CircuitItem(125, 2, I), ItemRule::RealDefault,
                       Quantity(kKindDimensionless, Permitted{0, 45}, Expected{0, 20}), lossOut, status);
    } else if (T == kCircuitWithoutPipeLosses) {
        lossIn = 0.0;
        lossOut = 0.0;
    }
    return T;
}

}  // namespace

void CheckThermosiphonLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    // A circuit count beyond the circuits held was refused by its own item check.
    const Int circuits = std::clamp<Int>(am.Ioption(kIoptionThermosiphonStreamCount), 0, kCircuits);
    Int withPipework = 0;
    for (Int I = 1; I <= circuits; ++I) {
        const Int s = am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, I);
        if (!ValidStream(s)) continue;  // a circuit without a stream
        if (CheckCircuit(I, s, status) == kCircuitWithPipework) ++withPipework;
    }

    Int& pipeworkSets = am.Ioption(kIoptionPipeworkCount);
    pipeworkSets = withPipework;
    CheckInputItem({kInputGroupOptions, 24, 5}, ItemRule::IntegerDefault, CodeRange(0, kMaxPipeworkSets), pipeworkSets,
                   status);
}

}  // namespace pf
