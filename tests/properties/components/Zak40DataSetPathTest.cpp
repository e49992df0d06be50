// The ZAK40 path of a stream data set and the print of a failed ZAK40 point:
// with the production interface (no package behind it), with a double that
// answers chosen statuses, and with a consistent double whose phase
// enthalpies are straight lines in temperature, so that every curve value
// and slope has a closed form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "properties/components/Zak40Diagnostics.hpp"
#include "properties/components/Zak40Properties.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/ProgramIdentification.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/PropertyReportFixture.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

using fixtures::ReadLines;
using Lines = std::vector<std::string>;

constexpr Int kStream = 2;
constexpr Int kSet = 3;
constexpr Int kFirstComponent = 4;
constexpr Real kP = 1.0e5;
constexpr Real kStreamMw = 31.0;
constexpr Int kComponentDataNotEvaluated = 833;
constexpr Int kPackageError = 831;
constexpr Int kPackageWarning = 832;

// The consistent double: straight-line phase enthalpies [J/kg] from T0 [K],
// and a molecular weight of 20 m kg/kmol for the component at position m.
constexpr Real kT0 = 250.0;
constexpr Real kCpL = 2000.0;
constexpr Real kCpV = 1000.0;
constexpr Real kLatent = 3.0e5;
Real LiquidEnthalpy(Real T) { return kCpL * (T - kT0); }
Real VapourEnthalpy(Real T) { return kLatent + kCpV * (T - kT0); }

struct Asked {
    Int mode;
    Real T_K;
    Real p_Pa;
    Int count;
    Zak40Fractions x;
};

//! Answers every liquid and vapour request consistently; `statusOf` gives the
//! status of the k-th request (1-based), `diagnostics` words 1 to 12 are k
//! in block 1 and 20 + k in block 2.
class ConsistentZak40 : public Zak40Access {
public:
    void RequestState(Int request, Real T_K, Real p_Pa, Int count, const Zak40Codes&, const Zak40Fractions& x,
                      Zak40Answer& a, Int& status) override {
        requests.push_back({request, T_K, p_Pa, count, x});
        Real M = 0.0;
        for (Int m = 1; m <= count; ++m) M += x(m) * 20.0 * static_cast<Real>(m);
        a.constants(kZak40MolecularWeightWord) = M;
        if (request == kZak40LiquidState) {
            a.liquid(kZak40DensityWord) = 900.0;
            a.liquid(kZak40SpecificHeatWord) = kCpL;
            a.liquid(kZak40EnthalpyWord) = LiquidEnthalpy(T_K);
            a.liquid(kZak40ViscosityWord) = 2.0e-4;
            a.liquid(kZak40ConductivityWord) = 0.12;
            a.liquid(kZak40SurfaceTensionWord) = 0.015;
        } else {
            a.vapour(kZak40DensityWord) = 4.0;
            a.vapour(kZak40SpecificHeatWord) = kCpV;
            a.vapour(kZak40EnthalpyWord) = VapourEnthalpy(T_K);
            a.vapour(kZak40ViscosityWord) = 1.0e-5;
            a.vapour(kZak40ConductivityWord) = 0.02;
        }
        for (Int k = 1; k <= kZak40DiagnosticWords; ++k) {
            a.diagnostics1(k) = k;
            a.diagnostics2(k) = 20 + k;
        }
        status = statusOf(static_cast<Int>(requests.size()));
    }
    void PrintDiagnostics(PropertyPrintContext& context, Int kind, Real T_K, const Zak40DiagnosticBlock& d1,
                          const Zak40DiagnosticBlock& d2, Int status) override {
        Zak40Access::PrintDiagnostics(context, kind, T_K, d1, d2, status);
        // Other output fills the page after the chosen line.
        if (++printed == fillPageAfterLine) context(kContextLineCount) = context(kContextLinesPerPage);
    }
    Int Count(Int mode) const {
        Int n = 0;
        for (const Asked& r : requests) n += r.mode == mode ? 1 : 0;
        return n;
    }

    std::function<Int(Int)> statusOf = [](Int) { return Int{0}; };
    std::vector<Asked> requests;
    Int printed = 0;
    Int fillPageAfterLine = 0;
};

