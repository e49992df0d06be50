// The stream property profiles and end properties of the simulation results.
#include "simulation/results/StreamPropertyProfiles.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/EvaluateLocalStreamState.hpp"
#include "properties/state/LocalStreamState.hpp"
#include "properties/state/StreamState.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/StreamPropertyWords.hpp"

namespace pf {

namespace {

using SR = SimulationResults;

//! Profile rows of a stream.
constexpr Int kProfileRows = decltype(SR::StreamPropertyProfiles)::Extent2;

//! Completes `state` of `stream` from its pressure (item 21) and specific
//! enthalpy (item 23): temperature and quality, phases at its temperature,
//! everything filled.
void EvaluateAtPressureAndEnthalpy(Int stream, LocalStreamState& state) {
    Int status = 0;
    EvaluateLocalStreamState(stream, kEndModePhasesAtTemperature, kStateGivenEnthalpy, 0, kDetailFull, state, status);
}

//! The state into slots 1 to 4 of entry (j, s) of `table` (profile row or
//! end), the liquid properties into slots 5 to 10 when the state holds liquid
//! and the vapour properties into slots 11 to 15 when it holds vapour; a
//! quality that is not a number stores neither.
template <typename Table>
void StoreStateSlots(const LocalStreamState& state, Table& table, Int j, Int s) {
    table(kPropPressure, j, s) = state(lss::Pressure);
    table(kPropTemperature, j, s) = state(lss::Temperature);
    table(kPropSpecificEnthalpy, j, s) = state(lss::SpecificEnthalpy);
    const Real x = state(lss::VapourFraction);
    table(kPropQuality, j, s) = x;
    // The two tests are independent: a quality above `kLiquidQualityLimit` and below
    // `kVapourQualityLimit` passes both and fills both property groups. Slots of a phase that
    // fails its test keep what the table held before.
    if (x < kVapourQualityLimit) {
        table(kPropLiquidDensity, j, s) = state(lss::LiquidDensity);
        table(kPropLiquidSpecificHeat, j, s) = state(lss::LiquidSpecificHeat);
        table(kPropLiquidViscosity, j, s) = state(lss::LiquidViscosity);
        table(kPropLiquidConductivity, j, s) = state(lss::LiquidConductivity);
        table(kPropSurfaceTension, j, s) = state(lss::LiquidSurfaceTension);
        table(kPropLiquidMolecularWeight, j, s) = state(lss::LiquidMolecularWeight);
    }
    if (x > kLiquidQualityLimit) {
        table(kPropVapourDensity, j, s) = state(lss::VapourDensity);
        table(kPropVapourSpecificHeat, j, s) = state(lss::VapourSpecificHeat);
        table(kPropVapourViscosity, j, s) = state(lss::VapourViscosity);
        table(kPropVapourConductivity, j, s) = state(lss::VapourConductivity);
        table(kPropVapourMolecularWeight, j, s) = state(lss::VapourMolecularWeight);
    }
}

}  // namespace

// Callers must pass the points in ascending order from `first`, since an index below it gives a
// candidate of 1 or less and is turned away once a row is taken. The same `count` must be handed
// back for each point of one stream, as it is both the number of rows taken and the place of the
// newest.
void AddStreamPropertyProfilePoint(Int index, Int first, Int last, Int stream, Real pressure, Real enthalpy,
                                   Real voidFraction, Int& count) {
    const Real step = std::max(1.0, static_cast<Real>(last - first) / static_cast<Real>(kProfileRows - 1));
    // For the range 1 to 97 and 25 rows the step is 96 / 24 = 4; index 7 lies 1.5 steps in, rounds
    // to 2 and becomes candidate 3.
    const Int candidate = static_cast<Int>(std::round(static_cast<Real>(index - first) / step)) + 1;
    // The test comes before the evaluation, so points that are turned away cost no property
    // calculation. After a jump `count` lags behind: with step 4, index 1 takes row 1, index 17
    // (candidate 5) takes row 2, and index 18, again candidate 5, still takes row 3.
    if (candidate <= count || count >= kProfileRows) return;
    count += 1;
    // Everything but the pressure and enthalpy set below starts as not given, so nothing from an
    // earlier point can be stored in this row.
    LocalStreamState state{FillWith, NotGivenReal};
    state(lss::Pressure) = pressure;
    state(lss::SpecificEnthalpy) = enthalpy;
    EvaluateAtPressureAndEnthalpy(stream, state);
    SR& sr = simulationResults();
    StoreStateSlots(state, sr.StreamPropertyProfiles, count, stream);
    sr.StreamPropertyProfiles(kPropVoidFraction, count, stream) = voidFraction;
    sr.StreamPropertyProfiles(kPropPointNumber, count, stream) = static_cast<Real>(index);
}

// `propertyStream` selects whose properties are evaluated and `stream` where they are stored, so
// the two may differ.
void StoreStreamEndProperties(Int end, Int propertyStream, Int stream, const StreamEndState& endState) {
    LocalStreamState state{FillWith, NotGivenReal};
    // The end codes count from 1 while `StreamEndState` is a `std::array` counting from 0, hence
    // the shift by one.
    state(lss::Pressure) = endState[kEndPressure - 1];
    state(lss::Temperature) = endState[kEndTemperature - 1];
    state(lss::SpecificEnthalpy) = endState[kEndEnthalpy - 1];
    state(lss::VapourFraction) = endState[kEndQuality - 1];
    EvaluateAtPressureAndEnthalpy(propertyStream, state);
    StoreStateSlots(state, simulationResults().StreamEndProperties, end, stream);
}

void StoreStreamEndPropertySets() {
    const ArrayModel& am = arrayModel;
    SR& sr = simulationResults();
    // The stream count comes from the input words; the limit keeps s within `MaxStreams`.
    const Int streams = std::min(am.Ioption(kIoptionStreamCount), ArrayModel::MaxStreams);
    for (Int s = 1; s <= streams; ++s) {
        if (am.Istream(kIstreamFlowDirection, s) == kFlowNoExchange) continue;
        for (Int end : {kInletEnd, kOutletEnd}) {
            StreamEndState endState{};
            for (Int q = 1; q <= kEndQuantities; ++q) endState[static_cast<std::size_t>(q - 1)] = am.ApThx(q, end, s);
            StoreStreamEndProperties(end, s, s, endState);
            const Real flow = am.Astream(kAstreamMassFlow, s);
            // This quality is read back from the entry that `StoreStreamEndProperties` has just
            // written, so that call must come first. It is the recomputed value, not the one in
            // `ApThx`; a flow of 2.0 with quality 0.25 splits into 1.5 liquid and 0.5 vapour.
            const Real x = sr.StreamEndProperties(kPropQuality, end, s);
            const bool inlet = end == kInletEnd;
            sr.RRstream(inlet ? kRRstreamLiquidFlowIn : kRRstreamLiquidFlowOut, s) = flow * (1.0 - x);
            sr.RRstream(inlet ? kRRstreamVapourFlowIn : kRRstreamVapourFlowOut, s) = flow * x;
        }
    }
}

}  // namespace pf
