#include "design/setup/SetFinHeights.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "design/setup/FinPositions.hpp"
#include "properties/MetalConductivity.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/geometry/FinTypeData.hpp"

namespace pf {

namespace {

constexpr std::array<Real, 8> kStandardHeights_m{0.0038, 0.0051, 0.0056, 0.0064, 0.0071, 0.0089, 0.0097, 0.0118};
constexpr Int kLowestFinIndex = 2;        //!< 5.1 mm: every metal but aluminium
constexpr Int kDefaultFinIndex = 4;       //!< 6.4 mm
constexpr Int kHighPressureGasIndex = 5;  //!< 7.1 mm
constexpr Int kGasFinIndex = 6;           //!< 8.9 mm

//! A gas below this design pressure gets the high fin; above it the
//! exchanger counts as high-pressure [Pa].
constexpr Real kGasPressureLimit_Pa = 4.0e6;
//! A vapour fraction above this at both ends is a gas.
constexpr Real kGasQuality = 0.9999;
//! A quality change up to this is single-phase.
constexpr Real kSinglePhaseQualityChange = 0.01;
//! A fin height above this is set [m].
constexpr Real kHeightSet_m = 1.0e-4;
//! A largest preset height above this means some height was preset [m].
constexpr Real kAnyPreset_m = 1.0e-6;

constexpr Int kFirstStandardIndex = 1;
constexpr Int kLastStandardIndex = 8;

//! The height of fin number `fin` when it is a fin slot whose height is
//! given, else 0.
Real PresetHeightOf(Int fin) {
    if (fin < 1 || fin > kFinSlotCapacity) return 0.0;
    const Real h = finTypeData.FinHeight(fin);
    return IsValueGiven(h) ? h : 0.0;
}

//! The two-way hand-over of a height between stream j and the stream k it
//! shares layers with, each traced with `how`, and the agreement of their gas
//! flags.
void ShareHeight(Int traceUnit, Int j, Int k, std::string_view how, DesignStreamReals& height, DesignStreamInts& gas) {
    const std::string layout =
        std::string("(1X,'FIN HEIGHT FOR STREAM',I3,1X,'DEFINED BY STREAM',I3,1X,'") + std::string(how) + "')";
    if (height(k) > kHeightSet_m && height(j) < kHeightSet_m) {
        height(j) = height(k);
        WriteRecords(traceUnit, layout, {j, k});
    }
    if (height(j) > kHeightSet_m && height(k) < kHeightSet_m) {
        height(k) = height(j);
        WriteRecords(traceUnit, layout, {k, j});
    }
    if (gas(k) == 0) gas(j) = 0;
    if (gas(j) == 0) gas(k) = 0;
}

//! Fills the empty pads of a stream with any pad fin from another pad.
void CopyPadFins(DistributorGeometry& g, Int j) {
    static constexpr Int kCopies[][2] = {
        {kInletPad1, kInletPad2},  {kInletPad2, kInletPad1},  {kOutletPad2, kOutletPad1}, {kOutletPad1, kOutletPad2},
        {kInletPad1, kOutletPad1}, {kInletPad2, kOutletPad2}, {kOutletPad2, kInletPad2},  {kOutletPad1, kInletPad1}};
    bool any = false;
    for (const Int p : kPadVisitOrder) any = any || PadFinNumber(g, j, p) != 0;
    if (!any) return;
    for (const auto& c : kCopies) {
        Int& to = PadFinNumber(g, j, c[0]);
        if (to == 0) to = PadFinNumber(g, j, c[1]);
    }
}

}  // namespace

Real StandardFinHeights(Int index) {
    if (index < kFirstStandardIndex || index > kLastStandardIndex)
        throw InternalError("StandardFinHeights", index, kLastStandardIndex);
    return kStandardHeights_m[static_cast<std::size_t>(index - 1)];
}

void CombinePairedStreamFlags(DesignStreamInts& flags, const DesignStreamInts& redistributionStream,
                              const DesignStreamInts& layerSetAllocation) {
    for (Int j = 1; j <= kStreamCapacity; ++j) {
        for (const Int k : {redistributionStream(j), layerSetAllocation(j)}) {
            if (k <= 0) continue;
            if (flags(k) == 0) flags(j) = 0;
            if (flags(j) == 0) flags(k) = 0;
        }
    }
}

void SetFinHeights(Int traceUnit, Int streamCount, const DesignStreamInts& redistributionCode,
                   const DesignStreamInts& redistributionStream, const DesignStreamInts& layerSetAllocation,
                   Int exchangerMetal, const DesignStreamReals& designPressure, const DesignStreamReals& inletQuality,
                   const DesignStreamReals& outletQuality, DistributorGeometry& distributors,
                   DesignStreamReals& streamFinHeight) {
    WriteLine(traceUnit, "");
    WriteLine(traceUnit, " *** SET FIN HEIGHTS");
    WriteLine(traceUnit, "");

    // The range of the preset heights, each end as the index of the nearest
    // standard height.
    Real smallest = 1.0;
    Real largest = 0.0;
    for (Int n = 1; n <= std::min<Int>(finTypeData.FinSlotCount, kFinSlotCapacity); ++n) {
        const Real h = finTypeData.FinHeight(n);
        if (!IsValueGiven(h)) continue;
        smallest = std::min(smallest, h);
        largest = std::max(largest, h);
    }
    Int lower = kFirstStandardIndex;
    Int upper = kFirstStandardIndex;
    if (largest > kAnyPreset_m) {
        for (Int i = kFirstStandardIndex + 1; i <= kLastStandardIndex; ++i) {
            const Real mid = 0.5 * (StandardFinHeights(i) + StandardFinHeights(i - 1));
            if (mid < smallest) lower = i;
            if (mid < largest) upper = i;
        }
    }

    DesignStreamReals& height = streamFinHeight;
    height.fill(0.0);
    DesignStreamInts gas{};
    bool highPressure = false;
    const bool aluminium = exchangerMetal == kMetalAluminium;

    // Presets, and the hand-over within each layer set.
    for (Int j = 1; j <= streamCount; ++j) {
        gas(j) =
            designPressure(j) < kGasPressureLimit_Pa && inletQuality(j) > kGasQuality && outletQuality(j) > kGasQuality
                ? 1
                : 0;
        if (designPressure(j) > kGasPressureLimit_Pa) highPressure = true;
        CopyPadFins(distributors, j);

        const Int mainFin = PadFinNumber(distributors, j, kMainFinAtInlet);
        const Int padFin = PadFinNumber(distributors, j, kInletPad1);
        if (const Real h = PresetHeightOf(mainFin); h > 0.0) {
            height(j) = h;
            WriteRecords(traceUnit, "(1X,'FIN HEIGHT FOR STREAM',I3,1X,'DEFINED BY PRESET MAIN FIN TYPE',I3)",
                         {j, mainFin});
        } else if (const Real hp = PresetHeightOf(padFin); hp > 0.0) {
            height(j) = hp;
            WriteRecords(traceUnit, "(1X,'FIN HEIGHT FOR STREAM',I3,1X,'DEFINED BY PRESET DISTRIB. FIN TYPE',I3)",
                         {j, padFin});
        }
        if (const Int h = layerSetAllocation(j); h != 0) ShareHeight(traceUnit, j, h, "IN SAME LAYER", height, gas);
    }

    // The hand-over between a redistributed stream and its host stream.
    for (Int j = 1; j <= streamCount; ++j) {
        const Int m = redistributionStream(j);
        if (redistributionCode(j) != 0 && m > 0) ShareHeight(traceUnit, j, m, "PARTLY IN SAME LAYERS", height, gas);
    }
    CombinePairedStreamFlags(gas, redistributionStream, layerSetAllocation);

    // Streams still without a height.
    for (Int j = 1; j <= streamCount; ++j) {
        if (height(j) > kHeightSet_m) continue;
        if (const Int h = layerSetAllocation(j); h != 0) {
            if (gas(h) == 0) gas(j) = 0;
            if (height(h) > kHeightSet_m) {
                height(j) = height(h);
                WriteRecords(traceUnit, "(1X,'FIN HEIGHT FOR STREAM',I3,1X,'DEFINED BY STREAM',I3,1X,'IN SAME LAYER')",
                             {j, h});
                continue;
            }
        }
        const Int m = redistributionStream(j);
        if (redistributionCode(j) != 0 && m > 0 && m < j) {
            height(j) = height(m);
            WriteRecords(traceUnit,
                         "(1X,'FIN HEIGHT FOR STREAM',I3,1X,'DEFINED BY STREAM',I3,1X,'PARTLY IN SAME LAYERS')",
                         {j, m});
            continue;
        }
        Int index = kDefaultFinIndex;
        if (largest <= kHeightSet_m) {
            // No height preset at all: the high fin for a gas on aluminium,
            // less high when another stream is above 40 bar.
            if (gas(j) == 1 && aluminium) index = highPressure ? kHighPressureGasIndex : kGasFinIndex;
            if (!aluminium) index = kLowestFinIndex;
            switch (index) {
                case kGasFinIndex:
                    WriteRecords(traceUnit, "(1X,'SET HIGH FIN = 8.9 MM FOR GAS BELOW 40 BAR, STREAM',I3)", {j});
                    break;
                case kHighPressureGasIndex:
                    WriteRecords(traceUnit, "(1X,'SET HIGH FIN = 7.1 MM FOR GAS BELOW 40 BAR, STREAM',I3)", {j});
                    break;
                case kDefaultFinIndex:
                    WriteRecords(traceUnit, "(1X,'SET DEFAULT FIN HEIGHT = 6.4 MM FOR STREAM',I3)", {j});
                    break;
                default: WriteRecords(traceUnit, "(1X,'SET DEFAULT FIN HEIGHT = 5.1 MM FOR STREAM',I3)", {j}); break;
            }
        } else {
            // Within the preset range: the upper end for a single-phase
            // stream, a lower height for one that changes phase.
            if (std::abs(inletQuality(j) - outletQuality(j)) <= kSinglePhaseQualityChange) {
                index = upper;
            } else {
                index = lower == upper && lower > kFirstStandardIndex ? lower - 1 : lower;
            }
            if (aluminium && designPressure(j) <= kGasPressureLimit_Pa)
                index = std::clamp(index, kLowestFinIndex, kHighPressureGasIndex);
        }
        height(j) = StandardFinHeights(index);
    }
}

}  // namespace pf
