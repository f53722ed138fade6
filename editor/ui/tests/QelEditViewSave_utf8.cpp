// Saving from the document view: Save with its previous version, backup copy and timed
// backup, the imported and template documents, Save As in every format through either file
// dialog, a save that dies half-way (killed, or out of file size) leaving the old file, a
// save on a full disk, and the view and its printed page after Save As against the saved
// file opened again.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/ui/FileDescriptionSelector.h"
#include "content/TableFrame.h"
#include "dialogs/ui/QELInfo2Selector.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "editor/CommandIds.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/PageMouse.h"
#include "editor/ui/tests/SaveTestSupport.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "render/ImageFormats.h"
#include "shell/DocumentFileDispatch.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"

namespace editor_test {
namespace {

class QelEditViewSaveTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    dialogtest::RegisterDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR);
    dialogtest::RegisterDialog(QELInfo2Selector::IDD_QEL_INFO2);
    ASSERT_TRUE(MakeDirectory(savedDirectory.c_str()));
    ASSERT_TRUE(MakeDirectory(backupDirectory.c_str()));
  }
  void TearDown() override {
    platform::FileDialog::SetExecuteHook({});
    EditViewTest::TearDown();
  }

  /// The sample letter written as `path` in `type`, then opened from there.
  EditViewRequest LetterSavedAs(const std::string& path, int type) {
    OpenView(SampleLetterRequest());
    EXPECT_TRUE(ExportDocumentFile(view->GetDocument(), type, path.c_str(), false, path.c_str()));
    CloseFrame();
    EditViewRequest request = SampleLetterRequest();
    request.openFileType = request.saveBackType = type;
    request.sourcePath = request.documentPath = path;
    if (type == DOC_FILE_QEL) request.paperListPath.clear();  // the file holds its papers
    request.backupDirectories = backupDirectory;
    return request;
  }
  void CloseFrame() {
    frame.reset();
    frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
    ASSERT_TRUE(frame->Create());
    view = nullptr;
  }
  /// The XML writer's field map and document type definitions, from the shipped files.
  void ShipXmlDefinitions() {
    const std::string shipped = std::string(ZV_SOURCE_DIR) + "/data";
    StringList files;
    ListFiles(shipped.c_str(), "*.dtd", files);
    ASSERT_TRUE(files.Add("dtddi.nam"));
    for (std::int32_t i = 0; i < files.GetCount(); ++i) {
      const std::string name = files.GetAt(i);
      ASSERT_TRUE(
          CopyFileTo((shipped + "/" + name).c_str(), (systemDirectory + "/" + name).c_str()));
    }
  }
  /// A typed edit at the start of the first field: the document is modified.
  void Edit(const char* utf8) {
    view->CmEditText();
    ASSERT_NE(view->GetCaretStream(), nullptr);
    editedField = static_cast<LinkTextStream*>(view->GetCaretStream())->GetName();
    view->InsertTextAtCaret(B5(utf8).c_str());
    view->CmEndTextEditing();
    ASSERT_TRUE(view->IsModified());
  }
  /// The text of the edited field in the document file at `path`.
  std::string SavedField(const std::string& path) {
    QELFileData saved;
    if (!saved.Load(path.c_str(), false)) return "<unreadable>";
    char text[2048] = {};
    saved.GetFixedText(editedField.c_str(), text, sizeof text);
    return text;
  }
  /// Whether the edited field of the file at `path` begins with the text.
  ::testing::AssertionResult SavedWithEdit(const std::string& path, const char* utf8) {
    const std::string text = SavedField(path);
    if (text.rfind(B5(utf8), 0) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << ": " << platform::Big5ToUtf8(text);
  }

  std::string savedDirectory = temp / "saved";
  std::string backupDirectory = temp / "backup";
  std::string savedLetter = savedDirectory + "/letter.qel";
  std::string editedField;  ///< Big5
};

