#pragma once
// The static-pressure change of a stream between a header and the main fin of
// the core: through the nozzles, the header and the two distributor pads
// (short fin sections that turn the flow between the header and the main
// fin), with friction, turning and area-change losses, gravity and
// acceleration; and the choice of standard nozzle bores and nozzle counts for
// the design. No message is recorded here.
//
// SI throughout: pressures and pressure changes [Pa] (negative is a drop),
// lengths [m], mass flows [kg/s], densities [kg/m3], angles [degrees].

#include <array>

#include "stores/correlations/LossItemTable.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! `mode` of `ComputeHeaderPressureLoss`: with the nozzle's items, or with
//! the summaries of the distributor items.
inline constexpr Int kHeaderLossWithNozzle = 1;
inline constexpr Int kHeaderLossSummaries = 2;

//! Standard nozzle bores [m], ascending: the inside diameters of standard-wall
//! pipe of NPS 1, 1 1/2, 2, 2 1/2, 3, 3 1/2, 4, 5, 6, 8, 10, 12, 14, 16 and 18
//! (ASME B36.10, to 0.05 mm) but NPS 1 1/2, whose entry of 41.14 mm lies
//! 0.25 mm above the standard wall's 40.89 mm.
inline constexpr Int kStandardNozzleBoreCount = 15;
inline constexpr std::array<Real, kStandardNozzleBoreCount> kStandardNozzleBores{
    0.02664, 0.04114, 0.05248, 0.06268, 0.07792, 0.09012, 0.10226, 0.1282,
    0.15408, 0.20274, 0.25446, 0.30476, 0.33656, 0.38736, 0.43816};

//! `mode` of `SelectNozzleBore`.
inline constexpr Int kNozzleFirstSizing = 0;
inline constexpr Int kNozzleRecheck = 1;  //!< after the header was reduced

//! Velocity heads lost in a nozzle when the stream gives none.
inline constexpr Real kInletNozzleVelocityHeads = 1.05;
inline constexpr Real kOutletNozzleVelocityHeads = 0.6;

//! The loss items of stream `stream` (1 to 20, its distributor geometry) at
//! distributor location |location| (1 to 4; a negative location leaves out
//! the distributor items) into `table`, for `flow` [kg/s] through the
//! distributor and, at the redistributor, `branchFlow` through its header;
//! properties of `propertyStream` at the pressure, temperature and quality.
//! totalChange is the mean of the two extreme paths' totals, frictionChange
//! that less gravity and acceleration. A location without a distributor and
//! without a nozzle, and an intermediate location of type 10, give zeros. A
//! pad position without a fin or without flow area passes no flow.
void ComputeHeaderPressureLoss(Int mode, Int stream, Int propertyStream, Int location, Real flow, Real branchFlow,
                               Real pressure, Real temperature, Real quality, Real& totalChange, Real& frictionChange,
                               LossItemTable& table);

//! The header flow of stream end `endCode` (1 inlet, 2 outlet, 3
//! redistributor, 4 intermediate) from the stream's flow and redistribution,
//! and its loss items with the nozzle.
void ComputeHeaderFlowAndLoss(Int stream, Int endCode, Real streamFlow, Real pressure, Real temperature, Real quality,
                              Real& totalChange, Real& frictionChange, LossItemTable& table);

//! The nozzle items of one stream end.
struct NozzleLoss {
    Real pressureChange = 0.0;      //!< -K x velocity head [Pa]
    Real velocityHeadChange = 0.0;  //!< + the velocity head at the inlet, - elsewhere [Pa]
    Real velocity = 0.0;            //!< [m/s]
};

//! `nozzleCount` nozzles of bore `nozzleBore` [m] carrying `flow` [kg/s] of
//! `density`: K = the stream's velocity heads lost in its inlet (location 1)
//! or outlet nozzle (1.05 and 0.6 when not given, or for no stream), of the
//! velocity head G^2/(2 rho). No nozzle, or a bore of 1 mm or less, gives zeros.
NozzleLoss ComputeNozzleLossCoefficients(Int stream, Int location, Int nozzleCount, Real nozzleBore, Real flow,
                                         Real density);

//! Moves a nozzle bore onto the standard bores (the nearest, a tie taking the
//! larger; none above 0.9 x the header diameter but the smallest) and raises
//! or lowers the nozzle count by countStep (taken as at least 1) from the ratio of the
//! nozzle loss to its allowance; boreFixed and countFixed (nonzero) keep what
//! the user gave. summary(1) is the largest count per step seen, summary(2)
//! 1 when the count changed. The first sizing also raises the header
//! diameter to 1.1112 bores.
void SelectNozzleBore(Int mode, Int boreFixed, Int countFixed, Int countStep, Real nozzleLoss, Real lossAllowance,
                      Real& headerDiameter, Real& bore, Int& nozzleCount, IntArray1<2>& summary);

}  // namespace pf
