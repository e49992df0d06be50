// The header checks of the stream property input: which data sets belong to
// which stream, each set's stream number and pressure level, each stream's
// items on its first set, its pressure levels against its run pressure, and
// its component list.
#include <algorithm>
#include <cmath>

#include "properties/input/DataSetInputChecks.hpp"
#include "properties/input/NormaliseComposition.hpp"
#include "properties/input/PropertyInputChecks.hpp"
#include "properties/input/PropertyLineColumnMap.hpp"
#include "services/messages/GetPropertyItemLabel.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyInputTables.hpp"

namespace pf {

namespace {

constexpr Int kSets = DataSetInputStore::DataSetCapacity;
constexpr Int kStreams = DataSetInputStore::StreamCount;
constexpr Int kComponents = DataSetInputStore::ComponentCount;
constexpr Int kPoints = DataSetInputStore::PointCount;

//! Header lines 302 to 305 hold six items each in the data block header.
constexpr Int kFirstHeaderLine = 302;
constexpr Int kLastHeaderLine = 305;
constexpr Int kItemsPerLine = 6;

//! The data source of a stream whose curves come from its components.
constexpr Int kComponentDataSource = 3;
//! Property packages: 5 heat-load input with a required flow; 0 a flow may be given.
constexpr Int kHeatLoadPackage = 5;
constexpr Int kPlainPackage = 0;
constexpr Int kDefaultOutputCode = 1100;
//! Level modes: several pressure levels, one level.
constexpr Int kSeveralLevels = 1;
constexpr Int kOneLevel = 2;
//! Flow modes of a stream.
constexpr Int kHeatLoadFlow = 1;
constexpr Int kFlowGiven = 2;

//! A run pressure outside [0.8, 1.2] times the stream's levels is WARNING P54;
//! levels closer than 1e-4 of the lower-numbered one are ERROR P53.
constexpr Real kAboveLevels = 1.2;
constexpr Real kBelowLevels = 0.8;
constexpr Real kLevelsTooClose = 1.0e-4;
//! The closing line of WARNING P54.
constexpr Int kP54CheckInput = 1;
constexpr Int kP54Extrapolation = 2;

//! Counters of `ComponentValueCounts`: the components whose molecular weight
//! is given, and the present ones.
constexpr Int kWeightsCounter = 2;
constexpr Int kPresentCounter = 7;
//! A component amount above this makes it present.
constexpr Real kPresentAmount = 1.0e-10;
constexpr Int kComponentPresent = 1;
constexpr Int kComponentAbsent = 2;
//! Where the slot of a stream with a component list goes: two streams have one.
constexpr Int kComponentDetailSlots = DataSetInputStore::ComponentDetailSlots;

//! Mode of the check: positive required, negative optional (see CheckPropertyInputValue).
constexpr Int kRequired = 3;
constexpr Int kOptional = -3;
constexpr Int kDataSetRequiredNonZero = 2;
constexpr Int kOptionalNonZero = -2;
constexpr Int kOptionalKeep = -1;

//! Quantity kinds of the header items.
constexpr Int kPlain = 0;
constexpr Int kTemperatureKind = 1;
constexpr Int kPressureKind = 8;
constexpr Int kMassFlowKind = 11;

PropertyCheckLabel LabelOf(Int owner, Int line, Int item) {
    PropertyItemLabel label;
    GetPropertyItemLabel(owner, line, item, label);
    return PropertyCheckLabel(label.view());
}

//! One header check: item `item` of line `line` of set `set`.
struct HeaderCheck {
    PropertyPrintContext& context;
    RunStatus& status;
    Int stream = 0;
    Int set = 0;
    Int position = 0;

    Real Item(Int line, Int item) const { return propertyInputStore().StreamDataSetColumns(item, line - 300, set); }

