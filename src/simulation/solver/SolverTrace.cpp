/*
 * Formats the solver's tables and progress rows and writes them to the printer unit while tracing
 * is switched on. The table writers that get no control block ask the global network model for the
 * trace flag; the iteration, phase, hold, profile and area-ratio writers read it from the control
 * block passed to them. Table rows gather their values in a vector that must match the layout
 * field for field, and go out through one call to WriteRecords. Sampling takes two steps: one
 * function picks point numbers into slots, the next prints the slots. FormatScaledValues stands
 * apart: it edits a caller's line, writes nothing and ignores the flag.
 */
#include "simulation/solver/SolverTrace.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/items/CheckInputItem.hpp"
#include "services/reports/WriteRecords.hpp"
#include "simulation/steps/ConvergenceVerdict.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

//! The printer file: every table goes to it, whatever the print control says.
constexpr Int kTraceUnit = 16;

// Unit conversions of the printed values.
constexpr Real kPerCent = 100.0;
constexpr Real kMillimetres = 1000.0;  // m to mm
constexpr Real kKilo = 0.001;          // W to kW, J/kg to kJ/kg, W/m2 to kW/m2
constexpr Real kMega = 1.0e-6;         // W to MW
constexpr Real kMillibar = 0.01;       // Pa to mbar

// The blocks of sectors and points a table prints side by side.
constexpr Int kBlockSize = 20;

// The sampled rows: the bounds the axial range starts from [m] and the most
// values one row prints.
constexpr Real kFarPosition = 100000.0;
// Equals the repeat count of 100 in the sampled-row layouts, so the two have to change together.
constexpr Int kMostSampledValues = 100;

// The side profile line: its length, the last column written, where the
// inlet value starts and the most point values it shows.
constexpr std::size_t kProfileLineLength = 160;
// The width of a full line: 16 columns of numbers, 6 for the inlet, 2 for a bar, 20 x 6 for the
// points, 2 for a bar and 6 for the outlet give 152.
constexpr std::size_t kProfileRecordLength = 152;
// The leading numbers take 3 + 3 + 1 + 4 + 4 + 1 = 16 columns by their layout, so the inlet value
// starts in the next one. A change to that layout moves this column.
constexpr std::size_t kProfileInletColumn = 17;
constexpr Int kProfilePointsShown = 20;
// Every field layout in kProfileQuantities has to be this wide, because a value overwrites exactly
// this many columns of the line.
constexpr std::size_t kProfileFieldWidth = 6;

// The last column the scaled values may fill.
constexpr Int kScaledLineEnd = 121;

// Reads the flag of the global model, since the table writers that call this receive records but
// no control block.
bool Tracing() { return networkModel().Control.TraceFlag == kTraceOn; }

Int Rounded(Real x) { return NearestInteger(x); }

void Write(std::string_view layout, const std::vector<FieldValue>& values) { WriteRecords(kTraceUnit, layout, values); }

void WriteTitle(std::string_view title) { Write("(/,A,/)", {title}); }

// One row of a table: the layout (with its label, or a leading A for the
// label given) and the values `push` adds for each record first to last.
template <class RecordAt, class Push>
void WriteRow(std::string_view layout, std::string_view label, Int first, Int last, RecordAt recordAt, Push push) {
    // The values run in record order and, within a record, in the order `push` adds them. A push
    // may add several for one record, as the Info rows do with three, if the layout repeats a
    // group of as many fields.
    std::vector<FieldValue> values;
    if (!label.empty()) values.emplace_back(label);
    for (Int j = first; j <= last; ++j) push(values, recordAt(j));
    Write(layout, values);
}

