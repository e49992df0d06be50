#pragma once
// The work of the solver's point evaluation at the distributor ends of a
// sector: the loss items it found at the end point of each distributor
// location, which the stream loss tables read after the solve, and the terms
// each end of the sector being evaluated leaves for the points of its
// distributor zone. Cleared with the array model (`ClearArrayModel`) at every
// start-up; the end terms go back to 0 before each sector is evaluated.

#include "stores/correlations/LossItemTable.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Words of `DistributorEndTerms`(word, end), end 1 the sector's inlet and 2
//! its outlet.
inline constexpr Int kEndTermConduction = 1;    //!< fin conduction term of the end's fin [W/(m2 K)]
inline constexpr Int kEndTermFriction = 2;      //!< friction gradient over the distributor zone [Pa/m]
inline constexpr Int kEndTermGravity = 3;       //!< gravity gradient over the distributor zone [Pa/m]
inline constexpr Int kEndTermAcceleration = 4;  //!< the magnitude of the acceleration term [Pa]
inline constexpr Int kEndTermPosition = 5;      //!< position of the end point from end A [m]

//! Ends of a sector.
inline constexpr Int kSectorInletEnd = 1;
inline constexpr Int kSectorOutletEnd = 2;

struct DistributorEndWork {
    static constexpr Int EndTermWords = 5;
    static constexpr Int Ends = 2;
    //! `LocationLossItems`(item, column): columns 1 to 4 the summary loss
    //! items of the last end point evaluated at `DistributorLocation` 1 to 4,
    //! column 5 the redistributor's header branch [Pa].
    RealArray2<LossItemTableShape::Items, LossItemTableShape::Locations> LocationLossItems{FillWith, NotGivenReal};
    RealArray2<EndTermWords, Ends> DistributorEndTerms{};
};

extern DistributorEndWork distributorEndWork;

}  // namespace pf
