#pragma once
// The terms of the first fin correlation set that depend on a fin's channel
// aspect ratio alone, kept so that each fin's are worked out once and not at
// every point of every iteration. Entries are keyed by the aspect ratio's
// bits; an entry holds exactly what the correlations compute from its key,
// so a fin whose entry another fin took is worked out again and no entry is
// ever out of date. Cleared at the run start.

#include <array>

#include "support/Types.hpp"

namespace pf {

//! One fin's terms (A1 = alpha + 1/alpha).
struct FinAspectTerms {
    Real aspectRatio = 0.0;        //!< alpha, the key; 0 marks an empty entry
    Real aspectSum = 0.0;          //!< A1
    Real laminarFrictionRe = 0.0;  //!< 23 - 19 / A1: the laminar friction times Re
    Real turbulentFriction = 0.0;  //!< 0.105 - 0.04 / A1
    Real developedNusselt = 0.0;   //!< of a rectangular duct
    Real meanNusselt4 = 0.0;       //!< the fourth power of the mean developed-flow Nusselt number
    Real turbulentJFactor = 0.0;   //!< 0.01 / A1 + 0.017
    Real heldTurbulentJ = 0.0;     //!< the turbulent j with Re held at its floor
    Real heldTurbulentJ4 = 0.0;    //!< its fourth power
};

struct FinTermsTable {
    static constexpr Int Entries = 16;
    std::array<FinAspectTerms, Entries> entries{};
};

extern FinTermsTable finTermsTable;

}  // namespace pf
