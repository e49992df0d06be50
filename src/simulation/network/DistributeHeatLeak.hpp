#pragma once
// The exchanger's heat leak spread along the axial positions of the grid.

namespace pf {

//! Fills the heat leak per unit length [W/m] (`kAxialStationHeatLeak`) of
//! every axial position: the heat leak `Aoption` item 1 [W] enters through the
//! outer surface of the exchangers in parallel (perimeter Pm = 2 (effective
//! width + stack height) x exchangers in parallel) with a flux that varies
//! linearly from f q0 at the first position to (2 - f) q0 at the last
//! (q0 = Q / (Pm L), L the grid's length, f the uniformity, `Aoption` item 2),
//! 0 where no stream is present; when |Q| > 0.1 W the values are scaled so
//! that their trapezoid integral over the positions is Q. A grid of one
//! position (or without an outer surface), and one whose profile integrates
//! to 0 (no position covered), gets 0 everywhere: there is nothing to spread
//! the leak over, and nothing is divided by 0.
void DistributeHeatLeak();

}  // namespace pf
