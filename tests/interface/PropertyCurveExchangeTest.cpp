#include "interface/PropertyCurveExchange.hpp"

#include <gtest/gtest.h>

#include <string>

#include "bridge/HostBridge.hpp"
#include "deck/PropertyInputStore.hpp"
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

}  // namespace
}  // namespace pf
