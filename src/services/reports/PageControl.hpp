#pragma once
// Page control of the line-printer reports: 66-line pages, each opening with a header.

#include "stores/services/PrintControl.hpp"

namespace pf {

//! Reserves n lines on the printer unit and starts a new page with its header
//! when they do not fit; 0 only asks, a negative n forces a new page, -100
//! forces one without the job-title line.
void AdvancePage(PrintControl& pc, Int n);

//! The same for the property package's reports, with that package's header.
void AdvancePropertyPage(PrintControl& pc, Int n);

}  // namespace pf
