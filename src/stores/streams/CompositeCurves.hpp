#pragma once
// The hot and cold composite heat-load curves of a run (at most 201 points) and
// each stream's range on them. Further fields are defined with the heat balance;
// the start-up resets the reals to NotGivenReal and the integers to 0.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct CompositeCurves {
    static constexpr Int MaxPoints = kCompositePointCapacity;
    RealArray1<MaxPoints> HotCompositeTemperature{FillWith, NotGivenReal};   //!< [K]
    RealArray1<MaxPoints> ColdCompositeTemperature{FillWith, NotGivenReal};  //!< [K]
    IntArray1<20> StreamFirstPoint{};
    IntArray1<20> StreamLastPoint{};
};

extern CompositeCurves compositeCurves;

}  // namespace pf
