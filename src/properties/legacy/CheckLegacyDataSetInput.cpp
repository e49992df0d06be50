// The item-by-item check of one stream data set on the legacy data-set path:
// each input value through the property input value check into the property
// work arrays, dropping the liquid and vapour points whose properties fail,
// the vapour densities from compressibility factors, the second liquid, the
// phase enthalpies and molecular weights, and the phase components with their
// phase fractions.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "properties/components/Zak40Access.hpp"
#include "properties/input/PropertyInputChecks.hpp"
#include "properties/legacy/LegacyDataSetInput.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

// Gives the 1-based column that holds an input line, found by its position in kLines. A line that
// is not in the list throws, so a wrong line number stops the run here instead of reading a
// neighbouring column.
Int LegacyPointColumns::ColumnOf(Int line) {
    const auto at = std::find(kLines.begin(), kLines.end(), line);
    if (at == kLines.end())
        throw InternalError("LegacyPointColumns", "line " + std::to_string(line) + " is no point column");
    return static_cast<Int>(at - kLines.begin()) + 1;
}

namespace {

using Work = PropertyWorkArrays;
using Input = PropertyInputStore;

//! The path word at which the full checks run; tests alone set it.
constexpr Int kFullCheckPath = 0;

constexpr Real kReferenceMassFlux = 1000.0;  //!< [kg/(m2 s)], for the apparent viscosity
constexpr Real kReferenceDiameter = 0.01;    //!< [m]
// A share above this makes a curve point count as one phase when CheckPhaseValues looks for a
// stream molecular weight; 0.999 is still a mixture.
constexpr Real kSinglePhaseFraction = 0.9999999;
// Added to a table temperature to put a row far above the real ones: 350 K becomes 10350 K.
// Dropped points and rows without a second liquid carry this shift.
constexpr Real kDroppedPointShift_K = 10000.0;
constexpr Real kWindowTolerance_K = 0.001;
// Decides about the message alone: a sum of 1.0008 passes silently and 1.002 is reported, but both
// are normalised.
constexpr Real kFractionSumTolerance = 0.001;
//! The expected range of a phase component fraction, short of a pure phase.
constexpr Real kLeastExpectedFraction = 1e-5;
constexpr Real kMostExpectedFraction = 0.99999;
// Absolute differences, in units of molecular weight, between a given phase weight and the one
// computed from the composition. The vapour limit is the tighter one.
constexpr Real kLiquidWeightTolerance = 0.5;
constexpr Real kVapourWeightTolerance = 0.1;
constexpr Real kNoFlowTolerance = 0.001;
constexpr Int kHeatLoadPackageItem = 5;
// The basis flag for mass fractions. Later steps compare the flag with this value alone and treat
// any other value as mole fractions.
constexpr Int kMassFractions = 1;
constexpr Int kPhaseComponentMost = kComponentSetCapacity;
constexpr Int kLastComponentIdentifier = 40;

// Requirement codes and quantity kinds of the checks.
constexpr Int kRequired = 3;
constexpr Int kOptional = -3;
constexpr Int kRequiredNonZero = 4;
constexpr Int kOptionalScalar = -1;
constexpr Int kNone = 0;
constexpr Int kTemperature = 1;
constexpr Int kDensity = 3;
constexpr Int kSpecificHeat = 4;
constexpr Int kViscosity = 5;
constexpr Int kConductivity = 6;
constexpr Int kSurfaceTension = 7;
constexpr Int kPressure = 8;
constexpr Int kEnthalpy = 9;
constexpr Int kHeatLoad = 10;
constexpr Int kDiffusion = 24;

// Rows of the stream data-set rows: lines 302 to 304.
constexpr Int kLine303Row = 2;
constexpr Int kLine304Row = 3;

// Table columns.
constexpr Int kColT = 1;
constexpr Int kColDensity = 2;
constexpr Int kColSpecificHeat = 3;
constexpr Int kColViscosity = 4;
constexpr Int kColConductivity = 5;
constexpr Int kColSurfaceTension = 6;
constexpr Int kPowerLawA = 1;
constexpr Int kPowerLawN = 2;

// Values of a phase-component record (line 350) and of the curve's component record.
constexpr Int kComponentIdentifier = 1;
constexpr Int kComponentWeight = 2;
constexpr Int kComponentCriticalT = 3;
constexpr Int kComponentCriticalP = 4;
constexpr Int kComponentDiffusion = 6;
constexpr Int kCopiedRecordValues = 10;

// Looks at the outcome of the most recent check in the run status. It must be called straight
// after the check it is meant for, because the next check overwrites that outcome.
bool AcceptedOrWarned(const RunStatus& s) {
    return s(kRunLastCheck) == kCheckAccepted || s(kRunLastCheck) == kCheckWarning;
}

//! One check of the set: the context in the set's unit system, the owner and
//! the level of every check, and the run status.
struct SetChecker {
    // Held by value, so setting the unit system for this set leaves the caller's context as it
    // was. The run status below is a reference, and its counts and outcomes are shared with the
    // caller.
    PropertyPrintContext context;
    Int owner = 0;
    Int level = 0;
    RunStatus& status;

