/*
 * Tests the clearing and the index limits of the array model, the simulation results and the grid
 * counts. The clearing test dirties all three, calls ClearArrayModel once and checks them twice:
 * as whole stores against their fresh state, and array by array through ForEachArray and
 * IsNotGiven, which name the array and element at fault. The extent test writes the last element
 * of chosen arrays and then one index beyond, which must throw an InternalError. Both work on the
 * program's global stores, so the extent test clears them again at its end.
 */
#include "stores/run/ArrayModel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "stores/geometry/GridCounts.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/common/StoreResetCheck.hpp"

namespace pf {
namespace {

// Every array of the array model, the simulation results and the grid counts,
// each under its name.
template <typename Visit>
void ForEachArray(Visit visit) {
    // The arrays differ in element type and shape, so the visitor has to be callable with any of
    // them, as a generic lambda is. The list is kept by hand: an array added to a store gets its
    // values checked by name after a line for it is added here.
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
    // The arrays inside a nested structure are visited one by one, because IsNotGiven needs the
    // data of a single array.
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
    visit("ThermosiphonCircuitTable", m.ThermosiphonCircuitTable);
    visit("ThermosiphonCircuitTerms", m.ThermosiphonCircuitTerms);
    visit("PipeworkCodes", m.PipeworkCodes);
    visit("ThermosiphonCircuitCodes", m.ThermosiphonCircuitCodes);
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

    // These labels carry the path of a nested member, so that a failure for a short name such as
    // values or detail can be traced to its structure.
    SimulationResults& r = simulationResults();
    visit("StreamLossTables.EndLossTable", r.StreamLossTables.EndLossTable);
    visit("StreamLossTables.SectorLossMeans", r.StreamLossTables.SectorLossMeans);
    visit("StreamLossTables.HeaderNozzleResults", r.StreamLossTables.HeaderNozzleResults);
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

// Dereferencing the data pointer gives a reference, possibly to const. Both are stripped because
// the type is compared with Real and Int below: an array of Real would otherwise yield a reference
// type, match neither and be treated as text.
template <typename A>
using ElementOf = std::remove_cvref_t<decltype(*std::declval<A&>().data())>;

// Reals NotGivenReal, integers 0, texts the NUL character followed by blanks.
template <typename A>
::testing::AssertionResult IsNotGiven(const char* name, const A& a) {
    using T = ElementOf<A>;
    // The loop goes through the raw storage from 0 to Size - 1, so it covers the whole shape
    // whatever the number of dimensions. The failure message adds 1 to give the 1-based element
    // number that flat uses.
    for (Int k = 0; k < A::Size; ++k) {
        const T& x = a.data()[k];
        bool notGiven = false;
        // The choice is made at compile time, because the text branch calls a member function that
        // numbers do not have and would not compile for them.
        if constexpr (std::is_same_v<T, Real>) {
            notGiven = x == NotGivenReal;
        } else if constexpr (std::is_same_v<T, Int>) {
            notGiven = x == 0;
        } else {
            // The expected text is made by the text type itself, so it has the right width for
            // each array without a length being spelled out here.
            T expected;
            expected.SetNotGiven();
            notGiven = x == expected;
        }
        // The first wrong element ends the check, so a failing array gives one message and not one
        // for each element.
        if (!notGiven) return ::testing::AssertionFailure() << name << ": element " << k + 1 << " of " << A::Size;
    }
    return ::testing::AssertionSuccess();
}

// A table made on use reads as not given everywhere when no slice is made.
template <typename T, Int... N>
::testing::AssertionResult IsNotGiven(const char* name, const ArrayMadeOnUse<T, N...>& a) {
    // The compiler prefers this overload for tables made on use, as its parameter is the more
    // specialised. Both conditions are needed: with no slice made, reads give the fresh value, so
    // that value must itself be not given. A message of 0 slices made therefore means that the
    // fresh value is wrong.
    if (a.MadeSlices() != 0 || !(a.Fresh() == NotGivenReal))
        return ::testing::AssertionFailure() << name << ": " << a.MadeSlices() << " slices made";
    return ::testing::AssertionSuccess();
}

TEST(ArrayModelTest, ClearingResetsEveryArrayOverItsWholeShape) {
    // All three stores are dirtied before the one clear, so the test also shows that
    // ClearArrayModel reaches beyond the array model. A store it left out would still hold the
    // dirt and fail its check below.
    fixtures::DirtyEveryByte(arrayModel);
    fixtures::DirtyEveryByte(simulationResults());
    fixtures::DirtyEveryByte(gridCounts);
    ClearArrayModel();
    // The whole-store checks also cover members that ForEachArray does not list, while the visit
    // after them checks the actual values.
    EXPECT_TRUE(fixtures::IsFreshExcept(arrayModel));
    EXPECT_TRUE(fixtures::IsFreshOverDirtyBytes(simulationResults()));
    EXPECT_TRUE(fixtures::IsFreshExcept(gridCounts));
    // The cleared state is the not-given state of every labelled array.
    ForEachArray([](const char* name, auto& a) { EXPECT_TRUE(IsNotGiven(name, a)); });
}

// The readers address these arrays up to their last elements; one step beyond
// is an internal error naming the routine, never a write into a neighbour.
struct ExtentCase {
    // The accesses are kept as functions so that they run inside the loop, where a throw can be
    // tied to its label. Every lambda has a type of its own, and std::function lets them share one
    // table.
    const char* label;
    std::function<void()> last;    //!< the last element the readers address
    std::function<void()> beyond;  //!< one index past it
};

TEST(ArrayModelTest, AccessStopsAtTheExtentsTheReadersAddress) {
    ArrayModel& m = arrayModel;
    // The cases capture this reference and the one above, so their writes go to the global stores
    // and not to copies.
    SimulationResults& r = simulationResults();
    // The words of one distributor end: thirty reals, twenty-five integers.
    constexpr Int kRealWordsPerEnd = 30;
    constexpr Int kIntegerWordsPerEnd = 25;
    // The last access takes the highest index in every dimension, while the one beyond exceeds a
    // single index and keeps the others valid. That makes the check one of each index and not of
    // the total size: LayerPointResults(1, 2002, 1) would still fall inside the storage of 15 *
    // 2001 * 21 elements, on a value belonging to another point or layer. In the continuation copy
    // the last index counts from stream 17, so 4 stands for stream 20 and 5 is the first one
    // refused.
    const ExtentCase cases[] = {
        {"thirty words per distributor end", [&] { m.Distrib(kRealWordsPerEnd, kIntermediateEnd, 20) = 1.0; },
         [&] { m.Distrib(kRealWordsPerEnd + 1, kInletEndOfSet, 1) = 1.0; }},
        {"twenty-five integer words per distributor end",
         [&] { m.Idistrib(kIntegerWordsPerEnd, kIntermediateEnd, 20) = 1; },
         [&] { m.Idistrib(kIntegerWordsPerEnd + 1, kInletEndOfSet, 1) = 1; }},
        {"fin codes of twenty fin slots", [&] { m.FinCodeTable(kFinCodeNumber, 20) = 1; },
         [&] { m.FinCodeTable(kFinCodeNumber, 21) = 1; }},
        {"2001 layer points", [&] { r.LayerPointResults(15, 2001, 21) = 1.0; },
         [&] { r.LayerPointResults(1, 2002, 1) = 1.0; }},
        {"streams 17 to 20 in the continuation copy", [&] { r.StreamPointResultsContd(25, 2001, 4) = 1.0; },
         [&] { r.StreamPointResultsContd(1, 1, 5) = 1.0; }},
        {"the last point plot is entry 28 + 2001", [&] { r.ReportPointSet(28 + 2001) = 1; },
         [&] { r.ReportPointSet(28 + 2002) = 1; }},
        {"four fin data bank names", [&] { r.FinDataBankName(4) = "bank"; }, [&] { r.FinDataBankName(5) = "bank"; }},
    };
    for (const auto& c : cases) {
        // This half guards against extents that are too small: a limit one short would make the
        // last valid element throw.
        EXPECT_NO_THROW(c.last()) << c.label;
        // The exception is caught by hand because its routine is examined, which EXPECT_THROW does
        // not offer. The failure after the call is reached when nothing was thrown.
        try {
            c.beyond();
            ADD_FAILURE() << c.label << ": no internal error";
        } catch (const InternalError& e) {
            // The error must name the code that made the access, here this test, and not the
            // array's own access function. The text sought is the name of the suite and of its
            // source file, so it has to follow if they are renamed.
            EXPECT_NE(e.routine().find("ArrayModelTest"), std::string::npos) << c.label << ": " << e.routine();
        }
    }
    // The last accesses have left values in both the array model and the simulation results. This
    // clear resets both, so tests that run later in the same program do not find them.
    ClearArrayModel();
}

}  // namespace
}  // namespace pf
