// The pipework of the thermosiphon circuits that have their own (type 2): per
// circuit one pipework set with its stream (720.1) and the elements of its
// inlet pipe (line 721) and outlet pipe (line 722).
#include <algorithm>

#include "checks/InputChecks.hpp"
#include "checks/LayerElements.hpp"
#include "services/items/CheckInputItem.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/PipeworkCodesWords.hpp"
#include "stores/run/words/PipeworkElementInputWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"

namespace pf {

namespace {

constexpr Int kCircuits = decltype(ArrayModel::ThermosiphonCircuitCodes)::Extent2;
constexpr Int kSets = decltype(ArrayModel::PipeworkCodes)::Extent2;
constexpr Int kElementsPerPipe = decltype(ArrayModel::PipeworkElementInput)::Extent2;
constexpr Int kItemsPerElement = 6;

// Pipe element types (kPipeElementType) 1 to 8 as these checks treat them:
// types 1, 3 and 8 have a length (or arc radius) of up to 10 m expected, type
// 2 one of up to 100 m; type 5 loses the velocity heads given.
constexpr Int kHighestElementType = 8;
constexpr Int kLongLengthType = 2;
constexpr Int kVelocityHeadType = 5;
bool HasShortLength(Int type) { return type == 1 || type == 3 || type == 8; }

//! The element list of one pipe (line `line` of input group `group`) into
//! the words wordOffset + 1 to wordOffset + 6 of pipework set n; returns the
//! number of elements accepted (0 to 10).
Int CheckPipe(Int group, Int line, Int n, Int wordOffset, RunStatus& status) {
    ArrayModel& am = arrayModel;
    Real previousParallel = 1.0;
    Int count = 0;
    for (Int P = 1; P <= kElementsPerPipe; ++P) {
        // Each element repeats the line's six items: an item's message
        // carries the description of its place among them (the length of
        // the second element, item 9, is described as item 3).
        auto at = [&](Int place) { return ItemAddress{group, line, kItemsPerElement * (P - 1) + place, n, place}; };
        auto word = [&](Int w) -> Real& { return am.PipeworkElementInput(w + wordOffset, P, n); };

        // The list ends at the first element type omitted, refused or 0.
        Int type = 0;
        CheckInputItem(at(kPipeElementType), ItemRule::IntegerDefault, CodeRange(0, kHighestElementType), type, status);
        if (status(kRunLastCheck) != kCheckAccepted || type == 0) break;
        count = P;
        word(kPipeElementType) = static_cast<Real>(type);

        // Each element's diameter defaults to the one before it.
        Real& d = word(kPipeElementDiameter);
        ItemRule rule = ItemRule::Required;
        if (P > 1) {
            d = am.PipeworkElementInput(kPipeElementDiameter + wordOffset, P - 1, n);
            rule = ItemRule::RealDefault;
        }
        CheckInputItem(at(kPipeElementDiameter), rule,
                       Quantity(kKindSmallLength, Permitted{0.001, 5}, Expected{0.01, 1}), d, status);
        const Real diameter = d;

        if (HasShortLength(type))
            CheckInputItem(at(kPipeElementLength), ItemRule::Required,
                           Quantity(kKindSmallLength, Permitted{0.001, 50}, Expected{diameter, 10}),
                           word(kPipeElementLength), status);
        else if (type == kLongLengthType)
            CheckInputItem(at(kPipeElementLength), ItemRule::Required,
                           Quantity(kKindSmallLength, Permitted{0.001, 500}, Expected{diameter, 100}),
                           word(kPipeElementLength), status);

        if (type == kVelocityHeadType) {
            word(kPipeElementVelocityHeads) = 0.0;
            CheckInputItem(at(kPipeElementVelocityHeads), ItemRule::RealDefault,
                           Quantity(kKindDimensionless, Permitted{0, 100}, Expected{0, 10}),
                           word(kPipeElementVelocityHeads), status);
        }

        word(kPipeElementInSeries) = 1.0;
        CheckInputItem(at(kPipeElementInSeries), ItemRule::RealDefault,
                       Quantity(kKindDimensionless, Permitted{0.1, 100}, Expected{1, 10}), word(kPipeElementInSeries),
                       status);

        // The number in parallel carries on from the element before (at least 1).
        Real& parallel = word(kPipeElementInParallel);
        parallel = std::max(1.0, previousParallel);
        CheckInputItem(at(kPipeElementInParallel), ItemRule::RealDefault,
                       Quantity(kKindDimensionless, Permitted{0, 100}, Expected{0, 10}), parallel, status);
        previousParallel = parallel;
    }
    return count;
}

}  // namespace

void CheckPipeworkLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int circuits = std::clamp<Int>(am.Ioption(kIoptionThermosiphonStreamCount), 0, kCircuits);
    Int n = 0;
    for (Int I = 1; I <= circuits; ++I) {
        if (am.ThermosiphonCircuitCodes(kThermosiphonCircuitType, I) != kCircuitWithPipework) continue;
        const Int s = am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, I);
        // A circuit without a stream has no pipework to hang on a stream.
        if (!ValidStream(s) || n >= kSets) continue;
        ++n;
        am.PipeworkCodes(kPipeworkKind, n) = kThermosiphonPipework;
        am.PipeworkCodes(kPipeworkStream, n) = s;
        CheckInputItem({kInputGroupPipeworkSets, 720, 1, n}, ItemRule::IntegerDefault, CodeList(s),
                       am.PipeworkCodes(kPipeworkStream, n), status);
        if (status(kRunLastCheck) == kCheckError) continue;

        am.Istream(kIstreamPipeworkSet, s) = n;
        am.PipeworkCodes(kPipeworkInletElementCount, n) = CheckPipe(kInputGroupInletPipework, 721, n, 0, status);
        am.PipeworkCodes(kPipeworkOutletElementCount, n) =
            CheckPipe(kInputGroupOutletPipework, 722, n, kPipeworkOutletOffset, status);
    }
}

}  // namespace pf
