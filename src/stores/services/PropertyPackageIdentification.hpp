#pragma once
// The identification record of the physical-property package, which heads its
// report pages, its messages and the results file.

#include "support/FixedText.hpp"

namespace pf {

//! Characters 1-5 version (F5.2), 6 test flag, 7-14 date, 15-20 code, 21-80 title.
struct PropertyPackageIdentification {
    FixedText<80> record;
};

extern PropertyPackageIdentification propertyPackageIdentification;

}  // namespace pf
