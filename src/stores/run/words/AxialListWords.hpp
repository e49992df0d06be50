#pragma once
// Named words of the axial position lists of the array model: the records of
// the boundaries (`AxialBoundaryRecords`), of the grid points
// (`AxialGridPointRecords`) and of the sides (`SideGridRecords`), and the
// kinds of boundary.

#include "support/Types.hpp"

namespace pf {

// AxialBoundaryRecords(word, boundary).
inline constexpr Int kBoundaryKind = 1;  //!< a `kBoundary...` kind
//! Grid point at the boundary: the first point of the interval that starts
//! there; for the last boundary the last grid point.
inline constexpr Int kBoundaryGridPoint = 2;
inline constexpr Int kBoundaryPointsPerPass = 3;  //!< of the interval that starts there, 0 not fixed

// AxialGridPointRecords(word, grid point).
inline constexpr Int kGridPointBoundary = 1;  //!< boundary at an interval's first and last point, else 0
inline constexpr Int kGridPointInterval = 2;  //!< the boundary interval it belongs to
inline constexpr Int kGridPointSection = 3;   //!< stream-end boundaries at or before its interval
//! The streams present at the point in a simulation, a kCoverage... code (0
//! after the start-up reset).
inline constexpr Int kGridPointCoverage = 4;
inline constexpr Int kGridPointPlot = 5;         //!< point-plot number placed at the point, 0 none
inline constexpr Int kGridPointReportPoint = 6;  //!< report-point number placed at the point, 0 none

// SideGridRecords(word, side): the boundaries nearest the side's inlet and
// outlet reference positions and inner edges, and the grid points there.
inline constexpr Int kSideGridInletReferenceBoundary = 1;
inline constexpr Int kSideGridOutletReferenceBoundary = 2;
inline constexpr Int kSideGridInletInnerBoundary = 3;
inline constexpr Int kSideGridOutletInnerBoundary = 4;
inline constexpr Int kSideGridInletReferencePoint = 5;
inline constexpr Int kSideGridOutletReferencePoint = 6;
inline constexpr Int kSideGridInletInnerPoint = 7;
inline constexpr Int kSideGridOutletInnerPoint = 8;
inline constexpr Int kSideGridCorePoints = 9;  //!< grid points over its core stretch, or per pass

// Coverage codes (kGridPointCoverage).
inline constexpr Int kCoverageNone = 0;  //!< no stream: the position receives no heat leak
inline constexpr Int kCoverageHotOnly = 1;
inline constexpr Int kCoverageColdOnly = 2;
inline constexpr Int kCoverageBoth = 3;

// Boundary kinds (kBoundaryKind). Stream-end boundaries start new sections.
inline constexpr Int kBoundaryZoneEdge = 1;         //!< edge of a zone element or a subdivision point
inline constexpr Int kBoundaryHardwayZoneEdge = 2;  //!< zone edge at or next to a hardway zone
inline constexpr Int kBoundaryInnerEdge = 3;        //!< inner edge of a side's end element
inline constexpr Int kBoundaryReference = 4;        //!< reference position of a side end
inline constexpr Int kBoundaryStreamEnd = 5;        //!< reference position of a stream distributor or header end

}  // namespace pf
