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
constexpr Real kSameSaturationTemperature = 0.1;
//! The outlet quality the mixing takes at most, so some liquid stays.
constexpr Real kMostMixingQuality = 0.999;
//! An inlet of at most this quality is liquid: its mixed enthalpy stays at or
//! below its bubble point.
constexpr Real kLiquidInletQuality = 0.0001;
//! Evaluations read the curves with the refined (cubic) reading.
constexpr Int kRefined = 1;

// Rebuilt sets (kind 3): a saturation slope dT/d ln p [K] below this is
// replaced by the difference quotient of the stream's neighbouring levels;
// the correction of the dew end beyond the shift is at most this share of it.
constexpr Real kLeastSaturationSlope_K = 0.01;
constexpr Real kLargestCorrectionShare = 0.2;

// Single-set slots (kinds above 10): at most this many corrections of the
// outlet-side temperatures, each by a factor within these bounds, until the
// outlet is met within this share (of the enthalpy change, or of the outlet
// quality).
constexpr Int kMostOutletCorrections = 10;
constexpr Real kLeastCorrection = 0.9;
constexpr Real kLargestCorrection = 1.1;
constexpr Real kOutletBalanceShare = 0.005;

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
    if constexpr (std::is_same_v<T, Real>)
        return NotGivenReal;
    else
        return T{};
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

// Every temperature of data set k taken through map: curve points, the
// phase tables' temperature column, the second-liquid boundary and the
// diffusion reference; with `limits` its temperature limits too, and each
// level point's dT/dh scaled by the map's difference quotient over the
// interval the point starts (the last point: ends).
template <class Map>
void MapSetTemperatures(Work& w, Int k, Map map, bool limits) {
    auto& curve = w.Curves(k);
    if (limits) {
        auto& slope = w.Derivatives(k).TemperatureSlope;
        const Int n = curve.LevelPointCount;
        for (Int i = 1; i <= n && n > 1; ++i) {
            const Int a = i < n ? i : n - 1;
            const Real Ta = curve.Temperature(a);
            const Real Tb = curve.Temperature(a + 1);
            if (IsValueGiven(slope(i)) && IsValueGiven(Ta) && IsValueGiven(Tb) && Tb != Ta)
                slope(i) *= (map(Tb) - map(Ta)) / (Tb - Ta);
        }
    }
    const auto move = [&](Real& T) {
        if (IsValueGiven(T)) T = map(T);
    };
    for (Int i = 1; i <= Work::CurveSlots; ++i) {
        move(curve.Temperature(i));
        move(curve.PointTemperature(i));
    }
    for (Int q = 1; q <= Work::TablePoints; ++q) {
        move(w.LiquidTable(q, 1, k));
        move(w.VapourTable(q, 1, k));
        move(w.SecondLiquidTable(q, 1, k));
    }
    move(w.LiquidSplits(k).BoundaryTemperature);
    move(w.MassTransfer(k).DiffusionReferenceTemperature);
    if (limits) {
        move(w.DataSetTemperatureLimits(1, k));
        move(w.DataSetTemperatureLimits(2, k));
    }
}

// The temperatures of data set k moved by shift (not its limits or slopes).
void ShiftSetTemperatures(Work& w, Int k, Real shift) {
    MapSetTemperatures(
        w, k, [shift](Real T) { return T + shift; }, false);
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

// Both end states of a filled slot, stored with the stream.
void StoreSlotEnds(Int stream, const EndState& inlet, const EndState& outlet) {
    Work& w = propertyWorkArrays();
    for (Int i = 1; i <= kEndQuantities; ++i) {
        w.SlotFirstEndState(i, stream) = inlet(i);
        w.SlotSecondEndState(i, stream) = outlet(i);
    }
}

// The ends of a filled slot: the inlet mixed with `ratio` parts of the outlet
// (quality at most 0.999), within the inlet's bubble-point bounds; the load of
// the mixed stream per unit of the given load; for derived data the shift
// that brings the outlet to its given temperature.
void CompleteSlotEnds(Int stream, bool derived, Real ratio, EndState& inlet, EndState& outlet, Real& loadRatio,
                      Real& shift) {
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
    StoreSlotEnds(stream, inlet, outlet);
}

}  // namespace

void CopyDataSetHeader(Int fromSet, Int toSet, Real shift) {
    Work& w = propertyWorkArrays();
    ForEachHeaderTable(w, [&](auto& table) { CopyAt(table, fromSet, toSet); });
    Shift(w.DataSetTemperatureLimits(1, toSet), shift);
    Shift(w.DataSetTemperatureLimits(2, toSet), shift);
}

