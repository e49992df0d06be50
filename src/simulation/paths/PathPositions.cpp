// A point's location and path coordinate on a sector, and states between the
// points of a sector.
#include "simulation/paths/PathPositions.hpp"

#include <algorithm>
#include <cmath>

#include "simulation/flow/MixStreamStates.hpp"
#include "simulation/flow/StateVectorOperations.hpp"

namespace pf {

namespace {

//! A location this close beyond a sector's stretch still lies on it, and a
//! path coordinate this close to an end point is at it [m].
constexpr Real kOnSector_m = 0.001;
//! Passes are counted up to this bound, which no exchanger reaches.
constexpr Real kPassCountBound = 1.0e9;

//! How a path coordinate lies against a sector's end points.
constexpr Int kAtEndPoint = 1;
constexpr Int kBetweenPoints = 2;
constexpr Int kOutsideSector = 3;

//! The sector's pass geometry: inlet location a, far end b, inlet path
//! coordinate c and the length d of one pass [m].
struct PassGeometry {
    Real a;
    Real b;
    Real c;
    Real d;
};

PassGeometry PassGeometryOf(const SectorRecord& sector) {
    const Real a = sector.InletHT.Z_locatn;
    const Real b = sector.Z_farEndHT;
    return {a, b, sector.InletHT.Z_path, std::abs(b - a)};
}

//! The path coordinate of location z in pass `pass`.
Real PathCoordinate(const SectorRecord& sector, Int pass, Real z) {
    const PassGeometry g = PassGeometryOf(sector);
    if (std::min(g.a, g.b) - kOnSector_m < z && z < std::max(g.a, g.b) + kOnSector_m) {
        Real f = std::abs(z - g.a);
        if (pass % 2 == 0) f = g.d - f;  // an even pass runs back from the far end
        return g.c + f + static_cast<Real>(pass - 1) * g.d;
    }
    if (std::abs(z - g.a) < std::abs(z - g.b)) return g.c - std::abs(z - g.a);
    return sector.OutletHT.Z_path + std::abs(z - g.b);
}

//! How path coordinate z lies against `sector`: at an end point or between
//! two points (`result` := that end point or the state between them), or
//! outside (`nearer` := the nearer end point).
Int FindBracketingPoints(Real z, const SectorRecord& sector, const PointTable& points, PointRecord& result,
                         const PointRecord*& nearer) {
    const Real zIn = sector.InletHT.Z_path;
    const Real zOut = sector.OutletHT.Z_path;
    if (z < zIn - kOnSector_m) {
        nearer = &sector.InletHT;
        return kOutsideSector;
    }
    if (z > zOut + kOnSector_m) {
        nearer = &sector.OutletHT;
        return kOutsideSector;
    }
    if (z < zIn + kOnSector_m) {
        result = sector.InletHT;
        return kAtEndPoint;
    }
    if (z > zOut - kOnSector_m) {
        result = sector.OutletHT;
        return kAtEndPoint;
    }
    // The records around z among the inlet end point, the points in order
    // and the outlet end point.
    const PointRecord* before = &sector.InletHT;
    const PointRecord* after = &sector.OutletHT;
    for (Int i = std::max<Int>(sector.Ipoint1, 1); i <= sector.Ipoint2; ++i) {
        if (points(i).Z_path >= z) {
            after = &points(i);
            break;
        }
        before = &points(i);
    }
    const Real span = after->Z_path - before->Z_path;
    const Real p = span > 0.0 ? (z - before->Z_path) / span : 0.0;
    InterpolateSectorState(sector, *before, *after, p, result);
    return kBetweenPoints;
}

}  // namespace

void LocatePositionOnPath(Int mode, const SectorRecord& sector, Int& pass, PointRecord& point) {
    if (mode != kLocationFromPath) {
        point.Z_path = PathCoordinate(sector, pass, point.Z_locatn);
        return;
    }
    const PassGeometry g = PassGeometryOf(sector);
    pass = 1;
    Real r = point.Z_path - g.c;
    // Whole passes beyond the first: r ends in (0, d]. A sector of no length
    // has one pass.
    if (g.d > 0.0 && r > g.d) {
        const Real beyond = std::min(std::ceil(r / g.d) - 1.0, kPassCountBound);
        pass += static_cast<Int>(beyond);
        r -= beyond * g.d;
    }
    point.Z_locatn = g.b < g.a ? g.a - r : g.a + r;
}

void InterpolateSectorState(const SectorRecord& sector, const PointRecord& a, const PointRecord& b, Real p,
                            PointRecord& result) {
    PointRecord out = result;
    out.Ipoint = a.Ipoint == b.Ipoint ? a.Ipoint : 0;
    out.Iother = a.Iother == b.Iother ? a.Iother : 0;
    out.InextOther = a.InextOther == b.InextOther ? a.InextOther : 0;
    out.Isector = a.Isector == b.Isector ? a.Isector : 0;
    MixStreamStates(kMixInterpolate, sector.Istream, a.PointFlowState, b.PointFlowState, p, out.PointFlowState);
    BlendSixVectors(kBlendInterpolate, a.PointVector, b.PointVector, p, out.PointVector);

    const auto blend = [p](Real x, Real y) { return (1.0 - p) * x + p * y; };
    out.Z_locatn = blend(a.Z_locatn, b.Z_locatn);
    out.Z_path = blend(a.Z_path, b.Z_path);
    out.DpGradFriction = blend(a.DpGradFriction, b.DpGradFriction);
    out.DpGradGravity = blend(a.DpGradGravity, b.DpGradGravity);
    out.DpGradAcceleration = blend(a.DpGradAcceleration, b.DpGradAcceleration);
    out.HTC_stream = blend(a.HTC_stream, b.HTC_stream);
    out.Word37 = blend(a.Word37, b.Word37);
    out.HeatLeakShare = blend(a.HeatLeakShare, b.HeatLeakShare);
    out.HeatFlux = blend(a.HeatFlux, b.HeatFlux);
    out.WallTemperature = blend(a.WallTemperature, b.WallTemperature);
    out.OtherSideTemperature = blend(a.OtherSideTemperature, b.OtherSideTemperature);
    for (Int i = 1; i <= decltype(out.Words45to46)::Extent1; ++i)
        out.Words45to46(i) = blend(a.Words45to46(i), b.Words45to46(i));
    for (Int part : {kDpPartFriction, kDpPartGravity, kDpPartCarried})
        out.DpParts(part) = blend(a.DpParts(part), b.DpParts(part));

    Int pass = 1;
    LocatePositionOnPath(kLocationFromPath, sector, pass, out);
    result = out;
}

void StateAtPathPosition(Real position, Int pass, Int firstSector, const SectorTable& sectors, const PointTable& points,
                         PointRecord& result) {
    InitPointRecord(result);
    result.Z_locatn = position;
    // Where no sector reaches the position, the end point nearest to it of
    // the sectors walked stands: the chain's inlet for a position before the
    // chain, the first sector's outlet for one beyond it.
    const PointRecord* nearest = nullptr;
    Real nearestDistance = 0.0;
    for (Int s = firstSector; s > 0; s = sectors(s).Iadjacent) {
        const SectorRecord& sector = sectors(s);
        const Real z = PathCoordinate(sector, pass, position);
        const PointRecord* nearer = nullptr;
        if (FindBracketingPoints(z, sector, points, result, nearer) != kOutsideSector) return;
        const Real distance = std::abs(z - nearer->Z_path);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = nearer;
            nearestDistance = distance;
        }
    }
    if (nearest != nullptr) result = *nearest;
}

}  // namespace pf
