#pragma once
// Loading and checking the property input of a run on the store path: the
// stream data sets and the component sets of the property input store go,
// checked and in SI, into the property input tables and the data set input
// store.

#include "properties/PropertyPackageMessages.hpp"
#include "stores/Capacities.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Loads and checks every stream data set. unitSystems are the
//! `UnitSystemCode`s of the 40 sets' input; pressures the caller's 20 stream
//! property pressures [Pa].
void LoadStreamPropertyInput(PropertyPrintContext& context, IntArray1<kDataSetCapacity>& unitSystems,
                             RealArray1<kStreamCapacity>& pressures, RunStatus& status);

//! Loads and checks every component set; the run's temperature range [K]
//! bounds the component tables.
void LoadComponentInput(PropertyPrintContext& context, IntArray1<kDataSetCapacity>& unitSystems, Real lowTemperature_K,
                        Real highTemperature_K, RunStatus& status);

}  // namespace pf
