// The form file manager without its window: the list of forms under the four conditions,
// the operations the document manager shares on forms with the form's own texts, and the
// shift of a form's content written through the file-replacing save.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/PasswordDigest.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "docfile/QRNFileData.h"
#include "docfile/tests/WarningCapture.h"
#include "shell/QRNManagerCore.h"
#include "shell/tests/Big5Lists.h"
#include "shell/tests/ManagerDocuments.h"
#include "shell/tests/TypedPassword.h"
#include "testsupport/Big5Print.h"
#include "testsupport/DirqelTitles.h"
#include "testsupport/ToolRunner.h"

namespace {

using Texts = std::vector<std::string>;

// Runs QRNManagerCore over form files made in the fixture's directories and compares what it
// lists, writes and warns about with fixed expectations. Manager() builds a fresh core, the test
// sets conditions or calls an operation, and the outcome is read back from the entries, the files
// on disk or the captured warnings. Form lists go through SortedForms on both sides, so the order
// in which a directory yields its files does not matter. Prompts for a password are answered from
// gTyped, which a test sets before the operation that asks.
std::vector<Big5> SortedForms(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return B(texts);
}

class QRNManagerTest : public ManagerFixture {
 protected:
  // Puts each form under the document directory; a form for another directory has to call
  // MakeFormFile itself.
  void MakeForms(const std::vector<DocSpec>& specs) {
    for (const DocSpec& spec : specs) MakeFormFile(Doc(spec.file), spec);
  }
  QRNManagerCore Manager() {
    return QRNManagerCore(Docs().c_str(), (dir / "backup").c_str(), "A001");
  }

