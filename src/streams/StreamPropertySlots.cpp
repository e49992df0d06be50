#include "streams/StreamPropertySlots.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "properties/state/StreamState.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

//! Bubble and dew points closer than this are one temperature [K].
constexpr Real kSameTemperature = 0.1;
//! The outlet quality the mixing takes at most, so some liquid stays.
constexpr Real kMostMixingQuality = 0.999;
//! An inlet of at most this quality is liquid: its mixed enthalpy stays at or
//! below its bubble point.
constexpr Real kLiquidInletQuality = 0.0001;
//! Evaluations read the curves with the refined (cubic) reading.
constexpr Int kRefined = 1;

// Per-table operations along the data-set (or stream-index) dimension, the
// last of every table visited below.
template <class T, Int N>
void CopyAt(Array1<T, N>& a, Int from, Int to) {
    a(to) = a(from);
}
template <class T, Int N1, Int N>
void CopyAt(Array2<T, N1, N>& a, Int from, Int to) {
    for (Int i = 1; i <= N1; ++i) a(i, to) = a(i, from);
}
template <class T, Int N1, Int N2, Int N>
void CopyAt(Array3<T, N1, N2, N>& a, Int from, Int to) {
    for (Int j = 1; j <= N2; ++j)
        for (Int i = 1; i <= N1; ++i) a(i, j, to) = a(i, j, from);
}

// The reset value of an element: integers 0, reals not given, records fresh.
template <class T>
T Fresh() {
    if constexpr (std::is_same_v<T, Real>) return NotGivenReal;
    else return T{};
}
template <class T, Int N>
void ResetAt(Array1<T, N>& a, Int k) {
    a(k) = Fresh<T>();
}
template <class T, Int N1, Int N>
void ResetAt(Array2<T, N1, N>& a, Int k) {
    for (Int i = 1; i <= N1; ++i) a(i, k) = Fresh<T>();
}
template <class T, Int N1, Int N2, Int N>
void ResetAt(Array3<T, N1, N2, N>& a, Int k) {
    for (Int j = 1; j <= N2; ++j)
        for (Int i = 1; i <= N1; ++i) a(i, j, k) = Fresh<T>();
}

// The per-set values of a data set: its codes and scalars, the two-value
// tables and the two 26-value interpolation-error tables.
template <class F>
void ForEachHeaderTable(Work& w, F f) {
    f(w.LevelPressure);
    f(w.DataSetTemperatureLimits);
    f(w.HeatLoadReferenceFlow);
    f(w.SetStreamDataSource);
    f(w.SetPhaseIndicator);
    f(w.VleMethodCode);
    f(w.ThxCode);
    f(w.DataSetOutputCode);
    f(w.BankCopyFlag);
    f(w.SetComponentCount);
    f(w.SetDatabankCode);
    f(w.SetCodeWord);
    f(w.Zak40Record);
    f(w.SecondLiquidFlag);
    f(w.LiquidPointCount);
    f(w.VapourPointCount);
    f(w.SecondLiquidPointCount);
    f(w.NonNewtonianFlag);
    f(w.PressureDependenceCode);
    f(w.StreamFluidType);
    f(w.MolecularWeightSource);
    f(w.CompositionBasisFlag);
    f(w.PhaseComponentCount);
    f(w.BankSetNumber);
    f(w.VapourCheckReportCode);
    f(w.BubbleDewTemperatureGradient);
    f(w.BubbleDewEnthalpyGradient);
    f(w.VapourCheckPair);
    f(w.VapourCheckValue);
    f(w.TemperatureError);
    f(w.QualityError);
}

// The rest of a data set: its curve, derivatives, property and composition
// tables.
template <class F>
void ForEachBodyTable(Work& w, F f) {
    f(w.LiquidTable);
    f(w.VapourTable);
    f(w.SecondLiquidTable);
    f(w.NonNewtonianParameters);
    f(w.TableMolecularWeight);
    f(w.PhaseEnthalpyColumns);
    f(w.PhaseEnthalpyInputColumns);
    f(w.SecondLiquidMolecularWeight);
    f(w.SecondLiquidEnthalpy);
    f(w.SecondLiquidFractionTable);
    f(w.Curves);
    f(w.Derivatives);
    f(w.LiquidSplits);
    f(w.MassTransfer);
    f(w.PseudoCriticalTemperature);
}

