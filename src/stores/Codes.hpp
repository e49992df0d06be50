#pragma once
// The engine's shared codes: small numbers that more than one subsystem reads
// or writes, each named once here. Codes that belong to one word of one array
// are named beside that word, in the array's words header.

#include "support/Types.hpp"

namespace pf {

// Run modes of the run driver.
inline constexpr Int kRunModeBatch = 0;    //!< stand-alone batch run of a deck
inline constexpr Int kRunModeImport = 1;   //!< import a deck into the input item store
inline constexpr Int kRunModeCheck = 2;    //!< check the host's input
inline constexpr Int kRunModeExecute = 3;  //!< execute the full run

// `RunType` of a deck run, from the run word of its START line.
inline constexpr Int kRunTypeDesign = 1;            //!< "DESIG"
inline constexpr Int kRunTypeSimulation = 2;        //!< "SIMUL"
inline constexpr Int kRunTypeCheck = 3;             //!< "CHECK"
inline constexpr Int kRunTypeThermosiphonFlow = 4;  //!< "TSFLO"
inline constexpr Int kRunTypeLength = 5;            //!< "LENGT"

// `InputGroup`s of the input item store, by the lines they hold.
inline constexpr Int kInputGroupOptions = 1;          //!< 010-012, 020-030
inline constexpr Int kInputGroupExchanger = 2;        //!< 102-109, 123
inline constexpr Int kInputGroupThermosiphon = 3;     //!< 124-126 per thermosiphon circuit
inline constexpr Int kInputGroupStreamDesign = 4;     //!< 131-134 per stream
inline constexpr Int kInputGroupDistributors = 5;     //!< 141-149 per distributor set
inline constexpr Int kInputGroupStreamProcess = 6;    //!< 202-225 per stream
inline constexpr Int kInputGroupLayerFlows = 7;       //!< 117 per layer
inline constexpr Int kInputGroupFins = 8;             //!< 702-709 per fin
inline constexpr Int kInputGroupFinPerformance = 9;   //!< 710 per fin
inline constexpr Int kInputGroupLayerTypes = 10;      //!< 150 per layer type
inline constexpr Int kInputGroupLayerElements = 11;   //!< 151 per layer type
inline constexpr Int kInputGroupPipeworkSets = 12;    //!< 720 per pipework set
inline constexpr Int kInputGroupInletPipework = 13;   //!< 721 per pipework set
inline constexpr Int kInputGroupOutletPipework = 14;  //!< 722 per pipework set
inline constexpr Int kInputGroupCoilShells = 21;      //!< 181-189 per coil-wound shell
inline constexpr Int kInputGroupCoilStreams = 22;     //!< 190-199 per stream

// `ItemStatus` of an input item, as the item check leaves it. The host sees 0,
// 6 and 9 as they are and every other status as 4.
inline constexpr Int kItemStatusNotExamined = 0;     //!< not checked since the reset
inline constexpr Int kItemStatusOmitted = 1;         //!< omitted, nothing supplied
inline constexpr Int kItemStatusRealDefault = 2;     //!< omitted, a real default stored
inline constexpr Int kItemStatusIntegerDefault = 3;  //!< omitted, an integer default stored
inline constexpr Int kItemStatusAccepted = 4;
inline constexpr Int kItemStatusOutsideExpected = 5;   //!< accepted with a warning
inline constexpr Int kItemStatusOutsidePermitted = 6;  //!< rejected: a range error or a code not allowed
inline constexpr Int kItemStatusOmittedWithWarning = 7;
inline constexpr Int kItemStatusRequiredButOmitted = 9;  //!< an error

// `QuantityKind` of an input item or a message parameter: the unit factor by
// which a value converts between unit systems. A positive kind converts; 0 is
// a dimensionless real; below 0 a whole value, whose sign is what callers read.
inline constexpr Int kKindDimensionless = 0;
inline constexpr Int kKindTemperature = 1;               //!< [K], listed with the offset of its scale
inline constexpr Int kKindTemperatureDifference = 2;     //!< [K], listed without an offset
inline constexpr Int kKindDensity = 3;                   //!< [kg/m3]
inline constexpr Int kKindSpecificHeat = 4;              //!< [J/(kg K)]
inline constexpr Int kKindViscosity = 5;                 //!< [Pa s]
inline constexpr Int kKindConductivity = 6;              //!< [W/(m K)]
inline constexpr Int kKindSurfaceTension = 7;            //!< [N/m]
inline constexpr Int kKindPressure = 8;                  //!< [Pa]
inline constexpr Int kKindSpecificEnthalpy = 9;          //!< [J/kg]
inline constexpr Int kKindHeatLoad = 10;                 //!< [W]
inline constexpr Int kKindMassFlow = 11;                 //!< [kg/s]
inline constexpr Int kKindSmallLength = 12;              //!< [m]
inline constexpr Int kKindPerLength = 15;                //!< [1/m], fins or subchannels per metre
inline constexpr Int kKindHeatTransferCoefficient = 18;  //!< [W/(m2 K)]
inline constexpr Int kKindFoulingResistance = 19;        //!< [m2 K/W]
inline constexpr Int kKindCount = -1;                    //!< a count or number
inline constexpr Int kKindCode = -2;                     //!< a code
inline constexpr Int kKindFlag = -4;                     //!< a yes/no flag
inline constexpr Int kKindNoItem = -9;                   //!< no item at that place

// `UnitSystemCode`: the units a value is given or reported in. Codes 4 to 6
// are 1 to 3 with temperatures taken absolute, without the offset.
inline constexpr Int kUnitSystemInternalSI = 0;
inline constexpr Int kUnitSystemSI = 1;
inline constexpr Int kUnitSystemBritish = 2;
inline constexpr Int kUnitSystemMetricTechnical = 3;
inline constexpr Int kUnitSystemSIAbsolute = 4;
inline constexpr Int kUnitSystemBritishAbsolute = 5;
inline constexpr Int kUnitSystemMetricTechnicalAbsolute = 6;

// `DistributorType` of a distributor end. A negative code is the right-hand
// form (header on the other side); a code above kDistributorTwinOffset is the
// twin form (header at the end, two distributors side by side over half the
// width each) of the code less the offset; an intermediate end of exactly the
// offset has none. The full-end type's header spans the whole width, the two
// side types' header the distributor's length: their header is not as wide as
// the port.
inline constexpr Int kDistributorFullEndType = 1;
inline constexpr Int kDistributorDiagonalType = 2;
inline constexpr Int kDistributorDoubleDiagonalType = 3;
inline constexpr Int kDistributorSideLengthType = 4;
inline constexpr Int kDistributorHalfWidthType = 5;
inline constexpr Int kDistributorSideHalfWidthType = 6;
//! The cross-fin (hardway) distributor: the flow crosses the fins of one of
//! its pads sideways, through their openings.
inline constexpr Int kDistributorCrossFinType = 7;
//! Inlet and outlet codes that steer the design's end sizing and losses: an
//! end without a header, where nothing is sized or evaluated, and an end whose
//! nozzles alone are evaluated (its end loss not given).
inline constexpr Int kDistributorNoHeader = 8;
inline constexpr Int kDistributorNozzlesOnly = 9;
inline constexpr Int kDistributorTwinOffset = 10;

//! Whether a stream's flow path starts (or ends) at an end of distributor type
//! `type` (its magnitude, without the twin offset): the types whose header
//! lies beside the layers. The full end, whose header covers the end face,
//! and an end without a distributor of its own let the flow run on through
//! the end of the core: when the distributor lies against the end bar (within
//! kDistributorAtEndBar_m), the flow passes the end bar's width too, at the
//! distributor's friction.
inline constexpr bool DistributorKeepsItsEnd(Int type) {
    return type >= kDistributorDiagonalType && type <= kDistributorCrossFinType;
}
inline constexpr Real kDistributorAtEndBar_m = 0.001;

// `RedistributionCode` of a design stream: it shares its partner's layers
// before its redistribution point, or from the point on; a negative code is
// suspended.
inline constexpr Int kRedistributedBefore = 1;
inline constexpr Int kRedistributedAfter = 2;

// The distributor types of a redistributed stream's two extra ends. The
// redistributor is a diagonal; the intermediate distributor is a side
// half-width type in the design's geometry, unless it takes over the other
// side of the partner's shared distributor (a side-length type, the sign its
// header side), and a side-length type in the design's result records.
inline constexpr Int kRedistributorEndType = kDistributorDiagonalType;
inline constexpr Int kIntermediateEndType = kDistributorSideHalfWidthType;
inline constexpr Int kSharedDistributorType = kDistributorSideLengthType;
inline constexpr Int kIntermediateRecordType = kDistributorSideLengthType;

// `FinTypeCode` of a fin slot, as the fin type data hold it.
inline constexpr Int kFinTypeGenericLayer = 0;  //!< none: a generic layer, or no fin type given
inline constexpr Int kFinTypePlain = 1;
inline constexpr Int kFinTypePerforated = 2;
inline constexpr Int kFinTypeSerrated = 3;  //!< offset strip
inline constexpr Int kFinTypeWavy = 4;

}  // namespace pf