//! The report units open, a stream of two components (databank codes 7 and
//! 8, feed 0.5 and 0.5) owning data set kSet, an empty message log.
class Zak40DataSetTest : public fixtures::PropertyReportUnitsTest {
protected:
    void SetUp() override {
        ResetStore(propertyWorkArrays());
        PropertyReportUnitsTest::SetUp();
        Components({7, 8}, {0.5, 0.5});
    }
    void TearDown() override {
        PropertyReportUnitsTest::TearDown();
        ResetStore(propertyWorkArrays());
    }

    void Components(std::vector<Int> codes, std::vector<Real> feed) {
        w_.SetStream(kSet) = kStream;
        w_.StreamFirstComponent(kStream) = kFirstComponent;
        w_.StreamLastComponent(kStream) = kFirstComponent + static_cast<Int>(codes.size()) - 1;
        w_.StreamMolecularWeight(kStream) = kStreamMw;
        for (std::size_t m = 0; m < codes.size(); ++m) {
            const Int c = kFirstComponent + static_cast<Int>(m);
            w_.ComponentDatabankCode(c) = codes[m];
            w_.StreamMoleFractions(c, kStream) = feed[m];
            w_.Flash.BubbleVapourComposition(c) = m == 0 ? 0.2 : 0.8;
            w_.Flash.DewLiquidComposition(c) = m == 0 ? 0.8 : 0.2;
        }
    }
    //! The working curve: temperatures, molar vapour fractions, bubble and dew
    //! index; liquid x1 = 0.5 + 0.02 i and vapour y1 = 0.3 + 0.02 i at point i.
    void Working(std::vector<Real> T, std::vector<Real> v, Int b, Int d, Real TB, Real TD) {
        auto& f = w_.Flash;
        f.WorkingCurvePressure = kP;
        f.WorkingPointCount = static_cast<Int>(T.size());
        f.WorkingBubbleIndex = b;
        f.WorkingDewIndex = d;
        f.BubbleTemperature = TB;
        f.DewTemperature = TD;
        f.BubbleSlope = 20.0;
        f.DewSlope = 25.0;
        for (Int i = 1; i <= f.WorkingPointCount; ++i) {
            f.WorkingTemperature(i) = T[static_cast<std::size_t>(i - 1)];
            f.WorkingVapourFraction(i) = v[static_cast<std::size_t>(i - 1)];
            const Real x1 = 0.5 + 0.02 * static_cast<Real>(i), y1 = 0.3 + 0.02 * static_cast<Real>(i);
            f.WorkingLiquidComposition(i, kFirstComponent) = x1;
            f.WorkingLiquidComposition(i, kFirstComponent + 1) = 1.0 - x1;
            f.WorkingVapourComposition(i, kFirstComponent) = y1;
            f.WorkingVapourComposition(i, kFirstComponent + 1) = 1.0 - y1;
        }
    }
    void Run() { EvaluateZak40Properties(context_, kSet, status_, zak_); }

    //! The lines that start with `prefix`, in order.
    static Lines Starting(const Lines& lines, std::string_view prefix) {
        Lines found;
        for (const std::string& line : lines)
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }
    //! The message lines (starting " **" or " ***"), frames left out.
    static Lines Messages(const Lines& lines) {
        Lines found;
        for (const std::string& line : Starting(lines, " **"))
            if (line.find_first_not_of(" *") != std::string::npos) found.push_back(line);
        return found;
    }
    //! Log entries of `number` (and of severity, when given).
    static Int Logged(Int number, Int severity = 0) {
        Int n = 0;
        for (Int e = 1; e <= messageLog.entryCount; ++e)
            if (messageLog.numbers(e) == number && (severity == 0 || messageLog.severities(e) == severity)) ++n;
        return n;
    }
    PropertyWorkArrays::ThxCurve& Curve() { return w_.Curves(kSet); }

    ConsistentZak40 zak_;
    PropertyWorkArrays& w_ = propertyWorkArrays();
};

