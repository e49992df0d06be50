#include "run/CalculationStoreResets.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>

#include "stores/correlations/FinRecords.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/deck/InputListingTables.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignGeometryRecords.hpp"
#include "stores/design/DesignSections.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/design/DesignStepArrays.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "stores/design/LayerPatternCodes.hpp"
#include "stores/design/LegacyOptionItems.hpp"
#include "stores/design/MetalTemperatureArrays.hpp"
#include "stores/design/StreamHeatBalanceTerms.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/design/ZigBlockArrays.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {
namespace {

// The stores are made of 8-byte reals and integers only, so a store is in its
// reset state exactly when its bytes equal those of a freshly built one.
template <typename S>
void PlantBytes(S& store) {
    static_assert(std::is_trivially_copyable_v<S>);
    std::memset(static_cast<void*>(&store), 0x5A, sizeof store);
}
template <typename S>
bool SameBytes(const S& a, const S& b) {
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof a) == 0;
}
template <typename S>
bool IsFresh(const S& store) {
    if constexpr (std::is_empty_v<S>) {
        return true;  // a store whose fields its owner has still to add
    } else {
        return SameBytes(store, *std::make_unique<S>());
    }
}

// Every store the start-up resets, each with a value no reset writes.
void PlantEveryStore() {
    PlantBytes(programControlBlock);
    deckStore.DeckTitle = "JOB TITLE KEPT ACROSS START-UPS";
    deckStore.DeckFlagValues.fill(3.5);
    deckStore.DeckFlagLineGiven.fill(1);
    PlantBytes(deckReaderState);
    PlantBytes(calculationOptions);
    PlantBytes(calculationStreamData);
    PlantBytes(finTypeData);
    PlantBytes(exchangerBlockData);
    PlantBytes(distributorWork);
    PlantBytes(distributorGeometry);
    PlantBytes(localCoefficientBlock);
    PlantBytes(inputListingTables);
    PlantBytes(designGeometryRecords);
    PlantBytes(legacyOptionItems);
    PlantBytes(streamHeatBalanceTerms);
    PlantBytes(layerPatternCodes);
    PlantBytes(designStatusWords);
    PlantBytes(zigBlockArrays);
    PlantBytes(streamLayoutInput);
    PlantBytes(finRecords);
    PlantBytes(finGeometryInput);
    PlantBytes(endRegionResults);
    PlantBytes(metalTemperatureArrays());
    PlantBytes(designCaseStore);
    PlantBytes(designControl);
    PlantBytes(designStreamArrays);
    PlantBytes(compositeCurves);
    PlantBytes(designStepArrays);
    PlantBytes(designSections);
    PlantBytes(designStreamCodes);
}

void ResetAllInStartUpOrder() {
    Real realFill = 99.0;
    Int integerFill = 99;
    ResetCalculationOptions(realFill, integerFill);
    EXPECT_EQ(realFill, NotGivenReal);
    EXPECT_EQ(integerFill, 0);
    ResetCalculationInput(realFill, integerFill);
    ResetEndRegionResults(realFill, integerFill);
    ResetMetalTemperatureArrays(realFill, integerFill);
    ResetMetalAndLayoutArrays(realFill, integerFill);
    ResetDesignStores(realFill, integerFill);
}

TEST(CalculationStoreResetsTest, TheSixResetsClearEveryStoreWhole) {
    PlantEveryStore();
    ResetAllInStartUpOrder();
    EXPECT_TRUE(IsFresh(calculationOptions));
    EXPECT_TRUE(IsFresh(finTypeData));
    EXPECT_TRUE(IsFresh(exchangerBlockData));
    EXPECT_TRUE(IsFresh(distributorGeometry));
    EXPECT_TRUE(IsFresh(localCoefficientBlock));
    EXPECT_TRUE(IsFresh(inputListingTables));
    EXPECT_TRUE(IsFresh(designGeometryRecords));
    EXPECT_TRUE(IsFresh(legacyOptionItems));
    EXPECT_TRUE(IsFresh(streamHeatBalanceTerms));
    EXPECT_TRUE(IsFresh(layerPatternCodes));
    EXPECT_TRUE(IsFresh(designStatusWords));
    EXPECT_TRUE(IsFresh(zigBlockArrays));
    EXPECT_TRUE(IsFresh(finGeometryInput));
    EXPECT_TRUE(IsFresh(endRegionResults));
    EXPECT_TRUE(IsFresh(metalTemperatureArrays().first));
    EXPECT_TRUE(IsFresh(metalTemperatureArrays().further));
    EXPECT_TRUE(IsFresh(designCaseStore));
    EXPECT_EQ(designCaseStore.LastSavedCase, 0);  // no design case survives a start-up
    EXPECT_TRUE(IsFresh(designControl));
    EXPECT_TRUE(IsFresh(designStreamArrays));
    EXPECT_TRUE(IsFresh(compositeCurves));
    EXPECT_TRUE(IsFresh(designStepArrays));
    EXPECT_TRUE(IsFresh(designSections));
    EXPECT_TRUE(IsFresh(designStreamCodes));
    EXPECT_EQ(deckStore.DeckFlagValues, (RealArray2<6, 10>{FillWith, NotGivenReal}));
    EXPECT_EQ(deckStore.DeckFlagLineGiven, IntArray1<10>{});
}

