#pragma once
// The phase properties of a stream at a temperature and pressure: density,
// specific heat, viscosity, thermal conductivity and surface tension of its
// liquid, second liquid or vapour, read from the phase property tables of the
// stream's data sets (one per pressure level) in the property work arrays.
// Each of the two levels that bracket the pressure is read in temperature,
// and the two are blended linearly in pressure; a stream that forms two
// immiscible liquids is given one effective liquid mixed from both.
//
// Units are SI: T [K], p [Pa], density [kg/m3], specific heat [J/(kg K)],
// viscosity [Pa s], conductivity [W/(m K)], surface tension [N/m]. None of
// these routines logs a message or counts in a run status, except the report
// of the two-liquid viscosity warnings; missing data come back as a status.

#include "stores/PhaseCodes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The liquid range of `LocatePressureLevels` without checking for tables.
inline constexpr Int kLevelsLiquidUnchecked = 4;

//! Statuses of `EvaluateStreamProperties` and `LocatePressureLevels`.
inline constexpr Int kPropertiesFound = 0;
inline constexpr Int kVapourFromLiquidTables = 1;  //!< no vapour table at the levels: liquid values
inline constexpr Int kLiquidFromVapourTables = 2;  //!< no liquid table at the levels: vapour values
inline constexpr Int kNoPhaseTables = 3;           //!< neither phase has tables: nothing evaluated

//! Statuses of `GetDataSetPointProperties`.
inline constexpr Int kPointAtTableTemperature = 0;
inline constexpr Int kPointNearestTablePoint = 1;
inline constexpr Int kPointNoTable = 2;

//! Positions of a phase value record and of the want flags (1 = wanted):
//! density, specific heat, viscosity, conductivity, the fifth value (surface
//! tension of a liquid, dcp/dT [J/(kg K2)] of the vapour), and in the record
//! the phase's mass fraction in the stream.
inline constexpr Int kValueDensity = 1;
inline constexpr Int kValueSpecificHeat = 2;
inline constexpr Int kValueViscosity = 3;
inline constexpr Int kValueConductivity = 4;
inline constexpr Int kValueFifth = 5;
inline constexpr Int kValueFraction = 6;
using PhaseValueRecord = RealArray1<6>;
using PropertyWants = IntArray1<5>;

//! A stream's phase properties at T and |p|; the sign of p goes to the stream
//! state of a two-liquid stream (negative: the levels moved along ln p). method
//! 0 reads the tables with straight lines (viscosity of a liquid in its
//! logarithm), any other value is `InterpolateTable1D`'s method. A result is
//! written only where its want flag is 1; density is always evaluated but given
//! back as passed when not wanted. For the vapour the fifth result is dcp/dT.
//! status: see kPropertiesFound and after; with kNoPhaseTables (a stream
//! without data sets included) every result keeps the caller's value.
void EvaluateStreamProperties(Int stream, Int method, Int phase, Real T, Real p, Int wantDensity, Int wantSpecificHeat,
                              Int wantViscosity, Int wantConductivity, Int wantSurfaceTension, Real& density,
                              Real& specificHeat, Real& viscosity, Real& conductivity, Real& surfaceTension,
                              Int& status);

//! The two data sets of the stream that bracket |p| (equal when one serves),
//! within its liquid range (phase 1 and 4), vapour range (2) or all its sets
//! (other). A phase whose tables the levels lack is switched once to the other
//! (status 2 or 1, phase rewritten); when that has none either, status 3 and the
//! levels 0. For other phases a set with a bubble point is kept beside one
//! without. status is written only on a switch or a failure.
void LocatePressureLevels(Int stream, Real p, Int& phase, Int& level1, Int& level2, Int& status);

//! The tables a data-set interpolation reads: the liquid and vapour point
//! counts of each data set, the level pressures [Pa] and the liquid and vapour
//! tables. They are whole-store arrays, so that the second liquid's counts and
//! tables can stand in for the first's. A view: its members refer to the
//! caller's words.
struct DataSetTables {
    const IntArray1<PropertyWorkArrays::DataSets>& liquidCounts;
    const IntArray1<PropertyWorkArrays::DataSets>& vapourCounts;
    const RealArray1<PropertyWorkArrays::DataSets>& levelPressures;
    const RealArray3<PropertyWorkArrays::TablePoints, PropertyWorkArrays::LiquidColumns, PropertyWorkArrays::DataSets>&
        liquidTables;
    const RealArray3<PropertyWorkArrays::TablePoints, PropertyWorkArrays::VapourColumns, PropertyWorkArrays::DataSets>&
        vapourTables;
};

//! Reads `tables` at level1 and level2 (phase 1 the liquid tables, 2 the
//! vapour tables) at T and blends them linearly in pAbs. A set with no points
//! in the counts given contributes nothing: its pass leaves the results as
//! they stand.
void InterpolateDataSetProperties(Int stream, Int method, Int phase, Real T, Real pAbs, const PropertyWants& wants,
                                  Int level1, Int level2, const DataSetTables& tables, Real& density,
                                  Real& specificHeat, Real& viscosity, Real& conductivity, Real& surfaceTension);

//! One effective liquid from two: density and conductivity and surface tension
//! by volume, specific heat by mass, viscosity by the stream's two-liquid model
//! (0 and 5: model 1, or model 4 for stream 1 with more than 1 % vapour). A
//! mixed viscosity above 1.5 times the more viscous liquid's, or one near phase
//! inversion, widens the stream's warning ranges. method and p are not used.
void MixSecondLiquidPhase(Int stream, Int method, Real T, Real p, const PhaseValueRecord& first,
                          const PhaseValueRecord& second, const PropertyWants& wants, Real& density, Real& specificHeat,
                          Real& viscosity, Real& conductivity, Real& surfaceTension);

//! As `MixSecondLiquidPhase` with the simple viscosity rule (no band, no warnings).
void MixTwoLiquidPhasesBasic(Int stream, Int method, Real T, Real p, const PhaseValueRecord& first,
                             const PhaseValueRecord& second, const PropertyWants& wants, Real& density,
                             Real& specificHeat, Real& viscosity, Real& conductivity, Real& surfaceTension);

//! The phase values at curve point `point` of data set `set` of `stream`,
//! phase 1 liquid (mixed with a second liquid where the set has one) or 2
//! vapour, from the nearest table point; value 6 is the phase's mass fraction
//! there. Values not wanted, and all of them without a table, are NotGivenReal.
void GetDataSetPointProperties(Int stream, Int point, Int set, Int phase, const PropertyWants& wants,
                               PhaseValueRecord& values, Int& status);

//! 0 clears the two-liquid viscosity warnings of every stream; n > 0 logs those
//! of streams 1 to n (warnings 876 and 877 with the temperature range).
void ReportTwoLiquidViscosityWarnings(Int streamCount, RunStatus& status);

}  // namespace pf