// Save keeps the old file's bytes as .qe#, writes the backup copy, removes the timed backup
// and clears the flags; the file reads back with the edit.
TEST_F(QelEditViewSaveTest, SaveKeepsThePreviousVersionAndTheBackupCopy) {
  Set("ZVQEL", "SaveBackup2", "1");
  OpenView(LetterSavedAs(savedLetter, DOC_FILE_QEL));
  const std::string before = ReadWholeFile(savedLetter);
  ASSERT_TRUE(WriteWholeFile(savedDirectory + "/letter.qe@", "an older timed backup"));
  // An older previous version that kept the read-only mode of its document.
  ASSERT_TRUE(WriteWholeFile(savedDirectory + "/letter.qe#", "older"));
  ASSERT_TRUE(SetReadOnly((savedDirectory + "/letter.qe#").c_str()));
  Edit("新");
  view->SendMessage(platform::WM_COMMAND, QelEditView::kFileSave);
  EXPECT_FALSE(view->IsModified());
  EXPECT_FALSE(view->IsChangedInBackup());
  EXPECT_EQ(ReadWholeFile(savedDirectory + "/letter.qe#"), before);
  EXPECT_FALSE(FileExists((savedDirectory + "/letter.qe@").c_str()));
  EXPECT_TRUE(SavedWithEdit(savedLetter, "新"));
  EXPECT_TRUE(SavedWithEdit(backupDirectory + "/letter.qel", "新"));
}

// The backup copy replaces the document's own earlier copy without a word; a file of its name
// in the backup directory that holds another document is asked about by its name and title:
// Cancel keeps it and leaves out the copy, the save itself goes on.
TEST_F(QelEditViewSaveTest, TheBackupCopyAsksBeforeItReplacesAnotherDocument) {
  Set("ZVQEL", "SaveBackup2", "1");
  OpenView(LetterSavedAs(savedLetter, DOC_FILE_QEL));
  const std::string copy = backupDirectory + "/letter.qel";
  std::string another("ZAVON\0\0\0\0\0\0\0", 12);
  another += B5("其他公文丙");
  another.resize(12 + 80, '\0');
  another += "another folder's letter";
  for (const int answer : {int{platform::IDCANCEL}, int{platform::IDOK}, -1}) {
    SCOPED_TRACE(answer);
    if (answer != -1) {
      ASSERT_TRUE(WriteWholeFile(copy, another));
      ExpectMessageBox(B5("檔案：<letter.qel>（內部檔名：其他公文丙）已存在"), answer);
    }  // -1: the copy is the document's own from the save before, replaced unasked
    Edit("新");
    view->SendMessage(platform::WM_COMMAND, QelEditView::kFileSave);
    EXPECT_FALSE(view->IsModified());
    EXPECT_TRUE(SavedWithEdit(savedLetter, "新"));
    EXPECT_EQ(ReadWholeFile(copy) == another, answer == platform::IDCANCEL);
  }
  EXPECT_TRUE(SavedWithEdit(copy, "新新"));
}

// A save that cannot replace the file says so and leaves the file and the flag: the check of
// the target comes before the file is touched.
TEST_F(QelEditViewSaveTest, AFailedSaveLeavesTheOldFileAndTheModifiedFlag) {
  OpenView(LetterSavedAs(savedLetter, DOC_FILE_QEL));
  const std::string before = ReadWholeFile(savedLetter);
  Edit("新");
  ASSERT_TRUE(SetReadOnly(savedLetter.c_str()));
  ExpectMessageBox("", platform::IDOK);  // the writer's error
  EXPECT_FALSE(view->PerformSave());
  EXPECT_TRUE(view->IsModified());
  EXPECT_EQ(ReadWholeFile(savedLetter), before);
}

