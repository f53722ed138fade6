// Inserting into a form by real commands, presses and clicks: images, graphic files, the seal
// and the signature become a word at the caret of an edited cell, or wait for the mouse and
// are placed by a click as one undo step; pasted content likewise. Another form chosen for
// combining is refused when it is no form or the user may not read it. 1121 switches the
// dictionary file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/FileUtil.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/FileSelector.h"
#include "base/ui/ImageDPISelector.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "docfile/QRNFileData.h"
#include "editor/ui/tests/InsertSupport.h"
#include "formeditor/ui/tests/FormPageTest.h"
#include "input/ui/DictionFileSelector.h"
#include "platform/FileSystem.h"
#include "render/GraphFileList.h"
#include "render/ImageList.h"
#include "render/ZVFile.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "users/SignatureSettings.h"

namespace formeditor_test {
namespace {

using editor_test::DesktopFileAnswer;

constexpr unsigned kReadImage = 1401;
constexpr unsigned kReadGraph = 1402;
constexpr unsigned kSignature = 1403;
constexpr unsigned kSeal = 1404;
constexpr unsigned kPaste = 1742;
constexpr unsigned kUndo = 1901;

class QrnEditViewInsertTest : public FormPageTest {
 protected:
  std::vector<int> Dialogs() const override {
    return {ImageDPISelector::IDD_IMAGE_DPI, DictionFileSelector::IDD_DICTION_FILE_SELECTOR,
            FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR};
  }
  void SetUp() override {
    FormPageTest::SetUp();
    host.signature = &signature;
    LoadImageFormats(nullptr);
    Set("ZVOpenSave", "OpenSaveFlag", "1");
  }
  void TearDown() override {
    platform::FileDialog::SetExecuteHook({});
    FormPageTest::TearDown();
  }

  /// What each insert command reads: its file chosen in the desktop dialog, or the user's
  /// seal or signature.
  void PrepareInsert(unsigned command) {
    if (command == kReadImage) {
      const std::string picture = temp / "pic.bmp";
      ASSERT_TRUE(WriteWholeFile(
          picture, ReadWholeFile(std::string(ZV_SOURCE_DIR) + "/render/tests/data/bmp24.bmp")));
      DesktopFileAnswer(picture, 1);  // BMP
      ExpectDialog(ImageDPISelector::IDD_IMAGE_DPI, [](platform::TDialog& dialog) {
        dialog.SetDlgItemText(ImageDPISelector::IDC_DPI, "127");
        dialogtest::Click(dialog, platform::IDOK);
      });
    } else if (command == kReadGraph) {
      DesktopFileAnswer(editor_test::RecordBoxPage(temp / "box.zv"), 0);
    } else if (command == kSeal) {
      signature.seal = editor_test::SealImage(300, 150);
    } else if (command == kSignature) {
      ASSERT_TRUE(UseRealFaces());
      std::snprintf(signature.text, sizeof signature.text, "%s", B5("王小明").c_str());
    }
  }
  /// The cell of a new table, large enough for all that goes in, edited: the caret in its
  /// text.
  void EditACell() {
    ASSERT_TRUE(form->GetForm().GetTables().Append(
        Table::Create(px, py, px + 3000, py + 1500, 0, Table::kSingle, 0)));
    Command(QrnEditView::kTextEditing);
    Click(px + 100, py + 100);
    ASSERT_NE(form->GetCaretStream(), nullptr);
  }
  BaseWord* WordBeforeCaret() {
    if (form->GetCaretStream() == nullptr || form->GetCaretIndex() == 0) return nullptr;
    return form->GetCaretStream()->GetWord(form->GetCaretIndex() - 1);
  }
  /// Images and graphic files placed on the form.
  std::int32_t Placed() {
    return form->GetForm().GetPictureLayer().GetCount() +
           form->GetForm().GetGraphFiles().GetCount();
  }
  /// The top-left corner of the element placed last by `command`.
  std::pair<int, int> LastPlacedCorner(unsigned command) {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (command == kReadImage || command == kSeal)
      form->GetForm().GetPictureLayer().LastElement()->GetRect(left, top, right, bottom);
    else
      form->GetForm().GetGraphFiles().LastElement()->GetRect(left, top, right, bottom);
    return {left, top};
  }

