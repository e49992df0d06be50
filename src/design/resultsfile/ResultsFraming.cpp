// The framing of the results file: rows of six G12.6 numbers, tag, comment,
// text and end lines.
#include "design/resultsfile/ResultsFraming.hpp"

#include <string>

#include "services/reports/WriteRecords.hpp"

namespace pf {

namespace {

//! Six numbers of the general numeric field, each after one blank.
constexpr std::string_view kRowLayout = "(6(1X,G12.6))";

}  // namespace

Real IntegerToRealOrUnset(Int value) { return value == 0 ? kResultsFill : static_cast<Real>(value); }

void ResultsBlockWriter::WriteRow() {
    WriteRecords(unit_, kRowLayout, {row_(1), row_(2), row_(3), row_(4), row_(5), row_(6)});
    Clear();
}

void ResultsBlockWriter::Tag(std::string_view tagAndTitle) const { WriteLine(unit_, " %%" + std::string(tagAndTitle)); }

void ResultsBlockWriter::Tag(std::string_view tagAndTitle, Int index) const {
    WriteRecords(unit_, "(A,I2)", {" %%" + std::string(tagAndTitle), index});
}

void ResultsBlockWriter::Comment(std::string_view text) const { WriteLine(unit_, " %*" + std::string(text)); }

void ResultsBlockWriter::Text(std::string_view text) const {
    std::string line(1, ' ');
    line.append(text);
    for (char& c : line)
        if (c == '\0') c = ' ';
    WriteLine(unit_, line);
}

void ResultsBlockWriter::End(std::string_view tag) const { WriteLine(unit_, " %%END " + std::string(tag)); }

}  // namespace pf
