// Save of a document opened from a file of another format: a file that Save cannot write
// whole in its own format (a Word document, a plain text, a Notes text, a DOS-version
// document, an exchange-failure list) keeps its bytes, and the letter goes to the document
// file of the same name beside it; opened from the File menu by the clerk, and imported for
// an outside caller's request, whose hand-back names that document file.
#include <gtest/gtest.h>

#include <string>

#include "base/FileUtil.h"
#include "base/PathName.h"
#include "docfile/QELFileData.h"
#include "editor/HandBackFiles.h"
#include "editor/ui/QelEditView.h"
#include "platform/ui/MessageLoop.h"
#include "shell/RecentFileTarget.h"
#include "shell/RunContext.h"
#include "shell/tests/WordConverterStandIn.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/QelMDIClient.h"
#include "shell/ui/tests/FileMenuFixture.h"
#include "shell/ui/tests/UserActions.h"

namespace apptest {
namespace {

class OpenedFileSaveTest : public FileMenuFixture {
 protected:
  void SetUp() override {
    FileMenuFixture::SetUp();
    InstallWordConverter(system, "＠主旨\r\n請查照。\r\n");
  }
};

// Each kind of file the File menu opens, saved twice with Ctrl+S as the clerk saves it. A file
// whose format Save cannot write whole keeps its bytes; the letter is written as the document
// file beside it, which the window takes as its own (its path, its title, and the entry of
// the recent-file list it leaves); the tagged text, which Save writes whole, is written back.
TEST_F(OpenedFileSaveTest, SaveLeavesAFileItCannotWriteWholeAndTakesTheDocumentFileBesideIt) {
  struct Case {
    const char* name;
    int kind;  ///< the row of 文件種類
    const char* file;
    std::string bytes;
    const char* field;  ///< the field the text "請查照。" is read into
    bool writtenBack;   ///< the file is written again, in its own format
  };
  const Case cases[] = {
      {"Microsoft Word 95/97", 5, "來文 一.doc", "word document", "主旨", false},
      // In sections, whose fields the sample paper has (its sentences alone would go to 本文,
      // which it lacks, and the open would say so).
      {"一般文字檔", 4, "便條 一.txt", "＠主旨\r\n請查照。\r\n", "主旨", false},
      {"公文文字檔 of Notes text", 3, "筆記 一.txt", "SUBJECT:  請查照。\r\n", "主旨", false},
      {"ZavonDOS版公文文案卷", 11, "舊文 一.ofd", DosDocument("主旨", "請查照。"), "主旨", false},
      {"公文文字檔 of tagged text", 3, "文字 一.txt", "＠主旨\r\n請查照。\r\n", "主旨", true},
  };
  StartApp(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string opened = documents + "/" + c.file;
    const std::string letter = PathWithExtension(opened, "qel");
    ASSERT_TRUE(WriteWholeFile(opened, c.bytes));
    OpenFromFileMenu(c.kind, opened);
    QelEditView* view = ActiveView();
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(steps.empty());
    for (int save = 1; save <= 2; ++save) {
      SCOPED_TRACE(save);
      PressCtrlLetter(*view, 'S');
      EXPECT_FALSE(view->IsModified());
      EXPECT_EQ(c.writtenBack, ReadWholeFile(opened) != c.bytes);
      EXPECT_EQ(Field(letter, c.field).substr(0, 8), "請查照。");
      EXPECT_EQ(c.writtenBack ? opened : letter, view->GetDocumentPath());
    }
    app->GetActiveChild()->CloseLater();
    platform::PumpMessages();
    const RecentFileTarget again = FindRecentFile(app->GetRecentFiles().Entry(0));
    EXPECT_EQ(c.writtenBack ? opened : letter, again.path);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    boxes.clear();
  }
}

// An outside caller's request imports its file for editing and saves it as its window closes
// (AUTO_SAVE=1). The caller's Word document or exchange-failure list keeps its bytes whatever
// format the request writes back in; the document file beside it is written, a Word document
// still as the reply (kind 1) the caller uploads, and the hand-back names it. An output file
// of its own takes the exchange text, as the request asks.
TEST_F(OpenedFileSaveTest, ARequestsSaveLeavesTheCallersFileAndHandsBackTheDocumentFile) {
  // An exchange-failure list of one unit: the head, the count and the unit's record.
  std::string unit(155, ' ');
  unit.replace(0, 7, "1甲機關");
  unit[61] = 'Y';
  const std::string failureList = "1       " + std::string("  1  ") + unit;
  struct Case {
    const char* name;
    const char* in;  ///< IN_FILE (IN_FORMAT=13), in the documents folder
    std::string bytes;
    const char* out;  ///< OUT_FILE, in the documents folder
    int outFormat;
    int kind;  ///< of the document file written
  };
  const Case cases[] = {
      {"Word written back as exchange text", "來文 一.doc", "word document", "來文 一.doc", 13, 1},
      {"Word written back as a document", "來文 一.doc", "word document", "來文 一.doc", 0, 1},
      {"exchange-failure list", "清單 一.odm", failureList, "清單 一.odm", 13, 0},
      {"Word with an output file", "來文 一.doc", "word document", "回覆 一.txt", 13, 1},
  };
  const std::string request = dir / "edit.par";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string in = documents + "/" + c.in;
    const std::string out = documents + "/" + c.out;
    const std::string letter = PathWithExtension(out, "qel");
    ASSERT_TRUE(WriteWholeFile(in, c.bytes));
    ASSERT_TRUE(WriteWholeFile(request, "IN_FILE=" + in + "\r\nIN_FORMAT=13\r\nOUT_FILE=" + out +
                                            "\r\nOUT_FORMAT=" + std::to_string(c.outFormat) +
                                            "\r\nEXECUTE=2\r\nAUTO_SAVE=1\r\nUSE_PAPER=" +
                                            paperHeader + "\r\n[DOCUMENT]\r\n"));
    OpenRequest(request);
    ASSERT_NE(nullptr, ActiveView());
    app->GetActiveChild()->CloseLater();
    platform::PumpMessages();
    ASSERT_EQ(nullptr, app->GetActiveChild());
    EXPECT_EQ(ReadWholeFile(in), c.bytes);
    QELFileData saved;
    EXPECT_TRUE(saved.Load(letter.c_str(), false));
    EXPECT_EQ(saved.GetKind(), c.kind);
    EXPECT_NE(ReadWholeFile(request).find("[DOCUMENT]\r\nMAINFILE=" + letter + "\r\n"),
              std::string::npos)
        << ReadWholeFile(request);
    if (in != out) {
      EXPECT_EQ(ReadWholeFile(out).substr(0, 8), "[TEXT]\r\n");
    }
    for (const std::string& written : {in, out, letter})
      static_cast<void>(RemoveFile(written.c_str(), true));
  }
}

}  // namespace
}  // namespace apptest
