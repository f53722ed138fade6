// Tests of the refused-code table read from INVALID.DAT: ranges of consecutive codes, the
// edges of each range, odd and long files, and reloading.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/RefusedCodes.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

std::string Codes(const std::vector<std::uint16_t>& codes) {
  std::string bytes;
  for (std::uint16_t code : codes) {
    bytes.push_back(static_cast<char>(code >> 8));  // first byte of the character
    bytes.push_back(static_cast<char>(code & 0xFF));
  }
  return bytes;
}

class RefusedCodesTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }
  void TearDown() override { LoadInvalidCodes((dir / "none").c_str()); }

  void Load(const std::string& bytes) {
    ASSERT_TRUE(WriteWholeFile(dir / "INVALID.DAT", bytes));
    LoadInvalidCodes(dir.path().c_str());
  }

  platform::test::TempDir dir;
};

TEST_F(RefusedCodesTest, ConsecutiveCodesFormRangesWithExactEdges) {
  // A duplicate continues its range; the odd final byte is no code.
  Load(Codes({0xA140, 0xA141, 0xA141, 0xA142, 0xC6A1, 0xF9D6, 0xF9D7}) + "\xF9");
  const struct {
    std::uint32_t code;
    bool refused;
  } cases[] = {
      {0xA13F, false}, {0xA140, true},  {0xA141, true}, {0xA142, true},
      {0xA143, false}, {0xC6A0, false}, {0xC6A1, true}, {0xC6A2, false},
      {0xF9D5, false}, {0xF9D6, true},  {0xF9D7, true}, {0xF9D8, false},
      {0xF900, false}, {0x41, false},   {0, false},     {0x1A140, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsInvalidCode(c.code), c.refused) << std::hex << c.code;
  EXPECT_FALSE(HasError());  // reaching the end of the file is no error
}

TEST_F(RefusedCodesTest, ReadsEveryCodeOfALongFile) {
  // 700 codes in steps of two: each its own range, across several read blocks.
  std::vector<std::uint16_t> codes;
  for (std::uint16_t i = 0; i < 700; ++i)
    codes.push_back(static_cast<std::uint16_t>(0x8140 + 2 * i));
  Load(Codes(codes));
  EXPECT_TRUE(IsInvalidCode(0x8140));
  EXPECT_FALSE(IsInvalidCode(0x8141));
  EXPECT_TRUE(IsInvalidCode(0x8140 + 2 * 699));
  EXPECT_FALSE(IsInvalidCode(0x8140 + 2 * 699 + 1));
  EXPECT_FALSE(IsInvalidCode(0x8140 + 2 * 700));
}

TEST_F(RefusedCodesTest, ReloadingReplacesTheTableAndAMissingFileEmptiesIt) {
  Load(Codes({0xA440}));
  ASSERT_TRUE(IsInvalidCode(0xA440));
  Load(Codes({0xA441}));
  EXPECT_FALSE(IsInvalidCode(0xA440));
  EXPECT_TRUE(IsInvalidCode(0xA441));
  Load("\xA4");  // a single byte holds no code
  EXPECT_FALSE(IsInvalidCode(0xA441));
  Load(Codes({0xA441}));
  LoadInvalidCodes((dir / "elsewhere").c_str());
  EXPECT_FALSE(IsInvalidCode(0xA441));
  EXPECT_FALSE(HasError());
}

}  // namespace