// The per-index values a derived slot takes from its stream (besides its
// level range and owner): molecular weight, phase flags, component range and
// composition, critical estimates.
template <class F>
void ForEachIndexTable(Work& w, F f) {
    f(w.StreamMassFractions);
    f(w.StreamMoleFractions);
    f(w.StreamFirstComponent);
    f(w.StreamLastComponent);
    f(w.StreamComponentTotal);
    f(w.ComponentByPosition);
    f(w.PositionOfComponent);
    f(w.StreamMolecularWeight);
    f(w.StreamTwoPhaseFlag);
    f(w.SurfaceTensionFlag);
    f(w.NewtonianFlag);
    f(w.StreamCriticalPressure);
    f(w.StreamCriticalTemperature);
}

void Shift(Real& value, Real shift) {
    if (IsValueGiven(value)) value += shift;
}

template <Int N>
void ShiftAll(RealArray1<N>& values, Real shift) {
    for (Int i = 1; i <= N; ++i) Shift(values(i), shift);
}

// The temperatures of data set k moved by shift: curve points, the phase
// tables' temperature column and the second-liquid boundary.
void ShiftSetTemperatures(Work& w, Int k, Real shift) {
    ShiftAll(w.Curves(k).Temperature, shift);
    ShiftAll(w.Curves(k).PointTemperature, shift);
    for (Int q = 1; q <= Work::TablePoints; ++q) {
        Shift(w.LiquidTable(q, 1, k), shift);
        Shift(w.VapourTable(q, 1, k), shift);
        Shift(w.SecondLiquidTable(q, 1, k), shift);
    }
    Shift(w.LiquidSplits(k).BoundaryTemperature, shift);
    Shift(w.MassTransfer(k).DiffusionReferenceTemperature, shift);
}

// The highest stream index in use (with data sets or an owner), and the
// highest data set in use by any index but `except`.
Int HighestIndexInUse(const Work& w) {
    Int highest = 0;
    for (Int s = 1; s <= Work::Streams; ++s)
        if (w.StreamLevelRange(kRangeFirstSet, s) != 0 || w.StreamSlotWord(s) != 0) highest = s;
    return highest;
}

Int HighestSetInUse(const Work& w, Int except) {
    Int highest = 0;
    for (Int s = 1; s <= Work::Streams; ++s)
        if (s != except) highest = std::max(highest, w.StreamLevelRange(kRangeLastSet, s));
    return highest;
}

// The derived slot index the stream owns, 0 when none.
Int OwnedSlot(const Work& w, Int stream) {
    const Int source = std::abs(w.StreamParent(stream));
    if (source < 1 || source > Work::Streams || source == stream) return 0;
    return w.StreamSlotWord(source) == stream ? source : 0;
}

void Evaluate(Int stream, Int mode, EndState& end) {
    Real slope = 0.0;
    Int status = 0;
    ComputeStreamState(stream, kRefined, mode, end(kEndPressure), end(kEndTemperature), end(kEndEnthalpy),
                       end(kEndQuality), slope, status);
}

// The bubble-point enthalpy of the stream's own data at pressure p [J/kg].
Real BubbleEnthalpy(Int stream, Real p) {
    EndState bubble{FillWith, NotGivenReal};
    bubble(kEndPressure) = p;
    Evaluate(-stream, kStateAtBubblePoint, bubble);
    return bubble(kEndEnthalpy);
}

