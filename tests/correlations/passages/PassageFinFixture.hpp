#pragma once
// A fin in a slot for the passage tests: its record from its corrugation and
// a performance table of constant f and j over Re 1 to 1e6, which the table
// look-up returns exactly.

#include <cmath>

#include "correlations/FinRecordGeometry.hpp"
#include "properties/MetalConductivity.hpp"
#include "stores/Capacities.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "support/Types.hpp"

namespace pf::fixtures {

//! A fin 6.35 mm high, 0.2 mm thick, 700 fins per m (about 18 per inch).
inline constexpr Real kPassageFinHeight = 6.35e-3;
inline constexpr Real kPassageFinThickness = 0.2e-3;
inline constexpr Real kPassageFinFrequency = 700.0;
inline constexpr Real kTableFriction = 0.02;
inline constexpr Real kTableColburnJ = 0.005;

//! Slot `slot` holds a fin of `type` (porosity 0.05 or strips 3 mm long by
//! default) with the table of constant f and j.
inline void SetPassageFin(Int slot, Int type) {
    FinRecord& r = finRecords.records(slot);
    ClearFinRecord(r);
    DeriveFinRecordGeometry(0, type, kMetalAluminium, kPassageFinHeight, kPassageFinThickness, kPassageFinFrequency,
                            NotGivenReal, NotGivenReal, 0, r);
    FinTypeData& d = finTypeData;
    constexpr Int kPoints = decltype(d.LogReynoldsNumbers)::Extent1;
    Int point = 0;
    for (Real re = 1.0; re <= 1.0e6; re *= 10.0) {
        ++point;
        d.LogReynoldsNumbers(point, slot) = std::log(re);
        d.LogFrictionFactors(point, slot) = std::log(kTableFriction);
        d.LogColburnFactors(point, slot) = std::log(kTableColburnJ);
    }
    d.FirstPerformancePoint(slot) = kPoints * (slot - 1) + 1;
    d.LastPerformancePoint(slot) = d.FirstPerformancePoint(slot) + point - 1;
}

}  // namespace pf::fixtures
