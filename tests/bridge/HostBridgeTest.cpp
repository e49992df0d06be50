#include "bridge/HostBridge.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace pfbridge {
namespace {

TEST(HostBridge, AMapGivesLinksOnlyForKeysTheHostHolds) {
    ScalarMap scalars;
    scalars.Set("Calc_AreaFactor", "1.05");
    EXPECT_EQ(scalars["Calc_Missing"], nullptr);
    EXPECT_EQ(scalars[nullptr], nullptr);

    ScalarLink* link = scalars["Calc_AreaFactor"];
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->isEmpty());
    EXPECT_EQ(link->get_source(), 1);
    double value = 0;
    link->get_szValuePureSI(value);
    EXPECT_EQ(value, 1.05);
    link->set_source(2);
    link->set_status(6);
    link->set_szValuePureSI(2.5e-7);
    link->Destroy();
    const HostValue* held = scalars.Find("Calc_AreaFactor");
    EXPECT_EQ(held->source, 2);
    EXPECT_EQ(held->status, 6);
    EXPECT_EQ(ParseSI(held->text), 2.5e-7);

    ScalarMap everything(true);
    ScalarLink* created = everything["Anything"];
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->isEmpty());
    created->Destroy();
}

TEST(HostBridge, NumbersTravelAsTextThatReadsBackExactly) {
    for (double x : {0.0, -1.0, 1.0e-20, 101325.0, 6894.757, 1.0 / 3.0, -2.0e300, 4.9e-324}) {
        EXPECT_EQ(ParseSI(FormatSI(x)), x) << FormatSI(x);
    }
    EXPECT_TRUE(std::isnan(ParseSI("")));
    EXPECT_TRUE(std::isnan(ParseSI("12abc")));
    EXPECT_TRUE(std::isnan(ParseSI("abc")));
    EXPECT_EQ(ParseSI(" +3.5 "), 3.5);
    EXPECT_TRUE(std::isnan(ParseSI("+-2"))) << "two signs are no number";
    EXPECT_TRUE(std::isnan(ParseSI("1e400"))) << "beyond the range of a double";
}

TEST(HostBridge, ArrayLinksAddressElementsFromOne) {
    ArrayMap arrays;
    arrays.Set("Strm_FlowRate", 1, "3.0");
    arrays.Set("Strm_FlowRate", 7, "4.5");
    ArrayLink* link = arrays["Strm_FlowRate"];
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->nonEmptySize(), 7);

    double d = 0;
    link->get_szValuesPureSI(7, d);
    EXPECT_EQ(d, 4.5);
    link->get_szValuesPureSI(3, d);  // present but empty
    EXPECT_TRUE(std::isnan(d));
    link->get_szValuesPureSI(99, d);  // beyond the host's array
    EXPECT_TRUE(std::isnan(d));
    std::int32_t i32 = -1;
    link->get_szValuesPureSI(1, i32);
    EXPECT_EQ(i32, 3);
    const char* text = nullptr;
    link->get_szValuesPureSI(2, text);
    EXPECT_STREQ(text, "");

    link->set_szValuesPureSI(10, 1.25);
    link->set_status(10, 4);
    link->set_source(10, 2);
    link->set_szValuesPureSI(0, 9.0);  // index 0 and negatives are dropped
    link->set_szValuesPureSI(-3, "x");
    link->set_szValuesPureSI(ArrayLink::MaxWriteIndex + 1, 9.0);
    EXPECT_EQ(link->nonEmptySize(), 10);
    link->Destroy();
    const HostArray* held = arrays.Find("Strm_FlowRate");
    EXPECT_EQ(held->elements.size(), 10u);
    EXPECT_EQ(held->elements[9].status, 4);
    EXPECT_EQ(held->elements[9].source, 2);
}