  SignatureSettings signature;
};

struct InsertCase {
  unsigned command;
  int wordCode;
  unsigned placingMode;
};
const InsertCase kInserts[] = {
    {kReadImage, BaseWord::kImage, 1401},
    {kReadGraph, BaseWord::kGraphFile, 1402},
    {kSeal, BaseWord::kImage, 1401},
    {kSignature, BaseWord::kGraphFile, 1402},
};

TEST_F(QrnEditViewInsertTest, WhatIsReadWhileACellIsEditedBecomesAWordAtTheCaret) {
  EditACell();
  for (const InsertCase& c : kInserts) {
    SCOPED_TRACE(c.command);
    PrepareInsert(c.command);
    const std::int32_t caret = form->GetCaretIndex();
    const std::int32_t count = form->GetCaretStream()->GetCount();
    Command(c.command);
    EXPECT_EQ(form->GetCaretIndex(), caret + 1);
    EXPECT_EQ(form->GetCaretStream()->GetCount(), count + 1);
    BaseWord* word = WordBeforeCaret();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetCode(), c.wordCode);
    EXPECT_GT(word->GetSize(), 0);
    EXPECT_EQ(form->GetMode(), QrnEditView::kTextEditing);
    EXPECT_EQ(Placed(), 0);
    EXPECT_FALSE(form->HasPendingElement());
  }
  EXPECT_TRUE(form->IsModified());
  // The signature's page record was a temporary file: none is left.
  std::vector<platform::FileInfo> left;
  ASSERT_TRUE(platform::ListDirectory(tempDirectory, "*.tmp", left));
  EXPECT_TRUE(left.empty());
}

// Without a text the element waits: the first move picks it up in its placing mode, a click
// puts its corner where it is let go, and one undo takes it away again.
TEST_F(QrnEditViewInsertTest, WithoutATextAClickPlacesWhatWasReadAsOneUndoStep) {
  ASSERT_EQ(form->GetCaretStream(), nullptr);
  for (const InsertCase& c : kInserts) {
    SCOPED_TRACE(c.command);
    PrepareInsert(c.command);
    Command(c.command);
    ASSERT_TRUE(form->HasPendingElement());
    EXPECT_EQ(Placed(), 0);
    Hover(px, py);
    EXPECT_EQ(form->GetMode(), static_cast<int>(c.placingMode));
    ASSERT_NE(form->GetActivePuller(), nullptr);
    Click(px + 200, py + 100);
    EXPECT_EQ(form->GetMode(), QrnEditView::kTextEditing);
    ASSERT_EQ(Placed(), 1);
    EXPECT_EQ(LastPlacedCorner(c.command), std::make_pair(AtX(px + 200), AtY(py + 100)));
    EXPECT_TRUE(form->IsModified());
    Command(kUndo);
    EXPECT_EQ(Placed(), 0);
    EXPECT_FALSE(form->GetUndoList().CanUndo());
  }
}

// Both buttons give a waiting element up: nothing is placed, nothing follows the pointer.
TEST_F(QrnEditViewInsertTest, ACancelledPlacingDropsTheElement) {
  PrepareInsert(kReadGraph);
  Command(kReadGraph);
  Hover(px, py);
  CancelWithBothButtons(px + 100, py + 100);
  EXPECT_EQ(form->GetMode(), QrnEditView::kTextEditing);
  EXPECT_FALSE(form->HasPendingElement());
  Hover(px + 50, py + 50);
  EXPECT_EQ(form->GetActivePuller(), nullptr);
  Click(px + 50, py + 50);
  EXPECT_EQ(Placed(), 0);
  EXPECT_FALSE(form->GetUndoList().CanUndo());
}

// Page content on the clipboard is pasted by a click, moved by where the pointer took it.
TEST_F(QrnEditViewInsertTest, PastedContentIsPlacedByAClick) {
  {
    DocData source;
    ASSERT_TRUE(source.GetTables().Append(Table::Create(100, 100, 300, 300, 0, Table::kSingle, 0)));
    int x1 = 0, y1 = 0, x2 = 5000, y2 = 5000;
    ASSERT_TRUE(source.CopySelectionToClipboard(x1, y1, x2, y2));
  }
  Command(kPaste);
  ASSERT_NE(form->GetPendingContent(), nullptr);
  Hover(px, py);
  EXPECT_EQ(form->GetMode(), static_cast<int>(kPaste));
  Click(px + 300, py + 200);
  EXPECT_EQ(form->GetMode(), QrnEditView::kTextEditing);
  EXPECT_EQ(form->GetPendingContent(), nullptr);
  ASSERT_TRUE(form->GetForm().HasTables());
  int left = 0, top = 0, right = 0, bottom = 0;
  form->GetForm().GetBounds(left, top, right, bottom);
  EXPECT_EQ(left - 100, AtX(px + 300) - AtX(px));
  EXPECT_EQ(top - 100, AtY(py + 200) - AtY(py));
  Command(kUndo);
  EXPECT_FALSE(form->GetForm().HasTables());
}

// 1120 chooses the form to combine in either file dialog. A file that is no form, or one the
// user may not read, is refused at once with its reason; an old DOS table form passes the
// header but not the first move. The form stays as it was. A sound form, named without its
// extension in the system's own dialog (which starts in the forms' directory for an untitled
// form), follows the mouse and a click reads it in.
TEST_F(QrnEditViewInsertTest, CombiningChecksTheChosenFileFirst) {
  const auto saveForm = [](const std::string& path, bool foreignPrivate) {
    QRNFileData other;
    EXPECT_TRUE(other.GetTables().Append(Table::Create(0, 0, 400, 300, 0, Table::kSingle, 0)));
    other.SetCreatorTexts("unit", "owner", "9999999");
    if (foreignPrivate) other.SetAttributes(QRNFileData::kPrivate);
    EXPECT_TRUE(other.Save(path.c_str(), false));
    return path;
  };
  const std::string note = temp / "note.qrn";
  ASSERT_TRUE(WriteWholeFile(note, "not a form"));
  const std::string dos = temp / "dos.qrn";
  const char oldForm[] = {0x01, 0x01, 0x21, 0x10, 0, 0, 0, 0};  // an old table form's first word
  ASSERT_TRUE(WriteWholeFile(dos, std::string(oldForm, sizeof oldForm)));
  const struct {
    std::string answer;
    const char* atCommand;  ///< the refusal the command shows, else null
    const char* atMove;     ///< the one the first move shows, else null
  } refused[] = {
      {note, "資料格式不正確", nullptr},
      {saveForm(temp / "secret.qrn", true), "這是私人表格檔，你沒有權利閱讀或編輯", nullptr},
      {dos, nullptr, "不是表格檔，或為DOS版表格"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.answer);
    DesktopFileAnswer(c.answer, 0);
    if (c.atCommand != nullptr) ExpectMessageBox(B5(c.atCommand), platform::IDOK);
    Command(QrnEditView::kCombineForms);
    EXPECT_EQ(form->GetMode() == QrnEditView::kCombineForms, c.atCommand == nullptr);
    if (c.atMove != nullptr) ExpectMessageBox(B5(c.atMove), platform::IDOK);
    Hover(px, py);
    EXPECT_EQ(form->GetActivePuller(), nullptr);
    EXPECT_NE(form->GetMode(), QrnEditView::kCombineForms);
    EXPECT_FALSE(form->GetForm().HasContent());
    EXPECT_FALSE(form->IsModified());
    EXPECT_FALSE(form->GetUndoList().CanUndo());
  }

  static_cast<void>(saveForm(paperDirectory + "/sound.qrn", false));
  Set("ZVOpenSave", "OpenSaveFlag", "0");
  ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR,
               [](platform::TDialog& dialog) {
                 dialog.SetDlgItemText(FileSelector::IDC_NAME, "sound");
                 dialogtest::Click(dialog, platform::IDOK);
               });
  Command(QrnEditView::kCombineForms);
  EXPECT_EQ(form->GetMode(), QrnEditView::kCombineForms);
  Hover(px, py);
  ASSERT_NE(form->GetActivePuller(), nullptr);
  Click(px + 100, py + 100);
  EXPECT_TRUE(form->GetForm().HasTables());
  EXPECT_TRUE(form->IsModified());
}

