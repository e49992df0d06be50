#pragma once
// The work values of one input listing and the helpers its sections share.
// The listing is written in two passes (printer unit, then 80-column unit);
// each pass runs the sections in order with one `ListingPass`, which lives
// only as long as the call of `WriteInputListing`.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "deck/InputListing.hpp"
#include "stores/Capacities.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Record.hpp"
#include "support/Types.hpp"

namespace pf {

// Rows of the deck's option values and of the defaults table.
inline constexpr Int kRow010 = 1, kRow011 = 2, kRow020 = 3, kRow021 = 4, kRow022 = 5, kRow012 = 6, kRow023 = 7;
// Rows of the deck's exchanger values and of the defaults table.
inline constexpr Int kRow102 = 1, kRow103 = 2, kRow104 = 3, kRow105 = 4, kRow106 = 5, kRow106More = 6;

struct ListingPass {
    static constexpr Int MaxStreams = kStreamCapacity;
    static constexpr Int MaxFinSlots = kFinSlotCapacity;

    PrintControl& pc;
    Int sectionCode = 0;         //!< 0 all sections, 1 options, 2 geometry and process
    Int finSlotCount = 0;        //!< fin slots in use, at most 20
    Int distributorsCode = 0;    //!< item 020.3 in use
    Int streamCount = 0;         //!< streams (and PROC blocks), at most 20
    Int crossflowPassCount = 0;  //!< crossflow passes, at most 12
    FixedText<5> program{};      //!< "DARV2", "TAVU2", "WOTH2" or "ZEBL1"

    Int unit = 0;  //!< the unit of this pass
    Int pass = 0;  //!< 1 printer unit, 2 80-column unit

    //! Item 023.3 as the listing reads it: the design's use of the deck's
    //! geometry; -1 not given and no geometry line read, 3 not given but read.
    Int geomDataCode = 0;
    Int geomDataOmitted = 0;                //!< 1 when item 023.3 is not given
    Int drawOffGiven = 0;                   //!< 1 when item 144.6 is given for some stream
    IntArray1<MaxStreams> streamNumbers{};  //!< printed after "Str" on the stream and block lines
    Int unitSystem = 0;                     //!< unit system of the last unit-label line's section
    RealArray1<6> factors{FillWith, 1.0};   //!< divisors of the last unit-label line
    RealArray1<6> offsets{};                //!< offsets of the last unit-label line

    bool IsProgram(std::string_view name) const { return program.view() == name; }
    bool IsDesign() const { return IsProgram("ZEBL1"); }
    //! Reserves n lines on the printer page: pass 1 of a full listing only.
    void Reserve(Int n) const;
    //! Reserves n lines in either pass, whatever the section code.
    void ReserveAlways(Int n) const;
    //! Moves the printer page's line counter by n lines.
    void Count(Int n) const { pc(kPcLineCount) += n; }

    void Write(std::string_view layout, std::initializer_list<FieldValue> values) const;
    //! A blank line and the note.
    void Note(std::string_view text) const;
    //! A blank line and heading n of the deck store.
    void Heading(Int n) const;
    //! A blank line and headings n1 and n2 on two lines.
    void Headings(Int n1, Int n2) const;
    //! The unit-label line of six quantity codes in unit system `system`,
    //! keeping its factors and offsets for the values below it.
    void UnitLabels(Int system, std::initializer_list<Int> codes);
    //! Formats the values into a line, then blanks its omitted values (and
    //! puts in defaults or letters) by `kind`, `row` and `set` and writes it.
    void Line(std::string_view layout, std::initializer_list<FieldValue> values, Int kind, Int row, Int set) const;
    void Line(std::string_view layout, const std::vector<FieldValue>& values, Int kind, Int row, Int set) const;
    //! Items first..last of a row, each divided by the factor of its item.
    std::vector<FieldValue> Divided(const RealArray1<6>& items, Int first, Int last) const;
};

//! The values formatted by the layout into a listing line buffer, a value too
//! wide for its field printed whole; `places` receives where the values went.
ListingLineBuffer FormatListingBuffer(std::string_view layout, const std::vector<FieldValue>& values,
                                      ListingPlaces& places);

//! Item k of a deck row (a column of a RealArray2/3 taken as six values).
template <class Rows>
RealArray1<6> RowItems(const Rows& rows, Int row) {
    RealArray1<6> items{};
    for (Int k = 1; k <= 6; ++k) items(k) = rows(k, row);
    return items;
}
template <class Rows>
RealArray1<6> RowItems(const Rows& rows, Int row, Int set) {
    RealArray1<6> items{};
    for (Int k = 1; k <= 6; ++k) items(k) = rows(k, row, set);
    return items;
}

// The sections, in the order of a pass. The geometry section goes on with
// the crossflow pass lines and the distributor lines itself, or leaves them
// out when the design program disregards the deck's geometry.
void WriteOptionsSection(ListingPass& p);
void WriteGeometrySection(ListingPass& p);
void WriteCrossflowPassLines(ListingPass& p);
void WriteDistributorLines(ListingPass& p);
void WriteProcessSection(ListingPass& p);
void WriteFinsSection(ListingPass& p);

}  // namespace pf
