// The component tables from ZAK40: the temperature grids of the saturation and
// ideal-gas tables and the handling of the interface's statuses.
#include "properties/components/Zak40ComponentTables.hpp"

#include <algorithm>
#include <cmath>

#include "properties/components/Zak40Diagnostics.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

// Columns of the saturation and ideal-gas tables.
constexpr Int kSaturationValueColumns[] = {2, 3, 4, 5, 6, 7, 8, 9};
// Column 1 holds the temperature. Entry k receives value k of the list built in IdealGas, so both
// lists must keep the same order and length.
constexpr Int kIdealGasValueColumns[] = {2, 3, 4, 5};

constexpr Int kRows = Work::ComponentTableRows;
constexpr Real kIntervals = kRows - 1;  // 11

// Temperature grids [K].
constexpr Real kRangeExtension_K = 11.0;
constexpr Real kAboveCriticalFactor = 1.5;
constexpr Real kAboveTriplePoint_K = 0.1;
// Keeps the saturation grid short of the critical point, where liquid and vapour become one. A
// critical temperature of 600 K gives a top of 593.4 K.
constexpr Real kBelowCriticalFactor = 0.989;
constexpr Real kNarrowestSpan_K = 50.0;
constexpr Real kWholeDegreesAbove_K = 50.0;
constexpr Real kCelsiusFraction_K = 0.15;
constexpr Real kWholeStepAbove_K = 1.01;
constexpr Real kIdealGasLowestStart_K = 473.0;
constexpr Real kIdealGasHighestEnd_K = 1473.0;
//! A triple-point pressure at or below this has no logarithm stored [Pa].
constexpr Real kLowestTriplePressure_Pa = 1.0;

//! Word 2 of the run status after a constants request that failed.
constexpr Int kConstantsFailed = 2;

constexpr std::string_view kSource = "ZAK40";

struct Grid {
    Real low_K;
    Real step_K;
};

//! The nearest whole kelvin (halves away from zero) plus the fraction of a
//! kelvin in the Celsius zero, so that the temperature is a whole degree Celsius.
Real OnWholeCelsius(Real T_K) { return std::round(T_K) + kCelsiusFraction_K; }
// A step of 10.08 K becomes 10 K. Steps up to 1.01 K stay as they are, as rounding could turn a
// small one into 0.
Real WholeStepWhenWide(Real step_K) { return step_K > kWholeStepAbove_K ? std::round(step_K) : step_K; }

// A range wholly outside floor to ceiling is replaced by the full range between them. Otherwise it
// is cut to those bounds, widened when narrow and put on whole degrees Celsius. For 300 to 411 K
// well inside the bounds the start becomes 300.15, the step 110.85/11 = 10.08 becomes 10, and the
// last row lies at 410.15 K.
Grid SaturationGrid(Real low_K, Real high_K, Real floor_K, Real ceiling_K) {
    if (low_K > ceiling_K || high_K < floor_K) {
        low_K = floor_K;
        high_K = ceiling_K;
    } else {
        low_K = std::max(low_K, floor_K);
        high_K = std::min(high_K, ceiling_K);
        const Real span_K = high_K - low_K;
        if (span_K < kNarrowestSpan_K) {
            // The shortfall is split between both ends: 350 to 361 K lacks 39 K and becomes 330.5
            // to 380.5 K. An end stopped by its bound does not pass its share to the other, so the
            // span can stay below 50 K.
            const Real d_K = kNarrowestSpan_K - span_K;
            low_K = std::max(floor_K, low_K - d_K / 2.0);
            high_K = std::min(ceiling_K, high_K + d_K / 2.0);
        }
    }
    if (low_K > kWholeDegreesAbove_K) {
        low_K = OnWholeCelsius(low_K);
        const Real step_K = WholeStepWhenWide((high_K - low_K) / kIntervals);
        high_K = low_K + kIntervals * step_K;
        // Rounding can carry either end past its bound, so both are cut again, and the step
        // returned may then not be whole. With a floor of 273.26 and a range of 273.26 to 384 K
        // the start rounds to 273.15, the end becomes 383.15, and the cut leaves a step of
        // 109.89/11 = 9.99 K.
        low_K = std::max(floor_K, low_K);
        high_K = std::min(ceiling_K, high_K);
    }
    return {low_K, (high_K - low_K) / kIntervals};
}

Grid IdealGasGrid(Real low_K, Real high_K, Real floor_K) {
    // Raising the start to the floor moves the whole range and keeps its width: 200 to 311 K with
    // a floor of 250 K becomes 250 to 361 K. The start is then held to 473 K at most and the end
    // to 1473 K at most, which can change the width.
    const Real span_K = high_K - low_K;
    low_K = std::max(floor_K, low_K);
    high_K = low_K + span_K;
    low_K = std::min(low_K, kIdealGasLowestStart_K);
    high_K = std::min(high_K, kIdealGasHighestEnd_K);
    if (low_K <= kWholeDegreesAbove_K) return {low_K, (high_K - low_K) / kIntervals};
    low_K = OnWholeCelsius(low_K);
    // For 500 to 911 K the start is 473.15 and the step 437.85/11 = 39.8 becomes 40, so the last
    // row lies at 913.15 K.
    const Real step_K = WholeStepWhenWide((high_K - low_K) / kIntervals);
    // The upper end is the lower plus eleven whole steps, not cut again.
    return {std::max(floor_K, low_K), step_K};
}

