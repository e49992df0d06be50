// The print of a failed ZAK40 point: one line on each of the context's report
// units, the short form for data beyond the package's range, the detailed form
// with the package's diagnostic words for an error.
#include "properties/components/Zak40Diagnostics.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "services/reports/WriteRecords.hpp"
#include "stores/Codes.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

//! One diagnostic word: the block (1 or 2) and the word in it.
struct Word {
    Int block;
    Int word;
};

//! The texts and diagnostic words of one kind of failed point.
struct Layout {
    std::string_view shortLead;
    std::string_view shortTail;
    std::string_view detailedLead;
    std::vector<Word> words;
};

const Layout& LayoutOf(Int kind) {
    static const Layout kLayouts[] = {
        {" ** SATURATION LINE AT",
         " BEYOND RANGE OF DATA: DEFAULT VALUES USED",
         " *** SATURATION LINE AT",
         {{1, 1}, {1, 2}, {1, 5}, {1, 6}, {1, 7}, {1, 10}, {1, 8}, {2, 3}}},
        {" ** IDEAL GAS AT",
         " BEYOND RANGE OF DATA: DEFAULT VALUES USED",
         " *** IDEAL GAS AT",
         {{2, 3}, {2, 2}, {2, 5}, {1, 6}}},
        {" ** LIQUID PROPERTIES AT",
         " USE DEFAULT VALUES FOR ONE OR MORE COMPONENTS",
         " *** LIQUID PROPERTIES AT",
         {{1, 1}, {1, 2}, {1, 5}, {1, 6}, {1, 7}}},
        {" ** VAPOUR PROPERTIES AT",
         " USE DEFAULT VALUES FOR ONE OR MORE COMPONENTS",
         " *** VAPOUR PROPERTIES AT",
         {{2, 1}, {2, 2}, {2, 5}, {1, 6}}},
    };
    return kLayouts[kind - kZak40SaturationPoint];
}

//! The temperature as the context's unit system prints it, and its label:
//! systems above 3 print without the offset of the scale and label the
//! value " K", except British (" F"); the others " C" or, British, " F".
struct PrintedTemperature {
    Real value;
    std::string_view label;
};

PrintedTemperature InReportUnits(Int unitSystem, Real T_K) {
    const bool withoutOffset = unitSystem > kUnitSystemMetricTechnical;
    Int u = withoutOffset ? unitSystem - kUnitSystemMetricTechnical : unitSystem;
    std::string_view label = withoutOffset ? " K" : " C";
    if (u == kUnitSystemBritish) label = " F";
    // A system outside the tables' columns (internal SI among them) prints in SI user units.
    if (u < kUnitSystemSI || u > kUnitSystemMetricTechnical) u = kUnitSystemSI;
    const Real offset = withoutOffset ? 0.0 : unitTables.UnitFactorTable(kUnitEntryTemperatureOffset, u);
    return {(T_K - offset) / unitTables.UnitFactorTable(kUnitEntryTemperature, u), label};
}

std::string Line(Int kind, const PrintedTemperature& T, const Zak40DiagnosticBlock& diagnostics1,
                 const Zak40DiagnosticBlock& diagnostics2, Int status) {
    const Layout& layout = LayoutOf(kind);
    if (!IsZak40Error(status))
        return FormatRecord("(A,F7.2,A,A)", {layout.shortLead, T.value, T.label, layout.shortTail});
    std::vector<FieldValue> values{layout.detailedLead, T.value, T.label, status};
    for (const Word& w : layout.words) values.emplace_back(w.block == 1 ? diagnostics1(w.word) : diagnostics2(w.word));
    const std::string words = std::to_string(layout.words.size());
    const std::string format = "(A,F7.2,A,': ZAK40 DEBUG CODE =',I4,' ('," + words + "I2,' )')";
    return FormatRecords(format, values).front();
}

}  // namespace

void PrintZak40Diagnostics(PropertyPrintContext& context, Int kind, Real temperature_K,
                           const Zak40DiagnosticBlock& diagnostics1, const Zak40DiagnosticBlock& diagnostics2,
                           Int status) {
    if (kind < kZak40SaturationPoint || kind > kZak40VapourPoint) return;
    const PrintedTemperature T = InReportUnits(context(kContextUnitSystem), temperature_K);
    const std::string line = Line(kind, T, diagnostics1, diagnostics2, status);
    for (const Int word : {kContextMainUnit, kContextScratchUnit}) {
        const Int unit = context(word);
        if (unit <= 0) continue;
        if (word == kContextMainUnit) AdvancePropertyPage(context, 1);
        WriteLine(unit, line);
    }
}

}  // namespace pf
