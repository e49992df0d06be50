#pragma once
// The input catalogue: a 25-character description of every input item, the
// vocabulary of the input-check messages. The messages name an item by its line
// and item number; the listing and the host records carry its description.

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

struct InputCatalogue {
    static constexpr Int LineCount = 999;         //!< line numbers 1..999
    static constexpr Int EntryCount = 800;        //!< descriptions 1..800
    static constexpr Int DescriptionLength = 25;  //!< characters per description

    //! Per line number the entry of the line's item 1 (0: no descriptions). The
    //! property input lines hold the first number of their own label table.
    IntArray1<LineCount> index{};
    //! The descriptions; an entry without an item is blank.
    Array1<FixedText<DescriptionLength>, EntryCount> entries{};
};

extern InputCatalogue inputCatalogue;

}  // namespace pf
