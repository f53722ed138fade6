// What the clerk has in a file that only an import reads is never dropped without a word:
// an imported text whose fields the paper lacks says so as it opens, and a Word document, a
// plain text or a DOS-version document opened from the File menu and closed unsaved opens
// again from the recent files through the same import.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "platform/ui/MessageLoop.h"
#include "shell/DocFileType.h"
#include "shell/tests/WordConverterStandIn.h"
#include "shell/ui/tests/FileMenuFixture.h"

namespace apptest {
namespace {

class ImportedFileTest : public FileMenuFixture {
 protected:
  void SetUp() override {
    FileMenuFixture::SetUp();
    InstallWordConverter(system, "＠主旨\r\n請查照。\r\n");
  }
  /// Closes the active window without saving it (the question is answered No).
  void CloseUnsaved() {
    ASSERT_NE(nullptr, app->GetActiveChild());
    app->GetActiveChild()->CloseLater();
    platform::PumpMessages();
    ASSERT_EQ(nullptr, app->GetActiveChild());
  }
  /// The program ended (its closing steps store the recent files) and started again, as
  /// the clerk does the next day; `meanwhile` runs between the two.
  void Restart(const std::function<void()>& meanwhile = {}) {
    ASSERT_TRUE(app->CanClose());
    app.reset();
    if (meanwhile) meanwhile();
    StartApp(0);
  }
};

// 開啟舊檔 → 一般文字檔 on the sample paper, which has no cell 本文: its sentences, which
// go to 本文, stay in the document, and the clerk is told before anything is saved; so is a
// section whose field the paper lacks, in a plain text, a tagged text (公文文字檔) or a Word
// document. Sections the paper has say nothing.
TEST_F(ImportedFileTest, AnImportWhoseFieldsThePaperLacksSaysSoAsItOpens) {
  const std::string notice =
      "讀入的文字放在下列欄位，但公文用紙中沒有這些欄位：\n%s\n"
      "這些文字保留在文卷中，但不會顯示，也不會印出；"
      "請以「更換基本公文用紙」改用有這些欄位的用紙。";
  const auto naming = [&notice](const char* fields) {
    std::string text = notice;
    text.replace(text.find("%s"), 2, fields);
    return std::vector<std::string>{text};
  };
  const std::string lacking = "＠主旨\r\n請查照。\r\n＠承辦人\r\n科員　李小華\r\n";
  struct Case {
    const char* name;
    int row;  ///< of 文件種類
    const char* file;
    std::string bytes;  ///< the file's; a Word document's text comes from its converter
    std::vector<std::string> boxes;
    const char* field;  ///< holds "請查照。" in the opened document
  };
  const Case cases[] = {
      {"sentences alone", kPlainTextRow, "來文 二.txt", "請查照。\r\n\r\n副本抄送本府秘書處。\r\n",
       naming("本文"), "本文"},
      {"sections the paper has",
       kPlainTextRow,
       "來文 二.txt",
       "＠主旨\r\n請查照。\r\n＠說明\r\n依來函辦理。\r\n",
       {},
       "主旨"},
      {"a section the paper lacks", kPlainTextRow, "來文 二.txt",
       "＠主旨\r\n請查照。\r\n＠備考 一\r\n另案辦理。\r\n", naming("備考 一"), "主旨"},
      {"a tagged text", kTextRow, "來文 三.txt", lacking, naming("承辦人"), "主旨"},
      {"a Word document", kWordRow, "來文 一.doc", "word document", naming("承辦人"), "主旨"},
  };
  InstallWordConverter(system, lacking);
  StartApp(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string opened = documents + "/" + c.file;
    ASSERT_TRUE(WriteWholeFile(opened, c.bytes));
    boxes.clear();
    OpenFromFileMenu(c.row, opened);
    QelEditView* view = ActiveView();
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(FieldText(view->GetDocument(), c.field).substr(0, 8), "請查照。");
    CloseUnsaved();
    EXPECT_EQ(ReadWholeFile(opened), c.bytes);
  }
  EXPECT_FALSE(FileExists((documents + "/來文 二.qel").c_str()));
}

// A file that only an import reads, opened from the File menu and closed before its first
// Save, opens again from the recent files (also after a restart, and from an entry stored
// without its type by the ending of its file) through the same import: its text is in the
// window and the file keeps its bytes.
TEST_F(ImportedFileTest, ARecentFileOnlyAnImportReadsOpensThroughThatImportAgain) {
  struct Case {
    const char* name;
    int row;  ///< of 文件種類
    int type;
    const char* file;
    std::string bytes;
  };
  const Case cases[] = {
      {"Microsoft Word 95/97", kWordRow, DOC_FILE_WORD, "來文 一.doc", "word document"},
      {"一般文字檔", kPlainTextRow, DOC_FILE_PLAIN_TEXT, "來文 二.txt", "＠主旨\r\n請查照。\r\n"},
      {"ZavonDOS版公文文案卷", kDosRow, DOC_FILE_DOS, "舊文 一.ofd",
       DosDocument("主旨", "請查照。")},
  };
  StartApp(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string opened = documents + "/" + c.file;
    ASSERT_TRUE(WriteWholeFile(opened, c.bytes));
    OpenFromFileMenu(c.row, opened);
    CloseUnsaved();
    const auto reopens = [&](const char* when) {
      SCOPED_TRACE(when);
      boxes.clear();
      ChoosePaper();
      EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(kFirstRecentFile));
      QelEditView* view = ActiveView();
      ASSERT_NE(nullptr, view) << (boxes.empty() ? "" : boxes.front());
      EXPECT_EQ(view->GetOpenFileType(), c.type);
      EXPECT_EQ(FieldText(view->GetDocument(), "主旨").substr(0, 8), "請查照。");
      EXPECT_TRUE(boxes.empty()) << boxes.front();
      CloseUnsaved();
      EXPECT_EQ(ReadWholeFile(opened), c.bytes);
    };
    reopens("at once");
    Restart();
    reopens("the next day");
    if (c.type != DOC_FILE_PLAIN_TEXT) {
      // An entry of the kind stored before the types were kept: the ending tells.
      char entry[PathSize] = {};
      ASSERT_TRUE(GetSetting("ZVQEL", "KeepFile0", entry, PathSize));
      Restart([] { ASSERT_TRUE(SetSetting("ZVQEL", "KeepType0", "")); });
      ASSERT_EQ(app->GetRecentFiles().Entry(0), entry);
      reopens("stored without its type");
    }
  }
}

}  // namespace
}  // namespace apptest
