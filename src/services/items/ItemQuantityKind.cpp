#include "services/items/ItemQuantityKind.hpp"

#include <array>
#include <span>

namespace pf {

namespace {

constexpr Int X = kKindNoItem;

struct KindRow {
    Int line;
    std::array<Int, 6> kinds;  //!< items 1 to 6
};

// Option lines.
constexpr KindRow kOptionLineKinds[] = {
    {10, {-2, -2, X, X, X, -2}},    {11, {-2, -2, -2, -2, -2, -2}}, {12, {-2, -2, -2, X, X, X}},
    {20, {-2, -2, -4, -2, -4, -4}}, {21, {-1, -1, 0, 0, -2, -2}},   {22, {10, 0, 10, 0, X, X}},
    {23, {0, 0, -2, -4, -2, X}},    {24, {-1, -1, -1, -1, X, X}},   {25, {X, -2, -1, -2, X, X}},
    {26, {0, 0, 0, 0, X, X}},
};

// Exchanger, thermosiphon, stream geometry, distributor and layer lines.
constexpr KindRow kGeometryLineKinds[] = {
    {102, {-1, -2, -1, -2, 0, -1}},  {103, {12, 12, 12, 12, 12, 12}}, {104, {12, 12, 12, 0, X, X}},
    {105, {-2, -1, 6, 6, -2, -2}},   {106, {12, 12, 12, 12, 12, 12}}, {107, {0, 0, 0, 0, 0, 0}},
    {108, {0, 0, 0, 0, 0, 0}},       {109, {0, 0, 0, 0, 0, 0}},       {110, {0, 0, 0, 0, 0, 0}},
    {111, {-1, -1, 0, -1, -1, 0}},   {112, {-1, 0, 0, 0, 0, 0}},      {113, {0, 0, 0, 0, 0, 0}},
    {114, {0, 0, 0, 0, 0, 0}},       {115, {-2, -1, -1, -1, -1, -1}}, {116, {-1, -1, -1, -1, -1, -1}},
    {117, {0, 0, 0, 0, 0, 0}},       {118, {0, 0, 0, 0, 0, 0}},       {119, {0, 0, 0, 0, 0, 0}},
    {120, {0, 0, 0, 0, 0, 0}},       {121, {X, X, 12, 12, 12, 0}},    {122, {X, X, 12, 12, 12, 0}},
    {123, {X, X, X, X, X, X}},       {124, {-2, 12, 12, 12, 8, -1}},  {125, {0, 0, -2, X, X, X}},
    {126, {0, 0, 0, 0, 0, 0}},       {127, {0, 0, 0, 0, 0, 0}},       {128, {0, 0, 0, 0, 0, 0}},
    {129, {0, 0, 0, 0, 0, 0}},       {130, {0, 0, 0, 0, 0, 0}},       {131, {-1, -1, 12, 12, X, X}},
    {132, {-2, -1, 0, 12, -1, 8}},   {133, {-1, 12, -1, 12, -1, 12}}, {134, {-1, 12, -1, 12, -1, 12}},
    {135, {-2, -1, -1, X, X, X}},    {136, {0, 0, 0, 0, 0, 0}},       {137, {-2, -2, -2, -2, -2, -2}},
    {138, {0, 0, 0, 0, 0, 0}},       {139, {0, 0, 0, 0, 0, 0}},       {140, {0, 0, 0, 0, 0, 0}},
    {141, {-2, -1, -1, 12, 12, 12}}, {142, {-2, -1, -1, 12, 12, 12}}, {143, {-1, -1, -1, 12, 12, -2}},
    {144, {-2, -1, -1, 12, 12, 0}},  {145, {-2, -2, -2, -1, -1, -1}}, {146, {-1, X, X, X, X, X}},
    {147, {0, 0, 0, 0, 0, 0}},       {148, {0, 0, 0, 0, 0, 0}},       {149, {0, 0, 0, 0, 0, 0}},
    {150, {-1, 0, X, X, X, X}},      {151, {-2, -1, 12, 12, X, X}},  // also lines 152 to 171
};

// Stream process lines.
constexpr KindRow kProcessLineKinds[] = {
    {202, {-2, 11, 0, 0, -2, -2}}, {203, {X, X, X, X, X, X}},    {204, {1, 1, 8, 8, 19, 8}},
    {205, {10, -2, -2, 0, X, X}},  {206, {18, 18, 18, 0, 0, 0}}, {207, {20, 0, 17, 17, 0, 8}},
    {208, {1, 1, X, X, X, X}},     {209, {X, X, X, X, X, X}},    {210, {X, X, X, X, X, X}},
    {211, {X, X, X, X, X, X}},     {212, {9, 9, 8, 1, 9, 0}},    {213, {X, X, X, X, X, X}},
    {214, {X, X, X, X, X, X}},     {215, {-4, 0, 0, 0, X, X}},   {216, {8, 8, 8, 8, 8, X}},
    {217, {X, X, X, X, -2, X}},    {218, {X, -1, -1, X, X, X}},  {219, {-2, -4, 2, X, X, X}},
};

// Fin lines.
constexpr KindRow kFinLineKinds[] = {
    {702, {-1, -2, 0, -1, X, X}},
    {703, {12, 12, 15, 0, 12, X}},
    {710, {0, 0, 0, 0, 0, 0}},
};

// Pipework lines.
constexpr KindRow kPipeworkLineKinds[] = {
    {720, {-2, -2, X, X, X, X}},
    {721, {-2, 12, 12, 0, -1, -1}},
    {722, {-2, 12, 12, 0, -1, -1}},
};

struct KindOfItem {
    Int line;
    Int item;
    Int kind;
};

// Items whose check fixes a different quantity than the line tables above give.
// The deck import and the deck writer convert an item by its kind, so a wrong
// kind scales a deck value by a unit factor: 212.3, the flow multiplier, would
// take 1.0 in a deck as 1 bar and become 1e5. Here the item's own check holds:
// the kind it checks the item with, where that kind is the item's quantity.
// (Where a check shows a value with a kind that is not its quantity - the heat
// leak 022.1 shown unconverted, the depth/width ratio 102.5 as a length, the
// preset temperature difference 219.3 as a temperature - the line tables stand.)
constexpr KindOfItem kKindsFixedByItemChecks[] = {
    {28, 1, 12},  {28, 2, 12}, {28, 3, 12},                // load split distances from end A
    {28, 4, 12},  {28, 5, 12}, {28, 6, 12}, {104, 4, 12},  // core length
    {104, 5, 12},                                          // core width
    {104, 6, 12},                                          // stack height
    {123, 1, 12},                                          // kettle internal diameter
    {123, 2, 12},                                          // height of the exchanger in the kettle
    {123, 5, 12},                                          // kettle liquid height
    {131, 6, 12},                                          // hardway fin length
    {146, 2, 12},                                          // redistributor nozzle internal diameter
    {208, 3, 8},                                           // liquid-head pressure of a thermosiphon stream
    {208, 4, 0},                                           // fraction of the maximum heat load
    {212, 3, 0},                                           // flow multiplier
    {222, 5, 1},  {222, 6, 1},                             // temperatures at which main fins 2 to 6 take over
    {223, 1, 1},  {223, 2, 1}, {223, 3, 1}, {225, 3, 8},   // draw-off pressure
    {225, 4, 1},                                           // draw-off temperature
    {225, 5, 9},                                           // draw-off specific enthalpy
    {704, 1, 12},                                          // generic layer internals: layer height,
    {704, 3, 12},                                          //   flow area per unit width,
    {704, 4, 15},                                          //   subchannels per unit width,
    {704, 5, 12},                                          //   subchannel hydraulic diameter,
    {704, 6, 12},                                          //   wall thickness,
    {705, 3, 12},                                          //   secondary area thickness and length
    {705, 4, 12},
};

constexpr bool AscendingLines(std::span<const KindRow> rows) {
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].line <= rows[i - 1].line) return false;
    return true;
}
constexpr bool Consecutive(std::span<const KindRow> rows) {
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].line != rows[i - 1].line + 1) return false;
    return true;
}
static_assert(AscendingLines(kOptionLineKinds) && AscendingLines(kFinLineKinds));
static_assert(Consecutive(kGeometryLineKinds) && kGeometryLineKinds[0].line == 102 &&
              std::size(kGeometryLineKinds) == 50);