// Without a package behind the interface every working-point evaluation is an
// error: ERROR P35 once (the page never fills here), a detailed line and
// message 833 per evaluation, and errors counted so that the package stops.
// The tables hold nothing invented: what the interface did not write is not given.
TEST_F(Zak40DataSetTest, ProductionInterfaceFailsEveryPointVisibly) {
    Working({300.0, 310.0, 320.0, 330.0}, {0.0, 0.3, 0.6, 1.0}, 1, 4, 300.0, 330.0);
    w_.SetPhaseIndicator(kSet) = 2;
    w_.LiquidTable(1, 2, kSet) = 123.0;
    Curve().LiquidEnthalpy(2) = 456.0;
    EvaluateZak40Properties(context_, kSet, status_);

    ASSERT_EQ(Logged(kComponentDataNotEvaluated, kSeverityError), 8);
    std::vector<std::pair<Int, Real>> evaluations, expectedEvaluations;
    for (Int e = 1; e <= messageLog.entryCount; ++e) {
        if (messageLog.numbers(e) != kComponentDataNotEvaluated) continue;
        evaluations.emplace_back(messageLog.integerParameters(1, e), messageLog.realParameters(1, e));
        for (Int k = 2; k <= 4; ++k) EXPECT_EQ(messageLog.integerParameters(k, e), 0);
    }
    for (const Real T : {300.0, 310.0, 320.0, 330.0}) {
        expectedEvaluations.emplace_back(kZak40LiquidPoint, T);
        expectedEvaluations.emplace_back(kZak40VapourPoint, T);
    }
    EXPECT_EQ(evaluations, expectedEvaluations);
    EXPECT_EQ(Logged(kPackageError), 1);
    EXPECT_EQ(status_(kRunErrors), 9);

    const Lines main = Main();
    EXPECT_EQ(Starting(main, " *** ERROR P35 *** PROPERTY ERRORS FROM ZAK40:").size(), 1u);
    const Lines detailed = Starting(main, " *** ");
    const Lines expected = {" *** ERROR P35 *** PROPERTY ERRORS FROM ZAK40:",
                            " *** LIQUID PROPERTIES AT  26.85 C: ZAK40 DEBUG CODE =9999 ( 0 0 0 0 0 )",
                            " *** VAPOUR PROPERTIES AT  26.85 C: ZAK40 DEBUG CODE =9999 ( 0 0 0 0 )",
                            " *** LIQUID PROPERTIES AT  36.85 C: ZAK40 DEBUG CODE =9999 ( 0 0 0 0 0 )",
                            " *** VAPOUR PROPERTIES AT  36.85 C: ZAK40 DEBUG CODE =9999 ( 0 0 0 0 )",
                            " *** LIQUID PROPERTIES AT  46.85 C: ZAK40 DEBUG CODE =9999 ( 0 0 0 0 0 )",
                            " *** VAPOUR PROPERTIES AT  46.85 C: ZAK40 DEBUG CODE =9999 ( 0 0 0 0 )",
                            " *** LIQUID PROPERTIES AT  56.85 C: ZAK40 DEBUG CODE =9999 ( 0 0 0 0 0 )",
                            " *** VAPOUR PROPERTIES AT  56.85 C: ZAK40 DEBUG CODE =9999 ( 0 0 0 0 )"};
    EXPECT_EQ(detailed, expected);
    EXPECT_EQ(Starting(Scratch(), " *** "), expected);

    EXPECT_EQ(w_.LiquidTable(1, 2, kSet), NotGivenReal);
    EXPECT_EQ(Curve().LiquidEnthalpy(2), NotGivenReal);
}

// The status classes of a working point as the data-set path reads them.
struct StatusCase {
    const char* label;
    Int status;
    const char* heading;  //!< the P35 heading, "" none
    const char* line;     //!< the diagnostics line of the first point, "" none
    Int severity;         //!< of message 833 and of the P35 record, 0 none
};

