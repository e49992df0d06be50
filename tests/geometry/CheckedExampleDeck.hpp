#pragma once
// Fixtures for the geometry stage over the shipped example decks: the deck
// imported and checked as the run driver does, and the reset of the
// calculation stores the transfer fills.

#include <gtest/gtest.h>

#include "run/CheckInputData.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/ArrayModel.hpp"
#include "tests/common/DeckImportFixture.hpp"

namespace pf::fixtures {

//! The calculation stores the transfer writes, back to their reset state.
inline void ResetCalculationStores() {
    ResetStore(calculationOptions);
    ResetStore(calculationStreamData);
    ResetStore(exchangerBlockData);
    ResetStore(finTypeData);
    ResetStore(distributorGeometry);
    ResetStore(distributorWork);
    ResetStore(designStreamCodes);
}

class CheckedExampleDeck : public DeckImportTest {
protected:
    //! Imports the example deck (without its property lines), clears the
    //! array model and the message log and runs the input checks; programCode
    //! receives the checked program code. Checks that this build does not have
    //! yet stop a run of the deck before its geometry (error 9): they are the
    //! only errors allowed, and the geometry then runs on what the built
    //! checks left.
    void ImportAndCheck(const char* deck, Int& programCode) {
        ASSERT_TRUE(ImportDeck(WithoutPropertyLines(SourceFile(deck)), kRunModeExecute));
        ClearArrayModel();
        ClearMessageLog(runStatus_);
        programCode = programCode_;
        CheckInputData(programCode, runStatus_);
        for (Int p = 1; p <= messageLog.entryCount; ++p) {
            if (messageLog.severities(p) != kSeverityError) continue;
            ASSERT_EQ(messageLog.numbers(p), msg::StepNotAvailable.number) << "an error of a built check";
        }
    }
};

}  // namespace pf::fixtures
