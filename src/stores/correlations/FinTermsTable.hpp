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

//! One fin's terms.
struct FinAspectTerms {
    Real aspectRatio = 0.0;        //!< the key; 0 marks an empty entry
    Real aspectSum = 0.0;          //!< the aspect ratio plus its inverse
    Real laminarFrictionRe = 0.0;  //!< the laminar friction of a rectangular duct times the Reynolds number
    Real turbulentFriction = 0.0;  //!< the turbulent friction coefficient
    Real developedNusselt = 0.0;   //!< the developed-flow Nusselt number of a rectangular duct
    Real meanNusselt4 = 0.0;       //!< the fourth power of the mean developed-flow Nusselt number
    Real turbulentJFactor = 0.0;   //!< the coefficient of the turbulent j
    Real heldTurbulentJ4 = 0.0;    //!< the fourth power of the turbulent j with the Reynolds number held at its floor
};

struct FinTermsTable {
    static constexpr Int Entries = 16;
    std::array<FinAspectTerms, Entries> entries{};
};

extern FinTermsTable finTermsTable;

}  // namespace pf
