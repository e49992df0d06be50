// The design's main fins along the composite curves: per stream the fin slot
// at every composite-curve point and the fractional point at which each preset
// main fin gives way to the next, and the stream's hard-way fin.
#include "geometry/GeometryPreprocessing.hpp"

#include <algorithm>

#include "services/values/FindFinSlot.hpp"
#include "stores/Capacities.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/StreamDesignPresetCodesWords.hpp"
#include "stores/run/words/StreamDesignPresetValuesWords.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

void SetDesignStreamCodes(const IntArray1<kStreamCapacity>& mainFinCount) {
    ArrayModel& am = arrayModel;
    DesignStreamCodes& dc = designStreamCodes;
    const CompositeCurves& cc = compositeCurves;
    const Int n = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);
    for (Int s = 1; s <= n; ++s) {
        const Int hardway = am.StreamDesignPresetCodes(kDesignHardwayFin, s);
        if (hardway > 0) {
            const Int slot = FindFinSlot(hardway);
            dc.HardwayFinSlot(s) = slot;
            if (slot > 0) am.FinCodeTable(kFinCodeUsedHardway, slot) = 1;
            dc.HardwayFinLength(s) = am.StreamDesignPresetValues(kDesignHardwayLength, s);
        }

        dc.MainFinPreset(s) = 0;
        if (am.StreamDesignPresetCodes(kDesignFirstMainFin, s) <= 0) continue;
        dc.MainFinPreset(s) = 1;
        const Int first = cc.StreamFirstPoint(s);
        const Int last = cc.StreamLastPoint(s);
        for (Int i = 1; i <= CompositeCurves::MaxPoints; ++i) dc.PointFinSlots(i, s) = 0;
        for (Int k = 1; k <= kDesignMainFins; ++k) dc.MainFinEnds(k, s) = static_cast<Real>(last + 1);
        // A stream without a range on the composite curves has no points to fill.
        if (first < 1 || last > CompositeCurves::MaxPoints || first > last) continue;

        Int k = 1;
        Int slot = FindFinSlot(am.StreamDesignPresetCodes(kDesignFirstMainFin, s));
        for (Int i = first; i <= last; ++i) dc.PointFinSlots(i, s) = slot;
        if (am.StreamDesignPresetCodes(kDesignFirstMainFin + 1, s) <= 0) continue;

        // Along the hot composite curve for a stream flowing from end A (the
        // cold one otherwise), main fin k ends where the temperature first falls
        // below the temperature at which main fin k + 1 takes over.
        const bool hotCurve = am.Istream(kIstreamFlowDirection, s) == kFlowFromEndA;
        auto T = [&](Int i) { return hotCurve ? cc.HotCompositeTemperature(i) : cc.ColdCompositeTemperature(i); };
        const Int fins = std::min<Int>(mainFinCount(s), kDesignMainFins);
        Real previous = T(first);
        for (Int i = first + 1; i <= last; ++i) {
            const Real Ti = T(i);
            if (k < fins && Ti < am.StreamDesignPresetValues(k + 1, s)) {
                const Real change = am.StreamDesignPresetValues(k + 1, s);
                // A step without a fall ends the fin at its first point.
                const Real fraction = previous != Ti ? (change - Ti) / (previous - Ti) : 0.0;
                dc.MainFinEnds(k, s) = static_cast<Real>(i - 1) + fraction;
                ++k;
                if (am.StreamDesignPresetCodes(k, s) > 0) slot = FindFinSlot(am.StreamDesignPresetCodes(k, s));
            }
            dc.PointFinSlots(i, s) = slot;
            previous = Ti;
        }
    }
}

}  // namespace pf