// The ends of a filled slot: the inlet mixed with `ratio` parts of the outlet
// (quality at most 0.999), within the inlet's bubble-point bounds; the load of
// the mixed stream per unit of the given load; for derived data the shift
// that brings the outlet to its given temperature.
void CompleteSlotEnds(Int stream, bool derived, Real ratio, EndState& inlet, EndState& outlet, Real& loadRatio,
                      Real& shift) {
    Work& w = propertyWorkArrays();
    EndState mixedOutlet = outlet;
    if (mixedOutlet(kEndQuality) > kMostMixingQuality) {
        mixedOutlet(kEndQuality) = kMostMixingQuality;
        Evaluate(-stream, kStateGivenQuality, mixedOutlet);
    }
    const Real hIn = inlet(kEndEnthalpy);
    const Real hOut = mixedOutlet(kEndEnthalpy);
    const Real hBubble = BubbleEnthalpy(stream, inlet(kEndPressure));
    Real hMixed = (hIn + ratio * hOut) / (1.0 + ratio);
    hMixed = std::max(hMixed, std::min(hBubble, hIn));
    if (inlet(kEndQuality) <= kLiquidInletQuality) hMixed = std::min(hMixed, hBubble);
    if (outlet(kEndEnthalpy) != hIn)
        loadRatio = (1.0 + ratio) * (outlet(kEndEnthalpy) - hMixed) / (outlet(kEndEnthalpy) - hIn);
    inlet(kEndEnthalpy) = hMixed;
    Evaluate(derived ? stream : -stream, kStateGivenEnthalpy, inlet);
    if (derived) {
        EndState evaluated = outlet;
        Evaluate(stream, kStateGivenEnthalpy, evaluated);
        shift = outlet(kEndTemperature) - evaluated(kEndTemperature);
        inlet(kEndTemperature) += shift;
        outlet(kEndTemperature) = evaluated(kEndTemperature) + shift;
    }
    for (Int i = 1; i <= kEndQuantities; ++i) {
        w.SlotFirstEndState(i, stream) = inlet(i);
        w.SlotSecondEndState(i, stream) = outlet(i);
    }
}

}  // namespace

void CopyDataSetHeader(Int fromSet, Int toSet, Real shift) {
    Work& w = propertyWorkArrays();
    ForEachHeaderTable(w, [&](auto& table) { CopyAt(table, fromSet, toSet); });
    Shift(w.DataSetTemperatureLimits(1, toSet), shift);
    Shift(w.DataSetTemperatureLimits(2, toSet), shift);
}

void CopyStreamDataSets(Int stream, Int slot, Int firstSet, Real shift, Int& status) {
    Work& w = propertyWorkArrays();
    status = kSlotFilled;
    const Int ownFirst = w.StreamLevelRange(kRangeFirstSet, stream);
    const Int ownLast = w.StreamLevelRange(kRangeLastSet, stream);
    // A stream without data sets has nothing to copy; no set lies past the last.
    if (ownFirst == 0) return;
    if (firstSet > Work::DataSets) {
        status = kSlotCopyCut;
        return;
    }
    Int lastSet = firstSet + (ownLast - ownFirst);
    if (lastSet > Work::DataSets) {
        lastSet = Work::DataSets;
        status = kSlotCopyCut;
    }
    const Int offset = firstSet - ownFirst;
    for (Int k = firstSet; k <= lastSet; ++k) {
        CopyDataSetHeader(k - offset, k, shift);
        ForEachBodyTable(w, [&](auto& table) { CopyAt(table, k - offset, k); });
        ShiftSetTemperatures(w, k, shift);
        w.SetStream(k) = slot;
    }
    ForEachIndexTable(w, [&](auto& table) { CopyAt(table, stream, slot); });
    // The slot's level range: the copied sets, with the liquid and vapour
    // ranges moved along where they lie among them.
    for (Int word = 1; word <= Work::LevelRangeWords; ++word) {
        const Int own = w.StreamLevelRange(word, stream);
        const Int moved = own + offset;
        w.StreamLevelRange(word, slot) = own != 0 && moved <= lastSet ? moved : 0;
    }
    w.StreamLevelRange(kRangeLastSet, slot) = lastSet;
}

