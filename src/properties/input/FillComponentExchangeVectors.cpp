/*
 * Copies one slot of the component detail table into the shared exchange vectors, driven by a
 * table that pairs each vector with its source value and factor; every call overwrites the
 * vectors, so they hold the slot copied last.
 */
#include "properties/input/FillComponentExchangeVectors.hpp"

#include <array>

#include "stores/deck/PropertyInputStoreView.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/input/ComponentExchangeVectors.hpp"

namespace pf {

namespace {

//! The component value (line 350 items 1-6, line 351 items as 7-12) that each
//! exchange vector receives, and its factor.
struct VectorSource {
    Int value;
    Real factor;
};
// Row order sets the vector number. A missing row would still compile, leaving value 0 and factor
// 0 for the last vector.
constexpr std::array<VectorSource, ComponentExchangeVectors::VectorCount> kVectorSources{{
    {kComponentCriticalTemperature, 1.0},
    {kComponentCriticalPressure, 1.0},
    {kComponentAcentricFactor, 1.0},
    {kComponentDipoleMoment, 1.0},
    {kComponentNormalBoilingPoint, 1.0},
    {kComponentLiquidMolarVolume, 1000.0},  // times 1000
}};

}  // namespace

void FillComponentExchangeVectors(Int slot) {
    const DataSetInputStore& d = dataSetInputStore();
    for (Int c = 1; c <= ComponentExchangeVectors::ComponentCount; ++c)
        for (Int v = 1; v <= ComponentExchangeVectors::VectorCount; ++v) {
            // Vectors count from 1 and the array from 0: vector 6 reads entry 5, whose factor
            // turns 0.09 into 90.
            const VectorSource& source = kVectorSources[static_cast<std::size_t>(v - 1)];
            componentExchangeVectors.vectors(c, v) = source.factor * d.ComponentDetailTable(source.value, c, slot);
        }
}

}  // namespace pf
