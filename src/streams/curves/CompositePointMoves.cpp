/*
 * Shifts curve points by one place through repeated single-point copies, across the global curve
 * store and the kinds and loads in `work`. Point counts are not updated here; that is left to the
 * caller.
 */
#include "streams/curves/CompositePointMoves.hpp"

namespace pf {

bool StreamOnColumns(const CompositeBuildWork& work, PointColumns columns, Int s) {
    switch (columns) {
        case PointColumns::Hot: return work.side(s) == kCompositeHotSide;
        case PointColumns::Cold: return work.side(s) == kCompositeColdSide;
        // Absent streams pass too, as the side is not tested.
        case PointColumns::Both: return true;
    }
    return false;
}

void CopyCompositePoint(CompositeBuildWork& work, PointColumns columns, Int from, Int to) {
    CompositeCurves& cc = compositeCurves;
    if (columns != PointColumns::Cold) {
        cc.HotCompositeTemperature(to) = cc.HotCompositeTemperature(from);
        work.hot.kind(to) = work.hot.kind(from);
        work.hot.load(to) = work.hot.load(from);
    }
    if (columns != PointColumns::Hot) {
        cc.ColdCompositeTemperature(to) = cc.ColdCompositeTemperature(from);
        work.cold.kind(to) = work.cold.kind(from);
        work.cold.load(to) = work.cold.load(from);
    }
    // The fraction is shared by both sides, so a one-sided move leaves it alone.
    if (columns == PointColumns::Both) cc.LoadFraction(to) = cc.LoadFraction(from);
    for (Int s = 1; s <= work.streamCount; ++s) {
        if (!StreamOnColumns(work, columns, s)) continue;
        cc.StreamEnthalpy(to, s) = cc.StreamEnthalpy(from, s);
        cc.StreamQuality(to, s) = cc.StreamQuality(from, s);
    }
}

void OpenCompositePoint(CompositeBuildWork& work, PointColumns columns, Int position, Int count) {
    // Runs downwards so that no point is overwritten before it is copied: position 3 of 5 copies 5
    // to 6, 4 to 5, 3 to 4. Place count + 1 must exist.
    for (Int k = count; k >= position; --k) CopyCompositePoint(work, columns, k, k + 1);
}

void CloseCompositePoint(CompositeBuildWork& work, PointColumns columns, Int position, Int count) {
    // Runs upwards for the same reason; place count keeps its old values.
    for (Int k = position; k < count; ++k) CopyCompositePoint(work, columns, k + 1, k);
}

}  // namespace pf
