#include "interface/PropertyCurveExchange.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>

#include "bridge/HostBridge.hpp"
#include "interface/HostValueExchange.hpp"
#include "services/items/LineGroupMaps.hpp"
#include "services/messages/HostMonitor.hpp"
#include "stores/Codes.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/interface/CurveBlockRegistry.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/words/AstreamWords.hpp"

namespace pf {

namespace {

// The array keys under which a host hands its property curves.
constexpr std::string_view kCurveKeys[] = {
    "Temperature",
    "SpecificEnthalpy",
    "VaporMassFraction",
    "PressureReference",
    "FlowRateRef",
    "DBToBeUsed",
    "LiquidDensity",
    "LiquidSpecificHeat",
    "LiquidViscosity",
    "LiquidThermalConductivity",
    "LiquidSurfaceTension",
    "VaporDensity",
    "VaporSpecificHeat",
    "VaporViscosity",
    "VaporThermalConductivity",
    "HtLdCumul",
    "LiquidMolecularWeight",
    "VaporMolecularWeight",
    "Liquid2MolecularWeight",
    "Liquid2MassFraction",
    "Liquid2Density",
    "Liquid2SpecificHeat",
    "Liquid2Viscosity",
    "Liquid2ThermalConductivity",
    "Liquid2SurfaceTension",
};

using Store = PropertyInputStore;
constexpr Int kMaxStreams = kCurveExchangeStreams;
constexpr Int kMaxPoints = kCurveExchangePoints;
constexpr Int kMaxCurves = Store::StreamSetCapacity;
constexpr Int kMaxPressures = kCurveExchangePressures;
//! Package codes a stream's curves may name (`DBToBeUsed`, a 16-bit integer).
constexpr double kHighestPackageCode = 32767.0;

//! Package code of a stream whose curves carry a reference flow rate.
constexpr Int kPackageWithFlowRate = 5;
//! `StreamDataSource` of properties given directly.
constexpr Real kSourceDirectInput = 1.0;

// Rows of a data set's row form (the first of each column's four rows).
constexpr Int kRowHeader = 1;    //!< line 302: stream, components, phase, source
constexpr Int kRowPressure = 2;  //!< line 303: pressure, flow rate
constexpr Int kRowPackage = 3;   //!< line 304: item 3 the package code
constexpr Int kRowLiquidTemperature = 4;
constexpr Int kRowLiquidDensity = 8;
constexpr Int kRowCurveTemperature = 28;
constexpr Int kRowPhaseTestExtra = 42;  //!< the thirteenth value of the curve table's fourth column
constexpr Int kRowVapourTemperature = 52;
constexpr Int kRowVapourDensity = 56;

//! Where a curve key's points go in a data set: a row of the row form, or a
//! column of the column form.
struct CurvePlace {
    const char* key;
    Int row;     //!< first row of the four that hold the 24 points; 0 when a column
    Int column;  //!< column of the column form; 0 when rows
};

//! The point keys in the order they move; `Temperature` goes to all three
//! temperature columns (liquid, vapour, curve), so that on export a host
//! element ends with the curve's temperature where it has one.
constexpr CurvePlace kCurvePlaces[] = {
    {"LiquidMolecularWeight", 0, 27},
    {"VaporMolecularWeight", 0, 28},
    {"Temperature", kRowLiquidTemperature, 0},
    {"LiquidDensity", kRowLiquidDensity, 0},
    {"LiquidSpecificHeat", 12, 0},
    {"LiquidViscosity", 16, 0},
    {"LiquidThermalConductivity", 20, 0},
    {"LiquidSurfaceTension", 24, 0},
    {"Liquid2MolecularWeight", 0, 29},
    {"Liquid2MassFraction", 0, 30},
    {"Liquid2Density", 0, 42},
    {"Liquid2SpecificHeat", 0, 43},
    {"Liquid2Viscosity", 0, 44},
    {"Liquid2ThermalConductivity", 0, 45},
    {"Liquid2SurfaceTension", 0, 46},
    {"Temperature", kRowVapourTemperature, 0},
    {"VaporDensity", kRowVapourDensity, 0},
    {"VaporSpecificHeat", 60, 0},
    {"VaporViscosity", 64, 0},
    {"VaporThermalConductivity", 68, 0},
    {"Temperature", kRowCurveTemperature, 0},
    {"SpecificEnthalpy", 32, 0},
    {"VaporMassFraction", 36, 0},
    {"HtLdCumul", 0, 10},
};

using Counts = CurveExchangeCounts;

CurveBlockRegistry& Registry(const char* routine = "ExchangePropertyCurves") {
    CurveBlockRegistry& r = curveBlockRegistry;
    if (r.dataSetRows == nullptr || r.dataSetCount == nullptr || r.dataSetColumns == nullptr ||
        r.componentRows == nullptr || r.phaseCompositions == nullptr || r.phaseSplitTables == nullptr)
        throw InternalError(routine, "the property input store is not registered");
    return r;
}

//! Whether the host gave element i of the link a value.
bool Given(pfbridge::ArrayLink* link, Int i) {
    const char* text = nullptr;
    link->get_szValuesPureSI(static_cast<std::int32_t>(i), text);
    return text != nullptr && *text != '\0';
}

//! Marks the host's given elements lo..hi of `key` refused (host status 6): a
//! bound of the stores kept them out. An element the host did not give is left
//! alone, so that a refusal names only values the host gave.
void RefuseElements(pfbridge::ArrayMap* arrays, const char* key, Int lo, Int hi) {
    pfbridge::ArrayLink* link = (*arrays)[key];
    if (link == nullptr) return;
    hi = std::min<Int>({hi, pfbridge::ArrayLink::MaxIndex, static_cast<Int>(link->nonEmptySize())});
    for (Int i = std::max<Int>(lo, 1); i <= hi; ++i)
        if (Given(link, i)) link->set_status(static_cast<std::int32_t>(i), kHostStatusInError);
    link->Destroy();
}

//! Marks refused the given elements of `key` that `taken` does not hold: a
//! value no curve, pressure or stream of the exchange reads is never dropped unseen.
template <typename Taken>
void RefuseUntaken(pfbridge::ArrayMap* arrays, const char* key, Taken&& taken) {
    pfbridge::ArrayLink* link = (*arrays)[key];
    if (link == nullptr) return;
    const Int held = link->nonEmptySize();
    for (Int i = 1; i <= held; ++i)
        if (!taken(i) && Given(link, i)) link->set_status(static_cast<std::int32_t>(i), kHostStatusInError);
    link->Destroy();
}

//! Marks refused every given element of every curve key: none can be placed.
void RefuseAllCurveElements(pfbridge::ArrayMap* arrays) {
    for (const std::string_view key : kCurveKeys)
        RefuseElements(arrays, std::string(key).c_str(), 1, pfbridge::ArrayLink::MaxIndex);
}

//! The package code of streams 1..n from `DBToBeUsed` (0 where the host gives
//! none). A code that is not a whole number a 16-bit integer holds is refused
//! (host status 6) and read as 0.
Counts ReadDataSourceCodes(pfbridge::ArrayMap* arrays, Int n) {
    Counts codes{};
    pfbridge::ArrayLink* link = (*arrays)["DBToBeUsed"];
    if (link == nullptr) return codes;
    for (Int k = 1; k <= n; ++k) {
        if (!Given(link, k)) continue;
        double read = 0.0;
        link->get_szValuesPureSI(static_cast<std::int32_t>(k), read);
        if (!std::isfinite(read) || read != std::trunc(read) || std::fabs(read) > kHighestPackageCode) {
            link->set_status(static_cast<std::int32_t>(k), kHostStatusInError);
            continue;
        }
        codes[static_cast<std::size_t>(k - 1)] = static_cast<Int>(read);
    }
    link->Destroy();
    return codes;
}

//! Import: the curve count of streams 1..n from `NumberOfCurves` (0 where none
//! is given). Export: the data sets of the store that name each stream.
Counts ExchangeCurveCounts(pfbridge::ArrayMap* arrays, Int n, bool direction, const CurveBlockRegistry& r) {
    Counts counts{};
    if (direction == kHostToEngine) {
        std::array<Real, kMaxStreams> slots;
        slots.fill(-1.0);
        std::array<bool, kMaxStreams> rejected{};
        ExchangeArrayDoubleContiguous(arrays, 1, static_cast<std::int32_t>(n), "NumberOfCurves", slots, kHostToEngine,
                                      false, rejected);
        for (Int s = 1; s <= n; ++s) {
            if (rejected[static_cast<std::size_t>(s - 1)]) RefuseElements(arrays, "NumberOfCurves", s, s);
            const Real x = slots[static_cast<std::size_t>(s - 1)];
            if (x >= 1.0) counts[static_cast<std::size_t>(s - 1)] = static_cast<Int>(std::min(x, 1.0e9));
        }
    } else {
        for (Int s = 1; s <= n; ++s)
            for (Int d = 1; d <= kMaxCurves; ++d)
                if ((*r.dataSetRows)(1, kRowHeader, d) == static_cast<Real>(s))
                    ++counts[static_cast<std::size_t>(s - 1)];
    }
    return counts;
}

//! Import: the store's data-set count is the total of the curve counts of
//! streams 1..n. Export: the counts go to `NumberOfCurves`, with force, a count
//! of 0 sent as 0.
void StoreCurveCounts(pfbridge::ArrayMap* arrays, Int n, bool direction, const Counts& counts,
                      const CurveBlockRegistry& r) {
    if (direction == kHostToEngine) {
        Int total = 0;
        for (Int s = 1; s <= n; ++s) total += counts[static_cast<std::size_t>(s - 1)];
        *r.dataSetCount = total;
        return;
    }
    std::array<Real, kMaxStreams> slots{};
    for (Int s = 1; s <= n; ++s)
        slots[static_cast<std::size_t>(s - 1)] = static_cast<Real>(counts[static_cast<std::size_t>(s - 1)]);
    ExchangeArrayDoubleContiguous(arrays, 1, static_cast<std::int32_t>(n), "NumberOfCurves", slots, kEngineToHost,
                                  true);
}

//! On export, raises the host array's stream count to at least n.
void EnsureHostStreamCount(pfbridge::ArrayMap* arrays, const char* key, Int n, bool direction) {
    if (direction == kHostToEngine) return;
    pfbridge::ArrayLink* link = (*arrays)[key];
    if (link == nullptr) return;
    if (link->get_streams() < n) link->set_streams(static_cast<std::int16_t>(n));
    link->Destroy();
}

//! The slots of one curve key in data set d: 24 points from the first of the
//! key's four rows, or its column.
std::span<Real> PointSlots(const CurveBlockRegistry& r, const CurvePlace& place, Int d) {
    if (place.row > 0) return SlotRun(*r.dataSetRows, 1, place.row, d).first(kMaxPoints);
    return SlotRun(*r.dataSetColumns, 1, place.column, d).first(kMaxPoints);
}

bool AnyAbove(std::span<const Real> values) {
    return std::any_of(values.begin(), values.end(), [](Real x) { return x > NotGivenReal; });
}

}  // namespace

void RegisterCurveDataAddresses(decltype(PropertyInputStore::StreamDataSetRows)* dataSetRows, Int* dataSetCount,
                                decltype(PropertyInputStore::StreamDataSetColumns)* dataSetColumns,
                                decltype(PropertyInputStore::Line350Rows)* componentRows,
                                decltype(PropertyInputStore::StreamDataSetCompositions)* phaseCompositions,
                                decltype(PropertyInputStore::CompositionExchange::tables)* phaseSplitTables) {
    curveBlockRegistry.dataSetRows = dataSetRows;
    curveBlockRegistry.dataSetCount = dataSetCount;
    curveBlockRegistry.dataSetColumns = dataSetColumns;
    curveBlockRegistry.componentRows = componentRows;
    curveBlockRegistry.phaseCompositions = phaseCompositions;
    curveBlockRegistry.phaseSplitTables = phaseSplitTables;
}

bool IsPropertyCurveKey(std::string_view key) {
    for (std::string_view curveKey : kCurveKeys)
        if (key == curveKey) return true;
    return false;
}

void ExchangePropertyCurves(pfbridge::ArrayMap* arrays, pfbridge::ScalarMap*, bool direction, bool force) {
    if (arrays == nullptr) return;
    pfbridge::ArrayLink* temperatures = (*arrays)["Temperature"];
    if (temperatures == nullptr) return;
    const CurveBlockRegistry& r = Registry();
    const bool importing = direction == kHostToEngine;

    // Streams: the host's on import, the input's on export; at most 20.
    Int n = 0;
    if (importing) {
        n = temperatures->get_streams();
        // Curves without their set structure cannot be placed: refused, not dropped unseen.
        if (n <= 0 || temperatures->get_sizePerSet() <= 0) {
            temperatures->Destroy();
            RefuseAllCurveElements(arrays);
            return;
        }
    } else {
        Int group = kInputGroupOptions;
        const Int slot = MapLineToInputGroup(1, group, 24);
        const Real streams = GetItemValue(group, 1, slot, 1);
        n = streams > 0.0 && streams < 1.0e6 ? static_cast<Int>(streams) : 0;
    }
    n = std::clamp<Int>(n, 0, kMaxStreams);
    const Counts codes = importing ? ReadDataSourceCodes(arrays, n) : Counts{};
    const Counts stored = ExchangeCurveCounts(arrays, n, direction, r);
    Counts counts = stored;
    const Int hostPoints = std::max<Int>(temperatures->get_sizePerSet(), 0);
    temperatures->Destroy();

    pfbridge::ArrayLink* pressures = (*arrays)["PressureReference"];
    if (pressures == nullptr) {
        // Without the pressures no curve has its place either.
        if (importing) RefuseAllCurveElements(arrays);
        return;
    }
    const Int hostPressures = std::max<Int>(pressures->get_sizePerSet(), 0);
    pressures->set_sets(static_cast<std::int16_t>(n));
    pressures->Destroy();

    // The pressures of each stream's property data, items 216.1 on.
    Int group = kInputGroupStreamProcess;
    const Int firstSlot = MapLineToInputGroup(1, group, 216);
    const Int P = std::min(hostPressures, kMaxPressures);
    for (Int s = 1; s <= n; ++s) {
        const Int lo = (s - 1) * hostPressures + 1;
        if (P > 0 && lo + P - 1 <= pfbridge::ArrayLink::MaxIndex) {
            ExchangeArrayDoubleContiguous(
                arrays, static_cast<std::int32_t>(lo), static_cast<std::int32_t>(lo + P - 1), "PressureReference",
                SlotRun(exchangeArea.items.group6.values, 1, firstSlot, s).first(P), direction, force,
                SlotRun(exchangeArea.items.group6.hostRejected, 1, firstSlot, s).first(P));
        }
    }
    if (!importing && !force) return;  // after the checks the host gets only the pressures

    // Every curve: one data set each, in stream order. A stream has at most as
    // many curves as pressures, the store at most 40; a curve at most 24 points.
    const Int N = std::min(hostPoints, kMaxPoints);
    Int d = 0;
    Int firstStreamBeyond = 0;  // the first stream with a curve beyond the store's total
    for (Int s = 1; s <= n; ++s) {
        Int& count = counts[static_cast<std::size_t>(s - 1)];
        const Int wanted = count;
        const Int streamBase = (s - 1) * hostPressures * hostPoints;
        const Int fitting = std::min({count, hostPressures, kPressureLevelsPerStream});
        if (importing && fitting > kMaxCurves - d && firstStreamBeyond == 0) firstStreamBeyond = s;
        count = std::min(fitting, kMaxCurves - d);
        // The host's element indices end at MaxIndex: a curve beyond cannot be read.
        while (count > 0 && streamBase + count * hostPoints > pfbridge::ArrayLink::MaxIndex) --count;
        if (importing && count < wanted) RefuseElements(arrays, "NumberOfCurves", s, s);

        for (Int j = 1; j <= count; ++j) {
            ++d;
            const Int lo = streamBase + (j - 1) * hostPoints + 1;
            if (importing && hostPoints > N) RefuseElements(arrays, "Temperature", lo + N, lo + hostPoints - 1);
            if (N > 0)
                for (const CurvePlace& place : kCurvePlaces) {
                    EnsureHostStreamCount(arrays, place.key, n, direction);
                    std::array<bool, kMaxPoints> rejected{};
                    ExchangeArrayDoubleContiguous(
                        arrays, static_cast<std::int32_t>(lo), static_cast<std::int32_t>(lo + N - 1), place.key,
                        PointSlots(r, place, d).first(N), direction, force, std::span<bool>(rejected).first(N));
                    // A point that is not a finite number is refused, as any key's value.
                    for (Int k = 0; k < N; ++k)
                        if (rejected[static_cast<std::size_t>(k)]) RefuseElements(arrays, place.key, lo + k, lo + k);
                }

            // What the curve carries: liquid, vapour or both.
            const CurvePlace liquid{"", kRowLiquidDensity, 0};
            const CurvePlace liquidExtra{"", kRowPhaseTestExtra, 0};
            const CurvePlace vapour{"", kRowVapourDensity, 0};
            const bool hasLiquid = N > 0 && (AnyAbove(PointSlots(r, liquid, d).first(N)) ||
                                             AnyAbove(PointSlots(r, liquidExtra, d).first(N)));
            const bool hasVapour = N > 0 && AnyAbove(PointSlots(r, vapour, d).first(N));

            Real& pressure = (*r.dataSetRows)(1, kRowPressure, d);
            if (importing || pressure > NotGivenReal) {
                const Int pressureElement = (s - 1) * hostPressures + j;
                bool rejected = false;
                ExchangeArrayElementDouble(arrays, static_cast<std::int32_t>(pressureElement), "PressureReference",
                                           pressure, direction, force, &rejected);
                if (rejected) RefuseElements(arrays, "PressureReference", pressureElement, pressureElement);
                if (codes[static_cast<std::size_t>(s - 1)] == kPackageWithFlowRate) {
                    rejected = false;
                    ExchangeArrayElementDouble(arrays, static_cast<std::int32_t>(s), "FlowRateRef",
                                               (*r.dataSetRows)(2, kRowPressure, d), direction, force, &rejected);
                    if (rejected) RefuseElements(arrays, "FlowRateRef", s, s);
                }
            }
            if (importing) {
                (*r.dataSetRows)(1, kRowHeader, d) = static_cast<Real>(s);
                (*r.dataSetRows)(2, kRowHeader, d) = 0.0;  // no components
                (*r.dataSetRows)(4, kRowHeader, d) = kSourceDirectInput;
                (*r.dataSetRows)(3, kRowPackage, d) = static_cast<Real>(codes[static_cast<std::size_t>(s - 1)]);
                if (hasLiquid || hasVapour)
                    (*r.dataSetRows)(3, kRowHeader, d) =
                        static_cast<Real>(hasLiquid && hasVapour ? kTwoPhase : (hasVapour ? kVapourOnly : kLiquidOnly));
            }
        }
    }
    // The total is said once, with its reason: the refused elements of each
    // curve beyond it carry only their status.
    if (firstStreamBeyond > 0) {
        const std::string text = "property curves: the engine holds at most " + std::to_string(kMaxCurves) +
                                 " curves in all (one per stream and pressure level); the curves of streams " +
                                 std::to_string(firstStreamBeyond) + " to " + std::to_string(n) +
                                 " beyond them are not taken (status 6)";
        SendMonitorLine(text.data(), static_cast<Int>(text.size()));
    }
    // The store counts the curves it took; the host learns how many curves
    // each stream has in the store, those that its arrays could not hold
    // included.
    StoreCurveCounts(arrays, n, direction, importing ? counts : stored, r);

    if (!importing) return;
    // What no item and no curve took is refused, element by element, so that
    // the host hears of every value it gave that the engine does not read: a
    // pressure beyond the stream's items and curves, a point beyond its curve,
    // a stream beyond the host's streams, a flow rate without package code 5.
    RefuseUntaken(arrays, "PressureReference", [&](Int i) {
        const Int s = hostPressures > 0 ? (i - 1) / hostPressures + 1 : 0;
        if (s < 1 || s > n) return false;
        const Int k = i - (s - 1) * hostPressures;
        return k <= std::max(P, counts[static_cast<std::size_t>(s - 1)]);
    });
    auto pointTaken = [&](Int i) {
        if (hostPoints <= 0 || hostPressures <= 0) return false;
        const Int perStream = hostPressures * hostPoints;
        const Int s = (i - 1) / perStream + 1;
        if (s > n) return false;
        const Int withinStream = i - (s - 1) * perStream;
        const Int j = (withinStream - 1) / hostPoints + 1;
        const Int point = withinStream - (j - 1) * hostPoints;
        return j <= counts[static_cast<std::size_t>(s - 1)] && point <= N;
    };
    for (const std::string_view key : kCurveKeys) {
        if (key == "PressureReference" || key == "FlowRateRef" || key == "DBToBeUsed") continue;
        RefuseUntaken(arrays, std::string(key).c_str(), pointTaken);
    }
    RefuseUntaken(arrays, "FlowRateRef", [&](Int s) {
        return s <= n && codes[static_cast<std::size_t>(s - 1)] == kPackageWithFlowRate &&
               counts[static_cast<std::size_t>(s - 1)] > 0;
    });
    RefuseUntaken(arrays, "DBToBeUsed", [&](Int s) { return s <= n; });
}

namespace {

//! The hot and the cold stream: streams 1 and 2 of the component exchange,
//! under the keys ending in these.
constexpr const char* kStreamSuffix[] = {"HS", "CS"};
constexpr Int kComponentStreams = 2;

//! Component symbol keys by package code 1, 2 and 3.
constexpr const char* kSymbolKeys[] = {"DreuDBSymbol", "TIRLODBSymbol", "VALORNIXDBSymbols"};

//! The component constants a host gives per stream, and their place in a
//! component row.
struct ComponentConstant {
    const char* key;
    Int value;
};
constexpr ComponentConstant kComponentConstants[] = {
    {"CompMolecularWeight", kComponentMolecularWeight},   {"CompCriticalTemperature", kComponentCriticalTemperature},
    {"CompCriticalPressure", kComponentCriticalPressure}, {"CompAcentricFactor", kComponentAcentricFactor},
    {"CompDipoleMoment", kComponentDipoleMoment},         {"CompNormalBoilingPoint", kComponentNormalBoilingPoint},
    {"CompMolarVolume", kComponentLiquidMolarVolume},
};

//! The phase composition keys' endings, by phase of the composition table.
constexpr const char* kPhaseCompositionWords[PropertyInputStore::Phases] = {"LiqMoleFrc", "VapMoleFrc", "Liq2MoleFrc"};

//! Item of line 304 (row 3 of a data set) that holds the composition basis.
constexpr Int kItemCompositionBasis = 5;
//! Item of line 304 that holds the package code.
constexpr Int kItemPackageCode = 3;
//! A composition basis below this was not given: it is taken as 1.
constexpr Real kLeastCompositionBasis = 1.0e-19;

//! The phase-split keys of one stream in the order they go to the host (the
//! key ends in the stream's suffix), with their table and column.
struct PhaseSplitKey {
    const char* stem;
    Int table;
    Int column;
};
constexpr PhaseSplitKey kPhaseSplitKeys[] = {
    {"FracMoleStream", kSplitWholeStream, kSplitMoleFractionsIn},
    {"FracMoleLiqIn", kSplitLiquid, kSplitMoleFractionsIn},
    {"FracMoleVapIn", kSplitVapour, kSplitMoleFractionsIn},
    {"FracMoleLiq2In", kSplitSecondLiquid, kSplitMoleFractionsIn},
    {"FracMassStream", kSplitWholeStream, kSplitMassFractionsIn},
    {"FracMassLiqIn", kSplitLiquid, kSplitMassFractionsIn},
    {"FracMassVapIn", kSplitVapour, kSplitMassFractionsIn},
    {"FracMassLiq2In", kSplitSecondLiquid, kSplitMassFractionsIn},
    {"FlowMassStream", kSplitWholeStream, kSplitMassFlowsIn},
    {"FlowMassLiqIn", kSplitLiquid, kSplitMassFlowsIn},
    {"FlowMassVapIn", kSplitVapour, kSplitMassFlowsIn},
    {"FlowMassLiq2In", kSplitSecondLiquid, kSplitMassFlowsIn},
    {"FracMoleLiqOut", kSplitLiquid, kSplitMoleFractionsOut},
    {"FracMoleVapOut", kSplitVapour, kSplitMoleFractionsOut},
    {"FracMoleLiq2Out", kSplitSecondLiquid, kSplitMoleFractionsOut},
    {"FracMassLiqOut", kSplitLiquid, kSplitMassFractionsOut},
    {"FracMassVapOut", kSplitVapour, kSplitMassFractionsOut},
    {"FracMassLiq2Out", kSplitSecondLiquid, kSplitMassFractionsOut},
    {"FlowMassStream", kSplitWholeStream, kSplitMassFlowsOut},
    {"FlowMassLiqOut", kSplitLiquid, kSplitMassFlowsOut},
    {"FlowMassVapOut", kSplitVapour, kSplitMassFlowsOut},
    {"FlowMassLiq2Out", kSplitSecondLiquid, kSplitMassFlowsOut},
};
//! Values of one phase-split key: a column of a phase-split table.
using PhaseSplitTable =
    std::remove_cvref_t<decltype(std::declval<PropertyInputStore::CompositionExchange&>().tables(1))>;
constexpr Int kPhaseSplitValues = PhaseSplitTable::Extent1;
static_assert(kPhaseSplitValues == 51);

//! The size per set of a host array key, 0 when the host does not hold it.
Int SizePerSet(pfbridge::ArrayMap* arrays, const char* key) {
    pfbridge::ArrayLink* link = (*arrays)[key];
    if (link == nullptr) return 0;
    const Int size = std::max<Int>(link->get_sizePerSet(), 0);
    link->Destroy();
    return size;
}

}  // namespace

void GetDataSourceSymbolSizes(pfbridge::ArrayMap* arrays, Int n, CurveExchangeCounts& sizes) {
    sizes.fill(0);
    if (arrays == nullptr) return;
    n = std::clamp<Int>(n, 0, kMaxStreams);
    const Counts codes = ReadDataSourceCodes(arrays, n);
    for (Int k = 1; k <= n; ++k) {
        const Int code = codes[static_cast<std::size_t>(k - 1)];
        if (code < 1 || code > 3) continue;
        pfbridge::ArrayLink* link = (*arrays)[kSymbolKeys[code - 1]];
        if (link == nullptr) return;
        sizes[static_cast<std::size_t>(k - 1)] = link->getValidSize(static_cast<std::int16_t>(k));
        link->Destroy();
    }
}

void ExchangeComponentData(pfbridge::ArrayMap* arrays, pfbridge::ScalarMap* scalars, bool direction, bool force) {
    if (arrays == nullptr) return;
    const CurveBlockRegistry& r = Registry("ExchangeComponentData");
    const bool importing = direction == kHostToEngine;
    CurveExchangeCounts symbols{};
    GetDataSourceSymbolSizes(arrays, kComponentStreams, symbols);
    const Counts curves = ExchangeCurveCounts(arrays, kComponentStreams, direction, r);
    // The host's set structure: components per stream of the constants,
    // pressures per stream and points per curve of the curve keys.
    const Int C = SizePerSet(arrays, "CompMolecularWeight");
    const Int P = SizePerSet(arrays, "PressureReference");
    const Int hostPoints = SizePerSet(arrays, "Temperature");
    const Int N = std::min(hostPoints, kMaxPoints);
    constexpr Int kRowLength = PropertyInputStore::Line350RowLength;
    constexpr Int kCompositionStride = PropertyInputStore::Phases * PropertyInputStore::CompositionComponents;

    const auto lo32 = [](Int i) { return static_cast<std::int32_t>(i); };

    Int d = 0;  // the data sets of the streams' curves, in stream order
    for (Int s = 1; s <= kComponentStreams; ++s) {
        const Int count = std::min(curves[static_cast<std::size_t>(s - 1)], kMaxCurves - d);
        if (count <= 0) continue;
        const Int first = d + 1;
        const std::string suffix = kStreamSuffix[s - 1];
        const Int components =
            std::min(symbols[static_cast<std::size_t>(s - 1)], PropertyInputStore::CompositionComponents);

        // Constants: stream s is set s of C elements, one per component.
        const Int constants = std::min(components, C);
        if (constants > 0)
            for (const ComponentConstant& k : kComponentConstants)
                ExchangeArrayDouble(arrays, lo32((s - 1) * C + 1), lo32((s - 1) * C + constants), kRowLength, k.key,
                                    SlotRun(*r.componentRows, k.value, 1, first), direction, force);
        if (components > 0)
            ExchangeArrayDouble(arrays, 1, lo32(components), kRowLength, ("Composition" + suffix).c_str(),
                                SlotRun(*r.componentRows, kComponentAmount, 1, first), direction, force);
        Real& basis = (*r.dataSetRows)(kItemCompositionBasis, kRowPackage, first);
        ExchangeScalarDouble(scalars, ("CompSpc" + suffix).c_str(), basis, direction, force);
        if (importing && basis < kLeastCompositionBasis) basis = 1.0;
        ExchangeScalarDouble(scalars, ("DBToBeUsed" + suffix).c_str(),
                             (*r.dataSetRows)(kItemPackageCode, kRowPackage, first), direction, force);

        // The phase compositions of every curve, over the curve's points.
        for (Int j = 1; j <= count && N > 0; ++j) {
            const Int lo = (s - 1) * P * hostPoints + (j - 1) * hostPoints + 1;
            for (Int c = 1; c <= components; ++c)
                for (Int phase = 1; phase <= PropertyInputStore::Phases; ++phase) {
                    char key[24];
                    std::snprintf(key, sizeof key, "Comp%02u%s", static_cast<unsigned>(c),
                                  kPhaseCompositionWords[phase - 1]);
                    ExchangeArrayDouble(arrays, lo32(lo), lo32(lo + N - 1), kCompositionStride, key,
                                        SlotRun(*r.phaseCompositions, phase, c, 1, d + j), direction, force);
                }
        }
        d += count;
    }
}

void ExportPhaseSplitTables(pfbridge::ArrayMap* arrays) {
    if (arrays == nullptr) return;
    auto& tables = *Registry("ExportPhaseSplitTables").phaseSplitTables;
    for (Int s = 1; s <= kComponentStreams; ++s)
        for (const PhaseSplitKey& k : kPhaseSplitKeys) {
            const std::string key = std::string(k.stem) + kStreamSuffix[s - 1];
            ExchangeArrayDoubleContiguous(arrays, 1, kPhaseSplitValues, key.c_str(),
                                          SlotRun(tables(k.table), 1, k.column, s).first(kPhaseSplitValues),
                                          kEngineToHost, true);
        }
}

}  // namespace pf
