#include "checks/CalculationOptions.hpp"

#include <algorithm>

#include "services/items/CheckInputItem.hpp"
#include "checks/InputChecks.hpp"
#include "checks/StreamProcessData.hpp"
#include "checks/StreamPropertyRanges.hpp"
#include "stores/run/ArrayModel.hpp"

namespace pf {

namespace {

constexpr Int kOptionGroup = 1;
constexpr Int kExchangerGroup = 2;
constexpr Int kThermosiphonGroup = 3;
constexpr Int kStreamDesignGroup = 4;

constexpr Int kStandardCore = 1;
constexpr Int kTwoStreamUnit = 2;
constexpr Int kCrossflowUnit = 3;
constexpr Int kKettleUnit = 4;

constexpr Int kMultiLayerMode = 2;
constexpr Int kDesignMode = 4;

constexpr Int kFlowDirectionNoExchange = 4;

// Property range defaults when no stream gives a temperature [K].
constexpr Real kDefaultLowTemperature = 73.15;
constexpr Real kDefaultHighTemperature = 323.15;

//! 132.1 of stream s as a list of up to four codes into `Istream`(6, s).
void CheckFlowDirection(Int s, Int rule, Int c1, Int c2, Int c3, Int c4, RunStatus& status) {
    Real scratch = NotGivenReal;
    CheckInputItem(kStreamDesignGroup, 132, 1, s, 0, kCodeList, rule, scratch, arrayModel.Istream(6, s),
                   static_cast<Real>(c1), static_cast<Real>(c2), static_cast<Real>(c3), static_cast<Real>(c4),
                   status);
}

//! Second pass over the flow directions: defaults from the stream types that
//! the stream process checks derived. The last stream may not pass over the
//! exchange (code 4) when every stream before it does.
void CheckFlowDirections(Int exchangerType, Int n, RunStatus& status) {
    Int passing = 0;  // streams before s whose code is 4
    for (Int s = 1; s <= n; ++s) {
        Int& direction = arrayModel.Istream(6, s);
        const Int type = arrayModel.Istream(1, s);
        const Int d = std::min<Int>(type, 2);
        const bool lastToExchange = passing == n - 1;
        const Int v = lastToExchange ? 3 : 4;
        switch (exchangerType) {
            case kStandardCore:
                direction = d;
                CheckFlowDirection(s, 3, 1, 2, v, v, status);
                break;
            case kTwoStreamUnit:
                if (s == 1) {
                    CheckFlowDirection(s, 0, 1, 2, 3, 3, status);
                } else if (arrayModel.Istream(6, s - 1) <= 2) {
                    direction = 3;
                    CheckFlowDirection(s, 3, 3, 3, 3, 3, status);
                } else {
                    direction = d;
                    CheckFlowDirection(s, 3, 1, 2, 2, 2, status);
                }
                break;
            case kCrossflowUnit:
                CheckFlowDirection(s, 0, 1, 2, 3, v, status);
                break;
            case kKettleUnit:
                if (type == kThermosiphonStream) {
                    direction = 3;
                    CheckFlowDirection(s, 3, 3, 3, 3, 3, status);
                } else {
                    direction = d;
                    const Int last = lastToExchange ? 2 : 4;
                    CheckFlowDirection(s, 3, 1, 2, last, last, status);
                }
                break;
            default:
                break;  // the exchanger type was checked to be 1 to 4
        }
        if (direction == kFlowDirectionNoExchange) ++passing;
    }
}

}  // namespace

void AssignThermosiphonStreams(RunStatus& status) {
    const Int p = arrayModel.Ioption(4);
    const Int n = std::clamp<Int>(arrayModel.Ioption(1), 0, ArrayModel::MaxStreams);
    Real scratch = NotGivenReal;
    if (p == 1) {
        for (Int s = 1; s <= n; ++s) {
            if (arrayModel.Istream(1, s) != kThermosiphonStream) continue;
            Int& stream = arrayModel.ThermosiphonSpecCodes(1, 1);
            stream = s;
            const Real code = static_cast<Real>(s);
            CheckInputItem(kThermosiphonGroup, 124, 6, 1, 0, kCodeList, 3, scratch, stream, code, code, code, code,
                           status);
            arrayModel.Istream(10, s) = 1;
        }
    } else if (p > 1) {
        for (Int k = 1; k <= std::min<Int>(p, 3); ++k) {
            Int stream = 0;
            CheckInputItem(kThermosiphonGroup, 124, 6, k, 0, kIntegerRange, 0, scratch, stream, 1, 1,
                           static_cast<Real>(n), static_cast<Real>(n), status);
            if (stream >= 1 && stream <= n) {
                arrayModel.ThermosiphonSpecCodes(1, k) = stream;
                arrayModel.Istream(10, stream) = k;
            }
        }
    }
}

void CheckCalculationOptions(RunStatus& status) {
    ArrayModel& am = arrayModel;
    Real scratch = NotGivenReal;

    am.Ioption(43) = 1;

    // Exchanger type.
    am.IgeomPF(1) = kStandardCore;
    CheckInputItem(kExchangerGroup, 105, 5, 0, 0, kCodeList, 3, scratch, am.IgeomPF(1), 1, 2, 3, 4, status);
    const Int t = am.IgeomPF(1);

    // Calculation mode: only the standard core has modes other than 1.
    am.Ioption(10) = 1;
    const Real highestMode = t == kStandardCore ? 4.0 : 1.0;
    CheckInputItem(kOptionGroup, 10, 6, 0, 0, kIntegerRange, 3, scratch, am.Ioption(10), 1, 1, highestMode,
                   highestMode, status);
    const Int m = am.Ioption(10);

    // Program: multi-stream, crossflow for the other exchanger types,
    // multi-layer in mode 2, design in mode 4.
    Int program = 1;
    if (t > kStandardCore) program = 3;
    if (m == kMultiLayerMode) program = 2;
    if (m == kDesignMode) program = 4;
    am.Ioption(9) = program;

    // Layer structure.
    am.Ioption(44) = 1;
    if (m != kDesignMode)
        CheckInputItem(kOptionGroup, 25, 1, 0, 0, kIntegerRange, 3, scratch, am.Ioption(44), 1, 1, 3, 3, status);

    // Number of streams.
    am.Ioption(1) = 2;
    const Real mostStreams = t == kTwoStreamUnit ? 2.0 : 20.0;
    CheckInputItem(kOptionGroup, 24, 1, 0, 0, kIntegerRange, 3, scratch, am.Ioption(1), 1, 2, mostStreams,
                   mostStreams, status);
    const Int n = am.Ioption(1);

    // Number of layer types.
    if (m != kDesignMode) {
        am.Ioption(3) = std::min<Int>(n, 5);
        CheckInputItem(kOptionGroup, 24, 3, 0, 0, kIntegerRange, 3, scratch, am.Ioption(3), 1, 1, 21, 21, status);
    }

    // Number of thermosiphon streams: exactly one in a kettle unit.
    if (m != kMultiLayerMode && m != kDesignMode && t != kKettleUnit) {
        am.Ioption(4) = 0;
        const Real most = static_cast<Real>(n < 3 ? n : 3);
        CheckInputItem(kOptionGroup, 24, 4, 0, 0, kIntegerRange, 3, scratch, am.Ioption(4), 0, 0, most, most,
                       status);
    } else if (t == kKettleUnit) {
        am.Ioption(4) = 1;
        CheckInputItem(kOptionGroup, 24, 4, 0, 0, kIntegerRange, 3, scratch, am.Ioption(4), 1, 1, 1, 1, status);
    }

    // Number of distributor sets: at least one per stream.
    am.IgeomPF(15) = n;
    if (t != kTwoStreamUnit)
        CheckInputItem(kOptionGroup, 24, 6, 0, 0, kIntegerRange, 3, scratch, am.IgeomPF(15), static_cast<Real>(n),
                       static_cast<Real>(n), 20, 20, status);

    // First look at the flow directions the user gave, for the stream process checks.
    for (Int s = 1; s <= n; ++s)
        CheckInputItem(kStreamDesignGroup, 132, 1, s, 0, kCodeList, 11, scratch, am.Istream(6, s), 1, 2, 4, 4,
                       status);

    AssignThermosiphonStreams(status);

    IntArray1<20> classList{};
    CheckStreamProcessData(4, 3, m, n, classList, status);

    CheckFlowDirections(t, n, status);

    CheckStreamPropertyRanges(m == kDesignMode ? 1 : 2, n, kDefaultLowTemperature, kDefaultHighTemperature, status);
}

}  // namespace pf
