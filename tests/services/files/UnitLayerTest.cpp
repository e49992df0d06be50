#include "services/files/UnitLayer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/HostStorage.hpp"
#include "platform/StorageUnitStreams.hpp"
#include "services/files/ReadUnitLine.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

constexpr Int kUnit = 15;

std::string Line(Int unit, Int length, Int& result) {
    std::string buffer(static_cast<std::size_t>(length), '?');
    result = ReadUnitLine(unit, std::span<char>(buffer.data(), buffer.size()));
    return buffer;
}

// A deck held in the host's storage: written line by line through the unit
// layer, then read by the deck reader's line read, the unit named like a file
// (trailing blanks dropped).
TEST(UnitLayerTest, ADeckHeldInHostStorageIsReadLineByLine) {
    HostStorage storage;
    RegisterStorage(&storage, 1);
    ASSERT_EQ(CreateUnit(kUnit, "case.dat   ", 0), 1);
    EXPECT_EQ(WriteUnitLine(kUnit, "START"), 1);
    EXPECT_EQ(WriteUnitLine(kUnit, "010 1 2"), 1);
    EXPECT_EQ(FlushUnit(kUnit), 1);
    EXPECT_EQ(CloseUnit(kUnit), 1);

    ASSERT_EQ(OpenUnit(kUnit, "other.dat   ", 0), 1);
    Int result = -1;
    EXPECT_EQ(Line(kUnit, 8, result), "START   ");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Line(kUnit, 8, result), "010 1 2 ");
    EXPECT_EQ(result, 1);
    Line(kUnit, 8, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(RewindUnit(kUnit), 1);
    EXPECT_EQ(Line(kUnit, 8, result), "START   ");
    EXPECT_EQ(BackspaceUnit(kUnit), 0);
    EXPECT_EQ(Line(kUnit, 8, result), "010 1 2 ");
    ReleaseStorage();
}

// Without a storage every operation is the file-backed unit's: the open
// answers -1, a line read the buffer's length and 0 at the end of the file;
// the operations a file has no form for answer 0.
TEST(UnitLayerTest, WithoutAStorageTheUnitIsAFile) {
    ASSERT_EQ(IsStorageRegistered(), 0);
    fixtures::ScratchDirectory dir;
    const std::string path = dir / "case.dat";
    fixtures::WriteWholeFile(path, "START\nEXEC\n");
    ASSERT_EQ(OpenUnit(kUnit, path, 0), -1);
    EXPECT_EQ(CreateUnit(kUnit, path, 0), 0);
    EXPECT_EQ(WriteUnitLine(kUnit, "x"), 0);
    EXPECT_EQ(FlushUnit(kUnit), 0);
    Int result = -1;
    EXPECT_EQ(Line(kUnit, 6, result), "START ");
    EXPECT_EQ(result, 6);
    BackspaceUnit(kUnit);
    EXPECT_EQ(Line(kUnit, 6, result), "START ");
    RewindUnit(kUnit);
    EXPECT_EQ(Line(kUnit, 6, result), "START ");
    EXPECT_EQ(Line(kUnit, 6, result), "EXEC  ");
    Line(kUnit, 6, result);
    EXPECT_EQ(result, 0);
    CloseUnit(kUnit);
    Line(kUnit, 6, result);
    EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace pf
