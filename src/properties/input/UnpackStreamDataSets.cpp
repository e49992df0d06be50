// Unpacking a stream's checked property input from the data set input store
// into the property work arrays, which the curves, the stream state
// evaluation and the reports work on for the rest of the run.
#include "properties/input/UnpackStreamDataSets.hpp"

#include <algorithm>
#include <span>

#include "properties/components/EvaluateVapourPressure.hpp"
#include "properties/input/NormaliseComposition.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
using Input = DataSetInputStore;

constexpr Int kStreams = Work::Streams;
constexpr Int kDataSets = Work::DataSets;
constexpr Int kComponents = Work::Components;
constexpr Int kTableRows = Work::TablePoints;
constexpr Int kCurveSlots = Work::CurveSlots;

// Words of a stream's level range: all sets, sets with liquid, sets with vapour.
constexpr Int kLevelPairs = 3;
// Quantities of a T-h-x point.
constexpr Int kPointTemperature = 1;
constexpr Int kPointEnthalpy = 2;
constexpr Int kPointQuality = 3;
constexpr Int kNonNewtonianWords = 2;
constexpr Int kUserBankWords = 4;

//! The data source of a stream described by components (ZAK40 components).
constexpr Int kComponentSource = 3;
//! The stream's pressure-dependence code c gives each set 3 - c.
constexpr Int kPressureDependenceBase = 3;
//! The output code's four digits, thousands first.
constexpr Int kOutputDigitValues[Work::OutputDigits] = {1000, 100, 10, 1};

//! A molecular weight at or below this is none [kg/kmol].
constexpr Real kLowestMolecularWeight = 1.0;
//! The molecular weight of a liquid given by tables alone, without one [kg/kmol].
constexpr Real kDefaultLiquidMolecularWeight = 100.001;
//! Gas constant of the ideal-gas molecular weight [J/(kmol K)].

bool Within(Int value, Int first, Int last) { return value >= first && value <= last; }

//! The number of components of stream s: its component count, or, when that is
//! 0 while its component range names sets (the component set made for a
//! component-source stream without one), the sets of that range.
Int ComponentsOfStream(const Input& d, Int s) {
    if (d.StreamComponentCount(s) > 0) return d.StreamComponentCount(s);
    const Int first = d.StreamComponentSetRange(1, s);
    const Int last = d.StreamComponentSetRange(2, s);
    return Within(first, 1, kComponents) && Within(last, first, kComponents) ? last - first + 1 : 0;
}

//! Points first..last of one phase range that lie in 1..capacity (0 and bad
//! points are skipped), handed to `copy`.
template <typename Copy>
void ForRange(Int first, Int last, Int capacity, Copy copy) {
    for (Int i = std::max<Int>(first, 1); i <= std::min(last, capacity); ++i) copy(i);
}

//! A count of the input store, when it fits its table; else 0 (nothing copied).
Int CountWithin(Int count, Int capacity) { return Within(count, 0, capacity) ? count : 0; }

