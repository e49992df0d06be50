#pragma once
// The nested parts of the network model's records: the flow state of a stream
// at one place, and the state vector of six running sums that sides, paths,
// sectors, points and junctions carry. Both are 64-bit words in the records'
// word order, so that a record's fields lie at their fixed word numbers.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The state of a stream at one place (nine words). `EvaluateFlowState` and
//! `UpdateFlowStateFromStream` fill it.
struct FlowState {
    Int RegionCode = 0;                    //!< 1 a kRegion... code of PhaseCodes.hpp; 0 not set
    Real MassFlow = NotGivenReal;          //!< 2 [kg/s]
    Real Pressure = NotGivenReal;          //!< 3 [Pa]
    Real Temperature = NotGivenReal;       //!< 4 [K]
    Real SpecificEnthalpy = NotGivenReal;  //!< 5 [J/kg]
    Real VapourFraction = NotGivenReal;    //!< 6 vapour mass fraction (quality)
    //! 7 homogeneous density 1 / ((1 - x) / rhoL + x / rhoV) [kg/m3]
    Real Density = NotGivenReal;
    //! 8 dT/dh of the stream at the state, 1/cp in single phase [K kg/J]
    Real TemperatureEnthalpySlope = NotGivenReal;
    //! 9 the two-phase term: dx/dh along the stream's curve at the state
    //! [kg/J], 0 in single phase
    Real TwoPhaseTerm = NotGivenReal;

    friend constexpr bool operator==(const FlowState&, const FlowState&) = default;
};

// The six components of a `StateVector`, each a running sum from the side
// inlet.
inline constexpr Int kVectorArea = 1;           //!< heat-transfer area [m2]
inline constexpr Int kVectorEffectiveArea = 2;  //!< effective area [m2]
inline constexpr Int kVectorHeat = 3;           //!< heat exchanged [W]
inline constexpr Int kVectorHeatLeakShare = 4;  //!< heat-leak-share integral
//! wall less fluid temperature, integrated over the area [K m2]
inline constexpr Int kVectorTemperatureDifference = 5;
inline constexpr Int kVectorWallTemperature = 6;  //!< wall temperature integral [K m2]

//! Six running sums from a side's inlet (heat-transfer area, effective area,
//! heat, heat-leak share, temperature-difference and wall-temperature
//! integrals), all not given when fresh.
struct StateVector : RealArray1<6> {
    constexpr StateVector() : RealArray1<6>(FillWith, NotGivenReal) {}
};

static_assert(sizeof(Int) == 8 && sizeof(Real) == 8, "every word of the network model is 64 bits");
static_assert(sizeof(FlowState) == 9 * sizeof(Int));
static_assert(sizeof(StateVector) == 6 * sizeof(Real));

//! Region code 0 and the eight reals not given.
void InitFlowState(FlowState& state);
//! The six reals not given.
void InitSixUnsetReals(StateVector& values);

}  // namespace pf
