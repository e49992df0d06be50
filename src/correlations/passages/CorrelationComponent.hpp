#pragma once
// The outside correlation component: a component outside the engine that may
// give the film coefficient and the frictional pressure gradient of a fin
// passage for a stream whose correlation options ask for it. A host registers
// it (ExternalCorrelationComponent.hpp); the network solve creates it before
// its loop and releases it after, and reports a failed creation (189) or the
// first error code it returned (190). Without a registered component none is
// created, so the built-in correlations stand.

#include <array>

#include "correlations/passages/ExternalCorrelationComponent.hpp"
#include "properties/state/LocalStreamState.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The seven lists of a call as the component takes them, element 1 at index 0.
struct CorrelationComponentArrays {
    std::array<Real, 20> fin{};
    std::array<Real, 4> exchanger{};
    std::array<Real, 4> reynolds{};
    std::array<Real, 4> colburnJ{};
    std::array<Real, 4> friction{};
    std::array<Real, 6> stream{};
    std::array<Real, 25> localState{};
};

//! Calls the component's `EvaluateChannelCorrelation` with the seven arrays
//! and the four outputs, and returns its status.
Int InvokeCorrelationMethod(ExternalCorrelationComponent& component, const CorrelationComponentArrays& arrays,
                            Real& coefficient, Real& frictionGradient, Int& extra, Int& errorCode);

//! The lists of a call, element 1 first, in the order of the component's arrays.
struct CorrelationCallLists {
    //! 1 the `FinTypeCode`, 2-6 height, thickness, frequency, porosity,
    //! serration length, 7 hydraulic diameter; 8-20 zero.
    RealArray1<20> fin{};
    //! 1 exchangers in parallel, 2 layers, 3 effective width [m]; 4 zero.
    RealArray1<4> exchanger{};
    //! Re of the liquid fraction, of the whole flow as liquid, of the vapour
    //! fraction, of the whole flow as vapour.
    RealArray1<4> reynolds{};
    RealArray1<4> colburnJ{};  //!< the fin's j at each Reynolds number
    RealArray1<4> friction{};  //!< the fin's f at each Reynolds number
    //! 1 the stream's mass flow [kg/s], 2 flow per width [kg/(s m)], 3 mass
    //! flux [kg/(m2 s)], 4 the stream type, 5 the gravity sign of its inlet
    //! side, 6 the stream number.
    RealArray1<6> stream{};
    //! Local state items 1-6, 8, 11-14, 25 and 21-24, then 17 the wall
    //! temperature estimate [K]; 18-25 zero.
    RealArray1<25> localState{};
};

//! Before the solver loop: clears the solve's counts and creates the
//! component unless it is held already.
void CreateCorrelationComponent();

//! After the solve: reports its use (`ReportCorrelationComponentUse`) and
//! releases the component when it is held.
void ReleaseCorrelationComponent(RunStatus& status);

//! When a call was made since the creation: error 189 when a creation failed,
//! else error 190 with the first positive error code returned; at most one
//! message per solve.
void ReportCorrelationComponentUse(RunStatus& status);

//! Fills the lists of stream `stream` at `state` in the passage of fin slot
//! `finSlot` (1 to 20) and calls the component: coefficient and
//! frictionGradient are 0 when there is none or it gives nothing.
//! callerFlag is accepted and not read.
void PrepareCorrelationComponentCall(Int stream, Int finSlot, Int callerFlag, const LocalStreamState& state,
                                     Real flowPerWidth, Real wallTemperatureDifference, Real& coefficient,
                                     Real& frictionGradient);

//! Hands the lists to the component when it is held
//! (`InvokeCorrelationMethod`, whose status is not examined) and notes the
//! first positive error code it returns; outputs stay as passed without one.
void CallCorrelationComponent(const CorrelationCallLists& lists, Real& coefficient, Real& frictionGradient,
                              Int& errorCode);

}  // namespace pf