// An imported document is written as <base>.qel and in its own format; only when both
// succeed is it saved. A template goes through the template writer alone: no previous
// version and no backup copy.
TEST_F(QelEditViewSaveTest, ImportedAndTemplateDocumentsWriteTheirOwnFormats) {
  PassNotices(B5("沒有這些欄位，其文字未寫入"));  // what EDI has no place for: named, not asked
  Set("ZVQEL", "SaveBackup2", "1");
  struct Case {
    const char* name;
    std::string path;
    int type;
    bool breakOwnFormat;
    bool saved;
    std::string qelWritten;  ///< the document file the save writes, empty for none
  };
  const std::string edi = savedDirectory + "/letter.edi";
  const std::string nod = savedDirectory + "/letter.nod";
  const Case cases[] = {
      {"edi", edi, DOC_FILE_EDI, false, true, savedDirectory + "/letter.qel"},
      {"edi that cannot be written back", edi, DOC_FILE_EDI, true, false,
       savedDirectory + "/letter.qel"},
      {"template", nod, DOC_FILE_TEMPLATE, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenView(LetterSavedAs(c.path, c.type));
    Edit("新");
    const std::string before = ReadWholeFile(c.path);
    if (c.breakOwnFormat) {
      ASSERT_TRUE(SetReadOnly(c.path.c_str()));
      ExpectMessageBox("", platform::IDOK);
    }
    EXPECT_EQ(view->PerformSave(), c.saved);
    EXPECT_EQ(view->IsModified(), !c.saved);
    EXPECT_EQ(ReadWholeFile(c.path) != before, c.saved);
    if (!c.qelWritten.empty()) {
      EXPECT_TRUE(SavedWithEdit(c.qelWritten, "新"));
    } else {
      EXPECT_FALSE(FileExists((savedDirectory + "/letter.qe#").c_str()));
      EXPECT_FALSE(FileExists((backupDirectory + "/letter.nod").c_str()));
    }
    if (c.breakOwnFormat) {
      ASSERT_TRUE(SetWritable(c.path.c_str()));
    }
    for (const char* name : {"letter.qel", "letter.qe#"})
      (void)RemoveFile((savedDirectory + "/" + name).c_str(), true);
    CloseFrame();
  }
}

// Save As through the program's own dialog and through the desktop's: the format chosen
// gives the extension; a text format becomes the view's file, an exchange format does not.
TEST_F(QelEditViewSaveTest, SaveAsWritesEachFormatThroughEitherDialog) {
  PassNotices(B5("沒有這些欄位，其文字未寫入"));  // what EDI has no place for: named, not asked
  Set("ZVQEL", "TransReqQELInfo", "0");
  ShipXmlDefinitions();
  struct Case {
    int row;
    const char* file;
    bool adopted;
  };
  const Case cases[] = {
      {0, "a.qel", true}, {1, "a.nod", true},  {2, "a.txt", true},
      {3, "b.txt", true}, {5, "a.edi", false}, {10, "a.di", false},
  };
  for (const bool desktop : {false, true}) {
    Set("ZVOpenSave", "OpenSaveFlag", desktop ? "1" : "0");
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.file) + (desktop ? " desktop" : " own"));
      const std::string directory = temp / (desktop ? "desktop" : "own");
      ASSERT_TRUE(MakeDirectory(directory.c_str()));
      EditViewRequest request = SampleLetterRequest();
      request.documentDirectories = directory;
      OpenView(request);
      std::string base = c.file;
      base.erase(base.find('.'));
      if (desktop) {
        platform::FileDialog::SetExecuteHook([&](platform::FileDialog& dialog) {
          EXPECT_EQ(dialog.GetKind(), platform::FileDialog::Kind::Save);
          dialog.GetData().FileName = directory + "/" + base;
          dialog.GetData().FilterIndex = c.row;
          return platform::IDOK;
        });
      } else {
        ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR,
                     SaveDialog(base, c.row));
      }
      view->SendMessage(platform::WM_COMMAND, QelEditView::kFileSaveAs);
      const std::string path = directory + "/" + c.file;
      EXPECT_TRUE(FileExists(path.c_str()));
      EXPECT_EQ(view->GetDocumentPath() == path, c.adopted) << view->GetDocumentPath();
      CloseFrame();
    }
  }
}

