#include <gtest/gtest.h>

#include <string>

#include "checks/FinSlots.hpp"
#include "checks/InputChecks.hpp"
#include "checks/LayerElements.hpp"
#include "services/files/UnitFiles.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinPerformanceCurveWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/services/FileNameSlots.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

class FinChecksTest : public InputItemFixture {
protected:
    void SetUp() override {
        InputItemFixture::SetUp();
        finGeometryInput = FinGeometryInput{};
        arrayModel.Ioption(kIoptionStreamCount) = 2;       // streams
        arrayModel.Ioption(kIoptionCalculationMode) = 1;   // calculation mode
        arrayModel.Ioption(kIoptionLayerStructure) = 1;    // layer structure: fins
        arrayModel.IgeomPF(kIgeomPFHighestLayerType) = 1;  // layer types with layers
        arrayModel.IgeomPF(kIgeomPFDistributorSets) = 2;   // distributor sets
        // No engine directory and no host path: a load of bank fins finds no bank.
        fileNameSlots.names(kNameEngineDirectory) = "";
        ManageUnitFiles(0, 0, status);
    }
    void TearDown() override { numberedUnits.CloseAll(); }
    //! Element k of layer type 1 is a zone on fin `number`.
    static void Zone(Int k, Real number) {
        arrayModel.LayerElementLists.Layer_ElementType(k, 1) = kZone;
        Give(151, 6 * (k - 1) + 2, 1, number);
    }
    static void Geometry(Int slot) {
        Give(703, 1, slot, 0.006);
        Give(703, 2, slot, 0.0002);
        Give(703, 3, slot, 600);
    }
};

TEST_F(FinChecksTest, InputFinOfItsOwnNumberTakesItsSlot) {
    Give(702, 1, 3, 3);
    Geometry(3);
    Zone(3, 3);
    CheckFinNumbers(status);
    EXPECT_EQ(ValueOf(702, 4, 3), 3);
    EXPECT_EQ(ValueOf(702, 5, 3), 1);  // referenced: in use
    EXPECT_EQ(ValueOf(702, 5, 1), 2);  // not referenced
    EXPECT_EQ(arrayModel.Ioption(kIoptionFinSlotsInUse), 3);
    EXPECT_EQ(finGeometryInput.FirstBankSlot, 4);
    EXPECT_DOUBLE_EQ(finGeometryInput.FinLines(3, 2, 3), 600);
}

// Fins 2 and 1200 on layer elements, 1100 on a pad, input fins with geometry
// in slots 1 and 2: the bank fins follow in ascending order and are loaded
// from the fin data bank (here none: error 171 for each, naming its slot).
TEST_F(FinChecksTest, BankFinsFollowTheInputFinsInAscendingOrder) {
    Geometry(1);
    Geometry(2);
    Zone(3, 2);
    Zone(5, 1200);
    Give(141, 2, 1, 1100);
    CheckFinNumbers(status);
    EXPECT_EQ(Logged(msg::FinBankNotOpened), 2);
    EXPECT_EQ(Logged(msg::FinBankNotOpened, 3, 1100), 1);
    EXPECT_EQ(Logged(msg::FinBankNotOpened, 4, 1200), 1);
    EXPECT_EQ(arrayModel.Ioption(kIoptionFinSlotsInUse), 4);
    EXPECT_EQ(ValueOf(702, 4, 1), 1);
    EXPECT_EQ(ValueOf(702, 5, 2), 1);
}

// The same bank fins already in their slots (from an earlier load): nothing
// is loaded, and the bank slots are in use.
TEST_F(FinChecksTest, BankFinsAlreadyInPlaceAreUsedWithoutALoad) {
    Geometry(1);
    Geometry(2);
    Zone(3, 2);
    Zone(5, 1200);
    Give(141, 2, 1, 1100);
    for (Int slot : {3, 4}) {
        Give(702, 2, slot, 1);
        Geometry(slot);
    }
    Give(702, 4, 3, 1100);
    Give(702, 4, 4, 1200);
    ASSERT_NO_THROW(CheckFinNumbers(status));
    EXPECT_EQ(ValueOf(702, 5, 3), 1);
    EXPECT_EQ(ValueOf(702, 5, 4), 1);
    EXPECT_EQ(finGeometryInput.FirstBankSlot, 3);
}

