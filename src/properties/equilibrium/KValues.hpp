#pragma once
// The equilibrium ratios K_i = y_i/x_i of a stream's components at a
// temperature and pressure, by the data set's VLE method code: the SRK
// equation of state (1), the K-values passed in (6), the input phase
// composition tables of stream n (-n), a two-component system from
// saturation lines (-100), and Raoult's law with the component vapour
// pressures for every other code. The bubble and dew searches and the flash
// call it in their inner loops: it allocates nothing and logs nothing.

#include "properties/components/SrkEquationOfState.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The VLE method codes with a K-value rule of their own.
inline constexpr Int kVleRaoult = 0;
inline constexpr Int kVleSrk = 1;
inline constexpr Int kVleKeepKValues = 6;
inline constexpr Int kVlePureSaturationLines = -100;

//! The K-value of a component that stays in the vapour, and of a
//! non-condensable one of a two-component system from saturation lines.
inline constexpr Real kNonCondensingKValue = 1.0e20;
inline constexpr Real kNonCondensableSaturationKValue = 1.0e10;

//! Statuses: 0 normal; -1 both SRK phases on one single root of the same
//! kind with every |K - 1| at most 0.1 (the trivial solution); above 0 a
//! failure, which the callers turn into their own code status + 3.
inline constexpr Int kKValuesNormal = 0;
inline constexpr Int kKValuesTrivial = -1;
inline constexpr Int kKValuesStreamOutOfRange = 1;  //!< the code names no stream 1..20
inline constexpr Int kKValuesNoSaturationLine = 2;  //!< a source without a usable dew line
inline constexpr Int kKValuesNoInputTables = 3;     //!< code -n: stream n has no data sets to read

//! The root indicators: (1) the liquid's root, (2) the vapour's, each
//! kSrkLiquidLikeRoot (a liquid-like root, or three roots, for the liquid)
//! or kSrkVapourLikeRoot (a vapour-like root, or three roots, for the
//! vapour). Every method but SRK gives (1, 2).
using RootIndicators = IntArray1<2>;

//! ln K as the SRK K-values keep it: beyond +-20 compressed to
//! +-(20 + ln(|lambda| - 19)), which joins the straight line with equal value
//! and slope at +-20, and then held within -75 to 75.
Real CompressLogKValue(Real lambda);

//! K [-] of components first to last (component sets) at T_K and P_Pa from the
//! liquid x and vapour y mole fractions by `method` (see above). Code 6 keeps
//! the K passed in for every component that condenses. A non-condensing
//! component gets kNonCondensingKValue under codes 0 and above. The negative
//! codes write K by position in the stream (1 and 2 for -100; 1 to the
//! stream's composition components for -n, as far as the 20 slots go); a
//! code -n whose n is above 20 gives kKValuesStreamOutOfRange, one whose
//! stream has no data sets kKValuesNoInputTables, each with
//! kNonCondensingKValue at positions first to last (within 1..20); positions
//! beyond the stream's composition components get it too.
void ComputeKValues(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& x,
                    const ComponentReals& y, ComponentReals& K, RootIndicators& roots, Int& status);

//! The K-values of code -100: components 1 and 2 of the system named by the
//! property work arrays' `PureSaturationStream`, each non-condensable
//! (kNonCondensableSaturationKValue) or from the dew line of its source at
//! P_Pa, straight in 1/T against ln p: ln K = (1/T - 1/T_d)/(d(1/T)/d ln p).
//! A system outside 1..20, or a source that is 0 or a stream above 20, reads
//! nothing more and gives a positive status; so does a dew line without a
//! positive temperature and slope, and the first failing evaluation of a
//! source, whose status is returned (a later success never hides it). The other arguments are
//! those of ComputeKValues.
void ComputeKValuesFromPureSaturation(Int first, Int last, Int method, Real T_K, Real P_Pa, const ComponentReals& x,
                                      const ComponentReals& y, ComponentReals& K, RootIndicators& roots, Int& status);

}  // namespace pf
