// The alternative design blocks of the results file: every saved design case
// with its sizes, weights and per-stream geometry (" %%ALTD"), then every
// saved case with its per-stream performance and its profiles along the
// exchanger (" %%ALTP"), so that the file records each candidate design of
// the run and not only the chosen one.
#include <algorithm>
#include <cmath>

#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "design/resultsfile/ResultsFraming.hpp"
#include "design/resultsfile/ResultsRows.hpp"
#include "design/sizing/SizeAlongExchanger.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

constexpr Int kAltdSizeBase = 24;
constexpr Int kAltdNumbersPerStream = 30;
constexpr Int kAltpSizeBase = 12;
constexpr Int kAltpNumbersPerStream = 24;
//! Words 4 to 6 of the descriptor rows: the sizes of the fixed parts.
constexpr Real kAltdHeaderWords = 24;
constexpr Real kAltdRowWords = 6;
constexpr Real kAltpHeaderWords = 12;
constexpr Real kAltpStreamWords = 24;
//! Streams whose pressure profiles each profile section shows.
constexpr Int kFirstSectionStreams = 4;
constexpr Int kSecondSectionLast = 10;
constexpr Int kThirdSectionLast = 12;
//! Distributor type codes of 10 and above are the side forms.
constexpr Int kSideDistributorBase = 10;
constexpr Real kRightHandForm = 1;
constexpr Real kLeftHandForm = 2;
constexpr Real kSideForm = 3;
//! End positions of the case's distributors.
constexpr Int kRedistributorEnd = 3;
constexpr Int kIntermediateEnd = 4;
//! Columns of the working `DistributorType` and of `MaximumDimensions`.
constexpr Int kRedistributionTypeColumn = 4;
constexpr Int kMaximumLength = 1;
constexpr Int kMaximumWidth = 2;
constexpr Int kMaximumStackHeight = 3;

Int ProfileSections(Int n) {
    if (n <= kFirstSectionStreams) return 1;
    return n <= kSecondSectionLast ? 2 : 3;
}

//! The redistributed layers, negative where the stream leaves its partner's
//! layers along its flow (code 1 from end A, code 2 from end B).
Real SignedRedistributedLayers(const DesignCase& dc, Int s, Int direction) {
    const Int code = dc.RedistributionCode(s);
    const bool leaves = (code == kRedistributedBefore && direction == kFlowFromEndA) ||
                        (code == kRedistributedAfter && direction == -kFlowFromEndA);
    return leaves ? -dc.RedistributedLayers(s) : dc.RedistributedLayers(s);
}