TEST(CalculationStoreResetsTest, TheKeptWordsSurvive) {
    PlantEveryStore();
    const auto planted = std::make_unique<CalculationStreamData>(calculationStreamData);
    const auto plantedLayout = std::make_unique<StreamLayoutInput>(streamLayoutInput);
    const auto plantedWork = std::make_unique<DistributorWork>(distributorWork);
    const auto plantedReader = std::make_unique<DeckReaderState>(deckReaderState);
    const auto plantedControl = std::make_unique<ProgramControlBlock>(programControlBlock);
    const auto plantedFins = std::make_unique<FinRecords>(finRecords);
    ResetAllInStartUpOrder();

    // Program control block: words 1-7 and 18-20 kept, 8-17 cleared.
    for (Int w = 1; w <= ProgramControlBlock::Words; ++w) {
        const bool cleared = w >= 8 && w <= 17;
        EXPECT_EQ(programControlBlock.words(w), cleared ? 0 : plantedControl->words(w)) << "word " << w;
    }
    EXPECT_EQ(deckStore.DeckTitle, "JOB TITLE KEPT ACROSS START-UPS");

    // Deck reader: only words 45-50 are cleared.
    auto reader = std::make_unique<DeckReaderState>();
    reader->PropertyPressures = plantedReader->PropertyPressures;
    reader->SavedWarnings = plantedReader->SavedWarnings;
    EXPECT_TRUE(SameBytes(deckReaderState, *reader));

    // Stream data: the transfer rewrites these itself; everything else is cleared.
    auto stream = std::make_unique<CalculationStreamData>();
    stream->SpecifiedProcessData = planted->SpecifiedProcessData;
    stream->InletNozzleVelocityHeads = planted->InletNozzleVelocityHeads;
    stream->OutletNozzleVelocityHeads = planted->OutletNozzleVelocityHeads;
    stream->NozzlePressureDropShare2 = planted->NozzlePressureDropShare2;
    stream->NozzlePressureDropShare = planted->NozzlePressureDropShare;
    stream->NozzlesPerUnit = planted->NozzlesPerUnit;
    stream->ResistanceBasis = planted->ResistanceBasis;
    EXPECT_TRUE(SameBytes(calculationStreamData, *stream));

    // Distributor work: only the two exchanger words are cleared.
    auto work = std::make_unique<DistributorWork>(*plantedWork);
    work->CapSheetThickness = NotGivenReal;
    work->ExchangersPerUnit = NotGivenReal;
    EXPECT_TRUE(SameBytes(distributorWork, *work));

    // Stream layout input: the second block is not reset at start-up.
    auto layout = std::make_unique<StreamLayoutInput>();
    layout->FinCorrelationWord = plantedLayout->FinCorrelationWord;
    EXPECT_TRUE(SameBytes(streamLayoutInput, *layout));

    // Fin records: words 6, 8, 15 and 19 are left to the fills.
    for (Int k = 1; k <= FinRecords::Slots; ++k) {
        FinRecord expected;
        const FinRecord& was = plantedFins->records(k);
        expected.flowPathLengthFactor = was.flowPathLengthFactor;
        expected.layerInternalsCode = was.layerInternalsCode;
        expected.channelAspectRatio = was.channelAspectRatio;
        expected.clearHeight = was.clearHeight;
        EXPECT_TRUE(SameBytes(finRecords.records(k), expected)) << "fin slot " << k;
    }
}

TEST(CalculationStoreResetsTest, TheInputResetLeavesTheDesignWordsToTheDesignReset) {
    PlantEveryStore();
    const auto planted = std::make_unique<CalculationStreamData>(calculationStreamData);
    Real realFill = NotGivenReal;
    Int integerFill = 0;
    ResetCalculationInput(realFill, integerFill);
    const CalculationStreamData& d = calculationStreamData;
    EXPECT_EQ(d.MaximumDimensions, planted->MaximumDimensions);
    EXPECT_EQ(d.DesignPressure, planted->DesignPressure);
    EXPECT_EQ(d.DesignOutputOptions, planted->DesignOutputOptions);
    EXPECT_EQ(d.PressureDropType, planted->PressureDropType);
    EXPECT_EQ(d.RedistributionPresets, planted->RedistributionPresets);
    EXPECT_EQ(d.MassFlow, (RealArray1<20>{FillWith, NotGivenReal}));

    ResetDesignStores(realFill, integerFill);
    EXPECT_EQ(d.MaximumDimensions, (RealArray1<3>{FillWith, NotGivenReal}));
    EXPECT_EQ(d.DesignPressure, (RealArray1<20>{FillWith, NotGivenReal}));
    EXPECT_EQ(d.DesignOutputOptions, IntArray1<6>{});
    EXPECT_EQ(d.PressureDropType, 0);
    EXPECT_EQ(d.RedistributionPresets, IntArray1<20>{});
    EXPECT_EQ(d.SpecifiedProcessData, planted->SpecifiedProcessData);
}

}  // namespace
}  // namespace pf
