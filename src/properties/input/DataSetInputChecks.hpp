#pragma once
// The checks of the raw stream property input on the store path: the header
// items of every data set and stream with the streams' pressure levels and
// component lists, and the point columns of one data set (which lines are
// given, the point order, the phase ranges and the boundary points).

#include "properties/PropertyPackageMessages.hpp"
#include "stores/Capacities.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Gathers every data block of the property input tables into its data set's
//! line table, gives each stream its run of consecutive data sets, checks the
//! header items of every set (stream number, pressure level) and the stream
//! items of each stream's first set, compares the levels with the stream's
//! run pressure (WARNING P54, ERROR P53) and checks and normalises the
//! component lists of the first two streams that give one. A stream whose data
//! sets are split by another stream's is ERROR P51; a stream without data sets
//! is message 801; a third stream with a component list is an error on its
//! item 304.6. unitSystems: the 40 sets' unit system codes; pressures: the
//! run pressure of each stream [Pa]. The context's unit system is not changed;
//! the P-messages keep its page state.
void CheckDataSetInput(PropertyPrintContext& context, const IntArray1<kDataSetCapacity>& unitSystems,
                       const RealArray1<kStreamCapacity>& pressures, RunStatus& status);

//! Checks the point columns of data set `set`, position `position` (from 1)
//! of `stream`: completes the temperature and quality lines of single-phase
//! input, sorts the curve points by enthalpy (two-phase, or every point with
//! an enthalpy) or by temperature, removes missing and repeated points and
//! the interior two-phase points of a pure component (message 810), sets the
//! set's phase code, point counts, point order, phase ranges and the bubble
//! and dew points its data hold. No usable curve is message 801, a two-phase
//! set of fewer than two points 808; both leave the set's fields at reset.
void CheckDataSetPropertyColumns(Int stream, Int position, Int set, RunStatus& status);

}  // namespace pf
