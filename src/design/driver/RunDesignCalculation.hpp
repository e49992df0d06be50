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
//! steps of this build.
//!  1. Program name "ZEBL1", program code 4.
//!  2. In a later run of a deck after a design run that traced, the 80-column
//!     unit is turned off (word 2 negated) with its trace.
//!  3. Progress "VY3"; 4. run stage 3; 5. the design trace (action 4);
//!  6. results warnings count from here; 7. the report flag (1 errors counted,
//!     -1 composite-load output asked, else 0); 8. process conditions;
//!  9. stop when errors are counted;
//! 10. heat balance and composite curves; 11. the stream sides to the caller;
//! 12. layer sets; 13. redistribution; 14. sections; 15. composite table
//!     (error flag 1 when errors are counted); 16. stop when errors are counted;
//! 17. progress "VY4"; 18. results warnings count from here;
//! 19. basic design parameters; 20. pressure-drop basis; 21. fin heights;
//! 22. the fin count before the fin selection kept; 23. fin types;
//! 24. stop when errors are counted; 25. fin performance data;
//! 26. stop when errors are counted;
//! 27. the cap-sheet thickness of the input; 28. mechanical sizes;
//! 29. design stream codes; 30. zones (with longitudinal conduction);
//! 31. header diameters; 32. distributor types; 33. progress "VY5";
//! 34. run stage 4; 35. the step arrays' case words; 36. sizing iteration;
//! 37. design status word 3 := the chosen case; 38. progress "VY6";
//! 39. the scratch file onto the auxiliary listing; 40. the third report unit
//!     becomes the auxiliary listing (0 when the output level is below 1);
//! 41. fin tables (on request, with a printer unit); 42. profiles;
//! 43. saved step arrays (on request); 44. design results and 45. stream
//!     layout chart (design options 1 or less: the chosen design's number,
//!     2: that number negated, more: neither); 46. hand-over of the design;
//! 47. results file (output level above 0); 48. fin records; 49. result
//!     records; 50. layer types and their elements.
//! A stop returns at once with the run stage at 3. Errors of every other step,
//! the sizing iteration's included, do not stop the design.
void RunDesignSteps(const DesignSteps& steps, PrintControl& pc, Int outputLevel, DesignStreamInts& streamSides,
                    Int& runStage, RunStatus& status);

}  // namespace pf