// 1121: the chosen dictionary file replaces the open one, which is let go; Cancel and a locked
// form keep it.
TEST_F(QrnEditViewInsertTest, AnotherDictionaryFileIsChosen) {
  FormViewRequest request = WithDictionary();
  OpenForm(request);
  ASSERT_NE(OpenDictionary(), nullptr);
  const std::string otherDirectory = temp / "other";
  ASSERT_TRUE(MakeDirectory(otherDirectory.c_str()));
  DictionFile other;
  other.SetTitle(B5("第二詞庫").c_str());
  ASSERT_TRUE(other.Write((otherDirectory + "/second.dic").c_str()));
  const auto choose = [this, &otherDirectory](int button) {
    ExpectDialog(DictionFileSelector::IDD_DICTION_FILE_SELECTOR, [&otherDirectory, button](
                                                                     platform::TDialog& dialog) {
      dialog.SetDlgItemText(DictionFileSelector::IDC_DIRECTORY, otherDirectory.c_str());
      dialog.SetDlgItemText(DictionFileSelector::IDC_TITLE, B5("第二詞庫").c_str());
      dialogtest::Click(dialog, button);
    });
  };
  choose(platform::IDCANCEL);
  Command(QrnEditView::kChooseDictionaryFile);
  EXPECT_NE(OpenDictionary(), nullptr);

  choose(platform::IDOK);
  Command(QrnEditView::kChooseDictionaryFile);
  EXPECT_EQ(OpenDictionary(), nullptr);
  EXPECT_NE(FindOpenDictionFile((otherDirectory + "/second.dic").c_str()), nullptr);

  request.viewMode = QrnEditView::kModeReadOnly;
  OpenForm(request);
  ASSERT_NE(OpenDictionary(), nullptr);
  Command(QrnEditView::kChooseDictionaryFile);  // no dialog comes
}

}  // namespace
}  // namespace formeditor_test
