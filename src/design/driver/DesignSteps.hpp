#pragma once
// The steps of the design program as one table of entry points, which the
// driver calls in its fixed order. Each entry hands its step the stores it
// works on; the tests of the driver replace entries with scripted steps.

#include "design/DesignRunHeader.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! What the driver hands each step: its print control, run status, run stage
//! and design run header, and the words the driver sets for particular steps.
struct DesignRun {
    PrintControl& pc;
    RunStatus& status;
    Int& runStage;
    DesignRunHeader& header;
    //! 2 in every run; below 1 no auxiliary listing and no results file.
    Int outputLevel = 0;
    //! Of the process conditions: 1 errors counted, -1 composite-load output
    //! asked, else 0.
    Int reportFlag = 0;
    //! Of the composite table: 1 when errors are counted, else 0.
    Int errorFlag = 0;
    //! The fin count before the fin selection: the fins the input defined.
    Int savedFinCount = 0;
    //! Of the saved step arrays: 0 or -1.
    Int arraysSelection = 0;
    //! Of the design results and the layout chart: the chosen design's number,
    //! negated when the design options ask for it.
    Int designNumber = 0;
};

using DesignStep = void (*)(DesignRun&);

//! One entry per call of the driver, in the driver's order (the two fin
//! tables are called one after the other).
struct DesignSteps {
    DesignStep startTrace;
    DesignStep writeProcessConditions;
    DesignStep buildCompositeCurves;
    DesignStep allocateLayerSets;
    DesignStep checkRedistribution;
    DesignStep determineSections;
    DesignStep writeCompositeTable;
    DesignStep setBasicParameters;
    DesignStep setDpBasis;
    DesignStep setFinHeights;
    DesignStep selectFinTypes;
    DesignStep setFinPerformance;
    DesignStep setMechanicalSizes;
    DesignStep setStreamCodes;
    DesignStep determineZones;
    DesignStep setHeaderDiameters;
    DesignStep setDistributorTypes;
    DesignStep runIteration;
    DesignStep copyScratchFile;
    DesignStep writeFinCharacteristics;
    DesignStep writeFinPerformanceTable;
    DesignStep writeProfiles;
    DesignStep writeSavedArrays;
    DesignStep writeDesignResults;
    DesignStep writeLayoutChart;
    DesignStep copyDesignToGeometry;
    DesignStep writeResultsFile;
    DesignStep fillFinRecords;
    DesignStep fillResultRecords;
    DesignStep buildLayerTypeElements;
};

//! The steps of this build.
const DesignSteps& BuiltDesignSteps();

}  // namespace pf
