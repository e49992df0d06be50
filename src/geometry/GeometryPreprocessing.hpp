#pragma once
// Geometry preprocessing of a simulation run and the transfer of the checked
// input into the calculation stores.

#include "properties/legacy/FindAndDecodePropertySet.hpp"
#include "stores/Capacities.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"

namespace pf {

void PrepareSideLayout(RunStatus& status);
void BuildAxialPositionLists(RunStatus& status);
void PrepareStreamGeometry(RunStatus& status);
void SelectReportPoints();
void PrepareBlockGeometry();
//! ProgramCode is in-out.
void TransferInputToCalculation(Int& programCode);
//! Completes the distributor records of a simulation run after the transfer:
//! pad fin data, adjacent main fins, pad regions, stacked heights, flow areas
//! and layer shares; the distributor geometry's warnings are printed on the
//! run's report units.
void PrepareDistributorGeometry(RunStatus& status);
void TransferDesignInputToCalculation(Int& programCode);
//! The design's main fins along the composite curves and the hard-way fins of
//! the streams (`DesignStreamCodes`), once the mechanical sizes are set and the
//! composite curves exist. mainFinCount: per stream its preset main fins.
void SetDesignStreamCodes(const IntArray1<kStreamCapacity>& mainFinCount);

//! The property package's set-up for the run. propertyPressures are the 20
//! pressures of the deck reader's state; `bankFiler` is the input deck's line
//! filer, through which the package re-reads the bank entries a data set or
//! component set names.
void SetUpStreamProperties(PrintControl& pc, Int& scratchUnit, const FixedText<5>& programName, Int& propertyOutputMode,
                           Int& reportUnitSystem, RealArray1<kStreamCapacity>& propertyPressures,
                           PropertyLineFiler& bankFiler, RunStatus& status);

}  // namespace pf
