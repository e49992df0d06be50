#pragma once
// The property input store's line filer handed to the property bank search
// (properties/FindAndDecodePropertySet.hpp), which sits below the deck.

#include "properties/legacy/FindAndDecodePropertySet.hpp"
#include "stores/services/PrintControl.hpp"

namespace pf {

//! Files each bank line through StorePropertyInputLine with the page control
//! `printControl` (its refusals are the package's warnings P1 to P6).
class PropertyBankLineFiler final : public PropertyLineFiler {
public:
    explicit PropertyBankLineFiler(PrintControl& printControl) : printControl_(printControl) {}
    void FileLine(Int mode, InputLineText& line, RunStatus& runStatus) override;

private:
    PrintControl& printControl_;
};

}  // namespace pf
