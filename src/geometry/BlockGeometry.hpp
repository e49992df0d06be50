#pragma once
// The metal cross-sections of the exchanger block, which the block geometry
// (`PrepareBlockGeometry`, GeometryPreprocessing.hpp) computes.

namespace pf {

//! Writes the sheet and side-bar metal cross-section, the fin metal
//! cross-section of all layers (one exchanger) and, for longitudinal-conduction
//! options 1 and 2, the conducting cross-section of all exchangers in parallel
//! into the array model's exchanger-block geometry [m2].
void ComputeBlockCrossSections();

}  // namespace pf
