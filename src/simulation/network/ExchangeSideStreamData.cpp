// The side's exchange with its stream's rows.
#include "simulation/network/ExchangeSideStreamData.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/LocalStreamState.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

//! The largest load a fraction of the maximum load is taken of is at least this [W].
constexpr Real kLeastMaximumLoad_W = 0.1;

//! Pressure, temperature, specific enthalpy and quality of an end, in `ApThx` order.
void PutEnd(const FlowState& state, Int end, Int stream, RealArray3<4, 2, ArrayModel::MaxStreams>& table) {
    table(kEndPressure, end, stream) = state.Pressure;
    table(kEndTemperature, end, stream) = state.Temperature;
    table(kEndEnthalpy, end, stream) = state.SpecificEnthalpy;
    table(kEndQuality, end, stream) = state.VapourFraction;
}

void GetEnd(FlowState& state, Int end, Int stream, const RealArray3<4, 2, ArrayModel::MaxStreams>& table) {
    state.Pressure = table(kEndPressure, end, stream);
    state.Temperature = table(kEndTemperature, end, stream);
    state.SpecificEnthalpy = table(kEndEnthalpy, end, stream);
    state.VapourFraction = table(kEndQuality, end, stream);
}

//! 100 x value / divisor, or not given when the divisor is 0 or not given:
//! a percentage of nothing is no result.
Real PercentOf(Real value, Real divisor) {
    if (!IsValueGiven(divisor) || divisor == 0.0) return NotGivenReal;
    return kPercent * value / divisor;
}

void LoadSide(SideRecord& side, Real& flow) {
    ArrayModel& am = arrayModel;
    const Int s = side.Istream;
    const Real inletFlow = am.Astream(kAstreamMassFlow, s);
    const Real drawn = am.Astream(kAstreamDrawnOff, s);
    side.InletState.MassFlow = inletFlow;
    side.OutletState.MassFlow = inletFlow * (1.0 - (IsValueGiven(drawn) ? drawn : 0.0));
    GetEnd(side.InletState, kInletEnd, s, am.ApThx);
    GetEnd(side.OutletState, kOutletEnd, s, am.ApThx);
    LocalStreamState inletWork{}, outletWork{};
    UpdateFlowStateFromStream(kWorkThenFlowState, s, side.MinPressure, side.InletState, flow, inletWork);
    UpdateFlowStateFromStream(kWorkThenFlowState, s, side.MinPressure, side.OutletState, flow, outletWork);
    side.HeatLoad = flow * (am.ApThx(kEndEnthalpy, kOutletEnd, s) - am.ApThx(kEndEnthalpy, kInletEnd, s));
    side.DpMax = am.Astream(kAstreamAllowedPressureLoss, s);
    side.MaxLoad = side.MaxLoadEstimate = am.Astream(kAstreamMaximumLoad, s);
}

void StoreResults(const SideRecord& side) {
    const ArrayModel& am = arrayModel;
    SimulationResults& r = simulationResults();
    const Int s = side.Istream;
    // Reported pressure drops are the solver's divided by its pressure-drop
    // scale. A scale below 1 held the stream above its pressure floor: its
    // outlet pressure stands where the scaled drops put it, and so do the
    // drops reported beside it (message 453 gives the unscaled drop).
    const Real g = 1.0 / side.PressureDropScale;
    const Real reported = DropsHeldAtTheFloor(side) ? 1.0 : g;
    const Real friction = side.SideDpParts(1);
    const Real change = side.SideDpParts(1) + side.SideDpParts(2) + side.SideDpParts(3);
    const Real maximumLoad = am.Astream(kAstreamMaximumLoad, s);

    r.RRstream(kRRstreamFlowRate, s) = side.InletState.MassFlow;
    r.RRstream(kRRstreamHeatLoad, s) = side.HeatLoad;
    r.RRstream(kRRstreamMaxPressureLoss, s) = side.DpMax;
    r.RRstream(kRRstreamAreaRatio, s) = side.AreaRatio;
    r.RRstream(kRRstreamFoulingResistance, s) = am.Astream(kAstreamFoulingResistance, s);
    r.RRstream(kRRstreamMaxHeatLoad, s) = maximumLoad;
    r.RRstream(kRRstreamFractionMaxLoad, s) =
        std::abs(side.HeatLoad) / std::max(kLeastMaximumLoad_W, std::abs(maximumLoad));
    r.RRstream(kRRstreamConvergenceQ, s) = kPercent * side.ConvergenceQ;
    r.RRstream(kRRstreamMaxVarianceQ, s) = kPercent * side.MaxVarianceQ;
    r.RRstream(kRRstreamConvergenceP, s) = kPercent * side.ConvergenceP;
    r.RRstream(kRRstreamTotalPressureDrop, s) = -change * reported;
    r.RRstream(kRRstreamPercentSpecLoad, s) = PercentOf(side.HeatLoad, am.Astream(kAstreamCompletedLoad, s));
    r.RRstream(kRRstreamPressureDrop, s) = -friction * reported;
    r.RRstream(kRRstreamPercentAllowedDP, s) = PercentOf(-friction * reported, side.DpMax);
    r.RRstream(kRRstreamPressureChange, s) = change * reported;
    r.RRstream(kRRstreamPressureDropFactor, s) = g;
    PutEnd(side.InletState, kInletEnd, s, r.RRpThx);
    PutEnd(side.OutletState, kOutletEnd, s, r.RRpThx);
}

void RestoreStream(const SideRecord& side, Real& flow) {
    ArrayModel& am = arrayModel;
    const Int s = side.Istream;
    flow = side.InletState.MassFlow;
    am.Astream(kAstreamMassFlow, s) = flow;
    am.Astream(kAstreamHeatLoad, s) = side.HeatLoad;
    PutEnd(side.InletState, kInletEnd, s, am.ApThx);
    PutEnd(side.OutletState, kOutletEnd, s, am.ApThx);
    am.Astream(kAstreamAllowedPressureLoss, s) = side.DpMax;
    am.Astream(kAstreamMaximumLoad, s) = side.MaxLoad;
}

}  // namespace

bool DropsHeldAtTheFloor(const SideRecord& side) {
    // A side that meets a target drop is scaled to its target, not held.
    return side.KsimulP != kPressureTargetDrop && IsValueGiven(side.PressureDropScale) &&
           side.PressureDropScale > 0.0 && side.PressureDropScale < 1.0;
}

void ExchangeSideStreamData(Int mode, SideRecord& side, Real& flow) {
    switch (mode) {
        case kLoadSideFromStream: LoadSide(side, flow); return;
        case kStoreSideResults: StoreResults(side); return;
        case kRestoreStreamFromSide: RestoreStream(side, flow); return;
        default: return;
    }
}

}  // namespace pf
