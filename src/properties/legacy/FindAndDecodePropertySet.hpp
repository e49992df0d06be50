#pragma once
// The search of a property bank unit for one stream data set or component set,
// whose lines are filed into the property input store under the run's own set.

#include "properties/PropertyPackageMessages.hpp"
#include "services/files/ParseCardNumber.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Kinds of set searched for.
inline constexpr Int kBankStreamDataSet = 1;
inline constexpr Int kBankComponentSet = 2;

//! Where the lines of a found set go: the property input store's line filer
//! (StorePropertyInputLine), which belongs to the input deck, a layer above
//! the property package; the deck hands it in (deck/PropertyBankLineFiler.hpp).
class PropertyLineFiler {
public:
    //! Parses `line` and files it with the filer's `mode` (below -10: under set
    //! |mode| - 10).
    virtual void FileLine(Int mode, InputLineText& line, RunStatus& runStatus) = 0;

protected:
    ~PropertyLineFiler() = default;
};

//! Searches bank `unit` (nothing when below 1) from its current position for
//! the header (line 301 for kind 1, 401 for kind 2) of set `wantedSet`; when
//! not found by the end of the unit, once more from the top. The found set's
//! unit code (1 unless its header names one) and 20-character name come back,
//! and its lines but 302 and 402 are filed under the run's set `runSet`. Word 2
//! of the run status: 0 found, 1 not found. The unit is left at the header
//! after the set, or rewound after the end of the unit. The context's unit
//! system is 1 during the search and restored after it.
void FindAndDecodePropertySet(PropertyPrintContext& context, Int unit, Int kind, Int runSet, Int wantedSet,
                              Int& unitCode, FixedText<20>& name, RunStatus& runStatus, PropertyLineFiler& filer);

}  // namespace pf