// An existing file: the program's own dialog is followed by the overwrite question, whose
// Cancel writes nothing; the desktop's dialog asked already, so Save As asks nothing more.
// With TransReqQELInfo the kind dialog comes first for an exchange format: Cancel ends, OK
// goes on.
TEST_F(QelEditViewSaveTest, SaveAsAsksBeforeOverwritingOnlyWithItsOwnDialog) {
  PassNotices(B5("沒有這些欄位，其文字未寫入"));  // what EDI has no place for: named, not asked
  const std::string path = documentDirectory() + "/a.qel";
  ASSERT_TRUE(WriteWholeFile(path, "old"));
  OpenView(SampleLetterRequest());
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, SaveDialog("a", 0));
  ExpectMessageBox(B5("已存在，\n是否將之覆蓋？"), platform::IDCANCEL);
  view->CmFileSaveAs();
  EXPECT_EQ(ReadWholeFile(path), "old");

  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, SaveDialog("a", 5));
  ExpectDialog(QELInfo2Selector::IDD_QEL_INFO2, {});  // cancelled
  view->CmFileSaveAs();
  EXPECT_FALSE(FileExists((documentDirectory() + "/a.edi").c_str()));
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, SaveDialog("a", 5));
  ExpectDialog(QELInfo2Selector::IDD_QEL_INFO2,
               [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  view->CmFileSaveAs();
  EXPECT_TRUE(FileExists((documentDirectory() + "/a.edi").c_str()));

  Set("ZVOpenSave", "OpenSaveFlag", "1");
  platform::FileDialog::SetExecuteHook([&](platform::FileDialog& dialog) {
    dialog.GetData().FileName = path;
    dialog.GetData().FilterIndex = 0;
    return platform::IDOK;
  });
  view->CmFileSaveAs();
  EXPECT_NE(ReadWholeFile(path), "old");
  EXPECT_EQ(ReadWholeFile(documentDirectory() + "/a.qe#"), "old");
  EXPECT_EQ(view->GetDocumentPath(), path);
  // The text document is now a document file: the next Save writes that, not the text.
  EXPECT_TRUE(view->PerformSave());
  QELFileData saved;
  EXPECT_TRUE(saved.Load(path.c_str(), false));
}

// Save As writes the file the clerk was asked about: a name typed without its extension, in
// either dialog, gets it and is then asked about by that final name (the desktop's dialog
// asked only about the name as typed); the whole name typed in the desktop's dialog was asked
// about there, and is not asked twice; the window's own file, its proposed name accepted, is
// no question at all. No writes nothing and the old bytes stay.
TEST_F(QelEditViewSaveTest, SaveAsAsksAboutTheFileItWritesByItsFinalName) {
  PassNotices(B5("沒有這些欄位，其文字未寫入"));  // what EDI has no place for: named, not asked
  Set("ZVQEL", "TransReqQELInfo", "0");
  Set("SelectFile", "UseInternalName", "0");  // the system's dialog takes file names
  struct Case {
    const char* name;
    bool desktop;
    const char* typed;  ///< Big5 after B5; null: the proposed name accepted in the view's own
    int row;            ///< the format: 0 the document file, 5 the EDI exchange file
    const char* file;   ///< the file written, there before
    bool asked;         ///< the question after the dialog, naming `file`
    int answer;
  };
  const Case cases[] = {
      {"desktop, typed bare, Yes", true, "收文 四 號", 0, "收文 四 號.qel", true, platform::IDOK},
      {"desktop, typed bare, No", true, "收文 四 號", 0, "收文 四 號.qel", true,
       platform::IDCANCEL},
      {"desktop, typed whole", true, "收文 四 號.qel", 0, "收文 四 號.qel", false, platform::IDOK},
      {"desktop, exchange file typed bare, No", true, "收文", 5, "收文.edi", true,
       platform::IDCANCEL},
      {"own, typed bare, No", false, "收文 四 號", 0, "收文 四 號.qel", true, platform::IDCANCEL},
      {"own, typed whole, Yes", false, "收文 四 號.qel", 0, "收文 四 號.qel", true, platform::IDOK},
      {"own, exchange file typed bare, Yes", false, "收文", 5, "收文.edi", true, platform::IDOK},
      {"desktop, the window's own file", true, nullptr, 0, "letter.qel", false, platform::IDOK},
      {"own, the window's own file", false, nullptr, 0, "letter.qel", false, platform::IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set("ZVOpenSave", "OpenSaveFlag", c.desktop ? "1" : "0");
    const bool own = c.typed == nullptr;
    EditViewRequest request =
        own ? LetterSavedAs(savedLetter, DOC_FILE_QEL) : SampleLetterRequest();
    request.documentDirectories = savedDirectory;
    const std::string path = savedDirectory + "/" + B5(c.file);
    if (!own) {
      ASSERT_TRUE(WriteWholeFile(path, "old"));
    }
    OpenView(request);
    Edit("新");
    const std::string before = ReadWholeFile(path);
    if (c.desktop) {
      const std::string typed = own ? std::string() : B5(c.typed);
      const int row = c.row;
      platform::FileDialog::SetExecuteHook([own, typed, row](platform::FileDialog& dialog) {
        platform::FileDialog::TData& data = dialog.GetData();
        data.FileName = data.Directory + "/" + (own ? data.FileName : typed);
        data.FilterIndex = row;
        return platform::IDOK;
      });
    } else {
      ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR,
                   own ? DialogAction([](platform::TDialog& dialog) {
                     dialogtest::Click(dialog, platform::IDOK);
                   })
                       : SaveDialog(B5(c.typed), c.row));
    }
    if (c.asked) ExpectMessageBox(ErrorMessage(ERR_ASK_OVERWRITE, B5(c.file).c_str()), c.answer);
    view->SendMessage(platform::WM_COMMAND, QelEditView::kFileSaveAs);
    if (c.answer == platform::IDOK) {
      EXPECT_NE(ReadWholeFile(path), before);
      if (c.row == 0) {
        EXPECT_TRUE(SavedWithEdit(path, "新"));
      }
    } else {
      EXPECT_EQ(ReadWholeFile(path), before);
    }
    CloseFrame();
    platform::FileDialog::SetExecuteHook({});
    for (const char* name : {"收文 四 號.qel", "收文 四 號.qe#", "收文.edi", "letter.qe#"})
      (void)RemoveFile((savedDirectory + "/" + B5(name)).c_str(), true);
  }
}

// 另存XML檔 writes the recipient list <name>.lst beside the XML file. One there already that
// the window did not write is asked about by its name: Cancel writes neither file and keeps
// the list's bytes, OK writes both. The list the window wrote is its own at the next save.
TEST_F(QelEditViewSaveTest, TheRecipientListBesideAnXmlFileIsAskedAboutByItsName) {
  ShipXmlDefinitions();
  Set("ZVOpenSave", "OpenSaveFlag", "1");
  const std::string folder = temp / "Lists 115.03";
  ASSERT_TRUE(MakeDirectory(folder.c_str()));
  const std::string xml = folder + "/" + B5("收文 二.di");
  const std::string list = folder + "/" + B5("收文 二.lst");
  ASSERT_TRUE(WriteWholeFile(list, "my own list"));
  OpenView(SampleLetterRequest());
  platform::FileDialog::SetExecuteHook([&](platform::FileDialog& dialog) {
    dialog.GetData().FileName = xml;  // the whole name: the dialog asked about it
    dialog.GetData().FilterIndex = 10;
    return platform::IDOK;
  });
  struct Case {
    const char* name;
    bool asked;
    int answer;
  };
  const Case cases[] = {
      {"the clerk's list, Cancel", true, platform::IDCANCEL},
      {"the clerk's list, OK", true, platform::IDOK},
      {"the list the window wrote", false, platform::IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.asked) ExpectMessageBox(B5("檔案：<收文 二.lst>已存在，\n是否將之覆蓋？"), c.answer);
    view->SendMessage(platform::WM_COMMAND, QelEditView::kFileSaveXml);
    const bool written = c.answer == platform::IDOK;
    EXPECT_EQ(FileExists(xml.c_str()), written);
    EXPECT_EQ(ReadWholeFile(list) == "my own list", !written);
  }
}

// An exchange file the clerk opened writes its document file beside it at Save. One of that
// name that the window did not write is another's: Save goes to Save As, which offers it and
// asks by its name after either dialog; No writes nothing, neither file. A document file the
// window wrote itself is its own: the next Save writes it again without a word.
TEST_F(QelEditViewSaveTest, AnExchangeFilesSaveAsksBeforeItReplacesAnotherDocumentFile) {
  PassNotices(B5("沒有這些欄位，其文字未寫入"));  // what EDI has no place for: named, not asked
  Set("SelectFile", "UseInternalName", "0");      // the system's dialog shows file names
  const std::string edi = savedDirectory + "/letter.edi";
  for (const bool desktop : {false, true}) {
    Set("ZVOpenSave", "OpenSaveFlag", desktop ? "1" : "0");
    for (const int answer : {platform::IDCANCEL, platform::IDOK}) {
      SCOPED_TRACE(std::string(desktop ? "desktop " : "own ") +
                   (answer == platform::IDOK ? "Yes" : "No"));
      EditViewRequest request = LetterSavedAs(edi, DOC_FILE_EDI);
      request.documentDirectories = savedDirectory;  // where the system's dialog looks
      OpenView(request);
      ASSERT_TRUE(WriteWholeFile(savedLetter, "another letter"));
      const std::string exchangeBefore = ReadWholeFile(edi);
      Edit("新");
      if (desktop) {
        platform::FileDialog::SetExecuteHook([](platform::FileDialog& dialog) {
          platform::FileDialog::TData& data = dialog.GetData();
          EXPECT_EQ(data.FileName, "letter");
          EXPECT_EQ(data.FilterIndex, 0);  // the document file
          data.FileName = data.Directory + "/" + data.FileName;
          return platform::IDOK;
        });
      } else {
        ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR,
                     [](platform::TDialog& dialog) {
                       EXPECT_EQ(dialog.GetDlgItemText(FileSelector::IDC_NAME), "letter.qel");
                       dialogtest::Click(dialog, platform::IDOK);
                     });
      }
      ExpectMessageBox(ErrorMessage(ERR_ASK_OVERWRITE, "letter.qel"), answer);
      view->SendMessage(platform::WM_COMMAND, QelEditView::kFileSave);
      if (answer == platform::IDOK) {
        EXPECT_TRUE(SavedWithEdit(savedLetter, "新"));
        EXPECT_FALSE(view->IsModified());
      } else {
        EXPECT_EQ(ReadWholeFile(savedLetter), "another letter");
        EXPECT_EQ(ReadWholeFile(edi), exchangeBefore);
        EXPECT_TRUE(view->IsModified());
      }
      platform::FileDialog::SetExecuteHook({});
      CloseFrame();
      for (const char* name : {"letter.qel", "letter.qe#"})
        (void)RemoveFile((savedDirectory + "/" + name).c_str(), true);
    }
  }
  OpenView(LetterSavedAs(edi, DOC_FILE_EDI));
  std::string edited;
  for (const char* edit : {"一", "二"}) {
    SCOPED_TRACE(edit);
    Edit(edit);
    edited += edit;  // the caret stays behind the first edit
    const std::string exchangeBefore = ReadWholeFile(edi);
    EXPECT_TRUE(view->PerformSave());
    EXPECT_TRUE(SavedWithEdit(savedLetter, edited.c_str()));
    EXPECT_NE(ReadWholeFile(edi), exchangeBefore);
  }
}

