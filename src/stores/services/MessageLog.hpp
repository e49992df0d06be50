#pragma once
// The message log: every finding of a run as a numbered message with its
// parameters. Only numbers and parameters are kept; the wordings are looked up
// in the message-text file when the log is listed.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct MessageLog {
    static constexpr Int Capacity = 500;    //!< slots held
    static constexpr Int MaxEntries = 499;  //!< the entry count never passes this

    //! (parameter, entry): the four real parameters of each entry.
    RealArray2<4, Capacity> realParameters{FillWith, 0.0};
    //! `MessageNumber` of each entry.
    IntArray1<Capacity> numbers{};
    //! (parameter, entry): the four integer parameters of each entry.
    IntArray2<4, Capacity> integerParameters{};
    //! (parameter, entry): the `ParameterKind` of each real parameter.
    IntArray2<4, Capacity> parameterKinds{};
    //! `MessageSeverity` of each entry: 1 error, 2 warning, 3 note.
    IntArray1<Capacity> severities{};
    Int entryCount = 0;
    Int errorCount = 0;
    Int noteCount = 0;
    Int warningCount = 0;
};

extern MessageLog messageLog;

}  // namespace pf