//! A set's point counts, codes, limits and tables.
void UnpackDataSet(PropertyPrintContext& context, Int s, Int k, Int components, RunStatus& status) {
    const Input& d = dataSetInputStore();
    Work& w = propertyWorkArrays();
    Work::ThxCurve& curve = w.Curves(k);
    const Int phase = d.DataSetPhaseCode(k);

    curve.LevelBubbleIndex = 0;
    curve.LevelDewIndex = 0;
    curve.LevelPointCount = 0;
    w.LiquidPointCount(k) = 0;
    w.VapourPointCount(k) = 0;
    Int vapourOffset = 0;
    if (phase == kLiquidOnly) {
        w.LiquidPointCount(k) = CountWithin(d.DataSetPointCount(k), kTableRows);
        curve.LevelPointCount = CountWithin(d.DataSetEnthalpyPointCount(k), kCurveSlots);
    } else if (phase == kVapourOnly) {
        w.VapourPointCount(k) = CountWithin(d.DataSetPointCount(k), kTableRows);
        curve.LevelPointCount = CountWithin(d.DataSetEnthalpyPointCount(k), kCurveSlots);
    } else if (phase == kTwoPhase) {
        // The vapour table starts at row 1 with the first vapour point.
        vapourOffset = d.PhaseFirstPoint(kVapourPhase, k) > 0 ? d.PhaseFirstPoint(kVapourPhase, k) - 1 : 0;
        w.LiquidPointCount(k) = CountWithin(d.PhaseLastPoint(kLiquidPhase, k), kTableRows);
        w.VapourPointCount(k) = CountWithin(d.PhaseLastPoint(kVapourPhase, k) - vapourOffset, kTableRows);
        curve.LevelBubbleIndex = CountWithin(d.BubblePointIndex(k), kCurveSlots);
        curve.LevelDewIndex = CountWithin(d.DewPointIndex(k), kCurveSlots);
        curve.LevelPointCount = CountWithin(d.DataSetPointCount(k), kCurveSlots);
    }

    const Int source = d.StreamSourceClass(s);
    w.SetStreamDataSource(k) = source;
    // A set whose curve is input but holds no point that fits its tables (none
    // given, or a count beyond them) has no curve to complete: the stream has
    // no usable data, and no curve is made.
    if (source <= kLastInputCurveSource && curve.LevelPointCount == 0)
        WritePropertyPackageMessage(context, msg::NoUsablePropertyData, s, 0.0, "STRE ", {}, {}, status);
    w.Zak40Request(s) = source == kComponentSource ? 1 : 0;
    w.SetPhaseIndicator(k) = phase;
    w.VleMethodCode(k) = components > 0 ? d.StreamVleMethod(s) : 0;
    w.SetDatabankCode(k) = d.StreamDatabankCode(s);
    w.BankCopyFlag(k) = 0;
    // A component range that leaves the table names no components.
    const Int firstComponent = d.StreamComponentSetRange(1, s);
    const Int lastComponent = d.StreamComponentSetRange(2, s);
    const bool componentsFit =
        Within(firstComponent, 1, kComponents) && Within(lastComponent, firstComponent, kComponents);
    w.StreamFirstComponent(s) = componentsFit ? firstComponent : 0;
    w.StreamLastComponent(s) = componentsFit ? lastComponent : 0;
    w.SetComponentCount(k) = components;
    w.ThxCode(k) = kPlainThxCode;
    Int code = d.StreamOutputCode(s);
    for (Int digit = 1; digit <= Work::OutputDigits; ++digit) {
        const Int value = kOutputDigitValues[digit - 1];
        w.DataSetOutputCode(digit, k) = code / value;
        code -= w.DataSetOutputCode(digit, k) * value;
    }
    w.HeatLoadReferenceFlow(k) = d.StreamPropertyFlow(s);
    w.DataSetTemperatureLimits(1, k) = d.StreamTemperatureLimits(1, s);
    w.DataSetTemperatureLimits(2, k) = d.StreamTemperatureLimits(2, s);

    // A single liquid component is taken no higher than its boiling point at
    // the set's pressure; a component without a saturation temperature (1 K)
    // leaves the limit alone.
    const Int c1 = w.StreamFirstComponent(s);
    if (source == kComponentSource && components == 1 && Within(c1, 1, kComponents) &&
        w.ComponentPhaseIndicator(c1) == kLiquidOnly) {
        Real boiling_K = NotGivenReal;
        Real pressure_Pa = d.DataSetPressure(k);
        EvaluateVapourPressure(c1, kSaturationTemperatureOfLiquid, boiling_K, pressure_Pa);
        if (boiling_K >= kLowestSaturationTemperature_K && w.DataSetTemperatureLimits(2, k) > boiling_K) {
            w.DataSetTemperatureLimits(2, k) = boiling_K;
            WritePropertyPackageMessage(context, msg::UpperTemperatureLimitSet, s, boiling_K, "     ", {}, {}, status);
        }
    }

    w.SetStream(k) = s;
    w.PressureDependenceCode(k) = kPressureDependenceBase - d.StreamLevelMode(s);
    // The stream's flag follows its last set.
    w.SurfaceTensionFlag(s) =
        IsValueGiven(d.LiquidPropertyInput(1, kTableSurfaceTension, k)) && phase == kTwoPhase ? 1 : 0;
    w.LevelPressure(k) = d.DataSetPressure(k);
    w.SecondLiquidPointCount(k) = CountWithin(d.PhaseLastPoint(kSecondLiquidPhase, k), kTableRows);
    w.SecondLiquidFlag(k) = d.SecondLiquidPresent(k);
    w.NewtonianFlag(s) = 1 - d.NonNewtonianDataGiven(s);
    w.NonNewtonianFlag(k) = d.NonNewtonianDataGiven(s);

    const Int thxPoints = CountWithin(d.DataSetEnthalpyPointCount(k), kCurveSlots);
    for (Int i = 1; i <= thxPoints; ++i) {
        curve.Temperature(i) = d.InputThxCurve(i, kPointTemperature, k);
        curve.SpecificEnthalpy(i) = d.InputThxCurve(i, kPointEnthalpy, k);
        curve.Quality(i) = d.InputThxCurve(i, kPointQuality, k);
    }

    if (phase != kVapourOnly)
        ForRange(d.PhaseFirstPoint(kLiquidPhase, k), d.PhaseLastPoint(kLiquidPhase, k), kTableRows, [&](Int i) {
            for (Int column = 1; column <= Work::LiquidColumns; ++column)
                w.LiquidTable(i, column, k) = d.LiquidPropertyInput(i, column, k);
            w.TableMolecularWeight(i, kLiquidPhase, k) = d.PhaseMolWeight(i, kLiquidPhase, k);
            curve.LiquidMolecularWeight(i) = d.PhaseMolWeight(i, kLiquidPhase, k);
            curve.LiquidEnthalpy(i) = d.PhaseEnthalpy(i, kLiquidPhase, k);
            if (IsValueGiven(curve.LiquidMolecularWeight(i))) curve.MolecularWeightGiven = kPhaseValuesGiven;
            if (IsValueGiven(curve.LiquidEnthalpy(i))) curve.PhaseEnthalpyGiven = kPhaseValuesGiven;
            if (w.NonNewtonianFlag(k) == 1)
                for (Int word = 1; word <= kNonNewtonianWords; ++word)
                    w.NonNewtonianParameters(i, word, k) = d.NonNewtonianInput(i, word, k);
        });

    if (phase != kLiquidOnly)
        ForRange(d.PhaseFirstPoint(kVapourPhase, k), d.PhaseLastPoint(kVapourPhase, k), kTableRows, [&](Int i) {
            // The table takes its own rows; the curve keeps the point numbers.
            const Int row = i - vapourOffset;
            if (!Within(row, 1, kTableRows)) return;
            for (Int column = 1; column <= Work::VapourColumns; ++column)
                w.VapourTable(row, column, k) = d.VapourPropertyInput(i, column, k);
            w.TableMolecularWeight(row, kVapourPhase, k) = d.PhaseMolWeight(i, kVapourPhase, k);
            curve.VapourMolecularWeight(i) = d.PhaseMolWeight(i, kVapourPhase, k);
            curve.VapourEnthalpy(i) = d.PhaseEnthalpy(i, kVapourPhase, k);
            if (IsValueGiven(curve.VapourMolecularWeight(i))) curve.MolecularWeightGiven = kPhaseValuesGiven;
            if (IsValueGiven(curve.VapourEnthalpy(i))) curve.PhaseEnthalpyGiven = kPhaseValuesGiven;
        });

    if (d.SecondLiquidPresent(k) > 0)
        ForRange(d.PhaseFirstPoint(kSecondLiquidPhase, k), d.PhaseLastPoint(kSecondLiquidPhase, k), kTableRows,
                 [&](Int i) {
                     for (Int column = 1; column <= Work::LiquidColumns; ++column)
                         w.SecondLiquidTable(i, column, k) = d.SecondLiquidPropertyInput(i, column, k);
                     w.SecondLiquidMolecularWeight(i, k) = d.PhaseMolWeight(i, kSecondLiquidPhase, k);
                     w.SecondLiquidEnthalpy(i, k) = d.PhaseEnthalpy(i, kSecondLiquidPhase, k);
                     w.SecondLiquidFractionTable(i, k) = d.SecondLiquidFraction(i, k);
                 });
}

