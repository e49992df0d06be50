/*
 * Copies the composite curves into the result point table as a profile along a length. Each stream
 * with a valid range receives its side's composite temperature at its points, so streams of one
 * side share values where they overlap. The points' distances follow from their load fractions, so
 * the curves must be filled before the call.
 */
#include <algorithm>

#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "streams/curves/CompositeCurveBuild.hpp"

namespace pf {

namespace {

constexpr Real kDesignProfileLength = 10.0;  // [m] the length a design run's profile is drawn on

}  // namespace

void WriteCompositeCurveProfile() {
    const ArrayModel& am = arrayModel;
    const CompositeCurves& cc = compositeCurves;
    auto& table = simulationResults().ResultPointTable;
    const Real length = am.Ioption(kIoptionCalculationMode) == kCalculationModeDesign ? kDesignProfileLength
                                                                                      : am.AgeomPF(kAgeomPFCoreLength);
    // The clamp keeps s within the stream arrays; a negative count writes no temperatures.
    const Int streams = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, CompositeCurves::MaxStreams);
    for (Int s = 1; s <= streams; ++s) {
        // A stream without a range on the curves (absent from them) writes nothing.
        const Int first = cc.StreamFirstPoint(s);
        const Int last = cc.StreamLastPoint(s);
        if (am.Istream(kIstreamFlowDirection, s) == kFlowNoExchange || first < 1 || last < first) continue;
        const bool hot = am.Istream(kIstreamType, s) == kHotStream;
        for (Int c = first; c <= last; ++c)
            table(kResultPointFirstStreamTemperature + s - 1, c) =
                hot ? cc.HotCompositeTemperature(c) : cc.ColdCompositeTemperature(c);
    }
    // Distance is proportional to heat load: fraction 0.25 on 10 m gives 2.5 m. Entries past the
    // point count are left as they were.
    for (Int c = 1; c <= cc.CompositePointCount; ++c) table(kResultPointDistanceFromA, c) = cc.LoadFraction(c) * length;
}

}  // namespace pf
