#pragma once
// Named places of the `ReportPointSet` and words of the `ReportPointCounts` of
// the simulation results. Only the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

// ReportPointSet: the wall plots from entry 1; per report point k its
// point-plot number at kReportPointPlotEntry + k and its grid point at
// kReportPointGridEntry + k; per point plot j its grid point at
// kPointPlotGridEntry + j.
inline constexpr Int kMaxWallPlots = 11;
inline constexpr Int kReportPointPlotEntry = 12;
inline constexpr Int kReportPointGridEntry = 20;
inline constexpr Int kPointPlotGridEntry = 28;
// ReportPointCounts.
inline constexpr Int kReportCountWallPlots = 1;
inline constexpr Int kReportCountReportPoints = 2;
inline constexpr Int kReportCountPointPlots = 3;
// The integers of the largest temperature difference between adjacent layers
// (its reals are in `LargestLayerDifference`).
inline constexpr Int kReportCountMaxDTlayer2 = 4;   //!< `ExchCalc_MaxDTlayer2`: stack position of the second layer
inline constexpr Int kReportCountMaxDTpoint = 5;    //!< `ExchCalc_MaxDTpoint`: axial position number
inline constexpr Int kReportCountMaxDTstream1 = 6;  //!< `ExchCalc_MaxDTstream1`
inline constexpr Int kReportCountMaxDTstream2 = 7;  //!< `ExchCalc_MaxDTstream2`

}  // namespace pf