// The valid size of a set counts up to its last element that holds a value,
// gaps included; without a set structure the whole array is the first set.
TEST(HostBridge, TheValidSizeOfASetEndsAtItsLastValue) {
    ArrayMap arrays;
    arrays.Set("DreuDBSymbol", 1, "CH4");
    arrays.Set("DreuDBSymbol", 3, "C2H6");  // set 1: elements 1-4, last value at 3
    arrays.Set("DreuDBSymbol", 9, "N2");    // set 3: elements 9-12, first place
    arrays.Set("DreuDBSymbol", 12, "");     // an empty text is no value
    arrays.Array("DreuDBSymbol").sizePerSet = 4;
    ArrayLink* link = arrays["DreuDBSymbol"];
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getValidSize(1), 3);
    EXPECT_EQ(link->getValidSize(2), 0);
    EXPECT_EQ(link->getValidSize(3), 1);
    EXPECT_EQ(link->getValidSize(4), 0);  // beyond the host's elements
    EXPECT_EQ(link->getValidSize(0), 0);
    arrays.Array("DreuDBSymbol").sizePerSet = 0;
    EXPECT_EQ(link->getValidSize(1), 9);  // element 12 is empty: the last value is element 9
    EXPECT_EQ(link->getValidSize(2), 0);
    link->Destroy();
}

// A single-precision read never converts a number beyond its range: it is an
// infinity of the number's sign.
TEST(HostBridge, ASinglePrecisionReadOfAHugeNumberIsInfinite) {
    struct Case {
        const char* text;
        float expected;
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{"2.5", 2.5f}, {"-1e300", -inf}, {"1e39", inf}, {"3.4e38", 3.4e38f}, {"1e-20", 1.0e-20f}};
    for (const Case& c : cases) {
        ScalarMap scalars;
        scalars.Set("Key", c.text);
        ScalarLink* link = scalars["Key"];
        float value = 0.0f;
        link->get_szValuePureSI(value);
        link->Destroy();
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST(HostBridge, TheEngineWritesTheLargestResultArraysWhole) {
    ArrayMap arrays(true);
    ArrayLink* link = arrays["PartingSheet_Temperatures"];
    ASSERT_NE(link, nullptr);
    link->set_szValuesPureSI(3, 1.5);
    link->set_szValuesPureSI(ArrayLink::MaxWriteIndex, 2.5);  // sheet 360 of point 401
    double d = 0;
    link->get_szValuesPureSI(ArrayLink::MaxWriteIndex, d);
    EXPECT_EQ(d, 2.5);
    // The count an import reads by is a short: it stops at the host's own limit.
    EXPECT_EQ(link->nonEmptySize(), 3);
    link->set_szValuesPureSI(ArrayLink::MaxIndex, 1.0);
    EXPECT_EQ(link->nonEmptySize(), ArrayLink::MaxIndex);
    link->Destroy();
    // The host still sets no element beyond its own limit.
    arrays.Set("Strm_FlowRate", ArrayLink::MaxIndex + 1, "1");
    EXPECT_EQ(arrays.Find("Strm_FlowRate"), nullptr);
}

TEST(HostBridge, TheMonitorReachesTheInstalledHostInOrder) {
    std::string log;
    Monitor monitor;
    monitor.progress = [&](std::string_view code, std::string_view text) {
        log += "P[" + std::string(code) + "|" + std::string(text) + "]";
    };
    monitor.listingLine = [&](std::int32_t n, std::string_view text) {
        log += "L[" + std::to_string(n) + "|" + std::string(text) + "]";
    };
    monitor.messageRecord = [&](std::int32_t n, std::int32_t c, std::string_view text) {
        log += "M[" + std::to_string(n) + "," + std::to_string(c) + "|" + std::string(text) + "]";
    };
    MonitorLink::Install(monitor);
    MonitorLink::WinMon("VY1", "step");
    MonitorLink::WinMsg(120, "line");
    MonitorLink::RZNWinMsg(121, 2, "record");
    MonitorLink::Install(Monitor{});
    MonitorLink::WinMon("VY9", "dropped");  // no monitor: nothing happens
    EXPECT_EQ(log, "P[VY1|step]L[120|line]M[121,2|record]");
}

}  // namespace
}  // namespace pfbridge