namespace {

//! Data set `from` copied whole into set `to` of stream index `slot`, its
//! temperatures shifted by `shift` [K].
void CopyDataSetInto(Int from, Int to, Int slot, Real shift) {
    Work& w = propertyWorkArrays();
    CopyDataSetHeader(from, to, shift);
    ForEachBodyTable(w, [&](auto& table) { CopyAt(table, from, to); });
    ShiftSetTemperatures(w, to, shift);
    w.SetStream(to) = slot;
}

}  // namespace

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
    for (Int k = firstSet; k <= lastSet; ++k) CopyDataSetInto(k - offset, k, slot, shift);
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

void RebuildStreamDataSets(Int slot, Real shift, Int& status) {
    Work& w = propertyWorkArrays();
    const Int first = w.StreamLevelRange(kRangeFirstSet, slot);
    const Int last = w.StreamLevelRange(kRangeLastSet, slot);
    // A saturation slope too small to move by is the difference quotient of
    // the neighbouring level of the slot, where there is one; all are taken
    // before any set moves.
    for (Int k = first; first > 0 && k <= last; ++k) {
        const auto& curve = w.Curves(k);
        const Int neighbour = k < last ? k + 1 : (k > first ? k - 1 : 0);
        if (curve.LevelBubbleIndex == 0 || curve.LevelDewIndex == 0 || neighbour == 0) continue;
        for (const Int end : {1, 2}) {
            Real& slope = w.BubbleDewTemperatureGradient(end, k);
            if (IsValueGiven(slope) && std::abs(slope) >= kLeastSaturationSlope_K) continue;
            const auto& other = w.Curves(neighbour);
            const Int i = end == 1 ? curve.LevelBubbleIndex : curve.LevelDewIndex;
            const Int j = end == 1 ? other.LevelBubbleIndex : other.LevelDewIndex;
            const Real lnRatio = std::log(w.LevelPressure(neighbour) / w.LevelPressure(k));
            if (j == 0 || !std::isfinite(lnRatio) || lnRatio == 0.0) continue;
            slope = (other.Temperature(j) - curve.Temperature(i)) / lnRatio;
        }
    }
    for (Int k = first; first > 0 && k <= last; ++k) {
        const auto& curve = w.Curves(k);
        const Int ib = curve.LevelBubbleIndex;
        const Int id = curve.LevelDewIndex;
        if (ib == 0 || id == 0) {
            MapSetTemperatures(
                w, k, [shift](Real T) { return T + shift; }, true);
        } else {
            // The bubble point moves by the shift, as a change of ln p along
            // its slope would move it; the dew point by that change along its
            // own slope, its correction beyond the shift limited; the points
            // between them by their place in the glide.
            const Real bubbleSlope = w.BubbleDewTemperatureGradient(1, k);
            const Real dewSlope = w.BubbleDewTemperatureGradient(2, k);
            const bool moves =
                IsValueGiven(bubbleSlope) && std::abs(bubbleSlope) >= kLeastSaturationSlope_K && IsValueGiven(dewSlope);
            const Real dewShift = moves ? dewSlope * shift / bubbleSlope : shift;
            const Real limit = kLargestCorrectionShare * std::abs(shift);
            const Real correction = std::clamp(dewShift - shift, -limit, limit);
            const Real Tb = curve.Temperature(ib);
            const Real glide = curve.Temperature(id) - Tb;
            MapSetTemperatures(
                w, k,
                [&](Real T) {
                    const Real place = glide > 0.0 ? std::clamp((T - Tb) / glide, 0.0, 1.0) : (T > Tb ? 1.0 : 0.0);
                    return T + shift + correction * place;
                },
                true);
        }
        // The rebuilt curve must rise: enthalpy, quality, and never fall in temperature.
        for (Int i = 2; i <= curve.LevelPointCount; ++i)
            if (!(curve.SpecificEnthalpy(i) > curve.SpecificEnthalpy(i - 1)) ||
                !(curve.Quality(i) >= curve.Quality(i - 1)) || !(curve.Temperature(i) >= curve.Temperature(i - 1)))
                status = kSlotCurveNotRising;
    }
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

namespace {

//! The stream's own data set nearest pressure p in ln p (the first of equals).
Int NearestOwnSet(const Work& w, Int stream, Real p) {
    Int nearest = 0;
    Real distance = 0.0;
    for (Int k = w.StreamLevelRange(kRangeFirstSet, stream); k >= 1 && k <= w.StreamLevelRange(kRangeLastSet, stream);
         ++k) {
        const Real d = std::abs(std::log(w.LevelPressure(k) / p));
        if (nearest == 0 || d < distance) {
            nearest = k;
            distance = d;
        }
    }
    return nearest;
}

//! The one data set `set` of slot index `slot`: the stream's own set nearest
//! the mean of the end pressures, placed at that pressure with its bubble
//! point moved to the stream's there, and its temperatures on the outlet's
//! side of the bubble point stretched about it until the set meets the outlet
//! (its enthalpy, or for outletMode 3 its quality, at the outlet temperature)
//! within 0.5 %, at most 10 corrections of at most 10 % each
//! (kSlotOutletNotMet when it does not).
void BuildSingleSetSlot(Int stream, Int slot, Int set, Int outletMode, const EndState& inlet, const EndState& outlet,
                        Int& status) {
    Work& w = propertyWorkArrays();
    const Real p = 0.5 * (inlet(kEndPressure) + outlet(kEndPressure));
    const Int source = NearestOwnSet(w, stream, p);
    const auto place = [&] {
        CopyDataSetInto(source, set, slot, 0.0);
        w.LevelPressure(set) = p;
        w.Curves(set).CurvePressure = p;
    };
    place();
    ForEachIndexTable(w, [&](auto& table) { CopyAt(table, stream, slot); });
    for (Int word = 1; word <= Work::LevelRangeWords; ++word) w.StreamLevelRange(word, slot) = 0;
    w.StreamLevelRange(kRangeFirstSet, slot) = w.StreamLevelRange(kRangeLastSet, slot) = set;
    for (const Int firstWord : {kRangeFirstLiquidSet, kRangeFirstVapourSet}) {
        const bool covered =
            source >= w.StreamLevelRange(firstWord, stream) && source <= w.StreamLevelRange(firstWord + 1, stream);
        if (covered) w.StreamLevelRange(firstWord, slot) = w.StreamLevelRange(firstWord + 1, slot) = set;
    }
    const Int ib = w.Curves(set).LevelBubbleIndex;
    if (ib == 0) return;

    EndState bubble{FillWith, NotGivenReal};
    bubble(kEndPressure) = p;
    Evaluate(-stream, kStateAtBubblePoint, bubble);
    const Real Tb = bubble(kEndTemperature);
    const Real anchor = Tb - w.Curves(set).Temperature(ib);
    const bool upward = outlet(kEndEnthalpy) >= w.Curves(set).SpecificEnthalpy(ib);
    const bool byQuality = outletMode == kStateGivenQuality;
    const Real Tout = outlet(kEndTemperature);
    const Real hScale = std::abs(outlet(kEndEnthalpy) - inlet(kEndEnthalpy));
    // The slot's set read at the mean pressure.
    const auto at = [&](Int mode, Real T, Real h, Real x) {
        EndState e{FillWith, NotGivenReal};
        e(kEndPressure) = p;
        e(kEndTemperature) = T;
        e(kEndEnthalpy) = h;
        e(kEndQuality) = x;
        Evaluate(slot, mode, e);
        return e;
    };
    Real factor = 1.0;
    for (Int correction = 0;; ++correction) {
        if (correction > 0) place();
        MapSetTemperatures(
            w, set,
            [&](Real T) {
                const Real moved = T + anchor;
                const bool outletSide = upward ? moved > Tb : moved < Tb;
                return outletSide ? Tb + factor * (moved - Tb) : moved;
            },
            true);
        const EndState reached = at(kStateGivenTemperature, Tout, NotGivenReal, NotGivenReal);
        const bool met = byQuality
                             ? std::abs(reached(kEndQuality) - outlet(kEndQuality)) <=
                                   kOutletBalanceShare * std::abs(outlet(kEndQuality))
                             : std::abs(reached(kEndEnthalpy) - outlet(kEndEnthalpy)) <= kOutletBalanceShare * hScale;
        if (met) return;
        if (correction == kMostOutletCorrections) break;
        // The temperature the set now gives the outlet's enthalpy or quality.
        const EndState given = byQuality ? at(kStateGivenQuality, NotGivenReal, NotGivenReal, outlet(kEndQuality))
                                         : at(kStateGivenEnthalpy, NotGivenReal, outlet(kEndEnthalpy), NotGivenReal);
        Real ratio = (Tout - Tb) / (given(kEndTemperature) - Tb);
        if (!std::isfinite(ratio)) ratio = 1.0;
        factor *= std::clamp(ratio, kLeastCorrection, kLargestCorrection);
    }
    status = kSlotOutletNotMet;
}

}  // namespace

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
    const bool derived =
        action != kSlotKindOwnData && (glide >= kSameSaturationTemperature || action > kSlotKindLastWeighted);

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
        if (owned != 0) ReleaseStreamPropertySlot(stream);
        w.StreamSlotWord(slot) = stream;
        w.StreamParent(stream) = slot;
        setKind(action);
        if (action > kSlotKindLastCopied) {
            // One data set; the ends are stored as evaluated, not mixed.
            BuildSingleSetSlot(stream, slot, firstSet, outletMode, inlet, outlet, status);
            StoreSlotEnds(stream, inlet, outlet);
            return;
        }
        CopyStreamDataSets(stream, slot, firstSet, shift, status);
        if (action == kSlotKindRebuilt) RebuildStreamDataSets(slot, shift, status);
    }
    CompleteSlotEnds(stream, derived, ratio, inlet, outlet, loadRatio, shift);
}

}  // namespace pf
