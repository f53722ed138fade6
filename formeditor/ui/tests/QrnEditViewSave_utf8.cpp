// Saving the form: Save with its one previous version, the backup copy and the timed backup, or
// in the type its file came in; Save As as a form, a graphic file (played back into a page
// image) and a field-indicator file (read by crudini); the page as HTML (checked by tidy and a
// browser); and saves that fail or die half-way (a read-only directory, a full disk, a file size
// limit, SIGKILL) leaving the old form.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/StringList.h"
#include "base/ui/FileDescriptionSelector.h"
#include "editor/ui/tests/SaveTestSupport.h"
#include "exchange/tests/HtmlPageChecks.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "platform/ui/FileDialog.h"
#include "render/ImageFormats.h"
#include "render/ImageGDI.h"
#include "shell/DocFileType.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ToolRunner.h"

namespace formeditor_test {
namespace {

using editor_test::SaveDialog;

class QrnEditViewSaveTest : public FormViewTest {
 protected:
  void SetUp() override {
    FormViewTest::SetUp();
    dialogtest::RegisterDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR);
    Set("SelectFile", "UseInternalName", "0");  // the save dialog takes file names
    ASSERT_TRUE(MakeDirectory(backupDirectory.c_str()));
    oldForm = ReadWholeFile(formPath);
  }

  /// The form opened and its first named cell's text replaced: the form is modified.
  void OpenAndEdit(const FormViewRequest& request, const char* utf8 = "新的文字") {
    OpenForm(request);
    TableFrame* cell = nullptr;
    ASSERT_NE(form->GetForm().GetTables().FirstNamedCell(cell), nullptr);
    FillCell(cell, B5(utf8));
    form->CmEndTextEditing();
    ASSERT_TRUE(form->IsModified());
  }
  /// Whether the form file at `path` holds the edit in its first named cell.
  ::testing::AssertionResult SavedWithEdit(const std::string& path, const char* utf8 = "新的文字") {
    QRNFileData saved;
    if (!saved.Load(path.c_str())) return ::testing::AssertionFailure() << path << " unreadable";
    TableFrame* cell = nullptr;
    if (saved.GetTables().FirstNamedCell(cell) == nullptr || CellText(cell) != B5(utf8))
      return ::testing::AssertionFailure() << path << " lacks the edit";
    return ::testing::AssertionSuccess();
  }
  /// The files of the directory that match the pattern.
  static int CountFiles(const std::string& directory, const char* pattern) {
    StringList files;
    ListFiles(directory.c_str(), pattern, files);
    return files.GetCount();
  }
  /// Whether two files hold the same bytes, as cmp says.
  static bool SameBytes(const std::string& a, const std::string& b) {
    return platform::test::RunTool({"cmp", "-s", a, b}) == 0;
  }

