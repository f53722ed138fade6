// The file manager's operations on selected entries: the selection check, the password
// check, delete into generations, rename, copy under a new title, copy and move, read-only
// and writable, and setting and removing the password and the private bit.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/FileUtil.h"
#include "base/PasswordDigest.h"
#include "base/PasswordPrompt.h"
#include "base/Settings.h"
#include "base/StringUtil.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/WarningCapture.h"
#include "shell/QELManagerCore.h"
#include "shell/tests/Big5Lists.h"
#include "shell/tests/ManagerDocuments.h"
#include "shell/tests/TypedPassword.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ToolRunner.h"

namespace {

using Texts = std::vector<std::string>;

std::string Title(const std::string& path) {
  char title[DocumentTitleSize];
  ReadDocumentTitle(path.c_str(), title);
  return title;
}

// The two members stay in place for the whole test: password questions are answered with gTyped
// and counted in gAsked, and messages collect in warnings.texts instead of needing a user.
class ManagerFilesTest : public ManagerFixture {
 protected:
  QELManagerCore Manager(const char* extension = "qel") {
    return QELManagerCore(Docs().c_str(), (dir / "backup").c_str(), "", "A001", extension);
  }

  TypedPassword typed;
  WarningCapture warnings;
};

TEST_F(ManagerFilesTest, EveryOperationWantsASelection) {
  using Operation = std::function<void(QELManagerCore&, const QELManagerCore::Selection&)>;
  const std::string target = dir / "backup";
  // Both callbacks accept, so an operation that went on despite the empty selection would not be
  // halted by them.
  const auto names = [](std::string&, std::string&) { return true; };
  const auto title = [](const std::string&, std::string&) { return true; };
  const std::vector<Operation> operations = {
      [](QELManagerCore& m, const auto& s) { m.Delete(s); },
      [&](QELManagerCore& m, const auto& s) { m.Rename(s, names); },
      [&](QELManagerCore& m, const auto& s) { m.CopyTo(s, target.c_str(), title); },
      [&](QELManagerCore& m, const auto& s) { m.MoveTo(s, target.c_str()); },
      [](QELManagerCore& m, const auto& s) { m.BackUp(s); },
      [](QELManagerCore& m, const auto& s) { m.SetProtection(s, true, "pw"); },
      [](QELManagerCore& m, const auto& s) { m.RemoveProtection(s); },
      [](QELManagerCore& m, const auto& s) { m.SetReadOnly(s, true); },
      [](QELManagerCore& m, const auto& s) { m.SetReadOnly(s, false); },
  };
  for (const char* extension : {"qel", "nod"}) {
    QELManagerCore manager = Manager(extension);
    // The message names the kind of file the manager was made for, 文卷 for qel and 樣版 for nod. The
    // first letter is enough to tell the two apart here.
    const std::string expected =
        std::string("請先選擇要處理的") + (extension[0] == 'q' ? "文卷" : "樣版") + "檔";
    for (std::size_t i = 0; i < operations.size(); ++i) {
      // Cleared before each operation, so that the comparison demands exactly one message from it;
      // a silent operation or a second message fails.
      warnings.texts.clear();
      operations[i](manager, {});
      EXPECT_EQ(B(warnings.texts), B({expected})) << "operation " << i << " " << extension;
    }
  }
}

TEST_F(ManagerFilesTest, DeleteAsksPasswordsAndDeselectsWrongOnes) {
  Make({{.file = "a.qel", .title = "甲", .password = "secret"},
        {.file = "b.qel", .title = "乙", .password = "other"},
        {.file = "c.qel", .title = "丙"}});
  QELManagerCore manager = Manager();
  manager.SetUndeleteCount(2);
  EXPECT_FALSE(manager.CanUndelete());
  // One answer serves every question. It fits 甲 and not 乙, while 丙 has no password and is not
  // asked about, hence two questions for three documents.
  gTyped = "secret";
  // The result holds positions within the selection, not names: 乙 stands at 1. A wrong password
  // leaves out that document alone, and 丙 after it is still deleted.
  EXPECT_EQ(manager.Delete({"甲", "乙", "丙"}), std::vector<std::size_t>{1});
  EXPECT_EQ(gAsked, 2);
  // The question, after the wrong password's message.
  ASSERT_EQ(warnings.texts.size(), 2u);
  EXPECT_EQ(Big5(warnings.texts[0]), Big5("密碼不正確"));
  // The generation number runs over the whole directory, not over one name, and counts files
  // rather than calls. 丙 was deleted last and has @0; 甲, deleted before it in the same call, has
  // @1.
  EXPECT_EQ(Names("docs"), (Texts{"a.q@1", "b.qel", "c.q@0"}));
  EXPECT_TRUE(manager.CanUndelete());

  // Keeping none, a deleted document is gone and nothing can be undeleted.
  QELManagerCore none = Manager();
  // With a count of 0 the next delete also clears the generations kept earlier: a.q@1 and c.q@0
  // are gone along with b.qel, so the directory ends up empty.
  none.SetUndeleteCount(0);
  gTyped = "other";
  EXPECT_TRUE(none.Delete({"乙"}).empty());
  EXPECT_EQ(Names("docs"), Texts{});
  EXPECT_FALSE(none.CanUndelete());
}

// Deletes of one and of three files at once, for each keep count, against a model of the
// shifting written in Python.
TEST_F(ManagerFilesTest, GenerationsFollowTheShiftingRule) {
  if (!platform::test::OnPath("python3")) GTEST_SKIP() << "python3 is not installed";
  const std::vector<std::string> script = {"delete a", "delete b c d", "make a", "delete a",
                                           "delete e", "make b",       "make c", "delete b c f",
                                           "make a",   "delete a"};
  std::string steps;
  std::string actual;
  // The counts cover keeping nothing, keeping fewer files than the three that one step deletes,
  // and 10, which equals the number of files the whole script deletes.
  for (int keep : {0, 1, 2, 10}) {
    // Each count starts in a directory of its own, so no generation from the previous count is
    // shifted into its listings.
    platform::test::TempDir keepDir;
    const std::string docs = keepDir.path();
    steps += "keep " + std::to_string(keep) + "\n";
    QELManagerCore manager(docs.c_str(), "", "", "A001", "qel");
    manager.SetUndeleteCount(keep);
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
      MakeDocument(docs + "/" + name + ".qel", {.title = std::string("件") + name});
      steps += std::string("make ") + name + "\n";
    }
    for (const std::string& step : script) {
      steps += step + "\n";
      std::istringstream words(step);
      std::string verb, name;
      words >> verb;
      QELManagerCore::Selection selected;
      while (words >> name) selected.push_back("件" + name);
      // A make step changes the files but adds no listing; only deletes are compared. The step is
      // already in the oracle's input, so both sides work on the same files.
      if (verb == "make") {
        // The read that ended the loop failed at the end of the stream, before it could clear the
        // string, so name still holds the last word: for "make b" it is "b".
        MakeDocument(docs + "/" + name + ".qel", {.title = "件" + name});
        continue;
      }
      EXPECT_TRUE(manager.Delete(selected).empty());
      std::vector<platform::FileInfo> entries;
      ASSERT_TRUE(platform::ListDirectory(docs, "*", entries));
      std::string listing;
      for (const platform::FileInfo& entry : entries)
        listing += (listing.empty() ? "" : " ") + entry.name;
      actual += listing + "\n";
    }
  }
  EXPECT_EQ(actual, RunOracle("generations.py", dir / "steps.txt", steps));
}

