// The outside correlation component: its creation and release around a
// network solve, the lists of a call and the report of its use.
#include "correlations/passages/CorrelationComponent.hpp"

#include <cmath>

#include "correlations/FinPerformance.hpp"
#include "correlations/passages/LocalThermalHydraulics.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/correlations/CorrelationComponentState.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

//! The local state items of the list, in its order (elements 1 to 16).
constexpr Int kStateItems[] = {
    lss::LiquidDensity,
    lss::LiquidSpecificHeat,
    lss::LiquidViscosity,
    lss::LiquidConductivity,
    lss::LiquidSurfaceTension,
    lss::BubbleTempPressureSlope,
    lss::EffectiveLatentHeat,
    lss::VapourDensity,
    lss::VapourSpecificHeat,
    lss::VapourViscosity,
    lss::VapourConductivity,
    lss::TemperatureEnthalpySlope,
    lss::Pressure,
    lss::Temperature,
    lss::SpecificEnthalpy,
    lss::VapourFraction,
};
// This element follows the sixteen state items and is filled separately, because the wall
// temperature is derived and not read from the local state.
constexpr Int kWallTemperatureElement = 17;

// Moves a list counted from 1 into an array counted from 0, so list(1) lands in array[0]. A
// difference in length between the two stops the build.
template <std::size_t N, Int M>
void Copy(const RealArray1<M>& list, std::array<Real, N>& array) {
    static_assert(static_cast<Int>(N) == M);
    for (Int i = 1; i <= M; ++i) array[static_cast<std::size_t>(i - 1)] = list(i);
}

}  // namespace

// Only the pointer is kept, so the component must outlive its use. It takes effect at the next
// creation that finds the use count at zero.
void RegisterCorrelationComponent(ExternalCorrelationComponent* component) {
    correlationComponentState.Registered = component;
}

Int InvokeCorrelationMethod(ExternalCorrelationComponent& component, const CorrelationComponentArrays& arrays,
                            Real& coefficient, Real& frictionGradient, Int& extra, Int& errorCode) {
    return component.EvaluateChannelCorrelation(arrays.fin, arrays.exchanger, arrays.reynolds, arrays.colburnJ,
                                                arrays.friction, arrays.stream, arrays.localState, coefficient,
                                                frictionGradient, extra, errorCode);
}

// Starts a fresh record of failures and errors even when a component is already held; in that case
// the count stays as it is and nothing is created again. A null registration or a refused Create()
// is counted, not thrown, and the solve goes on without a component.
void CreateCorrelationComponent() {
    CorrelationComponentState& c = correlationComponentState;
    c.FailedCreations = 0;
    c.FirstErrorCode = 0;
    c.CallState = kComponentCreationRun;
    if (c.UseCount > 0) return;
    if (c.Registered != nullptr && c.Registered->Create()) {
        c.Interface = c.Registered;
        c.UseCount = 1;
    } else {
        ++c.FailedCreations;
    }
}

// The report comes before the early return, so a failed creation, which leaves the use count at
// zero, is still reported although there is nothing to release.
void ReleaseCorrelationComponent(RunStatus& status) {
    ReportCorrelationComponentUse(status);
    CorrelationComponentState& c = correlationComponentState;
    if (c.UseCount <= 0) return;
    c.Interface->Release();
    --c.UseCount;
    if (c.UseCount == 0) c.Interface = nullptr;
}

// Records at most one message, and none if no call was made since the last creation. A failed
// creation takes precedence over an error code.
void ReportCorrelationComponentUse(RunStatus& status) {
    const CorrelationComponentState& c = correlationComponentState;
    if (c.CallState != kComponentCalled) return;
    if (c.FailedCreations > 0) {
        RecordMessage(msg::CorrelationComponentNotCreated, status);
    } else if (c.FirstErrorCode > 0) {
        RecordMessage(msg::CorrelationComponentError, status, c.FirstErrorCode);
    }
}

