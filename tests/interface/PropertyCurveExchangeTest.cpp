#include "interface/PropertyCurveExchange.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/HostBridge.hpp"
#include "deck/PropertyInputStore.hpp"
#include "interface/HostValueExchange.hpp"
#include "interface/InitialiseEngine.hpp"
#include "services/items/LineGroupMaps.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "tests/common/HostMaps.hpp"

namespace pf {
namespace {

using fixtures::Element;
using pfbridge::ArrayMap;

constexpr Real N = NotGivenReal;

// Rows of a data set's row form.
constexpr Int kLiquidTemperatureRow = 4;
constexpr Int kCurveTemperatureRow = 28;
constexpr Int kEnthalpyRow = 32;
constexpr Int kVapourTemperatureRow = 52;
constexpr Int kVapourDensityRow = 56;

class PropertyCurveExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiseEngine();
        ResetExchangeArea();
    }
    void TearDown() override {
        ResetPropertyInputStore();
        ResetExchangeArea();
    }

    //! Point p (1-24) of the four rows from `row` of data set d.
    static Real& Point(Int row, Int p, Int d) {
        return propertyInputStore().StreamDataSetRows((p - 1) % 6 + 1, row + (p - 1) / 6, d);
    }
    //! A per-stream curve key with its set structure.
    static void Shape(ArrayMap& map, const char* key, std::int16_t streams, std::int16_t perSet) {
        pfbridge::HostArray& a = map.Array(key);
        a.streams = streams;
        a.sizePerSet = perSet;
    }
    //! Fills `key` over host elements lo..hi with base + element index.
    static void Fill(ArrayMap& map, const char* key, Int lo, Int hi, Real base) {
        for (Int i = lo; i <= hi; ++i) map.Set(key, static_cast<std::int32_t>(i), pfbridge::FormatSI(base + i));
    }
    static Real Value(const ArrayMap& map, const char* key, Int i) {
        return pfbridge::ParseSI(Element(map, key, static_cast<std::size_t>(i)).text);
    }
    //! Item 216.k (k up to 6) or 217.(k-6) of stream s.
    static Real PressureItem(Int k, Int s) {
        Int group = kInputGroupStreamProcess;
        const Int slot = MapLineToInputGroup(1, group, 216);
        return GetItemValue(group, (k - 1) % 6 + 1, slot + (k - 1) / 6, s);
    }

    //! The host of the examples: two streams of 3 and 2 curves, 3 pressures a
    //! stream, 10 points a curve; every point key holds base + element index.
    static ArrayMap TwoStreams() {
        ArrayMap map;
        Shape(map, "Temperature", 2, 10);
        Shape(map, "PressureReference", 2, 3);
        Fill(map, "Temperature", 1, 60, 200.0);
        Fill(map, "SpecificEnthalpy", 1, 60, 1000.0);
        Fill(map, "VaporDensity", 1, 60, 0.5);
        Fill(map, "LiquidMolecularWeight", 1, 60, 10.0);
        Fill(map, "PressureReference", 1, 6, 100000.0);
        map.Set("NumberOfCurves", 1, "3");
        map.Set("NumberOfCurves", 2, "2");
        return map;
    }
};

