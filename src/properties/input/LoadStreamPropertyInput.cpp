// Loading the stream property input on the store path: the input stores
// reset and filled from the property input store, the header items checked,
// and the curve and property columns of every data set of every stream given
// by tables checked, converted to SI and completed.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "properties/input/CurveCoverage.hpp"
#include "properties/input/DataSetInputChecks.hpp"
#include "properties/input/PropertyInputChecks.hpp"
#include "properties/input/PropertyInputLoading.hpp"
#include "properties/input/PropertyTableOperations.hpp"
#include "properties/input/SubdivideTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/properties/input/ComponentExchangeVectors.hpp"
#include "stores/run/ArrayModelView.hpp"
#include "stores/run/words/ApThxWords.hpp"

namespace pf {

namespace {

constexpr Int kPoints = DataSetInputStore::PointCount;
constexpr Int kSlots = DataSetInputStore::CurveSlots;
//! Quantities of the input curve.
constexpr Int kCurveTemperature = 1;
constexpr Int kCurveEnthalpy = 2;
constexpr Int kCurveQuality = 3;

constexpr Int kRequired = 3;
constexpr Int kOptional = -3;
//! Flow modes of a stream: none, heat load with a required flow, flow given.
constexpr Int kNoFlow = 0;
constexpr Int kHeatLoadFlow = 1;

//! Quantity kinds of the point lines.
constexpr Int kPlain = 0;
constexpr Int kTemperatureKind = 1;
constexpr Int kDensityKind = 3;
constexpr Int kSpecificHeatKind = 4;
constexpr Int kViscosityKind = 5;
constexpr Int kConductivityKind = 6;
constexpr Int kSurfaceTensionKind = 7;
constexpr Int kEnthalpyKind = 9;
constexpr Int kHeatLoadKind = 10;

//! A curve point fails the monotony check when its temperature falls by more
//! than this [K] or its enthalpy rises by less than this [J/kg].
constexpr Real kTemperatureFall_K = 0.001;
constexpr Real kLeastEnthalpyRise_Jkg = 1.0;
//! The flux [kg/(m2 s)] and diameter [m] at which a power-law liquid's
//! apparent viscosity is taken.
constexpr Real kReferenceFlux = 1000.0;
constexpr Real kReferenceDiameter_m = 0.01;
//! A phase whose mass fraction is within this of 1 fills the whole point.
constexpr Real kWholePoint = 1.0e-5;

//! One row of the column table: a point line, its kind, mode and bounds.
struct Column {
    Int line;
    Int kind;
    Int mode;
    Real lp, le, ue, up;
};

constexpr Column kTemperatureColumn{321, kTemperatureKind, kRequired, 1, 20, 1500, 10000};
constexpr Column kEnthalpyColumn{322, kEnthalpyKind, kRequired, -1e9, -2e7, 2e7, 1e9};
constexpr Column kLiquidColumns[] = {
    {311, kTemperatureKind, kRequired, 1, 20, 1500, 10000},    {312, kDensityKind, kRequired, 10, 200, 3000, 20000},
    {313, kSpecificHeatKind, kRequired, 0.1, 500, 30000, 1e5}, {314, kViscosityKind, kRequired, 1e-7, 1e-5, 1, 99999},
    {315, kConductivityKind, kRequired, 1e-4, 0.02, 2, 200},   {316, kSurfaceTensionKind, kOptional, 0, 1e-4, 0.1, 10},
};
constexpr Column kVapourColumns[] = {
    {331, kTemperatureKind, kRequired, 1, 20, 1500, 10000},
    {332, kDensityKind, kRequired, 1e-6, 0.001, 1000, 10000},
    {333, kSpecificHeatKind, kRequired, 0.1, 400, 30000, 1e5},
    {334, kViscosityKind, kRequired, 1e-8, 1e-6, 0.001, 0.01},
    {335, kConductivityKind, kRequired, 1e-4, 0.005, 2, 20},
};
//! Lines 342 to 346 go to columns 2 to 6 of the second-liquid table.
constexpr Column kSecondLiquidColumns[] = {
    {342, kDensityKind, kRequired, 10, 200, 3000, 10000},    {343, kSpecificHeatKind, kRequired, 0.1, 500, 30000, 1e5},
    {344, kViscosityKind, kRequired, 1e-7, 1e-5, 1, 99999},  {345, kConductivityKind, kRequired, 1e-4, 0.02, 2, 200},
    {346, kSurfaceTensionKind, kOptional, 0, 1e-4, 0.1, 10},
};
constexpr Column kSecondLiquidFractionColumn{330, kPlain, kRequired, 0, 0, 1, 1};
//! Phase enthalpies (324 + phase - 1) and molecular weights (327 + phase - 1).
constexpr Column PhaseEnthalpyColumn(Int phase) {
    return {323 + phase, kEnthalpyKind, kRequired, -1e9, -2e7, 2e7, 1e9};
}
constexpr Column PhaseWeightColumn(Int phase) { return {326 + phase, kPlain, kRequired, 1.9, 1.9, 1000, 10000}; }
constexpr Column kPowerLawColumns[] = {{318, kPlain, kRequired, 0, 0.001, 1e5, 1e10},
                                       {319, kPlain, kRequired, 0.1, 0.1, 2, 10}};

//! The checks of the data sets of one stream.
struct SetLoader {
    PropertyPrintContext& context;
    RunStatus& status;
    Int stream;
    Int ordinal;
    Int set;

