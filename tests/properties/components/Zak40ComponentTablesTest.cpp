/*
 * Runs BuildZak40ComponentTables against a scripted ZAK40 double and checks the saturation table,
 * the ideal-gas table, the component constants and the messages it leaves behind. The double
 * supplies constants on one request and temperature-dependent values at every table point, so a
 * stored number can be traced back to the point and answer word it came from. A test sets the
 * phase, the constants or the statuses first, then calls Build, then reads the results. Results go
 * to process-wide stores shared by the tests, so the fixture resets them before and after each
 * test.
 */
#include "properties/components/Zak40ComponentTables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "properties/components/Zak40Diagnostics.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf {
namespace {

constexpr Int kSet = 3;
constexpr Int kCode = 1;
// Engine numbers under which the package records its P errors and warnings.
constexpr Int kPackageError = 831;
constexpr Int kPackageWarning = 832;
// Logged once per failing table point, with the kind and diagnostic words as integers and the
// temperature as a real. The package errors and warnings above are logged per group of failures
// instead.
constexpr Int kPointMessage = 833;

//! A ZAK40 that answers: the constants given, and at each table point values
//! made from the temperature with the status `pointStatus` chooses.
class AnsweringZak40 : public Zak40Access {
public:
    AnsweringZak40() {
        // Water, IAPWS R6-95 (2018): M 18.015268 kg/kmol, Tc 647.096 K,
        // pc 22.064 MPa, rho_c 322 kg/m3; triple point 273.16 K, 611.657 Pa.
        constants.names(1) = FixedText<20>("WATER");
        constants.constants(1) = 18.015268;
        constants.constants(2) = 647.096;
        constants.constants(3) = 22.064e6;
        constants.constants(4) = 322.0;
        constants.constants(5) = 0.3443;
        constants.constants(6) = 273.16;
        constants.constants(8) = 611.657;
    }
    // The constants request returns early, so it is counted in requests but not in temperatures.
    // Table points get values that are simple, distinct functions of T_K: at 300 K liquid word 1
    // is 700, liquid word 10 is 3000 and vapour word 3 is 600. A value stored in the wrong column
    // or row therefore shows up at once.
    void Request(Int request, Real T_K, Int code, Zak40Answer& answer, Int& status) override {
        EXPECT_EQ(code, kCode);
        requests.push_back(request);
        if (request == kZak40ComponentConstants) {
            answer = constants;
            status = constantsStatus;
            return;
        }
        temperatures.push_back(T_K);
        answer.liquid(1) = 1000.0 - T_K;
        answer.liquid(10) = 10.0 * T_K;
        answer.vapour(3) = 2.0 * T_K;
        // The two blocks hold different numbers (11, 12, 15 against 21, 22, 25), so a logged
        // parameter tells which block it was taken from.
        answer.diagnostics1(1) = 11;
        answer.diagnostics1(2) = 12;
        answer.diagnostics1(5) = 15;
        answer.diagnostics2(1) = 21;
        answer.diagnostics2(2) = 22;
        answer.diagnostics2(5) = 25;
        // The second argument is the 1-based number of the table point, counted over the life of
        // the double. It does not restart with a second Build.
        status = pointStatus(request, static_cast<Int>(temperatures.size()));
    }
    // Only the kind is recorded. The page line count is left alone, so printing never fills the
    // page in these tests.
    void PrintDiagnostics(PropertyPrintContext&, Int kind, Real, const Zak40DiagnosticBlock&,
                          const Zak40DiagnosticBlock&, Int) override {
        printedKinds.push_back(kind);
    }

