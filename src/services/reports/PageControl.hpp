#pragma once
// Page control of the line-printer reports: 66-line pages, each opening with a header.

#include <string_view>

#include "stores/services/PrintControl.hpp"

namespace pf {

//! Reserves n lines on the printer unit and starts a new page with its header
//! when they do not fit; 0 only asks, a negative n forces a new page, -100
//! forces one without the job-title line.
void AdvancePage(PrintControl& pc, Int n);

//! The same for the property package's reports, with that package's header.
void AdvancePropertyPage(PrintControl& pc, Int n);

//! True when the record is the first line of a page of either header: the
//! new-page control "1 ", then the program's four letters and " version", or
//! the package's 30-character title and ": MOD ".
bool IsPageHeaderRecord(std::string_view record);

}  // namespace pf
