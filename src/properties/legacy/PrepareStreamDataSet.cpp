// Preparation of a stream data set that arrived by the legacy data-set path,
// after the data-set check has compacted its tables: the stream's component
// phases and pressure levels checked against each other, its composition
// normalised, the property tables and the T-h-x curve put into rising order,
// the curve's qualities completed, its bubble and dew points sharpened and
// numbered, and default phase molecular weights supplied. The phase record of
// the curve is carried along whenever the curve is reordered.
#include <algorithm>
#include <array>
#include <cmath>
#include <source_location>
#include <span>

#include "properties/components/TableSortAndSpline.hpp"
#include "properties/input/SubdivideTable.hpp"
#include "properties/legacy/LegacyPropertyInput.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/IndexError.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
using Curve = Work::ThxCurve;

constexpr Int kStreams = Work::Streams;
constexpr Int kComponents = Work::Components;
constexpr Int kTableRows = Work::TablePoints;
constexpr Int kCurveSlots = Work::CurveSlots;

// Columns of the curve's level record.
constexpr Int kCurveTemperature = 1;
constexpr Int kCurveEnthalpy = 2;
constexpr Int kCurveColumns = 3;
// Columns of the table molecular weights and of the non-Newtonian parameters.
constexpr Int kMolecularWeightColumns = 2;
constexpr Int kNonNewtonianWords = 2;

//! `ThxCode`s beyond the plain one: 2 and 3 a curve ordered by
//! temperature; 3 a single point may name the bubble or dew point; 4 and up
//! (and 1) qualities interpolated in enthalpy.
constexpr Int kThxByTemperature = 2;
constexpr Int kThxSinglePoint = 3;
constexpr Int kThxInterpolatedFrom = 4;
//! `PressureDependenceCode` of a stream's first set: one level, several levels.
constexpr Int kPressureDependenceOneLevel = 1;
constexpr Int kPressureDependenceSeveralLevels = 2;
//! The composition bases of the driver: mole amounts, mass amounts, the
//! fractions already in the stores.
constexpr Int kMoleAmounts = 0;
constexpr Int kMassAmounts = 1;
constexpr Int kStoredFractions = -1;
//! Modes of the reorder: report and clear flags, or reorder only.
constexpr Int kReorderAndReport = 1;
constexpr Int kReorderOnly = 0;

//! A table row at or above this temperature [K] was rejected by the data-set
//! check, which raised it by this much so that it sorts to the end.
constexpr Real kRowMarker_K = 10000.0;
//! An amount at or below this is none.
constexpr Real kSmallestAmount = 1.0e-10;
//! A molecular weight at or below this is none [kg/kmol].
constexpr Real kLowestMolecularWeight = 1.0;
//! A liquid given by tables alone, without a molecular weight [kg/kmol].
constexpr Real kDefaultLiquidMolecularWeight = 100.001;
//! Gas constant of the ideal-gas molecular weight [J/(kmol K)].
//! A reference flow further than this from 1 [kg/s] means the curve holds heat loads.
constexpr Real kUnitFlowTolerance = 0.001;
//! A curve falls when its last point is this much colder [K] or drier than its first.
constexpr Real kFallingTemperature_K = 0.01;
constexpr Real kFallingQualityStep = 1.0e-5;
//! Order check: a temperature drop beyond this [K] is a fault, a smaller one
//! is turned into this rise [K]; the smallest enthalpy step [J/kg] and its
//! share of the curve's enthalpy span.
constexpr Real kLargestTemperatureDip_K = 0.01;
constexpr Real kRepairRise_K = 1.0e-6;
constexpr Real kSmallestEnthalpyStep = 1.0;
constexpr Real kEnthalpyStepShare = 1.0e-5;
//! Qualities: a point below kLiquidQualityLimit is liquid, above kVapourQualityLimit vapour;
//! one below kBubbleSharpening (above 1 - it) may be moved onto the bubble
//! (dew) point when the intervals on both sides rise by more than
//! kSharpeningInterval_K and its own rise is below kSharpeningRatio of its
//! neighbour's.
constexpr Real kBubbleSharpening = 0.001;
constexpr Real kSharpeningInterval_K = 0.1;
constexpr Real kSharpeningRatio = 0.1;
//! A single point of `ThxCode` 3 below this quality is the bubble point, above 1 - it the dew point.
constexpr Real kSinglePointBoundary = 0.01;
//! Rise [K] that makes the table temperatures strictly rising.
constexpr Real kTableTemperatureStep_K = 0.01;
//! Phase record: qualities strictly between these are two-phase.
constexpr Real kPhaseRecordTwoPhaseLow = 1.0e-6;
constexpr Real kPhaseRecordTwoPhaseHigh = 0.999999;

