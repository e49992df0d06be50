#include "stores/correlations/FinRecords.hpp"

namespace pf {

FinRecords finRecords;

void ClearFinRecord(FinRecord& record) {
    record.height = NotGivenReal;
    record.thickness = NotGivenReal;
    record.frequency = NotGivenReal;
    record.porosity = NotGivenReal;
    record.serrationLength = NotGivenReal;
    record.finTypeCode = 0;
    record.finCodeNumber = 0;
    record.metalCode = 0;
    record.hardwayDataFlag = 0;
    record.prandtlCorrectionWeight = NotGivenReal;
    record.primaryPerimeter = NotGivenReal;
    record.secondaryPerimeter = NotGivenReal;
    record.blockageFraction = NotGivenReal;
    record.freeFlowArea = NotGivenReal;
    record.hydraulicDiameter = NotGivenReal;
    record.holeDiameter = NotGivenReal;
    record.hardwayPerimeterRatio = NotGivenReal;
    record.hardwayFreeFlowArea = NotGivenReal;
    record.hardwayHydraulicDiameter = NotGivenReal;
    record.holesPerLength = NotGivenReal;
}

}  // namespace pf