  std::string backupDirectory = temp / "backup";
  std::string previousVersion = paperDirectory + "/letter.zv#";
  std::string oldForm;
};

// Save copies the old form to the one previous version (replacing an older, read-only one),
// writes the backup copy as the settings ask, removes the timed backup and clears the flags.
// A form in the backup directory gets no copy there: its one file is the form.
TEST_F(QrnEditViewSaveTest, SaveKeepsOnePreviousVersionAndTheBackupCopy) {
  struct Case {
    const char* name;
    const char* saveBackup2;
    bool inBackupDirectory;
    bool copied;
  };
  const Case cases[] = {
      {"backup copy", "1", false, true},
      {"no backup copy", "0", false, false},
      {"form in the backup directory", "1", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set("ZVTABLE", "SaveBackup2", c.saveBackup2);
    ASSERT_TRUE(WriteWholeFile(formPath, oldForm));
    (void)RemoveFile((backupDirectory + "/letter.qrn").c_str(), true);
    ASSERT_TRUE(WriteWholeFile(previousVersion, "older"));
    ASSERT_TRUE(SetReadOnly(previousVersion.c_str()));
    ASSERT_TRUE(WriteWholeFile(paperDirectory + "/letter.zv@", "timed backup"));
    FormViewRequest request = FormRequest();
    if (c.inBackupDirectory) request.backupDirectory = paperDirectory;
    OpenAndEdit(request);
    EXPECT_EQ(form->GetSettings().saveBackup2, c.copied);
    form->SendMessage(platform::WM_COMMAND, QrnEditView::kFileSave);
    EXPECT_FALSE(form->IsModified());
    EXPECT_FALSE(form->IsChangedSinceSave());
    EXPECT_TRUE(SavedWithEdit(formPath));
    EXPECT_EQ(ReadWholeFile(previousVersion), oldForm);
    EXPECT_EQ(CountFiles(paperDirectory, "*.zv#"), 1);
    EXPECT_FALSE(FileExists((paperDirectory + "/letter.zv@").c_str()));
    EXPECT_EQ(FileExists((backupDirectory + "/letter.qrn").c_str()), c.copied);
    if (c.copied) {
      EXPECT_TRUE(SavedWithEdit(backupDirectory + "/letter.qrn"));
    }
    EXPECT_EQ(CountFiles(paperDirectory, "letter.*"), 2) << "the form and its previous version";
  }
}

// Save As as a graphic or field-indicator file writes that file and leaves the view's file,
// name and flags; as a form the new file becomes the view's, its name the title, the flags
// cleared, and an existing file there keeps its previous version.
TEST_F(QrnEditViewSaveTest, SaveAsWritesEachTypeAndOnlyAFormBecomesTheViews) {
  struct Case {
    int row;
    const char* typed;
    const char* file;
    bool adopted;
  };
  const Case cases[] = {
      {1, "page", "page.zv", false},
      {2, "fields", "fields.frm", false},
      {0, "copy", "copy.qrn", true},
  };
  const std::string directory = paperDirectory;
  ASSERT_TRUE(WriteWholeFile(directory + "/copy.qrn", "old copy"));
  OpenAndEdit(FormRequest());
  const std::string name = form->GetForm().GetName();
  const std::string shown = form->GetDisplayName();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR,
                 SaveDialog(c.typed, c.row));
    if (c.adopted) ExpectMessageBox(B5("已存在，\n是否將之覆蓋？"), platform::IDOK);
    form->SendMessage(platform::WM_COMMAND, QrnEditView::kFileSaveAs);
    const std::string path = directory + "/" + c.file;
    ASSERT_TRUE(FileExists(path.c_str()));
    EXPECT_EQ(form->GetFilePath(), c.adopted ? path : formPath);
    EXPECT_EQ(form->IsModified(), !c.adopted);
    if (!c.adopted) {
      EXPECT_EQ(form->GetForm().GetName(), name);
      EXPECT_EQ(form->GetDisplayName(), shown);
    }
  }
  EXPECT_TRUE(SavedWithEdit(directory + "/copy.qrn"));
  EXPECT_EQ(ReadWholeFile(directory + "/copy.zv#"), "old copy");
  EXPECT_EQ(ReadWholeFile(formPath), oldForm) << "the form's own file is untouched";
}