// A curve point in no region yet (the regions are the phase indicator's codes).
constexpr Int kNoRegion = -1;

constexpr const char* kNoText = "     ";

bool ErrorsCounted(const RunStatus& status) { return status(kRunErrors) > 0; }

//! A count held within 0..capacity.
Int Within(Int count, Int capacity) { return std::clamp<Int>(count, 0, capacity); }

//! The column-stored table of set k of a (row, column, set) store.
template <class Table>
std::span<Real> SetSlice(Table& table, Int k) {
    constexpr Int cells = Table::Extent1 * Table::Extent2;
    if (k < 1 || k > Table::Extent3) ThrowIndexError(k, Table::Extent3, std::source_location::current());
    return std::span<Real>(table.data() + (k - 1) * cells, static_cast<std::size_t>(cells));
}

//! Sorts rows 1..rows of set k's table by temperature; `positions` becomes the
//! new row of each old row (the identity beyond the rows sorted).
template <class Table>
void SortSetTable(Table& table, Int k, Int rows, IntArray1<kCurveSlots>& positions) {
    for (Int r = 1; r <= kCurveSlots; ++r) positions(r) = r;
    std::array<Real, kCurveSlots> work{};
    SortTableByColumn(SetSlice(table, k), Table::Extent1, kTableTemperature, Within(rows, Table::Extent1),
                      Table::Extent2, work, std::span<Int>(positions.data(), kCurveSlots));
}

//! Sorts the first n points of a curve's level record by `column`;
//! `positions` becomes the new point of each old point.
void SortCurve(Curve& curve, Int column, Int n, IntArray1<kCurveSlots>& positions) {
    for (Int r = 1; r <= kCurveSlots; ++r) positions(r) = r;
    std::array<Real, kCurveColumns * kCurveSlots> table{};
    RealArray1<kCurveSlots>* columns[] = {&curve.Temperature, &curve.SpecificEnthalpy, &curve.Quality};
    for (Int c = 0; c < kCurveColumns; ++c)
        std::copy_n(columns[c]->data(), kCurveSlots, table.data() + c * kCurveSlots);
    std::array<Real, kCurveSlots> work{};
    SortTableByColumn(table, kCurveSlots, column, Within(n, kCurveSlots), kCurveColumns, work,
                      std::span<Int>(positions.data(), kCurveSlots));
    for (Int c = 0; c < kCurveColumns; ++c)
        std::copy_n(table.data() + c * kCurveSlots, kCurveSlots, columns[c]->data());
}

//! Moves value r of `values` to row positions(r) for r = 1..n.
template <class Get>
void MoveRows(Int n, const IntArray1<kCurveSlots>& positions, Get value) {
    std::array<Real, kCurveSlots> held{};
    for (Int r = 1; r <= n; ++r) held[static_cast<std::size_t>(r - 1)] = value(r);
    for (Int r = 1; r <= n; ++r) value(positions(r)) = held[static_cast<std::size_t>(r - 1)];
}

//! Drops the rows the data-set check rejected (temperature raised by 10000 K,
//! sorted to the end) from `count`, restoring their temperatures: the count
//! ends at the last unmarked row, 0 when every row was rejected.
template <class Table>
void DropMarkedRows(Table& table, Int k, Int& count) {
    const Int rows = Within(count, Table::Extent1);
    count = 0;
    for (Int r = 1; r <= rows; ++r) {
        Real& T_K = table(r, kTableTemperature, k);
        if (T_K >= kRowMarker_K)
            T_K -= kRowMarker_K;
        else
            count = r;
    }
}

//! Makes rows 1..count of a table strictly rising in temperature: a row less
//! than 0.01 K above its (already raised) predecessor raises it and every
//! later row by a further 0.01 K.
template <class Table>
void RaiseCloseTemperatures(Table& table, Int k, Int count) {
    Real increment_K = 0.0;
    for (Int r = 2; r <= Within(count, Table::Extent1); ++r) {
        if (table(r, kTableTemperature, k) < table(r - 1, kTableTemperature, k) + kTableTemperatureStep_K)
            increment_K += kTableTemperatureStep_K;
        table(r, kTableTemperature, k) += increment_K;
    }
}