TEST_F(ManagerFilesTest, RenameChangesNameAndTitleUnlessTheTitleIsTaken) {
  Make({{.file = "a.qel", .title = "甲"},
        {.file = "b.qel", .title = "乙"},
        {.file = "ro.qel", .title = "唯讀", .readOnly = true}});
  struct Case {
    std::string entry, title, name;
    Texts files;
    std::string title_of;  ///< the file whose title is checked
    std::string expected_title;
    // Left empty where no warning at all is expected.
    std::string message;
  };
  // The cases run in order on one directory, each starting from what the one before left. The
  // first turns a.qel into new.qel with the title 新甲, which is why the following cases select 新甲.
  const Case cases[] = {
      {"甲", "新甲", "new", {"b.qel", "new.qel", "ro.qel"}, "new.qel", "新甲", ""},
      // The file is renamed; the title another document bears is not taken.
      {"新甲",
       "乙",
       "c.qel",
       {"b.qel", "c.qel", "ro.qel"},
       "c.qel",
       "新甲",
       "文卷〔乙〕已存在，\n不允許更改成該內部檔名"},
      {"新甲",
       "丁",
       "../x.qel",
       {"b.qel", "c.qel", "ro.qel"},
       "c.qel",
       "新甲",
       "無法更改文卷外部檔名：\n../x.qel\n不合法的檔名\n檔名中不可包含下列字元\n\\/:*?\"<>"},
      // A name another file has: the name is said; nothing said why.
      {"新甲",
       "丁",
       "b.qel",
       {"b.qel", "c.qel", "ro.qel"},
       "b.qel",
       "乙",
       "無法更改文卷外部檔名：\nb.qel"},
      // A read-only document is left alone, unasked.
      {"*唯讀*唯讀", "戊", "e.qel", {"b.qel", "c.qel", "ro.qel"}, "ro.qel", "唯讀", ""},
  };
  QELManagerCore manager = Manager();
  for (const Case& c : cases) {
    warnings.texts.clear();
    // The callback stands in for the dialog: it overwrites the title and the name, and returning
    // true accepts them.
    manager.Rename({c.entry}, [&](std::string& title, std::string& name) {
      title = c.title;
      name = c.name;
      return true;
    });
    // A name given without an extension gets one: "new" becomes new.qel, while c.qel stays as
    // typed.
    EXPECT_EQ(Names("docs"), c.files) << c.name;
    // Where the new name belongs to another file, that file is the one read. b.qel still bears 乙,
    // which shows that the rename did not replace it.
    EXPECT_EQ(Big5(Title(Doc(c.title_of))), Big5(c.expected_title)) << c.name;
    EXPECT_EQ(B(warnings.texts), c.message.empty() ? B({}) : B({c.message})) << c.name;
  }
}