// Save As and the page as HTML write the file the clerk was asked about: a name typed without
// its extension, in either dialog, gets it and is then asked about by that final name (the
// desktop's dialog asked only about the name as typed); the whole name typed in the desktop's
// dialog was asked about there, and is not asked twice; the form's own file is no question.
// No writes nothing and the old bytes stay.
TEST_F(QrnEditViewSaveTest, SaveAsAndHtmlAskAboutTheFileTheyWriteByItsFinalName) {
  enum Command { kForm, kGraphic, kHtml };
  struct Case {
    const char* name;
    bool desktop;
    Command command;
    const char* typed;
    const char* file;  ///< the file written, there before
    bool asked;        ///< the question after the dialog, naming `file`
    int answer;
  };
  const Case cases[] = {
      {"desktop, form typed bare, No", true, kForm, "copy", "copy.qrn", true, platform::IDCANCEL},
      {"desktop, form typed bare, Yes", true, kForm, "copy", "copy.qrn", true, platform::IDOK},
      {"desktop, form typed whole", true, kForm, "copy.qrn", "copy.qrn", false, platform::IDOK},
      {"own, form typed bare, No", false, kForm, "copy", "copy.qrn", true, platform::IDCANCEL},
      {"desktop, graphic typed bare, No", true, kGraphic, "page", "page.zv", true,
       platform::IDCANCEL},
      {"desktop, HTML typed bare, No", true, kHtml, "page", "page.htm", true, platform::IDCANCEL},
      {"desktop, HTML typed bare, Yes", true, kHtml, "page", "page.htm", true, platform::IDOK},
      {"desktop, HTML typed whole", true, kHtml, "page.htm", "page.htm", false, platform::IDOK},
      {"own, HTML typed bare, Yes", false, kHtml, "page", "page.htm", true, platform::IDOK},
      {"desktop, the form's own file", true, kForm, "letter", "letter.qrn", false, platform::IDOK},
      {"own, the form's own file", false, kForm, "letter", "letter.qrn", false, platform::IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set("ZVOpenSave", "OpenSaveFlag", c.desktop ? "1" : "0");
    ASSERT_TRUE(WriteWholeFile(formPath, oldForm));
    const std::string path = paperDirectory + "/" + c.file;
    if (path != formPath) {
      ASSERT_TRUE(WriteWholeFile(path, "old"));
    }
    const std::string before = ReadWholeFile(path);
    OpenAndEdit(FormRequest());
    if (c.command == kHtml) ExpectMessageBox(B5("由於HTML的限制"), platform::IDYES);
    const int row = c.command == kGraphic ? 1 : 0;
    if (c.desktop) {
      const std::string typed = c.typed;
      platform::FileDialog::SetExecuteHook([typed, row](platform::FileDialog& dialog) {
        dialog.GetData().FileName = dialog.GetData().Directory + "/" + typed;
        dialog.GetData().FilterIndex = row;
        return platform::IDOK;
      });
    } else {
      ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR,
                   SaveDialog(c.typed, row));
    }
    if (c.asked) ExpectMessageBox(ErrorMessage(ERR_ASK_OVERWRITE, c.file), c.answer);
    form->SendMessage(platform::WM_COMMAND,
                      c.command == kHtml ? QrnEditView::kSaveHtml : QrnEditView::kFileSaveAs);
    platform::FileDialog::SetExecuteHook({});
    if (c.answer != platform::IDOK) {
      EXPECT_EQ(ReadWholeFile(path), before);
    } else if (c.command == kForm) {
      EXPECT_TRUE(SavedWithEdit(path));
    } else {
      EXPECT_NE(ReadWholeFile(path), before);
    }
  }
}

// A form whose file is of another type is written back in that type through the dispatch,
// with no previous version; a type the dispatch cannot write fails, said so, and leaves the
// file and the flags.
TEST_F(QrnEditViewSaveTest, AFormOfAnotherTypeIsWrittenBackInIt) {
  struct Case {
    int type;
    bool saved;
  };
  const Case cases[] = {{DOC_FILE_FRAME_LIST, true}, {DOC_FILE_EDI, false}};
  const std::string list = paperDirectory + "/letter.frm";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(WriteWholeFile(list, "old list"));
    FormViewRequest request = FormRequest();
    request.fileType = c.type;
    request.filePath = list;
    OpenAndEdit(request);
    if (!c.saved) ExpectMessageBox("", platform::IDOK);
    EXPECT_EQ(form->Save(), c.saved);
    EXPECT_EQ(form->IsModified(), !c.saved);
    EXPECT_EQ(ReadWholeFile(list) != "old list", c.saved);
    EXPECT_EQ(CountFiles(paperDirectory, "*.zv#"), 0);
    EXPECT_EQ(ReadWholeFile(formPath), oldForm);
    if (c.saved) {
      EXPECT_NE(ReadWholeFile(list).find("FILENAME=letter.qrn"), std::string::npos);
    }
  }
}

