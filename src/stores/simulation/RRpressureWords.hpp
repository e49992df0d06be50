#pragma once
// Named items of `RRpressure`(item, column), the pressure-drop breakdown of a
// simulation, each with the host key that reads it. Items 1 to 18 and 31 to
// 39 are indexed by stream, items 21 to 29 by distributor set (the
// redistributor and intermediate distributor of the set). Percentages are of
// the stream's total friction pressure change, item 28 of its friction plus
// gravity change. All pressure changes in Pa, signed (negative a drop).

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kRRpressureInletNozzle = 1;                //!< `StrmDp_InletNozzle`
inline constexpr Int kRRpressureInletDistributorFriction = 2;   //!< `StrmDp_InletDistributorFriction`
inline constexpr Int kRRpressureInletDistributorGravity = 3;    //!< `StrmDp_InletDistributorGravity`
inline constexpr Int kRRpressureMainFinFriction = 4;            //!< `StrmDp_MainFinFriction`
inline constexpr Int kRRpressureMainFinGravity = 5;             //!< `StrmDp_MainFinGravity`
inline constexpr Int kRRpressureOutletDistributorFriction = 6;  //!< `StrmDp_OutletDistributorFriction`
inline constexpr Int kRRpressureOutletDistributorGravity = 7;   //!< `StrmDp_OutletDistributorGravity`
inline constexpr Int kRRpressureOutletNozzle = 8;               //!< `StrmDp_OutletNozzle`
inline constexpr Int kRRpressureRedistributorFriction = 9;      //!< `StrmDp_RedistributorFriction`
inline constexpr Int kRRpressureRedistributorGravity = 10;      //!< `StrmDp_RedistributorGravity`
inline constexpr Int kRRpressurePcInletFrictionLH = 11;         //!< `StrmDpPc_InletDistributorFrictionLH` [%]
inline constexpr Int kRRpressurePcInletFrictionRH = 12;         //!< `StrmDpPc_InletDistributorFrictionRH` [%]
inline constexpr Int kRRpressurePcInletFriction = 13;           //!< `StrmDpPc_InletDistributorFriction` [%]
inline constexpr Int kRRpressurePcMainFinFriction = 14;         //!< `StrmDpPc_MainFinFriction` [%]
inline constexpr Int kRRpressurePcOutletFrictionLH = 15;        //!< `StrmDpPc_OutletDistributorFrictionLH` [%]
inline constexpr Int kRRpressurePcOutletFrictionRH = 16;        //!< `StrmDpPc_OutletDistributorFrictionRH` [%]
inline constexpr Int kRRpressurePcOutletFriction = 17;          //!< `StrmDpPc_OutletDistributorFriction` [%]
inline constexpr Int kRRpressurePcRedistributionFriction = 18;  //!< `StrmDpPc_RedistributionFriction` [%]
// By distributor set.
inline constexpr Int kRRpressureRedistributorThruFriction = 21;   //!< `StrmDp_RedistributorThruFriction`
inline constexpr Int kRRpressureRedistributorInOutFriction = 22;  //!< `StrmDp_RedistributorInOutFriction`
inline constexpr Int kRRpressureIntermediateFriction = 23;        //!< `StrmDp_IntermediateDistributorFriction`
inline constexpr Int kRRpressureRedistributorThruGravity = 24;    //!< `StrmDp_RedistributorThruGravity`
inline constexpr Int kRRpressureRedistributorInOutGravity = 25;   //!< `StrmDp_RedistributorInOutGravity`
inline constexpr Int kRRpressureIntermediateGravity = 26;         //!< `StrmDp_IntermediateDistributorGravity`
inline constexpr Int kRRpressureRedistribution = 27;              //!< `StrmDp_Redistribution`
inline constexpr Int kRRpressurePcRedistribution = 28;            //!< `StrmDpPc_Redistribution` [%]
inline constexpr Int kRRpressureTotalForRedistribution = 29;      //!< `StrmDp_TotalForRedistribution`
// By stream.
inline constexpr Int kRRpressureTotalFriction = 31;            //!< `StrmDp_TotalFriction`
inline constexpr Int kRRpressureTotalGravity = 32;             //!< `StrmDp_TotalGravity`
inline constexpr Int kRRpressureTotalAcceleration = 33;        //!< `StrmDp_TotalAcceleration`
inline constexpr Int kRRpressureTotalFrictionLH = 34;          //!< `StrmDp_TotalFrictionLH`
inline constexpr Int kRRpressureTotalFrictionRH = 35;          //!< `StrmDp_TotalFrictionRH`
inline constexpr Int kRRpressureTotalFrictionExclNozzle = 36;  //!< `StrmDp_TotalFrictionExclNozzle`
//! `Strm_MaldistributionRisk`: kMaldistributionRisk or kNoMaldistributionRisk.
inline constexpr Int kRRpressureMaldistributionRisk = 37;
inline constexpr Int kRRpressurePcInletNozzle = 38;   //!< `StrmDpPc_InletNozzle` [%]
inline constexpr Int kRRpressurePcOutletNozzle = 39;  //!< `StrmDpPc_OutletNozzle` [%]

//! Codes of `Strm_MaldistributionRisk`, held as reals.
inline constexpr Real kMaldistributionRisk = 1.0;
inline constexpr Real kNoMaldistributionRisk = 2.0;

}  // namespace pf