static_assert(Consecutive(kProcessLineKinds) && kProcessLineKinds[0].line == 202 && std::size(kProcessLineKinds) == 18);
static_assert(Consecutive(kPipeworkLineKinds) && kPipeworkLineKinds[0].line == 720);

Int KindInTable(std::span<const KindRow> rows, Int line, Int item) {
    for (const KindRow& row : rows)
        if (row.line == line) return row.kinds[static_cast<std::size_t>(item - 1)];
    return kKindNoItem;
}

}  // namespace

Int GetItemQuantityKind(Int lineNumber, Int itemNumber) {
    if (itemNumber < 1 || itemNumber > 6) return kKindNoItem;
    for (const KindOfItem& fixed : kKindsFixedByItemChecks)
        if (fixed.line == lineNumber && fixed.item == itemNumber) return fixed.kind;

    const Int line = (lineNumber >= 152 && lineNumber <= 171) ? 151 : lineNumber;
    if ((line >= 10 && line <= 12) || (line >= 20 && line <= 26))
        return KindInTable(kOptionLineKinds, line, itemNumber);
    if (line >= 102 && line <= 151) return KindInTable(kGeometryLineKinds, line, itemNumber);
    if (line >= 202 && line <= 219) return KindInTable(kProcessLineKinds, line, itemNumber);
    if (line == 702 || line == 703 || line == 710) return KindInTable(kFinLineKinds, line, itemNumber);
    if (line >= 720 && line <= 722) return KindInTable(kPipeworkLineKinds, line, itemNumber);
    return kKindNoItem;
}

}  // namespace pf