// A Save As that cannot write the form shows the error and restores the form's name; the
// view's file, caption and flags stay.
TEST_F(QrnEditViewSaveTest, AFailedSaveAsRestoresTheFormsName) {
  Set("ZVTABLE", "SaveBackup", "0");
  const std::string locked = paperDirectory + "/locked.qrn";
  ASSERT_TRUE(WriteWholeFile(locked, "locked"));
  ASSERT_TRUE(SetReadOnly(locked.c_str()));
  OpenAndEdit(FormRequest());
  const std::string name = form->GetForm().GetName();
  const std::string shown = form->GetDisplayName();
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, SaveDialog("locked", 0));
  ExpectMessageBox(B5("已存在，\n是否將之覆蓋？"), platform::IDOK);
  ExpectMessageBox("", platform::IDOK);  // the writer's error
  EXPECT_FALSE(form->SaveAs());
  EXPECT_EQ(ReadWholeFile(locked), "locked");
  EXPECT_EQ(form->GetForm().GetName(), name);
  EXPECT_EQ(form->GetDisplayName(), shown);
  EXPECT_EQ(form->GetFilePath(), formPath);
  EXPECT_TRUE(form->IsModified());
}

// The field-indicator file read by crudini: the form's file name and its field names.
TEST_F(QrnEditViewSaveTest, TheFieldIndicatorFileReadsBackThroughCrudini) {
  for (const char* tool : {"crudini", "iconv"})
    if (!platform::test::OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
  OpenForm(FormRequest());
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, SaveDialog("fields", 2));
  ASSERT_TRUE(form->SaveAs());
  // The file is Big5, as the callers read it; crudini reads UTF-8.
  const std::string list = temp / "fields.utf8.frm";
  ASSERT_EQ(platform::test::RunToolTo(
                {"iconv", "-f", "CP950", "-t", "UTF-8", paperDirectory + "/fields.frm"}, list),
            0);
  const auto get = [&](const char* key) {
    const std::string out = temp / "crudini.out";
    if (platform::test::RunToolTo({"crudini", "--get", list, "", key}, out) != 0)
      return std::string("?");
    std::string text = ReadWholeFile(out);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  };
  EXPECT_EQ(get("FILENAME"), "letter.qrn");
  TableFrame* cell = nullptr;
  const char* first = form->GetForm().GetTables().FirstNamedCell(cell);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(get("FRAME1"), platform::Big5ToUtf8(first));
  EXPECT_GT(std::stoi(get("FRAMES")), 0);
}

// The graphic file played into a page image gives the pixels the form's page gives.
TEST_F(QrnEditViewSaveTest, TheGraphicFilePlaysBackAsTheFormsPage) {
  LoadImageFormats(nullptr);
  OpenForm(FormRequest());
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, SaveDialog("page", 1));
  ASSERT_TRUE(form->SaveAs());
  const std::string fromView = temp / "view.bmp";
  constexpr int kBmp = 1;  // among the built-in image formats
  ASSERT_TRUE(form->RenderPageImage(kBmp, fromView.c_str(), 60, 1, nullptr, nullptr));
  File record((paperDirectory + "/page.zv").c_str());
  ASSERT_TRUE(record.Open("rb"));
  const std::string fromFile = temp / "file.bmp";
  ImageGDI image;
  ASSERT_TRUE(image.OpenPageFile(&record));
  ASSERT_TRUE(image.BeginPage(kBmp, fromFile.c_str(), 60, 60, 1));
  ASSERT_TRUE(image.PlayAll(nullptr));
  ASSERT_TRUE(image.Finish(nullptr));
  EXPECT_TRUE(SameBytes(fromView, fromFile));
}

