#pragma once
// Working storage of the component data unit conversion that the re-grid of a
// property column reads.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct ComponentDataConversionWork {
    static constexpr Int PointCount = kCurvePointCapacity;

    //! Entry k: the value, in the re-gridded column's reference column, of new
    //! point k. The conversion fills it before each re-grid of a column.
    RealArray1<PointCount> RegridReferenceValues{FillWith, NotGivenReal};
};

extern ComponentDataConversionWork componentDataConversionWork;

}  // namespace pf
