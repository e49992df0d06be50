#pragma once
// The job of one run of the property package: twenty words the stream property
// set-up fills (all zero before it does) and the package driver reads; words
// 9, 10, 15, 19 and 20 are not used.

#include "support/FixedArray.hpp"

namespace pf {

using PropertyPackageJob = IntArray1<20>;

inline constexpr Int kJobPrinterUnit = 1;  //!< the run's printer unit
inline constexpr Int kJobColumnUnit = 2;   //!< the run's 80-column unit, not below 0
inline constexpr Int kJobLinesPerPage = 3;
//! 1 the report on the run's printer unit with the run's page counters, 2 on
//! the package's own report unit, 3 the message summary only (scratch unit).
inline constexpr Int kJobPrintMode = 4;
inline constexpr Int kJobUnitSystem = 5;   //!< `UnitSystemCode` of the reports, 1 to 6
inline constexpr Int kJobStreamCount = 6;  //!< 0 or above 20 counts as 20
//! 1: stream i takes the caller's input column 21 - i (reverse order).
inline constexpr Int kJobReverseOrder = 7;
inline constexpr Int kJobRunNumber = 8;
//! Line counter and page number: read at the start and written back at the
//! end in print mode 1.
inline constexpr Int kJobLineCount = 11;
inline constexpr Int kJobPageNumber = 12;
//! Default liquid surface tension [dyne/cm] used when a set is finished; 0 none.
inline constexpr Int kJobDefaultSurfaceTension = 13;
inline constexpr Int kJobLegacyOption = 14;  //!< handed to the legacy loader
inline constexpr Int kJobHostMode = 16;      //!< the value of `HostModeFlag`
inline constexpr Int kJobInputPath = 17;     //!< the requested `PropertyInputPath`
//! Two-liquid viscosity mixing option (0 its default method).
inline constexpr Int kJobTwoLiquidViscosity = 18;

// Print modes (kJobPrintMode).
inline constexpr Int kPrintOnRunPrinter = 1;
inline constexpr Int kPrintOnOwnUnit = 2;
inline constexpr Int kPrintSummaryOnly = 3;

}  // namespace pf