// The page as HTML after the question; anything but Yes writes nothing. tidy finds no
// errors in what is written.
TEST_F(QrnEditViewSaveTest, ThePageAsHtmlAfterTheQuestion) {
  OpenForm(FormRequest());
  ExpectMessageBox(B5("由於HTML的限制"), platform::IDNO);
  form->SendMessage(platform::WM_COMMAND, QrnEditView::kSaveHtml);
  ExpectMessageBox(B5("由於HTML的限制"), platform::IDYES);
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, SaveDialog("page", 0));
  form->SendMessage(platform::WM_COMMAND, QrnEditView::kSaveHtml);
  const std::string page = paperDirectory + "/page.htm";
  ASSERT_TRUE(FileExists(page.c_str()));
  EXPECT_FALSE(form->IsModified());
  if (!platform::test::OnPath("tidy")) GTEST_SKIP() << "tidy is not installed";
  const auto tidy = platform::test::RunToolCapturing({"/usr/bin/tidy", "-e", "-q", page});
  EXPECT_NE(tidy.status, 2) << tidy.err;
  EXPECT_EQ(tidy.err.find("Error:"), std::string::npos) << tidy.err;
  // A browser builds from the page the grid of tables and cells the markup holds.
  if (!platform::test::OnPath("chromium")) GTEST_SKIP() << "chromium is not installed";
  std::vector<std::string> dump = exchange_test::Browser(temp / "profile");
  dump.insert(dump.end(), {"--dump-dom", "file://" + page});
  platform::test::ToolOptions options;
  options.timeoutSeconds = 60;
  const platform::test::ToolRun browser = platform::test::RunToolCapturing(dump, options);
  ASSERT_EQ(browser.status, 0) << browser.err;
  const std::string grid = exchange_test::GridOf(ReadWholeFile(page));
  EXPECT_NE(grid.find("td"), std::string::npos) << "the form's cells are in the page";
  EXPECT_EQ(exchange_test::GridOf(browser.out), grid);
}

// An untitled form's first Save goes to Save As into the table directory; once saved its
// timed backup is gone, the file is the view's and the flags are cleared.
TEST_F(QrnEditViewSaveTest, AnUntitledFormSavedLosesItsTimedBackup) {
  FormViewRequest request = FormRequest();
  request.filePath.clear();  // the sample's content as a new form
  OpenAndEdit(request);
  ASSERT_TRUE(form->WriteTimedBackup());
  const std::string backup = form->TimedBackupFile();
  ASSERT_TRUE(FileExists(backup.c_str()));
  ASSERT_EQ(backup.rfind(".zv@"), backup.size() - 4) << backup;
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, SaveDialog("draft", 0));
  form->SendMessage(platform::WM_COMMAND, QrnEditView::kFileSave);
  const std::string path = paperDirectory + "/draft.qrn";
  EXPECT_EQ(form->GetFilePath(), path);
  EXPECT_FALSE(form->IsModified());
  EXPECT_FALSE(form->IsChangedSinceSave());
  EXPECT_FALSE(FileExists(backup.c_str()));
  EXPECT_TRUE(SavedWithEdit(path));
  EXPECT_EQ(CountFiles(paperDirectory, "*.zv@"), 0);
}

// Closing an edited untitled form with Yes asks for its name; Cancel there keeps the window
// and the edits, a name saves the form and lets the window close.
TEST_F(QrnEditViewSaveTest, ClosingAnUntitledFormAsksForItsName) {
  FormViewRequest request = FormRequest();
  request.filePath.clear();
  OpenAndEdit(request);
  ExpectMessageBox(B5("資料修改後尚未存檔"), platform::IDYES);
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, {});  // cancelled
  EXPECT_FALSE(form->CanClose());
  EXPECT_TRUE(form->IsModified());
  ExpectMessageBox(B5("資料修改後尚未存檔"), platform::IDYES);
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, SaveDialog("closed", 0));
  EXPECT_TRUE(form->CanClose());
  EXPECT_TRUE(SavedWithEdit(paperDirectory + "/closed.qrn"));
}

