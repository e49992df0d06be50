// The nozzles of a stream end: their loss in velocity heads, and the choice of
// a standard bore and a nozzle count for the design.
#include <algorithm>
#include <cmath>

#include "correlations/headers/HeaderHydraulics.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/geometry/CalculationStreamDataView.hpp"
#include "stores/geometry/DistributorGeometryView.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Real kLeastBore = 0.001;  // [m]: a bore up to this is no nozzle

//! The loss of the nozzles is compared with its allowance: above these
//! multiples the count rises by one step each; below the last it falls.
constexpr Real kRaiseAbove[] = {2.0, 9.0, 16.0, 25.0};
constexpr Real kSmallerBoreBelow = 4.0;  // after a raise: a smaller bore is enough
constexpr Real kLowerBelow = 0.2;
constexpr Real kLargerBoreAbove = 0.5;  // within the allowance but above half of it: the next bore up
//! No bore above this share of the header's diameter but the smallest; a
//! first sizing makes the header at least this many bores wide.
constexpr Real kLargestBoreShare = 0.9;
constexpr Real kHeaderPerBore = 1.1112;

Real StandardBore(Int i) { return kStandardNozzleBores[static_cast<std::size_t>(i - 1)]; }
constexpr Int kLargestBore = kStandardNozzleBoreCount;

}  // namespace

NozzleLoss ComputeNozzleLossCoefficients(Int stream, Int location, Int nozzleCount, Real nozzleBore, Real flow,
                                         Real density) {
    NozzleLoss n;
    Real inletHeads = kInletNozzleVelocityHeads;
    Real outletHeads = kOutletNozzleVelocityHeads;
    if (stream >= 1 && stream <= kStreamCapacity) {
        const CalculationStreamData& cs = calculationStreamDataView;
        if (IsValueGiven(cs.InletNozzleVelocityHeads(stream))) inletHeads = cs.InletNozzleVelocityHeads(stream);
        if (IsValueGiven(cs.OutletNozzleVelocityHeads(stream))) outletHeads = cs.OutletNozzleVelocityHeads(stream);
    }
    if (nozzleCount <= 0 || !(nozzleBore > kLeastBore)) return n;
    const Real area = static_cast<Real>(nozzleCount) * kPiFiveDecimals * nozzleBore * nozzleBore * 0.25;
    const Real G = flow / area;
    const Real velocityHead = 0.5 * G * G / density;
    n.velocity = G / density;
    if (location == kDistributorInlet) {
        n.pressureChange = -inletHeads * velocityHead;
        n.velocityHeadChange = velocityHead;
    } else {
        n.pressureChange = -outletHeads * velocityHead;
        n.velocityHeadChange = -velocityHead;
    }
    return n;
}

void SelectNozzleBore(Int mode, Int boreFixed, Int countFixed, Int countStep, Real nozzleLoss, Real lossAllowance,
                      Real& headerDiameter, Real& bore, Int& nozzleCount, IntArray1<2>& summary) {
    const Real boreIn = bore;
    const Int countIn = nozzleCount;
    const bool boreFree = boreFixed == 0;
    const Real P = nozzleLoss;
    const Real Q = lossAllowance;
    // The count moves in steps of at least one nozzle; a step below one would
    // divide the summary's count by zero.
    const Int step = std::max<Int>(1, countStep);

    // The nearest standard bore (a tie takes the larger) and the largest that
    // fits the header.
    Int nearest = kLargestBore;
    Int largest = kLargestBore;
    for (Int i = kLargestBore; i >= 1; --i) {
        if (std::abs(StandardBore(i) - boreIn) < std::abs(StandardBore(nearest) - boreIn)) nearest = i;
        if (StandardBore(i) > kLargestBoreShare * headerDiameter && i > 1) largest = i - 1;
    }
    if (mode == kNozzleRecheck && nearest > largest && boreFree) {
        nearest = largest;
        bore = StandardBore(largest);
    }

    if (countFixed == 0) {
        if (P > kRaiseAbove[0] * Q) {
            for (const Real multiple : kRaiseAbove)
                if (P > multiple * Q) nozzleCount += step;
            if (boreFree && nearest > 1 && P < kSmallerBoreBelow * Q) {
                --nearest;
                bore = StandardBore(nearest);
            }
        } else if (P < kLowerBelow * Q && nozzleCount > step) {
            nozzleCount -= step;
        }
    }

    // The loss goes as the velocity head, the inverse square of the area d^2 n.
    const Real rescaled =
        P * std::pow(boreIn * boreIn * static_cast<Real>(countIn) / (bore * bore * static_cast<Real>(nozzleCount)), 2);
    if (boreFree && nearest < kLargestBore) {
        if (rescaled > Q && (nearest < largest || mode == kNozzleFirstSizing)) bore = StandardBore(nearest + 1);
        if (rescaled <= Q && rescaled > kLargerBoreAbove * Q && nearest < largest) bore = StandardBore(nearest + 1);
    }

    if (mode == kNozzleFirstSizing) headerDiameter = std::max(headerDiameter, kHeaderPerBore * bore);
    summary(1) = std::max(summary(1), nozzleCount / step);
    if (nozzleCount != countIn) summary(2) = 1;
}

}  // namespace pf
