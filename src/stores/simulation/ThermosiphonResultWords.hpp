#pragma once
// Named slots (first index) of `ThermosiphonResults`(slot, circuit) of the
// simulation results: the results of one thermosiphon circuit, each with the
// host key that reads it. Pressures in Pa, heights in m, head losses in per
// cent of the inlet static head.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kTSFlowRate = 1;           //!< `TSstream_FlowRate` [kg/s]
inline constexpr Int kTSFlowRateSpecified = 2;  //!< `TSstream_FlowRateSpecified` [kg/s]
inline constexpr Int kTSOutletQuality = 3;      //!< `TSstream_OutletQuality`
inline constexpr Int kTSColumnQuality = 4;      //!< `TSstream_ColumnQuality`
inline constexpr Int kTSPressureRatio = 5;      //!< `TSstream_DPratio`
inline constexpr Int kTSInletHead = 6;          //!< `TSstream_InletHead`
inline constexpr Int kTSInletFriction = 7;      //!< `TSstream_DPinletFric`
inline constexpr Int kTSInletExtra = 8;         //!< `TSstream_DPinletExtra`
inline constexpr Int kTSExchangerFriction = 9;  //!< `TSstream_DPexchangerFric`
inline constexpr Int kTSExchangerGravity = 10;  //!< `TSstream_DPexchangerGrav`
inline constexpr Int kTSOutletTotal = 11;       //!< `TSstream_DPoutletTotal`
inline constexpr Int kTSErrorIn = 12;           //!< `TSstream_DPerrorIn`
inline constexpr Int kTSErrorOut = 13;          //!< `TSstream_DPerrorOut`
inline constexpr Int kTSInletPressure = 14;     //!< `TSstream_InletPressure`
inline constexpr Int kTSHeadLossIn = 15;        //!< `TSstream_HeadLossIn`
inline constexpr Int kTSHeadLossOut = 16;       //!< `TSstream_HeadLossOut`
inline constexpr Int kTSExtraHeight = 17;       //!< `TSstream_ExtraHeight` [m]
//! `TSstream_TotalHeight` [m]; of circuit 1 of a kettle unit, the kettle's
//! liquid entrainment fraction.
inline constexpr Int kTSTotalHeight = 18;

}  // namespace pf
