/*
 * Holds the shared store of one deck run and the fixed table of 78 column headings for its
 * listing. The headings reach the store in two ways: DefaultEchoHeadings supplies the full set
 * whenever a DeckStore is built, and the two setters rewrite the ranges 29 to 53 and 54 to 74 in
 * the live store. Both go through FillHeadings, which copies by position, so a compile-time check
 * ties each position to its number. ResetDeckStore resets the store but for the flag lines, and
 * the fin table of a second store with it.
 */
#include "stores/deck/DeckStore.hpp"

#include <array>
#include <string_view>

#include "stores/ResetStore.hpp"
#include "stores/geometry/FinGeometryInput.hpp"

namespace pf {

// Building this object calls DefaultEchoHeadings, which reads kEchoHeadings further down. That
// works because the table is constexpr and so ready before any run-time initialisation; a table
// filled at run time would be initialised after this object.
DeckStore deckStore;

namespace {

// The number serves the compile-time check alone, as FillHeadings picks rows by position. The text
// views a string literal, which lives as long as the program.
struct HeadingRow {
    Int number;
    std::string_view text;
};

//! The column headings of the formatted input listing, by number.
constexpr std::array<HeadingRow, DeckStore::HeadingCount> kEchoHeadings{{
    {1, " ITEM NO, TITLE + 3 LINES WITH TEXT ABOUT JOB, CLIENT, DATE, FLUIDS ETC."},
    {2, "      OUTPUT    PHYSICAL                   UNITS    PROPERTY"},
    {3, " 1=SI,2=BRIT     PACKAGE                3=METRIC      OUTPUT"},
    {4, "      OUTPUT FLAGS :-"},
    {5, "       INPUT      ARRAYS    STREAM-T     METAL-T    DISTRIB.     DETAILS"},
    {6, " CALCULATION     LONGIT. DISTRIBUTOR CALCULATION    PRESSURE        FLOW"},
    {7, "        TYPE  CONDUCTION CALCULATION  LEVEL CODE  DEPENDENCE   DISTRIBN."},
    {8, "      NO. OF      NO. OF CONVERGENCE FRACTION OF   T/S COND.  FIN PERFOM"},
    {9, "       STEPS  ITERATIONS   PARAMETER   MAX. LOAD  STRM. TYPE  CORRELATN."},
    {10, "   HEAT LEAK   HEAT LEAK    ENTHALPY  HT.TR.AREA"},
    {11, "                SKEWNESS  TRANS.RATE      FACTOR"},
    {12, "      NO. OF ORIENTATION  NO. X-FLOW    T.SYPHON   X-SECTION"},
    {13, "  EXCHANGERS                  PASSES        FLAG       RATIO"},
    {14, "   EFFECTIVE   SEP.PLATE    SIDE BAR     MAXIMUM     MAXIMUM     MAXIMUM"},
    {15, "       WIDTH   THICKNESS       WIDTH      LENGTH       WIDTH       DEPTH"},
    {16, "   EFFECTIVE DIST.-START   CAP SHEET"},
    {17, "      LENGTH  EFF.LENGTH   THICKNESS"},
    {18, "   FIN METAL     FIN NO.   FIN COND.   FIN COND."},
    {19, "        CODE EMPTY LAYER       END A       END B"},
    {20, "PASS LENGTHS"},
    {21, "LAYER PATTERN"},
    {22, "      STREAM   SUBSTREAM        FLOW                          MULTIPLIER"},
    {23, "      STREAM    - - - FLOW FRACTIONS IN EACH LAYER FOR THIS STREAM - - -"},
    {24, "    ITEM NO.   ITEM TYPE      HEIGHT    DIAMETER      LENGTH     K VALUE"},
    {25, "     (INLET)             ABOVE DATUM"},
    {26, "    (OUTLET)             ABOVE DATUM"},
    {27, "  KettleDiam  Ht.in Ketl. No.Nozzles Max.Entrain"},
    {28, "       LAYER     SEQUENCE OF STREAMS (FROM END A)"},
    {29, "  STREAM NO.  SAME LAYER    DISTANCE"},
    {30, "               AS STREAM   TO REDIST"},
    {31, "        FLOW      NO. OF  FRACT.DBLE DISTANCE TO  NO. X-FLOW      DESIGN"},
    {32, "   DIRECTION      LAYERS     BANKING   FIN START      PASSES    PRESSURE"},
    {33, "     1ST FIN   LENGTH OF     2ND FIN   LENGTH OF     3RD FIN   LENGTH OF"},
    {34, "     REF.NO.     1ST FIN     REF.NO.     2ND FIN     REF.NO.     3RD FIN"},
    {35, "INLET X-FLOW       INLET      OUTLET  FIRST PASS  FIRST PASS  FIRST PASS"},
    {36, "   DIRECTION        PASS        PASS     2ND FIN     3RD FIN     4TH FIN"},
    {37, "    PASS 1-2    PASS 2-3    PASS 3-4    PASS 4-5    PASS 5-6    PASS 6-7"},
    {38, " INTER-PASS VELOCITY HEAD LOSSES"},
    {39, "    PASS 7-8    PASS 8-9   PASS 9-10  PASS 10-11"},
    {40, " INTER-PASS MIXING FLAGS FROM"},
    {41, " INLET HEADER/DISTRIBUTOR DATA"},
    {42, " OUTLET HEADER/DISTRIBUTOR DATA"},
    {43, " DISTRIBUTOR     FIN NO.     FIN NO.   DIMENSION   DIMENSION      NOZZLE"},
    {44, "        TYPE       PAD 1       PAD 2           A           B    DIAMETER"},
    {45, " RE-DISTRIBUTOR DATA"},
    {46, " RE-INLET DISTRIBUTOR DATA"},
    {47, "     FIN NO.     FIN NO.     FIN NO.   DIMENSION   DIMENSION  REDISTRIB."},
    {48, "   FOR PAD 1   FOR PAD 2   FOR PAD 3           A           B        TYPE"},
    {49, " DISTRIBUTOR     FIN NO.     FIN NO.   DIMENSION   DIMENSION       EXTRA"},
    {50, "        TYPE   FOR PAD 1   FOR PAD 2           A           B      LAYERS"},
    {51, " HEADER SIDE(1=left,-1=right,0=mid)"},
    {52, "       INLET      OUTLET     REDIST.       NUMBER OF NOZZLES (per unit)"},
    {53, "        SIDE        SIDE        SIDE       INLET      OUTLET    DRAW-OFF"},
    {54, "  STREAM NO.   MASS FLOW       INLET      OUTLET   MASS/MOLE   UNITS FOR"},
    {55, "                    RATE     QUALITY     QUALITY    COMPOSN.   MASS FLOW"},
    {56, "  MASS FLOWS OR FRACTIONS"},
    {57, "  (COMPONENTS IN STREAM, IN ORDER)"},
    {58, "       INLET      OUTLET       INLET    PRESSURE     FOULING"},
    {59, "       TEMP.       TEMP.    PRESSURE        DROP     RESIST."},
    {60, "   HEAT LOAD     BALANCE"},
    {61, "                  METHOD"},
    {62, "      ---PRESET  H.T.COEFFICIENTS---      ----H.T.COEFF. MULTIPLIERS----"},
    {63, "      LIQUID     2-PHASE      VAPOUR      LIQUID     2-PHASE      VAPOUR"},
    {64, "     MAXIMUM  DISTRIB.++     MINIMUM     MAXIMUM  PRESS.DROP  T-DIFF. OR"},
    {65, "   HEAT FLUX  PRESS.DROP    VELOCITY    VELOCITY  MULTIPLIER ARRAYS(0/1)"},
    {66, "      STREAM      NO. OF       PHASE        DATA   DATA BANK      OUTPUT"},
    {67, "      NUMBER  COMPONENTS                  SOURCE        CODE        CODE"},
    {68, "    PRESSURE   FLOW RATE    MOL. WT. ---TEMPERATURE RANGE---  VLE METHOD"},
    {69, "  T-H-X CODE  PRESS.CODE"},
    {70, "     FIN NO.    FIN TYPE    PR CORR. (TYPE 1=PLAIN,2=PERF,3=SERR,4=WAVY)"},
    {71, "         FIN         FIN         FIN         FIN   SERRATION"},
    {72, "      HEIGHT   THICKNESS   FREQUENCY    POROSITY      LENGTH"},
    {73, "    REYNOLDS    FRICTION   COLBURN J    REYNOLDS    FRICTION   COLBURN J"},
    {74, "      NUMBER      FACTOR      FACTOR      NUMBER      FACTOR      FACTOR"},
    {75, "        HEAT    FIN DATA      DESIGN      DESIGN"},
    {76, "       LOADS     RE-F-CJ       TRACE     OPTIONS"},
    {77, "        FLOW        AREA    GEOMETRY    PRESSURE     DOUBLE-"},
    {78, "     SCALING     SCALING   SPECIFIED   DROP TYPE   BANK TYPE"},
}};

// Guards the one-based numbering: row 0 must carry number 1 and row 77 number 78. A row left out
// shifts the later ones or leaves a zero-numbered row at the end, and swapped rows fail too.
constexpr bool HeadingsNumberedInOrder() {
    for (std::size_t i = 0; i < kEchoHeadings.size(); ++i) {
        if (kEchoHeadings[i].number != static_cast<Int>(i) + 1) return false;
        // The length is cast because size() is unsigned; a text of 72 characters passes and one of
        // 73 stops the build.
        if (kEchoHeadings[i].text.size() > static_cast<std::size_t>(DeckStore::HeadingLength)) return false;
    }
    return true;
}
static_assert(HeadingsNumberedInOrder(), "heading i must be row i and fit 72 characters");

// Both ends are included: 29 to 53 copies 25 headings, the first from element 28, and a first
// above last copies none. Callers must keep both within 1 to HeadingCount, since n - 1 indexes the
// table directly.
void FillHeadings(Array1<FixedText<DeckStore::HeadingLength>, DeckStore::HeadingCount>& headings, Int first, Int last) {
    for (Int n = first; n <= last; ++n) headings(n) = kEchoHeadings[static_cast<std::size_t>(n - 1)].text;
}

}  // namespace

// Static and returning by value because it runs while a DeckStore is still being built.
Array1<FixedText<DeckStore::HeadingLength>, DeckStore::HeadingCount> DeckStore::DefaultEchoHeadings() {
    Array1<FixedText<HeadingLength>, HeadingCount> headings{};
    FillHeadings(headings, 1, HeadingCount);
    return headings;
}

void SetStreamGeometryEchoHeadings() { FillHeadings(deckStore.DeckEchoHeadings, 29, 53); }

// Starts where the stream geometry range ends; headings 75 to 78 lie outside both ranges and come
// from DefaultEchoHeadings.
void SetStreamProcessEchoHeadings() { FillHeadings(deckStore.DeckEchoHeadings, 54, 74); }

// Wipes the values a change run would amend, so it must not run between a deck run and the change
// run built on it. The flag values and their given marks are kept as a pair, so that each mark
// still matches its row.
void ResetDeckStore() {
    // The flag lines belong to the run's start-up.
    ResetStoreExcept(deckStore, &DeckStore::DeckFlagValues, &DeckStore::DeckFlagLineGiven);
    // The fin table lives in another store, which the reset above does not reach; without this
    // step the previous deck's fin lines would stay in the calculation input.
    ResetMembers(finGeometryInput, &FinGeometryInput::FinLines);
}

}  // namespace pf