// A new document's first Save goes to Save As, which proposes the subject's first line as
// the internal name; once saved, its timed backup is gone and the file is the view's.
TEST_F(QelEditViewSaveTest, ANewDocumentSavedAsDropsItsTimedBackup) {
  Set("ZVQEL", "UseDefaultFilename", "1");
  EditViewRequest request = SampleLetterRequest();
  request.openFileType = request.saveBackType = DOC_FILE_QEL;
  request.sourcePath.clear();
  OpenView(request);
  ASSERT_TRUE(
      view->GetDocument().SetText(B5("主旨").c_str(), B5("主旨：新的主旨\r\n第二行").c_str()));
  Edit("x");
  ASSERT_TRUE(view->WriteTimedBackup());
  const std::string backup = view->TimedBackupFile();
  ASSERT_TRUE(FileExists(backup.c_str()));
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR,
               [](platform::TDialog& dialog) {
                 // Listed by titles: the name edit offers the title, the other the file.
                 const std::string offered = dialog.GetDlgItemText(FileSelector::IDC_NAME);
                 EXPECT_EQ(offered, B5("主旨：新的主旨")) << platform::Big5ToUtf8(offered);
                 dialog.SetDlgItemText(FileDescriptionSelector::IDC_OTHER_NAME, "new.qel");
                 dialogtest::Click(dialog, platform::IDOK);
               });
  EXPECT_TRUE(view->PerformSave());
  const std::string path = documentDirectory() + "/new.qel";
  EXPECT_EQ(view->GetDocumentPath(), path);
  EXPECT_FALSE(view->IsModified());
  EXPECT_FALSE(view->IsChangedInBackup());
  EXPECT_FALSE(FileExists(backup.c_str()));
  QELFileData saved;
  ASSERT_TRUE(saved.Load(path.c_str(), false));
  EXPECT_EQ(saved.GetName(), B5("主旨：新的主旨")) << platform::Big5ToUtf8(saved.GetName());
}

