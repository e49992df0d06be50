#pragma once
// The component exchange vectors: six component constants per component, two
// pairs and an interaction table, reset with the data set input store. Only
// the copy from the component detail table writes them; nothing reads them yet.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct ComponentExchangeVectors {
    static constexpr Int ComponentCount = 50;
    static constexpr Int VectorCount = 6;

    //! (component, vector): 1 critical temperature, 2 critical pressure,
    //! 3 acentric factor, 4 dipole moment, 5 normal boiling point, 6 liquid
    //! molar volume (x 1000).
    RealArray2<ComponentCount, VectorCount> vectors{FillWith, NotGivenReal};
    //! Two pairs of reals.
    RealArray2<2, 2> pairs{FillWith, NotGivenReal};
    //! (component, component, table).
    RealArray3<ComponentCount, ComponentCount, 2> interactions{FillWith, NotGivenReal};

    friend bool operator==(const ComponentExchangeVectors&, const ComponentExchangeVectors&) = default;
};

extern ComponentExchangeVectors componentExchangeVectors;

//! Every value back to not given.
void ResetComponentExchangeVectors();

}  // namespace pf