const StatusCase kStatusCases[] = {
    {"Success", 0, "", "", 0},
    {"IgnoredWarning103", 103, "", "", 0},
    {"Warning150", 150, " ** WARNING P35 ** PROPERTY WARNING FROM ZAK40:",
     " ** LIQUID PROPERTIES AT  26.85 C USE DEFAULT VALUES FOR ONE OR MORE COMPONENTS", kSeverityWarning},
    {"Warning200", 200, " ** WARNING P35 ** PROPERTY WARNING FROM ZAK40:",
     " ** LIQUID PROPERTIES AT  26.85 C USE DEFAULT VALUES FOR ONE OR MORE COMPONENTS", kSeverityWarning},
    {"Error104", 104, " *** ERROR P35 *** PROPERTY ERRORS FROM ZAK40:",
     " *** LIQUID PROPERTIES AT  26.85 C: ZAK40 DEBUG CODE = 104 ( 1 2 5 6 7 )", kSeverityError},
    {"Error105", 105, " *** ERROR P35 *** PROPERTY ERRORS FROM ZAK40:",
     " *** LIQUID PROPERTIES AT  26.85 C: ZAK40 DEBUG CODE = 105 ( 1 2 5 6 7 )", kSeverityError},
    {"Error201", 201, " *** ERROR P35 *** PROPERTY ERRORS FROM ZAK40:",
     " *** LIQUID PROPERTIES AT  26.85 C: ZAK40 DEBUG CODE = 201 ( 1 2 5 6 7 )", kSeverityError},
    {"NotAvailable9999", 9999, " *** ERROR P35 *** PROPERTY ERRORS FROM ZAK40:",
     " *** LIQUID PROPERTIES AT  26.85 C: ZAK40 DEBUG CODE =9999 ( 1 2 5 6 7 )", kSeverityError},
};

