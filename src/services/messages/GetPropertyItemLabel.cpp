/*
 * Builds the fixed-width label of a property input item from constant text tables, and gives label
 * numbers to the lines that own them. GetPropertyItemLabel asks LabelText for the text, then
 * ComponentOf for a component number, and has PlaceNumber write that number and the stream number
 * over characters of the text. The text must therefore go in before the numbers.
 * BuildPropertyItemLabelTable walks the same tables in their stored order, so inserting or moving
 * a row shifts the label numbers of the rows behind it.
 */
#include "services/messages/GetPropertyItemLabel.hpp"

#include <array>
#include <string_view>

#include "stores/deck/InputCatalogue.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

constexpr Int kItemsPerLine = 6;

//! Lines 302 to 304: one text per item 1 to 6.
struct ItemLine {
    Int line;
    std::array<std::string_view, kItemsPerLine> items;
};
constexpr ItemLine kItemLines[] = {
    {302,
     {"Str.  Properties data", "Str.  No.of components", "Str.  Phase Indicator", "Str.  Data source",
      "Str.  Databank code", "Str.  Output code"}},
    {303,
     {"Str.  Pressure for Props", "Str.  Flow for heat load", "Str.  Molecular weight", "Str.  Temp.range limit",
      "Str.  Temp.range limit", "Str.  (VLE method)"}},
    {304,
     {"Str.  T-h-x code", "Str.  Pressure dep.flag", "Str.  Property package", "Str.  Stream type",
      "Str.  Mass/mole composn.", "Str.  No.of components"}},
};
//! Line 305: one text for items 1 to 6.
constexpr Int kLine305 = 305;
// Characters 5 and 6 are blank in this prefix: stream 7 gives "Str.7 ", while stream 12 takes the
// full stop as well and gives "Str12 ".
constexpr std::string_view kLine305Text = "Str.  ";

//! The point lines: one text for any item. Line 336 has a blank text.
struct PointLine {
    Int line;
    std::string_view text;
};
constexpr PointLine kPointLines[] = {
    {310, "Str.  Heat load in Props"},
    {311, "Str.  Temp.for Liq.Props"},
    {312, "Str.  Liq.density"},
    {313, "Str.  Liq.specific heat"},
    {314, "Str.  Liq.viscosity"},
    {315, "Str.  Liq.thermal cond."},
    {316, "Str.  Surface tension"},
    {318, "Str.  NonNewtonian A"},
    {319, "Str.  NonNewtonian n"},
    {321, "Str.  Temperature Point"},
    {322, "Str.  Specific enthalpy"},
    {323, "Str.  Quality (vap.frac)"},
    {324, "Str.  Liq.phase sp.enth."},
    {325, "Str.  Vap.phase sp.enth."},
    {326, "Str.  2ndLiq.ph.sp.enth."},
    {327, "Str.  Lq.phase mol.weight"},
    {328, "Str.  Vp.phase mol.weight"},
    {329, "Str.  2ndLiq.ph.mol.wt."},
    {330, "Str.  2ndLiq.ph.mass frac"},
    {331, "Str.  Temp.for Vap.Props"},
    {332, "Str.  Vap.density"},
    {333, "Str.  Vap.specific heat"},
    {334, "Str.  Vap.viscosity"},
    {335, "Str.  Vap.thermal cond."},
    {336, ""},
    {341, "Str.  Temp. 2ndLiq.Props"},
    {342, "Str.  2ndLiq.density"},
    {343, "Str.  2ndLiq.spec.heat"},
    {344, "Str.  2ndLiq.viscosity"},
    {345, "Str.  2ndLiq.therm.cond."},
    {346, "Str.  2ndLq surf.tension"},
};
static_assert(std::size(kItemLines) + 1 + std::size(kPointLines) == kLabelledPropertyLines);

//! Lines 350 and 351: one text per item k (1 to 6) of a component's group of
//! six; an empty text has none.
constexpr std::array<std::string_view, kItemsPerLine> kLine350Items = {
    "", "Str.  Comp.  Mol.wt", "Str.  Comp.  Crit.temp.", "Str.  Comp.  Crit.press.", "", ""};
