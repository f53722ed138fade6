// The frame-name entry: names cut to 79 bytes, never inside a character, and copies.
#include <gtest/gtest.h>

#include <string>

#include "text/FrameNameData.h"

namespace {

TEST(FrameNameDataTest, NameIsCutToItsFieldOnACharacterBoundary) {
  struct Case {
    std::string name;
    std::string kept;
  };
  const std::string ascii79(79, 'a');
  const std::string chinese40 = [] {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "欄";
    return text;
  }();
  const Case cases[] = {
      {"", ""},
      {"甲欄", "甲欄"},
      {ascii79, ascii79},
      {ascii79 + "b", ascii79},
      // 80 bytes of double-byte characters: the last one would be split, so it goes.
      {chinese40, chinese40.substr(0, 78)},
      {"a" + chinese40, "a" + chinese40.substr(0, 78)},
  };
  for (const Case& c : cases) {
    const FrameNameData entry(7, c.name.c_str());
    EXPECT_EQ(entry.GetName(), c.kept) << c.name.size();
    EXPECT_EQ(entry.GetNumber(), 7);
  }
  EXPECT_STREQ(FrameNameData(3, nullptr).GetName(), "");
}

TEST(FrameNameDataTest, AssignCopiesNumberAndName) {
  FrameNameData copy;
  EXPECT_TRUE(copy.Assign(FrameNameData(-5, "主旨")));
  EXPECT_EQ(copy.GetNumber(), -5);
  EXPECT_STREQ(copy.GetName(), "主旨");
}

}  // namespace