TEST_F(ManagerFilesTest, CopyUnderANewTitleNeverReplaces) {
  Make({{.file = "a.qel", .title = "甲"}, {.file = "乙.qel", .title = "丙"}});
  QELManagerCore manager = Manager();
  // Makes a callback that gives any document the same title. It keeps just the pointer, so the
  // text must outlive the copy, as a literal does.
  const auto titled = [](const char* text) {
    return [text](const std::string&, std::string& title) {
      title = text;
      return true;
    };
  };
  // The target is the documents' own directory, so the copy needs a file name of its own. It is
  // made from the new title: 丁 gives 丁.qel.
  manager.CopyTo({"甲"}, Docs().c_str(), titled("丁"));
  EXPECT_EQ(Names("docs"), (Texts{"a.qel", "乙.qel", "丁.qel"}));
  EXPECT_EQ(Big5(Title(Doc("丁.qel"))), Big5("丁"));
  EXPECT_TRUE(warnings.texts.empty());

  // A title already borne, and, by file names, a name already taken, are refused.
  manager.CopyTo({"甲"}, Docs().c_str(), titled("丙"));
  // No document bears the title 乙, but a file 乙.qel exists, so the refusal below rests on the file
  // name. The selection switches as well: entries are now file names, a.qel instead of 甲.
  manager.SetUseInternalName(false);
  manager.CopyTo({"a.qel"}, Docs().c_str(), titled("乙"));
  EXPECT_EQ(B(warnings.texts),
            B({"文件<丙>已存在\n請先刪除後再複製", "文件<乙>已存在\n請先刪除後再複製"}));
  EXPECT_EQ(Names("docs"), (Texts{"a.qel", "乙.qel", "丁.qel"}));
  // Its title is still 丙, so the refused copies did not write over it.
  EXPECT_EQ(Big5(Title(Doc("乙.qel"))), Big5("丙"));
}

TEST_F(ManagerFilesTest, CopyAndMoveToAnotherDirectory) {
  Make({{.file = "a.qel", .title = "甲"}, {.file = "b.qel", .title = "乙"}});
  QELManagerCore manager = Manager();
  const std::string target = dir / "backup";
  // Without a callback no new title is asked for, and the copy arrives under its old file name.
  manager.CopyTo({"甲"}, target.c_str(), nullptr);
  manager.MoveTo({"乙"}, target.c_str());
  EXPECT_EQ(Names("docs"), Texts{"a.qel"});
  EXPECT_EQ(Names("backup"), (Texts{"a.qel", "b.qel"}));
  EXPECT_TRUE(manager.CanBackUp());
  // The backup directory is the documents' own, written with a slash at the end. It has to be
  // recognised as the same place, or a backup would copy files onto themselves.
  QELManagerCore same(Docs().c_str(), (Docs() + "/").c_str(), "", "A001", "qel");
  EXPECT_FALSE(same.CanBackUp());
}

TEST_F(ManagerFilesTest, ReadOnlyAndWritableStopAtTheFirstFailure) {
  Make({{.file = "a.qel", .title = "甲"},
        {.file = "b.qel", .title = "乙", .password = "pw"},
        {.file = "c.qel", .title = "丙"}});
  QELManagerCore manager = Manager();
  gTyped = "wrong";
  // 甲 has no password and is changed; the wrong password for 乙 ends the run, so 丙 is not reached
  // although it has none. Delete differs here, as it goes on past a refusal.
  manager.SetReadOnly({"甲", "乙", "丙"}, true);
  EXPECT_TRUE(IsReadOnly(Doc("a.qel").c_str()));
  EXPECT_FALSE(IsReadOnly(Doc("b.qel").c_str()));
  EXPECT_FALSE(IsReadOnly(Doc("c.qel").c_str()));
  // 甲 has been read-only since the first call, so it is selected by the marked entry the list now
  // shows for it.
  manager.SetReadOnly({"丙", "不存在", "*唯讀*甲"}, true);
  EXPECT_TRUE(IsReadOnly(Doc("c.qel").c_str()));
  EXPECT_TRUE(IsReadOnly(Doc("a.qel").c_str()));
  manager.SetReadOnly({"*唯讀*甲", "*唯讀*丙"}, false);
  EXPECT_FALSE(IsReadOnly(Doc("a.qel").c_str()));
  EXPECT_FALSE(IsReadOnly(Doc("c.qel").c_str()));
}

