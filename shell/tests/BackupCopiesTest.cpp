// Bringing back and removing the editors' backup copies by title.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/ReplaceQuestion.h"
#include "docfile/QRNFileData.h"
#include "shell/BackupCopies.h"
#include "shell/tests/ManagerDocuments.h"
#include "testsupport/Big5Print.h"

namespace {

class BackupCopiesTest : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    ASSERT_TRUE(platform::MakeDirectory(dir / "forms"));
    prompts.askOkCancel = [this](const char* text) {
      asked.push_back(text);
      const auto answer = answers.find(text);
      return answer == answers.end() || answer->second;
    };
    prompts.warn = [this](const char* text) { warned.push_back(text); };
  }
  void Document(const std::string& name, const char* title) { MakeTitled(name, title); }
  void Form(const std::string& name, const char* title) {
    MakeForm(dir / ("forms/" + name), title);
  }
  // Keeps the header with its title and drops the rest.
  static void Truncate(const std::string& path, std::size_t size) {
    std::string bytes;
    {
      std::ifstream in(path, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, size);
  }
  std::string Title(const std::string& path) const {
    char title[DocumentTitleSize];
    ReadDocumentTitle(path.c_str(), title);
    return title;
  }
  std::vector<BackupSide> Sides(std::vector<std::string> documents,
                                std::vector<std::string> forms) const {
    return {{false, Docs(), std::move(documents)}, {true, dir / "forms", std::move(forms)}};
  }
  /// The question before the file is replaced: its name and the title it holds.
  std::string Overwrite(const char* name) const { return ReplaceQuestionText(Doc(name)); }

  BackupPrompts prompts;
  std::map<std::string, bool> answers;  // unlisted questions are answered with OK
  std::vector<std::string> asked;
  std::vector<std::string> warned;
};

TEST(BackupPatternTest, KindsAndSides) {
  EXPECT_STREQ(BackupPattern(BackupKind::Timed, false), "*.QE@");
  EXPECT_STREQ(BackupPattern(BackupKind::Timed, true), "*.ZV@");
  EXPECT_STREQ(BackupPattern(BackupKind::AtSaving, false), "*.QE#");
  EXPECT_STREQ(BackupPattern(BackupKind::AtSaving, true), "*.ZV#");
}

TEST_F(BackupCopiesTest, RestoringAsksBeforeReplacingAndGoesOnPastFailures) {
  Document("main.qel", "甲案");
  Document("a.qe@", "甲案");  // its document bears the title under another name
  Document("b.qe@", "乙案");  // no document: becomes b.QEL
  Document("c.qel", "別案");  // a document of the backup's name with another title
  Document("c.qe@", "丙案");
  Document("d.qe@", "丁案");  // does not load
  Truncate(Doc("d.qe@"), 300);
  Document("e.qe@", "戊案");  // its target name is taken by a directory: the copy fails
  ASSERT_TRUE(platform::MakeDirectory(Doc("e.QEL")));
  Document("x.qe#", "己案");  // another kind
  Form("f.zv@", "人事表");
  answers[Overwrite("c.QEL")] = false;
  const std::string before = Title(Doc("c.qel"));

  const auto sides = Sides({"甲案", "乙案", "丙案", "丁案", "戊案", "己案", "消失案"}, {"人事表"});
  EXPECT_EQ(RestoreBackups(BackupKind::Timed, sides, prompts), 3);

  std::vector<Big5> questions(asked.begin(), asked.end());
  EXPECT_EQ(questions,
            (std::vector<Big5>{Big5("檔案：<main.qel>（內部檔名：甲案）已存在，\n是否將之覆蓋？"),
                               Big5("檔案：<c.QEL>（內部檔名：別案）已存在，\n是否將之覆蓋？")}));
  std::vector<Big5> warnings(warned.begin(), warned.end());
  EXPECT_EQ(warnings,
            (std::vector<Big5>{Big5("文件<丁案>的資料內容有誤"), Big5("無法拷貝檔案：\n戊案"),
                               Big5("選定的檔案已取回完畢")}));
  // Brought back and gone: onto the document of the title, beside the backup, a form.
  EXPECT_EQ(Big5(Title(Doc("main.qel"))), Big5("甲案"));
  EXPECT_EQ(Big5(Title(Doc("b.QEL"))), Big5("乙案"));
  QELFileData restored;
  EXPECT_TRUE(restored.Load(Doc("b.QEL").c_str(), false)) << Big5(GetErrorText()).bytes;
  QRNFileData form;
  EXPECT_TRUE(form.Load((dir / "forms/f.QRN").c_str())) << Big5(GetErrorText()).bytes;
  EXPECT_EQ(Names("forms"), std::vector<std::string>{"f.QRN"});
  // Refused, broken and failed backups stay, and so does the other document.
  EXPECT_EQ(Big5(Title(Doc("c.qel"))), Big5(before));
  EXPECT_EQ(Names("docs"), (std::vector<std::string>{"b.QEL", "c.qe@", "c.qel", "d.qe@", "e.QEL",
                                                     "e.qe@", "main.qel", "x.qe#"}));
}

TEST_F(BackupCopiesTest, NothingBroughtBackShowsNoCompletion) {
  Document("a.qe#", "甲案");
  Document("a.qel", "別案");
  answers[Overwrite("a.QEL")] = false;
  EXPECT_EQ(RestoreBackups(BackupKind::AtSaving, Sides({"甲案"}, {}), prompts), 0);
  EXPECT_TRUE(warned.empty());
  EXPECT_TRUE(platform::PathExists(Doc("a.qe#")));
}

TEST_F(BackupCopiesTest, DeletingAsksOnceAndRemovesTheSelectedBackupsOfTheKind) {
  Document("a.qe#", "甲案");
  Document("b.qe#", "乙案");
  Document("a.qe@", "甲案");  // the other kind stays
  Form("f.zv#", "人事表");
  const auto sides = Sides({"甲案", "消失案"}, {"人事表"});
  answers["確定刪除所有選擇之備份檔"] = false;
  EXPECT_EQ(DeleteBackups(BackupKind::AtSaving, sides, prompts), 0);
  EXPECT_EQ(Names("docs").size(), 3u);
  answers.clear();
  EXPECT_EQ(DeleteBackups(BackupKind::AtSaving, sides, prompts), 2);
  EXPECT_EQ(Names("docs"), (std::vector<std::string>{"a.qe@", "b.qe#"}));
  EXPECT_TRUE(Names("forms").empty());
  ASSERT_FALSE(warned.empty());
  EXPECT_EQ(Big5(warned.back()), Big5("選定的檔案已刪除完畢"));
}

}  // namespace