// The point table over any table of point records: `pointAt(j)` gives point j.
template <class PointAt>
void WritePointRows(Int first, Int last, PointAt pointAt) {
    // Only the title depends on the first record having a positive number; the rows below are
    // printed either way. The record is read before the loop tests `first`, so `first` has to be
    // an index that `pointAt` accepts.
    if (pointAt(first).Ipoint > 0) WriteTitle(" *** Points ***");
    // `first` doubles as the loop's end mark: it moves to the start of the next block and becomes
    // 0 after the last one. Points 1 to 45 come out as the blocks 1-20, 21-40 and 41-45.
    while (first > 0) {
        const Int blockLast = std::min(first + kBlockSize - 1, last);
        auto row = [&](std::string_view layout, auto push) { WriteRow(layout, "", first, blockLast, pointAt, push); };
        row("(' Ipoint      ',20I6)", [](auto& v, const PointRecord& p) { v.emplace_back(p.Ipoint); });
        row("(' Iother      ',20I6)", [](auto& v, const PointRecord& p) { v.emplace_back(p.Iother); });
        row("(' InextOther  ',20I6)", [](auto& v, const PointRecord& p) { v.emplace_back(p.InextOther); });
        row("(' Isector     ',20I6)", [](auto& v, const PointRecord& p) { v.emplace_back(p.Isector); });
        // Three values of two columns each fill the same six columns as one value of the other
        // rows, which keeps the points aligned down the table.
        row("(' Info(1:3)   ',20(3I2))", [](auto& v, const PointRecord& p) {
            for (Int i = 1; i <= 3; ++i) v.emplace_back(p.Info(i));
        });
        row("(' Info(4:6)   ',20(3I2))", [](auto& v, const PointRecord& p) {
            for (Int i = 4; i <= 6; ++i) v.emplace_back(p.Info(i));
        });
        row("(' AreaL     m2',20F6.0)", [](auto& v, const PointRecord& p) { v.emplace_back(p.AreaL); });
        row("(' Z_locatn /mm',20I6)",
            [](auto& v, const PointRecord& p) { v.emplace_back(Rounded(p.Z_locatn * kMillimetres)); });
        // The quotation mark in the label is a ditto for the unit of the row above, so this value
        // is converted to millimetres as well.
        row("(' Z_path     \"',20I6)",
            [](auto& v, const PointRecord& p) { v.emplace_back(Rounded(p.Z_path * kMillimetres)); });
        row("(' Temperature ',20F6.1)",
            [](auto& v, const PointRecord& p) { v.emplace_back(p.PointFlowState.Temperature); });
        row("(' HTC_stream   ',20F6.0)", [](auto& v, const PointRecord& p) { v.emplace_back(p.HTC_stream); });
        Write("(A)", {" "});
        first = blockLast < last ? blockLast + 1 : 0;
    }
}

//! One row of the side profile table: what each column shows.
struct ProfileQuantity {
    // The key a caller's quantity is matched against; the order of the table's rows has no effect
    // on the lookup.
    Int code;
    std::string_view heading;
    std::string_view field;  // the layout of one 6-column piece
    // Applied before any rounding, so an integer field shows the nearest whole number of the
    // printed unit, not of the stored one.
    Real factor;
    // Has to be true exactly where `field` is an integer layout, because it decides whether the
    // value is handed over as an Int or as a Real.
    bool rounded;
    // A plain function pointer, so the lambdas in the table can capture nothing and depend on the
    // point alone.
    Real (*word)(const PointRecord&);
};

// A new quantity needs only a row here, provided its field is six columns wide. There is no row
// for kProfileNothing, so looking it up finds no quantity.
constexpr ProfileQuantity kProfileQuantities[] = {
    {kProfilePressure, " Pressures (mbar) *** #", "(I6)", kMillibar, true,
     [](const PointRecord& p) { return p.PointFlowState.Pressure; }},
    {kProfileTemperature, " Temperatures (K) *** #", "(F6.1)", 1.0, false,
     [](const PointRecord& p) { return p.PointFlowState.Temperature; }},
    {kProfileEnthalpy, " Sp,Enthalpies (kJ/kg) *** #", "(I6)", kKilo, true,
     [](const PointRecord& p) { return p.PointFlowState.SpecificEnthalpy; }},
    {kProfileQuality, " Qualities ***             #", "(F6.3)", 1.0, false,
     [](const PointRecord& p) { return p.PointFlowState.VapourFraction; }},
    {kProfileOtherTemperature, " Other Temp.  (K) *** #", "(F6.1)", 1.0, false,
     [](const PointRecord& p) { return p.OtherSideTemperature; }},
    {kProfileHeatFlux, " Heat Fluxes (kW/m2) ***== #", "(F6.1)", kKilo, false,
     [](const PointRecord& p) { return p.HeatFlux; }},
    {kProfileCumulativeHeatLoad, " Cumulative QQht (MW) ***  #", "(F6.2)", kMega, false,
     [](const PointRecord& p) { return p.PointVector(kVectorHeat); }},
    // The state vector's second sum is the required (effective) area.
    {kProfileCumulativeRequiredArea, " Cumulative A-req(m2) ***  #", "(F6.1)", 1.0, false,
     [](const PointRecord& p) { return p.PointVector(kVectorEffectiveArea); }},
    {kProfileCoefficient, " H.T.Coeffs. (W/m2 K) ***  #", "(F6.0)", 1.0, false,
     [](const PointRecord& p) { return p.HTC_stream; }},
    {kProfileCumulativeArea, " Cumulative Area (m2) ***  #", "(F6.1)", 1.0, false,
     [](const PointRecord& p) { return p.PointVector(kVectorArea); }},
};

