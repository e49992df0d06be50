/*
 * Runs the fin checks on decks built in memory and, for fins the deck does not hold, on a small
 * data bank file written by the test. Fin data goes into finGeometryInput, while finSlots,
 * distributorFins and emptyLayerFin hold the fin numbers that are referenced. The check gathers
 * the fins into slots of finTypeData and writes slot numbers back over bank fin numbers. The tests
 * then read the slots, the counts in status and the printed lines. A bank has to be opened before
 * Run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "deck/DeckChecks.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"
#include "tests/deck/DeckChecksFixture.hpp"

namespace pf {
namespace {

// The unit the scratch bank is opened on; OpenBank passes it to the checks through units.pc.
constexpr Int kBankUnit = 40;
// Rows of a fin block: lines 702, 703, then 710.
constexpr Int k702 = 1;
constexpr Int k703 = 2;
// The first of several rows with performance points, two points to a row.
constexpr Int k710 = 3;

class DeckFinItems : public fixtures::DeckChecksTest {
protected:
    //! Fin block b: fin `number`, a plain fin of 6 mm, 0.2 mm thick, 700 per m
    //! (in SI), its type left to the checks, with one performance point.
    static void GiveFin(Int b, Real number, Real height = 0.006) {
        // The first index is the item on the line, the second the row and the third the fin block.
        auto& f = finGeometryInput.FinLines;
        f(1, k702, b) = number;
        f(1, k703, b) = height;
        f(2, k703, b) = 0.0002;
        f(3, k703, b) = 700.0;
        GivePoint(b, 1, 500.0, 0.05, 0.01);
    }
    // Points count from 1 and fill a row in two triples, items 1 to 3 and 4 to 6. Point 2 goes to
    // row 3 from item 4, point 3 to row 4 from item 1. A later call for the same point overwrites
    // it, which tests use to replace the point set by GiveFin.
    static void GivePoint(Int b, Int p, Real re, Real friction, Real j) {
        const Int row = k710 + (p - 1) / 2;
        const Int first = (p - 1) % 2 == 0 ? 1 : 4;
        auto& f = finGeometryInput.FinLines;
        f(first, row, b) = re;
        f(first + 1, row, b) = friction;
        f(first + 2, row, b) = j;
    }

    //! Runs the fin checks. The fin records are derived last; what the checks
    //! found before them is what the tests look at.
    void Run(Int programCode = kProgramMultiStream) {
        // NotAvailable is swallowed so that the results reached before it can still be examined;
        // an exception of another type still fails the test.
        try {
            CheckDeckFinItems(units.pc, programCode, finGeometryInput, finSlots, distributorFins, emptyLayerFin,
                              status);
        } catch (const NotAvailable&) {}
    }

    void OpenBank(const std::string& text) {
        const std::string name = bankDir / "FINBANK.DAT";
        fixtures::WriteWholeFile(name, text);
        // A failed assertion leaves only this function, so the test itself would carry on, without
        // the bank unit being set.
        ASSERT_TRUE(numberedUnits.Open(kBankUnit, name));
        units.pc(kPcFinBankUnit) = kBankUnit;
    }
    // The destructor body runs before the members are destroyed, so the unit is closed while
    // bankDir still exists.
    ~DeckFinItems() override { numberedUnits.Close(kBankUnit); }

    // The first index is the stream, as it is in distributorFins.
    StreamFinSlots finSlots{};
    StreamDistributorFins distributorFins{};
    Int emptyLayerFin = 0;
    fixtures::ScratchDirectory bankDir;
};

TEST_F(DeckFinItems, DeckFinsOnlyNeedNoBank) {
    for (Int b = 1; b <= 3; ++b) {
        GiveFin(b, b);
        finSlots(b, 1) = b;
    }
    // Only blocks 1 to 3 are in use. The check must clear block 4, because that slot is the first
    // one free for bank fins.
    finGeometryInput.FinLines(1, k703, 4) = 0.5;  // a stray value beyond the fins in use
    Run();
    EXPECT_EQ(finTypeData.FinSlotCount, 3);
    EXPECT_EQ(finGeometryInput.FirstBankSlot, 4);
    EXPECT_EQ(finGeometryInput.FinLines(1, k703, 4), NotGivenReal);
    EXPECT_EQ(status(kRunErrors) + status(kRunWarnings), 0);
    EXPECT_TRUE(Printed().empty());
    EXPECT_DOUBLE_EQ(finTypeData.FinHeight(2), 0.006);
    // The derived geometry of slot 1: P1 = 2 (1 - n t), A = P1 (h - t) / 2.
    EXPECT_DOUBLE_EQ(finTypeData.PrimaryPerimeterPerWidth(1), 2.0 * (1.0 - 700.0 * 0.0002));
    // With n t = 700 x 0.0002 = 0.14 the open share of the width is 0.86, and 0.86 x 0.0058 gives
    // a flow area of 0.004988 per unit width.
    EXPECT_DOUBLE_EQ(finTypeData.FlowAreaPerWidth(1), (1.0 - 700.0 * 0.0002) * (0.006 - 0.0002));
}

// Fin 1234 is referenced in three places and found behind another fin in the bank. It takes slot
// 3, after the two deck fins, and all three references must change to 3, while its own number
// stays in FinCodeNumber.
TEST_F(DeckFinItems, DataBankFinTakesTheNextSlotAndIsRenumbered) {
    GiveFin(1, 1);
    GiveFin(2, 2);
    finSlots(1, 1) = 1;
    finSlots(2, 1) = 1234;
    finSlots(2, 2) = 2;
    distributorFins(1, 1) = 1234;
    emptyLayerFin = 1234;
    OpenBank(
        "* a user fin data bank\n"
        "701\n"
        "702  999\n"
        "703  9.0 0.3 500\n"
        "701\n"
        "702  1234\n"
        "703  6.35 0.2 700\n"
        "710  500 0.05 0.01 5000 0.02 0.005\n"
        "702  1235\n"
        "703  1.0 1.0 1.0\n");
    Run();
    EXPECT_EQ(finTypeData.FinSlotCount, 3);
    EXPECT_EQ(finSlots(2, 1), 3);
    EXPECT_EQ(distributorFins(1, 1), 3);
    EXPECT_EQ(emptyLayerFin, 3);
    EXPECT_EQ(calculationStreamData.FinCodeNumber(3), 1234);
    // The bank's lengths are in mm; the next fin's 702 line ends the block.
    EXPECT_NEAR(finTypeData.FinHeight(3), 0.00635, 1.0e-12);
    EXPECT_NEAR(finTypeData.FinThickness(3), 0.0002, 1.0e-12);
    EXPECT_EQ(finTypeData.LastPerformancePoint(3) - finTypeData.FirstPerformancePoint(3) + 1, 2);
    // Each slot owns 16 places for performance points, so slot 3 starts at 2 x 16 + 1 = 33.
    // LogReynoldsNumbers instead counts points from 1 within the slot.
    EXPECT_EQ(finTypeData.FirstPerformancePoint(3), 33);
    EXPECT_NEAR(finTypeData.LogReynoldsNumbers(2, 3), std::log(5000.0), 1.0e-12);
    const std::vector<std::string> lines = Printed();
    EXPECT_EQ(Count(lines, " ** MESSAGE ** FIN NUMBER  3  IS NUMBER 1234 FROM A USER DATA BANK"), 1);
    EXPECT_EQ(status(kRunErrors), 0);
}

// The NO WARN line silences the messages about bank fins and drops their warnings, but the refused
// thickness still counts as an error.
TEST_F(DeckFinItems, NoWarnBankChecksItsFinsSilentlyButCountsErrors) {
    GiveFin(1, 1);
    finSlots(1, 1) = 1;
    finSlots(1, 2) = 500;
    OpenBank(
        "NO WARN\n"
        "702  500\n"
        "703  6.0 10.0 1800\n"  // frequency above expected, thickness above permitted
        "710  500 0.05 0.01\n");
    Run();
    EXPECT_EQ(calculationStreamData.FinBankWarnings, 0);
    EXPECT_EQ(status(kRunWarnings), 0);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(Count(Printed(), "FIN THICKNESS"), 0);
    // The printer unit must hold its usual value after the silent checks, or later messages would
    // be lost.
    EXPECT_EQ(units.pc(kPcPrinterUnit), fixtures::ReportUnits::kPrinter);
}

TEST_F(DeckFinItems, MissingBankAndMissingBankFin) {
    GiveFin(1, 1);
    finSlots(1, 1) = 1;
    finSlots(1, 2) = 700;
    Run();
    EXPECT_EQ(status(kRunErrors), 1);

    status = RunStatus{};
    // The checks write into finSlots, so the fin number is given again before the second run.
    finSlots(1, 2) = 700;
    OpenBank("702  701\n");
    Run();
    EXPECT_EQ(status(kRunErrors), 1);
    // The printed lines of both runs are read together: error 41 comes from the run without a
    // bank, error 42 from the run whose bank holds only fin 701.
    const std::vector<std::string> lines = Printed();
    EXPECT_EQ(Count(lines, " ERROR 41 : NO FIN DATA BANK SUPPLIED."), 1);
    EXPECT_EQ(Count(lines, " ERROR 42 : NO DATA FOR FIN NUMBER  700 IN USER DATA BANK."), 1);
}

// Fin 3 is missing from the two deck blocks and is reported as a missing block, not looked for in
// a bank as fin 700 is.
TEST_F(DeckFinItems, FewerBlocksThanReferencedFins) {
    GiveFin(1, 1);
    GiveFin(2, 2);
    finSlots(1, 1) = 3;
    Run();
    const std::vector<std::string> lines = Printed();
    EXPECT_EQ(Count(lines, " WARNING 24: THERE ARE  2 FIN DATA BLOCKS IN THE INPUT,"), 1);
    EXPECT_EQ(Count(lines, "             WHILE FIN NUMBERS UP TO  3 ARE REFERENCED."), 1);
    EXPECT_EQ(Count(lines, " ERROR 43 : NO FINS DATA BLOCK FOR FIN NUMBER   3 HAS BEEN INPUT."), 1);
}

TEST_F(DeckFinItems, MoreThanTwentyFinsEndTheCheck) {
    GiveFin(1, 1);
    finSlots(1, 1) = 1;
    // Twenty distinct numbers besides fin 1 make 21 fin types, one more than the slots can hold.
    for (Int s = 1; s <= 20; ++s) distributorFins(s, 1) = 100 + s;
    Run();
    EXPECT_EQ(Count(Printed(), " ERROR 40 : MORE THAN  20 FIN TYPES SPECIFIED."), 1);
    EXPECT_EQ(finTypeData.FinSlotCount, 20);
    // The height of fin 1 was given, so its absence here shows that the check ended before taking
    // over any fin data.
    EXPECT_EQ(finTypeData.FinHeight(1), NotGivenReal);
}

struct TypeCase {
    const char* label;
    Real porosity, serration;
    Int type;
};

// The type follows from which of the two values is given; with neither the type stays 0, even for
// a fin that is otherwise complete.
const TypeCase kTypeCases[] = {
    {"PorousIsPerforated", 0.05, NotGivenReal, 2},
    {"SerratedWithoutPorosity", NotGivenReal, 0.003, 3},
    {"NeitherStaysUnknown", NotGivenReal, NotGivenReal, 0},
};

class FinType : public DeckFinItems, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(FinType, FollowsFromPorosityAndSerration) {
    const TypeCase& c = GetParam();
    GiveFin(1, 1);
    finGeometryInput.FinLines(4, k703, 1) = c.porosity;
    finGeometryInput.FinLines(5, k703, 1) = c.serration;
    finSlots(1, 1) = 1;
    Run(kProgramDesign);
    EXPECT_EQ(finTypeData.FinType(1), c.type);
}

INSTANTIATE_TEST_SUITE_P(DeckChecks, FinType, ::testing::ValuesIn(kTypeCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DeckFinItems, NoFlowAreaWhenThicknessTimesFrequencyPassesOne) {
    GiveFin(1, 1);
    // 0.0005 m times 2000 per m is 1, so the fins fill the whole width. A product of just 1 is
    // already refused.
    finGeometryInput.FinLines(2, k703, 1) = 0.0005;
    finGeometryInput.FinLines(3, k703, 1) = 2000.0;
    finSlots(1, 1) = 1;
    Run(kProgramDesign);
    EXPECT_EQ(Count(Printed(), " ERROR 44 : FIN  1: PRODUCT OF THICKNESS AND FREQUENCY TOO HIGH - NO FLOW AREA."), 1);
}

TEST_F(DeckFinItems, DesignMakesGeometryOptionalAndSkipsPerformance) {
    // GiveFin is not used, because the height, thickness and frequency have to stay not given.
    finGeometryInput.FinLines(1, k702, 1) = 1.0;
    finSlots(1, 1) = 1;
    GivePoint(1, 1, 1.0e9, 1.0, 1.0);  // would be refused
    Run(kProgramDesign);
    EXPECT_EQ(status(kRunErrors) + status(kRunWarnings), 0);
    EXPECT_EQ(finTypeData.FirstPerformancePoint(1), 0);
}

TEST_F(DeckFinItems, PointsSortedAndSpacedFromThePointBefore) {
    GiveFin(1, 1);
    finSlots(1, 1) = 1;
    // Given 5000, 500.5, 500, 501: sorted 500, 500.5, 501, 5000, and spaced one
    // apart, each from the point before it: 500, 501, 502, 5000.
    GivePoint(1, 1, 5000.0, 0.02, 0.005);
    GivePoint(1, 2, 500.5, 0.05, 0.011);
    GivePoint(1, 3, 500.0, 0.06, 0.012);
    GivePoint(1, 4, 501.0, 0.04, 0.010);
    Run();
    const std::vector<Real> re{500.0, 501.0, 502.0, 5000.0};
    // Each friction factor moves with its point: 0.06 was given third, with 500, and now stands
    // first. Raising 500.5 to 501 and 501 to 502 leaves their factors unchanged.
    const std::vector<Real> friction{0.06, 0.05, 0.04, 0.02};
    for (Int p = 1; p <= 4; ++p) {
        EXPECT_NEAR(std::exp(finTypeData.LogReynoldsNumbers(p, 1)), re[static_cast<std::size_t>(p - 1)], 1.0e-9) << p;
        EXPECT_NEAR(std::exp(finTypeData.LogFrictionFactors(p, 1)), friction[static_cast<std::size_t>(p - 1)], 1.0e-12)
            << p;
    }
    EXPECT_EQ(finTypeData.LastPerformancePoint(1), 4);
    EXPECT_EQ(status(kRunErrors), 0);
}

// Eighteen points are given but a slot holds 16, so the last one kept is 1600. Slot 2 covers
// places 17 to 32, and the absurd point 17 of the deck must not cause an error.
TEST_F(DeckFinItems, TableStopsAtSixteenPoints) {
    GiveFin(2, 2);
    finSlots(1, 1) = 2;
    GiveFin(1, 1);
    for (Int p = 1; p <= 18; ++p) GivePoint(2, p, 100.0 * p, 0.05, 0.01);
    GivePoint(2, 17, 1.0e9, 1000.0, 1000.0);  // beyond the table: not checked
    Run();
    EXPECT_EQ(finTypeData.FirstPerformancePoint(2), 17);
    EXPECT_EQ(finTypeData.LastPerformancePoint(2), 32);
    EXPECT_NEAR(std::exp(finTypeData.LogReynoldsNumbers(16, 2)), 1600.0, 1.0e-9);
    EXPECT_EQ(status(kRunErrors), 0);
}

TEST_F(DeckFinItems, EmptyLineTenChecksOneTriple) {
    GiveFin(1, 1);
    // Clears the point GiveFin has just set. The three errors are one for each value of a single
    // triple; the other empty triples are not reported.
    GivePoint(1, 1, NotGivenReal, NotGivenReal, NotGivenReal);
    finSlots(1, 1) = 1;
    Run();
    EXPECT_EQ(Count(Printed(), " Input value omitted"), 3);
    EXPECT_EQ(status(kRunErrors), 3);
}

TEST_F(DeckFinItems, FinsOfOneStreamWithDifferentHeights) {
    GiveFin(1, 1, 0.006);
    GiveFin(2, 2, 0.009);
    finSlots(4, 1) = 1;
    finSlots(4, 2) = 2;
    // Fin 1 serves stream 4 a second time as a distributor fin, yet the pair 1 and 2 must be
    // reported only once.
    distributorFins(4, 1) = 1;
    Run(kProgramDesign);
    const std::vector<std::string> lines = Printed();
    EXPECT_EQ(Count(lines, " WARNING 23: FIN NUMBER   1 AND   2 HAVE DIFFERENT HEIGHTS,"), 1);
    EXPECT_EQ(Count(lines, "             BUT ARE BOTH USED FOR STREAM  4."), 1);
}

}  // namespace
}  // namespace pf
