#pragma once
// The pure-component data of one component set from ZAK40: its name, its
// constants and its two 12-point tables (saturation line and ideal gas).

#include "properties/PropertyPackageMessages.hpp"
#include "properties/components/Zak40Access.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Fills component set n from ZAK40 (bank number `databankCode`): the data
//! bank name (and the component name when that is blank), the constants, and
//! the saturation and ideal-gas tables over the run's temperature range
//! limitA..limitB [K] (either order), widened and cut by the component's
//! triple and critical points; the component's phase indicator chooses the
//! tables. A constants request without data (304) is ERROR P33, one that fails
//! (an error status) ERROR P34; both end the component with word 2 of the run
//! status at 2. A failed table point is P34 (once per severity in a row), its
//! diagnostics print and message 833; the table is completed.
void BuildZak40ComponentTables(PropertyPrintContext& context, Int n, Int databankCode, Real limitA_K, Real limitB_K,
                               RunStatus& runStatus, Zak40Access& access);
void BuildZak40ComponentTables(PropertyPrintContext& context, Int n, Int databankCode, Real limitA_K, Real limitB_K,
                               RunStatus& runStatus);

}  // namespace pf
