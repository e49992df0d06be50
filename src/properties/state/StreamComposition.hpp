#pragma once
// Questions about a stream's property data besides its phase properties: the
// phase code and fluid type of its data, the pressures of its first and last
// pressure level, its temperature limits, and sums over its composition
// (non-condensing part, water, carbon dioxide, mean molecular weight of the
// non-condensing part). The composition sums come from the stored input of the
// data set input store when a stream there has components, else from the
// property work arrays. Nothing is logged and nothing counted; the answers are
// meaningful from the end of the property package to the end of the run.

#include <span>

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! One answer per stream 1..20 (modes 6 and 7 use entries 1 and 2).
using StreamIntAnswers = IntArray1<20>;
using StreamRealAnswers = RealArray1<20>;

//! Modes of `QueryStreamComposition` (their negatives where named ask for mole
//! instead of mass fractions, or for the other value of a pair).
inline constexpr Int kQueryTwoPhaseFlag = 1;           //!< int: 1 when one of the stream's sets is two-phase
inline constexpr Int kQueryNonCondensingFraction = 2;  //!< real: mass (-2 mole) fraction of the non-condensing part
inline constexpr Int kQueryWaterFraction = 3;          //!< real: mass (-3 mole) fraction of water
inline constexpr Int kQueryPhaseIndicator = 4;         //!< int: phase indicator of the first set, -1 no sets
//! int: a coverage code of the first set against the temperatures in realOut(1), realOut(2).
inline constexpr Int kQueryTemperatureCoverage = 5;
inline constexpr Int kQueryTemperatureLimits = 6;      //!< realOut(1), (2): lowest lower, highest upper limit [K]
inline constexpr Int kQueryLevelPressures = 7;         //!< first and last level's pressure [Pa] and dependence code
inline constexpr Int kQueryFluidType = 8;              //!< int: fluid type of the first set, 0 no sets
inline constexpr Int kQueryCarbonDioxideFraction = 9;  //!< real: mass (-9 mole) fraction of carbon dioxide
//! real: mean molecular weight of the non-condensing part [kg/kmol].
inline constexpr Int kQueryNonCondensingMolecularWeight = 10;
//! real: the vapour check's pair of the first set: first value (-11 the second).
inline constexpr Int kQueryVapourCheckPair = 11;
//! real: the vapour check's single value x its first pair value / the stream's
//! molecular weight (-12: the single value alone). The stored path answers
//! 11 with a liquid-phase count code and 12 with the phase-composition input code.
inline constexpr Int kQueryVapourCheckValue = 12;

//! The answer of `mode` for streams 1..n (n at most 20), or for the one stream
//! `stream` in modes 6 and 7. A stream without data sets answers -1 in mode 4
//! and 0 in the other set modes; a stream without components 0 in the
//! composition modes. Mode 5 reads realOut(1) and (2) and writes no real.
void QueryStreamComposition(Int mode, Int n, Int stream, StreamIntAnswers& intOut, StreamRealAnswers& realOut);

//! The composition sums of modes 2, -2, 3, -3, 10, 11 and 12 for streams 1..n
//! from the data set input store; count gets the number of those streams
//! without stored components, whose answers are 0.
void QueryStoredStreamComposition(Int mode, Int n, StreamRealAnswers& realOut, Int& count);

//! Kinds of `FetchStreamComponentColumn` (any other kind from 1 to 12 is the
//! stored component value of that number).
inline constexpr Int kColumnPhaseCodes = 0;
inline constexpr Int kColumnMassFractions = 1;
inline constexpr Int kColumnMolecularWeights = 2;
inline constexpr Int kColumnMoleFractions = 7;

//! Copies the first `count` entries (at most 50 and the size of values) of one
//! stored per-component column of `stream` into values. status 0, or 1 when
//! the stream's count of components that hold the column differs from its
//! component count (also for a stream or kind outside the store: nothing is
//! copied then).
void FetchStreamComponentColumn(Int stream, Int kind, Int count, std::span<Real> values, Int& status);

}  // namespace pf