    //! Checks `value` into `result` (SI) and gives back the check's outcome.
    Int operator()(Int requirement, Int kind, Int line, Int item, Real value, Real& result, std::string_view label,
                   Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted) {
        // Most quantities are real numbers, so this form supplies a throwaway integer and hands
        // over to the full form below.
        Int integer = 0;
        return (*this)(requirement, kind, line, item, value, result, integer, label, lowerPermitted, lowerExpected,
                       upperExpected, upperPermitted);
    }
    Int operator()(Int requirement, Int kind, Int line, Int item, Real value, Real& result, Int& integer,
                   std::string_view label, Real lowerPermitted, Real lowerExpected, Real upperExpected,
                   Real upperPermitted) {
        const PropertyCheckLabel text(label);
        CheckPropertyInputValue(context, requirement, kind, owner, level, line, item, value, result, integer, text,
                                lowerPermitted, lowerExpected, upperExpected, upperPermitted, status);
        // The outcome is returned as well as left in the status, so a caller can test it in the
        // same expression or through AcceptedOrWarned.
        return status(kRunLastCheck);
    }
};

//! What one call keeps between its steps.
struct Pass {
    // Filled in step by step: the curve check sets the quality range and the temperature window,
    // the second liquid check sets its point flags, and the component check counts the valid
    // components. The steps that follow depend on those results.
    Int set = 0;
    Int stream = 0;  //!< 0: the set has no stream
    Int nL = 0, nC = 0, nV = 0;
    bool fullChecks = false;  //!< the path word is 0
    // The range starts reversed, 1 down to 0, so that the first accepted quality sets both ends.
    // If none is accepted, lowest stays above highest, which the two-phase test in
    // CheckLegacyDataSetInput relies on.
    Real lowestQuality = 1.0;
    Real highestQuality = 0.0;
    Real Tlow = 0.0;      //!< highest temperature of an accepted all-liquid point
    Real Thigh = 1.0e20;  //!< lowest temperature of an accepted all-vapour point
    // Holds 1 at index i - 1 when point i has a usable second liquid, else 0.
    std::array<Int, LegacyPointColumns::kPoints> secondLiquidPoint{};
    Int validComponents = 0;

