#pragma once
// The parts of the design results report: its unit texts and factors, its
// column groups of streams, the stream duty table with its property
// evaluation, and the stream geometry and performance table with its
// per-stream work values.

#include "design/DesignArrays.hpp"
#include "design/handover/FillDesignResultRecords.hpp"
#include "design/report/PropertyTableRows.hpp"
#include "design/setup/ReportTemperatureScale.hpp"
#include "stores/Capacities.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Record.hpp"
#include "support/Types.hpp"

namespace pf {

//! Forms of the lengths, areas and volumes.
inline constexpr Int kReportMetricLengths = 1;  //!< mm, m2, m3
inline constexpr Int kReportInchLengths = 2;    //!< in, ft2, ft3

//! The report's unit texts and factors: a value prints as SI value / factor.
struct DesignReportUnits {
    Int column = 1;  //!< unit system 1 to 3 (4 to 6 folded)
    Int lengthForm = kReportMetricLengths;
    ReportTemperatureScale temperature;
    bool kelvin = false;  //!< temperatures absolute (unit systems 4 to 6)
    FixedText<7> flowLabel, temperatureLabel, pressureLabel, heatLoadLabel;
    FixedText<10> foulingLabel;
    FixedText<5> pressureDropLabel;
    Real massFlow = 1.0, heatLoad = 1.0, fouling = 1.0, pressure = 1.0;
    Real length = 1.0, area = 1.0, volume = 1.0, finFrequency = 1.0;
    Real velocity = 1.0, coefficient = 1.0, weight = 1.0;
};

//! The texts and factors of report unit system 1 to 6.
DesignReportUnits DesignReportUnitsOf(Int unitSystem);

//! Streams `first` to `last` printed side by side; `index` 0 for the first group.
struct ColumnGroup {
    Int first = 1;
    Int last = 0;
    Int index = 0;
    Int Streams() const { return last - first + 1; }
};

//! Phases present at an end of any present stream of a group.
struct GroupPhaseFlags {
    bool liquid = false;
    bool vapour = false;
    bool twoPhase = false;
};

//! An absent stream (direction 0) sets no flag: its vapour mass fractions are
//! never given.
GroupPhaseFlags GroupPhaseFlagsOf(const ColumnGroup& group, const DesignStreamInts& direction);

//! Fills the table with the liquid and vapour properties at each present
//! stream's inlet (inlet temperature and pressure) and outlet (outlet
//! temperature, inlet pressure less the allowed drop); every other place 0.
void EvaluateCaseStreamProperties(Int streamCount, const DesignStreamInts& direction, StreamPropertyTable& table);

//! The stream duty table of one column group: flow, temperatures, pressure,
//! allowed drop, load, fouling and the phase properties at both ends.
void WriteStreamDutyTable(Int unit, const ColumnGroup& group, const DesignReportUnits& units,
                          const StreamPropertyTable& table, const GroupPhaseFlags& phases);

//! The per-stream values of the geometry and performance table of one case.
struct StreamGeometryWork {
    using PerStream = RealArray1<kStreamCapacity>;
    IntArray1<kStreamCapacity> mainStream{};
    bool layerSharing = false;
    bool actualFractions = true;
    Array1<FixedText<9>, kStreamCapacity> directionText{};
    Array1<FixedText<11>, kStreamCapacity> pressureDropType{};
    PerStream gravityChange{}, totalChange{};
    RealArray2<kStreamCapacity, 4> actualFraction{};
    PerStream frictionMainFin{}, gravityMainFin{};
    RealArray2<kStreamCapacity, 2> frictionDistributor{}, gravityDistributor{};
    PerStream extraDistributor{};
    //! The share of the allowed drop that each end's distributor friction
    //! takes (`StrmDp_InletDistributorFriction`, `StrmDp_OutletDistributorFriction`).
    RealArray2<kStreamCapacity, 2> distributorShare{};
    //! The heat-weighted means the keys carry: `Strm_DeltaTmean`,
    //! `Strm_MeanHTC`, `Strm_MeanFinEfficiency`.
    PerStream meanDeltaT{};
    PerStream meanCoefficient{};
    PerStream meanFinEfficiency{};
    PerStream layerLoadRatio{};
    RealArray2<kStreamCapacity, 2> headerDimension{};
    Array1<FixedText<5>, kStreamCapacity> mainFinText{}, distributorFinText{};
};

//! The report's arguments that the work values read.
struct StreamLayoutArgs {
    Real orientation = 0.0;
    const DesignStreamInts& direction;
    const DesignStreamInts& hotCold;
    const DesignStreamInts& layerSet;
};

//! The results of each stream of the case as its keys carry them.
using CaseStreamResultSet = Array1<CaseStreamResults, kStreamCapacity>;

//! The work values of the case's streams; the pressure changes, distributor
//! shares and heat-weighted means as `results` (the keys') give them.
void ComputeStreamGeometryWork(const DesignCase& dc, Int streamCount, const StreamLayoutArgs& args,
                               const CaseStreamResultSet& results, StreamGeometryWork& work);

//! The stream geometry and performance table of one column group; `thirdUnit`
//! when it goes to the third report unit.
void WriteStreamGeometryTable(Int unit, bool thirdUnit, const ColumnGroup& group, const DesignCase& dc,
                              const DesignReportUnits& units, const StreamGeometryWork& work,
                              const GroupPhaseFlags& phases, const DesignStreamInts& direction);

}  // namespace pf
