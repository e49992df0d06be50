#include "checks/CalculationOptions.hpp"

#include <algorithm>

#include "checks/InputChecks.hpp"
#include "checks/StreamProcessData.hpp"
#include "checks/StreamPropertyRanges.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"

namespace pf {

namespace {

// Property range defaults when no stream gives a temperature [K].
constexpr Real kDefaultLowTemperature = 73.15;
constexpr Real kDefaultHighTemperature = 323.15;

//! 132.1 of stream s as a list of up to four codes into its flow direction.
void CheckFlowDirection(Int s, ItemRule rule, Int c1, Int c2, Int c3, Int c4, RunStatus& status) {
    CheckInputItem({kInputGroupStreamDesign, 132, 1, s}, rule, CodeList(c1, c2, c3, c4),
                   arrayModel.Istream(kIstreamFlowDirection, s), status);
}

//! Second pass over the flow directions: defaults from the stream types that
//! the stream process checks derived. The last stream may not pass over the
//! exchange when every stream before it does.
void CheckFlowDirections(Int exchangerType, Int n, RunStatus& status) {
    constexpr ItemRule kPreset = ItemRule::IntegerDefault;
    Int passing = 0;  // streams before s that take no part in the exchange
    for (Int s = 1; s <= n; ++s) {
        Int& direction = arrayModel.Istream(kIstreamFlowDirection, s);
        const Int type = arrayModel.Istream(kIstreamType, s);
        // A hot stream defaults to flowing from end A, any other from end B.
        const Int d = std::min<Int>(type, kFlowFromEndB);
        const bool lastToExchange = passing == n - 1;
        const Int v = lastToExchange ? kFlowAcross : kFlowNoExchange;
        switch (exchangerType) {
            case kStandardCore:
                direction = d;
                CheckFlowDirection(s, kPreset, kFlowFromEndA, kFlowFromEndB, v, v, status);
                break;
            case kTwoStreamUnit:
                if (s == 1) {
                    CheckFlowDirection(s, ItemRule::Required, kFlowFromEndA, kFlowFromEndB, kFlowAcross, kFlowAcross,
                                       status);
                } else if (arrayModel.Istream(kIstreamFlowDirection, s - 1) <= kFlowFromEndB) {
                    direction = kFlowAcross;
                    CheckFlowDirection(s, kPreset, kFlowAcross, kFlowAcross, kFlowAcross, kFlowAcross, status);
                } else {
                    direction = d;
                    CheckFlowDirection(s, kPreset, kFlowFromEndA, kFlowFromEndB, kFlowFromEndB, kFlowFromEndB, status);
                }
                break;
            case kCrossflowUnit:
                CheckFlowDirection(s, ItemRule::Required, kFlowFromEndA, kFlowFromEndB, kFlowAcross, v, status);
                break;
            case kKettleUnit:
                if (type == kThermosiphonStream) {
                    direction = kFlowAcross;
                    CheckFlowDirection(s, kPreset, kFlowAcross, kFlowAcross, kFlowAcross, kFlowAcross, status);
                } else {
                    direction = d;
                    const Int last = lastToExchange ? kFlowFromEndB : kFlowNoExchange;
                    CheckFlowDirection(s, kPreset, kFlowFromEndA, kFlowFromEndB, last, last, status);
                }
                break;
            default: break;  // the exchanger type was checked to be one of the four
        }
        if (direction == kFlowNoExchange) ++passing;
    }
}

}  // namespace

void AssignThermosiphonStreams(RunStatus& status) {
    const Int p = arrayModel.Ioption(kIoptionThermosiphonStreamCount);
    const Int n = std::clamp<Int>(arrayModel.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);
    if (p == 1) {
        for (Int s = 1; s <= n; ++s) {
            if (arrayModel.Istream(kIstreamType, s) != kThermosiphonStream) continue;
            Int& stream = arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1);
            stream = s;
            CheckInputItem({kInputGroupThermosiphon, 124, 6, 1}, ItemRule::IntegerDefault, CodeList(s), stream, status);
            arrayModel.Istream(kIstreamThermosiphonCircuit, s) = 1;
        }
    } else if (p > 1) {
        for (Int k = 1; k <= std::min<Int>(p, 3); ++k) {
            Int stream = 0;
            CheckInputItem({kInputGroupThermosiphon, 124, 6, k}, ItemRule::Required, CodeRange(1, n), stream, status);
            if (stream >= 1 && stream <= n) {
                arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, k) = stream;
                arrayModel.Istream(kIstreamThermosiphonCircuit, stream) = k;
            }
        }
    }
}