class Zak40StatusTest : public Zak40DataSetTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(Zak40StatusTest, ClassDecidesHeadingLineAndMessage) {
    const StatusCase& c = GetParam();
    zak_.statusOf = [&](Int) { return c.status; };
    Working({300.0, 310.0}, {0.0, 0.0}, 0, 0, 0.0, 0.0);
    Run();
    const Int points = c.severity == 0 ? 0 : 2;
    EXPECT_EQ(Logged(kComponentDataNotEvaluated, c.severity == 0 ? 0 : c.severity), points);
    const Int recorded = c.severity == kSeverityError ? kPackageError : kPackageWarning;
    EXPECT_EQ(Logged(recorded), c.severity == 0 ? 0 : 1);
    if (points > 0) {
        EXPECT_EQ(messageLog.integerParameters(1, messageLog.entryCount), kZak40LiquidPoint);
        EXPECT_EQ(messageLog.integerParameters(2, messageLog.entryCount), 1);
        EXPECT_EQ(messageLog.integerParameters(3, messageLog.entryCount), 2);
        EXPECT_EQ(messageLog.integerParameters(4, messageLog.entryCount), 5);
        EXPECT_EQ(messageLog.realParameters(1, messageLog.entryCount), 310.0);
    }
    EXPECT_EQ(status_(kRunErrors), c.severity == kSeverityError ? 3 : 0);
    EXPECT_EQ(status_(kRunWarnings), c.severity == kSeverityWarning ? 3 : 0);
    const Lines main = Main();
    const Lines headings = Starting(main, std::string(c.heading).empty() ? "\x01" : c.heading);
    EXPECT_EQ(headings.size(), std::string(c.heading).empty() ? 0u : 1u);
    const Lines lines = Messages(main);
    if (std::string(c.line).empty()) {
        EXPECT_TRUE(lines.empty());
    } else {
        ASSERT_EQ(lines.size(), 3u);  // the heading and one line per point
        EXPECT_EQ(lines[1], c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(Zak40, Zak40StatusTest, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.label); });

// P35 is printed again when the class of the failures changes, and when the
// page is full at a failure, and never between.
TEST_F(Zak40DataSetTest, HeadingRepeatsOnAChangeOfClassOrAFullPage) {
    const std::vector<Int> sequence = {150, 150, 9999, 9999, 150};
    zak_.statusOf = [&](Int k) { return sequence[static_cast<std::size_t>(k - 1)]; };
    Working({300.0, 310.0, 320.0, 330.0, 340.0}, {0.0, 0.0, 0.0, 0.0, 0.0}, 0, 0, 0.0, 0.0);
    Run();
    const Lines headings = Messages(Main());
    const Lines expected = {" ** WARNING P35 ** PROPERTY WARNING FROM ZAK40:",
                            " ** LIQUID PROPERTIES AT  26.85 C USE DEFAULT VALUES FOR ONE OR MORE COMPONENTS",
                            " ** LIQUID PROPERTIES AT  36.85 C USE DEFAULT VALUES FOR ONE OR MORE COMPONENTS",
                            " *** ERROR P35 *** PROPERTY ERRORS FROM ZAK40:",
                            " *** LIQUID PROPERTIES AT  46.85 C: ZAK40 DEBUG CODE =9999 ( 1 2 5 6 7 )",
                            " *** LIQUID PROPERTIES AT  56.85 C: ZAK40 DEBUG CODE =9999 ( 1 2 5 6 7 )",
                            " ** WARNING P35 ** PROPERTY WARNING FROM ZAK40:",
                            " ** LIQUID PROPERTIES AT  66.85 C USE DEFAULT VALUES FOR ONE OR MORE COMPONENTS"};
    EXPECT_EQ(headings, expected);
}

TEST_F(Zak40DataSetTest, HeadingRepeatsWhenThePageIsFull) {
    zak_.statusOf = [](Int) { return kZak40NotAvailable; };
    zak_.fillPageAfterLine = 2;
    Working({300.0, 310.0, 320.0, 330.0}, {0.0, 0.0, 0.0, 0.0}, 0, 0, 0.0, 0.0);
    Run();
    const Lines main = Main();
    EXPECT_EQ(Starting(main, " *** ERROR P35").size(), 2u);
    const Lines all = Starting(Messages(main), " ***");
    ASSERT_EQ(all.size(), 6u);
    EXPECT_TRUE(all[3].starts_with(" *** ERROR P35")) << all[3];
}

// A two-phase curve without a working bubble point gets the bubble point
// before its first point only when TB > 0.9 T(1); the dew point lies on the
// last working point. The slopes of enthalpy with ln p of the double are
// cp x dT/d ln p at either end, and the bubble end takes the dew end's slopes
// when it has no point of its own.
struct BubbleCase {
    const char* label;
    Real TB;
    bool added;
};

class Zak40BubbleTest : public Zak40DataSetTest, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(Zak40BubbleTest, BubblePointAddedAboveNineTenthsOfTheFirstPoint) {
    const BubbleCase& c = GetParam();
    w_.SetPhaseIndicator(kSet) = 2;
    Working({300.0, 310.0, 320.0, 330.0}, {0.1, 0.4, 0.7, 1.0}, 0, 4, c.TB, 330.0);
    Run();
    const auto& curve = Curve();
    const Int shift = c.added ? 1 : 0;
    EXPECT_EQ(curve.LevelBubbleIndex, shift);
    EXPECT_EQ(curve.LevelDewIndex, 4 + shift);
    EXPECT_EQ(curve.LevelPointCount, 4 + shift);
    EXPECT_EQ(curve.BubblePointInsert, shift);
    EXPECT_EQ(curve.DewPointInsert, 0);
    EXPECT_EQ(curve.PhaseEnthalpyGiven, 2);
    EXPECT_EQ(curve.MolecularWeightGiven, 2);
    EXPECT_EQ(w_.LiquidPointCount(kSet), 4);
    EXPECT_EQ(w_.VapourPointCount(kSet), 4);
    EXPECT_EQ(w_.SurfaceTensionFlag(kStream), 1);
    EXPECT_EQ(curve.Temperature(1 + shift), 300.0);
    EXPECT_EQ(curve.Temperature(4 + shift), 330.0);
    // Point 2: molar vapour fraction 0.4 of vapour y1 = 0.34 (M 33.2) over liquid x1 = 0.54 (M 29.2).
    const Real MV = 0.34 * 20.0 + 0.66 * 40.0, ML = 0.54 * 20.0 + 0.46 * 40.0;
    const Real w = MV * 0.4 / (MV * 0.4 + ML * 0.6);
    EXPECT_NEAR(curve.Quality(2 + shift), w, 1e-14);
    EXPECT_NEAR(curve.SpecificEnthalpy(2 + shift), (1.0 - w) * LiquidEnthalpy(310.0) + w * VapourEnthalpy(310.0), 1e-8);
    EXPECT_NEAR(curve.LiquidMolecularWeight(2 + shift), ML, 1e-12);
    EXPECT_NEAR(curve.VapourMolecularWeight(2 + shift), MV, 1e-12);
    EXPECT_NEAR(w_.TableMolecularWeight(2, 2, kSet), MV, 1e-12);
    const std::vector<Real> liquidRow = {310.0, 900.0, kCpL, 2.0e-4, 0.12, 0.015};
    const std::vector<Real> vapourRow = {310.0, 4.0, kCpV, 1.0e-5, 0.02};
    for (Int column = 1; column <= 6; ++column)
        EXPECT_EQ(w_.LiquidTable(2, column, kSet), liquidRow[static_cast<std::size_t>(column - 1)]) << column;
    for (Int column = 1; column <= 5; ++column)
        EXPECT_EQ(w_.VapourTable(2, column, kSet), vapourRow[static_cast<std::size_t>(column - 1)]) << column;

