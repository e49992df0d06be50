#pragma once
// The distributor work area: the pad regions of the distributor end in hand
// and two exchanger words.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DistributorWork {
    //! (region 1 or 2, end 1..4); column 5 region 1 holds a redistributor's third region.
    RealArray2<2, 5> PadArea{FillWith, NotGivenReal};       //!< [m2]
    RealArray2<2, 5> PadMeanWidth{FillWith, NotGivenReal};  //!< [m]
    RealArray2<2, 5> PadLength{FillWith, NotGivenReal};     //!< [m]
    Real CapSheetThickness = NotGivenReal;                  //!< [m]
    Real ExchangersPerUnit = NotGivenReal;
    //! The flow factor of the intermediate distributor end computed last; the
    //! redistributor's main-fin areas at the outlet add it.
    Real IntermediateFlowFactor = 0.0;
};

extern DistributorWork distributorWork;

}  // namespace pf
