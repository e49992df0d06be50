#pragma once
// The sizing iteration of a design: pass after pass over candidate designs
// until one meets the duty within the size and pressure-drop limits. Each
// pass sizes one arrangement of exchangers in parallel; inside it each
// iteration repeats the layer counts, nozzles and end losses until the end
// losses settle, sizes the core along the composite curves, applies the
// layer-count rules and tests the stop rules. The end of a pass judges and
// saves the candidate; the review after the last pass chooses among them.

#include "design/DesignArrays.hpp"
#include "design/DesignRunHeader.hpp"
#include "design/sizing/SizeAlongExchanger.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! What the iteration hands each of its sub-steps.
struct DesignIterationCall {
    PrintControl& pc;
    Int traceUnit;
    const DesignStreamReals& allowedPressureDrop;
    const DesignStreamReals& inletPressure;
    const DesignStreamReals& massFlow;
    RunStatus& status;
};

//! The sub-steps of the iteration, in the order of one iteration, then the
//! two of the end of a pass. Each works on the design's stores and the
//! iteration state; the tests replace them with scripted steps.
struct DesignIterationSteps {
    using Step = void (*)(DesignIterationCall&);
    Step combineLayers;       //!< layer counts, width and stack height
    Step sumHeatLoads;        //!< layer-set heat loads and double banking
    Step sizeNozzles;         //!< headers, nozzles and end lengths
    Step distributorLengths;  //!< distributor geometry of the block
    Step endLosses;           //!< header, distributor and nozzle losses
    Step sizeCore;            //!< the core sizing pass along the exchanger
    Step splitSeries;         //!< the split into exchangers in series
    Step layerCountRules;     //!< outcome and the next width targets
    Step concludePass;        //!< judgement and the next arrangement
    //! Saves the design in hand as case `NextCaseNumber`, or restores case 1
    //! when the case number it is given is -1.
    void (*saveOrRestore)(DesignIterationCall&, Int caseNumber);
};

//! The engine's own sub-steps.
const DesignIterationSteps& BuiltDesignIterationSteps();

//! The engine's core sizing step (`sizeCore`) with the local evaluations
//! made by `evaluate`: one sizing pass along the exchanger of the iteration
//! state's next case, with the design's flow and area factors.
void SizeDesignCoreWith(LocalEvaluator evaluate, DesignIterationCall& c);

//! Sizes the exchanger and writes the chosen design case into the header.
void RunDesignIteration(PrintControl& pc, Int traceUnit, const DesignStreamReals& allowedPressureDrop,
                        const DesignStreamReals& inletPressure, const DesignStreamReals& massFlow,
                        DesignRunHeader& header, RunStatus& status);

//! The same with the given sub-steps.
void RunDesignIterationWith(const DesignIterationSteps& steps, PrintControl& pc, Int traceUnit,
                            const DesignStreamReals& allowedPressureDrop, const DesignStreamReals& inletPressure,
                            const DesignStreamReals& massFlow, DesignRunHeader& header, RunStatus& status);

}  // namespace pf
