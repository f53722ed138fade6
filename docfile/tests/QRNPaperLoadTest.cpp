// Papers from form files: found by title, loaded once behind the access check, their named
// cells gathered into frame lists in the order of their numbers; and the frame-list file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/PasswordPrompt.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "docfile/tests/PaperTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Follows a paper through its states: located by title in a directory, loaded behind the access
// check, reloaded, and located anew under another title. SaveForm writes small forms whose cell
// names end in a number, and the tests look at the frame lists the paper builds from them.
// Locating and loading are separate steps, so a missing file shows only as an empty path until
// Load reports it. Password prompts are counted in g_prompts.
int g_prompts = 0;
// The prompt hook is a plain function pointer and can carry no state, which is why the count is a
// global that SetUp resets.
bool RightPassword(platform::TWindow*, char* buffer, int size, const char*) {
  ++g_prompts;
  std::snprintf(buffer, static_cast<std::size_t>(size), "%s", "秘密");
  return true;
}

class PaperLoadTest : public PaperFormsFixture {
 protected:
  void SetUp() override {
    PaperFormsFixture::SetUp();
    g_prompts = 0;
  }
  // The hook outlives the test object, so it is taken out even when a test stops early at a failed
  // assertion.
  void TearDown() override { SetPasswordPromptHook(nullptr); }
};

TEST_F(PaperLoadTest, FoundByTitleAndLoadedIntoFrameLists) {
  // The cells are saved out of order, 說明2 before 說明1, so the sorted list below must come from the
  // numbers.
  SaveForm("a.qrn", "甲表", {"說明2", "說明1", "頁碼1", "說明3", "頁碼2"});
  SaveForm("b.qrn", "乙表", {});
  QRNPaper paper(3, dir.path().c_str(), "甲表");
  EXPECT_EQ(std::string(paper.GetPath()), dir / "a.qrn");
  EXPECT_EQ(paper.GetPageNumber(), 3);
  ClearError();
  ASSERT_TRUE(paper.Load(nullptr, "A123", "王小明", true)) << Big5(GetErrorText()).bytes;
  EXPECT_TRUE(paper.IsLoaded());
  EXPECT_EQ(Big5(Cells(paper.FindFrameList("說明"))), Big5("說明1|說明2|說明3"));
  EXPECT_EQ(paper.GetSheetCount(), 2);
  EXPECT_EQ(Big5(paper.GetName()), Big5("甲表"));

  // Located again under the same name: nothing changes, the paper stays loaded.
  EXPECT_FALSE(paper.SetFileByName(dir.path().c_str(), "甲表"));
  EXPECT_TRUE(paper.IsLoaded());
  // Another paper: unloaded and located anew.
  EXPECT_TRUE(paper.SetFileByName(dir.path().c_str(), "乙表"));
  EXPECT_FALSE(paper.IsLoaded());
  EXPECT_EQ(paper.GetSheetCount(), 1);
  ClearError();
  // The last argument demands text fields: a form without cells is refused with true and loads
  // with false.
  EXPECT_FALSE(paper.Load(nullptr, "A123", "王小明", true));
  EXPECT_EQ(Big5(GetErrorText()), Big5("格式用紙中沒有任何串字欄位"));
  EXPECT_FALSE(paper.IsLoaded());
  EXPECT_EQ(paper.FirstFieldName(), nullptr);
  ClearError();
  EXPECT_TRUE(paper.Load(nullptr, "A123", "王小明", false));

  // A name that no file bears.
  EXPECT_TRUE(paper.SetFileByName(dir.path().c_str(), "丙表"));
  EXPECT_STREQ(paper.GetPath(), "");
  ClearError();
  EXPECT_FALSE(paper.Load(nullptr, "A123", "王小明", false));
  EXPECT_EQ(Big5(GetErrorText()), Big5("找不到表格檔：\n丙表\n用紙目錄：" + dir.path()));
}

TEST_F(PaperLoadTest, AccessIsCheckedOncePerLocatedFile) {
  SaveForm("p.qrn", "私表", {"主旨1"}, nullptr, true);
  SaveForm("s.qrn", "密表", {"主旨1"}, "秘密");
  QRNPaper refused(0, dir.path().c_str(), "私表");
  ClearError();
  EXPECT_FALSE(refused.Load(nullptr, "Z9", "路人", true));
  EXPECT_EQ(Big5(GetErrorText()), Big5("這是私人表格檔，你沒有權利閱讀或編輯"));
  EXPECT_FALSE(refused.IsLoaded());
  EXPECT_EQ(refused.FirstFieldName(), nullptr);
  // The refused paper has no fields to offer, but its title stays known.
  EXPECT_EQ(Big5(refused.GetName()), Big5("私表"));

  QRNPaper secret(0, dir.path().c_str(), "密表");
  SetPasswordPromptHook(&RightPassword);
  ASSERT_TRUE(secret.Load(nullptr, "Z9", "路人", true));
  EXPECT_EQ(g_prompts, 1);
  // Read from disk again: the access already passed is not asked again.
  SetPasswordPromptHook(nullptr);
  // The form still has its password, and RightPassword can no longer supply it, so the reload must
  // rely on the check already passed.
  ASSERT_TRUE(secret.Reload(nullptr, "Z9", "路人", true));
  EXPECT_EQ(g_prompts, 1);
}

TEST_F(PaperLoadTest, ReloadReadsTheChangedFile) {
  SaveForm("a.qrn", "甲表", {"說明1"});
  QRNPaper paper(0, dir.path().c_str(), "甲表");
  ASSERT_TRUE(paper.Load(nullptr, "A123", "王小明", true));
  SaveForm("a.qrn", "甲表", {"辦法1", "辦法2"});
  // The file on disk has changed by now, but Load returns true for a loaded paper without reading
  // it; only Reload picks up the new cells.
  ASSERT_TRUE(paper.Load(nullptr, "A123", "王小明", true));
  EXPECT_NE(paper.FindFrameList("說明"), nullptr) << "a loaded paper loads once";
  ASSERT_TRUE(paper.Reload(nullptr, "A123", "王小明", true));
  EXPECT_EQ(paper.FindFrameList("說明"), nullptr);
  EXPECT_EQ(Big5(Cells(paper.FindFrameList("辦法"))), Big5("辦法1|辦法2"));
}

TEST_F(PaperLoadTest, FrameListFileNamesTheFields) {
  SaveForm("a.qrn", "甲表", {"說明2", "說明1", "頁碼1"});
  QRNFileData form;
  ASSERT_TRUE(form.Load((dir / "a.qrn").c_str()));
  ASSERT_TRUE(form.WriteFrameList((dir / "list.txt").c_str(), "C:\\forms\\a.qrn"));
  // Numbers are stripped and equal names merged: three cells give two frames. FILENAME keeps only
  // the last part of the path passed in.
  EXPECT_EQ(Big5(ReadWholeFile(dir / "list.txt")),
            Big5("FILENAME=a.qrn\r\nDOCNAME=甲表\r\nFRAMES=2\r\nFRAME1=說明\r\nFRAME2=頁碼\r\n"));
  EXPECT_EQ(dir.List(), std::vector<std::string>({"a.qrn", "list.txt"}));
}

}  // namespace
