#pragma once
// The local evaluations of the sizing pass shared by the six design cases: one
// step per stream and interval evaluated, at most 2000 steps for all cases,
// with per-case tables. The start-up resets it whole (reals not given,
// integers 0).

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DesignStepArrays {
    //! Steps kept for all cases together.
    static constexpr Int StepCapacity = 2000;
    using PerStep = RealArray1<StepCapacity>;
    using PerStreamCase = RealArray2<kStreamCapacity, kDesignCaseCapacity>;

    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    constexpr DesignStepArrays() {}

    //! Conductance per unit length of one layer [W/(K m)].
    PerStep StepConductance{FillWith, NotGivenReal};
    //! (1 - e^-N)/N, N the conductance per length over the heat capacity flow of one layer.
    PerStep StepExchangeFactor{FillWith, NotGivenReal};
    PerStep StepQuality{FillWith, NotGivenReal};  //!< vapour mass fraction
    PerStep StepVoidFraction{FillWith, NotGivenReal};
    PerStep StepCoefficient{FillWith, NotGivenReal};  //!< with fouling [W/(m2 K)]
    PerStep StepLiquidReynolds{FillWith, NotGivenReal};
    PerStep StepVapourReynolds{FillWith, NotGivenReal};
    PerStep StepEfficiency{FillWith, NotGivenReal};  //!< fin efficiency
    //! Along the flow [Pa/m]; at a stream's inlet blended with its hardway fin's.
    PerStep StepFrictionGradient{FillWith, NotGivenReal};
    PerStep StepGravityGradient{FillWith, NotGivenReal};  //!< along the flow [Pa/m]
    PerStep StepDynamicHead{FillWith, NotGivenReal};      //!< [Pa]
    //! Exchangers in parallel of each case at its latest pass.
    RealArray1<kDesignCaseCapacity> CaseParallelCount{FillWith, NotGivenReal};
    //! (element, stream, case) fin-passage mass flux [kg/(m2 s)] where the
    //! stream's layer count moved by more than one layer: element 1 from a
    //! count of 0, element 2 later (the last such interval wins).
    RealArray3<2, kStreamCapacity, kDesignCaseCapacity> CaseMassFlux{FillWith, NotGivenReal};
    //! The pressure each stream is evaluated from: inlet plus the end-1 change [Pa].
    PerStreamCase CaseInletPressure{FillWith, NotGivenReal};
    RealArray1<kDesignCaseCapacity> CaseEffectiveWidth{FillWith, NotGivenReal};  //!< [m]
    //! Fin slot of the stream's latest local evaluation in the case.
    IntArray2<kStreamCapacity, kDesignCaseCapacity> CaseFinSlot{};
    //! The stream's redistribution point at the start of the case's latest pass.
    IntArray2<kStreamCapacity, kDesignCaseCapacity> CaseRedistributionPoint{};
    //! Steps stored so far, 0 to `StepCapacity`.
    Int StepCount = 0;
    //! The design case of the latest sizing pass; 0 before the first.
    Int CurrentStepCase = 0;
    //! Per case: the step count at which the case's stored steps begin; -1 when
    //! the case has none. The design driver sets case 1 to 0 and the others to
    //! -1 before the sizing iteration.
    IntArray1<kDesignCaseCapacity> CaseStepBase{};
    //! (point, stream, case): the step holding the stream in the interval that
    //! starts at the point; 0 when that evaluation is not stored.
    IntArray3<kCompositePointCapacity, kStreamCapacity, kDesignCaseCapacity> StepIndex{};
};

//! `CaseStepBase` of a case without stored steps.
inline constexpr Int kNoStoredSteps = -1;

extern DesignStepArrays designStepArrays;

}  // namespace pf
