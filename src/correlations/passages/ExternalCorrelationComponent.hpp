#pragma once
// The outside correlation component as a host supplies it: a plain C++
// interface that stands in for the platform's in-process component, and the
// registration through which a host hands the engine one. The engine creates
// the registered component before each network solve, calls its
// `EvaluateChannelCorrelation` at every local evaluation of a fin passage of
// a stream whose correlation options ask for it, and releases it after the
// solve. Without a registered component (the default) those streams keep the
// built-in correlations and the solve reports that none could be created.

#include <span>

#include "support/Types.hpp"

namespace pf {

class ExternalCorrelationComponent {
public:
    virtual ~ExternalCorrelationComponent() = default;

    //! Makes the component ready for one network solve; false when it cannot be created.
    virtual bool Create() = 0;

    //! The film coefficient [W/(m2 K)] and frictional pressure gradient
    //! [Pa/m] of the fin passage that seven lists describe, element 1 at
    //! index 0: the fin (20: fin type code, height, thickness, frequency,
    //! porosity, serration length, hydraulic diameter [m], then zeros), the
    //! exchanger (4: exchangers in parallel, layers, effective width [m], 0),
    //! four Reynolds numbers (the liquid fraction's, the whole flow's as
    //! liquid, the vapour fraction's, the whole flow's as vapour), the fin's
    //! Colburn j and friction factor f at each, the stream (6: mass flow
    //! [kg/s], flow per width [kg/(s m)], mass flux [kg/(m2 s)], stream type,
    //! gravity sign of its inlet side, stream number) and its local state (25,
    //! SI). A coefficient of 0.001 or less and a gradient of magnitude 0.001
    //! or less are not taken; a positive error code is a failure, which the
    //! engine reports after the solve. `extra` and the returned status are not
    //! read.
    virtual Int EvaluateChannelCorrelation(std::span<const Real> fin, std::span<const Real> exchanger,
                                           std::span<const Real> reynolds, std::span<const Real> colburnJ,
                                           std::span<const Real> friction, std::span<const Real> stream,
                                           std::span<const Real> localState, Real& heatTransferCoefficient,
                                           Real& frictionGradient, Int& extra, Int& errorCode) = 0;

    //! Lets the component go after the solve.
    virtual void Release() = 0;
};

//! Registers the component the engine creates for its network solves (none:
//! no component). The component must outlive the runs that use it; a
//! component held by a running solve is released by that solve.
void RegisterCorrelationComponent(ExternalCorrelationComponent* component);

}  // namespace pf
