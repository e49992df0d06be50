// The stream composition queries: answers from the property work arrays, and
// the composition sums from the stored input of the data set input store.
#include <algorithm>
#include <cmath>

#include "properties/state/StreamComposition.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
using Input = DataSetInputStore;

//! Molecular weights [kg/kmol] that mark water and carbon dioxide, and how far
//! a component may lie from them on the work-array path and on the stored path.
constexpr Real kWaterMolecularWeight = 18.0;
constexpr Real kCarbonDioxideMolecularWeight = 44.0;
constexpr Real kWorkMolecularWeightBand = 0.2;
constexpr Real kStoredMolecularWeightBand = 0.1;
//! The component numbering of the store path, and carbon dioxide's code in it.
constexpr Int kZak40Numbering = 3;
constexpr Int kCarbonDioxideCode = 13;
//! Least non-condensing mole fraction that has a mean molecular weight (work
//! arrays; the stored path divides above the second).
constexpr Real kLeastNonCondensingFraction = 1.0e-6;
constexpr Real kLeastStoredNonCondensingFraction = 1.0e-10;
//! Band [K] added on each side of the temperatures of the coverage code.
constexpr Real kCoverageBand_K = 0.01;
//! Input sets and the curve codes from this one on change the sign of the
//! coverage code.
constexpr Int kLowestGeneratedThxCode = 3;
//! The liquid-phase count codes of the stored path: no liquid, one, two.
constexpr Int kNoLiquid = 0;
constexpr Int kOneLiquid = 1;
constexpr Int kTwoLiquids = 2;
//! Words of the vapour check pair.
constexpr Int kFirstPairValue = 1;
constexpr Int kSecondPairValue = 2;

Int StreamsAsked(Int n) { return std::clamp<Int>(n, 0, Work::Streams); }

Int FirstSet(Int s) { return propertyWorkArrays().StreamLevelRange(1, s); }
Int LastSet(Int s) { return propertyWorkArrays().StreamLevelRange(2, s); }

//! Calls use(c) for every run component of stream s.
template <typename Use>
void ForComponents(Int s, Use use) {
    const Work& w = propertyWorkArrays();
    const Int c1 = w.StreamFirstComponent(s);
    const Int c2 = w.StreamLastComponent(s);
    if (c1 < 1 || c2 < c1 || c2 > Work::Components) return;
    for (Int c = c1; c <= c2; ++c) use(c);
}

Real Fraction(Int c, Int s, bool mass) {
    const Work& w = propertyWorkArrays();
    return mass ? w.StreamMassFractions(c, s) : w.StreamMoleFractions(c, s);
}

bool Near(Real value, Real target, Real band) { return std::abs(value - target) < band; }

bool IsCarbonDioxide(Int c) {
    const Work& w = propertyWorkArrays();
    if (w.ComponentDataSource(c) == kZak40Numbering) return w.ComponentDatabankCode(c) == kCarbonDioxideCode;
    return Near(w.ComponentMolecularWeight(c), kCarbonDioxideMolecularWeight, kWorkMolecularWeightBand);
}

//! The coverage code of stream s's first set k between Tlo and Thi [K].
Int CoverageCode(Int k, Real Tlo, Real Thi) {
    const Work& w = propertyWorkArrays();
    const Work::ThxCurve& cv = w.Curves(k);
    Int code = -cv.LevelPointCount;
    if (cv.LevelBubbleIndex > 0 && cv.Temperature(cv.LevelBubbleIndex) < Tlo) code += 1;
    if (cv.LevelDewIndex > 0 && cv.Temperature(cv.LevelDewIndex) > Thi) code += 1;
    if (w.SetStreamDataSource(k) <= kLastInputCurveSource || w.ThxCode(k) >= kLowestGeneratedThxCode) code = -code;
    return code;
}

//! A composition sum of stream s from the work arrays (modes 2, -2, 3, -3, 9, -9, 10).
Real WorkCompositionSum(Int mode, Int s) {
    const Work& w = propertyWorkArrays();
    const bool mass = mode > 0;
    Real sum = 0.0;
    switch (std::abs(mode)) {
        case kQueryNonCondensingFraction:
            ForComponents(s, [&](Int c) {
                if (w.ComponentNonCondensingFlag(c) == 1) sum += Fraction(c, s, mass);
            });
            return sum;
        case kQueryWaterFraction:
            ForComponents(s, [&](Int c) {
                if (Near(w.ComponentMolecularWeight(c), kWaterMolecularWeight, kWorkMolecularWeightBand))
                    sum += Fraction(c, s, mass);
            });
            return sum;
        case kQueryCarbonDioxideFraction:
            ForComponents(s, [&](Int c) {
                if (IsCarbonDioxide(c)) sum += Fraction(c, s, mass);
            });
            return sum;
        default: {
            // The mean molecular weight of the non-condensing part: both sums over
            // the non-condensing components alone.
            Real weight = 0.0;
            ForComponents(s, [&](Int c) {
                if (w.ComponentNonCondensingFlag(c) != 1) return;
                sum += w.StreamMoleFractions(c, s);
                weight += w.StreamMoleFractions(c, s) * w.ComponentMolecularWeight(c);
            });
            return sum > kLeastNonCondensingFraction ? weight / sum : 0.0;
        }
    }
}