// A fin number no slot can hold (neither an input fin, 1 to 20, nor a bank
// fin, 100 to 9999) is refused naming its item, wherever it stands; a default
// copied from another item is named with that item only.
TEST_F(FinChecksTest, FinNumbersOutsideTheSlotsAndTheBankAreRefused) {
    Geometry(1);
    Zone(3, 21);              // 151 item 14 of layer type 1
    Give(141, 2, 1, 99);      // an inlet pad
    Give(142, 3, 20, 10000);  // a pad of a set past the count
    Give(147, 2, 1, 50);      // an alternative end's pad
    Give(141, 2, 2, 20);      // the highest input fin: no finding
    ASSERT_NO_THROW(CheckFinNumbers(status));
    EXPECT_EQ(Logged(msg::FinNumberNotAllowed), 4);
    EXPECT_EQ(Logged(msg::FinNumberNotAllowed, 151, 14), 1);
    EXPECT_EQ(Logged(msg::FinNumberNotAllowed, 141, 2), 1);
    EXPECT_EQ(Logged(msg::FinNumberNotAllowed, 142, 3), 1);
    EXPECT_EQ(Logged(msg::FinNumberNotAllowed, 147, 2), 1);
    EXPECT_EQ(StatusOf(141, 2, 1), 6);
    EXPECT_EQ(status(kRunErrors), 4);
}

TEST_F(FinChecksTest, TooManyFinsIsMessage172AndNothingIsLoaded) {
    for (Int slot = 1; slot <= 18; ++slot) Geometry(slot);
    Zone(2, 18);
    Zone(3, 150);
    Zone(4, 160);
    Zone(5, 170);
    ASSERT_NO_THROW(CheckFinNumbers(status));
    EXPECT_EQ(Logged(msg::TooManyFins), 1);
    EXPECT_EQ(arrayModel.Ioption(kIoptionFinSlotsInUse), 20);
}

TEST_F(FinChecksTest, FallsBackToTheHighestReferencedInputFin) {
    for (Int slot = 1; slot <= 18; ++slot) Geometry(slot);
    Zone(2, 2);
    Zone(3, 150);
    Zone(4, 160);
    Zone(5, 170);
    CheckFinNumbers(status);
    EXPECT_EQ(Logged(msg::FinBankNotOpened), 3);  // the bank is asked for its three fins
    EXPECT_EQ(Logged(msg::TooManyFins), 0);
    EXPECT_EQ(arrayModel.Ioption(kIoptionFinSlotsInUse), 5);
}

// --- Fin data -------------------------------------------------------------------

//! Slot 1 in use, of a type the correlations do not cover.
class FinDataTest : public FinChecksTest {
protected:
    void SetUp() override {
        FinChecksTest::SetUp();
        arrayModel.Ioption(kIoptionFinSlotsInUse) = 1;
        Give(702, 5, 1, 1);
        Give(702, 4, 1, 1);
        Give(702, 2, 1, 5);
        Geometry(1);
    }
    static void Point(Int p, Real re, Real f, Real j) {
        Give(710, 6 * (p - 1) + 1, 1, re);
        Give(710, 6 * (p - 1) + 2, 1, f);
        Give(710, 6 * (p - 1) + 3, 1, j);
    }
    void Run() {
        CopyFinGeometryRecords(1);
        CheckFinDataLines(status);
    }
};

TEST_F(FinDataTest, PointsAreSortedByReynoldsNumberWithTheirFactors) {
    Point(1, 5000, 0.05, 0.005);
    Point(2, 1000, 0.10, 0.010);
    Point(3, 3000, 0.07, 0.007);
    Run();
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(arrayModel.FinCodeTable(kFinCodePoints, 1), 3);
    const Real re[] = {1000, 3000, 5000}, f[] = {0.10, 0.07, 0.05};
    for (Int p = 1; p <= 3; ++p) {
        EXPECT_DOUBLE_EQ(arrayModel.FinPerformanceCurves(kFinCurveReynolds, p, 1), re[p - 1]);
        EXPECT_DOUBLE_EQ(arrayModel.FinPerformanceCurves(kFinCurveFriction, p, 1), f[p - 1]);
    }
    EXPECT_EQ(StatusOf(710, 19, 1), 1);  // point 4 looked at, omitted: the loop ends
    EXPECT_EQ(arrayModel.IgeomPF(kIgeomPFLastFinSlot), 1);
}