// A save in a child process dies half-way, killed at some moment or stopped by the file
// size limit: the document's file reads back as the old or the new document, and once it
// is the new one, the previous version holds the old bytes.
TEST_F(QelEditViewSaveTest, ASaveThatDiesHalfWayLeavesTheOldOrTheNewFile) {
  OpenView(LetterSavedAs(savedLetter, DOC_FILE_QEL));
  const std::string old = ReadWholeFile(savedLetter);
  Edit("新的文字");
  const std::string previous = savedDirectory + "/letter.qe#";
  ASSERT_GT(old.size(), 2000u);  // every limit stops the document's write
  for (const SaveDeath& death : SaveDeaths()) {
    SCOPED_TRACE(death.name);
    ASSERT_TRUE(WriteWholeFile(savedLetter, old));
    (void)RemoveFile(previous.c_str(), true);
    const int status = RunDyingSave(death, [&] { return view->PerformSave(); });
    if (death.killAfterMicroseconds < 0) {
      EXPECT_EQ(status, ExpectedDeathStatus(death));
    }
    const std::string now = ReadWholeFile(savedLetter);
    const bool isNew = now != old;
    if (death.outcome != SaveOutcome::kEither) {
      EXPECT_EQ(isNew, death.outcome == SaveOutcome::kNew);
    }
    if (!isNew) continue;
    EXPECT_TRUE(SavedWithEdit(savedLetter, "新的文字"));
    EXPECT_EQ(ReadWholeFile(previous), old);
  }
}

