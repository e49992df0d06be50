// The ZAK40 path of a stream data set: the working curve of the flash
// workspace, evaluated point by point through ZAK40, becomes the set's curve
// (with a bubble point added before and a dew point after the working points
// where the curve lacks them), its liquid and vapour property tables, its
// phase enthalpies and molecular weights, and the slopes of its bubble and dew
// points along ln p.
#include <cmath>

#include "properties/components/Zak40Diagnostics.hpp"
#include "properties/components/Zak40Properties.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
using Curve = PropertyWorkArrays::ThxCurve;

//! A curve without bubble and dew index is two-phase when its molar vapour
//! fraction changes by this much; single-phase, it is vapour above kVapourAbove.
constexpr Real kTwoPhaseVapourChange = 0.001;
constexpr Real kVapourAbove = 0.9;
//! A bubble point below the first working point is added when it lies above
//! this fraction of that point's temperature.
constexpr Real kBubbleBelowFirstPoint = 0.9;
//! Bubble and dew points closer than this [K] are a narrow two-phase range.
constexpr Real kNarrowRange_K = 0.1;

//! A single-component liquid set of databank code 1 has this added to every
//! curve enthalpy [J/kg]: the reference shift of that component's liquid.
constexpr Int kShiftedLiquidCode = 1;
constexpr Real kLiquidReferenceShift = 2547000.0;

//! The slopes along ln p are differences to 95 % of the pressure.
constexpr Real kSlopePressureRatio = 0.95;
//! Both slopes of enthalpy with ln p when the curve has no bubble and no dew point [J/kg].
constexpr Real kSinglePhaseEnthalpySlope = 1.0;
//! A bubble enthalpy slope below this [J/kg] with a doubtful evaluation takes the dew slope.
constexpr Real kSmallestBubbleEnthalpySlope = 1.0;

//! Ends of the saturation-pressure slopes.
constexpr Int kBubbleEnd = 1;
constexpr Int kDewEnd = 2;

//! Columns 2 on of the phase property tables hold these words of the phase
//! block (the vapour table has no surface tension).
constexpr Int kTableWords[] = {kZak40DensityWord, kZak40SpecificHeatWord, kZak40ViscosityWord, kZak40ConductivityWord,
                               kZak40SurfaceTensionWord};

class DataSetPath {
public:
    DataSetPath(PropertyPrintContext& context, Int set, RunStatus& status, Zak40Access& access)
        : context_(context),
          set_(set),
          status_(status),
          access_(access),
          w_(propertyWorkArrays()),
          f_(w_.Flash),
          curve_(w_.Curves(set)),
          stream_(w_.SetStream(set)) {
        const Int first = w_.StreamFirstComponent(stream_);
        const Int last = w_.StreamLastComponent(stream_);
        count_ = last - first + 1;
        if (count_ < 1 || count_ > kZak40MaxComponents)
            throw InternalError("EvaluateZak40Properties", count_, kZak40MaxComponents);
        for (Int m = 1; m <= count_; ++m) {
            codes_(m) = w_.ComponentDatabankCode(first + m - 1);
            feed_(m) = w_.StreamMoleFractions(first + m - 1, stream_);
        }
        first_ = first;
        latestVapourWeight_ = w_.StreamMolecularWeight(stream_);
    }