// A plain fin is judged against the generalised correlations (first set), and
// a fin without points takes their values at the 16 standard Reynolds numbers.
TEST_F(FinDataTest, PlainFinWithoutPointsTakesTheCorrelationTable) {
    Give(702, 2, 1, 1);
    arrayModel.Ioption(kIoptionFinCorrelations) = 1;
    Run();
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(status(kRunWarnings), 0);
    EXPECT_EQ(arrayModel.FinCodeTable(kFinCodePoints, 1), 16);
    EXPECT_EQ(arrayModel.FinPerformanceCurves(kFinCurveReynolds, 1, 1), 100);
    EXPECT_EQ(arrayModel.FinPerformanceCurves(kFinCurveReynolds, 16, 1), 50000);
    for (Int p = 1; p <= 16; ++p) {
        EXPECT_GT(arrayModel.FinPerformanceCurves(kFinCurveFriction, p, 1), 0.001) << p;
        EXPECT_GT(arrayModel.FinPerformanceCurves(kFinCurveColburn, p, 1), 0.001) << p;
    }
    EXPECT_EQ(StatusOf(710, 1, 1), kItemStatusRealDefault);
}

TEST_F(FinDataTest, TabulatedFrictionFarFromTheCorrelationIsWarned) {
    Give(702, 2, 1, 1);
    arrayModel.Ioption(kIoptionFinCorrelations) = 1;
    // The correlation gives f = 0.0192 and j = 0.0052 at Re 1000, f = 0.0116 and
    // j = 0.0038 at Re 2000 for this fin: only the first f is outside half to twice.
    Point(1, 1000, 0.5, 0.006);
    Point(2, 2000, 0.012, 0.0045);
    Run();
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(Logged(msg::ItemOutsideExpectedRange, 710, 2), 1);
    EXPECT_EQ(Logged(msg::ItemOutsideExpectedRange), 1);
}

struct ThicknessCase {
    const char* label;
    Real thickness;
    Int status;
};
void PrintTo(const ThicknessCase& c, std::ostream* os) { *os << c.label; }

// Frequency 800 per m: the thickness may not exceed 0.99 / 800 m.
const ThicknessCase kThicknessCases[] = {
    {"WithinThePitch", 0.0012, 5},
    {"FillsThePitch", 0.00124, 6},
};

class ThicknessTest : public FinDataTest, public ::testing::WithParamInterface<ThicknessCase> {};

TEST_P(ThicknessTest, ThicknessStaysBelowTheFinPitch) {
    Give(703, 3, 1, 800);
    Give(703, 2, 1, GetParam().thickness);
    Point(1, 1000, 0.1, 0.01);
    Point(2, 2000, 0.08, 0.008);
    Run();
    EXPECT_EQ(StatusOf(703, 2, 1), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThicknessTest, ::testing::ValuesIn(kThicknessCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct GuessCase {
    const char* label;
    Real porosity;
    Real serration;
    Int type;
};
void PrintTo(const GuessCase& c, std::ostream* os) { *os << c.label; }

const GuessCase kGuessCases[] = {
    {"PorosityMeansPerforated", 0.1, NotGivenReal, 2},
    {"SerrationLengthWins", 0.1, 0.003, 3},
};

class TypeGuessTest : public FinDataTest, public ::testing::WithParamInterface<GuessCase> {};

// The type is guessed from the dimensions; a hardway fin of that type then
// needs its first points, which are not given: errors, no correlation asked.
TEST_P(TypeGuessTest, OmittedTypeIsGuessedFromTheDimensions) {
    StoreItemValue(8, 2, 1, 1, NotGivenReal);  // 702.2 omitted
    Give(703, 4, 1, GetParam().porosity);
    if (GetParam().serration != NotGivenReal) Give(703, 5, 1, GetParam().serration);
    Give(702, 6, 1, 1);
    Run();
    EXPECT_EQ(arrayModel.FinCodeTable(kFinCodeType, 1), GetParam().type);
    EXPECT_EQ(StatusOf(702, 2, 1), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeGuessTest, ::testing::ValuesIn(kGuessCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FinDataTest, HardwayFinWithoutPointsRequiresTheFirstPoint) {
    Give(702, 2, 1, 3);
    Give(702, 6, 1, 1);
    Run();
    EXPECT_EQ(StatusOf(710, 1, 1), 9);
    EXPECT_EQ(StatusOf(710, 2, 1), 9);
    EXPECT_EQ(StatusOf(710, 3, 1), 9);
    EXPECT_EQ(StatusOf(710, 7, 1), 0);  // point 2 not looked at
}

}  // namespace
}  // namespace pf
