#pragma once
// A stream whose data sets were given as tables (T-h-x points with the phase
// compositions at each point) as its own equilibrium model: the data sets
// (levels) that bracket a pressure, the key points of each level moved to that
// pressure, and from them the K-values, phase compositions, phase fractions
// and states of the stream at any pressure. The equilibrium driver hands the
// stream's negative number to the flash and the bubble and dew searches as
// their VLE method, so that ComputeKValues reads these tables.
//
// Tables come from the data set input store: per stream its data sets, the
// composition count, the level mode (1: several levels to interpolate
// between), the feed and which composition components it holds; per set its
// pressure, phase code, points, bubble and dew point with whether the input
// gave them, second-liquid flag, T-h-x points, phase mole fractions and
// molecular weights, second-liquid mass fraction, the three composition
// tables and the key points. A draw-off stream (slot kind not 0, a parent)
// reads its parent's sets. Nothing here logs a message. Every index read is
// held within its table: points 1..26, composition components 1..50,
// streams 1..20, data sets 1..40.

#include "properties/equilibrium/KValueSources.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Elements of a query (and of a level's first and last key state).
inline constexpr Int kQueryPressure = 1;     //!< [Pa]; negative: interpolate between levels
inline constexpr Int kQueryTemperature = 2;  //!< [K]
inline constexpr Int kQueryEnthalpy = 3;     //!< [J/kg]
inline constexpr Int kQueryQuality = 4;      //!< vapour mass fraction
//! The query variable: what is given (query element variable + 1), beside
//! kQueryGivenTemperature; 4 and 5 ask for the bubble and the dew point.
inline constexpr Int kQueryGivenEnthalpy = 2;
inline constexpr Int kQueryGivenQuality = 3;
inline constexpr Int kQueryBubblePoint = 4;
inline constexpr Int kQueryDewPoint = 5;

//! Level modes of FindBracketingLevels.
inline constexpr Int kReadOneLevel = 1;
inline constexpr Int kInterpolateLevels = 2;

//! How near [query units] a query may lie outside the key points and still
//! count as two-phase, by query element: 1 Pa, 0.01 K, 1 J/kg, 1e-4.
inline constexpr Real kInputTableTolerances[4] = {1.0, 0.01, 1.0, 1.0e-4};

//! The first and last key point of the levels at the query pressure:
//! pressure, temperature, specific enthalpy and quality.
using LevelKeyState = RealArray1<4>;
//! (level 1..2, quantity 1..3): what a level's reading is moved by.
using LevelShifts = RealArray2<2, 3>;
//! (end 1..2, level 1..2): the first and last point to read in each level; 0 no point.
using LevelPointRanges = IntArray2<2, 2>;
//! Liquid, vapour and second liquid.
using PhaseTriple = RealArray1<3>;
using CompositionReals = RealArray1<kCompositionComponents>;
//! The state completed by ComputeStateFromInputTables and its slopes d(T,h,x)/d(given).
using InputTableSlopes = RealArray1<3>;

//! The data sets lower <= upper of |stream| that bracket |pressure_Pa| and the
//! level mode: 1 (one level, lower = upper = the stream's first set) for a
//! pressure within 0.001 Pa of 0, or a positive one on a stream whose level
//! mode is not 1; else 2 (between levels). Beyond the first set the first two
//! are used, beyond the last the last alone. Of two sets of which exactly one
//! has no bubble point, the other serves alone; so does the lower of two sets
//! not at two distinct positive pressures. A positive stream that is a
//! draw-off reads its parent. A stream outside 1..20 (or whose parent is), or
//! without data sets within 1..40, gives lower = upper = 0.
void FindBracketingLevels(Int stream, Real pressure_Pa, Int& lower, Int& upper, Int& levelMode);

//! Moves the first and last key point of the levels lower and upper (1..40)
//! to the query pressure (along ln p in level mode 2) and gives, per level,
//! the shift of the query's variable and the point range to read. Variables
//! 4 and 5 (bubble and dew point) read each level at its own bubble (dew)
//! point. A level without key points reads all its points unshifted, with
//! first and last 0.
void InterpolateTableBetweenLevels(Int variable, Int lower, Int upper, Int levelMode, const InputTableQuery& query,
                                   LevelKeyState& first, LevelKeyState& last, LevelShifts& shift,
                                   LevelPointRanges& range);

//! The phase mole fractions and molecular weights (liquid, vapour, second
//! liquid) and the second-liquid mass fraction of the stream at the query,
//! variable 1 to 3. Outputs a level does not compute keep 1e-20 (the mass
//! fraction 0); method: InterpolateTable1D's (0 or 1: the tables hold no slopes).
void InterpolatePhaseFractions(Int stream, Int method, Int variable, const InputTableQuery& query,
                               PhaseTriple& phaseMoleFractions, PhaseTriple& phaseMolecularWeights,
                               Real& secondLiquidMassFraction);

//! The liquid x, vapour y and second-liquid x2 mole fractions of the stream's
//! composition components at the query (variable 1 to 3), each normalised
//! when its sum exceeds 1e-10, with the phase values of
//! InterpolatePhaseFractions and the stream's composition count. Below the
//! first key point (by more than its tolerance) the liquid is the feed, above
//! the last the vapour. status is not written.
void InterpolatePhaseCompositions(Int stream, Int method, Int variable, const InputTableQuery& query,
                                  CompositionReals& x, CompositionReals& y, CompositionReals& x2,
                                  PhaseTriple& phaseMoleFractions, PhaseTriple& phaseMolecularWeights,
                                  Real& secondLiquidMassFraction, Int& componentCount, Int& status);

//! Completes `state` (query layout) in place: variable 4 and 5 the bubble and
//! dew state at its pressure, 1 to 3 the other two of T, h, x from the given
//! one with their slopes against it. A level read at one point gives that
//! point's values with slopes 0. State element 1 becomes its magnitude.
void ComputeStateFromInputTables(Int stream, Int method, Int variable, InputTableQuery& state,
                                 InputTableSlopes& slopes);

//! Modes of ComputeEquilibriumFromInputTables.
inline constexpr Int kEquilibriumFeed = 0;
inline constexpr Int kEquilibriumFlash = 1;
inline constexpr Int kEquilibriumBubble = 2;
inline constexpr Int kEquilibriumDew = 3;

//! The equilibrium of stream 1..20 from its own tables: the interpolated
//! phase compositions and values at the query, then by mode the feed into z
//! (0), an isothermal flash of z at the query's T and p (1: x, y and the
//! phase mole fractions of liquid and vapour from the flash), or the bubble
//! (2) or dew (3) temperature of x (y) from the query's temperature, written
//! back into the query. status: the code of the flash or search (0 in mode 0),
//! 3 when the stream's composition components exceed the 20 the equilibrium
//! routines hold.
void ComputeEquilibriumFromInputTables(Int stream, Int mode, Int method, Int variable, InputTableQuery& query,
                                       CompositionReals& z, CompositionReals& x, CompositionReals& y,
                                       CompositionReals& x2, PhaseTriple& phaseMoleFractions,
                                       PhaseTriple& phaseMolecularWeights, Real& secondLiquidMassFraction, Int& status);

}  // namespace pf
