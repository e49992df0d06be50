#pragma once
// The simulation results' read view: the store's shape and a read-only access
// to it, for code that only reads the results. Code that writes them includes
// `SimulationResults.hpp`, which only the folders the layer table lists may
// include.
//
// The simulation results: the result tables the host reads after a run (first
// index fastest, all indices from 1). Reset with the array model at every
// start-up (`ClearArrayModel`); between start-ups they keep the last run's
// results, which the host's result exchange reads.
//
// The point, axial, layer-point, layer-detail, temperature, result-point and
// iteration-history tables are made on use (ArrayMadeOnUse.hpp): a run touches
// them as far as it writes them, and whatever it leaves unwritten reads as not
// given.
//
// Two layouts are wider than what the host reads: the saved layer and
// parting-sheet temperature tables hold a row per axial grid position (2001),
// of which the result keys read the first 401; and the record of the largest
// layer temperature difference is kept in two parts, its reals in
// `LargestLayerDifference` and its integers in words 4 to 7 of
// `ReportPointCounts`.

#include "stores/SolverVerdict.hpp"
#include "support/ArrayMadeOnUse.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Words of `HeaderNozzleResults`.
inline constexpr Int kNozzleResultLoss = 1;
inline constexpr Int kNozzleResultVelocityHead = 2;
inline constexpr Int kNozzleResultVelocity = 3;
inline constexpr Int kNozzleResultDensity = 4;
//! Ends of `HeaderNozzleResults`.
inline constexpr Int kInletNozzleEnd = 1;
inline constexpr Int kOutletNozzleEnd = 2;

struct StreamLossTableSet {
    //! `EndLossTable` (loss item, end 1 inlet or 2 outlet, geometry side): the
    //! summary loss items (LossItemTable.hpp) of the distributor at each end
    //! of each geometry side, from the latest evaluation of its end point [Pa].
    RealArray3<15, 2, 50> EndLossTable{FillWith, NotGivenReal};
    //! `SectorLossMeans` (loss item, `DistributorLocation` 1 to 4 or 5 the
    //! redistributor's header branch, row): the flow-weighted mean of each loss
    //! item over the sector end records of the location; row the stream at the
    //! inlet and outlet distributors, the distributor set at the others [Pa].
    RealArray3<15, 5, 20> SectorLossMeans{FillWith, NotGivenReal};
    //! `HeaderNozzleResults` (value, end 1 inlet or 2 outlet, stream): 1 the
    //! nozzle pressure change (negative for a loss), 2 the velocity-head
    //! change (positive at the inlet) [Pa], 3 the nozzle velocity [m/s], 4 the
    //! density at the nozzle [kg/m3], by the kNozzleResult... words; the
    //! design's hand-over writes the same table.
    RealArray3<4, 2, 20> HeaderNozzleResults{FillWith, NotGivenReal};
    friend bool operator==(const StreamLossTableSet&, const StreamLossTableSet&) = default;
};

//! The main zig-zag values and their detail rows.
struct ZigZagTables {
    RealArray1<361> values{FillWith, NotGivenReal};
    RealArray2<361, 10> detail{FillWith, NotGivenReal};
    friend bool operator==(const ZigZagTables&, const ZigZagTables&) = default;
};

//! The layer-pattern lines of a run and the layer-type lines.
struct PatternLineTexts {
    Array1<FixedText<360>, 25> patternLines{FillWith, NotGivenText<360>()};
    Array1<FixedText<100>, 21> layerTypeLines{FillWith, NotGivenText<100>()};
    friend bool operator==(const PatternLineTexts&, const PatternLineTexts&) = default;
};

struct SimulationResults {
    static constexpr Int MaxProfilePoints = 2001;
    static constexpr Int ReportPointSetEntries = 2029;

    //! User-provided, so that a reset (which value-initialises the store) gives
    //! the members their initialisers without first zeroing the memory of the
    //! tables made on use, which a run touches only as far as it fills them.
    SimulationResults() {}

    StreamLossTableSet StreamLossTables;
    RealArray2<50, 20> RRstream{FillWith, NotGivenReal};    //!< per stream results
    RealArray3<4, 2, 20> RRpThx{FillWith, NotGivenReal};    //!< result end conditions, as ApThx
    RealArray2<40, 20> RRpressure{FillWith, NotGivenReal};  //!< per stream pressure-drop breakdown
    RealArray1<20> RRexchanger{FillWith, NotGivenReal};     //!< exchanger results
    RealArray3<20, 25, 20> StreamPropertyProfiles{FillWith, NotGivenReal};
    RealArray3<20, 2, 20> StreamEndProperties{FillWith, NotGivenReal};
    RealArray2<20, 21> LayerLoadResults{FillWith, NotGivenReal};
    ArrayMadeOnUse<Real, 15, 2001, 21> LayerPointResults{FillWith, NotGivenReal};
    ArrayMadeOnUse<Real, 40, 2001> ResultPointTable{FillWith, NotGivenReal};
    ArrayMadeOnUse<Real, 25, 2001, 20> StreamPointResults{FillWith, NotGivenReal};
    ArrayMadeOnUse<Real, 20, 2001, 20> StreamAxialResults{FillWith, NotGivenReal};
    //! Streams 17 to 20 of the point and axial tables (index stream - 16).
    ArrayMadeOnUse<Real, 25, 2001, 4> StreamPointResultsContd{FillWith, NotGivenReal};
    ArrayMadeOnUse<Real, 20, 2001, 4> StreamAxialResultsContd{FillWith, NotGivenReal};
    RealArray2<20, 3> ThermosiphonResults{FillWith, NotGivenReal};
    RealArray3<10, 11, 12> PipeworkElementResults{FillWith, NotGivenReal};
    ArrayMadeOnUse<Real, 15, 360, 20> LayerDetailResults{FillWith, NotGivenReal};
    ArrayMadeOnUse<Real, 360, 2001> LayerSavedTemperatures{FillWith, NotGivenReal};
    ArrayMadeOnUse<Real, 361, 2001> PartingSheetTemperatures{FillWith, NotGivenReal};
    RealArray1<2001> PartingSheetDistances{FillWith, NotGivenReal};
    RealArray1<20> LargestLayerDifference{FillWith, NotGivenReal};
    //! Entries 1-11 wall plots, 13-18 point-plot numbers of the report points,
    //! 21-26 grid points of the report points, 29-2029 grid points of the point
    //! plots (entries 12, 19, 20, 27 and 28 separate the four lists).
    IntArray1<ReportPointSetEntries> ReportPointSet{};
    IntArray1<10> ReportPointCounts{};
    ZigZagTables ZigZagResults;
    ArrayMadeOnUse<Real, 3, 5000> IterationHistory{FillWith, NotGivenReal};
    PatternLineTexts PatternLineResults;
    Array1<FixedText<40>, 20> StreamNames{FillWith, NotGivenText<40>()};
    Array1<FixedText<40>, 20> FinNames{FillWith, NotGivenText<40>()};
    Array1<FixedText<360>, 4> FinDataBankName{FillWith, NotGivenText<360>()};
    //! 1 when the run's solve ended without converging: its solution values
    //! then go to the host in error.
    Int SolutionNotConverged = 0;
    //! The verdict of the run's solve: why its last phase ended, with the
    //! figures of the test that decided it (`SolveReason::None` without a solve).
    SolveVerdict Verdict;

    friend bool operator==(const SimulationResults&, const SimulationResults&) = default;
};

//! The store as code that only reads it sees it, built on first use as
//! `simulationResults()`.
const SimulationResults& simulationResultsView();

}  // namespace pf