  TypedPassword typed;
  WarningCapture warnings;
};

TEST_F(QRNManagerTest, FormsListedUnderTheConditions) {
  // c.qrn is private to B002 while the manager runs as A001. So 丙表 is in no expected list, not
  // even under the condition that names 丙.
  MakeForms({{.file = "a.qrn", .title = "甲表", .keywords = {"人事"}},
             {.file = "b.qrn", .title = "乙表", .created = {2005, 1, 1}, .keywords = {"會計"}},
             {.file = "c.qrn", .title = "丙表", .owner = "B002", .isPrivate = true},
             {.file = "d.qrn", .title = "甲乙", .readOnly = true}});
  // The same name in a second form directory is listed once.
  MakeFormFile((dir / "backup/e.qrn"), {.title = "甲表"});
  struct Case {
    const char* field;
    const char* value;
    Texts expected;
  };
  // Parts joined by || are alternatives. An internal name needs only to contain one: 甲 takes both
  // 甲表 and 甲乙. A keyword has to match whole: 會 does not take 會計, so 人事||會 leaves 甲表 alone. The
  // single year 2004 takes the form created on 2005/1/1, so it is not read as that year only.
  const std::vector<Case> cases = {
      {"無", "", {"甲表", "乙表", "*唯讀*甲乙"}},
      {"內部檔名", "甲||丙", {"甲表", "*唯讀*甲乙"}},
      {"關鍵字", "人事||會", {"甲表"}},
      {"建立日期", "2004", {"乙表"}},
      {"更新日期", "2002-2003", {"甲表", "*唯讀*甲乙"}},
      // A form has no fields: any other condition lets every form through.
      {"發文日期", "2099", {"甲表", "乙表", "*唯讀*甲乙"}},
  };
  QRNManagerCore manager = Manager();
  ASSERT_TRUE(manager.SetDirectories((Docs() + ";" + (dir / "backup")).c_str()));
  for (const Case& c : cases) {
    // Slot 0 is overwritten on each pass; if 甲||丙 stayed in force, 乙表 could not come back under
    // the creation date.
    manager.SetCondition(0, c.field, c.value);
    EXPECT_EQ(SortedForms(manager.FillList()), SortedForms(c.expected))
        << c.field << " " << c.value;
  }
  StringList& keywords = manager.GetKeywords();
  ASSERT_EQ(keywords.GetCount(), 2);
  EXPECT_EQ(SortedForms({keywords.GetAt(0), keywords.GetAt(1)}), SortedForms({"人事", "會計"}));
  manager.SetCondition(0, "無", "");
  // By file name the two forms titled 甲表 are different entries, so e.qrn, dropped as a duplicate
  // before, now appears.
  manager.SetUseInternalName(false);
  EXPECT_EQ(SortedForms(manager.FillList()),
            SortedForms({"a.qrn", "b.qrn", "*唯讀*d.qrn", "e.qrn"}));
  std::string path;
  EXPECT_TRUE(manager.LocateEntry("*唯讀*d.qrn", path));
  EXPECT_EQ(path, Doc("d.qrn"));
}

TEST_F(QRNManagerTest, SharedOperationsSpeakOfForms) {
  ASSERT_TRUE(SetSetting("ZVTABLE", "UndeleteFileNo", "2"));
  MakeForms({{.file = "a.qrn", .title = "甲表", .password = "old", .readOnly = true},
             {.file = "b.qrn", .title = "乙表"}});
  QRNManagerCore manager = Manager();
  EXPECT_EQ(manager.GetUndeleteCount(), 2);
  EXPECT_EQ(manager.GetPattern(), "*.qrn");

  // An empty selection gives a message and deletes nothing, so both forms are still there for the
  // steps below.
  manager.Delete({});
  // The password is compared through its digest; the read-only form stays read-only.
  gTyped = "old";
  manager.SetProtection({"*唯讀*甲表"}, true, "新密碼");
  QRNFileData form;
  ASSERT_TRUE(form.LoadHeader(Doc("a.qrn").c_str()));
  EXPECT_TRUE(PasswordMatches(form.GetPasswordField(), "新密碼"));
  EXPECT_NE(form.GetAttributes() & QRNFileData::kPrivate, 0);
  EXPECT_TRUE(IsReadOnly(Doc("a.qrn").c_str()));
  EXPECT_EQ(gAsked, 1);

  // Answers the question for a new title with one already in use, which makes the copy end in a
  // warning instead of a file.
  const auto titled = [](const std::string&, std::string& title) {
    title = "乙表";
    return true;
  };
  manager.CopyTo({"乙表"}, Docs().c_str(), titled);
  manager.Delete({"乙表"});
  // The deleted b.qrn is still on disk under the name b.q@0, which leaves something to undelete.
  // The listing also shows that the refused copy left no file.
  EXPECT_EQ(Names("docs"), (Texts{"a.qrn", "b.q@0"}));
  EXPECT_TRUE(manager.CanUndelete());
  EXPECT_EQ(B(warnings.texts), B({"請先選擇要處理的表格檔", "表格<乙表>已存在\n請先刪除後再複製",
                                  "確定要刪除表列中所選定的檔案？"}));
}

TEST_F(QRNManagerTest, ShiftMovesTheContentInPlace) {
  const std::string letter = Doc("letter.qrn");
  ASSERT_TRUE(CopyFileTo(ZV_SOURCE_DIR "/data/samples/letter.qrn", letter.c_str()));
  ASSERT_TRUE(platform::SetReadOnly(letter, true));
  ASSERT_TRUE(CopyFileTo(ZV_SOURCE_DIR "/data/samples/letter.qrn", Doc("zero.qrn").c_str()));
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // manager reads them.
  std::ofstream(Doc("bad.qrn")) << "not a form";
  int x1, y1, x2, y2;
  ASSERT_TRUE(QRNFileData::Probe(letter.c_str(), x1, y1, x2, y2));
  const std::string zero = platform::test::ReadWholeFile(Doc("zero.qrn"));

  QRNManagerCore manager = Manager();
  manager.SetUseInternalName(false);
  std::vector<std::string> asked;
  // The callback gets the entry without its *唯讀* mark. bad.qrn is asked about before its loading
  // fails, while none.qrn, which has no file, is passed over without a question or a warning.
  manager.Shift({"*唯讀*letter.qrn", "zero.qrn", "bad.qrn", "none.qrn"},
                [&](const std::string& entry, int& dx, int& dy) {
                  asked.push_back(entry);
                  dx = entry == "zero.qrn" ? 0 : 120;
                  dy = entry == "zero.qrn" ? 0 : -40;
                  return true;
                });
  EXPECT_EQ(asked, (Texts{"letter.qrn", "zero.qrn", "bad.qrn"}));
  int m1, n1, m2, n2;
  ASSERT_TRUE(QRNFileData::Probe(letter.c_str(), m1, n1, m2, n2));
  // dx goes to both x values and dy to both y values, so the content moves by 120 and -40 and
  // keeps its size.
  EXPECT_EQ((std::vector<int>{m1, n1, m2, n2}),
            (std::vector<int>{x1 + 120, y1 - 40, x2 + 120, y2 - 40}));
  // The save replaces the file, and the read-only mark has to survive that.
  EXPECT_TRUE(IsReadOnly(letter.c_str()));
  EXPECT_EQ(platform::test::ReadWholeFile(Doc("zero.qrn")), zero);
  EXPECT_EQ(B(warnings.texts), B({"表格〔bad.qrn〕無法載入"}));
  EXPECT_EQ(Names("docs"), (Texts{"bad.qrn", "letter.qrn", "zero.qrn"}));
}

// dirqel reads the same titles from the forms' headers: the private form of another user is
// the only one it finds that the manager does not list.
TEST_F(QRNManagerTest, ListsTheTitlesDirqelFinds) {
  // D.QRN has its ending in capitals; the count of three below holds only if the search for forms
  // ignores case.
  MakeForms({{.file = "a.qrn", .title = "人事表"},
             {.file = "b.qrn", .title = "會計表", .password = "pw", .readOnly = true},
             {.file = "c.qrn", .title = "他人私表", .owner = "B002", .isPrivate = true},
             {.file = "D.QRN", .title = "本人私表", .isPrivate = true}});
  std::set<std::string> listed;
  for (const std::string& entry : Manager().FillList())
    listed.insert(QRNManagerCore::EntryText(entry));
  std::set<std::string> found = platform::test::DirqelTitles(ZV_BIN_DIR "/dirqel", Docs(), "qrn");
  // erase returns how many titles it removed, so 1 proves that dirqel did find the private form
  // before the two sets are compared.
  EXPECT_EQ(found.erase("他人私表"), 1u);
  EXPECT_EQ(std::vector<Big5>(listed.begin(), listed.end()),
            std::vector<Big5>(found.begin(), found.end()));
  // Two empty sets would be equal as well; the count rules that out.
  EXPECT_EQ(listed.size(), 3u);
}

}  // namespace