void PrepareCorrelationComponentCall(Int stream, Int finSlot, Int /*callerFlag*/, const LocalStreamState& state,
                                     Real flowPerWidth, Real wallTemperatureDifference, Real& coefficient,
                                     Real& frictionGradient) {
    const FinRecord& fin = finRecords.records(finSlot);
    const ArrayModel& am = arrayModel;
    const Real D = fin.hydraulicDiameter;
    const Real G = flowPerWidth / fin.freeFlowArea;
    const Real x = state(lss::VapourFraction);
    const Real muL = state(lss::LiquidViscosity);
    const Real muV = state(lss::VapourViscosity);

    CorrelationCallLists lists;
    lists.fin(1) = static_cast<Real>(fin.finTypeCode);
    lists.fin(2) = fin.height;
    lists.fin(3) = fin.thickness;
    lists.fin(4) = fin.frequency;
    lists.fin(5) = fin.porosity;
    lists.fin(6) = fin.serrationLength;
    lists.fin(7) = D;

    lists.exchanger(1) = static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));
    lists.exchanger(2) = static_cast<Real>(am.IgeomPF(kIgeomPFLayers));
    lists.exchanger(3) = am.AgeomPF(kAgeomPFEffectiveWidth);

    // Liquid share, whole flow as liquid, vapour share, whole flow as vapour. With G D = 0.02, x =
    // 0.25, muL = 1e-4 and muV = 1e-5 these are 150, 200, 500 and 2000.
    lists.reynolds(1) = G * (1.0 - x) * D / muL;
    lists.reynolds(2) = G * D / muL;
    lists.reynolds(3) = G * x * D / muV;
    lists.reynolds(4) = G * D / muV;
    // Element k of the friction and Colburn lists belongs to Reynolds number k, so the three lists
    // must keep one order.
    for (Int k = 1; k <= 4; ++k)
        InterpolateFinPerformance(finSlot, lists.reynolds(k), lists.friction(k), lists.colburnJ(k));

    lists.stream(1) = am.Astream(kAstreamMassFlow, stream);
    lists.stream(2) = flowPerWidth;
    lists.stream(3) = G;
    lists.stream(4) = static_cast<Real>(am.Istream(kIstreamType, stream));
    const Int side = am.IgeomStr(kIgeomStrInletSide, stream);
    // A stream without a valid inlet side leaves element 5 at its initial value instead of
    // indexing outside the side table.
    if (side >= 1 && side <= ArrayModel::MaxSides)
        lists.stream(5) = static_cast<Real>(am.IgeomSide(kIgeomSideGravitySign, side));
    lists.stream(6) = static_cast<Real>(stream);

    Int element = 0;
    for (const Int item : kStateItems) lists.localState(++element) = state(item);
    const Real T = state(lss::Temperature);
    // The sign of a given difference is dropped, so the wall is not placed below the stream: at T
    // = 300, a difference of -5 gives 305. Without one, the rise is a fixed share of T.
    lists.localState(kWallTemperatureElement) = IsValueGiven(wallTemperatureDifference)
                                                    ? T + std::abs(wallTemperatureDifference)
                                                    : T + kDefaultWallDifferenceShare * T;

    // Zeroed beforehand because the call may be skipped; the caller then gets zeros.
    coefficient = 0.0;
    frictionGradient = 0.0;
    Int errorCode = 0;
    CallCorrelationComponent(lists, coefficient, frictionGradient, errorCode);
}

void CallCorrelationComponent(const CorrelationCallLists& lists, Real& coefficient, Real& frictionGradient,
                              Int& errorCode) {
    CorrelationComponentState& c = correlationComponentState;
    // Set even when no component is held, since the report stays silent without it and a failed
    // creation would go unnoticed.
    c.CallState = kComponentCalled;
    CorrelationComponentArrays arrays;
    Copy(lists.fin, arrays.fin);
    Copy(lists.exchanger, arrays.exchanger);
    Copy(lists.reynolds, arrays.reynolds);
    Copy(lists.colburnJ, arrays.colburnJ);
    Copy(lists.friction, arrays.friction);
    Copy(lists.stream, arrays.stream);
    Copy(lists.localState, arrays.localState);
    Int extra = 0;
    if (c.UseCount > 0) InvokeCorrelationMethod(*c.Interface, arrays, coefficient, frictionGradient, extra, errorCode);
    // Keeps the first positive code until the next creation resets it: codes 0, 7, 3 leave 7.
    if (c.FirstErrorCode == 0 && errorCode > 0) c.FirstErrorCode = errorCode;
}

}  // namespace pf