//! The vapour check answers of modes 11, -11, 12 and -12 for stream s; 0 for
//! a stream without data sets.
Real VapourCheckAnswer(Int mode, Int s) {
    const Work& w = propertyWorkArrays();
    const Int k = FirstSet(s);
    if (k < 1 || k > Work::DataSets) return 0.0;
    switch (mode) {
        case kQueryVapourCheckPair: return w.VapourCheckPair(kFirstPairValue, k);
        case -kQueryVapourCheckPair: return w.VapourCheckPair(kSecondPairValue, k);
        case -kQueryVapourCheckValue: return w.VapourCheckValue(k);
        default: {
            // Per unit of the stream's own molecular weight; none without one.
            const Real M = w.StreamMolecularWeight(s);
            return M > 0.0 ? w.VapourCheckValue(k) * w.VapourCheckPair(kFirstPairValue, k) / M : 0.0;
        }
    }
}

bool IsStoredCompositionMode(Int mode) {
    switch (mode) {
        case kQueryNonCondensingFraction:
        case -kQueryNonCondensingFraction:
        case kQueryWaterFraction:
        case -kQueryWaterFraction:
        case kQueryNonCondensingMolecularWeight: return true;
        default: return false;
    }
}

//! A stored answer of stream s with nc components.
Real StoredAnswer(Int mode, Int s, Int nc) {
    const Input& d = dataSetInputStore();
    const Int count = std::min(nc, Input::ComponentCount);
    const bool mass = mode > 0;
    Real sum = 0.0;
    switch (mode) {
        case kQueryNonCondensingFraction:
        case -kQueryNonCondensingFraction:
            for (Int c = 1; c <= count; ++c)
                if (d.ComponentPhaseClass(c, s) == kNonCondensingComponent)
                    sum += mass ? d.StreamMassFractions(c, s) : d.StreamMoleFractions(c, s);
            return sum;
        case kQueryWaterFraction:
        case -kQueryWaterFraction:
            for (Int c = 1; c <= count; ++c)
                if (Near(d.ComponentMolecularWeight(c, s), kWaterMolecularWeight, kStoredMolecularWeightBand))
                    sum += mass ? d.StreamMassFractions(c, s) : d.StreamMoleFractions(c, s);
            return sum;
        case kQueryNonCondensingMolecularWeight: {
            Real weight = 0.0;
            for (Int c = 1; c <= count; ++c) {
                if (d.ComponentPhaseClass(c, s) != kNonCondensingComponent) continue;
                sum += d.StreamMoleFractions(c, s);
                weight += d.StreamMoleFractions(c, s) * d.ComponentMolecularWeight(c, s);
            }
            return sum > kLeastStoredNonCondensingFraction ? weight / sum : weight;
        }
        case kQueryVapourCheckPair: {
            const Int k = d.StreamFirstDataSet(s);
            if (k < 1 || k > Input::DataSetCapacity) return 0.0;
            if (d.DataSetPhaseIndicator(k) == kVapourOnly) return kNoLiquid;
            return d.SecondLiquidPresent(k) == 0 ? kOneLiquid : kTwoLiquids;
        }
        case kQueryVapourCheckValue: return static_cast<Real>(d.PhaseCompositionGiven(s));
        default: return 0.0;
    }
}

//! The slot of the component value table that holds stream s's values: the
//! first two streams with a composition list have one each; 0 none.
Int ComponentValueSlot(Int s) {
    const Input& d = dataSetInputStore();
    if (d.StreamCompositionCount(s) <= 0) return 0;
    Int slot = 0;
    for (Int t = 1; t <= s; ++t)
        if (d.StreamCompositionCount(t) > 0) ++slot;
    return slot <= Input::ComponentDetailSlots ? slot : 0;
}

}  // namespace