    Zak40Answer constants;
    Int constantsStatus = 0;
    // Gets the request and the point number and returns the status; by default every point
    // succeeds.
    std::function<Int(Int, Int)> pointStatus = [](Int, Int) { return 0; };
    std::vector<Int> requests;
    std::vector<Real> temperatures;
    std::vector<Int> printedKinds;
};

class Zak40TablesTest : public ::testing::Test {
protected:
    // The work arrays are reset first and the phase is set last, because the phase lives in those
    // arrays and the reset would wipe it. With 10 of 66 lines used the page has room, so a
    // repeated P34 can't come from a full page unless a test lowers the limit.
    void SetUp() override {
        propertyWorkArrays() = PropertyWorkArrays{};
        propertyInputStore().ComponentDataSetNames(kSet) = FixedText<20>("");
        propertyInputStore().ComponentDataSetAltNames(kSet) = FixedText<20>("");
        propertyPackageModes.HostModeFlag = kHostModeRecords;
        context_.fill(0);
        context_(kContextLinesPerPage) = 66;
        context_(kContextLineCount) = 10;
        context_(kContextUnitSystem) = 1;
        ClearMessageLog(status_);
        SetPhase(2);
    }
    void TearDown() override {
        propertyWorkArrays() = PropertyWorkArrays{};
        propertyPackageModes = PropertyPackageModes{};
        propertyInputStore().ComponentDataSetNames(kSet) = FixedText<20>("");
        propertyInputStore().ComponentDataSetAltNames(kSet) = FixedText<20>("");
        ClearMessageLog(status_);
    }
    // Constant 12 selects the tables, as the grid cases show: 0 gives saturation only, 1 ideal gas
    // only, 2 both.
    void SetPhase(Real phase) { w_.ComponentConstants(12, kSet) = phase; }
    void Build(Real a, Real b) { BuildZak40ComponentTables(context_, kSet, kCode, a, b, status_, zak_); }
    //! Log entries of `number`, and of the package's P `p` when number is 831 or 832.
    Int Logged(Int number, Int p = 0, Int severity = 0) const {
        // A zero for p or severity means that it is not compared.
        Int count = 0;
        for (Int e = 1; e <= messageLog.entryCount; ++e)
            if (messageLog.numbers(e) == number && (p == 0 || messageLog.integerParameters(1, e) == p) &&
                (severity == 0 || messageLog.severities(e) == severity))
                ++count;
        return count;
    }
    // Reads all 12 rows whether or not a table was built, so callers must know that it exists
    // before using the values.
    std::vector<Real> Column(bool saturation, Int column) const {
        std::vector<Real> values;
        for (Int i = 1; i <= 12; ++i)
            values.push_back(saturation ? w_.SaturationTable(i, column, kSet) : w_.IdealGasTable(i, column, kSet));
        return values;
    }

    PropertyPrintContext context_{};
    RunStatus status_{};
    AnsweringZak40 zak_;
    // Stays valid through SetUp and TearDown, which assign new contents to the same object.
    PropertyWorkArrays& w_ = propertyWorkArrays();
};

// One temperature range with the grid expected from it. The limits may come in either order, as
// the first case (350, 250) shows.
struct GridCase {
    const char* label;
    Real limitA, limitB, Tc, triple;
    Real phase;
    Real satFirst, satStep;  // 0 step: no saturation table
    Real gasFirst, gasStep;  // 0 step: no ideal-gas table
    bool p33;
    bool wholeCelsius;
};

// Twelve points make eleven steps, so the first case runs from 250.15 K to 250.15 + 11 x 10 =
// 360.15 K. In RangeAboveCritical both limits exceed Tc = 300 K; the saturation table then spans
// 90.15 K to 296.7 K, its step is no whole number of degrees, and warning P33 is expected.
const GridCase kGrids[] = {
    {"RangeInsideTheLimits", 350, 250, 500, 150, 2, 250.15, 10, 250.15, 10, false, true},
    {"NarrowRangeWidened", 300, 310, 400, 200, 2, 286.15, 4, 300.15, 2, false, true},
    {"RangeAboveCritical", 500, 600, 300, 90, 2, 90.15, (296.7 - 90.15) / 11, 473.15, 13, true, false},
    {"VapourOnlyHighRange", 1400, 1500, 500, 100, 1, 0, 0, 473.15, 91, false, false},
    {"LiquidOnly", 250, 350, 500, 150, 0, 250.15, 10, 0, 0, false, true},
};

class Zak40GridTest : public Zak40TablesTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(Zak40GridTest, TemperaturesTablesAndCounts) {
    const GridCase& c = GetParam();
    // The double must be changed before Build, which asks for the constants first and derives the
    // grid from them.
    zak_.constants.constants(2) = c.Tc;
    zak_.constants.constants(6) = c.triple;
    SetPhase(c.phase);
    Build(c.limitA, c.limitB);