//! The cross-references between stream s and its component sets.
void UnpackComponents(Int s) {
    const Input& d = dataSetInputStore();
    Work& w = propertyWorkArrays();
    Int total = 0;
    for (Int t = 1; t <= d.PropertyStreamCount && t <= kStreams; ++t) total += ComponentsOfStream(d, t);
    for (Int n = 1; n <= total && n <= kComponents; ++n) {
        if (d.ComponentSetStream(n) != s) continue;
        const Int p = d.ComponentSetNumberInStream(n);
        if (Within(p, 1, kComponents)) {
            w.ComponentByPosition(p, s) = n;
            w.PositionOfComponent(n, s) = p;
        }
        w.ComponentDataSource(n) = kComponentSource;
        w.ComponentDatabankCode(n) = d.ComponentSetDatabankCode(n);
        w.ComponentBankCopyFlag(n) = 0;
        for (Int word = 1; word <= kUserBankWords; ++word) w.ComponentReportValues(n, word) = 0.0;
    }
}

//! With components: the stream's fractions, and its molecular weight
//! when not given. A range of sets that leaves the table is skipped.
void UnpackComposition(Int s, Int components, Int compositionBasis, const RealArray1<kComponentSetCapacity>& amounts) {
    Work& w = propertyWorkArrays();
    const Int c1 = w.StreamFirstComponent(s);
    const Int m = components;
    if (!Within(c1, 1, kComponents) || c1 + m - 1 > kComponents || m > amounts.size()) return;
    if (m == 1) {
        w.StreamMassFractions(c1, s) = 1.0;
        w.StreamMoleFractions(c1, s) = 1.0;
    } else {
        const auto size = static_cast<std::size_t>(m);
        Int weightFault = 0;
        const RealArray1<kComponents> weights = w.ComponentConstantColumn(kConstantMolecularWeight);
        NormaliseComposition(compositionBasis != 0 ? kMassBasis : kMoleBasis, m, std::span(amounts.data(), size),
                             std::span(&weights(c1), size), std::span(&w.StreamMassFractions(c1, s), size),
                             std::span(&w.StreamMoleFractions(c1, s), size), weightFault);
    }
    if (IsValueGiven(w.StreamMolecularWeight(s))) return;
    // A fraction or weight not given gives no mean: the weight stays not given.
    Real mean = 0.0;
    for (Int c = c1; c < c1 + m; ++c) {
        if (!IsValueGiven(w.StreamMoleFractions(c, s)) || !IsValueGiven(w.ComponentMolecularWeight(c))) return;
        mean += w.StreamMoleFractions(c, s) * w.ComponentMolecularWeight(c);
    }
    w.StreamMolecularWeight(s) = mean;
}

