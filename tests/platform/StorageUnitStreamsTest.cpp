#include "platform/StorageUnitStreams.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <string>

#include "platform/HostStorage.hpp"
#include "stores/platform/StorageUnitLayer.hpp"

namespace pf {
namespace {

constexpr Int kUnit = 15;
constexpr std::int16_t kWriteValues = 1;

//! A test name from a case's label: letters and digits, the rest as '_'.
constexpr auto kCaseName = [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
};

class StorageUnitStreamsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterStorage(&storage_, kWriteValues); }
    void TearDown() override { ReleaseStorage(); }

    //! Appends raw bytes to a stream of the storage.
    void Raw(const char16_t* name, const void* bytes, std::size_t n) {
        StorageStream* s = storage_.OpenStream(name, 0);
        if (s == nullptr) s = storage_.CreateStream(name, 0);
        s->Seek(s->Size());
        s->Write(std::span<const std::byte>(static_cast<const std::byte*>(bytes), n));
    }

    HostStorage storage_;
};

// A unit written through the layer reads back value by value: texts, doubles,
// integers; the end of the stream reads as 0.
TEST_F(StorageUnitStreamsTest, ValuesWrittenOnAUnitReadBack) {
    ASSERT_EQ(CreateUnitStream(kUnit, "case.dat", 0), 1);
    EXPECT_EQ(WriteUnitText(kUnit, "010 1 2"), 1);
    EXPECT_EQ(WriteUnitDouble(kUnit, 2.5), 1);
    EXPECT_EQ(WriteUnitInteger(kUnit, -42), 1);
    EXPECT_EQ(WriteUnitText(kUnit, ""), 1);
    EXPECT_EQ(IsEndOfUnitStream(kUnit), 1);
    ASSERT_EQ(RewindUnitStream(kUnit), 1);
    EXPECT_EQ(IsEndOfUnitStream(kUnit), 0);

    std::array<char, 10> line{};
    EXPECT_EQ(ReadUnitText(kUnit, line), 1);
    EXPECT_EQ(std::string(line.data(), line.size()), "010 1 2   ");
    Real x = 0.0;
    EXPECT_EQ(ReadUnitDouble(kUnit, x), 1);
    EXPECT_EQ(x, 2.5);
    std::int32_t i = 0;
    EXPECT_EQ(ReadUnitInteger(kUnit, i), 1);
    EXPECT_EQ(i, -42);
    // A text of no characters reads as blanks.
    line.fill('x');
    EXPECT_EQ(ReadUnitText(kUnit, line), 1);
    EXPECT_EQ(std::string(line.data(), line.size()), std::string(10, ' '));
    EXPECT_EQ(ReadUnitText(kUnit, line), 0);
}

// The record of a text: the 24-byte image with type 8, the count of UTF-16
// code units, the characters little-endian; the double's value in bytes 8-15.
TEST_F(StorageUnitStreamsTest, RecordsHaveTheirFixedLayout) {
    ASSERT_EQ(CreateUnitStream(kUnit, "out.dat", 0), 1);
    WriteUnitText(kUnit, "AB");
    WriteUnitDouble(kUnit, 1.0);
    ASSERT_EQ(CloseUnitStream(kUnit), 1);
    StorageStream* s = storage_.OpenStream(u"dat", 0);
    ASSERT_NE(s, nullptr);
    const auto bytes = s->Committed();
    ASSERT_EQ(bytes.size(), 24u + 4u + 4u + 24u);
    auto at = [&](std::size_t k) { return std::to_integer<int>(bytes[k]); };
    EXPECT_EQ(at(0), 8);
    EXPECT_EQ(at(24), 2);
    EXPECT_EQ(at(28), 'A');
    EXPECT_EQ(at(29), 0);
    EXPECT_EQ(at(30), 'B');
    EXPECT_EQ(at(32), 5);
    double x = 0.0;
    std::memcpy(&x, bytes.data() + 32 + 8, sizeof x);
    EXPECT_EQ(x, 1.0);
}

struct NameCase {
    const char* label;
    const char* fileName;
    const char16_t* stream;
};

const NameCase kNameCases[] = {
    {"an extension names the stream", "C:\\runs\\case.dat", u"dat"},
    {"a name ending in its only dot names the part before it", "case.", u"case"},
    {"a name without a dot is the stream", "deck", u"deck"},
    {"only the first dot counts", "a.b.c", u"b.c"},
};

class StreamNames : public StorageUnitStreamsTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(StreamNames, SelectTheStreamOfTheUnit) {
    const NameCase& c = GetParam();
    storage_.CreateStream(c.stream, 0);
    EXPECT_EQ(OpenUnitStream(kUnit, c.fileName, 0), 1);
    EXPECT_EQ(FindUnitStream(kUnit), storage_.OpenStream(c.stream, 0));
}

