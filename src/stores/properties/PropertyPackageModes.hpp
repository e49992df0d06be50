#pragma once
// The property package's mode words, kept from one call of the package to the next.

#include "support/Types.hpp"

namespace pf {

struct PropertyPackageModes {
    //! 1: the package records its messages in the message log as their rows
    //! of the message table say, and the property value checks log their
    //! findings; any other value: they are printed only. The package's driver
    //! sets it from its job at every call; every engine run asks for 1, and the
    //! deck reader, which files property lines before the package's first call,
    //! records its property warnings too.
    Int HostModeFlag = 1;
    //! 1 the store path: the input is loaded into the data set input store and
    //! unpacked stream by stream; 2 the legacy data-set path. The driver stores
    //! the path its job asks for and then takes the store path in every run.
    Int PropertyInputPath = 1;
    //! 1 when the outside property packages ZAK40, DAPS and QUDAB are linked to
    //! the package. None is in this build and nothing sets them.
    Int Zak40Available = 0;
    Int DapsAvailable = 0;
    Int QudabAvailable = 0;
    //! Components in the DAPS bank: the highest DAPS bank code a component set
    //! may name.
    Int DapsBankComponents = 0;
};

inline constexpr Int kHostModeRecords = 1;
inline constexpr Int kPropertyInputStorePath = 1;
inline constexpr Int kPropertyInputLegacyPath = 2;

extern PropertyPackageModes propertyPackageModes;

}  // namespace pf