    //! Checks line `c` into the curve values `into` (what a point does not
    //! receive, it keeps).
    void Check(const Column& c, CurveValues& into, Int mode) const {
        CheckPropertyItemByLineNumber(context, c.line, stream, ordinal, c.kind, mode, into, c.lp, c.le, c.ue, c.up,
                                      status);
    }
    //! Checks a line into a 24-point column of a store table.
    template <typename Table>
    void CheckInto(const Column& c, Table& table, Int column, Int mode) const {
        CurveValues values{FillWith, NotGivenReal};
        for (Int p = 1; p <= kPoints; ++p) values(p) = table(p, column, set);
        Check(c, values, mode);
        for (Int p = 1; p <= kPoints; ++p) table(p, column, set) = values(p);
    }
    void CheckInto(const Column& c, RealArray3<kSlots, 3, kDataSetCapacity>& table, Int column) const {
        CurveValues values{FillWith, NotGivenReal};
        for (Int k = 1; k <= kSlots; ++k) values(k) = table(k, column, set);
        Check(c, values, c.mode);
        for (Int k = 1; k <= kSlots; ++k) table(k, column, set) = values(k);
    }
};

bool HasPhase(const DataSetInputStore& ds, Int phase, Int d) { return ds.PhaseLastPoint(phase, d) > 0; }
bool HasLiquid(const DataSetInputStore& ds, Int d) {
    return HasPhase(ds, kLiquidPhase, d) || HasPhase(ds, kSecondLiquidPhase, d);
}

//! The curve of a set given with heat loads: enthalpies from the loads and the
//! flow, rising with temperature; note 827.
void ConvertHeatLoads(const SetLoader& load, Int s, Int d) {
    DataSetInputStore& ds = dataSetInputStore();
    const Real F = ds.StreamPropertyFlow(s);
    const Column heatLoad{ds.StreamFlowMode(s) == kHeatLoadFlow ? 310 : 322,
                          kHeatLoadKind,
                          kRequired,
                          -1e9 * F,
                          -1e7 * F,
                          1e7 * F,
                          1e9 * F};
    CurveValues loads{FillWith, NotGivenReal};
    for (Int p = 1; p <= kPoints; ++p) loads(p) = ds.HeatLoadInput(p, d);
    load.Check(heatLoad, loads, kRequired);
    for (Int p = 1; p <= kPoints; ++p) ds.HeatLoadInput(p, d) = loads(p);
    for (Int p = 1; p <= kPoints; ++p) {
        const Real Q = ds.HeatLoadInput(p, d);
        // Without a usable flow (its own error) the loads are no enthalpies.
        if (IsValueGiven(Q) && IsValueGiven(F) && F > 0.0) ds.InputThxCurve(p, kCurveEnthalpy, d) = Q / F;
    }
    const Int n = ds.DataSetPointCount(d);
    ds.DataSetEnthalpyPointCount(d) = n;
    if (n >= 1) {
        const Real dT = ds.InputThxCurve(n, kCurveTemperature, d) - ds.InputThxCurve(1, kCurveTemperature, d);
        const Real dh = ds.InputThxCurve(n, kCurveEnthalpy, d) - ds.InputThxCurve(1, kCurveEnthalpy, d);
        if ((dT > 0.0 && dh < 0.0) || (dT < 0.0 && dh > 0.0))
            for (Int p = 1; p <= n; ++p)
                ds.InputThxCurve(p, kCurveEnthalpy, d) = -ds.InputThxCurve(p, kCurveEnthalpy, d);
    }
    const Int streamOfSet[] = {s};
    WritePropertyPackageBanner(load.context, kBannerFlowWithProperties, d, "     ", 1, streamOfSet, load.status);
}

//! ERROR P18 once for a set whose curve does not rise.
void CheckCurveRises(const SetLoader& load, Int s, Int d) {
    const DataSetInputStore& ds = dataSetInputStore();
    bool failed = false;
    Real quality = 0.0;
    for (Int p = 2; p <= std::min<Int>(ds.DataSetEnthalpyPointCount(d), kSlots); ++p) {
        const Real dT = ds.InputThxCurve(p, kCurveTemperature, d) - ds.InputThxCurve(p - 1, kCurveTemperature, d);
        const Real dh = ds.InputThxCurve(p, kCurveEnthalpy, d) - ds.InputThxCurve(p - 1, kCurveEnthalpy, d);
        if (dT < -kTemperatureFall_K || dh < kLeastEnthalpyRise_Jkg) {
            failed = true;
            quality = ds.InputThxCurve(p, kCurveQuality, d);
        }
    }
    if (!failed) return;
    const Int ordinal[] = {d - ds.StreamFirstDataSet(s) + 1};
    WritePropertyPackageMessage(load.context, msg::EnthalpiesDoNotIncrease, s, quality, "     ", ordinal, {},
                                load.status);
}

//! The power-law liquid's apparent viscosity at every liquid point, when no
//! viscosity is given at the first.
void FillPowerLawViscosity(Int d) {
    DataSetInputStore& ds = dataSetInputStore();
    if (IsValueGiven(ds.LiquidPropertyInput(1, kTableViscosity, d))) return;
    for (Int p = std::max<Int>(ds.PhaseFirstPoint(kLiquidPhase, d), 1);
         p <= std::min<Int>(ds.PhaseLastPoint(kLiquidPhase, d), kPoints); ++p) {
        FluidPropertyRecord fluid{};
        fluid(kFluidDensity) = ds.LiquidPropertyInput(p, 2, d);
        fluid(kFluidSpecificHeat) = ds.LiquidPropertyInput(p, kTableSpecificHeat, d);
        fluid(kFluidViscosity) = ds.LiquidPropertyInput(p, kTableViscosity, d);
        fluid(kFluidConductivity) = ds.LiquidPropertyInput(p, 5, d);
        Real Re = 0.0;
        Real Pr = 0.0;
        ComputePowerLawApparentViscosity(kReferenceFlux, kReferenceDiameter_m, ds.NonNewtonianInput(p, 1, d),
                                         ds.NonNewtonianInput(p, 2, d), fluid, Re, Pr);
        ds.LiquidPropertyInput(p, kTableViscosity, d) = fluid(kFluidViscosity);
    }
}

//! The stream molecular weight from a point where one phase is all there is.
void TakeMolecularWeightFromPhases(Int s, Int d) {
    DataSetInputStore& ds = dataSetInputStore();
    for (const Int phase : {kLiquidPhase, kVapourPhase, kSecondLiquidPhase}) {
        if (ds.PhaseLastPoint(phase, d) == 0 || IsValueGiven(ds.StreamMolecularWeight(s))) continue;
        for (Int p = std::max<Int>(ds.PhaseFirstPoint(phase, d), 1);
             p <= std::min<Int>(ds.PhaseLastPoint(phase, d), kSlots); ++p) {
            if (!IsValueGiven(ds.PhaseMolWeight(p, phase, d))) continue;
            const Real given = ds.InputThxCurve(p, kCurveQuality, d);
            const Real x = IsValueGiven(given) ? given : (phase == kVapourPhase && !HasLiquid(ds, d) ? 1.0 : 0.0);
            const Real x2 = IsValueGiven(ds.SecondLiquidFraction(p, d)) ? ds.SecondLiquidFraction(p, d) : 0.0;
            const Real fraction = phase == kVapourPhase ? x : phase == kSecondLiquidPhase ? x2 : 1.0 - x - x2;
            if (std::fabs(fraction - 1.0) < kWholePoint) {
                ds.StreamMolecularWeight(s) = ds.PhaseMolWeight(p, phase, d);
                break;
            }
        }
    }
}

//! The phase compositions of the stream's components at the set's points.
void CheckPhaseCompositions(const SetLoader& load, Int s, Int d) {
    DataSetInputStore& ds = dataSetInputStore();
    const Int n = std::min<Int>(ds.StreamCompositionCount(s), DataSetInputStore::ComponentCount);
    if (n > 1 && ds.PhaseCompositionGiven(s) != 0) {
        const Int errors = load.status(kRunErrors);
        const Int warnings = load.status(kRunWarnings);
        for (Int c = 1; c <= n; ++c) {
            if (ds.ComponentPresent(c, s) != 1) continue;
            const Column fraction{0, kPlain, kOptional, 0, 0, 1, 1};
            Column line = fraction;
            line.line = 400 + c;
            load.CheckInto(line, ds.LiquidComposition, c, kOptional);
            line.line = 450 + c;
            load.CheckInto(line, ds.VapourComposition, c, kOptional);
            line.line = 500 + c;
            load.CheckInto(line, ds.SecondLiquidComposition, c, kOptional);
        }
        if (load.status(kRunErrors) != errors || load.status(kRunWarnings) != warnings) ds.PhaseCompositionGiven(s) = 2;
    } else if (n == 1) {
        ds.LiquidComposition(1, 1, d) = 1.0;
        ds.VapourComposition(1, 1, d) = 1.0;
        ds.SecondLiquidComposition(1, 1, d) = 0.0;
    } else {
        ds.PhaseCompositionGiven(s) = 0;
    }
}

//! The curve of a single-phase set given by its table alone: enthalpies from
//! the specific heat.
void GenerateCurveFromSpecificHeat(Int d) {
    DataSetInputStore& ds = dataSetInputStore();
    const Int n = ds.DataSetPointCount(d);
    if (n < 1) return;
    PointValues T{FillWith, NotGivenReal};
    PointValues c{FillWith, NotGivenReal};
    const bool vapour = ds.DataSetPhaseCode(d) == kVapourOnly;
    for (Int p = 1; p <= n; ++p) {
        T(p) = ds.InputThxCurve(p, kCurveTemperature, d);
        if (vapour) {
            c(p) = ds.VapourPropertyInput(p, kTableSpecificHeat, d);
        } else if (HasPhase(ds, kSecondLiquidPhase, d)) {
            const Real x2 = ds.SecondLiquidFraction(p, d);
            c(p) = (1.0 - x2) * ds.LiquidPropertyInput(p, kTableSpecificHeat, d) +
                   x2 * ds.SecondLiquidPropertyInput(p, kTableSpecificHeat, d);
        } else {
            c(p) = ds.LiquidPropertyInput(p, kTableSpecificHeat, d);
        }
    }
    Int count = n;
    std::span<Real> curve(&ds.InputThxCurve(1, 1, d), static_cast<std::size_t>(3 * kSlots));
    SubdivideTable(n, std::span<const Real>(T.data(), static_cast<std::size_t>(n)),
                   std::span<const Real>(c.data(), static_cast<std::size_t>(n)), vapour ? 1.0 : 0.0, kSlots, count,
                   curve);
    ds.DataSetEnthalpyPointCount(d) = n;
}

//! The columns of data set d, the ordinal-th of stream s.
void LoadDataSet(const SetLoader& load, Int s, Int d) {
    DataSetInputStore& ds = dataSetInputStore();
    CheckDataSetPropertyColumns(s, load.ordinal, d, load.status);
    // A set without a usable curve has had its message (801 or 808) there.
    if (ds.DataSetPointCount(d) == 0) return;

    load.CheckInto(kTemperatureColumn, ds.InputThxCurve, kCurveTemperature);
    if (ds.StreamFlowMode(s) == kNoFlow && (ds.DataSetEnthalpyPointCount(d) > 0 || ds.DataSetPhaseCode(d) == kTwoPhase))
        load.CheckInto(kEnthalpyColumn, ds.InputThxCurve, kCurveEnthalpy);
    const bool vapour = HasPhase(ds, kVapourPhase, d);
    const bool liquid = HasLiquid(ds, d);
    const Column quality{323,
                         kPlain,
                         liquid && vapour ? kRequired : kOptional,
                         liquid ? 0.0 : 1.0,
                         liquid ? 0.0 : 1.0,
                         vapour ? 1.0 : 0.0,
                         vapour ? 1.0 : 0.0};
    load.CheckInto(quality, ds.InputThxCurve, kCurveQuality);

    if (ds.StreamFlowMode(s) > kNoFlow) ConvertHeatLoads(load, s, d);
    CheckCurveRises(load, s, d);

    if (HasPhase(ds, kLiquidPhase, d)) {
        Int column = 0;
        for (const Column& c : kLiquidColumns) {
            const Int mode = c.line == 314 && ds.NonNewtonianDataGiven(s) == 1 ? kOptional : c.mode;
            load.CheckInto(c, ds.LiquidPropertyInput, ++column, mode);
        }
        if (ds.PhaseEnthalpiesGiven(s) == 1)
            load.CheckInto(PhaseEnthalpyColumn(kLiquidPhase), ds.PhaseEnthalpy, kLiquidPhase);
        if (ds.PhaseMolWeightsGiven(s) == 1)
            load.CheckInto(PhaseWeightColumn(kLiquidPhase), ds.PhaseMolWeight, kLiquidPhase);
        if (ds.NonNewtonianDataGiven(s) == 1) {
            load.CheckInto(kPowerLawColumns[0], ds.NonNewtonianInput, 1, kRequired);
            load.CheckInto(kPowerLawColumns[1], ds.NonNewtonianInput, 2, kRequired);
            FillPowerLawViscosity(d);
        }
    }
    if (vapour) {
        Int column = 0;
        for (const Column& c : kVapourColumns) load.CheckInto(c, ds.VapourPropertyInput, ++column, c.mode);
        if (ds.PhaseEnthalpiesGiven(s) == 1)
            load.CheckInto(PhaseEnthalpyColumn(kVapourPhase), ds.PhaseEnthalpy, kVapourPhase);
        if (ds.PhaseMolWeightsGiven(s) > 0)
            load.CheckInto(PhaseWeightColumn(kVapourPhase), ds.PhaseMolWeight, kVapourPhase);
    }
    if (HasPhase(ds, kSecondLiquidPhase, d)) {
        for (Int p = 1; p <= kPoints; ++p)
            ds.SecondLiquidPropertyInput(p, kTableTemperature, d) = ds.InputThxCurve(p, kCurveTemperature, d);
        CurveValues fraction{FillWith, NotGivenReal};
        for (Int k = 1; k <= kSlots; ++k) fraction(k) = ds.SecondLiquidFraction(k, d);
        load.Check(kSecondLiquidFractionColumn, fraction, kRequired);
        for (Int k = 1; k <= kSlots; ++k) ds.SecondLiquidFraction(k, d) = fraction(k);
        Int column = 1;
        for (const Column& c : kSecondLiquidColumns) load.CheckInto(c, ds.SecondLiquidPropertyInput, ++column, c.mode);
        if (ds.PhaseEnthalpiesGiven(s) == 1)
            load.CheckInto(PhaseEnthalpyColumn(kSecondLiquidPhase), ds.PhaseEnthalpy, kSecondLiquidPhase);
        if (ds.PhaseMolWeightsGiven(s) == 1)
            load.CheckInto(PhaseWeightColumn(kSecondLiquidPhase), ds.PhaseMolWeight, kSecondLiquidPhase);
    }

    TakeMolecularWeightFromPhases(s, d);
    CheckPhaseCompositions(load, s, d);
    if (ds.DataSetPhaseCode(d) == kTwoPhase) {
        AdjustThxPointsNearPhaseBoundary(s, d, load.status);
        if (HasPhase(ds, kSecondLiquidPhase, d)) EnforceRisingDataSetTemperatures(s, d);
    } else if (ds.StreamFlowMode(s) == kNoFlow && ds.DataSetEnthalpyPointCount(d) == 0) {
        GenerateCurveFromSpecificHeat(d);
    }
}

//! Warning 843 for a curve of one point, 844 for a curve that does not reach
//! an end temperature of its stream (as the input checks left them): beyond
//! its ends a curve is extrapolated, which the stream's states should not need.
void CheckCurveReach(Int s, Int ordinal, Int d, RunStatus& status) {
    const DataSetInputStore& ds = dataSetInputStore();
    const Int n = std::clamp<Int>(ds.DataSetPointCount(d), 0, kSlots);
    if (n == 0) return;
    std::array<Real, kSlots> curve{};
    for (Int p = 1; p <= n; ++p) curve[static_cast<std::size_t>(p - 1)] = ds.InputThxCurve(p, kCurveTemperature, d);
    const StreamEndTemperatures ends{arrayModelView.ApThx(kEndTemperature, kInletEnd, s),
                                     arrayModelView.ApThx(kEndTemperature, kOutletEnd, s)};
    const CurveCoverage c = FindCurveCoverage(std::span<const Real>(curve).first(static_cast<std::size_t>(n)), ends);
    const Real pressure = ds.DataSetPressure(d);
    if (c.points == 1)
        RecordMessage(msg::CurveOfOnePoint, status, s, ordinal, 0, 0, c.lowest_K, pressure);
    else if (IsValueGiven(c.uncovered_K))
        RecordMessage(msg::CurveShortOfStreamRange, status, s, ordinal, 0, 0, c.lowest_K, c.highest_K, c.uncovered_K,
                      pressure);
}

}  // namespace

void LoadStreamPropertyInput(PropertyPrintContext& context, IntArray1<kDataSetCapacity>& unitSystems,
                             RealArray1<kStreamCapacity>& pressures, RunStatus& status) {
    PropertyPrintContext own = context;
    ResetDataSetInputStore();
    ResetComponentExchangeVectors();
    ResetStreamCompositionExchange();
    ResetPropertyInputTables();
    CopyStreamPropertyInputTables(kStoreToTables);
    CheckDataSetInput(own, unitSystems, pressures, status);

    const DataSetInputStore& ds = dataSetInputStore();
    for (Int s = 1; s <= ds.PropertyStreamCount; ++s) {
        if (ds.StreamComponentCount(s) > 0) continue;
        const Int first = ds.StreamFirstDataSet(s);
        if (first == 0) continue;
        Int ordinal = 0;
        for (Int d = first; d <= ds.StreamLastDataSet(s); ++d) {
            if (ds.DataSetInUse(d) == 0) continue;
            ++ordinal;
            own(kContextUnitSystem) = unitSystems(d);
            LoadDataSet(SetLoader{own, status, s, ordinal, d}, s, d);
            CheckCurveReach(s, ordinal, d, status);
        }
    }
    // The page state goes back to the caller; the unit system stays the caller's.
    own(kContextUnitSystem) = context(kContextUnitSystem);
    context = own;
}

}  // namespace pf