//! The work of one data set's preparation.
class Preparation {
public:
    Preparation(PropertyPrintContext& context, Int stream, Int set, const IntArray1<kStreamCapacity>& compositionBasis,
                const RealArray2<kComponentSetCapacity, kStreamCapacity>& feedAmounts, RunStatus& status)
        : context_(context),
          s_(stream),
          k_(set),
          basis_(compositionBasis),
          feed_(feedAmounts),
          status_(status),
          w_(propertyWorkArrays()),
          curve_(w_.Curves(set)) {}

    void Run() {
        if (!LevelRange()) return;
        if (Source() > kLastInputCurveSource) ComponentPhases();
        SurfaceTension();
        if (LevelsGrouped()) PressureDependence();
        if (ComposedHere()) {
            Composition();
            if (composed_) return;
        }
        Int weightPoints = curve_.LevelPointCount;
        if (Source() <= kLastInputCurveSource || w_.ThxCode(k_) != kPlainThxCode) {
            if (!TablesAndCurve(weightPoints)) return;
        }
        PhaseMolecularWeights(Within(weightPoints, kCurveSlots));
    }

private:
    Int Source() const { return w_.SetStreamDataSource(k_); }
    Int First() const { return w_.StreamLevelRange(kRangeFirstSet, s_); }
    Int Last() const { return w_.StreamLevelRange(kRangeLastSet, s_); }

    void Message(const MessageRow& message, Int first, std::string_view text, std::span<const Int> integers = {}) {
        WritePropertyPackageMessage(context_, message, first, 0.0, text, integers, {}, status_);
    }

    //! The stream's level range, its liquid and vapour words defaulted to the
    //! whole range; false (ERROR P10) when the stream has no data set.
    bool LevelRange() {
        if (First() == 0) {
            Message(msg::NoUsablePropertyData, s_, "STRE ");
            return false;
        }
        for (const Int word : {kRangeFirstLiquidSet, kRangeFirstVapourSet})
            if (w_.StreamLevelRange(word, s_) == 0) w_.StreamLevelRange(word, s_) = First();
        for (const Int word : {kRangeLastLiquidSet, kRangeLastVapourSet})
            if (w_.StreamLevelRange(word, s_) == 0) w_.StreamLevelRange(word, s_) = Last();
        return true;
    }

    //! The phase of a set described by components follows its components.
    void ComponentPhases() {
        Int liquidOnly = 0, nonCondensing = 0, twoPhase = 0, lastLiquidOnly = 0;
        for (Int c = 1; c <= kComponents; ++c) {
            if (w_.PositionOfComponent(c, s_) == 0) continue;
            switch (w_.ComponentPhaseIndicator(c)) {
                case kLiquidOnly:
                    ++liquidOnly;
                    lastLiquidOnly = c;
                    break;
                case kVapourOnly: ++nonCondensing; break;
                case kTwoPhase: ++twoPhase; break;
                default: break;
            }
        }
        if (liquidOnly == 0 && nonCondensing == 0 && twoPhase == 0) Message(msg::NoUsablePropertyData, s_, "COMP ");
        Int& phase = w_.SetPhaseIndicator(k_);
        const Int before = phase;
        if (liquidOnly == 0 && twoPhase == 0 && nonCondensing > 0) phase = kVapourOnly;
        if (liquidOnly > 0 && twoPhase == 0 && nonCondensing == 0) phase = kLiquidOnly;
        if (phase != before) {
            const Int integers[] = {phase};
            Message(msg::StreamPhaseFromComponents, s_, kNoText, integers);
        }
        if (liquidOnly > 0 && (nonCondensing > 0 || twoPhase > 0)) {
            const Int integers[] = {s_};
            Message(msg::LiquidOnlyComponentIncompatible, lastLiquidOnly, kNoText, integers);
        }
    }

    //! A liquid row without a surface tension clears the stream's flag.
    void SurfaceTension() {
        for (Int r = 1; r <= Within(w_.LiquidPointCount(k_), kTableRows); ++r)
            if (!IsValueGiven(w_.LiquidTable(r, kTableSurfaceTension, k_))) w_.SurfaceTensionFlag(s_) = 0;
    }