constexpr std::array<std::string_view, kItemsPerLine> kLine351Items = {
    "Str.  Comp.  Mol/mass.fr",  "Str.  Comp.  Acent.factor", "Str.  Comp.  DipoleMoment",
    "Str.  Comp.  Norm.boil.pt", "Str.  Comp.  Liq.mol.vol.", ""};

//! Lines 401 to 550: the phase compositions, fifty components per phase.
struct CompositionBlock {
    Int first, last;
    std::string_view text;
};
constexpr CompositionBlock kCompositionBlocks[] = {
    {401, 450, "Str.  Comp.  Liq.mol.frac"},
    {451, 500, "Str.  Comp.  Vap.mol.frac"},
    {501, 550, "Str.  Comp.  Lq2.mol.frac"},
};

constexpr Int kFirstLabelledLine = 302;
constexpr Int kLastLabelledLine = 550;
//! Where the numbers go: the last character of each.
constexpr Int kNumberLastCharacter = 5;
// In "Str.  Comp.  " character 12 is the first blank after the full stop; a two-digit component
// overwrites that full stop.
constexpr Int kComponentLastCharacter = 12;

//! A line's fixed text for the item; false when it has none.
bool LabelText(Int line, Int item, std::string_view& text) {
    const bool itemOfLine = item >= 1 && item <= kItemsPerLine;
    for (const ItemLine& row : kItemLines) {
        if (row.line != line) continue;
        // False keeps the caller's label text, which is not the same as a blank text.
        if (!itemOfLine) return false;
        text = row.items[static_cast<std::size_t>(item - 1)];
        return true;
    }
    if (line == kLine305) {
        text = kLine305Text;
        return itemOfLine;
    }
    for (const PointLine& row : kPointLines) {
        if (row.line != line) continue;
        text = row.text;
        return true;
    }
    if (line == 350 || line == 351) {
        // Integer division rounds up to the group: item 8 gives 13 / 6 = 2, and k = 8 - 6 = 2, the
        // second text of component 2.
        const Int component = (item + 5) / kItemsPerLine;
        const Int k = item - kItemsPerLine * (component - 1);
        if (k < 1 || k > kItemsPerLine) return false;
        text = (line == 350 ? kLine350Items : kLine351Items)[static_cast<std::size_t>(k - 1)];
        return !text.empty();
    }
    for (const CompositionBlock& block : kCompositionBlocks) {
        if (line < block.first || line > block.last) continue;
        text = block.text;
        return true;
    }
    return false;
}

//! The component number a label shows; false for a line without one.
bool ComponentOf(Int line, Int item, Int& component) {
    if (line == 350 || line == 351) {
        component = (item + 5) / kItemsPerLine;
        return true;
    }
    for (const CompositionBlock& block : kCompositionBlocks) {
        if (line < block.first || line > block.last) continue;
        component = line - (block.first - 1);
        return true;
    }
    return false;
}

//! A number ending at character `last`: one digit, or two from 10 on.
void PlaceNumber(PropertyItemLabel& label, Int n, Int last) {
    // One digit leaves the character before it as the text had it.
    if (n >= 0 && n <= 9) {
        label(last) = static_cast<char>('0' + n);
    } else {
        label.place(last - 1, FormatRecord("(I2)", {n}));
    }
}

}  // namespace

void GetPropertyItemLabel(Int number, Int lineNumber, Int itemNumber, PropertyItemLabel& label) {
    std::string_view text;
    if (lineNumber >= kFirstLabelledLine && lineNumber <= kLastLabelledLine && LabelText(lineNumber, itemNumber, text))
        label = text;
    Int component = 0;
    // Runs even when LabelText found no text, so the component number can land in the caller's own
    // text.
    if (ComponentOf(lineNumber, itemNumber, component)) PlaceNumber(label, component, kComponentLastCharacter);
    PlaceNumber(label, number, kNumberLastCharacter);
}

void BuildPropertyItemLabelTable() {
    Int first = 1;
    auto enter = [&first](Int line) {
        inputCatalogue.index(line) = first;
        first += kItemsPerLine;
    };
    for (const ItemLine& row : kItemLines) enter(row.line);
    enter(kLine305);
    for (const PointLine& row : kPointLines) enter(row.line);
}

}  // namespace pf
