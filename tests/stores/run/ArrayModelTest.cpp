#include "stores/run/ArrayModel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "stores/geometry/GridCounts.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {
namespace {

// Every array of the array model, the simulation results and the grid counts,
// each under its name.
template <typename Visit>
void ForEachArray(Visit visit) {
    ArrayModel& m = arrayModel;
    visit("Aoption", m.Aoption);
    visit("AgeomPF", m.AgeomPF);
    visit("AgeomLay", m.AgeomLay);
    visit("Distrib", m.Distrib);
    visit("Ioption", m.Ioption);
    visit("IgeomPF", m.IgeomPF);
    visit("IgeomLay", m.IgeomLay);
    visit("Idistrib", m.Idistrib);
    visit("AgeomSide", m.AgeomSide);
    visit("AgeomStr", m.AgeomStr);
    visit("AgeomHeader", m.AgeomHeader);
    visit("IgeomSide", m.IgeomSide);
    visit("IgeomStr", m.IgeomStr);
    visit("IgeomHeader", m.IgeomHeader);
    visit("Astream", m.Astream);
    visit("Istream", m.Istream);
    visit("ApThx", m.ApThx);
    visit("FinDimensionTable", m.FinDimensionTable);
    visit("GenericLayerTable", m.GenericLayerTable);
    visit("FinPerformanceCurves", m.FinPerformanceCurves);
    visit("FinCodeTable", m.FinCodeTable);
    visit("GenericLayerCodes", m.GenericLayerCodes);
    visit("AdditionalHeaderStreams", m.AdditionalHeaderStreams);
    visit("AxialGridPositions", m.AxialGridPositions);
    visit("AxialBoundaries", m.AxialBoundaries);
    visit("WidthPositions", m.WidthPositions);
    visit("AxialGridPointRecords", m.AxialGridPointRecords);
    visit("AxialBoundaryRecords", m.AxialBoundaryRecords);
    visit("SideGridRecords", m.SideGridRecords);
    visit("AxialTemperatureEnvelope", m.AxialTemperatureEnvelope);
    visit("CompositeStartPoints", m.CompositeStartPoints);
    visit("Layer_ElementLength", m.LayerElementLists.Layer_ElementLength);
    visit("Layer_ElementDistance", m.LayerElementLists.Layer_ElementDistance);
    visit("Layer_ElementNo", m.LayerElementLists.Layer_ElementNo);
    visit("Layer_ElementFin", m.LayerElementLists.Layer_ElementFin);
    visit("Layer_StreamNo", m.LayerElementLists.Layer_StreamNo);
    visit("Layer_ElementType", m.LayerElementLists.Layer_ElementType);
    visit("LayerElementGeometry", m.LayerElementGeometry);
    visit("LayerTypeStreams", m.LayerTypeStreams);
    visit("CrossflowSectionStreams", m.CrossflowSectionStreams);
    visit("LayerTypeSequence", m.LayerTypeSequence);
    visit("PipeworkElementInput", m.PipeworkElementInput);
    visit("PipeworkTable", m.PipeworkTable);
    visit("ThermosiphonSpecTable", m.ThermosiphonSpecTable);
    visit("ThermosiphonCircuitTerms", m.ThermosiphonCircuitTerms);
    visit("PipeworkCodes", m.PipeworkCodes);
    visit("ThermosiphonSpecCodes", m.ThermosiphonSpecCodes);
    visit("SavedEndConditions", m.SavedEndConditions);
    visit("DrawOffConditions", m.DrawOffConditions);
    visit("DrawOffValues", m.DrawOffValues);
    visit("DrawOffTable", m.DrawOffTable);
    visit("LayerFlowTable", m.LayerFlowTable);
    visit("StreamLayerFlowCodes", m.StreamLayerFlowCodes);
    visit("CompositeCurveResults", m.CompositeCurveResults);
    visit("CompositeStreamEnthalpies", m.CompositeStreamEnthalpies);
    visit("CompositeStreamPressures", m.CompositeStreamPressures);
    visit("CompositeStartValues", m.CompositeStartValues);
    visit("CompositeStartIndex", m.CompositeStartIndex);
    visit("StreamDesignPresetValues", m.StreamDesignPresetValues);
    visit("StreamDesignPresetCodes", m.StreamDesignPresetCodes);
    visit("OptionValues", m.OptionValues);
    visit("OptionFlags", m.OptionFlags);
    visit("WallElementTable", m.WallElementTable);

    SimulationResults& r = simulationResults();
    visit("StreamLossTables.first", r.StreamLossTables.first);
    visit("StreamLossTables.second", r.StreamLossTables.second);
    visit("StreamLossTables.third", r.StreamLossTables.third);
    visit("RRstream", r.RRstream);
    visit("RRpThx", r.RRpThx);
    visit("RRpressure", r.RRpressure);
    visit("RRexchanger", r.RRexchanger);
    visit("StreamPropertyProfiles", r.StreamPropertyProfiles);
    visit("StreamEndProperties", r.StreamEndProperties);
    visit("LayerLoadResults", r.LayerLoadResults);
    visit("LayerPointResults", r.LayerPointResults);
    visit("ResultPointTable", r.ResultPointTable);
    visit("StreamPointResults", r.StreamPointResults);
    visit("StreamAxialResults", r.StreamAxialResults);
    visit("StreamPointResultsContd", r.StreamPointResultsContd);
    visit("StreamAxialResultsContd", r.StreamAxialResultsContd);
    visit("ThermosiphonResults", r.ThermosiphonResults);
    visit("PipeworkElementResults", r.PipeworkElementResults);
    visit("LayerDetailResults", r.LayerDetailResults);
    visit("LayerSavedTemperatures", r.LayerSavedTemperatures);
    visit("PartingSheetTemperatures", r.PartingSheetTemperatures);
    visit("PartingSheetDistances", r.PartingSheetDistances);
    visit("LargestLayerDifference", r.LargestLayerDifference);
    visit("ReportPointSet", r.ReportPointSet);
    visit("ReportPointCounts", r.ReportPointCounts);
    visit("ZigZagResults.values", r.ZigZagResults.values);
    visit("ZigZagResults.detail", r.ZigZagResults.detail);
    visit("IterationHistory", r.IterationHistory);
    visit("PatternLineResults.patternLines", r.PatternLineResults.patternLines);
    visit("PatternLineResults.layerTypeLines", r.PatternLineResults.layerTypeLines);
    visit("StreamNames", r.StreamNames);
    visit("FinNames", r.FinNames);
    visit("FinDataBankName", r.FinDataBankName);

    visit("GridCounts", gridCounts.words);
}

template <typename A>
using ElementOf = std::remove_cvref_t<decltype(*std::declval<A&>().data())>;

// A value no reset writes, for every element of the array.
template <typename A>
void Plant(A& a) {
    using T = ElementOf<A>;
    if constexpr (std::is_same_v<T, Real>) {
        a.fill(7.5);
    } else if constexpr (std::is_same_v<T, Int>) {
        a.fill(42);
    } else {
        a.fill(T("PLANTED"));
    }
}

// Reals NotGivenReal, integers 0, texts the NUL character followed by blanks.
template <typename A>
::testing::AssertionResult IsReset(const char* name, const A& a) {
    using T = ElementOf<A>;
    for (Int k = 0; k < A::Size; ++k) {
        const T& x = a.data()[k];
        bool reset = false;
        if constexpr (std::is_same_v<T, Real>) {
            reset = x == NotGivenReal;
        } else if constexpr (std::is_same_v<T, Int>) {
            reset = x == 0;
        } else {
            T expected;
            expected.SetNotGiven();
            reset = x == expected;
        }
        if (!reset) return ::testing::AssertionFailure() << name << ": element " << k + 1 << " of " << A::Size;
    }
    return ::testing::AssertionSuccess();
}

TEST(ArrayModelTest, ClearingResetsEveryArrayOverItsWholeShape) {
    ForEachArray([](const char*, auto& a) { Plant(a); });
    arrayModel.Ioption(1) = 2;  // counts do not bound the reset
    ClearArrayModel();
    ForEachArray([](const char* name, auto& a) { EXPECT_TRUE(IsReset(name, a)); });
}

TEST(ArrayModelTest, ShapesAndTheReportPointListsAreAsTheReadersAddressThem) {
    EXPECT_EQ(decltype(arrayModel.Distrib)::Extent1, 30);
    EXPECT_EQ(decltype(arrayModel.Idistrib)::Extent1, 25);
    EXPECT_EQ(decltype(arrayModel.FinCodeTable)::Size, 400);
    EXPECT_EQ(decltype(simulationResults().LayerPointResults)::Extent2, 2001);
    EXPECT_EQ(decltype(simulationResults().StreamPointResultsContd)::Extent3, 4);
    // Eleven wall plots, six and six report-point entries and 2001 point plots,
    // with the five separating words: the last point plot is entry 28 + 2001.
    EXPECT_EQ(decltype(simulationResults().ReportPointSet)::Size, 28 + 2001);
    EXPECT_EQ(simulationResults().FinDataBankName(4).size(), 360);
}

}  // namespace
}  // namespace pf