// Curve j of stream s is host elements (s-1)PN + (j-1)N + 1 ..: stream 2's
// second curve is elements 41 to 50 and lands in data set 5, its temperatures
// in all three temperature columns.
TEST_F(PropertyCurveExchangeTest, AnImportFillsOneDataSetPerCurveInStreamOrder) {
    ArrayMap map = TwoStreams();
    ExchangePropertyCurves(&map, nullptr, true, false);
    const PropertyInputStore& p = propertyInputStore();
    EXPECT_EQ(p.StreamDataSetCount, 5);
    for (Int k = 1; k <= 10; ++k) {
        EXPECT_EQ(Point(kLiquidTemperatureRow, k, 5), 240.0 + k);
        EXPECT_EQ(Point(kVapourTemperatureRow, k, 5), 240.0 + k);
        EXPECT_EQ(Point(kCurveTemperatureRow, k, 5), 240.0 + k);
        EXPECT_EQ(Point(kEnthalpyRow, k, 5), 1040.0 + k);
        EXPECT_EQ(Point(kVapourDensityRow, k, 5), 40.5 + k);
        EXPECT_EQ(p.StreamDataSetColumns(k, 27, 5), 50.0 + k);  // line 327
    }
    EXPECT_EQ(Point(kCurveTemperatureRow, 11, 5), N);
    // Data set 3 is stream 1's third curve: elements 21 to 30.
    EXPECT_EQ(Point(kCurveTemperatureRow, 1, 3), 221.0);
    // Headers: stream, no components, direct input, vapour only; the pressure of
    // curve j is element (s-1)P + j.
    for (Int d = 1; d <= 5; ++d) {
        const Int s = d <= 3 ? 1 : 2;
        const Int j = d <= 3 ? d : d - 3;
        EXPECT_EQ(p.StreamDataSetRows(1, 1, d), static_cast<Real>(s)) << d;
        EXPECT_EQ(p.StreamDataSetRows(2, 1, d), 0.0);
        EXPECT_EQ(p.StreamDataSetRows(3, 1, d), 1.0);
        EXPECT_EQ(p.StreamDataSetRows(4, 1, d), 1.0);
        EXPECT_EQ(p.StreamDataSetRows(1, 2, d), 100000.0 + 3 * (s - 1) + j) << d;
    }
    // The pressures also reach items 216.1 on of each stream.
    EXPECT_EQ(PressureItem(1, 2), 100004.0);
    EXPECT_EQ(PressureItem(3, 2), 100006.0);
    EXPECT_EQ(PressureItem(4, 2), N);
}

// What a curve carries decides its phase; a curve with neither keeps the item.
TEST_F(PropertyCurveExchangeTest, TheDensitiesACurveCarriesSetItsPhase) {
    ArrayMap map;
    Shape(map, "Temperature", 1, 2);
    Shape(map, "PressureReference", 1, 4);
    Fill(map, "Temperature", 1, 8, 200.0);
    map.Set("NumberOfCurves", 1, "4");
    map.Set("LiquidDensity", 1, "800");  // curve 1: liquid
    map.Set("VaporDensity", 4, "5");     // curve 2: vapour
    map.Set("LiquidDensity", 5, "700");  // curve 3: both
    map.Set("VaporDensity", 6, "6");
    ExchangePropertyCurves(&map, nullptr, true, false);
    const PropertyInputStore& p = propertyInputStore();
    EXPECT_EQ(p.StreamDataSetRows(3, 1, 1), 0.0);
    EXPECT_EQ(p.StreamDataSetRows(3, 1, 2), 1.0);
    EXPECT_EQ(p.StreamDataSetRows(3, 1, 3), 2.0);
    EXPECT_EQ(p.StreamDataSetRows(3, 1, 4), N);
}

// The reference flow rate belongs to streams of package code 5 only, and then
// to every curve of the stream.
TEST_F(PropertyCurveExchangeTest, TheFlowRateIsReadForPackageCodeFiveOnly) {
    ArrayMap map = TwoStreams();
    map.Set("DBToBeUsed", 1, "5");
    map.Set("DBToBeUsed", 2, "2");
    map.Set("FlowRateRef", 1, "3.5");
    map.Set("FlowRateRef", 2, "7.5");
    ExchangePropertyCurves(&map, nullptr, true, false);
    const PropertyInputStore& p = propertyInputStore();
    for (Int d = 1; d <= 3; ++d) {
        EXPECT_EQ(p.StreamDataSetRows(2, 2, d), 3.5);
        EXPECT_EQ(p.StreamDataSetRows(3, 3, d), 5.0);
    }
    EXPECT_EQ(p.StreamDataSetRows(2, 2, 4), N);
    EXPECT_EQ(p.StreamDataSetRows(3, 3, 4), 2.0);
}

