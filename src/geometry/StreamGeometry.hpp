#pragma once
// The heat-transfer surfaces of the stream sides, which the stream geometry
// (`PrepareStreamGeometry`, GeometryPreprocessing.hpp) computes last.

namespace pf {

//! Per element of every side the plan areas and fin surfaces of one layer
//! (`LayerElementGeometry`); per side and per stream the surfaces of the zone,
//! end and redistributor elements, and the primary and secondary surfaces of
//! the zones, these two per stream of all exchangers in parallel.
void ComputeSideSurfaces();

}  // namespace pf
