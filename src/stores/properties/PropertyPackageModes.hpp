#pragma once
// The property package's mode words, kept from one call of the package to the next.

#include "support/Types.hpp"

namespace pf {

struct PropertyPackageModes {
    //! 1: the package records its messages in the message log under their
    //! engine numbers (801 to 835) and the property value checks log their
    //! findings; any other value: they are printed only. The package's driver
    //! sets it from its job at every call; every engine run asks for 1, and the
    //! deck reader, which files property lines before the package's first call,
    //! records its property warnings too.
    Int HostModeFlag = 1;
};

inline constexpr Int kHostModeRecords = 1;

extern PropertyPackageModes propertyPackageModes;

}  // namespace pf