//! Without components: a molecular weight from the first set's phase
//! data, which every point of the stream's sets without one then takes.
void CompleteTableMolecularWeights(Int s, Int firstSet, Int lastSet) {
    const Input& d = dataSetInputStore();
    Work& w = propertyWorkArrays();
    Real& M = w.StreamMolecularWeight(s);
    const Work::ThxCurve& first = w.Curves(firstSet);
    const Int phase = d.DataSetPhaseCode(firstSet);
    if (phase == kLiquidOnly && M <= kLowestMolecularWeight)
        M = first.LiquidMolecularWeight(1) > kLowestMolecularWeight ? first.LiquidMolecularWeight(1)
                                                                    : kDefaultLiquidMolecularWeight;
    if (phase == kVapourOnly && M <= kLowestMolecularWeight) {
        if (first.VapourMolecularWeight(1) > kLowestMolecularWeight) {
            M = first.VapourMolecularWeight(1);
        } else {
            // The ideal gas at the last vapour row: M = R T rho / p. Without
            // a row, or a usable temperature, density and pressure, it stays not given.
            const Int row = w.VapourPointCount(firstSet);
            const Real p_Pa = w.LevelPressure(firstSet);
            if (Within(row, 1, kTableRows) && IsValueGiven(p_Pa) && p_Pa > 0.0) {
                const Real T_K = w.VapourTable(row, kTableTemperature, firstSet);
                const Real rho = w.VapourTable(row, kTableDensity, firstSet);
                if (IsValueGiven(T_K) && IsValueGiven(rho) && T_K > 0.0 && rho > 0.0)
                    M = kGasConstant * T_K * rho / p_Pa;
            }
        }
    }
    if ((phase != kLiquidOnly && phase != kVapourOnly) || M <= kLowestMolecularWeight) return;
    for (Int k = firstSet; k <= lastSet; ++k) {
        Work::ThxCurve& curve = w.Curves(k);
        const Int points = CountWithin(d.DataSetPointCount(k), kCurveSlots);
        for (Int i = 1; i <= points; ++i) {
            Real& pointWeight = phase == kLiquidOnly ? curve.LiquidMolecularWeight(i) : curve.VapourMolecularWeight(i);
            if (pointWeight <= kLowestMolecularWeight) pointWeight = M;
        }
    }
}

}  // namespace