    // Limits the composition work to points between the liquid and vapour ends of the curve. With
    // Tlow 350 and Thigh 400, temperatures from 349.999 to 400.001 pass; with neither end found,
    // the window runs from about 0 to 1e20 K.
    bool InWindow(Real T) const { return T >= Tlow - kWindowTolerance_K && T <= Thigh + kWindowTolerance_K; }
};

Real InputColumn(Int set, Int line, Int point) {
    return propertyInputStore().StreamDataSetColumns(point, line - 300, set);
}

//! Notes the error count and the log entries before a point's property checks,
//! and drops the point when they raised errors: its entries (and their counts)
//! withdrawn, `dropped` message in their place, 10000 K on its temperature.
class PointDrop {
public:
    // Takes the snapshot that Apply compares with. It has to be built after the point's
    // temperature check and before its property checks, so an error in the temperature itself does
    // not count towards dropping the point.
    explicit PointDrop(RunStatus& status) : status_(status) {
        errors_ = status(kRunErrors);
        entries_ = CountMessageLogEntries(status);
    }
    //! True when the point was dropped.
    bool Apply(const MessageRow& dropped, Int stream, Real& temperature, Real pressure, Int& droppedCount, Int points) {
        // At least one point of the table is kept. With three points two can be dropped, and a
        // third failing one keeps its errors in the log; a single point is not dropped at all.
        if (status_(kRunErrors) <= errors_ || droppedCount >= points - 1) return false;
        // The failed checks' entries go first. Recording the drop message before this cut would
        // remove that message with them.
        CutMessageLogBack(entries_, status_);
        ++droppedCount;
        // Recorded before the shift below, so the message shows the point's real temperature.
        RecordMessage(dropped, status_, stream, 0, 0, 0, temperature, pressure);
        temperature += kDroppedPointShift_K;
        return true;
    }

private:
    RunStatus& status_;
    Int errors_ = 0;
    Int entries_ = 0;
};

// Settles the values that steer the later steps: composition basis, component count and
// non-Newtonian flag. It therefore has to run before the point checks. On a path word other than 0
// just the basis is checked, and the rest stays as the work arrays hold it.
void CheckHeader(Work& w, Pass& p, SetChecker& check) {
    const Input& in = propertyInputStore();
    const Int k = p.set;
    w.CompositionBasisFlag(k) = kMassFractions;
    Real scratch = NotGivenReal;
    // The answer wanted here is the integer, which goes to the flag; the real result lands in
    // `scratch` and is not used.
    check(kOptional, kNone, 304, 5, in.StreamDataSetRows(5, kLine304Row, k), scratch, w.CompositionBasisFlag(k),
          "Mole/Mass Phase Compositions", 0, 1, 3, 3);
    // The input codes 2 and 3 are treated alike from here on.
    if (w.CompositionBasisFlag(k) == 3) w.CompositionBasisFlag(k) = 2;
    if (!p.fullChecks) return;

    check(kOptional, kNone, 304, 4, in.StreamDataSetRows(4, kLine304Row, k), scratch, w.StreamFluidType(k),
          "Stream Type", 0, 0, 8, 8);
    // The count may run from 0 to the capacity unless the previous set belongs to the same stream.
    // Then both limits become that set's count: after a set with 3 components, 3 is the one value
    // inside the limits.
    Real a = 0.0, b = static_cast<Real>(kPhaseComponentMost);
    if (k > 1 && p.stream > 0 && w.SetStream(k - 1) == p.stream)
        a = b = static_cast<Real>(w.PhaseComponentCount(k - 1));
    check(kOptional, kNone, 304, 6, in.StreamDataSetRows(6, kLine304Row, k), scratch, w.PhaseComponentCount(k),
          "No.of Components/phase composn", a, a, b, b);
    Work::MassTransferData& m = w.MassTransfer(k);
    check(kOptional, kDiffusion, 306, 1, InputColumn(k, 306, 1), m.DiffusionCoefficient, "Vapour Diffusion Coefficient",
          1e-9, 1e-7, 1e-4, 1e-3);
    // Stands between the two checks on purpose, since the reference temperature check would
    // replace the outcome of the coefficient.
    if (AcceptedOrWarned(check.status)) m.TransferDataCode = 1;
    check(kOptional, kTemperature, 306, 2, InputColumn(k, 306, 2), m.DiffusionReferenceTemperature,
          "Temperature for Diffusn.Coeff.", 1, 20, 1500, 5000);
    // Every set of a stream takes the non-Newtonian flag of its first set.
    if (check.level > 1 && p.stream > 0) {
        // The stream's word is the inverse of the flag: 0 for non-Newtonian, 1 for Newtonian. It
        // is written at the end of this function by a set of level 0 or 1, so that set must be
        // checked before the stream's later sets.
        w.NonNewtonianFlag(k) = 1 - w.LegacyNonNewtonianWord(p.stream);
        return;
    }
    w.NonNewtonianFlag(k) = 0;
    // One point with both parameters accepted or warned is enough to make the set non-Newtonian.
    // Here the parameters are optional; CheckLiquidPoints checks them again as required once the
    // flag is set.
    for (Int i = 1; i <= p.nL; ++i) {
        check(kOptional, kNone, 318, i, InputColumn(k, 318, i), w.NonNewtonianParameters(i, kPowerLawA, k),
              "non-Newtonian parameter A", 0, 0.001, 1e5, 1e10);
        // Kept in a variable because the check of the exponent overwrites the last outcome.
        const bool first = AcceptedOrWarned(check.status);
        check(kOptional, kNone, 319, i, InputColumn(k, 319, i), w.NonNewtonianParameters(i, kPowerLawN, k),
              "non-Newtonian shear exponent n", 0.1, 0.1, 2, 10);
        if (first && AcceptedOrWarned(check.status)) w.NonNewtonianFlag(k) = 1;
    }
    if (p.stream > 0) w.LegacyNonNewtonianWord(p.stream) = 1 - w.NonNewtonianFlag(k);
}

void CheckLiquidPoints(Work& w, Pass& p, SetChecker& check, const LegacyPointColumns& col) {
    const Int k = p.set;
    const bool nonNewtonian = w.NonNewtonianFlag(k) == 1;
    // Runs across the whole loop, so that PointDrop can keep one point of the table.
    Int dropped = 0;
    for (Int i = 1; i <= p.nL; ++i) {
        check(kRequired, kTemperature, 311, i, col(i, 311), w.LiquidTable(i, kColT, k),
              "Temperature for Liq.Properties", 1, 20, 1500, 5000);
        PointDrop drop(check.status);
        check(kRequired, kDensity, 312, i, col(i, 312), w.LiquidTable(i, kColDensity, k), "Liquid Density", 10, 200,
              3000, 20000);
        check(kRequired, kSpecificHeat, 313, i, col(i, 313), w.LiquidTable(i, kColSpecificHeat, k),
              "Liquid Specific Heat", 0.1, 500, 30000, 1e5);
        if (!nonNewtonian)
            check(kRequired, kViscosity, 314, i, col(i, 314), w.LiquidTable(i, kColViscosity, k),
                  "Liquid Viscosity (dynamic)", 1e-7, 1e-5, 1, 99999);
        check(kRequired, kConductivity, 315, i, col(i, 315), w.LiquidTable(i, kColConductivity, k),
              "Liquid Thermal Conductivity", 1e-4, 0.02, 2, 200);
        check(kOptional, kSurfaceTension, 316, i, col(i, 316), w.LiquidTable(i, kColSurfaceTension, k),
              "Surface Tension", 0, 1e-4, 0.1, 10);
        // These checks come after the snapshot in `drop`, so an error in a power-law parameter can
        // drop the point just as a bad density can.
        if (nonNewtonian) {
            check(kRequired, kNone, 318, i, col(i, 318), w.NonNewtonianParameters(i, kPowerLawA, k),
                  "non-Newtonian parameter A", 0, 0.001, 1e5, 1e10);
            check(kRequired, kNone, 319, i, col(i, 319), w.NonNewtonianParameters(i, kPowerLawN, k),
                  "non-Newtonian shear exponent n", 0.1, 0.1, 2, 10);
            // Carries the row's properties into the power-law calculation and the apparent
            // viscosity back out. Fields not set here stay not given.
            FluidPropertyRecord fluid{FillWith, NotGivenReal};
            fluid(kFluidDensity) = w.LiquidTable(i, kColDensity, k);
            fluid(kFluidSpecificHeat) = w.LiquidTable(i, kColSpecificHeat, k);
            fluid(kFluidViscosity) = w.LiquidTable(i, kColViscosity, k);
            fluid(kFluidConductivity) = w.LiquidTable(i, kColConductivity, k);
            // Needed for the call but not used afterwards; the viscosity in `fluid` is the result
            // taken.
            Real Re = 0.0, Pr = 0.0;
            ComputePowerLawApparentViscosity(kReferenceMassFlux, kReferenceDiameter,
                                             w.NonNewtonianParameters(i, kPowerLawA, k),
                                             w.NonNewtonianParameters(i, kPowerLawN, k), fluid, Re, Pr);
            w.LiquidTable(i, kColViscosity, k) = fluid(kFluidViscosity);
        }
        // Comes last, so that errors from the whole row are counted, including those of the
        // power-law parameters.
        drop.Apply(msg::LiquidPointDropped, p.stream, w.LiquidTable(i, kColT, k), w.LevelPressure(k), dropped, p.nL);
    }
}

// Fills the T-h-x curve and, from its accepted qualities, the quality range and temperature window
// in `p`. These decide later whether the set is two-phase and which points get a composition.
void CheckCurvePoints(Work& w, Pass& p, SetChecker& check, const LegacyPointColumns& col) {
    const Input& in = propertyInputStore();
    const Int k = p.set;
    Work::ThxCurve& cv = w.Curves(k);
    const Int thx = w.ThxCode(k);
    // The code decides what must be present: 1 and 4 need enthalpy, 3 needs quality, 5 needs both
    // and 2 needs neither.
    const Int cH = thx == 1 || thx > 3 ? kRequired : kOptional;
    const Int cX = thx == 3 || thx == 5 ? kRequired : kOptional;
    const Real flow = w.HeatLoadReferenceFlow(k);
    // Heat load limits grow with the flow. A flow of 2 gives an expected range of -2e7 to 2e7 and
    // a permitted one of -2e9 to 2e9.
    const Real EF = 1.0e7 * flow;
    const Real PF = 1.0e9 * flow;
    // Narrows the expected quality for a single-phase set: indicator 0 expects 0 to 0, indicator 1
    // expects 1 to 1, and any other indicator 0 to 1. The permitted range stays 0 to 1.
    const Real qLo = w.SetPhaseIndicator(k) == 1 ? 1.0 : 0.0;
    const Real qHi = w.SetPhaseIndicator(k) == 0 ? 0.0 : 1.0;
    const Int packageItem = check.level == 0 && IsValueGiven(in.StreamDataSetRows(3, kLine304Row, k))
                                ? static_cast<Int>(std::lround(in.StreamDataSetRows(3, kLine304Row, k)))
                                : 0;
    for (Int i = 1; i <= p.nC; ++i) {
        check(kRequired, kTemperature, 321, i, col(i, 321), cv.Temperature(i), "Temperature for T-h-x Data", 1, 20,
              1500, 5000);
        // The composition steps test this copy against the temperature window.
        cv.PointTemperature(i) = cv.Temperature(i);
        if (packageItem == kHeatLoadPackageItem)
            check(cH, kHeatLoad, 310, i, InputColumn(k, 310, i), cv.SpecificEnthalpy(i), "Stream Heat Load", -PF, -EF,
                  EF, PF);
        else if (std::abs(flow - 1.0) > kNoFlowTolerance)
            check(cH, kHeatLoad, 322, i, col(i, 322), cv.SpecificEnthalpy(i), "Stream Heat Load", -PF, -EF, EF, PF);
        else
            check(cH, kEnthalpy, 322, i, col(i, 322), cv.SpecificEnthalpy(i), "Stream Specific Enthalpy", -1e9, -2e7,
                  2e7, 1e9);
        // A quality that merely draws a warning is stored in the curve but does not move the
        // quality range or the window.
        if (check(cX, kNone, 323, i, col(i, 323), cv.Quality(i), "Quality (Vapour Mass Fraction)", 0, qLo, qHi, 1) !=
            kCheckAccepted)
            continue;
        const Real x = cv.Quality(i);
        p.lowestQuality = std::min(p.lowestQuality, x);
        p.highestQuality = std::max(p.highestQuality, x);
        // The window closes in from both sides. All-liquid points at 350 K and 360 K leave Tlow at
        // 360; all-vapour points at 400 K and 410 K leave Thigh at 400.
        if (x < kLiquidQualityLimit) p.Tlow = std::max(p.Tlow, cv.Temperature(i));
        if (x > kVapourQualityLimit) p.Thigh = std::min(p.Thigh, cv.Temperature(i));
    }
}

// Finds out which points have a second liquid: both its mass fraction and its density must be
// accepted, and a warning is not enough. CheckPhaseValues reads the full properties of the flagged
// points later.
void CheckSecondLiquidPoints(Work& w, Pass& p, SetChecker& check) {
    const Int k = p.set;
    w.SecondLiquidFlag(k) = 0;
    w.SecondLiquidPointCount(k) = 0;
    p.secondLiquidPoint.fill(0);
    // Receives the checked density for the test alone; the table value is written in
    // CheckPhaseValues.
    Real density = NotGivenReal;
    for (Int i = 1; i <= std::max(p.nC, p.nL); ++i) {
        if (check(kOptional, kNone, 330, i, InputColumn(k, 330, i), w.SecondLiquidFractionTable(i, k),
                  "2nd Liq.Phase Mass Fraction", 0, 0, 1, 1) != kCheckAccepted)
            continue;
        if (check(kOptional, kDensity, 342, i, InputColumn(k, 342, i), density, "2nd Liq.Density", 10, 10, 10000,
                  10000) != kCheckAccepted)
            continue;
        w.SecondLiquidFlag(k) = 1;
        p.secondLiquidPoint[static_cast<std::size_t>(i - 1)] = 1;
        w.SecondLiquidPointCount(k) += 1;
    }
}

// Fills the vapour table like the liquid one, with one more case: the density column may hold
// compressibility factors. That case is chosen once, from the sign of the first entry, and holds
// for the whole column.
void CheckVapourPoints(Work& w, Pass& p, SetChecker& check, const LegacyPointColumns& col) {
    const Input& in = propertyInputStore();
    const Int k = p.set;
    // A negative first density marks the column as compressibility factors Z,
    // read as -Z; the density is then p M / (Z R T).
    const bool compressibility = p.nV > 0 && p.stream > 0 && IsValueGiven(w.StreamMolecularWeight(p.stream)) &&
                                 w.StreamMolecularWeight(p.stream) > 0.0 && col(1, 332) < 0.0;
    Real F = 0.0;
    if (compressibility) {
        // The part of the density that is the same for all rows, p M / R. At 1e5 Pa and 18
        // kg/kmol, with R near 8314, it is about 216.5; a row with Z 0.9 at 400 K then gets 216.5
        // / 360, or about 0.60 kg/m3. It is formed before the next check can write the stream's
        // weight.
        F = w.LevelPressure(k) * w.StreamMolecularWeight(p.stream) / kGasConstantLegacyCheck;
        check(kRequiredNonZero, kNone, 303, 3, in.StreamDataSetRows(3, kLine303Row, k),
              w.StreamMolecularWeight(p.stream), "Stream Molecular Weight", 2, 2, 1000, 5000);
    }
    Int dropped = 0;
    for (Int i = 1; i <= p.nV; ++i) {
        check(kRequired, kTemperature, 331, i, col(i, 331), w.VapourTable(i, kColT, k),
              "Temperature for Vap.Properties", 1, 20, 1500, 5000);
        PointDrop drop(check.status);
        if (compressibility) {
            Real Z = NotGivenReal;
            // The sign is turned for each row. A positive entry further down the column reaches
            // the check as a negative number, below the permitted 0.01.
            check(kRequired, kNone, 332, i, -col(i, 332), Z, "Vapour Compressibility", 0.01, 0.5, 1.3, 100);
            // Only an accepted or warned factor above 0 at a temperature
            // above 0 gives a density: never a division by 0, never a
            // negative density.
            const Real T = w.VapourTable(i, kColT, k);
            // The outcome tested here is that of the compressibility check just above, so no other
            // check may come between the two.
            w.VapourTable(i, kColDensity, k) =
                AcceptedOrWarned(check.status) && IsValueGiven(Z) && Z > 0.0 && IsValueGiven(T) && T > 0.0
                    ? F / (Z * T)
                    : NotGivenReal;
        } else {
            check(kRequired, kDensity, 332, i, col(i, 332), w.VapourTable(i, kColDensity, k), "Vapour Density", 1e-6,
                  0.001, 1000, 10000);
        }
        check(kRequired, kSpecificHeat, 333, i, col(i, 333), w.VapourTable(i, kColSpecificHeat, k),
              "Vapour Specific Heat", 0.1, 400, 30000, 1e5);
        check(kRequired, kViscosity, 334, i, col(i, 334), w.VapourTable(i, kColViscosity, k), "Vapour Viscosity", 1e-8,
              1e-6, 0.001, 0.01);
        check(kRequired, kConductivity, 335, i, col(i, 335), w.VapourTable(i, kColConductivity, k),
              "Vapour Thermal Conductivity", 1e-4, 0.005, 2, 20);
        drop.Apply(msg::VapourPointDropped, p.stream, w.VapourTable(i, kColT, k), w.LevelPressure(k), dropped, p.nV);
    }
}

//! A single-phase set's stream molecular weight from its phase molecular weight.
void CheckSinglePhaseWeight(Work& w, Pass& p, SetChecker& check) {
    const Int k = p.set;
    // Without a curve the tables stand in for the quality range. Vapour rows alone give 1 to 1,
    // liquid rows alone 0 to 0, and both together 0 to 1, which counts as two-phase. This precedes
    // the return below because the caller needs the range even when no weight is sought.
    if (p.nC == 0) {
        if (p.nV > 0) p.highestQuality = 1.0;
        if (p.nL > 0) p.lowestQuality = 0.0;
    }
    // A weight the stream already has is kept, and a set with a second liquid is left to
    // CheckPhaseValues.
    if (p.stream == 0 || IsValueGiven(w.StreamMolecularWeight(p.stream)) || w.SecondLiquidFlag(k) != 0) return;
    Real weight = NotGivenReal;
    Int outcome = kCheckNotGiven;
    if (p.highestQuality < kLiquidQualityLimit)
        outcome = check(kOptionalScalar, kNone, 327, 1, InputColumn(k, 327, 1), weight, "Liquid Phase Molecular Weight",
                        1.9, 1.9, 1000, 5000);
    else if (p.lowestQuality > kVapourQualityLimit)
        outcome = check(kOptionalScalar, kNone, 328, 1, InputColumn(k, 328, 1), weight, "Vapour Phase Molecular Weight",
                        1.9, 1.9, 1000, 5000);
    // A value that failed its check is not passed on to the stream.
    if ((outcome == kCheckAccepted || outcome == kCheckWarning) && IsValueGiven(weight))
        w.StreamMolecularWeight(p.stream) = weight;
}

// Checks the enthalpy, molecular weight and second liquid values at the curve points. It needs the
// curve and the second liquid flags to be complete, and it resets the codes that
// CheckPhaseComponents and NormalisePhaseFractions use afterwards.
void CheckPhaseValues(Work& w, Pass& p, SetChecker& check) {
    const Int k = p.set;
    Work::ThxCurve& cv = w.Curves(k);
    const bool secondLiquid = w.SecondLiquidFlag(k) != 0;
    // The second liquid's property columns (lines 342 to 346), completed
    // across its own points.
    constexpr Int kSecondColumns = 5;
    std::array<std::vector<Real>, kSecondColumns> second;
    if (secondLiquid) {
        // The gaps are filled in these copies before the point loop starts, because filling one
        // point may need values of later points. The input store keeps its raw values.
        const std::vector<Int> flags(p.secondLiquidPoint.begin(), p.secondLiquidPoint.end());
        for (Int c = 0; c < kSecondColumns; ++c) {
            std::vector<Real>& column = second[static_cast<std::size_t>(c)];
            for (Int q = 1; q <= LegacyPointColumns::kPoints; ++q) column.push_back(InputColumn(k, 342 + c, q));
            Int fills = 0;
            FillFlaggedColumnGaps(flags, column, fills);
        }
    }
    cv.PhaseEnthalpyGiven = kPhaseValuesNone;
    w.MolecularWeightSource(k) = 0;
    cv.PhaseDataCode = w.PhaseComponentCount(k) > 0 ? 1 : 0;
    // Cleared here and set again by CheckPhaseComponents, which must therefore run after this
    // function.
    cv.MolecularWeightCode = 0;
    const Int points = std::min<Int>(std::max(p.nC, w.SecondLiquidPointCount(k)), LegacyPointColumns::kPoints);
    for (Int i = 1; i <= points; ++i) {
        const Real x = cv.Quality(i);
        const Real h = cv.SpecificEnthalpy(i);
        // At a single-phase point the phase enthalpy should equal the curve's own. With h at
        // 250000 the expected range shrinks to 249999 to 250001, while the permitted range stays
        // at 1e9 either way. With a second liquid, a low quality no longer means one liquid, so
        // the liquid range stays wide.
        const bool allLiquid = !secondLiquid && x < kLiquidQualityLimit;
        const bool allVapour = x > kVapourQualityLimit;
        // Any outcome but "not given" sets the flag, so a value that fails its check still marks
        // phase enthalpies as input.
        if (check(kOptional, kEnthalpy, 324, i, InputColumn(k, 324, i), cv.LiquidEnthalpy(i), "Liquid Phase Enthalpy",
                  -1e9, allLiquid ? h - 1.0 : -2e7, allLiquid ? h + 1.0 : 2e7, 1e9) != kCheckNotGiven)
            cv.PhaseEnthalpyGiven = kPhaseValuesGiven;
        if (check(kOptional, kEnthalpy, 325, i, InputColumn(k, 325, i), cv.VapourEnthalpy(i), "Vapour Phase Enthalpy",
                  -1e9, allVapour ? h - 1.0 : -2e7, allVapour ? h + 1.0 : 2e7, 1e9) != kCheckNotGiven)
            cv.PhaseEnthalpyGiven = kPhaseValuesGiven;
        if (check(kOptional, kNone, 327, i, InputColumn(k, 327, i), cv.LiquidMolecularWeight(i),
                  "Liquid Phase Molecular Weight", 1.9, 1.9, 1000, 5000) != kCheckNotGiven)
            w.MolecularWeightSource(k) = 1;
        if (check(kOptional, kNone, 328, i, InputColumn(k, 328, i), cv.VapourMolecularWeight(i),
                  "Vapour Phase Molecular Weight", 1.9, 1.9, 1000, 5000) != kCheckNotGiven)
            w.MolecularWeightSource(k) = 1;
        // Stays 0 at a point without a second liquid, so the phase test below then sees just
        // liquid and vapour.
        Real w2 = 0.0;
        if (secondLiquid && p.secondLiquidPoint[static_cast<std::size_t>(i - 1)] == 1) {
            check(kOptional, kEnthalpy, 326, i, InputColumn(k, 326, i), w.SecondLiquidEnthalpy(i, k),
                  "2nd Liquid Phase Enthalpy", -1e9, -2e7, 2e7, 1e9);
            check(kOptional, kNone, 329, i, InputColumn(k, 329, i), w.SecondLiquidMolecularWeight(i, k),
                  "2nd Liq.Phase Molecular Weight", 1.9, 1.9, 1000, 5000);
            // The first pass took this fraction as optional; at a flagged point it is now required
            // and expected to stay at or below 0.99.
            check(kRequired, kNone, 330, i, InputColumn(k, 330, i), w.SecondLiquidFractionTable(i, k),
                  "2nd Liq.Phase Mass Fraction", 0, 0, 0.99, 1);
            w.SecondLiquidTable(i, kColT, k) = cv.Temperature(i);
            const auto value = [&](Int c) {
                return second[static_cast<std::size_t>(c)][static_cast<std::size_t>(i - 1)];
            };
            check(kRequired, kDensity, 342, i, value(0), w.SecondLiquidTable(i, kColDensity, k), "2nd Liq.Density", 10,
                  200, 3000, 10000);
            check(kRequired, kSpecificHeat, 343, i, value(1), w.SecondLiquidTable(i, kColSpecificHeat, k),
                  "2nd Liq.Specific Heat", 0.1, 500, 30000, 1e5);
            check(kRequired, kViscosity, 344, i, value(2), w.SecondLiquidTable(i, kColViscosity, k),
                  "2nd Liq.Viscosity (dynamic)", 1e-7, 1e-5, 1, 99999);
            check(kRequired, kConductivity, 345, i, value(3), w.SecondLiquidTable(i, kColConductivity, k),
                  "2nd Liq.Thermal Conductivity", 1e-4, 0.02, 2, 200);
            check(kOptional, kSurfaceTension, 346, i, value(4), w.SecondLiquidTable(i, kColSurfaceTension, k),
                  "2nd Liq.Surface Tension", 0, 1e-4, 0.1, 10);
            if (IsValueGiven(w.SecondLiquidFractionTable(i, k))) w2 = w.SecondLiquidFractionTable(i, k);
        } else {
            // Row i still gets a temperature, but one far above the curve, which sets it apart
            // from rows with real second liquid data.
            w.SecondLiquidTable(i, kColT, k) = cv.Temperature(i) + kDroppedPointShift_K;
        }
        // A stream without a molecular weight takes the phase molecular weight
        // of a point that is all one phase (a later phase wins).
        if (p.stream > 0 && !IsValueGiven(w.StreamMolecularWeight(p.stream))) {
            // With quality 0 and no second liquid the liquid share is 1, so the liquid weight is
            // taken; with quality 0.3 and a second liquid share of 0.7 no phase qualifies. The
            // first point that yields a weight settles it, as the test above then fails for later
            // points.
            Real weight = NotGivenReal;
            if (1.0 - x - w2 > kSinglePhaseFraction && IsValueGiven(cv.LiquidMolecularWeight(i)))
                weight = cv.LiquidMolecularWeight(i);
            if (x > kSinglePhaseFraction && IsValueGiven(cv.VapourMolecularWeight(i)))
                weight = cv.VapourMolecularWeight(i);
            if (w2 > kSinglePhaseFraction && IsValueGiven(w.SecondLiquidMolecularWeight(i, k)))
                weight = w.SecondLiquidMolecularWeight(i, k);
            if (IsValueGiven(weight)) w.StreamMolecularWeight(p.stream) = weight;
        }
    }
    // The phase view of the curve holds the points that carry phase values.
    if (cv.PhaseEnthalpyGiven == kPhaseValuesGiven || w.MolecularWeightSource(k) == 1) cv.PointCount = p.nC;
}

//! Sums of one phase's fractions at one curve point: the fractions, and the
//! quotients by (mass basis) or the products with (mole basis) the components'
//! molecular weights.
struct FractionSums {
    Real fractions = 0.0;
    Real weighted = 0.0;
};

// One entry per curve point. The component loop is the outer one, so a point's sums build up over
// several passes and must outlive each of them.
struct PointSums {
    std::array<FractionSums, 2> phase{};  //!< liquid, vapour
};

// Checks the component records and the fractions in both phases, and adds up the sums that
// NormalisePhaseFractions divides by. The basis and count come from CheckHeader, the window from
// CheckCurvePoints.
void CheckPhaseComponents(Work& w, Pass& p, SetChecker& check, std::vector<PointSums>& sums) {
    const Input& in = propertyInputStore();
    const Int k = p.set;
    Work::ThxCurve& cv = w.Curves(k);
    const bool massBasis = w.CompositionBasisFlag(k) == kMassFractions;
    // Keeps the loops inside the component records whatever count the work array holds.
    const Int count = std::clamp<Int>(w.PhaseComponentCount(k), 0, kPhaseComponentMost);
    // The curve's component records are the phase components.
    cv.ComponentCount = count;
    p.validComponents = 0;
    for (Int c = 1; c <= count; ++c) {
        const auto record = [&](Int value) { return in.Line350Rows(value, c, k); };
        const bool identified = check(kOptional, kNone, 350, kComponentIdentifier, record(kComponentIdentifier),
                                      cv.CurveComponent(kComponentIdentifier, c), "Identifier for Phase Component", 1,
                                      1, 40, 40) == kCheckAccepted;
        // On a mass basis a fraction is divided by the molecular weight, so a component without an
        // accepted identifier has to bring its own. An identified one can get it from the lookup
        // below.
        const Int cM = massBasis && !identified && p.fullChecks ? kRequired : kOptional;
        check(cM, kNone, 350, kComponentWeight, record(kComponentWeight), cv.CurveComponent(kComponentWeight, c),
              "Molecular wt. /phase component", 1.9, 1.9, 1000, 5000);
        // Reads the outcome of the weight check, so it must stay ahead of the critical temperature
        // check. A component counts as valid when its identifier is accepted and its weight is
        // accepted or warned.
        if (identified && AcceptedOrWarned(check.status)) ++p.validComponents;
        check(kOptional, kTemperature, 350, kComponentCriticalT, record(kComponentCriticalT),
              cv.CurveComponent(kComponentCriticalT, c), "Critical Temp./phase component", 5, 50, 750, 1e5);
        check(kOptional, kPressure, 350, kComponentCriticalP, record(kComponentCriticalP),
              cv.CurveComponent(kComponentCriticalP, c), "Crit.Pressure /phase component", 2e5, 1e6, 3e7, 1e9);
        check(kOptional, kNone, 350, kComponentDiffusion, record(kComponentDiffusion),
              cv.CurveComponent(kComponentDiffusion, c), "Diffusion Parm/phase component", 0.1, 2, 300, 10000);
        if (!p.fullChecks) continue;

        const Real identifier = cv.CurveComponent(kComponentIdentifier, c);
        // An identifier that is not given becomes 0, which the range test below rejects, so no
        // request is made for it.
        const Int code = IsValueGiven(identifier) ? static_cast<Int>(std::lround(identifier)) : 0;
        if (code >= 1 && code <= kLastComponentIdentifier) {
            // Only an answer the interface reports as a success replaces the
            // component's constants.
            Zak40Access access;
            Zak40Answer answer;
            Int status = 0;
            access.Request(kZak40ComponentConstants, 0.0, code, answer, status);
            if (status <= kZak40Success) {
                cv.CurveComponent(kComponentWeight, c) = answer.constants(kZak40MolecularWeightWord);
                cv.CurveComponent(kComponentCriticalT, c) = answer.constants(kZak40CriticalTemperatureWord);
                cv.CurveComponent(kComponentCriticalP, c) = answer.constants(kZak40CriticalPressureWord);
            }
        }
        // Taken after the lookup, so that a weight it supplied is the one used in the sums.
        const Real M = cv.CurveComponent(kComponentWeight, c);
        const bool weightKnown = IsValueGiven(M) && M > 0.0;
        const auto& table = in.StreamDataSetCompositions;
        for (Int i = 1; i <= p.nC; ++i) {
            // A point outside the window keeps its composition fields untouched and its sums at 0.
            // NormalisePhaseFractions applies the same test, so it skips the same points.
            if (!p.InWindow(cv.PointTemperature(i))) continue;
            Real& xL = cv.LiquidComposition(i, c);
            Real& xV = cv.VapourComposition(i, c);
            // Cleared before the checks and written through the references, so the curve does not
            // keep a fraction from earlier use.
            xL = NotGivenReal;
            xV = NotGivenReal;
            check(1, kNone, 350 + c, i, table(kLiquidPhase, c, i, k), xL, "Liq.Phase Component Fraction", 0,
                  kLeastExpectedFraction, kMostExpectedFraction, 1);
            check(1, kNone, 370 + c, i, table(kVapourPhase, c, i, k), xV, "Vap.Phase Component Fraction", 0,
                  kLeastExpectedFraction, kMostExpectedFraction, 1);
            PointSums& s = sums[static_cast<std::size_t>(i - 1)];
            for (Int phase = 0; phase < 2; ++phase) {
                const Real x = phase == 0 ? xL : xV;
                if (!IsValueGiven(x)) continue;
                FractionSums& f = s.phase[static_cast<std::size_t>(phase)];
                // On a mass basis, 0.5 of weight 18 and 0.5 of weight 44 give a fraction sum of 1
                // and a weighted sum of 0.02778 + 0.01136 = 0.03914.
                f.fractions += x;
                if (weightKnown) f.weighted += massBasis ? x / M : x * M;
            }
        }
    }
    // The code is set when the whole list is valid; one component short leaves it 0, and the phase
    // molecular weights are then neither filled in nor compared.
    if (p.validComponents > 0 && p.validComponents == count) cv.MolecularWeightCode = 1;
}

//! Normalises the phase fractions to mole fractions and compares the phase
//! molecular weights with those of the composition.
void NormalisePhaseFractions(PropertyPrintContext& context, Work& w, Pass& p, std::vector<PointSums>& sums,
                             RunStatus& status) {
    const Int k = p.set;
    Work::ThxCurve& cv = w.Curves(k);
    const bool massBasis = w.CompositionBasisFlag(k) == kMassFractions;
    const Int count = cv.ComponentCount;
    for (Int i = 1; i <= p.nC; ++i) {
        const Real T = cv.PointTemperature(i);
        if (!p.InWindow(T)) continue;
        // Starts as not given, so a phase that cannot be normalised is passed over in the weight
        // comparison.
        std::array<Real, 2> computed{NotGivenReal, NotGivenReal};
        for (Int phase = 0; phase < 2; ++phase) {
            const FractionSums& f = sums[static_cast<std::size_t>(i - 1)].phase[static_cast<std::size_t>(phase)];
            const std::string_view tag = phase == 0 ? " LIQ." : " VAP.";
            // This reports and does not decide: normalising goes on below either way. A sum of 0
            // is reported too, before the phase is skipped.
            if (std::abs(f.fractions - 1.0) > kFractionSumTolerance) {
                const std::array<Real, 1> reals{f.fractions};
                WritePropertyPackageMessage(context, msg::CompositionNormalised, p.stream, T, tag, {}, reals, status);
            }
            // A point whose sum is 0 cannot be normalised: its fractions stay
            // as given, and it gives no phase molecular weight.
            const Real denominator = massBasis ? f.weighted : f.fractions;
            if (denominator == 0.0) continue;
            for (Int c = 1; c <= count; ++c) {
                Real& x = phase == 0 ? cv.LiquidComposition(i, c) : cv.VapourComposition(i, c);
                const Real M = cv.CurveComponent(kComponentWeight, c);
                if (!IsValueGiven(x)) continue;
                if (!massBasis)
                    x /= denominator;
                else if (IsValueGiven(M) && M > 0.0)
                    x = x / M / denominator;
            }
            // The mean weight of the phase. The mass example gives 1 / 0.03914 = 25.5. On a mole
            // basis, 0.6 of 18 and 0.6 of 44 give 37.2 / 1.2 = 31, so a sum other than 1 cancels
            // out.
            computed[static_cast<std::size_t>(phase)] =
                massBasis ? f.fractions / denominator : f.weighted / denominator;
        }
        if (cv.MolecularWeightCode == 0) continue;
        for (Int phase = 0; phase < 2; ++phase) {
            const Real weight = computed[static_cast<std::size_t>(phase)];
            if (!IsValueGiven(weight)) continue;
            Real& given = phase == 0 ? cv.LiquidMolecularWeight(i) : cv.VapourMolecularWeight(i);
            const Real limit = phase == 0 ? kLiquidWeightTolerance : kVapourWeightTolerance;
            // A missing phase weight is filled from the composition. A given one is kept even when
            // it differs, and just the message is written: 25.2 against 25.5 passes for the liquid
            // but is reported for the vapour.
            if (!IsValueGiven(given)) {
                given = weight;
            } else if (std::abs(given - weight) > limit) {
                const std::array<Real, 2> reals{given, weight};
                WritePropertyPackageMessage(context, msg::MolecularWeightDiffers, p.stream, T,
                                            phase == 0 ? " LIQ." : " VAP.", {}, reals, status);
            }
        }
    }
}

void CompareComponentCounts(PropertyPrintContext& context, Work& w, Pass& p, RunStatus& status) {
    const Int k = p.set;
    const Int count = w.PhaseComponentCount(k);
    const Int records = propertyInputStore().Line350Count(k);
    if ((p.validComponents != 0 || records != 0) && (p.validComponents != count || records != count)) {
        const std::array<Int, 3> integers{count, records, p.validComponents};
        WritePropertyPackageMessage(context, msg::ComponentCountMismatch, p.stream, 0.0, "     ", integers, {}, status);
    }
}

//! A set of a stream without phase-component records takes those of the
//! stream's previous set.
void CopyPreviousComponentRecords(Work& w, Pass& p) {
    // Unlike the checks, this writes to the input store itself.
    Input& in = propertyInputStore();
    const Int k = p.set;
    // The k <= 1 test comes first because the later conditions look at set k - 1.
    if (k <= 1 || in.Line350Count(k) != 0 || w.SetStream(k - 1) != p.stream || in.Line350Count(k - 1) <= 0) return;
    const Int count = std::clamp<Int>(w.PhaseComponentCount(k), 0, kPhaseComponentMost);
    for (Int c = 1; c <= count; ++c)
        for (Int value = 1; value <= kCopiedRecordValues; ++value)
            in.Line350Rows(value, c, k) = in.Line350Rows(value, c, k - 1);
}

}  // namespace