// A forced export sends the curves back where they came from: the host gets
// what it gave, NumberOfCurves included, marked as supplied by the engine.
TEST_F(PropertyCurveExchangeTest, CurvesComeBackUnchangedOnAForcedExport) {
    ArrayMap given = TwoStreams();
    ExchangePropertyCurves(&given, nullptr, true, false);
    Int group = kInputGroupOptions;
    StoreItemValue(group, 1, MapLineToInputGroup(1, group, 24), 1, 2.0);  // two streams

    ArrayMap back(true);
    Shape(back, "Temperature", 0, 10);
    Shape(back, "PressureReference", 0, 3);
    ExchangePropertyCurves(&back, nullptr, false, true);
    for (const char* key : {"Temperature", "SpecificEnthalpy", "VaporDensity", "LiquidMolecularWeight"})
        for (Int i = 1; i <= 60; ++i) {
            // Elements 51 to 60 would be stream 2's third curve, which it does not have.
            if (i <= 50)
                EXPECT_EQ(Value(back, key, i), Value(given, key, i)) << key << " " << i;
            else
                EXPECT_TRUE(Element(back, key, static_cast<std::size_t>(i)).text.empty()) << key << " " << i;
        }
    for (Int i = 1; i <= 6; ++i) EXPECT_EQ(Value(back, "PressureReference", i), 100000.0 + i);
    EXPECT_EQ(Value(back, "NumberOfCurves", 1), 3.0);
    EXPECT_EQ(Value(back, "NumberOfCurves", 2), 2.0);
    EXPECT_EQ(Element(back, "Temperature", 1).source, 2);
    // Every point key the engine wrote has at least the input's streams.
    EXPECT_GE(back.Find("SpecificEnthalpy")->streams, 2);
}

// After the checks the host gets the pressures of the property data only,
// never over a value of the user's.
TEST_F(PropertyCurveExchangeTest, AnUnforcedExportSendsOnlyThePressures) {
    ArrayMap given = TwoStreams();
    ExchangePropertyCurves(&given, nullptr, true, false);
    Int group = kInputGroupOptions;
    StoreItemValue(group, 1, MapLineToInputGroup(1, group, 24), 1, 2.0);

    ArrayMap host(true);
    Shape(host, "Temperature", 2, 10);
    Shape(host, "PressureReference", 2, 3);
    host.Set("Temperature", 1, "999");
    host.Set("PressureReference", 1, "123");  // the user's
    ExchangePropertyCurves(&host, nullptr, false, false);
    EXPECT_EQ(Value(host, "Temperature", 1), 999.0);
    EXPECT_TRUE(Element(host, "Temperature", 2).text.empty());
    EXPECT_EQ(Value(host, "PressureReference", 1), 123.0);
    EXPECT_EQ(Value(host, "PressureReference", 2), 100002.0);
    EXPECT_EQ(Value(host, "PressureReference", 6), 100006.0);
    EXPECT_EQ(host.Find("NumberOfCurves"), nullptr);
}

// Without a Temperature key nothing moves: the store keeps what it holds.
TEST_F(PropertyCurveExchangeTest, AHostWithoutTemperaturesLeavesTheStoreAlone) {
    propertyInputStore().StreamDataSetCount = 2;
    propertyInputStore().StreamDataSetRows(1, 2, 1) = 5.0e5;
    ArrayMap map;
    Shape(map, "PressureReference", 1, 3);
    map.Set("PressureReference", 1, "100000");
    map.Set("NumberOfCurves", 1, "1");
    ExchangePropertyCurves(&map, nullptr, true, false);
    EXPECT_EQ(propertyInputStore().StreamDataSetCount, 2);
    EXPECT_EQ(propertyInputStore().StreamDataSetRows(1, 2, 1), 5.0e5);
    EXPECT_EQ(PressureItem(1, 1), N);
}

