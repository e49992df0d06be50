/*
 * Checks which store elements go out to the host, under which key and element number, and with
 * which source and status. Most tests fill the global stores with traceable values, run an export
 * into a ScalarMap or ArrayMap, and trace what arrives back to its store element. One planted full
 * export is built on first use and then shared by several tests. Building it clears the global
 * stores, so a test that also needs planted stores fetches the export first and plants afterwards.
 * Other tests write a few elements by hand to pin down what is held back, what is replaced and
 * what is marked in error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "interface/DesignResultMarks.hpp"
#include "interface/HostValueExchange.hpp"
#include "interface/ResultKeys.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinPerformanceCurveWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/PipeworkElementInputWords.hpp"
#include "stores/simulation/RRexchangerWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/StreamPropertyWords.hpp"
#include "tests/common/HostMaps.hpp"

namespace pf {
namespace {

using pfbridge::ArrayMap;
using pfbridge::HostValue;
using pfbridge::ParseSI;
using pfbridge::ScalarMap;

// Every number planted in a store says where it lies: array number x 1e7 plus
// its storage position (1-based, first index fastest), so a value the host
// receives names its store element without any key table.
constexpr double kArrayScale = 1.0e7;

// One numeric store as it was planted. Its place in the planter's list, counted from 1, is the
// array number inside its planted values, and size bounds the positions that Origin accepts.
struct PlantedArray {
    std::string label;
    std::size_t size;
};

// Numbers arrays in the order they are planted, so two fresh planters that run the same list write
// identical values. Planting the whole list twice with one planter would carry the numbering on
// and give different values.
class Planter {
public:
    template <typename A>
    void Plant(const std::string& label, A& a) {
        // The entry is added before the base is taken, so the first array gets number 1 and the
        // base 1e7. A base of 0 would make its values look unplanted to Origin.
        arrays_.push_back({label, static_cast<std::size_t>(a.size())});
        const double base = kArrayScale * static_cast<double>(arrays_.size());
        // Position k + 1 must stay below 1e7, or the values would run into the next array's range.
        // Element 5 of the second array becomes 20000005. The cast lets the same loop fill integer
        // and real stores.
        for (Int k = 0; k < a.size(); ++k)
            a.data()[k] =
                static_cast<std::remove_reference_t<decltype(a.data()[0])>>(base + static_cast<double>(k + 1));
    }
    //! A table made on use: made whole, then planted.
    template <Int... N>
    void Plant(const std::string& label, ArrayMadeOnUse<Real, N...>& a) {
        // This overload is the more specialised one, so it is chosen for tables of this type
        // without the caller asking. The table has to be made through its last slice first,
        // because the loop below writes straight into the made storage and would miss whatever was
        // not yet there.
        a.MakeThrough(a.Slices);
        arrays_.push_back({label, static_cast<std::size_t>(a.size())});
        const double base = kArrayScale * static_cast<double>(arrays_.size());
        for (std::size_t k = 0; k < a.Made().size(); ++k) a.Made()[k] = base + static_cast<double>(k + 1);
    }

    //! A distinct value in every element of every store array a result key reads.
    void PlantEveryResultStore() {
        ArrayModel& am = arrayModel;
        SimulationResults& sr = simulationResults();
        // The order of this list fixes the array numbers: Aoption is 1 and ZigZagDetail is 53. The
        // largest base is therefore 53 x 1e7 = 530000000, which still fits a 32-bit signed
        // integer. A store that a new key reads has to be added here as well as to the expected
        // counts of the full-set test.
        Plant("Aoption", am.Aoption);
        Plant("Ioption", am.Ioption);
        Plant("AgeomPF", am.AgeomPF);
        Plant("IgeomPF", am.IgeomPF);
        Plant("RRexchanger", sr.RRexchanger);
        Plant("LargestLayerDifference", sr.LargestLayerDifference);
        Plant("ReportPointCounts", sr.ReportPointCounts);
        Plant("IterationHistory", sr.IterationHistory);
        Plant("CompositeCurveResults", am.CompositeCurveResults);
        Plant("Distrib", am.Distrib);
        Plant("Idistrib", am.Idistrib);
        Plant("FinDimensionTable", am.FinDimensionTable);
        Plant("FinCodeTable", am.FinCodeTable);
        Plant("FinPerformanceCurves", am.FinPerformanceCurves);
        Plant("GenericLayerTable", am.GenericLayerTable);
        Plant("GenericLayerCodes", am.GenericLayerCodes);
        Plant("Layer_ElementLength", am.LayerElementLists.Layer_ElementLength);
        Plant("Layer_ElementDistance", am.LayerElementLists.Layer_ElementDistance);
        Plant("Layer_ElementNo", am.LayerElementLists.Layer_ElementNo);
        Plant("Layer_ElementType", am.LayerElementLists.Layer_ElementType);
        Plant("AgeomLay", am.AgeomLay);
        Plant("IgeomLay", am.IgeomLay);
        Plant("LayerLoadResults", sr.LayerLoadResults);
        Plant("LayerPointResults", sr.LayerPointResults);
        Plant("LayerDetailResults", sr.LayerDetailResults);
        Plant("LayerSavedTemperatures", sr.LayerSavedTemperatures);
        Plant("PartingSheetTemperatures", sr.PartingSheetTemperatures);
        Plant("PartingSheetDistances", sr.PartingSheetDistances);
        Plant("ReportPointSet", sr.ReportPointSet);
        Plant("PipeworkElementInput", am.PipeworkElementInput);
        Plant("PipeworkElementResults", sr.PipeworkElementResults);
        Plant("PipeworkTable", am.PipeworkTable);
        Plant("PipeworkCodes", am.PipeworkCodes);
        Plant("ResultPointTable", sr.ResultPointTable);
        Plant("StreamPropertyProfiles", sr.StreamPropertyProfiles);
        Plant("StreamEndProperties", sr.StreamEndProperties);
        Plant("Istream", am.Istream);
        Plant("AgeomStr", am.AgeomStr);
        Plant("IgeomStr", am.IgeomStr);
        Plant("RRstream", sr.RRstream);
        Plant("RRpThx", sr.RRpThx);
        Plant("RRpressure", sr.RRpressure);
        Plant("Astream", am.Astream);
        Plant("SavedEndConditions", am.SavedEndConditions);
        Plant("ThermosiphonCircuitTable", am.ThermosiphonCircuitTable);
        Plant("ThermosiphonCircuitCodes", am.ThermosiphonCircuitCodes);
        Plant("ThermosiphonResults", sr.ThermosiphonResults);
        Plant("StreamPointResults", sr.StreamPointResults);
        Plant("StreamPointResultsContd", sr.StreamPointResultsContd);
        Plant("StreamAxialResults", sr.StreamAxialResults);
        Plant("StreamAxialResultsContd", sr.StreamAxialResultsContd);
        Plant("ZigZagMain", sr.ZigZagResults.values);
        Plant("ZigZagDetail", sr.ZigZagResults.detail);
        // Texts: "<label> <n>", n the text's number.
        const auto texts = [](auto& array, const std::string& label) {
            for (Int n = 1; n <= array.size(); ++n) array(n).assign(label + " " + std::to_string(n));
        };
        // Texts are not entered in arrays_, so Origin cannot trace them. That is why the full-set
        // test passes over the five text keys and a separate test compares their contents.
        texts(sr.PatternLineResults.patternLines, "pattern");
        texts(sr.PatternLineResults.layerTypeLines, "layer");
        texts(sr.StreamNames, "stream");
        texts(sr.FinNames, "fin");
        texts(sr.FinDataBankName, "bank");
    }

    //! The planted array (from 1; 0 for none) and storage position of a
    //! received number.
    std::pair<std::size_t, Int> Origin(double value) const {
        // Undoes the planting arithmetic: 30000725 gives id 3 and position 725. Both parts are
        // whole numbers far below the limit of exact doubles, so nothing is lost to rounding.
        const double id = std::floor(value / kArrayScale);
        const auto position = static_cast<Int>(value - id * kArrayScale);
        const auto n = static_cast<std::size_t>(id);
        // The checks on id and n come before arrays_ is indexed, and the short circuit keeps the
        // index in range. Position 0, an exact multiple of 1e7, is refused because positions start
        // at 1.
        if (id < 1 || n > arrays_.size() || position < 1 || static_cast<std::size_t>(position) > arrays_[n - 1].size)
            return {0, 0};
        return {n, position};
    }
    const std::vector<PlantedArray>& arrays() const { return arrays_; }

private:
    std::vector<PlantedArray> arrays_;
};

//! The full set of the planted stores, exported once for the tests that read it.
struct PlantedExport {
    // Kept beside the maps because only the planter that numbered the arrays can turn the received
    // values back into array and position.
    Planter planter;
    ScalarMap scalars{true};
    ArrayMap arrays{true};
};

// The first call clears the global stores before planting and again after exporting, whichever
// test makes it. Anything a test wrote earlier would be lost then, so callers that need filled
// stores plant them after this call. Later calls return the same object and leave the stores
// alone.
const PlantedExport& FullSetOfPlantedStores() {
    static const PlantedExport* exported = [] {
        // Never deleted: the object lives to the end of the process, so references handed to tests
        // stay valid and no destructor runs at exit.
        auto* e = new PlantedExport;
        ClearArrayModel();
        e->planter.PlantEveryResultStore();
        ExportScalarResults(&e->scalars);
        ExportArrayResults(&e->arrays);
        ClearArrayModel();
        return e;
    }();
    return *exported;
}

class ResultKeysTest : public ::testing::Test {
protected:
    // The stores are shared by the whole process, so each test starts from cleared ones and clears
    // them again on leaving. Without this the counts of values sent would depend on the order of
    // the tests.
    void SetUp() override { ClearArrayModel(); }
    void TearDown() override { ClearArrayModel(); }
    void PlantEveryResultStore() { planter_.PlantEveryResultStore(); }

    // GoogleTest builds a new fixture for each test, so this planter starts with an empty list and
    // numbers the arrays exactly as the one behind the shared export did.
    Planter planter_;
};

using fixtures::Element;
using fixtures::Scalar;

// Counts the array elements that carry a value. An element with empty text was not sent, though
// its key may still be present in the map.
std::size_t ValuesHeld(const ArrayMap& map) {
    std::size_t n = 0;
    for (const auto& [key, a] : map.Values())
        for (const HostValue& v : a.elements) n += v.text.empty() ? 0 : 1;
    return n;
}

// --------------------------------------------------------- the full set

TEST_F(ResultKeysTest, EveryStoreElementBehindAKeyComesBackUnderExactlyOneKey) {
    // Runs in two passes: first count how often each planted element arrives, then compare the
    // counts with the known aliases and with the number expected per array. A key that reads a
    // wrong element shows up as an unexpected duplicate, an unplanted value or a wrong count.
    const PlantedExport& e = FullSetOfPlantedStores();
    const ScalarMap& scalars = e.scalars;
    const ArrayMap& arrays = e.arrays;

    // How often each planted element was received (by planted array and
    // storage position), and the first host element that carried it.
    const auto& planted = e.planter.arrays();
    // Indexed directly by the array number and position that Origin returns, both counted from 1.
    // The extra slot at index 0 stays unused in either dimension.
    std::vector<std::vector<std::uint8_t>> received(planted.size() + 1);
    for (std::size_t n = 1; n <= planted.size(); ++n) received[n].resize(planted[n - 1].size + 1);
    std::map<std::pair<std::size_t, Int>, std::string> firstSeen;
    const auto take = [&](const std::string& key, std::size_t index, const HostValue& v) {
        if (v.text.empty()) return;
        // The element's name is built only when it is needed, which spares a string for each of
        // the many elements that arrive as they should. Index 0 stands for a scalar key and gets
        // no brackets.
        const auto where = [&] { return index == 0 ? key : key + "[" + std::to_string(index) + "]"; };
        if (v.source != kSourceEngine || v.status != 0)
            ADD_FAILURE() << where() << ": source " << v.source << " status " << v.status;
        const auto [n, position] = e.planter.Origin(ParseSI(v.text));
        if (n == 0) {
            ADD_FAILURE() << where() << " = " << v.text << " was never planted";
            return;
        }
        // The post-increment yields the count before this arrival, so the comparison holds on the
        // second arrival. The name kept is thus that of the second carrier, which the failure
        // message below prints.
        if (received[n][static_cast<std::size_t>(position)]++ == 1) firstSeen[{n, position}] = where();
    };
    for (const auto& [key, v] : scalars.Values()) take(key, 0, v);
    for (const auto& [key, a] : arrays.Values()) {
        if (key == "Exch_PatternLines" || key == "Exch_LayerLines" || key == "Strm_Name" || key == "Fin_Name" ||
            key == "Fin_Databank")
            continue;  // texts: below
        for (std::size_t i = 0; i < a.elements.size(); ++i) take(key, i + 1, a.elements[i]);
    }
    EXPECT_EQ(scalars.Values().size(), 66u);

    // The keys that share an element: IgeomPF 13, and three pairs of the
    // pressure-drop breakdown (items 34 to 36 of every stream).
    std::map<std::string, std::size_t> shared, reached;
    for (std::size_t n = 1; n <= planted.size(); ++n) {
        const std::string& label = planted[n - 1].label;
        for (std::size_t position = 1; position < received[n].size(); ++position) {
            const int times = received[n][position];
            if (times == 0) continue;
            // Counts distinct store elements, not arrivals: an element sent under three keys adds
            // one here.
            ++reached[label];
            if (times == 1) continue;
            // RRpressure holds 40 items per stream with the item index running fastest, so this
            // recovers the item from the position. Position 74 gives 73 % 40 + 1 = 34, the first
            // shared item of stream 2.
            const std::size_t item = (position - 1) % 40 + 1;
            const bool alias = (label == "IgeomPF" && position == 13 && times == 3) ||
                               (label == "RRpressure" && item >= 34 && item <= 36 && times == 2);
            // Element 13 of IgeomPF must arrive exactly three times and the RRpressure items
            // exactly twice; any other repeat fails. The totals below then make sure the aliases
            // really occur.
            EXPECT_TRUE(alias) << label << " element " << position << " sent " << times << " times, the second as "
                               << firstSeen[{n, static_cast<Int>(position)}];
            ++shared[label];
        }
    }
    EXPECT_EQ(shared["IgeomPF"], 1u);
    // Three shared items for each of 20 streams.
    EXPECT_EQ(shared["RRpressure"], 60u);

    // How many elements of each array reach the host.
    const std::map<std::string, std::size_t> expected = {
        {"Aoption", 14},
        {"Ioption", 14},
        {"AgeomPF", 14},
        {"IgeomPF", 11},
        {"RRexchanger", 14},
        {"LargestLayerDifference", 2},
        {"ReportPointCounts", 7},
        {"IterationHistory", 3 * 5000},
        {"CompositeCurveResults", 3 * 201},
        {"Distrib", 59 * 20},
        {"Idistrib", 32 * 20},
        {"FinDimensionTable", 14 * 20},
        {"FinCodeTable", 5 * 20},
        {"FinPerformanceCurves", 3 * 16 * 20},
        {"GenericLayerTable", 14 * 20},
        {"GenericLayerCodes", 2 * 20},
        {"Layer_ElementLength", 50 * 21},
        {"Layer_ElementDistance", 50 * 21},
        {"Layer_ElementNo", 50 * 21},
        {"Layer_ElementType", 50 * 21},
        {"AgeomLay", 21},
        {"IgeomLay", 2 * 21},
        {"LayerLoadResults", 12 * 21},
        {"LayerPointResults", 11 * 401 * 21},
        {"LayerDetailResults", 8 * 360 * 20},
        {"LayerSavedTemperatures", 360 * 401},
        {"PartingSheetTemperatures", 360 * 401},
        {"PartingSheetDistances", 401},
        {"ReportPointSet", 11 + 6 + 6 + 401},
        {"PipeworkElementInput", 10 * 10 * 12},
        {"PipeworkElementResults", 8 * 11 * 12},
        {"PipeworkTable", 10 * 12},
        {"PipeworkCodes", 2 * 12},
        {"ResultPointTable", 36 * 2001},
        {"StreamPropertyProfiles", 16 * 25 * 20},
        {"StreamEndProperties", 15 * 2 * 20},
        {"Istream", 7 * 20},
        {"AgeomStr", 16 * 20},
        {"IgeomStr", 5 * 20},
        {"RRstream", 43 * 20},
        {"RRpThx", 8 * 20},
        {"RRpressure", 36 * 20},
        {"Astream", 20},
        {"SavedEndConditions", 20},
        {"ThermosiphonCircuitTable", 6 * 3},
        {"ThermosiphonCircuitCodes", 3 * 3},
        {"ThermosiphonResults", 18 * 3},
        {"StreamPointResults", 20 * 16 * 2001},
        {"StreamPointResultsContd", 20 * 4 * 2001},
        {"StreamAxialResults", 10 * 16 * 2001},
        {"StreamAxialResultsContd", 10 * 4 * 2001},
        {"ZigZagMain", 361},
        {"ZigZagDetail", 361 * 10},
    };
    // Indexing reached adds a zero entry for a label that never arrived, so a missing array fails
    // here on its count. The size check after the loop catches the opposite case, an array that
    // arrived without being listed.
    for (const auto& [label, count] : expected) EXPECT_EQ(reached[label], count) << label;
    EXPECT_EQ(reached.size(), expected.size());
}

// Where single host elements come from, worked out by hand from the layouts:
// blocks, continuation keys, strides over several indices, the parts of a
// store that never reach the host.
struct PlaceCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* label;
    const char* key;
    std::size_t element;  //!< 0: a scalar key
    // A function rather than a value, because the table is built before the stores are planted.
    // The element is read when the test calls it.
    Real (*store)();      //!< the store element it must carry; nullptr: nothing sent
};

SimulationResults& R() { return simulationResults(); }

// Element numbers follow (block - 1) x block length + place in block. Point 7 of stream 16 is 15 x
// 2001 + 7 = 30022, and 16 x 2001 + 1 = 32017 is the first element past the main keys, so it must
// be empty. The block length is the host's, not the store's: 360 sheets go out per point, so
// element 361 is sheet 1 of point 2 and the store's sheet 361 is passed over. Streams 17 to 20
// become blocks 1 to 4 of the continuation keys.
const PlaceCase kPlaces[] = {
    {"stream16_point7_is_block16", "StreamPoint_Temperature", 15 * 2001 + 7,
     [] { return R().StreamPointResults(2, 7, 16); }},
    {"stream17_is_block1_of_contd", "StreamPoint_TemperatureContd", 7,
     [] { return R().StreamPointResultsContd(2, 7, 1); }},
    {"stream20_last_point_contd", "StreamX_PointNumberContd", 3 * 2001 + 2001,
     [] { return R().StreamAxialResultsContd(10, 2001, 4); }},
    {"main_keys_end_with_stream16", "StreamPoint_Pressure", 16 * 2001 + 1, nullptr},
    {"layer_point_401_of_type21", "LayerPoint_MaxTwTw", 20 * 401 + 401,
     [] { return R().LayerPointResults(11, 401, 21); }},
    {"layer_points_stop_at_401", "LayerPoint_Temperature", 21 * 401 + 1, nullptr},
    {"layer_detail_block20", "LayerDetail_OutletFlow", 19 * 360 + 360,
     [] { return R().LayerDetailResults(8, 360, 20); }},
    {"sheet360_of_point401", "PartingSheet_Temperatures", 400 * 360 + 360,
     [] { return R().PartingSheetTemperatures(360, 401); }},
    {"sheet1_of_point2_skips_sheet361", "PartingSheet_Temperatures", 361,
     [] { return R().PartingSheetTemperatures(1, 2); }},
    {"saved_layer_temperature", "LayerSaved_Temperatures", 2 * 360 + 5,
     [] { return R().LayerSavedTemperatures(5, 3); }},
    {"sheet_distance", "PartingSheet_DistanceFromA", 401, [] { return R().PartingSheetDistances(401); }},
    {"redistributor_flow_fraction", "Redist_FlowFraction", 5,
     [] { return arrayModel.Distrib(kDistribFlowFraction, kRedistributorEnd, 5); }},
    {"intermediate_layer_height", "DistInt_LayerHeight", 20,
     [] { return arrayModel.Distrib(kDistribLayerHeight, kIntermediateEnd, 20); }},
    {"intermediate_layer_internals", "DistInt_LayerInternals", 20,
     [] { return static_cast<Real>(arrayModel.Idistrib(kIdistribLayerInternals, kIntermediateEnd, 20)); }},
    {"colburn_j_last_point_fin20", "Fin_ColburnJ", 19 * 16 + 16,
     [] { return arrayModel.FinPerformanceCurves(kFinCurveColburn, 16, 20); }},
    {"element_type_of_layer_type21", "Layer_ElementType", 20 * 50 + 50,
     [] { return static_cast<Real>(arrayModel.LayerElementLists.Layer_ElementType(50, 21)); }},
    {"outlet_quality_property", "StreamPropIO_Quality", 6 * 2 + 2,
     [] { return R().StreamEndProperties(kPropQuality, kOutletEnd, 7); }},
    {"profile_point_number", "StreamProp_PointNumber", 19 * 25 + 25,
     [] { return R().StreamPropertyProfiles(kPropPointNumber, 25, 20); }},
    {"pipe_out_flow_pattern", "PipeOut_FlowPattern", 11 * 11 + 11,
     [] { return R().PipeworkElementResults(10, 11, 12); }},
    {"pipe_out_series", "PipeOut_NumSeries", 11 * 10 + 10,
     [] { return arrayModel.PipeworkElementInput(kPipeworkOutletOffset + kPipeElementInParallel, 10, 12); }},
    {"zigzag_detail_row10", "ZigZag_Detail", 9 * 361 + 361, [] { return R().ZigZagResults.detail(361, 10); }},
    {"stream20_temperature_point", "StreamPoint_Temperature_Str20", 2001,
     [] { return R().ResultPointTable(40, 2001); }},
    {"saved_outlet_temperature", "Strm0_OutletTemperature", 9, [] { return arrayModel.SavedEndConditions(2, 2, 9); }},
    {"result_outlet_quality", "Strm_OutletMassQuality", 20, [] { return R().RRpThx(kEndQuality, kOutletEnd, 20); }},
    {"split_point_6", "LayerQ_SplitPointNumber", 6,
     [] { return static_cast<Real>(arrayModel.Ioption(kIoptionFirstSplitPoint + 5)); }},
    {"split_points_end_at_6", "LayerQ_SplitDistanceFromA", 7, nullptr},
    {"plotted_wall_11", "PartingSheet_PlotWallNumber", 11, [] { return static_cast<Real>(R().ReportPointSet(11)); }},
    {"plot_table_1", "PartingSheet_PlotTableNumber", 1, [] { return static_cast<Real>(R().ReportPointSet(13)); }},
    {"plotted_point_6", "PartingSheet_PlotPointNumber", 6, [] { return static_cast<Real>(R().ReportPointSet(26)); }},
    {"point_plot_401", "PartingSheet_PointNumber", 401, [] { return static_cast<Real>(R().ReportPointSet(429)); }},
    {"iteration_5000", "CalcIter_ConvergenceQ", 5000, [] { return R().IterationHistory(3, 5000); }},
    {"thermosiphon_height", "TSstream_TotalHeight", 3, [] { return R().ThermosiphonResults(18, 3); }},
    {"max_dt_stream2", "ExchCalc_MaxDTstream2", 0, [] { return static_cast<Real>(R().ReportPointCounts(7)); }},
    {"max_dt_distance", "ExchCalc_MaxDTdistance", 0, [] { return R().LargestLayerDifference(2); }},
    {"final_ua", "ExchCalc_UAvalueFinal", 0, [] { return R().RRexchanger(kRRexchangerFinalUA); }},
    {"layer_groups", "Exch_NumLayerGroups", 0,
     [] { return static_cast<Real>(arrayModel.IgeomPF(kIgeomPFLayerGroups)); }},
};

class ResultKeyPlaces : public ResultKeysTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ResultKeyPlaces, HostElementCarriesItsStoreElement) {
    const PlaceCase& c = GetParam();
    // Has to come before the planting on the next line, since its first call leaves the stores
    // cleared. In the other order the expected values would be gone whenever this test is the
    // first to ask for the export.
    const PlantedExport& e = FullSetOfPlantedStores();
    PlantEveryResultStore();  // the same values again, to read them back by name
    const ScalarMap& scalars = e.scalars;
    const ArrayMap& arrays = e.arrays;
    const HostValue v = c.element == 0 ? Scalar(scalars, c.key) : Element(arrays, c.key, c.element);
    if (c.store == nullptr) {
        EXPECT_TRUE(v.text.empty()) << v.text;
    } else {
        // Exact equality is meant. Planted values are whole numbers of at most nine digits, so the
        // text must carry all of them; rounding in the export would point at a neighbouring
        // element.
        EXPECT_EQ(ParseSI(v.text), c.store());
        EXPECT_EQ(v.source, kSourceEngine);
    }
}

// Makes one test per row, named by its label, so a failure names the place that moved.
INSTANTIATE_TEST_SUITE_P(ResultKeys, ResultKeyPlaces, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ResultKeysTest, TextsGoOutAtTheirWidthAndOnlyTheFirstFinDataBankName) {
    const ArrayMap& arrays = FullSetOfPlantedStores().arrays;
    // The padding shows the full width: 10 characters and 350 blanks make 360. In the same way
    // layer lines come to 8 + 92 = 100, stream names to 9 + 31 = 40 and the fin data bank name to
    // 6 + 354 = 360.
    EXPECT_EQ(Element(arrays, "Exch_PatternLines", 25).text, "pattern 25" + std::string(350, ' '));
    EXPECT_EQ(Element(arrays, "Exch_LayerLines", 21).text, "layer 21" + std::string(92, ' '));
    EXPECT_EQ(Element(arrays, "Strm_Name", 20).text, "stream 20" + std::string(31, ' '));
    EXPECT_EQ(Element(arrays, "Fin_Name", 1).source, kSourceEngine);
    EXPECT_EQ(Element(arrays, "Fin_Databank", 1).text, "bank 1" + std::string(354, ' '));
    EXPECT_EQ(arrays.Find("Fin_Databank")->elements.size(), 1u);
    EXPECT_EQ(arrays.Find("Exch_LayerLines")->elements.size(), 21u);

    // A blank text a stage wrote is sent; a text never written is not.
    ClearArrayModel();
    simulationResults().StreamNames(3).assign("");
    ArrayMap blank(true);
    ExportArrayResults(&blank);
    EXPECT_EQ(Element(blank, "Strm_Name", 3).text, std::string(40, ' '));
    // The blank name arrives as 40 spaces, so its text is not empty and it is counted. The total
    // of 1 shows that none of the other texts or numbers went out.
    EXPECT_EQ(ValuesHeld(blank), 1u);
}

// ------------------------------------------------------ what is not sent

TEST_F(ResultKeysTest, AfterStartUpOnlyTheScalarIntegersAreSent) {
    // A map made with true accepts any key and gains an entry for each one the export names, even
    // when no value goes with it. Without true it holds just the keys set beforehand.
    ScalarMap scalars(true);
    ArrayMap arrays(true);
    ExportScalarResults(&scalars);
    ExportArrayResults(&arrays);
    std::size_t sent = 0;
    for (const auto& [key, v] : scalars.Values()) {
        if (v.text.empty()) continue;
        ++sent;
        EXPECT_EQ(v.text, "0") << key;
        EXPECT_EQ(v.source, kSourceEngine) << key;
    }
    // The full set's counts lead to the same number: 14 Ioption elements less the 6 split point
    // numbers that go out as an array, 11 IgeomPF elements plus the two extra keys of element 13,
    // and 7 ReportPointCounts, so 8 + 13 + 7 = 28.
    EXPECT_EQ(sent, 28u);  // every integer scalar key, every double left alone
    // Integer arrays differ from integer scalars here: a zero in an array counts as not given and
    // is held back, while a scalar zero is sent.
    EXPECT_EQ(ValuesHeld(arrays), 0u);
}

// The point and temperature tables are made on use: a run that wrote part of
// them sends what it wrote, nothing of the rest (made or not), and names every
// key to a host that holds every key, as a table filled whole would.
TEST_F(ResultKeysTest, TablesWrittenInPartSendWhatTheRunWroteUnderEveryKey) {
    SimulationResults& sr = simulationResults();
    // The indices are item, point, stream, so this is host element (2 - 1) x 2001 + 2001 = 4002.
    // Writing the last point of stream 2 before the first of stream 1 leaves gaps that must stay
    // unsent.
    sr.StreamPointResults(2, 2001, 2) = 301.5;  // stream 2's temperature at the last point
    sr.StreamPointResults(2, 1, 1) = 300.5;
    sr.LayerSavedTemperatures(5, 3) = 280.5;    // layer 5 at point 3
    sr.PartingSheetTemperatures(361, 2) = 1.0;  // a sheet no key reads
    ArrayMap arrays(true);
    ExportArrayResults(&arrays);
    // Keys whose stores hold nothing must still be named, so the number of entries equals the
    // length of the key table.
    EXPECT_EQ(arrays.Values().size(), ResultArrayKeys.size());
    EXPECT_EQ(Element(arrays, "StreamPoint_Temperature", 2001 + 2001).text, "301.5");
    EXPECT_EQ(Element(arrays, "StreamPoint_Temperature", 1).text, "300.5");
    EXPECT_EQ(Element(arrays, "LayerSaved_Temperatures", 2 * 360 + 5).text, "280.5");
    // Four elements were written but three arrive, because sheet 361 lies beyond the 360 sheets
    // the host receives for each point.
    EXPECT_EQ(ValuesHeld(arrays), 3u);
}

TEST_F(ResultKeysTest, NotGivenElementsLeaveTheHostsValuesAsTheyWere) {
    ArrayModel& am = arrayModel;
    am.Idistrib(kIdistribType, kInletEndOfSet, 3) = NotGivenInteger;  // DistIn_Type of an unused distributor
    am.Idistrib(kIdistribType, kInletEndOfSet, 4) = 5;
    simulationResults().LayerDetailResults(2, 1, 1) = 0.0;  // a double 0 is a value
    am.AgeomPF(kAgeomPFCoreLength) = 2.5;
    // Made without true, so the export may change these three keys but must not add others.
    ScalarMap scalars;  // holds only what the user gave
    scalars.Set("Calc_AreaFactor", "1.05", kSourceUser);
    scalars.Set("Exch_CoreLength", "9", kSourceUser);
    scalars.Set("ExchCalc_HeatLoad", "7", kSourceUser);
    ArrayMap arrays;
    // All four elements start with the user's 1, so an element that is skipped can be told from
    // one that is overwritten: 2 is left at zero, 3 is set to not given, and only 4 has a value to
    // send.
    for (std::int32_t i = 1; i <= 4; ++i) arrays.Set("DistIn_Type", i, "1", kSourceUser);
    arrays.Set("LayerDetail_LayerType", 1, "8", kSourceUser);
    ExportScalarResults(&scalars);
    ExportArrayResults(&arrays);

    EXPECT_EQ(scalars.Values().size(), 3u) << "keys the host does not hold are skipped";
    EXPECT_EQ(Scalar(scalars, "Calc_AreaFactor").text, "1.05");  // not given by the run
    EXPECT_EQ(Scalar(scalars, "Calc_AreaFactor").source, kSourceUser);
    EXPECT_EQ(Scalar(scalars, "Exch_CoreLength").text, "2.5");  // the user's value replaced
    EXPECT_EQ(Scalar(scalars, "Exch_CoreLength").source, kSourceEngine);
    // Nothing in this test writes the heat load, and an unwritten double is not sent, so the
    // user's 7 stands.
    EXPECT_EQ(Scalar(scalars, "ExchCalc_HeatLoad").text, "7");

    EXPECT_EQ(Element(arrays, "DistIn_Type", 3).text, "1");  // -32767 is not sent
    EXPECT_EQ(Element(arrays, "DistIn_Type", 3).source, kSourceUser);
    EXPECT_EQ(Element(arrays, "DistIn_Type", 2).text, "1");  // 0 is not sent
    EXPECT_EQ(Element(arrays, "DistIn_Type", 4).text, "5");
    EXPECT_EQ(Element(arrays, "DistIn_Type", 4).source, kSourceEngine);
    // The real zero replaces the user's 8, unlike the integer zero behind element 2 of
    // DistIn_Type, which leaves the user's value in place.
    EXPECT_EQ(Element(arrays, "LayerDetail_LayerType", 1).text, "0");
    EXPECT_EQ(arrays.Values().size(), 2u);
}

// ------------------------------------------------------ the short design set

TEST_F(ResultKeysTest, TheDesignSetTouchesOnlyItsNineteenKeysWithTheFullSetsValues) {
    // Fetched before the stores are planted, since its first call clears them. The fixture's
    // planter then repeats the same values, which lets the short set be compared with the full set
    // text by text.
    const PlantedExport& full = FullSetOfPlantedStores();
    const ScalarMap& fullScalars = full.scalars;
    const ArrayMap& fullArrays = full.arrays;
    PlantEveryResultStore();
    ScalarMap scalars(true);
    ArrayMap arrays(true);
    ExportDesignScalarResults(&scalars);
    ExportDesignStreamResults(&arrays);

    // The maps began without entries, so the keys collected here are exactly those the design
    // export named: 3 scalar and 16 stream keys. Comparing whole sets catches an added key as well
    // as a lost one.
    std::set<std::string> scalarKeys, arrayKeys;
    for (const auto& [key, v] : scalars.Values()) {
        scalarKeys.insert(key);
        EXPECT_EQ(v.text, Scalar(fullScalars, key).text) << key;
    }
    for (const auto& [key, a] : arrays.Values()) {
        arrayKeys.insert(key);
        EXPECT_EQ(a.elements.size(), 20u) << key;
        for (std::size_t s = 1; s <= 20; ++s) EXPECT_EQ(Element(arrays, key, s).text, Element(fullArrays, key, s).text);
    }
    EXPECT_EQ(scalarKeys, (std::set<std::string>{"ExchCalc_MeanTemperatureDifference", "ExchCalc_UAvalueSpecified",
                                                 "ExchCalc_UAvalueFinal"}));
    EXPECT_EQ(arrayKeys,
              (std::set<std::string>{"Strm_FlowRate", "Strm_HeatLoad", "Strm_DewPoint", "Strm_DeltaTmean",
                                     "Strm_DeltaTmin", "Strm_PercentSpecLoad", "Strm_PressureDrop",
                                     "Strm_PercentAllowedDP", "Strm_InletPressure", "Strm_InletTemperature",
                                     "Strm_InletSpEnthalpy", "Strm_InletMassQuality", "Strm_OutletPressure",
                                     "Strm_OutletTemperature", "Strm_OutletSpEnthalpy", "Strm_OutletMassQuality"}));
    // Comparing the two exports would miss an error they share, so two elements are also checked
    // against the stores themselves.
    EXPECT_EQ(ParseSI(Element(arrays, "Strm_DeltaTmin", 20).text),
              simulationResults().RRstream(kRRstreamDeltaTmin, 20));
    EXPECT_EQ(ParseSI(Element(arrays, "Strm_InletSpEnthalpy", 1).text),
              simulationResults().RRpThx(kEndEnthalpy, kInletEnd, 1));
}

// ------------------------------------------------------ the key texts

TEST(ResultKeyTables, KeepTheHostsKeyTextsByteForByte) {
    std::set<std::string> scalars, arrays;
    for (const auto& r : ResultScalarKeys) scalars.insert(r.key);
    for (const auto& r : ResultArrayKeys) arrays.insert(r.key);
    // Spellings such as Gadient and Perimr are the ones expected. The host's keys are matched by
    // text, so tidying one in the table would break this test and the exchange of that key.
    for (const char* key : {"StreamPoint_FrictionPressureGadient", "StreamPoint_GravityPressureGadientContd",
                            "Fin_PrimaryPerimrPerUnitWidth", "StrRhoVSq_InletDistrib1", "StrMflux_OutletNozzleRhoVsq",
                            "StreamX_XpassNumberContd", "LayerQ_PerLayerSec10", "StreamPoint_Temperature_Str20",
                            "StrmDpPc_TotalFriction", "Fin_Databank", "TSstream_DPerrorOut"})
        EXPECT_EQ(arrays.count(key), 1u) << key;
    for (const char* key : {"NreportedPointsXFlow", "Exch_NumXpasses", "ExchCalc_MaxDTlayer2", "PartingSheet_NumWalls",
                            "ZigZag_NumPoint"})
        EXPECT_EQ(scalars.count(key), 1u) << key;
    // The text keys' widths are the widths the text primitive cuts them to.
    for (const auto& r : ResultArrayKeys) {
        if (LayoutOf(r.store).kind != ResultKind::Text) continue;
        // The width is held in two places, the store's layout and the function that cuts texts by
        // key. They must change together, or the padded text and the host's field would differ in
        // length.
        EXPECT_EQ(LayoutOf(r.store).width, ArrayTextWidth(r.key)) << r.key;
    }
}

// ------------------------------------------------------ a design's marks

// The pressures of a design no exchanger can have go to the host in error:
// stream 1's outlet at -100 Pa absolute and its drop 1 Pa above its inlet
// pressure; stream 2, 1 Pa within both bounds, keeps its values' status;
// a profile point of 0 Pa absolute, and its pressure change, in error, the
// point beside it not. After a rating nothing is marked.
TEST_F(ResultKeysTest, ADesignsImpossiblePressuresGoInError) {
    ArrayModel& am = arrayModel;
    SimulationResults& sr = simulationResults();
    am.Ioption(kIoptionStreamCount) = 2;
    const Real inlet = 1.0e5;
    for (Int s = 1; s <= 2; ++s) {
        const Real drop = s == 1 ? inlet + 1.0 : inlet - 1.0;
        sr.RRpThx(kEndPressure, kInletEnd, s) = inlet;
        // With an inlet of 100000 Pa, stream 1 has a drop of 100001 and an outlet of 100000 -
        // 100001 - 99 = -100. Stream 2 has a drop of 99999 and an outlet of 1, just inside both
        // bounds.
        sr.RRpThx(kEndPressure, kOutletEnd, s) = inlet - drop - (s == 1 ? 99.0 : 0.0);
        sr.RRstream(kRRstreamPressureDrop, s) = drop;
        sr.RRstream(kRRstreamTotalPressureDrop, s) = drop;
        sr.RRstream(kRRstreamPressureChange, s) = -drop;
    }
    // Item numbers in the first index of StreamPointResults, behind the keys StreamPoint_Pressure
    // and StreamPoint_PressureChange that are checked below.
    constexpr Int kPointPressure = 1;
    constexpr Int kPointPressureChange = 7;
    sr.StreamPointResults(kPointPressure, 3, 2) = 0.0;
    sr.StreamPointResults(kPointPressureChange, 3, 2) = -inlet;
    sr.StreamPointResults(kPointPressure, 4, 2) = 1.0;
    sr.StreamPointResults(kPointPressureChange, 4, 2) = 1.0 - inlet;
    // The stores stay the same in both rounds and only the calculation mode changes, so a
    // difference in status can come from nothing else. Int{1} matches the type of the constant,
    // which the braced list needs to deduce its element type.
    for (const Int mode : {kCalculationModeDesign, Int{1}}) {
        am.Ioption(kIoptionCalculationMode) = mode;
        // A new map for each round, so that an error status set in the design round cannot carry
        // over into the next.
        ArrayMap arrays(true);
        ExportArrayResults(&arrays);
        // Runs after the export because it works on the elements already in the map. Before it,
        // the values carry status 0.
        MarkImpossibleDesignPressures(&arrays, false);
        const bool design = mode == kCalculationModeDesign;
        // Status 6 is the one expected on an element in error; 0 is what an ordinary exported
        // value carries.
        const std::int16_t error = design ? 6 : 0;
        for (const char* key :
             {"Strm_OutletPressure", "Strm_PressureDrop", "Strm_TotalPressureDrop", "Strm_PressureChange"}) {
            EXPECT_EQ(Element(arrays, key, 1).status, error) << key << " " << mode;
            EXPECT_EQ(Element(arrays, key, 2).status, 0) << key << " " << mode;
        }
        // Stream 1's inlet pressure is a possible value, so it stays unmarked although the outlet
        // and the drop of the same stream are in error.
        EXPECT_EQ(Element(arrays, "Strm_InletPressure", 1).status, 0);
        const std::int32_t point = 2001 + 3;  // stream 2's third point
        EXPECT_EQ(Element(arrays, "StreamPoint_Pressure", point).status, error) << mode;
        EXPECT_EQ(Element(arrays, "StreamPoint_PressureChange", point).status, error) << mode;
        EXPECT_EQ(Element(arrays, "StreamPoint_Pressure", point + 1).status, 0) << mode;
        EXPECT_EQ(Element(arrays, "StreamPoint_PressureChange", point + 1).status, 0) << mode;
    }
}

}  // namespace
}  // namespace pf
