// A stream data set written as a bank copy and read back through the bank
// search and the legacy storage gives its values again to print precision.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "deck/PropertyBankLineFiler.hpp"
#include "deck/PropertyInputStore.hpp"
#include "properties/legacy/FindAndDecodePropertySet.hpp"
#include "properties/legacy/LegacyPropertyStorage.hpp"
#include "properties/reports/PropertyReports.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/PrintControl.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

// One unit number serves both the writing and the reading, so the unit is closed and opened again
// between the two.
constexpr Int kBankUnit = 43;
constexpr Int kBankSet = 42;  //!< the databank code names the set in the bank
// The run set number differs from the bank's set number, so the search has to go by the databank
// code 42 and file what it finds under set 1.
constexpr Int kRunSet = 1;

// One way of printing the property tables; the number is handed to the bank print, and the label
// names the form in a failure message.
struct Form {
    const char* label;
    Int tableForm;
};

TEST(DataSetBankRoundTrip, BankCopyReadBackGivesTheValuesToPrintPrecision) {
    // Both forms start from a new directory and emptied stores, so the second pass cannot find
    // values left by the first.
    for (const Form& form : {Form{"rows", 0}, Form{"cards", 1}}) {
        SCOPED_TRACE(form.label);
        fixtures::ScratchDirectory dir;
        const std::string bank = dir / "BANK.DAT";
        ResetPropertyInputStore();
        ResetStore(propertyWorkArrays());
        PropertyWorkArrays& w = propertyWorkArrays();
        // A liquid set of seven points in SI user units (deg C, kg/m3, kJ/kg K, cP).
        w.SetStreamDataSource(kRunSet) = 1;
        w.SetPhaseIndicator(kRunSet) = 0;
        w.SetDatabankCode(kRunSet) = kBankSet;
        w.LevelPressure(kRunSet) = 3.0e5;
        w.LiquidPointCount(kRunSet) = 7;
        propertyInputStore().StreamDataSetTitles(kRunSet) = "Glycol water";
        for (Int q = 1; q <= 7; ++q) {
            const Real x = static_cast<Real>(q);
            // The 0.004 makes the print round: point 1 is 283.154 K, or 10.004 deg C, which two
            // decimals give as 10.00, still within the 0.005 checked below.
            w.LiquidTable(q, 1, kRunSet) = 273.15 + 10.0 * x + 0.004;
            w.LiquidTable(q, 2, kRunSet) = 1050.0 - 3.04 * x;
            w.LiquidTable(q, 3, kRunSet) = 3500.0 + 11.1 * x;
            // Dividing by the point number gives values that do not end: point 3 is 1.33333... cP,
            // 3.3e-5 away from its four-decimal rounding.
            w.LiquidTable(q, 4, kRunSet) = 4.0e-3 / x;
            w.LiquidTable(q, 5, kRunSet) = 0.4 + 0.001 * x;
            w.LiquidTable(q, 6, kRunSet) = 0.05;
        }
        // This has to be a copy, because w refers to the shared work arrays, which are emptied
        // before the bank is read.
        const PropertyWorkArrays written = w;
        PropertyPrintContext context{};
        context(kContextUnitSystem) = 1;
        ASSERT_TRUE(numberedUnits.Open(kBankUnit, bank));
        PrintStreamDataSet(context, kBankUnit, kReportBankCopy, kRunSet, form.tableForm);
        numberedUnits.Close(kBankUnit);

        // Emptying both stores leaves the bank as the only source of the values compared at the
        // end.
        ResetPropertyInputStore();
        ResetStore(propertyWorkArrays());
        ASSERT_TRUE(numberedUnits.OpenExisting(kBankUnit, bank));
        PrintControl printControl{};
        PropertyBankLineFiler filer(printControl);
        RunStatus status{};
        Int unitCode = 0;
        FixedText<20> name;
        FindAndDecodePropertySet(context, kBankUnit, kBankStreamDataSet, kRunSet, kBankSet, unitCode, name, status,
                                 filer);
        // Closing comes before the assertion, which leaves the test on failure and would otherwise
        // keep the unit open.
        numberedUnits.CloseAll();
        ASSERT_EQ(status(kRunLastCheck), 0) << "the set is found in the bank";
        // Moves the filed lines of the run set into the work arrays, from which the comparison
        // reads; no component set is selected.
        ResetPropertyStorage(kRunSet, kSelectNoSet);

        // The store holds the bank's values in the set's user units.
        const PropertyWorkArrays& r = propertyWorkArrays();
        ASSERT_EQ(r.LiquidPointCount(kRunSet), 7);
        for (Int q = 1; q <= 7; ++q) {
            const auto& t = written.LiquidTable;
            // The written copy is in SI and the reloaded table in user units, so each column is
            // converted before comparing; point 1 becomes 283.154 - 273.15 = 10.004.
            EXPECT_NEAR(r.LiquidTable(q, 1, kRunSet), t(q, 1, kRunSet) - 273.15, 0.005) << q;
            EXPECT_NEAR(r.LiquidTable(q, 2, kRunSet), t(q, 2, kRunSet), 0.05) << q;
            EXPECT_NEAR(r.LiquidTable(q, 3, kRunSet), t(q, 3, kRunSet) / 1000.0, 0.0005) << q;
            // The card form is held to one more decimal of the viscosity: 5e-6 cP against 5e-5 cP
            // for the rows.
            EXPECT_NEAR(r.LiquidTable(q, 4, kRunSet), t(q, 4, kRunSet) / 0.001, form.tableForm == 1 ? 5e-6 : 5e-5) << q;
            EXPECT_NEAR(r.LiquidTable(q, 5, kRunSet), t(q, 5, kRunSet), 5e-5) << q;
        }
    }
}

}  // namespace
}  // namespace pf