void WriteCaseGeometry(Int unit, Int c, Int n, const IntArray2<kStreamCapacity, 4>& distributorTypes,
                       const IntArray1<kStreamCapacity>& directions) {
    const DesignCase& dc = designCaseStore.Cases(c);
    const CompositeCurves& cc = compositeCurves;
    ResultsBlockWriter w(unit);
    w.Tag("ALTD");
    WriteRowOf(w, {Real(kAltdNumbersPerStream * n + kAltdSizeBase), Real(c), Real(n), kAltdHeaderWords,
                   kAltdHeaderWords, kAltdRowWords});
    WriteRowOf(w, {dc.ParallelCount, Real(dc.SeriesCount), dc.SeriesUnitLength(1), dc.SeriesUnitLength(2),
                   dc.SeriesUnitLength(3)});
    WriteRowOf(w, {dc.LayersPerExchanger, dc.LayerWidth, dc.StackHeight, dc.TotalSurfaceArea, dc.EndZoneLength(1),
                   dc.EndZoneLength(2)});
    WriteRowOf(w, {dc.CaseWeights(kWeightEmpty), dc.CaseWeights(kWeightFullOfWater), dc.CaseWeights(kWeightOperating)});
    for (Int s = 1; s <= n; ++s) {
        w.Comment("");
        WriteRowOf(w, {Real(dc.FirstSeriesUnit(s)), Real(dc.LastSeriesUnit(s)), Real(dc.DistributorTypeCodes(s, 1)),
                       Real(dc.DistributorTypeCodes(s, 2)), dc.StreamHoldUpVolume(s)});
        WriteRowOf(w, {dc.StreamSurfaceArea(s), dc.DeadZoneBefore(s), dc.DistributorBefore(s),
                       dc.MainFinBefore(s) + dc.EffectiveMainFin(s) + dc.MainFinAfter(s), dc.DistributorAfter(s),
                       dc.DeadZoneAfter(s)});
        // The distance of the redistribution point from the stream's inlet.
        Real distance = kResultsFill;
        Real partner = kResultsFill;
        const Int point = dc.RedistributionPoint(s);
        const Int inlet = directions(s) == -kFlowFromEndA ? cc.StreamLastPoint(s) : cc.StreamFirstPoint(s);
        if (dc.RedistributionCode(s) != 0) {
            partner = Real(dc.RedistributionPartner(s));
            if (point >= 1 && point <= kCompositePointCapacity && inlet >= 1 && inlet <= kCompositePointCapacity)
                distance = std::abs(dc.LengthProfile(point) - dc.LengthProfile(inlet));
        }
        WriteRowOf(w, {dc.StreamLayers(s), dc.DoubleBankedLayers(s), SignedRedistributedLayers(dc, s, directions(s)),
                       Real(dc.RedistributionCode(s)), distance, partner});
        WriteRowOf(w, {dc.DistributorLength(s, kInletEnd), dc.DistributorLength(s, kOutletEnd),
                       dc.DistributorPortWidth(s, kInletEnd), dc.DistributorPortWidth(s, kOutletEnd),
                       dc.NozzleDiameter(s, 1), dc.NozzleDiameter(s, 2)});
    }
    for (Int s = 1; s <= n; ++s) {
        w.Comment("");
        if (dc.RedistributionCode(s) > 0) {
            // The redistributor's type as its magnitude and its form.
            const Int D = distributorTypes(s, kRedistributionTypeColumn);
            const Real type = D < kSideDistributorBase ? Real(std::abs(D)) : Real(D - kSideDistributorBase);
            const Real form = D < kSideDistributorBase ? (D >= 0 ? kRightHandForm : kLeftHandForm) : kSideForm;
            WriteRowOf(w, {dc.DistributorLength(s, kRedistributorEnd), dc.DistributorLength(s, kIntermediateEnd),
                           dc.DistributorPortWidth(s, kRedistributorEnd), dc.DistributorPortWidth(s, kIntermediateEnd),
                           type, form});
        } else {
            WriteRowOf(w, {});
        }
    }
    w.End("ALTD");
}