// Returns a null pointer for a code without a row. Callers use that to leave out the heading and
// to keep the value columns blank.
const ProfileQuantity* FindProfileQuantity(Int code) {
    for (const ProfileQuantity& q : kProfileQuantities)
        if (q.code == code) return &q;
    return nullptr;
}

// Puts the value of one point into the 6 columns from `column` (1-based) of
// the profile line; nothing for a code outside the table.
void PutProfileValue(std::string& line, std::size_t column, const ProfileQuantity* quantity, const PointRecord& point) {
    if (quantity == nullptr) return;
    // A pressure of 250000 Pa times 0.01 gives 2500, which is then rounded and set right-aligned
    // in its six columns.
    const Real value = quantity->word(point) * quantity->factor;
    const std::string piece =
        quantity->rounded ? FormatRecord(quantity->field, {Rounded(value)}) : FormatRecord(quantity->field, {value});
    // Overwrites columns in place: six characters go out and six come in, so the bars and values
    // further right keep their positions. The 1-based column becomes a 0-based offset here.
    line.replace(column - 1, kProfileFieldWidth, piece, 0, kProfileFieldWidth);
}

}  // namespace

// Prints two sides next to each other, one quantity a row, with the value of `a` always before
// that of `b`.
void WriteSidePairTable(const SideRecord& a, const SideRecord& b) {
    if (!Tracing()) return;
    WriteTitle(" *** Sides ***");
    Write("(' Iside       ',2I12)", {a.Iside, b.Iside});
    Write("(' Istream     ',2I12)", {a.Istream, b.Istream});
    Write("(' Ifirst      ',2I12)", {a.Ifirst, b.Ifirst});
    Write("(' Kphase      ',2I12)", {a.Kphase, b.Kphase});
    // Two codes share each side's 12 columns, so the values go in as both codes of `a` and then
    // both of `b`.
    Write("(' KsimulQ,P   ',2(I9,I3))", {a.KsimulQ, a.KsimulP, b.KsimulQ, b.KsimulP});
    Write("(' Kfixed      ',2I12)", {a.Kfixed, b.Kfixed});
    // The ten model entries are split over two rows of five. Each row lists the five of `a` first
    // and then the five of `b`, as the layout's two groups of five expect.
    for (const Int firstModel : {1, 6}) {
        std::vector<FieldValue> models;
        for (const SideRecord* side : {&a, &b})
            for (Int i = firstModel; i < firstModel + 5; ++i) models.emplace_back(Rounded(side->Model(i)));
        Write(firstModel == 1 ? "(' Model 1-5   ',2(2X,5I2))" : "(' Model 6-10  ',2(2X,5I2))", models);
    }
    Write("(A,2F12.1)", {" InTarget-T  ", a.InTargetState.Temperature, b.InTargetState.Temperature});
    Write("(A,2F12.1)", {" OutTarget-T ", a.OutTargetState.Temperature, b.OutTargetState.Temperature});
    Write("(A,2F12.0)", {" AreaHT       ", a.AreaHT, b.AreaHT});
    Write("(A,2F12.0)", {" QLoadTarget  ", a.QLoadTarget, b.QLoadTarget});
    Write("(A,2F12.4)", {" Qscale      ", a.Qscale, b.Qscale});
    Write("(A,2F12.4)", {" RelaxFactor ", a.RelaxFactor, b.RelaxFactor});
    Write("(A,2F12.0)", {" DpMax        ", a.DpMax, b.DpMax});
    Write("(A,2F12.0)", {" DpTarget     ", a.DpTarget, b.DpTarget});
    Write("(A,2F12.3)", {" MinAreaRatio", a.MinAreaRatio, b.MinAreaRatio});
}

// Prints the paths from `first` to `last` in a single set of rows. Unlike the sector and point
// tables it does not cut them into blocks, and its layouts have fields for 20 paths.
void WritePathTable(Int first, Int last, const PathTable& paths) {
    if (!Tracing()) return;
    WriteTitle(" *** Paths ***");
    auto at = [&](Int j) -> const PathRecord& { return paths(j); };
    auto row = [&](std::string_view layout, auto push) { WriteRow(layout, "", first, last, at, push); };
    row("(' Ipath       ',20I6)", [](auto& v, const PathRecord& p) { v.emplace_back(p.Ipath); });
    row("(' Iside       ',20I6)", [](auto& v, const PathRecord& p) { v.emplace_back(p.Iside); });
    row("(' Ifirst      ',20I6)", [](auto& v, const PathRecord& p) { v.emplace_back(p.Ifirst); });
    row("(' InextPath   ',20I6)", [](auto& v, const PathRecord& p) { v.emplace_back(p.InextPath); });
    row("(' KnetPath    ',20I6)", [](auto& v, const PathRecord& p) { v.emplace_back(p.KnetPath); });
    row("(' FlowFrac(%) ',20I6)", [](auto& v, const PathRecord& p) { v.emplace_back(Rounded(p.FlowFrac * kPerCent)); });
    row("(' AreaHT      ',20F6.0)", [](auto& v, const PathRecord& p) { v.emplace_back(p.AreaHT); });
}