//! True when the interface delivered a name: not blank, and no NUL left in it
//! by a name it never wrote.
bool DeliveredName(const FixedText<20>& delivered) {
    const std::string_view text = delivered.view();
    return text.find('\0') == std::string_view::npos && text.find_first_not_of(' ') != std::string_view::npos;
}

// Fills the stores for one component set. Constants has to run first: it stores the critical and
// triple-point temperatures from which the grid bounds are taken. The objects passed by reference
// must outlive the builder.
class TableBuilder {
public:
    TableBuilder(PropertyPrintContext& context, Int n, Int code, RunStatus& runStatus, Zak40Access& access)
        : context_(context), n_(n), code_(code), runStatus_(runStatus), access_(access) {}

    //! The constants request; false when the component ends there.
    bool Constants() {
        Zak40Answer answer;
        Int status = 0;
        access_.Request(kZak40ComponentConstants, 0.0, code_, answer, status);
        // Handled ahead of the error test because this case still stores what the answer holds. A
        // status that is neither this one nor an error is accepted without a message.
        if (status == kZak40NoDataForCode) {
            StoreConstants(answer);
            WritePropertyPackageMessage(context_, msg::CodeNotInDataBank, code_, 0.0, kSource, Set(), {}, runStatus_);
            runStatus_(kRunLastCheck) = kConstantsFailed;
            return false;
        }
        if (IsZak40Error(status)) {
            // A failed request delivers nothing to store.
            WritePropertyPackageMessage(context_, kZak40ComponentDataFailures.error, code_, 0.0, kSource, Set(), {},
                                        runStatus_);
            runStatus_(kRunLastCheck) = kConstantsFailed;
            return false;
        }
        StoreConstants(answer);
        return true;
    }

    void Saturation(Real low_K, Real high_K) {
        Work& w = propertyWorkArrays();
        const Real Tc = w.ComponentConstants(kConstantCriticalTemperature, n_);
        // The message does not stop the table. Such a low_K lies above the ceiling of 0.989 Tc, so
        // SaturationGrid falls back to the full range between its bounds.
        if (low_K > kAboveCriticalFactor * Tc)
            WritePropertyPackageMessage(context_, msg::ComponentAboveCritical, code_, Tc, kSource, Set(), {},
                                        runStatus_);
        const Grid grid = SaturationGrid(low_K, high_K, Floor(), kBelowCriticalFactor * Tc);
        Int lastSeverity = 0;
        for (Int i = 1; i <= kRows; ++i) {
            const Real T_K = grid.low_K + static_cast<Real>(i - 1) * grid.step_K;
            // A fresh answer per point keeps the previous point's values out of this row. Where a
            // request delivers nothing, the row gets not-given values and the point count still
            // covers it.
            Zak40Answer answer;
            Int status = 0;
            access_.Request(kZak40SaturationAtT, T_K, code_, answer, status);
            HandleStatus(status, kZak40SaturationPoint, T_K, answer, answer.diagnostics1, lastSeverity);
            const Real values[] = {answer.liquid(kZak40DensityWord),        answer.liquid(kZak40SpecificHeatWord),
                                   answer.liquid(kZak40ViscosityWord),      answer.liquid(kZak40ConductivityWord),
                                   answer.liquid(kZak40SurfaceTensionWord), answer.liquid(kZak40VapourPressureWord),
                                   answer.liquid(kZak40LatentHeatWord),     answer.vapour(kZak40EnthalpyWord)};
            w.SaturationTable(i, 1, n_) = T_K;
            for (std::size_t k = 0; k < std::size(values); ++k)
                w.SaturationTable(i, kSaturationValueColumns[k], n_) = values[k];
        }
        w.SaturationPointCount(n_) = kRows;
        w.Zak40TableFlag(n_) = 1;
    }

    void IdealGas(Real low_K, Real high_K) {
        Work& w = propertyWorkArrays();
        const Grid grid = IdealGasGrid(low_K, high_K, Floor());
        Int lastSeverity = 0;
        for (Int i = 1; i <= kRows; ++i) {
            const Real T_K = grid.low_K + static_cast<Real>(i - 1) * grid.step_K;
            Zak40Answer answer;
            Int status = 0;
            access_.Request(kZak40IdealGasState, T_K, code_, answer, status);
            HandleStatus(status, kZak40IdealGasPoint, T_K, answer, answer.diagnostics2, lastSeverity);
            const Real values[] = {answer.vapour(kZak40EnthalpyWord), answer.vapour(kZak40SpecificHeatWord),
                                   answer.vapour(kZak40ViscosityWord), answer.vapour(kZak40ConductivityWord)};
            w.IdealGasTable(i, 1, n_) = T_K;
            for (std::size_t k = 0; k < std::size(values); ++k)
                w.IdealGasTable(i, kIdealGasValueColumns[k], n_) = values[k];
        }
        w.IdealGasPointCount(n_) = kRows;
    }

private:
    std::span<const Int> Set() const { return {&n_, 1}; }
    Real Floor() const {
        return propertyWorkArrays().ComponentConstants(kConstantTripleTemperature, n_) + kAboveTriplePoint_K;
    }