    EXPECT_EQ(Logged(kPackageWarning, 33), c.p33 ? 1 : 0);
    EXPECT_EQ(status_(kRunErrors), 0);
    const std::vector<Real> sat = Column(true, 1);
    const std::vector<Real> gas = Column(false, 1);
    for (Int i = 0; i < 12; ++i) {
        if (c.satStep > 0) {
            EXPECT_NEAR(sat[i], c.satFirst + i * c.satStep, 1e-9) << i;
            if (c.wholeCelsius) {
                EXPECT_NEAR(sat[i] - 273.15, std::round(sat[i] - 273.15), 1e-9) << i;
            }
            // The vectors count from 0 and the tables from 1, hence i + 1. The three checks tie
            // columns 2, 7 and 9 to liquid word 1, liquid word 10 and vapour word 3.
            EXPECT_NEAR(w_.SaturationTable(i + 1, 2, kSet), 1000.0 - sat[i], 1e-9);
            EXPECT_NEAR(w_.SaturationTable(i + 1, 7, kSet), 10.0 * sat[i], 1e-9);
            EXPECT_NEAR(w_.SaturationTable(i + 1, 9, kSet), 2.0 * sat[i], 1e-9);
        }
        if (c.gasStep > 0) {
            EXPECT_NEAR(gas[i], c.gasFirst + i * c.gasStep, 1e-9) << i;
            if (c.wholeCelsius) {
                EXPECT_NEAR(gas[i] - 273.15, std::round(gas[i] - 273.15), 1e-9) << i;
            }
            EXPECT_NEAR(w_.IdealGasTable(i + 1, 2, kSet), 2.0 * gas[i], 1e-9);
        }
    }
    // A table that the phase excludes must leave its point count at zero, and the flag follows the
    // saturation table alone.
    EXPECT_EQ(w_.SaturationPointCount(kSet), c.satStep > 0 ? 12 : 0);
    EXPECT_EQ(w_.Zak40TableFlag(kSet), c.satStep > 0 ? 1 : 0);
    EXPECT_EQ(w_.IdealGasPointCount(kSet), c.gasStep > 0 ? 12 : 0);
    if (c.gasStep > 0) {
        // VapourOnlyHighRange ends at 473.15 + 11 x 91 = 1474.15 K, slightly past 1473 K but
        // within the 1478.5 K allowed here.
        EXPECT_LE(gas[11], 1473.0 + 5.5);
        if (c.limitA > 1473.0) {
            EXPECT_GT(gas[11], 1473.0);
        }
    }
}

// The label becomes part of the test name, so labels must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Zak40, Zak40GridTest, ::testing::ValuesIn(kGrids),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Zak40TablesTest, NameAndConstantsAsDelivered) {
    Build(250, 350);
    EXPECT_EQ(propertyInputStore().ComponentDataSetAltNames(kSet), FixedText<20>("WATER"));
    EXPECT_EQ(propertyInputStore().ComponentDataSetNames(kSet), FixedText<20>("WATER"));
    // The package's word order is not the store's: word 1 goes to constant 11, words 2 and 3 to
    // constants 1 and 2, word 6 to 4 and word 5 to 6. Word 4 is turned into a molar volume, and
    // word 8 is stored as its natural logarithm.
    EXPECT_EQ(w_.ComponentConstants(11, kSet), 18.015268);
    EXPECT_EQ(w_.ComponentConstants(1, kSet), 647.096);
    EXPECT_EQ(w_.ComponentConstants(2, kSet), 22.064e6);
    // IAPWS: critical molar volume 18.015268 / 322 = 0.0559480 m3/kmol.
    EXPECT_NEAR(w_.ComponentConstants(3, kSet), 0.0559480, 5e-8);
    EXPECT_EQ(w_.ComponentConstants(4, kSet), 273.16);
    EXPECT_NEAR(w_.ComponentConstants(5, kSet), std::log(611.657), 1e-12);
    EXPECT_EQ(w_.ComponentConstants(6, kSet), 0.3443);
    EXPECT_EQ(zak_.requests.front(), kZak40ComponentConstants);
    // One constants request, 12 saturation points and 12 ideal-gas points.
    EXPECT_EQ(zak_.requests.size(), 25u);

