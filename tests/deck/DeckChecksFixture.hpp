#pragma once
// A clean deck store and clean calculation stores for the stand-alone deck
// checks, the three report units they print on, and counts of what they
// printed. Every block of the deck holds its values in SI (unit code 0), so a
// case states its values as the checks compare them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck/DeckChecks.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "stores/design/LayerPatternCodes.hpp"
#include "stores/design/LegacyOptionItems.hpp"
#include "stores/design/MetalTemperatureArrays.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf::fixtures {

class DeckChecksTest : public ::testing::Test {
protected:
    DeckChecksTest() {
        ResetDeckStore();
        deckStore.DeckUnitCodes.fill(kUnitSystemInternalSI);
        ResetStore(calculationOptions);
        ResetStore(calculationStreamData);
        ResetStore(exchangerBlockData);
        ResetStore(distributorGeometry);
        ResetStore(distributorWork);
        ResetStore(streamLayoutInput);
        ResetStore(layerPatternCodes);
        ResetStore(legacyOptionItems);
        ResetStore(endRegionResults);
        ResetStore(finTypeData);
        ResetStore(finGeometryInput);
        ResetStore(metalTemperatureArrays().first);
    }

    //! What the checks printed on the 80-column unit; closes the unit.
    std::vector<std::string> Printed() { return units.Lines(ReportUnits::kColumns); }

    //! The number of printed lines that hold `text`.
    static Int Count(const std::vector<std::string>& lines, const std::string& text) {
        Int n = 0;
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    ReportUnits units;
    RunStatus status{};
};

}  // namespace pf::fixtures
