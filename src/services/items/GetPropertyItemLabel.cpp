#include "services/items/GetPropertyItemLabel.hpp"

#include "support/Record.hpp"

namespace pf {

// This build has no table of property item texts yet: the label keeps what the
// caller put in it, and only the stream number is written, for every line.
void GetPropertyItemLabel(Int stream, Int /*lineNumber*/, Int /*itemNumber*/, PropertyItemLabel& label) {
    // The stream number: one digit in character 5, or two in characters 4 and 5
    // (a number that does not fit two characters shows as asterisks).
    if (stream >= 0 && stream <= 9) {
        label(5) = static_cast<char>('0' + stream);
    } else {
        label.place(4, FormatRecord("(I2)", {stream}));
    }
}

}  // namespace pf