    //! False, with ERROR P51 for each, when another stream starts at this set.
    bool LevelsGrouped() {
        bool grouped = true;
        for (Int other = 1; other <= kStreams; ++other) {
            if (other == s_ || w_.StreamLevelRange(kRangeFirstSet, other) != k_) continue;
            const Int integers[] = {other};
            Message(msg::PressureLevelsMixed, s_, kNoText, integers);
            grouped = false;
        }
        return grouped;
    }

    void PressureDependence() {
        Int& code = w_.PressureDependenceCode(k_);
        if (k_ != First())
            code = w_.PressureDependenceCode(k_ - 1);
        else if (code == 0)
            code = First() == Last() ? kPressureDependenceOneLevel : kPressureDependenceSeveralLevels;
    }

    //! The composition is made at the stream's first set described by
    //! components, or at any such set of a stream whose first set is input.
    bool ComposedHere() const {
        return Source() > kLastInputCurveSource &&
               (k_ == First() || w_.SetStreamDataSource(First()) <= kLastInputCurveSource);
    }

    void Composition() {
        for (Int position = 1; position <= kComponents; ++position) {
            if (feed_(position, s_) > kSmallestAmount && w_.ComponentByPosition(position, s_) == 0) {
                const Int integers[] = {s_};
                Message(msg::ComponentDataNotInInput, position, kNoText, integers);
            }
        }
        if (ErrorsCounted(status_)) return;

        const Int first = w_.StreamFirstComponent(s_);
        const Int last = Within(w_.StreamLastComponent(s_), kComponents);
        RealArray1<kComponents> mass{}, mole{};
        Real massSum = 0.0, moleSum = 0.0;
        for (Int i = std::max<Int>(first, 1); i <= last; ++i) {
            Amounts(i, first == last, mass(i), mole(i));
            massSum += mass(i);
            moleSum += mole(i);
        }
        if (massSum < kSmallestAmount || moleSum < kSmallestAmount) {
            Message(msg::CompositionsAllZero, s_, kNoText);
            composed_ = true;
            return;
        }
        Real M = 0.0;
        for (Int i = std::max<Int>(first, 1); i <= last; ++i) {
            w_.StreamMassFractions(i, s_) = mass(i) / massSum;
            w_.StreamMoleFractions(i, s_) = mole(i) / moleSum;
            M += w_.StreamMoleFractions(i, s_) * w_.ComponentMolecularWeight(i);
        }
        w_.StreamMolecularWeight(s_) = M;
        composed_ = true;
    }

    //! The mass and mole amounts of component set i by the stream's basis. A
    //! position outside the stream's 20 counts as out of the stream.
    void Amounts(Int i, bool single, Real& mass, Real& mole) const {
        const Int e = w_.PositionOfComponent(i, s_);
        mass = 0.0;
        mole = 0.0;
        if (e == 0) return;
        if (single) {
            mass = 1.0;
            mole = 1.0;
            return;
        }
        if (e < 0 || e > kComponents) return;
        const Real M = w_.ComponentMolecularWeight(i);
        const Real feed = feed_(e, s_);
        mass = w_.StreamMassFractions(i, s_);
        mole = w_.StreamMoleFractions(i, s_);
        switch (basis_(s_)) {
            case kMoleAmounts:
                mass = feed * M;
                mole = feed;
                break;
            case kMassAmounts:
                mass = feed;
                mole = feed / M;
                break;
            case kStoredFractions:
                if (mole > 0.0)
                    mass = mole * M;
                else if (mass > 0.0)
                    mole = mass / M;
                break;
            default: break;
        }
    }