// Runs the checks of one set in a fixed order, passing results along in `p` and the work arrays.
// The stream must already be assigned to the set, and a stream's sets are expected in rising
// order, since later ones read the component count and non-Newtonian word of earlier ones. A set
// number outside the table returns without a change.
void CheckLegacyDataSetInput(PropertyPrintContext& context, Int set, Int level, Int nL, Int nC, Int nV,
                             LegacyPointColumns& columns, RunStatus& runStatus) {
    if (set < 1 || set > Work::DataSets) return;
    Work& w = propertyWorkArrays();
    Pass p;
    p.set = set;
    const Int stream = w.SetStream(set);
    // A stream number outside its table becomes 0, and the steps below test for 0 before they
    // touch the stream's arrays.
    p.stream = stream >= 1 && stream <= Work::Streams ? stream : 0;
    // The tables hold 24 points: counts beyond them are cut to them.
    p.nL = std::clamp<Int>(nL, 0, LegacyPointColumns::kPoints);
    p.nC = std::clamp<Int>(nC, 0, LegacyPointColumns::kPoints);
    p.nV = std::clamp<Int>(nV, 0, LegacyPointColumns::kPoints);
    p.fullChecks = propertyPackageModes.PropertyInputPath == kFullCheckPath;
    SetChecker check{context, p.stream, level, runStatus};
    // Must be in place before the first check, since the inputs of this set are to be read in its
    // own unit system.
    check.context(kContextUnitSystem) = propertyInputStore().StreamDataSetUnitCodes(set);

    CheckHeader(w, p, check);
    CheckLiquidPoints(w, p, check, columns);
    CheckCurvePoints(w, p, check, columns);
    CheckSecondLiquidPoints(w, p, check);
    CheckVapourPoints(w, p, check, columns);
    CheckSinglePhaseWeight(w, p, check);
    // True when the set has a second liquid or its qualities are not confined to one phase. A
    // range of 0 to 1 passes; 0 to 0, 1 to 1 and the reversed start range do not.
    const bool phaseValues =
        w.SecondLiquidFlag(set) != 0 || (p.highestQuality >= kLiquidQualityLimit &&
                                         p.lowestQuality <= kVapourQualityLimit && p.lowestQuality <= p.highestQuality);
    // Starts with zero sums for 24 points, filled by CheckPhaseComponents and read by
    // NormalisePhaseFractions.
    std::vector<PointSums> sums(static_cast<std::size_t>(LegacyPointColumns::kPoints));
    if (phaseValues) {
        CheckPhaseValues(w, p, check);
        CheckPhaseComponents(w, p, check, sums);
    }
    // On the other paths the set ends here: fractions are not normalised, component counts not
    // compared and records not copied.
    if (!p.fullChecks) return;
    if (phaseValues) NormalisePhaseFractions(check.context, w, p, sums, runStatus);
    CompareComponentCounts(check.context, w, p, runStatus);
    CopyPreviousComponentRecords(w, p);
}

}  // namespace pf
