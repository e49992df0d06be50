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

//! One entry per call of the driver, in the driver's order.
struct DesignSteps {
    DesignStep startTrace;                //!< step 5
    DesignStep writeProcessConditions;    //!< step 8
    DesignStep buildCompositeCurves;      //!< step 10
    DesignStep allocateLayerSets;         //!< step 12
    DesignStep checkRedistribution;       //!< step 13
    DesignStep determineSections;         //!< step 14
    DesignStep writeCompositeTable;       //!< step 15
    DesignStep setBasicParameters;        //!< step 19
    DesignStep setDpBasis;                //!< step 20
    DesignStep setFinHeights;             //!< step 21
    DesignStep selectFinTypes;            //!< step 23
    DesignStep setFinPerformance;         //!< step 25
    DesignStep setMechanicalSizes;        //!< step 28
    DesignStep setStreamCodes;            //!< step 29
    DesignStep determineZones;            //!< step 30
    DesignStep setHeaderDiameters;        //!< step 31
    DesignStep setDistributorTypes;       //!< step 32
    DesignStep runIteration;              //!< step 36
    DesignStep copyScratchFile;           //!< step 39
    DesignStep writeFinCharacteristics;   //!< step 41
    DesignStep writeFinPerformanceTable;  //!< step 41
    DesignStep writeProfiles;             //!< step 42
    DesignStep writeSavedArrays;          //!< step 43
    DesignStep writeDesignResults;        //!< step 44
    DesignStep writeLayoutChart;          //!< step 45
    DesignStep copyDesignToGeometry;      //!< step 46
    DesignStep writeResultsFile;          //!< step 47
    DesignStep fillFinRecords;            //!< step 48
    DesignStep fillResultRecords;         //!< step 49
    DesignStep buildLayerTypeElements;    //!< step 50
};

//! The steps of this build: those built, and for the others stand-ins that
//! raise NotAvailable.
const DesignSteps& BuiltDesignSteps();

}  // namespace pf
