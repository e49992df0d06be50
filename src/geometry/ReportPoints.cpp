// The report points of a layer-by-layer simulation: the parting sheets whose
// wall temperatures are plotted across the stack, a coarse set of report
// points along the length (one every fifth of it) and a finer set of point
// plots whose density the metal-temperature output option selects. Each is
// placed on the axial grid point nearest its target position.
#include <algorithm>
#include <cmath>

#include "geometry/GeometryPreprocessing.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/simulation/ReportPointWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

// Point-plot density codes (Calc_OutputMetalTemperatures): a tenth, a
// twentieth, a fiftieth or a ninetieth of the length, or every grid point.
constexpr Int kDensityTwentieths = 2;
constexpr Int kDensityFiftieths = 3;
constexpr Int kDensityNinetieths = 4;
constexpr Int kDensityEveryPoint = 5;
constexpr Int kMostPointsForEveryPoint = 91;

Int RoundHalfAway(Real x) { return static_cast<Int>(std::round(x)); }

//! Places the next target of one kind (record word `word`) when grid point p
//! has reached it: on p or on the point before, whichever lies nearer (the
//! point before on a tie, unless it already holds one of this kind).
void PlaceTarget(Int p, Int word, Real step, Real& target, Int& counter) {
    ArrayModel& am = arrayModel;
    const Real x = am.AxialGridPositions(p);
    if (x < target) return;
    ++counter;
    const Real previous = am.AxialGridPositions(p - 1);
    if (x - target < target - previous || am.AxialGridPointRecords(word, p - 1) > 0)
        am.AxialGridPointRecords(word, p) = counter;
    else
        am.AxialGridPointRecords(word, p - 1) = counter;
    target += step;
}

}  // namespace

void SelectReportPoints() {
    ArrayModel& am = arrayModel;
    SimulationResults& sr = simulationResults();
    const Int N = am.IgeomPF(kIgeomPFPatternLayers) + 1;  // parting sheets
    if (am.Ioption(kIoptionCalculationMode) != kCalculationModeMultiLayer) return;

    if (N <= kMaxWallPlots) {
        for (Int i = 1; i <= N; ++i) sr.ReportPointSet(i) = i;
    } else {
        const Real step = 0.1 * static_cast<Real>(N);
        sr.ReportPointSet(1) = 1;
        for (Int i = 1; i <= kMaxWallPlots - 1; ++i)
            sr.ReportPointSet(i + 1) = RoundHalfAway(static_cast<Real>(i) * step);
    }
    sr.ReportPointCounts(kReportCountWallPlots) = std::min(N, kMaxWallPlots);

    const Int G = gridCounts.words(kGridAxialPoints);
    if (G < 1 || G > ArrayModel::MaxAxialPoints) return;  // no axial grid
    Int c = am.Ioption(kIoptionMetalTemperatureOutput);
    if (c == kDensityEveryPoint && G > kMostPointsForEveryPoint) c = kDensityNinetieths;
    const Real L = am.AxialGridPositions(G) - am.AxialGridPositions(1);
    Real plotStep = 0.1 * L;
    if (c == kDensityTwentieths) plotStep = 0.05 * L;
    if (c == kDensityFiftieths) plotStep = 0.02 * L;
    if (c == kDensityNinetieths) plotStep = L / 90.0;
    const Real reportStep = 0.2 * L;

    Int plots = 1, reports = 1;
    am.AxialGridPointRecords(kGridPointPlot, 1) = 1;
    am.AxialGridPointRecords(kGridPointReportPoint, 1) = 1;
    Real plotTarget = am.AxialGridPositions(1) + plotStep;
    Real reportTarget = am.AxialGridPositions(1) + reportStep;
    for (Int p = 2; p <= G - 1; ++p) {
        am.AxialGridPointRecords(kGridPointPlot, p) = 0;
        am.AxialGridPointRecords(kGridPointReportPoint, p) = 0;
        if (c == kDensityEveryPoint)
            am.AxialGridPointRecords(kGridPointPlot, p) = p;
        else
            PlaceTarget(p, kGridPointPlot, plotStep, plotTarget, plots);
        PlaceTarget(p, kGridPointReportPoint, reportStep, reportTarget, reports);
    }
    if (c == kDensityEveryPoint) plots = G - 1;
    am.AxialGridPointRecords(kGridPointPlot, G) = plots + 1;
    am.AxialGridPointRecords(kGridPointReportPoint, G) = reports + 1;

    for (Int p = 1; p <= G; ++p) {
        const Int j = am.AxialGridPointRecords(kGridPointPlot, p);
        const Int k = am.AxialGridPointRecords(kGridPointReportPoint, p);
        if (j != 0) sr.ReportPointSet(kPointPlotGridEntry + j) = p;
        if (k != 0) {
            sr.ReportPointSet(kReportPointGridEntry + k) = p;
            sr.ReportPointSet(kReportPointPlotEntry + k) = std::max<Int>(j, 1);
        }
    }
    sr.ReportPointCounts(kReportCountReportPoints) = am.AxialGridPointRecords(kGridPointReportPoint, G);
    sr.ReportPointCounts(kReportCountPointPlots) = am.AxialGridPointRecords(kGridPointPlot, G);
}

}  // namespace pf