// A save on a full disk (a tmpfs that holds the old document and nothing more, mounted in a
// child) says that the disk is full and names the document, whether the previous version is
// kept first or not; the old file stays.
TEST_F(QelEditViewSaveTest, ASaveOnAFullDiskSaysSoAndNamesTheDocument) {
  const std::string document = savedDirectory + "/" + B5("會議 通知.qel");
  const std::string expected =
      ErrorMessage(ERR_WRITE, (document + "\n" + B5("磁碟空間已滿")).c_str());
  enum Outcome { kSaid = 0, kSaved, kOtherMessage, kOldLost, kNoMount = 77 };
  for (const char* saveBackup : {"1", "0"}) {
    SCOPED_TRACE(saveBackup);
    Set("ZVQEL", "SaveBackup", saveBackup);
    OpenView(LetterSavedAs(document, DOC_FILE_QEL));
    const std::string old = ReadWholeFile(document);
    Edit("新的文字");
    constexpr long kPage = 4096;
    const long full = (static_cast<long>(old.size()) + kPage - 1) / kPage * kPage;
    const int outcome = platform::test::RunInChild([&]() -> int {
      if (!platform::test::MountSmallTmpfs(savedDirectory, full)) return kNoMount;
      if (!WriteWholeFile(document, old)) return kOldLost;
      std::vector<std::string> said;
      platform::SetMessageBoxHook([&said](std::string_view text, std::string_view, unsigned) {
        said.emplace_back(text);
        return int{platform::IDOK};
      });
      if (view->PerformSave()) return kSaved;
      if (said != std::vector<std::string>{expected}) {
        for (const std::string& text : said)
          std::printf("%s\n", platform::Big5ToUtf8(text).c_str());
        return kOtherMessage;
      }
      return ReadWholeFile(document) == old ? kSaid : kOldLost;
    });
    if (outcome == kNoMount) GTEST_SKIP() << "no permission to mount a tmpfs here";
    EXPECT_EQ(outcome, kSaid) << "1 saved, 2 another message, 3 the old file lost";
    CloseFrame();
  }
}

// --- the view after Save As ---------------------------------------------------------------

/// The words of a field, a line each: code, size, style, direction word, place, drawn size.
std::string WordsOf(QELFileData& document, const char* utf8Name) {
  LinkTextStream* field = document.FindField(platform::Utf8ToBig5(utf8Name).c_str());
  if (field == nullptr) return "<no field>";
  std::ostringstream out;
  for (std::int32_t i = 0; i < field->GetCount(); ++i) {
    const BaseWord& word = *field->GetWord(i);
    int x = 0, y = 0;
    word.GetPosition(x, y);
    out << std::hex << word.GetCode() << std::dec << " size " << word.GetSize() << " style "
        << word.GetStyle() << " direction " << word.GetDirection() << " at " << x << "," << y
        << " drawn " << word.GetCurrentSize() << "\n";
  }
  return out.str();
}

class SaveAsViewTest : public QelEditViewSaveTest, public PageMouse {
 protected:
  PrintWindow& MouseTarget() override { return *view; }

  /// A new letter on the sample paper with 臺北市政府 typed in bold into its empty 發文機關,
  /// the caret left there.
  void OpenLetterWithOffice() {
    Set("ZVQEL", "ElectricTrans", "0");  // no exchange question at the set-up
    request = SampleLetterRequest();
    request.openFileType = request.saveBackType = DOC_FILE_QEL;
    request.sourcePath.clear();
    OpenView(request);
    ClickField("發文機關");
    view->SendMessage(platform::WM_COMMAND, cmd::kFontBold);
    platform::test::CommitText(*view, "臺北市政府");
  }