void UnpackStreamDataSets(PropertyPrintContext& context, Int stream, Int compositionBasis,
                          RealArray1<kComponentSetCapacity>& amounts, RunStatus& status) {
    const Input& d = dataSetInputStore();
    Work& w = propertyWorkArrays();
    const Int s = stream;
    if (!Within(s, 1, kStreams)) {
        WritePropertyPackageMessage(context, msg::NoUsablePropertyData, s, 0.0, "STRE ", {}, {}, status);
        return;
    }
    // A set range that leaves the table is no range: the stream gets no sets.
    const bool rangeFits = Within(d.StreamFirstDataSet(s), 1, kDataSets) &&
                           Within(d.StreamLastDataSet(s), d.StreamFirstDataSet(s), kDataSets);
    const Int firstSet = rangeFits ? d.StreamFirstDataSet(s) : 0;
    const Int lastSet = rangeFits ? d.StreamLastDataSet(s) : 0;
    for (Int pair = 0; pair < kLevelPairs; ++pair) {
        w.StreamLevelRange(2 * pair + 1, s) = firstSet;
        w.StreamLevelRange(2 * pair + 2, s) = lastSet;
    }
    w.StreamMolecularWeight(s) = d.StreamMolecularWeight(s);
    if (s > d.PropertyStreamCount) {
        WritePropertyPackageMessage(context, msg::NoUsablePropertyData, s, 0.0, "STRE ", {}, {}, status);
        return;
    }

    const Int components = ComponentsOfStream(d, s);
    if (rangeFits)
        for (Int k = firstSet; k <= lastSet; ++k) UnpackDataSet(context, s, k, components, status);
    UnpackComponents(s);
    if (!rangeFits) return;
    if (components > 0)
        UnpackComposition(s, components, compositionBasis, amounts);
    else
        CompleteTableMolecularWeights(s, firstSet, lastSet);
}

void CopyComponentPhaseIndicator(Int componentSet) {
    propertyWorkArrays().ComponentPhaseIndicator(componentSet) = dataSetInputStore().ComponentSetPhase(componentSet);
}

}  // namespace pf
