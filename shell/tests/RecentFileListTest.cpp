// The recent-file list: what a closing window adds, the order, the limit, the settings and
// the menu texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Settings.h"
#include "shell/CaptionText.h"
#include "shell/RecentFileList.h"
#include "shell/RunContext.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace {

std::vector<std::string> Entries(const RecentFileList& list) {
  std::vector<std::string> entries;
  for (int i = 0; i < RecentFileList::kEntries; ++i) entries.push_back(list.Entry(i));
  return entries;
}

TEST(CaptionText, CaptionsCompareWithoutAsciiCaseAndDoubleByteCharactersWhole) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"[公文]/Work/Letter", "[公文]/work/letter", true},
      {"[公文]/Work/Letter", "[公文]/Work/Lettex", false},
      {"[公文]/a", "[樣板]/a", false},
      {"[公文]/a", "[公文]/a ", false},
      // 0xA5 0x5A and 0xA5 0x7A are two characters whose trail bytes are 'Z' and 'z'.
      {"\xA5\x5A", "\xA5\x7A", false},
      {"", "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSameCaption(c.a, c.b), c.same) << Big5(c.a).bytes;

  // Two folders on disk that differ only in case are two: their captions differ.
  platform::test::TempDir dir;
  ASSERT_TRUE(platform::test::MakeNativeDirectory(dir / "Case 1.d"));
  ASSERT_TRUE(platform::test::MakeNativeDirectory(dir / "case 1.d"));
  EXPECT_FALSE(IsSameCaption("[公文]" + dir / "Case 1.d/甲[內含附件]",
                             "[公文]" + dir / "case 1.d/甲[內含附件]"));
  EXPECT_TRUE(
      IsSameCaption("[公文]" + dir / "Case 1.d/Letter", "[公文]" + dir / "Case 1.d/letter"));
}

class RecentFileListTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path())); }
  platform::test::TempDir windows;
  RecentFileList list;
};

TEST_F(RecentFileListTest, WhatAClosingWindowAdds) {
  struct Case {
    const char* caption;
    const char* entry;  // null: nothing is added
  };
  const Case cases[] = {
      {"[公文]/Docs/Letter One[內含附件]", "[公文]/Docs/Letter One"},  // path kept as written
      {"[樣板]/Tpl/Notice[不含附件]", "[樣板]/Tpl/Notice"},
      {"[表格]/Forms/Leave", "[表格]/Forms/Leave"},  // forms have no ending
      {"[表格]/Forms/X[不含附件]", "[表格]/Forms/X[不含附件]"},
      {"[公文]/Docs/a.edi", "[公文]/Docs/a.edi"},  // no ending: nothing cut off
      {"[公文]新文卷:1[不含附件]", nullptr},       // never saved
      {"[表格]新表格:2", nullptr},
      {"Untitled[不含附件]", nullptr},  // no kind tag
      {"[公文", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    RecentFileList fresh;
    EXPECT_EQ(fresh.Remember(c.caption), c.entry != nullptr) << Big5(c.caption).bytes;
    EXPECT_EQ(Big5(fresh.Entry(0)), Big5(c.entry != nullptr ? c.entry : ""));
  }
}

TEST_F(RecentFileListTest, NewestFirstFiveAtMostAndASameCaptionMovesUp) {
  for (const char* name : {"a", "b", "c", "d", "e", "f"})
    list.Remember(std::string("[公文]/d/") + name + "[不含附件]");
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"[公文]/d/f", "[公文]/d/e", "[公文]/d/d",
                                                     "[公文]/d/c", "[公文]/d/b"}));
  // Entry 2 again, written in another case: it goes to the top as now written, the other
  // four keep their order.
  list.Remember("[公文]/D/D[內含附件]");
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"[公文]/D/D", "[公文]/d/f", "[公文]/d/e",
                                                     "[公文]/d/c", "[公文]/d/b"}));
  list.Remember("[公文]/D/D[不含附件]");
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Entry(1), "[公文]/d/f");
}

TEST_F(RecentFileListTest, AnOutsideCallersRunAddsNothing) {
  CurrentRun().OutsideCaller = true;
  EXPECT_FALSE(list.Remember("[公文]/d/a[不含附件]"));
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(RecentFileListTest, TheSettingsKeepTheListAcrossRuns) {
  ASSERT_TRUE(SetSetting("ZVQEL", "KeepFile0", "[公文]/old/one"));
  ASSERT_TRUE(SetSetting("ZVQEL", "KeepFile2", "[公文]/old/three"));
  list.Load();
  EXPECT_EQ(list.Count(), 1);  // the menu stops at the first empty entry
  EXPECT_EQ(list.Entry(2), "[公文]/old/three");

  list.Remember("[表格]/Forms/Leave");
  ASSERT_TRUE(list.Save());
  ASSERT_TRUE(FlushSettings());
  RecentFileList next;
  next.Load();
  EXPECT_EQ(Entries(next), (std::vector<std::string>{"[表格]/Forms/Leave", "[公文]/old/one", "",
                                                     "[公文]/old/three", ""}));
}

TEST_F(RecentFileListTest, LongCaptionsAreCutOnCharacterBoundaries) {
  // "[公文]/" and then double-byte characters from an odd offset: 7 bytes, then pairs.
  std::string caption = "[公文]/";
  for (int i = 0; i < 200; ++i) caption += "文";
  list.Remember(caption);
  EXPECT_EQ(list.Entry(0).size(), 255u);
  EXPECT_EQ(list.Entry(0), caption.substr(0, 255));
  EXPECT_EQ(list.MenuText(0), caption.substr(0, 59));  // 60 would split a character
  EXPECT_EQ(list.MenuText(4), "");

  list.Remember("[公文]/short[不含附件]");
  EXPECT_EQ(list.MenuText(0), "[公文]/short");
}

}  // namespace