    void Run() {
        const Int N = f_.WorkingPointCount;
        if (N < 1 || N > Work::WorkingPoints) throw InternalError("EvaluateZak40Properties", N, Work::WorkingPoints);
        Bookkeeping(N);
        if (w_.SetPhaseIndicator(set_) == kTwoPhase) w_.SurfaceTensionFlag(stream_) = 1;
        for (Int i = 1; i <= N; ++i) Point(N, i);
        if (bubbleAdded_ == 1) AddedBubblePoint();
        if (dewAdded_ == 1) AppendedDewPoint();
        Slopes();
    }

private:
    //! The phase bookkeeping: the level indices, the added points and the
    //! lengths of the two phase tables.
    void Bookkeeping(Int N) {
        const Int b = f_.WorkingBubbleIndex;
        const Int d = f_.WorkingDewIndex;
        curve_.LevelBubbleIndex = b;
        curve_.LevelDewIndex = d;
        curve_.LevelPointCount = N;
        const Real v1 = f_.WorkingVapourFraction(1);
        if (b != 0 || d != 0 || std::abs(f_.WorkingVapourFraction(N) - v1) >= kTwoPhaseVapourChange) {
            liquidRows_ = d > 0 ? d : N;
            vapourRows_ = b > 1 ? N - b + 1 : N;
            curve_.PhaseEnthalpyGiven = kPhaseValuesCalculated;
            curve_.MolecularWeightGiven = kPhaseValuesCalculated;
            if (b == 0 && f_.BubbleTemperature > kBubbleBelowFirstPoint * f_.WorkingTemperature(1)) {
                curve_.LevelBubbleIndex = 1;
                curve_.LevelDewIndex += 1;
                curve_.LevelPointCount += 1;
                bubbleAdded_ = 1;
            }
            if (d == 0) {
                curve_.LevelPointCount += 1;
                curve_.LevelDewIndex = curve_.LevelPointCount;
                dewAdded_ = 1;
            }
            if (b > 0 && d > 0 && std::abs(f_.WorkingTemperature(d) - f_.WorkingTemperature(b)) < kNarrowRange_K) {
                narrow_ = true;
                liquidRows_ -= 1;
                vapourRows_ -= 1;
            }
        } else if (v1 > kVapourAbove) {
            w_.SetPhaseIndicator(set_) = kVapourOnly;
            liquidRows_ = 0;
            vapourRows_ = N;
        } else {
            w_.SetPhaseIndicator(set_) = kLiquidOnly;
            liquidRows_ = N;
            vapourRows_ = 0;
        }
        w_.LiquidPointCount(set_) = liquidRows_;
        w_.VapourPointCount(set_) = vapourRows_;
    }

    //! Working point i: its liquid and vapour evaluations, table rows and curve slot.
    void Point(Int N, Int i) {
        const Real T = f_.WorkingTemperature(i);
        const Int j = i - (N - vapourRows_);
        const Int phase = w_.SetPhaseIndicator(set_);
        if (liquidRows_ > 0) w_.LiquidTable(i, kTableTemperature, set_) = T;
        if (vapourRows_ > 0 && j > 0) w_.VapourTable(j, kTableTemperature, set_) = T;
        Real hL = 0.0, hV = 0.0, quality = 0.0, ML = 0.0;
        if (phase != kVapourOnly && i <= liquidRows_) {
            Zak40Answer a;
            Int status = 0;
            Evaluate(kZak40LiquidState, T, f_.WorkingCurvePressure, ColumnOf(f_.WorkingLiquidComposition, i), a,
                     status);
            Check(kZak40LiquidPoint, T, a, a.diagnostics1, status);
            StoreRow(w_.LiquidTable, i, Work::LiquidColumns, a.liquid);
            hL = a.liquid(kZak40EnthalpyWord);
            ML = a.constants(kZak40MolecularWeightWord);
            w_.TableMolecularWeight(i, kLiquidPhase, set_) = ML;
        }
        if (phase != kLiquidOnly && j > 0) {
            Zak40Answer a;
            Int status = 0;
            Evaluate(kZak40VapourState, T, f_.WorkingCurvePressure, ColumnOf(f_.WorkingVapourComposition, i), a,
                     status);
            Check(kZak40VapourPoint, T, a, a.diagnostics2, status);
            StoreRow(w_.VapourTable, j, Work::VapourColumns, a.vapour);
            hV = a.vapour(kZak40EnthalpyWord);
            latestVapourWeight_ = a.constants(kZak40MolecularWeightWord);
            w_.TableMolecularWeight(j, kVapourPhase, set_) = latestVapourWeight_;
            quality = MassQuality(f_.WorkingVapourFraction(i), latestVapourWeight_, ML);
        }
        const Int k = i + bubbleAdded_;
        curve_.Temperature(k) = T;
        curve_.SpecificEnthalpy(k) = (1.0 - quality) * hL + quality * hV;
        curve_.Quality(k) = quality;
        curve_.PointTemperature(k) = T;
        if (count_ == 1 && phase == kLiquidOnly && codes_(1) == kShiftedLiquidCode)
            curve_.SpecificEnthalpy(k) += kLiquidReferenceShift;
        curve_.LiquidEnthalpy(k) = hL;
        curve_.VapourEnthalpy(k) = hV;
        curve_.BubblePointInsert = bubbleAdded_;
        curve_.DewPointInsert = dewAdded_;
        curve_.LiquidMolecularWeight(k) = ML;
        curve_.VapourMolecularWeight(k) = latestVapourWeight_;
        // The bubble and dew points of a narrow range carry each other's missing phase.
        if (j == 1 && narrow_ && k > 1) {
            curve_.LiquidMolecularWeight(k) = latestVapourWeight_;
            curve_.LiquidEnthalpy(k) = curve_.LiquidEnthalpy(k - 1);
            curve_.VapourMolecularWeight(k - 1) = latestVapourWeight_;
            curve_.VapourEnthalpy(k - 1) = curve_.VapourEnthalpy(k);
        }
    }

