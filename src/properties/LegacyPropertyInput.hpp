#pragma once
// The legacy data-set path of the property package: the property input taken
// straight from the property input store into the property work arrays,
// checked, completed and prepared set by set. The package driver takes this
// path only when its input path word is 2.

#include "properties/PropertyPackageJob.hpp"
#include "properties/PropertyPackageMessages.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Loads the stream and component property input of the streams in use
//! (inUse, per stream) at the stream property pressures [Pa]; `option` is the
//! job's legacy option word, `streamCount` the run's streams.
void LoadLegacyPropertyInput(PropertyPrintContext& context, IntArray1<20>& inUse, Int option, Int streamCount,
                             RealArray1<20>& pressures, RunStatus& status);

//! Checks every loaded data set.
void CheckPropertyDataSets(PropertyPrintContext& context, PropertyPackageJob& job, RunStatus& status);

//! Completes the constants of every component; sets reportFlags(c) to 1 for a
//! component whose full data are to be reported.
void CompleteComponentConstants(PropertyPrintContext& context, IntArray1<20>& reportFlags, RunStatus& status);

//! Prepares data set `set` of `stream` from the streams' in-use flags,
//! composition columns (component, stream) and property pressures [Pa].
void PrepareStreamDataSet(PropertyPrintContext& context, Int stream, Int set, IntArray1<20>& inUse,
                          RealArray2<20, 20>& compositions, RealArray1<20>& pressures, RunStatus& status);

}  // namespace pf