// What the stores cannot hold is refused with host status 6, never written
// past them: points beyond 24, curves beyond a stream's five pressure levels
// and beyond 40 in all, pressures beyond the stream's items and curves.
TEST_F(PropertyCurveExchangeTest, WhatTheStoresCannotHoldIsRefused) {
    ArrayMap map;
    Shape(map, "Temperature", 9, 30);
    Shape(map, "PressureReference", 9, 8);
    Fill(map, "Temperature", 1, 9 * 8 * 30, 100.0);
    Fill(map, "PressureReference", 1, 9 * 8, 1.0e5);
    map.Set("NumberOfCurves", 1, "4");                                        // fewer curves than levels
    map.Set("NumberOfCurves", 2, "8");                                        // more curves than a stream's five levels
    for (std::int32_t s = 3; s <= 9; ++s) map.Set("NumberOfCurves", s, "5");  // past the 40 data sets
    ExchangePropertyCurves(&map, nullptr, true, false);
    const PropertyInputStore& p = propertyInputStore();
    EXPECT_EQ(p.StreamDataSetCount, 40);
    // Stream 1, curve 1: 24 points taken, 6 refused.
    EXPECT_EQ(Point(kCurveTemperatureRow, 24, 1), 124.0);
    EXPECT_EQ(Element(map, "Temperature", 24).status, 0);
    EXPECT_EQ(Element(map, "Temperature", 25).status, 6);
    EXPECT_EQ(Element(map, "Temperature", 30).status, 6);
    // Stream 1 has four curves: its fifth set of points is no curve's.
    EXPECT_EQ(Element(map, "Temperature", 4 * 30 + 1).status, 6);
    // Five pressures of a stream reach items 216.1 to 216.5; 216.6 keeps its
    // own value, and the stream's elements 6 to 8 are refused.
    EXPECT_EQ(PressureItem(5, 1), 1.0e5 + 5);
    EXPECT_EQ(PressureItem(6, 1), N);
    EXPECT_EQ(Element(map, "PressureReference", 5).status, 0);
    EXPECT_EQ(Element(map, "PressureReference", 6).status, 6);
    EXPECT_EQ(Element(map, "PressureReference", 8).status, 6);
    // Stream 2 takes five curves; stream 9 the one set left of the 40.
    EXPECT_EQ(Element(map, "NumberOfCurves", 1).status, 0);
    EXPECT_EQ(Element(map, "NumberOfCurves", 2).status, 6);
    EXPECT_EQ(Element(map, "NumberOfCurves", 8).status, 0);
    EXPECT_EQ(Element(map, "NumberOfCurves", 9).status, 6);
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 9), 2.0);
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 10), 3.0);
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 40), 9.0);
    // Data set 10 is stream 3's first curve: elements 2 x 8 x 30 + 1 on.
    EXPECT_EQ(Point(kCurveTemperatureRow, 1, 10), 100.0 + 481.0);
}

// Every value the host gave that the exchange does not take is refused once,
// with host status 6, and no element the host did not give is touched: a
// point that is not a finite number, one far beyond every curve, a flow rate
// without package code 5, a package code that is no 16-bit whole number.
TEST_F(PropertyCurveExchangeTest, EveryValueNotTakenIsRefusedAndNothingElse) {
    ArrayMap map = TwoStreams();
    map.Set("SpecificEnthalpy", 3, "abc");
    map.Set("SpecificEnthalpy", 4, "nan");
    map.Set("SpecificEnthalpy", 5, "inf");
    map.Set("SpecificEnthalpy", 6, "1e400");
    map.Set("Temperature", 32767, "300");
    map.Set("FlowRateRef", 2, "1.5");
    map.Set("DBToBeUsed", 1, "abc");
    ExchangePropertyCurves(&map, nullptr, true, false);
    for (const std::size_t i : {3u, 4u, 5u, 6u}) EXPECT_EQ(Element(map, "SpecificEnthalpy", i).status, 6) << i;
    EXPECT_EQ(Point(kEnthalpyRow, 3, 1), N);
    EXPECT_EQ(Point(kEnthalpyRow, 7, 1), 1007.0);
    EXPECT_EQ(Element(map, "FlowRateRef", 2).status, 6);
    EXPECT_EQ(Element(map, "DBToBeUsed", 1).status, 6);
    // Temperature: stream 2's third set of points (it has two curves) and the
    // element far beyond every curve, nothing else.
    const pfbridge::HostArray& t = *map.Find("Temperature");
    Int refused = 0;
    for (const pfbridge::HostValue& v : t.elements) refused += v.status == 6 ? 1 : 0;
    EXPECT_EQ(refused, 10 + 1);
    EXPECT_EQ(Element(map, "Temperature", 50).status, 0);
    EXPECT_EQ(Element(map, "Temperature", 51).status, 6);
    EXPECT_EQ(t.elements.back().status, 6);
    EXPECT_EQ(t.elements.size(), 32767u);
}

