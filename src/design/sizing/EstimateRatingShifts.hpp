#pragma once
// What a rating of a sized core would do to each stream's outlet and duty.
//
// The sizing pass takes every stream of one side at that side's composite
// temperature, gives each interval the length the composite needs, and counts
// no heat in the main fin a stream has beyond the effective length, beside
// the other streams' distributors at the ends. A rating takes each stream on
// its own: every stream exchanges with one wall temperature at each station
// (the multi-stream model), all of its main fin passing heat. A stream whose
// surface in an interval passes more than its share of the interval's load
// draws nearer the wall there, moving the wall and with it every other stream
// of the interval. The estimate is that rating linearised about the design,
// on a grid of the composite intervals with the end zones of main fin beyond
// them: per interval i and stream s present (heat into the stream positive;
// s flows from the grid's first point when its direction sign is +1)
//
//   sign_s M_s (dH_s(i+1) - dH_s(i)) - G_s(i) (dTw(i) - dTs(i)) = R_s(i)
//
// with M_s the stream's flow, G_s(i) its conductance over the interval,
// dTs(i) = theta_s(i) (dH_s(i) + dH_s(i+1)) / 2 its mean temperature change
// (theta the slope of its temperature in its enthalpy), dTw(i) the
// conductance-weighted mean of the dTs of the interval's streams (the wall
// passes on what it takes), and R_s(i) what its surface passes at the
// design's temperatures less its design load there. Each enthalpy change is 0
// at its stream's inlet. The system is banded (each interval couples two
// points), and is solved directly by elimination with partial pivoting.

#include "design/DesignArrays.hpp"
#include "stores/Capacities.hpp"
#include "stores/design/RatingShiftWork.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Points of the estimate's grid: the composite points and a zone of at most
//! one interval per stream at each end.
inline constexpr Int kShiftGridPoints = RatingShiftWork::MaxPoints;
//! (interval, stream) tables of the grid.
using ShiftGridTable = RatingShiftWork::PerIntervalStream;

//! The linearised rating's grid: each stream's direction sign (+1 from point
//! 1, -1 from the last point, 0 for a stream taking no part), its first and
//! last point and flow [kg/s]; per interval and stream its conductance [W/K],
//! the slope of its temperature in its enthalpy [K kg/J] and what its surface
//! passes at the design's temperatures less its design load [W], all 0 where
//! it is absent; per stream the change of enthalpy from its inlet to its
//! outlet in the design [J/kg].
struct RatingShiftGrid {
    Int streams = 0;
    Int points = 0;
    const DesignStreamInts& directionSign;
    const DesignStreamInts& firstPoint;
    const DesignStreamInts& lastPoint;
    const DesignStreamReals& massFlow;
    const ShiftGridTable& conductance;
    const ShiftGridTable& slope;
    const ShiftGridTable& excess;
    const DesignStreamReals& designChange;
};

//! Per stream: the change of its outlet temperature [K] and of its duty (a
//! fraction of its design duty, positive for more duty) a rating of the core
//! would give; `estimated` false (and every shift 0) where the system could
//! not be solved.
struct RatingShifts {
    DesignStreamReals outletShift{};
    DesignStreamReals dutyShift{};
    bool estimated = false;
};

//! The linearised rating on `grid` (see the file's head).
RatingShifts EstimateRatingShifts(const RatingShiftGrid& grid);

//! The estimate for the core of the latest sizing pass, from the composite
//! curves, the pass's intervals (their composite lengths times their
//! sections' transfer factors) and each stream's main fin beyond the
//! effective length: each stream at its flow times the flow design factor,
//! with its surface over the area design factor, so that the margin those
//! factors ask for moves no stream. `hotColdFlag` gives each stream's side of
//! the composite curves.
RatingShifts EstimateSizedCoreShifts(const DesignStreamInts& hotColdFlag, const DesignStreamReals& massFlow,
                                     Real flowDesignFactor, Real areaDesignFactor);

}  // namespace pf
