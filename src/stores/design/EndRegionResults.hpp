#pragma once
// The end regions of the exchanger: the inlet and outlet item numbers and item
// types of the deck's exchanger items; the chosen design's sections and its
// stream end regions (distributor regions), written by the design hand-over;
// and the thermosiphon circuit record. The start-up resets it whole (reals not
// given, integers 0).

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! End roles of a stream's end regions: its inlet side and its outlet side.
inline constexpr Int kEndRoleInlet = 1;
inline constexpr Int kEndRoleOutlet = 2;
//! The two halves of a distributor region.
inline constexpr Int kRegionHalves = 2;
//! Iterations the thermosiphon circuit record keeps.
inline constexpr Int kThermosiphonRecordIterations = 10;

//! The thermosiphon circuit record; no routine of this build fills it.
struct ThermosiphonCircuitResults {
    Int IterationCount = 0;
    Real CircuitPressure = NotGivenReal;  //!< [Pa]
    Real CircuitValue = NotGivenReal;
    Int FlagWord = 0;
    //! Per iteration: circuit mass flow [kg/s], circuit heat load [W] and five
    //! pressure terms [Pa].
    RealArray2<7, kThermosiphonRecordIterations> IterationValues{FillWith, NotGivenReal};
    RealArray2<11, kThermosiphonRecordIterations> IterationRecord{FillWith, NotGivenReal};
    RealArray2<3, kThermosiphonRecordIterations> IterationWork{FillWith, NotGivenReal};
    IntArray1<kThermosiphonRecordIterations> IterationWorkCode{};
};

//! The 1940 reals of the stream end regions (first index fastest in each table).
struct EndRegionTables {
    //! (stream, end role, half): conductance per unit length of the half of the
    //! distributor region over that of the main fin at the same end.
    RealArray3<kStreamCapacity, 2, kRegionHalves> EndRegionCoefficientRatio{FillWith, NotGivenReal};
    //! (stream i, stream j, exchanger end): share of i's distributor length
    //! at the end that lies alongside j's distributor.
    RealArray3<kStreamCapacity, kStreamCapacity, 2> EndRegionOverlap{FillWith, NotGivenReal};
    //! (stream i, stream j, exchanger end): share of i's distributor length
    //! at the end that lies alongside j's main fin.
    RealArray3<kStreamCapacity, kStreamCapacity, 2> EndRegionExposure{FillWith, NotGivenReal};
    RealArray3<kStreamCapacity, 2, kRegionHalves> EndRegionEffect{FillWith, NotGivenReal};
    RealArray3<kStreamCapacity, 2, kRegionHalves> EndRegionWeight{FillWith, NotGivenReal};
    //! (stream, end role): main-fin conductance of all the stream's layers per
    //! unit length and width [W/(K m2)].
    RealArray2<kStreamCapacity, 2> EndRegionMainConductance{FillWith, NotGivenReal};
    RealArray2<kStreamCapacity, 2> EndRegionSum{FillWith, NotGivenReal};
    RealArray1<kStreamCapacity> EndRegionPercent{FillWith, NotGivenReal};  //!< [%]
};
static_assert(sizeof(EndRegionTables) == 1940 * sizeof(Real), "the end-region block holds 1940 reals");

struct EndRegionResults {
    //! Inlet item number and type, outlet item number and type.
    IntArray1<4> endItems{};
    //! Per design section 1 when the chosen design has it.
    IntArray1<2 * kStreamCapacity> SectionFlags{};
    Int SectionCountCopy = 0;
    EndRegionTables Tables;
    ThermosiphonCircuitResults Thermosiphon;
};

extern EndRegionResults endRegionResults;

}  // namespace pf
