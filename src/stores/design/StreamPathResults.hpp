#pragma once
// The stream path results of the chosen design: per stream the eight stations
// of its path (inlet, behind the inlet nozzle, end of the inlet distributor,
// first and last core point, start of the outlet distributor, ahead of the
// outlet nozzle, outlet) and its profiles along the composite points.
// Pressures are relative to the stream's `ReferencePressure`. Written by the
// design hand-over and the results file's profile blocks; the start-up resets
// it whole (reals not given, integers 0).

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Stations of a stream's path.
inline constexpr Int kStationInlet = 1;
inline constexpr Int kStationBehindInletNozzle = 2;
inline constexpr Int kStationInletDistributorEnd = 3;
inline constexpr Int kStationFirstCorePoint = 4;
inline constexpr Int kStationLastCorePoint = 5;
inline constexpr Int kStationOutletDistributorStart = 6;
inline constexpr Int kStationAheadOfOutletNozzle = 7;
inline constexpr Int kStationOutlet = 8;
inline constexpr Int kPathStations = 8;
//! Columns of the end-point tables.
inline constexpr Int kInletPoint = 1;
inline constexpr Int kOutletPoint = 2;

struct StreamPathResults {
    static constexpr Int MaxProfilePoints = 401;

    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    constexpr StreamPathResults() {}

    //! Per-stream values and flags of the local evaluation at a point; filled
    //! by no routine of this build.
    RealArray1<41> PointEvaluationValues{FillWith, NotGivenReal};
    IntArray1<40> PointEvaluationFlags{};
    // (stream, inlet point or outlet point): the stream on the composite curves.
    RealArray2<kStreamCapacity, 2> EndPointTemperature{FillWith, NotGivenReal};  //!< [K]
    RealArray2<kStreamCapacity, 2> EndPointEnthalpy{FillWith, NotGivenReal};     //!< [J/kg]
    RealArray2<kStreamCapacity, 2> EndPointQuality{FillWith, NotGivenReal};
    RealArray2<kStreamCapacity, 2> EndPointPressure{FillWith, NotGivenReal};  //!< relative [Pa]
    // (stream, station).
    RealArray2<kStreamCapacity, kPathStations> StationPressure{FillWith, NotGivenReal};     //!< relative [Pa]
    RealArray2<kStreamCapacity, kPathStations> StationTemperature{FillWith, NotGivenReal};  //!< [K]
    RealArray2<kStreamCapacity, kPathStations> StationEnthalpy{FillWith, NotGivenReal};     //!< [J/kg]
    RealArray2<kStreamCapacity, kPathStations> StationQuality{FillWith, NotGivenReal};
    //! Cumulative non-gravitational and gravitational change from station 1 [Pa].
    RealArray2<kStreamCapacity, kPathStations> StationFrictionPressure{FillWith, NotGivenReal};
    RealArray2<kStreamCapacity, kPathStations> StationGravityPressure{FillWith, NotGivenReal};
    //! Minus the entry dynamic head, entry minus exit, exit dynamic head [Pa].
    RealArray2<kStreamCapacity, 3> DynamicHeadTerms{FillWith, NotGivenReal};
    //! (stream, region, point) [Pa]; filled by no routine of this build.
    RealArray3<kStreamCapacity, 5, 3> EndRegionPressureParts{FillWith, NotGivenReal};
    RealArray3<kStreamCapacity, 5, 3> EndRegionGravityParts{FillWith, NotGivenReal};
    // (stream, composite point).
    RealArray2<kStreamCapacity, MaxProfilePoints> ProfilePressure{FillWith, NotGivenReal};     //!< relative [Pa]
    RealArray2<kStreamCapacity, MaxProfilePoints> ProfileTemperature{FillWith, NotGivenReal};  //!< [K]
    RealArray2<kStreamCapacity, MaxProfilePoints> ProfileEnthalpy{FillWith, NotGivenReal};     //!< [J/kg]
    RealArray2<kStreamCapacity, MaxProfilePoints> ProfileQuality{FillWith, NotGivenReal};
    //! Per stream its inlet pressure, the base of the relative pressures [Pa].
    RealArray1<kStreamCapacity> ReferencePressure{FillWith, NotGivenReal};
    RealArray1<MaxProfilePoints> ProfileWallTemperature{FillWith, NotGivenReal};  //!< [K]
    //! Distance of each point from end A [m].
    RealArray1<MaxProfilePoints> ProfilePosition{FillWith, NotGivenReal};
};

extern StreamPathResults streamPathResults;

}  // namespace pf
