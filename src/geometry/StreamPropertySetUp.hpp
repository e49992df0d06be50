#pragma once
// The property set-up of a run: the table pressure of each stream and the
// temperature range of all property tables, the property package's job, one
// run of the package and the copy of its report onto the run's units. The run
// driver enters through `SetUpStreamProperties` (GeometryPreprocessing.hpp).

#include "properties/legacy/FindAndDecodePropertySet.hpp"
#include "stores/Capacities.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! The streams a property package run is prepared for, per stream slot: the
//! flow direction flag (+1, -1 or 0), the present flag, the composition
//! column, the inlet pressure [Pa], the allowed pressure drop [Pa] and the
//! inlet temperature [K]. The package takes the present flags and the
//! compositions as its own words. A view: its members refer to the caller's
//! words.
struct PropertyRunStreams {
    Int streamCount = 0;
    const IntArray1<kStreamCapacity>& directionFlags;
    IntArray1<kStreamCapacity>& presentFlags;
    RealArray2<kComponentSetCapacity, kStreamCapacity>& compositionTable;
    const RealArray1<kStreamCapacity>& inletPressures;
    const RealArray1<kStreamCapacity>& allowedPressureDrops;
    const RealArray1<kStreamCapacity>& inletTemperatures;
};

//! Where the set-up puts the conditions of the property tables: each stream's
//! table pressure [Pa] and the temperature range of all tables [K]. A view.
struct PropertyTableConditions {
    RealArray1<kStreamCapacity>& propertyPressures;
    Real& temperatureHigh_K;
    Real& temperatureLow_K;
};

//! Fills the package's job, fixes each stream's table pressure [Pa] and the
//! temperature range [K] of all tables (into `out`), runs the package for
//! `streams` and copies its report onto the printer unit (unless the package
//! printed there itself), the 80-column unit and the run's scratch unit.
//! Word 4 of the page control takes the package's line counter. `bankFiler`
//! (the input deck's line filer) goes to the package for its bank re-reads.
void PreparePropertyPackageRun(PrintControl& pc, Int& scratchUnit, const FixedText<5>& programName,
                               Int& propertyOutputMode, Int& reportUnitSystem, PropertyRunStreams streams,
                               PropertyTableConditions out, PropertyLineFiler& bankFiler, RunStatus& status);

//! The same from the copies in the calculation stores (the exchanger block's
//! stream count and flow direction signs, the stream data's flow basis codes,
//! component flows, inlet pressures, allowed pressure drops and inlet
//! temperatures), with the temperature range returned into the stream data.
//! No step of a run calls it.
void PreparePropertyPackageRunFromStores(PrintControl& pc, Int& scratchUnit, const FixedText<5>& programName,
                                         Int& propertyOutputMode, Int& reportUnitSystem,
                                         RealArray1<kStreamCapacity>& propertyPressures, PropertyLineFiler& bankFiler,
                                         RunStatus& status);

}  // namespace pf