TEST_F(ManagerFilesTest, PasswordAndPrivateBitSetAndRemovedInPlace) {
  Make({{.file = "a.qel", .title = "甲", .password = "old", .readOnly = true},
        {.file = "b.qel", .title = "乙", .fields = {{"主旨", "不動"}}}});
  // Kept whole because removing protection from a document that has none must leave every byte of
  // it as it was.
  const std::string untouched = platform::test::ReadWholeFile(Doc("b.qel"));
  QELManagerCore manager = Manager();
  // Holds what the file said at the last ReadHeader, so the header is read again after each change
  // before anything is checked.
  QELFileData doc;

  gTyped = "old";
  manager.SetProtection({"*唯讀*甲"}, true, "新密碼");
  ASSERT_TRUE(doc.ReadHeader(Doc("a.qel").c_str()));
  EXPECT_TRUE(PasswordMatches(doc.GetPasswordField(), "新密碼"));
  EXPECT_NE(doc.GetAttributes() & QELFileData::kPrivate, 0);
  // The change went into a read-only file, and the file must still be read-only afterwards.
  EXPECT_TRUE(IsReadOnly(Doc("a.qel").c_str()));

  // The current password is asked first; a wrong one changes nothing.
  manager.RemoveProtection({"*唯讀*甲"});
  // gTyped is still "old", which SetProtection has replaced by 新密碼, so the removal was refused.
  // This is the source of the single message expected at the end of the test.
  ASSERT_TRUE(doc.ReadHeader(Doc("a.qel").c_str()));
  EXPECT_TRUE(doc.HasPassword());
  gTyped = "新密碼";
  manager.RemoveProtection({"*唯讀*甲", "乙"});
  ASSERT_TRUE(doc.ReadHeader(Doc("a.qel").c_str()));
  EXPECT_FALSE(doc.HasPassword());
  EXPECT_EQ(doc.GetAttributes() & QELFileData::kPrivate, 0);
  EXPECT_TRUE(IsReadOnly(Doc("a.qel").c_str()));
  EXPECT_EQ(platform::test::ReadWholeFile(Doc("b.qel")), untouched);

  // No working file is left beside the documents.
  manager.SetProtection({"乙"}, false, "");
  EXPECT_EQ(Names("docs"), (Texts{"a.qel", "b.qel"}));
  EXPECT_EQ(B(warnings.texts), B({"密碼不正確"}));
}

TEST_F(ManagerFilesTest, SettingsAndDirectoriesAsTheDialogChangesThem) {
  ASSERT_TRUE(SetSetting("ZVQEL", "UndeleteFileNo", "12"));
  ASSERT_TRUE(SetSetting("SelectFile", "UseInternalName", "0"));
  QELManagerCore manager = Manager("NOD");
  // The stored 12 is cut to 10 on reading, and the -3 below is stored as 0, so the count stays
  // within 0 to 10.
  EXPECT_EQ(manager.GetUndeleteCount(), 10);
  EXPECT_FALSE(manager.UsesInternalName());
  EXPECT_EQ(manager.GetPattern(), "*.nod");
  EXPECT_EQ(Big5(manager.GetKindName()), Big5("樣版"));

  manager.SetUndeleteCount(-3);
  manager.SetUseInternalName(true);
  // Starts at a value the setter does not store, so the 0 found below must have been read from the
  // settings.
  std::int16_t stored = -1;
  ASSERT_TRUE(GetSettingInt("ZVQEL", "UndeleteFileNo", stored));
  EXPECT_EQ(stored, 0);
  bool use = false;
  ASSERT_TRUE(GetSettingBool("SelectFile", "UseInternalName", use));
  EXPECT_TRUE(use);

  // A list naming a directory that does not exist is not taken.
  const std::string both = Docs() + ";" + (dir / "backup");
  // One missing directory refuses the whole list, its existing part included, and the earlier list
  // stays in force.
  EXPECT_FALSE(manager.SetDirectories((Docs() + ";" + (dir / "none")).c_str()));
  EXPECT_EQ(manager.GetDirectories(), Docs());
  EXPECT_TRUE(manager.SetDirectories(both.c_str()));
  EXPECT_EQ(manager.GetDirectories(), both);
}

}  // namespace
