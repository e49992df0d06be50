#pragma once
// The property package's own messages: the P-numbered errors and warnings (rows
// of the property family of the message table), the failures of a
// phase-equilibrium curve, the package's banners and the T-h-x override
// headings. Each is printed on the package's report units with page control,
// counted in the run status and, when the package records for the engine
// (HostModeFlag 1), logged as its row says.

#include <span>
#include <string_view>

#include "services/messages/MessageTable.hpp"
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

//! Banner numbers.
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

//! Writes property package message `message` (a row of the property family),
//! counts it in the run status and, in host mode, records it in the message
//! log. `integerParameter`, the first three `integers`, `realParameter` and the
//! first two `reals` are the values the message's layout names; `text` a
//! five-character word (a phase, a bank name, a source tag). Only the elements
//! passed are read; one the caller did not pass counts as 0. A real parameter
//! of 0.5 or more names a dew point, below 0.5 a bubble point (callers pass 0
//! and 1). Counted once: by the log when recorded, else here. A message listed
//! in place of its print is not printed when recorded: only its frames are. A
//! row of another family, or a failed point of a curve (WriteFailedCurvePoints
//! writes those), is an InternalError: every caller is code.
void WritePropertyPackageMessage(PropertyPrintContext& context, const MessageRow& message, Int integerParameter,
                                 Real realParameter, std::string_view text, std::span<const Int> integers,
                                 std::span<const Real> reals, RunStatus& runStatus);

//! Writes the phase-equilibrium failures of one curve at `pressure_Pa`: every
//! point d of 1..`count` whose `failed` element is non-zero failed, at
//! temperature `temperatures_K` element d. The bubble point `bubbleIndex` is
//! WARNING P61 (tested first), the dew point `dewIndex` P62, any other point
//! P63; `source` is the source tag they print. Each failed point counts one
//! warning and, in host mode, is logged as a failed equilibrium (834).
void WriteFailedCurvePoints(PropertyPrintContext& context, Int bubbleIndex, Int dewIndex, Real pressure_Pa,
                            std::string_view source, Int count, std::span<const Int> failed,
                            std::span<const Real> temperatures_K, RunStatus& runStatus);

//! Writes banner `banner` (1 entry, 2 end, 3 end with fatal errors, 4 and 5
//! around a T-h-x override of data set `integerParameter` with the `ThxCode` as
//! integer 1, 6 flow given with the properties of data set `integerParameter`
//! for stream integer 1). For the entry banner `text` is the program name and
//! `integers` the first `count` (12) configuration words. In host mode the
//! fatal end is logged (835), and the flow banner logged (827) in place of its
//! print. Word 2 of the run status is 0 after it; nothing is counted.
void WritePropertyPackageBanner(PropertyPrintContext& context, Int banner, Int integerParameter, std::string_view text,
                                Int count, std::span<const Int> integers, RunStatus& runStatus);

}  // namespace pf
