// The second half of the input listing: the crossflow pass lines and the
// distributor lines that end the geometry section, the process section with
// its flow units, and the fins section with the fins of the user fin data bank.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "deck/InputListingPass.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"

namespace pf {

namespace {

// Quantity codes of the unit-label lines.
constexpr Int kTemperatureCode = 1;
constexpr Int kPressureCode = 8;
constexpr Int kHeatLoadCode = 10;
constexpr Int kMassFlowCode = 11;
constexpr Int kSmallLengthCode = 12;
constexpr Int kFinFrequencyCode = 15;
constexpr Int kVelocityCode = 17;
constexpr Int kCoefficientCode = 18;
constexpr Int kFoulingCode = 19;
constexpr Int kHeatFluxCode = 20;

constexpr Int kFinRows = 11;                      // rows of a fin slot: 702, 703 and nine rows of 710
// The six items of a first row cover the changes from pass 1-2 up to pass 6-7, so seven passes
// need one row and the eighth brings in item 7.
constexpr Int kLowestPassCountWithSecondRow = 8;  // passes 7-8 and on take items 7-12 of lines 136, 137

//! Flow-unit labels by the flow-unit code of item 202.6 (1 to 9).
constexpr std::string_view kFlowUnitLabels[] = {"      kg/h", "      lb/h", "      kg/h", "      kg/s", "      lb/s",
                                                "      kg/s", " tonne/day", "   klb/day", " tonne/day"};
// Must match the number of labels above, because a code that passes this bound is used as index
// code - 1 without another check.
constexpr Int kFlowUnitCodes = 9;

// Takes the values by copy, so the caller's list stays as it was. The two added values feed the
// closing A3,I2 of the stream layouts.
std::vector<FieldValue> WithStream(std::vector<FieldValue> values, Int number) {
    values.insert(values.end(), {"Str", number});
    return values;
}

// Items first to last, both included, as the deck holds them. This suits rows without a unit
// conversion, where dividing by the factors left from an earlier unit-label line would be wrong.
std::vector<FieldValue> Plain(const RealArray1<6>& v, Int first, Int last) {
    std::vector<FieldValue> values;
    for (Int k = first; k <= last; ++k) values.emplace_back(v(k));
    return values;
}

// ---- Crossflow pass lines ------------------------------------------------------

void WritePassRows(const ListingPass& p, const IntArray1<kFinSlotCapacity>& marked, Int row, std::string_view layout) {
    const auto& passes = deckStore.DeckStreamPassValues;
    for (Int s = 1; s <= p.streamCount; ++s)
        if (marked(s) == 1)
            p.Line(layout, WithStream(Plain(RowItems(passes, row, s), 1, 6), p.streamNumbers(s)), kListStreamPasses,
                   row, s);
}

// ---- Distributor lines ---------------------------------------------------------

struct DistributorBlock {
    Int row;      //!< row of the deck's distributor values (line 140 + row)
    Int heading;  //!< the block's own heading; the pair follows it
    Int pair;
    bool divided;  //!< values divided by the factors of its unit-label line
    std::string_view layout;
};

// Inlet and outlet have headings of their own (41 and 42) but share the column headings 43 and 44.
constexpr DistributorBlock kInletBlock{1, 41, 43, true, "(' 141 ',F8.0,2(4X,F8.0),3(4X,F8.2),1X,A3,I2)"};
constexpr DistributorBlock kOutletBlock{2, 42, 43, true, "(' 142 ',F8.0,2(4X,F8.0),3(4X,F8.2),1X,A3,I2)"};
constexpr DistributorBlock kRedistributorBlock{3, 45, 47, true,
                                               "(' 143 ',F8.0,2(4X,F8.0),2(4X,F8.2),4X,F8.0,1X,A3,I2)"};
constexpr DistributorBlock kReInletBlock{4, 46, 49, true, "(' 144 ',F8.0,2(4X,F8.0),3(4X,F8.2),1X,A3,I2)"};
// Not divided, because this block writes no unit-label line and the factors in the pass still
// belong to whichever line was written last.
constexpr DistributorBlock kHeaderSideBlock{5, 51, 52, false, "(' 145 ',F8.0,2(4X,F8.0),3(4X,F8.0),1X,A3,I2)"};

// Tells whether a stream's values bring out the block's headings. Item 1 decides for rows 1 to 3,
// item 1 or 6 for row 4, and any item for row 5.
bool HeadingTest(const DistributorBlock& b, const RealArray1<6>& v) {
    switch (b.row) {
        case 1:
        case 2:
        case 3: return IsValueGiven(v(1));
        case 4: return IsValueGiven(v(1)) || IsValueGiven(v(6));
        default:
            for (Int k = 1; k <= 6; ++k)
                if (IsValueGiven(v(k))) return true;
            return false;
    }
}

bool LineTest(const DistributorBlock& b, const RealArray1<6>& v) {
    if (b.row <= 2) return IsValueGiven(v(1)) || IsValueGiven(v(6));
    return HeadingTest(b, v);
}

// Goes through the streams once and writes the headings at the first stream that passes the
// heading test, so a block that no stream uses adds nothing to the listing.
void WriteDistributorBlock(ListingPass& p, const DistributorBlock& b) {
    bool headed = false;
    for (Int s = 1; s <= p.streamCount; ++s) {
        const RealArray1<6> v = RowItems(deckStore.DeckDistributorValues, b.row, s);
        if (HeadingTest(b, v) && !headed) {
            // Six lines of headings and units plus the streams still to come: with 5 streams and
            // the first given at stream 3, 5 - 3 + 7 = 9, which is 6 + 3. Row 5 has no unit line
            // and so keeps one line spare.
            p.Reserve(p.streamCount - s + 7);
            p.Heading(b.heading);
            p.Headings(b.pair, b.pair + 1);
            // The unit line has to be written before the values, as it sets the factors that
            // `Divided` uses further down. Rows 1 and 2 have lengths in items 4 to 6, rows 3 and 4
            // in items 4 and 5.
            if (b.row <= 2)
                p.UnitLabels(p.unitSystem, {0, 0, 0, kSmallLengthCode, kSmallLengthCode, kSmallLengthCode});
            else if (b.row <= 4)
                p.UnitLabels(p.unitSystem, {0, 0, 0, kSmallLengthCode, kSmallLengthCode, 0});
            headed = true;
        }
        if (!LineTest(b, v)) continue;
        const std::vector<FieldValue> values = b.divided ? p.Divided(v, 1, 6) : Plain(v, 1, 6);
        p.Line(b.layout, WithStream(values, p.streamNumbers(s)), kListDistributor, b.row, s);
    }
}

// ---- Process section -----------------------------------------------------------

Int FlowUnitCodeOf(const ListingPass& p) {
    // Ends as 0 when no block gives a valid code, as the code itself when the blocks agree, and
    // negative when they differ. Codes 4, 4 give 4; codes 2, 4, 2 give -4, since a negative result
    // is left alone by both branches. Codes are compared, not labels, so 1 and 3 count as mixed
    // although both read kg/h.
    Int code = 0;
    for (Int b = 1; b <= p.streamCount; ++b) {
        const Int c = NearestInteger(deckStore.DeckStreamProcessValues(6, 1, b));
        if (c < 1 || c > kFlowUnitCodes) continue;
        if (code >= 1 && code != c)
            code = -c;
        else if (code >= 0)
            code = c;
    }
    return code;
}

// Characters 2 to 10 of a flow-unit label; blanks for a code without one.
std::string_view ShortFlowLabel(Int code) {
    // Nine blanks keep the A9 field of the mixed layout filled. The labels are ten characters
    // long, so dropping the first one gives the same width.
    if (code < 1 || code > kFlowUnitCodes) return "         ";
    return kFlowUnitLabels[static_cast<std::size_t>(code - 1)].substr(1);
}

void WriteFlowLines(ListingPass& p) {
    const auto& proc = deckStore.DeckStreamProcessValues;
    const Int flowUnits = FlowUnitCodeOf(p);
    p.Headings(54, 55);
    // Without any flow code the label follows the unit system; with one common code its own label
    // stands over item 2. Mixed codes get no unit line here, because each block then carries its
    // unit at the end of its line.
    if (flowUnits == 0)
        p.UnitLabels(p.unitSystem, {0, kMassFlowCode, 0, 0, 0, 0});
    else if (flowUnits > 0)
        p.Write("(1X,6(2X,A))", {"          ", kFlowUnitLabels[static_cast<std::size_t>(flowUnits - 1)]});
    for (Int b = 1; b <= p.streamCount; ++b) {
        const RealArray1<6> v = RowItems(proc, 1, b);
        p.streamNumbers(b) = NearestInteger(v(1));
        // F8.4 has room for three digits before the point, so 1234.5 would not fit. The wide form
        // 1X,F11.1 takes the same 12 columns as 4X,F8.4 and leaves the later columns in place. The
        // test looks at the value before division.
        const bool wide = v(2) > 999.9;
        std::vector<FieldValue> values = p.Divided(v, 1, 6);
        std::string layout =
            wide ? "(' 202 ',F8.0,1X,F11.1,4X,2(F8.4,4X),F8.0," : "(' 202 ',F8.0,4X,F8.4,4X,2(F8.4,4X),F8.0,";
        if (flowUnits >= 0) {
            layout += "4X,F8.0,1X,A3,I2)";
        } else {
            // Mixed flow units: each block shows its own code and unit.
            const Int c = NearestInteger(v(6));
            // A block without a valid code of its own shows the label found under the unit
            // system's number. F3.0 and A9 together fill the 12 columns that 4X,F8.0 takes in the
            // other layout.
            values.emplace_back(ShortFlowLabel(c >= 1 && c <= kFlowUnitCodes ? c : p.unitSystem));
            layout += "F3.0,A9,1X,A3,I2)";
        }
        p.Line(layout, WithStream(values, p.streamNumbers(b)), kListStreamProcess, 1, b);
    }
}

void WriteCompositionLines(const ListingPass& p) {
    const auto& proc = deckStore.DeckStreamProcessValues;
    p.Reserve(11);
    bool headed = false;
    for (Int b = 1; b <= p.streamCount; ++b) {
        if (IsValueGiven(proc(1, 2, b)) && !headed) {
            p.Headings(56, 57);
            headed = true;
        }
        // The first composition value decides for all four rows of the block: 0.79 is listed as a
        // fraction with three decimals, 250 as a flow without decimals. Exactly 1.0 still counts
        // as a fraction.
        const bool massFlows = proc(1, 2, b) > 1.0;
        for (Int row = 2; row <= 5; ++row) {
            const RealArray1<6> v = RowItems(proc, row, b);
            if (!IsValueGiven(v(1))) {
                // Takes the line of an omitted row off the page counter. The condition is the one
                // under which `Reserve` acts, so the counter is left alone in the 80-column pass
                // and in partial listings.
                if (p.pass == 1 && p.sectionCode == 0) p.Count(-1);
                continue;
            }
            p.Line(massFlows ? "(' 203 ',F8.0,5(4X,F8.0),1X,A3,I2)" : "(' 203 ',F8.3,5(4X,F8.3),1X,A3,I2)",
                   WithStream(Plain(v, 1, 6), p.streamNumbers(b)), kListStreamProcess, row, b);
        }
    }
}

void WriteConditionLines(ListingPass& p) {
    const auto& proc = deckStore.DeckStreamProcessValues;
    p.Reserve(p.streamCount + 4);
    p.Headings(58, 59);
    p.UnitLabels(deckStore.DeckUnitCodes(kProcUnitCode),
                 {kTemperatureCode, kTemperatureCode, kPressureCode, kListPressureDifference, kFoulingCode, 0});
    for (Int b = 1; b <= p.streamCount; ++b) {
        const RealArray1<6> v = RowItems(proc, 6, b);
        std::vector<FieldValue> values;
        // Division comes first, so the offset is in the listed unit: with a factor of 0.5 and an
        // offset of 32, a value of 20 is listed as 72. Item 6 is left out, and the 13X of the
        // layout spans its column so that "Str" stays aligned.
        for (Int k = 1; k <= 5; ++k) values.emplace_back(v(k) / p.factors(k) + p.offsets(k));
        p.Line("(' 204 ',F8.2,2(4X,F8.2),4X,F8.4,4X,F8.5,13X,A3,I2)", WithStream(values, p.streamNumbers(b)),
               kListStreamProcess, 6, b);
    }
}

// Lines 205 to 207: each block that gives the line, under headings written
// before the first of them.
template <class Listed, class Write>
void WriteOptionalBlockLines(ListingPass& p, Int heading, std::initializer_list<Int> codes, Listed listed,
                             Write write) {
    // `listed` picks the blocks and `write` puts out one line. The headings and units come before
    // the first call of `write`, which may therefore rely on the factors of `codes`.
    bool headed = false;
    for (Int b = 1; b <= p.streamCount; ++b) {
        if (!listed(b)) continue;
        if (!headed) {
            // Three lines of headings, one of units and the blocks from b on: with 4 blocks and
            // the first at b = 2, 4 - 2 + 5 = 7, which is 3 + 1 + 3.
            p.Reserve(p.streamCount - b + 5);
            p.Headings(heading, heading + 1);
            p.UnitLabels(p.unitSystem, codes);
            headed = true;
        }
        write(b);
    }
}

void WriteLoadAndCoefficientLines(ListingPass& p) {
    const auto& proc = deckStore.DeckStreamProcessValues;
    // True when one of items 1 to `last` of the row is given; it stops at the first one found.
    auto anyGiven = [&](Int row, Int b, Int last) {
        for (Int k = 1; k <= last; ++k)
            if (IsValueGiven(proc(k, row, b))) return true;
        return false;
    };
    WriteOptionalBlockLines(
        p, 60, {kHeatLoadCode, 0, 0, 0, 0, 0}, [&](Int b) { return anyGiven(7, b, 4); },
        [&](Int b) {
            const Real load = proc(1, 7, b);
            // Loads outside this range may not fit F8.0 and go out in E11.4. Both forms take 12
            // columns with their spacing, so item 2 stays in its place. The range is tested on the
            // deck's value, before division.
            const bool fixed = load > -99999.0 && load < 999999.0;
            p.Line(fixed ? "(' 205 ',2(F8.0,4X),45X,A3,I2)" : "(' 205 ',E11.4,1X,F8.0,4X,45X,A3,I2)",
                   WithStream(p.Divided(RowItems(proc, 7, b), 1, 2), p.streamNumbers(b)), kListStreamProcess, 7, b);
        });
    WriteOptionalBlockLines(
        p, 62, {kCoefficientCode, kCoefficientCode, kCoefficientCode, 0, 0, 0},
        [&](Int b) { return anyGiven(8, b, 6); },
        [&](Int b) {
            p.Line("(' 206 ',3(F8.1,4X),2(F8.3,4X),F8.3,1X,A3,I2)",
                   WithStream(p.Divided(RowItems(proc, 8, b), 1, 6), p.streamNumbers(b)), kListStreamProcess, 8, b);
        });
    WriteOptionalBlockLines(
        p, 64, {kHeatFluxCode, kListPercent, kVelocityCode, kVelocityCode, 0, 0},
        [&](Int b) { return IsValueGiven(proc(5, 9, b)) || IsValueGiven(proc(6, 9, b)); },
        [&](Int b) {
            // 48X skips the columns of items 1 to 4, twelve each, so items 5 and 6 stand in their
            // usual columns.
            p.Line("(' 207 ',48X,F8.3,4X,F8.2,1X,A3,I2)",
                   WithStream(Plain(RowItems(proc, 9, b), 5, 6), p.streamNumbers(b)), kListStreamProcess, 9, b);
        });
}

// ---- Fins section --------------------------------------------------------------

struct FinNumbers {
    IntArray1<kFinSlotCapacity> given{};   //!< item 702.1 of each slot
    IntArray1<kFinSlotCapacity> listed{};  //!< printed after "FIN"
};

// Keeps two numbers for each slot because they serve different ends: a `given` of 0 marks a slot
// to be skipped, while `listed` is what appears after "FIN".
FinNumbers FinNumbersOf(const ListingPass& p) {
    FinNumbers n;
    const Int firstBank = finGeometryInput.FirstBankSlot;
    for (Int k = 1; k <= p.finSlotCount; ++k) {
        n.given(k) = NearestInteger(finGeometryInput.FinLines(1, 1, k));
        n.listed(k) = n.given(k);
        // Slots from the data bank go by their slot number: with the first bank slot at 5, slot 6
        // is listed as 6 whatever its item 702.1 holds.
        if (firstBank != 0 && k >= firstBank) n.listed(k) = k;
        // The number is printed with I2, so one of three digits, such as 120, is shown as 0.
        if (n.listed(k) > 99) n.listed(k) = 0;
    }
    return n;
}

// The test against 0 is needed because 0 stands for no bank fins, and every slot would pass k >=
// 0.
bool FromBank(Int k) { return finGeometryInput.FirstBankSlot != 0 && k >= finGeometryInput.FirstBankSlot; }

void WritePerformanceLines(const ListingPass& p, const FinNumbers& n) {
    const auto& fins = finGeometryInput.FinLines;
    bool headed = false;
    for (Int k = 1; k <= p.finSlotCount; ++k) {
        // The first 710 row decides for the whole fin: without its item 1 the later rows are not
        // looked at.
        if (!IsValueGiven(fins(1, 3, k))) continue;
        // Six lines for a further fin, nine for the first, the difference being the blank line and
        // two headings.
        p.Reserve(headed ? 6 : 9);
        // A new page repeats the headings at its top.
        if (p.pass == 1 && p.pc(kPcLineCount) < 10) {
            // A low counter means the page has just begun. The six lines reserved for a further
            // fin do not include headings, so the three heading lines are counted here.
            headed = false;
            p.Count(3);
        }
        if (!headed) {
            p.Headings(73, 74);
            headed = true;
        } else {
            p.Write("(/)", {});
        }
        for (Int r = 3; r <= kFinRows; ++r) {
            const RealArray1<6> v = RowItems(fins, r, k);
            if (!IsValueGiven(v(1))) {
                p.Count(-1);
                continue;
            }
            // Comes after the count for omitted rows, so the page counter moves for them even when
            // the unit is not in use.
            if (p.unit <= 0) continue;
            std::vector<FieldValue> values = Plain(v, 1, 6);
            values.emplace_back(n.listed(k));
            ListingPlaces places;
            ListingLineBuffer buffer =
                FormatListingBuffer("(' 710 ',F8.0,2(4X,F8.4),4X,F8.0,2(4X,F8.4),1X,'FIN',I2)", values, places);
            // The later rows of a data-bank fin end with its number in the bank,
            // in place of "FIN" and the slot (columns 75 to 79 of the layout).
            if (FromBank(k) && r >= 4) {
                const Int bankNumber = calculationStreamData.FinCodeNumber(k);
                // Values too wide for their fields are printed whole and can shift the rest of the
                // line, so the position of layout column 79 is looked up instead of assumed.
                const Int end = ListedColumn(places, 79);
                buffer.place(end - 4, FormatRecord("(I4,A1)", {bankNumber, "]"}));
                // I4 puts 123 down as " 123]", and the bracket replaces the blank to give "[123]".
                // A number of four digits, such as 1234, fills that place, so the bracket goes one
                // column further left, into the gap before "FIN".
                buffer(bankNumber <= 999 ? end - 4 : end - 5) = '[';
            }
            FormatInputListingLine(p.unit, kListFinGeometry, r, k, buffer, places);
        }
    }
}

}  // namespace

void WriteCrossflowPassLines(ListingPass& p) {
    if (!p.IsProgram("WOTH2")) return;
    const auto& passes = deckStore.DeckStreamPassValues;
    IntArray1<kFinSlotCapacity> all{FillWith, 1};
    p.Reserve(p.streamCount + 3);
    p.Headings(35, 36);
    WritePassRows(p, all, 1, "(' 135 ',F8.0,5(4X,F8.0),1X,A3,I2)");

    // The streams that cross between passes inside the core: lines 136 and 137.
    IntArray1<kFinSlotCapacity> marked{};
    bool any = false;
    for (Int s = 1; s <= p.streamCount; ++s) {
        // The items are whole numbers held as reals, hence the margins: item 1 must be at least 2
        // in size, with either sign, and items 2 and 3 must differ. Items -2, 1, 2 count as
        // crossing; 1, 1, 2 and 2, 1, 1 do not.
        const bool crossing = std::fabs(passes(1, 1, s)) > 1.9 && std::fabs(passes(2, 1, s) - passes(3, 1, s)) > 0.1;
        marked(s) = crossing ? 1 : 0;
        any = any || crossing;
    }
    if (!any) return;
    const bool secondRows = p.crossflowPassCount >= kLowestPassCountWithSecondRow;
    // Line 136 (velocity head losses, rows 2 and 3) and line 137 (mixing flags, rows 4 and 5).
    struct PassLine {
        Int heading;
        Int firstRow;
        std::string_view layout;
    };
    for (const PassLine& line : {PassLine{38, 2, "(' 136 ',F8.3,5(4X,F8.2),1X,A3,I2)"},
                                 PassLine{40, 4, "(' 137 ',F8.3,5(4X,F8.2),1X,A3,I2)"}}) {
        p.Reserve(p.streamCount + 3);
        p.Headings(line.heading, 37);
        WritePassRows(p, marked, line.firstRow, line.layout);
        if (!secondRows) continue;
        // One line fewer than for the first row, since `Heading` writes a blank line and one
        // heading where `Headings` writes two.
        p.Reserve(p.streamCount + 2);
        p.Heading(39);
        WritePassRows(p, marked, line.firstRow + 1, line.layout);
    }
}

void WriteDistributorLines(ListingPass& p) {
    const bool read = deckStore.DeckLineCounts(6) > 0;
    if (p.IsDesign()) {
        // Codes 0 and -1 end here without a word. Code 1 gives a note if the deck has distributor
        // lines, and the other positive codes list the inlet and outlet blocks or note that there
        // are none.
        if (p.geomDataCode <= 0) return;
        if (p.geomDataCode == 1) {
            if (read) p.Note("*** DISTRIBUTOR DATA IN INPUT IGNORED BECAUSE OF GEOM DATA CODE (ITEM 023.3)");
            return;
        }
        if (read) {
            WriteDistributorBlock(p, kInletBlock);
            WriteDistributorBlock(p, kOutletBlock);
            return;
        }
        // The pair of notes counts four lines, also when only the first is written.
        p.Note("*** NO DISTRIBUTOR DATA (LINES 141-144) IN INPUT");
        // When item 023.3 was not given, the code was derived and there is no entry for the
        // missing data to contradict.
        if (p.geomDataOmitted == 0) p.Note("*** THIS IS NOT CONSISTENT WITH GEOM DATA CODE (ITEM 023.3)");
        p.Count(4);
        return;
    }
    if (!p.IsProgram("DARV2") && !p.IsProgram("TAVU2")) return;
    if (p.distributorsCode != 0) {
        for (const DistributorBlock& b :
             {kInletBlock, kOutletBlock, kRedistributorBlock, kReInletBlock, kHeaderSideBlock})
            WriteDistributorBlock(p, b);
        return;
    }
    p.Note("*** ANY DISTRIBUTOR DATA IN INPUT IGNORED BECAUSE OF DISTRIBUTORS CODE (ITEM 020.3)");
    // Item 144.6 is also one of the two items that bring out the re-inlet block, so a draw-off is
    // listed even though the distributors code is 0.
    if (p.drawOffGiven == 1) {
        WriteDistributorBlock(p, kReInletBlock);
        WriteDistributorBlock(p, kHeaderSideBlock);
    }
}

void WriteProcessSection(ListingPass& p) {
    if (p.sectionCode != 0 && p.sectionCode != 2) return;
    // Title 2 lines, headings 3, units 1 and a line for each stream: 4 streams need 10.
    p.Reserve(p.streamCount + 6);
    if (p.sectionCode == 0) p.Write("(/' **INPUT-P',11(' -'),' P R O C   D A T A',15(' -'))", {});
    // The PROC block's own unit code: codes 4 to 6 keep their temperatures absolute.
    p.unitSystem = deckStore.DeckUnitCodes(kProcUnitCode);
    // Goes first because the three calls after it print the stream numbers it sets.
    WriteFlowLines(p);
    WriteCompositionLines(p);
    WriteConditionLines(p);
    WriteLoadAndCoefficientLines(p);
}

void WriteFinsSection(ListingPass& p) {
    if (p.sectionCode != 0) return;
    const auto& fins = finGeometryInput.FinLines;
    const Int firstBank = finGeometryInput.FirstBankSlot;
    p.Reserve(p.finSlotCount + 4);
    if (p.finSlotCount < 1) {
        p.Note("*** NO FIN DATA IN INPUT");
        return;
    }
    p.Write("(/' **INPUT-F',11(' -'),' F I N S   D A T A',15(' -'))", {});
    const Int code = deckStore.DeckUnitCodes(kFinsUnitCode);
    // Codes 4 to 6 fall back to 1 to 3, so 5 becomes 2; codes up to 3 stay as they are.
    p.unitSystem = code > 3 ? code - 3 : code;

    const FinNumbers n = FinNumbersOf(p);
    p.Heading(70);
    for (Int k = 1; k <= p.finSlotCount; ++k) {
        // An empty slot was included in the reserved lines, so its line is taken off the counter
        // again.
        if (n.given(k) == 0) {
            p.Count(-1);
            continue;
        }
        p.Line("(' 702 ',F8.0,4X,F8.0,4X,F8.2)", Plain(RowItems(fins, 1, k), 1, 3), kListFinGeometry, 1, k);
    }

    // Headings and units take 4 lines besides the slots. Bank fins add 4 more: the note with a
    // blank line on either side, and the second unit line.
    p.Reserve(p.finSlotCount + 4 + (firstBank != 0 ? 4 : 0));
    p.Headings(71, 72);
    Int finUnitSystem = p.unitSystem == 0 ? -1 : p.unitSystem;
    const std::initializer_list<Int> geometryCodes = {
        kSmallLengthCode, kSmallLengthCode, kFinFrequencyCode, 0, kSmallLengthCode, 0};
    p.UnitLabels(finUnitSystem, geometryCodes);
    for (Int k = 1; k <= p.finSlotCount; ++k) {
        // A single switch is enough, as the slots run upward and all from `firstBank` on come from
        // the bank. With no bank `firstBank` is 0, which k does not reach.
        if (k == firstBank && IsValueGiven(fins(1, 2, k))) {
            // The data-bank fins hold their geometry in SI user units.
            p.Write("(/' ** FINS',I3,' AND ABOVE ARE FROM A USER DATA BANK',' (S.I. UNITS)',/)", {firstBank});
            finUnitSystem = 1;
            // Writing the unit line again also replaces the factors, so the bank fins below are
            // divided by the SI ones and not by those of the deck's unit system.
            p.UnitLabels(finUnitSystem, geometryCodes);
        }
        if (n.given(k) == 0) {
            p.Count(-1);
            continue;
        }
        std::vector<FieldValue> values = p.Divided(RowItems(fins, 2, k), 1, 5);
        values.emplace_back(n.listed(k));
        p.Line("(' 703 ',F8.2,4X,F8.3,4X,2(F8.2,4X),F8.2,13X,'FIN',I2)", values, kListFinGeometry, 2, k);
    }
    WritePerformanceLines(p, n);
}

}  // namespace pf
