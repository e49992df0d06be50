#pragma once
// The calculation options: the run's control words that the transfer of the
// checked input fills and the run driver and the design read.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct CalculationOptions {
    Real ConvergenceParameter = NotGivenReal;
    //! 1 DESIG, 2 SIMUL, 3 CHECK, 4 TSFLO, 5 LENGT; set by the deck reader or the transfer.
    Int RunType = 0;
    Int DistributorCalculation = 0;
    Int ThermosiphonOption = 0;
    Int LongitudinalConduction = 0;
    Int ThermosiphonCalculationCode = 0;
    //! Input listing, arrays, temperatures, metal, distributors, detail.
    IntArray1<6> OutputFlags{};
    Int PropertyOutputMode = 0;
    //! The `UnitSystemCode` of the printed reports.
    Int ReportUnitSystem = 0;
    Int MultipleThermosiphonFlag = 0;
    Int NumberOfCalculationSteps = 0;
    Int NumberOfIterations = 0;
    //! Three tables, entry s of each the index of stream s.
    IntArray2<kStreamCapacity, 3> StreamIndexTables{};
};

// Words of `OutputFlags`.
//! "OUTPUT FLAG (ARRAYS)": in a design 1 prints the saved step arrays of every
//! case, 2 those selected by the report; 0 in a design run from the host.
inline constexpr Int kOutputFlagArrays = 2;
//! "OUTPUT FLAG (TEMPS)": the temperature and pressure profiles report.
inline constexpr Int kOutputFlagTemperatures = 3;
//! "OUTPUT FLAG (METAL)": 3 writes the metal temperatures along the
//! exchanger of the multi-layer program into the results file.
inline constexpr Int kOutputFlagMetal = 4;
inline constexpr Int kMetalTemperaturesAlongExchanger = 3;
inline constexpr Int kOutputFlagDistributors = 5;

extern CalculationOptions calculationOptions;

}  // namespace pf