    // A component name given by the user stays.
    propertyInputStore().ComponentDataSetNames(kSet) = FixedText<20>("MY WATER");
    Build(250, 350);
    EXPECT_EQ(propertyInputStore().ComponentDataSetNames(kSet), FixedText<20>("MY WATER"));
}

TEST_F(Zak40TablesTest, FailingPointsOfOneSeverityGiveOneP34) {
    SetPhase(0);
    zak_.pointStatus = [](Int, Int) { return kZak40SecondHardError; };
    Build(250, 350);
    EXPECT_EQ(Logged(kPackageError, 34), 1);
    EXPECT_EQ(zak_.printedKinds, std::vector<Int>(12, kZak40SaturationPoint));
    EXPECT_EQ(Logged(kPointMessage, 0, kSeverityError), 12);
    // Twelve point messages and the single P34 each count as an error.
    EXPECT_EQ(status_(kRunErrors), 13);
    // Parameters: the kind and diagnostic words 1, 2 and 5 of block 1; the temperature.
    const Int e = messageLog.entryCount;
    EXPECT_EQ(messageLog.integerParameters(1, e), 1);
    EXPECT_EQ(messageLog.integerParameters(2, e), 11);
    EXPECT_EQ(messageLog.integerParameters(3, e), 12);
    EXPECT_EQ(messageLog.integerParameters(4, e), 15);
    // Water's triple point lifts the lower end to 273.26 K; the upper end is
    // 273.15 K + 11 x 8 K.
    EXPECT_NEAR(messageLog.realParameters(1, e), 361.15, 1e-9);
    // The table is complete whatever the status.
    EXPECT_EQ(w_.SaturationPointCount(kSet), 12);
    EXPECT_NEAR(w_.SaturationTable(12, 2, kSet), 1000.0 - 361.15, 1e-9);
}

// P34 is given anew when the severity changes: status 201 counts as an error and 150 as a warning.
// Phase 1 builds no saturation table, so point numbers 1 to 12 are all ideal-gas points.
TEST_F(Zak40TablesTest, AWarningAfterAnErrorGivesASecondP34) {
    SetPhase(1);
    // Ideal-gas points 1 to 3 fail, 4 to 12 are extrapolated.
    zak_.pointStatus = [](Int, Int point) { return point <= 3 ? 201 : 150; };
    Build(250, 350);
    EXPECT_EQ(Logged(kPackageError, 34), 1);
    EXPECT_EQ(Logged(kPackageWarning, 34), 1);
    EXPECT_EQ(Logged(kPointMessage, 0, kSeverityError), 3);
    EXPECT_EQ(Logged(kPointMessage, 0, kSeverityWarning), 9);
    EXPECT_EQ(zak_.printedKinds, std::vector<Int>(12, kZak40IdealGasPoint));
    // An ideal-gas point reports from block 2, where a saturation point reports from block 1.
    EXPECT_EQ(messageLog.integerParameters(2, messageLog.entryCount), 21);
}