    //! Stores the name and the constants the interface delivered; what it did
    //! not deliver keeps its value.
    void StoreConstants(const Zak40Answer& answer) {
        PropertyInputStore& p = propertyInputStore();
        if (DeliveredName(answer.names(1))) {
            // A delivered name replaces the alternative name, but the main name only when that is
            // blank, so a name given earlier is kept.
            p.ComponentDataSetAltNames(n_) = answer.names(1);
            if (p.ComponentDataSetNames(n_).view().find_first_not_of(' ') == std::string_view::npos)
                p.ComponentDataSetNames(n_) = answer.names(1);
        }
        Work& w = propertyWorkArrays();
        const auto store = [&](Int column, Real value) {
            if (IsValueGiven(value)) w.ComponentConstants(column, n_) = value;
        };
        const Zak40ConstantBlock& c = answer.constants;
        store(kConstantMolecularWeight, c(kZak40MolecularWeightWord));
        store(kConstantCriticalTemperature, c(kZak40CriticalTemperatureWord));
        store(kConstantCriticalPressure, c(kZak40CriticalPressureWord));
        // The critical molar volume only from a delivered, positive density.
        if (IsValueGiven(c(kZak40MolecularWeightWord)) && IsValueGiven(c(kZak40CriticalDensityWord)) &&
            c(kZak40CriticalDensityWord) > 0.0)
            w.ComponentConstants(kConstantCriticalVolume, n_) =
                c(kZak40MolecularWeightWord) / c(kZak40CriticalDensityWord);
        store(kConstantAcentricFactor, c(kZak40AcentricFactorWord));
        store(kConstantTripleTemperature, c(kZak40TripleTemperatureWord));
        // A triple pressure of 611 Pa is stored as ln 611 = 6.415, one of 0.4 Pa as 0 in place of
        // a negative logarithm.
        if (IsValueGiven(c(kZak40TriplePressureWord)))
            w.ComponentConstants(kConstantTripleLogPressure, n_) =
                c(kZak40TriplePressureWord) > kLowestTriplePressure_Pa ? std::log(c(kZak40TriplePressureWord)) : 0.0;
    }

    void HandleStatus(Int status, Int kind, Real T_K, const Zak40Answer& answer, const Zak40DiagnosticBlock& words,
                      Int& lastSeverity) {
        ReportZak40PointFailure(context_, access_, kZak40ComponentDataFailures, code_, n_, kind, T_K, answer, words,
                                Zak40StatusClass(status), status, lastSeverity, runStatus_);
    }

    PropertyPrintContext& context_;
    const Int n_;
    const Int code_;
    RunStatus& runStatus_;
    Zak40Access& access_;
};

}  // namespace

void BuildZak40ComponentTables(PropertyPrintContext& context, Int n, Int databankCode, Real limitA_K, Real limitB_K,
                               RunStatus& runStatus, Zak40Access& access) {
    TableBuilder builder(context, n, databankCode, runStatus, access);
    // A failed constants request leaves both tables and their counts as they were.
    if (!builder.Constants()) return;
    // The limits may come in either order. 400 and 300 K give a range of 300 to 411 K, extended at
    // the upper end alone.
    const Real low_K = std::min(limitA_K, limitB_K);
    const Real high_K = std::max(limitA_K, limitB_K) + kRangeExtension_K;
    Work& w = propertyWorkArrays();
    // The phase as the loader stored it among the constants; the integer word
    // of the store path when the constants hold none.
    const Real storedPhase = w.ComponentConstants(kConstantPhaseIndicator, n);
    const Int phase =
        IsValueGiven(storedPhase) ? static_cast<Int>(std::lround(storedPhase)) : w.ComponentPhaseIndicator(n);
    // Vapour-only skips saturation, liquid-only skips the ideal gas, and any other phase gets both
    // tables. The count of a skipped table is set to 0 so that rows of an earlier build are not
    // counted.
    if (phase == kVapourOnly) {
        w.SaturationPointCount(n) = 0;
        w.Zak40TableFlag(n) = 0;
    } else {
        builder.Saturation(low_K, high_K);
    }
    if (phase == kLiquidOnly) {
        w.IdealGasPointCount(n) = 0;
        return;
    }
    builder.IdealGas(low_K, high_K);
}

void BuildZak40ComponentTables(PropertyPrintContext& context, Int n, Int databankCode, Real limitA_K, Real limitB_K,
                               RunStatus& runStatus) {
    // The production access lives in this stack frame, which is long enough because the builder
    // that refers to it ends within the call.
    Zak40Access access;
    BuildZak40ComponentTables(context, n, databankCode, limitA_K, limitB_K, runStatus, access);
}

}  // namespace pf