// Curves without their set structure cannot be placed: they are refused where
// the host can see it, and the store is left alone.
TEST_F(PropertyCurveExchangeTest, CurvesWithoutSetStructureAreRefused) {
    ArrayMap map;
    Shape(map, "PressureReference", 1, 1);
    map.Set("Temperature", 1, "250");
    map.Set("Temperature", 2, "260");
    ExchangePropertyCurves(&map, nullptr, true, false);
    EXPECT_EQ(Element(map, "Temperature", 1).status, 6);
    EXPECT_EQ(Element(map, "Temperature", 2).status, 6);
    EXPECT_EQ(propertyInputStore().StreamDataSetCount, 0);
}

// -------------------------------------------- the component side of the exchange

// The symbols a host holds per stream: the set of the stream in the symbol key
// its package code names, counted to its last symbol; a code without symbols
// gives 0, and a symbol key the host does not hold ends the count there.
TEST_F(PropertyCurveExchangeTest, SymbolSizesComeFromTheSymbolKeyOfEachStreamsPackage) {
    ArrayMap map;
    Shape(map, "DreuDBSymbol", 0, 4);
    Shape(map, "VALORNIXDBSymbols", 0, 4);
    for (const std::int32_t i : {1, 2, 3}) map.Set("DreuDBSymbol", i, "C" + std::to_string(i));  // stream 1
    map.Set("DreuDBSymbol", 13, "N2");                                                           // stream 4
    map.Set("DreuDBSymbol", 14, "O2");
    for (const std::int32_t i : {5, 6, 7, 8}) map.Set("VALORNIXDBSymbols", i, "X");  // stream 2
    map.Set("VALORNIXDBSymbols", 9, "X");                                            // stream 3 has code 5
    const char* codes[] = {"1", "3", "5", "1", "2", "1"};
    for (std::int32_t s = 1; s <= 6; ++s) map.Set("DBToBeUsed", s, codes[s - 1]);
    map.Set("DreuDBSymbol", 21, "Ar");  // stream 6: not reached, stream 5's key is absent

    CurveExchangeCounts sizes;
    sizes.fill(-1);
    GetDataSourceSymbolSizes(&map, 6, sizes);
    EXPECT_EQ(sizes, (CurveExchangeCounts{3, 4, 0, 2, 0, 0}));
    GetDataSourceSymbolSizes(&map, 99, sizes);  // at most 20 streams
    EXPECT_EQ(sizes[0], 3);
    ArrayMap none;
    GetDataSourceSymbolSizes(&none, 6, sizes);
    EXPECT_EQ(sizes, CurveExchangeCounts{});
}

