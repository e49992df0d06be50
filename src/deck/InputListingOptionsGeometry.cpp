// The options section and the geometry section of the input listing up to
// the stream geometry lines 131 to 134: the title and option lines, the
// exchanger lines, the layer pattern and layer lines, the circuit lines, and
// the notes on geometry data the listing finds, misses or disregards.
#include <algorithm>
#include <string>
#include <vector>

#include "deck/InputListingPass.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/deck/DeckStore.hpp"

namespace pf {

namespace {

// Quantity codes of the unit-label lines.
constexpr Int kTemperatureDifferenceCode = 6;
constexpr Int kHeatLoadCode = 10;
constexpr Int kSmallLengthCode = 12;
constexpr Int kPressureCode = 8;

// When the options section starts on a fresh page, these 17 lines are added to the count by hand.
// Otherwise they are asked for as a reservation, see WriteOptionsSection.
constexpr Int kOptionsLinesReserved = 17;
constexpr Int kUsedLinesForOwnPage = 5;

// The GEOM or OPTS unit code as the unit-label lines take it (4 to 6 folded to 1 to 3).
Int Folded(Int code) { return code > 3 ? code - 3 : code; }

// A section counts as read as soon as one of its lines was counted. The index is the position in
// DeckLineCounts: 2 for exchanger, 4 for stream and 6 for distributor lines.
bool LinesRead(Int section) { return deckStore.DeckLineCounts(section) > 0; }
bool ExchangerLinesRead() { return LinesRead(2); }
bool StreamLinesRead() { return LinesRead(4); }
bool DistributorLinesRead() { return LinesRead(6); }

// A note with its two lines counted.
void CountedNote(const ListingPass& p, std::string_view text) {
    p.Note(text);
    p.Count(2);
}

// Kept apart from WriteExchangerLines because the design program also lists this line by itself
// when it leaves out the rest of the geometry. Items 3 and 4 carry the temperature difference
// label; items 1 and 2 have code 0.
void WriteLine105(ListingPass& p) {
    const RealArray1<6> v = RowItems(deckStore.DeckExchangerValues, kRow105);
    p.Headings(18, 19);
    p.UnitLabels(p.unitSystem, {0, 0, kTemperatureDifferenceCode, kTemperatureDifferenceCode, 0, 0});
    p.Line("(' 105 ',2(F8.0,4X),F8.2,4X,F8.2)", p.Divided(v, 1, 4), kListExchangerLine, kRow105, 0);
}

void WriteExchangerLines(ListingPass& p) {
    const DeckStore& d = deckStore;
    const RealArray1<6> v102 = RowItems(d.DeckExchangerValues, kRow102);
    p.Headings(12, 13);
    p.Line("(' 102 ',F8.0,4X,F8.3,2(4X,F8.0),4X,F8.3)", {v102(1), v102(2), v102(3), v102(4), v102(5)},
           kListExchangerLine, kRow102, 0);

    const RealArray1<6> v103 = RowItems(d.DeckExchangerValues, kRow103);
    p.Headings(14, 15);
    p.UnitLabels(p.unitSystem, {12, 12, 12, 12, 12, 12});
    // The layout has six fields for both cases. The design program passes six items, the other
    // programs the first three.
    p.Line("(' 103 ',F8.2,2(4X,F8.2),3(4X,F8.1))", p.Divided(v103, 1, p.IsDesign() ? 6 : 3), kListExchangerLine,
           kRow103, 0);

    const RealArray1<6> v104 = RowItems(d.DeckExchangerValues, kRow104);
    if (!p.IsDesign() || IsValueGiven(v104(3))) {
        p.Headings(16, 17);
        p.UnitLabels(p.unitSystem, {kSmallLengthCode, kSmallLengthCode, kSmallLengthCode, 0, 0, 0});
        p.Line("(' 104 ',F8.2,2(4X,F8.2))", p.Divided(v104, 1, 3), kListExchangerLine, kRow104, 0);
    }
    WriteLine105(p);

    if (p.IsProgram("WOTH2")) {
        p.ReserveAlways(5);
        p.Heading(20);
        p.UnitLabels(p.unitSystem, {12, 12, 12, 12, 12, 12});
        constexpr std::string_view layout = "(' 106 ',5(F8.1,4X),F8.1)";
        // One value per crossflow pass, six to a row. With 8 passes this line takes items 1 to 6
        // and the next one items 1 and 2 of row kRow106More. Each row holds six items, so the two
        // rows cover at most 12 passes.
        p.Line(layout, p.Divided(RowItems(d.DeckExchangerValues, kRow106), 1, std::min<Int>(6, p.crossflowPassCount)),
               kListExchangerLine, kRow106, 0);
        // The continuation goes under the same heading and unit labels and keeps the number 106.
        if (p.crossflowPassCount > 6)
            p.Line(layout, p.Divided(RowItems(d.DeckExchangerValues, kRow106More), 1, p.crossflowPassCount - 6),
                   kListExchangerLine, kRow106More, 0);
    }
}

// A pattern row counts as present when the first character of its label is '1'.
bool LabelledOne(Int r) { return deckStore.DeckLayerPatternLabels(r)(1) == '1'; }

void WriteLayerPattern(const ListingPass& p) {
    const DeckStore& d = deckStore;
    // TAVU2 goes on to list the pattern without a look at the label of row 1. The test for a
    // missing pattern comes before the design test, so a design run without a pattern gets the
    // first note, not the second.
    const bool present = p.IsProgram("TAVU2") || LabelledOne(1);
    // The two notes are counted by their page reservation alone.
    if (!present) {
        p.ReserveAlways(2);
        p.Note("*** NO LAYER PATTERN ON LINES 110 IN INPUT");
        return;
    }
    if (p.IsDesign()) {
        p.ReserveAlways(2);
        p.Note("*** LAYER PATTERN NOT USED BY ZEBL");
        return;
    }
    p.ReserveAlways(5);
    p.Heading(21);
    // Row 1 is written even without its label, which can happen for TAVU2. Later rows need the
    // label, and an unlabelled row is skipped without ending the loop.
    for (Int r = 1; r <= DeckStore::PatternLines; ++r)
        if (r == 1 || LabelledOne(r)) p.Write("(' 110 ',4X,A)", {d.DeckLayerPattern(r)});
}

// Lines 111 and 112 of the multi-layer program, written as they stand.
void WriteLayerStreamLines(const ListingPass& p) {
    const DeckStore& d = deckStore;
    const auto& heading = d.DeckEchoHeadings(22);
    bool headed = false;
    for (Int r = 1; r <= DeckStore::LayerStreamRows; ++r) {
        const RealArray1<6> v = RowItems(d.DeckLayerStreamValues, r);
        if (!IsValueGiven(v(1))) continue;
        if (!headed) {
            p.ReserveAlways(8);
            p.Write("(/1X,A,A//1X,A,A)",
                    {heading.sub(1, 36), heading.sub(1, 36), heading.sub(37, 72), heading.sub(37, 72)});
            headed = true;
        }
        constexpr std::string_view layout = "(' 111 ',2(F8.0,4X),F8.3,4X,2(F8.0,4X),F8.3)";
        // Item 4 opens the second group. When it is not given, the three values of the first group
        // are written and the rest of the line stays empty.
        if (IsValueGiven(v(4)))
            p.Write(layout, {v(1), v(2), v(3), v(4), v(5), v(6)});
        else
            p.Write(layout, {v(1), v(2), v(3)});
    }
    if (!IsValueGiven(d.DeckLayerFractionValues(1, 1))) return;
    p.Heading(23);
    for (Int r = 1; r <= DeckStore::LayerFractionRows; ++r) {
        const RealArray1<6> v = RowItems(d.DeckLayerFractionValues, r);
        if (IsValueGiven(v(1))) p.Write("(' 112 ',F8.0,4X,4(F8.3,4X),F8.3)", {v(1), v(2), v(3), v(4), v(5), v(6)});
    }
}

// Lines 115 and 116 of each layer type: its letter and its streams.
void WriteLayerSequenceLines(const ListingPass& p) {
    const auto& entries = deckStore.DeckLayerSequenceValues;
    if (IsValueGiven(entries(1, 1, 1))) p.Heading(28);
    for (Int e = 1; e <= DeckStore::LayerSequenceEntries; ++e) {
        if (!IsValueGiven(entries(1, 1, e))) continue;
        std::vector<FieldValue> values;
        for (Int line = 1; line <= 2; ++line)
            for (Int k = 1; k <= 6; ++k) values.emplace_back(NearestInteger(entries(k, line, e)));
        p.Line("(' 115,6 ',I6,4X,11(2X,I3))", values, kListLayerSequence, 0, e);
    }
}

void WriteCircuitLines(ListingPass& p) {
    const auto& c = deckStore.DeckCircuitValues;
    constexpr std::string_view layout = "(' 12',I1,' ',2(F8.0,4X),3(F8.2,4X),F8.2)";
    // Line 121 (set 1) when its item 3 is given, line 122 (set 2) when its item 5 is.
    for (const Int set : {1, 2}) {
        if (!IsValueGiven(c(set == 1 ? 3 : 5, 1, set))) continue;
        p.ReserveAlways(5);
        p.Headings(24, set == 1 ? 25 : 26);
        p.UnitLabels(p.unitSystem, {0, 0, kSmallLengthCode, kSmallLengthCode, kSmallLengthCode, 0});
        // The set number goes first and fills the I1 of the layout, so set 1 prints as 121 and set
        // 2 as 122. The six items follow it.
        std::vector<FieldValue> values{set};
        for (const FieldValue& v : p.Divided(RowItems(c, 1, set), 1, 6)) values.push_back(v);
        p.Line(layout, values, kListCircuitLine, 1, set);
    }
    if (!p.IsProgram("WOTH2")) return;
    p.ReserveAlways(2);
    p.Heading(27);
    p.UnitLabels(p.unitSystem, {kSmallLengthCode, kSmallLengthCode, 0, 0, 0, 0});
    p.Line("(' 123 ',2(F8.1,4X),F8.0,4X,F8.4)", p.Divided(RowItems(c, 2, 1), 1, 4), kListCircuitLine, 2, 1);
    p.Write("(/)", {});
}

// One block of stream lines: headings and unit labels once, then a line per
// listed stream. The design program leaves out the streams numbered 0.
template <class WriteStream>
void WriteStreamBlock(ListingPass& p, Int extraReserved, Int heading, std::initializer_list<Int> codes,
                      WriteStream writeStream) {
    // The reservation counts one line per stream. With 5 streams and nothing extra it is 8 lines,
    // and each stream left out below takes one back, so two streams numbered 0 leave 6.
    p.Reserve(p.streamCount + 3 + extraReserved);
    p.Headings(heading, heading + 1);
    p.UnitLabels(p.unitSystem, codes);
    for (Int s = 1; s <= p.streamCount; ++s) {
        if (p.IsDesign() && p.streamNumbers(s) == 0)
            p.Count(-1);
        else
            writeStream(s);
    }
}

void WriteStreamGeometry(ListingPass& p) {
    const DeckStore& d = deckStore;
    // In the first pass of a full listing this part starts a new page. The reservation of -1
    // counts no lines, so the two for the title are added separately.
    if (p.pass == 1 && p.sectionCode == 0) {
        p.ReserveAlways(-1);
        p.Count(2);
    }
    if (p.sectionCode == 0) p.Write("(/7(' -'),' G E O M   D A T A   F O R   E A C H   S T R E ','A M',7(' -'))", {});
    // Returning here leaves the stream numbers and the draw-off flag as they were. The caller
    // still goes on to the crossflow pass and distributor lines.
    if (!StreamLinesRead()) {
        CountedNote(p, "*** NO GEOM DATA ON LINES 131-133 IN INPUT");
        // Codes 1 and 3 ask for geometry from the deck. The second note appears when the exchanger
        // lines are missing as well as the stream lines.
        if (p.IsDesign() && !ExchangerLinesRead() && (p.geomDataCode == 1 || p.geomDataCode == 3))
            CountedNote(p, "*** THIS IS NOT CONSISTENT WITH GEOM DATA CODE (ITEM 023.3)");
        return;
    }
    const auto& g = d.DeckStreamGeometryValues;
    // Stream numbers first, so that the design's unlisted streams are known.
    for (Int s = 1; s <= p.streamCount; ++s) p.streamNumbers(s) = NearestInteger(g(1, 1, s));
    WriteStreamBlock(p, 0, 29, {0, 0, kSmallLengthCode, 0, 0, 0}, [&](Int s) {
        std::vector<FieldValue> values = p.Divided(RowItems(g, 1, s), 1, 3);
        values.insert(values.end(), {"Str", p.streamNumbers(s)});
        // The fields and gaps add up to 74 columns before the mark, so "Str" stands in columns 75
        // to 77 and the number in 78 and 79, the last of the line. The layouts of 132, 133 and
        // 133A keep the same columns; a changed field width needs a matching change in the gap.
        p.Line("(' 131 ',F8.0,4X,F8.0,4X,F8.1,37X,A3,I2)", values, kListStreamGeometry, 1, s);
    });
    // One stream with item 6 of distributor row 4 is enough to raise the flag. It is not cleared
    // here, and streams numbered 0 are looked at too.
    for (Int s = 1; s <= p.streamCount; ++s)
        if (IsValueGiven(d.DeckDistributorValues(6, 4, s))) p.drawOffGiven = 1;

    WriteStreamBlock(p, 4, 31, {0, 0, 0, kSmallLengthCode, 0, kPressureCode}, [&](Int s) {
        std::vector<FieldValue> values = p.Divided(RowItems(g, 2, s), 1, 6);
        values.insert(values.end(), {"Str", p.streamNumbers(s)});
        p.Line("(' 132 ',2(F8.0,4X),F8.3,4X,F8.2,2(4X,F8.1),1X,A3,I2)", values, kListStreamGeometry, 2, s);
    });

    WriteStreamBlock(p, 0, 33, {0, kSmallLengthCode, 0, kSmallLengthCode, 0, kSmallLengthCode}, [&](Int s) {
        const RealArray1<6> v133 = RowItems(g, 3, s);
        // The short form shows items 1 and 2, with the 49X gap in place of the other four. The
        // design program uses it for each listed stream, the others when item 3 is not given.
        if (p.IsDesign() || !IsValueGiven(v133(3))) {
            std::vector<FieldValue> values = p.Divided(v133, 1, 2);
            values.insert(values.end(), {"Str", p.streamNumbers(s)});
            p.Line("(' 133 ',F8.0,4X,F8.2,49X,A3,I2)", values, kListStreamGeometry, 3, s);
            return;
        }
        constexpr std::string_view full = "(A5,F8.0,4X,F8.2,2(4X,F8.0,4X,F8.2),1X,A3,I2)";
        // The line number is passed as text for the A5 field, so one layout serves both 133 and
        // 133A.
        std::vector<FieldValue> values{" 133 "};
        for (const FieldValue& v : p.Divided(v133, 1, 6)) values.push_back(v);
        values.insert(values.end(), {"Str", p.streamNumbers(s)});
        p.Line(full, values, kListStreamGeometry, 3, s);
        const RealArray1<6> v134 = RowItems(g, 4, s);
        if (!IsValueGiven(v134(1))) return;
        values = {" 133A"};
        for (const FieldValue& v : p.Divided(v134, 1, 6)) values.push_back(v);
        values.insert(values.end(), {"Str", p.streamNumbers(s)});
        p.Line(full, values, kListStreamGeometry, 4, s);
    });
}

}  // namespace

void WriteOptionsSection(ListingPass& p) {
    const DeckStore& d = deckStore;
    const bool full = p.sectionCode == 0;
    if (p.pass == 1 && full) {
        // A section that starts on a new page unless at most 5 lines of the
        // current page are used.
        const Int n = p.pc(kPcLineCount) > kUsedLinesForOwnPage ? -1 : kOptionsLinesReserved;
        p.ReserveAlways(n);
        // A reservation of -1 does not count the section's lines, so they are added here.
        if (n == -1) p.Count(kOptionsLinesReserved);
    }
    if (full) p.Write("(/' **INPUT-O',7(' -'),' O P T S   D A T A',': DEFAULTS IN ()',11(' -'))", {});
    p.Heading(1);
    p.Write("(' 002 ',A,2X,A)", {d.DeckJobName, d.DeckTitle});
    // Text line n carries the deck number n + 2, so the first prints as 003. The I1 field has room
    // for one digit, which limits the numbers to 9 and the text lines to 7.
    for (Int n = 1; n <= DeckStore::TextLineCount; ++n) p.Write("(' 00',I1,1X,A)", {n + 2, d.DeckTextLines(n)});

    const auto& h2 = d.DeckEchoHeadings(2);
    const auto& h3 = d.DeckEchoHeadings(3);
    p.Write("(/1X,A/1X,A/1X,A/1X,A)", {h2.sub(1, 36), h2.sub(37, 72), h3.sub(1, 36), h3.sub(37, 72)});
    const auto& o = d.DeckOptionValues;
    auto row = [&](Int r) { return RowItems(o, r); };
    const RealArray1<6> v010 = row(kRow010);
    p.Line("(' 010 ',F8.0,4X,F8.0)", {v010(1), v010(2)}, kListOptionLine, kRow010, 0);

    constexpr std::string_view sixCodes = "(A5,F8.0,5(4X,F8.0))";
    const RealArray1<6> v011 = row(kRow011);
    p.Headings(4, 5);
    p.Line(sixCodes, {" 011 ", v011(1), v011(2), v011(3), v011(4), v011(5), v011(6)}, kListOptionLine, kRow011, 0);
    if (p.IsDesign()) {
        const RealArray1<6> v012 = row(kRow012);
        p.Headings(4, 75);
        p.Write("(1X,A)", {d.DeckEchoHeadings(76)});
        p.Line(sixCodes, {" 012 ", v012(1), v012(2), v012(3), v012(4)}, kListOptionLine, kRow012, 0);
    } else {
        const RealArray1<6> v020 = row(kRow020);
        p.Headings(6, 7);
        p.Line(sixCodes, {" 020 ", v020(1), v020(2), v020(3), v020(4), v020(5), v020(6)}, kListOptionLine, kRow020, 0);
    }
    const RealArray1<6> v021 = row(kRow021);
    p.Headings(8, 9);
    p.Line("(' 021 ',2(F8.0,4X),F8.3,4X,F8.4,2(4X,F8.0))", {v021(1), v021(2), v021(3), v021(4), v021(5), v021(6)},
           kListOptionLine, kRow021, 0);

    // Set before the first unit labels of this section. A code of 5, for example, is folded to 2.
    // WriteGeometrySection sets the unit system again from its own code.
    p.unitSystem = Folded(d.DeckUnitCodes(kOptsUnitCode));
    const RealArray1<6> v022 = row(kRow022);
    // Item 2 does not bring the line in by itself, but it is listed with the others once item 1, 3
    // or 4 is given.
    if (!p.IsDesign() && (IsValueGiven(v022(1)) || IsValueGiven(v022(3)) || IsValueGiven(v022(4)))) {
        p.Headings(10, 11);
        p.UnitLabels(p.unitSystem, {kHeatLoadCode, 0, kHeatLoadCode, 0, 0, 0});
        p.Line("(' 022 ',F8.2,4X,F8.3,4X,E8.3,4X,F8.3)", p.Divided(v022, 1, 4), kListOptionLine, kRow022, 0);
    }
    if (p.IsDesign()) {
        // Item 3 of this line is the one that the notes of the geometry section name as the GEOM
        // DATA CODE.
        const RealArray1<6> v023 = row(kRow023);
        p.Headings(77, 78);
        p.Line("(' 023 ',F8.3,4X,F8.3,4X,F8.1,4X,F8.1,4X,F8.0)", {v023(1), v023(2), v023(3), v023(4), v023(5)},
               kListOptionLine, kRow023, 0);
    }
}

void WriteGeometrySection(ListingPass& p) {
    const DeckStore& d = deckStore;
    p.unitSystem = Folded(d.DeckUnitCodes(kGeomUnitCode));
    const bool full = p.sectionCode == 0;
    const RealArray1<6> v105 = RowItems(d.DeckExchangerValues, kRow105);
    const bool line105Given = IsValueGiven(v105(1)) || IsValueGiven(v105(3));

    // The design program that disregards the deck's geometry lists its metal
    // line alone, and goes on with the process section.
    if (p.IsDesign() && p.geomDataCode <= 0) {
        // Any exchanger, stream or distributor line in the deck makes the difference between data
        // that is disregarded and data that is absent.
        if (ExchangerLinesRead() || StreamLinesRead() || DistributorLinesRead())
            CountedNote(p, "*** GEOM DATA IN INPUT DISREGARDED BECAUSE OF GEOM DATA CODE (ITEM 023.3)");
        else
            CountedNote(p, "*** NO GEOM DATA IN INPUT");
        if (line105Given) WriteLine105(p);
        return;
    }
    // The design program that takes only the distributors of the deck.
    if (p.IsDesign() && p.geomDataCode == 2) {
        // Distributor lines are left out of this test because they are used and listed below.
        if (ExchangerLinesRead() || StreamLinesRead())
            CountedNote(p, "*** SOME GEOM DATA IN INPUT DISREGARDED BECAUSE OF GEOM DATA CODE (ITEM 023.3)");
        if (line105Given) WriteLine105(p);
        WriteDistributorLines(p);
        return;
    }

    p.Reserve(p.IsDesign() ? 16 : 21);
    if (full) p.Write("(/' **INPUT-G',11(' -'),' G E O M   D A T A',15(' -'))", {});
    if (ExchangerLinesRead()) {
        WriteExchangerLines(p);
    } else {
        p.Note("*** NO GEOM DATA ON LINES 102-106 IN INPUT");
        // The reservation above includes the exchanger lines. Without them 12 lines are given
        // back, which leaves 4 of 16 for the design program and 9 of 21 for the others.
        p.Count(-12);
    }
    WriteLayerPattern(p);
    if (p.IsProgram("TAVU2")) WriteLayerStreamLines(p);
    WriteLayerSequenceLines(p);
    if (p.IsProgram("DARV2") || p.IsProgram("WOTH2")) WriteCircuitLines(p);
    // Sets the stream numbers and the draw-off flag in p, so any writer that reads them has to
    // come after this call.
    WriteStreamGeometry(p);
    WriteCrossflowPassLines(p);
    WriteDistributorLines(p);
}

}  // namespace pf