    const Real dTdew = 25.0, dTbubble = c.added ? 20.0 : 25.0;
    EXPECT_EQ(w_.BubbleDewTemperatureGradient(2, kSet), dTdew);
    EXPECT_EQ(w_.BubbleDewTemperatureGradient(1, kSet), dTbubble);
    EXPECT_NEAR(w_.BubbleDewEnthalpyGradient(2, kSet), kCpV * dTdew, 1e-6);
    EXPECT_NEAR(w_.BubbleDewEnthalpyGradient(1, kSet), c.added ? kCpL * dTbubble : kCpV * dTdew, 1e-6);
    if (c.added) {
        EXPECT_EQ(curve.Temperature(1), c.TB);
        EXPECT_EQ(curve.Quality(1), 0.0);
        EXPECT_EQ(curve.SpecificEnthalpy(1), LiquidEnthalpy(c.TB));
        EXPECT_EQ(curve.LiquidEnthalpy(1), LiquidEnthalpy(c.TB));
        EXPECT_EQ(curve.VapourEnthalpy(1), VapourEnthalpy(c.TB));
        EXPECT_EQ(curve.LiquidMolecularWeight(1), kStreamMw);
        EXPECT_NEAR(curve.VapourMolecularWeight(1), 0.2 * 20.0 + 0.8 * 40.0, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Zak40, Zak40BubbleTest,
                         ::testing::Values(BubbleCase{"Added", 280.0, true}, BubbleCase{"TooCold", 265.0, false},
                                           BubbleCase{"AtNineTenths", 270.0, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// A curve without bubble and dew index whose molar vapour fraction changes by
// less than 0.001 is single-phase: vapour above 0.9 (vapour requests only),
// liquid otherwise; both ends get dh/d ln p = 1. A single-component liquid of
// databank code 1 has 2 547 000 J/kg added to every curve enthalpy, a
// two-phase set of the same component not; nor has a liquid of another code.
struct PhaseCase {
    const char* label;
    Int code;
    std::vector<Real> v;
    Int b, d;
    Int phaseBefore, phaseAfter;
    Int liquidRows, vapourRows;
    Real shift;
};

class Zak40PhaseTest : public Zak40DataSetTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(Zak40PhaseTest, PhaseBookkeepingAndTheLiquidShift) {
    const PhaseCase& c = GetParam();
    Components({c.code}, {1.0});
    w_.SetPhaseIndicator(kSet) = c.phaseBefore;
    Working({373.0, 373.5, 374.0}, c.v, c.b, c.d, 373.0, 374.0);
    Run();
    const auto& curve = Curve();
    EXPECT_EQ(w_.SetPhaseIndicator(kSet), c.phaseAfter);
    EXPECT_EQ(w_.LiquidPointCount(kSet), c.liquidRows);
    EXPECT_EQ(w_.VapourPointCount(kSet), c.vapourRows);
    EXPECT_EQ(zak_.Count(kZak40LiquidState) > 0, c.liquidRows > 0);
    EXPECT_EQ(zak_.Count(kZak40VapourState) > 0, c.vapourRows > 0);
    EXPECT_EQ(curve.LevelPointCount, 3);
    for (Int k = 1; k <= 3; ++k) {
        const Real T = 373.0 + 0.5 * static_cast<Real>(k - 1);
        const Real x = curve.Quality(k);
        EXPECT_NEAR(curve.SpecificEnthalpy(k), (1.0 - x) * LiquidEnthalpy(T) + x * VapourEnthalpy(T) + c.shift, 1e-8)
            << k;
    }
    if (c.b == 0 && c.d == 0) {
        EXPECT_EQ(w_.BubbleDewEnthalpyGradient(1, kSet), 1.0);
        EXPECT_EQ(w_.BubbleDewEnthalpyGradient(2, kSet), 1.0);
        EXPECT_EQ(curve.Quality(1), c.phaseAfter == 1 ? 1.0 : 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Zak40, Zak40PhaseTest,
                         ::testing::Values(PhaseCase{"WaterLiquid", 1, {0.0, 0.0, 0.0009}, 0, 0, 2, 0, 3, 0, 2547000.0},
                                           PhaseCase{"OtherLiquid", 5, {0.0, 0.0, 0.0}, 0, 0, 2, 0, 3, 0, 0.0},
                                           PhaseCase{"WaterVapour", 1, {0.95, 0.95, 0.95}, 0, 0, 2, 1, 0, 3, 0.0},
                                           PhaseCase{"WaterTwoPhase", 1, {0.0, 0.5, 1.0}, 1, 3, 2, 2, 3, 3, 0.0}),
                         [](const auto& info) { return std::string(info.param.label); });

// Bubble and dew points 0.05 K apart: the liquid table ends one row earlier
// and the vapour table starts one row later than 0.5 K apart, and the two
// points carry each other's missing phase.
TEST_F(Zak40DataSetTest, NarrowTwoPhaseRangeExchangesPhaseValues) {
    struct Case {
        const char* label;
        Real gap_K;
        Int rows;
        Real firstVapourT;
    };
    for (const Case& c : {Case{"Wide", 0.5, 3, 310.0}, Case{"Narrow", 0.05, 2, 310.05}}) {
        SCOPED_TRACE(c.label);
        ResetStore(w_.Curves(kSet));
        w_.SetPhaseIndicator(kSet) = 2;
        const Real Td = 310.0 + c.gap_K;
        Working({300.0, 310.0, Td, 320.0}, {0.0, 0.0, 1.0, 1.0}, 2, 3, 310.0, Td);
        Run();
        const auto& curve = Curve();
        EXPECT_EQ(w_.LiquidPointCount(kSet), c.rows);
        EXPECT_EQ(w_.VapourPointCount(kSet), c.rows);
        EXPECT_EQ(w_.VapourTable(1, 1, kSet), c.firstVapourT);
        if (c.rows == 2) {
            const Real MV = (0.3 + 0.06) * 20.0 + (0.7 - 0.06) * 40.0;  // the vapour of point 3
            EXPECT_EQ(curve.LiquidEnthalpy(3), LiquidEnthalpy(310.0));
            EXPECT_EQ(curve.VapourEnthalpy(2), VapourEnthalpy(Td));
            EXPECT_NEAR(curve.VapourMolecularWeight(2), MV, 1e-12);
            EXPECT_NEAR(curve.LiquidMolecularWeight(3), MV, 1e-12);
        } else {
            EXPECT_EQ(curve.LiquidEnthalpy(3), LiquidEnthalpy(Td));
            EXPECT_EQ(curve.VapourEnthalpy(2), VapourEnthalpy(310.0));
        }
    }
}

// A point without a vapour evaluation carries the vapour molecular weight of
// the call's latest vapour evaluation, or the stream's before any: never a
// value an earlier data set left.
TEST_F(Zak40DataSetTest, PointsWithoutVapourTakeTheStreamsMolecularWeight) {
    Working({300.0, 310.0, 320.0}, {0.95, 0.95, 0.95}, 0, 0, 0.0, 0.0);
    Run();
    EXPECT_NEAR(Curve().VapourMolecularWeight(3), (0.36 * 20.0 + 0.64 * 40.0), 1e-12);

    Working({300.0, 310.0, 320.0}, {0.0, 0.0, 0.0}, 0, 0, 0.0, 0.0);
    Run();
    for (Int k = 1; k <= 3; ++k) EXPECT_EQ(Curve().VapourMolecularWeight(k), kStreamMw) << k;

    w_.SetPhaseIndicator(kSet) = 2;
    Working({300.0, 310.0, 320.0, 330.0}, {0.0, 0.0, 0.5, 1.0}, 2, 4, 310.0, 330.0);
    Run();
    EXPECT_EQ(Curve().VapourMolecularWeight(1), kStreamMw);
    EXPECT_EQ(Curve().VapourEnthalpy(1), 0.0);
}

// The print of a failed point: the unit system's temperature and label, the
// short and the detailed form, and the units it goes to.
struct PrintCase {
    const char* label;
    Int unitSystem;
    Int kind;
    Int status;
    const char* line;
};

const PrintCase kPrintCases[] = {
    {"CelsiusShortSaturation", 1, kZak40SaturationPoint, 150,
     " ** SATURATION LINE AT  26.85 C BEYOND RANGE OF DATA: DEFAULT VALUES USED"},
    {"FahrenheitShortIdealGas", 2, kZak40IdealGasPoint, 1,
     " ** IDEAL GAS AT  80.33 F BEYOND RANGE OF DATA: DEFAULT VALUES USED"},
    {"MetricShortVapour", 3, kZak40VapourPoint, 103,
     " ** VAPOUR PROPERTIES AT  26.85 C USE DEFAULT VALUES FOR ONE OR MORE COMPONENTS"},
    {"AbsoluteSiDetailedSaturation", 4, kZak40SaturationPoint, 9999,
     " *** SATURATION LINE AT 300.00 K: ZAK40 DEBUG CODE =9999 ( 1 2 5 6 710 823 )"},
    {"AbsoluteBritishDetailedIdealGas", 5, kZak40IdealGasPoint, 104,
     " *** IDEAL GAS AT 540.00 F: ZAK40 DEBUG CODE = 104 (232225 6 )"},
    {"AbsoluteMetricDetailedLiquid", 6, kZak40LiquidPoint, 105,
     " *** LIQUID PROPERTIES AT 300.00 K: ZAK40 DEBUG CODE = 105 ( 1 2 5 6 7 )"},
    {"DetailedVapour", 1, kZak40VapourPoint, 201,
     " *** VAPOUR PROPERTIES AT  26.85 C: ZAK40 DEBUG CODE = 201 (212225 6 )"},
};

class Zak40PrintTest : public Zak40DataSetTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(Zak40PrintTest, OneLineOnEachUnit) {
    const PrintCase& c = GetParam();
    context_(kContextUnitSystem) = c.unitSystem;
    Zak40DiagnosticBlock d1{}, d2{};
    for (Int k = 1; k <= kZak40DiagnosticWords; ++k) {
        d1(k) = k;
        d2(k) = 20 + k;
    }
    PrintZak40Diagnostics(context_, c.kind, 300.0, d1, d2, c.status);
    EXPECT_EQ(context_(kContextLineCount), 11);
    EXPECT_EQ(Main(), Lines{c.line});
    EXPECT_EQ(Scratch(), Lines{c.line});
}

INSTANTIATE_TEST_SUITE_P(Zak40, Zak40PrintTest, ::testing::ValuesIn(kPrintCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Zak40DataSetTest, PrintSkipsAMainUnitOfZeroAndAnUnknownKind) {
    Zak40DiagnosticBlock d{};
    context_(kContextMainUnit) = 0;
    PrintZak40Diagnostics(context_, kZak40LiquidPoint, 300.0, d, d, 150);
    EXPECT_EQ(context_(kContextLineCount), 10);
    EXPECT_EQ(context_(kContextPageNumber), 1);
    PrintZak40Diagnostics(context_, 5, 300.0, d, d, 150);
    EXPECT_EQ(Main(), Lines{});
    EXPECT_EQ(Scratch(), Lines{" ** LIQUID PROPERTIES AT  26.85 C USE DEFAULT VALUES FOR ONE OR MORE COMPONENTS"});
}

}  // namespace
}  // namespace pf