    //! Tables into rising temperature, the curve into rising order with its
    //! qualities, bubble and dew points. False when the curve's order cannot
    //! be repaired: the rest of the preparation is not made. weightPoints
    //! becomes the curve's count for the molecular weights.
    bool TablesAndCurve(Int& weightPoints) {
        IntArray1<kCurveSlots> positions{};
        const Int liquidRows = Within(w_.LiquidPointCount(k_), kTableRows);
        if (Source() <= kLastInputCurveSource) {
            if (w_.VapourPointCount(k_) > 0) SortSetTable(w_.VapourTable, k_, w_.VapourPointCount(k_), positions);
            if (liquidRows > 0) {
                SortSetTable(w_.LiquidTable, k_, liquidRows, positions);
                for (Int word = 1; word <= kNonNewtonianWords; ++word)
                    MoveRows(liquidRows, positions,
                             [&](Int r) -> Real& { return w_.NonNewtonianParameters(r, word, k_); });
            }
        }
        DropMarkedRows(w_.LiquidTable, k_, w_.LiquidPointCount(k_));
        DropMarkedRows(w_.VapourTable, k_, w_.VapourPointCount(k_));
        if (w_.SecondLiquidFlag(k_) > 0) SecondLiquid(positions);

        const Int givenPoints = curve_.LevelPointCount;
        if (curve_.LevelPointCount < 1) CurveFromTable(positions);
        // A set described by components whose curve is ordered by temperature
        // gives no default weights to a curve built from its property table.
        const bool byTemperature = Source() > kLastInputCurveSource && w_.ThxCode(k_) == kThxByTemperature;
        weightPoints = byTemperature ? givenPoints : curve_.LevelPointCount;
        if (curve_.LevelPointCount < 1) return true;
        if (!OrderCurve(positions)) return false;
        if (Source() <= kLastInputCurveSource || w_.ThxCode(k_) != kThxByTemperature) {
            QualitiesAndBoundaries();
            if (Source() <= kLastInputCurveSource) {
                RaiseCloseTemperatures(w_.LiquidTable, k_, w_.LiquidPointCount(k_));
                RaiseCloseTemperatures(w_.VapourTable, k_, w_.VapourPointCount(k_));
            }
        }
        return true;
    }

    //! The second-liquid table into the curve's order, its point values carried along.
    void SecondLiquid(IntArray1<kCurveSlots>& positions) {
        const Int rows = Within(curve_.LevelPointCount, kTableRows);
        SortSetTable(w_.SecondLiquidTable, k_, rows, positions);
        MoveRows(rows, positions, [&](Int r) -> Real& { return w_.SecondLiquidFractionTable(r, k_); });
        MoveRows(rows, positions, [&](Int r) -> Real& { return w_.SecondLiquidEnthalpy(r, k_); });
        MoveRows(rows, positions, [&](Int r) -> Real& { return w_.SecondLiquidMolecularWeight(r, k_); });
        DropMarkedRows(w_.SecondLiquidTable, k_, w_.SecondLiquidPointCount(k_));
    }

    //! A single-phase set without a T-h-x table gets one from its property
    //! table's temperatures and specific heats, short tables subdivided.
    void CurveFromTable(IntArray1<kCurveSlots>& positions) {
        const Int phase = w_.SetPhaseIndicator(k_);
        if (phase != kLiquidOnly && phase != kVapourOnly) return;
        std::array<Real, kTableRows> temperatures{}, specificHeats{};
        const Int rows = Within(phase == kLiquidOnly ? w_.LiquidPointCount(k_) : w_.VapourPointCount(k_), kTableRows);
        for (Int r = 1; r <= rows; ++r) {
            const auto i = static_cast<std::size_t>(r - 1);
            temperatures[i] = phase == kLiquidOnly ? w_.LiquidTable(r, kTableTemperature, k_)
                                                   : w_.VapourTable(r, kTableTemperature, k_);
            specificHeats[i] = phase == kLiquidOnly ? w_.LiquidTable(r, kTableSpecificHeat, k_)
                                                    : w_.VapourTable(r, kTableSpecificHeat, k_);
        }
        std::array<Real, kCurveColumns * kCurveSlots> table{};
        RealArray1<kCurveSlots>* columns[] = {&curve_.Temperature, &curve_.SpecificEnthalpy, &curve_.Quality};
        for (Int c = 0; c < kCurveColumns; ++c)
            std::copy_n(columns[c]->data(), kCurveSlots, table.data() + c * kCurveSlots);
        Int& count = curve_.LevelPointCount;
        SubdivideTable(rows, temperatures, specificHeats, 1.0, kCurveSlots, count, table);
        for (Int c = 0; c < kCurveColumns; ++c)
            std::copy_n(table.data() + c * kCurveSlots, kCurveSlots, columns[c]->data());
        if (count >= 1) SortCurve(curve_, kCurveEnthalpy, count, positions);
    }