TEST_F(Zak40TablesTest, AFullPageRepeatsP34) {
    SetPhase(0);
    // Equal to the line count set in SetUp, so the page is already full at the first failure and
    // stays so. Each of the 12 failures then gives its own P34 although the severity never
    // changes.
    context_(kContextLinesPerPage) = 10;
    zak_.pointStatus = [](Int, Int) { return 150; };
    Build(250, 350);
    EXPECT_EQ(Logged(kPackageWarning, 34), 12);
}

struct FailedConstantsCase {
    const char* label;
    Int status;
};
// Statuses 104 and 105 are failures although they lie below 150, which counts as a warning at a
// table point.
const FailedConstantsCase kFailedConstants[] = {
    {"First", 104}, {"Second", 105}, {"AboveWarnings", 201}, {"NotAvailable", kZak40NotAvailable}};

class Zak40FailedConstantsTest : public Zak40TablesTest, public ::testing::WithParamInterface<FailedConstantsCase> {};

// A failed constants request stores nothing: no name, no constants, no table.
TEST_P(Zak40FailedConstantsTest, OneErrorP34AndNothingStored) {
    zak_.constantsStatus = GetParam().status;
    Build(250, 350);
    EXPECT_EQ(Logged(kPackageError, 34), 1);
    EXPECT_EQ(status_(kRunErrors), 1);
    EXPECT_EQ(status_(kRunLastCheck), 2);
    // No table point may be requested once the constants have failed.
    EXPECT_EQ(zak_.requests.size(), 1u);
    EXPECT_EQ(propertyInputStore().ComponentDataSetAltNames(kSet), FixedText<20>(""));
    // Comparing the whole store with a fresh one catches a stray write anywhere in it. The phase
    // is the one value the fixture itself put there, so the fresh copy needs it too.
    const auto fresh = std::make_unique<PropertyWorkArrays>();
    fresh->ComponentConstants(12, kSet) = 2.0;
    EXPECT_TRUE(*fresh == w_);
}

INSTANTIATE_TEST_SUITE_P(Zak40, Zak40FailedConstantsTest, ::testing::ValuesIn(kFailedConstants),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Zak40TablesTest, TheInterfaceOfThisBuildEndsTheComponentWithOneError) {
    propertyInputStore().ComponentDataSetNames(kSet) = FixedText<20>("");
    // Without the last argument the call uses the default interface instead of the double. It
    // already fails at the constants, so there is one P34 and no point message.
    BuildZak40ComponentTables(context_, kSet, kCode, 250, 350, status_);
    EXPECT_EQ(Logged(kPackageError, 34), 1);
    EXPECT_EQ(Logged(kPointMessage), 0);
    EXPECT_EQ(status_(kRunLastCheck), 2);
    const std::string_view name = propertyInputStore().ComponentDataSetNames(kSet).view();
    EXPECT_EQ(name.find('\0'), std::string_view::npos);
    EXPECT_EQ(w_.SaturationTable(1, 1, kSet), NotGivenReal);
    EXPECT_EQ(w_.SaturationPointCount(kSet), 0);
    EXPECT_EQ(w_.ComponentConstants(3, kSet), NotGivenReal);
}

// Unlike a failed constants request, this status still lets the delivered constants be stored, but
// no table follows. P33 is an error here, whereas a range above the critical temperature gives it
// as a warning.
TEST_F(Zak40TablesTest, NoDataForTheCodeIsErrorP33) {
    zak_.constantsStatus = kZak40NoDataForCode;
    Build(250, 350);
    EXPECT_EQ(Logged(kPackageError, 33), 1);
    EXPECT_EQ(Logged(kPackageError, 34), 0);
    EXPECT_EQ(status_(kRunLastCheck), 2);
    EXPECT_EQ(w_.ComponentConstants(1, kSet), 647.096);
    EXPECT_EQ(w_.SaturationPointCount(kSet), 0);
    EXPECT_EQ(zak_.requests.size(), 1u);
}

}  // namespace
}  // namespace pf