    //! The bubble point before the working points: the feed as liquid, the
    //! first vapour formed beside it.
    void AddedBubblePoint() {
        const Real TB = f_.BubbleTemperature;
        curve_.Temperature(1) = TB;
        curve_.PointTemperature(1) = TB;
        curve_.Quality(1) = 0.0;
        Zak40Answer liquid, vapour;
        Int status = 0;
        Evaluate(kZak40LiquidState, TB, f_.WorkingCurvePressure, feed_, liquid, status);
        curve_.SpecificEnthalpy(1) = liquid.liquid(kZak40EnthalpyWord);
        curve_.LiquidEnthalpy(1) = liquid.liquid(kZak40EnthalpyWord);
        Evaluate(kZak40VapourState, TB, f_.WorkingCurvePressure, Components(f_.BubbleVapourComposition), vapour,
                 status);
        curve_.VapourEnthalpy(1) = vapour.vapour(kZak40EnthalpyWord);
        curve_.LiquidMolecularWeight(1) = w_.StreamMolecularWeight(stream_);
        curve_.VapourMolecularWeight(1) = vapour.constants(kZak40MolecularWeightWord);
    }

    //! The dew point after the working points: the feed as vapour, the first
    //! liquid formed beside it.
    void AppendedDewPoint() {
        const Int m = curve_.LevelPointCount;
        const Real TD = f_.DewTemperature;
        curve_.Temperature(m) = TD;
        curve_.PointTemperature(m) = TD;
        curve_.Quality(m) = 1.0;
        Zak40Answer liquid, vapour;
        Int status = 0;
        Evaluate(kZak40VapourState, TD, f_.WorkingCurvePressure, feed_, vapour, status);
        curve_.SpecificEnthalpy(m) = vapour.vapour(kZak40EnthalpyWord);
        curve_.VapourEnthalpy(m) = vapour.vapour(kZak40EnthalpyWord);
        Evaluate(kZak40LiquidState, TD, f_.WorkingCurvePressure, Components(f_.DewLiquidComposition), liquid, status);
        curve_.LiquidEnthalpy(m) = liquid.liquid(kZak40EnthalpyWord);
        curve_.LiquidMolecularWeight(m) = liquid.constants(kZak40MolecularWeightWord);
        curve_.VapourMolecularWeight(m) = w_.StreamMolecularWeight(stream_);
    }