void QueryStreamComposition(Int mode, Int n, Int stream, StreamIntAnswers& intOut, StreamRealAnswers& realOut) {
    const Work& w = propertyWorkArrays();
    const Int streams = StreamsAsked(n);
    if (propertyPackageModes.PropertyInputPath == kPropertyInputStorePath && IsStoredCompositionMode(mode)) {
        Int without = 0;
        QueryStoredStreamComposition(mode, streams, realOut, without);
        if (without < streams) return;
    }
    switch (mode) {
        case kQueryTwoPhaseFlag:
            for (Int i = 1; i <= streams; ++i) intOut(i) = w.StreamTwoPhaseFlag(i);
            return;
        case kQueryNonCondensingFraction:
        case -kQueryNonCondensingFraction:
        case kQueryWaterFraction:
        case -kQueryWaterFraction:
        case kQueryCarbonDioxideFraction:
        case -kQueryCarbonDioxideFraction:
        case kQueryNonCondensingMolecularWeight:
            for (Int i = 1; i <= streams; ++i) realOut(i) = WorkCompositionSum(mode, i);
            return;
        case kQueryPhaseIndicator:
            for (Int i = 1; i <= streams; ++i) intOut(i) = FirstSet(i) > 0 ? w.SetPhaseIndicator(FirstSet(i)) : -1;
            return;
        case kQueryTemperatureCoverage: {
            const Real Tlo = std::min(realOut(1), realOut(2)) - kCoverageBand_K;
            const Real Thi = std::max(realOut(1), realOut(2)) + kCoverageBand_K;
            for (Int i = 1; i <= streams; ++i) intOut(i) = FirstSet(i) > 0 ? CoverageCode(FirstSet(i), Tlo, Thi) : 0;
            return;
        }
        case kQueryTemperatureLimits: {
            realOut(1) = realOut(2) = 0.0;
            if (stream < 1 || stream > Work::Streams) return;
            const Int k1 = FirstSet(stream);
            const Int k2 = LastSet(stream);
            if (k1 == 0 || k2 == 0) return;
            realOut(1) = std::min(w.DataSetTemperatureLimits(1, k1), w.DataSetTemperatureLimits(1, k2));
            realOut(2) = std::max(w.DataSetTemperatureLimits(2, k1), w.DataSetTemperatureLimits(2, k2));
            return;
        }
        case kQueryLevelPressures: {
            // A stream without data sets answers 0 rather than read set 0.
            realOut(1) = realOut(2) = 0.0;
            intOut(1) = intOut(2) = 0;
            if (stream < 1 || stream > Work::Streams) return;
            const Int k1 = FirstSet(stream);
            const Int k2 = LastSet(stream);
            if (k1 == 0 || k2 == 0) return;
            realOut(1) = w.LevelPressure(k1);
            realOut(2) = w.LevelPressure(k2);
            intOut(1) = w.PressureDependenceCode(k1);
            intOut(2) = w.PressureDependenceCode(k2);
            return;
        }
        case kQueryFluidType:
            for (Int i = 1; i <= streams; ++i) intOut(i) = FirstSet(i) > 0 ? w.StreamFluidType(FirstSet(i)) : 0;
            return;
        case kQueryVapourCheckPair:
        case -kQueryVapourCheckPair:
        case kQueryVapourCheckValue:
        case -kQueryVapourCheckValue:
            for (Int i = 1; i <= streams; ++i) realOut(i) = VapourCheckAnswer(mode, i);
            return;
        default: return;
    }
}

void QueryStoredStreamComposition(Int mode, Int n, StreamRealAnswers& realOut, Int& count) {
    const Input& d = dataSetInputStore();
    const Int streams = StreamsAsked(n);
    count = 0;
    for (Int s = 1; s <= streams; ++s) {
        realOut(s) = 0.0;
        const Int nc = d.StreamComponentCount(s);
        // Only the streams without stored components are passed over.
        if (nc <= 0) {
            ++count;
            continue;
        }
        if (s > d.PropertyStreamCount) continue;
        realOut(s) = StoredAnswer(mode, s, nc);
    }
}

void FetchStreamComponentColumn(Int stream, Int kind, Int count, std::span<Real> values, Int& status) {
    const Input& d = dataSetInputStore();
    status = 1;
    if (stream < 1 || stream > Input::StreamCount || kind < 0 || kind > Input::ComponentValues) return;
    const Int counter = kind == kColumnPhaseCodes || kind == kColumnMassFractions ? 1 : kind;
    status = d.ComponentValueCounts(counter, stream) != d.StreamComponentCount(stream) ? 1 : 0;
    const Int entries = std::min({count, Input::ComponentCount, static_cast<Int>(values.size())});
    const Int slot = ComponentValueSlot(stream);
    for (Int c = 1; c <= entries; ++c) {
        Real& value = values[static_cast<std::size_t>(c - 1)];
        switch (kind) {
            case kColumnPhaseCodes: value = static_cast<Real>(d.ComponentPhaseClass(c, stream)); break;
            case kColumnMassFractions: value = d.StreamMassFractions(c, stream); break;
            case kColumnMoleFractions: value = d.StreamMoleFractions(c, stream); break;
            case kColumnMolecularWeights: value = d.ComponentMolecularWeight(c, stream); break;
            default: value = slot > 0 ? d.ComponentDetailTable(kind, c, slot) : NotGivenReal; break;
        }
    }
}

}  // namespace pf