    //! Sorts the curve and, when it is ordered by enthalpy, turns falling heat
    //! loads round and repairs small temperature dips. False when a larger dip
    //! or too small an enthalpy step remains.
    bool OrderCurve(IntArray1<kCurveSlots>& positions) {
        const Int n = Within(curve_.LevelPointCount, kCurveSlots);
        const Int thx = w_.ThxCode(k_);
        const bool byTemperature = thx == kThxByTemperature || thx == kThxSinglePoint;
        SortCurve(curve_, byTemperature ? kCurveTemperature : kCurveEnthalpy, n, positions);
        Reorder(kReorderAndReport, positions);
        if (byTemperature) return true;

        RealArray1<kCurveSlots>& T = curve_.Temperature;
        RealArray1<kCurveSlots>& h = curve_.SpecificEnthalpy;
        RealArray1<kCurveSlots>& x = curve_.Quality;
        const bool heatLoads = std::abs(w_.HeatLoadReferenceFlow(k_) - 1.0) > kUnitFlowTolerance;
        if (heatLoads && (T(n) < T(1) - kFallingTemperature_K || x(n) < x(1) - kFallingQualityStep)) {
            for (Int i = 1; i <= n; ++i) h(i) = -h(i);
            SortCurve(curve_, kCurveEnthalpy, n, positions);
            Reorder(kReorderOnly, positions);
        }

        const Real smallestStep = std::max(kSmallestEnthalpyStep, kEnthalpyStepShare * std::abs(h(n) - h(1)));
        Int faults = 0;
        for (Int i = 2; i <= n; ++i) {
            if (T(i) < T(i - 1) - kLargestTemperatureDip_K)
                ++faults;
            else if (T(i) < T(i - 1))
                T(i) = T(i - 1) + kRepairRise_K;
            if (h(i) - h(i - 1) < smallestStep) ++faults;
        }
        return faults == 0;
    }

    void Reorder(Int mode, IntArray1<kCurveSlots>& positions) {
        RealArray1<kCurveSlots> secondLiquid{};
        for (Int i = 1; i <= kCurveSlots; ++i) secondLiquid(i) = w_.SecondLiquidFractionTable(i, k_);
        ReorderThxPointsAndCheckPhaseData(context_, mode, k_, s_, positions, curve_.Quality, secondLiquid, status_);
    }

    //! Qualities completed, points next to the phase boundaries moved onto
    //! them, the bubble and dew points numbered, and a set whose points lie in
    //! one region given that region as its phase.
    void QualitiesAndBoundaries() {
        const Int n = Within(curve_.LevelPointCount, kCurveSlots);
        const Int thx = w_.ThxCode(k_);
        const Int phase = w_.SetPhaseIndicator(k_);
        RealArray1<kCurveSlots>& T = curve_.Temperature;
        RealArray1<kCurveSlots>& h = curve_.SpecificEnthalpy;
        RealArray1<kCurveSlots>& x = curve_.Quality;
        if (!IsValueGiven(x(1))) x(1) = 0.0;
        if (!IsValueGiven(x(n))) x(n) = 1.0;

        Int previous = kNoRegion;
        bool mixed = false;
        for (Int k = 1; k <= n; ++k) {
            if (phase == kLiquidOnly) {
                x(k) = 0.0;
            } else if (phase == kVapourOnly) {
                x(k) = 1.0;
            } else if (!IsValueGiven(x(k)) && (thx == kPlainThxCode || thx >= kThxInterpolatedFrom) && k > 1 && k < n) {
                Int j = k + 1;
                while (j < n && !IsValueGiven(x(j))) ++j;
                for (Int m = k; m < j; ++m) x(m) = x(k - 1) + (x(j) - x(k - 1)) * (h(m) - h(k - 1)) / (h(j) - h(k - 1));
            }
            const Real xq = x(k);
            Int region = kTwoPhase;
            const bool inner = k > 1 && k < n;
            if (xq < kLiquidQualityLimit) {
                region = kLiquidOnly;
            } else if (inner && xq < kBubbleSharpening && Sharpenable(k) && x(k - 1) < kLiquidQualityLimit) {
                const Real s1 = (xq - x(k - 1)) / (T(k) - T(k - 1));
                const Real s2 = (x(k + 1) - xq) / (T(k + 1) - T(k));
                if (s1 < kSharpeningRatio * s2) {
                    // Back along the interval to point k + 1, on its straight T-h line.
                    const Real slope = (h(k + 1) - h(k)) / (T(k + 1) - T(k));
                    MovePoint(k, -xq / s2, slope, xq);
                    x(k) = 0.0;
                    region = kLiquidOnly;
                }
            }
            if (xq > kVapourQualityLimit) {
                region = kVapourOnly;
            } else if (inner && xq > 1.0 - kBubbleSharpening && Sharpenable(k) && x(k + 1) > kVapourQualityLimit) {
                const Real s1 = (xq - x(k - 1)) / (T(k) - T(k - 1));
                const Real s2 = (x(k + 1) - xq) / (T(k + 1) - T(k));
                if (s2 < kSharpeningRatio * s1) {
                    // On along the interval from point k - 1, on its straight T-h line.
                    const Real slope = (h(k) - h(k - 1)) / (T(k) - T(k - 1));
                    MovePoint(k, (1.0 - xq) / s1, slope, 1.0 - xq);
                    x(k) = 1.0;
                    region = kVapourOnly;
                }
            }
            if (region != previous && region != kTwoPhase && k != 1) curve_.LevelDewIndex = k;
            if (region != previous && curve_.LevelBubbleIndex == 0 && previous != kTwoPhase && k != 1)
                curve_.LevelBubbleIndex = k - 1;
            if (region == kTwoPhase || (region != previous && k != 1)) mixed = true;
            previous = region;
        }
        if (n == 1 && thx == kThxSinglePoint) {
            if (x(1) < kSinglePointBoundary) curve_.LevelBubbleIndex = 1;
            if (x(1) > 1.0 - kSinglePointBoundary) curve_.LevelDewIndex = 1;
        }
        if (!mixed) w_.SetPhaseIndicator(k_) = previous;
    }