    //! dT/d ln p and dh/d ln p at the bubble and the dew point: the
    //! temperatures from the bubble and dew step, the enthalpies by a
    //! difference to the feed's state at 95 % of the pressure.
    void Slopes() {
        Real& bubbleT = w_.BubbleDewTemperatureGradient(kBubbleEnd, set_);
        Real& dewT = w_.BubbleDewTemperatureGradient(kDewEnd, set_);
        Real& bubbleH = w_.BubbleDewEnthalpyGradient(kBubbleEnd, set_);
        Real& dewH = w_.BubbleDewEnthalpyGradient(kDewEnd, set_);
        bubbleT = f_.BubbleSlope;
        dewT = f_.DewSlope;
        if (f_.WorkingBubbleIndex == 0 && f_.WorkingDewIndex == 0) {
            bubbleH = kSinglePhaseEnthalpySlope;
            dewH = kSinglePhaseEnthalpySlope;
            return;
        }
        const Real lowerPressure_Pa = kSlopePressureRatio * f_.WorkingCurvePressure;
        const Real lambda = std::log(kSlopePressureRatio);
        Zak40Answer vapour;
        Int status = 0;
        Evaluate(kZak40VapourState, f_.DewTemperature + f_.DewSlope * lambda, lowerPressure_Pa, feed_, vapour, status);
        dewH = (vapour.vapour(kZak40EnthalpyWord) - curve_.SpecificEnthalpy(curve_.LevelDewIndex)) / lambda;
        if (f_.WorkingBubbleIndex == 0 && bubbleAdded_ == 0) {
            bubbleT = dewT;
            bubbleH = dewH;
            return;
        }
        Zak40Answer liquid;
        Evaluate(kZak40LiquidState, f_.BubbleTemperature + f_.BubbleSlope * lambda, lowerPressure_Pa, feed_, liquid,
                 status);
        bubbleH = (liquid.liquid(kZak40EnthalpyWord) - curve_.SpecificEnthalpy(curve_.LevelBubbleIndex)) / lambda;
        if (liquid.diagnostics1(kZak40SlopeDiagnosticWord) > 0 && std::abs(bubbleH) < kSmallestBubbleEnthalpySlope)
            bubbleH = dewH;
    }

    //! Row `row` of a phase property table of the set from a phase block.
    template <class Table>
    void StoreRow(Table& table, Int row, Int columns, const Zak40PhaseBlock& block) {
        for (Int column = kTableTemperature + 1; column <= columns; ++column)
            table(row, column, set_) = block(kTableWords[column - kTableTemperature - 1]);
    }

    //! The vapour mass fraction of a point of molar vapour fraction v; the
    //! molar fraction itself when neither phase has a molecular weight.
    static Real MassQuality(Real v, Real MV, Real ML) {
        const Real vapourMass = MV * v;
        const Real total = vapourMass + ML * (1.0 - v);
        return total != 0.0 ? vapourMass / total : v;
    }

    //! A working composition (point, component set) as the request's mole fractions.
    template <class Table>
    Zak40Fractions ColumnOf(const Table& table, Int point) const {
        Zak40Fractions x{FillWith, 0.0};
        for (Int m = 1; m <= count_; ++m) x(m) = table(point, first_ + m - 1);
        return x;
    }
    //! A composition by component set as the request's mole fractions.
    Zak40Fractions Components(const RealArray1<Work::Components>& byComponentSet) const {
        Zak40Fractions x{FillWith, 0.0};
        for (Int m = 1; m <= count_; ++m) x(m) = byComponentSet(first_ + m - 1);
        return x;
    }

    void Evaluate(Int request, Real T_K, Real p_Pa, const Zak40Fractions& x, Zak40Answer& answer, Int& status) {
        access_.RequestState(request, T_K, p_Pa, count_, codes_, x, answer, status);
    }

    void Check(Int printMode, Real T_K, const Zak40Answer& answer, const Zak40DiagnosticBlock& words, Int status) {
        ReportZak40PointFailure(context_, access_, kZak40PropertyFailures, stream_, set_, printMode, T_K, answer, words,
                                Zak40PointStatusClass(status), status, lastKind_, status_);
    }

    PropertyPrintContext& context_;
    const Int set_;
    RunStatus& status_;
    Zak40Access& access_;
    Work& w_;
    const Work::FlashWorkspace& f_;
    Curve& curve_;
    const Int stream_;
    Int first_ = 0;
    Int count_ = 0;
    Zak40Codes codes_{};
    Zak40Fractions feed_{FillWith, 0.0};
    Int bubbleAdded_ = 0;
    Int dewAdded_ = 0;
    bool narrow_ = false;
    Int liquidRows_ = 0;
    Int vapourRows_ = 0;
    Int lastKind_ = 0;
    //! The vapour molecular weight of the call's latest vapour evaluation; the
    //! stream's until the call made one [kg/kmol].
    Real latestVapourWeight_ = 0.0;
};

}  // namespace

void EvaluateZak40Properties(PropertyPrintContext& context, Int set, RunStatus& status, Zak40Access& access) {
    DataSetPath path(context, set, status, access);
    path.Run();
}

void EvaluateZak40Properties(PropertyPrintContext& context, Int set, RunStatus& status) {
    Zak40Access access;
    EvaluateZak40Properties(context, set, status, access);
}

}  // namespace pf
