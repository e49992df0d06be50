#pragma once
// The state of the outside correlation component, one per process and kept
// between calls: which component a host registered, whether it is held, and
// what the current network solve has met (failed creations, the first error
// code it returned, whether a call was made). `CreateCorrelationComponent` clears the
// counts at the start of every solve; nothing else resets the state.

#include "support/Types.hpp"

namespace pf {

class ExternalCorrelationComponent;  // correlations/passages/ExternalCorrelationComponent.hpp

//! `CallState` values.
inline constexpr Int kComponentNotCalled = 0;    //!< before the first creation of the process
inline constexpr Int kComponentCalled = 1;       //!< a call was made since the creation
inline constexpr Int kComponentCreationRun = 2;  //!< created (or tried), no call since

struct CorrelationComponentState {
    //! The component a host registered; none: no component is created.
    ExternalCorrelationComponent* Registered = nullptr;
    //! The component held; none when no component is held.
    ExternalCorrelationComponent* Interface = nullptr;
    Int UseCount = 0;         //!< 1 while the component is held
    Int FailedCreations = 0;  //!< since the last creation run
    Int FirstErrorCode = 0;   //!< the first positive error code returned since then, 0 none
    Int CallState = kComponentNotCalled;
};

extern CorrelationComponentState correlationComponentState;

}  // namespace pf