INSTANTIATE_TEST_SUITE_P(Names, StreamNames, ::testing::ValuesIn(kNameCases), kCaseName);

TEST_F(StorageUnitStreamsTest, OpeningAUnitTwiceBindsItToTheSecondStream) {
    storage_.CreateStream(u"one", 0);
    storage_.CreateStream(u"two", 0);
    ASSERT_EQ(OpenUnitStream(kUnit, "x.one", 0), 1);
    ASSERT_EQ(OpenUnitStream(kUnit, "x.two", 0), 1);
    EXPECT_EQ(storageUnitLayer.entryCount, 1);
    EXPECT_EQ(FindUnitStream(kUnit), storage_.OpenStream(u"two", 0));
    // A stream that does not exist cannot be opened, and the unit is let go.
    EXPECT_EQ(OpenUnitStream(kUnit, "x.three", 0), 0);
    EXPECT_EQ(FindUnitStream(kUnit), nullptr);
    EXPECT_EQ(OpenUnitStream(kUnit, "", 0), 0);
}

TEST_F(StorageUnitStreamsTest, BackspaceIsNotSupportedAndMovesNothing) {
    ASSERT_EQ(CreateUnitStream(kUnit, "a.b", 0), 1);
    WriteUnitInteger(kUnit, 1);
    const Int position = FindUnitStream(kUnit)->Position();
    EXPECT_EQ(BackspaceUnitStream(kUnit), 0);
    EXPECT_EQ(FindUnitStream(kUnit)->Position(), position);
}

// With the write flag 0 every value is written as the empty value.
TEST_F(StorageUnitStreamsTest, WithoutTheWriteFlagValuesAreWrittenEmpty) {
    RegisterStorage(&storage_, 0);
    ASSERT_EQ(CreateUnitStream(kUnit, "a.b", 0), 1);
    EXPECT_EQ(WriteUnitDouble(kUnit, 3.0), 1);
    RewindUnitStream(kUnit);
    UnitValue v = UnitValue::Double(9.0);
    EXPECT_EQ(ReadUnitValue(kUnit, v), 1);
    EXPECT_EQ(v.type, kUnitValueEmpty);
}

// Broken records are refused without harm: a text count beyond the stream
// (nothing is allocated for it), a negative count, a type a stream may not
// carry, a record cut short.
TEST_F(StorageUnitStreamsTest, BrokenRecordsReadAsFailures) {
    struct Broken {
        const char16_t* stream;
        std::uint16_t type;
        std::int32_t count;
        bool withCount;
        std::size_t imageBytes;
    };
    const Broken cases[] = {
        {u"huge", kUnitValueText, 0x7FFFFFFF, true, 24},
        {u"negative", kUnitValueText, -1, true, 24},
        {u"object", 13, 0, false, 24},
        {u"beyond", 99, 0, false, 24},
        {u"short", kUnitValueDouble, 0, false, 10},
    };
    for (const Broken& b : cases) {
        std::array<std::byte, 24> image{};
        std::memcpy(image.data(), &b.type, sizeof b.type);
        Raw(b.stream, image.data(), b.imageBytes);
        if (b.withCount) Raw(b.stream, &b.count, sizeof b.count);
        const std::u16string stream(b.stream);
        ASSERT_EQ(OpenUnitStream(kUnit, "x." + std::string(stream.begin(), stream.end()), 0), 1);
        UnitValue v;
        EXPECT_EQ(ReadUnitValue(kUnit, v), 0);
        EXPECT_EQ(v.type, kUnitValueEmpty);
    }
}

// A text the engine's single-byte texts cannot hold is not read as one.
TEST_F(StorageUnitStreamsTest, ATextBeyondSingleBytesIsNotRead) {
    ASSERT_EQ(CreateUnitStream(kUnit, "a.b", 0), 1);
    UnitValue v;
    v.type = kUnitValueText;
    v.text = u"\u20ac";
    ASSERT_EQ(WriteUnitValue(kUnit, v), 1);
    RewindUnitStream(kUnit);
    std::array<char, 4> line{};
    EXPECT_EQ(ReadUnitText(kUnit, line), 0);
}

// Without a storage nothing is bound and every stream operation fails.
TEST_F(StorageUnitStreamsTest, WithoutAStorageNoUnitIsAStream) {
    ReleaseStorage();
    EXPECT_EQ(IsStorageRegistered(), 0);
    EXPECT_EQ(CreateUnitStream(kUnit, "a.b", 0), 0);
    EXPECT_EQ(WriteUnitInteger(kUnit, 1), 0);
    EXPECT_EQ(IsEndOfUnitStream(kUnit), 1);
}

}  // namespace
}  // namespace pf