    //! Both intervals around point k rise (or fall) by more than 0.1 K.
    bool Sharpenable(Int k) const {
        const RealArray1<kCurveSlots>& T = curve_.Temperature;
        return std::abs(T(k) - T(k - 1)) > kSharpeningInterval_K && std::abs(T(k + 1) - T(k)) > kSharpeningInterval_K;
    }

    //! Moves point k by dT along a T-h line of the given slope [J/(kg K)], with
    //! note 829 (the quality change it stands for).
    void MovePoint(Int k, Real dT_K, Real slope, Real qualityChange) {
        const Real old_K = curve_.Temperature(k);
        curve_.Temperature(k) += dT_K;
        curve_.SpecificEnthalpy(k) += slope * dT_K;
        RecordMessage(msg::CurvePointMoved, status_, s_, 0, 0, 0, w_.LevelPressure(k_), old_K, qualityChange,
                      curve_.Temperature(k));
    }

    //! Default phase molecular weights of a single-phase set at its first n points.
    void PhaseMolecularWeights(Int n) {
        for (Int r = 1; r <= kTableRows; ++r)
            for (Int c = 1; c <= kMolecularWeightColumns; ++c) w_.TableMolecularWeight(r, c, k_) = NotGivenReal;
        const Int phase = w_.SetPhaseIndicator(k_);
        if (phase != kLiquidOnly && phase != kVapourOnly) return;
        RealArray1<kCurveSlots>& weights =
            phase == kLiquidOnly ? curve_.LiquidMolecularWeight : curve_.VapourMolecularWeight;
        Real& M = w_.StreamMolecularWeight(s_);
        if (M <= kLowestMolecularWeight)
            for (Int i = 1; i <= n; ++i)
                if (weights(i) > kLowestMolecularWeight) M = weights(i);
        if (M <= kLowestMolecularWeight) {
            if (phase == kLiquidOnly && k_ == w_.StreamLevelRange(kRangeLastVapourSet, s_))
                M = kDefaultLiquidMolecularWeight;
            if (phase == kVapourOnly) M = IdealGasMolecularWeight();
            if (M > kLowestMolecularWeight)
                for (Int i = 1; i <= n; ++i) weights(i) = M;
        }
        if (M > kLowestMolecularWeight)
            for (Int i = 1; i <= n; ++i)
                if (weights(i) <= kLowestMolecularWeight) weights(i) = M;
    }

    //! M = R T rho / p at the vapour table's last row; not given without a row
    //! or without a usable temperature, density and pressure.
    Real IdealGasMolecularWeight() const {
        const Int row = w_.VapourPointCount(k_);
        const Real p_Pa = w_.LevelPressure(k_);
        if (row < 1 || row > kTableRows || !IsValueGiven(p_Pa) || p_Pa <= 0.0) return w_.StreamMolecularWeight(s_);
        const Real T_K = w_.VapourTable(row, kTableTemperature, k_);
        const Real rho = w_.VapourTable(row, kTableDensity, k_);
        if (!IsValueGiven(T_K) || !IsValueGiven(rho) || T_K <= 0.0 || rho <= 0.0) return w_.StreamMolecularWeight(s_);
        return kGasConstant * T_K * rho / p_Pa;
    }

