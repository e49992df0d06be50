#pragma once
// The programs of the engine: the one table of program codes, with the letters
// that name a program on a deck's START line, in the program name and on the
// report headers, and the program's titles.

#include <string_view>

#include "stores/Codes.hpp"
#include "support/Types.hpp"

namespace pf {

// `ProgramCode`: the program a run executes.
inline constexpr Int kProgramMultiStream = 1;
inline constexpr Int kProgramMultiLayer = 2;
inline constexpr Int kProgramCrossflow = 3;
inline constexpr Int kProgramDesign = 4;
//! The run ends after the input, geometry or property stage, without a main
//! calculation; these codes have no row in the table.
inline constexpr Int kProgramStopAfterInput = 11;
inline constexpr Int kProgramStopAfterGeometry = 12;
inline constexpr Int kProgramStopAfterProperties = 13;

struct ProgramCodeRow {
    Int code;
    std::string_view letters;    //!< four letters
    Int defaultRunType;          //!< the `RunType` of a START line without a run word
    std::string_view title;      //!< 50 characters, the identification record
    std::string_view pageTitle;  //!< 45 characters, the page header
};

//! Row i holds program code i + 1.
inline constexpr ProgramCodeRow kProgramCodeTable[] = {
    {kProgramMultiStream, "DARV", kRunTypeSimulation, "QOLM  MULTI-STREAM  PLATE-FIN  EXCHANGER  PROGRAM ",
     "QOLM MULTI-STREAM PLATE-FIN EXCHANGER PROGRAM"},
    {kProgramMultiLayer, "TAVU", kRunTypeSimulation, "QOLM  MULTI-LAYER  PLATE-FIN  EXCHANGER  PROGRAM  ",
     "QOLM MULTI-LAYER PLATE-FIN EXCHANGER PROGRAM "},
    {kProgramCrossflow, "WOTH", kRunTypeSimulation, "QOLM  CROSSFLOW  PLATE-FIN  EXCHANGER  PROGRAM    ",
     "QOLM CROSSFLOW PLATE-FIN EXCHANGER PROGRAM   "},
    {kProgramDesign, "ZEBL", kRunTypeDesign, "QOLM  PLATE-FIN  HEAT  EXCHANGER  DESIGN  PROGRAM ",
     "QOLM PLATE-FIN HEAT EXCHANGER DESIGN PROGRAM "},
};

constexpr bool ProgramCodeTableIsWellFormed() {
    Int expected = 1;
    for (const ProgramCodeRow& row : kProgramCodeTable) {
        if (row.code != expected++ || row.letters.size() != 4 || row.title.size() != 50 || row.pageTitle.size() != 45)
            return false;
    }
    return true;
}
static_assert(ProgramCodeTableIsWellFormed());

//! The row of a program code; nullptr for a code without one.
constexpr const ProgramCodeRow* FindProgramCode(Int code) {
    for (const ProgramCodeRow& row : kProgramCodeTable)
        if (row.code == code) return &row;
    return nullptr;
}

//! The program code named by four letters; 0 when they name none.
constexpr Int ProgramCodeOfLetters(std::string_view letters) {
    for (const ProgramCodeRow& row : kProgramCodeTable)
        if (row.letters == letters) return row.code;
    return 0;
}

}  // namespace pf