void WriteCasePerformance(Int unit, Int c, Int n, const IntArray1<kStreamCapacity>& directions,
                          const RealArray1<kStreamCapacity>& heatLoads,
                          const RealArray1<kStreamCapacity>& allowedDrops) {
    const DesignCase& dc = designCaseStore.Cases(c);
    const CalculationStreamData& cs = calculationStreamData;
    const FinTypeData& ft = finTypeData;
    const Int N = std::clamp<Int>(compositeCurves.CompositePointCount, 0, kCompositePointCapacity);
    const Int m = ProfileSections(n);
    ResultsBlockWriter w(unit);
    w.Tag("ALTP");
    WriteRowOf(w, {Real(kAltpNumbersPerStream * n + kAltpSizeBase + kResultsRowPlaces * m * N), Real(c), Real(n),
                   Real(N), kAltpHeaderWords, kAltpStreamWords});
    // The case fits when no exchanger in series is longer, and the layers
    // are no wider and the stack no higher, than the limits allow.
    const Real longest = std::max({dc.SeriesUnitLength(1), dc.SeriesUnitLength(2), dc.SeriesUnitLength(3)});
    const bool oversize = longest > cs.MaximumDimensions(kMaximumLength) ||
                          dc.LayerWidth > cs.MaximumDimensions(kMaximumWidth) ||
                          dc.StackHeight > cs.MaximumDimensions(kMaximumStackHeight);
    WriteRowOf(w, {dc.OutcomeCode > 0 ? 1.0 : 0.0, dc.OverallAreaMargin, oversize ? 0.0 : 1.0});
    for (Int s = 1; s <= n; ++s) {
        w.Comment("");
        // The drop where the stream leaves: at the end of the last exchanger
        // in series from end A, of the first from end B, with its nozzle losses.
        const Int leaving = directions(s) == kFlowFromEndA ? dc.SeriesCount : 1;
        const Int unitOut = std::clamp<Int>(leaving, 1, kSeriesUnitCapacity);
        const Real outletDrop = dc.SeriesUnitEndPressure(unitOut, s) +
                                allowedDrops(s) * (dc.PressureDropFractions(s, 3) + dc.PressureDropFractions(s, 4));
        WriteRowOf(w, {outletDrop, dc.CaseFractionOfMaxDp(s), dc.PressureDropFractions(s, 1),
                       dc.PressureDropFractions(s, 2), dc.PressureDropFractions(s, 3), dc.PressureDropFractions(s, 4)});
        WriteRowOf(w, {dc.StreamEndValues(s, 1), dc.StreamEndValues(s, 2), dc.StreamEndValues(s, 3)});
        WriteRowOf(
            w, {dc.NozzleVelocity(s, 1), dc.NozzleVelocity(s, 2), dc.MainFinVelocity(s, 1), dc.MainFinVelocity(s, 2)});
        // The mean coefficient over the whole surface: the load over the
        // overall surface efficiency (Pp + eta Ps) / (Pp + Ps), the area and
        // the mean temperature difference.
        Real coefficient = kResultsFill;
        const Int slot = dc.MainFinSlot(s);
        if (slot >= 1 && slot <= kFinSlotCapacity) {
            const Real Pp = ft.PrimaryPerimeterPerWidth(slot);
            const Real Ps = ft.SecondaryPerimeterPerWidth(slot);
            const Real denominator =
                (Pp + dc.StreamMeanFinEfficiency(s) * Ps) * dc.StreamMeanDeltaT(s) * dc.StreamSurfaceArea(s);
            if (denominator != 0.0) coefficient = heatLoads(s) * (Pp + Ps) / denominator;
        }
        WriteRowOf(w, {dc.StreamMeanDeltaT(s), coefficient, dc.StreamMeanFinEfficiency(s), dc.RelativeLayerLoad(s),
                       dc.MeanLayerLoad(s), dc.StreamAreaMargin(s)});
    }
    w.Comment("     z           Tw          dP1          dP2          dP3          dP4");
    for (Int p = 1; p <= N; ++p)
        WriteRowOf(w, {dc.LengthProfile(p), dc.WallTemperatureProfile(p), dc.CaseStreamPressureProfile(p, 1),
                       dc.CaseStreamPressureProfile(p, 2), dc.CaseStreamPressureProfile(p, 3),
                       dc.CaseStreamPressureProfile(p, 4)});
    if (m >= 2) {
        w.Comment("   dP5          dP6          dP7          dP8          dP9         dP10");
        for (Int p = 1; p <= N; ++p) {
            for (Int k = 1; k <= kResultsRowPlaces; ++k)
                w(k) = dc.CaseStreamPressureProfile(p, kFirstSectionStreams + k);
            w.WriteRow();
        }
    }
    if (m == 3) {
        w.Comment("  dP11         dP12");
        for (Int p = 1; p <= N; ++p)
            WriteRowOf(w, {dc.CaseStreamPressureProfile(p, kSecondSectionLast + 1),
                           dc.CaseStreamPressureProfile(p, kThirdSectionLast)});
    }
    w.End("ALTP");
}

}  // namespace

void WriteAlternativeDesignBlocks(Int unit, Int streamCount, const IntArray2<kStreamCapacity, 4>& distributorTypes,
                                  const IntArray1<kStreamCapacity>& directions,
                                  const RealArray1<kStreamCapacity>& heatLoads,
                                  const RealArray1<kStreamCapacity>& allowedDrops) {
    const Int cases = std::clamp<Int>(designCaseStore.LastSavedCase, 0, kDesignCaseCapacity);
    const Int n = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    for (Int c = 1; c <= cases; ++c) WriteCaseGeometry(unit, c, n, distributorTypes, directions);
    for (Int c = 1; c <= cases; ++c) WriteCasePerformance(unit, c, n, directions, heatLoads, allowedDrops);
}

}  // namespace pf
