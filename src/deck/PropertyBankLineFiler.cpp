// Filing the lines of a property bank set into the property input store.
#include "deck/PropertyBankLineFiler.hpp"

#include <array>

#include "deck/PropertyInputStore.hpp"

namespace pf {

void PropertyBankLineFiler::FileLine(Int mode, InputLineText& line, RunStatus& runStatus) {
    // The line is parsed again by the store into its twelve fields.
    constexpr std::size_t kFields = 12;
    std::array<Real, kFields> fields{};
    StorePropertyInputLine(printControl_, mode, 0, fields, line, runStatus);
}

}  // namespace pf