// Two streams: the hot one with two curves and two components, the cold one
// with one curve and one component; 3 points a curve, 2 pressures a stream,
// 3 components a set of the constants.
class ComponentExchangeTest : public PropertyCurveExchangeTest {
protected:
    static ArrayMap Host() {
        ArrayMap map;
        Shape(map, "Temperature", 2, 3);
        Shape(map, "PressureReference", 2, 2);
        Fill(map, "Temperature", 1, 12, 200.0);
        Fill(map, "PressureReference", 1, 4, 1.0e5);
        map.Set("NumberOfCurves", 1, "2");
        map.Set("NumberOfCurves", 2, "1");
        map.Set("DBToBeUsed", 1, "1");
        map.Set("DBToBeUsed", 2, "1");
        Shape(map, "DreuDBSymbol", 2, 3);
        for (const std::int32_t i : {1, 2, 4}) map.Set("DreuDBSymbol", i, "S");
        std::int32_t base = 100;
        for (const char* key : kConstants) {
            Shape(map, key, 2, 3);
            Fill(map, key, 1, 6, base);  // element i holds base + i
            base += 100;
        }
        map.Set("CompositionHS", 1, "0.9");
        map.Set("CompositionHS", 2, "0.1");
        map.Set("CompositionCS", 1, "1");
        // Component c, phase word w, curve point k of host element i: c w i.
        for (std::int32_t c = 1; c <= 2; ++c)
            for (std::int32_t w = 0; w < 3; ++w)
                for (std::int32_t i = 1; i <= 9; ++i)
                    map.Set(CompositionKey(c, w), i, std::to_string(100 * c + 10 * w + i));
        return map;
    }
    static std::string CompositionKey(Int c, Int w) {
        const char* words[] = {"LiqMoleFrc", "VapMoleFrc", "Liq2MoleFrc"};
        return std::string("Comp0") + std::to_string(c) + words[w];
    }
    static constexpr const char* kConstants[] = {
        "CompMolecularWeight", "CompCriticalTemperature", "CompCriticalPressure", "CompAcentricFactor",
        "CompDipoleMoment",    "CompNormalBoilingPoint",  "CompMolarVolume"};
    static constexpr Int kConstantValues[] = {
        kComponentMolecularWeight, kComponentCriticalTemperature, kComponentCriticalPressure, kComponentAcentricFactor,
        kComponentDipoleMoment,    kComponentNormalBoilingPoint,  kComponentLiquidMolarVolume};
    static pfbridge::ScalarMap Scalars() {
        pfbridge::ScalarMap scalars;
        scalars.Set("CompSpcHS", "2");
        scalars.Set("DBToBeUsedHS", "1");
        scalars.Set("DBToBeUsedCS", "4");
        return scalars;
    }
    //! Imports the curves and then the component data of Host().
    static void Import(ArrayMap& map, pfbridge::ScalarMap& scalars) {
        ExchangePropertyCurves(&map, &scalars, kHostToEngine, false);
        ExchangeComponentData(&map, &scalars, kHostToEngine, false);
    }
};