void CheckCalculationOptions(RunStatus& status) {
    ArrayModel& am = arrayModel;
    constexpr ItemRule kPreset = ItemRule::IntegerDefault;

    am.Ioption(kIoptionRunChecked) = 1;

    // Exchanger type.
    am.IgeomPF(kIgeomPFExchangerType) = kStandardCore;
    CheckInputItem({kInputGroupExchanger, 105, 5}, kPreset,
                   CodeList(kStandardCore, kTwoStreamUnit, kCrossflowUnit, kKettleUnit),
                   am.IgeomPF(kIgeomPFExchangerType), status);
    const Int t = am.IgeomPF(kIgeomPFExchangerType);

    // Calculation mode: only the standard core has modes other than the first.
    am.Ioption(kIoptionCalculationMode) = kCalculationModeMultiStream;
    const Int highestMode = t == kStandardCore ? kCalculationModeDesign : kCalculationModeMultiStream;
    CheckInputItem({kInputGroupOptions, 10, 6}, kPreset, CodeRange(kCalculationModeMultiStream, highestMode),
                   am.Ioption(kIoptionCalculationMode), status);
    const Int m = am.Ioption(kIoptionCalculationMode);

    // Output units: the reports and results are in SI units whatever a deck
    // asks of item 010.1 (no host key sets it); a deck that asks for others
    // is told so.
    Int outputUnits = kUnitSystemSI;
    CheckInputItem({kInputGroupOptions, 10, 1}, ItemRule::Screen,
                   CodeRange(kUnitSystemInternalSI, kUnitSystemMetricTechnicalAbsolute), outputUnits, status);
    if (outputUnits > kUnitSystemSI) RecordMessage(msg::OutputUnitsStaySI, status, outputUnits);

    // Program: multi-stream, crossflow for the other exchanger types,
    // multi-layer or design by the calculation mode (a later choice wins).
    Int program = kProgramMultiStream;
    if (t > kStandardCore) program = kProgramCrossflow;
    if (m == kCalculationModeMultiLayer) program = kProgramMultiLayer;
    if (m == kCalculationModeDesign) program = kProgramDesign;
    am.Ioption(kIoptionProgramCode) = program;

    // Layer structure.
    am.Ioption(kIoptionLayerStructure) = 1;
    if (m != kCalculationModeDesign)
        CheckInputItem({kInputGroupOptions, 25, 1}, kPreset, CodeRange(1, 3), am.Ioption(kIoptionLayerStructure),
                       status);

    // Number of streams.
    am.Ioption(kIoptionStreamCount) = 2;
    CheckInputItem({kInputGroupOptions, 24, 1}, kPreset, CodeRange(1, t == kTwoStreamUnit ? 2 : ArrayModel::MaxStreams),
                   am.Ioption(kIoptionStreamCount), status);
    const Int n = am.Ioption(kIoptionStreamCount);

    // Number of layer types.
    if (m != kCalculationModeDesign) {
        am.Ioption(kIoptionLayerTypeCount) = std::min<Int>(n, 5);
        CheckInputItem({kInputGroupOptions, 24, 3}, kPreset, CodeRange(1, ArrayModel::MaxLayerTypes),
                       am.Ioption(kIoptionLayerTypeCount), status);
    }

    // Number of thermosiphon streams: exactly one in a kettle unit.
    Int& thermosiphons = am.Ioption(kIoptionThermosiphonStreamCount);
    if (m != kCalculationModeMultiLayer && m != kCalculationModeDesign && t != kKettleUnit) {
        thermosiphons = 0;
        CheckInputItem({kInputGroupOptions, 24, 4}, kPreset, CodeRange(0, std::min<Int>(n, 3)), thermosiphons, status);
    } else if (t == kKettleUnit) {
        thermosiphons = 1;
        CheckInputItem({kInputGroupOptions, 24, 4}, kPreset, CodeRange(1, 1), thermosiphons, status);
    }

    // Number of distributor sets: at least one per stream.
    am.IgeomPF(kIgeomPFDistributorSets) = n;
    if (t != kTwoStreamUnit)
        CheckInputItem({kInputGroupOptions, 24, 6}, kPreset, CodeRange(n, 20), am.IgeomPF(kIgeomPFDistributorSets),
                       status);

    // First look at the flow directions the user gave, for the stream process checks.
    for (Int s = 1; s <= n; ++s)
        CheckInputItem({kInputGroupStreamDesign, 132, 1, s}, ItemRule::Screen,
                       CodeList(kFlowFromEndA, kFlowFromEndB, kFlowNoExchange), am.Istream(kIstreamFlowDirection, s),
                       status);

    AssignThermosiphonStreams(status);

    IntArray1<kStreamCapacity> classList{};
    CheckStreamProcessData(kProcessCheckContext, kProcessCheckUnits, m, n, classList, status);

    CheckFlowDirections(t, n, status);

    CheckStreamPropertyRanges(m == kCalculationModeDesign ? kRangeToGivenOutlets : kRangeOverAllStreams, n,
                              kDefaultLowTemperature, kDefaultHighTemperature, status);
}

}  // namespace pf