    PropertyPrintContext& context_;
    const Int s_;
    const Int k_;
    const IntArray1<kStreamCapacity>& basis_;
    const RealArray2<kComponentSetCapacity, kStreamCapacity>& feed_;
    RunStatus& status_;
    Work& w_;
    Curve& curve_;
    bool composed_ = false;
};

}  // namespace

void PrepareStreamDataSet(PropertyPrintContext& context, Int stream, Int set,
                          IntArray1<kStreamCapacity>& compositionBasis,
                          RealArray2<kComponentSetCapacity, kStreamCapacity>& feedAmounts,
                          RealArray1<20>& /*pressures*/, RunStatus& status) {
    // The stream's property pressures are not compared with its pressure
    // levels here: a stream pressure outside its data's levels is reported
    // nowhere on this path.
    Preparation(context, stream, set, compositionBasis, feedAmounts, status).Run();
}

void ReorderThxPointsAndCheckPhaseData(PropertyPrintContext& context, Int mode, Int set, Int stream,
                                       IntArray1<kCurveSlotCapacity>& permutation,
                                       const RealArray1<kCurveSlotCapacity>& quality,
                                       const RealArray1<kCurveSlotCapacity>& secondLiquidFraction, RunStatus& status) {
    Curve& curve = propertyWorkArrays().Curves(set);
    const bool enthalpies = curve.PhaseEnthalpyGiven == kPhaseValuesGiven;
    const bool weights = curve.MolecularWeightGiven == kPhaseValuesGiven;
    if (!enthalpies && !weights) return;

    const Int n = Within(curve.PointCount, kCurveSlots);
    bool identity = true;
    Int start = 0, end = 0, lastLiquid = 0;
    for (Int k = 1; k <= n; ++k) {
        const Real x = quality(k);
        if (x > kPhaseRecordTwoPhaseLow && x < kPhaseRecordTwoPhaseHigh) {
            if (start == 0) start = k;
            end = k;
            if (x + secondLiquidFraction(k) < kPhaseRecordTwoPhaseHigh) lastLiquid = k;
        }
        if (permutation(k) != k) identity = false;
    }

    // The six phase columns and the compositions go with their points.
    RealArray1<kCurveSlots>* columns[] = {&curve.PointTemperature,      &curve.LiquidEnthalpy,
                                          &curve.VapourEnthalpy,        &curve.VapourMoleFraction,
                                          &curve.LiquidMolecularWeight, &curve.VapourMolecularWeight};
    if (!identity) {
        for (RealArray1<kCurveSlots>* column : columns)
            MoveRows(n, permutation, [&](Int k) -> Real& { return (*column)(k); });
        if (curve.MolecularWeightCode != 0) {
            for (Int c = 1; c <= kComponents; ++c) {
                MoveRows(n, permutation, [&](Int k) -> Real& { return curve.LiquidComposition(k, c); });
                MoveRows(n, permutation, [&](Int k) -> Real& { return curve.VapourComposition(k, c); });
            }
        }
    }

    Int liquidEnthalpies = 0, vapourEnthalpies = 0, liquidWeights = 0, vapourWeights = 0;
    for (Int k = std::max<Int>(start, 1); k <= std::min(end, kTableRows); ++k) {
        if (enthalpies) {
            if (!IsValueGiven(curve.LiquidEnthalpy(k)) && k <= lastLiquid) ++liquidEnthalpies;
            if (!IsValueGiven(curve.VapourEnthalpy(k))) ++vapourEnthalpies;
        }
        if (weights) {
            if (!IsValueGiven(curve.LiquidMolecularWeight(k)) && k <= lastLiquid) ++liquidWeights;
            if (!IsValueGiven(curve.VapourMolecularWeight(k))) ++vapourWeights;
        }
    }
    if (mode != kReorderAndReport) return;
    if (liquidEnthalpies + vapourEnthalpies > 0) {
        curve.PhaseEnthalpyGiven = kPhaseValuesNone;
        const Int counts[] = {liquidEnthalpies, vapourEnthalpies};
        WritePropertyPackageMessage(context, msg::PhaseEnthalpiesMissing, stream, 0.0, kNoText, counts, {}, status);
    }
    if (liquidWeights + vapourWeights > 0) {
        const Int counts[] = {liquidWeights, vapourWeights};
        WritePropertyPackageMessage(context, msg::PhaseMolecularWeightsMissing, stream, 0.0, kNoText, counts, {},
                                    status);
    }
}

}  // namespace pf