// Constants and compositions land in the component rows of each stream's
// first data set (stream 2's is data set 3), the basis and package code in its
// line 304 (a basis not given becomes 1), and each curve's phase compositions
// in its own data set, point by point.
TEST_F(ComponentExchangeTest, AnImportFillsTheComponentRowsOfEachStreamsFirstDataSet) {
    ArrayMap map = Host();
    pfbridge::ScalarMap scalars = Scalars();
    Import(map, scalars);
    const PropertyInputStore& p = propertyInputStore();
    for (std::size_t k = 0; k < std::size(kConstants); ++k) {
        const Real base = 100.0 * static_cast<Real>(k + 1);
        const Int v = kConstantValues[k];
        EXPECT_EQ(p.Line350Rows(v, 1, 1), base + 1) << kConstants[k];
        EXPECT_EQ(p.Line350Rows(v, 2, 1), base + 2) << kConstants[k];
        EXPECT_EQ(p.Line350Rows(v, 3, 1), N) << kConstants[k] << ": the stream has two components";
        EXPECT_EQ(p.Line350Rows(v, 1, 3), base + 4) << kConstants[k] << ": set 2 of the constants";
        EXPECT_EQ(p.Line350Rows(v, 2, 3), N) << kConstants[k];
        EXPECT_EQ(p.Line350Rows(v, 1, 2), N) << kConstants[k] << ": the stream's second data set";
    }
    EXPECT_EQ(p.Line350Rows(kComponentAmount, 1, 1), 0.9);
    EXPECT_EQ(p.Line350Rows(kComponentAmount, 2, 1), 0.1);
    EXPECT_EQ(p.Line350Rows(kComponentAmount, 1, 3), 1.0);
    EXPECT_EQ(p.StreamDataSetRows(5, 3, 1), 2.0);
    EXPECT_EQ(p.StreamDataSetRows(5, 3, 3), 1.0) << "a basis not given";
    EXPECT_EQ(p.StreamDataSetRows(3, 3, 1), 1.0);
    EXPECT_EQ(p.StreamDataSetRows(3, 3, 3), 4.0);
    // Curve j of stream s is host elements (s-1)PN + (j-1)N + 1 on.
    for (Int w = 0; w < 3; ++w)
        for (Int k = 1; k <= 3; ++k) {
            const Int phase = w + 1;
            EXPECT_EQ(p.StreamDataSetCompositions(phase, 1, k, 1), 100.0 + 10 * w + k);
            EXPECT_EQ(p.StreamDataSetCompositions(phase, 2, k, 1), 200.0 + 10 * w + k);
            EXPECT_EQ(p.StreamDataSetCompositions(phase, 1, k, 2), 100.0 + 10 * w + 3 + k);
            EXPECT_EQ(p.StreamDataSetCompositions(phase, 1, k, 3), 100.0 + 10 * w + 6 + k);
            EXPECT_EQ(p.StreamDataSetCompositions(phase, 2, k, 3), N) << "stream 2 has one component";
        }
    EXPECT_EQ(p.StreamDataSetCompositions(1, 1, 4, 1), N) << "three points a curve";
}

// A forced export sends back what the import took, under the same keys,
// marked as the engine's; an unforced one keeps the user's values; a host
// holding no key gets nothing and changes nothing.
TEST_F(ComponentExchangeTest, TheComponentDataComeBackWhereTheyCameFrom) {
    ArrayMap given = Host();
    pfbridge::ScalarMap givenScalars = Scalars();
    Import(given, givenScalars);

    ArrayMap back(true);
    for (const char* key : {"DBToBeUsed", "DreuDBSymbol"}) back.Array(key) = *given.Find(key);
    Shape(back, "Temperature", 2, 3);
    Shape(back, "PressureReference", 2, 2);
    for (const char* key : kConstants) Shape(back, key, 2, 3);
    pfbridge::ScalarMap backScalars(true);
    ExchangeComponentData(&back, &backScalars, kEngineToHost, true);
    for (const char* key : kConstants)
        for (const Int i : {1, 2, 4}) {
            EXPECT_EQ(Value(back, key, i), Value(given, key, i)) << key << " " << i;
            EXPECT_EQ(Element(back, key, static_cast<std::size_t>(i)).source, 2);
        }
    EXPECT_EQ(Value(back, "CompositionHS", 2), 0.1);
    EXPECT_EQ(Value(back, "CompositionCS", 1), 1.0);
    EXPECT_EQ(fixtures::Scalar(backScalars, "CompSpcHS").text, "2");
    EXPECT_EQ(fixtures::Scalar(backScalars, "CompSpcCS").text, "1");
    EXPECT_EQ(fixtures::Scalar(backScalars, "DBToBeUsedCS").text, "4");
    for (Int c = 1; c <= 2; ++c)
        for (Int w = 0; w < 3; ++w)
            for (Int i = 1; i <= 9; ++i) {
                const bool held = c == 1 || i <= 6;  // stream 2 (elements 7-9) has one component
                if (held)
                    EXPECT_EQ(Value(back, CompositionKey(c, w).c_str(), i),
                              Value(given, CompositionKey(c, w).c_str(), i))
                        << CompositionKey(c, w) << " " << i;
                else
                    EXPECT_TRUE(Element(back, CompositionKey(c, w), static_cast<std::size_t>(i)).text.empty());
            }

    ArrayMap user = Host();
    pfbridge::ScalarMap userScalars;
    userScalars.Set("CompSpcHS", "3");
    user.Set("CompMolecularWeight", 1, "55");
    ExchangeComponentData(&user, &userScalars, kEngineToHost, false);
    EXPECT_EQ(Value(user, "CompMolecularWeight", 1), 55.0);
    EXPECT_EQ(fixtures::Scalar(userScalars, "CompSpcHS").text, "3");

    const auto before = std::make_unique<PropertyInputStore>(propertyInputStore());
    ArrayMap none;
    pfbridge::ScalarMap noScalars;
    ExchangeComponentData(&none, &noScalars, kHostToEngine, false);
    ExchangeComponentData(&none, &noScalars, kEngineToHost, true);
    ExchangeComponentData(nullptr, nullptr, kHostToEngine, false);
    EXPECT_TRUE(*before == propertyInputStore());
    EXPECT_TRUE(none.Values().empty());
    EXPECT_TRUE(noScalars.Values().empty());
}

