// The diagnostic dump of the array model: the labelled arrays a stage of the
// run has filled, each under its label as lines of up to ten values per column.
#include "services/reports/DumpArrayModel.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/ArrayModelView.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/simulation/SimulationResultsView.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

constexpr Int kDumpValuesPerLine = 10;
constexpr Int kDumpFieldWidth = 8;
constexpr std::size_t kDumpLineLength = 100;
constexpr std::size_t kFirstField = 5;  //!< 0-based column of the first value, after "nnn :"
constexpr Real kThousandsAbove = 1.0e6;

//! The 8-character field of a real: F8.d with d falling from the format code as
//! the value grows; whole thousands and "k" above a million; blank when not given.
std::string RealField(Real x, Int formatCode) {
    const Real a = std::fabs(x);
    if (a > kThousandsAbove) {
        std::string wide = FormatRecord("(F11.0)", {x});
        wide[7] = 'k';
        return wide.substr(0, kDumpFieldWidth);
    }
    static constexpr std::array<Real, 6> kLimits{990000.0, 99000.0, 9900.0, 990.0, 99.0, 9.9};
    Int d = std::clamp<Int>(formatCode, 0, 5);
    for (int k = 0; k < 3; ++k)
        if (a > kLimits[static_cast<std::size_t>(d)]) d = std::max<Int>(d - 2, 0);
    if (!IsValueGiven(x)) return std::string(kDumpFieldWidth, ' ');
    return FormatRecord("(F8." + std::to_string(d) + ")", {x});
}

std::string IntegerField(Int i) { return FormatRecord("(I8)", {i}); }

//! Prints `values` as an array of `rows` rows and `columns` columns, first index
//! fastest. The row limit is the last row that holds a given value in any
//! column, so that no given value is left out. A column count beyond what the
//! array holds is cut to it: the dump never reads past an array.
template <typename T, typename Given, typename Field>
void DumpArray(Int unit, std::string_view label, Int rows, Int columns, std::span<const T> values, Given given,
               Field field) {
    WriteLine(unit, "");
    WriteLine(unit, label);
    if (rows <= 0) return;
    columns = std::clamp<Int>(columns, 0, static_cast<Int>(values.size()) / rows);
    auto at = [&](Int i, Int j) { return values[static_cast<std::size_t>((j - 1) * rows + (i - 1))]; };
    Int limit = 1;
    for (Int j = 1; j <= columns; ++j)
        for (Int i = 1; i <= rows; ++i)
            if (given(at(i, j))) limit = std::max(limit, i);
    for (Int b = 1; b <= limit; b += kDumpValuesPerLine)
        for (Int j = 1; j <= columns; ++j) {
            std::string line(kDumpLineLength, ' ');
            if (columns > 1) line.replace(0, 3, FormatRecord("(I3)", {j}));
            line[4] = ':';
            for (Int k = 0; k < kDumpValuesPerLine && b + k <= limit; ++k)
                line.replace(kFirstField + static_cast<std::size_t>(kDumpFieldWidth * k), kDumpFieldWidth,
                             field(at(b + k, j)));
            WriteLine(unit, line);
        }
}

template <typename A>
std::span<const Real> Reals(const A& array) {
    return {array.data(), static_cast<std::size_t>(array.size())};
}
template <typename A>
std::span<const Int> Integers(const A& array) {
    return {array.data(), static_cast<std::size_t>(array.size())};
}

}  // namespace

void DumpRealArray(Int unit, std::string_view label, Int formatCode, Int leadingDimension, Int columnCount,
                   std::span<const Real> array) {
    DumpArray<Real>(
        unit, label, leadingDimension, columnCount, array, [](Real x) { return IsValueGiven(x); },
        [formatCode](Real x) { return RealField(x, formatCode); });
}

void DumpIntegerArray(Int unit, std::string_view label, Int leadingDimension, Int columnCount,
                      std::span<const Int> array) {
    DumpArray<Int>(
        unit, label, leadingDimension, columnCount, array, [](Int i) { return i != 0; }, IntegerField);
}

void DumpArrayModel(Int unit, Int stage) {
    const ArrayModel& m = arrayModelView;
    if (m.Ioption(kIoptionDebugOption) != kDebugOutputOn) return;
    const Int streams = m.Ioption(kIoptionStreamCount);
    const Int layers = m.Ioption(kIoptionLayerTypeCount);
    const Int sides = m.Ioption(kIoptionSideCount);
    const Int headers = m.Ioption(kIoptionHeaderCount);

    if (stage == kDumpAllInput || stage == kDumpGeometry) {
        DumpRealArray(unit, "Aoption     ", 4, 50, 1, Reals(m.Aoption));
        DumpRealArray(unit, "AgeomPF     ", 3, 50, 1, Reals(m.AgeomPF));
        DumpIntegerArray(unit, "Ioption     ", 50, 1, Integers(m.Ioption));
        DumpIntegerArray(unit, "IgeomPF     ", 50, 1, Integers(m.IgeomPF));
        DumpRealArray(unit, "AgeomLay    ", 3, 10, layers, Reals(m.AgeomLay));
        DumpRealArray(unit, "AgeomStr    ", 3, 30, streams, Reals(m.AgeomStr));
        DumpRealArray(unit, "AgeomSide   ", 3, 30, sides, Reals(m.AgeomSide));
        DumpRealArray(unit, "AgeomHeader ", 3, 10, headers, Reals(m.AgeomHeader));
        DumpIntegerArray(unit, "IgeomLay    ", 10, layers, Integers(m.IgeomLay));
        DumpIntegerArray(unit, "IgeomStr    ", 50, streams, Integers(m.IgeomStr));
        DumpIntegerArray(unit, "IgeomSide   ", 50, sides, Integers(m.IgeomSide));
        DumpIntegerArray(unit, "IgeomHeader ", 10, headers, Integers(m.IgeomHeader));
    }
    if (stage == kDumpAllInput || stage == kDumpDistributors) {
        // The four distributor ends of a stream print as one column.
        DumpRealArray(unit, "Distrib     ", 2, 120, streams, Reals(m.Distrib));
        DumpIntegerArray(unit, "Idistrib    ", 100, streams, Integers(m.Idistrib));
    }
    if (stage == kDumpAllInput || stage == kDumpStreams) {
        DumpRealArray(unit, "Astream     ", 2, 50, streams, Reals(m.Astream));
        DumpIntegerArray(unit, "Istream     ", 50, streams, Integers(m.Istream));
        DumpRealArray(unit, "ApThx 1,2   ", 4, 8, streams, Reals(m.ApThx));
    }
    if (stage == kDumpResults || stage == kDumpResultsAgain) {
        const SimulationResults& r = simulationResultsView();
        DumpRealArray(unit, "RRstream    ", 2, 50, streams, Reals(r.RRstream));
        DumpRealArray(unit, "RRpressure  ", 2, 40, streams, Reals(r.RRpressure));
        DumpRealArray(unit, "RRexchanger ", 2, 20, 1, Reals(r.RRexchanger));
        DumpRealArray(unit, "RRpThx 1,2  ", 4, 8, streams, Reals(r.RRpThx));
    }
}

}  // namespace pf
