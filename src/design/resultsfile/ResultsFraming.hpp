#pragma once
// The framing every block of the results file obeys: a tag line " %%TAG ...",
// data rows of exactly six numbers (each a blank and a G12.6 field), the fill
// value 1e-20 in every place a block does not use, " %*" comment lines, text
// lines, and the end line " %%END TAG".

#include <string_view>

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The fill value of the results file: a place not used, or a value not given.
inline constexpr Real kResultsFill = NotGivenReal;
//! Numbers in a data row.
inline constexpr Int kResultsRowPlaces = 6;

//! An integer for which 0 means "none", as a real: the fill value when 0.
Real IntegerToRealOrUnset(Int value);

//! The row writer of one block on one unit. The row buffer starts as fill and
//! is filled again after each row is written, so a place that a row does not
//! assign is written as fill, never as a value left from the row before.
class ResultsBlockWriter {
public:
    explicit ResultsBlockWriter(Int unit) : unit_(unit) {}

    //! Place 1 to 6 of the row being assembled.
    Real& operator()(Int place) { return row_(place); }
    //! Every place of the row := the fill value.
    void Clear() { row_.fill(kResultsFill); }
    //! Writes the row as one record of six numbers, then clears it.
    void WriteRow();
    //! The tag line: a blank, "%%", the tag and the title as given.
    void Tag(std::string_view tagAndTitle) const;
    //! The tag line of a block written per stream or per fin: the title and
    //! the index as an integer field of width 2.
    void Tag(std::string_view tagAndTitle, Int index) const;
    //! A comment line: " %*" followed by the text.
    void Comment(std::string_view text) const;
    //! A text line: one blank followed by the text, NUL characters as blanks.
    void Text(std::string_view text) const;
    //! The end line " %%END " and the tag.
    void End(std::string_view tag) const;

private:
    Int unit_;
    RealArray1<kResultsRowPlaces> row_{FillWith, kResultsFill};
};

}  // namespace pf
