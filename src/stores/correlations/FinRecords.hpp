#pragma once
// The fin records: the derived geometry of the fin in each of the 20 fin
// slots, which every thermal-hydraulic calculation reads. Lengths in m,
// frequencies in fins per m, perimeters per unit width dimensionless, areas per
// unit width in m.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! One fin slot's record.
struct FinRecord {
    Real height = NotGivenReal;                //!< fin height H [m]
    Real thickness = NotGivenReal;             //!< fin thickness t [m]
    Real frequency = NotGivenReal;             //!< fins per m
    Real porosity = NotGivenReal;              //!< open fraction of a perforated fin
    Real serrationLength = NotGivenReal;       //!< [m]
    Real flowPathLengthFactor = NotGivenReal;  //!< generic layers only
    Int finTypeCode = 0;                       //!< a `FinTypeCode`
    Int layerInternalsCode = 0;                //!< 1 fin, 2 and 3 generic layers
    Int finCodeNumber = 0;
    Int metalCode = 0;  //!< a `MetalCode`
    Int hardwayDataFlag = 0;
    Real prandtlCorrectionWeight = NotGivenReal;
    Real primaryPerimeter = NotGivenReal;    //!< P1 per unit width
    Real secondaryPerimeter = NotGivenReal;  //!< P2 per unit width
    Real channelAspectRatio = NotGivenReal;
    Real blockageFraction = NotGivenReal;
    Real freeFlowArea = NotGivenReal;       //!< per unit width [m]
    Real hydraulicDiameter = NotGivenReal;  //!< [m]
    Real clearHeight = NotGivenReal;        //!< H - t [m]
    Real holeDiameter = NotGivenReal;       //!< [m]
    Real hardwayPerimeterRatio = NotGivenReal;
    Real hardwayFreeFlowArea = NotGivenReal;       //!< per unit width [m]
    Real hardwayHydraulicDiameter = NotGivenReal;  //!< [m]
    Real holesPerLength = NotGivenReal;            //!< [1/m]
};

struct FinRecords {
    static constexpr Int Slots = kFinSlotCapacity;
    Array1<FinRecord, Slots> records{};
};

extern FinRecords finRecords;

//! Clears one fin record to its initial values, except the flow-path length
//! factor, the layer internals code, the channel aspect ratio and the clear
//! height, which keep their values (every fill of a record writes them).
void ClearFinRecord(FinRecord& record);

//! A layer's fin record: the fin record of the layer's fin with the layer's
//! own values beside it, and the fin's perimeters as the layer's double
//! banking shares them out.
struct LayerFinRecord {
    FinRecord fin{};
    Real valueA = NotGivenReal;                //!< the builder's first value, kept as given
    Real valueB = NotGivenReal;                //!< its second
    Real valueC = NotGivenReal;                //!< its third
    Real doubleBankedFraction = NotGivenReal;  //!< 0 to 2
    Real sineOfSecondAngle = NotGivenReal;
    Int code = 0;                            //!< the builder's code, kept as given
    Real primaryPerimeter = NotGivenReal;    //!< P1 per unit width after double banking
    Real secondaryPerimeter = NotGivenReal;  //!< P2 per unit width after double banking
    Real productAB = NotGivenReal;           //!< valueA x valueB
    Real hydraulicDiameter = NotGivenReal;   //!< the fin's [m]
    Real freeFlowArea = NotGivenReal;        //!< the fin's, per unit width [m]
    Real perimeterSum = NotGivenReal;        //!< the double-banked P1 plus the fin's own P2
    Real fixedTwo = NotGivenReal;            //!< 2.0 once built
    Real sineOfFirstAngle = NotGivenReal;
};

//! Clears a layer's fin record: its fin record as `ClearFinRecord` clears
//! one, every other value to its initial value.
void ClearLayerFinRecord(LayerFinRecord& record);

}  // namespace pf