// 22 keys a stream of 51 values each, from the table of the key's phase and
// the column of its quantity; the whole stream's mass flow goes out twice,
// the outlet's last; a value not given is not sent; the export is forced.
TEST_F(PropertyCurveExchangeTest, ThePhaseSplitTablesGoToTheHostWithForce) {
    auto& tables = propertyInputStore().StreamCompositionExchange.tables;
    for (Int t = 1; t <= 4; ++t)
        for (Int column = 1; column <= 10; ++column)
            for (Int s = 1; s <= 2; ++s)
                for (Int v = 1; v <= 51; ++v) tables(t)(v, column, s) = 10000.0 * t + 1000.0 * column + 100.0 * s + v;
    tables(kSplitVapour)(51, kSplitMassFractionsOut, 2) = NotGivenReal;

    ArrayMap map(true);
    map.Set("FracMoleStreamHS", 1, "7", 1);  // the user's: overwritten
    ExportPhaseSplitTables(&map);
    EXPECT_EQ(map.Values().size(), 42u) << "22 keys a stream, one of them twice";
    struct Case {
        const char* key;
        Int table, column, stream;
    };
    const Case cases[] = {
        {"FracMoleStreamHS", kSplitWholeStream, kSplitMoleFractionsIn, 1},
        {"FracMassLiq2InHS", kSplitSecondLiquid, kSplitMassFractionsIn, 1},
        {"FlowMassVapInHS", kSplitVapour, kSplitMassFlowsIn, 1},
        {"FracMoleLiqOutHS", kSplitLiquid, kSplitMoleFractionsOut, 1},
        {"FlowMassStreamHS", kSplitWholeStream, kSplitMassFlowsOut, 1},
        {"FlowMassLiq2OutCS", kSplitSecondLiquid, kSplitMassFlowsOut, 2},
        {"FracMassVapOutCS", kSplitVapour, kSplitMassFractionsOut, 2},
        {"FlowMassStreamCS", kSplitWholeStream, kSplitMassFlowsOut, 2},
    };
    for (const Case& c : cases)
        for (Int v = 1; v <= 51; ++v) {
            if (std::string_view(c.key) == "FracMassVapOutCS" && v == 51) continue;
            EXPECT_EQ(Value(map, c.key, v), tables(c.table)(v, c.column, c.stream)) << c.key << " " << v;
            EXPECT_EQ(Element(map, c.key, static_cast<std::size_t>(v)).source, 2) << c.key << " " << v;
        }
    EXPECT_TRUE(Element(map, "FracMassVapOutCS", 51).text.empty());
    EXPECT_EQ(map.Find("FracMoleStreamHS")->elements.size(), 51u);
    ArrayMap none;
    ExportPhaseSplitTables(&none);
    EXPECT_TRUE(none.Values().empty());
    ResetStreamCompositionExchange();  // the property input store's reset keeps the block
}

}  // namespace
}  // namespace pf