// A save that fails leaves the form file as it was, the view's path and its flags, with and
// without the previous version: a read-only directory, a full disk, a file size limit. Each
// runs in a child with its own mounts, so the parent's directory is never broken.
TEST_F(QrnEditViewSaveTest, AFailedSaveLeavesTheFormItsPathAndFlags) {
  enum class Fault { kReadOnly, kFullDisk, kSizeLimit };
  struct Case {
    const char* name;
    Fault fault;
    const char* saveBackup;
  };
  const Case cases[] = {
      {"read-only directory", Fault::kReadOnly, "1"},
      {"read-only directory, no previous version", Fault::kReadOnly, "0"},
      {"full disk", Fault::kFullDisk, "1"},
      {"full disk, no previous version", Fault::kFullDisk, "0"},
      {"file size limit", Fault::kSizeLimit, "1"},
      {"file size limit, no previous version", Fault::kSizeLimit, "0"},
  };
  // The disk holds the old form and one page more: the new one cannot be written beside it.
  constexpr long kPage = 4096;
  const long fullDisk = (static_cast<long>(oldForm.size()) + kPage - 1) / kPage * kPage + kPage;
  ASSERT_GT(oldForm.size(), 2000u);  // beyond the size limit
  const auto breakDirectory = [&](Fault fault) {
    if (fault == Fault::kSizeLimit) return platform::test::LimitFileSize(2000);
    if (!platform::test::MountSmallTmpfs(paperDirectory,
                                         fault == Fault::kFullDisk ? fullDisk : 1 << 20) ||
        !WriteWholeFile(formPath, oldForm))
      return false;
    return fault == Fault::kFullDisk || platform::test::RemountReadOnly(paperDirectory);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set("ZVTABLE", "SaveBackup", c.saveBackup);
    OpenAndEdit(FormRequest());
    const int status = platform::test::RunInChild([&] {
      if (!breakDirectory(c.fault)) return 100;
      platform::SetMessageBoxHook([](std::string_view, std::string_view, unsigned) { return 1; });
      int wrong = form->Save() ? 1 : 0;
      if (ReadWholeFile(formPath) != oldForm) wrong |= 2;
      if (!form->IsModified()) wrong |= 4;
      if (form->GetFilePath() != formPath) wrong |= 8;
      return wrong;
    });
    if (status == 100) {
      std::printf("%s: the directory could not be broken here\n", c.name);
      continue;
    }
    EXPECT_EQ(status, 0) << "1 saved, 2 the form changed, 4 unmodified, 8 another path";
  }
}

// A save in a child dies half-way, killed at some moment or stopped by the file size limit:
// the form's name holds the old form (as cmp says) or the new one, and once it is the new
// one, the previous version holds the old bytes.
TEST_F(QrnEditViewSaveTest, ASaveThatDiesHalfWayLeavesTheOldOrTheNewForm) {
  OpenAndEdit(FormRequest());
  const std::string oldCopy = temp / "old.qrn";
  ASSERT_TRUE(WriteWholeFile(oldCopy, oldForm));
  ASSERT_GT(oldForm.size(), 2000u);  // every limit stops the form's write
  for (const editor_test::SaveDeath& death : editor_test::SaveDeaths()) {
    SCOPED_TRACE(death.name);
    ASSERT_TRUE(WriteWholeFile(formPath, oldForm));
    (void)RemoveFile(previousVersion.c_str(), true);
    const int status = editor_test::RunDyingSave(death, [&] { return form->Save(); });
    if (death.killAfterMicroseconds < 0) {
      EXPECT_EQ(status, editor_test::ExpectedDeathStatus(death));
    }
    const bool isOld = SameBytes(formPath, oldCopy);
    if (death.outcome != editor_test::SaveOutcome::kEither) {
      EXPECT_EQ(!isOld, death.outcome == editor_test::SaveOutcome::kNew);
    }
    if (isOld) continue;
    EXPECT_TRUE(SavedWithEdit(formPath));
    EXPECT_TRUE(SameBytes(previousVersion, oldCopy));
  }
}

}  // namespace
}  // namespace formeditor_test
