// The 32-byte font entry: its bytes field by field, its names cut on characters, and stored
// entries that lack their terminator or are cut short.
#include "render/FontEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/Memory.h"
#include "testsupport/Big5Print.h"

namespace font_entry_test {

std::vector<std::uint8_t> Bytes(const FontEntry& entry) {
  std::uint8_t bytes[FontEntry::kSize];
  std::memset(bytes, 0xEE, sizeof bytes);
  entry.ToBytes(bytes);
  return {bytes, bytes + FontEntry::kSize};
}

TEST(FontEntry, BytesAreExact) {
  FontEntry entry;
  entry.Set(136, 0x31, "細明體");
  const std::vector<std::uint8_t> expected = {
      0x88,                                         // character set: Chinese Big5
      0x03,                                         // family: modern (0x31 >> 4)
      0x01,                                         // pitch: fixed (0x31 & 3)
      0xB2, 0xD3, 0xA9, 0xFA, 0xC5, 0xE9,           // face "細明體"
      0,    0,    0,    0,    0,    0,    0, 0, 0,  // the rest of the 24 face bytes
      0,    0,    0,    0,    0,    0,    0, 0, 0,  //
      0,    0,    0,    0,    0,                    // five zero bytes
  };
  EXPECT_EQ(Bytes(entry), expected);
  EXPECT_EQ(entry.PitchAndFamily(), 0x31);

  Memory memory;
  ASSERT_TRUE(memory.Open("c"));
  ASSERT_TRUE(entry.Write(memory));
  ASSERT_TRUE(entry.Write(memory));
  EXPECT_EQ(memory.GetSize(), 64);
  ASSERT_TRUE(memory.Seek(0, 0) == 0);
  FontEntry back[2];
  EXPECT_TRUE(back[0].Read(memory));
  EXPECT_TRUE(back[1].Read(memory));
  EXPECT_EQ(back[0], entry);
  EXPECT_EQ(back[1], entry);
  // A short stream refuses and leaves an empty entry.
  EXPECT_FALSE(back[0].Read(memory));
  EXPECT_EQ(back[0], FontEntry{});
}

TEST(FontEntry, NamesKeepAtMost23BytesOfWholeCharacters) {
  struct Case {
    const char* face;
    std::size_t kept;
  };
  const Case cases[] = {
      {"Times New Roman", 15},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 23},
      {"一二三四五六七八九十一二", 22},  // 24 bytes: the 12th character would be cut
      {"A一二三四五六七八九十一", 23},
  };
  for (const Case& c : cases) {
    FontEntry entry;
    entry.Set(0, 0x22, c.face);
    EXPECT_EQ(std::strlen(entry.faceName), c.kept) << c.face;
    EXPECT_EQ(std::memcmp(entry.faceName, c.face, c.kept), 0) << c.face;
    EXPECT_EQ(Bytes(entry)[26], 0) << c.face;
  }
}

// A stored entry whose face fills all 24 bytes, with junk in the zero bytes: the face ends
// at byte 26 and the entry writes back clean.
TEST(FontEntry, StoredFaceWithoutTerminatorEndsAtItsLastByte) {
  std::uint8_t stored[FontEntry::kSize];
  std::memset(stored, 'x', sizeof stored);
  stored[0] = 0;
  stored[1] = 2;
  stored[2] = 2;
  FontEntry entry;
  entry.FromBytes(stored);
  EXPECT_EQ(std::strlen(entry.faceName), 23u);
  const std::vector<std::uint8_t> bytes = Bytes(entry);
  for (int i = 26; i < FontEntry::kSize; ++i) EXPECT_EQ(bytes[i], 0) << i;

  // A face cut inside a character loses the lone lead byte.
  std::memset(stored + 3, 0, 24);
  std::memcpy(stored + 3, "ABCDEFGHIJKLMNOPQRSTUV\xB2", 23);
  entry.FromBytes(stored);
  EXPECT_EQ(Big5(entry.faceName), Big5("ABCDEFGHIJKLMNOPQRSTUV"));
}

}  // namespace font_entry_test