void ReleaseStreamPropertySlot(Int stream) {
    Work& w = propertyWorkArrays();
    // Only an index the stream owns is cleared: a draw-off's source is its
    // parent, whose data are not the draw-off's to release.
    const Int slot = OwnedSlot(w, stream);
    if (slot == 0) return;
    const Int first = w.StreamLevelRange(kRangeFirstSet, slot);
    const Int last = w.StreamLevelRange(kRangeLastSet, slot);
    for (Int k = first; first > 0 && k <= last; ++k) {
        ForEachHeaderTable(w, [&](auto& table) { ResetAt(table, k); });
        ForEachBodyTable(w, [&](auto& table) { ResetAt(table, k); });
        w.SetStream(k) = 0;
    }
    ForEachIndexTable(w, [&](auto& table) { ResetAt(table, slot); });
    for (Int word = 1; word <= Work::LevelRangeWords; ++word) w.StreamLevelRange(word, slot) = 0;
    w.StreamSlotWord(slot) = 0;
}

void ManageStreamPropertySlot(Int stream, Int action, Int inletMode, Int outletMode, Real ratio, EndState& inlet,
                              EndState& outlet, Real& loadRatio, Real& shift, Int& status) {
    Work& w = propertyWorkArrays();
    if (action == kSlotSuspend) {
        w.StreamParent(stream) = -std::abs(w.StreamParent(stream));
        return;
    }
    if (action == kSlotResume) {
        w.StreamParent(stream) = std::abs(w.StreamParent(stream));
        return;
    }
    if (action < kSlotRelease) throw InternalError("ManageStreamPropertySlot", action, kSlotRelease);
    if (action == kSlotRelease) {
        ReleaseStreamPropertySlot(stream);
        w.StreamParent(stream) = 0;
        w.StreamSlotKind(stream) = kSlotKindNone;
        return;
    }

    // Filling: the ends from the stream's own data.
    Evaluate(-stream, inletMode, inlet);
    Evaluate(-stream, outletMode, outlet);
    loadRatio = 1.0;
    shift = 0.0;
    status = kSlotFilled;
    auto setKind = [&](Int kind) {
        w.StreamSlotKind(stream) = kind;
        if (action <= kSlotKindLastWeighted) w.StreamSlotFactor(stream) = ratio + 1.0;
    };

    const Int ownFirst = w.StreamLevelRange(kRangeFirstSet, stream);
    const bool marked = ownFirst > 0 && w.Curves(ownFirst).LevelBubbleIndex > 0 && w.Curves(ownFirst).LevelDewIndex > 0;
    if (!marked || ratio < 0.0) {
        setKind(action);
        w.StreamParent(stream) = stream;
        return;
    }
    const auto& curve = w.Curves(ownFirst);
    const Real glide = std::abs(curve.Temperature(curve.LevelDewIndex) - curve.Temperature(curve.LevelBubbleIndex));
    const bool derived = action != kSlotKindOwnData && (glide >= kSameTemperature || action > kSlotKindLastWeighted);

    if (!derived) {
        setKind(kSlotKindOwnData);
        w.StreamParent(stream) = stream;
    } else {
        // A slot index and data sets of its own; nothing changes when either
        // table is full.
        const Int owned = OwnedSlot(w, stream);
        const Int slot = owned != 0 ? owned : HighestIndexInUse(w) + 1;
        if (slot > Work::Streams) {
            status = kSlotNoFreeIndex;
            return;
        }
        const Int firstSet = HighestSetInUse(w, owned) + 1;
        if (firstSet > Work::DataSets) {
            status = kSlotNoFreeDataSet;
            return;
        }
        if (action > kSlotKindLastCopied) throw NotAvailable("ManageStreamPropertySlot (one data set of a slot)");
        if (action == kSlotKindRebuilt)
            throw NotAvailable("ManageStreamPropertySlot (sets rebuilt from the bubble point)");
        if (owned != 0) ReleaseStreamPropertySlot(stream);
        CopyStreamDataSets(stream, slot, firstSet, shift, status);
        w.StreamSlotWord(slot) = stream;
        w.StreamParent(stream) = slot;
        setKind(action);
    }
    CompleteSlotEnds(stream, derived, ratio, inlet, outlet, loadRatio, shift);
}

}  // namespace pf
