#pragma once
// The property package's own messages: the P-numbered errors and warnings, the
// failures of a phase-equilibrium curve, the package's banners and the T-h-x
// override headings. Each is printed on the package's report units with page
// control, counted in the run status and, when the package records for the
// engine (HostModeFlag 1), logged under its engine number 801 to 835.

#include <span>
#include <string_view>

#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Eight words passed to every printer of the property package: 1 main unit,
//! 2 scratch unit, 3 lines per page, 4 line counter, 5 page number, 6 run
//! number, 7 `UnitSystemCode` of the reports, 8 the stream in hand on the
//! legacy data-set path (0 unless its loader sets it; the printed value check
//! reports it). A unit of 0 or below is not written.
using PropertyPrintContext = IntArray1<8>;

inline constexpr Int kContextMainUnit = 1;
inline constexpr Int kContextScratchUnit = 2;
inline constexpr Int kContextLinesPerPage = 3;
inline constexpr Int kContextLineCount = 4;
inline constexpr Int kContextPageNumber = 5;
inline constexpr Int kContextRunNumber = 6;
inline constexpr Int kContextUnitSystem = 7;
inline constexpr Int kContextLegacySet = 8;

//! Message kinds.
inline constexpr Int kPropertyError = 1;
inline constexpr Int kPropertyWarning = 2;
inline constexpr Int kPropertyFailedPoints = 3;  //!< phase-equilibrium failures of one curve
inline constexpr Int kPropertyBanner = 4;        //!< banner or heading

//! Banner numbers (kind 4).
inline constexpr Int kBannerEntry = 1;
inline constexpr Int kBannerSuccessfulEnd = 2;
inline constexpr Int kBannerFatalEnd = 3;
inline constexpr Int kBannerBeforeThxOverride = 4;
inline constexpr Int kBannerAfterThxOverride = 5;
inline constexpr Int kBannerFlowWithProperties = 6;

//! Page control of the context's main unit: reserves n lines (a new page
//! when they do not fit; n = -1 always starts one) and keeps the context's
//! line counter and page number.
void AdvancePropertyPage(PropertyPrintContext& context, Int n);

//! Writes the property package message `number` of `kind`, counts it in the
//! run status and, in host mode, records it in the message log.
//!  - kinds 1 and 2: `number` is the P number; `integerParameter`, the first
//!    three `integers`, `realParameter` and the first two `reals` are the values
//!    the message's layout names; `text` a five-character word (a phase, a bank
//!    name, a source tag). Counted once: by the log when recorded, else here.
//!  - kind 3: `number` is the bubble-point index, `integerParameter` the
//!    dew-point index, `realParameter` the pressure [Pa], `text` the source tag;
//!    every point d of 1..`count` whose `integers` element is non-zero failed,
//!    at temperature `reals` element d [K]; each counts one warning.
//!  - kind 4: banner `number` (1 entry, 2 end, 3 end with fatal errors, 4 and 5
//!    around a T-h-x override, 6 flow given with the properties); for the entry
//!    banner `text` is the program name and `integers` the first `count` (12)
//!    configuration words.
//! Only the elements passed are read; one the caller did not pass counts as 0.
//! A real parameter of 0.5 or more names a dew point, below 0.5 a bubble point
//! (callers pass 0 and 1). Any other kind writes and counts nothing; word 2 of
//! the run status is 0 after it.
void WritePropertyPackageMessage(PropertyPrintContext& context, Int kind, Int number, Int integerParameter,
                                 Real realParameter, std::string_view text, Int count, std::span<const Int> integers,
                                 std::span<const Real> reals, RunStatus& runStatus);

}  // namespace pf
