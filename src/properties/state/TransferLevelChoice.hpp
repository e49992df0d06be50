#pragma once
// The one or two pressure levels (data sets) from which the transfer data and
// the power-law parameters of a stream are read at a pressure, and how the
// pressure is treated. The pressure argument p [Pa]: above 0.001 a pressure,
// with the first set's pressure-dependence code; from -0.001 (excluded) to
// 0.001 the first level, unmoved; -0.001 or below the pressure |p| with the
// points moved along ln p.

#include "support/Types.hpp"

namespace pf {

struct TransferLevels {
    Int i1 = 0;
    Int i2 = 0;
    Real pa = 0.0;                //!< the pressure [Pa]
    bool movedAlongLogP = false;  //!< the bubble and dew points move along ln p
    Real wp = 0.0;                //!< weight of i2 in the blend, linear in pressure
};

//! The pressure [Pa] of a data set as a level choice reads it.
using SetPressure = Real (*)(Int set);

//! The one or two sets i1, i2 among first..last (consecutive, ordered by the
//! pressures P, rising or falling) that bracket pa: the end set alone at or
//! beyond either end, else the pair around pa. Sets at one pressure (which
//! cannot be blended in it) give the first alone.
void BracketPressureLevels(Int first, Int last, Real pa, SetPressure P, Int& i1, Int& i2);

//! The levels of the transfer data among first..last: the first alone for one
//! set or a pressure below 0.001 Pa (a pressure-dependence code of 1 does not
//! force it); bracketed and blended by the curves' own pressures; a level with
//! a two-phase range never paired with one without (phase view).
TransferLevels ChooseTransferLevels(Int first, Int last, Real p);

//! The levels of the power-law parameters among first..last: as the level
//! quantities choose them (a code of 1 the first alone), by the sets' pressures,
//! without a two-phase preference.
TransferLevels ChoosePowerLawLevels(Int first, Int last, Real p);

}  // namespace pf
