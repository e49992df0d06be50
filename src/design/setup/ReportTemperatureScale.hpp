#pragma once
// How the design's report tables print temperatures in the report's unit
// system.

#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! A temperature T [K] prints as (T - offset) / factor, a difference dT as
//! dT / factor, under the label.
struct ReportTemperatureScale {
    Int column = 0;  //!< the unit tables' column of the other quantities (1 to 3)
    Real factor = 1.0;
    Real offset = 0.0;
    FixedText<10> label;
};

//! The scale of report unit system 1 to 6: the SI column's factor, offset and
//! label, the British column's in British units, and for the absolute systems
//! 4 to 6 the metric column's factor without an offset, labelled in kelvins.
ReportTemperatureScale ReportTemperatureScaleOf(Int unitSystem);

}  // namespace pf
