#pragma once
// The identification records of the program, the physical-property package and
// the external-interface layer.

#include <string_view>

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! The program's version (major + minor / 100), test letter, code (four letters
//! and two blanks), 60-character title and date record (words 1-3 year, month,
//! day; the others 0), from the program control block and its `ProgramCode`.
void SetProgramIdentification(Real& version, FixedText<1>& testLetter, FixedText<6>& code, FixedText<60>& title,
                              IntArray1<10>& date);

//! Fills the `PropertyPackageIdentification` record and returns its version
//! 7.00, test letter, code "PPP" and title.
void SetPropertyPackageIdentification(Real& version, FixedText<1>& testLetter, FixedText<6>& code,
                                      FixedText<60>& title);

//! The identification of the external-interface layer: version 0.00, code "ZAK40".
void SetZak40InterfaceIdentification(Real& version, FixedText<1>& testLetter, FixedText<6>& code, FixedText<60>& title);

}  // namespace pf
