// The per-layer replication of the sectors and the layer flow factors.
#include "simulation/paths/SectorLayerReplication.hpp"

#include <algorithm>
#include <cstdlib>

#include "simulation/paths/ChainSteps.hpp"
#include "simulation/paths/SectorCellSplit.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/LayerFlowWords.hpp"

namespace pf {

namespace {

// `LayerTypeStreams`: the layer type holds the stream's inlet, or both ends.
constexpr Int kTypeHoldsInlet = 1;
constexpr Int kTypeHoldsBothEnds = 3;

// A layer factor must be above this to scale the layer's flows; below it
// (a layer without the stream) the equal division stands.
constexpr Real kLeastLayerFactor = 0.001;

// Side inlet kinds below this (a stream end or a redistributor end of kind
// A) take the stream's layer flow factors.
constexpr Int kFirstUnfactoredInletKind = kSideEndRedistributorB;

// Any other end code counts as not carrying the stream: such a layer adds nothing to the sums and
// its factor stays 0.
bool CarriesStream(Int stream, Int type) {
    const Int ends = arrayModel.LayerTypeStreams(stream, type);
    return ends == kTypeHoldsInlet || ends == kTypeHoldsBothEnds;
}

// The upper limit of 360 equals the extent of `LayerFlowFactors`, so a pattern position up to this
// count can index the factors directly.
Int PatternLayers() { return std::clamp<Int>(arrayModel.IgeomPF(kIgeomPFPatternLayers), 0, 360); }

bool UsesLayerFactors(Int option) { return option == kFlowSpecExcesses || option == kFlowSpecLayerFlows; }

}  // namespace

// Works with two numberings: `profile(i)` counts only the layers that carry the stream, while
// `factors(l)` goes by position in the stacking pattern. The profile is built first, then weighted
// by height, and last spread over the pattern, where i advances only at a carrying layer.
void ComputeLayerFlowFactors(Int stream, LayerFlowFactors& factors) {
    const ArrayModel& am = arrayModel;
    const Int nL = std::clamp<Int>(am.IgeomPF(kIgeomPFHighestLayerType), 0, ArrayModel::MaxLayerTypes);
    const Int nS = PatternLayers();
    const Int option = am.Istream(kIstreamFlowSpecification, stream);

    Int layers = 0;
    Int types = 0;
    Real heightSum = 0.0;
    for (Int t = 1; t <= nL; ++t) {
        if (!CarriesStream(stream, t)) continue;
        layers += am.IgeomLay(kIgeomLayLayers, t);
        types += 1;
        heightSum += static_cast<Real>(am.IgeomLay(kIgeomLayLayers, t)) * am.AgeomLay(kAgeomLayLayerHeight, t);
    }
    layers = std::clamp<Int>(layers, 0, LayerFlowFactors::Extent1);
    const Real meanHeight = layers > 0 ? heightSum / static_cast<Real>(layers) : 0.0;

    // The profile over the stream's layers.
    LayerFlowFactors profile{};
    if (layers == 1) {
        profile(1) = 1.0;
    } else if (layers > 1 && option == kFlowSpecExcesses) {
        // The excesses are percentages. With 20 and 0 over three layers the straight line gives
        // 1.2, 1.1, 1.0 with sum 3.3 and bulge 0.25, so c = (3 - 3.3) / 0.25 = -1.2; the middle
        // falls by 0.3 to 0.8 and the sum is 3 again.
        const Real first = 1.0 + 0.01 * am.Astream(kAstreamFirstLayerExcess, stream);
        const Real last = 1.0 + 0.01 * am.Astream(kAstreamLastLayerExcess, stream);
        const Real span = static_cast<Real>(layers - 1);
        Real sum = 0.0;
        Real bulge = 0.0;
        for (Int i = 1; i <= layers; ++i) {
            const Real u = static_cast<Real>(i - 1) / span;
            profile(i) = first + u * (last - first);
            sum += profile(i);
            bulge += u * (1.0 - u);
        }
        if (bulge > 0.0) {
            // The parabola u (1 - u) lifts or lowers the middle so that the
            // profile keeps its end values and averages 1.
            const Real c = (static_cast<Real>(layers) - sum) / bulge;
            for (Int i = 1; i <= layers; ++i) {
                const Real u = static_cast<Real>(i - 1) / span;
                profile(i) += c * u * (1.0 - u);
            }
        } else if (sum > 0.0) {
            // Two layers have no middle: the end values are scaled to mean 1.
            for (Int i = 1; i <= layers; ++i) profile(i) *= static_cast<Real>(layers) / sum;
        }
    } else if (layers > 1 && option == kFlowSpecLayerFlows) {
        const Real total = am.Astream(kAstreamLayerFlowTotal, stream);
        // Dividing by the mean entry makes the flows relative to 1. A zero total gives zero
        // factors, which the replication ignores in favour of the equal division.
        const Real scale =
            total != 0.0 ? static_cast<Real>(am.StreamLayerFlowCodes(kLayerFlowLayers, stream)) / total : 0.0;
        const Int firstRow = am.StreamLayerFlowCodes(kLayerFlowFirstRow, stream);
        for (Int i = 1; i <= layers; ++i) {
            // A stream's entries run on across consecutive rows of the table: the entry after the
            // last place of one row is the first place of the next.
            const Int row = firstRow + (i - 1) / kLayerFlowPlacesPerRow;
            if (firstRow < 1 || row > kLayerFlowRows) break;  // no rows: the equal division stands
            profile(i) = am.LayerFlowTable((i - 1) % kLayerFlowPlacesPerRow + 1, row) * scale;
        }
    }

    // Over several layer types the factors are weighted by layer height so
    // that the height-weighted mean is 1.
    Real norm = 1.0;
    if (types >= 2 && meanHeight > 0.0) {
        Real weightSum = 0.0;
        Real weightedSum = 0.0;
        Int i = 0;
        for (Int l = 1; l <= nS && i < layers; ++l) {
            const Int t = am.LayerTypeSequence(l);
            if (t < 1 || t > nL || !CarriesStream(stream, t)) continue;
            ++i;
            const Real height = am.AgeomLay(kAgeomLayLayerHeight, t);
            // A flow per layer becomes a flow relative to layer height. Two equal flows in layers
            // 4 and 6 high (mean 5) give 1.25 and 0.833; with the weights 0.8 and 1.2 the weighted
            // sum is 2, equal to the weight sum, so the norm stays 1. Excess profiles are not
            // converted, only normalised.
            if (option == kFlowSpecLayerFlows) profile(i) *= meanHeight / height;
            const Real w = height / meanHeight;
            weightSum += w;
            weightedSum += profile(i) * w;
        }
        if (weightedSum != 0.0) norm = weightSum / weightedSum;
    }

    // The caller reuses one array for successive paths, so an earlier stream's factors must be
    // cleared from the layers this stream does not occupy.
    factors = LayerFlowFactors{};
    Int i = 0;
    for (Int l = 1; l <= nS && i < layers; ++l) {
        const Int t = am.LayerTypeSequence(l);
        if (t < 1 || t > nL || !CarriesStream(stream, t)) continue;
        ++i;
        factors(l) = profile(i) * norm;
    }
}

// Relies on the point numbering in blocks of nAx: base points first, then one block per layer
// type, then one per pattern layer. With nL = 2 and nAx = 10, layer 1 holds points 31 to 40, and
// layer 2 therefore searches from 31.
void LinkLayerPoint(Int layer, Int point, const SolverControlBlock& control, PointTable& points) {
    const Int nL = arrayModel.IgeomPF(kIgeomPFHighestLayerType);
    const Int nAx = control.AxialPositionCount;
    const Int start = layer > 1 ? (layer + nL - 1) * nAx : 0;
    const Int axial = points(point).Info(kPointInfoAxialIndex);
    for (Int r = start + 1; r <= start + nAx; ++r) {
        if (points(r).Info(kPointInfoAxialIndex) != axial) continue;
        points(r).Iother = point;
        points(point).IotherBack = r;
        return;
    }
}

void ReplicateSectorsPerLayer(SolverControlBlock& control, PathTable& paths, SectorTable& sectors, PointTable& points) {
    ArrayModel& am = arrayModel;
    // The replication copies the geometry sides' sectors; once the model is
    // divided into cells those are no longer the sectors the paths reach.
    if (control.CellsPerLayerGroup > 0) return;
    const Int geometrySides = std::clamp<Int>(am.Ioption(kIoptionSideCount), 0, ArrayModel::MaxSides);
    const Int nL = am.IgeomPF(kIgeomPFHighestLayerType);
    const Int nS = PatternLayers();
    const Int nAx = control.AxialPositionCount;
    const Int mirror = am.IgeomPF(kIgeomPFSymmetry);

    // Numbering: the copies of each geometry side follow those of the one
    // before, after the sectors in use.
    Int count = control.SectorCount;
    // With two sides, two sectors in use and three pattern layers each, side 1 gets copies 3 to 5
    // and side 2 copies 6 to 8.
    for (Int s = 1; s <= std::min(geometrySides, control.SectorCount); ++s) {
        am.IgeomSide(kIgeomSideFirstCell, s) = count + 1;
        count += am.IgeomLay(kIgeomLayPatternLayers, am.IgeomSide(kIgeomSideLayerType, s));
    }
    // Both capacities are tested before the counts are raised or a record is touched.
    if (count > NetworkModel::MaxSectors || nS * nAx + control.PointCount > NetworkModel::MaxPoints) return;
    control.SectorCount = count;
    control.PointCount += nS * nAx;
    MakeNetworkRecords(control.SectorCount, control.PointCount);

    auto firstCopy = [&](Int s) { return am.IgeomSide(kIgeomSideFirstCell, s); };
    LayerFlowFactors factors{};
    for (Int p = 1; p <= control.PathCount; ++p) {
        const Int first = paths(p).Ifirst;
        if (first == 0) continue;
        paths(p).Ifirst = firstCopy(first);
        // `head` is the first sector of the current run of positive links; a negative link starts
        // a new run.
        Int head = first;
        const Int stream = sectors(first).Istream;
        const Int option = am.Istream(kIstreamFlowSpecification, stream);
        if (UsesLayerFactors(option)) ComputeLayerFlowFactors(stream, factors);

        ChainSteps steps("ReplicateSectorsPerLayer", NetworkModel::MaxSectors);
        for (Int s = first; s > 0;) {
            steps.Take();
            // Taken by value, so the scaling below leaves the original sector as it was.
            SectorRecord copy = sectors(s);
            const Int t = copy.Info(kSectorInfoLayerType);
            const Int layersOfType = std::max<Int>(am.IgeomLay(kIgeomLayLayers, t), 1);
            const Int copies = am.IgeomLay(kIgeomLayPatternLayers, t);
            // The shares must add up to the whole side. For 39 layers mirrored about the last of
            // 20 pattern layers, 19 copies take 2/39 and the halved last one 1/39, together 1.
            Real fa = 1.0 / static_cast<Real>(layersOfType);
            if (mirror > kNoSymmetry) fa *= 2.0;
            const Real ff = fa;
            ScaleSectorRecord(fa, ff, copy);
            const Int axial1 = points(copy.Ipoint1).Info(kPointInfoAxialIndex);
            const Int axial2 = points(copy.Ipoint2).Info(kPointInfoAxialIndex);
            const Int link = copy.InextSector;

            Int k = 0;
            for (Int l = 1; l <= nS; ++l) {
                if (am.LayerTypeSequence(l) != t) continue;
                ++k;
                const Int c = firstCopy(s) + k - 1;
                SectorRecord& sector = sectors(c);
                sector = copy;
                sector.Isector = c;
                const bool halved = mirror == kMirrored && l == nS;
                if (halved) ScaleSectorRecord(0.5, 0.5, sector);
                const bool factored = UsesLayerFactors(option) &&
                                      am.IgeomSide(kIgeomSideInletKind, s) < kFirstUnfactoredInletKind &&
                                      factors(l) > kLeastLayerFactor;
                if (factored) ScaleSectorRecord(1.0, factors(l), sector);
                // The end points are put in ascending order whichever way the sector runs, because
                // the loop below counts upward from `Ipoint1`. With nL = 2, nAx = 10, layer 3 and
                // axial positions 4 to 8 they are 54 and 58. These numbers follow directly behind
                // the existing points when those fill exactly nL + 1 blocks.
                sector.Ipoint1 = (nL + l) * nAx + std::min(axial1, axial2);
                sector.Ipoint2 = (nL + l) * nAx + std::max(axial1, axial2);
                // Each point is copied afresh from its unscaled source, so the layer share, the
                // halving and the flow factor have to be applied together here.
                const Real pointArea = halved ? 0.5 * fa : fa;
                const Real pointFlow = (halved ? 0.5 * ff : ff) * (factored ? factors(l) : 1.0);
                for (Int q = sector.Ipoint1; q <= sector.Ipoint2; ++q) {
                    PointRecord& point = CopyPointRecord(copy.Ipoint1 + (q - sector.Ipoint1), q, c, points);
                    ScalePointRecord(pointArea, pointFlow, point);
                }
                if (link > 0) {
                    // Copy k continues in copy k of the next sector, which requires linked sectors
                    // to have equal numbers of pattern layers.
                    sector.InextSector = firstCopy(link) + k - 1;
                } else if (k == copies) {
                    sector.InextSector = link == 0 ? 0 : -firstCopy(-link);
                } else {
                    // At the end of a run the path returns to the run's head in the next layer.
                    // With sector 1 linked to 2, and copies 3 to 5 and 6 to 8, the links read 3,
                    // 6, -4, 7, -5, 8, 0.
                    sector.InextSector = -(firstCopy(head) + k);
                }
            }
            if (link < 0) head = -link;
            s = std::abs(link);
        }
    }

    // The layer points no copy made take their layer type's points with one
    // layer's area per length; every layer point is linked to the layer below.
    for (Int l = 1; l <= nS; ++l) {
        const Int t = am.LayerTypeSequence(l);
        const bool lastHalved = mirror == kMirrored && l == nS;
        const Real share = mirror > kNoSymmetry && !lastHalved ? 2.0 : 1.0;
        const Real area = share * points(1).AreaL;
        for (Int k = 1; k <= nAx; ++k) {
            const Int q = (nL + l) * nAx + k;
            PointRecord& point = points(q);
            // A zero point number marks a record that no sector copy has filled.
            if (point.Ipoint == 0) {
                point = points(t * nAx + k);
                point.Ipoint = q;
                point.Iother = 0;
                point.InextOther = t * nAx + k;
                point.AreaL = area;
            }
            // Linking waits until the copies exist, since copying a point clears its other-side
            // point. Layers go upward because each one searches the axial indices of the layer
            // below, which must already be filled in.
            LinkLayerPoint(l, q, control, points);
        }
    }
}

}  // namespace pf