    void Check(Int line, Int item, Int mode, Int kind, Real& result, Int& iresult, Real lp, Real le, Real ue,
               Real up) const {
        Real value = Item(line, item);
        CheckPropertyInputValue(context, mode, kind, stream, position, line, item, value, result, iresult,
                                LabelOf(stream, line, item), lp, le, ue, up, status);
    }
    //! A check whose integer result is kept.
    void CheckCode(Int line, Int item, Int mode, Int& target, Real lp, Real le, Real ue, Real up) const {
        Real unused = NotGivenReal;
        Check(line, item, mode, kPlain, unused, target, lp, le, ue, up);
    }
    //! A check whose real result is kept.
    void CheckReal(Int line, Int item, Int mode, Int kind, Real& target, Real lp, Real le, Real ue, Real up) const {
        Int unused = 0;
        Check(line, item, mode, kind, target, unused, lp, le, ue, up);
    }
    bool Accepted() const { return status(kRunLastCheck) == kCheckAccepted || status(kRunLastCheck) == kCheckWarning; }
};

//! Copies each data block's header and point columns into its set's line
//! table and gives each stream the last unbroken run of sets with its number;
//! a stream whose sets another stream's split is ERROR P51.
void GatherDataSets(PropertyPrintContext& context, RunStatus& status) {
    DataSetInputStore& ds = dataSetInputStore();
    PropertyInputStore& in = propertyInputStore();
    const PropertyInputTables& tables = propertyInputTables();
    ds.PropertyStreamCount = 0;
    Int previous = 0;
    IntArray1<kStreams> reported{};
    for (Int d = 1; d <= kSets; ++d) {
        for (Int line = kFirstHeaderLine; line <= kLastHeaderLine; ++line)
            for (Int k = 1; k <= kItemsPerLine; ++k)
                in.StreamDataSetColumns(k, line - 300, d) =
                    tables.DataBlockHeader((line - kFirstHeaderLine) * kItemsPerLine + k, d);
        const Real number = tables.DataBlockHeader(1, d);
        if (!IsValueGiven(number)) continue;
        for (Int line = kFirstPointLine; line <= kLastPointLine; ++line) {
            const Int m = PropertyLineColumn(line);
            if (m == 0) continue;
            for (Int p = 1; p <= kPoints; ++p)
                in.StreamDataSetColumns(p, line - 300, d) = tables.DataBlockPoints(p, m, d);
        }
        ds.DataSetInUse(d) = d;
        const Real truncated = std::trunc(number);
        if (truncated < 1.0 || truncated > static_cast<Real>(kStreams)) continue;
        const Int s = static_cast<Int>(truncated);
        if (s != previous) {
            if (ds.StreamFirstDataSet(s) != 0 && reported(s) == 0) {
                // The stream's sets are split: its earlier ones would be lost.
                reported(s) = 1;
                const Int other[] = {previous};
                WritePropertyPackageMessage(context, msg::PressureLevelsMixed, s, 0.0, "     ", other, {}, status);
            }
            ds.StreamFirstDataSet(s) = d;
        }
        ds.StreamLastDataSet(s) = d;
        ds.PropertyStreamCount = std::max(ds.PropertyStreamCount, s);
        previous = s;
    }
}

//! WARNING P54 when the run pressure lies well outside the stream's levels,
//! ERROR P53 for each pair of consecutive levels that nearly coincide.
void CheckPressureLevels(PropertyPrintContext& context, Int s, Real runPressure, RunStatus& status) {
    const DataSetInputStore& ds = dataSetInputStore();
    const Int f = ds.StreamFirstDataSet(s);
    const Int l = ds.StreamLastDataSet(s);
    const Real pf = ds.DataSetPressure(f);
    const Real pl = ds.DataSetPressure(l);
    if (runPressure > kAboveLevels * std::max(pf, pl)) {
        const Int code[] = {kP54CheckInput};
        const Real reals[] = {std::max(pf, pl), runPressure};
        WritePropertyPackageMessage(context, msg::PressureOutsideData, s, 0.0, "     ", code, reals, status);
    } else if (runPressure < kBelowLevels * std::min(pf, pl)) {
        const Int code[] = {kP54Extrapolation};
        const Real reals[] = {std::min(pf, pl), runPressure};
        WritePropertyPackageMessage(context, msg::PressureOutsideData, s, 0.0, "     ", code, reals, status);
    }
    for (Int i = f; i < l; ++i) {
        const Real p = ds.DataSetPressure(i);
        // As a ratio, so that levels exactly 0.01 percent apart are not too close.
        if (p > 0.0 && std::fabs(ds.DataSetPressure(i + 1) - p) / p < kLevelsTooClose)
            WritePropertyPackageMessage(context, msg::PressureLevelsTooClose, s, 0.0, "     ", {}, {}, status);
    }
}

//! The items of stream s on its first set f (last set l).
void CheckStreamItems(PropertyPrintContext& context, Int s, RunStatus& status) {
    DataSetInputStore& ds = dataSetInputStore();
    const Int f = ds.StreamFirstDataSet(s);
    const Int l = ds.StreamLastDataSet(s);
    const HeaderCheck c{context, status, s, f, 0};
    c.CheckCode(302, 2, kOptional, ds.StreamComponentCount(s), 0, 0, 20, 20);
    c.CheckCode(302, 3, kOptional, ds.DataSetPhaseIndicator(f), 0, 0, 2, 2);
    for (Int d = f + 1; d <= l; ++d) ds.DataSetPhaseIndicator(d) = ds.DataSetPhaseIndicator(f);
    Int source = 0;
    c.CheckCode(302, 4, kOptional, source, 1, 1, 9, 9);
    ds.StreamSourceClass(s) = source == kComponentDataSource ? kComponentDataSource : 1;
    if (ds.StreamSourceClass(s) == 1) ds.StreamComponentCount(s) = 0;
    ds.StreamOutputCode(s) = kDefaultOutputCode;
    c.CheckCode(302, 6, kOptionalKeep, ds.StreamOutputCode(s), 0, 0, 1111, 1111);
    ds.StreamLevelMode(s) = f == l ? kOneLevel : kSeveralLevels;
    Int levelFlag = 0;
    c.CheckCode(304, 2, kOptional, levelFlag, 0, 1, 2, 2);
    if (c.Accepted() && levelFlag != 0) ds.StreamLevelMode(s) = 3 - levelFlag;
    c.CheckCode(304, 3, kOptional, ds.StreamPropertyPackage(s), 0, 0, 7, 7);
    const Int package = ds.StreamPropertyPackage(s);
    if (package == kHeatLoadPackage) {
        c.CheckReal(303, 2, kDataSetRequiredNonZero, kMassFlowKind, ds.StreamPropertyFlow(s), 1e-4, 0.1, 1e6, 1e10);
        ds.StreamFlowMode(s) = kHeatLoadFlow;
    } else if (package == kPlainPackage) {
        c.CheckReal(303, 2, kOptionalNonZero, kMassFlowKind, ds.StreamPropertyFlow(s), 1e-4, 0.1, 1e6, 1e10);
        if (IsValueGiven(ds.StreamPropertyFlow(s))) ds.StreamFlowMode(s) = kFlowGiven;
    }
    c.CheckReal(303, 3, kOptionalNonZero, kPlain, ds.StreamMolecularWeight(s), 2, 2, 1000, 5000);
    if (package == kHeatLoadPackage) return;
    c.CheckCode(304, 5, kOptional, ds.StreamCompositionBasis(s), 0, 1, 3, 3);
    c.CheckCode(304, 6, kOptional, ds.StreamCompositionCount(s), 0, 0, 50, 50);
}

//! One component value check of stream s into `target`.
void CheckComponentValue(PropertyPrintContext& context, Int s, Int f, Int c, Int value, Int itemInLine, Int mode,
                         Int kind, Real& target, Real lp, Real le, Real ue, Real up, RunStatus& status) {
    const Int line = value <= kItemsPerLine ? 350 : 351;
    const Int item = itemInLine;
    Real v = propertyInputStoreView().Line350Rows(value, c, f);
    if (value == kComponentDipoleMoment && IsValueGiven(v)) {
        // The dipole moment is a whole number; the integer marker of "not given" is none.
        v = std::round(v);
        if (v == static_cast<Real>(NotGivenInteger)) v = NotGivenReal;
    }
    Int unused = 0;
    CheckPropertyInputValue(context, mode, kind, s, 0, line, item, v, target, unused, LabelOf(s, line, item), lp, le,
                            ue, up, status);
}

//! The component list of stream s on its first set f: amounts and molecular
//! weights, the normalised fractions, and the component values into `slot`
//! (0: the stream has no slot, its values are not checked).
void CheckComponentList(PropertyPrintContext& context, Int s, Int& slots, RunStatus& status) {
    DataSetInputStore& ds = dataSetInputStore();
    const Int f = ds.StreamFirstDataSet(s);
    const Int n = std::min<Int>(ds.StreamCompositionCount(s), kComponents);
    RealArray1<kComponents> amounts{};
    for (Int c = 1; c <= n; ++c) {
        if (n == 1) amounts(c) = 1.0;
        CheckComponentValue(context, s, f, c, kComponentAmount, 1, kOptionalNonZero, kPlain, amounts(c), 0, 0, 1e6,
                            1e10, status);
        CheckComponentValue(context, s, f, c, kComponentMolecularWeight, 2, kOptional, kPlain,
                            ds.ComponentMolecularWeight(c, s), 1.9, 1.9, 500, 10000, status);
        ds.ComponentPresent(c, s) = kComponentAbsent;
        if (amounts(c) > kPresentAmount) {
            ds.ComponentPresent(c, s) = kComponentPresent;
            ++ds.ComponentValueCounts(kPresentCounter, s);
        }
        if (IsValueGiven(ds.ComponentMolecularWeight(c, s))) ++ds.ComponentValueCounts(kWeightsCounter, s);
    }
    RealArray1<kComponents> weights{};
    RealArray1<kComponents> mass{};
    RealArray1<kComponents> mole{};
    for (Int c = 1; c <= kComponents; ++c) weights(c) = ds.ComponentMolecularWeight(c, s);
    const Int basis = ds.StreamCompositionBasis(s) == 3 ? kMoleBasis : ds.StreamCompositionBasis(s);
    Int fault = 0;
    NormaliseComposition(basis, n, std::span<const Real>(amounts.data(), kComponents),
                         std::span<const Real>(weights.data(), kComponents), std::span<Real>(mass.data(), kComponents),
                         std::span<Real>(mole.data(), kComponents), fault);
    for (Int c = 1; c <= n; ++c) {
        ds.StreamMassFractions(c, s) = mass(c);
        ds.StreamMoleFractions(c, s) = mole(c);
    }
    ds.ComponentWeightsValid(s) = fault == 0 ? 1 : 0;

    ++slots;
    if (slots > kComponentDetailSlots) {
        // Only two streams have room for their component values: a third
        // stream's list is refused on its item 304.6, and the later streams
        // are still checked.
        const HeaderCheck check{context, status, s, f, 0};
        Int unused = 0;
        check.CheckCode(304, 6, kOptional, unused, 0, 0, 0, 0);
        return;
    }
    const Int slot = slots;
    struct ValueRow {
        Int value;  //!< component value 1 to 12
        Int kind;
        Real lp, le, ue, up;
        bool perWeight;  //!< the bounds are molecular weights divided by them
    };
    constexpr ValueRow kRows[] = {
        {1, kPlain, 1, 1, 10000, 10000, false},
        {kComponentCriticalTemperature, kTemperatureKind, 5, 5, 1000, 1e5, false},
        {kComponentCriticalPressure, kPressureKind, 1.5e5, 1e6, 3e7, 1e9, false},
        {5, kPlain, 10000, 500, 150, 10, true},
        {6, kPlain, 0.1, 2, 300, 10000, false},
        {kComponentAcentricFactor, kPlain, -5, -0.5, 2, 5, false},
        {kComponentDipoleMoment, kPlain, 0, 0, 5, 100, false},
        {kComponentNormalBoilingPoint, kTemperatureKind, 3, 3, 773, 2500, false},
        {kComponentLiquidMolarVolume, kPlain, 10000, 2000, 50, 10, true},
    };
    constexpr Int kCountedValues[] = {kComponentCriticalTemperature, kComponentCriticalPressure,
                                      kComponentAcentricFactor,      kComponentDipoleMoment,
                                      kComponentNormalBoilingPoint,  kComponentLiquidMolarVolume};
    for (Int c = 1; c <= n; ++c) {
        if (ds.ComponentPresent(c, s) != kComponentPresent) continue;
        const Real M = ds.ComponentMolecularWeight(c, s);
        for (const ValueRow& r : kRows) {
            if (r.perWeight && !IsValueGiven(M)) continue;
            const Int itemInLine = r.value <= kItemsPerLine ? r.value : r.value - kItemsPerLine;
            const Int item = (c - 1) * kItemsPerLine + itemInLine;
            Real& target = ds.ComponentDetailTable(r.value, c, slot);
            if (r.perWeight)
                CheckComponentValue(context, s, f, c, r.value, item, kOptional, r.kind, target, M / r.lp, M / r.le,
                                    M / r.ue, M / r.up, status);
            else
                CheckComponentValue(context, s, f, c, r.value, item, kOptional, r.kind, target, r.lp, r.le, r.ue, r.up,
                                    status);
        }
        for (const Int v : kCountedValues)
            if (IsValueGiven(ds.ComponentDetailTable(v, c, slot))) ++ds.ComponentValueCounts(v, s);
        const auto& amounts = propertyInputStoreView().StreamDataSetCompositions;
        for (Int phase = 1; phase <= DataSetInputStore::Phases; ++phase)
            if (amounts(phase, c, 1, f) > kPresentAmount) ds.PhaseCompositionGiven(s) = 1;
    }
}

}  // namespace

void CheckDataSetInput(PropertyPrintContext& context, const IntArray1<kDataSetCapacity>& unitSystems,
                       const RealArray1<kStreamCapacity>& pressures, RunStatus& status) {
    GatherDataSets(context, status);
    DataSetInputStore& ds = dataSetInputStore();
    PropertyPrintContext own = context;
    Int slots = 0;
    for (Int s = 1; s <= std::max<Int>(ds.PropertyStreamCount, 1); ++s) {
        Int found = 0;
        IsPhaseDataSupplied(s, kPhaseEnthalpyGroup, found);
        ds.PhaseEnthalpiesGiven(s) = found;
        IsPhaseDataSupplied(s, kPhaseMolWeightGroup, found);
        ds.PhaseMolWeightsGiven(s) = found;
        IsPhaseDataSupplied(s, kLiquidMolWeightGroup, found);
        if (ds.PhaseMolWeightsGiven(s) == 1 && found == 0) ds.PhaseMolWeightsGiven(s) = 2;

        const Int f = ds.StreamFirstDataSet(s);
        const Int l = ds.StreamLastDataSet(s);
        if (f == 0 || l == 0) {
            RecordMessage(msg::NoUsablePropertyData, status, s, 2);
            continue;
        }
        Int position = 0;
        for (Int d = f; d <= l; ++d) {
            if (ds.DataSetInUse(d) == 0) continue;
            ++position;
            own(kContextUnitSystem) = unitSystems(d);
            const HeaderCheck c{own, status, s, d, position};
            Int unused = 0;
            c.CheckCode(302, 1, kRequired, unused, 1, 1, 20, 20);
            if (position == 1) {
                ds.DataSetPressure(d) = pressures(s);
                // Omitted, the first level takes the stream's run pressure; a
                // pressure given as 0 is no omission but a value no stream has,
                // refused like any pressure below the permitted range.
                c.CheckReal(303, 1, kOptionalKeep, kPressureKind, ds.DataSetPressure(d), 0.1, 100, 1.5e7, 1e8);
            } else {
                c.CheckReal(303, 1, kRequired, kPressureKind, ds.DataSetPressure(d), 0.1, 100, 1.5e7, 1e8);
            }
            for (const Int line : {318, 319})
                for (Int p = 1; p <= 2; ++p)
                    if (IsValueGiven(c.Item(line, p))) ds.NonNewtonianDataGiven(s) = 1;
        }
        CheckPressureLevels(context, s, pressures(s), status);
        own(kContextUnitSystem) = unitSystems(f);
        CheckStreamItems(own, s, status);
        if (ds.StreamPropertyPackage(s) == kHeatLoadPackage || ds.StreamCompositionCount(s) <= 0) continue;
        CheckComponentList(own, s, slots, status);
    }
}

}  // namespace pf