void WriteSectorTable(Int first, Int last, const SectorTable& sectors) {
    if (!Tracing()) return;
    WriteTitle(" *** Sectors ***");
    using V = std::vector<FieldValue>;
    // Works like the loop of the point table: blocks of at most kBlockSize sectors, with 0 as the
    // end mark. Each block is followed by the inlet and outlet point tables of the same sectors
    // before the next one starts.
    while (first > 0) {
        const Int blockLast = std::min(first + kBlockSize - 1, last);
        auto at = [&](Int j) -> const SectorRecord& { return sectors(j); };
        auto row = [&](std::string_view layout, auto push) { WriteRow(layout, "", first, blockLast, at, push); };
        // For rows whose label is passed as a value: the layout then has to begin with an A field
        // to take it.
        auto labelled = [&](std::string_view label, std::string_view layout, auto push) {
            WriteRow(layout, label, first, blockLast, at, push);
        };
        row("(' Ipoint1     ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.Ipoint1); });
        row("(' Ipoint2     ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.Ipoint2); });
        row("(' Istream     ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.Istream); });
        row("(' Isector     ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.Isector); });
        row("(' InextSector ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.InextSector); });
        row("(' Ipath       ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.Ipath); });
        row("(' Iother      ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.Iother); });
        row("(' InextOther  ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.InextOther); });
        row("(' Iadjacent   ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.Iadjacent); });
        row("(' Npass       ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.Npass); });
        row("(' Kmatch      ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.Kmatch); });
        row("(' KsecOther   ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.KsecOther); });
        row("(' KresOther   ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.KresOther); });
        row("(' KTwall      ',20I6)", [](V& v, const SectorRecord& s) { v.emplace_back(s.KTwall); });
        row("(' FlowFrac(%) ',20I6)",
            [](V& v, const SectorRecord& s) { v.emplace_back(Rounded(s.FlowFrac * kPerCent)); });
        row("(' Info(1:3)   ',20(3I2))", [](V& v, const SectorRecord& s) {
            for (Int i = 1; i <= 3; ++i) v.emplace_back(s.Info(i));
        });
        row("(' Info(4:6)   ',20(3I2))", [](V& v, const SectorRecord& s) {
            for (Int i = 4; i <= 6; ++i) v.emplace_back(s.Info(i));
        });
        // Two blanks and two node numbers of two columns each make up the six columns of one
        // sector.
        row("(' InodeIn/Out ',20(2X,2I2))", [](V& v, const SectorRecord& s) {
            v.emplace_back(s.InodeIn);
            v.emplace_back(s.InodeOut);
        });
        row("(' Z_locIn  /mm',20I6)",
            [](V& v, const SectorRecord& s) { v.emplace_back(Rounded(s.Z_locIn * kMillimetres)); });
        row("(' Z_locOut   \"',20I6)",
            [](V& v, const SectorRecord& s) { v.emplace_back(Rounded(s.Z_locOut * kMillimetres)); });
        row("(' Z_farEnd   \"',20I6)",
            [](V& v, const SectorRecord& s) { v.emplace_back(Rounded(s.Z_farEnd * kMillimetres)); });
        row("(' Z_farEndHT \"',20I6)",
            [](V& v, const SectorRecord& s) { v.emplace_back(Rounded(s.Z_farEndHT * kMillimetres)); });
        labelled(" FlFracNodeIn ", "(A,20F6.3)", [](V& v, const SectorRecord& s) { v.emplace_back(s.FlFracNodeIn); });
        labelled(" FlFracNodeOut", "(A,20F6.3)", [](V& v, const SectorRecord& s) { v.emplace_back(s.FlFracNodeOut); });
        labelled(" AreaHT       ", "(A,20F6.0)", [](V& v, const SectorRecord& s) { v.emplace_back(s.AreaHT); });
        labelled(" AreaL        ", "(A,20F6.0)", [](V& v, const SectorRecord& s) { v.emplace_back(s.AreaL); });

        // The sectors' end records, as point tables of the block.
        const Int n = blockLast - first + 1;
        // The end records are numbered from 1 within the block, so with sectors 21 to 40 the
        // offset is 20 and j = 1 reads sector 21. As a block never has more than 20 sectors, each
        // of these point tables is a single block too.
        const Int offset = first - 1;
        Write("(/,A)", {" ** InletHT "});
        WritePointRows(1, n, [&](Int j) -> const PointRecord& { return sectors(offset + j).InletHT; });
        Write("(A)", {" ** OutletHT "});
        WritePointRows(1, n, [&](Int j) -> const PointRecord& { return sectors(offset + j).OutletHT; });
        first = blockLast < last ? blockLast + 1 : 0;
    }
}

void WritePointTable(Int first, Int last, const PointTable& points) {
    if (!Tracing()) return;
    WritePointRows(first, last, [&](Int j) -> const PointRecord& { return points(j); });
}

// Prints one sampled row or point table for each group, at `rows` evenly spaced axial positions.
// The positions come from the range of all the points given, so the columns of different groups
// stand for the same places and can be compared down the page.
void WriteSampledPointRows(Int kind, Int selection, Int firstPoint, Int lastPoint, Int firstGroup, Int lastGroup,
                           Int rows, const PointTable& points) {
    if (!Tracing()) return;
    // Two rows are the least because the spacing divides by rows - 1; the upper limit is the
    // number of slots. The check comes after the trace test, so a wrong count throws only while
    // tracing.
    if (rows < 2 || rows > kSampleSlotCapacity) throw InternalError("WriteSampledPointRows", rows, kSampleSlotCapacity);
    // The axial range of all the points, whatever their group.
    Real zmin = kFarPosition;
    // The range starts inside out, so the first point sets both ends. With no points it stays that
    // way, but then no slot is filled either.
    Real zmax = -kFarPosition;
    for (Int j = firstPoint; j <= lastPoint; ++j) {
        zmin = std::min(zmin, points(j).Z_locatn);
        zmax = std::max(zmax, points(j).Z_locatn);
    }
    // Seven rows over points from 0 to 6 m give a spacing of 1 m, with the first row at 0 and the
    // last at 6. If all points share one position the spacing is 0 and no slot is filled, as no
    // distance is below 0.
    const Real step = (zmax - zmin) / static_cast<Real>(rows - 1);
    // Any selection other than by sector or by layer type accepts every point, so each group then
    // prints the same samples.
    auto inGroup = [selection](const PointRecord& p, Int group) {
        if (selection == kSelectBySector) return p.Isector == group;
        if (selection == kSelectByLayerType) return p.Info(kPointInfoLayerType) == group;
        return true;
    };
    for (Int group = firstGroup; group <= lastGroup; ++group) {
        // Each row takes the lowest-numbered of the group's points nearest to
        // its position, when that point lies less than one step away.
        SampleSlots slots{};
        for (Int f = 1; f <= rows; ++f) {
            const Real z = zmin + static_cast<Real>(f - 1) * step;
            Real best = kFarPosition;
            for (Int j = firstPoint; j <= lastPoint; ++j) {
                if (!inGroup(points(j), group)) continue;
                const Real distance = std::abs(z - points(j).Z_locatn);
                // The strict comparison keeps the earlier point when two are equally near.
                if (distance < best) {
                    best = distance;
                    // `best` follows the nearest point even when it is too far away to be shown. A
                    // later, nearer point overwrites the slot; a position with no point within one
                    // step keeps its empty slot.
                    if (distance < step) slots(f) = j;
                }
            }
        }
        WriteSampledRow(kind, rows, slots, points);
    }
}

// Prints points already chosen. A slot below 1 counts as empty, so gaps keep their column and the
// positions stay aligned from group to group.
void WriteSampledRow(Int kind, Int rows, const SampleSlots& slots, const PointTable& points) {
    if (!Tracing()) return;
    // One row is enough here, unlike in the sampling above, because nothing is divided by the
    // spacing; slot 1 is read in any case.
    if (rows < 1 || rows > kSampleSlotCapacity) throw InternalError("WriteSampledRow", rows, kSampleSlotCapacity);
    // An empty slot shows a point with the initial values of a new record.
    const PointRecord fresh{};
    // Returns references, so `fresh` has to outlive every use of this lambda, the point table
    // below included.
    auto sample = [&](Int f) -> const PointRecord& { return slots(f) >= 1 ? points(slots(f)) : fresh; };
    if (kind == kSampledPointTable) {
        WritePointRows(1, rows, sample);
        return;
    }
    std::string_view layout;
    Real (*value)(const PointRecord&) = nullptr;
    // Each kind sets its layout and its value function together. A kind not listed returns before
    // anything is written.
    switch (kind) {
        case kSampledPositions:
            layout = "(2I5,' Z= ',100F6.0)";
            value = [](const PointRecord& p) { return p.Z_locatn * kMillimetres; };
            break;
        case kSampledTemperatures:
            layout = "(2I5,' T= ',100F6.1)";
            value = [](const PointRecord& p) { return p.PointFlowState.Temperature; };
            break;
        case kSampledCoefficients:
            layout = "(2I5,' HTC',100F6.0)";
            value = [](const PointRecord& p) { return p.HTC_stream; };
            break;
        case kSampledWallTemperatures:
            layout = "(2I5,' Tw=',100F6.1)";
            value = [](const PointRecord& p) { return p.WallTemperature; };
            break;
        default: return;
    }
    const Int n = std::min(rows, kMostSampledValues);
    // The row opens with the point numbers in its first and last printed slots, which fill the two
    // leading integer fields. An empty slot shows its own number there, not that of a point.
    std::vector<FieldValue> values{slots(1), slots(n)};
    for (Int f = 1; f <= n; ++f) values.emplace_back(value(sample(f)));
    Write(layout, values);
}

// The mode picks a banner, the load line, the area line or both lines, loads first. Any other mode
// writes nothing.
void WriteIterationTrace(Int mode, const SolverControlBlock& control, const SideRecord& side) {
    if (control.TraceFlag != kTraceOn) return;
    const Int iteration = control.Iteration;
    if (mode == kIterationTraceBanner) {
        Write("(/,/,A,I3,A,/)", {" ********** Iteration", iteration, " **********"});
        return;
    }
    if (mode == kIterationTraceLoads || mode == kIterationTraceLoadsAndAreas) {
        // The order of these values has to follow the layout: five convergence errors, five loads
        // and the maximum load, each group after its own text. Loads are converted to kW before
        // rounding, so 1234567 W prints as 1235.
        std::vector<FieldValue> values{" *** Iteration", iteration, " : Q-conv-error="};
        for (Int i = 1; i <= 5; ++i) values.emplace_back(control.ConvergenceHistory(i));
        values.emplace_back(" : Q-load(kW)=");
        for (Int i = 1; i <= 5; ++i) values.emplace_back(Rounded(control.HeatLoadHistory(i) * kKilo));
        values.emplace_back(" : Max-Load=");
        values.emplace_back(Rounded(side.MaxLoad * kKilo));
        Write("(/,A,I3,A,5F8.5,A,5I9,A,I9)", values);
    }
    // Tested separately from the load line, not as its alternative, so the combined mode passes
    // both tests. Only the load line's layout starts with a blank line.
    if (mode == kIterationTraceAreas || mode == kIterationTraceLoadsAndAreas) {
        std::vector<FieldValue> values{" *** Iteration", iteration, " : Q-conv-error="};
        for (Int i = 1; i <= 5; ++i) values.emplace_back(control.ConvergenceHistory(i));
        values.emplace_back(" : Area-Ratio=");
        for (Int i = 1; i <= 5; ++i) values.emplace_back(control.AreaRatioHistory(i));
        values.emplace_back(" : Area-Scaling=");
        values.emplace_back(side.AreaScale);
        Write("(A,I3,A,5F8.5,A,5F9.5,A,F9.5)", values);
    }
}

namespace {

//! The status of an iteration in words.
std::string_view StatusWords(Int status) {
    switch (status) {
        case kIterationConverged: return "converged";
        case kIterationConverging: return "converging";
        case kIterationDiverging: return "diverging";
        case kIterationNotConverging: return "not converging";
        default: return "not converged";
    }
}

//! A verdict's way in words, with the figure of its test against what the
//! test holds it to (and the stream it is of).
std::string VerdictWords(const SolveVerdict& verdict) {
    const SolveReasonRow& row = SolveReasonRowOf(verdict.reason);
    std::string text(row.says);
    // Some reasons carry no figure; their words then stand alone, without stream or threshold.
    if (row.unit == SolveFigure::None) return text;
    text += " : ";
    // A side number of 0 or less means that the verdict names no stream.
    if (verdict.side > 0) text += FormatRecord("(A,I3)", {"stream", verdict.side}) + " ";
    text += row.figure;
    const std::string against = " against " + std::string(row.against);
    // Shares keep an exponent form because rounding would turn small ones into 0. Figures of the
    // other units print as whole numbers: 1234.6 held to 1200 reads "1235 against 1200".
    if (row.unit == SolveFigure::Share)
        text += FormatRecord("(1X,E10.3,A,E10.3)", {verdict.figure, against, verdict.threshold});
    else
        text +=
            " " + std::to_string(Rounded(verdict.figure)) + against + " " + std::to_string(Rounded(verdict.threshold));
    return text;
}

//! The hold a verdict was given under, as the head of its words.
std::string_view HoldWords(SolveHold hold) {
    if (hold == SolveHold::Held) return "held at the maximum loads, ";
    return hold == SolveHold::Released ? "its hold released, " : "";
}

}  // namespace

// Joins the iteration status, the hold and the verdict into one line, taken from the control block
// as it stands. The status and the verdict therefore have to be set before the call.
void WritePhaseEndTrace(const SolverControlBlock& control) {
    if (control.TraceFlag != kTraceOn) return;
    const SolveVerdict& verdict = control.Phase.Verdict;
    const std::string text = " : phase ended " + std::string(StatusWords(control.IterationStatus)) + " : " +
                             std::string(HoldWords(verdict.hold)) + VerdictWords(verdict);
    Write("(A,I5,A)", {" *** Iteration", control.Iteration, text});
}

void WriteHoldChangeTrace(const SolverControlBlock& control, const SideTable& sides, std::string_view clamp) {
    const SolveVerdict& change = control.Phase.HoldChange;
    // A reason of None marks an iteration without a change of the hold, which leaves no line.
    if (control.TraceFlag != kTraceOn || change.reason == SolveReason::None) return;
    // The held sides all take one step: the last active side's.
    Real step = 0.0;
    // A side with Ifirst of 0 is inactive and is passed over. Without any active side the step
    // stays 0.
    for (Int k = 1; k <= control.SideCount; ++k)
        if (sides(k).Ifirst != 0) step = sides(k).RelaxFactor1;
    // After a release the latest step recorded for the phase is shown; the sides' step stands in
    // when none has been recorded.
    if (change.hold == SolveHold::Released) step = control.Phase.LatestStep.value_or(step);
    const std::optional<Real>& ceiling = control.Phase.StepCeiling;
    // The ceiling is optional: its number is printed only when one is set, otherwise the line ends
    // in the word "none".
    const std::string steps =
        FormatRecord("(A,F8.5,A)", {change.hold == SolveHold::Held ? " : held step" : " : step", step, ", ceiling"}) +
        (ceiling ? FormatRecord("(F8.5)", {*ceiling}) : std::string(" none"));
    const std::string text = " : " + VerdictWords(change) + steps + ", clamp " + std::string(clamp);
    Write("(A,I5,A)", {" *** Iteration", control.Iteration, text});
}

// Prints one line for each sector of the side's stream: its numbers, the inlet value, a sample of
// its points and the outlet value. Sectors are matched by stream number, in the order of the
// sector table.
void WriteSideProfileTable(Int quantity, const SolverControlBlock& control, const SideRecord& side,
                           const SectorTable& sectors, const PointTable& points) {
    if (control.TraceFlag != kTraceOn) return;
    const ProfileQuantity* shown = FindProfileQuantity(quantity);
    if (shown != nullptr) {
        const std::string_view head =
            quantity == kProfileHeatFlux ? " Pth/Sec/Points  ==*** Side" : " Pth/Sec/Points    *** Side";
        Write("(A,I2,A,I2,A,I3)", {head, side.Iside, " Stream", side.Istream, shown->heading, control.Iteration});
    }
    std::string line;
    for (Int s = 1; s <= control.SectorCount; ++s) {
        const SectorRecord& sector = sectors(s);
        if (sector.Istream != side.Istream) continue;
        // Blanks the whole line for each sector, so nothing of a longer line before it shows
        // through.
        line.assign(kProfileLineLength, ' ');
        const std::string ids =
            FormatRecord("(I3,I3,1X,2I4,1X)", {sector.Ipath, sector.Isector, sector.Ipoint1, sector.Ipoint2});
        line.replace(0, ids.size(), ids);
        std::size_t column = kProfileInletColumn;
        PutProfileValue(line, column, shown, sector.InletHT);
        column += kProfileFieldWidth;
        line.replace(column - 1, 2, " |");
        column += 2;
        // At most 20 of its points: every stride-th from the first.
        const Int stride = (sector.Ipoint2 - sector.Ipoint1) / kProfilePointsShown + 1;
        // Points 1 to 45 give a stride of 44 / 20 + 1 = 3 in whole numbers, so 1, 4 and on to 43
        // are shown, 15 in all. With 20 points the stride is still 1; with 21 it becomes 2. The
        // sector's last point may thus be missing, but the outlet value follows.
        for (Int j = sector.Ipoint1; j <= sector.Ipoint2 && stride > 0; j += stride) {
            // A point number outside the table (a sector slot never filled)
            // leaves its columns blank.
            if (j >= 1 && j <= NetworkModel::MaxPoints) PutProfileValue(line, column, shown, points(j));
            // Moves on even when nothing was written, so a skipped point leaves a gap and does not
            // shift the ones after it.
            column += kProfileFieldWidth;
        }
        // The bar follows the last point shown, so the outlet value stands further left in sectors
        // with few points. With 20 points the bar falls on columns 145-146 and the outlet ends at
        // 152.
        line.replace(column - 1, 2, " |");
        column += 2;
        PutProfileValue(line, column, shown, sector.OutletHT);
        // kProfileNothing suppresses the lines altogether. Another code without a table row still
        // prints the sector's numbers and the bars, with blank value columns.
        if (quantity != kProfileNothing) Write("(A)", {std::string_view(line).substr(0, kProfileRecordLength)});
    }
}

void WriteSectorAreaRatioLine(const SolverControlBlock& control, const SectorTable& sectors) {
    if (control.TraceFlag != kTraceOn) return;
    std::vector<FieldValue> values{" Arat,Tout"};
    for (Int s = 1; s <= control.SectorCount; ++s) {
        const SectorRecord& sector = sectors(s);
        // The effective area is a running sum along the stream, so the outlet's sum less the
        // inlet's is the share of this sector alone.
        const Real requiredArea =
            sector.OutletHT.PointVector(kVectorEffectiveArea) - sector.InletHT.PointVector(kVectorEffectiveArea);
        // A ratio above 1 means that the sector needs more area than its AreaHT: 12 m2 needed with
        // 10 m2 there prints as 1.200.
        values.emplace_back(requiredArea / sector.AreaHT);
        values.emplace_back(sector.OutletState.Temperature);
    }
    // The layout pairs each ratio with the outlet temperature pushed right after it, and has room
    // for 24 such pairs.
    Write("(A,24(F7.3,F7.2))", values);
}

// Writes the values `first` to `last` (counted from 1), times `factor`, into `line` at even
// spacing. They all share one number of decimals, chosen to suit the largest magnitude among them.
// Text between the fields is left as it was.
void FormatScaledValues(Int first, Int last, Int width, Int spacing, std::span<const Real> values, Real factor,
                        std::string& line) {
    auto value = [&](Int k) {
        if (k < 1 || k > static_cast<Int>(values.size()))
            throw InternalError("FormatScaledValues", k, static_cast<Int>(values.size()));
        return factor * values[static_cast<std::size_t>(k - 1)];
    };
    // The scan of the range also calls `value` for every index, so an index outside the span
    // throws before the line is touched.
    Real vmin = 1.0e20;
    Real vmax = -1.0e20;
    for (Int k = first; k <= last; ++k) {
        vmin = std::min(vmin, value(k));
        vmax = std::max(vmax, value(k));
    }
    // Decimals from the integer digits of the largest magnitude.
    const Real amax = std::max(std::abs(vmin), std::abs(vmax));
    // The truncated logarithm is one less than the count of integer digits: 250 gives 2. The lower
    // limit keeps zero away from the logarithm, and values that small count as having two integer
    // digits.
    const Int ndig = amax > 1.0e-4 ? static_cast<Int>(std::trunc(std::log10(amax))) : 1;
    // The 2 covers the decimal point and the digit that `ndig` leaves out. With a width of 8 and a
    // largest value of 250 this leaves 8 - 2 - 2 = 4 decimals, and 250.0000 fills the field.
    Int decimals = width - ndig - 2;
    // One decimal makes way for the minus sign: -250 in 8 columns prints as -250.000.
    if (vmin < 0.0) --decimals;
    if (decimals < 1) decimals = 0;
    // A magnitude with more digits than the field gets no decimals and prints
    // as asterisks where it does not fit.
    if (ndig > width) decimals = 0;
    const std::string layout = "(F" + std::to_string(width) + "." + std::to_string(decimals) + ")";
    // Only ever lengthens the line, so that the replacements below have columns to overwrite; a
    // longer line keeps its tail.
    if (static_cast<Int>(line.size()) < kScaledLineEnd) line.resize(kScaledLineEnd, ' ');
    // Each field ends at a multiple of the spacing. A width of 8 and a spacing of 10 put the first
    // value in columns 3 to 10 and the next in 13 to 20.
    Int position = spacing - width;
    for (Int k = first; k <= last; ++k) {
        // Values that would run past the last column are dropped whole, not cut.
        if (width + position > kScaledLineEnd) break;
        const std::string field = FormatRecord(layout, {value(k)});
        // When the width exceeds the spacing the first field would begin left of the line, so it
        // is left out; the position still advances for the next value.
        if (position >= 0) line.replace(static_cast<std::size_t>(position), static_cast<std::size_t>(width), field);
        position += spacing;
    }
}

}  // namespace pf
