#pragma once
// The design program: the driver that runs every design step in its fixed
// order, reporting its progress to the host and stopping early after the
// steps whose errors would make the later ones meaningless.

#include "design/DesignArrays.hpp"
#include "design/driver/DesignSteps.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! The whole design program with the steps of this build: stream analysis,
//! geometry set-up, sizing, reports and hand-over of the chosen design.
//! `streamSides` receives each stream's side (1 hot, 0 cold, -1 not present)
//! from the design's heat balance; `runStage` is 3 while the steps before the
//! sizing run (and at every early stop), 4 from the sizing on. Errors are
//! counted in the run status.
void RunDesignCalculation(PrintControl& pc, Int outputLevel, DesignStreamInts& streamSides, Int& runStage,
                          RunStatus& status);

//! The same through a table of steps: `RunDesignCalculation` passes the
//! steps of this build. In order:
//! - the program name "ZEBL1" and program code 4; in a later run of a deck
//!   after a design run that traced, the 80-column unit is turned off (its
//!   word negated) with its trace;
//! - progress "VY3", run stage 3, the design trace; results warnings count from
//!   here; the report flag (1 errors counted, -1 composite-load output asked,
//!   else 0); the process conditions; a stop when errors are counted;
//! - the heat balance and composite curves; the stream sides to the caller;
//!   layer sets, redistribution, sections; the composite table (error flag 1
//!   when errors are counted); a stop when errors are counted;
//! - progress "VY4"; results warnings count from here; basic design parameters,
//!   pressure-drop basis, fin heights; the fin count before the fin selection
//!   kept; fin types, then a stop when errors are counted; fin performance data
//!   for the kept fin count, then a stop when errors are counted;
//! - the cap-sheet thickness of the input; mechanical sizes, design stream
//!   codes, zones (with longitudinal conduction), header diameters,
//!   distributor types;
//! - progress "VY5", run stage 4, the step arrays' case words; the sizing
//!   iteration; design status word 3 := the chosen case;
//! - progress "VY6"; the scratch file onto the auxiliary listing, which becomes
//!   the third report unit (0 when the output level is below 1); fin tables
//!   (on request, with a printer unit); profiles; saved step arrays (on
//!   request); design results and stream layout chart (design options 1 or
//!   less: the chosen design's number, 2: that number negated, more: neither);
//!   hand-over of the design; results file (output level above 0); fin
//!   records; result records; layer types and their elements.
//! A stop returns at once with the run stage at 3. Errors of every other step,
//! the sizing iteration's included, do not stop the design.
void RunDesignSteps(const DesignSteps& steps, PrintControl& pc, Int outputLevel, DesignStreamInts& streamSides,
                    Int& runStage, RunStatus& status);

}  // namespace pf
