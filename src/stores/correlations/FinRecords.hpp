#pragma once
// The fin records: the derived geometry of the fin in each of the 20 fin
// slots, which every thermal-hydraulic calculation reads. Lengths in m,
// frequencies in fins per m, perimeters per unit width dimensionless, areas per
// unit width in m.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! One fin slot's record of 24 words (word numbers in brackets).
struct FinRecord {
    Real height = NotGivenReal;                   //!< [1] fin height H [m]
    Real thickness = NotGivenReal;                //!< [2] fin thickness t [m]
    Real frequency = NotGivenReal;                //!< [3] fins per m
    Real porosity = NotGivenReal;                 //!< [4] open fraction of a perforated fin
    Real serrationLength = NotGivenReal;          //!< [5] [m]
    Real flowPathLengthFactor = NotGivenReal;     //!< [6] generic layers only
    Int finTypeCode = 0;                          //!< [7] a `FinTypeCode`
    Int layerInternalsCode = 0;                   //!< [8] 1 fin, 2 and 3 generic layers
    Int finCodeNumber = 0;                        //!< [9]
    Int metalCode = 0;                            //!< [10] a `MetalCode`
    Int hardwayDataFlag = 0;                      //!< [11]
    Real prandtlCorrectionWeight = NotGivenReal;  //!< [12]
    Real primaryPerimeter = NotGivenReal;         //!< [13] P1 per unit width
    Real secondaryPerimeter = NotGivenReal;       //!< [14] P2 per unit width
    Real channelAspectRatio = NotGivenReal;       //!< [15]
    Real blockageFraction = NotGivenReal;         //!< [16]
    Real freeFlowArea = NotGivenReal;             //!< [17] per unit width [m]
    Real hydraulicDiameter = NotGivenReal;        //!< [18] [m]
    Real clearHeight = NotGivenReal;              //!< [19] H - t [m]
    Real holeDiameter = NotGivenReal;             //!< [20] [m]
    Real hardwayPerimeterRatio = NotGivenReal;    //!< [21]
    Real hardwayFreeFlowArea = NotGivenReal;      //!< [22] per unit width [m]
    Real hardwayHydraulicDiameter = NotGivenReal; //!< [23] [m]
    Real holesPerLength = NotGivenReal;           //!< [24] [1/m]
};

struct FinRecords {
    static constexpr Int Slots = 20;
    Array1<FinRecord, Slots> records{};
};

extern FinRecords finRecords;

//! Clears one fin record to its initial values, except the flow-path length
//! factor, the layer internals code, the channel aspect ratio and the clear
//! height, which keep their values (every fill of a record writes them).
void ClearFinRecord(FinRecord& record);

}  // namespace pf