  /// A click in the middle of the first cell of the field on page 1's paper.
  void ClickField(const char* utf8Name) {
    QRNPaper* paper = view->GetDocument().GetPaperOfPage(1);
    ASSERT_NE(paper, nullptr);
    TextFrameList* cells = paper->FindFrameList(B5(utf8Name).c_str());
    ASSERT_TRUE(cells != nullptr && cells->GetCount() > 0);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    static_cast<TableFrame*>(cells->At(0))->GetInnerRect(x1, y1, x2, y2);
    Click(AtX((x1 + x2) / 2), AtY((y1 + y2) / 2));
  }

  /// The first word of the view's field; null when it has none.
  const BaseWord* FirstWord(const char* utf8Name) {
    LinkTextStream* field = view->GetDocument().FindField(B5(utf8Name).c_str());
    return field != nullptr ? field->GetWord(0) : nullptr;
  }

  /// What the view has of the two fields, and the page as it prints, rendered.
  struct Shown {
    std::string words;
    std::string picture;  ///< a BMP file's bytes
  };
  Shown Show(const char* pictureName) {
    Shown shown;
    shown.words =
        WordsOf(view->GetDocument(), "發文機關") + "--\n" + WordsOf(view->GetDocument(), "受文者");
    const std::string bmp = temp / pictureName;
    constexpr int kBmpFormat = 1;  // BMP among the built-in image formats
    EXPECT_TRUE(view->RenderPageImage(kBmpFormat, bmp.c_str(), 50, 1, nullptr, nullptr));
    shown.picture = ReadWholeFile(bmp);
    return shown;
  }

  EditViewRequest request;
};

// A word typed into an empty field has no word beside it to take a format from: coming from
// another field, the caret brings that field's format; starting the editing in the empty
// field takes the field's own (the sample paper's 受文者 cell: 40, not bold).
TEST_F(SaveAsViewTest, AWordTypedIntoAnEmptyFieldTakesTheCaretsFormatOrTheFields) {
  const struct {
    const char* name;
    bool endEditingFirst;
    int size;
    int bold;
  } cases[] = {
      {"the caret comes from the office", false, 70, 0x800},
      {"the editing starts in the empty field", true, 40, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLetterWithOffice();
    if (c.endEditingFirst) view->CmEndTextEditing();
    ClickField("受文者");
    platform::test::CommitText(*view, "臺北市立第一國民中學");
    const BaseWord* word = FirstWord("受文者");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetSize(), c.size);
    EXPECT_EQ(word->GetDirection() & 0x800, c.bold);
    CloseFrame();
  }
}

// The letter of the test above, its 受文者 typed in the office's format, saved as a file
// named in Chinese with a blank: the view's words and the page it prints are then those of
// the saved file opened again. The save binds the papers again, which leaves typed words as
// they are.
TEST_F(SaveAsViewTest, AfterSaveAsTheViewAndThePrintShowWhatTheFileHolds) {
  ASSERT_TRUE(UseRealFaces());
  LoadImageFormats(nullptr);
  OpenLetterWithOffice();
  ClickField("受文者");
  platform::test::CommitText(*view, "臺北市立第一國民中學");
  const BaseWord* office = FirstWord("發文機關");
  const BaseWord* addressee = FirstWord("受文者");
  ASSERT_TRUE(office != nullptr && addressee != nullptr);
  ASSERT_EQ(addressee->GetSize(), office->GetSize());
  ASSERT_EQ(addressee->GetDirection(), office->GetDirection());

  const std::string file = B5("第一國中 函.qel");
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR,
               [&file](platform::TDialog& dialog) {
                 dialog.SetDlgItemText(FileSelector::IDC_NAME, B5("致 第一國中 函").c_str());
                 dialog.SetDlgItemText(FileDescriptionSelector::IDC_OTHER_NAME, file.c_str());
                 dialogtest::Click(dialog, platform::IDOK);
               });
  view->SendMessage(platform::WM_COMMAND, QelEditView::kFileSaveAs);
  const std::string path = view->GetDocumentPath();
  ASSERT_EQ(path, documentDirectory() + "/" + file);
  Settle();
  const Shown afterSave = Show("saved.bmp");

  CloseFrame();
  request.sourcePath = request.documentPath = path;
  request.paperListPath.clear();  // the file holds its papers
  OpenView(request);
  const Shown reopened = Show("reopened.bmp");
  EXPECT_EQ(afterSave.words, reopened.words);
  EXPECT_FALSE(afterSave.picture.empty());
  EXPECT_TRUE(afterSave.picture == reopened.picture) << "the page pictures differ";
}

}  // namespace
}  // namespace editor_test
